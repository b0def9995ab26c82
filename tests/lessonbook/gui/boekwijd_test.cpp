/*
 * Tests the commands of the main window that concern a whole book: updating it from a web address,
 * program paths and file types, shortcuts, the file test, zipping, relative paths, copying and the
 * overview. The fixture BookWide gives each test its own program folder, XDG folders and book
 * folder, and replaces the running of modal windows by a script, so commands run through without a
 * user. A test builds a book with boekvan, stores it with bewaar, opens it with open and triggers
 * a menu action, then inspects the window, the recorded messages and the files. Answers have to be
 * queued before the action that asks for them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "core/gui/modaal.h"
#include "core/help.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/boekgereedschap.h"
#include "lessonbook/gui/boekwijd.h"
#include "lessonbook/gui/form3.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/rvfeditor.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/ruwezip.h"
#include "lessonbook/startregels.h"
#include "lessonbook/updates.h"
#include "loopbackserver.h"
#include "platform/desktop/desktop.h"
#include "platform/net/transport.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// open() puts this into guide.INI under AUTEURWOORD, and the tests that have the file rewritten
// check that it survives unchanged.
const QByteArray kWoordhash =
    "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

using tzet = std::function<void(tstarter&)>;

// Builds a book with exactly the given top items, in that order. The list is cleared first because
// a new book starts with an item of its own, which would otherwise shift the expected titles.
std::unique_ptr<tstartplanning> boekvan(const std::vector<std::pair<QString, tzet>>& items)
{
    auto b = tstartplanning::create();
    b->wortel->kinderen.clear();
    for (const auto& [titel, zet] : items) {
        tstarter* s = tstarter::create(*b);
        s->titel = titel;
        if (zet) zet(*s);
        b->wortel->kinderen.push_back(s);
    }
    return b;
}

// Looks at the top level alone; children have to be checked through their parent item.
QStringList toptitels(const QTreeWidget& boom)
{
    QStringList t;
    for (int i = 0; i < boom.topLevelItemCount(); ++i)
        t << boom.topLevelItem(i)->text(0);
    return t;
}

// Creates the folder as well, so a test can name a path that does not exist yet. The ASSERT ends
// just this helper, not the test that calls it. The rights are set after closing, for the owner
// only.
void maakuitvoerbaar(const QString& naam, const QByteArray& inhoud = "#!/bin/sh\n")
{
    QDir().mkpath(QFileInfo(naam).path());
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    f.close();
    QFile::setPermissions(naam, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every file under the folder with its bytes and whether it may be started.
std::map<QString, std::pair<QByteArray, bool>> inhoudvan(const QString& map)
{
    // Hidden files are included so that a forgotten temporary file is noticed. The map is sorted
    // by relative name, so two snapshots compare equal whatever order the file system lists them
    // in; empty folders do not appear in it.
    std::map<QString, std::pair<QByteArray, bool>> r;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        r[QDir(map).relativeFilePath(f)] = {leesbestand(f), QFileInfo(f).isExecutable()};
    }
    return r;
}

// The XDG folders of the user point into a temporary tree for the life of a test.
class XdgMap {
public:
    XdgMap()
    {
        // Whether a variable was set is kept beside its value, because an empty value and no
        // variable are different things to restore.
        for (const char* n : kNamen)
            vorig_.push_back({n, qgetenv(n), qEnvironmentVariableIsSet(n)});
        qputenv("XDG_DATA_HOME", QFile::encodeName(pad("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(pad("config")));
        // The settings folder must exist before user-dirs.dirs can be written into it. The data
        // folder is not created here.
        QDir().mkpath(pad("config"));
    }
    ~XdgMap()
    {
        // Runs before the members are destroyed, so the variables are back to their old values by
        // the time the temporary tree is removed.
        for (const auto& v : vorig_)
            v.gezet ? qputenv(v.naam, v.waarde) : qunsetenv(v.naam);
    }
    QString pad(const QString& rel) const { return map_.filePath(rel); }
    // The desktop folder the desktop layer finds.
    void bureaublad(const QString& map) const
    {
        // The format of the XDG user directories file: a shell-like assignment with the path in
        // double quotes.
        schrijfbestand(pad("config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"" + QFile::encodeName(map) + "\"\n");
    }

private:
    static constexpr const char* kNamen[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    struct tvorig {
        const char* naam;
        QByteArray waarde;
        bool gezet;
    };
    std::vector<tvorig> vorig_;
    QTemporaryDir map_;
};

class BookWide : public ::testing::Test {
protected:
    BookWide()
    {
        // Puts shared program state back to its defaults and takes over the running of modal
        // windows. Each window that comes by is noted under its class name, with namespace, and
        // answered by script_; without a script the answer is Rejected, so an unexpected window
        // acts as cancelled instead of blocking the run.
        internationaal() = {};
        pm::zetmodaaltoner([this](QDialog& d) {
            getoond_ << QString::fromLatin1(d.metaObject()->className());
            return script_ ? script_(d) : int(QDialog::Rejected);
        });
    }
    ~BookWide() override
    {
        // The window goes first, while everything it uses still stands. The modal handler holds a
        // pointer to this fixture and must be removed before the fixture is gone. The limits are
        // global, so they are reset here too, for the case that a test stops halfway after
        // changing them.
        venster_.reset();
        pm::zetmodaaltoner({});
        pm::net::zetgrenzen({});
        zetarchiefgrenzen({});
        pm::helpsysteem.reset();
    }
    QString F() const { return f_.path(); }
    QString inF(const QString& naam) const { return f_.filePath(naam); }
    // Returns the full path, so the call can be passed straight to open(). The name is set on the
    // book itself, which a later save uses again.
    QString bewaar(tstartplanning& b, const QString& naam)
    {
        b.bestandsnaam = inF(naam);
        EXPECT_TRUE(b.bewaar());
        return b.bestandsnaam;
    }
    TstarterForm& open(const QString& boek, bool auteur = true)
    {
        // The order counts: guide.INI is written, then read into the global paths, and only then
        // is the window made. An author's command line has the author word in front of the book;
        // without it the book is the only argument. Since the file is rewritten here, changes to
        // guide.INI belong after this call.
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")), "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash + "\r\n");
        leespadenini();
        venster_ = std::make_unique<TstarterForm>();
        venster_->zetopdrachtregel(auteur ? QStringList{QStringLiteral("Teacher7"), boek} : QStringList{boek}, F());
        // A fixed size in place of a maximised window makes the layout independent of the screen.
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1024, 720);
        venster_->show();
        QApplication::processEvents();
        return *venster_;
    }
    template <class T>
    void als(const std::function<int(T&)>& script)
    {
        // Answers one type of window and rejects the others. The script stays in force until the
        // next als() or until script_ is cleared, so locals it captures by reference must live as
        // long as windows can still appear.
        script_ = [script](QDialog& d) {
            auto* t = dynamic_cast<T*>(&d);
            return t ? script(*t) : int(QDialog::Rejected);
        };
    }
    QStringList meldingen() const
    {
        // The texts of all messages so far, for use in a failure report.
        QStringList t;
        for (const auto& m : dialogen_.shown())
            t << m.tekst;
        return t;
    }

    // The XDG folders after the program's: the user's settings folder is the test's.
    Programmamap programma_;
    XdgMap xdg_;
    QTemporaryDir f_;
    pm::test::ScriptedDialogs dialogen_;
    std::unique_ptr<TstarterForm> venster_;
    // Grows during the whole test; a test that wants to see the windows of one command clears it
    // just before.
    QStringList getoond_;
    std::function<int(QDialog&)> script_;
};

// ---- updates

class Update : public BookWide {
protected:
    // "Week 1.pbd" in F, with the update address of the server's "/books" folder.
    TstarterForm& boek(pm::test::LoopbackServer& server)
    {
        // The header line "Old title" and the single old item show afterwards whether the book was
        // replaced or left alone.
        auto b = boekvan({{"Old item", {}}});
        b->regel1 = QStringLiteral("Old title");
        b->updateadres = server.url("/books");
        return open(bewaar(*b, QStringLiteral("Week 1.pbd")));
    }
    static QByteArray nieuwboek()
    {
        // The bytes of the book that an update delivers. Its item is of kind 5, with a program to
        // start, which lets a test see the question that comes before such an item from a
        // downloaded book.
        auto b = boekvan({{"Tool", [](tstarter& s) {
                               s.soort = 5;
                               s.extraprogramma = QStringLiteral("true");
                           }}});
        b->regel1 = QStringLiteral("Newer title");
        return bytesvan(*b);
    }
};

TEST_F(Update, TheArchiveIsUnpackedIntoTheBooksFolderAndTheBookReadAgain)
{
    pm::test::LoopbackServer server;
    // Differs from the name of the downloaded archive, "week 1.zip", in its capital letter alone.
    // It belongs to the author and must come through the update untouched.
    schrijfbestand(inF("Week 1.zip"), "the author's own archive");
    // The request is the update address plus the book's name in lower case with .zip, and the
    // space percent-encoded. The entry "tool" has mode 0100755, a regular file marked as
    // executable, to show that this mark is not taken over on disk.
    server.route("/books/week%201.zip",
                 pm::test::LoopbackServer::ok(ruwezip({{"Week 1.pbd", nieuwboek()},
                                                       {"data/x.KWS", "data"},
                                                       {"tool", "#!/bin/sh\necho hi\n", 0100755}})));
    TstarterForm& f = boek(server);
    f.Update1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("The new Coursefolio is loaded. "));
    EXPECT_EQ(dialogen_.shown().back().soort, pm::mtInformation);
    EXPECT_EQ(f.planning().regel1, QStringLiteral("Newer title"));
    // The updated book counts as changed, although its file was just unpacked.
    EXPECT_EQ(f.planning().gewijzigd, 1);
    EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"Tool"});
    EXPECT_EQ(leesbestand(inF("data/x.KWS")), "data");
    EXPECT_EQ(leesbestand(inF("Week 1.zip")), "the author's own archive");
    EXPECT_TRUE(QFile::exists(inF("tool")));
    EXPECT_FALSE(QFileInfo(inF("tool")).isExecutable()) << "nothing downloaded can be started";
    // Hidden files are listed as well, where a temporary download could remain. The sort is
    // case-sensitive, so "tool" comes after both names with a capital.
    QStringList rest = QDir(F()).entryList(QDir::Files | QDir::Hidden);
    rest.sort();
    EXPECT_EQ(rest, (QStringList{"Week 1.pbd", "Week 1.zip", "tool"})) << "no temporary file is left";

    // Brought by the update: its kind-5 item asks first, until the author saves the book.
    std::vector<topdracht> gestart;
    // The first starter is replaced by one that just notes the request and reports success, so no
    // program is run by the double click.
    f.zetstarter({[&](const topdracht& o) {
                      gestart.push_back(o);
                      return pm::StartResult{true, 1, {}};
                  },
                  {}, {}});
    ASSERT_TRUE(f.vraagtvoorsoort5());
    f.TreeView2->setCurrentItem(f.TreeView2->topLevelItem(0));
    const std::size_t voor = dialogen_.shown().size();
    // Queued before the double click, since the question is asked and answered inside that call.
    // No means that nothing is started.
    dialogen_.answer(pm::mrNo);
    f.TreeView2DblClick();
    ASSERT_EQ(dialogen_.shown().size(), voor + 1);
    EXPECT_EQ(dialogen_.shown().back().knoppen, pm::mbYesNo);
    EXPECT_TRUE(gestart.empty());
    // Saving is the point at which the book becomes the author's own: the mark of the update goes
    // away and the same item starts without a question, which the unchanged message count
    // confirms.
    ASSERT_TRUE(f.Bewaar1Click());
    EXPECT_FALSE(f.vraagtvoorsoort5());
    f.TreeView2->setCurrentItem(f.TreeView2->topLevelItem(0));
    f.TreeView2DblClick();
    EXPECT_EQ(gestart.size(), 1u);
    EXPECT_EQ(dialogen_.shown().size(), voor + 1) << "no question after the author's save";
}

TEST_F(Update, ASubBookKeepsItsParent)
{
    pm::test::LoopbackServer server;
    server.route("/books/week%201.zip", pm::test::LoopbackServer::ok(ruwezip({{"Week 1.pbd", nieuwboek()}})));
    auto ouder = boekvan({{"Parent item", {}}});
    TstarterForm& f = open(bewaar(*ouder, QStringLiteral("parent.pbd")));
    auto sub = boekvan({{"Old item", {}}});
    sub->updateadres = server.url("/books");
    bewaar(*sub, QStringLiteral("Week 1.pbd"));
    // Opened from within the parent book, so the window has a parent to return to. The update
    // reads a new book into the window, and the link to that parent has to be carried over.
    f.openalssubboek(f.leesboek(inF("Week 1.pbd"), false));
    // The address of the parent is kept to prove that the updated book points to the same object,
    // not to a newly read copy.
    tstartplanning* ouderboek = f.planning().ouderboek;
    ASSERT_NE(ouderboek, nullptr);
    f.Update1->trigger();
    EXPECT_EQ(f.planning().regel1, QStringLiteral("Newer title"));
    EXPECT_EQ(f.planning().ouderboek, ouderboek);
    EXPECT_TRUE(f.terugnaarouder());
    EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"Parent item"});
}

TEST_F(Update, FailuresLeaveTheBookAndTheFolderAsTheyWere)
{
    // A good archive, used where the transport fails: a refusal in those cases cannot be due to
    // its content.
    const QByteArray zip = ruwezip({{"Week 1.pbd", nieuwboek()}, {"data/x.KWS", "data"}});
    // The general message for "nothing usable was received". Refused archives give a message that
    // names the offending entry instead.
    const QByteArray geen = QByteArray(kGeenupdate);
    // Builds a complete response with a correct length, so an error status is the one thing wrong
    // with it.
    const auto antwoord = [](const QByteArray& statusregel, const QByteArray& body) {
        return statusregel + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    };
    // Puts a valid book in front of the given entries. The book is thus the first to be unpacked,
    // and an entry refused after it shows that nothing is written until the whole archive has been
    // accepted.
    const auto metbook = [&](std::vector<truwentry> entries) {
        entries.insert(entries.begin(), {"Week 1.pbd", nieuwboek()});
        return pm::test::LoopbackServer::ok(ruwezip(entries));
    };
    // Three groups: failed downloads, a body that is no zip, and archives with an entry that is
    // refused. "cut off" promises 100000 bytes and closes after the shorter archive; "link" has
    // mode 0120777, a symbolic link with its target as content. In "too large" the limit is the
    // book plus 32 bytes: the book alone fits, the book with 64 more bytes does not.
    const struct {
        const char* naam;
        QByteArray antwoord;
        QByteArray melding; // part of the message
        std::function<void()> voor;
    } gevallen[] = {
        {"401", antwoord("HTTP/1.1 401 Unauthorized", "<html>Log in first</html>"), geen, {}},
        {"404", antwoord("HTTP/1.1 404 Not Found", "gone"), geen, {}},
        {"500", antwoord("HTTP/1.1 500 Internal Server Error", "oops"), geen, {}},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" + zip, geen, {}},
        {"over the cap", pm::test::LoopbackServer::ok(zip), geen,
         [&] {
             // One byte below the size of the archive, the smallest excess that must be refused.
             pm::net::Grenzen g;
             g.maxbytes = zip.size() - 1;
             pm::net::zetgrenzen(g);
         }},
        {"no zip", pm::test::LoopbackServer::ok("<html>Welcome to the portal</html>"), geen, {}},
        {"dotdot", metbook({{"../evil.pbd", "x"}}), "../evil.pbd", {}},
        {"absolute", metbook({{"/abs.pbd", "x"}}), "/abs.pbd", {}},
        {"drive", metbook({{"C:\\abs.pbd", "x"}}), "C:\\abs.pbd", {}},
        {"link", metbook({{"lnk", "/etc/passwd", 0120777}}), "lnk", {}},
        {"guide", metbook({{"Guide.INI", "[PATHBINDER]"}}), "Guide.INI", {}},
        {"qt.conf", metbook({{"sub/qt.conf", "[Paths]"}}), "sub/qt.conf", {}},
        {"library", metbook({{"platforms/libqxcb.so", "ELF"}}), "platforms/libqxcb.so", {}},
        {"over a program", metbook({{"run.sh", "rm"}}), "run.sh", {}},
        {"too large", metbook({{"big", QByteArray(64, 'x')}}), "big",
         [] { zetarchiefgrenzen({10000, nieuwboek().size() + 32}); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The window of the previous case is closed before its book is written anew. Each case
        // also has its own server, so the request count below starts from zero.
        venster_.reset();
        pm::test::LoopbackServer server;
        server.route("/books/week%201.zip", g.antwoord);
        // An existing program in the book's folder. The case "over a program" tries to replace it;
        // in the other cases it is part of the contents that must stay equal.
        maakuitvoerbaar(inF("run.sh"));
        TstarterForm& f = boek(server);
        // The limits are tightened after opening the book, so that they affect the update and not
        // the reading of the book itself.
        if (g.voor) g.voor();
        // Taken after the book is opened and just before the command, so any difference is the
        // work of the update.
        const auto voor = inhoudvan(F());
        f.Update1->trigger();
        pm::net::zetgrenzen({});
        zetarchiefgrenzen({});
        EXPECT_EQ(server.requests(), 1);
        // The busy cursor must be taken away on the failing paths too; Qt keeps these cursors on a
        // stack, and one left behind would stay for the whole program.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(dialogen_.lastText().contains(QString::fromUtf8(g.melding))) << dialogen_.lastText().toStdString();
        // A download that brings nothing is mere information; an archive that is refused is an
        // error.
        EXPECT_EQ(dialogen_.shown().back().soort, g.melding == geen ? pm::mtInformation : pm::mtError);
        EXPECT_EQ(f.planning().regel1, QStringLiteral("Old title"));
        EXPECT_EQ(f.planning().gewijzigd, 0);
        EXPECT_TRUE(inhoudvan(F()) == voor);
        EXPECT_FALSE(uitupdate(inF("Week 1.pbd")));
    }
}

TEST_F(Update, ABookFromTheWebAndABookWithoutAFileDownloadNothing)
{
    pm::test::LoopbackServer server;
    auto b = boekvan({{"Item", {}}});
    b->updateadres = server.url("/books");
    server.route("/b.pbd", pm::test::LoopbackServer::ok(bytesvan(*b)));
    TstarterForm& f = open(server.url("/b.pbd"));
    ASSERT_TRUE(f.planning().vanweb);
    // Counted after the book was fetched from the same server, so the final comparison shows that
    // neither command sent a request.
    const int gevraagd = server.requests();
    f.Update1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("This Coursefolio is read from the web and is always up to date"));
    // The new book has no file name, hence no folder to unpack into and no name to ask for. This
    // part goes through the second menu action for updates.
    f.Nieuw1Click();
    f.Controleupdates1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("Save the file first to the disk"));
    EXPECT_EQ(server.requests(), gevraagd);
}

TEST_F(Update, TheAddressIsEditedWithItsPrompt)
{
    auto b = boekvan({{"Item", {}}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    EXPECT_EQ(f.planning().updateadres, QString()) << "a new book has none";
    dialogen_.type(QStringLiteral("www.example.org/books"));
    f.Updateadres1->trigger();
    ASSERT_EQ(dialogen_.asked().size(), 1u);
    EXPECT_EQ(dialogen_.asked()[0], QStringLiteral("www update adress"));
    EXPECT_EQ(f.planning().updateadres, QStringLiteral("www.example.org/books"));
    EXPECT_EQ(f.planning().gewijzigd, 1);
    // No typed text is queued any more, which the prompt takes as cancelled: the address stays and
    // is not emptied.
    f.Updateadres1->trigger(); // cancelled
    EXPECT_EQ(f.planning().updateadres, QStringLiteral("www.example.org/books"));
}

// ---- program paths, file types, menu switch and shortcut

class Paths : public BookWide {
protected:
    TstarterForm& start()
    {
        auto b = boekvan({{"Item", {}}});
        return open(bewaar(*b, QStringLiteral("Unit.pbd")));
    }
    // "Position Basic software" with the association boxes as given and the paths of the window.
    void positie(bool associaties, bool verwijder, const std::function<void(TForm3&)>& zet = {})
    {
        // Sets the boxes first and lets the caller's function change the window last, then accepts
        // it.
        als<TForm3>([&](TForm3& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Position Basic software"));
            w.CheckBox2->setChecked(associaties);
            w.CheckBox3->setChecked(verwijder);
            if (zet) zet(w);
            return int(QDialog::Accepted);
        });
        venster_->Positiebasis2->trigger();
        // The script refers to the parameters of this function, so it has to be removed before
        // they go out of scope.
        script_ = {};
    }
};

TEST_F(Paths, TheFileTypesAreRegisteredRemovedAndAFailureNamed)
{
    TstarterForm& f = start();
    maakuitvoerbaar(programma_.pad("coursefolio"));
    maakuitvoerbaar(programma_.pad("pellimor"));
    // A line break in the file name: the program exists, so it is not skipped as missing, but its
    // registration fails. That gives the one message expected below.
    const QString slecht = programma_.pad("bad\nname");
    maakuitvoerbaar(slecht);
    paden.opgeslagen[pRVF] = slecht;
    paden.opgeslagen[pCC] = programma_.pad("no-such-cc");
    // The full paths are derived from the stored ones, so they have to be worked out again after
    // each direct change to opgeslagen.
    paden.vernieuwvolledig();
    positie(true, false);
    const auto pbd = pm::registeredFileType(QStringLiteral("PBDfile"));
    ASSERT_TRUE(pbd.has_value());
    EXPECT_TRUE(pbd->program.contains(programma_.pad("coursefolio")));
    const auto quorvel = pm::registeredFileType(QStringLiteral("Quorvel"));
    ASSERT_TRUE(quorvel.has_value()) << "the statistics row falls back to Pellimor";
    EXPECT_TRUE(quorvel->program.contains(programma_.pad("pellimor")));
    EXPECT_EQ(quorvel->extensions, (QStringList{".kws", ".tre", ".kwf", ".dst", ".sim", ".tree", ".mrk"}));
    EXPECT_FALSE(pm::registeredFileType(QStringLiteral("CC.EXE")).has_value()) << "a missing program is skipped";
    // One message, naming the type that failed and not the ones that succeeded; the missing
    // program passes without a word.
    ASSERT_EQ(dialogen_.shown().size(), 1u) << meldingen().join(" | ").toStdString();
    EXPECT_TRUE(dialogen_.lastText().contains("Textloom.exe")) << dialogen_.lastText().toStdString();
    EXPECT_FALSE(dialogen_.lastText().contains("PBDfile"));

    // Seven confirmations for the seven extensions listed one by one, then Yes to the deletion.
    // With the message of the registration before, that makes 1 + 7 + 1 = 9 messages, and number 1
    // is the first of the extensions.
    for (int i = 0; i < 7; ++i)
        dialogen_.answer(pm::mrOk);
    dialogen_.answer(pm::mrYes);
    positie(false, true);
    ASSERT_EQ(dialogen_.shown().size(), 9u);
    EXPECT_EQ(dialogen_.shown()[1].tekst,
              "Quorvel\rhas an Entry Called.kws\rWith a Value of" + quorvel->program);
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("Ok to delete the key and lose all these values?"));
    EXPECT_EQ(dialogen_.shown().back().knoppen, pm::mbYesNo);
    EXPECT_FALSE(pm::registeredFileType(QStringLiteral("Quorvel")).has_value());
    EXPECT_TRUE(pm::registeredFileType(QStringLiteral("PBDfile")).has_value());
    // With the type already removed, the same command reports that there is nothing to open; no
    // further answers are needed.
    positie(false, true);
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("Error opening key   Quorvel"));
}

TEST_F(Paths, TheEightPathsAreWrittenInOrderAndOtherKeysKept)
{
    TstarterForm& f = start();
    (void)f;
    // Without an existing file, the order of the keys is that of the writing code and not of an
    // older file.
    QFile::remove(programma_.pad("guide.INI"));
    positie(false, false, [](TForm3& w) { w.veld(pCC)->setText(QStringLiteral("tools/Courbes é CC")); });
    const QString ini = QString::fromUtf8(leesbestand(programma_.pad("guide.INI")));
    const char* volgorde[] = {"CC=", "QUORVEL=", "THOUGHTWEB=", "KAART=", "VRAGEN=", "MENUPATHBINDER=",
                              "BEWAARRELATIEF=", "RVF=", "MAKECOURSEFOLIO=", "POLL="};
    // Each key must begin a line and lie after the one before it. A missing key gives -1, which
    // fails even for the first key because the start value is -1 as well.
    qsizetype vorig = -1;
    for (const char* k : volgorde) {
        const qsizetype p = ini.indexOf(QRegularExpression(QStringLiteral("(^|\\n)") + QString::fromLatin1(k)));
        EXPECT_GT(p, vorig) << k << "\n" << ini.toStdString();
        vorig = p;
    }
    // A relative path is resolved against the program's folder for use, while the stored form, and
    // so the file, keeps it as typed.
    EXPECT_EQ(paden.volledig[pCC], programma_.pad("tools/Courbes é CC"));
    leespadenini();
    EXPECT_EQ(paden.opgeslagen[pCC], QStringLiteral("tools/Courbes é CC")) << "read back";

    // Two keys that the window has no field for. They must still be there after it has written its
    // own keys into the same file.
    schrijfbestand(programma_.pad("guide.INI"), "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash +
                                                   "\r\nSOMMENHUIS=https://sommen.example/\r\n");
    leespadenini();
    paden.opgeslagen[pKAART] = QStringLiteral("maps/Atlas");
    QString getoondpad;
    positie(false, false, [&](TForm3& w) { getoondpad = w.veld(pKAART)->text(); });
    EXPECT_EQ(getoondpad, QStringLiteral("maps/Atlas"));
    EXPECT_EQ(paden.opgeslagen[pKAART], QStringLiteral("maps/Atlas")) << "an unchanged window keeps the paths";
    const QByteArray na = leesbestand(programma_.pad("guide.INI"));
    EXPECT_TRUE(na.contains("AUTEURWOORD=" + kWoordhash));
    EXPECT_TRUE(na.contains("SOMMENHUIS=https://sommen.example/"));
    EXPECT_TRUE(na.contains("POLL="));
}

TEST_F(Paths, OkInThePathsWindowWritesTheMenuBoxAsItStands)
{
    start();
    // Switches in both directions and ends with the box on, which the check of the unchanged
    // window after the loop builds on.
    for (const bool aan : {true, false, true}) {
        SCOPED_TRACE(aan);
        positie(false, false, [aan](TForm3& w) { w.CheckBox1->setChecked(aan); });
        EXPECT_EQ(paden.menu, aan ? 1 : 0);
        EXPECT_TRUE(leesbestand(programma_.pad("guide.INI")).contains(aan ? "MENUPATHBINDER=1" : "MENUPATHBINDER=0"));
    }
    // An unchanged window keeps the switch as it was.
    bool getoond = false;
    positie(false, false, [&](TForm3& w) { getoond = w.CheckBox1->isChecked(); });
    EXPECT_TRUE(getoond);
    EXPECT_EQ(paden.menu, 1);
}

TEST_F(Paths, TheMenuSwitchIsWrittenOnYesOrNoOnly)
{
    TstarterForm& f = start();
    // With the file gone, its mere existence shows whether a choice was written; Cancel must not
    // create it.
    QFile::remove(programma_.pad("guide.INI"));
    dialogen_.answer(pm::mrCancel);
    f.Toonmenu1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("Show menu Coursefolio"));
    EXPECT_EQ(dialogen_.shown().back().knoppen, pm::mbYesNoCancel);
    EXPECT_FALSE(QFile::exists(programma_.pad("guide.INI")));
    dialogen_.answer(pm::mrNo);
    f.Toonmenu1->trigger();
    EXPECT_TRUE(leesbestand(programma_.pad("guide.INI")).contains("MENUPATHBINDER=0"));
    dialogen_.answer(pm::mrYes);
    f.Toonmenu1->trigger();
    EXPECT_TRUE(leesbestand(programma_.pad("guide.INI")).contains("MENUPATHBINDER=1"));
}

TEST_F(Paths, TheShortcutOpensTheBookWithTheCompanion)
{
    const QString bureau = xdg_.pad("Bureaublad");
    QDir().mkpath(bureau);
    // Has to be in place before the shortcut is made, since the desktop folder is looked up at
    // that moment.
    xdg_.bureaublad(bureau);
    TstarterForm& f = start();
    f.Snelkoppeling2->trigger();
    // The shortcut is named after the book: "Unit.pbd" gives "Unit.desktop". It names both the
    // program and the book, and registers the file type along the way.
    const QByteArray snel = leesbestand(bureau + "/Unit.desktop");
    ASSERT_FALSE(snel.isEmpty()) << QDir(bureau).entryList().join(",").toStdString();
    EXPECT_TRUE(snel.contains(QFile::encodeName(inF("Unit.pbd"))));
    EXPECT_TRUE(snel.contains(QFile::encodeName(programma_.pad("coursefolio"))));
    EXPECT_EQ(dialogen_.lastText(),
              QStringLiteral("The shortcut is placed on the desktop\rThe file type PBD is associated at your PC"));
    const auto pbd = pm::registeredFileType(QStringLiteral("PBDfile"));
    ASSERT_TRUE(pbd.has_value());
    EXPECT_EQ(pbd->description, QStringLiteral("Coursefolio"));

    // A registration that fails is not claimed.
    const QString geendata = xdg_.pad("geen-data");
    schrijfbestand(geendata, "a file");
    // Points the data folder at a plain file, so the registration cannot be written while the
    // desktop folder still works. The message then drops its second line. The destructor of XdgMap
    // puts the old value back.
    qputenv("XDG_DATA_HOME", QFile::encodeName(geendata));
    f.Snelkoppeling2->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("The shortcut is placed on the desktop"));

    // A desktop folder that cannot be written (a file stands in its place).
    const QString geenmap = xdg_.pad("geen-map");
    schrijfbestand(geenmap, "a file");
    xdg_.bureaublad(geenmap);
    // The other menu action for the same command. Now the shortcut itself fails, which is told
    // instead of the success message.
    f.Snelkoppeling1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("could not save the shortcut"));
}

// ---- book-wide tools

class Tools : public BookWide {
protected:
    static tzet grafiek(const QString& bestand = {})
    {
        // Makes an item of kind 2, a graph, with an optional data file; without one, a file test
        // has just the program to complain about.
        return [bestand](tstarter& s) {
            s.soort = 2;
            s.grafiekbestand = bestand;
        };
    }
};

TEST_F(Tools, TheFileTestNamesOnlyTheMissingProgramOfTheItems)
{
    auto b = boekvan({{"Graph", grafiek()}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    // An empty path and a path that leads nowhere are reported differently: first "is missing",
    // then "unknown" with the stored name.
    paden.opgeslagen[pCC].clear();
    paden.vernieuwvolledig();
    QString verslag;
    als<TForm5>([&](TForm5& w) {
        verslag = w.Memo1->toPlainText();
        return int(QDialog::Accepted);
    });
    f.Testbestanden1->trigger();
    EXPECT_EQ(verslag, QStringLiteral("Path to Curvecraft is missing"));
    EXPECT_TRUE(f.testgevonden);
    EXPECT_TRUE(dialogen_.shown().empty());

    paden.opgeslagen[pCC] = QStringLiteral("CC-not-here");
    paden.vernieuwvolledig();
    // The button runs the same test as the menu item. testgevonden remembers whether the last test
    // found anything, so it must go back to false once the program exists.
    f.Button3->click();
    EXPECT_EQ(verslag, QStringLiteral("Program   CC-not-here   unknown"));

    // A bare name is looked for in the program's folder, so creating the file there is enough to
    // clear the report.
    maakuitvoerbaar(programma_.pad("CC-not-here"));
    getoond_.clear();
    f.Testbestanden1->trigger();
    EXPECT_TRUE(getoond_.isEmpty());
    EXPECT_FALSE(f.testgevonden);
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("No erors"));
    EXPECT_EQ(dialogen_.shown().back().soort, pm::mtInformation);
}

TEST_F(Tools, TheZipCommandMakesTheNamesRelativeSavesAndOpensTheArchiveWindow)
{
    schrijfbestand(inF("data.crv"), "curve");
    // The command starts with the file test, so the graphing program must exist; otherwise the
    // results window would come up and end the command.
    maakuitvoerbaar(programma_.pad("CC.EXE"));
    // Starts with an absolute name and with relative saving off, so that the relative name found
    // later in the file is the work of the command.
    auto b = boekvan({{"Graph", grafiek(inF("data.crv"))}});
    b->bewaarrelatief = 0;
    TstarterForm& f = open(bewaar(*b, QStringLiteral("Week 1.pbd")));
    QString archief;
    als<Tmaakzipform>([&](Tmaakzipform& w) {
        archief = w.archief();
        return int(QDialog::Rejected);
    });
    // Agrees to the question about relative names and saving, without which the archive window is
    // not reached.
    dialogen_.answer(pm::mrOk);
    f.Zipbestand1->trigger();
    EXPECT_EQ(getoond_, QStringList{"pm::lessonbook::Tmaakzipform"}) << "no results window";
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("The path of the files will be made relative\rand the Coursefolio "
                                                   "will be saved to disk. Continue?"));
    EXPECT_EQ(dialogen_.shown().back().knoppen, pm::mbOKCancel);
    EXPECT_EQ(archief, inF("week 1.zip"));
    EXPECT_TRUE(f.planning().wortel->kinderen.empty()) << "the child lists are emptied after the walk";
    pm::tleesuitkomst u;
    // Reads the stored book again, because the lists in the window's own book are empty at this
    // point and could not show the new name.
    auto terug = tstartplanning::createuitbestand(inF("Week 1.pbd"), u);
    ASSERT_TRUE(terug && terug->wortel && !terug->wortel->kinderen.empty());
    EXPECT_EQ(terug->wortel->kinderen[0]->grafiekbestand, QStringLiteral("data.crv"));

    // Cancelled: nothing saved, no window.
    getoond_.clear();
    dialogen_.answer(pm::mrCancel);
    f.Zipbestand1->trigger();
    EXPECT_TRUE(getoond_.isEmpty());

    // A missing file: the results window, and the command ends there.
    QFile::remove(inF("data.crv"));
    // The question is the sign that the command went on after the test; an unchanged message count
    // shows that it stopped.
    const std::size_t gevraagd = dialogen_.shown().size();
    f.Zipbestand1->trigger();
    EXPECT_EQ(getoond_, QStringList{"pm::lessonbook::TForm5"});
    EXPECT_EQ(dialogen_.shown().size(), gevraagd) << "no question";
}

TEST_F(Tools, RelativePathsOfTheBookAndOfTheProgramsAndTheWindowsRender)
{
    TstarterForm& f = open(QString());
    f.Nieuw1Click();
    f.Relatievepaden1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("Save the file first to the disk"));
    EXPECT_EQ(dialogen_.shown().back().soort, pm::mtWarning);
    EXPECT_TRUE(getoond_.isEmpty());

    venster_.reset();
    schrijfbestand(inF("data.crv"), "curve");
    auto b = boekvan({{"Graph", grafiek(inF("data.crv"))}});
    open(bewaar(*b, QStringLiteral("b.pbd")));
    // Moves the program to R/bin for the rest of the test. Seen from there, R/tools/CC becomes
    // "../tools/CC", and guide.INI is written in that folder as well.
    QDir().mkpath(inF("R/bin"));
    zetprogrammabestand(inF("R/bin/coursefolio"));
    paden.opgeslagen[pCC] = inF("R/tools/CC");
    paden.opgeslagen[pPOLL] = inF("R/pellimor");
    // Besides ticking two boxes, this checks how the window opens: the first box on and the last
    // one, for relative saving, off.
    als<Tmappenform>([&](Tmappenform& w) {
        EXPECT_TRUE(w.CheckBox1->isChecked());
        EXPECT_FALSE(w.CheckBox5->isChecked());
        w.CheckBox4->setChecked(true);
        w.CheckBox5->setChecked(true);
        w.resize(460, w.sizeHint().height());
        w.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/relative-paths.png"));
        return int(QDialog::Accepted);
    });
    venster_->Relatievepaden1->trigger();
    EXPECT_TRUE(venster_->planning().wortel->kinderen.empty()) << "the child lists are emptied after the walk";
    EXPECT_EQ(paden.opgeslagen[pCC], QStringLiteral("../tools/CC"));
    EXPECT_EQ(paden.opgeslagen[pPOLL], inF("R/pellimor")) << "PELLIMOR.EXE is not in the list";
    EXPECT_TRUE(leesbestand(inF("R/bin/guide.INI")).contains("CC=../tools/CC"));
    // Ticking the last box changes the setting in two places, the open book and the program's own
    // paths.
    EXPECT_EQ(venster_->planning().bewaarrelatief, 1);
    EXPECT_EQ(paden.bewaarrelatief, 1);
    EXPECT_EQ(venster_->planning().gewijzigd, 1);
    // The tree holds the items while the window is open and the child lists stay empty. They are
    // filled from the tree for this check and emptied again, the state in which the window's own
    // walks leave them.
    venster_->lijstenuitboom();
    EXPECT_EQ(venster_->planning().wortel->kinderen[0]->grafiekbestand, QStringLiteral("data.crv"));
    leeglijsten(venster_->planning().wortel);
}

TEST_F(Tools, AdaptPathsCancelledChangesNothingAndOtherwiseCounts)
{
    auto b = boekvan({{"Graph", grafiek(QStringLiteral("Data\\One.CRV"))}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    // No script is set, so the window is rejected: it does appear, but nothing is reported and the
    // book does not count as changed.
    f.Padenaanpassen1->trigger();
    EXPECT_EQ(getoond_, QStringList{"pm::lessonbook::TadaptForm"});
    EXPECT_TRUE(dialogen_.shown().empty());
    EXPECT_EQ(f.planning().gewijzigd, 0);
    // Text typed into the item's editor is kept when the item is shown again.
    f.editor->setPlainText(QStringLiteral("Ёлка 😀 typed before"));
    // In Qt, replacing the whole text from code leaves the document unmodified, so the mark that
    // typing would give is set by hand. Without it the text would not count as something to keep.
    f.editor->document()->setModified(true);
    // The dialog result is the operation itself. Lower case turns "Data\One.CRV" into
    // "data\one.crv", one changed name.
    als<TadaptForm>([](TadaptForm&) { return int(pbKleineletters); });
    f.Padenaanpassen1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("1 bestandsnamen zijn aangepast"));
    EXPECT_TRUE(f.editor->toPlainText().contains(QStringLiteral("Ёлка 😀 typed before")));
    EXPECT_TRUE(f.planning().wortel->kinderen.empty()) << "the child lists are emptied after the walk";
    f.lijstenuitboom();
    EXPECT_EQ(f.planning().wortel->kinderen[0]->grafiekbestand, QStringLiteral("data\\one.crv"));
    leeglijsten(f.planning().wortel);
}

TEST_F(Tools, CopyingFromAnotherBook)
{
    auto ander = boekvan({{"A", {}}, {"B", {}}});
    // A child below the first item, to see that copying takes whole branches and not just the top
    // level.
    tstarter* kind = tstarter::create(*ander);
    kind->titel = QStringLiteral("A.1");
    ander->wortel->kinderen[0]->kinderen.push_back(kind);
    ander->regel1 = QStringLiteral("Other header");
    // Element 13, so flag 14, of the other book decides whether it may be copied from. Clearing it
    // further on makes the same command fail with a message.
    ander->beperkingen[13] = 1;
    const QString anderbestand = bewaar(*ander, QStringLiteral("other.pbd"));
    auto b = boekvan({{"One", {}}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    const QString kop = f.planning().regel1;
    const auto kopieer = [&](const QString& naam) {
        als<TKopieerform>([naam](TKopieerform& w) {
            w.FilenameEdit1->setText(naam);
            // All boxes are cleared first because the window opens with the permitted ones ticked,
            // which would copy more than the items.
            for (QCheckBox* c : w.CheckBoxes)
                c->setChecked(false);
            w.CheckBoxes[8]->setChecked(true); // "Items"
            return int(QDialog::Accepted);
        });
        f.Kopieeruitander1->trigger();
    };
    kopieer(anderbestand);
    // Copied items come after the ones already there, and the book's own header stays as it was
    // because its box was not ticked.
    EXPECT_EQ(toptitels(*f.TreeView1), (QStringList{"One", "A", "B"}));
    ASSERT_EQ(f.TreeView1->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(f.TreeView1->topLevelItem(1)->child(0)->text(0), QStringLiteral("A.1"));
    EXPECT_EQ(f.planning().regel1, kop);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    EXPECT_TRUE(dialogen_.shown().empty());
    // The items are this book's now: saving writes them.
    ASSERT_TRUE(f.Bewaar1Click());
    // Reads the saved file rather than the window, which shows that the copied items, with child,
    // have become part of this book.
    pm::tleesuitkomst u;
    auto terug = tstartplanning::createuitbestand(inF("b.pbd"), u);
    ASSERT_TRUE(terug && terug->wortel);
    ASSERT_EQ(terug->wortel->kinderen.size(), 3u);
    EXPECT_EQ(terug->wortel->kinderen[1]->kinderen.size(), 1u);

    ander->beperkingen[13] = 0;
    ander->bewaar();
    kopieer(anderbestand);
    // A refused book changes nothing: the list still holds the items of the first copy and gains
    // no second set.
    EXPECT_EQ(toptitels(*f.TreeView1), (QStringList{"One", "A", "B"}));
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains("does not allow copying")) << dialogen_.lastText().toStdString();

    kopieer(inF("missing.pbd"));
    ASSERT_EQ(dialogen_.shown().size(), 2u);
    EXPECT_TRUE(dialogen_.lastText().contains(inF("missing.pbd")));

    // The boxes follow this book's restriction flags: flag 10 cleared disables "Items".
    f.planning().beperkingen[9] = 0;
    bool items = true;
    als<TKopieerform>([&](TKopieerform& w) {
        // True if the box can be used or is ticked; a disabled box that stayed ticked would still
        // copy the items, so both must be off.
        items = w.CheckBoxes[8]->isEnabled() || w.CheckBoxes[8]->isChecked();
        return int(QDialog::Rejected);
    });
    f.Kopieeruitander1->trigger();
    EXPECT_FALSE(items);
}

// Each box of the copy window takes its own fields of the other book and no others.
TEST_F(Tools, EachCopyBoxTakesItsOwnFieldsOfTheOtherBook)
{
    using B = tstartplanning;
    // For each field a way to read it and a way to give it a value unlike the default. The font
    // rows compare the font name alone.
    const struct {
        const char* naam;
        std::function<QString(const B&)> lees;
        std::function<void(B&)> zet;
    } velden[] = {
        {"updateadres", [](const B& b) { return b.updateadres; }, [](B& b) { b.updateadres = QStringLiteral("o"); }},
        {"regel1", [](const B& b) { return b.regel1; }, [](B& b) { b.regel1 = QStringLiteral("o1"); }},
        {"regel3", [](const B& b) { return b.regel3; }, [](B& b) { b.regel3 = QStringLiteral("o3"); }},
        {"titel", [](const B& b) { return b.titel; }, [](B& b) { b.titel = QStringLiteral("ot"); }},
        {"subtitel", [](const B& b) { return b.subtitel; }, [](B& b) { b.subtitel = QStringLiteral("os"); }},
        {"regel2font", [](const B& b) { return b.regel2font.naam; }, [](B& b) { b.regel2font.naam = "Other"; }},
        {"titelfont", [](const B& b) { return b.titelfont.naam; }, [](B& b) { b.titelfont.naam = "Other"; }},
        {"kopfont", [](const B& b) { return b.kopfont.naam; }, [](B& b) { b.kopfont.naam = "Other"; }},
    };
    auto ander = boekvan({{"A", {}}});
    // The other book differs from this one in every listed field, so a copied field can be told
    // from an untouched one.
    for (const auto& v : velden)
        v.zet(*ander);
    ander->beperkingen[13] = 1;
    const QString anderbestand = bewaar(*ander, QStringLiteral("other.pbd"));
    const auto b = boekvan({{"One", {}}});
    const QString eigen = bewaar(*b, QStringLiteral("b.pbd"));
    // Boxes by index with the fields they must bring over. Box 2 takes regel1 and regel3, while
    // the font of the second line belongs to box 1.
    const struct {
        int vak;
        QStringList genomen;
    } gevallen[] = {
        {3, {"updateadres"}},         {2, {"regel1", "regel3"}}, {5, {"titel", "subtitel"}},
        {1, {"regel2font"}},          {4, {"titelfont"}},        {7, {"kopfont"}},
    };
    for (const auto& g : gevallen) {
        // Starts again from the book on disk for each box. Nothing in the loop saves it, so fields
        // copied in an earlier round are gone.
        venster_.reset();
        TstarterForm& f = open(eigen);
        als<TKopieerform>([&](TKopieerform& w) {
            w.FilenameEdit1->setText(anderbestand);
            for (QCheckBox* c : w.CheckBoxes)
                c->setChecked(false);
            w.CheckBoxes[std::size_t(g.vak)]->setChecked(true);
            return int(QDialog::Accepted);
        });
        f.Kopieeruitander1->trigger();
        EXPECT_EQ(toptitels(*f.TreeView1), QStringList{"One"}) << "box " << g.vak << ": no items without \"Items\"";
        // Equal to the other book exactly when the box is meant to take the field: this catches a
        // field that was left out as well as one copied too many.
        for (const auto& v : velden)
            EXPECT_EQ(v.lees(f.planning()) == v.lees(*ander), g.genomen.contains(QLatin1String(v.naam)))
                << "box " << g.vak << ", " << v.naam;
    }
}

TEST_F(Tools, TheCommentIsTheEditorsContent)
{
    auto b = boekvan({{"One", {}}});
    {
        // Serves just to produce the RTF that the book stores, and is gone before the window
        // opens.
        pm::RichTextEditor schrijver;
        schrijver.setPlainText(QStringLiteral("Older remarks"));
        b->commentaar.inhoud = schrijver.rtf();
    }
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    QColor achtergrond;
    QString eerst;
    // Notes what the window shows at opening, then replaces the text and accepts, so one run
    // checks both reading and writing back.
    als<Trichviewform>([&](Trichviewform& w) {
        achtergrond = w.editor->palette().color(QPalette::Base);
        eerst = w.editor->toPlainText();
        w.editor->setPlainText(QStringLiteral("Remarks for colleagues"));
        return int(QDialog::Accepted);
    });
    f.Commentaar1->trigger();
    EXPECT_EQ(achtergrond, QColor(Qt::white));
    EXPECT_EQ(eerst, QStringLiteral("Older remarks"));
    EXPECT_EQ(f.planning().gewijzigd, 1);
    // The stored RTF is read by a fresh editor and compared as plain text, so the check does not
    // hang on how the RTF is written.
    pm::RichTextEditor lezer;
    ASSERT_TRUE(lezer.loadRtf(f.planning().commentaar.inhoud));
    EXPECT_EQ(lezer.toPlainText(), QStringLiteral("Remarks for colleagues"));
}

} // namespace

namespace {

TEST_F(Tools, OverviewReadOnlyAndTheFreeEditor)
{
    schrijfbestand(inF("data.crv"), "curve");
    auto b = boekvan({{"Graph item", grafiek(inF("data.crv"))}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    QString tekst;
    // Set directly instead of through als(), because this command opens two types of window in
    // turn: the options are accepted with one box ticked, and the overview is closed after its
    // text is noted.
    script_ = [&](QDialog& d) {
        if (auto* o = dynamic_cast<Toverzichtform*>(&d)) {
            o->CheckBox2->setChecked(true);
            return int(QDialog::Accepted);
        }
        if (auto* e = dynamic_cast<Trichviewform*>(&d)) tekst = e->editor->toPlainText();
        return int(QDialog::Rejected);
    };
    f.Overzicht2->trigger();
    EXPECT_EQ(getoond_, (QStringList{"pm::lessonbook::Toverzichtform", "pm::lessonbook::Trichviewform"}));
    EXPECT_TRUE(tekst.contains("Graph item")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("data.crv")) << tekst.toStdString();

    // Takes the owner's write permission from the file the item names; the second command gives it
    // back, which also lets the temporary folder be cleaned up as usual.
    f.Alleenlezen1->trigger();
    EXPECT_EQ(dialogen_.lastText(), QStringLiteral("Done"));
    EXPECT_FALSE(QFileInfo(inF("data.crv")).permissions() & QFile::WriteOwner);
    f.Nietalleenlezen1->trigger();
    EXPECT_TRUE(QFileInfo(inF("data.crv")).permissions() & QFile::WriteOwner);

    getoond_.clear();
    // The button and the menu item open the same editor, here rejected both times.
    f.Button7->click();
    f.RVFteksteditor1->trigger();
    EXPECT_EQ(getoond_, (QStringList{"pm::lessonbook::Trichviewform", "pm::lessonbook::Trichviewform"}));
    EXPECT_EQ(f.planning().gewijzigd, 0) << "the free editor leaves the book alone";
}

// ---- the programs a book means

// A stand-in program that notes in "ran.txt" beside it that it was started, and with what.
void maakstandin(const QString& naam)
{
    maakuitvoerbaar(naam, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" >> \"$(dirname \"$0\")/ran.txt\"\n");
}

TEST_F(Tools, AfterOpenACCompilerOnPathIsNoGraphingProgramAndTheInstallationsIs)
{
    QTemporaryDir pad;
    const EigenPath eigen(pad.path());
    // On many systems cc is the C compiler, a name that resembles the graphing program's CC.EXE
    // when case and extension are ignored. Finding it on PATH must not count.
    maakstandin(pad.filePath("cc"));
    const QString boek = bewaar(*boekvan({{"Graph", grafiek(QStringLiteral("graph.crv"))}}), QStringLiteral("g.pbd"));
    TstarterForm& f = open(QString());
    // Taken before the book is opened through the menu, to show that a search without result
    // writes nothing.
    const QByteArray ini = leesbestand(programma_.pad("guide.INI"));
    pm::test::ScriptedFileDialogs kies;
    // Queues the file for the next file dialog; each Open needs its own, hence the repeat further
    // down.
    kies.choose(boek);
    f.Open1->trigger();
    ASSERT_EQ(f.planning().bestandsnaam, boek);
    EXPECT_EQ(paden.opgeslagen[pCC], "CC.EXE");
    EXPECT_EQ(leesbestand(programma_.pad("guide.INI")), ini) << "guide.INI stays as it was";

    QString verslag;
    als<TForm5>([&](TForm5& w) {
        verslag = w.Memo1->toPlainText();
        return int(QDialog::Accepted);
    });
    f.Testbestanden1->trigger();
    EXPECT_TRUE(verslag.contains("Program   CC.EXE   unknown")) << verslag.toStdString();
    QString veld;
    als<TForm3>([&](TForm3& w) {
        // Button1 is the automatic filling of the paths. The window is then rejected, so the field
        // is seen without its value being stored.
        w.Button1->click();
        veld = w.veld(pCC)->text();
        return int(QDialog::Rejected);
    });
    f.Positiebasis2->trigger();
    EXPECT_EQ(veld, "CC.EXE") << "Fill automatic takes no compiler either";
    EXPECT_FALSE(QFile::exists(pad.filePath("ran.txt")));

    // The graphing program of the companion's own folder is found and kept.
    maakstandin(programma_.pad("cc"));
    // Opening the book again repeats the search. This time cc lies in the program's own folder, is
    // accepted with its full path and is written to guide.INI, still without being started.
    kies.choose(boek);
    f.Open1->trigger();
    EXPECT_EQ(paden.opgeslagen[pCC], programma_.pad("cc"));
    EXPECT_TRUE(leesbestand(programma_.pad("guide.INI")).contains(QFile::encodeName("CC=" + programma_.pad("cc"))));
    EXPECT_FALSE(QFile::exists(programma_.pad("ran.txt")));
}

TEST_F(Tools, TheFileTestAndFillAutomaticTakeOnlyAProgramThatCanBeStarted)
{
    auto b = boekvan({{"Graph", grafiek()}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    QDir().mkpath(programma_.pad("tools"));
    schrijfbestand(programma_.pad("graphs.txt"), "not a program");
    maakstandin(programma_.pad("CR.EXE"));
    // Both names exist in the program's folder, one as a folder and one as a file without execute
    // rights. Existing is not enough: the test calls them unknown, and the automatic filling
    // replaces them by the program CR.EXE that can be started.
    for (const char* opgeslagen : {"tools", "graphs.txt"}) {
        SCOPED_TRACE(opgeslagen);
        paden.opgeslagen[pCC] = QString::fromLatin1(opgeslagen);
        paden.vernieuwvolledig();
        QString verslag;
        als<TForm5>([&](TForm5& w) {
            verslag = w.Memo1->toPlainText();
            return int(QDialog::Accepted);
        });
        f.Testbestanden1->trigger();
        EXPECT_EQ(verslag, QStringLiteral("Program   %1   unknown").arg(QString::fromLatin1(opgeslagen)));
        EXPECT_TRUE(f.testgevonden);
        QString veld;
        als<TForm3>([&](TForm3& w) {
            w.Button1->click();
            veld = w.veld(pCC)->text();
            return int(QDialog::Rejected);
        });
        f.Positiebasis2->trigger();
        EXPECT_EQ(veld, programma_.pad("CR.EXE")) << "the field is searched";
    }
    EXPECT_TRUE(dialogen_.shown().empty()) << meldingen().join(" | ").toStdString();
}

TEST_F(Tools, TheOverviewEmptiesTheItemListsAgain)
{
    auto b = boekvan({{"Branch", {}}, {"Other", {}}});
    // A nested item, so that the walk fills lists on more than one level before they are emptied.
    tstarter* kind = tstarter::create(*b);
    kind->titel = QStringLiteral("Leaf");
    b->wortel->kinderen[0]->kinderen.push_back(kind);
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    als<Toverzichtform>([](Toverzichtform&) { return int(QDialog::Accepted); });
    f.Overzicht1->trigger();
    // Asserted first: without an overview there was no walk, and empty lists would prove nothing.
    ASSERT_TRUE(getoond_.contains("pm::lessonbook::Trichviewform"));
    EXPECT_TRUE(f.planning().wortel->kinderen.empty()) << "the child lists are emptied after the walk";
}

TEST_F(Tools, RelativePathsKeepTheTextTypedIntoTheItem)
{
    auto b = boekvan({{"Graph", grafiek(QStringLiteral("data.crv"))}});
    TstarterForm& f = open(bewaar(*b, QStringLiteral("b.pbd")));
    // The command walks all items and shows the current one again, so typed text must be taken
    // from the editor before that or it would be lost.
    f.editor->setPlainText(QStringLiteral("Ёлка 😀 typed before"));
    f.editor->document()->setModified(true);
    als<Tmappenform>([](Tmappenform&) { return int(QDialog::Accepted); });
    f.Relatievepaden1->trigger();
    EXPECT_TRUE(f.editor->toPlainText().contains(QStringLiteral("Ёлка 😀 typed before")))
        << f.editor->toPlainText().toStdString();
    // The last box, ticked off, stores new books with their names as they are.
    f.planning().bewaarrelatief = 1;
    paden.bewaarrelatief = 1;
    bool getoond = false;
    // The box opens ticked because the setting was on; clearing it must reach both the open book
    // and the program's own setting, which new books start from.
    als<Tmappenform>([&](Tmappenform& w) {
        getoond = w.CheckBox5->isChecked();
        w.CheckBox5->setChecked(false);
        return int(QDialog::Accepted);
    });
    f.Relatievepaden1->trigger();
    EXPECT_TRUE(getoond);
    EXPECT_EQ(f.planning().bewaarrelatief, 0);
    EXPECT_EQ(paden.bewaarrelatief, 0);
}

} // namespace
