/*
 * Gives each face of the table families that this desktop can draw, through Qt's application-wide
 * substitution table. InstallFontStandIns fetches the Japanese families once and has StandInsFor
 * choose among them, with fontconfig asked only when none of a face's own fonts is there.
 * WritesJapanese reads the same substitutions, so its answer for a face of the table counts on
 * InstallFontStandIns having run.
 */
#include "platform/font_table.h"

#include <QFont>
#include <QFontDatabase>
#include <cstdio>
#include <fontconfig/fontconfig.h>

namespace rupora {

namespace {

// The family fontconfig matches to `pattern` ("serif:lang=ja"), as the desktop's own programs get it.
QString FontconfigChoice(const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) return {};
    // Matching needs both steps first: the configuration's rules, then defaults for what the
    // pattern leaves open.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    QString family;
    FcChar8* name = nullptr;
    // `name` points into `match`, so the family is copied before the pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return family;
}

} // namespace

QStringList StandInsFor(const FontFace& face, const QStringList& japaneseFonts,
                        const std::function<QString(const char* style)>& fontconfigChoice) {
    QStringList standIns;
    for (const char16_t* font : face.fonts) {
        const QString name = QString::fromUtf16(font);
        if (japaneseFonts.contains(name, Qt::CaseInsensitive)) standIns << name;
    }
    if (standIns.isEmpty() && !japaneseFonts.isEmpty()) {
        const QString choice = fontconfigChoice(face.fontconfigStyle);
        // Fontconfig returns its nearest font even if that lacks Japanese, so the choice counts
        // only when Qt lists it too.
        if (japaneseFonts.contains(choice, Qt::CaseInsensitive)) standIns << choice;
    }
    return standIns;
}

bool InstallFontStandIns() {
    // The font database is read at start anyway; its writing systems come from fontconfig's languages.
    const QStringList japaneseFonts = QFontDatabase::families(QFontDatabase::Japanese);
    for (const FontFace& face : kFontFaces) {
        const QString name = QString::fromUtf16(face.face);
        // Inserting adds to an existing list, so old entries would otherwise stay ahead of the new
        // ones.
        QFont::removeSubstitutions(name);
        QStringList standIns = StandInsFor(face, japaneseFonts, FontconfigChoice);
        // Without any Japanese font the IPA names are kept: they cost nothing and say what is missing.
        if (standIns.isEmpty()) standIns << QString::fromUtf16(face.fonts[0]);
        QFont::insertSubstitutions(name, standIns);
    }
    return !japaneseFonts.isEmpty();
}

bool WritesJapanese(const QString& family) {
    return QFontDatabase::writingSystems(QFont::substitute(family)).contains(QFontDatabase::Japanese);
}

QString NoJapaneseFontMessage() {
    return QStringLiteral("日本語を表示できるフォントがありません。文字が四角で表示されます。\n"
                          "No font on this computer can show Japanese text.\n\n"
                          "Install the IPA fonts (or Noto CJK), then start rupora again:\n"
                          "    sudo apt install fonts-ipafont fonts-noto-cjk");
}

void TellNoJapaneseFont(MessageBoxes& boxes) {
    // Written first, because the modal box holds up the program until it is answered.
    std::fputs(qPrintable(NoJapaneseFontMessage() + u'\n'), stderr);
    boxes.show(NoJapaneseFontMessage(), QStringLiteral("rupora"), MsgButtons::Ok, MsgIcon::Warning);
}

} // namespace rupora
