// The residual-plot and regression-to-the-mean pages of the regression-lines window, opened
// offscreen through the launcher codes 5027 and 5022.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/weergaven.h"
#include <QTimer>
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/histogramform.h"
#include "core/gui/kansedit.h"
#include "core/vars.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "stattests/gui/regresptform.h"
#include "testsupport.h"
#include "venstervakken.h"

using namespace pm;

namespace {

// The page is checked inside the callback: whileShown is given the lambda first, then startmodule
// opens the window, and f runs on it while it is up. An ASSERT that fails in f returns from f
// alone, so the window is still hidden afterwards.
void metpagina(std::int32_t code, const std::function<void(TregresptForm&)>& f)
{
    test::ScriptedWindows windows;
    // Stays false when no window appears or when it is not a TregresptForm, since the ASSERT below
    // leaves just the lambda; the EXPECT after startmodule turns both cases into a failure.
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<TregresptForm*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        // The window state is cleared before the resize, so that 1200 by 800 applies to a normal
        // window; the event round after it lets layout and painting catch up before f reads sizes
        // or images.
        v->setWindowState(Qt::WindowNoState);
        v->resize(1200, 800);
        QApplication::processEvents();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

void bewaar(const QImage& beeld, const char* naam)
{
    EXPECT_TRUE(beeld.save(test::renderFolder("stattests") + QStringLiteral("/") + QString::fromLatin1(naam)));
}

// Counts exact matches, so blended edge pixels of an antialiased line are left out; the tests
// compare the result with a lower bound, not an exact number. A TColor holds blue in its high
// byte: 0xFF0000 is blue and 0xFFFF00 is cyan.
int telkleur(const QImage& beeld, TColor kleur)
{
    const QRgb k = tcolorToQColor(kleur).rgb() & 0xFFFFFF;
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) & 0xFFFFFF) == k) ++n;
    return n;
}

} // namespace

TEST(ResidualPage, ScrollBarsReshapeTheSameSample)
{
    metpagina(5027, [](TregresptForm& v) {
        EXPECT_EQ(v.PageControl1->currentIndex(), 3);
        EXPECT_EQ(v.PageControl1->tabText(3), "Residual plot");
        EXPECT_EQ(v.GroupBox8->title(), "Deviations from model");
        EXPECT_EQ(v.RVSpinEdit8->value(), 10);
        const tresidusteekproef vast = v.residusteekproef;
        QScrollBar* balken[] = {v.ScrollBar3, v.ScrollBar4, v.ScrollBar5, v.ScrollBar6, v.ScrollBar7};
        for (QScrollBar* b : balken) {
            // Read again for each bar, because the bars already moved stay at 60 and their effects
            // add up. The comparison below therefore sees the effect of one bar alone.
            const QString dw = v.Label35->text(), lijn = v.Label37->text(), cel = v.DrawGrid3->item(10, 1)->text();
            b->setValue(60);
            QApplication::processEvents();
            EXPECT_EQ(v.residusteekproef.z, vast.z) << "a bar drew a new sample";
            EXPECT_NE(v.Label35->text() + v.Label37->text() + v.DrawGrid3->item(10, 1)->text(), dw + lijn + cel);
        }
        // The table and labels follow the model of the controls.
        EXPECT_EQ(v.DrawGrid3->item(50, 0)->text(), "50");
        EXPECT_EQ(v.DrawGrid3->item(7, 1)->text(), format(QStringLiteral("%.2f"), {v.residuy[7]}));
        EXPECT_EQ(v.Label39->text(), format(QStringLiteral("s = %.4f"), {v.residufit.s}));

        // Button4 puts the bars at 0 and the spin edits at 60, 3 and 20, and draws a new z. An
        // observation i = 10 with z = 0.5 then comes out as 60 + 3 * 10 + 20 * 0.5 = 100.
        v.Button4->click();
        QApplication::processEvents();
        for (QScrollBar* b : balken) EXPECT_EQ(b->value(), 0);
        EXPECT_EQ(v.RVSpinEdit9->value(), 60);
        EXPECT_EQ(v.RVSpinEdit10->value(), 3);
        EXPECT_EQ(v.RVSpinEdit8->value(), 20);
        EXPECT_NE(v.residusteekproef.z, vast.z);
        // All bars at 0: the observations are the plain model on the new sample.
        for (int i = 0; i < residun; ++i)
            EXPECT_NEAR(double(v.residuy[i]), double(60 + 3 * i + 20 * v.residusteekproef.z[i]), 1e-12);
    });
}

// The bound must be held while the box is checked and worked out afresh once it is unchecked, at
// 1.1 times the largest residual: a largest residual of 40 gives 44.
TEST(ResidualPage, FixVerticalScaleKeepsTheBound)
{
    metpagina(5027, [](TregresptForm& v) {
        v.CheckBox8->setChecked(true);
        QApplication::processEvents();
        const long double u = v.residubovengrens;
        v.ScrollBar3->setValue(100);
        v.ScrollBar7->setValue(90);
        QApplication::processEvents();
        EXPECT_EQ(v.residubovengrens, u);
        v.CheckBox8->setChecked(false);
        QApplication::processEvents();
        EXPECT_NE(v.residubovengrens, u);
        EXPECT_NEAR(double(v.residubovengrens), double(1.1L * v.residufit.grootsteresidu), 1e-12);
    });
}

TEST(ResidualPage, RenderWithAQuadraticTerm)
{
    metpagina(5027, [](TregresptForm& v) {
        // The seed is set before the click, so that numbers the click takes from programRandom are
        // the same in each run and the pixel counts and the saved image can be repeated.
        programRandom().seed(27);
        v.Button3->click();
        v.ScrollBar3->setValue(80);
        v.CheckBox7->setChecked(true);
        QApplication::processEvents();
        // The fitted line in fuchsia and the blue points are drawn in both plots.
        EXPECT_GT(telkleur(v.PaintBox15->scherm, 0xFF00FF), 50);
        EXPECT_GT(telkleur(v.PaintBox16->scherm, 0xFF0000), 51 * 20);
        bewaar(v.LMDTabSheet2->grab().toImage(), "regrespt_residu.png");
    });
}

TEST(RegressionToTheMeanPage, ControlsAndTable)
{
    metpagina(5022, [](TregresptForm& v) {
        EXPECT_EQ(v.PageControl1->currentIndex(), 4);
        EXPECT_EQ(v.Label20->text(), "r = 0.3077");
        // Both lines have r as their slope and the same intercept, so a score of 80 predicts
        // itself: 0.3077 * 80 + 55.3846 = 80 after rounding.
        EXPECT_EQ(v.Label26->text(), "score2 = 0.3077 score1 + 55.3846");
        EXPECT_EQ(v.Label27->text(), "score1 = 0.3077 score2 + 55.3846");
        EXPECT_EQ(v.DrawGrid2->columnCount(), 4);
        EXPECT_EQ(v.DrawGrid2->item(0, 0)->text(), "Lowest 100");
        EXPECT_EQ(v.DrawGrid2->item(3, 3)->text(), "300");

        const long double r = v.naarmidden.r;
        v.Button2->click();
        QApplication::processEvents();
        EXPECT_NE(v.naarmidden.r, r);
        EXPECT_EQ(v.DrawGrid2->item(0, 1)->text(), QString::number(v.naarmidden.perscore1[0].lager));

        v.LMDCheckBox2->setChecked(true);
        EXPECT_EQ(v.DrawGrid2->columnCount(), 7);
        EXPECT_EQ(v.DrawGrid2->item(0, 6)->text(), format(QStringLiteral("%.2f"), {v.naarmidden.perscore1[0].verschil}));
        EXPECT_EQ(v.DrawGrid2->horizontalHeaderItem(6)->text(), "Difference\n(2) - (1)");
        v.LMDCheckBox2->setChecked(false);
        EXPECT_EQ(v.DrawGrid2->columnCount(), 4);

        EXPECT_EQ(v.DrawGrid2->horizontalHeaderItem(0)->text(), "score 1");
        v.SpeedButton6->click();
        EXPECT_EQ(v.DrawGrid2->horizontalHeaderItem(0)->text(), "score 2");
        EXPECT_EQ(v.DrawGrid2->item(2, 2)->text(), QString::number(v.naarmidden.perscore2[2].hoger));

        // Spin edits change only the model equations.
        const auto personen = v.naarmidden.personen.front().score1;
        // Setting 15 here lifts the model's r from 0.3077 to 0.5000 at once, while the first
        // person's score, which stands for the sample, stays as drawn.
        v.RVSpinEdit4->setValue(15);
        EXPECT_EQ(v.Label20->text(), "r = 0.5000");
        EXPECT_EQ(v.naarmidden.personen.front().score1, personen);
    });
}

TEST(RegressionToTheMeanPage, NoTextIsCutOrCrossesAnotherAtTheFirstAndTheSmallestSize)
{
    metpagina(5022, [](TregresptForm& v) {
        // The checks in the lambda are for the opening size and for the smallest size the window
        // allows. Pages that are not current may not have been laid out yet, so the current page's
        // width stands for the width they all get.
        test::opelkemaat(v, {QSize(1024, 768), v.minimumSize()}, [&v] {
            // No page is squeezed below its controls.
            for (int i = 0; i < v.PageControl1->count(); ++i)
                EXPECT_GE(v.PageControl1->currentWidget()->width(), v.PageControl1->widget(i)->minimumSizeHint().width())
                    << "page " << i;
            // The μ and σ boxes show their whole values.
            for (tkansedit* e : {v.RVSpinEdit3, v.RVSpinEdit4, v.RVSpinEdit1, v.RVSpinEdit2}) {
                const auto* regel = e->findChild<QLineEdit*>();
                ASSERT_NE(regel, nullptr);
                const QString t = e->text();
                // A line edit keeps two pixels each side of its text.
                EXPECT_LE(QFontMetrics(regel->font()).horizontalAdvance(t) + 4, regel->width()) << t.toStdString();
            }
            EXPECT_TRUE(test::vensterteksten(v));
            // The size goes into the name, for example regression-to-the-mean-1024x768.png, so the
            // picture of the second size does not overwrite the first.
            bewaar(v.grab().toImage(),
                   QStringLiteral("regression-to-the-mean-%1x%2.png").arg(v.width()).arg(v.height()).toUtf8().constData());
        });
    });
}

TEST(RegressionToTheMeanPage, ZeroSigmaKeepsPersonsAndWarns)
{
    metpagina(5022, [](TregresptForm& v) {
        test::ScriptedDialogs meldingen;
        const QString r = v.Label20->text();
        const auto voor = v.naarmidden.personen.front().score1;
        // With a sigma of 0 the model text stays as it was, and Button2 keeps the old persons and
        // shows a warning in place of a new draw.
        v.RVSpinEdit2->setValue(0);
        EXPECT_EQ(v.Label20->text(), r);
        v.Button2->click();
        EXPECT_EQ(v.naarmidden.personen.front().score1, voor);
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "The standard deviations of talent and luck must be greater than 0");
        EXPECT_EQ(meldingen.shown().back().soort, mtWarning);
    });
}

TEST(RegressionToTheMeanPage, ResultChartAndScatterPlot)
{
    zetschermgrootte(QSize(1920, 1080));
    metpagina(5022, [](TregresptForm& v) {
        // RadioButton1 comes last because setChecked on a button that is already checked emits
        // nothing; after the other five it is a real change, and slot 0 then has to hold person 0.
        for (QRadioButton* r : {v.RadioButton2, v.RadioButton3, v.RadioButton4, v.RadioButton5, v.RadioButton6,
                                v.RadioButton1}) {
            r->setChecked(true);
            QApplication::processEvents();
        }
        EXPECT_EQ(v.persooninslot(0), 0);
        v.RadioButton6->setChecked(true);
        EXPECT_EQ(v.persooninslot(0), v.naarmidden.orders[sleuteltalent][0]);
        v.CheckBox4->setChecked(true);
        v.CheckBox5->setChecked(true);
        v.CheckBox6->setChecked(true);
        v.ScrollBox1->viewport()->update();
        QApplication::processEvents();
        EXPECT_EQ(v.PaintBox4->width(), 28800);
        // Only the viewport is drawn: a grab of the scroll area, not of the 28,800-pixel box.
        const QImage resultaat = v.ScrollBox1->grab().toImage();
        EXPECT_LE(resultaat.width(), v.width());
        EXPECT_GT(telkleur(resultaat, 0xFFFF00), 100);
        bewaar(resultaat, "regrespt_resultaat_talent.png");

        v.LMDCheckBox1->setChecked(true);
        QApplication::processEvents();
        // QImage shares its pixels until one side is written, so this copy keeps the first picture
        // while the paint box redraws its own.
        const QImage voor = v.PaintBox5->scherm;
        EXPECT_GT(telkleur(voor, 0x008000), 50);
        bewaar(voor, "regrespt_spreiding.png");
        v.SpeedButton5->click();
        QApplication::processEvents();
        EXPECT_TRUE(v.assenomgekeerd);
        EXPECT_NE(v.PaintBox5->scherm, voor);
        v.SpeedButton5->click();
        QApplication::processEvents();
        // A second swap has to give the same picture pixel for pixel, which shows that swapping
        // neither draws new persons nor leaves the axes changed.
        EXPECT_EQ(v.PaintBox5->scherm, voor);
    });
    zetschermgrootte(std::nullopt);
}

namespace {

// Steps the simulation until it holds n lines.
void lijnen(TregresptForm& v, std::size_t n)
{
    while (v.sim.lijnen.size() < n) v.sim.stap();
}

// Holds what the test's own view saw during a hand-over. Names and counts are copied, because the
// data set they come from is current only while the view runs; set is kept as an address to
// compare and is not dereferenced.
struct tgezien {
    QString caption;
    std::int32_t helpcontext = 0;
    bool staaf = false;
    QStringList variabelen;
    int gevallen = 0;
    QString knop;
    tsetup* set = nullptr;
};

} // namespace

TEST(SimulationResultsHandOver, EachButtonHandsOverItsView)
{
    test::WithProfile profiel;
    huidigesetup = std::make_unique<tsetup>();
    // Kept to compare addresses: during a view another set is current, and after it huidigesetup
    // must be this same object again, not an equal copy.
    tsetup* eigen = huidigesetup.get();
    metpagina(5026, [eigen](TregresptForm& v) {
        test::ScriptedDialogs meldingen;
        tgezien gezien;
        // Runs in the middle of the button's click, so it counts the persons of the set that is
        // current at that moment. The names are cleared first, or those of an earlier click would
        // remain.
        const auto entry = [&gezien](toverdracht& o) {
            gezien.caption = o.venstercaption;
            gezien.helpcontext = o.helpcontext;
            gezien.staaf = o.staaf;
            gezien.variabelen.clear();
            for (tvariabele* var : o.variabelen) gezien.variabelen << var->naam;
            gezien.gevallen = huidigesetup->personen().Count();
            gezien.knop = o.knopcaption;
            gezien.set = huidigesetup.get();
            return 1;
        };
        for (const char* h : {"Staafdiagram1Click", "Frequentietabel1Click", "Centrummaten1Click"}) zetweergavestart(h, entry);

        // Nine lines is one below the minimum of 10: the button gives a message and the view is
        // not started, which the still empty caption shows.
        lijnen(v, 9);
        v.SpeedButton7->click();
        EXPECT_EQ(meldingen.lastText(), "Too few observations, at least 10");
        EXPECT_TRUE(gezien.caption.isEmpty());
        EXPECT_EQ(huidigesetup.get(), eigen);

        lijnen(v, 10);
        v.SpeedButton8->click();
        EXPECT_EQ(gezien.caption, "Frequency-table 10 experiments");
        EXPECT_EQ(gezien.gevallen, 10);
        v.BitBtn15->click();
        EXPECT_EQ(gezien.variabelen, QStringList({"b0", "b1"}));
        EXPECT_EQ(gezien.knop, "Variable");
        lijnen(v, 57);
        v.SpeedButton7->click();
        EXPECT_EQ(gezien.caption, "Bar chart 57 experiments");
        EXPECT_EQ(gezien.helpcontext, 1550);
        EXPECT_TRUE(gezien.staaf);
        EXPECT_EQ(gezien.variabelen, QStringList({"b0"}));
        EXPECT_EQ(gezien.gevallen, 57);
        EXPECT_NE(gezien.set, eigen);
        EXPECT_EQ(huidigesetup.get(), eigen);

        // The real data window on the temporary set, closed as soon as it shows.
        QStringList kolommen;
        int rijen = 0;
        bool nieuw = true;
        // Queued before the click, because the click returns only when the window has closed; the
        // timer fires in the window's own event loop. There the temporary set is still current, so
        // its columns and cases are read before reject closes the window.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Tppnform*>(w); d && d->isVisible()) {
                    for (int k = 0; k < huidigesetup->variabelen().Count(); ++k) kolommen << huidigesetup->variabelen()[k].naam;
                    rijen = huidigesetup->personen().Count();
                    nieuw = d->bestandenopenen || d->sluiten;
                    d->reject();
                }
        });
        v.BitBtn16->click();
        EXPECT_EQ(kolommen, QStringList({"b0", "b1", "sb0", "sb1", "r", "r^2", "s"}));
        EXPECT_EQ(rijen, 57);
        EXPECT_FALSE(nieuw);
        EXPECT_EQ(huidigesetup.get(), eigen);
        // entry refers to the local gezien, so the three names are released before the lambda
        // ends.
        for (const char* h : {"Staafdiagram1Click", "Frequentietabel1Click", "Centrummaten1Click"}) zetweergavestart(h, {});
    });
    huidigesetup.reset();
}

// A view that fails used to leave the simulation's lines as the current data set, silently.
TEST(SimulationResultsHandOver, FailingViewRestoresTheDataSetAndSaysWhy)
{
    huidigesetup = std::make_unique<tsetup>();
    tsetup* eigen = huidigesetup.get();
    metpagina(5026, [eigen](TregresptForm& v) {
        test::ScriptedDialogs meldingen;
        // The exception leaves the view in the middle of the hand-over. The user's own set must be
        // back all the same, and the text of the exception ends up behind the fixed part of the
        // warning.
        zetweergavestart("Staafdiagram1Click", [](toverdracht&) -> int { throw std::runtime_error("no chart today"); });
        lijnen(v, 12);
        v.SpeedButton7->click();
        EXPECT_EQ(huidigesetup.get(), eigen);
        EXPECT_EQ(meldingen.lastText(), "The results could not be shown: no chart today");
        EXPECT_EQ(meldingen.shown().back().soort, mtWarning);
        zetweergavestart("Staafdiagram1Click", {});
    });
    huidigesetup.reset();
}

// The real bar chart and frequency table: the caption stays through a redraw, and the menu and
// the Divide button are gone (dividing would split the simulation's lines, not the user's data).
TEST(SimulationResultsHandOver, RealViewsShowTheExperimentsWithoutMenuOrDivide)
{
    test::WithProfile profiel;
    huidigesetup = std::make_unique<tsetup>();
    metpagina(5026, [](TregresptForm& v) {
        lijnen(v, 23);
        const struct {
            QAbstractButton* knop;
            const char* caption;
            const char* verdelen;
        } views[] = {{v.SpeedButton7, "Bar chart 23 experiments", "Button5"},
                     {v.SpeedButton8, "Frequency-table 23 experiments", "Button4"}};
        for (const auto& rij : views) {
            QString titel, naherteken;
            // menu and verdelen start as true and getoond as false, so a menu or button that is
            // not found under its name counts as a failure and not as hidden.
            bool menu = true, verdelen = true, getoond = false;
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d != &v) {
                        getoond = true;
                        titel = d->windowTitle();
                        if (auto* m = d->findChild<QMenu*>(QStringLiteral("Histogram1"))) menu = m->menuAction()->isVisible();
                        if (auto* b = d->findChild<QWidget*>(QString::fromLatin1(rij.verdelen))) verdelen = b->isVisibleTo(d);
                        // Clicking Checkprocent forces the redraw that could replace the caption.
                        // A view of another class skips this and has its title read twice without
                        // a redraw.
                        if (auto* h = qobject_cast<Tshowhistform*>(d)) {
                            h->Checkprocent->click();
                            QApplication::processEvents();
                        }
                        naherteken = d->windowTitle();
                        d->reject();
                    }
            });
            rij.knop->click();
            ASSERT_TRUE(getoond) << rij.caption;
            EXPECT_EQ(titel, rij.caption);
            EXPECT_EQ(naherteken, rij.caption);
            EXPECT_FALSE(menu) << rij.caption;
            EXPECT_FALSE(verdelen) << rij.caption;
        }
    });
    huidigesetup.reset();
}
