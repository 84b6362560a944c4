/*
 * Checks text going from Unicode to CP932 bytes and back, then into files. Encoding is strict:
 * text with a character the code page lacks gives no bytes, and that character is reported so a
 * message can name it. Decoding is lenient: broken bytes turn into U+FFFD and the rest is still
 * read. One test compares the decoder with iconv as an independent reference, and the last two
 * cover saving, where a refused text must leave the old file as it was.
 */
#include "store/cp932.h"
#include "store/text_file.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace rupora;

TEST(Cp932, EncodesTheWindowsMappingNotJisStrict) {
    // Backslash stays 5C, circled digits and the wave dash of Windows are stored.
    auto bytes = encodeCp932(u"\\①～第１局");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray("\x5C\x87\x40\x81\x60\x91\xE6\x82\x50\x8B\xC7"));
    EXPECT_EQ(decodeCp932(*bytes), u"\\①～第１局"_qs);
}

TEST(Cp932, NormalisesWhatLinuxInputMethodsType) {
    struct Case {
        char16_t typed, stored;
    };
    // Both characters of a pair encode to the same bytes, so the round trip is deliberately not
    // exact: U+301C typed comes back as U+FF5E.
    const Case cases[] = {{0x301C, 0xFF5E}, {0x2016, 0x2225}, {0x2212, 0xFF0D},
                          {0x2014, 0x2015}, {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1},
                          {0x00AC, 0xFFE2}, {0x00A5, 0xFFE5}, {0x203E, 0xFFE3}};
    for (const Case& c : cases) {
        auto typed = encodeCp932(QString(QChar(c.typed)));
        auto stored = encodeCp932(QString(QChar(c.stored)));
        ASSERT_TRUE(typed) << std::hex << int(c.typed);
        ASSERT_TRUE(stored) << std::hex << int(c.stored);
        EXPECT_EQ(*typed, *stored) << std::hex << int(c.typed);
        EXPECT_EQ(decodeCp932(*typed), QString(QChar(c.stored)));
    }
}

TEST(Cp932, NamesTheFirstCharacterItLacks) {
    struct Case {
        QString text, bad;
    };
    // 😀 and 𠮷 are surrogate pairs in UTF-16 and must be reported whole, not as half a pair. The
    // first text also holds a later €, which must not be the one reported.
    const Case cases[] = {
        {u"ab😀c€"_qs, u"😀"_qs}, {u"山𠮷田"_qs, u"𠮷"_qs}, {u"café"_qs, u"é"_qs}, {u"1€"_qs, u"€"_qs}};
    for (const Case& c : cases) {
        QString bad;
        EXPECT_FALSE(encodeCp932(c.text, &bad));
        EXPECT_EQ(bad, c.bad);
        EXPECT_EQ(firstUnencodable(c.text), c.bad);
        EXPECT_TRUE(unencodableMessage(bad).contains(c.bad));
    }
    EXPECT_EQ(firstUnencodable(u"本因坊　秀策〜"), std::nullopt);
}

TEST(Cp932, AnInvisibleCharacterIsNamedByItsCodePoint) {
    struct Case {
        QString bad, named;
    };
    const Case cases[] = {{u"\uFEFF"_qs, u"U+FEFF"_qs},
                          {u"\u200B"_qs, u"U+200B"_qs},
                          {u"\u202E"_qs, u"U+202E"_qs},
                          {u"\u0301"_qs, u"U+0301"_qs}};
    for (const Case& c : cases) {
        const QString text = u"右上"_qs + c.bad + u"隅"_qs;
        ASSERT_EQ(firstUnencodable(text), c.bad) << c.named.toStdString();
        const QString message = unencodableMessage(c.bad);
        EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
        // The raw character must stay out of the message: U+202E, for one, would reverse the
        // display of the words after it.
        EXPECT_FALSE(message.contains(c.bad)) << c.named.toStdString();
    }
}

TEST(Cp932, UndecodableBytesBecomeReplacementCharacters) {
    // 0x82 0x20 is a lead byte with an invalid trail byte; a lone lead byte ends the text.
    const QString text = decodeCp932(QByteArray("A\x82\x20"
                                                "B\x82",
                                                5));
    EXPECT_EQ(text.front(), u'A');
    EXPECT_TRUE(text.contains(u'B'));
    EXPECT_TRUE(text.contains(QChar(0xFFFD)));
    EXPECT_EQ(text.back(), QChar(0xFFFD));
}

// ASCII runs and double-byte characters side by side: a trail byte in the ASCII range stays with its
// lead byte, half-width katakana are single bytes, broken characters become U+FFFD and the text goes on.
TEST(Cp932, MixedRunsDecodeByteForByte) {
    // The literals are split where a hex escape meets a letter such as B or c, which C++ would
    // otherwise read as a further hex digit.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("07-14-2002, 1 , 16 , 4 ,"), u"07-14-2002, 1 , 16 , 4 ,"_qs},
        {QByteArray("\x83\x5C\x5C"), u"ソ\\"_qs}, // ソ is 0x83 0x5C, then a backslash
        {QByteArray("a\x83\x5C"
                    "b\x95\x5C"
                    "c"),
         u"aソb表c"_qs},
        {QByteArray("\xB1\xB2"
                    "A\xDF"),
         u"ｱｲAﾟ"_qs},
        {QByteArray("A\x82\x20"
                    "B\x82",
                    5),
         u"A\uFFFD B\uFFFD"_qs},
        {QByteArray("\x82\xA0\x82\xA2,x\r\n"), u"あい,x\r\n"_qs},
        {QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeCp932(c.bytes), c.text) << c.bytes.toHex().toStdString();
        // U+FFFD no longer tells which bytes it replaced, so those cases cannot be encoded back.
        if (!c.text.contains(QChar(0xFFFD))) {
            EXPECT_EQ(encodeCp932(c.text), c.bytes);
        }
    }
}

// Every character of two bytes (and every single byte above ASCII) decodes to what iconv makes of it
// alone, inside a stretch of others and between ASCII runs; what iconv refuses still becomes U+FFFD.
TEST(Cp932, EveryCharacterDecodesAsIconvDecodesIt) {
    // Naming the byte order lets iconv write straight into a char32_t, without a byte order mark
    // in front.
    iconv_t cd = iconv_open(Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE", "CP932");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int checked = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        // Leads 81-9F and E0-FC take a trail byte; the others, such as the half-width katakana B1,
        // stand alone and go through the inner loop once.
        const bool single = !((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC));
        for (int trail = 0; trail <= (single ? 0 : 0xFF); ++trail) {
            QByteArray bytes;
            bytes += char(lead);
            if (!single) bytes += char(trail);
            char* inPtr = bytes.data();
            size_t inLeft = bytes.size();
            char32_t c = 0;
            char* outPtr = reinterpret_cast<char*>(&c);
            size_t outLeft = sizeof c;
            // Resets the conversion state, so a sequence refused in one round cannot affect the
            // next.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const bool decoded =
                iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0 && outLeft == 0;
            // The doubled character shows whether the decoder keeps its place: B1 must give aｱｱあb,
            // and a trail byte taken wrongly would shift what follows.
            const QString text = decodeCp932("a" + bytes + bytes + "\x82\xA0" + "b");
            if (decoded) {
                const QString one = QStringView(QChar::fromUcs4(c)).toString();
                EXPECT_EQ(text, u"a"_qs + one + one + u"あb"_qs) << QByteArray(bytes).toHex().toStdString();
                ++checked;
            } else {
                EXPECT_TRUE(text.contains(QChar(0xFFFD))) << QByteArray(bytes).toHex().toStdString();
            }
        }
    }
    iconv_close(cd);
    // Without this count the test would pass even if iconv refused every sequence.
    EXPECT_GT(checked, 7000); // the table's characters, not a handful
}

TEST(Cp932, LongTextDecodesWhole) {
    QString long_;
    for (int i = 0; i < 5000; ++i)
        long_ += u"囲碁";
    auto bytes = encodeCp932(long_);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(decodeCp932(*bytes), long_);
}

TEST(TextFile, WritesCrlfAndNothingWhenACharacterIsMissing) {
    test::TempHome home;
    // A lone LF, a lone CR and a CRLF each end up as one CRLF; the existing pair is not doubled.
    ASSERT_TRUE(saveTextFile(home.file("a.txt"), u"一\n二\r三\r\n").ok());
    EXPECT_EQ(home.bytes("a.txt"), encodeCp932(u"一\r\n二\r\n三\r\n").value());

    const SaveResult r = saveTextFile(home.file("a.txt"), u"置き換え😀");
    EXPECT_EQ(r.status, SaveResult::Status::Unencodable);
    EXPECT_TRUE(r.message().contains(u"😀"));
    EXPECT_EQ(home.bytes("a.txt"), encodeCp932(u"一\r\n二\r\n三\r\n").value()) << "old file left intact";
}

TEST(TextFile, FailedWriteLeavesNoFileBehind) {
    test::TempHome home;
    // The text itself can be encoded, so the failure comes from the folder, which saving does not
    // create.
    const SaveResult r = saveTextFile(home.file("missing-folder/a.txt"), u"x");
    EXPECT_EQ(r.status, SaveResult::Status::IoError);
    EXPECT_FALSE(home.exists("missing-folder/a.txt"));
}
