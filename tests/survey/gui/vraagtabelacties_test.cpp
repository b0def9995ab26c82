/*
 * Exercises the table actions of a question editor, the dialog that splits a table's name text,
 * the page tree and the registry of control classes. Ontwerp ties hooks and actions to an editor
 * holding one table of two rows by three columns; a test places the caret or selects cells,
 * triggers an action by its caption and reads the result back from the document. Undo is checked
 * in the same way, by comparing the table's state after each step back. Where an action opens a
 * modal dialog, the answer has to be prepared before the trigger.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextTable>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/rtfwriter.h"
#include "survey/gui/enqboom.h"
#include "survey/gui/enqregistry.h"
#include "survey/vraagtabel/gui/naamdialoog.h"
#include "survey/vraagtabel/gui/vraagtabelacties.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"
#include "survey/vraagtabel/vraagtabel.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Members are built in this order and destroyed in reverse, so the editor exists before the hooks
// and actions that hold its address and is still there when they go.
struct Ontwerp {
    RichTextEditor editor{nullptr, enqueteregistry()};
    tvraagtabelhooks hooks{&editor};
    tvraagtabelacties acties{&editor, &hooks};
    QTextTable* t = nullptr;

    Ontwerp()
    {
        editor.setCellHooks(&hooks);
        QTextCursor c(editor.document());
        c.insertText("Which?");
        t = c.insertTable(2, 3);
        for (int i = 0; i < 6; ++i)
            t->cellAt(i / 3, i % 3).firstCursorPosition().insertText(QStringLiteral("cell %1").arg(i));
        // Building the table leaves nothing to undo, so a test's undo() calls reach only changes
        // made after this point.
        editor.document()->clearUndoRedoStacks();
        // The caret starts in the text "Which?", outside the table, which is the first situation
        // EnabledStates checks.
        editor.setTextCursor(QTextCursor(editor.document()));
    }
    // Anchor and caret lie in different cells, which Qt treats as a selection of whole cells. The
    // corners are row and column pairs: (0, 0, 0, 2) takes the whole first row.
    void kiescellen(int r0, int c0, int r1, int c1)
    {
        QTextCursor c = t->cellAt(r0, c0).firstCursorPosition();
        c.setPosition(t->cellAt(r1, c1).lastPosition(), QTextCursor::KeepAnchor);
        editor.setTextCursor(c);
    }
    // The looked-up action is dereferenced at once, so the caption must be that of an existing
    // action.
    bool aan(const char* caption) { return acties.action(caption)->isEnabled(); }
    // Gives one letter per cell, row by row, with a star after a selected answer cell: "R*RR..."
    // is a first row of radio cells, the first one selected, above three normal cells. A star
    // takes a place of its own, so a position in the string is not a cell number.
    std::string soorten()
    {
        std::string s;
        for (const QTextTableCell& c : tabelcellen(*t)) {
            const trvcelloptions k = celsoort(c);
            s += k == rvcRadio ? 'R' : k == rvcCheck ? 'C' : k == rvcmulti ? 'M' : '.';
            if (k != rvcCDefault && celvlag(c, celprop::selected))
                s += '*';
        }
        return s;
    }
};

TEST(QuestionTableActions, EnabledStates)
{
    Ontwerp o;
    const char* soort[] = {"Cell properties", "Checkboxes", "Normal cell"};
    for (const char* a : soort)
        EXPECT_FALSE(o.aan(a)) << a << " outside a table";
    EXPECT_FALSE(o.aan("Name in Quorvel"));
    o.editor.setTextCursor(o.t->cellAt(0, 1).firstCursorPosition());
    EXPECT_TRUE(o.aan("Name in Quorvel"));
    EXPECT_FALSE(o.aan("Cell properties")) << "a caret is no cell range";
    o.kiescellen(0, 0, 0, 2);
    for (const char* a : soort)
        EXPECT_TRUE(o.aan(a)) << a;
    EXPECT_FALSE(o.aan("Ranked choices")) << "never";
    // Even with a full row selected, triggering this action must leave the six cells normal.
    o.acties.action("Ranked choices")->trigger();
    EXPECT_EQ(o.soorten(), "......");
}

TEST(QuestionTableActions, CellKindsAreOneUndoStepAndKeepOneRadio)
{
    Ontwerp o;
    o.kiescellen(0, 0, 0, 2);
    o.acties.action("Cell properties")->trigger();
    EXPECT_EQ(o.soorten(), "R*RR...") << "the first radio cell is marked and selected";
    EXPECT_TRUE(celvlag(o.t->cellAt(0, 0), celprop::checked));
    // The cell is looked up after the action has run, because its padding is expected to have
    // changed by then. An empty reference comes back when no cell matches.
    const RichCellRef ref = [&] {
        for (const RichCellRef& c : richCells(*o.editor.document()))
            if (c.row == 0 && c.column == 1)
                return c;
        return RichCellRef{};
    }();
    EXPECT_EQ(ref.cell().format().toTableCellFormat().leftPadding(), o.t->format().cellPadding() + antwoordstrook)
        << "the new answer cells have their strip";

    o.kiescellen(1, 1, 1, 2);
    o.acties.action("Checkboxes")->trigger();
    EXPECT_EQ(o.soorten(), "R*RR.CC");
    o.kiescellen(0, 0, 0, 1);
    // This takes away the selected cell (0, 0), so the choice moves to (0, 2), the one radio cell
    // left in the row.
    o.acties.action("Normal cell")->trigger();
    EXPECT_EQ(o.soorten(), "..R*.CC") << "the remaining radio cell takes the choice";

    // Each action changed several cells and their flags, yet one undo() per action has to bring
    // back the previous string exactly.
    o.editor.document()->undo();
    EXPECT_EQ(o.soorten(), "R*RR.CC");
    o.editor.document()->undo();
    EXPECT_EQ(o.soorten(), "R*RR...");
    o.editor.document()->undo();
    EXPECT_EQ(o.soorten(), "......");
}

TEST(QuestionTableActions, NameInQuorvelAsksForTheNameText)
{
    Ontwerp o;
    // In a name text the digit before the underscore tells whether an answer is required (1) or
    // not (2); then come the name, the mark %1%1 and the comment.
    zettabelnaam(*o.t, "2_old%1%1");
    o.editor.setTextCursor(o.t->cellAt(1, 1).firstCursorPosition());
    {
        test::ScriptedDialogs d;
        d.type("1_colour%1%1favourite");
        o.acties.action("Name in Quorvel")->trigger();
        ASSERT_EQ(d.asked().size(), 1u);
    }
    EXPECT_EQ(tabelnaam(*o.t), "1_colour%1%1favourite");
    {
        // Nothing is typed into this script, so the dialog ends without an answer and the name
        // must stay.
        test::ScriptedDialogs d; // cancelled
        o.acties.action("Name in Quorvel")->trigger();
    }
    EXPECT_EQ(tabelnaam(*o.t), "1_colour%1%1favourite");
    // One undo() returns to the old name, so the cancelled run may not have added an undo step.
    o.editor.document()->undo();
    EXPECT_EQ(tabelnaam(*o.t), "2_old%1%1");
}

TEST(QuestionTableNamePage, SplitsAndJoinsTheNameText)
{
    tnaamdialoog d("1_age%1%1years");
    EXPECT_EQ(d.PageControl1->tabText(0), "Name");
    EXPECT_EQ(d.GroupBox1->title(), "Name in Quorvel");
    EXPECT_EQ(d.Label1->text(), "Name");
    EXPECT_EQ(d.Label2->text(), "Toelichting ( in Quorvel)");
    EXPECT_EQ(d.CheckBox1->text(), "Make this a rerequired question");
    EXPECT_EQ(d.Edit1->text(), "age");
    EXPECT_EQ(d.Edit2->text(), "years");
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.Edit1->setText("length");
    d.CheckBox1->setChecked(false);
    // The name and the box were changed and the comment was not: "1_age%1%1years" becomes
    // "2_length%1%1years".
    EXPECT_EQ(d.naamtekst(), "2_length%1%1years");

    // A text with neither prefix nor mark goes whole into the name field and counts as not
    // required.
    tnaamdialoog kort("x");
    EXPECT_EQ(kort.Edit1->text(), "x");
    EXPECT_TRUE(kort.Edit2->text().isEmpty());
    EXPECT_FALSE(kort.CheckBox1->isChecked());
}

// The dialog that opens next, as soon as it is shown.
void bijdialoog(std::function<void(QDialog&)> doe)
{
    // The timer fires in the next event loop to run, which is that of the modal dialog, so this
    // must be queued before the trigger. The callback is copied because it runs after this
    // function has returned, and it has to close the dialog for the trigger to come back.
    QTimer::singleShot(0, [doe] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                doe(*d);
                return;
            }
    });
}

TEST(QuestionTableNamePage, ObjectPropertiesOfATableShowsIt)
{
    Ontwerp o;
    tenquetedialogen dialogen(&o.editor);
    RichEditorActions acties(&o.editor, &dialogen);
    zettabelnaam(*o.t, "2_drinks%1%1what you drink");
    o.editor.setTextCursor(o.t->cellAt(0, 0).firstCursorPosition());
    bool gezien = false;
    bijdialoog([&](QDialog& d) {
        auto* n = qobject_cast<tnaamdialoog*>(&d);
        // An ASSERT in a lambda leaves only the lambda; gezien, set after it, tells the test body
        // that the right dialog came up.
        ASSERT_NE(n, nullptr);
        gezien = true;
        EXPECT_EQ(n->Edit1->text(), "drinks");
        EXPECT_FALSE(n->CheckBox1->isChecked());
        n->Edit2->setText("per day");
        n->CheckBox1->setChecked(true);
        d.accept();
    });
    acties.action("Object Properties...")->trigger();
    EXPECT_TRUE(gezien);
    EXPECT_EQ(tabelnaam(*o.t), "1_drinks%1%1per day");

    bijdialoog([](QDialog& d) { d.reject(); });
    acties.action("Object Properties...")->trigger();
    EXPECT_EQ(tabelnaam(*o.t), "1_drinks%1%1per day") << "Cancel keeps the name";

    // Any other kind goes to the standard dialog.
    bijdialoog([](QDialog& d) {
        EXPECT_EQ(qobject_cast<tnaamdialoog*>(&d), nullptr);
        d.reject();
    });
    EXPECT_FALSE(dialogen.itemProperties("Image", {{"name", "x"}}).has_value());
}

TEST(SurveyPageTree, FilledAndReadBack)
{
    tenquete e;
    // These bytes mark the third question, so it can be recognised after the move whatever its
    // place.
    e.wortel->kinderen()[1]->kinderen()[2]->inhoud.bytes = "third";
    QTreeWidget boom;
    vulboom(e, boom);
    ASSERT_EQ(boom.topLevelItemCount(), 3);
    auto* vragen = dynamic_cast<tquestionitem*>(boom.topLevelItem(1));
    ASSERT_NE(vragen, nullptr);
    EXPECT_EQ(vragen->text(0), "Questions");
    EXPECT_TRUE(vragen->vraag().kinderen().empty()) << "an item holds its node without children";
    ASSERT_EQ(vragen->childCount(), 3);
    const tquestion& q = dynamic_cast<tquestionitem*>(vragen->child(0))->vraag();
    EXPECT_EQ(q.paginavlag1 + q.paginavlag3 + q.paginavlag5, 3);
    EXPECT_EQ(q.paginavlag4, 0);

    // The user renames a page and moves the third question to the top level.
    vragen->child(0)->setText(0, "First question");
    // takeChild() hands the item over to the caller, and insertTopLevelItem() gives it to the tree
    // again.
    QTreeWidgetItem* derde = vragen->takeChild(2);
    boom.insertTopLevelItem(0, derde);
    // The order of the survey now follows the tree items: the moved question comes first, which
    // shifts "Questions" from index 1 to index 2 and leaves it two children.
    leesboom(e, boom);
    QStringList pad;
    for (const auto& k : e.wortel->kinderen())
        pad << k->titel;
    EXPECT_EQ(pad, (QStringList{"Question 3", "Opening", "Questions", "Closure"}));
    EXPECT_EQ(e.wortel->kinderen()[0]->inhoud.bytes, "third");
    EXPECT_EQ(e.wortel->kinderen()[2]->kinderen()[0]->titel, "First question");
    EXPECT_EQ(e.wortel->kinderen()[2]->kinderen().size(), 2u);
}

TEST(SurveyRegistry, RecreatesTheSurveyControlClasses)
{
    QTextDocument doc;
    RichAppender a(doc, RichStyleSheet::surveyDesigner());
    a.control({{"class", "TLMDCheckBox"}, {"caption", "yes"}, {"checked", "1"}});
    a.control({{"class", "TLMDRadioButton"}, {"caption", "no"}});
    a.control({{"class", "TPanel"}, {"caption", "box"}});
    a.control({{"class", "TBitBtn"}, {"caption", "Go"}});
    a.control({{"class", "TMyComboBox"}, {"items", "a\nb"}, {"itemindex", "1"}});
    a.control({{"class", "TEdit"}, {"text", "typed"}});
    RichTextViewer viewer(nullptr, enqueteregistry());
    // The controls go through RTF, so the viewer has to build each widget from its stored class
    // name and properties.
    ASSERT_TRUE(viewer.loadRtf(writeRtf(doc)));
    viewer.controlHost().refresh();
    const auto live = viewer.controls();
    ASSERT_EQ(live.size(), 6u);
    for (const LiveControl& c : live)
        EXPECT_TRUE(c.widget) << c.item.controlClass().toStdString();
    // The live controls stand in document order: 0 is the ticked check box and 2 the panel, which
    // appears as a label with its caption.
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(live[0].widget.data())->isChecked());
    EXPECT_EQ(qobject_cast<QLabel*>(live[2].widget.data())->text(), "box");
}

} // namespace
