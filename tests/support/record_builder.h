#pragma once
// Record files written as text for tests and benchmarks: a header line and one line per entry, in the
// form the program stores them (number print form, a 30-character comment, CRLF).
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "store/board_array.h"
#include "store/field_reader.h"
#include "store/move_table.h"

namespace rupora::test {

struct Entry {
    int stone, x, y;
    QString comment = {};
};

// The header: registered 2002/07/13; `offset` 0 in an even game, below 0 in a handicap game (the number
// before the first handicap stone's); handicap and komi codes; the user's colour.
inline QString HeaderLine(int offset, int handicap = 1, int komi = 31, const QString& colour = u"黒"_qs) {
    return u"2002/07/13,"_qs + numberText(offset) + u',' + numberText(handicap) + u',' + numberText(komi) +
           u',' + colour + u"\r\n"_qs;
}

// One line of a record file without its line end: date, stone number, x, y, the comment padded to 30.
inline QString RecordLine(const QString& date, int stone, int x, int y, const QString& comment = {}) {
    return date + u',' + numberText(stone) + u',' + numberText(x) + u',' + numberText(y) + u',' +
           fixedWidth(comment, kTextWidth);
}

// Lines joined with CRLF, the last one ended too.
inline QString RecordText(const QStringList& lines) {
    return lines.join(u"\r\n"_qs) + u"\r\n"_qs;
}

// One entry, of 07-13-2002 unless told: a stone placed, or taken off when its number is not above the last
// placed one.
inline QString EntryLine(const Entry& e, const QString& date = u"07-13-2002"_qs) {
    return RecordLine(date, e.stone, e.x, e.y, e.comment) + u"\r\n"_qs;
}

inline QString EntryLines(const std::vector<Entry>& entries) {
    QString text;
    for (const Entry& e : entries)
        text += EntryLine(e);
    return text;
}

inline QString RecordText(int offset, const std::vector<Entry>& entries) {
    return HeaderLine(offset) + EntryLines(entries);
}

// An even game of `count` placements, point after point along the rows from the top left corner, each with
// `comment`.
inline QString RowByRowRecord(int count, const QString& comment) {
    std::vector<Entry> entries;
    for (int s = 1; s <= count; ++s)
        entries.push_back({s, (s - 1) % kBoardSize + 1, (s - 1) / kBoardSize + 1, comment});
    return RecordText(0, entries);
}

// A full record of 440 entries: stones on scattered empty points, and after every fifth placement the oldest
// stone still on the board taken off.
inline std::vector<Entry> FullGameEntries() {
    std::vector<Entry> entries;
    BoardArray board;
    std::deque<std::pair<int, int>> standing;
    int point = 0, lastNo = 0;
    bool justTookOff = false;
    const QString comment = u"右上星からのカカリ"_qs;
    while (int(entries.size()) < kLastRow) {
        if (lastNo > 0 && lastNo % 5 == 0 && !justTookOff) {
            const auto [x, y] = standing.front();
            standing.pop_front();
            entries.push_back({board.at(x, y), x, y, comment});
            board.set(x, y, kEmptyPoint);
            justTookOff = true;
            continue;
        }
        justTookOff = false;
        do
            point = (point + 7) % (kBoardSize * kBoardSize);
        while (board.hasStone(point % kBoardSize + 1, point / kBoardSize + 1));
        const int x = point % kBoardSize + 1, y = point / kBoardSize + 1;
        board.set(x, y, qint16(++lastNo));
        entries.push_back({lastNo, x, y, comment});
        standing.emplace_back(x, y);
    }
    return entries;
}

inline QString FullRecordText() {
    return RecordText(0, FullGameEntries());
}

} // namespace rupora::test
