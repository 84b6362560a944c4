#pragma once
// Every writer of the program, each over a small data folder of its own (a record with its backup, the
// settings, the copy for ネトラ), for the tests that make the disk fail under them.
#include "games/game_files.h"
#include "overview/sgf_bulk_import.h"
#include "registration/netora_export.h"
#include "store/field_reader.h"
#include "store/record_file.h"
#include "store/save_batch.h"
#include "store/settings.h"
#include "support/record_builder.h"
#include "support/temp_home.h"
#include "transfer/data_import.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

namespace rupora::test {

inline const QString kRecord = u"対局中棋譜/山田/第１局.txt"_qs;
// SGF files to import, one with what the import keeps beside the record (the players, the result).
inline const QStringList kSgfFiles = {u"sgf/一回戦.sgf"_qs, u"sgf/二回戦.sgf"_qs};

inline QString entry(int stone, int x, int y) {
    return test::EntryLine({stone, x, y, u"右上隅小目"_qs});
}

// A record of 120 moves, as the one that a full disk once turned into 0 bytes.
inline QString longRecord() {
    return test::RowByRowRecord(120, u"右上隅小目"_qs);
}

// A data folder brought in by "データの取り込み", outside every test's own: a new game of 山田's, his address
// and his messages. Made once, before any test makes the disk fail.
inline QString importSource() {
    static QTemporaryDir dir;
    static const bool written = [] {
        const auto write = [](const QString& name, const QString& text) {
            const QString path = dir.filePath(u"ルポラ/"_qs + name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(encodeCp932(text).value()) > 0;
        };
        return write(u"対局中棋譜/山田/第５局.txt"_qs, longRecord()) &&
               write(u"Address/山田.txt"_qs, u"\r\n東京都千代田区千代田 1-1\r\n\r\n\r\n山田様\r\n\r\n"_qs) &&
               write(u"Message/山田.txt"_qs, u"お元気ですか。次の一手をお送りします。\r\n"_qs);
    }();
    EXPECT_TRUE(written);
    return dir.path();
}

// Every file under the folder with its bytes.
inline std::map<QString, QByteArray> snapshot(const TempHome& home) {
    std::map<QString, QByteArray> files;
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = readFileBytes(path).value_or("<unreadable>");
    }
    return files;
}

// 0: the writer reported success; 1: it reported a failure.
inline int outcome(bool ok) {
    return ok ? 0 : 1;
}

struct Writer {
    const char* name;
    std::function<int(const TempHome&)> write;
};

inline MoveTable loadedRecord(const TempHome& home, int newMoves) {
    MoveTable t;
    ReadRecord(home.file(kRecord), t, 0, false);
    for (int i = 1; i <= newMoves; ++i) {
        MoveRow& row = t[t.lastSavedRow + i];
        row.stoneNo = qint16(120 + i);
        row.x = 19;
        row.y = qint16(i);
        row.kind = u'U';
    }
    return t;
}

// The writer's name in test names and messages.
inline void PrintTo(const Writer& w, std::ostream* out) {
    *out << w.name;
}

inline const Writer kWriters[] = {
    {"着手記録 (append)",
     [](const TempHome& h) {
         const MoveTable t = loadedRecord(h, 2);
         return outcome(
             AppendEntries(h.file(kRecord), h.file("Tmp.txt"), t, t.lastSavedRow + 2, QDate(2026, 12, 15))
                 .ok());
     }},
    {"指定以降 (rewrite)",
     [](const TempHome& h) {
         const MoveTable t = loadedRecord(h, 0);
         return outcome(RewriteUpToStone(h.file(kRecord), h.file("Tmp.txt"), t, 60, t.lastSavedRow).ok());
     }},
    {"復 元 (restore)",
     [](const TempHome& h) { return outcome(RestoreRecord(h.file(kRecord), h.file("Tmp.txt")).ok()); }},
    {"settings",
     [](const TempHome& h) {
         SettingsValues v;
         v.BoardColour = 12345;
         return outcome(SaveSettings(h.file("NetoraSet.dat"), v).ok());
     }},
    {"header change",
     [](const TempHome& h) {
         GameConditions c;
         c.handicapCode = 5;
         return outcome(
             !ChangeRegistration(h.file(u"対局中棋譜"_qs), u"山田"_qs, u"第１局"_qs, c, QDate(2026, 12, 15))
                  .has_value());
     }},
    {"new game",
     [](const TempHome& h) {
         return outcome(!RegisterNewGame({h.file(u"対局中棋譜"_qs), h.path()}, u"山田"_qs, u"第２局"_qs, {},
                                         QDate(2026, 12, 15))
                             .has_value());
     }},
    {"copy for ネトラ",
     [](const TempHome& h) {
         const MoveTable t = loadedRecord(h, 0);
         return outcome(
             !ExportForNetora(h.file("export"), u"山田"_qs, u"第１局"_qs, t, t.lastSavedRow).has_value());
     }},
    {"files written together (SaveBatch)",
     [](const TempHome& h) {
         SaveBatch batch;
         const int record = batch.add(h.file(kRecord), "2002/07/13, 0 , 1 , 31 ,白\r\n");
         batch.add(h.file(u"NetoraSet.dat"_qs), QByteArray(" 1 \r\n").repeated(15), record);
         batch.add(h.file(u"export/山田/第１局.txt"_qs), "the new export of the game\r\n");
         const SaveBatchOutcome written = batch.commit();
         return outcome(std::all_of(written.files.begin(), written.files.end(),
                                    [](const SaveResult& r) { return r.ok(); }));
     }},
    {"データの取り込み",
     [](const TempHome& h) {
         const ImportSource source = ReadFolderSource(importSource(), h.path());
         const ImportPlan plan = PlanImport(source, h.path(), false);
         const ImportOutcome copied = RunImport(source, plan, h.path());
         return outcome(copied.copied == 3 && copied.failures.isEmpty());
     }},
    {"SGF files imported at once (the overview, rupora-sgf)",
     [](const TempHome& h) {
         QStringList paths;
         for (const QString& file : kSgfFiles)
             paths << h.file(file);
         const auto lines =
             ImportSgfFiles(h.file(u"対局中棋譜"_qs), u"山田"_qs, paths, QDate(2026, 12, 15), u"黒"_qs);
         return outcome(std::all_of(lines.begin(), lines.end(),
                                    [](const BulkImportLine& l) { return l.refusal.isEmpty(); }));
     }},
};

inline void writeOldFiles(const TempHome& home) {
    home.write(kRecord, longRecord());
    home.write(u"Tmp.txt"_qs, longRecord() + entry(121, 19, 19));
    home.write(u"NetoraSet.dat"_qs, u" 0 \r\n"_qs.repeated(15));
    home.write(u"export/山田/第１局.txt"_qs, u"old export\r\n"_qs);
    home.write(u"export/山田/ﾊﾞｯｸﾃﾞｰﾀ/第１局.txt"_qs, u"old export\r\n"_qs);
    home.writeBytes(kSgfFiles[0], "(;GM[1]FF[4]CA[UTF-8]SZ[19]PB[柯洁]PW[AlphaGo]RE[W+R];B[pd];W[dp])");
    home.writeBytes(kSgfFiles[1], "(;GM[1]FF[4]SZ[19];B[pd])");
    (void)importSource();
}

} // namespace rupora::test
