/*
 * Turns SGF values from their written form into text and back, and board points into letter pairs
 * and back. Both unescape functions share one loop and differ only in what a line end becomes.
 */
#include "sgf/sgf_text.h"

namespace rupora {

QString EscapeSgfValue(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\' || c == u']') out += u'\\';
        out += c;
    }
    return out;
}

namespace {

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Length of the line end at `i` (CR LF, LF CR, CR or LF), 0 when there is none.
qsizetype lineEndLength(QStringView raw, qsizetype i) {
    // Two different line end characters in a row make one line end, two equal ones make two: CR LF
    // gives 2, while LF LF gives 1 and then 1 again.
    if (i >= raw.size() || !isLineEnd(raw[i])) return 0;
    if (i + 1 < raw.size() && isLineEnd(raw[i + 1]) && raw[i + 1] != raw[i]) return 2;
    return 1;
}

QString unescape(QStringView raw, bool simple) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size();) {
        const QChar c = raw[i];
        if (c == u'\\') {
            // Tested before the plain escape below, which would keep a line end character instead
            // of dropping it with its backslash.
            if (const qsizetype soft = lineEndLength(raw, i + 1)) {
                i += 1 + soft;
                continue;
            }
            if (i + 1 < raw.size()) {
                const QChar kept = raw[i + 1];
                out += kept.isSpace() && !isLineEnd(kept) ? QChar(u' ') : kept;
            }
            // For a lone backslash at the end nothing was added, and this step ends the loop.
            i += 2;
            continue;
        }
        if (const qsizetype end = lineEndLength(raw, i)) {
            out += simple ? QChar(u' ') : QChar(u'\n');
            i += end;
            continue;
        }
        out += c.isSpace() ? QChar(u' ') : c;
        ++i;
    }
    return out;
}

} // namespace

QString UnescapeSgfText(QStringView raw) {
    return unescape(raw, false);
}

QString UnescapeSgfSimpleText(QStringView raw) {
    return unescape(raw, true);
}

QString SgfPoint(BoardPoint p) {
    const QChar letters[2] = {QChar(u'a' + p.x - 1), QChar(u'a' + p.y - 1)};
    return QString(letters, 2);
}

std::optional<BoardPoint> ParseSgfPoint(QStringView value) {
    if (value.size() != 2) return std::nullopt;
    // 'p' gives 16 and 'd' gives 4. The sum is done in int, so a character before 'a' comes out as
    // zero or negative instead of wrapping round.
    const int x = value[0].unicode() - u'a' + 1, y = value[1].unicode() - u'a' + 1;
    if (!onBoard(x, y)) return std::nullopt;
    return BoardPoint{x, y};
}

} // namespace rupora
