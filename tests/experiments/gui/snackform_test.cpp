// The fast-food window offscreen, opened through menu code 5006, with a played table of
// arrivals: the counters after whole minutes, the grids' input and a render after an hour.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "experiments/gui/snackform.h"
#include "games/simvensters.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

void withWindow(const std::function<void(Tshowsnackform&)>& body)
{
    test::viastart<Tshowsnackform, 5>(5006, body);
}

// Replaces the model's source of arrivals by a fixed list. The list gives moments, the model asks
// for the time since the previous arrival, so the differences are returned: {1, 4} gives 1 and
// then 3. The moments must therefore ascend. The state sits behind shared pointers, so copies of
// the std::function go on in the same list and do not each start again.
void arrivals(Tshowsnackform& f, std::deque<long double> at)
{
    auto last = std::make_shared<long double>(0);
    auto rest = std::make_shared<std::deque<long double>>(std::move(at));
    f.model.aankomstbron = [last, rest](long double) {
        // After the last moment the next customer never comes; infinity keeps the model from
        // asking for another arrival within the run.
        if (rest->empty())
            return std::numeric_limits<long double>::infinity();
        // The gap needs the old value of last, and last needs the front, so both are read before
        // the front is removed.
        const long double gap = rest->front() - *last;
        *last = rest->front();
        rest->pop_front();
        return gap;
    };
}

// Column 1 is the percentage of customers who walk on at a given length of queue; at 0 everybody
// stays, so the counters follow from the arrivals alone.
void noWalkOn(Tshowsnackform& f)
{
    for (QTableWidget* g : f.grids)
        for (int r = 0; r < 10; ++r)
            g->item(r, 1)->setText(QStringLiteral("0"));
}

} // namespace

TEST(FastFoodWindow, OneAssistantServesThreeArrivals)
{
    withWindow([](Tshowsnackform& f) {
        noWalkOn(f);
        // One assistant who takes 5 minutes a customer: with arrivals at 1, 2 and 3 the services
        // run from 1 to 6, 6 to 11 and 11 to 16.
        f.SpinEdit3->setValue(1);
        f.SpinEdit2->setValue(5);
        arrivals(f, {1, 2, 3});
        f.SpeedButton1->click();
        f.Startbutton->click();
        EXPECT_EQ(f.model.minuut, 1) << "Begin performs minute 1";
        EXPECT_FALSE(f.SpinEdit1->isEnabled());
        EXPECT_FALSE(f.grids[0]->isEnabled());
        // After minute 12 two customers are done and the third is being served, so the queue is
        // empty. The waits were 0, 4 and 8 minutes, a mean of 4.00 over the three whose service
        // has begun. The assistant was idle before the first arrival, so 11 of the 12 minutes are
        // worked.
        while (f.model.minuut < 12)
            f.Timer1Timer();
        EXPECT_EQ(f.rijlabel->text(), "0");
        EXPECT_EQ(f.geholpenlabel->text(), "2");
        EXPECT_EQ(f.wachtlabel->text(), "4.00 minutes");
        EXPECT_EQ(f.gewerktlabel->text(), "11 minutes");
        EXPECT_EQ(f.nietgewerktlabel->text(), "1 minutes");
        EXPECT_EQ(f.lengtelabel->text(), "12 minutes");
        EXPECT_EQ(f.doorgelopenlabel->text(), "0");
        // The third service ends at 16. At 17 the worked time is 15 minutes, which leaves 2
        // without work.
        while (f.model.minuut < 17)
            f.Timer1Timer();
        EXPECT_EQ(f.geholpenlabel->text(), "3");
        EXPECT_EQ(f.nietgewerktlabel->text(), "2 minutes");
        f.Stopbutton->click();
        EXPECT_TRUE(f.SpinEdit1->isEnabled());
        EXPECT_TRUE(f.grids[1]->isEnabled());
    });
}

TEST(FastFoodWindow, GridsTakeDigitsOnlyAndStaffStopsAtTwenty)
{
    withWindow([](Tshowsnackform& f) {
        QTableWidget* g = f.grids[1];
        EXPECT_EQ(g->item(0, 0)->text(), "11");
        EXPECT_FALSE(g->item(0, 0)->flags() & Qt::ItemIsEditable) << "the minutes are fixed";
        // Goes through the cell's real editor, because setText on the item would pass by the
        // filter on typed characters.
        g->setCurrentCell(0, 1);
        g->editItem(g->item(0, 1));
        auto* editor = g->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The old value is selected so that typing replaces it and does not add to it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("4x2a"));
        EXPECT_EQ(editor->text(), "42");
        // Return closes the editor and stores its text in the cell, from where it reaches the
        // model.
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // The model's list is indexed by the number in the first column: row 0 of the second grid
        // is 11, not 0 or 10.
        EXPECT_EQ(f.model.doorlooppercentage[11], 42);
        EXPECT_EQ(f.model.doorlooppercentage[0], 0);

        f.SpinEdit3->setValue(21);
        EXPECT_EQ(f.SpinEdit3->value(), 20);
        EXPECT_EQ(f.model.personeel, 20);
        f.SpinEdit2->setValue(1000);
        EXPECT_EQ(f.SpinEdit2->value(), 999);
    });
}

TEST(FastFoodWindow, RenderAfterAnHour)
{
    withWindow([](Tshowsnackform& f) {
        f.SpinEdit1->setValue(8);
        f.SpeedButton2->click();
        f.Startbutton->click();
        while (f.model.minuut < 60)
            f.Timer1Timer();
        f.Stopbutton->click();
        EXPECT_EQ(f.lengtelabel->text(), "60 minutes");
        // The arrivals are random here, so no exact number can be expected.
        EXPECT_GT(f.model.geholpen, 0);
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(test::renderFolder("experiments") + "/fastfood-60min.png"));
    });
}
