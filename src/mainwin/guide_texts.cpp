/*
 * Holds the operation-guide texts and chooses which one the guide label receives for a control and
 * index. GuideText asks guideOf for the entry, then applies the guide setting to it: with the
 * setting at 1 the control's own text is returned, with any other value either a fixed hint or
 * nothing. An empty optional means the label keeps what it already shows, so it must not be
 * confused with an empty string. The tables are constant, and the position of a text in its table
 * is the index of its control.
 */
#include "mainwin/guide_texts.h"

#include <QDir>

namespace rupora {

// The position here is the menu index that guideOf receives, so the order must follow the menu: 0
// is the recording screen, 7 ends the program. Changing the number of entries also means changing
// the array size in the header.
const std::array<QString, 8> kMenuGuideTexts = {
    QStringLiteral("「着手の記録」機能の画面です。すでに登録された対局について､一手ずつ着手を進め､その着手内"
                   "容を棋譜データとして記録します｡"),
    QStringLiteral("「棋譜の検討」機能の画面です。初手から打ち掛け､または終局までを一手ずつ着手を進めたり､戻"
                   "したりすることができます｡途中での変化を検討することもできます｡ "),
    QStringLiteral("「棋譜の印刷」機能の画面です。すでに登録された対局について任意の着手まで棋譜の印字ができ"
                   "ます｡一手毎に着手数字の有無の指定が可能です｡"),
    QStringLiteral("「対局の登録と変更」機能の画面です。新規対局者の登録､または既登録者との追加局登録または変"
                   "更ができます｡コミ出し／手番の変更もできます｡"),
    QStringLiteral("「はがき返信着手」機能の画面です。はがきに返信用着手を印字します。"),
    QStringLiteral("「はがき宛名印字」機能の画面です。はがきに宛名の印字をします｡"),
    QStringLiteral("「棋譜の消去／退避／復帰」機能の画面です。不要な対局は「消去」できます。終局のときにはそ"
                   "の対局を「退避」させたり退避した棋譜を対局中の棋譜に「復帰」できます｡"),
    QStringLiteral("「ルポラＶ３」を終了します。"),
};

const QString kGameListGuideText =
    QStringLiteral("対局名リストです。対局名をクリックしてください。対局名の表示がないときは「登録」画面に切"
                   "り替えて対局の登録をしてください。");

const QString kGuideOffText =
    QStringLiteral("「登録」画面で操作ガイドにチェックを入れるとここに説明が表示されます。");

namespace {

// The result of guideOf. A default-constructed entry has exists false, which is why {} serves both
// for gaps in a table and for an index out of range.
struct ButtonGuide {
    bool exists = false;  // the panel has a button of this index
    QString text;         // empty: the button has no guide text
    bool offText = false; // with the guide off, the label gets kGuideOffText
};

// Command1(0) … Command1(10) of the recording panel; 2 and 8 do not exist.
const std::array<ButtonGuide, 11> kRecordingButtons = {{
    {true,
     QStringLiteral("記録された棋譜データの最終形を表示します。着手を検討中にこのボタンをクリックすると瞬"
                    "時に元の状態に戻ります。"),
     true},
    {true,
     QStringLiteral("盤面どおりの内容を棋譜データとして保存します。最終の着手に「赤いマーク」が移ります｡"
                    "棋譜データの保存先は「%1」です。"),
     true},
    {},
    {true,
     QStringLiteral("すでに記録された着手を訂正したいときに使います。このボタンをクリック後に誤着手の石を"
                    "クリックし、続いて正しい位置をクリックするとその一手の着手を変更できます。"),
     true},
    {true,
     QStringLiteral("すでに記録された着手を訂正したいときに使います。このボタンをクリック後に該当の石をク"
                    "リックするとその着手以降の着手全てを抹消します。キャンセルは再度クリックです。"),
     true},
    {true,
     QStringLiteral("間違って「着手記録」をしたときは、その直後であれば「復元」をクリックすれば前の状態に"
                    "戻ります｡「復元」ボタンは輪郭が明確なときはクリックができます｡"),
     true},
    {true,
     QStringLiteral("終局後に完全に地を囲い死石を抜いたあとでクリックしてください｡ダメは埋める必要はあり"
                    "ません｡ 再度クリックすると表示は消えます｡ "),
     true},
    {true, QStringLiteral("操作説明を表示します。"), true},
    {},
    {true,
     QStringLiteral("「終局時計算」で対戦結果を表示させた後にクリックすると対戦結果を記録後に表示されます"
                    "｡対戦結果を表示させずにクリックすると今までの「対戦記録」の参照ができます。"),
     true},
    {true, QString(), true},
}};

// Command2(0) … (4) of the review panel and Command3(0) … (4) of the print panel share their texts.
const std::array<QString, 5> kStepButtonTexts = {
    QStringLiteral("記録された棋譜の最終形が表示されます。"),
    QStringLiteral("初手から着手を進める状態になります｡"),
    QStringLiteral("記録された棋譜データのとおりに着手の「後退」をします。一度クリックした後は「ＥＮＴＥＲ」"
                   "キー押し続けて素早い連続動作ができます｡ "),
    QStringLiteral("記録された棋譜データのとおりに着手の「前進」をします。一度クリックした後は「ＥＮＴＥＲ」"
                   "キー押し続けて素早い連続動作ができます｡ "),
    QStringLiteral("操作説明を表示します｡"),
};

// Command3(5) … (8), the print panel's own.
const std::array<QString, 4> kPrintButtonTexts = {
    QStringLiteral("表示画面の棋譜を印字します。"),
    QStringLiteral("表示画面をコピー印刷します。"),
    QStringLiteral("「印 字」と同じ棋譜図を、印刷せずに PDF ファイルに保存します。"),
    QStringLiteral("棋譜（Ａ４）とはがきを印刷するプリンタを選びます。"),
};

// Every index is checked against the table size before use, so an unknown index gives an entry
// that does not exist instead of reading past the array.
ButtonGuide guideOf(GuideControl control, int index) {
    switch (control) {
    case GuideControl::Menu:
        // offText is false here and for the review buttons: with the guide off, moving over them
        // leaves the label alone.
        if (index >= 0 && index < int(kMenuGuideTexts.size())) return {true, kMenuGuideTexts[index], false};
        return {};
    case GuideControl::RecordingButton:
        if (index >= 0 && index < int(kRecordingButtons.size())) return kRecordingButtons[index];
        return {};
    case GuideControl::ReviewButton:
        if (index >= 0 && index < int(kStepButtonTexts.size())) return {true, kStepButtonTexts[index], false};
        return {};
    case GuideControl::PrintButton:
        // The texts are the same as on the review panel, but offText is true, so with the guide
        // off these buttons show the hint.
        if (index >= 0 && index < int(kStepButtonTexts.size())) return {true, kStepButtonTexts[index], true};
        // Indexes 5 to 8 continue in the panel's own table: button 7 reads kPrintButtonTexts[2],
        // the PDF text.
        if (index >= 5 && index < 5 + int(kPrintButtonTexts.size()))
            return {true, kPrintButtonTexts[index - 5], true};
        return {};
    case GuideControl::GameList:
        // The index is ignored, as there is just one list.
        return {true, kGameListGuideText, true};
    }
    return {};
}

} // namespace

// The order of the tests matters: existence first, then the setting. Recording button 10 exists
// but has an empty text, so it leaves the label unchanged with the guide on and shows the hint
// with the guide off.
std::optional<QString> GuideText(GuideControl control, int index, qint64 showGuide,
                                 const QString& inProgressFolder) {
    const ButtonGuide guide = guideOf(control, index);
    if (!guide.exists) return std::nullopt;
    if (showGuide == 1) {
        // Returning an empty string instead would wipe the label.
        if (guide.text.isEmpty()) return std::nullopt;
        // "着手記録" names the folder where the records are kept, as the user's file manager shows it.
        if (guide.text.contains(u"%1"))
            return guide.text.arg(QDir::toNativeSeparators(inProgressFolder + QStringLiteral("/(対局者名)")));
        // Texts without a place marker skip arg(), which would otherwise log a warning about a
        // missing argument.
        return guide.text;
    }
    if (guide.offText) return kGuideOffText;
    return std::nullopt;
}

} // namespace rupora
