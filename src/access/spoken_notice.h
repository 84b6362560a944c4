#pragma once
// Words a screen reader says as something happens, wherever the focus is: the stone just placed and the
// stones it took off, the moves recorded. Qt 6.4 has no announcement for assistive technology, and Orca
// does not read out a change of a control's name or description (Qt sends the object where Orca expects
// the new text); a notification shown is read out at once, after its role ("通知"). The notice is a child
// of the window that is never drawn: each say() gives it the words and tells it shown again.
#include <QString>
#include <QWidget>

namespace rupora {

class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* window);
    void say(const QString& words);
    // The words said last.
    QString words() const { return accessibleName(); }
};

// Says `words` through the notice of `widget`'s window, made at the first call; nothing for empty words.
void Say(QWidget* widget, const QString& words);
// The notice of `window`, if one was made.
SpokenNotice* NoticeOf(const QWidget* window);

} // namespace rupora
