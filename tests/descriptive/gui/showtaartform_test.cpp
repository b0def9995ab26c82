// The pie-chart view offscreen: opened through the data window's views table, its labelling
// list, options, resize, legend, title, data plot and the 1001-class limit.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/showtaartform.h"
#include "output/gui/editorform.h"
#include "output/gui/paneel.h"
#include "output/gui/statplotform.h"
#include "platform/chart/gui/chartwidget.h"
#include "platform/tcolor.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Clears the selection first, so that a name missing from the list leaves no item selected and not
// the chooser's earlier choice.
void kies(QListWidget* lijst, const QString& naam)
{
    lijst->clearSelection();
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->text() == naam) lijst->setCurrentRow(i);
}

// Fixture for two routes to the pie chart: open and taart go through the data window and its menu
// action, while view builds the window directly for tests that need no chooser. Both work on the
// global huidigesetup, which has to be filled first.
class Taart : public ViewTest {
protected:
    // length of eight pupils in three classes of 10 from 150, their group (a Label of three:
    // 1 "a", 2 "b", 3 "c"; pupils 1 to 3 in a, 4 to 6 in b, 7 and 8 in c) and a score 0 to 3.
    tsetup& pupillen()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& lengte = test::voegvariabeletoe(s, "length", soortNumber, 0);
        // Three classes of width 10 from 150: 150 to 159, 160 to 169 and 170 to 179.
        lengte.indeling().vast = {3, 150, 10};
        lengte.omschrijving = "in cm";
        tvariabele& groep = test::voegvariabeletoe(s, "group", soortInteger, 0);
        groep.soort = soortLabel;
        groep.indeling().labels.voegtoe(1, "a");
        groep.indeling().labels.voegtoe(2, "b");
        groep.indeling().labels.voegtoe(3, "c");
        tvariabele& score = test::voegvariabeletoe(s, "score", soortInteger, 0);
        // The classes get 3, 3 and 2 pupils: 152, 155 and 158; 163, 167 and 161; 171 and 175. The
        // expected slices of the undivided pie rest on these numbers.
        const long double lengtes[] = {152, 155, 163, 167, 171, 175, 158, 161};
        for (int i = 0; i < 8; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, lengte, p, lengtes[i]);
            test::zetgeheel(s, groep, p, i < 3 ? 1 : i < 6 ? 2 : 3);
            // Gives the scores 0, 1, 2 and 3 twice each.
            test::zetgeheel(s, score, p, i % 4);
        }
        s.gewijzigd = 0;
        return s;
    }
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    std::unique_ptr<Tshowtaartform> view(const char* naam)
    {
        auto v = std::make_unique<Tshowtaartform>();
        tvariabele& x = var(naam);
        // Runs before the copy is taken, so that whatever it changes in the classification is in
        // the copy too.
        huidigesetup->bijwerkenvariabele(x);
        v->indeling = tindeling::createcopy(x.indeling());
        // The copy belongs to the view, but its owner and huidigevariabele point to the variable
        // in the set, so the set has to stay alive as long as the view.
        v->indeling->eigenaar = &x;
        v->huidigevariabele = &x;
        v->variabelen = {&x};
        // The output is made before prepareform, the variable being filled in already. The view is
        // returned without being shown; a test that needs real sizes shows it itself.
        v->maakuitvoer();
        v->prepareform();
        return v;
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // The trigger returns after the windows it opens are closed, so handlers have to be queued
    // before this call. The ASSERT ends this helper only, not the test that calls it.
    void taart()
    {
        QAction* a = venster->actie(QStringLiteral("Cirkeldiagram1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
    }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

// The chooser's handler picks the variable; the view's handler then tries the options from both
// the panel and the menu, and last checks that a resize rebuilds the charts without losing them.
TEST_F(Taart, OneGroupThroughTheViewsTableLabellingOptionsAndAResize)
{
    pupillen();
    open();
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        EXPECT_EQ(k.windowTitle(), "Pie chart");
        kies(k.ListBox1, "length");
        k.OKBtn->click();
    });
    modalen.dan([](QWidget& w) {
        auto& v = als<Tshowtaartform>(w);
        // Maximised, the charts are rebuilt for the window's size.
        (void)QTest::qWaitFor([&v] { return v.herbouwd > 0 && v.isMaximized() && v.taartbreedte == v.vlak->width() &&
                                      v.PaintBox3->geometry().bottom() == v.vlak->height() - 1; }, 2000);
        // The wait above drops its result on purpose: if the window does not settle within two
        // seconds, the checks from here on tell which part was wrong.
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v.windowTitle(), "Pie chart | " + huidigesetup->geefcaption());
        ASSERT_EQ(v.taarten.size(), 1u);
        EXPECT_EQ(v.rasterkolommen, 1);
        EXPECT_EQ(v.titelhoogte, 0);
        // This reference lives as long as the current chart widget. Later checks fetch the chart
        // again through taarten, because a rebuild replaces the widgets.
        Chart& c = v.taarten[0]->chart();
        EXPECT_TRUE(c.legendVisible()) << "its own legend for the only group";
        EXPECT_TRUE(c.titleLines().isEmpty());
        ASSERT_EQ(c.seriesCount(), 1);
        const ChartSeries& s = c.series(0);
        EXPECT_TRUE(s.name().startsWith("pieseries0"));
        ASSERT_EQ(s.count(), 3);
        EXPECT_EQ(s.point(0).label, "150 - 159");
        EXPECT_EQ((std::array<double, 3>{s.point(0).value, s.point(1).value, s.point(2).value}),
                  (std::array<double, 3>{3, 3, 2}));
        EXPECT_TRUE(s.circled());
        EXPECT_TRUE(c.view3D());
        EXPECT_EQ(s.markStyle(), MarkStyle::Label);
        EXPECT_EQ(v.taarten[0]->geometry(), QRect(0, 0, v.taartbreedte, v.taarthoogte));
        EXPECT_EQ(v.taartbreedte, v.vlak->width());
        // QRect counts bottom as top + height - 1, so the paint box touches the lower edge of the
        // pane at height - 1.
        EXPECT_EQ(v.PaintBox3->geometry().bottom(), v.vlak->height() - 1);
        v.grab().save(test::renderFolder("descriptive") + "/taart-rond-labels.png");

        // The first entry turns the marks off and entry 7 shows percentages with the total. The
        // latter stays chosen for the check after the resize.
        v.ComboBox1->setCurrentIndex(0);
        EXPECT_FALSE(v.taarten[0]->chart().series(0).marksVisible());
        v.ComboBox1->setCurrentIndex(7);
        EXPECT_TRUE(v.taarten[0]->chart().series(0).marksVisible());
        EXPECT_EQ(v.taarten[0]->chart().series(0).markStyle(), MarkStyle::PercentTotal);
        v.CheckBox1->click();
        EXPECT_FALSE(v.taarten[0]->chart().view3D());
        // The menu item has to follow the check box. Rond1 is also tried the other way round
        // below, where the menu sets the box.
        EXPECT_FALSE(v.Drie1->isChecked());
        v.checkbox2->click();
        EXPECT_FALSE(v.taarten[0]->chart().series(0).circled());
        EXPECT_FALSE(v.Rond1->isChecked());
        v.Rond1->trigger();
        EXPECT_TRUE(v.checkbox2->isChecked());
        EXPECT_TRUE(v.taarten[0]->chart().series(0).circled());

        // The window leaves the maximised state first, and the events are handled before the
        // counter is read, so that a rebuild caused by this step is not counted with the burst.
        v.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        const int voor = v.herbouwd;
        // Kept for comparison only; the rebuild is expected to replace this widget.
        const ChartWidget* oud = v.taarten[0].get();
        // No events are handled between the three sizes, so a view that rebuilt at each resize
        // would raise the counter by 3 and not by 1.
        for (int b : {700, 720, 740}) v.resize(b, 500);
        QApplication::processEvents();
        EXPECT_EQ(v.herbouwd, voor + 1) << "a burst of resizes rebuilds once";
        ASSERT_EQ(v.taarten.size(), 1u);
        EXPECT_NE(v.taarten[0].get(), oud);
        EXPECT_EQ(v.taartbreedte, v.vlak->width());
        EXPECT_EQ(v.taarten[0]->chart().series(0).markStyle(), MarkStyle::PercentTotal) << "the options hold";
        EXPECT_FALSE(v.taarten[0]->chart().view3D());
        v.okbtn->click();
    });
    taart();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
}

// With a split there is a pie per group, and they share one legend and one title. Removing the
// split in the same view at the end shows that the legend is left empty then.
TEST_F(Taart, ThreeGroupsFillTwoByTwoWithTheirLegendAndTitle)
{
    tsetup& s = pupillen();
    zetsplitsing(s, nieuwesplitsing(s, var("group")), nullptr);
    auto v = view("length");
    dialogs.type("Length per group");
    v->Button4->click();
    EXPECT_EQ(v->titel, "Length per group");
    v->resize(1000, 700);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    QApplication::processEvents();

    ASSERT_EQ(v->taarten.size(), 3u);
    EXPECT_EQ(v->rasterkolommen, 2);
    EXPECT_GT(v->titelhoogte, 0);
    EXPECT_TRUE(v->PaintBox2->isVisible());
    // Charts fill the grid row by row: with two columns, chart 2 is in column 0 of the second row
    // and chart 1 in column 1 of the first. The title height shifts both rows down.
    EXPECT_EQ(v->taarten[2]->geometry().topLeft(), QPoint(0, v->taarthoogte + v->titelhoogte));
    EXPECT_EQ(v->taarten[1]->geometry().topLeft(), QPoint(v->taartbreedte, v->titelhoogte));
    QStringList titels;
    for (const auto& t : v->taarten) {
        titels << t->chart().titleLines().join('|');
        EXPECT_FALSE(t->chart().legendVisible());
        // The pies have one common radius, so their slices can be compared between groups; the
        // check below rules out that they agree because none was set.
        EXPECT_DOUBLE_EQ(t->chart().series(0).customHorizontalRadius(),
                         v->taarten[0]->chart().series(0).customHorizontalRadius());
        EXPECT_GT(t->chart().series(0).customHorizontalRadius(), 0);
    }
    EXPECT_EQ(titels, (QStringList{"a", "b", "c"}));

    // The legend: the name, then a square in each class's colour.
    QImage legenda(v->PaintBox1->size(), QImage::Format_RGB32);
    // The grey ground makes it visible which pixels the legend really paints.
    legenda.fill(Qt::gray);
    {
        QPainter p(&legenda);
        // A painter on an image does not take over the widget's font, so it is set by hand. The
        // inner block ends the painter before the pixels are read.
        p.setFont(v->PaintBox1->font());
        v->tekenlegenda(p);
    }
    for (int c = 0; c < 3; ++c) {
        // Aims at the middle of each square. With a square of 12 and lines of 20, x is 11 + 6 - 1
        // = 16 and y is 10 + 12 + 6 = 28 for the first class, then 48 and 68.
        const QPoint midden(11 + v->legendavak / 2 - 1, v->legendaregel / 2 + v->legendavak + c * v->legendaregel +
                                                            v->legendavak / 2);
        EXPECT_EQ(legenda.pixelColor(midden), tcolorToQColor(kleuren[static_cast<std::size_t>(c)])) << c;
    }
    EXPECT_EQ(legenda.pixelColor(v->PaintBox1->width() - 2, v->legendavak), QColor(Qt::black)) << "the shadow";
    v->grab().save(test::renderFolder("descriptive") + "/taart-3d-gesplitst.png");
    // The two columns share the width left beside the panel. In a window of 1000 with a panel of
    // 200 each chart gets 400, and 500 once the panel is hidden.
    EXPECT_EQ(v->taartbreedte, (v->width() - v->Panel1->width()) / 2);
    v->Buttonszichtbaar1->trigger();
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_EQ(v->taartbreedte, v->width() / 2) << "the charts take the panel's room";

    // Undivided the paint box is plain.
    zetsplitsing(s, nullptr, nullptr);
    // The image is made grey again, so the button colour found below must come from this call and
    // not from the legend drawn before.
    legenda.fill(Qt::gray);
    {
        QPainter p(&legenda);
        v->tekenlegenda(p);
    }
    EXPECT_EQ(legenda.pixelColor(15, 30), v->palette().color(QPalette::Button));
}

TEST_F(Taart, ClassesOnlyForIntegerAndNumber)
{
    pupillen();
    const struct {
        const char* naam;
        bool klassen;
    } gevallen[] = {{"score", true}, {"length", true}, {"group", false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto v = view(g.naam);
        // The view is not shown in this test, so isVisible would be false in every case.
        // isVisibleTo tells whether the button would appear along with its window.
        EXPECT_EQ(v->Button1->isVisibleTo(v.get()), g.klassen);
        EXPECT_EQ(v->Klassen1->isEnabled(), g.klassen);
    }
}

// Tries both sides of the limit: nine classes keep their marks and level labels, ten lose the
// marks and get labels turned by 90 degrees. It also follows the lesson pane, which has to give
// way while the data plot is open.
TEST_F(Taart, DataPlotMarksAndLabelsByTheNumberOfClasses)
{
    test::opdracht(1, true);
    for (int n : {9, 10}) {
        SCOPED_TRACE(n);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& x = test::voegvariabeletoe(s, "code", soortInteger, 0);
        x.soort = soortLabel;
        for (int i = 1; i <= n; ++i) x.indeling().labels.voegtoe(i, QStringLiteral("k%1").arg(i));
        // One person per label, so no class is empty and the pie has exactly n points.
        for (int i = 1; i <= n; ++i) test::zetgeheel(s, x, s.nieuwpersoon(), i);
        auto v = view("code");
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        // The view's own pane; the data-plot window may show one of its own.
        const auto paneel = [&v] {
            // The search stops at direct children, because the data plot is itself a child of the
            // view and a pane inside it would otherwise be found too.
            const auto* p = v->findChild<Teditorform*>(QString(), Qt::FindDirectChildrenOnly);
            return p && p->isVisible();
        };
        ASSERT_TRUE(paneel());
        bool gezien = false;
        modalen.dan([&](QWidget& w) {
            auto& p = als<Tstatplotform>(w);
            gezien = true;
            EXPECT_FALSE(paneel()) << "the lesson pane is hidden around the data plot";
            EXPECT_EQ(p.parent(), v.get());
            EXPECT_EQ(p.helpcontext, 220);
            const Chart& c = p.Chart1->chart();
            ASSERT_EQ(c.seriesCount(), 1);
            EXPECT_EQ(c.series(0).kind(), SeriesKind::Pie);
            EXPECT_EQ(c.series(0).count(), n);
            EXPECT_EQ(c.series(0).marksVisible(), n == 9);
            EXPECT_EQ(c.axis(AxisId::Bottom).labelAngle, n == 9 ? 0 : 90);
            // Closes the data plot, which lets the click on BitBtn1 return so that the checks
            // after it can run.
            p.reject();
        });
        v->BitBtn1->click();
        EXPECT_TRUE(gezien);
        EXPECT_EQ(v->dataplot, nullptr) << "freed after closing";
        EXPECT_TRUE(paneel()) << "and shown again";
    }
    // The assignment is a global, so it is removed here and does not reach the next test.
    huidigeopdracht.reset();
}

// The limit is tried on both sides: 1000 labels open the view, 1001 give a message and no window.
TEST_F(Taart, ALabelVariableOf1001LabelsGivesTheMessageAndNoView)
{
    for (int n : {1000, 1001}) {
        SCOPED_TRACE(n);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& v = test::voegvariabeletoe(s, "code", soortInteger, 0);
        v.soort = soortLabel;
        for (int i = 1; i <= n; ++i) v.indeling().labels.voegtoe(i, QString::number(i));
        // Only two codes are used, so the refusal depends on the number of labels and not on the
        // classes that occur in the data.
        for (int x : {1, 2}) test::zetgeheel(s, v, s.nieuwpersoon(), x);
        open();
        bool geopend = false;
        // The set has one variable and no chooser appears, so the first window to handle is the
        // view itself. For 1001 labels no handler is queued, and a window that opened would end up
        // in onverwacht.
        if (n == 1000)
            modalen.dan([&](QWidget& w) {
                geopend = true;
                als<Tshowtaartform>(w).okbtn->click();
            });
        // Noted before the action, so that exactly one message can be ascribed to it.
        const std::size_t voor = dialogs.shown().size();
        taart();
        EXPECT_EQ(geopend, n == 1000);
        EXPECT_TRUE(modalen.onverwacht.isEmpty()) << "no view opened";
        if (n == 1001) {
            ASSERT_EQ(dialogs.shown().size(), voor + 1);
            EXPECT_EQ(dialogs.lastText(), "A frequency table holds 1 to 1001 classes");
        }
    }
}

} // namespace
