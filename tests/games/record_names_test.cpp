/*
 * Checks which names are accepted for opponents and games, and what the user is told about a
 * refused one. FindForbiddenChar returns the first character that may not appear, or an empty
 * string. CheckRecordName covers further faults such as blank names, leading dots, control
 * characters, characters that cannot be stored and excessive length. It returns nothing for a good
 * name, else the fault with the prompt and title of a notice. The expected messages are written
 * out in full here, so a change of wording has to be made in this table as well.
 */
#include "games/record_names.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

using namespace rupora;

TEST(FindForbiddenChar, FirstPositionWinsThenTheTableOrder) {
    // An empty `found` means that the name holds no forbidden character.
    struct Case {
        const char16_t* name;
        const char16_t* found;
    };
    const Case cases[] = {
        {u"山/田", u"/"},       {u"山田;", u";"}, // third character
        {u"山田,太\\郎", u","},                   // comma third, backslash fifth: the first position wins
        {u"|\\", u"|"}, // at one position each: the earlier position, not the earlier table entry
        {u"a:b*c", u":"},       {u"?", u"?"},     {u"\"", u"\""},   {u"<>", u"<"}, {u">", u">"},
        {u"山田", u""},         {u"", u""},       {u"１／２", u""}, // the full-width slash is an ordinary
                                                                    // character
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindForbiddenChar(QString::fromUtf16(c.name)), QString::fromUtf16(c.found))
            << QString::fromUtf16(c.name).toStdString();
}

TEST(FindForbiddenChar, KnowsExactlyTheElevenCharacters) {
    // The literal is needed beside the loop: the loop walks the constant itself, so it would still
    // pass if a character were dropped from both the constant and the search.
    EXPECT_EQ(kForbiddenNameChars, QStringLiteral("\\/:,;*?\"<>|"));
    for (QChar c : kForbiddenNameChars)
        EXPECT_EQ(FindForbiddenChar(QString(c)), QString(c));
    // The dot passes here although CheckRecordName refuses it at the start of a name: that rule
    // depends on the position, not on the character alone. A null QString equals an empty one, so
    // the comparison does not tell them apart.
    for (char16_t c : {u'.', u'-', u'_', u'!', u'#', u'(', u' ', u'\''})
        EXPECT_EQ(FindForbiddenChar(QString(QChar(c))), QString()) << char(c);
}

// The wording depends on the kind of name, and not evenly: an empty opponent is called 対局者 in the
// notice, while the other faults call it 対局相手.
TEST(CheckRecordName, RefusalsWithTheirMessages) {
    struct Case {
        QString name;
        NameKind kind;
        NameFault fault;
        QString prompt;
        QString title;
    };
    // Title shared by the forbidden, leading-dot, control and unencodable faults; the empty and
    // too-long faults have titles of their own.
    const QString badChar = QStringLiteral("使えない文字があります。");
    // The length is measured in UTF-8 bytes, not characters: 82 × 3 = 246 is over the limit of
    // 244, while 81 × 3 = 243 fits.
    const QString longOpponent(82, QChar(u'山')); // 246 bytes in UTF-8
    // A name of nothing but blanks counts as empty. For an unencodable name the prompt quotes just
    // the offending character; 𠮷 takes two UTF-16 units, and both must reach the message or it
    // would show half a character.
    const Case cases[] = {
        {QString(), NameKind::Opponent, NameFault::Empty, QStringLiteral("「対局者」を入力してください。"),
         QStringLiteral("「対局者」が入力されていません。")},
        {QStringLiteral("   "), NameKind::Opponent, NameFault::Empty,
         QStringLiteral("「対局者」を入力してください。"),
         QStringLiteral("「対局者」が入力されていません。")},
        {QStringLiteral(" "), NameKind::Game, NameFault::Empty,
         QStringLiteral("「対局名」を入力してください。"),
         QStringLiteral("「対局名」が入力されていません。")},
        {QStringLiteral("山/田"), NameKind::Opponent, NameFault::Forbidden,
         QStringLiteral("対局相手に「/」の文字は使用できません。"), badChar},
        {QStringLiteral("第1局?"), NameKind::Game, NameFault::Forbidden,
         QStringLiteral("対局名に「?」の文字は使用できません。"), badChar},
        {QStringLiteral("."), NameKind::Opponent, NameFault::LeadingDot,
         QStringLiteral("対局相手の最初に「.」の文字は使用できません。"), badChar},
        {QStringLiteral(".."), NameKind::Opponent, NameFault::LeadingDot,
         QStringLiteral("対局相手の最初に「.」の文字は使用できません。"), badChar},
        {QStringLiteral(".."), NameKind::Game, NameFault::LeadingDot,
         QStringLiteral("対局名の最初に「.」の文字は使用できません。"), badChar},
        {QStringLiteral(".hidden"), NameKind::Game, NameFault::LeadingDot,
         QStringLiteral("対局名の最初に「.」の文字は使用できません。"), badChar},
        {QStringLiteral("山\t田"), NameKind::Opponent, NameFault::Control,
         QStringLiteral("対局相手に制御文字（U+0009）は使用できません。"), badChar},
        {QStringLiteral("0\n1"), NameKind::Game, NameFault::Control,
         QStringLiteral("対局名に制御文字（U+000A）は使用できません。"), badChar},
        {QStringLiteral("a\u007Fb"), NameKind::Game, NameFault::Control,
         QStringLiteral("対局名に制御文字（U+007F）は使用できません。"), badChar},
        {QStringLiteral("Jos\u00E9"), NameKind::Opponent, NameFault::Unencodable,
         QStringLiteral("「\u00E9」はファイルに保存できない文字です。別の文字に置き換えてください。"),
         badChar},
        {QStringLiteral("𠮷野"), NameKind::Opponent, NameFault::Unencodable,
         QStringLiteral("「𠮷」はファイルに保存できない文字です。別の文字に置き換えてください。"), badChar},
        {longOpponent, NameKind::Opponent, NameFault::TooLong,
         QStringLiteral("対局相手の名前が長すぎます。全角で８１文字、半角で２４４文字までにしてください。"),
         QStringLiteral("名前が長すぎます。")},
        {QString(245, u'1'), NameKind::Game, NameFault::TooLong,
         QStringLiteral("対局名が長すぎます。全角で８１文字、半角で２４４文字までにしてください。"),
         QStringLiteral("名前が長すぎます。")},
    };
    for (const Case& c : cases) {
        const auto problem = CheckRecordName(c.name, c.kind);
        // Ends the test here, since the lines below read through the optional and need it to hold
        // a value.
        ASSERT_TRUE(problem.has_value()) << c.name.toStdString();
        EXPECT_EQ(problem->fault, c.fault) << c.name.toStdString();
        EXPECT_EQ(problem->notice.prompt, c.prompt) << c.name.toStdString();
        EXPECT_EQ(problem->notice.title, c.title) << c.name.toStdString();
    }
}

TEST(CheckRecordName, TakesOrdinaryNamesUpToTheLongestFileName) {
    // Blanks are kept as typed, which is why " .." passes: its first character is a blank, not a
    // dot. The last two entries stand at the edge of the length limit; one more character in
    // either is refused in the table above.
    const QString accepted[] = {
        QStringLiteral("山田太郎"),
        QStringLiteral("山田　太郎"), // a blank inside is fine
        QStringLiteral(" 山田"),      // blanks at the start or the end stay in the folder's name
        QStringLiteral("01 "),        QStringLiteral("山田　"), QStringLiteral(" .."),
        QStringLiteral("01"),         QStringLiteral("第１局"),
        QStringLiteral("a.b"), // a dot inside is fine
        QStringLiteral("temp"),       QStringLiteral("Tmp"),
        QStringLiteral("～"),      // code page 932 holds the full-width tilde
        QString(81, QChar(u'山')), // 243 bytes
        QString(244, u'1'),        // 244 bytes
    };
    // The same names are tried as both kinds, because the kind changes the wording of a refusal
    // and not what is accepted here.
    for (const QString& name : accepted) {
        EXPECT_FALSE(CheckRecordName(name, NameKind::Opponent).has_value()) << name.toStdString();
        EXPECT_FALSE(CheckRecordName(name, NameKind::Game).has_value()) << name.toStdString();
    }
}
