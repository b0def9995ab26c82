// The card tray of the data window, through its menu item, buttons, keys and mouse.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/streamfields.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/kaartbak.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/selmultiform.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Works the card view of the data window with clicks and key presses, and compares what it shows
// with the cases in huidigesetup. open() builds the window, selects a table row and switches to
// the card page. From then on the window's kaartnummer, counted from 0, is the case on show, while
// the caption counts from 1. The tray and its grid are reached through bak() and kaart(), which
// need an existing window. Part of the layout is done by events, so tests let these run before
// they measure.
class CardTray : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // Turns on the switches numbered below 400, so that a feature under test is not held back
        // by one of them. Not each number has a switch; a missing one raises RangeError and is
        // passed over.
        for (int nr = 0; nr < 400; ++nr) {
            try {
                instelling->zetschakelaar(nr, true);
            } catch (const RangeError&) {
                // no switch of that number
            }
        }
        huidigesetup = test::datavensterset();
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown has ended, so the window is released by hand to be
        // gone before the base clean-up.
        venster.reset();
        test::StartTest::TearDown();
    }
    // Opens the window on row rij of the table and switches to the card tray.
    Tppnform& open(int rij = 1, QSize maat = QSize(900, 420))
    {
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->prepareformulier();
        venster->show();
        // Back to a normal window first, since a maximised one would not keep the size asked for.
        venster->setWindowState(Qt::WindowNoState);
        venster->resize(maat);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        QApplication::processEvents();
        // Row 0 of the table is its heading, so row rij holds the case with index rij - 1: open(3)
        // leads to kaartnummer 2.
        venster->DrawGrid1->setRow(rij);
        venster->actie("Formulier1")->trigger();
        EXPECT_EQ(venster->Notebook1->currentIndex(), 1);
        // Lets the events caused by the switch run, so that a test measures the finished layout.
        QApplication::processEvents();
        return *venster;
    }
    Tkaartbak& bak() { return *venster->kaartbak; }
    TDrawGrid& kaart() { return *venster->DrawGrid2; }
    // Changes the data set, not the window, so it is called before open() lays out the remaining
    // variables.
    static void verberg(int var) { zetkolompositie(huidigesetup->variabelen()[var], kolompositieverborgen); }
    // Reads the data set and not the screen, so it tells what was really stored. Both indexes
    // start at 0 and the variable comes first: waarde(3, 1) is Bob, the name in the second case.
    QString waarde(int var, int rij) const
    {
        return test::toon(*huidigesetup, huidigesetup->variabelen()[var], huidigesetup->personen()[rij]);
    }
    // The four record buttons' enabled states: first, previous, next, last.
    std::array<bool, 4> knoppen()
    {
        return {bak().SpeedButton1->isEnabled(), bak().SpeedButton4->isEnabled(), bak().SpeedButton5->isEnabled(),
                bak().SpeedButton6->isEnabled()};
    }
    // Counts the flags afresh, for comparison with the separately kept nietgeselecteerd.
    int telniet() const
    {
        int n = 0;
        for (const tpersoon& p : huidigesetup->personen()) n += p.geselecteerd ? 0 : 1;
        return n;
    }

    // Declared before venster, so it is made earlier and destroyed later than the window.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<Tppnform> venster;
};

TEST_F(CardTray, ThreeVariablesMakeOneLeftAlignedPairThreeRowsHighAtAnyHeight)
{
    // Without class, smokes and sports, three fields are left: weight, name and note.
    for (int var : {1, 2, 5}) verberg(var);
    for (const QSize maat : {QSize(900, 420), QSize(900, 800)}) {
        open(1, maat);
        EXPECT_EQ(venster->rijenperkolom, 3) << maat.height();
        EXPECT_EQ(venster->kolomparen, 1);
        EXPECT_EQ(kaart().RowCount(), 3);
        EXPECT_EQ(kaart().ColCount(), 2);
        EXPECT_EQ(kaart().width(), 2 * kaart().ColWidth(0) + kaart().ColWidth(1) + 100) << "not stretched";
        // Button and grid are both mapped to the window, so their left edges can be compared
        // whatever their parents are.
        const int knoplinks = bak().SpeedButton1->mapTo(venster.get(), QPoint(0, 0)).x();
        EXPECT_EQ(kaart().mapTo(venster.get(), QPoint(0, 0)).x(), knoplinks);
        // The cursor starts on the first value; column 0 holds the names.
        EXPECT_EQ(kaart().Col(), 1);
        EXPECT_EQ(kaart().Row(), 0);
        // open() would otherwise build the next window before the assignment destroys this one,
        // and two would exist at the same time.
        venster.reset();
    }
}

TEST_F(CardTray, ManyVariablesInALowGridFillThePageInMorePairs)
{
    open();
    const int n = static_cast<int>(venster->toonvars().size());
    // A card grid under 50 pixels: one field per pair, never none.
    bak().Panel9->setFixedHeight(60);
    // The layout first has to take the new height; prepareformulier() then divides the fields over
    // it.
    QApplication::processEvents();
    venster->prepareformulier();
    EXPECT_EQ(venster->rijenperkolom, 1);
    // Six fields at one per pair make six pairs, so twelve columns.
    EXPECT_EQ(venster->kolomparen, n);
    EXPECT_EQ(kaart().ColCount(), 2 * n);
    EXPECT_EQ(kaart().width(), bak().Panel9->width() - 20) << "more pairs fill the page";
    // Down walks through every field, pair after pair.
    std::vector<tvariabele*> bezocht{venster->huidigevar.in(huidigesetup->variabelen())};
    // The list starts with the field selected on opening. The loop presses Down seven times for
    // six fields: five presses reach the last one and two more must change nothing.
    for (int i = 1; i < n + 2; ++i) {
        QTest::keyClick(&kaart(), Qt::Key_Down);
        bezocht.push_back(venster->huidigevar.in(huidigesetup->variabelen()));
    }
    for (int i = 0; i < n; ++i) EXPECT_EQ(bezocht[static_cast<std::size_t>(i)], venster->toonvars()[static_cast<std::size_t>(i)]);
    // 2 * 6 - 1 = 11 is the value column of the sixth pair.
    EXPECT_EQ(kaart().Col(), 2 * n - 1) << "nothing after the last pair";
    EXPECT_FALSE(kaart().grab().isNull());
}

TEST_F(CardTray, ArrowKeysMoveBetweenFieldsAndPairs)
{
    open(1, QSize(900, 250)); // a few fields per pair
    const int rijen = venster->rijenperkolom;
    // The steps need a second pair to go to. A page with room for six rows would put the six
    // fields in one pair.
    ASSERT_GT(venster->kolomparen, 1);
    ASSERT_LT(rijen, 6);
    // A key and the cell expected after it. Each step starts where the one before ended, so their
    // order matters. Value columns are odd: 1 in the first pair, 3 in the second.
    struct Stap {
        int toets;
        int col, row;
    };
    const Stap stappen[] = {
        {Qt::Key_Up, 1, 0},             // nothing before the first field
        {Qt::Key_Right, 3, 0},
        {Qt::Key_Up, 1, rijen - 1},     // above the top: the previous pair's last row
        {Qt::Key_Down, 3, 0},           // below the last row: the next pair's first row
        {Qt::Key_Left, 1, 0},
        {Qt::Key_Left, 1, 0},           // no pair before the first
    };
    for (const Stap& s : stappen) {
        QTest::keyClick(&kaart(), static_cast<Qt::Key>(s.toets));
        EXPECT_EQ(kaart().Col(), s.col) << s.toets;
        EXPECT_EQ(kaart().Row(), s.row) << s.toets;
    }
}

TEST_F(CardTray, SwitchingShowsTheCaseOfTheTableRowAndBack)
{
    open(3);
    EXPECT_EQ(venster->kaartnummer, 2);
    // The action's text names the view it leads to, not the one on show.
    EXPECT_EQ(venster->actie("Formulier1")->text(), QString("Data table"));
    EXPECT_TRUE(bak().SpeedButton8->isVisibleTo(venster.get()));
    EXPECT_FALSE(venster->StatusBar1->isVisibleTo(venster.get()));
    EXPECT_FALSE(venster->actie("Vasteeerstekolom1")->isEnabled());
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 3 of 4"));
    // Next goes from index 2 to 3, the fourth case, which the table shows in row 4.
    bak().SpeedButton5->click();
    venster->actie("Formulier1")->trigger();
    EXPECT_EQ(venster->Notebook1->currentIndex(), 0);
    EXPECT_EQ(venster->DrawGrid1->Row(), 4) << "the table selects the case shown last";
    EXPECT_EQ(venster->actie("Formulier1")->text(), QString("Card-tray"));
    EXPECT_EQ(venster->helpcontext, 300);
    EXPECT_TRUE(venster->StatusBar1->isVisibleTo(venster.get()));
    EXPECT_TRUE(venster->actie("Vasteeerstekolom1")->isEnabled());
}

TEST_F(CardTray, AnEmptyDataSetGetsOneEmptyCase)
{
    // Emptied before opening: by the time the cards are on show one case has been added. Deleting
    // the last case inside the tray, by contrast, leaves it empty.
    huidigesetup->personen().Clear();
    open();
    ASSERT_EQ(huidigesetup->personen().Count(), 1);
    EXPECT_EQ(venster->kaartnummer, 0);
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 1 of 1"));
}

TEST_F(CardTray, RecordButtonsStepThroughTheCases)
{
    // The button is held as a pointer to member, so the steps can be written down before a tray
    // exists. nummer is the index expected after the click and aan the four button states.
    struct Stap {
        QToolButton* Tkaartbak::*knop;
        int nummer;
        std::array<bool, 4> aan;
    };
    // From index 0: next gives 1, last 3, previous 2 and first 0 again.
    const Stap stappen[] = {
        {&Tkaartbak::SpeedButton5, 1, {true, true, true, true}},
        {&Tkaartbak::SpeedButton6, 3, {true, true, false, false}},
        {&Tkaartbak::SpeedButton4, 2, {true, true, true, true}},
        {&Tkaartbak::SpeedButton1, 0, {false, false, true, true}},
    };
    open();
    EXPECT_EQ(knoppen(), (std::array<bool, 4>{false, false, true, true}));
    for (const Stap& s : stappen) {
        (bak().*s.knop)->click();
        EXPECT_EQ(venster->kaartnummer, s.nummer);
        EXPECT_EQ(bak().Panel4kop->text(), QString("  Record %1 of 4").arg(s.nummer + 1));
        EXPECT_EQ(knoppen(), s.aan) << s.nummer;
    }
    // The tray's kaart() gives the case on show, unlike the fixture's kaart(), which is the grid.
    EXPECT_EQ(test::toon(*huidigesetup, huidigesetup->variabelen()[3], *bak().kaart()), QString("Ann"));
}

TEST_F(CardTray, WithOneCaseAllRecordButtonsAreDisabled)
{
    while (huidigesetup->personen().Count() > 1) huidigesetup->verwijderpersoon(1);
    open();
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 1 of 1"));
    // A single case is first and last at once, so there is nowhere to go in either direction.
    EXPECT_EQ(knoppen(), (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(CardTray, TypingEditsTheShownCaseWithTheTablesChecks)
{
    open(2);
    // weight, the first field: a value above its maximum is refused with the table's message.
    QTest::keyClicks(&kaart(), "150");
    QTest::keyClick(&kaart(), Qt::Key_Return);
    // The refused 150 is not stored; two asterisks stand for a weight without a value.
    EXPECT_EQ(waarde(0, 1), QString("**"));
    EXPECT_EQ(venster->statustekst(1), QString("100 >= weight"));
    EXPECT_EQ(kaart().Row(), 1) << "Enter moves one field down";
    // Column first, then row: back to weight, because Enter had moved on to the next field.
    kaart().setCell(1, 0);
    QTest::keyClicks(&kaart(), "55");
    QTest::keyClick(&kaart(), Qt::Key_Return);
    EXPECT_EQ(waarde(0, 1), QString("55.0"));
    // An accepted value also clears the message that the refused one left.
    EXPECT_EQ(venster->statustekst(1), QString());
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(waarde(0, 0), QString("61.5")) << "only the shown case";
    // Escape brings back the value from before editing.
    kaart().setCell(1, 3);
    QTest::keyClicks(&kaart(), "Robert");
    QTest::keyClick(&kaart(), Qt::Key_Escape);
    EXPECT_EQ(waarde(3, 1), QString("Bob"));
    EXPECT_EQ(huidigesetup->personen().Count(), 4);
    EXPECT_EQ(huidigesetup->variabelen().Count(), 6);
}

TEST_F(CardTray, AKeyOnALabelledFieldOpensTheValueListAtTheCard)
{
    open(1);
    kaart().setCell(1, 1); // class, with labels
    // For a field with labels the list takes the place of the cell editor, so the grid must not be
    // in edit mode afterwards.
    QTest::keyClick(&kaart(), '2');
    ASSERT_TRUE(venster->Panel2->isVisible());
    EXPECT_FALSE(kaart().EditorMode());
    QTest::keyClick(venster->ListBox1, Qt::Key_Down);
    QTest::keyClick(venster->ListBox1, Qt::Key_Return);
    EXPECT_FALSE(venster->Panel2->isVisible());
    EXPECT_EQ(huidigesetup->personen()[0].geheel(huidigesetup->variabelen()[1]), 2);
    EXPECT_EQ(huidigesetup->personen().Count(), 4);
}

TEST_F(CardTray, ADoubleClickOpensTheValueListOrTheDualList)
{
    open(1);
    QWidget* vp = kaart().viewport();
    QTest::mouseDClick(vp, Qt::LeftButton, {}, kaart().CellRect(1, 1).center()); // class
    EXPECT_TRUE(venster->Panel2->isVisible());
    EXPECT_EQ(venster->Panel2kop->text(), QString("class"));
    // The list is put away first, so that the next double click starts from the bare card.
    QTest::keyClick(venster->ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(venster->Panel2->isVisible());
    QTest::mouseDClick(vp, Qt::LeftButton, {}, kaart().CellRect(1, 5).center()); // sports, two options
    EXPECT_EQ(dialogs.lastText(), QString()) << "the dual list is no stand-in any more";
    EXPECT_EQ(huidigesetup->personen().Count(), 4);
}

TEST_F(CardTray, ADoubleClickOnAMultipleResponseFieldEditsItsMembersInTheDualList)
{
    // The dual list is reached through a program-wide pointer and is made here when it does not
    // exist yet.
    if (!selmultiform) maakselmultiform(nullptr);
    tvariabele& sport = huidigesetup->variabelen()[5];
    tset a;
    ASSERT_TRUE(tekstnaarset("A", a));
    // The second case starts with option A alone, so the dual list should open with one member
    // chosen and one left to add.
    test::zetset(*huidigesetup, sport, huidigesetup->personen()[1], a);
    open(2);
    bool gezien = false;
    QTimer::singleShot(0, [&gezien] {
        auto* k = qobject_cast<Tselmultiform*>(QApplication::activeModalWidget());
        ASSERT_NE(k, nullptr) << "no dual list opened";
        gezien = true;
        // The title counts records from 1, so index 1 reads as record 2.
        EXPECT_EQ(k->windowTitle(), "Multiple-response for record 2  Variable sports");
        EXPECT_EQ(k->DstList->count(), 1);
        ASSERT_EQ(k->SrcList->count(), 1);
        k->SrcList->item(0)->setSelected(true);
        // Moves the remaining option over and confirms. The modal loop then ends and the double
        // click below can return.
        k->IncludeBtn->click();
        k->BitBtn1->click();
    });
    // Through the window, as a pointer's clicks arrive: whatever the first click opened over the
    // field gets the second.
    const QPoint plek = kaart().viewport()->mapTo(venster.get(), kaart().CellRect(1, 5).center());
    QTest::mouseDClick(venster->windowHandle(), Qt::LeftButton, {}, plek);
    // Lets the timer fire here if no dialog opened, while gezien, which it holds by reference, is
    // still in scope.
    QApplication::processEvents();
    ASSERT_TRUE(gezien);
    tset ab;
    ASSERT_TRUE(tekstnaarset("AB", ab));
    EXPECT_EQ(huidigesetup->personen()[1].set(sport), ab);
    EXPECT_EQ(waarde(5, 1), "AB");
}

TEST_F(CardTray, ATextTooWideForItsCellWidensTheColumnAfterThePaint)
{
    test::zettekst(*huidigesetup, huidigesetup->variabelen()[3], huidigesetup->personen()[0],
                   "a name far longer than the card is wide");
    open(1);
    const int voor = kaart().ColWidth(1);
    kaart().grab();
    EXPECT_EQ(kaart().ColWidth(1), voor) << "a paint never changes the layout it draws";
    // The paint merely asks for more width; the column changes when the events run, so the new
    // width is measured after this call.
    QApplication::processEvents();
    EXPECT_GT(kaart().ColWidth(1), voor + 100);
}

TEST_F(CardTray, RecordsDeletedFromTheMenuLeaveTheLastCaseShown)
{
    open(4);
    // Both numbers count from 1 and are included, so two of the four cases go. The shown index 3
    // no longer exists and falls back to 1, the last one left.
    venster->verwijderrecords(3, 4);
    EXPECT_EQ(venster->kaartnummer, 1);
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 2 of 2"));
    EXPECT_EQ(knoppen(), (std::array<bool, 4>{true, true, false, false}));
}

TEST_F(CardTray, InsertPutsAnEmptyCaseAfterTheShownOneAndDeleteRemovesIt)
{
    // Set from the flags, so that count and flags agree before insert and delete have to keep them
    // so.
    huidigesetup->nietgeselecteerd = telniet();
    open(2);
    // Index 1 is on show, so the new case gets index 2 and comes on show itself; the former third
    // and fourth cases move to 3 and 4.
    bak().BitBtn1->click();
    ASSERT_EQ(huidigesetup->personen().Count(), 5);
    EXPECT_EQ(venster->kaartnummer, 2);
    EXPECT_EQ(waarde(3, 2), QString());
    EXPECT_EQ(waarde(0, 2), QString("**"));
    EXPECT_EQ(waarde(3, 3), QString()) << "the third case moved down";
    EXPECT_EQ(waarde(3, 1), QString("Bob"));
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 3 of 5"));
    // Reset, so that the check after the delete shows that deleting marks the data set by itself.
    huidigesetup->gewijzigd = 0;
    bak().SpeedButton4->click(); // Bob, not selected
    bak().BitBtn2->click();
    ASSERT_EQ(huidigesetup->personen().Count(), 4);
    // The removed case was an unselected one, so the kept count has to drop along with it.
    EXPECT_EQ(huidigesetup->nietgeselecteerd, telniet());
    EXPECT_EQ(venster->kaartnummer, 1) << "the case now at that index";
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    bak().SpeedButton6->click();
    // This removes index 3 of four cases. No case follows it, so the index goes back to 2.
    bak().BitBtn2->click();
    EXPECT_EQ(venster->kaartnummer, 2) << "after the last, the new last";
    EXPECT_EQ(venster->statustekst(0), QString("Records: 3")) << "both unselected cases are gone";
}

TEST_F(CardTray, DeletingTheLastCaseLeavesAnEmptyTray)
{
    while (huidigesetup->personen().Count() > 1) huidigesetup->verwijderpersoon(1);
    open();
    bak().BitBtn2->click();
    EXPECT_EQ(huidigesetup->personen().Count(), 0);
    // There is no case behind the card now, and typing, painting and the caption all have to cope
    // with a null pointer here.
    EXPECT_EQ(bak().kaart(), nullptr);
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 0 of 0"));
    EXPECT_EQ(knoppen(), (std::array<bool, 4>{false, false, false, false}));
    QTest::keyClicks(&kaart(), "12");
    QTest::keyClick(&kaart(), Qt::Key_Return);
    EXPECT_EQ(huidigesetup->personen().Count(), 0) << "no case is made from the tray";
    EXPECT_FALSE(kaart().grab().isNull());
    // Insert leads out of the empty tray: with no case to stand after, the new one becomes the
    // first.
    bak().BitBtn1->click();
    EXPECT_EQ(huidigesetup->personen().Count(), 1);
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 1 of 1"));
}

TEST_F(CardTray, SurveyDataHasNoInsertOrDeleteAndCannotBeTyped)
{
    venster = std::make_unique<Tppnform>();
    // open() is not used here, so that the flag is already set when prepareform() runs.
    venster->enquetedata = true;
    venster->prepareform();
    venster->prepareformulier();
    venster->show();
    venster->actie("Formulier1")->trigger();
    EXPECT_FALSE(bak().BitBtn1->isVisibleTo(venster.get()));
    EXPECT_FALSE(bak().BitBtn2->isVisibleTo(venster.get()));
    QTest::keyClicks(&kaart(), "12");
    QTest::keyClick(&kaart(), Qt::Key_Return);
    EXPECT_EQ(waarde(0, 0), QString("61.5"));
    // The button is hidden, so its handler is called directly: the refusal must not depend on the
    // button being out of sight.
    bak().BitBtn2Click();
    EXPECT_EQ(huidigesetup->personen().Count(), 4);
}

TEST_F(CardTray, SearchListsOneFieldOverAllCasesAndShowsTheChosenOne)
{
    open();
    kaart().setCell(1, 3); // name
    venster->knop("SpeedButton8")->click();
    ASSERT_TRUE(bak().Panel6->isVisible());
    EXPECT_EQ(bak().Panel7->text(), QString("name"));
    QStringList regels;
    for (int i = 0; i < bak().ListBox2->count(); ++i) regels << bak().ListBox2->item(i)->text();
    // One line for each case, with its number from 1 and its value in the current field. Cases
    // without a value are listed too, so a row of the list equals the index of the case: row 3 is
    // Dirk, index 3.
    EXPECT_EQ(regels, (QStringList{"   1   Ann", "   2   Bob", "   3   ", "   4   Dirk"}));
    EXPECT_TRUE(bak().ListBox2->hasFocus());
    bak().ListBox2->setCurrentRow(3);
    QTest::keyClick(bak().ListBox2, Qt::Key_Return);
    EXPECT_EQ(venster->kaartnummer, 3);
    EXPECT_FALSE(bak().Panel6->isVisible());
    EXPECT_EQ(bak().Panel4kop->text(), QString("  Record 4 of 4"));
    // Escape only goes back.
    venster->knop("SpeedButton8")->click();
    // Makes a case current that is not the one on show, so that Escape wrongly taking it over
    // would be noticed.
    bak().ListBox2->setCurrentRow(0);
    QTest::keyClick(bak().ListBox2, Qt::Key_Escape);
    EXPECT_EQ(venster->kaartnummer, 3);
    EXPECT_FALSE(bak().Panel6->isVisible());
}

TEST_F(CardTray, DraggingAFirstRowBorderResizesOnlyToAtLeast25Pixels)
{
    open();
    QWidget* vp = kaart().viewport();
    // In this test waarde is the rectangle of the first value cell and hides the fixture's method
    // of that name.
    const QRect waarde = kaart().CellRect(1, 0);
    const int breedte = kaart().ColWidth(1);
    // The border is gripped 2 pixels inside the right edge of the cell.
    const QPoint rand(waarde.left() + waarde.width() - 2, waarde.center().y());
    // dx is the distance dragged, status the text expected during the drag and nieuw the column
    // width after it.
    struct Geval {
        const char* wat;
        int dx;
        const char* status;
        int nieuw;
    };
    // The widths run on from one case to the next. The start width grows by 40; the second dx
    // brings it down to exactly 30; the third would give 30 - 20 = 10, which is below 25, so it is
    // refused and 30 stays.
    const Geval gevallen[] = {
        {"wider", 40, "Accept", breedte + 40},
        {"narrower to 30", 30 - (breedte + 40), "Accept", 30},
        {"narrower than 25", -20, "Niet accepteer", 30},
    };
    QPoint bij = rand;
    for (const Geval& g : gevallen) {
        // The last drag may have moved the border, so its place is measured again.
        const QRect r = kaart().CellRect(1, 0);
        bij = QPoint(r.left() + r.width() - 2, r.center().y());
        QTest::mouseMove(vp, bij);
        EXPECT_EQ(vp->cursor().shape(), Qt::SplitHCursor) << g.wat;
        QTest::mousePress(vp, Qt::LeftButton, {}, bij);
        ASSERT_TRUE(bak().sleept()) << g.wat;
        const QPoint lijn(bij.x() + g.dx, waarde.center().y() + 3);
        // Taken after the press and before the move, so the marker line is the one difference
        // expected in the later picture.
        const QColor zonder = vp->grab().toImage().pixelColor(lijn);
        QTest::mouseMove(vp, bij + QPoint(g.dx, 0));
        EXPECT_EQ(venster->statustekst(0), QString(g.status)) << g.wat;
        // The marker line, only where the border may go, inverts what lies under it.
        const QColor met = vp->grab().toImage().pixelColor(lijn);
        // Each colour channel is turned round: a white pixel, 255 three times, becomes black, 0
        // three times.
        const QColor omgekeerd(255 - zonder.red(), 255 - zonder.green(), 255 - zonder.blue());
        // The two accepted drags must show the line. The refused one draws none, so its pixel has
        // to keep the colour it had.
        EXPECT_EQ(met, g.nieuw != breedte && std::string(g.status) == "Accept" ? omgekeerd : zonder) << g.wat;
        QTest::mouseRelease(vp, Qt::LeftButton, {}, bij + QPoint(g.dx, 0));
        EXPECT_FALSE(bak().sleept());
        EXPECT_EQ(kaart().ColWidth(1), g.nieuw) << g.wat;
    }
    // Away from a border nothing is dragged.
    QTest::mousePress(vp, Qt::LeftButton, {}, kaart().CellRect(0, 0).center());
    EXPECT_FALSE(bak().sleept());
    QTest::mouseRelease(vp, Qt::LeftButton, {}, kaart().CellRect(0, 0).center());
}

TEST_F(CardTray, ScrollingNeverLeavesAValueColumnFirst)
{
    open(1, QSize(420, 250));
    bak().Panel9->setFixedHeight(60); // one field per pair: six pairs, wider than the page
    QApplication::processEvents();
    ASSERT_EQ(kaart().ColCount(), 12);
    // col becomes the current column, links is the first column asked for, and verwacht is the
    // first column the grid really takes.
    struct Geval {
        int col, links, verwacht;
    };
    // Odd columns hold values and may not come first. With column 1 current and 1 asked for, the
    // distance is 0 and the grid goes back to 0. With column 7 the distance is 7 - 1 = 6, more
    // than 4, so it goes on to 2. Column 2 is a name column and stays.
    const Geval gevallen[] = {
        {1, 1, 0},  // current column near: one to the left
        {7, 1, 2},  // current column more than 4 to the right: one further right
        {3, 2, 2},  // a name column first stays
    };
    for (const Geval& g : gevallen) {
        // The current column is set first, because the correction made by setLeftCol() depends on
        // it.
        kaart().setCell(g.col, 0);
        kaart().setLeftCol(g.links);
        EXPECT_EQ(kaart().LeftCol(), g.verwacht) << g.col << " " << g.links;
    }
}

TEST_F(CardTray, AutofitOnTheTrayFitsTheCardColumns)
{
    open();
    venster->actie("Autofit1")->trigger();
    ASSERT_EQ(venster->kolomparen, 1);
    // Works out the expected name column in the grid's own font: the widest name shown, but at
    // least 15 pixels, plus 10.
    const QFontMetrics fm = kaart().fontMetrics();
    int naam = 15;
    for (const tvariabele* v : venster->toonvars()) naam = std::max(naam, fm.horizontalAdvance(v->naam));
    EXPECT_EQ(kaart().ColWidth(0), naam + 10);
    // The memo "likes maths" is the longest text: 11 characters.
    EXPECT_EQ(kaart().ColWidth(1), 11 * venster->tekenbreedte);
    // The width of a single pair is the same sum as before autofit, now with the fitted columns.
    EXPECT_EQ(kaart().width(), 2 * kaart().ColWidth(0) + kaart().ColWidth(1) + 100);
    EXPECT_EQ(venster->DrawGrid1->ColWidth(1), venster->indeling.breedtes[1]) << "the table keeps its widths";
}

TEST_F(CardTray, Render)
{
    open(1);
    kaart().setCell(1, 2);
    QApplication::processEvents();
    // Painted once for its effect: a paint can ask for wider columns, so the picture to keep is
    // the one after the events have run.
    venster->grab();
    QApplication::processEvents(); // the widths a paint asked for
    const QImage beeld = venster->grab().toImage();
    EXPECT_TRUE(beeld.save(test::renderFolder("datawindow") + "/kaartbak.png"));
    venster.reset();
    // A low window has room for few rows, so the fields spread over several pairs.
    open(2, QSize(700, 200));
    QApplication::processEvents();
    venster->grab();
    QApplication::processEvents();
    EXPECT_TRUE(venster->grab().toImage().save(test::renderFolder("datawindow") + "/kaartbak-paren.png"));
    venster->resize(900, 420);
    QApplication::processEvents();
    venster->knop("SpeedButton8")->click();
    EXPECT_TRUE(venster->grab().toImage().save(test::renderFolder("datawindow") + "/kaartbak-zoeken.png"));
}

} // namespace
