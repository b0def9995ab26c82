/*
 * Checks the steps around updating a book from the web: the address of its archive, the schemes a
 * redirect may use, the archives that are refused, and the register that remembers which book
 * files came from an update. weigerarchief returns an empty string for an acceptable archive and a
 * reason otherwise. The archive limits and the config folder hold for the whole process, so they
 * are put back after use.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "lessonbook/boektest.h"
#include "lessonbook/updates.h"
#include "platform/net/transport.h"
#include "lessonbook/ruwezip.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

TEST(UpdateAddress, SchemeSlashesAndLowerCase)
{
    const struct {
        const char* adres;
        const char* boek;
        const char* verwacht;
    } gevallen[] = {
        {"example\\books", "/tmp/F/Week 1.pbd", "http://example/books/week 1.zip"},
        {"HTTPS://Host/Dir/", "/tmp/F/Week 1.pbd", "https://host/dir/week 1.zip"},
        {"", "/tmp/F/Week 1.pbd", "http://week 1.zip"},
        {"www.site.nl/x https://y", "Unit.PBD", "www.site.nl/x https://y/unit.zip"},
        {"http:\\\\site\\a\\", "/a/b/Les.v2.pbd", "http://site/a/les.v2.zip"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(updateadres(QString::fromUtf8(g.adres), QString::fromUtf8(g.boek)), QString::fromUtf8(g.verwacht))
            << g.adres;
    EXPECT_EQ(updatearchief(QStringLiteral("C:\\Lessons\\Unit.pbd")), QStringLiteral("Unit.zip"));
}

TEST(UpdateTransfer, AnHttpsRequestIsRedirectedOnlyToHttps)
{
    // veiligblijven narrows the choice only for a request that itself starts as https, in capitals
    // or not; an http request may still go to either scheme.
    pm::net::Verzoekopties veilig;
    veilig.veiligblijven = true;
    const pm::net::Verzoekopties gewoon;
    const struct {
        const char* adres;
        const pm::net::Verzoekopties* opties;
        const char* schemas;
    } gevallen[] = {
        {"https://host/books/week%201.zip", &veilig, "https"},
        {"HTTPS://Host/x.zip", &veilig, "https"},
        {"http://host/x.zip", &veilig, "http,https"},
        {"https://host/x.zip", &gewoon, "http,https"},
    };
    for (const auto& g : gevallen)
        EXPECT_STREQ(pm::net::omleidingsschemas(QString::fromLatin1(g.adres), *g.opties), g.schemas) << g.adres;
}

class ArchiveCheck : public ::testing::Test {
protected:
    // The limits outlive the test that set them, so they are reset after each one.
    ~ArchiveCheck() override { zetarchiefgrenzen({}); }
    QString archief(const std::vector<truwentry>& entries)
    {
        const QString naam = map_.filePath(QStringLiteral("a.zip"));
        schrijfbestand(naam, ruwezip(entries));
        return naam;
    }
    QString doel() const { return doel_.path(); }
    QTemporaryDir map_, doel_;
};

TEST_F(ArchiveCheck, HostileEntriesAreRefusedByName)
{
    schrijfbestand(doel_.filePath("run.sh"), "#!/bin/sh\n");
    // The execute bit is what makes this a program: run.sh may not be replaced, while notes.txt,
    // without that bit, may be overwritten.
    QFile::setPermissions(doel_.filePath("run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    schrijfbestand(doel_.filePath("notes.txt"), "plain");
    const struct {
        truwentry entry;
        const char* reden;
    } gevallen[] = {
        {{"../evil.pbd", "x"}, "outside"},
        {{"/abs.pbd", "x"}, "outside"},
        {{"C:\\abs.pbd", "x"}, "outside"},
        {{"lnk", "/etc/passwd", 0120777}, "link"},
        {{"Guide.INI", "[PATHBINDER]"}, "settings"},
        {{"sub/qt.conf", "[Paths]"}, "settings"},
        {{"platforms/libqxcb.so", "ELF"}, "shared library"},
        {{"lib/libx.so.6", "ELF"}, "shared library"},
        {{"run.sh", "rm -rf"}, "replace a program"},
    };
    for (const auto& g : gevallen) {
        // An acceptable entry comes first, so one bad entry must be enough to refuse the whole
        // archive.
        const QString reden = weigerarchief(archief({{"Week 1.pbd", "new"}, g.entry}), doel());
        EXPECT_TRUE(reden.contains(QString::fromUtf8(g.entry.naam))) << reden.toStdString();
        EXPECT_TRUE(reden.contains(QString::fromLatin1(g.reden))) << reden.toStdString();
    }
    // An entry with the execute bit is accepted here, since tool replaces nothing in the target.
    EXPECT_EQ(weigerarchief(archief({{"Week 1.pbd", "new"}, {"notes.txt", "over a plain file"}, {"data/x.KWS", "k"},
                                     {"tool", "#!/bin/sh\n", 0100755}}),
                            doel()),
              QString());
}

TEST_F(ArchiveCheck, EntryAndSizeLimits)
{
    // At most 2 entries and 10 bytes in total: 5 + 5 = 10 passes, 5 + 6 = 11 fails and the reason
    // names b, the entry that goes over.
    zetarchiefgrenzen({2, 10});
    EXPECT_EQ(weigerarchief(archief({{"a", "12345"}, {"b", "12345"}}), doel()), QString()) << "exactly at both limits";
    EXPECT_TRUE(weigerarchief(archief({{"a", "1"}, {"b", "1"}, {"c", "1"}}), doel()).contains("more than 2 entries"));
    const QString reden = weigerarchief(archief({{"a", "12345"}, {"b", "123456"}}), doel());
    EXPECT_TRUE(reden.contains("\"b\"") && reden.contains("10 bytes")) << reden.toStdString();
}

TEST_F(ArchiveCheck, NoZipIsSaidToBeNone)
{
    bool geenzip = false;
    schrijfbestand(map_.filePath("a.zip"), "<html>Log in</html>");
    EXPECT_FALSE(weigerarchief(map_.filePath("a.zip"), doel(), &geenzip).isEmpty());
    EXPECT_TRUE(geenzip);
    // A real archive that is refused for another reason must put the flag back to false, since it
    // still holds true from the call before.
    weigerarchief(archief({{"../x", "x"}}), doel(), &geenzip);
    EXPECT_FALSE(geenzip);
}

TEST(UpdateRegister, NameAndBytesMustMatchAndSavingForgets)
{
    QTemporaryDir config, map;
    const QByteArray vorig = qgetenv("XDG_CONFIG_HOME");
    // Has to come before the first call on the register, so that the user's own is left alone.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString boek = map.filePath(QStringLiteral("Урок 1 😀.pbd"));
    schrijfbestand(boek, "update bytes");
    EXPECT_FALSE(uitupdate(boek));
    registreerupdate(boek);
    EXPECT_TRUE(updateregister().startsWith(config.path()));
    EXPECT_TRUE(uitupdate(boek));
    EXPECT_TRUE(uitupdate(map.path() + QStringLiteral("/./Урок 1 😀.pbd"))) << "the same file by another spelling";
    EXPECT_FALSE(uitupdate(map.filePath(QStringLiteral("other.pbd"))));
    schrijfbestand(boek, "changed by hand");
    EXPECT_FALSE(uitupdate(boek)) << "other bytes are no longer the update's";
    // Registered again first; otherwise the changed bytes alone would explain the false below, and
    // vergeetupdate would go untested.
    registreerupdate(boek);
    vergeetupdate(boek);
    EXPECT_FALSE(uitupdate(boek));
    qputenv("XDG_CONFIG_HOME", vorig);
}

} // namespace
