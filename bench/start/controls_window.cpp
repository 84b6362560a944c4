// A second floor for the start-up figures: a Qt window that holds what rupora's main window holds and
// does nothing else. It has the main window's size and fonts (IPAPGothic 9 pt, a bold IPAGothic label), a
// board picture kept in a pixmap of the board's size, and as many controls of each kind as the main window
// (labels, buttons, line edits, lists, combo boxes, check and radio buttons, scroll bars, panels), two of
// the panels hidden as the review and print panels are. What rupora needs beyond this window is the
// program's own cost; what this window needs beyond the empty one is the cost of Qt's controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

namespace {

class Picture : public QWidget {
public:
    Picture(QWidget* parent, int side) : QWidget(parent), pixmap_(side, side) {
        setFixedSize(side, side);
        setAttribute(Qt::WA_OpaquePaintEvent);
        pixmap_.fill(QColor(230, 180, 90));
        QPainter p(&pixmap_);
        for (int i = 0; i < 19; ++i) {
            p.fillRect(15 + 30 * i, 15, 1, 30 * 18, Qt::black);
            p.fillRect(15, 15 + 30 * i, 30 * 18, 1, Qt::black);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap_); }

private:
    QPixmap pixmap_;
};

// Places `w` in the next free cell of its panel's grid.
void Place(QWidget* w, int& cell) {
    w->setGeometry(4 + (cell % 2) * 92, 4 + (cell / 2) * 24, 88, 22);
    ++cell;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("碁盤"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(9);
    font.setHintingPreference(QFont::PreferNoHinting);
    window.setFont(font);
    window.setFixedSize(800, 621);

    new Picture(&window, 573);
    QWidget* panels[20];
    for (int i = 0; i < 20; ++i) {
        panels[i] = new QWidget(&window);
        panels[i]->setGeometry(600, 8 + (i % 5) * 120, 190, 118);
        if (i >= 15) panels[i]->hide(); // the hidden review and print panels
    }
    int cells[20] = {};
    auto panel = [&](int i) { return panels[i % 20]; };
    for (int i = 0; i < 36; ++i)
        Place(new QLabel(QStringLiteral("対局名"), panel(i)), cells[i % 20]);
    auto* move = new QLabel(QStringLiteral("着手"), panels[0]);
    QFont bold(QStringLiteral("IPAGothic"));
    bold.setPointSizeF(11.25);
    bold.setBold(true);
    move->setFont(bold);
    Place(move, cells[0]);
    for (int i = 0; i < 24; ++i)
        Place(new QPushButton(QStringLiteral("着手記録"), panel(i + 3)), cells[(i + 3) % 20]);
    for (int i = 0; i < 6; ++i)
        Place(new QLineEdit(panel(i + 7)), cells[(i + 7) % 20]);
    for (int i = 0; i < 3; ++i) {
        auto* list = new QListWidget(panel(i + 11));
        list->addItems({QStringLiteral("山田"), QStringLiteral("鈴木"), QStringLiteral("佐藤")});
        Place(list, cells[(i + 11) % 20]);
        auto* combo = new QComboBox(panel(i + 13));
        combo->setEditable(i < 2);
        combo->addItems({QStringLiteral("よろしく"), QStringLiteral("ありがとう")});
        Place(combo, cells[(i + 13) % 20]);
        Place(new QCheckBox(QStringLiteral("番号"), panel(i + 15)), cells[(i + 15) % 20]);
    }
    for (int i = 0; i < 2; ++i)
        Place(new QRadioButton(QStringLiteral("縦"), panel(i + 17)), cells[(i + 17) % 20]);
    for (int i = 0; i < 6; ++i)
        Place(new QScrollBar(Qt::Horizontal, panel(i + 1)), cells[(i + 1) % 20]);
    window.show();
    return app.exec();
}
