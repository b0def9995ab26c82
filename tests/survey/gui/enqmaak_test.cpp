/*
 * Works the survey designer window as a user would, from the start panel through editing, saving
 * and copying pages to building the web version, and checks the widgets, the global survey
 * huidigeenquete and the files on disk. The fixture gives every test a temporary folder, an empty
 * global survey and scripted answers for message boxes and file dialogs. A test either fills
 * huidigeenquete before open(), or saves a survey and lets openbestand() load it through the start
 * panel. Answers and file names must be queued before the click that asks for them. Saved surveys
 * are mostly judged by reading the file back with leesbestand.
 */
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "core/help.h"
#include "core/instellingen.h"
#include "core/linkopener.h"
#include "core/setup.h"
#include "enqbouwer.h"
#include "output/gui/paneel.h"
#include "output/opdracht.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "scriptedfiledialogs.h"
#include "survey/enqvars.h"
#include "survey/gui/enqboom.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/toonenquete.h"
#include "survey/gui/enqweb.h"
#include "survey/webversie.h"
#include "survey/webserver.h"
#include "survey/websleutel.h"
#include "phpsite.h"
#include "platform/zip/ziparchive.h"
#include "survey/maakenquete.h"
#include "venstervakken.h"
#include "testsupport.h"

using namespace pm;

namespace {

class Ontwerper : public ::testing::Test {
protected:
    // The survey is a global that outlives the window, so it is emptied before and after each
    // test. A failed ASSERT_TRUE here makes the test framework skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        huidigeenquete.reset();
        // Web versions store their access keys in the user's private data folder.
        vorigedata = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", pad("private").toLocal8Bit());
    }
    void TearDown() override
    {
        // The window goes first because it works on huidigeenquete; the survey is released only
        // when no window shows it any more.
        venster.reset();
        huidigeenquete.reset();
        // A variable that was not set reads as empty and is put back as empty, which programs that
        // follow the XDG rules treat as not set.
        qputenv("XDG_DATA_HOME", vorigedata);
    }

    QString pad(const QString& naam) const { return map.filePath(naam); }

    // Shows a new window on whatever huidigeenquete holds at this moment, so a test that wants a
    // survey in it sets the global first. The reference is valid until venster is reset or open()
    // is called again.
    Tenqmaakform& open()
    {
        // The new window is made before the assignment destroys an old one. Tests that open
        // several in a row therefore reset venster in between, so that two windows never share the
        // global survey.
        venster = std::make_unique<Tenqmaakform>();
        venster->start();
        venster->prepareform();
        // Maximised on the test screen would be its size; the tests lay out at 1,024 x 768.
        venster->setWindowState(Qt::WindowNoState);
        venster->resize(1024, 768);
        venster->show();
        return *venster;
    }

    // The designer opened on a file through its start panel.
    Tenqmaakform& openbestand(const QString& naam)
    {
        Tenqmaakform& f = open();
        // Queued before the click, because the button asks for the file name during the click
        // itself.
        bestanden.choose(naam);
        QTest::mouseClick(f.openenbutton, Qt::LeftButton);
        return f;
    }

    // Lists the tree depth first with two spaces per level, so a page Q under P reads "  Q"
    // directly after "P".
    static QStringList boom(const QTreeWidgetItem* ouder, const QString& voor = {})
    {
        QStringList uit;
        for (int k = 0; k < ouder->childCount(); ++k) {
            uit << voor + ouder->child(k)->text(0);
            uit += boom(ouder->child(k), voor + QStringLiteral("  "));
        }
        return uit;
    }
    // Uses the same notation as boom() for the pages of a survey object, so one expected list can
    // be checked against both the tree on screen and the file.
    static QStringList bestandsboom(const tquestion& ouder, const QString& voor = {})
    {
        QStringList uit;
        for (const auto& k : ouder.kinderen()) {
            uit << voor + k->titel;
            uit += bestandsboom(*k, voor + QStringLiteral("  "));
        }
        return uit;
    }
    // Scrolls first, since the item's rectangle is in viewport coordinates and an item outside the
    // view cannot be hit by a click. A real click runs the same page change as a user's, including
    // the storing of the page that is left.
    static void klik(QTreeWidget& t, QTreeWidgetItem* item)
    {
        t.scrollToItem(item);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualItemRect(item).center());
    }
    // Collects the items before a test starts clicking, so no iterator is live while the window
    // reacts. Sub-pages are included.
    static std::vector<QTreeWidgetItem*> alle(QTreeWidget& t)
    {
        std::vector<QTreeWidgetItem*> uit;
        for (QTreeWidgetItemIterator it(&t); *it; ++it)
            uit.push_back(*it);
        return uit;
    }

    QTemporaryDir map;
    QByteArray vorigedata;
    test::ScriptedDialogs dialogen;
    test::ScriptedFileDialogs bestanden;
    // Members are destroyed in reverse order, so being last makes the window go before the
    // scripted dialogs and the temporary folder, should it still exist then.
    std::unique_ptr<Tenqmaakform> venster;
};

// A survey file cut off halfway.
void maakkapot(const QString& naam)
{
    auto e = test::legeenquete();
    test::voegpaginatoe(*e, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("a long enough page")));
    ASSERT_TRUE(e->bewaar(naam));
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Cuts the file in place: it still begins as a real survey and breaks off in the middle, which
    // is harder on a reader than an empty or missing file.
    f.resize(f.size() / 2);
}

// A survey of three pages (one a sub-page) holding answer items, saved with its data set built.
std::unique_ptr<tenquete> vrijgegeven()
{
    auto e = test::legeenquete(true);
    test::paginabouwer p1;
    // The prefix 1_ marks the answer as required. The test that compares all pages after saving
    // relies on this first page having both its flags set.
    p1.tekst(QStringLiteral("Your age")).edit(QStringLiteral("1_leeftijd%1%1"));
    tquestion& een = test::voegpaginatoe(*e, QStringLiteral("Start"), p1);
    test::paginabouwer p2;
    p2.tekst(QStringLiteral("Pick one"));
    p2.keuzetabel(QStringLiteral("kleur%1%1"), rvcRadio, {QStringLiteral("red"), QStringLiteral("blue")});
    // Colour becomes a child of Start, so a test must go down into sub-pages to reach all three
    // pages.
    test::voegpaginatoe(*e, QStringLiteral("Colour"), p2, &een);
    test::paginabouwer p3;
    p3.tekst(QStringLiteral("Thanks")).memo(QStringLiteral("opmerking%1%1"));
    test::voegpaginatoe(*e, QStringLiteral("End"), p3);
    // Needs all pages in place, because the variables of the data set are built from the answer
    // items on them. The data set starts without cases; tests that need one add it themselves.
    maakenquete(*e);
    return e;
}

TEST_F(Ontwerper, WithoutASurveyOnlyTheStartPanelShowsAndTheSevenMenusAreDisabled)
{
    Tenqmaakform& f = open();
    EXPECT_TRUE(f.Panel5->isVisible());
    EXPECT_FALSE(f.Splitter1->isVisible());
    // findChildren also returns hidden buttons, so the loop keeps those that are visible before
    // the texts are compared.
    const auto knoppen = f.Panel5->findChildren<QPushButton*>();
    QStringList teksten;
    for (QPushButton* b : knoppen)
        if (b->isVisible())
            teksten << b->text();
    EXPECT_EQ(teksten, (QStringList{"Select an existing survey", "New survey", "Close"}));
    // File1 is the seventh menu; the other six are in opmaakmenus.
    EXPECT_FALSE(f.File1->isEnabled());
    ASSERT_EQ(f.opmaakmenus.size(), 6u);
    QStringList uit;
    for (QMenu* m : f.opmaakmenus) {
        uit << m->title();
        EXPECT_FALSE(m->isEnabled()) << m->title().toStdString();
    }
    EXPECT_EQ(uit, (QStringList{"Edit", "Paragraph", "Font", "Format", "Insert", "Table"}));
    const QRect r = f.Panel5->geometry();
    // One pixel of play, because the centre of an even width or height is rounded to a whole
    // pixel.
    EXPECT_NEAR(r.center().x(), f.width() / 2, 1) << "the start panel is centred";
    EXPECT_NEAR(r.center().y(), f.height() / 2, 1);
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/designer-start.png"));

    // A new survey is not empty but starts from an example, with three question pages under the
    // second item.
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    ASSERT_TRUE(huidigeenquete);
    EXPECT_FALSE(f.Panel5->isVisible());
    EXPECT_TRUE(f.Splitter1->isVisible());
    EXPECT_TRUE(f.File1->isEnabled());
    EXPECT_EQ(boom(f.TreeView1->invisibleRootItem()).join('|'),
              QStringLiteral("Opening|Questions|  Question 1|  Question 2|  Question 3|Closure"));
}

// The designer opens maximised like the other module windows, and its tool bar shows the
// lesson button only while a lesson is loaded.
TEST_F(Ontwerper, OpensMaximisedAndShowsTheLessonButtonOnlyWithALesson)
{
    for (bool les : {false, true}) {
        SCOPED_TRACE(les ? "with a lesson" : "without a lesson");
        // The lesson is a global that the fixture does not clear, so this test empties it before
        // each round and once more at the end.
        huidigeopdracht.reset();
        if (les)
            test::opdracht(1, false);
        // Tested on a separate window that is never shown, because open() takes the maximised
        // state away to get a fixed size.
        EXPECT_TRUE(Tenqmaakform().windowState() & Qt::WindowMaximized);
        Tenqmaakform& f = open();
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(f.hoofdbalk->isVisible());
        EXPECT_EQ(f.editorbutton->isVisible(), les);
        // A button that is there with and without a lesson, which shows that the bar itself is
        // laid out and not merely empty.
        EXPECT_TRUE(f.BitBtn7->isVisible());
        if (!les)
            f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/designer-without-lesson.png"));
        venster.reset();
        huidigeenquete.reset();
    }
    huidigeopdracht.reset();
}

// The presence of gegevens decides the state of the window. With it the editor is read-only, the
// page buttons are off and BitBtn2 takes the place of the trial button BitBtn8; without it the
// survey can be designed.
TEST_F(Ontwerper, AFileWithAnswersOpensReleasedAndReleasingAsksOnlyWithCases)
{
    auto e = vrijgegeven();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    ASSERT_TRUE(huidigeenquete && huidigeenquete->gegevens);
    EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
    EXPECT_TRUE(f.editor->isReadOnly());
    EXPECT_TRUE(f.BitBtn2->isVisible());
    EXPECT_TRUE(f.Image1Actie->isVisible());
    EXPECT_FALSE(f.BitBtn8->isVisible());
    EXPECT_TRUE(f.BitBtn9->isVisible() && f.BitBtn9->isEnabled());
    EXPECT_FALSE(f.BitBtn3->isEnabled());
    EXPECT_FALSE(f.CheckBox1->isEnabled());
    EXPECT_FALSE(f.boomknoppen[0]->isEnabled());

    // Going back to designing throws the data set away. With no cases in it no answers are lost,
    // so no question is asked, but the survey counts as changed.
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(dialogen.shown().empty()) << "no cases: nothing to ask";
    EXPECT_FALSE(huidigeenquete->gegevens);
    EXPECT_TRUE(huidigeenquete->gewijzigd);
    EXPECT_FALSE(f.editor->isReadOnly());
    EXPECT_TRUE(f.BitBtn8->isVisible());
    EXPECT_FALSE(f.BitBtn2->isVisible());
    EXPECT_FALSE(f.Image1Actie->isVisible());
}

TEST_F(Ontwerper, ReleasingWithCasesAsksAndNoKeepsTheAnswers)
{
    auto e = vrijgegeven();
    // A single case is enough to make the window ask before it removes the data.
    e->gegevens->personen().voegnieuwitemtoe();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    dialogen.answer(mrNo);
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Data from the completed survey will be removed.\r\nContinue? "));
    // After No nothing may have changed: the data set is still there and the editor still locked.
    // The same button can then be answered with Yes.
    EXPECT_TRUE(huidigeenquete->gegevens);
    EXPECT_TRUE(f.editor->isReadOnly());
    dialogen.answer(mrYes);
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(huidigeenquete->gegevens);
}

// Each click loads a page in the editor and leaves the previous one. The save afterwards must
// still give byte for byte the same pages, so merely viewing a page may not rewrite it.
TEST_F(Ontwerper, AReleasedSurveyClickedThroughAndSavedKeepsEveryPageAndFlag)
{
    auto e = vrijgegeven();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    // Read from disk instead of using e, so that both sides of the comparison have been through
    // the same saving and loading.
    auto voor = tenquete::leesbestand(pad("af.poll"));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    for (QTreeWidgetItem* i : alle(*f.TreeView1))
        klik(*f.TreeView1, i);
    klik(*f.TreeView1, f.TreeView1->topLevelItem(0));
    QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    auto na = tenquete::leesbestand(pad("af.poll"));
    ASSERT_TRUE(na && na->gegevens);
    // A std::function, because the lambda has to call itself for the sub-pages. An ASSERT inside
    // it ends only the call at that level.
    std::function<void(const tquestion&, const tquestion&)> vergelijk = [&](const tquestion& a, const tquestion& b) {
        // Must stop here when the counts differ, since the loop uses one index for both lists.
        ASSERT_EQ(a.kinderen().size(), b.kinderen().size());
        for (std::size_t k = 0; k < a.kinderen().size(); ++k) {
            const tquestion& x = *a.kinderen()[k];
            const tquestion& y = *b.kinderen()[k];
            EXPECT_EQ(x.titel, y.titel);
            EXPECT_EQ(x.inhoud.bytes, y.inhoud.bytes) << x.titel.toStdString();
            EXPECT_EQ(x.heeftvragen, y.heeftvragen) << x.titel.toStdString();
            EXPECT_EQ(x.vereist, y.vereist) << x.titel.toStdString();
            vergelijk(x, y);
        }
    };
    vergelijk(*voor->wortel, *na->wortel);
    // Guards the comparison above: if no page had these flags set, losing them would go unnoticed.
    EXPECT_TRUE(voor->wortel->kinderen()[0]->vereist) << "the fixture has a required page";
    EXPECT_TRUE(voor->wortel->kinderen()[0]->heeftvragen);
}

TEST_F(Ontwerper, APageOfAnotherProgramIsKeptUntilTypedIn)
{
    auto e = test::legeenquete();
    test::paginabouwer gewoon;
    gewoon.tekst(QStringLiteral("Hello"));
    test::voegpaginatoe(*e, QStringLiteral("Gewoon"), gewoon);
    test::voegruwepaginatoe(*e, QStringLiteral("Vreemd"), test::vreemdepagina());
    test::voegruwepaginatoe(*e, QStringLiteral("Vreemd2"), test::vreemdepagina());
    ASSERT_TRUE(e->bewaar(pad("v.poll")));
    Tenqmaakform& f = openbestand(pad("v.poll"));
    // Visits both foreign pages, one of them twice. The three visits together may give one
    // message, and none of them may touch the stored bytes.
    for (int k : {1, 2, 0, 1, 0})
        klik(*f.TreeView1, f.TreeView1->topLevelItem(k));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("another program")));
    QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    auto na = tenquete::leesbestand(pad("v.poll"));
    ASSERT_TRUE(na);
    EXPECT_EQ(na->wortel->kinderen()[1]->inhoud.bytes, test::vreemdepagina());
    EXPECT_EQ(na->wortel->kinderen()[2]->inhoud.bytes, test::vreemdepagina());

    klik(*f.TreeView1, f.TreeView1->topLevelItem(1));
    f.editor->setFocus();
    // Typing is what makes the page the designer's own; from then on its former content is
    // replaced by the typed text.
    QTest::keyClicks(f.editor, QStringLiteral("Nieuw"));
    // Moving to another page makes the window hand over the typed text before the survey is saved.
    klik(*f.TreeView1, f.TreeView1->topLevelItem(0));
    QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    na = tenquete::leesbestand(pad("v.poll"));
    // The exact RTF depends on the writer, so the new page is loaded again and compared as plain
    // text. The foreign page that was not typed in is still compared by its bytes.
    RichTextEditor lezer(nullptr);
    ASSERT_TRUE(lezer.loadRtf(na->wortel->kinderen()[1]->inhoud.bytes));
    EXPECT_EQ(lezer.toPlainText(), QStringLiteral("Nieuw"));
    EXPECT_EQ(na->wortel->kinderen()[2]->inhoud.bytes, test::vreemdepagina());
    EXPECT_EQ(dialogen.shown().size(), 1u) << "one message per survey";
}

TEST_F(Ontwerper, ATrialLeavesTheSurveyDesigning)
{
    auto e = test::legeenquete();
    test::paginabouwer p;
    p.tekst(QStringLiteral("Age")).edit(QStringLiteral("leeftijd%1%1"));
    test::voegpaginatoe(*e, QStringLiteral("Een"), p);
    huidigeenquete = std::move(e);
    // Keeps its -1 when the trial function is not called or finds no data set, so either case
    // fails the check for 1.
    int variabelen = -1;
    bool alleenlezen = false;
    // The function replaces the trial window for the whole program. The previous one is returned
    // and must be put back, or later tests would run this function with its dead references.
    const tproefvenster vorige = zetproefvenster([&](Tenqmaakform& f) {
        variabelen = huidigeenquete->gegevens ? huidigeenquete->gegevens->variabelen().Count() : -1;
        alleenlezen = f.editor->isReadOnly();
    });
    Tenqmaakform& f = open();
    QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
    zetproefvenster(vorige);
    EXPECT_EQ(variabelen, 1) << "the trial runs on the built data set";
    EXPECT_FALSE(alleenlezen);
    // The data set exists only during the trial: one variable inside it, none afterwards, so the
    // survey stays in the designing state.
    EXPECT_FALSE(huidigeenquete->gegevens);
    EXPECT_TRUE(f.BitBtn8->isVisible());
    EXPECT_FALSE(f.BitBtn2->isVisible());
    EXPECT_FALSE(f.editor->isReadOnly());

    // The fill-in window in trial mode, on the built data set, its own Save hidden.
    bool proef = false;
    const tproefvenster vorige2 = zetproefvenster([&](Tenqmaakform& ouder) {
        // The first round replaced the whole trial; this one runs the real fill-in step and
        // replaces only the showing of its dialog, so the dialog can be inspected without waiting
        // for a user.
        proefinvullen(ouder, [&](QDialog& d) {
            auto* t = qobject_cast<Ttoonenqueteform*>(&d);
            // The dialog is not shown here, so isVisible() would be false for any button.
            // isHidden() tells whether the button was hidden on purpose.
            proef = t && t->proefmodus && t->BitBtn4->isHidden() && !t->Bestand1->isEnabled() &&
                    huidigeenquete->gegevens && huidigeenquete->gegevens->variabelen().Count() == 1;
            return int(QDialog::Rejected);
        });
    });
    QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
    zetproefvenster(vorige2);
    EXPECT_TRUE(proef);
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_FALSE(huidigeenquete->gegevens);
}

TEST_F(Ontwerper, NewAndOpenOnAChangedSurveyAskFirst)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    ASSERT_TRUE(test::legeenquete()->bewaar(pad("ander.poll")));
    Tenqmaakform& f = open();
    // Kept only to compare addresses: the same pointer afterwards means that the survey was not
    // replaced.
    tenquete* oud = huidigeenquete.get();
    f.editor->setFocus();
    // Typed through the editor, so the survey becomes changed in the way it does for a user.
    QTest::keyClicks(f.editor, QStringLiteral("abc"));

    dialogen.answer(mrCancel);
    // The File actions are used by position: 0 is New, 1 Open, 2 Save and 3 Save As. A new entry
    // in between shifts the indexes in these tests.
    f.File1->actions()[0]->trigger(); // New
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Design of survey has changed\rSave design?"));
    EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
    EXPECT_EQ(huidigeenquete.get(), oud);

    // A file is ready to be chosen, yet Cancel on the save question must keep the current survey
    // and its single page in the tree.
    bestanden.choose(pad("ander.poll"));
    dialogen.answer(mrCancel);
    f.File1->actions()[1]->trigger(); // Open...
    ASSERT_EQ(dialogen.shown().size(), 2u);
    EXPECT_EQ(huidigeenquete.get(), oud);
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 1);

    // No gives up the changes and lets New go on, which brings the example with its three
    // top-level items.
    dialogen.answer(mrNo);
    f.File1->actions()[0]->trigger();
    EXPECT_NE(huidigeenquete.get(), oud);
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 3) << "the example survey";
}

TEST_F(Ontwerper, AnUnreadableFileKeepsTheSurveyWithOneMessage)
{
    maakkapot(pad("kapot.poll"));
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    tenquete* oud = huidigeenquete.get();
    Tenqmaakform& f = open();
    bestanden.choose(pad("kapot.poll"));
    f.File1->actions()[1]->trigger();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("kapot.poll")));
    // The same object must still be there, so the window may let go of the current survey only
    // after the new file has been read.
    EXPECT_EQ(huidigeenquete.get(), oud);
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 1);
    EXPECT_FALSE(f.bezig);
}

TEST_F(Ontwerper, PagesAddedRenamedMovedAndDeletedAreSavedAsTheTreeShows)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("A"), test::paginabouwer().tekst(QStringLiteral("a")));
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("B"), test::paginabouwer().tekst(QStringLiteral("b")));
    Tenqmaakform& f = open();
    klik(*f.TreeView1, f.TreeView1->topLevelItem(1));

    dialogen.type(QStringLiteral("C"));
    f.boomknoppen[1]->trigger(); // New sub item under B
    ASSERT_EQ(dialogen.asked().size(), 1u);
    EXPECT_EQ(dialogen.asked()[0], QStringLiteral("Give name name"));
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), QStringLiteral("C"));
    QTest::keyClicks(f.editor, QStringLiteral("page c"));

    // Starts renaming in place. The tree then makes a line edit as its child, which is looked up
    // here to type the new name.
    f.Edit1Click();
    auto* invoer = f.TreeView1->findChild<QLineEdit*>();
    ASSERT_TRUE(invoer);
    invoer->selectAll();
    QTest::keyClicks(invoer, QStringLiteral("Cee"));
    QTest::keyClick(invoer, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit queued
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), QStringLiteral("Cee"));

    f.boomknoppen[3]->trigger(); // Up: out of B, before A
    // After the move the top level reads Cee, A, B, so index 1 is now A.
    klik(*f.TreeView1, f.TreeView1->topLevelItem(1)); // A
    // The first answer must leave all three items standing; only the second one deletes A.
    dialogen.answer(mrNo);
    f.boomknoppen[6]->trigger();
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 3);
    dialogen.answer(mrYes);
    f.boomknoppen[6]->trigger();
    EXPECT_EQ(boom(f.TreeView1->invisibleRootItem()), (QStringList{"Cee", "B"}));
    EXPECT_EQ(dialogen.shown().back().tekst, QStringLiteral("Delete item"));
    EXPECT_EQ(dialogen.shown().back().soort, mtConfirmation);

    bestanden.choose(pad("boom.poll"));
    f.File1->actions()[2]->trigger(); // Save: no name yet, so Save As
    ASSERT_FALSE(bestanden.asked().empty());
    EXPECT_TRUE(bestanden.asked().back().overschrijfvraag);
    EXPECT_EQ(bestanden.asked().back().filter, QStringLiteral("*.poll|*.poll"));
    EXPECT_FALSE(huidigeenquete->gewijzigd);
    auto na = tenquete::leesbestand(pad("boom.poll"));
    ASSERT_TRUE(na);
    // The file must have the order of the tree, not the order in which the pages were made.
    EXPECT_EQ(bestandsboom(*na->wortel), (QStringList{"Cee", "B"}));
    RichTextEditor lezer(nullptr);
    ASSERT_TRUE(lezer.loadRtf(na->wortel->kinderen()[0]->inhoud.bytes));
    EXPECT_EQ(lezer.toPlainText(), QStringLiteral("page c"));
    // The page has text but no answer items, so it may not be marked as one with questions.
    EXPECT_FALSE(na->wortel->kinderen()[0]->heeftvragen);
}

TEST_F(Ontwerper, CopyModeBringsAPageOfTheOtherSurveyIntoTheOwnOne)
{
    auto ander = test::legeenquete();
    tquestion& p = test::voegpaginatoe(*ander, QStringLiteral("P"), test::paginabouwer().tekst(QStringLiteral("p")));
    // Q and R are children of P, so copying P has to bring a whole branch.
    test::voegpaginatoe(*ander, QStringLiteral("Q"), test::paginabouwer().tekst(QStringLiteral("q")), &p);
    test::voegpaginatoe(*ander, QStringLiteral("R"), test::paginabouwer().tekst(QStringLiteral("r")), &p);
    ASSERT_TRUE(ander->bewaar(pad("ander.poll")));
    auto eigen = test::legeenquete();
    test::voegpaginatoe(*eigen, QStringLiteral("Mijn"), test::paginabouwer().tekst(QStringLiteral("m")));
    ASSERT_TRUE(eigen->bewaar(pad("eigen.poll")));

    Tenqmaakform& f = openbestand(pad("eigen.poll"));
    bestanden.choose(pad("ander.poll"));
    f.Merge1->trigger();
    // Copy mode is the second page of the notebook. There TreeView2 holds the own survey and
    // TreeView3 the other one, and actieveboom holds the number of the tree whose page is in the
    // editor.
    ASSERT_EQ(f.Notebook1->currentIndex(), 1);
    EXPECT_EQ(f.actieveboom, 2);
    klik(*f.TreeView3, f.TreeView3->topLevelItem(0));
    EXPECT_EQ(f.actieveboom, 3);
    EXPECT_EQ(f.editor->toPlainText(), QStringLiteral("p"));
    // Called directly instead of dragging with the mouse. Two pixels above the lower edge of the
    // view is below the last item, so P is added at the end of the top level.
    f.TreeView2DragDrop(QPoint(5, f.TreeView2->viewport()->height() - 2)); // below the last item
    EXPECT_EQ(boom(f.TreeView2->invisibleRootItem()), (QStringList{"Mijn", "P", "  Q", "  R"}));
    // The last page copied becomes the current one and the editor must follow it; here that is R,
    // the last child of P.
    EXPECT_EQ(f.TreeView2->currentItem()->text(0), QStringLiteral("R"));
    EXPECT_EQ(f.editor->toPlainText(), QStringLiteral("r"));
    f.resize(1024, 768);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.Image1->isVisible()) << "designing: no lock";
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/designer-copy.png"));

    QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    auto na = tenquete::leesbestand(pad("eigen.poll"));
    ASSERT_TRUE(na);
    EXPECT_EQ(bestandsboom(*na->wortel), (QStringList{"Mijn", "P", "  Q", "  R"}));

    QTest::mouseClick(f.SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    // Leaving copy mode must also drop the other survey, while the copied pages stay in the first
    // tree.
    EXPECT_FALSE(f.andereenquete);
    EXPECT_EQ(boom(f.TreeView1->invisibleRootItem()), (QStringList{"Mijn", "P", "  Q", "  R"}));
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST_F(Ontwerper, AnUnreadableOtherSurveyGivesOneMessage)
{
    maakkapot(pad("kapot.poll"));
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Mijn"), test::paginabouwer().tekst(QStringLiteral("m")));
    Tenqmaakform& f = open();
    bestanden.choose(pad("kapot.poll"));
    f.Merge1->trigger();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("kapot.poll")));
    // The file is read before the window switches, so a failure leaves the normal page and the own
    // tree in place.
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    EXPECT_FALSE(f.andereenquete);
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 1);
}

TEST_F(Ontwerper, PrintingIsRefusedWhileTheProfileForbidsIt)
{
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    Tenqmaakform& f = open();
    // With the switch off the action must end in this one message, before any print dialog opens.
    f.acties->action(QStringLiteral("Print..."))->trigger();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Printing not allowed"));
}

// Builds an RTF hyperlink field: fldinst has the target and fldrslt the text shown. The closing
// \par gives each link its own paragraph, so a test can address it by block number. Nothing is
// escaped, so target and text may not contain braces or backslashes.
QByteArray koppeling(const char* doel, const char* tekst)
{
    return QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"") + doel + "\"}}{\\fldrslt{" + tekst + "}}}\\par ";
}

TEST_F(Ontwerper, LinksOpenOnlyWhenFollowed)
{
    QFile tekst(pad("lees.txt"));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.write("hello");
    tekst.close();
    QFile prog(pad("start.sh"));
    ASSERT_TRUE(prog.open(QIODevice::WriteOnly));
    prog.write("#!/bin/sh\n");
    prog.close();
    // The execute bit makes this a program on Unix as well as by its extension; the link to it
    // must be refused.
    prog.setPermissions(prog.permissions() | QFile::ExeOwner);

    QStringList geopend;
    // Both ways of opening only note the target in one list, so nothing is started. The setting is
    // global, so the previous pair is kept and put back at the end.
    const LinkDesktop vorige = setLinkDesktop({[&](const QString& a) {
                                                   geopend << a;
                                                   return OpenResult::Opened;
                                               },
                                               [&](const QString& p) {
                                                   geopend << p;
                                                   return OpenResult::Opened;
                                               }});
    auto e = test::legeenquete();
    test::voegruwepaginatoe(*e, QStringLiteral("Links"),
                            QByteArray("{\\rtf1 ") + koppeling("https://example.org/a", "Web") +
                                koppeling("lees.txt", "Text") + koppeling("start.sh", "Prog") + "}");
    ASSERT_TRUE(e->bewaar(pad("links.poll")));
    Tenqmaakform& f = openbestand(pad("links.poll"));
    // Loading the page may not open or ask anything by itself.
    EXPECT_TRUE(geopend.isEmpty());
    EXPECT_TRUE(dialogen.shown().empty());

    // Puts a cursor two characters into the paragraph, so that the click falls inside the link
    // text, and clicks there with Ctrl held, which is how a link is followed.
    auto volg = [&](int blok) {
        QTextCursor c(f.editor->document()->findBlockByNumber(blok));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        QTest::mouseClick(f.editor->viewport(), Qt::LeftButton, Qt::ControlModifier, f.editor->cursorRect(c).center());
    };
    // Three treatments follow: a web address opens at once, a document opens only after Yes, and a
    // program is not opened at all but gives a message with its name.
    volg(0);
    EXPECT_EQ(geopend, QStringList{"https://example.org/a"});
    dialogen.answer(mrNo);
    volg(1);
    EXPECT_EQ(geopend.size(), 1);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("lees.txt")));
    dialogen.answer(mrYes);
    volg(1);
    ASSERT_EQ(geopend.size(), 2);
    // The link in the page has only a file name, so just the end of the path that was opened is
    // compared.
    EXPECT_TRUE(geopend[1].endsWith(QStringLiteral("lees.txt")));
    volg(2);
    EXPECT_EQ(geopend.size(), 2);
    EXPECT_TRUE(dialogen.lastText().contains(QStringLiteral("start.sh")));
    setLinkDesktop(vorige);
}

TEST_F(Ontwerper, RenderWithEveryAnswerItemKind)
{
    auto e = test::legeenquete();
    test::paginabouwer p;
    p.tekst(QStringLiteral("Name")).edit(QStringLiteral("naam%1%1"));
    p.tekst(QStringLiteral("Remarks")).memo(QStringLiteral("opm%1%1"));
    p.tekst(QStringLiteral("Class")).lijst(QStringLiteral("klas%1%1"), {QStringLiteral("4a"), QStringLiteral("4b")});
    p.tekst(QStringLiteral("Agree")).checkbox(QStringLiteral("eens%1%1"));
    p.tekst(QStringLiteral("Score")).slider(QStringLiteral("score%1%1"), 0, 10);
    p.keuzetabel(QStringLiteral("kleur%1%1"), rvcRadio, {QStringLiteral("red"), QStringLiteral("blue")});
    p.keuzetabel(QStringLiteral("fruit%1%1"), rvcCheck, {QStringLiteral("apple"), QStringLiteral("pear")});
    p.rangtabel(2, 4);
    test::voegpaginatoe(*e, QStringLiteral("All kinds"), p);
    test::voegpaginatoe(*e, QStringLiteral("Second"), test::paginabouwer().tekst(QStringLiteral("x")));
    // Ownership moves to the global, so e is empty from here on and may no longer be used.
    huidigeenquete = std::move(e);
    Tenqmaakform& f = open();
    f.resize(1024, 768);
    QTest::qWait(20);
    EXPECT_EQ(f.width(), 1024);
    // Makes sure the picture is not taken of an empty page.
    EXPECT_GT(f.editor->document()->toPlainText().size(), 10);
    f.grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/designer.png"));
}

} // namespace

namespace {

TEST_F(Ontwerper, ClosingAChangedSurveyAsksAndCancelKeepsTheWindowOpen)
{
    // The survey starts with its date variable on, so a single click on CheckBox1 turns it off.
    huidigeenquete = test::legeenquete(true);
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    Tenqmaakform& f = open();
    QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(huidigeenquete->datumvariabele);
    EXPECT_FALSE(huidigeenquete->gewijzigd) << "the date box alone marks nothing changed";
    // Asks directly whether the window may close, without closing it. The answer must be yes
    // without a question, since the date box does not count as a change.
    EXPECT_TRUE(f.FormCloseQuery());
    EXPECT_TRUE(dialogen.shown().empty());

    f.editor->setFocus();
    QTest::keyClicks(f.editor, QStringLiteral("more"));
    dialogen.answer(mrCancel);
    f.close();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Design of survey has changed\rSave design?"));
    EXPECT_TRUE(f.isVisible());

    // Yes with a save that fails keeps the window open too.
    huidigeenquete->bestandsnaam = pad("no/such/folder/x.poll");
    dialogen.answer(mrYes);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(huidigeenquete->gewijzigd);

    dialogen.answer(mrNo);
    f.close();
    EXPECT_FALSE(f.isVisible());
}

} // namespace

namespace {

TEST_F(Ontwerper, SaveKeepsAPageListOfAtMost300AndSaveAsLeavesTheWidth)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    // A recognisable width, so that it can be seen whether Save As leaves it alone.
    huidigeenquete->panelbreedte = 140;
    Tenqmaakform& f = open();
    f.Splitter1->setSizes({420, 600});
    QCoreApplication::processEvents();
    // Without a list wider than 300 pixels the limit below would not be put to the test.
    ASSERT_GT(f.Panel3->width(), 300);
    bestanden.choose(pad("b.poll"));
    f.File1->actions()[3]->trigger(); // Save As...
    EXPECT_EQ(huidigeenquete->panelbreedte, 140);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Design a survey  ") + pad("b.poll"));
    // Save takes over the width of the list but no more than 300: the list is set to about 420
    // wide and 300 is stored, both in memory and in the file.
    f.File1->actions()[2]->trigger(); // Save
    EXPECT_EQ(huidigeenquete->panelbreedte, 300);
    EXPECT_EQ(tenquete::leesbestand(pad("b.poll"))->panelbreedte, 300);
}

} // namespace

namespace {

// Runs `doe` on the modal dialog of class D once it is shown by what `open` starts, then
// closes that dialog; true when one came.
template <class D>
bool metmodaal(const std::function<void()>& open, const std::function<void(D&)>& doe)
{
    bool gezien = false;
    // open() does not return while its modal dialog is up, so the work has to be queued
    // beforehand. A timer of zero fires as soon as the dialog's own event loop starts running.
    QTimer::singleShot(0, [&] {
        // With no modal window, or one of another class, the cast gives null and the result stays
        // false.
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d)
            return;
        gezien = true;
        doe(*d);
        // doe may have closed the dialog already. If not, it must be closed here, because open()
        // returns only then.
        if (d->isVisible())
            d->reject();
    });
    open();
    return gezien;
}

TEST_F(Ontwerper, AColourButtonStaysPressedWhileItsPickerIsOpen)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    Tenqmaakform& f = open();
    f.resize(1024, 768);
    QCoreApplication::processEvents();
    // bijknop tells whether the picker is expected directly below its button; the background
    // colour of the page has no such place.
    struct Geval {
        const char* actie;
        QToolBar* balk;
        bool bijknop;
    };
    for (const Geval& g : {Geval{"Text Color...", f.ToolBar3, true}, Geval{"Paragraph Background Color...", f.ToolBar2, true},
                           Geval{"Background Color...", f.ToolBar1, false}}) {
        QAction* a = f.acties->action(QString::fromLatin1(g.actie));
        ASSERT_TRUE(a) << g.actie;
        // Gives the button that this bar made for the action, or null when the action is not on
        // the bar.
        auto* knop = qobject_cast<QToolButton*>(g.balk->widgetForAction(a));
        ASSERT_TRUE(knop) << g.actie;
        bool ingedrukt = false;
        QPoint plek;
        EXPECT_TRUE(metmodaal<QColorDialog>([&] { a->trigger(); },
                                            [&](QColorDialog& d) {
                                                // Button state and position are noted while the
                                                // picker is open and checked afterwards, because the
                                                // button comes up again when the picker closes.
                                                ingedrukt = knop->isDown();
                                                plek = d.pos();
                                            }))
            << g.actie;
        EXPECT_TRUE(ingedrukt) << g.actie;
        EXPECT_FALSE(knop->isDown()) << g.actie << " is released when the picker closes";
        if (g.bijknop) {
            // The picker's top left corner must meet the button's lower left corner, in screen
            // coordinates.
            EXPECT_EQ(plek, knop->mapToGlobal(QPoint(0, knop->height()))) << g.actie;
        }
    }
}

TEST_F(Ontwerper, InfoBalloonsShowAtTheirPlacesAndTheContentBalloonClosesThemAll)
{
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    Tenqmaakform& f = open();
    f.resize(1024, 768);
    QCoreApplication::processEvents();
    QTest::mouseClick(f.inforbutton, Qt::LeftButton);
    // The order is fixed: the general balloon, that of the lock, that of the question buttons and
    // that of the page list.
    ASSERT_EQ(f.ballonnen.size(), 4u);
    auto* algemeen = f.ballonnen[0];
    auto* verbergen = f.ballonnen[1];
    auto* knoppen = f.ballonnen[2];
    auto* inhoud = f.ballonnen[3];
    EXPECT_TRUE(algemeen->isVisible());
    EXPECT_EQ(algemeen->text(), QStringLiteral("Create a survey"));
    EXPECT_FALSE(verbergen->isVisible()) << "the lock's balloon only in the released state";
    EXPECT_TRUE(knoppen->isVisible());
    EXPECT_EQ(knoppen->text(), QStringLiteral("Six types of questions"));
    // Hangs from the middle of the lower edge of BitBtn10.
    EXPECT_EQ(knoppen->pos(), f.BitBtn10->mapToGlobal(QPoint(f.BitBtn10->width() / 2, f.BitBtn10->height())));
    EXPECT_TRUE(inhoud->isVisible());
    EXPECT_TRUE(inhoud->text().startsWith(QStringLiteral("Content\r\n")));
    // Points at the middle of the page list, 20 pixels from its top.
    EXPECT_EQ(inhoud->pos(), f.TreeView1->mapToGlobal(QPoint(f.TreeView1->width() / 2, 20)));
    // One click on the content balloon must hide the whole set, not just itself.
    QTest::mouseClick(inhoud, Qt::LeftButton);
    for (QLabel* b : f.ballonnen)
        EXPECT_FALSE(b->isVisible()) << b->text().toStdString();
}

TEST_F(Ontwerper, TheReleasedStateShowsTheLocksBalloonToo)
{
    auto e = vrijgegeven();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    QCoreApplication::processEvents();
    QTest::mouseClick(f.inforbutton, Qt::LeftButton);
    EXPECT_TRUE(f.ballonnen[1]->isVisible());
    EXPECT_TRUE(f.ballonnen[1]->text().startsWith(QStringLiteral("The survey cannot be changed now")));
    // Hidden by hand, so that no balloon stays on the screen when the test ends.
    for (QLabel* b : f.ballonnen)
        b->hide();
}

TEST_F(Ontwerper, HelpOpensPage506)
{
    const QString oudadres = hulpadres;
    // The help address and system are globals. They are set aside so that the request takes the
    // route through the opener below, which only notes the target.
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    huidigeenquete = test::legeenquete();
    Tenqmaakform& f = open();
    QTest::mouseClick(f.infobutton, Qt::LeftButton);
    // All three globals are put back before the first ASSERT, because a failing one leaves the
    // test at once and would skip the restoring.
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("enqmaak"))) << geopend[0].toStdString();
}

TEST_F(Ontwerper, ThePreviewsPrintButtonIsRefusedWhileTheProfileForbidsPrinting)
{
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    huidigeenquete = test::legeenquete();
    test::voegpaginatoe(*huidigeenquete, QStringLiteral("Een"), test::paginabouwer().tekst(QStringLiteral("x")));
    Tenqmaakform& f = open();
    bool knop = false;
    EXPECT_TRUE(metmodaal<QPrintPreviewDialog>([&] { f.acties->action(QStringLiteral("Print Preview"))->trigger(); },
                                               [&](QPrintPreviewDialog& d) {
                                                   // The preview dialog is Qt's own, so its print
                                                   // action can only be found by its text. knop records
                                                   // that it was found; without it a missing button
                                                   // would look like a missing message.
                                                   for (QAction* a : d.findChildren<QAction*>())
                                                       if (a->text() == QLatin1String("Print")) {
                                                           knop = true;
                                                           a->trigger();
                                                       }
                                               }));
    EXPECT_TRUE(knop);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Printing not allowed"));
}

} // namespace

namespace {

// Answers the web-folder dialog with the folder; an empty one cancels it.
std::function<int(QDialog&)> webmapantwoord(const QString& map)
{
    // The folder name is captured by value, because the function is stored and called later, when
    // the caller's string may be gone.
    return [map](QDialog& d) {
        auto* f = qobject_cast<Tenqwebform*>(&d);
        if (!f || map.isEmpty())
            return int(QDialog::Rejected);
        f->filename->setText(map);
        // Accepts only if the dialog would let a user press OK with this folder.
        return f->OKBtn->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
}

QStringList zipnamen(const QString& zip)
{
    QStringList n;
    for (const ZipEntryInfo& e : listZip(zip))
        n << e.name;
    // Sorted, so that tests compare which files are in the zip and not the order in which they
    // were written.
    n.sort();
    return n;
}

} // namespace

TEST_F(Ontwerper, WebVersionKeepsUnsavedAnswersOfADataSetWithCases)
{
    auto e = vrijgegeven();
    e->gegevens->personen().voegnieuwitemtoe();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    // An answer entered on screen and not saved yet.
    huidigeenquete->gegevens->personen().voegnieuwitemtoe();
    // Tells the window that the file lacks the data now in memory, so the build must first offer
    // to save.
    huidigeenquete->zondergegevens = true;
    dialogen.answer(mrYes);
    // An empty folder cancels the folder dialog, so the test covers just the saving that comes
    // before it.
    f.toondialoog = webmapantwoord(QString());
    f.maakwebversie();
    ASSERT_GE(dialogen.shown().size(), 2u);
    EXPECT_EQ(dialogen.shown()[0].tekst,
              "Before you can create the Web version of the survey,\r\nThe survey should be saved. \r\nSave survey? ");
    // Two persons: the one that was in the file and the one added on screen. Reading the old file
    // back instead of saving would give one.
    EXPECT_EQ(dialogen.shown()[1].tekst, "Survey af.poll is saved.\r2 persons has filled the survey");
    ASSERT_TRUE(huidigeenquete->gegevens);
    EXPECT_EQ(huidigeenquete->gegevens->personen().Count(), 2);
    auto bewaard = tenquete::leesbestand(pad("af.poll"));
    ASSERT_TRUE(bewaard && bewaard->gegevens);
    EXPECT_EQ(bewaard->gegevens->personen().Count(), 2);
}

TEST_F(Ontwerper, WebVersionIntoAnUnchangedFolderKeepsTheChangedFlagAndTheFolderFiles)
{
    const QString w = pad("web");
    ASSERT_TRUE(QDir().mkdir(w));
    auto e = vrijgegeven();
    e->webmap = w;
    e->beveiligd = true;
    // The survey lies in the very folder where the web files go, next to a private file. Both must
    // stay out of the zip.
    ASSERT_TRUE(e->bewaar(QDir(w).filePath("af.poll")));
    {
        QFile prive(QDir(w).filePath("marks.txt"));
        ASSERT_TRUE(prive.open(QIODevice::WriteOnly));
        prive.write("private");
    }
    Tenqmaakform& f = openbestand(QDir(w).filePath("af.poll"));
    ASSERT_FALSE(huidigeenquete->zondergegevens);
    // Set by hand, while the file already has its data set and the folder is the one stored in the
    // survey. The build then has nothing to save and may not clear the flag.
    huidigeenquete->gewijzigd = true; // a change not saved yet
    f.toondialoog = webmapantwoord(w);
    f.maakwebversie();
    EXPECT_TRUE(huidigeenquete->gewijzigd);
    EXPECT_FALSE(huidigeenquete->beveiligd);
    ASSERT_FALSE(dialogen.shown().empty());
    EXPECT_TRUE(dialogen.lastText().startsWith("The zip file with all the web files is in " + w + "\r\n"));
    const QString zip = QDir(w).filePath("af.zip");
    const QStringList eerste = zipnamen(zip);
    // Exactly what the builder wrote: no survey file, no private file, no data folder.
    EXPECT_EQ(eerste, (QStringList{".htaccess", "answers.php", "config.php", "index.php", "jfunc.js", "jquery.js",
                                   "knockout.js", "process_leeg.php", "process_naam.php", "verwerk.php",
                                   "vragenlijst.css", "vragenlijst.js", "web.config"}));

    // A second build replaces the zip and still leaves the other files alone.
    const QByteArray pollvoor = [&] {
        // Read inside a function, so that the file is closed again before the second build starts.
        QFile p(QDir(w).filePath("af.poll"));
        return p.open(QIODevice::ReadOnly) ? p.readAll() : QByteArray();
    }();
    f.maakwebversie();
    EXPECT_EQ(zipnamen(zip), eerste);
    QStringList inw = QDir(w).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    inw.sort();
    EXPECT_EQ(inw, (QStringList{"af.poll", "af.zip", "marks.txt"}));
    QFile p(QDir(w).filePath("af.poll"));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    // Neither build may write the survey file, although the survey counts as changed.
    EXPECT_EQ(p.readAll(), pollvoor);
}

TEST_F(Ontwerper, AWebVersionThatCannotBeWrittenSaysSoOnceAndKeepsTheEarlierZip)
{
    const QString w = pad("web");
    auto e = vrijgegeven();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    f.toondialoog = webmapantwoord(w);
    f.maakwebversie();
    const QString zip = QDir(w).filePath("af.zip");
    QFile z(zip);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    const QByteArray eerder = z.readAll();
    // Closed, so that the second build is free to replace the zip and the same object can open it
    // again below.
    z.close();

    const std::size_t voor = dialogen.shown().size();
    // Makes one file of the web version fail as if it could not be written. The check is global,
    // so it is put back before the first ASSERT.
    const auto oud = zetwebschrijfcontrole([](const QString& naam) { return naam != "vragenlijst.js"; });
    f.maakwebversie();
    zetwebschrijfcontrole(oud);
    ASSERT_EQ(dialogen.shown().size(), voor + 1);
    EXPECT_EQ(dialogen.lastText(), "File vragenlijst.js of the web version cannot be written");
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    // The old zip must be complete and unchanged, so a new one may take its place only after all
    // its files are ready.
    EXPECT_EQ(z.readAll(), eerder);
}

TEST_F(Ontwerper, MakeWebVersionSavesReleasesAndKeepsTheKeyForTheNextBuild)
{
    const QString w = pad("web");
    auto e = test::legeenquete(true);
    test::paginabouwer p;
    p.tekst(QStringLiteral("Your age")).edit(QStringLiteral("1_leeftijd%1%1"));
    test::voegpaginatoe(*e, QStringLiteral("Start"), p);
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    Tenqmaakform& f = openbestand(pad("af.poll"));
    ASSERT_TRUE(f.BitBtn8->isVisible()) << "designing";
    dialogen.answer(mrYes);
    f.toondialoog = webmapantwoord(w);
    QTest::mouseClick(f.BitBtn9, Qt::LeftButton);

    // The three messages in order: the question to save, the report that it was saved, and the
    // place of the zip and the key.
    ASSERT_EQ(dialogen.shown().size(), 3u);
    EXPECT_EQ(dialogen.shown()[0].tekst,
              "Before you can create the Web version of the survey,\r\nThe survey should be saved. \r\nSave survey? ");
    // No number of persons here, in contrast to a survey with cases, since the data set was only
    // just built.
    EXPECT_EQ(dialogen.shown()[1].tekst, "Survey af.poll is saved");
    const QString id = huidigeenquete->identificatie;
    const QString sleutelbestand = websleutelbestand(id);
    // The key file is named after the survey's identifier and lies in the private folder that
    // SetUp chose, outside the folder with the web files.
    EXPECT_TRUE(sleutelbestand.startsWith(pad("private")));
    EXPECT_EQ(dialogen.lastText(), "The zip file with all the web files is in " + w +
                                       "\r\nThe key for fetching the answers is in " + sleutelbestand);
    EXPECT_FALSE(f.BitBtn8->isVisible());
    EXPECT_TRUE(f.BitBtn2->isVisible()) << "released";
    auto bewaard = tenquete::leesbestand(pad("af.poll"));
    ASSERT_TRUE(bewaard && bewaard->gegevens);
    EXPECT_EQ(bewaard->identificatie, id);

    QFile kb(sleutelbestand);
    ASSERT_TRUE(kb.open(QIODevice::ReadOnly));
    const QString sleutel = QString::fromLatin1(kb.readAll()).trimmed();
    // The mask covers the read, write and execute bits of owner, user, group and others. Qt
    // reports the rights of the current user separately, so a file that only its owner can read
    // and write shows both pairs.
    EXPECT_EQ(kb.permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QString zip = QDir(w).filePath("af.zip");
    const QString eerste = pad("eerste.zip");
    // Copied because the next build replaces the zip, while the check at the end needs a site made
    // from the first one.
    ASSERT_TRUE(QFile::copy(zip, eerste));

    // The file holds its data set now: a second build asks nothing, keeps identifier and key.
    const std::size_t voor = dialogen.shown().size();
    QTest::mouseClick(f.BitBtn9, Qt::LeftButton);
    ASSERT_EQ(dialogen.shown().size(), voor + 1);
    EXPECT_TRUE(dialogen.lastText().startsWith("The zip file with all the web files is in "));
    EXPECT_EQ(huidigeenquete->identificatie, id);
    // The site gets a hash of the key and not the key itself. Finding the hash of the first key in
    // the second zip shows that the key was used again.
    EXPECT_TRUE(readZipEntry(zip, "config.php").contains(websleutelhash(sleutel).toLatin1()));

    // So the site that still runs the first zip lets the stored key fetch its answers.
    test::PhpSite site(eerste);
    ASSERT_TRUE(site.draait()) << site.fout().toStdString();
    const test::thttpantwoord a = site.post("/answers.php", {{"key", sleutel}});
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.inhoud, "answers-format 2\n");
    // A key of the same kind but with another value must be refused, which shows that the 200
    // above depended on the key.
    EXPECT_EQ(site.post("/answers.php", {{"key", QString(64, 'f')}}).status, 403);
}

TEST_F(Ontwerper, ADamagedKeyFileStopsTheBuildWithOneMessage)
{
    const QString w = pad("web");
    auto e = vrijgegeven();
    ASSERT_TRUE(e->bewaar(pad("af.poll")));
    const QString sleutelbestand = websleutelbestand(e->identificatie);
    // The folder for keys is inside a fresh temporary folder, so it has to be made before a key
    // file can be put there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sleutelbestand).absolutePath()));
    {
        // The block closes the file, so its content is on disk before the build reads it.
        QFile k(sleutelbestand);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write("half a ke");
    }
    Tenqmaakform& f = openbestand(pad("af.poll"));
    f.toondialoog = webmapantwoord(w);
    QTest::mouseClick(f.BitBtn9, Qt::LeftButton);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), "The access key in " + QDir::toNativeSeparators(sleutelbestand) + " cannot be read");
    // No site with a key nobody has: no zip at all.
    EXPECT_FALSE(QFileInfo::exists(QDir(w).filePath("af.zip")));
    QFile k(sleutelbestand);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    // The damaged file stays as it was found; the build may not write a new key over it, as sites
    // already running could still need the old one.
    EXPECT_EQ(k.readAll(), "half a ke");
}

namespace {

TEST_F(Ontwerper, ThePageListShowsEveryPageNameAndEveryToolButtonAtTheFirstAndTheSmallestSize)
{
    struct Geval {
        const char* naam;
        std::function<void(Tenqmaakform&)> maak;
    };
    const Geval gevallen[] = {
        {"a new survey", [](Tenqmaakform& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }},
        {"a survey that keeps a narrow list",
         [this](Tenqmaakform&) {
             // The survey is set after open() has already shown the window, so prepareform() runs
             // again to fill the window from it.
             auto e = test::legeenquete();
             test::voegpaginatoe(*e, QStringLiteral("Where do you live now"), test::paginabouwer().tekst(QStringLiteral("x")));
             // The remembered width is small for so long a title, and the check below demands that
             // the whole name can still be read.
             e->panelbreedte = 118;
             huidigeenquete = std::move(e);
             venster->prepareform();
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        huidigeenquete.reset();
        Tenqmaakform& f = open();
        g.maak(f);
        QCoreApplication::processEvents();
        // The list is made before the loop starts, so the minimum size is the one that holds
        // before the first resize.
        for (const QSize maat : {QSize(1024, 768), f.minimumSize()}) {
            SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
            f.resize(maat);
            QCoreApplication::processEvents();
            EXPECT_TRUE(test::boomteksten(*f.TreeView1));
            EXPECT_TRUE(test::zonderoverloop(*f.ToolBar6));
            EXPECT_TRUE(test::vensterteksten(f));
            // The case name and the real size go into the file name, so "a new survey" at the
            // first size gives designer-list-a-new-survey-1024x768.png and no picture overwrites
            // that of another case.
            f.grab().save(test::renderFolder(QStringLiteral("survey")) +
                          QStringLiteral("/designer-list-%1-%2x%3.png")
                              .arg(QString::fromLatin1(g.naam).replace(QLatin1Char(' '), QLatin1Char('-')))
                              .arg(f.width())
                              .arg(f.height()));
        }
        // The window must be gone before the next round empties the global survey it works on.
        venster.reset();
    }
}

} // namespace
