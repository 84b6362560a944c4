/*
 * Puts Qt's modal dialogs behind the FileDialogs interface; it keeps no state, and cancelling
 * gives an empty result.
 */
#pragma once
#include "platform/file_dialogs.h"

namespace rupora {

// The desktop's file dialogs.
class QtFileDialogs : public FileDialogs {
public:
    QString pdfSavePath(const QString& suggested) override;
    QString sgfSavePath(const QString& suggested) override;
    QStringList sgfOpenPaths() override;
    QString folderPath(const QString& title) override;
    QString zipOpenPath() override;
};

} // namespace rupora
