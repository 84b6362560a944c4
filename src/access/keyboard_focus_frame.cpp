#include "access/keyboard_focus_frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>

#include "drawing/twips.h"

namespace rupora {
namespace {

// The frame's width: 2 pixels at 100 %, at the display size in force, drawn outside the control's edge
// and over it.
int FrameWidth() {
    return ZoomedPixels(2);
}

class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("フォーカス枠"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        for (int i = 0, width = FrameWidth(); i < width; ++i) {
            p.setPen(colour);
            p.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
        }
    }
};

// The controls that get the frame: buttons, options and tick boxes, labels used as buttons, scroll bars
// (the style draws no focus on them at all), and lists without a current row (the game list before a
// game is chosen). Fields and other lists show their focus by their cursor and their current row.
bool Framed(const QWidget* w) {
    if (const auto* list = qobject_cast<const QAbstractItemView*>(w)) return !list->currentIndex().isValid();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           (qobject_cast<const QLabel*>(w) && w->focusPolicy() != Qt::NoFocus);
}

} // namespace

KeyboardFocusFrame::KeyboardFocusFrame(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

QWidget* KeyboardFocusFrame::framed() const {
    return frame_ && frame_->isVisible() ? target_.data() : nullptr;
}

bool KeyboardFocusFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboardInUse_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        keyboardInUse_ = false;
        break;
    default:
        break;
    }
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tab and shortcuts move the focus by the keyboard; a window that opens or comes back to the
        // front gives it to its control as the last key or click left it.
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::ShortcutFocusReason ||
                                (reason != Qt::MouseFocusReason && keyboardInUse_);
        frame(byKeyboard && Framed(w) ? w : nullptr);
    } else if (event->type() == QEvent::FocusOut && watched == target_) {
        frame(nullptr);
    }
    return false;
}

void KeyboardFocusFrame::frame(QWidget* target) {
    target_ = target;
    if (!target || !target->parentWidget()) {
        if (frame_) frame_->hide();
        return;
    }
    if (!frame_ || frame_->parentWidget() != target->parentWidget()) {
        delete frame_;
        frame_ = new FrameWidget(target->parentWidget());
    }
    const int width = FrameWidth();
    frame_->setGeometry(target->geometry().adjusted(-width, -width, width, width));
    frame_->raise();
    frame_->show();
}

} // namespace rupora
