// What a press on the board did, said for a screen reader: the stone placed and the stones it took off,
// an entry taken back. The board says where the keyboard cursor is by itself (board_points.h).
#include "access/spoken_notice.h"
#include "board/main_board.h"
#include "drawing/picture_box.h"
#include "mainwin/form1.h"
#include "mainwin/position_words.h"

namespace rupora {

void Form1::pressBoard(int Button, double X, double Y) {
    if (!board_) return;
    const MoveTable before = board_->moves();
    const int from = board_->currentRow();
    Picture1_MouseDown(Button, X, Y);
    Say(Picture1, EntriesInWords(before, from, board_->moves(), board_->currentRow()));
}

} // namespace rupora
