#pragma once
// The move table: the in-memory image of one game record. Row 0 holds the header line, rows 1 to 440
// one entry each ("U": a stone placed, "T": a stone taken off).
#include <QString>
#include <array>

namespace rupora {

constexpr int kLastRow = 440;       // rows 0 to 440
constexpr int kDateWidth = 10;      // characters of a row's date text
constexpr int kTextWidth = 30;      // characters of a row's comment
constexpr int kLowestStoneNo = -12; // first handicap stone of a 13-stone game
constexpr int kHighestStoneNo = kLastRow;

// A value cut or padded with spaces to `width` characters.
QString fixedWidth(QStringView value, int width);

// The blank date and comment of an empty row (shared, so that a table of empty rows costs no text).
const QString& blankDate();
const QString& blankText();

struct MoveRow {
    QString date = blankDate();
    qint16 stoneNo = 0;
    qint16 x = 0;
    qint16 y = 0;
    QString text = blankText();
    QChar kind = u' ';   // 'U', 'T', or blank in row 0 and empty rows
    QChar colour = u' '; // 'B' or 'W'

    void setDate(QStringView d) { date = fixedWidth(d, kDateWidth); }
    void setText(QStringView t) { text = fixedWidth(t, kTextWidth); }
    bool isPlacement() const { return kind == u'U'; }
    bool isTakingOff() const { return kind == u'T'; }
};

// 'W' when s > 0 and s + colour offset is even, else 'B'.
QChar colourOf(int stoneNo, int colourOffset);

// Whether each stone's number is shown on the board and in printed figures. Covers every stone number
// a record can hold (handicap stones of 13-stone games down to −12, moves up to 440); numbers outside
// read as not shown and are never stored.
class NumberFlags {
public:
    bool get(int stoneNo) const { return inRange(stoneNo) && flags_[stoneNo - kLowestStoneNo]; }
    void set(int stoneNo, bool on) {
        if (inRange(stoneNo)) flags_[stoneNo - kLowestStoneNo] = on;
    }
    void clear() { flags_.fill(false); }
    static bool inRange(int stoneNo) { return stoneNo >= kLowestStoneNo && stoneNo <= kHighestStoneNo; }

private:
    std::array<bool, kHighestStoneNo - kLowestStoneNo + 1> flags_{};
};

struct MoveTable {
    std::array<MoveRow, kLastRow + 1> rows;
    qint16 lastSavedRow = 0; // number of entry lines read from the file
    qint16 colourOffset = 0; // 1 in a handicap game (White makes move 1)
    NumberFlags numberFlags;
    bool readWhole = true;    // false when reading stopped early or skipped a line: never save over blindly
    bool readStopped = false; // reading ended before the end of the file: never append after it

    MoveRow& operator[](int r) { return rows[r]; }
    const MoveRow& operator[](int r) const { return rows[r]; }
    void clear();
    // Row 0's fields.
    QString userColour() const { return rows[0].text.trimmed(); }
};

} // namespace rupora
