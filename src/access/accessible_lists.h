#pragma once
// Lists for assistive technology.
//   - A drop-down list (QComboBox) is named, under Linux, by its current entry in Qt 6.4: a screen reader
//     said "佐藤 combo box" for 対局者. NameByCaptionValueByEntry gives it an interface of its own that
//     is named by its caption (its accessible name) and has the chosen entry as its value.
//   - A list or table that takes the focus is read by Orca as a whole ("フォント. List with 4 items"), not
//     its chosen entry. SayCurrentEntryOnFocus moves the focus on to the current entry's cell after the
//     list took it, which the reader reads (a table's whole row).
class QAbstractItemView;
class QComboBox;

namespace rupora {

void NameByCaptionValueByEntry(QComboBox* list);
void SayCurrentEntryOnFocus(QAbstractItemView* view);
// Tells assistive technology that the current entry of `view` has the focus (nothing when it has none).
void FocusCurrentEntry(QAbstractItemView* view);

} // namespace rupora
