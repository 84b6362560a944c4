#pragma once
// Tab in the order the eye reads a window: its controls top to bottom, those on one row (tops within a
// few pixels) left to right. A window may be read in columns: each x given in `columnStarts` (window
// coordinates) begins a new column, read whole after the columns to its left (the main window's
// right-hand panels after the board).
#include <QList>

class QWidget;

namespace rupora {

// The controls of `window` that Tab can reach (hidden ones too, for when they are shown), in that order.
// Controls inside another control (a combo box's field) and in other windows are left out.
QList<QWidget*> VisualOrder(QWidget* window, const QList<int>& columnStarts = {});

// Sets the window's Tab order to VisualOrder.
void SetVisualTabOrder(QWidget* window, const QList<int>& columnStarts = {});

} // namespace rupora
