#pragma once
// The desktop's text editor, started on a file without waiting for it.
#include <QString>

namespace rupora {

class TextEditor {
public:
    virtual ~TextEditor() = default;
    // Opens `path` in the editor. A missing file is reported to the user instead.
    virtual void open(const QString& path) = 0;
};

} // namespace rupora
