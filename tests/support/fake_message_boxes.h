#pragma once
// Message boxes that answer as told and remember what they were asked, instead of showing anything.
#include <deque>
#include <functional>
#include <vector>

#include "platform/message_boxes.h"

namespace rupora {

class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString prompt, title;
        MsgButtons buttons;
        MsgIcon icon;
        const QObject* asker = nullptr;
    };
    std::vector<Shown> shown;
    std::deque<MsgAnswer> answers; // answered in order; when none is left, as Enter would (the default)
    // Runs while a box is on the screen, as events the desktop delivers into a modal box's event loop
    // (an input method's commit sent again, say).
    std::function<void()> whileShown;

    MsgAnswer show(const QString& prompt, const QString& title, MsgButtons buttons, MsgIcon icon,
                   const QObject* asker = nullptr) override {
        shown.push_back({prompt, title, buttons, icon, asker});
        if (whileShown) whileShown();
        if (answers.empty()) return DefaultAnswer(buttons);
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace rupora
