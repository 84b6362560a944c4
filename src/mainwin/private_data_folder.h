#pragma once
// A data folder that other accounts of the computer can open, told once at start.
#include <QString>

#include "platform/message_boxes.h"

namespace rupora {

// Beside the settings file: that the user was asked whether to make the data folder private and kept it
// as it was (or it could not be changed). Its one line says so in Japanese; while it is there the
// question is not asked again. Removing it brings the question back at the next start.
inline const QString kFolderAccessFileName = QStringLiteral("FolderAccess.dat");

inline const QString kFolderAccessTitle = QStringLiteral("データフォルダの権限");

// When accounts other than the user's may open the data folder (its group or everyone may read, write or
// enter it) and the user was not asked before, asks whether to make it the user's alone (OK: 0755
// becomes 0700). キャンセル keeps it as it is and writes kFolderAccessFileName, so that the next start
// does not ask again; so does a change that fails, after saying why. Nothing changes without the user's
// OK. Call it while holding the data folder's lock, in a folder the program can write.
void OfferPrivateDataFolder(const QString& appFolder, MessageBoxes& boxes);

} // namespace rupora
