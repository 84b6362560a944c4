/*
 * Loads the stored choice into two combo boxes and writes it back on OK. Each entry carries the
 * printer's name as item data beside its visible text, and only the data is stored. Whether the
 * file was unreadable is remembered from construction until a save succeeds, as accept() has to
 * ask before replacing such a file. A refusal or a failed save leaves the window open with the
 * selections intact.
 */
#include "printing/printer_choice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rupora {
namespace {

const QString kTitle = QStringLiteral("プリンタ選択");

// The default printer first (an empty name), then every printer; a stored name the system no longer has
// stays in the list, marked, so that OK does not drop it unseen.
void FillList(QComboBox* list, const Printer& printer, const QString& chosen) {
    const QString fallback = printer.defaultPrinterName();
    list->addItem(fallback.isEmpty() ? QStringLiteral("通常使うプリンタ")
                                     : QStringLiteral("通常使うプリンタ（%1）").arg(fallback),
                  QString());
    const QStringList names = printer.printerNames();
    for (const QString& name : names)
        list->addItem(name, name);
    // The marker goes into the visible text only; the data keeps the bare name, so saving writes
    // back the name as it was.
    if (!chosen.isEmpty() && !names.contains(chosen))
        list->addItem(QStringLiteral("%1（見つかりません）").arg(chosen), chosen);
    // findData gives -1 when nothing matches, which max turns into 0, the default printer's entry.
    list->setCurrentIndex(std::max(0, list->findData(chosen)));
}

} // namespace

PrinterChoiceDialog::PrinterChoiceDialog(Platform& platform, const QString& appFolder, QWidget* parent)
    : QDialog(parent), platform_(platform), appFolder_(appFolder) {
    setWindowTitle(kTitle);
    const PrinterChoiceFile file = ReadPrinterChoices(appFolder);
    unreadable_ = file.status == PrinterChoiceFile::Status::Unreadable;

    auto* form = new QFormLayout;
    const QString captions[2] = {QStringLiteral("はがき（返信・宛名）"),
                                 QStringLiteral("Ａ４（棋譜・画面コピー）")};
    for (int i = 0; i < 2; ++i) {
        lists[i] = new QComboBox(this);
        // After an unreadable file both names are empty, so both lists start at the default
        // printer.
        FillList(lists[i], platform.printer, file.choices[i == 0 ? PrinterUse::Cards : PrinterUse::A4]);
        lists[i]->setAccessibleName(captions[i]);
        form->addRow(captions[i], lists[i]);
    }
    note = new QLabel(this);
    note->setWordWrap(true);
    if (unreadable_)
        note->setText(QStringLiteral("%1 を読めませんでした。今は通常使うプリンタに印刷します。")
                          .arg(kPrinterChoiceFileName));
    note->setVisible(unreadable_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    // accept is virtual, so this connection reaches the override below, which saves before
    // closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("印刷に使うプリンタを選んでください。"
                                                "（パソコンの「通常使うプリンタ」は変わりません。）"),
                                 this));
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

PrinterChoices PrinterChoiceDialog::choices() const {
    return {lists[0]->currentData().toString(), lists[1]->currentData().toString()};
}

void PrinterChoiceDialog::accept() {
    const QString path = QDir::toNativeSeparators(appFolder_ + u'/' + kPrinterChoiceFileName);
    // Asked before anything is written: any answer but OK returns with the file untouched.
    if (unreadable_ &&
        platform_.boxes.show(
            QStringLiteral("%1 は読めなかったファイルです。今の選択で書き換えますか？").arg(path), kTitle,
            MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok)
        return;
    const SaveResult saved = SavePrinterChoices(appFolder_, choices());
    if (!saved.ok()) {
        platform_.boxes.show(saved.message(), kTitle, MsgButtons::Ok, MsgIcon::Warning);
        // The base accept() is not reached, so the user can try again or cancel.
        return;
    }
    unreadable_ = false;
    QDialog::accept();
}

PrinterChoiceDialog* OpenPrinterChoice(Platform& platform, const QString& appFolder, QWidget* parent) {
    auto* dialog = new PrinterChoiceDialog(platform, appFolder, parent);
    // The dialog deletes itself on closing, so a caller must not use the returned pointer after
    // that. open() returns at once, while the window is still showing.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace rupora
