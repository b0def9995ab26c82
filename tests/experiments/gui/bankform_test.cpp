// The Banks window offscreen, opened through menu code 5013: Begin and Next at Step, a game
// at Normal, keys after Stop, and a render with two dice on one cell.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "experiments/gui/bankform.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

void withWindow(const std::function<void(Tbankform&)>& body) { test::viastart<Tbankform, 3>(5013, body); }

} // namespace

// Plays one game a click at a time, calling the timer's handler directly so that no real time has
// to pass.
TEST(BanksWindow, StepPlaysPhaseByPhase)
{
    withWindow([](Tbankform& f) {
        f.BitBtn2->click();
        EXPECT_EQ(f.DrawGrid2->item(1, 0)->text(), "A-1");
        f.Startbutton->click();
        EXPECT_EQ(f.model.fase, 1) << "Begin makes the first phase";
        f.verderbutton->click();
        EXPECT_EQ(f.model.fase, 2) << "the first Next throws the dice";
        EXPECT_EQ(f.DrawGrid2->item(1, 1)->text(), "") << "without paying";
        // The tick is given by hand while the speed is still Step: fase must stay 2 until Next is
        // clicked again.
        f.Timer1Timer(); // the idle Step timer
        EXPECT_EQ(f.model.fase, 2);
        f.verderbutton->click();
        EXPECT_EQ(f.model.gespeeld, 1);
        EXPECT_TRUE(f.spellabel->text().startsWith("Game 1   Throw:"));
        EXPECT_EQ(f.DrawGrid2->item(7, 2)->text(), "3");

        // The speed changes while the run goes on, without a new Begin, so the count goes on from
        // 1 to 2.
        f.SpeedButton1->click();
        f.Timer1Timer();
        EXPECT_EQ(f.model.gespeeld, 2) << "a tick at Normal finishes a game";
        f.Stopbutton->click();
        // Taken after Stop, as the value both key presses must leave unchanged.
        const int played = f.model.gespeeld;
        QTest::keyClick(&f, Qt::Key_Space);
        QTest::keyClick(&f, Qt::Key_3);
        EXPECT_EQ(f.model.gespeeld, played);
        EXPECT_EQ(f.stand.snelheid, 1) << "keys do nothing after Stop";
    });
}

TEST(BanksWindow, RenderWithTwoDiceOnOneCell)
{
    withWindow([](Tbankform& f) {
        f.model.keuze = {0, 0, 1, 3, 4, 5};
        f.SpeedButton0->click();
        f.Startbutton->click();
        f.verderbutton->click();
        // Set only after the first Next, because that click throws the dice and would replace
        // these values. The two equal values give the two dice on one cell, and the second Next
        // goes on with them.
        f.model.stenen = {2, 2, 5};
        f.verderbutton->click();
        f.tekenautos();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/banks-board.png"));
    });
}
