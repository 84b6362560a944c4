#pragma once
// What the registration window's guide label says about the control under the mouse. The guide appears
// whatever the guide option says (that option is about the main window's guides).
#include <QString>
#include <array>

namespace rupora {

inline const QString kGuideOpponent =
    QStringLiteral("追加局のときは「リスト」で対局者を指定後に対局名や対局条件など必要な項目を変更してから「"
                   "登録の実行」をクリックしてください。");
inline const QString kGuideGameName =
    QStringLiteral("対局名は 01, 02 "
                   "など半角で４文字以内としてください｡複数局の登録をしたいときは最初の一局を「登録の実行」後"
                   "次の対局名および必要な箇所を訂正して再度「登録の実行」をしてください。");
inline const QString kGuideHandicap =
    QStringLiteral("手合割りは右側の上下矢印で指定してください。登録済み対局の「置石数」は変更しないでくださ"
                   "い。「置石数」変更のときは、メニューの「消去」画面で対局を消去後に再登録してください。");
inline const QString kGuideKomi = QStringLiteral("コミは右側の上下矢印で指定してください。");
inline const QString kGuideColour = QStringLiteral("「黒」「白」は文字をクリックしてください。");

// The controls that explain themselves as the mouse moves over them: the entry frame's empty area (which
// clears the label), the opponent's and the game's names, the handicap's and the komi's captions, the
// colour list.
enum class Form2Guide { Frame, Opponent, GameName, Handicap, Komi, Colour };

// What the guide label says over each, by Form2Guide.
inline const std::array<QString, 6> kForm2GuideTexts = {
    QString(), kGuideOpponent, kGuideGameName, kGuideHandicap, kGuideKomi, kGuideColour,
};

inline const QString& Form2GuideText(Form2Guide control) {
    return kForm2GuideTexts[size_t(control)];
}

} // namespace rupora
