/*
 * Drives question tables with real mouse and key events and checks cell flags, caret positions and
 * drawn pixels. vragenpagina() writes a page with three tables to RTF, Opgezet loads it into a
 * shown editor or viewer with the hooks attached, and the helpers turn a table, row and column
 * into a click point or a short state string. In the editor a click on a radio or check cell
 * changes the key as well as the selection; in the viewer it changes the selection alone. A rank
 * cell gets both flags in either.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <QTextTable>
#include <gtest/gtest.h>

#include "testsupport.h"
#include <iostream>

#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/rtfwriter.h"
#include "survey/gui/enqregistry.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"
#include "survey/vraagtabel/vraagtabel.h"

using namespace pm;

namespace {

// Three question tables: radio cells (the second is the key), check cells (first and third
// are keys) and a rank grid of two rows; every answer cell with a short text.
QByteArray vragenpagina()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Favourite colour?");
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellPadding(4);
    tf.setCellSpacing(0);
    tf.setWidth(QTextLength(QTextLength::FixedLength, 420));
    // Both lists are read by cell number, row by row, so they need at least rijen * 3 entries. The
    // checked flag is set and the selected flag is not, so a loaded page starts with a key but
    // without answers.
    auto tabel = [&](int rijen, const std::vector<std::pair<trvcelloptions, bool>>& cellen, const QStringList& teksten) {
        QTextCursor end(&doc);
        end.movePosition(QTextCursor::End);
        QTextTable* t = end.insertTable(rijen, 3, tf);
        for (int i = 0; i < rijen * 3; ++i) {
            QTextTableCell cel = t->cellAt(i / 3, i % 3);
            zetcelsoort(cel, cellen[i].first);
            zetcelvlag(cel, celprop::checked, cellen[i].second);
            cel.firstCursorPosition().insertText(teksten[i]);
        }
        // This text follows the table, so the next table is inserted after a paragraph and stays a
        // separate frame.
        QTextCursor na(&doc);
        na.movePosition(QTextCursor::End);
        na.insertText("Next question");
    };
    tabel(1, {{rvcRadio, false}, {rvcRadio, true}, {rvcRadio, false}}, {"red", "green", "blue"});
    tabel(1, {{rvcCheck, true}, {rvcCheck, false}, {rvcCheck, true}}, {"tea", "coffee", "milk"});
    tabel(2, {{rvcCDefault, false}, {rvcmulti, false}, {rvcmulti, false}, {rvcCDefault, false}, {rvcmulti, false},
              {rvcmulti, false}},
          {"lessons", "", "", "breaks", "", ""});
    return writeRtf(doc);
}

QTextTable* tabel(QTextEdit& view, int i)
{
    // value() gives null past the last table and the cast passes that on. Most callers dereference
    // the result, so the index must exist; here 0 is the radio, 1 the check and 2 the rank table.
    return qobject_cast<QTextTable*>(view.document()->rootFrame()->childFrames().value(i));
}

RichCellRef ref(QTextEdit& view, int t, int r, int k)
{
    // The cells are asked for again on each call, so a rectangle used for a click or a pixel fits
    // the layout of that moment. An empty reference means that no cell matched.
    for (const RichCellRef& c : richCells(*view.document()))
        if (c.table == tabel(view, t) && c.row == r && c.column == k)
            return c;
    return {};
}

QPoint instrook(QTextEdit& view, int t, int r, int k)
{
    const RichCellRef c = ref(view, t, r, k);
    // The point lies 11 pixels from the cell's left edge at half its height, on the glyph in the
    // strip. A cell at (20, 100) that is 24 high gives (31, 112).
    return (c.rect.topLeft() + QPointF(11, c.rect.height() / 2)).toPoint();
}

QPoint buitenstrook(QTextEdit& view, int t, int r, int k)
{
    const RichCellRef c = ref(view, t, r, k);
    // At 60 pixels from the left edge the point is past the strip but still inside the cell, as
    // three columns share a table 420 wide.
    return (c.rect.topLeft() + QPointF(60, c.rect.height() / 2)).toPoint();
}

bool vlag(QTextEdit& view, int t, int r, int k, const QString& naam)
{
    return celvlag(tabel(view, t)->cellAt(r, k), naam);
}

// "cs" per cell of a table row: c rvchecked, s rvselected, - neither.
std::string toestand(QTextEdit& view, int t, int r)
{
    // Two flags give four marks, put apart by spaces for three columns. A key in the middle and a
    // chosen last cell read "- c s".
    std::string s;
    for (int k = 0; k < 3; ++k) {
        const bool c = vlag(view, t, r, k, celprop::checked), g = vlag(view, t, r, k, celprop::selected);
        s += c && g ? "cs" : c ? "c" : g ? "s" : "-";
        if (k < 2)
            s += ' ';
    }
    return s;
}

QString rendermap()
{
    return pm::test::renderFolder(QStringLiteral("survey"));
}

// One fixture serves both the editor and the viewer, so the two can be compared on the same page.
template <class View> struct Opgezet {
    View view{nullptr, enqueteregistry()};
    tvraagtabelhooks hooks{&view};
    Opgezet()
    {
        // The tests send right clicks themselves, and a context menu opened by one could get in
        // the way.
        view.setContextMenuPolicy(Qt::NoContextMenu);
        view.resize(520, 360);
        // The hooks are attached before loading and showing, so they are in place for the first
        // layout and paint.
        view.setCellHooks(&hooks);
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(view.loadRtf(vragenpagina()));
        view.show();
        // Click points and grabbed pixels depend on a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // The event goes to the viewport, whose coordinates the cell rectangles use.
    void klik(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(view.viewport(), b, {}, p); }
};

TEST(QuestionTableView, TextStartsAfterTheStrip)
{
    Opgezet<RichTextViewer> o;
    for (int t = 0; t < 3; ++t) {
        // Table 2 is checked in its second row, the other two in their single row; column 1 is an
        // answer cell in each.
        const RichCellRef antwoord = ref(o.view, t, t == 2 ? 1 : 0, 1);
        QTextCursor c(o.view.document());
        c.setPosition(antwoord.cell().firstPosition());
        EXPECT_GE(o.view.cursorRect(c).x() - antwoord.rect.left(), antwoordstrook) << "table " << t;
    }
    // Cell (1, 0) of the rank table holds plain text, so its text must begin closer to the edge
    // than the width of the strip.
    const RichCellRef gewoon = ref(o.view, 2, 1, 0);
    QTextCursor c(o.view.document());
    c.setPosition(gewoon.cell().firstPosition());
    EXPECT_LT(o.view.cursorRect(c).x() - gewoon.rect.left(), antwoordstrook);
}

TEST(QuestionTableView, ClicksInDesignView)
{
    Opgezet<RichTextEditor> o;
    ASSERT_EQ(toestand(o.view, 0, 0), "- c -");
    o.klik(buitenstrook(o.view, 0, 0, 2));
    EXPECT_EQ(toestand(o.view, 0, 0), "- c -") << "outside the strip the caret moves, nothing else";
    EXPECT_EQ(tabel(o.view, 0)->cellAt(o.view.textCursor()).column(), 2);
    o.klik(instrook(o.view, 0, 0, 2));
    EXPECT_EQ(toestand(o.view, 0, 0), "- - cs") << "a new key replaces the old one";
    o.klik(instrook(o.view, 0, 0, 2));
    EXPECT_EQ(toestand(o.view, 0, 0), "- - -") << "a marked radio cell clicked again is cleared";

    o.klik(instrook(o.view, 1, 0, 1));
    EXPECT_EQ(toestand(o.view, 1, 0), "c cs c") << "a check cell toggles its mark and copies it";
    // The first cell was a key without selection. The click toggles the key off and copies that to
    // the selection, giving "-"; toggling the selection itself would have given "cs".
    o.klik(instrook(o.view, 1, 0, 0));
    EXPECT_EQ(toestand(o.view, 1, 0), "- cs c");

    o.klik(buitenstrook(o.view, 2, 0, 2));
    EXPECT_EQ(toestand(o.view, 2, 0), "- - cs") << "a rank cell takes a click anywhere";
    // The mark moves from the third cell to the second within row 0, while row 1 stays empty.
    o.klik(instrook(o.view, 2, 0, 1));
    EXPECT_EQ(toestand(o.view, 2, 0), "- cs -") << "one rank cell per row";
    EXPECT_EQ(toestand(o.view, 2, 1), "- - -");

    // Undoing the last click also gives the mark back to the cell it was taken from.
    o.view.document()->undo();
    EXPECT_EQ(toestand(o.view, 2, 0), "- - cs") << "each click is one undo step";
}

TEST(QuestionTableView, ClicksInTheView)
{
    Opgezet<RichTextViewer> o;
    o.klik(instrook(o.view, 0, 0, 2));
    EXPECT_EQ(toestand(o.view, 0, 0), "- c s") << "the answer is chosen, the key stays";
    o.klik(instrook(o.view, 0, 0, 0));
    EXPECT_EQ(toestand(o.view, 0, 0), "s c -");
    o.klik(buitenstrook(o.view, 0, 0, 2));
    EXPECT_EQ(toestand(o.view, 0, 0), "s c -");

    o.klik(instrook(o.view, 1, 0, 1));
    // The third cell is clicked on and off again, so only the second keeps a selection; the keys
    // in the first and third do not change.
    o.klik(instrook(o.view, 1, 0, 2));
    o.klik(instrook(o.view, 1, 0, 2));
    EXPECT_EQ(toestand(o.view, 1, 0), "c s c");
    o.klik(buitenstrook(o.view, 2, 1, 1));
    EXPECT_EQ(toestand(o.view, 2, 1), "- cs -");
    o.klik(instrook(o.view, 1, 0, 0), Qt::MiddleButton);
    EXPECT_EQ(toestand(o.view, 1, 0), "c s c") << "only the left and right buttons choose";
}

TEST(QuestionTableView, ARightClickInsideASelectedRangeIsLeftToTheView)
{
    Opgezet<RichTextEditor> o;
    QTextTable* t = tabel(o.view, 1);
    QTextCursor c = t->cellAt(0, 0).firstCursorPosition();
    // The selection covers the three cells of the check table, and the next click falls in its
    // middle cell.
    c.setPosition(t->cellAt(0, 2).lastPosition(), QTextCursor::KeepAnchor);
    o.view.setTextCursor(c);
    o.klik(instrook(o.view, 1, 0, 1), Qt::RightButton);
    EXPECT_EQ(toestand(o.view, 1, 0), "c - c");
    EXPECT_TRUE(o.view.textCursor().hasSelection());
    // The radio table lies outside that selection, so this right click acts like a left one and
    // takes the key from the second cell.
    o.klik(instrook(o.view, 0, 0, 0), Qt::RightButton);
    EXPECT_EQ(toestand(o.view, 0, 0), "cs - -") << "outside the selection a right click chooses";
}

TEST(QuestionTableView, ALockedTableTakesNoClicks)
{
    Opgezet<RichTextViewer> o;
    o.klik(instrook(o.view, 0, 0, 0));
    o.klik(instrook(o.view, 1, 0, 1));
    // Locking comes after the answers are given, so the test can show that later clicks neither
    // add an answer nor remove one.
    zetgecontroleerd(*tabel(o.view, 0));
    zetgecontroleerd(*tabel(o.view, 1));
    o.klik(instrook(o.view, 0, 0, 1));
    o.klik(instrook(o.view, 1, 0, 1));
    o.klik(instrook(o.view, 1, 0, 2));
    EXPECT_EQ(toestand(o.view, 0, 0), "s c -");
    EXPECT_EQ(toestand(o.view, 1, 0), "c s c");
    // Clearing removes the answer in the second cell and the lock but keeps the keys: "c s c"
    // becomes "c - c", and the next click can add its own selection.
    wisantwoorden(*tabel(o.view, 1));
    o.klik(instrook(o.view, 1, 0, 2));
    EXPECT_EQ(toestand(o.view, 1, 0), "c - cs") << "cleared, it takes clicks again";
}

TEST(QuestionTableView, TheCaretSkipsRankCells)
{
    Opgezet<RichTextEditor> o;
    QTextTable* t = tabel(o.view, 2);
    // From the end of "lessons" a step to the right would enter the first rank cell; the caret
    // must land in front of "breaks" instead.
    o.view.setTextCursor(t->cellAt(0, 0).lastCursorPosition());
    QTest::keyClick(&o.view, Qt::Key_Right);
    EXPECT_EQ(t->cellAt(o.view.textCursor()).row(), 1);
    EXPECT_EQ(t->cellAt(o.view.textCursor()).column(), 0) << "past both rank cells of the row";
    // Home puts the caret at the start of "breaks", so that Left has to cross the same two rank
    // cells backwards.
    QTest::keyClick(&o.view, Qt::Key_Home);
    QTest::keyClick(&o.view, Qt::Key_Left);
    EXPECT_EQ(t->cellAt(o.view.textCursor()).row(), 0);
    EXPECT_EQ(t->cellAt(o.view.textCursor()).column(), 0);
}

TEST(QuestionTableView, RendersOfEveryCellKind)
{
    const QColor groen(0, 255, 0), rood(255, 0, 0);
    // A point just inside the top right corner shows the cell's background, away from the glyph on
    // the left and the text.
    auto binnen = [](QTextEdit& v, int t, int r, int k) {
        const RichCellRef c = ref(v, t, r, k);
        return (c.rect.topRight() + QPointF(-4, 3)).toPoint();
    };
    {
        // The block closes the editor before the viewer opens.
        Opgezet<RichTextEditor> o;
        // The cell starts as a key without selection. The first click clears it and the second
        // sets both flags.
        o.klik(instrook(o.view, 0, 0, 1)); // a marked key is cleared first
        o.klik(instrook(o.view, 0, 0, 1));
        // Pending paint and layout events are handled before the picture is taken.
        QApplication::processEvents();
        const QImage beeld = o.view.viewport()->grab().toImage();
        ASSERT_TRUE(beeld.save(QDir(rendermap()).filePath("tables-design.png")));
        EXPECT_EQ(beeld.pixelColor(binnen(o.view, 0, 0, 1)), groen) << "the key of a radio table shows green";
        EXPECT_NE(beeld.pixelColor(binnen(o.view, 0, 0, 0)), groen);
        EXPECT_NE(beeld.pixelColor(binnen(o.view, 1, 0, 0)), groen) << "check keys show only their glyph";
        // The marked radio glyph is drawn filled in its centre, the unmarked one is not.
        const QPoint mid = instrook(o.view, 0, 0, 1) + QPoint(0, 0);
        // The centre of the glyph tells the two states apart by lightness, which runs from 0 to
        // 255: filled is below 100, open is above 200.
        EXPECT_LT(beeld.pixelColor(mid).lightness(), 100);
        EXPECT_GT(beeld.pixelColor(instrook(o.view, 0, 0, 0)).lightness(), 200);
    }
    Opgezet<RichTextViewer> o;
    // The answers cover the cases needed after checking: a wrong radio cell, a right and a wrong
    // check cell, and a key in the third check cell that stays unticked.
    o.klik(instrook(o.view, 0, 0, 2));
    o.klik(instrook(o.view, 1, 0, 0));
    o.klik(instrook(o.view, 1, 0, 1));
    o.klik(buitenstrook(o.view, 2, 0, 1));
    QApplication::processEvents();
    QImage beeld = o.view.viewport()->grab().toImage();
    ASSERT_TRUE(beeld.save(QDir(rendermap()).filePath("tables-view.png")));
    EXPECT_NE(beeld.pixelColor(binnen(o.view, 0, 0, 2)), rood) << "no colours before checking";
    EXPECT_LT(beeld.pixelColor(instrook(o.view, 0, 0, 2)).lightness(), 100) << "the view shows the answer";
    EXPECT_GT(beeld.pixelColor(instrook(o.view, 0, 0, 1)).lightness(), 200) << "not the key";

    // Locking the tables is what brings out the colours, so the same points are read once before
    // and once after.
    for (int t = 0; t < 3; ++t)
        zetgecontroleerd(*tabel(o.view, t));
    o.view.viewport()->update();
    QApplication::processEvents();
    beeld = o.view.viewport()->grab().toImage();
    ASSERT_TRUE(beeld.save(QDir(rendermap()).filePath("tables-checked.png")));
    std::cout << "question-table renders in " << rendermap().toStdString() << '\n';
    EXPECT_EQ(beeld.pixelColor(binnen(o.view, 0, 0, 2)), rood) << "a wrong radio answer";
    EXPECT_NE(beeld.pixelColor(binnen(o.view, 0, 0, 1)), groen) << "the unchosen key keeps its colour";
    EXPECT_EQ(beeld.pixelColor(binnen(o.view, 1, 0, 0)), groen);
    EXPECT_EQ(beeld.pixelColor(binnen(o.view, 1, 0, 1)), rood);
    EXPECT_EQ(beeld.pixelColor(binnen(o.view, 1, 0, 2)), rood) << "an unticked key";
    EXPECT_NE(beeld.pixelColor(binnen(o.view, 2, 0, 1)), groen) << "rank cells keep their colour";
}

TEST(QuestionTableView, CellPropertiesSurviveCopyPasteAndStoring)
{
    Opgezet<RichTextEditor> o;
    // This click gives the check table a selection next to its keys, so that both flags have to
    // survive the copy.
    o.klik(instrook(o.view, 1, 0, 1));
    zettabelnaam(*tabel(o.view, 1), "1_drinks%1%1what");
    QTextCursor alles(o.view.document());
    alles.select(QTextCursor::Document);
    o.view.setTextCursor(alles);
    o.view.copy();
    QTextCursor eind(o.view.document());
    eind.movePosition(QTextCursor::End);
    o.view.setTextCursor(eind);
    o.view.paste();
    ASSERT_EQ(o.view.document()->rootFrame()->childFrames().size(), 6);
    // The paste at the end doubles the three tables, so table 4 is the copy of table 1; original
    // and copy must agree.
    for (int t : {1, 4}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(toestand(o.view, t, 0), "c cs c");
        EXPECT_EQ(celsoort(tabel(o.view, t)->cellAt(0, 0)), rvcCheck);
        EXPECT_EQ(tabelnaam(*tabel(o.view, t)), "1_drinks%1%1what");
    }
    EXPECT_EQ(celsoort(tabel(o.view, 5)->cellAt(1, 1)), rvcmulti);
    // The layout has to settle before the caret position in a pasted cell can be measured.
    QApplication::processEvents();
    QTextCursor tekst(o.view.document());
    const RichCellRef geplakt = ref(o.view, 4, 0, 1);
    tekst.setPosition(geplakt.cell().firstPosition());
    EXPECT_GE(o.view.cursorRect(tekst).x() - geplakt.rect.left(), antwoordstrook) << "pasted answer cells get their strip";

    RichTextEditor terug(nullptr, enqueteregistry());
    ASSERT_TRUE(terug.loadRtf(o.view.rtf()));
    ASSERT_EQ(terug.document()->rootFrame()->childFrames().size(), 6);
    EXPECT_EQ(toestand(terug, 4, 0), "c cs c");
    EXPECT_EQ(toestand(terug, 3, 0), "- c -");
    EXPECT_EQ(tabelnaam(*tabel(terug, 4)), "1_drinks%1%1what");
    // Storing what was just loaded must give the same bytes, so nothing is lost or added on the
    // way.
    EXPECT_EQ(terug.rtf(), o.view.rtf());

    // One undo() must take away the three pasted tables along with the padding added for their
    // strips.
    o.view.document()->undo();
    EXPECT_EQ(o.view.document()->rootFrame()->childFrames().size(), 3) << "the paste and its strips are one undo step";
}

} // namespace
