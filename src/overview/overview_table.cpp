/*
 * Presents the overview's rows to a table view through an index. rows_ and info_ stay in the order
 * setRows received them, and the same index in both belongs to the same game; order_ says which
 * index each table row shows. data() and rowAt() go through order_, and sort() rearranges nothing
 * else. A table row must therefore never be used directly as an index into rows_ or info_.
 */
#include "overview/overview_table.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <limits>

#include "games/game_listing.h"

namespace rupora {

namespace {

const QColor kOwedRed(192, 0, 0);
constexpr qint64 kUnknown = std::numeric_limits<qint64>::max(); // sorts last

QString dateText(const OverviewRow& row) {
    return row.lastDate.isValid() ? row.lastDate.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

// Meant for the two number columns: whatever is not LastMove is treated as Days. A move number
// counts only when the header was read, and a negative daysSince means unknown.
qint64 numberKey(const OverviewRow& row, int column) {
    if (column == OverviewTableModel::LastMove) return row.headerRead ? row.lastMove : kUnknown;
    return row.daysSince >= 0 ? row.daysSince : kUnknown;
}

} // namespace

void OverviewTableModel::setRows(std::vector<OverviewRow> rows, std::vector<OverviewInfo> info) {
    beginResetModel();
    rows_ = std::move(rows);
    info_ = std::move(info);
    // A list of another length, the empty one included, is replaced by blanks, so info_[i] exists
    // for every row and needs no check elsewhere.
    if (info_.size() != rows_.size()) info_.assign(rows_.size(), {});
    order_.resize(rows_.size());
    // Starts from the order given; an earlier sorting by column is not applied to the new rows.
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    endResetModel();
}

const OverviewRow* OverviewTableModel::rowAt(int row) const {
    // The pointer leads into rows_. Sorting leaves it valid, since the rows themselves stay put,
    // but the next setRows does not.
    return row >= 0 && row < int(order_.size()) ? &rows_[order_[size_t(row)]] : nullptr;
}

int OverviewTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(rows_.size());
}

int OverviewTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// `index` is the row's place in rows_, not in the table; it is needed because the SGF information
// lies in info_ and not in the row.
QString OverviewTableModel::text(const OverviewRow& r, size_t index, int column) const {
    switch (column) {
    case Opponent:
        return r.opponent;
    case Game:
        return r.conflictCopies.isEmpty() ? r.game : r.game + kConflictMark;
    case Handicap:
        return r.handicap;
    case Komi:
        return r.komi;
    case Colour:
        return r.userColour;
    case LastMove:
        // Blank when the header was not read, so that an unread record does not look like a game
        // at move 0.
        return r.headerRead ? QString::number(r.lastMove) : QString();
    case LastDate:
        return dateText(r);
    case Days:
        return r.daysSince >= 0 ? QString::number(r.daysSince) : QString();
    case WhoseMove:
        return r.whoseMove();
    case Mark:
        return r.mark();
    case SgfInfo:
        return info_[index].cell;
    }
    return {};
}

QVariant OverviewTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(order_.size())) return {};
    const size_t i = order_[size_t(index.row())];
    const OverviewRow& r = rows_[i];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(r, i, column);
    case Qt::TextAlignmentRole:
        if (column == LastMove || column == Days) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        // Two cases are red: the turn cell of a game where the user owes a move, and a state cell
        // with any text in it.
        if ((column == WhoseMove && r.headerRead && r.userToMove) || (column == Mark && !r.mark().isEmpty()))
            return kOwedRed;
        return {};
    case Qt::FontRole:
        if (column == WhoseMove && r.headerRead && r.userToMove) {
            QFont bold; // only the weight: the rest is the table's
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        if ((column == Game || column == SgfInfo) && !info_[i].tip.isEmpty()) return info_[i].tip;
        return {};
    }
    return {};
}

QVariant OverviewTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Matched to the Column enum by position, so a column added or moved there needs the same
    // change here. A section outside the list gets an empty caption.
    static const QStringList captions = {
        QStringLiteral("相手"),       QStringLiteral("対局"),      QStringLiteral("手合割"),
        QStringLiteral("コミ"),       QStringLiteral("自分"),      QStringLiteral("手数"),
        QStringLiteral("最終記録日"), QStringLiteral("経過日数"),  QStringLiteral("手番"),
        QStringLiteral("状態"),       QStringLiteral("SGF の情報")};
    return captions.value(section);
}

Qt::ItemFlags OverviewTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void OverviewTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    // Views save their persistent indexes on this signal, so it has to come before order_ changes;
    // layoutChanged follows once those indexes are moved.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each row's key, by its index in rows_: a number, or a text compared as text.
    const bool numbers = column == LastMove || column == Days;
    // Keys are made once per row, because the comparison runs many times for each.
    std::vector<qint64> numberKeys;
    std::vector<QString> textKeys;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const OverviewRow& r = rows_[i];
        // Dates compare correctly as text because year, month and day have fixed widths:
        // "2024/05/01" comes before "2024/12/01", and both before "9999". An empty SGF cell gets
        // U+FFFF for the same reason, to land behind real text.
        if (numbers)
            numberKeys.push_back(numberKey(r, column));
        else if (column == Game)
            textKeys.push_back(r.game); // by the name, without the mark
        else if (column == LastDate)
            textKeys.push_back(r.lastDate.isValid() ? dateText(r) : QStringLiteral("9999"));
        else if (column == SgfInfo)
            textKeys.push_back(info_[i].cell.isEmpty() ? QStringLiteral("\uFFFF") : info_[i].cell);
        else
            textKeys.push_back(text(r, i, column));
    }
    const auto less = [&](size_t a, size_t b) {
        return numbers ? numberKeys[a] < numberKeys[b] : textKeys[a] < textKeys[b];
    };
    const std::vector<size_t> before = order_;
    // Descending swaps the arguments instead of reversing the result, which would turn ties
    // around. Keys 3, unknown, 3 at indices 0, 1, 2 give 0, 2, 1 ascending and 1, 0, 2 descending.
    if (order == Qt::AscendingOrder)
        std::stable_sort(order_.begin(), order_.end(), less);
    else
        std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return less(b, a); });
    // Where each row went, for the selection and the current cell.
    std::vector<int> rowOf(order_.size());
    // The inverse of order_: for {2, 0, 1}, rowOf[2] is 0, rowOf[0] is 1 and rowOf[1] is 2.
    for (size_t shown = 0; shown < order_.size(); ++shown)
        rowOf[order_[shown]] = int(shown);
    const QModelIndexList persistent = persistentIndexList();
    // An index at old row r showed before[r] and now belongs at rowOf of that. The two lists must
    // correspond entry by entry, so each index gets exactly one successor, with its column
    // unchanged.
    QModelIndexList moved;
    for (const QModelIndex& index : persistent)
        moved << this->index(rowOf[before[size_t(index.row())]], index.column());
    changePersistentIndexList(persistent, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace rupora
