#include "sgf/sgf_reader.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "store/cp932.h"

namespace rupora {

const SgfProperty* SgfNode::find(QStringView id) const {
    for (const SgfProperty& p : properties)
        if (p.id == id) return &p;
    return nullptr;
}

namespace {

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QString> strictCp932(const QByteArray& bytes) {
    QString text = decodeCp932(bytes);
    if (text.contains(QChar(0xFFFD))) return std::nullopt;
    return text;
}

// The value of the first CA property, read on the bytes: the brackets and letters of SGF are ASCII in
// every character set the file may name.
std::optional<QString> charsetOf(const QByteArray& bytes) {
    static const QRegularExpression ca(QStringLiteral("[;\\]\\s]CA\\s*\\[([^\\]]*)\\]"));
    const auto match = ca.match(QString::fromLatin1(bytes));
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).trimmed();
}

} // namespace

std::optional<QString> DecodeSgf(const QByteArray& input, QString* error) {
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const std::optional<QString> named = charsetOf(bytes);
    if (!named) {
        if (auto text = strictUtf8(bytes)) return text;
        if (auto text = strictCp932(bytes)) return text;
        return QString::fromLatin1(bytes);
    }
    QString key = named->toUpper();
    key.remove(u'-');
    key.remove(u'_');
    key.remove(u' ');
    std::optional<QString> text;
    if (key == u"UTF8") {
        text = strictUtf8(bytes);
    } else if (key == u"SHIFTJIS" || key == u"SJIS" || key == u"CP932" || key == u"WINDOWS31J" ||
               key == u"MSKANJI" || key == u"XSJIS") {
        text = strictCp932(bytes);
    } else if (key == u"ISO88591" || key == u"LATIN1" || key == u"USASCII" || key == u"ASCII") {
        text = QString::fromLatin1(bytes);
    } else {
        if (error) *error = QStringLiteral("文字コード CA[%1] のファイルは読めません。").arg(named->left(40));
        return std::nullopt;
    }
    if (!text && error)
        *error = QStringLiteral("文字コード CA[%1] として読めない文字があります。").arg(named->left(40));
    return text;
}

namespace {

class Parser {
public:
    Parser(QStringView text, QString* error) : text_(text), error_(error) {}

    std::optional<SgfCollection> run() {
        pos_ = text_.indexOf(u'(');
        if (pos_ < 0) return fail(QStringLiteral("SGF のファイルではありません（「(」がありません）。"));
        std::vector<int> open; // the node each open "(" continues from
        int current = -1;
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c.isSpace()) {
                ++pos_;
            } else if (c == u'(') {
                open.push_back(current);
                ++pos_;
                skipSpace();
                if (pos_ >= text_.size() || text_[pos_] != u';')
                    return failHere(QStringLiteral("「(」の後に「;」がありません"));
            } else if (c == u')') {
                if (open.empty()) return failHere(QStringLiteral("対応する「(」のない「)」があります"));
                current = open.back();
                open.pop_back();
                ++pos_;
                if (open.empty()) {
                    // A game tree has ended: another may follow; anything else ends the file.
                    skipSpace();
                    if (pos_ >= text_.size() || text_[pos_] != u'(') break;
                }
            } else if (c == u';') {
                if (open.empty()) return failHere(QStringLiteral("「(」の外に「;」があります"));
                const int node = int(collection_.nodes.size());
                collection_.nodes.push_back({});
                collection_.nodes[node].parent = current;
                if (current >= 0)
                    collection_.nodes[current].children.push_back(node);
                else
                    collection_.roots.push_back(node);
                current = node;
                ++pos_;
            } else if (c.isLetter() && c.unicode() < 128) {
                if (current < 0) return failHere(QStringLiteral("「;」の前に項目があります"));
                if (!readProperty(collection_.nodes[current])) return std::nullopt;
            } else {
                return failHere(QStringLiteral("読めない文字「%1」があります").arg(c));
            }
        }
        if (!open.empty()) return fail(QStringLiteral("ファイルが途中で切れています（「)」が足りません）。"));
        return std::move(collection_);
    }

private:
    void skipSpace() {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }

    bool readProperty(SgfNode& node) {
        SgfProperty property;
        while (pos_ < text_.size() && text_[pos_].isLetter() && text_[pos_].unicode() < 128) {
            if (text_[pos_].isUpper()) property.id += text_[pos_];
            ++pos_;
        }
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != u'[') {
            failHere(QStringLiteral("項目 %1 に値がありません").arg(property.id.left(20)));
            return false;
        }
        while (pos_ < text_.size() && text_[pos_] == u'[') {
            const qsizetype start = ++pos_;
            while (pos_ < text_.size() && text_[pos_] != u']')
                pos_ += text_[pos_] == u'\\' ? 2 : 1;
            if (pos_ >= text_.size()) {
                fail(QStringLiteral("ファイルが途中で切れています（項目 %1 の値が閉じていません）。")
                         .arg(property.id.left(20)));
                return false;
            }
            property.values << text_.mid(start, pos_ - start).toString();
            ++pos_;
            skipSpace();
        }
        node.properties.push_back(std::move(property));
        return true;
    }

    std::optional<SgfCollection> fail(const QString& why) {
        if (error_) *error_ = why;
        return std::nullopt;
    }
    std::optional<SgfCollection> failHere(const QString& why) {
        const qsizetype line = text_.left(pos_).count(u'\n') + 1;
        return fail(QStringLiteral("%1（%2 行目）。").arg(why).arg(line));
    }

    QStringView text_;
    QString* error_;
    qsizetype pos_ = 0;
    SgfCollection collection_;
};

} // namespace

std::optional<SgfCollection> ParseSgf(QStringView text, QString* error) {
    return Parser(text, error).run();
}

} // namespace rupora
