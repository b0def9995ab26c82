// Editing game trees with the mouse, offscreen through menu code 6013: gestures sent with QTest
// to the tree area and the player legend, the label editor's keys, the node menu with scripted
// answers, and a render of an edited game with its legend.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "../gamesfixture.h"
#include "core/gui/fontdialoog.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "decisions/gui/games.h"
#include "decisions/gui/normal.h"
#include "decisions/varsgames.h"
#include "platform/tcolor.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

using test::knoop;
using test::takken;
using test::uitbetaal;
using test::verbind;
using test::zetspeler;

// Opens the games window through menu code 6013 and runs the body on it. Whatever a test puts in
// `spellen` must be there before this call. The body then works on huidigspel, which leeg() leaves
// null and which points at a game once the window is open.
void metvenster(const std::function<void(TgamesForm&)>& body)
{
    test::viastart<TgamesForm, 1>(6013, [&](TgamesForm& f) {
        f.resize(1100, 800);
        // Every press on the tabs opens their menu, which would wait here for a choice.
        f.toontabmenu = [](QMenu&, QPoint) {};
        // Pending resize, layout and paint events are handled before the body starts, because its
        // clicks are aimed at positions measured on the paint box.
        QApplication::processEvents();
        body(f);
    });
}

// A point of the drawing on the paint box.
QPoint vlakpunt(std::int64_t x, std::int64_t y)
{
    // Scales first, then shifts by the offset, and rounds to the nearest pixel; with the default
    // rounding mode a half goes to the even number. With schaal 1.5 and offsetx 10, x = 33 gives
    // 59.5 and so 60, while x = 35 gives 62.5 and so 62.
    const tgamesboom& g = *huidigspel;
    return QPoint(static_cast<int>(std::nearbyint(x * g.schaal + g.offsetx)),
                  static_cast<int>(std::nearbyint(y * g.schaal + g.offsety)));
}

// Takes any box type with left, right, top and bottom in drawing units. The halving happens before
// the scaling and drops a remainder: left 10 and right 21 give 15. The sum is made in 64 bits, so
// two large 32-bit edges cannot overflow.
template <class R> QPoint midden(const R& r)
{
    return vlakpunt((std::int64_t{r.left} + r.right) / 2, (std::int64_t{r.top} + r.bottom) / 2);
}

// Looks the node up by its branch names at the moment of the call. After a rename the path needs
// the new name, and after a new tree the result belongs to that tree, so a reference obtained
// earlier must not be carried across such a change.
tgamestak& nu(std::initializer_list<const char*> pad)
{
    return knoop(*huidigspel, pad);
}

// Keeps the order of the children, so comparing the result checks the position of each branch as
// well as its name.
QStringList namen(const tgamestak& t)
{
    QStringList n;
    for (const auto& k : t.kinderen)
        n << k->naam;
    return n;
}

// The point is in pixels of PaintBox1. Positions in drawing units have to go through vlakpunt or
// midden first.
void klik(TgamesForm& f, QPoint p, Qt::MouseButton knop = Qt::LeftButton)
{
    QTest::mouseClick(f.PaintBox1, knop, {}, p);
}

// Press, move and release are sent as separate events, in that order. When both points are equal
// it becomes a drag that goes nowhere, which NodeDragsReorderSiblings uses for a node dropped on
// itself.
void sleep(TgamesForm& f, QPoint van, QPoint naar)
{
    QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, van);
    QTest::mouseMove(f.PaintBox1, naar);
    QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, naar);
}

// Drags player `speler` from its legend picture onto a point of the tree area.
void spelerop(TgamesForm& f, int speler, QPoint naar)
{
    // Legend rows are taken as 50 pixels high and the press lands 20 pixels into the row, so
    // player 2 is picked up at y = 120. Index 0 is the top row, whose drop turns a node into a
    // chance node.
    QTest::mousePress(f.PaintBox2, Qt::LeftButton, {}, QPoint(20, 50 * speler + 20));
    // The widget that got the press also gets the move and the release, so the target on the tree
    // is converted to PaintBox2's coordinates. The result may well lie outside that widget's own
    // rectangle.
    const QPoint doel = f.PaintBox2->mapFromGlobal(f.PaintBox1->mapToGlobal(naar));
    QTest::mouseMove(f.PaintBox2, doel);
    QTest::mouseRelease(f.PaintBox2, Qt::LeftButton, {}, doel);
}

// Replaces the whole text and ends with the given key: Return to apply, or Escape to drop what was
// typed. Return need not hide the editor, since a refused text keeps it open and an accepted
// payoff may move it on to the next one.
void typ(QLineEdit& edit, const QString& tekst, int toets = Qt::Key_Return)
{
    edit.selectAll();
    // The old text is deleted with a key of its own, because an empty `tekst` sends no characters
    // and would otherwise leave the old text standing.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, tekst);
    QTest::keyClick(&edit, static_cast<Qt::Key>(toets));
}

// Opens the node menu on a node's symbol and chooses an item.
void menu(TgamesForm& f, tgamestak& n, QAction* TgamesForm::*keuze)
{
    // The handler has to be in place before the right click, which is what calls it. It stays
    // installed after this function returns, so `keuze` is captured by value; the next menu() call
    // replaces it.
    f.toonpopup = [&f, keuze](QMenu&, QPoint) { (f.*keuze)->trigger(); };
    klik(f, midden(n.symboolvak), Qt::RightButton);
}

// Counts exact matches only, so pixels blended by antialiasing do not count; the tests therefore
// compare with thresholds or with an earlier count. A null `binnen` means the whole image. Any
// other rectangle is clipped to the image, so no pixel outside is read, and one that misses the
// image gives 0.
int pixels(const QImage& beeld, QColor kleur, QRect binnen = {})
{
    const QImage b = beeld.convertToFormat(QImage::Format_RGB32);
    const QRect r = binnen.isNull() ? b.rect() : binnen.intersected(b.rect());
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(b.pixel(x, y)) == kleur;
    return n;
}

// The game on the first tab when the window opens: built in the test.
tgamesboom& eigenspel()
{
    // Call this before metvenster, so that the window opens on this tree. The returned reference
    // is valid until leeg() or another assignment to `spellen` destroys the game.
    spellen = tgamesarray::create(true, &spelbitmap);
    return *spellen->spellen[0];
}

class GameEditingWindow : public ::testing::Test {
protected:
    // These globals outlive a window, so without this a game, a clipboard or a chosen tab would
    // carry over into the next test. Tests that open several windows with fresh games call it
    // between them as well.
    void leeg()
    {
        // huidigspel is a plain pointer into the games, so it is cleared before reset() destroys
        // them.
        huidigspel = nullptr;
        spellen.reset();
        knipboom.reset();
        startbestandgames.clear();
        speltab = 0;
    }
    void SetUp() override
    {
        leeg();
        // Both switches get a fixed value, so no test depends on a default.
        // AddingABranchFollowsTheInformationSetWhileTheSwitchIsOn sets the first one again for
        // each of its rounds.
        profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, true);
        profiel.profile().zetschakelaar(sw::selbol_fat_lines, true);
    }
    void TearDown() override { leeg(); }
    test::WithProfile profiel;
    // Replies are queued here before the action that asks for them: type() for a name and answer()
    // for a button. The lists behind asked() and shown() keep growing within a test, so later
    // checks compare with a count taken just before.
    test::ScriptedDialogs dialogen;
};

// The steps build on each other in one window: a bare root gets two branches, then one of these
// gets two, then the root gets a third branch and finally becomes a chance node.
TEST_F(GameEditingWindow, PlayersDroppedFromTheLegendGrowTheTree)
{
    metvenster([&](TgamesForm& f) {
        EXPECT_FALSE(f.Edit1->isVisible());
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(f.Panel2->width(), 193);
        // The drops below need a root without branches, where a drop creates two. On a node that
        // already has branches a drop changes only who moves there, as the last drop shows.
        f.SpeedButton4->click();
        // A drop beside every node changes nothing.
        spelerop(f, 1, QPoint(5, 5));
        EXPECT_TRUE(huidigspel->wortel->kinderen.empty());
        spelerop(f, 1, midden(huidigspel->wortel->symboolvak));
        EXPECT_EQ(namen(*huidigspel->wortel), (QStringList{"1", "2"}));
        EXPECT_EQ(huidigspel->wortel->spelerindex, 1);
        // The names differ by level: the root's new branches are "1" and "2", those one level down
        // "a" and "b".
        spelerop(f, 2, midden(nu({"1"}).symboolvak));
        EXPECT_EQ(namen(nu({"1"})), (QStringList{"a", "b"}));
        EXPECT_EQ(nu({"1"}).speler, huidigspel->spelers[2].get());

        // The item asks for a name as soon as it is triggered, so the reply has to be queued
        // first.
        dialogen.type(QStringLiteral("3"));
        menu(f, *huidigspel->wortel, &TgamesForm::taktoevoegen1);
        EXPECT_EQ(dialogen.asked().back(), QStringLiteral("Enter name branch"));
        // Index 0 stands for chance. The root keeps its three branches, and each gets an equal
        // share, 1/3.
        spelerop(f, 0, midden(huidigspel->wortel->symboolvak));
        EXPECT_TRUE(huidigspel->wortel->iskans());
        for (const char* tak : {"1", "2", "3"})
            EXPECT_EQ(nu({tak}).kans.toontekst, "1/3") << tak;
    });
}

// The steps share one window and one tree, so their order matters: once L is renamed, its payoffs
// are reached through "Left", and R keeps the payoffs 1 and 0 until the last step types over them.
TEST_F(GameEditingWindow, TheLabelEditor)
{
    tgamesboom& g = eigenspel();
    tgamestak& w = *g.wortel;
    takken(w, {"L", "R"});
    zetspeler(w, 1);
    // Payoffs are indexed by player number, so these texts end up at 1 and 2: L pays 3 and 0, and
    // R pays 1 and 0.
    uitbetaal(*w.kinderen[0], "3", "0");
    uitbetaal(*w.kinderen[1], "1", "0");
    metvenster([&](TgamesForm& f) {
        tgamesboom& s = *huidigspel;
        // A branch name.
        klik(f, midden(nu({"L"}).labelvak));
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->text(), "L");
        EXPECT_EQ(f.Edit2->width(), 60);
        EXPECT_EQ(f.Edit2->font().pixelSize(), 15);
        EXPECT_TRUE(f.Edit2->font().bold());
        typ(*f.Edit2, QStringLiteral("Left"));
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(namen(*s.wortel), (QStringList{"Left", "R"}));
        klik(f, midden(nu({"R"}).labelvak));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        EXPECT_FALSE(f.Edit2->isVisible()) << "Enter without a change closes it too";

        // A payoff that is no number stays in a red editor; Escape keeps the old value.
        klik(f, midden(nu({"Left"}).uitbetalingen[1].vak));
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->text(), "3");
        EXPECT_EQ(f.Edit2->palette().color(QPalette::Text), tcolorToQColor(static_cast<TColor>(s.spelers[1]->kleur)));
        typ(*f.Edit2, QStringLiteral("abc"));
        EXPECT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->toolTip(), QStringLiteral("abc is not a valid number"));
        EXPECT_EQ(f.Edit2->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(nu({"Left"}).uitbetalingen[1].toontekst, "3");
        // A press elsewhere leaves the refused text where it is.
        klik(f, QPoint(3, 3));
        EXPECT_TRUE(f.Edit2->isVisible());
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_TRUE(f.Edit2->toolTip().isEmpty());
        EXPECT_EQ(nu({"Left"}).uitbetalingen[1].toontekst, "3");
        EXPECT_TRUE(nu({"Left"}).uitbetalingen[1].geldig);
        // Left pays player 1 three and R pays one, so index 0 must win and the root must take over
        // the 3. Had the refused text reached the stored number, the choice or the root's value
        // would show it.
        s.terugwaartseinductie(false);
        EXPECT_EQ(s.wortel->gekozentak, 0);
        EXPECT_EQ(s.wortel->uitbetalingen[1].waarde, 3) << "the induction computes with the 3 still shown";

        // An empty payoff is refused too; Escape after a typed number keeps the old text.
        klik(f, midden(nu({"R"}).uitbetalingen[1].vak));
        // With an empty text only the Backspace and the Return are sent, so Return meets an empty
        // field.
        typ(*f.Edit2, QString());
        EXPECT_TRUE(f.Edit2->isVisible());
        EXPECT_FALSE(f.Edit2->toolTip().isEmpty());
        typ(*f.Edit2, QStringLiteral("9"), Qt::Key_Escape);
        EXPECT_EQ(nu({"R"}).uitbetalingen[1].toontekst, "1");

        // Enter walks from player 1's payoff to player 2's and closes after the last.
        const QColor rood = tcolorToQColor(static_cast<TColor>(s.spelers[1]->kleur));
        // Reads the box again on every call, because the layout may change when the payoff does.
        // The area starts 40 drawing units left of the box, so that a text longer than the old "1"
        // is counted too.
        auto vak1 = [&] {
            const tbreukrechthoek& v = nu({"R"}).uitbetalingen[1].vak;
            return QRect(vlakpunt(v.left - 40, v.top), vlakpunt(v.right, v.bottom));
        };
        // This count includes the old digit. The later check asks for more than 20 extra pixels,
        // so the "1" on its own cannot satisfy it.
        const int voor = pixels(f.PaintBox1->grab().toImage(), rood, vak1());
        klik(f, midden(nu({"R"}).uitbetalingen[1].vak));
        typ(*f.Edit2, QStringLiteral("7777"));
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_GT(pixels(f.PaintBox1->grab().toImage(), rood, vak1()), voor + 20) << "the new payoff is drawn";
        // The same Edit2 now stands on player 2's payoff, which is why it is still visible after
        // Return. Its old text is fully selected, so the next key typed replaces it.
        EXPECT_EQ(f.Edit2->text(), "0");
        EXPECT_EQ(f.Edit2->selectedText(), "0");
        // Only the horizontal place is compared; the 0 passed as y plays no part in the result.
        EXPECT_EQ(f.Edit2->x(), vlakpunt(nu({"R"}).uitbetalingen[2].vak.left, 0).x());
        EXPECT_EQ(f.Edit2->palette().color(QPalette::Text), tcolorToQColor(static_cast<TColor>(s.spelers[2]->kleur)));
        // A negative payoff is a valid number. Player 2 is the last player here, so there is no
        // next payoff and Return closes the editor.
        typ(*f.Edit2, QStringLiteral("-2"));
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(nu({"R"}).uitbetalingen[1].toontekst, "7777");
        EXPECT_EQ(nu({"R"}).uitbetalingen[2].waarde, -2);
    });
}

TEST_F(GameEditingWindow, ProbabilitiesAndTheEmptyPayoffArea)
{
    metvenster([&](TgamesForm& f) {
        f.SpeedButton4->click();
        spelerop(f, 0, midden(huidigspel->wortel->symboolvak));
        // A new chance node with two branches gives each 1/2. That is the starting point for the
        // complement below.
        ASSERT_EQ(nu({"1"}).kans.toontekst, "1/2");
        klik(f, midden(nu({"1"}).kans.vak));
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->width(), 40);
        // With two branches the other one takes the rest: 1 - 1/4 = 3/4, so together they still
        // make 1.
        typ(*f.Edit2, QStringLiteral("1/4"));
        EXPECT_EQ(nu({"1"}).kans.toontekst, "1/4");
        EXPECT_EQ(nu({"2"}).kans.toontekst, "3/4");
        EXPECT_TRUE(huidigspel->wortel->kans.geldig);
        klik(f, midden(nu({"2"}).kans.vak));
        // The refusal must leave both the editor open and the old 3/4 in place, which the Escape
        // below brings out.
        typ(*f.Edit2, QStringLiteral("1/0"));
        EXPECT_TRUE(f.Edit2->isVisible()) << "a zero denominator is refused";
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        EXPECT_EQ(nu({"2"}).kans.toontekst, "3/4");

        // A click on " (u) " gives the leaf a payoff per player and opens the first.
        const tklikvak u = nu({"2"}).onbepaaldvak;
        // A fixed area of 41 by 17 pixels around the marker, worked out from a copy of its box.
        // The same spot can thus be searched after the click, when the leaf is drawn differently.
        const QRect ubeeld(midden(u) - QPoint(20, 8), midden(u) + QPoint(20, 8));
        const QColor zilver(0xC0, 0xC0, 0xC0);
        EXPECT_GT(pixels(f.PaintBox1->grab().toImage(), zilver, ubeeld), 10) << "\" (u) \"";
        klik(f, midden(u));
        // Three entries for two players: payoffs are looked up by player number, so 1 and 2 belong
        // to the players and index 0 comes on top.
        ASSERT_EQ(nu({"2"}).uitbetalingen.size(), 3u);
        EXPECT_EQ(pixels(f.PaintBox1->grab().toImage(), zilver, ubeeld), 0) << "the leaf is drawn with its payoffs";
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->text(), "0");
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        EXPECT_EQ(nu({"2"}).uitbetalingen[1].toontekst, "0");
    });
}

// Each row gets a new game and a new window, since a drag that succeeds changes the order the next
// row would start from.
TEST_F(GameEditingWindow, NodeDragsReorderSiblings)
{
    // One drag of node "1" and the order expected afterwards. When `ophaarzelf` is set, dx and dy
    // are ignored and the mouse is released exactly where it was pressed.
    struct Rij {
        const char* wat;
        int dx, dy; // from the dragged node's symbol, in drawing pixels; dy from the last sibling
        bool ophaarzelf;
        QStringList na;
    } rijen[] = {
        {"below the last sibling's y + 30", 5, 40, false, {"2", "3", "1"}},
        {"dropped on itself", 0, 0, true, {"1", "2", "3"}},
        {"30 sideways where no node is", 35, 40, false, {"1", "2", "3"}},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        leeg();
        tgamesboom& g = eigenspel();
        takken(*g.wortel, {"1", "2", "3"});
        zetspeler(*g.wortel, 1);
        for (auto& k : g.wortel->kinderen)
            uitbetaal(*k, "1", "2");
        metvenster([&](TgamesForm& f) {
            tgamestak& a = nu({"1"});
            const QPoint van = midden(a.symboolvak);
            // The sideways distance counts from the dragged node, the height from "3", the last
            // sibling. In the first row that is 5 to the side and 40 below "3", so "1" moves to
            // the end; in the third the 35 to the side is too far and the order stays.
            const QPoint naar = r.ophaarzelf ? van : vlakpunt(a.x + r.dx, nu({"3"}).y + r.dy);
            sleep(f, van, naar);
            EXPECT_EQ(namen(*huidigspel->wortel), r.na);
            // A press and release on a symbol must not be mistaken for a click that opens the
            // label editor.
            EXPECT_FALSE(f.Edit2->isVisible());
        });
    }
}

TEST_F(GameEditingWindow, ANodeDragShowsItsRubberBand)
{
    metvenster([&](TgamesForm& f) {
        const QPoint van = midden(nu({"A"}).symboolvak);
        const QPoint naar = van + QPoint(60, 120);
        // The drag runs 60 right and 120 down, so the line has slope 2 and passes through (20, 40)
        // and (40, 80), the corners of this rectangle. It covers the middle third, away from the
        // node's symbol and the mouse.
        const QRect langs(van + QPoint(20, 40), van + QPoint(40, 80));
        const QColor zwart(Qt::black);
        // Nothing black may be here before the drag; otherwise the count during it would prove
        // nothing.
        EXPECT_EQ(pixels(f.PaintBox1->grab().toImage(), zwart, langs), 0);
        QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, van);
        QTest::mouseMove(f.PaintBox1, naar);
        // A hand-made move event that reports the left button as held while no button changes,
        // which is what a move during a drag looks like to the widget.
        QMouseEvent beweging(QEvent::MouseMove, naar, f.PaintBox1->mapToGlobal(naar), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.PaintBox1, &beweging);
        EXPECT_GT(pixels(f.PaintBox1->grab().toImage(), zwart, langs), 10) << "the line from the node to the mouse";
        QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, naar);
        EXPECT_EQ(pixels(f.PaintBox1->grab().toImage(), zwart, langs), 0);
    });
}

TEST_F(GameEditingWindow, EnterScrollsWhenTheNextPayoffLiesBeyondTheView)
{
    // A long branch name widens every column beyond the view.
    spellen = tgamesarray::create(false, &spelbitmap);
    // The name is lengthened before the window opens, so the first layout already has the wide
    // columns and the scroll bar has a range.
    knoop(*spellen->spellen[0], {"A"}).naam = QString(60, QLatin1Char('W'));
    metvenster([&](TgamesForm& f) {
        tgamestak& blad = nu({"B", "1", "a"});
        QScrollBar* balk = f.ScrollBox1->horizontalScrollBar();
        ASSERT_GT(balk->maximum(), 0);
        // Payoff 1 just inside the right edge of the view, payoff 2 beyond it.
        const int rechts = vlakpunt(blad.uitbetalingen[1].vak.right, 0).x();
        // Puts the right edge of payoff 1 two pixels inside the view. With that edge at 1000 and a
        // view 800 wide the bar goes to 202, and the edge shows at 798.
        balk->setValue(rechts - f.ScrollBox1->viewport()->width() + 2);
        // The value is read back rather than assumed, because setValue limits it to the bar's
        // range.
        const int voor = balk->value();
        ASSERT_GT(voor, 0);
        klik(f, midden(blad.uitbetalingen[1].vak));
        typ(*f.Edit2, QStringLiteral("4"));
        ASSERT_TRUE(f.Edit2->isVisible());
        // Moving on to payoff 2 must scroll by exactly one editor width, so that the moved editor
        // comes into view.
        EXPECT_EQ(balk->value(), voor + f.Edit2->width());
    });
}

TEST_F(GameEditingWindow, NodeDragsJoinAndDissolveInformationSets)
{
    metvenster([&](TgamesForm& f) {
        tgamesboom& g = *huidigspel;
        tgamestak &a = nu({"A"}), &b = nu({"B"});
        const QColor blauw = tcolorToQColor(static_cast<TColor>(g.spelers[2]->kleur));
        // Counts player 2's colour in a strip three pixels wide along the left edge of the
        // symbols, from 12 units below A's symbol to 12 above B's. Keeping that distance leaves
        // the symbols themselves out. It relies on A standing above B.
        auto stippen = [&] {
            const QPoint boven = vlakpunt(a.symboolvak.left, a.symboolvak.bottom + 12);
            const QPoint onder = vlakpunt(a.symboolvak.left, b.symboolvak.top - 12);
            return pixels(f.PaintBox1->grab().toImage(), blauw, QRect(boven, onder).adjusted(-1, 0, 1, 0));
        };
        // A few pixels of this colour may already lie in the strip, so the count without a link is
        // kept; after the link is deleted it has to come back exactly.
        const int zonder = stippen();
        EXPECT_LT(zonder, 5);
        // Two sets of one node each. Joining makes that one set, and deleting the link makes it
        // two again.
        ASSERT_EQ(g.spelers[2]->infosets.size(), 2u);
        sleep(f, midden(a.symboolvak), midden(b.symboolvak));
        // A link is stored on both nodes. Checking both sides catches an edit that updates only
        // one of them.
        EXPECT_EQ(a.infosetlinks, std::vector<tgamestak*>{&b});
        EXPECT_EQ(b.infosetlinks, std::vector<tgamestak*>{&a});
        EXPECT_EQ(g.spelers[2]->infosets.size(), 1u);
        EXPECT_GT(stippen(), 20) << "the dotted line between the two";
        EXPECT_TRUE(dialogen.shown().empty());

        // The question comes up inside the drag, so the answer must be queued before it.
        dialogen.answer(mrNo);
        sleep(f, midden(a.symboolvak), midden(b.symboolvak));
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(),
                  QStringLiteral("Connection does exist already.\nDo you wish to delete this connection?"));
        EXPECT_EQ(dialogen.shown().back().knoppen, mbYesNo);
        EXPECT_EQ(a.infosetlinks.size(), 1u) << "No keeps the link";
        dialogen.answer(mrYes);
        // Dragged the other way round, from B to A: the existing link is found from either end.
        sleep(f, midden(b.symboolvak), midden(a.symboolvak));
        EXPECT_TRUE(a.infosetlinks.empty());
        EXPECT_TRUE(b.infosetlinks.empty());
        EXPECT_EQ(g.spelers[2]->infosets.size(), 2u);
        EXPECT_EQ(stippen(), zonder);
    });

    // The second half needs a game of its own, so the globals are cleared before a new one is
    // built.
    leeg();
    tgamesboom& g = eigenspel();
    takken(*g.wortel, {"X", "Y"});
    zetspeler(*g.wortel, 1);
    takken(*g.wortel->kinderen[0], {"a", "b"});
    // X and Y have the same player and the same number of branches; only the second name differs,
    // "b" against "c". That alone is enough for the refusal.
    takken(*g.wortel->kinderen[1], {"a", "c"});
    zetspeler(*g.wortel->kinderen[0], 2);
    zetspeler(*g.wortel->kinderen[1], 2);
    metvenster([&](TgamesForm& f) {
        // The two questions from the first half are still in the list, so the new message is
        // counted from here.
        const std::size_t eerder = dialogen.shown().size();
        sleep(f, midden(nu({"X"}).symboolvak), midden(nu({"Y"}).symboolvak));
        ASSERT_EQ(dialogen.shown().size(), eerder + 1);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("These branches differ to much"));
        EXPECT_EQ(dialogen.shown().back().knoppen, mbOK);
        EXPECT_TRUE(nu({"X"}).infosetlinks.empty());
    });
}

TEST_F(GameEditingWindow, AddingABranchFollowsTheInformationSetWhileTheSwitchIsOn)
{
    for (bool aan : {true, false}) {
        SCOPED_TRACE(aan ? "on" : "off");
        leeg();
        // This has to come after SetUp, which turns the switch on for every test, and before the
        // window opens.
        profiel.profile().zetschakelaar(sw::selbol_gamble_infoset, aan);
        spellen = tgamesarray::create(false, &spelbitmap);
        tgamesboom& g = *spellen->spellen[0];
        // A and B are linked before the window opens, so the new branch for A concerns a set of
        // two nodes.
        verbind({&knoop(g, {"A"}), &knoop(g, {"B"})});
        metvenster([&](TgamesForm& f) {
            const std::size_t gevraagd = dialogen.asked().size();
            // Only one name is queued. The second choice of the item below finds none, and that
            // stands for Cancel.
            dialogen.type(QStringLiteral("3"));
            menu(f, nu({"A"}), &TgamesForm::taktoevoegen1);
            ASSERT_EQ(dialogen.asked().size(), gevraagd + 1);
            EXPECT_EQ(namen(nu({"A"})), (QStringList{"1", "2", "3"}));
            // With the switch on, both nodes of the set get the branch and keep the same choices.
            // With it off, only A grows and B stays at two.
            EXPECT_EQ(namen(nu({"B"})), aan ? (QStringList{"1", "2", "3"}) : (QStringList{"1", "2"}));
            // Cancel adds nothing.
            menu(f, nu({"A"}), &TgamesForm::taktoevoegen1);
            EXPECT_EQ(nu({"A"}).kinderen.size(), 3u);
        });
    }
}

TEST_F(GameEditingWindow, ABranchBeforeTheRootMakesANewRootInItsPlace)
{
    metvenster([&](TgamesForm& f) {
        tgamesboom& g = *huidigspel;
        // The old root is not destroyed but becomes the child of the new one, so this pointer
        // stays usable; the checks below compare it with that child.
        tgamestak* oud = g.wortel.get();
        dialogen.type(QStringLiteral("start"));
        menu(f, *oud, &TgamesForm::takervoor1);
        tgamestak& nieuw = *g.wortel;
        ASSERT_NE(&nieuw, oud);
        ASSERT_EQ(nieuw.kinderen.size(), 1u);
        EXPECT_EQ(nieuw.kinderen[0].get(), oud);
        EXPECT_EQ(nieuw.naam, "start");
        EXPECT_EQ(nieuw.speler, g.spelers[1].get());
        // The new root sits one column to the left of the old one and, as y grows downwards, three
        // text heights lower.
        EXPECT_EQ(oud->x - nieuw.x, g.kolombreedte);
        EXPECT_EQ(nieuw.y - oud->y, 3 * g.teksthoogte());
        EXPECT_EQ(namen(*oud), (QStringList{"A", "B"}));

        // Below a node the new node takes its place among the branches.
        dialogen.type(QStringLiteral("via"));
        menu(f, *oud->kinderen[0], &TgamesForm::takervoor1);
        EXPECT_EQ(namen(*oud), (QStringList{"via", "B"}));
        // The node that was A is now the only branch of "via", and "via" has taken its place
        // before B.
        EXPECT_EQ(namen(*oud->kinderen[0]), QStringList{"A"});
    });
}

TEST_F(GameEditingWindow, TheNodeMenusItemsAndTheClipboard)
{
    tgamesboom& g = eigenspel();
    tgamestak& w = *g.wortel;
    takken(w, {"L", "R"});
    zetspeler(w, 1);
    for (auto& k : w.kinderen) {
        takken(*k, {"a", "b"});
        zetspeler(*k, 2);
    }
    tgamestak &l = *w.kinderen[0], &r = *w.kinderen[1];
    for (auto& k : l.kinderen) {
        takken(*k, {"x", "y"});
        zetspeler(*k, 1);
    }
    // Two sets with different fates when L is copied: L and R are linked across the copied part's
    // edge, while L's own children a and b lie wholly inside it.
    verbind({&l, &r});
    verbind({l.kinderen[0].get(), l.kinderen[1].get()});
    metvenster([&](TgamesForm& f) {
        struct Staat {
            bool verwijderen, kopieren, plakken;
        };
        // Opens the node's menu without choosing anything and returns which items were enabled at
        // that moment. The handler writes to the local s, so it serves this one click; menu() and
        // each further call install their own first.
        auto staat = [&](tgamestak& n) {
            Staat s{};
            f.toonpopup = [&](QMenu&, QPoint) {
                s = {f.Takverwijderen1->isEnabled(), f.Kopieer1->isEnabled(), f.Plak1->isEnabled()};
            };
            klik(f, midden(n.symboolvak), Qt::RightButton);
            return s;
        };
        Staat s = staat(nu({"L"}));
        EXPECT_TRUE(s.verwijderen);
        EXPECT_TRUE(s.kopieren);
        EXPECT_FALSE(s.plakken) << "an empty clipboard";
        const Staat blad = staat(nu({"R", "a"}));
        EXPECT_FALSE(blad.kopieren) << "a leaf";
        EXPECT_TRUE(blad.verwijderen) << "a leaf";

        // Copy a subtree holding a whole set, then paste it under a leaf.
        menu(f, nu({"L"}), &TgamesForm::Kopieer1);
        ASSERT_TRUE(knipboom);
        EXPECT_TRUE(staat(nu({"R", "a"})).plakken);
        menu(f, nu({"R", "a"}), &TgamesForm::Plak1);
        // A paste puts the copied node's branches on the leaf and leaves the leaf itself in place,
        // so it is still found under the same path.
        tgamestak& doel = nu({"R", "a"});
        ASSERT_EQ(namen(doel), (QStringList{"a", "b"}));
        tgamestak &ca = *doel.kinderen[0], &cb = *doel.kinderen[1];
        // The copies must be linked to each other and not to the originals under L, which keep
        // their own pair.
        EXPECT_EQ(ca.infosetlinks, std::vector<tgamestak*>{&cb});
        EXPECT_EQ(cb.infosetlinks, std::vector<tgamestak*>{&ca});
        EXPECT_EQ(nu({"L", "a"}).infosetlinks, std::vector<tgamestak*>{&nu({"L", "b"})});
        EXPECT_EQ(nu({"L"}).infosetlinks, std::vector<tgamestak*>{&nu({"R"})}) << "a set elsewhere keeps its links";
        // A node's player is a pointer into the game's list, so a pasted node must point at the
        // player of the game on screen.
        EXPECT_EQ(ca.speler, huidigspel->spelers[1].get());

        // Delete asks first; No keeps the branches.
        dialogen.answer(mrNo);
        menu(f, nu({"R", "a"}), &TgamesForm::Takverwijderen1);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Do you wish to delete this branch? "));
        EXPECT_EQ(dialogen.shown().back().knoppen, mbYesNo);
        EXPECT_EQ(nu({"R", "a"}).kinderen.size(), 2u);
        dialogen.answer(mrYes);
        menu(f, nu({"R", "a"}), &TgamesForm::Takverwijderen1);
        EXPECT_TRUE(nu({"R", "a"}).kinderen.empty());

        // Cut a node with branches: it stays without them; the clipboard holds the copy.
        menu(f, nu({"L"}), &TgamesForm::Knippen1);
        EXPECT_TRUE(nu({"L"}).kinderen.empty());
        ASSERT_TRUE(knipboom);
        EXPECT_EQ(namen(*knipboom), (QStringList{"a", "b"}));
    });
    // The clipboard is kept across openings of the window.
    const tgamestak* klembord = knipboom.get();
    // Opened without leeg(), so the clipboard filled above is what the window meets. Comparing the
    // pointer shows that it is the same copy and not a new one.
    metvenster([&](TgamesForm& f) {
        EXPECT_EQ(knipboom.get(), klembord);
        // Cutting the root while it has no branches empties the clipboard and nothing else.
        f.SpeedButton4->click();
        tgamestak* w0 = huidigspel->wortel.get();
        menu(f, *w0, &TgamesForm::Knippen1);
        EXPECT_FALSE(knipboom);
        EXPECT_EQ(huidigspel->wortel.get(), w0);
        EXPECT_TRUE(w0->kinderen.empty());
        f.toonpopup = [&](QMenu&, QPoint) { EXPECT_FALSE(f.Takverwijderen1->isEnabled()) << "a root alone"; };
        klik(f, midden(w0->symboolvak), Qt::RightButton);
    });
}

TEST_F(GameEditingWindow, MixedBranchesRestrictDeleteAndPaste)
{
    tgamesboom& g = eigenspel();
    takken(*g.wortel, {"A", "B", "M"});
    zetspeler(*g.wortel, 1);
    for (auto& k : g.wortel->kinderen)
        uitbetaal(*k, "1", "2");
    tgamestak& m = *g.wortel->kinderen[2];
    // A mixed branch carries one probability for each pure branch beside it, here two for A and B,
    // in the same order.
    m.gemengd = true;
    for (const char* t : {"1/2", "1/2"}) {
        tbreuk b;
        b.zettekst(QLatin1String(t));
        m.gemengdekansen.push_back(b);
    }
    // The clipboard is filled on purpose. With an empty one Paste would be disabled anyway and the
    // check below would say nothing about mixed branches.
    knipboom = tgamestak::create();
    metvenster([&](TgamesForm& f) {
        for (const char* tak : {"A", "M"}) {
            SCOPED_TRACE(tak);
            // The starting values are the opposite of what M should give, so a menu that did not
            // open would not pass unnoticed.
            bool verwijderen = false, plakken = true;
            f.toonpopup = [&](QMenu&, QPoint) {
                verwijderen = f.Takverwijderen1->isEnabled();
                plakken = f.Plak1->isEnabled();
            };
            klik(f, midden(nu({tak}).symboolvak), Qt::RightButton);
            // Of these two only the mixed branch itself may be deleted; A is a pure branch on
            // which the mixture still rests.
            EXPECT_EQ(verwijderen, QLatin1String(tak) == QLatin1String("M"));
            EXPECT_FALSE(plakken);
        }
        // One of two mixed probabilities typed: the other becomes its complement.
        klik(f, midden(nu({"M"}).gemengdekansen[0].vak));
        ASSERT_TRUE(f.Edit2->isVisible());
        EXPECT_EQ(f.Edit2->text(), "1/2");
        // The two must add up to 1, so 1/3 for A leaves 2/3 for B.
        typ(*f.Edit2, QStringLiteral("1/3"));
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(nu({"M"}).gemengdekansen[0].toontekst, "1/3");
        EXPECT_EQ(nu({"M"}).gemengdekansen[1].toontekst, "2/3");
    });
}

// Mixed probability i belongs to the i-th pure branch: a drag keeps the mixed branches after the
// pure ones, and a pure branch takes its probability along, so the mixture's payoff stays.
TEST_F(GameEditingWindow, ReorderingKeepsEachMixedProbabilityWithItsBranch)
{
    // Siblings stand 66 apart; 33 below one lies in the gap after it.
    struct Rij {
        const char* wat;
        const char* knoop;
        const char* naast;
        int dy; // the drop's height from this sibling
        QStringList na;
        QStringList kansen;
    } rijen[] = {
        {"the mixed branch above the first", "M", "a", -40, {"a", "b", "M"}, {"1/4", "3/4"}},
        {"the mixed branch between the pure ones", "M", "a", 33, {"a", "b", "M"}, {"1/4", "3/4"}},
        {"a pure branch below the mixed one", "a", "M", 40, {"a", "b", "M"}, {"1/4", "3/4"}},
        {"a pure branch above another", "b", "a", -40, {"b", "a", "M"}, {"3/4", "1/4"}},
        {"a pure branch into the gap after another", "a", "b", 33, {"b", "a", "M"}, {"3/4", "1/4"}},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        leeg();
        tgamesboom& g = eigenspel();
        takken(*g.wortel, {"a", "b", "M"});
        zetspeler(*g.wortel, 1);
        uitbetaal(*g.wortel->kinderen[0], "3", "0");
        uitbetaal(*g.wortel->kinderen[1], "6", "0");
        tgamestak& m = *g.wortel->kinderen[2];
        m.gemengd = true;
        for (const char* t : {"1/4", "3/4"}) {
            tbreuk b;
            b.zettekst(QLatin1String(t));
            m.gemengdekansen.push_back(b);
        }
        metvenster([&](TgamesForm& f) {
            // 1/4 of a's 3 plus 3/4 of b's 6 is 0.75 + 4.5 = 5.25. If a and b changed places and
            // the probabilities did not, it would be 1.5 + 2.25 = 3.75, so the same check after
            // the drag catches that.
            ASSERT_EQ(nu({"M"}).uitbetalingen[1].toontekst, "5.25");
            const tgamestak& a = nu({r.knoop});
            // The heights in the table assume this distance: 33 is half of it and so falls between
            // two neighbours. If the layout changes, this check fails first and says why.
            ASSERT_EQ(nu({"b"}).y - nu({"a"}).y, 66);
            const std::int64_t y = nu({r.naast}).y + r.dy;
            // Two units to the side keeps the drop well within the sideways reach of a reorder, so
            // only its height decides the result.
            sleep(f, midden(a.symboolvak), vlakpunt(a.x + 2, y));
            EXPECT_EQ(namen(*huidigspel->wortel), r.na);
            QStringList kansen;
            for (const tbreuk& k : nu({"M"}).gemengdekansen)
                kansen << k.toontekst;
            EXPECT_EQ(kansen, r.kansen);
            EXPECT_EQ(nu({"M"}).uitbetalingen[1].toontekst, "5.25");
            // One picture is enough, so it is saved only for the first row; comparing addresses
            // works because the loop runs over references.
            if (&r == &rijen[0])
                f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/games-mixed-dragged-up.png"));
        });
    }
}

TEST_F(GameEditingWindow, CursorsFollowWhatIsUnderTheMouse)
{
    metvenster([&](TgamesForm& f) {
        tgamestak& a = nu({"A"});
        // The points depend on the layout, so the table is built inside the window and not before
        // it.
        struct Rij {
            const char* wat;
            QPoint punt;
            Qt::CursorShape vorm;
        } rijen[] = {
            {"branch name", midden(a.labelvak), Qt::IBeamCursor},
            {"a payoff", midden(nu({"A", "1", "a"}).uitbetalingen[2].vak), Qt::IBeamCursor},
            {"the root's symbol", midden(huidigspel->wortel->symboolvak), Qt::IBeamCursor},
            {"another node's symbol", midden(a.symboolvak), Qt::DragMoveCursor},
            {"a branch line", vlakpunt(a.x - 4, a.y + 3), Qt::PointingHandCursor},
            {"nothing", QPoint(2, 2), Qt::ArrowCursor},
        };
        for (const Rij& r : rijen) {
            SCOPED_TRACE(r.wat);
            // A move with no button held, so this tests hovering only and starts no drag.
            QTest::mouseMove(f.PaintBox1, r.punt);
            EXPECT_EQ(f.PaintBox1->cursor().shape(), r.vorm);
        }
        // A click on the branch line switches its thick mark.
        klik(f, vlakpunt(a.x - 4, a.y + 3));
        EXPECT_TRUE(a.gekozen);
        klik(f, vlakpunt(a.x - 4, a.y + 3));
        EXPECT_FALSE(a.gekozen);
    });
}

TEST_F(GameEditingWindow, ComposeNewTreeAddsPlayersInTheTableColours)
{
    metvenster([&](TgamesForm& f) {
        tgamesboom& g = *huidigspel;
        f.SpeedButton2->click();
        // Chance at index 0 plus three players, the third just added.
        ASSERT_EQ(g.spelers.size(), 4u);
        EXPECT_EQ(g.spelers[3]->naam, "Player 3");
        // The value reads the same in RGB and in TColor's blue-green-red order, so it matches
        // QColor(255, 0, 255) below without conversion.
        EXPECT_EQ(g.spelers[3]->kleur, 0xFF00FF);
        // Visits every node of the tree, leaves and inner nodes alike, as each must have an entry
        // for the new player. It is a std::function because it calls itself. ASSERT_EQ leaves only
        // the current call, yet keeps the next line from reading an entry that is absent.
        std::function<void(tgamestak&)> elk = [&](tgamestak& t) {
            ASSERT_EQ(t.uitbetalingen.size(), 4u);
            EXPECT_EQ(t.uitbetalingen[3].toontekst, "0");
            for (auto& k : t.kinderen)
                elk(*k);
        };
        elk(*g.wortel);
        const QImage legenda = f.PaintBox2->grab().toImage();
        // Row 3 of the legend starts at y = 150, and the names start at x = 100.
        EXPECT_GT(pixels(legenda, QColor(255, 0, 255), QRect(100, 150, 93, 50)), 10) << "its name in the legend";
        // Ends only because each click adds a player. At 15 entries the last has index 14, and
        // that one gets the first colour of the table.
        while (g.spelers.size() < 15)
            f.SpeedButton2->click();
        EXPECT_EQ(static_cast<TColor>(g.spelers[14]->kleur), kleuren[0]);
    });
}

// What the window saves after any edit opens again: the example game through a sequence of
// the window's own edits, saved and read back after each. A paste into a game with another
// number of players once wrote payoff counts the reader refuses.
TEST_F(GameEditingWindow, EverySaveAfterAnEditReopens)
{
    // The folder and the saved file are removed when `dir` goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    const QString naam = dir.filePath(QStringLiteral("x.games"));
    metvenster([&](TgamesForm& f) {
        // Saves the games and reads them into a separate object, so the window goes on editing its
        // own and each step starts from the one before. The outcome starts as beschadigd, so a
        // reader that did not set it would fail the check.
        auto heropent = [&](const char* na) {
            SCOPED_TRACE(na);
            ASSERT_TRUE(spellen->bewaar(naam));
            tleesuitkomst u = tleesuitkomst::beschadigd;
            auto terug = tgamesarray::laadvanurl(naam, &spelbitmap, u);
            EXPECT_EQ(u, tleesuitkomst::gelezen);
            EXPECT_TRUE(terug);
        };
        menu(f, *huidigspel->wortel, &TgamesForm::Kopieer1);
        heropent("copy");
        // The copy above was made with two players. Adding a third before the paste means the
        // pasted nodes must be brought to the game's larger number of payoffs.
        f.SpeedButton2->click();
        heropent("compose new tree");
        menu(f, nu({"A", "1", "a"}), &TgamesForm::Plak1);
        ASSERT_EQ(namen(nu({"A", "1", "a"})), (QStringList{"A", "B"}));
        heropent("paste on a leaf after a player was added");
        dialogen.type(QStringLiteral("3"));
        menu(f, nu({"B"}), &TgamesForm::taktoevoegen1);
        heropent("add branch after node");
        dialogen.type(QStringLiteral("via"));
        menu(f, nu({"A"}), &TgamesForm::takervoor1);
        heropent("add branch before node");
        sleep(f, midden(nu({"B", "1"}).symboolvak), midden(nu({"B", "2"}).symboolvak));
        ASSERT_EQ(nu({"B", "1"}).infosetlinks.size(), 1u);
        heropent("join a set");
        // Player 3 exists because of the added player, and node "3" because of the added branch,
        // so both earlier steps must have worked.
        spelerop(f, 3, midden(nu({"B", "3"}).symboolvak));
        ASSERT_EQ(nu({"B", "3"}).kinderen.size(), 2u);
        heropent("a player dropped on a leaf");
        menu(f, nu({"B", "1", "a"}), &TgamesForm::Knippen1);
        heropent("cut a leaf");
        // The edited example is copied as it now stands, so after the paste on the new tree the
        // paths through "via" and "B" are found again.
        menu(f, *huidigspel->wortel, &TgamesForm::Kopieer1);
        f.SpeedButton4->click();
        menu(f, *huidigspel->wortel, &TgamesForm::Plak1);
        heropent("the example pasted on a new free tree");
        dialogen.answer(mrYes);
        menu(f, nu({"via"}), &TgamesForm::Takverwijderen1);
        heropent("delete branches after node");
        dialogen.answer(mrYes);
        menu(f, nu({"B", "1"}), &TgamesForm::Takverwijderen1);
        heropent("delete the branches of a node in a set");
    });
}

TEST_F(GameEditingWindow, TheLegendRenamesAndRecolours)
{
    metvenster([&](TgamesForm& f) {
        tgamesboom& g = *huidigspel;
        // y = 70 falls in row 1, which runs from 50 to 99, and x = 120 lies in the name part, to
        // the right of the picture and the colour.
        QTest::mouseClick(f.PaintBox2, Qt::LeftButton, {}, QPoint(120, 70));
        ASSERT_TRUE(f.Edit1->isVisible());
        EXPECT_EQ(f.Edit1->text(), "Player 1");
        EXPECT_EQ(f.Edit1->geometry().topLeft(), QPoint(100, 60));
        typ(*f.Edit1, QStringLiteral("Alice"));
        EXPECT_FALSE(f.Edit1->isVisible());
        EXPECT_EQ(g.spelers[1]->naam, "Alice");
        QTest::mouseClick(f.PaintBox2, Qt::LeftButton, {}, QPoint(120, 70));
        typ(*f.Edit1, QStringLiteral("Bob"), Qt::Key_Escape);
        EXPECT_FALSE(f.Edit1->isVisible());
        EXPECT_EQ(g.spelers[1]->naam, "Alice");
        // Below the last row nothing opens.
        QTest::mouseClick(f.PaintBox2, Qt::LeftButton, {}, QPoint(120, 160));
        EXPECT_FALSE(f.Edit1->isVisible());

        const QColor groen(0, 160, 0);
        QColor gevraagd;
        // The responder stands in for the colour dialog. It receives the starting colour in k,
        // puts the chosen one back through the same reference and returns true to accept. The
        // previous responder is kept and restored right after the click.
        const tkleurresponder vorige = zetkleurresponder([&](QColor& k) {
            gevraagd = k;
            k = groen;
            return true;
        });
        // Row 2 starts at y = 100, and x = 75 hits its colour, left of the name.
        QTest::mouseClick(f.PaintBox2, Qt::LeftButton, {}, QPoint(75, 120));
        zetkleurresponder(vorige);
        EXPECT_EQ(gevraagd, QColor(0, 0, 255)) << "the dialog starts at the player's colour";
        EXPECT_EQ(g.spelers[2]->kleur, static_cast<std::int32_t>(qcolorToTColor(groen)));
        EXPECT_GT(pixels(f.PaintBox1->grab().toImage(), groen), 50) << "the tree is drawn in the new colour";
        EXPECT_GT(pixels(f.PaintBox2->grab().toImage(), groen, QRect(100, 100, 93, 50)), 10);
    });
}

TEST_F(GameEditingWindow, AnotherGameClosesTheEditors)
{
    metvenster([&](TgamesForm& f) {
        // A press on the tabs applies the typed name before the tab changes.
        klik(f, midden(nu({"A"}).labelvak));
        // Set without pressing Return, so nothing but the press on the tabs can apply the name.
        f.Edit2->setText(QStringLiteral("Up"));
        // Kept because huidigspel moves to the other game with the tab, while the new name has to
        // be looked up in the first.
        tgamesboom* eerste = huidigspel;
        const QRect tab = f.TabControl1->tabRect(1);
        QTest::mouseClick(f.TabControl1, Qt::LeftButton, {}, tab.center());
        EXPECT_NE(huidigspel, eerste);
        EXPECT_FALSE(f.Edit2->isVisible());
        EXPECT_EQ(knoop(*eerste, {"Up"}).naam, "Up");

        // A new tree drops what was typed: the node it was typed for is gone.
        spelerop(f, 1, midden(huidigspel->wortel->symboolvak));
        QTest::mouseClick(f.PaintBox2, Qt::LeftButton, {}, QPoint(120, 70));
        ASSERT_TRUE(f.Edit1->isVisible());
        f.SpeedButton4->click();
        EXPECT_FALSE(f.Edit1->isVisible());
        spelerop(f, 1, midden(huidigspel->wortel->symboolvak));
        klik(f, midden(nu({"1"}).labelvak));
        ASSERT_TRUE(f.Edit2->isVisible());
        f.Edit2->setText(QStringLiteral("gone"));
        f.SpeedButton4->click();
        EXPECT_FALSE(f.Edit2->isVisible());
        // Return is sent to the hidden editor on purpose: it must not write the text to a node
        // that went away with the old tree.
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        EXPECT_TRUE(huidigspel->wortel->kinderen.empty());
    });
}

TEST_F(GameEditingWindow, EveryEditClosesTheNormalForm)
{
    // One edit per row. Each starts from a fresh example game with the normal form open and must
    // end with that form closed.
    struct Rij {
        const char* wat;
        std::function<void(TgamesForm&)> bewerk;
    } rijen[] = {
        {"a player dropped", [](TgamesForm& f) { spelerop(f, 0, midden(nu({"A", "1"}).symboolvak)); }},
        {"a branch name", [](TgamesForm& f) {
             klik(f, midden(nu({"A"}).labelvak));
             typ(*f.Edit2, QStringLiteral("C"));
         }},
        {"a payoff", [](TgamesForm& f) {
             klik(f, midden(nu({"A", "1", "a"}).uitbetalingen[1].vak));
             typ(*f.Edit2, QStringLiteral("5"), Qt::Key_Escape);
             klik(f, midden(nu({"A", "1", "a"}).uitbetalingen[1].vak));
             typ(*f.Edit2, QStringLiteral("5"));
         }},
        {"a join", [](TgamesForm& f) { sleep(f, midden(nu({"A"}).symboolvak), midden(nu({"B"}).symboolvak)); }},
        {"a reorder", [](TgamesForm& f) {
             // The drop lies 300 below B, the last sibling, and only 2 to the side of A, so it is
             // a reorder and not a join.
             sleep(f, midden(nu({"A"}).symboolvak), vlakpunt(nu({"A"}).x + 2, nu({"B"}).y + 300));
         }},
        {"a branch added", [](TgamesForm& f) { menu(f, nu({"A"}), &TgamesForm::taktoevoegen1); }},
        {"a branch added before", [](TgamesForm& f) { menu(f, nu({"A"}), &TgamesForm::takervoor1); }},
        {"branches deleted", [](TgamesForm& f) { menu(f, nu({"A"}), &TgamesForm::Takverwijderen1); }},
        {"a paste", [](TgamesForm& f) {
             menu(f, nu({"B"}), &TgamesForm::Kopieer1);
             menu(f, nu({"A", "1", "a"}), &TgamesForm::Plak1);
         }},
        {"a cut", [](TgamesForm& f) { menu(f, nu({"A"}), &TgamesForm::Knippen1); }},
        {"a new player", [](TgamesForm& f) { f.SpeedButton2->click(); }},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        leeg();
        metvenster([&](TgamesForm& f) {
            f.Button2->click();
            QApplication::processEvents();
            ASSERT_TRUE(f.normaalvorm);
            // A name and a Yes are queued for all rows, though only some edits ask for them.
            dialogen.type(QStringLiteral("new"));
            dialogen.answer(mrYes);
            const std::size_t eerder = dialogen.shown().size();
            r.bewerk(f);
            QApplication::processEvents();
            EXPECT_FALSE(f.normaalvorm);
            // The game has a flag of its own for the open form, and it must be reset together with
            // the window's pointer.
            EXPECT_FALSE(huidigspel->normaalvormopen);
            // At most one dialog may appear: the question the edit itself asks. Closing the form
            // must not add one of its own.
            EXPECT_LE(dialogen.shown().size(), eerder + 1);
        });
    }
}

TEST_F(GameEditingWindow, AClickOnTheTieMarkerChoosesTheOtherBranch)
{
    tgamesboom& g = eigenspel();
    takken(*g.wortel, {"L", "R"});
    zetspeler(*g.wortel, 1);
    uitbetaal(*g.wortel->kinderen[0], "2", "0");
    // Both branches pay player 1 two, so that player is indifferent, but player 2 gets 0 or 5. The
    // root's payoff for player 2 therefore shows which branch was chosen.
    uitbetaal(*g.wortel->kinderen[1], "2", "5");
    metvenster([&](TgamesForm& f) {
        tgamesboom& s = *huidigspel;
        s.terugwaartseinductie(false);
        s.inductiegetoond = true;
        // The boxes for the values must be laid out before the mouse can be aimed at one, so the
        // window is redrawn after the induction is switched on.
        f.tekenen();
        ASSERT_TRUE(s.wortel->meeroptima);
        ASSERT_EQ(s.wortel->gekozentak, 0);
        QTest::mouseMove(f.PaintBox1, midden(nu({"R"}).waardevak));
        EXPECT_EQ(f.PaintBox1->cursor().shape(), Qt::PointingHandCursor);
        klik(f, midden(nu({"R"}).waardevak));
        EXPECT_EQ(s.wortel->gekozentak, 1);
        EXPECT_EQ(s.wortel->uitbetalingen[2].waarde, 5) << "the root's payoffs follow";
        s.inductiegetoond = false;
    });
}

TEST_F(GameEditingWindow, AnEditedGameRenders)
{
    metvenster([&](TgamesForm& f) {
        spelerop(f, 0, midden(nu({"A", "1"}).symboolvak));
        EXPECT_TRUE(nu({"A", "1"}).iskans());

        sleep(f, midden(nu({"A"}).symboolvak), midden(nu({"B"}).symboolvak));
        f.SpeedButton2->click();
        klik(f, midden(nu({"B", "2", "b"}).uitbetalingen[1].vak));
        // The text is set directly because simulated key clicks are built around ASCII characters,
        // and é is not one of them.
        f.Edit2->setText(QStringLiteral("Café"));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        EXPECT_EQ(f.Edit2->toolTip(), QStringLiteral("Café is not a valid number"));
        EXPECT_TRUE(f.Edit2->isVisible());
        // The picture is taken while the refused text is still in the editor, so that state is
        // part of it. The picture is saved for viewing and is not compared with anything here.
        f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/games-edited.png"));
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
    });
}

} // namespace
} // namespace pm
