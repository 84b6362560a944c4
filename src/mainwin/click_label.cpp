#include "mainwin/click_label.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

namespace rupora {
namespace {

// What assistive technology sees of a ClickLabel: a button named by its caption, with a press action.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        // A name found by the base class, such as one set with setAccessibleName, wins over the
        // caption.
        if (t == QAccessible::Name && own.isEmpty()) return label()->text();
        return own;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Q_EMIT label()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()))
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    // Null leaves the object to the other factories.
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The static initializer runs once, however many labels are built.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // Without tracking, move events would arrive only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::setShortcut(const QKeySequence& keys) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, &ClickLabel::clicked);
    // The caption is taken as it is now; a later setText does not reach the tooltip.
    setToolTip(QStringLiteral("%1（%2）").arg(text(), keys.toString(QKeySequence::NativeText)));
}

ClickLabel::~ClickLabel() = default;

// What QLabel would do for a label that takes the focus, less its text control: made when the label is
// polished or takes the focus, the control did nothing else for a label the user cannot select text in.
bool ClickLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish) return QFrame::event(event);
    return QLabel::event(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    event->ignore();
    QFrame::focusInEvent(event);
}

QTextDocument& ClickLabel::caption(int width) {
    const QTextOption::WrapMode wrap = wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap;
    if (caption_ && caption_->toPlainText() == text() && caption_->defaultFont() == font() &&
        caption_->defaultTextOption().alignment() == alignment() &&
        caption_->defaultTextOption().wrapMode() == wrap && caption_->textWidth() == width)
        return *caption_;
    // As QLabel sets up its document; the font before the text, so that nothing is laid out in another.
    caption_ = std::make_unique<QTextDocument>();
    caption_->setUndoRedoEnabled(false);
    caption_->setDefaultFont(font());
    caption_->setPlainText(text());
    QTextOption option = caption_->defaultTextOption();
    option.setAlignment(alignment());
    option.setWrapMode(wrap);
    caption_->setDefaultTextOption(option);
    QTextFrameFormat frame = caption_->rootFrame()->frameFormat();
    frame.setMargin(0);
    caption_->rootFrame()->setFrameFormat(frame);
    caption_->setTextWidth(width);
    return *caption_;
}

// QLabel's painting of a text label from its document.
void ClickLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // The room for the caption: the contents less the margin, and the indent on an aligned side.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Aligned in the direction of the document (its default, as QLabel's).
    const Qt::Alignment align = QStyle::visualAlignment(QTextOption().textDirection(), alignment());
    int indent = this->indent();
    if (indent < 0 && frameWidth()) indent = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    QTextDocument& document = caption(room.width());
    // The document centred or put down in the room by hand: its layout aligns it across only.
    const qreal height = document.documentLayout()->documentSize().height();
    qreal down = 0;
    if (alignment() & Qt::AlignVCenter)
        down = std::max((room.height() - height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        down = std::max(room.height() - height, qreal(0));
    const QRectF at = QRectF(room.x(), room.y() + down, room.width(), room.height()).toAlignedRect();
    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    painter.translate(at.topLeft());
    painter.setClipRect(at.translated(-at.x(), -at.y()));
    document.documentLayout()->draw(&painter, context);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

// A click is a left press and release on the label, as with a button.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared on every release, so a press dragged off the label cannot count towards a later one.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) Q_EMIT clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    Q_EMIT mouseMoved();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keypad Enter carries KeypadModifier, hence the mask. A held key clicks once, as its repeats
    // go to QLabel.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace rupora
