#include "printing/pdf_text_map.h"

#include <QList>
#include <QString>

namespace rupora {

namespace {

// Puts the character of a four-digit hex target `<XXXX>` at `at` through DrawnCharacter.
void MendTarget(QByteArray& pdf, qsizetype at) {
    if (at + 5 >= pdf.size() || pdf[at] != '<' || pdf[at + 5] != '>') return;
    bool ok = false;
    const uint code = pdf.mid(at + 1, 4).toUInt(&ok, 16);
    if (!ok) return;
    const char16_t drawn = DrawnCharacter(char16_t(code));
    if (drawn == code) return;
    pdf.replace(at + 1, 4, QByteArray::number(uint(drawn), 16).toUpper().rightJustified(4, '0'));
}

// The positions of the `<…>` tokens on [from, to).
QList<qsizetype> Tokens(const QByteArray& pdf, qsizetype from, qsizetype to) {
    QList<qsizetype> tokens;
    for (qsizetype i = pdf.indexOf('<', from); i >= 0 && i < to; i = pdf.indexOf('<', i + 1))
        tokens << i;
    return tokens;
}

// Each line of a bfrange or bfchar section: the source codes come first, the targets after them.
void MendSection(QByteArray& pdf, qsizetype from, qsizetype to, bool ranges) {
    for (qsizetype line = from; line < to;) {
        qsizetype end = pdf.indexOf('\n', line);
        if (end < 0 || end > to) end = to;
        const QList<qsizetype> tokens = Tokens(pdf, line, end);
        if (!ranges) {
            // <source> <target>
            if (tokens.size() == 2) MendTarget(pdf, tokens[1]);
        } else if (const qsizetype open = pdf.indexOf('[', line); open >= 0 && open < end) {
            // <first> <last> [<target> …], a target for each code
            for (qsizetype i = 2; i < tokens.size(); ++i)
                MendTarget(pdf, tokens[i]);
        } else if (tokens.size() == 3 && pdf.mid(tokens[0], 6) == pdf.mid(tokens[1], 6)) {
            // <code> <code> <target>: one code. A range of codes counts up from its target and stays.
            MendTarget(pdf, tokens[2]);
        }
        line = end + 1;
    }
}

void MendSections(QByteArray& pdf, const QByteArray& begin, const QByteArray& end, bool ranges) {
    for (qsizetype at = pdf.indexOf(begin); at >= 0; at = pdf.indexOf(begin, at + 1)) {
        const qsizetype stop = pdf.indexOf(end, at);
        if (stop < 0) return;
        MendSection(pdf, at + begin.size(), stop, ranges);
    }
}

} // namespace

char16_t DrawnCharacter(char16_t c) {
    if (c == 0x2027) return 0x30FB; // ‧ → ・
    if (c < 0x2E80 || c > 0x2FDF) return c;
    const QString compatible = QString(QChar(c)).normalized(QString::NormalizationForm_KC);
    return compatible.size() == 1 ? compatible[0].unicode() : c;
}

QByteArray MendPdfTextMaps(QByteArray pdf) {
    MendSections(pdf, "beginbfrange", "endbfrange", true);
    MendSections(pdf, "beginbfchar", "endbfchar", false);
    return pdf;
}

} // namespace rupora
