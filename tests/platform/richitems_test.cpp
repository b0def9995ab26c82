#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>

#include "platform/richtext/richcontrolpaint.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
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
    EXPECT_NE(items[3].table, nullptr);
    EXPECT_EQ(items[3].row, 1);
    EXPECT_EQ(items[3].column, 1);
    EXPECT_EQ(items[0].table, nullptr);
    EXPECT_EQ(items[0].tag(), "2_tedit%1%1");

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
    painter.end();

    const QTextBlock block = doc.begin();
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF r = doc.documentLayout()->blockBoundingRect(block);
    const qreal left = r.left() + line.cursorToX(1), right = r.left() + line.cursorToX(2);
    EXPECT_NEAR(right - left, 120, 0.5);
    EXPECT_GE(line.height(), 30);
    int dark = 0;
    for (int x = int(left) + 5; x < int(right) - 5; ++x)
        for (int y = 0; y < 100; ++y)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20) << "the frame and the text are drawn";
}

} // namespace
} // namespace pm
