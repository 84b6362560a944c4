#include "store/cp932.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <optional>
#include <vector>

namespace rupora {
namespace {

constexpr const char* kUtf32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";

struct Iconv {
    iconv_t cd;
    Iconv(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

char32_t normalised(char32_t c) {
    switch (c) {
    case 0x301C:
        return 0xFF5E; // 〜 → ～
    case 0x2016:
        return 0x2225; // ‖ → ∥
    case 0x2212:
        return 0xFF0D; // − → －
    case 0x2014:
        return 0x2015; // — → ―
    case 0x00A2:
        return 0xFFE0; // ¢
    case 0x00A3:
        return 0xFFE1; // £
    case 0x00AC:
        return 0xFFE2; // ¬
    case 0x00A5:
        return 0xFFE5; // ¥ → ￥
    case 0x203E:
        return 0xFFE3; // ‾ → ￣
    default:
        return c;
    }
}

} // namespace

QString normaliseForCp932(QStringView text) {
    // Every character of the table lies in the Basic Multilingual Plane, so surrogate pairs pass through.
    QString out = text.toString();
    for (QChar& c : out)
        c = QChar(char16_t(normalised(c.unicode())));
    return out;
}

std::optional<QByteArray> encodeCp932(QStringView text, QString* bad) {
    const QList<uint> ucs4 = normaliseForCp932(text).toUcs4();
    QByteArray out;
    if (ucs4.isEmpty()) return out;
    Iconv conv("CP932", kUtf32);
    if (!conv.ok()) {
        if (bad) *bad = QString();
        return std::nullopt;
    }
    QByteArray in(reinterpret_cast<const char*>(ucs4.constData()), ucs4.size() * 4);
    out.resize(in.size()); // at most two bytes per character: half the UTF-32 size is always enough
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(conv.cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        if (bad) {
            const qsizetype index = (inPtr - in.data()) / 4;
            const char32_t c = index < ucs4.size() ? ucs4[index] : 0xFFFD;
            // Not QString::fromUcs4, which takes a leading U+FEFF for a byte-order mark and drops it.
            *bad = QStringView(QChar::fromUcs4(c)).toString();
        }
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::optional<QString> firstUnencodable(QStringView text) {
    QString bad;
    if (encodeCp932(text, &bad)) return std::nullopt;
    return bad;
}

namespace {

// A character that shows as nothing, or as a blank, in a message box: named by its code point.
bool invisible(const QString& character) {
    const QList<uint> points = character.toUcs4();
    if (points.isEmpty()) return true;
    switch (QChar::category(char32_t(points.front()))) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

QString unencodableMessage(const QString& character) {
    if (character == QString(QChar(0xFFFD)))
        return QStringLiteral("読み取れない文字を含むため、ファイルに保存できません。");
    if (invisible(character)) {
        const uint point = character.toUcs4().value(0);
        return QStringLiteral("目に見えない文字（U+%1）はファイルに保存できない文字です。"
                              "別の文字に置き換えてください。")
            .arg(QString::number(point, 16).toUpper().rightJustified(4, u'0'));
    }
    return QStringLiteral("「%1」はファイルに保存できない文字です。別の文字に置き換えてください。")
        .arg(character);
}

namespace {

// A lead byte of a double-byte character: the next byte belongs to it, whatever it is.
bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Decodes bytes that hold no ASCII run through iconv, appending to `out`.
void decodeThroughIconv(Iconv& conv, QByteArrayView bytes, QString& out) {
    QByteArray in(bytes.data(), bytes.size());
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char32_t buf[1024];
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(buf);
        size_t outLeft = sizeof buf;
        const size_t r = iconv(conv.cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int err = errno;
        out += QString::fromUcs4(buf, (outPtr - reinterpret_cast<char*>(buf)) / 4);
        if (r != static_cast<size_t>(-1)) break;
        if (err == E2BIG) continue;
        // EILSEQ or EINVAL (a lead byte at the very end): one replacement character, go on after the byte.
        out += QChar(0xFFFD);
        ++inPtr;
        --inLeft;
        iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    }
}

// The characters of code page 932 as iconv decodes them, asked of it once per lead byte (and once for the
// bytes that stand alone) and kept, so that a record's text does not go through iconv stretch by stretch.
// 0 marks what the table leaves to iconv: a sequence it refuses, or a trail byte outside 0x40…0xFC.
class DecodeTable {
public:
    // The character of a lead byte and its trail byte, or of a byte that stands alone (lead 0).
    char16_t at(unsigned char lead, unsigned char byte) {
        std::call_once(filled_[lead], [&] { fill(lead); });
        return chars_[lead][byte];
    }

private:
    // The row's sequences go through iconv in one call, which stops at a sequence it refuses; that one
    // is skipped and the call goes on after it. Every sequence taken gives one character; should a
    // stretch not (iconv answering otherwise), the whole row is left to iconv.
    void fill(unsigned char lead) {
        Iconv conv(kUtf32, "CP932");
        if (!conv.ok()) return;
        const int first = lead == 0 ? 0x80 : 0x40, last = lead == 0 ? 0xFF : 0xFC;
        const size_t width = lead == 0 ? 1 : 2;
        // At most 0xFC - 0x40 + 1 sequences of two bytes.
        std::array<unsigned char, 256> trails{};
        std::array<char, 2 * 256> in{};
        size_t count = 0, inSize = 0;
        for (int b = first; b <= last; ++b) {
            if (lead == 0 && isLeadByte(b)) continue;
            trails[count++] = static_cast<unsigned char>(b);
            if (lead != 0) in[inSize++] = char(lead);
            in[inSize++] = char(b);
        }
        std::array<char16_t, 256> row{};
        std::array<char32_t, 256> out{};
        char* inPtr = in.data();
        size_t inLeft = inSize;
        size_t next = 0; // the sequence at inPtr
        while (next < count) {
            char* const start = inPtr;
            char* outPtr = reinterpret_cast<char*>(out.data());
            size_t outLeft = count * sizeof(char32_t);
            const bool refused =
                iconv(conv.cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1);
            if (refused && errno == E2BIG) return;
            const size_t taken = size_t(inPtr - start),
                         made = size_t(outPtr - reinterpret_cast<char*>(out.data()));
            if (taken % width != 0 || made != taken / width * sizeof(char32_t)) return;
            for (size_t i = 0; i < taken / width; ++i)
                if (out[i] > 0 && out[i] <= 0xFFFF) row[trails[next + i]] = char16_t(out[i]);
            next += taken / width;
            if (!refused) break;
            // The refused sequence stays 0.
            ++next;
            inPtr += width;
            inLeft -= std::min(inLeft, width);
            iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
        }
        chars_[lead] = row;
    }

    std::array<std::once_flag, 256> filled_;
    std::array<std::array<char16_t, 256>, 256> chars_{};
};

DecodeTable& decodeTable() {
    static DecodeTable table;
    return table;
}

// Decodes a stretch of bytes that holds no ASCII run through the table, appending to `out`; false (and
// `out` as it was) when a character is not in it.
bool decodeThroughTable(QByteArrayView bytes, QString& out) {
    DecodeTable& table = decodeTable();
    const qsizetype before = out.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    out.resize(before + n); // a character takes one byte at least
    QChar* next = out.data() + before;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = 0;
        if (!isLeadByte(data[i])) {
            c = table.at(0, data[i]);
        } else if (i + 1 < n) {
            c = table.at(data[i], data[i + 1]);
            ++i;
        }
        if (c == 0) {
            out.truncate(before);
            return false;
        }
        *next++ = QChar(c);
    }
    out.truncate(next - out.constData());
    return true;
}

} // namespace

QString decodeCp932(const QByteArray& bytes) {
    // Records are mostly ASCII (dates, numbers, commas, blanks), which code page 932 keeps as it is: those
    // runs are copied, and only the stretches with other bytes are decoded (through the table of iconv's
    // answers, or iconv itself for what the table leaves to it). A stretch takes a lead
    // byte's next byte with it, so a trail byte in the ASCII range (0x5C of "ソ") is never cut off.
    QString out;
    out.reserve(bytes.size());
    std::optional<Iconv> conv;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype asciiStart = i;
        while (i < n && data[i] < 0x80)
            ++i;
        if (i > asciiStart) out += QLatin1StringView(bytes.constData() + asciiStart, i - asciiStart);
        const qsizetype otherStart = i;
        while (i < n && data[i] >= 0x80)
            i += isLeadByte(data[i]) ? 2 : 1;
        i = std::min(i, n);
        if (i == otherStart) continue;
        const QByteArrayView stretch(bytes.constData() + otherStart, i - otherStart);
        if (decodeThroughTable(stretch, out)) continue;
        if (!conv) conv.emplace(kUtf32, "CP932");
        if (!conv->ok()) {
            out += QString(i - otherStart, QChar(0xFFFD));
            continue;
        }
        decodeThroughIconv(*conv, stretch, out);
    }
    return out;
}

bool decodesByTable(QByteArrayView bytes) {
    DecodeTable& table = decodeTable();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // ASCII, most of a record, eight bytes at a time.
        quint64 eight = 0;
        while (i + 8 <= n && (std::memcpy(&eight, data + i, 8), (eight & 0x8080808080808080ULL) == 0))
            i += 8;
        if (i == n) break;
        if (data[i] < 0x80) {
            ++i;
        } else if (!isLeadByte(data[i])) {
            if (table.at(0, data[i]) == 0) return false;
            ++i;
        } else {
            if (i + 1 == n || table.at(data[i], data[i + 1]) == 0) return false;
            i += 2;
        }
    }
    return true;
}

bool isUtf8(QByteArrayView raw) {
    const auto* p = reinterpret_cast<const unsigned char*>(raw.data());
    const auto* const end = p + raw.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        // The sequence's length, and the range its second byte must lie in (no overlong form, no
        // surrogate, nothing past U+10FFFF).
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high) return false;
        for (int i = 2; i < length; ++i)
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        p += length;
    }
    return true;
}

bool isCp932Text(const QByteArray& bytes) {
    for (const char* mark : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"})
        if (bytes.startsWith(mark)) return false;
    return !bytes.contains('\0') && !decodeCp932(bytes).contains(QChar::ReplacementCharacter);
}

QString withCrlf(QStringView text) {
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u"\r\n";
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    if (!out.isEmpty() && !out.endsWith(u"\r\n")) out += u"\r\n";
    return out;
}

} // namespace rupora
