// The central-limit page and the dice graphs driven offscreen.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "distributions/dobbelsom.h"
#include "distributions/gui/grafdobbelform.h"
#include "distributions/gui/verdelingsform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the page through its launcher code and runs f on it while the dialog is shown. The window
// gets a fixed size, so that the pixel counts in the tests do not depend on the screen.
void metdobbels(const std::function<void(Tverdelingsform&)>& f)
{
    test::ScriptedWindows windows;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tverdelingsform*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        // The maximised state has to go first, since a maximised window need not keep a size given
        // to it.
        v->setWindowState(Qt::WindowNoState);
        v->resize(1100, 750);
        QApplication::processEvents();
        f(*v);
        v->hide();
    });
    startmodule(2007);
}

// Texts of row r, counted from 0. A cell without an item gives an empty string, so the list has
// one entry per column and can be compared or indexed without a null check.
QStringList rij(const QTableWidget* g, int r)
{
    QStringList t;
    for (int c = 0; c < g->columnCount(); ++c)
        t << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return t;
}

// Types over the selected text key by key, as a user does. The box can report a value after each
// key, so "201" passes through 2 and 20 first; what the page shows afterwards belongs to the last
// key.
void typ(QSpinBox* spin, const QString& tekst)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, tekst);
    QApplication::processEvents();
}

// Counts exact matches, so blended pixels at the edge of a line or a dot do not count. The
// thresholds in the tests are therefore lower limits, not areas.
int telkleur(const QImage& b, QColor kleur)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += b.pixelColor(x, y) == kleur;
    return n;
}

} // namespace

TEST(CentralLimitPage, FairDiceTableAndChart)
{
    metdobbels([](Tverdelingsform& v) {
        typ(v.spinedit13, "4");
        EXPECT_EQ(v.spinedit13->value(), 4);
        ASSERT_EQ(v.DrawGrid5->rowCount(), 4);
        // The selection follows the number of throws to the last row, here index 3.
        EXPECT_EQ(v.DrawGrid5->currentRow(), 3);
        // The columns are the number of throws, then mean, variance and SD of the average, then
        // the same three for the sum. One die has variance 35 / 12 = 2.92, so four give 0.73 for
        // the average and 11.67 for the sum.
        EXPECT_EQ(rij(v.DrawGrid5, 3), QStringList({"4", "3.50", "0.73", "0.854", "14.00", "11.67", "3.416"}));
        EXPECT_EQ(rij(v.DrawGrid5, 0), QStringList({"1", "3.50", "2.92", "1.708", "3.50", "2.92", "1.708"}));
        EXPECT_FALSE(v.faltbutton->isVisible());
        // The bars are drawn in blue on the shared picture.
        v.PaintBox5->repaint();
        // The picture is shared between pages, so this checks that its present content comes from
        // this one before colours are counted.
        EXPECT_EQ(Tverdelingsform::beeldpagina, 6);
        // The colour numbers have blue in the high byte: 0xFF0000 is blue, 0x0000FF is red and
        // 0x000080 is maroon.
        EXPECT_GT(telkleur(uitvoerbitmap, tcolorToQColor(0xFF0000)), 500);
    });
}

TEST(CentralLimitPage, RightSkewedDie)
{
    metdobbels([](Tverdelingsform& v) {
        typ(v.spinedit13, "2");
        v.button5->click();
        EXPECT_EQ(v.Edit9->text(), "0.81");
        EXPECT_EQ(v.Edit10->text(), "0.10");
        EXPECT_EQ(v.Edit11->text(), "0");
        EXPECT_EQ(v.Edit14->text(), "0.09");
        // 1 * 0.81 + 2 * 0.10 + 6 * 0.09 = 1.55; the three shown probabilities already add up to
        // 1, so the other faces have none.
        EXPECT_NEAR(static_cast<double>(v.dobbelmu), 1.55, 1e-12);
        // Column 4 is the mean of the sum: 2 * 1.55.
        EXPECT_EQ(rij(v.DrawGrid5, 1)[4], "3.10");
        v.button6->click();
        EXPECT_EQ(v.Edit9->text(), "0.09");
        EXPECT_EQ(v.Edit13->text(), "0.10");
        // The mirrored die gives face i the probability of face 7 - i, so its mean is 7 - 1.55.
        EXPECT_NEAR(static_cast<double>(v.dobbelmu), 5.45, 1e-12);
        v.Button3->click();
        EXPECT_EQ(v.Edit9->text(), "0.1667");
        // The box shows a rounded sixth. Taken as it stands, 21 * 0.1667 would give 3.5007, so
        // this tolerance needs real sixths.
        EXPECT_NEAR(static_cast<double>(v.dobbelmu), 3.5, 1e-12);
    });
}

TEST(CentralLimitPage, CountsOutsideTheLimitsGoOnTheBanner)
{
    metdobbels([](Tverdelingsform& v) {
        typ(v.spinedit13, "201");
        EXPECT_TRUE(v.faltbutton->isVisible());
        // The box itself lets 201 be typed, so the limit of 200 is held by the page and reported
        // on the banner.
        EXPECT_EQ(v.faltbutton->text(), "Maximum 200 throws");
        typ(v.spinedit13, "200");
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_EQ(v.DrawGrid5->rowCount(), 200);
    });
}

TEST(CentralLimitPage, SumsNotOne)
{
    metdobbels([](Tverdelingsform& v) {
        // 0.999: accepted and normalised.
        v.Edit14->setText("0.1655");
        // The five other boxes hold 0.1667, so the sum is 0.8335 + 0.1655 = 0.999, close enough to
        // 1 for the page to go on.
        EXPECT_TRUE(v.Button4->isHidden());
        EXPECT_FALSE(v.faltbutton->isVisible());
        // Index 5 is the sixth face. The stored value is divided by the sum, while the text in the
        // box stays as typed.
        EXPECT_NEAR(static_cast<double>(v.dobbelkans[5]), 0.1655 / 0.999, 1e-15);
        // 0.99: the sum in red, the button, the banner, no table.
        v.Edit14->setText("0.1565");
        EXPECT_FALSE(v.Button4->isHidden());
        EXPECT_FALSE(v.Label37->isHidden());
        EXPECT_EQ(v.Label37->text(), "Sum of probabilities: 0.99000");
        EXPECT_EQ(v.faltbutton->text(), "Sum of probabilities not equal to 1");
        // The first row is still there, but its result cells are empty.
        EXPECT_EQ(rij(v.DrawGrid5, 0)[1], "");
        // The button divides the six values by their sum and writes them back, so the other boxes
        // change too: 0.1667 / 0.99 = 0.1684.
        v.Button4->click();
        EXPECT_TRUE(v.Button4->isHidden());
        EXPECT_TRUE(v.Label37->isHidden());
        EXPECT_EQ(v.Edit14->text(), "0.1581"); // 0.1565 / 0.99
        EXPECT_EQ(v.Edit9->text(), "0.1684");
        EXPECT_FALSE(rij(v.DrawGrid5, 0)[1].isEmpty());
        // A text that is no number: the parser's message, the last die stays.
        v.Edit10->setText("x");
        EXPECT_EQ(v.faltbutton->text(), "x is not a valid number");
    });
}

TEST(CentralLimitPage, NegativeProbabilityWarnsOnceAndRepaintingOpensNoDialog)
{
    // The fault: the warning was a message box shown from the paint handler; its closing
    // repainted the page, which showed it again, so the window could not be used any more.
    test::ScriptedDialogs dialogs;
    metdobbels([&](Tverdelingsform& v) {
        typ(v.spinedit13, "2");
        const long double voor = v.dobbelkans[0];
        v.Edit9->setText("-0.1");
        // ASSERT and not EXPECT, because shown()[0] is read below and needs an entry.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), "Choose probability >0");
        EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
        EXPECT_EQ(v.dobbelkans[0], voor);
        EXPECT_TRUE(v.Button4->isHidden());
        // Three ways to draw: update() queues a repaint, repaint() paints at once and tekensom
        // draws directly. None of them may bring up the warning again.
        for (int i = 0; i < 20; ++i) {
            v.PaintBox5->update();
            v.PaintBox5->repaint();
            v.tekensom(0xFFFFFF);
            QApplication::processEvents();
        }
        EXPECT_EQ(dialogs.shown().size(), 1u);
        // A negative value is never taken, even where the six add up to 1.
        v.Edit10->setText("0.4334");
        // The sum is now -0.1 + 0.4334 + 4 * 0.1667 = 1.0002, which would pass as 1, so a check on
        // the sum alone would let the negative value in.
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(v.dobbelkans[0], voor);
    });
}

TEST(CentralLimitPage, TitlesFollowTheProfile)
{
    for (bool aan : {false, true}) {
        SCOPED_TRACE(aan);
        // Built inside the loop, so each round has a profile of its own, set before the page
        // opens.
        test::WithProfile profiel;
        profiel.profile().zetschakelaar(sw::selbol_gem_sd, aan);
        metdobbels([&](Tverdelingsform& v) {
            typ(v.spinedit13, "3");
            v.CheckBox12->setChecked(true);
            v.CheckBox8->setChecked(true);
            const QString pad = test::renderFolder("distributions") +
                                (aan ? "/central-limit-words.png" : "/central-limit-normal-mu-sigma.png");
            // grab() renders the window through its paint handlers, so the shared picture is up to
            // date before its colours are counted.
            EXPECT_TRUE(v.grab().save(pad));
            // The red normal curve over the bars.
            EXPECT_GT(telkleur(uitvoerbitmap, tcolorToQColor(0x0000FF)), 100);
            // The green triangles and the mu +- sigma bars on both scales.
            EXPECT_GT(telkleur(uitvoerbitmap, tcolorToQColor(0x00FF00)), 50);
        });
    }
}

TEST(DiceGraphsWindow, FollowsThePageAndClosesWithIt)
{
    metdobbels([](Tverdelingsform& v) {
        typ(v.spinedit13, "3");
        v.createsd->click();
        QApplication::processEvents();
        TgrafdobbelForm* g = v.grafdobbelvenster;
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->windowTitle(), "Graphs mean, standard deviation , variance");
        EXPECT_EQ(g->size(), QSize(612, 480));
        EXPECT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(g->isModal());
        EXPECT_EQ(g->grafaantal, 3);
        // At most one.
        v.createsd->click();
        // A second click keeps the same window; the pointer is compared, not just its presence.
        EXPECT_EQ(v.grafdobbelvenster, g);

        g->zetkeuze(4); // SD Sum
        g->PaintBox1->repaint();
        const QColor maroon = tcolorToQColor(0x000080);
        const int drie = telkleur(g->beeld, maroon);
        EXPECT_GT(drie, 0);
        typ(v.spinedit13, "4");
        EXPECT_EQ(g->grafaantal, 4);
        const int vier = telkleur(g->beeld, maroon);
        // A fourth dot adds about a third to the maroon of three. Asking for a sixth leaves room
        // for dots of unequal size: with 120 pixels before, more than 140 are needed.
        EXPECT_GT(vier, drie + drie / 6); // the dot for k = 4

        v.Edit9->setText("0.5");
        v.Edit10->setText("0");
        v.Edit11->setText("0");
        v.Edit12->setText("0");
        v.Edit13->setText("0");
        v.Edit14->setText("0.5");
        // The sum runs through 1.3335, 1.1668, 1.0001, 0.8334 and 0.6667 before it ends at 1, so
        // only the state after the sixth edit is checked. Half on 1 and half on 6 gives mean 3.5,
        // variance 2.5 * 2.5 and SD 2.5.
        EXPECT_NEAR(static_cast<double>(g->grafmu), 3.5, 1e-12);
        EXPECT_NEAR(static_cast<double>(g->grafsigma), 2.5, 1e-12);

        const QString pad = test::renderFolder("distributions") + "/dice-graphs.png";
        EXPECT_TRUE(g->grab().save(pad));

        // Closing: the window forgets it.
        g->close();
        QApplication::processEvents();
        EXPECT_EQ(v.grafdobbelvenster, nullptr);

        // A page change closes it.
        v.createsd->click();
        // A QPointer turns null when its object is destroyed, so tweede shows that the window is
        // deleted and not merely hidden.
        QPointer<TgrafdobbelForm> tweede = v.grafdobbelvenster.data();
        ASSERT_NE(tweede, nullptr);
        v.PageControl1->setCurrentIndex(5);
        QApplication::processEvents();
        // processEvents() does not by itself carry out a deleteLater(); sending the DeferredDelete
        // events does, so that tweede can be checked here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(v.grafdobbelvenster, nullptr);
        EXPECT_EQ(tweede, nullptr);
    });
}

// Uses the window without its page: the values go straight into the fields, before show() leads to
// the first drawing.
TEST(DiceGraphsWindow, VarianceSumRender)
{
    TgrafdobbelForm g;
    g.grafmu = 3.5L;
    // The L suffix makes this a floating-point division; 35 / 12 in whole numbers would be 2. The
    // variance of the sum then rises to 30 * 2.9167 = 87.5.
    g.grafsigma = std::sqrt(35 / 12.0L);
    g.grafaantal = 30;
    g.zetkeuze(5);
    g.show();
    QApplication::processEvents();
    g.PaintBox1->repaint();
    // The grey line from the origin rises to the right end.
    int grijs = telkleur(g.beeld, tcolorToQColor(0xC0C0C0));
    EXPECT_GT(grijs, 200);
    EXPECT_TRUE(g.grab().save(test::renderFolder("distributions") + "/dice-graphs-variance-sum.png"));
}
