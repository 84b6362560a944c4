#include "platform/text_file_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "access/enter_presses_buttons.h"
#include "store/cp932.h"
#include "store/line_merge.h"
#include "store/text_file.h"

namespace rupora {
namespace {

// A file's text with its line ends as the window holds them. A file another editor saved as UTF-8 or
// UTF-16 is shown as it reads there (and only shown).
QString WindowText(const QByteArray& bytes) {
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        text = QStringDecoder(QStringDecoder::Utf16)(bytes);
    else
        text = decodeCp932(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The lines added elsewhere, for a question: the first ten of them.
QString Listed(const QStringList& lines) {
    constexpr qsizetype kShown = 10;
    QString list = lines.first(std::min(kShown, lines.size())).join(u'\n');
    if (lines.size() > kShown) list += QStringLiteral("\n（ほか %1 行）").arg(lines.size() - kShown);
    return list;
}

} // namespace

TextFileWindow::TextFileWindow(MessageBoxes& boxes, const QString& path, const QString& reason)
    : QWidget(nullptr), boxes_(boxes), path_(path), reason_(reason) {
    setWindowTitle(QFileInfo(path).fileName());
    Note = new QLabel(this);
    Note->setWordWrap(true);
    Note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text = new QPlainTextEdit(this);
    // Tab moves on to the buttons; the files the window edits are plain lines without tab characters.
    Text->setTabChangesFocus(true);
    Text->setAccessibleName(QStringLiteral("%1 の文章").arg(QFileInfo(path).fileName()));
    Save = new QPushButton(QStringLiteral("保存"), this);
    Close = new QPushButton(QStringLiteral("閉じる"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Save);
    buttons->addWidget(Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Note);
    layout->addWidget(Text, 1);
    layout->addLayout(buttons);
    resize(640, 560);
    LetEnterPressButtons(this);

    connect(Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Close, &QPushButton::clicked, this, &QWidget::close);
    connect(Text->document(), &QTextDocument::modificationChanged, Save, &QWidget::setEnabled);
    // The program's writers put a new file in place of the old one: the path is watched again each time,
    // and its folder too, so that a new file under the same name is seen.
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { checkFile(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { checkFile(); });
    load();
    showNote({});
    watch();
}

void TextFileWindow::load() {
    shownBytes_ = readFileBytes(path_);
    const QString text = shownBytes_ ? WindowText(*shownBytes_) : QString();
    // Bytes that are not code page 932 would come back as other characters: such a file is only shown.
    readOnly_ = !shownBytes_ || !isCp932Text(*shownBytes_);
    Text->setPlainText(text);
    shownText_ = text;
    Text->setReadOnly(readOnly_);
    Text->document()->setModified(false);
    Save->setEnabled(false);
    Save->setVisible(!readOnly_);
}

void TextFileWindow::showNote(const QString& status) {
    QString note = reason_ + u'\n' + QDir::toNativeSeparators(path_);
    if (!shownBytes_)
        note += QStringLiteral("\nファイルを読めませんでした。");
    else if (readOnly_)
        note += QStringLiteral("\nこのファイルはシフトJIS（コードページ932）で読めない部分がある（UTF-16 など"
                               "ほかの文字コードで保存されている）ため、表示だけで保存はできません。");
    if (!status.isEmpty()) note += u'\n' + status;
    Note->setText(note);
}

void TextFileWindow::watch() {
    if (!watcher_->files().contains(path_) && QFileInfo::exists(path_)) watcher_->addPath(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watcher_->directories().contains(folder)) watcher_->addPath(folder);
}

bool TextFileWindow::changedOnDisk() const {
    return readFileBytes(path_) != shownBytes_;
}

void TextFileWindow::checkFile() {
    watch();
    if (!changedOnDisk()) return;
    if (Text->document()->isModified()) {
        showNote(
            QStringLiteral("このファイルは、この画面で開いた後にほかで書き換えられました。保存するときに、"
                           "ほかで加わった行をこの画面の文章に入れてよいかをお聞きします。"));
        return;
    }
    const int position = Text->textCursor().position();
    const int scrolled = Text->verticalScrollBar()->value();
    load();
    QTextCursor cursor = Text->textCursor();
    cursor.setPosition(std::min(position, Text->document()->characterCount() - 1));
    Text->setTextCursor(cursor);
    Text->verticalScrollBar()->setValue(scrolled);
    showNote(QStringLiteral("ほかで書き換えられたため、読み直しました。"));
}

bool TextFileWindow::save() {
    if (readOnly_) return false;
    const auto tell = [this](const QString& message) {
        boxes_.show(message, QStringLiteral("保存できませんでした"), MsgButtons::Ok, MsgIcon::Warning, this);
        return false;
    };
    QString text = Text->toPlainText();
    QString bad;
    if (!encodeCp932(withCrlf(text), &bad)) return tell(unencodableMessage(bad));

    // A file written elsewhere since it was read is not saved over without the user: the lines added
    // there are put into the text, and the user sees them first.
    const std::optional<QByteArray> onDisk = readFileBytes(path_);
    if (onDisk != shownBytes_) {
        const QString theirs = onDisk ? WindowText(*onDisk) : QString();
        if (onDisk && !isCp932Text(*onDisk))
            return tell(QStringLiteral("「%1」は、この画面で開いた後にほかで書き換えられ、読めない文字が入り"
                                       "ました。保存するとその文字が失われるため、保存しません。")
                            .arg(windowTitle()));
        const MergedLines merged =
            MergeAddedLines(shownText_.split(u'\n'), text.split(u'\n'), theirs.split(u'\n'));
        const QString question =
            merged.added.isEmpty()
                ? QStringLiteral("「%1」は、この画面で開いた後にほかで書き換えられました。\n"
                                 "保存すると、ファイルをこの画面の文章で置き換えます。よろしいですか？")
                      .arg(windowTitle())
                : QStringLiteral(
                      "「%1」は、この画面で開いた後にほかで書き換えられ、次の %2 行が加わりました。\n\n"
                      "%3\n\nこの行をこの画面の文章に入れて保存します。よろしいですか？")
                      .arg(windowTitle(), QString::number(merged.added.size()), Listed(merged.added));
        if (boxes_.show(question, windowTitle(), MsgButtons::OkCancel, MsgIcon::Warning, this) !=
            MsgAnswer::Ok)
            return false;
        text = merged.lines.join(u'\n');
    }

    const std::optional<QByteArray> bytes = encodeCp932(withCrlf(text), &bad);
    if (!bytes) return tell(unencodableMessage(bad));
    if (const SaveResult saved = saveFileBytes(path_, *bytes); !saved.ok()) return tell(saved.message());
    if (text != Text->toPlainText()) {
        const int position = Text->textCursor().position();
        Text->setPlainText(text);
        QTextCursor cursor = Text->textCursor();
        cursor.setPosition(std::min(position, Text->document()->characterCount() - 1));
        Text->setTextCursor(cursor);
    }
    // What the file holds now is the starting point of the next merge (its last line ends with CR LF).
    shownBytes_ = bytes;
    shownText_ = WindowText(*bytes);
    Text->document()->setModified(false);
    showNote({});
    watch();
    return true;
}

void TextFileWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close(); // asks about changes
        return;
    }
    QWidget::keyPressEvent(event);
}

void TextFileWindow::closeEvent(QCloseEvent* event) {
    if (Text->document()->isModified() &&
        boxes_.show(QStringLiteral("変更が保存されていません。保存せずに閉じますか？"), windowTitle(),
                    MsgButtons::OkCancelSafe, MsgIcon::Warning, this) != MsgAnswer::Ok) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace rupora
