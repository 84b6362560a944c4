// SGF files made to exhaust the reader (sgf_bombs.h): every one is refused with the reason that fits it
// or imported as the record it holds. Their outcome does not depend on their size, so they are built
// smaller here than the 4 MiB an SGF file may have; what they cost at that size in time and memory is
// measured by bench/sgf_bombs.sh.
#include <gtest/gtest.h>
#include <map>

#include "sgf/sgf_bombs.h"
#include "sgf/sgf_games.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_reader.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

const QDate kToday{2024, 5, 6};
constexpr qsizetype kBombBytes = 256 * 1024;

// What a bomb becomes: a refusal saying `says`, or a record of `moves` moves whose first entry has the
// comment `firstComment`.
struct Outcome {
    const char16_t* says = nullptr;
    int moves = 0;
    QString firstComment = {};
    int shortened = 0;
};

QString repeated(const QString& piece, int times) {
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

} // namespace

TEST(SgfBombs, EachIsRefusedOrImportedAsWhatItHolds) {
    const QString xs = repeated(QStringLiteral("x "), 15).trimmed() + u' '; // cut to 30 characters
    const std::map<std::string, Outcome> outcomes = {
        {"handicap rectangles", {u"置石の点 1･1 に石が二つ置かれています。"}},
        {"handicap rectangles in many nodes", {u"置石の点 1･1 に石が二つ置かれています。"}},
        {"handicap rectangles in one node", {u"置石の点 1･1 に石が二つ置かれています。"}},
        {"comment nodes", {nullptr, 1, xs, 1}},
        {"empty nodes", {nullptr, 1}},
        {"comment nodes after the moves", {nullptr, 2}},
        {"moves on a ko", {u"棋譜が長すぎます"}},
        {"many properties", {nullptr, 1}},
        {"many values", {nullptr, 1}},
        {"many comment values", {nullptr, 1, xs, 1}},
        {"many comment properties", {nullptr, 1, xs, 1}},
        {"long comment", {nullptr, 1, QString(30, u'あ'), 1}},
        {"long comment in ASCII", {nullptr, 1, QString(30, u'x'), 1}},
        {"long comment of escapes", {nullptr, 1, QString(30, u']'), 1}},
        {"long comment of blanks", {nullptr, 1, QStringLiteral("x")}},
        {"long identifier", {nullptr, 0}},
        {"long old identifier", {nullptr, 1}},
        {"deep nesting", {nullptr, 0}},
        {"deep nesting of moves", {u"第2手は白の番ですが、黒が打っています。"}},
        {"deep nesting cut off", {u"ファイルが途中で切れています（「)」が足りません）。"}},
        {"many variations", {nullptr, 2}},
        {"deep nesting in a variation", {nullptr, 2}},
        {"many game trees", {u"局の対局が入っています。"}},
        {"unclosed character set names", {u"ファイルが途中で切れています（項目 CA の値が閉じていません）。"}},
        {"code page 932 mixed with ASCII", {nullptr, 1, repeated(QStringLiteral("あx"), 15), 1}},
        {"long comment in GB2312 without CA", {nullptr, 1, QString(30, u'中'), 1}},
        {"bad bytes in UTF-8", {nullptr, 1, QStringLiteral("x")}},
        {"many lines before an error", {u"読めない文字「#」があります"}},
    };
    for (const SgfBomb& bomb : sgfBombs()) {
        SCOPED_TRACE(bomb.name);
        ASSERT_TRUE(outcomes.count(bomb.name)) << "no outcome written down";
        const Outcome& expected = outcomes.at(bomb.name);
        const QByteArray file = bomb.build(kBombBytes);
        ASSERT_GT(file.size(), kBombBytes - 16);
        const SgfImportResult imported = ImportSgf(file, kToday, QStringLiteral("黒"));
        if (expected.says) {
            ASSERT_FALSE(imported.ok());
            EXPECT_TRUE(imported.refusal->contains(QString::fromUtf16(expected.says)))
                << imported.refusal->toStdString();
            continue;
        }
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(imported.moves, expected.moves);
        EXPECT_EQ(imported.shortenedComments, expected.shortened);
        const MoveTable table = tableOf(imported.recordText);
        EXPECT_TRUE(table.readWhole);
        EXPECT_EQ(table.lastSavedRow, expected.moves);
        if (expected.moves > 0) {
            EXPECT_EQ(table[1].text, fixedWidth(expected.firstComment, kTextWidth));
        }
    }
}

TEST(SgfBombs, AHandicapPointNamedTwiceIsRefusedWhereverItIsNamedAgain) {
    struct Case {
        const char* sgf;
        const char16_t* says;
    } cases[] = {
        {"(;AB[dd][dd];W[pd])", u"置石の点 4･4 に石が二つ置かれています。"},
        {"(;AB[dd];AB[pp][dd];W[pd])", u"置石の点 4･4 に石が二つ置かれています。"},
        {"(;AB[cc:dd][dd:ee];W[pd])", u"置石の点 4･4 に石が二つ置かれています。"},
        // A whole board named twice is told as such, not as 722 stones.
        {"(;AB[aa:ss][aa:ss];W[pd])", u"置石の点 1･1 に石が二つ置かれています。"},
        // AB given again in one node adds its points: the second whole board names every point again.
        {"(;AB[aa:ss]AB[aa:ss];W[pd])", u"置石の点 1･1 に石が二つ置かれています。"},
        {"(;AB[dd][zz];W[pd])", u"置石の位置 AB[zz] が 19 路盤の点ではありません。"},
        // Setup with the first move is told as that, whatever its points.
        {"(;AB[dd][dd]B[pd])",
         u"第1手に石を置く・取り除く指定（AB）があります。対局の途中の配置は記録できません。"},
    };
    for (const Case& c : cases) {
        const SgfImportResult imported = ImportSgf(c.sgf, kToday, QStringLiteral("黒"));
        ASSERT_FALSE(imported.ok()) << c.sgf;
        EXPECT_EQ(*imported.refusal, QString::fromUtf16(c.says)) << c.sgf;
    }
}

TEST(SgfBombs, CommentsGatheredFromManyNodesAreKeptAsFarAsTheFieldShows) {
    const QString xs = repeated(QStringLiteral("x "), 15).trimmed();
    struct Case {
        QString sgf;
        QString firstComment;
        int replaced = 0;
    } cases[] = {
        // Comments of nodes without a move go to the next entry, joined by blanks.
        {QStringLiteral("(;C[a];C[ b ];C[];C[c\nd];B[pd]C[e])"), u"a b c d e"_qs},
        // A character the record cannot store is replaced where the entry keeps it, dropped beyond.
        {QStringLiteral("(;") + repeated(QStringLiteral(";C[x]"), 40) + QStringLiteral(";C[😀];B[pd])"), xs},
        {QStringLiteral("(;") + repeated(QStringLiteral(";C[x]"), 14) + QStringLiteral(";C[😀];B[pd])"),
         xs.left(28) + u'〓', 1},
        {QStringLiteral("(;C[") + QString(5000, u'x') + QStringLiteral("😀]AB[dd][pp];W[pd])"),
         QString(30, u'x')},
        // After the last move nothing keeps them.
        {QStringLiteral("(;B[pd];C[😀])"), u""_qs},
    };
    for (const Case& c : cases) {
        const SgfImportResult imported = ImportSgf(c.sgf.toUtf8(), kToday, QStringLiteral("黒"));
        ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
        EXPECT_EQ(tableOf(imported.recordText)[1].text, fixedWidth(c.firstComment, kTextWidth));
        EXPECT_EQ(imported.replacedCharacters, c.replaced);
    }
}
