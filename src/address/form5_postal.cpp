// The address window's postal look-up: the prefecture, city and town of the code typed in the seven boxes
// go into the first address line (at once while it is empty; by "住所を引く" over what is there), and
// "〒を引く" finds the code of the first line. Several towns or codes: a short list over the font and card
// kind lists; a click or Enter chooses, Esc or another look-up closes it. Nothing found: a quiet note.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "address/address_box.h"
#include "address/form5.h"
#include "platform/card_window_look.h"
#include "platform/twips.h"
#include "platform/widget_look.h"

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
    // A child widget appears together with its window unless it is hidden beforehand.
    PostalChoices->hide();
    PostalNote = new QLabel(this);
    PlaceTw(PostalNote, 6600, 8910, 5100, 300);
    connect(CommandAddressOfCode, &QPushButton::clicked, this, [this] { CommandAddressOfCode_Click(); });
    connect(CommandCodeOfAddress, &QPushButton::clicked, this, [this] { CommandCodeOfAddress_Click(); });
    // Enter arrives as itemActivated and a mouse click as itemClicked. Where the desktop activates
    // items on a single click both can come for one click, and the second then applies the same
    // row again.
    connect(PostalChoices, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { PostalChoices_Click(PostalChoices->row(item)); });
    connect(PostalChoices, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PostalChoices_Click(PostalChoices->row(item)); });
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
    // Returns silently on an unusable code, where the button would show a note, so half-typed
    // codes do not raise messages. A first line holding only spaces counts as empty; any other
    // text there is kept.
    if (typedPostalCode().isEmpty() || !Text2[0]->text().trimmed().isEmpty()) return;
    CommandAddressOfCode_Click();
}

void Form5::CommandAddressOfCode_Click() {
    // The old list and note go first, so that no result of an earlier look-up stays beside the new
    // one.
    PostalChoices->hide();
    PostalNote->clear();
    const QString code = typedPostalCode();
    if (code.isEmpty()) {
        PostalNote->setText(QStringLiteral("郵便番号の枠に 7 桁の数字を入れてから引いてください。"));
        return;
    }
    const std::vector<PostalPlace> places = PostalCodes::bundled().byCode(code);
    if (places.empty())
        PostalNote->setText(QStringLiteral("郵便番号 %1 は見つかりません。").arg(WithHyphen(code)));
    else if (places.size() == 1)
        setFirstAddressLine(places.front().address());
    else
        offerPostalChoices(places, false);
}

void Form5::CommandCodeOfAddress_Click() {
    PostalChoices->hide();
    PostalNote->clear();
    // The first line is passed as it stands. One match fills the boxes at once, several open the
    // list.
    const std::vector<PostalPlace> places = PostalCodes::bundled().byAddress(Text2[0]->text());
    if (places.empty())
        PostalNote->setText(QStringLiteral("住所の 1 行目から郵便番号が見つかりません。"));
    else if (places.size() == 1)
        setPostalBoxes(places.front().code);
    else
        offerPostalChoices(places, true);
}

void Form5::offerPostalChoices(const std::vector<PostalPlace>& places, bool codes) {
    // The list items are added in the same order as this copy, because a chosen row is later used
    // as an index into it.
    postalChoices_ = places;
    choosingCode_ = codes;
    PostalChoices->clear();
    for (const PostalPlace& p : places)
        PostalChoices->addItem(codes ? QStringLiteral("〒%1  %2").arg(WithHyphen(p.code), p.address())
                                     : p.address());
    // Both callers come here with at least two places, so row 0 exists and Enter can take it
    // straight away.
    PostalChoices->setCurrentRow(0);
    PostalChoices->show();
    PostalChoices->raise();
    PostalChoices->setFocus();
}

void Form5::PostalChoices_Click(int row) {
    if (row < 0 || row >= int(postalChoices_.size())) return;
    // A copy, so the choice stays valid even if postalChoices_ is replaced while the text is being
    // set.
    const PostalPlace chosen = postalChoices_[size_t(row)];
    PostalChoices->hide();
    if (choosingCode_)
        setPostalBoxes(chosen.code);
    else
        setFirstAddressLine(chosen.address());
}

void Form5::setFirstAddressLine(const QString& text) {
    // The flag marks the change as the program's own, not the user's typing, and must be lowered
    // again right after setText.
    settingText_ = true;
    Text2[0]->setText(text);
    settingText_ = false;
    // Fields follow the postal boxes in accepted_, so the first address line sits at
    // kPostalBoxCount. Without this, a refused character would bring back the text from before the
    // look-up.
    accepted_[kPostalBoxCount] = text;
    Text2[0]->setFocus();
    // Puts the cursor after the town without selecting it, so further typing adds to the line
    // instead of replacing it.
    Text2[0]->end(false);
}

void Form5::setPostalBoxes(const QString& digits) {
    settingText_ = true;
    for (int i = 0; i < kPostalBoxCount; ++i) {
        // Box i gets digit i; if digits is shorter than seven, mid returns an empty string and the
        // remaining boxes are emptied.
        Text1[i]->setText(digits.mid(i, 1));
        accepted_[i] = Text1[i]->text();
    }
    settingText_ = false;
}

} // namespace rupora
