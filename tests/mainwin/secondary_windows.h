#pragma once
// The windows beside the main window, each opened as the user opens it: by its menu item on the main
// window, the board colour window from the registration window, the games overview as F2 opens it.
#include <QTest>
#include <functional>
#include <vector>

#include "address/form5.h"
#include "archive/form6.h"
#include "mainwin/form1.h"
#include "overview/games_overview_window.h"
#include "registration/form2.h"
#include "reply/form4.h"
#include "review_print/form3.h"

namespace rupora::test {

struct WindowOpener {
    const char* name;
    std::function<QWidget*()> open; // the window, shown
};

inline std::vector<WindowOpener> SecondaryWindowOpeners(Form1& form) {
    Form1* f = &form;
    return {
        {"登録", [f]() -> QWidget* { return f->Label1_Click(Form1::MenuRegister), f->registrationWindow(); }},
        {"碁盤色",
         [f]() -> QWidget* {
             f->Label1_Click(Form1::MenuRegister);
             QTest::mouseClick(f->registrationWindow()->Command3, Qt::LeftButton);
             return f->registrationWindow()->boardColourWindow();
         }},
        {"返信", [f]() -> QWidget* { return f->Label1_Click(Form1::MenuReply), f->replyWindow(); }},
        {"宛名", [f]() -> QWidget* { return f->Label1_Click(Form1::MenuAddress), f->addressWindow(); }},
        {"消去", [f]() -> QWidget* { return f->Label1_Click(Form1::MenuArchive), f->archiveWindow(); }},
        {"一覧", [f]() -> QWidget* { return f->ShowGamesOverview(), f->overviewWindow(); }},
    };
}

} // namespace rupora::test
