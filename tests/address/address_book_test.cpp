/*
 * Checks how the address, sender and settings files are written and read, and how a postal code is
 * spread over its boxes. The tests that save compare the raw code page 932 bytes as well as what
 * is read back, so a mistake made alike in writing and reading would still show. Address and
 * sender files hold one field per line, and the position of the line tells which field it is; the
 * settings are two values on one comma-separated line. Each test that touches files works in a
 * TempHome of its own.
 */
#include <gtest/gtest.h>

#include "address/address_book.h"
#include "store/cp932.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

TEST(AddressBook, AddressFileRoundTripKeepsCommasAndBlanks) {
    test::TempHome home;
    const QString path = home.file(u"Address/山田.txt"_qs);
    QDir().mkpath(home.file(u"Address"_qs));
    // The code and five address fields make six lines. The two empty fields must keep lines of
    // their own, or the name after the first of them would move up into another field.
    const AddressEntry entry{u"123456"_qs,
                             {u"東京都,港区"_qs, u"  芝公園 4-2-8 "_qs, u""_qs, u"山田太郎様"_qs, u""_qs}};
    ASSERT_TRUE(SaveAddressFile(path, entry).ok());
    EXPECT_EQ(home.bytes(u"Address/山田.txt"_qs),
              encodeCp932(u"123456\r\n東京都,港区\r\n  芝公園 4-2-8 \r\n\r\n山田太郎様\r\n\r\n"_qs).value());
    const AddressFile read = ReadAddressFile(path);
    EXPECT_EQ(read.status, BookFileStatus::Read);
    EXPECT_EQ(read.lines, (QStringList{u"123456"_qs, u"東京都,港区"_qs, u"  芝公園 4-2-8 "_qs, u""_qs,
                                       u"山田太郎様"_qs, u""_qs}));
}

TEST(AddressBook, LinesOfFilesWrittenElsewhere) {
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    // CR LF counts as one line end, while a lone LF or CR ends a line too. A final line end does
    // not open another line: six ends give six lines, and an empty text gives none. Lines past the
    // limit are dropped.
    const std::vector<Case> cases = {
        {"registration's template",
         u"\r\n\r\n\r\n\r\n山田様\r\n\r\n"_qs,
         {u""_qs, u""_qs, u""_qs, u""_qs, u"山田様"_qs, u""_qs}},
        {"LF and CR line ends",
         u"1000001\n東京都\r千代田区\r\n"_qs,
         {u"1000001"_qs, u"東京都"_qs, u"千代田区"_qs}},
        {"no final line end", u"1000001\r\n東京都"_qs, {u"1000001"_qs, u"東京都"_qs}},
        {"more than six lines",
         u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"_qs,
         {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WholeLines(c.text, 6), c.lines);
    }
}

// The box index counts from 0, so box 6 shows the seventh character. An index past the end of the
// code gives an empty text.
TEST(AddressBook, PostalBoxesTakeTheCharactersInTurn) {
    EXPECT_EQ(PostalBoxText(u"1234567"_qs, 0), u"1"_qs);
    EXPECT_EQ(PostalBoxText(u"1234567"_qs, 6), u"7"_qs);
    // Stored without the empty box: the fourth box holds 4 and the seventh none.
    EXPECT_EQ(PostalBoxText(u"123456"_qs, 3), u"4"_qs);
    EXPECT_EQ(PostalBoxText(u"123456"_qs, 6), QString());
    EXPECT_EQ(PostalBoxText(QString(), 0), QString());
}

TEST(AddressBook, SenderAndSettingsFiles) {
    test::TempHome home;
    const QString sender = home.file(kSenderFileName);
    // Asked before the first save, when the file does not exist yet.
    EXPECT_EQ(ReadSenderFile(sender).status, BookFileStatus::Missing);
    // The comma in the second line must survive: in this file only line ends separate fields.
    ASSERT_TRUE(
        SaveSenderFile(sender, {u"〒530-0001"_qs, u"大阪市北区, 梅田1"_qs, u""_qs, u"鈴木一郎"_qs}).ok());
    EXPECT_EQ(home.bytes(kSenderFileName),
              encodeCp932(u"〒530-0001\r\n大阪市北区, 梅田1\r\n\r\n鈴木一郎\r\n"_qs).value());
    EXPECT_EQ(ReadSenderFile(sender).lines,
              (QStringList{u"〒530-0001"_qs, u"大阪市北区, 梅田1"_qs, u""_qs, u"鈴木一郎"_qs}));

    const QString settings = home.file(kAddressSettingsFileName);
    ASSERT_TRUE(SaveAddressSettings(settings, {u"ＭＳ Ｐ明朝"_qs, u"官製"_qs}).ok());
    EXPECT_EQ(home.bytes(kAddressSettingsFileName), encodeCp932(u"ＭＳ Ｐ明朝,官製\r\n"_qs).value());
    EXPECT_EQ(ReadAddressSettings(settings).settings, (AddressSettings{u"ＭＳ Ｐ明朝"_qs, u"官製"_qs}));
    // A missing value stays empty on its own side: nothing before the comma leaves the first
    // empty, no comma at all leaves the second empty. Blanks around a value are cut off, and an
    // empty text gives the default settings.
    EXPECT_EQ(ParseAddressSettings(u",封筒\r\n"_qs), (AddressSettings{QString(), u"封筒"_qs}));
    EXPECT_EQ(ParseAddressSettings(u"IPAMincho\r\n"_qs), (AddressSettings{u"IPAMincho"_qs, QString()}));
    EXPECT_EQ(ParseAddressSettings(u" IPAMincho , その他 "_qs),
              (AddressSettings{u"IPAMincho"_qs, u"その他"_qs}));
    EXPECT_EQ(ParseAddressSettings(QString()), AddressSettings());
}

// A folder standing under the file's name makes reading fail while the path exists, which must not
// be reported as Missing. Unlike permission bits, this works for root too.
TEST(AddressBook, AFileThatCannotBeReadIsToldApart) {
    test::TempHome home;
    QDir(home.path()).mkpath(u"Address/山田.txt"_qs);
    EXPECT_EQ(ReadAddressFile(home.file(u"Address/山田.txt"_qs)).status, BookFileStatus::Unreadable);
    QDir(home.path()).mkpath(kSenderFileName);
    EXPECT_EQ(ReadSenderFile(home.file(kSenderFileName)).status, BookFileStatus::Unreadable);
    // The first mkpath has also made Address, so here only the file itself is missing.
    EXPECT_EQ(ReadAddressFile(home.file(u"Address/田中.txt"_qs)).status, BookFileStatus::Missing);
}
