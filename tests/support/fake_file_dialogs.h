#pragma once
// File dialogs that answer as told and remember the paths they proposed.
#include <QStringList>
#include <deque>

#include "platform/file_dialogs.h"

namespace rupora {

class FakeFileDialogs : public FileDialogs {
public:
    QStringList suggested;       // every path proposed
    std::deque<QString> answers; // answered in order; cancelled (empty) when none is left
    QString pdfSavePath(const QString& proposed) override {
        suggested << proposed;
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    QStringList sgfSuggested;       // every SGF path proposed for writing
    std::deque<QString> sgfAnswers; // SGF paths to write or read, in order; cancelled when none is left
    QString sgfSavePath(const QString& proposed) override {
        sgfSuggested << proposed;
        return nextSgfAnswer();
    }
    // The files chosen at once for reading, in order; when none is left, the next of sgfAnswers alone.
    std::deque<QStringList> sgfOpenAnswers;
    QStringList sgfOpenPaths() override {
        if (sgfOpenAnswers.empty()) {
            const QString one = nextSgfAnswer();
            return one.isEmpty() ? QStringList() : QStringList{one};
        }
        QStringList a = sgfOpenAnswers.front();
        sgfOpenAnswers.pop_front();
        return a;
    }
    QStringList folderTitles;          // the title of every folder asked for
    std::deque<QString> folderAnswers; // folders chosen, in order; cancelled when none is left
    QString folderPath(const QString& title) override {
        folderTitles << title;
        if (folderAnswers.empty()) return {};
        QString a = folderAnswers.front();
        folderAnswers.pop_front();
        return a;
    }
    std::deque<QString> zipAnswers; // zip files chosen, in order; cancelled when none is left
    QString zipOpenPath() override {
        if (zipAnswers.empty()) return {};
        QString a = zipAnswers.front();
        zipAnswers.pop_front();
        return a;
    }

private:
    QString nextSgfAnswer() {
        if (sgfAnswers.empty()) return {};
        QString a = sgfAnswers.front();
        sgfAnswers.pop_front();
        return a;
    }
};

} // namespace rupora
