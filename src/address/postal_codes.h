#pragma once
// Japan Post's postal codes: the prefecture, city and town of a code, and the codes of an address. The
// table is built into the program (resources/postal/postal_codes.txt, made by
// scripts/postal/make_postal_data.mjs) and read at the first look-up, not at start.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <unordered_map>
#include <vector>

namespace rupora {

struct PostalPlace {
    QString code; // seven digits
    QString prefecture, city, town;
    // What goes into the first address line: "東京都千代田区千代田".
    QString address() const { return prefecture + city + town; }
    bool operator==(const PostalPlace&) const = default;
};

class PostalCodes {
public:
    // The table in `text` (the format the script writes).
    explicit PostalCodes(const QByteArray& text);
    // The table built into the program, read at its first use.
    static const PostalCodes& bundled();

    // The towns of a seven-digit code (ASCII or full-width digits, a hyphen allowed); none when the code
    // does not exist.
    std::vector<PostalPlace> byCode(QStringView code) const;
    // The places an address begins with ("東京都千代田区千代田１－１", the prefecture may be left out),
    // the longest town first; when no town is written in full, the towns that begin with what follows the
    // city; at most `most`.
    std::vector<PostalPlace> byAddress(const QString& address, int most = 20) const;
    bool empty() const { return lines_.empty(); }

private:
    struct Line {
        char code[7];            // the digits ('\0' after five for a five-digit line)
        int city;                // city code
        int townStart, townSize; // the town's UTF-8 bytes in text_
    };
    QByteArrayView townOf(const Line& line) const {
        return QByteArrayView(text_).sliced(line.townStart, line.townSize);
    }
    PostalPlace placeOf(const Line& line, QStringView code) const;

    QByteArray text_; // the towns are read from it when asked for
    std::unordered_map<int, QString> prefectures_;
    std::unordered_map<int, QString> cities_;
    std::vector<Line> lines_; // sorted by code
};

// How an address line stands to a place's town, blanks between the parts not counted (the prefecture
// may be left out, as the user writes it):
//   Whole: the line begins with the town ("東京都千代田区千代田１－１　皇居内", "千代田区 千代田１－１" for
//          〒100-0001): it names the place already.
//   Start: the line is empty or only the start of the town ("東京都千代田区"): the town takes in all of it.
//   Other: anything else ("東京都千代田区丸の内1-1"): putting the town there replaces what is written.
enum class TownInLine { Whole, Start, Other };
TownInLine CompareWithTown(QStringView line, const PostalPlace& place);

// Seven ASCII digits from what the user typed ("１００－０００１" → "1000001"); empty when it is no code.
QString PostalDigits(QStringView typed);

} // namespace rupora
