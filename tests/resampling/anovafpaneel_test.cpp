// The panel of simulated F values, as geometry with fixed measures: the F axis and its classes,
// the parameter line and the slider's tails against R, the dot layout, the switch from dots to
// the density histogram and the histogram's area.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "platform/random.h"
#include "resampling/anovafpaneel.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The expected pixels below rest on these measures. With h = 13, for example, the plot starts 4 x
// 13 = 52 px from the left and ends 2 x 13 = 26 px short of the 600 px width.
constexpr std::int32_t breedte = 600, hoogte = 300, h = 13, titel = 18;

// Builds a list that owns its outcomes, one per F in the order given. Value and F are set equal,
// as for a one-factor outcome. The other fields keep their defaults, so the list only suits
// functions that read the plotted value.
tuitkomstenF uitkomsten(const std::vector<long double>& f)
{
    tuitkomstenF lijst;
    for (long double w : f) {
        auto u = std::make_unique<tuitkomstF>();
        u->waarde = u->fwaarde = w;
        u->geldig = true;
        lijst.push_back(std::move(u));
    }
    return lijst;
}

// The distribution defaults to 3 and 36 degrees of freedom, the design of 4 groups of 10. Tests
// that read a tail for another design must pass their own.
tfpaneel paneel(long double fmaximum, const tverdeling& f = fverdelingvan(3, 36))
{
    return fpaneelindeling(breedte, hoogte, h, titel, fmaximum, f);
}

} // namespace

TEST(AnovaFPanel, TheAxisRunsTo110PercentOfTheMaximumWithItsClassWidthRounded)
{
    // The class width starts as the axis end divided by 80 and moves to 0.1 or 1 when it lies
    // close enough. The class count is the end divided by the width, plus one: 6.6 / 0.1 = 66
    // gives 67, and 220 / 2.75 = 80 gives 81.
    const struct {
        long double fmaximum, einde, breedte;
        std::int32_t klassen;
    } gevallen[] = {
        {3.0L, 3.3L, 0.04125L, 81}, // 3.3 / 80, kept
        {6.0L, 6.6L, 0.1L, 67},     // 0.0825 lies within 0.05 of 0.1
        {50.0L, 55.0L, 1.0L, 56},   // 0.6875 lies within 0.5 of 1
        {100.0L, 110.0L, 1.0L, 111},     // 1.375 lies within 0.5 of 1
        {200.0L, 220.0L, 2.75L, 81},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(static_cast<double>(g.fmaximum));
        const tfpaneel p = paneel(g.fmaximum);
        EXPECT_EQ(p.minimum, 0);
        EXPECT_TRUE(test::relatief(p.maximum, g.einde, 1e-15L));
        EXPECT_TRUE(test::relatief(p.klassenbreedte, g.breedte, 1e-15L));
        EXPECT_EQ(p.klassenaantal, g.klassen);
    }

    // The frame of fixed measures, and the round ticks within the axis.
    const tfpaneel p = paneel(3.0L);
    EXPECT_EQ(p.aslinks, 39);
    EXPECT_EQ(p.links, 52);
    EXPECT_EQ(p.rechts, 574);
    EXPECT_EQ(p.boven, 26);
    EXPECT_EQ(p.onder, 274);
    EXPECT_EQ(p.titelonder, 28);
    std::vector<std::pair<QString, std::int32_t>> strepen;
    for (const tfstreep& s : p.strepen)
        strepen.emplace_back(s.label, s.pixel);
    // One F unit is 522 / 3.3 = 158.18 px. Tick 3 lies at 52 + 474.55 = 526.55 and is expected at
    // 527, so positions are rounded and not cut off. There is no tick 4, because the axis ends at
    // 3.3.
    const std::vector<std::pair<QString, std::int32_t>> verwacht = {
        {"0", 52}, {"1", 210}, {"2", 368}, {"3", 527}}; // 522 px over 3.3
    EXPECT_EQ(strepen, verwacht);
    // The inverse mapping must return both ends of the axis, or a slider dragged to the edge would
    // read a different F from the one drawn there.
    EXPECT_EQ(fvanpixel(p, p.links), 0.0L);
    EXPECT_TRUE(test::relatief(fvanpixel(p, p.rechts), 3.3L, 1e-15L));
}

TEST(AnovaFPanel, ParameterLineNamesTheDenominatorFirstAndTheSliderReadsRsTail)
{
    // Three groups of ten give 3 - 1 = 2 and 3 x (10 - 1) = 27 degrees of freedom.
    t_anova drie(3, 50, 10, 10);
    const tverdeling f = fverdelingvan(drie);
    EXPECT_EQ(f.parameters(), "Denominator = 27 Numerator = 2");

    // With a maximum of 3.0 the axis would end at 3.3, and the slider at 3.5 would be clamped
    // before its tail is read.
    const tfpaneel p = paneel(6.0L, f); // the axis reaches 6.6
    const tuitkomstenF geen;
    const struct {
        long double positie;
        const char* tekst;
    } gevallen[] = {
        {3.5L, "4.45%"},    // R: pf(3.5, 2, 27, lower.tail = FALSE) = 0.04451
        {1.0L, "38.11%"},   // R: pf(1, 2, 27, lower.tail = FALSE) = 0.3811
        {0.0L, "100.00%"},
    };
    for (const auto& g : gevallen) {
        t_schuif s;
        s.waarde = g.positie;
        const tfschuifstand st = fschuifstand(s, geen, p, f);
        EXPECT_EQ(st.theorie, g.tekst);
        EXPECT_TRUE(st.simulatie.isEmpty()) << "without outcomes only the black percentage";
    }
}

TEST(AnovaFPanel, TheSliderIsClampedToTheAxisAndCountsEachSide)
{
    const tverdeling f = fverdelingvan(3, 36);
    const tfpaneel p = paneel(3.0L);
    // The last outcome, 4.5, lies beyond the axis end of 3.3. It must still count on the right,
    // otherwise the percentages would not be shares of all five outcomes.
    const tuitkomstenF lijst = uitkomsten({0.5L, 1.0L, 1.0L, 2.0L, 4.5L});
    // An outcome equal to the slider's position counts on the left: at 1.0 the left side holds
    // 0.5, 1 and 1, the right side 2 and 4.5. At the clamped end four lie left and only 4.5 lies
    // right.
    const struct {
        const char* naam;
        long double waarde, positie;
        std::int32_t pixel, links, rechts;
    } gevallen[] = {
        {"beyond the end", 40.0L, 3.3L, 574, 4, 1},
        {"below 0", -2.0L, 0.0L, 52, 0, 5},
        {"on an outcome", 1.0L, 1.0L, 210, 3, 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_schuif s;
        s.waarde = g.waarde;
        const tfschuifstand st = fschuifstand(s, lijst, p, f);
        // The call writes the clamped position back into the slider. Zero is compared exactly,
        // because a relative tolerance leaves no room around it.
        EXPECT_TRUE(test::relatief(s.waarde, g.positie, 1e-15L) || (g.positie == 0 && s.waarde == 0));
        EXPECT_EQ(st.pixel, g.pixel);
        EXPECT_EQ(s.pixel, g.pixel);
        EXPECT_EQ(st.links, g.links);
        EXPECT_EQ(st.rechts, g.rechts);
        // Each of the five outcomes is worth 20 percent, so two on the right read 40.00%.
        EXPECT_EQ(st.simulatie, QString::number(g.rechts * 20) + ".00%");
        // The text is placed midway between the slider and the picture's right edge: for pixel 210
        // that is (600 + 210) / 2 = 405. The simulated percentage stands at the plot's mid-height,
        // 150, and the theoretical one a line higher, at 137.
        EXPECT_EQ(st.tekstrechts, (breedte + g.pixel) / 2);
        EXPECT_EQ(st.simulatiey, (26 + 274) / 2);
        EXPECT_EQ(st.theoriey, (26 + 274) / 2 - h);
    }
    t_schuif s;
    // A press grabs the slider up to and including 4 px on either side.
    s.pixel = 300;
    EXPECT_TRUE(opschuif(s, 296));
    EXPECT_TRUE(opschuif(s, 304));
    EXPECT_FALSE(opschuif(s, 305));
    EXPECT_FALSE(opschuif(s, 295));
}

TEST(AnovaFPanel, DotsOfEqualFStackAndATallPileIsPressedIntoThePlot)
{
    const tfpaneel p = paneel(3.0L);
    tuitkomstenF twee = uitkomsten({1.2L, 1.2L});
    zetdotsamples(twee, p);
    // The first dot's centre lies 4 px above the base and each further dot of the same pile 8 px
    // higher, so two dots touch without overlapping.
    EXPECT_EQ(twee[0]->hoogte, 4);
    EXPECT_EQ(twee[1]->hoogte, 12);
    EXPECT_EQ(twee[0]->y, p.onder - 4);
    EXPECT_EQ(twee[0]->x, twee[1]->x);

    // 60 equal values need 4 + 59 x 8 = 476 pixels; the plot has 248.
    tuitkomstenF stapel = uitkomsten(std::vector<long double>(60, 2.0L));
    zetdotsamples(stapel, p);
    for (std::size_t i = 0; i < stapel.size(); ++i) {
        EXPECT_GE(stapel[i]->y, p.boven) << i;
        EXPECT_LE(stapel[i]->y, p.onder) << i;
        if (i > 0) {
            // Pixel y grows downwards, so a later dot must have a smaller y. Even pressed, 248 px
            // over 60 dots leaves about 4 px each, enough for every dot to keep its own row.
            EXPECT_LT(stapel[i]->y, stapel[i - 1]->y) << "still stacked in order";
        }
    }
    EXPECT_GT(stapel.back()->hoogte, p.plothoogte() - 12) << "the pile fills the plot";
}

TEST(AnovaFPanel, FiveHundredOutcomesShowDotsAndOneMoreTheHistogram)
{
    programRandom().seed(5);
    const tverdeling f = fverdelingvan(3, 36);
    // These two sizes sit on either side of the switch: 500 is the last count drawn as dots.
    for (std::size_t aantal : {std::size_t(500), std::size_t(501)}) {
        SCOPED_TRACE(aantal);
        std::vector<long double> waarden;
        // The values run evenly from 0.2 to 2.9944 for 500 outcomes and to 3.0 for 501, so all
        // stay within the axis end of 3.3.
        for (std::size_t i = 0; i < aantal; ++i)
            waarden.push_back(0.2L + 0.0056L * static_cast<long double>(i));
        tuitkomstenF lijst = uitkomsten(waarden);
        QImage beeld;
        const tfpaneel p = tekenfpaneel(beeld, QSize(breedte, hoogte), lijst, 3.0L, f, nullptr);
        // Drawing as dots marks the outcomes as placed; drawing the histogram leaves them
        // unplaced.
        const bool geplaatst = lijst.front()->geplaatst;
        EXPECT_EQ(geplaatst, aantal == 500);
        // The middle of the tallest bar, halfway up, is blue.
        const std::vector<tfstaaf> staven = fhistogram(lijst, p);
        const tfstaaf& hoog = *std::max_element(staven.begin(), staven.end(),
                                                 [](const tfstaaf& a, const tfstaaf& b) { return a.hoogte < b.hoogte; });
        // The bar's height is capped at the plot height before halving, so the sampled pixel stays
        // inside the plot even if the bar would rise above it.
        const QPoint midden((hoog.links + hoog.rechts) / 2, p.onder - std::min(hoog.hoogte, p.plothoogte()) / 2);
        if (aantal == 501) {
            EXPECT_EQ(beeld.pixelColor(midden), QColor(Qt::blue)) << "a bar";
        } else {
            const tuitkomstF& d = *lijst.back(); // drawn last, so nothing covers it
            EXPECT_EQ(beeld.pixelColor(d.x, d.y), QColor(Qt::blue)) << "a dot is drawn at its place";
        }
    }
}

TEST(AnovaFPanel, HistogramBarsHaveTheAreaOfTheShareOfOutcomesOnTheAxis)
{
    programRandom().seed(77);
    t_anova m(4, 50, 10, 10);
    tuitkomstenF lijst;
    for (int i = 0; i < 3000; ++i) {
        // Each round draws, computes and then copies the F out of the same model, so the draw and
        // the computation must come before the copy.
        m.nieuwesteekproef();
        m.bereken();
        lijst.push_back(std::make_unique<tuitkomstF>(tuitkomstF::create(m)));
    }
    const tverdeling f = fverdelingvan(m);
    // The maximum is held at 3.0 instead of following the sample, so that a few percent of the F
    // values fall beyond the axis end of 3.3.
    const tfpaneel p = fpaneelindeling(800, 400, h, titel, 3.0L, f);
    std::size_t opas = 0;
    for (const auto& u : lijst)
        opas += u->waarde <= p.maximum;
    const std::vector<tfstaaf> staven = fhistogram(lijst, p);
    ASSERT_EQ(staven.size(), static_cast<std::size_t>(p.klassenaantal) + 1);
    long double oppervlak = 0;
    std::size_t geteld = 0;
    const long double perdichtheid = p.plothoogte() / p.dichtheidmax; // pixels per density unit
    for (const tfstaaf& s : staven) {
        // Pixels are turned back into units: width over fschaal is a width in F, height over
        // perdichtheid is a density. Their product is the share of outcomes in that bar.
        oppervlak += (s.rechts - s.links) / p.fschaal * (s.hoogte / perdichtheid);
        geteld += static_cast<std::size_t>(s.aantal);
    }
    EXPECT_EQ(geteld, opas);
    // The divisor is the number of all outcomes, including those off the axis. Dividing by those
    // on the axis would make the bars' area 1 and put them too high against the density curve.
    const long double aandeel = static_cast<long double>(opas) / lijst.size();
    EXPECT_TRUE(test::relatief(oppervlak, aandeel, 0.03L)) << "pixel rounding only";
    EXPECT_LT(aandeel, 1.0L) << "some F values lie beyond 3.3";
}
