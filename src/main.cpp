#include <QApplication>

#include "mainwin/form1.h"
#include "mainwin/start_lock.h"
#include "mainwin/startup.h"
#include "platform/clock.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_printer.h"
#include "platform/xdg_text_editor.h"
#include "store/display_size.h"
#include "store/executable_folder.h"
#include "store/folders.h"
#include "store/program_state.h"

int main(int argc, char** argv) {
    rupora::ProgramState state;
    const QString executableFolder = rupora::ExecutableFolder();
    state.AppFolder = rupora::ResolveAppFolder(executableFolder);
    state.StarterFolder = rupora::StarterSourceFolder(executableFolder);
    // The display size chosen on the registration window scales every window; Qt reads it only here.
    if (const auto factor = rupora::ScaleFactorFor(rupora::ReadDisplaySize(state.AppFolder)))
        qputenv("QT_SCALE_FACTOR", *factor);

    QApplication app(argc, argv);
    rupora::PrepareApplication(app, rupora::InstalledShareFolder(executableFolder));

    rupora::QtMessageBoxes boxes;
    const auto lock = rupora::LockForStart(state.AppFolder, boxes);
    if (!lock) return 1;
    rupora::XdgTextEditor editor(boxes);
    rupora::SystemClock clock;
    rupora::QtPrinter printer;
    rupora::QtFileDialogs files;
    rupora::Platform platform{boxes, editor, clock, printer, files};

    rupora::Form1 form(state, platform);
    form.show();
    return app.exec();
}
