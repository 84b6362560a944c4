#include "games/record_lists.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "games/game_listing.h"
#include "window_kit/entry_mark.h"
#include "window_kit/widget_look.h"
#include "window_kit/window_zoom.h"

namespace rupora {

namespace {

constexpr QColor kListPanelGrey(224, 224, 224);
constexpr QColor kMaroon(128, 0, 0);
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

} // namespace

RecordLists MakeRecordLists(QWidget* window) {
    RecordLists lists;
    lists.Picture4 = new QWidget(window);
    PlaceTw(lists.Picture4, 6240, 180, 2985, 3195);
    SetColours(lists.Picture4, kListPanelGrey, Qt::black);
    lists.List1 = new QListWidget(lists.Picture4);
    PlaceTw(lists.List1, 120, 120, 1905, 2955);
    SetFont(lists.List1, kPGothic, 11.25, false);
    lists.List2 = new QListWidget(lists.Picture4);
    PlaceTw(lists.List2, 2100, 120, 735, 2955);
    SetFont(lists.List2, kGothic, 11.25, true);
    lists.List1->setAccessibleName(QStringLiteral("対局者"));
    lists.List2->setAccessibleName(QStringLiteral("対局"));
    // Both lists are narrow for their names (the game list is about 49 pixels wide): the names take the
    // whole row, a name that still does not fit is cut in its middle, and the whole name is its tooltip
    // and, as the entry's text, what assistive technology reads.
    for (QListWidget* list : {lists.List1, lists.List2}) {
        list->setItemDelegate(new FittedEntryMarks(list));
        SetColours(list, Qt::white, Qt::black);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return lists;
}

void MakeFieldCaptions(QWidget* frame, const std::array<int, 5>& rows, std::array<QWidget*, 5>& boxes,
                       std::array<QLabel*, 5>& labels) {
    static const char16_t* const captions[5] = {u"対局者", u"対局名", u"手合割", u"コミ出し", u"手　番"};
    for (int i = 0; i < 5; ++i) {
        boxes[i] = new QWidget(frame);
        PlaceTw(boxes[i], 420, rows[i], 1035, 360);
        SetColours(boxes[i], kMaroon, Qt::white);
        labels[i] = new QLabel(QString::fromUtf16(captions[i]), boxes[i]);
        PlaceTw(labels[i], 0, 0, 1035, 360);
        labels[i]->setAlignment(Qt::AlignCenter);
        SetColours(labels[i], kMaroon, Qt::white);
        SetFont(labels[i], kPGothic, 12, true);
    }
}

PictureBox* MakeSmallBoardPicture(QWidget* window, Colour background) {
    auto* picture = new PictureBox(background, window);
    // Has the same left edge as Picture4, which ends at 180 + 3195 = 3375, so 105 twips stay free
    // between the two.
    PlaceTw(picture, 6240, 3480, 5175, 5175);
    return picture;
}

QGroupBox* MakeCaptionFrame(QWidget* parent, const QString& caption, int x, int y, int width, int height,
                            const QColor& background) {
    auto* frame = new QGroupBox(caption, parent);
    PlaceTw(frame, x, y, width, height);
    SetColours(frame, background, QColor(64, 64, 64));
    SetFont(frame, kPGothic, 11.25, true);
    // One even colour with an etched line all round and the caption on the line at the top left, so that
    // the controls sit on one even ground.
    const QString rgb =
        QStringLiteral("rgb(%1,%2,%3)").arg(background.red()).arg(background.green()).arg(background.blue());
    // The sheet's lengths are pixels at 100 %, at the display size in force.
    SetZoomedStyleSheet(
        frame, QStringLiteral(
                   "QGroupBox { background-color: %1; border: 1zpx solid rgb(160,160,160); margin-top: 9zpx;"
                   " background-clip: margin; }"
                   "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6zpx;"
                   " padding: 0 2zpx; color: rgb(64,64,64); background-color: %1; }")
                   .arg(rgb));
    return frame;
}

void FillOpponentList(QListWidget* list, const QString& recordsFolder) {
    list->clear();
    list->addItems(ListOpponentNames(recordsFolder));
    for (int i = 0; i < list->count(); ++i)
        SetWholeNameTip(list->item(i));
}

void FillGameList(QListWidget* list, const QString& recordsFolder, const QString& opponent) {
    list->clear();
    for (const GameListEntry& game : ListGames(recordsFolder, opponent)) {
        auto* item = new QListWidgetItem(game.name, list);
        if (!game.conflictCopies.isEmpty())
            SetEntryMark(item, kConflictMark,
                         QStringLiteral("同期ソフトが作った別の版（競合コピー）があります：%1")
                             .arg(game.conflictCopies.join(QStringLiteral("、"))));
        SetWholeNameTip(item);
    }
}

} // namespace rupora
