// The frequency tree measured and drawn with fixed measures (7 pixels a character, 13 high):
// the box and leaf widths, the picture size for narrow and wide boxes, the drawn texts and
// their places, and the counts with thousands.
#include <gtest/gtest.h>
#include <algorithm>

#include "boomfixture.h"
#include "frekfixture.h"
#include "probability/frekboomtekening.h"
#include "testsupport.h"

namespace pm {
namespace {

void bouwboom(tfrektabel& t)
{
    t.tellen();
    t.zetvolgorde();
    t.telbladeren();
    t.maakboom();
    t.telboom();
}

std::vector<tfrekstap> teksten(const tfrektekening& s)
{
    std::vector<tfrekstap> uit;
    std::copy_if(s.begin(), s.end(), std::back_inserter(uit), [](const tfrekstap& x) { return x.soort == tfrekstap::tekststap; });
    return uit;
}

const tfrekstap* zoektekst(const tfrektekening& s, const QString& tekst)
{
    for (const tfrekstap& x : s)
        if (x.soort == tfrekstap::tekststap && x.tekst == tekst)
            return &x;
    return nullptr;
}

TEST(Frekboomtekening, FixtureMeasuresAndPictureSize)
{
    struct geval {
        int vakbreedte, vakhoogte;
        int beeldbreedte, beeldhoogte, wortellinks;
        bool horizontaal, verticaal;
    };
    // 63 for "No circle" plus twice "ww"; leaves 3 x 2 x 2; depth 2.
    const geval gevallen[] = {
        {600, 300, 1260, 390, 0, true, true},     // narrow and low: the tree's own size
        {1260, 500, 1260, 500, 0, false, false},  // exactly wide enough, and higher
        {2000, 390, 2000, 390, 370, false, false}, // wide: centred
        {2001, 391, 2001, 391, 370, false, false},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.vakbreedte);
        auto t = test::vasteraster();
        bouwboom(*t);
        const tfrekboomindeling d = frekboomindeling(*t, test::vastecanvas(), g.vakbreedte, g.vakhoogte);
        EXPECT_EQ(t->spatiebreedte, 14);
        EXPECT_EQ(t->boxbreedte, 91);
        EXPECT_EQ(d.bladbreedte, 105);
        EXPECT_EQ(d.boombreedte, 1260);
        EXPECT_EQ(d.eenheid, 13);
        EXPECT_EQ(d.beeldbreedte, g.beeldbreedte);
        EXPECT_EQ(d.beeldhoogte, g.beeldhoogte);
        EXPECT_EQ(d.horizontaal, g.horizontaal);
        EXPECT_EQ(d.verticaal, g.verticaal);
        EXPECT_EQ(t->wortel->links, g.wortellinks);
        EXPECT_EQ(t->wortel->rechts, g.wortellinks + 1260);
        EXPECT_EQ(t->wortel->boven, 26);
    }
}

TEST(Frekboomtekening, BoxWidthFollowsTheWidestNameOrTheCellNumber)
{
    auto t = test::vasteraster();
    t->groennaam = QStringLiteral("A rather long green name"); // 24 characters
    bouwboom(*t);
    meetboom(*t, test::vastecanvas());
    EXPECT_EQ(t->boxbreedte, 24 * 7 + 28);

}

TEST(Frekboomtekening, FirstLevelWithPercentages)
{
    auto t = test::vasteraster();
    bouwboom(*t);
    t->takpercentages = true;
    const tfrekboomindeling d = frekboomindeling(*t, test::vastecanvas(), 600, 300);
    const tfrektekening s = tekenfrekboom(*t, test::vastecanvas(), d);

    // The root: its box, its name and its count, centred on 0 .. 1260.
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].soort, tfrekstap::vakstap);
    EXPECT_EQ(QRect(QPoint(s[0].x1, s[0].y1), QPoint(s[0].x2, s[0].y2)), QRect(QPoint(584, 26), QPoint(675, 78)));
    const tfrekstap* totaal = zoektekst(s, " Total ");
    ASSERT_NE(totaal, nullptr);
    EXPECT_EQ(totaal->x1, (1260 - 9 * 7) / 2);
    EXPECT_EQ(totaal->y1, 26 + 6);
    EXPECT_EQ(totaal->achtergrond, QColor(Qt::white));
    EXPECT_EQ(s[2].tekst, " 7 ");
    EXPECT_EQ(s[2].x1, (1260 - 21) / 2);
    EXPECT_EQ(s[2].y1, 26 + 32);

    // The first level: names and counts, and the three edge labels written last, at t + 5h.
    struct kind {
        const char* naam;
        const char* aantal;
        const char* label;
        int links, rechts;
    };
    const kind kinderen[] = {{"Blue", " 3 ", " 42.86 %", 0, 420},
                             {"Green", " 2 ", " 28.57 %", 420, 840},
                             {"White", " 2 ", " 28.57 %", 840, 1260}};
    const std::vector<tfrekstap> tt = teksten(s);
    std::vector<tfrekstap> labels;
    std::copy_if(tt.end() - 3, tt.end(), std::back_inserter(labels), [](const tfrekstap&) { return true; });
    for (std::size_t i = 0; i < 3; ++i) {
        const kind& k = kinderen[i];
        SCOPED_TRACE(k.naam);
        const tbranch& tak = *t->wortel->kinderen[i];
        EXPECT_EQ(tak.naam, k.naam);
        EXPECT_EQ(tak.links, k.links);
        EXPECT_EQ(tak.rechts, k.rechts);
        EXPECT_EQ(tak.boven, 26 + 91);
        EXPECT_EQ(frekaantaltekst(tak.aantal), k.aantal);
        EXPECT_EQ(labels[i].tekst, k.label);
        EXPECT_EQ(labels[i].y1, 26 + 65);
        EXPECT_EQ(labels[i].x1, (1260 + k.links + k.rechts - 2 * 56) / 4);
    }
    // One line from the root's box to every child's top.
    int lijnen = 0;
    for (const tfrekstap& x : s)
        if (x.soort == tfrekstap::lijnstap && x.y1 == 78)
            ++lijnen;
    EXPECT_EQ(lijnen, 3);

    // Without percentages no label is written.
    t->takpercentages = false;
    const tfrektekening zonder = tekenfrekboom(*t, test::vastecanvas(), d);
    for (const tfrekstap& x : zonder)
        EXPECT_FALSE(x.tekst.contains('%')) << x.tekst.toStdString();
}

TEST(Frekboomtekening, CountsAroundAThousand)
{
    struct geval {
        int uitgesloten;
        const char* tekst;
    };
    // 20 x 50 cells of which the first column is crossed: the root holds the cells in use.
    for (const geval& g : {geval{0, " 1 000 "}, geval{1, " 999 "}, geval{1000 - 12, " 12 "}}) {
        SCOPED_TRACE(g.tekst);
        auto t = test::raster(20, 50, {});
        t->bewerkgebied(0, 0, 49, 19, celblauw);
        t->bewerkgebied(0, 0, 0, 19, celkruis);
        for (int k = 0; k < g.uitgesloten; ++k)
            t->cel(49 - k / 20, k % 20) ^= celuitgesloten;
        bouwboom(*t);
        const tfrekboomindeling d = frekboomindeling(*t, test::vastecanvas(), 600, 400);
        const tfrektekening s = tekenfrekboom(*t, test::vastecanvas(), d);
        EXPECT_EQ(s[2].tekst, g.tekst);
    }
    EXPECT_EQ(frekaantaltekst(12345), " 12 345 ");
    EXPECT_EQ(frekpercentage(1, 0), QString());
}

// Records what the drawing asks of the name editors.
class Editors : public tnaameditors {
public:
    bool bestaat(std::int32_t n) const override { return n >= 1 && n <= 30; }
    void verberg(std::int32_t n) override { zichtbaar[n] = false; }
    void zettag(std::int32_t n, std::int32_t t) override { tags[n] = t; }
    void plaats(std::int32_t n, std::int32_t l, std::int32_t b, std::int32_t w, std::int32_t) override
    {
        plek[n] = QRect(l, b, w, 1);
    }
    void vul(std::int32_t n, const QString& t) override { tekst[n] = t; }
    void toon(std::int32_t n) override { zichtbaar[n] = true; }
    std::array<bool, 31> zichtbaar{};
    std::array<int, 31> tags{};
    std::array<QRect, 31> plek{};
    std::array<QString, 31> tekst{};
};

TEST(Frekboomtekening, EditorsCoverTheNamesAndFollowTypedNames)
{
    auto t = test::vasteraster();
    Editors e;
    t->editors = &e;
    bouwboom(*t);
    const tfrekboomindeling d = frekboomindeling(*t, test::vastecanvas(), 600, 300);
    tekenfrekboom(*t, test::vastecanvas(), d);
    // 3 + 6 + 12 branches below the root, numbered in building order: Blue first.
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(e.zichtbaar[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(e.zichtbaar[22]);
    EXPECT_EQ(e.tekst[1], "Blue");
    EXPECT_EQ(e.tags[1], catblauw);
    // Blue spans 0 .. 420, its box 91 wide: the edit starts half a spacing inside it.
    EXPECT_EQ(e.plek[1], QRect((420 - 91 + 14) / 2, 117 + 6, 91 - 14, 1));

    // A typed name goes to the grid and to every branch of its category, so a redraw keeps it.
    zetcategorienaam(*t, catcirkel, QStringLiteral(" Vangst "));
    EXPECT_EQ(t->cirkelnaam, " Vangst ");
    tekenfrekboom(*t, test::vastecanvas(), d);
    int vangst = 0;
    for (int i = 1; i <= 21; ++i)
        if (e.tags[static_cast<std::size_t>(i)] == catcirkel) {
            EXPECT_EQ(e.tekst[static_cast<std::size_t>(i)], " Vangst ");
            ++vangst;
        }
    EXPECT_EQ(vangst, 3);
    t->editors = nullptr;
}

} // namespace
} // namespace pm
