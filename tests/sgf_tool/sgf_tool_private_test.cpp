// rupora-sgf on a data folder that is not there yet: the data folder, the records folder and the
// opponent's folder it makes are its user's alone (0700), the record it writes 0600.
#include <QDirIterator>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

TEST(SgfToolPrivate, WhatAnImportMakesIsTheUsersAlone) {
    const mode_t before = umask(022); // the child inherits a desktop session's mask
    test::TempHome home;
    const QString app = home.file(u"rupora"_qs), sgf = home.file(u"四手.sgf"_qs);
    ASSERT_TRUE(saveFileBytes(sgf, "(;GM[1]FF[4]SZ[19];B[pd];W[dp];B[pp];W[dd])").ok());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"RUPORA_HOME"_qs, app);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RUPORA_SGF_PATH), {u"import"_qs, u"--opponent"_qs, u"山田"_qs, sgf});
    ASSERT_TRUE(process.waitForFinished(30000));
    umask(before);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    QStringList made{app};
    QDirIterator it(app, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        made << it.next();
    EXPECT_TRUE(made.contains(app + u"/対局中棋譜/山田"_qs)) << made.join(u' ').toStdString();
    for (const QString& path : made) {
        struct stat st {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u) << path.toStdString();
    }
}
