// What the Markov window computes besides the diagram: cell texts that fit, the powers grid,
// the proposed names of new matrices, and the layout of the graph.
#include <QFont>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

#include "core/scales.h"
#include "core/vars.h"
#include "probability/markovgraaf.h"

namespace pm::varsmarkov {
namespace {

// Every character 10 pixels wide, every line 12 high.
class Vastemaat : public ttekstmaat {
public:
    // Fixed sizes make the layout independent of the installed fonts, so the expected pixels can
    // be worked out by hand.
    int breedte(const QFont&, const QString& t) const override { return 10 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 12; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 10; }
};

// The same width per character as Vastemaat, as a plain function for the cell texts.
int tienpertekens(const QString& t) { return 10 * static_cast<int>(t.size()); }

TEST(MarkovCellTexts, ValuesTooWideLoseSignificantDigits)
{
    struct Rij {
        const char* geval;
        long double x;
        int breedte;
        const char* tekst;
    } rijen[] = {
        {"fits with 5 decimals", 0.25L, 100, "0.25"},
        {"five decimals cut to fit", 0.123456789L, 100, "0.12346"},
        {"first general form that fits", 123456.789L, 100, "123456.8"},
        {"narrow cell", 123456.789L, 60, "1E5"},
        {"nothing fits: one digit", 123456.789L, 10, "1E5"},
    };
    for (const Rij& r : rijen)
        EXPECT_EQ(pastekst(r.x, r.breedte, tienpertekens), QString::fromLatin1(r.tekst)) << r.geval;
}

TEST(MarkovPowersGrid, BlocksOfNPlusOneColumnsWithTheirColoursAndLabels)
{
    auto m = tmatrix::markovvoorbeeld(5);
    std::vector<std::unique_ptr<tmatrix>> machten;
    berekenmachten(*m, machten);
    // Row and column are those of the whole grid. With n = 5 a block has 6 columns: column 6 x b +
    // p is position p of block b, which shows the power b + 1, and position 0 is the separator.
    const auto cel = [&](int r, int k) { return machtcel(*m, machten, r, k, 64, tienpertekens); };
    // Block 2 (M^3) begins at column 12; its label stands at position 5 div 2 in row 7.
    const tmachtcel label = cel(7, 14);
    EXPECT_EQ(label.tekst, "M^3");
    EXPECT_TRUE(label.vet);
    EXPECT_EQ(label.kleur, 16711935u); // fuchsia
    EXPECT_EQ(cel(7, 2).tekst, "M");
    // Block 99, position 2: column 596 carries the label of the last power.
    EXPECT_EQ(cel(7, 6 * 99 + 2).tekst, "M^100");
    EXPECT_TRUE(cel(7, 13).tekst.isEmpty());
    // Block 1 takes the yellow of the replaced entries, block 4 light green.
    EXPECT_EQ(cel(1, 7).kleur, 65535u);
    EXPECT_EQ(cel(1, 4 * 6 + 1).kleur, 10350747u);
    EXPECT_EQ(cel(1, 12 * 6 + 1).kleur, 16108538u);
    EXPECT_EQ(cel(1, 13 * 6 + 1).kleur, 255u); // block 13 starts the table again
    // Separators and headers.
    EXPECT_TRUE(cel(1, 6).tekst.isEmpty());
    EXPECT_FALSE(cel(1, 6).gekleurd);
    // Column 8 is position 2 of block 1, so the state names are repeated above each block, while
    // the row names are read here from column 0 of the grid.
    EXPECT_EQ(cel(0, 8).tekst, "B");
    EXPECT_EQ(cel(3, 0).tekst, "C");
    // M^2 cell (1 <- 1) of the 5-state example: 1 -> 2 -> 1 with 1 x 0.5.
    EXPECT_EQ(cel(1, 7).tekst, "0.5");
    EXPECT_EQ(cel(1, 7).uitlijning, 1);
}

TEST(MarkovNewMatrixName, ProposedNamesAvoidTheTabsInAnyCase)
{
    struct Rij {
        const char* geval;
        QStringList tabs;
        bool leslie;
        const char* naam;
    } rijen[] = {
        {"free", {"Leslie 3"}, false, "Markov3"},
        {"taken, last kind Leslie", {"markov3", "Markov3_1"}, true, "Leslie3_1"},
        {"taken, last kind Markov", {"markov3", "Markov3_1"}, false, "Markov3_2"},
        {"Leslie numbers taken too", {"MARKOV3", "leslie3_1"}, true, "Leslie3_2"},
    };
    for (const Rij& r : rijen)
        EXPECT_EQ(voorgesteldenaam(3, r.tabs, r.leslie), QString::fromLatin1(r.naam)) << r.geval;
}

TEST(MarkovGraph, HorizontalAxisGrowsInFivesFromStepTen)
{
    // Up to step 9 the axis ends at 10. After that it ends at the next multiple of five above the
    // step, plus 0.4999: step 24 gives 25.4999, and step 25, itself a multiple, already gives
    // 30.4999.
    const std::pair<int, long double> rijen[] = {{0, 10}, {5, 10}, {9, 10}, {10, 15.4999L}, {15, 20.4999L},
                                                 {24, 25.4999L}, {25, 30.4999L}, {1000, 1005.4999L}};
    for (const auto& [stap, maximum] : rijen)
        EXPECT_EQ(graafhormaximum(stap), maximum) << stap;
}

class MarkovGraphLayout : public ::testing::Test {
protected:
    // Runs before each test. The vector sequence is shared by the whole program, so it is computed
    // again for this matrix and nothing is left over from another test.
    void SetUp() override
    {
        m = tmatrix::markovvoorbeeld(4);
        berekentoestanden(*m);
        assen.verticaal.labelhoogte = 12;
        assen.horizontaal.gelijkeintervallen = 0;
    }
    // Lays out the graph on a canvas of 600 by 400. In aan slot 0 is unused, slots 1 to 4 are the
    // states and slot 5 is the sum. Besides returning the shape, graafvorm sets the axes in assen,
    // so a test must read those before it calls vorm again.
    tgraafvorm vorm(int stap, std::vector<bool> aan)
    {
        tgraafinvoer in;
        in.matrix = m.get();
        in.reeks = &toestandsreeks;
        in.stap = stap;
        // The largest value in V0 of Markov4; the sum is kept apart in vectorsom.
        in.lopendmaximum = 0.5L;
        in.vectorsom = 1;
        in.aangevinkt = std::move(aan);
        return graafvorm(assen, in, 600, 400, QFont(), maat);
    }
    std::unique_ptr<tmatrix> m;
    t_assen assen;
    Vastemaat maat;
};

TEST_F(MarkovGraphLayout, AxesStandWhereTheLabelsLeaveRoom)
{
    const tgraafvorm g = vorm(3, {false, true, true, true, true, false});
    const t_as& v = assen.verticaal;
    const t_as& h = assen.horizontaal;
    EXPECT_EQ(v.boven, 10);
    EXPECT_EQ(v.onder, 400 - 36);
    EXPECT_EQ(h.links, v.links);
    EXPECT_EQ(h.rechts, 600 - 40);
    EXPECT_EQ(v.maximum, mooimaximum(0.5L)); // the running maximum, without "Sum"
    // Hand-drawn labels 1 to 10 under their ticks, " number" at the right end.
    ASSERT_EQ(g.strepen.size(), 10u);
    EXPECT_FALSE(g.asroutine);
    EXPECT_EQ(g.strepen[0].label, "1");
    EXPECT_EQ(g.strepen[9].label, "10");
    EXPECT_EQ(g.strepen[9].van.x(), h.rechts);
    EXPECT_EQ(g.strepen[9].naar.y(), h.onder + 2);
    EXPECT_EQ(g.nummerplek, QPoint(h.rechts - 70, h.onder + 18));
    // Four lines, each from the vertical axis through V0 ... V3.
    ASSERT_EQ(g.lijnen.size(), 4u);
    EXPECT_EQ(g.lijnen[0].punten.size(), 5u);
    EXPECT_EQ(g.lijnen[0].kleur, kleuren[1]);
    // The pixel height of 0.5, the value of state 1 in V0. Pixels count downwards, so boven -
    // onder is negative and larger values end up higher.
    const int half = static_cast<int>(std::nearbyint(v.onder + 0.5L * (v.boven - v.onder) / v.maximum));
    EXPECT_EQ(g.lijnen[0].punten.front(), QPoint(v.links, half));
    EXPECT_EQ(g.lijnen[2].punten.front().y(), v.onder);              // state 3 starts at 0

    // At step 22 the labels are left to the axis routine and no ticks are drawn by hand. This call
    // changes assen, which is why it comes after the checks on v and h.
    EXPECT_TRUE(vorm(22, {false, true, false, false, false, false}).asroutine);
    EXPECT_TRUE(vorm(22, {false, true, false, false, false, false}).strepen.empty());
}

TEST_F(MarkovGraphLayout, SumAloneIsOneLevelLineOfAMarkovMatrix)
{
    const tgraafvorm g = vorm(12, {false, false, false, false, false, true});
    ASSERT_EQ(g.lijnen.size(), 1u);
    const t_as& v = assen.verticaal;
    // With only the sum ticked the scale follows vectorsom, 1, and not the running maximum of 0.5,
    // which would put the line above the axis.
    EXPECT_EQ(v.maximum, mooimaximum(1)); // the sum's round maximum
    const int een = static_cast<int>(std::nearbyint(v.onder + (v.boven - v.onder) / v.maximum));
    // Each vector of a Markov matrix adds up to 1, so all points share one height. Step 12 gives
    // the axis point plus V0 to V12, 14 points.
    for (const QPoint& p : g.lijnen[0].punten)
        EXPECT_EQ(p.y(), een);
    EXPECT_EQ(g.lijnen[0].punten.size(), 14u);
    EXPECT_EQ(g.lijnen[0].kleur, kleuren[5]);
}

TEST_F(MarkovGraphLayout, StepZeroDrawsTwentyPixelsAndAZeroVectorStillScales)
{
    const tgraafvorm g = vorm(0, {false, true, false, false, false, false});
    ASSERT_EQ(g.lijnen.size(), 1u);
    // At step 0 there is just V0, so the line has its axis point and one more.
    ASSERT_EQ(g.lijnen[0].punten.size(), 2u);
    EXPECT_EQ(g.lijnen[0].punten[1].x() - g.lijnen[0].punten[0].x(), 20);

    // All zeros: no maximum to scale by, yet no division by zero.
    for (long double& w : m->eerstevector->w)
        w = 0;
    // The sequence does not follow a change to the first vector by itself; it has to be computed
    // again.
    berekentoestanden(*m);
    // Filled by hand because vorm fixes the maximum at 0.5 and the sum at 1.
    tgraafinvoer in;
    in.matrix = m.get();
    in.reeks = &toestandsreeks;
    in.stap = 3;
    in.aangevinkt = {false, true, true, true, true, true};
    const tgraafvorm nul = graafvorm(assen, in, 600, 400, QFont(), maat);
    EXPECT_EQ(assen.verticaal.maximum, 1);
    for (const tgraaflijn& l : nul.lijnen)
        for (const QPoint& p : l.punten)
            EXPECT_EQ(p.y(), assen.verticaal.onder);

    // Values that overflowed: still a scale, and the lines clamped to the canvas.
    in.lopendmaximum = std::numeric_limits<long double>::infinity();
    in.aangevinkt = {false, true, false, false, false, false};
    m->eerstevector->w[1] = std::numeric_limits<long double>::quiet_NaN();
    const tgraafvorm groot = graafvorm(assen, in, 600, 400, QFont(), maat);
    // An infinite maximum falls back to the same scale of 1 as the zero vector.
    EXPECT_EQ(assen.verticaal.maximum, 1);
    EXPECT_EQ(groot.lijnen.size(), 1u);
}

TEST(MarkovTokens, OutsideTheMatrixGoBackToTheirStartState)
{
    auto m = tmatrix::markovvoorbeeld(3);
    // Prepares the running sums from which the start states are drawn.
    m->bereid();
    RandomGenerator toeval(7);
    trekstarttoestanden(*m, toeval);
    // State 1 has the whole weight of the first vector, so each draw ends there whatever the
    // random numbers are.
    for (std::int32_t s : tokenstarttoestanden)
        EXPECT_EQ(s, 1); // the first vector (1, 0, 0)
    EXPECT_EQ(m->toestanden[1].tokenaantal, 100);
    // State 5 does not exist in a matrix of 3. Each token is put back to its own entry in
    // tokenstarttoestanden, which is 1, and the identity matrix would not take it elsewhere.
    tokentoestanden.fill(5);
    verplaatstokens(*m, toeval);
    for (std::int32_t s : tokentoestanden)
        EXPECT_EQ(s, 1);

    // A matrix whose columns do not sum to 1 moves nothing.
    auto l = tmatrix::leslievoorbeeld(3);
    l->bereid();
    // State 2 does exist in this matrix, so the return to the start state does not apply either,
    // and the tokens must stay where they are.
    tokentoestanden.fill(2);
    verplaatstokens(*l, toeval);
    for (std::int32_t s : tokentoestanden)
        EXPECT_EQ(s, 2);
}

} // namespace
} // namespace pm::varsmarkov
