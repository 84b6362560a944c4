// Escaping of SGF values, both ways, and the two-letter points.
#include "sgf/sgf_text.h"

#include <gtest/gtest.h>

#include "sgf/sgf_charset.h"
#include "sgf/sgf_import.h"
#include "sgf/sgf_reader.h"
#include "support/qt_print.h"

using namespace rupora;

// In SGF text "]" ends a value and "\" starts an escape, so these two need a backslash in front
// while "[" and ":" pass unchanged. The first case gains exactly two backslashes: a]b\c[d:e
// becomes a\]b\\c[d:e.
TEST(SgfText, EscapesBracketAndBackslashOnly) {
    EXPECT_EQ(EscapeSgfValue(u"a]b\\c[d:e"), QStringLiteral("a\\]b\\\\c[d:e"));
    EXPECT_EQ(EscapeSgfValue(u"括弧]"), QStringLiteral("括弧\\]"));
}

TEST(SgfText, UnescapesText) {
    struct Case {
        const char16_t* raw;
        const char16_t* text;
        // Differs from text only where an unescaped line break stands: UnescapeSgfText keeps it as
        // "\n", the simple form turns it into a space. CRLF counts as one break in both.
        const char16_t* simple;
    } cases[] = {
        {u"a\\]b", u"a]b", u"a]b"},
        {u"back\\\\slash", u"back\\slash", u"back\\slash"},
        {u"two\nlines", u"two\nlines", u"two lines"},
        {u"crlf\r\nend", u"crlf\nend", u"crlf end"},
        {u"soft\\\nbreak", u"softbreak", u"softbreak"},
        {u"soft\\\r\nbreak", u"softbreak", u"softbreak"},
        {u"tab\there", u"tab here", u"tab here"},
        {u"\\x kept", u"x kept", u"x kept"},
        {u"trailing\\", u"trailing", u"trailing"},
    };
    // A backslash right before a line break removes both, so "soft\", CRLF, "break" gives
    // "softbreak" either way. A backslash with nothing after it is dropped.
    for (const Case& c : cases) {
        EXPECT_EQ(UnescapeSgfText(c.raw), QString::fromUtf16(c.text))
            << QString::fromUtf16(c.raw).toStdString();
        EXPECT_EQ(UnescapeSgfSimpleText(c.raw), QString::fromUtf16(c.simple));
    }
}

TEST(SgfText, EscapedValueParsesBackToItself) {
    for (const QString& value : {QStringLiteral("]]\\\\]"), QStringLiteral("a\\"), QStringLiteral("[;()]")}) {
        QString error;
        const auto games =
            ParseSgf(QStringLiteral("(;C[") + EscapeSgfValue(value) + QStringLiteral("])"), &error);
        ASSERT_TRUE(games) << error.toStdString();
        EXPECT_EQ(UnescapeSgfText(games->nodes[0].find(u"C")->values[0]), value);
    }
}

TEST(SgfText, Points) {
    // Column letter first, then row letter, both counted from a = 1: column 16 is p and row 4 is
    // d, and 19 is s, the last letter in use.
    EXPECT_EQ(SgfPoint({16, 4}), QStringLiteral("pd"));
    EXPECT_EQ(SgfPoint({1, 19}), QStringLiteral("as"));
    const auto p = ParseSgfPoint(u"pd");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (BoardPoint{16, 4}));
    // Both letters must lie in a to s, in lower case, and there must be exactly two. So "tt", a
    // pass in older SGF, gives no point either.
    for (const char16_t* bad : {u"", u"tt", u"p", u"pdd", u"Pd", u"ta", u"a!"})
        EXPECT_FALSE(ParseSgfPoint(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(SgfReader, TreeWithVariations) {
    QString error;
    const auto games = ParseSgf(u"junk before (;GM[1]AB[aa][bb] ;B[pd](;W[dd];B[qq])(;W[dp]))", &error);
    ASSERT_TRUE(games) << error.toStdString();
    ASSERT_EQ(games->roots.size(), 1u);
    // One node for each ";": the root, B[pd], W[dd], B[qq] and W[dp]. The text before "(;" is
    // skipped.
    EXPECT_EQ(games->nodes.size(), 5u);
    EXPECT_EQ(games->nodes[0].find(u"AB")->values, QStringList({"aa", "bb"}));
    EXPECT_EQ(games->nodes[1].children.size(), 2u);
    // Children are held as indices into games->nodes, not as pointers. The first child is the
    // variation written first.
    EXPECT_EQ(games->nodes[size_t(games->nodes[1].children[0])].find(u"W")->values[0], QStringLiteral("dd"));
}

// Lower-case letters of an identifier are dropped: AddBlack is looked up as AB, Comment as C.
TEST(SgfReader, OldLongIdentifiersReadAsTheirCapitals) {
    QString error;
    const auto games = ParseSgf(u"(;AddBlack[aa]Comment[x])", &error);
    ASSERT_TRUE(games);
    EXPECT_TRUE(games->nodes[0].find(u"AB"));
    EXPECT_TRUE(games->nodes[0].find(u"C"));
}

TEST(SgfReader, BrokenFilesAreToldNotCrashed) {
    struct Case {
        const char16_t* text;
        const char16_t* says;
    } cases[] = {
        {u"", u"SGF のファイルではありません"},
        {u"hello world", u"SGF のファイルではありません"},
        {u"(;B[pd];W[dd]", u"途中で切れています"},
        {u"(;C[never closed", u"値が閉じていません"},
        {u"(b[pd])", u"「(」の後に「;」がありません"},
        {u"([pd])", u"「(」の後に「;」がありません"},
        {u"(;B[pd]\n#)", u"読めない文字「#」があります（2 行目）"},
        {u"(;B)", u"値がありません"},
        {u"((((((((((((", u"「(」の後に「;」がありません"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(ParseSgf(QString::fromUtf16(c.text), &error))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf16(c.says))) << error.toStdString();
    }
}

// The style of an archive's downloads: no ";" before the first node's properties.
TEST(SgfReader, AFirstNodeWithoutItsSemicolonIsRead) {
    QString error;
    const auto games = ParseSgf(u"(GM[1]SZ[19]PB[黒]\n;B[pd];W[dd])"_qs, &error);
    ASSERT_TRUE(games) << error.toStdString();
    ASSERT_EQ(games->nodes.size(), 3u);
    EXPECT_TRUE(games->nodes[0].find(u"PB"));
    EXPECT_TRUE(games->nodes[1].find(u"B"));
    const SgfImportResult imported =
        ImportSgf("(GM[1]SZ[19]KM[6.5]\n;B[pd];W[dd])", QDate(2024, 5, 1), u"黒"_qs);
    // The streamed part is evaluated only when the assertion fails, so refusal is dereferenced
    // only for an import that was refused.
    ASSERT_TRUE(imported.ok()) << imported.refusal->toStdString();
    EXPECT_EQ(imported.moves, 2);
    EXPECT_EQ(imported.komiCode, 33);
}

// Each "(" opens a tree inside the one before and brings one node, 50000 in all. A reader that
// called itself for every level would need that many stack frames.
TEST(SgfReader, DeepNestingNeedsNoStack) {
    QString text;
    for (int i = 0; i < 50000; ++i)
        text += QStringLiteral("(;B[aa]");
    text += QString(50000, u')');
    QString error;
    const auto games = ParseSgf(text, &error);
    ASSERT_TRUE(games) << error.toStdString();
    EXPECT_EQ(games->nodes.size(), 50000u);
}

TEST(SgfReader, CharacterSets) {
    const QString base = QStringLiteral("ソ表示");
    // The bytes below write this last "]" as "\]", so a real escape stands right after characters
    // whose second byte is also 0x5C. Decoding has to come before parsing, or those bytes would be
    // taken for backslashes.
    const QString comment = base + u']';
    const QByteArray sjisComment = QByteArrayLiteral("\x83\x5c\x95\x5c\x8e\xa6"); // ソ表示: 0x5C second bytes
    struct Case {
        QByteArray bytes;
        bool readable;
    } cases[] = {
        {"(;CA[UTF-8]C[" + base.toUtf8() + "\\]])", true},
        {"(;CA[Shift_JIS]C[" + sjisComment + "\\]])", true},
        {"(;C[" + sjisComment + "\\]])", true},
        {"\xEF\xBB\xBF(;C[" + base.toUtf8() + "\\]])", true},
    };
    // The third case names no set and must still be recognised as Shift_JIS. The fourth starts
    // with a UTF-8 byte order mark, which must not get in the way of the parser.
    for (const Case& c : cases) {
        QString error;
        const auto text = DecodeSgf(c.bytes, &error);
        ASSERT_TRUE(text) << error.toStdString();
        const auto games = ParseSgf(*text, &error);
        ASSERT_TRUE(games) << error.toStdString();
        EXPECT_EQ(UnescapeSgfText(games->nodes[0].find(u"C")->values[0]), comment) << text->toStdString();
    }
    QString error;
    // 0x83 cannot start a UTF-8 character. A set that is named but does not fit the bytes is
    // refused, although the same bytes would read as Shift_JIS.
    EXPECT_FALSE(DecodeSgf("(;CA[UTF-8]C[\x83\x5c])", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("CA[UTF-8] として読めない"))) << error.toStdString();
    EXPECT_FALSE(DecodeSgf("(;CA[NO-SUCH-SET]C[x])", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("CA[NO-SUCH-SET] のファイルは読めません")))
        << error.toStdString();
    EXPECT_FALSE(DecodeSgf("(;CA[UTF-8//TRANSLIT]C[x])", &error)); // names only, nothing for iconv to do
    // A set iconv knows by the name given.
    const auto cyrillic = DecodeSgf("(;CA[KOI8-R]C[\xe9\xc7\xd2\xc1])", &error);
    ASSERT_TRUE(cyrillic) << error.toStdString();
    EXPECT_TRUE(cyrillic->contains(QStringLiteral("Игра")));
    // Latin-1 without CA: neither UTF-8 nor code page 932, read as FF[4] says.
    const auto latin = DecodeSgf("(;C[caf\xe9\xff])", &error);
    ASSERT_TRUE(latin);
    EXPECT_TRUE(latin->contains(QStringLiteral("café")));
}
