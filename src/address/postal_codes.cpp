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

PostalCodes::PostalCodes(const QByteArray& text) {
    for (const QByteArray& raw : text.split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#')) continue;
        const QList<QByteArray> f = raw.split('\t');
        if (f.size() != 3) continue;
        if (f[0] == "P") {
            prefectures_[f[1].toInt()] = QString::fromUtf8(f[2]);
        } else if (f[0] == "C") {
            cities_[f[1].toInt()] = QString::fromUtf8(f[2]);
        } else if ((f[0].size() == 7 || f[0].size() == 5) &&
                   std::all_of(f[0].begin(), f[0].end(), [](char c) { return c >= '0' && c <= '9'; })) {
            Line line{};
            std::memcpy(line.code, f[0].constData(), size_t(f[0].size()));
            line.city = f[1].toInt();
            line.town = QString::fromUtf8(f[2]);
            if (cities_.contains(line.city)) lines_.push_back(std::move(line));
        }
    }
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return std::memcmp(a.code, b.code, 7) < 0; });
}

const PostalCodes& PostalCodes::bundled() {
    static const PostalCodes table = [] {
        QFile file(QStringLiteral(":/postal/postal_codes.txt"));
        return PostalCodes(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return table;
}

PostalPlace PostalCodes::placeOf(const Line& line, QStringView code) const {
    const auto city = cities_.find(line.city);
    const auto prefecture = prefectures_.find(line.city / 1000);
    return {code.toString(), prefecture != prefectures_.end() ? prefecture->second : QString(),
            city != cities_.end() ? city->second : QString(), line.town};
}

std::vector<PostalPlace> PostalCodes::byCode(QStringView typed) const {
    const QString code = PostalDigits(typed);
    if (code.isEmpty()) return {};
    const QByteArray key = code.toLatin1();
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
    std::vector<Found> found;
    for (const Line& line : lines_) {
        const auto r = rest.find(line.city);
        if (r == rest.end()) continue;
        const QString& after = r->second;
        if (!line.town.isEmpty() && after.startsWith(line.town))
            found.push_back({&line, 2});
        else if (!after.isEmpty() && line.town.startsWith(after))
            found.push_back({&line, 1});
        else if (line.town.isEmpty() && line.code[5] != '\0')
            found.push_back({&line, 0});
    }
    if (found.empty()) return {};
    const int best = std::max_element(found.begin(), found.end(), [](const Found& a, const Found& b) {
                         return a.rank < b.rank;
                     })->rank;
    std::erase_if(found, [&](const Found& f) { return f.rank != best; });
    // A town written in full: the longest one ("本町二丁目" before "本町").
    std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
        return best == 2 && a.line->town.size() > b.line->town.size();
    });
    if (best == 2) {
        const qsizetype longest = found.front().line->town.size();
        std::erase_if(found, [&](const Found& f) { return f.line->town.size() != longest; });
    }
    std::vector<PostalPlace> out;
    for (const Found& f : found) {
        if (int(out.size()) == most) break;
        if (f.line->code[5] == '\0') continue; // a building's floors have no one code to give
        out.push_back(placeOf(*f.line, QString::fromLatin1(f.line->code, 7)));
    }
    return out;
}

} // namespace rupora
