// GNU Go as an independent SGF reader and writer: it loads the files the program exports and lists the
// stones of the final position; it plays games and writes them, and the program imports them.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "sgf/sgf_export.h"
#include "sgf/sgf_games.h"
#include "sgf/sgf_import.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// Debian 12 keeps it in /usr/games, Debian 13 in /usr/bin.
const QString kGnuGo = QStandardPaths::findExecutable(
    QStringLiteral("gnugo"), {QStringLiteral("/usr/games"), QStringLiteral("/usr/bin")});

// Runs GNU Go with `args`, feeding `input`; its standard output.
QString runGnuGo(const QStringList& args, const QString& input) {
    QProcess gnugo;
    gnugo.start(kGnuGo, args);
    EXPECT_TRUE(gnugo.waitForStarted()) << "GNU Go (Debian package gnugo) is needed";
    gnugo.write(input.toUtf8());
    gnugo.closeWriteChannel();
    EXPECT_TRUE(gnugo.waitForFinished(120000));
    return QString::fromUtf8(gnugo.readAllStandardOutput());
}

// "Q16" for (16, 4): GTP columns skip I, rows count from the bottom.
QString gtpVertex(int x, int y) {
    return QString(QStringLiteral("ABCDEFGHJKLMNOPQRST")[x - 1]) + QString::number(20 - y);
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The stones of each colour in GTP vertices.
struct Stones {
    QStringList black, white;
};

Stones stonesOf(const StoneGrid& grid) {
    Stones s;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (grid.at(x, y) == StoneColour::Black) s.black << gtpVertex(x, y);
            if (grid.at(x, y) == StoneColour::White) s.white << gtpVertex(x, y);
        }
    return {sorted(s.black), sorted(s.white)};
}

// GNU Go's final position of an SGF file.
Stones gnuGoStones(const QString& file) {
    const QString out =
        runGnuGo({QStringLiteral("--mode"), QStringLiteral("gtp")},
                 QStringLiteral("loadsgf %1\nlist_stones black\nlist_stones white\nquit\n").arg(file));
    const QStringList answers = out.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    EXPECT_GE(answers.size(), 3) << out.toStdString();
    if (answers.size() < 3) return {};
    EXPECT_TRUE(answers[0].startsWith(u'=')) << out.toStdString();
    auto vertices = [](QString answer) {
        return sorted(answer.remove(0, 1).split(u' ', Qt::SkipEmptyParts));
    };
    return {vertices(answers[1]), vertices(answers[2])};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(GnuGo, LoadsOurExportsWithTheProgramsFinalPosition) {
    QTemporaryDir dir;
    int n = 0;
    for (const QString& record : {evenGameWithCaptures(), handicapGameWithCaptures(), quietGame()}) {
        const MoveTable table = tableOf(record);
        const SgfExportResult sgf = ExportSgf(table, {QStringLiteral("山田"), QStringLiteral("01")});
        const QString file = dir.filePath(QStringLiteral("game%1.sgf").arg(++n));
        writeFile(file, sgf.text.toUtf8());
        const Stones ours = stonesOf(finalPosition(table));
        const Stones theirs = gnuGoStones(file);
        EXPECT_EQ(theirs.black, ours.black) << n;
        EXPECT_EQ(theirs.white, ours.white) << n;
        EXPECT_FALSE(ours.black.isEmpty());
    }
}

TEST(GnuGo, GamesItWritesAreImportedWithItsFinalPosition) {
    QTemporaryDir dir;
    // Three games: GNU Go alone with two handicap stones, alone in an even game, and going on from our
    // game with captures (so that its file holds captures for certain).
    const QString ours = dir.filePath(QStringLiteral("ours.sgf"));
    writeFile(ours, ExportSgf(tableOf(evenGameWithCaptures()), {QStringLiteral("山田"), QStringLiteral("01")})
                        .text.toUtf8());
    const QList<QStringList> games = {
        {QStringLiteral("--handicap"), QStringLiteral("2"), QStringLiteral("--komi"), QStringLiteral("0.5")},
        {QStringLiteral("--komi"), QStringLiteral("6.5")},
        {QStringLiteral("-l"), ours},
    };
    int n = 0;
    for (const QStringList& setup : games) {
        const QString file = dir.filePath(QStringLiteral("gnugo%1.sgf").arg(++n));
        runGnuGo(QStringList{QStringLiteral("--mode"), QStringLiteral("ascii"), QStringLiteral("--level"),
                             QStringLiteral("1"), QStringLiteral("--seed"), QString::number(n)} +
                     setup,
                 QStringLiteral("play 30\nsave %1\nquit\n").arg(file));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "GNU Go wrote no game " << n;
        const SgfImportResult imported = ImportSgf(f.readAll(), QDate(2024, 5, 6), QStringLiteral("黒"));
        ASSERT_TRUE(imported.ok()) << n << ": " << imported.refusal->toStdString();
        EXPECT_GE(imported.moves, 30) << n;
        if (n == 1) {
            EXPECT_EQ(imported.handicapStones, 2);
        }
        if (n == 3) {
            EXPECT_GE(imported.takenOff, 3);
        }
        const MoveTable table = tableOf(imported.recordText);
        ASSERT_TRUE(table.readWhole);
        const Stones program = stonesOf(finalPosition(table));
        const Stones theirs = gnuGoStones(file);
        EXPECT_EQ(program.black, theirs.black) << n;
        EXPECT_EQ(program.white, theirs.white) << n;
    }
}

// The shapes of files from elsewhere that the import takes (variations, repeated properties, passes at
// the end, komi times 100, other character sets) each end in GNU Go's position. (GNU Go does not read a
// tree without the ";" of its first node.)
TEST(GnuGo, FilesFromElsewhereEndInItsPosition) {
    const struct {
        const char* name;
        QByteArray sgf;
    } files[] = {
        {"variations", "(;GM[1]SZ[19];B[pd];W[dd](;B[pq];W[dp](;B[fq])(;B[cn]))(;B[dp];W[pp]))"},
        {"variation at the start", "(;GM[1]SZ[19]HA[2]AB[dd][pp](;W[pd];B[dp])(;W[dp]))"},
        {"repeated properties", "(;GM[1]SZ[19]AB[dd]AB[pp]AB[dp]C[a]C[b];W[pd]C[x]C[y];B[jj])"},
        {"captures in the main line only", "(;B[ba];W[aa];B[ab](;W[pp];B[qq])(;W[bb]))"},
        {"passes and komi times 100", "(;GM[1]SZ[19]KM[750]RE[W+R];B[pd];W[dd];B[];W[tt])"},
        {"Chinese comments",
         "(;GM[1]SZ[19]CA[gb2312]PB[\xce\xa7]C[\xce\xa7\xc6\xe5];B[pd]C[\xd6\xd0];W[dd])"},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString file = dir.filePath(QStringLiteral("shape%1.sgf").arg(++n));
        writeFile(file, f.sgf);
        const SgfImportResult imported = ImportSgf(f.sgf, QDate(2024, 5, 6), QStringLiteral("黒"));
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        const MoveTable table = tableOf(imported.recordText);
        ASSERT_TRUE(table.readWhole);
        const Stones program = stonesOf(finalPosition(table));
        const Stones theirs = gnuGoStones(file);
        EXPECT_EQ(program.black, theirs.black);
        EXPECT_EQ(program.white, theirs.white);
        EXPECT_FALSE(program.black.isEmpty());
    }
}
