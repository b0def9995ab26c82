// The two populations of the two-population window: the bar kinds against the step density in
// R (tests/sampling/reference/populaties2.R), the empty population, shifting population 2,
// making the populations equal, and the mouse edit with what a saved file gives back.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "sampling/distsampling.h"
#include "sampling/populaties2.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Settings of one kind with the two populations built from them. The kind goes into r before
// vulgmat, which reads it to fill both rows.
struct Twee {
    tdistsampling r;
    ttweepopulaties p;
    explicit Twee(std::int32_t soort)
    {
        r.populatiesoort = soort;
        p.vulgmat(r);
    }
};

// Looks at bars 0 to 80 only, the part in view. A tbalkrij also holds heights on either side,
// which must not count for the scale. An empty row gives 0.
long double hoogste(const tbalkrij& rij)
{
    long double m = 0;
    for (int i = 0; i <= 80; ++i)
        m = std::max(m, rij[i]);
    return m;
}

// A picture of 81 bars of 4 pixels from x = 10, its vertical axis from 20 down to 120.
const tpopulatielayout layout{10, 10 + 81 * 4, 20, 120, 4};

} // namespace

TEST(TwoPopulations, BarKindsAgainstTheIntegratedStepDensity)
{
    // The labels are compared as text, so the decimal separator is fixed here and does not depend
    // on the machine's locale.
    test::Separators punt('.', ',');
    struct Geval {
        std::int32_t soort;
        const char *gem, *sd, *var, *scheef;
    };
    // The uniform skewness is a rounding residue near 0 and must not read "-0.00".
    const Geval gevallen[] = {
        {populatiesoort2::exponentieel, "9.26", "8.34", "69.59", "1.27"},
        {populatiesoort2::uniform, "20.00", "11.55", "133.33", "0.00"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        const Twee t(g.soort);
        // Both rows are checked, because choosing a kind gives the two populations the same shape.
        for (const tbalkrij& rij : t.p.pop) {
            const tpopulatielabels l = populatielabels2(rij.kentallen);
            EXPECT_EQ(l.gemiddelde, g.gem);
            EXPECT_EQ(l.sd, g.sd);
            EXPECT_EQ(l.variantie, g.var);
            EXPECT_EQ(l.scheefheid, g.scheef);
        }
    }
    // Left skewed is the one-population window's table, numbered one place lower here.
    const Twee l(populatiesoort2::linksscheef);
    EXPECT_EQ(populatielabels2(l.p.pop[1].kentallen).gemiddelde, "29.65");
    const Twee v(populatiesoort2::vvorm);
    EXPECT_EQ(v.p.pop[0][71], 320);
    EXPECT_EQ(v.p.pop[0][72], 320);
}

TEST(TwoPopulations, TallestBarReachesFiveSeventhsOfTheScaleAndUniformAQuarter)
{
    struct Geval {
        std::int32_t soort;
        long double deel;
    };
    const Geval gevallen[] = {
        {populatiesoort2::exponentieel, 1 / 1.4L}, {populatiesoort2::linksscheef, 1 / 1.4L},
        {populatiesoort2::rechtsscheef, 1 / 1.4L}, {populatiesoort2::tweetoppen, 1 / 1.4L},
        {populatiesoort2::vvorm, 1 / 1.4L},        {populatiesoort2::uniform, 0.25L},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        const Twee t(g.soort);
        // The scale is 1.4 times the tallest bar, hence 1 / 1.4 = 5/7. Uniform has bars of 0.0125
        // on a scale of 0.05, a quarter.
        EXPECT_NEAR(static_cast<double>(hoogste(t.p.pop[0]) / t.r.schaalmaximum), static_cast<double>(g.deel), 1e-12);
        // The shapes use bars 0 to 79; the bar at 80 stays empty.
        EXPECT_EQ(t.p.pop[0][80], 0);
    }
}

TEST(TwoPopulations, AnEmptyPopulationDrawsFortyAndHasZeroStatistics)
{
    test::Separators punt('.', ',');
    tdistsampling r;
    r.hoogten.fill(0);
    r.populatiesoort = populatiesoort2::eigen;
    ttweepopulaties p;
    p.vulgmat(r);
    const tbalkrij& rij = p.pop[0];
    EXPECT_TRUE(rij.leeg);
    // The cumulative share ends at 1 even though every height is 0, so a search for u still finds
    // a bar.
    EXPECT_EQ(rij.cumulatief[80], 1);
    for (long double d : rij.dichtheid)
        EXPECT_EQ(d, 0);
    // Any u above 0 is first reached at bar 80. Bars are 0.5 wide, so the value drawn is 80 * 0.5
    // = 40.
    for (long double u : {1e-9L, 0.3L, 0.5L, 0.999999L})
        EXPECT_EQ(p.geefrandom(u), 40) << static_cast<double>(u);
    // u = 0 is already reached by the first bar, so this one value gives 0 instead of 40.
    EXPECT_EQ(p.geefrandom(0), 0);
    EXPECT_EQ(p.geefrandom2(0.7L), 40);
    const tpopulatielabels l = populatielabels2(rij.kentallen);
    EXPECT_EQ(l.gemiddelde, "0.00");
    EXPECT_EQ(l.sd, "0.00");
    // Skewness divides by the spread, which is 0 here, so the label shows dots instead of a
    // number.
    EXPECT_EQ(l.scheefheid, "..");
    EXPECT_EQ(rij.kentallen.mediaan, 0);
}

TEST(TwoPopulations, ShiftingPopulationTwoKeepsHeightsOutOfViewUntilTheyPassTheTableEnds)
{
    tdistsampling r;
    r.hoogten.fill(0);
    // Heights 1 to 7 in turn, so that neighbouring bars differ and a shift by one place too many
    // or too few is noticed.
    for (int i = 10; i <= 30; ++i)
        r.hoogten[static_cast<std::size_t>(i)] = 1 + (i % 7);
    r.populatiesoort = populatiesoort2::eigen;
    ttweepopulaties p;
    p.vulgmat(r);
    // A copy, not a reference: it must keep the heights from before the shifting.
    const tbalkrij voor = p.pop[1];

    p.pop[1].schuif(1);
    p.pop[1].schuif(1);
    // schuif moves the heights; the statistics are brought up to date by berekeningen, so it comes
    // before each look at them.
    p.berekeningen(r);
    // Two places of 0.5 each move the mean by 1.
    EXPECT_NEAR(static_cast<double>(p.pop[1].kentallen.gemiddelde - voor.kentallen.gemiddelde), 1.0, 1e-12);
    EXPECT_EQ(p.pop[0].kentallen.gemiddelde, voor.kentallen.gemiddelde) << "population 1 stays";

    p.pop[1].schuif(-1);
    p.pop[1].schuif(-1);
    p.berekeningen(r);
    // Heights are moved and not recalculated, so going there and back must restore them exactly.
    EXPECT_EQ(p.pop[1].balken, voor.balken);
    EXPECT_NEAR(static_cast<double>(p.pop[1].kentallen.gemiddelde), static_cast<double>(voor.kentallen.gemiddelde), 1e-15);

    // Out of view to the left and back.
    for (int k = 0; k < 40; ++k)
        p.pop[1].schuif(-1);
    p.berekeningen(r);
    // After 40 steps to the left bar 30 stands at -10. Nothing is left in 0 to 80, and the
    // population counts as empty although its heights still exist.
    EXPECT_TRUE(p.pop[1].leeg);
    for (int k = 0; k < 40; ++k)
        p.pop[1].schuif(1);
    EXPECT_EQ(p.pop[1].balken, voor.balken);

    // Bar 30 reaches 160 after 130 steps; one more and it is gone for good.
    for (int k = 0; k < 131; ++k)
        p.pop[1].schuif(1);
    // 29 + 131 = 160, the last place of the table. Bar 30 would have gone to 161 and drops off.
    EXPECT_EQ(p.pop[1][160], voor[29]);
    for (int k = 0; k < 131; ++k)
        p.pop[1].schuif(-1);
    // A height pushed off the end comes back as 0, while its neighbour, which just stayed inside,
    // returns unharmed.
    EXPECT_EQ(p.pop[1][30], 0);
    EXPECT_EQ(p.pop[1][29], voor[29]);
}

TEST(TwoPopulations, MakeDistributionsEqualForEachKind)
{
    // Normal: the parameters.
    {
        Twee t(populatiesoort2::normaal);
        t.r.normaalgemiddelde = 3;
        t.r.normaalsd = 2;
        t.r.normaalgemiddelde2 = -1;
        t.r.normaalsd2 = 5;
        // The direction is from population 1 to population 2: the values 3 and 2 must win over -1
        // and 5.
        t.p.gelijken(t.r);
        EXPECT_EQ(t.r.normaalgemiddelde2, 3);
        EXPECT_EQ(t.r.normaalsd2, 2);
    }
    // Proportions: choosing the kind already makes them equal.
    {
        tdistsampling r;
        r.proportie = 0.62L;
        r.proportie2 = 0.1L;
        r.populatiesoort = populatiesoort2::proporties;
        ttweepopulaties p;
        p.vulgmat(r);
        // vulgmat writes to the settings here: the 0.1 given above is replaced by population 1's
        // proportion.
        EXPECT_EQ(r.proportie2, 0.62L);
        r.proportie = 0.4L;
        // A later change of population 1 does not carry over by itself; it takes this call.
        p.gelijken(r);
        EXPECT_EQ(r.proportie2, 0.4L);
    }
    // Bars: 0..80 copied, population 2's heights out of view stay.
    {
        Twee t(populatiesoort2::tweetoppen);
        t.p.pop[1].schuif(1);
        t.p.pop[1].schuif(1);
        // A height of its own to the left of the view, which no shape puts there, so it can be
        // recognised afterwards.
        t.p.pop[1][-5] = 7;
        // Two shifts brought the old bar 79 to place 81, just outside the view.
        const long double buiten = t.p.pop[1][81];
        // With a 0 here the check that it survives would prove nothing.
        ASSERT_GT(buiten, 0);
        t.p.gelijken(t.r);
        // Equal bars alone do not refresh the statistics, so they are calculated before the means
        // are compared.
        t.p.berekeningen(t.r);
        for (int i = 0; i <= 80; ++i)
            EXPECT_EQ(t.p.pop[1][i], t.p.pop[0][i]) << i;
        EXPECT_EQ(t.p.pop[1][-5], 7);
        EXPECT_EQ(t.p.pop[1][81], buiten);
        EXPECT_EQ(t.p.pop[1].kentallen.gemiddelde, t.p.pop[0].kentallen.gemiddelde);
    }
}

TEST(TwoPopulations, MouseEditActsOnlyOnBarKindsBetweenTheAxisEndsAndNotDuringARun)
{
    const Twee t(populatiesoort2::linksscheef);
    const tbalkrij& rij = t.p.pop[1];
    const long double s = t.r.schaalmaximum;
    struct Geval {
        const char* naam;
        std::int32_t x, y;
        bool bezig;
        std::int32_t soort;
        bool werkt;
    };
    // x = 10 + 2 * 4 + 1 = 19 lies in bar (19 - 10) div 4 = 2, and x = 30 in bar 5. y = 70 is
    // halfway between 20 and 120, so the new height is half the scale. The two ends of the axis do
    // not belong to a bar.
    const Geval gevallen[] = {
        {"middle of bar 2", 10 + 2 * 4 + 1, 70, false, populatiesoort2::linksscheef, true},
        {"during a run", 10 + 2 * 4 + 1, 70, true, populatiesoort2::linksscheef, false},
        {"on the left end", 10, 70, false, populatiesoort2::linksscheef, false},
        {"on the right end", 10 + 81 * 4, 70, false, populatiesoort2::linksscheef, false},
        {"normal", 30, 70, false, populatiesoort2::normaal, false},
        {"proportions", 30, 70, false, populatiesoort2::proporties, false},
        {"uniform", 30, 70, false, populatiesoort2::uniform, true},
        {"own", 30, 70, false, populatiesoort2::eigen, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The function only works out the edit and changes nothing, so all cases can share one
        // const row.
        const auto w = muiswijziging2(g.x, g.y, g.bezig, g.soort, rij, s, layout);
        ASSERT_EQ(w.has_value(), g.werkt);
        if (w) {
            EXPECT_EQ(w->balk, (g.x - 10) / 4);
            EXPECT_NEAR(static_cast<double>(w->hoogte), static_cast<double>(s / 2), 1e-12);
        }
    }
    // Above the axis the height is clamped to the scale; at the bar's own height nothing changes.
    const auto boven = muiswijziging2(31, -50, false, populatiesoort2::linksscheef, rij, s, layout);
    ASSERT_TRUE(boven);
    EXPECT_EQ(boven->hoogte, s);
    tbalkrij vlak;
    vlak[5] = 0;
    // y = 120 is the foot of the axis, height 0, and bar 5 is already 0: no edit is returned, so
    // nothing needs redrawing or converting.
    EXPECT_FALSE(muiswijziging2(10 + 5 * 4 + 1, 120, false, populatiesoort2::eigen, vlak, s, layout));
}

TEST(TwoPopulations, DragOnPopulationTwoNoLongerLeavesStaleOwnHeightsForAReopenedFile)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    Twee t(populatiesoort2::linksscheef);
    // Copied before the edit, to show later that these heights were really replaced.
    const std::array<long double, samplingbalken> oudeeigen = t.r.hoogten; // the random defaults
    const tbalkrij links = t.p.pop[0];

    const auto w = muiswijziging2(10 + 60 * 4 + 1, 120, false, t.r.populatiesoort, t.p.pop[1], t.r.schaalmaximum, layout);
    ASSERT_TRUE(w);
    // True means that the kind changed to an own distribution, so the caller has more to update
    // than one bar.
    EXPECT_TRUE(t.p.pasbalktoe(1, *w, t.r));
    EXPECT_EQ(t.r.populatiesoort, populatiesoort2::eigen);
    // The scale of the shape is kept as the maximum of the own distribution, so the bars do not
    // jump in height at the first drag.
    EXPECT_EQ(t.r.eigenmaximum, 196 * 1.4L);
    EXPECT_EQ(t.r.hoogten2[60], 0);
    EXPECT_EQ(t.r.hoogten2[59], links[59]);
    EXPECT_EQ(t.p.pop[0].balken, links.balken) << "population 1 is not touched";
    // Guards the loop below: if the old own heights happened to equal the shape, it would pass
    // without anything being stored.
    ASSERT_NE(oudeeigen[10], links[10]);
    for (int i = 0; i <= 80; ++i)
        EXPECT_EQ(t.r.hoogten[static_cast<std::size_t>(i)], links[i]) << "population 1 to hoogten, bar " << i;

    const QString naam = map.filePath(QStringLiteral("twee.SAMPLE2"));
    // Saved and read back, because wrong stored heights do not show while the rows in memory are
    // still right.
    ASSERT_TRUE(t.r.bewaar(naam));
    tleesuitkomst uitkomst{};
    auto terug = tdistsampling::laadvanbestand(naam, uitkomst);
    ASSERT_TRUE(terug);
    ttweepopulaties p;
    p.vulgmat(*terug);
    for (int i = 0; i <= 80; ++i) {
        EXPECT_EQ(p.pop[0][i], links[i]) << i;
        // Bar 60 is compared too: after reopening, population 2 has the height of the shape there
        // and not the 0 of the drag.
        EXPECT_EQ(p.pop[1][i], links[i]) << i;
    }
    EXPECT_EQ(terug->schaalmaximum, 196 * 1.4L);

    // Further edits of the own distribution change that bar and its stored height only.
    const auto w2 = muiswijziging2(10 + 3 * 4 + 1, 20, false, t.r.populatiesoort, t.p.pop[0], t.r.schaalmaximum, layout);
    ASSERT_TRUE(w2);
    // False, because the kind was already an own distribution and stays so.
    EXPECT_FALSE(t.p.pasbalktoe(0, *w2, t.r));
    // y = 20 is the top of the axis, so bar 3 takes the full scale.
    EXPECT_EQ(t.r.hoogten[3], t.r.schaalmaximum);
    EXPECT_EQ(t.r.hoogten2[3], links[3]);
}

TEST(TwoPopulations, DraggingOverUniformMakesAnOwnDistributionWithoutNegativeBars)
{
    Twee t(populatiesoort2::uniform);
    const auto w = muiswijziging2(10 + 40 * 4 + 1, 20, false, t.r.populatiesoort, t.p.pop[0], t.r.schaalmaximum, layout);
    ASSERT_TRUE(w);
    EXPECT_TRUE(t.p.pasbalktoe(0, *w, t.r));
    EXPECT_EQ(t.r.populatiesoort, populatiesoort2::eigen);
    // Four times the uniform bar height of 0.0125, the scale that was in use.
    EXPECT_EQ(t.r.eigenmaximum, 0.05L);
    EXPECT_EQ(t.p.pop[0][40], 0.05L);
    for (int i = 0; i <= 80; ++i)
        EXPECT_GE(t.p.pop[0][i], 0) << i;
    EXPECT_EQ(t.p.pop[0][0], 0.0125L);
    // Bar 40 covers 20 to 20.5, just right of the middle. Raising it pulls the mean above the 20
    // of the uniform shape.
    EXPECT_GT(t.p.pop[0].kentallen.gemiddelde, 20);
}

TEST(TwoPopulations, PictureLayoutAndTheNormalRange)
{
    // 81 bars of (1000 - 6 * 6) div 81 = 11 pixels, the 80-bar axis centred.
    const tpopulatielayout l = populatielayout2(1000, 200, 6, 12);
    // 964 / 81 is 11.9; it is rounded down, so that the bars always fit in the width.
    EXPECT_EQ(l.balkbreedte, 11);
    // 80 bars of 11 pixels are 880 wide, which leaves 60 on either side.
    EXPECT_EQ(l.links, (1000 - 880) / 2);
    EXPECT_EQ(l.rechts, l.links + 880);
    EXPECT_EQ(l.onder, 200 - 36);
    EXPECT_EQ(l.boven, 24);
    const Twee e(populatiesoort2::exponentieel);
    // The axis is 164 - 24 = 140 pixels high and the first exponential bar is the tallest, so it
    // takes 140 / 1.4 = 100 pixels.
    EXPECT_EQ(balkpixels(e.p.pop[0][0], e.r.schaalmaximum, l), std::lround((200 - 36 - 24) / 1.4));
    const Twee u(populatiesoort2::uniform);
    // A quarter of 140 pixels.
    EXPECT_EQ(balkpixels(u.p.pop[1][7], u.r.schaalmaximum, l), 35);

    struct Geval {
        long double m1, s1, m2, s2;
        bool tekenbaar;
        long double onder, boven;
    };
    // The range runs from the lower of the two values m - 3s to the higher of the two m + 3s. In
    // the first row these are min(-3, -1) = -3 and max(3, 11) = 11; in the second population 1
    // gives the upper end, 10 + 1.5 = 11.5.
    const Geval gevallen[] = {
        {0, 1, 5, 2, true, -3, 11},
        {10, 0.5L, 0, 1, true, -3, 11.5L},
        {0, 0, 5, 2, false, -6, 11},   // population 1 keeps its previous picture
        {0, 1e-8L, 5, 2, false, -3, 11},
        {0, 1, 5, 1e-8L, true, -3, 5 + 3e-8L}, // population 2 is refused only below 1e-8
        {0, 1, 5, 0, false, -3, 5},
    };
    for (const Geval& g : gevallen) {
        tdistsampling r;
        r.normaalgemiddelde = g.m1;
        r.normaalsd = g.s1;
        r.normaalgemiddelde2 = g.m2;
        r.normaalsd2 = g.s2;
        const tnormaalbereik b = normaalbereik(r);
        SCOPED_TRACE(static_cast<double>(g.s1));
        EXPECT_EQ(b.tekenbaar, g.tekenbaar);
        // The bounds are compared for drawable pairs only; in the refused rows onder and boven are
        // not checked.
        if (g.tekenbaar) {
            EXPECT_NEAR(static_cast<double>(b.onder), static_cast<double>(g.onder), 1e-12);
            EXPECT_NEAR(static_cast<double>(b.boven), static_cast<double>(g.boven), 1e-12);
        }
    }
}

TEST(TwoPopulations, OpenReplacesOnlyItsOwnSettingsAndKeepsThemOnAnUnreadableFile)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    huidigesampling = std::make_unique<tdistsampling>();
    huidigesampling->steekproefomvang = 42;
    huidigesampling2 = std::make_unique<tdistsampling>();
    // The address is kept to see that opening a two-population file leaves this very object in
    // place, and not just an equal one.
    tdistsampling* const een = huidigesampling.get();

    tdistsampling opgeslagen;
    opgeslagen.populatiesoort = populatiesoort2::tweetoppen;
    // A recognisable value, to tell the loaded settings from the fresh ones.
    opgeslagen.steekproefomvang2 = 33;
    const QString goed = map.filePath(QStringLiteral("goed.SAMPLE2"));
    ASSERT_TRUE(opgeslagen.bewaar(goed));
    EXPECT_TRUE(opensampling2(goed));
    EXPECT_EQ(huidigesampling2->steekproefomvang2, 33);
    EXPECT_EQ(huidigesampling.get(), een);
    EXPECT_EQ(een->steekproefomvang, 42) << "the one-population settings stay valid";

    // A damaged file and a missing one: one message each, the settings in use stay.
    const QString kapot = map.filePath(QStringLiteral("kapot.SAMPLE2"));
    QFile f(kapot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The literal is split because a, b and c are hexadecimal digits and would otherwise be read
    // as part of \x00.
    f.write(QByteArray("\x05\x00\x00\x00" "abc", 7)); // version 5, then far too short
    // Closed before the file is opened for reading, so that the bytes have been written out.
    f.close();
    tdistsampling* const twee = huidigesampling2.get();
    for (const QString& naam : {kapot, map.filePath(QStringLiteral("weg.SAMPLE2"))}) {
        SCOPED_TRACE(naam.toStdString());
        test::ScriptedDialogs dialogen;
        EXPECT_FALSE(opensampling2(naam));
        EXPECT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(naam));
        // The same address as before: the old settings may be replaced only after a file has been
        // read in full.
        EXPECT_EQ(huidigesampling2.get(), twee);
        EXPECT_EQ(huidigesampling2->steekproefomvang2, 33);
    }
    // These are globals of the program, so they are emptied for the tests that run after this one.
    huidigesampling.reset();
    huidigesampling2.reset();
}
