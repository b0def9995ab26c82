/*
 * Drives the editor window through its public slots, actions and widgets while scripted dialogs
 * stand in for message boxes and file choosers. A test queues the answers first, then runs the
 * command, then checks the title, the modified flag, the text and what was asked. Saved documents
 * are read back from a temporary folder through the RTF reader, so the comparison is on text and
 * not on bytes. The fixture builds a new window and folder for each test, so nothing carries over
 * between them.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "lessonbook/boekbestanden.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/rvfeditor.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include <QAction>
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// Member order matters: the folder and both scripted dialogs are built before the window and
// destroyed after it, so the window never outlives what it is given. The constructor body can use
// map.path() because the members exist by then.
class RvfEditor : public ::testing::Test {
protected:
    RvfEditor() { venster.zetopdrachtregel({}, map.path()); }
    QString pad(const QString& naam) const { return map.filePath(naam); }
    // Moves to the end first, so repeated calls append: "draft" followed by " more" leaves "draft
    // more", wherever the cursor was.
    void typ(const QString& tekst)
    {
        venster.editor->moveCursor(QTextCursor::End);
        venster.editor->insertPlainText(tekst);
    }
    static QString tekstvan(const QByteArray& rtf)
    {
        QTextDocument d;
        // EXPECT and not ASSERT, because an ASSERT can only return from a void function; after a
        // failed read the text returned is still compared by the caller.
        EXPECT_TRUE(pm::readRtf(rtf, d).ok);
        return d.toPlainText();
    }

    QTemporaryDir map;
    pm::test::ScriptedDialogs meldingen;
    pm::test::ScriptedFileDialogs dialogen;
    Trichviewform venster;
};

TEST_F(RvfEditor, NewGivesAnUntitledUnchangedDocument)
{
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("RVF editor  untitled"));
    EXPECT_FALSE(venster.gewijzigd());
    typ(QStringLiteral("text"));
    // The typed text makes New ask about unsaved changes. No drops the text, so the window must
    // end as it began.
    meldingen.answer(pm::mrNo);
    venster.New1Click();
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("RVF editor  untitled"));
    EXPECT_FALSE(venster.gewijzigd());
    EXPECT_TRUE(venster.editor->toPlainText().isEmpty());
    EXPECT_EQ(venster.acties->action(QStringLiteral("New"))->text(), QStringLiteral("&New"));
    EXPECT_EQ(venster.acties->action(QStringLiteral("Bold"))->statusTip(),
              QStringLiteral("Changes the style of selected text to bold"));
}

TEST_F(RvfEditor, SavingANewDocumentAsksForANameAndCancelKeepsItModified)
{
    typ(QStringLiteral("Привет ☺"));
    dialogen.cancel();
    EXPECT_FALSE(venster.save());
    // ASSERT guards the index on the next line: with no dialog asked, asked()[0] would read past
    // the end.
    ASSERT_EQ(dialogen.asked().size(), 1u);
    EXPECT_EQ(dialogen.asked()[0].filter, QStringLiteral("RichView Format Files (*.rvf)|*.rvf|Richview Format(*.rtf)|*.rtf"));
    EXPECT_TRUE(venster.gewijzigd());

    // The number is the filter entry, counted from 1: the filter lists *.rvf first and *.rtf
    // second, so notes.rtf goes with 2 and notes.rvf with 1. Both files must read back as RTF.
    for (const auto& [naam, index] : {std::pair(QStringLiteral("notes.rtf"), 2), std::pair(QStringLiteral("notes.rvf"), 1)}) {
        dialogen.choose(pad(naam), index);
        ASSERT_TRUE(venster.saveas());
        EXPECT_FALSE(venster.gewijzigd());
        EXPECT_EQ(tekstvan(leesbestand(pad(naam))), QStringLiteral("Привет ☺"));
        EXPECT_EQ(venster.windowTitle(), naam + QStringLiteral(" - RVF texteditor"));
    }
    // The menu's command is the window's own.
    dialogen.choose(pad(QStringLiteral("menu.rvf")));
    venster.acties->action(QStringLiteral("Save As..."))->trigger();
    EXPECT_EQ(dialogen.asked().back().filter, dialogen.asked()[0].filter);
    EXPECT_EQ(tekstvan(leesbestand(pad(QStringLiteral("menu.rvf")))), QStringLiteral("Привет ☺"));
    // New forgets the name.
    venster.New1Click();
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("RVF editor  untitled"));
    EXPECT_TRUE(venster.bestandsnaam().isEmpty());
}

TEST_F(RvfEditor, CancelInTheModifiedPromptStopsOpenAndNew)
{
    typ(QStringLiteral("unsaved"));
    meldingen.answer(pm::mrCancel);
    EXPECT_FALSE(venster.openen());
    // Cancel has to stop the command before the file dialog opens, not after a file was chosen.
    EXPECT_TRUE(dialogen.asked().empty());
    meldingen.answer(pm::mrCancel);
    venster.New1Click();
    EXPECT_EQ(venster.editor->toPlainText(), QStringLiteral("unsaved"));
    EXPECT_TRUE(venster.gewijzigd());
    // One prompt from openen and one from New: the first Cancel must not silence the second
    // question.
    EXPECT_EQ(meldingen.shown().size(), 2u);
}

TEST_F(RvfEditor, OpensTheFirstArgumentOnTheFirstActivationOnly)
{
    QTextDocument d;
    d.setPlainText(QStringLiteral("From the command line"));
    // The file must exist before the activation that loads it. The argument is a bare name, found
    // through the folder passed as second parameter, and its extension is in upper case.
    schrijfbestand(pad(QStringLiteral("NOTES.RVF")), pm::writeRtf(d));
    Trichviewform v;
    v.zetopdrachtregel({QStringLiteral("NOTES.RVF")}, map.path());
    v.FormActivate();
    EXPECT_EQ(v.editor->toPlainText(), QStringLiteral("From the command line"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("RVF editor  NOTES.RVF"));
    // Emptying the editor makes a second load visible: if FormActivate read the argument again,
    // the text would come back.
    v.editor->clear();
    v.FormActivate();
    EXPECT_TRUE(v.editor->toPlainText().isEmpty());
}

TEST_F(RvfEditor, AFileThatCannotBeReadIsNamedAndChangesNothing)
{
    typ(QStringLiteral("kept"));
    // With the flag cleared, openen goes straight to the file dialog, so the one message checked
    // below is about the file and not about unsaved text.
    venster.editor->document()->setModified(false);
    // These bytes do not begin with an RTF header, so reading fails although the file itself
    // exists.
    schrijfbestand(pad(QStringLiteral("old.rvf")), QByteArray("-8 the Windows form\x01"));
    dialogen.choose(pad(QStringLiteral("old.rvf")));
    EXPECT_FALSE(venster.openen());
    EXPECT_EQ(venster.editor->toPlainText(), QStringLiteral("kept"));
    EXPECT_TRUE(meldingen.lastText().contains(pad(QStringLiteral("old.rvf"))));
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("RVF editor  untitled"));
}

TEST_F(RvfEditor, TheModifiedPromptDecidesWhetherTheWindowCloses)
{
    // The window must be shown first, or the visibility checks would say nothing about closing.
    venster.show();
    typ(QStringLiteral("draft"));
    meldingen.answer(pm::mrCancel);
    venster.mitExitClick();
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(meldingen.shown().back().tekst, QStringLiteral("Save file now?"));
    EXPECT_EQ(meldingen.shown().back().kop, QStringLiteral("File was modified"));

    meldingen.answer(pm::mrYes);
    // The document has no name yet, so Yes leads on to the file dialog. Both replies are queued
    // before the click because the command runs through without returning to the test.
    dialogen.choose(pad(QStringLiteral("draft.rvf")));
    venster.mitExitClick();
    EXPECT_FALSE(venster.isVisible());
    EXPECT_EQ(tekstvan(leesbestand(pad(QStringLiteral("draft.rvf")))), QStringLiteral("draft"));

    venster.show();
    typ(QStringLiteral(" more"));
    meldingen.answer(pm::mrNo);
    venster.mitExitClick();
    EXPECT_FALSE(venster.isVisible());
    // The editor now holds "draft more", but the file still holds "draft": No closes without
    // writing.
    EXPECT_EQ(tekstvan(leesbestand(pad(QStringLiteral("draft.rvf")))), QStringLiteral("draft"));
}

TEST_F(RvfEditor, ExportWritesAPageAndAFailureSaysSo)
{
    typ(QStringLiteral("Exported ☺"));
    dialogen.choose(pad(QStringLiteral("page.html")), 2);
    venster.Export1Click();
    EXPECT_TRUE(QString::fromUtf8(leesbestand(pad(QStringLiteral("page.html")))).contains(QStringLiteral("Exported ☺")));
    dialogen.choose(pad(QStringLiteral("page.odt")), 3);
    venster.Export1Click();
    // An ODT document is a ZIP package, and those begin with the letters PK.
    EXPECT_TRUE(leesbestand(pad(QStringLiteral("page.odt"))).startsWith("PK"));
    const auto gemeld = meldingen.shown().size();
    // A plain file stands where the path needs a folder, so plain/page.html cannot be created,
    // whatever rights the test runs with.
    schrijfbestand(pad(QStringLiteral("plain")), "a file");
    dialogen.choose(pad(QStringLiteral("plain/page.html")), 2);
    venster.Export1Click();
    ASSERT_EQ(meldingen.shown().size(), gemeld + 1);
    EXPECT_EQ(meldingen.lastText(), QStringLiteral("SAVE NOT SUCCESS"));
}

TEST_F(RvfEditor, RenderWithAnOverview)
{
    auto boek = tstartplanning::create();
    // A created book already has one item below its root, so front() is valid and the second item
    // can hang below it.
    boek->wortel->kinderen.front()->titel = QStringLiteral("Week 1 ☺");
    tstarter* kind = tstarter::create(*boek);
    kind->titel = QStringLiteral("Dice");
    boek->wortel->kinderen.front()->kinderen.push_back(kind);
    tbezocht bezocht;
    QStringList overgeslagen;
    overzicht(*boek, *venster.editor->document(), {}, bezocht, overgeslagen);
    venster.resize(760, 420);
    venster.show();
    // The picture is for a person to look at; the text check after it decides the test.
    venster.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/rvfeditor-overview.png"));
    EXPECT_TRUE(venster.editor->toPlainText().contains(QStringLiteral("Dice")));
}

} // namespace
