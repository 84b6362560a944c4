// The address window's postal look-up: the prefecture, city and town of the code typed in the seven boxes
// go into the first address line, and "〒を引く" puts the code of the first line into the boxes. Typing
// fills only an empty line; the buttons fill what is empty, leave what already holds the looked-up place,
// and replace anything else only on the user's word, through the field's own undo so that Ctrl+Z brings it
// back. Several towns or codes: a short list over the font and card kind lists; a click or Enter chooses,
// Esc or another look-up closes it. Nothing found: a quiet note.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "address/address_box.h"
#include "address/form5.h"
#include "address/postal_codes.h"
#include "drawing/twips.h"
#include "window_kit/card_window_look.h"
#include "window_kit/widget_look.h"

namespace rupora {

namespace {

// Esc closes the list without choosing.
class ChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            // Returning without calling the base class leaves the event accepted, so Esc closes
            // just the list and does not travel on to the window.
            hide();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

// Splits after the third digit: 1000001 becomes 100-0001. The length is not checked, so pass a
// full code.
QString WithHyphen(const QString& code) {
    return code.left(3) + u'-' + code.mid(3);
}

} // namespace

void Form5::buildPostalLookUp() {
    CommandAddressOfCode = card::MakeGridButton(this, QStringLiteral("住所を引く"), 1, 2, 6840, 10.5);
    CommandCodeOfAddress = card::MakeGridButton(this, QStringLiteral("〒を引く"), 2, 2, 6840, 10.5);
    CommandAddressOfCode->setToolTip(
        QStringLiteral("郵便番号から都道府県・市区町村・町域を住所の 1 行目に入れます"));
    CommandCodeOfAddress->setToolTip(QStringLiteral("住所の 1 行目から郵便番号を探します"));
    PostalChoices = new ChoiceList(this);
    PlaceTw(PostalChoices, 6600, 3540, 5100, 2580);
    PostalChoices->setAccessibleName(QStringLiteral("郵便番号の候補"));
    PostalChoices->hide();
    PostalNote = new QLabel(this);
    PlaceTw(PostalNote, 6600, 8910, 5100, 300);
    connect(CommandAddressOfCode, &QPushButton::clicked, this, [this] { CommandAddressOfCode_Click(); });
    connect(CommandCodeOfAddress, &QPushButton::clicked, this, [this] { CommandCodeOfAddress_Click(); });
    connect(PostalChoices, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { PostalChoices_Click(PostalChoices->row(item)); });
    connect(PostalChoices, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PostalChoices_Click(PostalChoices->row(item)); });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget* old, QWidget* now) { postalFocusChanged(old, now); });
}

// The focus gone from the boxes to another control of this window (not to a message box or another
// window): a code changed in the middle is complete now. Not for a button: it acts on the card as shown
// (the look-up buttons look up themselves), and the focus stays where the user put it.
void Form5::postalFocusChanged(QWidget* old, QWidget* now) {
    const auto isBox = [this](QWidget* w) { return std::ranges::find(Text1, w) != Text1.end(); };
    if (passingFocus_ || !now || now->window() != this || !isBox(old) || isBox(now)) return;
    if (qobject_cast<QAbstractButton*>(now) || now == PostalChoices) return;
    if (typedPostalCode().isEmpty() || !fieldBox(AddressField::Address1)->text().trimmed().isEmpty()) return;
    lookUpAddress(LookUp::FocusLeft);
}

QString Form5::typedPostalCode() const {
    QString code;
    for (const AddressBox* box : Text1)
        code += box->text();
    // The boxes are joined in order. Callers take an empty result to mean that there is no usable
    // code yet.
    return PostalDigits(code);
}

void Form5::postalBoxesTyped() {
    if (typedPostalCode().isEmpty() || !fieldBox(AddressField::Address1)->text().trimmed().isEmpty()) return;
    lookUpAddress(LookUp::LastBoxTyped);
}

void Form5::CommandAddressOfCode_Click() {
    lookUpAddress(LookUp::Asked);
}

// The town of the code in the boxes. A first line that names one of the code's towns already is left as it
// is, and said so (asked for by the button; typing looks up only for an empty line).
void Form5::lookUpAddress(LookUp why) {
    PostalChoices->hide();
    PostalNote->clear();
    PostalNote->setToolTip(QString());
    const QString code = typedPostalCode();
    if (code.isEmpty()) {
        PostalNote->setText(QStringLiteral("郵便番号の枠に 7 桁の数字を入れてから引いてください。"));
        return;
    }
    const std::vector<PostalPlace> places = PostalCodes::bundled().byCode(code);
    if (places.empty()) {
        PostalNote->setText(QStringLiteral("郵便番号 %1 は見つかりません。").arg(WithHyphen(code)));
        return;
    }
    for (const PostalPlace& p : places)
        if (CompareWithTown(fieldBox(AddressField::Address1)->text(), p) == TownInLine::Whole) {
            PostalNote->setText(
                QStringLiteral("1 行目はすでに 〒%1 の町域で始まっています。").arg(WithHyphen(code)));
            PostalNote->setToolTip(p.address());
            return;
        }
    if (places.size() == 1)
        putTownInFirstLine(places.front(), why == LookUp::Asked);
    else
        offerPostalChoices(places, false, why != LookUp::FocusLeft);
}

void Form5::CommandCodeOfAddress_Click() {
    PostalChoices->hide();
    PostalNote->clear();
    PostalNote->setToolTip(QString());
    const std::vector<PostalPlace> places =
        PostalCodes::bundled().byAddress(fieldBox(AddressField::Address1)->text());
    if (places.empty()) {
        PostalNote->setText(QStringLiteral("住所の 1 行目から郵便番号が見つかりません。"));
        return;
    }
    const QString typed = typedPostalCode();
    for (const PostalPlace& p : places)
        if (p.code == typed) {
            PostalNote->setText(
                QStringLiteral("枠はすでに 1 行目の住所の 〒%1 です。").arg(WithHyphen(p.code)));
            PostalNote->setToolTip(p.address());
            return;
        }
    if (places.size() == 1)
        putCodeInBoxes(places.front());
    else
        offerPostalChoices(places, true, true);
}

void Form5::offerPostalChoices(const std::vector<PostalPlace>& places, bool codes, bool takeFocus) {
    postalChoices_ = places;
    choosingCode_ = codes;
    PostalChoices->clear();
    for (const PostalPlace& p : places)
        PostalChoices->addItem(codes ? QStringLiteral("〒%1  %2").arg(WithHyphen(p.code), p.address())
                                     : p.address());
    PostalChoices->setCurrentRow(0);
    PostalChoices->show();
    PostalChoices->raise();
    if (takeFocus) PostalChoices->setFocus();
}

void Form5::PostalChoices_Click(int row) {
    if (row < 0 || row >= int(postalChoices_.size())) return;
    const PostalPlace chosen = postalChoices_[size_t(row)];
    PostalChoices->hide();
    if (choosingCode_)
        putCodeInBoxes(chosen);
    else
        putTownInFirstLine(chosen, true);
}

// The town over the first line: at once where nothing written would go (the line is empty or the start of
// the town), else on the user's word.
void Form5::putTownInFirstLine(const PostalPlace& place, bool moveFocus) {
    AddressBox* line = fieldBox(AddressField::Address1);
    const QString town = place.address();
    if (CompareWithTown(line->text(), place) == TownInLine::Other &&
        !confirmDiscarding({QStringLiteral("住所の 1 行目を、郵便番号 %1 の住所に書き換えますか？\n\n"
                                           "今の 1 行目：%2\n書き換えた後：%3\n\n"
                                           "書き換えた後も、1 行目で Ctrl+Z を押すと元に戻ります。"
                                           "キャンセルすると、今のままにします。")
                                .arg(WithHyphen(place.code), line->text(), town),
                            QStringLiteral("住所を引く")}))
        return;
    replaceTyped(line, town);
    accepted_[kPostalBoxCount] = line->text();
    if (moveFocus) {
        line->setFocus();
        line->end(false);
    }
}

// The code over the boxes: at once where no digit typed would go (the boxes are empty or hold the start
// of the code), else on the user's word.
void Form5::putCodeInBoxes(const PostalPlace& place) {
    QString typed;
    for (const AddressBox* box : Text1)
        typed += box->text();
    const QString digits = PostalDigits(typed);
    if (!place.code.startsWith(typed) &&
        !confirmDiscarding(
            {QStringLiteral("郵便番号の枠を、住所の 1 行目の郵便番号に書き換えますか？\n\n"
                            "今の枠：%1\n書き換えた後：%2（%3）\n\n"
                            "キャンセルすると、今のままにします。")
                 .arg(digits.isEmpty() ? typed : WithHyphen(digits), WithHyphen(place.code), place.address()),
             QStringLiteral("〒を引く")}))
        return;
    for (int i = 0; i < kPostalBoxCount; ++i) {
        replaceTyped(Text1[i], place.code.mid(i, 1));
        accepted_[i] = Text1[i]->text();
    }
}

// Through the box's own undo (setText would clear it): Ctrl+Z in the box brings back what it held. Each
// postal box takes one step, its digit changed or not, so that Ctrl+Z from the first box on (a box whose
// digit comes back passes the focus on) brings back the code box by box.
void Form5::replaceTyped(AddressBox* box, const QString& text) {
    settingText_ = true;
    box->selectAll();
    box->insert(text);
    settingText_ = false;
}

} // namespace rupora
