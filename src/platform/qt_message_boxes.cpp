#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace rupora {

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgButtons buttons,
                               MsgIcon icon) {
    QMessageBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, prompt,
                    QMessageBox::Ok, QApplication::activeWindow());
    if (buttons == MsgButtons::OkCancel) {
        box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.setDefaultButton(QMessageBox::Ok);
    // Closing the box through its frame counts as Cancel where there is one.
    return box.exec() == QMessageBox::Ok ? MsgAnswer::Ok
           : buttons == MsgButtons::Ok   ? MsgAnswer::Ok
                                         : MsgAnswer::Cancel;
}

} // namespace rupora
