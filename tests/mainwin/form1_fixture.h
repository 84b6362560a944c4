#pragma once
// The real main window over a program folder of its own, with the platform's test doubles, and the
// helpers that drive it through its controls.
#include <QComboBox>
#include <QListWidget>
#include <QSize>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "drawing/picture_box.h"
#include "mainwin/click_label.h"
#include "mainwin/form1.h"
#include "store/field_reader.h"
#include "store/move_table.h"
#include "store/program_state.h"
#include "support/fakes.h"
#include "support/program_world.h"
#include "support/record_builder.h"

namespace rupora::test {

// The text of the game fixture `name` in tests/mainwin/fixtures (kept in UTF-8 with CRLF line ends).
QString FixtureText(const QString& name);

// Runs `act` in the event loop until the program ends; its exit code, 99 if it does not end within a
// long while.
int RunUntilTheProgramEnds(const std::function<void()>& act);

class Form1Test : public ::testing::Test, protected ProgramWorld {
protected:
    Form1Test() : ProgramWorld(QDate(2024, 5, 1)) {}
    std::unique_ptr<Form1> form;

    // Starts the program in `home` on a screen of the given size.
    Form1& start(QSize screen = QSize(1024, 768)) {
        state.AppFolder = home.path();
        form = std::make_unique<Form1>(state, platform, screen);
        return *form;
    }
    // Starts the program and shows its window, which activates it: the lists are filled.
    Form1& startShown() {
        start();
        form->show();
        return *form;
    }

    // A record file of a game in progress.
    QString gameFile(const QString& opponent, const QString& game) const {
        return u"対局中棋譜/"_qs + opponent + u'/' + game + u".txt"_qs;
    }
    void writeGame(const QString& opponent, const QString& game, const QString& text) {
        home.write(gameFile(opponent, game), text);
    }
    QString gameText(const QString& opponent, const QString& game) const {
        return home.text(gameFile(opponent, game));
    }

    // The user chooses in the lists.
    void chooseOpponent(int index) {
        form->Combo1->setCurrentIndex(index);
        Q_EMIT form->Combo1->activated(index);
    }
    void chooseGame(int row) {
        QListWidgetItem* item = form->List2->item(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(form->List2->viewport(), Qt::LeftButton, {},
                          form->List2->visualItemRect(item).center());
    }

    // The pixel of Picture1 that shows point (x, y).
    static QPoint PixelOf(int x, int y) {
        return {qRound(((x - 10) * 450 + 4297) / 15.0), qRound(((y - 10) * 450 + 4297) / 15.0)};
    }
    void clickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->Picture1, button, {}, PixelOf(x, y));
    }

    // Lets what waits for the last event to return run: a refusal of typed text is told then.
    static void afterTheEvent() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QStringList prompts() const {
        QStringList list;
        for (const auto& shown : boxes.shown)
            list << shown.prompt;
        return list;
    }
};

} // namespace rupora::test
