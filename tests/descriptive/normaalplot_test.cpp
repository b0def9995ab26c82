// The normal probability plot's layout, with fixed text measures.
#include <gtest/gtest.h>

#include <cmath>

#include "core/assen.h"
#include "core/vastemaat.h"
#include "core/vars.h"
#include "descriptive/normaalplot.h"
#include "testsupport.h"

using namespace pm;

namespace {

class Normaalplot : public ::testing::Test {
protected:
    tnormaalplotinvoer invoer(std::vector<long double> waarden, long double onder, long double boven)
    {
        tnormaalplotinvoer in;
        in.breedte = 400;
        in.hoogte = 300;
        in.n = static_cast<std::int32_t>(waarden.size());
        in.waarden = std::move(waarden);
        in.ondergrens = onder;
        in.bovengrens = boven;
        in.naam = QStringLiteral("length");
        in.gemiddelde = ongedefinieerd;
        in.sd = ongedefinieerd;
        return in;
    }
    tnormaalplot teken(const tnormaalplotinvoer& in) { return normaalplot(in, assen, asfont(), maat); }

    test::WithProfile profiel;
    test::VasteMaat maat;
    t_assen assen;
};

// Standard normal quantiles (R 4.2: qnorm(c(0.2, 0.4, 0.6, 0.8))).
const long double quantielen[] = {-0.8416212335729143L, -0.2533471031357997L, 0.2533471031357997L,
                                  0.8416212335729143L};

TEST_F(Normaalplot, PlotposititesEnRondeSchaal)
{
    const tnormaalplot p = teken(invoer({1, 2, 3, 4}, 0, 5));
    EXPECT_EQ(p.caption, QStringLiteral("Normal probability plot for variable  length"));
    EXPECT_FALSE(p.leeg);
    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    EXPECT_EQ(h.minimum, -1);
    EXPECT_EQ(h.maximum, 1);
    EXPECT_EQ(h.aantalintervallen, 2);
    EXPECT_EQ(v.minimum, 0);
    EXPECT_EQ(v.maximum, 6); // the round scale's steps reach past the last bound
    // The vertical axis 30 pixels right of its widest label, from 10 to three lines above the bottom;
    // the horizontal axis to the width less the last bound's text.
    EXPECT_EQ(v.boven, 10);
    EXPECT_EQ(v.onder, 300 - 3 * assen.teksthoogte);
    EXPECT_EQ(h.links, v.links);
    EXPECT_EQ(h.rechts, 400 - maat.breedte(asfont(), QStringLiteral("5")));
    EXPECT_EQ(p.wit, QRect(QPoint(h.links + 1, 11), QPoint(h.rechts - 1, v.onder - 1)));
    ASSERT_EQ(p.punten.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const long double x = h.links + (quantielen[k] + 1) / 2 * (h.rechts - h.links);
        EXPECT_NEAR(p.punten[static_cast<std::size_t>(k)].x(), static_cast<double>(x), 1);
        EXPECT_EQ(p.punten[static_cast<std::size_t>(k)].y(), v.pixel(k + 1));
    }
    EXPECT_FALSE(p.lijn); // not asked for
}

// Values that are the normal scores of their positions lie on the fitted line, which passes
// through (0, mean).
TEST_F(Normaalplot, GepasteLijn)
{
    std::vector<long double> w;
    for (long double q : quantielen)
        w.push_back(10 + 2 * q);
    tnormaalplotinvoer in = invoer(w, 0, 20);
    in.gemiddelde = 10;
    in.sd = 2;
    in.lijn = true;
    const tnormaalplot p = teken(in);
    ASSERT_TRUE(p.lijn);
    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    const QLine l = *p.lijn;
    auto ylijn = [&](double x) { return l.y1() + (x - l.x1()) * (l.y2() - l.y1()) / double(l.x2() - l.x1()); };
    EXPECT_NEAR(ylijn(h.pixel(0)), v.pixel(10), 1);
    for (const QPoint& q : p.punten)
        EXPECT_NEAR(ylijn(q.x()), q.y(), 1.5);
}

TEST_F(Normaalplot, PuntenBuitenHetBereikLijnBinnenDeBand)
{
    tnormaalplotinvoer in = invoer({1, 2, 3, 50}, 0, 5);
    in.gemiddelde = 14;
    in.sd = 24;
    in.lijn = true;
    const tnormaalplot p = teken(in);
    const t_as& v = assen.verticaal;
    ASSERT_EQ(p.punten.size(), 4u);
    EXPECT_LT(p.punten[3].y(), v.boven); // above the frame, not moved into it
    ASSERT_TRUE(p.lijn);
    for (int y : {p.lijn->y1(), p.lijn->y2()}) {
        EXPECT_GE(y, v.boven);
        EXPECT_LE(y, v.onder);
    }
}

TEST_F(Normaalplot, GeenOfEenWaarde)
{
    tnormaalplotinvoer leeg = invoer({}, 0, 5);
    leeg.lijn = true;
    tnormaalplot p;
    ASSERT_NO_THROW(p = teken(leeg));
    EXPECT_TRUE(p.leeg);
    EXPECT_TRUE(p.punten.empty());
    EXPECT_FALSE(p.wit.isEmpty());
    EXPECT_EQ(p.caption, QStringLiteral("Normal probability plot for variable  length"));

    // One value: its position 1/2 is z = 0; the standard deviation is unknown, so no line.
    tnormaalplotinvoer een = invoer({3}, 0, 5);
    een.gemiddelde = 3;
    een.lijn = true;
    ASSERT_NO_THROW(p = teken(een));
    EXPECT_FALSE(p.leeg);
    ASSERT_EQ(p.punten.size(), 1u);
    EXPECT_EQ(p.punten[0].x(), assen.horizontaal.pixel(0));
    EXPECT_FALSE(p.lijn);
}

} // namespace
