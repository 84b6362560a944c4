#include <QApplication>
#include <cstdio>

#include "mainwin/form1.h"
#include "mainwin/startup.h"
#include "platform/clock.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_printer.h"
#include "platform/xdg_text_editor.h"
#include "store/folder_lock.h"
#include "store/folders.h"
#include "store/program_state.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rupora::PrepareApplication(app);

    rupora::ProgramState state;
    state.AppFolder = rupora::ResolveAppFolder(QCoreApplication::applicationDirPath());

    rupora::QtMessageBoxes boxes;
    const auto lock = rupora::LockDataFolder(state.AppFolder);
    if (lock.heldByOther) {
        const QString message = rupora::AlreadyRunningMessage(state.AppFolder);
        std::fprintf(stderr, "%s\n", qPrintable(message));
        boxes.show(message, rupora::kAlreadyRunningTitle, rupora::MsgButtons::Ok, rupora::MsgIcon::Warning);
        return 1;
    }
    rupora::XdgTextEditor editor(boxes);
    rupora::SystemClock clock;
    rupora::QtPrinter printer;
    rupora::QtFileDialogs files;
    rupora::Platform platform{boxes, editor, clock, printer, files};

    rupora::Form1 form(state, platform);
    form.show();
    return app.exec();
}
