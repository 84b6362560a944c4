/*
 * Turns a tab-separated text table into sorted records and looks postal codes up in it in both
 * directions. The records hold offsets into the text kept beside them, so a town becomes a string
 * only when a place is returned. A code is found by binary search, which relies on the order set
 * up at construction; an address is first matched against the cities, then against the towns of
 * those cities. The two free functions bring typed codes and address lines to a form that can be
 * compared with the table.
 */
#include "address/postal_codes.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace rupora {

namespace {

QString WithoutSpaces(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

} // namespace

// Gives seven ASCII digits or an empty string, nothing in between: "〒１００－０００１" becomes "1000001",
// while one foreign character or a missing digit voids the whole input.
QString PostalDigits(QStringView typed) {
    QString digits;
    for (const QChar c : typed) {
        if (c.isSpace() || c == u'-' || c == u'－' || c == u'ー' || c == u'‐' || c == u'〒') continue;
        const int d = c.digitValue();
        if (d < 0 || d > 9) return {};
        digits += QChar(u'0' + d);
    }
    return digits.size() == 7 ? digits : QString();
}

// Whole is tested before Start, so a line equal to the town counts as Whole. An empty line counts
// as Start, since every string starts with the empty one. The prefecture may be left out of the
// line, and spaces are ignored.
TownInLine CompareWithTown(QStringView line, const PostalPlace& place) {
    QString written;
    for (const QChar c : line)
        if (!c.isSpace()) written += c;
    const QString full = place.address();
    const QString withoutPrefecture = place.city + place.town;
    if (written.startsWith(full) || written.startsWith(withoutPrefecture)) return TownInLine::Whole;
    if (full.startsWith(written) || withoutPrefecture.startsWith(written)) return TownInLine::Start;
    return TownInLine::Other;
}

namespace {

int Number(QByteArrayView digits) {
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return digits.isEmpty() ? -1 : n;
}

} // namespace

// Read field by field without copying: the table has 120,000 lines, and this runs at the first look-up.
PostalCodes::PostalCodes(const QByteArray& text) : text_(text) {
    const char* const begin = text_.constData();
    const char* const end = begin + text_.size();
    lines_.reserve(size_t(text_.size() / 24));
    for (const char* p = begin; p < end;) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!eol) eol = end;
        QByteArrayView f[3];
        int n = 0;
        for (const char* field = p; n < 3;) {
            const char* tab = static_cast<const char*>(std::memchr(field, '\t', size_t(eol - field)));
            // The third field takes the rest of the line, further tabs included; code lines with
            // such a tab are rejected below. The field may be empty, which makes the line stand
            // for the city alone.
            const char* stop = tab && n < 2 ? tab : eol;
            f[n++] = QByteArrayView(field, stop - field);
            if (stop == eol) break;
            field = stop + 1;
        }
        const QByteArrayView first = f[0];
        if (n == 3 && !first.startsWith('#')) {
            if (first == "P") {
                prefectures_[Number(f[1])] = QString::fromUtf8(f[2]);
            } else if (first == "C") {
                cities_[Number(f[1])] = QString::fromUtf8(f[2]);
            } else if ((first.size() == 7 || first.size() == 5) && Number(first) >= 0 &&
                       !f[2].contains('\t')) {
                // Zero-filled, so a five-digit code ends in two NUL bytes. The seven-byte
                // comparisons and the tests of code[5] depend on this.
                Line line{};
                std::memcpy(line.code, first.data(), size_t(first.size()));
                line.city = Number(f[1]);
                line.townStart = int(f[2].data() - begin);
                line.townSize = int(f[2].size());
                // A city's C line must come before the code lines that use it, or those lines are
                // dropped.
                if (cities_.contains(line.city)) lines_.push_back(line);
            }
        }
        p = eol + 1;
    }
    // Sorted only if the table is not already in order. The stable sort keeps lines of the same
    // code in table order, which is the order byCode returns them in.
    if (!std::is_sorted(lines_.begin(), lines_.end(),
                        [](const Line& a, const Line& b) { return std::memcmp(a.code, b.code, 7) < 0; }))
        std::stable_sort(lines_.begin(), lines_.end(),
                         [](const Line& a, const Line& b) { return std::memcmp(a.code, b.code, 7) < 0; });
}

// Built at the first call and shared afterwards. If the resource does not open, the table is empty
// and look-ups find nothing.
const PostalCodes& PostalCodes::bundled() {
    static const PostalCodes table = [] {
        QFile file(QStringLiteral(":/postal/postal_codes.txt"));
        return PostalCodes(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return table;
}

PostalPlace PostalCodes::placeOf(const Line& line, QStringView code) const {
    const auto city = cities_.find(line.city);
    // The city number carries its prefecture above the last three digits: 13101 / 1000 = 13.
    const auto prefecture = prefectures_.find(line.city / 1000);
    return {code.toString(), prefecture != prefectures_.end() ? prefecture->second : QString(),
            city != cities_.end() ? city->second : QString(), QString::fromUtf8(townOf(line))};
}

std::vector<PostalPlace> PostalCodes::byCode(QStringView typed) const {
    const QString code = PostalDigits(typed);
    if (code.isEmpty()) return {};
    const QByteArray key = code.toLatin1();
    // With 5 digits the key keeps two NUL bytes at its end and so matches only five-digit lines.
    // For 1006001 without a line of its own, "10060" is searched, and the places found still carry
    // the full typed code.
    auto linesOf = [&](int digits) {
        char wanted[7] = {};
        std::memcpy(wanted, key.constData(), size_t(digits));
        const auto less = [](const Line& l, const char* k) { return std::memcmp(l.code, k, 7) < 0; };
        std::vector<PostalPlace> out;
        for (auto it = std::lower_bound(lines_.begin(), lines_.end(), wanted, less);
             it != lines_.end() && std::memcmp(it->code, wanted, 7) == 0; ++it)
            out.push_back(placeOf(*it, code));
        return out;
    };
    std::vector<PostalPlace> places = linesOf(7);
    // The floors of a large building are kept only by their first five digits.
    return places.empty() ? linesOf(5) : places;
}

std::vector<PostalPlace> PostalCodes::byAddress(const QString& address, int most) const {
    const QString typed = WithoutSpaces(address);
    if (typed.isEmpty()) return {};
    // What follows the city in the typed address, for each city it begins with.
    std::unordered_map<int, QString> rest;
    // Several cities can stay in play, as when the prefecture is left out and two prefectures have
    // a city of that name.
    for (const auto& [code, name] : cities_) {
        const auto prefecture = prefectures_.find(code / 1000);
        const QString full = (prefecture != prefectures_.end() ? prefecture->second : QString()) + name;
        if (typed.startsWith(full))
            rest[code] = typed.mid(full.size());
        else if (typed.startsWith(name) && !rest.contains(code))
            rest[code] = typed.mid(name.size());
    }
    struct Found {
        const Line* line;
        int rank; // 2: the town written in full, 1: the start of a town, 0: the city alone
    };
    std::unordered_map<int, QByteArray> restBytes;
    for (const auto& [code, after] : rest)
        restBytes[code] = after.toUtf8();
    std::vector<Found> found;
    for (const Line& line : lines_) {
        const auto r = restBytes.find(line.city);
        if (r == restBytes.end()) continue;
        const QByteArrayView after = r->second, town = townOf(line);
        // An empty town is excluded here because every address would start with it. A city-alone
        // line gets rank 0 even when text follows the city, so it serves as the fallback when no
        // town matches.
        if (!town.isEmpty() && after.startsWith(town))
            found.push_back({&line, 2});
        else if (!after.isEmpty() && town.startsWith(after))
            found.push_back({&line, 1});
        else if (town.isEmpty() && line.code[5] != '\0')
            found.push_back({&line, 0});
    }
    if (found.empty()) return {};
    const int best = std::max_element(found.begin(), found.end(), [](const Found& a, const Found& b) {
                         return a.rank < b.rank;
                     })->rank;
    std::erase_if(found, [&](const Found& f) { return f.rank != best; });
    // A town written in full: the longest one ("本町二丁目" before "本町").
    std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        // For the lower ranks this is false for every pair, so the stable sort leaves them in code
        // order.
        return best == 2 && a.line->townSize > b.line->townSize;
    });
    if (best == 2) {
        // Sizes are UTF-8 bytes: "本町二丁目" (15) displaces "本町" (6). Equal lengths all stay, so a
        // town with several codes gives several places.
        const int longest = found.front().line->townSize;
        std::erase_if(found, [&](const Found& f) { return f.line->townSize != longest; });
    }
    std::vector<PostalPlace> out;
    for (const Found& f : found) {
        // Tested against the places already given out, so skipped five-digit lines do not use up
        // the limit.
        if (int(out.size()) == most) break;
        if (f.line->code[5] == '\0') continue; // a building's floors have no one code to give
        out.push_back(placeOf(*f.line, QString::fromLatin1(f.line->code, 7)));
    }
    return out;
}

} // namespace rupora
