#include "window_kit/fit_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "drawing/twips.h"

namespace rupora {
namespace {

QRect Contents(const QAbstractButton* button) {
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    }
    return button->contentsRect();
}

int ContentsWidth(const QAbstractButton* button) {
    return Contents(button).width();
}

// The height a caption's lines take, each as high as its font's line.
int CaptionHeight(const QAbstractButton* button) {
    return int(button->text().count(u'\n') + 1) * button->fontMetrics().height();
}

int CaptionWidth(const QAbstractButton* button) {
    return button->fontMetrics().horizontalAdvance(button->text());
}

} // namespace

int CaptionRoom(const QAbstractButton* button) {
    return ContentsWidth(button) - 2 * ZoomedPixels(kCaptionGapPixels);
}

namespace {

void KeepUnfitted(QAbstractButton* button) {
    if (button->property(kUnfittedFontProperty).isValid()) return;
    button->setProperty(kUnfittedFontProperty, button->font());
    button->setProperty(kUnfittedZoomProperty, DisplayZoom());
}

} // namespace

void FitCaption(QAbstractButton* button, double smallestPoints) {
    button->setProperty(kFittedCaptionProperty, smallestPoints);
    KeepUnfitted(button);
    // The smallest size is the program's at 100 %: captions shrink as far at every display size.
    smallestPoints *= DisplayZoom();
    const int room = CaptionRoom(button), width = CaptionWidth(button);
    QFont font = button->font();
    const double start = font.pointSizeF();
    if (width <= room || start - 0.25 < smallestPoints) return;
    auto fits = [&](double points) {
        font.setPointSizeF(points);
        button->setFont(font);
        return CaptionWidth(button) <= room;
    };
    // Every size tried loads a font, so the search starts where the widths say the caption fits (text
    // grows about in proportion to its size) and moves a quarter point at a time from there: the largest
    // quarter-point size that fits, as stepping down from the start would find.
    double points = std::max(smallestPoints, std::floor(start * room / width * 4) / 4);
    points = std::min(points, start - 0.25);
    if (fits(points)) {
        while (points + 0.25 < start && fits(points + 0.25))
            points += 0.25;
    } else {
        while (points - 0.25 >= smallestPoints && !fits(points - 0.25))
            points -= 0.25;
        if (points - 0.25 >= smallestPoints) points -= 0.25;
    }
    font.setPointSizeF(points);
    button->setFont(font);
}

namespace {

// Fits its button's caption at the button's first show event, then leaves.
class FitOnShow : public QObject {
public:
    explicit FitOnShow(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::Show) {
            button_->removeEventFilter(this);
            FitCaption(button_);
            deleteLater();
        }
        return false;
    }

private:
    QAbstractButton* button_;
};

} // namespace

void FitCaptionWhenShown(QAbstractButton* button) {
    if (button->isVisible())
        FitCaption(button);
    else
        new FitOnShow(button);
}

void FitCaptionLines(QAbstractButton* button, double smallestPoints) {
    button->setProperty(kFittedLinesProperty, smallestPoints);
    KeepUnfitted(button);
    smallestPoints *= DisplayZoom();
    QFont font = button->font();
    double points = font.pointSizeF();
    const int room = Contents(button).height();
    while (CaptionHeight(button) > room && points - 0.25 >= smallestPoints) {
        points -= 0.25;
        font.setPointSizeF(points);
        button->setFont(font);
    }
}

void FitLabelLine(QLabel* label, double smallestPoints) {
    static constexpr char kDesigned[] = "rupora_designedPoints";
    QFont font = label->font();
    if (!label->property(kDesigned).isValid()) label->setProperty(kDesigned, font.pointSizeF());
    double points = label->property(kDesigned).toDouble();
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    const auto width = [&](double size) {
        font.setPointSizeF(size);
        return QFontMetrics(font).horizontalAdvance(label->text());
    };
    while (points - 0.25 >= smallestPoints && width(points) > room)
        points -= 0.25;
    font.setPointSizeF(points);
    label->setFont(font);
}

void ShowEveryRow(QListWidget* list) {
    list->setProperty(kEveryRowProperty, true);
    if (list->count() == 0) return;
    int rows = 0;
    for (int row = 0; row < list->count(); ++row)
        rows += list->sizeHintForRow(row);
    const int height = rows + 2 * list->frameWidth();
    if (height > list->height()) list->resize(list->width(), height);
}

void ShowWholeRows(QListWidget* list, int room) {
    if (const QWidget* parent = list->parentWidget())
        list->setProperty(kWholeRowsProperty, parent->height() - list->y() - room);
    const int row = list->fontMetrics().height();
    const int frame = 2 * list->frameWidth();
    const int rows = std::max(1, (room - frame) / row);
    list->resize(list->width(), frame + rows * row);
}

void ShowPhrasesWhole(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // An entry's text has the style's focus margin and one pixel on each side; a long list has its
    // scroll bar beside the entries.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int width = widest + 2 * margin + 2 * ZoomedPixels(kCaptionGapPixels) +
                2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (combo->count() > combo->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    view->setMinimumWidth(std::max(width, combo->width()));
    if (QLineEdit* box = combo->lineEdit()) box->home(false);
}

} // namespace rupora
