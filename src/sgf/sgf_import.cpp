#include "sgf/sgf_import.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "board/rules.h"
#include "games/game_files.h"
#include "games/record_names.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_text.h"
#include "store/cp932.h"
#include "store/record_file.h"

namespace rupora {

namespace {

const QString kImportTitle = QStringLiteral("SGF から読み込む");

QString pointText(BoardPoint p) {
    return QStringLiteral("%1･%2").arg(p.x).arg(p.y);
}

// Raised with the message for the user; caught once, in ImportSgf.
struct Refusal {
    QString why;
};

[[noreturn]] void refuse(QString why) {
    throw Refusal{std::move(why)};
}

QString moveName(int number) {
    return QStringLiteral("第%1手").arg(number);
}

// The points of AB values, a compressed "aa:cc" rectangle included.
std::vector<BoardPoint> setupPoints(const SgfProperty& property) {
    std::vector<BoardPoint> points;
    for (const QString& value : property.values) {
        const qsizetype colon = value.indexOf(u':');
        const auto from = ParseSgfPoint(QStringView(value).left(colon < 0 ? value.size() : colon));
        const auto to = colon < 0 ? from : ParseSgfPoint(QStringView(value).mid(colon + 1));
        if (!from || !to)
            refuse(QStringLiteral("置石の位置 AB[%1] が 19 路盤の点ではありません。").arg(value.left(10)));
        for (int x = std::min(from->x, to->x); x <= std::max(from->x, to->x); ++x)
            for (int y = std::min(from->y, to->y); y <= std::max(from->y, to->y); ++y)
                points.push_back({x, y});
    }
    return points;
}

int komiCodeOf(const SgfNode& root) {
    const SgfProperty* km = root.find(u"KM");
    if (!km || km->values.value(0).trimmed().isEmpty()) return 20;
    const QString value = km->values.value(0).trimmed();
    bool ok = false;
    const double komi = value.toDouble(&ok);
    const double doubled = komi * 2;
    if (!ok || !std::isfinite(komi) || doubled != std::floor(doubled) || doubled < -19 || doubled > 19)
        refuse(QStringLiteral("コミ KM[%1] は記録できません（白９目半から黒９目半まで、半目きざみ）。")
                   .arg(value.left(20)));
    return 20 + int(doubled);
}

void checkRoot(const SgfNode& root) {
    if (const SgfProperty* gm = root.find(u"GM"); gm && gm->values.value(0).trimmed() != u"1")
        refuse(QStringLiteral("囲碁の棋譜ではありません（GM[%1]）。").arg(gm->values.value(0).left(10)));
    if (const SgfProperty* sz = root.find(u"SZ")) {
        const QString size = sz->values.value(0).trimmed();
        if (size != u"19" && size != u"19:19")
            refuse(QStringLiteral(
                       "盤の大きさが 19 路ではありません（SZ[%1]）。19 路盤の対局だけを記録できます。")
                       .arg(size.left(10)));
    }
}

// Comments as the comment field keeps them: on one line, blanks at both ends dropped.
QString commentOf(const SgfNode& node) {
    const SgfProperty* c = node.find(u"C");
    if (!c) return {};
    QStringList parts;
    for (const QString& value : c->values)
        parts << UnescapeSgfSimpleText(value).simplified();
    return parts.join(u' ').trimmed();
}

class Importer {
public:
    Importer(const QDate& today, const QString& userColour) : today_(today), userColour_(userColour) {}

    void run(const SgfCollection& games, SgfImportResult& result) {
        if (games.roots.empty()) refuse(QStringLiteral("対局がありません。"));
        if (games.roots.size() > 1)
            refuse(QStringLiteral("%1 局の対局が入っています。1 局だけのファイルを選んでください。")
                       .arg(games.roots.size()));
        const SgfNode& root = games.nodes[size_t(games.roots.front())];
        checkRoot(root);
        result.komiCode = komiCodeOf(root);

        std::vector<const SgfNode*> line;
        for (int n = games.roots.front();;) {
            const SgfNode& node = games.nodes[size_t(n)];
            line.push_back(&node);
            if (node.children.size() > 1)
                refuse(
                    QStringLiteral("変化図（分岐）があります（%1の後）。記録できるのは一本道の棋譜だけです。")
                        .arg(movesIn(line) == 0 ? QStringLiteral("対局の最初") : moveName(movesIn(line))));
            if (node.children.empty()) break;
            n = node.children.front();
        }

        // Stones set up before the first move: the handicap stones.
        std::vector<BoardPoint> handicap;
        QString openingComment;
        size_t first = 0;
        for (; first < line.size() && !hasMove(*line[first]); ++first) {
            const SgfNode& node = *line[first];
            checkNoSetup(node, {u"AW", u"AE"}, QStringLiteral("対局の最初"));
            if (const SgfProperty* ab = node.find(u"AB"))
                for (BoardPoint p : setupPoints(*ab))
                    handicap.push_back(p);
            checkResult(node);
            openingComment = joined(openingComment, commentOf(node));
        }
        if (first < line.size()) {
            // Setup in the node of the first move counts as setup during the game.
            checkNoSetup(*line[first], {u"AB", u"AW", u"AE"}, moveName(1));
        }
        const int stones = int(handicap.size());
        if (stones == 1 || stones > 13)
            refuse(QStringLiteral("置石が %1 個です。記録できるのは 2 子から 13 子までです。").arg(stones));
        const SgfProperty* ha = root.find(u"HA");
        const int haValue = ha ? ha->values.value(0).trimmed().toInt() : 0;
        if (haValue >= 2 && haValue != stones)
            refuse(QStringLiteral("HA[%1] ですが、置石（AB）は %2 個です。").arg(haValue).arg(stones));
        result.handicapStones = stones;
        result.handicapCode = stones >= 2 ? stones + 1 : 1;

        GameConditions conditions{result.handicapCode, result.komiCode, userColour_};
        QString text = RegistrationHeaderLine(today_, conditions) + u'\n';
        colourOffset_ = stones > 0 ? 1 : 0;
        stoneNo_ = StoneOffsetOf(result.handicapCode);
        pendingComment_ = openingComment;

        for (BoardPoint p : handicap) {
            if (grid_.at(p) != StoneColour::None)
                refuse(QStringLiteral("置石の点 %1 に石が二つ置かれています。").arg(pointText(p)));
            grid_.set(p, StoneColour::Black);
            place(p, {}, text, result);
        }
        for (size_t i = first; i < line.size(); ++i)
            playNode(*line[i], text, result);
        result.recordText = text;
    }

private:
    static bool hasMove(const SgfNode& node) { return node.find(u"B") || node.find(u"W"); }

    static int movesIn(const std::vector<const SgfNode*>& line) {
        return int(std::count_if(line.begin(), line.end(), [](const SgfNode* n) { return hasMove(*n); }));
    }

    static QString joined(const QString& a, const QString& b) {
        return a.isEmpty() ? b : b.isEmpty() ? a : a + u' ' + b;
    }

    static void checkNoSetup(const SgfNode& node, std::initializer_list<QStringView> ids,
                             const QString& when) {
        for (QStringView id : ids)
            if (node.find(id)) {
                if (id == u"AW" && when == u"対局の最初")
                    refuse(QStringLiteral("白の置石（AW）があります。記録できる置石は黒だけです。"));
                refuse(QStringLiteral(
                           "%1に石を置く・取り除く指定（%2）があります。対局の途中の配置は記録できません。")
                           .arg(when, id.toString()));
            }
    }

    static void checkResult(const SgfNode& node) {
        static const QRegularExpression resign(QStringLiteral("^\\s*[BW]\\s*\\+\\s*R"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (const SgfProperty* re = node.find(u"RE"); re && resign.match(re->values.value(0)).hasMatch())
            refuse(QStringLiteral("投了で終わった対局です（RE[%1]）。投了は棋譜に記録できません。")
                       .arg(UnescapeSgfSimpleText(re->values.value(0)).left(20)));
    }

    void playNode(const SgfNode& node, QString& text, SgfImportResult& result) {
        const int number = stoneNo_ + 1;
        checkResult(node);
        const SgfProperty* b = node.find(u"B");
        const SgfProperty* w = node.find(u"W");
        if (!b && !w) {
            checkNoSetup(node, {u"AB", u"AW", u"AE"}, moveName(number - 1) + QStringLiteral("の後"));
            pendingComment_ = joined(pendingComment_, commentOf(node));
            return;
        }
        checkNoSetup(node, {u"AB", u"AW", u"AE"}, moveName(number));
        if (b && w) refuse(QStringLiteral("%1に黒と白の両方の着手があります。").arg(moveName(number)));
        const bool black = b != nullptr;
        const QString value = (black ? b : w)->values.value(0).trimmed();
        if (value.isEmpty() || value == u"tt")
            refuse(QStringLiteral("%1はパスです。パスは棋譜に記録できません。").arg(moveName(number)));
        const auto p = ParseSgfPoint(value);
        if (!p)
            refuse(QStringLiteral("%1（%2）は 19 路盤の点ではありません。")
                       .arg(moveName(number), value.left(10)));
        const bool expectBlack = colourOf(number, colourOffset_) == u'B';
        if (black != expectBlack)
            refuse(
                QStringLiteral("%1は%2の番ですが、%3が打っています。黒白が交互でない棋譜は記録できません。")
                    .arg(moveName(number), expectBlack ? QStringLiteral("黒") : QStringLiteral("白"),
                         black ? QStringLiteral("黒") : QStringLiteral("白")));
        const PlacementResult placed = PlaceStone(grid_, *p, black ? StoneColour::Black : StoneColour::White);
        if (placed.status == PlacementResult::Status::Occupied)
            refuse(QStringLiteral("%1（%2）はすでに石のある点への着手です。")
                       .arg(moveName(number), pointText(*p)));
        if (placed.status == PlacementResult::Status::Suicide)
            refuse(QStringLiteral("%1（%2）は打つと取られる点（自殺手）への着手です。")
                       .arg(moveName(number), pointText(*p)));
        const QString comment = joined(pendingComment_, commentOf(node));
        pendingComment_.clear();
        if (const auto bad = firstUnencodable(comment))
            refuse(QStringLiteral("%1のコメントの文字「%2」は保存できません。").arg(moveName(number), *bad));
        place(*p, normaliseForCp932(comment), text, result);
        ++result.moves;
        // The captured stones are taken off after the move, the lowest number first: every one of them
        // was placed before it, so each reads back as a taking-off entry.
        std::vector<qint16> taken;
        for (BoardPoint q : placed.captured)
            taken.push_back(board_.at(q.x, q.y));
        std::vector<size_t> order(placed.captured.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t c) { return taken[a] < taken[c]; });
        for (size_t i : order) {
            const BoardPoint q = placed.captured[i];
            addRow(taken[i], q, {}, text);
            board_.set(q.x, q.y, kEmptyPoint);
            ++result.takenOff;
        }
    }

    void place(BoardPoint p, const QString& comment, QString& text, SgfImportResult& result) {
        ++stoneNo_;
        QString cut = comment;
        if (cut.isEmpty() && !pendingComment_.isEmpty()) {
            cut = pendingComment_;
            pendingComment_.clear();
            if (const auto bad = firstUnencodable(cut))
                refuse(QStringLiteral("対局の最初のコメントの文字「%1」は保存できません。").arg(*bad));
            cut = normaliseForCp932(cut);
        }
        if (cut.size() > kTextWidth) {
            cut.truncate(kTextWidth);
            // A surrogate pair is never cut in two.
            if (cut.back().isHighSurrogate()) cut.chop(1);
            ++result.shortenedComments;
        }
        addRow(qint16(stoneNo_), p, cut, text);
        board_.set(p.x, p.y, qint16(stoneNo_));
    }

    void addRow(qint16 stoneNo, BoardPoint p, const QString& comment, QString& text) {
        if (++rows_ > kLastRow)
            refuse(
                QStringLiteral("棋譜が長すぎます（着手と取り上げで %1 行まで記録できます）。").arg(kLastRow));
        MoveRow row;
        row.stoneNo = stoneNo;
        row.x = qint16(p.x);
        row.y = qint16(p.y);
        row.setText(comment);
        text += recordLine(row, entryDate(today_)) + u'\n';
    }

    QDate today_;
    QString userColour_;
    StoneGrid grid_;
    BoardArray board_;
    int colourOffset_ = 0;
    int stoneNo_ = 0; // the last placement's number
    int rows_ = 0;
    QString pendingComment_; // comments of nodes without a move, for the next entry
};

} // namespace

SgfImportResult ImportSgf(const QByteArray& bytes, const QDate& today, const QString& userColour) {
    SgfImportResult result;
    try {
        if (bytes.size() > kMaxSgfBytes)
            refuse(QStringLiteral("ファイルが大きすぎます（%1 MB）。SGF の対局は %2 MB までです。")
                       .arg(bytes.size() / (1024 * 1024))
                       .arg(kMaxSgfBytes / (1024 * 1024)));
        if (bytes.trimmed().isEmpty()) refuse(QStringLiteral("ファイルが空です。"));
        QString error;
        const std::optional<QString> text = DecodeSgf(bytes, &error);
        if (!text) refuse(error);
        const std::optional<SgfCollection> games = ParseSgf(*text, &error);
        if (!games) refuse(error);
        Importer(today, userColour).run(*games, result);
    } catch (const Refusal& refusal) {
        result = SgfImportResult{};
        result.refusal = refusal.why;
    }
    return result;
}

std::optional<Notice> SaveImportedGame(const QString& recordsFolder, const QString& opponent,
                                       const QString& game, const SgfImportResult& imported) {
    if (imported.refusal) return Notice{*imported.refusal, kImportTitle};
    if (opponent.isEmpty() || !QFileInfo(recordsFolder + u'/' + opponent).isDir())
        return Notice{QStringLiteral("読み込む先の対局者を選んでください。"), kImportTitle};
    if (auto problem = CheckRecordName(game, NameKind::Game)) return problem->notice;
    if (auto refused = CheckNewGame(recordsFolder, opponent, game)) return refused;
    const SaveResult saved = saveTextFile(recordPath(recordsFolder, opponent, game), imported.recordText);
    if (!saved.ok()) return Notice{saved.message(), kImportTitle};
    return std::nullopt;
}

Notice ImportedNotice(const QString& opponent, const QString& game, const SgfImportResult& imported) {
    QString prompt = QStringLiteral("%1 さんとの対局「%2」として読み込みました。\n\n%3 手")
                         .arg(opponent, game)
                         .arg(imported.moves);
    if (imported.handicapStones > 0) prompt += QStringLiteral("、置石 %1 個").arg(imported.handicapStones);
    if (imported.takenOff > 0) prompt += QStringLiteral("、取り上げ %1 個").arg(imported.takenOff);
    prompt += QStringLiteral("。");
    if (imported.shortenedComments > 0)
        prompt += QStringLiteral("\n%1 手のコメントを 30 文字に縮めました。").arg(imported.shortenedComments);
    return {prompt, kImportTitle};
}

} // namespace rupora
