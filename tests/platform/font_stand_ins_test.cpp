// The font faces' stand-ins on real fontconfig set-ups, in a process for each (font_probe): the system's
// fonts, no Japanese font at all, and Noto CJK without the IPA fonts. A private fontconfig file includes
// the system's and rejects fonts from it.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "font_probe_text.h"

namespace {

const char* const kIpaFamilies[] = {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"};

// A fontconfig file over the system's fonts without those its rejected patterns name; `fontFolder`, when
// given, adds a folder of fonts (Noto CJK unpacked beside, not installed).
QString FontconfigFile(const QTemporaryDir& dir, const QString& name, const QStringList& rejected,
                       const QString& fontFolder = {}) {
    QString text =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig>\n<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n");
    if (!fontFolder.isEmpty()) text += QStringLiteral("<dir>%1</dir>\n").arg(fontFolder);
    text +=
        QStringLiteral("<cachedir>%1</cachedir>\n<selectfont><rejectfont>\n").arg(dir.filePath(u"cache"_qs));
    text += rejected.join(u'\n');
    text += QStringLiteral("\n</rejectfont></selectfont>\n</fontconfig>\n");
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return path;
}

QString Family(const char* family) {
    return QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>")
        .arg(QString::fromLatin1(family));
}

// What font_probe printed: each line's key to its value.
QMap<QString, QString> Probe(const QString& fontconfigFile, QString* errors = nullptr,
                             const QString& pdf = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), fontconfigFile);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(RUPORA_FONT_PROBE), pdf.isEmpty() ? QStringList() : QStringList{pdf});
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    if (errors) *errors = QString::fromUtf8(probe.readAllStandardError());
    QMap<QString, QString> lines;
    for (const QString& line :
         QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        lines.insert(line.left(tab), line.mid(tab + 1));
    }
    return lines;
}

// The text pdftotext reads from `pdf`, a line for each line of the page.
QStringList PdfLines(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

// The page font_probe prints: its line in each of the four faces.
QStringList DrawnLines() {
    return QStringList(4, QString::fromUtf16(kProbeText));
}

} // namespace

TEST(FontStandIns, TheIpaFontsComeFirst) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"ipa.pdf"_qs);
    QMap<QString, QString> probe = Probe(FontconfigFile(dir, u"system.conf"_qs, {}), nullptr, pdf);
    ASSERT_EQ(probe[u"writesJapanese"_qs], u"1"_qs)
        << "the IPA fonts are installed (scripts/install-deps.sh)";
    EXPECT_TRUE(probe[u"ＭＳ Ｐゴシック"_qs].startsWith(u"ipapgothic"_qs));
    EXPECT_TRUE(probe[u"ＭＳ ゴシック"_qs].startsWith(u"ipagothic"_qs));
    EXPECT_TRUE(probe[u"ＭＳ Ｐ明朝"_qs].startsWith(u"ipapmincho"_qs));
    EXPECT_TRUE(probe[u"ＭＳ 明朝"_qs].startsWith(u"ipamincho"_qs));
    EXPECT_EQ(probe[u"resolved ＭＳ 明朝"_qs], u"IPAMincho"_qs);
    EXPECT_EQ(probe[u"resolved ＭＳ Ｐゴシック"_qs], u"IPAPGothic"_qs);
    EXPECT_EQ(probe[u"told"_qs], u"0"_qs);
    ASSERT_EQ(probe[u"printed"_qs], u"1"_qs);
    EXPECT_EQ(PdfLines(pdf), DrawnLines()) << "the PDF gives back the text drawn";
}

// Noto CJK only, as a Japanese GNOME desktop has it: Mincho text stays Mincho. Noto CJK is large and not
// among the build's packages; RUPORA_NOTO_CJK_FOLDER names a folder of its files where it is not installed.
TEST(FontStandIns, NotoCjkStandsInWithoutTheIpaFonts) {
    QTemporaryDir dir;
    QStringList rejected;
    for (const char* family : kIpaFamilies)
        rejected << Family(family);
    const QString pdf = dir.filePath(u"noto.pdf"_qs);
    const QMap<QString, QString> probe =
        Probe(FontconfigFile(dir, u"noto.conf"_qs, rejected, qEnvironmentVariable("RUPORA_NOTO_CJK_FOLDER")),
              nullptr, pdf);
    if (!probe[u"japanese"_qs].split(u',').contains(u"Noto Serif CJK JP"_qs))
        GTEST_SKIP() << "Noto CJK (fonts-noto-cjk) is not installed";
    EXPECT_EQ(probe[u"writesJapanese"_qs], u"1"_qs);
    EXPECT_FALSE(probe[u"japanese"_qs].contains(u"IPA"_qs)) << "the IPA fonts are hidden";
    EXPECT_EQ(probe[u"resolved ＭＳ 明朝"_qs], u"Noto Serif CJK JP"_qs);
    EXPECT_EQ(probe[u"resolved ＭＳ Ｐ明朝"_qs], u"Noto Serif CJK JP"_qs);
    EXPECT_EQ(probe[u"resolved ＭＳ Ｐゴシック"_qs], u"Noto Sans CJK JP"_qs);
    EXPECT_EQ(probe[u"resolved ＭＳ ゴシック"_qs], u"Noto Sans Mono CJK JP"_qs);
    ASSERT_EQ(probe[u"printed"_qs], u"1"_qs);
    EXPECT_EQ(PdfLines(pdf), DrawnLines()) << "the PDF gives back the text drawn, not Kangxi radicals";
}

// A program copied to a machine without any Japanese font says what to install.
TEST(FontStandIns, NoJapaneseFontIsTold) {
    QTemporaryDir dir;
    QString errors;
    const QMap<QString, QString> probe =
        Probe(FontconfigFile(dir, u"none.conf"_qs,
                             {u"<pattern><patelt name=\"lang\"><string>ja</string></patelt></pattern>"_qs}),
              &errors);
    EXPECT_EQ(probe[u"japanese"_qs], QString());
    EXPECT_EQ(probe[u"writesJapanese"_qs], u"0"_qs);
    EXPECT_EQ(probe[u"told"_qs], u"1"_qs);
    EXPECT_TRUE(errors.contains(u"sudo apt install fonts-ipafont"_qs)) << errors.toStdString();
}
