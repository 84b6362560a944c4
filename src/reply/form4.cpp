/*
 * Keeps the text of a reply postcard in two views: an edit box for typing and a column of labels
 * that shows the lines as they will print, one view visible at a time. The edit box holds the
 * text, and the labels are filled from it on entering layout mode and after a change of send date.
 * A change of margin, spacing, size or font updates the preview and then saves the whole set of
 * values. Loading sends stored values through the same handlers with saving held back, so the
 * controls must be built, connected and given their fonts first. Activating the window composes
 * the text anew when the shared program state asks for it.
 */
#include "reply/form4.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <cmath>

#include "access/spoken_notice.h"
#include "drawing/painter_surface.h"
#include "drawing/twips.h"
#include "games/game_listing.h"
#include "printing/print_fonts.h"
#include "printing/printable_area_mark.h"
#include "reply/form4_look.h"
#include "reply/message_files.h"
#include "reply/reply_text.h"
#include "store/cp932.h"
#include "store/private_folders.h"
#include "window_kit/fit_text.h"
#include "window_kit/group_frame.h"

namespace rupora {

using namespace form4;

namespace {

inline const QString kHelpFileName = QStringLiteral("返信説明.txt");
inline const QString kTitle = QStringLiteral("はがき返信");

// Changes the text role alone, so the background set for the widget stays as it is.
void SetTextColour(QWidget* w, QColor colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

Form4::Form4(ProgramState& state, Platform& platform, OpponentSource opponent, QWidget* parent)
    : CardWindow(state, platform, std::move(opponent), parent) {
    setWindowTitle(kTitle);
    buildPreview();
    buildAdjustments();
    buildButtons();
    ColourTextsInFrames(this);
    // Comes before Form_Load, which relies on the bars' handlers to show the stored values as it
    // sets them.
    connectControls();

    Form_Load();
}

Form4::~Form4() = default;

void Form4::connectControls() {
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(CommandPdf, &QPushButton::clicked, this, [this] { CommandPdf_Click(); });
    connect(CommandPrinter, &QPushButton::clicked, this, [this] { CommandPrinter_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    connect(VScroll3, &QScrollBar::valueChanged, this, [this] { VScroll3_Change(); });
    OnChoice(List1, this, [this] { List1_Click(); });
    OnChoice(List3, this, [this] { List3_Click(); });
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });
}

// --- Loading, showing, leaving -------------------------------------------------------------------------

void Form4::Form_Load() {
    sizeAndPlace();

    // The fonts must be listed before ReplyListInput looks for the stored one, or it would be
    // taken for missing.
    List1->addItems(CardFontNames(platform_.printer));
    for (QLabel* label : Label7)
        label->clear();
    List3->addItems({kSendToday, kSendTomorrow});
    // Both entries in sight, in fonts with taller lines too.
    ShowEveryRow(List3);

    // The value boxes show the bars' starting values; a stored value that differs changes them below.
    Label1[0]->setText(QString::number(HScroll1->value()));
    Label1[1]->setText(QString::number(VScroll1->value()));
    Label1[2]->setText(LineSpacingText(VScroll2->value()));
    Label1[3]->setText(QString::number(VScroll3->value()));
    ReplyListInput();
    // Needed even after the stored values are applied: a bar already at its stored value sends no
    // change, so its handler would not have set the font or the places.
    applyFont();
    placeText();
    placeLabels();
    layoutMode_ = false;
    showMode();
}

void Form4::Form_Activate() {
    PrintNote->clear();
    showPrintableArea();
    // Without the flag the text is left alone, so what the user has typed survives a switch to
    // another window and back.
    if (!state_.ReplyNeedsRebuild) return;
    readOpponent();
    Label6->setText(opponent_);
    ComposeReplyText();
}

void Form4::Command5_Click() {
    leave();
}

void Form4::Command6_Click() {
    Q_EMIT addressRequested();
}

// --- The text --------------------------------------------------------------------------------------------

QString Form4::replyText() const {
    // The edit box separates lines with a bare LF; the rest of the program gets CRLF. setReplyText
    // does the reverse.
    return WithCrlfLineEnds(Text1->toPlainText());
}

// Replaces the whole text without passing through the check in Text1_Change, and makes the result
// the text that a refused change goes back to.
void Form4::setReplyText(const QString& text) {
    settingText_ = true;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Must follow the CRLF replacement: done first, it would turn each CRLF into two line breaks.
    shown.replace(u'\r', u'\n');
    Text1->setPlainText(shown);
    settingText_ = false;
    // Read back from the box, not copied from the argument, so that its length matches what
    // Text1_Change measures.
    acceptedText_ = Text1->toPlainText();
}

// A character that code page 932 lacks is refused as it is typed: every filed file stays readable.
// A change that brings in a character code page 932 lacks is refused: the text goes back at once, and
// the reason is told after the change's event has returned (see DeferredNotice).
void Form4::Text1_Change() {
    if (settingText_) return;
    const QString text = Text1->toPlainText();
    if (auto bad = firstUnencodable(text)) {
        // Moves the cursor back by what the change added. With 3 characters accepted and a bad one
        // typed after the second, the cursor is at 3 and the size 4, so it returns to 3 - (4 - 3)
        // = 2. When a longer selection was replaced the difference is negative, and the cursor
        // lands at the end of the old selection.
        const int cursor = Text1->textCursor().position() - int(text.size() - acceptedText_.size());
        setReplyText(acceptedText_);
        QTextCursor c = Text1->textCursor();
        c.setPosition(std::clamp(cursor, 0, int(acceptedText_.size())));
        Text1->setTextCursor(c);
        typingNotice_.post({unencodableMessage(*bad), kTitle});
        return;
    }
    acceptedText_ = text;
}

void Form4::ComposeReplyText() {
    // With no opponent the present text stays, but the request to rebuild still counts as met
    // below.
    if (!opponent_.isEmpty()) {
        const QDate date = SendDate(platform_.clock.today(), ChosenText(List3));
        // The qualifier is needed: inside the class the plain name finds this method, not the free
        // function that composes the text.
        setReplyText(rupora::ComposeReplyText(state_.RecordsFolder, opponent_,
                                              ListGameNames(state_.RecordsFolder, opponent_), date));
    }
    // A toggle, so in layout mode this goes back to input, where the new text shows in the edit
    // box. The labels are filled again at the next entry to layout.
    if (layoutMode_) Command7_Click();
    state_.ReplyNeedsRebuild = false;
}

// The labels show the lines as they will be printed. Only 32 fit: the labels keep the first 32 (printing
// asks before it leaves the rest out).
void Form4::LayOutReplyLines() {
    const QStringList lines = ReplyLines(replyText());
    for (int i = 0; i < kReplyLineCount; ++i) {
        QLabel* label = Label7[i];
        label->setText(i < lines.size() ? lines[i] : QString());
        SetTextColour(label, label->text().startsWith(u'○') ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
    // After the texts are set, because a label's height depends on its size hint.
    placeLabels();
}

// --- Mode --------------------------------------------------------------------------------------------------

void Form4::Command7_Click() {
    layoutMode_ = !layoutMode_;
    // Filled on entry because typing does not update the labels; in layout mode the edit box is
    // hidden.
    if (layoutMode_) LayOutReplyLines();
    showMode();
    // A screen reader does not read the button's new caption by itself.
    Say(Command7, Command7->text() + QStringLiteral(" ボタン。") + Label8->text());
}

void Form4::showMode() {
    SetColours(Picture1, layoutMode_ ? kLayoutGreen : QColor(Qt::white), Qt::black);
    // Line spacing moves the labels and not the edit box, so its controls work in layout mode
    // only.
    for (QWidget* w : {static_cast<QWidget*>(VScroll2), static_cast<QWidget*>(Label3[2]),
                       static_cast<QWidget*>(Label1[2])})
        w->setEnabled(layoutMode_);
    Command7->setText(layoutMode_ ? QStringLiteral("入力へ") : QStringLiteral("レイアウトへ"));
    Label8->setText(layoutMode_ ? QStringLiteral("文字入力はできません。")
                                : QStringLiteral("文字入力ができます。"));
    SetColours(Label8, kWindowColour, layoutMode_ ? kLayoutNote : kInputNote);
    Text1->setVisible(!layoutMode_);
    for (QLabel* label : Label7)
        label->setVisible(layoutMode_);
}

// --- Layout values
// -------------------------------------------------------------------------------------------

ReplyValues Form4::values() const {
    // While the stored font is missing and no other is chosen, its name is saved again, so
    // changing a margin does not lose the user's font.
    const QString font = ChosenText(List1);
    return {font.isEmpty() ? missingFont_ : font,
            VScroll3->value(),
            ChosenText(List3),
            HScroll1->value(),
            VScroll1->value(),
            VScroll2->value()};
}

SurfaceFont Form4::textFont() const {
    const QString chosen = ChosenText(List1);
    return {chosen.isEmpty() ? kTextBoxFont : chosen, double(VScroll3->value()), false};
}

// Measured by the printer, not the screen, so the preview's line pitch follows the print. Each
// family and size is measured once and then kept, as every label asks for it.
double Form4::lineHeight() {
    const SurfaceFont font = textFont();
    const QString key = font.family + u'\n' + QString::number(font.points);
    auto found = lineHeights_.constFind(key);
    if (found != lineHeights_.constEnd()) return *found;
    return lineHeights_[key] = platform_.printer.lineHeight(font);
}

double Form4::textLeftTwips() const {
    return kCardInset + HScroll1->value() * kTwipsPerMillimetre;
}
double Form4::textTopTwips() const {
    return kCardInset + VScroll1->value() * kTwipsPerMillimetre;
}
double Form4::lineTopTwips(int i) {
    // The bar counts tenths of a line height: at 15 the lines are 1.5 heights apart, so the third
    // line (i = 2) starts 3 heights below the first.
    return textTopTwips() + i * lineHeight() * VScroll2->value() / 10.0;
}

void Form4::zoomChanged() {
    Text1->resize(Px(kTextBoxWidth), Px(kTextBoxHeight));
    placeText();
    placeLabels();
}

void Form4::placeText() {
    Text1->move(Px(int(std::lround(textLeftTwips()))), Px(int(std::lround(textTopTwips()))));
}

void Form4::placeLabels() {
    const int left = Px(int(std::lround(textLeftTwips())));
    for (int i = 0; i < kReplyLineCount; ++i) {
        QLabel* label = Label7[i];
        // The screen's font can need more room than the printer's line height; the larger of the
        // two keeps the characters from being cut off.
        const int height = std::max(Px(int(std::lround(lineHeight()))), label->sizeHint().height());
        label->setGeometry(left, Px(int(std::lround(lineTopTwips(i)))), Px(kPreviewWidth), height);
    }
}

void Form4::applyFont() {
    const QFont font = ToQFont(textFont());
    Text1->setFont(font);
    for (QLabel* label : Label7)
        label->setFont(font);
}

void Form4::HScroll1_Change() {
    Label1[0]->setText(QString::number(HScroll1->value()));
    placeText();
    placeLabels();
    ReplyListOutput();
}

void Form4::VScroll1_Change() {
    Label1[1]->setText(QString::number(VScroll1->value()));
    placeText();
    placeLabels();
    ReplyListOutput();
}

void Form4::VScroll2_Change() {
    Label1[2]->setText(LineSpacingText(VScroll2->value()));
    placeLabels();
    ReplyListOutput();
}

void Form4::VScroll3_Change() {
    Label1[3]->setText(QString::number(VScroll3->value()));
    // Before placeLabels, which takes the labels' size hints in the new font.
    applyFont();
    placeLabels();
    ReplyListOutput();
}

void Form4::List1_Click() {
    if (!missingFont_.isEmpty()) {
        missingFont_.clear();
        showMissingFont();
    }
    applyFont();
    placeLabels();
    ReplyListOutput();
}

// The note item at the top of the font list, there only while a stored font is missing: it can be
// neither chosen nor saved.
void Form4::showMissingFont() {
    // The note is recognised by its lack of flags, so no other item in this list may be given
    // Qt::NoItemFlags.
    QListWidgetItem* note =
        List1->count() > 0 && List1->item(0)->flags() == Qt::NoItemFlags ? List1->item(0) : nullptr;
    if (missingFont_.isEmpty()) {
        // Deleting an item also takes it out of its QListWidget; with no note this is a null
        // pointer and does nothing.
        delete note;
        return;
    }
    if (!note) {
        note = new QListWidgetItem;
        note->setFlags(Qt::NoItemFlags);
        List1->insertItem(0, note);
    }
    note->setText(QStringLiteral("（「%1」はこのパソコンにないため、%2 で表示・印字します）")
                      .arg(missingFont_, kTextBoxFont));
    note->setToolTip(note->text());
}

// Only the first line, the date, is replaced; every other line stays as typed.
void Form4::List3_Click() {
    ReplyListOutput();
    const QDate date = SendDate(platform_.clock.today(), ChosenText(List3));
    setReplyText(ReplaceDateLine(replyText(), SendDateLine(date)));
    // Runs in input mode too, where it fills hidden labels.
    LayOutReplyLines();
}

// Saves the values at every change. A file that is there but could not be read is replaced only when the
// user agrees; a file that cannot be written is told once until a save succeeds again.
void Form4::ReplyListOutput() {
    // Once the user has declined to overwrite the file, later changes return here without asking
    // again.
    if (loading_ || keepUnreadableFile_) return;
    const QString path = state_.AppFolder + u'/' + kReplyValuesFileName;
    if (fileStatus_ == ReplyValuesFile::Status::Unreadable) {
        if (!confirmDiscarding(
                {QStringLiteral("印字調整の設定ファイルを読めませんでした。\n%1\n今の値で書き換えますか？"
                                "（キャンセルすると、このファイルには書き込みません。）")
                     .arg(QDir::toNativeSeparators(path)),
                 kTitle},
                MsgIcon::Warning)) {
            keepUnreadableFile_ = true;
            return;
        }
        // Set before the save, so the user's consent holds even if that save fails, and the
        // question does not return.
        fileStatus_ = ReplyValuesFile::Status::Read;
    }
    const SaveResult saved = SaveReplyValues(path, values());
    if (saved.ok()) {
        saveFailureTold_ = false;
        return;
    }
    if (!saveFailureTold_) tell({saved.message(), kTitle});
    saveFailureTold_ = true;
}

// Applies the stored values as the user's changes would, then saves once if the file should change.
void Form4::ReplyListInput() {
    const QString path = state_.AppFolder + u'/' + kReplyValuesFileName;
    const ReplyValuesFile file = ReadReplyValues(path);
    fileStatus_ = file.status;
    const ReplyValues& v = file.values;
    // The handlers still run and update the boxes and the preview, but none writes the file while
    // the values are half applied.
    loading_ = true;
    ChooseText(List1, v.fontName);
    // An empty choice after ChooseText means that the list lacks the stored font.
    missingFont_ = ChosenText(List1).isEmpty() ? v.fontName : QString();
    showMissingFont();
    ChooseText(List3, v.sendDate);
    HScroll1->setValue(v.leftMargin);
    VScroll1->setValue(v.topMargin);
    VScroll2->setValue(v.lineSpacing);
    VScroll3->setValue(v.fontSize);
    loading_ = false;
    if (file.status == ReplyValuesFile::Status::Read) {
        const std::optional<QString> stored = readTextFile(path);
        // The controls can hold other values than the file: a bar limits a stored number to its
        // range, so with a maximum of 20 a stored 25 becomes 20 and the file is rewritten. An
        // equal text causes no write.
        if (!stored || *stored != ReplyValuesText(values())) ReplyListOutput();
    }
}

// --- Files in the editor --------------------------------------------------------------------------------

void Form4::Command1_Click() {
    platform_.editor.open(ReuseFilePath(state_.AppFolder));
}

void Form4::Command2_Click() {
    // The history's path is built from the opponent's name, so there is nothing to open without
    // one.
    if (opponent_.isEmpty()) {
        tell({QStringLiteral("対局者が選ばれていません。メイン画面で対局者を選んでください。"), kTitle});
        return;
    }
    // Made before the editor is asked to open the history, since on a first use the folder may not
    // exist.
    MakePrivateFolder(MessageFolder(state_.AppFolder));
    platform_.editor.open(MessageHistoryPath(state_.AppFolder, opponent_));
}

void Form4::Command8_Click() {
    platform_.editor.open(SendLogPath(state_.AppFolder));
}

void Form4::Command3_Click() {
    platform_.editor.open(state_.AppFolder + u'/' + kHelpFileName);
}

} // namespace rupora
