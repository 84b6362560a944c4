// The SGF bombs of tests/sgf/sgf_bombs.h as files, and the import of one file, for bench/sgf_bombs.sh,
// which runs each import under /usr/bin/time. Figures only; never a test.
//   rupora_sgf_bomb count             how many bombs there are
//   rupora_sgf_bomb write N FILE [B]  writes bomb N, B bytes long or as large as an SGF file may be
//   rupora_sgf_bomb import FILE       imports FILE and says how it went
#include <QFile>
#include <cstdio>
#include <cstring>

#include "sgf/sgf_bombs.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_reader.h"

using namespace rupora;

int main(int argc, char** argv) {
    const auto& bombs = test::sgfBombs();
    if (argc == 2 && std::strcmp(argv[1], "count") == 0) {
        std::printf("%zu\n", bombs.size());
        return 0;
    }
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "write") == 0) {
        const size_t n = std::strtoul(argv[2], nullptr, 10);
        const qsizetype bytes = argc == 5 ? qsizetype(std::strtoul(argv[4], nullptr, 10)) : kMaxSgfBytes;
        if (n >= bombs.size()) return 2;
        QFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::WriteOnly) || file.write(bombs[n].build(bytes)) < 0) return 1;
        std::printf("%s\n", bombs[n].name);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "import") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const SgfImportResult imported = ImportSgf(file.readAll(), QDate(2024, 5, 6), QStringLiteral("黒"));
        if (imported.refusal)
            std::printf("refused: %s\n", imported.refusal->left(60).toUtf8().constData());
        else
            std::printf("imported: %d moves, %d rows\n", imported.moves,
                        int(imported.recordText.count(u'\n')) - 1);
        return 0;
    }
    std::fprintf(stderr, "usage: rupora_sgf_bomb count | write N FILE [BYTES] | import FILE\n");
    return 2;
}
