// The option-pricing tree: building, valuation against the arithmetic written out by hand,
// layout with fixed measures, and what the drawing writes.
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

#include "boomfixture.h"
#include "core/format.h"
#include "probability/varsopties.h"
#include "testsupport.h"

namespace pm {
namespace {

// "H" 14 high, "W" 10 wide and every other character 6, as in the fonts where "W" is the widest.
class OptieMaat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override
    {
        // "WWWW" measures 40 and "100.00" measures 36, so expected widths can be worked out by
        // hand from the characters.
        return 10 * static_cast<int>(t.count(QLatin1Char('W'))) + 6 * static_cast<int>(t.size() - t.count(QLatin1Char('W')));
    }
    // Half of this is the 7 that the layout tests find in halvehoogte.
    int hoogte(const QFont&) const override { return 14; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 11; }
};

tboomcanvas optiecanvas()
{
    tboomcanvas c;
    c.maat = std::make_shared<OptieMaat>();
    return c;
}

std::unique_ptr<toption> model(QImage* beeld = nullptr)
{
    // Without an image the tree can still be built and valued; the tests that draw into the
    // picture pass one.
    return toption::create(beeld, optiecanvas());
}

void bouw(toption& o, int lagen, bool recombinant)
{
    // maakboom reads both settings, and bereken needs the nodes it makes, so the order matters. A
    // size that maakboom refuses leaves the earlier nodes in place.
    o.lagen = lagen;
    o.recombinant = recombinant;
    o.maakboom();
    o.bereken();
}

int bladeren(const toption& o)
{
    int n = 0;
    for (const tknot& t : o.knopen)
        n += t.blad();
    return n;
}

QString tweedecimalen(long double v)
{
    return format(QStringLiteral("%.2f"), {v});
}

TEST(OptieBoom, NodeCounts)
{
    // With n layers a recombinant tree has (n + 1)(n + 2) / 2 nodes and n + 1 leaves: 199 x 200 /
    // 2 = 19900 for 198. A full tree has 2^(n + 1) - 1 nodes and 2^n leaves: 16383 and 8192 for
    // 13.
    struct Geval {
        const char* naam;
        int lagen;
        bool recombinant;
        std::size_t knopen;
        int bladeren;
    } gevallen[] = {
        {"recombinant 2", 2, true, 6, 3},   {"full 3", 3, false, 15, 8},     {"recombinant 0", 0, true, 1, 1},
        {"full 0", 0, false, 1, 1},         {"full 13", 13, false, 16383, 8192},
        {"recombinant 198", 198, true, 19900, 199}, {"negative as 0", -4, true, 1, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto o = model();
        bouw(*o, g.lagen, g.recombinant);
        EXPECT_TRUE(o->geldig);
        EXPECT_TRUE(o->waardefout().isEmpty());
        EXPECT_EQ(o->knopen.size(), g.knopen);
        EXPECT_EQ(bladeren(*o), g.bladeren);
    }
}

TEST(OptieBoom, TooLargeKeepsTheOldNodes)
{
    // These sizes start right after the largest accepted ones: 14 full layers need 32767 nodes and
    // 199 recombinant layers 20100. The last row has a node count far beyond 32 bits, so the count
    // must not wrap round to something small.
    struct Geval {
        const char* naam;
        int lagen;
        bool recombinant;
    } gevallen[] = {{"full 14", 14, false}, {"full 20", 20, false}, {"full 25", 25, false},
                    {"recombinant 199", 199, true}, {"huge", 2000000000, true}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto o = model();
        // Comparing the address as well as the size shows that the nodes were left alone, and not
        // replaced by an equal number of new ones.
        const tknot* voor = o->knopen.data();
        bouw(*o, g.lagen, g.recombinant);
        EXPECT_FALSE(o->geldig);
        EXPECT_EQ(o->boodschap, "Too many branches");
        EXPECT_EQ(o->waardefout(), "Too many branches");
        // The default tree has three recombinant layers: 4 x 5 / 2 = 10 nodes.
        EXPECT_EQ(o->knopen.size(), 10u);
        EXPECT_EQ(o->knopen.data(), voor);
        // An accepted size builds again.
        bouw(*o, 3, false);
        EXPECT_TRUE(o->geldig);
        EXPECT_EQ(o->knopen.size(), 15u);
    }
    EXPECT_EQ(toption::aantalknopen(20, false), 2097151);
    // Past a certain size the function gives up on the exact count, which would be 67108863 here,
    // and returns a number that is just too large.
    EXPECT_EQ(toption::aantalknopen(25, false), 20001);
}

// The put example: two layers, +0.2, -0.1, interest 0.05, both prices 100.
std::unique_ptr<toption> putvoorbeeld(bool recombinant, bool call = false)
{
    auto o = model();
    o->op = 0.2L;
    o->neer = -0.1L;
    o->rente = 0.05L;
    o->calloptie = call;
    bouw(*o, 2, recombinant);
    return o;
}

TEST(OptieWaardering, PutOfTwoLayers)
{
    auto o = putvoorbeeld(true);
    for (const tknot& t : o->knopen) {
        if (!t.blad()) {
            // q = (interest - bad) / (good - bad) = (0.05 + 0.1) / (0.2 + 0.1) = 0.5. Leaves have
            // no next layer, so their q is not looked at.
            EXPECT_NEAR(static_cast<double>(t.q), 0.5, 1e-15);
        }
    }
    // Leaves 3, 4, 5 in array order: two up, up and down, two down.
    const long double koersen[] = {144, 108, 81}, uitbetaald[] = {0, 0, 19};
    for (int i = 0; i < 3; ++i) {
        const tknot& b = o->knopen[static_cast<std::size_t>(3 + i)];
        ASSERT_TRUE(b.blad());
        EXPECT_NEAR(static_cast<double>(b.koers), static_cast<double>(koersen[i]), 1e-12);
        EXPECT_NEAR(static_cast<double>(b.optie), static_cast<double>(uitbetaald[i]), 1e-12);
    }
    // optiehw is the value discounted to time 0, two layers back for a leaf: 1.05 squared is
    // 1.1025. optie is the value at the node's own time.
    EXPECT_NEAR(static_cast<double>(o->knopen[5].optiehw), 19 / 1.1025, 1e-12);
    EXPECT_NEAR(static_cast<double>(o->knopen[5].optiehw), 17.23356, 1e-5);
    const tknot& na_neer = o->knopen[2];
    EXPECT_NEAR(static_cast<double>(na_neer.koers), 90, 1e-12);
    // Value at time 1: the expected payoff under q discounted one layer.
    EXPECT_NEAR(static_cast<double>(na_neer.optie), (0.5 * 0 + 0.5 * 19) / 1.05, 1e-12);
    EXPECT_NEAR(static_cast<double>(na_neer.optie), 9.047619, 1e-6);
    EXPECT_EQ(tweedecimalen(na_neer.optie), "9.05");
    const tknot& wortel = o->knopen[0];
    // Two steps down have a chance of 0.5 x 0.5 = 0.25 under q, and the other leaves pay nothing.
    EXPECT_NEAR(static_cast<double>(wortel.optie), 0.25 * 19 / 1.1025, 1e-12);
    EXPECT_NEAR(static_cast<double>(wortel.optie), 4.308390, 1e-6);
    EXPECT_EQ(tweedecimalen(wortel.optie), "4.31");
    // Shares: the spread of the option's present values over that of the stock's.
    const double pv_neer = 0.5 * 19 / 1.1025;
    // -8.6168 / 28.5714 = -0.3016. Both spreads are discounted by the same factor, so the ratio is
    // the one at time 1.
    const double delta = (0 - pv_neer) / (120 / 1.05 - 90 / 1.05);
    EXPECT_NEAR(static_cast<double>(wortel.delta), delta, 1e-12);
    EXPECT_EQ(wortel.teksten().size(), 1u);
    o->toonportefeuille = true;
    // The second amount is what the shares leave of the option's value: 4.308 + 0.3016 x 100 =
    // 34.47. The flag is read when the texts are asked for, so no new valuation is needed.
    EXPECT_EQ(wortel.teksten().back().second, "(S: -0.30,B: 34.47)");
    // A leaf has no next layer to hedge, so its portfolio line is there but empty.
    EXPECT_EQ(o->knopen[4].teksten().back().second, "");
}

TEST(OptieWaardering, CallAndFullTreeAgree)
{
    struct Geval {
        const char* naam;
        bool recombinant, call;
        double waarde;
        const char* getoond;
        const char* portefeuille;
    } gevallen[] = {
        {"put recombinant", true, false, 0.25 * 19 / 1.1025, "4.31", "(S: -0.30,B: 34.47)"},
        {"put full", false, false, 0.25 * 19 / 1.1025, "4.31", "(S: -0.30,B: 34.47)"},
        {"call recombinant", true, true, (0.25 * 44 + 0.5 * 8) / 1.1025, "13.61", "(S: 0.70,B: -56.24)"},
        {"call full", false, true, (0.25 * 44 + 0.5 * 8) / 1.1025, "13.61", "(S: 0.70,B: -56.24)"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto o = putvoorbeeld(g.recombinant, g.call);
        o->toonportefeuille = true;
        const tknot& w = o->knopen[0];
        EXPECT_NEAR(static_cast<double>(w.optie), g.waarde, 1e-12);
        EXPECT_EQ(tweedecimalen(w.optie), g.getoond);
        EXPECT_EQ(w.teksten().back().second, g.portefeuille);
    }
    EXPECT_NEAR((0.25 * 44 + 0.5 * 8) / 1.1025, 13.605442, 1e-6);
}

TEST(OptieWaardering, DefaultModel)
{
    auto o = model();
    EXPECT_EQ(o->knopen.size(), 10u);
    // The leaves come last in the array: 1 + 2 + 3 = 6 inner nodes go before them.
    EXPECT_EQ(o->eersteblad, 6);
    EXPECT_NEAR(static_cast<double>(o->knopen[0].q), 1.0 / 3, 1e-15);
    // A call without interest at q = 1/3. The leaves 172.8 and 129.6 pay 72.8 and 29.6 with
    // chances 1/27 and 6/27, which gives 250.4 / 27 = 9.2741.
    EXPECT_NEAR(static_cast<double>(o->knopen[0].optie), 9.2741, 1e-4);
    EXPECT_NEAR(static_cast<double>(o->knopen[6].koers), 172.8, 1e-12);
    EXPECT_NEAR(static_cast<double>(o->knopen[9].koers), 72.9, 1e-12);
}

TEST(OptieWaardering, UnusableValuesAreNotValued)
{
    struct Geval {
        const char* naam;
        long double op, neer, rente;
        const char* boodschap;
    } gevallen[] = {
        {"equal changes", 0.1L, 0.1L, 0, "The good and the bad change must differ"},
        {"interest -1", 0.2L, -0.1L, -1, "The interest must be greater than -1"},
        {"interest below -1", 0.2L, -0.1L, -3, "The interest must be greater than -1"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A QImage made with a size and format has undefined pixels, so the white corner further
        // on shows that teken filled the background although there was nothing to value.
        QImage beeld(200, 100, QImage::Format_ARGB32_Premultiplied);
        auto o = model(&beeld);
        const long double voor = o->knopen[0].optie;
        o->op = g.op;
        o->neer = g.neer;
        o->rente = g.rente;
        EXPECT_EQ(o->waardefout(), g.boodschap);
        o->bereken();
        // Nothing was divided: the last values stay, none became infinite or NaN.
        EXPECT_EQ(o->knopen[0].optie, voor);
        for (const tknot& t : o->knopen)
            EXPECT_TRUE(std::isfinite(static_cast<double>(t.q)));
        o->beschikbarebreedte = 200;
        o->beschikbarehoogte = 100;
        o->plaats(0, 0);
        o->teken();
        EXPECT_EQ(beeld.pixelColor(0, 0), QColor(Qt::white));
        // A usable value brings the valuation back.
        o->op = 0.2L;
        o->neer = -0.1L;
        o->rente = 0;
        EXPECT_TRUE(o->waardefout().isEmpty());
        // The nodes were kept, so correcting the three values and valuing again is enough;
        // maakboom is not needed.
        o->bereken();
        EXPECT_NEAR(static_cast<double>(o->knopen[0].optie), 9.2741, 1e-4);
    }
}

TEST(OptieLayout, ThreeLayersOnFixedMeasures)
{
    QImage beeld(800, 600, QImage::Format_ARGB32_Premultiplied);
    auto o = model(&beeld);
    EXPECT_EQ(o->halvehoogte, 7);
    o->beschikbarebreedte = 800;
    o->beschikbarehoogte = 600;
    o->plaats(0, 0);
    EXPECT_EQ(o->regels, 1);
    EXPECT_EQ(o->hoogtekrap(), 154);
    EXPECT_EQ(o->hoogteruim(), 238);
    EXPECT_EQ(o->boomhoogte, 238);
    EXPECT_EQ(o->bovenmarge, 181);
    EXPECT_EQ(o->tekenhoogte, 600);
    // Four times the 10 of "W": the prices of the default tree are narrower than this minimum.
    EXPECT_EQ(o->tekstbreedte, 40);
    EXPECT_EQ(o->knoopbreedte, 54);
    // Four columns of a 54 wide node and an 80 wide gap: 4 x 134 = 536. The rest is halved for the
    // left margin, (800 - 536) / 2 = 132, and likewise (600 - 238) / 2 = 181 at the top.
    EXPECT_EQ(o->breedteruim(800), 536);
    EXPECT_EQ(o->stapafstand, 80);
    EXPECT_EQ(o->linkermarge, 132);
    EXPECT_EQ(o->tekenbreedte, 800);
    const tknot& w = o->knopen[0];
    EXPECT_EQ(w.x, 132);
    EXPECT_EQ(w.boven, 181);
    EXPECT_EQ(w.onder, 419);
    EXPECT_EQ(w.y, 300);
    EXPECT_EQ(w.xrechts, 186);
    // One column further: 132 + 54 + 80 = 266. The upper half of the root's band, 181 to 300, has
    // its middle at 240, and the lower half, 300 to 419, at 359 with the half dropped.
    EXPECT_EQ(o->knopen[1].x, 266);
    EXPECT_EQ(o->knopen[1].y, 240);
    EXPECT_EQ(o->knopen[2].x, 266);
    EXPECT_EQ(o->knopen[2].y, 359);
    // Scrolling shifts everything.
    o->plaats(10, 20);
    EXPECT_EQ(o->knopen[0].x, 122);
    EXPECT_EQ(o->knopen[0].y, 280);
}

TEST(OptieLayout, SmallPictureAndFullTree)
{
    QImage beeld(100, 100, QImage::Format_ARGB32_Premultiplied);
    auto o = model(&beeld);
    bouw(*o, 3, false);
    o->beschikbarebreedte = 100;
    o->beschikbarehoogte = 100;
    o->plaats(0, 0);
    // 16 rows of 5 half heights each and the margin lines: taller than the picture.
    EXPECT_EQ(o->boomhoogte, 16 * 5 * 7 + 14);
    EXPECT_EQ(o->tekenhoogte, o->boomhoogte + 100);
    // Integer division gives a gap of 6, so the drawing is (6 + 54) x 4 = 240 wide and scrolls in
    // the picture of 100.
    EXPECT_EQ(o->stapafstand, 100 / 15);
    EXPECT_EQ(o->tekenbreedte, (100 / 15 + 54) * 4);
    // Each child takes half its parent's band.
    const tknot& w = o->knopen[0];
    // The bands meet at the same boundary, so the two subtrees neither overlap nor leave a gap.
    EXPECT_EQ(w.op->boven, w.boven);
    EXPECT_EQ(w.op->onder, (w.boven + w.onder) / 2);
    EXPECT_EQ(w.neer->boven, w.op->onder);
    EXPECT_EQ(w.neer->onder, w.onder);
}

// Each line alone, and a tree of one node: a value wider than "WWWW" widens every node to it.
TEST(OptieLayout, TheTextWidthIsThatOfTheWidestValue)
{
    for (int lagen : {3, 0})
        for (int regel = 0; regel < 4; ++regel) {
            SCOPED_TRACE(std::to_string(lagen) + " layers, line " + std::to_string(regel));
            auto o = model();
            bouw(*o, lagen, true);
            // A price far above the exercise price makes the option values long too: "100000.00"
            // takes 54 and "99900.00" takes 48, both past the 40 of "WWWW". This goes for the tree
            // of one node as well.
            o->koers = 100000;
            o->uitoefenprijs = 100;
            o->rente = 0.05L;
            o->toonkoers = regel == 0;
            o->toonkoershw = regel == 1;
            o->toonoptie = regel == 2;
            o->toonoptiehw = regel == 3;
            // Prices and interest do not change the number of nodes, so the tree is valued again
            // but not rebuilt; this must come before plaats, which measures the new texts.
            o->bereken();
            o->beschikbarebreedte = 800;
            o->beschikbarehoogte = 600;
            o->plaats(0, 0);
            const OptieMaat maat;
            // The widest text is searched for over all nodes here, apart from the layout's own
            // search, so that leaves and inner nodes both count.
            int breedste = 0;
            for (const tknot& t : o->knopen)
                for (const auto& [r, tekst] : t.teksten())
                    breedste = std::max(breedste, maat.breedte({}, tekst));
            EXPECT_GT(breedste, 40);
            EXPECT_EQ(o->tekstbreedte, breedste);
        }
}

TEST(OptieTekening, FiveQuantitiesAndTheLeafPortfolio)
{
    QImage beeld(800, 600, QImage::Format_ARGB32_Premultiplied);
    auto o = model(&beeld);
    o->toonkoershw = o->toonoptie = o->toonoptiehw = o->toonportefeuille = true;
    o->beschikbarebreedte = 800;
    o->beschikbarehoogte = 600;
    o->plaats(0, 0);
    EXPECT_EQ(o->regels, 5);
    // The portfolio texts are wider than "WWWWWWW": the widest sets the node's text width.
    QString breedste;
    for (const tknot& t : o->knopen)
        for (const auto& [regel, tekst] : t.teksten())
            if (tekst.size() > breedste.size())
                breedste = tekst;
    // Where both next prices lie above 100, the call moves along with the share: at price 144 it
    // is worth 44, so one share and a debt of 100 replace it. There is no interest, so that debt
    // is not discounted.
    EXPECT_EQ(breedste, "(S: 1.00,B: -100.00)");
    EXPECT_EQ(o->tekstbreedte, 6 * 20);
    EXPECT_EQ(o->knoopbreedte, 6 * 20 + 14);
    test::Opname opname(800, 600);
    {
        QPainter p(&opname);
        o->teken(p);
    }
    // Six inner nodes with five texts, four leaves with four.
    EXPECT_EQ(opname.teksten.size(), 6u * 5 + 4u * 4);
    // The six inner nodes have two edges each.
    EXPECT_EQ(opname.aantal(test::Opname::Vorm::lijn), 12);
    EXPECT_TRUE(opname.heeft(QStringLiteral("172.80")));
    EXPECT_TRUE(opname.heeft(QStringLiteral("9.27")));
    for (const auto& t : opname.teksten)
        EXPECT_FALSE(t.tekst.isEmpty());
}

TEST(OptieTekening, Renders)
{
    struct Geval {
        const char* bestand;
        int lagen;
        bool recombinant, alles, put;
    } gevallen[] = {{"options_default_all.png", 3, true, true, false},
                    {"options_full4.png", 4, false, false, false},
                    {"options_put.png", 2, true, true, true}};
    for (const auto& g : gevallen) {
        QImage beeld(900, 600, QImage::Format_ARGB32_Premultiplied);
        // No canvas is passed, so this uses the defaults of the tree instead of the fixed
        // measures; only the saving is checked.
        auto o = toption::create(&beeld);
        o->tekstkleuren = {Qt::black, QColor(0x800000), QColor(0xFF00FF), QColor(0xFF0000), QColor(0x0000FF)};
        // With the default prices and changes this row is the put example above, so its picture
        // should show 4.31 at the root.
        if (g.put) {
            o->rente = 0.05L;
            o->calloptie = false;
        }
        o->toonkoershw = o->toonoptie = o->toonoptiehw = o->toonportefeuille = g.alles;
        // Values the tree as well, so the interest and the kind of option must be set by now;
        // plaats then needs the finished texts, and teken the positions.
        bouw(*o, g.lagen, g.recombinant);
        o->beschikbarebreedte = 900;
        o->beschikbarehoogte = 600;
        o->plaats(0, 0);
        o->teken();
        EXPECT_TRUE(beeld.save(test::renderFolder("probability") + "/" + g.bestand));
    }
}

} // namespace
} // namespace pm
