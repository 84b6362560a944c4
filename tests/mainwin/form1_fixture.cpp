#include "form1_fixture.h"

#include <QFile>

namespace rupora::test {

QString FixtureText(const QString& name) {
    QFile file(QStringLiteral(RUPORA_SOURCE_DIR "/tests/mainwin/fixtures/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace rupora::test
