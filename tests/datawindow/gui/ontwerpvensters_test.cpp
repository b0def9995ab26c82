// The class-definition form and the label dialog, typed and clicked through offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QAction>
#include <gtest/gtest.h>

#include "core/gui/lgrid.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ontwerplabelsform.h"
#include "shell/startglobals.h"

using namespace pm;

namespace {

// Works the two design dialogs with mouse and key events and checks the definition they hold. The
// base fixture shows and activates a window, types into grid cells, saves a picture of it and
// collects the messages it raises. The fixtures derived from it hand a definition to the form with
// zetindeling, run prepareform, and only then show it. Tests read the result from f.indeling, or
// take it out with neemindeling, after which the form holds none.
class Dialogs : public test::StartTest {
protected:
    template <class W> void toon(W& w)
    {
        w.show();
        w.activateWindow();
        // Later keys go to whichever widget has the focus, and without an active window there
        // would be none.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Types into a grid cell as the user does: a click on it, the keys, Enter.
    static void typ(TListGrid& g, int c, int r, const QString& t, bool enter = true)
    {
        // CellRect takes the column first and then the row, in viewport coordinates.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(c, r).center());
        // The focus is asked again for each key, because a key can open the cell's editor and so
        // move the focus.
        for (QChar k : t) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
        // With enter false the editor stays open, and the test can go on typing in the same cell.
        if (enter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static void bewaar(QWidget& w, const char* naam)
    {
        w.grab().save(test::renderFolder("datawindow") + '/' + naam);
    }

    test::ScriptedDialogs dialogs;
};

class ClassForm : public Dialogs {
protected:
    void SetUp() override
    {
        Dialogs::SetUp();
        v.naam = QStringLiteral("length");
        v.soort = soortNumber;
        v.ndecimalen = 1;
        v.aantalgeldig = 12;
        v.reeelminimum = 151.5L;
        // Shown with ndecimalen 1, this becomes 198.3 in the window, while 151.5 stays as it is.
        v.reeelmaximum = 198.25L;
    }
    void open(std::uint8_t soort = 0)
    {
        // 0 stands for equal classes and 1 for unequal ones, with bounds in vrij; with 1 the form
        // opens on the second tab.
        v.indeling().soort = soort;
        // The definition must be in the form before prepareform, which sets up the window from it.
        f.zetindeling(v.indeling(), &v);
        f.prepareform();
        toon(f);
    }
    // Declared before the form, so it is destroyed after it: the form is given its address in
    // open.
    tvariabele v;
    Tontwerpindelingsform f;
};

TEST_F(ClassForm, TypedBoundsAreSortedAndCleanedOnOk)
{
    open(0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Definition of classes  length"));
    EXPECT_FALSE(f.BitBtn1->isVisible());
    f.PageControl1->setCurrentIndex(1);
    EXPECT_TRUE(f.BitBtn1->isVisible());
    EXPECT_FALSE(f.CheckBox1->isVisible());
    ASSERT_TRUE(f.GroupBox3->isVisible());
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Count:  12"));
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Minimum:  151.5"));
    EXPECT_EQ(f.Label17->text(), QStringLiteral("Maximum:  198.3"));
    // Count() is read again on each pass, so each text goes into the last, empty row. The list
    // starts with one such row and has 6 after five entries.
    for (const char* t : {"10", "5", "abc", "5.0", "20"}) typ(*f.ListGrid3, 1, f.vrijerecords.Count(), t);
    // Enter on the last row always opens another: one empty row is left at the end.
    EXPECT_EQ(f.vrijerecords.Count(), 6);
    bewaar(f, "ontwerpindelingsform-unequal.png");
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const std::unique_ptr<tindeling> d = f.neemindeling();
    ASSERT_NE(d, nullptr);
    // "abc" is no number and drops out; 5 and 5.0 are one value, of which the text 5.0 remains.
    // The order is by value, as text order would put "10" before "5.0".
    EXPECT_EQ(d->vrij.regels(), (QStringList{"5.0", "10", "20"}));
    // Three bounds are left, so the definition, opened with 0, becomes one of unequal classes.
    EXPECT_EQ(d->soort, 1);
    EXPECT_EQ(f.indeling, nullptr) << "the form let go of it";
}

TEST_F(ClassForm, TwoBoundsFallBackToEqualClassesButAreKept)
{
    open(0);
    f.PageControl1->setCurrentIndex(1);
    typ(*f.ListGrid3, 1, 1, "3");
    typ(*f.ListGrid3, 1, 2, "7");
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    ASSERT_EQ(f.result(), QDialog::Accepted);
    // Two bounds are too few for unequal classes, so soort stays 0 even with that tab in front.
    EXPECT_EQ(f.indeling->soort, 0);
    EXPECT_EQ(f.indeling->vrij.regels(), (QStringList{"3", "7"}));
}

TEST_F(ClassForm, MoreThanAHundredBoundsKeepTheFormOpen)
{
    // 101 is the first count above the limit of 100 that the message names.
    for (int i = 1; i <= 101; ++i) v.indeling().vrij.Add(QString::number(i));
    open(1);
    EXPECT_EQ(f.PageControl1->currentIndex(), 1);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("100"))) << dialogs.lastText().toStdString();
    // Removing one lets it through.
    QTest::mouseClick(f.ListGrid3->viewport(), Qt::LeftButton, {}, f.ListGrid3->CellRect(1, 1).center());
    // Ctrl+Delete acts on the row just clicked. That leaves 100 bounds, which is still allowed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.indeling->vrij.Count(), 100);
}

TEST_F(ClassForm, EqualClassesFollowTheCountStartAndWidth)
{
    tvariabele bron;
    bron.soort = soortNumber;
    bron.aantalgeldig = 30;
    bron.reeelminimum = 0;
    bron.reeelmaximum = 29;
    // With a source variable the form takes its range, 0 to 29 here, and not the 151.5 to 198.25
    // of v itself.
    v.origineel = &bron;
    v.indeling().vast.start = 0;
    v.indeling().vast.breedte = 10;
    v.indeling().vast.aantal = 3;
    // Set before open, so that the form has it when the window is prepared.
    f.toonmeenemen = 1;
    open(0);
    EXPECT_TRUE(f.CheckBox1->isVisible());
    EXPECT_FALSE(f.BitBtn1->isVisible());
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("10"));
    // The bounds are start + i * width: 0, 10, 20 and 30. The last is shown one step of the last
    // decimal lower, so with one decimal 30 becomes 29.9.
    EXPECT_EQ(f.Label13->text(), QStringLiteral("Boundaries classes:\n\n0.0 - 10.0 - 20.0 - 29.9"));
    // A new count designs the classes from the source's range.
    f.LMDSpinEdit1->setValue(6);
    // Six classes over 0 to 29 need a width of 29 / 6 = 4.83, which comes out as 5; the start
    // stays 0.
    EXPECT_EQ(f.indeling->vast.aantal, 6);
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("5"));
    // Six classes have seven bounds; the middle one, 15.0, gives way to the dots.
    EXPECT_EQ(f.Label13->text(), QStringLiteral("Boundaries classes:\n\n0.0 - 5.0 - 10.0 - .....  - 20.0 - 25.0 - 29.9"));
    bewaar(f, "ontwerpindelingsform-equal.png");
    // Typing: a text that parses is taken at once, an empty one empties the text.
    f.Edit4->setFocus();
    f.Edit4->selectAll();
    QTest::keyClicks(f.Edit4, "2");
    // The width changes on the keystroke itself: the field has not been left yet.
    EXPECT_EQ(f.indeling->vast.breedte, 2);
    f.Edit3->setFocus();
    f.Edit3->selectAll();
    QTest::keyClick(f.Edit3, Qt::Key_Backspace);
    // Without a start no bounds can be worked out, so the value turns undefined and the text is
    // cleared.
    EXPECT_EQ(f.indeling->vast.start, ongedefinieerd);
    EXPECT_TRUE(f.Label13->text().isEmpty());
    QTest::keyClicks(f.Edit3, "1");
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.indeling->soort, 0);
    EXPECT_EQ(f.indeling->vast.start, 1);
}

TEST_F(ClassForm, LeavingTheStartFieldWithTextThatIsNoNumberWarnsAndStays)
{
    open(0);
    f.Edit3->setFocus();
    // The start of v was never set, so it is still undefined when the typing begins.
    QTest::keyClicks(f.Edit3, "abc");
    // Moving the focus away is what triggers the check; the form warns and puts the focus back in
    // Edit3.
    f.Edit4->setFocus();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("abc is not a valid number"));
    EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit3);
    EXPECT_EQ(f.indeling->vast.start, ongedefinieerd) << "the value keeps its last valid content";
    // Clicking OK leaves the field (one more warning) and closes nothing.
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    // The click takes the focus from Edit3 first, so the leaving check runs again and the second
    // warning comes from there.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit3);
    // Enter from inside the field leaves nothing, so OK itself warns about an edited bad text.
    QTest::keyClick(f.Edit4, '5');
    // Keys sent straight to a widget do not move the focus, so the width of 5 went into Edit4
    // while Edit3 kept the focus.
    QTest::keyClick(f.Edit3, 'x');
    // Enter reaches OK without a change of focus. The leaving check does not run, and OK has to
    // test the text itself.
    QTest::keyClick(f.Edit3, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("abcx is not a valid number"));
    f.Edit3->selectAll();
    QTest::keyClicks(f.Edit3, "1");
    QTest::keyClick(f.Edit3, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.indeling->vast.start, 1);
    // The width typed during the refusals is kept.
    EXPECT_EQ(f.indeling->vast.breedte, 5);
}

TEST_F(ClassForm, WithoutUnequalClassesInTheProfileTheirTabIsHidden)
{
    instelling->zetschakelaar(sw::selbol_vrijeindeling, false);
    open(0);
    // The profile switch is off and the definition has equal classes, so nothing calls for the
    // second tab.
    EXPECT_FALSE(f.PageControl1->isTabVisible(1));
    f.zetindeling(v.indeling(), &v);
    // Changed in the form's definition after zetindeling; the second prepareform is what brings
    // the tab back.
    f.indeling->soort = 1;
    f.prepareform();
    EXPECT_TRUE(f.PageControl1->isTabVisible(1)) << "a definition that has unequal classes shows them";
}

// Opens the label dialog on a variable that each test makes itself. It needs a data set in
// huidigesetup, because copied labels are kept there and not in the form. The grid's beep is
// replaced by a counter, which makes refused keys countable.
class LabelForm : public Dialogs {
protected:
    void SetUp() override
    {
        Dialogs::SetUp();
        huidigesetup = std::make_unique<tsetup>();
        f.ListGrid3->beep = [this] { ++beeps; };
    }
    void open(tvariabele& v)
    {
        // Same order as for the class form: the definition and the variable go in before
        // prepareform.
        f.zetindeling(v.indeling());
        f.variabele = &v;
        f.prepareform();
        toon(f);
    }
    // Joins each option to "code:text", for example "A:athletics", so that one comparison checks
    // content and order together.
    static QStringList codes(const tmultipuntlist& l)
    {
        QStringList r;
        for (const tmultipunt& o : l) r << QString(o.code) + ':' + o.tekst;
        return r;
    }
    // The same for labels, with the number in front: "1:one".
    static QStringList labels(const tlabellist& l)
    {
        QStringList r;
        for (const tlabelrec& x : l) r << QString::number(x.waarde) + ':' + x.tekst;
        return r;
    }
    Tontwerplabelsform f;
    int beeps = 0;
};

TEST_F(LabelForm, AnswerOptionsSortInCharacterOrder)
{
    tvariabele v;
    v.naam = QStringLiteral("sports");
    v.soort = soortMultiple;
    v.indeling().opties.voegtoe('b', "basket");
    v.indeling().opties.voegtoe('A', "athletics");
    v.indeling().opties.voegtoe('c', "chess");
    open(v);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Labels for variable  sports"));
    f.Labelssorteren1->trigger();
    // Characters compare by their code: A is 65, b is 98 and c is 99.
    EXPECT_EQ(codes(f.indeling->opties), (QStringList{"A:athletics", "b:basket", "c:chess"}));
    bewaar(f, "ontwerplabelsform-options.png");
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    ASSERT_EQ(f.result(), QDialog::Accepted);
    // The definition moves out of the form and into the variable, which owns it from here.
    v.zetindeling(f.neemindeling());
    EXPECT_EQ(codes(v.indeling().opties), (QStringList{"A:athletics", "b:basket", "c:chess"}));
}

TEST_F(LabelForm, TheCodeColumnTakesOnlyLettersAndTheBlank)
{
    tvariabele v;
    v.soort = soortMultiple;
    open(v);
    // No Enter here: the refused digit leaves the editor open in the code column for the next
    // keys.
    typ(*f.ListGrid3, 0, 1, "1", false);
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(QApplication::focusWidget(), '+');
    EXPECT_EQ(beeps, 2);
    QTest::keyClick(QApplication::focusWidget(), 'q');
    // Enter takes the code and goes on to the text column of the same row, where the next keys
    // arrive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.indeling->opties[0].code, QChar('q'));
    QTest::keyClicks(QApplication::focusWidget(), "quiz 1+");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The digit and the plus sign that beeped in the code column pass here, so the counter stands
    // still.
    EXPECT_EQ(beeps, 2) << "the text column takes everything";
    EXPECT_EQ(codes(f.indeling->opties).value(0), QStringLiteral("q:quiz 1+"));
}

TEST_F(LabelForm, AValueThatIsNoIntegerKeepsTheEditorInTheCell)
{
    tvariabele v;
    v.soort = soortLabel;
    v.indeling().labels.voegtoe(1, "yes");
    open(v);
    // The data set is new for this test and nothing has been copied yet.
    EXPECT_TRUE(f.Paste1->isEnabled() == false);
    typ(*f.ListGrid3, 0, 1, "x1");
    // The grid refuses to leave the cell: the text x1 stays in the open editor and the current row
    // does not change.
    EXPECT_EQ(f.ListGrid3->geaccepteerd, 0);
    EXPECT_TRUE(f.ListGrid3->EditorMode());
    EXPECT_EQ(f.ListGrid3->Row(), 1);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible()) << "OK waits for the value";
    QTest::mouseClick(f.CancelBtn, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible()) << "so does Cancel";
    f.ListGrid3->InplaceEditor()->setFocus();
    f.ListGrid3->InplaceEditor()->selectAll();
    // The old text is selected, so typing replaces x1 as a whole; 7 is an integer and is accepted.
    QTest::keyClicks(f.ListGrid3->InplaceEditor(), "7");
    QTest::keyClick(f.ListGrid3->InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(f.indeling->labels[0].waarde, 7);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(LabelForm, PastingAppendsAfterTheCompleteLabelsAndDropsTheIncompleteOnes)
{
    tvariabele bron;
    bron.soort = soortLabel;
    bron.indeling().labels.voegtoe(5, "five");
    bron.indeling().labels.voegtoe(6, "six");
    open(bron);
    // The labels go to huidigesetup, so cancelling the dialog afterwards does not lose them.
    f.Copy1->trigger();
    EXPECT_TRUE(f.Paste1->isEnabled());
    QTest::mouseClick(f.CancelBtn, Qt::LeftButton);
    ASSERT_NE(huidigesetup->gekopieerdelabels, nullptr) << "the clipboard outlives the dialog";

    tvariabele doel;
    doel.soort = soortInteger;
    doel.indeling().labels.voegtoe(1, "one");
    doel.indeling().labels.voegtoe(2, "");
    // Label 2 has no text and this one has no number. Both count as incomplete and disappear on
    // pasting; 1 and 3 stay, and 5 and 6 follow them.
    doel.indeling().labels.voegtoe(ongedefinieerdint, "never numbered");
    doel.indeling().labels.voegtoe(3, "three");
    open(doel);
    EXPECT_TRUE(f.Paste1->isEnabled());
    f.Paste1->trigger();
    EXPECT_EQ(labels(f.indeling->labels), (QStringList{"1:one", "3:three", "5:five", "6:six"}));
    bewaar(f, "ontwerplabelsform-labels.png");

    // An empty list copies nothing: the clipboard keeps the labels.
    tvariabele leeg;
    // An empty variable must not wipe what was copied earlier: 5 and 6 are still there after Copy.
    leeg.soort = soortLabel;
    open(leeg);
    f.Copy1->trigger();
    EXPECT_EQ(labels(*huidigesetup->gekopieerdelabels), (QStringList{"5:five", "6:six"}));
}

TEST_F(LabelForm, DraggingRowThreeOntoRowOneExchangesTheTwo)
{
    tvariabele v;
    v.soort = soortLabel;
    for (int i = 1; i <= 4; ++i) v.indeling().labels.voegtoe(i, QStringLiteral("L%1").arg(i));
    open(v);
    QWidget* vp = f.ListGrid3->viewport();
    const QPoint van = f.ListGrid3->CellRect(1, 3).center();
    const QPoint naar = f.ListGrid3->CellRect(1, 1).center();
    QTest::mousePress(vp, Qt::LeftButton, {}, van);
    // Built by hand because the move has to carry a held left button: the changed button is none,
    // the pressed ones are the left. Without it the grid would see plain movement and no drag.
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(naar), vp->mapToGlobal(QPointF(naar)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &beweeg);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, naar);
    // Rows 1 and 3 change places and row 2 stays put. Moving the row in between would have given
    // 3, 1, 2, 4.
    EXPECT_EQ(labels(f.indeling->labels), (QStringList{"3:L3", "2:L2", "1:L1", "4:L4"}));
}

TEST_F(LabelForm, InsertAndDeleteActOnTheLastSelectedRow)
{
    tvariabele v;
    v.soort = soortLabel;
    v.indeling().labels.voegtoe(1, "a");
    v.indeling().labels.voegtoe(2, "b");
    open(v);
    QTest::mouseClick(f.ListGrid3->viewport(), Qt::LeftButton, {}, f.ListGrid3->CellRect(1, 2).center());
    // The click records the row in huidigerij, which the insert button and the delete command use
    // afterwards.
    EXPECT_EQ(f.huidigerij, 2);
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    ASSERT_EQ(f.indeling->labels.Count(), 3);
    // List index 1 is grid row 2: the grid counts its rows from 1 and the list from 0.
    EXPECT_TRUE(f.indeling->labels.isleeg(1)) << "inserted before row 2";
    typ(*f.ListGrid3, 0, 2, "9");
    // The blanks around the text are removed on entry, as the last check shows.
    typ(*f.ListGrid3, 1, 2, "  nine  ");
    QTest::mouseClick(f.ListGrid3->viewport(), Qt::LeftButton, {}, f.ListGrid3->CellRect(1, 1).center());
    f.Labelverwijderen1->trigger();
    // Deleting grid row 1 takes away 1:a; what had been inserted before 2:b is now first.
    EXPECT_EQ(labels(f.indeling->labels), (QStringList{"9:nine", "2:b"}));
}

TEST_F(LabelForm, MoreThanAHundredOptionsAreRefusedOnOk)
{
    tvariabele v;
    v.soort = soortMultiple;
    // The codes repeat after 26 letters, so option 26 has code A again. Repeated codes do not stop
    // OK; only the number of options does.
    for (int i = 0; i < 101; ++i) v.indeling().opties.voegtoe(QChar('A' + i % 26), QStringLiteral("o%1").arg(i));
    v.indeling().opties.voegtoe(' ', "incomplete, dropped");
    open(v);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("100")));
    // OK has already dropped the option with the blank code, 102 becoming 101, and counts after
    // that.
    EXPECT_EQ(f.indeling->opties.Count(), 101);
    // One row less makes exactly 100, which is accepted.
    f.ListGrid3->verwijderregel(1);
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

} // namespace
