// The plots page driven offscreen: adding through its inputs, the colours, the table against R,
// refused input, the axes dialog, Save and Open, and the chart's pixels.
#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "distributions/gui/assenform.h"
#include "distributions/gui/kleurcombo.h"
#include "distributions/gui/verdelingsform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the form at module 2003 and runs f on it while startmodule is busy. The handler must be in
// place before that call. The window is set to its normal state and a fixed size, so axis pixels
// are computed on the same layout in each test.
void metplots(const std::function<void(Tverdelingsform&)>& f)
{
    test::ScriptedWindows windows;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tverdelingsform*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        v->setWindowState(Qt::WindowNoState);
        v->resize(1100, 700);
        QApplication::processEvents();
        f(*v);
        v->hide();
    });
    startmodule(2003);
}

// The chart as it is on screen now.
QImage grafiek(Tverdelingsform& v)
{
    // repaint() draws at once instead of queueing the work, so the bitmap and v.assen match the
    // present list afterwards. copy() gives the caller an image of its own, which later drawings
    // leave untouched; the test of Save and Open compares two of them.
    v.PaintBox4->repaint();
    return uitvoerbitmap.copy();
}

// One distribution as a user would enter it: the index in the kind list plus the fields to fill.
// The fields are pointers to members, so a table of cases can be built before a window exists and
// applied to any form later.
struct tinvoer {
    int soort;
    std::vector<std::pair<QLineEdit* Tverdelingsform::*, const char*>> teksten;
    std::vector<std::pair<QSpinBox* Tverdelingsform::*, int>> spins;
};

// Chooses the kind, fills the fields and presses Button1. A field not named in the input keeps
// what the page already had, so an earlier call in the same window can still have influence.
// Whether the item was accepted is for the caller to check.
void voegtoe(Tverdelingsform& v, const tinvoer& in)
{
    v.ComboBox1->setCurrentIndex(in.soort);
    for (const auto& [veld, tekst] : in.teksten)
        (v.*veld)->setText(QString::fromUtf8(tekst));
    for (const auto& [veld, waarde] : in.spins)
        (v.*veld)->setValue(waarde);
    v.Button1->click();
}

using T = Tverdelingsform;
// The standard normal, mean 0 and standard deviation 1, for tests that need some valid item.
const tinvoer normaal01{0, {{&T::Edit4, "0"}, {&T::Edit6, "1"}}, {}};

// Counts the pixels of exactly this colour, alpha included. Without a rectangle the whole picture
// is searched.
int telkleur(const QImage& b, QColor kleur, QRect vak = {})
{
    if (vak.isNull())
        vak = b.rect();
    int n = 0;
    // bottom() and right() of a QRect are its last row and column, hence <=. valid() skips the
    // part of the rectangle that falls outside the picture.
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            n += b.valid(x, y) && b.pixelColor(x, y) == kleur;
    return n;
}

} // namespace

// With only kleuren[3] in the list the box offers kleuren[0]; once that is used too it offers
// kleuren[1]. Removing the item with kleuren[0] makes that colour the next one again, so the
// choice follows the list as it is now, not a counter of additions.
TEST(PlotsPage, NextColourFollowsTheList)
{
    metplots([](Tverdelingsform& v) {
        v.LMDColorComboBox1->zetkleur(kleuren[3]);
        voegtoe(v, normaal01);
        EXPECT_EQ(v.LMDColorComboBox1->kleur(), kleuren[0]); // red
        voegtoe(v, normaal01);
        EXPECT_EQ(static_cast<TColor>(v.lijst().item(1).kleur), kleuren[0]);
        EXPECT_EQ(v.LMDColorComboBox1->kleur(), kleuren[1]); // blue
        // The removal works on the selected row, so the row must be chosen first. The list itself
        // and the list box have to shrink together.
        v.ListBox1->setCurrentRow(1);
        v.BitBtn5->click();
        EXPECT_EQ(v.lijst().count(), 1);
        EXPECT_EQ(v.ListBox1->count(), 1);
        EXPECT_EQ(v.LMDColorComboBox1->kleur(), kleuren[0]); // red again
    });
}

// Adds one item of each kind, in the order of the kind list, so row number and kind are the same.
// Each row is compared with P(X <= 1) from R, which also fixes how the parameters are read: the
// geometric gives 0.25 at 1, so it counts from 1, not from 0. The 0,25 shows that a decimal comma
// is accepted.
TEST(PlotsPage, TableAtOneAgainstR)
{
    const struct {
        tinvoer invoer;
        const char* omschrijving;
        const char* kans; // R
    } gevallen[] = {
        {normaal01, "Normal(Mean=0.00 , SD =1.00)", "0.8413"}, // pnorm(1)
        {{1, {{&T::Edit7, "0.5"}}, {{&T::SpinEdit5, 10}}}, "Binomial(n=10 , p=0.50)", "0.0107"}, // pbinom(1, 10, 0.5)
        {{2, {}, {{&T::SpinEdit6, 30}, {&T::SpinEdit7, 10}, {&T::SpinEdit8, 15}}}, "H(30,10,15)", "0.0026"}, // phyper(1, 10, 20, 15)
        {{3, {{&T::Edit24, "0,25"}}, {}}, "Geometric(0.25)", "0.2500"},
        {{4, {{&T::Edit8, "2"}}, {}}, "Poisson(2.00)", "0.4060"},             // ppois(1, 2)
        {{5, {{&T::Edit25, "2"}}, {}}, "Exp(2.00)", "0.3935"},                // pexp(1, 1/2)
        {{6, {}, {{&T::SpinEdit9, 3}}}, "Students t 3 degrees of freedom", "0.8045"}, // pt(1, 3)
        {{7, {}, {{&T::Spinedit10, 4}}}, "Chi\u00b2 4 degrees of freedom", "0.0902"}, // pchisq(1, 4)
        {{8, {}, {{&T::SpinEdit11, 5}, {&T::SpinEdit12, 10}}}, "F[5,10]", "0.5349"},  // pf(1, 5, 10)
    };
    metplots([&](Tverdelingsform& v) {
        for (const auto& g : gevallen)
            voegtoe(v, g.invoer);
        // ASSERT instead of EXPECT, because the loop below asks for items by row number and an
        // absent one would be a null pointer.
        ASSERT_EQ(v.lijst().count(), 9);
        ASSERT_EQ(v.DrawGrid1->rowCount(), 9);
        EXPECT_EQ(v.DrawGrid1->horizontalHeaderItem(1)->text(), "P( X <= 1)");
        for (int r = 0; r < 9; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(v.DrawGrid1->item(r, 0)->text(), QString::fromUtf8(gevallen[r].omschrijving));
            EXPECT_EQ(v.DrawGrid1->item(r, 1)->text(), gevallen[r].kans);
            // The list box shows the name of the kind, while the table shows the full description
            // with parameters.
            EXPECT_EQ(v.ListBox1->item(r)->text(), v.ComboBox1->itemText(gevallen[r].invoer.soort));
        }
        // The exponential item's list line reads its mean.
        EXPECT_EQ(v.lijst().item(5).parameters(), "Mean =2.00");

        // pnorm(1) = 0.841344746068543 at 0 .. 8 decimals
        const char* normaal[] = {"1", "0.8", "0.84", "0.841", "0.8413", "0.84134", "0.841345", "0.8413447", "0.84134475"};
        // The digits are rounded, not cut off: five decimals give 0.84134 and six give 0.841345,
        // from 0.8413447. Each change of the spin box must rewrite the table at once.
        for (int d = 0; d <= 8; ++d) {
            v.SpinEdit14->setValue(d);
            EXPECT_EQ(v.DrawGrid1->item(0, 1)->text(), normaal[d]) << d;
        }
        // Without an x there is no probability. The cell must show dashes and not the result for
        // the former x, and the heading loses its number.
        v.Edit26->clear();
        EXPECT_EQ(v.DrawGrid1->item(0, 1)->text(), "--");
        EXPECT_EQ(v.DrawGrid1->horizontalHeaderItem(1)->text(), "P( X <= )");
    });
}

// All cases run in one window, so the list must still be empty after each of them, and the banner
// must change to the newest reason. Fields a case does not name keep their former contents; that
// does no harm, as each kind is refused on a field the case sets.
TEST(PlotsPage, RefusedParametersAddNothingAndSayWhy)
{
    const struct {
        const char* naam;
        tinvoer invoer;
        const char* banner;
    } gevallen[] = {
        {"sigma 0", {0, {{&T::Edit4, "0"}, {&T::Edit6, "0"}}, {}}, "Choose sigma>0"},
        {"p 1.5", {1, {{&T::Edit7, "1.5"}}, {}}, "Choose probability between 0 and 1"},
        {"lambda 0", {4, {{&T::Edit8, "0"}}, {}}, "Choose number >0"},
        {"D > N", {2, {}, {{&T::SpinEdit6, 5}, {&T::SpinEdit7, 10}, {&T::SpinEdit8, 3}}}, "Subgroup larger than population"},
        {"abc", {5, {{&T::Edit25, "abc"}}, {}}, "abc is not a valid number"},
        {"empty", {3, {{&T::Edit24, ""}}, {}}, "A number is needed"},
    };
    metplots([&](Tverdelingsform& v) {
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.naam);
            voegtoe(v, g.invoer);
            EXPECT_EQ(v.lijst().count(), 0);
            EXPECT_EQ(v.ListBox1->count(), 0);
            EXPECT_TRUE(v.faltbutton->isVisible());
            EXPECT_EQ(v.faltbutton->text(), g.banner);
        }
        EXPECT_EQ(v.fouttekst, "A number is needed");
        // A good item takes the banner away. It also fills in mean and sigma again, which replaces
        // the sigma of 0 left by the first case.
        voegtoe(v, normaal01);
        EXPECT_EQ(v.lijst().count(), 1);
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

// Replaces the showing of the axes dialog by a function of the test, then goes through automatic
// and fixed tops, refused input and Cancel. The messages of refused input are caught by dialogs,
// which must therefore exist before the window opens.
TEST(PlotsPage, AxesDialog)
{
    test::ScriptedDialogs dialogs;
    metplots([&](Tverdelingsform& v) {
        voegtoe(v, normaal01);
        // A dialog that the test fills in; it returns what OK or Cancel left.
        std::function<void(Tassenform&)> invullen;
        // The function holds invullen by reference, so giving invullen a new body changes what the
        // next click on Button2 does. It must have a body before that click: calling an empty
        // std::function throws.
        v.toonassen = [&](Tassenform& d) {
            EXPECT_EQ(d.windowTitle(), "Various distributions");
            EXPECT_EQ(d.yvan->text(), "0");
            EXPECT_FALSE(d.yvan->isEnabled());
            EXPECT_EQ(d.ytot->toolTip(), "If empty, the program itself chooses a value");
            invullen(d);
            return d.result();
        };
        invullen = [&](Tassenform& d) {
            EXPECT_EQ(d.xvan->text(), "-3");
            // The empty field stands for an automatic top, and an empty field is also how the user
            // asks for it again.
            EXPECT_EQ(d.ytot->text(), ""); // undefined shows empty
            d.ytot->setText("0.8");
            d.OKBtn->click();
        };
        v.Button2->click();
        // The axes are read after a redraw, so the check is on the range really used for drawing
        // and not just on what the dialog stored.
        grafiek(v);
        EXPECT_EQ(v.assen->verticaal.maximum, 0.8L);

        // Clearing y's "to" lets the axis follow 1.1 x the highest point again.
        invullen = [&](Tassenform& d) {
            EXPECT_EQ(d.ytot->text(), "0.8");
            d.ytot->clear();
            d.OKBtn->click();
        };
        v.Button2->click();
        grafiek(v);
        // The highest point counts as 0.4, so the top is 1.1 * 0.4 = 0.44. The exact peak 0.3989
        // would give 0.4388 and fail at this tolerance.
        EXPECT_NEAR(static_cast<double>(v.assen->verticaal.maximum), 0.44, 1e-12);

        // Refused: the dialog stays open and a message names the field; then a good range.
        invullen = [&](Tassenform& d) {
            d.xvan->setText("abc");
            d.OKBtn->click();
            // 0 means that OK did not accept the dialog, so the test can go on filling in the same
            // one.
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(dialogs.lastText(), "x-axis \"from\": abc is not a valid number");
            d.xvan->setText("3");
            // "to" is still 3, so "from" equals it. Equal ends are refused as well, since the axis
            // would have no length.
            d.OKBtn->click();
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(dialogs.lastText(), "x-axis: \"from\" must be below \"to\"");
            d.xvan->setText("0");
            d.xtot->setText("6");
            d.OKBtn->click();
            EXPECT_EQ(d.result(), int(QDialog::Accepted));
        };
        v.Button2->click();
        // Counted over the whole test so far: the two refusals gave one message each, and the
        // accepted dialogs before them gave none.
        EXPECT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(v.lijst().xvan, 0.0L);
        EXPECT_EQ(v.lijst().xtot, 6.0L);
        grafiek(v);
        EXPECT_EQ(v.assen->horizontaal.minimum, 0.0L);

        // Cancel changes nothing.
        invullen = [&](Tassenform& d) {
            // 9 would be a valid end, so only the Cancel button can be the reason that xtot stays
            // 6.
            d.xtot->setText("9");
            d.CancelBtn->click();
        };
        v.Button2->click();
        EXPECT_EQ(v.lijst().xtot, 6.0L);
    });
}

// The typed 2 is the mean, so the density is 0.5 * exp(-x / 2). Its highest point is 0.5 at x = 0,
// and the top of the axis 1.1 * 0.5 = 0.55. The table must read the parameter the same way: 1 -
// exp(-1 / 2) = 0.3935.
TEST(PlotsPage, ExponentialItemIsDrawnWithItsMean)
{
    metplots([](Tverdelingsform& v) {
        // Stands in for the user at the axes dialog. It must be set before Button2 is clicked.
        v.toonassen = [](Tassenform& d) {
            d.xvan->setText("0");
            d.xtot->setText("6");
            d.OKBtn->click();
            return d.result();
        };
        v.Button2->click();
        v.LMDColorComboBox1->zetkleur(kleuren[1]);
        voegtoe(v, {5, {{&T::Edit25, "2"}}, {}});
        const QImage b = grafiek(v);
        const t_as& x = v.assen->horizontaal;
        const t_as& y = v.assen->verticaal;
        EXPECT_NEAR(static_cast<double>(y.maximum), 0.55, 1e-12); // the rate reading would give 2.2
        // The curve passes dexp(2, 1/2) = 0.1839397 at x = 2.
        const QPoint p(x.pixel(2), y.pixel(0.18393972058572117L));
        // The square reaches 2 pixels to each side of the computed point, which leaves room for
        // the rounding of a drawn line.
        EXPECT_GT(telkleur(b, tcolorToQColor(kleuren[1]), QRect(p - QPoint(2, 2), QSize(5, 5))), 0);
        EXPECT_EQ(v.DrawGrid1->item(0, 1)->text(), "0.3935");
    });
}

// With the switch for bars off, a discrete distribution is drawn as a stick with a dot for each
// value. The switch is set before the window opens.
TEST(PlotsPage, PoissonAsSticksWhenBarsAreSwitchedOff)
{
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_balken, false);
    metplots([](Tverdelingsform& v) {
        v.LMDColorComboBox1->zetkleur(kleuren[0]);
        voegtoe(v, {4, {{&T::Edit8, "1"}}, {}});
        const QImage b = grafiek(v);
        const t_as& x = v.assen->horizontaal;
        const t_as& y = v.assen->verticaal;
        const QColor rood = tcolorToQColor(kleuren[0]);
        // dpois(2, 1): a dot of radius 4 on a stick at x = 2, no bar sides at 1.5 and 2.5.
        const int xm = x.pixel(2), top = y.pixel(0.18393972058572117L);
        // Halfway up the stick, clear of both the dot and the axis.
        EXPECT_EQ(b.pixelColor(xm, (top + y.onder) / 2), rood);
        // 3 pixels beside the centre lies within the dot's radius of 4, 6 pixels lies outside it.
        // Together they bound the size of the dot.
        EXPECT_EQ(b.pixelColor(xm + 3, top), rood);
        EXPECT_NE(b.pixelColor(xm + 6, top), rood);
        EXPECT_NE(b.pixelColor(x.pixel(1.5L), (top + y.onder) / 2), rood);
    });
}

// The default axis ends at 3, while this distribution has its peak at 5. The test checks that the
// scale follows the visible bars and that the fill stays inside the chart.
TEST(PlotsPage, FilledBinomialBarsOnTheDefaultRange)
{
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_balken, true);
    metplots([](Tverdelingsform& v) {
        v.LMDColorComboBox1->zetkleur(kleuren[1]);
        v.CheckBox11->setChecked(true);
        voegtoe(v, {1, {{&T::Edit7, "0.5"}}, {{&T::SpinEdit5, 10}}});
        const QImage b = grafiek(v);
        const t_as& x = v.assen->horizontaal;
        const t_as& y = v.assen->verticaal;
        // The highest visible bar is P(3) = 120 / 1024 = 0.1171875, and 1.1 times that is
        // 0.12890625. Had the hidden peak P(5) = 252 / 1024 counted, the top would be about 0.27.
        EXPECT_NEAR(static_cast<double>(y.maximum), 0.12890625, 1e-12);
        const QColor blauw = tcolorToQColor(kleuren[1]);
        // Just 2 pixels above the axis, because the bar at 0 is very low: 1 / 1024 is less than
        // one hundredth of the axis height.
        const int onder = y.onder - 2;
        // A quarter left of k is inside the bar, which is one unit wide, but away from its middle
        // and its sides. For k = 3 this also stays left of the end of the axis.
        for (int k = 0; k <= 3; ++k)
            EXPECT_EQ(b.pixelColor(x.pixel(k - 0.25L), onder), blauw) << k;
        // Nothing right of the axis' end, nothing left of 0.
        EXPECT_NE(b.pixelColor(x.rechts + 3, onder), blauw);
        EXPECT_NE(b.pixelColor(x.pixel(-1), onder), blauw);
    });
}

// Saves three items of different kinds, clears the list and opens the file again. Comparing whole
// pictures covers everything that shows, colours included, without naming each stored field.
TEST(PlotsPage, SavedAndOpenedListGivesTheSameChart)
{
    QTemporaryDir dir;
    const QString bestand = dir.filePath("lijst.dst");
    // Answers the file dialogs with one fixed path, for saving as well as opening. The former
    // responder is kept and put back at the end; this one refers to the local bestand and must not
    // be called after the test.
    auto vorige = zetbestandsresponder([&](tbestandsvraag&, QString& gekozen) {
        gekozen = bestand;
        return true;
    });
    metplots([&](Tverdelingsform& v) {
        voegtoe(v, normaal01);
        voegtoe(v, {4, {{&T::Edit8, "2"}}, {}});
        voegtoe(v, {7, {}, {{&T::Spinedit10, 3}}});
        const QImage voor = grafiek(v);
        v.SpeedButton2->click();
        v.wisbutton->click();
        // Proves that clearing really changed the picture. Otherwise the comparison after opening
        // could succeed on a chart that was never redrawn.
        EXPECT_NE(grafiek(v), voor);
        v.SpeedButton1->click();
        EXPECT_EQ(v.lijst().count(), 3);
        EXPECT_EQ(grafiek(v), voor);
    });
    zetbestandsresponder(std::move(vorige));
}

// Places the bad item between two good ones, so the Poisson bars appear only if drawing goes on
// after the failure. The banner must still name the item that failed.
TEST(PlotsPage, OneBadItemFromAFileHidesNoOther)
{
    // The fault: any failure ended the whole drawing, so an item with a sigma of 0 hid every item
    // after it, without a word.
    QTemporaryDir dir;
    const QString bestand = dir.filePath("slecht.dst");
    {
        // The list is filled directly, as the page would refuse a sigma of 0. The block ends the
        // list's life here before the window opens, so the page works from the file alone.
        auto lijst = tfunctielijst::create();
        // A new tverdeling is a normal one with both parameters 0. goed1 gets sigma 1, slecht gets
        // mean 1 and keeps its sigma of 0, and goed2 becomes a Poisson with mean 1 and filled
        // bars.
        tverdeling goed1, slecht, goed2;
        goed1.reeel2 = 1;
        goed1.kleur = static_cast<std::int32_t>(kleuren[0]);
        slecht.reeel1 = 1; // sigma 0
        slecht.kleur = static_cast<std::int32_t>(kleuren[6]);
        goed2.soort = 4;
        goed2.reeel1 = 1;
        goed2.dichtestaven = 1;
        goed2.kleur = static_cast<std::int32_t>(kleuren[1]);
        for (const tverdeling& d : {goed1, slecht, goed2})
            lijst->add(d);
        ASSERT_TRUE(lijst->bewaar(bestand));
    }
    // Must be set before metplots, since the page takes its first list from this file while it
    // opens.
    startbestandverdeling = bestand;
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_balken, true);
    metplots([&](Tverdelingsform& v) {
        ASSERT_EQ(v.lijst().count(), 3);
        const QImage b = grafiek(v);
        // The limits are rough on purpose: a thin curve leaves more than 50 pixels, filled bars
        // more than 500. A few stray pixels would not be enough to pass.
        EXPECT_GT(telkleur(b, tcolorToQColor(kleuren[0])), 50);
        EXPECT_GT(telkleur(b, tcolorToQColor(kleuren[1])), 500);
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "failed to plot Normal(Mean=1.00 , SD =0.00)");
        // The automatic top ignores the bad item: 1.1 x 0.4.
        EXPECT_NEAR(static_cast<double>(v.assen->verticaal.maximum), 0.44, 1e-12);
    });
}

// Without items there is no highest point to scale by, so the vertical axis falls back to 1 and
// the horizontal one keeps -3 .. 3. An empty list is no failure, hence no banner.
TEST(PlotsPage, EmptyListShowsBareAxes)
{
    metplots([](Tverdelingsform& v) {
        const QImage b = grafiek(v);
        EXPECT_EQ(v.assen->horizontaal.minimum, -3.0L);
        EXPECT_EQ(v.assen->horizontaal.maximum, 3.0L);
        EXPECT_EQ(v.assen->verticaal.maximum, 1.0L);
        EXPECT_FALSE(v.faltbutton->isVisible());
        for (TColor k : kleuren) {
            // Black and light grey are left out of the check. Any other colour of the list found
            // in the picture would mean that something was plotted.
            if (k != 0 && k != 0xC0C0C0) {
                EXPECT_EQ(telkleur(b, tcolorToQColor(k)), 0);
            }
        }
    });
}

// Makes a picture to look at, with curves and filled bars in one chart. The axis is widened to -4
// .. 8 while the list is still empty, and the range stays when items are added. The test itself
// checks the number of items and that the picture could be saved.
TEST(PlotsPage, RenderWithFiveKinds)
{
    metplots([](Tverdelingsform& v) {
        v.toonassen = [](Tassenform& d) {
            d.xvan->setText("-4");
            d.xtot->setText("8");
            d.OKBtn->click();
            return d.result();
        };
        v.Button2->click();
        voegtoe(v, normaal01);
        // Ticked before the binomial and the Poisson are added, so that their bars are filled.
        v.CheckBox11->setChecked(true);
        voegtoe(v, {1, {{&T::Edit7, "0.3"}}, {{&T::SpinEdit5, 10}}});
        voegtoe(v, {4, {{&T::Edit8, "4"}}, {}});
        voegtoe(v, {5, {{&T::Edit25, "2"}}, {}});
        voegtoe(v, {7, {}, {{&T::Spinedit10, 3}}});
        ASSERT_EQ(v.lijst().count(), 5);
        v.ListBox1->setCurrentRow(1);
        QApplication::processEvents();
        grafiek(v);
        const QString pad = test::renderFolder("distributions") + "/plots-five-kinds.png";
        EXPECT_TRUE(v.grab().save(pad));
    });
}
