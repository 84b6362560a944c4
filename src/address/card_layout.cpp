#include "address/card_layout.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace rupora {
namespace {

// A number with blanks around it; nothing for anything else (text, an empty value, inf, nan).
std::optional<double> ReadDecimal(const QString& value) {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A place more than a card's size off the card comes back to the card's edge; nearer places are kept, so
// that a field the user moved off the card stays where it was put.
int OnOrNearCard(double v, int cardSize) {
    if (v < -cardSize) return 0;
    if (v > 2.0 * cardSize) return cardSize;
    return int(std::lround(v));
}

} // namespace

const CardLayout& DefaultCardLayout() {
    static const CardLayout layout = {{
        {2495, 680, 18},
        {2892, 680, 18},
        {3289, 680, 18},
        {3742, 680, 18},
        {4111, 680, 18},
        {4479, 680, 18},
        {4848, 680, 18},
        // The address 12 mm from the left edge, where a line of 17 characters (a real address, 東京都千代田区
        // 丸の内一丁目九番二号) ends 12 mm before the right edge, inside every printer's margins.
        {680, 2500, 13.5},
        {680, 2920, 13.5},
        {680, 3340, 13.5},
        // The name, and a second name, larger.
        {1425, 3960, 18},
        {1425, 4560, 18},
        // The sender's four lines below, 17 characters of them ending 25 mm before the right edge.
        {1425, 5700, 11.25},
        {1425, 6045, 11.25},
        {1425, 6390, 11.25},
        {1425, 6735, 11.25},
    }};
    return layout;
}

const CardLayout& DefaultVerticalLayout() {
    const CardLayout& across = DefaultCardLayout();
    static const CardLayout layout = {{
        across[0],
        across[1],
        across[2],
        across[3],
        across[4],
        across[5],
        across[6],
        // The address: the first column 9 mm from the right edge, below the boxes (12 + 8 mm); the
        // others one column and a half to the left, a character lower.
        {4875, 1420, 14.25},
        {4450, 1705, 14.25},
        {4025, 1705, 14.25},
        // The name, 24 points, down the card's middle; a second name beside it.
        {2595, 1900, 24},
        {1995, 1900, 24},
        // The sender: four columns at the lower left, below the stamp, from the card's middle down; a column
        // of 17 characters ends 11 mm above the bottom edge.
        {1500, 4200, 10.5},
        {1230, 4200, 10.5},
        {960, 4200, 10.5},
        {690, 4200, 10.5},
    }};
    return layout;
}

const std::array<FieldSize, kPlaceCount>& DefaultFieldSizes() {
    static const std::array<FieldSize, kPlaceCount> sizes = {{
        {360, 510},
        {360, 510},
        {360, 510},
        {330, 510},
        {330, 510},
        {330, 510},
        {330, 510},
        {4050, 420},
        {4050, 420},
        {4050, 420},
        {3450, 495},
        {3450, 495},
        {3330, 330},
        {3330, 330},
        {3330, 330},
        {3330, 330},
    }};
    return sizes;
}

const QStringList& CardKinds() {
    static const QStringList kinds = {QStringLiteral("エコー"), QStringLiteral("官製"),
                                      QStringLiteral("封筒"),   QStringLiteral("絵はがき"),
                                      QStringLiteral("その他"), QStringLiteral("縦書き")};
    return kinds;
}

QString CardLayoutFileName(int kind) {
    if (kind < 0 || kind >= CardKinds().size()) kind = 0;
    return QStringLiteral("TextPos%1.dat").arg(kind);
}

QString DecimalText(double value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(std::abs(value), 'g', 15) + u' ';
}

QString CardLayoutText(const CardLayout& layout) {
    QString text;
    for (const FieldPlace& place : layout)
        text += DecimalText(place.left) + u',' + DecimalText(place.top) + u',' + DecimalText(place.points) +
                QStringLiteral("\r\n");
    return text;
}

CardLayout ParseCardLayout(const QString& text, const CardLayout& current) {
    CardLayout layout = current;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (int i = 0; i < kPlaceCount && i < lines.size(); ++i) {
        const QStringList values = lines[i].split(u',');
        if (values.size() != 3) continue;
        const std::optional<double> left = ReadDecimal(values[0]);
        const std::optional<double> top = ReadDecimal(values[1]);
        const std::optional<double> points = ReadDecimal(values[2]);
        if (!left || !top || !points) continue;
        layout[i] = {OnOrNearCard(*left, kCardWidth), OnOrNearCard(*top, kCardHeight),
                     std::clamp(*points, kSmallestPoints, kLargestPoints)};
    }
    return layout;
}

CardLayoutFile ReadCardLayout(const QString& path, const CardLayout& current) {
    if (!QFileInfo::exists(path)) return {current, CardLayoutFile::Status::Missing};
    const std::optional<QString> text = readTextFile(path);
    if (!text) return {current, CardLayoutFile::Status::Unreadable};
    return {ParseCardLayout(*text, current), CardLayoutFile::Status::Read};
}

SaveResult SaveCardLayout(const QString& path, const CardLayout& layout) {
    return saveTextFile(path, CardLayoutText(layout));
}

} // namespace rupora
