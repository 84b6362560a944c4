#pragma once
// The address window "はがき宛名": the opponent's postal code, address and name and the sender's own
// lines on a postcard-sized preview, placed per kind of card, registered in the address book and printed
// on the address side of the postcard.
//
// For the main window:
//   - Make it once, at its first showing: `new Form5(state, platform, [this] { return chosenOpponent(); },
//     this)`. Every showing by the program runs Form_Activate, which reloads the chosen font and card kind,
//     the card's layout and the opponent's address (unregistered edits are dropped).
//   - "戻　る" (and closing its frame) hides it, brings the main window back and emits returned().
//   - "返信画面へ" emits replyRequested(): the reply window is to be shown; this window stays open.
//
// Controls keep the names of the program's design and are public, as the tests reach them. Positions are
// in twips (form5_layout.cpp); the places of the boxes and fields on the card are layout().
#include <array>
#include <functional>

#include "address/address_book.h"
#include "address/address_side.h"
#include "address/card_layout.h"
#include "address/postal_codes.h"
#include "printing/print_flow.h"
#include "store/program_state.h"
#include "window_kit/card_window.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace rupora {

class AddressBox;
class PrintableAreaMark;

class Form5 : public CardWindow {
    Q_OBJECT
public:
    // Form_Load runs here.
    Form5(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent = nullptr);
    ~Form5() override;

    // --- The card -------------------------------------------------------------------------------------
    QFrame* Picture1 = nullptr;                          // 100 × 148 mm, white
    QFrame* Picture2 = nullptr;                          // the mock stamp (not printed)
    QLabel* Label1 = nullptr;                            // "郵　便　は　が　き" in red (not printed)
    std::array<AddressBox*, kPostalBoxCount> Text1{};    // postal code, one character each
    std::array<AddressBox*, kAddressFieldCount> Text2{}; // the fields, as kAddressFields lists them

    // --- Postal code (Frame1), address fields (Frame2) -------------------------------------------------
    // The layout buttons: Command1(i) for the postal-code boxes, Command2(i) for the chosen field.
    enum LayoutButton : int {
        MoveLeft = 0, // 左
        MoveRight,    // 右
        MoveUp,       // 上
        MoveDown,     // 下
        Smaller,      // 小 (文字サイズ)
        Larger,       // 大
        Closer,       // 小 (横間隔): the postal-code boxes only
        Apart,        // 大
    };
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, Apart + 1> Command1{};
    QGroupBox* Frame2 = nullptr;
    std::array<QPushButton*, Larger + 1> Command2{};
    std::array<QLabel*, 5> Label3{}; // the captions レイアウト / 文字サイズ / 横間隔 in the frames

    // --- Print characters and card kind (Frame3) ------------------------------------------------------
    QGroupBox* Frame3 = nullptr;
    std::array<QLabel*, 2> Label2{}; // フォント, 印字種別
    QListWidget* List1 = nullptr;    // fonts
    QListWidget* List2 = nullptr;    // card kinds

    QCheckBox* Check1 = nullptr; // 〒No.枠なし / 〒No.枠あり

    // --- Buttons ---------------------------------------------------------------------------------------
    QPushButton* Command5 = nullptr;            // 印字実行
    QPushButton* CommandPdf = nullptr;          // PDF に保存
    QPushButton* CommandPrinter = nullptr;      // プリンタ選択 (below the grid)
    QPushButton* Command3 = nullptr;            // 設定登録／変更
    QPushButton* Command4 = nullptr;            // 操作説明
    QPushButton* Command7 = nullptr;            // 返信画面へ
    QPushButton* Command6 = nullptr;            // 戻　る
    QLabel* PrintNote = nullptr;                // which printer took the last print, right of Check1
    PrintableAreaMark* PrintableArea = nullptr; // on the card: where the card's printer prints

    // --- Postal code and address looked up in Japan Post's table (form5_postal.cpp) -------------------
    QPushButton* CommandAddressOfCode = nullptr; // 住所を引く: the first line from the seven boxes
    QPushButton* CommandCodeOfAddress = nullptr; // 〒を引く: the seven boxes from the first line
    QListWidget* PostalChoices = nullptr;        // the towns (or codes) to choose from, over Frame3
    QLabel* PostalNote = nullptr;                // a code or address not found, said quietly

    // --- Handlers --------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void LoadCardLayout();
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void CommandPdf_Click();
    void CommandPrinter_Click();
    void Command6_Click();
    void Command7_Click();
    void List1_Click();
    void List2_Click();
    void Check1_Click();
    void Text1_Change(int Index);
    void Text2_Click(int Index);
    void Text2_LayoutKey(int Index, int key);
    void Text2_Enter(int Index);
    void CommandAddressOfCode_Click();
    void CommandCodeOfAddress_Click();
    void PostalChoices_Click(int row);

    // --- State -----------------------------------------------------------------------------------------
    const CardLayout& layout() const { return layout_; }
    // The height of address field i on the card, in twips.
    int fieldHeight(int i) const { return heights_[kPostalBoxCount + i]; }
    int selectedField() const { return selectedField_; }
    // The font every box and field shows and prints in: the chosen one, else "ＭＳ Ｐ明朝".
    QString fontName() const;
    // Whether the chosen card kind is written top to bottom ("縦書き").
    bool vertical() const { return vertical_; }
    // The layout file the last LoadCardLayout chose ("TextPos1.dat").
    const QString& layoutFileName() const { return layoutFileName_; }
    // What a print puts on the page.
    AddressSide addressSide() const;

Q_SIGNALS:
    // "返信画面へ": the reply window is to be shown over this one.
    void replyRequested();

private:
    void buildCard();
    void buildFrames();
    void buildButtons();
    void connectControls();

    // Puts box or field i (0 to 15) where the layout says, in its font; all of them again at another zoom.
    void place(int i);
    void zoomChanged() override { placeAll(); }
    void placeAll();
    void showCheck();
    void readAddress();
    // A box or field that was changed by the user: a character code page 932 lacks is refused (the box
    // goes back to `accepted`, the user is told once the change's event has returned).
    bool acceptTyped(AddressBox* box, QString& accepted);
    // Text an input method committed into postal box `from`: one character each into it and the boxes
    // after, the focus passed on.
    void spreadPostalCode(int from, const QString& text);
    // Passes the focus on from postal box `Index`: to the next box, after the last to the first line.
    void focusAfterPostalBox(int Index);
    // The print job: the printer's own paper, or a PDF page of the card's size.
    PrintJob cardJob(PageKind paper);
    // True to print the side on `paper` at `target`: everything on it fits where it prints, or the user,
    // told what does not and by how far, chose to print it as it is or made to fit (the fields moved in or
    // made smaller, shown so on the card).
    bool fitsOrMadeToFit(PageKind paper, const PrintTarget& target);
    // Shows on the card where the card's printer prints.
    void showPrintableArea();
    // The fields' backgrounds and stacking: the chosen field sky blue and below the others.
    void showFields();
    QString pdfName() const;
    // The field's box, and the texts of all nine.
    AddressBox* fieldBox(AddressField field) const { return Text2[size_t(Index(field))]; }
    FieldTexts fieldTexts() const;

    void buildPostalLookUp();
    // After the last box of the code was typed: with all seven filled and the first line empty, the town
    // fills it (several: the list is offered, with the focus).
    void postalBoxesTyped();
    // The focus went from `old` to `now`: leaving the boxes with a code and the first line empty looks
    // the town up, the focus staying where it went.
    void postalFocusChanged(QWidget* old, QWidget* now);
    QString typedPostalCode() const;
    // Why the town of the code is looked up: "住所を引く" (the focus then goes to the first line), the last
    // box typed, or the focus gone from the boxes to another control (the focus stays there, a list of
    // several towns takes it not).
    enum class LookUp { Asked, LastBoxTyped, FocusLeft };
    void lookUpAddress(LookUp why);
    void offerPostalChoices(const std::vector<PostalPlace>& places, bool codes, bool takeFocus);
    void putTownInFirstLine(const PostalPlace& place, bool moveFocus);
    void putCodeInBoxes(const PostalPlace& place);
    void replaceTyped(AddressBox* box, const QString& text);

    CardLayout layout_ = DefaultCardLayout();
    std::array<int, kPlaceCount> heights_{};
    std::array<QString, kPlaceCount> accepted_; // each box's and field's text before the user's last change
    int selectedField_ = 0;
    bool vertical_ = false;
    QString layoutFileName_ = CardLayoutFileName(0);
    bool settingText_ = false;
    bool passingFocus_ = false;          // the focus moves on from a postal box as a digit is typed
    QMetaObject::Connection focusWatch_; // the application's focus changes, to postalFocusChanged
    std::vector<PostalPlace> postalChoices_;
    bool choosingCode_ = false; // the list offers codes for the first line (else towns for the code)
    // Files found there but unreadable when last read: replaced only when the user agrees.
    bool layoutUnreadable_ = false;
    bool addressUnreadable_ = false;
    bool senderUnreadable_ = false;
    bool settingsUnreadable_ = false;
};

} // namespace rupora
