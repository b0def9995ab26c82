/*
 * Checks that a module window's editor buttons, its pane and the current assignment stay in step.
 * The window tests, except the one without an assignment, first call test::opdracht, then show a
 * Modulevenster and work its buttons, its pane or its methods. What they share is huidigeopdracht:
 * toontaak, venster and pagina carry the pane's visibility, place and page from one window to the
 * next, so they have to outlive the pane. The last test needs no window and checks only how
 * binnenscherm shifts a rectangle.
 */
#include <QStackedWidget>
#include <QTest>
#include <array>

#include "paneel.h"

using namespace pm;
using test::Modulevenster;

namespace {

using Standen = std::array<bool, 3>;

// Reads which buttons are down. A window with fewer than three has null entries, which count as
// up, so every window compares with an array of three.
Standen standen(const Modulevenster& w)
{
    Standen s{};
    for (int i = 0; i < 3; ++i) s[i] = w.knop[i] && w.knop[i]->isChecked();
    return s;
}

// One click and its outcome: the clicked button toggles, then the other buttons present take over
// its new state. From {true, false, true} a click on the second makes it true, and all three end
// up down.
struct Klik {
    const char* naam;
    int knoppen;
    Standen voor; // down states before the click
    int afzender; // button clicked (it toggles first, as a speed button does)
    Standen na;
};

const Klik kKlikken[] = {
    {"one button down", 1, {false, false, false}, 0, {true, false, false}},
    {"one button up", 1, {true, false, false}, 0, {false, false, false}},
    {"two: the first leads", 2, {false, true, false}, 0, {true, true, false}},
    {"two: the second leads", 2, {false, false, false}, 1, {true, true, false}},
    {"two: the second up", 2, {true, true, false}, 1, {false, false, false}},
    {"three: the first leads", 3, {false, true, false}, 0, {true, true, true}},
    {"three: the second leads", 3, {true, false, true}, 1, {true, true, true}},
    {"three: the second up", 3, {true, true, true}, 1, {false, false, false}},
    {"three: the third leads", 3, {false, false, false}, 2, {true, true, true}},
    {"three: the third up", 3, {true, true, true}, 2, {false, false, false}},
};

} // namespace

using Moduleframe = test::PaneelTest;

TEST_F(Moduleframe, EditorButtonsTakeOneDownStateAndThePaneFollowsTheFirst)
{
    for (const Klik& k : kKlikken) {
        SCOPED_TRACE(k.naam);
        test::opdracht(1, false);
        Modulevenster w(k.knoppen);
        w.show();
        // setChecked emits toggled but not clicked, so a row's mixed starting states are laid down
        // without a click.
        for (int i = 0; i < k.knoppen; ++i) w.knop[i]->setChecked(k.voor[i]);
        QTest::mouseClick(w.knop[k.afzender], Qt::LeftButton);
        EXPECT_EQ(standen(w), k.na);
        // The first entry is enough, because the buttons present agree after a click.
        const bool getoond = k.na[0];
        EXPECT_EQ(huidigeopdracht->toontaak, getoond);
        // A pane never made and a pane merely hidden both count as not shown.
        EXPECT_EQ(w.paneel() && w.paneel()->isVisible(), getoond);
    }
}

// The window passes itself as sender, which is none of its buttons, so the state of the first
// button, down here, is spread to the other two.
TEST_F(Moduleframe, AnotherSenderCountsAsTheFirstButton)
{
    test::opdracht(1, false);
    Modulevenster w(3);
    w.show();
    w.knop[0]->setChecked(true);
    w.editorbuttonclick(&w);
    EXPECT_EQ(standen(w), (Standen{true, true, true}));
    ASSERT_TRUE(w.paneel());
    EXPECT_TRUE(w.paneel()->isVisible());
}

TEST_F(Moduleframe, HidingThroughTheButtonKeepsThePane)
{
    test::opdracht(1, true);
    Modulevenster w(1);
    w.show();
    Teditorform* paneel = w.paneel();
    ASSERT_TRUE(paneel && paneel->isVisible());
    QTest::mouseClick(w.knop[0], Qt::LeftButton);
    // The same pointer as before the click: the button hides the pane, whereas minimising and
    // verdwijneditor free it.
    EXPECT_EQ(w.paneel(), paneel);
    EXPECT_FALSE(paneel->isVisible());
    EXPECT_FALSE(huidigeopdracht->toontaak);
}

TEST_F(Moduleframe, WithoutAnAssignmentThereAreNoButtonsAndNoPane)
{
    for (int knoppen : {1, 2, 3}) {
        SCOPED_TRACE(knoppen);
        Modulevenster w(knoppen);
        w.show();
        EXPECT_FALSE(w.knop[0]->isVisible());
        if (w.knop[1]) {
            EXPECT_FALSE(w.knop[1]->isVisible());
        }
        // Called directly, since a hidden button cannot be pressed; once with the button up and
        // once with it down.
        w.editorbuttonclick(w.knop[0]);
        w.knop[0]->setChecked(true);
        w.editorbuttonclick(w.knop[0]);
        w.showeditor();
        w.verdwijneditor();
        EXPECT_FALSE(w.paneel());
        // Would also find a pane that was made as a child but is not returned by paneel().
        EXPECT_TRUE(w.findChildren<Teditorform*>().isEmpty());
    }
}

TEST_F(Moduleframe, NoshowLeavesTheButtonUpUntilItIsPressed)
{
    test::opdracht(1, false);
    Modulevenster w(2);
    w.show();
    EXPECT_TRUE(w.knop[0]->isVisible());
    EXPECT_FALSE(w.knop[0]->isChecked());
    EXPECT_FALSE(w.paneel());
    QTest::mouseClick(w.knop[0], Qt::LeftButton);
    ASSERT_TRUE(w.paneel());
    EXPECT_TRUE(w.paneel()->isVisible());
    EXPECT_TRUE(w.knop[1]->isChecked());
}

TEST_F(Moduleframe, MinimisingFreesThePaneAndRestoringDoesNotBringItBack)
{
    test::opdracht(1, true);
    Modulevenster w(1);
    w.show();
    ASSERT_TRUE(w.paneel() && w.paneel()->isVisible());
    // A QPointer turns null when its object is destroyed, which tells a freed pane from a hidden
    // one.
    QPointer<Teditorform> paneel = w.paneel();

    // The checks follow without an event loop in between, so the pane must be gone when this call
    // returns; a deferred delete would fail here.
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(paneel) << "the pane is freed";
    EXPECT_FALSE(w.paneel());
    EXPECT_FALSE(w.knop[0]->isChecked());
    EXPECT_TRUE(huidigeopdracht->toontaak) << "it was visible, so the next window shows it";
    EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMinimized)) << "the window still minimises";

    w.setWindowState(Qt::WindowNoState);
    w.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.paneel());
    QTest::mouseClick(w.knop[0], Qt::LeftButton);
    ASSERT_TRUE(w.paneel());
    EXPECT_TRUE(w.paneel()->isVisible());
}

TEST_F(Moduleframe, TheNextWindowShowsThePaneWhereAndHowTheUserLeftIt)
{
    test::opdracht(2, true, QRect(420, 60, 300, 300));
    {
        Modulevenster eerste(1);
        eerste.show();
        Teditorform* paneel = eerste.paneel();
        ASSERT_TRUE(paneel);
        paneel->setGeometry(150, 90, 260, 210);
        QTest::mouseClick(paneel->TabSet1, Qt::LeftButton, {}, paneel->TabSet1->tabRect(1).center());
        ASSERT_EQ(huidigeopdracht->pagina, 1);
        eerste.reject();
        EXPECT_FALSE(eerste.paneel()) << "closing the window frees its pane";
    }
    // The stored right and bottom are left plus width and top plus height: 150 + 260 = 410 and 90
    // + 210 = 300. QRect::right() would give 409.
    EXPECT_EQ(huidigeopdracht->venster, (trect{150, 90, 410, 300}));
    EXPECT_TRUE(huidigeopdracht->toontaak);

    Modulevenster tweede(1);
    tweede.show();
    ASSERT_TRUE(tweede.paneel());
    EXPECT_TRUE(tweede.paneel()->isVisible());
    EXPECT_EQ(tweede.paneel()->geometry(), QRect(150, 90, 260, 210));
    EXPECT_EQ(tweede.paneel()->TabSet1->currentIndex(), 1);
    EXPECT_EQ(tweede.paneel()->Notebook1->currentIndex(), 1);
    EXPECT_TRUE(tweede.knop[0]->isChecked());
}

// Closing by the user only hides the pane, so paneel() still returns it, but unlike minimising it
// also clears toontaak.
TEST_F(Moduleframe, ClosingThePaneReleasesTheButton)
{
    test::opdracht(1, true);
    Modulevenster w(1);
    w.show();
    ASSERT_TRUE(w.paneel());
    w.paneel()->close();
    EXPECT_FALSE(w.knop[0]->isChecked());
    EXPECT_FALSE(huidigeopdracht->toontaak);
    EXPECT_FALSE(w.paneel()->isVisible());

    w.verdwijneditor();
    EXPECT_FALSE(huidigeopdracht->toontaak) << "a closed pane stays closed in the next window";
}

TEST_F(Moduleframe, AWindowMayFreeItsPaneItself)
{
    test::opdracht(1, true);
    Modulevenster w(1);
    w.show();
    // paneel() must notice the deletion and return null, or the reject below would work on a dead
    // pane. With no pane to ask, toontaak keeps its value.
    delete w.paneel();
    EXPECT_FALSE(w.paneel());
    w.reject(); // the base's close finds no pane
    EXPECT_TRUE(huidigeopdracht->toontaak);
}

// The parent gives up its pane before the child opens and asks for it again afterwards. The
// child's accept must leave the assignment such that the pane returns.
TEST_F(Moduleframe, AModalChildHidesThePaneAndItComesBackAfter)
{
    test::opdracht(1, true);
    Modulevenster w(1);
    w.show();
    w.verdwijneditor();
    EXPECT_FALSE(w.paneel());
    {
        Modulevenster kind(1);
        kind.show();
        ASSERT_TRUE(kind.paneel());
        EXPECT_TRUE(kind.paneel()->isVisible());
        kind.accept();
    }
    w.showeditor();
    ASSERT_TRUE(w.paneel());
    EXPECT_TRUE(w.paneel()->isVisible());
    EXPECT_TRUE(w.knop[0]->isChecked());
}

TEST_F(Moduleframe, TheFirstPaneShrinksToAShortTextOnce)
{
    // A flag outside the window, so it has to be set before the pane is made. The first pane uses
    // it up, taking its text height plus 70 instead of the stored 400.
    eersteeditor = true;
    test::opdracht(1, true, QRect(420, 60, 300, 400));
    int hoogte = 0;
    {
        Modulevenster w(1);
        w.show();
        ASSERT_TRUE(w.paneel());
        hoogte = w.paneel()->height();
        EXPECT_EQ(hoogte, w.paneel()->documenthoogte() + 70);
        EXPECT_LT(hoogte, 400);
        EXPECT_FALSE(eersteeditor);
        w.reject();
    }
    EXPECT_EQ(huidigeopdracht->venster.bottom - huidigeopdracht->venster.top, hoogte);
    // The first window stored its shrunken height, so 400 is put back to show that the second pane
    // does not shrink.
    huidigeopdracht->venster.bottom = huidigeopdracht->venster.top + 400;
    Modulevenster w(1);
    w.show();
    EXPECT_EQ(w.paneel()->height(), 400) << "later panes keep the stored rectangle";
}

// The size never changes, only the position. Past the right edge, 800 + 300 is 100 beyond 1000, so
// x becomes 700. At x 950 only 50 of the 300 pixels lie on the first screen, so the second one
// wins. A rectangle that touches no screen goes to the first in the list: 1000 - 200 = 800 and 700
// - 100 = 600. One too large for its screen is aligned to the top left.
TEST(PaneOnScreen, IsMovedInsideTheScreenItOverlapsMost)
{
    const QList<QRect> schermen{QRect(0, 0, 1000, 700), QRect(1000, 0, 800, 600)};
    struct Geval {
        const char* naam;
        QRect gewenst, verwacht;
    };
    const Geval gevallen[] = {
        {"inside stays", QRect(600, 100, 300, 300), QRect(600, 100, 300, 300)},
        {"past the right edge", QRect(800, 100, 300, 300), QRect(700, 100, 300, 300)},
        {"mostly on the second screen", QRect(950, 100, 300, 300), QRect(1000, 100, 300, 300)},
        {"below the second screen", QRect(1200, 500, 300, 300), QRect(1200, 300, 300, 300)},
        {"above and left of everything", QRect(-500, -50, 300, 300), QRect(0, 0, 300, 300)},
        {"off every screen", QRect(5000, 5000, 200, 100), QRect(800, 600, 200, 100)},
        {"larger than the screen keeps its size", QRect(-10, -10, 1200, 900), QRect(0, 0, 1200, 900)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(binnenscherm(g.gewenst, schermen), g.verwacht);
    }
}
