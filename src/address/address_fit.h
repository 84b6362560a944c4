#pragma once
// The address side measured against the area the printer prints on: each postal-code digit, the frames and
// each field by its ink, named for the user; and the side made to fit on the user's word, each field that
// reaches outside moved in from the edge it crosses, or made smaller where its line is too long (across:
// past the right edge; on a vertical card: past the bottom).
#include <optional>
#include <vector>

#include "address/address_side.h"
#include "printing/print_area.h"

namespace rupora {

// What the side prints, each thing alone: the digits, the frames (with "〒No.枠あり"), the fields.
std::vector<PagePart> AddressParts(const AddressSide& side);

// The side with every field that reaches outside `area` moved in or made smaller (in quarter points, down to
// 6 points) until it fits; the postal code stays where it is. Nothing when that does not make the whole
// side fit.
std::optional<AddressSide> FittedAddressSide(const AddressSide& side, const Printer& printer, PageKind kind,
                                             const QRectF& area);

// What FittedAddressSide changed, for a message going on "印字します": "住所 1 行目の文字サイズを 13.5 から
// 12 に し、差出人 4 行目を 1.5 ミリ上へ動かして".
QString AddressFitChanges(const AddressSide& from, const AddressSide& to);

} // namespace rupora
