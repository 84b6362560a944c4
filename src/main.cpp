#include <QApplication>
#include <optional>

#include "access/focus_told_first.h"
#include "access/keyboard_focus_frame.h"
#include "mainwin/form1.h"
#include "mainwin/private_data_folder.h"
#include "mainwin/start_lock.h"
#include "mainwin/startup.h"
#include "platform/clock.h"
#include "platform/font_table.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/xdg_text_editor.h"
#include "printing/qt_printer.h"
#include "store/display_size.h"
#include "store/executable_folder.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "transfer/name_repair.h"
#include "window_kit/display_scale.h"
#include "window_kit/window_zoom.h"

int main(int argc, char** argv) {
    rupora::ProgramState state;
    const QString executableFolder = rupora::ExecutableFolder();
    state.AppFolder = rupora::ResolveAppFolder(executableFolder);
    state.StarterFolder = rupora::StarterSourceFolder(executableFolder);

    QApplication app(argc, argv);
    // The display size chosen on the registration window scales every window, on top of the desktop's
    // and the user's own scaling; it is put into force before the first window (the lock's message).
    const rupora::DisplayFit displaySize = rupora::ApplyDisplaySize(rupora::ReadDisplaySize(state.AppFolder));
    const bool writesJapanese =
        rupora::PrepareApplication(app, rupora::InstalledShareFolder(executableFolder));
    rupora::ZoomDesktopStyle();

    rupora::QtMessageBoxes boxes;
    // Every text of the program is Japanese: without a font for it, what to install is said once.
    if (!writesJapanese) rupora::TellNoJapaneseFont(boxes);
    bool namesToLookAt = true;
    const auto lock = rupora::LockForStart(state.AppFolder, boxes, &namesToLookAt);
    if (!lock) return 1;
    // Opponents' names and addresses: a data folder other accounts can open is told once.
    if (lock->state == rupora::DataFolderLock::State::Locked)
        rupora::OfferPrivateDataFolder(state.AppFolder, boxes);
    rupora::XdgTextEditor editor(boxes);
    rupora::SystemClock clock;
    rupora::QtPrinter printer;
    rupora::QtFileDialogs files;
    rupora::Platform platform{boxes, editor, clock, printer, files, displaySize};

    // Names copied in by hand from Windows (code page 932) are offered for renaming before the lists are
    // made; the look for them is made only when the lock's walk through the data folder met such a name.
    if (namesToLookAt) rupora::OfferNameRepair(state.AppFolder, boxes);

    const rupora::KeyboardFocusFrame focusFrame;
    const rupora::FocusToldFirst focusToldFirst;
    std::optional<rupora::Form1> form;
    {
        const rupora::ProgramFontWhileBuilding font;
        form.emplace(state, platform);
        form->show();
    }
    return app.exec();
}
