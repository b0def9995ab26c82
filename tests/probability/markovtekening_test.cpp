// The state diagram as plain functions: placement, arcs, token blocks, hit tests and what the
// drawing of a matrix holds, with fixed text measures.
#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>

#include "boomfixture.h"
#include "core/vars.h"
#include "probability/markovtekening.h"

namespace pm::varsmarkov {
namespace {

using test::vastecanvas;

// Checks the geometry and drawing contents of a state diagram without a window. The first tests
// call the plain functions directly: automatic placement, arrow curves, token positions and hit
// tests. The later ones place a matrix, hand it to diagramvorm with a fixed-measure canvas and
// inspect the returned shapes. That call also writes back into the matrix: hit areas, active flags
// and name rectangles, so some checks read the matrix after drawing. States count from 1 in the
// matrix, but the drawing lists them from 0.
struct Plek {
    int x, y, hoek, lus;
};

TEST(MarkovPlacement, AutomaticPlacementTable)
{
    struct Rij {
        const char* naam;
        int n, W, H;
        std::vector<Plek> plekken;
    };
    // Five states split into rows of two and three. The upper row steps 900 / 3 = 300 to the
    // right; the lower row steps 900 / 4 = 225 and runs back from 675 to 225. Loop sizes 40 and 32
    // are 50 / 2 + 15 and 35 / 2 + 15 in whole numbers, from the default half width and half
    // height.
    const Rij rijen[] = {
        {"5 states in 900 x 450", 5, 900, 450,
         {{300, 150, 180, 32}, {600, 150, 0, 40}, {675, 300, 0, 40}, {450, 300, 90, 40}, {225, 300, 180, 32}}},
        {"3 states in 600 x 300", 3, 600, 300, {{120, 200, 90, 40}, {240, 100, 270, 40}, {360, 200, 0, 40}}},
        {"4 states in 800 x 300", 4, 800, 300,
         {{266, 100, 180, 32}, {533, 100, 0, 40}, {533, 200, 0, 40}, {266, 200, 180, 32}}},
        {"2 states in 800 x 300", 2, 800, 300, {{200, 150, 180, 32}, {400, 150, 0, 40}}},
        {"7 states in 800 x 300", 7, 800, 300,
         {{200, 100, 180, 32}, {400, 100, 270, 40}, {600, 100, 0, 40}, {640, 200, 0, 40},
          {480, 200, 90, 40}, {320, 200, 90, 40}, {160, 200, 180, 32}}},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.naam);
        auto m = tmatrix::markovvoorbeeld(r.n);
        ASSERT_TRUE(moetplaatsen(*m));
        plaatstoestanden(*m, r.W, r.H);
        EXPECT_FALSE(moetplaatsen(*m));
        for (int i = 1; i <= r.n; ++i) {
            const tpunt& p = m->toestanden[i];
            // Slot 0 of the matrix's state list is not a state, whereas the expected list starts
            // at 0.
            const Plek& e = r.plekken[i - 1];
            EXPECT_EQ(QPoint(p.x, p.y), QPoint(e.x, e.y)) << "state " << i;
            EXPECT_EQ(p.lushoek, e.hoek) << "state " << i;
            EXPECT_EQ(p.lusgrootte, e.lus) << "state " << i;
        }
    }
}

TEST(MarkovPlacement, StatePlacedByHandKeepsItsPlaceAfterReading)
{
    tmatricen l;
    l.matrices.push_back(tmatrix::markovvoorbeeld(3));
    tmatrix& m = *l.matrices[0];
    plaatstoestanden(m, 600, 300);
    // Only state 1 is moved, after the automatic placement, so state 2 can show that the positions
    // from that placement survive the file as well.
    m.toestanden[1].x = 17;
    m.toestanden[1].y = 23;
    QByteArray bytes;
    QBuffer uit(&bytes);
    uit.open(QIODevice::WriteOnly);
    BinaryStream s(uit);
    l.schrijf(s);
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    BinaryStream r(in);
    tmatricen t;
    ASSERT_EQ(t.lees(r), tleesuitkomst::gelezen);
    const tmatrix& g = *t.matrices[0];
    EXPECT_FALSE(moetplaatsen(g));
    EXPECT_EQ(QPoint(g.toestanden[1].x, g.toestanden[1].y), QPoint(17, 23));
    EXPECT_EQ(QPoint(g.toestanden[2].x, g.toestanden[2].y), QPoint(240, 100));
}

// Two states at (100, 100) and (300, 100), default sizes.
std::unique_ptr<tmatrix> tweestanden()
{
    // The default half sizes are 50 by 35, so the facing edges lie at x = 150 and x = 250. Writing
    // the coordinates directly skips plaatstoestanden, so loop angle and loop size stay at 0.
    auto m = tmatrix::markovvoorbeeld(2);
    m->toestanden[1].x = 100;
    m->toestanden[1].y = 100;
    m->toestanden[2].x = 300;
    m->toestanden[2].y = 100;
    return m;
}

long double ellipswaarde(const tpunt& p, QPoint q)
{
    // Evaluates the ellipse equation: below 1 is inside, 1 is the edge, above 1 is outside. For
    // the state at (100, 100), point (150, 100) gives (50 / 50)² + 0 = 1. The casts keep the
    // division from being done in whole numbers; both half sizes must be nonzero.
    const long double a = (q.x() - static_cast<long double>(p.x)) / p.halvebreedte;
    const long double b = (q.y() - static_cast<long double>(p.y)) / p.halvehoogte;
    return a * a + b * b;
}

TEST(MarkovArc, HitAreaApexAndArrowhead)
{
    auto m = tweestanden();
    const tpunt &a = m->toestanden[1], &b = m->toestanden[2];
    // The matrix is indexed target first, source second, while pijlvorm takes source first:
    // pijl(2, 1) is the arrow from state 1 to state 2.
    const tpijlvorm heen = pijlvorm(a, b, m->pijl(2, 1));
    // The arrow's default width of 50 is laid off on both sides of the centre line y = 100, which
    // gives a band from 50 to 150. The apex lies on one of its long sides.
    EXPECT_EQ(heen.hitgebied, (std::array<QPoint, 4>{QPoint(100, 50), QPoint(300, 50), QPoint(300, 150), QPoint(100, 150)}));
    EXPECT_EQ(heen.top, QPoint(200, 150));
    // The return arrow has the same flip but runs the other way, so it bulges to the opposite side
    // and the two curves stay apart.
    const tpijlvorm terug = pijlvorm(b, a, m->pijl(1, 2));
    EXPECT_EQ(terug.top, QPoint(200, 50));

    // The curve starts on a's edge, ends on b's, and the head is 15 pixels long.
    ASSERT_FALSE(heen.lijnen.empty());
    // The tolerance allows for whole-pixel coordinates: one pixel beyond the side of this ellipse
    // already gives (51 / 50)² = 1.04.
    EXPECT_NEAR(static_cast<double>(ellipswaarde(a, heen.lijnen.front().p2())), 1.0, 0.1);
    ASSERT_EQ(heen.kop.size(), 3u);
    const QPoint tip = heen.kop[0].p1();
    EXPECT_NEAR(static_cast<double>(ellipswaarde(b, tip)), 1.0, 0.1);
    // The head's first line starts at the tip; its third is the axis, whose length is the head's
    // length.
    const QLine as = heen.kop[2];
    EXPECT_NEAR(std::hypot(as.dx(), as.dy()), 15.0, 1.0);
    for (const QLine& l : heen.lijnen) {
        EXPECT_GE(ellipswaarde(a, l.p2()), 0.9L) << "no line ends inside a";
        EXPECT_GE(ellipswaarde(b, l.p2()), 0.9L) << "no line ends inside b";
    }

    // Flip 0 bulges to the other side.
    tverbinding omgekeerd = m->pijl(2, 1);
    omgekeerd.flip = 0;
    EXPECT_EQ(pijlvorm(a, b, omgekeerd).top, QPoint(200, 50));
}

TEST(MarkovArc, SelfLoopStartsAndEndsOnItsState)
{
    auto m = tweestanden();
    tpunt& a = m->toestanden[1];
    // The loop starts from a point 30 pixels inside the right edge, 150 - 30 = 120, and the loop
    // size of 40 is its half length along the angle. Both values must be set here because no
    // placement has run.
    a.lushoek = 0;
    a.lusgrootte = 40;
    const tpijlvorm lus = pijlvorm(a, a, m->pijl(1, 1));
    // O = (120, 100), M = (160, 100): the far end of the loop at 200, its apex 50 below M.
    EXPECT_EQ(lus.top, QPoint(160, 150));
    EXPECT_EQ(lus.hitgebied[0], QPoint(120, 50));
    EXPECT_EQ(lus.hitgebied[2], QPoint(200, 150));
    ASSERT_EQ(lus.kop.size(), 3u);
    EXPECT_NEAR(static_cast<double>(ellipswaarde(a, lus.kop[0].p1())), 1.0, 0.1);
}

TEST(MarkovTokens, BlockPositionsBySide)
{
    tpunt p(1, 2);
    p.x = 400;
    p.y = 300;
    struct Rij {
        std::uint8_t kant;
        int k;
        QPoint midden;
    };
    // Tokens stand 10 pixels apart in stacks of five, with an empty column after 25. Token 26 on
    // side 0 is in stack 5, row 1; the gap makes that column 6, so it lands at 410 + 60 = 470 and
    // 335 + 10 = 345. Side 0 is below the state, 1 above, 2 left and 3 right. An unknown side such
    // as 9 is laid out as side 2.
    const Rij rijen[] = {
        {0, 0, {410, 335}},  {0, 26, {470, 345}}, {3, 24, {500, 260}}, {3, 25, {520, 300}},
        {1, 0, {400, 255}},  {1, 6, {410, 245}},  {2, 0, {340, 300}},  {2, 5, {330, 300}},
        {9, 0, {340, 300}},
    };
    for (const Rij& r : rijen) {
        p.tokenkant = r.kant;
        EXPECT_EQ(tokenmidden(p, r.k), r.midden) << "side " << int(r.kant) << " token " << r.k;
    }
}

TEST(MarkovTokens, ColoursRepeatFromStateThirteen)
{
    EXPECT_EQ(tokenkleur(1), kleuren[1]);
    EXPECT_EQ(tokenkleur(12), kleuren[12]);
    EXPECT_EQ(tokenkleur(13), kleuren[1]);
    EXPECT_EQ(tokenkleur(24), kleuren[12]);
    // Twelve colours repeat, counted from index 1: (27 - 1) mod 12 + 1 = 3.
    EXPECT_EQ(tokenkleur(27), kleuren[3]);
}

TEST(MarkovHits, StatesNamesAndArrows)
{
    auto m = tweestanden();
    m->toestanden[2].x = 180; // overlaps state 1
    // With centres at 100 and 180 and half widths of 50, the ellipses share x = 130 to 150, so
    // this point is inside both.
    EXPECT_EQ(toestandop(*m, 140, 100), 1) << "the lower number wins";
    EXPECT_EQ(toestandop(*m, 220, 100), 2);
    // Exactly 35 above the centre, so the ellipse equation gives 1, and a hit needs less than 1.
    // At x = 51 below it gives (49 / 50)² = 0.96, which does hit.
    EXPECT_EQ(toestandop(*m, 100, 65), 0) << "on the edge is outside";
    EXPECT_EQ(toestandop(*m, 50, 100), 0) << "on the edge is outside";
    EXPECT_EQ(toestandop(*m, 51, 100), 1);

    m->toestanden[1].labelrechthoek = {97, 87, 103, 100};
    EXPECT_TRUE(opnaam(m->toestanden[1], 100, 95));
    EXPECT_FALSE(opnaam(m->toestanden[1], 97, 95)) << "the frame is outside";
    EXPECT_FALSE(opnaam(m->toestanden[1], 100, 100));

    const std::array<QPoint, 4> recht{QPoint(100, 50), QPoint(300, 50), QPoint(300, 150), QPoint(100, 150)};
    EXPECT_TRUE(inhitgebied(recht, 200, 100));
    // Of two horizontal edges only the upper belongs to the area: y = 50 hits and y = 150 does
    // not.
    EXPECT_TRUE(inhitgebied(recht, 200, 50)) << "the top edge counts";
    EXPECT_FALSE(inhitgebied(recht, 200, 150));
    EXPECT_FALSE(inhitgebied(recht, 301, 100));
    const std::array<QPoint, 4> schuin{QPoint(0, 100), QPoint(100, 0), QPoint(200, 100), QPoint(100, 200)};
    EXPECT_TRUE(inhitgebied(schuin, 100, 100));
    // This point is within the diamond's bounding box but beyond its slanted side x + y = 100, so
    // a test on the box alone would wrongly accept it.
    EXPECT_FALSE(inhitgebied(schuin, 20, 20));
}

const tpijlvorm* vindpijl(const tdiagramvorm& d, int naar, int van)
{
    // The result points into the drawing passed in, so that drawing must outlive it. Searching
    // every state's list means the caller need not know which state holds the arrow.
    for (const auto& t : d.toestanden)
        for (const auto& p : t.pijlen)
            if (p.naar == naar && p.van == van)
                return &p;
    return nullptr;
}

int pijlaantal(const tdiagramvorm& d)
{
    int n = 0;
    for (const auto& t : d.toestanden)
        n += static_cast<int>(t.pijlen.size());
    return n;
}

TEST(MarkovDrawing, SelectedCellIsRedUnlessWalking)
{
    auto m = tmatrix::markovvoorbeeld(4);
    plaatstoestanden(*m, 800, 300);
    tdiagramparameters p;
    // The selected row is the arrow's target and the selected column its source, so cell (4, 2)
    // marks the arrow from 2 to 4 and both its end states.
    p.geselecteerderij = 4;
    p.geselecteerdekolom = 2;
    tdiagramvorm d = diagramvorm(*m, p, vastecanvas());
    ASSERT_EQ(d.toestanden.size(), 4u);
    for (const auto& t : d.toestanden)
        EXPECT_EQ(t.rood, t.nummer == 2 || t.nummer == 4) << "state " << t.nummer;
    ASSERT_EQ(pijlaantal(d), 6);
    for (const auto& t : d.toestanden)
        for (const auto& f : t.pijlen)
            EXPECT_EQ(f.rood, f.naar == 4 && f.van == 2) << f.naar << " <- " << f.van;
    // Drawing stores the active flag and the hit area in the matrix itself, where later mouse
    // handling can find them.
    EXPECT_EQ(m->pijl(4, 2).actief, 1);
    EXPECT_EQ(m->pijl(4, 2).hitgebied, vindpijl(d, 4, 2)->hitgebied);
    EXPECT_TRUE(d.staptekst.isEmpty());

    berekentoestanden(*m);
    p.lopen = true;
    p.stap = 2;
    d = diagramvorm(*m, p, vastecanvas());
    for (const auto& t : d.toestanden) {
        EXPECT_FALSE(t.rood);
        for (const auto& f : t.pijlen)
            EXPECT_FALSE(f.rood);
    }
    // Drawing during a walk also clears the flag that the earlier drawing set, although the
    // selection in the parameters is unchanged.
    EXPECT_EQ(m->pijl(4, 2).actief, 0);
    EXPECT_EQ(d.staptekst, "Step 2");
    EXPECT_EQ(d.toestanden[2].waarde, "0.375");
}

TEST(MarkovDrawing, NamesValuesAndProbabilityTexts)
{
    auto m = tmatrix::markovvoorbeeld(4);
    plaatstoestanden(*m, 800, 300);
    // The name must be set before drawing, because diagramvorm measures it and stores the
    // rectangle that opnaam tests.
    m->toestandnamen[1] = "Start";
    const tdiagramvorm d = diagramvorm(*m, {}, vastecanvas());
    // 7 pixels a character, 13 high: "Start" is 35 wide.
    EXPECT_EQ(m->toestanden[1].labelrechthoek, (tklikvak{266 - 17, 100 - 13, 266 + 17, 100}));
    EXPECT_EQ(d.toestanden[0].naamplek, QPoint(249, 87));
    EXPECT_EQ(d.toestanden[0].waarde, "0.5");
    // Three characters of 7 pixels make 21, and 21 / 2 rounds down to 10.
    EXPECT_EQ(d.toestanden[0].waardeplek, QPoint(266 - 10, 100));
    EXPECT_EQ(d.toestanden[2].waarde, "0");
    const tpijlvorm* f = vindpijl(d, 2, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kanstekst, "0.5");
    EXPECT_EQ(f->kansplek, QPoint(f->top.x() - 10, f->top.y() - 13));
}

TEST(MarkovDrawing, ZeroProbabilityDrawsNoArrow)
{
    auto m = tmatrix::markovvoorbeeld(4);
    plaatstoestanden(*m, 800, 300);
    // The pointer is compared before the temporary drawing is destroyed. The checks that follow
    // look inside the arrow and therefore need a named drawing.
    EXPECT_EQ(vindpijl(diagramvorm(*m, {}, vastecanvas()), 1, 1), nullptr);
    m->zetcel(1, 1, 0.5L);
    const tdiagramvorm d = diagramvorm(*m, {}, vastecanvas());
    ASSERT_NE(vindpijl(d, 1, 1), nullptr);
    EXPECT_FALSE(vindpijl(d, 1, 1)->lijnen.empty());
    EXPECT_EQ(pijlaantal(d), 7);
}

TEST(MarkovDrawing, TokensBeforeAndDuringAWalk)
{
    auto m = tmatrix::markovvoorbeeld(4);
    plaatstoestanden(*m, 800, 300);
    m->bereid();
    m->toestanden[1].tokenaantal = 27;
    m->toestanden[2].tokenaantal = 73;
    tdiagramparameters p;
    p.tokenweergave = true;
    tdiagramvorm d = diagramvorm(*m, p, vastecanvas());
    ASSERT_EQ(d.toestanden[0].tokens.size(), 27u);
    EXPECT_EQ(d.toestanden[1].tokens.size(), 73u);
    EXPECT_EQ(d.toestanden[0].tokens[0].kleur, kleuren[1]);
    // state 1 has side top: the 26th token starts a column after an empty one
    EXPECT_EQ(d.toestanden[0].tokens[25].midden, QPoint(266 + 60, 100 - 35 - 10));

    berekentoestanden(*m);
    // The token tables are filled by hand after berekentoestanden, so the outcome does not hang on
    // a random walk. Tokens 0 to 29 stand in state 3 and the other 70 in state 4; the start states
    // alternate between 1 and 2.
    for (int t = 0; t < aantaltokens; ++t) {
        tokentoestanden[t] = t < 30 ? 3 : 4;
        tokenstarttoestanden[t] = t % 2 + 1;
    }
    p.lopen = true;
    p.stap = 5;
    d = diagramvorm(*m, p, vastecanvas());
    // State 1 still has a token count of 27, but during a walk the token table decides where
    // tokens are drawn.
    EXPECT_TRUE(d.toestanden[0].tokens.empty());
    ASSERT_EQ(d.toestanden[2].tokens.size(), 30u);
    EXPECT_EQ(d.toestanden[3].tokens.size(), 70u);
    EXPECT_EQ(d.toestanden[2].tokens[1].kleur, kleuren[2]) << "the colour of its start state";

    // A walk of a matrix that is not Markov moves and shows no tokens.
    m->zetcel(1, 1, 0.5L);
    m->bereid();
    d = diagramvorm(*m, p, vastecanvas());
    for (const auto& t : d.toestanden)
        EXPECT_TRUE(t.tokens.empty());
}

TEST(MarkovDrawing, HugeEllipsesAreClampedNotOverflowed)
{
    auto m = tmatrix::markovvoorbeeld(2);
    plaatstoestanden(*m, 800, 300);
    tpunt& a = m->toestanden[1];
    // Each half size fits in an int, but the full width of 4000000000 does not, so adding up
    // unclamped values would overflow.
    a.halvebreedte = 2000000000;
    a.halvehoogte = 2000000000;
    a.tokenkant = 3;
    a.tokenaantal = 30;
    a.lushoek = 0;
    a.lusgrootte = 2000000000;
    m->bereid();
    tdiagramparameters p;
    p.tokenweergave = true;
    const tdiagramvorm d = diagramvorm(*m, p, vastecanvas());
    EXPECT_EQ(d.toestanden[0].ellips.left(), -16000);
    EXPECT_EQ(d.toestanden[0].ellips.right(), 16000);
    EXPECT_EQ(d.toestanden[0].tokens[0].midden.x(), 16000);
    plaatstoestanden(*m, 800, 300);
    // The clamp applies to what is drawn; the stored loop size is still worked out from the full
    // half size, 2000000000 / 2 + 15, which fits in an int.
    EXPECT_EQ(m->toestanden[1].lusgrootte, 1000000015);
}

} // namespace
} // namespace pm::varsmarkov
