#pragma once
// What the whole program shares while it runs: the folders, the settings, the header of the game the
// main window read last, and the choices that survive a visit to another window. One object, owned by
// main() and handed to every window by reference.
#include <QString>

#include "store/board_array.h"
#include "store/folders.h"
#include "store/move_table.h"
#include "store/settings.h"

namespace rupora {

struct ProgramState : SettingsValues {
    QString AppFolder;
    QString InProgressFolder;
    QString ArchiveFolder;
    QString RecordsFolder;
    // Where the help texts and the starter terms list come from (StarterSourceFolder).
    QString StarterFolder = QStringLiteral(":/starter");

    // Header of the game last read by the main window.
    qint16 GameHandicapCode = 0;
    qint16 GameKomiCode = 0;
    QString GameUserColour;
    QString GameDateText;

    int SelectedOpponentIndex = 0;
    int SelectedGameIndex = -1;
    bool ReplyNeedsRebuild = false;

    // Sets the folder variables from the program folder; RecordsFolder becomes the in-progress folder.
    void setFolders(const QString& appFolder) {
        AppFolder = appFolder;
        InProgressFolder = appFolder + u'/' + kInProgressName;
        ArchiveFolder = appFolder + u'/' + kArchiveName;
        RecordsFolder = InProgressFolder;
    }
    // Whether the records folder in use is the archived games' (退避後棋譜).
    bool archiveInUse() const { return !ArchiveFolder.isEmpty() && RecordsFolder == ArchiveFolder; }
    QString settingsPath() const { return AppFolder + u'/' + kSettingsFileName; }
    SettingsValues& settings() { return *this; }
    const SettingsValues& settings() const { return *this; }
};

} // namespace rupora
