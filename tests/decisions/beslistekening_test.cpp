// Layout of decision trees with fixed measures, the hit test, the margins, and what the drawing
// puts on the picture.
#include <QPainter>
#include <gtest/gtest.h>

#include "beslisfixture.h"
#include "core/instellingen.h"
#include "core/tekenen.h"
#include "testsupport.h"
#include "vastemaat.h"

namespace pm {
namespace {

using test::investeerboom;
using test::knoop;

using test::Acht;

std::unique_ptr<tbeslisboom> gemeten()
{
    auto b = investeerboom();
    b->maat = std::make_shared<Acht>();
    b->netteboom();
    b->herbereken();
    b->positioneer();
    return b;
}

TEST(DecisionLayout, MetricsComeFromTheHeightOfH)
{
    auto b = investeerboom();
    b->maat = std::make_shared<Acht>();
    b->h = b->m = b->bandhoogte = b->kolombreedte = 0;
    b->metrieken();
    EXPECT_EQ(b->h, 9);
    EXPECT_EQ(b->m, 4);
    EXPECT_EQ(b->bandhoogte, 54);
    EXPECT_EQ(b->kolombreedte, 128);

    // The automatic layout takes them itself.
    b->h = b->bandhoogte = 0;
    b->netteboom();
    EXPECT_EQ(b->h, 9);
    EXPECT_EQ(b->bandhoogte, 54);
}

TEST(DecisionLayout, BandsGiveEveryLeafItsOwnRowAndNodesTheMiddle)
{
    auto b = gemeten();
    struct Geval {
        std::initializer_list<const char*> pad;
        int y, dy;
    };
    const Geval gevallen[] = {{{"Invest"}, 54, -27}, {{"Keep"}, 135, 54}, {{"Invest", "Up"}, 27, -27},
                              {{"Invest", "Down"}, 81, 27}};
    for (const Geval& g : gevallen) {
        tbeslistak& t = knoop(*b, g.pad);
        EXPECT_EQ(t.y, g.y) << t.naam.toStdString();
        EXPECT_EQ(t.dy, g.dy) << t.naam.toStdString();
    }
    EXPECT_EQ(b->wortel->y, 81);
    // Widest label "Invest" with its "0.5": 72, times 10/9 is 80, plus nine W.
    EXPECT_EQ(b->kolombreedte, 152);
    for (auto pad : {std::initializer_list<const char*>{"Invest"}, {"Keep"}, {"Invest", "Up"}, {"Invest", "Down"}})
        EXPECT_EQ(knoop(*b, pad).dx, 101);
}

TEST(DecisionLayout, ZonesOfANodeWithChildrenAndOfALeaf)
{
    auto b = gemeten();
    const tbeslistak& invest = knoop(*b, {"Invest"});
    // The root's symbol ends at 32, the column step is 101.
    ASSERT_EQ(invest.x, 133);
    EXPECT_EQ(invest.symboolzone, (tzone{133, 45, 165, 64}));
    // "250" right-aligned above the symbol.
    EXPECT_EQ(invest.resultaattekst, QStringLiteral("250"));
    EXPECT_EQ(invest.emvzone, (tzone{165 - 24 - 2, 45 - 18, 165, 46}));
    // Below the decision root the name is centred on the branch: (32 + 133) / 2 - 24 - 4 = 54.5
    // goes to the even 54.
    EXPECT_EQ(invest.naamzone, (tzone{54, 36, 110, 55}));
    EXPECT_EQ(invest.nadrukzone, (tzone{54, 49, 133, 59}));
    EXPECT_EQ(invest.kanszone, tzone{});
    EXPECT_EQ(invest.kanstekst, QStringLiteral("0"));
    EXPECT_EQ(invest.waardezone, (tzone{54, 56, 110, 75}));
    EXPECT_EQ(invest.grijpzone, tzone{});

    const tbeslistak& up = knoop(*b, {"Invest", "Up"});
    ASSERT_EQ(up.x, 266);
    EXPECT_EQ(up.resultaattekst, QStringLiteral("4 000"));
    EXPECT_EQ(up.symboolzone, (tzone{266, 18, 266 + 40 + 8, 37}));
    EXPECT_EQ(up.emvzone, up.symboolzone);
    EXPECT_EQ(up.grijpzone, (tzone{266 - 24, 27, 266, 54}));
    // Below a chance node: the name at a tenth of the way, the probability right before the node.
    EXPECT_EQ(up.naamzone, (tzone{175, 9, 199, 28}));
    EXPECT_EQ(up.kanszone, (tzone{266 - 32 - 4, 9, 266 - 32 - 4 + 40, 28}));
}

TEST(DecisionLayout, HitTestByZone)
{
    test::WithProfile profiel;
    auto b = gemeten();
    // A long name reaches over the leaf's own symbol.
    b->setName(knoop(*b, {"Invest", "Down"}), QStringLiteral("Downward and on"));
    b->positioneer();
    struct Geval {
        const char* wat;
        int x, y;
        bool uitbetaling, vet;
        const char* naam; // null: nothing hit
        int zone;
    };
    const Geval gevallen[] = {
        {"edge of a symbol and of the emphasis zone", 133, 54, false, true, nullptr, -1},
        {"inside a symbol", 149, 54, false, true, "Invest", 1},
        {"name over the node's own symbol", 280, 76, false, true, "Downward and on", 0},
        {"probability", 240, 20, false, true, "Up", 2},
        {"value", 80, 65, false, true, "Invest", 3},
        {"value in payoff-only mode", 80, 65, true, true, nullptr, -1},
        {"branch line, thick lines on", 120, 54, false, true, "Invest", 6},
        {"branch line, thick lines off", 120, 54, false, false, nullptr, -1},
        {"grab zone of a leaf", 255, 40, false, true, "Up", 1},
        {"a node's symbol in payoff-only mode", 149, 54, true, true, nullptr, -1},
        {"a node's EMV in payoff-only mode", 150, 36, true, true, "Invest", 1},
        {"a leaf's symbol in payoff-only mode", 290, 30, true, true, "Up", 4},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        instelling->zetschakelaar(sw::selbol_fat_lines, g.vet);
        b->alleenuitbetaling = g.uitbetaling;
        b->herbereken();
        b->positioneer();
        const bool raak = b->raak(g.x, g.y);
        if (!g.naam) {
            EXPECT_FALSE(raak);
            EXPECT_EQ(b->raaktak, nullptr);
            continue;
        }
        ASSERT_TRUE(raak);
        ASSERT_NE(b->raaktak, nullptr);
        EXPECT_EQ(b->raaktak->naam, QString::fromUtf8(g.naam));
        EXPECT_EQ(b->raakzone, g.zone);
    }
}

TEST(DecisionLayout, MarginsMoveTheTreeAndWidenThePaintBox)
{
    auto b = gemeten();
    const tbeslispunt oud = beslismarge;
    beslismarge = {50, 20};
    // The box: left 0 - 2 x 8, top 18 - 13.
    ASSERT_EQ(b->kader.left, -16);
    ASSERT_EQ(b->kader.top, 5);
    b->vlakbreedte = 300;
    b->vlakhoogte = 2000;
    b->randen();
    EXPECT_EQ(b->wortel->x, 116);
    EXPECT_EQ(b->kader.left, 100);
    EXPECT_EQ(b->kader.top, 40);
    EXPECT_EQ(knoop(*b, {"Invest"}).x, 116 + 133);
    EXPECT_EQ(b->vlakbreedte, b->kader.right + 200);
    EXPECT_EQ(b->vlakhoogte, 2000);

    // Inside the margins and far from the edges nothing moves or grows, also when the box
    // touches a margin.
    b->vlakbreedte = 5000;
    beslismarge = {b->kader.left, b->kader.top};
    b->randen();
    EXPECT_EQ(b->wortel->x, 116);
    EXPECT_EQ(b->kader.top, 40);
    EXPECT_EQ(b->vlakbreedte, 5000);
    beslismarge = oud;
}

TEST(DecisionLayout, VisiblePartIsClippedToTheBoxAndTheClient)
{
    auto b = gemeten();
    b->kader = {100, 50, 900, 700};
    b->clientbreedte = 400;
    b->clienthoogte = 300;
    EXPECT_TRUE(b->zichtbaardeel(0, 0));
    EXPECT_EQ(b->bron, (tzone{100, 50, 400, 300}));
    EXPECT_TRUE(b->zichtbaardeel(300, 200));
    EXPECT_EQ(b->bron, (tzone{300, 200, 700, 500}));
    EXPECT_FALSE(b->zichtbaardeel(1000, 0));
}

TEST(DecisionLayout, ExtentCountsTheLeavesPayoffText)
{
    auto b = gemeten();
    std::int32_t minx = 1000, miny = 0, maxx = 0, maxy = 0;
    b->wortel->omvang(minx, miny, maxx, maxy);
    EXPECT_EQ(minx, 0);
    EXPECT_EQ(miny, 0);
    // "Up" and "Down" end at 266 + their payoff symbol; "-1 000" is the wider.
    EXPECT_EQ(maxx, 266 + 48 + 8);
    EXPECT_EQ(maxy, 135);
}

// ----------------------------------------------------------------------------- drawing

QPoint midden(const tzone& v)
{
    return QPoint((v.left + v.right) / 2, (v.top + v.bottom) / 2);
}

struct Tekening {
    std::unique_ptr<tbeslisboom> boom;
    QImage beeld;
};

Tekening teken(std::unique_ptr<tbeslisboom> b)
{
    Tekening t{std::move(b), maakbitmap(500, 260)};
    t.boom->herbereken();
    t.boom->positioneer();
    t.boom->beslisbitmap = maakbitmap(500, 260);
    t.boom->tekenen(0, 0);
    t.beeld = t.boom->beslisbitmap;
    return t;
}

QRgb rgb(std::int32_t c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The colour of the horizontal part of the branch into `t`, halfway along it.
QRgb takkleur(const Tekening& d, const tbeslistak& t)
{
    return d.beeld.pixel((t.nadrukzone.left + t.x) / 2 + 10, t.y) & 0xFFFFFF;
}

// Texts are smoothed, so red text shows as pixels that are mostly red.
bool heeftrood(const QImage& beeld, const tzone& z)
{
    for (int x = z.left; x < z.right; ++x)
        for (int y = z.top; y < z.bottom; ++y) {
            const QRgb p = beeld.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110)
                return true;
        }
    return false;
}

TEST(DecisionDrawing, AnInvalidChanceNodeTurnsItsAndItsAncestorsBranchesRed)
{
    test::WithProfile profiel;
    auto b = gemeten();
    // 1/4 and 1/2 leave a quarter unaccounted for.
    knoop(*b, {"Invest", "Down"}).kans = 0.5L;
    Tekening d = teken(std::move(b));
    tbeslisboom& boom = *d.boom;
    ASSERT_FALSE(knoop(boom, {"Invest"}).geldig);
    const QRgb rood = rgb(0x0000FF);
    for (auto pad : {std::initializer_list<const char*>{"Invest"}, {"Keep"}, {"Invest", "Up"}, {"Invest", "Down"}})
        EXPECT_EQ(takkleur(d, knoop(boom, pad)), rood & 0xFFFFFF);
    EXPECT_TRUE(heeftrood(d.beeld, knoop(boom, {"Invest", "Up"}).kanszone));
    // The names, above their branch lines, stay black after a red branch.
    for (auto pad : {std::initializer_list<const char*>{"Invest", "Up"}, {"Keep"}}) {
        const tbeslistak& t = knoop(boom, pad);
        EXPECT_FALSE(heeftrood(d.beeld, tzone{t.naamzone.left, t.naamzone.top, t.naamzone.right, t.y - 3}));
    }
    d.beeld.save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/invalid-chance-node.png"));

    // Made valid again, the lines and texts are black.
    auto b2 = gemeten();
    Tekening goed = teken(std::move(b2));
    EXPECT_EQ(takkleur(goed, knoop(*goed.boom, {"Invest", "Up"})), 0u);
    EXPECT_FALSE(heeftrood(goed.beeld, knoop(*goed.boom, {"Invest", "Up"}).kanszone));
}

TEST(DecisionDrawing, OtherBranchesOfARevealedDecisionGoSilverOnlyWhileStepping)
{
    test::WithProfile profiel;
    const QRgb zilver = rgb(0xC0C0C0) & 0xFFFFFF;
    struct Geval {
        const char* wat;
        bool stappen, getoond, huidig;
        QRgb invest;
    };
    const Geval gevallen[] = {
        {"revealed, another step current", true, true, false, zilver},
        {"not yet revealed", true, false, false, 0},
        {"the current step itself", true, true, true, 0},
        {"outside stepping", false, true, false, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto b = gemeten();
        b->stappen = g.stappen;
        b->wortel->getoond = g.getoond;
        b->huidigestap = g.huidig ? b->wortel.get() : &knoop(*b, {"Invest", "Up"});
        Tekening d = teken(std::move(b));
        // The root chooses "Keep" (500 against 250).
        ASSERT_EQ(d.boom->wortel->gekozen, 1);
        EXPECT_EQ(takkleur(d, knoop(*d.boom, {"Invest"})), g.invest);
        EXPECT_EQ(takkleur(d, knoop(*d.boom, {"Keep"})), 0u);
    }
}

// The thickness of the line through (x, y), counted down and up from it.
int dikte(const QImage& beeld, int x, int y)
{
    auto donker = [&](int yy) { return qGray(beeld.pixel(x, yy)) < 128; };
    int n = 0;
    for (int yy = y; yy >= 0 && donker(yy); --yy)
        ++n;
    for (int yy = y + 1; yy < beeld.height() && donker(yy); ++yy)
        ++n;
    return n;
}

TEST(DecisionDrawing, AnEmphasisedBranchIsThreePenWidthsWide)
{
    test::WithProfile profiel;
    instelling->selbol_lijndikte = 2;
    auto b = gemeten();
    knoop(*b, {"Invest"}).nadruk = true;
    Tekening d = teken(std::move(b));
    const tbeslistak& keep = knoop(*d.boom, {"Keep"});
    const tbeslistak& invest = knoop(*d.boom, {"Invest"});
    EXPECT_EQ(dikte(d.beeld, (invest.nadrukzone.left + invest.x) / 2 + 10, invest.y), 6);
    // The branch drawn after it has the pen's own width again.
    EXPECT_EQ(dikte(d.beeld, (keep.nadrukzone.left + keep.x) / 2 + 10, keep.y), 2);
}

bool heeftdonker(const QImage& beeld, const tzone& z)
{
    for (int x = z.left; x < z.right; ++x)
        for (int y = z.top; y < z.bottom; ++y)
            if (qGray(beeld.pixel(x, y)) < 100)
                return true;
    return false;
}

TEST(DecisionDrawing, SymbolsAreYellowAndTheEmvShowsOnlyWhenAsked)
{
    test::WithProfile profiel;
    for (bool emv : {true, false}) {
        SCOPED_TRACE(emv);
        auto b = gemeten();
        b->toonemv = emv;
        Tekening d = teken(std::move(b));
        const tbeslistak& invest = knoop(*d.boom, {"Invest"});
        EXPECT_EQ(d.beeld.pixel(midden(invest.symboolzone)) & 0xFFFFFF, qRgb(255, 255, 0) & 0xFFFFFFu);
        // The part of the EMV zone left of the symbol holds only the text.
        const tzone tekst{invest.emvzone.left, invest.emvzone.top, invest.emvzone.right, invest.symboolzone.top - 1};
        EXPECT_EQ(heeftdonker(d.beeld, tekst), emv);
        // A chance node is an ellipse, a decision a rectangle: only the latter fills its corner.
        const tzone& wortel = d.boom->wortel->symboolzone;
        EXPECT_EQ(d.beeld.pixel(invest.symboolzone.left + 2, invest.symboolzone.top + 2) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(d.beeld.pixel(wortel.left + 2, wortel.top + 2) & 0xFFFFFF, qRgb(255, 255, 0) & 0xFFFFFFu);
    }
}

TEST(DecisionDrawing, ProbabilitiesStandOnlyBelowChanceNodesAndWhenShown)
{
    test::WithProfile profiel;
    for (bool kansen : {true, false}) {
        SCOPED_TRACE(kansen);
        auto b = gemeten();
        b->toonkansen = kansen;
        Tekening d = teken(std::move(b));
        const tbeslistak& up = knoop(*d.boom, {"Invest", "Up"});
        EXPECT_EQ(heeftdonker(d.beeld, tzone{up.kanszone.left, up.kanszone.top, up.x - 2, up.y - 3}), kansen);
        // Below the decision root the zone is empty and its "0" is not drawn at the corner.
        EXPECT_FALSE(heeftdonker(d.beeld, tzone{0, 0, 20, 15}));
    }
}

TEST(DecisionDrawing, CurrentStepShowsQuestionMarksInRedAndTheOthersEmv)
{
    test::WithProfile profiel;
    auto b = gemeten();
    b->stappen = true;
    b->zettoon(false);
    tbeslistak& up = knoop(*b, {"Invest", "Up"});
    up.getoond = true;
    b->huidigestap = &up;
    Tekening d = teken(std::move(b));
    EXPECT_EQ(d.boom->oplichtvak, knoop(*d.boom, {"Invest", "Up"}).emvzone);
    EXPECT_TRUE(heeftrood(d.beeld, knoop(*d.boom, {"Invest", "Up"}).emvzone));
    EXPECT_FALSE(heeftrood(d.beeld, knoop(*d.boom, {"Invest"}).emvzone));
}

} // namespace
} // namespace pm
