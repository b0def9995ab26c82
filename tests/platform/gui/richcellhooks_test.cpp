/*
 * Tests how an extension can draw in table cells, take mouse presses there and steer the caret,
 * using a small one with tick boxes. The cells carry their kind and state as named properties in
 * their format, so the state passes through RTF with the document. The tests build such a table,
 * load it into a viewer or an editor with the hooks set, and send real mouse and key events.
 */
#include <QScrollBar>
#include <QTest>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/rtfwriter.h"

namespace pm {
namespace {

// A small answer-cell extension: cells whose "kind" is "box" get a strip with a square that is
// red when "on"; a press in the strip switches "on"; cells of kind "skip" keep the caret out.
struct BoxCells : RichCellHooks {
    // Used both for the space kept free and for the hit test, so the two cannot drift apart. The
    // square ends at 3 + 16 = 19 and fits inside.
    static constexpr qreal kStrip = 25;
    int presses = 0;

    static QString prop(const RichCellRef& c, const char* name) { return namedProperties(c.cell().format()).value(name); }

    void paintCell(QPainter& p, const RichCellRef& c, bool) override
    {
        if (prop(c, "kind") != "box")
            return;
        // Centred vertically: in a cell 30 high the square starts 7 below the top.
        const QRectF box(c.rect.left() + 3, c.rect.top() + (c.rect.height() - 16) / 2, 16, 16);
        p.fillRect(box, prop(c, "on") == "1" ? QColor(Qt::red) : QColor(Qt::white));
    }
    bool cellPressed(const RichCellRef& c, const QPointF& at, Qt::MouseButton, bool) override
    {
        // The position is measured from the cell's left edge. Returning false leaves the press to
        // the view, true marks it as dealt with.
        if (prop(c, "kind") != "box" || at.x() >= kStrip)
            return false;
        ++presses;
        QTextTableCell cell = c.cell();
        // This is a copy of the format. The new state reaches the document only through setFormat
        // below.
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        setNamedProperty(f, "on", prop(c, "on") == "1" ? "0" : "1");
        cell.setFormat(f);
        return true;
    }
    bool caretMayEnter(const RichCellRef& c) override { return prop(c, "kind") != "skip"; }
    qreal stripWidth(const RichCellRef& c) override { return prop(c, "kind") == "box" ? kStrip : 0; }
};

// Makes one row of three cells, of kind plain, skip and box, and returns it as RTF. Loading it
// therefore also tests that the properties survive writing and reading.
QByteArray boxTable()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText("Answer:");
    QTextTableFormat tf;
    tf.setCellPadding(4);
    tf.setBorder(1);
    QTextTable* t = c.insertTable(1, 3, tf);
    const char* kinds[] = {"plain", "skip", "box"};
    for (int col = 0; col < 3; ++col) {
        QTextTableCell cell = t->cellAt(0, col);
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        setNamedProperties(f, {{"kind", kinds[col]}, {"on", "0"}});
        cell.setFormat(f);
        cell.firstCursorPosition().insertText(QString("cell%1").arg(col));
    }
    return writeRtf(doc);
}

// Returns the first cell in that column, or an empty reference, which tests as false. The tables
// here have one row, so the column is enough.
RichCellRef cellOf(const QTextDocument& doc, int column)
{
    for (const RichCellRef& c : richCells(doc))
        if (c.column == column)
            return c;
    return {};
}

TEST(RichCellHooks, StripGlyphAndClickInAReadOnlyView)
{
    BoxCells hooks;
    RichTextViewer viewer;
    viewer.setCellHooks(&hooks);
    viewer.resize(800, 200);
    ASSERT_TRUE(viewer.loadRtf(boxTable()));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    ASSERT_EQ(viewer.horizontalScrollBar()->value(), 0);
    ASSERT_EQ(viewer.verticalScrollBar()->value(), 0) << "document and viewport coordinates agree";

    const RichCellRef box = cellOf(*viewer.document(), 2);
    const RichCellRef plain = cellOf(*viewer.document(), 0);
    ASSERT_TRUE(box && plain);
    QTextCursor text(viewer.document());
    text.setPosition(box.cell().firstPosition());
    // Compares where the text starts with the cell's left edge; the plain cell shows that no strip
    // is reserved without need.
    EXPECT_GE(viewer.cursorRect(text).x() - box.rect.left(), BoxCells::kStrip) << "the text starts after the strip";
    text.setPosition(plain.cell().firstPosition());
    EXPECT_LT(viewer.cursorRect(text).x() - plain.rect.left(), BoxCells::kStrip);

    // 11 is 3 + 16 / 2, the middle of the square, where the pixel is checked as well.
    const QPoint glyph = (box.rect.topLeft() + QPointF(11, box.rect.height() / 2)).toPoint();
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, glyph);
    EXPECT_EQ(hooks.presses, 1);
    // The cell is looked up again, so the state comes from the document after the click.
    EXPECT_EQ(BoxCells::prop(cellOf(*viewer.document(), 2), "on"), "1");
    EXPECT_EQ(viewer.viewport()->grab().toImage().pixelColor(glyph), QColor(Qt::red));

    // 60 lies to the right of the 25 wide strip.
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, (box.rect.topLeft() + QPointF(60, 5)).toPoint());
    EXPECT_EQ(hooks.presses, 1) << "outside the strip the view's own behaviour holds";
    EXPECT_TRUE(viewer.rtf().contains("{on}{1}")) << "the answer is stored with the cell";
}

TEST(RichCellHooks, CaretSkipsCellsTheExtensionKeepsItOutOf)
{
    BoxCells hooks;
    RichTextEditor editor;
    ASSERT_TRUE(editor.loadRtf(boxTable()));
    // Set after loading here, before loading in the viewer test; both orders have to work.
    editor.setCellHooks(&hooks);
    editor.show();
    QTextTable* t = editor.textCursor().document()->rootFrame()->childFrames().isEmpty()
                        ? nullptr
                        : qobject_cast<QTextTable*>(editor.document()->rootFrame()->childFrames().first());
    ASSERT_NE(t, nullptr);
    // From the end of the first cell, Right would normally enter the second, which is of kind
    // skip. The caret has to land in the third.
    editor.setTextCursor(t->cellAt(0, 0).lastCursorPosition());
    QTest::keyClick(&editor, Qt::Key_Right);
    EXPECT_EQ(t->cellAt(editor.textCursor()).column(), 2);
    // Home first, so that Left leaves the cell instead of moving through its text.
    QTest::keyClick(&editor, Qt::Key_Home);
    QTest::keyClick(&editor, Qt::Key_Left);
    EXPECT_EQ(t->cellAt(editor.textCursor()).column(), 0) << "and back the other way";
}

} // namespace
} // namespace pm
