#include "address/form5.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "address/address_box.h"
#include "address/form5_look.h"
#include "drawing/painter_surface.h"
#include "drawing/twips.h"
#include "games/game_files.h"
#include "printing/print_fonts.h"
#include "store/cp932.h"
#include "store/private_folders.h"
#include "store/typed_digits.h"
#include "window_kit/widget_look.h"

namespace rupora {

using namespace form5;

namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Form5::Form5(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent)
    : CardWindow(state, platform, std::move(opponent), parent) {
    setWindowTitle(kTitle);
    for (int i = 0; i < kPlaceCount; ++i)
        heights_[i] = DefaultFieldSizes()[i].height;
    buildCard();
    keepTabOrder(); // the fields are made in the order the card is read
    buildFrames();
    buildButtons();
    buildPostalLookUp();
    connectControls();

    Form_Load();
}

// The focus moves while the window's controls are deleted, when it is no Form5 any more.
Form5::~Form5() {
    disconnect(focusWatch_);
}

void Form5::connectControls() {
    for (int i = 0; i < int(Command1.size()); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    for (int i = 0; i < int(Command2.size()); ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(CommandPdf, &QPushButton::clicked, this, [this] { CommandPdf_Click(); });
    connect(CommandPrinter, &QPushButton::clicked, this, [this] { CommandPrinter_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    OnChoice(List1, this, [this] { List1_Click(); });
    OnChoice(List2, this, [this] { List2_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    for (int i = 0; i < kPostalBoxCount; ++i) {
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { Text1_Change(i); });
        // After the input method's event has returned: spreading moves the focus.
        connect(
            Text1[i], &AddressBox::committed, this,
            [this, i](const QString& text) { spreadPostalCode(i, text); }, Qt::QueuedConnection);
    }
    for (int i = 0; i < kAddressFieldCount; ++i) {
        connect(Text2[i], &AddressBox::clicked, this, [this, i] { Text2_Click(i); });
        connect(Text2[i], &AddressBox::layoutKey, this, [this, i](int key) { Text2_LayoutKey(i, key); });
        connect(Text2[i], &QLineEdit::returnPressed, this, [this, i] { Text2_Enter(i); });
        connect(Text2[i], &QLineEdit::textEdited, this,
                [this, i] { acceptTyped(Text2[i], accepted_[kPostalBoxCount + i]); });
    }
}

// --- Loading, showing, leaving -------------------------------------------------------------------------

void Form5::Form_Load() {
    sizeAndPlace();
    List1->addItems(CardFontNames(platform_.printer));
    List2->addItems(CardKinds());
    placeAll();
    showCheck();
    showFields();

    const SenderFile sender = ReadSenderFile(state_.AppFolder + u'/' + kSenderFileName);
    senderUnreadable_ = sender.status == BookFileStatus::Unreadable;
    for (const AddressFieldRow& row : kAddressFields) {
        if (row.file != BookFile::Sender || row.fileLine >= sender.lines.size()) continue;
        settingText_ = true;
        fieldBox(row.field)->setText(sender.lines[row.fileLine]);
        settingText_ = false;
        accepted_[size_t(PlaceOf(row.field))] = fieldBox(row.field)->text();
    }
}

void Form5::Form_Activate() {
    PrintNote->clear();
    showPrintableArea();
    PostalChoices->hide();
    PostalNote->clear();
    PostalNote->setToolTip(QString());
    // The font and the card kind; choosing them applies the font and loads the card's layout.
    const AddressSettingsFile settings =
        ReadAddressSettings(state_.AppFolder + u'/' + kAddressSettingsFileName);
    settingsUnreadable_ = settings.status == BookFileStatus::Unreadable;
    if (settings.status == BookFileStatus::Read) {
        ChooseText(List1, settings.settings.fontName);
        ChooseText(List2, settings.settings.cardKind);
    }
    // The layout again: the chosen kind may have been chosen already.
    LoadCardLayout();
    // The opponent's address.
    readAddress();
    Text1[0]->setFocus();

    QStringList unreadable;
    if (settingsUnreadable_) unreadable << kAddressSettingsFileName;
    if (layoutUnreadable_) unreadable << layoutFileName_;
    if (addressUnreadable_) unreadable << Native(AddressFilePath(state_.AppFolder, opponent_));
    if (senderUnreadable_) unreadable << kSenderFileName;
    if (!unreadable.isEmpty())
        tell({QStringLiteral("次のファイルを読めませんでした。\n・%1\n\n"
                             "「設定登録／変更」のときは、書き換えてよいかを先に尋ねます。")
                  .arg(unreadable.join(QStringLiteral("\n・"))),
              kTitle});
}

// The opponent's address into the boxes and fields 0 to 4. An opponent without an address file gets the
// lines registration writes (the name with "様"), never the previous opponent's address; lines a file
// lacks are empty.
void Form5::readAddress() {
    readOpponent();
    QStringList lines;
    addressUnreadable_ = false;
    if (!opponent_.isEmpty()) {
        const AddressFile file = ReadAddressFile(AddressFilePath(state_.AppFolder, opponent_));
        addressUnreadable_ = file.status == BookFileStatus::Unreadable;
        lines =
            file.status == BookFileStatus::Missing ? WholeLines(AddressTemplate(opponent_), 6) : file.lines;
    }
    settingText_ = true;
    const QString code = lines.value(0);
    for (int i = 0; i < kPostalBoxCount; ++i)
        Text1[i]->setText(PostalBoxText(code, i));
    for (const AddressFieldRow& row : kAddressFields)
        if (row.file == BookFile::Address) fieldBox(row.field)->setText(lines.value(row.fileLine));
    settingText_ = false;
    for (int i = 0; i < kPostalBoxCount; ++i)
        accepted_[i] = Text1[i]->text();
    for (const AddressFieldRow& row : kAddressFields)
        if (row.file == BookFile::Address)
            accepted_[size_t(PlaceOf(row.field))] = fieldBox(row.field)->text();
}

FieldTexts Form5::fieldTexts() const {
    FieldTexts texts;
    for (const AddressFieldRow& row : kAddressFields)
        texts[size_t(Index(row.field))] = fieldBox(row.field)->text();
    return texts;
}

void Form5::Command6_Click() {
    leave();
}

void Form5::Command7_Click() {
    Q_EMIT replyRequested();
}

void Form5::Command4_Click() {
    platform_.editor.open(state_.AppFolder + u'/' + kHelpFileName);
}

// --- Fonts, card kinds, the layout ----------------------------------------------------------------------

QString Form5::fontName() const {
    const QString chosen = ChosenText(List1);
    return chosen.isEmpty() ? kDefaultFont : chosen;
}

void Form5::List1_Click() {
    placeAll();
}

void Form5::List2_Click() {
    LoadCardLayout();
}

void Form5::LoadCardLayout() {
    const QList<QListWidgetItem*> chosen = List2->selectedItems();
    const int kind = chosen.isEmpty() ? -1 : List2->row(chosen.first());
    layoutFileName_ = CardLayoutFileName(kind);
    // A card written the other way round starts from its own default places, not from those shown.
    const bool vertical = kind == kVerticalCardKind;
    const CardLayout& shown =
        vertical == vertical_ ? layout_ : (vertical ? DefaultVerticalLayout() : DefaultCardLayout());
    vertical_ = vertical;
    const CardLayoutFile file = ReadCardLayout(state_.AppFolder + u'/' + layoutFileName_, shown);
    layoutUnreadable_ = file.status == CardLayoutFile::Status::Unreadable;
    layout_ = file.layout;
    placeAll();
}

void Form5::place(int i) {
    AddressBox* box = i < kPostalBoxCount ? Text1[i] : Text2[i - kPostalBoxCount];
    const FieldPlace& p = layout_[i];
    const SurfaceFont font{fontName(), p.points, false};
    box->setFont(ToQFont(font));
    if (vertical_ && i >= kPostalBoxCount) {
        // A column one em wide (and a pixel each side) down to the card's bottom edge.
        const int em = int(std::ceil(p.points * 20));
        PlaceTw(box, p.left - int(kTwipsPerPixel), p.top, em + 2 * int(kTwipsPerPixel),
                std::max(em, kCardHeight - p.top));
        box->setColumn(font);
        return;
    }
    box->setColumn(std::nullopt);
    if (i < kPostalBoxCount) {
        // The box where the digit prints: Japan Post's, moved with the layout.
        const QRectF r = PostalBoxRect(layout_, i);
        PlaceTw(box, int(std::lround(r.left())), int(std::lround(r.top())), int(std::lround(r.width())),
                int(std::lround(r.height())));
        return;
    }
    // A field holds its whole line: as high as its font's line (the line edit keeps a pixel above it) and
    // to the card's right edge, inside its border line, so that no line is cut or scrolled in its own field.
    const int height = std::max(Px(heights_[i]), box->fontMetrics().height() + 2);
    const int width = std::max(Px(DefaultFieldSizes()[i].width), Px(kCardWidth) - 1 - Px(p.left));
    box->setGeometry(Px(p.left), Px(p.top), width, height);
}

void Form5::placeAll() {
    for (int i = 0; i < kPlaceCount; ++i)
        place(i);
}

// Each box moves by itself; a box at the left limit stays while the others move.
void Form5::Command1_Click(int Index) {
    for (int i = 0; i < kPostalBoxCount; ++i) {
        FieldPlace& p = layout_[i];
        switch (Index) {
        case MoveLeft:
            if (p.left > 10) p.left -= 10;
            break;
        case MoveRight:
            p.left += 10;
            break;
        case MoveUp:
            if (p.top > 10) p.top -= 10;
            break;
        case MoveDown:
            p.top += 10;
            break;
        case Smaller:
            if (p.points > 8) p.points -= 1;
            break;
        case Larger:
            p.points = std::min(p.points + 1, kLargestPoints);
            break;
        case Closer:
            p.left -= 5 * i;
            break;
        case Apart:
            p.left += 5 * i;
            break;
        default:
            return;
        }
        place(i);
    }
}

// The selected field moves without limits; its size stays within the sizes a layout may hold, and its
// height becomes that of "あ" in its new size.
void Form5::Command2_Click(int Index) {
    const int i = kPostalBoxCount + selectedField_;
    FieldPlace& p = layout_[i];
    switch (Index) {
    case MoveLeft:
        p.left -= 60;
        break;
    case MoveRight:
        p.left += 60;
        break;
    case MoveUp:
        p.top -= 60;
        break;
    case MoveDown:
        p.top += 60;
        break;
    case Smaller:
    case Larger:
        p.points = std::clamp(p.points + (Index == Smaller ? -1 : 1), kSmallestPoints, kLargestPoints);
        heights_[i] = int(std::lround(PainterSurface::screenTextHeight({fontName(), p.points, false}, this)));
        break;
    default:
        return;
    }
    place(i);
}

// --- The box option ------------------------------------------------------------------------------------

void Form5::Check1_Click() {
    showCheck();
}

void Form5::showCheck() {
    const bool framed = Check1->isChecked();
    Check1->setText(framed ? QStringLiteral("〒No.枠あり") : QStringLiteral("〒No.枠なし"));
    QPalette p = Check1->palette();
    p.setColor(QPalette::WindowText, framed ? kFrameRed : QColor(Qt::black));
    Check1->setPalette(p);
}

// --- Typing --------------------------------------------------------------------------------------------

bool Form5::acceptTyped(AddressBox* box, QString& accepted) {
    if (settingText_) return false;
    const QString text = box->text();
    if (const std::optional<QString> bad = firstUnencodable(text)) {
        const int cursor = box->cursorPosition() - int(text.size() - accepted.size());
        settingText_ = true;
        box->setText(accepted);
        box->setCursorPosition(std::clamp(cursor, 0, int(accepted.size())));
        settingText_ = false;
        typingNotice_.post({unencodableMessage(*bad), kTitle});
        return false;
    }
    accepted = text;
    return true;
}

// A typed character passes the focus on; a character deleted leaves it, so that another can be typed. A
// full-width digit, as the input method types it, is the digit. The town is looked up when the last box is
// typed: before, the boxes may still hold digits of an old code after the new ones.
void Form5::Text1_Change(int Index) {
    AddressBox* box = Text1[Index];
    const QString digits = HalfWidthNumberText(box->text());
    if (digits != box->text()) box->setText(digits);
    if (!acceptTyped(box, accepted_[Index]) || box->text().isEmpty()) return;
    focusAfterPostalBox(Index);
    if (Index == kPostalBoxCount - 1) postalBoxesTyped();
}

void Form5::focusAfterPostalBox(int Index) {
    passingFocus_ = true;
    if (Index + 1 < kPostalBoxCount) {
        Text1[Index + 1]->setFocus();
        Text1[Index + 1]->selectAll();
    } else
        fieldBox(AddressField::Address1)->setFocus();
    passingFocus_ = false;
}

// "１０００００１" committed into the first box fills all seven, as typing the digits one by one does. The
// hyphen of "100-0001" is left out; what does not fit after the last box is not typed anywhere else, and
// the user is told.
void Form5::spreadPostalCode(int from, const QString& text) {
    QString chars = HalfWidthNumberText(text);
    chars.remove(u'-');
    if (const std::optional<QString> bad = firstUnencodable(chars)) {
        typingNotice_.post({unencodableMessage(*bad), kTitle});
        return;
    }
    int box = from;
    qsizetype used = 0;
    for (; used < chars.size() && box < kPostalBoxCount; ++used, ++box) {
        settingText_ = true;
        Text1[box]->setText(chars.mid(used, 1));
        settingText_ = false;
        accepted_[box] = Text1[box]->text();
    }
    if (box > from) focusAfterPostalBox(box - 1);
    if (box == kPostalBoxCount && box > from) postalBoxesTyped();
    if (used < chars.size())
        typingNotice_.post(
            {QStringLiteral("郵便番号の枠は%1つです。枠に入りきらない「%2」は入れませんでした。")
                 .arg(kPostalBoxCount)
                 .arg(chars.mid(used)),
             kTitle});
}

void Form5::Text2_Click(int Index) {
    selectedField_ = Index;
    showFields();
}

// The fields have no background of their own but the chosen one's sky blue, and that one lies below the
// others: where fields overlap, each one's text shows whole over the white card.
void Form5::showFields() {
    for (int i = 0; i < kAddressFieldCount; ++i) {
        QPalette p = Text2[i]->palette();
        p.setColor(QPalette::Base, i == selectedField_ ? kSelectedCyan : QColor(Qt::transparent));
        p.setColor(QPalette::Text, Qt::black);
        Text2[i]->setPalette(p);
        Text2[i]->setAutoFillBackground(false);
    }
    Text2[selectedField_]->raise();
    for (int i = 0; i < kAddressFieldCount; ++i)
        if (i != selectedField_) Text2[i]->raise();
}

// Alt and a key in an address field: the field chosen as by a click, and moved (the arrow keys) or its
// letters made larger (PageUp) or smaller (PageDown) as the 宛名・住所 buttons do.
void Form5::Text2_LayoutKey(int Index, int key) {
    Text2_Click(Index);
    switch (key) {
    case Qt::Key_Left:
        return Command2_Click(MoveLeft);
    case Qt::Key_Right:
        return Command2_Click(MoveRight);
    case Qt::Key_Up:
        return Command2_Click(MoveUp);
    case Qt::Key_Down:
        return Command2_Click(MoveDown);
    case Qt::Key_PageDown:
        return Command2_Click(Smaller);
    case Qt::Key_PageUp:
        return Command2_Click(Larger);
    default:
        return;
    }
}

void Form5::Text2_Enter(int Index) {
    if (Index + 1 < kAddressFieldCount) Text2[Index + 1]->setFocus();
}

// --- Registering -----------------------------------------------------------------------------------------

// The settings line, the card's layout, the opponent's address and the sender's lines, each file replaced
// whole. A file that could not be read is replaced only when the user agrees; what could not be written is
// told in one message. Success says nothing.
void Form5::Command3_Click() {
    const QString& app = state_.AppFolder;
    struct Step {
        QString path;
        bool unreadable;
        std::function<SaveResult(const QString&)> save;
    };
    std::vector<Step> steps;
    steps.push_back({app + u'/' + kAddressSettingsFileName, settingsUnreadable_, [this](const QString& path) {
                         return SaveAddressSettings(path, {ChosenText(List1), ChosenText(List2)});
                     }});
    steps.push_back({app + u'/' + layoutFileName_, layoutUnreadable_,
                     [this](const QString& path) { return SaveCardLayout(path, layout_); }});
    if (!opponent_.isEmpty()) {
        steps.push_back({AddressFilePath(app, opponent_), addressUnreadable_, [this](const QString& path) {
                             QString postalCode;
                             for (AddressBox* box : Text1)
                                 postalCode += box->text();
                             MakePrivateFolder(QFileInfo(path).path());
                             return SaveAddressFile(path, AddressEntryOf(postalCode, fieldTexts()));
                         }});
    }
    steps.push_back({app + u'/' + kSenderFileName, senderUnreadable_, [this](const QString& path) {
                         return SaveSenderFile(path, SenderLinesOf(fieldTexts()));
                     }});

    QStringList unreadable;
    for (const Step& step : steps)
        if (step.unreadable) unreadable << Native(step.path);
    const bool replaceUnreadable =
        unreadable.isEmpty() ||
        confirmDiscarding(
            {QStringLiteral("次のファイルは読めなかったファイルです。今の内容で書き換えますか？\n・%1\n\n"
                            "（キャンセルすると、これらのファイルには書き込みません。）")
                 .arg(unreadable.join(QStringLiteral("\n・"))),
             kTitle},
            MsgIcon::Warning);

    QStringList failed;
    QString reason;
    for (const Step& step : steps) {
        if (step.unreadable && !replaceUnreadable) continue;
        const SaveResult saved = step.save(step.path);
        if (saved.ok()) continue;
        failed << Native(step.path);
        if (reason.isEmpty()) reason = saved.message();
    }
    if (replaceUnreadable)
        settingsUnreadable_ = layoutUnreadable_ = addressUnreadable_ = senderUnreadable_ = false;

    QStringList told;
    if (opponent_.isEmpty())
        told << QStringLiteral("対局者が選ばれていないため、宛名は登録しませんでした。"
                               "メイン画面で対局者を選んでください。");
    if (!failed.isEmpty())
        told << QStringLiteral("次のファイルに書き込めませんでした。\n・%1\n\n%2")
                    .arg(failed.join(QStringLiteral("\n・")), reason);
    if (!told.isEmpty()) tell({told.join(QStringLiteral("\n\n")), QStringLiteral("設定登録／変更")});
}

} // namespace rupora
