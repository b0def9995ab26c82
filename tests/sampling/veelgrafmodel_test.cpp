// The dancing samples without a window: class counts, frame intervals, the sample scale, the
// falling dots, the dot layout, the views' geometry, the population, the run and its memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "goedheid.h"
#include "sampling/veelgrafmodel.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Replaces the simulation clock by a number the test moves by hand, and puts the old source back
// on destruction. The lambda holds this, so the object must stay at its address while installed.
class ManualClock {
public:
    ManualClock() { previous_ = zetsimklok([this] { return now; }); }
    ~ManualClock() { zetsimklok(previous_); }
    std::int64_t now = 1000;

private:
    tklokbron previous_;
};

// One Number variable "x" with these values; group g of case i is groep[i] when given (the data
// set is then divided into that many groups).
std::unique_ptr<tsetup> dataset(const std::vector<long double>& waarden, const std::vector<int>& groep = {},
                                std::int16_t soort = soortNumber)
{
    auto s = std::make_unique<tsetup>();
    tvariabele& x = test::voegvariabeletoe(*s, "x", soort, 2);
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        tpersoon& p = s->nieuwpersoon();
        // Other kinds get no value here. groep, when given, needs at least as many entries as
        // waarden.
        if (soort == soortNumber) test::zetreeel(*s, x, p, waarden[i]);
        if (soort == soortInteger) test::zetgeheel(*s, x, p, static_cast<std::int32_t>(waarden[i]));
        if (!groep.empty()) p.groep = groep[i];
    }
    if (!groep.empty()) {
        s->gesplitst = 1;
        // Groups are numbered from 0, so the count is the highest number + 1.
        s->groepen = *std::max_element(groep.begin(), groep.end()) + 1;
    }
    return s;
}

std::vector<long double> reeks(int van, int tot)
{
    std::vector<long double> r;
    for (int i = van; i <= tot; ++i) r.push_back(i);
    return r;
}

// Equal classes from start, of this width and count, as the class dialog leaves them.
std::unique_ptr<tindeling> klassen(tvariabele& v, long double start, long double breedte, int aantal)
{
    auto ind = tindeling::createcopy(v.indeling());
    ind->eigenaar = &v;
    ind->soort = 0;
    ind->vast.start = start;
    ind->vast.breedte = breedte;
    ind->vast.aantal = static_cast<std::int16_t>(aantal);
    return ind;
}

// Members are built in the order below and destroyed in reverse, so the profile, the dialogs and
// the manual clock are in place before m is built and stay until it is gone. The seed makes the
// draws repeatable.
class DancingModel : public ::testing::Test {
protected:
    void SetUp() override { programRandom().seed(5); }
    // The model on the data set with variable x over classes 0..10 of width 1.
    void neem(tsetup& s, long double start = 0, long double breedte = 1, int aantal = 10)
    {
        // The population comes last, as it is counted from the data set and the chosen variable
        // with its classes. s is passed by address, so it must live as long as m works with it.
        m.neemset(&s);
        tvariabele& x = s.variabelen()[0];
        m.kiesvariabele(&x, klassen(x, start, breedte, aantal));
        m.berekenpopulatie();
    }
    test::WithProfile profiel;
    test::ScriptedDialogs meldingen;
    ManualClock klok;
    tveelgrafmodel m{20};
};

} // namespace

TEST(DancingRules, ClassCountsOfUndesignedClasses)
{
    // In the rows up to 25 the last column is a third of geldig, cut down, but at least 2: 5 gives
    // 2, 20 gives 6, 25 gives 8. The middle column agrees with it up to 20 and is 10 from 21 on.
    struct {
        int geldig, dans, veel;
    } rijen[] = {{12, 4, 4}, {5, 2, 2}, {40, 10, 30}, {25, 10, 8}, {45, 10, 30}, {7, 2, 2}, {20, 6, 6}, {21, 10, 7}};
    for (const auto& r : rijen) {
        EXPECT_EQ(dansklassenaantal(r.geldig), r.dans) << r.geldig;
        EXPECT_EQ(veelklassenaantal(r.geldig), r.veel) << r.geldig;
    }
}

TEST(DancingRules, FrameIntervalSampleScaleAndFallingDot)
{
    // The interval shrinks as the sample grows, but not in proportion: n times ms is 200 for 5 and
    // 8, 400 for 20 and 50, and 600 for 300. At 1500 dots it is still 1 and not 0.
    struct {
        int n, ms;
    } intervallen[] = {{8, 25}, {20, 20}, {300, 2}, {5, 40}, {50, 8}, {1500, 1}};
    for (const auto& r : intervallen) EXPECT_EQ(dotinterval(r.n), r.ms) << r.n;

    EXPECT_EQ(schaalmaximum(30, 0.2L), 18);

    struct {
        int rest, y;
    } val[] = {{0, 24}, {4, 24}, {3, 24}, {7, 94}, {9, 164}};
    for (const auto& r : val) EXPECT_EQ(valy(r.rest, 12, 200), r.y) << r.rest;
}

TEST(DancingRules, DotLayoutStacksAndScalesIntoTheRoom)
{
    std::vector<tdansdot> dots(3);
    for (auto& d : dots) d.x = 50;
    // The room is the second argument minus the third, here 100, so nothing is scaled. The result
    // is the final limit: the top dot fits at 20 and one step of 4 is added.
    EXPECT_EQ(zetdots(dots, 100, 0), 24);
    EXPECT_EQ(dots[0].hoogte, 4);
    EXPECT_EQ(dots[1].hoogte, 12);
    EXPECT_EQ(dots[2].hoogte, 20);
    EXPECT_EQ(dots[2].y, 80);

    // 2.5 and 12.5 go to the even neighbour.
    EXPECT_EQ(zetdots(dots, 115, 100), 24);
    // The room is 115 - 100 = 15 against a limit of 24, so 4, 12 and 20 become 2.5, 7.5 and 12.5
    // before rounding. The returned limit is the unscaled one.
    EXPECT_EQ(dots[0].hoogte, 2);
    EXPECT_EQ(dots[1].hoogte, 8);
    EXPECT_EQ(dots[2].hoogte, 12);
    EXPECT_EQ(dots[2].y, 103);

    // Dots a diameter apart lie side by side; one 4 pixels off rests on its neighbour's flank.
    std::vector<tdansdot> rij(3);
    rij[0].x = 10;
    rij[1].x = 18;
    rij[2].x = 14;
    zetdots(rij, 100, 0);
    EXPECT_EQ(rij[0].hoogte, 4);
    EXPECT_EQ(rij[1].hoogte, 4);
    EXPECT_EQ(rij[2].hoogte, 4 + 7); // round(sqrt(64 - 16))
}

// The layout as the rule says it, dot by dot and round by round, with no shortcut.
std::vector<std::int32_t> eenvoudigezetdots(const std::vector<std::int32_t>& x)
{
    std::vector<std::int32_t> h(x.size(), 0);
    std::vector<bool> geplaatst(x.size(), false);
    std::int32_t limiet = 8;
    bool ok = false;
    while (!ok) {
        ok = true;
        for (std::size_t k = 0; k < x.size(); ++k) {
            if (geplaatst[k]) continue;
            std::int32_t hk = 4;
            bool past = true;
            for (std::size_t j = 0; j < x.size() && past; ++j) {
                // Passes over dots that have no place yet, are 8 or more away, or have their
                // centre no higher than the bottom of k. k itself drops out by the first test.
                if (!geplaatst[j] || std::abs(x[k] - x[j]) >= 8 || !(hk - 4 < h[j])) continue;
                const long double dx = x[k] - x[j];
                hk = h[j] + static_cast<std::int32_t>(std::nearbyint(std::sqrt(64 - dx * dx)));
                // This dot waits, and ok = false makes sure that another round follows.
                if (hk > limiet) past = ok = false;
            }
            if (past) {
                h[k] = hk;
                geplaatst[k] = true;
            }
        }
        limiet += 4;
    }
    return h;
}

TEST(DancingRules, DotLayoutOfACrowdAgreesWithTheRuleDotByDot)
{
    programRandom().seed(11);
    for (int ronde = 0; ronde < 5; ++ronde) {
        std::vector<tdansdot> dots(400);
        std::vector<std::int32_t> x;
        for (auto& d : dots) {
            d.x = 100 + static_cast<std::int32_t>(programRandom().below(60 + 40 * static_cast<std::uint64_t>(ronde)));
            x.push_back(d.x);
        }
        // Even 400 dots on one x would end with a limit of 400 * 8 = 3200, so a room of 10000
        // squeezes nothing and the raw heights can be compared.
        zetdots(dots, 10000, 0);
        const std::vector<std::int32_t> verwacht = eenvoudigezetdots(x);
        for (std::size_t k = 0; k < dots.size(); ++k) ASSERT_EQ(dots[k].hoogte, verwacht[k]) << ronde << " " << k;
    }
}

TEST(DancingRules, BandsBarsAndBoxPlot)
{
    struct {
        int groepen;
        bool staaf, box;
        tbanden verwacht;
    } rijen[] = {{1, true, true, {260, 250, 220}}, {3, true, false, {87, 281, 67}}, {2, false, true, {40, 190, 0}}};
    for (const auto& r : rijen) {
        const tbanden b = bandgeometrie(300, 20, 10, r.groepen, r.staaf, r.box);
        EXPECT_EQ(b.b, r.verwacht.b) << r.groepen;
        EXPECT_EQ(b.y, r.verwacht.y) << r.groepen;
        EXPECT_EQ(b.i, r.verwacht.i) << r.groepen;
    }
    EXPECT_EQ(populatieboxy(250, 0, 10, true), 285);
    EXPECT_EQ(populatieboxy(250, 1, 10, true), 269);
    EXPECT_EQ(populatieboxy(250, 1, 10, false), 225);
    EXPECT_EQ(sampleboxy(250, 0, 10, 20, false), 210);

    // 400 pixels over the values 0 to 10 make 40 a unit. The bar at 2 starts at 40 + 2 * 40 = 120
    // and ends at 160 plus the last argument; its top is 250 - 5 * 220 / 10 = 140. A text of width
    // 10 is centred on the bar: 140 - 5 = 135.
    tdansschaal s{40, 440, 0, 10, 10};
    EXPECT_EQ(s.staaf(2, 250, 5, 220, 10, 1), QRect(QPoint(120, 140), QPoint(161, 250)));
    EXPECT_EQ(s.staaf(2, 250, 5, 220, 10, 0), QRect(QPoint(120, 140), QPoint(160, 250)));
    EXPECT_EQ(s.tekstx(2, 10), 135);

    ttelgeg t(10);
    t.minimum = 0;
    t.kwartiel1 = 2;
    t.mediaan = 5;
    t.kwartiel3 = 7;
    t.maximum = 10;
    // The box reaches 12 up and down from y 100 and runs between the quartiles 2 and 7, x 120 to
    // 320. The end marks reach half as far, 94 to 106.
    const tboxplot b = boxplotlijnen(t, 100, 12, s);
    EXPECT_EQ(b.doos, QRect(QPoint(120, 88), QPoint(320, 112)));
    EXPECT_EQ(b.mediaan, QLine(240, 88, 240, 112));
    EXPECT_EQ(b.links, QLine(40, 100, 120, 100));
    EXPECT_EQ(b.eindmax, QLine(440, 94, 440, 106));
}

TEST_F(DancingModel, AValueOnABoundCountsInTheUpperClassAndOneBelowTheStartNowhere)
{
    // 0.3 / 0.1 is just under 3 in binary; the hair keeps it in class 3.
    auto s = dataset({0.3L, 0.1L, -0.05L, 0.0L, 0.95L});
    neem(*s, 0, 0.1L, 10);
    const ttelgeg& P = *m.populatiemat.groepen[0];
    EXPECT_EQ(P.tellingen[3], 1);
    EXPECT_EQ(P.tellingen[1], 1);
    // Cutting -0.5 toward zero would put -0.05 in class 0 as well; the count of 1 shows that just
    // 0.0 landed there. The sum below is 4 while aantal is 5, since a value outside the classes
    // still belongs to the group.
    EXPECT_EQ(P.tellingen[0], 1);
    EXPECT_EQ(P.tellingen[9], 1);
    int som = 0;
    for (int t : P.tellingen) som += t;
    EXPECT_EQ(som, 4);
    EXPECT_EQ(P.aantal, 5);
}

TEST_F(DancingModel, OnlyTheOwnSelectionWithAValueTakesPartAndCloseGivesItBack)
{
    auto s = dataset(reeks(1, 10));
    // Case 2 is deselected and case 5 loses its value, which leaves 8 of the 10.
    s->personen()[2].geselecteerd = 0;
    test::zetreeel(*s, s->variabelen()[0], s->personen()[5], ongedefinieerd);
    neem(*s);
    EXPECT_EQ(m.populatielijst.size(), 8u);
    m.steekproefgrootte = 5;
    m.SpeedButton0Click(2);
    ASSERT_TRUE(m.StartbuttonClick());
    // The run marks its sample in geselecteerd itself, over the selection made before, so
    // herstelselectie has to put the old values back. Case 5 is selected again although it has no
    // value; case 2 stays out.
    int gekozen = 0;
    for (const tpersoon& p : s->personen()) gekozen += p.geselecteerd;
    EXPECT_EQ(gekozen, 5);
    m.herstelselectie();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s->personen()[i].geselecteerd, i == 2 ? 0 : 1) << i;
}

TEST_F(DancingModel, SampleSizeLimits)
{
    auto s = dataset(reeks(1, 1600), {});
    for (int i = 0; i < 1600; ++i) s->personen()[i].groep = i < 12 ? 0 : 1;
    s->gesplitst = 1;
    s->groepen = 2;
    neem(*s, 0, 200, 10);
    m.SpeedButton0Click(2);

    // The smaller group has 12 cases, so 12 is the largest size that fits. Drawn without
    // replacement, such a sample holds them all, hence the minimum 1 and maximum 12 at each tick.
    m.steekproefgrootte = 12;
    ASSERT_TRUE(m.StartbuttonClick());
    for (int k = 0; k < 3; ++k) {
        m.Timer1Timer();
        EXPECT_EQ(m.steekproefmat.groepen[0]->aantal, 12);
        EXPECT_EQ(m.steekproefmat.groepen[0]->minimum, 1);
        EXPECT_EQ(m.steekproefmat.groepen[0]->maximum, 12);
    }
    m.StopbuttonClick();

    m.steekproefgrootte = 13;
    EXPECT_FALSE(m.StartbuttonClick());
    EXPECT_EQ(meldingen.lastText(), "Not enough observations in group");

    // With one big group the dot plot's own limit applies.
    for (tpersoon& p : s->personen()) p.groep = 0;
    s->gesplitst = 0;
    s->groepen = 1;
    // The groups were changed by hand, so the population has to be counted again before the next
    // start.
    m.berekenpopulatie();
    // The 1600 cases allow a sample of 1501, but it is one dot above the plot's limit. With the
    // dot plot off the same size starts.
    m.steekproefgrootte = 1501;
    EXPECT_FALSE(m.StartbuttonClick());
    EXPECT_EQ(meldingen.lastText(), "Too many dots at most 1500");
    m.opties.dotplot = false;
    EXPECT_TRUE(m.StartbuttonClick());
}

TEST_F(DancingModel, EveryCaseIsDrawnEquallyOftenAndEachSampleCountsItsSize)
{
    std::vector<int> groep(100);
    for (int i = 0; i < 100; ++i) groep[i] = i % 2;
    auto s = dataset(reeks(1, 100), groep);
    neem(*s, 1, 10, 10);
    m.steekproefgrootte = 10;
    m.SpeedButton0Click(2);
    ASSERT_TRUE(m.StartbuttonClick());
    std::map<const tpersoon*, double> keren;
    for (int stap = 0; stap < 2000; ++stap) {
        // StartbuttonClick drew the first sample, so the first pass goes without a tick.
        if (stap > 0) m.Timer1Timer();
        for (const auto& S : m.steekproefmat.groepen) {
            int som = 0;
            for (int t : S->tellingen) som += t;
            // The classes run from 1 to 101 and cover all the values, so the counts add up to the
            // sample size.
            ASSERT_EQ(som, 10);
            ASSERT_EQ(S->gevallen->size(), 10u);
            for (const tpersoon* p : *S->gevallen) keren[p] += 1;
        }
    }
    std::vector<double> waargenomen, verwacht;
    for (const tpersoon& p : s->personen()) {
        waargenomen.push_back(keren[&p]);
        // 2000 samples of 10 out of a group of 50 give 2000 * 10 / 50 = 400 draws a case.
        // keren[&p] yields 0 for a case that was not drawn, so it counts too.
        verwacht.push_back(400);
    }
    EXPECT_GT(test::chipwaarde(waargenomen, verwacht), 0.001);
}

TEST_F(DancingModel, MemoryOfTwentyOverwritesTheOldestAndNeverListsTheNewest)
{
    auto s = dataset(reeks(1, 60));
    neem(*s);
    m.opties.geheugen = true;
    m.steekproefgrootte = 5;
    m.SpeedButton0Click(2);
    ASSERT_TRUE(m.StartbuttonClick());
    const ttelgegmat* eerste = m.geheugen.slot(1);
    ASSERT_NE(eerste, nullptr);
    const long double eerstemin = eerste->groepen[0]->minimum;
    // The start filled slot 1 and these 19 ticks fill 2 to 20. oudere passes over the newest,
    // hence 19 below.
    for (int k = 2; k <= 20; ++k) m.Timer1Timer();
    int oud = 0;
    m.geheugen.oudere([&](const ttelgegmat&) { ++oud; });
    EXPECT_EQ(oud, 19);
    EXPECT_EQ(m.geheugen.slot(1)->groepen[0]->minimum, eerstemin);
    m.Timer1Timer(); // the 21st
    // Slots are numbered from 1 to 20, so the 21st sample replaces the oldest in slot 1. That slot
    // is now the newest, and oudere has to leave it out.
    EXPECT_EQ(m.geheugen.index, 1);
    EXPECT_EQ(m.geheugen.slot(1)->groepen[0]->minimum, m.steekproefmat.groepen[0]->minimum);
    bool nieuwste = false;
    m.geheugen.oudere([&](const ttelgegmat& g) { nieuwste |= &g == m.geheugen.slot(1); });
    EXPECT_FALSE(nieuwste);
    m.geheugen.oudere([&](const ttelgegmat&) { --oud; });
    EXPECT_EQ(oud, 0);

    // A model without slots must run with the memory switched on and have nothing older to show.
    tveelgrafmodel zonder(0);
    zonder.neemset(s.get());
    tvariabele& x = s->variabelen()[0];
    zonder.kiesvariabele(&x, klassen(x, 0, 10, 10));
    zonder.berekenpopulatie();
    zonder.opties.geheugen = true;
    zonder.steekproefgrootte = 5;
    zonder.SpeedButton0Click(2);
    ASSERT_TRUE(zonder.StartbuttonClick());
    zonder.Timer1Timer();
    int gevuld = 0;
    zonder.geheugen.oudere([&](const ttelgegmat&) { ++gevuld; });
    EXPECT_EQ(gevuld, 0);
}

TEST_F(DancingModel, TheEndOfAFallHoldsThePauseOnTheRunClockNotTheProgram)
{
    auto s = dataset(reeks(1, 40));
    neem(*s);
    m.steekproefgrootte = 8; // 25 ms a frame, 80 frames
    m.SpeedButton0Click(1);
    ASSERT_TRUE(m.StartbuttonClick());
    EXPECT_TRUE(m.timer2aan);
    EXPECT_FALSE(m.timer1aan);
    EXPECT_EQ(m.interval, 25);

    // 75 / 25 = 3 frames. A dot takes 10 frames (80 for 8 dots), so at 3 dot 0 is still on its
    // way; at 11 it has landed and dot 1 is under way.
    klok.now += 75;
    m.Timer2Timer();
    EXPECT_EQ(m.dotteller, 3);
    EXPECT_EQ(m.valindex(), 0);
    EXPECT_EQ(m.geland(), 0);
    klok.now += 200; // 8 frames due at once
    m.Timer2Timer();
    EXPECT_EQ(m.dotteller, 11);
    EXPECT_EQ(m.geland(), 1);
    EXPECT_EQ(m.valindex(), 1);
    EXPECT_FALSE(m.timer1aan);

    // 11 + 69 = 80 frames, the end of the fall.
    klok.now += 25 * 69;
    m.Timer2Timer();
    EXPECT_FALSE(m.timer2aan);
    EXPECT_TRUE(m.tekeningklaar);
    EXPECT_EQ(m.geland(), 8);
    // The call came back at once: the second is still to come.
    EXPECT_TRUE(m.pauzeert);
    EXPECT_FALSE(m.timer1aan);
    // The pause lasts 1000 ms on the clock: at 999 one is left and Timer1 stays off.
    klok.now += 999;
    EXPECT_FALSE(m.pauzetik());
    EXPECT_FALSE(m.timer1aan);
    EXPECT_EQ(m.pauzerest(), 1);
    klok.now += 1;
    EXPECT_TRUE(m.pauzetik());
    EXPECT_TRUE(m.timer1aan);
}

TEST_F(DancingModel, ChoosingASpeedWhileDotsFallLetsTheFallFinish)
{
    auto s = dataset(reeks(1, 40));
    neem(*s);
    m.steekproefgrootte = 8;
    ASSERT_TRUE(m.StartbuttonClick()); // Step: the first sample falls
    EXPECT_TRUE(m.timer2aan);
    const auto* gevallen = m.steekproefmat.groepen[0]->gevallen.get();
    // A copy of the list, so that a change of the sample behind gevallen can be noticed.
    const std::vector<tpersoon*> voor = *gevallen;
    m.SpeedButton0Click(1);
    EXPECT_FALSE(m.timer1aan);
    m.Timer1Timer(); // a tick that slipped through changes nothing while the fall goes on
    EXPECT_TRUE(m.timer2aan);
    m.SpeedButton0Click(2);
    EXPECT_FALSE(m.timer1aan);
    EXPECT_EQ(*m.steekproefmat.groepen[0]->gevallen, voor);
    // 8 dots * 10 frames * 25 ms = 2000 ms, the whole fall. The pause of 1000 ms must pass as well
    // before Timer1 takes over at the chosen speed.
    klok.now += 2000;
    m.Timer2Timer();
    klok.now += 1000;
    m.pauzetik();
    EXPECT_TRUE(m.timer1aan);
}

TEST_F(DancingModel, AMultipleResponseVariableHasNoPopulation)
{
    auto s = dataset(reeks(1, 10), {}, soortInteger);
    tvariabele& mr = test::voegvariabeletoe(*s, "m", soortMultiple, 0);
    m.neemset(s.get());
    m.kiesvariabele(&mr, klassen(mr, 0, 1, 4));
    m.berekenpopulatie();
    EXPECT_TRUE(m.populatielijst.empty());
    // Group 0 exists without a population too and counts 0 cases, so a sample of 5 is refused as
    // larger than the group.
    EXPECT_EQ(m.populatiemat.groepen[0]->aantal, 0);
    m.steekproefgrootte = 5;
    EXPECT_FALSE(m.StartbuttonClick());
    EXPECT_EQ(meldingen.lastText(), "Not enough observations in group");
}
