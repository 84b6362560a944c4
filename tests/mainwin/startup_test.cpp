// What the program sets up before its first window: the icon of an installed program, the fonts.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "drawing/painter_surface.h"
#include "mainwin/startup.h"

using namespace rupora;

namespace {

class Startup : public ::testing::Test {
protected:
    // The window icon belongs to the whole application and outlives a test, so it is cleared for
    // the next one.
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }
    QTemporaryDir root;
    // Two levels below the root, so that share/icons can stand beside it as in an installed tree.
    // This gives the path only; each test makes the folder.
    QString share() const { return root.filePath(QStringLiteral("share/rupora")); }
};

} // namespace

TEST_F(Startup, AnInstalledProgramTakesItsIconFromTheFilesInstalledWithIt) {
    ASSERT_TRUE(QDir().mkpath(share()));
    const QString apps = root.filePath(QStringLiteral("share/icons/hicolor/48x48/apps"));
    // QImage::save does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(apps));
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(apps + QStringLiteral("/org.rupora.Rupora.png")));

    // Cleared first, so an icon found afterwards was set by PrepareApplication.
    QApplication::setWindowIcon(QIcon());
    PrepareApplication(*qApp, share());
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    // The centre pixel shows that the icon is the image written above and not another of the same
    // size.
    EXPECT_EQ(icon.pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::darkGreen));
}

TEST_F(Startup, WithoutInstalledIconFilesTheProgramHasNoIcon) {
    ASSERT_TRUE(QDir().mkpath(share()));
    QApplication::setWindowIcon(QIcon());
    PrepareApplication(*qApp, share());
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    PrepareApplication(*qApp);
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

TEST_F(Startup, TheMainWindowIsMadeInItsOwnFontAndDialogsKeepTheDesktops) {
    // The font is application-wide too. The checks below are EXPECTs, which do not return early,
    // so the last line still restores it.
    const QFont before = QApplication::font();
    const QFont desktops(QStringLiteral("DejaVu Sans"), 11);
    QApplication::setFont(desktops);
    {
        // The object must have a name: a temporary would be destroyed at the end of its statement,
        // before the check. Leaving the block brings back the desktop's font.
        const ProgramFontWhileBuilding font;
        // What Qt lays out before a control takes its window's font is laid out in the window's font.
        EXPECT_EQ(QApplication::font(), ToQFont(MainWindowFont()));
    }
    EXPECT_EQ(QApplication::font(), desktops);
    QApplication::setFont(before);
}
