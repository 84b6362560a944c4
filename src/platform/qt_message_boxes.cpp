#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/asking_window.h"

namespace rupora {

namespace {

// A box that gives the keyboard back to the window that asked as the box goes, however it is left: the
// window asks to be active while the box still is. Keys typed at once then reach the window's focused
// control without waiting for the desktop: the offscreen platform and an X server without a window
// manager make no window active after a box, and under Wayland Qt asks the compositor (xdg-activation)
// with the focused window's surface and last key or click, which is the box's only until it is hidden.
class ReturningBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void setVisible(bool visible) override {
        if (!visible && isVisible())
            if (QWidget* asker = parentWidget()) asker->window()->activateWindow();
        QMessageBox::setVisible(visible);
    }
};

// A question with a default answer (`first`, also Enter), a second answer that drops something
// (Discard), and Cancel, which Esc and closing the box through its frame give too.
MsgAnswer AskThreeWays(QMessageBox& box, const QString& first, MsgAnswer firstAnswer, const QString& second) {
    QPushButton* yes = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(second, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == yes     ? firstAnswer
           : box.clickedButton() == other ? MsgAnswer::Discard
                                          : MsgAnswer::Cancel;
}

// A box is as wide as its prompt and buttons; its title bar must also hold the title beside the frame's
// buttons. Window managers and Qt's own Wayland frame (which draws minimise, maximise and close on every
// window and centres the title over the whole bar) cut a longer title ("終了の確" for "終了の確認"): the box
// is made wide enough for the title, set in bold of at least 14 pixels as frames set it, centred between
// the three buttons on its right and as much room on its left.
int TitleBarWidth(const QWidget& box) {
    constexpr int kFrameButtons = 3 * 28 + 12;
    QFont bold = box.font();
    bold.setBold(true);
    if (QFontInfo(bold).pixelSize() < 14) bold.setPixelSize(14);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 2 * kFrameButtons;
}

void LeaveRoomForTheTitle(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// A prompt taller than two thirds of the screen (an outcome listing hundreds of files) is put into a
// scrolling area of that height: the box, which Qt sizes to its whole text, would grow past the screen
// and hide its buttons. The prompt stays the box's text.
void ScrollALongPrompt(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!label || !grid || !screen) return;
    const QRect room = screen->availableGeometry();
    const int most = room.height() * 2 / 3;
    if (label->sizeHint().height() <= most) return;
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("rupora_prompt_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delete grid->replaceWidget(label, scroll);
    label->setWordWrap(true);
    scroll->setWidget(label);
    const int width = label->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    scroll->setMinimumSize(std::min(width, room.width() * 4 / 5), most);
    scroll->setMaximumHeight(most);
}

} // namespace

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgButtons buttons, MsgIcon icon,
                               const QObject* asker) {
    // The asking window, not whichever is active: under Wayland none may be active right after another
    // window or box closed, and a box without its window opens anywhere.
    QWidget* parent = AskingWindow(asker);
    ReturningBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, prompt,
                     QMessageBox::NoButton, parent);
    LeaveRoomForTheTitle(box);
    ScrollALongPrompt(box);
    if (buttons == MsgButtons::SaveDiscardCancel)
        return AskThreeWays(box, QStringLiteral("着手記録する"), MsgAnswer::Save,
                            QStringLiteral("記録しない"));
    if (buttons == MsgButtons::TakeOffKeepCancel)
        return AskThreeWays(box, QStringLiteral("取り上げて記録する"), MsgAnswer::Ok,
                            QStringLiteral("そのまま記録する"));
    if (buttons == MsgButtons::FitAsIsCancel || buttons == MsgButtons::FitWrapAsIsCancel) {
        QPushButton* fit = box.addButton(QStringLiteral("合わせて印字"), QMessageBox::AcceptRole);
        QPushButton* wrap = buttons == MsgButtons::FitWrapAsIsCancel
                                ? box.addButton(QStringLiteral("行を分けて印字"), QMessageBox::AcceptRole)
                                : nullptr;
        QPushButton* asIs = box.addButton(QStringLiteral("このまま印字"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(fit);
        box.setEscapeButton(cancel);
        box.exec();
        const QAbstractButton* pressed = box.clickedButton();
        return pressed == fit            ? MsgAnswer::Fit
               : wrap && pressed == wrap ? MsgAnswer::Wrap
               : pressed == asIs         ? MsgAnswer::Ok
                                         : MsgAnswer::Cancel;
    }
    if (buttons == MsgButtons::RevertCancel) {
        QPushButton* revert = box.addButton(QStringLiteral("戻す"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(revert);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == revert ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    box.addButton(QMessageBox::Ok);
    QAbstractButton* pdf = nullptr;
    if (buttons == MsgButtons::OkPdfCancel)
        pdf = box.addButton(QStringLiteral("PDF に保存"), QMessageBox::ActionRole);
    if (buttons != MsgButtons::Ok) {
        box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.setDefaultButton(buttons == MsgButtons::OkCancelSafe ? QMessageBox::Cancel : QMessageBox::Ok);
    // Closing the box through its frame counts as Cancel where there is one.
    const int pressed = box.exec();
    if (pdf && box.clickedButton() == pdf) return MsgAnswer::Pdf;
    return pressed == QMessageBox::Ok  ? MsgAnswer::Ok
           : buttons == MsgButtons::Ok ? MsgAnswer::Ok
                                       : MsgAnswer::Cancel;
}

} // namespace rupora
