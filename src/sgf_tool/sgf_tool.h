#pragma once
// rupora-sgf: checking, importing and exporting SGF files from a terminal, on the records of the data
// folder the program uses. Results go to standard output one line per file, other messages to standard
// error, all in Japanese (UTF-8).
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace rupora {

struct Console {
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Exit codes.
constexpr int kToolDone = 0;       // everything asked for was done
constexpr int kToolRefused = 1;    // a file was refused, a game not written, the data folder in use
constexpr int kToolUsageError = 2; // the command line does not fit

// Runs the command of `arguments` (those after the program's name) on the data folder `appFolder`,
// dating imported games `today`; gives the exit code.
int RunSgfTool(const QStringList& arguments, const QString& appFolder, const QDate& today, Console console);

} // namespace rupora
