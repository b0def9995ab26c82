// The law-of-small-numbers window offscreen, opened through menu code 5021: without a county
// table, and on a fixture table with its sorting and simulation.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "experiments/gui/countiesform.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Swaps in a county table for the length of a test. The member saved is filled before the
// constructor's body replaces the table, so it holds the earlier one, and the destructor puts that
// back even when a test ends early. Create it before the window opens.
struct WithTable {
    explicit WithTable(tcountytabel t) : saved(countytabel()) { zetcountytabel(std::move(t)); }
    ~WithTable() { zetcountytabel(std::move(saved)); }
    tcountytabel saved;
};

QString cell(QTableView* t, int row, int column)
{
    QAbstractItemModel* m = t->model();
    return m->data(m->index(row, column)).toString();
}

} // namespace

TEST(SmallNumbersWindow, WithoutATableSaysSo)
{
    WithTable none({});
    test::viastart<Tcountiesform, 1>(5021, [](Tcountiesform& f) {
        EXPECT_TRUE(f.geentabel->isVisible());
        EXPECT_EQ(f.geentabel->text(), "The table of counties is not available.");
        EXPECT_FALSE(f.Button2->isEnabled());
        EXPECT_FALSE(f.DrawGrid1->isVisible());
        f.sluitbutton->click();
    });
}

TEST(SmallNumbersWindow, SimulatesAndSortsAFixture)
{
    tcountytabel t;
    // The names run against the amounts: i = 0 gives S8 with 50, i = 8 gives S0 with 450. S0 goes
    // in last, so finding it in the top row proves a sort.
    for (int i = 0; i < 9; ++i)
        t.push_back({QStringLiteral("S%1").arg(8 - i), QStringLiteral("C%1").arg(i), 50 * (i + 1), 0, 0});
    WithTable fixture(std::move(t));
    test::viastart<Tcountiesform, 1>(5021, [](Tcountiesform& f) {
        EXPECT_FALSE(f.geentabel->isVisible());
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 9);
        EXPECT_EQ(cell(f.DrawGrid1, 0, 0), "S0") << "sorted by state at opening";
        EXPECT_EQ(f.SpinEdit2->maximum(), 4);
        f.SpinEdit1->setValue(0);
        f.Button2->click();
        EXPECT_EQ(cell(f.DrawGrid2, 0, 1), "0.0000 -  0.0000");
        // The first call on column 2 sorts upwards, with 50 on top; the second on the same column
        // turns the order round.
        f.DrawGrid1MouseDown(2);
        EXPECT_EQ(cell(f.DrawGrid1, 0, 2), "50");
        f.DrawGrid1MouseDown(2);
        EXPECT_EQ(cell(f.DrawGrid1, 0, 2), "450");
        f.Button2->click();
        EXPECT_EQ(cell(f.DrawGrid1, 0, 2), "450") << "a simulation keeps the sort column and direction";
        EXPECT_EQ(cell(f.DrawGrid1, 8, 2), "50");
        // Two rows at either end of the nine leave 9 - 2 x 2 = 5 in the middle. The maximum of 4
        // still leaves one.
        f.SpinEdit2->setValue(2);
        EXPECT_EQ(cell(f.DrawGrid2, 1, 0), "middle 5");
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/small-numbers-fixture.png"));
    });
}
