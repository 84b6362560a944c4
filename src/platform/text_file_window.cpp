#include "platform/text_file_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/cp932.h"
#include "store/text_file.h"

namespace rupora {

TextFileWindow::TextFileWindow(MessageBoxes& boxes, const QString& path, const QString& reason)
    : QWidget(nullptr), boxes_(boxes), path_(path) {
    setWindowTitle(QFileInfo(path).fileName());
    Note = new QLabel(this);
    Note->setWordWrap(true);
    Note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text = new QPlainTextEdit(this);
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

    connect(Save, &QPushButton::clicked, this, [this] { save(); });
    connect(Close, &QPushButton::clicked, this, &QWidget::close);
    connect(Text->document(), &QTextDocument::modificationChanged, Save, &QWidget::setEnabled);
    load(reason);
}

void TextFileWindow::load(const QString& reason) {
    const std::optional<QByteArray> bytes = readFileBytes(path_);
    QString text = bytes ? decodeCp932(*bytes) : QString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString note = reason + u'\n' + QDir::toNativeSeparators(path_);
    // Bytes that are not code page 932 would come back as other characters: such a file is only shown.
    readOnly_ = !bytes || text.contains(QChar::ReplacementCharacter);
    if (!bytes)
        note += QStringLiteral("\nファイルを読めませんでした。");
    else if (readOnly_)
        note += QStringLiteral("\nこのファイルには読めない文字があるため、表示だけで保存はできません。");
    Note->setText(note);
    Text->setPlainText(text);
    Text->setReadOnly(readOnly_);
    Text->document()->setModified(false);
    Save->setEnabled(false);
    Save->setVisible(!readOnly_);
}

bool TextFileWindow::save() {
    if (readOnly_) return false;
    const SaveResult saved = saveTextFile(path_, Text->toPlainText());
    if (!saved.ok()) {
        boxes_.show(saved.message(), QStringLiteral("保存できませんでした"), MsgButtons::Ok,
                    MsgIcon::Warning);
        return false;
    }
    Text->document()->setModified(false);
    return true;
}

void TextFileWindow::closeEvent(QCloseEvent* event) {
    if (Text->document()->isModified() &&
        boxes_.show(QStringLiteral("変更が保存されていません。保存せずに閉じますか？"), windowTitle(),
                    MsgButtons::OkCancel, MsgIcon::Warning) != MsgAnswer::Ok) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace rupora
