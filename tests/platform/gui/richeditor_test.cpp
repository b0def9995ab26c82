/*
 * Drives the rich text editor through its actions, keys and mouse, with scripted answers in place
 * of dialogs, and checks the document, the undo history and the stored RTF that result. A test
 * puts an answer into the fixture's dialogs and triggers an action by caption; the action asks the
 * dialogs and changes the editor's document. Results are read from the live document, or from a
 * second document loaded from the editor's RTF where storing matters. An answer stays in place
 * until the test replaces or resets it, so a later action asking the same question gets it again.
 * Undo checks count steps, so an edit added ahead of them shifts what each undo takes back.
 */
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richruler.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "support/richtextfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

// Answers every question from what the test put here; unset answers decline.
struct ScriptedEditorDialogs : RichEditorDialogs {
    std::optional<QFont> fontAnswer;
    std::optional<QColor> colorAnswer;
    std::optional<ParagraphSettings> paragraphAnswer;
    std::optional<TableSize> tableAnswer;
    std::optional<TableSettings> tablePropertiesAnswer;
    std::optional<HyperlinkRequest> linkAnswer;
    // openFile() and saveFile() both answer from fileAnswer, so a test that opens and later saves
    // has to set a new path in between.
    std::optional<QString> symbolAnswer, fileAnswer;
    std::optional<FindRequest> findAnswer;
    std::optional<ReplaceRequest> replaceAnswer;
    std::optional<CharacterCase> caseAnswer;
    std::optional<PasteForm> pasteAnswer;
    std::optional<RichProperties> propertiesAnswer;
    // Grows over the whole test, so a check on its size counts the messages of all earlier actions
    // too, and also shows that those which should stay silent did.
    QStringList messages;
    RichProperties shownProperties;

    // Set, it decides field by field what the extended font action changes; unset, the question
    // passes on to the base class.
    std::optional<FontChange> fontChangeAnswer;
    std::optional<QFont> font(const QFont&) override { return fontAnswer; }
    std::optional<FontChange> extendedFont(const QTextCharFormat& current) override
    {
        // The base implementation ends up asking font(), so with fontChangeAnswer unset a test can
        // still steer this action through fontAnswer.
        return fontChangeAnswer ? fontChangeAnswer : RichEditorDialogs::extendedFont(current);
    }
    std::optional<QColor> color(const QColor&, const QString&) override { return colorAnswer; }
    std::optional<ParagraphSettings> paragraph(const ParagraphSettings&) override { return paragraphAnswer; }
    // Has no field to script it: a test that needs a list style chosen must add one first.
    std::optional<QTextListFormat::Style> listStyle(QTextListFormat::Style) override { return std::nullopt; }
    std::optional<TableSize> tableSize(const QString&, TableSize) override { return tableAnswer; }
    std::optional<TableSettings> tableProperties(const TableSettings&) override { return tablePropertiesAnswer; }
    std::optional<HyperlinkRequest> hyperlink(const HyperlinkRequest&) override { return linkAnswer; }
    std::optional<QString> symbol() override { return symbolAnswer; }
    std::optional<QString> openFile(const QString&, const QString&) override { return fileAnswer; }
    std::optional<QString> saveFile(const QString&, const QString&) override { return fileAnswer; }
    std::optional<FindRequest> find(const FindRequest&) override { return findAnswer; }
    std::optional<ReplaceRequest> replace(const ReplaceRequest&) override { return replaceAnswer; }
    std::optional<CharacterCase> characterCase() override { return caseAnswer; }
    std::optional<PasteForm> pasteSpecial(const QStringList&) override { return pasteAnswer; }
    std::optional<RichProperties> itemProperties(const QString&, const RichProperties& current) override
    {
        // Recorded before answering, so what the editor offered can be read even when the answer
        // declines.
        shownProperties = current;
        return propertiesAnswer;
    }
    void message(const QString& text) override { messages << text; }
};

// EXPECT rather than ASSERT, because gtest's fatal checks return without a value and cannot stand
// in a function that returns one. When the file does not open, the failure is recorded and the
// caller goes on with empty bytes.
QByteArray fixtureBytes(const char* name)
{
    QFile f(test::fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Gives each test its own shown editor, since gtest builds a new fixture object per test; text,
// undo history and scripted answers do not carry over from one test to the next.
struct EditorFixture : ::testing::Test {
    RichTextEditor editor;
    ScriptedEditorDialogs dialogs;
    // Declared last because it is handed pointers to the two members above: they are constructed
    // before it and destroyed after it.
    RichEditorActions actions{&editor, &dialogs};

    void SetUp() override
    {
        editor.resize(600, 400);
        editor.show();
        editor.activateWindow();
        // Key events and shortcuts need an active window with the focus. A fatal failure in
        // SetUp() makes gtest skip the test body, so a desktop that never activates the window
        // gives one clear failure instead of many odd ones.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }
    // Triggering a disabled QAction does nothing, so without the two checks a test would carry on
    // with an unchanged document and fail somewhere further down. The ASSERTs leave only run()
    // itself; the calling test continues with the failure recorded.
    void run(const char* caption)
    {
        QAction* a = actions.action(caption);
        ASSERT_NE(a, nullptr) << caption;
        ASSERT_TRUE(a->isEnabled()) << caption;
        a->trigger();
    }
    // The anchor goes to from and the caret to to; with both equal, as in select(5, 5), it just
    // places the caret and drops any selection.
    void select(int from, int to)
    {
        QTextCursor c(editor.document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        editor.setTextCursor(c);
    }
    // A text cursor reports the format of the character before it, hence the one added: in "alpha
    // beta", formatAt(7) puts the cursor at 8 and reads the "e" of "beta". The given position must
    // be that of an existing character.
    QTextCharFormat formatAt(int pos)
    {
        QTextCursor c(editor.document());
        c.setPosition(pos + 1);
        return c.charFormat();
    }
};

// Sees only tables directly in the root frame, not ones nested in a cell. It searches afresh on
// each call, so checks made after an undo need not rely on a table pointer taken before it.
QTextTable* firstTable(QTextDocument& doc)
{
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

TEST_F(EditorFixture, BoldTableAndMergeUndoOneStepPerActionAndSurviveStoring)
{
    ASSERT_TRUE(editor.loadRtf(fixtureBytes("wordprocessor_lists_pagebreak.rtf")));
    const QString original = editor.toPlainText();
    // The index of the first blank: characters 0 to wordEnd - 1 are the first word, and wordEnd +
    // 1 lies beyond the blank.
    const int wordEnd = int(original.indexOf(' '));
    ASSERT_GT(wordEnd, 0);

    QTest::keyClick(&editor, Qt::Key_Home, Qt::ControlModifier);
    // Moving by word may end at the start of the next word, so the selection can include the
    // blank. That is why the check for unchanged text looks at wordEnd + 1 and not at wordEnd.
    QTest::keyClick(&editor, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&editor, Qt::Key_B, Qt::ControlModifier);
    EXPECT_GE(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_LT(formatAt(wordEnd + 1).fontWeight(), QFont::Bold) << "only the word";

    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    dialogs.tableAnswer = TableSize{3, 2};
    run("Insert Table...");
    // Inserting must leave the caret inside the new table; the merge below starts from there.
    QTextTable* t = editor.textCursor().currentTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 2);
    EXPECT_FALSE(actions.action("Merge Cells")->isEnabled()) << "one cell is no range";
    // The cell is empty, so one step to the right with Shift held crosses into the neighbour and
    // selects cells (0, 0) and (0, 1), which enables merging.
    QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
    run("Merge Cells");
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);

    // The history now holds three steps, oldest first: bold, table, merge. Each undo is followed
    // by a check that just the newest of them is gone, so an action that recorded two steps would
    // fail here.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NE(firstTable(*editor.document()), nullptr) << "the first undo takes back the merge only";
    EXPECT_EQ(firstTable(*editor.document())->cellAt(0, 0).columnSpan(), 1);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(firstTable(*editor.document()), nullptr) << "the second the table";
    EXPECT_GE(formatAt(0).fontWeight(), QFont::Bold);
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_LT(formatAt(0).fontWeight(), QFont::Bold) << "the third the bold word";
    EXPECT_EQ(editor.toPlainText(), original);

    // Brings back bold, table and merge together, so that one stored file has to carry all three.
    for (int i = 0; i < 3; ++i)
        editor.redo();
    QTextDocument back;
    ASSERT_TRUE(readRtf(editor.rtf(), back).ok);
    // Only the first word is compared, as the table has added to the text since original was
    // taken.
    EXPECT_EQ(back.toPlainText().left(wordEnd), original.left(wordEnd));
    QTextCursor first(&back);
    // Position 1 reads the format of the first character, as formatAt(0) does for the editor's own
    // document.
    first.setPosition(1);
    EXPECT_GE(first.charFormat().fontWeight(), QFont::Bold);
    QTextTable* stored = firstTable(back);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->rows(), 3);
    EXPECT_EQ(stored->columns(), 2);
    EXPECT_EQ(stored->cellAt(0, 0).columnSpan(), 2);
}

TEST_F(EditorFixture, EveryMenuCaptionHasAnAction)
{
    QMenuBar bar;
    actions.fillMenuBar(&bar);
    QStringList titles;
    for (QAction* m : bar.actions())
        titles << m->text();
    EXPECT_EQ(titles.join(","), "File,Edit,Font,Paragraph,Format,Insert,Table");
    for (const auto& [menu, captions] : RichEditorActions::menus()) {
        for (const QString& c : captions) {
            // Ties the captions listed in menus() to the actions that action() can find, so
            // renaming one side alone fails here. Empty captions and the entries "Style" and
            // "Size" are exempt from having an action.
            if (!c.isEmpty() && c != "Style" && c != "Size") {
                EXPECT_NE(actions.action(c), nullptr) << c.toStdString();
            }
        }
    }
}

TEST_F(EditorFixture, AnOwnersUndoGroupIsOneStep)
{
    QTextDocument& doc = *editor.document();
    const RichStyleSheet styles = RichStyleSheet::surveyDesigner();
    RichAppender app(doc, styles);
    app.control({{"class", "TEdit"}, {"name", "a"}});
    app.control({{"class", "TEdit"}, {"name", "b"}});
    // Appending the two controls is not part of what is tested. With an empty history the group is
    // the only step, which gives the last check its meaning: after one undo nothing may be left to
    // undo.
    doc.clearUndoRedoStacks();
    {
        // The inner block ends the group's lifetime before the checks and the undo; changes made
        // while it lives count as one step.
        RichUndoGroup group(doc);
        // The list is gathered once, before the first change, so the positions in it must still
        // hold after each item is rewritten. The names go from a and b to a2 and b2.
        for (const RichItem& i : richControls(doc))
            setItemProperties(doc, i.position, {{"class", "TEdit"}, {"name", i.name() + "2"}});
    }
    EXPECT_EQ(richControls(doc)[1].name(), "b2");
    editor.undo();
    EXPECT_EQ(richControls(doc)[0].name(), "a");
    EXPECT_EQ(richControls(doc)[1].name(), "b");
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST_F(EditorFixture, QuickStylesAndFontSizes)
{
    editor.setPlainText("alpha beta");
    // Pairs a caption with a test of the format, so that one loop can check switching on, staying
    // within the selection and switching off.
    struct Case {
        const char* action;
        std::function<bool(const QTextCharFormat&)> holds;
    };
    const Case cases[] = {
        {"Italic", [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {"Underline", [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {"Strike Out", [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
        {"Overline", [](const QTextCharFormat& f) { return f.fontOverline(); }},
        {"All Capitals", [](const QTextCharFormat& f) { return f.fontCapitalization() == QFont::AllUppercase; }},
    };
    // Positions 6 to 10 cover "beta", so formatAt(7) looks inside the selection and formatAt(1) at
    // "alpha" outside it. Each style is switched off again at the end of its round, and the next
    // one starts on plain text.
    for (const Case& c : cases) {
        select(6, 10);
        run(c.action);
        EXPECT_TRUE(c.holds(formatAt(7))) << c.action;
        EXPECT_FALSE(c.holds(formatAt(1))) << c.action << " stays on the selection";
        // Selected again so that the second run acts on the same range, whatever the first left
        // selected.
        select(6, 10);
        run(c.action);
        EXPECT_FALSE(c.holds(formatAt(7))) << c.action << " toggles back";
    }
    // Mixed sizes each grow to their own next step.
    QTextCharFormat big;
    big.setFontPointSize(20);
    // "beta" gets 20 points and "alpha" 10; the blank between them lies in neither selection and
    // keeps its own size.
    select(6, 10);
    editor.textCursor().mergeCharFormat(big);
    QTextCharFormat small;
    small.setFontPointSize(10);
    select(0, 5);
    editor.textCursor().mergeCharFormat(small);
    select(0, 10);
    // One call over both words must not level them: 10 grows to 11 and 20 to 22. Shrinking by one
    // point then takes 22 to 21.
    run("Grow Font");
    EXPECT_EQ(formatAt(1).fontPointSize(), 11);
    EXPECT_EQ(formatAt(7).fontPointSize(), 22);
    run("Shrink Font by One Point");
    EXPECT_EQ(formatAt(7).fontPointSize(), 21);
    dialogs.colorAnswer = QColor(Qt::red);
    run("Text Color...");
    EXPECT_EQ(formatAt(1).foreground().color(), QColor(Qt::red));
}

TEST_F(EditorFixture, TheExtendedFontActionChangesOnlyWhatIsMarked)
{
    editor.setPlainText("alpha beta");
    QTextCharFormat small, big;
    // The two words differ in size and in italics, so a change that wrote a whole font over the
    // selection, and not just the marked parts, would show in one of them.
    small.setFontPointSize(10);
    small.setFontItalic(true);
    big.setFontPointSize(20);
    select(0, 5);
    editor.textCursor().mergeCharFormat(small);
    select(6, 10);
    editor.textCursor().mergeCharFormat(big);

    // Only the family is filled in. Fields left unset mean no change, which is why the sizes 10
    // and 20 and the italics of "alpha" must come through.
    FontChange name;
    name.family = QStringLiteral("Liberation Serif");
    dialogs.fontChangeAnswer = name;
    select(0, 10);
    run("Font and Effects...");
    EXPECT_EQ(formatAt(1).fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(formatAt(7).fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(formatAt(1).fontPointSize(), 10) << "sizes stay per run";
    EXPECT_EQ(formatAt(7).fontPointSize(), 20);
    EXPECT_TRUE(formatAt(1).fontItalic());
    EXPECT_FALSE(formatAt(7).fontItalic());
    editor.undo();
    EXPECT_NE(formatAt(7).fontFamilies().toStringList(), QStringList{"Liberation Serif"}) << "one undo step";

    // Now size and overline are marked: both words become 14 points, while the italics of "alpha"
    // are not mentioned and so survive.
    FontChange size;
    size.pointSize = 14;
    size.overline = true;
    dialogs.fontChangeAnswer = size;
    select(0, 10);
    run("Font and Effects...");
    EXPECT_EQ(formatAt(1).fontPointSize(), 14);
    EXPECT_EQ(formatAt(7).fontPointSize(), 14);
    EXPECT_TRUE(formatAt(7).fontOverline());
    EXPECT_TRUE(formatAt(1).fontItalic());

    // Without an answer of its own the font dialog's answer marks name, size and styles.
    dialogs.fontChangeAnswer.reset();
    // A QFont states italics as on or off and has no third state. "alpha" therefore loses its
    // italics here, though both partial changes above left them alone.
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPointSize(9);
    f.setBold(true);
    dialogs.fontAnswer = f;
    select(0, 5);
    run("Font and Effects...");
    EXPECT_EQ(formatAt(1).fontPointSize(), 9);
    EXPECT_EQ(formatAt(1).fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt(1).fontItalic());
    EXPECT_TRUE(formatAt(7).fontOverline()) << "outside the selection nothing changes";
}

TEST_F(EditorFixture, BackgroundColorColoursThePageAndIsStored)
{
    editor.setPlainText("x");
    QStringList seen;
    // The plus and minus signs record the order of showing and hiding. The slots run directly
    // during run(), so the list is complete by the time it is compared.
    QObject::connect(&actions, &RichEditorActions::colorPickerShown, [&](QAction* a) { seen << "+" + a->text(); });
    QObject::connect(&actions, &RichEditorActions::colorPickerHidden, [&](QAction* a) { seen << "-" + a->text(); });
    dialogs.colorAnswer = QColor(0xD8, 0xE8, 0xF8);
    run("Background Color...");
    // Read from a freshly loaded document and not from the editor, so the colour must have been
    // written to the RTF.
    QTextDocument stored;
    ASSERT_TRUE(readRtf(editor.rtf(), stored).ok);
    EXPECT_EQ(stored.rootFrame()->frameFormat().background().color(), QColor(0xD8, 0xE8, 0xF8));
    // Declining the second picker shows that the hidden signal follows the shown one even when no
    // colour is chosen.
    dialogs.colorAnswer.reset();
    run("Paragraph Background Color...");
    EXPECT_EQ(seen, (QStringList{"+Background Color...", "-Background Color...", "+Paragraph Background Color...",
                                 "-Paragraph Background Color..."}));
}

TEST_F(EditorFixture, ParagraphActionsAndPageBreak)
{
    editor.setPlainText("one\ntwo");
    // A bare caret is enough, as paragraph actions work on the paragraph it stands in: "one" here,
    // with "two" as the untouched control.
    select(0, 0);
    run("Align Center");
    run("1.5 Line Spacing");
    run("Increase Indent");
    const QTextBlockFormat f = editor.document()->begin().blockFormat();
    EXPECT_TRUE(f.alignment() & Qt::AlignHCenter);
    // The value is a percentage of the normal line height, so one and a half lines are 150.
    EXPECT_EQ(f.lineHeight(), 150);
    EXPECT_GT(f.leftMargin(), 0);
    EXPECT_EQ(editor.document()->begin().next().blockFormat().alignment() & Qt::AlignHCenter, 0);

    ParagraphSettings s;
    s.alignment = Qt::AlignJustify;
    // Index 0 is the side read back as Side::Left. Widths are in twips, a twentieth of a point, so
    // 30 makes a border of 1.5 points.
    s.borders[0] = {30, Qt::blue};
    s.background = Qt::yellow;
    dialogs.paragraphAnswer = s;
    // "two" starts at 4, after the three letters and the paragraph break, so 5 is a caret inside
    // it.
    select(5, 5);
    run("Paragraph...");
    const QTextBlockFormat two = editor.document()->begin().next().blockFormat();
    EXPECT_TRUE(two.alignment() & Qt::AlignJustify);
    EXPECT_EQ(paragraphBorder(two, Side::Left).widthTwips, 30);
    EXPECT_EQ(two.background().color(), QColor(Qt::yellow));

    run("Bullets");
    ASSERT_NE(editor.textCursor().currentList(), nullptr);
    EXPECT_EQ(editor.textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
    run("Bullets");
    EXPECT_EQ(editor.textCursor().currentList(), nullptr) << "a second click ends the list";

    dialogs.colorAnswer = QColor(0xFF, 0xF0, 0xC0);
    // Unlike the paragraph background set above, this colours the root frame and with it the page.
    // It is one step: a single undo has to leave the frame with no brush at all, not with a white
    // one.
    run("Background...");
    QTextDocument stored;
    ASSERT_TRUE(readRtf(editor.rtf(), stored).ok);
    EXPECT_EQ(stored.rootFrame()->frameFormat().background().color(), QColor(0xFF, 0xF0, 0xC0)) << "the page colour is kept";
    editor.undo();
    EXPECT_EQ(editor.document()->rootFrame()->frameFormat().background().style(), Qt::NoBrush);
    editor.redo();

    // The break is kept as a property of the caret's paragraph, so removing it only has to bring
    // the policy back to automatic.
    run("Insert Page Break");
    EXPECT_EQ(editor.textCursor().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    run("Remove Page Break");
    EXPECT_EQ(editor.textCursor().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

TEST_F(EditorFixture, TableEditing)
{
    dialogs.tableAnswer = TableSize{2, 2};
    run("Insert Table...");
    QTextTable* t = editor.textCursor().currentTable();
    ASSERT_NE(t, nullptr);
    // The caret is still in the first cell, so the 2 by 2 table gains row 1 and column 1 next to
    // it and becomes 3 by 3.
    run("Insert Row Below");
    run("Insert Column Right");
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    run("Select Rows");
    int r0, nr, c0, nc;
    // Returns the first row, the row count, the first column and the column count of the selected
    // cells. One row of three cells shows that the whole row around the caret was taken.
    editor.textCursor().selectedTableCells(&r0, &nr, &c0, &nc);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(nc, 3);
    dialogs.colorAnswer = QColor(0xCE, 0xFF, 0xFF);
    // The three actions run one after another on the same selection, so each must leave the cells
    // selected for the next. The loop then finds all three results in each cell of row 0, and row
    // 1 shows that the fill went no further.
    run("Fill Color...");
    run("Align Cell to the Bottom");
    run("All Borders");
    for (int c = 0; c < 3; ++c) {
        const QTextTableCellFormat cf = t->cellAt(0, c).format().toTableCellFormat();
        EXPECT_EQ(cf.background().color(), QColor(0xCE, 0xFF, 0xFF));
        EXPECT_EQ(cf.verticalAlignment(), QTextCharFormat::AlignBottom);
        EXPECT_EQ(cf.leftBorder(), 1);
    }
    EXPECT_NE(t->cellAt(1, 0).format().toTableCellFormat().background().color(), QColor(0xCE, 0xFF, 0xFF));
    // Each deletion starts from a caret set by hand, since the earlier one may have moved it.
    // Columns go from 3 to 2 by way of a selection; rows go from 3 to 2 from the caret alone.
    editor.setTextCursor(t->cellAt(0, 2).firstCursorPosition());
    run("Select Columns");
    run("Delete Columns");
    EXPECT_EQ(t->columns(), 2);
    editor.setTextCursor(t->cellAt(1, 1).firstCursorPosition());
    run("Delete Rows");
    EXPECT_EQ(t->rows(), 2);
    run("Show Grid Lines");
    EXPECT_TRUE(editor.showGridLines());
    // Deleting takes the table object along, so t must not be used from here on; the check
    // searches the document instead.
    run("Delete Table");
    EXPECT_EQ(firstTable(*editor.document()), nullptr);
    EXPECT_FALSE(actions.action("Delete Rows")->isEnabled()) << "no table, no table actions";
}

TEST_F(EditorFixture, CellPropertiesTravelThroughCopyAndPaste)
{
    dialogs.tableAnswer = TableSize{1, 2};
    run("Insert Table...");
    QTextTable* t = editor.textCursor().currentTable();
    QTextTableCell cell = t->cellAt(0, 1);
    // The cell hands out its format by value, so the named properties reach the document only
    // through setFormat() below.
    QTextTableCellFormat cf = cell.format().toTableCellFormat();
    setNamedProperties(cf, {{"rvcelloptions", "1"}, {"rvchecked", "1"}});
    cell.setFormat(cf);
    editor.selectAll();
    editor.copy();
    // Moves the caret behind the table and drops the selection; pasting over the selection would
    // replace the original, and there would be no second table to compare.
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    editor.paste();
    // Collected in document order, so the pasted copy is tables[1]; firstTable() would only find
    // the original.
    std::vector<QTextTable*> tables;
    for (QTextFrame* f : editor.document()->rootFrame()->childFrames())
        if (auto* tt = qobject_cast<QTextTable*>(f))
            tables.push_back(tt);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(namedProperties(tables[1]->cellAt(0, 1).format()).value("rvcelloptions"), "1");
}

TEST_F(EditorFixture, FindReplaceAndCase)
{
    editor.setPlainText("Mean and mean and MEAN");
    // With the flags off, letter case is ignored, so the word is found at 0, 9 and 18. After the
    // hit at 9, two more calls go to 18 and then back to 0.
    dialogs.findAnswer = FindRequest{"mean", false, false, false};
    select(0, 0);
    run("Find...");
    EXPECT_EQ(editor.textCursor().selectionStart(), 0);
    run("Find Next");
    EXPECT_EQ(editor.textCursor().selectionStart(), 9);
    run("Find Next");
    run("Find Next");
    EXPECT_EQ(editor.textCursor().selectionStart(), 0) << "round the end";

    // With the first flag set, letter case counts: only the word at 9 is replaced, and "Mean" and
    // "MEAN" stay.
    dialogs.replaceAnswer = ReplaceRequest{{"mean", true, false, false}, "median", true};
    run("Replace...");
    EXPECT_EQ(editor.toPlainText(), "Mean and median and MEAN");
    dialogs.replaceAnswer = ReplaceRequest{{"mode", false, false, false}, "x", true};
    run("Replace...");
    // The count of one covers both replacements, so the successful one must have stayed silent.
    EXPECT_EQ(dialogs.messages.size(), 1) << "nothing found is said";

    select(0, 4);
    dialogs.caseAnswer = CharacterCase::Upper;
    run("Character Case");
    // After the replacement "median" fills positions 9 to 15.
    select(9, 15);
    dialogs.caseAnswer = CharacterCase::Title;
    run("Character Case");
    EXPECT_EQ(editor.toPlainText(), "MEAN and Median and MEAN");
}

TEST_F(EditorFixture, InsertsLinksSymbolsPicturesAndEditsItemProperties)
{
    // The four letters of "site" fill positions 0 to 3, so the symbol inserted next stands at 4,
    // where the format must no longer carry the link.
    dialogs.linkAnswer = HyperlinkRequest{"site", "https://example.org"};
    run("Hypertext Link...");
    EXPECT_EQ(formatAt(0).anchorHref(), "https://example.org");
    dialogs.symbolAnswer = QString(QChar(0x03C3));
    run("Symbol...");
    EXPECT_TRUE(editor.toPlainText().endsWith(QChar(0x03C3)));
    EXPECT_TRUE(formatAt(4).anchorHref().isEmpty()) << "typing after a link leaves it";

    const QString png = QDir::temp().filePath("pm-editor-picture.png");
    QFile f(png);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::pngBytes(6, 4, Qt::red));
    f.close();
    dialogs.fileAnswer = png;
    run("Picture...");
    const auto items = richItems(*editor.document());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, RichItemKind::Picture);

    // An item takes up one position in the text, so a selection of length one picks exactly the
    // picture.
    select(items[0].position, items[0].position + 1);
    dialogs.propertiesAnswer = RichProperties{{"name", "chart1"}};
    run("Object Properties...");
    EXPECT_EQ(richItems(*editor.document())[0].name(), "chart1");
    QFile::remove(png);

    // A file that cannot be opened must end in a message. It is the first of this test, so none of
    // the insertions above may have produced one.
    dialogs.fileAnswer = QDir::temp().filePath("pm-not-there.rtf");
    run("Open...");
    EXPECT_EQ(dialogs.messages.size(), 1);

    QTemporaryDir dir;
    // Exporting writes the picture as a file of its own beside the page, and the page names it by
    // a relative path; both are checked, as either alone would leave a broken image.
    dialogs.fileAnswer = dir.filePath("page.html");
    run("Export...");
    QFile page(dir.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("src=\"img1.png\""));
    EXPECT_TRUE(QFile::exists(dir.filePath("img1.png")));

    dialogs.fileAnswer = dir.filePath("saved.rtf");
    run("Save As...");
    QFile saved(dir.filePath("saved.rtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(looksLikeRtf(saved.readAll()));
    EXPECT_EQ(actions.fileName(), dir.filePath("saved.rtf"));
}

TEST_F(EditorFixture, FontBoxesFollowTheCaretAndApply)
{
    QToolBar bar;
    actions.addFontBoxes(&bar);
    editor.setPlainText("ab");
    QTextCharFormat big;
    big.setFontPointSize(24);
    // Only "b" gets 24 points. A caret at 2 stands behind it and shows 24, while a caret at 1
    // stands behind "a" and shows another size.
    select(1, 2);
    editor.textCursor().mergeCharFormat(big);
    select(2, 2);
    EXPECT_EQ(actions.sizeBox()->currentText(), "24");
    select(1, 1);
    EXPECT_NE(actions.sizeBox()->currentText(), "24");
    // Setting the box from the caret must not count as a choice by the user, or moving through the
    // text would change its sizes.
    EXPECT_LT(formatAt(0).fontPointSize(), 24) << "following the caret changes nothing";
    EXPECT_EQ(formatAt(1).fontPointSize(), 24);

    select(0, 2);
    actions.sizeBox()->setCurrentText("14");
    // Qt emits textActivated for choices made by the user and not for setCurrentText(), so the
    // signal is sent by hand to play the user's part.
    emit actions.sizeBox()->textActivated("14");
    EXPECT_EQ(formatAt(1).fontPointSize(), 14);
}

TEST_F(EditorFixture, RulerDragMovesTheMarginInOneUndoStep)
{
    RichRuler ruler(&editor);
    ruler.resize(600, 24);
    ruler.show();
    editor.setPlainText("text");
    const qreal before = editor.document()->rootFrame()->frameFormat().leftMargin();
    // Taken after the text is set, since the marker's place depends on the document's margin.
    const int x = ruler.leftMarkerX();
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(x, 12));
    // Six moves of 5 pixels, as a real drag sends many events. Each may move the margin, yet one
    // undo must go back to the value from before the press, not to the last move.
    for (int dx = 5; dx <= 30; dx += 5)
        QTest::mouseMove(&ruler, QPoint(x + dx, 12));
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(x + 30, 12));
    // The marker lands on whole pixels, so the margin may differ from 30 by a fraction.
    EXPECT_NEAR(editor.document()->rootFrame()->frameFormat().leftMargin(), before + 30, 1);
    EXPECT_EQ(ruler.leftMarkerX(), x + 30);
    editor.undo();
    EXPECT_EQ(editor.document()->rootFrame()->frameFormat().leftMargin(), before);
}

} // namespace
} // namespace pm
