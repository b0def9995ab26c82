#include <gtest/gtest.h>

#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "support/richtextfixture.h"

namespace pm {
namespace {

QByteArray controlRtf()
{
    QTextDocument doc;
    test::buildControlDocument(doc);
    return writeRtf(doc);
}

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

} // namespace
} // namespace pm
