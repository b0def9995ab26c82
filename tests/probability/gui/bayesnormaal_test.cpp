// The normal-model page and the stepping of the Bayes window offscreen, opened through menu code
// 6015: the page's controls and handles, the construction over the page, the two runs on their
// shared timer, and the renders.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"
#include "core/taal.h"
#include "probability/bayescat.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/bayesvlak.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "bayesvenster.h"

namespace pm {
namespace {

using bayestest::bewaar;
using bayestest::klik;
using bayestest::naarpagina;

// Runs each test body on a Bayes window of 1100 by 900 and reads the results from the form's own
// fields. Simulated clicks and drags go in through the widgets; the form redraws and leaves its
// layout in normaalbeeld, where the handles and contour counts are read back. Timed runs are
// advanced by calling the tick or button handler directly, so step numbers do not depend on the
// clock. A failing ASSERT leaves just the lambda it stands in, so anything set outside the window
// must be put back by a body that cannot stop early.
void metvenster(const std::function<void(Tbayesform&)>& test) { bayestest::metvenster({1100, 900}, true, test); }

// Leaves the button down: the caller has to send the release, or the drag stays open for the steps
// that follow.
void druk(QWidget* w, QPoint p) { QTest::mousePress(w, Qt::LeftButton, {}, p); }
// A move event names no button of its own; the held left button is in the buttons argument, which
// tells a drag from a hover. sendEvent delivers it before returning, so the form's fields can be
// read on the next line.
void beweeg(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &e);
}

TEST(BayesNormaalPagina, StartStateContoursAndRenders)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 5);
        EXPECT_EQ(f.PageControl1->tabText(5), QStringLiteral("Normal distribution"));
        EXPECT_TRUE(f.LMDCheckGroup1items[2]->isChecked());
        EXPECT_FALSE(f.LMDCheckGroup1items[0]->isChecked());
        EXPECT_TRUE(f.RadioButton5->isChecked());
        EXPECT_EQ(f.RadioButton5->text(), QStringLiteral("Non informative prior"));
        // The point (-10, -10) stands for a handle that is not drawn. It lies outside the box, so
        // no press inside can land on it.
        EXPECT_EQ(f.normaalbeeld.handvat1, QPoint(-10, -10));
        EXPECT_EQ(f.normaalbeeld.handvat2, QPoint(-10, -10));
        EXPECT_EQ(f.normaalbeeld.contouren, 4);
        EXPECT_TRUE(f.normaalbeeld.marginalen);
        // Nothing to grab at start.
        druk(f.PaintBox9, QPoint(5, 5));
        EXPECT_FALSE(f.sleepvlag2 || f.sleepvlag3);
        QTest::mouseRelease(f.PaintBox9, Qt::LeftButton);

        // Boxes already on are skipped, because a click would turn them off; after the loop all of
        // them are on.
        for (QCheckBox* c : f.LMDCheckGroup1items)
            if (!c->isChecked())
                klik(c);
        // Four contours more than at the start: the second checked density brings four, the non
        // informative prior none.
        EXPECT_EQ(f.normaalbeeld.contouren, 8); // the prior 1/sigma is drawn as five lines
        EXPECT_NE(f.normaalbeeld.handvat1, QPoint(-10, -10));
        bewaar(f.TabSheet5, "/bayes-normal.png");
        klik(f.RadioButton6);
        // With the informative prior all three densities have contours, 3 times 4, and the prior
        // gains a handle to drag.
        EXPECT_EQ(f.normaalbeeld.contouren, 12);
        EXPECT_NE(f.normaalbeeld.handvat2, QPoint(-10, -10));
        bewaar(f.TabSheet5, "/bayes-normal-informative.png");
        klik(f.RadioButton4);
        // This choice puts the vertical axis on a log scale, so its limits are exponents and the
        // minimum may be negative.
        EXPECT_EQ(f.assen.verticaal.minimum, -1);
        EXPECT_EQ(f.assen.verticaal.maximum, 4);
        bewaar(f.TabSheet5, "/bayes-normal-log.png");
    });
}

TEST(BayesNormaalPagina, DraggingTheHandles)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 5);
        klik(f.LMDCheckGroup1items[1]);
        // Copied before the drag, since the redraw during the move changes the handle in
        // normaalbeeld.
        const QPoint h = f.normaalbeeld.handvat1;
        ASSERT_NE(h, QPoint(-10, -10));
        druk(f.PaintBox9, h);
        ASSERT_TRUE(f.sleepvlag2);
        // Taken after the press, so the difference further on counts the drawings of the move
        // alone. Setting the edit from the drag must not cause a second one.
        const int tekeningen = f.normaaltekeningen;
        beweeg(f.PaintBox9, h + QPoint(33, 0));
        // The edit holds the mean rounded to five decimals, so the expected value is rounded the
        // same way: 40.1234567 would become 40.12346. Without that the 1e-12 tolerance would fail.
        const long double mu = std::nearbyint(f.normaalbeeld.mu(h.x() + 33) * 1e5L) / 1e5L;
        EXPECT_NEAR(f.RVSpinEdit8->value(), mu, 1e-12);
        // A bound that does not lean on the layout's own conversion from pixel to mean.
        EXPECT_GT(f.RVSpinEdit8->value(), 38);
        EXPECT_EQ(f.normaaltekeningen, tekeningen + 1);
        QTest::mouseRelease(f.PaintBox9, Qt::LeftButton, {}, h + QPoint(33, 0));
        EXPECT_FALSE(f.sleepvlag2);

        // The prior mean follows the drag and cannot pass 42.
        klik(f.LMDCheckGroup1items[0]);
        // The prior's handle needs both its check box and the informative choice, so this click
        // has to come before handvat2 is read.
        klik(f.RadioButton6);
        const QPoint p = f.normaalbeeld.handvat2;
        druk(f.PaintBox9, p);
        ASSERT_TRUE(f.sleepvlag3);
        // One pixel inside the right edge, because a move outside the plot is ignored and would
        // leave the mean where it was.
        beweeg(f.PaintBox9, QPoint(f.normaalbeeld.xright - 1, p.y()));
        EXPECT_GT(f.RVSpinEdit9->value(), 41.9);
        QTest::mouseRelease(f.PaintBox9, Qt::LeftButton);
        // Typing past the limit is held to it as well: 45 becomes 42.
        f.RVSpinEdit9->setValue(45);
        EXPECT_EQ(f.RVSpinEdit9->value(), 42);
        // Outside the plot a drag does nothing.
        druk(f.PaintBox9, f.normaalbeeld.handvat2);
        const long double s = f.RVSpinEdit3->value();
        // Left of the plot and below it at once, so neither coordinate is usable; s must stay
        // exactly as it was.
        beweeg(f.PaintBox9, QPoint(f.normaalbeeld.xleft - 3, f.normaalbeeld.ybottom + 20));
        EXPECT_EQ(f.RVSpinEdit3->value(), s);
        QTest::mouseRelease(f.PaintBox9, Qt::LeftButton);

        // s = 0 on the log axis: no prior handle and no fault.
        f.RVSpinEdit3->setValue(0);
        // Zero has no logarithm, so the prior has no place on this axis and its handle goes back
        // to the hidden point.
        klik(f.RadioButton4);
        EXPECT_EQ(f.normaalbeeld.handvat2, QPoint(-10, -10));
    });
}

// A box shows the bitmap its page draws; a handle takes the left button only; the boxes keep
// every press from the page under them, handled or not.
TEST(BayesNormaalPagina, TheBoxShowsItsPagesBitmapOnlyTheLeftButtonDragsAndTheBoxesKeepTheirMouse)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 5);
        klik(f.LMDCheckGroup1items[1]);
        // Both images get the same format, so the comparison is about the pixels and not about how
        // they are stored. grab works in device pixels, so the size check counts on a pixel ratio
        // of 1.
        const QImage vak = f.PaintBox9->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(vak.size(), f.PaintBox9->size());
        EXPECT_EQ(vak, f.tekenblad.convertToFormat(QImage::Format_RGB32));
        // Two blank images would also be equal; the white one shows that something was drawn.
        QImage wit(vak.size(), QImage::Format_RGB32);
        wit.fill(Qt::white);
        EXPECT_NE(vak, wit) << "the page drew its plots";

        const QPoint h = f.normaalbeeld.handvat1;
        ASSERT_NE(h, QPoint(-10, -10));
        QTest::mousePress(f.PaintBox9, Qt::RightButton, {}, h);
        EXPECT_FALSE(f.sleepvlag2);
        QTest::mouseRelease(f.PaintBox9, Qt::RightButton, {}, h);
        druk(f.PaintBox9, h);
        ASSERT_TRUE(f.sleepvlag2);
        // A release of the other button in mid drag must not end it; the left release two lines on
        // does.
        QTest::mouseRelease(f.PaintBox9, Qt::RightButton, {}, h);
        EXPECT_TRUE(f.sleepvlag2) << "the right button lets go of nothing";
        QTest::mouseRelease(f.PaintBox9, Qt::LeftButton, {}, h);
        EXPECT_FALSE(f.sleepvlag2);

        for (QWidget* vak : {static_cast<QWidget*>(f.PaintBox9), static_cast<QWidget*>(f.PaintBox7)})
            for (const Qt::MouseButton knop : {Qt::LeftButton, Qt::RightButton}) {
                // Built by hand because the test has to read the accepted flag afterwards. Qt
                // passes an ignored mouse event on to the parent widget, which here is the page.
                // The point (2, 2) is no handle, so this covers the press that nothing acts on.
                QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), vak->mapToGlobal(QPointF(2, 2)), knop, knop, {});
                QApplication::sendEvent(vak, &e);
                EXPECT_TRUE(e.isAccepted()) << vak->objectName().toStdString() << " " << int(knop);
                // At a release the button is named as the cause but no longer counted among those
                // held, hence NoButton.
                QMouseEvent l(QEvent::MouseButtonRelease, QPointF(2, 2), vak->mapToGlobal(QPointF(2, 2)), knop,
                              Qt::NoButton, {});
                QApplication::sendEvent(vak, &l);
                EXPECT_TRUE(l.isAccepted());
            }
    });
}

TEST(BayesStappen, DecisionRunFastInterruptedAndContinued)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 3);
        klik(f.CheckBox2);
        EXPECT_TRUE(f.SpeedButton2->isChecked());
        klik(f.Startbutton);
        // Start draws the first step itself, without waiting for a tick.
        EXPECT_EQ(f.stapbeslis, 1);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 100);
        // The ticks come by hand: on a loaded machine the real one would also fire in a click's
        // event pass and count a step twice.
        const QSignalBlocker handmatig(f.Timer1);
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        for (int i = 0; i < 50; ++i)
            f.Timer1Timer();
        // One step from the start and 50 ticks.
        EXPECT_EQ(f.stapbeslis, 51);
        klik(f.onderbrbutton);
        EXPECT_EQ(f.onderbroken, 2);
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), QStringLiteral("Continue"));
        f.Timer1Timer();
        EXPECT_EQ(f.stapbeslis, 51); // paused: ticks do nothing
        klik(f.doorgaanbutton);
        EXPECT_EQ(f.onderbroken, 0);
        // From 51, 148 ticks reach 199, the last step at which the run is still busy.
        for (int i = 0; i < 148; ++i)
            f.Timer1Timer();
        EXPECT_EQ(f.stapbeslis, 199);
        EXPECT_TRUE(f.bezig);
        // The tick after 199 closes the run: the step becomes -1, the value for no run, and the
        // buttons return to their idle state.
        f.Timer1Timer();
        EXPECT_EQ(f.stapbeslis, -1);
        EXPECT_FALSE(f.bezig);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());

        // Normal ticks every two seconds.
        klik(f.SpeedButton1);
        klik(f.Startbutton);
        // The timer's signals are still blocked here, so this second run does not step by itself.
        EXPECT_EQ(f.Timer1->interval(), 2000);
        // A page change stops the run.
        naarpagina(f, 4);
        EXPECT_EQ(f.stapbeslis, -1);
        EXPECT_FALSE(f.bezig);
    });
}

TEST(BayesStappen, StepSpeedDrawsOneStripPerClick)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 3);
        klik(f.CheckBox2);
        klik(f.SpeedButton0);
        klik(f.Startbutton);
        EXPECT_EQ(f.stapbeslis, 1);
        // At step speed the timer stays off and the continue button serves as "Next", one step a
        // click.
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.doorgaanbutton->isEnabled());
        EXPECT_EQ(f.doorgaanbutton->toolTip(), QStringLiteral("Next"));
        klik(f.doorgaanbutton);
        EXPECT_EQ(f.stapbeslis, 2);
        klik(f.SpeedButton0); // the speed that is down steps too
        EXPECT_EQ(f.stapbeslis, 3);
        EXPECT_TRUE(f.SpeedButton0->isChecked());
        // Choosing a timed speed in mid run starts the timer without a new start. Real ticks may
        // come from here on, so no step number is checked after this.
        klik(f.SpeedButton2);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.onderbroken, 0);
        klik(f.Stopbutton);
        EXPECT_FALSE(f.bezig);
    });
}

TEST(BayesStappen, NormalRunBuildsTheMarginalAndEndsWithThePrompt)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 5);
        QStringList meldingen;
        // The responder answers the prompt at once, so the run does not wait for a user. It holds
        // references to f and meldingen, and must therefore be replaced before this body ends.
        auto vorige = zetmeldingresponder([&](const tmelding& m) {
            meldingen << m.tekst + QStringLiteral("|") + m.kop;
            EXPECT_FALSE(f.Timer1->isActive());
            return mrOk;
        });
        klik(f.SpeedButton01);
        klik(f.startbutton1);
        EXPECT_EQ(f.stapnormaal, 1);
        EXPECT_EQ(f.extrastap, 1);
        EXPECT_TRUE(f.extramu);
        klik(f.RadioButton2); // takes effect at the next step
        EXPECT_TRUE(f.extramu);
        // At this speed the handler takes a step instead of pausing: 74 calls after step 1 give
        // 75. The first of them also picks up the other parameter chosen above.
        for (int k = 2; k <= 75; ++k)
            f.onderbrbuttonClick();
        EXPECT_EQ(f.extrastap, 75);
        EXPECT_FALSE(f.extramu);
        bewaar(f.TabSheet5, "/bayes-normal-construction.png");
        // The overlay shows blue bars under the sigma marginal that the bare page does not have.
        const QImage met = f.PaintBox9->grab().toImage();
        // A copy, so the sampled positions belong to the picture just grabbed.
        const tnormaalbeeld b = f.normaalbeeld;
        int blauw = 0;
        // Looks at every third column, two pixels above y3, and adds 1 for each pure blue pixel.
        for (int x = b.xleft + 2; x < b.xright - 2; x += 3)
            blauw += met.pixelColor(x, b.y3 - 2) == QColor(0, 0, 255);
        EXPECT_GT(blauw, 20);
        // Any repaint of the page removes the overlay.
        f.tekennormaal();
        EXPECT_EQ(f.extrastap, -1);

        // Removing the overlay did not end the run: another 74 calls bring it from step 75 to 149,
        // where it finishes.
        for (int k = 76; k <= 149; ++k)
            f.onderbrbuttonClick();
        // Comparing the whole list also proves that the prompt came once.
        EXPECT_EQ(meldingen, QStringList{QStringLiteral("press ENTER to continue|Warning")});
        EXPECT_FALSE(f.bezig);
        EXPECT_EQ(f.stapnormaal, -1);
        EXPECT_TRUE(f.startbutton1->isEnabled());
        for (QToolButton* k : {f.Stopbutton1, f.onderbrbutton1, f.doorgaanbutton1})
            EXPECT_FALSE(k->isEnabled());
        for (QToolButton* k : {f.SpeedButton01, f.SpeedButton11, f.SpeedButton21})
            EXPECT_TRUE(k->isEnabled());
        // Puts the earlier responder back, so later tests do not call into a closed window.
        zetmeldingresponder(std::move(vorige));
    });
}

} // namespace
} // namespace pm
