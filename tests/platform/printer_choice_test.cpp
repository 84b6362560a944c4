// The printer chosen per use: PrinterSet.dat read and written back the same, an unreadable one counting for
// nothing and replaced only with the user's word, a chosen printer that is gone told with the default
// printer offered, and the window that chooses.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "printing/print_flow.h"
#include "printing/printer_choice_dialog.h"
#include "support/fakes.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

namespace {

// Gives each test its own home folder and a Platform built on fakes. The platform refers to the
// fakes, so answers or printers set later in a test reach the code under test. It is declared
// after them because members are built in the order of declaration.
class PrinterChoice : public testing::Test {
protected:
    TempHome home;
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2024, 5, 1)};
    FakePrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};

    // These two stand beside the default printer, FakePrinter.
    void SetUp() override { printer.otherPrinters = {u"はがき用"_qs, u"A4-Laser"_qs}; }
    QByteArray fileBytes() const {
        // The marker keeps a file that cannot be read apart from an empty one.
        return readFileBytes(home.file(kPrinterChoiceFileName)).value_or("<none>");
    }
};

TEST_F(PrinterChoice, TheFileReadsBackWhatWasSaved) {
    EXPECT_EQ(ReadPrinterChoices(home.path()).status, PrinterChoiceFile::Status::Missing);
    // Both uses set, each alone, and neither, since an empty name stands for the default printer
    // and must survive the round trip too.
    for (const PrinterChoices& c :
         {PrinterChoices{u"はがき用"_qs, u"A4-Laser"_qs}, PrinterChoices{{}, u"A4-Laser"_qs},
          PrinterChoices{u"はがき用"_qs, {}}, PrinterChoices{}}) {
        ASSERT_TRUE(SavePrinterChoices(home.path(), c).ok());
        const PrinterChoiceFile read = ReadPrinterChoices(home.path());
        EXPECT_EQ(read.status, PrinterChoiceFile::Status::Read);
        EXPECT_EQ(read.choices, c) << fileBytes().toStdString();
    }
    // The loop saved the empty choices last, so both keys are written with nothing after the
    // equals sign. That file reads as Read, not as Missing.
    EXPECT_EQ(readTextFile(home.file(kPrinterChoiceFileName)), u"はがき=\r\nＡ４=\r\n"_qs);
}

TEST_F(PrinterChoice, AFileThatCannotBeReadCountsForNothing) {
    // The first has a key that is not one of the two, the second has no equals sign, and the third
    // has bytes after it that do not read as a name.
    for (const QByteArray& bytes : {QByteArray("cards=x\r\n"), QByteArray("\x82\xcd\x82\xaa\x82\xab\r\n"),
                                    QByteArray("\x82\xcd\x82\xaa\x82\xab=\xff\xff\r\n")}) {
        home.writeBytes(kPrinterChoiceFileName, bytes);
        const PrinterChoiceFile read = ReadPrinterChoices(home.path());
        EXPECT_EQ(read.status, PrinterChoiceFile::Status::Unreadable) << bytes.toStdString();
        EXPECT_EQ(read.choices, PrinterChoices{});
        const std::optional<PrintTarget> target =
            ChosenPrinter(platform, home.path(), PrinterUse::Cards, u"印刷"_qs);
        ASSERT_TRUE(target);
        EXPECT_TRUE(target->printerName.isEmpty()) << "the default printer";
        // Printing passes over an unreadable file without a message; the question about it comes
        // in the window, when the file would be replaced.
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(PrinterChoice, AChosenPrinterThatIsGoneIsToldAndTheDefaultOffered) {
    ASSERT_TRUE(SavePrinterChoices(home.path(), {u"はがき用"_qs, u"古いプリンタ"_qs}).ok());
    // The card printer still exists, so the missing A4 printer in the same file raises no question
    // here.
    std::optional<PrintTarget> target = ChosenPrinter(platform, home.path(), PrinterUse::Cards, u"印刷"_qs);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->printerName, u"はがき用"_qs);
    EXPECT_TRUE(boxes.shown.empty());

    // Used up in order: the first A4 call is cancelled and gives no target, the second accepts the
    // default printer.
    boxes.answers = {MsgAnswer::Cancel, MsgAnswer::Ok};
    EXPECT_FALSE(ChosenPrinter(platform, home.path(), PrinterUse::A4, u"印刷"_qs)) << "cancelled";
    target = ChosenPrinter(platform, home.path(), PrinterUse::A4, u"印刷"_qs);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->printerName.isEmpty()) << "the default printer";
    // Two questions for two calls: accepting the default holds for that one job, and the next is
    // asked again.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「古いプリンタ」が見つかりません"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「FakePrinter」に印刷しますか"_qs));
    EXPECT_EQ(ReadPrinterChoices(home.path()).choices.a4, u"古いプリンタ"_qs) << "the choice stays";
}

// A job for a printer that went away between the choice and the print fails as that printer's, not as
// "no printer".
TEST_F(PrinterChoice, APrintForAMissingPrinterSaysWhichIsMissing) {
    const PrintResult done = printer.print(
        PageKind::A4Portrait, [](Surface&, QSizeF) {}, PrintTarget::printer(u"古いプリンタ"_qs));
    EXPECT_EQ(done.status, PrintResult::Status::PrinterGone);
    EXPECT_TRUE(done.message().contains(u"古いプリンタ"_qs));
    // The job fails before a page is recorded.
    EXPECT_TRUE(printer.pages.empty());
}

TEST_F(PrinterChoice, TheWindowListsThePrintersAndStoresTheChoice) {
    ASSERT_TRUE(SavePrinterChoices(home.path(), {u"古いプリンタ"_qs, {}}).ok());
    PrinterChoiceDialog dialog(platform, home.path(), nullptr);
    // The first list is for cards, the second for A4.
    QComboBox* cards = dialog.lists[0];
    QComboBox* a4 = dialog.lists[1];
    // The entry for the default printer comes first, then the three printers by name. FakePrinter
    // thus appears twice: the first entry follows whatever the default is, the second names that
    // printer.
    ASSERT_EQ(a4->count(), 4);
    EXPECT_EQ(a4->itemText(0), u"通常使うプリンタ（FakePrinter）"_qs);
    EXPECT_EQ(a4->itemText(1), u"FakePrinter"_qs);
    EXPECT_EQ(a4->itemText(2), u"はがき用"_qs);
    EXPECT_EQ(a4->itemText(3), u"A4-Laser"_qs);
    EXPECT_EQ(a4->currentIndex(), 0);
    // The stored printer that is gone stays chosen, marked: OK does not drop it unseen.
    EXPECT_EQ(cards->currentText(), u"古いプリンタ（見つかりません）"_qs);
    // The stored name comes back without the mark shown in the list, and the default entry comes
    // back as an empty name.
    EXPECT_EQ(dialog.choices(), (PrinterChoices{u"古いプリンタ"_qs, {}}));

    cards->setCurrentIndex(cards->findText(u"はがき用"_qs));
    a4->setCurrentIndex(a4->findText(u"A4-Laser"_qs));
    dialog.okButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ReadPrinterChoices(home.path()).choices, (PrinterChoices{u"はがき用"_qs, u"A4-Laser"_qs}));
    // A file that could be read is replaced without a question.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PrinterChoice, TheWindowReplacesAnUnreadableFileOnlyWhenTheUserAgrees) {
    const QByteArray unreadable("printer: lp0\r\n");
    home.writeBytes(kPrinterChoiceFileName, unreadable);
    PrinterChoiceDialog dialog(platform, home.path(), nullptr);
    // The window is never shown, so isHidden is asked: it tells whether the note itself was
    // hidden, while isVisible would be false either way.
    EXPECT_FALSE(dialog.note->isHidden());
    dialog.lists[0]->setCurrentIndex(dialog.lists[0]->findText(u"はがき用"_qs));

    // Cancel leaves the file byte for byte as it was, and the window keeps the selection for
    // another try.
    boxes.answers = {MsgAnswer::Cancel};
    dialog.okButton->click();
    EXPECT_EQ(fileBytes(), unreadable);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(kPrinterChoiceFileName));

    boxes.answers = {MsgAnswer::Ok};
    // The second click asks again and, with Ok, writes the card printer picked before the
    // cancelled try.
    dialog.okButton->click();
    EXPECT_EQ(ReadPrinterChoices(home.path()).choices.cards, u"はがき用"_qs);
}

} // namespace
