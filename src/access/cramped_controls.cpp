#include "access/cramped_controls.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace rupora {
namespace {

QStyle* Compact() {
    static QPointer<QStyle> fusion;
    if (!fusion) {
        fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (fusion) fusion->setParent(qApp); // lives as long as the widgets it draws
    }
    return fusion;
}

bool DrawnByCompact(const QWidget* w) {
    return Compact() && w->style()->name() == Compact()->name();
}

// Whether the desktop style wants more room for `w` than its place gives it.
bool Cramped(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w))
        return w->height() < w->sizeHint().height();
    if (const auto* bar = qobject_cast<const QScrollBar*>(w)) {
        // The windows' bars are pressed by their arrows ("矢印を押すか…"): a style without them (Adwaita's
        // thin bars) leaves nothing to press.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.subControls = QStyle::SC_All;
        return bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar)
            .isEmpty();
    }
    if (const auto* list = qobject_cast<const QListView*>(w)) {
        // A row padded beyond its text's line: the list shows fewer rows than designed.
        const int row = list->model() && list->model()->rowCount() > 0 ? list->sizeHintForRow(0) : 0;
        if (row > list->fontMetrics().lineSpacing() + 4) return true;
        // A frame wider than Fusion's takes its pixels from the entries.
        if (list->frameWidth() > Compact()->pixelMetric(QStyle::PM_DefaultFrameWidth)) return true;
        // An entry's text given less of the row than Fusion gives it: a narrow list cuts its names
        // ("…局" for 第１局).
        QStyleOptionViewItem entry;
        entry.initFrom(list);
        entry.rect = QRect(0, 0, list->viewport()->width(), std::max(row, list->fontMetrics().height()));
        entry.features = QStyleOptionViewItem::HasDisplay;
        entry.text = QStringLiteral("第");
        entry.font = list->font();
        const auto room = [&](const QStyle* style) {
            return style->subElementRect(QStyle::SE_ItemViewItemText, &entry, list).width();
        };
        return room(list->style()) < room(Compact());
    }
    return false;
}

void UseCompact(QWidget* w) {
    w->setStyle(Compact());
    for (QWidget* inside : w->findChildren<QWidget*>())
        if (!inside->isWindow() || qobject_cast<QComboBox*>(w)) inside->setStyle(Compact());
}

} // namespace

void DrawCrampedControlsCompact(QWidget* window) {
    if (!Compact()) return;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || DrawnByCompact(w)) continue;
        // A combo box's own field and popup list go with it.
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        if (Cramped(w)) UseCompact(w);
    }
}

} // namespace rupora
