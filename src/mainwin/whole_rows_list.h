#pragma once
// A list that shows whole rows only, as the game list does: each row as high as the list's font needs,
// and the list as high as the whole rows that fit in the room it is given. A row cut at the bottom half
// hid a game's name; a taller font (another desktop's) shows fewer rows, never a cut one.
#include <QListWidget>

namespace rupora {

// Sets `list`'s rows to its font's height, and its height to as many whole rows as fit in `room`
// pixels, one at least.
void FitWholeRows(QListWidget* list, int room);

} // namespace rupora
