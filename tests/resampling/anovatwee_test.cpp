// The two-factor ANOVA simulation without its window: a fixed 2 x 3 x 4 sample against R under
// effects set by the shift buttons, "Shifts 0", the re-evaluation of stored outcomes, and the
// geometry of the sample picture and the cell-means plot.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "resampling/anovasimulatie.h"
#include "resampling/anovatwee.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Clears the two program-wide models before and after a test. It is declared before the simulation
// in each test, so it is destroyed after it, when the simulation no longer needs the models.
struct Schoon {
    Schoon()
    {
        anovamodel.reset();
        twoanovamodel.reset();
    }
    ~Schoon()
    {
        anovamodel.reset();
        twoanovamodel.reset();
    }
};

// 2 rows x 3 columns x 4 per cell, sigma 10 (one step 0.5), with its outcome for rows stored.
void vastesteekproef(tanovasimulatie& sim)
{
    // The arguments are rows, mu, sigma, columns and observations per cell. As the model exists
    // before the preparation, no first outcome is added, and the outcome stored below gets index
    // 0.
    twoanovamodel = std::make_unique<t_twoanova>(2, 50, 10, 3, 4);
    sim.prepareer();
    // The values run cell by cell, with the column changing fastest between cells: the first four
    // belong to row 1, column 1 and have mean 44.65, the next four to row 1, column 2.
    const long double waarden[] = {40.4L, 47.1L, 52.6L, 38.5L, 52.0L, 50.3L, 50.9L, 61.2L, 37.8L, 62.7L, 42.6L, 38.7L,
                                   42.8L, 52.5L, 51.5L, 46.9L, 40.5L, 43.5L, 62.2L, 52.0L, 44.2L, 40.6L, 48.0L, 33.3L};
    t_twoanova& m = sim.model2();
    for (std::size_t i = 0; i < 24; ++i)
        m.waarnemingen[i] = waarden[i];
    m.bereken();
    // The outcome copies the F values just computed, and sim.effect picks which of them is
    // plotted. Taken before bereken, it would not belong to these observations.
    sim.uitkomsten2.push_back(std::make_unique<tuitkomstF>(tuitkomstF::createtwee(m, sim.effect)));
}

// Presses one button several times. The sign of the count gives the direction, and zero does
// nothing.
void stappen(tanovasimulatie& sim, std::int32_t tag, int aantal)
{
    for (int i = 0; i < std::abs(aantal); ++i)
        sim.verschuiftwee(tag, aantal > 0);
}

// alpha = (1, -1), beta = (0, 2, -0.5), gamma(1,2) = 0.5, gamma(2,3) = -1.5 through the buttons.
void zeteffecten(tanovasimulatie& sim)
{
    // Tags count the columns first and then the rows, so with 3 columns row 1 is 4. Cells start at
    // 100 with five tags per row whatever the design: cell (2, 3) is 100 + 5 + 2 = 107. Two steps
    // of 0.5 make row 1 +1.
    stappen(sim, 4, 2);    // row 1
    stappen(sim, 5, -2);   // row 2
    stappen(sim, 2, 4);    // column 2
    stappen(sim, 3, -1);   // column 3
    stappen(sim, 101, 1);  // cell (1, 2)
    stappen(sim, 107, -3); // cell (2, 3)
}

// Collects the 6 x 6 table as text. geefcel2 takes the column before the row, and voorword selects
// the headers used in the document.
std::vector<std::vector<QString>> tabel(const t_twoanova& m, bool voorword = false)
{
    std::vector<std::vector<QString>> t(6);
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k)
            t[static_cast<std::size_t>(r)].push_back(geefcel2(m, k, r, voorword));
    return t;
}

} // namespace

TEST(TwoFactorSimulation, FixedSampleUnderButtonEffectsGivesRsTableAndShiftsZeroReturnsToTheDraw)
{
    Schoon schoon;
    tanovasimulatie sim;
    vastesteekproef(sim);
    zeteffecten(sim);
    // This refers to the simulation's own model, so a table read after a later shift shows the new
    // state.
    const t_twoanova& m = sim.model2();
    // Multiples of 0.5 are exact in binary, so the effects can be compared without a tolerance.
    ASSERT_EQ(m.rijeffecten, (std::vector<long double>{1, -1}));
    ASSERT_EQ(m.kolomeffecten, (std::vector<long double>{0, 2, -0.5L}));
    ASSERT_EQ(m.interactie, (std::vector<long double>{0, 0.5L, 0, 0, 0, -1.5L}));

    // R: anova(lm(y ~ R * C)) on the values with their effects.
    const std::vector<std::vector<QString>> verwacht = {
        {"Source", "df", "Sum of squares", "Mean sum of squares", "F", "p-value"},
        {"Rows", "1", "99.2267", "99.2267", "1.6607", "0.2138"},
        {"Columns", "2", "548.9808", "274.4904", "4.5940", "0.0244"},
        {"Interaction", "2", "103.1408", "51.5704", "0.8631", "0.4386"},
        {"Error", "18", "1075.5050", "59.7503", "", ""},
        {"Total", "23", "1826.8533", "", "", ""},
    };
    EXPECT_EQ(tabel(m), verwacht);
    EXPECT_EQ(geefcel2(m, 3, 0, true), "Mean sum of squares ") << "the document's header";
    // The effects are applied during the computation and must not be written into the
    // observations, or a second run would add them twice.
    sim.model2().bereken();
    EXPECT_EQ(tabel(m), verwacht) << "a second computation gives the same table";

    // This refers to the stored outcome itself, so the checks after "Shifts 0" read the values as
    // re-evaluated then.
    const tuitkomstF& u = *sim.uitkomsten2[0];
    EXPECT_TRUE(test::relatief(u.frijen, m.frijen, 1e-12L));
    EXPECT_TRUE(test::relatief(u.fkolommen, m.fkolommen, 1e-12L));
    EXPECT_TRUE(test::relatief(u.finteractie, m.finteractie, 1e-12L));
    EXPECT_EQ(u.waarde, u.frijen) << "rows are chosen";
    EXPECT_TRUE(test::relatief(sim.fmaximum, 3.0L, 1e-15L)) << "no F above the start";

    sim.verschuivingennultwee();
    const auto t = tabel(m);
    // R on the raw values.
    EXPECT_EQ(t[1][4], "0.1968");
    EXPECT_EQ(t[2][4], "2.2334");
    EXPECT_EQ(t[3][4], "0.6724");
    EXPECT_EQ(t[1][5], "0.6626");
    EXPECT_EQ(t[2][5], "0.1360");
    EXPECT_EQ(t[3][5], "0.5228");
    // Effects add one constant to all observations of a cell, which cancels in the deviations from
    // the cell mean.
    EXPECT_EQ(t[4], verwacht[4]) << "effects never change the error row";
    // R's values are given to five decimals here, hence the wider tolerance.
    EXPECT_TRUE(test::relatief(u.frijen, 0.19683L, 1e-4L));
    EXPECT_TRUE(test::relatief(u.fkolommen, 2.23338L, 1e-4L));
    EXPECT_TRUE(test::relatief(u.finteractie, 0.67242L, 1e-4L));
}

TEST(TwoFactorSimulation, ButtonTagsNameTheirEffectAndATagOutsideTheDesignChangesNothing)
{
    Schoon schoon;
    tanovasimulatie sim;
    vastesteekproef(sim);
    sim.verschuiftwee(5, false);
    EXPECT_EQ(sim.model2().rijeffecten, (std::vector<long double>{0, -0.5L}));
    EXPECT_EQ(anova2effecttekst(sim.model2().rijeffecten[1]), "Separators = -0.500");
    // The cell indices count from 0, so this is row 2, column 1: 50 - 0.5 = 49.5.
    EXPECT_EQ(anova2mutekst(sim.model2(), 1, 0), "µ    = 49.500 ");

    // A full copy, because a reference would change along with the model and the comparison would
    // prove nothing.
    const t_twoanova voor = sim.model2();
    // With 3 columns and 2 rows the valid tags are 1 to 5. 103 would be column 4 of row 1, and 110
    // the first cell of row 3. None of these may touch an effect or reach past the end of its
    // list.
    for (std::int32_t tag : {0, 6, 103, 110, 125}) {
        SCOPED_TRACE(tag);
        sim.verschuiftwee(tag, true);
        EXPECT_EQ(sim.model2().rijeffecten, voor.rijeffecten);
        EXPECT_EQ(sim.model2().kolomeffecten, voor.kolomeffecten);
        EXPECT_EQ(sim.model2().interactie, voor.interactie);
    }
}

TEST(TwoFactorSimulation, ReEvaluationMatchesARecomputationAndAnEqualRowEffectChangesNoF)
{
    Schoon schoon;
    programRandom().seed(119);
    twoanovamodel = std::make_unique<t_twoanova>(2, 50, 10, 3, 4);
    tanovasimulatie sim;
    sim.prepareer();
    std::vector<std::vector<long double>> steekproeven;
    for (int i = 0; i < 50; ++i) {
        sim.maaktwoanova(1);
        steekproeven.push_back(sim.model2().waarnemingen);
    }
    // The choice is made before the shifts, so each re-evaluation must keep plotting the
    // interaction and not fall back to rows.
    sim.kieseffect(2);
    stappen(sim, 1, 3);
    stappen(sim, 2, -2);
    stappen(sim, 3, 5);
    stappen(sim, 4, 7);
    stappen(sim, 5, -1);
    // Odd tags go three steps up and even tags four steps down, so that the cell effects differ
    // and the interaction really changes.
    for (std::int32_t tag : {100, 101, 102, 105, 106, 107})
        stappen(sim, tag, tag % 2 ? 3 : -4);

    // The copy holds all effects as they now stand. Recomputing each kept sample with it gives the
    // reference for the values that the simulation derives from stored means.
    t_twoanova opnieuw = sim.model2();
    long double grootste = 3.0L;
    for (std::size_t i = 0; i < steekproeven.size(); ++i) {
        SCOPED_TRACE(i);
        opnieuw.waarnemingen = steekproeven[i];
        opnieuw.bereken();
        const tuitkomstF& u = *sim.uitkomsten2[i];
        EXPECT_TRUE(test::relatief(u.frijen, opnieuw.frijen, 1e-9L));
        EXPECT_TRUE(test::relatief(u.fkolommen, opnieuw.fkolommen, 1e-9L));
        EXPECT_TRUE(test::relatief(u.finteractie, opnieuw.finteractie, 1e-9L));
        EXPECT_EQ(u.waarde, u.finteractie) << "the chosen effect is plotted";
        grootste = std::max(grootste, u.waarde);
    }
    EXPECT_EQ(sim.fmaximum, grootste);

    std::vector<long double> f;
    for (const auto& u : sim.uitkomsten2)
        f.push_back(u->frijen);
    // Both rows move up by 3 x 0.5 = 1.5. The overall mean moves with them, so the deviations of
    // the row means, and with them the F for rows, stay as they were.
    stappen(sim, 4, 3);
    stappen(sim, 5, 3);
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_TRUE(test::relatief(sim.uitkomsten2[i]->frijen, f[i], 1e-9L)) << i;
}

TEST(TwoFactorSimulation, OutcomesOfAnotherDesignAreNeverReEvaluatedBeyondTheirMeans)
{
    Schoon schoon;
    tanovasimulatie sim;
    vastesteekproef(sim);
    // An outcome kept from a 2 x 2 design, as if the settings had kept it.
    auto oud = std::make_unique<tuitkomstF>(*sim.uitkomsten2[0]);
    // Two column means and four cell means do not fit the model's 3 columns and 6 cells.
    // Re-evaluating this outcome would read past the end of both lists.
    oud->ruwekolomgemiddelden.resize(2);
    oud->ruwecelgemiddelden.resize(4);
    // A value unrelated to the data shows whether the outcome was left alone.
    oud->waarde = 1.25L;
    sim.uitkomsten2.push_back(std::move(oud));
    stappen(sim, 101, 4);
    EXPECT_EQ(sim.uitkomsten2[1]->waarde, 1.25L);
}

TEST(TwoFactorSimulation, SamplePictureGridCellAxesAndButtonPlaces)
{
    Schoon schoon;
    tanovasimulatie sim;
    vastesteekproef(sim);
    // One step on cell (2, 3) gives that cell a mean of 50.5 while the others keep 50, so the cell
    // checked below can be told apart.
    sim.verschuiftwee(107, true);
    const tanova2rooster g = anova2rooster(sim.model2(), 800, 600, 13);
    EXPECT_EQ(g.boven, 65);
    // The two rows share the height below the top margin: (600 - 65) / 2 = 267, with the half
    // pixel dropped.
    EXPECT_EQ(g.rijhoogte, 267);
    // The three columns share the width between the left edge and a right margin of 13: (800 - 73
    // - 13) / 3 = 238.
    EXPECT_EQ(g.kolombreedte, 238);
    EXPECT_EQ(g.links, 73);
    EXPECT_EQ(g.rechts(), 73 + 3 * 238);
    EXPECT_EQ(g.onder(), 65 + 2 * 267);
    ASSERT_EQ(g.cellen.size(), 6u);
    // Cells are stored row by row, so row 2, column 3 has index 1 x 3 + 2 = 5.
    const tanova2cel& c = g.cellen[5]; // cell (2, 3)
    EXPECT_EQ(c.x, 73 + 2 * 238);
    EXPECT_EQ(c.y, 65 + 267);
    EXPECT_EQ(c.mu, 50.5L);
    EXPECT_EQ(c.aslijn, c.y + 267 - 26);
    EXPECT_EQ(c.boven, c.y + 26);
    EXPECT_EQ(c.knop, QPoint(c.x + 238 + 4, c.y + 28));
    // The axis' round scale covers mu +- 2.5 sigma and spans the cell less its margins.
    EXPECT_LE(c.as.minimum, 25.0L);
    EXPECT_GE(c.as.maximum, 75.0L);
    EXPECT_EQ(c.as.pixel(c.as.minimum), c.x + 13);
    EXPECT_EQ(c.as.pixel(c.as.maximum), c.x + 238 - 13);
    EXPECT_EQ(g.cellen[0].as.minimum, c.as.minimum) << "one scale for every cell";
    // Each label is centred on its row and then raised by 13: half a row is 133 px, and the middle
    // of the second row is 267 + 133 = 400 px below the top.
    EXPECT_EQ(g.rijlabely, (std::vector<std::int32_t>{65 + 133 - 13, 65 + 400 - 13}));
    EXPECT_EQ(g.rijknoppen[1], QPoint(73 - 5, 65 + 400 - 13 + 39));
    // A label width of 90 moves the left edge to 103 and leaves (800 - 103 - 13) / 3 = 228 px per
    // column.
    const tanova2rooster breed = anova2rooster(sim.model2(), 800, 600, 13, 90);
    EXPECT_EQ(breed.kolombreedte, 228) << "a wider margin for the row labels";
    EXPECT_EQ(breed.links, 90 + 13);
    EXPECT_EQ(g.kolommidden[1], 73 + 238 + 119);

    // Three shapes serve five columns: after the filled circle, square and diamond the shapes
    // start again unfilled, so columns 1 and 4 differ only in their filling.
    const struct {
        std::int32_t kolom;
        tanova2vorm vorm;
        bool gevuld;
    } vormen[] = {{0, tanova2vorm::cirkel, true},  {1, tanova2vorm::vierkant, true}, {2, tanova2vorm::ruit, true},
                  {3, tanova2vorm::cirkel, false}, {4, tanova2vorm::vierkant, false}};
    for (const auto& v : vormen) {
        EXPECT_EQ(anova2vorm(v.kolom), v.vorm) << v.kolom;
        EXPECT_EQ(anova2gevuld(v.kolom), v.gevuld) << v.kolom;
    }
}

TEST(TwoFactorSimulation, CellMeansPlotInBothOrientationsAndSwitchTwiceReturns)
{
    Schoon schoon;
    tanovasimulatie sim;
    vastesteekproef(sim);
    t_twoanova& m = sim.model2();
    ASSERT_TRUE(m.kleurlijnen);
    const tmeansindeling eerst = meansindeling(m, 410, 300, 30, 12);
    EXPECT_EQ(eerst.links, 50);
    EXPECT_EQ(eerst.boven, 12);
    EXPECT_EQ(eerst.onder, 300 - 36);
    EXPECT_EQ(eerst.ytitel, "Mean rows");
    EXPECT_EQ(eerst.xtitel, "Columns");
    // The plot is 410 - 50 = 360 px wide. Three categories divide it into four equal parts of 90
    // px, which keeps the outer points away from the edges.
    EXPECT_EQ(eerst.categoriex, (std::vector<std::int32_t>{50 + 90, 50 + 180, 50 + 270}));
    ASSERT_EQ(eerst.lijnen.size(), 2u);
    // Cell means: row 1 44.65, 53.6, 45.45; row 2 48.425, 49.55, 41.525.
    EXPECT_LE(eerst.minimum, 41.525L);
    EXPECT_GE(eerst.maximum, 53.6L);
    // In this orientation a line is a row and its points are the columns. The highest mean is 53.6
    // in row 1, column 2, the lowest 41.525 in row 2, column 3. A higher mean has a smaller y.
    const tmeanspunt& hoogste = eerst.lijnen[0].punten[1];
    const tmeanspunt& laagste = eerst.lijnen[1].punten[2];
    EXPECT_GE(hoogste.plek.y(), eerst.boven);
    EXPECT_LE(laagste.plek.y(), eerst.onder);
    EXPECT_LT(hoogste.plek.y(), laagste.plek.y());
    for (const auto& l : eerst.lijnen)
        for (const auto& p : l.punten)
            EXPECT_TRUE(p.plek.y() >= hoogste.plek.y() && p.plek.y() <= laagste.plek.y());
    EXPECT_EQ(eerst.lijnen[1].kleur, 1);
    EXPECT_EQ(laagste.vorm, tanova2vorm::ruit);

    // The flag lives in the model and the layout is derived from it, so after a switch the layout
    // must be requested again.
    m.kleurlijnen = !m.kleurlijnen;
    const tmeansindeling om = meansindeling(m, 410, 300, 30, 12);
    EXPECT_EQ(om.ytitel, "Mean columns");
    EXPECT_EQ(om.xtitel, "Rows");
    ASSERT_EQ(om.lijnen.size(), 3u);
    // Two categories divide the same 360 px into three parts of 120 px.
    EXPECT_EQ(om.categoriex, (std::vector<std::int32_t>{50 + 120, 50 + 240}));
    const tmeanspunt& p = om.lijnen[2].punten[1]; // column 3, row 2
    EXPECT_EQ(om.lijnen[2].kleur, -1) << "black lines";
    // The colour still stands for the row and the shape for the column. After the switch the row's
    // colour moves from the line to its points.
    EXPECT_EQ(p.kleur, 1);
    EXPECT_EQ(p.vorm, tanova2vorm::ruit);
    EXPECT_TRUE(p.gevuld);
    // This is the same cell as the lowest point before the switch. Its height must not change,
    // because the value scale does not depend on which factor forms the lines.
    EXPECT_EQ(p.plek.y(), laagste.plek.y());

    m.kleurlijnen = !m.kleurlijnen;
    const tmeansindeling terug = meansindeling(m, 410, 300, 30, 12);
    EXPECT_EQ(terug.ytitel, eerst.ytitel);
    ASSERT_EQ(terug.lijnen.size(), eerst.lijnen.size());
    for (std::size_t i = 0; i < terug.lijnen.size(); ++i)
        for (std::size_t k = 0; k < terug.lijnen[i].punten.size(); ++k)
            EXPECT_EQ(terug.lijnen[i].punten[k].plek, eerst.lijnen[i].punten[k].plek);
}
