#pragma once
// A mark shown after a list entry's text and never part of it: the entry's text stays the name the
// program reads back (ChosenText, findItems, the chosen game), the mark only tells the user something
// about it. Shown by a list whose delegate is an EntryMarks (or derives from it); the tooltip and the
// name for assistive technology carry the mark too. Where the row is too narrow for both, the text comes
// first and the style cuts the mark.
#include <QStyledItemDelegate>

class QFontMetrics;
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

// What a row `width` pixels wide shows of an entry `name` with its `mark`: both when they fit; else the
// name whole and as much of the mark as fits; else the name cut in its middle, keeping rather more of its
// end ("春…１局"), where names of games differ.
QString FittedEntryText(const QFontMetrics& metrics, const QString& name, const QString& mark, int width);

// EntryMarks for a narrow list: the text is drawn with one pixel of margin instead of the style's, fitted
// as FittedEntryText says; the whole name is the entry's tooltip (set it with SetWholeNameTip).
class FittedEntryMarks : public EntryMarks {
public:
    using EntryMarks::EntryMarks;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// The tooltip of an entry whose name a narrow list may cut: the whole name, and what its mark means.
void SetWholeNameTip(QListWidgetItem* item);

} // namespace rupora
