#pragma once
// The window "対局一覧": every game in progress across all opponents, the ones where the user owes a
// move first; a double click chooses that game on the main window. The chosen row's game, or every game
// of an opponent or of everyone, can be written as SGF files, and SGF files can be read in as new games
// of an opponent.
#include <functional>
#include <vector>

#include "overview/games_overview.h"
#include "overview/overview_table.h"
#include "store/program_state.h"
#include "window_kit/secondary_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rupora {

inline const QString kOverviewHelpFileName = QStringLiteral("一覧説明.txt");

class GamesOverview : public SecondaryWindow {
    Q_OBJECT
public:
    // The columns of the table, in order (overview_table.h).
    using Column = OverviewTableModel::Column;
    using enum OverviewTableModel::Column;

    GamesOverview(ProgramState& state, Platform& platform, QWidget* mainWindow, QWidget* parent = nullptr);

    OverviewTableView* Table = nullptr;  // over an OverviewTableModel of the rows
    QPushButton* ExportButton = nullptr; // SGF で書き出す
    QLineEdit* ExportUserName = nullptr; // the user's name in exported files (PB or PW); empty: 自分
    QComboBox* ImportOpponent = nullptr; // the opponent an imported game goes to; a new name registers one
    QLineEdit* ImportGame = nullptr;     // its name; empty: the file's name
    QComboBox* ImportColour = nullptr;   // the user's colour in it
    QPushButton* ImportButton = nullptr; // SGF から読み込む
    QComboBox* BulkExportOpponent = nullptr; // whose games "まとめて書き出す" writes; first: everyone's
    QPushButton* BulkExportButton = nullptr; // まとめて書き出す
    QPushButton* DataImportButton = nullptr; // データの取り込み (transfer/data_import_dialog.h)
    QPushButton* HelpButton = nullptr;       // 操作説明
    QPushButton* BackButton = nullptr;       // 戻　る
    QLabel* Summary = nullptr;
    // Asked before a double click leaves the window for its game; false keeps the window open and
    // chooses nothing. The main window settles its unsaved entries here.
    std::function<bool()> mayChooseGame;

    // Reads every record of the games in progress again and fills the table in the default order.
    void Form_Activate() override;
    // The rows in the default order (the table may show them sorted otherwise).
    const std::vector<OverviewRow>& rows() const { return model_->rows(); }
    // The table's row `row` chosen: unless mayChooseGame says no, the window is left and gameChosen
    // emitted.
    void ChooseRow(int row);
    void ExportChosenGame();
    // Reads the SGF files chosen into new games of the opponent under "読み込み先": one file as typed
    // under "対局名", several each named after its file, told in one message. A name typed there that
    // is no opponent yet registers one, after asking, as the registration window does.
    void ImportGameFile();
    // Writes every game of the opponent under "まとめて書き出す" (or of everyone) into a folder chosen.
    void ExportAllGames();

Q_SIGNALS:
    // The user chose this game (a double click): the main window shows it. Emitted after returned().
    void gameChosen(const QString& opponent, const QString& game);

protected:
    // Enter in the table chooses its current row.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The columns' widths are in twips: again at another zoom.
    void zoomChanged() override;

private:
    void build();
    // Keeps the user's name for the next exports when it changed; what to add to the message if not.
    QString keepUserName(const QString& name);
    // The user's name as typed beside the export button; empty for the default.
    QString exportUserName() const;
    // The message after the import; `written` tells whether a game was recorded.
    Notice importOneFile(const QString& opponent, const QString& path, bool& written);
    Notice importFiles(const QString& opponent, const QStringList& paths, bool& written);
    // Shows `rows` in the default order, with what each game's SGF file said.
    void fillTable(std::vector<OverviewRow> rows);
    // The row of the overview shown in table row `row`; nothing for none.
    const OverviewRow* rowAt(int row) const;

    ProgramState& state_;
    OverviewTableModel* model_ = nullptr;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
};

} // namespace rupora
