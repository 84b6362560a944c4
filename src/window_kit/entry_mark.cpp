/*
 * Shows a short mark after a list entry's name while the item's own text stays the bare name.
 * SetEntryMark stores the mark under a role of its own, and the delegates read it back when they
 * draw. EntryMarks adds it to the text Qt draws; FittedEntryMarks draws name and mark itself,
 * shortened by FittedEntryText to the row's width.
 */
#include "window_kit/entry_mark.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidgetItem>
#include <QPainter>

namespace rupora {

namespace {

constexpr int kMarkRole = Qt::UserRole + 0x4d4b; // "MK": kept clear of the roles a window uses itself

} // namespace

// An empty mark clears the mark, the accessible text and the tip, whatever `about` holds. The
// accessible text is put together here, so a later change of the item's text needs another call.
void SetEntryMark(QListWidgetItem* item, const QString& mark, const QString& about) {
    item->setData(kMarkRole, mark.isEmpty() ? QVariant() : QVariant(mark));
    item->setData(Qt::AccessibleTextRole, mark.isEmpty() ? QVariant() : QVariant(item->text() + mark));
    item->setToolTip(mark.isEmpty() ? QString() : about);
}

QString EntryMark(const QListWidgetItem* item) {
    return item->data(kMarkRole).toString();
}

void EntryMarks::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (const QString mark = index.data(kMarkRole).toString(); !mark.isEmpty()) option->text += mark;
}

// The mark gives way before the name: first both whole, then the mark cut from its end, then the
// bare name, and only then a cut name without its mark.
QString FittedEntryText(const QFontMetrics& metrics, const QString& name, const QString& mark, int width) {
    if (metrics.horizontalAdvance(name + mark) <= width) return name + mark;
    const QString dots = QStringLiteral("…");
    if (metrics.horizontalAdvance(name) <= width) {
        for (qsizetype kept = mark.size() - 1; kept > 0; --kept)
            if (const QString cut = name + mark.left(kept) + dots; metrics.horizontalAdvance(cut) <= width)
                return cut;
        return name;
    }
    // Cut in the middle, keeping rather more of the end, where games' names differ ("…第１局"): Qt's own
    // middle elision gives up to a lone "…" where a few full-width characters would still fit.
    for (qsizetype kept = name.size() - 1; kept > 0; --kept) {
        // Of 10 characters the first try keeps 9: the first 4, the dots and the last 5.
        const qsizetype tail = (kept + 1) / 2;
        const QString cut = name.left(kept - tail) + dots + name.right(tail);
        if (metrics.horizontalAdvance(cut) <= width) return cut;
    }
    return dots;
}

void FittedEntryMarks::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString mark = index.data(kMarkRole).toString();
    // With no text the style still draws the row's background and selection; the name is drawn
    // below, over them.
    o.text.clear();
    const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    const QRect room = o.rect.adjusted(1, 0, -1, 0);
    const QPalette::ColorGroup group =
        o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(o.font);
    painter->setPen(o.palette.color(group, o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
    painter->drawText(room, int(o.displayAlignment) | Qt::TextSingleLine,
                      FittedEntryText(o.fontMetrics, name, mark, room.width()));
    painter->restore();
}

// Call it after SetEntryMark, which replaces the tip, and once only: a second call would put the
// name in twice.
void SetWholeNameTip(QListWidgetItem* item) {
    const QString about = item->toolTip();
    item->setToolTip(about.isEmpty() ? item->text() : item->text() + u'\n' + about);
}

} // namespace rupora
