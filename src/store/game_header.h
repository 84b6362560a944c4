#pragma once
// The three header labels of the main window, made from a record's row 0.
#include <QString>
#include <array>

namespace rupora {

struct GameHeaderTexts {
    QString game;     // "第１局 (黒) 02/7/13"
    QString opponent; // "(白) 山田"
    QString terms;    // "互先 ［コミ黒５目半］"
};

GameHeaderTexts ShowGameHeaderTexts(const QString& gameName, const QString& opponentName,
                                    const QString& userColour, const QString& dateText, qint64 handicapCode,
                                    qint64 komiCode);

// The labels of a game whose header line cannot be read: the game's label says so, the others are empty
// (an empty header would show as a game of no colour, handicap or komi).
GameHeaderTexts UnreadableHeaderTexts();

// "yy/m/d" of a registration date "yyyy/mm/dd"; empty when the text is not such a date.
QString shortHeaderDate(const QString& dateText);

} // namespace rupora
