#pragma once
// The board colour window "碁盤色の変更": the user mixes the board colour from red, green and blue with
// three scroll bars, watching a preview board that lies exactly over the main window's board, and
// registers it with "碁盤色の登録". The registered colour is the background of the main board and of the
// small boards of the registration and archive windows.
//
// It is opened from the registration window's "碁盤色設定" and made at its first showing; "戻　る" (and
// closing its frame) only hides it, so it keeps its bar positions for the rest of the run.
//
// Controls keep the names of the program's design and are public, as the tests reach them. Positions and
// sizes are given in twips (drawing/twips.h).
#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

#include "drawing/colour.h"
#include "platform/platform.h"
#include "platform/settings_saver.h"
#include "store/program_state.h"
#include "window_kit/secondary_window.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace rupora {

class PictureBox;

// Where the main window has its board picture, twips from the top left of its inside: 240, 240, or
// 240, 0 on a screen at most 600 pixels high, where the top number strip is hidden.
QPoint MainBoardTopLeft(bool tallScreen);

class Form3 : public SecondaryWindow {
    Q_OBJECT
public:
    // `mainWindow` is the main window: the window is placed at its top left and the preview over its
    // board; "戻　る" brings it back to the front. Without one the window stays where the desktop puts
    // it. `screenPixels` is the size of the screen; without it, that of the main window's screen.
    // Form_Load runs here.
    Form3(ProgramState& state, Platform& platform, QWidget* mainWindow, QWidget* parent = nullptr,
          std::optional<QSize> screenPixels = std::nullopt);
    ~Form3() override;

    PictureBox* Picture1 = nullptr;        // the preview board
    QFrame* Frame1 = nullptr;              // grey panel holding the controls below
    QLabel* Label1 = nullptr;              // how to mix the colour
    std::array<QScrollBar*, 3> HScroll1{}; // red, green, blue, 0 to 255
    std::array<QLabel*, 3> Label3{};       // "赤", "緑", "青" left of the three bars
    QLabel* Label2 = nullptr;              // hint for a yellow board
    QPushButton* Command1 = nullptr;       // 碁盤色の登録
    QPushButton* Command2 = nullptr;       // 戻　る

    void Form_Load();
    void Form_Activate() override;
    void HScroll1_Change(int Index);
    void Command1_Click();
    void Command2_Click();

    // The colour the preview shows.
    Colour previewColour() const;

Q_SIGNALS:
    // "碁盤色の登録": BoardColour holds the new colour and the settings file has been written.
    void registered();
    // returned(): "戻　る" (or the frame's close button) has hidden the window and brought the main window
    // back.

private:
    void build();
    // Clears the preview to `colour` and draws its grid.
    void drawPreview(Colour colour);
    Colour barsColour() const;

    ProgramState& state_;
    SettingsSaver settingsSaver_;
};

} // namespace rupora
