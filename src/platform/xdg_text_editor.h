#pragma once
// The desktop's text editor through xdg-open, started without waiting for it. When xdg-open cannot be
// started, or ends with a failure (no text handler, or one that needs a terminal), the file is opened in
// the program's own text window instead, so that the user always sees it.
#include <QObject>
#include <memory>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/text_editor.h"
#include "platform/text_file_window.h"

namespace rupora {

class XdgTextEditor : public QObject, public TextEditor {
    Q_OBJECT
public:
    explicit XdgTextEditor(MessageBoxes& boxes);
    ~XdgTextEditor() override;
    // A missing file is told in a message box and not opened.
    void open(const QString& path) override;

    // The program's own window showing `path`, if one is open.
    TextFileWindow* windowOf(const QString& path) const;

Q_SIGNALS:
    // xdg-open has ended with success, or the file has been shown in the program's own window.
    void opened(const QString& path, bool inOwnWindow);

private:
    void openInOwnWindow(const QString& path, const QString& reason);

    MessageBoxes& boxes_;
    std::vector<std::unique_ptr<TextFileWindow>> windows_;
};

} // namespace rupora
