// Layout of game trees with fixed measures, the separation of information sets, fitting, zoom,
// the hit test, and what the drawing puts on the picture with the analysis marks set by hand.
#include <QPainter>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/tekenen.h"
#include "gamesfixture.h"
#include "testsupport.h"
#include "vastemaat.h"

namespace pm {
namespace {

using test::knoop;
using test::takken;
using test::uitbetaal;
using test::verbind;
using test::zetspeler;

void meet(tgamesboom& g)
{
    g.maat = std::make_shared<test::Acht>();
    g.herberekenen();
    g.berekengrenzen();
}

std::vector<tgamestak*> kolom(tgamesboom& g, std::int32_t diepte)
{
    std::vector<tgamestak*> knopen;
    std::vector<tgamestak*> rij{g.wortel.get()};
    for (std::int32_t d = 1; d < diepte; ++d) {
        std::vector<tgamestak*> volgende;
        for (tgamestak* t : rij)
            for (auto& k : t->kinderen)
                volgende.push_back(k.get());
        rij = std::move(volgende);
    }
    return rij;
}

tklikvak vak(const tbreukrechthoek& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// Whether the picture shows, in the box, the text as a painter writes it by its top left corner
// in the canvas font and that colour on white.
bool toont(const QImage& beeld, const tklikvak& vak, std::int32_t x, std::int32_t y, const QString& tekst,
           std::int32_t kleur, bool schuin = false)
{
    QImage eigen(beeld.size(), beeld.format());
    eigen.setDotsPerMeterX(beeld.dotsPerMeterX());
    eigen.setDotsPerMeterY(beeld.dotsPerMeterY());
    eigen.fill(Qt::white);
    {
        QPainter p(&eigen);
        QFont f = spelcanvasfont();
        f.setItalic(schuin);
        p.setFont(f);
        p.setPen(tcolorToQColor(static_cast<TColor>(kleur)));
        p.drawText(x, y + p.fontMetrics().ascent(), tekst);
    }
    const QRect r(QPoint(vak.left, vak.top), QPoint(vak.right - 1, vak.bottom - 1));
    return beeld.copy(r) == eigen.copy(r);
}

TEST(GameLayout, TheExampleGame)
{
    test::Spel s(false);
    tgamesboom& g = *s.g;
    meet(g);
    EXPECT_EQ(g.knoopgrootte, 9);
    EXPECT_EQ(g.halveknoop, 4);
    EXPECT_EQ(g.wwbreedte, 16);
    EXPECT_EQ(g.bladafstand, 54);
    EXPECT_EQ(g.kolombreedte, 128);

    const std::int32_t X = g.wortel->x;
    const struct {
        std::int32_t diepte;
        std::vector<std::int32_t> ys;
        std::int32_t x;
    } kolommen[] = {
        {1, {216}, X},
        {2, {108, 324}, X + 94},
        {3, {54, 162, 270, 378}, X + 188},
        {4, {27, 81, 135, 189, 243, 297, 351, 405}, X + 282},
    };
    for (const auto& k : kolommen) {
        SCOPED_TRACE(k.diepte);
        const auto knopen = kolom(g, k.diepte);
        ASSERT_EQ(knopen.size(), k.ys.size());
        for (std::size_t i = 0; i < knopen.size(); ++i) {
            EXPECT_EQ(knopen[i]->y, k.ys[i]);
            EXPECT_EQ(knopen[i]->x, k.x);
            if (k.diepte > 1) {
                EXPECT_EQ(knopen[i]->dx, 85);
            }
        }
    }
    EXPECT_EQ(g.wortel->symboolvak, (tklikvak{X, 212, X + 9, 220}));
    EXPECT_EQ(g.wortel->klikvak, (tklikvak{X - 9, 203, X + 18, 229}));
    EXPECT_EQ(g.grenzen, (tklikvak{X - 16, 10, X + 291, 422}));

    const tgamestak& blad = knoop(g, {"A", "1", "a"});
    const std::int32_t L = blad.x;
    EXPECT_EQ(vak(blad.uitbetalingen[1].vak), (tklikvak{L + 13, 18, L + 29, 36}));
    EXPECT_EQ(vak(blad.uitbetalingen[2].vak), (tklikvak{L + 33, 18, L + 49, 36}));
    EXPECT_EQ(blad.uitbetalingen[0].vak, tbreukrechthoek{}) << "chance's payoff is never placed";
    EXPECT_EQ(blad.onbepaaldvak, tklikvak{});
    // A leaf's bend lies a tenth of the way from its parent: 0.9 x 197 + 0.1 x 282 = 205.5.
    EXPECT_EQ(blad.labelvak, (tklikvak{X + 206, 27 - 18, X + 206 + 8 + 8, 27 - 18 + 19}));
    EXPECT_EQ(blad.lijnvak, (tklikvak{X + 206, 24, X + 382, 33}));
    EXPECT_EQ(blad.waardevak, (tklikvak{L - 32, 9, L, 27}));
}

TEST(GameLayout, TheLongestBranchNameWidensEveryColumn)
{
    test::Spel s(false);
    knoop(*s.g, {"A", "1"}).naam = QString(40, QLatin1Char('n'));
    meet(*s.g);
    EXPECT_EQ(s.g->kolombreedte, 428) << "72 + rounded(10/9 x 320)";
    EXPECT_EQ(knoop(*s.g, {"B", "2", "b"}).dx, 285);

    // Nine W and a short name stay below sixteen W.
    test::Spel kort(false);
    knoop(*kort.g, {"A"}).naam = QStringLiteral("Attack");
    meet(*kort.g);
    EXPECT_EQ(kort.g->kolombreedte, 128);
}

TEST(GameLayout, AChanceNodesBranchesCarryTheirProbabilityLabel)
{
    test::Spel s;
    tgamesboom& g = *s.g;
    takken(s.wortel(), {"x", "y"});
    zetspeler(s.wortel(), 0);
    s.wortel().kinderen[0]->kans.zettekst(QStringLiteral("1/4"));
    meet(g);
    const tgamestak& x = knoop(g, {"x"});
    const std::int32_t bocht = x.labelvak.left;
    // "1/4 " is four characters.
    EXPECT_EQ(vak(x.kans.vak), (tklikvak{bocht, x.y, bocht + 32 + 8, x.y + 19}));
    EXPECT_EQ(x.waardevak.top, x.y) << "the label top moves down to the branch";

    zetspeler(s.wortel(), 1);
    g.berekengrenzen();
    EXPECT_EQ(x.kans.vak, tbreukrechthoek{}) << "below a player there is no probability";
    EXPECT_EQ(x.waardevak.top, x.y - 18);
}

TEST(GameLayout, MixedProbabilitiesAreLaidOutFromTheBend)
{
    test::Spel s(false);
    tgamestak& a = knoop(*s.g, {"A"});
    a.gemengd = true;
    a.gemengdekansen.resize(2);
    a.gemengdekansen[0].zettekst(QStringLiteral("1/3"));
    a.gemengdekansen[1].zettekst(QStringLiteral("0"));
    meet(*s.g);
    const std::int32_t bocht = a.labelvak.left;
    EXPECT_EQ(vak(a.gemengdekansen[0].vak), (tklikvak{bocht, a.y + 8, bocht + 24, a.y + 26}));
    // "0" is narrower than "WW"; the next starts a quarter "WW" on.
    EXPECT_EQ(vak(a.gemengdekansen[1].vak), (tklikvak{bocht + 28, a.y + 8, bocht + 44, a.y + 26}));
}

// The root has two Player 1 nodes, each with two Player 2 nodes of two leaves.
struct Vierkolom {
    test::Spel s;
    tgamestak *a1, *a2, *b1, *b2;
    Vierkolom()
    {
        takken(s.wortel(), {"L", "R"});
        zetspeler(s.wortel(), 2);
        for (auto& p1 : s.wortel().kinderen) {
            takken(*p1, {"l", "r"});
            zetspeler(*p1, 1);
            for (auto& p2 : p1->kinderen) {
                takken(*p2, {"u", "d"});
                zetspeler(*p2, 2);
                for (auto& blad : p2->kinderen)
                    uitbetaal(*blad, "1", "2");
            }
        }
        a1 = &knoop(*s.g, {"L", "l"});
        a2 = &knoop(*s.g, {"L", "r"});
        b1 = &knoop(*s.g, {"R", "l"});
        b2 = &knoop(*s.g, {"R", "r"});
    }
};

TEST(GameLayout, OverlappingInformationSetsInOneColumnArePushedApart)
{
    Vierkolom v;
    tgamesboom& g = *v.s.g;
    meet(g);
    const std::int32_t kolomx = v.a1->x;
    std::vector<std::pair<std::int32_t, std::int32_t>> bladen;
    for (tgamestak* t : kolom(g, 4))
        bladen.emplace_back(t->x, t->y);

    verbind({v.a1, v.b1});
    verbind({v.a2, v.b2});
    g.herberekenen();
    g.berekengrenzen();
    EXPECT_EQ(v.a1->x, kolomx - 8);
    EXPECT_EQ(v.b1->x, kolomx - 8);
    EXPECT_EQ(v.a2->x, kolomx + 8);
    EXPECT_EQ(v.b2->x, kolomx + 8);
    EXPECT_EQ(v.a1->dx, 85 - 8);
    EXPECT_EQ(v.a1->kinderen[0]->dx, 85 + 8);
    std::vector<std::pair<std::int32_t, std::int32_t>> na;
    for (tgamestak* t : kolom(g, 4))
        na.emplace_back(t->x, t->y);
    EXPECT_EQ(na, bladen) << "every leaf keeps its place";
    EXPECT_EQ(spelschuifx, 0);
    EXPECT_TRUE(g.hertekenen);
}

TEST(GameLayout, InformationSetsWhoseRangesLieApartStay)
{
    Vierkolom v;
    tgamesboom& g = *v.s.g;
    verbind({v.a1, v.a2});
    verbind({v.b1, v.b2});
    meet(g);
    // (54 - 378) x (162 - 270) is positive.
    for (tgamestak* t : {v.a1, v.a2, v.b1, v.b2})
        EXPECT_EQ(t->dx, 85);

    // Nor do sets whose ranges only touch: a node at the end of another set's range.
    Vierkolom w;
    verbind({w.a1, w.a2});
    meet(*w.s.g);
    for (tgamestak* t : {w.a1, w.a2, w.b1, w.b2})
        EXPECT_EQ(t->dx, 85);

    // A single node inside a set's range is pushed aside like a set.
    Vierkolom z;
    verbind({z.a1, z.b1});
    meet(*z.s.g);
    EXPECT_EQ(z.a1->dx, 77);
    EXPECT_EQ(z.a2->dx, 93);
    EXPECT_EQ(z.b2->dx, 85) << "below the set's range";
}

TEST(GameLayout, FittingIntoTheViewMarginsAndTheScrollExtent)
{
    const struct {
        const char* wat;
        std::int32_t beeld, vlak;
        std::int32_t rechts, schuif;
        std::int32_t margey = 20, omlaag = 30;
        std::int32_t begin = 0;
    } gevallen[] = {
        // The tree fits: its left edge goes to twice the margin.
        {"fits", 800, 800, 116, 800},
        // Wider than the view: half the margin.
        {"too wide", 300, 800, 41, 800},
        // Within 100 pixels of the paint box's edge: the right edge + 200.
        {"near the right edge", 800, 500, 116, 291 + 116 + 200},
        {"just far enough", 800, 508, 116, 508},
        // The top at 10 is not above a margin of 10.
        {"room enough above", 800, 800, 116, 800, 10, 0},
        // 407 less twice 50 is just the tree's width.
        {"as wide as the view less the margins", 407, 800, 116, 800},
        {"one pixel too wide", 406, 800, 41, 800},
        // Its left edge already at the margin: it stays.
        {"at the margin", 800, 800, 66, 800, 20, 30, 66},
        {"a pixel left of the margin", 800, 800, 116, 800, 20, 30, 65},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.wat);
        test::Spel s(false);
        tgamesboom& g = *s.g;
        g.wortel->x = c.begin;
        meet(g);
        ASSERT_EQ(g.grenzen.left, c.begin - 16);
        spelvenster.margex = 50;
        spelvenster.margey = c.margey;
        spelvenster.beeldbreedte = c.beeld;
        spelvenster.vlakbreedte = c.vlak;
        spelvenster.vlakhoogte = 600;
        g.inpassen();
        EXPECT_EQ(g.wortel->x, c.rechts);
        EXPECT_EQ(g.wortel->y, 216 + c.omlaag);
        EXPECT_EQ(g.grenzen.left, c.rechts - 16);
        EXPECT_EQ(g.grenzen.top, 10 + c.omlaag);
        EXPECT_EQ(g.schuifbreedte, c.schuif);
        EXPECT_EQ(g.schuifhoogte, 600) << "the bottom is more than 100 above 600";
        // Fitted once, it stays.
        g.inpassen();
        EXPECT_EQ(g.wortel->x, c.rechts);
    }
    spelvenster = {};
}

TEST(GameLayout, ZoomMapsPaintBoxPointsHalvesToEven)
{
    test::Spel s(false);
    tgamesboom& g = *s.g;
    g.zoom = 200;
    g.tekenbreedte = 301;
    g.tekenhoogte = 100;
    g.schalen();
    EXPECT_EQ(g.schaal, 2);
    EXPECT_EQ(g.inverse, 0.5L);
    EXPECT_EQ(g.naartekening(101, 50), std::make_pair(50, 25));
    EXPECT_EQ(g.naartekening(103, 51), std::make_pair(52, 26));
    EXPECT_EQ(g.geschaaldebreedte, 602);
    EXPECT_EQ(g.geschaaldehoogte, 200);
    g.zoom = 50;
    g.schalen();
    EXPECT_EQ(g.schaal, 0.5L);
    EXPECT_EQ(g.naartekening(25, 13), std::make_pair(50, 26));
    g.zoom = 0;
    g.schalen();
    EXPECT_EQ(g.schaal, 1) << "a zoom of 0 would divide by zero";
}

TEST(GameLayout, TheVisiblePartAndItsPlaceOnThePaintBox)
{
    test::Spel s(false);
    tgamesboom& g = *s.g;
    meet(g);
    spelbitmap = QImage(200, 150, QImage::Format_RGB32);
    spelvenster.beeldbreedte = 200;
    spelvenster.beeldhoogte = 150;
    g.zoom = 100;
    g.schalen();
    std::int32_t l = 0, t = 0;
    ASSERT_TRUE(g.zichtbaardeel(0, 100, l, t));
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 100);
    EXPECT_EQ(g.bronvak, (tklikvak{0, 0, 200, 150}));
    EXPECT_EQ(g.doelvak, (tklikvak{0, 100, 200, 250}));
    ASSERT_TRUE(g.zichtbaardeel(-100, 0, l, t));
    EXPECT_EQ(l, -16) << "not left of the bounds";
    EXPECT_EQ(t, 10);
    EXPECT_FALSE(g.zichtbaardeel(0, 1000, l, t)) << "below the tree";
    EXPECT_EQ(g.doelvak, tklikvak{});
    EXPECT_FALSE(g.zichtbaardeel(291, 0, l, t)) << "right of the tree";
    EXPECT_FALSE(g.zichtbaardeel(-216, 0, l, t)) << "left of it";
    EXPECT_FALSE(g.zichtbaardeel(-215, -140, l, t)) << "above it";
    EXPECT_TRUE(g.zichtbaardeel(-215, -139, l, t));
    g.zoom = 150;
    g.schalen();
    ASSERT_TRUE(g.zichtbaardeel(0, 11, l, t));
    EXPECT_EQ(g.doelvak, (tklikvak{0, 16, 300, 16 + 225})) << "11 x 1.5 = 16.5 goes to 16";
    spelvenster = {};
    spelbitmap = QImage();
}

TEST(GameLayout, HitTestByPart)
{
    test::WithProfile profiel;
    test::Spel s(false);
    tgamesboom& g = *s.g;
    tgamestak& ongedefinieerd = knoop(g, {"A", "1", "a"});
    ongedefinieerd.uitbetalingen.clear();
    meet(g);
    const tgamestak& blad2 = knoop(g, {"A", "1", "b"});
    const std::int32_t X = g.wortel->x;
    ASSERT_EQ(X, 0);
    struct Geval {
        const char* wat;
        std::int32_t x, y;
        bool vet, inductie;
        const tgamestak* knoop; // null: nothing hit
        std::int32_t deel, index;
    };
    const tgamestak* a = &knoop(g, {"A"});
    const tgamestak* w = g.wortel.get();
    const Geval gevallen[] = {
        {"the top edge of the root's symbol", 4, 212, true, true, nullptr, -1, -1},
        {"inside the root's symbol", 4, 216, true, true, w, 1, -1},
        {"the root's branch label", 4, 205, true, true, nullptr, -1, -1},
        {"the root's line", 50, 216, true, true, nullptr, -1, -1},
        {"A's branch label", 25, 100, true, true, a, 0, -1},
        {"A's line, thick lines on", 150, 108, true, false, a, 6, -1},
        {"A's line, thick lines off", 150, 108, false, false, nullptr, -1, -1},
        {"A's value, induction shown", 80, 100, true, true, a, 8, -1},
        {"A's value, induction not shown", 80, 100, true, false, nullptr, -1, -1},
        {"a leaf without payoffs", ongedefinieerd.rechtsx + 15, 27, true, false, &ongedefinieerd, 4, -1},
        {"payoff 2 of a leaf", blad2.x + 40, 81, true, false, &blad2, 5, 2},
        {"payoff 1 of a leaf", blad2.x + 20, 81, true, false, &blad2, 5, 1},
        {"between the payoffs", blad2.x + 31, 81, false, false, nullptr, -1, -1},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.wat);
        instelling->zetschakelaar(sw::selbol_fat_lines, c.vet);
        g.inductiegetoond = c.inductie;
        EXPECT_EQ(g.raak(c.x, c.y), c.knoop != nullptr);
        EXPECT_EQ(g.raakknoop, c.knoop);
        EXPECT_EQ(g.raakdeel, c.deel);
        EXPECT_EQ(g.raakindex, c.index);
    }
    // The click rectangles answer a little around each symbol.
    EXPECT_TRUE(g.raakklik(X - 5, 216));
    EXPECT_EQ(g.raakknoop, w);
    EXPECT_EQ(g.raakdeel, 1);
    EXPECT_FALSE(g.raakklik(X - 9, 216));
    EXPECT_FALSE(g.raak(X - 5, 216));
}

TEST(GameLayout, TheBoundsFollowTheTreeAsItIsNow)
{
    test::Spel s(false);
    tgamesboom& g = *s.g;
    meet(g);
    // A subtree hung in as a copy has no parent link yet; the layout gives it one.
    tgamestak& b = knoop(g, {"B"});
    b.kinderen.push_back(tgamestak::kopie(*b.kinderen[0]));
    tgamestak& nieuw = *b.kinderen.back();
    ASSERT_EQ(nieuw.ouder, nullptr);
    g.berekengrenzen();
    EXPECT_EQ(nieuw.ouder, &b);
    EXPECT_EQ(nieuw.x, b.kinderen[0]->x);
    // The chain now reaches it.
    bool gevonden = false;
    for (tgamestak* t = g.wortel.get(); t; t = t->volgende)
        gevonden = gevonden || t == &nieuw;
    EXPECT_TRUE(gevonden);
}

TEST(GameLayout, AMixedProbabilityAnswersWithItsIndex)
{
    test::Spel s(false);
    tgamestak& a = knoop(*s.g, {"A"});
    a.gemengd = true;
    a.gemengdekansen.resize(2);
    meet(*s.g);
    const auto& v = a.gemengdekansen[1].vak;
    ASSERT_TRUE(s.g->raak((v.left + v.right) / 2, (v.top + v.bottom) / 2));
    EXPECT_EQ(s.g->raakknoop, &a);
    EXPECT_EQ(s.g->raakdeel, 7);
    EXPECT_EQ(s.g->raakindex, 1);
}

TEST(GameLayout, TheStepperStandsAboveItsNodeAndShowsOnlyWithSeveralProfiles)
{
    test::Spel s(false);
    tgamesboom& g = *s.g;
    meet(g);
    tgamestak& a = knoop(g, {"A"});
    a.stapper.aanwezig = true;
    a.heeftinfosets = true;
    a.profielen = {0, 7};
    a.stapper.positie = 1;
    spelschuifx = 30;
    spelschuify = 40;
    spelvenster.stapperhoogte = 60;
    g.inductiegetoond = true;
    QImage beeld = maakbitmap(400, 450);
    {
        QPainter p(&beeld);
        g.tekenen(p, 0, 0);
    }
    EXPECT_TRUE(a.stapper.zichtbaar);
    // Its position + 1 stands beside it, right edge 10 pixels into it, a text height above it.
    const std::int32_t nx = a.symboolvak.left + 10 - 8, ny = a.symboolvak.top - 60 - 5 - 13;
    EXPECT_TRUE(toont(beeld, tklikvak{nx - 4, ny, nx + 14, ny + 13}, nx, ny, QStringLiteral("2"), 0xFF0000));
    EXPECT_EQ(a.stapper.boven, a.symboolvak.top - 60 - 5 - 40);
    EXPECT_EQ(a.stapper.links, a.symboolvak.left - 30);

    for (auto zet : {+[](tgamestak& t, tgamesboom&) { t.profielen = {3}; },
                     +[](tgamestak& t, tgamesboom&) { t.heeftinfosets = false; },
                     +[](tgamestak&, tgamesboom& sp) { sp.inductiegetoond = false; }}) {
        a.profielen = {0, 7};
        a.heeftinfosets = true;
        g.inductiegetoond = true;
        zet(a, g);
        QPainter p(&beeld);
        g.tekenen(p, 0, 0);
        EXPECT_FALSE(a.stapper.zichtbaar);
    }
    spelvenster = {};
    a.stapper.zichtbaar = true;
    g.wortel->knoppenverbergen();
    EXPECT_FALSE(a.stapper.zichtbaar);
    spelschuifx = spelschuify = 0;
}

// ----------------------------------------------------------------------------- drawing

QRgb rgb(std::int32_t c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
}

QRgb bij(const QImage& beeld, std::int32_t x, std::int32_t y)
{
    return beeld.pixel(x, y) & 0xFFFFFF;
}

template <class R, class F> bool ergens(const QImage& beeld, const R& v, F&& f)
{
    for (int x = std::max(0, v.left); x < std::min(beeld.width(), v.right); ++x)
        for (int y = std::max(0, v.top); y < std::min(beeld.height(), v.bottom); ++y)
            if (f(beeld.pixel(x, y)))
                return true;
    return false;
}

bool roodachtig(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}

bool blauwachtig(QRgb p)
{
    return qBlue(p) > 150 && qGreen(p) < 110 && qRed(p) < 110;
}

bool grijsachtig(QRgb p)
{
    return qRed(p) > 150 && qRed(p) < 235 && std::abs(qRed(p) - qGreen(p)) < 12 && std::abs(qRed(p) - qBlue(p)) < 12;
}

bool zwartachtig(QRgb p)
{
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Drawn with the real canvas font on a bitmap of its own, the tree placed by the layout.
QImage teken(tgamesboom& g, const char* render = nullptr)
{
    spelbitmap = maakbitmap(720, 600);
    g.canvas = &spelbitmap;
    g.maat.reset();
    g.wortel->x = 0;
    g.herberekenen();
    g.verschuiven(40, 20);
    g.tekenen(0, 0);
    if (render)
        spelbitmap.save(test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/') + QLatin1String(render));
    return spelbitmap;
}

TEST(GameDrawing, TheExampleGame)
{
    test::WithProfile profiel;
    test::Spel s(false);
    tgamesboom& g = *s.g;
    g.strategieenmaken();
    const QImage beeld = teken(g, "games-example.png");
    const tgamestak& w = *g.wortel;
    const tgamestak& blad = knoop(g, {"A", "1", "a"});
    // Player nodes are squares in their player's colour: the corner is filled.
    EXPECT_EQ(bij(beeld, w.symboolvak.left, w.symboolvak.top), rgb(0x0000FF));
    EXPECT_EQ(bij(beeld, knoop(g, {"A"}).x + 1, knoop(g, {"A"}).symboolvak.top + 1), rgb(0xFF0000));
    // Leaves are black dots: a black middle, a white corner.
    EXPECT_EQ(bij(beeld, blad.x + 4, blad.y), rgb(0));
    EXPECT_EQ(bij(beeld, blad.x, blad.symboolvak.top), rgb(0xFFFFFF));
    // The payoffs in their players' colours: Player 1 red, Player 2 blue.
    EXPECT_TRUE(ergens(beeld, blad.uitbetalingen[1].vak, roodachtig));
    EXPECT_FALSE(ergens(beeld, blad.uitbetalingen[1].vak, blauwachtig));
    EXPECT_TRUE(ergens(beeld, blad.uitbetalingen[2].vak, blauwachtig));
    // The branch into A in Player 1's colour, halfway along its horizontal part.
    const tgamestak& a = knoop(g, {"A"});
    EXPECT_EQ(bij(beeld, (a.labelvak.left + a.x) / 2, a.y), rgb(0x0000FF));
    // The branch's bent part too, a few pixels around the middle of it.
    const std::int32_t mx = (w.rechtsx + a.labelvak.left) / 2, my = (w.y + a.y) / 2;
    EXPECT_TRUE(ergens(beeld, tklikvak{mx - 3, my - 2, mx + 3, my + 2}, [](QRgb p) { return (p & 0xFFFFFF) == 0xFF0000; }));
    // The player label "1:1" under the root, in red; a node of no set shows its player alone.
    const std::int32_t onder = w.symboolvak.bottom + 2; // below the symbol's pen
    const tklikvak linksvan{w.x - 40, onder, w.rechtsx - g.breedte(QStringLiteral("1")) - 1, onder + 18};
    EXPECT_TRUE(ergens(beeld, linksvan, roodachtig));
    const QString label = QStringLiteral("1:1");
    // Short of the symbol's right edge, where the branch to B starts down.
    const tklikvak labelvak{w.x - 40, onder, w.rechtsx - 1, onder + 16};
    EXPECT_TRUE(toont(beeld, labelvak, w.rechtsx - g.breedte(label), w.symboolvak.bottom, label, 0x0000FF));
    g.wortel->infosetnummer = -1;
    {
        QPainter p(&spelbitmap);
        g.tekenen(p, 0, 0);
    }
    EXPECT_FALSE(ergens(spelbitmap, linksvan, roodachtig));
    EXPECT_TRUE(toont(spelbitmap, labelvak, w.rechtsx - g.breedte(QStringLiteral("1")), w.symboolvak.bottom,
                      QStringLiteral("1"), 0x0000FF));
    EXPECT_TRUE(ergens(spelbitmap, tklikvak{w.x - 40, onder, w.rechtsx, onder + 18}, roodachtig));
}

TEST(GameDrawing, ChanceIsACircleAndABadSumShowsRed)
{
    test::WithProfile profiel;
    test::Spel s;
    tgamesboom& g = *s.g;
    takken(s.wortel(), {"x", "y"});
    zetspeler(s.wortel(), 0);
    tgamestak& x = knoop(g, {"x"});
    takken(x, {"p", "q"});
    zetspeler(x, 0);
    x.kans.zettekst(QStringLiteral("1/2"));
    knoop(g, {"y"}).kans.zettekst(QStringLiteral("1/2"));
    x.kinderen[0]->kans.zettekst(QStringLiteral("0.3"));
    x.kinderen[1]->kans.zettekst(QStringLiteral("0.3"));
    for (auto& k : x.kinderen)
        uitbetaal(*k, "1", "1");
    // y has no payoffs: an undefined outcome.
    g.controleren();
    ASSERT_FALSE(x.kans.geldig);
    const QImage beeld = teken(g, "games-chance.png");
    const tgamestak& y = knoop(g, {"y"});
    // A circle leaves its corner white and fills its middle.
    EXPECT_EQ(bij(beeld, x.symboolvak.left, x.symboolvak.top), rgb(0xFFFFFF));
    EXPECT_EQ(bij(beeld, x.x + 4, x.y), rgb(0));
    EXPECT_TRUE(ergens(beeld, x.kans.vak, roodachtig)) << "x's own incoming probability";
    EXPECT_FALSE(ergens(beeld, y.kans.vak, roodachtig));
    EXPECT_TRUE(ergens(beeld, y.kans.vak, zwartachtig));
    EXPECT_FALSE(ergens(beeld, x.kinderen[0]->kans.vak, roodachtig)) << "p and q themselves are fine";
    // The name of y, written after its " (u) ", stands upright again.
    const tklikvak naamvak{y.labelvak.left, y.labelvak.top, y.labelvak.right, y.y - 2};
    EXPECT_TRUE(toont(beeld, naamvak, y.labelvak.left + 2, y.labelvak.top + 1, QStringLiteral("y"), 0));
    EXPECT_TRUE(toont(beeld, y.onbepaaldvak, y.onbepaaldvak.left + 2, y.onbepaaldvak.top + 1, QStringLiteral(" (u) "),
                      0xC0C0C0, true));
    // " (u) " in silver, and nothing darker there.
    EXPECT_TRUE(ergens(beeld, y.onbepaaldvak, grijsachtig));
    EXPECT_FALSE(ergens(beeld, y.onbepaaldvak, zwartachtig));
}

TEST(GameDrawing, TheUndefinedOutcomeIsItalic)
{
    test::WithProfile profiel;
    auto letters = [](bool schuin) {
        QImage beeld = maakbitmap(60, 30);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        QFont f = spelcanvasfont();
        f.setItalic(schuin);
        p.setFont(f);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawText(2, 2 + p.fontMetrics().ascent(), QStringLiteral(" (u) "));
        return beeld;
    };
    test::Spel s;
    tgamesboom& g = *s.g;
    spelbitmap = maakbitmap(200, 60);
    g.canvas = &spelbitmap;
    g.herberekenen();
    g.berekengrenzen();
    g.verschuiven(-g.wortel->onbepaaldvak.left, -g.wortel->onbepaaldvak.top + 1);
    g.tekenen(0, 0);
    const QImage getekend = spelbitmap.copy(0, 0, 60, 30);
    EXPECT_EQ(getekend, letters(true));
    EXPECT_NE(getekend, letters(false));
}

TEST(GameDrawing, ChosenBranchesAreThreePenWidths)
{
    test::WithProfile profiel;
    instelling->selbol_lijndikte = 2;
    test::Spel s(false);
    tgamesboom& g = *s.g;
    knoop(g, {"B"}).gekozen = true;
    const QImage beeld = teken(g);
    const tgamestak& a = knoop(g, {"A"});
    const tgamestak& b = knoop(g, {"B"});
    const std::int32_t xa = (a.labelvak.left + a.x) / 2, xb = (b.labelvak.left + b.x) / 2;
    EXPECT_EQ(bij(beeld, xb, b.y + 2), rgb(0x0000FF));
    EXPECT_EQ(bij(beeld, xb, b.y - 2), rgb(0x0000FF));
    EXPECT_EQ(bij(beeld, xa, a.y + 2), rgb(0xFFFFFF));
    EXPECT_EQ(bij(beeld, xa, a.y), rgb(0x0000FF));
    // The pen is back to its width for the branches after it.
    const tgamestak& b1 = knoop(g, {"B", "1"});
    EXPECT_EQ(bij(beeld, (b1.labelvak.left + b1.x) / 2, b1.y + 2), rgb(0xFFFFFF));
}

TEST(GameDrawing, InformationSetsAreJoinedByDottedLinesAtTheSymbolsEdges)
{
    test::WithProfile profiel;
    Vierkolom v;
    tgamesboom& g = *v.s.g;
    verbind({v.a1, v.b1});
    verbind({v.a2, v.b2});
    g.strategieenmaken();
    const QImage beeld = teken(g, "games-separated-sets.png");
    EXPECT_EQ(v.a1->x + 2 * (g.wwbreedte / 2), v.a2->x);
    // Along the left edge from a1 down to b1 the line is dotted in Player 2's colour.
    int blauw = 0, wit = 0;
    for (int y = v.a1->y + 20; y < v.b1->y - 20; ++y) {
        const QRgb p = bij(beeld, v.a1->symboolvak.left, y);
        blauw += p == rgb(0xFF0000);
        wit += p == rgb(0xFFFFFF);
    }
    EXPECT_GT(blauw, 20);
    EXPECT_GT(wit, 20);
    // The sets are Player 2's second and third, after the root.
    EXPECT_EQ(v.a1->infosetnummer, 1);
    EXPECT_EQ(v.b2->infosetnummer, 2);
}

TEST(GameDrawing, TheNashDisplayKeepsTheColourOfTheChosenBranchesOnly)
{
    test::WithProfile profiel;
    test::Spel s(false);
    tgamesboom& g = *s.g;
    g.strategieenmaken();
    g.profielinstellen(0);
    g.wortel->gekozentak = 1;
    g.nashgetoond = true;
    // The analysis gives the root the payoffs of its outcome.
    g.wortel->uitbetalingenmaken();
    g.wortel->uitbetalingen[1].zettekst(QStringLiteral("111"));
    g.wortel->uitbetalingen[2].zettekst(QStringLiteral("112"));
    const QImage beeld = teken(g, "games-nash.png");
    const tgamestak& a = knoop(g, {"A"});
    const tgamestak& b = knoop(g, {"B"});
    EXPECT_EQ(bij(beeld, (a.labelvak.left + a.x) / 2, a.y), rgb(0xC0C0C0));
    EXPECT_EQ(bij(beeld, (b.labelvak.left + b.x) / 2, b.y), rgb(0x0000FF));
    const tgamestak& b2 = knoop(g, {"B", "2"});
    const tgamestak& b1 = knoop(g, {"B", "1"});
    EXPECT_EQ(bij(beeld, (b1.labelvak.left + b1.x) / 2, b1.y), rgb(0xFF0000)) << "Player 2 chooses 1";
    EXPECT_EQ(bij(beeld, (b2.labelvak.left + b2.x) / 2, b2.y), rgb(0xC0C0C0));
    // The root shows its payoffs at its labels.
    EXPECT_TRUE(ergens(beeld, g.wortel->uitbetalingen[1].vak, roodachtig));
    EXPECT_TRUE(ergens(beeld, g.wortel->uitbetalingen[2].vak, blauwachtig));

    g.nashgetoond = false;
    const QImage gewoon = teken(g);
    EXPECT_EQ(bij(gewoon, (a.labelvak.left + a.x) / 2, a.y), rgb(0x0000FF));
    EXPECT_FALSE(ergens(gewoon, g.wortel->uitbetalingen[2].vak, blauwachtig));
}

TEST(GameDrawing, SubgamePerfectionMarksTheSubgameRoots)
{
    test::WithProfile profiel;
    for (bool consistent : {true, false}) {
        SCOPED_TRACE(consistent);
        test::Spel s(false);
        tgamesboom& g = *s.g;
        g.nashgetoond = g.deelspelperfectie = true;
        tgamestak& a = knoop(g, {"A"});
        a.deelspelwortel = true;
        a.consistent = consistent;
        const QImage beeld = teken(g);
        // The outer rectangle's left edge above the branch: filled, or left white by the cross.
        EXPECT_EQ(bij(beeld, a.symboolvak.left, a.y - 2), consistent ? rgb(0xFF0000) : rgb(0xFFFFFF));
        // The cross reaches the corners.
        EXPECT_EQ(bij(beeld, a.symboolvak.left, a.symboolvak.top), rgb(0xFF0000));
        // A node that is no subgame root is drawn smaller.
        const tgamestak& b1 = knoop(g, {"B", "1"});
        EXPECT_EQ(bij(beeld, b1.symboolvak.left, b1.symboolvak.top), rgb(0xFFFFFF));
        EXPECT_EQ(bij(beeld, b1.x + 4, b1.y), rgb(0x0000FF));
    }
}

TEST(GameDrawing, TheInductionDisplayWithATie)
{
    test::WithProfile profiel;
    test::Spel s(false);
    tgamesboom& g = *s.g;
    g.strategieenmaken();
    g.inductiegetoond = true;
    g.stapteller = 2;
    // Subgame 1 is the root, subgame 2 the node A with two best branches.
    g.wortel->deelspelwortel = true;
    g.wortel->deelspelnummer = 1;
    tgamestak& a = knoop(g, {"A"});
    a.deelspelwortel = true;
    a.deelspelnummer = 2;
    a.meeroptima = true;
    a.gekozentak = 0;
    a.kinderen[0]->optimaletak = true;
    a.kinderen[1]->optimaletak = true;
    for (tgamestak* t : {g.wortel.get(), &a}) {
        t->uitbetalingenmaken();
        t->uitbetalingen[1].zettekst(QStringLiteral("1"));
        t->uitbetalingen[2].zettekst(QStringLiteral("2"));
    }
    const QImage beeld = teken(g, "games-induction-tie.png");
    const tgamestak& a2 = *a.kinderen[1];
    const std::int32_t bocht = a2.labelvak.left, stuk = g.wwbreedte / 2;
    // Pieces of half a "WW" from the bend: silver, then Player 2's blue, then silver.
    EXPECT_EQ(bij(beeld, bocht + stuk / 2, a2.y), rgb(0xC0C0C0));
    EXPECT_EQ(bij(beeld, bocht + stuk + stuk / 2, a2.y), rgb(0xFF0000));
    EXPECT_EQ(bij(beeld, bocht + 2 * stuk + stuk / 2, a2.y), rgb(0xC0C0C0));
    // "???  " in blue, ending at the node, its top two node sizes above it.
    const tklikvak vraag{a2.x - g.breedte(QStringLiteral("???  ")), a2.y - 2 * g.knoopgrootte, a2.x, a2.y - 2};
    EXPECT_TRUE(ergens(beeld, vraag, blauwachtig));
    // The chosen branch 0 keeps no colour while A is the current step (2 is not above 2).
    const tgamestak& a1 = *a.kinderen[0];
    EXPECT_EQ(bij(beeld, (a1.labelvak.left + a1.x) / 2, a1.y), rgb(0xC0C0C0));
    // Only the subgame roots are filled: A and the root, not B.
    EXPECT_EQ(bij(beeld, a.x + 4, a.y), rgb(0xFF0000));
    EXPECT_EQ(bij(beeld, knoop(g, {"B"}).x + 4, knoop(g, {"B"}).y), rgb(0xFFFFFF));
    // A, the current step, shows "???" in black; the root (1 < 2) shows nothing yet.
    EXPECT_TRUE(ergens(beeld, a.uitbetalingen[1].vak, zwartachtig));
    EXPECT_FALSE(ergens(beeld, a.uitbetalingen[2].vak, blauwachtig));
    EXPECT_FALSE(ergens(beeld, g.wortel->uitbetalingen[1].vak, [](QRgb p) { return p != 0xFFFFFFFF; }));

    // One step on the values of A stand, and its chosen branch takes its colour.
    g.stapteller = 1;
    const QImage verder = teken(g);
    EXPECT_TRUE(ergens(verder, a.uitbetalingen[1].vak, roodachtig));
    EXPECT_TRUE(ergens(verder, a.uitbetalingen[2].vak, blauwachtig));
    EXPECT_EQ(bij(verder, (a1.labelvak.left + a1.x) / 2, a1.y), rgb(0xFF0000));
    EXPECT_EQ(bij(verder, bocht + stuk + stuk / 2, a2.y), rgb(0xFF0000)) << "the tie stays marked";

    // Before A's step neither the tie nor A's values show.
    g.stapteller = 3;
    const QImage eerder = teken(g);
    EXPECT_EQ(bij(eerder, bocht + stuk + stuk / 2, a2.y), rgb(0xC0C0C0));
    EXPECT_FALSE(ergens(eerder, vraag, blauwachtig));
    EXPECT_FALSE(ergens(eerder, a.uitbetalingen[1].vak, [](QRgb p) { return p != 0xFFFFFFFF; }));
}

TEST(GameDrawing, TheWindowsSequenceFitsDrawsAndCopies)
{
    test::WithProfile profiel;
    test::Spel s(false);
    tgamesboom& g = *s.g;
    spelbitmap = maakbitmap(400, 480);
    g.canvas = &spelbitmap;
    g.herberekenen();
    spelvenster = {};
    spelvenster.margex = 20;
    spelvenster.margey = 10;
    spelvenster.beeldbreedte = 1000;
    spelvenster.beeldhoogte = 480;
    spelvenster.vlakbreedte = 400;
    spelvenster.vlakhoogte = 480;
    ASSERT_TRUE(g.hertekenen);
    spelbitmap.fill(Qt::red);
    ASSERT_TRUE(g.weergeven());
    EXPECT_EQ(bij(spelbitmap, 0, 0), rgb(0xFFFFFF)) << "the whole bitmap is filled first";
    EXPECT_FALSE(g.hertekenen);
    EXPECT_EQ(g.grenzen.left, 40) << "fitted into the margins";
    QImage vlak = maakbitmap(400, 480);
    {
        QPainter p(&vlak);
        g.afbeelden(p, 400, 480);
    }
    // The bitmap is copied as it is, pixel for pixel.
    const std::int32_t l = g.grenzen.left, t = g.grenzen.top;
    EXPECT_EQ(g.doelvak, (tklikvak{l, t, l + 400, t + 480}));
    EXPECT_EQ(vlak.copy(l, t, 400 - l, 480 - t), spelbitmap.copy(0, 0, 400 - l, 480 - t));
    EXPECT_EQ(bij(vlak, l - 1, 100), rgb(0xFFFFFF));
    // The root's symbol appears where the drawing put it.
    const tgamestak& w = *g.wortel;
    EXPECT_EQ(bij(vlak, w.x + 1, w.y), rgb(0x0000FF));
    EXPECT_EQ(bij(vlak, w.x - 3, w.y), rgb(0xFFFFFF));

    // Scrolled by 100 at zoom 100 the drawing starts 100 further on.
    spelschuify = 100;
    ASSERT_TRUE(g.weergeven());
    EXPECT_EQ(g.doelvak.top, 100);
    EXPECT_EQ(bij(spelbitmap, w.x + 1 - l, w.y - 100), rgb(0x0000FF));
    spelschuify = 0;
    spelvenster = {};
}

} // namespace
} // namespace pm
