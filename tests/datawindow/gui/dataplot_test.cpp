// The data plot run from the data window's menus: the chooser, the chart window, its editor,
// Word and print preview, and the 3D option stored with the data set.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/instellingen.h"
#include "datawindow/gui/ppnform.h"
#include "output/gui/editorform.h"
#include "output/gui/paneel.h"
#include "output/gui/statplotform.h"
#include "output/woordform.h"
#include "platform/chart/gui/charteditor.h"
#include "platform/chart/gui/chartwidget.h"
#include "platform/zip/ziparchive.h"
#include "shell/startglobals.h"
#include "stattests/gui/multivar.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs f on the first modal dialog of class T that becomes active; polls, so a step may open a
// further modal dialog itself.
template <class T>
void bij(std::function<void(T&)> f, int pogingen = 500)
{
    // The first look comes after 10 ms and the last about five seconds later. Running out of
    // retries is silent, so a test has to check that its step ran, for instance through plot.keer.
    QTimer::singleShot(10, [f, pogingen] {
        // Only a dialog of class T ends the wait. Steps for the chooser and the chart window can
        // thus be scheduled together, and each takes its own dialog.
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            f(*d);
            return;
        }
        if (pogingen > 0) bij<T>(f, pogingen - 1);
    });
}

// What the chart window showed.
struct Plot {
    // Counts the chart windows handled; 0 means that none was seen.
    int keer = 0;
    QString caption;
    int helpcontext = 0;
    QString labelvariabele;
    // The lists are appended to, so a test that plots twice must reset plot in between or it would
    // see both charts' names.
    QStringList variabelen;
    QStringList titels;
    QStringList labels; // of the first series
    // This and merken keep their starting values when the chart has no series.
    SeriesKind soort = SeriesKind::Bar;
    bool merken = true;
    int hoek = 0;
    QString astitel;
    bool legenda = true;
    // Starts true, so a false afterwards proves that the chart window was really looked at.
    bool pagineren = true;
};

// Runs a plot from menu to chart. A test fills huidigesetup, opens the window, schedules the steps
// for the chooser (bij) and the chart window (kijk), and then calls kies, which returns when the
// dialogs are closed. What the chart showed is left in plot.
class Dataplot : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // Turns on each profile switch numbered below 400. Numbers that do not exist throw
        // RangeError and are skipped, so tests start with everything permitted and turn off what
        // they need.
        for (int nr = 0; nr < 400; ++nr) {
            try {
                instelling->zetschakelaar(nr, true);
            } catch (const RangeError&) {
                // no switch of that number
            }
        }
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture cleans up the data it was showing.
        venster.reset();
        test::StartTest::TearDown();
    }
    Tppnform& open(bool plotmodus = false)
    {
        venster = std::make_unique<Tppnform>();
        // Chosen before prepareform, which builds the window for the mode set by then.
        if (plotmodus) venster->zetplotmodus();
        venster->prepareform();
        venster->show();
        venster->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // Twelve cases: a name, a town, and three numbers.
    tsetup& twaalf()
    {
        // Replaces the current set. A reference returned earlier by twaalf or klein is invalid
        // from here on.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "name", soortText);
        test::voegvariabeletoe(s, "town", soortText);
        test::voegvariabeletoe(s, "height", soortNumber, 1);
        test::voegvariabeletoe(s, "age", soortInteger, 0);
        test::voegvariabeletoe(s, "weight", soortNumber, 1);
        const char* namen[] = {"Ann", "Bob", "Cor", "Dirk", "Eva", "Fien", "Gijs", "Hans", "Ida", "Jan", "Kees", "Lot"};
        for (int i = 0; i < 12; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zettekst(s, s.variabelen()[0], p, QString::fromLatin1(namen[i]));
            test::zettekst(s, s.variabelen()[1], p, i % 2 ? "Delft" : "Leiden");
            test::zetreeel(s, s.variabelen()[2], p, 150 + 3 * i);
            // Ages run 12, 13, 14, 15 and then repeat, while heights rise by 3 from 150 to 183.
            test::zetgeheel(s, s.variabelen()[3], p, 12 + i % 4);
            // Case 5, Fien, has no weight; the others run from 40 for Ann to 67.5 for Lot.
            test::zetreeel(s, s.variabelen()[4], p, i == 5 ? ontbrekendreeel : 40 + 2.5 * i);
        }
        // Filling the set should not leave it marked as changed.
        s.gewijzigd = 0;
        return s;
    }
    // One Text and one Number variable: plotted without the chooser.
    tsetup& klein()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "fruit", soortText);
        test::voegvariabeletoe(s, "sold", soortNumber, 0);
        const char* fruit[] = {"apple", "pear", "plum", "cherry"};
        for (int i = 0; i < 4; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zettekst(s, s.variabelen()[0], p, QString::fromLatin1(fruit[i]));
            // Gives 10, 17, 24 and 31.
            test::zetreeel(s, s.variabelen()[1], p, 10 + 7 * i);
        }
        return s;
    }
    // The chart window's step: records what it shows, runs extra, saves a render, closes it.
    void kijk(const QString& render = {}, std::function<void(Tstatplotform&)> extra = {})
    {
        // Only schedules the step, so kijk has to be called before kies. The step writes into the
        // fixture through this, and takes a single chart window; a second plot needs another call.
        bij<Tstatplotform>([this, render, extra](Tstatplotform& w) {
            Plot& p = plot;
            ++p.keer;
            p.caption = w.windowTitle();
            p.helpcontext = w.helpcontext;
            // A plot by record number may have no label variable; the name is then left empty.
            p.labelvariabele = w.labelvariabele ? w.labelvariabele->naam : QString();
            for (const tvariabele* v : w.variabelen) p.variabelen << v->naam;
            const Chart& c = w.Chart1->chart();
            for (int i = 0; i < c.seriesCount(); ++i) p.titels << c.series(i).title();
            // Guards series(0), which needs at least one series.
            if (c.seriesCount() > 0) {
                for (const ChartPoint& q : c.series(0).points()) p.labels << q.label;
                p.soort = c.series(0).kind();
                p.merken = c.series(0).marksVisible();
            }
            p.hoek = c.axis(AxisId::Bottom).labelAngle;
            p.astitel = c.axis(AxisId::Bottom).title;
            p.legenda = c.legendVisible();
            // Either button being visible means that the points are spread over more than one
            // page.
            p.pagineren = w.ButtonNext->isVisible() || w.ButtonPrevious->isVisible();
            if (!render.isEmpty()) {
                QApplication::processEvents();
                w.grab().save(test::renderFolder("datawindow") + "/" + render);
            }
            // Runs after the recording, so changes made by extra do not show up in plot.
            if (extra) extra(w);
            // extra may already have closed the window, in which case there is nothing left to
            // click.
            if (w.isVisible()) w.OKBtn->click();
        });
    }
    void kies(const char* item)
    {
        QAction* a = venster->actie(QString::fromLatin1(item));
        // Reports a menu item that does not exist instead of calling through null. It ends this
        // helper only, so the test continues and fails on its later checks.
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }
    bool paneelzichtbaar() const
    {
        // No pane at all counts as not visible.
        const auto* p = venster->findChild<Teditorform*>();
        return p && p->isVisible();
    }
    static QStringList items(const QListWidget& l)
    {
        QStringList t;
        for (int i = 0; i < l.count(); ++i) t << l.item(i)->text();
        return t;
    }
    static void verplaats(TmultivarForm& m, const QString& naam)
    {
        const auto gevonden = m.SrcList->findItems(naam, Qt::MatchExactly);
        // The name must occur exactly once in the source list; a variable that was already moved
        // or is not offered stops here.
        ASSERT_EQ(gevonden.size(), 1) << naam.toStdString();
        // The list may hold an earlier selection, which the button would otherwise move along.
        m.SrcList->clearSelection();
        m.SrcList->setCurrentItem(gevonden.front());
        gevonden.front()->setSelected(true);
        m.SpeedButton1->click();
    }

    std::unique_ptr<Tppnform> venster;
    Plot plot;
    test::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Dataplot, TheChooserWithTwoVariablesAndALabelVariablePlotsThemInDataSetOrder)
{
    tsetup& s = twaalf();
    open();
    // Collects what the chooser shows while it is open, for checking after it has closed.
    struct Kiezer {
        QString caption;
        int help = 0;
        QString label6, label7, combo;
        QStringList bron, combolijst;
        int doel = -1;
    } k;
    bij<TmultivarForm>([&k](TmultivarForm& m) {
        k.caption = m.windowTitle();
        k.help = m.helpcontext;
        k.label6 = m.Label6->text();
        k.label7 = m.Label7->text();
        k.combo = m.ComboBox1->currentText();
        k.bron = items(*m.SrcList);
        k.doel = m.dstList->count();
        for (int i = 0; i < m.ComboBox1->count(); ++i) k.combolijst << m.ComboBox1->itemText(i);
        // Moved in the reverse of their order in the set. The chart must still list height before
        // weight.
        verplaats(m, "weight");
        verplaats(m, "height");
        m.ComboBox1->setCurrentIndex(m.ComboBox1->findText("name"));
        QApplication::processEvents();
        m.grab().save(test::renderFolder("datawindow") + "/dataplot-kiezer.png");
        m.OKBtn->click();
    });
    kijk("dataplot-staaf.png");
    kies("Dataplot1");

    EXPECT_EQ(k.caption, "Select variables for data plot");
    EXPECT_EQ(k.help, 315);
    EXPECT_EQ(k.label6, "Horizontal axis");
    EXPECT_EQ(k.label7, "Vertical axis");
    // With name and town both Text there is no obvious label variable, so the record number is
    // offered first.
    EXPECT_EQ(k.combo, "Record number") << "two Text variables";
    EXPECT_EQ(k.combolijst, (QStringList{"Record number", "name", "town", "height", "age", "weight"}));
    // Only the three numeric variables can be plotted, whereas the label box offers all variables
    // as well as the record number.
    EXPECT_EQ(k.bron, (QStringList{"height", "age", "weight"}));
    EXPECT_EQ(k.doel, 0);

    // Ends the test when no chart appeared, since the comparisons below would then run on starting
    // values.
    ASSERT_EQ(plot.keer, 1);
    EXPECT_EQ(plot.caption, "Data plot");
    EXPECT_EQ(plot.helpcontext, 320);
    EXPECT_EQ(plot.labelvariabele, "name");
    EXPECT_EQ(plot.variabelen, (QStringList{"height", "weight"}));
    EXPECT_EQ(plot.titels, (QStringList{"height", "weight"}));
    EXPECT_EQ(plot.labels.size(), 12);
    EXPECT_EQ(plot.labels.front(), "Ann");
    EXPECT_EQ(plot.astitel, "name");
    EXPECT_EQ(plot.hoek, 90);
    EXPECT_FALSE(plot.merken);
    EXPECT_TRUE(plot.legenda);
    EXPECT_FALSE(plot.pagineren) << "all points on one page";
    // Variable 2 is height, which was chosen, and variable 3 is age, which was not.
    EXPECT_EQ(s.variabelen()[2].plotmerk, 1);
    EXPECT_EQ(s.variabelen()[3].plotmerk, 0) << "marks follow the choice";
    // The chart was closed while still in 3D, and that state is stored as 1.
    EXPECT_EQ(s.plotoptie, 1);
}

TEST_F(Dataplot, TheOnlyTextVariableIsPreselectedAsLabelsWhenTheChooserIsShown)
{
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    test::voegvariabeletoe(s, "fruit", soortText);
    test::voegvariabeletoe(s, "sold", soortNumber, 0);
    // A second numeric variable is what makes the chooser appear; with one Text and one numeric
    // variable the plot starts directly.
    test::voegvariabeletoe(s, "kept", soortInteger, 0);
    for (int i = 0; i < 3; ++i) {
        tpersoon& p = s.nieuwpersoon();
        test::zettekst(s, s.variabelen()[0], p, QStringLiteral("f%1").arg(i));
        test::zetreeel(s, s.variabelen()[1], p, 5 + i);
        test::zetgeheel(s, s.variabelen()[2], p, 3);
    }
    open();
    QString combo;
    bij<TmultivarForm>([&](TmultivarForm& m) {
        combo = m.ComboBox1->currentText();
        // Moves every source variable at once, without selecting any of them first.
        m.IncAllBtnClick();
        m.OKBtn->click();
    });
    kijk();
    kies("Dataplot1");
    EXPECT_EQ(combo, "fruit");
    ASSERT_EQ(plot.keer, 1);
    EXPECT_EQ(plot.labelvariabele, "fruit");
    EXPECT_EQ(plot.variabelen, (QStringList{"sold", "kept"}));
}

TEST_F(Dataplot, TheLineAndPieItemsOfThePlotModeGiveTheirKindsAndHelpContext315)
{
    twaalf();
    // The line and pie items are used in the window's plot mode.
    open(true);
    const auto kiesplot = [](TmultivarForm& m) {
        verplaats(m, "height");
        verplaats(m, "weight");
        m.ComboBox1->setCurrentIndex(m.ComboBox1->findText("name"));
        m.OKBtn->click();
    };
    bij<TmultivarForm>(kiesplot);
    kijk("dataplot-lijn.png");
    kies("lijndiagramplot");
    ASSERT_EQ(plot.keer, 1);
    // The same chart window reports 320 when it is opened through Dataplot1.
    EXPECT_EQ(plot.helpcontext, 315);
    EXPECT_EQ(plot.soort, SeriesKind::Line);
    EXPECT_EQ(plot.variabelen, (QStringList{"height", "weight"}));

    QString label6, label7;
    // Reads the pie's own axis labels and cancels, so no chart comes from this round.
    bij<TmultivarForm>([&](TmultivarForm& m) {
        label6 = m.Label6->text();
        label7 = m.Label7->text();
        m.CancelBtn->click();
    });
    kies("cirkeldiagramplot");
    EXPECT_EQ(label6, "Labels");
    EXPECT_EQ(label7, "Pie");

    // The set is swapped while the window stays open; the next menu action works on the new one.
    klein();
    // Clears the line chart's record, as keer would otherwise become 2 and the names would pile
    // up.
    plot = {};
    kijk("dataplot-taart.png");
    kies("cirkeldiagramplot");
    ASSERT_EQ(plot.keer, 1) << "one Text and one Number variable: no chooser";
    EXPECT_EQ(plot.soort, SeriesKind::Pie);
    // A pie shows marks and no legend, the opposite of the bar chart of two variables.
    EXPECT_TRUE(plot.merken);
    EXPECT_FALSE(plot.legenda);
    EXPECT_EQ(plot.labels, (QStringList{"apple", "pear", "plum", "cherry"}));
    EXPECT_EQ(plot.labelvariabele, "fruit");
}

TEST_F(Dataplot, CancellingTheChooserPlotsNothingAndShowsTheLessonPaneAgain)
{
    twaalf();
    // Sets up the lesson before the window opens, so that the window starts with the pane visible.
    test::opdracht();
    open();
    ASSERT_TRUE(paneelzichtbaar());
    // Starts true, so the false expected below shows that the step ran and found the pane hidden.
    bool zichtbaarindialoog = true;
    bij<TmultivarForm>([&](TmultivarForm& m) {
        zichtbaarindialoog = paneelzichtbaar();
        verplaats(m, "age");
        m.CancelBtn->click();
    });
    // Expected to find nothing during the cancelled round. It keeps polling, and keer stays 0.
    kijk();
    kies("Dataplot1");
    EXPECT_FALSE(zichtbaarindialoog);
    EXPECT_EQ(plot.keer, 0);
    EXPECT_TRUE(paneelzichtbaar());
    // The chart window's step is still waiting; a plot without a chooser takes it.
    klein();
    // Must follow within the roughly five seconds that the step keeps polling.
    kies("Dataplot1");
    EXPECT_EQ(plot.keer, 1);
    EXPECT_TRUE(paneelzichtbaar());
}

TEST_F(Dataplot, The3DSettingChangedInTheEditorIsStoredWithTheDataSet)
{
    tsetup& s = klein();
    open();
    bool drieDvooraf = false;
    QPoint plek, tijdenseditor;
    // The whole editor round happens in extra, while the chart window is open and before kijk
    // closes it.
    kijk({}, [&](Tstatplotform& w) {
        drieDvooraf = w.Chart1->chart().view3D();
        plek = w.pos();
        // Scheduled before the click on Button2, which does not return until the editor is closed.
        bij<ChartEditor>([&](ChartEditor& e) {
            // Taken while the editor is open: the chart window has then moved to the top left of
            // the available screen area. After the click it must be back at plek.
            tijdenseditor = w.pos();
            e.view3DBox->setChecked(false);
            e.accept();
        });
        w.Button2->click();
        EXPECT_EQ(w.pos(), plek) << "back in its place";
    });
    kies("Dataplot1");
    ASSERT_EQ(plot.keer, 1);
    EXPECT_TRUE(drieDvooraf) << "switch 318";
    EXPECT_EQ(tijdenseditor, venster->screen()->availableGeometry().topLeft());
    // The stored option follows the chart's state at closing, so unticking 3D turns the 1 into 0.
    EXPECT_EQ(s.plotoptie, 0);

    QTemporaryDir map;
    const QString pad = map.filePath("fruit.KWS");
    // Writes the set to a file and reads it back, to show that the 0 is kept in the file and not
    // just in memory.
    s.bewaar(pad);
    const auto terug = tsetup::leesbestand(pad);
    EXPECT_EQ(terug->plotoptie, 0);

    // Off in the profile: the plot starts flat, and the option follows what the chart ends with.
    instelling->zetschakelaar(318, false);
    // Set to 1 on purpose: the chart still starts flat, so the switch and not the stored option
    // decides how it begins. Closing it flat then writes 0.
    s.plotoptie = 1;
    plot = {};
    kijk({}, [&](Tstatplotform& w) { drieDvooraf = w.Chart1->chart().view3D(); });
    kies("Dataplot1");
    EXPECT_FALSE(drieDvooraf);
    EXPECT_EQ(s.plotoptie, 0);
}

TEST_F(Dataplot, TheWordButtonAppendsTheChartPicture)
{
    klein();
    open();
    QTemporaryDir map;
    // Remembered because the folder setting is shared and is put back at the end of the test.
    const QString oudemap = bestandenmap;
    bestandenmap = map.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Records the path and reports success instead of opening the document.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    // The click comes while the chart window is still open, so the picture is made from the chart
    // on screen.
    kijk({}, [](Tstatplotform& w) { w.BitBtn1->click(); });
    kies("Dataplot1");
    ASSERT_EQ(geopend.size(), 1);
    // The document is a zip archive whose text and picture references are in content.xml. It is
    // read before map removes the folder.
    const QByteArray xml = readZipEntry(geopend.front(), "content.xml");
    EXPECT_TRUE(xml.contains("draw:image")) << xml.toStdString();
    // Dropped before the folder setting is restored and the temporary folder disappears.
    woordform.reset();
    bestandenmap = oudemap;
}

TEST_F(Dataplot, ThePreviewOpensButPrintingIsRefusedWhileTheProfileForbidsIt)
{
    klein();
    open();
    // SetUp turned all switches on; this one is turned off again for the printing check.
    instelling->zetschakelaar(sw::selbol_printen, false);
    bool voorbeeld = false;
    // Tells whether the Print action was found. Without it, a preview lacking that action could
    // not be told from a missing refusal.
    bool printactie = false;
    kijk({}, [&](Tstatplotform& w) {
        bij<QPrintPreviewDialog>([&](QPrintPreviewDialog& d) {
            voorbeeld = true;
            for (QAction* a : d.findChildren<QAction*>()) {
                // The preview is a Qt dialog, so its print button is found by the visible text of
                // its action.
                if (a->text() != QLatin1String("Print")) continue;
                printactie = true;
                a->trigger();
            }
            // Closes the preview, so that the click on BitBtn4 returns and kijk can close the
            // chart window.
            d.reject();
        });
        w.BitBtn4->click();
    });
    kies("Dataplot1");
    EXPECT_TRUE(voorbeeld);
    ASSERT_TRUE(printactie);
    // The refusal is the one message shown; opening the preview itself raises none.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
}
