#pragma once
// "プリンタ選択": the printer for cards (the reply and the address side) and the one for A4 pages (the
// game figure and the screen copy), each a list of the system's printers headed by the default printer.
// OK stores the choice in PrinterSet.dat (printing/printer_choice.h); the system's default printer stays
// as it is. Opened from the print panel and from both card windows, without blocking them.
#include <QDialog>
#include <array>

#include "platform/platform.h"
#include "printing/printer_choice.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rupora {

class PrinterChoiceDialog : public QDialog {
    Q_OBJECT
public:
    PrinterChoiceDialog(Platform& platform, const QString& appFolder, QWidget* parent);

    // 0: cards, 1: A4 pages. The first entry of each is the default printer.
    std::array<QComboBox*, 2> lists{};
    QLabel* note = nullptr; // what is wrong with the stored choice, if anything
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // What the lists say now.
    PrinterChoices choices() const;

    // Stores the choice; an unreadable file is replaced only when the user agrees. Closes the window
    // when the choice is stored.
    void accept() override;

private:
    Platform& platform_;
    QString appFolder_;
    bool unreadable_ = false;
};

// Opens the window over `parent` (window-modal, not blocking) and deletes it when it closes.
PrinterChoiceDialog* OpenPrinterChoice(Platform& platform, const QString& appFolder, QWidget* parent);

} // namespace rupora
