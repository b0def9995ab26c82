/*
 * Drives a real menu window with simulated mouse and key events and checks what is left
 * afterwards: the globals menukeuze and menuniveau, the window's visibility and its result. A test
 * first calls menustart for the profiles, sets startcodekopie or service hooks where it needs
 * them, and then builds a Menu, which opens the form on one level at a fixed size. Clicks are
 * aimed at rectangles from the form's own model and geometry, so most checks follow the layout.
 * Some renders are also saved as PNG files.
 */
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>

#include "../menuprofiel.h"
#include "core/vars.h"
#include "shell/gui/menustat.h"
#include "testsupport.h"

using namespace pm;
using pm::test::menustart;
using pm::test::profiel;

namespace {

QPoint midden(const trechthoek& r)
{
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// A menu shown at the reference client size on a level.
struct Menu {
    // The level must be set before prepareform and show, which open the form on it. The result is
    // cleared last, so a -1 seen by gesloten was put there by what the test did next.
    explicit Menu(int niveau)
    {
        form.setWindowState(Qt::WindowNoState);
        form.resize(1024, 768);
        form.niveau() = niveau;
        form.prepareform();
        form.show();
        form.setResult(0);
    }
    void klik(QPoint p) { QTest::mouseClick(&form, Qt::LeftButton, {}, p); }
    void klik(const trechthoek& r) { klik(midden(r)); }
    void beweeg(QPoint p) { QTest::mouseMove(&form, p); }
    // Tests pass tile numbers from 1 up and the number is used as the index unchanged, so tegel(2)
    // is tegels[2].
    const tmenukeuze& tegel(int i) const { return form.model().tegels[std::size_t(i)]; }
    // Checks both signs of closing: a plain QDialog reject hides the form too, but with result 0,
    // the value the constructor set.
    bool gesloten() const { return !form.isVisible() && form.result() == -1; }

    Tmenuform form;
};

QString uitvoermap()
{
    return pm::test::renderFolder(QStringLiteral("menu"));
}

} // namespace

TEST(TileMenuWindow, RendersTheSurveyLevelAndTheMainMenu)
{
    struct Case {
        const char* bestand;
        int niveau, startcode, profielen;
    };
    for (const Case& c : {Case{"survey.png", 15000, 15000, 1}, Case{"main-menu.png", 0, 0, 1},
                          Case{"profiles.png", -1, 0, 4}, Case{"start-screen.png", -2, 0, 1}}) {
        menustart(c.profielen, profiel(true));
        startcodekopie = c.startcode;
        Menu m(c.niveau);
        const QImage beeld = m.form.grab().toImage();
        ASSERT_EQ(beeld.size(), QSize(1024, 768));
        const QString pad = QDir(uitvoermap()).filePath(QLatin1String(c.bestand));
        ASSERT_TRUE(beeld.save(pad));
        std::cout << "tile menu render: " << pad.toStdString() << '\n';
        EXPECT_EQ(QColor(beeld.pixel(2, 2)), menukleur::wit);
        // The profile level (-1) and the start screen (-2) are checked for size and white corner
        // only; the orange left edge is expected on levels from 0 up.
        if (c.niveau >= 0) {
            EXPECT_EQ(QColor(beeld.pixel(m.tegel(1).vlak.left, 0 + midden(m.tegel(1).vlak).y())), menukleur::oranje);
        }
    }
    // A hovered survey tile after one step shows its frame on both badges.
    menustart(1, profiel(true));
    startcodekopie = 15000;
    Menu m(15000);
    m.beweeg(midden(m.tegel(1).vlak));
    const QImage voor = m.form.grab().toImage();
    m.form.Timer1Timer();
    const QImage beeld = m.form.grab().toImage();
    beeld.save(QDir(uitvoermap()).filePath("survey-hover.png"));
    const int y = m.form.geometrie().rijmidden[1];
    EXPECT_EQ(QColor(voor.pixel(231, y + 20)), menukleur::wit) << "the hovered badge turns white at once";
    // The two badge centres mirror each other, as 231 + 793 = 1024, the form's width. Blocks of 32
    // x 32 around them are compared, for the left one x from 215 to 246, so a frame on one side
    // only would fail.
    for (int x : {231, 793})
        EXPECT_NE(voor.copy(x - 16, y - 16, 32, 32), beeld.copy(x - 16, y - 16, 32, 32)) << x;
    EXPECT_EQ(voor.copy(0, y + 60, 1024, 300), beeld.copy(0, y + 60, 1024, 300));
}

TEST(TileMenuWindow, ClickingATileChoosesItsCode)
{
    menustart(1, profiel(true));
    startcodekopie = 15000;
    Menu m(15000);
    m.klik(m.tegel(2).vlak);
    EXPECT_TRUE(m.gesloten());
    EXPECT_EQ(menukeuze, 8006);
    EXPECT_EQ(menuniveau, 15000);
}

TEST(TileMenuWindow, PressOnOneTileAndReleaseOnAnotherDoesNothing)
{
    menustart(1, profiel(true));
    Menu m(0);
    QTest::mousePress(&m.form, Qt::LeftButton, {}, midden(m.tegel(1).vlak));
    // A choice needs press and release on the same tile; menukeuze must still hold -2 after this.
    QTest::mouseRelease(&m.form, Qt::LeftButton, {}, midden(m.tegel(2).vlak));
    EXPECT_TRUE(m.form.isVisible());
    EXPECT_EQ(menukeuze, -2);
}

TEST(TileMenuWindow, HoverAnimatesAndOpensThePopupList)
{
    menustart(1, profiel(true));
    Menu m(0);
    m.beweeg(midden(m.tegel(2).vlak));
    EXPECT_EQ(m.form.model().actieftegel, 2);
    EXPECT_TRUE(m.tegel(2).actief);
    EXPECT_TRUE(m.form.Timer1->isActive());
    EXPECT_EQ(m.form.Timer1->interval(), 150);
    EXPECT_EQ(m.form.cursor().shape(), Qt::PointingHandCursor);
    ASSERT_TRUE(m.form.LMDSimplePanel1->isVisible());
    EXPECT_EQ(m.form.ListBox1->count(), 7);
    EXPECT_EQ(m.form.ListBox1->currentRow(), 0);
    EXPECT_EQ(m.form.LMDSimplePanel1->x(), m.tegel(2).vlak.left - 4);
    EXPECT_EQ(m.form.LMDSimplePanel1->y(), m.tegel(2).vlak.bottom - 10);
    // Seven rows of 14 pixels plus the fixed 4 + 8 make 110, so the height follows the number of
    // entries.
    EXPECT_EQ(m.form.LMDSimplePanel1->height(), 7 * 14 + 4 + 8);
    m.form.Timer1Timer();
    const QString pad = QDir(uitvoermap()).filePath("main-menu-popup.png");
    m.form.grab().save(pad);
    std::cout << "tile menu render: " << pad.toStdString() << '\n';
    m.form.Timer1->stop();
    m.form.Timer1->start();
    // One step was already taken before the image, so counting goes on at 2. The step wraps after
    // six: k = 6 expects 0 and k = 7 expects 1.
    for (int k = 2; k <= 7; ++k) {
        m.form.Timer1Timer();
        EXPECT_EQ(m.form.model().stap, k % 6);
    }

    // A right-column group tile puts the list's right edge at the tile's.
    m.beweeg(midden(m.tegel(6).vlak));
    EXPECT_FALSE(m.tegel(2).actief);
    // The loop left the step at 1, so 0 proves that moving to another tile restarts the animation.
    EXPECT_EQ(m.form.model().stap, 0);
    // QRect::right() is x + width - 1, hence the + 1 to get the real edge.
    EXPECT_EQ(m.form.LMDSimplePanel1->geometry().right() + 1, m.tegel(6).vlak.right + 4);

    // Choosing from the list: the entry under the pointer.
    QWidget* lijst = m.form.ListBox1->viewport();
    // Item views take mouse events on their viewport, so the list itself is no target. Here y =
    // 31, inside the third row (28 to 41), which is row 2.
    QTest::mouseMove(lijst, QPoint(20, 2 * 14 + 3));
    EXPECT_EQ(m.form.ListBox1->currentRow(), 2);
    QTest::mouseClick(lijst, Qt::LeftButton, {}, QPoint(20, 2 * 14 + 3));
    EXPECT_TRUE(m.gesloten());
    EXPECT_EQ(menukeuze, 5030);
    EXPECT_EQ(menuniveau, 0);
}

TEST(TileMenuWindow, HoverEndsOffTheTilesAndSlotTenNeverHovers)
{
    menustart(10);
    Menu m(-1);
    m.beweeg(midden(m.tegel(3).vlak));
    EXPECT_EQ(m.form.model().actieftegel, 3);
    m.beweeg(QPoint(5, 5));
    EXPECT_EQ(m.form.model().actieftegel, -1);
    EXPECT_FALSE(m.form.Timer1->isActive());
    EXPECT_EQ(m.form.cursor().shape(), Qt::ArrowCursor);

    m.beweeg(midden(m.tegel(10).vlak));
    EXPECT_EQ(m.form.model().actieftegel, -1);
    EXPECT_FALSE(m.tegel(10).actief);
    EXPECT_EQ(m.form.cursor().shape(), Qt::ArrowCursor);
    // The tenth tile ignores hovering but still takes a click: it selects list entry 9, one less
    // than the tile number, and moves to level 0 with the window open.
    m.klik(m.tegel(10).vlak);
    EXPECT_TRUE(m.form.isVisible());
    EXPECT_EQ(instelling, instellijst->items(9));
    EXPECT_EQ(m.form.model().niveau, 0);
}

TEST(TileMenuWindow, ButtonsStartScreenAndKeys)
{
    menustart(1, profiel(true));
    int over = 0, hulp = 0, instellingen = 0;
    menudiensten().toonover = [&] { ++over; };
    // Adds the context instead of counting calls, so the 1 expected below also checks the context
    // handed over.
    menudiensten().toonhulp = [&](int context) { hulp += context; };
    menudiensten().instellingenmetwachtwoord = [&] { ++instellingen; };

    Menu start(-2);
    start.klik(start.form.geometrie().knopvlak[knopInfo]);
    start.klik(start.form.geometrie().knopvlak[knopHelp]);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(hulp, 1);
    EXPECT_EQ(start.form.model().niveau, -2);
    // A click beside the buttons leaves the start screen for the main menu without making a
    // choice.
    start.klik(QPoint(400, 300));
    EXPECT_EQ(start.form.model().niveau, 0);
    EXPECT_EQ(menukeuze, -2);

    // Main menu button; Ctrl+P only on the main menu.
    Menu groep(5000);
    QTest::keyClick(&groep.form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(instellingen, 0);
    groep.klik(groep.form.geometrie().knopvlak[knopHoofdmenu]);
    EXPECT_EQ(groep.form.model().niveau, 0);
    QTest::keyClick(&groep.form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(instellingen, 1);
    groep.klik(groep.form.geometrie().knopvlak[knopProfielen]);
    EXPECT_EQ(instellingen, 2);

    // Any key on the profile level hands 0 back to the launcher.
    menustart(3);
    Menu profielen(-1);
    QTest::keyClick(&profielen.form, Qt::Key_A);
    EXPECT_TRUE(profielen.gesloten());
    EXPECT_EQ(menukeuze, 0);
    EXPECT_EQ(menuniveau, -1);
}

TEST(TileMenuWindow, StopAndCloseBoxAskAsTheSwitchesSay)
{
    menustart(1, profiel(true));
    bool gewijzigd = true;
    // Captures the flag by reference, so clearing gewijzigd further down changes the answer
    // without a new hook.
    menudiensten().huidigesetupgewijzigd = [&] { return gewijzigd; };
    pm::test::ScriptedDialogs dialogen;
    Menu m(0);
    dialogen.answer(mrNo);
    m.klik(m.form.geometrie().knopvlak[knopStop]);
    EXPECT_TRUE(m.form.isVisible());
    EXPECT_EQ(dialogen.lastText(), "Quorvel going to stop. Change in file are lost.\nContinue?");

    // The close box on a group level reached from the main menu goes back to the main menu.
    m.klik(m.tegel(9).vlak);
    EXPECT_EQ(m.form.model().niveau, 3000);
    EXPECT_FALSE(m.form.model().knopzichtbaar(knopStop));
    // Going back is not stopping, so no second question may appear: the dialog count stays at 1.
    m.form.close();
    EXPECT_TRUE(m.form.isVisible());
    EXPECT_EQ(m.form.model().niveau, 0);
    EXPECT_EQ(dialogen.shown().size(), 1u);

    gewijzigd = false;
    instelling->zetschakelaar(sw::stoppen, false);
    m.form.close();
    EXPECT_TRUE(m.gesloten());
    EXPECT_EQ(menukeuze, -1);
    EXPECT_EQ(dialogen.shown().size(), 1u);
}
