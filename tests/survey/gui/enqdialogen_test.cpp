/*
 * Drives the dialogs that place, edit and lay out answer controls in a survey page, and checks the
 * name texts, control properties and previews they produce. The control tests that need a page put
 * one embedded control in a rich text editor, let SetItem load it into the dialog, work the
 * widgets, and then press OK or call GetItem to write the result back. Font and colour choices
 * come from scripted answers instead of real pickers, so a test does not wait for a user. Several
 * tests also save a picture of the dialog for viewing by eye.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/richtext/gui/richeditordialogs.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/richitems.h"
#include "survey/enqedit.h"
#include "survey/enqvars.h"
#include "survey/gui/bewerk_control.h"
#include "survey/gui/dimensions.h"
#include "survey/gui/enqmc.h"
#include "survey/gui/enqmultimc.h"
#include "survey/gui/enqregistry.h"
#include "survey/rangvoorbeeld.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The folder is found from the place of the test program, not from the working directory, so the
// pictures land in the same spot however the tests are started. mkpath also succeeds when the
// folder exists already.
QString rendermap()
{
    const QString m = QDir(QCoreApplication::applicationDirPath()).filePath("../renders/survey");
    QDir().mkpath(m);
    return QDir(m).absolutePath();
}

// The wait lets the window get its real size and first paint before the picture is taken.
// ASSERT_TRUE leaves only this helper, so after a failed wait the calling test goes on, marked as
// failed and without a picture.
void bewaar(QWidget& w, const char* naam)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.grab().save(rendermap() + '/' + naam + ".png"));
}

// Gives fixed answers where a user would pick a font or colour; the proposed font or colour passed
// in is ignored. An answer that a test leaves unset comes back as an empty optional.
class Gescript : public StandardRichEditorDialogs {
public:
    Gescript() : StandardRichEditorDialogs(nullptr) {}
    std::optional<QFont> font(const QFont&) override { return lettertype; }
    std::optional<QColor> color(const QColor&, const QString&) override { return kleur; }
    std::optional<QFont> lettertype;
    std::optional<QColor> kleur;
};

// An editor whose page holds one control of the class, the caret just after it.
struct Pagina {
    RichTextEditor editor{nullptr, enqueteregistry()};
    explicit Pagina(RichProperties p)
    {
        QTextCursor c(editor.document());
        c.insertText("Answer ");
        QTextCharFormat f;
        // To Qt the object replacement character is ordinary text. The object type and the named
        // properties in its format are what make it a control, so both must be set before it is
        // inserted.
        f.setObjectType(controlObjectType);
        setNamedProperties(f, p);
        c.insertText(QString(QChar::ObjectReplacementCharacter), f);
        editor.setTextCursor(c);
        // Forgets the insertions above, so that the first undo in a test reverts what the dialog
        // did and not the building of the page.
        editor.document()->clearUndoRedoStacks();
    }
    // Reads the document anew at each call, so the result follows edits and undo. The page must
    // still hold its control.
    RichProperties props() const { return richControls(*editor.document()).at(0).properties; }
};

// The extras are laid over the new control's properties last, and insert replaces an existing
// value, so a test can override any default, even the size of 100 by 20.
RichProperties control(const char* klasse, RichProperties extra = {})
{
    RichProperties p = nieuwcontrol(klasse);
    p.insert("width", "100");
    p.insert("height", "20");
    for (auto it = extra.begin(); it != extra.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

TEST(Bewerkcontrol, EditBoxGivesItsNameText)
{
    Gescript g;
    Pagina pag(control("TEdit"));
    Tbewerkcontrolform d(g);
    QString tag;
    ASSERT_TRUE(d.SetItem(pag.editor, tag));
    EXPECT_EQ(d.Notebook1->currentIndex(), 0);
    d.show();
    d.Edit2->setText("q1");
    d.Edit1->clear();
    d.CheckBox1->setChecked(true);
    d.typen->button(1)->click();
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The parts in order: 1_ for the ticked CheckBox1, q1 from Edit2, nothing between %1%1 and
    // %2%2 because Edit1 was cleared, and a final 1 for the type button clicked.
    EXPECT_EQ(d.naamtekst, "1_q1%1%1%2%21");
    bewaar(d, "edit-object");
}

TEST(Bewerkcontrol, SetItemReadsTheControl)
{
    Gescript g;
    QFont f("Liberation Mono");
    f.setPointSize(14);
    // The tag is taken apart the other way round: 2_ leaves CheckBox1 unticked, age goes to Edit2,
    // years to Edit1, and the final 2 is the type index.
    Pagina pag(control("TenqEdit", {{"tag", "2_age%1%1years%2%22"}, {"valign", "1"}, {"vshift", "7"}, {"vshiftunit", "1"},
                                    {"font", f.toString()}, {"color", QString::number(0x00FF00)}}));
    Tbewerkcontrolform d(g);
    QString tag;
    ASSERT_TRUE(d.SetItem(pag.editor, tag));
    EXPECT_EQ(tag, "2_age%1%1years%2%22");
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.Edit2->text(), "age");
    EXPECT_EQ(d.Edit1->text(), "years");
    EXPECT_EQ(d.soortindex(), 2);
    EXPECT_EQ(d.midden, 1);
    EXPECT_EQ(d.verschuiving, 7);
    EXPECT_EQ(d.verschuivingpixels, 1);
    EXPECT_EQ(d.breedte, 100);
    EXPECT_EQ(d.lettertype.family(), "Liberation Mono");
    EXPECT_EQ(d.kleur, tcolorToQColor(0x00FF00));
    EXPECT_EQ(d.Memo1->font().family(), "Liberation Mono");
}

// A name of spaces alone counts as empty. OK then shows one message, and the dialog neither closes
// nor fills naamtekst.
TEST(Bewerkcontrol, EmptyNameIsRefusedAndTheDialogStaysOpen)
{
    test::ScriptedDialogs s;
    Gescript g;
    Tbewerkcontrolform d(g);
    d.show();
    d.Edit2->setText("   ");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    ASSERT_EQ(s.shown().size(), 1u);
    EXPECT_EQ(s.lastText(), "Variable name yet complete");
    EXPECT_TRUE(d.isVisible());
    // Zero is also the value of QDialog::Rejected, so this check needs the visibility check before
    // it to show that the dialog was not closed.
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.naamtekst.isEmpty());
}

// On the list page OK is enabled only while Memo1 has a line with more than white space. Pressing
// OK also cleans the memo: "dog", "cat" and three blank lines become "dog" and "cat".
TEST(Bewerkcontrol, ListNeedsChoicesAndLosesTrailingBlankLines)
{
    Gescript g;
    Pagina pag(control("Tenqcombobox", {{"items", ""}}));
    Tbewerkcontrolform d(g);
    QString tag;
    ASSERT_TRUE(d.SetItem(pag.editor, tag));
    d.show();
    EXPECT_EQ(d.Notebook1->currentIndex(), 3);
    EXPECT_FALSE(d.OKBtn->isEnabled());
    d.Memo1->setPlainText("  \n ");
    EXPECT_FALSE(d.OKBtn->isEnabled());
    d.Memo1->setPlainText("dog\ncat\n\n  \n");
    EXPECT_TRUE(d.OKBtn->isEnabled());
    d.Edit2->setText("pet");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Memo1->toPlainText(), "dog\ncat");
    // No type on pages other than the edit box's.
    EXPECT_EQ(d.naamtekst, "2_pet%1%1");
    bewaar(d, "edit-object-list");
}

// Blank lines go only from the end, and the first line stays even when it is blank. If two or more
// lines remain, each ends in a line break; a single remaining line gets none. A blank line before
// text is kept, as the last case shows.
TEST(Bewerkcontrol, TextWithoutEmptyLines)
{
    EXPECT_EQ(tekstzonderlegeregels({"a", "b", "", "  ", ""}), "a\nb\n");
    EXPECT_EQ(tekstzonderlegeregels({"a", "", " "}), "a");
    EXPECT_EQ(tekstzonderlegeregels({" "}), " ");
    EXPECT_EQ(tekstzonderlegeregels({"", "x"}), "\nx\n");
}

TEST(Bewerkcontrol, YesNoPageHidesTheRequiredBox)
{
    Gescript g;
    Pagina pag(control("TCheckBox", {{"checked", "1"}}));
    Tbewerkcontrolform d(g);
    QString tag;
    ASSERT_TRUE(d.SetItem(pag.editor, tag));
    // Child widgets of a hidden window are never visible, so the dialog must be shown before the
    // visibility of CheckBox1 says anything about the page.
    d.show();
    EXPECT_EQ(d.Notebook1->currentIndex(), 4);
    EXPECT_FALSE(d.CheckBox1->isVisible());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    d.Notebook1->setCurrentIndex(0);
    EXPECT_TRUE(d.CheckBox1->isVisible());
}

TEST(Bewerkcontrol, SliderPreviewStandsHalfway)
{
    Gescript g;
    Pagina pag(control("Tenqtrackbar", {{"min", "0"}, {"max", "20"}, {"position", "4"}}));
    Tbewerkcontrolform d(g);
    QString tag;
    ASSERT_TRUE(d.SetItem(pag.editor, tag));
    EXPECT_EQ(d.Notebook1->currentIndex(), 1);
    EXPECT_EQ(d.TrackBar1->value(), 4);
    // Until a limit changes, the preview shows the stored position. A new limit moves it to the
    // middle: (10 + 20) / 2 = 15.
    d.mintrack->setValue(10);
    EXPECT_EQ(d.TrackBar1->value(), 15);
    d.mintrack->setValue(-3);
    d.maxtrack->setValue(0);
    EXPECT_EQ(d.TrackBar1->minimum(), -3);
    // The middle of -3 and 0 is -1.5, and integer division cuts it towards zero, giving -1 and not
    // -2.
    EXPECT_EQ(d.TrackBar1->value(), -1);
    bewaar(d, "edit-object-slider");
}

TEST(Bewerkcontrol, GetItemRoundsAndIsOneUndoStep)
{
    Gescript g;
    Pagina pag(control("TEdit", {{"tag", "old"}}));
    Tbewerkcontrolform d(g);
    d.midden = 1;
    // The three halves show that rounding goes to the even neighbour: 100.5 becomes 100, 21.5
    // becomes 22 and -2.5 becomes -2.
    d.breedte = 100.5L;
    d.hoogte = 21.5L;
    d.verschuiving = -2.5L;
    d.verschuivingpixels = 1;
    ASSERT_TRUE(d.GetItem(pag.editor, "1_new%1%1"));
    RichProperties p = pag.props();
    EXPECT_EQ(p.value("tag"), "1_new%1%1");
    EXPECT_EQ(p.value("class"), "TEdit");
    EXPECT_EQ(p.value("valign"), "1");
    EXPECT_EQ(p.value("width"), "100");
    EXPECT_EQ(p.value("height"), "22");
    EXPECT_EQ(p.value("vshift"), "-2");
    EXPECT_EQ(p.value("vshiftunit"), "1");
    // A single undo must bring back the old tag, take away the added valign and leave nothing more
    // to undo, so GetItem has to write all properties as one edit.
    pag.editor.document()->undo();
    p = pag.props();
    EXPECT_EQ(p.value("tag"), "old");
    EXPECT_FALSE(p.contains("valign"));
    EXPECT_FALSE(pag.editor.document()->isUndoAvailable());
}

TEST(Afmetingen, DefaultMakesTheFontTheSurveysControlFont)
{
    Gescript g;
    QFont gekozen("Liberation Serif");
    gekozen.setPixelSize(25);
    g.lettertype = gekozen;
    g.kleur = QColor(Qt::yellow);
    tenquete e;
    Tbewerkcontrolform d(g, &e);
    d.breedte = 80;
    d.hoogte = 20;
    // The checks inside the function below run only if the button calls it; this flag makes the
    // test fail when it does not.
    bool getoond = false;
    // Takes the place of showing the layout dialog: the function works its widgets like a user and
    // returns the result code, on which the edit dialog takes over the values.
    d.toonafmetingen = [&](Tafmetingenform& a) {
        getoond = true;
        EXPECT_EQ(a.windowTitle(), "Lay-out object");
        EXPECT_EQ(a.seWidth->value(), 80);
        QTest::mouseClick(a.btnFont, Qt::LeftButton);
        QTest::mouseClick(a.btnColour, Qt::LeftButton);
        a.cbDefault->setChecked(true);
        a.cmbAlignTo->setCurrentIndex(1);
        a.seVShift->setValue(30);
        a.cmbVShiftType->setCurrentIndex(1);
        a.seWidth->setValue(150);
        bewaar(a, "layout-object");
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(d.BitBtn4, Qt::LeftButton);
    ASSERT_TRUE(getoond);
    EXPECT_EQ(e.controlfont.Name, "Liberation Serif");
    // A font size in pixels is kept as a negative height, so 25 pixels gives -25.
    EXPECT_EQ(e.controlfont.Height, -25);
    EXPECT_EQ(d.kleur, QColor(Qt::yellow));
    EXPECT_EQ(d.midden, 1);
    EXPECT_EQ(d.verschuiving, 30);
    EXPECT_EQ(d.verschuivingpixels, 1);
    EXPECT_EQ(d.breedte, 150);
}

TEST(Afmetingen, WithoutDefaultTheSurveyKeepsItsFont)
{
    Gescript g;
    g.lettertype = QFont("Liberation Serif");
    tenquete e;
    // A copy by value, so the comparison below sees any change the dialog makes to the survey's
    // own font.
    const tlettertype voor = e.controlfont;
    Tbewerkcontrolform d(g, &e);
    d.toonafmetingen = [&](Tafmetingenform& a) {
        QTest::mouseClick(a.btnFont, Qt::LeftButton);
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(d.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(e.controlfont, voor);
    EXPECT_EQ(d.lettertype.family(), "Liberation Serif");
    // Ranges of the layout dialog.
    Tafmetingenform a(g);
    EXPECT_EQ(a.seVShift->minimum(), -500);
    EXPECT_EQ(a.seVShift->maximum(), 500);
    EXPECT_EQ(a.seWidth->minimum(), 1);
    EXPECT_EQ(a.seHeight->maximum(), 500);
}

TEST(Insertmc, TextsNameTextAndShape)
{
    test::ScriptedDialogs s;
    Tinsertmc d;
    // Must be set before prepareform, which chooses the caption and the label text by it.
    d.meerkeuze = false;
    d.setaantalkeuzes(4);
    d.prepareform();
    EXPECT_EQ(d.windowTitle(), "Checkboxes");
    EXPECT_EQ(d.lblnCols->text(), "Number of checkboxes");
    EXPECT_EQ(d.onder->text(), "Checkboxes below each other");
    EXPECT_EQ(d.naast->text(), "Checkboxes side by side");
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.onderelkaar());
    EXPECT_EQ(d.seColumns->minimum(), 1);
    EXPECT_EQ(d.seColumns->maximum(), 100);
    d.show();
    // The refused OK leaves the dialog open, so the same dialog can be filled in and accepted
    // further on.
    QTest::mouseClick(d.BTNok, Qt::LeftButton);
    EXPECT_EQ(s.lastText(), "Variable name yet complete");
    EXPECT_TRUE(d.isVisible());
    bewaar(d, "insert-checkboxes");
    d.Edit2->setText("fruit");
    d.Edit1->setText("which ones");
    d.CheckBox1->setChecked(false);
    d.naast->setChecked(true);
    d.seColumns->setValue(3);
    QTest::mouseClick(d.BTNok, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.naamtekst, "2_fruit%1%1which ones");
    EXPECT_FALSE(d.onderelkaar());
    EXPECT_EQ(d.aantalkeuzes(), 3);

    Tinsertmc m;
    m.meerkeuze = true;
    m.prepareform();
    EXPECT_EQ(m.windowTitle(), "Multiple choice question");
    EXPECT_EQ(m.lblnCols->text(), "Number of choices");
    bewaar(m, "insert-multiple-choice");
    // A title bar shows the caption whole: in bold, beside the window icon and three buttons.
    QFont titel = QApplication::font();
    titel.setBold(true);
    // Four times 24 pixels leaves room for the icon and the three buttons next to the caption.
    EXPECT_GE(m.width(), QFontMetrics(titel).horizontalAdvance(m.windowTitle()) + 4 * 24);
}

TEST(Rangvoorbeeld, SmallGridByHand)
{
    // q = 2, c = 3, text width 90: x0 = 100, W = 190, H = 60.
    const trangvoorbeeld v = rangvoorbeeld(2, 3, 90);
    EXPECT_EQ(v.grootte, QSize(220, 76));
    // The vectors are compared in order and by count. The vertical at 205 stands twice, once as
    // the right edge of the frame and once as the end of the third column: 15 + 100 + 3 * 30 =
    // 205.
    const std::vector<QLineF> lijnen = {
        {15, 8, 205, 8}, {15, 28, 205, 28}, {15, 48, 205, 48}, {15, 68, 205, 68}, {15, 88, 205, 88},
        {15, 8, 15, 68}, {205, 8, 205, 68}, {115, 8, 115, 68}, {145, 8, 145, 68}, {175, 8, 175, 68}, {205, 8, 205, 68}};
    EXPECT_EQ(v.lijnen, lijnen);
    ASSERT_EQ(v.teksten.size(), 5u);
    EXPECT_EQ(v.teksten[0].tekst, "Question 1");
    EXPECT_EQ(v.teksten[0].plek, QPointF(20, 30));
    EXPECT_EQ(v.teksten[1].plek, QPointF(20, 50));
    EXPECT_EQ(v.teksten[2].tekst, "1");
    EXPECT_EQ(v.teksten[2].plek, QPointF(125, 10));
    EXPECT_EQ(v.teksten[4].plek, QPointF(185, 10));
    // Two questions of three choices give 6 circles, and the texts are 2 question labels plus 3
    // column numbers. Each circle stands in the middle of its cell: the first column runs from 115
    // to 145 and the first question row from 28 to 48, hence (130, 38).
    ASSERT_EQ(v.cirkels.size(), 6u);
    EXPECT_EQ(v.cirkels.front().center(), QPointF(130, 38));
    EXPECT_EQ(v.cirkels.back().center(), QPointF(190, 58));
    EXPECT_EQ(v.cirkels.front().width(), 10);

    const trangvoorbeeld een = rangvoorbeeld(1, 1, 90);
    EXPECT_EQ(een.cirkels.size(), 1u);
    EXPECT_EQ(een.teksten.size(), 2u);
}

TEST(Insertmultimc, DefaultsPreviewAndScrolling)
{
    Tinsertmultimc d;
    EXPECT_EQ(d.windowTitle(), "Ranked Choices");
    EXPECT_EQ(d.aantalvragen(), 3);
    EXPECT_EQ(d.aantalkeuzes(), 2);
    EXPECT_EQ(d.breedteeerstekolom(), 150);
    EXPECT_EQ(d.breedteanderekolommen(), 50);
    EXPECT_EQ(d.RVSpinEdit3->maximum(), 1000);
    EXPECT_EQ(d.RVSpinEdit4->minimum(), 10);
    EXPECT_EQ(d.RVSpinEdit4->maximum(), 300);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.rvspinedit2->setValue(3);
    d.RVSpinEdit1->setValue(2);
    d.resize(420, 420);
    bewaar(d, "ranked-choices");
    // The width of the text column depends on the installed font, so it is measured here with the
    // preview's own font instead of being written as a number.
    const int breed = d.PaintBox1->fontMetrics().horizontalAdvance("questions  100");
    EXPECT_EQ(d.PaintBox1->size(), rangvoorbeeld(3, 2, breed).grootte);
    // The painted preview: circles where the function puts them.
    QImage beeld(d.PaintBox1->size(), QImage::Format_RGB32);
    d.PaintBox1->render(&beeld);
    EXPECT_TRUE(beeld.save(rendermap() + "/ranked-choices-preview.png"));
    const QRectF c = rangvoorbeeld(3, 2, breed).cirkels.front();
    // The left edge of the rectangle lies on the circle's outline and must be dark, while the
    // centre must be light because the circle is not filled.
    EXPECT_LT(qGray(beeld.pixel(int(c.left()), int(c.center().y()))), 160);
    EXPECT_GT(qGray(beeld.pixel(int(c.center().x()), int(c.center().y()))), 200);

    d.rvspinedit2->setValue(100);
    d.RVSpinEdit1->setValue(100);
    EXPECT_EQ(d.PaintBox1->size(), rangvoorbeeld(100, 100, breed).grootte);
    // The scroll ranges follow from a layout that is done by queued events, so these must run
    // before the ranges are read.
    QApplication::processEvents();
    EXPECT_GT(d.ScrollBox1->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(d.ScrollBox1->horizontalScrollBar()->maximum(), 0);
}

} // namespace
