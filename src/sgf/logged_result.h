#pragma once
// The result of a game in the results log "対戦記録.txt" (written by the main window's "対戦記録"), as
// SGF's RE gives it: the log's "[黒4目半負け]" is RE[W+4.5].
#include <QString>
#include <QStringList>

namespace rupora {

// The log's name in the data folder, as the main window writes it (mainwin/results_log.h).
inline const QString kResultsLogFileName = QStringLiteral("対戦記録.txt");

// RE of a result as the log's brackets hold it, the user's colour first: a count ("黒3目半勝ち" B+3.5,
// "白半目負け" B+0.5, "黒0目ジゴ" 0), by resignation ("黒中押し勝ち" B+R, "白中押し負け" B+R), on time
// ("時間切れ勝ち" +T), a draw ("持碁" 0) and an adjourned game ("打ち掛け" Void: FF[4]'s "no result or
// suspended play"). Empty for anything else.
QString SgfResultOfLogged(const QString& logged);

// The results log read once, for the exports of one run.
class ResultsLog {
public:
    ResultsLog() = default;
    explicit ResultsLog(QStringList lines) : lines_(std::move(lines)) {}
    // The log in the data folder `appFolder`; empty when there is none or it cannot be read.
    static ResultsLog read(const QString& appFolder);

    // RE of the last line the log holds for the game `game` of `opponent`; empty when it holds none, or
    // none this program can read.
    QString resultOf(const QString& opponent, const QString& game) const;

private:
    QStringList lines_;
};

} // namespace rupora
