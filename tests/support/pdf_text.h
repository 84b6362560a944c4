/*
 * Runs pdftotext on a file and turns its marked-up output into pages, each with its size and its
 * words in the order they were output. A test calls ReadPdfWords once and then looks up words on a
 * page with find.
 */
#pragma once
// The words of a printed PDF and where they stand, read with `pdftotext -bbox` (poppler-utils).
// Positions are in PDF points from the page's top-left corner; 1 point = 20 twips.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace rupora::test {

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPage {
    double width = 0, height = 0; // points
    std::vector<PdfWord> words;

    // Gives the first word whose whole text matches, or null. The pointer leads into `words`, so
    // it holds only while the page lives and its list is unchanged.
    const PdfWord* find(const QString& text) const {
        for (const PdfWord& w : words)
            if (w.text == text) return &w;
        return nullptr;
    }
};

// Every page of `pdfPath`; empty when pdftotext cannot read it.
inline std::vector<PdfPage> ReadPdfWords(const QString& pdfPath) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // A program that could not be started also makes waitForFinished return false, so a missing
    // pdftotext ends here too.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());

    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfPage> pages;
    const QStringList parts = html.split(QStringLiteral("</page>"));
    for (const QString& part : parts) {
        const auto p = page.match(part);
        // The piece after the last page's end tag holds no page and is passed over.
        if (!p.hasMatch()) continue;
        PdfPage result{p.captured(1).toDouble(), p.captured(2).toDouble(), {}};
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const auto w = it.next();
            QString text = w.captured(5);
            // `&amp;` is replaced last: a printed "&lt;" arrives as "&amp;lt;" and must end as
            // "&lt;", not as "<".
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            result.words.push_back({text, w.captured(1).toDouble(), w.captured(2).toDouble(),
                                    w.captured(3).toDouble(), w.captured(4).toDouble()});
        }
        pages.push_back(std::move(result));
    }
    return pages;
}

} // namespace rupora::test
