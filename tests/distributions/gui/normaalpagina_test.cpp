// The normal page driven offscreen: solving through its fields, the chart and dragging.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

#include "core/format.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/verdelingsform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs f on the live page. The handler is registered with whileShown first, then startmodule(2002)
// opens the window and the handler runs while that call is busy. gezien is set only after the cast
// has succeeded, as ASSERT_NE leaves just the lambda, so the final EXPECT_TRUE fails when the
// window never came up or was of another type. Without it, a test whose checks never ran would
// pass.
void metnormaal(const std::function<void(Tverdelingsform&)>& f)
{
    test::ScriptedWindows windows;
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tverdelingsform*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        QApplication::processEvents();
        // The size must be set on a window in its normal state, as a maximised one takes its size
        // from the screen. A fixed 1000 x 700 and a second round of events let f read a settled
        // layout, which the pixel checks below depend on.
        v->setWindowState(Qt::WindowNoState);
        v->resize(1000, 700);
        QApplication::processEvents();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(2002);
    EXPECT_TRUE(gezien);
}

// Types as a user does, one key event after another into the line edit inside the field. selectAll
// lets the first key replace the old text; without it the new digits would be inserted into the
// old number. The page can see each intermediate text, such as "0." on the way to "0.1".
void typ(tkansedit* veld, const char* tekst)
{
    veld->setFocus();
    QLineEdit* e = veld->findChild<QLineEdit*>();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(tekst));
    QApplication::processEvents();
}

// Replaces the whole text in one change, without key events, so whatever filters typed keys is
// passed by. It also works on a disabled field. Setting the text that is already there emits no
// textChanged.
void zet(QLineEdit* e, const char* tekst)
{
    e->setText(QString::fromLatin1(tekst));
    QApplication::processEvents();
}

// Narrows the long double of the field to the double that EXPECT_NEAR compares. Checks that need
// the exact value call value() themselves.
double w(const tkansedit* veld)
{
    return static_cast<double>(veld->value());
}

// Whether the picture holds a pixel of this colour.
bool heeftkleur(const QImage& beeld, QRgb kleur)
{
    // The mask drops the alpha byte, so only red, green and blue count. The scan stops at the
    // first hit, and an image without pixels gives false.
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) & 0xFFFFFF) == (kleur & 0xFFFFFF))
                return true;
    return false;
}

// The fills of the two areas: blue for the left side or the tails, yellow for the right side or
// the middle. qRgb sets alpha to 255, so a plain comparison with pixel() holds for opaque pixels.
const QRgb blauw = qRgb(0, 0, 255), geel = qRgb(255, 255, 0);

// Delivers one mouse event to w, with x and y in w's own coordinates. knoppen is what is held down
// after the event: LeftButton for a press or a drag, NoButton for a release or a hover. A move
// names NoButton as its cause, since Qt reserves that argument for the button that changed.
void muis(QWidget* w, QEvent::Type soort, int x, int y, Qt::MouseButtons knoppen)
{
    const QPointF p(x, y);
    QMouseEvent e(soort, p, w->mapToGlobal(p), soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoppen,
                  Qt::NoModifier);
    // sendEvent returns after the handler has run, so the event may live on the stack and the
    // caller can read the new state at once. The processEvents after it handles the repaint that
    // the drag asked for.
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

} // namespace

// The start state is mu 0, sigma 1 and a bound at -2: P(Z < -2) = 0.02275, shown as 0.0228, and
// the rest is 0.9772. The second bound stays closed as long as one bound is chosen.
TEST(NormalPageWindow, StartsWithTheTailOfMinusTwo)
{
    metnormaal([](Tverdelingsform& v) {
        EXPECT_NEAR(w(v.RVSpinEdit4), 0.0228, 1e-4);
        EXPECT_NEAR(w(v.RVSpinEdit5), 0.9772, 1e-4);
        EXPECT_EQ(v.RVSpinEdit4->text(), "0.0228");
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_FALSE(v.Edit32->isEnabled());
        EXPECT_EQ(v.Labelmu->text(), QString(QChar(0x03BC)));
        EXPECT_EQ(v.Radiosigma1->text(), QString(QChar(0x03C3)));
    });
}

// Two independent choices make the captions: the profile switch picks "Probability" or "Area", and
// the number of bounds picks sides or tails and middle. The table holds all four combinations.
TEST(NormalPageWindow, CaptionsFollowTheAreaKindAndTheProfile)
{
    const struct {
        bool oppervlakte, twee;
        const char *bound, *links, *rechts;
    } gevallen[] = {
        {true, false, "Bound", "Probability\nleft side", "Probability\nright side"},
        {false, false, "Bound", "Area\nleft", "Area\nright"},
        {true, true, "Left\nbound", "Probability\ntails", "Probability\nmiddle"},
        {false, true, "Left\nbound", "Area\ntails", "Area\nmiddle"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.links);
        // Declared ahead of metnormaal, so the profile is in place before the window opens and
        // outlives it. Each case gets its own profile and its own window.
        test::WithProfile profiel;
        profiel.profile().zetschakelaar(sw::oppervlakte, g.oppervlakte);
        metnormaal([&](Tverdelingsform& v) {
            // The page opens with one bound, so only the two-bound cases need a click.
            if (g.twee)
                v.LMDRadioButton2->click();
            EXPECT_EQ(v.Label73->text(), g.bound);
            EXPECT_EQ(v.Label47->text(), g.links);
            EXPECT_EQ(v.Label51->text(), g.rechts);
            EXPECT_EQ(v.Label52->text(), "Right\nbound");
            EXPECT_EQ(v.Edit32->isEnabled(), g.twee);
            // A closed field is grey as well as disabled; both must follow the number of bounds.
            EXPECT_EQ(v.Edit32->palette().color(QPalette::Base), g.twee ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
        });
    }
}

// One chain through the three quantities that can be sought: bound, mu and sigma. Each step starts
// from the values the former one left, so the order of the steps is part of the expected numbers.
TEST(NormalPageWindow, FieldsSolveTheSoughtQuantity)
{
    metnormaal([](Tverdelingsform& v) {
        zet(v.Edit29, "100");
        zet(v.Edit30, "15");
        zet(v.Edit27, "120");
        // z = (120 - 100) / 15 = 1.3333, and the area left of it is 0.9088.
        EXPECT_NEAR(w(v.RVSpinEdit4), 0.9088, 1e-4);
        EXPECT_NEAR(w(v.RVSpinEdit5), 0.0912, 1e-4);
        typ(v.RVSpinEdit4, "0.1");
        // The probability 0.1 lies at z = -1.28155, so the bound becomes 100 - 1.28155 * 15 =
        // 80.7767.
        EXPECT_EQ(v.Edit27->text(), "80.7767");
        // The tolerance is far tighter than elsewhere because 0.9 must come from the typed 0.1.
        // Computing it again from the bound rounded to 80.7767 would be some 4e-7 off and fail.
        EXPECT_NEAR(w(v.RVSpinEdit5), 0.9, 1e-12);

        // mu sought: the mu field is closed and a typed probability moves mu.
        v.Radiomu1->click();
        EXPECT_FALSE(v.Edit29->isEnabled());
        EXPECT_TRUE(v.Edit30->isEnabled());
        zet(v.Edit30, "2");
        zet(v.Edit27, "10");
        // The probability is still 0.1, so mu = 10 + 1.28155 * 2 = 12.5631.
        EXPECT_EQ(v.Edit29->text(), "12.5631");
        v.Radiosigma1->click();
        EXPECT_FALSE(v.Edit30->isEnabled());
        zet(v.Edit29, "12");
        // With the same 0.1 and mu 12, sigma = (10 - 12) / -1.28155 = 1.5606.
        EXPECT_EQ(v.Edit30->text(), "1.5606");
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

TEST(NormalPageWindow, ComplementKeepsTheTypedDecimals)
{
    metnormaal([](Tverdelingsform& v) {
        typ(v.RVSpinEdit4, "0.05");
        EXPECT_EQ(v.RVSpinEdit5->text(), "0.9500");
        EXPECT_EQ(v.Edit27->text(), "-1.6449");
        typ(v.RVSpinEdit4, "0.00123");
        EXPECT_EQ(v.RVSpinEdit5->text(), "0.99877");
        // Compared without tolerance: the field must hold the long double nearest to 0.99877, not
        // a probability recomputed from a rounded bound.
        EXPECT_EQ(v.RVSpinEdit5->value(), 0.99877L);
        // The step rule gives both fields the small step, and the value stays.
        EXPECT_EQ(v.RVSpinEdit5->step(), 0.0001L);
        zet(v.Edit29, "1");
        EXPECT_EQ(v.RVSpinEdit5->value(), 0.99877L);
        // The new mu keeps the probability and moves the bound: 0.00123 lies at z = -3.0282, so
        // the bound is 1 - 3.0282 = -2.0282.
        EXPECT_EQ(v.Edit27->text(), "-2.0282");
        // The lower field typed gives the bound the same way.
        typ(v.RVSpinEdit5, "0.95");
        // The lower field is the area on the right, so 0.95 there means 0.05 on the left and a
        // bound of 1 - 1.6449 = -0.6449.
        EXPECT_EQ(v.RVSpinEdit4->text(), "0.0500");
        EXPECT_EQ(v.Edit27->text(), "-0.6449");
    });
}

// Choosing two bounds keeps the present bound and adds its mirror image about mu, so the pair
// starts with equal tails. Going back to one bound empties and closes the right field.
TEST(NormalPageWindow, TwoBoundsStartSymmetricAboutMu)
{
    metnormaal([](Tverdelingsform& v) {
        // A new mu moves the bound and keeps the probability.
        zet(v.Edit29, "1");
        EXPECT_EQ(v.Edit27->text(), "-1.0000");
        v.LMDRadioButton2->click();
        EXPECT_EQ(v.Edit27->text(), "-1.0000");
        // With mu 1 and the left bound at -1, the mirror image is 2 * 1 - (-1) = 3.
        EXPECT_EQ(v.Edit32->text(), "3.0000");
        EXPECT_TRUE(v.Edit32->isEnabled());
        EXPECT_EQ(v.Label73->text(), "Left\nbound");
        // The upper field now holds both tails together, 2 * 0.02275 = 0.0455.
        EXPECT_NEAR(w(v.RVSpinEdit4), 0.0455, 1e-4);
        typ(v.RVSpinEdit4, "0.05");
        // 0.05 is split evenly over the tails, so the bounds are 1 - 1.96 and 1 + 1.96.
        EXPECT_EQ(v.Edit27->text(), "-0.9600");
        EXPECT_EQ(v.Edit32->text(), "2.9600");
        // A bound left of mu is mirrored.
        zet(v.Edit27, "3");
        zet(v.Edit32, "5");
        v.LMDRadioButton1->click();
        EXPECT_TRUE(v.Edit32->text().isEmpty());
        // A click on the picture of an area kind chooses it.
        QTest::mouseClick(v.Image2, Qt::LeftButton);
        EXPECT_TRUE(v.LMDRadioButton2->isChecked());
        // The single bound was 3, right of mu. Its mirror image 2 * 1 - 3 = -1 becomes the left
        // bound and 3 the right one, so the pair stays in order.
        EXPECT_EQ(v.Edit27->text(), "-1.0000");
        EXPECT_EQ(v.Edit32->text(), "3.0000");
        QTest::mouseClick(v.Image1, Qt::LeftButton);
        EXPECT_TRUE(v.LMDRadioButton1->isChecked());
        EXPECT_FALSE(v.Edit32->isEnabled());
    });
}

// Bad input shows a text on the banner and leaves the last good result alone; the next valid input
// takes the banner away. Checked for a sigma of 0, for bounds in the wrong order and for a
// probability that no mu can give.
TEST(NormalPageWindow, FailuresGoOnTheBannerAndKeepTheBounds)
{
    metnormaal([](Tverdelingsform& v) {
        const long double links = v.linkergrens;
        zet(v.Edit30, "0");
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Choose sigma>0");
        EXPECT_EQ(v.linkergrens, links);
        zet(v.Edit30, "1");
        EXPECT_FALSE(v.faltbutton->isVisible());
        v.LMDRadioButton2->click();
        for (QRadioButton* r : {v.radiogrens1, v.Radiomu1, v.Radiosigma1}) {
            r->click();
            // -5 lies left of the left bound, which must be refused whichever quantity is sought.
            // The 2 at the end of the round makes the bounds valid again, so the next round starts
            // without this failure.
            zet(v.Edit32, "-5");
            EXPECT_EQ(v.faltbutton->text(), "Left>Right") << r->text().toStdString();
            EXPECT_TRUE(v.faltbutton->isVisible());
            zet(v.Edit32, "2");
        }
        // mu sought with tails below the least possible.
        v.Radiomu1->click();
        zet(v.Edit27, "-1");
        zet(v.Edit32, "1");
        typ(v.RVSpinEdit4, "0.3");
        // With bounds -1 and 1 and sigma 1, the tails are smallest when mu lies midway: 2 * 0.1587
        // = 0.3173. No mu gives 0.3.
        EXPECT_EQ(v.faltbutton->text(), "This situation is not possible");
        typ(v.RVSpinEdit4, "0.5");
        // Tails of 0.5 can be reached: at mu = -0.9333 they are 0.4734 + 0.0266. By symmetry
        // +0.9333 gives the same sum; the test pins down the negative solution.
        EXPECT_EQ(v.Edit29->text(), "-0.9333");
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

// The filter works on single characters, not on the number as a whole: digits, comma, point, minus
// and space pass, letters do not. What is left, "1,5-3 .2", need not be a valid number.
TEST(NormalPageWindow, KeyFilterDropsLetters)
{
    metnormaal([](Tverdelingsform& v) {
        for (QLineEdit* e : {v.Edit29, v.Edit30, v.Edit27, v.Edit32}) {
            // The right bound is closed while there is one bound, and a disabled widget ignores
            // key events.
            e->setEnabled(true);
            e->selectAll();
            QTest::keyClicks(e, "1a,5e-3 x.2");
            EXPECT_EQ(e->text(), "1,5-3 .2");
        }
    });
}

// Moves mu, sigma and the axis away from the start, then checks that Veegbutton restores fields,
// sought quantity and axis together, even with the adapt box off.
TEST(NormalPageWindow, OriginalWritesTheStartValuesAndAdaptsOnce)
{
    metnormaal([](Tverdelingsform& v) {
        v.Radiomu1->click();
        zet(v.Edit30, "3");
        // The probability 0.0228 is two sigmas below mu, so mu = -2 + 2 * 3 = 4. mu + 4 sigma is
        // then 16, and the round scale runs on to 20.
        EXPECT_EQ(v.Edit29->text(), "4.0000");
        EXPECT_EQ(v.normaalas.xmax, 20.0L);
        v.checkbox13->setChecked(false);
        // With the box off the axis would otherwise stay as it was. The button still brings it
        // back to -4 .. 4, while the box itself remains off.
        v.Veegbutton->click();
        EXPECT_EQ(v.Edit29->text(), "0");
        EXPECT_EQ(v.Edit30->text(), "1");
        EXPECT_EQ(v.Edit27->text(), "-2");
        EXPECT_EQ(v.Edit32->text(), "2");
        EXPECT_EQ(v.gezocht, 0);
        EXPECT_TRUE(v.radiogrens1->isChecked());
        EXPECT_TRUE(v.Edit29->isEnabled());
        EXPECT_EQ(v.normaalas.xmin, -4.0L);
        EXPECT_EQ(v.normaalas.xmax, 4.0L);
        EXPECT_NEAR(w(v.RVSpinEdit4), 0.0228, 1e-4);
        // Adapt graph is still off afterwards.
        zet(v.Edit30, "2");
        EXPECT_EQ(v.normaalas.xmax, 4.0L);
    });
}

// While the box is off, a new sigma redraws the curve on the old axis. Ticking it rescales at
// once, without another edit.
TEST(NormalPageWindow, AdaptGraphKeepsOrRescalesTheAxis)
{
    metnormaal([](Tverdelingsform& v) {
        v.checkbox13->setChecked(false);
        zet(v.Edit30, "2");
        EXPECT_EQ(v.normaalas.xmin, -4.0L);
        EXPECT_EQ(v.normaalas.xmax, 4.0L);
        // The round scale over mu +- 4 sigma = -8 .. 8.
        v.checkbox13->setChecked(true);
        EXPECT_EQ(v.normaalas.xmin, -9.0L);
        EXPECT_EQ(v.normaalas.xmax, 9.0L);
    });
}

// Checks colours by reading uitvoerbitmap, the picture the page drew last. This relies on zet
// handling the pending events, so the picture already belongs to the new bound.
TEST(NormalPageWindow, LayoutAndAreas)
{
    metnormaal([](Tverdelingsform& v) {
        v.CheckBox14->setChecked(true);
        v.LMDCheckBox1->setChecked(true);
        // The plot's bottom line sits higher when both extras are on: 13 text lines are kept free
        // below it instead of 3, so the two take ten lines together.
        EXPECT_EQ(v.PaintBox1->height() - v.normaalplot.onder, 13 * v.regelhoogte);
        v.CheckBox14->setChecked(false);
        v.LMDCheckBox1->setChecked(false);
        EXPECT_EQ(v.PaintBox1->height() - v.normaalplot.onder, 3 * v.regelhoogte);

        zet(v.Edit27, "0");
        // y lies 20 pixels above the x axis, inside the filled area for the bounds used here. The
        // samples are taken 3 pixels to either side of a bound, to miss the line drawn on it.
        const int x = v.normaalplot.px(0, v.normaalas), y = v.normaalplot.onder - 20;
        EXPECT_EQ(uitvoerbitmap.pixel(x - 3, y), blauw);
        EXPECT_EQ(uitvoerbitmap.pixel(x + 3, y), geel);
        // Above the curve stays white.
        EXPECT_EQ(uitvoerbitmap.pixel(x, v.normaalplot.boven + 3), qRgb(255, 255, 255));

        // Two bounds: blue tails and a yellow middle.
        v.LMDRadioButton2->click();
        zet(v.Edit27, "-1");
        zet(v.Edit32, "1");
        const int l = v.normaalplot.px(-1, v.normaalas), r = v.normaalplot.px(1, v.normaalas);
        EXPECT_EQ(uitvoerbitmap.pixel(l - 3, y), blauw);
        EXPECT_EQ(uitvoerbitmap.pixel(l + 3, y), geel);
        EXPECT_EQ(uitvoerbitmap.pixel(r - 3, y), geel);
        EXPECT_EQ(uitvoerbitmap.pixel(r + 3, y), blauw);

        // A bound 60 sigma away: no yellow at all.
        v.LMDRadioButton1->click();
        zet(v.Edit27, "60");
        // So far out the right tail is zero for all practical purposes. That is a valid answer,
        // not a failure, and since the bound lies beyond the axis the whole visible area belongs
        // to the left side.
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_FALSE(heeftkleur(uitvoerbitmap, geel));
        EXPECT_TRUE(heeftkleur(uitvoerbitmap, blauw));
        zet(v.Edit27, "-60");
        // The whole picture is searched, so the z axis must be off here: its ticks are blue too
        // and would be found.
        EXPECT_FALSE(heeftkleur(uitvoerbitmap, blauw));
    });
}

// The second axis counts in sigmas but is placed by x values. With mu 10 and sigma 2, z = -4
// stands at x = 2 and z = 0 at x = 10.
TEST(NormalPageWindow, ZAxisLabelsStandUnderMuPlusKSigma)
{
    metnormaal([](Tverdelingsform& v) {
        zet(v.Edit29, "10");
        zet(v.Edit30, "2");
        v.CheckBox14->setChecked(true);
        // mu - 4 sigma = 2 is rounded outwards to 0; mu + 4 sigma = 18 is already a round end.
        EXPECT_EQ(v.normaalas.xmin, 0.0L);
        EXPECT_EQ(v.normaalas.xmax, 18.0L);
        // The z axis' blue ticks at x = 2 and x = 10, three lines below the x axis.
        const int y = v.normaalplot.onder + 3 * v.regelhoogte + 2;
        EXPECT_EQ(uitvoerbitmap.pixel(v.normaalplot.px(2, v.normaalas), y), blauw);
        EXPECT_EQ(uitvoerbitmap.pixel(v.normaalplot.px(10, v.normaalas), y), blauw);
        // x = 11 is z = 0.5, which has no tick. This also shows that the sampled row does not run
        // along a blue line, which would make the two checks above meaningless.
        EXPECT_NE(uitvoerbitmap.pixel(v.normaalplot.px(11, v.normaalas), y), blauw);
    });
}

// Handles lie on the axis line, and their x positions change with the values, so the test reads
// v.grepen again before each press. A press decides what is dragged (sleepsoort 2 is the bound, 5
// the right sigma handle), moves change the value, and the release ends the drag.
TEST(NormalPageWindow, DraggingFollowsItsRules)
{
    metnormaal([](Tverdelingsform& v) {
        QWidget* vak = v.PaintBox1;
        const int asy = v.grepen.asy;
        // A bound: the press must be more than 10 pixels from the axis.
        const int g = v.grepen.grens1;
        muis(vak, QEvent::MouseButtonPress, g, asy - 5, Qt::LeftButton);
        EXPECT_FALSE(v.slepend);
        muis(vak, QEvent::MouseButtonRelease, g, asy - 5, Qt::NoButton);
        muis(vak, QEvent::MouseButtonPress, g + 3, asy - 40, Qt::LeftButton);
        EXPECT_TRUE(v.slepend);
        EXPECT_EQ(v.sleepsoort, 2);
        // Two pixels beside -1, so the expected value is not a round number. waarde turns the
        // pixel back into an x value, which the field must show to four decimals.
        const int doel = v.normaalplot.px(-1, v.normaalas) + 2;
        const long double waarde = v.normaalplot.waarde(doel, v.normaalas);
        muis(vak, QEvent::MouseMove, doel, asy - 40, Qt::LeftButton);
        EXPECT_EQ(v.Edit27->text().toStdString(), format(QStringLiteral("%.4f"), {waarde}).toStdString());
        // The left area from the standard formula 0.5 * erfc(-z / sqrt(2)). The bound can stand in
        // for z because mu is 0 and sigma 1 here.
        EXPECT_NEAR(w(v.RVSpinEdit4), 0.5 * std::erfc(-static_cast<double>(waarde) / std::sqrt(2.0)), 1e-4);
        muis(vak, QEvent::MouseButtonRelease, doel, asy - 40, Qt::NoButton);
        EXPECT_FALSE(v.slepend);

        // A sigma handle is refused within 11 pixels of mu's handle.
        const QString sigma = v.Edit30->text();
        muis(vak, QEvent::MouseButtonPress, v.grepen.sigmarechts, asy + 2, Qt::LeftButton);
        EXPECT_EQ(v.sleepsoort, 5);
        muis(vak, QEvent::MouseMove, v.grepen.mux + 10, asy, Qt::LeftButton);
        // The limit from both sides: 10 pixels from mu is refused and leaves the text alone, 11 is
        // accepted. A sigma handle on top of mu would mean a sigma of 0.
        EXPECT_EQ(v.Edit30->text(), sigma);
        muis(vak, QEvent::MouseMove, v.grepen.mux + 11, asy, Qt::LeftButton);
        EXPECT_NE(v.Edit30->text(), sigma);
        muis(vak, QEvent::MouseButtonRelease, v.grepen.mux + 11, asy, Qt::NoButton);

        // Over a handle the cursor is the hand.
        muis(vak, QEvent::MouseMove, v.grepen.mux + 2, asy, Qt::NoButton);
        EXPECT_EQ(vak->cursor().shape(), Qt::PointingHandCursor);
        muis(vak, QEvent::MouseMove, v.grepen.mux + 2, asy - 100, Qt::NoButton);
        // The same x, but 100 pixels above the axis: a handle is recognised by its height as well.
        EXPECT_EQ(vak->cursor().shape(), Qt::ArrowCursor);

        // The mu handle does nothing while mu is sought.
        v.Radiomu1->click();
        const QString mu = v.Edit29->text();
        muis(vak, QEvent::MouseButtonPress, v.grepen.mux, asy, Qt::LeftButton);
        EXPECT_FALSE(v.slepend);
        // A move with the button down, after a press that started no drag, must change nothing
        // either.
        muis(vak, QEvent::MouseMove, v.grepen.mux + 40, asy, Qt::LeftButton);
        muis(vak, QEvent::MouseButtonRelease, v.grepen.mux + 40, asy, Qt::NoButton);
        EXPECT_EQ(v.Edit29->text(), mu);
        // Nor do the sigma handles while mu is sought.
        muis(vak, QEvent::MouseButtonPress, v.grepen.sigmarechts, asy, Qt::LeftButton);
        EXPECT_FALSE(v.slepend);
        muis(vak, QEvent::MouseButtonRelease, v.grepen.sigmarechts, asy, Qt::NoButton);
    });
}

// While mu is dragged the axis stays fixed, so a pixel keeps meaning the same x value from one
// move to the next. The axis is adapted on the release.
TEST(NormalPageWindow, DragOfMuKeepsTheAxesUntilTheDrop)
{
    metnormaal([](Tverdelingsform& v) {
        QWidget* vak = v.PaintBox1;
        const int asy = v.grepen.asy;
        muis(vak, QEvent::MouseButtonPress, v.grepen.mux, asy, Qt::LeftButton);
        ASSERT_EQ(v.sleepsoort, 1);
        // The target pixel is computed on the axis as it is before the drag, the one that still
        // holds during the move.
        const int doel = v.normaalplot.px(2, v.normaalas);
        muis(vak, QEvent::MouseMove, doel, asy, Qt::LeftButton);
        EXPECT_EQ(v.Edit29->text(), "2.0000");
        EXPECT_EQ(v.normaalas.xmin, -4.0L);
        muis(vak, QEvent::MouseButtonRelease, doel, asy, Qt::NoButton);
        // mu is 2 now, so the axis starts at 2 - 4 * 1 = -2.
        EXPECT_EQ(v.normaalas.xmin, -2.0L);
        // The bound moved with mu and the probability stayed.
        EXPECT_NEAR(w(v.RVSpinEdit4), 0.0228, 1e-4);
    });
}

// Writes pictures to look at. The test itself checks that the charts could be saved, not how they
// look.
TEST(NormalPageWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    metnormaal([&](Tverdelingsform& v) {
        EXPECT_TRUE(uitvoerbitmap.save(map + "/normal-one-bound.png"));
        v.LMDRadioButton2->click();
        v.CheckBox14->setChecked(true);
        v.LMDCheckBox1->setChecked(true);
        // Handles the pending repaint, so that the saved bitmap shows two bounds, the z axis and
        // the box plot.
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/normal-two-bounds-z-boxplot.png"));
        v.grab().save(map + "/normal-window.png");
    });
}

// Opens the same form at two other module codes. metnormaal cannot serve here, as it is tied to
// 2002. Each code gets its own ScriptedWindows, and the code is printed when a check fails.
TEST(NormalPageWindow, OpeningOnAPageWithoutAChartShowsNoBanner)
{
    for (std::int32_t code : {2003, 2007}) {
        test::ScriptedWindows windows;
        windows.whileShown([&](QDialog& d) {
            d.show();
            QApplication::processEvents();
            EXPECT_FALSE(static_cast<Tverdelingsform&>(d).faltbutton->isVisible()) << code;
            d.hide();
        });
        startmodule(code);
    }
}
