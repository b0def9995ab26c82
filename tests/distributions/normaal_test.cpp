// The normal page's solving and chart geometry against R
// (tests/distributions/reference/normal-hyper-poisson.R).
#include <gtest/gtest.h>

#include <cmath>

#include "core/format.h"
#include "distributions/normaal.h"

using namespace pm;

namespace {

tkansveld kans(const char* tekst)
{
    tkansveld k;
    k.tekst = QString::fromLatin1(tekst);
    k.waarde = k.tekst.toDouble();
    return k;
}

// One solving case, filled by position, so the order of the fields is part of every table below.
// gezocht is what to solve for: 0 the bounds or probabilities, 1 mu, 2 sigma. veranderd is 1 when
// the probability p1 was typed and 0 when the bounds lead. Quantities that are being sought are
// passed as empty texts.
struct tgeval {
    const char* naam;
    bool twee;
    int gezocht, veranderd;
    const char *a, *b, *mu, *sigma, *p1;
    const char* verwacht; // the written text, or the failure
};

// Turns a case into the page's input and solves it. With veranderd 1 the upper probability counts
// as the edited field and the lower one is to become its complement; otherwise no field is marked.
// kans2 starts at 0.5 in every call, so a case can type in the upper field alone, and the test of
// the lower field builds its own input.
tnormaaluitkomst reken(const tgeval& g)
{
    tnormaalinvoer in;
    in.tweegrenzen = g.twee;
    in.gezocht = g.gezocht;
    in.veranderd = g.veranderd;
    in.gewijzigdveld = g.veranderd == 1 ? 1 : 0;
    in.complement = g.veranderd == 1;
    in.grens1 = QString::fromLatin1(g.a);
    in.grens2 = QString::fromLatin1(g.b);
    in.mu = QString::fromLatin1(g.mu);
    in.sigma = QString::fromLatin1(g.sigma);
    in.kans1 = kans(g.p1);
    in.kans2 = kans("0.5");
    return normaalberekenen(in);
}

} // namespace

TEST(NormalSolving, ProbabilitiesFromTheBounds)
{
    const struct {
        bool twee;
        const char *a, *b;
        // The expected kans1. With one bound this is P(X < a); with two it is both tails together:
        // 85 and 130 lie at z = -1 and 2, so 0.1586553 + 0.0227501 = 0.1814054, and kans2 is the
        // part between the bounds.
        double links;
    } gevallen[] = {{false, "120", "", 0.9087888}, {true, "85", "130", 0.1814054}, {false, "-2", "", 0.0227501}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.a);
        // The sign of the left bound picks the distribution: "-2" is tested on N(0, 1), the other
        // rows on N(100, 15).
        const tnormaaluitkomst u = reken({"", g.twee, 0, 0, g.a, g.b, g.a[0] == '-' ? "0" : "100",
                                          g.a[0] == '-' ? "1" : "15", "0.5", ""});
        ASSERT_TRUE(u.gelukt) << u.fout.toStdString();
        // berekening tells which way the solving went: 1 here, from bounds to probabilities,
        // against 0 in the full-precision test, where a bound follows from a probability.
        EXPECT_EQ(u.berekening, 1);
        // The bounds were the input, so both probabilities are results and both fields must be
        // marked for writing.
        ASSERT_TRUE(u.kans1.schrijven && u.kans2.schrijven);
        EXPECT_NEAR(static_cast<double>(u.kans1.waarde), g.links, 1e-6);
        EXPECT_NEAR(static_cast<double>(u.kans2.waarde), 1 - g.links, 1e-6);
        EXPECT_EQ(u.kans1.decimalen, 4);
    }
}

// Each row against qnorm or uniroot on the same tail function.
TEST(NormalSolving, SoughtQuantityMatchesR)
{
    // With one bound the answers follow from z = qnorm(p): 0.1 gives z = -1.28155, so the bound is
    // 100 - 15 * 1.28155 = 80.7767 and sigma is (10 - 12) / -1.28155 = 1.5606. With two bounds p
    // is the sum of both tails. Where two answers fit, the rows fix which one is given: the left
    // mu, and the smaller sigma when mu lies outside the bounds. For bounds 1 and 2 with mu 0 the
    // tails are smallest, 0.8387, near sigma 1.471; 0.9 therefore has a sigma on either side of
    // that, and 0.8024 is expected.
    const tgeval gevallen[] = {
        {"bound from probability", false, 0, 1, "", "", "100", "15", "0.1", "80.7767"},
        {"two bounds from tails", true, 0, 1, "", "", "0", "1", "0.05", "-1.9600 1.9600"},
        {"mu, one bound", false, 1, 1, "10", "", "", "2", "0.1", "12.5631"},
        {"sigma, one bound", false, 2, 1, "10", "", "12", "", "0.1", "1.5606"},
        {"mu, two bounds, left solution", true, 1, 1, "-1", "1", "", "1", "0.5", "-0.9333"},
        {"mu, two bounds, tails below the least", true, 1, 1, "-1", "1", "", "1", "0.3",
         "This situation is not possible"},
        {"sigma, mu between the bounds", true, 2, 1, "-1", "2", "0", "", "0.2", "1.0533"},
        {"sigma, mu between the bounds, tails of a half", true, 2, 1, "-1", "2", "0", "", "0.5", "2.1657"},
        {"sigma, mu between the bounds, large tails", true, 2, 1, "-1", "2", "0", "", "0.9", "11.9264"},
        {"sigma, mu on the left bound", true, 2, 1, "0", "1", "0", "", "0.7", "1.1882"},
        {"sigma, mu outside the bounds", true, 2, 1, "1", "2", "0", "", "0.9", "0.8024"},
        {"sigma, mu outside: tails 0.845 are reached although T at the undoubled turning point 2.0804 exceeds them",
         true, 2, 1, "1", "2", "0", "", "0.845", "1.2082"},
        {"sigma, tails below the least possible 0.8387", true, 2, 1, "1", "2", "0", "", "0.83",
         "This situation is not possible"},
        {"sigma, mu outside, tails at most a half", true, 2, 1, "1", "2", "0", "", "0.4",
         "This situation is not possible"},
        {"sigma, one bound on the wrong side", false, 2, 1, "10", "", "8", "", "0.1", "This situation is not possible"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tnormaaluitkomst u = reken(g);
        QString tekst;
        // The failure message and the solved quantity go through the same string, so one expected
        // text serves both outcomes. Comparing texts also pins the rounding to four decimals.
        if (!u.gelukt)
            tekst = u.fout;
        else if (g.gezocht == 1)
            tekst = u.mu;
        else if (g.gezocht == 2)
            tekst = u.sigma;
        else
            tekst = g.twee ? u.grens1 + QLatin1Char(' ') + u.grens2 : u.grens1;
        EXPECT_EQ(tekst.toStdString(), g.verwacht);
        // An impossible combination is reported by its message without a beep; the beep goes with
        // a probability that is itself out of range.
        EXPECT_FALSE(u.piep);
    }
}

TEST(NormalSolving, ReadFailuresAndTheFirstOneWins)
{
    // The last two rows hold two errors at once and fix the order of the checks: bounds 1 and -1
    // with sigma 0 must report the bounds, and probability 1.5 with sigma 0 must report the
    // probability. Moving the sigma check forward would change both messages.
    const tgeval gevallen[] = {
        {"right left of left", true, 0, 0, "1", "-1", "0", "1", "0.5", "Left>Right"},
        {"right left of left, mu sought", true, 1, 1, "1", "-1", "", "1", "0.5", "Left>Right"},
        {"right left of left, sigma sought", true, 2, 1, "1", "-1", "0", "", "0.5", "Left>Right"},
        {"sigma zero", false, 0, 0, "1", "", "0", "0", "0.5", "Choose sigma>0"},
        {"sigma negative", false, 0, 1, "", "", "0", "-2", "0.5", "Choose sigma>0"},
        {"bounds fail before sigma", true, 0, 0, "1", "-1", "0", "0", "0.5", "Left>Right"},
        {"probability fails before sigma", false, 0, 1, "", "", "0", "0", "1.5", "This situation is not possible"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tnormaaluitkomst u = reken(g);
        EXPECT_FALSE(u.gelukt);
        EXPECT_EQ(u.fout.toStdString(), g.verwacht);
    }
    // A text that is no number carries the parser's own message.
    const tnormaaluitkomst u = reken({"", false, 0, 0, "x", "", "0", "1", "0.5", ""});
    EXPECT_FALSE(u.gelukt);
    EXPECT_FALSE(u.fout.isEmpty());
    // The wording of the parser is left open here; it must just not be replaced by the general
    // message.
    EXPECT_NE(u.fout, "This situation is not possible");
    // A probability outside (0, 1) beeps.
    EXPECT_TRUE(reken({"", false, 0, 1, "", "", "0", "1", "1.5", ""}).piep);
}

TEST(NormalSolving, ComplementKeepsTheTypedDecimals)
{
    const struct {
        const char* getypt;
        double waarde;
        // The complement gets as many decimals as were typed, with a minimum of 4: "0.05" has two
        // and gives 4, "0.00123" has five and gives 5, since 0.99877 would lose its last digit at
        // 4.
        int decimalen;
    } gevallen[] = {{"0.05", 0.95, 4}, {"0.00123", 0.99877, 5}, {"0,25", 0.75, 4}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        const tnormaaluitkomst u = reken({"", false, 0, 1, "", "", "0", "1", g.getypt, ""});
        ASSERT_TRUE(u.gelukt);
        ASSERT_TRUE(u.kans2.schrijven);
        // The field being typed in must not be rewritten, or the text would change under the
        // user's cursor.
        EXPECT_FALSE(u.kans1.schrijven);
        // Compared without a tolerance: once narrowed to double, the complement must be the very
        // value of the literal.
        EXPECT_EQ(static_cast<double>(u.kans2.waarde), g.waarde);
        EXPECT_EQ(u.kans2.decimalen, g.decimalen);
    }
    // The lower field typed: the upper one gets the complement and the bound follows it.
    tnormaalinvoer in;
    in.veranderd = 1;
    in.gewijzigdveld = 2;
    in.complement = true;
    in.mu = QStringLiteral("0");
    in.sigma = QStringLiteral("1");
    // This 0.5 is out of date on purpose. The solver must replace it by 1 - 0.95 = 0.05 before it
    // computes the bound; going by 0.5 would give a bound of 0 instead of qnorm(0.05) = -1.6449.
    in.kans1 = kans("0.5");
    in.kans2 = kans("0.95");
    const tnormaaluitkomst u = normaalberekenen(in);
    ASSERT_TRUE(u.gelukt);
    EXPECT_NEAR(static_cast<double>(u.kans1.waarde), 0.05, 1e-15);
    EXPECT_EQ(u.grens1, "-1.6449");
}

TEST(NormalSolving, FieldShowingItsValueIsReadAtFullPrecision)
{
    // 0.00123 shown with 4 decimals reads as 0.00123, not as the shown 0.0012.
    tnormaalinvoer in;
    in.veranderd = 2;
    in.mu = QStringLiteral("0");
    in.sigma = QStringLiteral("1");
    // The text equals waarde written with the given 4 decimals, which is how a field that was
    // filled by the program is told from one with newly typed text. In the first case waarde
    // counts, in the second the text.
    in.kans1 = {QStringLiteral("0.0012"), 0.00123L, 4};
    in.kans2 = {QStringLiteral("0.9988"), 0.99877L, 4};
    const tnormaaluitkomst u = normaalberekenen(in);
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.berekening, 0);
    EXPECT_EQ(u.grens1, "-3.0282"); // qnorm(0.00123); the shown 0.0012 would give -3.0357
}

TEST(NormalChart, ScalesFollowSigma)
{
    const tnormaalschaal s1 = normaalschaal(0, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(s1.xmin), -4);
    EXPECT_DOUBLE_EQ(static_cast<double>(s1.xmax), 4);
    // The peak of N(0, 1) is 0.3989, so a top of at least 0.5 keeps room above the curve.
    EXPECT_GE(s1.ymax, 0.5L);
    // mu +- 4 sigma = -8 .. 8 takes the round scale over that range: steps of 3 from -9 to 9.
    const tnormaalschaal s2 = normaalschaal(0, 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(s2.xmin), -9);
    EXPECT_DOUBLE_EQ(static_cast<double>(s2.xmax), 9);
    EXPECT_DOUBLE_EQ(static_cast<double>(s2.xstap), 3);
    // Doubling sigma halves the peak to 0.1995, and the y-axis must shrink along with it.
    EXPECT_LT(s2.ymax, s1.ymax);
    const struct {
        double sigma;
        // Every row equals -log10(sigma) rounded up: 0.05 gives 1.30 and so 2 decimals, 0.5 gives
        // 0.30 and so 1. Smaller sigmas need more decimals to keep axis values apart.
        int d;
    } dec[] = {{1, 0}, {0.5, 1}, {0.2, 1}, {0.05, 2}, {0.005, 3}, {0.0005, 4}, {0.00005, 5}, {0.000005, 6}, {1e-7, 7}};
    for (const auto& d : dec)
        EXPECT_EQ(normaaldecimalen(d.sigma), d.d) << d.sigma;
}

TEST(NormalChart, LayoutLeavesLinesFreeBelow)
{
    const struct {
        bool zas, box;
        // Text lines kept free below the chart: 3 as a base, 2 more for the z-axis and 8 more for
        // the box, which add up to 13 when both are shown.
        int regels;
    } gevallen[] = {{false, false, 3}, {true, false, 5}, {false, true, 11}, {true, true, 13}};
    for (const auto& g : gevallen) {
        const tnormaalvlak v = normaalindeling(600, 400, 15, 40, 35, g.zas, g.box);
        // With a line height of 15 and 3 lines the plot area ends at y = 400 - 45 = 355. The right
        // edge below is the width less its margin, 600 - 35 = 565.
        EXPECT_EQ(400 - v.onder, 15 * g.regels);
        EXPECT_EQ(v.links, 40);
        EXPECT_EQ(v.rechts, 565);
    }
}

TEST(NormalChart, ZLabelsStandUnderMuPlusKSigma)
{
    const tnormaalschaal s = normaalschaal(10, 2);
    const tnormaalvlak v = normaalindeling(800, 400, 15, 40, 35, true, false);
    const std::vector<tzlabel> l = normaalzlabels(s, v, 10, 2, 30);
    // The round scale over 2 .. 18 runs from 0 to 18, so -5 stands at its start; the label 4 at
    // x = 18 lies at the axis' end, in the title's room, and is left out.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l.front().k, -5);
    for (const tzlabel& z : l)
        EXPECT_EQ(z.x, v.px(10 + 2 * z.k, s));
    // Nine labels run from -5 to 3, so index 1 is k = -4, which stands at 10 - 2 * 4 = 2.
    EXPECT_EQ(l[1].x, v.px(2, s));
    EXPECT_EQ(l.back().k, 3);
}

TEST(NormalChart, AreasSplitAtTheBounds)
{
    const tnormaalschaal s = normaalschaal(0, 1);
    const tnormaalvlak v = normaalindeling(600, 400, 15, 40, 35, false, false);
    // Reduces the regions to their colours in the order they are returned, which runs from left to
    // right. With one bound b plays no part and the calls pass 0.
    auto kleuren = [&](bool twee, long double a, long double b) {
        std::vector<TColor> k;
        for (const tnormaalgebied& g : normaalgebieden(s, v, 0, 1, twee, a, b))
            k.push_back(g.kleur);
        return k;
    };
    // A TColor holds red in its lowest byte, so 0xFF0000 is blue and 0x00FFFF is yellow.
    const TColor blauw = 0xFF0000, geel = 0x00FFFF;
    EXPECT_EQ(kleuren(false, -1, 0), (std::vector<TColor>{blauw, geel}));
    // The axis runs from -4 to 4. A bound at -6 leaves nothing to its left and one at 60 nothing
    // to its right, and a region without width must be dropped instead of returned empty.
    EXPECT_EQ(kleuren(false, -6, 0), (std::vector<TColor>{geel}));
    EXPECT_EQ(kleuren(false, 60, 0), (std::vector<TColor>{blauw}));
    EXPECT_EQ(kleuren(true, -1, 1), (std::vector<TColor>{blauw, geel, blauw}));
    // A left bound beyond the axis leaves no left tail.
    EXPECT_EQ(kleuren(true, -60, 1), (std::vector<TColor>{geel, blauw}));
    // The blue region ends exactly at the bound's pixel and lies under the curve.
    const auto g = normaalgebieden(s, v, 0, 1, false, -1, 0);
    EXPECT_EQ(g[0].vorm.boundingRect().right(), v.px(-1, s));
    // Both regions share the bound's pixel column, so no gap shows between the colours.
    EXPECT_EQ(g[1].vorm.boundingRect().left(), v.px(-1, s));
    EXPECT_EQ(g[0].vorm.boundingRect().bottom(), v.onder);
    // The density at 60 is practically 0, so the top of that bound line falls on the base line.
    // Pixel y grows downwards, which is why the bound at mu, under the peak, must come out well
    // below v.onder in value.
    EXPECT_EQ(normaalgrenstop(s, v, 0, 1, 60), v.onder);
    EXPECT_LT(normaalgrenstop(s, v, 0, 1, 0), v.onder - 100);
}

TEST(NormalChart, HitOrderAndDragRules)
{
    tnormaalgrepen g;
    g.getekend = true;
    g.mux = 300;
    g.asy = 350;
    g.sigmalinks = 250;
    g.sigmarechts = 350;
    g.grens1 = 200;
    g.grens2 = 400;
    g.tweegrenzen = true;
    const struct {
        const char* naam;
        // soort is the part that was hit: 0 nothing, 1 mu, 2 the left bound, 3 the right bound, 4
        // and 5 the left and right sigma handles. A quantity being solved for cannot be dragged,
        // because the next solve would overwrite it; so mu gives 0 when gezocht is 1 and sigma
        // gives 0 when it is 2. Near the axis, y 345 against asy 350, a bound line is not hit
        // either, which keeps that strip for the handles.
        int x, y, gezocht, soort;
    } gevallen[] = {
        {"mu handle", 305, 352, 0, 1},
        {"mu handle while mu is sought", 305, 352, 1, 0},
        {"left bound line", 205, 200, 0, 2},
        {"left bound near the axis", 205, 345, 0, 0},
        {"right bound line", 395, 200, 1, 3},
        {"sigma left", 252, 350, 0, 4},
        {"sigma right only while the bound is sought", 352, 350, 2, 0},
        {"sigma right", 358, 350, 0, 5},
        {"ten pixels off is no hit", 310, 350, 1, 0},
    };
    for (const auto& c : gevallen)
        EXPECT_EQ(normaalraak(g, c.x, c.y, c.gezocht), c.soort) << c.naam;
    // The right sigma handle must stay more than 10 pixels from mu at 300: 310 is refused and 311
    // allowed. This keeps a dragged sigma above 0. Mu itself has no such limit.
    EXPECT_FALSE(normaalmagslepen(g, 5, 310));
    EXPECT_TRUE(normaalmagslepen(g, 5, 311));
    EXPECT_TRUE(normaalmagslepen(g, 1, 300));

    const tnormaalschaal s = normaalschaal(0, 1);
    const tnormaalvlak v = normaalindeling(600, 400, 15, 40, 35, false, false);
    // The value under a pixel column, and for sigma its distance to mu.
    const int x = v.px(1.5L, s);
    EXPECT_EQ(normaalsleeptekst(s, v, 2, x, 0), format(QStringLiteral("%.4f"), {v.waarde(x, s)}));
    // The column is rounded to a whole pixel, so the value may be off by up to one pixel: 8 units
    // over 525 pixels, about 0.015.
    EXPECT_NEAR(normaalsleeptekst(s, v, 2, x, 0).toDouble(), 1.5, 8.0 / (v.rechts - v.links));
    // The edges of the plot are -4 and 4, so with mu at 1 the distances are 5 on the left and 3 on
    // the right; sigma comes out positive on either side.
    EXPECT_EQ(normaalsleeptekst(s, v, 4, v.links, 1), "5.0000");
    EXPECT_EQ(normaalsleeptekst(s, v, 5, v.rechts, 1), "3.0000");
}
