#pragma once
// The reply window "はがき返信": composes the message side of the postcard to the current opponent (the
// send date, then every game's moves of its last recording day), lets the user edit it, lays it out on a
// postcard-sized preview with the font, size, margins and line spacing of the print adjustments, prints it
// on the default printer or saves it as PDF, and files every printed message.
//
// For the main window:
//   - Make it once, at its first showing: `new Form4(state, platform, [this] { return chosenOpponent(); },
//     this)`. Every showing by the program runs Form_Activate: when ReplyNeedsRebuild is set the text is
//     composed anew for the opponent the function gives.
//   - "戻　る" (and closing its frame) hides it, brings the main window back and emits returned().
//   - "宛名画面へ" emits addressRequested(): the address window is to be shown; this window stays open.
//
// Controls keep the names of the program's design and are public, as the tests reach them. Positions are
// in twips (form4_layout.cpp).
#include <QHash>
#include <array>
#include <functional>
#include <memory>

#include "drawing/surface.h"
#include "platform/platform.h"
#include "printing/print_flow.h"
#include "reply/reply_card.h"
#include "reply/reply_values.h"
#include "store/program_state.h"
#include "window_kit/card_window.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace rupora {

class PrintableAreaMark;

class Form4 : public CardWindow {
    Q_OBJECT
public:
    // Form_Load runs here.
    Form4(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent = nullptr);
    ~Form4() override;

    // --- The postcard preview ------------------------------------------------------------------------
    QFrame* Picture1 = nullptr;       // 100 × 148 mm
    QPlainTextEdit* Text1 = nullptr;  // the reply text (input mode)
    std::array<QLabel*, 32> Label7{}; // one printed line each (layout mode)
    QLabel* Label5 = nullptr;         // 対局者
    QLabel* Label6 = nullptr;         // the opponent, blue
    QLabel* Label8 = nullptr;         // the mode note

    // --- Print adjustments (Frame1) ------------------------------------------------------------------
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 4> Label3{}; // captions: 左ｽﾍﾟｰｽ 上ｽﾍﾟｰｽ 行間 文字サイズ
    std::array<QLabel*, 4> Label1{}; // their values
    QScrollBar* HScroll1 = nullptr;  // left margin, mm
    QScrollBar* VScroll1 = nullptr;  // top margin, mm
    QScrollBar* VScroll2 = nullptr;  // line spacing, tenths
    QScrollBar* VScroll3 = nullptr;  // font size, points
    QLabel* Label2 = nullptr;        // 「行間」は「レイアウト」時に変更できます。

    // --- Print characters and send date (Frame2) -------------------------------------------------------
    QGroupBox* Frame2 = nullptr;
    QLabel* Label4 = nullptr;     // フォント
    QListWidget* List1 = nullptr; // fonts
    QListWidget* List3 = nullptr; // 本日発信 / 明日発信

    // --- Buttons ---------------------------------------------------------------------------------------
    QPushButton* Command4 = nullptr;            // 印字実行
    QPushButton* CommandPdf = nullptr;          // PDF に保存
    QPushButton* CommandPrinter = nullptr;      // プリンタ選択 (in Frame2, below the date list)
    QPushButton* Command7 = nullptr;            // レイアウトへ / 入力へ
    QPushButton* Command1 = nullptr;            // 通信文流用
    QPushButton* Command2 = nullptr;            // 通信文参照
    QPushButton* Command8 = nullptr;            // 発信記録参照
    QPushButton* Command3 = nullptr;            // 操作説明
    QPushButton* Command6 = nullptr;            // 宛名画面へ
    QPushButton* Command5 = nullptr;            // 戻　る
    QLabel* PrintNote = nullptr;                // which printer took the last print, under the buttons
    PrintableAreaMark* PrintableArea = nullptr; // on the preview: where the card's printer prints

    // --- Handlers --------------------------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void Command4_Click();
    void CommandPdf_Click();
    void CommandPrinter_Click();
    void Command7_Click();
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Command3_Click();
    void Command6_Click();
    void Command5_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void List1_Click();
    void List3_Click();
    void Text1_Change();

    // --- Operations ------------------------------------------------------------------------------------
    void ComposeReplyText();
    void LayOutReplyLines();
    void ReplyListOutput();
    void ReplyListInput();

    // The reply text with CR LF line ends, and setting it as the program (no character check).
    QString replyText() const;
    void setReplyText(const QString& text);
    bool layoutMode() const { return layoutMode_; }
    // The six layout values as the controls hold them.
    ReplyValues values() const;
    // The font of the text and of the print.
    SurfaceFont textFont() const;
    // One line's height on paper and in the preview, in twips, for the current font.
    double lineHeight();
    // Where Text1 sits in the preview, and the top of line i, in twips.
    double textLeftTwips() const;
    double textTopTwips() const;
    double lineTopTwips(int i);
    // The opponent the text was composed for.

Q_SIGNALS:
    // "宛名画面へ": the address window is to be shown over this one.
    void addressRequested();

protected:
    // The text and its preview lines are placed from the scroll bars' values: again at another zoom.
    void zoomChanged() override;

private:
    void buildPreview();
    void buildAdjustments();
    void buildButtons();
    void connectControls();

    void showMode();
    void placeText();
    void placeLabels();
    void applyFont();
    // The lines to print, asking first when the text has more than fit; nothing when the user declined.
    std::optional<QStringList> linesToPrint();
    // The card of `lines` in the controls' font, margins and spacing.
    ReplyCard cardOf(const QStringList& lines) const;
    // True to print `lines` on `paper` at `target`: they fit where it prints, or the user, told what does
    // not, chose to print them as they are or made to fit (`lines` are then the fitted ones).
    bool fitsOrMadeToFit(QStringList& lines, PageKind paper, const PrintTarget& target);
    // Puts a fitted card's size, margins and lines into the controls; its lines.
    QStringList apply(const ReplyCard& card);
    // Shows on the preview where the card's printer prints.
    void showPrintableArea();
    // Draws the lines on a card's page, from its top left corner.
    void drawCard(Surface& page, const QStringList& lines);
    // The card as a print job: the printer's own paper, or a postcard-sized PDF page.
    PrintJob cardJob(const QStringList& lines, PageKind paper);
    // Files the message when the card was printed or saved.
    void fileWhenDone(PrintOutcome outcome, const QStringList& lines);
    // Files a printed message; tells the user in one message what could not be filed (`done` says what
    // did happen: "はがきは印字しました").
    void fileMessage(const QStringList& lines, const QString& done);
    // The PDF file name proposed in the home folder: <相手>_返信_<yyyy-MM-dd>.pdf.
    QString pdfName() const;

    bool layoutMode_ = false;
    bool loading_ = false;     // the layout values are being applied: no saving
    bool settingText_ = false; // the program writes Text1: no character check
    QString acceptedText_;     // Text1 before the user's last change
    ReplyValuesFile::Status fileStatus_ = ReplyValuesFile::Status::Missing;
    bool keepUnreadableFile_ = false; // the user chose not to replace a file that could not be read
    bool saveFailureTold_ = false;
    QHash<QString, double> lineHeights_; // by font name and size
    // A stored font name this machine lacks: kept in the values file until the user chooses a font, the
    // text shown and printed in the fallback meanwhile; a note at the top of List1 says so.
    QString missingFont_;
    void showMissingFont();
};

} // namespace rupora
