#include "sgf/sgf_import.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "board/rules.h"
#include "games/game_files.h"
#include "games/record_names.h"
#include "sgf/sgf_charset.h"
#include "sgf/sgf_import_run.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_text.h"
#include "store/code_tables.h"
#include "store/cp932.h"
#include "store/record_file.h"

namespace rupora {

namespace {

// How much of a name, date, event or result the import message shows.
constexpr int kShownLength = 40;

// How many moves may follow the first pass of a game, for it to be read up to that pass.
constexpr int kMovesAfterPass = 10;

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

// The usual points of `stones` handicap stones (2 to 9), as the main window places them
// (mainwin/board_entries.h); empty for any other number. GNU Go takes the same points but for three
// stones, where it puts the third on the upper left rather than the lower right.
std::vector<BoardPoint> standardHandicapPoints(int stones) {
    const BoardPoint upperRight{16, 4}, lowerLeft{4, 16}, lowerRight{16, 16}, upperLeft{4, 4}, centre{10, 10};
    const BoardPoint left{4, 10}, right{16, 10}, top{10, 4}, bottom{10, 16};
    std::vector<BoardPoint> points;
    if (stones < 2 || stones > 9) return points;
    points = {upperRight, lowerLeft};
    if (stones >= 3) points.push_back(lowerRight);
    if (stones >= 4) points.push_back(upperLeft);
    if (stones >= 6) points.insert(points.end(), {left, right});
    if (stones >= 8) points.insert(points.end(), {top, bottom});
    if (stones % 2 == 1 && stones >= 5) points.push_back(centre);
    return points;
}

// The first date of a DT value ("2024-03-02", "2024-03-02,03", "2024/3/2", "2024.03.02 12:00"); an
// invalid date for anything else.
QDate firstDateOf(const QString& dt) {
    static const QRegularExpression date(
        QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?!\\d)"));
    const QRegularExpressionMatch m = date.match(dt);
    if (!m.hasMatch()) return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

// The komi code of KM. A server that writes komi times 100 (KM[750], KM[650]) is read in points, and its
// KM[375] (3¾ stones under area counting) as 7.5 points. A komi the record's table lacks (not a half-point
// step, or beyond 9.5 points either way) is taken as the nearest it has; `note` then says what was read.
int komiCodeOf(std::optional<QStringView> km, QString& note) {
    if (!km || km->trimmed().isEmpty()) return 20;
    const QString value = km->trimmed().toString();
    bool ok = false;
    double komi = value.toDouble(&ok);
    if (!ok || !std::isfinite(komi))
        refuse(QStringLiteral("コミ KM[%1] は数ではありません。").arg(value.left(20)));
    if (std::abs(komi) >= 100) {
        komi /= 100;
        if (komi * 2 != std::floor(komi * 2)) komi *= 2;
    }
    const int doubled = int(std::clamp(std::round(komi * 2), -19.0, 19.0));
    if (doubled != komi * 2 || komi != value.toDouble())
        note = QStringLiteral("コミ KM[%1] は「%2」として記録しました。")
                   .arg(value.left(20), KomiName(20 + doubled));
    return 20 + doubled;
}

// A comment value list as the comment field keeps it: on one line, blanks at both ends dropped.
QString commentOf(SgfValues values) {
    QString out;
    for (QStringView value : values) {
        // An empty value adds no blank: the comment reads back the same after an export.
        const QString part = UnescapeSgfSimpleText(value).simplified();
        if (part.isEmpty()) continue;
        if (!out.isEmpty()) out += u' ';
        out += part;
    }
    return out;
}

// What stands for a character that code page 932 lacks in a comment (as Japanese typesetting marks a
// character it cannot show).
constexpr char16_t kGeta = u'〓';

// How much of the comments gathered for an entry is kept: the comment field's characters and one more
// (that tells they are cut), twice, as a character outside the Basic Multilingual Plane takes two until
// it becomes 〓.
constexpr qsizetype kKeptComment = 2 * (kTextWidth + 1);

// The comment of the next entry: the comments of the nodes since the last entry joined by blanks, kept
// only as far as the comment field shows them, so that many nodes or a long comment cost no more than a
// short one. Nothing beyond that is stored, so nothing beyond it is checked.
class EntryComment {
public:
    void add(const QString& comment) {
        if (comment.isEmpty() || head_.size() > kKeptComment) return;
        if (!head_.isEmpty()) head_ += u' ';
        head_ += QStringView(comment).left(kKeptComment + 1 - head_.size());
    }

    // The comment as the entry takes it, cut to the comment field, each character code page 932 lacks
    // as 〓 (counted in `replaced`); `unreadable` when it holds bytes the character set could not read
    // (U+FFFD). The comment starts again empty.
    QString take(int& shortened, int& replaced, bool& unreadable) {
        QString cut = normaliseForCp932(head_);
        *this = {};
        if (firstUnencodable(cut)) {
            QString out;
            int count = 0;
            for (qsizetype i = 0; i < cut.size() && out.size() <= kTextWidth; ++i) {
                const qsizetype length = cut[i].isHighSurrogate() && i + 1 < cut.size() ? 2 : 1;
                const QStringView c = QStringView(cut).mid(i, length);
                i += length - 1;
                const bool bad = bool(firstUnencodable(c));
                if (bad && out.size() < kTextWidth) {
                    ++count;
                    unreadable |= c == QStringView(u"\uFFFD");
                }
                out += bad ? QStringView(&kGeta, 1) : c;
            }
            replaced += count;
            cut = out;
        }
        if (cut.size() > kTextWidth) {
            cut.truncate(kTextWidth);
            ++shortened;
        }
        return cut;
    }

private:
    QString head_;
};

// What the import looks at in one node: the first property of each kind, its first value; the comments
// of all its C properties.
struct NodeFacts {
    std::optional<QStringView> b, w, re, gm, sz, km, ha, pb, pw, dt, ev, pc, gn;
    bool ab = false, aw = false, ae = false;
    bool twoMoves = false; // B or W given twice
    std::optional<QString> comment;
    bool hasMove() const { return b || w; }
};

// The game trees of a file, counted.
struct TreeCounter : SgfHandler {
    int depth = 0;
    qsizetype trees = 0;
    void treeStarts() override {
        if (depth++ == 0) ++trees;
    }
    void treeEnds() override { --depth; }
    void nodeStarts() override {}
    void property(QStringView, SgfValues) override {}
};

// Makes the record from the main line of a file's only game tree, node by node as the reader finds
// them, so that it holds no more than the record it makes: a variation is refused where it starts,
// the handicap points are counted as they are named, a game longer than the record stops at its first
// row too many, and comments are gathered only as far as an entry keeps them.
class Importer : public SgfHandler {
public:
    // `lenient`: the file was read as UTF-8 although some of its bytes are broken; they become 〓 in
    // comments too, and are named.
    Importer(const QDate& today, const QString& userColour, const QString& charset, bool lenient,
             SgfImportResult& result)
        : today_(today), userColour_(userColour), charset_(charset), lenient_(lenient), result_(result),
          entryDate_(today) {}

    // The main line goes into the first subtree after each node; a subtree after that one has closed is a
    // variation, skipped whole (its own subtrees with it) and counted once.
    void treeStarts() override {
        ++depth_;
        if (skipFrom_ > 0) return;
        finishNode();
        if (mainLineEnded_) skipVariation();
    }
    void treeEnds() override {
        if (skipFrom_ == depth_) {
            skipFrom_ = 0;
        } else if (skipFrom_ == 0) {
            finishNode();
            mainLineEnded_ = true;
        }
        --depth_;
    }
    void nodeStarts() override {
        if (skipFrom_ > 0) return;
        finishNode();
        // A node after a subtree has closed ("(;B[pd](;W[dd]);B[pp])") continues the node before that
        // subtree, so it starts another variation: skipped with the rest of its tree.
        if (mainLineEnded_) return skipVariation();
        node_ = {};
        inNode_ = true;
    }
    void property(QStringView id, SgfValues values) override {
        if (!inNode_) return; // in a variation, or after a subtree without a node of its own
        auto first = [&](std::optional<QStringView>& value) {
            if (!value) value = values.front();
        };
        if (id == u"B" || id == u"W") {
            std::optional<QStringView>& move = id == u"B" ? node_.b : node_.w;
            node_.twoMoves |= move.has_value();
            first(move);
        } else if (id == u"PB") {
            first(node_.pb);
        } else if (id == u"PW") {
            first(node_.pw);
        } else if (id == u"DT") {
            first(node_.dt);
        } else if (id == u"EV") {
            first(node_.ev);
        } else if (id == u"PC") {
            first(node_.pc);
        } else if (id == u"GN") {
            first(node_.gn);
        } else if (id == u"RE") {
            first(node_.re);
        } else if (id == u"GM") {
            first(node_.gm);
        } else if (id == u"SZ") {
            first(node_.sz);
        } else if (id == u"KM") {
            first(node_.km);
        } else if (id == u"HA") {
            first(node_.ha);
        } else if (id == u"AB") {
            // AB given again in one node adds its points, as FF[4] readers merge a repeated property.
            if (!started_ && opening_.empty()) addHandicapPoints(values);
            node_.ab = true;
        } else if (id == u"AW") {
            node_.aw = true;
        } else if (id == u"AE") {
            node_.ae = true;
        } else if (id == u"C") {
            // C given again in one node is joined to the first, as FF[4] readers merge a repeated
            // property, with a blank as the values of one C are; only as far as an entry keeps them.
            QString more = commentOf(values);
            if (!node_.comment || node_.comment->isEmpty())
                node_.comment = std::move(more);
            else if (!more.isEmpty() && node_.comment->size() <= kKeptComment)
                *node_.comment += u' ' + more;
        }
    }

    // After the last node.
    void finish() {
        finishNode();
        if (!started_) startOpening(false);
        if (!firstPass_.isEmpty() && !result_.movesLeftOut.isEmpty()) result_.passMove = firstPass_;
        result_.entryDate = entryDate_;
        result_.recordText = text_;
    }

private:
    void skipVariation() {
        skipFrom_ = depth_;
        ++result_.variations;
    }

    // The points of AB values, a compressed "aa:cc" rectangle included. A point named twice stops the
    // counting, so that no list, however long, names more than the board's 361 points; what went wrong
    // is told once the node is known to be one of stones set up before the game.
    void addHandicapPoints(SgfValues values) {
        for (QStringView value : values) {
            if (setupProblem_) return;
            const qsizetype colon = value.indexOf(u':');
            const auto from = ParseSgfPoint(colon < 0 ? value : value.left(colon));
            const auto to = colon < 0 ? from : ParseSgfPoint(value.mid(colon + 1));
            if (!from || !to) {
                setupProblem_ = QStringLiteral("置石の位置 AB[%1] が 19 路盤の点ではありません。")
                                    .arg(value.left(10).toString());
                return;
            }
            for (int x = std::min(from->x, to->x); x <= std::max(from->x, to->x); ++x)
                for (int y = std::min(from->y, to->y); y <= std::max(from->y, to->y); ++y) {
                    if (grid_.at(x, y) != StoneColour::None) {
                        setupProblem_ =
                            QStringLiteral("置石の点 %1 に石が二つ置かれています。").arg(pointText({x, y}));
                        return;
                    }
                    grid_.set({x, y}, StoneColour::Black);
                    handicap_.push_back({x, y});
                }
        }
    }

    void finishNode() {
        if (!inNode_) return;
        inNode_ = false;
        if (atRoot_) {
            atRoot_ = false;
            checkRoot();
            result_.komiCode = komiCodeOf(node_.km, result_.komiNote);
            haValue_ = node_.ha ? node_.ha->trimmed().toInt() : 0;
        }
        if (!started_) {
            noteGameInfo();
            // After black moves that may be handicap stones, a node without a move waits with them,
            // unless it sets stones up, which is told as in the game.
            if (!opening_.empty() && !node_.hasMove()) {
                if (node_.ab || node_.aw || node_.ae) {
                    startOpening(false);
                    playNode();
                } else {
                    opening_.push_back(node_);
                }
                return;
            }
            if (!node_.hasMove()) {
                // Stones set up before the first move: the handicap stones.
                checkNoSetup(false, [] { return QStringLiteral("対局の最初"); });
                if (setupProblem_) refuse(*setupProblem_);
                comment_.add(node_.comment.value_or(QString()));
                return;
            }
            // Setup in the node of the first move counts as setup during the game.
            checkNoSetup(true, [&] { return moveName(openingMoves() + 1); });
            if (mayBeHandicapMove()) {
                opening_.push_back(node_);
                return;
            }
            startOpening(node_.w.has_value());
        }
        playNode();
    }

    // The moves among the nodes kept at the start.
    int openingMoves() const {
        return int(
            std::count_if(opening_.begin(), opening_.end(), [](const NodeFacts& n) { return n.hasMove(); }));
    }

    // A black move at the start of a game without stones set up, on one of the usual handicap points:
    // it may be a handicap stone written as a move. Kept until the first move of another kind.
    bool mayBeHandicapMove() const {
        if (!handicap_.empty() || !node_.b || node_.w || node_.twoMoves || openingMoves() >= 9) return false;
        if (haValue_ >= 2 && openingMoves() >= haValue_) return false;
        const auto p = ParseSgfPoint(node_.b->trimmed());
        if (!p) return false;
        const std::vector<BoardPoint> usual = standardHandicapPoints(9);
        if (std::find(usual.begin(), usual.end(), *p) == usual.end()) return false;
        for (const NodeFacts& before : opening_)
            if (before.b && ParseSgfPoint(before.b->trimmed()) == p) return false;
        return true;
    }

    // Starts the record once the first move that is no handicap stone is known (`whiteNext`: a white
    // one). Black moves kept before it that are exactly the usual points of their number, followed by
    // White, are that handicap; HA without stones set up, with White moving first, puts the usual points
    // (as GNU Go reads such a file). Otherwise the moves kept are played as moves.
    void startOpening(bool whiteNext) {
        const int kept = openingMoves();
        auto samePoints = [](std::vector<BoardPoint> a, std::vector<BoardPoint> b) {
            const auto order = [](BoardPoint p, BoardPoint q) {
                return std::pair(p.x, p.y) < std::pair(q.x, q.y);
            };
            std::sort(a.begin(), a.end(), order);
            std::sort(b.begin(), b.end(), order);
            return a == b;
        };
        std::vector<BoardPoint> played;
        for (const NodeFacts& n : opening_)
            if (n.b) played.push_back(*ParseSgfPoint(n.b->trimmed()));
        if (handicap_.empty() && whiteNext && kept >= 2 && (haValue_ < 2 || haValue_ == kept) &&
            samePoints(played, standardHandicapPoints(kept))) {
            for (const NodeFacts& n : opening_)
                comment_.add(n.comment.value_or(QString()));
            opening_.clear();
            setHandicap(played);
            result_.handicapNote =
                QStringLiteral(
                    "最初の黒 %1 手は置石の位置に打たれ、白が続くため、置石 %1 個として読み込みました。")
                    .arg(kept);
            startRecord();
            return;
        }
        if (handicap_.empty() && kept == 0 && whiteNext && haValue_ >= 2 && haValue_ <= 9) {
            setHandicap(standardHandicapPoints(haValue_));
            result_.handicapNote =
                QStringLiteral("HA[%1] で置石（AB）がないため、置石 %1 個を普通の位置に置きました。")
                    .arg(haValue_);
        }
        startRecord();
        const NodeFacts current = node_;
        for (const NodeFacts& n : std::exchange(opening_, {})) {
            node_ = n;
            playNode();
        }
        node_ = current;
    }

    void setHandicap(const std::vector<BoardPoint>& points) {
        for (BoardPoint p : points) {
            grid_.set(p, StoneColour::Black);
            handicap_.push_back(p);
        }
    }

    void checkRoot() const {
        if (node_.gm && node_.gm->trimmed() != u"1")
            refuse(QStringLiteral("囲碁の棋譜ではありません（GM[%1]）。").arg(node_.gm->left(10)));
        if (node_.sz) {
            const QStringView size = node_.sz->trimmed();
            if (size != u"19" && size != u"19:19")
                refuse(QStringLiteral(
                           "盤の大きさが 19 路ではありません（SZ[%1]）。19 路盤の対局だけを記録できます。")
                           .arg(size.left(10)));
        }
    }

    // No stones set up or removed in this node (`black`: AB neither); `when()` names the node.
    template <class When> void checkNoSetup(bool black, When when) const {
        const std::pair<bool, QString> kinds[] = {{black && node_.ab, QStringLiteral("AB")},
                                                  {node_.aw, QStringLiteral("AW")},
                                                  {node_.ae, QStringLiteral("AE")}};
        for (const auto& [present, id] : kinds)
            if (present) {
                if (id == u"AW" && !black)
                    refuse(QStringLiteral("白の置石（AW）があります。記録できる置石は黒だけです。"));
                refuse(QStringLiteral(
                           "%1に石を置く・取り除く指定（%2）があります。対局の途中の配置は記録できません。")
                           .arg(when(), id));
            }
    }

    // The game's name, players, date, event, place, result and komi, as the import message shows them
    // and the game keeps them beside its record (store/kept_sgf_info.h): whatever they say (a
    // resignation, 黒中押し勝ち, a name cut mid-character) never refuses the file. The first of each on
    // the main line counts. Bytes the character set does not hold show as 〓, and are named.
    void noteGameInfo() {
        const struct {
            const std::optional<QStringView>& value;
            const char16_t* id;
            QString* shown;
        } facts[] = {{node_.gn, u"GN", nullptr},         {node_.pb, u"PB", &result_.black},
                     {node_.pw, u"PW", &result_.white},  {node_.dt, u"DT", &result_.date},
                     {node_.ev, u"EV", &result_.event},  {node_.pc, u"PC", nullptr},
                     {node_.re, u"RE", &result_.result}, {node_.km, u"KM", nullptr}};
        for (const auto& fact : facts) {
            if (!fact.value) continue;
            const QString id = QString::fromUtf16(fact.id);
            if (!result_.kept.value(id).isEmpty()) continue;
            // A value of megabytes is kept from its first hundreds of characters.
            QString value = UnescapeSgfSimpleText(fact.value->left(2 * kKeptSgfValueLength)).simplified();
            if (value.contains(QChar(0xFFFD))) {
                value.replace(QChar(0xFFFD), QChar(kGeta));
                result_.brokenPlaces << KeptSgfLabel(id);
            }
            result_.kept.set(id, value);
            if (fact.shown) *fact.shown = result_.kept.value(id).left(kShownLength);
            if (id == u"DT" && !dated_) {
                dated_ = true;
                const QDate date = firstDateOf(value);
                if (date.isValid() && date <= today_ && date.year() >= 1000) entryDate_ = date;
            }
        }
    }

    // The header and the handicap stones, once the stones set up before the first move are known.
    void startRecord() {
        started_ = true;
        entryDateText_ = entryDate(entryDate_); // the date of every entry, written once
        const int stones = int(handicap_.size());
        if (stones == 1 || stones > 13)
            refuse(QStringLiteral("置石が %1 個です。記録できるのは 2 子から 13 子までです。").arg(stones));
        if (haValue_ >= 2 && haValue_ != stones)
            refuse(QStringLiteral("HA[%1] ですが、置石（AB）は %2 個です。").arg(haValue_).arg(stones));
        result_.handicapStones = stones;
        result_.handicapCode = stones >= 2 ? stones + 1 : 1;

        GameConditions conditions{result_.handicapCode, result_.komiCode, userColour_};
        text_ = RegistrationHeaderLine(today_, conditions) + u'\n';
        colourOffset_ = stones > 0 ? 1 : 0;
        stoneNo_ = StoneOffsetOf(result_.handicapCode);
        for (BoardPoint p : handicap_)
            place(p, QStringLiteral("対局の最初"));
    }

    void playNode() {
        const int number = stoneNo_ + 1;
        noteGameInfo();
        if (!node_.hasMove()) {
            checkNoSetup(true, [&] { return moveName(number - 1) + QStringLiteral("の後"); });
            comment_.add(node_.comment.value_or(QString()));
            return;
        }
        checkNoSetup(true, [&] { return moveName(number); });
        if (node_.b && node_.w)
            refuse(QStringLiteral("%1に黒と白の両方の着手があります。").arg(moveName(number)));
        if (node_.twoMoves)
            refuse(QStringLiteral("%1の節に着手が二つあります（%2）。一つの節には一つの着手だけです。")
                       .arg(moveName(number), node_.b ? QStringLiteral("B") : QStringLiteral("W")));
        const bool black = node_.b.has_value();
        const QStringView value = (black ? *node_.b : *node_.w).trimmed();
        const bool pass = value.isEmpty() || value == u"tt";
        // Passes that end the game (usually two) are left out. A move after a pass means a pass in the
        // game, which the record cannot hold; but when the moves after the first pass are among the
        // game's last ten ("pass, a last point, pass, pass", as servers end a game) the record ends
        // before that pass, and the moves left out are named.
        if (!firstPass_.isEmpty()) {
            ++afterPass_;
            if (!pass) {
                const auto p = ParseSgfPoint(value);
                result_.movesLeftOut << QStringLiteral("%1 %2 %3")
                                            .arg(moveName(firstPassNumber_ + afterPass_),
                                                 black ? QStringLiteral("黒") : QStringLiteral("白"),
                                                 p ? pointText(*p) : value.left(10).toString());
            }
            if (afterPass_ > kMovesAfterPass && !result_.movesLeftOut.isEmpty())
                refuse(QStringLiteral(
                           "%1はパスです。パスの後に %2 手より多く続く棋譜は記録できません（終局間際の"
                           "パスの後の %2 手までなら、最初のパスの前までを読み込みます）。")
                           .arg(firstPass_)
                           .arg(kMovesAfterPass));
            if (pass) ++result_.endPasses;
            return;
        }
        if (pass) {
            ++result_.endPasses;
            firstPass_ = moveName(number);
            firstPassNumber_ = number;
            return;
        }
        const auto p = ParseSgfPoint(value);
        if (!p)
            refuse(QStringLiteral("%1（%2）は 19 路盤の点ではありません。")
                       .arg(moveName(number), value.left(10).toString()));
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
        comment_.add(node_.comment.value_or(QString()));
        place(*p, moveName(number));
        ++result_.moves;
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
            addRow(taken[i], q, {});
            board_.set(q.x, q.y, kEmptyPoint);
            ++result_.takenOff;
        }
    }

    // A placement entry with the comment gathered for it; `whose` names it in a refusal.
    void place(BoardPoint p, const QString& whose) {
        ++stoneNo_;
        bool unreadable = false;
        const QString comment =
            comment_.take(result_.shortenedComments, result_.replacedCharacters, unreadable);
        if (unreadable && !lenient_)
            refuse(QStringLiteral("%1のコメントに、文字コード %2 として読めないバイトがあります。")
                       .arg(whose, charset_));
        if (unreadable) result_.brokenPlaces << whose + QStringLiteral("のコメント");
        addRow(qint16(stoneNo_), p, comment);
        board_.set(p.x, p.y, qint16(stoneNo_));
    }

    void addRow(qint16 stoneNo, BoardPoint p, const QString& comment) {
        if (++rows_ > kLastRow)
            refuse(
                QStringLiteral("棋譜が長すぎます（着手と取り上げで %1 行まで記録できます）。").arg(kLastRow));
        MoveRow row;
        row.stoneNo = stoneNo;
        row.x = qint16(p.x);
        row.y = qint16(p.y);
        row.setText(comment);
        text_ += recordLine(row, entryDateText_) + u'\n';
    }

    QDate today_;
    QString userColour_;
    QString charset_; // the file's, as messages name it
    bool lenient_;
    SgfImportResult& result_;
    QDate entryDate_;    // of the entries: the file's DT when it has one
    bool dated_ = false; // the first DT was looked at
    QString entryDateText_;

    // Where the reader stands in the tree.
    int depth_ = 0;              // of the "(" open
    int skipFrom_ = 0;           // the depth of the variation being skipped; 0 on the main line
    bool mainLineEnded_ = false; // its last subtree has closed: what follows is variations
    NodeFacts node_;             // the node being read
    bool inNode_ = false;
    bool atRoot_ = true;

    // Before the first move.
    std::vector<BoardPoint> handicap_; // each point once (marked black in grid_)
    std::optional<QString> setupProblem_;
    int haValue_ = 0;
    std::vector<NodeFacts> opening_; // black moves on handicap points before anything else
    bool started_ = false;           // the header is written

    QString text_;
    StoneGrid grid_;
    BoardArray board_;
    int colourOffset_ = 0;
    int stoneNo_ = 0;         // the last placement's number
    QString firstPass_;       // the move that was the first of the passes so far
    int firstPassNumber_ = 0; // its number
    int afterPass_ = 0;       // the moves (passes too) after it
    int rows_ = 0;
    EntryComment comment_; // for the next placement
};

} // namespace

SgfImportResult ImportSgf(const QByteArray& bytes, const QDate& today, const QString& userColour) {
    SgfImportResult result;
    result.today = today;
    try {
        if (bytes.size() > kMaxSgfBytes)
            refuse(QStringLiteral("ファイルが大きすぎます（%1 MB）。SGF の対局は %2 MB までです。")
                       .arg(bytes.size() / (1024 * 1024))
                       .arg(kMaxSgfBytes / (1024 * 1024)));
        if (bytes.trimmed().isEmpty()) refuse(QStringLiteral("ファイルが空です。"));
        QString error;
        const std::optional<SgfText> decoded = DecodeSgfText(bytes, &error);
        if (!decoded) refuse(error);
        const QString& text = decoded->text;
        // The whole file is read once first: what is not SGF, and more than one game, is told before
        // anything in the game.
        TreeCounter trees;
        if (!ReadSgf(text, trees, &error)) refuse(error);
        if (trees.trees == 0) refuse(QStringLiteral("対局がありません。"));
        if (trees.trees > 1)
            refuse(QStringLiteral("%1 局の対局が入っています。1 局だけのファイルを選んでください。")
                       .arg(trees.trees));
        Importer importer(today, userColour, decoded->charset, decoded->mostlyUtf8, result);
        if (!ReadSgf(text, importer, &error)) refuse(error);
        importer.finish();
        result.charsetNote = decoded->note;
    } catch (const Refusal& refusal) {
        result = SgfImportResult{};
        result.refusal = refusal.why;
    }
    return result;
}

std::optional<Notice> SaveImportedGame(const QString& recordsFolder, const QString& opponent,
                                       const QString& game, const SgfImportResult& imported,
                                       QString* infoProblem) {
    SgfImportRun run(recordsFolder, opponent);
    if (auto refused = run.add(game, imported)) return refused;
    const SgfImportRun::Outcome outcome = run.commit();
    const SgfImportRun::Saved& saved = outcome.games.front();
    if (saved.refusal) return saved.refusal;
    QStringList problems{saved.infoProblem, outcome.folderProblem};
    problems.removeAll(QString());
    if (infoProblem && !problems.isEmpty()) *infoProblem = problems.join(QStringLiteral("\n\n"));
    return std::nullopt;
}

QStringList ImportNotes(const SgfImportResult& imported) {
    QStringList notes;
    if (imported.shortenedComments > 0)
        notes << QStringLiteral("%1 手のコメントを 30 文字に縮めました。").arg(imported.shortenedComments);
    if (!imported.komiNote.isEmpty()) notes << imported.komiNote;
    if (imported.variations > 0)
        notes << QStringLiteral(
                     "本譜から分かれる変化図 %1 個は読み込んでいません（本譜だけを読み込みました）。")
                     .arg(imported.variations);
    if (!imported.handicapNote.isEmpty()) notes << imported.handicapNote;
    if (!imported.movesLeftOut.isEmpty())
        notes << QStringLiteral("パスの後の着手は棋譜に記録できないため、%1のパスの前までを読み込みました。"
                                "記録していない着手: %2（パス %3 回のほかに）。")
                     .arg(imported.passMove, imported.movesLeftOut.join(QStringLiteral("、")))
                     .arg(imported.endPasses);
    else if (imported.endPasses > 0)
        notes << QStringLiteral("終局のパス %1 回は棋譜に記録していません。").arg(imported.endPasses);
    if (!imported.brokenPlaces.isEmpty())
        notes << QStringLiteral("読めないバイト（途中で切れた文字など）を「〓」にしました: %1。")
                     .arg(imported.brokenPlaces.join(QStringLiteral("、")));
    if (imported.replacedCharacters > 0)
        notes << QStringLiteral("コメントの %1 文字は保存できない文字のため「〓」にしました。")
                     .arg(imported.replacedCharacters);
    if (!imported.charsetNote.isEmpty()) notes << imported.charsetNote;
    for (const auto& [id, value] : imported.kept.values)
        if (id != u"KM") notes << QStringLiteral("%1: %2").arg(KeptSgfLabel(id), value.left(kShownLength));
    if (!imported.kept.isEmpty())
        notes << QStringLiteral("これらは対局の情報として棋譜とは別に保存し、SGF に書き出すときに戻します。");
    if (imported.entryDate.isValid() && imported.entryDate != imported.today)
        notes << QStringLiteral("着手の日付は DT の %1 にしました。")
                     .arg(imported.entryDate.toString(QStringLiteral("yyyy/MM/dd")));
    return notes;
}

Notice ImportedNotice(const QString& opponent, const QString& game, const SgfImportResult& imported) {
    QString prompt = QStringLiteral("%1 さんとの対局「%2」として読み込みました。\n\n%3 手")
                         .arg(opponent, game)
                         .arg(imported.moves);
    if (imported.handicapStones > 0) prompt += QStringLiteral("、置石 %1 個").arg(imported.handicapStones);
    if (imported.takenOff > 0) prompt += QStringLiteral("、取り上げ %1 個").arg(imported.takenOff);
    prompt += QStringLiteral("。");
    for (const QString& note : ImportNotes(imported))
        prompt += u'\n' + note;
    return {prompt, kImportTitle};
}

} // namespace rupora
