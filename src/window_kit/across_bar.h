#pragma once
// A horizontal scroll bar whose arrow keys go the way its arrow buttons do: the right arrow key raises the
// value, the left one lowers it. Qt's QScrollBar has its key controls inverted, so that the left arrow
// key would raise the value of a horizontal bar. It takes the keyboard focus by Tab as well as by a click.
#include <QKeyEvent>
#include <QScrollBar>

namespace rupora {

class AcrossBar : public QScrollBar {
public:
    explicit AcrossBar(QWidget* parent = nullptr) : QScrollBar(Qt::Horizontal, parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
            triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
            event->accept();
            return;
        }
        QScrollBar::keyPressEvent(event);
    }
};

} // namespace rupora
