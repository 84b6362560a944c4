#pragma once
// The address window opened from the real main window's menu, over a program folder of its own.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "address/address_box.h"
#include "address/form5.h"
#include "mainwin/form1_fixture.h"
#include "support/qt_print.h"

namespace rupora::test {

class Form5Test : public Form1Test {
protected:
    // Games against 山田 and 田中; 山田's address file as registration and the user left it.
    void writeOpponents() {
        writeGame(u"山田"_qs, u"01"_qs, RecordText({u"2024/03/01, 0 , 1 , 26 ,黒"_qs}));
        writeGame(u"田中"_qs, u"01"_qs, RecordText({u"2024/03/01, 0 , 1 , 26 ,黒"_qs}));
        home.write(u"Address/山田.txt"_qs,
                   u"1000005\r\n東京都千代田区\r\n丸の内1-1, 2F\r\n\r\n山田太郎様\r\n\r\n"_qs);
    }

    // The program started, the first opponent (山田) chosen, the menu item "宛名" clicked.
    Form5& openAddress() {
        startShown();
        QTest::mouseClick(form->Label1[5], Qt::LeftButton);
        Form5* address = form->addressWindow();
        EXPECT_NE(address, nullptr);
        return *address;
    }

    // Types `text` into `box` key by key, as a keyboard (or an input method committing) would.
    static void typeInto(QWidget* box, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &release);
        }
    }
    // A click on the check box's square.
    static void clickCheck(QCheckBox* check) {
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    }
    static void clickRow(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static QStringList boxTexts(const Form5& f) {
        QStringList texts;
        for (const AddressBox* box : f.Text1)
            texts << box->text();
        return texts;
    }
    static QStringList fieldTexts(const Form5& f) {
        QStringList texts;
        for (const AddressBox* field : f.Text2)
            texts << field->text();
        return texts;
    }
};

} // namespace rupora::test
