#pragma once
// The line font_probe prints in each face: kanji that Noto CJK shares with Kangxi radicals, the middle
// dot, full-width digits.
inline constexpr const char16_t* kProbeText = u"手白十・一二三 番 目 山田 １６・十六 第１局";
