// Printing the reply: the lines at their twips in their colours, on postcards (the printer's own paper
// after a question when it has none) or on a PDF page of a postcard's size; filing only after a print that
// happened.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "form4_fixture.h"
#include "printing/printable_area_mark.h"
#include "printing/qt_printer.h"
#include "reply/message_files.h"
#include "store/cp932.h"
#include "store/folders.h"

using namespace rupora;
using rupora::test::Form4Test;

namespace {

// The text calls a card of `lines` gives: line i at (left, top + i × step), "○" lines red.
QStringList TextCalls(const QStringList& lines, double left, double top, double step, const QString& font,
                      int points) {
    QStringList calls;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        calls << QStringLiteral("text %1 %2 \"%3\" %4 %5 %6")
                     .arg(RecordingSurface::n(left), RecordingSurface::n(top + i * step), lines[i], font)
                     .arg(points)
                     .arg(lines[i].startsWith(u'○') ? u"255,0,0"_qs : u"0,0,0"_qs);
    }
    return calls;
}

QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

} // namespace

class Form4PrintTest : public Form4Test {
protected:
    const QString typed = u"  お元気ですか, 暑いですね  "_qs;

    // The composed reply with one typed line, laid out at 6 mm from the left, 10 mm from the top, spacing
    // 1.5, 12 points.
    Form4& prepared() {
        writeGames();
        Form4& f = openReply();
        type(f, typed);
        f.HScroll1->setValue(6);
        f.VScroll1->setValue(10);
        f.VScroll3->setValue(12);
        QTest::mouseClick(f.Command7, Qt::LeftButton);
        f.VScroll2->setValue(15);
        return f;
    }
    bool filed() const {
        return home.exists(u"Message/山田.txt"_qs) || home.exists(kReuseFileName) ||
               home.exists(kSendLogFileName);
    }
};

TEST_F(Form4PrintTest, PrintsEveryLineAtItsPlaceAndFilesTheMessage) {
    Form4& f = prepared();
    const QStringList lines = ReplyLines(f.replyText());
    ASSERT_EQ(lines.last(), typed);
    printer.questions = 0;
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_EQ(printer.questions, 1) << "whether the printer has postcards: the one question before the job";

    ASSERT_EQ(printer.pages.size(), 1u);
    const FakePrinter::Page& page = printer.pages[0];
    EXPECT_EQ(page.kind, PageKind::Postcard) << "on a postcard";
    EXPECT_FALSE(page.target.isPdf());
    // The card's own places, 3 mm in from its corner as in the preview and the PDF.
    EXPECT_EQ(page.calls, TextCalls(lines, 170 + 6 * 56.7, 170 + 10 * 56.7, f.lineHeight() * 1.5,
                                    u"ＭＳ Ｐゴシック"_qs, 12));
    EXPECT_TRUE(boxes.shown.empty());

    // Filed with the exact bytes, the typed line whole.
    const QString text = lines.join(u"\r\n"_qs) + u"\r\n"_qs;
    EXPECT_EQ(home.bytes(u"Message/山田.txt"_qs), encodeCp932(text + u"\r\n"_qs).value());
    EXPECT_EQ(home.bytes(kReuseFileName),
              encodeCp932(u"発信 2024/05/02\r\n"_qs + typed + u"\r\n\r\n\r\n"_qs).value());
    EXPECT_EQ(home.bytes(kSendLogFileName),
              QByteArrayLiteral("05-01-2024:") + encodeCp932(u"山田\r\n"_qs).value());
    EXPECT_EQ(home.text(kLastMessageFileName), text);
}

// A printer without postcards: asked first; キャンセル prints and files nothing, OK prints the card on the
// printer's own paper at the card's places.
TEST_F(Form4PrintTest, APrinterWithoutPostcardsAsksFirst) {
    printer.postcardPaper = false;
    Form4& f = prepared();
    const QStringList lines = ReplyLines(f.replyText());
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「FakePrinter」には、はがき"_qs))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_FALSE(filed());

    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2u);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].kind, PageKind::PrinterDefault);
    EXPECT_EQ(printer.pages[0].calls, TextCalls(lines, 170 + 6 * 56.7, 170 + 10 * 56.7, f.lineHeight() * 1.5,
                                                u"ＭＳ Ｐゴシック"_qs, 12));
    EXPECT_TRUE(filed());
}

TEST_F(Form4PrintTest, AFailedPrintFilesNothingAndOffersThePdf) {
    Form4& f = prepared();
    printer.failures = {PrintResult::Status::NotFinished};
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_TRUE(printer.pages.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"印刷を完了できませんでした"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"PDF ファイルに保存しますか"_qs));
    EXPECT_TRUE(files.suggested.isEmpty());
    EXPECT_FALSE(filed());
}

TEST_F(Form4PrintTest, WithNoPrinterThePdfIsSavedOnAPostcardPageAndFiled) {
    printer.printerPresent = false;
    Form4& f = prepared();
    const QString pdf = home.file(u"返信.pdf"_qs);
    files.answers = {pdf};
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command4, Qt::LeftButton);

    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"プリンタが設定されていません"_qs));
    ASSERT_EQ(files.suggested.size(), 1);
    EXPECT_EQ(files.suggested[0], QDir::homePath() + u"/山田_返信_2024-05-01.pdf"_qs);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].kind, PageKind::Postcard);
    EXPECT_EQ(printer.pages[0].target.pdfPath, pdf);
    // The whole sheet is the page: the text keeps the card's 3 mm inset, as in the preview.
    EXPECT_EQ(printer.pages[0].calls, TextCalls(ReplyLines(f.replyText()), 170 + 6 * 56.7, 170 + 10 * 56.7,
                                                f.lineHeight() * 1.5, u"ＭＳ Ｐゴシック"_qs, 12));
    EXPECT_TRUE(filed());
}

TEST_F(Form4PrintTest, ACancelledSaveDialogFilesNothing) {
    Form4& f = prepared();
    QTest::mouseClick(f.CommandPdf, Qt::LeftButton);
    EXPECT_EQ(files.suggested.size(), 1);
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_FALSE(filed());
}

TEST_F(Form4PrintTest, MoreThan32LinesAreToldAndOnlyTheFirst32Print) {
    writeGames();
    Form4& f = openReply();
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("行%1").arg(i);
    f.setReplyText(lines.join(u"\r\n"_qs));
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"40行"_qs));
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_FALSE(filed());
    // The preview keeps the first 32 lines too.
    EXPECT_EQ(f.Label7[31]->text(), u"行32"_qs);

    // At 13 points the last three of the 32 lines fall past the card's bottom: asked too, and printed as
    // they are on the user's word.
    boxes.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(boxes.shown[2].prompt.contains(u"・30行目「行30」：下へ"_qs))
        << boxes.shown[2].prompt.toStdString();
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0].calls,
              TextCalls(lines.mid(0, 32), 170, 170, f.lineHeight(), u"ＭＳ Ｐゴシック"_qs, 13));
    EXPECT_EQ(home.text(u"Message/山田.txt"_qs), lines.mid(0, 32).join(u"\r\n"_qs) + u"\r\n\r\n"_qs);
}

// A line that runs past the card's right edge would be cut off: the user is asked before anything is
// printed (the card measured as the printer measures it); lines that fit ask nothing.
TEST_F(Form4PrintTest, ALineWiderThanTheCardIsToldBeforePrinting) {
    writeGames();
    Form4& f = openReply();
    const QString wide = QString(30, u'碁');
    f.setReplyText(u"短い行\r\n"_qs + wide);
    f.HScroll1->setValue(10);
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"・2行目「"_qs + wide + u"」"_qs))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_FALSE(boxes.shown[0].prompt.contains(u"短い行"_qs));
    EXPECT_TRUE(printer.pages.empty());
    EXPECT_FALSE(filed());

    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u) << "printed as it is on the user's word";
    EXPECT_TRUE(filed());

    // Ten characters fit at 10 mm from the left.
    boxes.shown.clear();
    f.setReplyText(QString(10, u'碁'));
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(printer.pages.size(), 2u);
}

namespace {

// Moves 209 to 230 of one game, as a long endgame card has them; the last is the user's own reply.
QStringList EndgameCard() {
    QStringList lines{u"発信 2024/05/02"_qs, QString(), u"No.第１局"_qs};
    for (int n = 209; n <= 230; ++n)
        lines << QStringLiteral("%1%2:１６・十二(ハネ)").arg(n % 2 ? u"●"_qs : u"○"_qs).arg(n);
    return lines;
}

// The ink of every printed line of the page, measured as the printer measures it.
std::vector<QRectF> InkOfLines(const Printer& printer, const FakePrinter::Page& page, const Form4& f) {
    std::vector<PageDrawing> drawings;
    const QStringList lines = ReplyLines(f.replyText()).mid(0, kReplyLineCount);
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            drawings.push_back([&, i](Surface& s, QSizeF) { s.text(0, 0, lines[i], f.textFont(), kBlack); });
    std::vector<QRectF> inks;
    // Each recorded call "text X Y …" puts the ink measured at (0, 0) at (X, Y).
    const std::vector<std::optional<QRectF>> at0 = printer.inkBoxes(PageKind::Postcard, drawings);
    for (int i = 0; i < page.calls.size() && i < int(at0.size()); ++i) {
        const QStringList words = page.calls[i].split(u' ');
        inks.push_back(at0[i]->translated(words[1].toDouble(), words[2].toDouble()));
    }
    return inks;
}

} // namespace

// A card of moves 209 to 230 at 11 points, 8 mm from the top, spaced 1.4: its last lines fall past the
// card's bottom. Told before printing, each line with how far; "合わせて印字" makes the letters smaller
// until every line's ink lies on the card, shows it so in the window and prints it.
TEST_F(Form4PrintTest, LinesPastTheCardsBottomAreToldAndMadeToFit) {
    writeGames();
    Form4& f = openReply();
    f.setReplyText(EndgameCard().join(u"\r\n"_qs));
    f.VScroll3->setValue(11);
    f.VScroll1->setValue(8);
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    f.VScroll2->setValue(14);
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString& told = boxes.shown[0].prompt;
    EXPECT_TRUE(told.contains(u"・25行目「○230:１６・十二(ハネ)」：下へ "_qs)) << told.toStdString();
    EXPECT_FALSE(told.contains(u"・3行目"_qs)) << "lines on the card are not named";
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::FitAsIsCancel) << "nothing too wide: no lines to break";
    EXPECT_TRUE(printer.pages.empty());

    boxes.answers = {MsgAnswer::Fit};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_LT(f.VScroll3->value(), 11) << "the window shows the size printed";
    EXPECT_EQ(f.Label1[3]->text(), QString::number(f.VScroll3->value()));
    EXPECT_EQ(printer.pages[0].calls.size(), 24) << "every line printed (the empty one keeps its place)";
    for (const QRectF& ink : InkOfLines(printer, printer.pages[0], f))
        EXPECT_LE(ink.bottom(), 8390) << "on the card";
    EXPECT_TRUE(filed());
}

// A printer whose margins are 3.9 mm across and 4.6 mm down: with 上スペース and 左スペース at 0 the text
// stands 3 mm from the card's edge, inside them. Told with the printer's limit; fitted, the text moves in by
// whole millimetres and keeps its size. The preview marks where the printer prints.
TEST_F(Form4PrintTest, TextInThePrintersMarginsIsToldAndMovedIn) {
    printer.unprintable = QMarginsF(3.9 * 56.7, 4.6 * 56.7, 3.9 * 56.7, 4.6 * 56.7);
    writeGames();
    Form4& f = openReply();
    ASSERT_TRUE(f.PrintableArea->isVisibleTo(&f));
    ASSERT_TRUE(f.PrintableArea->area().has_value());
    EXPECT_NEAR(f.PrintableArea->area()->left(), 3.9 * 56.7, 0.5);
    EXPECT_NEAR(f.PrintableArea->area()->top(), 4.6 * 56.7, 0.5);
    EXPECT_TRUE(f.PrintableArea->toolTip().contains(u"FakePrinter"_qs));

    boxes.answers = {MsgAnswer::Fit};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString& told = boxes.shown[0].prompt;
    EXPECT_TRUE(told.contains(u"プリンタ「FakePrinter」の印字できる範囲からはみ出し"_qs))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"・1行目「発信 2024/05/02」：上へ "_qs)) << told.toStdString();
    EXPECT_TRUE(told.contains(
        u"このプリンタは、はがきの端から上 4.6、下 4.6、左 3.9、右 3.9 ミリの所には印字できません。"_qs))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"左へ "_qs)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"上スペースを 0 から 2 に"_qs)) << told.toStdString();
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(f.VScroll1->value(), 2);
    EXPECT_EQ(f.HScroll1->value(), 1);
    EXPECT_EQ(f.VScroll3->value(), 13) << "the size stays";
    const QRectF area = QRectF(0, 0, 5670, 8390).marginsRemoved(printer.unprintable);
    for (const QRectF& ink : InkOfLines(printer, printer.pages[0], f))
        EXPECT_TRUE(area.contains(ink)) << ink.left() << "," << ink.top();
    EXPECT_EQ(f.PrintNote->text(), u"印字をプリンタ「FakePrinter」に送りました。"_qs);

    // Inside the margins now: printed without a word.
    boxes.shown.clear();
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(printer.pages.size(), 2u);
}

// A line too long for the card: "行を分けて印字" breaks it where the card's width ends (the words of a
// Japanese line broken by the rules of line breaking), in the text itself, so that what is filed is what
// was printed; the size stays.
TEST_F(Form4PrintTest, ALongLineIsBrokenAtTheCardsWidthOnTheUsersWord) {
    writeGames();
    Form4& f = openReply();
    const QString wide = u"先日はありがとうございました。次の対局も、どうぞよろしくお願いいたします。"_qs;
    f.setReplyText(u"短い行\r\n"_qs + wide);
    boxes.answers = {MsgAnswer::Wrap};
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::FitWrapAsIsCancel);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「行を分けて印字」：長い行を 1 か所で分けて印字します。"_qs))
        << boxes.shown[0].prompt.toStdString();
    const QStringList now = ReplyLines(f.replyText());
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(now[0], u"短い行"_qs);
    EXPECT_EQ(now[1] + now[2], wide) << "no character lost";
    EXPECT_FALSE(now[2].startsWith(u'。') || now[2].startsWith(u'、')) << now[2].toStdString();
    EXPECT_EQ(f.VScroll3->value(), 13);
    ASSERT_EQ(printer.pages.size(), 1u);
    for (const QRectF& ink : InkOfLines(printer, printer.pages[0], f))
        EXPECT_LE(ink.right(), 5670);
    EXPECT_TRUE(home.text(kLastMessageFileName).contains(now[1] + u"\r\n"_qs + now[2]));
}

TEST_F(Form4PrintTest, WhatCouldNotBeFiledIsToldInOneMessage) {
    Form4& f = prepared();
    ASSERT_TRUE(QDir(home.path()).mkdir(kReuseFileName));
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"はがきは印字しましたが"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(kReuseFileName));
    EXPECT_FALSE(boxes.shown[0].prompt.contains(kSendLogFileName));
    EXPECT_TRUE(home.exists(u"Message/山田.txt"_qs));
    EXPECT_TRUE(home.exists(kSendLogFileName)) << "the other steps still run";
}

// Through the real printer service into a real PDF: a postcard page with the lines at their places.
TEST_F(Form4PrintTest, ARealPdfHoldsThePostcard) {
    QtPrinter qtPrinter;
    Platform real{boxes, editor, clock, qtPrinter, files};
    writeGames();
    state.AppFolder = home.path();
    MakeDataFolders(home.path());
    state.setFolders(home.path());
    state.ReplyNeedsRebuild = true;
    Form4 f(state, real, [] { return u"山田"_qs; });
    f.show();
    f.HScroll1->setValue(6);
    f.VScroll1->setValue(10);
    Form4Test::type(f, u"\n暑い日が続きますね。"_qs);
    const QString pdf = home.file(u"card.pdf"_qs);
    files.answers = {pdf};
    QTest::mouseClick(f.CommandPdf, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf))
        << (boxes.shown.empty() ? "" : boxes.shown.back().prompt.toStdString());

    const QString info = QString::fromUtf8(RunTool(u"pdfinfo"_qs, {pdf}));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 100 * 72 / 25.4, 1);
    EXPECT_NEAR(size.captured(2).toDouble(), 148 * 72 / 25.4, 1);

    // Each line's text, and its top within a point of where it belongs (20 twips to a point).
    const QString text = QString::fromUtf8(RunTool(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs}));
    for (const char16_t* line :
         {u"発信 2024/05/02", u"No.01", u"●37:１６・四(右上隅星)", u"○38:３・十七", u"○1:１７・十六"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
    const QString boxesXml = QString::fromUtf8(RunTool(u"pdftotext"_qs, {u"-bbox"_qs, pdf, u"-"_qs}));
    const QRegularExpressionMatch no =
        QRegularExpression(QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>No\.01</word>)re"))
            .match(boxesXml);
    ASSERT_TRUE(no.hasMatch()) << boxesXml.toStdString();
    EXPECT_NEAR(no.captured(1).toDouble() * 20, 170 + 6 * 56.7, 20);
    // The word box starts near the glyphs' top; the line starts at its top: allow a little.
    EXPECT_NEAR(no.captured(2).toDouble() * 20, 170 + 10 * 56.7 + 2 * f.lineHeight(), 60);

    // The "○" lines are red on the page.
    const QString png = home.file(u"card"_qs);
    RunTool(u"pdftoppm"_qs, {u"-r"_qs, u"100"_qs, u"-png"_qs, u"-singlefile"_qs, pdf, png});
    const QImage page(png + u".png"_qs);
    ASSERT_FALSE(page.isNull());
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        page.save(QString::fromLocal8Bit(where) + u"/form4_card_pdf.png"_qs);
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++red;
        }
    EXPECT_GT(red, 10);
    EXPECT_TRUE(home.exists(kSendLogFileName)) << "a saved PDF is filed";
}
