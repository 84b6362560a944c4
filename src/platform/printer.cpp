/*
 * Gives the sheet size of each page kind in twips and the Japanese message for each print status.
 * The messages name the printer, path or system text from `detail` where there is one to show.
 */
#include "platform/printer.h"

namespace rupora {
namespace {

constexpr double kTwipsPerMillimetre = 56.7;

} // namespace

QSizeF PageSizeTwips(PageKind kind) {
    switch (kind) {
    case PageKind::A4Landscape:
        return QSizeF(297, 210) * kTwipsPerMillimetre;
    case PageKind::Postcard:
        return QSizeF(100, 148) * kTwipsPerMillimetre;
    // Both share the upright A4 size after the switch: 210 × 56.7 = 11907 by 297 × 56.7 = 16839.9
    // twips.
    case PageKind::A4Portrait:
    case PageKind::PrinterDefault:
        break;
    }
    return QSizeF(210, 297) * kTwipsPerMillimetre;
}

QString PrintResult::message() const {
    switch (status) {
    case Status::Ok:
        return {};
    case Status::NoPrinter:
        return QStringLiteral("プリンタが設定されていません。\n通常使うプリンタを設定してください。");
    case Status::PrinterGone:
        return QStringLiteral("プリンタ「%1」が見つかりません。").arg(detail);
    case Status::PageRefused:
        return QStringLiteral("プリンタ「%1」はこの用紙に印刷できません。").arg(detail);
    case Status::CannotStart:
        return QStringLiteral("印刷を開始できませんでした。\n%1").arg(detail);
    case Status::NotFinished:
        return QStringLiteral("印刷を完了できませんでした。印刷されていない可能性があります。\n%1")
            .arg(detail);
    case Status::NotSaved:
        return QStringLiteral("PDFファイルを保存できませんでした。\n%1").arg(detail);
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace rupora
