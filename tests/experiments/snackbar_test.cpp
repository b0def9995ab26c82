// The fast-food shop played from a table of arrival times.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <deque>
#include <limits>

#include "experiments/snackbar.h"
#include "platform/random.h"
#include "testsupport.h"

using namespace pm;

namespace {

// A shop whose customers arrive at the given minutes and never walk on.
tsnackbar winkel(std::int32_t personeel, std::int32_t duur, std::deque<long double> aankomsten)
{
    tsnackbar s;
    s.zetpersoneel(personeel);
    s.zetduur(duur);
    // Zero at every expected wait keeps customers in the queue; the table a new shop starts with
    // has non-zero entries, such as 15 at three minutes.
    s.doorlooppercentage.fill(0);
    // Shared ownership lets the source outlive this function inside the returned shop, and a copy
    // of the source goes on through the same table.
    auto vorige = std::make_shared<long double>(0);
    auto rest = std::make_shared<std::deque<long double>>(std::move(aankomsten));
    s.aankomstbron = [vorige, rest](long double) {
        if (rest->empty())
            return std::numeric_limits<long double>::infinity();
        // The shop asks for the gap since the previous arrival, not for a clock time: arrivals {1,
        // 3, 5} are handed out as 1, 2, 2, and after that an infinite gap means nobody else comes.
        const long double gat = rest->front() - *vorige;
        *vorige = rest->front();
        rest->pop_front();
        return gat;
    };
    s.start();
    return s;
}

// Steps on from wherever the shop stands, so a second call continues the same run; a minute
// already reached takes no step.
void totminuut(tsnackbar& s, int m)
{
    while (s.minuut < m)
        s.volgendestap();
}

} // namespace

TEST(FastFood, OneAssistantThreeCustomers)
{
    tsnackbar s = winkel(1, 5, {1, 2, 3});
    // Services run from 1 to 6, 6 to 11 and 11 to 16. At minute 12 two are finished and the third
    // has had one minute: 5 + 5 + 1 = 11 worked, and the minute before the first arrival idle.
    totminuut(s, 12);
    EXPECT_TRUE(s.wachtrij.empty());
    EXPECT_EQ(s.geholpen, 2);
    EXPECT_EQ(s.aanhetwerk, 1);
    // A wait counts as soon as service starts, so the third customer is already in: (0 + 4 + 8) /
    // 3 = 4.
    EXPECT_EQ(s.gemiddeldewachttekst(), "4.00 minutes");
    EXPECT_EQ(s.gewerkttekst(), "11 minutes");
    EXPECT_EQ(s.nietgewerkttekst(), "1 minutes");
    EXPECT_EQ(s.lengtetekst(), "12 minutes");
    totminuut(s, 17);
    EXPECT_EQ(s.geholpen, 3);
    EXPECT_EQ(s.aanhetwerk, 0);
    EXPECT_EQ(s.nietgewerkttekst(), "2 minutes");
    EXPECT_EQ(s.gewerkttekst(), "15 minutes");
    EXPECT_EQ(s.doorgelopen, 0);
}

TEST(FastFood, QueueBuildsWhileEveryAssistantIsBusy)
{
    tsnackbar s = winkel(1, 5, {1, 2, 3});
    // The customer arriving at minute 3 itself is already in the queue when the clock shows 3.
    totminuut(s, 3);
    EXPECT_EQ(s.wachtrij.size(), 2u);
    EXPECT_EQ(s.aanhetwerk, 1);
    EXPECT_EQ(s.geholpen, 0);
    // One served at once counts in the average as waiting 0.
    EXPECT_EQ(s.gemiddeldewachttekst(), "0.00 minutes");
}

TEST(FastFood, AverageWaitEmptyUntilTheFirstServiceStarts)
{
    tsnackbar s = winkel(2, 5, {2.5L});
    s.volgendestap();
    // With nobody served yet there is no average, and the text is empty rather than zero.
    EXPECT_EQ(s.gemiddeldewachttekst(), "");
    s.volgendestap();
    s.volgendestap();
    EXPECT_EQ(s.aanhetwerk, 1);
    EXPECT_EQ(s.gemiddeldewachttekst(), "0.00 minutes");
}

TEST(FastFood, ExpectedWaitRoundsHalvesToEven)
{
    struct Case {
        std::int32_t rij, duur, personeel, w;
    } cases[] = {
        {0, 5, 1, 2},  // 2.5
        {3, 5, 2, 10}, // 7.5 + 2.5
        {1, 3, 2, 3},  // 1.5 + 1.5
        {0, 1, 1, 0},  // 0.5
        {0, 3, 1, 2},  // 1.5
    };
    // The unrounded wait is rij * duur / personeel + duur / 2, rounded once at the end: for {1, 3,
    // 2} rounding each 1.5 separately would give 4 instead of 3.
    for (const Case& c : cases)
        EXPECT_EQ(verwachtewacht(c.rij, c.duur, c.personeel), c.w) << c.rij << " " << c.duur << " " << c.personeel;
}

TEST(FastFood, NobodyWalksOnAboveTwentyOrWhenServedAtOnce)
{
    // Everybody would walk on at any wait up to 20 but 15, the first waiting customer's; every
    // later one's is above 20.
    tsnackbar s = winkel(1, 30, {1, 2, 3, 4, 5});
    s.doorlooppercentage.fill(100);
    // With one assistant and 30 minutes a service, the expected waits are 15, 45, 75 and 105, so
    // only the first of them falls inside the table.
    s.doorlooppercentage[15] = 0;
    totminuut(s, 5);
    EXPECT_EQ(s.aanhetwerk, 1);
    EXPECT_EQ(s.doorgelopen, 0);
    EXPECT_EQ(s.wachtrij.size(), 4u);

    // Free assistants with nobody waiting serve at once, whatever the percentages.
    tsnackbar t = winkel(1, 1, {1, 3, 5});
    // Entry 0 is 100 as well, so a customer served at once would leave if the table were consulted
    // at all.
    t.doorlooppercentage.fill(100);
    totminuut(t, 7);
    EXPECT_EQ(t.doorgelopen, 0);
    EXPECT_EQ(t.geholpen, 3);
}

TEST(FastFood, PercentagesTakeWholeNumbersForOneToTwentyMinutes)
{
    tsnackbar s;
    EXPECT_EQ(s.doorlooppercentage[0], 0);
    EXPECT_EQ(s.doorlooppercentage[20], 100);
    // Entry 0 exists in the table but cannot be set; a refused minute or text leaves the old
    // percentage standing.
    EXPECT_FALSE(s.zetdoorlooppercentage(0, "50"));
    EXPECT_EQ(s.doorlooppercentage[0], 0);
    EXPECT_FALSE(s.zetdoorlooppercentage(3, "abc"));
    EXPECT_EQ(s.doorlooppercentage[3], 15);
    EXPECT_TRUE(s.zetdoorlooppercentage(11, "42"));
    EXPECT_EQ(s.doorlooppercentage[11], 42);
}

TEST(FastFood, StaffStaysWithinTheAssistantRecords)
{
    tsnackbar s;
    s.zetpersoneel(21);
    EXPECT_EQ(s.personeel, snackmaxpersoneel);
    s.zetpersoneel(0);
    EXPECT_EQ(s.personeel, 1);
    s.zetduur(0);
    EXPECT_EQ(s.bedieningsduur, 1);
    // The whole-number and the real duration must change together, also when the value is raised
    // to 1.
    EXPECT_EQ(s.bedieningsduurreeel, 1);
}

TEST(FastFood, ArrivalGapsAreExponentialAndNeverInfinite)
{
    // A fixed seed gives the same gaps on every run, so the tolerance below cannot fail by chance.
    programRandom().seed(3);
    long double som = 0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        const long double g = exponentielegat(0.6L);
        ASSERT_TRUE(std::isfinite(static_cast<double>(g)));
        ASSERT_GE(g, 0);
        som += g;
    }
    // The argument is a rate, so the mean gap is 1 / 0.6, about 1.667; over 20000 draws its
    // standard error is about 0.012, well inside 0.05.
    EXPECT_NEAR(static_cast<double>(som / n), 1 / 0.6, 0.05);
}

TEST(FastFood, ClockAtHundredMinutes)
{
    const QSize vak(200, 200);
    const tklokwijzers k = klokwijzers(vak, 100);
    const double r = static_cast<double>(k.straal);
    EXPECT_EQ(r, 80);
    // Minute hand at eight: 240 degrees clockwise from twelve.
    const double pi = 3.14159265358979323846;
    // Screen y grows downwards, hence the minus before the cosine; at 240 degrees both sine and
    // cosine are negative, which puts the tip left of and below the centre.
    EXPECT_NEAR(k.minuut.x(), 100 + 0.9 * r * std::sin(4 * pi / 3), 1e-9);
    EXPECT_NEAR(k.minuut.y(), 100 - 0.9 * r * std::cos(4 * pi / 3), 1e-9);
    EXPECT_LT(k.minuut.x(), 100);
    EXPECT_GT(k.minuut.y(), 100);
    // Hour hand two thirds from one (30 degrees) to two (60 degrees): 50 degrees.
    EXPECT_NEAR(k.uur.x(), 100 + 0.7 * r * std::sin(50 * pi / 180), 1e-9);
    EXPECT_NEAR(k.uur.y(), 100 - 0.7 * r * std::cos(50 * pi / 180), 1e-9);

    QImage beeld(vak, QImage::Format_RGB32);
    tekenklok(beeld, 100, QColor(240, 240, 240));
    const QColor teal(0, 128, 128);
    // Half way along each hand lies teal; twelve o'clock's mark too.
    auto halfweg = [&](QPointF tip) { return QPointF((tip.x() + 100) / 2, (tip.y() + 100) / 2).toPoint(); };
    EXPECT_EQ(beeld.pixelColor(halfweg(k.minuut)), teal);
    EXPECT_EQ(beeld.pixelColor(halfweg(k.uur)), teal);
    EXPECT_EQ(beeld.pixelColor(100, 20), teal);
    // A new QImage has uninitialised pixels, so this point, clear of both hands, shows that the
    // background was painted too.
    EXPECT_EQ(beeld.pixelColor(100, 150), QColor(240, 240, 240));
    beeld.save(test::renderFolder("experiments") + "/clock-100.png");
}
