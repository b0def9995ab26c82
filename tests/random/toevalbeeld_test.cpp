// Geometry of the random-numbers pictures: the histogram's classes, vertical maximum and normal
// curve, the separators, and the distribution preview of each page against R's values.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/vars.h"
#include "random/toevalbeeld.h"
#include "tekstvakken.h"

using namespace pm;

namespace {

// Two classes is the least a typed value can ask for. A spin value of 1 is passed over although
// gelezen is true, and 100 valid values then get the 20 of the automatic choice; a typed 2 or 7 is
// taken as it stands. The automatic choice changes between 30 and 31 valid values and still gives
// 2 when there are none.
TEST(ResultPicture, TheClassCountFollowsTheValidValuesUnlessOneIsTyped)
{
    struct {
        std::int32_t geldig;
        bool gelezen;
        std::int32_t spin, klassen;
    } gevallen[] = {{31, false, 0, 20}, {30, false, 0, 10}, {4, false, 0, 2}, {0, false, 0, 2},
                    {100, true, 1, 20}, {4, true, 2, 2},    {31, true, 7, 7}};
    for (const auto& g : gevallen)
        EXPECT_EQ(histogramklassen(g.geldig, g.gelezen, g.spin), g.klassen) << g.geldig << " " << g.spin;
}

TEST(ResultPicture, TheVerticalMaximumStepsAtItsTwoThresholds)
{
    // The pairs lie on both sides of 30 and 80. They fit a maximum that is the next multiple above
    // m: of 5 below 30, of 25 from 30, of 50 from 80. It stays strictly above m, so 5 gives 10 and
    // 50 gives 75, which leaves room over the highest bar even when m is itself a multiple.
    const std::pair<int, int> gevallen[] = {{0, 5},   {4, 5},    {5, 10},   {29, 30},   {30, 50},  {49, 50},
                                            {50, 75}, {79, 100}, {80, 100}, {100, 150}, {149, 150}};
    for (const auto& [m, max] : gevallen)
        EXPECT_EQ(histogrammaximum(m), max) << m;
}

// Texts 6 pixels a digit wide: "7" fits a class of 10 pixels, "100" does not, nor "12" in 12.
TEST(ResultPicture, ACountWiderThanItsBarIsNotWritten)
{
    const auto breedte = [](const QString& t) { return static_cast<int>(6 * t.size()); };
    // The axis line lies at y = 300, the plot is 200 pixels high for a maximum of 100, so one
    // count takes 2 pixels. The text height is 12.
    const auto staven = histogramstaven({{0, 10}, {10, 20}, {20, 32}, {32, 60}}, {7, 100, 12, 50}, 300, 200,
                                        100, 12, breedte);
    ASSERT_EQ(staven.size(), 4u);
    EXPECT_TRUE(staven[0].metaantal);
    EXPECT_FALSE(staven[1].metaantal);
    EXPECT_FALSE(staven[2].metaantal);
    EXPECT_TRUE(staven[3].metaantal);
    // A bar stays one pixel inside its class at either side, 11 to 19 for the class 10 to 20, so
    // that neighbours do not touch. The count of 100 fills the height: 300 - 200 = 100.
    EXPECT_EQ(staven[1].rechthoek, QRect(QPoint(11, 100), QPoint(19, 300)));
    // The text is centred on the class and stands on top of the bar: "50" is 12 wide, so x = (32 +
    // 60 - 12) / 2 = 40, and the bar's top is 300 - 50 * 2 = 200.
    EXPECT_EQ(staven[3].aantalplek, QPoint((32 + 60 - 12) / 2, 200 - 12));
    EXPECT_EQ(staven[0].rechthoek.top(), 300 - 7 * 200 / 100) << "whole pixels, as the counts are";
}

// The area under the curve in count units: the pixel area over the pixels of one count and one
// class width must be n.
TEST(ResultPicture, TheNormalCurveHoldsNClassWidths)
{
    const int links = 40, rechts = 840, aslijn = 500, plothoogte = 400;
    // The picture takes in 4 standard deviations at either side of the mean, so the tails cut off
    // are far smaller than the tolerance of 2 on n = 200.
    const long double minimum = -4, maximum = 4, w = 0.5, n = 200, M = 50;
    const auto punten = histogramnormaal(links, rechts, aslijn, minimum, maximum, n, w, plothoogte, M, 0, 1);
    ASSERT_EQ(punten.size(), 101u);
    long double oppervlak = 0;
    // Trapezoids between neighbouring points. The heights are taken as aslijn - y because y grows
    // downwards in the picture.
    for (std::size_t i = 1; i < punten.size(); ++i)
        oppervlak += (punten[i].x() - punten[i - 1].x()) *
                     ((aslijn - punten[i].y()) + (aslijn - punten[i - 1].y())) / 2.0L;
    // 800 pixels over 16 classes is 50 pixels a class, and 400 over 50 is 8 pixels a count. An n
    // of 200 thus asks for an area of about 200 * 50 * 8 = 80000 pixels.
    const long double pixelsperklasse = (rechts - links) / ((maximum - minimum) / w);
    const long double pixelspertelling = plothoogte / M;
    EXPECT_NEAR(static_cast<double>(oppervlak / (pixelsperklasse * pixelspertelling)), 200.0, 2.0);
    // Point 50 of 0 to 100 is the middle one and stands at the mean, halfway between 40 and 840.
    // The top of the curve has the smaller y.
    EXPECT_EQ(punten[50].x(), 440);
    EXPECT_LT(punten[50].y(), punten[0].y());
}

// The state that ordenschuiven works on: two separators, the one being dragged, and a scale that
// puts 0 to 10 on pixels 0 to 100, so a value of 6 lies at pixel 60.
struct Schuiven {
    t_schuif links, rechts;
    // Points at links or rechts of this same object, or is null when nothing is dragged. A copy of
    // the struct would still point into the original.
    t_schuif* sleep = nullptr;
    tbeeldschaal schaal = maakbeeldschaal(0, 100, 0, 10);
    // The last element is the missing value. It must not be counted at either side, whatever
    // number stands for it.
    std::vector<long double> waarden{1, 2, 3, 4, 5, 6, 7, 8, 9, ontbrekendreeel};
    // Tests that leave out the mean and the standard deviation look at positions and counts, not
    // at the normal shares.
    void orden(long double gem = 0, long double sd = 0)
    {
        ordenschuiven(links, rechts, sleep, schaal, 0, 10, waarden, gem, sd);
    }
};

TEST(ResultPicture, DraggingTheLeftSeparatorPastTheRightExchangesThem)
{
    Schuiven s;
    s.links.waarde = 8;
    s.rechts.waarde = 6;
    s.sleep = &s.links; // the drag was of the left one, now beyond the right
    s.orden();
    EXPECT_EQ(s.links.waarde, 6);
    EXPECT_EQ(s.rechts.waarde, 8);
    // sleep must move along with the exchange. If it stayed on links, the next mouse movement
    // would pull the separator at 6 instead of the one under the mouse at 8.
    EXPECT_EQ(s.sleep, &s.rechts) << "the dragged separator goes on as the right one";
    EXPECT_EQ(s.links.pixel, 60);
    // A value equal to the separator counts on both outer sides: 1 to 6 lie at or below 6, and 8
    // and 9 lie at or above 8.
    EXPECT_EQ(s.links.aantal1, 6);
    EXPECT_EQ(s.rechts.aantal2, 2);
}

TEST(ResultPicture, ASeparatorOutsideTheAxisIsPulledToTheNearestEnd)
{
    Schuiven s;
    s.links.waarde = -3;
    s.rechts.waarde = 14;
    // No separator is dragged here, so the pulling in does not depend on sleep. After it the outer
    // counts are 0, as the values run from 1 to 9 and the tenth is missing.
    s.orden();
    EXPECT_EQ(s.links.waarde, 0);
    EXPECT_EQ(s.rechts.waarde, 10);
    EXPECT_EQ(s.rechts.pixel, 100);
    EXPECT_EQ(s.links.aantal1, 0);
    EXPECT_EQ(s.rechts.aantal2, 0);
}

TEST(ResultPicture, TheSeparatorsGiveNormalSharesBesideTheObservedOnes)
{
    Schuiven s;
    s.links.waarde = 5 - 1.959964L;
    s.rechts.waarde = 5 + 1.959964L;
    s.orden(5, 1);
    // aandeel1 of the left one is the share below it and aandeel2 of the right one the share above
    // it. The share between the two is kept in aandeel2 of the left one: 1 - 2 * 0.025 = 0.95.
    EXPECT_NEAR(static_cast<double>(s.links.aandeel1), 0.025, 1e-6);
    EXPECT_NEAR(static_cast<double>(s.rechts.aandeel2), 0.025, 1e-6);
    EXPECT_NEAR(static_cast<double>(s.links.aandeel2), 0.95, 1e-6);
    EXPECT_EQ(s.links.aantal1, 3);  // 1, 2, 3 at or below 3.04
    EXPECT_EQ(s.rechts.aantal2, 3); // 7, 8, 9
}

// Input for one page: the defaults of ttrekinvoer, changed by zet where a test needs other values.
// Tests that pass no zet therefore rest on those defaults.
ttrekinvoer pagina(std::int32_t soort, const std::function<void(ttrekinvoer&)>& zet = {})
{
    ttrekinvoer i;
    i.soort = soort;
    // Calling an empty std::function throws, and zet is empty by default.
    if (zet) zet(i);
    return i;
}

long double hoogste(const tvoorbeeld& v)
{
    long double h = 0;
    for (const auto& p : v.pieken)
        h = std::max(h, p.hoogte);
    return h;
}

// The expected values are R's: dbinom(5, 10, 0.5), dpois(1, 1), dnbinom(4, 2, 1/6).
TEST(DistributionPreview, EachPageHasItsRangeMaximumAndFigure)
{
    // Two fields have a value that switches their check off: a negative hormax, and 0 for pieken.
    // The latter serves pages drawn as an area as well as the last case, where the number of
    // spikes is left open. In the throwing case the axis ends at the mean plus 8 standard
    // deviations: 12 + 8 * 7.746 = 73.97.
    struct Geval {
        const char* naam;
        ttrekinvoer in;
        long double hormin, hormax, vertmax;
        std::size_t pieken;
    } gevallen[] = {
        {"uniform 0 to 1", pagina(kUniform, [](auto& i) { i.uniformvan = 0, i.uniformtot = 1; }), -0.2L, 1.2L,
         1.4L, 0},
        {"integers 1 to 6", pagina(kGeheel, [](auto& i) { i.heelvan = 1, i.heeltot = 6; }), 0, 7, 1.3L / 6,
         6},
        {"bernoulli 0.3", pagina(kBernoulli, [](auto& i) { i.kanssucces = "0.3"; }), -0.5L, 1.5L, 1, 2},
        {"binomial 10, 0.5", pagina(kBinomiaal, [](auto& i) { i.binomiaaln = 10, i.binomiaalkans = "0.5"; }),
         -0.5L, 10, 0.24609375L, 11},
        {"poisson 1", pagina(kPoisson, [](auto& i) { i.lambda = 1; }), 0, 5, 0.36787944117L, 6},
        {"exponential 1", pagina(kExponentieel, [](auto& i) { i.expgem = 1; }), 0, 5, 1.2L, 0},
        {"throw until 6, twice",
         pagina(kGooitot, [](auto& i) { i.gooigetal = 6, i.gooikeer = 2, i.gooivan = 1, i.gooitot = 6; }), 0,
         12 + 8 * std::sqrt(2 * 5.0L / 6) * 6, 0.066979595L, 74},
        {"stop until different m = 2",
         pagina(kUniek, [](auto& i) { i.uniekvan = 1, i.uniektot = 6, i.uniekaantal = 2; }), 0, -1, 5.0L / 6,
         0},
    };
    for (Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new record for each case, so that ranges left by one page cannot help the next one
        // pass.
        tparameters p;
        const tvoorbeeld v = voorbeeldpagina(g.in, p);
        // A failing ASSERT leaves the whole test function, so the cases after it are not tried
        // either.
        ASSERT_TRUE(v.getekend);
        EXPECT_NEAR(static_cast<double>(v.hormin), static_cast<double>(g.hormin), 1e-6);
        if (g.hormax >= 0) EXPECT_NEAR(static_cast<double>(v.hormax), static_cast<double>(g.hormax), 1e-4);
        EXPECT_NEAR(static_cast<double>(v.vertmax), static_cast<double>(g.vertmax), 1e-7);
        if (g.pieken) EXPECT_EQ(v.pieken.size(), g.pieken);
    }
}

TEST(DistributionPreview, SpikesAndAreasOfTheSmallerPages)
{
    tparameters p;
    const tvoorbeeld bern = voorbeeldpagina(pagina(kBernoulli, [](auto& i) { i.kanssucces = "0.3"; }), p);
    ASSERT_EQ(bern.pieken.size(), 2u);
    EXPECT_NEAR(static_cast<double>(bern.pieken[0].hoogte), 0.7, 1e-12);
    EXPECT_NEAR(static_cast<double>(bern.pieken[1].hoogte), 0.3, 1e-12);
    EXPECT_TRUE(bern.bernoulli);

    const tvoorbeeld uni =
        voorbeeldpagina(pagina(kUniform, [](auto& i) { i.uniformvan = 0, i.uniformtot = 1; }), p);
    ASSERT_EQ(uni.vlak.size(), 4u);
    // The area is an outline of four points, and its second one is at the density 1 / (1 - 0) = 1.
    EXPECT_EQ(uni.vlak[1].hoogte, 1);

    // With the top on the minimum the outline keeps its three points and the first two share their
    // x. The height at the top is 2 / (3 - 1) = 1.
    const tvoorbeeld drie = voorbeeldpagina(
        pagina(kDriehoek, [](auto& i) { i.driehoekmin = 1, i.driehoektop = 1, i.driehoekmax = 3; }), p);
    ASSERT_EQ(drie.vlak.size(), 3u);
    EXPECT_EQ(drie.vlak[0].x, drie.vlak[1].x) << "right-angled: the top stands over the minimum";
    EXPECT_EQ(drie.vlak[1].hoogte, 1);

    // The two ends of the chance: at 0 there are no white points, at 1 no red ones, and the
    // picture must be drawn in both cases.
    for (const long double k : {0.0L, 1.0L}) {
        const tvoorbeeld ruis =
            voorbeeldpagina(pagina(kRuis, [k](auto& i) { i.ruiskans = k == 0 ? "0" : "1"; }), p);
        ASSERT_TRUE(ruis.getekend);
        EXPECT_EQ(ruis.wit.empty(), k == 0);
        EXPECT_EQ(ruis.rood.empty(), k == 1);
    }

    const tvoorbeeld lijst = voorbeeldpagina(pagina(kLijstmet), p);
    ASSERT_EQ(lijst.pieken.size(), 4u);
    for (const auto& s : lijst.pieken)
        EXPECT_EQ(s.hoogte, 1);
    // The vectors are compared exactly, so 85.2 has to be read in long double; a value that had
    // passed through a double would differ wherever long double is the wider type.
    EXPECT_EQ(p.lijstwaarden, (std::vector<long double>{76, 84, 85.2L, 87})) << "left ascending";
}

TEST(DistributionPreview, StopUntilDifferent)
{
    tparameters p;
    const auto zet = [](std::int32_t m) {
        return pagina(kUniek, [m](auto& i) { i.uniekvan = 1, i.uniektot = 6, i.uniekaantal = m; });
    };
    const tvoorbeeld twee = voorbeeldpagina(zet(2), p);
    ASSERT_FALSE(twee.pieken.empty());
    EXPECT_EQ(twee.pieken[0].x, 2);
    // The second throw must differ from the first, which 5 of the 6 faces do.
    EXPECT_NEAR(static_cast<double>(twee.pieken[0].hoogte), 5.0 / 6, 1e-12);

    const tvoorbeeld een = voorbeeldpagina(zet(1), p);
    // One different number is there after the first throw with certainty, hence a single spike of
    // height 1.
    ASSERT_EQ(een.pieken.size(), 1u);
    EXPECT_EQ(een.pieken[0].x, 1);
    EXPECT_EQ(een.pieken[0].hoogte, 1);

    const tvoorbeeld zes = voorbeeldpagina(zet(6), p);
    ASSERT_FALSE(zes.pieken.empty());
    EXPECT_EQ(zes.pieken[0].x, 6);
    // Six different faces in six throws: 6! = 720 orders out of 6^6 = 46656, about 0.0154. The
    // highest spike lies further on, at 11 throws, and vertmax must follow that one and not the
    // first.
    EXPECT_NEAR(static_cast<double>(zes.pieken[0].hoogte), 720.0 / 46656, 1e-7);
    const auto top = std::max_element(zes.pieken.begin(), zes.pieken.end(),
                                      [](const auto& a, const auto& b) { return a.hoogte < b.hoogte; });
    EXPECT_EQ(top->x, 11);
    EXPECT_NEAR(static_cast<double>(top->hoogte), 0.0843943, 1e-7);
    EXPECT_NEAR(static_cast<double>(zes.vertmax), 0.0843943, 1e-7);
}

TEST(DistributionPreview, RefusedParametersLeaveOnlyTheFrame)
{
    tparameters p;
    // The refusals here lie on a boundary: a range of one integer, a sample as large as its
    // population, and a standard deviation of zero.
    EXPECT_FALSE(voorbeeldpagina(pagina(kGeheel, [](auto& i) { i.heelvan = 3, i.heeltot = 3; }), p).getekend);
    EXPECT_FALSE(voorbeeldpagina(pagina(kHyper,
                                        [](auto& i) {
                                            i.hyperpopulatie = 20, i.hyperdeelgroep = 5,
                                            i.hypersteekproef = 20;
                                        }),
                                 p)
                     .getekend);
    EXPECT_FALSE(voorbeeldpagina(pagina(kNormaal, [](auto& i) { i.normaalsd = "0"; }), p).getekend);
}

// The ranges and decimals go into the record handed in, which is the preview's own.
TEST(DistributionPreview, RangesAndDecimalsGoIntoTheGivenRecord)
{
    tparameters p;
    voorbeeldpagina(
        pagina(kHyper, [](auto& i) { i.hyperpopulatie = 30, i.hyperdeelgroep = 10, i.hypersteekproef = 15; }),
        p);
    // The sample of 15 can miss the subgroup of 10, since 20 others remain, and can hold it whole:
    // 0 to 10. The chance is 10 / 30.
    EXPECT_EQ(p.bereikmin, 0);
    EXPECT_EQ(p.bereikmax, 10);
    EXPECT_NEAR(static_cast<double>(p.kans), 1.0 / 3, 1e-12);
    voorbeeldpagina(pagina(kExponentieel), p);
    EXPECT_EQ(p.decimalen, 4);
    const tvoorbeeld bin =
        voorbeeldpagina(pagina(kBinomiaal, [](auto& i) { i.binomiaaln = 100, i.binomiaalkans = "0.5"; }), p);
    // Mean 50 and standard deviation 5 give 50 - 4 * 5 = 30 and 50 + 4 * 5 = 70, and the first
    // spike starts at that lower end rather than at 0.
    EXPECT_NEAR(static_cast<double>(p.bereikmin), 30, 1e-9);
    EXPECT_NEAR(static_cast<double>(p.bereikmax), 70, 1e-9);
    EXPECT_EQ(bin.pieken.front().x, 30);
}

} // namespace

// The preview's tick labels in the fonts of the screen stay inside the picture and apart, for
// pages whose densities give long labels, at the panel's sizes.
TEST(DistributionPreview, TheTickLabelsStayInsideThePictureInTheRealFonts)
{
    // The image serves as the device the fonts are measured on. Its own size plays no part, as
    // voorbeeldassen gets the picture's size separately.
    QImage beeld(10, 10, QImage::Format_RGB32);
    const tapparaatmaat echt(&beeld);
    const QFont font = asfont();
    const int th = echt.hoogte(font);
    const ttrekinvoer paginas[] = {
        pagina(kBinomiaal, [](auto& i) { i.binomiaaln = 10, i.binomiaalkans = "0.5"; }),
        pagina(kGooitot, [](auto& i) { i.gooigetal = 6, i.gooikeer = 2, i.gooivan = 1, i.gooitot = 6; }),
        pagina(kPoisson, [](auto& i) { i.lambda = 1; }),
    };
    for (const ttrekinvoer& in : paginas) {
        tparameters p;
        const tvoorbeeld v = voorbeeldpagina(in, p);
        ASSERT_TRUE(v.getekend);
        for (const QSize maat : {QSize(180, 120), QSize(300, 200)}) {
            SCOPED_TRACE(std::to_string(static_cast<double>(v.vertmax)) + " at " + std::to_string(maat.width()));
            t_assen assen;
            voorbeeldassen(assen, v, maat.width(), maat.height(), font, echt);
            for (t_as* as : {&assen.horizontaal, &assen.verticaal}) {
                // Filled anew for each axis, so labels are compared with others on their own axis
                // and not across the two.
                std::vector<test::ttekstvak> vakken;
                for (const tstreep& s : as->indeling(true, QString(), font, echt).strepen)
                    if (s.metlabel)
                        vakken.push_back({s.label, QRect(s.labelplek, QSize(echt.breedte(font, s.label), th))});
                // Without this an axis that lost its labels would give the next check nothing to
                // test.
                ASSERT_FALSE(vakken.empty());
                EXPECT_TRUE(test::vrijetekst(vakken, QRect(QPoint(0, 0), maat)));
            }
        }
    }
}
