// The normal-plot overview and its series view offscreen: the views it docks by the profile,
// rows that show while their views exist, the statistics and classes it hands the plot, the
// plot deleting itself, and the series view's window and scroll bar.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "hubtest.h"

#include "datawindow/gui/ontwerpindelingsform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/normaalform.h"
#include "descriptive/gui/normaalplotform.h"
#include "descriptive/gui/reeksform.h"
#include "descriptive/gui/showallform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/gui/showtaartform.h"

using namespace pm;

namespace {

using namespace weergavetest;

// A test makes the pupils and sets the profile switches first and opens the overview after that,
// because the switches decide what the window docks. The window belongs to the launcher, which
// holds it in a guarded pointer: after close() and ruimop() it is deleted, and a reference
// returned by open() may no longer be used.
class Overzicht : public HubTest {
protected:
    Tnormaalplotform& open(const char* naam = "length")
    {
        QDialog* d = resourcesform->startnormaalplot();
        auto* h = qobject_cast<Tnormaalplotform*>(d);
        EXPECT_NE(h, nullptr);
        EXPECT_EQ(launcher->normaalplotvenster.data(), d);
        // The variable is handed over before the window is shown, so the views have their data at
        // the first paint.
        h->preparevariabele(&var(naam));
        return toon(*h);
    }
};

TEST_F(Overzicht, AllSixDockInStartOrderAndThePlotAndSeriesShareTheOverviewsStatistics)
{
    pupillen();
    alles();
    Tnormaalplotform& h = open();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Show all | ") + huidigesetup->geefcaption());
    EXPECT_EQ(h.Hoofdmenu1->text(), QStringLiteral("Main menu"));
    // This overview has no menu items for a line chart or a pie chart, so both pointers stay null
    // even with every switch on.
    EXPECT_EQ(h.Lijndiagram1, nullptr);
    EXPECT_EQ(h.Cirkeldiagram1, nullptr);
    EXPECT_EQ(rij(h.Panel1), (QStringList{"pm::Tshowhistform", "pm::TNormaalform", "pm::Treeksform"}));
    EXPECT_EQ(rij(h.Panel2), (QStringList{"pm::Tshowfrekform", "pm::Tboxplotform", "pm::Tbesstaform"}));
    ASSERT_NE(h.besstat, nullptr);
    EXPECT_EQ(h.besstat->aantal, 8);
    // The same object, not an equal copy: the plot and the series view point at the statistics
    // held by the overview, so both have to be handed the new ones when the variable changes.
    EXPECT_EQ(h.qqform->besstat, h.besstat);
    EXPECT_EQ(h.reeksform->besstat, h.besstat);
    EXPECT_EQ(h.qqform->invoer().waarden.size(), 8u);
    // The overview owns these classes and the plot only points at them.
    EXPECT_EQ(h.qqform->indeling, h.qqindeling.get());
    EXPECT_TRUE(h.qqform->Panel1->isHidden());
    EXPECT_FALSE(h.qqform->CheckBox2->isHidden());
    EXPECT_TRUE(h.besstaform->LMDCheckBox2->isChecked());
    EXPECT_TRUE(h.besstaform->LMDCheckBox3->isChecked());
    EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);
}

TEST_F(Overzicht, RendersWithEveryViewDocked)
{
    pupillen(40);
    alles();
    Tnormaalplotform& h = open();
    QApplication::processEvents();
    const QImage plaatje = h.grab().toImage();
    EXPECT_TRUE(plaatje.save(test::renderFolder(QStringLiteral("descriptive")) + QStringLiteral("/normaalplot.png")));
}

// The count asked for is the default one (10 beyond 20 valid values, else a third, at least 2);
// the round classes designed from it are what the user sees.
TEST_F(Overzicht, AVariableWithoutDesignedClassesGetsClassesFromTheDefaultCount)
{
    struct Geval {
        const char* naam;
        int geldig;
        bool ontworpen; // the variable's classes were designed: 3 of 10 from 0
        int klassen;
    };
    // The values run from 0 up to the count less one. Twenty values, 0 to 19, ask for 20 / 3 = 6
    // classes after rounding down, and steps of 5 cover them in 4. Twenty-one values, 0 to 20, ask
    // for 10, and steps of 3 cover them in 7. Five values would give 5 / 3 = 1, which the minimum
    // raises to 2.
    const Geval gevallen[] = {
        {"20 values ask for 6: steps of 5", 20, false, 4},
        {"21 values ask for 10: steps of 3", 21, false, 7},
        {"5 values ask for 2", 5, false, 2},
        {"designed classes keep their count", 21, true, 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& x = test::voegvariabeletoe(s, "x", soortNumber, 0);
        if (g.ontworpen) x.indeling().vast = {3, 0, 10};
        for (int i = 0; i < g.geldig; ++i) test::zetreeel(s, x, s.nieuwpersoon(), i);
        // Noted before the overview opens, to show afterwards that it designed its classes in a
        // copy.
        const int eigen = x.indeling().vast.aantal;
        // No view is docked; the classes are made all the same.
        schakel({});
        Tnormaalplotform& h = open("x");
        EXPECT_EQ(h.indeling->vast.aantal, g.klassen);
        EXPECT_EQ(x.indeling().vast.aantal, eigen) << "the variable's own definition is left alone";
        h.close();
        // The window must be gone before the next round, which replaces the data set it was opened
        // on.
        ruimop();
    }
}

TEST_F(Overzicht, TheProfileDecidesWhatDocksAndARowShowsWhileItsViewsExist)
{
    struct Geval {
        const char* naam;
        std::initializer_list<int> aan;
        QStringList boven, onder;
    };
    // In this overview the showall_lijn switch governs the normal plot, and showall_startreeks the
    // series view, independently of each other.
    const Geval gevallen[] = {
        {"no normal plot, the series view alone decides", {sw::showall_hist, sw::showall_startreeks, sw::showall_freq},
         {"pm::Tshowhistform", "pm::Treeksform"}, {"pm::Tshowfrekform"}},
        {"no normal plot and no series view", {sw::showall_hist}, {"pm::Tshowhistform"}, {}},
        {"the normal plot without the series", {sw::showall_lijn}, {"pm::TNormaalform"}, {}},
        {"the three upper ones off", {sw::showall_freq, sw::showall_boxplot, sw::showall_bessta}, {},
         {"pm::Tshowfrekform", "pm::Tboxplotform", "pm::Tbesstaform"}},
    };
    pupillen();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        schakel(g.aan);
        Tnormaalplotform& h = open();
        EXPECT_EQ(rij(h.Panel1), g.boven);
        EXPECT_EQ(rij(h.Panel2), g.onder);
        // All six exist from the start; an undocked one stays hidden.
        ASSERT_TRUE(h.qqform && h.reeksform && h.histoform && h.frekform && h.boxplotform && h.besstaform);
        // A null check would not tell docked from undocked here, so visibility is compared with
        // the expected row.
        EXPECT_EQ(h.qqform->isVisible(), g.boven.contains("pm::TNormaalform"));
        EXPECT_EQ(h.reeksform->isVisible(), g.boven.contains("pm::Treeksform"));
        EXPECT_TRUE(h.Panel1->isVisible()) << "an empty row still shows";
        EXPECT_TRUE(h.Panel2->isVisible());
        EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);
        h.close();
        ruimop();
    }
}

TEST_F(Overzicht, ClosingThePlotAndTheSeriesKeepsTheUpperRowForTheBarChart)
{
    pupillen();
    alles();
    Tnormaalplotform& h = open();
    // Guarded pointers of the test's own: the overview clears its pointers when a view closes,
    // which would not tell a deleted view from a hidden one.
    QPointer<TNormaalform> plot = h.qqform.data();
    QPointer<Treeksform> reeks = h.reeksform.data();
    sluit(plot);
    EXPECT_TRUE(plot.isNull()) << "the plot frees itself";
    EXPECT_TRUE(h.qqform.isNull());
    sluit(reeks);
    EXPECT_FALSE(reeks.isNull()) << "the series view is only hidden";
    EXPECT_TRUE(reeks->isHidden());
    EXPECT_TRUE(h.reeksform.isNull());
    EXPECT_EQ(rij(h.Panel1), QStringList{"pm::Tshowhistform"});
    EXPECT_TRUE(h.Panel1->isVisible());
    EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);
    // Another variable now reaches only the views still held.
    h.Variabele1->actions().at(2)->trigger();
    // The variables are listed in the order in which they were made, so action 2 is score.
    EXPECT_EQ(h.histoform->indeling->eigenaar, &var("score"));
    sluit(h.histoform);
    // The bar chart was the last upper view still held, so now the row disappears, and the menu of
    // the bar chart with it. A row left empty by the profile stays, because its views exist.
    EXPECT_FALSE(h.Panel1->isVisible());
    EXPECT_FALSE(h.Staafdiagram1->menuAction()->isVisible());
    h.close();
    ruimop();
    // Closing the series view took it out of the overview's hands but not out of its ownership.
    EXPECT_TRUE(reeks.isNull()) << "freed with the overview";
}

TEST_F(Overzicht, AnotherVariableRebuildsTheStatisticsAndClassesLeaveThePlotsCopy)
{
    pupillen();
    alles();
    Tnormaalplotform& h = open();
    // Kept to prove by address that the plot still uses the same classes after the others have
    // been redesigned.
    const tindeling* plotklassen = h.qqform->indeling;
    // Queued before the trigger, which brings the dialog up.
    modalen.dan([](QWidget& w) {
        auto& f = als<Tontwerpindelingsform>(w);
        f.LMDSpinEdit1->setValue(5);
        f.OKBtn->click();
    });
    h.Indeling1->trigger();
    ASSERT_TRUE(modalen.klaar());
    EXPECT_EQ(h.histoform->indeling->vast.aantal, 5);
    EXPECT_EQ(h.frekform->indeling->vast.aantal, 5);
    EXPECT_EQ(h.qqform->indeling, plotklassen) << "the plot keeps its classes until the next variable";
    // The count designed for length in pupillen().
    EXPECT_EQ(h.qqform->indeling->vast.aantal, 3);

    h.Variabele1->actions().at(2)->trigger(); // score, 0..3
    ASSERT_NE(h.besstat, nullptr);
    EXPECT_EQ(h.besstat->variabele, &var("score"));
    // The statistics were built anew for score, so the plot and the series view must have received
    // the new pointer; the old one belongs to the previous variable.
    EXPECT_EQ(h.qqform->besstat, h.besstat);
    EXPECT_EQ(h.reeksform->besstat, h.besstat);
    EXPECT_EQ(h.reeksform->variabele, &var("score"));
    EXPECT_EQ(h.qqform->indeling->eigenaar, &var("score"));
    EXPECT_EQ(h.boxplotform->huidigevariabele, &var("score"));
    EXPECT_EQ(h.besstaform->huidigevariabele, &var("score"));
    // The plot paints from what it was handed now.
    QImage plaatje = h.qqform->grab().toImage();
    EXPECT_FALSE(plaatje.isNull());
    EXPECT_TRUE(h.qqform->windowTitle().endsWith(QStringLiteral("score")));
}

TEST_F(Overzicht, TheSeriesViewShowsFiftyOfAHundredCasesOn500PixelsAndScrolls)
{
    struct Geval {
        int gevallen;
        bool balk;
        int maximum;
    };
    // On 500 pixels 50 cases fit, 10 pixels each. With 100 cases the bar runs to 100 - 50 + 1 =
    // 51; 30 cases fit as a whole and need no bar.
    for (const Geval g : {Geval{100, true, 51}, Geval{30, false, 0}}) {
        SCOPED_TRACE(g.gevallen);
        // pupillen() makes eight pupils by itself and takes the number of further ones.
        pupillen(g.gevallen - 8);
        tbesstatlijst lijst;
        twaardenlijst waarden;
        long double mn = 0, mx = 0;
        maakbesstats(*huidigesetup, lijst, {&var("length")}, &var("length"), mn, mx, waarden);
        huidigesetup->bijwerkenvariabele(var("length"));
        Treeksform reeks;
        reeks.variabele = &var("length");
        // The view points into lijst, which is declared before it and so outlives it.
        reeks.besstat = &lijst[0];
        reeks.prepareform();
        reeks.resize(500, 300);
        reeks.show();
        QApplication::processEvents();
        // The number of cases that fit follows from this width, so the checks below make sense
        // only at exactly 500.
        ASSERT_EQ(reeks.PaintBox1->width(), 500);
        reeks.PaintBox1->grab();
        EXPECT_EQ(reeks.ScrollBar1->isVisible(), g.balk);
        if (g.balk) {
            EXPECT_EQ(reeks.ScrollBar1->minimum(), 0);
            EXPECT_EQ(reeks.ScrollBar1->maximum(), g.maximum);
            // Scrolling moves the case axis: another picture.
            QApplication::processEvents();
            const QImage voor = reeks.beeld;
            reeks.ScrollBar1->setValue(20);
            reeks.PaintBox1->grab();
            EXPECT_NE(reeks.beeld, voor);
            EXPECT_EQ(reeks.assen->horizontaal.minimum, 20);
            // The division comes first: 500 / 50 * 5 = 50, so the axis runs from 20 to 70.
            EXPECT_EQ(reeks.assen->horizontaal.maximum, 20 + reeks.PaintBox1->width() / 50 * 5);
        }
        // The axis starts a tenth of the range below the lowest value. With 100 cases the lengths
        // run from 150 to 241, so it starts at 150 - 9.1 = 140.9.
        EXPECT_DOUBLE_EQ(static_cast<double>(reeks.assen->verticaal.minimum),
                         static_cast<double>(var("length").minimum() - 0.1L * (var("length").maximum() - var("length").minimum())));
    }
}

TEST_F(Overzicht, MissingValuesAreNotDrawn)
{
    pupillen();
    tsetup& s = *huidigesetup;
    tvariabele& lengte = var("length");
    auto teken = [&] {
        // Brings the variable up to date with the values as they are now; the second call comes
        // after a value has been removed.
        s.bijwerkenvariabele(lengte);
        tbesstatlijst lijst;
        twaardenlijst waarden;
        long double mn = 0, mx = 0;
        maakbesstats(s, lijst, {&lengte}, &lengte, mn, mx, waarden);
        Treeksform reeks;
        reeks.variabele = &lengte;
        reeks.besstat = &lijst[0];
        reeks.prepareform();
        QImage plaatje(400, 300, QImage::Format_ARGB32);
        QPainter p(&plaatje);
        // Draws straight into the image, so no window has to be shown and both pictures have the
        // same size.
        reeks.tekenen(p, plaatje.size());
        return plaatje;
    };
    const QImage alle = teken();
    // The last pupil, 161 cm, loses its value; the others keep theirs and the range stays.
    test::zetreeel(s, lengte, s.personen()[7], ontbrekendreeel);
    const QImage zonder = teken();
    // The lowest and highest lengths, 152 and 175, belong to other pupils, so the vertical scale
    // is the same and the difference comes from the missing case.
    EXPECT_NE(alle, zonder);
}

TEST_F(Overzicht, ReopeningBothHubsThroughTheLauncherInManyOrdersRunsClean)
{
    pupillen();
    alles();
    // Each round opens both overviews in turn and closes other views in them: round 0 the bar
    // chart, then the plot and the series; round 1 two views of the first overview, then the
    // frequencies and the plot; round 2 none, with score in the second overview.
    for (int ronde = 0; ronde < 3; ++ronde) {
        SCOPED_TRACE(ronde);
        {
            QDialog* d = resourcesform->startshowall(&var("length"));
            auto& h = toon(*qobject_cast<Tshowallform*>(d));
            if (ronde == 0) sluit(h.histoform);
            if (ronde == 1) {
                sluit(h.besstaform);
                sluit(h.cirkelform);
            }
            h.Hoofdmenu1->trigger();
            // The menu item closes the window; the deletion waits for the event loop, so the
            // launcher's pointer is null only after this call.
            ruimop();
            EXPECT_TRUE(launcher->showallvenster.isNull());
        }
        {
            Tnormaalplotform& h = open(ronde == 2 ? "score" : "length");
            if (ronde == 0) {
                sluit(h.qqform);
                sluit(h.reeksform);
            }
            if (ronde == 1) {
                sluit(h.frekform);
                sluit(h.qqform);
                // Changes to group after the frequencies and the plot are gone, so the overview
                // has to skip the views it no longer holds.
                h.Variabele1->actions().at(1)->trigger();
            }
            h.Hoofdmenu1->trigger();
            ruimop();
            EXPECT_TRUE(launcher->normaalplotvenster.isNull());
        }
    }
}

} // namespace
