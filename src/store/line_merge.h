#pragma once
// Two versions of one text file made from the same starting text: the lines one side added are put into
// the other side's text where they were added, so that no line either side wrote is lost. Used when a
// file shown for editing was written by the program meanwhile.
#include <QStringList>

namespace rupora {

struct MergedLines {
    QStringList lines; // `mine` with the lines `theirs` added
    QStringList added; // the lines `theirs` added to `base`, in their order
};

// `mine` and `theirs` both started from `base`. Every line of `mine` stays where it is; each line of
// `theirs` that `base` lacks is put after the line of `mine` it followed in `theirs` (at the top when it
// came first, after the nearest line before it that `mine` kept otherwise). Lines `theirs` removed stay
// in `mine`.
MergedLines MergeAddedLines(const QStringList& base, const QStringList& mine, const QStringList& theirs);

} // namespace rupora
