#pragma once
// SGF files that are small on disk and large or slow to read: a head, one unit repeated until the file
// has the size asked for (with its closing part, if any, as often after them), and a tail. Used by the import
// tests and by the bench (bench/sgf_bombs.sh).
#include <QByteArray>
#include <vector>

namespace rupora::test {

struct SgfBomb {
    const char* name;
    QByteArray head, unit, tail;
    QByteArray closing = {}; // after the units, once for each of them

    // The file, `bytes` long or a few bytes shorter (whole units only).
    QByteArray build(qsizetype bytes) const {
        QByteArray out = head;
        const qsizetype units = (bytes - head.size() - tail.size()) / (unit.size() + closing.size());
        out.reserve(bytes);
        for (qsizetype i = 0; i < units; ++i)
            out += unit;
        for (qsizetype i = 0; i < units; ++i)
            out += closing;
        return out + tail;
    }
};

inline const std::vector<SgfBomb>& sgfBombs() {
    static const std::vector<SgfBomb> bombs = {
        // Point lists: every value a whole board.
        {"handicap rectangles", "(;AB", "[aa:ss]", ";W[pd])"},
        {"handicap rectangles in many nodes", "(", ";AB[aa:ss]", ";W[pd])"},
        {"handicap rectangles in one node", "(;", "AB[aa:ss]", ";W[pd])"},
        // Nodes and comments.
        {"comment nodes", "(;", ";C[x]", ";B[pd])"},
        {"empty nodes", "(", ";", "B[pd])"},
        {"comment nodes after the moves", "(;B[pd];W[dd]", ";C[x]", ")"},
        {"moves on a ko", "(;B[ba];W[ca];B[ab];W[db];B[bc];W[cc];B[pp];W[bb]", ";B[cb];W[bb]", ")"},
        // Properties and values.
        {"many properties", "(;B[pd]", "XX[]", ")"},
        {"many values", "(;B[pd]XX", "[]", ")"},
        {"many comment values", "(;B[pd]C", "[x]", ")"},
        {"many comment properties", "(;B[pd]", "C[x]", ")"},
        {"long comment", "(;B[pd]C[", "\xE3\x81\x82", "])"},
        {"long comment in ASCII", "(;B[pd]C[", "x", "])"},
        {"long comment of escapes", "(;B[pd]C[", "\\]", "])"},
        {"long comment of blanks", "(;B[pd]C[", " \n", "x])"},
        {"long identifier", "(;", "A", "[])"},
        {"long old identifier", "(;", "a", "B[pd])"},
        // Trees.
        {"deep nesting", "", "(;", "", ")"},
        {"deep nesting of moves", "", "(;B[pd]", "", ")"},
        {"deep nesting cut off", "", "(;", ""},
        {"many variations", "(;B[pd]", "(;W[dd])", ")"},
        {"deep nesting in a variation", "(;B[pd](;W[dd])", "(;W[pp]", ")", ")"},
        {"many game trees", "", "(;)", ""},
        // Character sets.
        {"unclosed character set names", "(", ";CA[", ""},
        {"code page 932 mixed with ASCII", "(;B[pd]C[", "\x82\xA0x", "])"},
        {"long comment in GB2312 without CA", "(;B[pd]C[", "\xD6\xD0", "])"},
        {"bad bytes in UTF-8", "(;CA[UTF-8]B[pd]PB[", "\xE5", "]C[x])"},
        {"many lines before an error", "(;B[pd]", "\n", "#)"},
    };
    return bombs;
}

} // namespace rupora::test
