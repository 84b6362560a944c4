#include "store/line_merge.h"

#include <map>
#include <utility>
#include <vector>

namespace rupora {
namespace {

// Beyond this many line pairs the changed middle is not searched for common lines: its lines count as
// changed on both sides. Enough for any edit of a hand-sized file and any number of lines added at one
// end of a long one.
constexpr qsizetype kMaxPairs = 4'000'000;

// The pairs (line of a, line of b) of a longest common run of equal lines, in order. The common start and
// end are matched first, the rest by the usual table.
std::vector<std::pair<qsizetype, qsizetype>> CommonLines(const QStringList& a, const QStringList& b) {
    qsizetype start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start])
        ++start;
    qsizetype end = 0;
    while (end < a.size() - start && end < b.size() - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    std::vector<std::pair<qsizetype, qsizetype>> pairs;
    for (qsizetype i = 0; i < start; ++i)
        pairs.emplace_back(i, i);

    const qsizetype n = a.size() - start - end;
    const qsizetype m = b.size() - start - end;
    if (n > 0 && m > 0 && n * m <= kMaxPairs) {
        // longest[i][j]: the longest common run of a's middle from i and b's middle from j.
        std::vector<int> longest(static_cast<size_t>((n + 1) * (m + 1)), 0);
        const auto at = [&](qsizetype i, qsizetype j) -> int& {
            return longest[static_cast<size_t>(i * (m + 1) + j)];
        };
        for (qsizetype i = n - 1; i >= 0; --i)
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j) = a[start + i] == b[start + j] ? at(i + 1, j + 1) + 1
                                                        : std::max(at(i + 1, j), at(i, j + 1));
        for (qsizetype i = 0, j = 0; i < n && j < m;) {
            if (a[start + i] == b[start + j]) {
                pairs.emplace_back(start + i, start + j);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (qsizetype k = end; k > 0; --k)
        pairs.emplace_back(a.size() - k, b.size() - k);
    return pairs;
}

} // namespace

MergedLines MergeAddedLines(const QStringList& base, const QStringList& mine, const QStringList& theirs) {
    // For each line of base, the line of mine that holds it or, when mine removed it, the nearest line
    // before it that mine kept; -1 when there is none.
    std::vector<qsizetype> inMine(static_cast<size_t>(base.size()), -1);
    for (const auto& [b, m] : CommonLines(base, mine))
        inMine[static_cast<size_t>(b)] = m;
    for (size_t b = 1; b < inMine.size(); ++b)
        if (inMine[b] < 0) inMine[b] = inMine[b - 1];

    // The lines theirs added, by the line of mine they go after (-1: the top).
    MergedLines merged;
    std::map<qsizetype, QStringList> after;
    const auto kept = CommonLines(base, theirs);
    qsizetype anchor = -1; // the line of mine the next added line follows
    size_t next = 0;
    for (qsizetype t = 0; t < theirs.size(); ++t) {
        if (next < kept.size() && kept[next].second == t) {
            anchor = inMine[static_cast<size_t>(kept[next].first)];
            ++next;
            continue;
        }
        after[anchor] << theirs[t];
        merged.added << theirs[t];
    }

    merged.lines = after[-1];
    for (qsizetype m = 0; m < mine.size(); ++m) {
        merged.lines << mine[m];
        if (const auto it = after.find(m); it != after.end()) merged.lines << it->second;
    }
    return merged;
}

} // namespace rupora
