/*
 * Pairs the fields and lists of a window with the labels beside them by geometry alone.
 * NameFromCaptions picks the widgets with Control, gets the best label from CaptionOf and records
 * the pair as buddy and accessible name. A label that has a buddy is passed over from then on, so
 * one caption never names two controls. The widgets must have their final places before the call.
 */
#include "access/accessible_names.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <limits>

#include "access/accessible_lists.h"
#include "drawing/twips.h"

namespace rupora {
namespace {

// Pixels at 100 % (grown with the display size) a caption may overlap its control or stand apart from its
// row.
constexpr int kSlackPixels = 6;

bool Control(const QWidget* w, const QWidget* window) {
    if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) return false;
    // A widget inside another that Tab reaches counts as a part of it, so only the outer one is
    // named.
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (up->focusPolicy() & Qt::TabFocus) return false;
    return !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLabel*>(w);
}

// The caption of `control` among its siblings: the nearest label ending left of it on its row, else the
// nearest one ending above it over its columns.
QLabel* CaptionOf(const QWidget* control) {
    const QRect c = control->geometry();
    const int kSlack = ZoomedPixels(kSlackPixels);
    QLabel* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    bool bestOnRow = false;
    for (QObject* o : control->parentWidget()->children()) {
        auto* label = qobject_cast<QLabel*>(o);
        if (!label || label->buddy() || label->text().trimmed().isEmpty()) continue;
        const QRect l = label->geometry();
        const bool onRow = l.right() <= c.left() + kSlack && l.bottom() >= c.top() - kSlack &&
                           l.top() <= c.bottom() + kSlack && l.center().y() >= c.top() - kSlack &&
                           l.center().y() <= c.bottom() + kSlack;
        const bool above = l.bottom() <= c.top() + kSlack && l.right() >= c.left() && l.left() <= c.right();
        if (!onRow && !above) continue;
        const int distance = onRow ? c.left() - l.right() : c.top() - l.bottom();
        // For a control 20 pixels high at 100 %, a caption on the row may end up to 120 pixels
        // away, one above up to 50.
        if (onRow && distance > 4 * c.height() + ZoomedPixels(40)) continue;
        if (above && distance > 2 * c.height() + ZoomedPixels(10)) continue;
        // A label on the row beats one above however near that is; within one kind the smaller
        // distance wins, and the first found keeps a tie.
        if ((onRow && !bestOnRow) || (onRow == bestOnRow && distance < bestDistance)) {
            best = label;
            bestDistance = distance;
            bestOnRow = onRow;
        }
    }
    return best;
}

} // namespace

void NameFromCaptions(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Control(w, window) || !w->accessibleName().isEmpty() || !w->parentWidget()) continue;
        if (QLabel* caption = CaptionOf(w)) {
            caption->setBuddy(w);
            w->setAccessibleName(caption->text().simplified().remove(u'&'));
        }
    }
    // Runs after the loop above, which may only just have given the list its name.
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (!list->accessibleName().isEmpty()) NameByCaptionValueByEntry(list);
}

} // namespace rupora
