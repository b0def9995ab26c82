/*
 * Checks how tinifile reads, changes and saves ini text, and how leesrtlinteger turns text into an
 * integer. The first three tests each parse the shared text kFile into a tinifile of their own, so
 * what one test writes doesn't reach another. Reads are checked with readstring, readinteger and
 * valueexists, and writes through the text that naartekst gives back. The save test goes through a
 * temporary folder, and the last test calls the conversion directly with no ini text around it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/inifile.h"

using namespace pm;

namespace {
// The bytes mix CRLF, bare LF and one bare CR at the very end, and hold two sections whose names
// differ only in case and a key that occurs twice. The accented letters are single bytes, so
// reading the text as UTF-8 would spoil the last line. A change here needs the same change in the
// expected text of the writing test.
const QByteArray kFile = "; made by hand\r\n"
                         "stray=before any section\r\n"
                         "[ALGEMEEN]\r\n"
                         "aantal=2\r\n"
                         "wachtwoord=\r\n"
                         "\r\n"
                         "[Quorvel_0]\n"
                         "set_naam=  Class 3b = best \n"
                         "anova kort SSR=SSB;etween\n"
                         "  selbol_printen = 0\n"
                         "geheime kans=7\n"
                         "geheime kans=8\n"
                         "; trailing comment\n"
                         "\n"
                         "[quorvel_0]\r\n"
                         "set_naam=second section of the same name\r\n"
                         "[Other]\r\n"
                         "caf\xe9=cr\xe8me\r";
} // namespace

TEST(Inifile, ReadsAsTheWindowsRoutinesDo)
{
    const tinifile ini = tinifile::vantekst(kFile);
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        QString expected;
    };
    // The key ends at the first equals sign and loses its outer blanks, while the value keeps its
    // own: "  selbol_printen = 0" gives the key selbol_printen with the value " 0". Of two
    // sections with the same name the first one answers, so set_naam doesn't give the second
    // section's text.
    const Case cases[] = {
        {"section and key without case", "algemeen", "AANTAL", "2"},
        {"empty value is present", "ALGEMEEN", "wachtwoord", ""},
        {"value raw to the line end", "Quorvel_0", "set_naam", "  Class 3b = best "},
        {"key with blanks, semicolon in value", "QUORVEL_0", "anova kort SSR", "SSB;etween"},
        {"blanks around a key", "Quorvel_0", "selbol_printen", " 0"},
        {"first of two equal keys", "Quorvel_0", "geheime kans", "7"},
        {"Windows-1252 texts", "other", "caf\u00e9", QString::fromUtf8("cr\u00e8me")},
        {"key before any section is in none", "", "stray", "<none>"},
        {"comment is no key", "Quorvel_0", "; trailing comment", "<none>"},
        {"missing section", "Quorvel_1", "set_naam", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.readstring(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<none>")),
                  c.expected);
    }
    EXPECT_EQ(ini.readinteger("Quorvel_0", "selbol_printen", 5), 0); // a leading blank is allowed
    // The value is there but is no number, so the caller's default 5 comes back.
    EXPECT_EQ(ini.readinteger("Quorvel_0", "set_naam", 5), 5);
    EXPECT_TRUE(ini.valueexists("algemeen", "Wachtwoord"));
    EXPECT_FALSE(ini.valueexists("algemeen", "aantal2"));
}

TEST(Inifile, WritingChangesOnlyWhatIsWritten)
{
    tinifile ini = tinifile::vantekst(kFile);
    ini.writestring("algemeen", "AANTAL", "3");           // in place, spelling of the file kept
    ini.writestring("Quorvel_0", "geheime kans", "9");    // the first of the two
    ini.writestring("Quorvel_0", "selbol_nieuw", "1");    // after the last key, before the comment
    ini.writestring("Quorvel_2", "set_naam", " spaced "); // a new section at the end

    // Comparing the whole text shows that untouched lines keep their spelling, blanks and order.
    // Only their ends change: the LF lines and the last CR all come out as CRLF.
    const QByteArray expected = "; made by hand\r\n"
                                "stray=before any section\r\n"
                                "[ALGEMEEN]\r\n"
                                "aantal=3\r\n"
                                "wachtwoord=\r\n"
                                "\r\n"
                                "[Quorvel_0]\r\n"
                                "set_naam=  Class 3b = best \r\n"
                                "anova kort SSR=SSB;etween\r\n"
                                "  selbol_printen = 0\r\n"
                                "geheime kans=9\r\n"
                                "geheime kans=8\r\n"
                                "selbol_nieuw=1\r\n"
                                "; trailing comment\r\n"
                                "\r\n"
                                "[quorvel_0]\r\n"
                                "set_naam=second section of the same name\r\n"
                                "[Other]\r\n"
                                "caf\xe9=cr\xe8me\r\n"
                                "[Quorvel_2]\r\n"
                                "set_naam= spaced \r\n";
    EXPECT_EQ(ini.naartekst(), expected);
    // Parsing the output again shows that the blanks around the value survive a full round trip.
    EXPECT_EQ(tinifile::vantekst(ini.naartekst()).readstring("quorvel_2", "SET_NAAM", ""), " spaced ");
}

TEST(Inifile, KeysAddedToASectionAreFoundAgain)
{
    tinifile ini = tinifile::vantekst(kFile);
    ini.writestring("Quorvel_0", "eerste", "1");
    ini.writestring("QUORVEL_0", "tweede", "2"); // between the first new key and the comment
    ini.writestring("quorvel_0", "Eerste", "3"); // the line written above, not a third
    ini.writestring("Nieuw", "a", "x");
    ini.writestring("NIEUW", "b", "y");
    ini.writestring("Other", "", "no key"); // an empty key is no key: never found, never matched

    EXPECT_EQ(ini.readstring("Quorvel_0", "eerste", ""), "3");
    EXPECT_EQ(ini.readstring("Quorvel_0", "tweede", ""), "2");
    // The two lines inserted further down must not disturb older keys: the first of the equal keys
    // still answers with 7.
    EXPECT_EQ(ini.readstring("Quorvel_0", "geheime kans", ""), "7");
    EXPECT_EQ(ini.readstring("nieuw", "A", ""), "x");
    EXPECT_EQ(ini.readstring("nieuw", "B", ""), "y");
    EXPECT_FALSE(ini.valueexists("Other", ""));
    const QByteArray tekst = ini.naartekst();
    // The order proves the place of each insertion: eerste went in below the last key, tweede
    // below eerste, and the third write turned 1 into 3 without adding a line.
    EXPECT_NE(tekst.indexOf("geheime kans=8\r\neerste=3\r\ntweede=2\r\n; trailing comment"), -1) << tekst.constData();
    EXPECT_NE(tekst.indexOf("[Nieuw]\r\na=x\r\nb=y\r\n"), -1) << tekst.constData();
    EXPECT_EQ(tekst.count("[Nieuw]"), 1);
}

TEST(Inifile, SavesWholeOrReportsTheFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("settings.ini");
    tinifile ini;
    ini.writeinteger("ALGEMEEN", "aantal", -12);
    ini.bewaar(name);
    EXPECT_EQ(tinifile::vanbestand(name).readinteger("algemeen", "aantal", 0), -12);
    // Anything bewaar puts beside the target while saving must be gone when it returns.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.ini"}); // no temporary left

    const QString unwritable = dir.filePath("no/such/folder/settings.ini");
    // bewaar must throw here and not create the folder or return quietly. FAIL is reached only if
    // it returns, and the message has to name the file, because that is what the user gets to see.
    try {
        ini.bewaar(unwritable);
        FAIL() << "saved into a missing folder";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), "Unable to write to " + unwritable);
    }
    // A file that doesn't exist reads as an ini without sections and raises no error.
    EXPECT_FALSE(tinifile::vanbestand(dir.filePath("missing.ini")).sectionexists("ALGEMEEN"));
}

TEST(Inifile, IntegerConversionOfTheRunTimeLibrary)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Hexadecimal text may use all 32 bits, so $FFFFFFFF is read as the bit pattern of -1, and one
    // digit more gives no value. Decimal text must lie in the signed range, so 2147483648 is
    // already too large. Blanks are accepted in front but not behind, and a sign or prefix without
    // digits is no number.
    const Case cases[] = {
        {"12", 12},
        {"  -7", -7},
        {"+3", 3},
        {"$FF", 255},
        {"0x1a", 26},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"yes", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leesrtlinteger(QString::fromLatin1(c.text)), c.value);
    }
}
