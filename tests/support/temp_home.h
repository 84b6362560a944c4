#pragma once
// A program folder of its own for one test.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "store/cp932.h"
#include "store/text_file.h"

namespace rupora::test {

struct TempHome {
    QTemporaryDir dir;
    TempHome() { EXPECT_TRUE(dir.isValid()); }
    // A program folder inside `parent` (a file system of the test's own, say).
    explicit TempHome(const QString& parent) : dir(parent + QStringLiteral("/home-XXXXXX")) {
        EXPECT_TRUE(dir.isValid());
    }
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }

    // Writes `text` as code page 932 exactly as given (no line-end conversion); makes the folders.
    void write(const QString& name, const QString& text) const {
        const QString p = file(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        auto bytes = encodeCp932(text);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_TRUE(saveFileBytes(p, *bytes).ok());
    }
    void writeBytes(const QString& name, const QByteArray& bytes) const {
        const QString p = file(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        ASSERT_TRUE(saveFileBytes(p, bytes).ok());
    }
    QByteArray bytes(const QString& name) const { return readFileBytes(file(name)).value_or(QByteArray()); }
    QString text(const QString& name) const { return decodeCp932(bytes(name)); }
    bool exists(const QString& name) const { return QFileInfo::exists(file(name)); }
};

} // namespace rupora::test
