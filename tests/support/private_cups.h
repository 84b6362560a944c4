#pragma once
// The private CUPS server of the printing tests (tests/support/cups/private_cups.sh), seen from a test
// program. Under ctest the fixture "private_cups" has started it and RUPORA_CUPS_DIR names its folder;
// a test program started by hand starts a server of its own in a fresh
// folder below /tmp and stops it at the end. Either way the queue "rupora-test" is the default printer
// and writes each job to printedPdf().
//
// Make one PrivateCups before anything asks CUPS for a printer: the CUPS library reads CUPS_SERVER once.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QUuid>

namespace rupora::test {

// Makes `queue` this program's default printer for as long as it lives (through PRINTER, which the CUPS
// library reads before the server's default); the server's own default stays.
class DefaultQueue {
public:
    explicit DefaultQueue(const QString& queue) : old_(qgetenv("PRINTER")) {
        qputenv("PRINTER", queue.toLocal8Bit());
    }
    ~DefaultQueue() {
        if (old_.isEmpty())
            qunsetenv("PRINTER");
        else
            qputenv("PRINTER", old_);
    }
    DefaultQueue(const DefaultQueue&) = delete;
    DefaultQueue& operator=(const DefaultQueue&) = delete;

private:
    QByteArray old_;
};

class PrivateCups {
public:
    PrivateCups() {
        dir_ = qEnvironmentVariable("RUPORA_CUPS_DIR"); // the ctest fixture's server
        if (dir_.isEmpty()) {
            // /tmp, not $TMPDIR: the filters run as lp and must reach the folder.
            dir_ = QStringLiteral("/tmp/rupora-cups-") +
                   QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
            owned_ = true;
            started_ = run(QStringLiteral("start"));
        }
        qputenv("CUPS_SERVER", (dir_ + QStringLiteral("/cups.sock")).toLocal8Bit());
    }
    ~PrivateCups() {
        if (owned_) run(QStringLiteral("stop"));
    }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    static QString queueName() { return QStringLiteral("rupora-test"); }
    // A queue whose PPD gives every paper margins (as most printers report them: 11 and 13 points, 3.9
    // and 4.6 mm, on a postcard; 12, 14, 12 and 15 points on A4), and one without postcard paper. Both
    // write to printedPdf() as well.
    static QString marginsQueue() { return QStringLiteral("rupora-margins"); }
    static QString a4OnlyQueue() { return QStringLiteral("rupora-a4only"); }
    // A queue that takes no jobs.
    static QString refusingQueue() { return QStringLiteral("rupora-refusing"); }
    // False when the server is not listening (setupOutput() says why when it was ours to start).
    bool ready() const { return (!owned_ || started_) && QFile::exists(dir_ + QStringLiteral("/cups.sock")); }
    QString printedPdf() const { return dir_ + QStringLiteral("/printed.pdf"); }
    // Removes the last job's output, so that a job that fails leaves no old page behind.
    void forgetPrinted() const { QFile::remove(printedPdf()); }

    // Waits until no queue holds an unfinished job; false after `timeoutMs` or when lpstat fails.
    bool waitUntilIdle(int timeoutMs = 30000) const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")}); // every queue's jobs
            if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0) return false;
            if (lpstat.readAllStandardOutput().trimmed().isEmpty()) return true;
            QThread::msleep(50);
        }
        return false;
    }
    // The server's log, for the message of a failed test.
    QString log() const {
        QFile f(dir_ + QStringLiteral("/log/error_log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(4000)) : QString();
    }
    QString setupOutput() const { return owned_ ? setupOutput_ : QStringLiteral("no socket in ") + dir_; }

private:
    bool run(const QString& command) {
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral(RUPORA_SOURCE_DIR "/tests/support/cups/private_cups.sh"),
                     {command, dir_});
        const bool ok = script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
                        script.exitCode() == 0;
        setupOutput_ += QString::fromLocal8Bit(script.readAll());
        return ok;
    }

    QString dir_;
    QString setupOutput_;
    bool owned_ = false;
    bool started_ = false;
};

} // namespace rupora::test
