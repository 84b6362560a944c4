#pragma once
// A one-line text box on the address card. It reports a mouse press (the address fields become the
// selected field by a click); a postal-code box (`selectOnFocus`) selects its character whenever it gets
// the focus or is clicked, and a typed character always replaces the one it holds. What an input method
// commits into a postal-code box is not cut to the box's one character: it is handed on whole
// (`committed`) for the window to spread over the boxes.
//
// Alt and an arrow key, PageUp or PageDown in the box ask for what the 宛名・住所 buttons do (`layoutKey`):
// the keyboard's way to move the field it is in, or change its size, without passing other fields.
//
// On a vertical card a field is a column (`setColumn`): it shows its text top to bottom, drawn as the print
// draws it (address/vertical_text.h), with the text an input method is composing underlined at the right
// and the cursor as a short line across the column. ↑ and ↓ move the cursor, a click puts it between the
// characters nearest.
#include <QLineEdit>
#include <optional>

#include "drawing/surface.h"

namespace rupora {

class AddressBox : public QLineEdit {
    Q_OBJECT
public:
    AddressBox(bool selectOnFocus, QWidget* parent);

    // Written down a column in `font`, or across (nothing) as a line edit shows it.
    void setColumn(std::optional<SurfaceFont> font);
    bool isColumn() const { return column_.has_value(); }

Q_SIGNALS:
    void clicked();
    // Alt and ← → ↑ ↓, PageUp or PageDown was pressed in the box: `key` is the key.
    void layoutKey(int key);
    // A postal-code box was given text by an input method; the box took none of it.
    void committed(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool selectOnFocus_;
    std::optional<SurfaceFont> column_;
    QString preedit_; // what an input method is composing, shown in a column
};

} // namespace rupora
