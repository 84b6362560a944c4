#include "platform/fit_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace rupora {
namespace {

int ContentsWidth(const QAbstractButton* button) {
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    return button->contentsRect().width();
}

int CaptionWidth(const QAbstractButton* button) {
    return button->fontMetrics().horizontalAdvance(button->text());
}

} // namespace

int CaptionRoom(const QAbstractButton* button) {
    return ContentsWidth(button) - 2 * kCaptionGapPixels;
}

void FitCaption(QAbstractButton* button, double smallestPoints) {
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

void ShowPhrasesWhole(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // An entry's text has the style's focus margin and one pixel on each side; a long list has its
    // scroll bar beside the entries.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int width = widest + 2 * margin + 2 * kCaptionGapPixels +
                2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (combo->count() > combo->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    view->setMinimumWidth(std::max(width, combo->width()));
    if (QLineEdit* box = combo->lineEdit()) box->home(false);
}

} // namespace rupora
