/*
 * Tests how the program deals with the desktop: starting programs, opening addresses, finding
 * default applications, registering file types and writing shortcuts. To leave the user's own
 * settings alone, XdgSandbox redirects the XDG folders through environment variables, and
 * UrlCatcher receives addresses that would otherwise open an application. Results are mostly
 * checked by reading back the files that were written. Environment and URL handlers belong to the
 * whole process, so they are put back when a test ends.
 */
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/desktop/desktop.h"

using namespace pm;

namespace {

// Points the XDG folders at a temporary tree for the life of a test.
class XdgSandbox {
public:
    XdgSandbox()
    {
        // The old values must be taken before the qputenv calls below. qgetenv returns an empty
        // array for both an unset and an empty variable, so wasSet is kept to tell them apart when
        // restoring.
        for (const char* name : names) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(path("system")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path("system-config")));
    }
    ~XdgSandbox()
    {
        for (const auto& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    QString path(const QString& rel) const { return tmp_.filePath(rel); }
    void write(const QString& rel, const QByteArray& data) const
    {
        // The sandbox starts without any folders, so the parents are made here. Opening with
        // WriteOnly empties an existing file, so a second write to the same path replaces the
        // first.
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QStringList files() const
    {
        QStringList out;
        QDirIterator it(tmp_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(tmp_.path()).relativeFilePath(it.next());
        out.sort();
        return out;
    }

private:
    static constexpr const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
    QTemporaryDir tmp_;
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the addresses handed to QDesktopServices, which calls the slot by its name. Because
// Q_OBJECT stands in a .cpp file, the moc output has to be included at the end of it.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST(Desktop, StartedProgramGetsItsArgumentsExactly)
{
    QTemporaryDir work;
    const QStringList args{"plain",       "with blanks",    "\"double\" quotes", "it's",    "",
                           "$HOME `ls`", "a\\b; rm -rf x", "tab\there",         "Één €", "%1 %f"};
    // The arguments hold quotes, shell characters, an empty string and non-ASCII text. They come
    // back unchanged only if they are passed as a list, with no shell or command line splitting
    // them again.
    const StartResult r = startProgram(PM_ARGDUMP, args, work.path());
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_GT(r.pid, 0);

    // The program runs on its own; wait for what it wrote.
    const QString out = work.filePath("args.txt");
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(out) && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(out)) << "the program did not run in the working folder";
    // Each argument ends in a zero byte, so the empty one survives as an empty piece between two
    // terminators, and the split leaves one extra piece at the end.
    QList<QByteArray> got = readFile(out).split('\0');
    ASSERT_FALSE(got.isEmpty());
    got.removeLast(); // after the last terminator
    QStringList back;
    for (const QByteArray& g : got)
        back << QString::fromUtf8(g);
    EXPECT_EQ(back, args);
}

TEST(Desktop, ProgramThatCannotStartIsReported)
{
    // A newly created file has no execute permission, which makes it the existing but not
    // executable case.
    QTemporaryDir tmp;
    QFile plain(tmp.filePath("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        const char* what;
        QString program;
        QString folder;
    };
    const Case cases[] = {
        {"missing program", tmp.filePath("absent"), {}},
        {"not on PATH", "no-such-program-here", {}},
        {"not executable", tmp.filePath("notes.txt"), {}},
        {"missing folder", PM_ARGDUMP, tmp.filePath("absent folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StartResult r = startProgram(c.program, {}, c.folder);
        EXPECT_FALSE(r.started);
        EXPECT_FALSE(r.error.isEmpty());
    }
}

TEST(Desktop, OnlyTrustedSchemesAreOpened)
{
    UrlCatcher catcher;
    // Schemes that must be refused get a handler too: if one slipped through, the catcher would
    // count it and no real application would start.
    for (const char* s : {"http", "https", "mailto", "ftp", "file", "javascript"})
        QDesktopServices::setUrlHandler(s, &catcher, "open");
    struct Case {
        const char* address;
        QStringList trusted;
        OpenResult expected;
    };
    // Blanks around an address are ignored, and extra schemes match in any case, so FTP admits
    // ftp. A web address without a host and a bare file name without a scheme are both refused.
    const Case cases[] = {
        {"http://127.0.0.1/lesson.html", {}, OpenResult::Opened},
        {" https://127.0.0.1/x ", {}, OpenResult::Opened},
        {"mailto:teacher@127.0.0.1", {}, OpenResult::Opened},
        {"file:///etc/passwd", {}, OpenResult::Refused},
        {"javascript:alert(1)", {}, OpenResult::Refused},
        {"ftp://127.0.0.1/a", {}, OpenResult::Refused},
        {"ftp://127.0.0.1/a", {"FTP"}, OpenResult::Opened},
        {"http:///no-host", {}, OpenResult::Refused},
        {"lesson.html", {}, OpenResult::Refused},
        {"", {}, OpenResult::Refused},
    };
    for (const Case& c : cases) {
        catcher.urls.clear();
        EXPECT_EQ(openAddress(c.address, c.trusted), c.expected) << c.address;
        EXPECT_EQ(catcher.urls.size(), c.expected == OpenResult::Opened ? 1 : 0) << c.address;
    }
    // The handlers point to the local catcher, so they have to go before it is destroyed.
    for (const char* s : {"http", "https", "mailto", "ftp", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(s);
    EXPECT_EQ(openDocument("/no/such/file.odt"), OpenResult::Failed);
}

TEST(Desktop, DefaultApplicationFromXdgFiles)
{
    XdgSandbox xdg;
    const QString odt = "application/vnd.oasis.opendocument.text";
    EXPECT_EQ(mimeTypeForFileName("out 0001.odt"), odt);
    EXPECT_FALSE(hasDefaultApplication(odt));

    // The MimeType line alone makes the program count as a default; no mimeapps.list exists yet.
    xdg.write("system/applications/writer.desktop", "[Desktop Entry]\nType=Application\nExec=writer %U\n"
                                                     "MimeType=text/plain;application/vnd.oasis.opendocument.text;\n");
    EXPECT_TRUE(hasDefaultApplication(odt));
    EXPECT_FALSE(hasDefaultApplication("application/x-other"));

    xdg.write("config/mimeapps.list", "[Removed Associations]\napplication/vnd.oasis.opendocument.text=writer.desktop;\n");
    EXPECT_FALSE(hasDefaultApplication(odt)) << "the user removed the association";

    // This replaces the whole list, so the removal from the previous step is gone. The named
    // gone.desktop does not exist anywhere in the sandbox.
    xdg.write("config/mimeapps.list", "[Default Applications]\napplication/x-other=gone.desktop;\n");
    EXPECT_FALSE(hasDefaultApplication("application/x-other")) << "a default whose program is gone";
}

TEST(Desktop, FileTypeRegisteredAndRemovedExactly)
{
    XdgSandbox xdg;
    xdg.write("data/applications/someone-else.desktop", "[Desktop Entry]\nName=Other\n");
    // This has the file name that registering Quorvel would use, but other content. It must be
    // neither reported as a registration nor deleted.
    xdg.write("data/applications/pm-quorvel.desktop", "[Desktop Entry]\nName=not ours\n");

    FileTypeRegistration reg;
    reg.typeName = "PBDfile";
    reg.description = "Coursefolio";
    // Extensions are brought to one form, lower case with a leading dot, so PBX comes back as
    // .pbx. The type name is lowered as well for file names and the MIME type.
    reg.extensions = {".pbd", "PBX"};
    reg.program = "/opt/lesson books/coursefolio";
    const QStringList written = registerFileType(reg);
    ASSERT_EQ(written.size(), 2);

    const QByteArray mime = readFile(xdg.path("data/mime/packages/pm-pbdfile.xml"));
    EXPECT_TRUE(mime.contains("type=\"application/x-pm-pbdfile\""));
    EXPECT_TRUE(mime.contains("pattern=\"*.pbd\""));
    EXPECT_TRUE(mime.contains("pattern=\"*.pbx\""));
    const QByteArray entry = readFile(xdg.path("data/applications/pm-pbdfile.desktop"));
    EXPECT_TRUE(entry.contains("Exec=\"/opt/lesson books/coursefolio\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("MimeType=application/x-pm-pbdfile;\n"));
    EXPECT_EQ(registeredMimeType("PBDfile"), "application/x-pm-pbdfile");
    const auto terug = registeredFileType("PBDfile");
    ASSERT_TRUE(terug.has_value());
    EXPECT_EQ(terug->extensions, (QStringList{".pbd", ".pbx"}));
    // The program comes back as it stands in the Exec line, quotes included, not as it was passed
    // in.
    EXPECT_EQ(terug->program, "\"/opt/lesson books/coursefolio\"");
    EXPECT_EQ(terug->description, "Coursefolio");
    EXPECT_FALSE(registeredFileType("Quorvel").has_value()) << "a file we did not write is no registration";

    EXPECT_TRUE(unregisterFileType("PBDfile"));
    EXPECT_FALSE(registeredFileType("PBDfile").has_value());
    EXPECT_FALSE(unregisterFileType("PBDfile")) << "nothing left to remove";
    EXPECT_FALSE(unregisterFileType("Quorvel")) << "a file we did not write stays";
    for (const QString& f : xdg.files())
        EXPECT_FALSE(readFile(xdg.path(f)).contains("x-pm-pbdfile")) << f.toStdString();
    EXPECT_TRUE(QFile::exists(xdg.path("data/applications/someone-else.desktop")));
    EXPECT_TRUE(QFile::exists(xdg.path("data/applications/pm-quorvel.desktop")));
}

TEST(Desktop, BadRegistrationsRefused)
{
    XdgSandbox xdg;
    // Each call has one thing wrong: a blank in the extension, then no extensions, then a line
    // break in the program, which would start a new key in the desktop entry. The empty sandbox at
    // the end shows that nothing is written before the checks pass.
    FileTypeRegistration reg{"Book", "", {".pb d"}, "/bin/true", {}};
    EXPECT_THROW(registerFileType(reg), std::runtime_error);
    reg.extensions = {};
    EXPECT_THROW(registerFileType(reg), std::runtime_error);
    reg.extensions = {".pbd"};
    reg.program = "/bin/true\nExec=evil";
    EXPECT_THROW(registerFileType(reg), std::runtime_error);
    EXPECT_TRUE(xdg.files().isEmpty());
}

TEST(Desktop, ExecArgumentsQuotedForTheLauncher)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Blanks, quotes, dollar signs and backslashes need surrounding quotes, and the last three
    // also a backslash in front. A percent sign is doubled, because a single one begins a field
    // code such as %f. An empty argument becomes a pair of quotes, or it would vanish.
    const Case cases[] = {
        {"/usr/bin/prog", "/usr/bin/prog"}, {"a b", "\"a b\""},  {"a\"b", "\"a\\\"b\""},
        {"$x", "\"\\$x\""},                 {"a\\b", "\"a\\\\b\""}, {"50%", "50%%"},
        {"", "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopExecArgument(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Desktop, ShortcutOnTheDesktop)
{
    QTemporaryDir desk;
    // The target folder is passed in, so the real desktop is not touched. Only the document path
    // has a blank, so it alone is quoted in the Exec line.
    const QString file = writeDesktopShortcut("Unit", "/home/teacher/Lessons/Unit 1.pbd", "/opt/cf/coursefolio", {},
                                              desk.path());
    ASSERT_EQ(file, desk.filePath("Unit.desktop"));
    const QByteArray text = readFile(file);
    EXPECT_TRUE(text.contains("Exec=/opt/cf/coursefolio \"/home/teacher/Lessons/Unit 1.pbd\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Name=Unit\n"));
    EXPECT_TRUE(QFileInfo(file).isExecutable());
    // A line break in the document path cannot go into an Exec line; the refusal shows as an empty
    // file name.
    EXPECT_TRUE(writeDesktopShortcut("Unit", "a\nb", "/bin/x", {}, desk.path()).isEmpty());
}

#include "desktop_test.moc"
