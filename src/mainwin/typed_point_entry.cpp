/*
 * Turns a board point typed as text into a signal; placing the stone is left to whoever receives
 * it. Enter runs readTyped, which either empties the field and emits the point, or keeps the text
 * and emits a refusal. Separately, fitHint chooses the placeholder again when the field's size,
 * font or style changes.
 */
#include "mainwin/typed_point_entry.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <iterator>

#include "reply/reply_text.h"
#include "reply/typed_point.h"
#include "window_kit/widget_look.h"

namespace rupora {

TypedPointEntry::TypedPointEntry(QWidget* parent) : QLineEdit(parent) {
    setAccessibleName(QStringLiteral("座標入力"));
    fitHint();
    setToolTip(QStringLiteral(
        "はがきの座標（16四、１６・四、16-4 など）を入れて Enter を押すと、そこに次の石を置きます。"));
    setMaxLength(16);
    // A white field with dark text on the window's green, whatever the desktop's theme.
    SetColours(this, Qt::white, Qt::black);
    QPalette p = palette();
    p.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    setPalette(p);
    connect(this, &QLineEdit::returnPressed, this, &TypedPointEntry::readTyped);
}

void TypedPointEntry::fitHint() {
    static const char16_t* const kHints[] = {u"座標入力（例 16四）Enter で着手",
                                             u"座標（例 16四）Enter で着手", u"座標（例 16四）Enter",
                                             u"座標（16四）"};
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const int width = room.width() - margins.left() - margins.right() - 4; // the cursor's room
    // The wordings are tried in array order and the first that fits wins. The last is taken even
    // when it is too wide, so a very narrow field still gets a hint. That test compares pointers,
    // which works because both come from the same array.
    for (const char16_t* hint : kHints) {
        const QString text = QString::fromUtf16(hint);
        if (fontMetrics().horizontalAdvance(text) <= width || hint == std::end(kHints)[-1]) {
            if (placeholderText() != text) setPlaceholderText(text);
            return;
        }
    }
}

void TypedPointEntry::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitHint();
}

void TypedPointEntry::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // A new font or style can change the text's width or the frame without a resize, so the hint
    // is measured here too.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitHint();
}

Notice TypedPointOnStoneQuestion(int column, int row) {
    return {QStringLiteral("%1 には石があります。この石を取り上げますか？\n"
                           "はがきの着手の打ち間違いなら「キャンセル」を押して、座標を直してください。")
                .arg(ColumnLabel(column) + u'・' + RowLabel(row)),
            QStringLiteral("座標入力")};
}

void TypedPointEntry::readTyped() {
    if (text().trimmed().isEmpty()) return; // Enter on an empty entry does nothing
    const auto read = ReadTypedPoint(text());
    if (const auto* refusal = std::get_if<TypedPointRefusal>(&read)) {
        selectAll(); // what is typed next replaces the refused text, not adds to it
        Q_EMIT refused(Notice{refusal->message, QStringLiteral("座標入力")});
        return;
    }
    const TypedPoint point = std::get<TypedPoint>(read);
    // `point` is a copy, and the field is emptied before the signal, so a slot that runs at once
    // finds it ready for the next entry.
    clear();
    Q_EMIT pointTyped(point.column, point.row);
}

} // namespace rupora
