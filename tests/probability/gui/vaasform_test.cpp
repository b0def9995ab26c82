// The urn window offscreen, opened through its menu code: the start state, the settings that
// rebuild, the table, colours, output, the explanation hints, and renders.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

#include "core/gui/ballonhint.h"
#include "output/gui/printbmpform.h"
#include "probability/gui/vaasform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "venstervakken.h"

namespace pm {
namespace {

// Opens the urn window through its menu code and runs the given checks on it. The modal shower is
// swapped for a lambda that receives the dialog, so the checks run inside startmodule, while the
// dialog exists. An ASSERT that fails in a test body returns from that body only, so the old
// shower is still put back afterwards.
void metvenster(const std::function<void(Tvaasform&)>& test)
{
    // Stays false if no dialog reaches the lambda or it has another type; without it, a test whose
    // body never ran would pass.
    bool gezien = false;
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tvaasform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(1200, 800);
            // Shown without a modal loop of its own, so control comes straight back; processing
            // events then lets layout and painting finish before the checks read sizes and pixels.
            f->show();
            QApplication::processEvents();
            test(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(6006);
    // The lambda refers to locals of this function, so it must not stay installed after the
    // return.
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
}

void bewaar(Tvaasform& f, const char* naam)
{
    // Lets waiting layout and repaint events run first, so that the grab holds the latest
    // settings.
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(test::renderFolder("probability") + "/" + naam));
}

// The picture and the message button take each other's place: a refused setting shows the button
// with its text. isHidden looks at each widget's own hide state, so the answer doesn't depend on
// whether the window is on screen.
bool tekentboom(const Tvaasform& f)
{
    return !f.PaintBox2->isHidden() && f.faltbutton->isHidden();
}

TEST(Vaasvenster, OpensWithThreeRedAndFourGreenAndFourDraws)
{
    metvenster([](Tvaasform& f) {
        EXPECT_EQ(f.windowTitle(), "Probability");
        EXPECT_EQ(f.titellabel->text(), "Urn model: With replacement");
        EXPECT_EQ(f.SpinEdit3->value(), 3);
        EXPECT_EQ(f.SpinEdit5->value(), 4);
        EXPECT_EQ(f.SpinEdit3->maximum(), 5000);
        EXPECT_EQ(f.SpinEdit5->minimum(), 0);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 4);
        EXPECT_EQ(f.LMDSpinEdit1->minimum(), 1);
        EXPECT_EQ(f.LMDColorEdit1->kleur(), QColor(255, 0, 0));
        EXPECT_EQ(f.LMDColorEdit2->kleur(), QColor(0, 128, 0));
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.RadioButton6->isChecked());
        EXPECT_EQ(f.radiogroup2Knoppen->checkedId(), 1);
        EXPECT_FALSE(f.CheckBox1->isChecked() || f.CheckBox2->isChecked() || f.CheckBox3->isChecked());
        EXPECT_EQ(f.faltbutton->geometry(), QRect(344, 56, 305, 49));
        ASSERT_TRUE(f.vaas);
        EXPECT_EQ(f.vaas->trekkingen, 4);
        // With two colours and replacement each level doubles, and the starting node counts too: 1
        // + 2 + 4 + 8 + 16 = 31.
        EXPECT_EQ(f.vaas->takken.size(), 31u);
        EXPECT_TRUE(tekentboom(f));
        // The picture is the viewport's size.
        EXPECT_EQ(f.boombitmap.size(), f.ScrollBox2->viewport()->size());
    });
}

TEST(Vaasvenster, WithoutReplacementRebuildsAndRefusesTooManyDraws)
{
    metvenster([](Tvaasform& f) {
        f.RadioButton2->click();
        EXPECT_EQ(f.titellabel->text(), "Urn model: Without replacement");
        EXPECT_FALSE(f.vaas->terugleggen);
        f.SpinEdit3->setValue(2);
        f.SpinEdit5->setValue(3);
        // Still four draws, now from 2 red and 3 green. Orders that need a third red or a fourth
        // green drop out, which leaves 1 + 2 + 4 + 7 + 10 = 24.
        EXPECT_EQ(f.vaas->takken.size(), 24u);
        // Six draws from five balls can't be done without replacement, so the message comes
        // instead of the tree.
        f.LMDSpinEdit1->setValue(6);
        EXPECT_FALSE(tekentboom(f));
        EXPECT_EQ(f.faltbutton->text(), "You take too many balls from the urn");
        f.LMDSpinEdit1->setValue(5);
        EXPECT_TRUE(tekentboom(f));
        // Drawing all five balls is the limit that still works: the fifth level adds the 10 orders
        // of 2 red and 3 green to the 24.
        EXPECT_EQ(f.vaas->takken.size(), 34u);

        // Replacement goes on first; otherwise eight draws from five balls would give the other
        // message. Now the number of balls sets no limit, but the tree would have 511 branches.
        f.RadioButton1->click();
        f.LMDSpinEdit1->setValue(8);
        EXPECT_EQ(f.faltbutton->text(), "Too many branches");
        EXPECT_FALSE(tekentboom(f));
    });
}

TEST(Vaasvenster, TheTableStandsRightOfTheLeaves)
{
    metvenster([](Tvaasform& f) {
        f.LMDSpinEdit1->setValue(2);
        f.CheckBox3->click();
        ASSERT_TRUE(f.vaas->tabel);
        const tvaas& v = *f.vaas;
        int bladen = 0;
        for (const auto& k : v.takken)
            if (k->blad()) {
                ++bladen;
                EXPECT_LT(k->xrechts, v.tabelx);
            }
        // Two draws with replacement give 2 x 2 = 4 leaves; the count also proves that the loop
        // above compared something.
        EXPECT_EQ(bladen, 4);
        EXPECT_GT(v.scheidingx, v.tabelx);
        EXPECT_GT(v.tabelrechts, v.scheidingx);
        // The header's thick frame is drawn in the picture.
        const int th = v.halfhoogte;
        EXPECT_EQ(f.boombitmap.pixelColor(v.tabelx + 5, v.bladboven - 3 * th), QColor(Qt::black));
        EXPECT_EQ(f.boombitmap.pixelColor(v.scheidingx, v.bladboven + 2), QColor(Qt::black));
    });
}

TEST(Vaasvenster, AColourOnlyRedraws)
{
    metvenster([](Tvaasform& f) {
        // Addresses and probabilities are noted before the colour changes. A rebuild would make
        // new branch objects, so equal addresses show that the tree was kept.
        std::vector<const tedge*> voor;
        std::vector<long double> kansen;
        for (const auto& k : f.vaas->takken) {
            voor.push_back(k.get());
            kansen.push_back(k->kans);
        }
        const tedge& wortel = *f.vaas->takken.front();
        const int th = f.vaas->halfhoogte;
        const QPoint bal(wortel.x + f.vaas->labelbreedte + th, wortel.ymidden - th);
        // Finding red here first proves that the point lies on a ball, so the blue found later
        // must come from the redraw.
        EXPECT_EQ(f.boombitmap.pixelColor(bal), QColor(255, 0, 0));
        f.LMDColorEdit1->zetkleur(QColor(0, 0, 255));
        EXPECT_EQ(f.vaas->kleur1, QColor(0, 0, 255));
        EXPECT_EQ(f.boombitmap.pixelColor(bal), QColor(0, 0, 255));
        ASSERT_EQ(f.vaas->takken.size(), voor.size());
        for (std::size_t i = 0; i < voor.size(); ++i) {
            EXPECT_EQ(f.vaas->takken[i].get(), voor[i]);
            // Exact comparison is right even for floating point, because nothing should have been
            // calculated again.
            EXPECT_EQ(f.vaas->takken[i]->kans, kansen[i]);
        }
    });
}

TEST(Vaasvenster, OutputHandsOverThePartInView)
{
    metvenster([](Tvaasform& f) {
        QImage gekregen;
        // Queued before the click, because the click doesn't return until the output dialog
        // closes. The timer fires in that dialog's event loop, copies its picture and rejects it.
        QTimer::singleShot(0, [&gekregen] {
            if (auto* d = dynamic_cast<Tprintbmpform*>(QApplication::activeModalWidget())) {
                gekregen = d->beeldbron;
                d->reject();
            }
        });
        f.BitBtn4->click();
        // If the dialog never came up, the image stays null and its size differs from the
        // viewport's.
        EXPECT_EQ(gekregen.size(), f.ScrollBox2->viewport()->size());
        // The tree picture is exactly as large as the viewport here, so the part in view is the
        // whole picture.
        EXPECT_EQ(gekregen, f.boombitmap);
    });
}

TEST(Vaasvenster, InfoShowsBothHintsAndClosingTheSecondHidesTheFirst)
{
    metvenster([](Tvaasform& f) {
        f.BitBtn2->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.shintalgemeen->isVisible());
        ASSERT_TRUE(f.shintbeeld->isVisible());
        // The hint shows each carriage return, with or without its line feed, as a line break.
        EXPECT_EQ(f.shintalgemeen->tekst(),
                  "The urn contains balls of two colors. Balls are chosen at random and are not replaced.\n"
                  "The branches have the same color as the balls.");
        EXPECT_EQ(f.shintbeeld->tekst(),
                  "\"Probability on branch\" is the probability of choosing that branch from the current node.\n\n"
                  "\"Probability at node\" is the probability of reaching that node from the starting point.\n"
                  "The probabilities at the nodes are in yellow boxes.");
        // Only the second hint is clicked, yet both must go.
        QTest::mouseClick(f.shintbeeld, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(f.shintbeeld->isVisible());
        EXPECT_FALSE(f.shintalgemeen->isVisible());
    });
}

TEST(Vaasvenster, NoTextIsCutOrCrossesAnotherAtTheFirstAndTheSmallestSize)
{
    metvenster([](Tvaasform& f) {
        // Both replacement texts and both probability displays have been shown in the boxes.
        f.RadioButton2->click();
        // Button 1 is checked at the start, so choosing button 0 makes the window go through both
        // displays.
        f.radiogroup2Knoppen->button(0)->click();
        test::opelkemaat(f, {QSize(1024, 768), f.minimumSize()}, [&f] {
            // A window whose contents need more room would refuse to shrink to 1024 wide.
            EXPECT_LE(f.width(), 1024);
            // The size in the name keeps the render of one size from overwriting the other.
            bewaar(f, QStringLiteral("urnwindow-%1x%2.png").arg(f.width()).arg(f.height()).toUtf8().constData());
        });
    });
}

TEST(Vaasvenster, Renders)
{
    metvenster([](Tvaasform& f) {
        // Leaves a maximized state, if there is one, so that the resize takes effect.
        f.showNormal();
        f.resize(1024, 768);
        f.LMDSpinEdit1->setValue(3);
        f.radiogroup2Knoppen->button(0)->click();
        f.CheckBox1->click();
        f.CheckBox2->click();
        EXPECT_TRUE(f.vaas->breuken && f.vaas->kanstak && f.vaas->kansknoop);
        bewaar(f, "urnwindow-split-fractions.png");
        f.RadioButton2->click();
        f.RadioButton7->click();
        f.CheckBox3->click();
        EXPECT_TRUE(f.vaas->samen && f.vaas->tabel && !f.vaas->terugleggen);
        bewaar(f, "urnwindow-combined-table.png");
        // Replacement is off and the urn still holds its first 3 + 4 = 7 balls, so the eighth draw
        // is refused.
        f.LMDSpinEdit1->setValue(8);
        EXPECT_FALSE(tekentboom(f));
        bewaar(f, "urnwindow-refused.png");
    });
}

} // namespace
} // namespace pm
