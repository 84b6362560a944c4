#pragma once
// The one-line entry of the recording screen where a point is typed as the cards write it ("16四",
// "１６・四", "16-4"); Enter places the next stone there as a click on the point would. Accessible
// name "座標入力". Its hint is the longest of its wordings that fits the field in the style and font it
// is drawn in ("座標入力（例 16四）Enter で着手", shorter where that would be cut).
#include <QLineEdit>

#include "platform/notice.h"

namespace rupora {

// The question before a typed point that holds a stone takes that stone off, as a click there would.
Notice TypedPointOnStoneQuestion(int column, int row);

class TypedPointEntry : public QLineEdit {
    Q_OBJECT
public:
    explicit TypedPointEntry(QWidget* parent = nullptr);

Q_SIGNALS:
    // A point was typed and Enter pressed: column and row 1…19. The entry is emptied for the next.
    void pointTyped(int column, int row);
    // Enter on text that is no point of the board; the text stays for mending.
    void refused(const Notice& notice);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void readTyped();
    void fitHint();
};

} // namespace rupora
