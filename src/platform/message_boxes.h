#pragma once
// Modal message boxes with a Japanese prompt and title.
#include <QObject>
#include <QString>

namespace rupora {

enum class MsgButtons {
    Ok,
    OkCancel, // OK is the default button, Cancel the answer of Esc and of the frame's close button
    // A question that deletes or throws something away: OK and Cancel, Cancel the default button too, so
    // that a stray Enter loses nothing.
    OkCancelSafe,
    OkPdfCancel, // OK, "PDF に保存", Cancel
    // Entries not yet saved, before something would drop them: "着手記録する" (Save, the default button),
    // "記録しない" (Discard) and "キャンセル" (Cancel, also Esc and the frame). Neither Enter nor Esc
    // throws anything away.
    SaveDiscardCancel,
    // Captured stones still on the board at a save: "取り上げて記録する" (Ok, the default button),
    // "そのまま記録する" (Discard) and "キャンセル" (Cancel, also Esc and the frame).
    TakeOffKeepCancel,
    // Entries not yet saved, dropped to show the record again: "戻す" (Ok, the default button) and
    // "キャンセル" (Cancel, also Esc and the frame). Nothing is written either way.
    RevertCancel,
    // A page that would be cut at the paper's edge or the printer's margins: "合わせて印字" (Fit, the
    // default button: the program makes it fit, as the prompt says how), "このまま印字" (Ok) and "キャンセル"
    // (Cancel, also Esc and the frame).
    FitAsIsCancel,
    // As FitAsIsCancel, with "行を分けて印字" (Wrap) beside "合わせて印字": long lines broken at the width.
    FitWrapAsIsCancel,
};
enum class MsgIcon { None, Warning };
enum class MsgAnswer { Ok, Cancel, Pdf, Save, Discard, Fit, Wrap };

// The answer of the default button: what Enter gives.
constexpr MsgAnswer DefaultAnswer(MsgButtons buttons) {
    return buttons == MsgButtons::SaveDiscardCancel ? MsgAnswer::Save
           : buttons == MsgButtons::OkCancelSafe    ? MsgAnswer::Cancel
           : buttons == MsgButtons::FitAsIsCancel || buttons == MsgButtons::FitWrapAsIsCancel ? MsgAnswer::Fit
                                                                                              : MsgAnswer::Ok;
}

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // `asker` is the window that asks (a widget): the box belongs to it and stands over it, on every
    // desktop. Without one (a question before any window, or from code that has none), the box belongs
    // to the window active at the moment.
    virtual MsgAnswer show(const QString& prompt, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                           MsgIcon icon = MsgIcon::None, const QObject* asker = nullptr) = 0;
};

} // namespace rupora
