// The text maps of a PDF mended to the characters drawn: the map below is what Qt wrote for
// "手白十・一二三\t番 目 山田" in Noto Serif CJK JP, which maps its kanji glyphs back to Kangxi radicals.
#include <gtest/gtest.h>

#include "printing/pdf_text_map.h"

using namespace rupora;

namespace {

const QByteArray kWritten = R"(/CMapName /Adobe-Identity-UCS def
/CMapType 2 def
1 begincodespacerange
<0000> <FFFF>
endcodespacerange
3 beginbfrange
<0000> <0000> <0000>
<0001> <000C> [<2F3F> <2F69> <2F17> <30FB> <2F00> <2F06> <4E09> <0009> <756A> <2F6C> <2F2D> <2F65> ]
<0020> <0022> <2F00>
endbfrange
2 beginbfchar
<2F3F> <2F3F>
<0030> <2027>
endbfchar
endcmap
)";

const QByteArray kMended = R"(/CMapName /Adobe-Identity-UCS def
/CMapType 2 def
1 begincodespacerange
<0000> <FFFF>
endcodespacerange
3 beginbfrange
<0000> <0000> <0000>
<0001> <000C> [<624B> <767D> <5341> <30FB> <4E00> <4E8C> <4E09> <0009> <756A> <76EE> <5C71> <7530> ]
<0020> <0022> <2F00>
endbfrange
2 beginbfchar
<2F3F> <624B>
<0030> <30FB>
endbfchar
endcmap
)";

} // namespace

// Radicals become their kanji and ‧ the middle dot, in the targets only: the glyph codes (sources) and a
// range that counts up from its target stay, and the file keeps its length.
TEST(PdfTextMap, TargetsBecomeTheCharactersDrawn) {
    const QByteArray mended = MendPdfTextMaps(kWritten);
    EXPECT_EQ(mended, kMended);
    EXPECT_EQ(mended.size(), kWritten.size());
}

TEST(PdfTextMap, OnlyRadicalsWithAKanjiAndTheHyphenationPointChange) {
    struct Case {
        char16_t written, drawn;
    };
    for (const Case c :
         {Case{u'⼿', u'手'}, Case{u'⾨', u'門'}, Case{u'⺟', u'母'}, Case{u'‧', u'・'}, Case{u'⺅', u'⺅'},
          Case{u'手', u'手'}, Case{u'１', u'１'}, Case{u'・', u'・'}, Case{u'A', u'A'}}) {
        EXPECT_EQ(DrawnCharacter(c.written), c.drawn) << int(c.written);
    }
}

// A PDF without text maps, or with compressed ones, is left as it is.
TEST(PdfTextMap, OtherBytesStay) {
    const QByteArray bytes = "%PDF-1.4\n<2F3F> beginbfchar\nstream\nx\x9c<2F3F>\nendstream\n";
    EXPECT_EQ(MendPdfTextMaps(bytes), bytes);
}
