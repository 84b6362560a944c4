#pragma once
// The registration window in a program folder of its own, with message boxes, editor and clock that
// answer and remember.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "registration/form2.h"
#include "store/program_state.h"
#include "support/fakes.h"
#include "support/program_world.h"
#include "support/qt_print.h"

namespace rupora::test {

class Form2Test : public ::testing::Test, protected ProgramWorld {
protected:
    std::unique_ptr<Form2> form;

    Form2Test() : ProgramWorld(QDate(2002, 7, 13)) {
        state.setFolders(home.path());
        MakeDataFolders(home.path());
    }

    // Makes the window and shows it, as the main window's menu item does.
    Form2& open() {
        form = std::make_unique<Form2>(state, platform);
        form->setExportFolder(home.file(QStringLiteral("_1ネトラ棋譜")));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // Types into a text box the way an input method commits Japanese text.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }
    static void retype(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        type(box, text);
    }

    static void clickRow(QListWidget* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static int chosenRow(const QListWidget* list) {
        const auto chosen = list->selectedItems();
        return chosen.isEmpty() ? -1 : list->row(chosen.first());
    }
    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    QString recordName(const QString& opponent, const QString& game) const {
        return QStringLiteral("対局中棋譜/") + opponent + u'/' + game + QStringLiteral(".txt");
    }
    // The prompts and titles shown so far, "prompt / title" each.
    QStringList shown() const {
        QStringList out;
        for (const auto& s : boxes.shown)
            out << s.prompt + QStringLiteral(" / ") + s.title;
        return out;
    }
};

} // namespace rupora::test
