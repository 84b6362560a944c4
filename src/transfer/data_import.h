#pragma once
// Bringing the data of another data folder into this one: which of a source's files are the program's
// (records, address files, message histories, settings and the text files it keeps), under which name
// each goes into the data folder, and which cannot go. The plan is shown to the user before anything is
// written; the import then writes exactly what the plan says will be copied, never over a file that is
// there.
#include <QString>
#include <QStringList>
#include <vector>

#include "transfer/import_source.h"

namespace rupora {

enum class ImportKind {
    Game,     // a record in 対局中棋譜 or 退避後棋譜
    Address,  // Address/<opponent>.txt
    Message,  // Message/<opponent>.txt
    Settings, // a settings or text file of the data folder itself
    Other,    // a file the program does not use
};

enum class ImportFate {
    Copy,       // copied under its name
    KeepBoth,   // a file of its name is there: copied under a new name beside it
    Exists,     // a file of its name is there: not copied
    Unreadable, // not copied: the file or its name cannot be read or used
    Passed,     // not the program's file (or the program's own help text): not copied
};

struct ImportItem {
    ImportKind kind = ImportKind::Other;
    ImportFate fate = ImportFate::Passed;
    int file = -1;      // the index of its file in the source
    QString sourceName; // its path in the source, decoded, as shown
    QString rawName;    // its path as the bytes read without conversion would show ("\x8eR\x93c"),
                        // only when a part was converted from code page 932
    QString target;     // its path in the data folder, when it is copied (or would have been)
    QString opponent;   // the opponent of a record, address file or message history
    QStringList notes;  // Japanese: what the user should know about it
};

struct ImportPlan {
    QString root;       // the folder of the source that holds the data ("" for the source itself)
    bool found = false; // a records folder was found
    std::vector<ImportItem> items;

    int count(ImportKind kind, bool copied) const;
    int opponentsCopied() const; // opponents that get at least one record
};

// The name of a file or folder as the program should know it: kept when it is UTF-8, else read as code
// page 932 (a name written on Windows). `converted` tells which.
QString DecodeFileName(const QByteArray& raw, bool* converted = nullptr);

// A name's bytes as text: every byte above 0x7F, and the backslash (the second byte of 表, 能 …), as
// \xNN ("\x8eR\x93c" for 山田 in code page 932).
QString EscapedName(const QByteArray& raw);

// A path's bytes as text: its UTF-8 parts as they are, the others by EscapedName.
QString ShownPath(const QByteArray& rawPath);

// What importing `source` into the data folder `appFolder` would do. With `keepBoth`, a file whose name
// is taken is copied under a new name ("第１局（２）.txt") instead of being left out.
ImportPlan PlanImport(const ImportSource& source, const QString& appFolder, bool keepBoth);

// The plan as lines of text for the user: what was found, what will be copied, what not and why.
QString PlanText(const ImportSource& source, const ImportPlan& plan);

struct ImportOutcome {
    int copied = 0;
    QStringList failures; // Japanese, one line per file not written
    QStringList skipped;  // files that appeared in the data folder after the plan was made
};

// Copies every item the plan copies, each through the atomic writer, its folders made when missing.
// A target that exists by now is left alone and listed.
ImportOutcome RunImport(const ImportSource& source, const ImportPlan& plan, const QString& appFolder);

// The outcome as a message for the user.
QString OutcomeText(const ImportPlan& plan, const ImportOutcome& outcome);

} // namespace rupora
