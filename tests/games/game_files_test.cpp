/*
 * Registers games and changes their registration in a temporary home folder, then compares the
 * resulting files byte for byte. RegisterNewGame and ChangeRegistration return nothing on success
 * and a Notice with prompt and title when they refuse or fail, so ASSERT_FALSE around them means
 * the call worked. The header line is the part both of them write: registering makes a record that
 * holds only that line, and changing puts a new one in front of the moves already there. The
 * failure tests also check what must not be left behind, such as a folder or an address file.
 */
#include "games/game_files.h"

#include <QDir>
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

namespace {

const QDate kJuly13{2002, 7, 13};
// Spelled out as bytes, so that the expected file contents do not depend on the program's own
// encoder.
const QByteArray kBlack = QByteArrayLiteral("\x8d\x95"); // 黒 in code page 932
const QByteArray kWhite = QByteArrayLiteral("\x94\x92"); // 白

// records() and folders() give full paths, as the registration calls take them. record() and
// address() give paths relative to the home, as bytes(), writeBytes() and exists() take them; the
// two kinds cannot be swapped.
struct Home : TempHome {
    QString records() const { return file(QStringLiteral("対局中棋譜")); }
    // The second folder is the home itself: the address files are expected in "Address" below it,
    // not beside the records.
    RegistrationFolders folders() const { return {records(), path()}; }
    QString record(const QString& opponent, const QString& game) const {
        return QStringLiteral("対局中棋譜/") + opponent + u'/' + game + QStringLiteral(".txt");
    }
    QString address(const QString& opponent) const {
        return QStringLiteral("Address/") + opponent + QStringLiteral(".txt");
    }
    // Hidden entries and folders are listed too, so a working file left behind shows up even if
    // its name starts with a dot.
    QStringList filesOf(const QString& folder) const {
        return QDir(file(folder))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
};

} // namespace

// The first number of the registration is the handicap code, and the offset in front of it is
// worked out from it: code 5 gives -4. A minus sign takes the place of the leading space, hence ",
// 0 ," but ",-4 ,".
TEST(RegistrationHeaderLine, AsTheRecordFileHoldsIt) {
    EXPECT_EQ(RegistrationHeaderLine(kJuly13, {1, 31, QStringLiteral("黒")}),
              QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒"));
    EXPECT_EQ(RegistrationHeaderLine(kJuly13, {5, 20, QStringLiteral("白")}),
              QStringLiteral("2002/07/13,-4 , 5 , 20 ,白"));
    EXPECT_EQ(RegistrationHeaderLine(QDate(2024, 12, 1), {14, 1, QStringLiteral("黒")}),
              QStringLiteral("2024/12/01,-13 , 14 , 1 ,黒"));
}

// Codes 1 and 2 both give 0; from code 3 on the offset is 1 minus the code, so 3 gives -2 and 14
// gives -13.
TEST(RegistrationHeaderLine, StoneOffsetOfEachHandicapCode) {
    // Element 0 is only a filler that lets the code be the index; the loop starts at 1.
    const int expected[15] = {0, 0, 0, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13};
    for (int code = 1; code <= 14; ++code)
        EXPECT_EQ(StoneOffsetOf(code), expected[code]) << code;
}

TEST(AddressTemplate, FourEmptyLinesTheNameWithSamaAndAnEmptyLine) {
    EXPECT_EQ(AddressTemplate(QStringLiteral("山田")), QStringLiteral("\r\n\r\n\r\n\r\n山田様\r\n\r\n"));
}

// The test makes neither the records folder nor the opponent's, so the call has to. Code 1 gives
// offset 0, and the new record is the header line with its CR LF and nothing more.
TEST(RegisterNewGame, MakesTheFolderTheRecordAndTheAddressFile) {
    Home home;
    ASSERT_FALSE(RegisterNewGame(home.folders(), QStringLiteral("山田"), QStringLiteral("01"),
                                 {1, 31, QStringLiteral("黒")}, kJuly13));
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("01"))),
              QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack + "\r\n");
    EXPECT_EQ(home.bytes(home.address(QStringLiteral("山田"))),
              QByteArrayLiteral("\r\n\r\n\r\n\r\n\x8e\x52\x93\x63\x97\x6c\r\n\r\n"))
        << "山田様 in code page 932";
    // The full listings also show that no other file or folder was left among the records.
    EXPECT_EQ(home.filesOf(QStringLiteral("対局中棋譜")), QStringList{QStringLiteral("山田")});
    EXPECT_EQ(home.filesOf(QStringLiteral("対局中棋譜/山田")), QStringList{QStringLiteral("01.txt")});
}

// The first game already has a move and the address differs from the template, so writing either
// file anew would change its bytes.
TEST(RegisterNewGame, FurtherGameLeavesTheOtherGamesAndTheAddressAlone) {
    Home home;
    const QByteArray firstGame = QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack +
                                 "\r\n07-14-2002, 1 , 16 , 4 ,                              \r\n";
    home.writeBytes(home.record(QStringLiteral("山田"), QStringLiteral("01")), firstGame);
    const QByteArray address = QByteArrayLiteral("123-4567\r\nsomewhere\r\n\r\n\r\nx\r\n\r\n");
    home.writeBytes(home.address(QStringLiteral("山田")), address);

    ASSERT_FALSE(RegisterNewGame(home.folders(), QStringLiteral("山田"), QStringLiteral("02"),
                                 {5, 20, QStringLiteral("白")}, QDate(2003, 1, 2)));
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("02"))),
              QByteArrayLiteral("2003/01/02,-4 , 5 , 20 ,") + kWhite + "\r\n");
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("01"))), firstGame);
    EXPECT_EQ(home.bytes(home.address(QStringLiteral("山田"))), address)
        << "an address file is never replaced";
}

TEST(RegisterNewGame, RefusesAGameWhoseRecordExistsAndKeepsItsMoves) {
    Home home;
    const QByteArray moves = QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack +
                             "\r\n07-14-2002, 1 , 16 , 4 ,                              \r\n";
    home.writeBytes(home.record(QStringLiteral("山田"), QStringLiteral("01")), moves);

    // The check can be asked beforehand without writing anything, but RegisterNewGame below must
    // refuse by itself as well: a caller that skipped the check would otherwise lose the moves.
    EXPECT_TRUE(CheckNewGame(home.records(), QStringLiteral("山田"), QStringLiteral("01")).has_value());
    EXPECT_FALSE(CheckNewGame(home.records(), QStringLiteral("山田"), QStringLiteral("02")).has_value());
    const auto refused = RegisterNewGame(home.folders(), QStringLiteral("山田"), QStringLiteral("01"),
                                         {1, 31, QStringLiteral("黒")}, QDate(2005, 5, 5));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(
        refused->prompt,
        QStringLiteral(
            "山田 さんの 01 局はすでに登録されています。登録を変更するときは、「リスト」で対局者と対局名を"
            "選んでから「登録の実行」をクリックしてください。"));
    EXPECT_EQ(refused->title, QStringLiteral("登録済みの対局です。"));
    // The refused call came with another date, so even a rewritten header would show here. The
    // opponent had no address file, and a refusal must not make one.
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("01"))), moves);
    EXPECT_FALSE(home.exists(home.address(QStringLiteral("山田"))));
}

TEST(RegisterNewGame, FolderThatCannotBeMadeIsReported) {
    Home home;
    // A plain file under the folder's name makes creating the folder fail for any user, whereas
    // missing write permission would not stop root.
    home.writeBytes(QStringLiteral("対局中棋譜/山田"), "a file where the folder would go");
    const auto failed = RegisterNewGame(home.folders(), QStringLiteral("山田"), QStringLiteral("01"),
                                        {1, 31, QStringLiteral("黒")}, kJuly13);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->title, QStringLiteral("対局の登録ができませんでした。"));
    // The prompt must give the full path of the folder, so the user can see what stands in the
    // way.
    EXPECT_TRUE(failed->prompt.contains(home.records() + QStringLiteral("/山田")))
        << failed->prompt.toStdString();
    EXPECT_FALSE(home.exists(home.address(QStringLiteral("山田"))));
}

// The record cannot be written (a full disk): the folder made for a new opponent goes again, one that
// was there stays with its games, and no address file is made.
TEST(RegisterNewGame, RecordThatCannotBeWrittenLeavesNoNewFolder) {
    struct Case {
        const char* what;
        bool hadGames;
    };
    for (const Case& c : {Case{"a new opponent", false}, Case{"an opponent with a game", true}}) {
        SCOPED_TRACE(c.what);
        Home home;
        // The records folder is made beforehand in both cases, so that the listing taken before
        // the call can be compared with the one after it: empty for the new opponent, 山田 for the
        // other.
        QDir().mkpath(home.records());
        if (c.hadGames) home.writeBytes(home.record(QStringLiteral("山田"), QStringLiteral("01")), "moves");
        const QStringList before = home.filesOf(QStringLiteral("対局中棋譜"));
        // Four bytes are less than the date alone, so writing the record fails partway. The older
        // game's "moves" is five bytes long and has to be written before the limit applies. The
        // lambda hands its verdict back as 1 or 0.
        const int failed = rupora::test::runWithFileSizeLimit(4, [&] {
            const auto notice = RegisterNewGame(home.folders(), QStringLiteral("山田"), QStringLiteral("02"),
                                                {1, 31, QStringLiteral("黒")}, kJuly13);
            // The conditional applies to the whole && expression, and the title is read only when
            // there is a notice.
            return notice && notice->title == QStringLiteral("対局の登録ができませんでした。") ? 1 : 0;
        });
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(home.filesOf(QStringLiteral("対局中棋譜")), before);
        // Cleaning up may remove only a folder this call made: it is gone for the new opponent and
        // still there for the one with a game.
        EXPECT_EQ(home.exists(QStringLiteral("対局中棋譜/山田")), c.hadGames);
        if (c.hadGames) {
            EXPECT_EQ(home.filesOf(QStringLiteral("対局中棋譜/山田")), QStringList{QStringLiteral("01.txt")});
        }
        EXPECT_FALSE(home.exists(home.address(QStringLiteral("山田"))));
    }
}

namespace {

// A record whose entry lines a rewrite through the field reader would change: no number form in one
// line, a comment that is not padded, one padded to 30, a byte that is not code page 932, and an
// LF-only line end.
const QByteArray kEntries =
    QByteArrayLiteral("\r\n07-14-2002, 1 , 16 , 4 ,\x89\x45\x8f\xe3\x8b\xf7\x8f\xac\x96\xda"
                      "                      \r\n"
                      "07-20-2002,2,4,16,short\r\n"
                      "07-20-2002, 3 , 17 , 16 ,\x80 odd byte\n"
                      "08-01-2002,-1 , 4 , 4 ,  \r\n");

} // namespace

// kEntries begins with the CR LF that ends the header, so the header is joined straight to it.
// Everything from that line end on must come back unchanged, byte for byte.
TEST(ChangeRegistration, ReplacesOnlyTheHeaderLine) {
    Home home;
    const QString game = home.record(QStringLiteral("山田"), QStringLiteral("01"));
    home.writeBytes(game, QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack + kEntries);

    ASSERT_FALSE(ChangeRegistration(home.records(), QStringLiteral("山田"), QStringLiteral("01"),
                                    {2, 20, QStringLiteral("白")}, QDate(2002, 8, 3)));
    EXPECT_EQ(home.bytes(game), QByteArrayLiteral("2002/08/03, 0 , 2 , 20 ,") + kWhite + kEntries);

    // The second change works on the result of the first. Date, offset and colour are all
    // replaced, and the offset follows the new code: 2 gave 0, 3 gives -2.
    ASSERT_FALSE(ChangeRegistration(home.records(), QStringLiteral("山田"), QStringLiteral("01"),
                                    {3, 1, QStringLiteral("黒")}, QDate(2002, 8, 4)));
    EXPECT_EQ(home.bytes(game), QByteArrayLiteral("2002/08/04,-2 , 3 , 1 ,") + kBlack + kEntries);
    EXPECT_EQ(home.filesOf(QStringLiteral("対局中棋譜/山田")), QStringList{QStringLiteral("01.txt")})
        << "no working file is left beside the games";
}

// A rewrite that went through a file called temp.txt in the opponent's folder would destroy the
// game of that name. Changing the neighbour 01 must leave it alone, and changing temp itself must
// keep its moves.
TEST(ChangeRegistration, GameNamedTempIsNotTouched) {
    Home home;
    const QByteArray temp = QByteArrayLiteral("2001/01/01, 0 , 1 , 31 ,") + kBlack + kEntries;
    home.writeBytes(home.record(QStringLiteral("山田"), QStringLiteral("temp")), temp);
    home.writeBytes(home.record(QStringLiteral("山田"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack + "\r\n");

    ASSERT_FALSE(ChangeRegistration(home.records(), QStringLiteral("山田"), QStringLiteral("01"),
                                    {1, 26, QStringLiteral("黒")}, kJuly13));
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("temp"))), temp);
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("01"))),
              QByteArrayLiteral("2002/07/13, 0 , 1 , 26 ,") + kBlack + "\r\n");

    ASSERT_FALSE(ChangeRegistration(home.records(), QStringLiteral("山田"), QStringLiteral("temp"),
                                    {1, 26, QStringLiteral("白")}, kJuly13));
    EXPECT_EQ(home.bytes(home.record(QStringLiteral("山田"), QStringLiteral("temp"))),
              QByteArrayLiteral("2002/07/13, 0 , 1 , 26 ,") + kWhite + kEntries);
}

// The file ends right after the colour. Without the added CR LF, a move appended later would run
// on in the header line.
TEST(ChangeRegistration, HeaderWithoutLineEndGetsOne) {
    Home home;
    const QString game = home.record(QStringLiteral("山田"), QStringLiteral("01"));
    home.writeBytes(game, QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack);
    ASSERT_FALSE(ChangeRegistration(home.records(), QStringLiteral("山田"), QStringLiteral("01"),
                                    {1, 31, QStringLiteral("白")}, kJuly13));
    EXPECT_EQ(home.bytes(game), QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kWhite + "\r\n");
}

TEST(ChangeRegistration, MissingRecordIsReportedAndNotMade) {
    Home home;
    home.writeBytes(home.record(QStringLiteral("佐藤"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack + "\r\n");
    // A game that is there passes the same check, so the refusal below comes from the missing
    // record and not from the records folder, which exists here.
    EXPECT_FALSE(CheckChange(home.records(), QStringLiteral("佐藤"), QStringLiteral("01")).has_value());

    const auto refused = ChangeRegistration(home.records(), QStringLiteral("山田"), QStringLiteral("01"),
                                            {1, 31, QStringLiteral("黒")}, kJuly13);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->prompt,
              QStringLiteral(
                  "山田 さんの 01 局は登録されていません。「リスト」で対局者と対局名を選び直してください。"));
    EXPECT_EQ(refused->title, QStringLiteral("登録されていない対局です。"));
    // A refused change must not even make the opponent's folder, which would then be listed as an
    // opponent without games.
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田")));
}

// A Notice is built with the prompt first and the title second; the comparison covers both.
TEST(RegistrationNotices, ConfirmationsNameTheOpponentAndTheGame) {
    EXPECT_EQ(RegisteredNotice(QStringLiteral("山田"), QStringLiteral("01")),
              (Notice{QStringLiteral("山田 さんの 01 局を登録しました。"),
                      QStringLiteral("対局の登録をしました。")}));
    EXPECT_EQ(ChangedNotice(QStringLiteral("山田"), QStringLiteral("01")),
              (Notice{QStringLiteral("山田 さんの 01 局を登録変更しました。"),
                      QStringLiteral("対局の登録変更をしました。")}));
}

// A game named "第１局" is not called "第１局 局" by any of the registration's messages.
TEST(RegistrationNotices, AGameWhoseNameEndsInKyokuGetsNoSecond) {
    Home home;
    const QString opponent = QStringLiteral("高橋"), game = QStringLiteral("第１局");
    // The game has to be registered first, since CheckNewGame gives a notice only for a record
    // that exists. CheckChange is then asked about 第２局, which does not.
    ASSERT_FALSE(RegisterNewGame(home.folders(), opponent, game, {1, 31, QStringLiteral("黒")}, kJuly13));
    const std::optional<Notice> taken = CheckNewGame(home.records(), opponent, game);
    const std::optional<Notice> missing = CheckChange(home.records(), opponent, QStringLiteral("第２局"));
    // Both notices are dereferenced in the table below, so the test has to stop here if either is
    // missing.
    ASSERT_TRUE(taken && missing);
    // section() keeps the text before the first 。, so only the sentence that names the game is
    // compared; that is why the last two expected texts have no full stop.
    const std::pair<QString, QString> cases[] = {
        {RegisteredNotice(opponent, game).prompt, QStringLiteral("高橋 さんの 第１局を登録しました。")},
        {ChangedNotice(opponent, game).prompt, QStringLiteral("高橋 さんの 第１局を登録変更しました。")},
        {taken->prompt.section(u'。', 0, 0), QStringLiteral("高橋 さんの 第１局はすでに登録されています")},
        {missing->prompt.section(u'。', 0, 0), QStringLiteral("高橋 さんの 第２局は登録されていません")},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST(RegisterNewGame, LongestNamesThatAreTakenCanBeWrittenAndChanged) {
    Home home;
    // In UTF-8 the 81 characters take 243 bytes, 247 with ".txt"; the 244 digits of the game make
    // 248. Under the usual limit of 255 bytes for a file name, that leaves 7 for anything a
    // working file adds to the record's name.
    const QString opponent(81, QChar(u'山')); // the longest names the name check takes
    const QString game(244, u'1');
    ASSERT_FALSE(RegisterNewGame(home.folders(), opponent, game, {1, 31, QStringLiteral("黒")}, kJuly13));
    // Changing is tried as well as registering, because a rewrite may need a longer working name
    // than the record's own.
    ASSERT_FALSE(ChangeRegistration(home.records(), opponent, game, {1, 20, QStringLiteral("黒")}, kJuly13));
    EXPECT_EQ(home.bytes(home.record(opponent, game)),
              QByteArrayLiteral("2002/07/13, 0 , 1 , 20 ,") + kBlack + "\r\n");
    EXPECT_TRUE(home.exists(home.address(opponent)));
}
