// The multiple regression with its residual plot, and the correlation matrix with Cronbach's
// alpha, opened through the data window's commands on fixtures H and I: the grids, the
// Variables button, the residual plot, the printing right, and renders of every page.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/setup.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "shell/startglobals.h"
#include "stattests/gui/anovaform.h"
#include "stattests/gui/correlatform.h"
#include "stattests/gui/multivar.h"
#include "stattests/gui/multregrform.h"
#include "stattests/gui/plotmultregr.h"
#include "output/tekstuitvoer.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "vensterbediening.h"

using namespace pm;

// gtest prints the operands of a failed comparison through PrintTo, found by argument-dependent
// lookup. QString lives in the global namespace, so the overload has to be declared there, outside
// the unnamed namespace below.
void PrintTo(const QString& s, std::ostream* os);

namespace {

using test::bijdialoog;

void bewaar(const QImage& beeld, const QString& naam)
{
    // ASSERT leaves this helper, not the test that called it: a null picture is reported, nothing
    // is written, and the caller goes on with its next check.
    ASSERT_FALSE(beeld.isNull());
    EXPECT_TRUE(beeld.save(test::renderFolder("stattests") + QStringLiteral("/") + naam));
}

QStringList rij(const std::function<QString(int, int)>& cel, int kolommen, int r)
{
    QStringList uit;
    for (int k = 0; k < kolommen; ++k)
        uit << cel(k, r);
    return uit;
}

QStringList namen(const QListWidget& l)
{
    QStringList uit;
    for (int i = 0; i < l.count(); ++i)
        uit << l.item(i)->text();
    return uit;
}

// The old selection is dropped first, since the choosers' move buttons act on the selected items.
// Matching is on the exact text; a name that is not in the list leaves nothing selected.
void selecteer(QListWidget& l, const QString& naam)
{
    l.clearSelection();
    for (int i = 0; i < l.count(); ++i)
        if (l.item(i)->text() == naam)
            l.item(i)->setSelected(true);
}

// Fixture for tests that go through the data window. A test fills the global huidigesetup, then
// open triggers a command and steers the two modal windows that follow: the chooser and the
// statistics window. venster is made on the first open and kept for later ones in the same test,
// even when the setup is replaced in between.
class Multivariaat : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        for (int nr = 0; nr < 400; ++nr) {
            try {
                // Turns on each switch that exists from 0 to 399; a number without a switch throws
                // RangeError and is passed over. A test that needs a refusal turns its own switch
                // off again.
                instelling->zetschakelaar(nr, true);
            } catch (const RangeError&) {
                // no switch of that number
            }
        }
        maakveelvarform(nullptr);
        printselform = &kiezer;
    }
    void TearDown() override
    {
        // The global still points at the member kiezer, which dies with the fixture, so it is
        // cleared here. The data window is then destroyed ahead of the chooser and the setup it
        // worked on. The chooser was made with a null parent, so no parent widget would delete it.
        printselform = nullptr;
        venster.reset();
        delete veelvarform.data();
        huidigesetup.reset();
        test::StartTest::TearDown();
    }
    // Fixture H: x1, x2, y over eight cases; case 9 lacks x2, case 10 is unselected.
    tsetup& fixtureH()
    {
        // The assignment destroys the setup of an earlier call, and with it the variables and
        // cases that references from that call point to.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "x1", soortNumber, 0);
        test::voegvariabeletoe(s, "x2", soortNumber, 0);
        // The last argument is the number of decimals. With 1 for y, the residual table shows
        // estimates in 1 + 2 = 3 decimals, such as 6.532.
        test::voegvariabeletoe(s, "y", soortNumber, 1);
        const long double x2[] = {2, 1, 4, 3, 6, 5, 8, 9};
        const long double y[] = {3.1L, 3.9L, 6.2L, 6.8L, 9.9L, 10.1L, 13.8L, 15.2L};
        for (int i = 0; i < 8; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, i + 1);
            test::zetreeel(s, s.variabelen()[1], p, x2[i]);
            test::zetreeel(s, s.variabelen()[2], p, y[i]);
        }
        tpersoon& negen = s.nieuwpersoon();
        // Without x2 this case is incomplete for the model with both predictors, but complete once
        // x2 is left out: eight cases in the first fit of the regression test, nine in the second.
        test::zetreeel(s, s.variabelen()[0], negen, 9);
        test::zetreeel(s, s.variabelen()[2], negen, 17);
        tpersoon& tien = s.nieuwpersoon();
        for (int v = 0; v < 3; ++v)
            test::zetreeel(s, s.variabelen()[v], tien, 30);
        tien.geselecteerd = 0;
        return s;
    }
    tsetup& fixtureI()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        const std::int32_t waarden[3][8] = {{3, 4, 2, 5, 4, 3, 5, 2}, {2, 4, 3, 5, 3, 3, 4, 1}, {3, 5, 2, 4, 5, 2, 5, 3}};
        for (const char* naam : {"i1", "i2", "i3"})
            test::voegvariabeletoe(s, naam, soortInteger, 0);
        for (int c = 0; c < 8; ++c) {
            tpersoon& p = s.nieuwpersoon();
            for (int i = 0; i < 3; ++i)
                test::zetgeheel(s, s.variabelen()[i], p, waarden[i][c]);
        }
        return s;
    }
    void startdatavenster()
    {
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }
    // Runs the data window's command; kies answers the chooser, script runs on the window.
    template <typename W>
    void open(const char* actie, std::function<void(QDialog&)> kies, std::function<void(W&)> script)
    {
        if (!venster)
            startdatavenster();
        geopend = false;
        // trigger() below does not return while the modal windows are open, so the answers are
        // queued before it. This timer fires inside the chooser's own event loop, when the chooser
        // is the active modal widget.
        QTimer::singleShot(0, [this, kies, script] {
            auto* k = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(k, nullptr) << "the chooser is shown";
            // Queued before kies runs, because kies presses OK and the command goes on to the next
            // window. kies must not process events itself: this timer would then fire with the
            // chooser still on top, and the cast to W would fail.
            QTimer::singleShot(0, [this, script] {
                auto* f = qobject_cast<W*>(QApplication::activeModalWidget());
                ASSERT_NE(f, nullptr) << "the window is shown";
                // Set once the window has been found, so geopend tells the test that its script
                // really ran. The ASSERTs above leave the callback, not the test.
                geopend = true;
                script(*f);
                // Closes the window so that trigger() can return. A failed ASSERT inside script
                // ends script alone, so the window is closed in that case too.
                f->done(mrOk);
            });
            kies(*k);
        });
        QAction* a = venster->actie(QString::fromLatin1(actie));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
    }
    std::unique_ptr<Tppnform> venster;
    Tprintselform kiezer;
    bool geopend = false;
};

// The chooser of the data window: y dependent, x1 and x2 independent.
void kiesH(QDialog& d)
{
    auto& m = dynamic_cast<TmultivarForm&>(d);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Multiple regression"));
    m.ComboBox1->setCurrentIndex(m.ComboBox1->findText("y"));
    selecteer(*m.SrcList, "x1");
    // Moves the selection to the list of independent variables. Adding x1 before x2 fixes the
    // order of the terms in the equation and of the rows in the coefficient table.
    m.SpeedButton1Click();
    selecteer(*m.SrcList, "x2");
    m.SpeedButton1Click();
    m.OKBtn->click();
}

} // namespace

TEST_F(Multivariaat, MultipleRegressionOnFixtureHThenVariablesAndTheResidualPlot)
{
    test::Separators punt('.', ',');
    test::ScriptedDialogs dialogen;
    fixtureH();
    open<Tmultregresform>("Multipeleregressie1", kiesH, [&](Tmultregresform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Multiple regression"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("y = 0.6902 + 1.06373 x1 + 0.66275 x2"));
        EXPECT_TRUE(f.Label4->text().startsWith(QStringLiteral("Multiple Correlation coefficient  0.998")));
        const auto anova = [&](int r) { return rij([&](int k, int rr) { return f.geefcelvar(k, rr); }, 6, r); };
        // Columns are source, degrees of freedom, sum of squares, mean square, F and p. Eight
        // cases give 7 degrees in total, 2 for the predictors and 5 left over, so the mean squares
        // are 135.349 / 2 and 0.526 / 5.
        EXPECT_EQ(anova(1), QStringList({"From regression  ", "2", "135.349", "67.674", "643.1974", "0.0000"}));
        EXPECT_EQ(anova(2), QStringList({"Residual         ", "5", "0.526", "0.105", "", ""}));
        EXPECT_EQ(anova(3), QStringList({"Total", "7", "135.875", "", "", ""}));
        const auto par = [&](int r) { return rij([&](int k, int rr) { return f.geefcel(k, rr); }, 5, r); };
        EXPECT_EQ(par(1)[0], QStringLiteral("CONSTANT"));
        EXPECT_EQ(par(1)[4], QStringLiteral("0.041319"));
        EXPECT_EQ(par(2)[4], QStringLiteral("0.000589"));
        EXPECT_EQ(par(3)[4], QStringLiteral("0.002683"));
        EXPECT_EQ(f.DrawGrid1->rijen, 4);
        QStringList nummers;
        for (int r = 1; r <= 8; ++r)
            nummers << f.geefcel5(0, r);
        // The rows run from the lowest residual to the highest, with the record number in column
        // 0. Case 3 comes first: x1 = 3 and x2 = 4 give 0.6902 + 3.1912 + 2.6510 = 6.532 against
        // an observed 6.2, hence -0.332.
        EXPECT_EQ(nummers, QStringList({"3", "6", "4", "5", "1", "8", "7", "2"}));
        // Estimated and Residual with the dependent's decimals (1) + 2.
        EXPECT_EQ(rij([&](int k, int r) { return f.geefcel5(k, r); }, 5, 1),
                  QStringList({"3", "6.2", "6.532", "-0.332", "-1.2123"}));
        EXPECT_EQ(f.DrawGrid5->rijen, 9);
        // Column 4 is the residual divided by the root of the residual sum of squares over n - 1,
        // not over the 5 residual degrees of freedom: the root of 0.526 / 7 is about 0.274, and
        // -0.332 / 0.274 is about -1.21.
        EXPECT_EQ(f.geefcel5(4, 1), QStringLiteral("-1.2123"));
        EXPECT_EQ(f.geefcel5(4, 8), QStringLiteral("1.5306"));
        EXPECT_EQ(f.Label8->text(), QStringLiteral("Skewness 0.5373"));
        EXPECT_EQ(f.Label9->text(), QStringLiteral("Kurtosis -0.8076"));
        EXPECT_TRUE(f.Button2->isEnabled());
        f.resize(820, 520);
        bewaar(f.grab().toImage(), QStringLiteral("multregr_anova.png"));
        f.PageControl1->setCurrentIndex(1);
        bewaar(f.grab().toImage(), QStringLiteral("multregr_residuen.png"));

        // Variables: the chooser keeps its choice; without x2, case 9 takes part.
        bijdialoog<TmultivarForm>([](TmultivarForm& m) {
            EXPECT_EQ(m.ComboBox1->currentText(), QStringLiteral("y"));
            EXPECT_EQ(namen(*m.dstList), QStringList({"x1", "x2"}));
            selecteer(*m.dstList, "x2");
            m.ExcludeBtnClick();
            m.OKBtn->click();
        });
        // The chooser's script is handed to bijdialoog before this click, since the click does not
        // return until the chooser has closed.
        f.Button1->click();
        EXPECT_EQ(f.onafhvariabelen.size(), 1u);
        // Everything shown follows the new fit: y = 0.5556 + 1.8 x1 over nine cases, R 0.9903.
        EXPECT_TRUE(f.Label2->text().startsWith(QStringLiteral("y = 0.5555"))) << f.Label2->text().toStdString();
        // The constant is the mean of y less 1.8 times the mean of x1: 86 / 9 - 1.8 × 5 =
        // 0.5555..., which repeats. Checking the beginning and the end of the text leaves its last
        // digits free.
        EXPECT_TRUE(f.Label2->text().endsWith(QStringLiteral(" + 1.8 x1"))) << f.Label2->text().toStdString();
        EXPECT_TRUE(f.Label4->text().startsWith(QStringLiteral("Multiple Correlation coefficient  0.990")))
            << f.Label4->text().toStdString();
        EXPECT_EQ(f.DrawGrid1->rijen, 3);
        EXPECT_EQ(f.DrawGrid5->rijen, 10);
        QStringList nummers9;
        for (int r = 1; r <= 9; ++r)
            nummers9 << f.geefcel5(0, r);
        EXPECT_TRUE(nummers9.contains(QStringLiteral("9"))) << "case 9 takes part now";
        // One predictor on nine cases: 1 degree of freedom for the regression, 9 - 2 = 7 for the
        // residual and 8 in total.
        EXPECT_EQ(rij([&](int k, int r) { return f.geefcelvar(k, r); }, 3, 1)[1], QStringLiteral("1"));
        EXPECT_EQ(f.geefcelvar(1, 2), QStringLiteral("7"));
        EXPECT_EQ(f.geefcelvar(1, 3), QStringLiteral("8"));

        // The residual plot against x1, then against the observed y.
        bijdialoog<Tplotmultregrform>([](Tplotmultregrform& p) {
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Residual plot"));
            EXPECT_EQ(p.astitel, QStringLiteral("Residual y"));
            ASSERT_EQ(p.ComboBox2->count(), 2);
            EXPECT_EQ(p.ComboBox2->itemText(0), QStringLiteral("y"));
            p.ComboBox2->setCurrentIndex(1);
            p.resize(640, 440);
            p.tekenresidu();
            bewaar(p.beeld, QStringLiteral("multregr_residuplot.png"));
            // The axis has to reach a tenth beyond the largest absolute residual; 1e-9 takes up
            // rounding. The horizontal limits below must take in x1 from 1 to 9, case 9 included.
            EXPECT_LE(p.assen.verticaal.minimum, -1.1L * std::max(std::fabs(p.minresidu), std::fabs(p.maxresidu)) + 1e-9L);
            EXPECT_LE(p.assen.horizontaal.minimum, 1.0L);
            EXPECT_GE(p.assen.horizontaal.maximum, 9.0L);
            p.ComboBox2->setCurrentIndex(0);
            p.tekenresidu();
            EXPECT_LE(p.assen.horizontaal.minimum, 3.1L) << "the observed values";
            p.done(mrOk);
        });
        f.Button2->click();
    });
    EXPECT_TRUE(geopend);
}

TEST_F(Multivariaat, ManyCasesScrollInTheResidualTableAndTheWindowKeepsItsSize)
{
    test::Separators punt('.', ',');
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    test::voegvariabeletoe(s, "x1", soortNumber, 0);
    test::voegvariabeletoe(s, "x2", soortNumber, 0);
    test::voegvariabeletoe(s, "y", soortNumber, 1);
    for (int i = 0; i < 90; ++i) {
        tpersoon& p = s.nieuwpersoon();
        test::zetreeel(s, s.variabelen()[0], p, i);
        test::zetreeel(s, s.variabelen()[1], p, (i * 7) % 11);
        // The term (i % 3) * 0.5 adds 0, 0.5 or 1, so the fit is not exact and there are residuals
        // to list. (i * 7) % 11 jumps about, which keeps x2 from being a linear function of x1.
        // For i = 2, x2 = 14 % 11 = 3 and y = 4 + 3 + 1 = 8.
        test::zetreeel(s, s.variabelen()[2], p, 2 * i + (i * 7) % 11 + (i % 3) * 0.5L);
    }
    open<Tmultregresform>("Multipeleregressie1", kiesH, [&](Tmultregresform& f) {
        EXPECT_EQ(f.DrawGrid5->rijen, 91);
        f.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        // The window as it opened: at most its own 820 x 560, every button on it.
        EXPECT_LE(f.height(), 560);
        EXPECT_LE(f.minimumSizeHint().height(), 560);
        for (QPushButton* b : {f.Button1, f.Button2, f.BitBtn4, f.HelpBtn, f.OKBtn})
            EXPECT_TRUE(f.rect().contains(QRect(b->mapTo(&f, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        // The table keeps its full height inside a scrolling box that shows all its columns.
        EXPECT_GT(f.DrawGrid5->height(), 90 * 20);
        EXPECT_LT(f.Rol5->height(), f.DrawGrid5->height());
        EXPECT_GT(f.Rol5->verticalScrollBar()->maximum(), 0);
        EXPECT_GE(f.Rol5->viewport()->width(), f.DrawGrid5->width());
        f.Rol5->verticalScrollBar()->setValue(f.Rol5->verticalScrollBar()->maximum());
        QApplication::processEvents();
        // The point just below the last row, in viewport coordinates. With the bar at its maximum
        // it may not lie under the viewport's lower edge, or the last row would stay partly
        // hidden.
        const QPoint onder = f.DrawGrid5->mapTo(f.Rol5->viewport(), QPoint(0, f.DrawGrid5->height()));
        EXPECT_LE(onder.y(), f.Rol5->viewport()->height()) << "the last row can be scrolled into view";
        // The header row is drawn at the top of the box, over the scrolled rows.
        const QImage gezien = f.Rol5->viewport()->grab().toImage();
        const QColor kop = f.DrawGrid5->palette().button().color();
        // Three pixels from the top must still show the header colour although the table is
        // scrolled to its end. The second point, below the header, must differ, which rules out a
        // picture that has this colour throughout.
        EXPECT_EQ(gezien.pixelColor(f.DrawGrid5->kolombreedtes[0] / 2, 3), kop);
        EXPECT_NE(gezien.pixelColor(f.DrawGrid5->kolombreedtes[0] / 2, f.DrawGrid5->kophoogte + 10), kop);
        bewaar(f.grab().toImage(), QStringLiteral("multregr_residuen_90.png"));
    });
    EXPECT_TRUE(geopend);
}

TEST_F(Multivariaat, MultipleRegressionFailuresAndThePrintingRight)
{
    test::Separators punt('.', ',');
    {
        SCOPED_TRACE("x2 = 2 x1 + 1");
        test::ScriptedDialogs dialogen;
        tsetup& s = fixtureH();
        // x2 becomes 3, 5, ... 17, an exact linear function of x1, so the equations for the
        // coefficients have no single solution. The window still opens, with its texts empty.
        for (int i = 0; i < 8; ++i)
            test::zetreeel(s, s.variabelen()[1], s.personen()[i], 2 * (i + 1) + 1);
        open<Tmultregresform>("Multipeleregressie1", kiesH, [](Tmultregresform& f) {
            EXPECT_EQ(f.Label2->text(), QString());
            EXPECT_EQ(f.geefcel(1, 1), QString());
            EXPECT_FALSE(f.Button2->isEnabled()) << "no residuals to plot";
        });
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("The calculations could not be done"));
    }
    {
        SCOPED_TRACE("too few complete cases");
        test::ScriptedDialogs dialogen;
        tsetup& s = fixtureH();
        // Leaves cases 1 and 2 as the complete ones, since case 9 has no x2 and case 10 is
        // unselected: two observations for three coefficients.
        for (int i = 2; i < 8; ++i)
            s.personen()[i].geselecteerd = 0;
        open<Tmultregresform>("Multipeleregressie1", kiesH, [](Tmultregresform& f) {
            EXPECT_EQ(f.Label2->text(), QString());
            EXPECT_EQ(f.geefcelvar(2, 1), QString());
            EXPECT_EQ(f.geefcel5(0, 1), QString());
            EXPECT_TRUE(f.Button1->isEnabled()) << "the variables can be chosen again";
            EXPECT_FALSE(f.Button2->isEnabled());
        });
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Not enough observations"));
    }
    {
        SCOPED_TRACE("printing");
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath("multregr.pdf");
        runprinter().setOutputFormat(QPrinter::PdfFormat);
        runprinter().setOutputFileName(pdf);
        test::ScriptedDialogs dialogen;
        test::ScriptedFileDialogs bestanden;
        fixtureH();
        open<Tmultregresform>("Multipeleregressie1", kiesH, [&](Tmultregresform& f) {
            uitvoernaar = 0;
            // The refusal is tried first, because the check that no PDF exists would mean nothing
            // after a job that succeeded. The print dialog is accepted in both rounds, so the
            // switch makes the difference.
            instelling->zetschakelaar(sw::selbol_printen, false);
            bijdialoog<Tprintselform>([](Tprintselform& d) { d.accept(); });
            f.BitBtn4->click();
            EXPECT_EQ(dialogen.lastText(), QStringLiteral("Printing not allowed"));
            EXPECT_FALSE(QFile::exists(pdf)) << "no print job";
            instelling->zetschakelaar(sw::selbol_printen, true);
            bijdialoog<Tprintselform>([](Tprintselform& d) { d.accept(); });
            f.BitBtn4->click();

            // To a file: the three lines, then both tables as text.
            bestanden.choose(tmp.filePath("multregr"));
            uitvoernaar = 1;
            bijdialoog<Tprintselform>([](Tprintselform& d) { d.accept(); });
            f.BitBtn4->click();
        });
        // Releasing the output file closes it, so the text is complete on disk before it is read
        // back. Clearing the name leaves nothing of this file behind for the next test.
        uitvoerbestand.reset();
        uitvoerbestandsnaam.clear();
        QFile tekst(tmp.filePath("multregr.txt"));
        ASSERT_TRUE(tekst.open(QIODevice::ReadOnly));
        const QStringList regels = QString::fromLatin1(tekst.readAll()).split("\r\n");
        const int begin = static_cast<int>(regels.indexOf(QStringLiteral("The regression equation :")));
        ASSERT_GE(begin, 0);
        EXPECT_EQ(regels.value(begin + 1), QStringLiteral("y = 0.6902 + 1.06373 x1 + 0.66275 x2"));
        EXPECT_TRUE(regels.contains(QStringLiteral("From regression  \t2\t135.349\t67.674\t643.1974\t0.0000")));
        EXPECT_TRUE(regels.contains(QStringLiteral("x2\t0.66275\t0.1201722\t5.51496\t0.002683")));
        EXPECT_LT(regels.indexOf(QStringLiteral("Total\t7\t135.875\t\t\t")),
                  regels.indexOf(QStringLiteral("Model\tCoefficient\tstd. error\tt\tp-value")));
        QFile bestand(pdf);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        EXPECT_GT(bestand.size(), 1000);
    }
}

TEST(Residuplot, RangesOfTheAxes)
{
    long double lo = 0, hi = 0;
    residuhorizontaal(2, 2, lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 3) << "a variable without spread";
    residuhorizontaal(1, 9, lo, hi);
    EXPECT_NEAR(lo, 0.2L, 1e-15L);
    EXPECT_NEAR(hi, 9.8L, 1e-15L);
    EXPECT_EQ(residuverticaal(0, 0), 1) << "all residuals zero";
    EXPECT_NEAR(residuverticaal(-2, 1), 2.2L, 1e-15L);
}

TEST_F(Multivariaat, CorrelationMatrixAlphaPageAndVariablesBackToPageZero)
{
    test::Separators punt('.', ',');
    test::ScriptedDialogs dialogen;
    fixtureI();
    const auto kies = [](QDialog& d) {
        auto& v = dynamic_cast<Tveelvarform&>(d);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Correlation matrix"));
        v.IncAllBtn->click();
        v.OKBtn->click();
    };
    open<Tcorrelatform>("Correlatiematrix1", kies, [&](Tcorrelatform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Correlation matrix"));
        EXPECT_FALSE(f.DrawGrid1->isHidden());
        EXPECT_EQ(f.DrawGrid1->rijen, 4);
        EXPECT_EQ(rij([&](int k, int r) { return f.geefcel(k, r); }, 4, 1), QStringList({"i1", "1", "0.8151", "0.78"}));
        EXPECT_EQ(f.geefcel(3, 2), QStringLiteral("0.473"));
        for (int w : f.DrawGrid1->kolombreedtes)
            EXPECT_GE(w, 80);
        f.resize(520, 320);
        bewaar(f.grab().toImage(), QStringLiteral("correlatie_matrix.png"));
        const QImage beeld = f.DrawGrid1->grab().toImage();
        // A point three pixels inside column 1: past the frame, the name column and a grid line.
        // At the height used below it falls in row 1, the cell of i1 with itself.
        const int x = 1 + f.DrawGrid1->kolombreedtes[0] + 1 + 3;
        EXPECT_EQ(beeld.pixelColor(x, f.DrawGrid1->rijhoogte + 4), QColor(255, 255, 0)) << "the yellow diagonal";

        f.TabSet1Click(1);
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        // Alpha is 3/2 × (1 - the items' sums of squares / that of the case totals), taken about
        // the means. The items have 10, 10.875 and 11.875, together 32.75, and the totals 77.5, so
        // 1.5 × (1 - 0.4226) = 0.8661.
        EXPECT_EQ(f.Label2->text(), QStringLiteral("ALPHA 0.8661"));
        // Computed from the mean correlation, (0.8151 + 0.78 + 0.473) / 3 = 0.6894: 3 × 0.6894 /
        // (1 + 2 × 0.6894) = 0.8694.
        EXPECT_EQ(f.Label3->text(), QStringLiteral("Standardized item alpha  0.8694"));
        // Each figure is the alpha of the other two items when this one is left out. Without i1 it
        // drops to 0.6418, as i2 and i3 correlate least; without i3 it rises above the overall
        // value.
        EXPECT_EQ(namen(*f.ListBox1), QStringList({"             i1  0.6418", "             i2  0.8746", "             i3  0.8977"}));
        EXPECT_EQ(f.uitvoerregels().mid(0, 3),
                  QStringList({"Confidence analysis", "ALPHA 0.8661", "Standardized item alpha  0.8694"}));
        bewaar(f.grab().toImage(), QStringLiteral("correlatie_alpha.png"));

        // Variables with i3 taken out: page 0 again, a 3 × 3 grid.
        bijdialoog<Tveelvarform>([](Tveelvarform& v) {
            // Emptying and refilling the list puts the three items in it in order, so item(2) is
            // i3. The selection is cleared next, or ExcludeBtn could take other items out as well.
            v.ExAllBtn->click();
            v.IncAllBtn->click();
            v.DstList->clearSelection();
            v.DstList->item(2)->setSelected(true);
            v.ExcludeBtn->click();
            v.OKBtn->click();
        });
        f.Button1->click();
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        EXPECT_EQ(f.TabSet1->currentIndex(), 0);
        EXPECT_EQ(f.DrawGrid1->rijen, 3);
        // uitvoerregels follows the page in view: the alpha texts on page 1 above, the matrix
        // here, now without i3.
        EXPECT_EQ(f.uitvoerregels(), QStringList({" i1 i2", "i1 1 0.8151", "i2 0.8151 1"}));
    });
    EXPECT_TRUE(geopend);
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST_F(Multivariaat, CorrelationWithAConstantItemOrTooFewCases)
{
    test::Separators punt('.', ',');
    const auto kies = [](QDialog& d) {
        auto& v = dynamic_cast<Tveelvarform&>(d);
        v.IncAllBtn->click();
        v.OKBtn->click();
    };
    {
        test::ScriptedDialogs dialogen;
        tsetup& s = fixtureI();
        // With the same value in each case i2 has no variance, so its correlations are undefined,
        // even the one with itself. They show as dots, while i1 with i3 keeps its 0.78.
        for (tpersoon& p : s.personen())
            test::zetgeheel(s, s.variabelen()[1], p, 3);
        open<Tcorrelatform>("Correlatiematrix1", kies, [&](Tcorrelatform& f) {
            EXPECT_EQ(f.geefcel(2, 1), QStringLiteral("..."));
            EXPECT_EQ(f.geefcel(2, 2), QStringLiteral("..."));
            EXPECT_EQ(f.geefcel(3, 1), QStringLiteral("0.78"));
            f.TabSet1Click(1);
            EXPECT_EQ(dialogen.lastText(), QStringLiteral("The calculations could not be done"));
            EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        });
        EXPECT_TRUE(geopend);
    }
    {
        test::ScriptedDialogs dialogen;
        tsetup& s = fixtureI();
        // Indices 5 to 7 are cases 6 to 8, which leaves five selected. That is too few here: the
        // window opens with its grid hidden.
        for (int c = 5; c < 8; ++c)
            s.personen()[c].geselecteerd = 0;
        open<Tcorrelatform>("Correlatiematrix1", kies, [&](Tcorrelatform& f) { EXPECT_TRUE(f.DrawGrid1->isHidden()); });
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Not enough observations"));
    }
}
