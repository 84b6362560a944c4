/*
 * Gives a card window its look and asks before printing lines that would be cut: the caller
 * collects PastEdgeLine texts and hands them to printPastEdgeAccepted, where false means do not
 * print.
 */
#include "platform/card_window.h"

#include "platform/card_window_look.h"

namespace rupora {

CardWindow::CardWindow(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent)
    : SecondaryWindow(platform, parent ? parent->window() : nullptr, parent), state_(state),
      opponentSource_(std::move(opponent)) {
    card::LookLikeCardWindow(this);
}

QString CardWindow::PastEdgeLine(int lineNo, const QString& text, double endTwips) {
    // There are about 56.7 twips to a millimetre, so 5557 twips reads 98.0.
    return QStringLiteral("・%1行目「%2」（%3 ミリまで）")
        .arg(lineNo)
        .arg(text)
        .arg(endTwips / 56.7, 0, 'f', 1);
}

bool CardWindow::printPastEdgeAccepted(const QStringList& over, const QString& edge, const QString& fix) {
    // With no line past the edge, printing goes ahead without a question.
    if (over.isEmpty()) return true;
    return confirm({QStringLiteral("次の行は、%1に収まらず、端が切れて印字されます。\n%2\n\n"
                                   "このまま印字しますか？\n"
                                   "直すときは「キャンセル」を押し、%3。")
                        .arg(edge, over.join(u'\n'), fix),
                    QStringLiteral("印字実行")},
                   MsgIcon::Warning);
}

} // namespace rupora
