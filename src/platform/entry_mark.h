#pragma once
// A mark shown after a list entry's text and never part of it: the entry's text stays the name the
// program reads back (ChosenText, findItems, the chosen game), the mark only tells the user something
// about it. Shown by a list whose delegate is an EntryMarks (or derives from it); the tooltip and the
// name for assistive technology carry the mark too. Where the row is too narrow for both, the text comes
// first and the style cuts the mark.
#include <QStyledItemDelegate>

class QListWidgetItem;

namespace rupora {

// Sets `mark` after `item`'s text (an empty mark takes it away); `about` is the tooltip that says what it
// means.
void SetEntryMark(QListWidgetItem* item, const QString& mark, const QString& about);
// The entry's mark; empty when it has none.
QString EntryMark(const QListWidgetItem* item);

class EntryMarks : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace rupora
