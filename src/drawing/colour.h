#pragma once
// A 24-bit colour, as the program stores it: red + 256 × green + 65536 × blue.
#include <QtGlobal>

namespace rupora {

struct Colour {
    int r = 0, g = 0, b = 0;

    static constexpr Colour fromStored(qint64 value) {
        return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
    }
    constexpr qint32 stored() const { return qint32(r + 256 * g + 65536 * b); }
    bool operator==(const Colour&) const = default;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kNavy{0, 0, 128};
constexpr Colour kPanelGrey{224, 224, 224};

} // namespace rupora
