#pragma once
// What a page prints where the printer cannot print: each thing on the page (a line of the reply, an
// address field, the figure's header) is measured by its ink on paper against the area the chosen printer
// prints on (its driver's unprintable margins, and the card's or sheet's own edge), so that the user is told
// before printing what would be cut and by how many millimetres.
//
//   const QRectF area = PrintableOnSheet(platform.printer, PageKind::Postcard, target, card);
//   const std::vector<PartPast> past = PartsPast(platform.printer, PageKind::Postcard, area, parts);
//   if (!past.empty()) ask(OutsidePrompt(u"次の行"_qs, where, PrintableLimits(area, card, u"はがき"_qs),
//                                        PastLines(past, u"行"_qs), fit, wrap, otherwise));
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/printer.h"

namespace rupora {

// One thing a page prints, drawn alone, with its name for the user: "2行目「発信 2024/05/02」".
struct PagePart {
    QString name;
    PageDrawing draw;
};

// How far a part's ink reaches past the printable area on each side, in twips (0 where it stays inside).
struct PartPast {
    QString name;
    int index = 0; // the part's place in the list measured
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where a page of `kind` sent to `target` can print, in twips from the sheet's corner, and no farther than
// `page` (the card on its sheet, or the whole sheet): the printer's printable area as its driver reports it,
// the whole sheet for a PDF file or a printer that cannot be asked.
QRectF PrintableOnSheet(const Printer& printer, PageKind kind, const PrintTarget& target, const QRectF& page);

// The parts whose ink reaches outside `area`, in their order.
std::vector<PartPast> PartsPast(const Printer& printer, PageKind kind, const QRectF& area,
                                const std::vector<PagePart>& parts);

// One line a part for a message, "・25行目「○230:１６・四」：下へ 3.2 ミリ、左へ 0.6 ミリ" (how far past the
// printable area): the ten that run farthest, in the page's order; the rest counted in one line ("・ほかに
// 15 行（どれも 0.7 ミリまで）", `others` the counter).
QStringList PastLines(const std::vector<PartPast>& past, const QString& others);
// The printer's margins on `page` (the card or sheet, `paper` its name: "はがき", "用紙"), for a message:
// "このプリンタは、はがきの端から上 4.6、下 4.4、左 3.9、右 4.1 ミリの所には印字できません。"; empty when it
// prints the whole page.
QString PrintableLimits(const QRectF& area, const QRectF& page, const QString& paper);

// The millimetres of twips as a message writes them: "3.2".
QString MmText(double twips);

// Where a page sent to `target` has to fit, for a message: "プリンタ「…」の印字できる範囲", or the `paper`
// itself in a PDF file ("はがき（100 × 148 ミリ）").
QString PrintableWhere(const Printer& printer, const PrintTarget& target, const QString& paper);
// The question before printing a page of which `past` (PastLines) would be cut: `subject` ("次の行") is
// outside `where` (PrintableWhere), `limits` (PrintableLimits) says where the printer stops; then what
// "合わせて印字" does (`fit`, a sentence; empty when nothing makes the page fit, then `otherwise` says what
// the user can do) and "行を分けて印字" (`wrap`, or empty), and that "このまま印字" prints it cut.
QString OutsidePrompt(const QString& subject, const QString& where, const QString& limits,
                      const QStringList& past, const QString& fit, const QString& wrap,
                      const QString& otherwise);
// The buttons of that question.
MsgButtons OutsideButtons(bool fit, bool wrap);

} // namespace rupora
