// The floor for the start-up figures: an empty Qt window with a caption and a painted 19 × 19 grid, as
// little as a Qt Widgets program that shows a Go board can do.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Grid : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(230, 180, 90));
        for (int i = 0; i < 19; ++i) {
            p.drawLine(15 + 30 * i, 15, 15 + 30 * i, 15 + 30 * 18);
            p.drawLine(15, 15 + 30 * i, 15 + 30 * 18, 15 + 30 * i);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("碁盤"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("対局の盤")));
    auto* grid = new Grid;
    grid->setFixedSize(570, 570);
    layout->addWidget(grid);
    window.show();
    return app.exec();
}
