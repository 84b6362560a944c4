// Texts of the main window's controls, measured with the fonts the controls really use: the fonts of
// this desktop are wider than those the layout was made for, and no text may lose its beginning.
// With RUPORA_SHOT_DIR set, pictures of the three panels are saved there to be looked at.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "archive/form6.h"
#include "form1_fixture.h"
#include "overview/games_overview_window.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

constexpr int kGap = 3; // pixels kept free on each side of a button's caption

void Shot(QWidget* w, const QString& name) {
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        w->grab().save(QString::fromLocal8Bit(where) + u'/' + name + u".png"_qs);
}

int TextWidth(const QWidget* w, const QString& text) {
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

// The width the style gives a control's caption.
int CaptionSpace(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &option, button).width();
}

class TextsFit : public Form1Test {
protected:
    void SetUp() override {
        // The edge numbers shown, so that the pictures show them too.
        home.writeBytes(u"NetoraSet.dat"_qs, " 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 220 , 179 , 92 \r\n"
                                             " 6075356 \r\n 20 \r\n 20 \r\n");
        writeGame(u"山田"_qs, u"01"_qs,
                  RecordText({u"2024/03/02, 0 , 1 , 31 ,黒"_qs, RecordLine(u"03-09-2024"_qs, 1, 4, 4)}));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
    }
    // The character at the left edge of the phrase list's box: 0 when the text shows its beginning.
    int firstShown(QComboBox* combo) const {
        QLineEdit* box = combo->lineEdit();
        box->grab(); // the box decides what it scrolls into view when it is painted
        return box->cursorPositionAt(QPoint(box->contentsRect().left() + 1, box->height() / 2));
    }
};

} // namespace

TEST_F(TextsFit, TheDescriptionListShowsTheStoneNumber) {
    clickBoard(3, 6);
    ASSERT_EQ(form->Combo2->currentText(), u"1の左下ケイマ"_qs);
    ASSERT_GT(TextWidth(form->Combo2, form->Combo2->currentText()), form->Combo2->lineEdit()->width())
        << "the phrase is wider than the box";
    EXPECT_EQ(firstShown(form->Combo2), 0) << "its beginning is in view";
    Shot(form.get(), u"form1_recording"_qs);

    // Choosing a phrase from the open list shows its beginning too.
    form->ShowMoveDescription({u"天元の左下"_qs, u"123の左下大ケイマ"_qs});
    form->Combo2->setCurrentIndex(1);
    Q_EMIT form->Combo2->activated(1);
    EXPECT_EQ(form->Text3->text(), u"123の左下大ケイマ"_qs);
    EXPECT_EQ(firstShown(form->Combo2), 0);
}

TEST_F(TextsFit, TheOpenDescriptionListShowsTheLongestPhrasesWhole) {
    const QStringList phrases{u"123の左下大ケイマ"_qs, u"置石の右上大ケイマ"_qs, u"99の右下大ケイマ"_qs,
                              u"右上隅目ﾊｽﾞｼ"_qs};
    form->ShowMoveDescription(phrases);
    EXPECT_EQ(firstShown(form->Combo2), 0);
    form->Combo2->showPopup();
    QAbstractItemView* view = form->Combo2->view();
    ASSERT_TRUE(view->isVisible());
    for (int i = 0; i < phrases.size(); ++i) {
        const QRect entry = view->visualRect(view->model()->index(i, 0));
        EXPECT_LE(TextWidth(view, phrases[i]) + 2 * kGap, view->viewport()->width()) << i;
        EXPECT_LE(TextWidth(view, phrases[i]) + 2 * kGap, entry.width()) << i;
    }
    form->Combo2->hidePopup();
}

TEST_F(TextsFit, PanelButtonsHoldTheirCaptionsAndDoNotCoverEachOther) {
    const char16_t* menu[3] = {u"着手", u"検討", u"印刷"};
    for (int panel = 0; panel < 3; ++panel) {
        QTest::mouseClick(form->Label1[panel], Qt::LeftButton);
        ASSERT_TRUE(form->Picture3[panel]->isVisible());
        Shot(form.get(), u"form1_panel%1"_qs.arg(panel));
        const QList<QPushButton*> buttons = form->Picture3[panel]->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (const QPushButton* b : buttons) {
            SCOPED_TRACE(QString::fromUtf16(menu[panel]).toStdString() + " " + b->text().toStdString());
            EXPECT_LE(TextWidth(b, b->text()) + 2 * kGap, CaptionSpace(b));
            EXPECT_GE(b->font().pointSizeF(), 7.0) << "still readable";
            for (const QPushButton* other : buttons)
                if (other != b && other->isVisible() && b->isVisible()) {
                    EXPECT_FALSE(b->geometry().intersects(other->geometry())) << other->text().toStdString();
                }
        }
    }
}

TEST_F(TextsFit, CaptionsOfTheMenuTheGameAndThePanelsFit) {
    QList<QWidget*> panels{form->Picture4, form->Picture5};
    for (QWidget* p : form->Picture3)
        panels << p;
    int measured = 0;
    for (QWidget* panel : panels) {
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap()) continue;
            EXPECT_LE(TextWidth(label, label->text()), label->contentsRect().width())
                << label->text().toStdString();
            ++measured;
        }
        for (const QAbstractButton* box : panel->findChildren<QAbstractButton*>()) {
            if (qobject_cast<const QPushButton*>(box)) continue; // the test above
            EXPECT_LE(TextWidth(box, box->text()), CaptionSpace(box)) << box->text().toStdString();
            ++measured;
        }
    }
    EXPECT_GT(measured, 20) << "the captions were found";
}

// In a font wider than the layout's: the overview's status line is whole on its one line, and the
// archive window's 手番 list shows both its rows whole.
TEST_F(TextsFit, TheOverviewsStatusAndTheArchivesColourListAreWhole) {
    writeGame(u"山田"_qs, u"第１局"_qs, RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs}));
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    startShown();
    form->ShowGamesOverview();
    QLabel* status = form->overviewWindow()->Summary;
    status->setFont(large);
    form->overviewWindow()->hide();
    form->ShowGamesOverview(); // shown again: its status written anew
    ASSERT_TRUE(status->text().endsWith(u"主画面に表示します。"_qs));
    EXPECT_LE(TextWidth(status, status->text()), status->contentsRect().width())
        << status->font().pointSizeF();

    form->Label1_Click(Form1::MenuArchive);
    QListWidget* colour = form->archiveWindow()->List3;
    ASSERT_EQ(colour->count(), 2);
    const QListWidgetItem* white = colour->item(1);
    EXPECT_LE(colour->visualItemRect(white).bottom(), colour->viewport()->height() - 1) << "白 whole";
    QApplication::setFont(before);
}
