// The decision pages of the Bayes window offscreen, opened through menu code 6015: the
// drawing from the spin edits, the cached table, the data mean written back, the grips of the
// mouse, the classical panel, and the renders.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "probability/bayescat.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/bayesvlak.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "venstervakken.h"
#include "bayesvenster.h"

namespace pm {
namespace {

using bayestest::bewaar;
using bayestest::klik;
using bayestest::naarpagina;

// An ASSERT that fails in a test body returns from that lambda only, so whatever a test does after
// this call still runs.
void metvenster(const std::function<void(Tbayesform&)>& test) { bayestest::metvenster({1100, 1100}, true, test); }

TEST(BayesBeslisPagina, FirstRunWithAndWithoutCosts)
{
    metvenster([](Tbayesform& f) {
        // Page numbers count from 0: 3 is the page "Decide under uncertainty", 4 is "Two sided".
        naarpagina(f, 3);
        EXPECT_FALSE(f.beslisbeeld.kosten);
        EXPECT_FALSE(f.Label25->isVisible());
        EXPECT_FALSE(f.GroupBox9->isVisible());
        EXPECT_EQ(f.beslisbeeld.top, 12);
        EXPECT_EQ(f.assen.horizontaal.maximum, 0.3L);
        EXPECT_EQ(f.assen.horizontaal.aantalintervallen, 5);

        klik(f.CheckBox2);
        ASSERT_TRUE(f.CheckBox2->isChecked());
        // The list type is spelled out because a label and a group box have different pointer
        // types, from which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Label25, f.GroupBox9, f.GroupBox7})
            EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(f.GroupBox9->title(), QStringLiteral("Quadratic loss function"));
        EXPECT_EQ(f.GroupBox7->title(), QStringLiteral("Show cumulative loss"));
        EXPECT_TRUE(f.beslisbeeld.kosten);
        EXPECT_EQ(f.Label25->text(), QStringLiteral("Expected loss -1.62349"));
        // The label and the marker hold two different numbers: -1.62349 and -1.623669 part in the
        // fourth decimal, so neither can serve as the expected value of the other. The margin of
        // 5e-7 pins the marker to six decimals.
        EXPECT_NEAR(static_cast<double>(f.beslisbeeld.markerverlies), -1.623669, 5e-7);
        EXPECT_EQ(f.assen.verticaal.minimum, -12);
        EXPECT_EQ(f.assen.verticaal.maximum, 0);
        EXPECT_EQ(f.assen.verticaal.aantalintervallen, 6);
        bewaar(f.TabSheet1, "/bayes-decision.png");

        klik(f.Button1);
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith(QStringLiteral("A paint factory produces liter cans of paint.")));
    });
}

TEST(BayesBeslisPagina, TableAndDataMean)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 3);
        klik(f.CheckBox2);
        // The counters are read just before each change, so the checks see only the work that
        // change causes. A new data mean moves the marker over the existing table; a new prior
        // needs a new table, and exactly one.
        const int tabellen = f.herberekeningen;
        f.RVSpinEditgem->setValue(0.1L);
        EXPECT_EQ(f.herberekeningen, tabellen);
        f.RVSpinEditprior->setValue(0.2L);
        EXPECT_EQ(f.herberekeningen, tabellen + 1);

        const int tekeningen = f.beslistekeningen;
        // 0.35 lies beyond the right end of the axis at 0.3, so the spin edit is set back to 0.3.
        // That write must not start a second drawing, hence exactly one more. The marker then has
        // to equal entry 200 of the table exactly, not just nearly.
        f.RVSpinEditgem->setValue(0.35L);
        EXPECT_EQ(f.RVSpinEditgem->value(), 0.3L);
        EXPECT_EQ(f.beslistekeningen, tekeningen + 1);
        EXPECT_EQ(f.beslisbeeld.markerverlies, f.verwachteverliezen[200]);

        // A wide likelihood: the prior's peak 1/m sets the top.
        f.RVSpinEditprior->setValue(0.1L);
        f.RVSpinEditsigma->setValue(100);
        f.RVSpinEditnumberdata->setValue(1);
        // With m = 0.1 the peak is 1 / 0.1 = 10, lower than the 12 of the first run. The three
        // edits are each processed on their own, so the top is read only after the last of them.
        EXPECT_EQ(f.beslisbeeld.top, 10);
    });
}

TEST(BayesBeslisPagina, Grips)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 3);
        // Hidden, the loss handle does not react.
        klik(f.CheckBox2);
        // The position is read while the costs are shown and kept as a copy, so that the same
        // point can be pressed once with the handle hidden and once with it visible.
        const QPoint h = f.beslisbeeld.handvat1;
        klik(f.CheckBox2);
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, h);
        QTest::mouseMove(f.PaintBox1, h + QPoint(0, 30));
        EXPECT_EQ(f.RVSpinEdit10->value(), 500);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, h + QPoint(0, 30));

        klik(f.CheckBox2);
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, h);
        // Screen coordinates grow downwards and the loss axis has 0 at its top, so pulling the
        // handle down means a larger loss and a larger parameter. The result is rounded to a whole
        // number.
        QTest::mouseMove(f.PaintBox1, h + QPoint(0, 30));
        const long double a = f.RVSpinEdit10->value();
        EXPECT_GT(a, 500);
        EXPECT_EQ(a, std::nearbyint(a));
        // Up to the zero line a would be 1 or less: nothing changes.
        QTest::mouseMove(f.PaintBox1, QPoint(h.x(), f.beslisbeeld.yT));
        EXPECT_EQ(f.RVSpinEdit10->value(), a);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, QPoint(h.x(), f.beslisbeeld.yT));

        // The data-mean line, kept to 5 decimals.
        const int xg = f.beslisbeeld.xgemiddeldepixel, y = f.PaintBox1->height() / 4;
        // The press is 3 pixels beside the line and must still take hold of it. The line then
        // jumps to the mouse without keeping that offset: it ends at xg + 40, not xg + 37, even
        // though the value behind it has been rounded.
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, QPoint(xg + 3, y));
        QTest::mouseMove(f.PaintBox1, QPoint(xg + 40, y));
        const long double x = f.RVSpinEditgem->value();
        EXPECT_GT(x, 0.05L);
        EXPECT_EQ(x, std::nearbyint(x * 100000) / 100000);
        EXPECT_EQ(f.beslisbeeld.xgemiddeldepixel, xg + 40);
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, QPoint(xg + 40, y));
    });
}

TEST(BayesTweezijdigPagina, FirstRunAndClassicalPanel)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 4);
        klik(f.CheckBox3);
        ASSERT_TRUE(f.CheckBox3->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{f.GroupBox12, f.GroupBox13, f.Label15})
            EXPECT_TRUE(w->isVisible());
        // Queued events, such as the repaint after the check box, are handled before the results
        // are read.
        QApplication::processEvents();
        EXPECT_NEAR(static_cast<double>(f.verwachteverliezen[100]), -0.973641, 5e-7);
        EXPECT_EQ(f.klassiekbeeld.grenslinks, QStringLiteral("-0.1164"));
        EXPECT_EQ(f.klassiekbeeld.grensrechts, QStringLiteral("0.1119"));
        EXPECT_EQ(f.klassiekbeeld.alfalinks, QStringLiteral("0.00218"));
        EXPECT_EQ(f.klassiekbeeld.alfarechts, QStringLiteral("0.00306"));
        EXPECT_EQ(f.klassiekbeeld.conclusie, QStringLiteral("The null hypothesis is not rejected."));
        EXPECT_EQ(f.klassiekbeeld.streepjes, 2);
        EXPECT_EQ(f.Label15->text(), QStringLiteral("Expected loss -1.39334"));
        bewaar(f.TabSheet4, "/bayes-two-sided.png");

        // Lowering the closure costs from 5 to 3 makes both error probabilities larger: the left
        // one goes from 0.00218 to 0.03602, the right one from 0.00306 to 0.01786.
        f.RVSpinEdit16->setValue(3);
        EXPECT_EQ(f.klassiekbeeld.alfalinks, QStringLiteral("0.03602"));
        EXPECT_EQ(f.klassiekbeeld.alfarechts, QStringLiteral("0.01786"));
        // 0.1 lies within the limits read at the start, -0.1164 and 0.1119; at closure costs of 3
        // the same mean has to be rejected.
        f.RVSpinEditgem2->setValue(0.1L);
        EXPECT_EQ(f.klassiekbeeld.conclusie, QStringLiteral("The null hypothesis is rejected."));

        // At 0.5 no limits exist, so the four texts say so and no marks are drawn. The conclusion
        // is still given, so it cannot depend on the limits being defined.
        f.RVSpinEdit16->setValue(0.5L);
        for (const QString& t : {f.klassiekbeeld.grenslinks, f.klassiekbeeld.grensrechts, f.klassiekbeeld.alfalinks,
                                 f.klassiekbeeld.alfarechts})
            EXPECT_EQ(t, QStringLiteral("Not defined"));
        EXPECT_EQ(f.klassiekbeeld.streepjes, 0);
        EXPECT_EQ(f.klassiekbeeld.conclusie, QStringLiteral("The null hypothesis is rejected."));

        klik(f.Button2);
        EXPECT_EQ(f.shintalgemeen->tekst(), QStringLiteral("Same factory, but now with the costs for too much paint added."));
    });
}

// Each field of the page is wide enough for every value its range allows: the closure costs
// show 250 as "250.00" and 1000 as "1000.00", not their last digits.
TEST(BayesTweezijdigPagina, EveryFieldShowsTheWidestValueOfItsRange)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 4);
        klik(f.CheckBox3);
        QApplication::processEvents();
        ASSERT_TRUE(f.RVSpinEdit16->isVisible());
        // findChildren also descends into the group boxes. Fields that are hidden are passed over,
        // as nobody can read them.
        for (tkansedit* e : f.TabSheet4->findChildren<tkansedit*>()) {
            if (!e->isVisible())
                continue;
            const QLineEdit* regel = e->findChild<QLineEdit*>();
            ASSERT_NE(regel, nullptr);
            SCOPED_TRACE(regel->text().toStdString());
            // The value is kept so that it can be put back before the next field is measured; each
            // field is thus tested with the others at their normal values.
            const long double was = e->value();
            // Both ends are tried because a negative minimum can be a longer text than the
            // maximum. The pair is read before the first setValue.
            for (long double v : {e->minimum(), e->maximum()}) {
                e->setValue(v);
                const QString t = regel->text();
                // The 4 pixels are room beside the text itself, so a text that fits to the pixel
                // does not pass.
                const int nodig = regel->fontMetrics().horizontalAdvance(t) + 4;
                EXPECT_LE(nodig, regel->width()) << "\"" << t.toStdString() << "\"";
            }
            e->setValue(was);
        }
        f.RVSpinEdit16->setValue(800);
        QApplication::processEvents();
        EXPECT_TRUE(test::vensterteksten(*f.GroupBox12)) << "the captions beside the fields whole too";
        bewaar(f.TabSheet4, "/bayes-two-sided-closure-800.png");
    });
}

TEST(BayesTweezijdigPagina, ClosureLevelDrag)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 4);
        klik(f.CheckBox3);
        // This is a reference, so b.stilleggenpixel and b.yT below are the values of the latest
        // drawing, not those from before the drag.
        const tbeslisbeeld& b = f.beslisbeeld2;
        // Halfway between x2 and the right edge of the paint box, where the closure level can be
        // gripped.
        const int x = (f.PaintBox6->width() + b.x2) / 2;
        QTest::mousePress(f.PaintBox6, Qt::LeftButton, {}, QPoint(x, b.stilleggenpixel));
        // A point above the zero line would mean negative costs, so the value has to stay at 5
        // while the drag goes on.
        QTest::mouseMove(f.PaintBox6, QPoint(x, b.yT - 20));
        EXPECT_EQ(f.RVSpinEdit16->value(), 5);
        // The refused move left the level where it was, so this is 15 pixels below it: higher
        // costs, rounded to two decimals.
        QTest::mouseMove(f.PaintBox6, QPoint(x, b.stilleggenpixel + 15));
        const long double c = f.RVSpinEdit16->value();
        EXPECT_GT(c, 5);
        EXPECT_EQ(c, std::nearbyint(c * 100) / 100);
        QTest::mouseRelease(f.PaintBox6, Qt::LeftButton, {}, QPoint(x, b.stilleggenpixel));
    });
}

TEST(BayesTweezijdigPagina, LossHandles)
{
    metvenster([](Tbayesform& f) {
        naarpagina(f, 4);
        klik(f.CheckBox3);
        for (bool rechts : {true, false}) {
            SCOPED_TRACE(rechts ? "right handle" : "left handle");
            tkansedit* spin = rechts ? f.RVSpinEdit15 : f.RVSpinEdit18;
            const long double voor = spin->value();
            // A copy, because the handle moves along with the drag while the later points are all
            // taken from where it started.
            const QPoint h = rechts ? f.beslisbeeld2.handvat1 : f.beslisbeeld2.handvat2;
            QTest::mousePress(f.PaintBox6, Qt::LeftButton, {}, h);
            QTest::mouseMove(f.PaintBox6, h + QPoint(0, 20));
            const long double na = spin->value();
            // Lower on the screen is a larger loss, so either handle raises its own parameter, and
            // to a whole number.
            EXPECT_GT(na, voor);
            EXPECT_EQ(na, std::nearbyint(na));
            // To the zero line the parameter would be 1 or less.
            QTest::mouseMove(f.PaintBox6, QPoint(h.x(), f.beslisbeeld2.yT));
            EXPECT_EQ(spin->value(), na);
            QTest::mouseRelease(f.PaintBox6, Qt::LeftButton, {}, QPoint(h.x(), f.beslisbeeld2.yT));
        }
    });
}

} // namespace
} // namespace pm
