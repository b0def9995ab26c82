// The Cournot duopoly window offscreen, opened through menu code 5031: the start, the costs,
// the equilibrium buttons, dragging both productions and both ends of the price line, the
// derivation with its lowered marks, the hints, help, closing, and renders.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/assen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "decisions/gui/cournot.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

// Opens the window by its menu code at a fixed size. Some tests press at fixed points such as
// (400, 100) and rely on those lying away from the arrows at this size.
void metvenster(const std::function<void(TcournotForm&)>& body)
{
    test::viastart<TcournotForm, 1>(5031, [&](TcournotForm& f) {
        f.resize(1200, 820);
        QApplication::processEvents();
        body(f);
    });
}

void muis(QWidget* w, QEvent::Type soort, QPoint plek)
{
    // As in Qt's own events, a move has no button that caused it but does report the left one as
    // held, while a release names the left button and reports none as held.
    const Qt::MouseButton knop = soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(soort, plek, w->mapToGlobal(plek), knop, knoppen, {});
    // Sent directly and not queued, so the window has handled the event when this returns and its
    // state can be read at once.
    QApplication::sendEvent(w, &e);
}

// Presses at `van`, moves through `via` and lets go at the last point.
void sleep(QWidget* w, QPoint van, std::initializer_list<QPoint> via)
{
    // The release comes at the last point moved to, or at the starting point when there are none.
    // Several points let a drag pass through a place that is refused before it ends at one that is
    // accepted.
    muis(w, QEvent::MouseButtonPress, van);
    QPoint laatst = van;
    for (QPoint p : via) {
        muis(w, QEvent::MouseMove, p);
        laatst = p;
    }
    muis(w, QEvent::MouseButtonRelease, laatst);
}

QPoint midden(const QRect& r)
{
    // The right side of a QRect is left + width - 1, hence the added 1. A box at 10 with width 30
    // has right 39, and (10 + 39 + 1) / 2 = 25 is its middle, the same as left + 15.
    return QPoint((r.left() + r.right() + 1) / 2, (r.top() + r.bottom() + 1) / 2);
}

QStringList regels(const TcournotForm& f)
{
    // One entry for each paragraph, with the empty ones included, so the indexes used in the tests
    // are paragraph numbers.
    QStringList uit;
    for (QTextBlock b = f.RichView1->document()->begin(); b.isValid(); b = b.next())
        uit << b.text();
    return uit;
}

QStringList teksten(const std::vector<tgrafiektekst>& t)
{
    QStringList uit;
    for (const tgrafiektekst& g : t)
        uit << g.tekst;
    return uit;
}

void bewaarbeeld(TcournotForm& f, const QString& naam)
{
    // Waiting repaints are done first. Three pictures are saved: the whole window and the images
    // of both graphs.
    QApplication::processEvents();
    const QString map = test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/');
    f.grab().save(map + naam + QStringLiteral(".png"));
    f.PaintBox1->beeld->save(map + naam + QStringLiteral("-plane.png"));
    f.PaintBox2->beeld->save(map + naam + QStringLiteral("-price.png"));
}

class CournotWindow : public ::testing::Test {
protected:
    test::WithProfile profiel;
    test::ScriptedDialogs dialogen;
};

TEST_F(CournotWindow, EveryTextOfTheWindow)
{
    metvenster([](TcournotForm& f) {
        const struct {
            QWidget* w;
            const char* tip;
        } hints[] = {{f.SpeedButton2, "Equilibrium points"}, {f.SpeedButton1, "Equilibrium arrows"},
                     {f.openbutton, "Open"},                  {f.savebutton, "Save"},
                     {f.wordbutton, "Word"},                  {f.uitvoerbutton, "Output"},
                     {f.inforbutton, "Info"},                 {f.infobutton, "Help"},
                     {f.OKBtn, "Close"}};
        for (const auto& h : hints)
            EXPECT_EQ(h.w->toolTip(), QString::fromUtf8(h.tip));
        // The titles and labels are read while this table is built. Its name hides the helper
        // function of the same name within this test.
        const struct {
            QString tekst;
            const char* verwacht;
        } teksten[] = {{f.windowTitle(), "Cournot duopoly"},
                       {f.GroupBox1->title(), "Firm 1"},
                       {f.GroupBox2->title(), "Firm 2"},
                       {f.GroupBox3->title(), "Estimation nash equilibrium"},
                       {f.GroupBox4->title(), "Supply and price (q=x+y)"},
                       {f.Label3->text(), "Production q1"},
                       {f.Label4->text(), "Costs per unit"},
                       {f.Label5->text(), "Total cost"},
                       {f.Label6->text(), "Production q2"},
                       {f.Label7->text(), "Costs per unit"},
                       {f.Label8->text(), "Total cost"}};
        for (const auto& t : teksten)
            EXPECT_EQ(t.tekst, QString::fromUtf8(t.verwacht));
    });
}

TEST_F(CournotWindow, OpensAtTheStartValuesWithTheDerivation)
{
    metvenster([](TcournotForm& f) {
        EXPECT_EQ(f.Label1->text(), QStringLiteral("TC1 = 3x "));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("TC2 = 3y "));
        // Each firm's box: its heading, then the costs with their spin edit beside them.
        EXPECT_LT(f.Label3->geometry().bottom(), f.Label4->geometry().top());
        EXPECT_LT(f.Label4->geometry().right(), f.var1->geometry().left());
        EXPECT_LT(f.var1->geometry().bottom(), f.Label1->geometry().top());
        EXPECT_LT(f.Label5->geometry().right(), f.Label1->geometry().left());
        EXPECT_LT(f.Label7->geometry().right(), f.var2->geometry().left());
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        EXPECT_TRUE(f.SpeedButton2->isChecked());
        // These buttons are present but can't be used in this window at the start.
        for (QToolButton* k : {f.openbutton, f.savebutton, f.wordbutton, f.uitvoerbutton, f.editorbutton})
            EXPECT_FALSE(k->isEnabled());
        for (QToolButton* k : {f.inforbutton, f.infobutton, f.OKBtn})
            EXPECT_TRUE(k->isEnabled());
        // The left pane takes 46 % of the width, the price line 41 % of the right side's height.
        EXPECT_NEAR(double(f.GroupBox1->width()) / f.width(), 0.46, 0.03);
        // The margin of 0.03 leaves room for spacing and for rounding to whole pixels.
        EXPECT_NEAR(double(f.GroupBox4->height()) / (f.GroupBox4->height() + f.PaintBox1->height()), 0.41, 0.03);

        // Start: b = 1, p = 5, both profits 10, x* = y* = 4.
        const tcournot& m = f.model();
        EXPECT_EQ(m.a, 15);
        EXPECT_EQ(m.q0, 15);
        // With the slope 15/15 = 1 and both firms at 5, the price is 15 - 10 = 5. Each unit then
        // earns 5 - 3 = 2, which makes a profit of 10 for each firm. The equilibrium is (15 - 3) /
        // 3 = 4.
        EXPECT_DOUBLE_EQ(double(m.winsten.p), 5.0);
        EXPECT_DOUBLE_EQ(double(m.winsten.P1), 10.0);
        EXPECT_EQ(f.vlak().M, 25);
        EXPECT_EQ(teksten(f.aanbod().teksten), QStringList({QStringLiteral("p = 15 -  q ")}));
        // The signs tell whether a step that way raises the profit. Against y = 5 the best x is
        // (15 - 3 - 5) / 2 = 3.5, so from 5 a step down gains and a step up loses.
        EXPECT_EQ(f.vlak().pijlx.omlaag.tekst, QStringLiteral("+"));
        EXPECT_EQ(f.vlak().pijlx.omhoog.tekst, QStringLiteral("-"));
        EXPECT_EQ(f.vlak().stippen.size(), 2u);

        const QStringList r = regels(f);
        // ASSERT, because the paragraphs up to 21 are read by index below.
        ASSERT_EQ(r.size(), 22);
        EXPECT_EQ(r[0], QStringLiteral("The production of firma 1 is 5.000"));
        // A slope of 1 is left out of the formula; compare the 3/4 in the test of the price line.
        EXPECT_EQ(r[2], QStringLiteral("With this production the price is   p = 15 - (x + y)"));
        EXPECT_EQ(r[3], QString());
        EXPECT_EQ(r[21], QStringLiteral("   ynash= 4"));

        // "nash" lowered in style 2, the rest normal; every paragraph of style 0 with its spacing.
        QTextDocument* doc = f.RichView1->document();
        std::vector<std::pair<QString, int>> stukken;
        // A fragment is a run of characters with the same format, so each change of style starts a
        // new pair.
        for (auto it = doc->lastBlock().begin(); !it.atEnd(); ++it)
            stukken.emplace_back(it.fragment().text(), textStyleNumber(it.fragment().charFormat()));
        EXPECT_EQ(stukken, (std::vector<std::pair<QString, int>>{{"   y", 0}, {"nash", 2}, {"= 4", 0}}));
        const QTextCharFormat normaal = doc->begin().begin().fragment().charFormat();
        EXPECT_EQ(textStyleNumber(normaal), 0);
        EXPECT_EQ(normaal.fontPointSize(), 10);
        EXPECT_FALSE(normaal.font().bold());
        auto it = doc->lastBlock().begin();
        // Goes to the second fragment, the word "nash". A negative baseline offset puts it below
        // the line, as a subscript.
        ++it;
        EXPECT_LT(it.fragment().charFormat().baselineOffset(), 0);
        EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 8);
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            // Names the paragraph in the output when one of the checks in this loop fails.
            SCOPED_TRACE(b.text().toStdString());
            EXPECT_EQ(paraStyleNumber(b.blockFormat()), 0);
            EXPECT_EQ(b.blockFormat().lineHeight(), 120);
            EXPECT_EQ(b.blockFormat().tabPositions().size(), 2);
        }
        // Paragraph 3 is empty and has no fragment to ask, so its style is read from the character
        // format of the block.
        EXPECT_EQ(textStyleNumber(doc->findBlockByNumber(3).charFormat()), 0);

        // The pictures show the two equilibrium dots and the price line's handles.
        const QImage& vlak = *f.PaintBox1->beeld;
        // The image is as large as its widget, so positions from the layout can be used as pixel
        // positions in it.
        EXPECT_EQ(vlak.size(), f.PaintBox1->size());
        // The first dot belongs to firm 2's axis and is red, the second to firm 1's axis and is
        // blue; the cost test lines the arrows up with them in that order.
        EXPECT_EQ(vlak.pixelColor(f.vlak().stippen[0].midden), QColor(Qt::red));
        EXPECT_EQ(vlak.pixelColor(f.vlak().stippen[1].midden), QColor(Qt::blue));
        EXPECT_EQ(f.PaintBox2->beeld->pixelColor(f.aanbod().q0greep), QColor(Qt::black));
        bewaarbeeld(f, QStringLiteral("cournot-start"));

        // Without the dots.
        f.SpeedButton2->click();
        EXPECT_FALSE(f.SpeedButton2->isChecked());
        EXPECT_TRUE(f.vlak().stippen.empty());
        f.SpeedButton2->click();
        EXPECT_EQ(f.vlak().stippen.size(), 2u);
    });
}

TEST_F(CournotWindow, CostsRedrawBothGraphsAndTheDerivation)
{
    metvenster([](TcournotForm& f) {
        // A QImage gets another cache key when it is changed or replaced, so a different key shows
        // that the graph was drawn again without comparing pixels.
        const qint64 vlak = f.PaintBox1->beeld->cacheKey(), aanbod = f.PaintBox2->beeld->cacheKey();
        // Setting the value from code sends the same change signal as the user's spinning does.
        f.var2->setValue(6);
        EXPECT_EQ(f.Label2->text(), QStringLiteral("TC2 = 6y "));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("TC1 = 3x "));
        EXPECT_NE(f.PaintBox1->beeld->cacheKey(), vlak);
        EXPECT_NE(f.PaintBox2->beeld->cacheKey(), aanbod);
        EXPECT_EQ(f.model().c2, 6);
        const QStringList r = regels(f);
        EXPECT_EQ(r[8], QStringLiteral("The profit of firm 2 is  (15 - (x+y)) * y - 6y"));
        // With costs 3 and 6 and slope 1: x = (15 - 2*3 + 6) / 3 = 5 and y = (15 - 2*6 + 3) / 3 =
        // 2.
        EXPECT_EQ(r[20], QStringLiteral("   xnash= 5"));
        EXPECT_EQ(r[21], QStringLiteral("   ynash= 2"));

        // The arrows go to the dots, where every step loses; the derivation follows them.
        f.SpeedButton1->click();
        EXPECT_DOUBLE_EQ(double(f.x), 5.0);
        EXPECT_DOUBLE_EQ(double(f.y), 2.0);
        EXPECT_EQ(regels(f).mid(0, 2), QStringList({QStringLiteral("The production of firma 1 is 5.000"),
                                                    QStringLiteral("The production of firma 2 is 2.000")}));
        const tvlakindeling& d = f.vlak();
        // An arrow points at the middle of its hit area, 15 pixels from the edge, and that point
        // must be exactly the dot's.
        EXPECT_EQ(d.pijlx.raak.left() + 15, d.stippen[1].midden.x());
        EXPECT_EQ(d.pijly.raak.top() + 15, d.stippen[0].midden.y());
        for (const tgrafiektekst* t : {&d.pijlx.omlaag, &d.pijlx.omhoog, &d.pijly.omlaag, &d.pijly.omhoog})
            EXPECT_EQ(t->tekst, QStringLiteral("-"));

        // Costs that put firm 2's equilibrium below 0 leave no arrows to move.
        f.var2->setValue(14);
        // y would be (15 - 2*14 + 3) / 3 = -10/3, a production no arrow can stand at. The button
        // goes off, while the derivation still gives the value and both dots stay in the list.
        EXPECT_FALSE(f.SpeedButton1->isEnabled());
        EXPECT_EQ(regels(f)[21], QStringLiteral("   ynash= - 10/3"));
        EXPECT_EQ(f.vlak().stippen.size(), 2u);
        // The button follows each change of the costs, so it comes back as soon as the equilibrium
        // is positive again.
        f.var2->setValue(3);
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
    });
}

TEST_F(CournotWindow, DraggingAProductionRedrawsThePlaneAndTheDerivation)
{
    metvenster([](TcournotForm& f) {
        // Kept until after the drags, to show that moving a production leaves the price line's
        // picture alone.
        const qint64 aanbod = f.PaintBox2->beeld->cacheKey();
        const QPoint pijl = midden(f.vlak().pijlx.raak);
        // One point beyond the end of the horizontal axis and one left of its zero.
        const int rechts = f.vlak().kader.right() + 20, links = 50;
        const int bij8 = f.vlak().hor.pixel(8);
        // Past the axis' end and below 0 nothing moves; the pixel of 8 moves x there.
        sleep(f.PaintBox1, pijl, {QPoint(rechts, pijl.y()), QPoint(links, pijl.y())});
        // Both points were refused, so x is still the starting 5 and not limited to an end of the
        // axis.
        EXPECT_DOUBLE_EQ(double(f.x), 5.0);
        // The refused first point doesn't end the drag: the next one inside the axis counts. The
        // grip is still at the old place, since the arrow hasn't moved.
        sleep(f.PaintBox1, pijl, {QPoint(rechts, pijl.y()), QPoint(bij8, pijl.y())});
        EXPECT_NEAR(double(f.x), 8.0, 0.05);
        // A pixel covers a small range of values, so x is compared with a margin, but turned back
        // into a pixel it has to be exact.
        EXPECT_EQ(f.vlak().hor.pixel(f.x), bij8);
        EXPECT_EQ(f.vlak().pijlx.raak.left() + 15, bij8);
        // The derivation shows the production now dragged to; the price line is not redrawn.
        EXPECT_EQ(regels(f)[0], QStringLiteral("The production of firma 1 is ") + format("%.3f", {f.x}));
        // The firm that wasn't dragged keeps its production.
        EXPECT_EQ(regels(f)[1], QStringLiteral("The production of firma 2 is 5.000"));
        EXPECT_EQ(f.PaintBox2->beeld->cacheKey(), aanbod);
        // Away from the arrow a press drags nothing.
        sleep(f.PaintBox1, QPoint(400, 100), {QPoint(300, 100)});
        // The press lay away from the arrow, so the move that followed had nothing to drag.
        EXPECT_NEAR(double(f.x), 8.0, 0.05);

        // y likewise along the vertical axis: above its top and below 0 nothing moves.
        const QPoint pijly = midden(f.vlak().pijly.raak);
        sleep(f.PaintBox1, pijly, {QPoint(pijly.x(), f.vlak().kader.top() - 10),
                                   QPoint(pijly.x(), f.vlak().kader.bottom() + 5)});
        EXPECT_DOUBLE_EQ(double(f.y), 5.0);
        sleep(f.PaintBox1, pijly, {QPoint(pijly.x(), f.vlak().vert.pixel(2))});
        EXPECT_NEAR(double(f.y), 2.0, 0.1);
        EXPECT_EQ(regels(f)[1], QStringLiteral("The production of firma 2 is ") + format("%.3f", {f.y}));
        // Between 0 and 1 is a production too.
        sleep(f.PaintBox1, midden(f.vlak().pijly.raak), {QPoint(pijly.x(), f.vlak().vert.pixel(0.5L))});
        EXPECT_NEAR(double(f.y), 0.5, 0.1);
        // The hit area is read again because the arrow has moved to 8; from the old point only the
        // height is still used.
        sleep(f.PaintBox1, midden(f.vlak().pijlx.raak), {QPoint(f.vlak().hor.pixel(0.5L), pijl.y())});
        EXPECT_NEAR(double(f.x), 0.5, 0.1);
        // The release has to end both drags, or the next plain mouse move would shift a
        // production.
        EXPECT_FALSE(f.sleepx || f.sleepy);

        // The hand over an arrow, without a button down (so the box follows the mouse).
        EXPECT_TRUE(f.PaintBox1->hasMouseTracking());
        // Without tracking, Qt reports moves only while a button is down, and the cursor could not
        // change on approaching a handle.
        EXPECT_TRUE(f.PaintBox2->hasMouseTracking());
        muis(f.PaintBox1, QEvent::MouseMove, midden(f.vlak().pijlx.raak));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
        muis(f.PaintBox1, QEvent::MouseMove, QPoint(400, 100));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::ArrowCursor);
    });
}

TEST_F(CournotWindow, DraggingThePriceLine)
{
    metvenster([](TcournotForm& f) {
        const QPoint q0 = f.aanbod().q0greep;
        // The price axis stands at quantity 0, so its x is the pixel at which q0 would be 0.
        const int as = f.aanbod().agreep.x();
        // To 0 or below the end stays where it was.
        sleep(f.PaintBox2, q0 + QPoint(3, -4), {QPoint(as, q0.y()), QPoint(as - 15, q0.y())});
        // A q0 of 0 is refused because the slope is a / q0. The press was a few pixels beside the
        // handle and still counts as a grip.
        EXPECT_EQ(f.q0, 15);
        // To the pixel of 20: the slope 3/4, in both graphs.
        qint64 vlak = f.PaintBox1->beeld->cacheKey();
        sleep(f.PaintBox2, q0, {QPoint(f.aanbod().hoeveelheid.pixel(20), q0.y())});
        EXPECT_NE(f.PaintBox1->beeld->cacheKey(), vlak);
        // With the slope 15/20 = 3/4, firm 1's best reply to y = 5 is (12 - 3.75) / 1.5 = 5.5.
        // That is above its 5, so a step up now gains, where it lost at slope 1.
        EXPECT_EQ(f.vlak().pijlx.omhoog.tekst, QStringLiteral("+"));
        EXPECT_EQ(f.q0, 20);
        // A broken slope is written twice, as a fraction and as a decimal; the slope of 1 at the
        // start had a single text.
        EXPECT_EQ(teksten(f.aanbod().teksten),
                  QStringList({QStringLiteral("p = 15 - 3/4 q "), QStringLiteral("p = 15 - 0.75 q")}));
        EXPECT_EQ(f.model().hellingtekst, QStringLiteral("3/4"));
        bewaarbeeld(f, QStringLiteral("cournot-slope-3-4"));
        EXPECT_EQ(regels(f)[2], QStringLiteral("With this production the price is   p = 15 - 3/4(x + y)"));
        EXPECT_EQ(f.aanbod().q0greep.x(), f.aanbod().hoeveelheid.pixel(20));
        // Up to a q0 of 20 the plane's axes keep their length of 25, so the change of slope alone
        // moves the picture here.
        EXPECT_EQ(f.vlak().M, 25);
        EXPECT_EQ(f.vlak().pijlx.omhoog.tekst, QStringLiteral("+"));
        // q0 = 25 gives the plane 50.
        sleep(f.PaintBox2, f.aanbod().q0greep, {QPoint(f.aanbod().hoeveelheid.pixel(25), q0.y())});
        EXPECT_EQ(f.q0, 25);
        EXPECT_EQ(f.vlak().M, 50);

        // A production of 1 is one.
        sleep(f.PaintBox2, f.aanbod().q0greep, {QPoint(f.aanbod().hoeveelheid.pixel(1), q0.y())});
        EXPECT_EQ(f.q0, 1);
        // Back to 25, because the slopes worked out below count on it.
        sleep(f.PaintBox2, f.aanbod().q0greep, {QPoint(f.aanbod().hoeveelheid.pixel(25), q0.y())});
        EXPECT_EQ(f.q0, 25);

        // The price end: below 0 stays, the pixel of 20 moves it.
        const QPoint a = f.aanbod().agreep;
        sleep(f.PaintBox2, a + QPoint(-5, 6), {QPoint(a.x(), f.aanbod().prijs.pixel(0)),
                                              QPoint(a.x(), f.aanbod().prijs.pixel(-2))});
        // A price end at 0 or below is refused in the same way as a quantity end.
        EXPECT_EQ(f.a, 15);
        vlak = f.PaintBox1->beeld->cacheKey();
        sleep(f.PaintBox2, a, {QPoint(a.x(), f.aanbod().prijs.pixel(20))});
        EXPECT_EQ(f.a, 20);
        EXPECT_NE(f.PaintBox1->beeld->cacheKey(), vlak);
        EXPECT_EQ(f.model().a, 20);
        // The slope is 20/25 = 4/5, or 0.8.
        EXPECT_EQ(teksten(f.aanbod().teksten),
                  QStringList({QStringLiteral("p = 20 - 4/5 q "), QStringLiteral("p = 20 - 0.8 q")}));
        // x = (20 - 3) / (3 * 4/5) = 17 / 2.4, which is 85/12 as an exact fraction.
        EXPECT_EQ(regels(f)[20], QStringLiteral("   xnash= 85/12"));
        // A price of 1 is a price.
        sleep(f.PaintBox2, f.aanbod().agreep, {QPoint(a.x(), f.aanbod().prijs.pixel(1))});
        EXPECT_EQ(f.a, 1);
        sleep(f.PaintBox2, f.aanbod().agreep, {QPoint(a.x(), f.aanbod().prijs.pixel(20))});
        EXPECT_EQ(f.a, 20);
        // So far above the picture that the exact fractions cannot hold the price: it stays.
        sleep(f.PaintBox2, f.aanbod().agreep, {QPoint(a.x(), -1000000000)});
        // The form's value and the model's have to stay equal: a price that the model can't take
        // must not remain in the form either.
        EXPECT_EQ(f.a, 20);
        EXPECT_EQ(f.model().a, 20);
        // More than 10 pixels from both handles takes neither.
        sleep(f.PaintBox2, f.aanbod().agreep + QPoint(0, 11), {QPoint(a.x(), f.aanbod().prijs.pixel(10))});
        EXPECT_EQ(f.a, 20);
        // The distance counts separately across and down, up to and including 10. The point (10,
        // -10) is about 14 pixels away in a straight line and still hits; 11 in one direction
        // misses.
        muis(f.PaintBox2, QEvent::MouseMove, f.aanbod().q0greep + QPoint(10, -10));
        EXPECT_EQ(f.PaintBox2->cursor().shape(), Qt::PointingHandCursor);
        muis(f.PaintBox2, QEvent::MouseMove, f.aanbod().q0greep + QPoint(11, 0));
        EXPECT_EQ(f.PaintBox2->cursor().shape(), Qt::ArrowCursor);
    });
}

// A smaller q0 can halve the plane's axes: the productions beyond the new end come back to it,
// and the derivation says so.
TEST_F(CournotWindow, AShorterAxisTakesTheArrowsAlong)
{
    metvenster([](TcournotForm& f) {
        // The height of the quantity handle, which stays the same during the drags along the axis.
        const int y0 = f.aanbod().q0greep.y();
        sleep(f.PaintBox2, f.aanbod().q0greep, {QPoint(f.aanbod().hoeveelheid.pixel(30), y0)});
        // The position of 40 used below lies on the axis only when it runs to 50.
        ASSERT_EQ(f.vlak().M, 50);
        const QPoint pijl = midden(f.vlak().pijlx.raak);
        sleep(f.PaintBox1, pijl, {QPoint(f.vlak().hor.pixel(40), pijl.y())});
        const QPoint pijly = midden(f.vlak().pijly.raak);
        sleep(f.PaintBox1, pijly, {QPoint(pijly.x(), f.vlak().vert.pixel(10))});
        ASSERT_NEAR(double(f.x), 40.0, 0.1);
        // Copied with full precision, since a production that isn't pulled back has to stay
        // exactly the same and not just close.
        const long double y = f.y;
        bewaarbeeld(f, QStringLiteral("cournot-before-shorter-axis"));

        // The axis goes back from 50 to 25. The x of 40 lies beyond it and becomes 25, while the y
        // of about 10 still fits.
        sleep(f.PaintBox2, f.aanbod().q0greep, {QPoint(f.aanbod().hoeveelheid.pixel(15), y0)});
        ASSERT_EQ(f.q0, 15);
        const tvlakindeling& d = f.vlak();
        ASSERT_EQ(d.M, 25);
        EXPECT_EQ(double(f.x), 25.0);
        EXPECT_EQ(f.y, y) << "a production still on the axis stays";
        const int X = d.pijlx.raak.left() + 15, Y = d.pijly.raak.top() + 15;
        EXPECT_GE(X, d.kader.left());
        // One more than right(), because a QRect's right side lies one pixel before its true edge,
        // and 25 stands on that edge.
        EXPECT_LE(X, d.kader.right() + 1);
        EXPECT_EQ(X, d.hor.pixel(25));
        EXPECT_EQ(Y, d.vert.pixel(y));
        EXPECT_EQ(regels(f)[0], QStringLiteral("The production of firma 1 is 25.000"));
        bewaarbeeld(f, QStringLiteral("cournot-shorter-axis"));
    });
}

TEST_F(CournotWindow, TooLargeAJointProductionShowsOnlyTheWarning)
{
    metvenster([](TcournotForm& f) {
        const QPoint pijl = midden(f.vlak().pijlx.raak);
        sleep(f.PaintBox1, pijl, {QPoint(f.vlak().hor.pixel(10), pijl.y())});
        const QPoint pijly = midden(f.vlak().pijly.raak);
        sleep(f.PaintBox1, pijly, {QPoint(pijly.x(), f.vlak().vert.pixel(6))});
        // Together 16, more than the q0 of 15 at which the price reaches 0; the price would be 15
        // - 16 = -1.
        ASSERT_NEAR(double(f.x + f.y), 16.0, 0.2);
        const tvlakindeling& d = f.vlak();
        EXPECT_TRUE(d.tegroot);
        ASSERT_EQ(d.teksten.size(), 1u);
        // Only the beginning and the end are compared, because the pixels decide whether the sum
        // is a little below or above 16.
        EXPECT_TRUE(d.teksten[0].tekst.startsWith(QStringLiteral("Joined production is 1")));
        EXPECT_TRUE(d.teksten[0].tekst.endsWith(QStringLiteral(". This is too large")));
        // The reaction lines go, but the equilibrium dots remain, as they don't depend on the
        // productions chosen.
        EXPECT_TRUE(d.reactielijnen.empty());
        EXPECT_EQ(d.stippen.size(), 2u);
        EXPECT_EQ(f.PaintBox1->beeld->pixelColor(d.stippen[1].midden), QColor(Qt::blue));
        bewaarbeeld(f, QStringLiteral("cournot-too-large"));
    });
}

TEST_F(CournotWindow, InfoHintsHelpAndClose)
{
    const QString oudadres = hulpadres;
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    // A value that differs from the expected 1, so the check at the end fails if the body did not
    // get as far as closing.
    int resultaat = -1;
    metvenster([&](TcournotForm& f) {
        f.inforbutton->click();
        for (tballonhint* h : {f.shintalgemeen, f.shintformules, f.shintoplossen, f.shintgrafiek})
            EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith(QStringLiteral("Cournot Duopoly is an economic model")));
        EXPECT_TRUE(f.shintalgemeen->tekst().contains(QStringLiteral("It has the following features: \n")));
        // Counts the line breaks within the text, so a feature that runs on into the next one is
        // noticed.
        EXPECT_EQ(f.shintalgemeen->tekst().count(QChar('\n')), 6);
        EXPECT_EQ(f.shintformules->tekst(),
                  QStringLiteral("The price of the commodity is dependent on the common production."));
        EXPECT_LE(f.shintformules->width(), 150);
        // The hint is narrow, so its text wraps; the height must be at least what the text needs
        // at this width, or lines would be cut off.
        EXPECT_GE(f.shintformules->height(), f.shintformules->heightForWidth(f.shintformules->width()));
        EXPECT_TRUE(f.shintoplossen->tekst().startsWith(QStringLiteral("First the price is calculated.")));
        EXPECT_TRUE(f.shintgrafiek->tekst().endsWith(QStringLiteral("If the production is too high a warning is displayed.")));
        const QString map = test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/');
        f.shintalgemeen->grab().save(map + QStringLiteral("cournot-hint-general.png"));
        f.shintformules->grab().save(map + QStringLiteral("cournot-hint-price.png"));
        // Closing another hint leaves the rest; closing the plane's closes them all.
        QTest::mouseClick(f.shintformules, Qt::LeftButton);
        // The four hints are not equal: this one closes alone, while the hint of the graph closes
        // the others with it.
        EXPECT_FALSE(f.shintformules->isVisible());
        EXPECT_TRUE(f.shintalgemeen->isVisible());
        EXPECT_TRUE(f.shintgrafiek->isVisible());
        QTest::mouseClick(f.shintgrafiek, Qt::LeftButton);
        for (tballonhint* h : {f.shintalgemeen, f.shintformules, f.shintoplossen, f.shintgrafiek})
            EXPECT_FALSE(h->isVisible());

        f.infobutton->click();
        // Closing with the hints up takes them along.
        f.inforbutton->click();
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.shintalgemeen->isVisible());
        // Read while the form still exists and compared after the call.
        resultaat = f.result();
    });
    // Restored before the ASSERT below, which returns from the test when it fails. The handler
    // refers to the local `geopend` and must not outlive it.
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    EXPECT_EQ(resultaat, 1);
    // One entry: the Help button opened a page, and the clicks on the Info button opened none.
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("cournot_duopoly"))) << geopend[0].toStdString();
}

} // namespace
} // namespace pm
