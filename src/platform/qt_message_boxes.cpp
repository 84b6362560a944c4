#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rupora {

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgButtons buttons,
                               MsgIcon icon) {
    QMessageBox box(icon == MsgIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, prompt,
                    QMessageBox::NoButton, QApplication::activeWindow());
    if (buttons == MsgButtons::SaveDiscardCancel) {
        QPushButton* save = box.addButton(QStringLiteral("着手記録する"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QStringLiteral("記録しない"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        // Closing the box through its frame is Cancel, as Esc is.
        return box.clickedButton() == save      ? MsgAnswer::Save
               : box.clickedButton() == discard ? MsgAnswer::Discard
                                                : MsgAnswer::Cancel;
    }
    if (buttons == MsgButtons::TakeOffKeepCancel) {
        QPushButton* takeOff = box.addButton(QStringLiteral("取り上げて記録する"), QMessageBox::AcceptRole);
        QPushButton* keep = box.addButton(QStringLiteral("そのまま記録する"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(takeOff);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == takeOff ? MsgAnswer::Ok
               : box.clickedButton() == keep  ? MsgAnswer::Discard
                                              : MsgAnswer::Cancel;
    }
    box.addButton(QMessageBox::Ok);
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
