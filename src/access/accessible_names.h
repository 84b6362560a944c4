#pragma once
// Names for assistive technology, taken from the captions the user sees.
class QWidget;

namespace rupora {

// Ties every control of `window` that has no name yet to the caption beside it: a label on its row just
// to its left, or else just above it, in the same panel. The label becomes the control's buddy and its
// text the control's accessible name. Buttons, options and tick boxes are named by their own text and
// are left alone; a control with no caption near it keeps what its window named it. A drop-down list
// with a name then gives its name and its chosen entry as such (accessible_lists.h).
void NameFromCaptions(QWidget* window);

} // namespace rupora
