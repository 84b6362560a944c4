#pragma once
// How the messages and the results log name a game: its name followed by 局 ("01 局", "01局"), or the name
// alone when it ends in 局 already ("第１局", the names the registration suggests and imported games take),
// so that nothing reads "第１局 局".
#include <QString>

namespace rupora {

enum class KyokuSpacing {
    Spaced, // the messages: "山田 さんの 01 局を登録しました。"
    Joined, // the results log: "A 01局 互先(黒) …"
};

// "01" → "01 局" or "01局"; "第１局" → "第１局" either way.
QString GameWithKyoku(const QString& game, KyokuSpacing spacing);

// A game of an opponent as the messages name it: "山田 さんの 01 局", "高橋 さんの 第３局".
QString OpponentsGameText(const QString& opponent, const QString& game);

} // namespace rupora
