// What grows with the number of games, for bench/growth.sh: the files it needs made, and the parts that
// run inside one program timed there. Figures only; never a test.
//   rupora_growth sgf N FOLDER              N SGF files 棋譜0001.sgf …, each another game
//   rupora_growth records N PER FOLDER [A]  FOLDER a data folder of N games in progress, PER an opponent
//                                           (対局者001 …), each the record the SGF import makes of a game,
//                                           and A archived games; an address file for every opponent
//   rupora_growth floor N FOLDER            the files an import of N games writes (a record and what its
//                                           SGF file said, each), one durable save after the other: seconds
//   rupora_growth data-import SOURCE DATA   "データの取り込み" of the data folder SOURCE into DATA: seconds
//                                           of the plan and of the copying
//   rupora_growth overview DATA             the overview of DATA's games: the rows read (first showing)
//                                           and from the cache, the window's first and later showing in
//                                           milliseconds (the median of five); the memory in MB the window
//                                           takes over a data folder without games, and its rows of DATA
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

#include "generated_game.h"
#include "overview/games_overview.h"
#include "overview/games_overview_window.h"
#include "overview/overview_cache.h"
#include "platform/platform.h"
#include "sgf/sgf_import.h"
#include "store/cp932.h"
#include "store/folders.h"
#include "store/kept_sgf_info.h"
#include "store/program_state.h"
#include "store/record_file.h"
#include "store/text_file.h"
#include "support/fakes.h"
#include "transfer/data_import.h"

using namespace rupora;

namespace {

const QDate kToday(2024, 5, 1);

QString Numbered(const QString& stem, int n, int width) {
    return stem + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

bool WritePlain(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The record the SGF import makes of game `n`, and what its file said.
SgfImportResult ImportedGame(int n) {
    return ImportSgf(bench::GeneratedGame(unsigned(1000 + n)), kToday, QStringLiteral("黒"));
}

QByteArray RecordBytes(const SgfImportResult& imported) {
    return encodeCp932(withCrlf(imported.recordText)).value_or(QByteArray());
}

int MakeSgfFiles(int count, const QString& folder) {
    QDir().mkpath(folder);
    for (int n = 1; n <= count; ++n)
        if (!WritePlain(folder + u'/' + Numbered(QStringLiteral("棋譜"), n, 4) + QStringLiteral(".sgf"),
                        bench::GeneratedGame(unsigned(1000 + n))))
            return 1;
    return 0;
}

// N games in progress, `perOpponent` an opponent, and `archived` more in the archive (as many an
// opponent), with an address file for every opponent, as a data folder in use holds them.
int MakeRecords(int count, int perOpponent, int archived, const QString& appFolder) {
    // Twenty different games are enough: the records' contents do not change what is timed.
    std::vector<QByteArray> records;
    for (int n = 0; n < 20; ++n)
        records.push_back(RecordBytes(ImportedGame(n)));
    for (const auto& [folderName, games] :
         {std::pair{kInProgressName, count}, std::pair{kArchiveName, archived}})
        for (int n = 0; n < games; ++n) {
            const QString opponent = Numbered(QStringLiteral("対局者"), n / perOpponent + 1, 3);
            const QString folder = appFolder + u'/' + folderName + u'/' + opponent;
            if (n % perOpponent == 0) {
                QDir().mkpath(folder);
                QDir().mkpath(appFolder + u'/' + kAddressName);
                if (!WritePlain(appFolder + u'/' + kAddressName + u'/' + opponent + QStringLiteral(".txt"),
                                encodeCp932(u"\r\n\r\n\r\n\r\n"_qs + opponent + u"様\r\n\r\n"_qs).value()))
                    return 1;
            }
            if (!WritePlain(folder + u'/' + Numbered(QStringLiteral("第"), n % perOpponent + 1, 4) +
                                QStringLiteral("局.txt"),
                            records[size_t(n % 20)]))
                return 1;
        }
    return 0;
}

double Seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

int Floor(int count, const QString& folder) {
    const SgfImportResult imported = ImportedGame(0);
    const QByteArray record = RecordBytes(imported);
    const QString records = folder + u'/' + kInProgressName;
    QDir().mkpath(records + QStringLiteral("/相手"));
    QDir().mkpath(records + u'/' + kKeptSgfInfoFolder + QStringLiteral("/相手"));
    QString info = QStringLiteral("rupora sgf info\n");
    for (const auto& [id, value] : imported.kept.values)
        info += id + u'\t' + value + u'\n';
    QElapsedTimer timer;
    timer.start();
    for (int n = 1; n <= count; ++n) {
        const QString game = Numbered(QStringLiteral("棋譜"), n, 4) + QStringLiteral(".txt");
        if (!saveFileBytes(records + QStringLiteral("/相手/") + game, record).ok() ||
            !saveFileBytes(records + u'/' + kKeptSgfInfoFolder + QStringLiteral("/相手/") + game,
                           info.toUtf8())
                 .ok())
            return 1;
    }
    std::printf("%.3f\n", Seconds(timer));
    return 0;
}

int DataImport(const QString& source, const QString& data) {
    QElapsedTimer timer;
    timer.start();
    const ImportSource read = ReadFolderSource(source, data);
    const ImportPlan plan = PlanImport(read, data, false);
    const double planned = Seconds(timer);
    timer.restart();
    const ImportOutcome outcome = RunImport(read, plan, data);
    std::printf("%.3f %.3f %d\n", planned, Seconds(timer), outcome.copied);
    return outcome.failures.isEmpty() ? 0 : 1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of `work`, the median of five runs, `before` run untimed ahead of each.
double Milliseconds(const std::function<void()>& before, const std::function<void()>& work) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        if (before) before();
        QElapsedTimer timer;
        timer.start();
        work();
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(runs);
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int Overview(int argc, char** argv, const QString& appFolder) {
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramState state;
    state.setFolders(appFolder);
    const QString cacheFile = OverviewCache::fileFor(state.InProgressFolder);
    const auto noCache = [&] { QFile::remove(cacheFile); };
    std::size_t rows = 0;
    const double read = Milliseconds(noCache, [&] {
        OverviewCache cache(cacheFile);
        rows = BuildOverview(state.InProgressFolder, kToday, &cache).size();
    });
    const double cached = Milliseconds({}, [&] {
        OverviewCache cache(cacheFile);
        rows = BuildOverview(state.InProgressFolder, kToday, &cache).size();
    });

    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock(kToday);
    FakePrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    // The main window is open before the overview: what Qt loads for a first window is not counted.
    QLabel mainWindow(QStringLiteral("対局の記録（棋譜）を選んでください"));
    mainWindow.show();
    QApplication::processEvents();
    // The window over a data folder without games, then over DATA's.
    QTemporaryDir empty;
    state.setFolders(empty.path());
    const double before = ResidentMegabytes();
    auto window = std::make_unique<GamesOverview>(state, platform, &mainWindow);
    window->show();
    window->Form_Activate();
    QApplication::processEvents();
    const double emptyWindow = ResidentMegabytes();
    state.setFolders(appFolder);
    noCache();
    window->Form_Activate();
    QApplication::processEvents();
    const double withRows = ResidentMegabytes();
    const auto show = [&] {
        window->Form_Activate();
        QApplication::processEvents();
    };
    const double first = Milliseconds(noCache, show);
    const double later = Milliseconds({}, show);
    std::printf("%zu %.1f %.1f %.1f %.1f %.1f %.1f\n", rows, read, cached, first, later, emptyWindow - before,
                withRows - emptyWindow);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
    if (argc == 4 && std::strcmp(argv[1], "sgf") == 0) return MakeSgfFiles(std::atoi(argv[2]), arg(3));
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "records") == 0)
        return MakeRecords(std::atoi(argv[2]), std::max(1, std::atoi(argv[3])),
                           argc == 6 ? std::atoi(argv[5]) : 0, arg(4));
    if (argc == 4 && std::strcmp(argv[1], "floor") == 0) return Floor(std::atoi(argv[2]), arg(3));
    if (argc == 4 && std::strcmp(argv[1], "data-import") == 0) return DataImport(arg(2), arg(3));
    if (argc == 3 && std::strcmp(argv[1], "overview") == 0) return Overview(argc, argv, arg(2));
    std::fprintf(stderr, "usage: rupora_growth sgf N FOLDER | records N PER FOLDER [A] | floor N FOLDER | "
                         "data-import SOURCE DATA | overview DATA\n");
    return 2;
}
