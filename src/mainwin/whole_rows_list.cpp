#include "mainwin/whole_rows_list.h"

#include <algorithm>

#include "window_kit/entry_mark.h"
#include "window_kit/fit_text.h"

namespace rupora {

namespace {

int RowHeight(const QFontMetrics& metrics) {
    return metrics.height();
}

// Rows exactly as high as the font: the style's own padding would leave room for one row fewer. A game's
// mark shows after its name.
class FontHighRows : public EntryMarks {
public:
    using EntryMarks::EntryMarks;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = EntryMarks::sizeHint(option, index);
        size.setHeight(RowHeight(option.fontMetrics));
        return size;
    }
};

} // namespace

void FitWholeRows(QListWidget* list, int room) {
    list->setItemDelegate(new FontHighRows(list));
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    ShowWholeRows(list, room);
}

} // namespace rupora
