// The diagram widget offscreen: menus, prompts with scripted answers, the name editor, dragging,
// and renders of two examples.
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

#include "platform/random.h"
#include "probability/gui/markovdiagram.h"
#include "testsupport.h"

namespace pm {
namespace {

using namespace varsmarkov;

// Holds one matrix and one widget for each test. The widget finds its matrix through the global
// huidigematrix, which does not own it, so the fixture keeps that pointer in step with m. Most
// tests call the mouse and paint handlers directly instead of waiting for events.
class MarkovDiagram : public ::testing::Test {
protected:
    void SetUp() override { zet(tmatrix::markovvoorbeeld(4)); }
    // A right press leaves a popup menu open, and an open popup would catch the input of a later
    // test. The global is cleared because m is destroyed with the fixture.
    void TearDown() override
    {
        w.toestandmenu->hide();
        w.pijlmenu->hide();
        huidigematrix = nullptr;
    }
    // Replaces the matrix. The old one is deleted at the first line while the global still points
    // to it, so nothing may paint before the global is set again. The direct paint at the end
    // places the states and sets the click areas for 800 by 300.
    void zet(std::unique_ptr<tmatrix> nieuw)
    {
        m = std::move(nieuw);
        m->bereid();
        huidigematrix = m.get();
        w.resize(800, 300);
        w.show();
        w.PaintBox1Paint();
    }
    // States count from 1; number 0 stands for no state, as in the answers of toestandop and
    // gesleept.
    tpunt& toestand(int i) { return m->toestanden[static_cast<std::size_t>(i)]; }
    // Chooses a state the way a user does, with a right press just inside it. The menu is hidden
    // again, but the choice stays, so a test can trigger the menu's actions afterwards.
    void rechts(int i)
    {
        w.PaintBox1MouseDown(Qt::RightButton, toestand(i).x + 10, toestand(i).y + 10);
        w.toestandmenu->hide();
    }
    void beweeg(QPoint p, Qt::MouseButtons knoppen)
    {
        // Built by hand so the test decides which buttons count as held down. For a move the
        // button itself is NoButton; the held ones go in the separate argument.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, knoppen, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    }

    // Declared before the widget, so it is destroyed after it.
    std::unique_ptr<tmatrix> m;
    tmarkovdiagram w;
};

TEST_F(MarkovDiagram, WidthPromptTakesWholeNumbersOfElevenOrMore)
{
    struct Rij {
        const char* antwoord; // null: Cancel
        int breedte;
        const char* melding;
    };
    // The rows run in order on the same state, so a refused or cancelled entry must leave the
    // width of the row before it: 50 at first, then 11, 64 and 2000000000. The last row is one
    // more than 2147483647, the largest 32-bit value, and must be refused instead of wrapping
    // round to a negative width.
    const Rij rijen[] = {
        {"10", 50, "10 is not a whole number of at least 11"},
        {"abc", 50, "abc is not a whole number of at least 11"},
        {"", 50, " is not a whole number of at least 11"},
        {nullptr, 50, nullptr},
        {"11", 11, nullptr},
        {" 64 ", 64, nullptr},
        {"2000000000", 2000000000, nullptr},
        {"2147483648", 2000000000, "2147483648 is not a whole number of at least 11"},
    };
    rechts(1);
    ASSERT_EQ(w.gekozentoestand(), 1);
    for (const Rij& r : rijen) {
        test::ScriptedDialogs dialogs;
        if (r.antwoord)
            dialogs.type(QString::fromLatin1(r.antwoord));
        // Acts on the state chosen before the loop; the prompts do not change that choice.
        w.Breedteellips1->trigger();
        EXPECT_EQ(toestand(1).halvebreedte, r.breedte) << (r.antwoord ? r.antwoord : "Cancel");
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0], "Geef breedte");
        if (r.melding) {
            ASSERT_EQ(dialogs.shown().size(), 1u) << r.antwoord;
            EXPECT_EQ(dialogs.shown()[0].tekst, QString::fromLatin1(r.melding));
        } else {
            EXPECT_TRUE(dialogs.shown().empty()) << (r.antwoord ? r.antwoord : "Cancel");
        }
    }
    // Two billion pixels wide draws, clamped.
    w.herteken();
    EXPECT_EQ(w.bitmap().size(), QSize(800, 300));

    test::ScriptedDialogs dialogs;
    dialogs.type("12");
    w.Hoogte1->trigger();
    EXPECT_EQ(toestand(1).halvehoogte, 12);
    EXPECT_EQ(dialogs.asked().at(0), "Geef hoogte");
}

TEST_F(MarkovDiagram, ArrowMenuOpensForSelfLoopsOnly)
{
    w.herteken(); // the hit areas are those last drawn
    // Markov4's self-loop of state 3 points right: its area runs from x 553 to 633.
    ASSERT_EQ(toestandop(*m, 620, 230), 0);
    // The point lies on no state, so the press falls through to the arrows. For a self-loop both
    // ends are state 3.
    w.PaintBox1MouseDown(Qt::RightButton, 620, 230);
    EXPECT_EQ(w.gekozentoestand(), 3);
    EXPECT_EQ(w.gekozenvan(), 3);
    EXPECT_TRUE(w.pijlmenu->isVisible());
    EXPECT_TRUE(w.Hoek1->isVisible());
    EXPECT_FALSE(w.Hoogte2->isVisible());
    w.pijlmenu->hide();

    // Flip toggles the loop twice.
    w.Flip1->trigger();
    EXPECT_EQ(m->pijl(3, 3).flip, 1);

    // Corner: a whole number, any.
    {
        test::ScriptedDialogs dialogs;
        dialogs.type("12.5");
        w.Hoek1->trigger();
        // The refused text leaves the angle at 0. Unlike the width, the angle has no lower limit,
        // so -30 is accepted next.
        EXPECT_EQ(toestand(3).lushoek, 0);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].tekst, "12.5 is not a whole number");
        EXPECT_EQ(dialogs.asked().at(0), "Geef hoek");
    }
    {
        test::ScriptedDialogs dialogs;
        dialogs.type("-30");
        w.Hoek1->trigger();
        EXPECT_EQ(toestand(3).lushoek, -30);
        EXPECT_TRUE(dialogs.shown().empty());
    }

    // Between two states the arrow is chosen, and no menu opens.
    w.herteken();
    ASSERT_EQ(toestandop(*m, 400, 55), 0);
    w.PaintBox1MouseDown(Qt::RightButton, 400, 55);
    // The arrow runs from 1 to 2: gekozentoestand holds the end it points to and gekozenvan the
    // state it leaves.
    EXPECT_EQ(w.gekozentoestand(), 2);
    EXPECT_EQ(w.gekozenvan(), 1);
    EXPECT_FALSE(w.pijlmenu->isVisible());
    EXPECT_FALSE(w.Hoek1->isVisible());
    // A move over the diagram forgets the arrow end.
    beweeg(QPoint(10, 10), Qt::NoButton);
    EXPECT_EQ(w.gekozenvan(), -1);
}

TEST_F(MarkovDiagram, PositionSimulationChecksTheSideAndSetsANewOne)
{
    rechts(1);
    EXPECT_TRUE(w.Boven1->isChecked()) << "state 1 of Markov4 has its tokens on top";
    EXPECT_TRUE(w.Positiesimulatie1->menuAction()->isVisible());
    w.Rechts1->trigger();
    // The side is stored as a number, with 3 for right and 2 for left. The menu ticks one side at
    // a time, so choosing right clears top.
    EXPECT_EQ(toestand(1).tokenkant, 3);
    EXPECT_TRUE(w.Rechts1->isChecked());
    EXPECT_FALSE(w.Boven1->isChecked());

    rechts(3);
    EXPECT_TRUE(w.Onder1->isChecked());
    w.Links1->trigger();
    EXPECT_EQ(toestand(3).tokenkant, 2);
    // The choice for state 3 must not touch the side set earlier for state 1.
    EXPECT_EQ(toestand(1).tokenkant, 3);

    w.zetrandom100zichtbaar(false);
    // The submenu is looked at after a new right press, once the switch has been turned off.
    rechts(2);
    EXPECT_FALSE(w.Positiesimulatie1->menuAction()->isVisible());
}

TEST_F(MarkovDiagram, NameEditorRenamesOnEnterAndKeepsTheNameWhenEmpty)
{
    QSignalSpy gewijzigd(&w, &tmarkovdiagram::naamgewijzigd);
    const tklikvak r = toestand(1).labelrechthoek;
    // Makes sure the label has been drawn and has some width; otherwise the click in its middle
    // would prove nothing.
    ASSERT_LT(r.left + 1, r.right);
    w.PaintBox1MouseDown(Qt::LeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ASSERT_TRUE(w.Edit1->isVisible());
    EXPECT_EQ(w.Edit1->text(), "A");
    EXPECT_EQ(w.Edit1->pos(), QPoint((r.left + r.right - w.Edit1->width()) / 2, r.top));
    EXPECT_EQ(w.gesleept(), 0) << "a click on the name does not drag";

    w.Edit1->setText("Zon");
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_FALSE(w.Edit1->isVisible());
    EXPECT_EQ(m->toestandnamen[1], "Zon");
    EXPECT_EQ(gewijzigd.count(), 1);

    // Through the state menu, then an empty text.
    rechts(2);
    w.Naamitem1->trigger();
    ASSERT_TRUE(w.Edit1->isVisible());
    EXPECT_EQ(w.Edit1->text(), "B");
    w.Edit1->clear();
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    EXPECT_FALSE(w.Edit1->isVisible());
    EXPECT_EQ(m->toestandnamen[2], "B");
    // No second signal: an empty text closes the editor without counting as a change.
    EXPECT_EQ(gewijzigd.count(), 1);

    // A click elsewhere closes the editor without taking its text.
    w.Naamitem1->trigger();
    w.Edit1->setText("Wolk");
    // Here a press elsewhere drops the text, so Enter is needed to rename a state.
    w.PaintBox1MouseDown(Qt::LeftButton, 5, 5);
    EXPECT_FALSE(w.Edit1->isVisible());
    EXPECT_EQ(m->toestandnamen[2], "B");
}

TEST_F(MarkovDiagram, DragMovesTheStateByTheMouseMovement)
{
    // The press is off the state's own position on purpose: the state must keep its distance to
    // the mouse and not jump to it.
    const QPoint start(toestand(2).x + 20, toestand(2).y + 15);
    const QPoint voor(toestand(2).x, toestand(2).y);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(w.gesleept(), 2);
    beweeg(start + QPoint(30, 5), Qt::LeftButton);
    beweeg(start + QPoint(45, -20), Qt::LeftButton);
    // Moves count from the place of the press and do not add up: after (30, 5) and (45, -20) the
    // state has shifted by (45, -20), not by (75, -15).
    EXPECT_EQ(QPoint(toestand(2).x, toestand(2).y), voor + QPoint(45, -20));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, start + QPoint(45, -20));
    EXPECT_EQ(w.gesleept(), 0);
    // With the button up, a further move must leave the state where it was dropped.
    beweeg(start + QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(QPoint(toestand(2).x, toestand(2).y), voor + QPoint(45, -20));
}

TEST_F(MarkovDiagram, PlacementWaitsForABoxWithASize)
{
    auto drie = tmatrix::markovvoorbeeld(3);
    huidigematrix = drie.get();
    w.resize(0, 0);
    w.PaintBox1Paint();
    // A box without a size gives no positions to work out, so the states stay marked as unplaced
    // and the next paint with a real size places them.
    EXPECT_TRUE(moetplaatsen(*drie));
    w.resize(600, 300);
    w.PaintBox1Paint();
    EXPECT_EQ(QPoint(drie->toestanden[2].x, drie->toestanden[2].y), QPoint(240, 100));
    // Cleared before drie goes out of scope. The redraw then has to leave white the very spot
    // where state 2 stood.
    huidigematrix = nullptr;
    w.herteken();
    EXPECT_EQ(w.bitmap().pixelColor(240, 100), QColor(Qt::white)) << "no matrix draws nothing";
}

QString rendermap()
{
    // The static is filled on the first call, so the folder is made and its path printed once per
    // run.
    static const QString map = [] {
        const QString m = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../renders/probability"));
        QDir().mkpath(m);
        std::cout << "[ renders  ] " << QDir::cleanPath(m).toStdString() << std::endl;
        return m;
    }();
    return map;
}

// The 100 start states drawn from the first vector, as the window does.
void starttokens(tmatrix& m)
{
    // A fixed seed gives the same start states, and so the same picture, on each run.
    programRandom().seed(79);
    for (auto& p : m.toestanden)
        p.tokenaantal = 0;
    for (int t = 0; t < aantaltokens; ++t) {
        // Draws a state from the cumulative start vector with one uniform number. The state is
        // stored per token and also counted, so the counts over all states add up to aantaltokens.
        // That is why they are set to zero first.
        const int s = kiesvolgende(m.vectorcum, programRandom().uniform());
        tokenstarttoestanden[static_cast<std::size_t>(t)] = s;
        ++m.toestanden[static_cast<std::size_t>(s)].tokenaantal;
    }
}

// Looks for pure red alone; a blended edge pixel does not count. It stops at the first hit.
bool heeftrood(const QImage& beeld)
{
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
    return false;
}

TEST_F(MarkovDiagram, RendersOfMarkovFourWithTokensAndSevenStatesWithASelectedCell)
{
    starttokens(*m);
    tdiagramparameters p;
    p.tokenweergave = true;
    w.zetparameters(p);
    w.herteken();
    // Nothing is selected yet, so red must be absent. That makes its presence in the second
    // picture proof that the selected cell is drawn.
    EXPECT_FALSE(heeftrood(w.bitmap()));
    ASSERT_TRUE(w.grab().save(rendermap() + "/markov4-tokens.png"));

    zet(tmatrix::markovvoorbeeld(7));
    w.resize(900, 450);
    // The states were already placed for 800 by 300 by zet. Marking the first as unplaced makes
    // the next paint place them again for the larger size.
    m->toestanden[1].x = nietgeplaatst;
    w.PaintBox1Paint();
    // Back to the defaults, so the token display of the first picture does not carry over.
    p = {};
    p.geselecteerderij = 6;
    p.geselecteerdekolom = 3;
    w.zetparameters(p);
    w.herteken();
    EXPECT_TRUE(heeftrood(w.bitmap()));
    ASSERT_TRUE(w.grab().save(rendermap() + "/markov7-selected.png"));
}

} // namespace
} // namespace pm
