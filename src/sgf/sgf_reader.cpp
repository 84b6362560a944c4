/*
 * Walks SGF text once from left to right and reports trees, nodes and properties to a handler as
 * it meets them. ReadSgf drives any SgfHandler; ParseSgf runs the same walk with a handler that
 * stores the nodes and their links. Values are passed as views of the text and split only when
 * iterated, which relies on the walk having found them closed. An error stops the walk, but the
 * handler has by then already received what came before it.
 */
#include "sgf/sgf_reader.h"

namespace rupora {

// A property repeated in a node is stored once per occurrence, so this finds the first; null when
// there is none.
const SgfProperty* SgfNode::find(QStringView id) const {
    for (const SgfProperty& p : properties)
        if (p.id == id) return &p;
    return nullptr;
}

// With rest_ "[aa] [bb]", end_ is 3, next goes from 4 past the blank to 5, and rest_ becomes
// "[bb]". After the last value rest_ is empty.
SgfValues::Iterator& SgfValues::Iterator::operator++() {
    qsizetype next = end_ + 1;
    while (next < rest_.size() && rest_[next].isSpace())
        ++next;
    rest_ = rest_.mid(next);
    findEnd();
    return *this;
}

void SgfValues::Iterator::findEnd() {
    // The same walk as the reader's, which found every value closed.
    end_ = 1;
    // A backslash takes the next character with it: in "[a\]b]" the walk goes 1, 2, 4, 5 and ends
    // at the last bracket.
    while (end_ < rest_.size() && rest_[end_] != u']')
        end_ += rest_[end_] == u'\\' ? 2 : 1;
}

namespace {

class Reader {
public:
    Reader(QStringView text, SgfHandler& handler, QString* error)
        : text_(text), handler_(handler), error_(error) {}

    bool run() {
        // Text before the first "(" is passed over.
        pos_ = text_.indexOf(u'(');
        if (pos_ < 0) return fail(QStringLiteral("SGF のファイルではありません（「(」がありません）。"));
        qsizetype depth = 0; // the game trees open
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c.isSpace()) {
                ++pos_;
            } else if (c == u'(') {
                ++depth;
                ++pos_;
                skipSpace();
                // Some archives leave out the ";" of a tree's first node ("(GM[1]SZ[19]…"): a property
                // right after "(" opens that node.
                const bool node = pos_ < text_.size() && text_[pos_] == u';';
                const bool property =
                    pos_ < text_.size() && text_[pos_].isUpper() && text_[pos_].unicode() < 128;
                if (!node && !property) return failHere(QStringLiteral("「(」の後に「;」がありません"));
                handler_.treeStarts();
                // No ";" will announce this node, so it is opened here; otherwise pos_ rests on
                // the ";" and the next round opens it. Either way a node follows treeStarts before
                // any property.
                if (property) handler_.nodeStarts();
            } else if (c == u')') {
                if (depth == 0) return failHere(QStringLiteral("対応する「(」のない「)」があります"));
                --depth;
                ++pos_;
                handler_.treeEnds();
                if (depth == 0) {
                    // A game tree has ended: another may follow; anything else ends the file.
                    skipSpace();
                    if (pos_ >= text_.size() || text_[pos_] != u'(') break;
                }
            } else if (c == u';') {
                if (depth == 0) return failHere(QStringLiteral("「(」の外に「;」があります"));
                ++pos_;
                handler_.nodeStarts();
            } else if (c.isLetter() && c.unicode() < 128) {
                if (!readProperty()) return false;
            } else {
                return failHere(QStringLiteral("読めない文字「%1」があります").arg(c));
            }
        }
        if (depth > 0) return fail(QStringLiteral("ファイルが途中で切れています（「)」が足りません）。"));
        return true;
    }

private:
    void skipSpace() {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    bool readProperty() {
        id_.clear();
        while (pos_ < text_.size() && text_[pos_].isLetter() && text_[pos_].unicode() < 128) {
            // Lower-case letters are dropped, so "Black[pd]" is read as B.
            if (text_[pos_].isUpper()) id_ += text_[pos_];
            ++pos_;
        }
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != u'[')
            return failHere(QStringLiteral("項目 %1 に値がありません").arg(id_.left(20)));
        const qsizetype first = pos_;
        qsizetype last = pos_;
        while (pos_ < text_.size() && text_[pos_] == u'[') {
            ++pos_;
            // A backslash as the text's last character takes pos_ one past the end, hence the >=
            // test below.
            while (pos_ < text_.size() && text_[pos_] != u']')
                pos_ += text_[pos_] == u'\\' ? 2 : 1;
            if (pos_ >= text_.size())
                return fail(QStringLiteral("ファイルが途中で切れています（項目 %1 の値が閉じていません）。")
                                .arg(id_.left(20)));
            // Set before the blanks are skipped, so the span ends right after the last "]".
            last = ++pos_;
            skipSpace();
        }
        // id_ is reused for the next property, so a handler that keeps the name must copy it.
        handler_.property(id_, SgfValues(text_.mid(first, last - first)));
        return true;
    }

    bool fail(const QString& why) {
        if (error_) *error_ = why;
        return false;
    }
    bool failHere(const QString& why) {
        const qsizetype line = text_.left(pos_).count(u'\n') + 1;
        return fail(QStringLiteral("%1（%2 行目）。").arg(why).arg(line));
    }

    QStringView text_;
    SgfHandler& handler_;
    QString* error_;
    qsizetype pos_ = 0;
    QString id_;                      // of the property being read
    std::vector<QStringView> values_; // of the property being read
};

// Every node kept, with its place in the tree.
class TreeBuilder : public SgfHandler {
public:
    void treeStarts() override { open_.push_back(current_); }
    void treeEnds() override {
        // Back to the node before the "(", so a sibling variation branches from the same parent;
        // after a whole game this is -1 again.
        current_ = open_.back();
        open_.pop_back();
    }
    void nodeStarts() override {
        const int node = int(collection.nodes.size());
        collection.nodes.push_back({});
        // Nodes are linked by index because push_back may move them in memory.
        collection.nodes[size_t(node)].parent = current_;
        if (current_ >= 0)
            collection.nodes[size_t(current_)].children.push_back(node);
        else
            collection.roots.push_back(node);
        current_ = node;
    }
    void property(QStringView id, SgfValues values) override {
        SgfProperty p{id.toString(), {}};
        for (QStringView v : values)
            p.values << v.toString();
        collection.nodes[size_t(current_)].properties.push_back(std::move(p));
    }

    SgfCollection collection;

private:
    std::vector<int> open_; // the node each open "(" continues from
    int current_ = -1;
};

} // namespace

bool ReadSgf(QStringView text, SgfHandler& handler, QString* error) {
    return Reader(text, handler, error).run();
}

std::optional<SgfCollection> ParseSgf(QStringView text, QString* error) {
    TreeBuilder builder;
    if (!ReadSgf(text, builder, error)) return std::nullopt;
    // A member of a local is not moved implicitly on return; without std::move the whole tree
    // would be copied.
    return std::move(builder.collection);
}

} // namespace rupora
