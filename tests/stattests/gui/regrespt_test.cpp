// The regression-lines lesson window driven offscreen through its launcher codes: the frame,
// the Points page with the mouse, the Find-best-line page and the simulation's stepping.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/format.h"
#include "core/gui/kansedit.h"
#include "output/gui/paneel.h"
#include "output/gui/printbmpform.h"
#include "core/vars.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "stattests/gui/regresptform.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Wide and high enough to lay out every control. ResizingKeepsDataCoordinatesAndMovesPixels and
// PointsFollowAResizeMadeOnAnotherPage subtract from it, so they follow along when it changes.
const QSize venstermaat(1100, 760);

// Opens the window through startmodule, as the launcher would, and runs f while it is shown. The
// callback must be in place before startmodule is called. An ASSERT that fails inside f leaves
// only f, so the window is still hidden afterwards.
void metvenster(std::int32_t code, const std::function<void(TregresptForm&)>& f)
{
    test::ScriptedWindows windows;
    // Without this flag a code that opens no window would pass, since none of the checks in f
    // would run.
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<TregresptForm*>(&d);
        // Leaves only this lambda when another dialog turns up. gezien then stays false, so the
        // check after startmodule fails as well.
        ASSERT_NE(v, nullptr);
        v->show();
        QApplication::processEvents();
        EXPECT_TRUE(v->isMaximized());
        // A fixed size, so that positions and renders do not hang on the test screen.
        v->setWindowState(Qt::WindowNoState);
        // The event round after the resize lets layout and drawing catch up, so that f finds
        // scales and pictures that belong to this size.
        v->resize(venstermaat);
        QApplication::processEvents();
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

// Handles the pending events after the switch, so the new page has been laid out before a test
// reads its sizes or clicks on it.
void kies(TregresptForm& v, int pagina)
{
    v.PageControl1->setCurrentIndex(pagina);
    QApplication::processEvents();
}

// Counts exact matches only: a pixel blended with its neighbour at a smooth edge does not count.
// The tests therefore compare with zero or with an earlier count, not with a fixed number.
int telkleur(const QImage& beeld, TColor kleur)
{
    const QRgb k = tcolorToQColor(kleur).rgb();
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if ((beeld.pixel(x, y) & 0xFFFFFF) == (k & 0xFFFFFF)) ++n;
    return n;
}

// TColor keeps red in the lowest byte, the reverse of QRgb: 0x0000FF is red and 0xFF0000 is blue.
// telkleur converts before it compares.
constexpr TColor aqua = 0xFFFF00, rood = 0x0000FF, groen = 0x008000, blauw = 0xFF0000;

// Puts fixture G on the Points page and draws it.
void fixtureG(TregresptForm& v)
{
    v.punten.clear();
    for (auto [x, y] : std::vector<std::pair<long double, long double>>{{-2, -1}, {-1, 0}, {0, 0.5}, {1, 1.5}, {2, 1.5}}) {
        tpunt p;
        p.x = x;
        p.y = y;
        v.punten.push_back(p);
    }
    v.preparerenform();
    v.teken(-1);
}

// Checks only that the file could be written. The picture itself is for looking at and is compared
// with nothing.
void bewaar(const QImage& beeld, const char* naam)
{
    EXPECT_TRUE(beeld.save(test::renderFolder("stattests") + QStringLiteral("/") + QString::fromLatin1(naam)));
}

// Page 1, Find best line, has no code in this table; the tests for it open with 5010 and switch
// with kies.
TEST(RegressionLinesWindow, LauncherCodesOpenTheirPage)
{
    const struct {
        std::int32_t code;
        int pagina;
    } gevallen[] = {{5010, 0}, {5026, 2}, {5027, 3}, {5022, 4}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code);
        metvenster(g.code, [&](TregresptForm& v) {
            EXPECT_EQ(v.PageControl1->currentIndex(), g.pagina);
            EXPECT_EQ(v.windowTitle(), "Regression lines");
            const char* tabs[] = {"Points", "Find best line", "Simulation ", "Residual plot", "Regression to the mean"};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(v.PageControl1->tabText(i), tabs[i]);
            // Without a lesson no page shows its editor button.
            for (QToolButton* k : {v.editorbutton, v.editorbutton2, v.editorbutton3, v.editorbutton4, v.editorbutton5})
                EXPECT_TRUE(k->isHidden());
        });
    }
    // 5010 gives page 0 too, so these two checks are about the fallback: a code without a page of
    // its own lands on Points.
    EXPECT_EQ(TregresptForm::paginavoorcode(5001), 0);
    EXPECT_EQ(TregresptForm::paginavoorcode(0), 0);
}

TEST(RegressionLinesWindow, EachPageHasAnEditorButtonThatTakesOverTheDownState)
{
    // The lesson is a global that outlives the window. It is cleared first to drop what an earlier
    // test left, and again at the end, because LauncherCodesOpenTheirPage expects hidden editor
    // buttons.
    huidigeopdracht.reset();
    eersteeditor = false;
    test::opdracht(1, false);
    metvenster(5010, [](TregresptForm& v) {
        // In page order, so that knoppen[p] is the button of page p.
        QToolButton* knoppen[] = {v.editorbutton, v.editorbutton2, v.editorbutton3, v.editorbutton4, v.editorbutton5};
        for (QToolButton* k : knoppen) EXPECT_FALSE(k->isHidden());
        QTest::mouseClick(v.editorbutton, Qt::LeftButton);
        EXPECT_TRUE(v.editorbutton->isChecked());
        EXPECT_TRUE(huidigeopdracht->toontaak);
        // Ends on page 1 on purpose, because the next click is on editorbutton2, the button of
        // that page.
        for (int p : {2, 4, 1}) {
            SCOPED_TRACE(p);
            kies(v, p);
            EXPECT_TRUE(knoppen[p]->isChecked());
        }
        // The Find-best-line page's own button now hides the pane.
        QTest::mouseClick(v.editorbutton2, Qt::LeftButton);
        EXPECT_FALSE(huidigeopdracht->toontaak);
        // The up state is taken over just like the down state: page 3 was not visited before, yet
        // its button follows the pane that was hidden from page 1.
        kies(v, 3);
        EXPECT_FALSE(v.editorbutton4->isChecked());
    });
    huidigeopdracht.reset();
}

TEST(RegressionLinesWindow, PointsPageStartsWithSixPointsAndTheLine)
{
    metvenster(5010, [](TregresptForm& v) {
        EXPECT_EQ(v.punten.size(), 6u);
        EXPECT_TRUE(v.Label2->isVisible());
        EXPECT_TRUE(v.Label2->text().startsWith("y = "));
        // The x-on-y line is off at the start, but its text is filled in all the same: further on
        // the label is read without switching the line on.
        EXPECT_FALSE(v.Label3->isVisible());
        EXPECT_FALSE(v.Label5->text().isEmpty());
        EXPECT_FALSE(v.Label10->text().isEmpty());
        EXPECT_EQ(v.Memo1->toPlainText(),
                  "Points can be added or deleted with the right-hand mouse button.\n"
                  "Points can be moved with the left-hand mouse button.\n"
                  "The red point is (x-mean, y-mean).");
        // The y range follows the screen: 6 × (768 − 140) / 1024 on the tests' screen.
        const QSize s = schermgrootte();
        EXPECT_NEAR(double(v.ybereik), 6.0 * (s.height() - 140) / s.width(), 1e-12);
        fixtureG(v);
        // Slope Sxy / Sxx = 6.5 / 10 = 0.65, and the intercept is 0.5 - 0.65 × 0 = 0.5.
        EXPECT_EQ(v.Label2->text(), "y = 0.6500 x + 0.5000");
        // The regression the other way round: Sxy / Syy = 6.5 / 4.5 = 1.4444, with intercept 0 -
        // 1.4444 × 0.5 = -0.7222. It is not the first equation solved for x, which would have
        // slope 1 / 0.65 = 1.5385.
        EXPECT_EQ(v.Label3->text(), "x = 1.4444 y - 0.7222");
        // The correlation, 6.5 / √(10 × 4.5) = 0.9690, with its square 0.9389 in Label41. The
        // leading space is part of the text.
        EXPECT_EQ(v.Label5->text(), " 0.9690");
        EXPECT_EQ(v.Label41->text(), " 0.9389");
        // The sum of squared residuals: Syy - Sxy² / Sxx = 4.5 - 42.25 / 10 = 0.275.
        EXPECT_EQ(v.Label10->text(), " 0.2750");
    });
}

TEST(RegressionLinesWindow, RightClickDeletesOrAddsAndCtrlCountsAsRight)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        // Point 2 is (0, 0.5). Once it is gone, (1, 1.5) moves up to index 2, so x = 1 there shows
        // that the right point went and that the others kept their order.
        const QPoint op(v.punten[2].px, v.punten[2].py);
        QTest::mouseClick(v.PaintBox1, Qt::RightButton, {}, op);
        ASSERT_EQ(v.punten.size(), 4u);
        EXPECT_EQ(v.punten[2].x, 1);

        // Free space, away from every point: a point at the mouse's data coordinates.
        const QPoint vrij(v.schaal1.pixelx(-2.5L), v.schaal1.pixely(1.2L));
        QTest::mouseClick(v.PaintBox1, Qt::RightButton, {}, vrij);
        ASSERT_EQ(v.punten.size(), 5u);
        // The click falls on a whole pixel, so the data value read back can differ a little from
        // -2.5. The pixel itself must match exactly.
        EXPECT_NEAR(double(v.punten.back().x), -2.5, 0.02);
        EXPECT_NEAR(double(v.punten.back().y), 1.2, 0.02);
        EXPECT_EQ(v.punten.back().px, vrij.x());

        // The same spot now holds the point just added, so this click deletes it. The next one, 60
        // pixels lower, hits no point and adds one.
        QTest::mouseClick(v.PaintBox1, Qt::LeftButton, Qt::ControlModifier, vrij);
        EXPECT_EQ(v.punten.size(), 4u);
        QTest::mouseClick(v.PaintBox1, Qt::LeftButton, Qt::ControlModifier, vrij + QPoint(0, 60));
        EXPECT_EQ(v.punten.size(), 5u);
    });
}

TEST(RegressionLinesWindow, DragStopsAtTheBorderStrip)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        const QPoint van(v.punten[0].px, v.punten[0].py);
        // A move that stays clear of the border, so that it is accepted and gives the position the
        // later moves must leave untouched.
        const QPoint binnen = van + QPoint(-20, 30);
        QTest::mousePress(v.PaintBox1, Qt::LeftButton, {}, van);
        EXPECT_TRUE(v.sleept);
        QTest::mouseMove(v.PaintBox1, binnen);
        EXPECT_EQ(v.punten[0].px, binnen.x());
        const long double x = v.punten[0].x, y = v.punten[0].y;
        // While dragging, the data value is worked out from the mouse pixel, so it agrees with
        // datax almost to the last digit instead of within a pixel.
        EXPECT_NEAR(double(x), double(v.schaal1.datax(binnen.x())), 1e-12);
        // Into the strip of 2 × radius at the left border: ignored.
        QTest::mouseMove(v.PaintBox1, QPoint(2 * v.straal, binnen.y()));
        QTest::mouseMove(v.PaintBox1, QPoint(1, binnen.y()));
        EXPECT_EQ(v.punten[0].x, x);
        EXPECT_EQ(v.punten[0].y, y);
        EXPECT_EQ(v.punten[0].px, binnen.x());
        // Letting go inside the strip ends the drag, but the point stays at the last accepted
        // position.
        QTest::mouseRelease(v.PaintBox1, Qt::LeftButton, {}, QPoint(1, binnen.y()));
        EXPECT_FALSE(v.sleept);
        EXPECT_EQ(v.punten[0].x, x);
    });
}

TEST(RegressionLinesWindow, OnePointLeftShowsOnlyThePoint)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        // Everything that can be drawn is switched on, so that what is absent at the end is absent
        // because of the single point and not because of a check box.
        v.Check1->click();
        v.Check3->click();
        v.CheckBox2->click();
        // Proves that red was there to begin with; without it the zero count further on would say
        // nothing.
        ASSERT_GT(telkleur(v.PaintBox1->scherm, rood), 0);
        // Each deletion moves the next point to index 0, so four clicks bring five points down to
        // one. The pixel position is read again every time for that reason.
        while (v.punten.size() > 1) {
            const QPoint op(v.punten[0].px, v.punten[0].py);
            QTest::mouseClick(v.PaintBox1, Qt::RightButton, {}, op);
        }
        // One point has no spread in x or y, so neither a line nor a correlation can be computed
        // and the texts are emptied.
        for (QLabel* l : {v.Label2, v.Label3, v.Label5, v.Label41, v.Label10}) EXPECT_TRUE(l->text().isEmpty());
        const QImage& b = v.PaintBox1->scherm;
        EXPECT_EQ(telkleur(b, rood), 0);  // no mean point, no centre line
        EXPECT_EQ(telkleur(b, groen), 0); // no x-on-y line
        EXPECT_EQ(telkleur(b, aqua), 0);  // no squares
        EXPECT_EQ(b.pixelColor(v.punten[0].px, v.punten[0].py), QColor(Qt::black));
    });
}

TEST(RegressionLinesWindow, CheckBoxesShowAndHideLinesAndEquations)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        // The y-on-x line crosses pixel column 10, far from the axes and the points.
        const int x = 10;
        // Follows the fitted line to the row where it crosses column 10. The same pixel is checked
        // again after the line is switched off, and must then be white.
        const int y = v.schaal1.pixely(v.fit1.b * v.schaal1.datax(x) + v.fit1.a);
        EXPECT_EQ(v.PaintBox1->scherm.pixelColor(x, y), QColor(Qt::black));

        v.CheckBox2->click();
        EXPECT_GT(telkleur(v.PaintBox1->scherm, aqua), 0);
        v.Check2->click(); // off
        EXPECT_FALSE(v.Label2->isVisible());
        EXPECT_EQ(v.PaintBox1->scherm.pixelColor(x, y), QColor(Qt::white));
        // The squares hang on the line: they vanish with it although CheckBox2 is still checked.
        EXPECT_EQ(telkleur(v.PaintBox1->scherm, aqua), 0);

        EXPECT_EQ(telkleur(v.PaintBox1->scherm, groen), 0);
        v.Check3->click(); // on
        EXPECT_TRUE(v.Label3->isVisible());
        EXPECT_EQ(v.Label3->text(), "x = 1.4444 y - 0.7222");
        EXPECT_GT(telkleur(v.PaintBox1->scherm, groen), 0);

        EXPECT_EQ(telkleur(v.PaintBox1->scherm, rood) > 0, true); // the mean point
        // Red is already present because of the mean point, so the centre lines can only be
        // recognised by an increase in the count.
        const int metmidden = telkleur(v.PaintBox1->scherm, rood);
        v.Check1->click();
        EXPECT_GT(telkleur(v.PaintBox1->scherm, rood), metmidden);
    });
}

TEST(RegressionLinesWindow, ResizingKeepsDataCoordinatesAndMovesPixels)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        // A copy, not a reference, because the resize changes px and py in v.punten itself.
        const auto voor = v.punten;
        v.resize(venstermaat - QSize(300, 200));
        QApplication::processEvents();
        ASSERT_EQ(v.punten.size(), voor.size());
        for (std::size_t i = 0; i < voor.size(); ++i) {
            EXPECT_EQ(v.punten[i].x, voor[i].x);
            EXPECT_EQ(v.punten[i].y, voor[i].y);
            EXPECT_EQ(v.punten[i].px, v.schaal1.pixelx(voor[i].x));
        }
        // Guards the test itself: if the resize had moved nothing, the checks in the loop could
        // pass without showing anything.
        EXPECT_NE(v.punten[0].px, voor[0].px);
        EXPECT_EQ(v.schaal1.breedte, v.PaintBox1->width());
    });
}

TEST(RegressionLinesWindow, PointsFollowAResizeMadeOnAnotherPage)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        // Puts the Points page out of sight before the resize, so the scale, the picture and the
        // points have to be brought up to date on the way back.
        kies(v, 2);
        v.resize(venstermaat - QSize(260, 180));
        QApplication::processEvents();
        kies(v, 0);
        QApplication::processEvents();
        const QSize maat = v.PaintBox1->size();
        EXPECT_EQ(v.PaintBox1->scherm.size(), maat);
        EXPECT_EQ(v.schaal1.breedte, maat.width());
        EXPECT_EQ(v.schaal1.hoogte, maat.height());
        // Point 3 of fixture G is (1, 1.5). Checking scale, point and drawn pixel together shows
        // that all three use the new size.
        EXPECT_EQ(v.punten[3].px, v.schaal1.pixelx(1));
        EXPECT_EQ(v.punten[3].py, v.schaal1.pixely(1.5L));
        EXPECT_EQ(v.PaintBox1->scherm.pixelColor(v.punten[3].px, v.punten[3].py), QColor(Qt::black));
    });
}

TEST(RegressionLinesWindow, RenderPointsPageWithSquaresAndAllLines)
{
    metvenster(5010, [](TregresptForm& v) {
        fixtureG(v);
        v.CheckBox2->click();
        v.Check1->click();
        v.Check3->click();
        QApplication::processEvents();
        // The first picture holds just the drawing area; the second holds the whole window, with
        // the equations and controls.
        bewaar(v.PaintBox1->scherm, "regrespt_punten.png");
        bewaar(v.grab().toImage(), "regrespt_venster_punten.png");
    });
}

TEST(RegressionLinesWindow, FindBestLinePage)
{
    // Seeded before the window opens, so that the random draws are the same on every run.
    programRandom().seed(11);
    metvenster(5010, [](TregresptForm& v) {
        kies(v, 1);
        ASSERT_FALSE(v.zoekbeeld.isNull());
        ASSERT_EQ(v.zoek.punten.size(), 16u);
        // The student's line starts at positie1 and positie2, which are kept apart from p and q,
        // the positions of the best line.
        EXPECT_EQ(v.ScrollBar1->value(), v.zoek.positie1);
        EXPECT_EQ(v.ScrollBar2->value(), v.zoek.positie2);
        // At the reference positions the student's line is the least-squares line.
        v.ScrollBar1->setValue(v.zoek.p);
        v.ScrollBar2->setValue(v.zoek.q);
        EXPECT_EQ(v.Label16->text(), ylijntekst(v.zoek.fit.b, v.zoek.fit.a));
        const QString best = v.Label14->text();
        v.ScrollBar1->setValue(v.zoek.p + 1);
        // One step of ScrollBar1 is 0.01 of slope. As p stands for the fitted slope, p + 1 is
        // exactly 0.01 above it.
        EXPECT_EQ(v.zoeklijn.helling, v.zoek.fit.b + 0.01L);
        // The least-squares line has the smallest sum of squares, so any step away from it must
        // raise the figure in Label14.
        EXPECT_GT(v.Label14->text().toDouble(), best.toDouble());

        // Each colour is counted as zero before its box is clicked, so the later count can only
        // come from that click.
        EXPECT_EQ(telkleur(v.PaintBox3->scherm, aqua), 0);
        v.CheckBox3->click();
        EXPECT_GT(telkleur(v.PaintBox3->scherm, aqua), 0);
        EXPECT_EQ(telkleur(v.PaintBox3->scherm, blauw), 0);
        v.CheckBox1->click();
        EXPECT_GT(telkleur(v.PaintBox3->scherm, blauw), 0);
        // Moves the student's line well off the best one, with a slope 15 × 0.01 = 0.15 lower, so
        // that both lines and the squares can be told apart in the picture.
        v.ScrollBar1->setValue(v.zoek.p - 15);
        v.ScrollBar2->setValue(v.zoek.q + 10);
        bewaar(v.PaintBox3->scherm, "regrespt_zoeklijn.png");

        // opgaven counts the exercises made. The button adds one, and coming back to the page
        // further on must add none.
        const int n = v.opgaven;
        v.Button1->click();
        EXPECT_EQ(v.opgaven, n + 1);

        v.BitBtn8->click();
        EXPECT_TRUE(v.shintalgemeen->isVisible());
        EXPECT_TRUE(v.shintalgemeen->tekst().startsWith("The best line is the line with the smallest"));
        QTest::mouseClick(v.shintalgemeen, Qt::LeftButton);
        EXPECT_FALSE(v.shintalgemeen->isVisible());

        // Away and back: the same exercise.
        kies(v, 0);
        kies(v, 1);
        EXPECT_EQ(v.opgaven, n + 1);
    });
}

TEST(RegressionLinesWindow, FindBestLineWithoutHeightMakesNoExerciseUntilItGrows)
{
    metvenster(5010, [](TregresptForm& v) {
        kies(v, 1);
        const int n = v.opgaven;
        // Below the window's smallest size, as a window manager may still squeeze it.
        v.setMinimumSize(0, 0);
        v.resize(venstermaat.width(), 40);
        QApplication::processEvents();
        ASSERT_EQ(v.PaintBox3->height(), 0);
        EXPECT_EQ(v.opgaven, n);
        // The old picture is dropped rather than kept at the wrong size, while the counter shows
        // that no new exercise was made for it.
        EXPECT_TRUE(v.zoekbeeld.isNull());
        v.resize(venstermaat);
        QApplication::processEvents();
        ASSERT_GT(v.PaintBox3->height(), 0);
        // More than n, not n + 1: how many exercises the growth brings along is left open, as long
        // as there is a new one.
        EXPECT_GT(v.opgaven, n);
        EXPECT_FALSE(v.zoekbeeld.isNull());
        EXPECT_EQ(v.zoek.punten.size(), 16u);
    });
}

TEST(RegressionLinesWindow, SimulationRunsOnTheTimerStopsAndClears)
{
    programRandom().seed(5026);
    metvenster(5026, [](TregresptForm& v) {
        // The edits do not follow the order of the model: RVSpinEdit6 is the slope beta1,
        // RVSpinEdit5 is beta0 and RVSpinEdit7 is sigma.
        EXPECT_EQ(v.RVSpinEdit6->value(), 0.6L);
        EXPECT_EQ(v.RVSpinEdit5->value(), 0.3L);
        EXPECT_EQ(v.RVSpinEdit7->value(), 0.2L);
        EXPECT_TRUE(v.SpeedButton0->isChecked());
        QTest::mouseClick(v.SpeedButton1, Qt::LeftButton);
        EXPECT_TRUE(v.SpeedButton1->isChecked());
        QTest::mouseClick(v.Startbutton, Qt::LeftButton);
        // Starting draws the first line at once, without waiting a full second for the timer.
        EXPECT_EQ(v.sim.lijnen.size(), 1u);
        EXPECT_TRUE(v.Timer1->isActive());
        EXPECT_EQ(v.Timer1->interval(), 1000);
        EXPECT_FALSE(v.Startbutton->isEnabled());
        EXPECT_TRUE(v.Stopbutton->isEnabled());
        EXPECT_TRUE(v.onderbrbutton->isEnabled());
        EXPECT_FALSE(v.doorgaanbutton->isEnabled());
        for (tkansedit* e : {v.RVSpinEdit5, v.RVSpinEdit6, v.RVSpinEdit7}) EXPECT_FALSE(e->isEnabled());
        EXPECT_TRUE(v.Label42->isVisible());

        // The mouse does nothing while running.
        const int px = v.schaal2.pixelx(0);
        QTest::mouseClick(v.PaintBox2, Qt::RightButton, {}, QPoint(px, 50));
        EXPECT_EQ(v.sim.xposities.size(), 6u);

        // The ticks are called by hand, which saves waiting ten seconds. With the line from the
        // start this makes 1 + 10 = 11.
        for (int i = 0; i < 10; ++i) v.Timer1Timer();
        ASSERT_EQ(v.sim.lijnen.size(), 11u);
        EXPECT_EQ(v.Label17->text(), lijnvergelijking(*v.sim.lijnen.back()));
        // Below the fixed header row, line k is the table's row k - 1.
        EXPECT_EQ(v.tabel->index(10, 0).data().toString(), "11");
        EXPECT_EQ(v.tabel->index(10, 1).data().toString(), format("%.4f", {v.sim.lijnen.back()->b0}));
        // The grid moves along with the newest line, so the current row is the last one filled.
        EXPECT_EQ(v.DrawGrid1->currentIndex().row(), 10);

        QTest::mouseClick(v.Stopbutton, Qt::LeftButton);
        EXPECT_FALSE(v.Timer1->isActive());
        EXPECT_TRUE(v.Startbutton->isEnabled());
        for (tkansedit* e : {v.RVSpinEdit5, v.RVSpinEdit6, v.RVSpinEdit7}) EXPECT_TRUE(e->isEnabled());
        // A tick that still comes in after stopping must not add a line.
        v.Timer1Timer();
        EXPECT_EQ(v.sim.lijnen.size(), 11u);

        QTest::mouseClick(v.wisbutton, Qt::LeftButton);
        // Clearing takes away the results only: the lines, the table and the texts. The model and
        // the x positions stay for a next run.
        EXPECT_TRUE(v.sim.lijnen.empty());
        EXPECT_TRUE(v.tabel->index(0, 0).data().toString().isEmpty());
        EXPECT_EQ(v.Label17->text(), "y = a x + b");
        EXPECT_TRUE(v.Label42->text().isEmpty());
        EXPECT_EQ(v.sim.model.beta1, 0.6L);
        EXPECT_EQ(v.sim.xposities.size(), 6u);
    });
}

TEST(RegressionLinesWindow, SimulationStepSpeedPauseButtonsAndLeavingThePage)
{
    programRandom().seed(1);
    metvenster(5026, [](TregresptForm& v) {
        // No speed is chosen first, so SpeedButton0 is in force: starting gives one line, the
        // timer stays off and each further line needs a click.
        QTest::mouseClick(v.Startbutton, Qt::LeftButton);
        EXPECT_EQ(v.sim.lijnen.size(), 1u);
        EXPECT_FALSE(v.Timer1->isActive());
        EXPECT_TRUE(v.doorgaanbutton->isEnabled());
        EXPECT_EQ(v.doorgaanbutton->toolTip(), "Next");
        // In step mode even a tick adds nothing; the handler looks at the state and does not rely
        // on the timer being off.
        v.Timer1Timer();
        EXPECT_EQ(v.sim.lijnen.size(), 1u);
        QTest::mouseClick(v.doorgaanbutton, Qt::LeftButton);
        EXPECT_EQ(v.sim.lijnen.size(), 2u);
        // A click on the selected speed acts as "Next" too.
        QTest::mouseClick(v.SpeedButton0, Qt::LeftButton);
        EXPECT_EQ(v.sim.lijnen.size(), 3u);
        // To Fast: a step at once, then the timer; Interrupt and Continue.
        QTest::mouseClick(v.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(v.sim.lijnen.size(), 4u);
        EXPECT_EQ(v.Timer1->interval(), 10);
        QTest::mouseClick(v.onderbrbutton, Qt::LeftButton);
        EXPECT_EQ(v.doorgaanbutton->toolTip(), "Continue");
        EXPECT_TRUE(v.doorgaanbutton->isEnabled());
        v.Timer1Timer();
        EXPECT_EQ(v.sim.lijnen.size(), 4u);
        // Continue does not step by itself, unlike Next: the count goes from 4 to 5 through the
        // tick that follows.
        QTest::mouseClick(v.doorgaanbutton, Qt::LeftButton);
        v.Timer1Timer();
        EXPECT_EQ(v.sim.lijnen.size(), 5u);

        // Leaving the page ends the run as the Stop button would, so nothing is drawn on a page
        // out of sight.
        kies(v, 0);
        EXPECT_FALSE(v.sim.stand.loopt);
        EXPECT_FALSE(v.Timer1->isActive());
        EXPECT_TRUE(v.Startbutton->isEnabled());
        EXPECT_EQ(v.sim.lijnen.size(), 5u); // the lines outlive the page change
    });
}

TEST(RegressionLinesWindow, SimulationModelPositionsAndTable)
{
    metvenster(5026, [](TregresptForm& v) {
        v.RVSpinEdit7->setValue(0);
        // A sigma of 0 is refused and the model keeps its last valid value, here the 0.2 from the
        // start.
        EXPECT_EQ(v.sim.model.sigma, 0.2L);
        v.RVSpinEdit7->setValue(0.5L);
        EXPECT_EQ(v.sim.model.sigma, 0.5L);
        v.RVSpinEdit5->setValue(-1);
        EXPECT_EQ(v.sim.model.beta0, -1);

        // Right click on a position removes it; elsewhere adds one at the mouse's x.
        const int px = v.schaal2.pixelx(1);
        // Three pixels beside the position still counts as a hit. The height does not matter,
        // since a position has only an x.
        QTest::mouseClick(v.PaintBox2, Qt::RightButton, {}, QPoint(px + 3, 40));
        EXPECT_EQ(v.sim.xposities, (std::vector<long double>{-2, -1, 0, 2, 3}));
        const int vrij = v.schaal2.pixelx(1.5L);
        QTest::mouseClick(v.PaintBox2, Qt::LeftButton, Qt::ControlModifier, QPoint(vrij, 40));
        ASSERT_EQ(v.sim.xposities.size(), 6u);
        // A new position goes to the end of the list, which is not sorted: 1.5 comes after 3.
        EXPECT_NEAR(double(v.sim.xposities.back()), 1.5, 0.02);
        // A drag moves a position.
        const int van = v.schaal2.pixelx(-2);
        QTest::mousePress(v.PaintBox2, Qt::LeftButton, {}, QPoint(van, 40));
        QTest::mouseMove(v.PaintBox2, QPoint(van + 40, 40));
        QTest::mouseRelease(v.PaintBox2, Qt::LeftButton, {}, QPoint(van + 40, 40));
        // Position 0 was -2. The drag changes its value but not its place in the list.
        EXPECT_NEAR(double(v.sim.xposities[0]), double(v.schaal2.datax(van + 40)), 1e-12);

        // The grid's rows count its fixed header row too.
        EXPECT_EQ(v.tabel->rowCount() + 1, 200);
        for (int i = 0; i < 191; ++i) v.volgendestap();
        EXPECT_EQ(v.tabel->rowCount() + 1, 500);
        EXPECT_EQ(v.tabel->index(190, 0).data().toString(), "191");
        // Row 191 exists but has no line yet, so it must give an empty text.
        EXPECT_TRUE(v.tabel->index(191, 0).data().toString().isEmpty());

    });
}

TEST(RegressionLinesWindow, OutputButtonsSendTheirPagesPicture)
{
    QImage gestuurd;
    int getoond = 0;
    // Catches the print window's picture instead of showing it. The lambda refers to locals of
    // this test, so the previous handler must be put back before they go out of scope.
    auto vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& venster) {
        gestuurd = venster.beeldbron;
        ++getoond;
    });
    metvenster(5010, [&](TregresptForm& v) {
        const struct {
            int pagina;
            QToolButton* knop;
            tptvlak* vak;
            // Pointers, because the pictures are drawn again when their page is chosen. A copy
            // made here would be out of date by the time of the comparison.
            const QImage* beeld;
        } gevallen[] = {{0, v.BitBtn4, v.PaintBox1, &v.PaintBox1->scherm},
                        {1, v.BitBtn7, v.PaintBox3, &v.PaintBox3->scherm},
                        // The simulation sends its background, without the x positions over it.
                        {2, v.BitBtn1, v.PaintBox2, &v.beeld2}};
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.pagina);
            kies(v, g.pagina);
            const int voor = getoond;
            g.knop->click();
            // An ASSERT, since without a new picture the checks below would compare the one left
            // from the previous page.
            ASSERT_EQ(getoond, voor + 1);
            EXPECT_EQ(gestuurd.size(), g.vak->size());
            // QImage compares the format as well as the pixels, so both sides are brought to the
            // same one first.
            EXPECT_EQ(gestuurd.convertToFormat(QImage::Format_RGB32), g.beeld->convertToFormat(QImage::Format_RGB32));
        }
    });
    zetuitvoerbeeldtoner(std::move(vorige));
}

TEST(RegressionLinesWindow, RenderSimulationAfterFiftySteps)
{
    programRandom().seed(50);
    metvenster(5026, [](TregresptForm& v) {
        // The speed is chosen before starting, because in step mode the ticks of the loop below
        // would add nothing and it would not end.
        QTest::mouseClick(v.SpeedButton2, Qt::LeftButton);
        QTest::mouseClick(v.Startbutton, Qt::LeftButton);
        while (v.sim.lijnen.size() < 50) v.Timer1Timer();
        QTest::mouseClick(v.Stopbutton, Qt::LeftButton);
        QApplication::processEvents();
        // Grey has three equal bytes, so the order of red and blue makes no difference here.
        EXPECT_GT(telkleur(v.PaintBox2->scherm, 0x808080), 0);
        bewaar(v.PaintBox2->scherm, "regrespt_simulatie.png");
        bewaar(v.grab().toImage(), "regrespt_venster_simulatie.png");
    });
}

} // namespace

TEST(RegressionLinesWindow, TheModelGroupsHoldEachEditUnderItsHeadInOneRow)
{
    for (const std::int32_t code : {5026, 5027}) {
        SCOPED_TRACE(code);
        metvenster(code, [&](TregresptForm& v) {
            const bool simulatie = code == 5026;
            tptvlak* model = simulatie ? v.PaintBox7 : v.PaintBox11;
            const std::array<tptvlak*, 3> koppen = simulatie ? std::array{v.PaintBox8, v.PaintBox9, v.PaintBox10}
                                                             : std::array{v.PaintBox12, v.PaintBox13, v.PaintBox14};
            // From left to right as they stand on the page. On the residual page that is 9, 10, 8,
            // not the order of the numbers.
            const std::array<tkansedit*, 3> velden = simulatie
                                                         ? std::array{v.RVSpinEdit5, v.RVSpinEdit6, v.RVSpinEdit7}
                                                         : std::array{v.RVSpinEdit9, v.RVSpinEdit10, v.RVSpinEdit8};
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                // QRect::bottom() is the last row inside the rectangle: with top 0 and height 20
                // it is 19. A top greater than that therefore means no overlap, though the two may
                // touch. right() works the same way.
                EXPECT_GT(koppen[i]->geometry().top(), model->geometry().bottom());
                EXPECT_GT(velden[i]->geometry().top(), koppen[i]->geometry().bottom());
                EXPECT_EQ(velden[i]->geometry().left(), koppen[i]->geometry().left());
                // The first edit has no left neighbour to compare with.
                if (i > 0) {
                    EXPECT_GT(velden[i]->geometry().left(), velden[i - 1]->geometry().right());
                    EXPECT_EQ(velden[i]->geometry().top(), velden[i - 1]->geometry().top());
                }
            }
        });
    }
}
