/*
 * Builds pages of survey controls as RTF in memory, loads them in a RichTextViewer and checks the
 * widgets that come out. The tests pass control properties through paginamet to the viewer, which
 * is given enqueteregistry, so writing, reading and widget creation are exercised together. From
 * there one test types into an edit, one writes the page out and reads it back, and one compares
 * fonts, palettes and pixels. The viewer has to be on screen before keys are sent or a picture is
 * taken.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "enqbouwer.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/tcolor.h"
#include "survey/enqedit.h"
#include "survey/gui/enqedit.h"
#include "survey/gui/enqregistry.h"

using namespace pm;

namespace {

// Resolved from the executable's folder, not the working directory, so the picture lands in one
// place however the tests are started.
QString rendermap()
{
    const QString m = QDir(QCoreApplication::applicationDirPath()).filePath("../renders/survey");
    QDir().mkpath(m);
    return QDir(m).absolutePath();
}

// The order of the vector is the order in which the tests index viewer.controls() and
// richControls().
QByteArray paginamet(const std::vector<RichProperties>& controls)
{
    QTextDocument doc;
    RichStyleSheet s = RichStyleSheet::surveyDesigner();
    RichAppender a(doc, s);
    a.paragraph("Answer: ");
    for (const RichProperties& p : controls) {
        a.control(p);
        a.paragraph("");
    }
    return writeRtf(doc);
}

RichProperties enqedit(int tipe)
{
    RichProperties p = nieuwcontrol("TenqEdit");
    p.insert(enqprop::tipe, QString::number(tipe));
    p.insert("name", "e");
    p.insert("width", "120");
    p.insert("height", "22");
    return p;
}

TEST(EnqControls, TipeFilterAsTyped)
{
    struct Geval {
        int tipe;
        QString getypt;
        QString blijft;
    };
    // Type 3 keeps digits, minus and point, so "a-1x,.5Z" leaves "-1.5"; type 2 also drops the
    // point, so "-1.5" becomes "-15". Types 1 and 7 let through everything typed here.
    const std::vector<Geval> gevallen = {
        {3, "-1.5", "-1.5"},
        {3, "a-1x,.5Z", "-1.5"},
        {2, "-1.5", "-15"},
        {2, "12a3", "123"},
        {1, "a,-1.5", "a,-1.5"},
        {7, "x y", "x y"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tipe);
        RichTextViewer viewer(nullptr, enqueteregistry());
        viewer.resize(400, 200);
        ASSERT_TRUE(viewer.loadRtf(paginamet({enqedit(g.tipe)})));
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        auto* e = qobject_cast<TenqEdit*>(viewer.controls().at(0).widget.data());
        ASSERT_NE(e, nullptr);
        e->setFocus();
        for (QChar c : g.getypt)
            QTest::keyClick(e, c.toLatin1());
        EXPECT_EQ(e->text(), g.blijft);
        // Editing keys always pass.
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), g.blijft.left(g.blijft.size() - 1));
    }
}

TEST(EnqControls, AnswerClassesKeepTheirPropertiesThroughStoreAndLoad)
{
    std::vector<RichProperties> controls;
    // The mixed upper and lower case is deliberate input: each spelling must still yield a widget
    // below.
    for (const char* k : {"TenqEdit", "TENQMEMO", "Tenqcombobox", "Tenqspinedit", "Tenqtrackbar"})
        controls.push_back(nieuwcontrol(k));
    // Only the memo is marked, so "1" there against "0" on the edit shows that the value stayed
    // with its own control.
    controls[1].insert(enqprop::filled, "1");
    RichTextViewer viewer(nullptr, enqueteregistry());
    ASSERT_TRUE(viewer.loadRtf(paginamet(controls)));
    ASSERT_EQ(viewer.controls().size(), 5u);
    for (const LiveControl& c : viewer.controls())
        EXPECT_NE(c.widget, nullptr) << c.item.controlClass().toStdString();
    // Reading the viewer's output into a fresh document takes the values from the written text,
    // not from the live widgets.
    QTextDocument terug;
    ASSERT_TRUE(readRtf(viewer.rtf(), terug).ok);
    const auto items = richControls(terug);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].properties.value("tipe"), "1");
    EXPECT_EQ(items[0].properties.value("test"), "2");
    EXPECT_EQ(items[0].properties.value("automaticnaming"), "1");
    EXPECT_EQ(items[0].properties.value("filled"), "0");
    EXPECT_EQ(items[1].properties.value("filled"), "1");
    // The type belongs to the edit alone; the other four must not pick it up on the way.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(items[i].properties.value("automaticnaming"), "1");
        EXPECT_FALSE(items[i].properties.contains("tipe"));
    }
}

TEST(EnqControls, PlainAndAnswerClassesShowFontColourAndHint)
{
    QFont f("Liberation Serif");
    f.setPointSize(16);
    std::vector<RichProperties> controls;
    for (const char* k : {"TEdit", "TMemo", "TComboBox", "TCheckBox", "TenqEdit", "Tenqcombobox"}) {
        RichProperties p = nieuwcontrol(k);
        p.insert(enqprop::font, f.toString());
        // Blue is the high byte: 0x80FFFF is blue 0x80, green 0xFF and red 0xFF.
        p.insert(enqprop::color, QString::number(0x80FFFF)); // light yellow
        p.insert(enqprop::fontcolor, QString::number(0x0000C0)); // dark red
        p.insert(enqprop::hint, QStringLiteral("1_q%1%1"));
        p.insert("text", "typed");
        p.insert("items", "one\ntwo");
        p.insert("itemindex", "0");
        p.insert("caption", "Yes");
        p.insert("width", "140");
        p.insert("height", "30");
        controls.push_back(p);
    }
    RichTextViewer viewer(nullptr, enqueteregistry());
    viewer.resize(420, 420);
    ASSERT_TRUE(viewer.loadRtf(paginamet(controls)));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::qWait(30);
    for (const LiveControl& c : viewer.controls()) {
        SCOPED_TRACE(c.item.controlClass().toStdString());
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->font().pointSize(), 16);
        EXPECT_EQ(c.widget->font().family(), "Liberation Serif");
        EXPECT_EQ(c.widget->toolTip(), "1_q%1%1");
        // A check box has no Base-coloured field, so its colour is looked up under its own
        // background role.
        const bool knop = c.item.controlClass() == "TCheckBox";
        EXPECT_EQ(c.widget->palette().color(knop ? c.widget->backgroundRole() : QPalette::Base), tcolorToQColor(0x80FFFF));
        EXPECT_EQ(c.widget->palette().color(QPalette::Text), tcolorToQColor(0x0000C0));
    }
    const QImage beeld = viewer.grab().toImage();
    beeld.save(rendermap() + "/answer-controls.png");
    // The yellow of the fields is on screen.
    int geel = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            geel += beeld.pixelColor(x, y) == tcolorToQColor(0x80FFFF);
    // A field of 140 by 30 covers 4200 pixels, so about half of one is enough; text and borders
    // may take the rest.
    EXPECT_GT(geel, 2000);
}

} // namespace
