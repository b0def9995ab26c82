// The scatter-plot and regression window, opened through the data window's Scatter plot
// command, clicked through its tabs, bands, residual plot, point labels, subgroups and "Tests".
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/setup.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/splitsing.h"
#include "shell/startglobals.h"
#include "output/gui/printselform.h"
#include "output/tekstuitvoer.h"
#include "stattests/gui/regresform.h"
#include "stattests/gui/anovaform.h"
#include "stattests/gui/regrestoetsform.h"
#include "stattests/gui/tweevar.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "vensterbediening.h"

using namespace pm;

namespace {

using test::bijdialoog;

QString tekst(QLabel* l)
{
    return l->text();
}

// The value texts of one model page. pagina is also the number of the model: 0 linear, 1
// quadratic, 2 exponential, 3 power.
QStringList waarden(const Tregresform& f, int pagina)
{
    QStringList uit;
    for (QLabel* l : f.waardelabels[static_cast<std::size_t>(pagina)])
        uit << l->text();
    return uit;
}

void bewaar(const QImage& beeld, const QString& naam)
{
    ASSERT_FALSE(beeld.isNull());
    EXPECT_TRUE(beeld.save(test::renderFolder("stattests") + QStringLiteral("/") + naam));
}

// The window's main picture, as the Output button would send it.
QImage plaatje(Tregresform& f)
{
    // Draws now instead of waiting for a paint event, so the picture reflects the settings just
    // made. The returned image keeps its pixels when scherm is drawn again, which lets a test
    // compare an earlier picture with a later one.
    f.PaintBox1Paint();
    return f.PaintBox1->scherm;
}

// Fixture for tests of the regression window. fixtureA puts the cases in the global huidigesetup,
// open goes through the data window and runs the test's script while the window is modal, and the
// globals metbanden, metregressiekromme and betrouwbaarheid carry settings from one opening to the
// next.
class Regresform : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        for (int nr = 0; nr < 400; ++nr) {
            try {
                instelling->zetschakelaar(nr, true);
            } catch (const RangeError&) {
                // no switch of that number
            }
        }
        // The loop has just turned this switch on as well; the expected texts are in the notation
        // without it.
        instelling->zetschakelaar(sw::selbol_veeldecimalen, false);
        maaktweevarform(nullptr);
        // These settings outlive the window, so without a fixed start a test would begin with what
        // the test before it left behind.
        metbanden = false;
        metregressiekromme = true;
        betrouwbaarheid = QStringLiteral("0.95");
    }
    void TearDown() override
    {
        // A start function set by a test may hold references to that test's local variables, so it
        // is cleared before anything can call it again.
        zetregrestoetsstart({});
        venster.reset();
        delete tweevarform.data();
        huidigesetup.reset();
        test::StartTest::TearDown();
    }
    // Fixture A: Integer x = 1..5, y = 2 4 5 4 5, and a grouping variable g.
    tsetup& fixtureA(const std::vector<std::pair<std::int32_t, std::int32_t>>& paren = {{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}},
                     bool groepen = false)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "x", soortInteger, 0);
        test::voegvariabeletoe(s, "y", soortInteger, 0);
        if (groepen) {
            test::voegvariabeletoe(s, "g", soortNumber, 0);
            test::voegvariabeletoe(s, "h", soortNumber, 0);
        }
        for (const auto& [x, y] : paren) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, s.variabelen()[0], p, x);
            test::zetgeheel(s, s.variabelen()[1], p, y);
        }
        return s;
    }
    // Opens the window through the data window's Scatter plot command; the chooser answers OK
    // and script runs on the window while it is shown, then closes it.
    void open(const std::function<void(Tregresform&)>& script)
    {
        if (!venster) {
            venster = std::make_unique<Tppnform>();
            venster->prepareform();
            venster->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        }
        // The chooser is not clicked through: its two variables are set beforehand and it is
        // closed with OK. They point into the current setup, so they are set again on each
        // opening, as a fixture may have replaced it.
        tweevarform->eerstevariabele = &huidigesetup->variabelen()[0];
        tweevarform->tweedevariabele = &huidigesetup->variabelen()[1];
        geopend = false;
        // The command blocks in the chooser's event loop and then in the window's, so the answers
        // are queued as timers before trigger. The second is queued before the chooser is closed
        // and fires once the regression window runs its own loop.
        QTimer::singleShot(0, [this, script] {
            auto* kiezer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(kiezer, nullptr);
            QTimer::singleShot(0, [this, script] {
                auto* f = qobject_cast<Tregresform*>(QApplication::activeModalWidget());
                ASSERT_NE(f, nullptr) << "the regression window is shown";
                geopend = true;
                EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
                script(*f);
                f->OKBtnClick();
            });
            kiezer->done(mrOk);
        });
        QAction* a = venster->actie(QStringLiteral("Puntenwolk1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(geopend);
    }
    std::unique_ptr<Tppnform> venster;
    bool geopend = false;
};

} // namespace

TEST_F(Regresform, FixtureAThroughEveryTabBandsResidualPlotAndAPointLabel)
{
    test::Separators punt('.', ',');
    tsetup& s = fixtureA();
    open([&](Tregresform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Scatter plot | ") + s.geefcaption());
        QStringList tabs;
        for (int i = 0; i < f.TabControl1->count(); ++i)
            tabs << f.TabControl1->tabText(i);
        EXPECT_EQ(tabs, QStringList({"Linear ", "Quadratic ", "Exponential", "Power", "Find best line"}));
        // zoektab is the index of the best-line tab. Notebook1 has an order of its own: page 0 is
        // the table of subgroups, 1 a fitted model, 2 the best line.
        EXPECT_EQ(f.zoektab, 4);
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);

        // Linear. The covariance has divisor n (1.2; R's cov gives 1.5).
        EXPECT_EQ(waarden(f, 0), QStringList({" 5 ", " 1.2 ", " 0.7746 ", " 0.6 "}));
        EXPECT_EQ(f.modelregels()[0], QStringLiteral("Linear Model :Y  =  a + b X"));
        EXPECT_EQ(f.modelregels()[3], QStringLiteral("y = 2.2 + 0.6 x"));
        EXPECT_TRUE(f.CheckBox4->isChecked());

        // tab serves both as the index of the tab and as the number of the model. macht is kept
        // apart from vergelijking because modelregels returns the exponent as a line of its own,
        // empty for the quadratic model.
        struct Stap {
            int tab;
            QStringList waarden;
            QString vergelijking, macht;
        };
        const Stap stappen[] = {
            {1, {" 5 ", " 0.7905 "}, "y = 0.2 + 2.314 x - 0.286 x²", ""},
            {2, {" 5 ", " 0.769 ", " 0.5914 "}, " y = 2.197 * 1.201", "x"},
            {3, {" 5 ", " 0.8777 ", " 0.7704 "}, " y = 2.31329 * x", "0.52"},
        };
        for (const Stap& st : stappen) {
            f.TabControl1->setCurrentIndex(st.tab);
            EXPECT_EQ(f.model, st.tab);
            EXPECT_EQ(f.Notebook2->currentIndex(), st.tab);
            EXPECT_EQ(waarden(f, st.tab), st.waarden);
            EXPECT_EQ(f.modelregels()[3], st.vergelijking);
            EXPECT_EQ(f.modelregels()[4], st.macht);
            if (st.tab == 1)
                bewaar(plaatje(f), QStringLiteral("regressie_kwadratisch.png"));
        }

        // Find best line: both bars at their reference positions give the least squares.
        f.TabControl1->setCurrentIndex(4);
        EXPECT_EQ(f.Notebook1->currentIndex(), 2);
        EXPECT_EQ(f.model, 0);
        EXPECT_FALSE(f.CheckBox4->isVisibleTo(&f));
        EXPECT_FALSE(metregressiekromme) << "setting the check box runs its handler";
        EXPECT_FALSE(f.Button5->isVisibleTo(&f));
        // refhelling and refconstante are the bar positions that stand for 0.6 and 2.2. There
        // Label19 shows the smallest possible sum of squared residuals: 0.64 + 0.36 + 1 + 0.36 +
        // 0.04 = 2.40.
        f.ScrollBar1->setValue(f.zoek.refhelling);
        f.ScrollBar2->setValue(f.zoek.refconstante);
        EXPECT_EQ(tekst(f.Label19), QStringLiteral("2.40"));
        EXPECT_EQ(tekst(f.Label18), QStringLiteral("y = 2.2 + 0.6 x"));
        QTest::mouseClick(f.CheckBox3, Qt::LeftButton);
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        EXPECT_TRUE(f.Label21->isVisibleTo(&f));
        EXPECT_EQ(tekst(f.Label21), QStringLiteral("y = 2.2 + 0.6 x"));
        f.ScrollBar2->setValue(f.zoek.refconstante + 1);
        bewaar(plaatje(f), QStringLiteral("regressie_zoeklijn.png"));
        f.ScrollBar2->setValue(f.zoek.refconstante);
        // Ten steps of the slope turn the line about the centroid: 2.4 + (10 step)² · SSx.
        f.ScrollBar1->setValue(f.zoek.refhelling + 10);
        const double stap = double(f.zoek.staphelling);
        EXPECT_EQ(tekst(f.Label19), QString::number(2.4 + 100 * stap * stap * 10, 'f', 2));

        // Back to the linear model; the curve stays as the best-line tab left it.
        f.TabControl1->setCurrentIndex(0);
        EXPECT_FALSE(f.CheckBox4->isChecked());
        QTest::mouseClick(f.CheckBox4, Qt::LeftButton);
        EXPECT_TRUE(metregressiekromme);
        EXPECT_FALSE(f.LMDGroupBox2->isVisibleTo(&f));
        QTest::mouseClick(f.CheckBox5, Qt::LeftButton);
        EXPECT_TRUE(metbanden);
        EXPECT_TRUE(f.LMDGroupBox2->isVisibleTo(&f));
        // At 0.80 both bands fall inside the plot of fixture A.
        f.ComboBox1->setCurrentText(QStringLiteral("0.80"));
        EXPECT_EQ(betrouwbaarheid, QStringLiteral("0.80"));
        bewaar(plaatje(f), QStringLiteral("regressie_lineair_banden.png"));
        f.ComboBox1->setCurrentText(QStringLiteral("0.95"));
        bewaar(f.grab().toImage(), QStringLiteral("regressie_venster.png"));

        // The residual plot, and a label for the first case.
        QTest::mouseClick(f.radioresidu, Qt::LeftButton);
        ASSERT_TRUE(f.residu.ok);
        // Case 1 has x = 1 and y = 2; the line gives 2.2 + 0.6 = 2.8, so the residual is 2 - 2.8 =
        // -0.8.
        EXPECT_NEAR(double(f.residu.residuen[0]), -0.8, 1e-12);
        bewaar(plaatje(f), QStringLiteral("regressie_residu.png"));
        const QPoint p = f.posities[0];
        ASSERT_NE(p, QPoint(-1, -1));
        // A point is hit when the horizontal and vertical distances add up to less than 40: 20 +
        // 19 = 39 finds it, 20 + 20 = 40 does not. Measured in a straight line both clicks would
        // be about 28 away.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, p + QPoint(20, 19));
        EXPECT_EQ(f.puntlabel, QStringList({"Record 1", "(1 ; 2)", "Residual plot -0.8"}));
        bewaar(f.PaintBox1->scherm, QStringLiteral("regressie_label.png"));
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, p + QPoint(20, 20));
        EXPECT_TRUE(f.puntlabel.isEmpty()) << "40 away removes the label";
        EXPECT_EQ(f.PaintBox1->scherm, uitvoerbitmap);
    });
}

TEST_F(Regresform, BandsAndTheCurveOutliveTheWindowAndFollowTheProfile)
{
    fixtureA();
    open([](Tregresform& f) { QTest::mouseClick(f.CheckBox5, Qt::LeftButton); });
    EXPECT_TRUE(metbanden);
    open([](Tregresform& f) {
        EXPECT_TRUE(f.CheckBox5->isChecked());
        QTest::mouseClick(f.CheckBox4, Qt::LeftButton);
    });
    EXPECT_FALSE(metregressiekromme);
    open([](Tregresform& f) { EXPECT_FALSE(f.CheckBox4->isChecked()); });
    // With this switch off the window hides the bands box and the choice of the residual plot. It
    // also resets metbanden, still true from the first opening; otherwise bands could be drawn
    // with no visible box to turn them off.
    instelling->zetschakelaar(sw::selbol_regressie_residu, false);
    open([](Tregresform& f) {
        EXPECT_FALSE(f.CheckBox5->isChecked());
        EXPECT_FALSE(f.CheckBox5->isVisibleTo(&f));
        EXPECT_FALSE(f.RadioGroup1->isVisibleTo(&f));
    });
    EXPECT_FALSE(metbanden);
}

TEST_F(Regresform, ALevelThatIsNoNumberDrawsTheCurveWithoutBands)
{
    fixtureA();
    open([](Tregresform& f) {
        QTest::mouseClick(f.CheckBox5, Qt::LeftButton);
        const QImage met = plaatje(f);
        f.ComboBox1->setCurrentText(QStringLiteral("abc"));
        EXPECT_EQ(betrouwbaarheid, QStringLiteral("abc"));
        const QImage zonder = plaatje(f);
        f.CheckBox5->setChecked(false);
        EXPECT_EQ(plaatje(f), zonder) << "no bands for \"abc\"";
        // Guards the comparison above: if the bands did not show at 0.95 either, the equal
        // pictures would prove nothing about "abc".
        EXPECT_NE(met, zonder);
        // 1 and 0 are numbers, yet a band needs a level strictly between them, so the picture must
        // again equal the one without bands.
        for (const char* niveau : {"1", "0"}) {
            f.ComboBox1->setCurrentText(QString::fromLatin1(niveau));
            f.CheckBox5->setChecked(true);
            EXPECT_EQ(plaatje(f), zonder) << niveau;
        }
    });
}

TEST_F(Regresform, TestsHandsTheSortedResidualsOver)
{
    test::Separators punt('.', ',');
    fixtureA();
    std::vector<long double> residuen;
    std::vector<std::int32_t> nummers;
    tregrestoetsoverdracht gezien;
    // This function receives what Button1 hands over, in place of the tests window. The residuals
    // and record numbers are copied during the call, because they are reached through pointers
    // that need not outlast the window.
    zetregrestoetsstart([&](const tregrestoetsoverdracht& o) {
        gezien = o;
        for (const tresidupunt& r : o.totaal->residulijst) {
            residuen.push_back(r.residu);
            nummers.push_back(r.persoon->vorigepositie);
        }
    });
    open([](Tregresform& f) {
        ASSERT_TRUE(f.Button1->isVisibleTo(&f));
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    ASSERT_EQ(residuen.size(), 5u);
    // The residuals ascend, which puts the cases in the order 1, 4, 5, 2, 3: case 4 has 4 - 4.6 =
    // -0.6, and case 3 comes last with 5 - 4 = 1.
    const long double verwacht[] = {-0.8L, -0.6L, -0.2L, 0.6L, 1.0L};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(double(residuen[i]), double(verwacht[i]), 1e-12);
    EXPECT_EQ(nummers, (std::vector<std::int32_t>{1, 4, 5, 2, 3})) << "record numbers by place";
    // Both figures carry the correction for small samples. The variance is 2.4 / 4 = 0.6 and the
    // cubed residuals add up to 0.48, so skewness is 5/12 × 0.48 / 0.4648 = 0.4303. The fourth
    // powers add up to 1.6704, so kurtosis is 1.25 × 1.6704 / 0.36 - 8 = -2.2.
    EXPECT_TRUE(test::relatief(gezien.scheefheid, 0.4303314829L, 1e-9L));
    EXPECT_TRUE(test::relatief(gezien.kurtosis, -2.2L, 1e-9L));
    EXPECT_EQ(gezien.model, 0);
    EXPECT_NEAR(double(gezien.eerstex), 3.0, 1e-12);
    EXPECT_EQ(gezien.betrouwbaarheid, QStringLiteral("0.95"));
}

namespace {

QStringList cellen(const std::function<QString(int, int)>& cel, int kolommen, int rij)
{
    QStringList uit;
    for (int k = 0; k < kolommen; ++k)
        uit << cel(k, rij);
    return uit;
}

long double getal(const QString& t)
{
    bool ok = false;
    const double w = t.toDouble(&ok);
    EXPECT_TRUE(ok) << t.toStdString();
    return w;
}

} // namespace

// "Tests" opens the tests window on the fit: its tables, the intervals after a new x and level,
// and the output to a file, in the window's order.
TEST_F(Regresform, TestsWindowOnFixtureAThroughItsPagesAndTheOutput)
{
    test::Separators punt('.', ',');
    fixtureA();
    QTemporaryDir tmp;
    const QString naam = tmp.filePath("toetsen");
    // Local to this test, so the global printselform has to be set back to null before kiezer goes
    // out of scope.
    Tprintselform kiezer;
    printselform = &kiezer;
    test::ScriptedFileDialogs bestanden;
    bestanden.choose(naam);
    bool gezien = false;
    open([&](Tregresform& f) {
        // Set up before the click on Button1 at the end of this script, which does not return
        // until the tests window has closed. gezien records that the window did open.
        bijdialoog<Tregrestoetsform>([&](Tregrestoetsform& t) {
            gezien = true;
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Tests"));
            EXPECT_EQ(t.PageControl1->currentIndex(), 0);
            EXPECT_EQ(t.Label34->text(), QStringLiteral("Linear Model :Y  =  a + b X"));
            EXPECT_EQ(t.Label37->text(), QStringLiteral("y = 2.2 + 0.6 x"));
            // Columns are name, estimate, standard error, t and p. The residual variance is 2.4 /
            // 3 = 0.8, so the error of a is the root of 0.8 × (1/5 + 9/10), or 0.93808, and t =
            // 2.2 / 0.93808 = 2.34521.
            EXPECT_EQ(cellen([&](int k, int r) { return t.geefcel1(k, r); }, 5, 1),
                      QStringList({"a", "2.2", "0.93808", "2.34521", "0.100743"}));
            // F = 3.6 / 0.8 = 4.5 is the square of the t of b, 2.12132, so the row of b and this
            // one share their p-value.
            EXPECT_EQ(cellen([&](int k, int r) { return t.geefcel2(k, r); }, 6, 1),
                      QStringList({"Model", "3.6", "1", "3.6", "4.5", "0.124027"}));
            EXPECT_EQ(t.DrawGrid1->rijen, 3);
            EXPECT_EQ(t.ComboBox1->currentText(), QStringLiteral("0.95"));
            EXPECT_EQ(t.Edit1->text(), QStringLiteral("3"));
            EXPECT_EQ(t.Label6->text(), QStringLiteral("4"));
            EXPECT_TRUE(!t.GroupBox1->isHidden());
            EXPECT_EQ(t.Label8->text(), QStringLiteral("Skewness 0.4303"));
            EXPECT_EQ(t.Label9->text(), QStringLiteral("Kurtosis -2.2"));
            QStringList nummers;
            for (int r = 1; r <= 5; ++r)
                nummers << t.geefcel5(0, r);
            EXPECT_EQ(nummers, QStringList({"1", "4", "5", "2", "3"}));
            // The standardized residual divides by the root of 2.4 / 4, that is 0.7746: -0.8
            // becomes -1.0328 and 1.0 becomes 1.291.
            EXPECT_EQ(t.geefcel5(5, 1), QStringLiteral("-1.0328"));
            EXPECT_EQ(t.geefcel5(5, 5), QStringLiteral("1.291"));

            t.resize(760, 480);
            const char* const pagina[] = {"regrestoets_tests.png", "regrestoets_intervallen.png", "regrestoets_residuen.png"};
            for (int p = 0; p < 3; ++p) {
                t.PageControl1->setCurrentIndex(p);
                bewaar(t.grab().toImage(), QString::fromLatin1(pagina[p]));
            }

            // x = 0.6 typed, then "0.80" chosen (R: predict(..., level = 0.80)).
            t.PageControl1->setCurrentIndex(1);
            t.Edit1->selectAll();
            QTest::keyClicks(t.Edit1, QStringLiteral("0.6"));
            EXPECT_EQ(t.Label6->text(), QStringLiteral("2.56"));
            t.ComboBox1->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the test emits it to run the handler.
            emit t.ComboBox1->activated(0);
            EXPECT_EQ(t.geefcel3(0, 0), QStringLiteral("Lower limit 0.80 confidence interval"));
            // First the limits for the mean, then those for a single value, both around 2.56. For
            // 0.80 and 3 degrees of freedom t is 1.6377. The mean has error 0.7879, the root of
            // 0.8 × (0.2 + 2.4² / 10), giving 2.56 ± 1.2904. A single value adds 1 inside the
            // brackets, giving ± 1.952.
            const long double verwacht[] = {1.2696071L, 3.8503929L, 0.6078526972L, 4.512147303L};
            const QString limieten[] = {t.geefcel3(1, 0), t.geefcel3(1, 1), t.geefcel4(1, 0), t.geefcel4(1, 1)};
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(test::relatief(getal(limieten[i]), verwacht[i], 1e-5L)) << "the default decimals" << limieten[i].toStdString();
            // Not a number: ignored, the previous x stays.
            t.Edit1->selectAll();
            QTest::keyClicks(t.Edit1, QStringLiteral("abc"));
            EXPECT_EQ(t.Label6->text(), QStringLiteral("2.56"));
            EXPECT_EQ(t.geefcel3(1, 0), limieten[0]);
            t.Edit1->selectAll();
            QTest::keyClicks(t.Edit1, QStringLiteral("0.6"));

            uitvoernaar = 1;
            bijdialoog<Tprintselform>([](Tprintselform& d) { d.accept(); });
            t.BitBtn4->click();
            t.okbtnClick();
        });
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    printselform = nullptr;
    uitvoerbestand.reset();
    uitvoerbestandsnaam.clear();
    EXPECT_TRUE(gezien);
    QFile bestand(naam + ".txt");
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromLatin1(bestand.readAll()).split("\r\n");
    const int begin = static_cast<int>(regels.indexOf(QStringLiteral("Linear Model :Y  =  a + b X")));
    ASSERT_GE(begin, 0);
    const QStringList verwacht = {
        "Linear Model :Y  =  a + b X",
        "y = 2.2 + 0.6 x",
        "Parameter\tEstimation\tStandard error\tT-value\tp-value",
        "a\t2.2\t0.93808\t2.34521\t0.100743",
        "b\t0.6\t0.2828427\t2.12132\t0.1240271",
        "",
        "ANOVA Table",
        "Source\tSum of\tDf\tMean Sum\tF-ratio\tp-value",
        "Model\t3.6\t1\t3.6\t4.5\t0.124027",
        "Residual\t2.4\t3\t0.8\t\t",
        "Total\t6\t4\t\t\t",
        "",
        "Value for x\t0.6",
        "Confidence level\t0.80",
        "Predicted for y\t2.56",
        "Prediction for mean",
    };
    EXPECT_EQ(regels.mid(begin, verwacht.size()), verwacht);
    // The nine lines that follow the exact block. The four limits are compared by their first
    // digits, the lines between and after them in full.
    const QStringList rest = regels.mid(begin + static_cast<int>(verwacht.size()), 9);
    ASSERT_EQ(rest.size(), 9);
    EXPECT_TRUE(rest[0].startsWith("Lower limit 0.80 confidence interval\t1.2696"));
    EXPECT_TRUE(rest[1].startsWith("Upper limit 0.80 confidence interval\t3.8503"));
    EXPECT_EQ(rest.mid(2, 2), QStringList({"", "For individual value"}));
    EXPECT_TRUE(rest[4].startsWith("Lower limit 0.80 prediction interval\t0.60785"));
    EXPECT_EQ(rest.mid(6, 3), QStringList({"Residual", "Skewness 0.4303", "Kurtosis -2.2"}));
}

// The level handed over selects its item, or "0.95" when it is none of them; four cases hide
// the residual statistics.
TEST_F(Regresform, TestsWindowLevelChoiceAndTheHiddenResidualBox)
{
    test::Separators punt('.', ',');
    struct Geval {
        const char* niveau;
        int item;
        long double gebruikt;
        int paren;
    };
    // Item 3 is 0.975 and item 2 is 0.95, the fallback. 0.93 is a number that the list lacks and
    // "abc" is no number; both end at 0.95. The last entry also cuts the data to four cases, where
    // the box with skewness and kurtosis is hidden.
    const Geval gevallen[] = {{"0.975", 3, 0.975L, 5}, {"0.93", 2, 0.95L, 5}, {"abc", 2, 0.95L, 4}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.niveau);
        std::vector<std::pair<std::int32_t, std::int32_t>> paren = {{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}};
        paren.resize(static_cast<std::size_t>(g.paren));
        fixtureA(paren);
        betrouwbaarheid = QString::fromLatin1(g.niveau);
        bool gezien = false;
        open([&](Tregresform& f) {
            f.ComboBox1->setCurrentText(betrouwbaarheid);
            bijdialoog<Tregrestoetsform>([&](Tregrestoetsform& t) {
                gezien = true;
                EXPECT_EQ(t.ComboBox1->currentIndex(), g.item);
                EXPECT_EQ(t.niveau, g.gebruikt);
                EXPECT_EQ(!t.GroupBox1->isHidden(), g.paren > 4);
                t.okbtnClick();
            });
            QTest::mouseClick(f.Button1, Qt::LeftButton);
        });
        EXPECT_TRUE(gezien);
        // The next round replaces the setup, so the data window of this round is destroyed first
        // and open makes a new one.
        venster.reset();
    }
}

TEST_F(Regresform, SubgroupsGiveOneRecordAndRowPerClassPair)
{
    test::Separators punt('.', ',');
    std::vector<std::pair<std::int32_t, std::int32_t>> paren;
    for (int k = 0; k < 18; ++k)
        paren.push_back({k + 1, k + 1 + (k * 7) % 5});
    tsetup& s = fixtureA(paren, true);
    tvariabele& g = s.variabelen()[2];
    tvariabele& h = s.variabelen()[3];
    // Three classes of width 4 from 0 for g, and below two of width 2 from 0 for h, which makes 3
    // × 2 = 6 groups.
    g.indeling().vast = {3, 0, 4};
    h.indeling().vast = {2, 0, 2};
    int i = 0;
    for (tpersoon& p : s.personen()) {
        // Three cases in each of the six groups; the last case lies outside both divisions.
        test::zetreeel(s, g, p, i == 17 ? 50 : i / 6 * 4 + 1);
        // Integer division gives g six cases in a row per class, while even and odd i alternate
        // between the classes of h. For i = 7, g is 1 * 4 + 1 = 5 and h is 1 * 2 + 0.5 = 2.5, the
        // second class of both. The 50 for i = 17 takes a case from the last group, which keeps
        // two.
        test::zetreeel(s, h, p, i == 17 ? 50 : i % 2 * 2 + 0.5L);
        ++i;
    }
    zetsplitsing(s, nieuwesplitsing(s, g), nieuwesplitsing(s, h));
    ASSERT_EQ(s.groepen, 6);
    open([&](Tregresform& f) {
        QStringList tabs;
        for (int t = 0; t < f.TabControl1->count(); ++t)
            tabs << f.TabControl1->tabText(t);
        EXPECT_EQ(tabs, QStringList({"Linear ", "Quadratic ", "Exponential", "Power"})) << "no best line while split";
        EXPECT_EQ(f.zoektab, -1);
        ASSERT_EQ(f.groepen.size(), 6u);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        // One header row, one row for the total population and one for each of the six groups.
        EXPECT_EQ(f.tabelrijen(), 8);
        EXPECT_EQ(f.geefcel(0, 0).tekst, QStringLiteral("Sub group"));
        EXPECT_EQ(f.geefcel(0, 1).tekst, QStringLiteral("Total population"));
        const QStringList namen = f.groepsnamen;
        ASSERT_EQ(namen.size(), 6);
        EXPECT_EQ(f.geefcel(0, 2).tekst, namen[0]);
        // The class of h changes fastest: group 1 is the first class of g with the second of h,
        // and group 2 is the second class of g with the first of h.
        EXPECT_EQ(namen[1], s.indeling1->titels[0] + QStringLiteral("  ") + s.indeling2->titels[1]);
        EXPECT_EQ(namen[2], s.indeling1->titels[1] + QStringLiteral("  ") + s.indeling2->titels[0]);
        // The unclassed case takes no part.
        EXPECT_EQ(f.totaal.n, 17);
        EXPECT_EQ(f.geefcel(2, 1).tekst, QStringLiteral("17"));
        std::int32_t som = 0;
        for (const auto& r : f.groepen)
            som += r->n;
        EXPECT_EQ(som, 17);
        EXPECT_EQ(f.groepen[0]->n, 3);
        EXPECT_EQ(f.groepen[5]->n, 2);
        EXPECT_EQ(f.geefcel(2, 2).tekst, QString::number(f.groepen[0]->n));
        EXPECT_FALSE(f.Button1->isVisibleTo(&f)) << "no tests while split";
        bewaar(plaatje(f), QStringLiteral("regressie_groepen_een.png"));
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(f.assen.aantalplots, 6);
        bewaar(plaatje(f), QStringLiteral("regressie_groepen_per_plot.png"));
        f.TabControl1->setCurrentIndex(2);
        EXPECT_EQ(f.rijhoogte, 27);
        EXPECT_EQ(f.geefcel(1, 0).macht, QStringLiteral("X"));
        bewaar(f.DrawGrid1->grab().toImage(), QStringLiteral("regressie_groepentabel.png"));
    });
}

TEST_F(Regresform, WithoutTheOtherModelsOnlyLinearAndTheBestLine)
{
    fixtureA();
    // This one switch governs the quadratic, exponential and power tabs together. The best line
    // then moves up to index 1, so its place cannot be taken as a fixed 4.
    instelling->zetschakelaar(sw::selbol_regres_kwad, false);
    open([](Tregresform& f) {
        ASSERT_EQ(f.TabControl1->count(), 2);
        EXPECT_EQ(f.TabControl1->tabText(0), QStringLiteral("Linear "));
        EXPECT_EQ(f.TabControl1->tabText(1), QStringLiteral("Find best line"));
    });
}

TEST_F(Regresform, TheBestLinePageWithAllYEqualDrawsThePointsOnly)
{
    // Without spread in y the correlation would divide by zero. The window keeps the number of
    // cases and shows dots for the other values and for the equation.
    fixtureA({{1, 3}, {2, 3}, {3, 3}, {4, 3}});
    open([](Tregresform& f) {
        EXPECT_EQ(waarden(f, 0), QStringList({" 4 ", "...", "...", "..."}));
        EXPECT_EQ(f.modelregels()[3], QStringLiteral("..."));
        f.TabControl1->setCurrentIndex(f.zoektab);
        // Moving a bar when there is no line to move must leave the labels at dots and still draw
        // the points.
        f.ScrollBar1->setValue(10);
        EXPECT_EQ(tekst(f.Label18), QStringLiteral("..."));
        EXPECT_EQ(tekst(f.Label19), QStringLiteral("..."));
        EXPECT_FALSE(f.PaintBox1->scherm.isNull());
        EXPECT_NE(f.posities[0], QPoint(-1, -1)) << "the points are drawn";
    });
}

TEST_F(Regresform, DivideAndTitleAskTheirDialogs)
{
    fixtureA();
    test::ScriptedDialogs dialogen;
    dialogen.type(QStringLiteral("My plot"));
    open([](Tregresform& f) {
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        EXPECT_EQ(f.titel, QStringLiteral("My plot"));
        EXPECT_GT(f.titelhoogte, 0);
        bool verdeeld = false;
        // The division dialog blocks the click on Button5, so its answer is queued first. verdeeld
        // notes whether the active dialog has the expected type, and reject closes it without
        // accepting a division.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Tsplitsenform*>(QApplication::activeModalWidget());
            verdeeld = d != nullptr;
            if (d)
                d->reject();
        });
        QTest::mouseClick(f.Button5, Qt::LeftButton);
        EXPECT_TRUE(verdeeld) << "Divide opens the division dialog";
    });
    ASSERT_FALSE(dialogen.asked().empty());
    EXPECT_EQ(dialogen.asked().front(), QStringLiteral("Title"));
}
