/*
 * Opens the viewer form on small books and checks, through mouse, key and pointer events, what an
 * item starts, opens or reports. A test builds a book in memory, saves it in a temporary folder or
 * serves it over loopback, opens it in TstarterForm and then starts nodes by title. Callbacks set
 * on the form record programs, documents and addresses instead of launching them, while two tests
 * leave them out so that PM_ARGDUMP really runs. Messages land in a scripted dialog list that
 * keeps growing through a test, so the expected counts are running totals. Where a test needs
 * settings, guide.INI is written before the viewer opens.
 */
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QThread>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/help.h"
#include "lessonbook/boektest.h"
#include "lessonbook/catalogi.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/catalogusbomen.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startervlakken.h"
#include "lessonbook/startregels.h"
#include "loopbackserver.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// The value for AUTEURWOORD in guide.INI in the end item test; the viewer opened there gets the
// matching word as its first argument.
const QByteArray kWoordhash =
    "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

using tzet = std::function<void(tstarter&)>;

// A book of items, each titled and set by its function.
std::unique_ptr<tstartplanning> boekvan(const std::vector<std::pair<QString, tzet>>& items)
{
    auto b = tstartplanning::create();
    // Empties the root first, so that the top-level nodes are exactly the given items, in the
    // given order.
    b->wortel->kinderen.clear();
    for (const auto& [titel, zet] : items) {
        // The item is made within the book and held as a raw pointer in the root's children;
        // nothing here deletes it.
        tstarter* s = tstarter::create(*b);
        s->titel = titel;
        // Calling an empty std::function throws, so an item without a function just keeps its
        // defaults.
        if (zet) zet(*s);
        b->wortel->kinderen.push_back(s);
    }
    return b;
}

// Returns a setter that gives the item kind k and then runs the further setter, if there is one.
// Because verder comes second it sees the kind already set. Both are captured by copy, so the
// result may outlive this call: soort(5, f) can sit in a list of items until boekvan applies it.
tzet soort(int k, tzet verder = {})
{
    return [k, verder](tstarter& s) {
        s.soort = k;
        if (verder) verder(s);
    };
}

// Column 0 of the top-level nodes, in tree order; a compact way to tell which book the viewer is
// showing now.
QStringList toptitels(const QTreeWidget& boom)
{
    QStringList t;
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        t << boom.topLevelItem(i)->text(0);
    return t;
}

// Fixture that owns the folders, the scripted dialogs, the viewer and the records of what was
// started.
class ItemStart : public ::testing::Test {
protected:
    // These settings are shared by the whole process, so they go back to their defaults before a
    // test and nothing leaks in from an earlier one.
    ItemStart() { internationaal() = {}; }
    // The help system is global too. The body runs before the members are destroyed, so the viewer
    // still exists when it is reset.
    ~ItemStart() override { pm::helpsysteem.reset(); }

    // Writes the settings in the program folder. The caller passes complete lines, each with its
    // own line end, and the section header is put in front.
    void guide(const QByteArray& regels)
    {
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")), "[PATHBINDER]\r\n" + regels);
    }
    // The book folder with a closing slash, the form in which the tests expect the working folder
    // and the front of file arguments.
    QString map() const { return start_.path() + QChar('/'); }
    QString bewaar(tstartplanning& b, const QString& naam)
    {
        b.bestandsnaam = start_.filePath(naam);
        // EXPECT and not ASSERT, as ASSERT returns without a value and so cannot stand in a
        // function that returns a string. A failed save is reported and the test goes on.
        EXPECT_TRUE(b.bewaar());
        return b.bestandsnaam;
    }
    // Shows a new viewer for the given command line, with the book folder as the second argument
    // of zetopdrachtregel. With opnemen false the recording callbacks are not set and a started
    // program really runs.
    TstarterForm& open(const QStringList& argumenten, bool opnemen = true)
    {
        // make_unique builds the new form before the assignment destroys the old one. Tests that
        // open a second viewer therefore call venster_.reset() first, so that two forms never
        // exist together.
        venster_ = std::make_unique<TstarterForm>();
        venster_->zetopdrachtregel(argumenten, start_.path());
        // A maximised window would not keep the size set next; the fixed size gives the pointer
        // tests a predictable layout.
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1024, 720);
        venster_->show();
        // Lets the show and layout events run, so that the item rectangles used for clicks are
        // valid.
        QApplication::processEvents();
        // The callbacks report success, so the form has no failed start to announce. They append
        // to the fixture's lists, which stay filled when a second viewer is opened in the same
        // test.
        if (opnemen)
            venster_->zetstarter({[this](const topdracht& o) {
                                      gestart_.push_back(o);
                                      return pm::StartResult{true, 1, {}};
                                  },
                                  [this](const QString& p) {
                                      documenten_ << p;
                                      return pm::OpenResult::Opened;
                                  },
                                  [this](const QString& a) {
                                      adressen_ << a;
                                      return pm::OpenResult::Opened;
                                  }});
        return *venster_;
    }
    // Saves the items as boek.pbd and opens that file, with the words of voor ahead of its path.
    // The book in memory is gone on return, so the viewer shows what was read back from disk; a
    // field that is not saved would show up here as a failure.
    TstarterForm& boek(const std::vector<std::pair<QString, tzet>>& items, const QStringList& voor = {})
    {
        auto b = boekvan(items);
        return open(voor + QStringList{bewaar(*b, QStringLiteral("boek.pbd"))});
    }
    // Selects the viewer node with the title and double-clicks it.
    void start(const QString& titel)
    {
        // Needs an open viewer and a title that occurs once in the tree. The match is on the full
        // text, so "Back" does not also find "Back from deepest". A failing ASSERT leaves this
        // helper, not the calling test.
        QTreeWidget& t = *venster_->TreeView2;
        const QList<QTreeWidgetItem*> n = t.findItems(titel, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(n.size(), 1) << titel.toStdString();
        t.setCurrentItem(n[0]);
        // The rectangle is in viewport coordinates, which is why the events go to the viewport and
        // not to the tree. Four pixels in from the left at half height lands on the row.
        const QRect r = t.visualItemRect(n[0]);
        const QPoint p(r.left() + 4, r.center().y());
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, p);
    }
    // Looks at the three records together; messages are not counted, so tests that care about them
    // check dialogen_ apart.
    bool nietsgestart() const { return gestart_.empty() && documenten_.empty() && adressen_.empty(); }
    // Joins the texts of the messages so far, so that a failed expectation shows what the viewer
    // said.
    QString meldingen() const
    {
        QStringList t;
        for (const auto& m : dialogen_.shown())
            t << m.tekst;
        return t.join(" | ");
    }

    // Holds guide.INI. It is also where PM_ARGDUMP leaves args.txt when it is started from a book
    // that came from the web.
    Programmamap programma_;
    QTemporaryDir start_;
    // Declared before venster_, so destroyed after it: a message during the closing of the form
    // still finds the scripted dialogs.
    pm::test::ScriptedDialogs dialogen_;
    std::unique_ptr<TstarterForm> venster_;
    std::vector<topdracht> gestart_;
    QStringList documenten_, adressen_;
};

// Kind 0 starts nothing and kind 1 starts the program named by POLL. The space in "data file.kws"
// must not split it: code, full path and the four layout words make six arguments.
TEST_F(ItemStart, AHeadingStartsNothingAndAProgramStartsInTheBooksFolder)
{
    guide("POLL=" + QByteArray(PM_ARGDUMP) + "\r\n");
    boek({{"Heading", soort(0)},
          {"Stat", soort(1,
                         [](tstarter& s) {
                             s.statistiekcode = 6013;
                             s.statdata = QStringLiteral("data file.kws");
                         })},
          {"Old", soort(1, [](tstarter& s) { s.hoofdprogramma = 1; })}});
    start("Heading");
    EXPECT_TRUE(nietsgestart());
    // Calls the handler directly, without clicks between the change of width and the start, so
    // that the 333 set on Panel2 is the width the handler finds.
    venster_->TreeView2->setCurrentItem(venster_->TreeView2->topLevelItem(1));
    venster_->Panel2->setFixedWidth(333);
    venster_->TreeView2DblClick();
    EXPECT_EQ(itemvan(venster_->TreeView2->currentItem())->layout[1], 333)
        << "the pane sizes go into the item first";
    ASSERT_EQ(gestart_.size(), 1u);
    EXPECT_EQ(gestart_[0].programma, PM_ARGDUMP);
    EXPECT_EQ(gestart_[0].werkmap, map());
    EXPECT_EQ(gestart_[0].argumenten,
              (QStringList{"6013", map() + "data file.kws", "L23", "W40", "T15", "H35"}));
    start("Old");
    ASSERT_EQ(gestart_.size(), 2u);
    EXPECT_EQ(gestart_[1].programma, PM_ARGDUMP) << "the old program is not here: Pellimor's path stands in";
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().toStdString();
}

// Runs the program for real from the Return key and reads back the arguments it received in the
// book folder. The lesson name holds a space, a semicolon and $(id): a shell would split or expand
// it, so its arrival as one unchanged argument shows that none came between.
TEST_F(ItemStart, TheRealStartHandsPmArgdumpExactlyTheArguments)
{
    guide("POLL=" + QByteArray(PM_ARGDUMP) + "\r\n");
    auto b = boekvan({{"Stat", soort(1, [](tstarter& s) {
                           s.statistiekcode = 5021;
                           s.statles = QStringLiteral("les $(id); x.les");
                       })}});
    TstarterForm& f = open({bewaar(*b, "b.pbd")}, false);
    f.TreeView2->setCurrentItem(f.TreeView2->topLevelItem(0));
    QTest::keyClick(f.TreeView2, Qt::Key_Return);
    EXPECT_EQ(ontvangen(map()),
              (QStringList{"5021", map() + "les $(id); x.les", "L23", "W40", "T15", "H35"}));
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().toStdString();
}

// A true result means that the key was used up. Return and Enter each start the item, hence the
// same address twice, and the letter A is left to the tree.
TEST_F(ItemStart, EnterStartsAsADoubleClickDoesAndIsSwallowed)
{
    boek({{"Picture",
           soort(4, [](tstarter& s) { s.plaatjebestand = QStringLiteral("https://example.org/p.png"); })}});
    TstarterForm& f = *venster_;
    f.TreeView2->setCurrentItem(f.TreeView2->topLevelItem(0));
    EXPECT_TRUE(f.TreeView2KeyPress(Qt::Key_Return));
    EXPECT_TRUE(f.TreeView2KeyPress(Qt::Key_Enter));
    EXPECT_FALSE(f.TreeView2KeyPress(Qt::Key_A));
    EXPECT_EQ(adressen_, (QStringList{"https://example.org/p.png", "https://example.org/p.png"}));
}

// A script that exists but may not be executed and a name found nowhere both give one message
// naming the program, and nothing reaches the recorder.
TEST_F(ItemStart, AKindFiveProgramWithoutExecutePermissionIsRefused)
{
    schrijfbestand(start_.filePath("tool.sh"), "#!/bin/sh\n");
    boek({{"Tool", soort(5, [this](tstarter& s) { s.extraprogramma = start_.filePath("tool.sh"); })},
          {"Nowhere",
           soort(5, [](tstarter& s) { s.extraprogramma = QStringLiteral("no-such-program-here-xyz"); })}});
    start("Tool");
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(start_.filePath("tool.sh"))) << meldingen().toStdString();
    start("Nowhere");
    ASSERT_EQ(dialogen_.shown().size(), 2u);
    EXPECT_TRUE(dialogen_.lastText().contains("no-such-program-here-xyz"));
    EXPECT_TRUE(nietsgestart());
    venster_.reset();
    boek({{"On PATH", soort(5, [](tstarter& s) { s.extraprogramma = QStringLiteral("true"); })}});
    start("On PATH");
    ASSERT_EQ(gestart_.size(), 1u) << "a name found on PATH starts";
    // The name is passed on as the item wrote it, not as the path where it was found.
    EXPECT_EQ(gestart_[0].programma, "true");
}

// Fetches the book over loopback with the recorder left out, so that a Yes really runs the
// program. The question has to quote both the program and its argument, so the user sees what
// would run.
TEST_F(ItemStart, AKindFiveItemOfABookFromTheWebAsksFirst)
{
    pm::test::LoopbackServer server;
    auto web = boekvan({{"Tool", soort(5, [](tstarter& s) {
                             s.extraprogramma = QStringLiteral(PM_ARGDUMP);
                             s.extrabestand = QStringLiteral("script one.py");
                         })}});
    server.route("/b.pbd", pm::test::LoopbackServer::ok(bytesvan(*web)));
    TstarterForm& f = open({server.url("/b.pbd")}, false);
    ASSERT_TRUE(f.vraagtvoorsoort5());
    f.TreeView2->setCurrentItem(f.TreeView2->topLevelItem(0));
    // The answer must be ready before the double-click, as the question is asked and answered
    // within that call.
    dialogen_.answer(pm::mrNo);
    f.TreeView2DblClick();
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    const pm::tmelding& vraag = dialogen_.shown().back();
    EXPECT_EQ(vraag.soort, pm::mtConfirmation);
    EXPECT_EQ(vraag.knoppen, pm::mbYesNo);
    // The same item resolves its file in two ways: against the program folder when the book comes
    // from an address, and against the book's own folder further down, when it was read from a
    // file.
    const QString argument = programma_.map() + "script one.py";
    EXPECT_TRUE(vraag.tekst.contains(QStringLiteral("\"" PM_ARGDUMP "\""))) << vraag.tekst.toStdString();
    EXPECT_TRUE(vraag.tekst.contains("\"" + argument + "\"")) << vraag.tekst.toStdString();
    // A started program writes args.txt in its own time; without the pause a wrong start could go
    // unnoticed by the check that follows.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(programma_.pad("args.txt"))) << "No starts nothing";
    dialogen_.answer(pm::mrYes);
    f.TreeView2DblClick();
    EXPECT_EQ(ontvangen(programma_.map()), QStringList{argument});

    // The same item in a book read from a file starts at once.
    venster_.reset();
    // Clears the result of the confirmed start before the second half.
    QFile::remove(programma_.pad("args.txt"));
    TstarterForm& g = open({bewaar(*web, "lokaal.pbd")});
    EXPECT_FALSE(g.vraagtvoorsoort5());
    start("Tool");
    // One start and not two: the first viewer had no recorder, so its program is not in the list.
    ASSERT_EQ(gestart_.size(), 1u);
    EXPECT_EQ(gestart_[0].argumenten, QStringList{map() + "script one.py"});
    EXPECT_EQ(dialogen_.shown().size(), 2u) << "no question this time";
}

// Kinds 3 and 4 hand a document or a web address to the desktop. The refused files differ on
// purpose: a shell script, a desktop entry, plain data with the execute bit set, and a file that
// is not there.
TEST_F(ItemStart, DocumentsOpenOnlyWhenTheyAreNoProgramOrScript)
{
    schrijfbestand(start_.filePath("p.png"), QByteArray::fromHex("89504e470d0a1a0a"));
    schrijfbestand(start_.filePath("s.sh"), "#!/bin/sh\necho hi\n");
    schrijfbestand(start_.filePath("a.desktop"), "[Desktop Entry]\nExec=sh\n");
    schrijfbestand(start_.filePath("run.bin"), "data");
    QFile::setPermissions(start_.filePath("run.bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto plaatje = [](const char* naam) {
        // Captures the bare pointer, which is fine for the string literals passed here because
        // they live as long as the program.
        return soort(4, [naam](tstarter& s) { s.plaatjebestand = QString::fromLatin1(naam); });
    };
    boek({{"Picture", plaatje("p.png")},
          {"Script", plaatje("s.sh")},
          {"Entry", plaatje("a.desktop")},
          {"Executable", plaatje("run.bin")},
          {"Missing", plaatje("gone.png")},
          {"Web",
           soort(3, [](tstarter& s) { s.associatiebestand = QStringLiteral("https://example.org/a"); })},
          {"Backslashes",
           soort(3, [](tstarter& s) { s.associatiebestand = QStringLiteral("https:\\\\example.org\\b"); })},
          {"Other scheme",
           soort(3, [](tstarter& s) { s.associatiebestand = QStringLiteral("javascript:alert(1)"); })}});
    start("Picture");
    EXPECT_EQ(documenten_, QStringList{start_.filePath("p.png")});
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().toStdString();
    for (const char* naam : {"s.sh", "a.desktop", "run.bin", "gone.png"}) {
        SCOPED_TRACE(naam);
        // Taken anew in each round, so that each refused file has to add exactly one message, with
        // its own full path in it.
        const std::size_t voor = dialogen_.shown().size();
        start(QString::fromLatin1(naam) == "s.sh"        ? "Script"
              : QString::fromLatin1(naam) == "a.desktop" ? "Entry"
              : QString::fromLatin1(naam) == "run.bin"   ? "Executable"
                                                         : "Missing");
        ASSERT_EQ(dialogen_.shown().size(), voor + 1);
        EXPECT_TRUE(dialogen_.lastText().contains(start_.filePath(QString::fromLatin1(naam))));
    }
    EXPECT_EQ(documenten_.size(), 1);
    start("Web");
    start("Backslashes");
    EXPECT_EQ(adressen_, (QStringList{"https://example.org/a", "https://example.org/b"}));
    start("Other scheme");
    EXPECT_EQ(adressen_.size(), 2) << "only http and https reach the desktop";
    EXPECT_EQ(documenten_.size(), 1);
    EXPECT_TRUE(dialogen_.lastText().contains("javascript:alert(1)")) << meldingen().toStdString();
}

// Kinds 10, 11 and 12 build an address from the base in guide.INI and the catalogue record the
// item points at. The base is used as it stands: one ending in "audience=" with the record "VWO B"
// gives "audience=vwo-b".
TEST_F(ItemStart, TheWebExercisesOfTheThreeServices)
{
    const QByteArray A = "https://aw.example/trainerRemote_MU.html?audience=";
    const QByteArray S = "https://sh.example/";
    const QByteArray W = "https://wp.example/";
    guide("ALGEBRAWERK=" + A + "\r\nSOMMENHUIS=" + S + "\r\nWISKUNDEPLEIN=" + W + "\r\n");
    // Finds the record by title, so the test does not depend on its position. The first match
    // counts; an unknown title gives -99, which differs from the -1 used for an item without a
    // record.
    const auto nr = [](tcatalogus c, const char* titel) {
        const auto& r = catalogus(c);
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].titel == QString::fromUtf8(titel)) return int(i);
        return -99;
    };
    const auto aw = [&](const char* titel) {
        const int n = titel ? nr(tcatalogus::algebrawerk, titel) : -1;
        // With a null title n is -1, no record chosen. Kind 11 then opens the bare base address,
        // as case a3 shows, where kind 10 opens nothing.
        return soort(11, [n](tstarter& s) { s.algebrawerkindex = n; });
    };
    const auto sh = [&](const char* titel) {
        const int n = titel ? nr(tcatalogus::sommenhuis, titel) : -1;
        return soort(10, [n](tstarter& s) { s.sommenhuisindex = n; });
    };
    const auto wp = [&](const char* titel) {
        const int n = titel ? nr(tcatalogus::wiskundeplein, titel) : -1;
        return soort(12, [n](tstarter& s) { s.wiskundepleinindex = n; });
    };
    boek({{"a1", aw("Breukrekenen")},
          {"a2", aw("VWO B")},
          {"a3", aw(nullptr)},
          {"w1", wp("Figuren")},
          {"w2", wp("HAVO leerjaar 2")},
          {"s1", sh("Decimale getallen")},
          {"s2", sh("Tabellen")},
          {"s3", sh(nullptr)}});
    struct {
        const char* item;
        QString adres;
    } gevallen[] = {
        {"a1", A + "onderbouw@assignment=breuken"},
        {"a2", A + "vwo-b"},
        {"a3", A},
        {"w1", W + "Wiskundeplein/view?comp=hv-me1&subcomp=1&variant=basis"},
        {"w2", W + "wiskundemenu/WM_overview.html"},
        {"s1", S + "Basiswiskunde/Re00U.html"},
        {"s2", S + "Rekenwerkplaats/ha-b11.html"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.item);
        // Emptied for each case, so that the comparison also proves that one double-click opened
        // one address.
        adressen_.clear();
        start(QString::fromLatin1(g.item));
        EXPECT_EQ(adressen_, QStringList{g.adres});
    }
    adressen_.clear();
    start("s3");
    EXPECT_TRUE(nietsgestart()) << "Sommenhuis without a record opens nothing";
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().toStdString();
}

// Two ways of lacking an address, SOMMENHUIS present but empty and ALGEBRAWERK absent, each give a
// message that names the service. With the address filled in, a record whose identifier leads to
// no page is reported by that identifier.
TEST_F(ItemStart, AnUnsetServiceAddressAndASommenhuisChapterAreReported)
{
    guide("SOMMENHUIS=\r\n");
    const int rekenen = 1; // "Rekenen", a chapter whose identifier is "Start.html"
    // The index is fixed, so a catalogue in another order stops the test here instead of failing
    // later for an unclear reason.
    ASSERT_EQ(catalogus(tcatalogus::sommenhuis)[rekenen].titel, "Rekenen");
    boek({{"s", soort(10, [](tstarter& s) { s.sommenhuisindex = 5; })},
          {"a", soort(11, [](tstarter& s) { s.algebrawerkindex = 5; })}});
    start("s");
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains("Sommenhuis"));
    EXPECT_TRUE(dialogen_.lastText().contains("not set"));
    start("a");
    EXPECT_TRUE(dialogen_.lastText().contains("ALGEBRAWERK"));
    EXPECT_TRUE(nietsgestart());

    venster_.reset();
    guide("SOMMENHUIS=https://sh.example/\r\n");
    boek({{"chapter", soort(10, [&](tstarter& s) { s.sommenhuisindex = rekenen; })}});
    start("chapter");
    EXPECT_TRUE(adressen_.isEmpty()) << "\"Start.html\" is no address";
    EXPECT_TRUE(dialogen_.lastText().contains("Start.html"));
}

// Walks down two levels and back by the end items, then by closing the window, and last tries a
// sub-book that does not exist. The files are saved beside boek.pbd, so the relative names in the
// items resolve.
TEST_F(ItemStart, SubBooksOpenAndTheEndItemOrCloseGoesBackOneLevel)
{
    auto subsub = boekvan({{"Deepest", soort(0)}, {"Back from deepest", soort(100)}});
    bewaar(*subsub, "subsub.pbd");
    auto sub =
        boekvan({{"Sub heading", soort(0)},
                 {"Deeper", soort(6, [](tstarter& s) { s.subboek = QStringLiteral("subsub.pbd"); })},
                 {"Back", soort(100, [](tstarter& s) { s.selectiemerk = 1; })},
                 {"Missing", soort(6, [](tstarter& s) { s.subboek = QStringLiteral("nope\\gone.pbd"); })}});
    bewaar(*sub, "sub.pbd");
    TstarterForm& f =
        boek({{"Top", soort(0)},
              {"Open sub", soort(6, [](tstarter& s) { s.subboek = QStringLiteral("sub.pbd"); })}});
    // Keeps a copy of the top book's file name, since planning() gives another book once a
    // sub-book is open.
    const QString eerste = f.planning().bestandsnaam;
    start("Open sub");
    EXPECT_EQ(toptitels(*f.TreeView2), (QStringList{"Sub heading", "Deeper", "Back", "Missing"}));
    ASSERT_NE(f.TreeView2->currentItem(), nullptr);
    EXPECT_EQ(f.TreeView2->currentItem()->text(0), "Sub heading");
    EXPECT_EQ(f.Label11->text(), "Sub heading") << "the first node is shown, not the one the file marked";
    // Opening another book is blocked below the top level and comes back on return to it.
    EXPECT_FALSE(f.Open1->isEnabled());
    start("Back");
    EXPECT_EQ(f.planning().bestandsnaam, eerste);
    ASSERT_NE(f.TreeView2->currentItem(), nullptr);
    EXPECT_EQ(f.TreeView2->currentItem()->text(0), "Open sub") << "the remembered item";
    EXPECT_TRUE(f.Open1->isEnabled());

    start("Open sub");
    start("Deeper");
    EXPECT_EQ(toptitels(*f.TreeView2), (QStringList{"Deepest", "Back from deepest"}));
    start("Back from deepest");
    EXPECT_EQ(f.TreeView2->currentItem()->text(0), "Deeper");
    EXPECT_FALSE(f.Open1->isEnabled()) << "still in a sub-book";
    start("Back");
    EXPECT_EQ(f.planning().bestandsnaam, eerste);

    // Two closes unwind two levels.
    start("Open sub");
    start("Deeper");
    // Closing inside a sub-book does not close the window: it goes up one level, from "Deepest" to
    // "Sub heading" and then to the top book.
    f.close();
    EXPECT_EQ(toptitels(*f.TreeView2).first(), "Sub heading");
    f.close();
    EXPECT_EQ(f.planning().bestandsnaam, eerste);
    EXPECT_EQ(f.TreeView2->currentItem()->text(0), "Open sub");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().toStdString();

    // A missing sub-book of a sub-book: one message, and the sub-book keeps its parent.
    start("Open sub");
    start("Missing");
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(start_.filePath("nope/gone.pbd"))) << meldingen().toStdString();
    EXPECT_TRUE(dialogen_.lastText().contains("file does not exist"));
    // The failed open must leave the current sub-book linked to its parent, otherwise the close
    // below would end the viewer instead of returning to the top book.
    EXPECT_NE(f.planning().ouderboek, nullptr);
    EXPECT_FALSE(f.Open1->isEnabled());
    f.close();
    EXPECT_EQ(f.planning().bestandsnaam, eerste);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(nietsgestart());
}

// The failing address comes first: it must leave the top book in place, without a parent, so that
// the good one can still be opened from the same tree. The top book is a local file, so the
// question for kind 5 follows from where the sub-book came from.
TEST_F(ItemStart, SubBooksFromTheLoopbackServer)
{
    pm::test::LoopbackServer server;
    auto sub = boekvan({{"Web sub", soort(0)}});
    server.route("/sub.pbd", pm::test::LoopbackServer::ok(bytesvan(*sub)));
    const QString goed = server.url("/sub.pbd"), weg = server.url("/missing.pbd");
    TstarterForm& f = boek({{"Good", soort(6, [&](tstarter& s) { s.subboek = goed; })},
                            {"Gone", soort(6, [&](tstarter& s) { s.subboek = weg; })}});
    start("Gone");
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(weg));
    EXPECT_EQ(f.planning().ouderboek, nullptr);
    start("Good");
    EXPECT_EQ(toptitels(*f.TreeView2), QStringList{"Web sub"});
    EXPECT_TRUE(f.vraagtvoorsoort5()) << "a sub-book from an address is a book from the web";
    f.close();
    EXPECT_EQ(toptitels(*f.TreeView2), (QStringList{"Good", "Gone"}));
}

// With no parent to go back to, the end item closes the window. For an author the window stays
// open and a warning stands in for the closing.
TEST_F(ItemStart, TheEndItemOfTheTopBookClosesTheViewerAndOnlySpeaksToTheAuthor)
{
    TstarterForm& f = boek({{"End", soort(100)}});
    start("End");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogen_.shown().empty());

    venster_.reset();
    guide("AUTEURWOORD=" + kWoordhash + "\r\n");
    TstarterForm& g = boek({{"End", soort(100)}}, {QStringLiteral("Teacher7")});
    ASSERT_TRUE(g.auteur());
    g.TabSet1->setCurrentIndex(1);
    start("End");
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_EQ(dialogen_.lastText(), "Now the program should stop");
    EXPECT_EQ(dialogen_.shown().back().soort, pm::mtWarning);
    EXPECT_TRUE(g.isVisible());
}

TEST_F(ItemStart, WwwNamesOpenInTheBrowserAsTheFileTestTakesThem)
{
    boek({{"Site", soort(3, [](tstarter& s) { s.associatiebestand = QStringLiteral(" www.ab.nl "); })},
          {"Picture", soort(4, [](tstarter& s) { s.plaatjebestand = QStringLiteral("WWW.Ab.nl/kaart.png"); })},
          {"Not web", soort(4, [](tstarter& s) { s.plaatjebestand = QStringLiteral("wwwx.png"); })}});
    start("Site");
    start("Picture");
    EXPECT_EQ(adressen_, (QStringList{"http://www.ab.nl", "http://WWW.Ab.nl/kaart.png"}));
    EXPECT_TRUE(documenten_.isEmpty());
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().toStdString();
    start("Not web");
    EXPECT_EQ(adressen_.size(), 2);
    EXPECT_TRUE(dialogen_.lastText().contains(start_.filePath("wwwx.png"))) << "a missing file of the book";
    EXPECT_TRUE(dialogen_.lastText().endsWith(": it is missing, or it is a program or a script"))
        << dialogen_.lastText().toStdString();
}

// Index 0 is a real record, unlike -1, which opens nothing in silence. Its identifier leads to no
// page, so the message is the sign that the record was looked up.
TEST_F(ItemStart, TheFirstSommenhuisRecordIsLookedUpLikeAnyOther)
{
    guide("SOMMENHUIS=https://sh.example/\r\n");
    ASSERT_EQ(catalogus(tcatalogus::sommenhuis)[0].identificatie, "Start.html");
    boek({{"first", soort(10, [](tstarter& s) { s.sommenhuisindex = 0; })}});
    start("first");
    ASSERT_EQ(dialogen_.shown().size(), 1u) << "the chapter's page is tried";
    EXPECT_TRUE(dialogen_.lastText().contains("Start.html")) << meldingen().toStdString();
}

// Sends move events straight to the viewport, so the outcome does not hang on the real pointer.
// sendEvent returns after the handling, which lets the hint and the cursor be checked on the next
// line.
TEST_F(ItemStart, PointerAndHintOverTheViewerTree)
{
    TstarterForm& f = boek({{"Heading", soort(0)}, {"Statistics", soort(1)}});
    QTreeWidget& t = *f.TreeView2;
    const auto beweeg = [&](int rij) {
        const QRect r = t.visualItemRect(t.topLevelItem(rij));
        const QPoint p(r.left() + 6, r.center().y());
        QMouseEvent e(QEvent::MouseMove, p, t.viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(t.viewport(), &e);
    };
    // Row 0 is a heading and row 1 can be started; going back to row 0 checks that the hint
    // changes in both directions.
    beweeg(0);
    EXPECT_EQ(t.toolTip(), "This item gives information");
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::ArrowCursor);
    beweeg(1);
    EXPECT_EQ(t.toolTip(), "Double-click to start item");
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::PointingHandCursor);
    beweeg(0);
    EXPECT_EQ(t.toolTip(), "This item gives information");
    // With the filler under the tree shown, the hand reaches the tree's right edge.
    ASSERT_TRUE(f.PaintBox5->isVisible());
    const QRect r = t.visualItemRect(t.topLevelItem(1));
    const QPoint p(t.width() - 6, r.center().y());
    QMouseEvent e(QEvent::MouseMove, p, t.viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(t.viewport(), &e);
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(t.toolTip(), "") << "a hint only on the node's text";
    // The hint covers the whole text of the node, and nothing beyond it.
    const QString lang = t.topLevelItem(1)->text(0);
    const int breedte = t.fontMetrics().horizontalAdvance(lang);
    // Preconditions of the probes below: the text must be wide enough to measure, and a point 40
    // pixels past its end must still lie well inside the tree.
    ASSERT_GT(breedte, 30);
    ASSERT_LT(r.left() + breedte + 40, t.width() - 40);
    // As beweeg, but with x counted from the row's left edge.
    const auto wijs = [&](int rij, int x) {
        const QRect rr = t.visualItemRect(t.topLevelItem(rij));
        const QPoint q(rr.left() + x, rr.center().y());
        QMouseEvent m(QEvent::MouseMove, q, t.viewport()->mapToGlobal(q), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(t.viewport(), &m);
    };
    // Passing over row 0 first puts its own hint in place, so the text found on row 1 cannot be
    // left from an earlier probe.
    wijs(0, 6);
    wijs(1, breedte);
    EXPECT_EQ(t.toolTip(), "Double-click to start item") << "at the text's end";
    wijs(0, 6);
    wijs(1, breedte + 40);
    EXPECT_EQ(t.toolTip(), "") << "past the text";
    // A hint still showing goes when the pointer reaches another node; on the row's very left
    // edge there is no hand.
    QToolTip::showText(t.viewport()->mapToGlobal(QPoint(10, 10)), QStringLiteral("old hint"), t.viewport());
    ASSERT_TRUE(QToolTip::isVisible());
    wijs(0, 0);
    // Polls for up to a second, because a hint may take a moment to disappear.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000)) << "it would stay ten seconds";
    wijs(1, 0);
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::ArrowCursor);
    // Without the filler the hand stops short of the scroll bar's room.
    f.PaintBox5->hide();
    // The first x without a hand. With a tree 300 wide and a scroll bar width of 17 this is 268: x
    // 267 still shows the hand and 268 the arrow. wijs counts from the row, hence the subtraction
    // of r.left().
    const int grens = t.width() - f.schuifbalkbreedte - 15;
    wijs(0, 6);
    wijs(1, grens - 1 - r.left());
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::PointingHandCursor);
    wijs(1, grens - r.left());
    EXPECT_EQ(t.viewport()->cursor().shape(), Qt::ArrowCursor);
    f.PaintBox5->show();
    // A click sizes the filler again.
    t.setCurrentItem(t.topLevelItem(1));
    f.PaintBox5->setFixedHeight(1);
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 4, r.center().y()));
    EXPECT_GT(f.PaintBox5->height(), 1);
}

} // namespace
