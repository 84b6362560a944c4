#pragma once
// The command line of rupora-sgf: which command, with which files and names. A command line that does
// not fit is a usage error, told in Japanese (exit code 2).
#include <QString>
#include <QStringList>
#include <optional>

namespace rupora {

enum class ToolAction { Help, Check, Import, Export, ExportAll };

struct ToolCommand {
    ToolAction action = ToolAction::Help;
    QStringList files;                     // Check, Import: the SGF files, as given
    QString opponent;                      // Import, Export
    QString game;                          // Import (empty: named after each file), Export
    QString colour = QStringLiteral("黒"); // Import: the user's colour, "黒" or "白"
    QString output; // Export: the file of -o (empty: standard output); ExportAll: the folder
};

struct ParsedCommandLine {
    std::optional<ToolCommand> command;
    QString usageError; // Japanese, one sentence, when there is no command
};

// Reads the arguments after the program's name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// What --help shows.
QString HelpText();

} // namespace rupora
