/*
 * Asks the user for paths through Qt's static file dialogs over the window AskingWindow() gives
 * and returns the choice without reading or writing the file, an empty string or list meaning that
 * the dialog was cancelled.
 */
#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/asking_window.h"

namespace rupora {

QString QtFileDialogs::pdfSavePath(const QString& suggested) {
    QString path = QFileDialog::getSaveFileName(AskingWindow(), QStringLiteral("PDF に保存"), suggested,
                                                QStringLiteral("PDF ファイル (*.pdf)"));
    // A name typed without the ending gets it: "a" becomes "a.pdf", while "a.PDF" stays. The empty
    // path of a cancelled dialog must stay empty, or it would come back as a file named ".pdf".
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

QString QtFileDialogs::sgfSavePath(const QString& suggested) {
    QString path = QFileDialog::getSaveFileName(AskingWindow(), QStringLiteral("SGF で書き出す"), suggested,
                                                QStringLiteral("SGF ファイル (*.sgf)"));
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".sgf"), Qt::CaseInsensitive))
        path += QStringLiteral(".sgf");
    return path;
}

QStringList QtFileDialogs::sgfOpenPaths() {
    // Name filters can be case-sensitive, hence both spellings.
    return QFileDialog::getOpenFileNames(AskingWindow(), QStringLiteral("SGF から読み込む"), QDir::homePath(),
                                         QStringLiteral("SGF ファイル (*.sgf *.SGF);;すべてのファイル (*)"));
}

QString QtFileDialogs::folderPath(const QString& title) {
    return QFileDialog::getExistingDirectory(AskingWindow(), title, QDir::homePath());
}

QString QtFileDialogs::zipOpenPath() {
    return QFileDialog::getOpenFileName(AskingWindow(), QStringLiteral("ZIP ファイルを選ぶ"),
                                        QDir::homePath(),
                                        QStringLiteral("ZIP ファイル (*.zip *.ZIP);;すべてのファイル (*)"));
}

} // namespace rupora
