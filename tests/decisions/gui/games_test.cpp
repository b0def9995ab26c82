// The game-tree window offscreen, opened through menu code 6013: the tabs, reopening, .games
// files with damaged input and names beyond the code page, the normal-form window, and a render.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/modelbestand.h"
#include "core/vars.h"
#include "decisions/gui/games.h"
#include "decisions/gui/normal.h"
#include "decisions/varsgames.h"
#include "scriptedfiledialogs.h"
#include "gamesvenster.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm {
namespace {

using test::metvenster;
using test::tabs;

// Pixels of the paint box that are not white: the tree was drawn.
int getekend(TgamesForm& f)
{
    // Converted to a fixed format first, so that pixel values compare alike whatever the
    // platform's pixmap holds. The mask drops the top byte, the alpha, and leaves red, green and
    // blue.
    const QImage beeld = f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += (beeld.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// The scripted answer is queued before the click and stays in place until the click has been
// handled, since the button asks for the file at once.
void open(TgamesForm& f, const QString& naam)
{
    test::ScriptedFileDialogs bestanden;
    bestanden.choose(naam);
    f.SpeedButton5->click();
}

using GamesWindow = test::GamesWindowFixture;

TEST_F(GamesWindow, TabsShowTheGamesAndTheLastTabAddsOne)
{
    metvenster([&](TgamesForm& f) {
        ASSERT_TRUE(spellen);
        ASSERT_EQ(spellen->spellen.size(), 1u);
        // In a freshly opened window the last tab has an empty caption; once a tab has been added
        // or a file opened it reads "+", as the later checks expect.
        EXPECT_EQ(tabs(f), (QStringList{spellen->spellen[0]->naam, QString()}));
        EXPECT_EQ(huidigspel, spellen->spellen[0].get());
        // A lower bound and not an exact count, because fonts and line smoothing change the number
        // of pixels between systems.
        EXPECT_GT(getekend(f), 500);
        // Only the start of the induction and the normal form wait for a click.
        for (QPushButton* b : {f.BitBtn12, f.BitBtn4, f.BitBtn3, f.BitBtn11, f.BitBtn5})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());
        EXPECT_FALSE(f.GroupBox3->isEnabled());
        f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/games-example.png"));

        // Selecting the last tab is what adds a game: the tab selected turns into "Games 2" and a
        // new last tab appears behind it, so 2 tabs become 3.
        f.TabControl1->setCurrentIndex(1);
        EXPECT_EQ(tabs(f), (QStringList{spellen->spellen[0]->naam, QStringLiteral("Games 2"), QStringLiteral("+")}));
        ASSERT_EQ(spellen->spellen.size(), 2u);
        EXPECT_EQ(huidigspel, spellen->spellen[1].get());
        EXPECT_EQ(huidigspel->naam, QStringLiteral("Games 2"));
        f.TabControl1->setCurrentIndex(2);
        EXPECT_EQ(f.TabControl1->count(), 4);
        EXPECT_EQ(huidigspel->naam, QStringLiteral("Games 3"));
        // Neither the first tab nor the last game added, so that the reopened window below can
        // show it has kept the selection and not fallen back on a default.
        f.TabControl1->setCurrentIndex(1);
    });
    // The games and the selected tab outlive the window.
    tgamesboom* tweede = spellen->spellen[1].get();
    metvenster([&](TgamesForm& f) {
        EXPECT_EQ(f.TabControl1->count(), 4);
        EXPECT_EQ(f.TabControl1->currentIndex(), 1);
        // The same object and not just an equal one: the games are kept in memory, not rebuilt,
        // when the window opens again.
        EXPECT_EQ(huidigspel, tweede);
        f.TabControl1->setCurrentIndex(0);
        EXPECT_EQ(huidigspel, spellen->spellen[0].get());
        EXPECT_GT(getekend(f), 500);
    });
}

TEST_F(GamesWindow, OpenAndSaveKeepTheGamesOnFailureAndNamesBeyondTheCodePage)
{
    metvenster([&](TgamesForm& f) {
        open(f, test::fixture(QStringLiteral("games-two-games.games")));
        EXPECT_TRUE(dialogen.shown().empty());
        ASSERT_EQ(spellen->spellen.size(), 2u);
        const QStringList twee = tabs(f);
        EXPECT_EQ(twee, (QStringList{spellen->spellen[0]->naam, spellen->spellen[1]->naam, QStringLiteral("+")}));
        EXPECT_EQ(spelbestand, test::fixture(QStringLiteral("games-two-games.games")));
        EXPECT_EQ(huidigspel, spellen->spellen[0].get());
        EXPECT_GT(getekend(f), 500);

        // A damaged file and a missing one: one message each, the games stay.
        tgamesarray* voor = spellen.get();
        const QString kapot = test::fixture(QStringLiteral("games-no-player.games"));
        const QString weg = tmp.filePath(QStringLiteral("missing.games"));
        for (const QString& naam : {kapot, weg}) {
            SCOPED_TRACE(naam.toStdString());
            // Counted anew for each file, as messages stay in the list from one pass to the next.
            const std::size_t eerder = dialogen.shown().size();
            open(f, naam);
            ASSERT_EQ(dialogen.shown().size(), eerder + 1);
            EXPECT_TRUE(dialogen.lastText().contains(naam));
            // Comparing the address shows that a failed read does not replace the array; a fresh
            // array with equal games would fail here.
            EXPECT_EQ(spellen.get(), voor);
            EXPECT_EQ(tabs(f), twee);
        }
        EXPECT_EQ(spelbestand, test::fixture(QStringLiteral("games-two-games.games")));

        // The tab's caption is the game's name in the file; the file's code page turns what it
        // lacks into "?" (the emoji one), with one warning naming the file.
        const QString naam = QStringLiteral("Игра 🎲");
        // Only the caption is changed here, not the game. The save has to carry it over to the
        // game's name, which is then read back from the file.
        f.TabControl1->setTabText(0, QStringLiteral("Café"));
        f.TabControl1->setTabText(1, naam);
        // The path itself holds Cyrillic and an emoji: the code page limits the texts inside the
        // file, not the file's name.
        const QString bestand = tmp.filePath(QStringLiteral("Игры 🙂.games"));
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(bestand);
            f.SpeedButton1->click();
        }
        // Two failed opens and this one warning make three.
        ASSERT_EQ(dialogen.shown().size(), 3u);
        EXPECT_TRUE(dialogen.lastText().contains(bestand));
        // The warning about lost characters does not make the save a failure: the file is written
        // and becomes the current one.
        EXPECT_EQ(spelbestand, bestand);
        // Set to a value other than the one expected, so that a loader that left it alone could
        // not pass.
        tleesuitkomst uitkomst = tleesuitkomst::beschadigd;
        auto terug = tgamesarray::laadvanurl(bestand, &spelbitmap, uitkomst);
        ASSERT_EQ(uitkomst, tleesuitkomst::gelezen);
        ASSERT_EQ(terug->spellen.size(), 2u);
        EXPECT_EQ(terug->spellen[0]->naam, QStringLiteral("Café"));
        // Four letters become four question marks, the space stays, and the emoji becomes a single
        // one.
        EXPECT_EQ(terug->spellen[1]->naam, QStringLiteral("???? ?"));

        // A save that cannot be written: one message, the file name stays.
        const QString geenmap = tmp.filePath(QStringLiteral("plain file"));
        // Creates an empty file; the temporary QFile closes it at the end of the statement. With a
        // plain file where a folder should be, the path below cannot be created, whatever rights
        // the user running the test has.
        QFile(geenmap).open(QIODevice::WriteOnly);
        {
            test::ScriptedFileDialogs bestanden;
            bestanden.choose(geenmap + QStringLiteral("/x.games"));
            f.SpeedButton1->click();
        }
        ASSERT_EQ(dialogen.shown().size(), 4u);
        EXPECT_TRUE(dialogen.lastText().contains(geenmap));
        EXPECT_EQ(spelbestand, bestand);

        // Opening the saved file puts the names as stored on the tabs, so the emoji caption now
        // shows its question marks.
        open(f, bestand);
        EXPECT_EQ(tabs(f), (QStringList{QStringLiteral("Café"), QStringLiteral("???? ?"), QStringLiteral("+")}));
    });
}

TEST_F(GamesWindow, AStartFileThatCannotBeReadGivesTheExampleAndOneMessage)
{
    startbestandgames = tmp.filePath(QStringLiteral("gone.games"));
    // A copy is needed, because the window empties startbestandgames while it opens and the
    // message is compared with the name afterwards.
    const QString naam = startbestandgames;
    metvenster([&](TgamesForm& f) {
        // The message comes while the window is being opened, so it is already there when the body
        // starts.
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(naam));
        EXPECT_EQ(f.TabControl1->count(), 2);
        // The start file is used up even when reading it failed, so opening the window again does
        // not try it and complain a second time.
        EXPECT_TRUE(startbestandgames.isEmpty());
        EXPECT_GT(getekend(f), 500);
    });
}

TEST_F(GamesWindow, NormalformOpensTheWindowAndANewTreeClosesIt)
{
    metvenster([&](TgamesForm& f) {
        f.Button2->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.normaalvorm);
        EXPECT_TRUE(f.normaalvorm->isVisible());
        EXPECT_EQ(f.normaalvorm->x(), 0);
        // The open state is also kept on the game itself, so both the window's pointer and this
        // flag must follow when the normal form closes.
        EXPECT_TRUE(huidigspel->normaalvormopen);
        // Its "closed" signal makes the window forget it.
        f.normaalvorm->close();
        QApplication::processEvents();
        EXPECT_FALSE(f.normaalvorm);
        EXPECT_FALSE(huidigspel->normaalvormopen);

        f.Button2->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.normaalvorm);
        // This button replaces the tree of the current tab by a new one. The normal form belonged
        // to the old tree and must go with it; the caption "Games 1" shows that the game was
        // indeed replaced.
        f.SpeedButton4->click();
        QApplication::processEvents();
        EXPECT_FALSE(f.normaalvorm);
        EXPECT_EQ(f.TabControl1->tabText(0), QStringLiteral("Games 1"));
    });
}

TEST_F(GamesWindow, AStartFileOpensItsGamesWithoutAMessage)
{
    startbestandgames = test::fixture(QStringLiteral("games-two-games.games"));
    metvenster([&](TgamesForm& f) {
        EXPECT_TRUE(dialogen.shown().empty());
        // The last caption is empty and not "+", as in any window just opened, even though these
        // games came from a file.
        EXPECT_EQ(tabs(f), (QStringList{QStringLiteral("Example"), QStringLiteral("Second"), QString()}));
        EXPECT_EQ(spelbestand, test::fixture(QStringLiteral("games-two-games.games")));
        EXPECT_TRUE(startbestandgames.isEmpty());
    });
}

TEST_F(GamesWindow, ATreeTallerThanTheViewScrollsAndAnotherTabClosesTheNormalForm)
{
    metvenster([&](TgamesForm& f) {
        // Small enough that the tree cannot fit in height, which is what gives the scroll bar a
        // range above 0.
        f.resize(400, 300);
        QApplication::processEvents();
        EXPECT_GT(f.ScrollBox1->verticalScrollBar()->maximum(), 0);

        f.Button2->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.normaalvorm);
        // Tab 1 is the last one here, so this both leaves the game whose normal form is open and
        // adds a second game: two games and the adding tab make three.
        f.TabControl1->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_FALSE(f.normaalvorm);
        EXPECT_EQ(f.TabControl1->count(), 3);
    });
}

// The window opens with the tree laid out for the area it is shown in, not for the scroll
// area's size before the layout, and again after every resize.
TEST_F(GamesWindow, TheTreeIsLaidOutForTheAreaAsItIsShownAndResized)
{
    // Started directly and not through metvenster, so that the first check sees the window just as
    // it opens, before anything here has changed its size.
    test::viastart<TgamesForm, 1>(6013, [&](TgamesForm& f) {
        // Compares the area the layout was made for, kept in spelvenster, with the viewport as it
        // is now. It is called after every change of size, and the text passed in names the moment
        // in a failure.
        auto gelijk = [&](const char* wanneer) {
            SCOPED_TRACE(wanneer);
            const QSize zicht = f.ScrollBox1->viewport()->size();
            // Guards the comparisons below: a layout that had not happened yet could leave both
            // sides equal and tiny.
            EXPECT_GT(zicht.width(), 200);
            EXPECT_EQ(spelvenster.vlakbreedte, zicht.width());
            EXPECT_EQ(spelvenster.vlakhoogte, zicht.height());
            EXPECT_EQ(spelvenster.beeldbreedte, zicht.width()) << "at a zoom of 100";
            // At least as large and not equal, because a tree that needs more room than the view
            // makes the paint box grow and scroll.
            EXPECT_GE(f.PaintBox1->width(), zicht.width());
            EXPECT_GE(f.PaintBox1->height(), zicht.height());
            EXPECT_GT(getekend(f), 500);
        };
        gelijk("as opened");
        f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/games-as-opened.png"));
        // Any maximised state is dropped first, as the sizes below are meant for a normal window.
        f.setWindowState(Qt::WindowNoState);
        // The sizes go down and then up, so both a shrinking and a growing area must lead to a new
        // layout.
        for (const QSize maat : {QSize(1366, 768), QSize(1057, 534), QSize(1600, 1000)}) {
            f.resize(maat);
            QApplication::processEvents();
            gelijk("resized");
        }
    });
}

// Every control of the top panel can be reached at the window's design width, so also on a
// screen of 1,366 x 768.
TEST_F(GamesWindow, TheTopPanelFitsTheDesignWidth)
{
    metvenster([&](TgamesForm& f) {
        f.setWindowState(Qt::WindowNoState);
        // A layout does not let a window become narrower than its minimum, so a larger hint would
        // mean that 1,057 cannot be reached at all.
        EXPECT_LE(f.minimumSizeHint().width(), 1057);
        for (const QSize maat : {QSize(1057, 534), QSize(1366, 768)}) {
            f.resize(maat);
            QApplication::processEvents();
            // Fatal, since in a window that stayed wider than asked the checks below would pass
            // without proving anything about this size.
            ASSERT_EQ(f.width(), maat.width());
            std::vector<QWidget*> knoppen{f.SpeedButton2, f.Button2, f.LMDGroupBox1, f.GroupBox3};
            // Visibility is asked relative to the window, so a tool button hidden on purpose is
            // left out and needs no room.
            for (QToolButton* k : f.gereedschap())
                if (k->isVisibleTo(&f))
                    knoppen.push_back(k);
            for (QWidget* w : f.LMDGroupBox1->findChildren<QPushButton*>())
                knoppen.push_back(w);
            for (QWidget* w : f.GroupBox3->findChildren<QWidget*>())
                knoppen.push_back(w);
            for (QWidget* k : knoppen) {
                // The controls sit at different depths, so each position is first brought to the
                // window's own coordinates before it is compared with the window's rectangle.
                const QRect r(k->mapTo(&f, QPoint(0, 0)), k->size());
                EXPECT_TRUE(f.rect().contains(r)) << k->objectName().toStdString() << " "
                                                  << k->toolTip().toStdString() << " at " << r.x() << "+" << r.width();
            }
            // Nothing in the panel lies over another control of it.
            for (std::size_t i = 0; i < knoppen.size(); ++i)
                for (std::size_t j = i + 1; j < knoppen.size(); ++j) {
                    // A control always overlaps the group that holds it, so such pairs are
                    // skipped. Pairs with different parents are skipped as well, because
                    // geometry() counts from the parent's corner and the two rectangles would not
                    // be comparable.
                    if (knoppen[i]->isAncestorOf(knoppen[j]) || knoppen[j]->isAncestorOf(knoppen[i]) ||
                        knoppen[i]->parentWidget() != knoppen[j]->parentWidget())
                        continue;
                    EXPECT_FALSE(knoppen[i]->geometry().intersects(knoppen[j]->geometry()))
                        << knoppen[i]->toolTip().toStdString() << " / " << knoppen[j]->toolTip().toStdString();
                }
        }
        f.grab().save(test::renderFolder(QStringLiteral("decisions")) + QStringLiteral("/games-1366.png"));
    });
}

// The font chosen is the window's: the game shown, a new tab's game, games opened later and the
// window opened again all draw in it.
TEST_F(GamesWindow, TheChosenFontIsTheWindowsForEveryGame)
{
    // Declared outside the body because the second window, opened after the first has closed, is
    // compared with it too.
    QFont gekozen;
    metvenster([&](TgamesForm& f) {
        // The responder stands in for the font dialog: it fills in the font and returns true for a
        // confirmed choice. The previous one is returned and put back right after the click, so
        // that the lambda, which refers to local variables, is not called later.
        auto oud = zetfontresponder([&](QFont& font) {
            font.setFamily(QStringLiteral("DejaVu Serif"));
            font.setPixelSize(23);
            gekozen = font;
            return true;
        });
        f.SpeedButton3->click();
        zetfontresponder(oud);
        EXPECT_EQ(huidigspel->font, gekozen);
        f.TabControl1->setCurrentIndex(1);
        EXPECT_EQ(huidigspel->naam, QStringLiteral("Games 2"));
        EXPECT_EQ(huidigspel->font, gekozen) << "a new game";
        f.SpeedButton4->click();
        EXPECT_EQ(huidigspel->font, gekozen) << "a new free tree";

        const QString naam = tmp.filePath(QStringLiteral("two.games"));
        // Saved directly, without the dialog; a failure here leaves just the lambda, so the reset
        // at the end of the test still runs.
        ASSERT_TRUE(spellen->bewaar(naam));
        open(f, naam);
        // Just the two games; index 2 would be the adding tab and create a third. For the first
        // index the tab is already selected, so that pass checks the game as opening the file left
        // it.
        for (int i = 0; i < 2; ++i) {
            f.TabControl1->setCurrentIndex(i);
            EXPECT_EQ(huidigspel->font, gekozen) << "opened game " << i;
        }
    });
    metvenster([&](TgamesForm&) { EXPECT_EQ(huidigspel->font, gekozen) << "the window opened again"; });
    // The chosen font lives in a global that outlasts the window. Without this reset the tests
    // that follow would draw in the 23-pixel serif font.
    spellettertype() = spelcanvasfont();
}

// The five balloons of Info each stand where they can be read: inside the window, none over
// another, at the design size and on a 1,366 x 768 screen.
TEST_F(GamesWindow, TheInfoBalloonsCanEachBeRead)
{
    metvenster([&](TgamesForm& f) {
        f.setWindowState(Qt::WindowNoState);
        for (const QSize maat : {QSize(1366, 768), QSize(1057, 534)}) {
            SCOPED_TRACE(maat.width());
            f.resize(maat);
            QApplication::processEvents();
            f.inforbutton->click();
            QApplication::processEvents();
            const std::vector<tballonhint*> ballonnen{f.shintalgemeen, f.shintzermelo, f.shintlijst, f.shintnash,
                                                      f.shintspeler};
            // The window's rectangle in screen coordinates, the system in which the balloons' own
            // geometry is compared with it.
            const QRect venster(f.mapToGlobal(QPoint(0, 0)), f.size());
            // The balloons are not part of the window's own picture, so each is grabbed separately
            // and painted on at its place, giving a render that shows them together.
            QImage beeld = f.grab().toImage();
            QPainter p(&beeld);
            for (std::size_t i = 0; i < ballonnen.size(); ++i) {
                const QRect r = ballonnen[i]->geometry();
                EXPECT_TRUE(ballonnen[i]->isVisible());
                EXPECT_TRUE(venster.contains(r)) << "balloon " << i;
                // Starting at i + 1 takes each pair once: five balloons give ten pairs.
                for (std::size_t j = i + 1; j < ballonnen.size(); ++j)
                    EXPECT_FALSE(r.intersects(ballonnen[j]->geometry())) << "balloons " << i << " and " << j;
                // Subtracting the window's corner turns a screen position into one in the picture;
                // a balloon at the window's own corner would land at 0, 0.
                p.drawPixmap(r.topLeft() - venster.topLeft(), ballonnen[i]->grab());
            }
            // The painter must let go of the image before it is saved, and before the image is
            // destroyed at the end of the pass.
            p.end();
            beeld.save(test::renderFolder(QStringLiteral("decisions")) +
                       QStringLiteral("/games-info-%1.png").arg(maat.width()));
            f.shintnash->hide();
        }
    });
}

// A zoom no window control can undo, read from a file, is taken as 100: the tree is seen.
TEST_F(GamesWindow, AnOpenedZoomBeyondReasonShowsTheTreeAt100)
{
    metvenster([&](TgamesForm& f) {
        // One value far too large and one far too small, both finite and above 0, so a check for
        // zero or negative values alone would not catch them.
        for (long double zoom : {1e30L, 1e-30L}) {
            // Looked up through spellen in every pass, because the open at the end of the previous
            // pass has replaced the games. The value is set on the game directly, since the
            // window's controls are not meant to reach it.
            spellen->spellen[0]->zoom = zoom;
            const QString naam = tmp.filePath(QStringLiteral("zoom.games"));
            ASSERT_TRUE(spellen->bewaar(naam));
            open(f, naam);
            // Exactly 100, and not the nearest permitted value: both extremes must end at the same
            // zoom.
            EXPECT_EQ(huidigspel->zoom, 100);
            EXPECT_GT(getekend(f), 500);
        }
    });
}

} // namespace
} // namespace pm
