// The game-tree window's Open and Save of .efg files, offscreen through menu code 6013: a game
// on a tab of its own, damaged files that leave the tabs, the current game saved through the
// dialog's filter, names beyond the code page, and a render.
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "decisions/gui/games.h"
#include "decisions/varsgames.h"
#include "../efgfixture.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

// The same bytes serve as input for opening and as the expected result of saving, so they must
// stand in exactly the form the writer produces. They are built before main, when no QApplication
// exists yet.
const QByteArray pd = test::pdbytes();

// Captions from left to right, with the tab at the end that adds a game included, so a list is one
// entry longer than the number of games.
QStringList tabs(const TgamesForm& f)
{
    QStringList t;
    for (int i = 0; i < f.TabControl1->count(); ++i)
        t << f.TabControl1->tabText(i);
    return t;
}

// A file that cannot be opened gives the same empty array as an empty file; a save that wrote
// nothing thus shows up as a difference in the comparison.
QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window works on global state, so each test starts and ends with that state emptied. Helpers
// press the real toolbar buttons while a scripted file dialog supplies the answer, and messages
// are collected in dialogen to be checked afterwards.
class EfgWindow : public ::testing::Test {
protected:
    // The order matters: huidigspel is a plain pointer to a game that spellen owns, so it is
    // cleared before the games are destroyed and does not dangle in between.
    void leeg()
    {
        huidigspel = nullptr;
        spellen.reset();
        knipboom.reset();
        startbestandgames.clear();
        spelbestand.clear();
        speltab = 0;
    }
    // Cleared before as well as after: the first removes what another test in this program left
    // behind, the second keeps this test's games from reaching the next one.
    void SetUp() override { leeg(); }
    void TearDown() override { leeg(); }

    // The fixed size and the round of events come before the body, so that a test starts with a
    // window whose pending layout and paint work has been handled.
    void metvenster(const std::function<void(TgamesForm&)>& body)
    {
        test::viastart<TgamesForm, 1>(6013, [&](TgamesForm& f) {
            f.resize(1100, 700);
            QApplication::processEvents();
            body(f);
        });
    }
    QString bestand(const QString& naam, const QByteArray& bytes) { return test::efgbestand(tmp, naam, bytes); }
    // The answer must be queued before the click, and d must live until the click returns, because
    // the button asks for its file while the click is being handled. Filter 2 is the .efg one in
    // these tests, filter 1 the .games one.
    void open(TgamesForm& f, const QString& naam, int filter = 2)
    {
        test::ScriptedFileDialogs d;
        d.choose(naam, filter);
        f.SpeedButton5->click();
    }
    void bewaar(TgamesForm& f, const QString& naam, int filter = 2)
    {
        test::ScriptedFileDialogs d;
        d.choose(naam, filter);
        f.SpeedButton1->click();
    }

    test::WithProfile profiel;
    test::ScriptedDialogs dialogen;
    QTemporaryDir tmp;
};

TEST_F(EfgWindow, OpenAddsTheGameOnATabOfItsOwn)
{
    // The name has two dots on purpose: the tab must be called "pd", so the name is cut at the
    // first dot and not merely stripped of ".efg".
    const QString pad = bestand(QStringLiteral("pd.v2.efg"), pd);
    metvenster([&](TgamesForm& f) {
        const QString voorbeeld = tabs(f).front();
        // A marker value. An .efg file is added to the games and does not become the file they
        // belong to, so this path must still be there after opening.
        spelbestand = QStringLiteral("/some/where.games");
        open(f, pad);
        EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
        // Fatal, because the lines below index the second game.
        ASSERT_EQ(spellen->spellen.size(), 2u);
        EXPECT_EQ(tabs(f), (QStringList{voorbeeld, QStringLiteral("pd"), QStringLiteral("+")}));
        EXPECT_EQ(f.TabControl1->currentIndex(), 1);
        tgamesboom* g = spellen->spellen[1].get();
        EXPECT_EQ(huidigspel, g);
        EXPECT_EQ(g->naam, QStringLiteral("pd"));
        EXPECT_EQ(spelbestand, QStringLiteral("/some/where.games"));
        ASSERT_EQ(g->wortel->kinderen.size(), 2u);
        // One link on the first child shows that the information set of the file arrived too, and
        // not just the nodes.
        EXPECT_EQ(g->wortel->kinderen[0]->infosetlinks.size(), 1u);
        // Shown: activated, laid out and drawn.
        EXPECT_GT(g->wortel->kinderen[0]->x, g->wortel->x);
        f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/games-efg-opened.png"));

        // Its tab works as any other: away and back.
        f.TabControl1->setCurrentIndex(0);
        EXPECT_EQ(huidigspel, spellen->spellen[0].get());
        f.TabControl1->setCurrentIndex(1);
        EXPECT_EQ(huidigspel, g);
        // The "+" tab after it still adds a game.
        f.TabControl1->setCurrentIndex(2);
        EXPECT_EQ(spellen->spellen.size(), 3u);
        EXPECT_EQ(tabs(f).back(), QStringLiteral("+"));
    });
}

TEST_F(EfgWindow, ADamagedFileGivesOneMessageAndLeavesTheTabs)
{
    const QByteArray kop = "EFG 2 R \"\" { \"A\" \"B\" }\n";
    QByteArray diep = kop;
    for (int i = 0; i < 100'000; ++i)
        diep += "p \"\" 1 1 \"\" { \"a\" } 0\n";
    const struct {
        const char* naam;
        QByteArray bytes;
        const char* regel;
    } gevallen[] = {
        {"no-brace.efg", "EFG 2 R \"\" \"A\" \"B\"\n", "at line 1: the header has no"},
        {"open-quote.efg", kop + "p \"\" 1 1 \"\" { \"A } 0\n", "at line 2: a quoted text does not end"},
        {"player-x.efg", kop + "\n\np \"\" x 1 \"\" { \"A\" } 0\n", "at line 4: \"x\" is not a whole number"},
        {"player-5.efg", kop + "p \"\" 5 1 \"\" { \"A\" } 0\n", "at line 2: player 5 is not one of the 2 players"},
        {"deep.efg", diep, "at line 1002: the tree is nested deeper than 1,000 levels"},
    };
    metvenster([&](TgamesForm& f) {
        const QStringList voor = tabs(f);
        tgamesboom* huidig = huidigspel;
        for (const auto& g : gevallen) {
            SCOPED_TRACE(g.naam);
            const QString pad = bestand(QLatin1String(g.naam), g.bytes);
            // The messages pile up over the cases, so each case compares with the count just
            // before its own click.
            const std::size_t eerder = dialogen.shown().size();
            open(f, pad);
            ASSERT_EQ(dialogen.shown().size(), eerder + 1);
            EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
            EXPECT_TRUE(dialogen.lastText().startsWith(QStringLiteral("Cannot read ") + pad + QLatin1Char(' ')));
            EXPECT_TRUE(dialogen.lastText().contains(QLatin1String(g.regel))) << dialogen.lastText().toStdString();
            EXPECT_EQ(tabs(f), voor);
            EXPECT_EQ(spellen->spellen.size(), 1u);
            EXPECT_EQ(huidigspel, huidig);
        }
        // A file that is not there, and one beyond the limit, name the file.
        const QString weg = tmp.filePath(QStringLiteral("weg.efg"));
        open(f, weg);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Cannot open ") + weg);
        const QString groot = tmp.filePath(QStringLiteral("groot.efg"));
        QFile g(groot);
        // One byte past the limit: 16 * 1024 * 1024 + 1 = 16,777,217. Resizing gives the file its
        // length without a buffer of that size, and the message must be about the size, not about
        // the contents.
        ASSERT_TRUE(g.open(QIODevice::WriteOnly) && g.resize(16 * 1024 * 1024 + 1));
        g.close();
        open(f, groot);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Cannot read ") + groot + QStringLiteral(": the file is larger than 16 MiB"));
        EXPECT_EQ(tabs(f), voor);
    });
}

TEST_F(EfgWindow, SaveWritesTheCurrentGameOnlyThroughTheFilterChosen)
{
    const QString pad = bestand(QStringLiteral("pd.efg"), pd);
    metvenster([&](TgamesForm& f) {
        // The opened game is the second one and current, so a save that took the first game
        // instead would fail the byte comparison below.
        open(f, pad);
        ASSERT_EQ(f.TabControl1->currentIndex(), 1);
        spelbestand = QStringLiteral("/kept.games");
        // A name typed without an extension under the second filter is an .efg name.
        const QString zonder = tmp.filePath(QStringLiteral("Дилемма 🙂"));
        bewaar(f, zonder);
        EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
        EXPECT_EQ(inhoud(zonder + QStringLiteral(".efg")), pd);
        EXPECT_EQ(spelbestand, QStringLiteral("/kept.games"));
        // Under the first filter the same name is a .games file of every game.
        bewaar(f, zonder, 1);
        // Starts at another value than the one expected, so the check passes only when the loader
        // has really set it.
        tleesuitkomst u = tleesuitkomst::beschadigd;
        auto alle = tgamesarray::laadvanurl(zonder + QStringLiteral(".games"), &spelbitmap, u);
        ASSERT_EQ(u, tleesuitkomst::gelezen);
        EXPECT_EQ(alle->spellen.size(), 2u);
    });
}

TEST_F(EfgWindow, TextsBeyondTheCodePageAndGamesThatCannotBeWritten)
{
    metvenster([&](TgamesForm& f) {
        // The example game: Cyrillic and an emoji become "?" with one warning naming the file.
        huidigspel->spelers[1]->naam = QStringLiteral("Игрок 🎲");
        // The é exists in the file's code page, so this name is not counted as damaged: the
        // warning below speaks of 1 text, not 2.
        huidigspel->wortel->kinderen[0]->naam = QStringLiteral("Café");
        // The extension typed wins over the filter, in capitals too: filter 1 is chosen below, yet
        // the result is an .efg file.
        const QString naam = tmp.filePath(QStringLiteral("voorbeeld.EFG"));
        bewaar(f, naam, 1);
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(naam));
        EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("1 text held characters")));
        EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("Игрок 🎲")));
        const QByteArray bytes = inhoud(naam);
        // Five Cyrillic letters give five question marks, and the emoji gives one, although it
        // takes two UTF-16 units in a QString.
        EXPECT_TRUE(bytes.startsWith("EFG 2 R \"\"  { \"????? ?\"  \"Player 2\" }\r\n"));
        // The é is the single byte E9 here; in UTF-8 it would be the two bytes C3 A9.
        EXPECT_TRUE(bytes.contains("\"Caf\xe9\""));
        open(f, naam);
        EXPECT_EQ(huidigspel->spelers[1]->naam, QStringLiteral("????? ?"));
        EXPECT_EQ(huidigspel->wortel->kinderen[0]->naam, QStringLiteral("Café"));
        EXPECT_EQ(huidigspel->naam, QStringLiteral("voorbeeld"));

        // A new game has a root without payoffs: one message with the reason, no file.
        f.TabControl1->setCurrentIndex(f.TabControl1->count() - 1);
        const QString leeg = tmp.filePath(QStringLiteral("leeg.efg"));
        const std::size_t eerder = dialogen.shown().size();
        bewaar(f, leeg);
        ASSERT_EQ(dialogen.shown().size(), eerder + 1);
        EXPECT_EQ(dialogen.lastText(), QStringLiteral("Cannot save ") + leeg +
                                           QStringLiteral(": The root is a final node without payoffs."));
        EXPECT_FALSE(QFile::exists(leeg));

        // A folder that is not there: the system's reason.
        const QString nergens = tmp.filePath(QStringLiteral("nowhere/x.efg"));
        // Back to a game that was saved without trouble above, so the failure can come from the
        // folder alone.
        f.TabControl1->setCurrentIndex(0);
        bewaar(f, nergens);
        EXPECT_TRUE(dialogen.lastText().startsWith(QStringLiteral("Cannot save ") + nergens + QStringLiteral(": ")));
        // The reason is the system's own text and differs between platforms, so the test asks just
        // that something follows the colon.
        EXPECT_GT(dialogen.lastText().size(), (QStringLiteral("Cannot save ") + nergens + QStringLiteral(": ")).size());
        EXPECT_FALSE(QFile::exists(nergens));
    });
}

} // namespace
} // namespace pm
