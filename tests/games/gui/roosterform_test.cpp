// The grid window offscreen, opened through menu code 6003: the route order at Step, the route
// text per view, a whole run driven by Space, the Fast catch-up on the manual clock, refused
// settings, Output, Info, and renders of the three side views.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/simklok.h"
#include "games/gui/roosterform.h"
#include "output/gui/printbmpform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens code 6003 with the modal shower replaced, so the window is handed to the body instead of
// blocking in a modal loop. The reference given to the body is valid only during that call.
void withWindow(const std::function<void(TroosterForm&)>& body)
{
    bool seen = false;
    const tmodaaltoner previous = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TroosterForm*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->show();
            QApplication::processEvents();
            body(*f);
            // A failed ASSERT in the body leaves just the body, so seen is still set. The check at
            // the end therefore reports a window that did not open, not a body that broke off.
            seen = true;
        }
        return 2;
    });
    startmodule(6003);
    // The shower is global and its lambda refers to locals of this function, so the earlier one
    // must be put back before returning.
    zetmodaaltoner(previous);
    EXPECT_TRUE(seen);
}

// Clicks the button instead of setting its state, so the window's own click handling runs. The
// views are 0 routes, 1 routes table, 2 probability table and 3 bar chart.
void kiesweergave(TroosterForm& f, int i) { f.LMDRadioGroup1Knoppen->button(i)->click(); }

// Counts of the end points by number of successes i = 0..n.
std::vector<int> eindtellingen(const TroosterForm& f)
{
    // End points are numbered from the one with most successes, so i successes are found at n - i.
    // With n = 1, the route R lands on eindknoop(0) and gives the counts {0, 1}.
    std::vector<int> t;
    for (int i = 0; i <= f.model->n; ++i)
        t.push_back(f.model->eindknoop(f.model->n - i)->aantal);
    return t;
}

// Reads the current route from the links between the nodes: a step to kind1 is R, another step is
// U. This works in each view, while routetekst stays empty in most of them. The walk ends at the
// node without a successor.
QString routevanstappen(const tgalton& g)
{
    QString t;
    for (const tgat* k = g.start(); k->volgende; k = k->volgende)
        t += k->volgende == k->kind1 ? QLatin1Char('R') : QLatin1Char('U');
    return t;
}

// Replaces the simulation clock by a number the test sets, and restores the earlier source at the
// end of its scope. The installed lambda holds this object's address, so the object must not be
// copied or moved, and must outlive the window that reads the clock.
struct ManualClock {
    std::int64_t now = 0;
    tklokbron previous;
    ManualClock() { previous = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous); }
};

} // namespace

TEST(GridWindow, OpensWithItsSettings)
{
    test::WithProfile profile;
    withWindow([](TroosterForm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Grid"));
        EXPECT_TRUE(f.model->roostermodus);
        EXPECT_EQ(f.Edit4->text(), QStringLiteral("0.5"));
        EXPECT_EQ(f.LMDSpinEdit2->value(), 4);
        EXPECT_EQ(f.stand.snelheid, 0) << "Step";
        EXPECT_TRUE(f.SpeedButton0->isChecked());
        EXPECT_EQ(f.LMDRadioGroup1Knoppen->checkedId(), 0);
        EXPECT_FALSE(f.Label1->isEnabled());
        // The probability belongs to views 2 and 3, and the window opens in view 0, so the edit
        // starts disabled although it already shows 0.5.
        EXPECT_FALSE(f.Edit4->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
    });
}

TEST(GridWindow, OneStepGivesRThenUAndTheRouteTextFollowsTheView)
{
    test::WithProfile profile;
    struct Case {
        int view;
        const char* afterBegin;
        const char* afterNext;
    };
    // Begin always writes the first route; later routes only in the routes table.
    const Case cases[] = {{1, "R", "U"}, {0, "R", ""}, {2, "R", ""}, {3, "R", ""}};
    // A fresh window for each view, so that neither the route text nor the settings of one case
    // can leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        withWindow([&](TroosterForm& f) {
            kiesweergave(f, c.view);
            f.LMDSpinEdit2->setValue(1);
            // One step gives 2^1 = 2 routes: Begin makes the first and a single Next makes the
            // last, which also ends the run.
            f.Startbutton->click();
            EXPECT_TRUE(f.stand.bezig);
            EXPECT_EQ(f.model->gedaan, 1);
            EXPECT_EQ(f.model->routetekst, QString::fromLatin1(c.afterBegin));
            EXPECT_EQ(routevanstappen(*f.model), QStringLiteral("R"));
            EXPECT_EQ(eindtellingen(f), (std::vector<int>{0, 1}));
            EXPECT_FALSE(f.LMDSpinEdit2->isEnabled());
            EXPECT_FALSE(f.Edit4->isEnabled()) << "no probability typed during a run";

            f.verderbutton->click(); // Next
            EXPECT_EQ(f.model->routetekst, QString::fromLatin1(c.afterNext));
            EXPECT_EQ(routevanstappen(*f.model), QStringLiteral("U"));
            EXPECT_FALSE(f.stand.bezig) << "the last route ends the run";
            EXPECT_EQ(f.model->gedaan, 2);
            EXPECT_EQ(eindtellingen(f), (std::vector<int>{1, 1}));
            EXPECT_TRUE(f.LMDSpinEdit2->isEnabled());
            EXPECT_EQ(f.Edit4->isEnabled(), c.view >= 2);
        });
    }
}

TEST(GridWindow, SpaceRunsThroughEveryRouteInOrderAndOtherKeysPass)
{
    test::WithProfile profile;
    withWindow([](TroosterForm& f) {
        // The probability table is chosen because its edit is locked during a run; the last check
        // of this test depends on that.
        kiesweergave(f, 2);
        f.LMDSpinEdit2->setValue(5);
        f.Startbutton->click();
        // Begin has already made the first route, so it is noted before the loop. The 31 others
        // come from Space, together 2^5 = 32.
        QStringList routes{routevanstappen(*f.model)};
        QTest::keyClick(&f, Qt::Key_3);
        EXPECT_EQ(f.stand.snelheid, 0) << "only Space is a run key here";
        // The limit of 40 lies above the 31 presses needed and keeps the test from hanging if the
        // run does not end.
        for (int i = 0; i < 40 && f.stand.bezig; ++i) {
            // Space goes to the scroll box, not to the window, so it must still drive the run when
            // a child widget receives the key.
            QTest::keyClick(f.ScrollBox1, Qt::Key_Space);
            routes << routevanstappen(*f.model);
        }
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_EQ(f.model->gedaan, 32);
        ASSERT_EQ(routes.size(), 32);
        // The number of U steps grows from 0 upwards, and for one U it moves from the back to the
        // front: one route without U, five with one, then the first with two.
        EXPECT_EQ(routes.mid(0, 7),
                  (QStringList{"RRRRR", "RRRRU", "RRRUR", "RRURR", "RURRR", "URRRR", "RRRUU"}));
        EXPECT_EQ(routes.back(), QStringLiteral("UUUUU"));
        // removeDuplicates returns how many entries it took out. It changes the list, so it
        // follows the checks on the order.
        EXPECT_EQ(routes.removeDuplicates(), 0) << "each route once";
        EXPECT_EQ(eindtellingen(f), (std::vector<int>{1, 5, 10, 10, 5, 1})) << "C(5, i) at each end point";
        const std::vector<tkansrij> tabel = f.model->kanstabel();
        ASSERT_EQ(tabel.size(), 6u);
        // At p = 0.5 each route has probability 1/32, so an end point reached by 10 routes must
        // show 10 / 32 = 0.3125.
        for (const tkansrij& r : tabel)
            EXPECT_NEAR(double(r.waarde), r.aantal / 32.0, 1e-15);
        EXPECT_NEAR(double(f.model->kanstotaal()), 1.0, 1e-15);
        EXPECT_TRUE(f.Edit4->isEnabled()) << "the probability table's edit is back after the run";
    });
}

TEST(GridWindow, ViewChangesDuringARunRedrawAtOnceAndTheRouteTextComesWithTheNextRoute)
{
    test::WithProfile profile;
    withWindow([](TroosterForm& f) {
        f.LMDSpinEdit2->setValue(3);
        f.Startbutton->click();
        f.verderbutton->click();
        EXPECT_EQ(f.model->routetekst, QString()) << "view Routes builds no text";
        // The copy holds the pixels of this moment, to compare with what the view change draws.
        const QImage zonderTabel = f.bitmap.copy();
        kiesweergave(f, 1);
        EXPECT_NE(f.bitmap, zonderTabel) << "the routes table is drawn at once";
        EXPECT_EQ(f.model->routetekst, QString()) << "the text waits for the next route";
        EXPECT_EQ(f.model->gedaan, 2) << "a view change makes no step";
        EXPECT_FALSE(f.Edit4->isEnabled());
        f.verderbutton->click();
        // With n = 3 the routes run RRR, RRU, RUR, so the third one is the first whose text is
        // built after the change of view.
        EXPECT_EQ(f.model->routetekst, QStringLiteral("RUR"));
        EXPECT_EQ(f.model->gedaan, 3);
        kiesweergave(f, 3);
        // The label follows the view at once, while the edit also waits for the run to end:
        // changing p halfway would mix two probabilities in one table.
        EXPECT_TRUE(f.Label1->isEnabled());
        EXPECT_FALSE(f.Edit4->isEnabled()) << "not while the run is active";
        f.Stopbutton->click();
        EXPECT_TRUE(f.Edit4->isEnabled());
        EXPECT_TRUE(f.Startbutton->isEnabled());
    });
}

TEST(GridWindow, FastCatchesUpWithTheClockAndAnInterruptionMakesNoBurst)
{
    test::WithProfile profile;
    // Made before the window opens, so the run starts at time 0, and destroyed after it has
    // closed.
    ManualClock clock;
    withWindow([&](TroosterForm& f) {
        f.LMDSpinEdit2->setValue(8);
        f.SpeedButton2->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model->gedaan, 1) << "Begin makes the first route";
        EXPECT_EQ(f.Timer1->interval(), 15);
        clock.now = 150;
        // The count becomes 1 from Begin, 11 from catching up and 1 more: 13.
        f.Timer1Timer();
        // k = round(150 / 15 - 0) = 10: eleven catch-up routes, then one more.
        EXPECT_EQ(f.model->gedaan, 13);
        f.onderbrbutton->click();
        // 1350 ms pass while interrupted, worth 90 routes at 15 ms each. They must not be made up
        // for afterwards.
        clock.now = 1500;
        f.Timer1Timer();
        EXPECT_EQ(f.model->gedaan, 13) << "interrupted ticks do nothing";
        f.verderbutton->click();
        // The clock has not moved since Continue, so k = 0: one catch-up route and the one after
        // it, 13 + 2 = 15.
        f.Timer1Timer();
        EXPECT_EQ(f.model->gedaan, 15) << "no burst after continuing";
        // A second on the clock is worth about 67 routes, so the remaining 241 take a handful of
        // rounds. The limit of 100 only prevents an endless loop.
        for (int i = 0; i < 100 && f.stand.bezig; ++i) {
            clock.now += 1000;
            f.Timer1Timer();
        }
        EXPECT_FALSE(f.stand.bezig);
        // The last tick has more time to catch up than routes left, and must stop at exactly 2^8 =
        // 256.
        EXPECT_EQ(f.model->gedaan, 256);
        EXPECT_EQ(f.model->eindknoop(4)->aantal, 70) << "C(8, 4)";
        EXPECT_FALSE(f.Timer1->isActive());
    });
}

TEST(GridWindow, OutOfRangeSettingsAreRefusedVisibly)
{
    test::WithProfile profile;
    withWindow([](TroosterForm& f) {
        kiesweergave(f, 2);
        EXPECT_TRUE(f.Edit4->isEnabled());

        // The spin box itself accepts 13; it is the window that refuses it, marks the edit and
        // leaves the model at its last good n.
        f.LMDSpinEdit2->setValue(13);
        EXPECT_EQ(f.model->n, 4) << "n keeps its value";
        EXPECT_TRUE(invoergeweigerd(*f.LMDSpinEdit2));
        EXPECT_TRUE(f.model->geldig);
        f.LMDSpinEdit2->setValue(12);
        // Setting a value can go past 12, but the arrows cannot, so a user who steps does not run
        // into the refusal.
        f.LMDSpinEdit2->stepBy(1);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 12) << "the arrows stop at 12";
        EXPECT_FALSE(invoergeweigerd(*f.LMDSpinEdit2));
        // The grid has one node more in each column: 1 + 2 + ... + 13 = 91 for n = 12.
        EXPECT_EQ(f.model->knopen.size(), 91u);
        // Back to four steps, because the probability of the route checked at the end is worked
        // out for n = 4.
        f.LMDSpinEdit2->setValue(4);

        struct Case {
            const char* text;
            bool marked; // red, with the reason as its tool tip
            double p;
        };
        // An emptied edit is on its way to a new number: ignored, yet not marked.
        const Case cases[] = {{"0.5x", true, 0.5}, {"1.5", true, 0.5}, {"-0.1", true, 0.5}, {"0.3", false, 0.3},
                              {"1.5", true, 0.3},  {"", false, 0.3},   {"1", false, 1.0}};
        // The cases build on one another: p is the last accepted value, so "1.5" leaves 0.5 the
        // first time and 0.3 the second. Their order matters.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            f.Edit4->setText(QString::fromLatin1(c.text));
            EXPECT_EQ(invoergeweigerd(*f.Edit4), c.marked);
            EXPECT_EQ(f.Edit4->toolTip().isEmpty(), !c.marked);
            EXPECT_NEAR(double(f.model->p), c.p, 1e-15);
        }
        // The table ended with p = 1, so this is a real change. The route probability becomes 0.09
        // * 0.49 = 0.0441, where the old p would give 0.
        f.Edit4->setText(QStringLiteral("0.3"));
        // Rebuilt with the new p: one route with two successes and two failures.
        EXPECT_NEAR(double(f.model->eindknoop(2)->routekans), 0.3 * 0.3 * 0.7 * 0.7, 1e-15);
    });
}

TEST(GridWindow, OutputTakesTheGridPictureAndInfoShowsTwoBalloons)
{
    test::WithProfile profile;
    QImage shown;
    // Catches the output form before it is shown and takes its picture; the test compares that
    // picture with the grid as drawn.
    const tuitvoerbeeldtoner previous = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { shown = v.beeldbron; });
    withWindow([&](TroosterForm& f) {
        f.uitvoerbutton->click();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, f.bitmap);

        f.inforbutton->click();
        ASSERT_EQ(f.hints().size(), 2u);
        EXPECT_EQ(f.hints()[0]->pos(), f.mapToGlobal(QPoint(200, 300)));
        EXPECT_TRUE(f.hints()[0]->tekst().startsWith(QStringLiteral("Grid diagrams are used")));
        EXPECT_TRUE(f.hints()[1]->tekst().startsWith(QStringLiteral("You can show the routes")));
        QTest::mouseClick(f.hints()[1], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(f.hints()[0]->isVisible()) << "closing the second closes the first";
    });
    // The installed lambda writes to the local shown, so it must not stay in place after this
    // test.
    zetuitvoerbeeldtoner(previous);
}

TEST(GridWindow, RendersOfTheSideViews)
{
    test::WithProfile profile;
    const QString map = test::renderFolder(QStringLiteral("games"));
    withWindow([&](TroosterForm& f) {
        f.LMDSpinEdit2->setValue(6);
        kiesweergave(f, 1);
        f.Startbutton->click();
        // Begin and 20 times Next make 21 of the 2^6 = 64 routes, so the tables and the chart are
        // rendered half filled, during a run.
        for (int i = 0; i < 20; ++i)
            f.verderbutton->click();
        // The names are indexed by view number. View 0 has no side picture, so its place is empty
        // and the loop starts at 1.
        const char* names[] = {nullptr, "grid-routes-table.png", "grid-prob-table.png", "grid-bar-chart.png"};
        QImage previous;
        for (int view = 1; view <= 3; ++view) {
            kiesweergave(f, view);
            // The first round compares with a null image; after that, two successive views must
            // really differ.
            EXPECT_NE(f.bitmap, previous);
            previous = f.bitmap.copy();
            EXPECT_TRUE(f.grab().save(map + QLatin1Char('/') + QLatin1String(names[view])));
        }
        EXPECT_EQ(f.model->gedaan, 21);
    });
}
