// rupora-sgf: see sgf_tool.h and rupora-sgf --help.
#include <QDate>
#include <QFile>

#include "sgf_tool/sgf_tool.h"
#include "store/executable_folder.h"
#include "store/folders.h"

// Arguments are decoded as file names, since many of them are paths. The empty braces give a
// default Console, which is stdout and stderr.
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const QString appFolder = rupora::ResolveAppFolder(rupora::ExecutableFolder());
    return rupora::RunSgfTool(arguments, appFolder, QDate::currentDate(), {});
}
