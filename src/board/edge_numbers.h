#pragma once
// Which coordinate strips the main window shows and what its caption reads. On a screen of at most
// 600 pixels the top strip does not fit: the column numbers go into the window caption instead.
#include <QString>

namespace rupora {

inline const QString kMainCaption = QStringLiteral("ルポラ Ｖ３．０");

struct EdgeNumbersLayout {
    QString caption;
    bool showTopStrip = false;  // Picture6
    bool showLeftStrip = false; // Picture2
};

EdgeNumbersLayout EdgeNumbers(bool tallScreen, qint64 showBoardNumbers, qint64 altTopPitch);

} // namespace rupora
