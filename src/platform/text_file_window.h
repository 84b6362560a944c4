#pragma once
// A plain text window of the program's own, for a help or terms file that the desktop could not open in a
// text editor. It reads the file as code page 932 and saves it back the same way, through the atomic
// writer; a file with bytes that are not code page 932 is shown but not saved, so that nothing of it is
// lost. Closing with changes that are not saved asks first.
//
// The program may write the file while it is shown (the results log, the reuse file). The window watches
// it: a window without changes reads it again; one with changes says so, and saving then asks and keeps
// the lines the program added (MergeAddedLines), so that neither side's lines are lost.
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/message_boxes.h"

class QFileSystemWatcher;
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
    // Whether the file on disk is no longer what the window read or saved last.
    bool changedOnDisk() const;

    QLabel* Note = nullptr;
    QPlainTextEdit* Text = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* Close = nullptr;

    // Writes the text to the file; false (and told) when it could not be saved or the user kept the file
    // as it is. A file changed on disk since it was read is saved only after the user agreed, with the
    // lines added there put into the text.
    bool save();

    // Looks at the file again: read afresh when it changed and the window has no changes, marked as
    // changed otherwise. Runs whenever the file or its folder changes, and when the window is raised.
    void checkFile();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc closes the window, as "閉じる" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void showNote(const QString& status);
    void watch();

    MessageBoxes& boxes_;
    QString path_;
    QString reason_;
    bool readOnly_ = false;
    std::optional<QByteArray> shownBytes_; // the file as last read or saved
    QString shownText_;                    // its text, line ends as in the window
    QFileSystemWatcher* watcher_ = nullptr;
};

} // namespace rupora
