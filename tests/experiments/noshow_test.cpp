// Overbooking: the expected loss and its normal approximation, flights and the table's
// values under changed settings, and the graph's layout with fixed text measures.
#include <gtest/gtest.h>

#include "../core/vastemaat.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "experiments/noshow.h"
#include "platform/random.h"

using namespace pm;

TEST(NoShowCost, MatchesTheNormalApproximation)
{
    struct Case {
        int seats;
        long double extra, percentage;
        long double expected;
    };
    // With 50 seats, no extra tickets and 10 % no-shows, 5 seats stay empty on average: 5 x 500 =
    // 2500, and the normal approximation adds 2.23. The lowest of the first three is near 5 extra
    // tickets, where the two kinds of loss balance.
    const Case cases[] = {
        {50, 0, 10, 2502.23L}, {50, 5, 10, 1065.97L}, {50, 10, 10, 3208.37L},
        // Without no-shows sigma is 0: empty seats cost nothing, each extra ticket 800.
        {50, 0, 0, 0}, {50, 5, 0, 4000},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(cost(c.seats, c.extra, c.percentage, 800, 500)), static_cast<double>(c.expected), 0.005)
            << "k = " << static_cast<double>(c.extra) << ", " << static_cast<double>(c.percentage) << " %";
}

TEST(NoShowCost, NormalDistributionFunction)
{
    EXPECT_NEAR(P1(0), 0.5, 1e-7);
    EXPECT_NEAR(P1(1.96), 0.9750021, 1e-7);
    // The margin is far smaller than that of the approximation itself, because the two tails must
    // mirror each other and not merely both be near the true value.
    EXPECT_NEAR(P1(-1.0), 1 - P1(1.0), 1e-15);
    EXPECT_NEAR(P1(-1.0), 0.1586553, 1e-7);
    // The true value is about 1.6e-18 and not 0, so this exact comparison shows that expo cuts off
    // very small results.
    EXPECT_EQ(expo(-41), 0.0L);
    EXPECT_NEAR(static_cast<double>(expo(-1)), 0.36787944, 1e-8);
}

TEST(NoShowFlights, FullFlightsWithoutNoShows)
{
    tnoshow m;
    // Without no-shows every ticket holder turns up, so the outcome is the same whatever the
    // generator draws.
    m.percentage = 0;
    m.start();
    RandomGenerator toeval(3);
    for (int i = 0; i < 5; ++i)
        m.volgendestap(toeval);
    EXPECT_EQ(m.vluchten, std::vector<std::int32_t>(5, 100));
    // Column 0 is the flight's number and so not 0; the other four are differences or losses.
    for (int kolom = 1; kolom < 5; ++kolom)
        EXPECT_EQ(m.cel(kolom, 3), "0") << kolom;
    EXPECT_EQ(m.cel(0, 3), "3");
    EXPECT_EQ(m.resultaat(2), "0.00");
    EXPECT_EQ(m.resultaatkop(), "Result of 5 simulations");
}

TEST(NoShowFlights, RowsFollowTheCurrentSettings)
{
    tnoshow m;
    // A flight stores just the number of people who showed up. With 100 seats, 95 leaves 5 empty,
    // a loss of 5 x 500 = 2500, and 103 is 3 too many, 3 x 800 = 2400.
    m.vluchten = {95, 103};
    EXPECT_EQ(m.cel(1, 1), "5") << "ticket holders who did not show up";
    EXPECT_EQ(m.cel(2, 1), "5");
    EXPECT_EQ(m.cel(4, 1), "2500");
    EXPECT_EQ(m.cel(4, 2), "2400");
    // The cells are computed when asked for, so a new setting changes old flights as well: 5 x 600
    // = 3000.
    m.opbrengst = 600;
    EXPECT_EQ(m.cel(4, 1), "3000");
    // With 90 seats the same 95 people are 5 too many, so the loss becomes 5 x 800 = 4000.
    m.stoelen = 90;
    EXPECT_EQ(m.cel(2, 1), "0");
    EXPECT_EQ(m.cel(3, 1), "5");
    EXPECT_EQ(m.cel(4, 1), "4000");
    EXPECT_EQ(m.cel(1, 1), "-5") << "the column is S + k - P under the new seats";
}

TEST(NoShowFlights, ResultsReferToFlightsTimesSeats)
{
    tnoshow m;
    m.stoelen = 50;
    m.vluchten = {45, 52};
    // No flight is simulated here, so the totals are set by hand and must agree with the flights:
    // 50 - 45 = 5 empty and 52 - 50 = 2 overbooked.
    m.leegtotaal = 5;
    m.overboekttotaal = 2;
    EXPECT_EQ(m.resultaat(0), "5");
    EXPECT_EQ(m.resultaat(1), "2");
    // The mean loss per flight: (5 x 500 + 2 x 800) / 2 = 2050. The percentages below are of 2 x
    // 50 = 100 seats.
    EXPECT_EQ(m.resultaat(2), "2050.00");
    EXPECT_EQ(m.resultaat(3), "5.00");
    EXPECT_EQ(m.resultaat(4), "2.00");
    // Without flights the results stay blank, as there is nothing to divide by.
    tnoshow leeg;
    EXPECT_EQ(leeg.resultaat(2), "");
    EXPECT_EQ(leeg.resultaatkop(), "Result");
}

TEST(NoShowFlights, TableShowsTheLast198)
{
    tnoshow m;
    m.vluchten.assign(250, 100);
    EXPECT_EQ(m.tabelrijen(), noshowmaxrijen);
    // The rows keep the flights' own numbers: the first of the last 198 out of 250 is 250 - 198 +
    // 1 = 53. Row 199 does not exist and gives an empty text.
    EXPECT_EQ(m.cel(0, 1), "53");
    EXPECT_EQ(m.cel(0, 198), "250");
    EXPECT_EQ(m.cel(0, 199), "");
}

TEST(NoShowGraph, Layout)
{
    const test::VasteMaat maat;
    // A copy, so the changed size does not reach the shared kleinfont.
    QFont f = kleinfont;
    f.setPointSize(10);
    tnoshow m; // 100 seats, 20 %: equal at 25 extra tickets, so the raw range runs to 50
    tverliesvorm v = verliesvorm(m, 500, 300, f, maat);
    const t_as& h = v.assen.horizontaal;
    const t_as& vert = v.assen.verticaal;
    EXPECT_EQ(h.minimum, 0);
    EXPECT_EQ(h.maximum, 60) << "the round scale covers 50 with steps of 10";
    EXPECT_EQ(h.aantalintervallen, 6);
    EXPECT_EQ(h.rechts, 500 - 5 * 8);
    EXPECT_EQ(vert.boven, 10);
    EXPECT_EQ(vert.onder, 300 - 3 * vert.labelhoogte);
    EXPECT_EQ(h.links, vert.links);
    // A hundred equal steps give 101 points with both ends included, so index 50 is exactly the
    // middle.
    ASSERT_EQ(v.kromme.size(), 101u);
    EXPECT_EQ(v.kromme.front().x(), h.links);
    EXPECT_EQ(v.kromme.back().x(), h.rechts);
    EXPECT_GE(vert.maximum, static_cast<long double>(cost(100, 0, 20, 800, 500)));

    // Without no-shows and extra tickets the curve starts at 0 and rises with k times 800:
    // 9600 at the end of a range of 12.
    m.percentage = 0;
    // h and vert refer into v and change with this assignment, so the checks on the first layout
    // must come before it.
    v = verliesvorm(m, 500, 300, f, maat);
    const t_as& h0 = v.assen.horizontaal;
    const t_as& v0 = v.assen.verticaal;
    EXPECT_EQ(h0.maximum, 12);
    EXPECT_EQ(v0.maximum, 10000);
    EXPECT_EQ(v.kromme.front().y(), v0.onder);
    // The axis runs to 10000, so 9600 lies at 0.96 of its height; halfway, at 6 extra tickets,
    // 4800 lies at 0.48.
    EXPECT_EQ(v.kromme.back().y(), lijnpixel(v0.onder + (v0.boven - v0.onder) * 0.96L));
    EXPECT_EQ(v.kromme[50].y(), lijnpixel(v0.onder + (v0.boven - v0.onder) * 0.48L)) << "a straight line";
}
