#include <QApplication>

#include "mainwin/form1.h"
#include "mainwin/startup.h"
#include "platform/clock.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_printer.h"
#include "platform/xdg_text_editor.h"
#include "store/folders.h"
#include "store/program_state.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    rupora::PrepareApplication(app);

    rupora::ProgramState state;
    state.AppFolder = rupora::ResolveAppFolder(QCoreApplication::applicationDirPath());

    rupora::QtMessageBoxes boxes;
    rupora::XdgTextEditor editor(boxes);
    rupora::SystemClock clock;
    rupora::QtPrinter printer;
    rupora::Platform platform{boxes, editor, clock, printer};

    rupora::Form1 form(state, platform);
    form.show();
    return app.exec();
}
