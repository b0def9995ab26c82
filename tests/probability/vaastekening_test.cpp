#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "boomfixture.h"
#include "testsupport.h"
#include "vaasfixture.h"

namespace pm::test {
namespace {

void plaats(tvaas& v, int b, int h, int hpos = 0, int vpos = 0)
{
    v.breedte = b;
    v.hoogte = h;
    v.plaatsboom(hpos, vpos);
}

TEST(VaasTekening, SplitTreeOfTwoDrawsInAWideViewport)
{
    auto v = bouw({3, 4, 2});
    plaats(*v, 600, 400);
    EXPECT_EQ(v->labelbreedte, 21);
    EXPECT_EQ(v->knoopbreedte, 35);
    EXPECT_EQ(v->gebruikthoogte, 224);
    EXPECT_EQ(v->boven, 88);
    EXPECT_EQ(v->tekenhoogte, 400);
    EXPECT_EQ(v->tussenruimte, 60);
    EXPECT_EQ(v->links, 157);
    EXPECT_EQ(v->tekenbreedte, 600);

    const tedge& w = *v->takken.front();
    EXPECT_EQ(w.boven, 88);
    EXPECT_EQ(w.onder, 312);
    EXPECT_EQ(w.ymidden, 200);
    EXPECT_EQ(w.x, 157);
    EXPECT_EQ(w.xrechts, 192);
    EXPECT_EQ(w.tak1->ymidden, 144);
    EXPECT_EQ(w.tak2->ymidden, 256);
    EXPECT_EQ(w.tak1->x, 252);
    EXPECT_EQ(w.tak2->x, 252);

    // Scrolling moves every node by the scroll position.
    plaats(*v, 600, 400, 30, 50);
    EXPECT_EQ(w.x, 127);
    EXPECT_EQ(w.ymidden, 150);
    EXPECT_EQ(w.tak2->ymidden, 206);
}

TEST(VaasTekening, ASmallViewportGetsThePaintAreaOfTheMinimumSpacing)
{
    auto v = bouw({3, 4, 2});
    plaats(*v, 150, 60);
    // Hmin = 4 * 7 * 4, Wmin = (150 div 15 + 35) * 3.
    EXPECT_EQ(v->tekenhoogte, 112);
    EXPECT_EQ(v->gebruikthoogte, 112);
    EXPECT_EQ(v->boven, 0);
    EXPECT_EQ(v->tekenbreedte, 150); // Wmin 135 fits
    plaats(*v, 120, 60);
    EXPECT_EQ(v->tekenbreedte, (120 / 15 + 35) * 3);
    EXPECT_EQ(v->tussenruimte, 120 / 15);
    EXPECT_EQ(v->links, 0);
    EXPECT_EQ(v->takken.front()->tak1->x, 35 + 8);
}

TEST(VaasTekening, CombinedTreeGivesEveryNodeOfALevelItsOwnBand)
{
    auto v = bouw({2, 3, 2, false, true});
    plaats(*v, 600, 400);
    // Three rows: Hpref 168 fits, centred.
    EXPECT_EQ(v->gebruikthoogte, 168);
    EXPECT_EQ(v->boven, 116);
    const auto rij = niveau(*v, 2);
    ASSERT_EQ(rij.size(), 3u);
    EXPECT_EQ(rij[0]->boven, 116);
    EXPECT_EQ(rij[1]->boven, 116 + 56);
    EXPECT_EQ(rij[2]->onder, 116 + 168);
    EXPECT_EQ(rij[0]->x, rij[2]->x);
    EXPECT_EQ(rij[0]->x, v->takken.front()->x + 2 * (v->knoopbreedte + v->tussenruimte));
}

TEST(VaasTekening, DeepChainsStayWithinTheSafePaintHeight)
{
    auto v = bouw({0, 150, 150, false});
    ASSERT_EQ(v->takken.size(), 151u);
    plaats(*v, 600, 400);
    EXPECT_LE(v->tekenhoogte, 16000);
    EXPECT_LE(v->gebruikthoogte, 16000);
    EXPECT_GE(v->gebruikthoogte, 400);
    int vorige = v->takken.front()->ymidden;
    for (const auto& k : v->takken) {
        EXPECT_GE(k->boven, v->boven);
        EXPECT_LE(k->onder, v->boven + v->gebruikthoogte);
        EXPECT_GE(k->ymidden, vorige);
        vorige = k->ymidden;
    }
    // Also drawn without fault.
    QImage beeld;
    v->bitmap = &beeld;
    plaats(*v, 600, 400, 0, 15000);
    v->teken();
    EXPECT_EQ(beeld.size(), QSize(600, 400));
}

int geleVakken(const Opname& o)
{
    int n = 0;
    for (const auto& vorm : o.vormen)
        n += vorm.soort == Opname::Vorm::rechthoek && vorm.pen.isValid() && vorm.vulling == QColor(255, 255, 0);
    return n;
}

TEST(VaasTekening, WithTheTableTheLeavesGetNoYellowBox)
{
    auto v = bouw({3, 4, 2});
    v->kansknoop = true;
    plaats(*v, 800, 600);
    {
        Opname o(800, 600);
        QPainter p(&o);
        EXPECT_TRUE(v->teken(p));
        EXPECT_EQ(geleVakken(o), 7);
        EXPECT_FALSE(o.heeft("Result"));
    }
    v->tabel = true;
    v->breuken = true;
    plaats(*v, 800, 600);
    Opname o(800, 600);
    QPainter p(&o);
    while (!v->teken(p)) {
    }
    EXPECT_EQ(geleVakken(o), 3);
    EXPECT_TRUE(o.heeft("Result"));
    EXPECT_TRUE(o.heeft("Probabilities"));
    // One row a leaf, right of the leaves, at the leaf's height.
    for (const char* t : {"9/49", "12/49", "16/49"})
        EXPECT_TRUE(o.heeft(QString::fromUtf8(t))) << t;
    const tedge& rr = knoop(*v, "RR");
    EXPECT_EQ(v->tabelx, rr.xrechts + 5);
    EXPECT_EQ(v->rechtergrens, v->tabelrechts);
    EXPECT_EQ(v->scheidingx, v->tabelx + std::max(2 * 2 * 7, 6 * 7 + 10) + 10);
    int rijbollen = 0;
    for (const auto& vorm : o.vormen)
        rijbollen += vorm.soort == Opname::Vorm::ellips && vorm.vak.left() > v->tabelx;
    EXPECT_EQ(rijbollen, 4 * 2);
}

TEST(VaasTekening, ThePaintAreaGrowsToWhatWasDrawn)
{
    // Six draws in a narrow viewport: the table runs past the minimum width.
    auto v = bouw({3, 4, 6});
    v->tabel = true;
    plaats(*v, 200, 400);
    const int voor = v->tekenbreedte;
    Opname o(200, 400);
    QPainter p(&o);
    EXPECT_FALSE(v->teken(p));
    EXPECT_EQ(v->tekenbreedte, v->rechtergrens + 20);
    EXPECT_GT(v->tekenbreedte, voor);
    EXPECT_TRUE(v->teken(p));
}

// With the fixed measures (7 pixels a character, 14 high): where the texts need more room than
// the viewport's spacing gives, the gap is what they need and the tree stays centred.
TEST(VaasTekening, TheGapBetweenLevelsIsWhatTheTextsNeed)
{
    {
        // Branch texts "42.9%" and "57.1 %" end before the child: 3 x (42 + 2), not 600 / 10.
        auto v = bouw({3, 4, 2});
        v->kanstak = true;
        plaats(*v, 600, 400);
        EXPECT_EQ(v->tussenruimte, 3 * (42 + 2));
        EXPECT_EQ(v->links, (600 - (3 * 35 + 2 * 132 + 20)) / 2);
        EXPECT_EQ(v->tekenbreedte, 600);
    }
    {
        // A colour the urn lacks has no branch: only "100.0%" is measured.
        auto v = bouw({3, 0, 2});
        v->kanstak = true;
        plaats(*v, 600, 400);
        EXPECT_EQ(v->tussenruimte, 3 * (42 + 2));
    }
    {
        // Fractions: the yellow boxes of "12/49" (45 wide) before the branch texts two thirds along.
        auto v = bouw({3, 4, 3});
        v->breuken = v->kanstak = v->kansknoop = true;
        plaats(*v, 600, 400);
        EXPECT_EQ(v->tussenruimte, (3 * (45 + 2) + 1) / 2);
        // The leaves' boxes of "27/343" stand right of the last level.
        EXPECT_EQ(v->links, (600 - (4 * 35 + 3 * 71 + 52 + 20)) / 2);
    }
    {
        // Boxes only, in a viewport narrower than the tree: no margin, and the paint area grows.
        auto v = bouw({3, 4, 2});
        v->breuken = v->kansknoop = true;
        plaats(*v, 150, 400);
        EXPECT_EQ(v->tussenruimte, 31 + 2);
        EXPECT_EQ(v->links, 0);
        EXPECT_EQ(v->tekenbreedte, 3 * 35 + 2 * 33 + 45 + 20);
    }
    {
        // Where the texts fit, the spacing stays as the viewport gives it.
        auto v = bouw({3, 4, 2});
        v->breuken = v->kansknoop = true;
        plaats(*v, 600, 400);
        EXPECT_EQ(v->tussenruimte, 60);
        EXPECT_EQ(v->links, 157);
    }
}

TEST(VaasTekening, TheCombinedTreeIsAsHighAsItsLevelsAndTextsNeed)
{
    {
        // Two branch texts that meet in a child stand a third of their parents' distance apart:
        // three rows of 14 + 2 for each node of the fullest parent level (3).
        auto v = bouw({3, 4, 3, true, true});
        v->kanstak = true;
        plaats(*v, 600, 50);
        EXPECT_EQ(v->tekenhoogte, 3 * 16 * 3);
    }
    {
        // With replacement every level holds one node more, also with a single ball in the urn.
        auto v = bouw({1, 0, 4, true, true});
        plaats(*v, 600, 50);
        EXPECT_EQ(v->tekenhoogte, 4 * 7 * 5);
        EXPECT_EQ(niveau(*v, 4).size(), 5u);
    }
    {
        // The table's header has its room above every band, not only the root's.
        auto v = bouw({3, 4, 3, false, true});
        v->tabel = true;
        plaats(*v, 600, 50);
        for (const auto& k : v->takken)
            EXPECT_GE(k->boven, v->boven + 3 * 7);
        // The result column holds the two "%3d" counts with their balls.
        Opname o(v->tekenbreedte, v->tekenhoogte);
        QPainter p(&o);
        while (!v->teken(p)) {
        }
        EXPECT_EQ(v->scheidingx, v->tabelx + 3 * 7 + 3 * 7 + 4 * 7 + 17 + 10);
    }
}

struct Tekstgeval {
    const char* naam;
    Urn urn;
    bool breuken, kanstak, kansknoop, tabel;
};

// The viewport of the window at 1024 x 768, one a quarter of that, and one too small for
// anything, where the paint area takes its smallest size.
TEST(VaasTekening, NoTextLeavesThePaintAreaOrCrossesAnotherAtTheFirstAndTheSmallestSize)
{
    const Tekstgeval gevallen[] = {
        {"split, fractions", {3, 4, 4}, true, true, true, false},
        {"split, percentages", {3, 4, 4}, false, true, true, false},
        {"split, percentages, table", {3, 4, 4}, false, true, true, true},
        {"split without replacement, fractions, table", {3, 4, 4, false}, true, true, true, true},
        {"combined, fractions", {3, 4, 4, true, true}, true, true, true, false},
        {"combined, percentages, table", {3, 4, 4, true, true}, false, true, true, true},
        {"combined without replacement, fractions, table", {3, 4, 3, false, true}, true, true, true, true},
        {"combined without replacement, percentages, table", {3, 4, 3, false, true}, false, true, true, true},
        {"combined, eight draws, percentages, table", {3, 4, 8, true, true}, false, true, true, true},
        {"large counts, fractions", {4999, 5000, 3}, true, true, true, false},
        {"large counts, combined, table", {4999, 5000, 3, true, true}, false, true, true, true},
        {"branch texts only", {3, 4, 4, true, true}, false, true, false, false},
        {"node boxes only", {3, 4, 4}, true, false, true, false},
        // One ball: with replacement the levels still grow by one node each.
        {"one ball, combined, table", {1, 0, 4, true, true}, false, true, true, true},
    };
    const QSize maten[] = {QSize(1022, 617), QSize(511, 308), QSize(1, 1)};
    for (const Tekstgeval& g : gevallen)
        for (const QSize& maat : maten) {
            SCOPED_TRACE(std::string(g.naam) + " at " + std::to_string(maat.width()) + "x" +
                         std::to_string(maat.height()));
            auto v = bouw(g.urn);
            v->breuken = g.breuken;
            v->kanstak = g.kanstak;
            v->kansknoop = g.kansknoop;
            v->tabel = g.tabel;
            const Urnteksten u = tekenurn(*v, maat.width(), maat.height());
            EXPECT_TRUE(urnvrij(*v, u));
        }
}

// Pictures for a person to look at, in the bitmap's own font: the whole paint area the viewport
// of b x h gives.
void bewaar(tvaas& v, const QString& naam, int b = 900, int h = 600)
{
    tekenurn(v, b, h);
    QImage beeld(std::max(b, v.tekenbreedte), std::max(h, v.tekenhoogte), QImage::Format_RGB32);
    QPainter p(&beeld);
    while (!v.teken(p)) {
    }
    p.end();
    ASSERT_TRUE(beeld.save(QDir(renderFolder("probability")).filePath(naam)));
}

TEST(VaasTekening, Renders)
{
    auto a = bouw({3, 4, 3});
    a->breuken = a->kanstak = a->kansknoop = true;
    bewaar(*a, "urn-split-fractions.png");
    bewaar(*a, "urn-split-fractions-smallest.png", 1, 1);
    auto b = bouw({3, 4, 3, false, true});
    b->kanstak = b->kansknoop = b->tabel = true;
    bewaar(*b, "urn-combined-table.png");
    bewaar(*b, "urn-combined-table-smallest.png", 1, 1);
    auto c = bouw({4999, 5000, 5});
    c->breuken = c->kanstak = c->kansknoop = true;
    bewaar(*c, "urn-split-large.png");
    auto d = bouw({3, 4, 4, true, true});
    d->kanstak = d->kansknoop = d->tabel = true;
    bewaar(*d, "urn-combined-percentages-table-smallest.png", 1, 1);
}

} // namespace
} // namespace pm::test
