/*
 * Shows a game's record and its conflict copy side by side and carries out the user's choice
 * between them. compare() reads both files, fills the lists and stores the bytes it read in pair_;
 * the buttons lead to keepRecord(), keepCopy() and keepBoth(), which pass pair_ to the resolution
 * functions, and these refuse to act once a file they check no longer holds those bytes. Every
 * outcome ends in finish(), which either closes the window or runs compare() again, so that the
 * next choice rests on what the files hold now.
 */
#include "sync_conflicts/conflict_window.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "drawing/twips.h"

namespace rupora {

namespace {

// Entries from the parting on that only `side` holds: what is lost when the other one is kept.
int EntriesOnlyIn(const ComparedRecord& side, int parting) {
    // A negative parting means that the entries are the same on both sides, so nothing is lost.
    if (parting < 0) return 0;
    // Entries count from 1 and the parting is the first that differs, so parting - 1 of them are
    // shared: with 5 entries and a parting of 3, 5 - 2 = 3 are lost. A parting of 0 (the heading)
    // or 1 shares none, and the inner max keeps 0 from giving -1 and counting one entry too many.
    return std::max(0, side.entryCount() - std::max(0, parting - 1));
}

// Empty for no entries, so that the sentence drops out of the question it is joined into;
// otherwise it brings its own line break.
QString LostText(int entries, const QString& where) {
    return entries > 0 ? QStringLiteral("%1にだけある記入 %2 件は失われます。\n").arg(where).arg(entries)
                       : QString();
}

QListWidget* MakeEntryList(QWidget* parent, const QString& name) {
    auto* list = new QListWidget(parent);
    list->setAccessibleName(name);
    // The lists are for reading only: the choice is between whole files, never between entries.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMinimumSize(Px(5000), Px(4200));
    return list;
}

} // namespace

// The window keeps a reference to `platform`, which must outlive it. The names go into pair_
// first, because compare() builds both paths from them.
ConflictWindow::ConflictWindow(Platform& platform, const QString& recordsFolder, const QString& opponent,
                               const QString& game, const QString& copy, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    pair_.recordsFolder = recordsFolder;
    pair_.opponent = opponent;
    pair_.game = game;
    pair_.copy = copy;
    setWindowTitle(kConflictTitle);

    auto* intro =
        new QLabel(QStringLiteral("対局「%1」（%2）の記録と、同期ソフトが残したもう一つの記録を比べます。\n"
                                  "どちらを残すか選んでください。選ぶまで、どちらのファイルも変えません。")
                       .arg(game, opponent),
                   this);
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    RecordCaption = new QLabel(this);
    CopyCaption = new QLabel(this);
    // A copy's name can be long: the caption wraps rather than widening the window.
    for (QLabel* caption : {RecordCaption, CopyCaption}) {
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    RecordEntries = MakeEntryList(this, QStringLiteral("この記録の記入"));
    CopyEntries = MakeEntryList(this, QStringLiteral("もう一方の記入"));
    RecordCaption->setBuddy(RecordEntries);
    CopyCaption->setBuddy(CopyEntries);

    KeepRecordButton = new QPushButton(QStringLiteral("この記録を残す"), this);
    KeepCopyButton = new QPushButton(QStringLiteral("もう一方を残す"), this);
    KeepBothButton = new QPushButton(QStringLiteral("もう一方を別の対局として残す"), this);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    // Enter on no button in particular changes nothing.
    for (QPushButton* button : {KeepRecordButton, KeepCopyButton, KeepBothButton})
        button->setAutoDefault(false);
    CancelButton->setDefault(true);

    auto* sides = new QGridLayout;
    sides->addWidget(RecordCaption, 0, 0);
    sides->addWidget(CopyCaption, 0, 1);
    sides->addWidget(RecordEntries, 1, 0);
    sides->addWidget(CopyEntries, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(KeepRecordButton);
    buttons->addWidget(KeepCopyButton);
    buttons->addWidget(KeepBothButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(Summary);
    layout->addLayout(sides);
    layout->addLayout(buttons);

    // Joined through lambdas, since clicked passes a checked flag that these methods do not take.
    connect(KeepRecordButton, &QPushButton::clicked, this, [this] { keepRecord(); });
    connect(KeepCopyButton, &QPushButton::clicked, this, [this] { keepCopy(); });
    connect(KeepBothButton, &QPushButton::clicked, this, [this] { keepBoth(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Last, because it writes into the labels, lists and buttons made above.
    compare();
}

// Runs at opening and again after each outcome that is not Done, so it must set everything that
// depends on the files, the buttons' state included.
void ConflictWindow::compare() {
    comparison_ = CompareRecordFiles(pair_.recordFile(), pair_.copyFile());
    // The bytes come from the same read as the entries shown. Reading the files again here could
    // let a change slip in that the user never saw and that the later check would take for known.
    // An unreadable file becomes an empty array, which is why the buttons below go by the optional
    // instead.
    pair_.recordBytes = comparison_.record.bytes.value_or(QByteArray());
    pair_.copyBytes = comparison_.copy.bytes.value_or(QByteArray());
    Summary->setText(comparison_.summary);
    RecordCaption->setText(QStringLiteral("この記録：%1（記入 %2 件）")
                               .arg(QFileInfo(pair_.recordFile()).fileName())
                               .arg(comparison_.record.entryCount()));
    CopyCaption->setText(QStringLiteral("もう一方：%1（記入 %2 件）")
                             .arg(QFileInfo(pair_.copyFile()).fileName())
                             .arg(comparison_.copy.entryCount()));
    // Cleared first, as addItems appends and a second comparison would otherwise follow the first.
    RecordEntries->clear();
    RecordEntries->addItems(comparison_.recordFromParting());
    CopyEntries->clear();
    CopyEntries->addItems(comparison_.copyFromParting());
    const bool bothRead = comparison_.record.bytes && comparison_.copy.bytes;
    KeepRecordButton->setEnabled(bothRead);
    KeepCopyButton->setEnabled(bothRead);
    // Needs the copy alone: KeepCopyAsGame only renames it and does not look at the record's
    // bytes, so it stays possible when the record cannot be read.
    KeepBothButton->setEnabled(comparison_.copy.bytes.has_value());
}

// Any answer but Ok, however the box was closed, counts as a no.
bool ConflictWindow::confirmDiscarding(const QString& prompt) {
    return platform_.boxes.show(prompt, kConflictTitle, MsgButtons::OkCancelSafe, MsgIcon::Warning, this) ==
           MsgAnswer::Ok;
}

// The copy is what goes, so the entries counted as lost are the copy's. A file that changes while
// the question is open is caught by KeepRecord, which compares the bytes again before it removes
// anything.
void ConflictWindow::keepRecord() {
    const QString copyName = QFileInfo(pair_.copyFile()).fileName();
    if (!confirmDiscarding(
            QStringLiteral("もう一方（%1）を削除して、この記録を残します。\n").arg(copyName) +
            LostText(EntriesOnlyIn(comparison_.copy, comparison_.parting), QStringLiteral("もう一方")) +
            QStringLiteral("よろしいですか？")))
        return;
    finish(KeepRecord(pair_));
}

// The mirror of keepRecord(): here the record's own entries are counted as lost.
void ConflictWindow::keepCopy() {
    const QString name = QFileInfo(pair_.recordFile()).fileName();
    if (!confirmDiscarding(
            QStringLiteral("この記録（%1）をもう一方の内容で置き換え、もう一方のファイルを削除します。\n")
                .arg(name) +
            LostText(EntriesOnlyIn(comparison_.record, comparison_.parting), QStringLiteral("この記録")) +
            QStringLiteral("よろしいですか？")))
        return;
    finish(KeepCopy(pair_));
}

// Asks nothing first, since neither file's content is given up.
void ConflictWindow::keepBoth() {
    finish(KeepCopyAsGame(pair_));
}

// The box comes before the window closes, as the window is its parent.
void ConflictWindow::finish(const ConflictOutcome& outcome) {
    // A plain success has no prompt and closes silently. A Done outcome may still have one: the
    // new game's name, or word that the copy could not be removed after its bytes were taken over.
    if (!outcome.notice.prompt.isEmpty())
        platform_.boxes.show(
            outcome.notice.prompt, outcome.notice.title, MsgButtons::Ok,
            outcome.status == ConflictOutcome::Status::Done ? MsgIcon::None : MsgIcon::Warning, this);
    if (outcome.status != ConflictOutcome::Status::Done) {
        // Failed comes here as well as Changed: the window stays open with a fresh reading, and
        // the user can choose again or cancel.
        compare();
        return;
    }
    // Set before accept(), whose signals may lead a listener to ask for newGame(). It stays empty
    // unless the copy became a game.
    newGame_ = outcome.newGame;
    accept();
}

// Returns at once, before the user has chosen. The window deletes itself on closing, so the caller
// must not delete it, and should read newGame() while handling its accepted signal rather than
// keep the pointer.
ConflictWindow* OpenConflictWindow(Platform& platform, const QString& recordsFolder, const QString& opponent,
                                   const QString& game, const QString& copy, QWidget* parent) {
    auto* window = new ConflictWindow(platform, recordsFolder, opponent, game, copy, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

} // namespace rupora
