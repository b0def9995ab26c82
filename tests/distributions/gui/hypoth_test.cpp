// The hypothesis-test window driven offscreen through its launcher codes: the frame, the
// binomial, z and t pages with the fixtures of hypothese_test.cpp, dragging, hints and output.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "distributions/gui/hypoth.h"
#include "output/gui/printbmpform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "venstervakken.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the window on the page that belongs to the launcher code and runs f while it is shown.
// gezien is set just before f, so the last check fails when no dialog came up or when it had
// another type, but not because f itself stopped early.
void metvenster(std::int32_t code, const std::function<void(Thypotheseform1&)>& f)
{
    test::ScriptedWindows windows;
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Thypotheseform1*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        QApplication::processEvents();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

// Lets queued updates and repaints finish; the checks on texts and pixels below rely on it after a
// change.
void verwerk()
{
    QApplication::processEvents();
}

// The spin edit's text as the user leaves it, empty included.
void typ(QSpinBox* s, const QString& tekst)
{
    // Goes to the inner line edit because setValue writes a number and cannot leave the box empty.
    auto* e = s->findChild<QLineEdit*>();
    e->setText(tekst);
    verwerk();
}

// The bounds keep red and blue apart and leave out white, whose three channels are all high.
bool rood(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool blauw(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
}

// The colour inside bar k of the binomial chart, a little above its base; 0 when the bar is too low to see.
QRgb balkkleur(const Thypotheseform1& v, std::int32_t n, long double p0, std::int32_t k)
{
    // Computes the bars again from the axes the window has just drawn, so positions match the
    // picture at its present size. The bounds -1 and n + 1 lie outside 0 .. n and give an empty
    // region, since only the rectangles are used here. n and p0 must be the values on the page,
    // and k must lie in 0 .. n.
    const t_as& h = v.assen.horizontaal;
    const t_as& a = v.assen.verticaal;
    const auto staven = binstaven(n, {-1, n + 1}, p0, h.links, h.rechts, a.boven, a.onder, a.maximum);
    const tbinstaaf& s = staven[k];
    // Rows grow downwards, so this holds for a bar less than 4 pixels high. The 0 cannot be taken
    // for black, because an opaque pixel has alpha 255.
    if (s.top > a.onder - 4)
        return 0;
    // A quarter of the way into the bar instead of its middle: with x0 100 and x1 120 it reads
    // column 106.
    return v.beeld.pixel(s.x0 + (s.x1 - s.x0) / 4 + 1, a.onder - 2);
}

// Fills in the whole binomial page and handles events once at the end. Mixed states on the way,
// such as a new n with a k that is still too large, are passed over; the checks see the final
// combination.
void binfixture(Thypotheseform1& v, int n, const char* p0, int k, int zijde, int keuze)
{
    v.Edit1->setText(QString::fromLatin1(p0));
    v.LMDSpinEdit1->setValue(n);
    v.LMDSpinEdit2->setValue(k);
    v.RadioGroup2->setitemindex(zijde);
    v.RadioGroup10->setitemindex(keuze);
    v.ComboBox2->setEditText(QStringLiteral("0.05"));
    verwerk();
}

// Members are built before SetUp runs, so a test body can change a switch in profiel before it
// opens the window.
struct HypothesisWindow : ::testing::Test {
    void SetUp() override { test::initProgramForTests(); }
    test::WithProfile profiel;
};

TEST_F(HypothesisWindow, EachLauncherCodeOpensItsPage)
{
    const struct {
        std::int32_t code;
        int pagina;
        const char* titel;
        int help;
    } gevallen[] = {{3001, 0, "Binomial test", 160},
                    {3002, 1, "z-test: normal distribution, SD known", 1900},
                    {3005, 2, "t-test: normal distribution, SD unknown", 1630},
                    {3006, 3, "Poisson test", 1320}};
    // The trace adds the launcher code to a failure message; without it the four rounds could not
    // be told apart.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code);
        metvenster(g.code, [&](Thypotheseform1& v) {
            EXPECT_EQ(v.Notebook1->currentIndex(), g.pagina);
            EXPECT_EQ(v.titellabel->text(), g.titel);
            EXPECT_EQ(v.windowTitle(), "Testing hypotheses");
            EXPECT_EQ(v.helpcontext(), g.help);
            EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
            EXPECT_EQ(v.BitBtn4->toolTip(), "Output");
            EXPECT_EQ(v.OKBtn->toolTip(), "Close");
        });
    }
}

TEST_F(HypothesisWindow, EveryOpeningStartsFromTheDefaults)
{
    metvenster(3001, [](Thypotheseform1& v) {
        EXPECT_EQ(v.LMDSpinEdit1->value(), 20);
        EXPECT_EQ(v.LMDSpinEdit2->value(), 5);
        EXPECT_EQ(v.Edit1->text(), "0.5");
        EXPECT_EQ(v.ComboBox2->count(), 7);
        EXPECT_EQ(v.ComboBox2->currentText(), "0.05");
        EXPECT_EQ(v.RadioGroup2->itemindex(), zijdelinks);
        // n 20, p0 0.5, k 5 on the left: R pbinom(5, 20, 0.5) = 0.0207.
        EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is  P(X <= 5) = 0.0207");
        EXPECT_EQ(v.resultaat[0].badge->text(), " Significant ");
        // These changes are left behind on purpose: the second opening must show 20 and 0.5 again.
        v.LMDSpinEdit1->setValue(40);
        v.Edit1->setText("0.3");
    });
    metvenster(3001, [](Thypotheseform1& v) {
        EXPECT_EQ(v.LMDSpinEdit1->value(), 20);
        EXPECT_EQ(v.Edit1->text(), "0.5");
    });
}

TEST_F(HypothesisWindow, BinomialFixtureAgainstR)
{
    metvenster(3001, [](Thypotheseform1& v) {
        // R: 1 - pbinom(7, 15, 0.3) = 0.0500125
        binfixture(v, 15, "0.3", 8, zijderechts, tekenpwaarde);
        EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is  P(X >= 8) = 0.0500");
        EXPECT_EQ(v.rechtergrens, 9);
        EXPECT_EQ(v.resultaat[0].conclusie->text(), "The null hypothesis is not rejected.");
        EXPECT_EQ(v.resultaat[0].badge->text(), " Not significant ");
        EXPECT_TRUE(v.resultaat[0].formuleer->isEnabled());
        for (int k = 0; k <= 15; ++k) {
            const QRgb c = balkkleur(v, 15, 0.3L, k);
            // 0 means that the bar is too low to judge, so it is skipped and not counted as a
            // wrong colour.
            if (c) {
                EXPECT_TRUE(k >= 8 ? rood(c) : blauw(c)) << "p-value mode, bar " << k;
            }
        }
        // Bar 8 tells the two modes apart: the p-value is coloured from the observed 8, the region
        // from its bound 9, so 8 goes from red to blue.
        v.RadioGroup10->setitemindex(tekengebied);
        verwerk();
        for (int k = 0; k <= 15; ++k) {
            const QRgb c = balkkleur(v, 15, 0.3L, k);
            if (c) {
                EXPECT_TRUE(k >= 9 ? rood(c) : blauw(c)) << "region mode, bar " << k;
            }
        }

        // Both sides: R's binom.test gives 0.0853; we double the smaller tail.
        v.RadioGroup2->setitemindex(zijdebeide);
        verwerk();
        // Each tail now gets 0.025. P(X <= 0) = 0.0047 fits and P(X <= 1) = 0.0353 does not, so
        // the left bound is 0; on the right 0.0152 still fits and 9 stays.
        EXPECT_EQ(v.linkergrens, 0);
        EXPECT_EQ(v.rechtergrens, 9);
        EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is 2*P(X >= 8) = 0.1000");

        v.RadioGroup2->setitemindex(zijdelinks);
        v.LMDSpinEdit2->setValue(1);
        verwerk();
        EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is  P(X <= 1) = 0.0353");
        // With the full 0.05 on the left, 0.0353 fits and P(X <= 2) = 0.1268 does not. The
        // observed 1 is itself the bound, and a count on the bound is rejected.
        EXPECT_EQ(v.linkergrens, 1);
        EXPECT_EQ(v.resultaat[0].conclusie->text(), "The null hypothesis is rejected.");
    });
}

TEST_F(HypothesisWindow, ApproximationLabels)
{
    metvenster(3001, [](Thypotheseform1& v) {
        // The box starts unticked: this click turns the approximation on, and the one at the end
        // turns it off again.
        QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
        binfixture(v, 40, "0.3", 12, zijderechts, tekenpwaarde);
        EXPECT_EQ(v.gemiddeldelabel->text(), "Mean 12.00");
        // The SD is the root of 40 * 0.3 * 0.7 = 8.4. With n 15 the expected count drops from 12
        // to 4.5, and the label refuses the approximation.
        EXPECT_EQ(v.sdlabel->text(), "Standard deviation  2.90");
        EXPECT_TRUE(v.sdlabel->isVisible());
        v.LMDSpinEdit1->setValue(15);
        verwerk();
        EXPECT_EQ(v.gemiddeldelabel->text(), "Too extreme");
        EXPECT_FALSE(v.sdlabel->isVisible());
        QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
        EXPECT_FALSE(v.gemiddeldelabel->isVisible());
    });
}

TEST_F(HypothesisWindow, BinomialEdgeCases)
{
    metvenster(3001, [](Thypotheseform1& v) {
        // zet brings about the input, toets checks it after the events are handled. Both capture
        // the window by reference and run inside this lambda.
        const struct {
            const char* naam;
            std::function<void()> zet;
            std::function<void()> toets;
        } gevallen[] = {
            {"n 0 draws only the background",
             [&] { v.LMDSpinEdit1->setValue(0); },
             [&] {
                 // The reference takes size and format from the picture itself, because QImage's
                 // comparison fails when the sizes differ.
                 QImage wit(v.beeld.size(), v.beeld.format());
                 wit.fill(Qt::white);
                 EXPECT_EQ(v.beeld, wit);
             }},
            {"n 1 draws only the background",
             [&] { v.LMDSpinEdit1->setValue(1); },
             [&] {
                 QImage wit(v.beeld.size(), v.beeld.format());
                 wit.fill(Qt::white);
                 EXPECT_EQ(v.beeld, wit);
                 // The conclusion keeps its text.
                 EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is  P(X <= 5) = 0.0207");
             }},
            {"n 2 draws bars but no line",
             [&] {
                 v.LMDSpinEdit2->setValue(1);
                 // -1000 is a marker that no drawing would set: if it is still there after the
                 // redraw, the line was not placed.
                 v.lijnpositie = -1000;
                 v.LMDSpinEdit1->setValue(2);
             },
             [&] {
                 EXPECT_EQ(v.lijnpositie, -1000);
                 EXPECT_TRUE(blauw(balkkleur(v, 2, 0.5L, 1)) || rood(balkkleur(v, 2, 0.5L, 1)));
             }},
            {"both sides, k in the middle", [&] { v.RadioGroup2->setitemindex(zijdebeide); },
             [&] { EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is  1"); }},
            {"k beyond n",
             [&] {
                 // k 12 is larger than n 10, so there is no result to show: the texts are emptied
                 // and the formulation button is disabled, while the banner gives the reason.
                 v.LMDSpinEdit1->setValue(10);
                 v.LMDSpinEdit2->setValue(12);
             },
             [&] {
                 EXPECT_EQ(v.faltbutton->text(), "Number of successes exceeds size of sample");
                 EXPECT_TRUE(v.faltbutton->isVisible());
                 EXPECT_EQ(v.resultaat[0].pwaarde->text(), "");
                 EXPECT_EQ(v.resultaat[0].badge->text(), "");
                 EXPECT_FALSE(v.resultaat[0].formuleer->isEnabled());
             }},
            {"alpha 0.9 keeps the region",
             [&] {
                 v.LMDSpinEdit2->setValue(5);
                 v.RadioGroup2->setitemindex(zijderechts);
                 v.ComboBox2->setEditText("0.9");
             },
             [&] { EXPECT_EQ(v.rechtergrens, 9); }}, // Bin(10, 0.5) at 0.05, from the case before
            {"alpha 0 keeps the region", [&] { v.ComboBox2->setEditText("0"); },
             [&] { EXPECT_EQ(v.rechtergrens, 9); }},
            {"an empty spin edit", [&] { typ(v.LMDSpinEdit2, ""); },
             [&] { EXPECT_EQ(v.faltbutton->text(), "Warning"); }},
            {"p0 that is no number",
             [&] {
                 // Puts k right first, so that the message which follows can only be about p0.
                 typ(v.LMDSpinEdit2, "5");
                 v.Edit1->setText("abc");
             },
             [&] { EXPECT_EQ(v.faltbutton->text(), "abc is not a valid number"); }},
            {"p0 beyond 1", [&] { v.Edit1->setText("1.5"); },
             [&] { EXPECT_EQ(v.faltbutton->text(), "Choose probability between 0 and 1"); }},
        };
        v.ComboBox2->setEditText("0.05");
        // The order matters, as the cases carry their state over. "both sides" starts from the n
        // 2, k 1 and p0 0.5 of the case before it: both tails are 0.75, doubling gives 1.5, and
        // the p-value is shown as 1.
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.naam);
            g.zet();
            verwerk();
            g.toets();
        }
        // A p0 outside 0 .. 1 leaves the picture as it was.
        v.Edit1->setText("0.5");
        v.ComboBox2->setEditText("0.05");
        verwerk();
        // The banner has to be gone before the picture is kept, so that voor shows an accepted
        // state.
        EXPECT_FALSE(v.faltbutton->isVisible());
        const QImage voor = v.beeld;
        v.Edit1->setText("-0.2");
        verwerk();
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.beeld, voor);
    });
}

// Sends a mouse event at a point in the widget's own coordinates; the global position is derived
// from it. It does not handle queued events itself, so a caller that looks at redrawn output calls
// verwerk afterwards.
void stuur(QWidget* w, QEvent::Type soort, QPoint plek, Qt::MouseButton knop = Qt::LeftButton)
{
    QMouseEvent e(soort, QPointF(plek), QPointF(w->mapToGlobal(plek)), soort == QEvent::MouseMove ? Qt::NoButton : knop,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knop), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A press on the line of the paint box, a move to pixel x and the drop there.
void sleep(Thypotheseform1& v, int x)
{
    // Takes the paint box of the page that is open, so the same steps serve the binomial and the t
    // page.
    QWidget* vak = v.huidigvak();
    const int y = vak->height() / 2;
    // Three pixels beside the line still takes hold of it.
    stuur(vak, QEvent::MouseButtonPress, QPoint(v.lijnpositie + 3, y));
    ASSERT_TRUE(v.slepend());
    stuur(vak, QEvent::MouseMove, QPoint(x, y));
    stuur(vak, QEvent::MouseButtonRelease, QPoint(x, y));
    EXPECT_FALSE(v.slepend());
    verwerk();
}

TEST_F(HypothesisWindow, BinomialDrag)
{
    metvenster(3001, [](Thypotheseform1& v) {
        binfixture(v, 15, "0.3", 8, zijderechts, tekenpwaarde);
        // The window turns a pixel into a value with pixel * pixelfactor + pixeloffset, so this is
        // the inverse, rounded to a whole pixel.
        const int x12 = static_cast<int>(std::nearbyint((12 - v.pixeloffset) / v.pixelfactor));
        sleep(v, x12);
        EXPECT_EQ(v.LMDSpinEdit2->value(), 12);
        EXPECT_EQ(v.resultaat[0].pwaarde->text(), "The p-value is  P(X >= 12) = 0.0001");
        EXPECT_EQ(v.resultaat[0].conclusie->text(), "The null hypothesis is rejected.");
        // The line is placed again after the drop; read back through the scale it must still round
        // to 12.
        EXPECT_EQ(std::nearbyint(v.lijnpositie * v.pixelfactor + v.pixeloffset), 12);

        // Beyond n the drop is refused.
        const int x17 = static_cast<int>(std::nearbyint((17 - v.pixeloffset) / v.pixelfactor));
        sleep(v, x17);
        EXPECT_EQ(v.LMDSpinEdit2->value(), 12);

        // A press on the result group away from the line starts nothing; one on its column does.
        QGroupBox* groep = v.resultaat[0].groep;
        // The line is known in coordinates of the paint box, the group needs its own. Both are
        // taken to window coordinates and subtracted: a box at 10, a group at 40 and a line at 300
        // give 310 - 40 = 270.
        const int kolom = v.huidigvak()->mapTo(&v, QPoint(v.lijnpositie, 0)).x() - groep->mapTo(&v, QPoint(0, 0)).x();
        stuur(groep, QEvent::MouseButtonPress, QPoint(kolom + 40, 10));
        EXPECT_FALSE(v.slepend());
        // On the right column but with the other button: a drag starts with the left one alone.
        stuur(groep, QEvent::MouseButtonPress, QPoint(kolom, 10), Qt::RightButton);
        EXPECT_FALSE(v.slepend());
        stuur(groep, QEvent::MouseButtonPress, QPoint(kolom, 10));
        EXPECT_TRUE(v.slepend());
        // Letting go on the same column must leave k at 12.
        stuur(groep, QEvent::MouseButtonRelease, QPoint(kolom, 10));
        EXPECT_EQ(v.LMDSpinEdit2->value(), 12);
    });
}

// Gives round numbers to check by hand: the standard error is 15 / sqrt(25) = 3, so a mean of 106
// lies exactly two of them above 100.
void zfixture(Thypotheseform1& v, const char* gemiddelde, int zijde)
{
    v.Edit2->setText("100");
    v.Edit3->setText("15");
    v.LMDSpinEdit4->setValue(25);
    v.Edit4->setText(QString::fromLatin1(gemiddelde));
    v.RadioGroup1->setitemindex(zijde);
    v.RadioGroup11->setitemindex(tekenpwaarde);
    v.ComboBox7->setEditText("0.05");
    verwerk();
}

// The colour just above the base line of a continuous page at value w.
QRgb vlakkleur(const Thypotheseform1& v, long double w)
{
    // w is in the units of the horizontal axis: a mean on the z page, a t value on the t page. It
    // must lie within the drawn range, because QImage::pixel needs a point inside the picture.
    const int x = static_cast<int>(std::nearbyint((w - v.pixeloffset) / v.pixelfactor));
    return v.beeld.pixel(x, v.assen.verticaal.onder - 2);
}

TEST_F(HypothesisWindow, ZPageFixture)
{
    metvenster(3002, [](Thypotheseform1& v) {
        EXPECT_EQ(v.Edit2->text(), "6");
        EXPECT_EQ(v.LMDSpinEdit4->value(), 30);
        // The defaults: p = 0.2733, not rejected.
        EXPECT_EQ(v.resultaat[1].conclusie->text(), "The null hypothesis is not rejected.");

        zfixture(v, "106", zijderechts);
        EXPECT_NEAR(double(v.standaardfout), 3, 1e-12);
        // 100 + 1.6449 * 3; the mean of 106 lies beyond it.
        EXPECT_NEAR(double(v.kritieksrechts), 104.9346, 5e-5);
        EXPECT_EQ(v.resultaat[1].conclusie->text(), "The null hypothesis is rejected.");
        // The same sentence is kept in two notations for the mean, so both are checked.
        EXPECT_EQ(v.pwaardeformule, "The p-value is  P( {\\bar X} > 106) = 0.0228");
        EXPECT_EQ(v.pwaardetekst, "The p-value is  P( X{\\sub mean} > 106) = 0.0228");
        // In p-value mode the colour starts at the observed 106, so 108 is red and 104 is not.
        EXPECT_TRUE(rood(vlakkleur(v, 108)));
        EXPECT_FALSE(rood(vlakkleur(v, 104)));
        EXPECT_EQ(v.nultekens[1]->text(), "<=");

        v.RadioGroup1->setitemindex(zijdebeide);
        verwerk();
        // 100 -+ 1.9600 * 3, as each tail now has 0.025.
        EXPECT_NEAR(double(v.kritiekslinks), 94.1201, 5e-5);
        EXPECT_NEAR(double(v.kritieksrechts), 105.8799, 5e-5);
        // The second tail starts at the mirror image of the observed mean, 100 - 6 = 94, and the
        // p-value doubles.
        EXPECT_EQ(v.pwaardeformule, "The p-value is  P( {\\bar X} < 94.00) + P( {\\bar X} > 106.00) = 0.0455");
        EXPECT_EQ(v.resultaat[1].badge->text(), " Significant ");
        EXPECT_TRUE(rood(vlakkleur(v, 92)));
        EXPECT_TRUE(rood(vlakkleur(v, 108)));

        // Critical region mode colours from the critical values.
        v.RadioGroup11->setitemindex(tekengebied);
        verwerk();
        // 94 lies just outside the left critical value 94.12 and 95 just inside, so this pair pins
        // the edge of the colour to the region and not to the observed mean.
        EXPECT_TRUE(rood(vlakkleur(v, 94)));
        EXPECT_FALSE(rood(vlakkleur(v, 95)));
    });
}

TEST_F(HypothesisWindow, ZPageWithTheTwoSidedColouringOff)
{
    profiel.profile().zetschakelaar(sw::selbol_twosidedcolors, false);
    metvenster(3002, [](Thypotheseform1& v) {
        zfixture(v, "106", zijdebeide);
        // With the switch off the far tail stays uncoloured, though the test is still two-sided.
        EXPECT_FALSE(rood(vlakkleur(v, 92)));
        EXPECT_TRUE(rood(vlakkleur(v, 108)));
    });
}

TEST_F(HypothesisWindow, ZPageFailuresAndFarMeans)
{
    metvenster(3002, [](Thypotheseform1& v) {
        zfixture(v, "106", zijderechts);
        v.ComboBox7->setEditText("0");
        verwerk();
        // alpha 0 is 1e-9: the critical value lies six standard errors out.
        EXPECT_GT(double(v.kritieksrechts), 117);
        EXPECT_EQ(v.resultaat[1].conclusie->text(), "The null hypothesis is not rejected.");
        v.ComboBox7->setEditText("0.05");
        verwerk();

        // Kept after alpha is back at 0.05. The later comparisons rely on the inputs returning to
        // this state, since the same inputs draw the same pixels.
        const QImage voor = v.beeld;
        typ(v.LMDSpinEdit4, "");
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Choose a whole number of observations of at least 1");
        EXPECT_EQ(v.beeld, voor);
        typ(v.LMDSpinEdit4, "0");
        EXPECT_EQ(v.faltbutton->text(), "Choose a whole number of observations of at least 1");
        EXPECT_EQ(v.beeld, voor);
        // Restores n before sigma is spoilt, so that one wrong field at a time explains the
        // message.
        typ(v.LMDSpinEdit4, "25");

        v.Edit3->setText("0");
        verwerk();
        EXPECT_EQ(v.faltbutton->text(), "Choose sigma>0");
        EXPECT_EQ(v.beeld, voor);
        v.Edit3->setText("15");

        v.Edit4->setText("115");
        verwerk();
        // The mean lies five standard errors out, and the axis must reach both 115 and its mirror
        // image 85.
        EXPECT_LE(double(v.assen.horizontaal.minimum), 85);
        EXPECT_GE(double(v.assen.horizontaal.maximum), 115);

        v.Edit4->setText("1e12");
        verwerk();
        // A very distant mean is still valid input: the axis grows with it and no banner appears.
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_GE(double(v.assen.horizontaal.maximum), 1e12);
    });
}

// Chosen so that the standard error is 1.5 / sqrt(9) = 0.5 and t = (11.2 - 10) / 0.5 = 2.4, with 8
// degrees of freedom.
void tfixture(Thypotheseform1& v, int zijde)
{
    v.Edit6->setText("10");
    v.LMDSpinEdit3->setValue(9);
    v.Edit8->setText("11.2");
    v.Edit7->setText("1.5");
    v.RadioGroup3->setitemindex(zijde);
    v.radiogroup12->setitemindex(tekenpwaarde);
    verwerk();
}

TEST_F(HypothesisWindow, TPageFixture)
{
    metvenster(3005, [](Thypotheseform1& v) {
        // The defaults: t = 6.3888 with 4 df.
        EXPECT_EQ(v.resultaat[2].pwaarde->text(), "P( abs(t) > 6.3888)  = 0.0031");

        tfixture(v, zijdebeide);
        EXPECT_NEAR(double(v.tberekend), 2.4, 1e-12);
        EXPECT_EQ(v.resultaat[2].pwaarde->text(), "P( abs(t) > 2.4000)  = 0.0432");
        // The two-sided critical value at 8 degrees of freedom; the one-sided value further down
        // is 1.8595, as the whole 0.05 then lies in one tail.
        EXPECT_NEAR(double(v.trechts), 2.3060, 5e-5);
        EXPECT_NEAR(double(v.tlinks), -2.3060, 5e-5);
        EXPECT_EQ(v.resultaat[2].conclusie->text(), "The null hypothesis is rejected.");
        // The axis of this page is in units of t, so these are t values and not means.
        EXPECT_TRUE(rood(vlakkleur(v, 3)));
        EXPECT_TRUE(rood(vlakkleur(v, -3)));
        EXPECT_FALSE(rood(vlakkleur(v, 0)));

        v.RadioGroup3->setitemindex(zijderechts);
        verwerk();
        EXPECT_EQ(v.resultaat[2].pwaarde->text(), "P( t > 2.4000)= 0.0216");
        EXPECT_NEAR(double(v.trechts), 1.8595, 5e-5);
        v.RadioGroup3->setitemindex(zijdelinks);
        verwerk();
        // The left tail is the rest of the right one, 1 - 0.0216. A sample mean above 10 cannot
        // support a left-sided alternative.
        EXPECT_EQ(v.resultaat[2].pwaarde->text(), "P( t < 2.4000) = 0.9784");
        EXPECT_EQ(v.resultaat[2].conclusie->text(), "The null hypothesis is not rejected.");
    });
}

TEST_F(HypothesisWindow, TPageDragAndAZeroSd)
{
    metvenster(3005, [](Thypotheseform1& v) {
        tfixture(v, zijdebeide);
        // One t unit to the right is s / sqrt(n) = 0.5 on the mean.
        sleep(v, static_cast<int>(std::nearbyint((3.4L - v.pixeloffset) / v.pixelfactor)));
        long double gemiddelde = 0;
        QString melding;
        ASSERT_TRUE(leesreeel(v.Edit8->text(), gemiddelde, melding));
        // t 3.4 stands for a mean of 10 + 3.4 * 0.5 = 11.7. One pixel is pixelfactor in t, hence
        // half of that in the mean; the 1e-9 absorbs rounding in the text.
        EXPECT_NEAR(double(gemiddelde), 11.7, 0.5 * double(v.pixelfactor) + 1e-9);
        EXPECT_NEAR(double(v.tberekend), 3.4, double(v.pixelfactor) + 1e-9);

        const QImage voor = v.beeld;
        // The SD is a divisor in t, so 0 has to be refused before the calculation; the picture
        // then stays as it was.
        v.Edit7->setText("0");
        verwerk();
        EXPECT_EQ(v.faltbutton->text(), "Choose sigma>0");
        EXPECT_EQ(v.beeld, voor);
    });
}

TEST_F(HypothesisWindow, MemoryGameOpensTheTPageWithItsResults)
{
    // Goes round the launcher: the window is built here, prepared first, and then filled with a
    // count, a mean and an SD given as text. The hypothetical mean 7 is not passed in but comes
    // from zetgeheugenspel or the page.
    Thypotheseform1 v;
    v.prepareform();
    zetgeheugenspel(v, 12, "8.25", "1.3");
    v.show();
    verwerk();
    EXPECT_EQ(v.Notebook1->currentIndex(), 2);
    EXPECT_EQ(v.titellabel->text(), "t-test: normal distribution, SD unknown");
    EXPECT_EQ(v.Edit6->text(), "7");
    EXPECT_EQ(v.LMDSpinEdit3->value(), 12);
    // 1.25 divided by 0.3753, about 3.33.
    EXPECT_NEAR(double(v.tberekend), (8.25 - 7) / (1.3 / std::sqrt(12.0)), 1e-12);
    v.hide();
}

TEST_F(HypothesisWindow, InfoHintsByPage)
{
    for (std::int32_t code : {3001, 3005}) {
        metvenster(code, [code](Thypotheseform1& v) {
            QTest::mouseClick(v.inforbutton, Qt::LeftButton);
            verwerk();
            EXPECT_TRUE(v.shintalgemeen->isVisible());
            EXPECT_TRUE(v.shintsleep->isVisible());
            // The t page has no statistics hint, so it must stay hidden there while the three
            // others appear.
            EXPECT_EQ(v.shintstatistiek->isVisible(), code != 3005);
            EXPECT_TRUE(v.shintconclusie->isVisible());
            EXPECT_EQ(v.shintsleep->tekst(), code == 3001 ? "Line can be dragged." : "The line can be dragged.");
            // A click on a single hint closes the whole set.
            QTest::mouseClick(v.shintalgemeen, Qt::LeftButton);
            verwerk();
            EXPECT_FALSE(v.shintsleep->isVisible() || v.shintstatistiek->isVisible() || v.shintconclusie->isVisible());
        });
    }
}

TEST_F(HypothesisWindow, OutputPictureWithoutTheToolbar)
{
    metvenster(3002, [](Thypotheseform1& v) {
        bool gezien = false;
        // The hook is static and runs during the click on the output button. It refers to v and
        // gezien, so it is emptied again before this lambda ends.
        Thypotheseform1::uitvoertoner = [&](Tprintbmpform& f) {
            gezien = true;
            EXPECT_FALSE(v.ToolBar1->isVisible());
            EXPECT_TRUE(f.middenhandvatten);
            // The picture is one pixel larger than the window both ways, so that right and bottom
            // of bron, equal to width and height, are still valid pixel positions.
            EXPECT_EQ(f.beeldbron.size(), QSize(v.width() + 1, v.height() + 1));
            EXPECT_EQ(f.bron.right, v.width());
            EXPECT_EQ(f.bron.bottom, v.height());
            f.beeldbron.save(test::renderFolder("distributions") + "/hypothesis-output.png");
        };
        QTest::mouseClick(v.BitBtn4, Qt::LeftButton);
        Thypotheseform1::uitvoertoner = nullptr;
        EXPECT_TRUE(gezien);
        EXPECT_TRUE(v.ToolBar1->isVisible());
    });
}

TEST_F(HypothesisWindow, ConclusionHiddenWithTheSwitchOff)
{
    // The switch is set before the window opens, because the page decides with it which result
    // widgets it shows.
    profiel.profile().zetschakelaar(sw::selbol_conclusiehypothese, false);
    metvenster(3005, [](Thypotheseform1& v) {
        EXPECT_FALSE(v.resultaat[2].conclusie->isVisible());
        EXPECT_FALSE(v.resultaat[2].badge->isVisible());
        EXPECT_FALSE(v.resultaat[2].formuleer->isVisible());
    });
}

TEST_F(HypothesisWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    metvenster(3001, [&](Thypotheseform1& v) {
        QTest::mouseClick(v.CheckBox1, Qt::LeftButton);
        binfixture(v, 15, "0.3", 8, zijderechts, tekenpwaarde);
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-binomial-pvalue.png"));
        v.grab().save(map + "/hypothesis-binomial-window.png");
        v.RadioGroup10->setitemindex(tekengebied);
        verwerk();
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-binomial-region.png"));
        // With n 3 and p0 0.17 the tallest bar is k = 0, at 0.83 cubed = 0.57, so this picture
        // shows a distribution pressed against the left edge.
        binfixture(v, 3, "0.17", 1, zijderechts, tekenpwaarde);
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-binomial-mode.png"));
    });
    metvenster(3002, [&](Thypotheseform1& v) {
        zfixture(v, "106", zijdebeide);
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-z-pvalue.png"));
        v.grab().save(map + "/hypothesis-z-window.png");
        v.RadioGroup11->setitemindex(tekengebied);
        verwerk();
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-z-region.png"));
    });
    // The t page is drawn twice with the same input, so the two pictures differ only in how the
    // area is coloured.
    metvenster(3005, [&](Thypotheseform1& v) {
        QTest::mouseClick(v.CheckBox2, Qt::LeftButton);
        tfixture(v, zijdebeide);
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-t-pvalue.png"));
        v.grab().save(map + "/hypothesis-t-window.png");
        v.radiogroup12->setitemindex(tekengebied);
        verwerk();
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-t-region.png"));
    });
}

} // namespace

TEST_F(HypothesisWindow, NoTextIsCutOrCrossesAnotherOnAnyPageAtTheFirstAndTheSmallestSize)
{
    // Goes through the four pages, each at two sizes. The window opens maximised, so that state is
    // dropped first to let resize take effect.
    for (std::int32_t code : {3001, 3002, 3005, 3006}) {
        SCOPED_TRACE(code);
        metvenster(code, [&](Thypotheseform1& v) {
            v.setWindowState(Qt::WindowNoState);
            // The list is built before the first resize, so the minimum size is read once, from
            // the page as it opened.
            for (const QSize maat : {QSize(1024, 768), v.minimumSize()}) {
                SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
                v.resize(maat);
                verwerk();
                EXPECT_TRUE(test::vensterteksten(v));
                // The file name uses the size the window really has, which can be larger than the
                // one asked for if the minimum is larger.
                v.grab().save(test::renderFolder(QStringLiteral("distributions")) +
                              QStringLiteral("/hypothesis-%1-%2x%3.png").arg(code).arg(v.width()).arg(v.height()));
            }
        });
    }
}
