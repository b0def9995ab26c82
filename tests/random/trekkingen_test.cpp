// The kinds of draw: the start check with its reasons, ranges and decimals, the number lists,
// and each generator against its distribution (Boost.Math as the reference).
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/negative_binomial.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/triangular.hpp>
#include <boost/math/distributions/uniform.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "platform/random.h"
#include "random/trekkingen.h"

using namespace pm;

namespace {

// One row of the start check table. `zet` changes a fresh default input, so a row names just the
// fields that matter to it. Accepted rows leave `reden` empty and give the expected range and
// decimals; refused rows give the reason and can leave out the last three members, as those are
// compared for accepted input alone.
struct Controle {
    const char* naam;
    std::function<void(ttrekinvoer&)> zet;
    bool goed;
    QString reden;
    long double bereikmin = 0, bereikmax = 0;
    std::int32_t decimalen = 0;
};

// The kind is set before `zet` runs, so a setter can still override it. A call with the kind alone
// passes an empty std::function, which tests false and leaves the defaults of the record
// untouched.
ttrekinvoer invoer(std::int32_t soort, const std::function<void(ttrekinvoer&)>& zet = {})
{
    ttrekinvoer i;
    i.soort = soort;
    if (zet)
        zet(i);
    return i;
}

// Goes from raw input to checked parameters, the form `ttrekker` is built from. EXPECT is used
// because a gtest ASSERT returns without a value and can't stand in a function with a result;
// after a refusal the test therefore reports the reason and goes on with the record as it is.
tparameters gecontroleerd(const ttrekinvoer& i)
{
    tparameters p;
    QString reden;
    EXPECT_TRUE(startparameters(i, p, reden)) << reden.toStdString();
    return p;
}

} // namespace

TEST(KindsOfDraw, NamesAndPages)
{
    // ASSERT, since the lines below index up to 12 and would read past the end of a shorter list.
    ASSERT_EQ(trekkingnamen().size(), aantaltrekkingen);
    EXPECT_EQ(trekkingnamen()[12], "Wild shot");
    EXPECT_EQ(trekkingnamen()[10], "List of numbers without redrawal");
    // Pairs of kind and page. The two list kinds, 9 and 10, share page 9, so from kind 11 on the
    // page is one lower than the kind: 14 goes to 13.
    const std::pair<int, int> paginas[] = {{0, 0}, {8, 8}, {9, 9}, {10, 9}, {11, 10}, {12, 11}, {14, 13}};
    for (auto [soort, pagina] : paginas)
        EXPECT_EQ(trekkingpagina(soort), pagina) << soort;
}

TEST(KindsOfDraw, TheStartCheckGivesReasonsRangesAndDecimals)
{
    // The expected ranges can be recomputed by hand. Integers 1 to 6 get half a unit on both
    // sides, 0.5 to 6.5. Normal 10, 2 runs 3 standard deviations either way, 4 to 16. Binomial
    // 100, 0.5 has standard deviation 5 and takes 4 of them, 30 to 70. Poisson 100 ends at 100 + 3
    // x 10 = 130. Exponential 9 ends at twice the mean, 18. Uniform 2 to 5 adds a tenth of its
    // width 3 at both ends, 1.7 to 5.3. Rows that don't set a field rest on the default input, so
    // changing a default can change what they expect.
    const Controle gevallen[] = {
        {"integers 1 to 6", [](ttrekinvoer& i) { i.soort = kGeheel; }, true, {}, 0.5L, 6.5L, 0},
        {"integers From not below To", [](ttrekinvoer& i) { i.soort = kGeheel; i.heelvan = 6; i.heeltot = 6; },
         false, "To must be above From"},
        {"without replacement, 10 of 10",
         [](ttrekinvoer& i) { i.soort = kLootjes; i.aantalpertrekking = 10; }, true, {}, 1, 10, 0},
        {"without replacement, 11 of 10",
         [](ttrekinvoer& i) { i.soort = kLootjes; i.aantalpertrekking = 11; }, false, "Too few numbers in list"},
        {"too many draws", [](ttrekinvoer& i) { i.aantalpertrekking = 100001; }, false, "Too many draws"},
        {"Bernoulli p = 1", [](ttrekinvoer& i) { i.soort = kBernoulli; i.kanssucces = "1"; }, false,
         "The probability of success must lie between 1E-10 and 0.9999999999"},
        {"Bernoulli p = 0.9999999999", [](ttrekinvoer& i) { i.soort = kBernoulli; i.kanssucces = "0.9999999999"; },
         true, {}, 0, 1, 0},
        {"Bernoulli p with a comma", [](ttrekinvoer& i) { i.soort = kBernoulli; i.kanssucces = "0,3"; }, true, {},
         0, 1, 0},
        {"Bernoulli p no number", [](ttrekinvoer& i) { i.soort = kBernoulli; i.kanssucces = "half"; }, false,
         "half is not a valid number"},
        {"binomial n p = 5", [](ttrekinvoer& i) { i.soort = kBinomiaal; i.binomiaaln = 10; }, true, {}, 0, 15, 0},
        {"binomial n p above 5",
         [](ttrekinvoer& i) { i.soort = kBinomiaal; i.binomiaaln = 100; i.binomiaalkans = "0.5"; }, true, {}, 30, 70,
         0},
        {"binomial p = 0", [](ttrekinvoer& i) { i.soort = kBinomiaal; i.binomiaalkans = "0"; }, false,
         "p must lie between 1E-10 and 0.9999999999"},
        {"normal SD 0", [](ttrekinvoer& i) { i.soort = kNormaal; i.normaalsd = "0"; }, false,
         "The standard deviation s must be above 0"},
        {"normal mean empty", [](ttrekinvoer& i) { i.soort = kNormaal; i.normaalgem = "1x"; }, false,
         "1x is not a valid number"},
        {"normal 10, 2", [](ttrekinvoer& i) { i.soort = kNormaal; i.normaalgem = "10"; i.normaalsd = "2"; }, true,
         {}, 4, 16, 3},
        {"normal SD 0.01", [](ttrekinvoer& i) { i.soort = kNormaal; i.normaalsd = "0.01"; }, true, {}, -0.03L,
         0.03L, 5},
        {"Poisson 1", [](ttrekinvoer& i) { i.soort = kPoisson; i.lambda = 1; }, true, {}, 0, 4, 0},
        {"Poisson 100", [](ttrekinvoer& i) { i.soort = kPoisson; i.lambda = 100; }, true, {}, 0, 130, 0},
        {"Poisson 0", [](ttrekinvoer& i) { i.soort = kPoisson; i.lambda = 0; }, false, "Lambda must be above 0"},
        {"exponential 9", [](ttrekinvoer& i) { i.soort = kExponentieel; i.expgem = 9; }, true, {}, 0, 18, 4},
        {"exponential 0", [](ttrekinvoer& i) { i.soort = kExponentieel; i.expgem = 0; }, false,
         "The mean must be above 0"},
        {"uniform 2 to 5", [](ttrekinvoer& i) { i.soort = kUniform; i.uniformvan = 2; i.uniformtot = 5; }, true, {},
         1.7L, 5.3L, 3},
        {"uniform 5 to 2", [](ttrekinvoer& i) { i.soort = kUniform; i.uniformvan = 5; i.uniformtot = 2; }, false,
         "To must be above From"},
        {"throw until 7 on 1 to 6", [](ttrekinvoer& i) { i.soort = kGooitot; i.gooigetal = 7; }, false,
         "The number 7 cannot come up between 1 and 6"},
        {"throw until From 6 above To 1",
         [](ttrekinvoer& i) { i.soort = kGooitot; i.gooivan = 6; i.gooitot = 1; i.gooigetal = 1; }, false,
         "From must not be above To"},
        {"throw until keeps the range", [](ttrekinvoer& i) { i.soort = kGooitot; i.gooigetal = 6; }, true, {}, 1, 10,
         0},
        {"stop until different, 7 of 6", [](ttrekinvoer& i) { i.soort = kUniek; i.uniekaantal = 7; }, false,
         "Not enough numbers"},
        {"stop until different, 6 of 6", [](ttrekinvoer& i) { i.soort = kUniek; i.uniekaantal = 6; }, true, {}, 1, 10,
         0},
        {"wild shot", [](ttrekinvoer& i) { i.soort = kRuis; }, true, {}, -3, 5, 3},
        {"wild shot s2 0", [](ttrekinvoer& i) { i.soort = kRuis; i.ruiss2 = "0"; }, false, "s2 must be above 0"},
        {"wild shot p 1.5", [](ttrekinvoer& i) { i.soort = kRuis; i.ruiskans = "1.5"; }, false,
         "The probability must lie between 0 and 1"},
        {"hypergeometric 30, 10, 15", [](ttrekinvoer& i) { i.soort = kHyper; }, true, {}, 0, 10, 0},
        {"hypergeometric 30, 25, 15", [](ttrekinvoer& i) { i.soort = kHyper; i.hyperdeelgroep = 25; }, true, {}, 10,
         15, 0},
        {"hypergeometric n above N", [](ttrekinvoer& i) { i.soort = kHyper; i.hypersteekproef = 31; }, false,
         "The sample size n must not be above N"},
        {"hypergeometric D above N", [](ttrekinvoer& i) { i.soort = kHyper; i.hyperdeelgroep = 31; }, false,
         "The subgroup size D must not be above N"},
        {"triangle minimum = maximum",
         [](ttrekinvoer& i) { i.soort = kDriehoek; i.driehoekmin = i.driehoektop = i.driehoekmax = 2; }, false,
         "Minimum must be below Maximum"},
        {"triangle top outside",
         [](ttrekinvoer& i) { i.soort = kDriehoek; i.driehoektop = 5; }, false,
         "Most likely must lie between Minimum and Maximum"},
        {"triangle 1, 3, 4", [](ttrekinvoer& i) { i.soort = kDriehoek; }, true, {}, 1, 4, 3},
        {"list", [](ttrekinvoer& i) { i.soort = kLijstmet; }, true, {}, 76, 87, 1},
        {"list without redrawal, 5 of 4",
         [](ttrekinvoer& i) { i.soort = kLijstzonder; i.aantalpertrekking = 5; }, false, "Too few numbers in list"},
        {"list with an unreadable item", [](ttrekinvoer& i) { i.soort = kLijstmet; i.lijst = {"1 2 x 4"}; }, false,
         "Wrong number in list"},
        {"list holding nothing", [](ttrekinvoer& i) { i.soort = kLijstmet; i.lijst = {" ; ", ""}; }, false,
         "Wrong number in list"},
    };
    // The checks in this loop are EXPECTs that print the row's name, so one failing row does not
    // hide the rows after it.
    for (const Controle& g : gevallen) {
        ttrekinvoer i;
        g.zet(i);
        // Made anew for each row, so nothing carries over. The rows for `kGooitot` and `kUniek`
        // expect 1 to 10 because that is what this record starts with.
        tparameters p; // the record of an earlier check: its range is 1 .. 10
        // Starts non-empty on purpose: an accepted check has to clear the text, and a refused one
        // has to replace it.
        QString reden = QStringLiteral("old");
        EXPECT_EQ(startparameters(i, p, reden), g.goed) << g.naam;
        EXPECT_EQ(reden, g.reden) << g.naam;
        if (g.goed) {
            // Cast to double because EXPECT_NEAR compares doubles. The margin absorbs rounding in
            // bounds such as 1.7 and 5.3, which have no exact binary form.
            EXPECT_NEAR(static_cast<double>(p.bereikmin), static_cast<double>(g.bereikmin), 1e-12) << g.naam;
            EXPECT_NEAR(static_cast<double>(p.bereikmax), static_cast<double>(g.bereikmax), 1e-12) << g.naam;
            EXPECT_EQ(p.decimalen, g.decimalen) << g.naam;
        } else {
            // `kGeheel` is the kind a fresh record holds. A refused Poisson row would show
            // `kPoisson` here if the check had written to the record before finding the fault in
            // the input.
            EXPECT_EQ(p.soort, kGeheel) << g.naam << ": a refused check leaves the record as it was";
        }
    }
}

TEST(KindsOfDraw, NumberAtATimeCountsOnlyWhereItApplies)
{
    // The same 5 is given to all three kinds. For `kGooitot` and `kUniek` one draw is itself a
    // series of throws with its own length, so the number is ignored and 1 comes back.
    EXPECT_EQ(gecontroleerd(invoer(kGeheel, [](ttrekinvoer& i) { i.aantalpertrekking = 5; })).herhalingen, 5);
    EXPECT_EQ(gecontroleerd(invoer(kGooitot, [](ttrekinvoer& i) { i.aantalpertrekking = 5; })).herhalingen, 1);
    EXPECT_EQ(gecontroleerd(invoer(kUniek, [](ttrekinvoer& i) { i.aantalpertrekking = 5; })).herhalingen, 1);
}

TEST(KindsOfDraw, NumberLists)
{
    // The item with the most decimals decides for the whole list: 85.2 makes it 1, although the
    // other three are whole. The semicolons come back as single spaces in `lijstregels`.
    tparameters p = gecontroleerd(invoer(kLijstmet, [](ttrekinvoer& i) { i.lijst = {"87;84;85.2;76"}; }));
    EXPECT_EQ(p.lijstlengte, 4);
    EXPECT_EQ(p.decimalen, 1);
    EXPECT_EQ(p.lijstregels, QStringList{"87 84 85.2 76"});

    // Covers the untidy forms in one go: a decimal comma, runs of spaces, an empty line, a tab,
    // and both kinds of quotes. The values are numbered on across the lines, so 8 has index 3. The
    // tidied text drops the empty line and the quotes but keeps the comma as typed.
    p = gecontroleerd(invoer(kLijstmet, [](ttrekinvoer& i) { i.lijst = {"  3,5   4 ", "", "\t\"7\";'8'"}; }));
    // ASSERT, because index 3 is read below.
    ASSERT_EQ(p.lijstlengte, 4);
    EXPECT_EQ(p.lijstwaarden[0], 3.5L);
    EXPECT_EQ(p.lijstwaarden[1], 4.0L);
    EXPECT_EQ(p.lijstwaarden[3], 8.0L);
    EXPECT_EQ(p.lijstregels, QStringList({"3,5 4", "7 8"}));
    EXPECT_FALSE(heelgetallig(p));

    p = gecontroleerd(invoer(kLijstzonder, [](ttrekinvoer& i) { i.lijst = {"1 2 3"}; }));
    EXPECT_TRUE(heelgetallig(p)) << "a list without decimals gives whole numbers";
    EXPECT_EQ(p.volgorde.size(), 3u);
}

TEST(KindsOfDraw, WithoutReplacementEveryStepIsAPermutation)
{
    // The generator is shared by the whole program, so seeding it here makes the 200 shuffles the
    // same on each run, whichever tests ran before.
    programRandom().seed(103);
    ttrekker lootjes(gecontroleerd(invoer(kLootjes, [](ttrekinvoer& i) { i.aantalpertrekking = 10; })));
    // Holds the different orders seen. There are 10! = 3,628,800 of them, so 200 independent
    // shuffles hardly ever repeat one, while a step that kept the previous order would leave the
    // set far below 190.
    std::set<std::vector<int>> verschillend;
    for (int stap = 0; stap < 200; ++stap) {
        // A step is opened first and then read by index, 0 to 9. As the step takes all ten
        // numbers, sorting them has to give 1 to 10 with no gap or double.
        lootjes.nieuwestap();
        std::vector<int> waarden;
        for (int i = 0; i < 10; ++i)
            waarden.push_back(static_cast<int>(lootjes.geefvolgende(i)));
        // Stored before sorting, because the set must tell orders apart; sorted, all steps would
        // look the same.
        verschillend.insert(waarden);
        std::vector<int> gesorteerd = waarden;
        std::sort(gesorteerd.begin(), gesorteerd.end());
        ASSERT_EQ(gesorteerd, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "step " << stap;
    }
    EXPECT_GT(verschillend.size(), 190u) << "steps are independent shuffles";

    // Two of three numbers a step. The list has no equal values, which is what lets `a != b` stand
    // for two different positions. 5, 6.5 and 7 are exact in binary, so they can be compared with
    // ==.
    ttrekker lijst(gecontroleerd(invoer(kLijstzonder, [](ttrekinvoer& i) {
        i.lijst = {"5 6.5 7"};
        i.aantalpertrekking = 2;
    })));
    for (int stap = 0; stap < 100; ++stap) {
        lijst.nieuwestap();
        const long double a = lijst.geefvolgende(0), b = lijst.geefvolgende(1);
        EXPECT_NE(a, b);
        for (long double x : {a, b})
            EXPECT_TRUE(x == 5 || x == 6.5L || x == 7);
    }
}

TEST(KindsOfDraw, ThrowUntilWritesTheNumbersUpToTheTextLimit)
{
    programRandom().seed(7);
    // One throw in a thousand hits: the series runs far beyond the text limit.
    ttrekker t(gecontroleerd(invoer(kGooitot, [](ttrekinvoer& i) {
        i.gooivan = 1;
        i.gooitot = 1000;
        i.gooigetal = 1000;
    })));
    // Repeats until a series has at least 100 throws. A number takes at least one digit and a
    // space, so 100 throws fill at least 200 characters and the text limit is certain to be
    // reached. About nine series in ten are that long, so the loop soon ends.
    long double worpen = 0;
    do {
        worpen = t.geefrandom();
    } while (worpen < 100);
    const QString tekst = t.worpentekst();
    ASSERT_TRUE(tekst.endsWith("....")) << tekst.toStdString();
    // Takes off the four dots. What remains may pass 200 by one number, at most "1000 " with its
    // space: 200 + 5 = 205. The closing space shows that the last number was written whole.
    const QString getallen = tekst.chopped(4);
    EXPECT_GE(getallen.size(), 200);
    EXPECT_LT(getallen.size(), 206) << "one number beyond the limit at most";
    EXPECT_TRUE(getallen.endsWith(' '));
    // The trailing space would give an empty last piece, hence SkipEmptyParts. toInt returns 0 for
    // text that is no number, and 0 falls outside 1 to 1000, so damaged text fails too.
    for (const QString& w : getallen.split(' ', Qt::SkipEmptyParts)) {
        const int x = w.toInt();
        EXPECT_TRUE(x >= 1 && x <= 1000) << w.toStdString();
    }

    // A short series is written whole, the awaited number last.
    ttrekker kort(gecontroleerd(invoer(kGooitot, [](ttrekinvoer& i) { i.gooivan = i.gooitot = i.gooigetal = 3; })));
    // From, To and the awaited number are all 3, so the first throw must hit.
    EXPECT_EQ(kort.geefrandom(), 1);
    EXPECT_EQ(kort.worpentekst(), "3 ");
}

TEST(KindsOfDraw, TrianglesWithTheTopAtAnEndStayDefined)
{
    programRandom().seed(11);
    // With the top at 0 or at 2 one side of the triangle has width zero, and a division by that
    // width would give an infinity or NaN. The two factors are checked first, then the draws made
    // with them.
    for (long double top : {0.0L, 2.0L}) {
        ttrekker t(gecontroleerd(invoer(kDriehoek, [&](ttrekinvoer& i) {
            i.driehoekmin = 0;
            i.driehoekmax = 2;
            i.driehoektop = top;
        })));
        EXPECT_TRUE(std::isfinite(t.parameters().driehoekfactor1));
        EXPECT_TRUE(std::isfinite(t.parameters().driehoekfactor2));
        long double som = 0;
        // The standard deviation here is sqrt(4 / 18) = 0.471, so the mean of 20000 draws has a
        // standard error of 0.0033 and the margin of 0.02 below is six of those. ASSERT stops at
        // the first bad draw instead of reporting thousands.
        for (int n = 0; n < 20000; ++n) {
            const long double x = t.geefrandom();
            ASSERT_TRUE(std::isfinite(x));
            ASSERT_GE(x, 0);
            ASSERT_LE(x, 2);
            som += x;
        }
        // the mean of a triangle is (a + b + c) / 3
        EXPECT_NEAR(static_cast<double>(som / 20000), static_cast<double>((2 + top) / 3), 0.02) << "top " << static_cast<double>(top);
    }
}

// ---- each generator against its distribution ----

namespace {

// Sample size for each generator. It fixes how fine the tests are: the Kolmogorov-Smirnov limit
// becomes 1.949 / sqrt(20000) = 0.0138.
constexpr int kTrekkingen = 20000;

// Seeds before building the `ttrekker`, so the whole series depends on `zaad` alone. Each caller
// passes its own seed, which keeps the outcomes repeatable and independent of test order.
std::vector<long double> trekreeks(const ttrekinvoer& i, std::uint64_t zaad)
{
    programRandom().seed(zaad);
    ttrekker t(gecontroleerd(i));
    std::vector<long double> x(kTrekkingen);
    for (long double& v : x)
        v = t.geefrandom();
    return x;
}

// Kolmogorov-Smirnov distance to a continuous distribution function; below the 0.001 critical
// value 1.949 / sqrt(n) for a sample from it.
double ksafstand(std::vector<long double> x, const std::function<double(double)>& F)
{
    // Sorts its own copy, as `x` comes in by value. Once sorted, the index i is the number of
    // draws before x[i], which the distance below relies on.
    std::sort(x.begin(), x.end());
    const double n = static_cast<double>(x.size());
    double d = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double f = F(static_cast<double>(x[i]));
        // The sample's distribution jumps at x[i] from i / n to (i + 1) / n, so both sides of the
        // jump are measured. With n = 4, i = 1 and F = 0.6 these are 0.6 - 0.25 = 0.35 and 0.5 -
        // 0.6 = -0.1, and 0.35 counts.
        d = std::max({d, f - i / n, (i + 1) / n - f});
    }
    return d;
}

void verwachtks(const std::vector<long double>& x, const std::function<double(double)>& F, const char* naam)
{
    EXPECT_LT(ksafstand(x, F), 1.949 / std::sqrt(static_cast<double>(x.size()))) << naam;
}

// Chi-square of whole-number draws against point probabilities on lo..hi, the tails pooled
// until each cell expects at least 5; the p-value must exceed 0.001.
void verwachtchi(const std::vector<long double>& x, const std::function<double(int)>& kans, int lo, int hi,
                 const char* naam)
{
    std::map<int, double> geteld;
    for (long double v : x) {
        // Must hold before the cast to int below, which would silently drop a fraction. An ASSERT
        // leaves just this helper; the calling test goes on with its next kind.
        ASSERT_EQ(v, std::floor(v)) << naam;
        ASSERT_GE(v, lo) << naam;
        ASSERT_LE(v, hi) << naam;
        geteld[static_cast<int>(v)] += 1;
    }
    const double n = static_cast<double>(x.size());
    std::vector<double> verwacht, waargenomen;
    double ev = 0, ov = 0;
    // Joins counts from `lo` upwards until a cell expects 5. For the hypergeometric kind count 0
    // expects 2.0 draws and count 1 expects 50.0, so they form one cell of 52.0. A count that was
    // not drawn reads as 0 from the map.
    for (int k = lo; k <= hi; ++k) {
        ev += n * kans(k);
        ov += geteld[k];
        if (ev >= 5) {
            verwacht.push_back(ev);
            waargenomen.push_back(ov);
            ev = ov = 0;
        }
    }
    // What is left after the last full cell expects less than 5 and joins that cell; count 10 of
    // the hypergeometric kind, again 2.0, ends up with count 9. There must be at least one full
    // cell for back() to be valid.
    verwacht.back() += ev; // the upper tail
    waargenomen.back() += ov;
    double chi = 0;
    for (std::size_t i = 0; i < verwacht.size(); ++i)
        chi += (waargenomen[i] - verwacht[i]) * (waargenomen[i] - verwacht[i]) / verwacht[i];
    ASSERT_GE(verwacht.size(), 2u) << naam;
    // One degree of freedom less than there are cells, because the total is fixed and no parameter
    // is estimated from the draws.
    const boost::math::chi_squared chi2(static_cast<double>(verwacht.size() - 1));
    EXPECT_GT(boost::math::cdf(boost::math::complement(chi2, chi)), 1e-3) << naam << ": chi-square " << chi;
}

} // namespace

TEST(KindsOfDraw, ContinuousKindsFollowTheirDistributions)
{
    using namespace boost::math;
    verwachtks(trekreeks(invoer(kUniform, [](ttrekinvoer& i) { i.uniformvan = 2; i.uniformtot = 5; }), 1),
               [](double x) { return cdf(uniform_distribution<>(2, 5), std::clamp(x, 2.0, 5.0)); }, "uniform");
    verwachtks(trekreeks(invoer(kNormaal, [](ttrekinvoer& i) { i.normaalgem = "5"; i.normaalsd = "2"; }), 2),
               [](double x) { return cdf(normal_distribution<>(5, 2), x); }, "normal");
    // The input takes the mean, Boost takes the rate, so mean 2 is compared with rate 1 / 2.
    verwachtks(trekreeks(invoer(kExponentieel, [](ttrekinvoer& i) { i.expgem = 2; }), 3),
               [](double x) { return cdf(exponential_distribution<>(0.5), x); }, "exponential");
    // The distribution function of this mixture is the weighted mean of the two normal ones, with
    // `ruiskans` as the weight.
    verwachtks(trekreeks(invoer(kRuis, [](ttrekinvoer& i) {
                   i.ruism1 = "0";
                   i.ruiss1 = "1";
                   i.ruism2 = "2";
                   i.ruiss2 = "1";
                   i.ruiskans = "0.5";
               }), 4),
               [](double x) { return 0.5 * cdf(normal_distribution<>(0, 1), x) + 0.5 * cdf(normal_distribution<>(2, 1), x); },
               "wild shot");
    verwachtks(trekreeks(invoer(kDriehoek), 5),
               [](double x) { return cdf(triangular_distribution<>(1, 3, 4), std::clamp(x, 1.0, 4.0)); }, "triangle");
}

TEST(KindsOfDraw, DiscreteKindsFollowTheirDistributions)
{
    using namespace boost::math;
    verwachtchi(trekreeks(invoer(kGeheel), 11), [](int) { return 1.0 / 6; }, 1, 6, "integers");
    verwachtchi(trekreeks(invoer(kBinomiaal, [](ttrekinvoer& i) { i.binomiaaln = 10; i.binomiaalkans = "0.3"; }), 12),
                [](int k) { return pdf(binomial_distribution<>(10, 0.3), k); }, 0, 10, "binomial");
    // The upper bound must lie beyond any draw that can reasonably occur, since a larger one fails
    // the test; with lambda 3.5 the chance above 60 is negligible.
    verwachtchi(trekreeks(invoer(kPoisson, [](ttrekinvoer& i) { i.lambda = 3.5L; }), 13),
                [](int k) { return pdf(poisson_distribution<>(3.5), k); }, 0, 60, "Poisson");
    // Throws until 6 has come up twice. Boost counts the misses before the second hit, so k throws
    // correspond to k - 2 misses; k = 2 gives 1 / 36.
    const auto gooi = trekreeks(invoer(kGooitot, [](ttrekinvoer& i) { i.gooigetal = 6; i.gooikeer = 2; }), 14);
    EXPECT_GE(*std::min_element(gooi.begin(), gooi.end()), 2);
    verwachtchi(gooi, [](int k) { return k < 2 ? 0.0 : pdf(negative_binomial_distribution<>(2, 1.0 / 6), k - 2); }, 2,
                400, "throw until");
    // The chance that six throws or fewer ... k show all six faces, by inclusion and exclusion.
    const auto allegezien = [](int k) {
        double s = 0, c = 1;
        // `c` runs through the binomial coefficients 1, 6, 15, 20, 15, 6, 1 and is updated after
        // use. The j-th term covers j faces staying away. For k = 6 the sum is 6! / 6^6 = 0.0154,
        // for k = 5 it is 0 apart from rounding.
        for (int j = 0; j <= 6; ++j) {
            s += (j % 2 ? -1 : 1) * c * std::pow(1 - j / 6.0, k);
            c = c * (6 - j) / (j + 1);
        }
        return s;
    };
    // `allegezien` is cumulative, so the difference between k and k - 1 is the chance that the
    // last missing face comes at exactly throw k.
    verwachtchi(trekreeks(invoer(kUniek, [](ttrekinvoer& i) { i.uniekaantal = 6; }), 15),
                [&](int k) { return allegezien(k) - allegezien(k - 1); }, 6, 400, "stop until different");
    verwachtchi(trekreeks(invoer(kHyper), 16),
                [](int k) { return pdf(hypergeometric_distribution<>(10, 15, 30), static_cast<unsigned>(k)); }, 0, 10,
                "hypergeometric");

    // Bernoulli: the ones against a two-sided binomial test.
    const auto b = trekreeks(invoer(kBernoulli, [](ttrekinvoer& i) { i.kanssucces = "0.3"; }), 17);
    const auto enen = static_cast<double>(std::count(b.begin(), b.end(), 1.0L));
    // Draws other than exactly 0 or 1 would be missing from both counts and make the sum too
    // small.
    EXPECT_EQ(std::count(b.begin(), b.end(), 0.0L) + static_cast<long>(enen), kTrekkingen);
    const binomial_distribution<> bd(kTrekkingen, 0.3);
    // The complement is taken at `enen - 1` so that `enen` itself belongs to both tails. Twice the
    // smaller tail is the p-value: with 6000 ones expected and a standard deviation of 64.8,
    // roughly 213 either way is still accepted.
    EXPECT_GT(2 * std::min(cdf(bd, enen), cdf(complement(bd, enen - 1))), 1e-3);

    // List with redrawal: each of the four numbers a quarter of the time.
    auto lijst = trekreeks(invoer(kLijstmet, [](ttrekinvoer& i) { i.lijst = {"87;84;85.2;76"}; }), 18);
    // Replaces each draw by its position in the list, 85.2 by 2 for instance, because
    // `verwachtchi` accepts whole numbers alone.
    for (long double& v : lijst) {
        const long double waarden[] = {87, 84, 85.2L, 76};
        // Compared with a margin, as 85.2 is read from text in the list and need not equal the
        // literal to the last bit.
        const auto* w = std::find_if(std::begin(waarden), std::end(waarden),
                                     [v](long double a) { return std::fabs(a - v) < 1e-9L; });
        ASSERT_NE(w, std::end(waarden));
        v = static_cast<long double>(w - waarden);
    }
    verwachtchi(lijst, [](int) { return 0.25; }, 0, 3, "list with redrawal");
}
