// Two versions of a record compared entry by entry: where they part and what each holds from there.
#include "sync_conflicts/record_comparison.h"

#include <gtest/gtest.h>

#include "store/cp932.h"
#include "support/qt_print.h"
#include "support/record_builder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

QByteArray Bytes(const QString& text) {
    // value() throws when the text has no code page 932 form, so a bad literal stops the test
    // instead of comparing wrong bytes.
    return encodeCp932(text).value();
}

// The shared beginning of most cases; a version that only adds to it parts from it at entry 3.
const std::vector<Entry> kTwo = {{1, 16, 4}, {2, 4, 16}};

} // namespace

TEST(CompareRecords, FindsWhereTheTwoPartAndShowsEachFromThere) {
    const QString two = RecordText(0, kTwo);
    // Each case gives two versions and what is listed from the parting on. In "a stone taken off"
    // the copy repeats number 2, which is not above the last placed stone, so it reads as a
    // removal. In "the header" only the komi code differs (31 against 20), yet both equal entries
    // are listed too, since the listing starts at the header.
    struct Case {
        const char* what;
        QString record, copy;
        // Number of the first differing entry, counted from 1; 0 when the header differs, -1 when
        // header and entries agree.
        int parting;
        // A side with no entries left at the parting shows one placeholder line; with -1 both
        // lists are empty unless a line can't be read.
        QStringList recordShown, copyShown;
    } cases[] = {
        {"the other computer went on",
         two,
         RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 16, 16, u"ツケ"_qs}, {4, 3, 3}}),
         3,
         {u"（ここから先の記入はありません）"_qs},
         {u"3 黒 １６・十六　2002/07/13　ツケ"_qs, u"4 白 ３・三　2002/07/13"_qs}},
        {"both went on, each its own way",
         RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 17, 3}}),
         RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 3, 17}}),
         3,
         {u"3 黒 １７・三　2002/07/13"_qs},
         {u"3 黒 ３・十七　2002/07/13"_qs}},
        {"a comment of the second entry",
         two,
         RecordText(0, {{1, 16, 4}, {2, 4, 16, u"ハサミ"_qs}}),
         2,
         {u"2 白 ４・十六　2002/07/13"_qs},
         {u"2 白 ４・十六　2002/07/13　ハサミ"_qs}},
        {"a stone taken off",
         RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 17, 4}}),
         RecordText(0, {{1, 16, 4}, {2, 4, 16}, {2, 4, 16}}),
         3,
         {u"3 黒 １７・四　2002/07/13"_qs},
         {u"2 白 ４・十六 を取り上げ　2002/07/13"_qs}},
        {"the header",
         two,
         HeaderLine(0, 1, 20) + EntryLine(kTwo[0]) + EntryLine(kTwo[1]),
         0,
         {u"見出し：2002/07/13 登録、互先、コミ黒５目半、自分は黒"_qs, u"1 黒 １６・四　2002/07/13"_qs,
          u"2 白 ４・十六　2002/07/13"_qs},
         {u"見出し：2002/07/13 登録、互先、コミなし、自分は黒"_qs, u"1 黒 １６・四　2002/07/13"_qs,
          u"2 白 ４・十六　2002/07/13"_qs}},
        {"line ends only", two, QString(two).replace(u"\r\n"_qs, u"\n"_qs), -1, {}, {}},
    };
    for (const Case& c : cases) {
        const RecordComparison r = CompareRecords(
            u"/d/01.txt"_qs, Bytes(c.record), u"/d/01 (conflicted copy 2027-01-01).txt"_qs, Bytes(c.copy));
        // Holds for the line-end case as well: the bytes differ although no entry does.
        EXPECT_FALSE(r.sameBytes) << c.what;
        EXPECT_EQ(r.parting, c.parting) << c.what;
        EXPECT_EQ(r.recordFromParting(), c.recordShown) << c.what;
        EXPECT_EQ(r.copyFromParting(), c.copyShown) << c.what;
    }
    // A line cut off by a sync: the entries read are the same, and the line that is not is named.
    const RecordComparison cut =
        CompareRecords(u"/d/01.txt"_qs, Bytes(two), u"/d/x.txt"_qs, Bytes(two + u"07-13-2002, 3 , 16"_qs));
    // The fragment has no y, so it doesn't count as a third entry and creates no parting.
    EXPECT_EQ(cut.parting, -1);
    ASSERT_EQ(cut.copyFromParting().size(), 1);
    EXPECT_TRUE(cut.copyFromParting()[0].startsWith(u"※4 行目から先は読めません"_qs))
        << cut.copyFromParting()[0].toStdString();
    EXPECT_TRUE(cut.recordFromParting().isEmpty());
}

TEST(CompareRecords, SaysWhereTheyPartInWords) {
    const QString two = RecordText(0, kTwo);
    const QString four = RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 16, 16}, {4, 3, 3}});
    // Differs at entry 1, so the sentence has no "the same up to" part, unlike the one for four
    // entries.
    const QString other = RecordText(0, {{1, 3, 3}});
    struct Case {
        QString record, copy, summary;
    } cases[] = {
        {two, two, u"2 つのファイルはまったく同じです。"_qs},
        {two, QString(two).replace(u"\r\n"_qs, u"\n"_qs),
         u"記入はすべて同じです（ファイルの中の書き方だけが違います）。この記録の記入は 2 件、もう一方は 2 件です。"_qs},
        {two, four,
         u"3 件目の記入から違います（2 件目までは同じです）。この記録の記入は 2 件、もう一方は 4 件です。"_qs},
        {two, other, u"最初の記入から違います。この記録の記入は 2 件、もう一方は 1 件です。"_qs},
    };
    // The first two cases both have equal entries but need different sentences: one for identical
    // bytes, one for a difference in line ends only.
    for (const Case& c : cases)
        EXPECT_EQ(CompareRecords(u"/d/01.txt"_qs, Bytes(c.record), u"/d/x.txt"_qs, Bytes(c.copy)).summary,
                  c.summary);
    // nullopt stands for a file that could not be read, which is not the same as an empty one. The
    // summary names it by its file name without the folder.
    const RecordComparison missing =
        CompareRecords(u"/d/01.txt"_qs, Bytes(two), u"/d/x.txt"_qs, std::nullopt);
    EXPECT_EQ(missing.summary, u"x.txt を読めないため、比べられません。"_qs);
    EXPECT_EQ(missing.copyFromParting(), QStringList{u"※ファイルを読めません"_qs});
}
