// The one-armed bandit: exact pay-out against counting every combination, refused edits, one
// play, the run's hour table and texts, and the picture and clock geometry.
#include <gtest/gtest.h>

#include <functional>

#include "experiments/bandit.h"

using namespace pm;

namespace {

// Tests the fruit machine's pay-out calculation, its editing rules, the bookkeeping of a run, and
// the geometry of the picture and clock. These constants index m.schijven, so their order must be
// that of the machine's symbols, with meloen last. maakfruitmachine builds a calculated machine;
// code that writes stops or amounts directly must call docalculations afterwards, while
// zetstoptekst and zetbedragtekst recalculate themselves. A play goes from stop numbers through
// fruitspel to an outcome, which boek adds to the run and to the win counts kept in the machine's
// prizes.
enum { ananas, bar, sinas, kers, bel, pruim, meloen };

// The result of a full count: wins per prize index, the coins paid in total, and the number of
// combinations played.
struct telling {
    std::vector<std::int64_t> winsten;
    std::int64_t betaald = 0;
    std::int64_t n = 0;
};

// Plays every combination of stops once.
telling tel(const tfruitmachine& m)
{
    telling t;
    t.winsten.assign(m.prijzen.size(), 0);
    // Stop numbers run from 0 to the reel's total less one, so the totals must be up to date
    // before this loop.
    for (std::int32_t a = 0; a < m.totaal[0]; ++a)
        for (std::int32_t b = 0; b < m.totaal[1]; ++b)
            for (std::int32_t c = 0; c < m.totaal[2]; ++c) {
                const tfruituitkomst u = fruitspel(m, {a, b, c});
                ++t.n;
                // A losing combination has prijs -1 and must not be used as an index.
                if (u.prijs >= 0) {
                    ++t.winsten[static_cast<std::size_t>(u.prijs)];
                    // The amount may be negative, as in the "uneven" machine, so the sum can go
                    // down as well.
                    t.betaald += m.prijzen[static_cast<std::size_t>(u.prijs)]->bedrag;
                }
            }
    return t;
}

// wijzig writes straight into the machine's fields and leaves the recalculation to the test.
struct machinegeval {
    const char* naam;
    std::function<void(tfruitmachine&)> wijzig;
};

class BanditPayout : public ::testing::TestWithParam<machinegeval> {};

TEST_P(BanditPayout, ReducedCombinationsAreTheFirstMatchWinsAndEIsTheMeanPayment)
{
    tfruitmachine m;
    maakfruitmachine(m);
    GetParam().wijzig(m);
    // Without this the totals, combinations and expected value would still be those of the
    // standard machine, and tel would play the wrong number of stops.
    docalculations(m);
    const telling t = tel(m);
    // The cast comes first so that the product is computed in 64 bits. A wrong count here would
    // make the comparisons below meaningless, so the test stops.
    ASSERT_EQ(t.n, static_cast<std::int64_t>(m.totaal[0]) * m.totaal[1] * m.totaal[2]);
    for (std::size_t j = 0; j < m.prijzen.size(); ++j)
        EXPECT_EQ(m.prijzen[j]->combinaties, t.winsten[j]) << "prize " << j + 1;
    // Every combination is equally likely, so the expected payment is the plain mean: coins paid
    // divided by combinations.
    EXPECT_NEAR(static_cast<double>(m.verwacht), static_cast<double>(t.betaald) / t.n, 1e-12);
}

// GoogleTest accepts only letters, digits and underscores in these names, which is why the machine
// names have no blanks.
INSTANTIATE_TEST_SUITE_P(
    Machines, BanditPayout,
    ::testing::Values(
        machinegeval{"standard", [](tfruitmachine&) {}},
        machinegeval{"nobellonroll1", [](tfruitmachine& m) { m.schijven[bel]->stop[0] = 0; }},
        machinegeval{"manycherries",
                     [](tfruitmachine& m) {
                         // Three counts, one for each reel. The next line takes bar off the second
                         // reel, so three bars can no longer come up.
                         m.schijven[kers]->stop = {6, 5, 4};
                         m.schijven[bar]->stop[1] = 0;
                     }},
        machinegeval{"uneven",
                     [](tfruitmachine& m) {
                         // Zeros spread over different reels give symbols that are missing on one
                         // reel yet present on the others.
                         m.schijven[ananas]->stop = {3, 0, 2};
                         m.schijven[pruim]->stop = {0, 7, 1};
                         m.schijven[sinas]->stop = {2, 0, 9};
                         // A negative amount must lower the expected value instead of being
                         // dropped from it.
                         m.prijzen[4]->bedrag = -7;
                     }}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(BanditMachine, StandardMachineHas22StopsPerReelAndPays8738Of10648)
{
    tfruitmachine m;
    maakfruitmachine(m);
    EXPECT_EQ(m.totaal, (std::array<std::int32_t, 3>{22, 22, 22}));
    // No docalculations is needed here, since maakfruitmachine leaves the totals filled in.
    const telling t = tel(m);
    EXPECT_EQ(t.betaald, 8738);
    std::int64_t winnend = 0;
    for (auto w : t.winsten)
        winnend += w;
    EXPECT_EQ(winnend, 2034);
    // 22 * 22 * 22 = 10648 combinations, and 8738 / 10648 = 0.8206.
    EXPECT_EQ(fruitpercentage(m), QStringLiteral("82.06%"));
    EXPECT_EQ(m.prijzen[1]->combinaties, 8);
    // A prize points at the machine's own symbol object, so the addresses are compared. Replacing
    // an object in schijven would leave the prize with the old address.
    EXPECT_EQ(m.prijzen[1]->symbolen[0], m.schijven[bar].get());
}

TEST(BanditMachine, CommittedCountsChangeTotalsAndPercentage)
{
    // Each case edits the first reel only. Setting bel to 0 takes its 10 stops away, 22 - 10 = 12;
    // kers goes from 1 to 2, which gives 23.
    struct geval {
        int symbool;
        QString tekst;
        std::array<std::int32_t, 3> totaal;
        QString percentage;
    };
    const geval gevallen[] = {
        {bel, QStringLiteral("0"), {12, 22, 22}, QStringLiteral("107.75%")},
        {kers, QStringLiteral("2"), {23, 22, 22}, QStringLiteral("89.18%")},
        // A negative count is ignored and leaves the machine as it is.
        {kers, QStringLiteral("-3"), {22, 22, 22}, QStringLiteral("82.06%")},
    };
    for (const geval& g : gevallen) {
        tfruitmachine m;
        maakfruitmachine(m);
        // An empty return means that there is nothing to report. The ignored negative count
        // returns it too, so the totals have to show that nothing changed.
        EXPECT_TRUE(zetstoptekst(m, g.symbool, 0, g.tekst).isEmpty());
        EXPECT_EQ(m.totaal, g.totaal) << g.tekst.toStdString();
        EXPECT_EQ(fruitpercentage(m), g.percentage) << g.tekst.toStdString();
    }
}

TEST(BanditMachine, AmountChangesMoveEByAmountTimesCombinations)
{
    tfruitmachine m;
    maakfruitmachine(m);
    // The starting value, against which both changes below are measured together.
    const long double e = m.verwacht;
    EXPECT_TRUE(zetbedragtekst(m, 1, QStringLiteral("101")).isEmpty());
    // Raising the amount from 100 to 101 adds one coin in each of this prize's 8 combinations.
    EXPECT_NEAR(static_cast<double>(m.verwacht - e), 8.0 / 10648, 1e-15);
    EXPECT_TRUE(zetbedragtekst(m, 0, QStringLiteral("201")).isEmpty());
    // The first prize has a single combination and goes from 200 to 201, so the sum becomes 8 + 1
    // = 9.
    EXPECT_NEAR(static_cast<double>(m.verwacht - e), 9.0 / 10648, 1e-15);
    // An empty text leaves the amount.
    EXPECT_TRUE(zetbedragtekst(m, 1, QString()).isEmpty());
    EXPECT_EQ(m.prijzen[1]->bedrag, 101);
    const long double voor = m.verwacht;
    // Unlike a negative stop count, a negative amount is accepted and stored.
    EXPECT_TRUE(zetbedragtekst(m, 10, QStringLiteral("-3")).isEmpty());
    EXPECT_EQ(m.prijzen[10]->bedrag, -3);
    EXPECT_LT(m.verwacht, voor);
}

TEST(BanditMachine, RefusedEntriesKeepTheMachineAndSayWhy)
{
    // doe brings the machine into the state wanted, makes the refused edit last, and returns its
    // message.
    struct geval {
        const char* naam;
        std::function<QString(tfruitmachine&)> doe;
        QString melding;
    };
    // The large count would give about 10000000 * 22 * 22 = 4.84e9 combinations, beyond 32 bits.
    // The amount 2147483647 still fits in 32 bits by itself and becomes too large only when
    // multiplied by its combinations.
    const geval gevallen[] = {
        {"reel without stops",
         [](tfruitmachine& m) {
             // Clears the second reel for every symbol but the last, so that meloen alone still
             // has stops there.
             for (int s = 0; s < fruitsymbolen - 1; ++s)
                 m.schijven[static_cast<std::size_t>(s)]->stop[1] = 0;
             // Makes the totals agree with the direct writes, so that the edit below is judged on
             // the reel as it now stands.
             docalculations(m);
             return zetstoptekst(m, meloen, 1, QStringLiteral("0"));
         },
         QStringLiteral("Every roll needs at least one stop")},
        {"product of totals", [](tfruitmachine& m) { return zetstoptekst(m, ananas, 0, QStringLiteral("10000000")); },
         QStringLiteral("The numbers become too large")},
        {"amount times combinations",
         [](tfruitmachine& m) { return zetbedragtekst(m, 10, QStringLiteral("2147483647")); },
         QStringLiteral("The numbers become too large")},
        {"amount not a number", [](tfruitmachine& m) { return zetbedragtekst(m, 0, QStringLiteral("1x")); },
         QStringLiteral("Enter a whole number")},
        {"pasted count not a number", [](tfruitmachine& m) { return zetstoptekst(m, bar, 2, QStringLiteral("4a")); },
         QStringLiteral("Enter a whole number")},
        {"count beyond int32", [](tfruitmachine& m) { return zetstoptekst(m, bar, 2, QStringLiteral("99999999999")); },
         QStringLiteral("Enter a whole number")},
    };
    for (const geval& g : gevallen) {
        tfruitmachine m;
        maakfruitmachine(m);
        // Copies of what the machine holds after the refusal, to be laid beside a freshly built
        // one.
        std::vector<std::array<std::int32_t, 3>> stops;
        std::vector<std::int32_t> bedragen;
        const QString melding = g.doe(m);
        for (auto& s : m.schijven)
            stops.push_back(s->stop);
        for (auto& p : m.prijzen)
            bedragen.push_back(p->bedrag);
        EXPECT_EQ(melding, g.melding) << g.naam;
        // Compare with the state just before the refused step.
        tfruitmachine ref;
        maakfruitmachine(ref);
        // Only this case changes the machine before the refused edit, so the reference repeats
        // that preparation. std::string makes this a comparison of the text and not of pointers.
        if (std::string(g.naam) == "reel without stops") {
            for (int s = 0; s < fruitsymbolen - 1; ++s)
                ref.schijven[static_cast<std::size_t>(s)]->stop[1] = 0;
            docalculations(ref);
        }
        for (std::size_t s = 0; s < ref.schijven.size(); ++s)
            EXPECT_EQ(stops[s], ref.schijven[s]->stop) << g.naam;
        for (std::size_t p = 0; p < ref.prijzen.size(); ++p)
            EXPECT_EQ(bedragen[p], ref.prijzen[p]->bedrag) << g.naam;
        EXPECT_EQ(m.totaal, ref.totaal) << g.naam;
        // Exact equality is meant: a refused edit must leave the stored value alone, and the
        // reference was calculated by the same steps.
        EXPECT_EQ(m.verwacht, ref.verwacht) << g.naam;
    }
}

TEST(BanditPlay, OnlyTheFirstMatchingPrizePays)
{
    tfruitmachine m;
    maakfruitmachine(m);
    // Reel 1: cumulative 1, 2, 3, 4 - x = 3 is cherry; reel 2: x = 1 is bar; reel 3: x = 9 cherry.
    const tfruituitkomst u = fruitspel(m, {3, 1, 9});
    // Two cherries around a bar: the three places keep their reel order in the outcome.
    EXPECT_EQ(u.symbool, (std::array<int, 3>{kers, bar, kers}));
    EXPECT_EQ(u.prijs, 9);
    tfruitrun run;
    // begin comes first, as it clears the win counts in the machine's prizes that are checked
    // below.
    run.begin(m);
    run.boek(m, u, 600);
    // The prize at index 9 pays 5 coins, and the run counts that amount without taking off the
    // stake.
    EXPECT_EQ(run.totaaluitgekeerd, 5);
    for (std::size_t j = 0; j < m.prijzen.size(); ++j)
        EXPECT_EQ(m.prijzen[j]->winsten, j == 9 ? 1 : 0) << j;
    // The last stop of each reel shows the last symbol that has stops there.
    EXPECT_EQ(fruitspel(m, {21, 21, 21}).symbool, (std::array<int, 3>{meloen, meloen, meloen}));
    // Stop 21 is the highest of 22, so this also guards the upper end of the search through the
    // cumulative counts.
    EXPECT_EQ(fruitspel(m, {21, 21, 21}).prijs, 2);
}

TEST(BanditRun, LabelsBeforeTheFirstPlayAndAfterALosingRun)
{
    tfruitrun run;
    // With no plays there is nothing to divide by, so the percentage and the cost per hour stay
    // empty.
    tfruitlabels l = fruitlabels(run, 600);
    EXPECT_EQ(l.kop, QStringLiteral("Statistics of  0 games."));
    EXPECT_EQ(l.resultaat, QStringLiteral("Quits"));
    EXPECT_TRUE(l.resultaatbedrag.isEmpty());
    EXPECT_TRUE(l.waargenomen.isEmpty());
    EXPECT_TRUE(l.kosten.isEmpty());

    // One coin is staked per play: 1200 in, 1000 out, a loss of 200 and 1000 / 1200 = 83.33 %. At
    // 600 plays an hour that took two hours, so -200 / 2 = -100.00 per hour.
    run.aantalspelen = 1200;
    run.totaaluitgekeerd = 1000;
    l = fruitlabels(run, 600);
    EXPECT_EQ(l.kop, QStringLiteral("Statistics of  1200 games."));
    EXPECT_EQ(l.uitgekeerd, QStringLiteral(" 1000"));
    EXPECT_EQ(l.resultaat, QStringLiteral("Total losses "));
    EXPECT_EQ(l.resultaatbedrag, QStringLiteral(" 200"));
    EXPECT_EQ(l.waargenomen, QStringLiteral(" 83.33 %"));
    EXPECT_EQ(l.kosten, QStringLiteral("  -100.00"));

    // 1250 - 1200 = 50, so the same label now reports a profit, still as a positive amount.
    run.totaaluitgekeerd = 1250;
    l = fruitlabels(run, 600);
    EXPECT_EQ(l.resultaat, QStringLiteral("Total profit "));
    EXPECT_EQ(l.resultaatbedrag, QStringLiteral(" 50"));
}

TEST(BanditRun, FullHoursFillTheTableWhichGrowsByFive)
{
    tfruitmachine m;
    maakfruitmachine(m);
    tfruitrun run;
    run.begin(m);
    const tfruituitkomst winst = fruitspel(m, {3, 1, 9}); // pays 5
    const tfruituitkomst niets = fruitspel(m, {4, 4, 4});
    // The expected hour amounts below hold only if this outcome pays nothing.
    ASSERT_EQ(niets.prijs, -1);
    const std::int32_t p = 600;
    std::vector<int> uren;
    // Slots after each full hour: the sixth and the eleventh hour each add five.
    const std::size_t plaatsen[] = {6, 6, 6, 6, 6, 11, 11, 11, 11, 11, 16, 16};
    // Hour number uur holds exactly uur winning plays, so the hours get different amounts and a
    // swapped slot would show up.
    for (int uur = 1; uur <= 12; ++uur)
        for (int i = 0; i < p; ++i) {
            // boek returns the number of the hour that this play completes, and 0 for the other
            // plays.
            const int h = run.boek(m, i < uur ? winst : niets, p);
            if (h) {
                uren.push_back(h);
                // The size is read right after the hour is stored. With 6 slots the sixth hour
                // fills the last one and the table becomes 11, so a free slot remains.
                EXPECT_EQ(run.kostenperuur.size(), plaatsen[h - 1]) << "after hour " << h;
            }
            if (uur == 1 && i == p - 1) {
                EXPECT_EQ(run.minuten(p), 60);
            }
        }
    EXPECT_EQ(uren.size(), 12u);
    EXPECT_EQ(run.kostenperuur.size(), 16u);
    for (int uur = 1; uur <= 12; ++uur)
        EXPECT_EQ(run.kostenperuur[static_cast<std::size_t>(uur - 1)], 5.0L * uur - p) << uur;
    // The slots added ahead of use hold zero, not leftovers.
    for (std::size_t k = 12; k < 16; ++k)
        EXPECT_EQ(run.kostenperuur[k], 0.0L);
    EXPECT_EQ(run.minuten(p), 720);
    // A new run goes back to six slots and also clears the wins kept in the machine.
    run.begin(m);
    EXPECT_EQ(run.kostenperuur.size(), 6u);
    EXPECT_EQ(m.prijzen[9]->winsten, 0);

    // A run stopped within an hour leaves nothing to the next: Begin empties the hour's amount.
    run.boek(m, winst, p);
    ASSERT_EQ(run.uurbedrag, 5);
    run.begin(m);
    EXPECT_EQ(run.uurbedrag, 0);
    // Two wins give 10 - 600 = -590. Had the earlier 5 coins stayed behind, it would be -585.
    for (int i = 0; i < p; ++i)
        run.boek(m, i < 2 ? winst : niets, p);
    EXPECT_EQ(run.kostenperuur[0], 10.0L - p);
}

TEST(BanditRun, TheClocksMinutesRoundHalvesToEven)
{
    tfruitmachine m;
    maakfruitmachine(m);
    const tfruituitkomst niets = fruitspel(m, {4, 4, 4});
    // Minutes are 60 * spelen / p. The halves show the rule: 5 plays at 600 give 0.5 and become 0,
    // 15 give 1.5 and become 2, 25 give 2.5 and become 2, 35 give 3.5 and become 4.
    struct Rij {
        std::int32_t spelen, p, minuten;
    } rijen[] = {{5, 600, 0}, {15, 600, 2}, {25, 600, 2}, {35, 600, 4}, {1, 120, 0}, {3, 120, 2},
                 {1, 40, 2}, {7, 600, 1}, {1, 1, 60}};
    for (const Rij& r : rijen) {
        tfruitrun run;
        run.begin(m);
        for (int i = 0; i < r.spelen; ++i)
            run.boek(m, niets, r.p);
        EXPECT_EQ(run.minuten(r.p), r.minuten) << r.spelen << " plays at " << r.p << " an hour";
    }
}

TEST(BanditPicture, ScaleAndPixelsOfTheDesignSpace)
{
    // The design space is 245 by 300, and 980 / 245 = 1200 / 300 = 4, so no margin is left on
    // either side.
    const tfruitschaal f = fruitschaal(980, 1200);
    EXPECT_DOUBLE_EQ(f.s, 4);
    EXPECT_DOUBLE_EQ(f.dx, 0);
    EXPECT_DOUBLE_EQ(f.dy, 0);
    // The four numbers are left, top, right and bottom, each multiplied by 4. QRect built from two
    // points includes both corners.
    EXPECT_EQ(f.rechthoek(20, 35, 210, 275), QRect(QPoint(80, 140), QPoint(840, 1100)));
    const auto v = fruitrolvensters()[0];
    EXPECT_EQ(f.rechthoek(v[0], v[1], v[2], v[3]), QRect(QPoint(165, 605), QPoint(301, 811)));

    // The smaller of the two ratios sets the scale and the spare room is halved: (1000 - 245) / 2
    // = 377.5.
    const tfruitschaal breed = fruitschaal(1000, 300);
    EXPECT_DOUBLE_EQ(breed.s, 1);
    EXPECT_DOUBLE_EQ(breed.dx, 377.5);
    EXPECT_DOUBLE_EQ(breed.dy, 0);
    // Here the width decides, and (1000 - 300) / 2 = 350 is left above the picture.
    const tfruitschaal hoog = fruitschaal(245, 1000);
    EXPECT_DOUBLE_EQ(hoog.s, 1);
    EXPECT_DOUBLE_EQ(hoog.dx, 0);
    EXPECT_DOUBLE_EQ(hoog.dy, 350);
}

TEST(BanditPicture, LeverPassesItsThreePoses)
{
    // The two upper corners of the rod share one height, so a single y serves both.
    struct geval {
        double a;
        double rx, lx, y, bx, by;
    };
    const geval gevallen[] = {
        {0, 237, 229, 40, 225, 24},
        {15, 240.13, 231.71, 38.88, 227.92, 22.75},
        {30, 243.36, 234.51, 42.86, 230.93, 27.19},
    };
    for (const geval& g : gevallen) {
        const tfruithefboom l = fruithefboom(g.a);
        EXPECT_NEAR(l.rechtsboven.x(), g.rx, 0.01) << g.a;
        EXPECT_NEAR(l.linksboven.x(), g.lx, 0.01) << g.a;
        EXPECT_NEAR(l.rechtsboven.y(), g.y, 0.01) << g.a;
        EXPECT_NEAR(l.linksboven.y(), g.y, 0.01) << g.a;
        EXPECT_NEAR(l.balx, g.bx, 0.01) << g.a;
        EXPECT_NEAR(l.baly, g.by, 0.01) << g.a;
    }
    // Between the poses the rod moves right all the way, without jumps.
    double vorige = fruithefboom(0).rechtsboven.x();
    // Ten steps cover 243.36 - 237 = 6.36 units, about 0.64 each. The bound of 1.0 would catch a
    // jump where one pose passes into the next.
    for (int a = 3; a <= 30; a += 3) {
        const double x = fruithefboom(a).rechtsboven.x();
        EXPECT_GT(x, vorige);
        EXPECT_LT(x - vorige, 1.0);
        vorige = x;
    }
}

TEST(BanditClock, HandsPointWhereTheMinutesSay)
{
    // Half of 115 by 98 in whole pixels is the centre (57, 49), and the dot for 12 o'clock lies
    // one radius higher, 49 - 41 = 8.
    const tfruitklok k0 = fruitklok(115, 98, 0);
    EXPECT_EQ(k0.midden, QPoint(57, 49));
    EXPECT_EQ(k0.straal, 41);
    EXPECT_EQ(k0.stippen[0], QPoint(57, 8));
    EXPECT_EQ(k0.stippen[3], QPoint(16, 49)); // the formula's sign puts k = 3 left of centre
    EXPECT_EQ(k0.uurwijzer[0], QPoint(57, 49 - 29));
    EXPECT_EQ(k0.minuutwijzer[0], QPoint(57, 49 - 37));
    // The minute hand extends 8 pixels past the centre on the side away from its tip.
    EXPECT_EQ(k0.minuutwijzer[2], QPoint(57, 49 + 8));

    const tfruitklok k90 = fruitklok(115, 98, 90);
    // Hour hand at 45 degrees, up and to the right; minute hand straight down.
    EXPECT_EQ(k90.uurwijzer[0], QPoint(57 + 20, 49 - 20));
    // Ninety minutes is one full turn and a half, so only the remainder within the hour counts for
    // this hand.
    EXPECT_EQ(k90.minuutwijzer[0], QPoint(57, 49 + 37));

    // 195 minutes is 3:15, which puts the minute hand level and to the right.
    const tfruitklok k195 = fruitklok(115, 98, 195);
    EXPECT_EQ(k195.minuutwijzer[0], QPoint(57 + 37, 49));
}

} // namespace
