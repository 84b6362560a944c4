// The guide label Label2: what it says about the control under the mouse.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "mainwin/form1.h"

namespace rupora {

namespace {
// An empty optional leaves the label's present text standing; nothing here clears it.
void Show(QLabel* label, const std::optional<QString>& text) {
    if (text) label->setText(*text);
}
} // namespace

void Form1::Label1_MouseMove(int Index) {
    Show(Label2, GuideText(GuideControl::Menu, Index, state_.ShowGuide));
}

// The 0 is a filler: guideOf does not look at the index for the game list.
void Form1::List2_MouseMove() {
    Show(Label2, GuideText(GuideControl::GameList, 0, state_.ShowGuide));
}

void Form1::showGuide(const QString& text) {
    Label2->setText(text);
}

// A mouse move over a watched control; whether it was one.
bool Form1::guideEvent(QObject* watched) {
    if (List2 && watched == List2->viewport()) {
        List2_MouseMove();
        return true;
    }
    return false;
}

} // namespace rupora
