// The normal model of the Bayes window: contour tracing cell by cell through a collecting sink,
// the grids, levels and sums against hand and R values, the marginal densities, the layout.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/tekstmaat.h"
#include "probability/bayescontour.h"
#include "probability/bayesnormaal.h"

namespace pm {
namespace {

// One straight piece of contour, from (x1, y1) to (x2, y2), in the form in which the sink receives
// it.
struct tstuk {
    long double x1, y1, x2, y2;
};

// Traces a single unit cell and returns its pieces in the order the sink got them, so front() and
// back() are the two ends of a single line. The first index of a corner value counts along x: f10
// belongs to (1, 0) and f01 to (0, 1).
std::vector<tstuk> cel(long double f00, long double f10, long double f01, long double f11, long double c)
{
    std::vector<tstuk> uit;
    contourcel(f00, f10, f01, f11, 0, 0, c, 1,
               [&](long double a, long double b, long double d, long double e) { uit.push_back({a, b, d, e}); });
    return uit;
}

TEST(Contour, OneCornerPairFollowsTheSurfaceInEightPieces)
{
    // These corner values are those of u + v, so the level 0.5 meets the left edge at (0, 0.5) and
    // the bottom edge at (0.5, 0), the two ends tested below.
    const auto s = cel(0, 1, 1, 2, 0.5L);
    ASSERT_EQ(s.size(), 8u);
    EXPECT_NEAR(s.front().x1, 0, 1e-15);
    EXPECT_NEAR(s.front().y1, 0.5, 1e-15);
    EXPECT_NEAR(s.back().x2, 0.5, 1e-15);
    EXPECT_NEAR(s.back().y2, 0, 1e-15);
    for (const tstuk& t : s) // on the line u + v = 0.5
        EXPECT_NEAR(t.x2 + t.y2, 0.5, 1e-15);
}

TEST(Contour, SaddleOnTheLevelIsACross)
{
    // Interpolated between the corners this surface minus 0.5 is 2(u - 0.5)(v - 0.5), which is
    // zero exactly on the two middle lines. Hence two straight pieces here instead of runs of
    // eight.
    const auto s = cel(1, 0, 0, 1, 0.5L);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].y1, 0.5, 1e-15); // horizontal through the middle
    EXPECT_NEAR(s[0].y2, 0.5, 1e-15);
    EXPECT_NEAR(s[1].x1, 0.5, 1e-15); // vertical through the middle
    EXPECT_NEAR(s[1].x2, 0.5, 1e-15);
}

TEST(Contour, SaddleOffTheLevelGivesTwoSeparatePieces)
{
    // Centre value 0.5; at the level 0.3 the line cuts off the two low corners.
    const auto s = cel(1, 0, 0, 1, 0.3L);
    // Two lines of eight pieces each. On the bottom edge, for instance, the value falls from 1 to
    // 0 and passes 0.3 at u = 0.7.
    EXPECT_EQ(s.size(), 16u);
}

TEST(Contour, CornerOnTheLevelTracesTheOneCrossedEdgeAcrossTheCell)
{
    // The right edge falls from 1 to 0 and is crossed halfway, while the left and bottom edges
    // touch the level just in their common corner (0, 0). The trace therefore has one proper
    // crossing to start from.
    const auto s = cel(0.5L, 1, 0, 0, 0.5L);
    ASSERT_EQ(s.size(), 8u);
    EXPECT_NEAR(s.front().x1, 1, 1e-15); // starts on the right edge
    EXPECT_NEAR(s.front().y1, 0.5, 1e-15);
    EXPECT_NEAR(s.back().x2, 0, 1e-15); // and runs across the whole cell
}

TEST(Contour, ZeroDivisorPointsAreSkippedNotDrawn)
{
    // Bottom edge crossed only, and the stepped divisor of the left-to-right piece is 0 at u = 1/2.
    const auto s = cel(0, 1, 1, -1, 0.5L);
    for (const tstuk& t : s) {
        EXPECT_TRUE(std::isfinite(t.x1) && std::isfinite(t.y1) && std::isfinite(t.x2) && std::isfinite(t.y2));
    }
}

TEST(Contour, FlatGridDrawsEveryEdgeAndHugeCellsStayBlank)
{
    // With the level 0 equal to each value in the grid, the four edges of a cell all lie on the
    // level. An edge shared by two cells is passed to the sink once for each of them.
    std::vector<long double> z(4 * 4, 0);
    std::vector<tstuk> uit;
    const auto sink = [&](long double a, long double b, long double d, long double e) { uit.push_back({a, b, d, e}); };
    tekencontour({z.data(), 4, 3}, 0, 0.5L, sink);
    EXPECT_EQ(uit.size(), 4u * 4u); // four cells, four edges each
    uit.clear();
    // The corners 1e9 and -1 lie on either side of 0.5, so a crossing exists; it is the size of
    // the value that keeps the cell blank.
    EXPECT_TRUE(cel(1e9L, -1, 2, 3, 0.5L).empty());
}

TEST(Contour, UniformSideOfTheLevelSkipsTheCell)
{
    // The two calls cover both sides: a level below the four corners and a level above them.
    EXPECT_TRUE(cel(1, 2, 3, 4, 0.5L).empty());
    EXPECT_TRUE(cel(1, 2, 3, 4, 5).empty());
}

// The grids run to index 150 in both directions; allocating them here keeps them off the stack of
// the tests.
std::unique_ptr<tnormaalrasters> rasters() { return std::make_unique<tnormaalrasters>(); }

TEST(NormaalModel, PosteriorValueAtTheDefaults)
{
    tnormaalmodel in;
    // Dividing by the expected value makes the tolerance relative. On a value near 5e-6 an
    // absolute margin of 1e-6 would let an error of twenty percent pass.
    EXPECT_NEAR(normaalwaarde(3, in, 38, 4) / 5.010071e-6L, 1, 1e-6);
    // On the logarithmic axis the second coordinate is ln(sigma), and the density gains a factor
    // sigma: 4 * 5.010071e-6 = 2.004028e-5.
    in.logas = true;
    EXPECT_NEAR(normaalwaarde(3, in, 38, std::log(4.0L)) / 2.004028e-5L, 1, 1e-6);
}

TEST(NormaalModel, GridRangeLevelsAndNormalisation)
{
    auto r = rasters();
    tnormaalmodel in;
    const trasterbereik b = berekendichtheden(3, in, r->posterior);
    EXPECT_NEAR(b.hoog / 5.98063e-6L, 1, 1e-5);
    EXPECT_EQ(b.laag, 0);
    // The first index runs over mu and the second over sigma. The mu axis goes from 32 to 42, so
    // index 90 of 150 lies close to the mean 38. The maximum must be a stored grid value, hence
    // the exact comparison.
    EXPECT_EQ(r->posterior[90][51], b.hoog);
    std::array<long double, 4> niveaus{};
    // The levels divide the range in fifths, and with the lowest value 0 they are 0.2, 0.4, 0.6
    // and 0.8 of the maximum.
    ASSERT_EQ(contourniveaus(b, niveaus), 4);
    EXPECT_NEAR(niveaus[0] / b.hoog, 0.2, 1e-12);
    EXPECT_NEAR(niveaus[3] / b.hoog, 0.8, 1e-12);

    tverdeling t;
    // Works on the posterior grid that berekendichtheden has just filled, so that call has to come
    // first.
    vulcumulatief(in, *r, t);
    long double musom = 0, sigmasom = 0;
    for (int i = 1; i <= 150; ++i) {
        // cumsigma[i][150] is the mass at mu index i accumulated over the whole sigma axis, and
        // cummu[150][i] the reverse. The mu masses add up to the part of the t distribution
        // between 32 and 42, the sigma masses to 1.
        musom += r->cumsigma[i][150];
        sigmasom += r->cummu[150][i];
    }
    EXPECT_NEAR(musom, 0.963824, 1e-6); // R: pt(4/(4/sqrt(6)), 5) - pt(-6/(4/sqrt(6)), 5)
    EXPECT_NEAR(sigmasom, 1, 1e-12);

    in.informatief = true;
    // Changing the input does not touch the grids, so both steps are run again before the sums are
    // taken. With the informative prior the mu masses add up to 1 instead of 0.963824.
    berekendichtheden(3, in, r->posterior);
    vulcumulatief(in, *r, t);
    musom = 0;
    for (int i = 1; i <= 150; ++i)
        musom += r->cumsigma[i][150];
    EXPECT_NEAR(musom, 1, 1e-12);
}

TEST(NormaalModel, FarMeanUnderflowsAndIsNotNormalised)
{
    auto r = rasters();
    tnormaalmodel in;
    // So far from the mu axis every density underflows to 0. The total is then 0 and cannot serve
    // as a divisor; vulcumulatief returns it as 0, and the four levels still exist but coincide at
    // 0.
    in.xgem = 1000;
    const trasterbereik b = berekendichtheden(3, in, r->posterior);
    EXPECT_EQ(b.hoog, 0);
    tverdeling t;
    EXPECT_EQ(vulcumulatief(in, *r, t), 0);
    std::array<long double, 4> niveaus{};
    ASSERT_EQ(contourniveaus(b, niveaus), 4);
    EXPECT_EQ(niveaus[2], 0);
}

TEST(NormaalModel, LevelsOfHugeMagnitudeAreSkipped)
{
    std::array<long double, 4> niveaus{};
    // Fifths of the range 6e100 are 1.2e100 wide, which puts the levels at -1.8e100, -0.6e100,
    // 0.6e100 and 1.8e100.
    EXPECT_EQ(contourniveaus({-3e100L, 3e100L}, niveaus), 2); // +-1.8e100 go, +-0.6e100 stay
}

TEST(NormaalModel, MarginalDensitiesMatchR)
{
    // A t density with 5 degrees of freedom around 38 with scale 4 / sqrt(6): at the centre
    // 0.379607 / 1.632993 = 0.232461.
    EXPECT_NEAR(mudichtheid(38, 5, 38, 4), 0.232461, 1e-6);
    EXPECT_NEAR(mudichtheid(36, 5, 38, 4), 0.105808, 1e-6);
    EXPECT_NEAR(sigmadichtheid(4, 5, 4, false), 0.305104, 1e-6);
    // Per unit of ln(sigma) the density is sigma times as high: 4 * 0.305104 = 1.220415, up to
    // rounding.
    EXPECT_NEAR(sigmadichtheid(std::log(4.0L), 5, 4, true), 1.220415, 1e-6);
    // Sigma 0 is the start of the linear axis, so it has to give a plain 0 there and no infinity
    // or NaN.
    EXPECT_EQ(sigmadichtheid(0, 5, 4, false), 0);
}

// A sheet of 800 by 600 with everything the drawing fills in: axes, distribution and grids. They
// persist between calls of teken, so a test can draw twice or read the grids afterwards.
struct tblad {
    QImage beeld{800, 600, QImage::Format_RGB32};
    t_assen a1, a2, a3;
    tverdeling t;
    std::unique_ptr<tnormaalrasters> r = rasters();
    tnormaalbeeld teken(const tnormaalmodel& in, int th = 13)
    {
        // The image is reused by each call, so the previous drawing has to be wiped first.
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        return tekennormaal(p, 800, 600, th, in, *r, a1, a2, a3, t, QFont(), tapparaatmaat(&beeld));
    }
};

TEST(NormaalTekening, LayoutHandlesAndTheInverseTransform)
{
    tblad b;
    tnormaalmodel in;
    in.likelihood = true;
    tnormaalbeeld nb = b.teken(in);
    // The margins follow the text height 13: 5 * 13 = 65 on the left, 800 - 65 = 735 on the right
    // and 2 * 13 = 26 at the top.
    EXPECT_EQ(nb.xleft, 65);
    EXPECT_EQ(nb.xright, 735);
    EXPECT_EQ(nb.ytop, 26);
    EXPECT_EQ(nb.ybottom, 261);
    // Mean 38 is six tenths of the way from 32 to 42: 65 + 0.6 * 670 = 467. Sigma 4 on an axis of
    // 0 to 10 over 235 pixels is 94 pixels up: 261 - 94 = 167.
    EXPECT_EQ(nb.handvat1, QPoint(467, 167));
    EXPECT_EQ(nb.handvat2, QPoint(-10, -10));
    // The way back from pixel to value: 32 + 10 * (500 - 65) / 670 = 38.49254. One pixel of height
    // is worth about 0.043 in sigma, so the margin of 0.03 below is less than a pixel.
    EXPECT_NEAR(nb.mu(500), 38.49254, 5e-6);
    EXPECT_NEAR(nb.v(167), 4, 0.03);
    in.logas = true;
    nb = b.teken(in);
    EXPECT_EQ(nb.handvat1, QPoint(467, 149));
    EXPECT_TRUE(nb.marginalen);
}

TEST(NormaalTekening, StartStateHidesBothHandles)
{
    tblad b;
    const tnormaalbeeld nb = b.teken(tnormaalmodel{});
    // A hidden handle is parked at (-10, -10), outside the picture.
    EXPECT_EQ(nb.handvat1, QPoint(-10, -10));
    EXPECT_EQ(nb.handvat2, QPoint(-10, -10));
    EXPECT_EQ(nb.contouren, 4);
    EXPECT_TRUE(nb.marginalen);
}

TEST(NormaalTekening, OneObservationDrawsContoursButNoMarginals)
{
    tblad b;
    tnormaalmodel in;
    // One observation leaves n - 1 = 0 degrees of freedom, for which the marginal densities do not
    // exist. The joint density still has its contours.
    in.n = 1;
    const tnormaalbeeld nb = b.teken(in);
    EXPECT_FALSE(nb.marginalen);
    EXPECT_EQ(nb.contouren, 4);
}

TEST(NormaalTekening, ZeroPriorSpreadOnTheLogAxisHidesThePriorHandle)
{
    tblad b;
    tnormaalmodel in;
    in.prior = true;
    in.informatief = true;
    in.logas = true;
    // ln(0) has no place on a logarithmic axis; on the linear axis a spread of 0 does have one, so
    // the handle comes back there.
    in.s = 0;
    const tnormaalbeeld nb = b.teken(in);
    EXPECT_EQ(nb.handvat2, QPoint(-10, -10));
    in.logas = false;
    EXPECT_NE(b.teken(in).handvat2, QPoint(-10, -10));
}

TEST(NormaalTekening, ConstructionStepBarsTheMassOfTheRowsSoFar)
{
    tblad b;
    // Besides the picture this call fills the grids in b.r, which tekennormaalextra reads below
    // together with the layout in nb.
    const tnormaalbeeld nb = b.teken(tnormaalmodel{});
    // Both steps are drawn on their own copy of the same base, so blue from step 1 cannot count
    // towards the bar of step 148.
    const QImage kaal = b.beeld.copy();
    const auto blauwop = [](const QImage& im, int x, int y) { return im.pixelColor(x, y) == QColor(0, 0, 255); };
    // Step 1 with mu: the band of row 2 covers the main plot's bottom strip; bars stand in the mu plot.
    QImage een = kaal.copy();
    {
        QPainter p(&een);
        tekennormaalextra(p, nb, *b.r, 1, true);
    }
    const int banddy = (nb.ybottom - nb.ytop) / 150;
    EXPECT_TRUE(blauwop(een, (nb.xleft + nb.xright) / 2, nb.ybottom - banddy - 1));
    QImage laatst = kaal.copy();
    {
        QPainter p(&laatst);
        tekennormaalextra(p, nb, *b.r, 148, true);
    }
    // The bar in the middle of the mu plot: the blue run up from its axis line. Row 1 is sigma = 0,
    // where the posterior is 0, so the first step's bars are flat.
    const int xm = (nb.xleft + nb.xright) / 2;
    // Climbs from the pixel just above the axis line while the colour is exactly blue, and returns
    // the number of blue pixels passed; 0 means no bar.
    const auto balk = [&](const QImage& im) {
        int y = nb.y2 - 1;
        while (y > 0 && blauwop(im, xm, y))
            --y;
        return nb.y2 - 1 - y;
    };
    const int hoog1 = balk(een), hoog148 = balk(laatst);
    EXPECT_GT(hoog148, 20);
    EXPECT_LE(hoog1, 1);
}

} // namespace
} // namespace pm
