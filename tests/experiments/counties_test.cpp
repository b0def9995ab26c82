// The law of small numbers on a fixture of seven counties: the groups by percentage, a
// model percentage of 0, sorting by columns and reversing, and the table's text form.
#include <gtest/gtest.h>

#include "experiments/counties.h"

using namespace pm;

namespace {

// Tests how counties are grouped by their percentage of cases, simulated under a model, sorted by
// column and read from text. The seven counties here are small enough to check by hand, and they
// are deliberately not in state order. A tcounties is built on the table, T is set before
// bepaalmat computes the groups, and the tests then read results as cell texts through groepcel
// and cel. Grouping needs another order than the one on display, so bepaalmat has to leave the
// table as the user sorted it.
tcountytabel seven()
{
    const int populations[7] = {100, 200, 300, 1000, 5000, 20000, 100000};
    const int cases[7] = {1, 0, 1, 0, 1, 3, 14};
    const char* states[7] = {"Utah", "Ohio", "Iowa", "Maine", "Texas", "Idaho", "Kansas"};
    tcountytabel t;
    for (int i = 0; i < 7; ++i)
        t.push_back({QString::fromLatin1(states[i]), QStringLiteral("C%1").arg(i), populations[i], cases[i],
                     static_cast<long double>(cases[i]) / populations[i]});
    return t;
}

} // namespace

TEST(SmallNumbers, GroupsOfTheFixture)
{
    tcountytabel t = seven();
    tcounties m(t);
    // T counties go into both the lowest and the highest group, and the remaining 7 - 2 * 2 = 3
    // form the middle.
    m.T = 2;
    m.bepaalmat();
    EXPECT_EQ(m.groepcel(1, 1), "0.0000 -  0.0000");
    // Mean population of Ohio and Maine, the two without cases: (200 + 1000) / 2.
    EXPECT_EQ(m.groepcel(2, 1), "600");
    EXPECT_EQ(m.groepcel(0, 2), "middle 3");
    EXPECT_EQ(m.groepcel(1, 2), "0.0140 -  0.0200");
    // Kansas, Idaho and Texas: 125000 / 3 = 41666.7, rounded to a whole number.
    EXPECT_EQ(m.groepcel(2, 2), "41667");
    EXPECT_EQ(m.groepcel(1, 3), "0.3333 -  1.0000");
    EXPECT_EQ(m.groepcel(2, 3), "200");
    EXPECT_EQ(m.groepcel(0, 1), "2 counties with lowest percentage");
    EXPECT_EQ(m.cel(0, 1), "Idaho") << "the table is back in its sort order (state)";
    // With T = 3 one county is left for the middle; 4 would need eight counties.
    EXPECT_EQ(m.maxT(), 3);
}

TEST(SmallNumbers, NoCancerInTheModel)
{
    tcountytabel t = seven();
    tcounties m(t);
    // Set before simuleer, which draws the new case counts from it and replaces those of the
    // fixture.
    m.percentage = 0;
    m.T = 2;
    m.simuleer();
    m.bepaalmat();
    for (const tcounty& c : m.tabel())
        EXPECT_EQ(c.gevallen, 0);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(m.groepcel(1, r), "0.0000 -  0.0000");
}

TEST(SmallNumbers, ColumnClicksSortAndReverse)
{
    tcountytabel t = seven();
    tcounties m(t);
    m.klik(2); // by population, ascending
    EXPECT_EQ(m.cel(2, 1), "100");
    m.klik(2); // again: reversed
    EXPECT_TRUE(m.aflopend);
    // Large numbers are shown with a blank between the thousands.
    EXPECT_EQ(m.cel(2, 1), "100 000");
    m.klik(0); // another column keeps the direction
    EXPECT_EQ(m.cel(0, 1), "Utah");
    EXPECT_EQ(m.cel(0, 7), "Idaho");
    m.T = 2;
    m.bepaalmat();
    EXPECT_EQ(m.cel(0, 1), "Utah") << "the groups keep the sort column and direction";
    // Idaho, last in descending order, has 3 / 20000 = 0.015 percent.
    EXPECT_EQ(m.cel(4, 7), "0.015");
}

TEST(SmallNumbers, TableTextSkipsWhatIsNoCounty)
{
    const tcountytabel t = leescountytabel("Texas\tLoving County\t45\nbroken line\nHawaii\tKalawao County\t83\nX\tY\tabc\n");
    // A line without tabs and a population that is no number are dropped, so Hawaii moves up to
    // index 1.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].county, "Kalawao County");
    EXPECT_EQ(t[1].inwoners, 83);
}
