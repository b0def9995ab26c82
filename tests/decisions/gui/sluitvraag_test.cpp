// Escape, the Close button and the window's own close button in the four decision windows: a
// window with unsaved work asks first (Yes saves, No gives the work up, Cancel stays), one with
// nothing to lose closes at once. The keys go to the window as a user presses them.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "../beslisfixture.h"
#include "core/taal.h"
#include "core/vars.h"
#include "decisions/gui/beslis.h"
#include "decisions/gui/cournot.h"
#include "decisions/gui/games.h"
#include "decisions/gui/mixed.h"
#include "decisions/varsbeslis.h"
#include "decisions/varsgames.h"
#include "decisions/varsmixed.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

// The windows keep their open document, clipboard, start file and chosen tab in globals that
// outlive the window. Without this reset a case would open on the tree or game the case before it
// had edited, and an expected closing without a question could fail for that reason alone.
void leeg()
{
    huidigebeslisboom.reset();
    beslisklembord.reset();
    startbestandbeslis.clear();
    huidigspel = nullptr;
    spellen.reset();
    knipboom.reset();
    startbestandgames.clear();
    spelbestand.clear();
    speltab = 0;
    huidigemixed.reset();
    startbestandmixed.clear();
}

// Escape where the key lands: the widget with the focus, else the window.
void escape(QWidget& venster)
{
    // A key that the focused widget ignores travels on to its parents, so the window sees Escape
    // only when no child has used it. Sending the key straight to the window would skip that step.
    // Events are run afterwards so that what the key set off is done before the caller looks.
    QWidget* doel = venster.focusWidget() ? venster.focusWidget() : &venster;
    QTest::keyClick(doel, Qt::Key_Escape);
    QApplication::processEvents();
}

// A scoped enum, so that its escape does not clash with the function of that name above.
enum class Sluiten { escape, knop, venster };

// One row of the table. The fields depend on each other: danopenen opens the file that
// eerstbewaren wrote, so it needs that flag, and antwoord is used only for a row that is edited
// and not saved first.
struct Geval {
    const char* wat;
    bool bewerken;
    bool eerstbewaren; // saved with the window's own Save button after the edit
    bool danopenen;    // then edited again and the saved file opened over the edit
    Sluiten hoe;
    int antwoord;      // to the question; 0 when none is expected
    // Read only when the question is expected. The rows that save first choose their name in that
    // earlier step.
    bool bestandkiezen; // the save dialog gets a name
    // Counts only when the question comes. A window that never asks is expected to close in the
    // Cancel rows too.
    bool blijftopen;
    // The default lets the other rows leave this field out; only the row with the failing save
    // sets it.
    bool mislukt = false; // the name lies in a folder that is not there, so the save fails
};

// Example: "changed, Yes, the save fails" edits, presses Escape, answers Yes and picks a name in a
// folder that is not there. Two dialogs are then expected, the question and the message, and the
// window stays open with the work in it.
const Geval gevallen[] = {
    {"nothing changed", false, false, false, Sluiten::escape, 0, false, false},
    {"nothing changed, the Close button", false, false, false, Sluiten::knop, 0, false, false},
    {"changed, Cancel", true, false, false, Sluiten::escape, mrCancel, false, true},
    {"changed, No", true, false, false, Sluiten::escape, mrNo, false, false},
    {"changed, Yes, the save dialog cancelled", true, false, false, Sluiten::escape, mrYes, false, true},
    {"changed, Yes and saved", true, false, false, Sluiten::escape, mrYes, true, false},
    {"changed, Yes, the save fails", true, false, false, Sluiten::escape, mrYes, true, true, true},
    {"changed, the Close button, Cancel", true, false, false, Sluiten::knop, mrCancel, false, true},
    {"changed, the window's close button, Cancel", true, false, false, Sluiten::venster, mrCancel, false, true},
    {"changed and saved before", true, true, false, Sluiten::escape, 0, true, false},
    {"changed again and a file opened over it", true, true, true, Sluiten::escape, 0, true, false},
};

// One window through every case: open it, maybe edit and save, close it the case's way.
template <typename F, std::uint64_t zaad = 1> struct Venster {
    // Handed to viastart together with the window type, to open the window.
    std::int32_t code;
    // Called without a check, like sluitknop, so both must be filled. It runs twice in the row
    // that opens a file over an edit, so each call has to make a real change again. An ASSERT that
    // fails inside it leaves only this function; the case itself goes on.
    std::function<void(F&)> bewerk;
    // May be empty, as may openknop: alles then skips the step.
    std::function<void(F&)> bewaarknop;
    std::function<void(F&)> openknop;
    std::function<QToolButton*(F&)> sluitknop;
    QString vraag;      // empty: the window never asks
    // Without the dot, which alles puts in itself.
    QString extensie;
    // What a saved file must hold to show the edit went into it.
    std::function<void(const QString&)> controleer;
    QString beeld; // the render of the window as Escape left it after the edit

    // Runs the rows in order, each with a new window and new scripted dialogs. Within a row the
    // order is fixed: edit, save, edit again and open, note the number of dialogs, queue the
    // answers, close, then check.
    void alles(QTemporaryDir& tmp) const
    {
        int n = 0;
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.wat);
            leeg();
            test::ScriptedDialogs dialogen;
            test::ScriptedFileDialogs bestanden;
            // The counter gives each row a file of its own (werk1, werk2 and so on), so a file
            // saved by one row cannot mislead the check in a later row that nothing was saved.
            const QString naam = tmp.filePath(QStringLiteral("werk%1.%2").arg(++n).arg(extensie));
            // Work is at stake only after an edit that was not saved. The last row edits twice but
            // opens the saved file over the second edit, so it expects no question. An empty vraag
            // makes this false for each row.
            const bool vraagt = g.bewerken && !g.eerstbewaren && !vraag.isEmpty();
            test::viastart<F, zaad>(code, [&](F& f) {
                if (g.bewerken)
                    bewerk(f);
                if (g.eerstbewaren && bewaarknop) {
                    // The name is queued before the click, because click() runs the handler at
                    // once and the file dialog asks for it there.
                    bestanden.choose(naam);
                    bewaarknop(f);
                    ASSERT_TRUE(QFileInfo::exists(naam));
                }
                // The second edit makes the window changed again. Opening the file must clear that
                // state, or the Escape below would bring up the question.
                if (g.danopenen && openknop) {
                    bewerk(f);
                    bestanden.choose(naam);
                    openknop(f);
                }
                // Counted after the preparation, so that dialogs raised by the edit, the save or
                // the open are not taken for the closing question.
                const std::size_t gezien = dialogen.shown().size();
                if (vraagt)
                    dialogen.answer(g.antwoord);
                const QString gone = tmp.filePath(QStringLiteral("gone/werk.") + extensie);
                if (vraagt && g.bestandkiezen)
                    bestanden.choose(g.mislukt ? gone : naam);
                switch (g.hoe) {
                case Sluiten::escape: escape(f); break;
                case Sluiten::knop: sluitknop(f)->click(); break;
                // close() sends the same close event as the button in the window's title bar.
                case Sluiten::venster: f.close(); break;
                }
                QApplication::processEvents();
                // The question, and after a failed save the message that says so.
                ASSERT_EQ(dialogen.shown().size(), gezien + (vraagt ? 1 : 0) + (vraagt && g.mislukt ? 1 : 0));
                // The ASSERT above guarantees that the entry at gezien exists. It is the question;
                // the message about a failed save comes after it.
                if (vraagt) {
                    EXPECT_EQ(dialogen.shown()[gezien].tekst, vraag);
                    EXPECT_EQ(dialogen.shown()[gezien].knoppen, mbYesNoCancel);
                }
                const bool open = vraagt && g.blijftopen;
                EXPECT_EQ(f.isVisible(), open);
                // Only the "changed, Cancel" row meets this, so the picture is written once for
                // each window. A window that asks is still open at that moment; the Cournot window
                // has already closed.
                if (g.bewerken && !g.eerstbewaren && g.hoe == Sluiten::escape && g.antwoord != mrYes &&
                    g.antwoord != mrNo)
                    f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QLatin1Char('/') + beeld);
                // With Yes a file appears only if a name was chosen and its folder exists. After a
                // cancelled save dialog there must be none.
                if (vraagt && g.antwoord == mrYes)
                    EXPECT_EQ(QFileInfo::exists(naam), g.bestandkiezen && !g.mislukt);
                if (vraagt && g.antwoord != mrYes)
                    EXPECT_FALSE(QFileInfo::exists(naam)) << "nothing saved";
                // Also runs for the rows that saved earlier. Their file holds the first edit, even
                // when a second one followed.
                if (QFileInfo::exists(naam) && controleer)
                    controleer(naam);
            });
        }
        // Leaves no document of the last row behind for whatever runs next.
        leeg();
    }
};

// The globals are emptied on both sides of a test, so tests can run in any order. Each test gets
// its own temporary folder, which means the file names that alles counts from 1 do not meet those
// of another test.
class CloseQuestion : public ::testing::Test {
protected:
    void SetUp() override { leeg(); }
    void TearDown() override { leeg(); }
    test::WithProfile profiel;
    QTemporaryDir tmp;
};

// The middle is the point furthest from the edges, so a click there does not depend on how a
// border pixel is counted.
QPoint midden(const tzone& v)
{
    return QPoint((v.left + v.right) / 2, (v.top + v.bottom) / 2);
}

TEST_F(CloseQuestion, DecisionTree)
{
    Venster<TbeslisForm> v{
        6012,
        [](TbeslisForm& f) {
            // The size is set and the events are run before a zone is read, so that the click goes
            // to where the resized window has its tree.
            f.resize(1100, 800);
            QApplication::processEvents();
            // Renames the first branch of the root by typing on the tree.
            tbeslistak& tak = *huidigebeslisboom->wortel->kinderen[0];
            // Adding a character makes each call a change: "Large Plant" becomes "Large Plant!"
            // and, in the row that edits twice, "Large Plant!!".
            const QString naam = tak.naam + QLatin1Char('!');
            QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(tak.naamzone));
            ASSERT_TRUE(f.Edit2->isVisible());
            f.Edit2->setText(naam);
            QTest::keyClick(f.Edit2, Qt::Key_Return);
            // Shows that Return really put the text into the tree. Without it a click that missed
            // would look like a window that forgot to ask.
            ASSERT_EQ(tak.naam, naam);
        },
        [](TbeslisForm& f) { f.SpeedButton3->click(); },
        [](TbeslisForm& f) { f.SpeedButton2->click(); },
        [](TbeslisForm& f) { return f.OKBtn; },
        QStringLiteral("Decision tree has changed\rSave tree?"),
        QStringLiteral("dt"),
        [](const QString& naam) {
            tleesuitkomst uitkomst = tleesuitkomst::gelezen;
            // Reads the file into a separate tree instead of looking at the global one, so the
            // check is on what reached the disk.
            auto b = tbeslisboom::laadvanurl(naam, uitkomst);
            ASSERT_TRUE(b);
            // One exclamation mark, in the row with two edits as well, because the save came
            // between them.
            EXPECT_EQ(b->wortel->kinderen[0]->naam, QStringLiteral("Large Plant!"));
        },
        QStringLiteral("closing-decision-tree-edited-escape.png"),
    };
    v.alles(tmp);
}

TEST_F(CloseQuestion, DecisionTreeEditsThatChangeNothingAskNothing)
{
    test::ScriptedDialogs dialogen;
    test::viastart<TbeslisForm, 1>(6012, [&](TbeslisForm& f) {
        f.resize(1100, 800);
        QApplication::processEvents();
        // The edit box closed with its text as it was, and with Escape; the show items.
        tbeslistak& groot = test::knoop(*huidigebeslisboom, {"Large Plant"});
        // Return on an unaltered text goes through the commit, yet must not mark the tree as
        // changed.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(groot.naamzone));
        QTest::keyClick(f.Edit2, Qt::Key_Return);
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(groot.naamzone));
        // This text is different, but Escape gives it up before it reaches the tree.
        f.Edit2->setText(QStringLiteral("Other"));
        QTest::keyClick(f.Edit2, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible()) << "Escape in the edit box only closes the box";
        // Changes how the tree is shown and not the tree itself, so it is no work to save.
        f.toonnamen->click();
        escape(f);
        EXPECT_TRUE(dialogen.shown().empty());
        EXPECT_FALSE(f.isVisible());
    });
}

// Every way the window changes the tree counts as work; each on a fresh example tree.
TEST_F(CloseQuestion, EveryEditOfTheDecisionTreeCounts)
{
    using Bewerking = std::function<void(TbeslisForm&, test::ScriptedDialogs&)>;
    // Builds an edit that picks one item from the context menu of a node. The item is a pointer to
    // member because the table is made before any window exists.
    const auto menu = [](QAction* TbeslisForm::*item, const char* knoop) {
        // Both are captured by value, since the parameters are gone once menu has returned; knoop
        // points at a string literal, which stays.
        return [item, knoop](TbeslisForm& f, test::ScriptedDialogs&) {
            // Stands in for showing the menu and triggers the item directly, so no popup waits for
            // a user. It has to be set before the right click that calls it.
            f.toonpopup = [&f, item](QMenu&, QPoint) { (f.*item)->trigger(); };
            QTest::mouseClick(f.PaintBox1, Qt::RightButton, {},
                              midden(test::knoop(*huidigebeslisboom, {knoop}).symboolzone));
        };
    };
    const struct {
        const char* wat;
        Bewerking bewerk;
    } bewerkingen[] = {
        {"a typed value", [](TbeslisForm& f, test::ScriptedDialogs&) {
             QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {},
                               midden(test::knoop(*huidigebeslisboom, {"No Plant"}).waardezone));
             f.Edit2->setText(QStringLiteral("5"));
             QTest::keyClick(f.Edit2, Qt::Key_Return);
         }},
        {"a dragged node", [](TbeslisForm& f, test::ScriptedDialogs&) {
             // Taken once, before the press, and used for all three events, because the zone may
             // move along with the node. The drag goes 20 to the right and 10 down.
             const QPoint van = midden(test::knoop(*huidigebeslisboom, {"Small Plant"}).symboolzone);
             QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, van);
             QTest::mouseMove(f.PaintBox1, van + QPoint(20, 10));
             QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, van + QPoint(20, 10));
         }},
        {"an emphasised branch", [](TbeslisForm& f, test::ScriptedDialogs&) {
             tbeslistak& geen = test::knoop(*huidigebeslisboom, {"No Plant"});
             // Aims at the branch line, halfway between the end of the name and the node. With the
             // name ending at 100 and the node at 140 the click lands at 120, on the height of the
             // node.
             QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint((geen.naamzone.right + geen.x) / 2, geen.y));
             ASSERT_TRUE(geen.nadruk);
         }},
        {"a branch added after", [menu](TbeslisForm& f, test::ScriptedDialogs& d) {
             // The name is queued first, as the menu item asks for it while it is being triggered.
             d.type(QStringLiteral("Rent"));
             menu(&TbeslisForm::Takna1, "No Plant")(f, d);
         }},
        {"a branch added before", [menu](TbeslisForm& f, test::ScriptedDialogs& d) {
             d.type(QStringLiteral("Lease"));
             menu(&TbeslisForm::Takvoor1, "No Plant")(f, d);
         }},
        {"branches deleted", [menu](TbeslisForm& f, test::ScriptedDialogs& d) {
             // Answers the confirmation of the delete itself, which is a different question from
             // the one on closing.
             d.answer(mrYes);
             menu(&TbeslisForm::Takverwijderen1, "Small Plant")(f, d);
         }},
        {"a node made an event", menu(&TbeslisForm::Kans1, "No Plant")},
        {"a node made a decision", menu(&TbeslisForm::Beslissing1, "Small Plant")},
        {"a node cut", menu(&TbeslisForm::Knippen1, "Small Plant")},
        {"a node pasted", [menu](TbeslisForm& f, test::ScriptedDialogs& d) {
             // The copy gives the paste something to put down. Each call of menu replaces the
             // popup hook of the one before.
             menu(&TbeslisForm::Kopieren1, "Small Plant")(f, d);
             menu(&TbeslisForm::Plakken1, "No Plant")(f, d);
         }},
        {"payoff only", [](TbeslisForm& f, test::ScriptedDialogs&) { f.CheckBox1->click(); }},
        {"the tree formatted", [](TbeslisForm& f, test::ScriptedDialogs&) { f.formatknop->click(); }},
    };
    for (const auto& b : bewerkingen) {
        SCOPED_TRACE(b.wat);
        leeg();
        test::ScriptedDialogs dialogen;
        test::viastart<TbeslisForm, 1>(6012, [&](TbeslisForm& f) {
            f.resize(1100, 800);
            QApplication::processEvents();
            b.bewerk(f, dialogen);
            // Adding and deleting branches raise dialogs of their own, so the closing question is
            // counted from here.
            const std::size_t gezien = dialogen.shown().size();
            // Cancel keeps the window open, which the last check relies on.
            dialogen.answer(mrCancel);
            escape(f);
            ASSERT_EQ(dialogen.shown().size(), gezien + 1);
            EXPECT_EQ(dialogen.shown().back().tekst, QStringLiteral("Decision tree has changed\rSave tree?"));
            EXPECT_TRUE(f.isVisible());
        });
    }
}

TEST_F(CloseQuestion, GameTree)
{
    // The same button names do other work here than in the decision tree window: SpeedButton2 adds
    // a player, SpeedButton1 saves and SpeedButton5 opens. The empty controleer means that only
    // the existence of the file is checked.
    Venster<TgamesForm> v{
        6013,
        [](TgamesForm& f) {
            f.resize(1100, 800);
            QApplication::processEvents();
            // Compared with the count afterwards, so the edit also holds when a player was already
            // added before.
            const std::size_t spelers = huidigspel->spelers.size();
            f.SpeedButton2->click();
            ASSERT_EQ(huidigspel->spelers.size(), spelers + 1) << "a player was added";
        },
        [](TgamesForm& f) { f.SpeedButton1->click(); },
        [](TgamesForm& f) { f.SpeedButton5->click(); },
        [](TgamesForm& f) { return f.OKBtn; },
        QStringLiteral("Game tree has changed\rSave games?"),
        QStringLiteral("games"),
        {},
        QStringLiteral("closing-game-tree-edited-escape.png"),
    };
    v.alles(tmp);
}

TEST_F(CloseQuestion, MixedGames)
{
    Venster<Tmixedform> v{
        5030,
        [](Tmixedform& f) {
            // A maximised window would not keep to the size asked for on the next line.
            f.setWindowState(Qt::WindowNoState);
            f.resize(1280, 800);
            QApplication::processEvents();
            const tbreukrechthoek& r = huidigemixed->u(1, 1, 1).vak;
            QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            ASSERT_TRUE(f.Edit1->isVisible());
            // Another payoff than the one shown, so a second edit changes it again.
            const QString nieuw = huidigemixed->u(1, 1, 1).toontekst == QLatin1String("7") ? "8" : "7";
            QTest::keyClicks(f.Edit1, nieuw);
            QTest::keyClick(f.Edit1, Qt::Key_Return);
            // Also catches typing that was added to the old payoff instead of replacing it: a 5
            // that became "57" would fail here.
            ASSERT_EQ(huidigemixed->u(1, 1, 1).toontekst, nieuw);
        },
        [](Tmixedform& f) { f.BitBtn10->click(); },
        [](Tmixedform& f) { f.BitBtn9->click(); },
        [](Tmixedform& f) { return f.OKBtn; },
        QStringLiteral("Mixed game has changed\rSave game?"),
        QStringLiteral("mixed"),
        [](const QString& naam) {
            tleesuitkomst uitkomst = tleesuitkomst::gelezen;
            auto m = tmixed::laadvanbestand(naam, uitkomst);
            ASSERT_TRUE(m);
            // The file holds the first edit, which is 7, or 8 if the payoff already showed 7.
            EXPECT_TRUE(m->u(1, 1, 1).toontekst == QLatin1String("7") || m->u(1, 1, 1).toontekst == QLatin1String("8"))
                << "the typed payoff";
        },
        QStringLiteral("closing-mixed-games-edited-escape.png"),
    };
    v.alles(tmp);
}

// The Cournot window saves nothing, so its changes are never work to lose.
TEST_F(CloseQuestion, CournotClosesWithoutAQuestion)
{
    // The empty question makes alles expect no dialog and a closed window in each row, and the two
    // empty functions make it skip saving and opening. The extension only completes a file name
    // that is never written.
    Venster<TcournotForm> v{
        5031,
        [](TcournotForm& f) {
            f.resize(1200, 820);
            QApplication::processEvents();
            // Relative to the present value, so the edit does not depend on what the window starts
            // with.
            f.var1->setValue(f.var1->value() + 3);
        },
        {},
        {},
        [](TcournotForm& f) { return f.OKBtn; },
        QString(),
        QStringLiteral("x"),
        {},
        QStringLiteral("closing-cournot-edited-escape.png"),
    };
    v.alles(tmp);
}

} // namespace
} // namespace pm
