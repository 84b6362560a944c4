// Postal codes to addresses and back, on the table the program carries (resources/postal): a plain town,
// a code with several towns, a large building's floor, a city's own code, codes that do not exist, and the
// reverse look-up.
#include "address/postal_codes.h"

#include <QFile>
#include <gtest/gtest.h>

#include "support/qt_print.h"

using namespace rupora;

namespace {

const PostalCodes& Table() {
    static const PostalCodes table = [] {
        QFile file(QStringLiteral(RUPORA_SOURCE_DIR "/resources/postal/postal_codes.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return PostalCodes(file.readAll());
    }();
    return table;
}

QStringList AddressesOf(const std::vector<PostalPlace>& places) {
    QStringList out;
    for (const PostalPlace& p : places)
        out << p.code + u' ' + p.address();
    return out;
}

} // namespace

TEST(PostalCodes, ACodeGivesItsPrefectureCityAndTowns) {
    struct Case {
        const char16_t* typed;
        QStringList expected;
    } cases[] = {
        {u"1000001", {u"1000001 東京都千代田区千代田"_qs}},
        {u"１００－０００１", {u"1000001 東京都千代田区千代田"_qs}}, // full-width, as typed on a card
        {u"530-0001", {u"5300001 大阪府大阪市北区梅田"_qs}},
        {u"9071801", {u"9071801 沖縄県八重山郡与那国町与那国"_qs}},
        // Several towns under one code, each on its own line.
        {u"4411324",
         {u"4411324 愛知県新城市井道"_qs, u"4411324 愛知県新城市奥井道"_qs,
          u"4411324 愛知県新城市内井道"_qs}},
        // A city's own code ("以下に掲載がない場合"): the city without a town.
        {u"0600000", {u"0600000 北海道札幌市中央区"_qs}},
        // A floor of a large building.
        {u"1006001", {u"1006001 東京都千代田区霞が関霞が関ビル"_qs}},
        // Codes that do not exist, and text that is no code.
        {u"0000000", {}},
        {u"9999999", {}},
        {u"100000", {}},
        {u"10000011", {}},
        {u"100-000a", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddressesOf(Table().byCode(QString::fromUtf16(c.typed))), c.expected)
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(PostalCodes, AnAddressGivesItsCode) {
    struct Case {
        const char16_t* address;
        QStringList expected;
    } cases[] = {
        // The town in full, the block number after it, with or without the prefecture.
        {u"東京都千代田区千代田１－１", {u"1000001 東京都千代田区千代田"_qs}},
        {u"千代田区千代田1-1", {u"1000001 東京都千代田区千代田"_qs}},
        {u"大阪府大阪市北区梅田１丁目", {u"5300001 大阪府大阪市北区梅田"_qs}},
        // Only the start of a town: every town it can be.
        {u"愛知県新城市奥井", {u"4411324 愛知県新城市奥井道"_qs}},
        // The city alone: its own code.
        {u"北海道札幌市中央区", {u"0600000 北海道札幌市中央区"_qs}},
        // No such place.
        {u"どこでもない町", {}},
        {u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddressesOf(Table().byAddress(QString::fromUtf16(c.address))), c.expected)
            << QString::fromUtf16(c.address).toStdString();
}

TEST(PostalCodes, AReverseLookUpOfATownWrittenInFullPrefersTheLongestTown) {
    const PostalCodes table(QByteArrayLiteral("P\t13\t東京都\nC\t13101\t千代田区\n"
                                              "1000001\t13101\t千代田\n"
                                              "1000002\t13101\t千代田二丁目\n"
                                              "1000003\t13101\t\n"));
    EXPECT_EQ(AddressesOf(table.byAddress(u"東京都千代田区千代田二丁目3"_qs)),
              QStringList{u"1000002 東京都千代田区千代田二丁目"_qs});
    EXPECT_EQ(AddressesOf(table.byAddress(u"東京都千代田区千代田3"_qs)),
              QStringList{u"1000001 東京都千代田区千代田"_qs});
    EXPECT_EQ(AddressesOf(table.byAddress(u"東京都千代田区"_qs)), QStringList{u"1000003 東京都千代田区"_qs});
    // Lines it cannot read are left out, the rest is read.
    const PostalCodes broken(QByteArrayLiteral("P\t13\t東京都\nC\t13101\t千代田区\n1000001\t13101\n"
                                               "10000x1\t13101\t千代田\n1000001\t99999\t千代田\n"
                                               "1000002\t13101\t千代田二丁目\n"));
    EXPECT_TRUE(broken.byCode(u"1000001"_qs).empty());
    EXPECT_EQ(AddressesOf(broken.byCode(u"1000002"_qs)),
              QStringList{u"1000002 東京都千代田区千代田二丁目"_qs});
}

// How "住所を引く" treats the first line: one that names the code's town already is left alone, one that is
// only its start is filled, anything else would be replaced.
TEST(PostalCodes, AnAddressLineAndATown) {
    const PostalPlace chiyoda = Table().byCode(u"1000001"_qs).front();
    const PostalPlace sapporo = Table().byCode(u"0600000"_qs).front(); // a city without a town
    using enum TownInLine;
    struct Case {
        const char16_t* line;
        const PostalPlace& place;
        TownInLine expected;
    } cases[] = {
        {u"東京都千代田区千代田", chiyoda, Whole},
        {u"東京都千代田区千代田１－１　皇居内", chiyoda, Whole},
        {u"千代田区千代田1-1", chiyoda, Whole},             // the prefecture left out
        {u"東京都　千代田区 千代田１－１", chiyoda, Whole}, // blanks between the parts
        {u"  東京都千代田区千代田", chiyoda, Whole},
        {u"東京都千代田区", chiyoda, Start},
        {u"千代田区", chiyoda, Start},
        {u"東京都", chiyoda, Start},
        {u"", chiyoda, Start},
        {u"　", chiyoda, Start},
        {u"東京都千代田区丸の内1-1", chiyoda, Other},
        {u"大阪府大阪市北区梅田１丁目", chiyoda, Other},
        {u"千代田1-1", chiyoda, Other},
        {u"北海道札幌市中央区北1条西2丁目", sapporo, Whole},
        {u"札幌市中央区", sapporo, Whole},
        {u"北海道札幌市", sapporo, Start},
        {u"北海道函館市", sapporo, Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareWithTown(QString::fromUtf16(c.line), c.place), c.expected)
            << QString::fromUtf16(c.line).toStdString();
}
