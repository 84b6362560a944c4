#include "access/accessible_lists.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "access/accessible_roles.h"

namespace rupora {
namespace {

// A drop-down list as Qt's own interface shows it (its popup list as its child, opened by its action),
// but named by its caption, with its chosen entry as its value and as its text (Orca reads a drop-down
// list's value from its text).
class CaptionedListInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CaptionedListInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return list()->currentText();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The chosen entry as a text that cannot be edited.
    QString text(int start, int end) const override { return list()->currentText().mid(start, end - start); }
    int characterCount() const override { return int(list()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

void NameByCaptionValueByEntry(QComboBox* list) {
    if (!list) return;
    // An editable list is read as its field: the field takes the list's name, its text is the value.
    if (list->isEditable()) {
        if (list->lineEdit() && list->lineEdit()->accessibleName().isEmpty())
            list->lineEdit()->setAccessibleName(list->accessibleName());
        return;
    }
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
    if (dynamic_cast<CaptionedListInterface*>(made)) return;
    if (made) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new CaptionedListInterface(list));
}

void SayCurrentEntryOnFocus(QAbstractItemView* view) {
    static constexpr char kDone[] = "rupora_entryOnFocus";
    if (!view || view->property(kDone).toBool()) return;
    view->setProperty(kDone, true);
    QObject::connect(qApp, &QApplication::focusChanged, view, [view](QWidget*, QWidget* now) {
        // After Qt has told of the list's own focus, which the reader would read instead.
        if (now == view)
            QTimer::singleShot(0, view, [view] {
                if (view->hasFocus()) FocusCurrentEntry(view);
            });
    });
}

void FocusCurrentEntry(QAbstractItemView* view) {
    const QModelIndex current = view->currentIndex();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    if (!current.isValid() || !table) return;
    if (QAccessibleInterface* cell = table->cellAt(current.row(), current.column())) {
        QAccessibleEvent focused(cell, QAccessible::Focus);
        SendAccessibleEvent(focused);
    }
}

} // namespace rupora
