// The two-way analysis of variance: the effect-coded fits and both tables against R, the cells
// and their texts, Levene's tests, the failures and odd designs, and the plots' geometry.
// Reference values: tests/stattests/reference/anova2.R (output in anova2.txt beside it).
//
// Two differences from R are intended:
// - with interaction, a factor's sum of squares is the drop of that factor from the full
//   effect-coded model (SSE_6 − SSE_4, SSE_5 − SSE_4). In an unbalanced design this is not R's
//   sequential anova(); it is drop1() on the contr.sum model.
// - Levene's test "without interaction" takes the deviations from the additive model's fitted
//   cell values. No R function does this; its reference is the same formula written out in R.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "anova2fixture.h"
#include "core/assen.h"
#include "core/setup.h"
#include "core/vars.h"
#include "stattests/anova2.h"
#include "stattests/anova2plot.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

constexpr long double rel = 1e-9L;
constexpr long double open_ = std::numeric_limits<long double>::quiet_NaN(); // not checked

struct Analyse {
    tsetup set;
    tanova2data d;
    tanova2resultaat r;
    bool gelukt = false;
    ScriptedDialogs dialogs;
    // eenklasse 1 (2) leaves the row (column) division one class that holds every case, as a
    // division of one class leaves it.
    Analyse(std::int32_t R, const std::vector<std::vector<long double>>& cellen, bool mediaan = false,
            std::int16_t decimalen = 0, int eenklasse = 0)
    {
        d = vulanova2(set, R, cellen, decimalen);
        deelop(set, *d.a, *d.b);
        if (eenklasse) {
            (eenklasse == 1 ? set.indeling1 : set.indeling2)->titels = QStringList{QStringLiteral("alle")};
            for (tpersoon& p : set.personen())
                (eenklasse == 1 ? p.klasse1 : p.klasse2) = 0;
        }
        gelukt = berekenanova2(set, *d.y, mediaan, r);
    }
};

void verwacht(long double werkelijk, long double verwacht, const char* wat)
{
    if (std::isnan(verwacht))
        return;
    if (verwacht == 0)
        EXPECT_NEAR(static_cast<double>(werkelijk), 0.0, 1e-9) << wat;
    else
        EXPECT_TRUE(relatief(werkelijk, verwacht, rel)) << wat;
}

struct Referentie {
    const char* naam;
    std::int32_t R;
    const std::vector<std::vector<long double>>* cellen;
    // With interaction: rows, columns, interaction, error, total.
    long double metss[5];
    std::int32_t metdf[5];
    long double metf[3];
    // Without: rows, columns, error, total.
    long double zonderss[4];
    std::int32_t zonderdf[4];
    long double zonderf[2];
    long double zonderp[2];
    std::int32_t E = 0; // empty cells
};

} // namespace

// Every value from R's output of anova2.R: aov/drop1 with contr.sum for the table with
// interaction, drop1 of the additive model for the one without.
TEST(Anova2, SumsOfSquaresAndFAgainstR)
{
    const Referentie gevallen[] = {
        {"J (balanced 2 x 3)", 2, &fixtureJ, {48, 24, 24, 10, 106}, {1, 2, 2, 6, 11}, {28.8, 7.2, 7.2},
         {48, 24, 34, 106}, {1, 2, 8, 11}, {11.294117647058823, 2.8235294117647060}, {0.0099219, 0.1180874}},
        {"K (unbalanced 2 x 2)", 2, &fixtureK, {16.666666666666667L, 54, 6, 8, 86}, {1, 1, 1, 7, 10},
         {14.583333333333333L, 47.25, 5.25}, {19.2L, 58.8L, 14, 86}, {1, 1, 8, 10}, {10.971428571428571L, 33.6L},
         {open_, open_}},
        // The cell (3,3) is empty: E = 1, and the row and column sums with interaction are not
        // R's (its drop1 keeps aliased interaction columns).
        {"L (3 x 3, one empty cell)", 3, &fixtureL, {open_, open_, 10.166666666666667L, 10, 83.75}, {2, 2, 3, 8, 15},
         {open_, open_, 2.7111111111111111L}, {40.5L, 17.833333333333333L, 20.166666666666667L, 83.75},
         {2, 2, 11, 15}, {11.045454545454545L, 4.8636363636363636L}, {open_, open_}, 1},
        {"N (2 x 3, one empty cell)", 2, &fixtureN, {open_, open_, 27, 70, 172}, {1, 2, 1, 10, 14},
         {open_, open_, 3.8571428571428571L}, {12, 52.5L, 97, 172}, {1, 2, 11, 14}, {1.3608247422680412L, 2.9768041237113402L},
         {open_, open_}, 1},
        {"M (balanced 2 x 2)", 2, &fixtureM, {12, 48, 27, 44, 131}, {1, 1, 1, 8, 11}, {2.1818181818181818L, 8.7272727272727273L, 4.9090909090909091L},
         {12, 48, 71, 131}, {1, 1, 9, 11}, {1.5211267605633803L, 6.0845070422535211L}, {open_, open_}},
    };
    for (const Referentie& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Analyse a(g.R, *g.cellen);
        ASSERT_TRUE(a.gelukt);
        ASSERT_EQ(a.r.metgeldig, 1);
        ASSERT_EQ(a.r.zondergeldig, 1);
        EXPECT_EQ(a.r.legecellen, g.E);
        for (int i = 0; i < 5; ++i) {
            verwacht(a.r.met[static_cast<std::size_t>(i)].ss, g.metss[i], "SS with");
            EXPECT_EQ(a.r.met[static_cast<std::size_t>(i)].df, g.metdf[i]) << i;
        }
        for (int i = 0; i < 3; ++i)
            verwacht(a.r.met[static_cast<std::size_t>(i)].f, g.metf[i], "F with");
        for (int i = 0; i < 4; ++i) {
            verwacht(a.r.zonder[static_cast<std::size_t>(i)].ss, g.zonderss[i], "SS without");
            EXPECT_EQ(a.r.zonder[static_cast<std::size_t>(i)].df, g.zonderdf[i]) << i;
        }
        for (int i = 0; i < 2; ++i) {
            verwacht(a.r.zonder[static_cast<std::size_t>(i)].f, g.zonderf[i], "F without");
            if (!std::isnan(g.zonderp[i])) {
                EXPECT_NEAR(static_cast<double>(a.r.zonder[static_cast<std::size_t>(i)].p), static_cast<double>(g.zonderp[i]), 1e-7);
            }
        }
        // The error mean square of each table divides its own F.
        EXPECT_TRUE(relatief(a.r.zonder[0].f, (a.r.sse[2] - a.r.sse[3]) / (a.r.R - 1) / (a.r.sse[3] / a.r.zonder[2].df), rel));
    }
}

// Moving every value by the same amount changes no sum of squares; far from 0 the error term is
// measured against the spread, not taken for an exact fit.
TEST(Anova2, AShiftOfAllValuesLeavesBothTables)
{
    const Analyse basis(2, fixtureJ);
    ASSERT_TRUE(basis.gelukt);
    for (const long double verschuiving : {1e4L, 1e7L, 2e7L, 4e7L, 1e9L, -3e10L}) {
        SCOPED_TRACE(static_cast<double>(verschuiving));
        std::vector<std::vector<long double>> cellen = fixtureJ;
        for (auto& cel : cellen)
            for (long double& y : cel)
                y += verschuiving;
        const Analyse a(2, cellen);
        ASSERT_TRUE(a.gelukt);
        ASSERT_EQ(a.r.metgeldig, 1);
        ASSERT_EQ(a.r.zondergeldig, 1);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_TRUE(relatief(a.r.met[i].ss, basis.r.met[i].ss, 1e-6L)) << "with, row " << i;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(relatief(a.r.zonder[i].ss, basis.r.zonder[i].ss, 1e-6L)) << "without, row " << i;
        EXPECT_TRUE(relatief(a.r.zonder[0].f, basis.r.zonder[0].f, 1e-6L));
    }
}

// Values 4e7 + {0, ..., 11} in a balanced 2 x 3 design: a spread of a few units far from 0 is
// no "no spread". Reference: R's aov on tests/stattests/reference/verschoven.R (on the values
// less 4e7, which aov shifts back exactly; its fit of the raw values agrees to 1e-8).
TEST(Anova2, ValuesFarFromZeroAgainstR)
{
    std::vector<std::vector<long double>> cellen = {{0, 2}, {1, 5}, {3, 4}, {6, 9}, {7, 8}, {10, 11}};
    for (auto& cel : cellen)
        for (long double& y : cel)
            y += 4e7L;
    const Analyse a(2, cellen);
    ASSERT_TRUE(a.gelukt);
    ASSERT_EQ(a.r.metgeldig, 1);
    ASSERT_EQ(a.r.zondergeldig, 1);
    const long double met[] = {108, 15.5L, 3.5L, 16, 143}, metf[] = {40.5L, 2.90625L, 0.65625L};
    const long double zonder[] = {108, 15.5L, 19.5L, 143}, zonderf[] = {44.30769230769231L, 3.179487179487180L};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(relatief(a.r.met[i].ss, met[i], 1e-9L)) << "with, row " << i << ": " << static_cast<double>(a.r.met[i].ss);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(relatief(a.r.met[i].f, metf[i], 1e-9L)) << "F with, row " << i;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(relatief(a.r.zonder[i].ss, zonder[i], 1e-9L)) << "without, row " << i;
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(relatief(a.r.zonder[i].f, zonderf[i], 1e-9L)) << "F without, row " << i;
    EXPECT_NEAR(static_cast<double>(a.r.met[0].p), 0.00070659, 1e-8);
}

TEST(Anova2, FixtureJCellsTablesAndFittedValues)
{
    Analyse a(2, fixtureJ);
    ASSERT_TRUE(a.gelukt);
    // Balanced: the four sums add up to the total.
    EXPECT_TRUE(relatief(a.r.met[0].ss + a.r.met[1].ss + a.r.met[2].ss + a.r.met[3].ss, a.r.met[4].ss, rel));
    EXPECT_EQ(a.r.legecellen, 0);
    EXPECT_EQ(a.r.gemarkeerd, 2);
    EXPECT_EQ(a.r.laagstegemiddelde, 5);
    EXPECT_EQ(a.r.hoogstegemiddelde, 13);

    const QStringList kop = {"Source", "df", "Sum of squares", "Mean sum of squares", "F", "p-value"};
    auto rij = [&](QString (*cel)(const tanova2resultaat&, int, int), int r) {
        QStringList uit;
        for (int k = 0; k < 6; ++k)
            uit << cel(a.r, k, r);
        return uit;
    };
    EXPECT_EQ(rij(geefcelgrid4, 0), kop);
    EXPECT_EQ(rij(geefcelgrid4, 1), QStringList({"A", "1", "48.0000", "48.0000", "28.8000", "0.0017"}));
    EXPECT_EQ(rij(geefcelgrid4, 2), QStringList({"B", "2", "24.0000", "12.0000", "7.2000", "0.0254"}));
    EXPECT_EQ(rij(geefcelgrid4, 3), QStringList({"Interaction", "2", "24.0000", "12.0000", "7.2000", "0.0254"}));
    EXPECT_EQ(rij(geefcelgrid4, 4), QStringList({"Error", "6", "10.0000", "1.6667", "", ""}));
    EXPECT_EQ(rij(geefcelgrid4, 5), QStringList({"Total", "11", "106.0000", "", "", ""}));
    EXPECT_EQ(rij(geefcelgrid5, 1), QStringList({"A", "1", "48.0000", "48.0000", "11.2941", "0.0099"}));
    EXPECT_EQ(rij(geefcelgrid5, 2), QStringList({"B", "2", "24.0000", "12.0000", "2.8235", "0.1181"}));
    EXPECT_EQ(rij(geefcelgrid5, 3), QStringList({"Error", "8", "34.0000", "4.2500", "", ""}));
    EXPECT_EQ(rij(geefcelgrid5, 4), QStringList({"Total", "11", "106.0000", "", "", ""}));

    // Levene with interaction: two values per cell leave no spread of the deviations (by the
    // zero rule; the fitted cell values carry rounding). Without: R's one-way of the deviations
    // from the additive fit.
    EXPECT_EQ(geefcel6(a.r, 0, 0), "Levene statistic");
    EXPECT_EQ(geefcel6(a.r, 3, 0), "df2");
    EXPECT_EQ(geefcel6(a.r, 0, 1), "...");
    EXPECT_EQ(geefcel6(a.r, 1, 1), "...");
    EXPECT_EQ(QStringList({geefcel7(a.r, 0, 1), geefcel7(a.r, 1, 1), geefcel7(a.r, 2, 1), geefcel7(a.r, 3, 1)}),
              QStringList({"0.3200", "0.8841", "5", "6"}));

    // The table of means: 4 rows and 5 columns with the totals.
    EXPECT_EQ(gemiddeldecel(a.r, 0, 0), QStringList({"B", "A"}));
    EXPECT_EQ(gemiddeldecel(a.r, 1, 0), QStringList({"c1"}));
    EXPECT_EQ(gemiddeldecel(a.r, 4, 0), QStringList({"Total"}));
    EXPECT_EQ(gemiddeldecel(a.r, 0, 3), QStringList({"Total"}));
    const char* const waarden[3][4] = {{"5.00", "8.00", "5.00", "6.00"}, {"7.00", "10.00", "13.00", "10.00"},
                                       {"6.00", "9.00", "9.00", "8.00"}};
    const char* const aantallen[3][4] = {{"(2)", "(2)", "(2)", "(6)"}, {"(2)", "(2)", "(2)", "(6)"},
                                         {"(4)", "(4)", "(4)", "(12)"}};
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(gemiddeldecel(a.r, k, r), QStringList({waarden[r - 1][k - 1], aantallen[r - 1][k - 1]})) << r << k;
    EXPECT_TRUE(relatief(a.r.cel(1, 2).standaardafwijking, std::sqrt(2.0L), rel));

    // The full model's fitted values are the cell means; the additive model's lines are parallel.
    const long double gemiddelden[2][3] = {{5, 8, 5}, {7, 10, 13}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(static_cast<double>(a.r.cel(i, j).fitmetinteractie), static_cast<double>(gemiddelden[i][j]), 1e-12);
            EXPECT_NEAR(static_cast<double>(a.r.cel(1, j).fitzonderinteractie - a.r.cel(0, j).fitzonderinteractie), 4.0, 1e-12);
        }
    EXPECT_NEAR(static_cast<double>(a.r.cel(0, 0).fitzonderinteractie), 4.0, 1e-12);
}

TEST(Anova2, LeveneAgainstR)
{
    struct Geval {
        const char* naam;
        std::int32_t R;
        const std::vector<std::vector<long double>>* cellen;
        bool mediaan;
        long double met, metkans, zonder, zonderkans;
        std::int32_t df1, df2;
    } const gevallen[] = {
        {"M", 2, &fixtureM, false, 3, 0.09512818919L, 0.1860465116L, 0.9029445408L, 3, 8},
        {"K", 2, &fixtureK, false, 0.2121212121L, 0.8849289787L, 0.009641873278L, 0.9985747002L, 3, 7},
        // With the median both tables show R's one-way ANOVA of the deviations from the cell medians.
        {"M with the median", 2, &fixtureM, true, 0.7058823529L, 0.5748783771L, 0.7058823529L, 0.5748783771L, 3, 8},
        {"N with the median", 2, &fixtureN, true, 0.5943396226L, 0.6748345049L, 0.5943396226L, 0.6748345049L, 4, 10},
        {"N without interaction", 2, &fixtureN, false, 2.421052632L, 0.1170772918L, 0.275L, 0.8875037879L, 4, 10},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Analyse a(g.R, *g.cellen, g.mediaan);
        ASSERT_TRUE(a.gelukt);
        ASSERT_EQ(a.r.levenemet.geldig, 1);
        ASSERT_EQ(a.r.levenezonder.geldig, 1);
        EXPECT_TRUE(relatief(a.r.levenemet.waarde, g.met, 1e-9L));
        EXPECT_NEAR(static_cast<double>(a.r.levenemet.kans), static_cast<double>(g.metkans), 1e-9);
        EXPECT_TRUE(relatief(a.r.levenezonder.waarde, g.zonder, 1e-9L));
        EXPECT_NEAR(static_cast<double>(a.r.levenezonder.kans), static_cast<double>(g.zonderkans), 1e-9);
        for (const tanova2levene* l : {&a.r.levenemet, &a.r.levenezonder}) {
            EXPECT_EQ(l->df1, g.df1);
            EXPECT_EQ(l->df2, g.df2);
        }
    }
}

// R·C − 1 and N − R·C counted the empty cell: on fixture N that gave 1.7432 (p 0.2208) on 5 and
// 9 df; R's one-way of the deviations gives 2.4211 (p 0.1171) on 4 and 10.
TEST(Anova2, LeveneDegreesOfFreedomLeaveOutTheEmptyCells)
{
    Analyse a(2, fixtureN);
    ASSERT_TRUE(a.gelukt);
    EXPECT_EQ(QStringList({geefcel6(a.r, 0, 1), geefcel6(a.r, 1, 1), geefcel6(a.r, 2, 1), geefcel6(a.r, 3, 1)}),
              QStringList({"2.4211", "0.1171", "4", "10"}));
    EXPECT_EQ(a.r.met[2].df, 1);
    EXPECT_EQ(a.r.met[3].df, 10);
}

TEST(Anova2, EmptyRowOrColumnReportsAndStillFillsTheTableOfMeans)
{
    struct Geval {
        const char* naam;
        std::int32_t R;
        std::vector<std::vector<long double>> cellen;
        QString tekst;
        int kolom, rij; // the empty class's total in the table of means
    } const gevallen[] = {
        {"empty row", 3, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {}, {}}, "Empty rows", 3, 3},
        {"empty column", 2, {{1, 2}, {}, {3, 4}, {}}, "Empty columns", 2, 3},
        {"both: the rows are reported", 2, {{1, 2}, {}, {}, {}}, "Empty rows", 3, 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Analyse a(g.R, g.cellen);
        EXPECT_FALSE(a.gelukt);
        ASSERT_EQ(a.dialogs.shown().size(), 1u);
        EXPECT_EQ(a.dialogs.lastText(), g.tekst);
        EXPECT_EQ(gemiddeldecel(a.r, g.kolom, g.rij), QStringList({"*", "(0)"}));
        EXPECT_EQ(gemiddeldecel(a.r, 1, 1), QStringList({"1.50", "(2)"}));
        EXPECT_EQ(a.r.metgeldig + a.r.zondergeldig, 0);
        EXPECT_EQ(geefcelgrid4(a.r, 1, 1), QString());
        EXPECT_EQ(geefcelgrid4(a.r, 0, 3), "Interaction");
    }
}

// Failures inside the fits or the tables: both tables keep their headers and source names only,
// and no error escapes. Levene's table shows "..." where its denominator or df2 is 0.
TEST(Anova2, FailuresLeaveBothTablesWithHeadersOnly)
{
    struct Geval {
        const char* naam;
        std::int32_t R;
        std::vector<std::vector<long double>> cellen;
        std::int16_t decimalen;
        int eenklasse;
    } const gevallen[] = {
        {"all values equal", 2, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, 0, 0},
        {"all values equal with decimals", 2, {{2.3L, 2.3L}, {2.3L, 2.3L, 2.3L}, {2.3L, 2.3L}, {2.3L}}, 1, 0},
        {"all values equal far from 0", 2, {{4e7L + 0.3L}, {4e7L + 0.3L, 4e7L + 0.3L, 4e7L + 0.3L}, {4e7L + 0.3L, 4e7L + 0.3L}, {4e7L + 0.3L}}, 1, 0},
        {"a single row class", 2, {{1, 2}, {3, 5}, {4, 8}, {2, 9}}, 0, 1},
        {"a single column class", 2, {{1, 2}, {3, 5}, {4, 8}, {2, 9}}, 0, 2},
        {"one value in every cell", 2, {{1}, {2}, {4}, {8}}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Analyse a(g.R, g.cellen, false, g.decimalen, g.eenklasse);
        EXPECT_TRUE(a.gelukt);
        EXPECT_EQ(a.r.R * a.r.C, g.eenklasse ? 2 : 4);
        EXPECT_TRUE(a.dialogs.shown().empty());
        EXPECT_EQ(a.r.metgeldig, 0);
        EXPECT_EQ(a.r.zondergeldig, 0);
        for (int r = 1; r <= 5; ++r)
            for (int k = 1; k < 6; ++k)
                EXPECT_EQ(geefcelgrid4(a.r, k, r), QString()) << r << k;
        EXPECT_EQ(geefcelgrid4(a.r, 0, 1), "A");
        EXPECT_EQ(geefcelgrid5(a.r, 0, 3), "Error");
        EXPECT_EQ(geefcelgrid5(a.r, 2, 0), "Sum of squares");
        // One class of a factor still leaves Levene's test over the cells of the other.
        if (!g.eenklasse) {
            EXPECT_EQ(geefcel6(a.r, 0, 1), "...");
            EXPECT_EQ(geefcel7(a.r, 0, 1), "...");
        }
    }
}

// Odd designs whose marked cells do not match the empty ones: the tables that need a model that
// was skipped, or whose sums matrix is singular, stay unset, and the others are computed.
TEST(Anova2, OddDesignsSkipModelsWithoutFailing)
{
    {
        SCOPED_TRACE("one value in each diagonal cell: model 3 has more columns than cases");
        Analyse a(3, {{1}, {}, {}, {}, {5}, {}, {}, {}, {9}});
        EXPECT_TRUE(a.gelukt);
        EXPECT_EQ(a.r.gemarkeerd, 0);
        EXPECT_EQ(a.r.legecellen, 6);
        EXPECT_EQ(a.r.gepast[3], 0);
        EXPECT_EQ(a.r.gepast[4], 0);
        EXPECT_EQ(a.r.metgeldig + a.r.zondergeldig, 0);
        EXPECT_EQ(geefcel6(a.r, 0, 1), "...");
    }
    {
        // Two blocks of cells that share no row or column: the additive and the full model's
        // matrices are singular, while the one-factor models fit.
        SCOPED_TRACE("two separate blocks");
        Analyse a(3, {{1, 2}, {3, 5}, {}, {4, 7}, {9, 12}, {}, {}, {}, {6, 9}});
        EXPECT_TRUE(a.gelukt);
        EXPECT_EQ(a.r.gemarkeerd, 1);
        EXPECT_EQ(a.r.gepast[1], 1);
        EXPECT_EQ(a.r.gepast[2], 1);
        EXPECT_EQ(a.r.gepast[3], 0);
        EXPECT_EQ(a.r.gepast[4], 0);
        EXPECT_EQ(a.r.metgeldig + a.r.zondergeldig, 0);
        EXPECT_EQ(geefcelgrid4(a.r, 2, 1), QString());
        EXPECT_EQ(geefcelgrid5(a.r, 2, 1), QString());
        EXPECT_EQ(geefcel6(a.r, 0, 1), "...");
        EXPECT_EQ(geefcel7(a.r, 0, 1), "...");
    }
}

TEST(Anova2, PlotGeometry)
{
    Analyse a(2, fixtureJ);
    t_as as;
    anova2waardeas(a.r, as);
    EXPECT_LE(as.minimum, 5);
    EXPECT_GE(as.maximum, 13);
    const tanova2indeling g = anova2layout(as, 400, 300, 15, 30, anova2posities(a.r, true));
    EXPECT_EQ(g.links, 50);
    EXPECT_EQ(g.onder, 255);
    EXPECT_EQ(g.boven, 15);
    EXPECT_EQ(g.y(as.minimum), 255);
    EXPECT_EQ(g.y(as.maximum), 15);
    // (400 − 50) · k / 4 + 50, halves to even.
    EXPECT_EQ(g.posities, (std::vector<std::int32_t>{138, 225, 312}));
    EXPECT_EQ(anova2posities(a.r, false), 2);
    EXPECT_EQ(anova2lijnen(a.r, false), 3);
    EXPECT_EQ(anova2waarde(a.r, true, true, 1, 2), a.r.cel(1, 2).fitmetinteractie);
    EXPECT_EQ(anova2waarde(a.r, false, false, 2, 1), a.r.cel(1, 2).fitzonderinteractie);

    using M = tanova2marker;
    const M vormen[] = {M::geen, M::cirkel, M::vierkant, M::ruit, M::cirkel, M::vierkant, M::ruit, M::geen, M::geen};
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(anova2marker(n), vormen[n]) << n;
    EXPECT_EQ(anova2kleur(0), kleuren[0]);
    EXPECT_EQ(anova2kleur(14), kleuren[1]);

}
