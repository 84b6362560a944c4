#pragma once
// The overview's rows as a table: a model over the rows the window holds, one row of the table a game,
// its cells made when the view asks for them (the text, the alignment, the owed games' red and bold, the
// SGF information's tooltip), and its sorting an order of the rows. A showing of 4,000 games so sets
// the rows once and tells the view once, where a table of items made 44,000 items, each telling the
// view of itself.
#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "overview/games_overview.h"

namespace rupora {

// What the SGF column shows of a game, and the tooltip of its row's game and SGF cells.
struct OverviewInfo {
    QString cell;
    QString tip;
};

class OverviewTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns, in order.
    enum Column {
        Opponent,
        Game,
        Handicap,
        Komi,
        Colour,
        LastMove,
        LastDate,
        Days,
        WhoseMove,
        Mark,
        SgfInfo, // what the game's SGF file said: the players and the result (store/kept_sgf_info.h)
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The rows in their order, and what each game's SGF file said (`info` empty, or one per row).
    void setRows(std::vector<OverviewRow> rows, std::vector<OverviewInfo> info);
    const std::vector<OverviewRow>& rows() const { return rows_; }
    // The row of the overview shown in table row `row`; nothing for none.
    const OverviewRow* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Orders the rows by a column, numbers as numbers and what is not known last (first when turned);
    // rows that compare equal keep the order they had. Selections go with their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QString text(const OverviewRow& row, size_t index, int column) const;

    std::vector<OverviewRow> rows_;
    std::vector<OverviewInfo> info_;
    std::vector<size_t> order_; // the index in rows_ of each row shown, top to bottom
};

// The table's view, with the two answers of a table of items that the window and its callers ask for.
class OverviewTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    int rowCount() const { return model() ? model()->rowCount() : 0; }
    int currentRow() const { return currentIndex().row(); }
};

} // namespace rupora
