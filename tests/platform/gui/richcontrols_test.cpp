/*
 * Tests the form controls that live inside a rich text document: an object in the text holds the
 * properties, and the viewer puts a real widget on top of it. Input goes to the widgets, and the
 * outcome is read from the viewer's list of controls and from the RTF written back. The second
 * half measures where a control stands relative to the base line of its text, once from widget
 * geometry and once from the ink of a rendered PDF page. Both must give the same numbers.
 */
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "support/richtextfixture.h"

namespace pm {
namespace {

using test::controlRtf;

// Gives null when no control has that name and also when its widget is of another class, so one
// check for null covers both.
template <class W>
W* widgetOf(const RichTextViewer& viewer, const QString& name)
{
    for (const LiveControl& c : viewer.controls())
        if (c.item.name() == name)
            return qobject_cast<W*>(c.widget.data());
    return nullptr;
}

// Takes a plain list instead of a viewer, so that the same lookup serves the live controls and
// those read back from a stored document.
RichProperties valuesOf(const std::vector<LiveControl>& controls, const QString& name)
{
    for (const LiveControl& c : controls)
        if (c.item.name() == name)
            return c.item.properties;
    return {};
}

TEST(RichControls, EveryKindIsLiveTypedIntoAndStoredBack)
{
    RichTextViewer viewer;
    viewer.resize(600, 400);
    std::vector<QString> loaded;
    // Connected before loading, because the controls are announced while the document is being
    // loaded.
    QObject::connect(&viewer.controlHost(), &RichControlHost::controlLoaded, &viewer,
                     [&](const LiveControl& c) { loaded.push_back(c.item.name()); });
    ASSERT_TRUE(viewer.loadRtf(controlRtf()));
    EXPECT_EQ(loaded.size(), 10u) << "each control is announced once, when it is loaded";
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));

    auto* edit = widgetOf<QLineEdit>(viewer, "c_TEdit");
    auto* memo = widgetOf<QPlainTextEdit>(viewer, "c_TMemo");
    auto* combo = widgetOf<QComboBox>(viewer, "c_TComboBox");
    auto* check = widgetOf<QCheckBox>(viewer, "c_TCheckBox");
    auto* radio = widgetOf<QRadioButton>(viewer, "c_TRadioButton");
    auto* slider = widgetOf<QSlider>(viewer, "c_TTrackBar");
    auto* spin = widgetOf<QSpinBox>(viewer, "c_TSpinEdit");
    auto* button = widgetOf<QPushButton>(viewer, "c_TButton");
    ASSERT_TRUE(edit && memo && combo && check && radio && slider && spin && button);
    EXPECT_EQ(edit->text(), "first");
    EXPECT_EQ(memo->toPlainText(), "one\ntwo");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(edit->width(), 120);

    // Created after loading, so that it records just the changes made by the input below.
    QSignalSpy changed(&viewer.controlHost(), &RichControlHost::controlChanged);
    edit->selectAll();
    QTest::keyClicks(edit, "typed");
    // Typing happens at the caret, so it is moved to the end first: "one" and "two" become "one"
    // and "two!".
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "!");
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(radio, Qt::LeftButton);
    // The arrow keys need the focus. One press moves each control one step: the combo box to its
    // second entry, the slider from 3 to 4, the spin box to 6.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::mouseClick(button, Qt::LeftButton);
    // Eight controls are worked, each of which must report at least once. It is a lower bound
    // because typing several letters may report several times.
    EXPECT_GE(changed.count(), 8);

    struct Case {
        const char* name;
        const char* property;
        const char* value;
    };
    // The combo box is checked twice, since its index and its text are stored separately and must
    // agree. The file name of c_TWavButton was not touched and has to come through unchanged.
    const Case cases[] = {
        {"c_TEdit", "text", "typed"},       {"c_TMemo", "lines", "one\ntwo!"},  {"c_TComboBox", "itemindex", "1"},
        {"c_TComboBox", "text", "green"},   {"c_TCheckBox", "checked", "1"},    {"c_TRadioButton", "checked", "1"},
        {"c_TTrackBar", "position", "4"},   {"c_TSpinEdit", "value", "6"},      {"c_TWavButton", "filename", "tune.wav"},
    };
    const auto live = viewer.controls();
    for (const Case& c : cases)
        EXPECT_EQ(valuesOf(live, c.name).value(c.property), c.value) << c.name << " " << c.property;

    // The answers travel in the stored form.
    QTextDocument back;
    ASSERT_TRUE(readRtf(viewer.rtf(), back).ok);
    // Built from the document that was read back, with no widgets attached, so a value can be
    // right here only if it was really written into the RTF.
    std::vector<LiveControl> stored;
    for (const RichItem& i : richControls(back))
        stored.push_back({i, nullptr});
    for (const Case& c : cases)
        EXPECT_EQ(valuesOf(stored, c.name).value(c.property), c.value) << "stored " << c.name;
}

TEST(RichControls, WidgetsStandWhereTheirObjectIsAndFollowScrolling)
{
    RichTextViewer viewer;
    // Small on purpose, so that the document is taller than the view and can be scrolled by the 40
    // pixels used below. The scroll bar would cut a larger value down to its maximum.
    viewer.resize(300, 150);
    ASSERT_TRUE(viewer.loadRtf(controlRtf()));
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTest::qWait(20); // the scroll bar appears and the text wraps anew
    for (const LiveControl& c : viewer.controls()) {
        // The caret rectangle at the object's position tells where the text layout has put it. The
        // widget has to be there horizontally within 2 pixels; the bottom gets the height of the
        // caret as leeway.
        QTextCursor at(viewer.document());
        at.setPosition(c.item.position);
        const QRect caret = viewer.cursorRect(at);
        EXPECT_NEAR(c.widget->x(), caret.x(), 2) << c.item.name().toStdString();
        EXPECT_NEAR(c.widget->geometry().bottom(), caret.bottom(), caret.height()) << c.item.name().toStdString();
    }
    auto* spin = widgetOf<QSpinBox>(viewer, "c_TSpinEdit");
    EXPECT_EQ(viewer.verticalScrollBar()->value(), 0) << "a loaded document shows its top";
    // Scrolling down by 40 moves the content up, so the widget's y has to drop by exactly 40
    // without a new layout of the document.
    const int before = spin->y();
    viewer.verticalScrollBar()->setValue(40);
    EXPECT_EQ(spin->y(), before - 40);
}

TEST(RichControls, ASecondDocumentGetsFreshWidgets)
{
    // Produces a stored document with a single edit box, so that the two loads differ in nothing
    // but its text.
    auto editDocument = [](const QString& text) {
        QTextDocument doc;
        const RichStyleSheet styles = RichStyleSheet::outputWindow();
        RichAppender(doc, styles).control({{"class", "TEdit"}, {"text", text}});
        return writeRtf(doc);
    };
    RichTextViewer viewer;
    int loaded = 0;
    QObject::connect(&viewer.controlHost(), &RichControlHost::controlLoaded, &viewer, [&] { ++loaded; });
    ASSERT_TRUE(viewer.loadRtf(editDocument("first")));
    // Leaves the first box with changed text. If its widget were kept for the second document, the
    // old text or the missing second announcement would show it.
    QTest::keyClicks(qobject_cast<QLineEdit*>(viewer.controls()[0].widget.data()), " typed");
    ASSERT_TRUE(viewer.loadRtf(editDocument("second")));
    EXPECT_EQ(loaded, 2) << "the owner binds its handlers again";
    EXPECT_EQ(qobject_cast<QLineEdit*>(viewer.controls()[0].widget.data())->text(), "second");
}

TEST(RichControls, UnknownClassesStayInTheDocumentWithoutAWidget)
{
    RichTextViewer viewer;
    // Written by hand, because the class is not one that the standard registry has a widget for.
    // The control stays in the list with a null widget, so users of the list have to check for
    // that, and it must be kept when saving.
    ASSERT_TRUE(viewer.loadRtf("{\\rtf1 x{\\*\\pmcontrol{class}{TNoSuch}}\\par}"));
    const auto live = viewer.controls();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].widget, nullptr);
    EXPECT_TRUE(viewer.rtf().contains("TNoSuch"));
}

TEST(RichControls, OwnClassesRegisterOnAStandardOne)
{
    // Starts from the standard set and adds a second name for the edit box. The registry is handed
    // over when the viewer is built, before any document is loaded, and the control must then
    // become an ordinary QLineEdit.
    RichControlRegistry registry = RichControlRegistry::withStandardClasses();
    registry.registerClass("TenqEdit", *registry.find("TEdit"));
    RichTextViewer viewer(nullptr, registry);
    QTextDocument doc;
    RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender(doc, styles).control({{"class", "TenqEdit"}, {"text", "ok"}});
    ASSERT_TRUE(viewer.loadRtf(writeRtf(doc)));
    ASSERT_EQ(viewer.controls().size(), 1u);
    auto* e = qobject_cast<QLineEdit*>(viewer.controls()[0].widget.data());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), "ok");
}

} // namespace
} // namespace pm

namespace pm {
namespace {

// A line of large text with one edit box 100 x 20 after it, laid out as the properties say.
QByteArray lineWithControl(const RichProperties& layout)
{
    QTextDocument doc;
    RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender app(doc, styles);
    app.paragraph(QStringLiteral("HHH "));
    // A copy, because the class, name and size are added to it while the original layout is still
    // needed for the comparison below.
    RichProperties p = layout;
    p.insert("class", "TEdit");
    p.insert("name", "box");
    p.insert("width", "100");
    p.insert("height", "20");
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setObjectType(controlObjectType);
    setNamedProperties(f, p);
    // The object is one placeholder character in the text; everything about the control hangs on
    // that character's format.
    c.insertText(QString(QChar::ObjectReplacementCharacter), f);
    // Stored and read back: the layout travels with the document.
    QTextDocument back;
    EXPECT_TRUE(readRtf(writeRtf(doc), back).ok);
    const RichProperties stored = richControls(back).at(0).properties;
    // Compares just the keys that were asked for. With an empty layout there is nothing to
    // compare.
    for (auto it = layout.begin(); it != layout.end(); ++it)
        EXPECT_EQ(stored.value(it.key()), it.value()) << it.key().toStdString();
    // Writes the document that was read back, not the first one, so what the callers measure has
    // already been through one full round of storing.
    return writeRtf(back);
}

// Without any layout properties the control's bottom stands on the base line.
const RichProperties kOnBaseLine = {};
// Its middle on the base line, then raised by 30 pixels: its bottom 20 pixels above the line.
const RichProperties kMiddleRaised = {{"valign", "1"}, {"vshift", "30"}, {"vshiftunit", "1"}};
// Its middle on the base line, raised by 25 percent: its bottom 5 pixels below the line.
const RichProperties kMiddleLow = {{"valign", "1"}, {"vshift", "25"}, {"vshiftunit", "0"}};

// How far the widget's bottom stands above the base line of its line, on screen.
int raisedOnScreen(const QByteArray& rtf)
{
    RichTextViewer viewer;
    viewer.resize(500, 200);
    EXPECT_TRUE(viewer.loadRtf(rtf));
    viewer.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    // Gives the events of showing and laying out time to finish before positions are read.
    QTest::qWait(20);
    const LiveControl c = viewer.controls().at(0);
    QTextDocument* doc = viewer.document();
    const QTextBlock block = doc->findBlock(c.item.position);
    // The layout counts positions from the start of the block, the control from the start of the
    // document.
    const QTextLine line = block.layout()->lineForTextPosition(c.item.position - block.position());
    // The sum goes from the document to the block, to the line, to its ascent. Taking off the
    // scroll position turns it into a viewport coordinate like the widget's.
    const qreal baseline = doc->documentLayout()->blockBoundingRect(block).top() + line.y() + line.ascent()
                           - viewer.verticalScrollBar()->value();
    // Top plus height is the edge just below the widget. QRect::bottom() is one pixel less and
    // would make each result one too large.
    const QRect g = c.widget->geometry();
    return int(std::lround(baseline - (g.top() + g.height())));
}

// The control is 20 high. With its middle on the base line its bottom is 10 below; raised by 30
// pixels it ends 20 above. Raised by 25 percent of its height, 5 pixels, it ends 5 below, hence
// -5.
TEST(RichControls, VerticalAlignmentAndShiftOnScreen)
{
    EXPECT_EQ(raisedOnScreen(lineWithControl(kOnBaseLine)), 0);
    EXPECT_EQ(raisedOnScreen(lineWithControl(kMiddleRaised)), 20);
    EXPECT_EQ(raisedOnScreen(lineWithControl(kMiddleLow)), -5);
}

// From a PDF page rendered at 96 dpi: the text's base line (the lowest ink of the first column
// with ink) less the control's bottom (the lowest ink of the last column with ink).
int raisedInPdf(const QByteArray& rtf, const QString& name)
{
    QTextDocument doc;
    EXPECT_TRUE(readRtf(rtf, doc).ok);
    // The files go beside the folder of the test program and are kept, so that a failing case can
    // be looked at.
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("../renders/richtext");
    QDir().mkpath(dir);
    const QString pdf = dir + '/' + name + ".pdf";
    EXPECT_TRUE(printRichDocumentToPdf(doc, pdf));
    QProcess p;
    // With -singlefile no page number is added to the name, which is why the picture is found
    // under name.png. 96 dots per inch make one dot equal to one pixel of the layout.
    p.start("pdftoppm", {"-r", "96", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, dir + '/' + name});
    EXPECT_TRUE(p.waitForFinished(20000));
    QImage img(dir + '/' + name + ".png");
    EXPECT_FALSE(img.isNull());
    int first = -1, last = -1;
    // Searches column x upwards from a third of the page height and returns the first dark pixel,
    // which is the lowest one, or -1 for a column without ink.
    auto lowest = [&](int x) {
        // The top of the page only, away from the page number.
        for (int y = img.height() / 3; y >= 0; --y)
            if (qGray(img.pixel(x, y)) < 128)
                return y;
        return -1;
    };
    // The first inked column is the stem of the leading H, which ends on the base line. The last
    // one is the right edge of the control.
    for (int x = 0; x < img.width(); ++x)
        if (lowest(x) >= 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    // Rows count downwards, so the result is positive when the control ends above the base line,
    // as on screen.
    return lowest(first) - lowest(last);
}

TEST(RichControls, VerticalAlignmentAndShiftInPdf)
{
    // The renderer is an outside program; where it is not installed the test is skipped instead of
    // failing.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is missing";
    const int onBase = raisedInPdf(lineWithControl(kOnBaseLine), "control-on-baseline");
    const int raised = raisedInPdf(lineWithControl(kMiddleRaised), "control-middle-raised");
    const int low = raisedInPdf(lineWithControl(kMiddleLow), "control-middle-low");
    // The same 0, 20 and -5 as on screen, with a few pixels of leeway because ink edges are
    // rounded and smoothed when the page is rendered.
    EXPECT_NEAR(onBase, 0, 2);
    EXPECT_NEAR(raised, 20, 3);
    EXPECT_NEAR(low, -5, 3);
}

} // namespace
} // namespace pm
