// The game-tree window's analysis displays and commands, offscreen through menu code 6013: the
// tab menu, the normal form with the equilibria on the tree, backward induction step by step
// with its stepper and tie marker, the refusals, and the tool bar.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "../benoemdespellen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "decisions/gui/normal.h"
#include "gamesvenster.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"

namespace pm {
namespace {

using test::metvenster;
using test::tabs;
using GamesDisplays = test::GamesWindowFixture;

// The game a builder makes puts the window's first tab in place of the example.
void zetspel(TgamesForm& f, void (*bouw)(test::Spel&))
{
    // The pointer lives outside the inner block because the builder object dies at the closing
    // brace; by then its tree has been moved out, so the finished tree survives it.
    std::unique_ptr<tgamesboom> g;
    {
        test::Spel s;
        bouw(s);
        g = std::move(s.g);
    }
    // Canvas and bitmap are both pointed at the shared spelbitmap before the game goes into the
    // window, so the tree has a surface by the time activerenboom runs.
    g->canvas = g->bitmap = &spelbitmap;
    // This has to come first: it closes the normal form and ends the displays while huidigspel
    // still points at the old game. The assignment below destroys whatever game was in slot 0.
    f.normalnietgeldig();
    spellen->spellen[0] = std::move(g);
    huidigspel = spellen->spellen[0].get();
    // QTabBar does not signal a change when tab 0 is already current, so activerenboom is called
    // by hand on the next line instead of being left to the tab change.
    f.TabControl1->setCurrentIndex(0);
    f.activerenboom();
}

// Player 1 stays Out (2, 2) or goes In to a battle of the sexes: Player 2 chooses A or B, and
// Player 1, not seeing which, a or b. Two pure equilibria there, (3, 1) and (1, 3).
void bosnainstap(test::Spel& s)
{
    // The order of the names fixes the branch numbers that the tests read from gekozentak: In is 0
    // and Out is 1.
    tgamestak& w = test::takken(s.wortel(), {"In", "Out"});
    test::uitbetaal(*w.kinderen[1], "2", "2");
    tgamestak& in = test::takken(*w.kinderen[0], {"A", "B"});
    // Row 2 * i + j holds the payoffs after Player 2's branch i and Player 1's branch j. B then b
    // is i = 1, j = 1, so row 3 with (1, 3).
    static const char* const uit[4][2] = {{"3", "1"}, {"0", "0"}, {"0", "0"}, {"1", "3"}};
    for (int i = 0; i < 2; ++i) {
        tgamestak& p2 = test::takken(*in.kinderen[i], {"a", "b"});
        test::uitbetaal(*p2.kinderen[0], uit[2 * i][0], uit[2 * i][1]);
        test::uitbetaal(*p2.kinderen[1], uit[2 * i + 1][0], uit[2 * i + 1][1]);
    }
    // The join puts both nodes in one information set. Without it Player 1 would answer A with a
    // and B with b, Player 2 would simply take B for 3, and the subgame would have no second
    // equilibrium to choose.
    test::verbind({in.kinderen[0].get(), in.kinderen[1].get()});
    test::klaar(*s.g);
}

// After L Player 2 gets 1 by x and by y, so both are best; R gives (0, 0).
void gelijkspel(test::Spel& s)
{
    tgamestak& w = test::takken(s.wortel(), {"L", "R"});
    // x is branch 0 and y is branch 1. The tie does not touch the root's choice, since L gives
    // Player 1 at least 0 there and 1 by x, the branch that the tie test expects to be taken.
    tgamestak& p2 = test::takken(*w.kinderen[0], {"x", "y"});
    test::uitbetaal(*p2.kinderen[0], "1", "1");
    test::uitbetaal(*p2.kinderen[1], "0", "1");
    test::uitbetaal(*w.kinderen[1], "0", "0");
    test::klaar(*s.g);
}

// The entry game with Out left without payoffs.
void zonderuitbetaling(test::Spel& s)
{
    tgamestak& w = test::takken(s.wortel(), {"In", "Out"});
    tgamestak& p2 = test::takken(*w.kinderen[0], {"Fight", "Acc"});
    test::uitbetaal(*p2.kinderen[0], "-1", "-1");
    test::uitbetaal(*p2.kinderen[1], "1", "1");
    test::klaar(*s.g);
}

// Player 2 moves in one information set after the root; below one of its branches Player 1
// decides 32 times in a row, so Player 1's strategies leave the int32 range.
void teveelstrategieen(test::Spel& s)
{
    tgamestak& w = test::takken(s.wortel(), {"L", "R"});
    for (int i = 0; i < 2; ++i) {
        tgamestak& p2 = test::takken(*w.kinderen[i], {"c", "d"});
        test::uitbetaal(*p2.kinderen[1], "0", "0");
    }
    // The long chain starts below L and c, the one branch of that node which the loop above left
    // without payoffs.
    tgamestak* t = &test::knoop(*s.g, {"L", "c"});
    // Each pass ends branch a in a leaf and goes on in branch b, so there are 32 separate
    // decisions with two choices each. That makes 2^32 = 4294967296 strategies, against an int32
    // maximum of 2147483647.
    for (int i = 0; i < 32; ++i) {
        test::takken(*t, {"a", "b"});
        test::uitbetaal(*t->kinderen[0], "1", "0");
        t = t->kinderen[1].get();
    }
    test::uitbetaal(*t, "2", "0");
    // This leaf needs payoffs as well; otherwise the tree would also meet the condition for the
    // missing-payoff warning, and the test could not tell the two refusals apart.
    test::uitbetaal(test::knoop(*s.g, {"R", "c"}), "0", "1");
    // The joined nodes lie below different branches of the root, so neither of them starts a
    // subgame of its own. The refusals test expects induction to refuse this tree with the same
    // text as the normal form.
    test::verbind({w.kinderen[0].get(), w.kinderen[1].get()});
    test::klaar(*s.g);
}

// The example game with five players besides chance.
void vijfspelers(test::Spel& s)
{
    tgamesboom& g = *s.g;
    auto voorbeeld = tgamesboom::create(false, nullptr);
    // The swap gives g the example's nodes and leaves g's former root with voorbeeld, which takes
    // it along at the end of the function. The nodes still have to be tied to g, which happens
    // below.
    std::swap(g.wortel, voorbeeld->wortel);
    for (int i = 3; i <= 5; ++i) {
        auto p = tspeler::create();
        p->naam = QStringLiteral("Player %1").arg(i);
        p->kleur = 0x008000;
        g.spelers.push_back(std::move(p));
    }
    // The order matters: the new players are already in the list, the swapped nodes are first
    // linked to g and then to its players, and the payoff rows are last sized to the full list.
    g.wortel->spelkoppelen(&g);
    g.wortel->spelerskoppelen();
    g.wortel->uitbetalingenaanpassen(static_cast<std::int32_t>(g.spelers.size()));
    test::klaar(g);
}

// Counts exact matches of a colour inside a rectangle. The masks drop the alpha byte, so
// 0xFF0000FF and 0x000000FF count as the same blue, while a blended edge pixel of a letter does
// not count.
int aantalkleur(const QImage& beeld, const QRect& vak, QRgb kleur)
{
    int n = 0;
    // Clipping keeps pixel() inside the image. A rectangle wholly outside gives an empty one whose
    // bottom lies above its top, so the loops do not run and the result is 0.
    const QRect r = vak.intersected(beeld.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (beeld.pixel(x, y) & 0xFFFFFF) == (kleur & 0xFFFFFF);
    return n;
}

// Grabbing the widget renders it afresh with its child widgets, so visible steppers are in the
// picture too. The fixed RGB32 format lets two grabs be compared directly and suits the pixel
// counting above.
QImage vlak(TgamesForm& f) { return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString render(const char* naam)
{
    return test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/') + QLatin1String(naam);
}

// Steppers are found by their object name at any depth below the paint box. The visibility check
// is needed because a hidden stepper can still be a child; isVisible is also false as long as the
// window itself is not shown.
std::vector<QSpinBox*> zichtbarestappers(TgamesForm& f)
{
    std::vector<QSpinBox*> v;
    for (QSpinBox* s : f.PaintBox1->findChildren<QSpinBox*>(QStringLiteral("updown")))
        if (s->isVisible())
            v.push_back(s);
    return v;
}

// Opens the window twice. The first run changes games through the tab menu and leaves a second
// game selected and a filled clipboard; the second run compares pointers to show that reopening
// keeps those same objects. That works because the fixture clears the globals only before and
// after the whole test.
TEST_F(GamesDisplays, TheTabMenuRenamesAndDeletesGamesAndReopeningKeepsTheClipboard)
{
    metvenster([&](TgamesForm& f) {
        // Any press on the tabs opens the menu; here the script picks an item.
        QAction* kies = nullptr;
        int getoond = 0;
        f.toontabmenu = [&](QMenu& menu, QPoint) {
            ++getoond;
            EXPECT_EQ(&menu, f.PopupMenu2);
            if (kies)
                kies->trigger();
        };
        const QString eerste = f.TabControl1->tabText(0);
        // The scripted answer must be ready before the click, because the menu action asks its
        // question while the click is still being handled.
        dialogen.answer(mrNo);
        kies = f.Boomverwijderen1;
        QTest::mouseClick(f.TabControl1, Qt::RightButton, {}, f.TabControl1->tabRect(0).center());
        EXPECT_EQ(getoond, 1);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Really delete gametree ") + eerste);
        EXPECT_EQ(dialogen.shown().back().soort, mtInformation);
        EXPECT_EQ(dialogen.shown().back().knoppen, mbYesNo);
        EXPECT_EQ(huidigspel->naam, eerste);
        // After No the tree still has its branches; the same check on isblad turns true once Yes
        // has been answered.
        EXPECT_FALSE(huidigspel->wortel->isblad());

        // The only game: a new empty game under the old caption.
        dialogen.answer(mrYes);
        f.Boomverwijderen1->trigger();
        EXPECT_EQ(tabs(f), (QStringList{eerste, QString()}));
        ASSERT_EQ(spellen->spellen.size(), 1u);
        EXPECT_EQ(huidigspel, spellen->spellen[0].get());
        EXPECT_TRUE(huidigspel->wortel->isblad());

        // A right press on another game's tab acts on that tab.
        f.TabControl1->setCurrentIndex(1);
        // Selecting the last tab makes a new game there and puts a fresh tab behind it. Choosing
        // index 1 and then 2 therefore gives three games and the "+" tab, and leaves the third one
        // current.
        f.TabControl1->setCurrentIndex(2);
        ASSERT_EQ(tabs(f), (QStringList{eerste, QStringLiteral("Games 2"), QStringLiteral("Games 3"), QStringLiteral("+")}));
        // The name mixes Cyrillic with a character outside the 16-bit range, which takes two
        // QChars, so a narrowing conversion on the way to the caption would show.
        dialogen.type(QStringLiteral("Мой ход 🎲"));
        kies = f.Naamwijzigen1;
        QTest::mouseClick(f.TabControl1, Qt::RightButton, {}, f.TabControl1->tabRect(1).center());
        ASSERT_FALSE(dialogen.asked().empty());
        // Tab 2 was current before the press on tab 1, so this shows that the right press selects
        // the tab under the mouse before the rename runs.
        EXPECT_EQ(f.TabControl1->currentIndex(), 1);
        EXPECT_EQ(f.TabControl1->tabText(1), QStringLiteral("Мой ход 🎲"));
        // A cancelled name changes nothing.
        f.Naamwijzigen1->trigger();
        EXPECT_EQ(f.TabControl1->tabText(1), QStringLiteral("Мой ход 🎲"));

        // One of three: the tab before it is selected and its game is current.
        tgamesboom* voor = spellen->spellen[0].get();
        dialogen.answer(mrYes);
        f.Boomverwijderen1->trigger();
        // The renamed game was at index 1. With it gone, Games 3 moves up from index 2 to 1 and
        // keeps its caption.
        EXPECT_EQ(tabs(f), (QStringList{eerste, QStringLiteral("Games 3"), QStringLiteral("+")}));
        EXPECT_EQ(f.TabControl1->currentIndex(), 0);
        EXPECT_EQ(huidigspel, voor);
        ASSERT_EQ(spellen->spellen.size(), 2u);

        // Leaves the second game selected, which is the state the reopened window must show.
        f.TabControl1->setCurrentIndex(1);
        knipboom = tgamestak::create();
        knipboom->takerbij(QStringLiteral("kept"));
        // The earlier handler refers to kies and getoond, which end with this callback, so it is
        // replaced by one that holds no references.
        f.toontabmenu = [](QMenu&, QPoint) {};
    });
    tgamestak* klembord = knipboom.get();
    tgamesboom* tweede = spellen->spellen[1].get();
    metvenster([&](TgamesForm& f) {
        EXPECT_EQ(tabs(f).size(), 3);
        EXPECT_EQ(f.TabControl1->currentIndex(), 1);
        EXPECT_EQ(huidigspel, tweede);
        EXPECT_EQ(knipboom.get(), klembord);
    });
}

// The window title and the labels give the result of the normal form, and the root's payoffs show
// that the chosen profile is also carried into the tree itself.
TEST_F(GamesDisplays, ThePrisonersDilemmaHasOneEquilibriumBesideAWindowAtTheBottomLeft)
{
    metvenster([&](TgamesForm& f) {
        zetspel(f, test::prisoners);
        EXPECT_FALSE(f.GroupBox3->isEnabled());
        f.Button2->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.normaalvorm);
        const QRect scherm = f.normaalvorm->screen()->geometry();
        EXPECT_EQ(f.normaalvorm->x(), 0);
        // The window's lower edge meets the bottom of the screen: on a screen 600 high, a window
        // 200 high must have y = 400.
        EXPECT_EQ(f.normaalvorm->y() + f.normaalvorm->height(), scherm.height());
        EXPECT_EQ(f.GroupBox3->title(), QStringLiteral("1 Nash Equilibrium"));
        EXPECT_TRUE(f.GroupBox3->isEnabled());
        EXPECT_TRUE(f.BitBtn7->isEnabled());
        f.BitBtn7->click();
        EXPECT_EQ(f.Label1->text(), QStringLiteral("1"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("(D)(d)"));
        // The root shows the profile's payoffs.
        ASSERT_GE(huidigspel->wortel->uitbetalingen.size(), 3u);
        // The payoff rows are indexed by player number, so 1 is Player 1 and 2 is Player 2; hence
        // the size of at least 3 asserted first.
        EXPECT_EQ(huidigspel->wortel->uitbetalingen[1].waarde, 1);
        EXPECT_EQ(huidigspel->wortel->uitbetalingen[2].waarde, 1);
    });
}

// Shows the equilibria, steps past both ends of the list, then compares pictures of single node
// symbols with and without the subgame-perfection mark. The last part ends the display and checks
// that the buttons return to their resting state.
TEST_F(GamesDisplays, TheEntryGameStepsThroughItsTwoEquilibriaAndMarksTheImperfectOne)
{
    metvenster([&](TgamesForm& f) {
        zetspel(f, test::entry);
        f.Button2->click();
        QApplication::processEvents();
        EXPECT_EQ(f.GroupBox3->title(), QStringLiteral("2 Nash equilibra"));
        for (QPushButton* b : {f.BitBtn9, f.BitBtn8, f.BitBtn10})
            EXPECT_FALSE(b->isEnabled());
        f.BitBtn7->click();
        // While an equilibrium is shown, neither starting button can be pressed, so the Nash
        // display and the induction display cannot run together.
        EXPECT_FALSE(f.BitBtn7->isEnabled());
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_TRUE(huidigspel->nashgetoond);

        // BitBtn9 goes back and BitBtn8 forward, and both stop at the ends. From 1 the presses
        // give 1, 2, 2, 1, 1: going back from the first or forward from the last changes nothing.
        struct {
            QPushButton* knop;
            const char *nummer, *strategieen;
        } const stappen[] = {
            {f.BitBtn9, "1", "(In)(Acc)"},   {f.BitBtn8, "2", "(Out)(Fight)"}, {f.BitBtn8, "2", "(Out)(Fight)"},
            {f.BitBtn9, "1", "(In)(Acc)"},   {f.BitBtn9, "1", "(In)(Acc)"},
        };
        EXPECT_EQ(f.Label1->text(), QStringLiteral("1"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("(In)(Acc)"));
        for (const auto& s : stappen) {
            s.knop->click();
            EXPECT_EQ(f.Label1->text(), QLatin1String(s.nummer));
            EXPECT_EQ(f.Label2->text(), QLatin1String(s.strategieen));
        }

        // Subgame perfection: Fight is no best reply in Player 2's subgame, so equilibrium 2
        // crosses that node and the root; equilibrium 1 crosses nothing. Only the symbols
        // change when "SPNE" is ticked.
        tgamestak& wortel = *huidigspel->wortel;
        tgamestak& p2 = test::knoop(*huidigspel, {"In"});
        // Cuts a node's symbol out of a picture of the whole tree. QRect takes both corner points
        // as inside the rectangle, so the right and bottom pixels are included.
        auto symbool = [](const QImage& b, const tgamestak& t) {
            const tklikvak& v = t.symboolvak;
            return b.copy(QRect(QPoint(v.left, v.top), QPoint(v.right, v.bottom)));
        };
        struct {
            QPushButton* knop;
            bool gekruist;
        } const evenwichten[] = {{f.BitBtn9, false}, {f.BitBtn8, true}};
        for (const auto& e : evenwichten) {
            SCOPED_TRACE(e.gekruist);
            // The box is still ticked from the previous pass. It has to be cleared before the
            // first picture, or both pictures would be taken with the mark switched on.
            if (f.CheckBox1->isChecked())
                f.CheckBox1->click();
            e.knop->click();
            const QImage zonder = vlak(f);
            f.CheckBox1->click();
            EXPECT_TRUE(huidigspel->deelspelperfectie);
            const QImage met = vlak(f);
            EXPECT_EQ(wortel.consistent, !e.gekruist);
            EXPECT_EQ(p2.consistent, !e.gekruist);
            // An inequality compared with a flag: the symbol must differ when the equilibrium is
            // crossed and must be identical when it is not.
            EXPECT_EQ(symbool(zonder, wortel) != symbool(met, wortel), e.gekruist);
            EXPECT_EQ(symbool(zonder, p2) != symbool(met, p2), e.gekruist);
            EXPECT_EQ(symbool(zonder, test::knoop(*huidigspel, {"Out"})), symbool(met, test::knoop(*huidigspel, {"Out"})));
        }
        // The loop ended on equilibrium 2, (Out)(Fight), so the root holds branch 1 and Player 2's
        // node branch 0.
        EXPECT_EQ(wortel.gekozentak, 1);
        EXPECT_EQ(p2.gekozentak, 0);
        f.grab().save(render("games-entry-spne.png"));

        f.BitBtn10->click();
        EXPECT_EQ(f.Label1->text(), QStringLiteral("...."));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("...."));
        EXPECT_FALSE(huidigspel->nashgetoond);
        EXPECT_TRUE(f.BitBtn7->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        for (QPushButton* b : {f.BitBtn9, f.BitBtn8, f.BitBtn10})
            EXPECT_FALSE(b->isEnabled());
    });
}

// With no equilibrium to step through, the group is enabled but its start button stays off.
// Induction then refuses with a warning and must leave the induction state and its buttons as they
// were.
TEST_F(GamesDisplays, MatchingPenniesHasNoEquilibriumAndZermeloDoesNotApply)
{
    metvenster([&](TgamesForm& f) {
        zetspel(f, test::pennies);
        f.Button2->click();
        QApplication::processEvents();
        EXPECT_EQ(f.GroupBox3->title(), QStringLiteral("0 Nash equilibra"));
        EXPECT_TRUE(f.GroupBox3->isEnabled());
        EXPECT_FALSE(f.BitBtn7->isEnabled());
        // No dialog may have appeared so far, so the single one counted after the click belongs to
        // the induction.
        ASSERT_TRUE(dialogen.shown().empty());
        f.BitBtn2->click();
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Zermelo does not apply"));
        EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
        EXPECT_EQ(dialogen.shown().back().knoppen, mbOK);
        EXPECT_FALSE(huidigspel->inductiegetoond);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        for (QPushButton* b : {f.BitBtn12, f.BitBtn4, f.BitBtn3, f.BitBtn11, f.BitBtn5})
            EXPECT_FALSE(b->isEnabled());
    });
}

TEST_F(GamesDisplays, InductionOfTheIrrelevantChoiceStepsFromThreeSubgamesToNone)
{
    metvenster([&](TgamesForm& f) {
        zetspel(f, test::irrelevant);
        f.BitBtn2->click();
        ASSERT_TRUE(dialogen.shown().empty());
        tgamesboom& g = *huidigspel;
        EXPECT_TRUE(g.inductiegetoond);
        // The counter gives the subgames still to be solved: it starts at 3 and reaches 0 when the
        // root has its value.
        EXPECT_EQ(g.stapteller, 3);
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(f.BitBtn7->isEnabled());
        // At the start nothing is solved, so only the forward steps wait.
        struct stand {
            QPushButton* knop;
            int teller;
            bool vooruit, terug;
        };
        // Each row gives the button, the counter after it, and whether forward and backward steps
        // remain. BitBtn3 and BitBtn4 move by one, BitBtn11 jumps to 0 and BitBtn12 to 3; at 0
        // forward is off, at 3 backward is off.
        const stand stappen[] = {
            {f.BitBtn3, 2, true, true},  {f.BitBtn3, 1, true, true},   {f.BitBtn3, 0, false, true},
            {f.BitBtn3, 0, false, true}, {f.BitBtn4, 1, true, true},   {f.BitBtn12, 3, true, false},
            {f.BitBtn4, 3, true, false}, {f.BitBtn11, 0, false, true}, {f.BitBtn12, 3, true, false},
        };
        EXPECT_TRUE(f.BitBtn3->isEnabled());
        EXPECT_TRUE(f.BitBtn11->isEnabled());
        EXPECT_FALSE(f.BitBtn12->isEnabled());
        EXPECT_FALSE(f.BitBtn4->isEnabled());
        const QImage begin = vlak(f);
        for (const stand& s : stappen) {
            SCOPED_TRACE(s.teller);
            // click() does nothing on a disabled button. For the rows that press at a limit, such
            // as BitBtn3 at 0, the signal is sent directly, so the handler itself has to keep the
            // counter in range.
            if (s.knop->isEnabled())
                s.knop->click();
            else
                s.knop->clicked();
            EXPECT_EQ(g.stapteller, s.teller);
            EXPECT_EQ(f.BitBtn3->isEnabled(), s.vooruit);
            EXPECT_EQ(f.BitBtn11->isEnabled(), s.vooruit);
            EXPECT_EQ(f.BitBtn4->isEnabled(), s.terug);
            EXPECT_EQ(f.BitBtn12->isEnabled(), s.terug);
        }
        // All solved: the root's payoffs are drawn, the start showed them not yet.
        f.BitBtn11->click();
        EXPECT_NE(vlak(f), begin);
        EXPECT_EQ(g.wortel->uitbetalingen[1].waarde, 2);
        EXPECT_EQ(g.wortel->gekozentak, 1);

        f.BitBtn5->click();
        EXPECT_FALSE(g.inductiegetoond);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        // No normal-form window, so the equilibria stay out of reach.
        EXPECT_FALSE(f.BitBtn7->isEnabled());
        for (QPushButton* b : {f.BitBtn12, f.BitBtn4, f.BitBtn3, f.BitBtn11, f.BitBtn5})
            EXPECT_FALSE(b->isEnabled());

        // With the normal form open, stopping the induction gives the equilibria back; once
        // that window is closed, no longer.
        f.Button2->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.normaalvorm);
        f.BitBtn2->click();
        // The normal form is open here, yet the equilibria wait until the induction display has
        // been ended.
        EXPECT_FALSE(f.BitBtn7->isEnabled());
        f.BitBtn5->click();
        EXPECT_TRUE(f.BitBtn7->isEnabled());
        f.normaalvorm->close();
        QApplication::processEvents();
        ASSERT_FALSE(f.normaalvorm);
        f.BitBtn2->click();
        f.BitBtn5->click();
        EXPECT_FALSE(f.BitBtn7->isEnabled());
    });
}

TEST_F(GamesDisplays, TwoEqualBestBranchesShowTheTieMarkerWhileInductionIsShown)
{
    metvenster([&](TgamesForm& f) {
        zetspel(f, gelijkspel);
        tgamesboom& g = *huidigspel;
        const tgamestak& y = test::knoop(g, {"L", "y"});
        const QRect merk(y.x - g.breedte(QStringLiteral("???  ")), y.y - 2 * g.knoopgrootte - 2,
                         g.breedte(QStringLiteral("???")), g.teksthoogte() + 4);
        // Player 2's colour, 0xFF0000 as a TColor.
        const QRgb blauw = qRgb(0, 0, 255);
        EXPECT_EQ(aantalkleur(vlak(f), merk, blauw), 0);
        f.BitBtn2->click();
        const tgamestak& p2 = test::knoop(g, {"L"});
        EXPECT_TRUE(p2.meeroptima);
        // A tie is settled in favour of the first branch; meeroptima records that there was
        // another.
        EXPECT_EQ(p2.gekozentak, 0);
        // Only pixels of the pure colour count, and smoothed letter edges have blended ones, so a
        // low threshold is enough to show that the marker is there.
        EXPECT_GT(aantalkleur(vlak(f), merk, blauw), 3);
        f.BitBtn5->click();
        EXPECT_EQ(aantalkleur(vlak(f), merk, blauw), 0);
    });
}

// Solves the tree, then moves the subgame from its first equilibrium to its second and follows the
// effect on the root's choice and payoffs.
TEST_F(GamesDisplays, TheSteppersOfASubgameWithSetsChooseItsEquilibriumAndTheRootFollows)
{
    metvenster([&](TgamesForm& f) {
        zetspel(f, bosnainstap);
        tgamesboom& g = *huidigspel;
        EXPECT_TRUE(zichtbarestappers(f).empty());
        f.BitBtn2->click();
        ASSERT_TRUE(dialogen.shown().empty());
        f.BitBtn11->click();
        const std::vector<QSpinBox*> stappers = zichtbarestappers(f);
        ASSERT_EQ(stappers.size(), 1u);
        QSpinBox& s = *stappers[0];
        const tgamestak& in = test::knoop(g, {"In"});
        // The spin box counts from 1, while stapper.positie counts from 0: after one step up the
        // position is 1.
        EXPECT_EQ(s.value(), 1);
        EXPECT_EQ(s.maximum(), 2);
        // Where the drawing puts it: above the subgame root's symbol.
        EXPECT_EQ(s.x(), in.symboolvak.left);
        EXPECT_EQ(s.y(), in.symboolvak.top - spelvenster.stapperhoogte - 5);
        // The first equilibrium of the subgame gives (3, 1). Player 1 compares 3 with 2 for Out,
        // so the root takes In.
        EXPECT_EQ(g.wortel->uitbetalingen[1].waarde, 3);
        EXPECT_EQ(g.wortel->gekozentak, 0);
        f.grab().save(render("games-induction-stepper.png"));

        // The second equilibrium gives (1, 3). In is now worth 1 to Player 1 against 2 for Out, so
        // the root has to change to branch 1 with payoffs (2, 2).
        s.stepUp();
        EXPECT_EQ(in.stapper.positie, 1);
        EXPECT_EQ(in.uitbetalingen[2].waarde, 3);
        EXPECT_EQ(g.wortel->gekozentak, 1);
        EXPECT_EQ(g.wortel->uitbetalingen[1].waarde, 2);
        EXPECT_EQ(g.wortel->uitbetalingen[2].waarde, 2);

        f.BitBtn5->click();
        EXPECT_TRUE(zichtbarestappers(f).empty());
        // Started again, the stepper is shown once more.
        f.BitBtn2->click();
        EXPECT_EQ(zichtbarestappers(f).size(), 1u);
    });
}

TEST_F(GamesDisplays, TheChecksAndRefusalsComputeNothing)
{
    // Holds a builder with the warning expected from each of the two commands. An empty inductie
    // means that induction must succeed without a warning.
    struct geval {
        const char* naam;
        void (*bouw)(test::Spel&);
        QString normaalvorm, inductie;
    };
    const geval gevallen[] = {
        {"a leaf without payoffs", zonderuitbetaling, QStringLiteral("The payoff is not filled for each final node"),
         QStringLiteral("The payoff is not filled for each final node")},
        {"too many strategies", teveelstrategieen, tnormaalvormtegroot::tekst(), tnormaalvormtegroot::tekst()},
        {"five players", vijfspelers, tevelespelerstekst(), QString()},
    };
    metvenster([&](TgamesForm& f) {
        for (const geval& c : gevallen) {
            SCOPED_TRACE(c.naam);
            zetspel(f, c.bouw);
            // The list of shown dialogs grows over all cases, so each case counts from its own
            // start.
            const std::size_t eerder = dialogen.shown().size();
            f.Button2->click();
            QApplication::processEvents();
            ASSERT_EQ(dialogen.shown().size(), eerder + 1);
            EXPECT_EQ(dialogen.lastText(), c.normaalvorm);
            EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
            EXPECT_EQ(dialogen.shown().back().knoppen, mbOK);
            EXPECT_FALSE(f.normaalvorm);
            EXPECT_FALSE(huidigspel->normaalvormopen);
            EXPECT_FALSE(f.BitBtn7->isEnabled());
            EXPECT_EQ(f.GroupBox3->title(), QStringLiteral("Nash Equilibrium"));

            f.BitBtn2->click();
            if (c.inductie.isEmpty()) {
                // Induction needs no table: the five players' tree is solved.
                EXPECT_EQ(dialogen.shown().size(), eerder + 1);
                EXPECT_TRUE(huidigspel->inductiegetoond);
                // Ends the induction display before the next case would begin.
                f.BitBtn5->click();
                continue;
            }
            ASSERT_EQ(dialogen.shown().size(), eerder + 2);
            EXPECT_EQ(dialogen.lastText(), c.inductie);
            EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
            EXPECT_FALSE(huidigspel->inductiegetoond);
            EXPECT_TRUE(f.BitBtn2->isEnabled());
            EXPECT_FALSE(f.BitBtn5->isEnabled());
        }
    });
}

TEST_F(GamesDisplays, AnEditWhileTheNormalFormIsOpenClosesItAndEndsEveryDisplay)
{
    metvenster([&](TgamesForm& f) {
        struct geval {
            const char* naam;
            std::function<void()> bewerk;
        };
        const geval gevallen[] = {
            {"a branch added through the model",
             [&] {
                 // A change made straight in the model does not pass through the window's
                 // commands, so the test ends the displays itself, and does so before the tree
                 // changes.
                 f.normalnietgeldig();
                 test::knoop(*huidigspel, {"Out"}).takerbij(QStringLiteral("Later"));
                 test::klaar(*huidigspel);
                 f.tekenen();
             }},
            {"New tree", [&] { f.SpeedButton4->click(); }},
        };
        for (const geval& c : gevallen) {
            SCOPED_TRACE(c.naam);
            zetspel(f, test::entry);
            f.Button2->click();
            QApplication::processEvents();
            ASSERT_TRUE(f.normaalvorm);
            // The spy is attached before the edit, because the window's pointer is null afterwards
            // and the closed signal would have been missed.
            QSignalSpy dicht(f.normaalvorm.data(), &TNormalForm::closed);
            f.BitBtn7->click();
            f.CheckBox1->setChecked(true);
            ASSERT_TRUE(huidigspel->nashgetoond);
            c.bewerk();
            QApplication::processEvents();
            EXPECT_EQ(dicht.count(), 1);
            EXPECT_FALSE(f.normaalvorm);
            EXPECT_FALSE(huidigspel->nashgetoond);
            EXPECT_FALSE(huidigspel->normaalvormopen);
            EXPECT_TRUE(huidigspel->evenwichten.empty());
            EXPECT_EQ(f.Label1->text(), QStringLiteral("...."));
            EXPECT_EQ(f.Label2->text(), QStringLiteral("...."));
            EXPECT_EQ(f.GroupBox3->title(), QStringLiteral("Nash Equilibrium"));
            EXPECT_TRUE(f.BitBtn2->isEnabled());
            for (QPushButton* b : {f.BitBtn7, f.BitBtn8, f.BitBtn9, f.BitBtn10, f.BitBtn5})
                EXPECT_FALSE(b->isEnabled());
        }

        // The induction display ends too, its steppers hidden.
        zetspel(f, bosnainstap);
        f.BitBtn2->click();
        ASSERT_EQ(zichtbarestappers(f).size(), 1u);
        f.normalnietgeldig();
        EXPECT_TRUE(zichtbarestappers(f).empty());
        EXPECT_FALSE(huidigspel->inductiegetoond);
        EXPECT_FALSE(f.BitBtn5->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
    });
}

TEST_F(GamesDisplays, TheToolBarClearsMarksExportsPicturesChangesTheFontAndHelps)
{
    // Global help settings, the folder and the word form are replaced for this test. The old
    // values are kept in locals and put back at the end.
    const QString oudadres = hulpadres;
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    // The run's document goes to the folder of the user's own files.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.filePath(QStringLiteral("own files"));
    woordform = std::make_unique<TwoordForm>();
    QStringList naarword;
    woordform->opener = [&](const QString& p) {
        naarword << p;
        return true;
    };
    metvenster([&](TgamesForm& f) {
        QStringList hints;
        for (QToolButton* k : f.gereedschap())
            hints << k->toolTip();
        EXPECT_EQ(hints, (QStringList{"New free tree", "Clear vet", "Open tree", "Save tree", "Font", "Word",
                                      "Output", "Info", QString(), "Help", "Close"}));

        tgamesboom& g = *huidigspel;
        tgamestak& tak = *g.wortel->kinderen[0];
        // The mark is set by hand, so that the button has something to clear.
        tak.gekozen = true;
        f.SpeedButton6->click();
        EXPECT_FALSE(tak.gekozen);

        f.wordbutton->click();
        EXPECT_EQ(naarword.size(), 1);
        QImage getoond;
        auto oud = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { getoond = v.beeldbron; });
        f.BitBtn1->click();
        // The former function is put back before the assertion below, which on failure leaves the
        // lambda at once; the temporary one refers to the local getoond.
        zetuitvoerbeeldtoner(oud);
        ASSERT_FALSE(getoond.isNull());
        // The tree with a white border of about "WW" left, right and below, its payoffs whole;
        // above, the border starts at the top node, so the branch name there reaches into it.
        const int ww = g.breedte(QStringLiteral("WW"));
        const QImage beeld = getoond.convertToFormat(QImage::Format_RGB32);
        const QRgb wit = qRgb(255, 255, 255);
        const int b = beeld.width(), h = beeld.height(), rand = ww / 2;
        // True when every pixel of the rectangle is white. Because counting clips to the image, a
        // rectangle that sticks out of it gives false.
        auto leeg = [&](const QRect& r) { return aantalkleur(beeld, r, wit) == r.width() * r.height(); };
        EXPECT_TRUE(leeg(QRect(0, h - rand, b, rand)));
        EXPECT_TRUE(leeg(QRect(0, 0, rand, h)));
        EXPECT_TRUE(leeg(QRect(b - rand, 0, rand, h)));
        // With ww = 20 and a width of 300, columns 290 to 299 must be white and columns 260 to 279
        // must hold some drawing. A border that is far too wide thus fails as well as a missing
        // one.
        EXPECT_FALSE(leeg(QRect(b - 2 * ww, 0, ww, h)));
        // With ww = 20 and a height of 200, rows 176 to 189 must hold some drawing above the white
        // rows 190 to 199.
        EXPECT_FALSE(leeg(QRect(0, h - ww - 4, b, ww / 2 + 4)));
        EXPECT_FALSE(leeg(QRect(ww / 2, 0, ww / 2 + 4, h)));
        getoond.save(render("games-output-picture.png"));

        const int kolom = g.kolombreedte;
        // A QFont has its size in pixels or in points and returns -1 for the one not in use, so
        // the one that is set is doubled.
        auto oudfont = zetfontresponder([](QFont& font) {
            if (font.pixelSize() > 0)
                font.setPixelSize(font.pixelSize() * 2);
            else
                font.setPointSize(font.pointSize() * 2);
            return true;
        });
        f.SpeedButton3->click();
        zetfontresponder(oudfont);
        EXPECT_GT(g.kolombreedte, kolom);
        // Both editors take the drawing's new font.
        EXPECT_EQ(f.Edit1->font(), g.font);
        EXPECT_EQ(f.Edit2->font(), g.font);

        f.inforbutton->click();
        for (tballonhint* h : {f.shintalgemeen, f.shintzermelo, f.shintlijst, f.shintnash, f.shintspeler})
            EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith(QStringLiteral("Game theory is a branch of applied mathematics")));
        EXPECT_EQ(f.shintalgemeen->tekst().count(QLatin1Char('\n')), 5);
        EXPECT_TRUE(f.shintzermelo->tekst().contains(QStringLiteral("with an \"up/down\" button.")));
        EXPECT_EQ(f.shintspeler->tekst(), QStringLiteral("You can only add new players. You can not remove players"));
        // Hiding one balloon must take the other four with it.
        f.shintnash->hide();
        for (tballonhint* h : {f.shintalgemeen, f.shintzermelo, f.shintlijst, f.shintspeler})
            EXPECT_FALSE(h->isVisible());

        f.infobutton->click();
        f.activateWindow();
        f.PaintBox1->setFocus();
        // F1 with the focus on the drawing asks for a different page than the info button, as the
        // two recorded addresses at the end show.
        QTest::keyClick(f.PaintBox1, Qt::Key_F1);
        // The balloons are opened once more, so that closing the window has something to hide.
        f.inforbutton->click();
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
        for (tballonhint* h : {f.shintalgemeen, f.shintzermelo, f.shintlijst, f.shintnash, f.shintspeler})
            EXPECT_FALSE(h->isVisible());
    });
    // A failed ASSERT inside the callback leaves only that lambda, so these restores still run.
    // The word form goes first because its opener refers to the local naarword.
    woordform.reset();
    bestandenmap = oudemap;
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    // Checked after the restores, since a failing ASSERT here returns from the test body.
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("spelbomen")));
    EXPECT_TRUE(geopend[1].contains(QStringLiteral("freetree")));
}

} // namespace
} // namespace pm
