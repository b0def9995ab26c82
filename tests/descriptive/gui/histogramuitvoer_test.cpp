// The histogram view drawn and handed on, offscreen: its pictures in every layout, the drawings
// that must not fail, the data plot's chart, the picture output and the normal probability plot
// that the view opens and releases.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/normaalform.h"
#include "descriptive/gui/weergaveform.h"
#include "output/gui/printbmpform.h"
#include "output/gui/statplotform.h"
#include "output/woordform.h"
#include "platform/chart/chart.h"
#include "platform/chart/gui/chartwidget.h"
#include "platform/tcolor.h"
#include "platform/zip/ziparchive.h"
#include "shell/startglobals.h"

using namespace pm;

namespace {

using namespace weergavetest;

// The markers' pens: green for the mean, blue for the median.
constexpr TColor groen = 0x00FF00;
// A TColor keeps red in its lowest byte, so 0xFF0000 is blue here and the bare 255 that the tests
// count is red.
constexpr TColor blauw = 0xFF0000;

// Counts the pixels inside vak that have exactly this colour. A pixel blended with its neighbour
// at a smoothed edge does not match, so the tests mostly compare with a low bound and not with an
// exact count.
int telkleur(const QImage& beeld, TColor kleur, QRect vak = {})
{
    // Without a rectangle the whole picture is searched.
    if (vak.isNull())
        vak = beeld.rect();
    // The conversion puts the bytes in QRgb order. The masks below drop the alpha byte, so only
    // red, green and blue are compared.
    const QRgb c = tcolorToQColor(kleur).rgb();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. For
    // QRect(0, 0, w, h) the loop ends at x = w - 1.
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            n += (beeld.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF) ? 1 : 0;
    return n;
}

// Shared ground for the drawing tests. The usual order is klas(), then verdeel() if subgroups are
// wanted, then toon(), because toon() looks at whether the setup is divided to choose the layout.
class Uitvoer : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        for (int s : {sw::selbol_hist_normaal, sw::selbol_hist_cumulatief, sw::selbol_hist_normaliteit})
            instelling->zetschakelaar(s, true);
        instelling->zetschakelaar(sw::showallcolor, false);
        // The undivided bars and dots are looked for as colour 255, so the tests that count it
        // depend on this setting.
        instelling->clkleur = 255;
    }
    void TearDown() override
    {
        // Windows that asked for deleteLater() are destroyed here, before the base takes its own
        // state down. No event loop runs between tests that would do it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::StartTest::TearDown();
    }

    // Forty pupils: length 150 .. 184 in classes of 5 from 150, a whole score 1 .. 10 and sex
    // (Yes, No and an Other that nobody has).
    tsetup& klas()
    {
        // The new setup replaces the former one, so references into an earlier setup are no longer
        // valid after this call.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        // The three numbers are the count of classes, the start and the class width: 7 classes of
        // 5 from 150 reach to 185.
        test::voegvariabeletoe(s, "length", soortNumber, 0).indeling().vast = {7, 150, 5};
        test::voegvariabeletoe(s, "score", soortInteger, 0).indeling().vast = {10, 1, 1};
        tvariabele& sekse = test::voegvariabeletoe(s, "sex", soortLabel, 0);
        // Code 3 exists as a label, but the loop below hands out only 1 and 2. That gives the
        // tests a subgroup with a total of 0.
        sekse.indeling().labels.voegtoe(3, QStringLiteral("Other"));
        test::voegvariabeletoe(s, "same", soortNumber, 0).indeling().vast = {3, 4, 1};
        test::voegvariabeletoe(s, "once", soortNumber, 0).indeling().vast = {3, 4, 1};
        // Since 7 and 20 share no factor, d takes each value from -10 to 9 exactly twice in forty
        // rounds.
        for (int i = 0; i < 40; ++i) {
            tpersoon& p = s.nieuwpersoon();
            // Near normal: more lengths in the middle.
            const int d = (i * 7) % 20 - 10;
            // The signed square pulls small d together around 167. d = -10 gives 150.33 and d = 9
            // gives 180.5, so every length falls inside the classes; d = -3 .. 4 all land between
            // 165 and 170, which makes 16 of the 40 pupils.
            test::zetreeel(s, s.variabelen()[0], p, 167 + d * std::abs(d) / 6.0L);
            test::zetgeheel(s, s.variabelen()[1], p, 1 + i % 10);
            test::zetgeheel(s, s.variabelen()[2], p, 1 + i % 2);
            test::zetreeel(s, s.variabelen()[3], p, 5);
            // Only the person at index 3 has a value. PlotZonderOfMetEenWaarde relies on that
            // index when it takes the value away.
            test::zetreeel(s, s.variabelen()[4], p, i == 3 ? 5 : ontbrekendreeel);
        }
        s.gewijzigd = 0;
        return s;
    }
    // The name must be one that klas() added, because the index found is used directly.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    void verdeel(const char* naam)
    {
        tsetup& s = *huidigesetup;
        zetsplitsing(s, nieuwesplitsing(s, var(naam)), nullptr);
    }
    // Builds and shows a view for one variable. The fields are filled before maakuitvoer() and
    // prepareform(), so both work with the chosen form, classes and layout.
    std::unique_ptr<Tshowhistform> toon(const char* naam, bool staven = true, std::uint8_t groepmodus = 0)
    {
        auto v = std::make_unique<Tshowhistform>();
        tvariabele& x = var(naam);
        huidigesetup->bijwerkenvariabele(x);
        v->staven = staven;
        // The view owns a copy of the classes, while eigenaar keeps pointing at the variable in
        // the setup, which must therefore outlive the view's use of it.
        v->indeling = tindeling::createcopy(x.indeling());
        v->indeling->eigenaar = &x;
        // An undivided setup gets 0 whatever the caller asks. A divided one gets the requested
        // layout, or 1 when none is given: toon("length") after verdeel("sex") ends with 1.
        v->groepmodus = huidigesetup->gesplitst ? (groepmodus ? groepmodus : 1) : 0;
        v->maakuitvoer();
        v->prepareform();
        v->resize(760, 520);
        v->show();
        // An ASSERT would not compile here, as it returns without a value and this method returns
        // the view.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }
    static void bewaar(const QImage& beeld, const char* naam)
    {
        beeld.save(test::renderFolder("descriptive") + QStringLiteral("/%1.png").arg(QString::fromLatin1(naam)));
    }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

TEST_F(Uitvoer, StavenMetNormaleKrommeEnBeideMerktekens)
{
    klas();
    auto v = toon("length");
    v->Checknormaal->click();
    v->CheckBox1->click();
    v->CheckBox2->click();
    ASSERT_TRUE(v->tekenhist(Qt::white));
    // tekenhist() leaves its picture in the global uitvoerbitmap. This is a reference and no copy,
    // so another drawing would change what b shows.
    const QImage& b = uitvoerbitmap;
    EXPECT_GT(telkleur(b, 255), 1000) << "red bars";
    EXPECT_GT(telkleur(b, groen), 10) << "the mean's triangle";
    EXPECT_GT(telkleur(b, blauw), 10) << "the median's line and circle";
    // The vertical scale has to reach at least as high as this class.
    EXPECT_GE(v->maxaantal, v->freklijst[0].aantallen[3]);
    bewaar(b, "histogram-normaal-merktekens");
}

TEST_F(Uitvoer, ElkeIndelingVanSubgroepen)
{
    klas();
    verdeel("sex");
    for (const bool staven : {true, false}) {
        for (const std::uint8_t modus : {1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(staven).arg(modus).toStdString());
            auto v = toon("length", staven, modus);
            // The empty Other has a frequency table too. Its colour is not counted below, since it
            // has no pupils to draw.
            ASSERT_EQ(v->freklijst.Count(), 3);
            ASSERT_TRUE(v->tekenhist(Qt::white));
            EXPECT_GT(telkleur(uitvoerbitmap, kleuren[0]), 50);
            EXPECT_GT(telkleur(uitvoerbitmap, kleuren[1]), 50);
            bewaar(uitvoerbitmap, QStringLiteral("histogram-indeling%1-%2").arg(modus).arg(staven ? "staven" : "lijn")
                                      .toLatin1().constData());
        }
    }
}

TEST_F(Uitvoer, CumulatievePercentagePolygoon)
{
    klas();
    auto v = toon("length", false);
    v->Checkprocent->click();
    v->Checkcumul->click();
    ASSERT_TRUE(v->tekenhist(Qt::white));
    // The labels start at the top of the axis, and a cumulative percentage climbs to the whole
    // group.
    EXPECT_EQ(v->yas->labels.front(), QStringLiteral("100%"));
    EXPECT_GT(telkleur(uitvoerbitmap, 255), 100) << "the dots";
    bewaar(uitvoerbitmap, "histogram-cumulatief-procent-polygoon");
}

// σ missing or 0: the bars are drawn, and the picture is no longer the one of before the tick.
TEST_F(Uitvoer, ZonderSpreidingTekentDeStavenZonderKromme)
{
    klas();
    // "same" holds forty fives and so has spread 0; "once" holds a single value, from which no
    // spread can be estimated. The classes 4 .. 7 contain the 5 in both cases.
    for (const char* naam : {"same", "once"}) {
        SCOPED_TRACE(naam);
        auto v = toon(naam);
        v->Checknormaal->click();
        // The tick must stay on even though there is no curve to draw.
        ASSERT_TRUE(v->Checknormaal->isChecked());
        ASSERT_TRUE(v->tekenhist(Qt::white));
        EXPECT_GT(telkleur(uitvoerbitmap, 255), 100);
    }
}

TEST_F(Uitvoer, LegeSubgroepLaatDeAndereMerktekensStaan)
{
    klas();
    verdeel("sex");
    auto v = toon("length");
    ASSERT_EQ(v->groepmodus, 1);
    v->CheckBox1->click();
    ASSERT_TRUE(v->tekenhist(Qt::white));
    ASSERT_EQ(v->kengetallen.Count(), 3);
    EXPECT_EQ(v->freklijst[2].totaal, 0);
    // Three panels in two columns: Yes and No in the top row, the empty Other below.
    const QImage& b = uitvoerbitmap;
    const int w = b.width() / 2, h = b.height() / 2;
    EXPECT_GT(telkleur(b, groen, QRect(0, 0, w, h)), 5);
    EXPECT_GT(telkleur(b, groen, QRect(w, 0, w, h)), 5);
    // The green must be absent altogether: a subgroup without values has no mean to mark.
    EXPECT_EQ(telkleur(b, groen, QRect(0, h, w, h)), 0);
}

TEST_F(Uitvoer, UitvoerTekentOpnieuwEnGeeftHetBeeldDoor)
{
    klas();
    auto v = toon("length");
    QImage getoond;
    // The replacement catches the picture where the output window would be shown. It refers to the
    // local getoond, so the former function has to be put back before the test ends.
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&getoond](Tprintbmpform& f) { getoond = f.beeldbron; });
    // The title is set after toon() has drawn, so a title height above 0 further down can only
    // come from the redraw that the button causes.
    v->titel = QStringLiteral("Lengths");
    v->BitBtn4->click();
    zetuitvoerbeeldtoner(vorige);
    EXPECT_GT(v->titelhoogte, 0);
    EXPECT_EQ(getoond.size(), v->PaintBox1->size());
    EXPECT_EQ(getoond, v->beeld);
}

TEST_F(Uitvoer, WordKrijgtHetOpnieuwGetekendeBeeld)
{
    klas();
    auto v = toon("length");
    QTemporaryDir map;
    const QString oudemap = bestandenmap;
    // The document is written in a temporary folder. The global path is restored at the end,
    // before that folder disappears.
    bestandenmap = map.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Notes the path and reports success, so that no word processor is started.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    v->BitBtn2->click();
    ASSERT_EQ(geopend.size(), 1);
    // The document is a zip archive whose content.xml holds a draw:image element for the picture.
    EXPECT_TRUE(readZipEntry(geopend.front(), "content.xml").contains("draw:image"));
    EXPECT_EQ(v->beeld, uitvoerbitmap);
    woordform.reset();
    bestandenmap = oudemap;
}

// The chart window's chart, as the data plot filled it.
struct Grafiek {
    // Plain values copied out of the chart, so the tests can still compare them once the chart
    // window has closed.
    int series = 0;
    QStringList titels, namen;
    std::vector<bool> elkpunt, merken, lijn;
    std::vector<QColor> kleuren;
    int punten = 0;
    QStringList labels;
    int hoek = 0;
    bool legenda = false;
    QStringList titel, voet;
};

Grafiek lees(const Chart& c)
{
    Grafiek g;
    g.series = c.seriesCount();
    for (int i = 0; i < c.seriesCount(); ++i) {
        const ChartSeries& s = c.series(i);
        g.titels << s.title();
        g.namen << s.name();
        g.elkpunt.push_back(s.colorEachPoint());
        g.merken.push_back(s.marksVisible());
        g.lijn.push_back(s.kind() == SeriesKind::Line);
        g.kleuren.push_back(s.color());
    }
    // The points and labels are taken from the first series only; a chart without series has none
    // to ask.
    if (g.series > 0) {
        g.punten = c.series(0).count();
        for (int i = 0; i < g.punten; ++i)
            g.labels << c.series(0).point(i).label;
    }
    g.hoek = c.axis(AxisId::Bottom).labelAngle;
    g.legenda = c.legendVisible();
    g.titel = c.titleLines();
    g.voet = c.footLines();
    return g;
}

class DataPlot : public Uitvoer {
protected:
    Grafiek dataplot(Tshowhistform& v, const char* render = nullptr)
    {
        Grafiek g;
        // The handler is set before the click, because the click opens a modal window and the test
        // gets control back only after that window closes. The chart is read first, then reject()
        // ends the window.
        modalen.dan([&](QWidget& w) {
            auto& f = als<Tstatplotform>(w);
            EXPECT_EQ(f.helpcontext, 320);
            EXPECT_EQ(f.parent(), &v);
            g = lees(f.Chart1->chart());
            if (render)
                f.Chart1->chart().saveImage(test::renderFolder("descriptive") + QStringLiteral("/%1.png").arg(render),
                                            QSize(640, 400));
            f.reject();
        });
        v.BitBtn1->click();
        EXPECT_TRUE(modalen.klaar());
        EXPECT_TRUE(modalen.onverwacht.isEmpty());
        return g;
    }
};

TEST_F(DataPlot, NietVerdeeld)
{
    klas();
    tvariabele& lengte = var("length");
    lengte.omschrijving = QStringLiteral("in cm");
    auto v = toon("length");
    const Grafiek g = dataplot(*v);
    ASSERT_EQ(g.series, 1);
    EXPECT_EQ(g.titels, QStringList{"length"});
    // The name begins with lineseries for bars as well; the kind of the series, checked below, is
    // what tells them apart.
    EXPECT_TRUE(g.namen[0].startsWith(QStringLiteral("lineseries0"))) << g.namen[0].toStdString();
    EXPECT_TRUE(g.elkpunt[0]) << "every bar its own colour";
    EXPECT_TRUE(g.merken[0]);
    EXPECT_FALSE(g.lijn[0]);
    EXPECT_FALSE(g.legenda);
    EXPECT_EQ(g.titel, QStringList{"length"});
    EXPECT_TRUE(g.voet.contains(QStringLiteral("in cm")));
    EXPECT_EQ(g.punten, 7);
    EXPECT_EQ(g.labels, v->indeling->titels);
    EXPECT_EQ(g.hoek, 0);
    // The next plot's series gets a name of its own.
    const Grafiek h = dataplot(*v);
    EXPECT_NE(h.namen[0], g.namen[0]);
}

TEST_F(DataPlot, SubgroepenNaastElkaar)
{
    klas();
    verdeel("sex");
    auto v = toon("length", true, 2);
    ASSERT_TRUE(v->BitBtn1->isEnabled());
    const Grafiek g = dataplot(*v, "histogram-dataplot-subgroepen");
    ASSERT_EQ(g.series, 3);
    EXPECT_EQ(g.titels, (QStringList{"Yes", "No", "Other"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(g.elkpunt[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(g.merken[static_cast<std::size_t>(i)]);
        EXPECT_EQ(g.kleuren[static_cast<std::size_t>(i)], tcolorToQColor(kleuren[static_cast<std::size_t>(i)]));
    }
    // removeDuplicates() returns how many names it took out, so 0 means that all are different. It
    // changes the list, hence the copy.
    QStringList namen = g.namen;
    EXPECT_EQ(namen.removeDuplicates(), 0);
    EXPECT_TRUE(g.legenda);
}

TEST_F(DataPlot, PolygoonGeeftLijnen)
{
    klas();
    auto v = toon("length", false);
    const Grafiek g = dataplot(*v);
    ASSERT_EQ(g.series, 1);
    EXPECT_TRUE(g.lijn[0]);
    EXPECT_EQ(g.punten, 7);
}

TEST_F(DataPlot, TienKlassenDraaienDeLabels)
{
    klas();
    for (const int n : {9, 10}) {
        SCOPED_TRACE(n);
        // The classes are changed before toon() copies them into the view. The cast is needed
        // because braces refuse to narrow an int.
        var("score").indeling().vast = {static_cast<std::int16_t>(n), 1, 1};
        auto v = toon("score");
        const Grafiek g = dataplot(*v);
        ASSERT_EQ(g.series, 1);
        EXPECT_EQ(g.punten, n);
        // The turn comes at ten classes: with 9 the labels lie flat and the marks show, with 10
        // the labels stand at 90 degrees and the marks are gone.
        EXPECT_EQ(g.hoek, n >= 10 ? 90 : 0);
        EXPECT_EQ(g.merken[0], n < 10);
    }
}

class Houder : public QWidget, public tweergavehouder {
public:
    // The plot is given the panel and not the Houder itself, so its message has to reach the
    // panel's parent.
    Houder() { paneel = new QWidget(this); }
    void maaknil(int code) override { codes.push_back(code); }
    QWidget* paneel;
    std::vector<int> codes;
};

TEST_F(Uitvoer, ProbPlotTweeKeerIsHetzelfdeVensterMetDeHuidigeGegevens)
{
    klas();
    auto v = toon("length");
    v->Button3->click();
    // A QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<TNormaalform> plot = qobject_cast<TNormaalform*>(v->normaalform.data());
    ASSERT_TRUE(plot);
    EXPECT_TRUE(plot->isVisible());
    EXPECT_TRUE(plot->isWindow());
    EXPECT_EQ(plot->eigenaar, v.get());
    EXPECT_EQ(plot->helpcontext, 1120);
    // A new computation rebuilds the records; the second click hands over the current ones.
    v->Checkprocent->click();
    v->Normaalwaarschijnlijkheidspapier1->trigger();
    EXPECT_EQ(v->normaalform, plot);
    EXPECT_EQ(plot->indeling, v->indeling.get());
    ASSERT_EQ(v->kengetallen.Count(), 1);
    // The plot points into the view's own list, so the address must be that of the newest record.
    EXPECT_EQ(plot->besstat, &v->kengetallen[0]);
    EXPECT_EQ(plot->invoer().waarden.size(), 40u);

    plot->resize(520, 440);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot.data()));
    plot->CheckBox1->click();
    plot->PaintBox1->repaint();
    EXPECT_EQ(plot->windowTitle(), QStringLiteral("Normal probability plot for variable  length"));
    EXPECT_EQ(plot->beeld.size(), plot->PaintBox1->size());
    // The box keeps its place at the lower edge: at a height of 440 it stands at 420.
    EXPECT_EQ(plot->CheckBox2->y(), plot->height() - 20);
    bewaar(plot->beeld, "normaalplot-lijn");

    QImage getoond;
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&getoond](Tprintbmpform& f) { getoond = f.beeldbron; });
    plot->BitBtn4->click();
    zetuitvoerbeeldtoner(vorige);
    EXPECT_EQ(getoond.size(), plot->PaintBox1->size());

    // Closed on its own, the plot clears the view's reference; the next click makes a new one.
    plot->OKBtn->click();
    // Closing only schedules the deletion; this carries it out.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(plot.isNull());
    EXPECT_TRUE(v->normaalform.isNull());
    v->Button3->click();
    EXPECT_TRUE(v->normaalform);
    v->close();
    v.reset();
}

TEST_F(Uitvoer, DeViewSluitenMetHetPlotOpen)
{
    klas();
    auto v = toon("length");
    v->Button3->click();
    QPointer<QWidget> plot = v->normaalform;
    ASSERT_TRUE(plot);
    v->close();
    // Closing the view may already have destroyed the plot. If it still exists, it must at least
    // be hidden.
    if (plot) {
        EXPECT_FALSE(plot->isVisible());
    }
    v.reset();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(plot.isNull());
}

TEST_F(Uitvoer, EenGedoktPlotMeldtZichAf)
{
    klas();
    Houder houder;
    auto* plot = new TNormaalform;
    QPointer<TNormaalform> wacht = plot;
    plot->dokhouder = houder.paneel;
    plot->show();
    plot->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wacht.isNull());
    // Exactly one message arrives, with code 2.
    EXPECT_EQ(houder.codes, std::vector<int>{2});
}

// No values, and one value: the plot draws without a fault.
TEST_F(Uitvoer, PlotZonderOfMetEenWaarde)
{
    klas();
    // The round with one value must come first, since the second removes it from the setup for
    // good.
    for (const bool een : {true, false}) {
        SCOPED_TRACE(een);
        tvariabele& x = var("once");
        if (!een)
            test::zetreeel(*huidigesetup, x, huidigesetup->personen()[3], ontbrekendreeel);
        huidigesetup->bijwerkenvariabele(x);
        auto indeling = tindeling::createcopy(x.indeling());
        indeling->eigenaar = &x;
        indeling->klaarmaken();
        tbesstatlijst lijst;
        twaardenlijst gedeeld;
        long double mn = 0, mx = 0;
        maakbesstats(*huidigesetup, lijst, {&x}, &x, mn, mx, gedeeld);
        auto* plot = new TNormaalform;
        plot->indeling = indeling.get();
        plot->besstat = &lijst[0];
        // The values lie either in the record's own list or in the shared one. The plot holds bare
        // pointers to these locals, so it is deleted before they go out of scope.
        plot->waarden = lijst[0].waardenlijst ? lijst[0].waardenlijst.get() : &gedeeld;
        plot->CheckBox1->setChecked(true);
        plot->resize(400, 300);
        plot->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
        plot->PaintBox1->repaint();
        EXPECT_EQ(plot->beeld.size(), plot->PaintBox1->size());
        EXPECT_EQ(plot->windowTitle(), QStringLiteral("Normal probability plot for variable  once"));
        EXPECT_EQ(plot->invoer().waarden.size(), een ? 1u : 0u);
        delete plot;
    }
}

} // namespace
