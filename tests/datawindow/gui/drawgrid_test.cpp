/*
 * Drives a shown grid with simulated keys and checks its in-place editor and its notice of a
 * changed top-left cell. A shared fixture owns the grid and records what the callbacks deliver,
 * and the tests compare those records with the grid's state.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "datawindow/gui/drawgrid.h"

using namespace pm;

namespace {

class Rooster {
public:
    Rooster()
    {
        grid.setColCount(4);
        grid.setRowCount(40);
        grid.OnSetEditText = [this](int, int, const QString& t) { gegeven << t; };
        grid.OnTopLeftChanged = [this] { ++verschoven; };
        grid.resize(300, 200);
        grid.show();
        grid.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }
    void toets(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void typ(const char* t) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(t)); }

    TDrawGrid grid;
    QStringList gegeven;
    int verschoven = 0;
};

} // namespace

TEST(DrawGrid, TheEditorKeepsTheKeysThatMoveInItsText)
{
    Rooster r;
    r.grid.setCell(1, 1);
    r.typ("ab");
    ASSERT_TRUE(r.grid.EditorMode());
    r.toets(Qt::Key_Left);
    EXPECT_TRUE(r.grid.EditorMode());
    // Two typed letters put the caret at 2 and Left takes it to 1, so the c typed next lands
    // between a and b.
    EXPECT_EQ(r.grid.InplaceEditor()->cursorPosition(), 1);
    r.typ("c");
    r.toets(Qt::Key_Return);
    EXPECT_FALSE(r.grid.EditorMode());
    EXPECT_EQ(r.gegeven, QStringList{QStringLiteral("acb")});
}

TEST(DrawGrid, OnlyAScrollTellsTheOwnerTheTopLeftChanged)
{
    Rooster r;
    r.grid.setRow(3);
    EXPECT_EQ(r.verschoven, 0);
    r.grid.setRow(39);
    EXPECT_EQ(r.verschoven, 1);
    EXPECT_GT(r.grid.TopRow(), 1);
    // Row 38 is already in view after the jump to 39.
    r.grid.setRow(38);
    EXPECT_EQ(r.verschoven, 1);
}
