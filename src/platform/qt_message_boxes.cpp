#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rupora {

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgButtons buttons,
                               MsgIcon icon) {
    QMessageBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, prompt,
                    QMessageBox::Ok, QApplication::activeWindow());
    QAbstractButton* pdf = nullptr;
    if (buttons == MsgButtons::OkPdfCancel)
        pdf = box.addButton(QStringLiteral("PDF に保存"), QMessageBox::ActionRole);
    if (buttons != MsgButtons::Ok) {
        box.addButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.setDefaultButton(QMessageBox::Ok);
    // Closing the box through its frame counts as Cancel where there is one.
    const int pressed = box.exec();
    if (pdf && box.clickedButton() == pdf) return MsgAnswer::Pdf;
    return pressed == QMessageBox::Ok  ? MsgAnswer::Ok
           : buttons == MsgButtons::Ok ? MsgAnswer::Ok
                                       : MsgAnswer::Cancel;
}

} // namespace rupora
