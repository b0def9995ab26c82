// The control-chart windows offscreen: opened through the data window's menu items with their
// choosers answered, driven through the chart choice, the edits, the confidence box and the
// restore button, and rendered.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QButtonGroup>
#include <QPushButton>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/kaartform.h"
#include "stattests/gui/multivar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// A test fills huidigesetup with data(), builds the data window with open(), queues the answers to
// the coming dialogs in modalen and then triggers a menu item with kies(). The queueing has to
// come first: the chooser and the chart come up while the trigger runs, and the timer of modalen
// hands them to the steps in the order in which these were added. The checks on a chart therefore
// sit inside its step, while the window still exists.
class Controlekaarten : public ViewTest {
protected:
    // "a" and "b" the two observations of each case, "order" its order value, "defects" and
    // "defective" counts; waarden[i] = {a, b, order, defects, defective}.
    void data(const std::vector<std::array<long double, 5>>& waarden)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "a", soortNumber, 1);
        test::voegvariabeletoe(s, "b", soortNumber, 1);
        test::voegvariabeletoe(s, "order", soortInteger, 0);
        test::voegvariabeletoe(s, "defects", soortInteger, 0).omschrijving = QStringLiteral("Flaws per roll");
        test::voegvariabeletoe(s, "defective", soortInteger, 0);
        for (const auto& w : waarden) {
            tpersoon& p = s.nieuwpersoon();
            // The five columns of a row follow the order in which the variables were added above,
            // so i serves both as variable index and as position in the row.
            for (int i = 0; i < 5; ++i) {
                tvariabele& v = s.variabelen()[i];
                if (v.soort == soortInteger) test::zetgeheel(s, v, p, static_cast<std::int32_t>(w[std::size_t(i)]));
                else test::zetreeel(s, v, p, w[std::size_t(i)]);
            }
        }
        s.gewijzigd = 0;
    }
    // Six samples whose grand mean, 19 / 6, has no three-decimal text; 160 defects, 30 defective.
    void steekproeven()
    {
        // The pairs add up to 38 over 12 observations, which is 19 / 6. Their ranges are 1, 4, 0,
        // 0.5, 0.5 and 1, together 7, so the mean range is 7 / 6. The 150 defects of the third
        // case exceed the default number inspected, 100, which the chooser test relies on.
        data({{1, 2, 3, 2, 4}, {2, 6, 1, 4, 9}, {3, 3, 2, 150, 3}, {4, 4.5L, 5, 1, 7}, {2.5L, 3, 4, 3, 5}, {3, 4, 6, 0, 2}});
    }
    tvariabele* var(const char* naam) { return &huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }

    void open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }
    // The steps for the dialogs must be queued before this call. An item that is not found ends
    // only this helper, not the test; the steps left over then show in klaar().
    void kies(const char* item)
    {
        QAction* a = venster->actie(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }
    // The chooser answered with these observation variables, in order.
    void kiesvariabelen(std::vector<const char*> namen)
    {
        // The step runs later, from the timer, so it holds its own copy of the names.
        modalen.dan([namen](QWidget& w) {
            auto& m = als<TmultivarForm>(w);
            EXPECT_EQ(m.windowTitle(), "Selection for X-chart");
            EXPECT_EQ(m.Label6->text(), "Variable with order");
            EXPECT_EQ(m.Label7->text(), "Selected variables");
            EXPECT_EQ(m.ComboBox1->currentText(), "Record number");
            for (const char* n : namen) {
                const auto items = m.SrcList->findItems(QString::fromLatin1(n), Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1) << n;
                // One name is selected and moved at a time; with an earlier selection still in
                // place the click could take more than this name, and the order of namen would be
                // lost.
                m.SrcList->clearSelection();
                items.front()->setSelected(true);
                m.SpeedButton1Click();
            }
            m.OKBtn->click();
        });
    }
    static bool rood(const QLineEdit& e) { return e.palette().color(QPalette::Base) == QColor(Qt::red); }
    static int roodpixels(const QImage& b)
    {
        // Counts pixels of exactly pure red; a shade blended with the background does not count.
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.pixelColor(x, y) == QColor(Qt::red);
        return n;
    }
    void bewaar(QWidget& v, const char* naam)
    {
        // The events are processed between resize and grab so that the chart is laid out at the
        // new size first. Checks on beeld that follow a call see the picture of that size.
        v.resize(900, 600);
        QApplication::processEvents();
        v.grab().save(test::renderFolder("descriptive") + "/" + naam);
    }

    Modalen modalen;
    // The text of a warning is read here through lastText(); modalen does not list these warnings
    // as unexpected windows.
    test::ScriptedDialogs dialogs;
};

TEST_F(Controlekaarten, XbarAndRChartFromTheMenuWithEditsConfidenceAndRestore)
{
    steekproeven();
    open();
    kiesvariabelen({"a", "b"});
    // Set by the chart's step, so that the test can tell afterwards that the step really ran.
    bool getoond = false;
    modalen.dan([&](QWidget& w) {
        getoond = true;
        auto& v = als<Txkaartform>(w);
        EXPECT_EQ(v.windowTitle(), "X-bar Chart " + huidigesetup->geefcaption());
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        // The index of the last sample: six samples, counted from 0.
        EXPECT_EQ(v.laatste, 5);
        EXPECT_EQ(v.Edit1->text(), "3.167") << "the grand mean at 1 + 2 decimals";
        // The mean of the six ranges, 7 / 6.
        EXPECT_EQ(v.Edit3->text(), "1.167");
        const QString edit2 = v.Edit2->text();
        // Had a change handler read the text back, the mean would now be the rounded 3.167 instead
        // of 19 / 6.
        EXPECT_EQ(v.specgemiddelde, v.totgemiddelde) << "writing the edits ran no change handler";
        EXPECT_EQ(v.ComboBox1->currentText(), "0.999");
        EXPECT_EQ(v.Notebook1->currentIndex(), 0);
        bewaar(v, "xbar-kaart.png");
        const long double s = v.spreiding;
        EXPECT_GT(roodpixels(v.beeld), 0);
        // 3.0902323 is the standard normal quantile at 0.999, the confidence level chosen at the
        // start. The limits lie that many times s on either side of the mean, hence the factor 2.
        EXPECT_NEAR(double(v.bovengrensx - v.ondergrensx), double(2 * 3.0902323L * s), 1e-6);

        // A text that is no number is refused in red and changes nothing.
        v.Edit2->setText(QStringLiteral("abc"));
        EXPECT_TRUE(rood(*v.Edit2));
        EXPECT_FALSE(v.Edit2->toolTip().isEmpty());
        EXPECT_EQ(v.specspreiding, s);
        // Zero is accepted as a spread: both limits then fall on the mean, as the redraw below
        // shows.
        v.Edit2->setText(QStringLiteral("0"));
        EXPECT_FALSE(rood(*v.Edit2));
        v.tekenkaart();
        EXPECT_EQ(v.ondergrensx, v.specgemiddelde);
        EXPECT_EQ(v.bovengrensx, v.specgemiddelde);
        v.Edit1->setText(QStringLiteral("10"));
        EXPECT_EQ(v.specgemiddelde, 10);

        v.ComboBox1->setEditText(QStringLiteral("1.5"));
        EXPECT_TRUE(rood(*v.ComboBox1->lineEdit()));
        EXPECT_EQ(v.ComboBox1->lineEdit()->toolTip(), "The confidence level must lie between 0 and 1");
        // The refused 1.5 leaves the value of the earlier choice, 1 - 0.999.
        EXPECT_EQ(v.alfa, 0.001L);
        v.ComboBox1->setCurrentIndex(0);
        EXPECT_NEAR(double(v.alfa), 0.05, 1e-15);

        v.SpeedButton1->click();
        EXPECT_EQ(v.Edit2->text(), edit2) << "restored";
        EXPECT_FALSE(rood(*v.Edit2));
        EXPECT_EQ(v.specspreiding, s);
        // The 10 typed above changed the standard in use but not the computed mean, so the button
        // can bring that mean back in full precision.
        EXPECT_EQ(v.specgemiddelde, v.totgemiddelde);
        EXPECT_EQ(v.Edit1->text(), "3.167");

        v.keuzes->button(1)->click();
        EXPECT_TRUE(v.rkaart);
        EXPECT_EQ(v.Notebook1->currentIndex(), 1);
        v.ComboBox1->setCurrentIndex(2);
        bewaar(v, "r-kaart.png");
        // With two observations per sample the spread of a range is large against its mean, so the
        // lower limit would come out negative; a range cannot, and the limit stops at 0.
        EXPECT_EQ(v.ondergrensr, 0) << "n = 2 clips the lower factor";
        EXPECT_GT(roodpixels(v.beeld), 0);
        v.OKBtn->click();
    });
    kies("Xchart1");
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(' ').toStdString();
}

TEST_F(Controlekaarten, DataThatGiveNoChartWarnAndShowNoWindow)
{
    // Two samples are too few. The three of the second data set pass this check and fail on the
    // next one.
    data({{1, 3, 1, 0, 0}, {2, 6, 2, 0, 0}});
    open();
    kiesvariabelen({"a", "b"});
    kies("Xchart1");
    EXPECT_EQ(dialogs.lastText(), "Not enough observations");
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << "no chart window came up";

    // The ranges differ, 2, 0 and 4, but each pair has mean 2, so the sample means do not vary at
    // all.
    data({{1, 3, 1, 0, 0}, {2, 2, 2, 0, 0}, {0, 4, 3, 0, 0}});
    open();
    kiesvariabelen({"a", "b"});
    kies("Xchart1");
    EXPECT_EQ(dialogs.lastText(), "Variance too small");
    EXPECT_TRUE(modalen.onverwacht.isEmpty());
}

TEST_F(Controlekaarten, PAndCChartThroughTheirChooser)
{
    steekproeven();
    open();
    bool getoond = false;
    modalen.dan([&](QWidget& w) {
        auto& k = als<Tselpkaartform>(w);
        EXPECT_EQ(k.windowTitle(), "Statistical Process Control");
        EXPECT_TRUE(k.LMDSpinEdit1->isVisible());
        EXPECT_EQ(k.LMDSpinEdit1->value(), 100);
        EXPECT_EQ(k.LMDSpinEdit1->maximum(), 10000);
        EXPECT_FALSE(k.OKBtn->isEnabled()) << "nothing chosen";
        QStringList namen;
        for (int i = 0; i < k.ListBox1->count(); ++i) namen << k.ListBox1->item(i)->text();
        EXPECT_EQ(namen, (QStringList{"a", "b", "order", "defects", "defective"}));
        // Row 3 is defects, as the list keeps the order of the variables. The label then shows the
        // description of the variable, not its name.
        k.ListBox1->setCurrentRow(3);
        EXPECT_TRUE(k.OKBtn->isEnabled());
        EXPECT_EQ(k.Label1->text(), "Flaws per roll");
        // 150 defects cannot be out of 100 inspected: refused, and the chooser stays.
        k.OKBtn->click();
        EXPECT_EQ(dialogs.lastText(), "This variable is not possible");
        EXPECT_TRUE(k.isVisible());
        // A c-chart has no number inspected.
        k.keuzes->button(1)->click();
        EXPECT_FALSE(k.LMDSpinEdit1->isVisible());
        EXPECT_FALSE(k.Label3->isVisible());
        // The same variable passes now, since a count of defects has no upper bound. Both clicks
        // belong to one step because the chooser stayed open in between, and modalen gives a
        // window that stays up no second step.
        k.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        getoond = true;
        auto& v = als<Tpkaartform>(w);
        EXPECT_EQ(v.windowTitle(), "Statistical Process Control");
        EXPECT_TRUE(v.ckaart);
        EXPECT_EQ(v.keuze(), 1);
        // 160 defects over 6 samples.
        EXPECT_EQ(v.Edit1->text(), "26.67");
        bewaar(v, "c-kaart.png");
        EXPECT_GT(roodpixels(v.beeld), 0);
        // A copy of the picture; drawing into beeld later does not change it.
        const QImage voor = v.beeld;
        v.Edit1->setText(QStringLiteral("-1"));
        EXPECT_TRUE(rood(*v.Edit1));
        EXPECT_EQ(v.specc, v.gemtelling) << "a negative mean count is ignored";
        v.tekenkaart();
        EXPECT_EQ(v.beeld, voor) << "the chart keeps its last state";
        // Switching keeps the edit's text and each chart's own standard.
        v.Edit1->setText(QStringLiteral("30"));
        // The 30 stays in the edit although it is no possible proportion. It counts for the
        // c-chart, where it was typed, and the standard of the p-chart stays the computed
        // fraction.
        v.keuzes->button(0)->click();
        EXPECT_FALSE(v.ckaart);
        EXPECT_EQ(v.Edit1->text(), "30");
        EXPECT_EQ(v.specc, 30);
        EXPECT_EQ(v.specp, v.gemfractie);
        v.SpeedButton1->click();
        // 160 defects in 6 samples of 100 inspected give 0.2667. The button also resets the
        // standard of the c-chart, which is not the one shown.
        EXPECT_EQ(v.Edit1->text(), "0.2667");
        EXPECT_EQ(v.specc, v.gemtelling);
        v.OKBtn->click();
    });
    kies("npKaart1");
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(modalen.klaar());
}

TEST_F(Controlekaarten, PChartOfDefectivesRendered)
{
    steekproeven();
    open();
    modalen.dan([&](QWidget& w) {
        auto& k = als<Tselpkaartform>(w);
        k.ListBox1->setCurrentRow(4);
        // The highest count is 9, so 20 inspected is enough for the chooser to accept the
        // variable.
        k.LMDSpinEdit1->setValue(20);
        k.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tpkaartform>(w);
        EXPECT_FALSE(v.ckaart);
        // 30 defective out of 6 times 20 inspected.
        EXPECT_EQ(v.Edit1->text(), "0.2500");
        bewaar(v, "p-kaart.png");
        EXPECT_LE(v.yas.maximum, 1);
        EXPECT_GT(roodpixels(v.beeld), 0);
        v.Edit1->setText(QStringLiteral("1.5"));
        EXPECT_TRUE(rood(*v.Edit1)) << "no proportion above 1";
        EXPECT_EQ(v.specp, v.gemfractie);
        v.OKBtn->click();
    });
    kies("npKaart1");
    EXPECT_TRUE(modalen.klaar());
}

} // namespace
