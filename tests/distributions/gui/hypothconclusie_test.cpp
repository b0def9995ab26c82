// The hypothesis-test window's Poisson page and the written conclusions of every page, driven
// offscreen through the launcher, with the conclusion window they open.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/help.h"
#include "core/instellingen.h"
#include "core/linkopener.h"
#include "core/vars.h"
#include "distributions/gui/hypoth.h"
#include "distributions/gui/rtfunit.h"
#include "maths/rekkans.h"
#include "output/gui/drukker.h"
#include "output/woordform.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "scriptedfiledialogs.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs the events still queued by the steps before it. Call it after changing an input and before
// reading labels, visibility or the picture, so that posted work and paints are done by then.
void verwerk()
{
    QApplication::processEvents();
}

// Starts the module with this code and runs f on its window while that window is shown. Every
// check inside f depends on the callback being reached, so gezien is tested at the end: if
// startmodule() opened nothing, the checks would otherwise be skipped and the test would still
// pass.
void metvenster(std::int32_t code, const std::function<void(Thypotheseform1&)>& f)
{
    // Has to exist before startmodule() and outlive it, since it holds the callback that receives
    // the dialog.
    test::ScriptedWindows windows;
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Thypotheseform1*>(&d);
        // ASSERT leaves only this callback, not the test. With another kind of dialog gezien stays
        // false, so metvenster reports that as well.
        ASSERT_NE(v, nullptr);
        v->show();
        verwerk();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

// Accepts near-pure red only: (255, 0, 0) passes, while a half blend with white, (255, 128, 128),
// does not. A pixel on a blended edge therefore counts as neither red nor blue.
bool rood(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool blauw(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
}

void poissonfixture(Thypotheseform1& v, const char* lambda0, int k, int zijde, int keuze = tekenpwaarde)
{
    v.Edit5->setText(QString::fromLatin1(lambda0));
    v.LMDSpinEdit5->setValue(k);
    v.RadioGroup4->setitemindex(zijde);
    v.RadioGroup13->setitemindex(keuze);
    v.ComboBox4->setEditText(QStringLiteral("0.05"));
    verwerk();
}

// The colour inside bar k, a little above its base; 0 when the bar is too low to see.
QRgb balkkleur(const Thypotheseform1& v, std::int32_t m, long double lambda0, std::int32_t k)
{
    const t_as& h = v.assen.horizontaal;
    const t_as& a = v.assen.verticaal;
    // The bars are computed again from the window's own axes, so their pixel positions match the
    // picture only if m and lambda0 are those of the last redraw. Pixel rows count downwards: a
    // top below a.onder - 4 means less than four pixels of height, too little to sample at a.onder
    // - 2.
    for (const tbinstaaf& s : poissonstaven(m, {}, lambda0, h.links, h.rechts, a.boven, a.onder, a.maximum))
        if (s.k == k)
            return s.top > a.onder - 4 ? 0 : v.beeld.pixel(s.x0 + (s.x1 - s.x0) / 4 + 1, a.onder - 2);
    // No bar for k. The value 0 has no red and no blue in it, so both rood() and blauw() refuse
    // it, and a missing bar fails the check instead of slipping through.
    return 0;
}

struct PoissonPage : ::testing::Test {
    void SetUp() override { test::initProgramForTests(); }
    // A member, so it is in place before SetUp() runs and lasts until the test has ended.
    test::WithProfile profiel;
};

// Checks the opening state first and then three fixtures on the same window, so each step also
// shows that the results of the one before are replaced. Texts are compared whole, double spaces
// included.
TEST_F(PoissonPage, DefaultsAndTheFixtureAgainstR)
{
    metvenster(3006, [](Thypotheseform1& v) {
        EXPECT_EQ(v.Edit10->text(), "");
        EXPECT_EQ(v.Edit5->text(), "1");
        EXPECT_EQ(v.ComboBox4->currentText(), "0.05");
        EXPECT_EQ(v.RadioGroup4->itemindex(), zijdebeide);
        EXPECT_EQ(v.RadioGroup13->itemindex(), tekenpwaarde);
        EXPECT_EQ(v.LMDSpinEdit5->value(), 10);
        EXPECT_EQ(v.LMDSpinEdit5->maximum(), 1000);
        EXPECT_FALSE(v.CheckBox4->isChecked());
        // Defaults: no left part, right bound 4, 2·P(X >= 10) = 2.2e-7, rejected.
        EXPECT_EQ(v.kritiekpoissonlinks, geenlinks);
        // At mean 1 each tail gets 0.025. P(X >= 4) = 0.0190 fits and P(X >= 3) = 0.0803 does not,
        // so the right part starts at 4. On the left P(X = 0) = 0.368 is already too much, hence
        // geenlinks.
        EXPECT_EQ(v.kritiekpoissonrechts, 4);
        EXPECT_EQ(v.resultaat[3].pwaarde->text(), "The p-value is  2*P(X >= 10) = 0.0000");
        EXPECT_EQ(v.resultaat[3].conclusie->text(), "The null hypothesis is rejected.");
        // The axis ends half a count past the last bar: 11.5 means that 11 is the highest count
        // shown, one more than the observed 10.
        EXPECT_EQ(v.assen.horizontaal.maximum, 11.5L);

        // One-sided, with the whole 0.05 on the right: P(X >= 8) = 0.0511 is just too much and P(X
        // >= 9) = 0.0214 fits. The bound thus equals the observed count, which is significant
        // because the bound itself belongs to the region.
        poissonfixture(v, "4", 9, zijderechts);
        EXPECT_EQ(v.kritiekpoissonlinks, geenlinks);
        EXPECT_EQ(v.kritiekpoissonrechts, 9);
        EXPECT_EQ(v.resultaat[3].pwaarde->text(), "The p-value is P(X >= 9) = 0.0214");
        EXPECT_EQ(v.resultaat[3].badge->text(), " Significant ");
        EXPECT_EQ(v.nultekens[3]->text(), "<=");
        // The highest count shown, which depends on k as well.
        const auto m = [&] { return static_cast<std::int32_t>(v.assen.horizontaal.maximum - 0.5L); };
        // m() reads the axis at each call, so the same lambda still holds after the next fixture
        // has changed it. With the p-value shown, the bars from the observed 9 upwards are red and
        // the bar at the mean stays blue.
        EXPECT_TRUE(blauw(balkkleur(v, m(), 4, 4)));
        EXPECT_TRUE(rood(balkkleur(v, m(), 4, 9)));
        EXPECT_TRUE(rood(balkkleur(v, m(), 4, 10)));

        // With the critical region shown, the colours follow the bounds and not the observed
        // count. P(X = 0) = 0.0183 fits in 0.025 and P(X <= 1) = 0.0916 does not, so 0 is red and
        // the observed 1 is blue. The p-value is twice 0.0916, or 0.1832.
        poissonfixture(v, "4", 1, zijdebeide, tekengebied);
        EXPECT_EQ(v.kritiekpoissonlinks, 0);
        EXPECT_EQ(v.kritiekpoissonrechts, 9);
        EXPECT_EQ(v.resultaat[3].pwaarde->text(), "The p-value is 2*P(X <= 1) = 0.1832");
        EXPECT_EQ(v.resultaat[3].conclusie->text(), "The null hypothesis is not rejected.");
        EXPECT_TRUE(rood(balkkleur(v, m(), 4, 0)));
        EXPECT_TRUE(blauw(balkkleur(v, m(), 4, 1)));
        EXPECT_TRUE(rood(balkkleur(v, m(), 4, 9)));

        // Doubling a tail can pass 1: P(X <= 1) = 0.5578 at mean 1.5 would give 1.1157. The text
        // has to show 1 instead.
        poissonfixture(v, "1.5", 1, zijdebeide);
        EXPECT_EQ(v.resultaat[3].pwaarde->text(), "The p-value is  1");
    });
}

// Each case spoils one box, expects the banner and then mends both boxes, so the next case starts
// without a banner and the banner's disappearance is tested too. A number outside the range gets
// advice; text that is no number is quoted back.
TEST_F(PoissonPage, RefusedInputSaysWhyOnTheBanner)
{
    metvenster(3006, [](Thypotheseform1& v) {
        const struct {
            const char *lambda0, *alfa;
            const char* tekst; // part of the banner's text
        } gevallen[] = {
            {"0", "0.05", "Choose mean>0"},
            {"-2", "0.05", "Choose mean>0"},
            {"abc", "0.05", "abc"},
            {"4", "x", "x"},
        };
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.lambda0);
            v.ComboBox4->setEditText(QString::fromLatin1(g.alfa));
            v.Edit5->setText(QString::fromLatin1(g.lambda0));
            verwerk();
            EXPECT_TRUE(v.faltbutton->isVisible());
            EXPECT_TRUE(v.faltbutton->text().contains(QString::fromLatin1(g.tekst))) << v.faltbutton->text().toStdString();
            v.ComboBox4->setEditText(QStringLiteral("0.05"));
            v.Edit5->setText(QStringLiteral("4"));
            verwerk();
            EXPECT_FALSE(v.faltbutton->isVisible());
        }
        // setValue() cannot make a spin edit empty, so its inner line edit is cleared directly, as
        // a user does when deleting the digits.
        v.LMDSpinEdit5->findChild<QLineEdit*>()->setText(QString());
        verwerk();
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_TRUE(v.faltbutton->text().contains("whole number"));
    });
}

TEST_F(PoissonPage, NormalApproximationLabels)
{
    metvenster(3006, [](Thypotheseform1& v) {
        QTest::mouseClick(v.CheckBox4, Qt::LeftButton);
        // The approximation asks for a mean of at least 10. At 4 the first label gives that
        // condition and the second, meant for the standard deviation, stays hidden.
        poissonfixture(v, "4", 9, zijderechts);
        EXPECT_TRUE(v.poissonlabel1->isVisible());
        EXPECT_EQ(v.poissonlabel1->text(), "Impossible: Mean > =  10");
        EXPECT_FALSE(v.poissonlabel2->isVisible());
        // The standard deviation of a Poisson count is the root of its mean, so 16 gives 4.00.
        poissonfixture(v, "16", 20, zijderechts);
        EXPECT_EQ(v.poissonlabel1->text(), "Mean 16 ");
        EXPECT_EQ(v.poissonlabel2->text(), "Standard deviation  4.00");
        EXPECT_TRUE(v.poissonlabel2->isVisible());
        QTest::mouseClick(v.CheckBox4, Qt::LeftButton);
        EXPECT_FALSE(v.poissonlabel1->isVisible() || v.poissonlabel2->isVisible());
    });
}

// A mean of 0.6 rounds to 1, but the highest bar is that of 0: P(0) = 0.5488 against P(1) =
// 0.3293. An axis scaled on the bar of the rounded mean would let the bar of 0 rise above the top,
// so the maximum has to cover 0.5488, which 0.6 does.
TEST_F(PoissonPage, ModeBelowTheRoundedMeanStaysUnderTheAxisTop)
{
    metvenster(3006, [](Thypotheseform1& v) {
        poissonfixture(v, "0.6", 2, zijderechts);
        EXPECT_NEAR(double(v.assen.verticaal.maximum), 0.6, 1e-12);
        const t_as& h = v.assen.horizontaal;
        const t_as& a = v.assen.verticaal;
        const auto staven = poissonstaven(10, {}, 0.6L, h.links, h.rechts, a.boven, a.onder, a.maximum);
        // Rows count downwards, so a top at or beyond a.boven lies inside the axis.
        EXPECT_GE(staven.front().top, a.boven);
        // The bar of 0 (0.5488) is painted, and the picture above the axis top is not.
        EXPECT_TRUE(blauw(v.beeld.pixel(staven.front().x0 + 3, staven.front().top + 2)));
    });
}

// A mean of 1e9 still fits in the 32-bit counts, but work done for every count from 0 would take
// far too long. No time is measured here; such a slowdown would show as a test that hangs. The
// observed count stays small because the spin edit stops at 1000.
TEST_F(PoissonPage, HugeMeanDrawsWithoutFreezing)
{
    metvenster(3006, [](Thypotheseform1& v) {
        poissonfixture(v, "1000000000", 10, zijdebeide);
        EXPECT_FALSE(v.faltbutton->isVisible()) << v.faltbutton->text().toStdString();
        EXPECT_GT(v.kritiekpoissonrechts, 1'000'000'000);
        EXPECT_GT(v.assen.horizontaal.maximum, 1e9L);
    });
}

TEST_F(PoissonPage, DragMovesTheCountWithinTheSpinEdit)
{
    metvenster(3006, [](Thypotheseform1& v) {
        poissonfixture(v, "4", 9, zijderechts);
        const t_as& h = v.assen.horizontaal;
        // Turns a count into its pixel column, the linear map of the axis: the minimum lands on
        // h.links and the maximum on h.rechts. Since h is a reference, the columns follow the axis
        // when a redraw during the drag changes it.
        const auto kolom = [&](long double k) {
            return int(h.links + (k - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links));
        };
        QWidget* vak = v.huidigvak();
        // A drag begins on the line of the observed count, so the press has to land on
        // lijnpositie; the ASSERT stops here if it did not take hold.
        QTest::mousePress(vak, Qt::LeftButton, {}, QPoint(v.lijnpositie, vak->height() / 2));
        ASSERT_TRUE(v.slepend());
        // Built by hand so that the move carries the left button as held down: no button changes
        // in this event, but one is pressed.
        QMouseEvent beweeg(QEvent::MouseMove, QPointF(kolom(3), vak->height() / 2), vak->mapToGlobal(QPointF(kolom(3), 0)),
                           Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(vak, &beweeg);
        EXPECT_EQ(v.LMDSpinEdit5->value(), 3);
        // 1 - P(X <= 2) = 1 - 13e^-4 = 0.7619, so the results have followed the drag before the
        // button is released.
        EXPECT_EQ(v.resultaat[3].pwaarde->text(), "The p-value is P(X >= 3) = 0.7619");
        // Beyond the axis' left end the spin edit keeps the count at 0.
        v.sleepover(h.links - 200);
        EXPECT_EQ(v.LMDSpinEdit5->value(), 0);
        // The count was at 0 until now, so the 6 shows that the release applies its own position
        // as well as ending the drag.
        QTest::mouseRelease(vak, Qt::LeftButton, {}, QPoint(kolom(6), vak->height() / 2));
        EXPECT_FALSE(v.slepend());
        EXPECT_EQ(v.LMDSpinEdit5->value(), 6);
    });
}

// --- Written conclusions and the conclusion window ---

struct ConclusionWindow : ::testing::Test {
    void SetUp() override { test::initProgramForTests(); }
    // These hooks are static and the tests store lambdas in them that refer to their own local
    // variables. Clearing them here also covers a test that an ASSERT ended early, so no later
    // test calls into variables that are gone.
    void TearDown() override
    {
        Thypotheseform1::rtftoner = nullptr;
        Trtfform::printvraag = nullptr;
        Trtfform::schrijver = nullptr;
    }
    test::WithProfile profiel;
};

// Formulates on the page of the code and hands the conclusion window to f while it is shown.
int formuleer(std::int32_t code, const std::function<void(Thypotheseform1&)>& invullen,
              const std::function<void(Trtfform&)>& f)
{
    int getoond = 0;
    Thypotheseform1::rtftoner = [&](Trtfform& r) {
        ++getoond;
        r.show();
        verwerk();
        f(r);
        r.hide();
    };
    metvenster(code, [&](Thypotheseform1& v) {
        invullen(v);
        verwerk();
        // The notebook's page index is also the index in resultaat, so one line serves all codes:
        // 3002 has page 1, 3005 page 2 and 3006 page 3.
        QTest::mouseClick(v.resultaat[v.Notebook1->currentIndex()].formuleer, Qt::LeftButton);
    });
    Thypotheseform1::rtftoner = nullptr;
    return getoond;
}

// Gives a t-test with round numbers: the standard error is 1.5 / √9 = 0.5, so t = (11.2 - 10) /
// 0.5 = 2.4. With 8 degrees of freedom the two-sided bounds at 0.05 are ±2.31, so this sample is
// significant.
void tpagina(Thypotheseform1& v)
{
    v.Edit6->setText("10");
    v.LMDSpinEdit3->setValue(9);
    v.Edit8->setText("11.2");
    v.Edit7->setText("1.5");
}

TEST_F(ConclusionWindow, EachPageShowsItsDocumentWithTheGreekLettersArrowsAndRoot)
{
    const struct {
        std::int32_t code;
        std::function<void(Thypotheseform1&)> invullen;
        int help;
        std::vector<const char*> teksten;
    } gevallen[] = {
        {3001,
         [](Thypotheseform1& v) {
             v.Edit1->setText("0.3");
             v.LMDSpinEdit1->setValue(15);
             v.LMDSpinEdit2->setValue(8);
             v.RadioGroup2->setitemindex(zijderechts);
         },
         160,
         {"H0 : π <= 0.3.", "H1 :  π > 0.3", "The critical region is  [9;→ )"}},
        {3002,
         [](Thypotheseform1& v) {
             v.Edit2->setText("100");
             v.Edit3->setText("15");
             v.LMDSpinEdit4->setValue(25);
             v.Edit4->setText("106");
             v.RadioGroup1->setitemindex(zijderechts);
         },
         1900,
         {"with σ = 15", "µ =  100 and σ = 15/√25 =3.00", "[104.93 ;→)", "H0 : µ <= 100."}},
        {3005, tpagina, 1630, {"SD / √9)", "( ← ; -2.31] or [2.31 ; → ) ", "t  =  2.40000"}},
        {3006, [](Thypotheseform1& v) { poissonfixture(v, "4", 9, zijderechts); }, 1320,
         {"Mean   > 4", "The p-value is P(X >= 9) = 0.0214", "[9,→ ) "}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code);
        int context = 0;
        QString tekst;
        // The checks sit in the callback, which might never run; the expected return value of 1
        // makes sure it did, exactly once.
        EXPECT_EQ(formuleer(g.code, g.invullen,
                            [&](Trtfform& r) {
                                context = r.helpcontext;
                                tekst = r.RichEdit1->toPlainText();
                                EXPECT_EQ(r.windowTitle(), "Formulation");
                                EXPECT_FALSE(r.RichEdit1->isReadOnly());
                                // The edit box carries a help context of its own, 225, next to
                                // that of the window, which depends on the page.
                                EXPECT_EQ(r.RichEdit1->property("helpcontext").toInt(), 225);
                            }),
                  1);
        EXPECT_EQ(context, g.help);
        for (const char* s : g.teksten)
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
    }
}

// The click follows the typing without a verwerk() between them, so Formulate has to refuse the
// text even when no events were handled in the meantime.
TEST_F(ConclusionWindow, UnparsableBoxGivesTheBannerAndNoWindow)
{
    int getoond = 0;
    Thypotheseform1::rtftoner = [&](Trtfform&) { ++getoond; };
    metvenster(3005, [](Thypotheseform1& v) {
        v.Edit7->setText("x1");
        QTest::mouseClick(v.resultaat[2].formuleer, Qt::LeftButton);
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_TRUE(v.faltbutton->text().contains("x1"));
    });
    metvenster(3002, [](Thypotheseform1& v) {
        v.Edit4->setText("1,,2");
        QTest::mouseClick(v.resultaat[1].formuleer, Qt::LeftButton);
        EXPECT_TRUE(v.faltbutton->isVisible());
    });
    EXPECT_EQ(getoond, 0);
}

// After a failed redraw the page may still hold the results of the last good input. Formulate must
// not write a conclusion from those, nor from half-computed values, and has to leave the reason on
// the banner. Each case breaks the page, clicks, mends it and clicks again.
TEST_F(ConclusionWindow, APageWhoseLastRedrawFailedFormulatesNothingAndSaysWhy)
{
    const struct {
        const char* naam;
        std::int32_t code;
        std::function<void(Thypotheseform1&)> fout, herstel;
        const char* banner;
    } gevallen[] = {
        {"t page, s = 0", 3005, [](Thypotheseform1& v) { tpagina(v); v.Edit7->setText("0"); },
         [](Thypotheseform1& v) { v.Edit7->setText("1.5"); }, "Choose sigma>0"},
        {"binomial page, p0 abc", 3001, [](Thypotheseform1& v) { v.Edit1->setText("abc"); },
         [](Thypotheseform1& v) { v.Edit1->setText("0.5"); }, "abc"},
        {"binomial page, n = 1", 3001, [](Thypotheseform1& v) { v.LMDSpinEdit2->setValue(0); v.LMDSpinEdit1->setValue(1); },
         [](Thypotheseform1& v) { v.LMDSpinEdit1->setValue(20); }, "at least 2"},
        {"z page, mean 1e300", 3002, [](Thypotheseform1& v) { v.Edit4->setText("1e300"); },
         [](Thypotheseform1& v) { v.Edit4->setText("5.7"); }, "Choose a sample mean nearer to the hypothesis"},
        {"Poisson page, mean 0", 3006, [](Thypotheseform1& v) { v.Edit5->setText("0"); },
         [](Thypotheseform1& v) { v.Edit5->setText("4"); }, "Choose mean>0"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        int getoond = 0;
        QString tekst;
        // Only counts and copies the text; the window is not shown here.
        Thypotheseform1::rtftoner = [&](Trtfform& r) {
            ++getoond;
            tekst = r.RichEdit1->toPlainText();
        };
        metvenster(g.code, [&](Thypotheseform1& v) {
            const int i = v.Notebook1->currentIndex();
            g.fout(v);
            verwerk();
            QTest::mouseClick(v.resultaat[i].formuleer, Qt::LeftButton);
            // getoond starts at 0 for each case. Should a window come after all, its text is
            // printed with the failure.
            EXPECT_EQ(getoond, 0) << tekst.toStdString();
            EXPECT_TRUE(v.faltbutton->isVisible());
            EXPECT_TRUE(v.faltbutton->text().contains(QString::fromLatin1(g.banner))) << v.faltbutton->text().toStdString();
            if (g.code == 3002)
                v.grab().save(test::renderFolder("distributions") + "/hypothesis-z-far-mean.png");
            // Mended, the page formulates again and the banner is gone.
            g.herstel(v);
            verwerk();
            EXPECT_FALSE(v.faltbutton->isVisible()) << v.faltbutton->text().toStdString();
            QTest::mouseClick(v.resultaat[i].formuleer, Qt::LeftButton);
            EXPECT_EQ(getoond, 1);
            EXPECT_FALSE(v.faltbutton->isVisible());
        });
        // The text comes from the mended formulation, which the count of 1 proves took place, so
        // these checks look for remains of the refused input in a real document.
        EXPECT_FALSE(tekst.contains("INF")) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains("abc"));
        EXPECT_FALSE(tekst.contains("1e300"));
    }
    Thypotheseform1::rtftoner = nullptr;
}

// The page itself is in order here, so the banner must not be taken for a failed redraw: Formulate
// has to hide it and still open the conclusion, as the count of 1 shows.
TEST_F(ConclusionWindow, TheZPagesFormulateHidesABannerLeftStanding)
{
    int getoond = 0;
    Thypotheseform1::rtftoner = [&](Trtfform&) { ++getoond; };
    metvenster(3002, [&](Thypotheseform1& v) {
        // A banner no redraw of this page put up: Formulate begins by taking it away.
        v.faltbutton->setText("Warning");
        v.faltbutton->show();
        QTest::mouseClick(v.resultaat[1].formuleer, Qt::LeftButton);
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
    EXPECT_EQ(getoond, 1);
    Thypotheseform1::rtftoner = nullptr;
}

TEST_F(ConclusionWindow, TypedSubjectArrivesAsTyped)
{
    QString tekst;
    formuleer(
        3006,
        [](Thypotheseform1& v) {
            // Backslash and braces are control characters in RTF. Put in unescaped, the } would
            // close a group, {\i would start italics and the last backslash would swallow what
            // follows it. The H0 line further on shows that the rest of the document survives too.
            v.Edit10->setText("a}b{\\i c\\");
            poissonfixture(v, "4", 9, zijderechts);
        },
        [&](Trtfform& r) { tekst = r.RichEdit1->toPlainText(); });
    EXPECT_TRUE(tekst.contains("Subject a}b{\\i c\\")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Null hypothesis H0 : Mean <= 4."));
}

// The button's address is compared with the one toonhulp(1630) produces, so the test does not
// depend on how an address is built from a context.
TEST_F(ConclusionWindow, HelpFromTheTPageOpensItsContext)
{
    // The help address and its opener are global, so the old ones are kept and put back at the
    // end.
    const QString oudadres = hulpadres;
    hulpadres = "https://help.example/pellimor/";
    QStringList geopend;
    const thulpopener oud = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    formuleer(3005, tpagina, [](Trtfform& r) { QTest::mouseClick(r.HelpBtn, Qt::LeftButton); });
    toonhulp(1630);
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_EQ(geopend[0], geopend[1]);
    zethulpopener(oud);
    hulpadres = oudadres;
}

TEST_F(ConclusionWindow, SaveAddsTheExtensionAndKeepsTypedText)
{
    QTemporaryDir tmp;
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    test::ScriptedFileDialogs dialogen;
    // The name is chosen without an extension; the file is then looked for as conclusie.rtf.
    dialogen.choose(tmp.filePath("conclusie"));
    formuleer(3005, tpagina, [](Trtfform& r) {
        // Text is added to the live document first, so a save that wrote the RTF as it was loaded
        // would lack it.
        QTextCursor c(r.RichEdit1->document());
        c.movePosition(QTextCursor::End);
        c.insertText("Added by the pupil");
        QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
    });
    QFile f(tmp.filePath("conclusie.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_TRUE(inhoud.startsWith("{\\rtf"));
    EXPECT_TRUE(inhoud.contains("Added by the pupil"));
    bestandenmap = oudemap;
}

// Two failures in the order in which the dialog answers are queued: one where the file cannot be
// opened, one where writing breaks off halfway. Each must give a message that names the file, and
// neither may be remembered as the document's name.
TEST_F(ConclusionWindow, FailedSaveIsToldAndKeepsTheOldFile)
{
    QTemporaryDir tmp;
    QFile gewoon(tmp.filePath("plain"));
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.close();
    QFile oud(tmp.filePath("old.rtf"));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("old bytes");
    oud.close();

    test::ScriptedFileDialogs dialogen;
    test::ScriptedDialogs meldingen;
    // A path below a regular file cannot be opened by anyone, so this does not depend on folder
    // permissions.
    dialogen.choose(tmp.filePath("plain/inside.rtf")); // a folder that is a regular file
    dialogen.choose(tmp.filePath("old.rtf"));
    formuleer(3006, [](Thypotheseform1&) {}, [](Trtfform& r) {
        QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
        // Writes ten bytes and then reports failure. QSaveFile works in a temporary file and
        // replaces the target only on commit, so old.rtf must still hold its old bytes.
        Trtfform::schrijver = [](QSaveFile& f, const QByteArray& b) {
            f.write(b.left(10));
            return false;
        };
        QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
        EXPECT_TRUE(r.bestandsnaam.isEmpty());
    });
    ASSERT_EQ(meldingen.shown().size(), 2u);
    EXPECT_TRUE(meldingen.shown()[0].tekst.contains("plain/inside.rtf")) << meldingen.shown()[0].tekst.toStdString();
    EXPECT_TRUE(meldingen.shown()[1].tekst.contains("old.rtf"));
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    EXPECT_EQ(oud.readAll(), "old bytes");
}

// The document has to reach the clipboard both without a woordform and with one whose opener
// fails, since pasting by hand is then what is left to the user.
TEST_F(ConclusionWindow, WordLeavesTheWholeDocumentOnTheClipboard)
{
    QTemporaryDir tmp;
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    for (bool beschikbaar : {false, true}) {
        SCOPED_TRACE(beschikbaar);
        // Emptied on each pass, otherwise the second could succeed on what the first left behind.
        QApplication::clipboard()->clear();
        int geopend = 0;
        if (beschikbaar) {
            woordform = std::make_unique<TwoordForm>();
            woordform->opener = [&](const QString&) {
                ++geopend;
                return false; // the word processor cannot be reached
            };
        } else
            woordform.reset();
        test::ScriptedDialogs meldingen;
        formuleer(3006, [](Thypotheseform1& v) { poissonfixture(v, "4", 9, zijderechts); },
                  [](Trtfform& r) { QTest::mouseClick(r.WordBtn, Qt::LeftButton); });
        const QMimeData* m = QApplication::clipboard()->mimeData();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->hasFormat("text/rtf"));
        EXPECT_TRUE(m->text().startsWith("Poisson test"));
        EXPECT_TRUE(m->text().contains("The critical region is")) << m->text().toStdString();
        EXPECT_EQ(geopend, beschikbaar ? 1 : 0);
    }
    // woordform is global and its opener refers to the loop's geopend, which no longer exists, so
    // it is dropped before anything can call it.
    woordform.reset();
    bestandenmap = oudemap;
}

TEST_F(ConclusionWindow, OutputFollowsThePrintingRight)
{
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("conclusie.pdf");
    int gevraagd = 0;
    // Takes the place of the print dialog: it sends the output to a PDF file and answers true, to
    // go ahead.
    Trtfform::printvraag = [&](QPrinter& p) {
        ++gevraagd;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    {
        // Without the right, the refusal must come before the question: one message, no call of
        // printvraag and no file.
        profiel.profile().zetschakelaar(sw::selbol_printen, false);
        test::ScriptedDialogs meldingen;
        formuleer(3005, tpagina, [](Trtfform& r) { QTest::mouseClick(r.OutputBtn, Qt::LeftButton); });
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "Printing not allowed");
        EXPECT_EQ(gevraagd, 0);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    profiel.profile().zetschakelaar(sw::selbol_printen, true);
    formuleer(3005, tpagina, [](Trtfform& r) { QTest::mouseClick(r.OutputBtn, Qt::LeftButton); });
    EXPECT_EQ(gevraagd, 1);
    EXPECT_EQ(runprinter().docName(), "Quorvel:  Hypothese");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    // The printer is shared by the whole program, so the path into this temporary folder must not
    // stay behind in it.
    runprinter().setOutputFileName(QString());
}

// Both openers of the link desktop write to the same list, so anything that gets opened is
// noticed, whichever way it goes.
TEST_F(ConclusionWindow, OpeningADocumentFollowsNoLinkButAPupilsLinkFollowsTheRule)
{
    QStringList geopend;
    const LinkDesktop vorige = setLinkDesktop({[&](const QString& a) {
                                                   geopend << a;
                                                   return OpenResult::Opened;
                                               },
                                               [&](const QString& p) {
                                                   geopend << p;
                                                   return OpenResult::Opened;
                                               }});
    formuleer(3005, tpagina, [&](Trtfform& r) {
        // Loads a document with a hyperlink field. The list must still be empty after the events
        // have run; only the activation below may open the address.
        r.laad("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt site}}}");
        verwerk();
        EXPECT_TRUE(geopend.isEmpty());
        emit r.RichEdit1->linkActivated("https://example.org/");
    });
    EXPECT_EQ(geopend, QStringList{"https://example.org/"});
    setLinkDesktop(vorige);
}

TEST_F(ConclusionWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    // v.beeld is the drawn picture alone, while v.grab() takes the whole window with its controls.
    metvenster(3006, [&](Thypotheseform1& v) {
        QTest::mouseClick(v.CheckBox4, Qt::LeftButton);
        poissonfixture(v, "16", 22, zijdebeide);
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-poisson-pvalue.png"));
        // 22 and beyond in red, the mean's bar in blue.
        const std::int32_t m = static_cast<std::int32_t>(v.assen.horizontaal.maximum - 0.5L);
        EXPECT_TRUE(rood(balkkleur(v, m, 16, 22)));
        EXPECT_TRUE(blauw(balkkleur(v, m, 16, 16)));
        v.grab().save(map + "/hypothesis-poisson-window.png");
        v.RadioGroup13->setitemindex(tekengebied);
        verwerk();
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-poisson-region.png"));
        // The fixture also returns the choice to the p-value, so this picture does not show the
        // region set just before.
        poissonfixture(v, "0.6", 2, zijderechts);
        EXPECT_TRUE(v.beeld.save(map + "/hypothesis-poisson-mode.png"));
    });
    formuleer(3005, tpagina, [&](Trtfform& r) {
        EXPECT_TRUE(r.grab().save(map + "/hypothesis-conclusion-t.png"));
        // The whole document is there and its lines fit the window's width.
        const QString tekst = r.RichEdit1->toPlainText();
        EXPECT_TRUE(tekst.trimmed().startsWith("t-test: normal distribution, SD unknown")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8("The critical region is  ( ← ; -2.31] or [2.31 ; → ) ")));
        // A maximum of 0 means there is nothing to scroll sideways, so no line is wider than the
        // view.
        EXPECT_EQ(r.RichEdit1->horizontalScrollBar()->maximum(), 0);
        for (QWidget* k : r.findChildren<QToolButton*>())
            if (k->isVisible())
                EXPECT_TRUE(r.rect().contains(QRect(k->mapTo(&r, QPoint(0, 0)), k->size())));
    });
}

} // namespace
