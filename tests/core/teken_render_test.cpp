// Renders of whole charts for a person to look at; they are checked only for having been drawn.
#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>
#include <iostream>

#include "core/assen.h"
#include "core/formuletekst.h"
#include "core/plotten.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "maths/verdeling.h"
#include "datasetfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

QString uitvoermap()
{
    return pm::test::renderFolder(QStringLiteral("drawing"));
}

// ASSERT_TRUE needs a function returning void. A failed save marks the test as failed but ends
// only this function, so the caller goes on.
void bewaar(const QImage& beeld, const char* naam)
{
    const QString pad = QDir(uitvoermap()).filePath(QString::fromLatin1(naam));
    ASSERT_TRUE(beeld.save(pad, "PNG")) << pad.toStdString();
}

// Counts the pixels that differ from pure white, the pale ones at smoothed edges included. A blank
// image gives 0, so a threshold shows that something was drawn.
int inkt(const QImage& beeld)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += beeld.pixelColor(x, y) != QColor(Qt::white);
    return n;
}

TEST(TekenRender, AxisPairWithNormalCurves)
{
    QImage beeld = maakbitmap(560, 380);
    QPainter p(&beeld);
    t_assen a;
    // The t_assen calls that follow get no painter of their own, so the canvas has to be set
    // before them.
    a.canvas = &p;
    a.zethoogte();
    a.horizontaal.minimum = 40;
    a.horizontaal.maximum = 160;
    a.verticaal.minimum = 0;
    // Leaves room for the highest curve: a normal density with deviation 15 peaks at about 0.0266.
    // The horizontal range of 40 to 160 is the mean of 100 with four deviations on each side.
    a.verticaal.maximum = 0.03L;
    a.horizontaal.gelijkeintervallen = 0;
    a.verticaal.gelijkeintervallen = 0;
    a.verticaal.boven = 40;
    // Pixel rows count downwards, so onder is the larger number. The horizontal axis has the same
    // value for both and lies on the bottom of the vertical one.
    a.horizontaal.boven = a.horizontaal.onder = a.verticaal.onder = 320;
    a.tekenschalen(1);
    // The left edge depends on how wide the vertical labels are, so it is set after tekenschalen.
    // Both axes share it and meet in the corner.
    a.horizontaal.links = a.verticaal.links = a.verticaal.rechts = 20 + a.verticaal.labelbreedte(p);
    a.horizontaal.rechts = 530;
    a.tekenraster();
    a.horizontaal.teken(p, 1, 1, QStringLiteral("IQ"));
    a.verticaal.teken(p, 1, 1, QStringLiteral("Density"));
    a.tekenraster();
    a.tekennormaalkromme(0, 0xFFC080, 100, 15, 1);
    // The same curve again with another last argument; coming second, it is painted over the
    // first.
    a.tekennormaalkromme(0, 0x0000C0, 100, 15, 0);
    tverdeling t;
    t.soort = verdelingsoort::normaal;
    t.reeel1 = 115;
    t.reeel2 = 20;
    a.tekenverdeling(t, 0xC000C0);
    a.zetklip();
    p.setFont(kleinfont);
    int xuit = 0;
    // xuit receives the place where the first formula ends, and the second starts 20 pixels after
    // it.
    tekenformule(a.horizontaal.links + 10, 10, p, xuit, QStringLiteral("X ~ N({\\mu} = 100, {\\sigma} = 15), H{\\sub 0}: {\\mu} = {\\bar x}"));
    tekenformule(xuit + 20, 10, p, xuit, QStringLiteral("z = (\u00AEx - {\\mu})/({\\sigma}/\u201An\u0192\u0192)"));
    // Ends the painting before the pixels are counted and saved.
    p.end();
    EXPECT_GT(inkt(beeld), 5000);
    bewaar(beeld, "axes-normal-curve.png");
}

TEST(TekenRender, GridOfSmallPlotsWithLegend)
{
    QImage beeld = maakbitmap(640, 480);
    QPainter p(&beeld);
    t_assen a;
    a.canvas = &p;
    a.zethoogte();
    a.aantalplots = 5;
    a.vlakbreedte = 640;
    a.vlakhoogte = 480;
    a.hormarge = 12;
    a.vertmarge = 14;
    a.linksmarge = 30;
    a.bovenmarge = 0;
    a.onderreserve = 40;
    // Called once the number of plots, the area and the margins are known, as it divides the area
    // among the plots.
    plotraster(a);
    a.horizontaal.minimum = 0;
    a.horizontaal.maximum = 10;
    a.verticaal.minimum = 0;
    // The steepest curve, with deviation 1, peaks at about 0.4 and fits below 0.5.
    a.verticaal.maximum = 0.5L;
    const QStringList namen{"Group A", "Group B", "Group C", "Group D", "Group E"};
    for (int i = 0; i < a.aantalplots; ++i) {
        // The curve call has no plot number, so it must follow the call that sets up plot i.
        a.tekenmettitels(i, 1, 0, 1, 1, QStringLiteral("x"), QStringLiteral("f"), namen);
        a.tekennormaalkromme(0, groepskleur(i), 2 + i, 1 + 0.2L * i, 0);
    }
    // Once after the loop, with -1 as no plot number and without axis titles; the names are passed
    // for the legend.
    a.tekenmettitels(-1, 0, 1, 0, 0, QString(), QString(), namen);
    p.end();
    EXPECT_GT(inkt(beeld), 3000);
    bewaar(beeld, "small-plot-grid.png");
}

TEST(TekenRender, DotDiagramOfTaps)
{
    std::vector<tscore> taps;
    for (const long double t : {92.0L, 95.5L, 96.0L, 98.0L, 99.0L, 100.0L, 100.0L, 100.5L, 101.0L, 101.0L, 103.0L,
                                104.0L, 104.5L, 108.0L, 112.0L, 119.0L}) {
        // Only tempo is filled in; the other fields keep their initial values. The series repeats
        // 100 and 101, so some dots share a position.
        taps.push_back({});
        taps.back().tempo = t;
    }
    QImage beeld = maakbitmap(520, 260);
    t_as as;
    long double min = 0, max = 0;
    tekendots(beeld, as, taps, 6, min, max, 100, 0);
    EXPECT_GT(inkt(beeld), 1000);
    bewaar(beeld, "dot-diagram.png");
}

TEST(TekenRender, DotDiagramOfADataSetColouredPerCase)
{
    tsetup set;
    tvariabele& lengte = test::voegvariabeletoe(set, QStringLiteral("Length (cm)"), soortNumber, 1);
    const long double waarden[] = {151, 154.5, 156, 158, 158, 159, 160, 160, 160, 160.5, 161, 162, 162, 163.5,
                                   164, 165, 165, 166, 168, 171, 174, 181};
    int i = 0;
    for (const long double x : waarden) {
        tpersoon& p = set.nieuwpersoon();
        test::zetreeel(set, lengte, p, x);
        // groep holds a colour here, not a group number. The remainder lets the cases take three
        // colours in turn.
        p.groep = static_cast<std::int32_t>(groepskleur(i++ % 3));
    }
    QImage beeld = maakbitmap(520, 260);
    t_as as;
    long double min = 0, max = 0;
    tekendots(beeld, as, set, lengte, 6, min, max, 160, 1);
    EXPECT_GT(inkt(beeld), 1000);
    bewaar(beeld, "dot-diagram-data-set.png");
}

TEST(TekenRender, ScatterAndBanner)
{
    // Starts as an empty image; tekenpuntenwolk makes the picture in the size passed to it.
    QImage wolk;
    tekenpuntenwolk(0, QStringLiteral("Population"), wolk, true, 0x808080, 0x0000FF, 0xFF8000, QSize(360, 260), 0.3L);
    bewaar(wolk, "dot-scatter.png");
    QImage doos = maakbitmap(360, 80), banier;
    tekenbanier(doos, banier, QStringLiteral("Sample 12"));
    bewaar(doos, "banner.png");
    EXPECT_GT(inkt(wolk), 10000);
}

} // namespace
} // namespace pm
