#pragma once
// Reading the text of an SGF file (decoded by sgf_charset.h): its game trees parsed into nodes.
// Values are kept as they stand between the brackets (escapes and all): only the property knows whether
// its value is text (sgf_text.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace rupora {

// Larger files are refused before they are read: one game, even with long comments, is far smaller.
constexpr qsizetype kMaxSgfBytes = 4 * 1024 * 1024;

struct SgfProperty {
    QString id; // the capital letters of the identifier ("AB"; "AddBlack" of old files reads "AB")
    QStringList values;
};

struct SgfNode {
    std::vector<SgfProperty> properties;
    int parent = -1;
    std::vector<int> children; // the first is the main line
    const SgfProperty* find(QStringView id) const;
};

// Every node of every game tree of a file; `roots` holds the first node of each game tree.
struct SgfCollection {
    std::vector<SgfNode> nodes;
    std::vector<int> roots;
};

// The values of one property as they stand in the text ("[a][b] [c]", escapes and all), read one at a
// time: a property may have millions of them.
class SgfValues {
public:
    class Iterator {
    public:
        explicit Iterator(QStringView rest) : rest_(rest) { findEnd(); }
        QStringView operator*() const { return rest_.mid(1, end_ - 1); }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return rest_.size() == other.rest_.size(); }

    private:
        void findEnd();
        QStringView rest_;  // from the "[" of the current value to the end of the last
        qsizetype end_ = 0; // of the current value: its "]"
    };

    explicit SgfValues(QStringView text) : text_(text) {}
    Iterator begin() const { return Iterator(text_); }
    Iterator end() const { return Iterator(text_.last(0)); }
    QStringView front() const { return *begin(); }

private:
    QStringView text_; // from the first "[" to the last "]"
};

// What ReadSgf finds, in the order of the text. The values are views into the text.
class SgfHandler {
public:
    virtual ~SgfHandler() = default;
    virtual void treeStarts() = 0; // "("
    virtual void treeEnds() = 0;   // ")"
    virtual void nodeStarts() = 0; // ";"
    // `id` as SgfProperty::id holds it.
    virtual void property(QStringView id, SgfValues values) = 0;
};

// Goes through the game trees of `text`, telling `handler` what it finds; anything before the first "("
// is skipped, and so is anything after the last game tree. False, with `error` saying what and on which
// line, for text that is not SGF or is cut off. Keeps nothing but the identifier being read, and works
// without recursion, so neither a long file nor deep nesting can exhaust memory or the stack.
bool ReadSgf(QStringView text, SgfHandler& handler, QString* error);

// The game trees of `text` as nodes, read by ReadSgf.
std::optional<SgfCollection> ParseSgf(QStringView text, QString* error);

} // namespace rupora
