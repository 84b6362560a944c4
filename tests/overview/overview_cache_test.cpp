// The overview's cache: rows from it are the rows a reading gives, a changed record is read again, an
// unchanged one is not, and a cache file that cannot be read is replaced.
#include "overview/overview_cache.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "overview/games_overview.h"
#include "overview/overview_folder.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

struct CachedFolder {
    TempHome home;
    QString records = home.file(QStringLiteral("対局中棋譜"));
    QString cacheFile = home.file(QStringLiteral("cache/overview.txt"));
    CachedFolder() { writeOverviewGames(home); }
    std::vector<OverviewRow> build(const QDate& today = kOverviewToday) const {
        OverviewCache cache(cacheFile);
        return BuildOverview(records, today, &cache);
    }
};

} // namespace

TEST(OverviewCache, RowsFromTheCacheAreTheRowsOfAReading) {
    CachedFolder f;
    const QStringList read = ShownRows(BuildOverview(f.records, kOverviewToday));
    EXPECT_EQ(ShownRows(f.build()), read); // the cache is filled
    ASSERT_TRUE(QFile::exists(f.cacheFile));
    EXPECT_EQ(ShownRows(f.build()), read); // and read
    const QByteArray kept = f.home.bytes(QStringLiteral("cache/overview.txt"));
    EXPECT_EQ(ShownRows(f.build()), read); // and kept whole by a showing that read nothing
    EXPECT_EQ(f.home.bytes(QStringLiteral("cache/overview.txt")), kept);
    EXPECT_EQ(kept.count('\n'), 1 + read.size());
    // Days waiting are counted from the day of the showing, not the day the row was kept.
    const auto later = f.build(kOverviewToday.addDays(10));
    EXPECT_EQ(later.front().daysSince, BuildOverview(f.records, kOverviewToday).front().daysSince + 10);
}

TEST(OverviewCache, ARecordSavedSinceIsReadAgainAndAnUntouchedOneIsNot) {
    CachedFolder f;
    f.build();
    const QString yamada = QStringLiteral("対局中棋譜/山田/01.txt");
    // Saved by the program: a new file with one more entry.
    f.home.write(yamada, f.home.text(yamada) + QStringLiteral("04-30-2024, 4 , 4 , 16 ,") +
                             QString(30, u' ') + QStringLiteral("\r\n"));
    auto lastMoveOf = [](const std::vector<OverviewRow>& rows, const QString& opponent, const QString& game) {
        for (const OverviewRow& r : rows)
            if (r.opponent == opponent && r.game == game) return r.lastMove;
        return -1;
    };
    EXPECT_EQ(lastMoveOf(f.build(), u"山田"_qs, u"01"_qs), 4);

    // The same bytes' length written over the file in place, its time put back: the cache's row stands,
    // which shows that an unchanged stamp is not read again.
    const QByteArray path = QFile::encodeName(f.home.file(yamada));
    struct stat before {};
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    QFile file(f.home.file(yamada));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    QByteArray changed = bytes;
    changed.replace(QByteArray(" 4 , 4 , 16 ,"), QByteArray(" 3 , 4 , 16 ,"));
    ASSERT_NE(changed, bytes);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(changed), changed.size());
    file.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    EXPECT_EQ(lastMoveOf(f.build(), u"山田"_qs, u"01"_qs), 4);
    EXPECT_EQ(lastMoveOf(BuildOverview(f.records, kOverviewToday), u"山田"_qs, u"01"_qs), 3);
}

TEST(OverviewCache, AnUnreadableCacheIsReplacedAndGoneGamesAreDropped) {
    CachedFolder f;
    const QStringList read = ShownRows(BuildOverview(f.records, kOverviewToday));
    for (const QByteArray& garbage :
         {QByteArray("\xff\xfe garbage\n1\t2\n"), QByteArray("rupora overview cache 1\n山田\t01\tx\ty\n"),
          QByteArray()}) {
        f.home.writeBytes(QStringLiteral("cache/overview.txt"), garbage);
        EXPECT_EQ(ShownRows(f.build()), read);
        EXPECT_TRUE(
            f.home.bytes(QStringLiteral("cache/overview.txt")).startsWith("rupora overview cache 1\n"));
    }
    ASSERT_TRUE(QFile::remove(f.home.file(QStringLiteral("対局中棋譜/田中/壊れ.txt"))));
    EXPECT_EQ(f.build().size(), read.size() - 1);
    EXPECT_FALSE(f.home.bytes(QStringLiteral("cache/overview.txt")).contains("壊れ"));
}
