// The histogram view's picture as geometry, with fixed text measures: letters of an 8-point font
// are 6 pixels wide and a line is 13 high, so every pixel below can be worked out by hand.
#include <gtest/gtest.h>

#include <QFont>
#include <cmath>

#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/variabele.h"
#include "core/vastemaat.h"
#include "core/vars.h"
#include "descriptive/histogramtekening.h"
#include "maths/besstat.h"
#include "testsupport.h"

using namespace pm;

namespace {

std::unique_ptr<tfrekcolumn> kolom(const std::vector<std::int32_t>& aantallen)
{
    auto c = std::make_unique<tfrekcolumn>(static_cast<std::int32_t>(aantallen.size()) + 1);
    for (std::size_t i = 0; i < aantallen.size(); ++i)
        c->aantallen[i] = aantallen[i];
    c->cumuleer();
    return c;
}

// A picture of 257 × 300 without a title.
thistbron standaardbron()
{
    thistbron b;
    b.W = 257;
    b.bitmapbreedte = 257;
    b.bitmaphoogte = 300;
    return b;
}

class Tekening : public ::testing::Test {
protected:
    void SetUp() override
    {
        profiel.profile().selbol_extra_assen = 0;
        profiel.profile().zetschakelaar(sw::selbol_asbold, false);
        font.setPointSize(8);
        indeling.eigenaar = &var;
    }

    // Whole values in classes of width 1 from start: centred labels.
    void geheel(long double start, int n)
    {
        var.soort = soortInteger;
        indeling.soort = 0;
        indeling.vast = {static_cast<std::int16_t>(n), start, 1};
        indeling.grenzen.clear();
        for (int i = 0; i <= n; ++i)
            indeling.grenzen.push_back(start + i);
    }
    // Number classes of the width, not whole: bound labels.
    void getal(long double start, long double breedte, int n)
    {
        var.soort = soortNumber;
        var.geheel = 0;
        var.ndecimalen = 1;
        indeling.soort = 0;
        indeling.vast = {static_cast<std::int16_t>(n), start, breedte};
        indeling.grenzen.clear();
        for (int i = 0; i <= n; ++i)
            indeling.grenzen.push_back(start + i * breedte);
    }
    void vrij(const QStringList& grenzen)
    {
        var.soort = soortNumber;
        var.geheel = 0;
        indeling.soort = 1;
        indeling.vrij.Clear();
        indeling.grenzen.clear();
        for (const QString& g : grenzen) {
            indeling.vrij.Add(g);
            indeling.grenzen.push_back(g.toDouble());
        }
    }
    void kolommen(const std::vector<std::vector<std::int32_t>>& k)
    {
        freklijst = tfreklist();
        for (const auto& a : k)
            freklijst.Add(kolom(a));
    }
    tbesstat& record(long double gemiddelde, long double mediaan, long double sd, std::int32_t n)
    {
        auto r = std::make_unique<tbesstat>();
        r->gemiddelde = gemiddelde;
        r->mediaan = mediaan;
        r->sdprofiel = sd;
        r->aantal = n;
        return kengetallen.Add(QStringLiteral("r"), std::move(r));
    }
    thistplaatje teken()
    {
        bron.freklijst = &freklijst;
        bron.kengetallen = &kengetallen;
        bron.indeling = &indeling;
        return histtekening(bron, xas, yas, font, maat);
    }

    test::WithProfile profiel;
    test::VasteMaat maat;
    QFont font;
    tvariabele var;
    tindeling indeling;
    tfreklist freklijst;
    tbesstatlijst kengetallen;
    thistbron bron = standaardbron();
    t_xas xas;
    t_yas yas;
};

struct Toppen {
    const char* naam;
    std::vector<std::int32_t> aantallen;
    bool procent;
    QStringList labels;
};

TEST_F(Tekening, AsToppenLiggenBovenHetGrootste)
{
    const std::vector<Toppen> gevallen = {
        {"aantallen 2, 7 en 4", {2, 7, 4}, false, {"10", "8", "6", "4", "2", "0"}},
        {"een helft", {3, 3}, true, {"75%", "60%", "45%", "30%", "15%", "0%"}},
        {"een achtste", {1, 1, 1, 1, 1, 1, 1, 1}, true, {"15%", "12%", "9%", "6%", "3%", "0%"}},
    };
    for (const Toppen& g : gevallen) {
        SCOPED_TRACE(g.naam);
        geheel(1, static_cast<int>(g.aantallen.size()));
        kolommen({g.aantallen});
        bron.procent = g.procent;
        const thistplaatje p = teken();
        EXPECT_EQ(yas.labels, g.labels);
    }
    // The rule at its steps: the top always lies above the largest count.
    const std::vector<std::pair<int, int>> aantal = {{0, 5}, {7, 10}, {15, 20}, {25, 30}, {29, 30}, {30, 50},
                                                     {40, 50}, {79, 100}, {80, 100}, {120, 150}};
    for (auto [m, top] : aantal)
        EXPECT_EQ(histymaxaantal(m), top) << m;
    const std::vector<std::pair<long double, long double>> procent = {{12.5L, 15}, {24.5L, 25}, {29.9L, 30},
                                                                      {31, 50}, {50, 75}, {80, 100}, {100, 100}};
    for (auto [m, top] : procent)
        EXPECT_EQ(histmaxprocent(m), top) << static_cast<double>(m);
}

// Whole values 1 to 4: the axis runs from 42 to 242 in slots of 50; the count axis from 23 (th +
// 10) down to 209 (300 - 2 × 13 - 5 × 13), so a count of c of top 10 stands c × 186 div 10 high.
TEST_F(Tekening, StavenVanHeleWaardenNemenTachtigProcentVanHunVak)
{
    geheel(1, 4);
    kolommen({{2, 7, 4, 0}});
    record(3, 2, 1, 13);
    bron.gemiddelde = true;
    bron.mediaan = true;
    const thistplaatje p = teken();
    EXPECT_EQ(xas.links, 42);
    EXPECT_EQ(xas.rechts, 242);
    EXPECT_EQ(xas.asy, 209);
    EXPECT_EQ(yas.boven, 23);
    ASSERT_EQ(p.kolommen.size(), 1u);
    const std::vector<tgekleurdblok> staven = {
        {{47, 209, 87, 172}, 255}, {{97, 209, 137, 79}, 255}, {{147, 209, 187, 135}, 255}, {{197, 209, 237, 209}, 255}};
    EXPECT_EQ(p.kolommen[0].staven, staven);
    // Value labels centred over the slot, a line above the bar; the zero count too.
    ASSERT_EQ(p.kolommen[0].labels.size(), 4u);
    EXPECT_EQ(p.kolommen[0].labels[1], (ttekstplek{"7", QPoint(114, 66)}));
    EXPECT_EQ(p.kolommen[0].labels[3], (ttekstplek{"0", QPoint(214, 196)}));
    // The mean 3 in the middle of the third slot, the median 2 in the second; m = 13 div 4 + 2.
    ASSERT_EQ(p.markers.size(), 1u);
    ASSERT_TRUE(p.markers[0].gemiddelde);
    EXPECT_EQ(*p.markers[0].gemiddelde, QPolygon({QPoint(167, 211), QPoint(162, 229), QPoint(172, 229)}));
    ASSERT_TRUE(p.markers[0].mediaanlijn);
    EXPECT_EQ(*p.markers[0].mediaanlijn, QLine(117, 211, 117, 229));
    EXPECT_EQ(*p.markers[0].mediaancirkel, (tblok{112, 216, 122, 226}));
    // The variable's caption in the doubled font, centred at the bottom.
    var.naam = QStringLiteral("age");
    const thistplaatje q = teken();
    EXPECT_EQ(q.onderschrift.naam, (ttekstplek{"age", QPoint(107, 275)}));
}

TEST_F(Tekening, KleurenVanDeStaven)
{
    geheel(1, 2);
    kolommen({{1, 2}});
    bron.clkleur = 0x123456;
    EXPECT_EQ(teken().kolommen[0].staven[1].kleur, 0x123456u);
    bron.showallcolor = true;
    const thistplaatje p = teken();
    EXPECT_EQ(p.kolommen[0].staven[0].kleur, kleuren[0]);
    EXPECT_EQ(p.kolommen[0].staven[1].kleur, kleuren[1]);
}

// Classes of 2.5 from 0: bound labels "0.0 " … "10.0 " (30 wide), so the axis ends 15 + 5 before
// the right limit; with counts up to 3 the count labels are 6 wide and the axis starts at 36.
TEST_F(Tekening, HistogramStavenRakenElkaar)
{
    getal(0, 2.5L, 4);
    kolommen({{1, 3, 2, 0}});
    const thistplaatje p = teken();
    EXPECT_FALSE(xas.gecentreerd);
    EXPECT_EQ(xas.rechts, 227);
    ASSERT_EQ(p.kolommen[0].staven.size(), 4u);
    for (std::size_t i = 0; i + 1 < 4; ++i)
        EXPECT_EQ(p.kolommen[0].staven[i].blok.x2 + 1, p.kolommen[0].staven[i + 1].blok.x1) << i;
    EXPECT_EQ(p.kolommen[0].staven[0].blok, (tblok{37, 209, 83, 172}));
}

// Classes 0-10 and 10-40 holding 10 and 15 values: densities 1 and 0.5; the tallest reaches
// the top of the plot, whatever the counts.
TEST_F(Tekening, OngelijkeKlassenTonenDichtheden)
{
    vrij({"0", "10", "40"});
    kolommen({{10, 15}});
    for (bool procent : {false, true}) {
        SCOPED_TRACE(procent);
        bron.procent = procent;
        const thistplaatje p = teken();
        const auto& s = p.kolommen[0].staven;
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].blok.y2, yas.boven);
        EXPECT_EQ(yas.onder - s[1].blok.y2, (yas.onder - yas.boven) / 2);
    }
    // Cumulative heights never use the density.
    bron.procent = false;
    bron.cumul = true;
    const thistplaatje p = teken();
    EXPECT_EQ(p.kolommen[0].staven[1].blok.y2, xas.asy - 25 * xas.plothoogte / 30);
}

TEST_F(Tekening, GestapeldeProcentenReikenTotDeTop)
{
    geheel(1, 3);
    kolommen({{1, 3, 0}, {3, 1, 0}});
    bron.groepmodus = 3;
    bron.procent = true;
    bron.groepnamen = {"a", "b"};
    const thistplaatje p = teken();
    // Two classes of two segments each; the empty third class gets none.
    ASSERT_EQ(p.stapels.size(), 4u);
    EXPECT_EQ(p.stapels[0].blok.y1, xas.asy);
    EXPECT_EQ(p.stapels[0].blok.y2, p.stapels[1].blok.y1);
    EXPECT_EQ(p.stapels[1].blok.y2, yas.boven);
    EXPECT_EQ(p.stapels[3].blok.y2, yas.boven);
    EXPECT_EQ(p.stapels[0].kleur, kleuren[0]);
    EXPECT_EQ(p.stapels[1].kleur, kleuren[1]);
    // The legend at the top: square, 5 pixels, the name, 25 pixels to the next.
    ASSERT_EQ(p.legenda.size(), 2u);
    const int x = yas.labelbreedte + 10;
    EXPECT_EQ(p.legenda[0].vierkant, (tblok{x, 0, x + 13, 13}));
    EXPECT_EQ(p.legenda[1].naam.linksboven, QPoint(x + 18 + 6 + 25 + 18, 0));

    // The bands of the stacked polygon share their edges and end at the top too.
    bron.staven = false;
    const thistplaatje b = teken();
    ASSERT_FALSE(b.banden.empty());
    const tband& boven = b.banden[1]; // class 1, second subgroup
    EXPECT_EQ(boven.hoeken[2].y(), yas.boven);
    EXPECT_EQ(boven.hoeken[0], b.banden[0].hoeken[1]);
}

TEST_F(Tekening, EerstePuntVanDePolygoon)
{
    geheel(1, 4);
    kolommen({{2, 7, 4, 0}});
    bron.staven = false;
    const thistplaatje plat = teken();
    ASSERT_EQ(plat.kolommen[0].lijn.size(), 4);
    EXPECT_EQ(plat.kolommen[0].lijn[0], QPoint(67, 172));
    EXPECT_TRUE(plat.kolommen[0].staven.empty());
    EXPECT_TRUE(plat.kolommen[0].labels.empty());
    // Cumulative: from zero on the first bound through the class ends.
    bron.cumul = true;
    const thistplaatje cum = teken();
    ASSERT_EQ(cum.kolommen[0].lijn.size(), 5);
    EXPECT_EQ(cum.kolommen[0].lijn[0], QPoint(42, 209));
    EXPECT_EQ(cum.kolommen[0].lijn[1], QPoint(92, 209 - 2 * 186 / 15));
    EXPECT_EQ(cum.kolommen[0].stippen.size(), 5u);
    // Side by side, every subgroup starts from the axis origin; a cumulative one with a dot in
    // its own colour there.
    kolommen({{2, 7, 4, 0}, {1, 1, 1, 1}});
    bron.groepmodus = 2;
    const thistplaatje naast = teken();
    ASSERT_EQ(naast.kolommen.size(), 2u);
    EXPECT_EQ(naast.kolommen[1].lijn[0], QPoint(xas.links, xas.asy));
    EXPECT_EQ(naast.kolommen[1].stippen[0], (tstip{QPoint(xas.links, xas.asy), kleuren[1]}));
    EXPECT_EQ(naast.kolommen[1].lijnkleur, kleuren[1]);
}

TEST_F(Tekening, NaastElkaarInEigenSleuven)
{
    geheel(1, 2);
    kolommen({{4, 2}, {2, 4}, {0, 1}});
    bron.groepmodus = 2;
    const thistplaatje p = teken();
    ASSERT_EQ(p.kolommen.size(), 3u);
    // Slots of (R - L - 2) / 3 in the first interval.
    const tasinterval iv = xas.interval(0);
    for (int g = 0; g < 3; ++g) {
        const tblok& b = p.kolommen[static_cast<std::size_t>(g)].staven[0].blok;
        EXPECT_EQ(b.x1, iv.links + (iv.rechts - iv.links - 2) * g / 3) << g;
        EXPECT_EQ(b.x2, iv.links + (iv.rechts - iv.links - 2) * (g + 1) / 3) << g;
    }
    EXPECT_EQ(p.kolommen[0].staven[0].blok.y2, xas.asy - 4 * xas.plothoogte / 5);
}

struct Raster {
    int groepen;
    int kolommen;
};

TEST_F(Tekening, PanelenVanIndeling1)
{
    const std::vector<Raster> gevallen = {{1, 5}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {16, 4}, {17, 5}, {30, 5}};
    for (const Raster& g : gevallen)
        EXPECT_EQ(histpanelkolommen(g.groepen), g.kolommen) << g.groepen;
    // 17 subgroups in 500 × 400 under a title of 20: 5 columns of 100, 4 rows of 100.
    const std::vector<tplotvak> vakken = histplotvakken(1, 17, 500, 400, 20);
    ASSERT_EQ(vakken.size(), 17u);
    EXPECT_EQ(vakken[0], (tplotvak{0, 20, 100, 100}));
    EXPECT_EQ(vakken[6], (tplotvak{100, 120, 100, 100}));
    EXPECT_EQ(vakken[16], (tplotvak{100, 320, 100, 100}));
    // One subgroup gets a fifth of the width, as any number beyond 16.
    EXPECT_EQ(histplotvakken(1, 1, 500, 400, 0).front(), (tplotvak{0, 0, 100, 400}));
    EXPECT_EQ(histplotvakken(1, 16, 500, 400, 0)[5], (tplotvak{125, 100, 125, 100}));
}

TEST_F(Tekening, PanelenTonenNaamEnAantal)
{
    geheel(1, 2);
    kolommen({{4, 8}, {0, 0}, {1, 2}});
    bron.groepmodus = 1;
    bron.groepnamen = {"Boys", "Girls", "Other"};
    bron.W = 300;
    bron.gemiddelde = true;
    record(1.5L, 2, 1, 12);
    record(ongedefinieerd, ongedefinieerd, ongedefinieerd, 0); // the empty subgroup
    record(2, 2, 1, 3);
    const thistplaatje p = teken();
    ASSERT_EQ(p.panelen.size(), 3u);
    ASSERT_TRUE(p.panelen[0].kop);
    EXPECT_EQ(p.panelen[0].kop->naam.tekst, QStringLiteral("Boys(12)"));
    EXPECT_EQ(p.panelen[2].vak.x0, 0);
    EXPECT_EQ(p.panelen[2].vak.y0, p.panelen[0].vak.hoogte);
    // Every marker but the empty subgroup's, each in its own panel.
    ASSERT_EQ(p.markers.size(), 3u);
    EXPECT_TRUE(p.markers[0].gemiddelde);
    EXPECT_FALSE(p.markers[1].gemiddelde);
    ASSERT_TRUE(p.markers[2].gemiddelde);
    EXPECT_EQ(p.markers[2].gemiddelde->at(0).y(), p.panelen[2].vak.y0 + xas.asy + 2);
    EXPECT_EQ(p.kolommen[2].staven[0].kleur, kleuren[2]);
}

// 100 values with σ = 4 in classes of width 2: the curve's peak 19.9 raises 15 to 20, and the
// axis ends at 25.
TEST_F(Tekening, NormaleKrommeVerhoogtHetMaximum)
{
    getal(0, 2, 10);
    kolommen({{5, 10, 15, 15, 15, 15, 10, 10, 3, 2}});
    record(10, 10, 4, 100);
    bron.normaal = true;
    const thistplaatje p = teken();
    EXPECT_EQ(p.maxima.maxaantal, 20);
    EXPECT_EQ(p.ymaxaantal, 25);
    ASSERT_EQ(p.kromme.size(), 101u);
    EXPECT_EQ(p.kromme.front().x(), xas.links);
    EXPECT_EQ(p.kromme.back().x(), xas.rechts);
    // The peak over the mean: 19.9 of 25 above the axis.
    const QPoint top = p.kromme[50];
    EXPECT_EQ(top.y(), static_cast<int>(std::nearbyint(yas.onder - 100 * 2 / (4 * std::sqrt(2 * M_PI)) * xas.plothoogte / 25)));
    // Cumulative: Φ from near 0 to near the total, without raising the maximum.
    bron.cumul = true;
    const thistplaatje c = teken();
    EXPECT_EQ(c.maxima.maxaantal, 100);
    EXPECT_NEAR(c.kromme.back().y(), yas.onder - 100 * xas.plothoogte / c.ymaxaantal, 1);
}

struct Mend {
    const char* naam;
    long double sd;
    std::int32_t n;
};

// A σ that is missing or 0: the chart is drawn, without the curve, and the maximum is the counts'.
TEST_F(Tekening, ZonderSpreidingGeenKromme)
{
    for (const Mend& g : {Mend{"alle waarden gelijk", 0, 5}, Mend{"een waarde", ongedefinieerd, 1}}) {
        SCOPED_TRACE(g.naam);
        geheel(1, 3);
        kolommen({{0, g.n, 0}});
        kengetallen.Clear();
        record(2, 2, g.sd, g.n);
        bron.normaal = true;
        bron.gemiddelde = true;
        thistplaatje p;
        ASSERT_NO_THROW(p = teken());
        EXPECT_TRUE(p.kromme.empty());
        EXPECT_EQ(p.maxima.maxaantal, g.n);
        EXPECT_EQ(p.kolommen[0].staven.size(), 3u);
        ASSERT_EQ(p.markers.size(), 1u);
        EXPECT_TRUE(p.markers[0].gemiddelde);
    }
}

TEST_F(Tekening, LegeKolomInProcentenTekentNiets)
{
    geheel(1, 3);
    kolommen({{0, 0, 0}});
    record(ongedefinieerd, ongedefinieerd, ongedefinieerd, 0);
    bron.procent = true;
    bron.normaal = true;
    bron.gemiddelde = true;
    thistplaatje p;
    ASSERT_NO_THROW(p = teken());
    EXPECT_TRUE(p.kolommen[0].staven.empty());
    EXPECT_TRUE(p.kromme.empty());
    EXPECT_TRUE(p.markers.empty());
}

TEST_F(Tekening, WaardelabelsInProcenten)
{
    geheel(1, 8);
    kolommen({{1, 1, 1, 1, 1, 1, 1, 1}});
    thistschaal s;
    s.procent = true;
    EXPECT_EQ(histwaardelabel(s, freklijst[0], 0), QStringLiteral("12.5%"));
    s.cumul = true;
    EXPECT_EQ(histwaardelabel(s, freklijst[0], 0), QStringLiteral("12.5 %"));
    s.procent = false;
    EXPECT_EQ(histwaardelabel(s, freklijst[0], 2), QStringLiteral("3"));
    // A label is left out where it is wider than its slot: "12.5%" is 30 wide, a slot 24.
    bron.procent = true;
    bron.W = 257;
    const thistplaatje p = teken();
    EXPECT_EQ(p.kolommen[0].staven.size(), 8u);
    EXPECT_TRUE(p.kolommen[0].labels.empty());
}

// A title moves the whole chart down by its height: bars, markers, curve and caption.
TEST_F(Tekening, TitelSchuiftAllesOmlaag)
{
    getal(0, 2, 5);
    kolommen({{2, 5, 8, 4, 1}});
    record(5, 5, 2, 20);
    bron.normaal = true;
    bron.gemiddelde = true;
    const thistplaatje zonder = teken();
    bron.titelhoogte = 20;
    bron.bitmaphoogte += 20;
    const thistplaatje met = teken();
    ASSERT_EQ(zonder.kolommen[0].staven.size(), met.kolommen[0].staven.size());
    for (std::size_t i = 0; i < met.kolommen[0].staven.size(); ++i) {
        tblok b = zonder.kolommen[0].staven[i].blok;
        b.y1 += 20;
        b.y2 += 20;
        EXPECT_EQ(met.kolommen[0].staven[i].blok, b) << i;
    }
    ASSERT_EQ(met.kromme.size(), zonder.kromme.size());
    for (std::size_t j = 0; j < met.kromme.size(); ++j)
        EXPECT_EQ(met.kromme[j], zonder.kromme[j] + QPoint(0, 20)) << j;
    EXPECT_EQ(met.markers[0].gemiddelde->at(0), zonder.markers[0].gemiddelde->at(0) + QPoint(0, 20));
    EXPECT_EQ(met.onderschrift.naam.linksboven, zonder.onderschrift.naam.linksboven + QPoint(0, 20));
}

} // namespace
