#pragma once
// A data folder as it arrives from a Windows computer: its folder and file names in code page 932, a
// record ending in ".TXT" with LF line ends, a record whose header cannot be read, a game the data folder
// here has already, the program's help text beside its own files. Written as a folder (names as raw
// bytes, as `unzip` leaves them) or as a zip file without the UTF-8 flag, deflated, as Windows makes it.
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/cp932.h"
#include "support/zip_writer.h"
#include "transfer/import_source.h"

namespace rupora::test {

inline QByteArray Sjis(const QString& text) {
    return encodeCp932(text).value_or(QByteArray());
}

struct OldFile {
    QString path; // inside the source, its names written in code page 932
    QByteArray bytes;
};

inline const QString kOldRoot = QStringLiteral("ルポラのデータ");

inline const QByteArray kYamadaFirst = Sjis(QStringLiteral("2024/04/01, 0 , 1 , 31 ,黒\r\n"
                                                           "04-18-2024, 1 , 16 , 4 ,小目です\r\n"
                                                           "04-20-2024, 2 , 4 , 4 ,\r\n"));
inline const QByteArray kYamadaSecond = Sjis(QStringLiteral("2024/03/01, 0 , 1 , 31 ,白\n"
                                                            "03-05-2024, 1 , 16 , 16 ,\n"));
inline const QByteArray kSuzukiOld = Sjis(QStringLiteral("2023/01/01, 0 , 1 , 31 ,黒\r\n"));
inline const QByteArray kSuzukiHere = Sjis(QStringLiteral("2024/04/29, 0 , 1 , 20 ,白\r\n"));
inline const QByteArray kSatoArchived = Sjis(QStringLiteral("2022/02/02, 0 , 1 , 31 ,黒\r\n"
                                                            "02-03-2022, 1 , 10 , 10 ,\r\n"));
inline const QByteArray kYamadaAddress =
    Sjis(QStringLiteral("100-0001\r\n東京都千代田区\r\n\r\n\r\n山田様\r\n\r\n"));
inline const QByteArray kYamadaMessages = Sjis(QStringLiteral("お元気ですか。\r\n\r\n"));
inline const QByteArray kOldSettings =
    Sjis(QStringLiteral("0\r\n1\r\n1\r\n0\r\n1\r\n0\r\n220\r\n179\r\n92\r\n"));

inline std::vector<OldFile> OldDataFiles() {
    const QString root = kOldRoot + u'/';
    return {
        {root + QStringLiteral("対局中棋譜/山田/第１局.txt"), kYamadaFirst},
        {root + QStringLiteral("対局中棋譜/山田/第２局.TXT"), kYamadaSecond},
        {root + QStringLiteral("対局中棋譜/鈴木/01.txt"), kSuzukiOld},
        {root + QStringLiteral("対局中棋譜/田中/壊れ.txt"), Sjis(QStringLiteral("壊れた内容\r\n"))},
        {root + QStringLiteral("退避後棋譜/能登/第１局.txt"), kSatoArchived},
        {root + QStringLiteral("Address/山田.txt"), kYamadaAddress},
        {root + QStringLiteral("Message/山田.TXT"), kYamadaMessages},
        {root + QStringLiteral("NetoraSet.dat"), kOldSettings},
        {root + QStringLiteral("着手説明.txt"), Sjis(QStringLiteral("説明\r\n"))},
    };
}

// The game the data folder here has already, under the name of one in the old folder.
inline const QString kSuzukiHerePath = QStringLiteral("対局中棋譜/鈴木/01.txt");

// Writes a file under `folder`, every name as the bytes given, its folders made.
inline void WriteRawFile(const QByteArray& folder, const QByteArray& rawPath, const QByteArray& bytes) {
    ::mkdir(folder.constData(), 0755);
    QByteArray path = folder;
    const QList<QByteArray> parts = rawPath.split('/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += '/' + parts[i];
        ::mkdir(path.constData(), 0755);
    }
    path += '/' + parts.last();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

// Removes a folder and everything in it by the bytes of their names, which QTemporaryDir cannot do for
// names that are not UTF-8.
inline void RemoveRawTree(const QByteArray& folder) {
    ::nftw(
        folder.constData(),
        [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

inline void WriteOldFolder(const QByteArray& folder, const std::vector<OldFile>& files) {
    for (const OldFile& f : files)
        WriteRawFile(folder, Sjis(f.path), f.bytes);
}

inline QByteArray OldZip(const std::vector<OldFile>& files) {
    std::vector<ZipEntry> entries;
    for (const OldFile& f : files)
        entries.push_back({Sjis(f.path), f.bytes, false, false, true});
    return ZipBytes(entries);
}

// Every file of a source as ReadSourceFiles reads it, by the files' indices.
inline std::vector<SourceBytes> ReadEveryFile(const ImportSource& source) {
    std::vector<SourceBytes> read(source.files.size());
    std::vector<int> all(source.files.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    ReadSourceFiles(source, all, [&](int file, SourceBytes bytes) {
        read[static_cast<size_t>(file)] = std::move(bytes);
        return true;
    });
    return read;
}

} // namespace rupora::test
