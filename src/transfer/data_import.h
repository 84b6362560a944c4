#pragma once
// Bringing the data of another data folder into this one: which of a source's files are the program's
// (records, address files, message histories, settings and the text files it keeps), under which name
// each goes into the data folder, and which cannot go. The plan is shown to the user before anything is
// written; the import then writes exactly what the plan says will be copied, never over a file that is
// there.
#include <QString>
#include <QStringList>
#include <functional>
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

    // What the look at the source found, independent of the data folder: kept so that the plan can be
    // placed again (another choice of "両方残す", the data folder changed) without reading the source
    // again.
    ImportFate found = ImportFate::Passed; // Copy (the program's file, read and usable), Unreadable, Passed
    QString ownTarget;                     // its path in the data folder under its own name
    QStringList foundNotes;
    qint64 size = -1;  // its length in bytes, when read
    QByteArray digest; // and the SHA-256 of its bytes
};

struct ImportPlan {
    QString root;         // the folder of the source that holds the data ("" for the source itself)
    bool found = false;   // a records folder was found
    bool stopped = false; // the user stopped the look at the source: nothing can be copied
    std::vector<ImportItem> items;

    int count(ImportKind kind, bool copied) const;
    int opponentsCopied() const; // opponents that get at least one record
};

// Told after each file read or written, with how many of how many; false stops the work.
using ImportProgress = std::function<bool(int done, int total)>;

// The name of a file or folder as the program should know it: kept when it is UTF-8, else read as code
// page 932 (a name written on Windows). `converted` tells which.
QString DecodeFileName(const QByteArray& raw, bool* converted = nullptr);

// A name's bytes as text: every byte above 0x7F, and the backslash (the second byte of 表, 能 …), as
// \xNN ("\x8eR\x93c" for 山田 in code page 932).
QString EscapedName(const QByteArray& raw);

// A path's bytes as text: its UTF-8 parts as they are, the others by EscapedName.
QString ShownPath(const QByteArray& rawPath);

// The first half of a plan: what each file of `source` is, by its name, and, for the program's files in
// its data folder, by its content, read here one file at a time (nothing else of the source is read).
// Every item's `fate` is what was found; PlaceImport decides what becomes of it.
ImportPlan SurveyImport(const ImportSource& source, const ImportProgress& progress = {});

// The second half: what importing into the data folder `appFolder` does with each item. With `keepBoth`,
// a file whose name is taken is copied under a new name ("第１局（２）.txt") instead of being left out,
// unless a file of the same bytes is there already (under its name or such a new name). Reads only the
// data folder.
void PlaceImport(ImportPlan& plan, const QString& appFolder, bool keepBoth);

// Both halves at once.
ImportPlan PlanImport(const ImportSource& source, const QString& appFolder, bool keepBoth,
                      const ImportProgress& progress = {});

// The plan as lines of text for the user: what was found, what will be copied, what not and why.
QString PlanText(const ImportSource& source, const ImportPlan& plan);

struct ImportOutcome {
    int copied = 0;
    std::vector<int> copiedItems; // the items written, as indices into the plan's items
    QStringList failures;         // Japanese, one line per file not written
    QStringList skipped;          // files that appeared in the data folder after the plan was made
    bool stopped = false;         // the user stopped the import
    QStringList notCopied;        // then: the files the plan would still have copied
    QStringList remarks;          // Japanese: what else the user should know (folders not synced)
};

// Copies every item the plan copies, each read from the source once more (one at a time) and checked
// to be what the plan saw, its folders made when missing, and written through the atomic writer, many
// files together (store/save_batch.h). A target that exists by now (in the data folder as listed once for
// each opponent at the start, or appearing under its name while it is written) is left alone and listed.
// When `progress` stops it, what was read is written all the same (every file whole) and the rest is
// listed as not copied.
ImportOutcome RunImport(const ImportSource& source, const ImportPlan& plan, const QString& appFolder,
                        const ImportProgress& progress = {});

// The outcome as a message for the user.
QString OutcomeText(const ImportPlan& plan, const ImportOutcome& outcome);

// What tells a file's bytes from any other's (SHA-256).
QByteArray ImportDigest(const QByteArray& bytes);

} // namespace rupora
