#include "mainwin/guide_texts.h"

namespace rupora {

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
    QStringLiteral("「着手」画面で操作ガイドにチェックを入れるとここに説明が表示されます。");

} // namespace rupora
