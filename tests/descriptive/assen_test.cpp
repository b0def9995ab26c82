// The class and count axes of bar-chart pictures, laid out with fixed text measures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/variabele.h"
#include "core/vastemaat.h"
#include "descriptive/assen.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Bold letters one pixel wider, so that the bold switch shows in the widths.
class VetMaat : public test::VasteMaat {
public:
    // The fixed width plus one pixel per letter when bold: at 8 points "Four" is 4 * 6 = 24 wide,
    // and 24 + 4 = 28 in bold. The layout has to ask for widths while the font is bold for this to
    // show.
    int breedte(const QFont& f, const QString& t) const override
    {
        return VasteMaat::breedte(f, t) + (f.bold() ? static_cast<int>(t.size()) : 0);
    }
};

class Assen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are one global object that the axes read. The old one is kept before the
        // new one takes its place, and TearDown puts it back, so no test leaves its settings to
        // the next.
        vorige_ = instelling;
        instelling = tinstelobject::create();
        instelling->selbol_extra_assen = 0;
        instelling->zetschakelaar(sw::selbol_asbold, false);
    }
    void TearDown() override { instelling = vorige_; }
    std::shared_ptr<tinstelobject> vorige_;
};

// How a case fills its class division: classes of fixed width, free bounds, category titles, or a
// kind of division for which the axis has no labels.
enum class Kind { vast, vrij, titels, geen };

// One row of the class-axis table. The fields up to vet are input, the rest is what the layout
// must give. Labels in the middle of a class need one interval each. Labels on the bounds need one
// more: 3 classes from 0 by 2 give the four labels 0, 2, 4 and 6, the last with an interval beyond
// the axis.
struct XGeval {
    const char* naam;
    std::int16_t soort;
    bool geheel;
    Kind kind;
    long double start, breedte;
    int aantal;
    QStringList teksten; // free bounds or category titles
    int rechtergrens;
    int extra;
    bool vet;
    QStringList labels;
    // The pixels are cut off, not rounded: four classes from 10 to 195 are 46.25 wide each, which
    // gives 10, 56, 102, 148 and 195. Free classes are as wide as their values: 0, 10 and 40 on
    // 184 pixels put the middle bound at 10 + 46 = 56.
    std::vector<tasinterval> intervallen;
    // Labels wider than their interval are set on two lines by turns: "Alpha-long" is 60 wide in
    // 42 pixels. This costs one text line of 13, so the axis moves up from 235 to 222.
    bool gecentreerd, verspringend;
    int aantalintervallen, rechts, asy;
};

// Left limit 0 (links 10), base line 300, lines 13 high, 8-point letters 6 wide.
const std::vector<XGeval> xgevallen = {
    {"geheel breedte 1", soortInteger, false, Kind::vast, 1, 1, 4, {}, 200, 0, false,
     {"1", "2", "3", "4"}, {{10, 56}, {56, 102}, {102, 148}, {148, 195}}, true, false, 4, 195, 235},
    {"geheel breedte 2", soortInteger, false, Kind::vast, 0, 2, 3, {}, 200, 0, false,
     {"0", "2", "4", "6"}, {{10, 70}, {70, 131}, {131, 192}, {192, 252}}, false, false, 3, 192, 235},
    {"getal met decimalen", soortNumber, false, Kind::vast, 0.25, 0.25, 2, {}, 200, 0, false,
     {"0.25 ", "0.50 ", "0.75 "}, {{10, 95}, {95, 180}, {180, 265}}, false, false, 2, 180, 235},
    {"hele getallen breedte 1", soortNumber, true, Kind::vast, 3, 1, 2, {}, 200, 0, false,
     {"3", "4"}, {{10, 102}, {102, 195}}, true, false, 2, 195, 235},
    {"labels", soortLabel, false, Kind::titels, 0, 0, 0, {"Yes", "No", "Maybe"}, 200, 0, false,
     {"Yes", "No", "Maybe"}, {{10, 71}, {71, 133}, {133, 195}}, true, false, 3, 195, 235},
    {"meerkeuze", soortMultiple, false, Kind::titels, 0, 0, 0, {"a", "b"}, 200, 0, false,
     {"a", "b"}, {{10, 102}, {102, 195}}, true, false, 2, 195, 235},
    {"labels breder dan hun interval", soortLabel, false, Kind::titels, 0, 0, 0, {"Alpha-long", "Beta"}, 100, 0,
     false, {"Alpha-long", "Beta"}, {{10, 52}, {52, 95}}, true, true, 2, 95, 222},
    {"vrije klassen op hun waarde", soortNumber, false, Kind::vrij, 0, 0, 0, {"0", "10", "40"}, 200, 0, false,
     {"0", "10", "40"}, {{10, 56}, {56, 194}, {194, 194}}, false, false, 2, 194, 235},
    {"vrije klassen zoals getypt", soortNumber, false, Kind::vrij, 0, 0, 0, {"0.0", "5", "10"}, 200, 0, false,
     {"0.0", "5", "10"}, {{10, 102}, {102, 194}, {194, 194}}, false, false, 2, 194, 235},
    {"vrije klassen breder dan hun interval", soortNumber, false, Kind::vrij, 0, 0, 0, {"0", "1000", "100000"}, 200,
     0, false, {"0", "1000", "100000"}, {{10, 12}, {12, 182}, {182, 182}}, false, true, 2, 182, 222},
    {"vrije grenzen gelijk", soortNumber, false, Kind::vrij, 0, 0, 0, {"5", "5"}, 200, 0, false,
     {"5", "5"}, {{10, 10}, {10, 10}}, false, true, 1, 197, 222},
    {"een vrije grens", soortNumber, false, Kind::vrij, 0, 0, 0, {"5"}, 200, 0, false,
     {"5"}, {{10, 10}}, false, false, 1, 197, 235},
    {"geen vrije grenzen", soortNumber, false, Kind::vrij, 0, 0, 0, {}, 200, 0, false, {}, {}, false, false, 1, 200,
     235},
    {"soort zonder labels", soortText, false, Kind::vast, 0, 1, 3, {}, 200, 0, false, {}, {}, false, false, 1, 195,
     235},
    {"geen labels bij ongekende indeling", soortNumber, false, Kind::geen, 0, 0, 0, {}, 200, 0, false, {}, {},
     false, false, 1, 195, 235},
    // 26 pixels per interval: "Four" is 24 wide, 32 two points larger, 28 in bold.
    {"gewone maat", soortLabel, false, Kind::titels, 0, 0, 0, {"Four", "Five"}, 67, 0, false,
     {"Four", "Five"}, {{10, 36}, {36, 62}}, true, false, 2, 62, 235},
    {"extra punten", soortLabel, false, Kind::titels, 0, 0, 0, {"Four", "Five"}, 67, 2, false,
     {"Four", "Five"}, {{10, 36}, {36, 62}}, true, true, 2, 62, 222},
    {"vet", soortLabel, false, Kind::titels, 0, 0, 0, {"Four", "Five"}, 67, 0, true,
     {"Four", "Five"}, {{10, 36}, {36, 62}}, true, true, 2, 62, 222},
};

void vul(tindeling& d, const XGeval& g)
{
    // Titles leave soort at its default, since the owner's kind of variable already asks for them.
    // The other cases choose the division by number: 0 for fixed classes, 1 for free bounds and 2
    // for the division without labels.
    switch (g.kind) {
    case Kind::vast:
        d.soort = 0;
        d.vast.start = g.start;
        d.vast.breedte = g.breedte;
        d.vast.aantal = static_cast<std::int16_t>(g.aantal);
        break;
    case Kind::vrij:
        d.soort = 1;
        for (const QString& t : g.teksten)
            d.vrij.Add(t);
        break;
    case Kind::titels:
        d.titels = g.teksten;
        break;
    case Kind::geen:
        d.soort = 2;
        break;
    }
}

TEST_F(Assen, KlassenasLegtZichUit)
{
    for (const XGeval& g : xgevallen) {
        SCOPED_TRACE(g.naam);
        // Both settings are written for every row, so that the extra points or bold of one row
        // don't carry over to the next.
        instelling->selbol_extra_assen = g.extra;
        instelling->zetschakelaar(sw::selbol_asbold, g.vet);
        tvariabele v;
        v.soort = g.soort;
        v.geheel = g.geheel ? 1 : 0;
        tindeling d;
        // The axis gets only the division, so it can learn the kind of variable through this
        // pointer alone. The variable is declared first and thus outlives the division.
        d.eigenaar = &v;
        vul(d, g);
        QFont font;
        font.setPointSize(8);
        t_xas x;
        x.teksthoogte = 13;
        x.maakindeling(0, g.rechtergrens, 300, d, font, VetMaat());
        EXPECT_EQ(x.labels, g.labels);
        std::vector<tasinterval> ext;
        // Every label must have an interval, so asking per label also tests that the two agree in
        // number. Without labels the list stays empty.
        for (int i = 0; i < x.labels.size(); ++i)
            ext.push_back(x.interval(i));
        EXPECT_EQ(ext, g.intervallen);
        EXPECT_EQ(x.gecentreerd, g.gecentreerd);
        EXPECT_EQ(x.verspringend, g.verspringend);
        EXPECT_EQ(x.aantalintervallen, g.aantalintervallen);
        EXPECT_EQ(x.links, 10);
        EXPECT_EQ(x.rechts, g.rechts);
        EXPECT_EQ(x.asy, g.asy);
        EXPECT_EQ(x.asyeind, g.asy);
        // The font is the caller's again.
        EXPECT_EQ(font.pointSize(), 8);
        EXPECT_FALSE(font.bold());
        // The first index after the last label is refused. In the rows without labels that is
        // index 0.
        EXPECT_THROW(x.interval(static_cast<int>(x.labels.size())), RangeError);
    }
}

TEST_F(Assen, VetWordtAltijdWeggenomen)
{
    instelling->zetschakelaar(sw::selbol_asbold, true);
    instelling->selbol_extra_assen = 3;
    QFont font;
    font.setPointSize(9);
    // The caller's font is bold on entry. The size comes back as it was, but bold doesn't: both
    // axes leave the font plain whatever it was before.
    font.setBold(true);
    tvariabele v;
    v.soort = soortLabel;
    tindeling d;
    d.eigenaar = &v;
    d.titels = {"a"};
    t_xas x;
    x.maakindeling(0, 100, 100, d, font, test::VasteMaat());
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_FALSE(font.bold());
    t_yas y;
    // The class axis has just cleared bold, so it must be set again to show that the count axis
    // clears it too.
    font.setBold(true);
    y.meetlabels(font, d, 10, test::VasteMaat());
    EXPECT_FALSE(font.bold());
    // 12 points while measuring: "10" is 2 letters of 10 pixels.
    EXPECT_EQ(y.labelbreedte, 30);
}

struct YGeval {
    const char* naam;
    long double maximum;
    bool procent;
    QStringList labels;
    int labelbreedte;
};

TEST_F(Assen, TelasMeetZijnLabels)
{
    const std::vector<YGeval> gevallen = {
        {"afgekapte deling", 7, false, {"7", "5", "4", "2", "1", "0"}, 16},
        {"procenten", 100, true, {"100%", "80%", "60%", "40%", "20%", "0%"}, 34},
        {"afgerond maximum", 12.5, false, {"12", "9", "7", "4", "2", "0"}, 22},
        {"groter dan 32 bits", 5e10L, false, {"50000000000", "40000000000", "30000000000", "20000000000",
                                               "10000000000", "0"}, 76},
        {"nul", 0, false, {"0", "0", "0", "0", "0", "0"}, 16},
    };
    for (const YGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QFont font;
        font.setPointSize(8);
        tindeling d;
        t_yas y;
        // The top of the plot follows from this height and not from the labels: it is 23, which is
        // 13 + 10, in every row.
        y.teksthoogte = 13;
        y.procent = g.procent;
        y.meetlabels(font, d, g.maximum, test::VasteMaat());
        EXPECT_EQ(y.labels, g.labels);
        EXPECT_EQ(y.labelbreedte, g.labelbreedte);
        EXPECT_EQ(y.asx, g.labelbreedte);
        EXPECT_EQ(y.boven, 23);
    }
}

// Whether any pixel in the rectangle differs from white.
bool inkt(const QImage& b, const QRect& r)
{
    // The bottom and right of a QRect are its last row and column, hence the <=. The rectangle
    // must lie within the image, as QImage has no valid pixel outside it.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (b.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

void tekenpaar(QPainter& p, const tindeling& d, tindeling& dx, int x0, int y0)
{
    // The two axes depend on each other, so the order is fixed. The count labels are measured
    // first, as their width is where the class axis starts. The class axis then decides how low
    // the plot ends, and only after that can the count axis and the plot height be filled in.
    t_yas y;
    t_xas x;
    QFont font = p.font();
    // The measures come from the device that is drawn on, so that the laid-out widths agree with
    // the text in the picture.
    const tapparaatmaat maat(p.device());
    y.teksthoogte = x.teksthoogte = maat.hoogte(font) + maat.leading(font);
    y.meetlabels(font, d, 20, maat);
    x.maakindeling(y.labelbreedte, 230, 200, dx, font, maat);
    y.onder = x.asyeind;
    x.plothoogte = y.onder - y.boven;
    p.setBrush(Qt::white); // the frame clears the plot area in the brush colour
    // The layout is in the chart's own coordinates and x0 and y0 are added while drawing, but the
    // right edge must be given in picture coordinates. This call comes before the bars, since the
    // cleared plot area would wipe them out.
    y.teken(p, x0, y0, x.rechts + x0, d, maat);
    x.teken(p, x0, y0, true, maat);
    // A few bars at the clients' scale.
    const int hoogten[] = {4, 10, 20, 7, 13};
    p.setBrush(QColor(0x40, 0x80, 0xC0));
    // There are five heights, so the loop stops there even if the axis has more classes.
    for (int i = 0; i < x.aantalintervallen && i < 5; ++i) {
        const tasinterval e = x.interval(i);
        // Multiplying comes before dividing, as 4 / 20 in whole numbers would be 0. The 20 is the
        // maximum given to the count axis, so the bar of 20 fills the whole plot height.
        const int h = hoogten[i] * x.plothoogte / 20;
        // A QRect made from two points includes both corners, and the outline is drawn one pixel
        // further to the right and down. With the -1 it falls on the edge of the next class and on
        // the axis line.
        p.drawRect(QRect(QPoint(x0 + e.links, y0 + x.asy - h), QPoint(x0 + e.rechts - 1, y0 + x.asy - 1)));
    }
}

TEST_F(Assen, TekenenOpTweePlekken)
{
    QImage beeld(500, 220, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    tvariabele v;
    v.soort = soortInteger;
    tindeling vast;
    vast.eigenaar = &v;
    vast.vast.start = 0;
    vast.vast.breedte = 1;
    vast.vast.aantal = 5;
    tvariabele w;
    w.soort = soortNumber;
    tindeling vrij;
    vrij.eigenaar = &w;
    vrij.soort = 1;
    // Six bounds make five classes, of widths 1, 2, 3, 4 and 10, so that the bars differ visibly
    // in width.
    for (const char* t : {"0", "1", "3", "6", "10", "20"})
        vrij.vrij.Add(t);
    {
        // The painter lives in a block of its own, so that it has finished with the image before
        // the image is saved and its pixels are read.
        QPainter p(&beeld);
        QFont f = p.font();
        f.setPointSize(8);
        p.setFont(f);
        tekenpaar(p, vast, vast, 0, 0);
        tekenpaar(p, vrij, vrij, 250, 0);
    }
    beeld.save(test::renderFolder("descriptive") + "/assen-twee-grafieken.png");
    // Counts stand left of the first chart's axis; the unequal classes' chart has none.
    EXPECT_TRUE(inkt(beeld, QRect(0, 20, 12, 160)));
    EXPECT_FALSE(inkt(beeld, QRect(250, 20, 12, 160)));
}

TEST_F(Assen, RasterlijnenLichtgrijsZonderLabelsBijVrijeKlassen)
{
    QImage beeld(200, 200, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    tindeling d;
    d.soort = 1;
    t_yas y;
    // The axis is filled in by hand, without meetlabels, so that the pixels are known: six labels
    // between 20 and 120 put a tick every 20 pixels, and the axis stands at 10 + 40 = 50.
    y.labels = {"100", "80", "60", "40", "20", "0"};
    y.labelbreedte = y.asx = 40;
    y.boven = 20;
    y.onder = 120;
    {
        QPainter p(&beeld);
        y.teken(p, 10, 0, 190, d, test::VasteMaat());
    }
    // Tick i = 1 at y 40: black at the tick, light grey beyond it.
    EXPECT_EQ(beeld.pixel(52, 40), qRgb(0, 0, 0));
    EXPECT_EQ(beeld.pixel(120, 40), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(beeld.pixel(120, 20), qRgb(0, 0, 0)); // the frame
    // The columns 0 to 43 lie left of the axis, where the labels belong. They are still blank
    // here, so any ink found after the second drawing comes from the labels that fixed classes do
    // get.
    EXPECT_FALSE(inkt(beeld, QRect(0, 0, 44, 200)));
    d.soort = 0;
    {
        QPainter p(&beeld);
        y.teken(p, 10, 0, 190, d, test::VasteMaat());
    }
    EXPECT_TRUE(inkt(beeld, QRect(0, 0, 44, 200)));
}

} // namespace
