#pragma once
// How the main window says which records folder it lists. The options 対局中棋譜 / 退避後棋譜 are on the
// recording panel only; while the archived games are listed, a sign below the board and the window's
// caption name them on every panel, so that a game is never recorded, registered or deleted among the
// archived games unawares. The games in progress, where the program always starts, need no sign.
#include <QString>

namespace rupora {

// The sign below the board while the archived games are listed.
QString ArchiveInUseSign();

// The window's caption: `caption` (EdgeNumbers), with the archive named after it while `archive`. The
// column numbers that a short screen shows in the caption instead stand alone, in line with the board.
QString MainWindowTitle(const QString& caption, bool archive);

} // namespace rupora
