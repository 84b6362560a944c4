// Every window of the program, walked as the keyboard and assistive technology walk it: the Tab chain
// in the order the eye reads the window, and a name for every control.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "address/form5.h"
#include "archive/form6.h"
#include "form1_fixture.h"
#include "overview/games_overview_window.h"
#include "registration/form2.h"
#include "reply/form4.h"
#include "review_print/form3.h"
#include "secondary_windows.h"

using namespace rupora;
using namespace rupora::test;

namespace {

constexpr int kRowTolerance = 8;

struct Window {
    const char* name;
    QWidget* window;
    QList<int> columnStarts; // x where a column read after the ones to its left begins
};

class WindowWalk : public Form1Test {
protected:
    // Every window, opened as the user opens it, each shown in turn: `visit` looks at it while shown.
    void visitEveryWindow(const std::function<void(const Window&)>& visit) {
        startShown();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        visit({"主画面", form.get(), {form->Picture4->x()}});
        const std::vector<WindowOpener> windows = SecondaryWindowOpeners(*form);
        for (const auto& w : windows) {
            QWidget* window = w.open();
            ASSERT_NE(window, nullptr) << w.name;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << w.name;
            // The registration and archive windows are read in two columns: the fields, then the lists.
            const QString name = QString::fromUtf8(w.name);
            QList<int> columns;
            if (name == u"登録"_qs) columns << form->registrationWindow()->List1->mapTo(window, QPoint()).x();
            if (name == u"消去"_qs) columns << form->archiveWindow()->List1->mapTo(window, QPoint()).x();
            visit({w.name, window, columns});
            window->hide();
        }
    }

    // The controls Tab reaches, following the focus chain from the window.
    static QList<QWidget*> TabChain(QWidget* window) {
        QList<QWidget*> chain;
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (w->window() == window && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                chain << w;
        return chain;
    }
    static QString Describe(const QWidget* w) {
        return QStringLiteral("%1 %2 \"%3\"")
            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->accessibleName());
    }
};

} // namespace

// Tab goes through each window's controls top to bottom, left to right along a row, the main window's
// right-hand panels after the board; the address window follows its card instead.
TEST_F(WindowWalk, TabFollowsTheVisualOrder) {
    visitEveryWindow([](const Window& w) {
        SCOPED_TRACE(w.name);
        if (QString::fromUtf8(w.name) == u"宛名"_qs) return;
        const QList<QWidget*> chain = TabChain(w.window);
        EXPECT_GE(chain.size(), 5);

        const auto column = [&](const QPoint& at) {
            return std::count_if(w.columnStarts.begin(), w.columnStarts.end(),
                                 [&](int s) { return at.x() >= s; });
        };
        for (qsizetype i = 1; i < chain.size(); ++i) {
            const QPoint a = chain[i - 1]->mapTo(w.window, QPoint(0, 0));
            const QPoint b = chain[i]->mapTo(w.window, QPoint(0, 0));
            const bool inOrder = column(a) != column(b)
                                     ? column(a) < column(b)
                                     : (b.y() - a.y() >= kRowTolerance ||
                                        (std::abs(b.y() - a.y()) < kRowTolerance && b.x() > a.x()) ||
                                        // a row's later control may stand a little higher than its first
                                        (b.x() > a.x() && std::abs(b.y() - a.y()) < 2 * kRowTolerance));
            EXPECT_TRUE(inOrder) << Describe(chain[i - 1]).toStdString() << " at " << a.x() << "," << a.y()
                                 << " before " << Describe(chain[i]).toStdString() << " at " << b.x() << ","
                                 << b.y();
        }
    });
}

// On the main window Tab reaches the board first, then the menu items, the opponents and the games.
TEST_F(WindowWalk, TheMainWindowsChainHasTheBoardTheMenuAndTheLists) {
    startShown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QList<QWidget*> chain = TabChain(form.get());
    QList<QWidget*> expected{form->Picture1};
    for (ClickLabel* item : form->Label1)
        expected << item;
    expected << form->Combo1 << form->List2;
    qsizetype last = -1;
    for (QWidget* w : expected) {
        const qsizetype at = chain.indexOf(w);
        EXPECT_GT(at, last) << Describe(w).toStdString();
        last = at;
    }
}

// Every control a user acts on has a name for assistive technology, saying what it is as its caption
// does; no two controls of a window share one, unless each stands in a group of its own that is named
// (the review and print panels' "最終形").
TEST_F(WindowWalk, EveryControlHasAName) {
    visitEveryWindow([](const Window& w) {
        SCOPED_TRACE(w.name);
        QMap<QString, QWidget*> seen;
        int controls = 0;
        for (QWidget* c : w.window->findChildren<QWidget*>()) {
            if (c->window() != w.window || !(c->focusPolicy() & Qt::TabFocus) || c->focusProxy()) continue;
            bool part = false;
            QString group;
            for (QWidget* up = c->parentWidget(); up && up != w.window; up = up->parentWidget()) {
                part = part || (up->focusPolicy() & Qt::TabFocus);
                if (group.isEmpty()) group = up->accessibleName();
            }
            if (part) continue;
            ++controls;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            ASSERT_NE(a, nullptr);
            const QString name = a->text(QAccessible::Name).trimmed();
            EXPECT_FALSE(name.isEmpty()) << Describe(c).toStdString();
            if (name.isEmpty()) continue;
            const QString key = group + u'/' + name;
            EXPECT_FALSE(seen.contains(key))
                << "\"" << key.toStdString() << "\" twice: " << Describe(c).toStdString() << " and "
                << Describe(seen.value(key)).toStdString();
            seen.insert(key, c);
        }
        EXPECT_GE(controls, 3);
    });
}
