/*
 * Keeps the placeholder colour of a line edit readable against the field's background.
 * KeepHintReadable gives the field one HintKeeper, which works the colour out at once and again
 * when the field's palette or style changes. HintColour chooses it, measuring each candidate with
 * Contrast.
 */
#include "access/readable_hint.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace rupora {
namespace {

constexpr double kReadable = 4.5;

double Luminance(const QColor& c) {
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Goes from `a` at 0 to `b` at 1, channel by channel: from 0 to 200 at 0.25 gives 50.
QColor Mix(const QColor& a, const QColor& b, double towardsB) {
    const auto mix = [towardsB](int x, int y) { return int(std::lround(x + (y - x) * towardsB)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The hint's colour in `palette`'s group, from the theme's hint colour `theme`.
QColor HintColour(const QPalette& palette, QPalette::ColorGroup group, QColor hint) {
    const QColor base = palette.color(group, QPalette::Base), text = palette.color(group, QPalette::Text);
    // The theme's own, over the field (a hint drawn half transparent shows the field through it).
    hint = Mix(base, QColor(hint.red(), hint.green(), hint.blue()), hint.alphaF());
    if (Contrast(hint, base) >= kReadable) return hint;
    // Starts halfway and steps towards the text colour until the contrast suffices, with 0.1 to
    // spare. Black text on white: 0.5 gives grey 128 at about 3.9, too low; 0.45 gives grey 115 at
    // about 4.7, which is taken. If no step suffices, the hint gets the plain text colour.
    for (double t = 0.5; t > 0; t -= 0.05)
        if (const QColor mixed = Mix(text, base, t); Contrast(mixed, base) >= kReadable + 0.1) return mixed;
    return text;
}

class HintKeeper : public QObject {
public:
    // The field is the parent, so the keeper is deleted with it.
    explicit HintKeeper(QLineEdit* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
            apply();
        return false;
    }

private:
    void apply() {
        QPalette p = field_->palette();
        bool changed = false;
        // The disabled group keeps its own colour.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            // The theme's hint: the field's own palette holds the one set here before.
            const QColor theme = QApplication::palette(field_).color(group, QPalette::PlaceholderText);
            const QColor hint = HintColour(p, group, theme);
            if (p.color(group, QPalette::PlaceholderText) != hint) {
                p.setColor(group, QPalette::PlaceholderText, hint);
                changed = true;
            }
        }
        if (changed) field_->setPalette(p); // a change of its own comes back equal
    }

    QLineEdit* field_;
};

} // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The order of the colours does not matter; black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KeepHintReadable(QLineEdit* field) {
    static constexpr char kKept[] = "rupora_hintKept";
    if (!field || field->property(kKept).toBool()) return;
    // The mark on the field keeps a second call from adding another keeper.
    field->setProperty(kKept, true);
    new HintKeeper(field);
}

} // namespace rupora
