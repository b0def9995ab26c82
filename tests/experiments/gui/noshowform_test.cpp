// The no-show window offscreen, opened through menu code 5004: flights at Normal speed, rows
// recomputed when a setting changes, the settings' limits, closing during a run, a render.
#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

#include "experiments/gui/noshowform.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

void withWindow(const std::function<void(Tshownoshowform&)>& body) { test::viastart<Tshownoshowform, 5>(5004, body); }

// Asks the table's model for its display text, so a test reads what the grid shows. Row and column
// count from zero.
QString cell(Tshownoshowform& f, int row, int column)
{
    QAbstractItemModel* m = f.DrawGrid1->model();
    return m->data(m->index(row, column)).toString();
}

} // namespace

TEST(NoShowWindow, FlightsWithoutNoShowsAndRowsFollowTheSettings)
{
    withWindow([](Tshownoshowform& f) {
        EXPECT_EQ(f.resultaten->title(), "Result");
        // At 0 percent everyone booked turns up, which takes chance out of the results.
        f.LMDSpinEdit2->setValue(0);
        f.SpeedButton1->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model.aantalvluchten(), 1) << "Begin simulates the first flight";
        EXPECT_FALSE(f.LMDSpinEdit5->isEnabled());
        // Starts at 1 because Begin already simulated a flight: nine ticks more make ten.
        for (int i = 1; i < 10; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.resultaten->title(), "Result of 10 simulations");
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 10);
        // Row 9 is the tenth flight, since the flight numbers start at 1.
        EXPECT_EQ(cell(f, 9, 0), "10");
        EXPECT_EQ(cell(f, 9, 4), "0");
        EXPECT_EQ(f.resultaatlabels[2]->text(), "0.00");
        // The chairs are locked during a run, so it must be stopped before the setting can change.
        f.Stopbutton->click();
        EXPECT_TRUE(f.LMDSpinEdit5->isEnabled());

        // Ten fewer chairs: each full flight of 100 has ten oversold at 800.
        f.LMDSpinEdit5->setValue(90);
        // This flight was simulated before the change, so its row is worked out again without a
        // new flight: 100 - 90 = 10, and 10 x 800 = 8000.
        EXPECT_EQ(cell(f, 0, 3), "10");
        EXPECT_EQ(cell(f, 0, 4), "8000");
    });
}

TEST(NoShowWindow, SettingsKeepToTheirLimits)
{
    withWindow([](Tshownoshowform& f) {
        // Each value lies one step outside its range and is set to the nearest limit. The model
        // must receive that limit too, not the value asked for.
        f.LMDSpinEdit5->setValue(0);
        EXPECT_EQ(f.LMDSpinEdit5->value(), 1);
        f.LMDSpinEdit2->setValue(100);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 99);
        EXPECT_EQ(f.model.percentage, 99);
        f.LMDSpinEdit3->setValue(10001);
        EXPECT_EQ(f.model.compensatie, 10000);
        // The graph still lays out at the limits.
        EXPECT_FALSE(f.PaintBox1->grab().isNull());
    });
}

TEST(NoShowWindow, ClosingDuringARunEndsIt)
{
    withWindow([](Tshownoshowform& f) {
        f.Startbutton->click();
        EXPECT_TRUE(f.stand.bezig);
        // Closing has to stop the run and unlock the settings; the window object still exists here
        // and can be read.
        f.sluitbutton->click();
        EXPECT_FALSE(f.stand.bezig);
        EXPECT_TRUE(f.LMDSpinEdit1->isEnabled());
    });
}

TEST(NoShowWindow, RenderWithItsGraph)
{
    withWindow([](Tshownoshowform& f) {
        f.LMDSpinEdit1->setValue(8);
        f.SpeedButton2->click();
        f.Startbutton->click();
        // One flight from Begin and 39 ticks make forty.
        for (int i = 1; i < 40; ++i)
            f.Timer1Timer();
        f.Stopbutton->click();
        EXPECT_EQ(f.model.aantalvluchten(), 40);
        // Lets pending layout and painting finish before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/noshow-40-flights.png"));
    });
}
