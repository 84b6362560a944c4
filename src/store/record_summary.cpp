#include "store/record_summary.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

#include "store/board_array.h"
#include "store/cp932.h"
#include "store/move_table.h"
#include "store/record_file.h"

namespace rupora {

namespace {

// Larger files are left to ReadRecord, which reads only the part a record can fill.
constexpr qsizetype kPlainBytes = 256 * 1024;
// What is read at once first: a record of a whole game is about 25 KB.
constexpr qsizetype kReadAtOnce = 32 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// One line of the plain shape, its fields as the bytes hold them.
struct PlainLine {
    QByteArrayView date, text;
    qint16 numbers[3] = {};
};

// Reads the lines of the plain shape one after the other; the bytes are walked by pointer, as a record
// of 250 moves is 15 KB.
class PlainReader {
public:
    explicit PlainReader(QByteArrayView bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Whether only blanks and line ends are left: the end of the record.
    bool atEnd() const {
        for (const char* p = at_; p < end_; ++p)
            if (!isBlank(*p) && !isLineEnd(*p)) return false;
        return true;
    }

    // The next line, which must have the plain shape; nothing when it has not.
    std::optional<PlainLine> line() {
        PlainLine line;
        if (!value(',', line.date)) return std::nullopt;
        for (qint16& n : line.numbers)
            if (!number(n)) return std::nullopt;
        if (!value('\n', line.text)) return std::nullopt;
        return line;
    }

private:
    void skipBlanks() {
        // The comment field is mostly blanks: eight at a time.
        while (end_ - at_ >= 8 && std::memcmp(at_, "        ", 8) == 0)
            at_ += 8;
        while (at_ < end_ && isBlank(*at_))
            ++at_;
    }

    // A field that is not a number, up to its comma (`ends` ',') or the line end (`ends` '\n'), the
    // blanks around it left out; false when it begins with a quotation mark or ends otherwise.
    bool value(char ends, QByteArrayView& field) {
        skipBlanks();
        if (at_ < end_ && *at_ == '"') return false;
        const char* const start = at_;
        at_ = nextStop(at_, end_);
        const char* last = at_;
        while (last > start && isBlank(last[-1]))
            --last;
        field = QByteArrayView(start, last - start);
        if (ends == ',') {
            if (at_ == end_ || *at_ != ',') return false;
            ++at_;
            return true;
        }
        if (at_ < end_ && *at_ == ',') return false;
        if (at_ < end_) {
            if (*at_ == '\r' && at_ + 1 < end_ && at_[1] == '\n') ++at_;
            ++at_;
        }
        return true;
    }

    // A number field: blanks, a sign, digits that fit 16 bits, blanks, its comma.
    bool number(qint16& n) {
        skipBlanks();
        bool negative = false;
        if (at_ < end_ && (*at_ == '+' || *at_ == '-')) negative = *at_++ == '-';
        int read = 0, digits = 0;
        for (; at_ < end_ && *at_ >= '0' && *at_ <= '9'; ++at_) {
            if (++digits > 6) return false;
            read = read * 10 + (*at_ - '0');
        }
        skipBlanks();
        if (digits == 0 || at_ == end_ || *at_ != ',') return false;
        ++at_;
        read = negative ? -read : read;
        if (read < -32768 || read > 32767) return false;
        n = qint16(read);
        return true;
    }

    // The first comma or line end from `p` on, or `end`: eight bytes at a time, as a comment's
    // characters run on.
    static const char* nextStop(const char* p, const char* end) {
        constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        const auto holds = [](quint64 eight, char c) {
            const quint64 x = eight ^ (ones * static_cast<unsigned char>(c));
            return ((x - ones) & ~x & highs) != 0;
        };
        quint64 eight = 0;
        while (end - p >= 8 &&
               (std::memcpy(&eight, p, 8), !holds(eight, ',') && !holds(eight, '\r') && !holds(eight, '\n')))
            p += 8;
        while (p < end && *p != ',' && !isLineEnd(*p))
            ++p;
        return p;
    }

    const char* at_;
    const char* end_;
};

QString trimmedField(QByteArrayView bytes, int width) {
    return fixedWidth(decodeCp932(bytes.toByteArray()), width).trimmed();
}

} // namespace

std::optional<RecordSummary> PlainRecordSummary(const QByteArray& bytes) {
    if (!decodesByTable(bytes)) return std::nullopt;
    PlainReader reader(bytes);
    if (reader.atEnd()) return std::nullopt;
    const std::optional<PlainLine> header = reader.line();
    // A header's stone-number offset is 0 or minus the handicap stones; others stop ReadRecord.
    if (!header || header->numbers[0] > 0 || header->numbers[0] < -13) return std::nullopt;
    RecordSummary summary;
    summary.found = summary.headerRead = summary.whole = true;
    summary.stoneOffset = header->numbers[0];
    summary.handicapCode = header->numbers[1];
    summary.komiCode = header->numbers[2];
    summary.headerDate = trimmedField(header->date, kDateWidth);
    // As ReadRecord keeps it: the field cut to its width, trimmed, and kept at its width again.
    summary.userColour = fixedWidth(trimmedField(header->text, kTextWidth), kTextWidth).trimmed();
    summary.lastPlacement = summary.stoneOffset;
    QByteArrayView lastDate;
    while (!reader.atEnd()) {
        const std::optional<PlainLine> entry = reader.line();
        // A line off the board or of a stone number no record holds is skipped by ReadRecord, and the
        // 442nd line stops it: both are left to it.
        if (!entry || summary.entries == kLastRow || !onBoard(entry->numbers[1], entry->numbers[2]) ||
            !NumberFlags::inRange(entry->numbers[0]))
            return std::nullopt;
        ++summary.entries;
        summary.lastPlacement = std::max(summary.lastPlacement, int(entry->numbers[0]));
        lastDate = entry->date;
    }
    if (summary.entries > 0) summary.lastEntryDate = trimmedField(lastDate, kDateWidth);
    return summary;
}

RecordSummary SummaryOfRead(const RecordReadResult& read, const MoveTable& table) {
    RecordSummary summary;
    summary.found = read.found;
    summary.headerRead = read.found && !read.headerUnread();
    summary.whole = read.found && read.whole;
    if (!summary.headerRead) return summary;
    const MoveRow& header = table[0];
    summary.stoneOffset = header.stoneNo;
    summary.handicapCode = header.x;
    summary.komiCode = header.y;
    summary.headerDate = header.date.trimmed();
    summary.userColour = table.userColour();
    summary.entries = table.lastSavedRow;
    summary.lastPlacement = header.stoneNo;
    for (int r = 1; r <= table.lastSavedRow; ++r)
        if (table[r].isPlacement()) summary.lastPlacement = table[r].stoneNo;
    if (table.lastSavedRow > 0) summary.lastEntryDate = table[table.lastSavedRow].date.trimmed();
    return summary;
}

RecordSummary SummariseRecord(const QString& path) {
    // Read as the system gives it, one read for a record (QFile looks at the file more than once).
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        QByteArray bytes(kReadAtOnce, Qt::Uninitialized);
        qsizetype size = 0;
        for (;;) {
            if (size == bytes.size()) {
                if (size > kPlainBytes) break;
                bytes.resize(size * 2);
            }
            const ssize_t n = ::read(handle, bytes.data() + size, size_t(bytes.size() - size));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) bytes.truncate(size);
                break;
            }
            size += n;
        }
        ::close(handle);
        if (bytes.size() == size && size <= kPlainBytes)
            if (std::optional<RecordSummary> plain = PlainRecordSummary(bytes)) return *plain;
    }
    const auto table = std::make_unique<MoveTable>();
    const RecordReadResult read = ReadRecord(path, *table, -1, false);
    return SummaryOfRead(read, *table);
}

} // namespace rupora
