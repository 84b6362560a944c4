#pragma once
// The faces the program names (the Windows fonts of its windows, prints and stored card layouts) and the
// fonts of this desktop that stand in for them.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/message_boxes.h"

namespace rupora {

struct FontFace {
    const char16_t* face; // the name the program uses: "ＭＳ Ｐ明朝"
    std::array<const char16_t*, 2>
        fonts;                   // the stand-ins in order: the IPA font of the same metrics, Noto CJK JP
    const char* fontconfigStyle; // fontconfig's pattern for any Japanese font of the face's style
};

inline constexpr std::array<FontFace, 4> kFontFaces{{
    {u"ＭＳ Ｐゴシック", {u"IPAPGothic", u"Noto Sans CJK JP"}, "sans-serif:lang=ja"},
    {u"ＭＳ ゴシック", {u"IPAGothic", u"Noto Sans Mono CJK JP"}, "monospace:lang=ja"},
    {u"ＭＳ Ｐ明朝", {u"IPAPMincho", u"Noto Serif CJK JP"}, "serif:lang=ja"},
    {u"ＭＳ 明朝", {u"IPAMincho", u"Noto Serif CJK JP"}, "serif:lang=ja"},
}};

// The fonts put in for `face`: its stand-ins found among `japaneseFonts` (the families that can write
// Japanese), in the table's order; when none is there, the font `fontconfigChoice` gives for the face's
// style if it can write Japanese; empty when no font can.
QStringList StandInsFor(const FontFace& face, const QStringList& japaneseFonts,
                        const std::function<QString(const char* style)>& fontconfigChoice);

// At start, before the first window: every face of the table gets its stand-ins (QFont::insertSubstitutions).
// False when no font of this system can write Japanese.
bool InstallFontStandIns();

// Whether text set in `family` (a face of the table or a font of the system) can be written in Japanese.
bool WritesJapanese(const QString& family);

// Told once at start when no font can write Japanese: what to install, in a message box and on standard
// error. The packages and the command are in ASCII, as the Japanese would show as empty boxes.
QString NoJapaneseFontMessage();
void TellNoJapaneseFont(MessageBoxes& boxes);

} // namespace rupora
