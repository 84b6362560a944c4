/*
 * Asks for the result of a game that has no count and hands the answer to one of two callbacks.
 * LogButton stays disabled until a result is chosen, and a double click goes through that same
 * button. AskUncountedResult opens the dialog without waiting, so the answer arrives through the
 * finished signal after the function has returned.
 */
#include "mainwin/result_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwin/results_log.h"
#include "window_kit/choice_list.h"
#include "window_kit/list_choice.h"

namespace rupora {

ResultChoiceDialog::ResultChoiceDialog(const QString& game, const QString& userColour, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kResultChoiceTitle);
    Prompt = new QLabel(
        QStringLiteral("「計算結果」がありません。%1（%2）の結果を選んで「記録する」を押すと、"
                       "対戦記録に書きます。\n「キャンセル」では何も書かずに対戦記録を表示します。")
            .arg(game, userColour.trimmed()),
        this);
    Prompt->setWordWrap(true);
    // The prompt is at least 26 full-width characters wide, measured in the label's own font.
    Prompt->setMinimumWidth(Prompt->fontMetrics().horizontalAdvance(QStringLiteral("　")) * 26);

    // No result is chosen when the question opens, so that Enter alone logs nothing; the arrow keys choose.
    Results = new ChoiceList(this);
    // The items must be in the list before its height is set below, which is worked out from row 0
    // and the number of rows.
    Results->addItems(kUncountedResults);
    Results->setAccessibleName(QStringLiteral("結果"));
    Prompt->setBuddy(Results);
    // Every result in sight, none scrolled away.
    Results->setFixedHeight(Results->sizeHintForRow(0) * Results->count() + 2 * Results->frameWidth());
    Results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(this);
    LogButton = buttons->addButton(QStringLiteral("記録する"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    LogButton->setDefault(true);
    // As the default button it would answer Enter at once; while disabled it does nothing.
    LogButton->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    OnChoice(Results, this, [this] { LogButton->setEnabled(true); });
    connect(Results, &QListWidget::itemDoubleClicked, this, [this] { LogButton->click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Prompt);
    layout->addWidget(Results);
    layout->addWidget(buttons);
    Results->setFocus();
}

QString ResultChoiceDialog::chosenResult() const {
    return ChosenText(Results);
}

ResultChoiceDialog* AskUncountedResult(const QString& game, const QString& userColour, QWidget* parent,
                                       std::function<void(const QString& result)> chosen,
                                       std::function<void()> cancelled) {
    auto* dialog = new ResultChoiceDialog(game, userColour, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The callbacks are moved into the lambda because they run after this function has ended. Both
    // must be set, since calling an empty std::function throws.
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, chosen = std::move(chosen), cancelled = std::move(cancelled)](int answer) {
                         const QString result = dialog->chosenResult();
                         // An accepted dialog without a result still counts as cancelled, so
                         // `chosen` never gets an empty string.
                         if (answer == QDialog::Accepted && !result.isEmpty())
                             chosen(result);
                         else
                             cancelled();
                     });
    dialog->open();
    // The pointer is good only until the dialog closes, because WA_DeleteOnClose then deletes it.
    return dialog;
}

} // namespace rupora
