#pragma once
// The reply window opened from the real main window's menu, over a program folder of its own.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <deque>

#include "mainwin/form1_fixture.h"
#include "reply/form4.h"
#include "reply/reply_text.h"
#include "support/qt_print.h"

namespace rupora::test {

class Form4Test : public Form1Test {
protected:
    // Two games against 山田: 01 with moves 37 and 38 on its last day (the first with a comment), 02 a
    // handicap game with a comment holding a comma.
    void writeGames() {
        writeGame(u"山田"_qs, u"01"_qs,
                  RecordText({u"2024/03/01, 0 , 1 , 26 ,黒"_qs, RecordLine(u"04-20-2024"_qs, 36, 4, 4),
                              RecordLine(u"04-30-2024"_qs, 37, 16, 4, u"右上隅星"_qs),
                              RecordLine(u"04-30-2024"_qs, 38, 3, 17)}));
        writeGame(
            u"山田"_qs, u"02"_qs,
            RecordText({u"2024/03/01,-2 , 2 , 20 ,白"_qs, RecordLine(u"04-30-2024"_qs, -1, 4, 16),
                        RecordLine(u"04-30-2024"_qs, 0, 16, 4), RecordLine(u"04-30-2024"_qs, 1, 17, 16)}));
    }

    // The program started, 山田 chosen (the first opponent), the menu item "返信" clicked.
    Form4& openReply() {
        startShown();
        QTest::mouseClick(form->Label1[4], Qt::LeftButton);
        Form4* reply = form->replyWindow();
        EXPECT_NE(reply, nullptr);
        return *reply;
    }

    static void type(Form4& f, const QString& text) {
        f.Text1->setFocus();
        f.Text1->moveCursor(QTextCursor::End);
        f.Text1->insertPlainText(text);
    }
    static void clickRow(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

} // namespace rupora::test
