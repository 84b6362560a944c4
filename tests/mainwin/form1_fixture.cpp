/*
 * Reads game fixtures from the source tree and runs an action inside the event loop, with a 20
 * second guard against hanging.
 */
#include "form1_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace rupora::test {

QString FixtureText(const QString& name) {
    QFile file(QStringLiteral(RUPORA_SOURCE_DIR "/tests/mainwin/fixtures/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

int RunUntilTheProgramEnds(const std::function<void()>& act) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);
    // Queued rather than called, because an exit asked for before exec() runs has no effect.
    QTimer::singleShot(0, act);
    return QApplication::exec();
}

} // namespace rupora::test
