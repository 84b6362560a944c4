#pragma once
#include "platform/file_dialogs.h"

namespace rupora {

// The desktop's save dialog.
class QtFileDialogs : public FileDialogs {
public:
    QString pdfSavePath(const QString& suggested) override;
};

} // namespace rupora
