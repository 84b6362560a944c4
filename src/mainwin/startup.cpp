#include "mainwin/startup.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "drawing/painter_surface.h"
#include "platform/font_table.h"

namespace rupora {

bool PrepareApplication(QApplication& app, const QString& shareFolder) {
    // The program names the Windows fonts; the IPA fonts share their metrics, Noto CJK or the desktop's
    // Japanese font stand in where they are missing (platform/font_table.h).
    const bool writesJapanese = InstallFontStandIns();
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // The desktop entry and the icon an installed program comes with (none from the build tree). The
    // icon is taken from the files installed beside the program, not looked up through the icon theme:
    // that search walks every folder of the theme and its parents and took a sixth of the start.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rupora.Rupora"));
    if (!shareFolder.isEmpty()) {
        QIcon icon;
        for (const int size : {48, 64, 128, 256}) {
            const QString file = QStringLiteral("%1/../icons/hicolor/%2x%2/apps/org.rupora.Rupora.png")
                                     .arg(shareFolder)
                                     .arg(size);
            if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull()) QApplication::setWindowIcon(icon);
    }
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    return writesJapanese;
}

SurfaceFont MainWindowFont() {
    return {QStringLiteral("ＭＳ Ｐゴシック"), 9, false};
}

ProgramFontWhileBuilding::ProgramFontWhileBuilding() : desktops_(QApplication::font()) {
    QApplication::setFont(ToQFont(MainWindowFont()));
}

ProgramFontWhileBuilding::~ProgramFontWhileBuilding() {
    QApplication::setFont(desktops_);
}

} // namespace rupora
