#include "sgf/sgf_charset.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>
#include <iconv.h>

#include "store/cp932.h"

namespace rupora {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

SgfText textIn(QString text, const QString& charset, bool clean = true) {
    SgfText out;
    out.text = std::move(text);
    out.charset = charset;
    out.clean = clean;
    return out;
}

SgfText withQt(QStringDecoder::Encoding encoding, QByteArrayView bytes, const QString& charset) {
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    return textIn(std::move(text), charset, !decoder.hasError());
}

SgfText asCp932(const QByteArray& bytes, const QString& charset) {
    QString text = decodeCp932(bytes);
    const bool clean = !text.contains(QChar(kReplacement));
    return textIn(std::move(text), charset, clean);
}

// Through iconv, a sequence it cannot read becoming U+FFFD; nothing when iconv lacks the character set.
std::optional<SgfText> withIconv(const char* name, const QByteArray& bytes, const QString& charset) {
    constexpr const char* kUtf32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";
    const iconv_t cd = iconv_open(kUtf32, name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    SgfText out = textIn({}, charset);
    out.text.reserve(bytes.size());
    QByteArray in = bytes;
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char32_t buf[4096];
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int err = errno;
        out.text += QString::fromUcs4(buf, (outPtr - reinterpret_cast<char*>(buf)) / 4);
        if (r != size_t(-1)) break;
        if (err == E2BIG) continue;
        // A sequence it cannot read, or cut off at the end: one replacement, going on after its first byte.
        out.text += QChar(kReplacement);
        out.clean = false;
        ++inPtr;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

// How bytes read as UTF-8: the sequences of two bytes or more that are whole, those that are broken,
// and whether every broken one is cut off by an ASCII byte or the end (a value cut in the middle of a
// character: the "]" after it, or the next property). SGF's own characters are ASCII, and no byte of a
// multibyte UTF-8 character is, so the file's structure stands on the bytes whatever a value holds.
struct Utf8Shape {
    qsizetype whole = 0;
    qsizetype broken = 0;
    bool onlyCuts = true;
};

// The shape of `bytes` as UTF-8; with `text`, their text too, each broken sequence one U+FFFD (a
// character cut off is one character lost, not one per byte).
Utf8Shape utf8Shape(QByteArrayView bytes, QString* text = nullptr) {
    Utf8Shape shape;
    qsizetype readFrom = 0; // the bytes from here on are not in `text` yet
    const auto continuation = [](uchar c) { return (c & 0xC0) == 0x80; };
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar c = uchar(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int more = c >= 0xC2 && c <= 0xDF   ? 1
                         : c >= 0xE0 && c <= 0xEF ? 2
                         : c >= 0xF0 && c <= 0xF4 ? 3
                                                  : 0;
        qsizetype k = 1;
        while (k <= more && i + k < bytes.size() && continuation(uchar(bytes[i + k])))
            ++k;
        if (more > 0 && k > more) {
            ++shape.whole;
        } else {
            ++shape.broken;
            const bool cut = more > 0 && (i + k == bytes.size() || uchar(bytes[i + k]) < 0x80);
            shape.onlyCuts = shape.onlyCuts && cut;
            if (text) {
                *text += QString::fromUtf8(bytes.sliced(readFrom, i - readFrom)) + QChar(kReplacement);
                readFrom = i + k;
            }
        }
        i += k;
    }
    if (text) *text += QString::fromUtf8(bytes.sliced(readFrom));
    return shape;
}

// UTF-8 but for a few broken sequences: every broken one a character cut off (as a server that cuts a
// name to so many bytes leaves it) among as many whole ones, or one in eight at most of any kind. Text
// of code page 932 or GB18030 rarely reads so: most of their lead bytes are UTF-8's continuation bytes.
bool mostlyUtf8(const Utf8Shape& shape) {
    if (shape.broken == 0) return false;
    return (shape.onlyCuts && shape.whole >= shape.broken) || shape.whole >= 8 * shape.broken;
}

// UTF-8, each broken sequence one U+FFFD.
SgfText asUtf8(QByteArrayView bytes, const QString& charset) {
    SgfText text = withQt(QStringDecoder::Utf8, bytes, charset);
    if (!text.clean) {
        text.text.clear();
        utf8Shape(bytes, &text.text);
    }
    return text;
}

bool hasHalfwidthKatakana(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) return true;
    return false;
}

// The value of the first CA property, read on the bytes: the brackets and letters of SGF are ASCII in
// every character set read here but UTF-16, which its byte-order mark names.
std::optional<QString> charsetOf(const QByteArray& bytes) {
    static const QRegularExpression ca(QStringLiteral("[;\\]\\s(]CA\\s*\\[([^\\]]*)\\]"));
    const auto match = ca.match(QString::fromLatin1(bytes));
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).trimmed();
}

// Without CA: the first of UTF-8, code page 932 and GB18030 that reads the bytes cleanly. Chinese text
// often reads cleanly as code page 932 too, as half-width katakana among kanji, which Japanese game
// records hardly hold: such a reading gives way to a clean GB18030 one.
SgfText guessed(const QByteArray& bytes) {
    // ISO-2022-JP (old Japanese mail and news) is ASCII to every other guess: its escape tells it.
    if (bytes.contains("\x1b$B") || bytes.contains("\x1b$@"))
        if (auto jis = withIconv("ISO-2022-JP", bytes, QStringLiteral("ISO-2022-JP")); jis && jis->clean)
            return *jis;
    SgfText utf8 = asUtf8(bytes, QStringLiteral("UTF-8"));
    if (utf8.clean) return utf8;
    // A character cut in a name must not turn the reading of the whole file: another character set
    // would pair its first byte with the "]" after it, and the values around it would run together.
    if (const Utf8Shape shape = utf8Shape(bytes); mostlyUtf8(shape)) {
        utf8.mostlyUtf8 = true;
        utf8.note =
            QStringLiteral("UTF-8 として読みました。途中で切れた文字など、UTF-8 として読めないバイト列が "
                           "%1 か所あります。")
                .arg(shape.broken);
        return utf8;
    }
    SgfText cp932 = asCp932(bytes, QStringLiteral("シフト JIS"));
    if (cp932.clean && !hasHalfwidthKatakana(cp932.text)) return cp932;
    if (auto gb = withIconv("GB18030", bytes, QStringLiteral("GB18030")); gb && gb->clean) {
        gb->note = QStringLiteral("文字コードの指定（CA）がないため、中国語（GB18030）として読みました。");
        return *gb;
    }
    if (cp932.clean) return cp932;
    SgfText latin = textIn(QString::fromLatin1(bytes), QStringLiteral("ISO-8859-1"));
    latin.note =
        QStringLiteral("文字コードの指定（CA）がなく、UTF-8・シフト JIS・GB18030 のどれとしても読めないため、"
                       "ISO-8859-1 として読みました。コメントの文字が正しいか確かめてください。");
    return latin;
}

} // namespace

std::optional<SgfText> DecodeSgfText(const QByteArray& input, QString* error) {
    if (input.startsWith("\xEF\xBB\xBF"))
        return asUtf8(QByteArrayView(input).sliced(3), QStringLiteral("UTF-8"));
    if (input.startsWith("\xFF\xFE"))
        return withQt(QStringDecoder::Utf16LE, input.mid(2), QStringLiteral("UTF-16"));
    if (input.startsWith("\xFE\xFF"))
        return withQt(QStringDecoder::Utf16BE, input.mid(2), QStringLiteral("UTF-16"));
    // UTF-16 without its mark: SGF starts with ASCII, so every other byte of it is 0.
    if (input.size() >= 2 && input[0] != 0 && input[1] == 0)
        return withQt(QStringDecoder::Utf16LE, input, QStringLiteral("UTF-16"));
    if (input.size() >= 2 && input[0] == 0 && input[1] != 0)
        return withQt(QStringDecoder::Utf16BE, input, QStringLiteral("UTF-16"));

    const std::optional<QString> named = charsetOf(input);
    if (!named) return guessed(input);
    QString key = named->toUpper();
    key.remove(u'-');
    key.remove(u'_');
    key.remove(u' ');
    const QString charset = QStringLiteral("CA[%1]").arg(named->left(40));
    if (key == u"UTF8") return asUtf8(input, charset);
    if (key == u"SHIFTJIS" || key == u"SJIS" || key == u"CP932" || key == u"MS932" || key == u"WINDOWS31J" ||
        key == u"MSKANJI" || key == u"XSJIS" || key == u"WINDOWS932" || key == u"XMSCP932")
        return asCp932(input, charset);
    if (key == u"ISO88591" || key == u"LATIN1" || key == u"USASCII" || key == u"ASCII")
        return textIn(QString::fromLatin1(input), charset);
    // An ASCII file naming UTF-16 (a real one has a byte-order mark or bytes 0): read as if unnamed.
    if (key == u"UTF16" || key == u"UTF16LE" || key == u"UTF16BE") return guessed(input);
    // Through iconv, each by the widest set of its family.
    const char* iconvName = nullptr;
    if (key == u"GB2312" || key == u"GBK" || key == u"GB18030" || key == u"CP936" || key == u"EUCCN" ||
        key == u"XGBK" || key == u"MS936")
        iconvName = "GB18030";
    else if (key == u"BIG5" || key == u"CP950" || key == u"XBIG5")
        iconvName = "CP950";
    else if (key == u"BIG5HKSCS")
        iconvName = "BIG5-HKSCS";
    else if (key == u"EUCKR" || key == u"CP949" || key == u"UHC" || key == u"KSC5601" ||
             key == u"KSC56011987")
        iconvName = "UHC";
    else if (key == u"EUCJP" || key == u"XEUCJP")
        iconvName = "EUC-JP-MS";
    else if (key == u"WINDOWS1252" || key == u"CP1252")
        iconvName = "CP1252";
    // Any other name as iconv knows it (Windows-1251, ISO-2022-JP, ISO-8859-15, …).
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.:-]{0,39}$"));
    const QByteArray asNamed = named->toLatin1();
    if (!iconvName && plainName.match(*named).hasMatch()) iconvName = asNamed.constData();
    if (iconvName)
        if (auto text = withIconv(iconvName, input, charset)) return text;
    if (error) *error = QStringLiteral("文字コード %1 のファイルは読めません。").arg(charset);
    return std::nullopt;
}

std::optional<QString> DecodeSgf(const QByteArray& bytes, QString* error) {
    std::optional<SgfText> text = DecodeSgfText(bytes, error);
    if (!text) return std::nullopt;
    if (!text->clean) {
        if (error) *error = QStringLiteral("文字コード %1 として読めない文字があります。").arg(text->charset);
        return std::nullopt;
    }
    return std::move(text->text);
}

} // namespace rupora
