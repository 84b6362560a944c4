#include "access/visual_tab_order.h"

#include <QWidget>
#include <algorithm>

#include "drawing/twips.h"

namespace rupora {
namespace {

constexpr int kRowTolerancePixels = 8; // pixels at 100 %: tops closer than this are on one row

bool Reachable(const QWidget* w, const QWidget* window) {
    if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) return false;
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (up->focusPolicy() & Qt::TabFocus) return false; // a part of a control
    return true;
}

} // namespace

QList<QWidget*> VisualOrder(QWidget* window, const QList<int>& columnStarts) {
    struct Place {
        QWidget* widget;
        int column;
        QPoint at;
    };
    std::vector<Place> places;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Reachable(w, window)) continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        const int column = int(std::count_if(columnStarts.begin(), columnStarts.end(),
                                             [&](int start) { return at.x() >= start; }));
        places.push_back({w, column, at});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.column != b.column ? a.column < b.column : a.at.y() < b.at.y();
    });
    // Rows: a control whose top is within the tolerance of the row's first top belongs to its row.
    for (size_t first = 0; first < places.size();) {
        size_t end = first + 1;
        while (end < places.size() && places[end].column == places[first].column &&
               places[end].at.y() - places[first].at.y() < ZoomedPixels(kRowTolerancePixels))
            ++end;
        std::stable_sort(places.begin() + qsizetype(first), places.begin() + qsizetype(end),
                         [](const Place& a, const Place& b) { return a.at.x() < b.at.x(); });
        first = end;
    }
    QList<QWidget*> order;
    for (const Place& p : places)
        order << p.widget;
    return order;
}

void SetVisualTabOrder(QWidget* window, const QList<int>& columnStarts) {
    const QList<QWidget*> order = VisualOrder(window, columnStarts);
    // The chain is a ring through the window itself: the first control follows the window, so that it
    // has the focus when the window opens. (setTabOrder leaves out a widget without a focus policy.)
    if (!order.isEmpty()) {
        const Qt::FocusPolicy policy = window->focusPolicy();
        window->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(window, order.first());
        window->setFocusPolicy(policy);
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace rupora
