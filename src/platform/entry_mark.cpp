/*
 * Keeps the mark in a data role of its own; the delegate joins it to the text just for display, so
 * item->text() stays unmarked.
 */
#include "platform/entry_mark.h"

#include <QListWidgetItem>

namespace rupora {

namespace {

constexpr int kMarkRole = Qt::UserRole + 0x4d4b; // "MK": kept clear of the roles a window uses itself

} // namespace

void SetEntryMark(QListWidgetItem* item, const QString& mark, const QString& about) {
    item->setData(kMarkRole, mark.isEmpty() ? QVariant() : QVariant(mark));
    // A copy of the text as it is now: set the mark again after renaming the entry.
    item->setData(Qt::AccessibleTextRole, mark.isEmpty() ? QVariant() : QVariant(item->text() + mark));
    item->setToolTip(mark.isEmpty() ? QString() : about);
}

QString EntryMark(const QListWidgetItem* item) {
    return item->data(kMarkRole).toString();
}

void EntryMarks::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // Must run first, as it fills option->text from the index.
    QStyledItemDelegate::initStyleOption(option, index);
    if (const QString mark = index.data(kMarkRole).toString(); !mark.isEmpty()) option->text += mark;
}

} // namespace rupora
