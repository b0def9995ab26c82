/*
 * Starts the book program's main window with chosen arguments and checks its trees, pages, menus,
 * titles, messages and saved files. Books are built in memory, written to a temporary start folder
 * or beside the program, and then opened through the command line or the scripted file dialog.
 * Author mode needs a hashed word in guide.INI, written before the start, and the plain word among
 * the arguments; otherwise the window is a viewer. A start replaces the previous window, so a
 * reference from an earlier start must not be used after it. One test outside the window fixture
 * checks how fonts and alignments follow the global language settings.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/help.h"
#include "core/linkopener.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startervlakken.h"
#include "lessonbook/startregels.h"
#include "loopbackserver.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// "Teacher7" at the lowest number of rounds the hash accepts.
const QByteArray kWoordhash = "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

// A book whose root holds the titled items; the first item has sub items when asked.
std::unique_ptr<tstartplanning> boekmet(const QStringList& titels)
{
    // The new book comes with one item, so the first title renames that one and the loop adds the
    // others from index 1: two titles give two items, not three. value(0) gives an empty title for
    // an empty list where an index would fail.
    auto b = tstartplanning::create();
    b->wortel->kinderen[0]->titel = titels.value(0);
    for (int i = 1; i < titels.size(); ++i) {
        tstarter* s = tstarter::create(*b);
        s->titel = titels[i];
        b->wortel->kinderen.push_back(s);
    }
    return b;
}

QString bewaarboek(tstartplanning& b, const QString& naam)
{
    // The book saves under its own bestandsnaam, so the name is set first. Returning it lets the
    // caller pass it straight on as an argument.
    b.bestandsnaam = naam;
    EXPECT_TRUE(b.bewaar());
    return naam;
}

// Children are left out, so an item that was nested below another disappears from this list.
QStringList toptitels(const QTreeWidget& boom)
{
    QStringList t;
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        t << boom.topLevelItem(i)->text(0);
    return t;
}

// Texts are compared with their & marks, so "&Open" and "Open" count as different. Hidden actions
// and separators are skipped, which makes the list what the user would see in this mode.
QStringList zichtbaar(QMenu* m)
{
    QStringList t;
    for (QAction* a : m->actions())
        if (a->isVisible() && !a->isSeparator()) t << a->text();
    return t;
}

QStringList menubalk(QMainWindow& w)
{
    QStringList t;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) t << a->text();
    return t;
}

// The language settings and the help system are global, so the fixture resets the first before a
// test and the second after it. The destructor body runs before the members go, so help is
// released while the window still exists.
class StarterForm : public ::testing::Test {
protected:
    StarterForm() { internationaal() = {}; }
    ~StarterForm() override { pm::helpsysteem.reset(); }

    void guide(const QByteArray& regels)
    {
        // The section header is added here, so callers give only key lines, each with its own
        // \r\n. Call it before start, so that the settings are on disk when the window is built.
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")), "[PATHBINDER]\r\n" + regels);
    }
    // The arguments go in before show(), and the pending events are handled before the window is
    // returned, so the caller sees it after its first activation. The fixed state and size keep
    // layout checks repeatable. An empty startmap stands for the fixture's own folder.
    TstarterForm& start(const QStringList& argumenten, const QString& startmap = QString())
    {
        // The new window is built before the assignment destroys the old one. Tests that must not
        // have two alive at once reset venster_ themselves.
        venster_ = std::make_unique<TstarterForm>();
        venster_->zetopdrachtregel(argumenten, startmap.isEmpty() ? start_.path() : startmap);
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1024, 720);
        venster_->show();
        QApplication::processEvents();
        return *venster_;
    }
    // Gives the full path. A name with a folder in it, such as sub/twee.pbd, needs that folder to
    // exist already.
    QString boekbestand(const QStringList& titels, const QString& naam)
    {
        auto b = boekmet(titels);
        return bewaarboek(*b, start_.filePath(naam));
    }

    Programmamap programma_;
    QTemporaryDir start_;
    pm::test::ScriptedDialogs dialogen_;
    // Declared last and so destroyed first, while the folders and the scripted dialogs it may
    // still use are there.
    std::unique_ptr<TstarterForm> venster_;
};

TEST_F(StarterForm, WithoutArgumentsTheFirstStartBookOpensInViewerMode)
{
    // start2 is written before start1, so opening start1 cannot be the result of the order of
    // writing. The title of each book is its file name, which lets the tree tell which one was
    // taken.
    for (const char* naam : {"start2.pbd", "start1.pbd"}) {
        auto b = boekmet({QString::fromLatin1(naam)});
        bewaarboek(*b, programma_.pad(QString::fromLatin1(naam)));
    }
    TstarterForm& f = start({});
    EXPECT_FALSE(f.auteur());
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"start1.pbd"});
    // Page 0 of Notebook5 shows a book and page 1 the intro; in Notebook1 page 0 is the author's
    // and page 1 the viewer's.
    EXPECT_EQ(f.Notebook5->currentIndex(), 0);
    EXPECT_EQ(f.Notebook1->currentIndex(), 1);
    EXPECT_FALSE(f.TabSet1->isVisible());
    EXPECT_EQ(zichtbaar(f.Bestand1), (QStringList{"&Open", "Close"}));
    EXPECT_EQ(menubalk(f), (QStringList{"File", "Options", "Help"}));
    EXPECT_TRUE(f.menuBar()->isVisible());
    EXPECT_EQ(f.windowTitle(), "start1.pbd  - Coursefolio");
    EXPECT_TRUE(dialogen_.shown().empty()) << dialogen_.lastText().toStdString();
    f.close();
    EXPECT_TRUE(dialogen_.shown().empty()) << "viewer mode asks nothing on closing";
    EXPECT_FALSE(f.isVisible());
}

TEST_F(StarterForm, WithoutAStartBookTheIntroShows)
{
    // A .pbd file beside the program is not enough: its name must be that of a start book.
    schrijfbestand(programma_.pad(QStringLiteral("other.pbd")), "x");
    TstarterForm& f = start({});
    EXPECT_EQ(f.Notebook5->currentIndex(), 1);
    EXPECT_FALSE(f.Notebook1->isVisible());
    EXPECT_FALSE(f.intro.isNull()) << "the intro picture";
    const tintroplan plan = introplan(QSize(1000, 700), QSize(800, 450), 1000);
    // The top follows from centring the height: (700 - 562) / 2 = 69.
    EXPECT_EQ(plan.beeld, QRect(0, 69, 1000, 562)); // 1000 * 450 / 800 = 562.5 rounds to even
    EXPECT_EQ(plan.titelpunten, 100);
    EXPECT_EQ(plan.regelpunten, 12); // 12.5 to even
    EXPECT_EQ(f.windowTitle(), "Coursefolio") << "the program's name, not its lower-case file name";
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/starter-intro.png"));
}

// Author mode must follow from the word alone, at any place among the arguments, and with capitals
// counted.
TEST_F(StarterForm, TheAuthorWordOnlyInItsHashedFormAndExactly)
{
    const QString boek = boekbestand({QStringLiteral("A")}, QStringLiteral("b.pbd"));
    struct {
        const char* wat;
        QByteArray woord;
        QStringList argumenten;
        bool auteur;
    } const gevallen[] = {
        {"the word", kWoordhash, {"Teacher7", boek}, true},
        {"the word after the book", kWoordhash, {boek, "Teacher7"}, true},
        {"in lower case", kWoordhash, {"teacher7", boek}, false},
        {"an empty setting lets nothing through", "", {"Teacher7", "", boek}, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // The setting is written anew for each case and the window is released at the end of the
        // round, so no case runs on the setting of the one before.
        guide("AUTEURWOORD=" + g.woord + "\r\n");
        TstarterForm& f = start(g.argumenten);
        EXPECT_EQ(f.auteur(), g.auteur);
        // TreeView1 holds the book in both modes. What differs is the tab strip, the page and the
        // menus.
        EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"A"});
        EXPECT_EQ(f.TabSet1->isVisible(), g.auteur);
        EXPECT_EQ(f.TabSet1->currentIndex(), g.auteur ? 0 : 1);
        EXPECT_EQ(f.Notebook1->currentIndex(), g.auteur ? 0 : 1);
        // Opties1 is the viewer's menu, listed there as "Options". It is hidden for an author, so
        // the "&Options" expected below is a different menu.
        EXPECT_EQ(f.Opties1->menuAction()->isVisible(), !g.auteur);
        if (g.auteur) {
            EXPECT_EQ(zichtbaar(f.Bestand1), (QStringList{"&New", "&Open", "Save", "Save &As...", "Close"}));
            EXPECT_EQ(menubalk(f), (QStringList{"File", "Layout", "Paths", "Control", "Beperkingen", "&Options", "Help"}));
        }
        venster_.reset();
    }
}

TEST_F(StarterForm, CommandLineBooksTheLastWinsAndRelativeNamesCountFromTheStartFolder)
{
    boekbestand({QStringLiteral("first")}, QStringLiteral("een.pbd"));
    // The folder has to be there before the second book is saved into it.
    QDir(start_.path()).mkpath(QStringLiteral("sub"));
    boekbestand({QStringLiteral("second")}, QStringLiteral("sub/twee.pbd"));
    // The same name beside the program must not be taken.
    auto ander = boekmet({QStringLiteral("beside the program")});
    bewaarboek(*ander, programma_.pad(QStringLiteral("een.pbd")));
    // The three names cover a good book, one that does not exist and is passed over without a
    // message, and a later good book written with a backslash. The last good one is shown.
    TstarterForm& f = start({QStringLiteral("een.pbd"), QStringLiteral("missing.pbd"), QStringLiteral("sub\\twee.pbd")});
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"second"});
    venster_.reset();
    // With een.pbd as the only argument its title tells which folder was used: "first" lies in the
    // start folder, "beside the program" next to the program.
    TstarterForm& g = start({QStringLiteral("een.pbd")});
    EXPECT_EQ(toptitels(*g.TreeView2), QStringList{"first"});
    EXPECT_TRUE(dialogen_.shown().empty());
    venster_.reset();

    // A book that cannot be read leaves the new book of set-up, after one message naming it.
    schrijfbestand(start_.filePath(QStringLiteral("kapot.pbd")), QByteArray(16, '\0'));
    TstarterForm& h = start({QStringLiteral("kapot.pbd")});
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(start_.filePath(QStringLiteral("kapot.pbd"))));
    EXPECT_EQ(toptitels(*h.TreeView2), QStringList{"Item 1"});
    // The unreadable file must not stay behind as the book's name, or a later Save would write the
    // new book over it.
    EXPECT_TRUE(h.planning().bestandsnaam.isEmpty());
}

TEST_F(StarterForm, WithTheMenuSwitchOffThereIsNoMenuBar)
{
    // Without this setting the bar is visible, as the first test checks, so the key alone makes
    // the difference.
    guide("menupathbinder=0\r\n");
    TstarterForm& f = start({});
    EXPECT_FALSE(f.menuBar()->isVisible());
}

TEST_F(StarterForm, WebAddressesThatAnswerOpenOthersAreNamedAndSkipped)
{
    pm::test::LoopbackServer server;
    auto web = boekmet({QStringLiteral("from the web")});
    // The book is served as bytes from memory. The other address used below has no route, so the
    // server has no book to give for it.
    server.route("/books/web.pbd", pm::test::LoopbackServer::ok(bytesvan(*web)));
    const QString lokaal = boekbestand({QStringLiteral("local")}, QStringLiteral("l.pbd"));
    TstarterForm& f = start({server.url(QStringLiteral("/books/web.pbd"))});
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"from the web"});
    EXPECT_EQ(f.planning().vanweb, 1);
    // The spacing is different from a local book's title, which has two spaces before the dash and
    // one after it. The comparison is exact.
    EXPECT_EQ(f.windowTitle(), "web.pbd -Coursefolio");
    EXPECT_EQ(f.linkbasis(), server.url(QStringLiteral("/books/web.pbd")));
    EXPECT_TRUE(dialogen_.shown().empty());
    venster_.reset();

    // The local book comes first and the failing address last: a failed address must not replace a
    // book that was already opened.
    TstarterForm& g = start({lokaal, server.url(QStringLiteral("/books/missing.pbd"))});
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(server.url(QStringLiteral("/books/missing.pbd"))));
    EXPECT_EQ(toptitels(*g.TreeView2), QStringList{"local"});
}

// List entry, stored kind and page are three separate numbers. Entry 9 stores kind 10, and entry
// 12 stores kind 100 while showing page 13, so code must take the kind from the entry's data and
// not from its index.
TEST_F(StarterForm, TheKindListHasThirteenEntriesAndTheLastStoresKind100)
{
    guide("AUTEURWOORD=" + kWoordhash + "\r\n");
    boekbestand({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("b.pbd"));
    TstarterForm& f = start({QStringLiteral("Teacher7"), QStringLiteral("b.pbd")});
    // ASSERT, because the entries up to index 12 are used below.
    ASSERT_EQ(f.ComboBox4->count(), 13);
    EXPECT_EQ(f.ComboBox4->itemText(9), "Sommenhuis");
    EXPECT_EQ(f.ComboBox4->itemData(8).toInt(), 8);
    EXPECT_EQ(f.ComboBox4->itemData(9).toInt(), 10) << "the map entry is gone";
    EXPECT_EQ(f.Notebook2->count(), 14);
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(1));
    f.ComboBox4->setCurrentIndex(12);
    // In Qt setCurrentIndex does not emit activated, which stands for a choice by the user, so the
    // test emits it to reach the window's handler.
    emit f.ComboBox4->activated(12);
    EXPECT_EQ(f.gekozenitem()->soort, 100);
    EXPECT_EQ(f.Notebook2->currentIndex(), 13);
    // isVisibleTo asks whether the group would show when the window does, so the answer depends on
    // hiding by the page and not on the state of the window.
    EXPECT_FALSE(f.GroupBox2->isVisibleTo(&f));
    EXPECT_EQ(f.planning().gewijzigd, 1);
    f.ComboBox4->setCurrentIndex(0);
    emit f.ComboBox4->activated(0);
    EXPECT_EQ(f.gekozenitem()->soort, 0) << "None";
    f.ComboBox4->setCurrentIndex(1);
    emit f.ComboBox4->activated(1);
    EXPECT_EQ(f.gekozenitem()->soort, 1);
    EXPECT_TRUE(f.GroupBox2->isVisibleTo(&f)) << "the position group shows for statistics items";
    EXPECT_EQ(f.LMDSpinEdits[0]->value(), 23);
    // Another item and back: each shows its own kind.
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(0));
    EXPECT_EQ(f.ComboBox4->currentIndex(), 0);
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(1));
    EXPECT_EQ(f.ComboBox4->currentText(), "Quorvel");
}

TEST_F(StarterForm, AFailedOpenNamesTheFileAndKeepsTheBook)
{
    const QString goed = boekbestand({QStringLiteral("kept")}, QStringLiteral("goed.pbd"));
    const QString slecht = start_.filePath(QStringLiteral("slecht.pbd"));
    schrijfbestand(slecht, QByteArray(16, '\0')); // version 0: no book
    TstarterForm& f = start({goed});
    // Made after the start, because opening a book from the command line needs no file dialog.
    pm::test::ScriptedFileDialogs bestanden;
    // Two ways to fail: a file that is there but holds no book, and a file that does not exist.
    // The messages are counted again in each round, so both must report exactly once.
    for (const QString& naam : {slecht, start_.filePath(QStringLiteral("absent.pbd"))}) {
        SCOPED_TRACE(naam.toStdString());
        const std::size_t voor = dialogen_.shown().size();
        bestanden.choose(naam);
        f.Open1->trigger();
        ASSERT_EQ(dialogen_.shown().size(), voor + 1);
        EXPECT_TRUE(dialogen_.lastText().contains(naam)) << dialogen_.lastText().toStdString();
        EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"kept"});
        // The name must stay as well as the items, so that the next Save still goes to the book on
        // screen.
        EXPECT_EQ(f.planning().bestandsnaam, goed);
    }
    EXPECT_EQ(bestanden.asked().back().filter, "Pathbinderbestand(*.PBD)|*.PBD");
    // A good file after the failures shows that the window can still open books.
    const QString nieuw = boekbestand({QStringLiteral("opened")}, QStringLiteral("nieuw.pbd"));
    bestanden.choose(nieuw);
    f.Open1->trigger();
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"opened"});
    EXPECT_EQ(f.windowTitle(), "nieuw.pbd  - Coursefolio");
}

// Adds the author's start to the fixture: the hash goes into guide.INI first, and the plain word
// is passed ahead of the book.
class AuthorStarterForm : public StarterForm {
protected:
    TstarterForm& auteur(const QString& boek)
    {
        guide("AUTEURWOORD=" + kWoordhash + "\r\n");
        return start({QStringLiteral("Teacher7"), boek});
    }
};

TEST_F(AuthorStarterForm, SaveWritesTheHierarchyOfTheTreeNotOfStaleLists)
{
    const QString naam = boekbestand({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("b.pbd"));
    TstarterForm& f = auteur(naam);
    // The author drags B onto A.
    QTreeWidgetItem* b = f.TreeView1->takeTopLevelItem(1);
    f.TreeView1->topLevelItem(0)->addChild(b);
    f.TreeView1->topLevelItem(0)->child(0)->setText(0, QStringLiteral("B renamed"));
    // Set by hand because the tree was altered directly. It also gives the last check a 1 that
    // Save must turn back into 0.
    f.planning().gewijzigd = 1;
    f.Bewaar1->trigger();
    EXPECT_TRUE(dialogen_.shown().empty()) << dialogen_.lastText().toStdString();
    pm::tleesuitkomst u{};
    // Reading the file into a second book checks what was written, apart from what the window
    // holds in memory.
    auto terug = tstartplanning::createuitbestand(naam, u);
    ASSERT_EQ(u, pm::tleesuitkomst::gelezen);
    ASSERT_EQ(terug->wortel->kinderen.size(), 1u);
    EXPECT_EQ(terug->wortel->kinderen[0]->titel, "A");
    ASSERT_EQ(terug->wortel->kinderen[0]->kinderen.size(), 1u);
    EXPECT_EQ(terug->wortel->kinderen[0]->kinderen[0]->titel, "B renamed");
    EXPECT_EQ(terug->notitiestonen, 0) << "the notes check mark as it was";
    // While a book is shown, the tree holds the order of its items. Save fills the lists for
    // writing and empties them again, so code that reads wortel->kinderen in between finds
    // nothing.
    EXPECT_TRUE(f.planning().wortel->kinderen.empty()) << "the lists are empty again while the book is shown";
    EXPECT_EQ(f.planning().gewijzigd, 0);
}

TEST_F(AuthorStarterForm, ClosingAChangedBookAsks)
{
    const QString naam = boekbestand({QStringLiteral("A")}, QStringLiteral("b.pbd"));
    // The bytes are kept so that Cancel and No can be shown to leave the file exactly as it was.
    const QByteArray voor = leesbestand(naam);
    TstarterForm& f = auteur(naam);
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(0));
    // The flag is not set by hand here: typing alone must make closing ask. The text has Cyrillic
    // and a sign that takes two UTF-16 units, so saving must keep surrogate pairs together.
    f.editor->insertPlainText(QStringLiteral("Кириллица 😀 text"));
    dialogen_.answer(pm::mrCancel);
    f.close();
    EXPECT_TRUE(f.isVisible()) << "Cancel stays";
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_EQ(dialogen_.shown()[0].soort, pm::mtConfirmation);
    EXPECT_EQ(dialogen_.shown()[0].knoppen, pm::mbYesNoCancel);
    EXPECT_EQ(leesbestand(naam), voor);
    dialogen_.answer(pm::mrNo);
    f.close();
    EXPECT_FALSE(f.isVisible()) << "No closes";
    EXPECT_EQ(leesbestand(naam), voor) << "without writing";

    // No left the old file in place, so the same edit is made in a new window, this time to be
    // saved. From here on f refers to a destroyed window.
    TstarterForm& g = auteur(naam);
    g.TreeView1->setCurrentItem(g.TreeView1->topLevelItem(0));
    g.editor->insertPlainText(QStringLiteral("Кириллица 😀 text"));
    dialogen_.answer(pm::mrYes);
    g.close();
    EXPECT_FALSE(g.isVisible());
    pm::tleesuitkomst u{};
    auto terug = tstartplanning::createuitbestand(naam, u);
    // ASSERT stops the test before the book is used when the reading failed.
    ASSERT_EQ(u, pm::tleesuitkomst::gelezen);
    const tstarter& a = *terug->wortel->kinderen[0];
    EXPECT_EQ(a.heefttekst, 1);
    ASSERT_TRUE(a.tekst);
    pm::RichTextEditor lezer;
    // The item stores RTF, so the text is compared after loading it, not as raw bytes.
    ASSERT_TRUE(lezer.loadRtf(a.tekst->inhoud));
    EXPECT_EQ(lezer.toPlainText(), "Кириллица 😀 text");

    TstarterForm& h = auteur(naam);
    // Counted after the start and before closing, so only a question from close() can change the
    // number.
    const std::size_t gevraagd = dialogen_.shown().size();
    h.close();
    EXPECT_EQ(dialogen_.shown().size(), gevraagd) << "an unchanged book closes without a question";
}

TEST_F(AuthorStarterForm, NewAsksForTheChangedBookAndSaveAsNamesTheNewOne)
{
    const QString naam = boekbestand({QStringLiteral("A")}, QStringLiteral("b.pbd"));
    TstarterForm& f = auteur(naam);
    // The flag is enough to make New ask. Cancel leaves it set, which is why the second try asks
    // again and needs its own answer.
    f.planning().gewijzigd = 1;
    dialogen_.answer(pm::mrCancel);
    f.Nieuw1->trigger();
    EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"A"}) << "Cancel keeps the book";
    dialogen_.answer(pm::mrNo);
    f.Nieuw1->trigger();
    EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"Item 1"});
    EXPECT_TRUE(f.planning().bestandsnaam.isEmpty());
    pm::test::ScriptedFileDialogs bestanden;
    // The name is given without an extension, and the file must still end up as nieuw.pbd. The new
    // book has no name, so plain Save has to open the file dialog.
    bestanden.choose(start_.filePath(QStringLiteral("nieuw")));
    f.Bewaar1->trigger();
    ASSERT_EQ(bestanden.asked().size(), 1u);
    EXPECT_EQ(bestanden.asked()[0].filter, "Pathbinderbestand(*.pbd)|*.pbd");
    EXPECT_EQ(bestanden.asked()[0].standaardextensie, "pbd");
    EXPECT_TRUE(QFileInfo::exists(start_.filePath(QStringLiteral("nieuw.pbd"))));
    EXPECT_EQ(f.windowTitle(), "nieuw.pbd  - Coursefolio");
}

TEST_F(StarterForm, LinksInTheItemTextFollowTheProgramsRule)
{
    const QString map = start_.path() + QChar('/');
    schrijfbestand(map + "run.sh", "#!/bin/sh\n");
    // The execute permission makes run.sh a program on systems that go by file modes, which is the
    // kind of link that must be refused.
    QFile(map + "run.sh").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    schrijfbestand(map + "picture.png", "png");
    auto b = boekmet({QStringLiteral("With links")});
    tstarter* s = b->wortel->kinderen[0];
    s->heefttekst = 1;
    s->tekst = std::make_unique<tRVF>();
    // The link holds a bare file name. It has to be looked up in the book's folder, as the full
    // path expected at the end shows.
    s->tekst->inhoud = "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"picture.png\"}{\\fldrslt a picture}}}";
    const QString naam = bewaarboek(*b, map + "links.pbd");
    std::vector<QString> geopend;
    // Both openers write to one list, so an opening is seen whichever way it goes, and nothing is
    // started on the machine that runs the test.
    pm::LinkDesktop vorig = pm::setLinkDesktop({[&](const QString& a) {
                                                    geopend.push_back(a);
                                                    return pm::OpenResult::Opened;
                                                },
                                                [&](const QString& p) {
                                                    geopend.push_back(p);
                                                    return pm::OpenResult::Opened;
                                                }});
    TstarterForm& f = start({naam});
    EXPECT_TRUE(geopend.empty()) << "showing the text opens nothing";
    EXPECT_TRUE(f.Panel3->isVisibleTo(&f));
    EXPECT_TRUE(dialogen_.shown().empty());

    // The signal stands for a click on the link. For run.sh there is one message and no opening,
    // and no answer is queued for it.
    emit f.Richedit5->linkActivated(QStringLiteral("run.sh"));
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains("run.sh"));
    EXPECT_TRUE(geopend.empty());

    // The picture asks first. No leaves the list empty, and Yes adds one path, so the final list
    // has a single entry although the link was activated twice.
    dialogen_.answer(pm::mrNo);
    emit f.Richedit5->linkActivated(QStringLiteral("picture.png"));
    EXPECT_TRUE(geopend.empty());
    dialogen_.answer(pm::mrYes);
    emit f.Richedit5->linkActivated(QStringLiteral("picture.png"));
    EXPECT_EQ(geopend, std::vector<QString>{map + "picture.png"});
    // The openers capture geopend by reference and the setting is global, so the previous ones
    // must be back before this function returns and the list is gone.
    pm::setLinkDesktop(vorig);
}

TEST_F(StarterForm, TheViewerPageShowsTheHeaderTheBackgroundAndTheText)
{
    auto b = boekmet({QStringLiteral("Dice"), QStringLiteral("Coins")});
    b->regel1 = QStringLiteral("Greenfield School");
    b->regel2 = QStringLiteral("Class 3B");
    b->regel3 = QStringLiteral("Probability");
    b->titel = QStringLiteral("Chance");
    QImage achter(64, 64, QImage::Format_RGB32);
    achter.fill(QColor(250, 240, 200));
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is saved below.
    QPainter(&achter).fillRect(0, 0, 32, 64, QColor(200, 230, 250));
    QByteArray bmp;
    {
        // The buffer lives in its own block, so it is closed before the bytes are copied into the
        // book.
        QBuffer buf(&bmp);
        buf.open(QIODevice::WriteOnly);
        achter.save(&buf, "BMP");
    }
    b->plaatjes[plAchtergrond].bitmap = bmp;
    tstarter* s = b->wortel->kinderen[0];
    s->heefttekst = 1;
    s->tekst = std::make_unique<tRVF>();
    s->tekst->inhoud = "{\\rtf1 Throw two dice and count the eyes.\\par Which sum comes most often?}";
    const QString naam = bewaarboek(*b, start_.filePath(QStringLiteral("dice.pbd")));
    TstarterForm& f = start({naam});
    EXPECT_EQ(f.Label18->text(), "Greenfield School");
    EXPECT_EQ(f.Label35->text(), "Chance");
    EXPECT_EQ(f.Label20->text(), "Probability");
    // The test never sets this text, so it is what a new book carries by default.
    EXPECT_EQ(f.Label36->text(), "Heading 2");
    // The filler takes the height below the last node, less the two labels and 30.
    const QTreeWidgetItem* laatste = f.TreeView2->topLevelItem(1);
    // QRect::bottom() is the last row inside the rectangle, so the + 1 gives the first free row
    // below the node.
    const int ruimte = f.Panel10->height() - (f.TreeView2->visualItemRect(laatste).bottom() + 1) -
                       f.Label35->height() - f.Label36->height() - 30;
    // With no room left the filler would have no height to check, so the test stops here if the
    // layout leaves none.
    ASSERT_GT(ruimte, 0);
    EXPECT_TRUE(f.PaintBox5->isVisible());
    EXPECT_EQ(f.PaintBox5->height(), ruimte);
    EXPECT_EQ(f.TreeView2->currentItem()->text(0), "Dice");
    EXPECT_EQ(f.Label11->text(), "Dice");
    EXPECT_TRUE(f.Richedit5->toPlainText().contains("Throw two dice"));
    // Point (1, 1) lies in the left half, which was painted from x 0 to 31. The right half has the
    // other colour, so a shifted picture would show.
    EXPECT_EQ(f.achtergrond.pixelColor(1, 1), QColor(200, 230, 250)) << "the book's background picture";
    EXPECT_EQ(f.PaintBox4->width(), 91);
    EXPECT_EQ(f.Panel10->width(), 220);
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/starter-viewer.png"));
    f.TreeView2->setCurrentItem(f.TreeView2->topLevelItem(1));
    EXPECT_FALSE(f.Panel3->isVisibleTo(&f)) << "an item without text hides the pane";
    EXPECT_EQ(f.Label11->text(), "Coins");
}

TEST_F(StarterForm, WithoutABackgroundPictureTheBackgroundIsBlue)
{
    boekbestand({QStringLiteral("A")}, QStringLiteral("b.pbd"));
    TstarterForm& f = start({QStringLiteral("b.pbd")});
    EXPECT_EQ(f.achtergrond.pixelColor(5, 5), QColor(0, 0, 255));
    // The background is as wide as the whole window, not only the page with the text.
    EXPECT_EQ(f.achtergrond.width(), f.width());
}

TEST_F(AuthorStarterForm, TheAuthorPageAndTheSmallScreen)
{
    const QString naam = boekbestand({QStringLiteral("Dice"), QStringLiteral("Coins")}, QStringLiteral("b.pbd"));
    TstarterForm& f = auteur(naam);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    EXPECT_EQ(f.GroupBox2->toolTip(), "-1 is default value");
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/starter-author.png"));
    // Counts the buttons from the list that are still shown, by matching the object name of the
    // button widget. It reads the flag of the action, so it also works for a window that was never
    // shown.
    const auto zichtbareknoppen = [](const TstarterForm& v) {
        int n = 0;
        for (const char* naam : TstarterForm::smalleknoppen())
            for (QToolBar* balk : {v.ToolBar1, v.ToolBar2, v.ToolBar3})
                for (QAction* a : balk->actions())
                    if (QWidget* w = balk->widgetForAction(a); w && w->objectName() == naam && a->isVisible()) ++n;
        return n;
    };
    // The hiding depends on the screen's width, so the counts after this mean something only on a
    // screen 800 pixels wide.
    ASSERT_EQ(f.screen()->geometry().width(), 800) << "the offscreen screen";
    EXPECT_EQ(zichtbareknoppen(f), 0) << "the first activation on an 800-pixel screen hid them";
    // This window is never shown, so it has had no activation and starts with the 16 buttons. The
    // limit can then be tried by hand: 1024 and 801 hide nothing, 800 does.
    TstarterForm ander;
    EXPECT_EQ(zichtbareknoppen(ander), 16);
    ander.verbergsmalleknoppen(1024);
    EXPECT_EQ(zichtbareknoppen(ander), 16);
    ander.verbergsmalleknoppen(801);
    EXPECT_EQ(zichtbareknoppen(ander), 16);
    // Counts the remaining actions too, so that the drop by exactly 16 proves no other button was
    // hidden.
    const auto allezichtbaar = [&] {
        int n = 0;
        for (QToolBar* balk : {ander.ToolBar1, ander.ToolBar2, ander.ToolBar3})
            for (QAction* a : balk->actions())
                n += a->isVisible() && !a->isSeparator();
        return n;
    };
    const int voor = allezichtbaar();
    ander.verbergsmalleknoppen(800);
    EXPECT_EQ(zichtbareknoppen(ander), 0);
    EXPECT_EQ(allezichtbaar(), voor - 16) << "the other buttons stay";
    EXPECT_EQ(f.splitters[6]->objectName(), "Splitter9");
    // Leaving an item takes the editor's text into it.
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(0));
    f.editor->insertPlainText(QStringLiteral("About dice"));
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(1));
    const tstarter* dobbel = itemvan(f.TreeView1->topLevelItem(0));
    EXPECT_EQ(dobbel->heefttekst, 1);
    ASSERT_TRUE(dobbel->tekst);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    EXPECT_TRUE(f.editor->toPlainText().isEmpty()) << "the other item has no text";
    // Passing through an item with an empty editor must not mark it as having text.
    EXPECT_EQ(itemvan(f.TreeView1->topLevelItem(1))->heefttekst, 0);
    f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(0));
    EXPECT_EQ(f.editor->toPlainText(), "About dice");

    // The tab switch shows the viewer page and back, the panes keeping one width.
    f.TabSet1->setCurrentIndex(1);
    EXPECT_EQ(f.Notebook1->currentIndex(), 1);
    EXPECT_EQ(toptitels(*f.TreeView2), (QStringList{"Dice", "Coins"}));
    // If filling the tree switches painting off, it must be on again afterwards, or the tree would
    // stay blank.
    EXPECT_TRUE(f.TreeView2->updatesEnabled());
    // The splitters stay in author mode: dragging the one after the item list widens it.
    Tsplitter* na = f.splitters[1];
    ASSERT_TRUE(na->isVisible());
    const int breedte = f.Panel10->width();
    const QPoint van = na->rect().center();
    // A drag is a press followed by a move with the left button held. The global points are worked
    // out before each event is sent, since the splitter itself moves.
    QMouseEvent druk(QEvent::MouseButtonPress, van, na->mapToGlobal(van), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(na, &druk);
    const QPoint naar = van + QPoint(40, 7);
    QMouseEvent beweeg(QEvent::MouseMove, naar, na->mapToGlobal(naar), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(na, &beweeg);
    // The pointer went 40 to the right and 7 down; this splitter follows the horizontal part and
    // ignores the other.
    EXPECT_EQ(f.Panel10->width(), breedte + 40);
    Tsplitter* onder = f.splitters[6]; // below the top band: its height
    const int band = f.PaintBox8->height();
    QMouseEvent druk2(QEvent::MouseButtonPress, QPoint(5, 1), onder->mapToGlobal(QPoint(5, 1)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(onder, &druk2);
    // From (5, 1) to (25, 11) is 20 across and 10 down. This splitter changes a height, so 10
    // counts.
    QMouseEvent beweeg2(QEvent::MouseMove, QPoint(25, 11), onder->mapToGlobal(QPoint(25, 11)), Qt::NoButton,
                        Qt::LeftButton, {});
    QApplication::sendEvent(onder, &beweeg2);
    EXPECT_EQ(f.PaintBox8->height(), band + 10);
    f.Panel10->setFixedWidth(300);
    f.TabSet1->setCurrentIndex(0);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    // The width set on the viewer's pane is taken over by the author's pane when the tab changes.
    EXPECT_EQ(f.Panel4->width(), 300);
    f.TabSet1->setCurrentIndex(1);
    EXPECT_EQ(toptitels(*f.TreeView2), (QStringList{"Dice", "Coins"})) << "rebuilt, not added to";

    // New and Open go back to the author page.
    const QString anderboek = boekbestand({QStringLiteral("Other")}, QStringLiteral("ander.pbd"));
    pm::test::ScriptedFileDialogs bestanden;
    bestanden.choose(anderboek);
    dialogen_.answer(pm::mrNo); // the text above changed the book
    f.Open1->trigger();
    EXPECT_EQ(f.TabSet1->currentIndex(), 0);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"Other"});
    // Back to the viewer tab first, so that New has a page to return from. The opened book is
    // unchanged, so no answer is queued.
    f.TabSet1->setCurrentIndex(1);
    f.Nieuw1->trigger();
    EXPECT_EQ(f.TabSet1->currentIndex(), 0);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    EXPECT_EQ(f.windowTitle(), "Coursefolio") << "a new book has no name yet";
}

// The settings are global and this test has no fixture to reset them, so it does that itself near
// the end.
TEST(BaseWindow, RightToLeftMirrorsTheAlignmentOfLabels)
{
    struct {
        int tekenset;
        Qt::Alignment links, midden, rechts;
        Qt::LayoutDirection richting;
    } const gevallen[] = {
        {0, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::LeftToRight},
        {178, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft, Qt::RightToLeft},
        {177, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft, Qt::RightToLeft},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekenset);
        internationaal() = {g.tekenset, QStringLiteral("MS Sans Serif")};
        // A new window in each round starts with unmirrored labels, so one character set cannot
        // affect the next.
        QWidget venster;
        auto* l = new QLabel(QStringLiteral("left"), &venster);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* m = new QLabel(QStringLiteral("centre"), &venster);
        m->setAlignment(Qt::AlignCenter);
        auto* r = new QLabel(QStringLiteral("right"), &venster);
        r->setAlignment(Qt::AlignRight | Qt::AlignTop);
        pasinternationaaltoe(venster);
        // The mask takes the horizontal part alone. Left and right change places, the centre
        // stays, and the vertical part must not change.
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, g.links);
        EXPECT_EQ(m->alignment() & Qt::AlignHorizontal_Mask, g.midden);
        EXPECT_EQ(r->alignment() & Qt::AlignHorizontal_Mask, g.rechts);
        EXPECT_EQ(r->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
        EXPECT_EQ(venster.layoutDirection(), g.richting);
        EXPECT_EQ(venster.font().family(), "MS Sans Serif");
    }
    internationaal() = {0, QStringLiteral("No Such Font Here")};
    QWidget venster;
    // The family is read before the settings are applied, as there is no fixed name to compare
    // with.
    const QString ontwerp = venster.font().family();
    pasinternationaaltoe(venster);
    EXPECT_EQ(venster.font().family(), ontwerp) << "a font that is not installed leaves the design's";
    internationaal() = {};
    // Justified text has no side to swap, so it comes back as it went in.
    EXPECT_EQ(gespiegeld(Qt::AlignJustify), Qt::AlignJustify);
    EXPECT_EQ(boekcontrols().find(QStringLiteral("TEdit")) != nullptr, true);
    EXPECT_EQ(boekcontrols().find(QStringLiteral("TMemo")), nullptr);
}

} // namespace

// Closing works in two steps here: the first close returns to the parent book and keeps the
// window, and the second one closes it.
TEST_F(StarterForm, ClosingWhileASubBookShowsGoesBackToItsParent)
{
    const QString naam = boekbestand({QStringLiteral("Parent item")}, QStringLiteral("ouder.pbd"));
    TstarterForm& f = start({naam});
    f.openalssubboek(boekmet({QStringLiteral("Sub item")}));
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"Sub item"});
    // Open is off while a sub book shows and comes back with the parent.
    EXPECT_FALSE(f.Open1->isEnabled());
    ASSERT_NE(f.planning().ouderboek, nullptr);
    f.close();
    EXPECT_TRUE(f.isVisible()) << "the window stays";
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"Parent item"});
    EXPECT_EQ(f.planning().bestandsnaam, naam);
    EXPECT_TRUE(f.Open1->isEnabled());
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogen_.shown().empty());
}

TEST_F(StarterForm, TheHeaderLinesCentreOnTheFreeWidthOrStayWhereTheBookPutsThem)
{
    // The rows vary one thing at a time: the clock narrows the free width, a centre picture
    // replaces it as the base, and without centring the stored x applies.
    struct {
        const char* wat;
        std::uint8_t centreer, klok;
        bool middenbeeld;
    } const gevallen[] = {
        {"centred beside the clock", 1, 1, false},
        {"centred without the clock", 1, 0, false},
        {"centred on the centre picture", 1, 1, true},
        {"at the stored places", 0, 1, false},
    };
    QImage beeld(40, 20, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    QByteArray bmp;
    {
        QBuffer buf(&bmp);
        buf.open(QIODevice::WriteOnly);
        beeld.save(&buf, "BMP");
    }
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto b = boekmet({QStringLiteral("A")});
        b->centreerkop = g.centreer;
        b->toonklok = g.klok;
        b->regelpositie = {QPoint(30, 5), QPoint(40, 50), QPoint(50, 80)};
        if (g.middenbeeld) b->plaatjes[plMidden].bitmap = bmp;
        const QString naam = bewaarboek(*b, start_.filePath(QStringLiteral("kop.pbd")));
        TstarterForm& f = start({naam});
        EXPECT_EQ(f.Notebook3->isVisible(), g.klok != 0);
        EXPECT_EQ(f.Image2->isVisible(), g.middenbeeld);
        EXPECT_FALSE(f.Image1->isVisible());
        const int klok = g.klok ? f.Notebook3->width() : 0;
        // With a centre picture the middle is half that picture's width; otherwise it is half the
        // panel less the clock. A panel of 800 with a clock of 100 gives 350, so a label 120 wide
        // starts at 350 - 60 = 290.
        const int midden = g.middenbeeld ? f.Image2->width() / 2 : (f.Panel7->width() - klok) / 2;
        QLabel* const regels[] = {f.Label18, f.Label19, f.Label20};
        for (int i = 0; i < 3; ++i) {
            // The height always comes from the book; centring changes only x.
            EXPECT_EQ(regels[i]->y(), b->regelpositie[i].y());
            EXPECT_EQ(regels[i]->x(), g.centreer ? midden - regels[i]->width() / 2 : b->regelpositie[i].x());
        }
        if (g.klok) EXPECT_LE(f.Image3->geometry().right(), f.Notebook3->x()) << "the right picture stays left of the clock";
        venster_.reset();
    }
}

TEST_F(StarterForm, HelpWithoutAHelpFileSaysSo)
{
    // The program folder is given no help file, so the command must answer with a message.
    TstarterForm& f = start({});
    f.Help2->trigger();
    EXPECT_EQ(dialogen_.lastText(), "No help is available");
}

// New while a sub book shows must cut the tie with the parent and switch Open and the tabs on
// again.
TEST_F(AuthorStarterForm, ANewBookAfterASubBookStandsOnItsOwn)
{
    const QString naam = boekbestand({QStringLiteral("Parent item")}, QStringLiteral("ouder.pbd"));
    TstarterForm& f = auteur(naam);
    f.openalssubboek(boekmet({QStringLiteral("Sub item")}));
    EXPECT_FALSE(f.Open1->isEnabled());
    EXPECT_FALSE(f.TabSet1->isEnabled());
    f.Nieuw1->trigger();
    EXPECT_TRUE(f.Open1->isEnabled());
    EXPECT_TRUE(f.TabSet1->isEnabled());
    EXPECT_EQ(f.planning().ouderboek, nullptr);
    // One close is enough here, where a sub book would first have gone back to its parent.
    f.close();
    EXPECT_FALSE(f.isVisible()) << "no parent to go back to";
}
