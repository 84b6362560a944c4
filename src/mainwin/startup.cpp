#include "mainwin/startup.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace rupora {

void PrepareApplication(QApplication& app) {
    // The program names the Windows fonts; the IPA fonts share their metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    // The desktop entry and the icon an installed program comes with (none from the build tree).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rupora.Rupora"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.rupora.Rupora")));
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace rupora
