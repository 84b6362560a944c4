#pragma once
// Test doubles of the platform services: they answer and remember instead of showing anything.
#include <QStringList>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>
#ifdef QT_GUI_LIB
#include <QImage>
#include <QMarginsF>

#include "platform/qt_printer.h"
#endif

#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "platform/text_editor.h"

namespace rupora {

class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString prompt, title;
        MsgButtons buttons;
        MsgIcon icon;
        const QObject* asker = nullptr;
    };
    std::vector<Shown> shown;
    std::deque<MsgAnswer> answers; // answered in order; when none is left, as Enter would (the default)
    // Runs while a box is on the screen, as events the desktop delivers into a modal box's event loop
    // (an input method's commit sent again, say).
    std::function<void()> whileShown;

    MsgAnswer show(const QString& prompt, const QString& title, MsgButtons buttons, MsgIcon icon,
                   const QObject* asker = nullptr) override {
        shown.push_back({prompt, title, buttons, icon, asker});
        if (whileShown) whileShown();
        if (answers.empty()) return DefaultAnswer(buttons);
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeTextEditor : public TextEditor {
public:
    QStringList opened;
    void open(const QString& path) override { opened << path; }
};

class FixedClock : public Clock {
public:
    QDate date;
    explicit FixedClock(QDate d) : date(d) {}
    QDate today() const override { return date; }
};

// Keeps every drawing call as one line of text, e.g. "circle 1597 1597 225 outline 0,0,0 fill 0,0,0".
class RecordingSurface : public Surface {
public:
    QStringList calls;

    void clear(Colour bg) override { calls << QStringLiteral("clear %1").arg(c(bg)); }
    void fillRect(double x1, double y1, double x2, double y2, Colour colour) override {
        calls << QStringLiteral("fillRect %1 %2 %3 %4 %5").arg(n(x1), n(y1), n(x2), n(y2), c(colour));
    }
    void line(double x1, double y1, double x2, double y2, Colour colour, int pen) override {
        calls << QStringLiteral("line %1 %2 %3 %4 %5 pen %6")
                     .arg(n(x1), n(y1), n(x2), n(y2), c(colour))
                     .arg(pen);
    }
    void circle(double cx, double cy, double r, Colour outline, std::optional<Colour> fill) override {
        calls << QStringLiteral("circle %1 %2 %3 outline %4 fill %5")
                     .arg(n(cx), n(cy), n(r), c(outline), fill ? c(*fill) : QStringLiteral("none"));
    }
    // As circle(), with " pen N" added.
    void circleWithPen(double cx, double cy, double r, Colour outline, std::optional<Colour> fill,
                       int pen) override {
        circle(cx, cy, r, outline, fill);
        calls.last() += QStringLiteral(" pen %1").arg(pen);
    }
    void text(double x, double y, const QString& t, const SurfaceFont& f, Colour colour) override {
        calls << QStringLiteral("text %1 %2 \"%3\" %4 %5%6 %7")
                     .arg(n(x), n(y), t, f.family, n(f.points), f.bold ? QStringLiteral(" bold") : QString(),
                          c(colour));
    }
    void textInBox(double left, double top, double width, double height, const QString& t,
                   const SurfaceFont& f, Colour colour) override {
        calls << QStringLiteral("textInBox %1 %2 %3 %4 \"%5\" %6 %7%8 %9")
                     .arg(n(left), n(top), n(width), n(height), t, f.family, n(f.points),
                          f.bold ? QStringLiteral(" bold") : QString(), c(colour));
    }
    void columnCharacter(double cx, double y, const QString& ch, const SurfaceFont& f, Colour colour,
                         bool turned) override {
        calls << QStringLiteral("column %1 %2 \"%3\" %4 %5 %6%7")
                     .arg(n(cx), n(y), ch, f.family, n(f.points), c(colour),
                          turned ? QStringLiteral(" turned") : QString());
    }
    double textHeight(const SurfaceFont& f) const override { return f.points * 20 * 1.2; }

    static QString n(double v) { return QString::number(v, 'g', 10); }
    static QString c(Colour k) { return QStringLiteral("%1,%2,%3").arg(k.r).arg(k.g).arg(k.b); }
};

#ifdef QT_GUI_LIB // the image of printImage is a Qt Gui type; the core's tests do without the printer
// A printer that keeps each page instead of printing it: the drawing calls as a RecordingSurface lists them,
// or the image's size. `failures` makes the next jobs fail, in order.
class FakeFileDialogs : public FileDialogs {
public:
    QStringList suggested;       // every path proposed
    std::deque<QString> answers; // answered in order; cancelled (empty) when none is left
    QString pdfSavePath(const QString& proposed) override {
        suggested << proposed;
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    QStringList sgfSuggested;       // every SGF path proposed for writing
    std::deque<QString> sgfAnswers; // SGF paths to write or read, in order; cancelled when none is left
    QString sgfSavePath(const QString& proposed) override {
        sgfSuggested << proposed;
        return nextSgfAnswer();
    }
    // The files chosen at once for reading, in order; when none is left, the next of sgfAnswers alone.
    std::deque<QStringList> sgfOpenAnswers;
    QStringList sgfOpenPaths() override {
        if (sgfOpenAnswers.empty()) {
            const QString one = nextSgfAnswer();
            return one.isEmpty() ? QStringList() : QStringList{one};
        }
        QStringList a = sgfOpenAnswers.front();
        sgfOpenAnswers.pop_front();
        return a;
    }
    QStringList folderTitles;          // the title of every folder asked for
    std::deque<QString> folderAnswers; // folders chosen, in order; cancelled when none is left
    QString folderPath(const QString& title) override {
        folderTitles << title;
        if (folderAnswers.empty()) return {};
        QString a = folderAnswers.front();
        folderAnswers.pop_front();
        return a;
    }
    std::deque<QString> zipAnswers; // zip files chosen, in order; cancelled when none is left
    QString zipOpenPath() override {
        if (zipAnswers.empty()) return {};
        QString a = zipAnswers.front();
        zipAnswers.pop_front();
        return a;
    }

private:
    QString nextSgfAnswer() {
        if (sgfAnswers.empty()) return {};
        QString a = sgfAnswers.front();
        sgfAnswers.pop_front();
        return a;
    }
};

class FakePrinter : public Printer {
public:
    struct Page {
        PageKind kind;
        PrintTarget target;
        QStringList calls; // a drawn page
        QSize imageSize;   // a page of printImage
    };
    std::vector<Page> pages;
    std::deque<PrintResult::Status> failures;
    bool printerPresent = true;
    QString printerName = QStringLiteral("FakePrinter");
    bool postcardPaper = true; // the default printer has postcards among its papers
    // Printers besides the default one, and those of them without postcards.
    QStringList otherPrinters;
    QStringList withoutPostcards;
    QStringList fonts = {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック")};

    // How often the program asked which printers there are and what they take (each a question to the
    // printing system on a real printer): hasPrinter, defaultPrinterName, printerNames, offersPaper.
    mutable int questions = 0;

    bool hasPrinter() const override {
        ++questions;
        return printerPresent;
    }
    QString defaultPrinterName() const override {
        ++questions;
        return printerPresent ? printerName : QString();
    }
    QStringList printerNames() const override {
        ++questions;
        return names();
    }
    bool offersPaper(PageKind kind, const QString& name = QString()) const override {
        ++questions;
        if (name.isEmpty() || name == printerName)
            return printerPresent && (kind != PageKind::Postcard || postcardPaper);
        return otherPrinters.contains(name) &&
               (kind != PageKind::Postcard || !withoutPostcards.contains(name));
    }
    QStringList fontNames() const override { return fonts; }
    // The unprintable margins every printer reports, in twips (none: the whole sheet prints).
    QMarginsF unprintable;
    // Measured as the real printer measures it: window tests compare the preview with the paper.
    double lineHeight(const SurfaceFont& font) const override { return PaperLineHeight(font); }
    double textWidth(const QString& text, const SurfaceFont& font) const override {
        return PaperTextWidth(text, font);
    }
    QStringList brokenToWidth(const QString& text, const SurfaceFont& font, double width) const override {
        return PaperLinesOfWidth(text, font, width);
    }
    std::vector<std::optional<QRectF>> inkBoxes(PageKind kind,
                                                const std::vector<PageDrawing>& drawings) const override {
        return PaperInkBoxes(kind, drawings);
    }
    // How often the printable area was asked (the real printer asks the system once a turn of the event
    // loop, however often it is asked).
    mutable int areaQuestions = 0;
    std::optional<QRectF> printableArea(PageKind kind, const QString& name = QString()) const override {
        ++areaQuestions;
        if (!(name.isEmpty() || name == printerName ? printerPresent : otherPrinters.contains(name)))
            return std::nullopt;
        return QRectF(QPointF(), PageSizeTwips(kind)).marginsRemoved(unprintable);
    }

private:
    QStringList names() const {
        return printerPresent ? QStringList{printerName} + otherPrinters : otherPrinters;
    }
    PrintResult printPage(PageKind kind, const PageDrawing& draw, const PrintTarget& target) override {
        PrintResult result = refusal(target);
        if (!result.ok()) return result;
        RecordingSurface page;
        draw(page, PageSizeTwips(kind));
        pages.push_back({kind, target, page.calls, {}});
        return result;
    }
    PrintResult printPicture(const QImage& image, PageKind kind, const PrintTarget& target) override {
        PrintResult result = refusal(target);
        if (!result.ok()) return result;
        pages.push_back({kind, target, {}, image.size()});
        return result;
    }
    // The job's refusal, else done, naming where it went.
    PrintResult refusal(const PrintTarget& target) {
        if (!target.isPdf() && !target.printerName.isEmpty() && !names().contains(target.printerName))
            return PrintResult::fail(PrintResult::Status::PrinterGone, target.printerName);
        if (!target.isPdf() && target.printerName.isEmpty() && !printerPresent)
            return PrintResult::fail(PrintResult::Status::NoPrinter, {});
        if (failures.empty())
            return {PrintResult::Status::Ok, target.isPdf()                 ? target.pdfPath
                                             : target.printerName.isEmpty() ? printerName
                                                                            : target.printerName};
        const PrintResult::Status s = failures.front();
        failures.pop_front();
        return PrintResult::fail(s, target.isPdf() ? target.pdfPath : printerName);
    }
};
#endif

} // namespace rupora
