#pragma once
// Test doubles of the platform services: they answer and remember instead of showing anything.
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/surface.h"
#include "platform/text_editor.h"

namespace rupora {

class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString prompt, title;
        MsgButtons buttons;
        MsgIcon icon;
    };
    std::vector<Shown> shown;
    std::deque<MsgAnswer> answers; // answered in order; Ok when empty

    MsgAnswer show(const QString& prompt, const QString& title, MsgButtons buttons, MsgIcon icon) override {
        shown.push_back({prompt, title, buttons, icon});
        if (answers.empty()) return MsgAnswer::Ok;
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeTextEditor : public TextEditor {
public:
    QStringList opened;
    void open(const QString& path) override { opened << path; }
};

class FixedClock : public Clock {
public:
    QDate date;
    explicit FixedClock(QDate d) : date(d) {}
    QDate today() const override { return date; }
};

// Keeps every drawing call as one line of text, e.g. "circle 1597 1597 225 outline 0,0,0 fill 0,0,0".
class RecordingSurface : public Surface {
public:
    QStringList calls;

    void clear(Colour bg) override { calls << QStringLiteral("clear %1").arg(c(bg)); }
    void fillRect(double x1, double y1, double x2, double y2, Colour colour) override {
        calls << QStringLiteral("fillRect %1 %2 %3 %4 %5").arg(n(x1), n(y1), n(x2), n(y2), c(colour));
    }
    void line(double x1, double y1, double x2, double y2, Colour colour, int pen) override {
        calls << QStringLiteral("line %1 %2 %3 %4 %5 pen %6")
                     .arg(n(x1), n(y1), n(x2), n(y2), c(colour))
                     .arg(pen);
    }
    void circle(double cx, double cy, double r, Colour outline, std::optional<Colour> fill) override {
        calls << QStringLiteral("circle %1 %2 %3 outline %4 fill %5")
                     .arg(n(cx), n(cy), n(r), c(outline), fill ? c(*fill) : QStringLiteral("none"));
    }
    void text(double x, double y, const QString& t, const SurfaceFont& f, Colour colour) override {
        calls << QStringLiteral("text %1 %2 \"%3\" %4 %5%6 %7")
                     .arg(n(x), n(y), t, f.family, n(f.points), f.bold ? QStringLiteral(" bold") : QString(),
                          c(colour));
    }
    double textHeight(const SurfaceFont& f) const override { return f.points * 20 * 1.2; }

    static QString n(double v) { return QString::number(v, 'g', 10); }
    static QString c(Colour k) { return QStringLiteral("%1,%2,%3").arg(k.r).arg(k.g).arg(k.b); }
};

} // namespace rupora
