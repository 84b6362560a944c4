/*
 * Lets the user pick a folder or ZIP file, shows what would be copied from it, and copies it on
 * request. A chosen source is surveyed once into plan_, and that plan is then placed against the
 * data folder as often as needed: after the survey, when the checkbox changes, after names are
 * repaired, and just before and after an import. The list of unreadable names in the data folder
 * shares the text pane with the plan and is repaired separately.
 */
#include "transfer/data_import_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/twips.h"

namespace rupora {

DataImportDialog::DataImportDialog(Platform& platform, const QString& appFolder, QWidget* parent)
    : QDialog(parent), platform_(platform), appFolder_(appFolder) {
    setWindowTitle(kDataImportTitle);
    FolderButton = new QPushButton(QStringLiteral("フォルダを選ぶ…"), this);
    ZipButton = new QPushButton(QStringLiteral("ZIP ファイルを選ぶ…"), this);
    KeepBoth = new QCheckBox(QStringLiteral("同じ名前があるときは、別の名前で両方残す"), this);
    PlanView = new QPlainTextEdit(this);
    PlanView->setReadOnly(true);
    PlanView->setLineWrapMode(QPlainTextEdit::NoWrap);
    PlanView->setAccessibleName(QStringLiteral("取り込む内容"));
    PlanView->setMinimumSize(Px(9000), Px(5400));
    auto* buttons = new QDialogButtonBox(this);
    ImportButton = buttons->addButton(QStringLiteral("取り込む"), QDialogButtonBox::AcceptRole);
    CloseButton = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    // Nothing can be imported before a source is chosen; showPlan turns the button on once an item
    // would be copied.
    ImportButton->setEnabled(false);
    RepairButton = new QPushButton(QStringLiteral("名前を直す"), this);

    auto* choose = new QHBoxLayout;
    choose->addWidget(FolderButton);
    choose->addWidget(ZipButton);
    choose->addStretch();
    choose->addWidget(RepairButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("前のパソコンのデータのフォルダ、USB メモリーのフォルダ、"
                                                "または ZIP ファイルを選んでください。\n"
                                                "取り込む前に、何を取り込むかをここに示します。"
                                                "今あるファイルを書き換えることはありません。"),
                                 this));
    layout->addLayout(choose);
    layout->addWidget(KeepBoth);
    layout->addWidget(PlanView);
    layout->addWidget(buttons);

    connect(FolderButton, &QPushButton::clicked, this, [this] { chooseFolder(); });
    connect(ZipButton, &QPushButton::clicked, this, [this] { chooseZip(); });
    connect(KeepBoth, &QCheckBox::toggled, this, [this] { showPlan(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { runImport(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(RepairButton, &QPushButton::clicked, this, [this] { repairNames(); });
    // Fills repairs_, so it must come before the text made from it.
    findRepairs();
    PlanView->setPlainText(RepairText(repairs_));
}

// The button shows when the list has any entry, but is enabled only if at least one has a new
// name. A list without new names leaves it visible and disabled.
void DataImportDialog::findRepairs() {
    repairs_ = FindUnreadableNames(appFolder_);
    RepairButton->setEnabled(std::any_of(repairs_.begin(), repairs_.end(),
                                         [](const NameRepair& repair) { return !repair.newName.isEmpty(); }));
    RepairButton->setVisible(!repairs_.empty());
}

void DataImportDialog::repairNames() {
    if (!RepairButton->isEnabled()) return;
    if (platform_.boxes.show(RepairText(repairs_) + QStringLiteral("\n\n名前を直しますか？"),
                             kDataImportTitle, MsgButtons::OkCancel, MsgIcon::None, this) != MsgAnswer::Ok)
        return;
    const RepairOutcome outcome = RepairNames(appFolder_, repairs_);
    // Renaming changes the data folder too, so it is announced with the same signal as an import.
    if (outcome.renamed > 0) Q_EMIT imported();
    QStringList lines{QStringLiteral("%1 個の名前を直しました。").arg(outcome.renamed)};
    if (!outcome.failures.isEmpty())
        lines << QString() << QStringLiteral("直せなかったもの:") << outcome.failures;
    platform_.boxes.show(lines.join(u'\n'), kDataImportTitle, MsgButtons::Ok,
                         outcome.failures.isEmpty() ? MsgIcon::None : MsgIcon::Warning, this);
    findRepairs();
    // With no source chosen showPlan returns at once and would leave the old repair text standing.
    if (source_.path.isEmpty())
        PlanView->setPlainText(RepairText(repairs_));
    else
        showPlan();
}

void DataImportDialog::chooseFolder() {
    const QString folder = platform_.files.folderPath(QStringLiteral("取り込むデータのフォルダ"));
    if (!folder.isEmpty()) readSource(ReadFolderSource(folder, appFolder_));
}

void DataImportDialog::chooseZip() {
    const QString zip = platform_.files.zipOpenPath();
    if (!zip.isEmpty()) readSource(ReadZipSource(zip));
}

// Items refer to files by their index in source_, so the source and its plan are replaced
// together. A cancelled survey still returns a plan, marked stopped, from which nothing can be
// copied.
void DataImportDialog::readSource(ImportSource source) {
    source_ = std::move(source);
    plan_ = ImportPlan();
    withProgress(QStringLiteral("取り込み元を調べています…"),
                 [this](const ImportProgress& progress) { plan_ = SurveyImport(source_, progress); });
    showPlan();
}

void DataImportDialog::showPlan() {
    if (source_.path.isEmpty()) return;
    // Placing starts each item afresh from what the survey found, so repeated calls pile up no
    // notes, and unticking the box turns a "第１局（２）.txt" back into a file left out.
    PlaceImport(plan_, appFolder_, KeepBoth->isChecked());
    const QString repairs = RepairText(repairs_);
    PlanView->setPlainText(PlanText(source_, plan_) +
                           (repairs.isEmpty() ? QString() : QStringLiteral("\n\n") + repairs));
    const bool anything = std::any_of(plan_.items.begin(), plan_.items.end(), [](const ImportItem& item) {
        return item.fate == ImportFate::Copy || item.fate == ImportFate::KeepBoth;
    });
    ImportButton->setEnabled(anything);
}

void DataImportDialog::withProgress(const QString& label,
                                    const std::function<void(const ImportProgress&)>& work) {
    QProgressDialog bar(label, QStringLiteral("キャンセル"), 0, 0, this);
    bar.setWindowTitle(kDataImportTitle);
    bar.setWindowModality(Qt::WindowModal);
    bar.setMinimumDuration(ProgressDelay);
    // Auto reset acts when the value equals the maximum, as at 0 of 0 below, or at the last file
    // while the work may still be running.
    bar.setAutoReset(false);
    bar.setValue(0);
    work([&bar](int done, int total) {
        // The maximum goes first so that the value lies within the range.
        bar.setMaximum(total);
        bar.setValue(done); // shows the bar once the work is seen to take long, and takes キャンセル
        return !bar.wasCanceled();
    });
}

void DataImportDialog::runImport() {
    if (!ImportButton->isEnabled()) return;
    // The plan is placed again at the click: the data folder may have changed since it was shown.
    PlaceImport(plan_, appFolder_, KeepBoth->isChecked());
    ImportOutcome outcome;
    withProgress(QStringLiteral("取り込んでいます…"), [&](const ImportProgress& progress) {
        outcome = RunImport(source_, plan_, appFolder_, progress);
    });
    // A stopped or partly failed import also counts, as long as one file was written.
    if (outcome.copied > 0) Q_EMIT imported();
    platform_.boxes.show(OutcomeText(plan_, outcome), kDataImportTitle, MsgButtons::Ok,
                         outcome.failures.isEmpty() ? MsgIcon::None : MsgIcon::Warning, this);
    // Comes after the message, which needs the plan as it was carried out. Placed again, files
    // just copied count as already there with the same content, even with the box ticked, so a
    // second click does not duplicate them.
    showPlan();
}

// Returns while the dialog is still open. The dialog deletes itself on closing, so the pointer
// must not be used after that.
DataImportDialog* OpenDataImport(Platform& platform, const QString& appFolder, QWidget* parent) {
    auto* dialog = new DataImportDialog(platform, appFolder, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace rupora
