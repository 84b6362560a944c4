/*
 * Replays a record's saved rows on a board of its own, writing the move nodes as it goes and
 * checking the record's taking-off rows against the captures the rules give. Each placement leaves
 * its captured points in a list of stones owed; the taking-off rows after it cross them off, and
 * whatever is left when the next placement comes, or at the end, is reported. A mismatch never
 * stops the export, since the board follows the record rather than the rules. Root properties,
 * handicap stones and moves are built as separate strings and joined last.
 */
#include "sgf/sgf_export.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "board/rules.h"
#include "sgf/sgf_text.h"
#include "store/code_tables.h"

namespace rupora {

namespace {

QString pointText(BoardPoint p) {
    return QStringLiteral("%1･%2").arg(p.x).arg(p.y);
}

QString property(QStringView id, QStringView value) {
    return id.toString() + u'[' + EscapeSgfValue(value) + u']';
}

// The komi as the file wrote it, when it is a plain number that reads as `code`: KM[6.5] stays so, a
// server's KM[750] is written as the record reads it, KM[7.5].
QString komiText(const KeptSgfInfo& kept, qint64 code) {
    // The code is twice the komi plus 20, so 6.5 points is 33. Rounding lets a komi between the
    // steps stay as written: KM[3.75] doubles to 7.5, rounds to 8 and matches code 28. The limit
    // of 100 is tested before the conversion to int, so a huge, infinite or NaN value never
    // reaches it.
    const QString written = kept.value(u"KM");
    bool ok = false;
    const double komi = written.toDouble(&ok);
    if (ok && std::abs(komi) < 100 && int(std::round(komi * 2)) == code - 20) return written;
    return QString::number(komiPoints(code));
}

QString rootNode(const MoveTable& table, const SgfGameInfo& info) {
    const MoveRow& header = table[0];
    const KeptSgfInfo& kept = info.kept;
    // An empty kept value counts as absent, so the fallback is used.
    auto keptOr = [&](QStringView id, const QString& otherwise) {
        const QString value = kept.value(id);
        return value.isEmpty() ? otherwise : value;
    };
    // The "(" and the node opened here stay open: ExportSgf adds AB and C to this same node and
    // closes the tree after the last move.
    QString root = QStringLiteral("(;FF[4]GM[1]SZ[19]CA[UTF-8]") + property(u"AP", kSgfApplication) + u'\n';
    if (const QString name = keptOr(u"GN", info.game); !name.isEmpty()) root += property(u"GN", name);
    // The game's date: as its file said; else the day its first entry was recorded; without one, the day
    // it was registered.
    QDate date;
    // Entries and the header write their dates in different formats. A date that does not parse is
    // invalid and falls through to the next source; if none is left, DT is omitted.
    if (table.lastSavedRow >= 1)
        date = QDate::fromString(table[1].date.trimmed(), QStringLiteral("MM-dd-yyyy"));
    if (!date.isValid()) date = QDate::fromString(header.date.trimmed(), QStringLiteral("yyyy/MM/dd"));
    if (const QString dt =
            keptOr(u"DT", date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        !dt.isEmpty())
        root += property(u"DT", dt);
    const QString colour = table.userColour();
    // With any other value it is unknown which side the user played, so only names from the
    // imported file can be written.
    if (colour == u"黒" || colour == u"白") {
        const bool userBlack = colour == u"黒";
        root += property(u"PB", keptOr(u"PB", userBlack ? info.userName : info.opponent));
        root += property(u"PW", keptOr(u"PW", userBlack ? info.opponent : info.userName));
    } else {
        for (const QString& id : {QStringLiteral("PB"), QStringLiteral("PW")})
            if (const QString name = kept.value(id); !name.isEmpty()) root += property(id, name);
    }
    for (const QString& id : {QStringLiteral("EV"), QStringLiteral("PC")})
        if (const QString value = kept.value(id); !value.isEmpty()) root += property(id, value);
    if (const QString result = info.loggedResult.isEmpty() ? kept.value(u"RE") : info.loggedResult;
        !result.isEmpty())
        root += property(u"RE", result);
    // Row 0 is the header: its x holds the handicap code and its y the komi code, not a point.
    if (const int stones = handicapStones(header.x); stones > 0)
        root += property(u"HA", QString::number(stones));
    if (!KomiName(header.y).isEmpty()) root += property(u"KM", komiText(kept, header.y));
    return root + u'\n';
}

} // namespace

SgfExportResult ExportSgf(const MoveTable& table, const SgfGameInfo& info) {
    SgfExportResult result;
    QString handicap;             // AB values
    QString moves;                // the move nodes
    QStringList handicapComments; // the comments of handicap stones go into the first node
    BoardArray board;             // the position as the record makes it
    std::vector<BoardPoint> owed; // captured by the last placement and not taken off yet
    QString lastMoveName;         // the last placement, for the messages

    auto reportOwed = [&] {
        if (owed.empty()) return;
        QStringList points;
        for (BoardPoint p : owed)
            points << pointText(p);
        result.mismatches << QStringLiteral("%1で取られる石（%2）が取り上げられていません。")
                                 .arg(lastMoveName, points.join(u' '));
        owed.clear();
    };

    for (int r = 1; r <= table.lastSavedRow; ++r) {
        const MoveRow& row = table[r];
        const BoardPoint p{row.x, row.y};
        if (row.isPlacement()) {
            // Must run before lastMoveName changes, because the message names the placement that
            // made the captures.
            reportOwed();
            const bool isHandicap = row.stoneNo <= 0;
            lastMoveName = isHandicap ? QStringLiteral("置石") : QStringLiteral("第%1手").arg(row.stoneNo);
            // Rebuilt from the record's board for each placement, so a captured stone that was
            // never taken off still stands and counts in later captures.
            StoneGrid grid = GridOf(board, table.colourOffset);
            const StoneColour colour = row.colour == u'W' ? StoneColour::White : StoneColour::Black;
            const PlacementResult placed = PlaceStone(grid, p, colour);
            if (placed.status == PlacementResult::Status::Occupied)
                result.mismatches << QStringLiteral("%1（%2）はすでに石のある点に置かれています。")
                                         .arg(lastMoveName, pointText(p));
            else if (placed.status == PlacementResult::Status::Suicide)
                result.mismatches
                    << QStringLiteral("%1（%2）は取られる点（自殺手）です。").arg(lastMoveName, pointText(p));
            owed = placed.captured;
            // Set even after an occupied or suicide result, so later taking-off rows are compared
            // with the stone number the record last put here.
            board.set(p.x, p.y, row.stoneNo);
            if (isHandicap) {
                handicap += u'[' + SgfPoint(p) + u']';
                if (const QString comment = row.text.trimmed(); !comment.isEmpty())
                    handicapComments << comment;
                continue;
            }
            ++result.placements;
            moves += u';' + QString(row.colour) + u'[' + SgfPoint(p) + u']';
            if (const QString comment = row.text.trimmed(); !comment.isEmpty())
                moves += property(u"C", comment);
            moves += u'\n';
        } else if (row.isTakingOff()) {
            const QString when =
                lastMoveName.isEmpty() ? QStringLiteral("最初の") : lastMoveName + QStringLiteral("の後の");
            const auto it = std::find(owed.begin(), owed.end(), p);
            // The number must match too, not just the point: another stone standing there is also
            // a mismatch.
            if (board.at(p.x, p.y) != row.stoneNo)
                result.mismatches << QStringLiteral("%1取り上げ（%2）: その点に石 %3 がありません。")
                                         .arg(when, pointText(p))
                                         .arg(row.stoneNo);
            else if (it == owed.end())
                result.mismatches
                    << QStringLiteral("%1取り上げ（%2）は、石の取りではありません。").arg(when, pointText(p));
            // Crossed off even when the stone number was wrong, so one faulty row is not reported
            // again as a capture never taken off.
            if (it != owed.end()) owed.erase(it);
            if (board.at(p.x, p.y) == row.stoneNo) board.set(p.x, p.y, kEmptyPoint);
        }
    }
    // No placement follows the last one to trigger this check.
    reportOwed();

    result.text = rootNode(table, info);
    // The points are already bracketed, giving one property with many values, such as AB[pd][dp].
    if (!handicap.isEmpty()) result.text += QStringLiteral("AB") + handicap + u'\n';
    if (!handicapComments.isEmpty()) result.text += property(u"C", handicapComments.join(u' ')) + u'\n';
    result.text += moves + QStringLiteral(")\n");
    return result;
}

} // namespace rupora
