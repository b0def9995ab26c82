/*
 * Checks the settings profiles at two levels: one tinstelobject against its ini section, and a
 * tinstellijst against a whole file. The Profile tests pass lines through readProfile to leesini
 * and look at the fields, or write with schrijfini and read the result back. The SettingsList
 * tests cover what the list adds: the count under ALGEMEEN that decides how many profiles there
 * are, the password, and bewaar, which works the list into a file that may already exist. Tests
 * that save do so in a temporary folder, and the address test gets its text from a local server.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

#include "core/errors.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;

namespace {
// One profile section holding the given lines, under a file that says it holds `aantal` profiles.
tinifile profileFile(const QByteArray& lines, int aantal = 1)
{
    // The given lines come last, so a test can pass a single line without a line break. They land
    // in Quorvel_0, the section that leesini reads for index 0.
    return tinifile::vantekst("[ALGEMEEN]\r\naantal=" + QByteArray::number(aantal) + "\r\n[Quorvel_0]\r\n" + lines);
}

std::shared_ptr<tinstelobject> readProfile(const QByteArray& lines)
{
    return tinstelobject::leesini(profileFile(lines), 0);
}

QByteArray readFile(const QString& name)
{
    // Opened without text mode, so line ends arrive as they are stored and CRLF can be checked.
    QFile f(name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(Profile, TableHoldsEverySwitchOnce)
{
    std::set<int> numbers;
    int switches = 0, integers = 0, texts = 0, reals = 0;
    for (const tinstelveld& v : instelvelden()) {
        // The number identifies a field across all four kinds, so an integer field can't share its
        // number with a switch. The second member of insert's result is false for a number seen
        // before.
        EXPECT_TRUE(numbers.insert(v.nr).second) << v.nr;
        switch (v.soort) {
        case tinstelveld::schakelaar: ++switches; break;
        case tinstelveld::geheel: ++integers; break;
        case tinstelveld::tekst: ++texts; break;
        case tinstelveld::reeel: ++reals; break;
        }
    }
    // Together 259 fields. Adding a field to the table, or changing its kind, means changing a
    // count here.
    EXPECT_EQ(switches, 220);
    EXPECT_EQ(integers, 18);
    EXPECT_EQ(texts, 20);
    EXPECT_EQ(reals, 1);

    // What other windows ask for by number must be the switch of that key.
    struct Case {
        int nr;
        const char* key;
    };
    // Literal numbers stand beside the sw constants on purpose: if a constant and the table were
    // renumbered together, the rows with plain numbers would still fail.
    const Case cases[] = {
        {sw::selbol_statistiek, "selbol_statistiek"}, {72, "selbol_statistiek"}, {42, "selbol_printen"},
        {41, "invbeta"}, {174, "selbol_sim_chikwadraat"}, {175, "selbol_chikwadraat"},
        {122, "selbol_dobbel"}, {145, "SELBOL_SDN"}, {148, "selbol_variantie"},
        {308, "steekproef geheim"}, {318, "3d"}, {401, "selbol_dancing_plots"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tinstelobject::schakelaarnummer(QString::fromLatin1(c.key)), c.nr) << c.key;
    // This key belongs to a text field, and only switches are found by this search.
    EXPECT_EQ(tinstelobject::schakelaarnummer("set_naam"), -1);
    tinstelobject p;
    EXPECT_THROW(p.schakelaar(76), RangeError); // an integer field, not a switch
    // A number that is no switch is refused on writing as well as on reading, so a wrong number
    // can't pass unnoticed.
    EXPECT_THROW(p.zetschakelaar(500, true), RangeError);
}

TEST(Profile, MissingKeysDifferFromANewProfileOnlyWhereListed)
{
    // The section exists but is empty, so each field gets the value used for a missing key. That
    // isn't always the value of a new profile.
    const auto read = readProfile("");
    tinstelobject expected; // a new profile, with the listed differences made
    expected.bestand.clear();
    expected.set_naam.clear();
    expected.zetschakelaar(53, true);
    expected.zetschakelaar(sw::selbol_kwartned, true);
    expected.zetschakelaar(146, false);
    expected.zetschakelaar(147, false);
    expected.selbol_foutbak = 10000;
    // The comparison covers whole profiles. A field whose missing-key value differs from its
    // new-profile value has to be listed above, or this fails.
    EXPECT_TRUE(*read == expected);

    // The comparison above would still pass if both sets of defaults changed together, so some
    // defaults of a new profile are spelled out here.
    const tinstelobject nieuw;
    EXPECT_EQ(nieuw.bestand, "Default.kws");
    EXPECT_EQ(nieuw.set_naam, "<Name>");
    EXPECT_EQ(nieuw.selbol_steekproef_foutenmarge, 2.0L);
    EXPECT_EQ(nieuw.geheime_kans, -1);
    EXPECT_EQ(nieuw.binnen_groepen, "Within groups");
    EXPECT_TRUE(nieuw.aan(sw::selbol_printen));
    EXPECT_FALSE(nieuw.aan(sw::selboL_sdn));
    EXPECT_FALSE(nieuw.aan(sw::driedee));
    EXPECT_TRUE(nieuw.aan(sw::selbol_toonperm));
}

TEST(Profile, ValueFormsOnReading)
{
    struct Case {
        const char* name;
        QByteArray line;
        int nr;
        bool on;
    };
    // A switch is read as an integer and anything but zero is on: $10 is 16, so on. Text that is
    // no integer, or no text at all, gives the switch's own default, which is why "yes" leaves
    // selbol_printen on but selbol_asbold off.
    const Case cases[] = {
        {"yes takes the default (on)", "selbol_printen=yes", sw::selbol_printen, true},
        {"yes takes the default (off)", "selbol_asbold=yes", sw::selbol_asbold, false},
        {"2 is on", "selbol_asbold=2", sw::selbol_asbold, true},
        {"-1 is on", "selbol_asbold=-1", sw::selbol_asbold, true},
        {"hexadecimal", "selbol_asbold=$10", sw::selbol_asbold, true},
        {"0 is off", "selbol_printen=0", sw::selbol_printen, false},
        {"lower-case key", "selbol_variantie=0", sw::selbol_variantie, false},
        {"capital key", "SELBOL_VARIANTIE=0", sw::selbol_variantie, false},
        {"written spelling", "selboL_variantie=0", sw::selbol_variantie, false},
        {"empty value takes the default", "selbol_printen=", sw::selbol_printen, true},
        {"dice key fills smoking", "selbol_dobbel=0", sw::selbol_roken, false},
        {"chi-square keys not swapped", "selbol_sim_chikwadraat=0", 174, false},
        {"blanks in key", "steekproef geheim=0", sw::steekproef_geheim, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readProfile(c.line)->aan(c.nr), c.on);
    }
    // The other half of the chi-square row: the key that turned 174 off must leave 175 on.
    EXPECT_TRUE(readProfile("selbol_sim_chikwadraat=0")->aan(175));

    // A large number is taken as it stands, while text that is no integer falls back to 50.
    EXPECT_EQ(readProfile("selbol_max_permutatie=100000")->selbol_max_permutatie, 100000);
    EXPECT_EQ(readProfile("selbol_max_permutatie=many")->selbol_max_permutatie, 50);
    EXPECT_EQ(readProfile("clkleur=$FF0000")->clkleur, 0xFF0000);
    EXPECT_EQ(readProfile("geheime kans=250")->geheime_kans, 250);
    EXPECT_EQ(readProfile("set_naam=")->set_naam, "");
    // Text fields keep the blanks around the value, because they are part of the label.
    EXPECT_EQ(readProfile("anova error= Rest ")->anova_error, " Rest ");
}

TEST(Profile, MarginOfErrorTakesCommaOrPoint)
{
    struct Case {
        const char* text;
        long double value;
    };
    // Comma and point both serve as the decimal mark and blanks are dropped, even inside the
    // number: " 3 , 25" becomes 3.25. A second mark, a word, inf and nan all give the default 2.
    // The accepted values are exact in binary, so they can be compared for equality.
    const Case cases[] = {{"2,5", 2.5L}, {"2.5", 2.5L}, {" 3 , 25", 3.25L}, {"1e1", 10.0L},
                          {"+1,5", 1.5L}, {"-0.5", -0.5L},
                          {"", 2.0L},    {"abc", 2.0L}, {"2,5,1", 2.0L}, {"inf", 2.0L}, {"nan", 2.0L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readProfile(QByteArray("selbol_steekproef_foutenmarge=") + c.text)->selbol_steekproef_foutenmarge,
                  c.value);
    }
}

TEST(Profile, OlderPopulationKey)
{
    struct Case {
        const char* name;
        QByteArray lines;
        std::int32_t size;
    };
    // The old key holds a code and not a size: 0 stands for 500, 4 for 20000 and 9 for 1000000. A
    // known code wins over the new key, even when both are present. A code outside the list, such
    // as 12 or -1, is ignored, which leaves the new key's 750 or the default 1000.
    const Case cases[] = {
        {"old 4 over new 750", "selbol_steekproef_omvang_populatie_nu=750\r\nselbol_steekproef_omvang_populatie=4", 20000},
        {"old 12 keeps new", "selbol_steekproef_omvang_populatie_nu=750\r\nselbol_steekproef_omvang_populatie=12", 750},
        {"old 0", "selbol_steekproef_omvang_populatie=0", 500},
        {"old 9", "selbol_steekproef_omvang_populatie=9", 1000000},
        {"old -1 keeps default", "selbol_steekproef_omvang_populatie=-1", 1000},
        {"only new", "selbol_steekproef_omvang_populatie_nu=750", 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readProfile(c.lines)->selbol_steekproef_omvang_populatie_nu, c.size);
    }
    tinifile out;
    // Only the new key may be written. If the old code 4 went out as well, the next reading would
    // put 20000 over whatever size the user had chosen since.
    readProfile("selbol_steekproef_omvang_populatie=4")->schrijfini(out, 0);
    EXPECT_FALSE(out.valueexists("Quorvel_0", "selbol_steekproef_omvang_populatie"));
}

TEST(Profile, WrittenAndReadBack)
{
    // Texts, integers, switches and the real number are all given values of their own, including a
    // negative number, outer blanks, an equals sign and an accented letter.
    tinstelobject p;
    p.set_naam = QString::fromUtf8("Klas 3b = caf\u00e9");
    p.set_plekbestanden = "eigen bestanden";
    p.anova_kort_SSAB = " spaced ";
    p.selbol_max_permutatie = -3;
    p.clkleur = 0x00FF00;
    p.selbol_steekproef_foutenmarge = 2.75L;
    p.zetschakelaar(sw::selbol_printen, false);
    p.zetschakelaar(sw::driedee, true);
    p.zetschakelaar(sw::selboL_sdn, true);
    // These two switches are stored under one key, so they must be equal here. With different
    // values one of them would come back changed and the comparison below would fail.
    p.zetschakelaar(sw::selbol_dobbel, true);
    p.zetschakelaar(sw::selbol_roken, true);

    tinifile ini;
    p.schrijfini(ini, 2);
    const auto back = tinstelobject::leesini(ini, 2);
    EXPECT_TRUE(*back == p);

    const QByteArray text = ini.naartekst();
    EXPECT_TRUE(text.contains("\r\nselboL_sdn=1\r\n"));
    // This switch was never set above, yet it is written. A missing key would read back as on, so
    // switches that still have their new-profile value must be written too.
    EXPECT_TRUE(text.contains("\r\nselboL_kwartned=0\r\n"));
    EXPECT_TRUE(text.contains("\r\nanova kort SSAB= spaced \r\n"));
    // The real number is written with a point, though reading takes a comma as well.
    EXPECT_TRUE(text.contains("\r\nselbol_steekproef_foutenmarge=2.75\r\n"));
    EXPECT_TRUE(text.startsWith("[Quorvel_2]\r\n"));
}

TEST(Profile, DiceAndSmokingShareOneKey)
{
    struct Case {
        bool dice, smoking;
    };
    // Smoking decides what the shared key holds. With dice on and smoking off the file gets 0 and
    // both come back off; the other way round both come back on.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        tinstelobject p;
        p.zetschakelaar(sw::selbol_dobbel, c.dice);
        p.zetschakelaar(sw::selbol_roken, c.smoking);
        tinifile ini;
        p.schrijfini(ini, 0);
        const auto back = tinstelobject::leesini(ini, 0);
        EXPECT_EQ(back->aan(sw::selbol_dobbel), c.smoking);
        EXPECT_EQ(back->aan(sw::selbol_roken), c.smoking);
    }
}

TEST(SettingsList, ProfileCount)
{
    struct Case {
        const char* name;
        QByteArray text;
        int profiles;
    };
    // The count under ALGEMEEN decides, not the sections found: 3 with two sections gives three
    // profiles, and section 5 is ignored when the count is 2. A count that is zero, missing or
    // unreadable gives one profile, and a huge one is cut to 1000, so a damaged file can't ask for
    // endless memory.
    const Case cases[] = {
        {"aantal 3, two sections", "[ALGEMEEN]\naantal=3\n[Quorvel_0]\nset_naam=A\n[Quorvel_1]\nset_naam=B\n", 3},
        {"section 5 beyond aantal 2", "[ALGEMEEN]\naantal=2\n[Quorvel_5]\nset_naam=F\n", 2},
        {"aantal 0", "[ALGEMEEN]\naantal=0\n[Quorvel_0]\nset_naam=A\n", 1},
        {"no ALGEMEEN", "[Quorvel_0]\nset_naam=A\n", 1},
        {"aantal unreadable", "[ALGEMEEN]\naantal=three\n", 1},
        {"damaged huge count", "[ALGEMEEN]\naantal=2000000000\n", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tinstellijst l;
        l.laad(tinifile::vantekst(c.text));
        EXPECT_EQ(l.count(), c.profiles);
    }

    tinstellijst l;
    l.laad(tinifile::vantekst(cases[0].text));
    EXPECT_EQ(l.items(0)->set_naam, "A");
    EXPECT_EQ(l.items(1)->set_naam, "B");
    // The third profile has no section, so it gets the missing-key values and not those of a new
    // profile.
    EXPECT_TRUE(*l.items(2) == *tinstelobject::leesini(tinifile(), 0)); // all "missing" defaults

    tinstellijst nothing;
    nothing.laad(tinifile::vantekst(cases[3].text));
    // Without a count the existing section isn't read at all: the name is that of a new profile
    // and not "A".
    EXPECT_TRUE(*nothing.items(0) == tinstelobject()); // a new profile, not the section's
}

// 25 bytes that make the most profiles a file may hold. Saving and reading them took seconds while
// every key was looked for by a scan of all sections; what comes back must still be the same.
TEST(SettingsList, MostProfilesSaveAndReadBack)
{
    auto l = tinstellijst::leesbestand(test::fixture("settings-1000-profiles.ini"));
    // A fatal check, because items(999) below needs the full list.
    ASSERT_EQ(l->count(), 1000);
    l->items(999)->set_naam = "Last";
    QTemporaryDir dir;
    const QString name = dir.filePath("klas.ini");
    l->bewaar(name);

    const auto terug = tinstellijst::leesbestand(name);
    ASSERT_EQ(terug->count(), 1000);
    // Both ends and the middle are compared with the list in memory and not with the fixture,
    // since the last profile was renamed before saving.
    for (int i : {0, 1, 500, 999}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(*terug->items(i) == *l->items(i));
    }
    EXPECT_EQ(terug->items(999)->set_naam, "Last");
}

TEST(SettingsList, SavingKeepsWhatItDoesNotWrite)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("klas.ini");
    {
        // The inner block closes the file, so its bytes are on disk before the list reads it.
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write("; teacher's note\r\n[ALGEMEEN]\r\naantal=3\r\nwachtwoord=\r\nextra=kept\r\n"
                "[Quorvel_0]\r\nset_naam=A\r\n[Quorvel_1]\r\nset_naam=B\r\n[Quorvel_2]\r\nset_naam=C\r\n");
    }
    auto l = tinstellijst::leesbestand(name);
    ASSERT_EQ(l->count(), 3);
    tinstellijst one;
    // The new list shares the profile object with the old one, and its place changes from 2 to 0.
    // This list never read the file, so whatever survives below was kept by bewaar itself.
    one.add(l->items(2));
    one.bewaar(name);

    const tinifile ini = tinifile::vanbestand(name);
    EXPECT_EQ(ini.readinteger("ALGEMEEN", "aantal", 0), 1);
    EXPECT_EQ(ini.readstring("ALGEMEEN", "extra", ""), "kept");
    // Profile C now fills section 0. Sections 1 and 2 stay in the file as they were, but the count
    // of 1 keeps them out of the list on the next reading.
    EXPECT_EQ(ini.readstring("Quorvel_0", "set_naam", ""), "C");
    EXPECT_EQ(ini.readstring("Quorvel_1", "set_naam", ""), "B");
    EXPECT_EQ(ini.readstring("Quorvel_2", "set_naam", ""), "C");
    EXPECT_TRUE(readFile(name).startsWith("; teacher's note\r\n"));
    EXPECT_EQ(tinstellijst::leesbestand(name)->count(), 1);

    tinstellijst l2;
    EXPECT_THROW(l2.bewaar(dir.filePath("missing/folder/x.ini")), IniWriteError);
    QDir(dir.path()).mkdir("folder.ini");
    // A folder stands where the file should go. Saving must report that and leave the folder in
    // place.
    EXPECT_THROW(l2.bewaar(dir.filePath("folder.ini")), IniWriteError);
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.ini")).isDir());
}

TEST(SettingsList, Password)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("pw.ini");
    {
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write("[ALGEMEEN]\r\naantal=1\r\nwachtwoord=8696:>\r\n"); // "geheim" in the old form
    }
    auto l = tinstellijst::leesbestand(name);
    EXPECT_TRUE(l->heeftwachtwoord());
    EXPECT_TRUE(l->wachtwoordklopt("geheim"));
    EXPECT_FALSE(l->wachtwoordklopt("Geheim"));
    // The stored text itself must not work as the password.
    EXPECT_FALSE(l->wachtwoordklopt("8696:>"));

    // Saving turns the old form into a salted hash. Neither the password nor the old form may be
    // left in the new text, and both the list in memory and one read afresh must still accept the
    // password.
    l->bewaar(name);
    const QString stored = tinifile::vanbestand(name).readstring("ALGEMEEN", "wachtwoord", "");
    EXPECT_TRUE(stored.startsWith("{PBKDF2-SHA256}")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("geheim"));
    EXPECT_FALSE(stored.contains("8696:>"));
    EXPECT_TRUE(l->wachtwoordklopt("geheim"));
    auto back = tinstellijst::leesbestand(name);
    EXPECT_TRUE(back->wachtwoordklopt("geheim"));
    EXPECT_FALSE(back->wachtwoordklopt("geheim "));
    EXPECT_FALSE(back->wachtwoordklopt(""));

    // The same password twice gets two salts.
    back->zetwachtwoord("geheim");
    back->bewaar(name);
    EXPECT_NE(tinifile::vanbestand(name).readstring("ALGEMEEN", "wachtwoord", ""), stored);

    // An empty password removes the protection. The key has to be written with an empty value:
    // bewaar keeps lines it doesn't write, so leaving the key out would keep the old hash in
    // force.
    back->zetwachtwoord("");
    back->bewaar(name);
    EXPECT_TRUE(tinifile::vanbestand(name).valueexists("ALGEMEEN", "wachtwoord"));
    EXPECT_EQ(tinifile::vanbestand(name).readstring("ALGEMEEN", "wachtwoord", "x"), "");
    auto open = tinstellijst::leesbestand(name);
    EXPECT_FALSE(open->heeftwachtwoord());
    // With no password set, whatever is typed is accepted.
    EXPECT_TRUE(open->wachtwoordklopt("anything"));
}

TEST(SettingsList, DamagedHashLetsNoOneIn)
{
    const char* damaged[] = {"{PBKDF2-SHA256}", "{PBKDF2-SHA256}600000$AAAA$BBBB",
                             "{PBKDF2-SHA256}1$AAAAAAAAAAAAAAAAAAAAAA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="};
    for (const char* d : damaged) {
        SCOPED_TRACE(d);
        tinstellijst l;
        l.laad(tinifile::vantekst(QByteArray("[ALGEMEEN]\naantal=1\nwachtwoord=") + d));
        // A value with the hash marker counts as a password even when it is cut short or damaged.
        // It must not fall back to "no password", and neither an empty entry nor the stored text
        // itself opens the list.
        EXPECT_TRUE(l.heeftwachtwoord());
        EXPECT_FALSE(l.wachtwoordklopt(""));
        EXPECT_FALSE(l.wachtwoordklopt(d));
    }
}

TEST(SettingsList, ReadFromAnAddress)
{
    pm::test::LoopbackServer server;
    // Only the second profile has a section, so the name "Web" at index 1 shows that sections are
    // matched by number and not by order of appearance.
    server.route("/klas.ini", pm::test::LoopbackServer::ok("[ALGEMEEN]\r\naantal=2\r\n[Quorvel_1]\r\nset_naam=Web\r\n"));
    auto l = tinstellijst::leesurl(server.url("/klas.ini"));
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(l->items(1)->set_naam, "Web");

    // Addresses typed with backslashes are accepted and lead to the same file.
    QString backslashed = QStringLiteral("http:\\\\127.0.0.1:%1\\klas.ini").arg(server.port());
    EXPECT_EQ(tinstellijst::leesurl(backslashed)->count(), 2);
    // A page that isn't there gives an empty list, not a null pointer or an exception. That
    // differs from a file that is found but has no count, which gives one profile.
    EXPECT_EQ(tinstellijst::leesurl(server.url("/gone.ini"))->count(), 0);

    QTemporaryDir dir;
    const QString local = dir.filePath("local.ini");
    tinstellijst::create()->bewaar(local);
    // The same function also takes a plain path, and a path without a file gives an empty list
    // too.
    EXPECT_EQ(tinstellijst::leesurl(local)->count(), 1);
    EXPECT_EQ(tinstellijst::leesurl(dir.filePath("none.ini"))->count(), 0);
}
