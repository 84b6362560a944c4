#pragma once
// A text editor that remembers the files it was asked to open.
#include <QStringList>

#include "platform/text_editor.h"

namespace rupora {

class FakeTextEditor : public TextEditor {
public:
    QStringList opened;
    void open(const QString& path) override { opened << path; }
};

} // namespace rupora
