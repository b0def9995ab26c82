/*
 * Tests the list grid, mostly through a small label window that supplies its cell texts and judges
 * what is typed. Simulated keys and mouse actions go to the grid or its open editor; the grid
 * hands an edited text to the window's handler, which stores it in the label list and sets
 * geaccepteerd, or returns and so refuses it. The tests then compare the list, the cursor, the
 * editor state and the counted callbacks. The last test runs random key sequences beside a plain
 * vector that must stay equal to the list.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <random>
#include <gtest/gtest.h>

#include "core/gui/lgrid.h"
#include "core/labels.h"

using namespace pm;

namespace {

// A value-label window in miniature: column 1 the value (a whole number), column 2 the text
// (not empty); the handler refuses anything else.
class LabelWindow {
public:
    // With kolommodus 0 the items are rows and the three columns are the fixed one, the value and
    // the text; otherwise rows and columns trade places. The window must be active before the
    // tests send keys, because doel follows the application's focus.
    explicit LabelWindow(int kolommodus = 0)
    {
        grid.kolommodus = kolommodus;
        if (kolommodus == 0)
            grid.setColCount(3);
        else
            grid.setRowCount(3);
        grid.OnGetEditText = [this](int c, int r) { return veld(c, r); };
        // Acceptance must be stated: only the last line sets geaccepteerd, so each early return is
        // a refusal and leaves the label as it was. The text is recorded before it is judged, so
        // gevraagd also holds the refused ones.
        grid.onendedit = [this](int c, int r, const QString& v) {
            gevraagd.push_back(v);
            tlabelrec& l = labels[item(c, r)];
            if (veldnr(c, r) == 1) {
                bool ok = false;
                const int w = v.toInt(&ok);
                if (!ok)
                    return;
                l.waarde = w;
            } else {
                if (v.isEmpty())
                    return;
                l.tekst = v;
            }
            grid.geaccepteerd = 1;
        };
        grid.beep = [this] { ++beeps; };
        grid.oninsertregel = [this] { ++invoegingen; };
        grid.onverwijderregel = [this] { ++verwijderingen; };
        grid.resize(400, 300);
        grid.show();
        grid.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }

    // Adds to the labels already present and only then attaches the list, so the grid takes its
    // size from the filled list.
    void zet(std::initializer_list<std::pair<std::int32_t, const char*>> items)
    {
        for (auto [w, t] : items)
            labels.voegtoe(w, t);
        grid.zetlijst(&labels);
    }

    // Keys go where the user's keys would: the editor when it has the focus, else the grid.
    QWidget* doel() const
    {
        // Looked up anew for each key, because a key can open or close the editor and so move the
        // focus between two characters.
        QWidget* f = QApplication::focusWidget();
        EXPECT_TRUE(f == &grid || f == grid.InplaceEditor()) << "focus left the grid";
        return f ? f : const_cast<TListGrid*>(&grid);
    }
    void typ(const QString& t)
    {
        for (QChar c : t)
            QTest::keyClick(doel(), c.toLatin1());
    }
    void toets(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(doel(), k, m); }
    void klik(int c, int r)
    {
        // The click lands at the cell's centre in viewport coordinates, so the cell has to be
        // scrolled into sight.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(c, r).center());
    }
    QString editortekst() const { return grid.InplaceEditor()->text(); }
    bool alwaysShow() const { return grid.Options() & TListGrid::goAlwaysShowEditor; }

    TListGrid grid;
    tlabellist labels;
    std::vector<QString> gevraagd;
    int beeps = 0;
    int invoegingen = 0;
    int verwijderingen = 0;

private:
    // Items count from 0 and cells from 1 after the fixed row or column: row 3 is item 2, or
    // column 3 in column mode.
    int item(int c, int r) const { return (grid.kolommodus == 0 ? r : c) - 1; }
    int veldnr(int c, int r) const { return grid.kolommodus == 0 ? c : r; }
    QString veld(int c, int r) const
    {
        // A cell beyond the list reads as empty, and so does a value that is still undefined; the
        // undefined number itself is not shown.
        if (item(c, r) >= labels.Count())
            return QString();
        const tlabelrec& l = labels[item(c, r)];
        if (veldnr(c, r) == 1)
            return l.waarde == ongedefinieerdint ? QString() : QString::number(l.waarde);
        return l.tekst;
    }
};

// The grid puts an empty item into the list itself, so there is a row to type in. RowCount is 2
// because the header row counts too.
TEST(ListGrid, AttachingAnEmptyListGivesOneEmptyRow)
{
    LabelWindow w;
    w.grid.zetlijst(&w.labels);
    EXPECT_EQ(w.labels.Count(), 1);
    EXPECT_TRUE(w.labels.isleeg(0));
    EXPECT_EQ(w.grid.RowCount(), 2);
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_EQ(w.grid.geaccepteerd, 1);
    EXPECT_EQ(w.grid.editRow(), -1);
}

// The cursor's cell is scrolled fully into sight: down onto the row the viewport cuts off, and
// back to the first scrolled column after the columns scrolled right.
TEST(ListGrid, TheCursorCellScrollsIntoSight)
{
    TListGrid grid;
    grid.setColCount(12);
    grid.setRowCount(30);
    grid.resize(300, 190);
    grid.show();
    const QRect beeld = grid.viewport()->rect();
    // The number of rows that fit whole, header included, is also the index of the first row that
    // does not. If seven fit, they are rows 0 to 6, row 7 is cut off and a page is 6 rows.
    const int onder = beeld.height() / grid.DefaultRowHeight();
    ASSERT_FALSE(beeld.contains(grid.CellRect(1, onder))) << "the row below the last whole one is cut off";
    // A page of the bar is the rows shown whole below the header row.
    EXPECT_EQ(grid.verticalScrollBar()->pageStep(), onder - 1);
    grid.setRow(onder);
    EXPECT_TRUE(beeld.contains(grid.CellRect(1, onder)));
    // Showing the cut-off row pushed row 1 out at the top, and a cell that is scrolled away has a
    // null rectangle.
    EXPECT_TRUE(grid.CellRect(1, 1).isNull());
    grid.setCol(11);
    EXPECT_TRUE(beeld.contains(grid.CellRect(11, onder)));
    ASSERT_TRUE(grid.CellRect(1, onder).isNull());
    grid.setCol(1);
    EXPECT_TRUE(beeld.contains(grid.CellRect(1, onder)));
}

// Each column starts where the one before it ends, at its own width, and each row one row height
// below the one before; a cell outside the grid has no rectangle.
TEST(ListGrid, CellsLieSideBySideAtTheirWidths)
{
    TListGrid grid;
    grid.setColCount(3);
    grid.setRowCount(4);
    grid.setColWidth(0, 30);
    grid.setColWidth(1, 50);
    grid.setDefaultRowHeight(20);
    // Cell 2,3 starts at x = 30 + 50 = 80 and y = 3 * 20 = 60. Its width of 64 is the default, as
    // column 2 is given none. The empty rectangles belong to indices just outside the 3 by 4 grid.
    const struct {
        int c, r;
        QRect rect;
    } gevallen[] = {
        {0, 0, {0, 0, 30, 20}}, {1, 0, {30, 0, 50, 20}}, {2, 3, {80, 60, 64, 20}},
        {-1, 0, {}},            {3, 0, {}},              {0, -1, {}},
        {0, 4, {}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(grid.CellRect(g.c, g.r), g.rect) << "cell " << g.c << "," << g.r;
}

// A drag as the mouse makes it: pressed on one cell, moved, released on another.
void sleep(LabelWindow& w, QPoint van, QPoint naar)
{
    QWidget* vp = w.grid.viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, van);
    // Built by hand so that it reports no newly pressed button but the left one as held down,
    // which is what a move during a drag looks like.
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(naar), vp->mapToGlobal(QPointF(naar)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &beweeg);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, naar);
}

TEST(ListGrid, DraggingAnItemOntoAnotherHandsBothToTheOwner)
{
    LabelWindow w;
    w.zet({{1, "One"}, {2, "Two"}, {3, "Three"}});
    std::vector<std::pair<int, int>> zetten;
    // The grid reports row numbers and leaves the change to the owner, who subtracts 1 to get
    // items: dragging row 3 onto row 1 exchanges items 2 and 0.
    w.grid.onrowmoved = [&](int van, int naar) {
        zetten.emplace_back(van, naar);
        w.labels.Exchange(van - 1, naar - 1);
    };
    // Without row moving a drag only selects.
    sleep(w, w.grid.CellRect(0, 3).center(), w.grid.CellRect(0, 1).center());
    EXPECT_TRUE(zetten.empty());

    w.grid.setOptions(w.grid.Options() | TListGrid::goRowMoving);
    sleep(w, w.grid.CellRect(0, 3).center(), w.grid.CellRect(0, 1).center());
    ASSERT_EQ(zetten.size(), 1u);
    EXPECT_EQ(zetten[0], std::make_pair(3, 1));
    EXPECT_EQ(w.labels[0].tekst, "Three");
    EXPECT_EQ(w.labels[2].tekst, "One");

    // With a fixed column only its cells start a drag; the header and the same row move nothing.
    sleep(w, w.grid.CellRect(1, 3).center(), w.grid.CellRect(1, 1).center());
    sleep(w, w.grid.CellRect(0, 2).center(), w.grid.CellRect(0, 0).center());
    sleep(w, w.grid.CellRect(0, 2).center(), w.grid.CellRect(0, 2).center());
    // Still the one move from before, so none of the three drags above reached the owner.
    EXPECT_EQ(zetten.size(), 1u);

    // Without a fixed column any cell of the item starts it.
    w.grid.setFixedCols(0);
    sleep(w, w.grid.CellRect(1, 1).center(), w.grid.CellRect(1, 2).center());
    ASSERT_EQ(zetten.size(), 2u);
    EXPECT_EQ(zetten[1], std::make_pair(1, 2));
}

// A move first has the pending text checked. "abc" is no number, so the handler refuses it, the
// owner hears of no move and the editor stays open for correction.
TEST(ListGrid, ARefusedTextStopsAMove)
{
    LabelWindow w;
    w.zet({{1, "One"}, {2, "Two"}});
    int zetten = 0;
    w.grid.onrowmoved = [&](int, int) { ++zetten; };
    w.grid.setOptions(w.grid.Options() | TListGrid::goRowMoving);
    w.typ("abc");
    w.grid.verplaatsregel(2, 1);
    EXPECT_EQ(zetten, 0);
    EXPECT_EQ(w.grid.geaccepteerd, 0);
    EXPECT_TRUE(w.grid.EditorMode());
}

TEST(ListGrid, TheOwnerCanDropAKey)
{
    LabelWindow w;
    w.zet({{1, "One"}});
    std::vector<QChar> gezien;
    // The key comes by reference, before it takes effect: setting it to a null character drops it.
    // Enter passes through here as well, as a carriage return.
    w.grid.OnKeyPress = [&](QChar& k) {
        gezien.push_back(k);
        if (k == QChar('x')) k = QChar();
    };
    // Typing on a filled cell replaces its text, so the old value 1 is gone; with the x dropped,
    // 42 remains.
    w.typ("4x2");
    EXPECT_EQ(w.editortekst(), "42");
    w.toets(Qt::Key_Return);
    EXPECT_EQ(w.labels[0].waarde, 42);
    EXPECT_EQ(gezien, (std::vector<QChar>{'4', 'x', '2', '\r'}));
}

TEST(ListGrid, RefusedTextKeepsTheEditorOpen)
{
    LabelWindow w;
    w.zet({{1, "One"}, {2, "Two"}});
    w.typ("abc");
    EXPECT_TRUE(w.grid.EditorMode());
    EXPECT_EQ(w.grid.geaccepteerd, 0);

    // Leaving the row is what triggers the check. The refusal holds the cursor in place and keeps
    // the typed text in the editor, while the label keeps its old value.
    w.toets(Qt::Key_Down);
    ASSERT_EQ(w.gevraagd.size(), 1u);
    EXPECT_EQ(w.gevraagd.front(), "abc");
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_TRUE(w.grid.EditorMode());
    // A refusal switches on goAlwaysShowEditor; accepting a corrected text, or Escape, switches it
    // off again.
    EXPECT_TRUE(w.alwaysShow());
    EXPECT_EQ(w.editortekst(), "abc");
    EXPECT_EQ(w.labels[0].waarde, 1);

    // Neither a click elsewhere nor an arrow key leaves the cell while the text is refused.
    w.klik(2, 2);
    w.toets(Qt::Key_Right);
    EXPECT_EQ(w.grid.Col(), 1);
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_EQ(w.grid.geaccepteerd, 0);

    // Correcting the text lets Enter store it and move on.
    w.grid.InplaceEditor()->selectAll();
    w.typ("5");
    // In row mode Enter goes from the value to the text of the same item, so the column changes
    // and the row does not.
    w.toets(Qt::Key_Return);
    EXPECT_EQ(w.labels[0].waarde, 5);
    EXPECT_EQ(w.grid.Col(), 2);
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_FALSE(w.alwaysShow());
    EXPECT_FALSE(w.grid.EditorMode());
}

// Escape must also undo the state a refusal leaves behind, or the cursor would stay locked: the
// following Down moves on freely, and the label still holds 1.
TEST(ListGrid, EscapeGivesUpARefusedText)
{
    LabelWindow w;
    w.zet({{1, "One"}, {2, "Two"}});
    w.typ("abc");
    w.toets(Qt::Key_Down);
    ASSERT_TRUE(w.alwaysShow());
    w.toets(Qt::Key_Escape);
    EXPECT_FALSE(w.grid.EditorMode());
    EXPECT_FALSE(w.alwaysShow());
    w.toets(Qt::Key_Down);
    EXPECT_EQ(w.grid.Row(), 2);
    EXPECT_FALSE(w.grid.EditorMode());
    EXPECT_EQ(w.labels[0].waarde, 1);
}

TEST(ListGrid, FetchAfterARefusalGivesTheRefusedText)
{
    LabelWindow w;
    w.zet({{1, "One"}});
    w.typ("x");
    w.grid.bevestig();
    EXPECT_EQ(w.grid.geaccepteerd, 0);
    // This read has a side effect, so the order of these lines matters. After a refusal the first
    // fetch returns the refused text and sets geaccepteerd back to 1; the second returns the
    // stored value.
    EXPECT_EQ(w.grid.GetEditText(1, 1), "x");
    EXPECT_EQ(w.grid.geaccepteerd, 1);
    EXPECT_EQ(w.grid.GetEditText(1, 1), "1");
}

// Here Escape comes before any check, so the text is discarded without the handler ever being
// asked.
TEST(ListGrid, EscapeDropsTheTypedText)
{
    LabelWindow w;
    w.zet({{1, "One"}, {2, "Two"}});
    w.typ("junk");
    w.toets(Qt::Key_Escape);
    EXPECT_FALSE(w.grid.EditorMode());
    EXPECT_EQ(w.grid.geaccepteerd, 1);
    w.toets(Qt::Key_Down);
    EXPECT_TRUE(w.gevraagd.empty());
    EXPECT_EQ(w.grid.Row(), 2);
    EXPECT_EQ(w.labels[0].waarde, 1);
}

TEST(ListGrid, EditsWithoutCharacterKeysAreCheckedToo)
{
    LabelWindow w;
    w.zet({{1, "One"}, {2, "Two"}});
    w.toets(Qt::Key_Right);
    // F2 opens the editor on the existing text with all of it selected, so the one Delete empties
    // it. The empty text still counts as an edit and is offered to the handler, which refuses it.
    w.toets(Qt::Key_F2);
    ASSERT_TRUE(w.grid.EditorMode());
    EXPECT_EQ(w.editortekst(), "One");
    w.toets(Qt::Key_Delete); // removes the selected text
    w.toets(Qt::Key_Down);
    ASSERT_EQ(w.gevraagd.size(), 1u) << "one refusal, not a second one for the selection";
    EXPECT_EQ(w.gevraagd.front(), "");
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_EQ(w.labels[0].tekst, "One");
}

// A new item is appended only when the last one is complete. Value 5 without a text is not, so
// neither Enter nor Down gets past it; once "Five" is filled in, Enter appends and puts the cursor
// in the value column of the new row.
TEST(ListGrid, AppendingPastTheLastRow)
{
    LabelWindow w;
    w.zet({{5, ""}});
    // Enter in the last column of an incomplete last item stays put.
    w.toets(Qt::Key_Right);
    w.toets(Qt::Key_Return);
    EXPECT_EQ(w.labels.Count(), 1);
    EXPECT_EQ(w.grid.Col(), 2);
    // Down on it stays put as well.
    w.toets(Qt::Key_Down);
    EXPECT_EQ(w.labels.Count(), 1);
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_EQ(w.invoegingen, 0);

    w.typ("Five");
    w.toets(Qt::Key_Return);
    EXPECT_EQ(w.labels.Count(), 2);
    EXPECT_EQ(w.grid.RowCount(), 3);
    EXPECT_EQ(w.grid.Row(), 2);
    EXPECT_EQ(w.grid.Col(), 1);

    w.typ("6");
    w.toets(Qt::Key_Return);
    w.typ("Six");
    w.toets(Qt::Key_Right); // at the end of the text: leaves the editor, stays in the last column
    w.toets(Qt::Key_Down);
    EXPECT_EQ(w.labels[1].tekst, "Six");
    EXPECT_EQ(w.labels.Count(), 3);
    EXPECT_EQ(w.grid.Row(), 3);
    EXPECT_EQ(w.grid.Col(), 1);
    // Two items were appended, the first by Enter and the second by Down, yet oninsertregel ran
    // once, so it is no count of the appended items.
    EXPECT_EQ(w.invoegingen, 1);
}

TEST(ListGrid, InsertNeedsACompleteRowAndNoPendingText)
{
    LabelWindow w;
    w.zet({{1, "A"}, {ongedefinieerdint, ""}});
    w.toets(Qt::Key_Down);
    // The cursor is on the item without value or text, so the insert is refused with a beep.
    w.toets(Qt::Key_Insert);
    EXPECT_EQ(w.beeps, 1);
    EXPECT_EQ(w.labels.Count(), 2);
    EXPECT_EQ(w.invoegingen, 0);

    w.toets(Qt::Key_Up);
    w.typ("7");
    // Here the row is complete but "7" is still being typed. The insert is blocked without a beep,
    // and works once Escape has dropped the text.
    w.toets(Qt::Key_Insert);
    EXPECT_EQ(w.labels.Count(), 2) << "a pending text blocks the insert";
    EXPECT_EQ(w.beeps, 1);

    w.toets(Qt::Key_Escape);
    w.toets(Qt::Key_Insert);
    EXPECT_EQ(w.labels.Count(), 3);
    EXPECT_EQ(w.grid.RowCount(), 4);
    // The new item takes the cursor's place and the old one moves down, so the cursor stays on row
    // 1.
    EXPECT_EQ(w.grid.Row(), 1);
    EXPECT_TRUE(w.labels.isleeg(0));
    EXPECT_EQ(w.labels[1].tekst, "A");
    EXPECT_EQ(w.invoegingen, 1);
}

TEST(ListGrid, DeletingRows)
{
    LabelWindow w;
    w.zet({{1, "A"}, {2, "B"}, {3, "C"}});
    w.toets(Qt::Key_Down);
    w.toets(Qt::Key_Down);
    ASSERT_EQ(w.grid.Row(), 3);
    w.typ("pending");
    // Control makes Delete remove the whole row, even from within the open editor; without it the
    // key only edits the text.
    w.toets(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.labels.geefall_tekst(), "1 A  2 B  ");
    EXPECT_EQ(w.grid.Row(), 2) << "the last row went, the cursor moves up";
    EXPECT_EQ(w.grid.RowCount(), 3);
    EXPECT_EQ(w.grid.geaccepteerd, 1);
    EXPECT_FALSE(w.grid.EditorMode());
    EXPECT_TRUE(w.gevraagd.empty()) << "the pending text was dropped, not checked";

    w.toets(Qt::Key_Up);
    // With a row left below, the cursor keeps its number and now stands on the item that moved up.
    w.toets(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.labels.geefall_tekst(), "2 B  ");
    EXPECT_EQ(w.grid.Row(), 1);

    w.toets(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.labels.Count(), 1);
    EXPECT_TRUE(w.labels.isleeg(0)) << "the only item is replaced by an empty one";
    EXPECT_EQ(w.grid.RowCount(), 2);
    // Replacing the only item by an empty one also counts as a deletion.
    EXPECT_EQ(w.verwijderingen, 3);
}

// Items are columns here, so Right does what Down does in row mode: it goes to the next item and
// appends one only after a complete last item. ColCount is one more than the number of items
// because of the fixed column.
TEST(ListGrid, ColumnModeTradesRowsForColumns)
{
    LabelWindow w(1);
    w.zet({{1, "A"}});
    EXPECT_EQ(w.grid.ColCount(), 2);
    EXPECT_EQ(w.grid.Col(), 1);
    EXPECT_EQ(w.grid.Row(), 1);
    w.toets(Qt::Key_Return); // value field: on to the text field below
    EXPECT_EQ(w.grid.Row(), 2);
    w.toets(Qt::Key_Right); // last item complete: appends one
    EXPECT_EQ(w.labels.Count(), 2);
    EXPECT_EQ(w.grid.ColCount(), 3);
    EXPECT_EQ(w.grid.Col(), 2);
    EXPECT_EQ(w.grid.Row(), 1);
    w.toets(Qt::Key_Right); // the new item is empty: no further column
    EXPECT_EQ(w.labels.Count(), 2);
    EXPECT_EQ(w.grid.Col(), 2);
}

} // namespace

namespace {

// Seeded random key sequences against a plain vector that follows the same rules.
TEST(ListGrid, RandomEditSequencesMatchASimpleModel)
{
    struct Item {
        std::int32_t waarde;
        QString tekst;
        bool compleet() const { return waarde != ongedefinieerdint && !tekst.isEmpty(); }
        // The checks below compare whole items, value and text together.
        bool operator==(const Item&) const = default;
    };
    // The fixed seed gives the same sequences on each run, and taking the remainder of the
    // generator's own output avoids distributions, whose results differ between libraries. A
    // failure can therefore be repeated from its reported series and step.
    std::mt19937 gen(20261221);
    for (int reeks = 0; reeks < 20; ++reeks) {
        LabelWindow w;
        w.zet({});
        // The model starts with one empty item, as the grid makes of an empty list.
        std::vector<Item> model{{ongedefinieerdint, QString()}};
        int rij = 1;
        for (int stap = 0; stap < 30; ++stap) {
            // The size before the step; the cases below compare with it after the model may
            // already have grown or shrunk.
            const int n = static_cast<int>(model.size());
            switch (gen() % 5) {
            case 0:
                w.toets(Qt::Key_Up);
                rij = std::max(1, rij - 1);
                break;
            case 1:
                w.toets(Qt::Key_Down);
                // Below the last row Down appends only when the last item is complete, and
                // otherwise does nothing.
                if (rij < n)
                    ++rij;
                else if (model.back().compleet()) {
                    model.push_back({ongedefinieerdint, QString()});
                    ++rij;
                }
                break;
            case 2:
                w.toets(Qt::Key_Insert);
                // rij stays as it is, since the cursor ends up on the inserted item.
                if (model[static_cast<std::size_t>(rij - 1)].compleet())
                    model.insert(model.begin() + (rij - 1), Item{ongedefinieerdint, QString()});
                break;
            case 3:
                w.toets(Qt::Key_Delete, Qt::ControlModifier);
                if (n == 1) {
                    model[0] = {ongedefinieerdint, QString()};
                } else {
                    model.erase(model.begin() + (rij - 1));
                    // Only deleting the last row moves the cursor: with three items and the cursor
                    // on 3, two remain and it goes to 2.
                    if (rij == n)
                        --rij;
                }
                break;
            default: {
                // Fill the current item: value, Enter, text, Enter (which moves to the next row).
                const int waarde = static_cast<int>(gen() % 100);
                const QString tekst = QString(QChar('a' + static_cast<char>(gen() % 26)));
                // The fill must begin in the value column, as Enter then leads to the text.
                w.grid.setCol(1);
                w.typ(QString::number(waarde));
                w.toets(Qt::Key_Return);
                w.typ(tekst);
                w.toets(Qt::Key_Return);
                model[static_cast<std::size_t>(rij - 1)] = {waarde, tekst};
                // Enter after the text of the last item appends an empty one. On an earlier row it
                // only moves down, so the model grows in the first case and rij rises in both.
                if (rij == n)
                    model.push_back({ongedefinieerdint, QString()});
                ++rij;
                break;
            }
            }
            // Checked after each step, sizes before items, so that the loop below cannot index
            // past the model and a difference is reported at the step that caused it.
            ASSERT_EQ(w.labels.Count(), static_cast<int>(model.size())) << reeks << '/' << stap;
            for (int i = 0; i < w.labels.Count(); ++i)
                ASSERT_EQ((Item{w.labels[i].waarde, w.labels[i].tekst}), model[static_cast<std::size_t>(i)])
                    << reeks << '/' << stap << " item " << i;
            ASSERT_EQ(w.grid.Row(), rij) << reeks << '/' << stap;
            ASSERT_EQ(w.grid.RowCount(), w.labels.Count() + 1);
        }
    }
}

} // namespace
