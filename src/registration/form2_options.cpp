// The registration window's option settings (Frame3): four display options of the main window, each
// saved to the settings file at its click, the button that opens the board colour window, and the
// display size of every window (a file of its own, in force at once).
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "registration/form2.h"
#include "review_print/form3.h"
#include "store/auto_capture.h"
#include "store/display_size.h"
#include "window_kit/window_zoom.h"

namespace rupora {

namespace {

// A ticked box stands for 1, an unticked one for 0.
qint16 ValueOf(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

} // namespace

void Form2::connectOptions() {
    // A change of a box, by the user or by the program, acts as its click.
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    connect(Check4, &QCheckBox::toggled, this, [this] { Check4_Click(); });
    connect(Check5, &QCheckBox::toggled, this, [this] { Check5_Click(); });
    connect(AutoCaptureBox, &QCheckBox::clicked, this, [this] { AutoCaptureBox_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(DisplaySize, &QComboBox::activated, this, [this](int index) { DisplaySize_Click(index); });
}

void Form2::loadOptions() {
    Check4->setText(QStringLiteral("盤上側の数字のピッチを変える\n(画面が８００×６００の場合)"));
    // A box set to another value than it shows acts as a click: the setting keeps its value, the settings
    // file is written and the small board drawn again. So each option that is 1 rewrites the file once.
    Check2->setChecked(state_.ShowStoneNumbers == 1);
    Check3->setChecked(state_.ShowBoardNumbers == 1);
    Check4->setChecked(state_.AltTopPitch == 1);
    AutoCaptureBox->setChecked(ReadAutoCapture(state_.AppFolder));
    showDisplaySize();
    // The guide comes on at the first opening in each run; the file gets it with the next save of any
    // setting. Check5 was ticked when the window was made and is left alone.
    state_.ShowGuide = 1;
}

void Form2::optionClicked(qint16& setting, const QCheckBox* box) {
    setting = ValueOf(box);
    settingsSaver_.save();
    ShowSelectedGame();
}

void Form2::Check2_Click() {
    optionClicked(state_.ShowStoneNumbers, Check2);
}
void Form2::Check3_Click() {
    optionClicked(state_.ShowBoardNumbers, Check3);
}
void Form2::Check4_Click() {
    optionClicked(state_.AltTopPitch, Check4);
}
void Form2::Check5_Click() {
    optionClicked(state_.ShowGuide, Check5);
}

// Kept in its own file at once; the recording screen reads it at every placement.
void Form2::AutoCaptureBox_Click() {
    const SaveResult saved = SaveAutoCapture(state_.AppFolder, AutoCaptureBox->isChecked());
    if (!saved.ok()) {
        tell({saved.message(), QStringLiteral("設定を保存できませんでした。")});
        AutoCaptureBox->setChecked(ReadAutoCapture(state_.AppFolder));
    }
}

// A stored size that does not fit the screen shows as the size used instead, the largest offered.
void Form2::showDisplaySize() {
    const int stored = ReadDisplaySize(state_.AppFolder).value_or(100);
    DisplaySize->setCurrentIndex(DisplaySize->findData(std::min(stored, platform_.displaySize.largest)));
}

// The display size is kept in its own file and put into force at once: every window takes its size.
void Form2::DisplaySize_Click(int index) {
    const int percent = DisplaySize->itemData(index).toInt();
    if (percent == ReadDisplaySize(state_.AppFolder).value_or(100)) return;
    const SaveResult saved = SaveDisplaySize(state_.AppFolder, percent);
    if (!saved.ok()) {
        tell({saved.message(), QStringLiteral("画面の大きさを保存できませんでした。")});
        showDisplaySize();
        return;
    }
    ChangeDisplayZoom(percent / 100.0);
    tell({QStringLiteral("画面の大きさを %1 % にしました。").arg(percent), QStringLiteral("画面の大きさ")});
}

void Form2::Command3_Click() {
    if (!form3_) {
        // Placed over the main window, whose board the preview covers; this window stays open beneath.
        form3_ = new Form3(state_, platform_, mainWindow(), this);
        connect(form3_, &Form3::registered, this, &Form2::boardColourRegistered);
        connect(form3_, &Form3::returned, this, &Form2::boardColourReturned);
    }
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

} // namespace rupora
