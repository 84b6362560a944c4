#pragma once
// "データの取り込み": the user chooses a folder or a zip file, sees what would be copied into the data
// folder and what not (transfer/data_import.h), and copies it with "取り込む". Opened from the games
// overview, over it, without blocking it. Names in the data folder itself that are still code page 932
// (copied in by hand) are shown at the opening and renamed with "名前を直す" (transfer/name_repair.h). The
// running program holds the data folder's lock, so the import writes under it. Looking at a source and
// copying it show a progress bar with キャンセル when they take longer than a second.
#include <QDialog>
#include <functional>

#include "platform/platform.h"
#include "transfer/data_import.h"
#include "transfer/name_repair.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace rupora {

inline const QString kDataImportTitle = QStringLiteral("データの取り込み");

class DataImportDialog : public QDialog {
    Q_OBJECT
public:
    DataImportDialog(Platform& platform, const QString& appFolder, QWidget* parent);

    QPushButton* FolderButton = nullptr; // フォルダを選ぶ
    QPushButton* ZipButton = nullptr;    // ZIP ファイルを選ぶ
    QCheckBox* KeepBoth = nullptr;       // a name that is taken: copied under a new name
    QPlainTextEdit* PlanView = nullptr;  // the plan
    QPushButton* ImportButton = nullptr; // 取り込む
    QPushButton* CloseButton = nullptr;  // 閉じる
    QPushButton* RepairButton = nullptr; // 名前を直す: the data folder's code page 932 names
    // How long the work runs before its progress bar shows, in milliseconds (a test sets 0).
    int ProgressDelay = 1000;

    void chooseFolder();
    void chooseZip();
    // Copies what the plan shows, tells the outcome and shows the plan again, as it now stands.
    void runImport();
    // Asks, then renames the data folder's code page 932 names to UTF-8 and tells the outcome.
    void repairNames();

Q_SIGNALS:
    // Files were copied into the data folder.
    void imported();

private:
    void readSource(ImportSource source);
    // Places the plan in the data folder as it now stands and shows it.
    void showPlan();
    // Runs `work` (given the progress to report) under a progress bar with キャンセル, shown once the work
    // has run `ProgressDelay`.
    void withProgress(const QString& label, const std::function<void(const ImportProgress&)>& work);
    void findRepairs();

    Platform& platform_;
    QString appFolder_;
    ImportSource source_;
    ImportPlan plan_;
    std::vector<NameRepair> repairs_;
};

// Opens the window over `parent` (window-modal, not blocking) and deletes it when it closes.
DataImportDialog* OpenDataImport(Platform& platform, const QString& appFolder, QWidget* parent);

} // namespace rupora
