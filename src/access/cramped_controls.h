#pragma once
// Controls in the design's places under any desktop style. The windows place every field, list and drop-
// down list in twips, as the design gives them; a desktop style that needs more room than that (Adwaita,
// adwaita-qt6: 36-pixel fields with wide padding) drew the comment box and the phrase lists without frame
// or arrow, like labels, the overview's 自分 list as a sliver, the address fields' text and the 座標入力
// hint cut, the narrow game lists' names cut ("…局"), and its thin scroll bars have no arrows, which the
// board colour window tells the user to press. Such a control, and what it holds (a list's field and
// popup), is drawn by Fusion, which draws in the room given in the theme's colours; controls that fit
// keep the desktop's style.
class QWidget;

namespace rupora {

// For every field, drop-down list, list and scroll bar of `window`; done once its controls are made and
// sized.
void DrawCrampedControlsCompact(QWidget* window);

} // namespace rupora
