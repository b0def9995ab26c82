// The proportion and discrete pages of the Bayes window offscreen, opened through menu code
// 6015: drawing from the controls, the interval sliders with the mouse, the shape lists, the
// arrows and the bars dragged with the mouse, and the renders.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "probability/bayescat.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/bayesvlak.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "bayesvenster.h"

namespace pm {
namespace {

using bayestest::naarpagina;

// Drives the proportion and discrete pages on a window of 1000 by 700 and compares labels, slider
// texts, cell values and pixels with values worked out beforehand. Input goes through the spin
// edits, lists, buttons and mouse; the form recalculates, draws into tekenblad and keeps the
// layout in proportiebeeld, discreetbeeld and schuivenbeeld. The discrete page also works on the
// shared bayesverdeling, which holds the posterior, the likelihood copy and the user's own prior.
// Positions for the mouse come from those layouts, so the page has to be drawn before they are
// read.
void metvenster(const std::function<void(Tbayesform&)>& test) { bayestest::metvenster({1000, 700}, true, test); }

// setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the signal
// is sent by hand to reach a handler connected to it.
void kies(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QImage toon(QWidget* w)
{
    // Pending resizes and repaints are handled first, so the grab shows the current state.
    QApplication::processEvents();
    return w->grab().toImage();
}

// On the box itself: a click beside a short caption misses the button.
void klik(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Ends with the button still down, so a test can look at the drag in progress; the release is up
// to the caller.
void sleep(QWidget* w, int x0, int x1, int y)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x0, y));
    QTest::mouseMove(w, QPoint(x1, y));
}

TEST(BayesProportie, DrawsFromTheControls)
{
    metvenster([](Tbayesform& f) {
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        // Shown once before anything is read, because the letter height and the bitmap's size
        // depend on the drawing.
        toon(f.PaintBox2);
        EXPECT_GT(f.letterhoogte, 0);
        EXPECT_EQ(f.Label34->text(), QStringLiteral("6"));
        EXPECT_EQ(f.Label29->text(), QStringLiteral("7.00"));
        EXPECT_EQ(f.Label30->text(), QStringLiteral("7.00"));
        EXPECT_TRUE(f.proportiebeeld.grafiek);
        EXPECT_EQ(f.tekenblad.size(), f.PaintBox2->size());

        f.RVSpinEdit6->setValue(3);
        f.RVSpinEdit5->setValue(1);
        f.RVSpinEdit1->setValue(2);
        f.RVSpinEdit2->setValue(2);
        // The sum of the two counts, 3 + 1.
        EXPECT_EQ(f.Label34->text(), QStringLiteral("4"));
        // The posterior's first parameter is the prior's a plus the first count: 2 + 3 = 5.
        EXPECT_EQ(f.Label29->text(), QStringLiteral("5.00"));
        EXPECT_NEAR(static_cast<double>(f.proportiebeeld.ymax), 2.703667, 1e-6);

        // A beta density needs both parameters above 0, so the graph gives way to a message. The
        // sum for the posterior is still shown, now 0 + 3.
        f.RVSpinEdit1->setValue(0);
        EXPECT_FALSE(f.proportiebeeld.grafiek);
        EXPECT_EQ(f.proportiebeeld.melding, QStringLiteral("Choose a > 0 and b > 0"));
        EXPECT_EQ(f.Label29->text(), QStringLiteral("3.00"));
        // The painted plot says so too: no blue curve anywhere below the legend.
        const QImage beeld = toon(f.PaintBox2);
        int blauw = 0;
        // Starts four letter heights down to leave out the legend, which has blue of its own.
        for (int y = 4 * f.letterhoogte; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                blauw += beeld.pixelColor(x, y) == QColor(0, 0, 255);
        EXPECT_EQ(blauw, 0);
    });
}

TEST(BayesProportie, SlidersWithTheMouse)
{
    metvenster([](Tbayesform& f) {
        klik(f.CheckBox6);
        ASSERT_TRUE(f.CheckBox6->isChecked());
        EXPECT_EQ(f.schuivenbeeld.laag.teksten[0].tekst, QStringLiteral("<=0.05"));
        EXPECT_EQ(f.schuivenbeeld.hoog.teksten[0].tekst, QStringLiteral(">=0.95"));
        const int y = f.PaintBox2->height() / 2;
        // Copied now, since the drag moves both sliders and the later positions are meant from
        // where they began.
        const int laag = f.schuifproportielaag.pixel, hoog = f.schuifproportiehoog.pixel;

        // The hand shows over a slider only.
        QTest::mouseMove(f.PaintBox2, QPoint(laag + 3, y));
        EXPECT_EQ(f.PaintBox2->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(f.PaintBox2, QPoint(laag + 30, y));
        EXPECT_EQ(f.PaintBox2->cursor().shape(), Qt::ArrowCursor);

        // Past the upper one: both are carried, "<=" stays left.
        sleep(f.PaintBox2, laag + 2, hoog + 20, y);
        EXPECT_EQ(f.sleepschuif, &f.schuifproportiehoog);
        EXPECT_NEAR(static_cast<double>(f.schuifproportielaag.waarde), 0.95, 1e-12);
        EXPECT_GT(f.schuifproportiehoog.waarde, 0.95L);
        EXPECT_TRUE(f.schuivenbeeld.laag.teksten[0].tekst.startsWith(QStringLiteral("<=")));
        EXPECT_LT(f.schuivenbeeld.laag.x, f.schuivenbeeld.hoog.x);
        // Beyond the axis it stops at 1.
        QTest::mouseMove(f.PaintBox2, QPoint(f.PaintBox2->width() - 2, y));
        EXPECT_EQ(f.schuifproportiehoog.waarde, 1);
        EXPECT_EQ(f.schuivenbeeld.hoog.teksten[0].tekst, QStringLiteral(">=1.00"));
        QTest::mouseRelease(f.PaintBox2, Qt::LeftButton, {}, QPoint(f.PaintBox2->width() - 2, y));
        EXPECT_EQ(f.sleepschuif, nullptr);
        const long double was = f.schuifproportiehoog.waarde;
        // After the release a move must change nothing, though the pointer crosses the plot.
        QTest::mouseMove(f.PaintBox2, QPoint(f.PaintBox2->width() / 2, y));
        EXPECT_EQ(f.schuifproportiehoog.waarde, was);
    });
}

TEST(BayesProportie, Render)
{
    metvenster([](Tbayesform& f) {
        f.RVSpinEdit1->setValue(2);
        f.RVSpinEdit2->setValue(2);
        f.RVSpinEdit6->setValue(3);
        f.RVSpinEdit5->setValue(1);
        klik(f.CheckBox1);
        klik(f.CheckBox6);
        // Writing these fields does not redraw anything, so tekenproportie has to be called before
        // the texts are read.
        f.schuifproportielaag.waarde = 0.2L;
        f.schuifproportiehoog.waarde = 0.7L;
        f.tekenproportie();
        // The prior is Beta(2, 2), whose share up to x is 3x² - 2x³: at 0.2 that is 0.12 - 0.016 =
        // 0.104.
        EXPECT_EQ(f.schuivenbeeld.laag.teksten[1].tekst, QStringLiteral("10.40%"));
        // The posterior is Beta(2 + 3, 2 + 1) = Beta(5, 3). Its share up to 0.7 is 0.6471, which
        // leaves 0.3529 above.
        EXPECT_EQ(f.schuivenbeeld.hoog.teksten[2].tekst, QStringLiteral("35.29%"));
        EXPECT_EQ(f.assen.verticaal.maximum, f.proportiebeeld.ymax);
        const QImage beeld = toon(f.TabSheet2);
        EXPECT_TRUE(beeld.save(test::renderFolder(QStringLiteral("probability")) + QStringLiteral("/bayes-proportion.png")));
    });
}

TEST(BayesDiscreet, FirstOpeningAndRender)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 2);
        klik(f.CheckBox4);
        ASSERT_TRUE(f.CheckBox4->isChecked());
        const QImage beeld = toon(f.TabSheet3);
        EXPECT_TRUE(beeld.save(test::renderFolder(QStringLiteral("probability")) + QStringLiteral("/bayes-discrete.png")));
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("'Normal'"));
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("'Normal'"));
        const tbayesdist& b = *bayesverdeling;
        // The posterior of N(20, 5) and N(15, 5) peaks at 17.5, between the cells 34 and 35.
        EXPECT_NEAR(static_cast<double>(b.posteriordichtheid[34]), static_cast<double>(b.posteriordichtheid[35]), 1e-12);
        // The two middle cells share the top, so each other cell must lie strictly below it. The
        // message k names the cell that fails.
        for (int k = 0; k <= 80; ++k) {
            if (k != 34 && k != 35) {
                ASSERT_LT(b.posteriordichtheid[k], b.posteriordichtheid[35]) << k;
            }
        }
        // The page set the axis pixels it reads itself.
        const int th = f.letterhoogte;
        EXPECT_GT(th, 0);
        // The margins are multiples of the letter height, so they follow the font instead of being
        // fixed in pixels.
        EXPECT_EQ(f.assen.verticaal.links, 4 * th);
        EXPECT_EQ(f.assen.horizontaal.rechts, f.PaintBox3->width() - 3 * th);
        EXPECT_EQ(f.schuivenbeeld.laag.teksten[0].tekst, QStringLiteral("<=5.00"));
        EXPECT_EQ(f.schuivenbeeld.hoog.teksten[0].tekst, QStringLiteral(">=35.00"));
        // Cells are half a unit wide, so the value 5 begins at cell 10 and 35 at cell 70.
        EXPECT_EQ(f.schuifdiscreetlaag.pixel, f.discreetbeeld.x(10));
        EXPECT_EQ(f.schuifdiscreethoog.pixel, f.discreetbeeld.x(70));
        EXPECT_EQ(f.schuifdiscreetlaag.teksty, (f.discreetbeeld.onder + f.discreetbeeld.boven) / 2);
        // The baseline runs to the right pixel of the horizontal axis.
        EXPECT_EQ(f.tekenblad.pixelColor(f.PaintBox3->width() - 3 * th, f.discreetbeeld.onder), QColor(Qt::black));
    });
}

TEST(BayesDiscreet, SlidersOnlyWhileSeparatorsIsChecked)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 2);
        // On and off again: the first click draws the sliders and gives them a pixel, which stays
        // after the second. The drag can then be aimed at the spot where a slider would be.
        klik(f.CheckBox4);
        klik(f.CheckBox4);
        ASSERT_FALSE(f.CheckBox4->isChecked());
        const int laag = f.schuifdiscreetlaag.pixel, y = f.PaintBox3->height() / 2;
        ASSERT_GT(laag, 0);
        // Right on the remembered spot, so a missed aim cannot be why nothing is taken.
        sleep(f.PaintBox3, laag, laag + 60, y);
        EXPECT_EQ(f.sleepschuif, nullptr);
        EXPECT_EQ(f.schuifdiscreetlaag.waarde, 5);
        EXPECT_EQ(f.PaintBox3->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseRelease(f.PaintBox3, Qt::LeftButton, {}, QPoint(laag + 60, y));

        klik(f.CheckBox4);
        // The slider did not move, so laag still fits. The drag runs to the edge of the box: the
        // upper slider stops at the end of the axis, 40, and the lower one stays at 35, where the
        // upper one was.
        sleep(f.PaintBox3, laag, f.PaintBox3->width() - 1, y);
        EXPECT_EQ(f.sleepschuif, &f.schuifdiscreethoog);
        EXPECT_EQ(f.schuifdiscreethoog.waarde, 40);
        EXPECT_EQ(f.schuifdiscreetlaag.waarde, 35);
        EXPECT_EQ(f.schuivenbeeld.hoog.teksten[0].tekst, QStringLiteral(">=40.00"));
        // Nothing of the distribution lies above the end of the axis.
        EXPECT_EQ(f.schuivenbeeld.hoog.teksten[1].tekst, QStringLiteral("0.00%"));
        QTest::mouseRelease(f.PaintBox3, Qt::LeftButton, {}, QPoint(f.PaintBox3->width() - 1, y));
        EXPECT_EQ(f.sleepschuif, nullptr);
    });
}

TEST(BayesDiscreet, ArrowButtons)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 2);
        kies(f.ComboBox1, 4); // Right skewed
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(f.UpDown1[0], Qt::LeftButton);
        // Right skewed is the table mirrored, with scheeftabel[0] in cell 79. Three clicks shift
        // it three cells down, to 76, and zeros come in behind it.
        EXPECT_EQ(f.discreet.priorkansen[76], scheeftabel[0]);
        for (int k = 77; k <= 79; ++k)
            EXPECT_EQ(f.discreet.priorkansen[k], 0) << k;
        // The series goes on below 0, so cells pushed off the visible axis are kept: what stood in
        // cell 0 is now in -3.
        EXPECT_EQ(f.discreet.priorkansen[-3], scheeftabel[79]);

        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(f.UpDown2[0], Qt::LeftButton);
        // The likelihood's mean starts at 15 and drops by 1 a click.
        EXPECT_EQ(f.discreet.likelihoodgemiddelde, 11);
        tbayesreeks verwacht;
        normaalcellen(verwacht, 11, 5);
        // Runs over the full range of the series, cells outside the axis included, and checks that
        // the copy in bayesverdeling was brought up to date together with the form's own series.
        for (int i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i) {
            ASSERT_EQ(f.discreet.likelihoodkansen[i], verwacht[i]) << i;
            ASSERT_EQ(bayesverdeling->likelihoodkopie[i], verwacht[i]) << i;
        }
        // The up arrow of the likelihood narrows it.
        QTest::mouseClick(f.UpDown4[1], Qt::LeftButton);
        // One click divides the deviation by 1.2, from 5 to about 4.17.
        EXPECT_NEAR(static_cast<double>(f.discreet.likelihoodsd), 5 / 1.2, 1e-12);
        // A new shape starts again from its own parameters.
        kies(f.ComboBox2, 1);
        // Back from 11 to 15: the shifts made with the arrows do not carry over to the next shape.
        EXPECT_EQ(f.discreet.likelihoodgemiddelde, 15);
    });
}

TEST(BayesDiscreet, DraggingAPriorBar)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 2);
        kies(f.ComboBox1, 3); // Left skewed
        // Kept by value, as the later choices change the maximum in bayesverdeling.
        const long double maximum = bayesverdeling->priormaximum;
        klik(f.RadioGroup1items[1]);
        // A reference, so the conversion further on uses the layout as it is after the drag's
        // redraw.
        const tdiscreetindeling& ind = f.discreetbeeld;
        // Ten bar widths from the left edge plus one pixel falls just inside bar 10; the height is
        // halfway up the plot.
        const int X = ind.links + 10 * ind.w + 1, Y = (ind.onder + ind.boven) / 2;
        // Without a held button nothing happens.
        QTest::mouseMove(f.PaintBox3, QPoint(X, Y));
        EXPECT_EQ(f.ComboBox1->currentIndex(), 3);
        EXPECT_EQ(f.discreet.priorkansen[10], scheeftabel[10]);

        // Pressed 5 pixels lower than the move's end, so the value checked below can come from the
        // move alone.
        QTest::mousePress(f.PaintBox3, Qt::LeftButton, {}, QPoint(X, Y + 5));
        QTest::mouseMove(f.PaintBox3, QPoint(X, Y));
        // Changing one bar turns the prior into the own shape, entry 7 of the list.
        EXPECT_EQ(f.ComboBox1->currentIndex(), 7);
        // The list's handler would have refilled the own shape at 1.3 times the scale.
        EXPECT_EQ(bayesverdeling->priormaximum, maximum);
        // The bar takes the height at the pointer: the distance from the baseline divided by the
        // scale sP gives the probability.
        EXPECT_NEAR(static_cast<double>(f.discreet.priorkansen[10]), static_cast<double>((Y - ind.onder) / ind.sP), 1e-12);
        EXPECT_EQ(f.discreet.priorkansen[11], scheeftabel[11]);
        // The dragged value is stored in the own prior too, or choosing entry 7 later would lose
        // it.
        EXPECT_EQ(bayesverdeling->eigenprior[10], f.discreet.priorkansen[10]);
        QTest::mouseRelease(f.PaintBox3, Qt::LeftButton, {}, QPoint(X, Y));
        EXPECT_FALSE(f.sleepvlag1);
        // On the baseline the formula gives 0, so a drag still open after the release would empty
        // the bar.
        QTest::mouseMove(f.PaintBox3, QPoint(X, ind.onder));
        EXPECT_NE(f.discreet.priorkansen[10], 0);

        // Another shape, then the own one again: the drawn shape at 1.3 times the scale.
        kies(f.ComboBox1, 0);
        // Chosen through the list this time, so its handler does run and refills the shape from
        // the stored prior.
        kies(f.ComboBox1, 7);
        EXPECT_EQ(f.discreet.priorkansen[11], scheeftabel[11]);
        EXPECT_EQ(bayesverdeling->priormaximum, 1.3L * maximum);
    });
}

} // namespace
} // namespace pm
