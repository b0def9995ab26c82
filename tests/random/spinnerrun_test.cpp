// The spinner's run without the window: the start checks, the reordered classes and the result
// data set, every outcome rule against the disc under the needle, the distributions of seeded
// series, the show of a series on a manual clock, the grid's cell texts and the histogram's axis
// and bars.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "core/persoon.h"
#include "core/vars.h"
#include "games/varsbal.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "random/spinnerrun.h"
#include "random/spinnerschijf.h"

using namespace pm;

namespace {

// Default input stands for the colour tab: klaar and the run tests read tab 0 from it.
tschijfinvoer kleurtab()
{
    return tschijfinvoer{};
}

// Only the tab differs from the default, because the numbers themselves come from the model's
// getallentekst, which each test fills.
tschijfinvoer getaltab()
{
    tschijfinvoer i;
    i.tab = 1;
    return i;
}

// soort picks the rule: 0 uniform, 1 uniform over whole numbers, 2 Bernoulli, 3 normal. The
// arguments van and tot serve kind 0 only; kind 1 reads vangeheel and totgeheel, which a test sets
// afterwards. The texts are valid numbers, so a test has to overwrite just the one it is about.
tschijfinvoer verdeling(int soort, long double van = 0, long double tot = 1)
{
    tschijfinvoer i;
    i.tab = 2;
    i.verdeling = soort;
    i.van = van;
    i.tot = tot;
    i.kans = QStringLiteral("0.5");
    i.mu = QStringLiteral("0");
    i.sigma = QStringLiteral("1");
    return i;
}

// The model made ready as Begin makes it: the disc drawn, the checks passed.
tspinnerregel klaar(tspinner& m, const tschijfinvoer& invoer)
{
    // bouwschijf does more than make a disc: it also writes totals, bounds and decimals into the
    // model and fills w, from which the returned rule takes its last two fields. The disc itself
    // is not needed here.
    tschijfwaarden w;
    bouwschijf(m, invoer, w);
    EXPECT_EQ(spinnerstartcheck(m, invoer, 1, 1), QString());
    // Runs after bouwschijf, so a disc drawn before this call still has the old order of the
    // classes. A test that compares outcomes with the disc has to build it again.
    if (invoer.tab == 0) ordenklassen(m);
    m.kleurmodel = invoer.tab == 0 ? 1 : 0;
    // The order is tab, distribution, range of values, number of values. One series test writes
    // the same rule by hand as {2, 1, 0, 6}.
    return {invoer.tab, invoer.verdeling, w.waardebereik, w.aantalwaarden};
}

// All outcomes of series series of spins spins at a fixed seed.
std::vector<tgegrecord> draai(tspinner& m, const tspinnerregel& r, int spins, int series, tspinnersetup& s)
{
    // The setup owns the data set, and it goes out through s so that the caller can read the
    // stored cases after the run. Whatever s held before is replaced.
    s = maakspinnersetup(m, r.tab == 0, spins);
    // The generator is made once per call and shared by the series, so two series differ while a
    // repeated call gives the same outcomes.
    RandomGenerator g(20261228);
    std::vector<long double> posities;
    QStringList teksten;
    std::vector<tgegrecord> uit;
    for (int k = 0; k < series; ++k) {
        // Each call adds one case to the set, which is why personen()[k] below is the case of
        // series k. Reading that case before the call would go past the end.
        spinserie(m, r, s, *s.set, g, posities, teksten);
        const tpersoon& p = s.set->personen()[k];
        // The spins are stored in consecutive variables from eerstespinvariabele on; the variables
        // before it hold statistics. The result is therefore flat: spin j of series k is at k *
        // spins + j.
        for (int j = 0; j < spins; ++j) {
            tgegrecord w;
            s.set->geefwaarde(s.set->variabelen()[s.eerstespinvariabele + j], &p, w);
            uit.push_back(w);
        }
    }
    return uit;
}

// Sums (observed - expected)² / expected over the expected classes. With n = 10, p = 0.3 and 4
// observed, a class adds (4 - 3)² / 3 = 0.33. A class that did not occur counts as 0, but an
// outcome without an entry in kansen goes unnoticed, so callers test for that themselves. A
// probability of 0 would divide by zero.
double chikwadraat(const std::map<int, int>& tellingen, const std::map<int, double>& kansen, int n)
{
    double x = 0;
    for (const auto& [k, p] : kansen) {
        const auto i = tellingen.find(k);
        const double o = i == tellingen.end() ? 0 : i->second;
        x += (o - n * p) * (o - n * p) / (n * p);
    }
    return x;
}

// Sectors are half open, so a border belongs to the sector that starts there, and u = 1 belongs to
// none. The pointer goes into s.sectoren: callers subtract data() to get the index, and s has to
// outlive it.
const tspinnersector* sectorop(const tspinnerschijf& s, long double u)
{
    for (const tspinnersector& sec : s.sectoren)
        if (u >= sec.van && u < sec.tot) return &sec;
    return nullptr;
}

} // namespace

TEST(SpinnerRun, RefusedStartsSayWhy)
{
    // Each row breaks one condition and leaves the others in order, so the message can come from
    // that condition alone. The names are printed when a row fails.
    const struct {
        const char* naam;
        tschijfinvoer invoer;
        QStringList lijst;
        bool geenballen;
        int spins, series;
        const char* melding;
    } gevallen[] = {
        {"wrong number", getaltab(), {"1 2 3.4.5"}, false, 1, 1, "Wrong number in list"},
        {"a letter drops the line", getaltab(), {"1 2 x"}, false, 1, 1, "The list holds no numbers"},
        {"empty list", getaltab(), {}, false, 1, 1, "The list holds no numbers"},
        {"no balls", kleurtab(), {"1"}, true, 1, 1, "The spinner has no balls"},
        {"no spins",
         kleurtab(),
         {"1"},
         false,
         0,
         5,
         "Choose at least one spin at a time and at least one series"},
        {"no series",
         kleurtab(),
         {"1"},
         false,
         5,
         0,
         "Choose at least one spin at a time and at least one series"},
        {"empty uniform range", verdeling(0, 2, 2), {"1"}, false, 1, 1, "To must lie above From"},
        {"discrete range reversed",
         [] {
             // The bounds of the whole-number kind are separate fields that verdeling does not
             // take, hence the small function called in place.
             auto i = verdeling(1);
             i.vangeheel = 4;
             i.totgeheel = 3;
             return i;
         }(),
         {"1"},
         false,
         1,
         1,
         "To must not lie below From"},
        {"probability above 1",
         [] {
             auto i = verdeling(2);
             i.kans = "1.5";
             return i;
         }(),
         {"1"},
         false,
         1,
         1,
         "Prob. must lie between 0 and 1"},
        {"standard deviation 0",
         [] {
             auto i = verdeling(3);
             i.sigma = "0";
             return i;
         }(),
         {"1"},
         false,
         1,
         1,
         "Standard deviation must be above 0"},
    };
    for (const auto& g : gevallen) {
        // A new model for each row, since emptied classes or a list from one row would otherwise
        // decide the message of the next.
        tspinner m;
        m.getallentekst = g.lijst;
        if (g.geenballen)
            for (tbal& b : m.klassen)
                b.aantal = 0;
        EXPECT_EQ(spinnerstartcheck(m, g.invoer, g.spins, g.series), QString::fromLatin1(g.melding))
            << g.naam;
    }
    // A probability that is no number is named with the parser's reason.
    tspinner m;
    // Only the start of the message is compared; what follows the colon is the parser's own
    // wording.
    auto i = verdeling(2);
    i.kans = "abc";
    EXPECT_TRUE(spinnerstartcheck(m, i, 1, 1).startsWith("Prob.: "));
}

TEST(SpinnerRun, ASeriesMustFitInOneCase)
{
    // Number values take 10 bytes, whole ones 4: 6000 spins of Uniform are beyond the limit.
    tspinner uniform;
    // Here klaar is called for what it does to the model; the rule it returns is not used. The
    // spins alone take 6000 x 10 = 60,000 bytes, against 6000 x 4 = 24,000 for the whole numbers
    // further on.
    klaar(uniform, verdeling(0, 0, 1));
    EXPECT_FALSE(pastincase(maakspinnersetup(uniform, false, 6000)));
    tspinner discreet;
    auto i = verdeling(1);
    i.vangeheel = 1;
    i.totgeheel = 6;
    klaar(discreet, i);
    tspinnersetup s = maakspinnersetup(discreet, false, 6000);
    // An assertion that stops the test, because storing a series that does not fit in one case
    // would make the checks after it meaningless.
    ASSERT_TRUE(pastincase(s));
    tspinnerregel r{2, 1, 0, 6};
    std::vector<long double> posities;
    QStringList teksten;
    RandomGenerator g(1);
    spinserie(discreet, r, s, *s.set, g, posities, teksten);
    // One series is one case, however many spins it has, and posities holds one needle position
    // for each spin.
    EXPECT_EQ(s.set->personen().Count(), 1);
    EXPECT_EQ(posities.size(), 6000u);
}

TEST(SpinnerRun, ColourClassesWithoutBallsMoveBehindAndGetNoVariable)
{
    tspinner m; // Red 3, Lime 2, Blue 0, Yellow 5
    const tspinnerregel r = klaar(m, kleurtab());
    std::vector<int> kleuren;
    for (const tbal& b : m.klassen)
        kleuren.push_back(b.kleur);
    // Blue (colour 2) had no balls and has moved behind Yellow (colour 3), so from here on a class
    // index is no longer a colour index.
    EXPECT_EQ(kleuren, (std::vector<int>{0, 1, 3, 2}));
    // Running totals in the new order: 3, 3 + 2, 5 + 5, then Blue adds nothing. The last entry is
    // the total plus one.
    EXPECT_EQ(m.cumulatief, (std::vector<std::int32_t>{3, 5, 10, 10, 11}));

    const struct {
        // The pairs test both sides of each border. With 10 balls, 0.299 is still Red, while 0.3
        // is exactly 3 balls and already belongs to Lime.
        long double u;
        int klasse;
    } posities[] = {{0, 0}, {0.299L, 0}, {0.3L, 1}, {0.499L, 1}, {0.5L, 2}, {0.9999L, 2}};
    for (const auto& p : posities)
        EXPECT_EQ(spinuitkomst(m, r, p.u).i, p.klasse) << static_cast<double>(p.u);

    tspinnersetup s = maakspinnersetup(m, true, 3);
    QStringList namen;
    for (const tvariabele& v : s.set->variabelen())
        namen << v.naam;
    // Three counts, since Blue gets none, then Unique, then one variable for each spin. That puts
    // the first spin at index 3 + 1 = 4.
    EXPECT_EQ(namen, (QStringList{"Red", "Lime", "Yellow", "Unique", "Colour1", "Colour2", "Colour3"}));
    EXPECT_EQ(s.eerstespinvariabele, 4);
    const tvariabele& c1 = s.set->variabelen()[4];
    EXPECT_EQ(c1.soort, soortLabel);
    // Label i has to be the name of class i, because a spin stores the class index. With Blue at
    // the back the three used classes have indices 0 to 2 without a gap, so three labels are
    // enough.
    ASSERT_EQ(c1.indeling().labels.Count(), 3);
    EXPECT_EQ(c1.indeling().labels.geeflabel(0), "Red");
    EXPECT_EQ(c1.indeling().labels.geeflabel(1), "Lime");
    EXPECT_EQ(c1.indeling().labels.geeflabel(2), "Yellow");

    // 10,000 spins: the shares of 0.3, 0.2 and 0.5, Blue never, and the counts add up.
    tspinnersetup run;
    const auto uit = draai(m, r, 100, 100, run);
    std::map<int, int> n;
    for (const tgegrecord& w : uit)
        ++n[w.intwaarde];
    // Index 3 is Blue after the reordering. count is used rather than n[3], which would insert an
    // entry. chikwadraat has no class 3 in its table and would not notice a Blue outcome.
    EXPECT_EQ(n.count(3), 0u);
    EXPECT_LT(chikwadraat(n, {{0, 0.3}, {1, 0.2}, {2, 0.5}}, 10000), 13.82); // df 2, 0.1 %
    // Adds the stored Red count of each of the 100 cases. It has to equal the number of spins with
    // label 0, which ties the count variables to the spins they were made from.
    long double rood = 0;
    for (int k = 0; k < 100; ++k) {
        tgegrecord w;
        run.set->geefwaarde(*run.kleurvariabelen[0], &run.set->personen()[k], w);
        rood += w.intwaarde;
    }
    EXPECT_EQ(rood, n[0]);
}

TEST(SpinnerRun, ReorderingTakesTheClassesThereAreAndOnlyTheFirstFour)
{
    // The order within the filled and within the empty classes is kept. In the last row the fifth
    // class has balls but stays last, as only the first four take part; the empty classes 0, 2 and
    // 3 move behind class 1 and no further.
    const struct {
        std::vector<std::pair<int, int>> klassen; // colour, balls
        std::vector<int> kleuren;                 // after the reordering
    } gevallen[] = {
        {{{0, 0}, {1, 4}}, {1, 0}},
        {{{0, 0}}, {0}},
        {{{0, 0}, {1, 0}, {2, 0}, {3, 1}}, {3, 0, 1, 2}},
        {{{0, 0}, {1, 2}, {2, 0}, {3, 0}, {4, 5}}, {1, 0, 2, 3, 4}},
    };
    for (const auto& g : gevallen) {
        tspinner m;
        // The default classes have to go first, or the rows would be added behind them.
        m.klassen.clear();
        for (const auto& [kleur, ballen] : g.klassen)
            m.klassen.emplace_back(kleur, ballen);
        ordenklassen(m);
        std::vector<int> kleuren;
        for (const tbal& b : m.klassen)
            kleuren.push_back(b.kleur);
        EXPECT_EQ(kleuren, g.kleuren);
        // The running totals are rebuilt along with the order: one for each class and the closing
        // entry, also for one or two classes.
        EXPECT_EQ(m.cumulatief.size(), m.klassen.size() + 1);
    }
}

TEST(SpinnerRun, EveryOutcomeIsWhatTheDiscHasUnderTheNeedle)
{
    // Tries 2000 needle positions from 0.000185 to 0.999685. The 0.37 keeps them off the sector
    // borders: 0.3 falls on 600 of 2000 steps, 1/9 on 222.22 and 1/7 on 285.71, and no such border
    // ends in .37. Rounding at a border therefore cannot decide a result, and u is never exactly 0
    // or 1.
    const auto sweep = [](auto&& controle) {
        for (int k = 0; k < 2000; ++k)
            controle((k + 0.37L) / 2000);
    };
    {
        tspinner m;
        const tspinnerregel r = klaar(m, kleurtab());
        tschijfwaarden w;
        // Built again after klaar, so that the sectors follow the reordered classes that
        // spinuitkomst uses.
        const tspinnerschijf s = bouwschijf(m, kleurtab(), w);
        sweep([&](long double u) {
            const tspinnersector* sec = sectorop(s, u);
            // A failed ASSERT returns from this lambda only. It keeps a null sector from being
            // read below, but the sweep goes on with the next position.
            ASSERT_NE(sec, nullptr);
            const int k = spinuitkomst(m, r, u).i;
            // The way from outcome to colour goes through the class's kleur. Outcome 2 is Yellow,
            // whose colour index is 3; using the outcome directly would look up Blue.
            EXPECT_EQ(
                sec->kleur,
                spinnerkleuren()[static_cast<std::size_t>(m.klassen[static_cast<std::size_t>(k)].kleur)]);
        });
    }
    {
        tspinner m;
        m.getallentekst = {"1 2 3 4 5 6 7 1 2"};
        const tspinnerregel r = klaar(m, getaltab());
        tschijfwaarden w;
        const tspinnerschijf s = bouwschijf(m, getaltab(), w);
        sweep([&](long double u) {
            const auto* sec = sectorop(s, u);
            ASSERT_NE(sec, nullptr);
            // The sector's index also finds its label, as this disc has one tick for each sector
            // in the same order.
            const auto i = static_cast<std::size_t>(sec - s.sectoren.data());
            EXPECT_EQ(spinuitkomst(m, r, u).tekst, s.strepen[i].tekst);
        });
    }
    {
        tspinner m;
        auto in = verdeling(1);
        // A range through zero, so that negative outcomes and their texts are compared too: seven
        // values from -3 to 3.
        in.vangeheel = -3;
        in.totgeheel = 3;
        const tspinnerregel r = klaar(m, in);
        tschijfwaarden w;
        const tspinnerschijf s = bouwschijf(m, in, w);
        sweep([&](long double u) {
            const auto* sec = sectorop(s, u);
            ASSERT_NE(sec, nullptr);
            const auto i = static_cast<std::size_t>(sec - s.sectoren.data());
            EXPECT_EQ(spinuitkomst(m, r, u).tekst, s.strepen[i].tekst);
        });
    }
    {
        tspinner m;
        auto in = verdeling(2);
        in.kans = "0.25";
        const tspinnerregel r = klaar(m, in);
        tschijfwaarden w;
        const tspinnerschijf s = bouwschijf(m, in, w);
        sweep([&](long double u) {
            const auto* sec = sectorop(s, u);
            ASSERT_NE(sec, nullptr);
            // Compares two truths, so each position is tested either way: a 1 must be on green and
            // a 0 must not be.
            EXPECT_EQ(spinuitkomst(m, r, u).i == 1, sec->kleur == QColor(0, 255, 0))
                << static_cast<double>(u);
        });
    }
    {
        // Scales: the value's place on the disc is the needle's.
        tspinner m;
        // The outcome should be 2.5 + 6.5u, so taking off the lower bound and dividing by the
        // width gives u back. At u = 0.5 that is 5.75.
        const tspinnerregel r = klaar(m, verdeling(0, 2.5L, 9));
        sweep([&](long double u) {
            EXPECT_NEAR(static_cast<double>((spinuitkomst(m, r, u).x - 2.5L) / 6.5L), static_cast<double>(u),
                        1e-12);
        });
        tspinner n;
        auto in = verdeling(3);
        in.mu = "10";
        in.sigma = "2";
        const tspinnerregel rn = klaar(n, in);
        // A normal outcome is the quantile at u. Standardising it with mean 10 and deviation 2 and
        // taking the cumulative probability must return the needle's position.
        sweep([&](long double u) {
            EXPECT_NEAR(static_cast<double>(normaalcum((spinuitkomst(n, rn, u).x - 10) / 2)),
                        static_cast<double>(u), 1e-9);
        });
    }
}

TEST(SpinnerRun, TheNumberListWeighsRepeatedNumbers)
{
    tspinner m;
    m.getallentekst = {"1 2 3 4 5 6 7 1 2"};
    const tspinnerregel r = klaar(m, getaltab());
    // Evenly spaced positions instead of random ones make the counts exact. Nine numbers share
    // 9000 positions, 1000 for each, so 1 and 2, which occur twice, get 2000. The half step keeps
    // positions off the borders at multiples of 1000.
    std::map<int, int> n;
    for (int k = 0; k < 9000; ++k)
        ++n[spinuitkomst(m, r, (k + 0.5L) / 9000).i];
    EXPECT_EQ(n[1], 2000);
    EXPECT_EQ(n[2], 2000);
    EXPECT_EQ(n[7], 1000);

    tspinnersetup s = maakspinnersetup(m, false, 2);
    const tvarlist& l = s.set->variabelen();
    // A list of whole numbers alone gives whole-number spins. Minimum, maximum and sum stay whole,
    // but the mean of two such spins can be a fraction, so it is a number with two decimals.
    EXPECT_EQ(l[s.eerstespinvariabele].soort, soortInteger);
    EXPECT_EQ(s.variabeleminimum->ndecimalen, 0);
    EXPECT_EQ(s.variabelemaximum->ndecimalen, 0);
    EXPECT_EQ(s.variabelesom->ndecimalen, 0);
    EXPECT_EQ(s.variabelegemiddelde->ndecimalen, 2);
    EXPECT_EQ(s.variabelegemiddelde->soort, soortNumber);

    // The statistics of a stored series are those of its spins.
    tspinnersetup run;
    const auto uit = draai(m, r, 2, 1, run);
    const tpersoon& p = run.set->personen()[0];
    tgegrecord w;
    run.set->geefwaarde(*run.variabelesom, &p, w);
    // The sum is read from reeelwaarde although its terms are whole numbers, whereas the count of
    // distinct values below is read from intwaarde. Reading the other field would not give the
    // stored value.
    EXPECT_EQ(w.reeelwaarde, uit[0].intwaarde + uit[1].intwaarde);
    run.set->geefwaarde(*run.variabeleuniek, &p, w);
    EXPECT_EQ(w.intwaarde, uit[0].intwaarde == uit[1].intwaarde ? 1 : 2);
}

TEST(SpinnerRun, DistributionsAtAFixedSeed)
{
    {
        tspinner m;
        auto in = verdeling(1);
        in.vangeheel = -3;
        in.totgeheel = 3;
        const tspinnerregel r = klaar(m, in);
        tspinnersetup s;
        const auto uit = draai(m, r, 100, 70, s);
        std::map<int, int> n;
        std::map<int, double> kansen;
        for (const tgegrecord& w : uit)
            ++n[w.intwaarde];
        // Each of the seven values is expected 7000 / 7 = 1000 times.
        for (int v = -3; v <= 3; ++v)
            kansen[v] = 1.0 / 7;
        // Needed beside the chi-square, which runs over -3 to 3 only: an eighth value would show
        // up here.
        EXPECT_EQ(n.size(), 7u);
        EXPECT_LT(chikwadraat(n, kansen, 7000), 22.46); // df 6, 0.1 %
    }
    {
        tspinner m;
        auto in = verdeling(2);
        in.kans = "0.25";
        const tspinnerregel r = klaar(m, in);
        tspinnersetup s;
        const auto uit = draai(m, r, 100, 100, s);
        int enen = 0;
        // Outcomes are 0 or 1, so their sum is the number of ones.
        for (const tgegrecord& w : uit)
            enen += w.intwaarde;
        // Binomial(10000, 0.25): sd 43.3; four of them either side.
        EXPECT_NEAR(enen, 2500, 174);
    }
    {
        tspinner m;
        auto in = verdeling(3);
        in.mu = "10";
        in.sigma = "2";
        const tspinnerregel r = klaar(m, in);
        tspinnersetup s;
        const auto uit = draai(m, r, 100, 100, s);
        std::vector<long double> x;
        for (const tgegrecord& w : uit)
            x.push_back(w.reeelwaarde);
        // Sorting makes the index the empirical distribution: after value i, a share of (i + 1) /
        // n of the outcomes has been passed.
        std::sort(x.begin(), x.end());
        long double d = 0;
        const auto n = static_cast<long double>(x.size());
        // The empirical distribution jumps at each value, so the largest distance can lie just
        // before or just after the jump, and both are taken. n is a long double; with an integer
        // the divisions would be cut to 0. The limit below is 1.63 / √10000.
        for (std::size_t i = 0; i < x.size(); ++i) {
            const long double f = normaalcum((x[i] - 10) / 2);
            d = std::max({d, (i + 1) / n - f, f - i / n});
        }
        EXPECT_LT(static_cast<double>(d), 1.63 / 100); // Kolmogorov-Smirnov at 1 %
    }
}

TEST(SpinnerRun, DecimalsFollowTheRangeOrTheSpread)
{
    // A wider range gives fewer decimals: 3 for a width of 1, 2 for 10 and none for 1000. The
    // normal distribution has no range, so its deviation decides: 0.01 gives 5.
    const struct {
        tschijfinvoer invoer;
        int decimalen;
        const char* tekst; // at u = 0.5
    } gevallen[] = {
        {verdeling(0, 0, 1), 3, "0.500"},
        {verdeling(0, 0, 10), 2, "5.00"},
        {verdeling(0, 0, 1000), 0, "500"},
        {[] {
             auto i = verdeling(3);
             i.mu = "10";
             i.sigma = "0.01";
             return i;
         }(),
         5, "10.00000"},
    };
    for (const auto& g : gevallen) {
        tspinner m;
        const tspinnerregel r = klaar(m, g.invoer);
        EXPECT_EQ(m.decimalen, g.decimalen);
        // Half a turn is the middle of the range, and for the normal distribution the mean, so the
        // value is known and the text shows just the decimals.
        EXPECT_EQ(spinuitkomst(m, r, 0.5L).tekst, g.tekst);
        tspinnersetup s = maakspinnersetup(m, false, 1);
        // The spins take over the model's decimals, which klaar has set by now, and their mean
        // gets two more.
        EXPECT_EQ(s.set->variabelen()[s.eerstespinvariabele].ndecimalen, g.decimalen);
        EXPECT_EQ(s.variabelegemiddelde->ndecimalen, g.decimalen + 2);
    }
}

TEST(SpinnerRun, TheShowTurnsStopsAndHoldsEachSpin)
{
    tspinshow show;
    // Spin 1 lasts (2 x 0.25 + 1) x 1000 = 1500 ms, spin 2 2000 ms.
    auto b = show.begin({0.25L, 0.5L}, {"a", "b"}, 0);
    EXPECT_TRUE(b.teken);
    EXPECT_EQ(b.theta, 0);
    // Ticks are passed in, so no real time goes by. After 100 ms the needle has made a tenth of a
    // turn.
    b = show.stap(100);
    EXPECT_NEAR(static_cast<double>(b.theta), 2 * M_PI * 0.1, 1e-12);
    EXPECT_FALSE(b.mettekst);
    // The spin ends when fewer than 20 of its 1500 ms are left: at 1480 it still turns, at 1481 it
    // stops. The angle is then set to the exact outcome, a quarter turn, and the text appears with
    // it.
    EXPECT_FALSE(show.stap(1480).spingetoond);
    b = show.stap(1481);
    EXPECT_TRUE(b.spingetoond);
    EXPECT_TRUE(b.mettekst);
    EXPECT_EQ(b.tekst, "a");
    EXPECT_NEAR(static_cast<double>(b.theta), 2 * M_PI * 0.25, 1e-12);
    EXPECT_EQ(show.getoond(), 1);
    // The hold is timed from the tick of the stop, 1481, and not from the planned end at 1500. So
    // 2481 is still within the 1000 ms and 2482 is the first tick after it.
    EXPECT_EQ(show.starttik(), 1481);
    // The hold: nothing for 1000 ms after the stop.
    EXPECT_FALSE(show.stap(2481).teken);
    b = show.stap(2482);
    EXPECT_TRUE(b.teken);
    EXPECT_EQ(b.theta, 0);
    EXPECT_EQ(show.doelduur(), 2000);
    // The second spin began at 2482 and lasts 2000 ms, so it too stops 19 ms before its end.
    b = show.stap(2482 + 1981);
    EXPECT_TRUE(b.spingetoond);
    EXPECT_EQ(b.tekst, "b");
    // The last spin is held like the others. The show stays active until that hold is over,
    // reports klaar once, and after that a step draws nothing.
    EXPECT_TRUE(show.actief());
    EXPECT_TRUE(show.stap(2482 + 1981 + 1001).klaar);
    EXPECT_FALSE(show.actief());
    EXPECT_FALSE(show.stap(99999).teken);
}

TEST(SpinnerRun, GridCellTexts)
{
    tspinner m;
    // A grid without a setup, as before the first run: headings and case numbers are there, the
    // other cells are empty. Arguments are column first, then row; row 0 holds the headings and
    // column 0 the numbers.
    tspinnerrooster zonder;
    zonder.kleurtab = true;
    EXPECT_EQ(spinnercel(zonder, m, 0, 0).tekst, "No.");
    EXPECT_EQ(spinnercel(zonder, m, 2, 0).tekst, "Colour2");
    EXPECT_TRUE(spinnercel(zonder, m, 2, 0).gecentreerd);
    zonder.kleurtab = false;
    EXPECT_EQ(spinnercel(zonder, m, 3, 0).tekst, "NB3");
    EXPECT_EQ(spinnercel(zonder, m, 0, 4).tekst, "4");
    EXPECT_EQ(spinnercel(zonder, m, 0, 4).dy, 2);
    EXPECT_EQ(spinnercel(zonder, m, 1, 4).tekst, "");

    // Numbers with a negative one: Minimum shown, then the spins.
    m.getallentekst = {"-1.5 2.5"};
    const tspinnerregel r = klaar(m, getaltab());
    tspinnersetup s = maakspinnersetup(m, false, 3);
    std::vector<long double> posities;
    QStringList teksten;
    RandomGenerator g(3);
    spinserie(m, r, s, *s.set, g, posities, teksten);
    // The list sets the columns of the grid: the chosen statistic first, then the spins. List
    // entry i is shown in column i + 1, since column 0 has the case numbers.
    std::vector<tvariabele*> lijst{s.variabeleminimum};
    for (int i = s.eerstespinvariabele; i < s.set->variabelen().Count(); ++i)
        lijst.push_back(&s.set->variabelen()[i]);
    // The 1 is the number of statistics ahead of the spins in the list; the colour grid, with
    // three counts, passes 3.
    tspinnerrooster met{&s, s.set.get(), &lijst, 1, false, false, 4};
    EXPECT_EQ(spinnercel(met, m, 1, 0).tekst, "Minimum");
    EXPECT_EQ(spinnercel(met, m, 2, 0).tekst, "NB1");
    EXPECT_TRUE(spinnercel(met, m, 1, 1).kental);
    for (int j = 0; j < 3; ++j) {
        const QString t = spinnercel(met, m, 2 + j, 1).tekst;
        // There are two numbers, so the first half of the disc is -1.5 and the second half 2.5. A
        // minus sign is shown with a space after it, and the next check makes sure it occurs in no
        // other form.
        EXPECT_EQ(t, posities[j] < 0.5L ? "- 1.5" : "2.5") << j;
        EXPECT_FALSE(t.contains("-") && !t.startsWith("- "));
    }
    EXPECT_EQ(spinnercel(met, m, 2, 2).tekst, ""); // beyond the cases

    // During the show: one spin shown, the statistic over it alone, later spins empty.
    met.bezig = true;
    met.getoondespins = 1;
    // The stored case already holds all three spins, yet the minimum must be that of the first
    // one, or the grid would give away outcomes that are still to be shown.
    EXPECT_EQ(spinnercel(met, m, 1, 1).tekst, posities[0] < 0.5L ? "- 1.5" : "2.5");
    EXPECT_NE(spinnercel(met, m, 2, 1).tekst, "");
    EXPECT_EQ(spinnercel(met, m, 3, 1).tekst, "");
    EXPECT_EQ(spinnercel(met, m, 4, 1).tekst, "");
}

TEST(SpinnerRun, ColourGridShowsCountsThenDiscs)
{
    tspinner m;
    const tspinnerregel r = klaar(m, kleurtab());
    tspinnersetup s = maakspinnersetup(m, true, 2);
    std::vector<long double> posities;
    QStringList teksten;
    RandomGenerator g(5);
    spinserie(m, r, s, *s.set, g, posities, teksten);
    // A copy of the count pointers, extended with the spins, so the setup's own list stays as it
    // was. Red, Lime and Yellow take columns 1 to 3, which puts the two spins in columns 4 and 5.
    std::vector<tvariabele*> lijst = s.kleurvariabelen;
    for (int i = s.eerstespinvariabele; i < s.set->variabelen().Count(); ++i)
        lijst.push_back(&s.set->variabelen()[i]);
    const tspinnerrooster met{&s, s.set.get(), &lijst, 3, true, false, 3};
    int som = 0;
    for (int c = 1; c <= 3; ++c) {
        const tspinnercel cel = spinnercel(met, m, c, 1);
        EXPECT_TRUE(cel.kental);
        som += cel.tekst.toInt();
    }
    // Each spin adds one to one of the counts, so two spins make a sum of 2 whichever colours came
    // up.
    EXPECT_EQ(som, 2);
    for (int j = 0; j < 2; ++j) {
        const tspinnercel cel = spinnercel(met, m, 4 + j, 1);
        EXPECT_TRUE(cel.schijf);
        // The class in the cell comes from the stored case; asking the model again with the same
        // needle position has to give the same one.
        EXPECT_EQ(cel.klasse, m.geefuitkomst(0, posities[static_cast<std::size_t>(j)]));
    }
}

TEST(SpinnerRun, HistogramAxisTopAndBars)
{
    // The top lies above the largest count: 29 of 60 still fits under 30, but 30 moves on to 50.
    // In percent mode the share counts, so 20 of 50 and 8 of 20 are both 40 % and both get 50.
    const struct {
        int grootste, totaal;
        bool procent;
        int top;
    } toppen[] = {{10, 60, false, 15},   {29, 60, false, 30},   {30, 60, false, 50}, {35, 60, false, 50},
                  {79, 100, false, 100}, {80, 100, false, 100}, {20, 50, true, 50},  {8, 20, true, 50}};
    for (const auto& t : toppen)
        EXPECT_EQ(spinnerastop(t.grootste, t.totaal, t.procent), t.top) << t.grootste;

    // A fixed 6 pixels a character in place of font metrics makes label widths the same on each
    // machine: "40.0%" is 5 x 6 = 30 pixels.
    const auto breedte = [](const QString& t) { return static_cast<int>(t.size()) * 6; };
    // Two classes 40 pixels wide over an axis of 200 pixels to 50 (percent).
    const auto balken = spinnerbalken({{10, 50}, {50, 60}}, {20, 30}, 50, true, 300, 200, 50, 12, breedte);
    ASSERT_EQ(balken.size(), 2u);
    // 20 of 50 is 40 %. On an axis of 200 pixels to 50 that is 40 x 200 / 50 = 160 pixels up from
    // the base line at 300. The bar starts one pixel right of its class border.
    EXPECT_EQ(balken[0].label, "40.0%");
    EXPECT_EQ(balken[0].rechthoek.top(), 300 - 160);
    EXPECT_EQ(balken[0].rechthoek.left(), 11);
    EXPECT_TRUE(balken[0].metlabel);
    // The label is centred over the class, (10 + 50 - 30) / 2 = 15, and stands one text height of
    // 12 above the bar.
    EXPECT_EQ(balken[0].labelplek, QPoint((10 + 50 - 30) / 2, 140 - 12));
    EXPECT_EQ(balken[1].label, "60.0%");
    EXPECT_FALSE(balken[1].metlabel); // wider than its class
    const auto tellen = spinnerbalken({{0, 40}}, {35}, 60, false, 300, 200, 50, 12, breedte);
    // In count mode the bar's height comes from the count itself: 35 x 200 / 50 = 140 pixels, with
    // no part for the total of 60.
    EXPECT_EQ(tellen[0].label, "35");
    EXPECT_EQ(tellen[0].rechthoek.top(), 300 - 35 * 200 / 50);
}
