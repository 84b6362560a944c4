#pragma once
// "対戦記録" without a count: a game that ended by resignation, on time, as a draw or adjourned is logged
// with the result the user chooses here (kUncountedResults, mainwin/results_log.h). "記録する" (the default
// button, once a result is chosen; a double click or Enter on the list does the same) writes it,
// "キャンセル" (Esc, the frame) writes nothing. Window-modal over the main window and not blocking it, as
// the other small windows are; it deletes itself when it closes.
#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace rupora {

inline const QString kResultChoiceTitle = QStringLiteral("対戦記録");

class ResultChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // `game` names the game as the messages do ("山田 さんの 01 局"); `userColour` is the user's colour in
    // it, "黒" or "白".
    ResultChoiceDialog(const QString& game, const QString& userColour, QWidget* parent);

    QLabel* Prompt = nullptr;
    QListWidget* Results = nullptr;      // accessible name "結果"
    QPushButton* LogButton = nullptr;    // 記録する
    QPushButton* CancelButton = nullptr; // キャンセル

    // The result chosen ("中押し勝ち"), empty while none is.
    QString chosenResult() const;
};

// Opens the question over `parent`. `chosen` runs with the result when "記録する" is pressed; `cancelled`
// when the question is left without one.
ResultChoiceDialog* AskUncountedResult(const QString& game, const QString& userColour, QWidget* parent,
                                       std::function<void(const QString& result)> chosen,
                                       std::function<void()> cancelled);

} // namespace rupora
