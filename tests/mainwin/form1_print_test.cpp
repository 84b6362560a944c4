// The print panel's capture list and the figure it hands to the printing, on the real window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "form1_fixture.h"
#include "printing/printer_choice_dialog.h"
#include "review_print/game_figure.h"
#include "sgf/sgf_user_name.h"

using namespace rupora;
using rupora::test::FixtureText;
using rupora::test::Form1Test;

namespace {

class PrintPanel : public Form1Test {
protected:
    void SetUp() override {
        // A four-stone handicap game of 126 moves, 149 rows; its 19 taking-off rows include the handicap
        // stone −3 (row 145) and stone 36 (row 146), after which come moves 124 to 126.
        writeGame(u"山田太郎"_qs, u"第１局"_qs, FixtureText(u"handicap_game.txt"_qs));
        startShown();
        chooseOpponent(0);
        QTest::mouseClick(form->Label1[2], Qt::LeftButton);
        chooseGame(0);
    }
    void press(int index, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(form->Command3[index], Qt::LeftButton);
    }
    QStringList captureList() const {
        QStringList list;
        for (int i = 0; i < form->List4->count(); ++i)
            list << form->List4->item(i)->text();
        return list;
    }
};

TEST_F(PrintPanel, PrintButtonFillsTheCaptureListUpToThePositionShown) {
    press(0);
    press(5);
    QStringList list = captureList();
    ASSERT_EQ(list.size(), 19);
    EXPECT_EQ(list.first(), u"027: 19･9"_qs);
    EXPECT_EQ(list.mid(16), (QStringList{u"086: 7･14"_qs, u"置石: 4･4"_qs, u"036: 4･3"_qs}));
    EXPECT_FALSE(form->List4->isVisible());

    press(2, 4); // row 145
    press(5);
    list = captureList();
    ASSERT_EQ(list.size(), 18) << "rebuilt, not added to";
    EXPECT_EQ(list.last(), u"置石: 4･4"_qs);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PrintPanel, FigureNumbersTheStonesSteppedThroughWithTheBoxTicked) {
    form->Check3->setChecked(false);
    press(0);
    form->Check3->setChecked(true);
    press(2, 3);
    press(3, 3);
    const GameFigure figure = form->printPanel().FigureToPrint();
    EXPECT_EQ(figure.gameName, u"第１局"_qs);
    EXPECT_EQ(figure.lastStoneNo, 126);
    EXPECT_EQ(figure.opponent, form->Label14[1]->text());
    EXPECT_TRUE(figure.opponent.contains(u"山田太郎"_qs));
    EXPECT_EQ(figure.handicap, form->Label14[2]->text());
    EXPECT_EQ(figure.colourOffset, 1);
    for (int n : {124, 125, 126})
        EXPECT_TRUE(figure.numberFlags.get(n)) << n;
    // 123 only lost its last-move mark when 124 was placed: it keeps the figure unnumbered.
    for (int n : {1, 36, 122, 123})
        EXPECT_FALSE(figure.numberFlags.get(n)) << n;
    EXPECT_EQ(figure.board.at(12, 5), 126);
    EXPECT_EQ(figure.board.at(4, 3), kEmptyPoint) << "stone 36 was taken off";
    EXPECT_EQ(figure.captures.size(), 19u);
    EXPECT_EQ(figure.offsetLeftMm, form->HScroll1->value());
    EXPECT_EQ(figure.offsetTopMm, form->HScroll2->value());
}

TEST_F(PrintPanel, TakenStoneKeptOnTheBoardIsAlsoListed) {
    form->Check3->setChecked(true);
    form->Check4->setChecked(true);
    press(0);
    form->HScroll1->setValue(0);
    form->HScroll2->setValue(100);
    const GameFigure figure = form->printPanel().FigureToPrint();
    EXPECT_EQ(figure.board.at(4, 3), 36);
    EXPECT_TRUE(figure.numberFlags.get(36)) << "it prints with its number";
    ASSERT_FALSE(figure.captures.empty());
    EXPECT_EQ(figure.captures.back(), (CaptureEntry{36, 4, 3}));
    EXPECT_EQ(figure.offsetLeftMm, 0);
    EXPECT_EQ(figure.offsetTopMm, 100);
}

// "印 字" sends the figure to the default printer on A4 upright, with nothing to answer.
TEST_F(PrintPanel, PrintSendsTheFigureToTheDefaultPrinter) {
    press(0);
    press(5);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].kind, PageKind::A4Portrait);
    EXPECT_FALSE(printer.pages[0].target.isPdf());
    EXPECT_TRUE(printer.pages[0].calls.filter(u"対局名 : No.第１局  ［ 126 手まで ］"_qs).size() == 1)
        << printer.pages[0].calls.mid(0, 3).join(u'\n').toStdString();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(files.suggested.isEmpty());
    EXPECT_EQ(printer.questions, 0) << "the job itself finds the printer, asking the printing system once";
}

// With no printer, or a job that fails, the user is told why and may save the same page as a PDF file.
TEST_F(PrintPanel, WhenPrintingCannotBeDoneThePdfIsOffered) {
    struct Case {
        bool printerPresent;
        std::deque<PrintResult::Status> failures;
        MsgAnswer answer;
        const char16_t* told;
    };
    const Case cases[] = {
        {false, {}, MsgAnswer::Ok, u"プリンタが設定されていません。"},
        {true, {PrintResult::Status::CannotStart}, MsgAnswer::Ok, u"印刷を開始できませんでした。"},
        {true, {PrintResult::Status::NotFinished}, MsgAnswer::Cancel, u"印刷を完了できませんでした。"},
    };
    press(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.told).toStdString());
        printer.pages.clear();
        printer.printerPresent = c.printerPresent;
        printer.failures = c.failures;
        boxes.shown.clear();
        boxes.answers = {c.answer};
        files.suggested.clear();
        files.answers = {u"/tmp/棋譜図.pdf"_qs};
        press(5);
        ASSERT_GE(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QString::fromUtf16(c.told)));
        EXPECT_TRUE(boxes.shown[0].prompt.endsWith(u"代わりに PDF ファイルに保存しますか？"_qs));
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
        if (c.answer == MsgAnswer::Cancel) {
            EXPECT_TRUE(printer.pages.empty()) << "nothing printed, nothing saved";
            EXPECT_TRUE(files.suggested.isEmpty());
            continue;
        }
        EXPECT_EQ(files.suggested, QStringList{QDir::home().filePath(u"山田太郎_第１局_126手.pdf"_qs)});
        ASSERT_EQ(printer.pages.size(), 1u);
        EXPECT_EQ(printer.pages[0].target.pdfPath, u"/tmp/棋譜図.pdf"_qs);
        EXPECT_EQ(printer.pages[0].kind, PageKind::A4Portrait);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_TRUE(boxes.shown[1].prompt.startsWith(u"PDF ファイルに保存しました。"_qs));
    }
}

TEST_F(PrintPanel, PdfButtonSavesTheFigureWithoutPrinting) {
    press(0);
    files.answers = {u"/tmp/図.pdf"_qs};
    press(7);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].target.pdfPath, u"/tmp/図.pdf"_qs);
    EXPECT_EQ(form->List4->count(), 19) << "the capture list is filled first";

    // A cancelled save dialog saves nothing and says nothing.
    printer.pages.clear();
    boxes.shown.clear();
    press(7);
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PrintPanel, ScreenCopyAsksFirstThenPrintsTheWindowOnA4Landscape) {
    const struct {
        MsgAnswer answer;
        bool printed;
        bool pdf;
    } cases[] = {
        {MsgAnswer::Cancel, false, false}, {MsgAnswer::Ok, true, false}, {MsgAnswer::Pdf, true, true}};
    for (const auto& c : cases) {
        printer.pages.clear();
        boxes.shown.clear();
        boxes.answers = {c.answer};
        files.answers = {u"/tmp/画面.pdf"_qs};
        press(6);
        ASSERT_GE(boxes.shown.size(), 1u);
        // The program sets the paper itself: the user is not asked to.
        EXPECT_EQ(boxes.shown[0].title, u"画面コピー"_qs);
        EXPECT_EQ(boxes.shown[0].prompt, u"この画面を、Ａ４横向きの用紙に印字しますか？"_qs);
        ASSERT_EQ(printer.pages.size(), c.printed ? 1u : 0u);
        if (!c.printed) continue;
        EXPECT_EQ(printer.pages[0].kind, PageKind::A4Landscape);
        EXPECT_EQ(printer.pages[0].imageSize, form->size() * form->devicePixelRatio());
        EXPECT_EQ(printer.pages[0].target.isPdf(), c.pdf);
        // A print is confirmed in the window, quietly; a PDF by its own message.
        EXPECT_EQ(form->Label2->text() == u"印字をプリンタ「FakePrinter」に送りました。"_qs, !c.pdf);
    }
}

} // namespace

// The name the user set for SGF files follows "vs" on the figure; without one the header is as before.
TEST_F(PrintPanel, TheFigureNamesTheUserWhereANameIsSet) {
    EXPECT_EQ(form->printPanel().FigureToPrint().userName, QString());
    ASSERT_TRUE(SaveSgfUserName(home.path(), u"佐藤一郎"_qs).ok());
    EXPECT_EQ(form->printPanel().FigureToPrint().userName, u"佐藤一郎"_qs);
    EXPECT_TRUE(FigureHeaderLines(form->printPanel().FigureToPrint()).value(1).endsWith(u"vs  佐藤一郎"_qs));
}

// The screen copy of a board drawn empty over the chosen game copies the position, not an empty board.
TEST_F(PrintPanel, ScreenCopyShowsThePositionBeforeCopying) {
    press(0); // 最終形
    QTest::mouseClick(form->Label1[0], Qt::LeftButton);
    QTest::mouseClick(form->Label1[2], Qt::LeftButton); // back on the print screen: the board is empty
    ASSERT_TRUE(form->board().positionHidden());
    boxes.answers = {MsgAnswer::Ok};
    press(6);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_FALSE(form->board().positionHidden()) << "drawn before the copy";
}

// "印 字" sends the figure to the printer chosen for A4 pages, "プリンタ" opens the choice; a chosen printer
// that is gone is named and the default one offered.
TEST_F(PrintPanel, TheFigureGoesToThePrinterChosenForA4Pages) {
    printer.otherPrinters = {u"はがき用"_qs, u"A4-Laser"_qs};
    ASSERT_TRUE(SavePrinterChoices(home.path(), {u"はがき用"_qs, u"A4-Laser"_qs}).ok());
    press(Form1::PrintFigure);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].target.printerName, u"A4-Laser"_qs);
    EXPECT_EQ(printer.pages[0].kind, PageKind::A4Portrait);

    printer.otherPrinters = {u"はがき用"_qs};
    boxes.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
    press(Form1::PrintFigure);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「A4-Laser」が見つかりません"_qs));
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[1].target.printerName, QString()) << "the default printer";

    press(Form1::ChoosePrinter);
    auto* dialog = form->findChild<PrinterChoiceDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lists[0]->currentData().toString(), u"はがき用"_qs);
    dialog->cancelButton->click();
    EXPECT_EQ(ReadPrinterChoices(home.path()).choices.a4, u"A4-Laser"_qs) << "キャンセル keeps the file";
}

// On a printer whose margins are 4.2 and 4.9 mm, the print position counts from its printable area; a
// figure pushed past the sheet's right edge is told, part by part, before printing, and "合わせて印字" moves
// the print position by whole millimetres until every mark lies where the printer prints. The print is
// confirmed quietly in the window.
TEST_F(PrintPanel, AFigurePastWhereThePrinterPrintsIsToldAndMovedIn) {
    printer.unprintable = QMarginsF(12 * 20, 14 * 20, 12 * 20, 15 * 20);
    press(0); // 最終形
    form->HScroll1->setValue(60);
    form->HScroll2->setValue(10);
    const GameFigure figure = form->printPanel().FigureToPrint();
    EXPECT_EQ(figure.printableCorner, QPointF(240, 280));
    boxes.answers = {MsgAnswer::Fit};
    press(Form1::PrintFigure);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString& told = boxes.shown[0].prompt;
    EXPECT_TRUE(told.contains(u"棋譜図の次の所は、プリンタ「FakePrinter」の印字できる範囲からはみ出し"_qs))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"・抜き石の "_qs)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"か所（どれも "_qs)) << "ten named, the others counted" << told.toStdString();
    EXPECT_TRUE(told.contains(u"右へ "_qs)) << told.toStdString();
    EXPECT_TRUE(told.contains(
        u"このプリンタは、用紙の端から上 4.9、下 5.3、左 4.2、右 4.2 ミリの所には印字できません。"_qs))
        << told.toStdString();
    EXPECT_FALSE(told.contains(u"見出し"_qs)) << "the header is on the sheet";
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_LT(form->HScroll1->value(), 60);
    EXPECT_EQ(form->HScroll2->value(), 10) << "it was only too far right";
    EXPECT_EQ(state.PrintOffsetLeft, form->HScroll1->value()) << "kept as a move by hand is";
    const QRectF area =
        QRectF(QPointF(), PageSizeTwips(PageKind::A4Portrait)).marginsRemoved(printer.unprintable);
    for (const PagePart& part : FigureParts(form->printPanel().FigureToPrint())) {
        const auto ink = printer.inkBoxes(PageKind::A4Portrait, {part.draw});
        EXPECT_TRUE(area.contains(*ink[0])) << part.name.toStdString();
    }
    EXPECT_EQ(form->Label2->text(), u"印字をプリンタ「FakePrinter」に送りました。"_qs);

    boxes.shown.clear();
    press(Form1::PrintFigure);
    EXPECT_TRUE(boxes.shown.empty()) << "inside now";
}
