#pragma once
// A program folder with games in progress and archived games, and a picture of every byte in it: each
// file's path and contents, each folder, each symbolic link with its target.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "store/folders.h"
#include "support/temp_home.h"

namespace rupora::test {

inline const QString kIP = kInProgressName;
inline const QString kAR = kArchiveName;

// Every entry under `root`, by its path from there: "<bytes>" of a file, "/" of a folder, "-> target"
// of a symbolic link (not followed).
inline QMap<QString, QByteArray> Snapshot(const QString& root) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            entries[key] = "-> " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            entries[key] = "/";
        else
            entries[key] = readFileBytes(path).value_or("?");
    }
    return entries;
}

// Games of two opponents in progress and one archived, each record with bytes of its own.
struct DataFolder {
    TempHome home;
    QString ip() const { return home.file(kIP); }
    QString ar() const { return home.file(kAR); }

    DataFolder() {
        MakeDataFolders(home.path());
        home.writeBytes(kIP + u"/山田/01.txt"_qs,
                        "2002/07/13, 0 , 1 , 31 ,\x8d\x95\r\n07-13-2002, 1 , 4 , 4 ,x\r\n");
        home.writeBytes(kIP + u"/山田/02.txt"_qs,
                        "2002/07/14, 0 , 1 , 31 ,\x94\x92\r\n\xff\xfe odd bytes\r\n");
        home.writeBytes(kIP + u"/鈴木/01.txt"_qs, "2003/01/01, 0 , 1 , 20 ,\x8d\x95\r\n");
        home.writeBytes(kAR + u"/田中/05.txt"_qs, "2001/05/05, 0 , 3 , 20 ,\x94\x92\r\n");
    }
};

} // namespace rupora::test
