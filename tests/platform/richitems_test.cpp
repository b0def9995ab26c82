/*
 * Tests form controls that live inside a rich text document. The first test reads sample RTF,
 * lists its controls and uses an entry's position to change its properties. The painter tests
 * build a document with RichAppender, register the control painter on it and let Qt's document
 * layout draw it, once onto an image and once onto a recording device.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <map>

#include "platform/richtext/richcontrolpaint.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "opname.h"
#include "support/richtextfixture.h"

namespace pm {
namespace {

using test::controlRtf;

TEST(RichItems, EnumerateInDocumentOrderWithTheirCells)
{
    QTextDocument doc;
    ASSERT_TRUE(readRtf(controlRtf(), doc).ok);
    QStringList names;
    for (const RichItem& i : richControls(doc))
        names << i.name();
    EXPECT_EQ(names.join(","), "c_TEdit,c_TMemo,c_TComboBox,c_TCheckBox,c_TRadioButton,c_TLabel,c_TTrackBar,"
                               "c_TSpinEdit,c_TButton,c_TWavButton");
    const auto items = richControls(doc);
    // The fourth control, the check box, lies in a table cell and the first does not, so both
    // kinds of place are covered.
    EXPECT_NE(items[3].table, nullptr);
    EXPECT_EQ(items[3].row, 1);
    EXPECT_EQ(items[3].column, 1);
    EXPECT_EQ(items[0].table, nullptr);
    EXPECT_EQ(items[0].tag(), "2_tedit%1%1");

    // A change is aimed by the item's position in the text. It is read back through a new
    // richControls call, since items was taken before the change.
    RichProperties p = items[0].properties;
    p["text"] = "changed";
    ASSERT_TRUE(setItemProperties(doc, items[0].position, p));
    EXPECT_EQ(richControls(doc)[0].properties.value("text"), "changed");
    EXPECT_FALSE(setItemProperties(doc, 0, p)) << "no item at the start of the text";
}

// On paper there are no widgets: controls draw themselves at their own size.
TEST(RichControlPainter, ControlsTakeTheirSizeAndDrawOnPaper)
{
    QTextDocument doc;
    const RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender app(doc, styles);
    app.paragraph("a");
    app.control({{"class", "TEdit"}, {"text", "typed"}, {"width", "120"}, {"height", "30"}});
    registerControlPainter(doc);
    QImage page(400, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    doc.documentLayout()->draw(&painter, {});
    // Painting must have ended before the image's pixels are read.
    painter.end();

    // The letter is character 0 and the control is the single character 1, so the x positions
    // around character 1 give its width.
    const QTextBlock block = doc.begin();
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF r = doc.documentLayout()->blockBoundingRect(block);
    const qreal left = r.left() + line.cursorToX(1), right = r.left() + line.cursorToX(2);
    EXPECT_NEAR(right - left, 120, 0.5);
    EXPECT_GE(line.height(), 30);
    // Counts pixels darker than mid-grey over the full height. The 5 pixels left off at each side
    // keep the control's upright edges out.
    int dark = 0;
    for (int x = int(left) + 5; x < int(right) - 5; ++x)
        for (int y = 0; y < 100; ++y)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20) << "the frame and the text are drawn";
}

// A control that names its font is drawn in it; one that names none in the document's.
TEST(RichControlPainter, ControlsAreDrawnInTheirOwnFont)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 9));
    const RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender app(doc, styles);
    QFont eigen(QStringLiteral("Liberation Sans"), 16);
    eigen.setBold(true);
    app.control({{"class", "TLabel"}, {"caption", "own"}, {"font", eigen.toString()}, {"width", "200"}, {"height", "40"}});
    app.control({{"class", "TButton"}, {"caption", "plain"}, {"width", "120"}, {"height", "30"}});
    // An empty font string has to count as no font, and without a width or height the caption must
    // still be drawn.
    app.control({{"class", "TCheckBox"}, {"caption", "broken"}, {"font", ""}});
    registerControlPainter(doc);
    test::Opname page(400, 200);
    QPainter painter(&page);
    doc.documentLayout()->draw(&painter, {});
    painter.end();
    // Keyed by the drawn text, so a count of 1 shows the caption was drawn in one piece.
    std::map<QString, QFont> fonts;
    for (const auto& t : page.teksten)
        fonts[t.tekst] = t.font;
    ASSERT_EQ(fonts.count("own"), 1u);
    EXPECT_EQ(fonts["own"].family(), "Liberation Sans");
    EXPECT_EQ(fonts["own"].pointSize(), 16);
    EXPECT_TRUE(fonts["own"].bold());
    for (const char* t : {"plain", "broken"}) {
        ASSERT_EQ(fonts.count(t), 1u) << t;
        EXPECT_EQ(fonts[t].family(), "Liberation Serif") << t;
        EXPECT_EQ(fonts[t].pointSize(), 9) << t;
    }
}

} // namespace
} // namespace pm
