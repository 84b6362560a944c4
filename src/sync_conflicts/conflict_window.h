#pragma once
// "同期の競合": a game's record and a sync client's conflict copy of it, compared from where they part,
// and resolved on the user's word (conflict_resolution.h). Opened by the main window when a game with a
// copy is chosen, over it (window-modal, not blocking); accepted when one of the three resolutions has
// been made, rejected by キャンセル, Esc or the frame, which change nothing.
#include <QDialog>

#include "platform/platform.h"
#include "sync_conflicts/conflict_resolution.h"
#include "sync_conflicts/record_comparison.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace rupora {

class ConflictWindow : public QDialog {
    Q_OBJECT
public:
    ConflictWindow(Platform& platform, const QString& recordsFolder, const QString& opponent,
                   const QString& game, const QString& copy, QWidget* parent);

    QLabel* Summary = nullptr;               // what the two are and where they part
    QLabel* RecordCaption = nullptr;         // この記録（…）
    QListWidget* RecordEntries = nullptr;    // the record's entries from the parting
    QLabel* CopyCaption = nullptr;           // もう一方（…）
    QListWidget* CopyEntries = nullptr;      // the copy's entries from the parting
    QPushButton* KeepRecordButton = nullptr; // この記録を残す
    QPushButton* KeepCopyButton = nullptr;   // もう一方を残す
    QPushButton* KeepBothButton = nullptr;   // もう一方を別の対局として残す
    QPushButton* CancelButton = nullptr;     // キャンセル

    // The comparison shown.
    const RecordComparison& comparison() const { return comparison_; }
    // After KeepCopyAsGame: the name the copy now has.
    QString newGame() const { return newGame_; }

    void keepRecord();
    void keepCopy();
    void keepBoth();

private:
    // Reads both files again and shows them.
    void compare();
    // Tells the outcome; closes the window when it is done, compares again when a file had changed.
    void finish(const ConflictOutcome& outcome);
    bool confirmDiscarding(const QString& prompt);

    Platform& platform_;
    ConflictPair pair_;
    RecordComparison comparison_;
    QString newGame_;
};

// Opens the window over `parent` (window-modal, not blocking) and deletes it when it closes.
ConflictWindow* OpenConflictWindow(Platform& platform, const QString& recordsFolder, const QString& opponent,
                                   const QString& game, const QString& copy, QWidget* parent);

} // namespace rupora
