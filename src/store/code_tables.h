#pragma once
// The handicap codes (1 to 14) and komi codes (1 to 39) of a game's header, and their names.
#include <QString>

namespace rupora {

// The name of a handicap code; empty for any value outside 1 to 14.
QString HandicapName(qint64 code);
// The name of a komi code; empty for any value outside 1 to 39.
QString KomiName(qint64 code);

// Number of handicap stones of a code (0 for codes 1 and 2 and for unknown codes).
int handicapStones(qint64 code);
// Komi in points against Black: (code − 20) / 2.
double komiPoints(qint64 code);

constexpr int kNewGameHandicapCode = 1;
constexpr int kNewGameKomiCode = 31;

} // namespace rupora
