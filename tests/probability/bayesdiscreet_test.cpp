// The discrete page of the Bayes window as plain functions: the shapes and their plot maxima,
// the normal cells, the posterior, the arrows, the step integral, the mouse on a bar, the
// chart layout and the interval sliders' texts.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/random.h"
#include "probability/bayesdiscreet.h"
#include "probability/bayesschuiven.h"

namespace pm {
namespace {

// Every character 7 pixels wide, a line 13 high.
class Maat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 7 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 13; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 10; }
};

// googletest builds a new fixture for each test, so changes to b and d do not carry over. r must
// be declared before b, since members are initialised in that order and b is built from it.
struct Discreet : ::testing::Test {
    RandomGenerator r{7};
    tbayesdist b{r};
    tdiscreet d;

    // Adds the positions from laag to hoog, so a value that has slipped outside the visible part
    // still counts.
    long double som(const tbayesreeks& a) const
    {
        long double s = 0;
        for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i)
            s += a[i];
        return s;
    }
    // The first and last position with a value.
    std::pair<int, int> drager(const tbayesreeks& a) const
    {
        // The start values lie outside the range, so a series without values returns (999, -999);
        // the cases without a shape rely on that.
        int eerste = 999, laatste = -999;
        for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i)
            if (a[i] != 0) {
                eerste = std::min(eerste, i);
                laatste = std::max(laatste, i);
            }
        return {eerste, laatste};
    }
};

TEST_F(Discreet, ShapesAndPlotMaxima)
{
    // Known maxima for the own shapes: the prior's plot maximum becomes 1.3 * 30 = 39, while the
    // likelihood uses its 33 unchanged.
    b.eigenpriormaximum = 30;
    b.eigenlikelihoodmaximum = 33;
    struct Geval {
        const char* naam;
        bool prior;
        int vorm;
        int eerste, laatste; // the positions with a value
        int k;
        long double waarde; // at k
        long double maximum;
    };
    // A position is half a unit wide, so this is the first cell of an exponential with mean 5: 1 -
    // exp(-0.5 / 5), about 0.0952. The exponential likelihood's 1/15 fits a mean of 7.5 in the
    // same way.
    const long double e1 = 1 - std::exp(-0.1L);
    // The uniform prior spreads 1 over 80 positions, 0.0125 each, and its plot maximum is six
    // times that. A number that stands for no shape leaves the series empty but the maximum above
    // zero, so the chart's scales, which divide by it, stay finite.
    const Geval gevallen[] = {
        {"uniform prior", true, bayesvorm::uniform, 0, 79, 40, 0.0125L, 0.075L},
        {"exponential prior", true, bayesvorm::exponentieel, 0, 160, 0, e1, 1.8L * e1},
        {"left skewed prior", true, bayesvorm::linksscheef, 0, 79, 0, 3, 1.8L * 196},
        {"right skewed prior", true, bayesvorm::rechtsscheef, 0, 79, 79, 3, 1.8L * 196},
        {"V-shape prior", true, bayesvorm::vvorm, 0, 79, 72, 320, 1.8L * 400},
        {"own prior", true, bayesvorm::eigen, 0, 79, 5, b.eigenprior[5], 1.3L * 30},
        {"uniform likelihood", false, bayesvorm::uniform, 20, 79, 20, 30, 50},
        {"exponential likelihood", false, bayesvorm::exponentieel, 0, 160, 0, 1 - std::exp(-1 / 15.0L),
         1.8L * (1 - std::exp(-1 / 15.0L))},
        {"own likelihood", false, bayesvorm::eigen, 0, 80, 80, b.eigenlikelihood[80], 33},
        {"no shape chosen (prior)", true, -1, 999, -999, 0, 0, 0.0001L},
        {"no shape chosen (likelihood)", false, 8, 999, -999, 0, 0, 0.01L},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Starts from empty series, so values of the shape before cannot pass for those of this
        // one.
        d = tdiscreet();
        if (g.prior)
            vulgmat(d, b, g.vorm);
        else
            vulgmat2(d, b, g.vorm);
        const tbayesreeks& a = g.prior ? d.priorkansen : d.likelihoodkansen;
        EXPECT_EQ(drager(a), std::make_pair(g.eerste, g.laatste));
        EXPECT_NEAR(static_cast<double>(a[g.k]), static_cast<double>(g.waarde), 1e-12);
        EXPECT_NEAR(static_cast<double>(g.prior ? b.priormaximum : b.likelihoodmaximum),
                    static_cast<double>(g.maximum), 1e-9);
        // The copy of the likelihood must follow whichever shape is chosen, position by position.
        if (!g.prior) {
            for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i)
                ASSERT_EQ(b.likelihoodkopie[i], d.likelihoodkansen[i]) << i;
        }
    }
    d = tdiscreet();
    vulgmat(d, b, bayesvorm::exponentieel);
    EXPECT_NEAR(static_cast<double>(b.priormaximum), 0.1712926, 1e-7);
}

TEST_F(Discreet, NormalShapesSetTheirParameters)
{
    // Values unlike the defaults, so the checks show that choosing the normal shape sets 20 and 5
    // again.
    d.priorgemiddelde = 3;
    d.likelihoodsd = 9;
    vulgmat(d, b, bayesvorm::normaal);
    vulgmat2(d, b, bayesvorm::normaal);
    EXPECT_EQ(d.priorgemiddelde, 20);
    EXPECT_EQ(d.likelihoodsd, 5);
    // The cell [20, 20.5) of N(20, 5).
    EXPECT_NEAR(static_cast<double>(d.priorkansen[40]), 0.0398278, 1e-7);
    // The prior's plot maximum is twice its highest cell; the likelihood's, below, is 1.4 times
    // its own.
    EXPECT_NEAR(static_cast<double>(b.priormaximum), 2 * 0.0398278, 1e-7);
    // The likelihood's mean 15 is the border between cell 29, [14.5, 15), and cell 30, [15, 15.5),
    // so these two are equal and the highest.
    EXPECT_EQ(d.likelihoodkansen[30], d.likelihoodkansen[29]);
    EXPECT_NEAR(static_cast<double>(b.likelihoodmaximum), 1.4 * 0.0398278, 1e-7);
}

TEST_F(Discreet, UniformPriorGivesThePosteriorTheLikelihoodsShape)
{
    vulgmat2(d, b, bayesvorm::normaal);
    vulgmat(d, b, bayesvorm::uniform);
    // The uniform prior is zero outside 0 to 79, so the posterior is too, although the normal
    // likelihood has values there.
    EXPECT_EQ(b.posteriordichtheid[-1], 0);
    EXPECT_EQ(b.posteriordichtheid[80], 0);
    // A constant prior cancels out, so posterior divided by likelihood must be the same number at
    // all 80 positions.
    const long double verhouding = b.posteriordichtheid[10] / d.likelihoodkansen[10];
    for (int i = 0; i <= 79; ++i)
        ASSERT_NEAR(static_cast<double>(b.posteriordichtheid[i] / d.likelihoodkansen[i]), static_cast<double>(verhouding),
                    1e-12)
            << i;
    // The cell 0.0398278 becomes a density by dividing by its width 0.5. Dividing also by the
    // 0.99865 of N(15, 5) that lies between 0 and 40 gives 0.0797634.
    EXPECT_NEAR(static_cast<double>(b.posteriordichtheid[29]), 0.0797634, 1e-7);
    EXPECT_NEAR(static_cast<double>(b.posteriordichtheid[30]), static_cast<double>(b.posteriordichtheid[29]), 1e-15);
    for (int i = 0; i <= 79; ++i) {
        if (i != 29 && i != 30) {
            ASSERT_LT(b.posteriordichtheid[i], b.posteriordichtheid[29]) << i;
        }
    }
    // Densities of half-unit cells: each ends at 2.
    EXPECT_NEAR(static_cast<double>(b.cumprior[160]), 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(b.cumposterior[160]), 2, 1e-12);
}

TEST_F(Discreet, SliderPercentagesReadTheCumulativeSums)
{
    vulgmat2(d, b, bayesvorm::normaal);
    vulgmat(d, b, bayesvorm::uniform);
    t_assen assen;
    assen.horizontaal.minimum = 0;
    assen.horizontaal.maximum = 40;
    t_schuif laag, hoog;
    laag.waarde = 12.3L;
    hoog.waarde = 30.2L;
    t_schuif* sleep = nullptr;
    const Maat m;
    const tschuivenbeeld s =
        tekenschuiven(laag, hoog, sleep, assen, 10, 60, 13, 600, discreetpercentages(b), QFont(), m);
    // A slider's position is twice its value, cut to a whole number, and the cell there counts to
    // the left side for both sliders. 12.3 gives position 24, so 25 of 80 cells or 31.25% of the
    // prior. 30.2 gives position 60, and cells 61 to 79 are 19 of 80 or 23.75%.
    EXPECT_EQ(s.laag.teksten[0].tekst, QStringLiteral("<=12.30"));
    EXPECT_EQ(s.laag.teksten[1].tekst, QStringLiteral("31.25%"));
    EXPECT_EQ(s.laag.teksten[2].tekst, QStringLiteral("30.76%"));
    EXPECT_EQ(s.hoog.teksten[0].tekst, QStringLiteral(">=30.20"));
    EXPECT_EQ(s.hoog.teksten[1].tekst, QStringLiteral("23.75%"));
    EXPECT_EQ(s.hoog.teksten[2].tekst, QStringLiteral("0.10%"));
}

TEST_F(Discreet, UpArrowSqueezesATableShapeAboutItsMean)
{
    vulgmat2(d, b, bayesvorm::uniform);
    vulgmat(d, b, bayesvorm::uniform);
    // Remembered before the arrow divides the spread by 1.2.
    const long double sd = d.priorsd;
    verticalepijl(d, b, true, bayesvorm::uniform, true);
    // The squeeze is about the mean position 39.5. A new cell gathers 1.2 old ones, so the inner
    // cells become 1.2 * 0.0125 = 0.015.
    EXPECT_EQ(drager(d.priorkansen), std::make_pair(6, 73));
    for (int i = 7; i <= 72; ++i)
        ASSERT_NEAR(static_cast<double>(d.priorkansen[i]), 0.015, 1e-12) << i;
    // Cell 6 reaches from 39.5 - 33.5 * 1.2 = -0.7 to 0.5, so it takes half of old cell 0:
    // 0.00625.
    EXPECT_NEAR(static_cast<double>(d.priorkansen[6]), 0.00625, 1e-12);
    // The cell gathers 79.7 … 80.9: only 0.3 of the last old one.
    EXPECT_NEAR(static_cast<double>(d.priorkansen[73]), 0.00375, 1e-12);
    // 66 * 0.015 + 0.00625 + 0.00375 = 1: the squeeze moves probability but loses none.
    EXPECT_NEAR(static_cast<double>(som(d.priorkansen)), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.priorsd), static_cast<double>(sd / 1.2L), 1e-12);
    // The posterior follows at once.
    EXPECT_EQ(b.posteriordichtheid[5], 0);
    EXPECT_GT(b.posteriordichtheid[30], 0);
}

TEST_F(Discreet, ArrowsOnEmptyAndNormalShapes)
{
    // No shape has been chosen yet, so the series is all zero and has no mean or spread to work
    // from; the arrow must leave it zero.
    verticalepijl(d, b, false, bayesvorm::uniform, false);
    EXPECT_EQ(som(d.likelihoodkansen), 0);

    vulgmat2(d, b, bayesvorm::normaal);
    for (int i = 0; i < 3; ++i)
        horizontalepijl(d, b, false, bayesvorm::normaal, true);
    verticalepijl(d, b, false, bayesvorm::normaal, false);
    tbayesreeks verwacht;
    // Three steps to the right move the mean from 15 to 18, and the down arrow widens the spread
    // from 5 to 5 * 1.2 = 6. For the normal shape the result must equal cells computed afresh from
    // these parameters.
    normaalcellen(verwacht, 18, 6);
    for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i) {
        ASSERT_NEAR(static_cast<double>(d.likelihoodkansen[i]), static_cast<double>(verwacht[i]), 1e-15) << i;
        ASSERT_EQ(b.likelihoodkopie[i], d.likelihoodkansen[i]) << i;
    }

    // Off the end the values go; a shift to the right frees position -80.
    vulgmat(d, b, bayesvorm::exponentieel);
    const long double laatste = d.priorkansen[160];
    horizontalepijl(d, b, true, bayesvorm::exponentieel, true);
    EXPECT_EQ(d.priorkansen[tbayesreeks::laag], 0);
    // The value of position 0 has moved to 1 unchanged, so exact equality holds.
    EXPECT_EQ(d.priorkansen[1], (1 - std::exp(-0.1L)));
    horizontalepijl(d, b, true, bayesvorm::exponentieel, false);
    // The shift back does not restore the value that went off the right end: position 160 receives
    // zero.
    EXPECT_EQ(d.priorkansen[160], 0);
    // Shows that there was a value to lose, without which the zero above would prove nothing.
    EXPECT_NE(laatste, 0);
}

TEST(BayesIntegraal, StepFunctionOverThePositions)
{
    tbayesreeks enen;
    for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i)
        enen[i] = 1;
    tbayesreeks laatste;
    laatste[160] = 1;
    tbayesreeks trap;
    for (int i = 0; i <= 9; ++i)
        trap[i] = i;
    // The series is held by reference, so enen, trap and laatste must outlive the table of cases.
    struct Geval {
        const char* naam;
        const tbayesreeks& c;
        long double lo, hi, verwacht;
    };
    // Position i covers [i, i + 1) with height c[i]. From 2.5 to 5.25 that is half of 2, all of 3
    // and 4, and a quarter of 5: 9.25. The range runs from -80 to 161, 241 cells in all. At the
    // right end a lower bound of exactly 160 still counts the last cell, but one beyond 160 gives
    // 0.
    const Geval gevallen[] = {
        {"whole range, bounds clamped", enen, -100, 200, 241},
        {"inside one cell", trap, 3.25L, 3.75L, 0.5L * 3},
        {"over two cells", trap, 3.5L, 4.5L, 0.5L * 3 + 0.5L * 4},
        {"over several cells", trap, 2.5L, 5.25L, 0.5L * 2 + 3 + 4 + 0.25L * 5},
        {"wholly below", enen, -90, -81, 0},
        {"wholly above", enen, 160.5L, 170, 0},
        {"last cell once, from its start", laatste, 160, 170, 1},
        {"last cell, its first half", laatste, 160, 160.5L, 0.5L},
        {"a lower bound inside the last cell is above the range", laatste, 160.5L, 170, 0},
        {"up to the end of the last cell", laatste, 159, 161, 1},
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(static_cast<double>(integraal(g.c, g.lo, g.hi)), static_cast<double>(g.verwacht), 1e-15) << g.naam;
}

TEST_F(Discreet, ChartLayoutWithFixedMeasures)
{
    vulgmat2(d, b, bayesvorm::normaal);
    vulgmat(d, b, bayesvorm::uniform);
    const tdiscreetindeling i = discreetindeling(600, 400, 7, 13, b);
    EXPECT_EQ(i.w, 6);
    EXPECT_EQ(i.links, 60);
    EXPECT_EQ(i.rechts, 546);
    EXPECT_EQ(i.onder, 361);
    EXPECT_EQ(i.boven, 26);
    // x(i) is the right edge of column i: 60 + 6 = 66 for the first. The 81 columns of 6 pixels
    // fill the 486 between links and rechts exactly.
    EXPECT_EQ(i.x(0), 66);
    EXPECT_EQ(i.x(80), 546);
    // Scales are negative because y grows downwards. The prior's spans twice its maximum, 2 *
    // 0.075 = 0.15, which gives about -2233 pixels per unit; a bar of 0.0125 is thus 28 pixels
    // high.
    EXPECT_NEAR(static_cast<double>(i.sP), (26.0 - 361) / 0.15, 1e-9);
    EXPECT_NEAR(static_cast<double>(i.sL), static_cast<double>((26.0L - 361) / b.likelihoodmaximum), 1e-9);
    // Posterior densities are per unit and prior values per half unit, so half the scale draws
    // both at comparable heights.
    EXPECT_NEAR(static_cast<double>(i.sQ), static_cast<double>(i.sP / 2), 1e-9);
    // A uniform prior bar stands at a sixth of the height above the axis.
    EXPECT_EQ(i.staaf(d.priorkansen[10], i.sP), 361 - 28);
}

TEST_F(Discreet, DraggingABarTurnsTheShapeIntoTheOwnOne)
{
    vulgmat2(d, b, bayesvorm::normaal);
    vulgmat(d, b, bayesvorm::linksscheef);
    const long double maximum = b.priormaximum;
    // A stray value outside the drawn positions: the copy made when dragging starts must clear it.
    b.eigenprior[-5] = 9;
    const tdiscreetindeling ind = discreetindeling(600, 400, 7, 13, b);
    int vorm = bayesvorm::linksscheef;
    // Column of position 10, halfway up the plot.
    const int X = ind.links + 10 * ind.w + 2, Y = (ind.onder + ind.boven) / 2;
    ASSERT_TRUE(staafaanpassen(d, b, ind, true, vorm, X, Y));
    EXPECT_EQ(vorm, bayesvorm::eigen);
    // The inverse of drawing a bar: the distance from the axis divided by the prior's scale.
    const long double v = (Y - ind.onder) / ind.sP;
    EXPECT_NEAR(static_cast<double>(d.priorkansen[10]), static_cast<double>(v), 1e-12);
    // The own shape takes over the maximum in use, so the scale does not jump under the mouse
    // during a drag.
    EXPECT_EQ(b.eigenpriormaximum, maximum);
    EXPECT_EQ(b.priormaximum, maximum);
    EXPECT_EQ(b.eigenprior[-5], 0);
    // The first drag copies the whole skewed shape into the own prior, so only the dragged bar
    // differs. Position 80 lies beyond the table and stays zero.
    for (int k = 0; k <= 80; ++k)
        ASSERT_EQ(b.eigenprior[k], k == 10 ? d.priorkansen[10] : (k < 80 ? scheeftabel[k] : 0)) << k;
    // The same place again changes nothing; below the axis is 0, above the top is the top.
    EXPECT_FALSE(staafaanpassen(d, b, ind, true, vorm, X, Y));
    ASSERT_TRUE(staafaanpassen(d, b, ind, true, vorm, X, ind.onder + 40));
    EXPECT_EQ(d.priorkansen[10], 0);
    EXPECT_EQ(b.eigenprior[10], 0);
    // The top of the plot stands for twice the maximum, so a mouse above the window gives that
    // value and no more.
    ASSERT_TRUE(staafaanpassen(d, b, ind, true, vorm, X, -50));
    EXPECT_NEAR(static_cast<double>(d.priorkansen[10]), static_cast<double>(2 * maximum), 1e-9);
    // Outside the plot nothing happens.
    EXPECT_FALSE(staafaanpassen(d, b, ind, true, vorm, ind.links, Y));
    // Neither edge of the plot counts as a column, the left one included, so a click there returns
    // false.
    EXPECT_FALSE(staafaanpassen(d, b, ind, true, vorm, ind.rechts, Y));
}

TEST_F(Discreet, DraggingALikelihoodBarCopiesIt)
{
    vulgmat(d, b, bayesvorm::normaal);
    vulgmat2(d, b, bayesvorm::uniform);
    const tdiscreetindeling ind = discreetindeling(600, 400, 7, 13, b);
    int vorm = bayesvorm::uniform;
    // The top of the plot gives the likelihood's maximum itself, 50 for the uniform shape, and not
    // twice that as for the prior.
    ASSERT_TRUE(staafaanpassen(d, b, ind, false, vorm, ind.links + 40 * ind.w + 1, ind.boven));
    EXPECT_EQ(vorm, bayesvorm::eigen);
    EXPECT_NEAR(static_cast<double>(d.likelihoodkansen[40]), 50, 1e-9);
    // The new value must reach all three series: the one in use, its copy and the own shape.
    EXPECT_EQ(b.likelihoodkopie[40], d.likelihoodkansen[40]);
    EXPECT_EQ(b.eigenlikelihood[40], d.likelihoodkansen[40]);
    EXPECT_EQ(b.eigenlikelihoodmaximum, 50);
}

TEST_F(Discreet, PriorSummingToZeroKeepsThePosterior)
{
    vulgmat2(d, b, bayesvorm::normaal);
    vulgmat(d, b, bayesvorm::normaal);
    // Both series are copied before the prior is emptied, as the posterior of a usable prior to
    // compare with.
    const tbayesreeks voor = b.posteriordichtheid;
    const tbayesreeks cum = b.cumposterior;
    // No shape leaves a prior that sums to zero, by which nothing can be normalised. The prior's
    // density becomes zero, while the posterior and its cumulative sums keep their last values.
    vulgmat(d, b, -1);
    EXPECT_EQ(b.priortotaal, 0);
    for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i) {
        ASSERT_EQ(b.priordichtheid[i], 0);
        ASSERT_EQ(b.posteriordichtheid[i], voor[i]);
        ASSERT_EQ(b.cumposterior[i], cum[i]);
    }
    // Drawn flat: every bar of the prior and the posterior ends on the axis.
    const tdiscreetindeling ind = discreetindeling(600, 400, 7, 13, b);
    // The kept posterior still has values, so it is this zero scale that draws it flat.
    EXPECT_EQ(ind.sQ, 0);
    EXPECT_EQ(ind.staaf(b.posteriordichtheid[40], ind.sQ), ind.onder);
    QImage beeld(600, 400, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        // The painter lives in its own block and ends at the closing brace, before the pixels are
        // counted.
        QPainter p(&beeld);
        tekendiscreet(p, ind, d, b, 0, 52, 561, QFont(), Maat());
    }
    int blauw = 0;
    // Counts pure blue inside the plot and stays clear of the axis row, where flat bars may still
    // leave a line. The upper limit leaves room for the thickness of the legend's line.
    for (int y = 0; y < ind.onder - 1; ++y)
        for (int x = ind.links + 1; x < ind.rechts; ++x)
            blauw += beeld.pixelColor(x, y) == QColor(0, 0, 255);
    // Only the legend's line is blue.
    EXPECT_LE(blauw, 120);
}

} // namespace
} // namespace pm
