/*
 * Drives the data window, Tppnform, with simulated keys, clicks and menu triggers, and checks both
 * what it shows and what lands in the data set behind it, the global huidigesetup. The fixture
 * puts a new sample set in that global before each test; open() shows a window on it, typ() writes
 * through the grid and cel() reads straight from the data set. Grid row 0 and column 0 are
 * headers, so column c stands for variable c - 1 and row r for case r - 1. A modal window blocks
 * the call that opens it, so tests first queue a timer that finds the active modal widget,
 * inspects it and ends it. Globals that a test replaces for its own purpose, such as the help
 * opener or the file folder, are put back at its end.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/format.h"
#include "core/help.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "output/woordform.h"
#include "shell/gui/mysources.h"
#include "shell/startglobals.h"

using namespace pm;

namespace {

// Shared fixture of the window tests. The sample set has four cases, two of them selected, and six
// variables: weight, class, a labelled one shown as Yes or 1, name, a Memo and a
// Multiple-response.
class DataWindow : public test::StartTest {
protected:
    void SetUp() override
    {
        // The base class goes first because alleschakelaars() dereferences instelling, which has
        // to exist by then.
        test::StartTest::SetUp();
        alleschakelaars(true);
        oudebeep_ = Tppnform::beep();
        // beep() returns a reference to one handler shared by all windows, so assigning to it
        // turns every beep into a count. The lambda captures this fixture and must not stay
        // installed after the test.
        Tppnform::beep() = [this] { ++beeps; };
        huidigesetup = test::datavensterset();
    }
    void TearDown() override
    {
        // The window goes first, while the beep handler and the data it may still use are in
        // place.
        venster.reset();
        Tppnform::beep() = oudebeep_;
        test::StartTest::TearDown();
    }
    // Gives every existing switch of the profile the same value. The loop tries 0 to 399 and skips
    // numbers that raise RangeError, so it needs no list of the valid ones.
    static void alleschakelaars(bool aan)
    {
        for (int nr = 0; nr < 400; ++nr) {
            try {
                instelling->zetschakelaar(nr, aan);
            } catch (const RangeError&) {
                // no switch of that number
            }
        }
    }
    // Shows a new window in analysis mode, or in data-plot mode when plot is true. The mode is set
    // before prepareform(), which fills the window. A window still held in venster is destroyed
    // only after the new one is constructed, so tests that need the old one gone first call
    // venster.reset().
    Tppnform& open(bool plot = false)
    {
        venster = std::make_unique<Tppnform>();
        if (plot) venster->zetplotmodus();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        // The state is forced to normal and the size given once more, so that the mouse positions
        // taken from CellRect() belong to a 900 by 420 window whatever state it was shown in.
        venster->setWindowState(Qt::WindowNoState);
        venster->resize(900, 420);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    TDrawGrid& grid() { return *venster->DrawGrid1; }
    // Types text into cell (col, row) of the table, ended with Enter unless told otherwise.
    void typ(int col, int row, const QString& text, bool enter = true)
    {
        // The keys go to the grid and not to its editor, so this also tests that the first key
        // starts editing. Without Enter the edit stays open and nothing has been confirmed yet.
        grid().setCell(col, row);
        grid().setFocus();
        QTest::keyClicks(&grid(), text);
        if (enter) QTest::keyClick(&grid(), Qt::Key_Return);
    }
    // Gives the display text of a stored value. var counts from 0 but row is the grid row,
    // counting from 1, so cel(0, 3) is the first variable of the third case. The row must belong
    // to an existing case. The text follows the labels setting.
    QString cel(int var, int row) const
    {
        return test::toon(*huidigesetup, huidigesetup->variabelen()[var], huidigesetup->personen()[row - 1]);
    }

    // Answers message boxes and questions from the test and records them: shown() lists the boxes,
    // asked() the questions, and type() lines up an answer.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<Tppnform> venster;
    int beeps = 0;

private:
    // The handler found in SetUp, put back in TearDown.
    std::function<void()> oudebeep_;
};

// Three variables fill columns 1 to 3, so column 5 is the second empty one. Typing there must also
// create the variable for the skipped column 4, or the columns would no longer match the variable
// list.
TEST_F(DataWindow, TypingInTheSecondEmptyColumnMakesTwoTextVariables)
{
    huidigesetup = std::make_unique<tsetup>();
    for (const char* n : {"V1", "V2", "V3"}) test::voegvariabeletoe(*huidigesetup, n, soortNumber);
    // One case makes row 1 an existing row, so that just the columns have to grow.
    huidigesetup->nieuwpersoon();
    open();
    typ(5, 1, "ab");
    ASSERT_EQ(huidigesetup->variabelen().Count(), 5);
    EXPECT_EQ(huidigesetup->variabelen()[3].naam, QString("V4"));
    EXPECT_EQ(huidigesetup->variabelen()[4].naam, QString("V5"));
    EXPECT_EQ(huidigesetup->variabelen()[3].soort, soortText);
    EXPECT_EQ(huidigesetup->variabelen()[4].soort, soortText);
    EXPECT_EQ(cel(4, 1), QString("ab"));
    // Five variables, one header column and ten spare columns give 16.
    EXPECT_EQ(grid().ColCount(), 5 + 1 + 10);
    EXPECT_EQ(venster->toonvars().size(), 5u);
    EXPECT_EQ(grid().Col(), 6) << "Enter moves to the next column";
}

// Row 9 lies five rows past the four sample cases. The value goes to case 9, and cases 5 to 8 are
// created with missing values, shown as two stars.
TEST_F(DataWindow, TypingBelowTheCasesAppendsEmptyCases)
{
    open();
    typ(1, 4 + 5, "12");
    ASSERT_EQ(huidigesetup->personen().Count(), 9);
    EXPECT_EQ(cel(0, 9), QString("12.0"));
    for (int r = 5; r < 9; ++r) EXPECT_EQ(cel(0, r), QString("**"));
    // Nine cases, one header row and ten spare rows give 20.
    EXPECT_EQ(grid().RowCount(), 9 + 1 + 10);
    // Two of the four sample cases were selected and the five new ones start selected, which makes
    // 7.
    EXPECT_EQ(venster->statustekst(0), QString("Records: 9  Selected : 7"));
}

// A star is accepted in a numeric column although it is no digit. It is stored as ontbrekendreeel
// and does not count as an out-of-range value, so the message panel stays empty.
TEST_F(DataWindow, AStarStoresTheMissingValue)
{
    open();
    typ(1, 1, "*");
    EXPECT_EQ(huidigesetup->personen()[0].reeel(huidigesetup->variabelen()[0]), ontbrekendreeel);
    EXPECT_EQ(cel(0, 1), QString("**"));
    EXPECT_TRUE(venster->statustekst(1).isEmpty());
}

// The sample variable has an upper bound of 100. A refused 150 leaves the old 61.5 in the data
// set, and the reason appears in status panel 1.
TEST_F(DataWindow, AValueAboveTheUpperBoundIsRefusedInTheStatusBar)
{
    open();
    typ(1, 1, "150");
    EXPECT_EQ(venster->statustekst(1), QString("100 >= weight"));
    EXPECT_EQ(cel(0, 1), QString("61.5"));
    EXPECT_TRUE(dialogs.shown().empty()) << "no box opens while the user types";
    typ(1, 1, "99");
    EXPECT_EQ(venster->statustekst(1), QString()) << "a clean edit clears the message";
}

// With the upper bound undefined and the summary up to date, 180 is far above the largest value so
// far, 70.25. It must be stored and not refused as out of range.
TEST_F(DataWindow, ANewLargestValueIsTakenAfterTheSummaryWasRefreshed)
{
    tvariabele& gewicht = huidigesetup->variabelen()[0];
    gewicht.bovengrensreeel = ongedefinieerd;
    // The summary has to be computed before the window opens, because the case tested here is an
    // edit against a summary already marked valid.
    huidigesetup->bijwerkenvariabele(gewicht);
    ASSERT_TRUE(gewicht.samenvattinggeldig);
    open();
    typ(1, 3, "180");
    EXPECT_EQ(venster->statustekst(1), QString());
    EXPECT_EQ(cel(0, 3), QString("180.0"));
}

// The filter works per key: of "4x2" the x is dropped with one beep and the digits around it stay,
// giving 42. Adding "a.5" costs a second beep and gives 42.5, so a decimal point is accepted.
TEST_F(DataWindow, AKeyTheColumnDoesNotTakeBeepsAndIsDropped)
{
    open();
    grid().setCell(1, 1);
    grid().setFocus();
    QTest::keyClicks(&grid(), "4x2");
    EXPECT_EQ(beeps, 1);
    ASSERT_TRUE(grid().EditorMode());
    EXPECT_EQ(grid().InplaceEditor()->text(), QString("42"));
    // Typed into the editor itself, the filter holds too.
    QTest::keyClicks(grid().InplaceEditor(), "a.5");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(grid().InplaceEditor()->text(), QString("42.5"));
    QTest::keyClick(grid().InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(cel(0, 1), QString("42.5"));
}

// Escape is tried by both routes, sent to the grid and sent to the editor, and both must drop the
// typed text. The change counter stays 0 because nothing was stored.
TEST_F(DataWindow, EscapeBringsBackTheValueFromBeforeEditing)
{
    open();
    typ(1, 1, "33", false);
    ASSERT_TRUE(grid().EditorMode());
    QTest::keyClick(&grid(), Qt::Key_Escape);
    EXPECT_FALSE(grid().EditorMode());
    EXPECT_EQ(cel(0, 1), QString("61.5"));
    typ(4, 2, "Bert", false);
    QTest::keyClick(grid().InplaceEditor(), Qt::Key_Escape);
    EXPECT_EQ(cel(3, 2), QString("Bob"));
    EXPECT_EQ(huidigesetup->gewijzigd, 0);
}

// In a labelled integer column a key opens Panel2 with the list of codes where other columns start
// a text edit. The pressed digit does not pick a line: after '3' the selection is still on the
// case's own code, 1.
TEST_F(DataWindow, AKeyOnALabelledIntegerOpensTheValueListAndEnterStoresTheCode)
{
    open();
    grid().setCell(2, 1);
    grid().setFocus();
    QTest::keyClick(&grid(), '3');
    ASSERT_TRUE(venster->Panel2->isVisible());
    QStringList regels;
    for (int i = 0; i < venster->ListBox1->count(); ++i) regels << venster->ListBox1->item(i)->text();
    EXPECT_EQ(regels, (QStringList{"     1  4A", "     2  4B", "     3  4C", "   *"}));
    EXPECT_EQ(venster->ListBox1->currentRow(), 0) << "the case's code 1 is selected";
    EXPECT_EQ(venster->Panel2kop->text(), QString("class"));
    const QRect binnen = venster->rect();
    EXPECT_TRUE(binnen.contains(venster->Panel2->geometry()));
    QTest::keyClick(venster->ListBox1, Qt::Key_Down);
    QTest::keyClick(venster->ListBox1, Qt::Key_Return);
    EXPECT_FALSE(venster->Panel2->isVisible());
    EXPECT_EQ(huidigesetup->personen()[0].geheel(huidigesetup->variabelen()[1]), 2);
    // The missing value, on a row past the cases.
    grid().setCell(2, 6);
    QTest::keyClick(&grid(), '1');
    ASSERT_TRUE(venster->Panel2->isVisible());
    EXPECT_EQ(venster->ListBox1->currentRow(), 3) << "no case: the missing line";
    QTest::keyClick(venster->ListBox1, Qt::Key_Up);
    QTest::keyClick(venster->ListBox1, Qt::Key_Return);
    ASSERT_EQ(huidigesetup->personen().Count(), 6);
    EXPECT_EQ(huidigesetup->personen()[5].geheel(huidigesetup->variabelen()[1]), 3);
}

// First shows that a double click on a header opens the variable editor, so that the silence with
// survey data further on means something. Then typing, the value list, the header and a new column
// must all leave the data set as it was.
TEST_F(DataWindow, SurveyDataCannotBeEdited)
{
    open();
    QString geopend;
    // Queued before the double click, because that call does not return while the modal editor is
    // open.
    QTimer::singleShot(0, [&geopend] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            geopend = w->windowTitle();
            w->close();
        }
    });
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, grid().CellRect(1, 0).center());
    EXPECT_EQ(geopend, QString("Edit variable weight")) << "without survey data a header opens the variable editor";

    venster->enquetedata = true;
    // The flag is set on a window already open, and prepareform() lets the window take it into
    // account.
    venster->prepareform();
    typ(1, 1, "5");
    EXPECT_EQ(cel(0, 1), QString("61.5"));
    grid().setCell(2, 1);
    QTest::keyClick(&grid(), '2');
    EXPECT_FALSE(venster->Panel2->isVisible());
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, grid().CellRect(2, 1).center());
    EXPECT_FALSE(venster->Panel2->isVisible());
    geopend.clear();
    QTimer::singleShot(0, [&geopend] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            geopend = w->windowTitle();
            w->close();
        }
    });
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, grid().CellRect(1, 0).center());
    // No modal loop is expected to run here, so the pending timer is given its turn now. Otherwise
    // the check could pass before the timer had looked, and its lambda refers to a local of this
    // test.
    QApplication::processEvents();
    EXPECT_TRUE(geopend.isEmpty()) << "with survey data the header opens nothing";
    // Column 7 is the first one past the six variables, where typing would normally create a
    // variable.
    typ(7, 1, "new");
    EXPECT_EQ(huidigesetup->variabelen().Count(), 6);
    EXPECT_EQ(huidigesetup->gewijzigd, 0);
}

// The popup depends on where the right click lands: a variable's column opens PopupMenu1 with its
// texts and items fitted to that variable, the record column opens PopupMenu2.
TEST_F(DataWindow, ColumnPopupSortsWithoutMarkingTheDataSetChanged)
{
    open();
    QTest::mouseClick(grid().viewport(), Qt::RightButton, {}, grid().CellRect(1, 2).center());
    ASSERT_TRUE(venster->PopupMenu1->isVisible());
    EXPECT_EQ(venster->actie("Datatransformatie1")->text(), QString("Calculate weight"));
    EXPECT_TRUE(venster->actie("Datatransformatie1")->isVisible());
    EXPECT_FALSE(venster->actie("Relatievefrequentie1")->isVisible()) << "data-plot mode only";
    EXPECT_TRUE(venster->actie("Selectieopheffen1")->isEnabled()) << "two cases are not selected";
    EXPECT_FALSE(venster->actie("Splitsingopheffen2")->isEnabled());
    // Ascending order turns 61.5, missing, 48, 70.25 into a list starting with 48.0 and 61.5, so
    // the missing value does not come first. Sorting reorders the cases themselves, yet the change
    // counter stays 0.
    venster->actie("Oplopend2")->trigger();
    venster->PopupMenu1->hide();
    EXPECT_EQ(cel(0, 1), QString("48.0"));
    EXPECT_EQ(cel(0, 2), QString("61.5"));
    EXPECT_EQ(huidigesetup->gewijzigd, 0);

    QTest::mouseClick(grid().viewport(), Qt::RightButton, {}, grid().CellRect(6, 0).center());
    ASSERT_TRUE(venster->PopupMenu1->isVisible());
    EXPECT_FALSE(venster->actie("Sorteren2")->isEnabled()) << "no sort on Multiple-response";
    EXPECT_FALSE(venster->actie("Datatransformatie1")->isVisible());
    venster->PopupMenu1->hide();

    QTest::mouseClick(grid().viewport(), Qt::RightButton, {}, grid().CellRect(0, 3).center());
    ASSERT_TRUE(venster->PopupMenu2->isVisible());
    EXPECT_EQ(venster->actie("Selecterenrecord1")->text(), QString("Select record  3"));
    EXPECT_EQ(venster->actie("Invoegenna1")->text(), QString("Insert record after record  3"));
    EXPECT_EQ(venster->actie("Verwijderrecord1")->text(), QString("Delete record 3"));
    venster->PopupMenu2->hide();
}

// The button and the menu item are two views of one setting, so changing either must update the
// other as well as the text of the labelled values.
TEST_F(DataWindow, LabelsToggleAndFixedFirstColumn)
{
    open();
    EXPECT_TRUE(venster->SpeedButton2->isChecked());
    EXPECT_EQ(cel(2, 1), QString("Yes"));
    venster->SpeedButton2->click();
    EXPECT_FALSE(venster->actie("Labels1")->isChecked());
    EXPECT_EQ(cel(2, 1), QString("1"));
    venster->actie("Labels1")->trigger();
    EXPECT_TRUE(venster->SpeedButton2->isChecked());
    EXPECT_EQ(cel(2, 1), QString("Yes"));

    EXPECT_EQ(grid().FixedCols(), 1);
    // Fixes the first variable next to the record column, which takes the fixed columns from 1 to
    // 2. Moving to column 6 afterwards may scroll the rest but not column 1.
    venster->actie("Vasteeerstekolom1")->trigger();
    EXPECT_EQ(grid().FixedCols(), 2);
    grid().setCell(6, 1);
    EXPECT_TRUE(grid().CellRect(1, 1).isValid()) << "the first variable stays on the screen";
}

// An empty huidigesetup is a valid state: the window opens in both modes with its table pages
// hidden and a caption without counts.
TEST_F(DataWindow, WithoutADataSetOnlyTheCaptionShows)
{
    huidigesetup.reset();
    open();
    EXPECT_FALSE(venster->Notebook1->isVisible());
    EXPECT_EQ(venster->windowTitle(), QString("Data analysis"));
    venster.reset();
    open(true);
    EXPECT_EQ(venster->windowTitle(), QString("Data plot"));
    EXPECT_FALSE(venster->Notebook1->isVisible());
}

TEST_F(DataWindow, CaptionAndStatusCountTheCases)
{
    open();
    EXPECT_EQ(venster->statustekst(0), QString("Records: 4  Selected : 2"));
    EXPECT_EQ(venster->windowTitle(), "Data analysis | " + huidigesetup->geefcaption() + " | Records: 4  Selected : 2");
    EXPECT_TRUE(venster->actie("Selecterenopheffen1")->isEnabled());
    EXPECT_TRUE(venster->actie("Verwijderennietgeselecteerderecords1")->isEnabled());
    EXPECT_FALSE(venster->actie("Splitsingopheffen1")->isEnabled());
    // The cases are changed behind the window's back, so geeftelling() has to be called to
    // recount. When every case is selected the "Selected" part disappears, and so does the use of
    // the commands that work on unselected cases.
    for (tpersoon& p : huidigesetup->personen()) p.geselecteerd = 1;
    venster->geeftelling();
    EXPECT_EQ(venster->statustekst(0), QString("Records: 4"));
    EXPECT_FALSE(venster->actie("Selecterenopheffen1")->isEnabled());
    EXPECT_FALSE(venster->actie("Verwijderennietgeselecteerderecords1")->isEnabled());
}

// The window is never shown here: prepareform() alone sets the enabled states, and bestandenopenen
// must be set before it.
TEST_F(DataWindow, WithoutOpeningFilesNewAndOpenAreDisabledButSaveStays)
{
    venster = std::make_unique<Tppnform>();
    venster->bestandenopenen = false;
    venster->prepareform();
    for (const char* naam : {"Nieuwbestand1", "Openenbestand1", "Nieuwbestand2", "Openenbestand2", "BitBtn6", "BitBtn7",
                             "BitBtn10", "BitBtn11"})
        EXPECT_FALSE(venster->actie(naam)->isEnabled()) << naam;
    for (const char* naam : {"Opslaanbestand1", "Opslaanbestand2", "BitBtn8", "BitBtn13"})
        EXPECT_TRUE(venster->actie(naam)->isEnabled()) << naam;
    EXPECT_FALSE(venster->knop("BitBtn6")->isEnabled());
}

// The button needs both a second data set and a window opened on the analysis set, that is,
// geopendesetup pointing at huidigesetup. Each condition is tested missing on its own. isHidden()
// is used because it reads the button's own flag, whereas isVisible() also depends on its parents.
TEST_F(DataWindow, TowardsButtonsOnlyWhenBothDataSetsExist)
{
    open();
    EXPECT_TRUE(venster->SpeedButton14->isHidden());
    tweedesetup = std::make_unique<tsetup>();
    venster->prepareform();
    EXPECT_TRUE(venster->SpeedButton14->isHidden()) << "the window was not opened on the analysis set";
    geopendesetup = huidigesetup.get();
    venster->prepareform();
    EXPECT_FALSE(venster->SpeedButton14->isHidden());
    tweedesetup.reset();
    venster->prepareform();
    EXPECT_TRUE(venster->SpeedButton14->isHidden());
}

TEST_F(DataWindow, EachProfileSwitchHidesItsItem)
{
    const char* const items[] = {
        "Dataplot1", "Frequentietabel1", "Steelblad1", "Kruistabel1", "Centrummaten1", "Uitvoer3",
        "Correlatiematrix1", "Multipeleregressie1", "Discriminantanalyse1", "ttoetsrangsom1", "StatProcesControle1",
        "Onafhanklijkesteekproeventtoets1", "Kendall1", "Variantieanalyse1", "Staafdiagram1", "Cirkeldiagram1",
        "Lijndiagram1", "Boxplot1", "Puntenwolk1", "Tijdreeks1", "Lorentzkromme1", "Multipunt1", "Datumvariabele1",
        "aggregatie1", "Koppelen1", "Importeren1", "importerenplot", "Exporteren1", "exporterenplot", "Bulkuitvoer1",
        "Formulier1", "Vasteeerstekolom1", "Variabelenselecteren1", "Cumulatievefrequentie3"};
    venster = std::make_unique<Tppnform>();
    for (const char* naam : items) {
        // The switch number comes from the command table, so the test checks that the window obeys
        // the number listed there.
        const int nr = zoekcommando(naam)->schakelaar;
        // All switches go on again in every round, so that one switch is off at a time and a
        // hidden item can be put down to its own switch.
        alleschakelaars(true);
        venster->prepareform();
        EXPECT_TRUE(venster->actie(naam)->isVisible()) << naam;
        instelling->zetschakelaar(nr, false);
        venster->prepareform();
        EXPECT_FALSE(venster->actie(naam)->isVisible()) << naam << " switch " << nr;
    }
}

TEST_F(DataWindow, OwnCommandsAndStandIns)
{
    open();
    // The answer must be lined up before the trigger, since the question is answered while
    // trigger() is still running.
    dialogs.type("Mrs Jansen");
    venster->actie("Naam2")->trigger();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(gebruikersnaam, QString("Mrs Jansen"));
    EXPECT_EQ(huidigesetup->personen().Count(), 4);
    // Output opens the data-table output window.
    QString geopend;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            geopend = w->objectName();
            w->close();
        }
    });
    venster->knop("BitBtn4")->click();
    EXPECT_EQ(geopend, QString("printppnform"));
    EXPECT_FALSE(venster->Panel12->isVisible());
    EXPECT_EQ(venster->Label3->text(), QString("This is the sample"));
    EXPECT_EQ(venster->FontDialog1.family(), QString("Lineprinter"));
    EXPECT_EQ(venster->FontDialog1.pointSize(), 8);
    // The named family may not be installed. QFontInfo describes the font really chosen, which
    // must have a fixed pitch for columns of text to line up.
    EXPECT_TRUE(QFontInfo(venster->FontDialog1).fixedPitch()) << QFontInfo(venster->FontDialog1).family().toStdString();
}

TEST_F(DataWindow, MainMenuAndCloseEndWithoutResultTowardsWith30)
{
    struct Geval {
        const char* knop;
        int resultaat;
    };
    for (const Geval g : {Geval{"Hoofdmenu2", mrNone}, Geval{"BitBtn5", mrNone}, Geval{"SpeedButton14", mrAnderedataset}}) {
        open();
        // exec() does not return until the window ends, so the trigger is queued first and runs
        // inside its event loop. With the window as context object, the timer is dropped if the
        // window is destroyed.
        QTimer::singleShot(0, venster.get(), [&] { venster->actie(g.knop)->trigger(); });
        EXPECT_EQ(venster->exec(), g.resultaat) << g.knop;
        EXPECT_TRUE(venster->sluiten);
    }
}

TEST_F(DataWindow, RendersOfTheTablePageInBothModes)
{
    const QString map = test::renderFolder("datawindow");
    for (bool plot : {false, true}) {
        open(plot);
        grid().setCell(3, 2);
        QApplication::processEvents();
        // The first grab exists to make the grid paint and find out which widths it needs. Those
        // are applied through the event loop, so the second grab shows the final layout.
        venster->grab();
        QApplication::processEvents(); // the widths a paint asked for
        const QImage beeld = venster->grab().toImage();
        EXPECT_TRUE(beeld.save(map + (plot ? "/ppnform-dataplot.png" : "/ppnform-analysis.png")));
        venster.reset();
    }
}

TEST_F(DataWindow, ALongTextWidensItsColumnAfterThePaint)
{
    open();
    const int voor = grid().ColWidth(4);
    // The text is put straight into the data set, past the editor, so the grid first meets it
    // while painting. The width must still be the old one right after the grab and may grow once
    // events are processed.
    test::zettekst(*huidigesetup, huidigesetup->variabelen()[3], huidigesetup->personen()[0],
                   "a name far longer than the column is wide");
    venster->grab();
    EXPECT_EQ(grid().ColWidth(4), voor) << "a paint never changes the layout it draws";
    QApplication::processEvents();
    EXPECT_GT(grid().ColWidth(4), voor + 100);
}

TEST_F(DataWindow, ANameWiderThanItsColumnWidensItAfterThePaint)
{
    open();
    for (const char* naam : {"weight", "a variable name far longer than any column"}) {
        SCOPED_TRACE(naam);
        huidigesetup->variabelen()[3].naam = QString::fromLatin1(naam);
        // Starting each round at 24 pixels makes both the short and the long name too wide, so the
        // first round does not help the second.
        grid().setColWidth(4, 24);
        venster->grab();
        QApplication::processEvents();
        const int tekst = QFontMetrics(grid().font()).horizontalAdvance(QString::fromLatin1(naam));
        // The header's text stands 5 pixels in from either side.
        EXPECT_GE(grid().ColWidth(4) - 10, tekst);
    }
}

TEST_F(DataWindow, HelpContextsByModeAndPage)
{
    const QString oudadres = hulpadres;
    hulpadres = "https://help.example/pellimor/";
    QStringList geopend;
    const thulpopener oud = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    // Gives the address expected for a context by asking toonhulp() for it and taking it off the
    // list again. The test therefore holds no page names, and the addresses opened by the window
    // keep their places in the list.
    const auto pagina = [&](int context) {
        toonhulp(context);
        return geopend.takeLast();
    };
    open();
    venster->actie("Help2")->trigger();
    venster->knop("HelpBtn")->click();
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_EQ(geopend[0], pagina(1570));
    EXPECT_EQ(geopend[1], pagina(1570));
    geopend.clear();
    venster.reset();
    open(true);
    venster->actie("Help1")->trigger();
    venster->knop("BitBtn14")->click();
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_EQ(geopend[0], pagina(315));
    EXPECT_EQ(geopend[1], pagina(315));
    EXPECT_NE(pagina(315), pagina(1570));
    // The opener installed above refers to the local list and must not outlive this test.
    zethulpopener(oud);
    hulpadres = oudadres;
}

// While bezigmetladen is set the grid may not read cells, since the data set could be half
// replaced. The third picture equals the first, which shows that the flag affects painting and
// leaves nothing behind.
TEST_F(DataWindow, NothingIsDrawnWhileTheDataSetIsReplaced)
{
    open();
    const QImage gewoon = grid().viewport()->grab().toImage();
    venster->bezigmetladen = true;
    const QImage bezig = grid().viewport()->grab().toImage();
    venster->bezigmetladen = false;
    const QImage weer = grid().viewport()->grab().toImage();
    EXPECT_NE(gewoon, bezig);
    EXPECT_EQ(gewoon, weer);
    // Not a cell text in it: every pixel is a background or grid-line colour.
    QSet<QRgb> kleuren;
    for (int y = 0; y < bezig.height(); ++y)
        for (int x = 0; x < bezig.width(); ++x) kleuren.insert(bezig.pixel(x, y));
    // Smoothed text would add many in-between shades, so a handful of colours means that no text
    // was drawn.
    EXPECT_LE(kleuren.size(), 6);
}

// The drag starts one pixel inside the right edge of the header of column 4, where a press takes
// hold of the border, and moves 40 pixels to the right.
TEST_F(DataWindow, DraggingAHeaderBorderResizesTheColumnAndKeepsItInTheVariable)
{
    open();
    const QRect kop = grid().CellRect(4, 0);
    const int voor = grid().ColWidth(4);
    QWidget* vp = grid().viewport();
    const QPoint start(kop.right() - 1, kop.center().y());
    const QPoint eind = start + QPoint(40, 0);
    QMouseEvent druk(QEvent::MouseButtonPress, start, vp->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(vp, &druk);
    // Built by hand so that the move says the left button is held: no button changed, but left is
    // among those down. Without that it would be plain hovering and not a drag.
    QMouseEvent beweeg(QEvent::MouseMove, eind, vp->mapToGlobal(eind), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(vp, &beweeg);
    QMouseEvent los(QEvent::MouseButtonRelease, eind, vp->mapToGlobal(eind), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(vp, &los);
    EXPECT_EQ(grid().ColWidth(4), voor + 40);
    const tvariabele& naam = huidigesetup->variabelen()[3];
    EXPECT_EQ(pixelscodes(naam), voor + 40) << "the width is kept in the variable";
    // The variable also keeps its width in units of tekenbreedte, and this has to follow the new
    // pixel width.
    EXPECT_EQ(naam.waardebreedte, (voor + 40) / venster->tekenbreedte);
    EXPECT_EQ(huidigesetup->variabelen()[3].naam, QString("name")) << "columns are not moved";
    // Compares addresses: column 4 must still lead to the same variable object, so the drag was
    // not taken for moving a column.
    EXPECT_EQ(venster->indeling.variabele(4), &naam);
}

TEST_F(DataWindow, TheMemoButtonShowsOnMemoCellsOnly)
{
    open();
    grid().setCell(5, 1);
    // The button is looked at after the event loop has had a turn, because its place and
    // visibility follow the cell change.
    QApplication::processEvents();
    ASSERT_TRUE(venster->Button1->isVisible());
    EXPECT_EQ(venster->Button1->text(), QString("..."));
    EXPECT_FALSE(grid().editing()) << "a Memo is edited in its own window";
    QTimer::singleShot(0, [] {
        QWidget* memo = QApplication::activeModalWidget();
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->windowTitle(), QString("maakmemoform"));
        memo->close();
    });
    venster->Button1->click();
    EXPECT_EQ(cel(4, 1), QString("likes maths")) << "a closed memo window stores nothing";
    grid().setCell(5, 6);
    QApplication::processEvents();
    EXPECT_FALSE(venster->Button1->isVisible()) << "no case in that row";
    grid().setCell(4, 1);
    QApplication::processEvents();
    EXPECT_FALSE(venster->Button1->isVisible());
    EXPECT_TRUE(grid().editing());
}

TEST_F(DataWindow, TheExcelButtonsSendTheWholeDataSet)
{
    QTemporaryDir map;
    const QString oudemap = bestandenmap;
    bestandenmap = map.path();
    woordform = std::make_unique<TwoordForm>();
    // Stands in for opening the finished workbook, so that the test starts no outside program.
    woordform->opener = [](const QString&) { return true; };
    woordform->vulsheetinterval = 1000000;
    for (bool plot : {false, true}) {
        open(plot);
        venster->knop(plot ? "BitBtn17" : "BitBtn3")->click();
        int kolommen = 0;
        QStringList cellen;
        // Reads the written file back, so the check covers the workbook itself and not what the
        // form holds in memory.
        TwoordForm::openexcelfile(woordform->uitvoer()->workbookPath(), kolommen, cellen);
        EXPECT_EQ(kolommen, 6);
        // Six columns of five rows, a heading and four cases, come back as one flat list, column
        // after column. Index 15 is 3 * 5, the heading of the fourth column. A missing value is
        // written as an empty cell.
        ASSERT_EQ(cellen.size(), 6 * 5);
        EXPECT_EQ(cellen.mid(0, 5), (QStringList{"weight", "61.5", "", "48", "70.25"})) << "unselected cases too";
        EXPECT_EQ(cellen[15], QString("name"));
        venster.reset();
    }
    woordform.reset();
    rekenblad = nullptr;
    bestandenmap = oudemap;
}

// Of 300 typed characters, maxtekstlengte (255) are kept.
TEST_F(DataWindow, TheCellEditorHoldsAtMostTheLongestText)
{
    open();
    typ(4, 1, QString(300, QChar('x')));
    EXPECT_EQ(cel(3, 1), QString(maxtekstlengte, QChar('x')));
}

TEST_F(DataWindow, ATooLongTextTurnsTheCellEditorRedWithTheReason)
{
    open();
    QLineEdit& editor = *grid().InplaceEditor();
    // Taken before typing, as the colour that the editor must return to.
    const QColor gewoon = editor.palette().color(QPalette::Base);
    typ(4, 1, QString(maxtekstlengte, QChar('x')), false);
    EXPECT_EQ(editor.palette().color(QPalette::Base), gewoon) << "255 characters fit";
    EXPECT_TRUE(editor.toolTip().isEmpty());
    // insert() does not pass through the key handling, so the text can grow to 257 characters. The
    // editor then warns by colour and tooltip, and two backspaces bring it back to 255 and clear
    // both.
    editor.insert(QStringLiteral("yz")); // as a paste does
    EXPECT_EQ(editor.text().size(), maxtekstlengte + 2) << "nothing is cut without a word";
    EXPECT_EQ(editor.palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(editor.toolTip(), "A text holds at most 255 characters: the rest is not kept.");
    editor.backspace();
    editor.backspace();
    EXPECT_EQ(editor.palette().color(QPalette::Base), gewoon);
    EXPECT_TRUE(editor.toolTip().isEmpty());
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(cel(3, 1), QString(maxtekstlengte, QChar('x')));
    EXPECT_TRUE(dialogs.shown().empty()) << "no box while the user types";
}

// The label follows the selected column. A variable without a description empties it, so that the
// text of the previous column does not linger.
TEST_F(DataWindow, TheSelectedColumnsDescriptionShowsOnTheToolbar)
{
    huidigesetup->variabelen()[1].omschrijving = "school class";
    open();
    grid().setCell(2, 3);
    EXPECT_EQ(venster->Label1->text(), QString("Variable: class\n\rschool class"));
    EXPECT_EQ(venster->Label1->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xD9));
    EXPECT_EQ(venster->huidigevar.in(huidigesetup->variabelen()), &huidigesetup->variabelen()[1]);
    grid().setCell(3, 3);
    EXPECT_TRUE(venster->Label1->text().isEmpty());
    grid().setCell(9, 3);
    // Column 9 lies past the six variables, so looking up huidigevar in the list must give null
    // and not the variable chosen before.
    EXPECT_EQ(venster->huidigevar.in(huidigesetup->variabelen()), nullptr) << "no variable past the last column";
}

// The two starts of the launcher open the window through the installed seam.
class Starts : public DataWindow {
protected:
    void SetUp() override
    {
        DataWindow::SetUp();
        // The global points at a member of this fixture, which is why TearDown clears it before
        // the fixture is gone.
        resourcesform = &launcher;
        installeerdatavenster();
    }
    void TearDown() override
    {
        // Removes the installed start function, so later tests do not open this window through it.
        zetdatavensterstart({});
        resourcesform = nullptr;
        DataWindow::TearDown();
    }
    TresourcesForm launcher;
};

TEST_F(Starts, TowardsDataPlotSwapsTheDataSetsAndOnlyTheAnalysisWindowIsPpnvenster)
{
    tsetup* analyse = huidigesetup.get();
    tweedesetup = std::make_unique<tsetup>();
    test::voegvariabeletoe(*tweedesetup, "x", soortNumber);
    tsetup* plot = tweedesetup.get();
    // What was seen of one window, copied at that moment. By the time the checks run the windows
    // have ended and the data sets are back in their own slots.
    struct Gezien {
        const tsetup* set;
        bool plotmodus;
        bool ppnvenster;
        bool naarzichtbaar;
        QString titel;
    };
    std::vector<Gezien> gezien;
    // Looks for the open window, records it and ends it, then queues itself again until two have
    // been seen. It is a std::function held in a local so that it can refer to itself, and it
    // stays alive because startenppn() does not return before both windows have ended.
    std::function<void()> kijk = [&] {
        auto* w = qobject_cast<Tppnform*>(QApplication::activeModalWidget());
        // Between the two windows there may be no modal widget, or another kind, so it tries again
        // after 10 milliseconds.
        if (!w) {
            QTimer::singleShot(10, kijk);
            return;
        }
        const bool plotmodus = w->plotmodus;
        gezien.push_back({huidigesetup.get(), plotmodus, launcher.ppnvenster == w,
                          !(plotmodus ? w->SpeedButton13 : w->SpeedButton14)->isHidden(), w->windowTitle()});
        if (gezien.size() == 1) {
            // Ends the analysis window with the request for the other data set, after which the
            // start function swaps the sets and opens the plot window. In that second window
            // BitBtn18 ends the whole run.
            w->SpeedButton14->click();
        } else {
            w->knop("BitBtn18")->click();
        }
        if (gezien.size() < 2) QTimer::singleShot(10, kijk);
    };
    QTimer::singleShot(0, kijk);
    startenppn();
    ASSERT_EQ(gezien.size(), 2u);
    EXPECT_EQ(gezien[0].set, analyse);
    EXPECT_FALSE(gezien[0].plotmodus);
    EXPECT_TRUE(gezien[0].ppnvenster);
    EXPECT_TRUE(gezien[0].naarzichtbaar);
    EXPECT_EQ(gezien[1].set, plot);
    EXPECT_TRUE(gezien[1].plotmodus);
    EXPECT_FALSE(gezien[1].ppnvenster);
    EXPECT_TRUE(gezien[1].naarzichtbaar);
    EXPECT_TRUE(gezien[1].titel.startsWith("Data plot | "));
    EXPECT_EQ(launcher.ppnvenster, nullptr);
    // Pointer equality shows that the swap moved ownership back and forth, without copying a set
    // or leaving the two exchanged.
    EXPECT_EQ(huidigesetup.get(), analyse) << "each set back in its own slot";
    EXPECT_EQ(tweedesetup.get(), plot);
}

TEST_F(Starts, Code7000OpensInDataPlotModeWithLabelsOff)
{
    // Proves that the timer's checks ran: without it the test would pass if the window never
    // opened.
    bool gezien = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<Tppnform*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        gezien = true;
        EXPECT_TRUE(w->plotmodus);
        EXPECT_FALSE(w->SpeedButton2->isChecked());
        EXPECT_FALSE(w->actie("Labels1")->isChecked());
        EXPECT_TRUE(w->MainMenu1->isVisible());
        EXPECT_FALSE(w->MainMenu3->isVisible());
        EXPECT_TRUE(w->Panel10->isVisible());
        EXPECT_FALSE(w->Panel1->isVisible());
        EXPECT_EQ(launcher.ppnvenster, nullptr);
        // Closes the window from inside its own loop. Otherwise startendataplot() would not
        // return.
        w->actie("Hoofdmenu1")->trigger();
    });
    startendataplot();
    EXPECT_TRUE(gezien);
}

} // namespace

// Builds on the plain start fixture, because the setup of DataWindow turns on switches in the
// profile and so needs one.
class DataWindowWithoutProfile : public test::StartTest {};

TEST_F(DataWindowWithoutProfile, SaysSoAndShowsEveryCommand)
{
    instelling.reset();
    huidigesetup = test::datavensterset();
    test::ScriptedDialogs dialogs;
    Tppnform venster;
    venster.prepareform();
    venster.show();
    // Both prepareform() and show() have run by now, and the message must have appeared exactly
    // once.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("No profile has been loaded: the data window shows all its commands."));
    // With no switches to consult, the items that a profile could hide have to be visible.
    for (const char* naam : {"Formulier1", "Kruistabel1", "Variantieanalyse1"}) {
        QAction* a = venster.actie(QString::fromLatin1(naam));
        ASSERT_NE(a, nullptr) << naam;
        EXPECT_TRUE(a->isVisible()) << naam;
    }
}
