/*
 * Shows the games in progress as a sortable table and moves games between their records and SGF
 * files. Form_Activate reads the records folder into the table and the opponent boxes, and runs
 * again after an import has recorded something, so the window follows the disk. Choosing a game
 * and exporting one start from a table row: they look it up in the model and copy its names before
 * going on. Exports and imports check the input first, then ask for a file or folder, then write,
 * and report in one notice. Both exports share the SGF user name, which keepUserName stores.
 */
#include "overview/games_overview_window.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <algorithm>

#include "access/accessible_lists.h"
#include "access/readable_hint.h"
#include "drawing/twips.h"
#include "games/game_files.h"
#include "games/game_listing.h"
#include "games/record_names.h"
#include "overview/overview_cache.h"
#include "overview/sgf_bulk_export.h"
#include "overview/sgf_bulk_import.h"
#include "sgf/record_export.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_user_name.h"
#include "store/cp932.h"
#include "store/kept_sgf_info.h"
#include "store/private_folders.h"
#include "store/record_file.h"
#include "transfer/data_import_dialog.h"
#include "window_kit/fit_text.h"
#include "window_kit/widget_look.h"

namespace rupora {

namespace {

// These captions also title the notices of the buttons' handlers, and the notice about an existing
// game quotes kImportTitle as the button to press again.
const QString kExportTitle = QStringLiteral("SGF で書き出す");
const QString kImportTitle = QStringLiteral("SGF から読み込む");
const QString kBulkExportTitle = QStringLiteral("まとめて書き出す");
// ExportAllGames recognises this entry by comparing the box's text with it, so the box and the
// test must share the one constant.
const QString kEveryone = QStringLiteral("（全員）");
// x, y and width are in PlaceTw's design units, not pixels. The Qt parent owns the button, so
// callers never delete it.
QPushButton* makeButton(QWidget* parent, const QString& caption, int x, int y, int width) {
    auto* button = new QPushButton(caption, parent);
    PlaceTw(button, x, y, width, 420);
    return button;
}

// A label is 360 high and a field 420, so build puts a label 30 lower than the fields of its row
// (7410 beside 7380) to centre it.
QLabel* makeLabel(QWidget* parent, const QString& caption, int x, int y, int width) {
    auto* label = new QLabel(caption, parent);
    PlaceTw(label, x, y, width, 360);
    return label;
}

// The games of `recordsFolder` that keep what their SGF file said ("opponent/game"), from one look at
// its hidden folder of them: the rows read only those.
QSet<QString> gamesWithKeptInfo(const QString& recordsFolder) {
    QSet<QString> games;
    const QString root = recordsFolder + u'/' + kKeptSgfInfoFolder;
    // A missing folder gives no entries: the set stays empty and fillTable reads no kept
    // information.
    QDirIterator it(root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Cuts the root and its slash, and below the four characters of ".txt": root/A/g1.txt
        // becomes "A/g1", the same key fillTable builds from a row.
        const QString relative = it.next().mid(root.size() + 1);
        games.insert(relative.chopped(4));
    }
    return games;
}

// The SGF column: "黒 柯洁 − 白 AlphaGo  W+R".
QString keptInfoCell(const KeptSgfInfo& info) {
    QStringList parts;
    // One name is enough to show the pair, the other staying blank. Both go in through a single
    // arg call; with two calls, a "%2" inside the first name would be replaced by the second.
    if (const QString b = info.value(u"PB"), w = info.value(u"PW"); !b.isEmpty() || !w.isEmpty())
        parts << QStringLiteral("黒 %1 − 白 %2").arg(b, w);
    if (const QString re = info.value(u"RE"); !re.isEmpty()) parts << re;
    if (const QString dt = info.value(u"DT"); !dt.isEmpty()) parts << dt;
    return parts.join(QStringLiteral("  "));
}

} // namespace

// Only lays the window out; no record is read until Form_Activate.
GamesOverview::GamesOverview(ProgramState& state, Platform& platform, QWidget* mainWindow, QWidget* parent)
    : SecondaryWindow(platform, mainWindow, parent), state_(state) {
    setWindowTitle(QStringLiteral("対局一覧"));
    SetColours(this, QColor(208, 224, 208), Qt::black);
    SetFont(this, QStringLiteral("ＭＳ Ｐゴシック"), 10, false);
    build();
    sizeAndPlace();
}

void GamesOverview::zoomChanged() {
    // One width for each column, in the model's order. If ColumnCount grows and no width is added,
    // this still compiles and the new column gets width 0.
    const int widths[ColumnCount] = {1380, 1380, 1560, 1560, 540, 660, 1320, 900, 1080, 1200, 3000};
    for (int c = 0; c < ColumnCount; ++c)
        Table->setColumnWidth(c, Px(widths[c]));
}

// Qt's default Tab order is the order in which widgets are made, so moving a block here also
// changes how the keyboard goes through the window.
void GamesOverview::build() {
    Table = new OverviewTableView(this);
    model_ = new OverviewTableModel(Table);
    // Comes before zoomChanged, whose widths need the model's columns, and before any use of
    // selectionModel(), which is null while the table has no model.
    Table->setModel(model_);
    PlaceTw(Table, 120, 120, 11760, 6780);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSortIndicatorShown(false);
    Table->horizontalHeader()->setSectionsClickable(true);
    Table->horizontalHeader()->setStretchLastSection(true);
    zoomChanged();
    connect(Table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A second click on the same column turns the order round; another column starts
        // ascending. After fillTable sortColumn_ is −1, which equals no column, so the first click
        // is ascending too.
        sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
        sortColumn_ = column;
        Table->horizontalHeader()->setSortIndicatorShown(true);
        Table->horizontalHeader()->setSortIndicator(column, sortAscending_ ? Qt::AscendingOrder
                                                                           : Qt::DescendingOrder);
        model_->sort(column, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(Table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ChooseRow(index.row()); });
    // Enter chooses the current row as a double click does; Tab leaves the table.
    Table->setTabKeyNavigation(false);
    Table->setAccessibleName(QStringLiteral("対局中の対局"));
    Table->installEventFilter(this);
    // A screen reader reads the current row when the table takes the focus (the first when it opens).
    SayCurrentEntryOnFocus(Table);

    Summary = makeLabel(this, QString(), 120, 6960, 11760);

    ExportButton = makeButton(this, kExportTitle, 120, 7380, 2400);
    makeLabel(this, QStringLiteral("SGF の自分の名前"), 2640, 7410, 1560);
    ExportUserName = new QLineEdit(this);
    // An empty field stands for this name: ExportAllGames puts it in place of an empty one.
    ExportUserName->setPlaceholderText(kDefaultUserName);
    KeepHintReadable(ExportUserName);
    PlaceTw(ExportUserName, 4260, 7380, 2040, 420);

    makeLabel(this, QStringLiteral("読み込み先"), 120, 7950, 1000);
    ImportOpponent = new QComboBox(this);
    ImportOpponent->setEditable(true);
    // Enter in the field would otherwise add the typed text to the list, which is to hold the
    // registered opponents only.
    ImportOpponent->setInsertPolicy(QComboBox::NoInsert);
    ImportOpponent->lineEdit()->setPlaceholderText(QStringLiteral("新しい対局者も可"));
    ImportOpponent->setAccessibleName(QStringLiteral("読み込み先"));
    PlaceTw(ImportOpponent, 1080, 7920, 2100, 420);
    makeLabel(this, QStringLiteral("対局名"), 3300, 7950, 720);
    ImportGame = new QLineEdit(this);
    ImportGame->setPlaceholderText(QStringLiteral("空ならファイル名"));
    KeepHintReadable(ImportGame);
    PlaceTw(ImportGame, 3960, 7920, 2040, 420);
    makeLabel(this, QStringLiteral("自分"), 6120, 7950, 480);
    ImportColour = new QComboBox(this);
    // The texts are data as well as captions: the imports get currentText() as the user's colour,
    // in the same form as OverviewRow::userColour.
    ImportColour->addItems({QStringLiteral("黒"), QStringLiteral("白")});
    PlaceTw(ImportColour, 6600, 7920, 720, 420);
    ImportButton = makeButton(this, kImportTitle, 7440, 7920, 2400);

    makeLabel(this, QStringLiteral("対局者"), 120, 8490, 1000);
    BulkExportOpponent = new QComboBox(this);
    PlaceTw(BulkExportOpponent, 1080, 8460, 2100, 420);
    BulkExportButton = makeButton(this, kBulkExportTitle, 3300, 8460, 2400);
    DataImportButton = makeButton(this, kDataImportTitle, 7440, 8460, 2400);

    HelpButton = makeButton(this, QStringLiteral("操作説明"), 10080, 7380, 1800);
    BackButton = makeButton(this, QStringLiteral("戻　る"), 10080, 7920, 1800);
    setBackButton(BackButton);

    connect(ExportButton, &QPushButton::clicked, this, [this] { ExportChosenGame(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { ImportGameFile(); });
    connect(BulkExportButton, &QPushButton::clicked, this, [this] { ExportAllGames(); });
    connect(DataImportButton, &QPushButton::clicked, this, [this] {
        DataImportDialog* dialog = OpenDataImport(platform_, state_.AppFolder, this);
        // The dialog reports by signal, so the table is filled again whenever it has imported.
        // With this window as context, the connection ends when the window is destroyed.
        connect(dialog, &DataImportDialog::imported, this, [this] { Form_Activate(); });
    });
    connect(HelpButton, &QPushButton::clicked, this,
            [this] { platform_.editor.open(state_.AppFolder + u'/' + kOverviewHelpFileName); });
    connect(BackButton, &QPushButton::clicked, this, [this] { leave(); });
}

// Takes both the main Enter key (Key_Return) and the keypad's (Key_Enter). Returning true keeps
// the key from the table; other keys, the arrows for instance, go on as usual.
bool GamesOverview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseRow(Table->currentRow());
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// The cache object lives for this call only. BuildOverview saves it, so the next call finds the
// unchanged records in its file and need not read them again.
void GamesOverview::Form_Activate() {
    OverviewCache cache(OverviewCache::fileFor(state_.InProgressFolder));
    fillTable(BuildOverview(state_.InProgressFolder, platform_.clock.today(), &cache));
    // NoUpdate makes the first row current without selecting it: the keyboard has a place to
    // start, while ExportChosenGame still asks for a row the user selected.
    if (Table->rowCount() > 0 && !Table->currentIndex().isValid())
        Table->selectionModel()->setCurrentIndex(Table->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // A name being typed is not overwritten. Typing sets the modified flag; setText and a
    // successful keepUserName clear it.
    if (!ExportUserName->isModified()) ExportUserName->setText(ReadSgfUserName(state_.AppFolder).name);
    const QStringList opponents = ListOpponentNames(state_.InProgressFolder);
    // clear() loses the choice, so it is found again by its text, as its index may have shifted. A
    // name no longer listed leaves the first entry chosen.
    auto refill = [](QComboBox* box, const QStringList& items) {
        const QString chosen = box->currentText();
        box->clear();
        box->addItems(items);
        if (const int i = box->findText(chosen); i >= 0) box->setCurrentIndex(i);
    };
    refill(ImportOpponent, opponents);
    refill(BulkExportOpponent, QStringList{kEveryone} + opponents);
}

void GamesOverview::fillTable(std::vector<OverviewRow> rows) {
    // The new rows come in DefaultOverviewOrder, which no single column stands for, so the arrow
    // goes and the remembered column with it.
    Table->horizontalHeader()->setSortIndicatorShown(false);
    sortColumn_ = -1;
    int owed = 0;
    const QSet<QString> withInfo = gamesWithKeptInfo(state_.InProgressFolder);
    // Runs parallel to rows: info[i] belongs to rows[i], and stays empty for a game without kept
    // information. Both must go to the model in the same order.
    std::vector<OverviewInfo> info(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const OverviewRow& r = rows[i];
        // Adds 1 or 0. A record with an unreadable header cannot tell whose move it is, so it
        // counts among the games shown but not among those owed.
        owed += r.headerRead && r.userToMove;
        if (!withInfo.contains(r.opponent + u'/' + r.game)) continue;
        const KeptSgfInfo kept = KeptSgfInfoOf(state_.InProgressFolder, r.opponent, r.game);
        info[i] = {keptInfoCell(kept), KeptSgfInfoLines(kept).join(u'\n')};
    }
    // Counted now, because the next line moves rows away.
    const size_t shown = rows.size();
    model_->setRows(std::move(rows), std::move(info));
    Summary->setText(
        shown == 0 ? QStringLiteral("対局中の対局はありません。")
                   : QStringLiteral("対局中 %1 局、自分の番 %2 局。見出しをクリックすると並べ替え、"
                                    "行をダブルクリックする（Enter を押す）とその対局を主画面に表示します。")
                         .arg(shown)
                         .arg(owed));
    FitLabelLine(Summary); // whole in the desktop's font too
}

// The table stands directly on the model, with no proxy between, so a row number of the view
// serves here even after sorting. Callers must test for null and copy what they need before the
// rows can change.
const OverviewRow* GamesOverview::rowAt(int row) const {
    return model_->rowAt(row);
}

void GamesOverview::ChooseRow(int row) {
    const OverviewRow* chosen = rowAt(row);
    if (!chosen) return;
    // Copied because the check, leave() and the signal's receivers run other code, after which the
    // row may be gone.
    const QString opponent = chosen->opponent, game = chosen->game;
    // With no mayChooseGame set, every choice is allowed; when it refuses, the window stays as it
    // is.
    if (mayChooseGame && !mayChooseGame()) return;
    leave();
    Q_EMIT gameChosen(opponent, game);
}

void GamesOverview::ExportChosenGame() {
    const OverviewRow* chosen = rowAt(Table->currentRow());
    // A current row is not enough: Form_Activate makes the first row current by itself, and
    // without the selection test that game would be exported unasked.
    if (!chosen || !Table->selectionModel()->hasSelection()) {
        tell({QStringLiteral("書き出す対局を一覧で選んでください。"), kExportTitle});
        return;
    }
    const QString opponent = chosen->opponent, game = chosen->game;
    const QString userName = exportUserName();
    QString path;
    const RecordExport exported =
        ExportRecord(state_.InProgressFolder, opponent, game, userName, ResultsLog::read(state_.AppFolder),
                     [&](const RecordExport&) -> std::optional<QString> {
                         // Kept outside the lambda as the closing notice names the file. The
                         // proposal for game g1 against A is A_g1.sgf in the home folder; a
                         // cancelled dialog returns nothing, which leaves exported.saved empty.
                         path = platform_.files.sgfSavePath(QDir::homePath() + u'/' + opponent + u'_' + game +
                                                            QStringLiteral(".sgf"));
                         if (path.isEmpty()) return std::nullopt;
                         return path;
                     });
    if (!exported.readable()) {
        tell({QStringLiteral("棋譜を読めませんでした。\n%1")
                  .arg(recordPath(state_.InProgressFolder, opponent, game)),
              kExportTitle});
        return;
    }
    if (!exported.saved) return; // no file chosen
    if (!exported.saved->ok()) {
        tell({exported.saved->message(), kExportTitle});
        return;
    }
    const RecordReadResult& read = exported.read;
    const SgfExportResult& sgf = exported.sgf;
    QString prompt =
        QStringLiteral("SGF ファイルに書き出しました（%1 手）。\n%2").arg(sgf.placements).arg(path);
    // A partly read record still counts as exported; the notice tells the line where reading
    // failed.
    if (!read.whole)
        prompt += QStringLiteral("\n\n棋譜の %1 行目が読めなかったため、読めた部分だけを書き出しました（%2）")
                      .arg(read.problemLine)
                      .arg(read.problem);
    if (!sgf.mismatches.isEmpty())
        prompt +=
            QStringLiteral("\n\n取り上げが石の取りと合わないところがあります（SGF では石の取りは再生ソフトが"
                           "行うため、盤面が異なって見えます）:\n") +
            sgf.mismatches.join(u'\n');
    // Reached only after the file was saved, so a cancelled or failed export leaves the stored
    // name alone.
    prompt += keepUserName(userName);
    tell({prompt, kExportTitle});
}

QString GamesOverview::exportUserName() const {
    // simplified() trims the ends and makes each run of white space, full-width spaces included,
    // one plain space. The result may be empty.
    return normaliseForCp932(ExportUserName->text().simplified());
}

void GamesOverview::ExportAllGames() {
    const QString chosen = BulkExportOpponent->currentText();
    const bool everyone = chosen == kEveryone;
    // For everyone, the opponents are listed afresh from the folder, not taken from the box, which
    // may be older.
    const QStringList opponents = everyone ? ListOpponentNames(state_.InProgressFolder) : QStringList{chosen};
    if (chosen.isEmpty() || opponents.isEmpty()) {
        tell({QStringLiteral("書き出す対局がありません。"), kBulkExportTitle});
        return;
    }
    const QString folder =
        platform_.files.folderPath(everyone ? QStringLiteral("全員の対局を書き出すフォルダ")
                                            : QStringLiteral("%1 さんの対局を書き出すフォルダ").arg(chosen));
    if (folder.isEmpty()) return;
    const QString userName = exportUserName();
    const std::vector<BulkExportLine> lines = ExportGamesToFolder(
        state_.InProgressFolder, opponents, everyone, folder,
        userName.isEmpty() ? kDefaultUserName : userName, ResultsLog::read(state_.AppFolder));
    Notice notice = BulkExportNotice(folder, lines);
    // Gets the name as entered, even when empty, not the default that went into the files.
    notice.prompt += keepUserName(userName);
    tell(notice);
}

// Returns text to append to the caller's notice, empty when there is nothing to tell. An unchanged
// name is not written, and a name file that cannot be read is never overwritten.
QString GamesOverview::keepUserName(const QString& name) {
    const SgfUserName kept = ReadSgfUserName(state_.AppFolder);
    if (name == kept.name) return {};
    if (kept.unreadable)
        return QStringLiteral("\n\n自分の名前のファイルが読めないため、名前は保存していません。\n%1")
            .arg(SgfUserNamePath(state_.AppFolder));
    const SaveResult saved = SaveSgfUserName(state_.AppFolder, name);
    if (!saved.ok()) return QStringLiteral("\n\n自分の名前を保存できませんでした。\n") + saved.message();
    // Field and file now agree, so the next Form_Activate may load the name from the file again.
    ExportUserName->setModified(false);
    return {};
}

void GamesOverview::ImportGameFile() {
    const QString opponent = normaliseForCp932(ImportOpponent->currentText().trimmed());
    if (opponent.isEmpty()) {
        tell({QStringLiteral("読み込む先の対局者を選ぶか、新しい対局者の名前を入れてください。"),
              kImportTitle});
        return;
    }
    // A name that is no opponent yet is registered as the registration window does it: its folder now,
    // the address template once a game is in it; the folder goes again when no game was recorded.
    const QString folder = state_.InProgressFolder + u'/' + opponent;
    const bool newOpponent = !QFileInfo(folder).isDir();
    if (newOpponent) {
        if (auto problem = CheckRecordName(opponent, NameKind::Opponent)) {
            tell({QStringLiteral("対局者名「%1」は使えません。\n").arg(opponent) + problem->notice.prompt,
                  kImportTitle});
            return;
        }
        if (!confirm({QStringLiteral("対局者「%1」はまだ登録されていません。\n新しい対局者として登録し、"
                                     "SGF ファイルを読み込みますか？")
                          .arg(opponent),
                      kImportTitle}))
            return;
    }
    const QStringList paths = platform_.files.sgfOpenPaths();
    // Cancelling here leaves no trace, even after the user agreed to register a new opponent: the
    // folder is made only once files are chosen.
    if (paths.isEmpty()) return;
    if (newOpponent && !MakePrivateFolder(folder)) {
        tell({QStringLiteral("対局者のフォルダを作れませんでした。何も記録していません。\n%1")
                  .arg(QDir::toNativeSeparators(folder)),
              kImportTitle});
        return;
    }
    bool written = false;
    Notice notice = paths.size() == 1 ? importOneFile(opponent, paths.front(), written)
                                      : importFiles(opponent, paths, written);
    // rmdir removes an empty folder only, so anything that did get into it stays.
    if (newOpponent && !written) QDir().rmdir(folder);
    if (newOpponent && written) {
        notice.prompt =
            QStringLiteral("新しい対局者「%1」さんを登録しました。\n\n").arg(opponent) + notice.prompt;
        // A template that cannot be written is added to the notice but does not undo the
        // registration: the game is already recorded.
        if (auto problem = WriteAddressTemplateIfMissing(state_.AppFolder, opponent))
            notice.prompt += QStringLiteral("\n\n") + problem->prompt;
    }
    tell(notice);
    if (written) Form_Activate();
}

Notice GamesOverview::importFiles(const QString& opponent, const QStringList& paths, bool& written) {
    const std::vector<BulkImportLine> lines = ImportSgfFiles(
        state_.InProgressFolder, opponent, paths, platform_.clock.today(), ImportColour->currentText());
    // One accepted file is enough: with two of three refused this is still true, so a new
    // opponent's folder stays and the table is filled again.
    written =
        std::any_of(lines.begin(), lines.end(), [](const BulkImportLine& l) { return l.refusal.isEmpty(); });
    Notice notice = BulkImportNotice(opponent, lines);
    if (!ImportGame->text().trimmed().isEmpty())
        notice.prompt +=
            QStringLiteral("\n\n複数のファイルのため「対局名」は使わず、ファイル名から名前を付けました。");
    return notice;
}

Notice GamesOverview::importOneFile(const QString& opponent, const QString& path, bool& written) {
    // Stays false on every early return below, by which ImportGameFile knows to remove a new
    // opponent's folder.
    written = false;
    QString problem;
    const std::optional<QByteArray> bytes = ReadSgfFileBytes(path, problem);
    if (!bytes)
        return {QStringLiteral("ファイルを読めませんでした。%1\n%2").arg(problem, path), kImportTitle};
    QString game = normaliseForCp932(ImportGame->text().trimmed());
    const bool named = !game.isEmpty();
    // completeBaseName drops only the last extension: "a.b.sgf" gives the game name "a.b".
    if (!named) game = normaliseForCp932(QFileInfo(path).completeBaseName());
    const QString colour = ImportColour->currentText();
    const SgfImportResult imported = ImportSgf(*bytes, platform_.clock.today(), colour);
    if (imported.refusal)
        return {QStringLiteral("この SGF ファイルは読み込めません。何も記録していません。\n\n") +
                    *imported.refusal,
                kImportTitle};
    // Told here in this window's words: the registration window's way to change a game does not apply.
    if (QFileInfo::exists(recordPath(state_.InProgressFolder, opponent, game)))
        return {
            QStringLiteral("%1 さんの対局「%2」はすでにあります。何も記録していません。\n\n"
                           "「対局名」に別の名前を入れてから、もう一度「%3」を押してください。")
                    .arg(opponent, game, kImportTitle) +
                (named ? QString() : QStringLiteral("（対局名が空のときは、ファイル名を対局名にします）")),
            kImportTitle};
    // Separate from a refusal: with this set, the game is recorded and only a remark is added to
    // the notice, while a refusal returns with nothing marked as written.
    QString infoProblem;
    if (auto refused = SaveImportedGame(state_.InProgressFolder, opponent, game, imported, &infoProblem))
        return *refused;
    written = true;
    Notice notice = ImportedNotice(opponent, game, imported);
    if (!infoProblem.isEmpty()) notice.prompt += QStringLiteral("\n\n") + infoProblem;
    // Emptied so that the next import does not meet the name just used; after a failure it stays
    // for another try.
    ImportGame->clear();
    return notice;
}

} // namespace rupora
