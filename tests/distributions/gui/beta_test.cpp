// The power-of-the-binomial-test window driven offscreen through launcher code 3007.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "distributions/gui/beta.h"
#include "distributions/gui/hypoth.h"
#include "output/gui/printbmpform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Delivers the events still waiting, such as repaints and posted updates, so that a check made
// after it sees the settled window.
void verwerk()
{
    QApplication::processEvents();
}

// Runs f on the open window. startmodule opens the dialog, ScriptedWindows hands it to the lambda,
// and f runs there before startmodule returns. An ASSERT that fails inside the lambda leaves just
// the lambda, so gezien is checked afterwards: it stays false when no dialog came up or when it
// was of another type.
void metvenster(const std::function<void(Tbetaform&)>& f)
{
    test::ScriptedWindows windows;
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tbetaform*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        verwerk();
        gezien = true;
        f(*v);
        // Hiding a QDialog also ends its exec() loop if one is running, so control can go back to
        // startmodule.
        v->hide();
    });
    startmodule(3007);
    EXPECT_TRUE(gezien);
}

// Sets n, p0, the side and p1 in that order and leaves alpha as it is. The fields change one after
// another, so the window passes through mixed states, such as the new n with the old p1; checks
// belong after the call.
void zet(Tbetaform& v, int n, const char* p0, QRadioButton* zijde, const char* p1)
{
    v.LMDSpinEdit1->setValue(n);
    v.Edit1->setText(p0);
    QTest::mouseClick(zijde, Qt::LeftButton);
    v.Edit2->setText(p1);
    verwerk();
}

// Compares per channel with a margin below 40, so a slightly blended shade still counts: for an
// expected 255 the value 216 passes and 215 fails.
bool kleur(QRgb c, int r, int g, int b)
{
    return std::abs(qRed(c) - r) < 40 && std::abs(qGreen(c) - g) < 40 && std::abs(qBlue(c) - b) < 40;
}

// Sends a left-button mouse event at column x, halfway up the widget. Qt keeps the button that
// caused an event apart from the buttons still held: a press carries left in both, a move has no
// causing button but left held, and a release has left as its cause with nothing held. Without the
// held button a move would not look like a drag.
void stuur(QWidget* w, QEvent::Type soort, int x)
{
    const QPoint plek(x, w->height() / 2);
    QMouseEvent e(soort, QPointF(plek), QPointF(w->mapToGlobal(plek)), soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    verwerk();
}

// Column on the curve chart that belongs to probability p, rounded to the nearest pixel. It uses
// the window's own scale, so the tests hold at whatever size the window gets.
int kolomvan(const Tbetaform& v, long double p)
{
    return static_cast<int>(std::nearbyint(v.krommeh.pixel(p)));
}

// GoogleTest builds a new fixture object for every test, so profiel is constructed anew each time,
// and as a member it exists before SetUp runs.
struct PowerWindow : ::testing::Test {
    void SetUp() override { test::initProgramForTests(); }
    test::WithProfile profiel;
};

TEST_F(PowerWindow, DefaultsAgainstR)
{
    metvenster([](Tbetaform& v) {
        EXPECT_EQ(v.windowTitle(), "Power of the binomial test");
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v.Edit1->text(), "0.5");
        EXPECT_EQ(v.Edit2->text(), "0.6");
        EXPECT_EQ(v.ComboBox2->currentText(), "0.05");
        EXPECT_EQ(v.ComboBox2->count(), 7);
        EXPECT_TRUE(v.RadioButton3->isChecked());
        EXPECT_EQ(v.LMDSpinEdit1->maximum(), 1000);
        EXPECT_EQ(v.kleinstek, 20);
        EXPECT_EQ(v.grootstek, 79);
        // Two-sided at 0.05 leaves 0.025 per tail. For n 100 and p0 0.5, P(X <= 39) = 0.0176 fits
        // and P(X <= 40) = 0.0284 does not; the right side mirrors this at 61.
        EXPECT_EQ(v.Label5->text(), "k<=39 or k>=61");
        // R: pbinom(39, 100, 0.6) + 1 - pbinom(60, 100, 0.6)
        EXPECT_EQ(v.Label10->text(), "Power 0.4621");
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

TEST_F(PowerWindow, SidesAgainstR)
{
    metvenster([](Tbetaform& v) {
        zet(v, 50, "0.3", v.RadioButton2, "0.45");
        // P(X >= 21) = 0.0478 stays within 0.05, while P(X >= 20) = 0.0848 does not.
        EXPECT_EQ(v.Label5->text(), "k>=21");
        EXPECT_EQ(v.Label10->text(), "Power 0.7138");
        // These ends agree with four standard deviations around the two means: 15 - 4 * 3.24 =
        // 2.04 and 22.5 + 4 * 3.52 = 36.6, both cut down to whole numbers.
        EXPECT_EQ(v.kleinstek, 2);
        EXPECT_EQ(v.grootstek, 36);
        zet(v, 50, "0.3", v.RadioButton1, "0.15");
        // P(X <= 9) = 0.0402 fits in 0.05 and P(X <= 10) = 0.0789 does not.
        EXPECT_EQ(v.Label5->text(), "k<=9");
        EXPECT_EQ(v.Label10->text(), "Power 0.7911");
        zet(v, 50, "0.3", v.RadioButton3, "0.45");
        // With 0.025 per tail both bounds move outwards: P(X <= 8) = 0.0183 fits, and on the right
        // P(X >= 22) = 0.0251 is just too large, so the region starts at 23.
        EXPECT_EQ(v.Label5->text(), "k<=8 or k>=23");
        EXPECT_EQ(v.Label10->text(), "Power 0.4981");
        EXPECT_EQ(v.kleinstek, 0);
        EXPECT_EQ(v.grootstek, 36);
        zet(v, 100, "0.5", v.RadioButton2, "0.6");
        // A right-sided test has no left region; -1 lies below the smallest possible count, so no
        // k falls in it.
        EXPECT_EQ(v.linkergrens, -1);
        EXPECT_TRUE(v.Label5->text().startsWith("k>="));
    });
}

TEST_F(PowerWindow, NoRegionGivesBlueAndLimeBarsAndAFlatCurve)
{
    metvenster([](Tbetaform& v) {
        // With n 2 the smallest tail is 0.25, far above 0.005, so neither side gets a critical
        // region. zet leaves alpha alone, so it can be set first.
        v.ComboBox2->setEditText("0.01");
        zet(v, 2, "0.5", v.RadioButton3, "0.6");
        EXPECT_EQ(v.Label5->text(), "");
        EXPECT_EQ(v.Label10->text(), "Power 0.0000");
        // Computes the bars again from the window's own bounds and scales, so that their
        // rectangles can be looked up in the painted picture.
        const auto staven = machtstaven(2, 0.5L, 0.6L, {0, 2}, {v.linkergrens, v.rechtergrens}, v.binh, v.binv,
                                        v.assenbin.horizontaal.links, v.assenbin.horizontaal.onder);
        ASSERT_EQ(staven.size(), 3u);
        for (const tmachtstaaf& s : staven) {
            // The sample points lie one column inside the bar and two rows above its bottom, so an
            // edge pixel does not decide the colour.
            EXPECT_TRUE(kleur(v.beeldbin.pixel(s.nul.left() + 1, s.nul.bottom() - 2), 0, 0, 255)) << s.k;
            EXPECT_TRUE(kleur(v.beeldbin.pixel(s.alt.right() - 1, s.alt.bottom() - 2), 0, 255, 0)) << s.k;
        }
        // The curve lies on the axis: the marker's column is black just above it.
        const int y = static_cast<int>(v.krommev.pixel(0));
        // Without a region the power is 0 for every p1, so a column well away from both 0.5 and
        // 0.6 must show the curve at height 0 too.
        EXPECT_TRUE(kleur(v.beeldkromme.pixel(kolomvan(v, 0.3L), y), 0, 0, 0));
    });
}

TEST_F(PowerWindow, RefusedInputChangesNothingAndSaysWhy)
{
    metvenster([](Tbetaform& v) {
        // QImage shares its data until one copy is painted on, so voor keeps the old pixels even
        // if the window draws on beeldbin later.
        const QImage voor = v.beeldbin;
        const QString gebied = v.Label5->text(), macht = v.Label10->text();
        const struct {
            const char* naam;
            std::function<void()> zet;
            const char* reden;
        } gevallen[] = {
            {"p0 1", [&] { v.Edit1->setText("1"); }, "Choose probability between 0 and 1"},
            {"p0 0", [&] { v.Edit1->setText("0"); }, "Choose probability between 0 and 1"},
            {"p0 no number", [&] { v.Edit1->setText("x"); }, "x is not a valid number"},
            {"p1 1", [&] { v.Edit2->setText("1"); }, "Choose probability between 0 and 1"},
            {"p1 on the way to 0.6", [&] { v.Edit2->setText("0."); }, "Choose probability between 0 and 1"},
            {"alpha 0.9", [&] { v.ComboBox2->setEditText("0.9"); }, "Choose alpha between 0 and 0.9"},
            {"n 1", [&] { v.LMDSpinEdit1->setValue(1); }, "Choose a count from 2 to 1000"},
            {"n empty", [&] { v.LMDSpinEdit1->findChild<QLineEdit*>()->setText(""); }, "Choose a count from 2 to 1000"},
        };
        // The cases build on each other: bad text from an earlier case stays in its box, and the
        // banner is expected to speak of the latest edit. QSpinBox::setValue clamps to the range
        // of the box, so the "n 1" case needs a box that admits 1; an empty count can be reached
        // only through its inner line edit.
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.naam);
            g.zet();
            verwerk();
            EXPECT_TRUE(v.faltbutton->isVisible());
            EXPECT_EQ(v.faltbutton->text(), g.reden);
            EXPECT_EQ(v.pnul, 0.5L);
            EXPECT_EQ(v.palt, 0.6L);
            EXPECT_EQ(v.alfa, 0.05L);
            EXPECT_EQ(v.aantal, 100);
            EXPECT_EQ(v.Label5->text(), gebied);
            EXPECT_EQ(v.Label10->text(), macht);
            EXPECT_EQ(v.beeldbin, voor);
        }
        // One accepted edit of p1 takes the banner away, although the other boxes still hold the
        // texts of the cases above.
        v.Edit2->setText("0.6");
        verwerk();
        EXPECT_FALSE(v.faltbutton->isVisible());
    });
}

TEST_F(PowerWindow, InvertedPower)
{
    // Set before the window opens, so the first drawing already uses it.
    profiel.profile().zetschakelaar(sw::invbeta, true);
    metvenster([](Tbetaform& v) {
        // The complement of the default power: 1 - 0.4621.
        EXPECT_EQ(v.Label10->text(), "Power 0.5379");
        // At p0 the curve stands at 1 - alpha instead of alpha.
        const int x = kolomvan(v, 0.5L);
        // 0.0352 is the size the test really attains, 2 * 0.0176 for k<=39 or k>=61, not the
        // nominal 0.05. The curve is therefore looked for at 0.9648.
        const int y = static_cast<int>(std::nearbyint(v.krommev.pixel(1 - 0.0352L)));
        // The curve is nearly flat at p0, so four columns to the right it must still lie within
        // three rows of that height.
        bool zwart = false;
        for (int d = -3; d <= 3; ++d)
            zwart = zwart || kleur(v.beeldkromme.pixel(x + 4, y + d), 0, 0, 0);
        EXPECT_TRUE(zwart);
        v.grab().save(test::renderFolder("distributions") + "/power-invbeta-window.png");
    });
}

TEST_F(PowerWindow, DragFollowsTheMouseAndKeepsTheRange)
{
    metvenster([](Tbetaform& v) {
        zet(v, 50, "0.3", v.RadioButton3, "0.45");
        const tkbereik voor{v.kleinstek, v.grootstek};
        // Four pixels beside the marker still count as a grip on it.
        stuur(v.PaintBox2, QEvent::MouseButtonPress, v.altpixel + 4);
        ASSERT_TRUE(v.slepend());
        const int x = kolomvan(v, 0.55L);
        stuur(v.PaintBox2, QEvent::MouseMove, x);
        long double p = 0;
        QString melding;
        ASSERT_TRUE(leesreeel(v.Edit2->text(), p, melding));
        // The mouse picks whole pixels, so p1 can be off by the width of one pixel on the
        // probability scale, which is 1 / a.
        EXPECT_NEAR(double(p), 0.55, double(1 / v.krommeh.a));
        EXPECT_EQ(v.Edit2->text().section('.', 1).size(), 5);
        EXPECT_EQ(v.altpixel, x);
        // n * p1 has moved from 22.5 to about 27.5, yet the displayed range stays as it was before
        // the press; otherwise the bars would shift under the mouse during the drag.
        EXPECT_EQ(v.kleinstek, voor.kleinstek);
        EXPECT_EQ(v.grootstek, voor.grootstek);
        EXPECT_EQ(v.Label5->text(), "k<=8 or k>=23");
        // Beyond the axis' end the drag is refused.
        const QString tekst = v.Edit2->text();
        stuur(v.PaintBox2, QEvent::MouseMove, v.assenkromme.horizontaal.rechts + 5);
        EXPECT_EQ(v.Edit2->text(), tekst);
        stuur(v.PaintBox2, QEvent::MouseButtonRelease, x);
        EXPECT_FALSE(v.slepend());
    });
}

// A refused drop used to leave the range frozen, so that a p1 typed afterwards kept the old range.
TEST_F(PowerWindow, RefusedDropDoesNotFreezeTheDisplayRange)
{
    metvenster([](Tbetaform& v) {
        zet(v, 50, "0.3", v.RadioButton3, "0.45");
        stuur(v.PaintBox2, QEvent::MouseButtonPress, v.altpixel);
        ASSERT_TRUE(v.slepend());
        // This column belongs to a p1 just below 0 but still lies on the axis, which the next line
        // checks. The drop is thus refused for its value and not for its place: the box shows the
        // negative number while palt keeps 0.45.
        const int x = kolomvan(v, -0.002L);
        ASSERT_GT(x, v.assenkromme.horizontaal.links - 1);
        stuur(v.PaintBox2, QEvent::MouseButtonRelease, x);
        EXPECT_EQ(v.palt, 0.45L);
        EXPECT_TRUE(v.Edit2->text().startsWith("-0.00"));
        v.Edit2->setText("0.9");
        verwerk();
        // For p1 0.9 the mean is 45 and four standard deviations add 8.5, which passes n, so the
        // upper end is n itself.
        EXPECT_EQ(v.kleinstek, 0);
        EXPECT_EQ(v.grootstek, 50);
    });
}

TEST_F(PowerWindow, HintsAndOutput)
{
    metvenster([](Tbetaform& v) {
        QTest::mouseClick(v.inforbutton, Qt::LeftButton);
        verwerk();
        EXPECT_TRUE(v.shintalgemeen->isVisible());
        EXPECT_TRUE(v.shintgrafiek->isVisible());
        EXPECT_TRUE(v.shintalgemeen->tekst().startsWith("Power curve"));
        // A click on one hint takes the others away as well.
        QTest::mouseClick(v.shintgrafiek, Qt::LeftButton);
        verwerk();
        EXPECT_FALSE(v.shintalgemeen->isVisible());

        bool gezien = false;
        // The hook receives the output form while the click is still being handled, so the toolbar
        // can be checked in its hidden state.
        Tbetaform::uitvoertoner = [&](Tprintbmpform& f) {
            gezien = true;
            EXPECT_FALSE(v.ToolBar1->isVisible());
            EXPECT_TRUE(f.middenhandvatten);
            EXPECT_EQ(f.beeldbron.size(), QSize(v.width() + 1, v.height() + 1));
            EXPECT_EQ(f.bron.right, v.width());
        };
        QTest::mouseClick(v.BitBtn4, Qt::LeftButton);
        // The hook holds references to locals of this lambda, so it must be emptied before they go
        // out of scope.
        Tbetaform::uitvoertoner = nullptr;
        EXPECT_TRUE(gezien);
        EXPECT_TRUE(v.ToolBar1->isVisible());
    });
}

TEST_F(PowerWindow, TheTitleRowHoldsTheToolsLeftOfABoldTitleAtTheTop)
{
    metvenster([](Tbetaform& v) {
        EXPECT_EQ(v.titelpanel->geometry(), QRect(0, 0, v.width(), 41));
        EXPECT_EQ(v.ToolBar1->x(), 6);
        EXPECT_EQ(v.titellabel->text(), "Power of the binomial test");
        EXPECT_GT(v.titellabel->x(), v.ToolBar1->geometry().right());
        EXPECT_EQ(v.titellabel->x() + v.titellabel->width(), v.width() - 6) << "the title takes the rest of the row";
        EXPECT_EQ(v.titellabel->font().family(), "Arial");
        EXPECT_EQ(v.titellabel->font().pointSize(), 14);
        EXPECT_TRUE(v.titellabel->font().bold());
        // Starts at -1 so that a first button at x 0 passes too. A hidden button is skipped
        // without changing links, and the next one is compared with the last button shown.
        int links = -1;
        for (QToolButton* k : {v.BitBtn4, v.inforbutton, v.editorbutton, v.HelpBtn, v.BitBtn1}) {
            EXPECT_EQ(k->parentWidget(), v.ToolBar1);
            if (k->isHidden())
                continue; // Lesson, without a lesson book
            EXPECT_GT(k->x(), links) << k->text().toStdString();
            links = k->x();
        }
        EXPECT_EQ(v.BitBtn1->text(), "Close");
        EXPECT_EQ(v.editorbutton->toolTip(), "");
    });
}

// Writes pictures for a person to look at. Of these, the bar chart is the one whose saving is
// checked.
TEST_F(PowerWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    metvenster([&](Tbetaform& v) {
        v.grab().save(map + "/power-defaults-window.png");
        EXPECT_TRUE(v.beeldbin.save(map + "/power-defaults-bars.png"));
        zet(v, 50, "0.3", v.RadioButton2, "0.45");
        v.grab().save(map + "/power-right-n50-window.png");
        zet(v, 12, "0.3", v.RadioButton2, "0.45");
        v.grab().save(map + "/power-n12-window.png");
    });
}

} // namespace
