// The proportion page of the Bayes window and the interval sliders: the layout with fixed
// text measures, the beta items it sets, the tail percentages and the exchange and clamp of
// the sliders.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "probability/bayesproportie.h"
#include "probability/bayesschuiven.h"
#include "tekstvakken.h"
#include "testsupport.h"

namespace pm {
namespace {

// Fixed measures make the expected pixels computable by hand and independent of the installed
// fonts: "Likelihood" is 70 wide, and a line is 13 high.
class Maat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 7 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 13; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 10; }
};

// The axes and the three distributions are output of proportieindeling. The slider tests read the
// axes afterwards, so they call indeling first. Each test gets a fresh fixture, so nothing carries
// over between them.
struct Proportie : ::testing::Test {
    t_assen assen;
    tverdeling prior, likelihood, posterior;
    const Maat maat;

    // Lays out a page of 600 by 400 for a prior beta(a, b) with X observations of one kind and f
    // of the other, and leaves axes and distributions in the fixture.
    tproportiebeeld indeling(long double a, long double b, long double X, long double f, bool lik = false)
    {
        tproportieinvoer in;
        in.a = a;
        in.b = b;
        in.X = X;
        in.f = f;
        in.likelihood = lik;
        return proportieindeling(in, 600, 400, assen, prior, likelihood, posterior, QFont(), maat);
    }
};

TEST_F(Proportie, LayoutOfAPosteriorBeta)
{
    const tproportiebeeld b = indeling(2, 2, 3, 1, true);
    // The number of observations is 3 + 1 = 4, and the two labels below hold the posterior
    // parameters 2 + 3 and 2 + 1.
    EXPECT_EQ(b.label34, QStringLiteral("4"));
    EXPECT_EQ(b.label29, QStringLiteral("5.00"));
    EXPECT_EQ(b.label30, QStringLiteral("3.00"));
    ASSERT_TRUE(b.grafiek);
    EXPECT_TRUE(b.melding.isEmpty());
    EXPECT_EQ(prior.soort, verdelingsoort::beta);
    EXPECT_EQ(posterior.reeel1, 5);
    EXPECT_EQ(posterior.reeel2, 3);
    // The likelihood is drawn as a beta distribution too, with parameters X + 1 = 4 and f + 1 = 2.
    EXPECT_EQ(likelihood.reeel1, 4);
    EXPECT_EQ(likelihood.reeel2, 2);

    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    // The margins are multiples of the text height 13: 52 is four lines, 561 and 361 are three
    // lines from the right and the bottom, and 26 is two lines from the top.
    EXPECT_EQ(h.links, 52);
    EXPECT_EQ(h.rechts, 561);
    EXPECT_EQ(h.onder, 361);
    EXPECT_EQ(h.boven, 361);
    EXPECT_EQ(h.maximum, 1);
    EXPECT_EQ(v.links, 52);
    EXPECT_EQ(v.boven, 26);
    EXPECT_EQ(v.onder, 361);
    // The height is 1.2 times the posterior density at its mean, not at its mode: beta(5, 3) at
    // 0.625 gives 105 * 0.625^4 * 0.375^2 = 2.2530556.
    EXPECT_NEAR(static_cast<double>(b.ymax), 1.2 * 2.2530556, 1e-6);
    EXPECT_NEAR(static_cast<double>(v.maximum), 2.703667, 1e-6);
    EXPECT_NEAR(static_cast<double>(b.likelihoodmax), 1.2 * 160.0 / 81, 1e-9);
    // The tick at density 1.
    EXPECT_EQ(b.y1, 361 + static_cast<int>(std::nearbyint((26.0 - 361) / 2.7036667)));
    // Means 0.5 and 0.625, observed 0.75, along 509 pixels.
    EXPECT_EQ(b.xprior, 52 + 254);
    // 52 + 318.125 rounds to 370, and the observed proportion below, 52 + 381.75, to 434.
    EXPECT_EQ(b.xposterior, static_cast<int>(std::nearbyint(52 + 509 * 0.625)));
    EXPECT_EQ(b.xdata, static_cast<int>(std::nearbyint(52 + 509 * 0.75)));
    EXPECT_EQ(b.pixelsperwaarde, 509);
    EXPECT_EQ(b.nulpixel, 52);
    // Legend: the wider of "Posterior" and "Likelihood" (10 characters) and 6 units.
    EXPECT_EQ(b.legendax, 600 - 70 - 78);
}

TEST_F(Proportie, LikelihoodHasItsOwnHeightAndTheScaleComesBack)
{
    tproportieinvoer in;
    in.a = 2;
    in.b = 2;
    in.X = 3;
    in.f = 1;
    in.likelihood = true;
    const tproportiebeeld b = proportieindeling(in, 600, 400, assen, prior, likelihood, posterior, QFont(), maat);
    QImage beeld(600, 400, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        tekenproportiebeeld(p, b, in, assen, prior, likelihood, posterior, QFont(), maat);
    }
    // The likelihood is drawn on a scale of its own over the same axis. The vertical maximum must
    // be back at ymax afterwards, or whatever uses the axis next would work with the wrong scale.
    EXPECT_EQ(assen.verticaal.maximum, b.ymax);
    // The likelihood is scaled by its density at its mean 2/3 (160/81); its mode 3/4 (135/64)
    // stands a little higher. Below the legend its curve is the only lime green above the
    // observed marker.
    int hoogste = 400;
    // Starts below the three legend lines, whose green sample would otherwise be found first. The
    // break leaves just the row; the test on hoogste ends the outer loop as well.
    for (int y = 3 * 13; y < 400 && hoogste == 400; ++y)
        for (int x = 100; x < 540; ++x)
            if (beeld.pixelColor(x, y) == QColor(0, 255, 0)) {
                hoogste = y;
                break;
            }
    // The mode stands at 335 * 2.109375 / 2.370370, about 298 pixels above the axis, so at row 63.
    const int verwacht = 361 + static_cast<int>(std::nearbyint((26.0 - 361) * (135.0 / 64) / (1.2 * 160 / 81)));
    EXPECT_NEAR(hoogste, verwacht, 2);
}

TEST_F(Proportie, WithoutAPriorOnlyTheLegendLabelsAndALine)
{
    const tproportiebeeld b = indeling(0, 2, 3, 1);
    EXPECT_FALSE(b.grafiek);
    EXPECT_EQ(b.melding, QStringLiteral("Choose a > 0 and b > 0"));
    // The labels are still computed without a usable prior: 0 + 3 = 3.00.
    EXPECT_EQ(b.label29, QStringLiteral("3.00"));
    EXPECT_EQ(b.label34, QStringLiteral("4"));
    // The other half of the condition: a is valid here and b is 0.
    EXPECT_EQ(indeling(2, 0, 0, 1).melding, QStringLiteral("Choose a > 0 and b > 0"));

    tproportieinvoer in;
    in.a = 0;
    QImage beeld(600, 400, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        tekenproportiebeeld(p, b, in, assen, prior, likelihood, posterior, QFont(), maat);
    }
    // No axis line and no curve below the legend, left of the text.
    for (int y = 3 * 13; y < 400; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(beeld.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(Proportie, SliderTextsAndTails)
{
    // Fixes the decimal separator for as long as the object lives, so that the expected texts do
    // not depend on the settings of the machine.
    const test::Separators punt(QChar('.'), QChar(','));
    const tproportiebeeld b = indeling(2, 2, 3, 1);
    t_schuif laag, hoog;
    laag.waarde = 0.2L;
    hoog.waarde = 0.7L;
    // Nothing is being dragged: the sliders are just placed and given their texts.
    t_schuif* sleep = nullptr;
    const tschuivenbeeld s = tekenschuiven(laag, hoog, sleep, assen, b.pixelsperwaarde, b.nulpixel, 13, 600,
                                           proportiepercentages(prior, posterior), QFont(), maat);
    // Per slider the bound, the prior tail and the posterior tail. For beta(2, 2) the part below
    // 0.2 is 3 * 0.04 - 2 * 0.008 = 0.104, and the part above 0.7 is 1 - 0.784 = 0.216.
    const QString verwacht[2][3] = {{"<=0.20", "10.40%", "0.47%"}, {">=0.70", "21.60%", "35.29%"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(s.laag.teksten[static_cast<std::size_t>(r)].tekst, verwacht[0][r]);
        EXPECT_EQ(s.hoog.teksten[static_cast<std::size_t>(r)].tekst, verwacht[1][r]);
    }
    // Rounded to whole pixels: 153.8 becomes 154 and 408.3 becomes 408.
    const int xl = static_cast<int>(std::nearbyint(52 + 509 * 0.2)), xh = static_cast<int>(std::nearbyint(52 + 509 * 0.7));
    EXPECT_EQ(laag.pixel, xl);
    EXPECT_EQ(hoog.pixel, xh);
    const int yb = (361 + 26) / 2;
    EXPECT_EQ(laag.teksty, yb);
    // The text of six characters is 42 wide. Centred left of the slider it would start at (154 -
    // 42) / 2 = 56, which is too close to the axis, so the minimum 62 applies. The three lines
    // stand 13 pixels apart and the last one is at yb.
    EXPECT_EQ(s.laag.teksten[0].plek, QPoint(std::max(62, (xl - 42) / 2), yb - 26));
    EXPECT_EQ(s.laag.teksten[2].plek.y(), yb);
    // The upper slider's texts end halfway between it and the right edge.
    EXPECT_EQ(s.hoog.teksten[1].plek, QPoint((600 + xh) / 2 - 42, yb - 13));
    EXPECT_EQ(s.laag.voet, QRect(xl - 4, 361, 8, 8));
    EXPECT_EQ(s.laag.lijn, QLine(xl, 361, xl, 26));
    EXPECT_EQ(s.laag.teksten[1].kleur, QColor(255, 0, 0));
    EXPECT_EQ(s.laag.teksten[2].kleur, QColor(0, 0, 255));
}

TEST_F(Proportie, SlidersExchangeAndStopAtTheAxisEnds)
{
    const tproportiebeeld b = indeling(3, 5, 4, 2);
    struct Geval {
        const char* naam;
        long double laag, hoog;
        bool sleeplaag; // the lower one is dragged
        long double nalaag, nahoog;
        bool sleepnahoog; // the dragged reference is the upper field afterwards
    };
    // When the values cross they are exchanged between the two fields, and the drag reference
    // moves along. In the first case 0.8 ends up in the upper field and sleep points there, so the
    // mouse keeps hold of the same value. Values outside the axis become 0 or 1.
    const Geval gevallen[] = {
        {"lower dragged past upper", 0.8L, 0.3L, true, 0.3L, 0.8L, true},
        {"upper dragged below lower", 0.6L, 0.1L, false, 0.1L, 0.6L, false},
        {"lower beyond the axis", 1.7L, 2.5L, true, 1, 1, false},
        {"upper below the axis", -0.5L, -0.2L, false, 0, 0, true},
        {"in order", 0.05L, 0.95L, true, 0.05L, 0.95L, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_schuif laag, hoog;
        laag.waarde = g.laag;
        hoog.waarde = g.hoog;
        t_schuif* sleep = g.sleeplaag ? &laag : &hoog;
        const tschuivenbeeld s = tekenschuiven(laag, hoog, sleep, assen, b.pixelsperwaarde, b.nulpixel, 13, 600,
                                               proportiepercentages(prior, posterior), QFont(), maat);
        // Compared exactly: an exchange has to hand over the value itself, not one worked back
        // from a rounded pixel.
        EXPECT_EQ(laag.waarde, g.nalaag);
        EXPECT_EQ(hoog.waarde, g.nahoog);
        // Compares addresses, because what matters is which of the two fields the drag continues
        // with.
        EXPECT_EQ(sleep, g.sleepnahoog ? &hoog : &laag);
        EXPECT_TRUE(s.laag.teksten[0].tekst.startsWith(QStringLiteral("<=")));
        EXPECT_LE(s.laag.x, s.hoog.x);
        EXPECT_GE(laag.pixel, 52);
        EXPECT_LE(hoog.pixel, 561);
    }
}

TEST_F(Proportie, PickingAndDragging)
{
    t_schuif laag, hoog;
    laag.pixel = 100;
    hoog.pixel = 103;
    struct Geval {
        int mx;
        t_schuif* verwacht;
    };
    // A slider is caught within 4 pixels, and the lower one is tried first. At 104 the upper
    // slider is nearer, 1 against 4, yet the lower one is chosen; from 105 the lower one is out of
    // reach.
    const Geval gevallen[] = {{96, &laag}, {95, nullptr}, {104, &laag}, {105, &hoog}, {107, &hoog}, {108, nullptr}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(kiesschuif(laag, hoog, g.mx), g.verwacht) << g.mx;

    // False means nothing changed: here the mouse is still on the slider's own pixel, and in the
    // next line no slider is held.
    EXPECT_FALSE(sleepnaar(&laag, 100, 509, 52));
    EXPECT_FALSE(sleepnaar(nullptr, 120, 509, 52));
    ASSERT_TRUE(sleepnaar(&laag, 306, 508, 52));
    // The value follows from the pixel: (306 - 52) / 508 = 0.5.
    EXPECT_NEAR(static_cast<double>(laag.waarde), 0.5, 1e-15);
}

// The legend's three texts in the fonts of the screen stand apart and clear of the right edge,
// at every width and font size the page can get.
TEST_F(Proportie, TheLegendStaysInsideThePictureInTheRealFonts)
{
    // This small image is not drawn on; it serves as the device on which the real fonts are
    // measured.
    QImage beeld(10, 10, QImage::Format_RGB32);
    const tapparaatmaat echt(&beeld);
    for (const int punt : {8, 10, 14}) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(punt);
        for (const int breedte : {300, 600, 1000}) {
            SCOPED_TRACE(std::to_string(punt) + " pt, " + std::to_string(breedte) + " px");
            tproportieinvoer in;
            in.a = in.b = 2;
            in.X = 3;
            in.f = 1;
            in.likelihood = true;
            const tproportiebeeld b = proportieindeling(in, breedte, 400, assen, prior, likelihood, posterior, font, echt);
            std::vector<test::ttekstvak> vakken;
            const char* namen[] = {"Prior", "Likelihood", "Posterior"};
            for (int r = 0; r < 3; ++r) {
                const QString t = QString::fromLatin1(namen[r]);
                // Rebuilds the place of each legend text from the layout: five text heights to the
                // right of legendax, with one line for each row.
                vakken.push_back({t, QRect(b.legendax + 5 * b.th, r * b.th, echt.breedte(font, t), echt.hoogte(font))});
            }
            // A gap of two pixels from the edge: touching it reads as cut.
            EXPECT_TRUE(test::vrijetekst(vakken, QRect(0, 0, breedte - 2, 400)));
        }
    }
}

} // namespace
} // namespace pm
