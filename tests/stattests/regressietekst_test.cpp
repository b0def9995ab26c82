// The equation texts, the statistics of each model page and the subgroup table's cells.
#include <gtest/gtest.h>

#include "stattests/regressie.h"
#include "stattests/regressietekst.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// Fixture A: x = 1..5, y = 2 4 5 4 5.
tregression fixtureA()
{
    tregression r;
    const long double paren[][2] = {{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}};
    for (const auto& p : paren)
        r.voegtoe(p[0], p[1]);
    // The equations and statistics are read from derived values, so this comes after the last
    // pair.
    r.bereken();
    return r;
}

} // namespace

TEST(Regressietekst, LinearEquations)
{
    Separators punt('.', ',');
    // The slope comes before the constant, as in the arguments of geefregressiestring, although
    // the text shows the constant first.
    struct Geval {
        long double b, a;
        bool veel;
        const char* tekst;
    };
    // A zero term is dropped, and the sign of the slope becomes the joining sign. If only a
    // negative slope is left, its joining blank stays in front: \" - 0.5 x\". Two zeros still give
    // \"0\", never an empty text.
    const Geval gevallen[] = {
        {0.6L, 2.2L, false, "2.2 + 0.6 x"},
        {-0.5L, 5, false, "5 - 0.5 x"},
        {0.25L, -1.5L, false, "- 1.5 + 0.25 x"},  // getalmin: a blank after the minus sign
        {0.5L, 0, false, "0.5 x"},
        {-0.5L, 0, false, " - 0.5 x"},
        {0, 0, false, "0"},
        {0, 3, false, "3"},
        {1.0L / 3, 2.0L / 3, false, "0.67 + 0.33 x"},
        {1.0L / 3, 2.0L / 3, true, "0.66667 + 0.3333333 x"}, // many decimals: geefgetal's default
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(geefregressiestring(g.b, g.a, "x", g.veel), QString::fromUtf8(g.tekst)) << g.tekst;
}

TEST(Regressietekst, QuadraticEquations)
{
    Separators punt('.', ',');
    // Highest power first, matching the call, while the text runs from the constant upwards.
    struct Geval {
        long double c, b, a;
        const char* tekst;
    };
    // Coefficients are rounded to three decimals: 2.314285714 becomes 2.314. A coefficient of 1 is
    // written out, and the doubled blank before the last sign appears when the constant is
    // missing. These blanks are part of the expected text.
    const Geval gevallen[] = {
        {-0.2857142857L, 2.314285714L, 0.2L, "0.2 + 2.314 x - 0.286 x²"},
        {1, -2, 0, " - 2 x  + 1 x²"},
        {-1, 2, 0, "2 x  - 1 x²"},
        {1, 0, 0, "1 x²"},
        {0, 0, 0, "0"},
        {0, 0, -4, "- 4"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(geefkwadraatregressie("x", g.c, g.b, g.a), QString::fromUtf8(g.tekst)) << g.tekst;
}

TEST(Regressietekst, ModelBoxEquationsOfFixtureA)
{
    Separators punt('.', ',');
    const tregression r = fixtureA();
    // The exponent is returned apart from the text, so 2.197 * 1.201^x arrives as a text ending in
    // 1.201 and the exponent x. It is empty for the linear and quadratic models.
    struct Geval {
        std::int32_t model;
        const char* tekst;
        const char* macht;
    };
    // The power model's factor e^A goes through getalmin with 6 decimals, which keeps six
    // significant digits: 2.31329.
    const Geval gevallen[] = {
        {modellineair, "y = 2.2 + 0.6 x", ""},
        {modelkwadratisch, "y = 0.2 + 2.314 x - 0.286 x²", ""},
        {modelexponentieel, " y = 2.197 * 1.201", "x"},
        {modelmacht, " y = 2.31329 * x", "0.52"},
    };
    for (const Geval& g : gevallen) {
        const tvergelijking v = modelvergelijking(r, g.model, "y", "x", false);
        EXPECT_EQ(v.tekst, QString::fromUtf8(g.tekst));
        EXPECT_EQ(v.macht, QString::fromUtf8(g.macht));
    }
    tregression leeg;
    // A single pair determines no model, so the whole equation is replaced by dots.
    leeg.voegtoe(1, 1);
    leeg.bereken();
    EXPECT_EQ(modelvergelijking(leeg, modelmacht, "y", "x", false).tekst, "...");
}

TEST(Regressietekst, StatisticsPagesShowDotsWhereTheModelIsUnavailable)
{
    Separators punt('.', ',');
    const tregression a = fixtureA();
    // The last value is R², here 1 - 2.4 / 6 = 0.6, and the one before it the correlation,
    // sqrt(0.6) = 0.7746.
    EXPECT_EQ(statistiekwaarden(a, modellineair, 3), QStringList({" 5 ", " 1.2 ", " 0.7746 ", " 0.6 "}));
    // The quadratic page has no correlation: only the count and R².
    EXPECT_EQ(statistiekwaarden(a, modelkwadratisch, 3), QStringList({" 5 ", " 0.7905 "}));
    EXPECT_EQ(statistiekwaarden(a, modelexponentieel, 3), QStringList({" 5 ", " 0.769 ", " 0.5914 "}));
    EXPECT_EQ(statistiekwaarden(a, modelmacht, 3), QStringList({" 5 ", " 0.8777 ", " 0.7704 "}));

    tregression twee;
    twee.voegtoe(1, 2);
    twee.voegtoe(2, 3);
    twee.bereken();
    // The count is known without a model and stays visible. The list keeps its length, so every
    // value still matches its label on the page. The dots carry no surrounding blanks, unlike the
    // numbers.
    EXPECT_EQ(statistiekwaarden(twee, modellineair, 3), QStringList({" 2 ", "...", "...", "..."}));
    // Enough pairs, but y has no spread: the total sum of squares is 0 and R² would be 0 / 0. The
    // logarithms of y are equal too, so the power model fails in the same way.
    tregression gelijk;
    for (int x = 1; x <= 4; ++x)
        gelijk.voegtoe(x, 7);
    gelijk.bereken();
    EXPECT_EQ(statistiekwaarden(gelijk, modellineair, 3), QStringList({" 4 ", "...", "...", "..."}));
    EXPECT_EQ(statistiekwaarden(gelijk, modelmacht, 3), QStringList({" 4 ", "...", "..."}));
}

TEST(Regressietekst, SubgroupTableCells)
{
    Separators punt('.', ',');
    const tregression a = fixtureA();
    tregression twee;
    twee.voegtoe(1, 2);
    twee.voegtoe(2, 3);
    twee.bereken();
    // The linear table has one column more, for the correlation coefficient.
    EXPECT_EQ(tabelkolommen(modellineair), 5);
    EXPECT_EQ(tabelkolommen(modelmacht), 4);
    const QStringList kop = {"Sub group", "Linear Model :Y  =  a + b X", "Number of pairs",
                             "Coefficient of determination, R²", "Correlation coefficient"};
    // A null record asks for the heading row; the row label is then not needed.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(tabelcel(modellineair, k, {}, nullptr, "y", "x", false).tekst, kop[k]);
    // The headings also split off the exponent: X for the exponential model, b for the power
    // model.
    EXPECT_EQ(tabelcel(modelexponentieel, 1, {}, nullptr, "y", "x", false).macht, "X");
    EXPECT_EQ(tabelcel(modelmacht, 1, {}, nullptr, "y", "x", false).macht, "b");

    EXPECT_EQ(tabelcel(modellineair, 0, "Total population", &a, "y", "x", false).tekst, "Total population");
    EXPECT_EQ(tabelcel(modellineair, 1, {}, &a, "y", "x", false).tekst, "y = 2.2 + 0.6 x");
    EXPECT_EQ(tabelcel(modellineair, 4, {}, &a, "y", "x", false).tekst, "0.7746");
    // The table rounds the factor further than the model box does: 2.197 there, 2.2 here.
    EXPECT_EQ(tabelcel(modelexponentieel, 1, {}, &a, "y", "x", false).tekst, " y = 2.2 * 1.201");
    // The power equation starts without the blank that the exponential one has here and that both
    // have in the model box.
    EXPECT_EQ(tabelcel(modelmacht, 1, {}, &a, "y", "x", false).tekst, "y = 2.31329 * x");
    EXPECT_EQ(tabelcel(modelmacht, 3, {}, &a, "y", "x", false).tekst, "0.7704");
    // Unavailable: ".." for the quadratic equation, "... " for the logarithmic R².
    EXPECT_EQ(tabelcel(modelkwadratisch, 1, {}, &twee, "y", "x", false).tekst, "..");
    EXPECT_EQ(tabelcel(modellineair, 1, {}, &twee, "y", "x", false).tekst, "...");
    EXPECT_EQ(tabelcel(modellineair, 3, {}, &twee, "y", "x", false).tekst, "...");
    EXPECT_EQ(tabelcel(modelexponentieel, 3, {}, &twee, "y", "x", false).tekst, "... ");
    // The number of pairs does not depend on a fit, so it is shown where the other cells have
    // dots.
    EXPECT_EQ(tabelcel(modelmacht, 2, {}, &twee, "y", "x", false).tekst, "2");
}
