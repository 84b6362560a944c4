#pragma once
// A plain text window of the program's own, for a help or terms file that the desktop could not open in a
// text editor. It reads the file as code page 932 and saves it back the same way, through the atomic
// writer; a file with bytes that are not code page 932 is shown but not saved, so that nothing of it is
// lost. Closing with changes that are not saved asks first.
#include <QString>
#include <QWidget>

#include "platform/message_boxes.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace rupora {

class TextFileWindow : public QWidget {
    Q_OBJECT
public:
    // Reads `path`; `reason` is shown above the text (why this window and not the desktop's editor).
    TextFileWindow(MessageBoxes& boxes, const QString& path, const QString& reason);

    const QString& path() const { return path_; }
    bool readOnly() const { return readOnly_; }

    QLabel* Note = nullptr;
    QPlainTextEdit* Text = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* Close = nullptr;

    // Writes the text to the file; false (and told) when it could not be saved.
    bool save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load(const QString& reason);

    MessageBoxes& boxes_;
    QString path_;
    bool readOnly_ = false;
};

} // namespace rupora
