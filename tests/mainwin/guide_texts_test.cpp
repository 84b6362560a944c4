// What the guide label shows for each control, with the guide on and off.
#include <gtest/gtest.h>

#include "mainwin/guide_texts.h"

using namespace rupora;

namespace {

// One call of GuideText and its result. An empty optional means that there is no text to set,
// which is different from the guide-off text; the table uses both for controls that have nothing
// to explain.
struct GuideCase {
    GuideControl control;
    int index;
    qint64 showGuide;
    std::optional<QString> text;
};

// Only showGuide 1 turns the guide on: print button 5 with the value 2 gives the guide-off text.
// On and off are decided separately for an index: recording button 10 has no text with the guide
// on, yet gives the guide-off text with it off.
TEST(GuideText, OnOffAndLeftAlone) {
    const QString off = kGuideOffText;
    const GuideCase cases[] = {
        {GuideControl::Menu, 1, 1, kMenuGuideTexts[1]},
        {GuideControl::Menu, 1, 0, std::nullopt},
        {GuideControl::Menu, 8, 1, std::nullopt},
        {GuideControl::RecordingButton, 0, 1,
         u"記録された棋譜データの最終形を表示します。着手を検討中にこのボタンをクリックすると瞬時に元の状態に戻ります。"_qs},
        {GuideControl::RecordingButton, 0, 0, off},
        {GuideControl::RecordingButton, 7, 1, u"操作説明を表示します。"_qs},
        {GuideControl::RecordingButton, 10, 1, std::nullopt},
        {GuideControl::RecordingButton, 10, 0, off},
        {GuideControl::RecordingButton, 2, 1, std::nullopt},
        {GuideControl::RecordingButton, 8, 0, std::nullopt},
        {GuideControl::ReviewButton, 4, 1, u"操作説明を表示します｡"_qs},
        {GuideControl::ReviewButton, 0, 0, std::nullopt},
        {GuideControl::PrintButton, 0, 1, u"記録された棋譜の最終形が表示されます。"_qs},
        {GuideControl::PrintButton, 0, 0, off},
        {GuideControl::PrintButton, 6, 1, u"表示画面をコピー印刷します。"_qs},
        {GuideControl::PrintButton, 5, 2, off},
        {GuideControl::PrintButton, 7, 1,
         u"「印 字」と同じ棋譜図を、印刷せずに PDF ファイルに保存します。"_qs},
        {GuideControl::PrintButton, 8, 1, u"棋譜（Ａ４）とはがきを印刷するプリンタを選びます。"_qs},
        {GuideControl::PrintButton, 9, 1, std::nullopt},
        {GuideControl::GameList, 0, 0, off},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.control) << " " << c.index << " " << c.showGuide);
        // Compares the optionals themselves, so a missing text where one is expected fails the
        // case and is not dereferenced.
        EXPECT_EQ(GuideText(c.control, c.index, c.showGuide), c.text);
    }
}

// The half-width full stop and the blank after it are part of the texts, so tidying them to
// full-width punctuation or trimming the end fails here. GuideText is dereferenced directly, which
// requires that these controls have a text with the guide on.
TEST(GuideText, HalfWidthPunctuationAndTrailingSpacesAsWritten) {
    const QString counting = *GuideText(GuideControl::RecordingButton, 6, 1);
    EXPECT_TRUE(counting.endsWith(u"表示は消えます｡ "_qs));
    EXPECT_TRUE(counting.contains(u"ありません｡ 再度"_qs));
    const QString back = *GuideText(GuideControl::ReviewButton, 2, 1);
    EXPECT_TRUE(back.endsWith(u"できます｡ "_qs));
    // Compared whole, since this text ends without a blank.
    EXPECT_EQ(*GuideText(GuideControl::ReviewButton, 1, 1), u"初手から着手を進める状態になります｡"_qs);
}

// "着手記録" names the real folder of the games in progress, not the old program's drive letter.
TEST(GuideText, RecordingGuideNamesTheRecordsFolder) {
    // The folder is the fourth argument; the text puts it in front of "/(対局者名)".
    const QString text = *GuideText(GuideControl::RecordingButton, 1, 1, u"/home/山田/ルポラ/対局中棋譜"_qs);
    EXPECT_TRUE(text.endsWith(u"棋譜データの保存先は「/home/山田/ルポラ/対局中棋譜/(対局者名)」です。"_qs))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"C:"_qs));
}

// The table above compares with kGuideOffText itself and would follow a change of that constant;
// here the wording is written out, so such a change is noticed.
TEST(GuideText, GuideOffTextNamesTheRegistrationWindow) {
    EXPECT_EQ(*GuideText(GuideControl::RecordingButton, 0, 0),
              u"「登録」画面で操作ガイドにチェックを入れるとここに説明が表示されます。"_qs);
}

} // namespace
