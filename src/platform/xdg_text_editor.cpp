#include "platform/xdg_text_editor.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStringList>

#include "platform/display_fit.h"

namespace rupora {

XdgTextEditor::XdgTextEditor(MessageBoxes& boxes) : boxes_(boxes) {}

XdgTextEditor::~XdgTextEditor() {
    // An xdg-open still running at the end keeps the editor it started: it is let go, not killed, and
    // nothing of ours is called when it ends.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect(this);
        process->setParent(nullptr);
    }
}

void XdgTextEditor::open(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        boxes_.show(QStringLiteral("ファイルが見つかりません。\n%1").arg(path),
                    QStringLiteral("ファイルを開けません"), MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    // xdg-open runs as a child of ours and is watched without waiting: some desktops keep it running for
    // as long as the editor is open. Its output goes where ours goes; it reads nothing.
    auto* process = new QProcess(this);
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process, &QProcess::errorOccurred, this, [this, process, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return; // a crash also ends in finished()
        openInOwnWindow(path,
                        QStringLiteral("テキストエディタを起動できなかった（xdg-open が見つからない）ため、"
                                       "ルポラの画面で開きました。"));
        process->deleteLater();
    });
    connect(process, &QProcess::finished, this,
            [this, process, path](int exitCode, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && exitCode == 0)
                    Q_EMIT opened(path, false);
                else
                    openInOwnWindow(path, QStringLiteral("デスクトップのテキストエディタで開けなかったため、"
                                                         "ルポラの画面で開きました。"));
                process->deleteLater();
            });
    process->start();
}

TextFileWindow* XdgTextEditor::windowOf(const QString& path) const {
    for (const auto& window : windows_)
        if (window->path() == path && window->isVisible()) return window.get();
    return nullptr;
}

namespace {

// A new text window gets its size, within the screen's free area (the desktop's panels left out), and
// is centred there: placed by the system it could run off a short screen.
void FitOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QSize frame = kWindowFrameAllowance;
    const QSize size = window.size().boundedTo(free.size() - frame).expandedTo(QSize(320, 240));
    window.resize(size);
    // move() places the frame: the window with its frame is centred.
    const QSize whole = size + frame;
    window.move(free.left() + (free.width() - whole.width()) / 2,
                free.top() + (free.height() - whole.height()) / 2);
}

} // namespace

void XdgTextEditor::openInOwnWindow(const QString& path, const QString& reason) {
    // A window that shows the file already is brought to the front, having looked at the file again (the
    // program may just have written it); a closed one is read afresh.
    TextFileWindow* window = windowOf(path);
    if (window) {
        window->checkFile();
    } else {
        std::erase_if(windows_, [&](const auto& w) { return w->path() == path; });
        windows_.push_back(std::make_unique<TextFileWindow>(boxes_, path, reason));
        window = windows_.back().get();
        FitOnScreen(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    Q_EMIT opened(path, true);
}

} // namespace rupora
