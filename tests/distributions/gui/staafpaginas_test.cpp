// The hypergeometric, Poisson and exponential pages driven offscreen.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/vars.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/verdelingsform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Drives three pages of the distributions window without a user and compares what they show with
// values worked out beforehand. The launcher code opens the dialog, a scripted handler catches it,
// gives it a fixed size, turns to the wanted page and hands it to the body of the test, then hides
// it again. Inside a body, input goes through the widgets, and results are read from table cells,
// labels, the warning banner and the shared picture uitvoerbitmap. Pictures are judged by counting
// pixels of one exact colour, so a body must let pending events run before it looks.
void metpagina(std::int32_t code, int pagina, const std::function<void(Tverdelingsform&)>& f)
{
    test::ScriptedWindows windows;
    // A failed ASSERT in the handler leaves only the handler, so this flag is what tells the outer
    // function that a window of the right type really came up.
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tverdelingsform*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        QApplication::processEvents();
        // The window state goes back to normal before the resize, so that the 1000 by 700 size
        // holds and the pixel counts do not depend on the screen.
        v->setWindowState(Qt::WindowNoState);
        v->resize(1000, 700);
        v->PageControl1->setCurrentIndex(pagina);
        QApplication::processEvents();
        v->repaint();
        QApplication::processEvents();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

// Types as a user does: the old text is selected first, so the first key replaces it, and the
// field reacts to each key rather than to a value set from code. The keys go to the line edit
// inside the field, which is looked up as its child.
void typ(tkansedit* veld, const char* tekst)
{
    veld->setFocus();
    QLineEdit* e = veld->findChild<QLineEdit*>();
    e->selectAll();
    QTest::keyClicks(e, QString::fromLatin1(tekst));
    QApplication::processEvents();
}

// Counts exact matches only; blended edge pixels do not count. The mask drops the alpha byte, so
// pictures with and without alpha give the same number.
int aantal(const QImage& beeld, QRgb kleur)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) & 0xFFFFFF) == (kleur & 0xFFFFFF))
                ++n;
    return n;
}

const QRgb rood = qRgb(255, 0, 0), geel = qRgb(255, 255, 0), blauw = qRgb(0, 0, 255), groen = qRgb(0, 0x80, 0);

// A cell without an item reads as an empty string, so a test for "" accepts a cleared table
// whether its items were blanked or removed.
QString cel(QTableWidget* t, int rij, int kolom)
{
    auto* c = t->item(rij, kolom);
    return c ? c->text() : QString();
}

// Sends the key straight to the widget itself and returns after it has been handled, so the result
// can be read at once.
void toets(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

} // namespace

TEST(HyperPageWindow, SizesGiveTableKeyFiguresAndBars)
{
    // With N = 20, D = 7 and n = 5, P(X = 2) = 21 * 286 / 15504 = 0.3874. The columns are P(X <=
    // k), P(X = k) and P(X >= k), so 1 - 0.7932 + 0.3874 gives the 0.5942. The mean is 5 * 7 / 20
    // = 1.75.
    metpagina(2005, 1, [](Tverdelingsform& v) {
        v.spinedit2->setValue(20);
        v.spinedit3->setValue(7);
        v.spinedit4->setValue(5);
        QApplication::processEvents();
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_EQ(cel(v.DrawGrid2, 2, 1), "0.7932");
        EXPECT_EQ(cel(v.DrawGrid2, 2, 2), "0.3874");
        EXPECT_EQ(cel(v.DrawGrid2, 2, 3), "0.5942");
        EXPECT_EQ(v.Label30->text(), "1.75");
        EXPECT_EQ(v.Label38->text(), "0.95");
        // The table runs to the larger of D and n, here k = 0 to 7 plus the header, while the plot
        // stops at the smaller one, 5.
        EXPECT_EQ(v.DrawGrid2->rowCount() + 1, 9);
        EXPECT_EQ(v.hyperplot.kmax, 5);

        v.spinedit2->setValue(30);
        v.spinedit3->setValue(20);
        QApplication::processEvents();
        EXPECT_EQ(v.hyperplot.kmax, 5);
        EXPECT_EQ(v.DrawGrid2->rowCount(), 21);
        // Rows past the largest possible count of 5 stay filled: cumulative 1, and 0 for the
        // single and the upper probability.
        EXPECT_EQ(cel(v.DrawGrid2, 20, 1), "1.0000");
        EXPECT_EQ(cel(v.DrawGrid2, 20, 2), "0.0000");
        EXPECT_EQ(cel(v.DrawGrid2, 6, 3), "0.0000");

        // The sample now equals the population of 30, the first value that must raise the banner.
        v.spinedit4->setValue(30);
        QApplication::processEvents();
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Sample larger or equal to population");
        v.spinedit4->setValue(5);
        QApplication::processEvents();
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

TEST(HyperPageWindow, CellClickRecoloursOnlyTheBars)
{
    metpagina(2005, 1, [](Tverdelingsform& v) {
        v.CheckBox3->setChecked(true);
        QApplication::processEvents();
        // A deep copy, because the click below changes the shared picture.
        const QImage voor = uitvoerbitmap.copy();
        const tstaafplot plot = v.hyperplot;
        EXPECT_GT(aantal(voor, groen), 0);
        v.DrawGrid2->setCurrentCell(5, 1); // P(X <= 5)
        QApplication::processEvents();
        const QImage na = uitvoerbitmap;
        EXPECT_GT(aantal(na, rood), aantal(voor, rood));
        // The axes stay where they were, and so do the labels left of the plot.
        EXPECT_EQ(v.hyperplot.links, plot.links);
        EXPECT_EQ(v.hyperplot.ymax, plot.ymax);
        EXPECT_EQ(na.copy(0, 0, plot.links - 1, na.height()), voor.copy(0, 0, plot.links - 1, voor.height()));
        // The normal curve is drawn again over the bars.
        EXPECT_GT(aantal(na, groen), 0);
    });
}

TEST(PoissonPageWindow, LambdaGivesTableKeyFiguresAndScale)
{
    metpagina(2006, 2, [](Tverdelingsform& v) {
        EXPECT_EQ(v.Label64->text(), v.RVSpinEdit1->text());
        EXPECT_EQ(v.DrawGrid3->rowCount() + 1, 10);
        EXPECT_EQ(v.poissonmax, 12); // 10 before the round scale
        typ(v.RVSpinEdit1, "2.5");
        // For lambda 2.5 the chance of exactly 3 is 0.2138, and 1 - 0.7576 + 0.2138 = 0.4562 is
        // the chance of 3 or more. The deviation is the root of 2.5, 1.5811.
        EXPECT_EQ(cel(v.DrawGrid3, 3, 1), "0.7576");
        EXPECT_EQ(cel(v.DrawGrid3, 3, 2), "0.2138");
        EXPECT_EQ(cel(v.DrawGrid3, 3, 3), "0.4562");
        EXPECT_EQ(v.Label64->text(), "2.5");
        EXPECT_EQ(v.Label66->text(), "1.5811");
        typ(v.RVSpinEdit1, "4");
        EXPECT_EQ(v.poissonmax, 14);
        EXPECT_EQ(v.DrawGrid3->rowCount() + 1, 14);
        EXPECT_FALSE(v.faltbutton->isVisible());

        // A mean of zero must also empty the table, so that no figures of the previous lambda stay
        // under the banner.
        typ(v.RVSpinEdit1, "0");
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Choose mean >0 and <1000");
        EXPECT_EQ(cel(v.DrawGrid3, 0, 0), "");
        EXPECT_EQ(cel(v.DrawGrid3, 3, 1), "");
    });
}

TEST(PoissonPageWindow, KeysScrollTheTable)
{
    metpagina(2006, 2, [](Tverdelingsform& v) {
        typ(v.RVSpinEdit1, "20");
        // There must be rows beyond row 10, otherwise the keys have nothing to scroll to.
        ASSERT_GT(v.DrawGrid3->rowCount(), 11);
        v.DrawGrid3->setFocus();
        v.DrawGrid3->setCurrentCell(0, 1);
        toets(v.DrawGrid3, Qt::Key_PageUp);
        EXPECT_EQ(v.poissonbegin, 0);
        // poissonbegin is the k shown in row 0. Down on row 10 moves the contents instead of the
        // selection: begin becomes 1 and row 10 shows 11.
        v.DrawGrid3->setCurrentCell(10, 1);
        toets(v.DrawGrid3, Qt::Key_Down);
        EXPECT_EQ(v.poissonbegin, 1);
        EXPECT_EQ(v.DrawGrid3->currentRow(), 10);
        EXPECT_EQ(cel(v.DrawGrid3, 0, 0), "1");
        EXPECT_EQ(cel(v.DrawGrid3, 10, 0), "11");
        v.DrawGrid3->setCurrentCell(0, 1);
        toets(v.DrawGrid3, Qt::Key_Up);
        EXPECT_EQ(v.poissonbegin, 0);
        EXPECT_EQ(v.DrawGrid3->currentRow(), 0);
        toets(v.DrawGrid3, Qt::Key_PageDown);
        EXPECT_EQ(v.poissonbegin, 10);
        toets(v.DrawGrid3, Qt::Key_PageUp);
        EXPECT_EQ(v.poissonbegin, 0);
    });
}

TEST(PoissonPageWindow, NormalCurveStaysAfterATableClick)
{
    metpagina(2006, 2, [](Tverdelingsform& v) {
        typ(v.RVSpinEdit1, "3");
        v.CheckBox2->setChecked(true);
        QApplication::processEvents();
        const int voor = aantal(uitvoerbitmap, groen);
        EXPECT_GT(voor, 0);
        v.DrawGrid3->setCurrentCell(3, 3);
        QApplication::processEvents();
        EXPECT_GT(aantal(uitvoerbitmap, rood), 0);
        // Half the earlier count is enough, which leaves room for the recoloured bars to change
        // some of the curve's pixels.
        EXPECT_GT(aantal(uitvoerbitmap, groen), voor / 2);
    });
}

TEST(ExponentialPageWindow, BoundAndProbabilityFollowEachOther)
{
    // The probability is that of exceeding the bound, exp(-rate * bound): exp(-1) = 0.36788 at the
    // start and exp(-1.5) = 0.22313 for rate 0.5 and bound 3. Backwards, a probability of 0.25
    // gives -ln(0.25) / 0.5 = 2.77259.
    metpagina(2001, 4, [](Tverdelingsform& v) {
        EXPECT_EQ(v.RVSpinEdit6->text(), "0.36788");
        typ(v.RVSpinEdit2, "0.5");
        typ(v.RVSpinEdit3, "3");
        EXPECT_EQ(v.RVSpinEdit6->text(), "0.22313");
        EXPECT_EQ(v.Label53->text(), "2.0000");
        EXPECT_EQ(v.Label44->text(), "2.0000");
        typ(v.RVSpinEdit6, "0.25");
        EXPECT_EQ(v.RVSpinEdit3->text(), "2.77259");
        EXPECT_GT(aantal(uitvoerbitmap, blauw), 0);
        EXPECT_GT(aantal(uitvoerbitmap, geel), 0);

        // At bound 0 the whole area lies to the right of it, so the blue part vanishes and the
        // yellow stays.
        typ(v.RVSpinEdit3, "0");
        EXPECT_EQ(v.RVSpinEdit6->value(), 1.0L);
        EXPECT_EQ(v.RVSpinEdit6->text(), "1.00000");
        EXPECT_EQ(aantal(uitvoerbitmap, blauw), 0);
        EXPECT_GT(aantal(uitvoerbitmap, geel), 0);
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

TEST(ExponentialPageWindow, RateZeroShowsTheBannerAndTypingAProbabilityIsHarmless)
{
    metpagina(2001, 4, [](Tverdelingsform& v) {
        typ(v.RVSpinEdit2, "0");
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Choose mean >0 and <1000");
        const QString grens = v.RVSpinEdit3->text();
        // Turning a probability into a bound divides by the rate, so with rate 0 the bound must
        // keep its text.
        typ(v.RVSpinEdit6, "0.3");
        EXPECT_EQ(v.RVSpinEdit3->text(), grens);
        EXPECT_TRUE(v.faltbutton->isVisible());
        typ(v.RVSpinEdit2, "2");
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

TEST(DiscretePagesWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    test::WithProfile profiel;
    // Set before the first window opens, because the approximation boxes are shown or hidden by
    // this switch.
    profiel.profile().zetschakelaar(sw::selbol_benadering, true);
    metpagina(2005, 1, [&](Tverdelingsform& v) {
        v.LMDCheckBox4->setChecked(true);
        v.CheckBox3->setChecked(true);
        v.DrawGrid2->setCurrentCell(4, 1);
        QApplication::processEvents();
        EXPECT_GT(aantal(uitvoerbitmap, qRgb(0x80, 0, 0x80)), 0);
        EXPECT_TRUE(uitvoerbitmap.save(map + "/hyper-binomial-dots.png"));
    });
    metpagina(2006, 2, [&](Tverdelingsform& v) {
        typ(v.RVSpinEdit1, "4");
        v.CheckBox7->setChecked(true);
        v.CheckBox2->setChecked(true);
        v.LMDCheckBox3->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/poisson-cumulative.png"));
    });
    metpagina(2001, 4, [&](Tverdelingsform& v) {
        typ(v.RVSpinEdit3, "1.5");
        EXPECT_TRUE(uitvoerbitmap.save(map + "/exponential.png"));
        v.grab().save(map + "/exponential-window.png");
    });
}
