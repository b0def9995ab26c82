// The dancing scatter plots without a window: the regression record against a least-squares
// fit done elsewhere, the equation text, the result rows, the axes and the pixel mapping, the
// two ways of drawing a sample, and the memory of sample lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/datasetfixture.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/random.h"
#include "goedheid.h"
#include "sampling/veelplotsmodel.h"

using namespace pm;

namespace {

// Variables "x" and "y" with these pairs; a NaN leaves that value missing.
std::unique_ptr<tsetup> paren(const std::vector<long double>& xs, const std::vector<long double>& ys)
{
    auto s = std::make_unique<tsetup>();
    // The variable x is added first, so it stands at place 0 and y at place 1; Model picks its
    // pair by these places.
    tvariabele& x = test::voegvariabeletoe(*s, "x", soortNumber, 2);
    tvariabele& y = test::voegvariabeletoe(*s, "y", soortNumber, 2);
    // The length of xs sets the number of cases, so ys needs at least as many values.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        tpersoon& p = s->nieuwpersoon();
        // A NaN only skips the write. The case itself is still added, so the place of a case
        // equals its place in both lists.
        if (!std::isnan(xs[i])) test::zetreeel(*s, x, p, xs[i]);
        if (!std::isnan(ys[i])) test::zetreeel(*s, y, p, ys[i]);
    }
    return s;
}

// Both ends are included: reeks(1, 6) gives six values, and a start above the end gives an empty
// list.
std::vector<long double> reeks(int van, int tot)
{
    std::vector<long double> r;
    for (int i = van; i <= tot; ++i) r.push_back(i);
    return r;
}

// Reads row i in the order of the variables through one record that is filled again for each
// column. It takes only the real value, so it suits data sets of Number columns.
std::vector<long double> rij(tsetup& s, int i)
{
    std::vector<long double> r;
    tgegrecord w;
    for (const tvariabele& v : s.variabelen()) {
        s.geefwaarde(v, &s.personen()[i], w);
        r.push_back(w.reeelwaarde);
    }
    return r;
}

// Adds up the flags instead of testing them, so the result is a count only because a flag is 0 or
// 1.
std::int32_t geselecteerd(tsetup& s)
{
    std::int32_t n = 0;
    for (const tpersoon& p : s.personen()) n += p.geselecteerd;
    return n;
}

const std::vector<long double> X6 = reeks(1, 6);
const std::vector<long double> Y6 = {2, 3.9, 6.1, 8, 9.8, 12.2};

// Prepares a model up to the point where a run can start: first the data set, then the pair, then
// the population figures that need both. The model gets a pointer to the data set, so the tests
// declare the set first and it outlives the Model. The second argument is the length of the memory
// of sample lines.
struct Model {
    explicit Model(tsetup& s, std::int32_t geheugen = 20) : m(geheugen)
    {
        m.neemset(&s);
        m.kiespaar(&s.variabelen()[0], &s.variabelen()[1]);
        m.berekenpopulatie();
    }
    tveelplotsmodel m;
};

} // namespace

TEST(ScatterRegression, AStepWithTheWholePopulationWritesTheLeastSquaresRow)
{
    programRandom().seed(1);
    auto s = paren(X6, Y6);
    Model d(*s);
    EXPECT_EQ(d.m.populatietekst(false), QStringLiteral("y = - 0.06 + 2.02 x"));
    d.m.nieuwerun();
    // Six of six pairs, so the seed cannot change which pairs are in the sample.
    d.m.volgendestap(6);
    ASSERT_EQ(d.m.resultaatsetup()->personen().Count(), 1);
    const auto r = rij(*d.m.resultaatsetup(), 0);
    // In column order r, b0, sb0, b1, sb1, mean x, SDx, mean y, SDy. By hand: the x squares about
    // the mean add up to 17.5 and the cross products to 35.3, so the slope is 35.3 / 17.5 = 2.0171
    // and the constant 7 - 2.0171 * 3.5 = -0.06.
    const long double verwacht[] = {0.9993, -0.0600, 0.1434, 2.0171, 0.0368, 3.5000, 1.8708, 7.0000, 3.7762};
    ASSERT_EQ(r.size(), 9u);
    // The tolerance is half a unit of the fourth decimal, the precision of the expected figures.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(static_cast<double>(r[i]), static_cast<double>(verwacht[i]), 5e-5) << i;
    // With n = N the sample line is the population line.
    EXPECT_EQ(d.m.steekproeftekst(false), d.m.populatietekst(false));
    EXPECT_NEAR(static_cast<double>(d.m.steekproefregressie()->b1), static_cast<double>(d.m.populatieregressie.b1), 1e-15);
}

TEST(ScatterRegression, TheResultDataSetHasNineNumberColumnsOfFourDecimals)
{
    auto s = maakveelplotssetup();
    const char* namen[] = {"r", "b0", "sb0", "b1", "sb1", "Mean x", "SDx", "Mean y", "SDy"};
    const char* omschrijvingen[] = {"Correlation coefficient", "CONSTANT", "expected error constant", "Slope",
                                    "expected error slope", "", "", "", ""};
    // Stops the test on another count, because the loop below indexes two tables of nine names.
    ASSERT_EQ(s->variabelen().Count(), 9);
    int i = 0;
    for (const tvariabele& v : s->variabelen()) {
        EXPECT_EQ(v.naam, QString::fromLatin1(namen[i]));
        EXPECT_EQ(v.omschrijving, QString::fromLatin1(omschrijvingen[i]));
        EXPECT_EQ(v.soort, soortNumber);
        EXPECT_EQ(v.ndecimalen, 4);
        ++i;
    }
    EXPECT_EQ(s->personen().Count(), 0);
}

TEST(ScatterRegression, AnUndefinedRegressionKeepsZeroesButTheMeansAndSpreads)
{
    // Three ways to have no regression: equal x values leave nothing to divide the slope by, equal
    // y values make the correlation 0 / 0, and two pairs leave n - 2 = 0 degrees of freedom for
    // the expected errors.
    struct Geval {
        const char* wat;
        std::vector<long double> x, y;
    };
    const Geval gevallen[] = {
        {"all x equal", {4, 4, 4, 4}, {1, 2, 3, 5}},
        {"all y equal", {1, 2, 3, 5}, {4, 4, 4, 4}},
        {"two pairs", {1, 2}, {3, 5}},
    };
    for (const Geval& g : gevallen) {
        tregres r;
        for (std::size_t i = 0; i < g.x.size(); ++i) r.voegtoe(g.x[i], g.y[i]);
        r.bereken();
        EXPECT_FALSE(r.geldig) << g.wat;
        const auto w = veelplotsrij(r);
        // Columns 0 to 4 are r, b0, sb0, b1 and sb1. They must be exactly 0, not a half-computed
        // value or a NaN.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w[i], 0) << g.wat << " column " << i;
        long double mx = 0, my = 0;
        for (std::size_t i = 0; i < g.x.size(); ++i) {
            mx += g.x[i];
            my += g.y[i];
        }
        const auto n = static_cast<long double>(g.x.size());
        EXPECT_NEAR(static_cast<double>(w[5]), static_cast<double>(mx / n), 1e-12) << g.wat;
        EXPECT_NEAR(static_cast<double>(w[7]), static_cast<double>(my / n), 1e-12) << g.wat;
    }
    // All x equal: SDx 0, SDy of 1, 2, 3, 5.
    tregres r;
    // The mean is 2.75 and the squares about it add up to 8.75, so SDy = sqrt(8.75 / 3) = 1.7078,
    // with n - 1 as divisor.
    for (long double y : {1.0L, 2.0L, 3.0L, 5.0L}) r.voegtoe(4, y);
    r.bereken();
    const auto w = veelplotsrij(r);
    EXPECT_NEAR(static_cast<double>(w[6]), 0.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(w[8]), 1.707825127659933, 1e-12);
}

TEST(ScatterRegression, TheSampleLineOfAnUndefinedRegressionIsTheZeroLine)
{
    // Three cases with x = 4 and the rest spread: a sample of all three x-equal pairs is
    // forced by leaving the others out of the kept selection.
    auto s = paren({4, 4, 4, 1, 9}, {1, 2, 6, 3, 8});
    // Done before the Model is built, because it takes the population from the selection it finds.
    // Three pairs with x = 4 remain, and a sample of three must take them all.
    s->personen()[3].geselecteerd = 0;
    s->personen()[4].geselecteerd = 0;
    Model d(*s);
    d.m.nieuwerun();
    d.m.volgendestap(3);
    const tregres& r = *d.m.steekproefregressie();
    EXPECT_EQ(r.b0, 0);
    EXPECT_EQ(r.b1, 0);
    // The order is fixed by what each call needs: the frame in pixels, then the mapping from the
    // frame and both axis ranges, then the line clipped to them.
    const auto k = spreidingskader(400, 300, 10, 30);
    const auto a = spreidingsafbeelding(k, d.m.horizontaal, d.m.verticaal);
    const auto lijn = spreidingslijn(a, k, d.m.horizontaal, r.b0, r.b1);
    // y = 0 lies below the vertical range 0.5 .. 6.5, so nothing of it is drawn.
    EXPECT_FALSE(lijn.has_value());
    // The row still holds the mean of y, (1 + 2 + 6) / 3 = 3, although the line itself is
    // undefined.
    const auto w = rij(*d.m.resultaatsetup(), 0);
    EXPECT_NEAR(static_cast<double>(w[7]), 3.0, 1e-12);
}

TEST(ScatterRegression, EquationTexts)
{
    // Here a is the constant and b the slope, while regressietekst takes the slope first. A zero
    // term is dropped, unless both are zero and "0" remains. With no constant in front, a negative
    // slope keeps the space before its minus sign.
    struct Geval {
        long double a, b;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {0, 1.5, "1.5 x"},   {0, 0, "0"},         {3, -1.25, "3 - 1.25 x"}, {3, 0, "3"},
        {-0.06, 2.0171, "- 0.06 + 2.02 x"},       {0, -2, " - 2 x"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(regressietekst(g.b, g.a, QStringLiteral("x"), false), QString::fromLatin1(g.tekst))
            << static_cast<double>(g.a) << " " << static_cast<double>(g.b);
    EXPECT_EQ(regressietekst(2.0171, 0.5, QStringLiteral("lengte"), true),
              getalmin(-1, 0.5) + QStringLiteral(" + ") + geefgetal(-1, 2.0171) + QStringLiteral(" lengte"));
    // Makes the check above mean something: if both formats gave the same text, it could not tell
    // the full form from the two-decimal one.
    EXPECT_NE(geefgetal(-1, 2.0171), geefgetal(2, 2.0171));
}

TEST(ScatterGeometry, AxisRangesAddATenthOrOneAroundASingleValue)
{
    struct Geval {
        long double min, max, links, rechts;
    };
    // From 1 to 6 the width is 5, so 0.5 is added at both ends. A width of 1e-11 counts as a
    // single value and gets 1 on both sides, as 4 to 4 does.
    const Geval gevallen[] = {{1, 6, 0.5, 6.5}, {4, 4, 3, 5}, {-2, 8, -3, 9}, {0, 1e-11L, -1, 1 + 1e-11L}};
    for (const Geval& g : gevallen) {
        const auto b = spreidingsbereik(g.min, g.max);
        EXPECT_NEAR(static_cast<double>(b.minimum), static_cast<double>(g.links), 1e-12);
        EXPECT_NEAR(static_cast<double>(b.maximum), static_cast<double>(g.rechts), 1e-12);
    }
    // The population's ranges come from its variables.
    auto s = paren(X6, {4, 4, 4, 4, 4, 4});
    Model d(*s);
    EXPECT_NEAR(static_cast<double>(d.m.horizontaal.minimum), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.m.horizontaal.maximum), 6.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.m.verticaal.minimum), 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.m.verticaal.maximum), 5, 1e-12);
}

TEST(ScatterGeometry, PixelsMapTheRangesOntoTheAxesAndLinesAreClippedToTheBand)
{
    const auto k = spreidingskader(640, 400, 12, 40);
    EXPECT_EQ(k.links, 40);
    EXPECT_EQ(k.rechts, 600);
    EXPECT_EQ(k.boven, 24);
    EXPECT_EQ(k.onder, 364);
    const tspreidingsbereik h{0, 10}, v{0, 5};
    // The band is 560 pixels wide and 340 high. So x = 5 falls at 40 + 280 = 320 and y = 2.5 at
    // 364 - 170 = 194; pixel rows count downwards, so y = 0 has the largest one.
    const auto a = spreidingsafbeelding(k, h, v);
    EXPECT_EQ(a.px(0), 40);
    EXPECT_EQ(a.px(10), 600);
    EXPECT_EQ(a.px(5), 320);
    EXPECT_EQ(a.py(0), 364);
    EXPECT_EQ(a.py(5), 24);
    EXPECT_EQ(a.py(2.5), 194);
    // Within the band the whole line is kept.
    const auto binnen = spreidingslijn(a, k, h, 1, 0.2);
    ASSERT_TRUE(binnen);
    // The smaller and larger x are compared, so the test does not depend on which end of the line
    // comes first.
    EXPECT_EQ(std::min(binnen->x1(), binnen->x2()), 40);
    EXPECT_EQ(std::max(binnen->x1(), binnen->x2()), 600);
    // y = x leaves the band at x = 5: the part beyond is cut.
    const auto steil = spreidingslijn(a, k, h, 0, 1);
    ASSERT_TRUE(steil);
    EXPECT_EQ(std::min(steil->x1(), steil->x2()), 40);
    EXPECT_EQ(std::max(steil->x1(), steil->x2()), 320);
    EXPECT_GE(std::min(steil->y1(), steil->y2()), k.boven);
    EXPECT_LE(std::max(steil->y1(), steil->y2()), k.onder);
    // A level line at y = 7 lies above the range 0 to 5 over its whole length, so there is no line
    // to return.
    EXPECT_FALSE(spreidingslijn(a, k, h, 7, 0));
}

TEST(ScatterSampling, BothWaysOfDrawingGiveExactlyNPlaces)
{
    programRandom().seed(3);
    struct Geval {
        std::int32_t N, n;
        bool weglaten; // the picked places come in list order
    };
    // The first two rows sit on either side of the switch between the two ways: with ten picks, 21
    // / 2 is 10 in whole numbers and 22 / 2 is 11. The others try a full sample, an empty one and
    // one that leaves out a single place.
    const Geval gevallen[] = {{21, 10, true}, {22, 10, false}, {10, 10, true}, {7, 0, false}, {40, 39, true}};
    for (const Geval& g : gevallen) {
        for (int herhaal = 0; herhaal < 20; ++herhaal) {
            std::vector<std::uint8_t> gekozen;
            const auto p = trekparen(g.N, g.n, gekozen);
            ASSERT_EQ(static_cast<std::int32_t>(p.size()), g.n) << g.N;
            ASSERT_EQ(gekozen.size(), static_cast<std::size_t>(g.N));
            std::int32_t aan = 0;
            for (auto b : gekozen) aan += b;
            EXPECT_EQ(aan, g.n);
            for (auto j : p) EXPECT_TRUE(gekozen[static_cast<std::size_t>(j)]);
            // Order is tested only where it is certain. Draws kept in their own order could be
            // sorted by chance.
            if (g.weglaten) {
                EXPECT_TRUE(std::is_sorted(p.begin(), p.end())) << g.N << " " << g.n;
            }
        }
    }
    // Picking one by one keeps the order of the draws, which is rarely sorted.
    int ongesorteerd = 0;
    for (int i = 0; i < 20; ++i) {
        std::vector<std::uint8_t> gekozen;
        const auto p = trekparen(22, 10, gekozen);
        ongesorteerd += std::is_sorted(p.begin(), p.end()) ? 0 : 1;
    }
    // Ten picks come out sorted once in 10! = 3628800 times, so 20 unsorted draws are expected and
    // 15 is a wide margin.
    EXPECT_GT(ongesorteerd, 15);
}

TEST(ScatterSampling, EveryPairIsDrawnEquallyOften)
{
    programRandom().seed(11);
    auto s = paren(reeks(1, 40), reeks(41, 80));
    Model d(*s);
    d.m.nieuwerun();
    std::vector<double> tellingen(40, 0);
    for (int stap = 0; stap < 2000; ++stap) {
        d.m.volgendestap(10);
        // A step must clear the marks of the sample before it, or the count would rise above 10.
        ASSERT_EQ(geselecteerd(*s), 10);
        for (int i = 0; i < 40; ++i) tellingen[static_cast<std::size_t>(i)] += s->personen()[i].geselecteerd;
    }
    EXPECT_EQ(d.m.resultaatsetup()->personen().Count(), 2000);
    // 2000 samples of 10 from 40 pairs give an expected 2000 * 10 / 40 = 500 draws per pair.
    EXPECT_GT(test::chipwaarde(tellingen, std::vector<double>(40, 500.0)), 0.001);
}

TEST(ScatterPopulation, OnlyKeptSelectedCasesWithBothValuesTakePart)
{
    const long double na = std::nanl("");
    auto s = paren({1, 2, na, 4, 5, 6, 7}, {1, 3, 2, na, 6, 5, 8});
    s->personen()[6].geselecteerd = 0;
    Model d(*s);
    // Of the seven cases, one lacks x, one lacks y and the last is deselected, which leaves four
    // pairs. A sample may be as large as that, but not larger.
    EXPECT_EQ(d.m.paren(), 4);
    EXPECT_EQ(d.m.populatieregressie.aantal, 4);
    EXPECT_EQ(geselecteerd(*s), 0); // no sample yet
    EXPECT_TRUE(d.m.genoeg(4));
    EXPECT_FALSE(d.m.genoeg(5));
    // The selection the model found comes back; the last sample's does not stay behind.
    d.m.nieuwerun();
    d.m.volgendestap(2);
    d.m.herstelselectie();
    // Cases 2 and 3 are selected again although they lack a value: what comes back is the
    // selection of the data set, not the list of usable pairs.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s->personen()[i].geselecteerd, i == 6 ? 0 : 1) << i;
}

// Both dancing models keep the data set's selection through these; Open file selects every case.
TEST(DancingSelection, AfterSelectingAllASampleGivesBackEveryCase)
{
    auto s = paren(reeks(1, 5), reeks(11, 15));
    s->personen()[4].geselecteerd = 0;
    std::vector<std::uint8_t> bewaard;
    bewaarselectie(bewaard, s.get());
    EXPECT_EQ(bewaard, (std::vector<std::uint8_t>{1, 1, 1, 1, 0}));
    // This must change the kept copy as well as the cases. With the old copy, the restore below
    // would give four selected cases instead of five.
    selecteeralles(bewaard, *s);
    for (tpersoon& p : s->personen()) p.geselecteerd = 0; // a sample of none
    herstelselectie(bewaard, *s);
    EXPECT_EQ(geselecteerd(*s), 5);
    bewaarselectie(bewaard, nullptr);
    EXPECT_TRUE(bewaard.empty());
}

TEST(ScatterMemory, KeepsCopiesSoEmptyingItLeavesTheCurrentRecord)
{
    programRandom().seed(2);
    auto s = paren(reeks(1, 40), reeks(41, 80));
    Model d(*s);
    d.m.geheugenaan = true;
    d.m.nieuwerun();
    for (int i = 0; i < 25; ++i) d.m.volgendestap(10);
    int oudere = 0;
    d.m.geheugen.oudere([&](const tregres&) { ++oudere; });
    // Of 25 steps the memory of 20 keeps the last 20, and the current line does not count as an
    // older one: 20 - 1 = 19.
    EXPECT_EQ(oudere, 19);
    const tregres* huidig = d.m.steekproefregressie();
    ASSERT_TRUE(huidig);
    // Copied by value, so that the comparison after maakschoon has something to hold the record
    // against.
    const long double b1 = huidig->b1;
    EXPECT_EQ(d.m.geheugen.slot(d.m.geheugen.index)->b1, b1);
    // The freed record: emptying the memory used to free the record drawn as the red line.
    d.m.maakschoon();
    ASSERT_EQ(d.m.steekproefregressie(), huidig);
    EXPECT_EQ(d.m.steekproefregressie()->b1, b1);
    EXPECT_EQ(d.m.steekproefregressie()->aantal, 10);
    // A new run empties the memory and replaces the result data set.
    const tsetup* vorige = d.m.resultaatsetup();
    // Read before nieuwerun, because the pointer belongs to the result set that the new run
    // replaces.
    EXPECT_EQ(vorige->personen().Count(), 25);
    d.m.nieuwerun();
    EXPECT_EQ(d.m.resultaatsetup()->personen().Count(), 0);
    oudere = 0;
    d.m.geheugen.oudere([&](const tregres&) { ++oudere; });
    EXPECT_EQ(oudere, 0);
}

TEST(ScatterMemory, ALengthOfZeroKeepsNothing)
{
    programRandom().seed(4);
    auto s = paren(reeks(1, 20), reeks(1, 20));
    // With no room in the memory the steps must still work, even with geheugenaan on. The current
    // regression has its own place, so it exists while the memory stays inactive.
    Model d(*s, 0);
    d.m.geheugenaan = true;
    d.m.nieuwerun();
    for (int i = 0; i < 5; ++i) d.m.volgendestap(5);
    int oudere = 0;
    d.m.geheugen.oudere([&](const tregres&) { ++oudere; });
    EXPECT_EQ(oudere, 0);
    EXPECT_FALSE(d.m.geheugen.actief());
    EXPECT_TRUE(d.m.steekproefregressie());
}
