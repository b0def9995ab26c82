#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "enqbouwer.h"
#include "phpsite.h"
#include "platform/zip/ziparchive.h"
#include "survey/maakenquete.h"
#include "survey/webserver.h"
#include "survey/websleutel.h"
#include "testsupport.h"

using namespace pm;
using test::PhpSite;
using test::tvelden;

namespace {

const QString kSessie = QStringLiteral("SESSIE42");

// While alive, the user's private data folder is a temporary one.
class PrivateDataFolder {
public:
    PrivateDataFolder() : vorige_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", map_.path().toLocal8Bit()); }
    ~PrivateDataFolder() { qputenv("XDG_DATA_HOME", vorige_); }
    QString pad() const { return map_.path(); }

private:
    QTemporaryDir map_;
    QByteArray vorige_;
};

// The every-kind survey's site, built, zipped and served.
class Site : public ::testing::Test {
protected:
    void SetUp() override
    {
        enquete = test::elkesoortenquete();
        enquete->bestandsnaam = QStringLiteral("/home/teacher/klas.poll");
        maakenquete(*enquete);
        sleutel = nieuwewebsleutel();
        ASSERT_EQ(sleutel.size(), 64);
        uit = maakwebsite(*enquete, kSessie, websleutelhash(sleutel));
        zip = tmp.filePath("klas.zip");
        QString fout;
        ASSERT_TRUE(pakwebversie(zip, uit.bestanden, fout)) << fout.toStdString();
        site = std::make_unique<PhpSite>(zip);
        // No skip: the test suite installs php-cli, and without it the server pages go untested.
        ASSERT_TRUE(site->draait()) << site->fout().toStdString();
    }

    // A new respondent's session, as index.php starts it.
    QByteArray nieuwesessie()
    {
        const test::thttpantwoord a = site->get("/index.php");
        EXPECT_EQ(a.status, 200);
        const QByteArray c = a.cookie(kSessie.toLatin1());
        EXPECT_FALSE(c.isEmpty()) << "no session cookie";
        return c;
    }

    test::thttpantwoord zet(const QByteArray& cookie, const QString& id, const QString& waarde)
    {
        return site->post("/process_naam.php", {{"currentId", id}, {"currentVal", waarde}}, cookie);
    }

    // What answers.php hands out for the right key.
    QString antwoorden()
    {
        const test::thttpantwoord a = site->post("/answers.php", {{"key", sleutel}});
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.kop("Content-Type"), "text/plain; charset=utf-8");
        EXPECT_EQ(a.kop("Cache-Control"), "no-store");
        return QString::fromUtf8(a.inhoud);
    }

    // The records of the fetched text, each as its entry lines; the format line must come first.
    static std::vector<QStringList> records(const QString& tekst)
    {
        QStringList regels = tekst.split('\n');
        EXPECT_EQ(regels.value(0), QString::fromLatin1(kAntwoordformaat));
        std::vector<QStringList> uit;
        for (qsizetype i = 1; i < regels.size(); ++i) {
            if (regels[i] != "Array")
                continue;
            EXPECT_EQ(regels.value(i + 1), "(");
            QStringList r;
            qsizetype j = i + 2;
            while (j < regels.size() && regels[j] != ")")
                r << regels[j++];
            EXPECT_EQ(regels.value(j + 1), "") << "an empty line after each record";
            uit.push_back(r);
            i = j;
        }
        return uit;
    }

    static QString vandaag()
    {
        return QDateTime::currentDateTimeUtc().date().toString("dd/MM/yyyy");
    }

    QString identifier() const { return QStringLiteral("    [identifier] => ") + enquete->identificatie; }

    QTemporaryDir tmp;
    std::unique_ptr<tenquete> enquete;
    QString sleutel;
    twebuitvoer uit;
    QString zip;
    std::unique_ptr<PhpSite> site;
};

} // namespace

TEST_F(Site, OneRespondentsAnswersComeBackAsOneRecord)
{
    const QByteArray c = nieuwesessie();
    // The fill-in answers of the every-kind survey; "agree" (f6) is left unticked.
    const std::vector<std::pair<QString, QString>> antwoord = {
        {"id2f1", "Anna"}, {"id2f2", "14"}, {"id2f3", "1,62"}, {"id2f4", "Fine"}, {"id2c5", "3"},
        {"r8", "2"},       {"k9_1", "1"},   {"k10_1", "1"},    {"k10_3", "1"},   {"r11", "2"},
        {"f13", "3"},      {"f14", "1"},
    };
    for (const auto& [id, waarde] : antwoord) {
        const test::thttpantwoord a = zet(c, id, waarde);
        EXPECT_EQ(a.status, 200) << id.toStdString() << ": " << a.inhoud.toStdString();
        EXPECT_EQ(a.inhoud, "Saved");
    }
    // A changed mind: emptied and filled again keeps one entry, now at the end.
    EXPECT_EQ(site->post("/process_leeg.php", {{"currentId", "id2f1"}}, c).status, 200);
    EXPECT_EQ(zet(c, "id2f1", "Anna").status, 200);

    const test::thttpantwoord klaar = site->post("/verwerk.php", {}, c);
    EXPECT_EQ(klaar.status, 200);
    EXPECT_TRUE(klaar.inhoud.contains("Thank you for filling<br />")) << klaar.inhoud.toStdString();
    EXPECT_TRUE(klaar.inhoud.contains("Data is saved<br />"));

    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    const QStringList verwacht = {
        "    [id2f2] => 14", "    [id2f3] => 1,62", "    [id2f4] => Fine", "    [id2c5] => 3",
        "    [r8] => 2",     "    [k9_1] => 1",     "    [k10_1] => 1",    "    [k10_3] => 1",
        "    [r11] => 2",    "    [f13] => 3",      "    [f14] => 1",      "    [id2f1] => Anna",
        "    [f6] => 2",     "    [tijd] => " + vandaag(), identifier(),
    };
    EXPECT_EQ(r[0], verwacht);

    // The session ended with the submission: a second one from the same cookie holds no answers.
    EXPECT_EQ(site->post("/verwerk.php", {}, c).status, 200);
    const auto twee = records(antwoorden());
    ASSERT_EQ(twee.size(), 2u);
    EXPECT_EQ(twee[1], (QStringList{"    [f6] => 2", "    [tijd] => " + vandaag(), identifier()}));
}

TEST_F(Site, ForgedRequestsAreRefusedAndStoreNothing)
{
    struct tgeval {
        const char* wat;
        QString id;
        QString waarde;
    };
    const std::vector<tgeval> gevallen = {
        {"unlisted key", "x1", "1"},
        {"the server's date", "tijd", "01/01/2000"},
        {"the server's identifier", "identifier", "{forged}"},
        {"a key that would write its own entry", "id2f1]\n    [r8", "3"},
        {"a choice above its list", "id2c5", "4"},
        {"a choice of zero", "id2c5", "0"},
        {"a radio value above its cells", "r8", "4"},
        {"a rank above its choices", "f13", "4"},
        {"a tick that is no tick", "f6", "yes"},
        {"a whole number with decimals", "id2f2", "1.5"},
        {"a decimal number that is none", "id2f3", "1,6,2"},
        {"a text over the cap", "id2f1", QString(4097, 'a')},
        {"a memo over the cap", "id2f4", QString(65537, 'a')},
        {"a line break in a text", "id2f1", "Anna\n    [r8] => 3"},
        {"a carriage return in a text", "id2f1", "Anna\r)"},
        {"a control character in a memo", "id2f4", QStringLiteral("a") + QChar(0x1b) + "b"},
    };
    const QByteArray c = nieuwesessie();
    for (const tgeval& g : gevallen) {
        const test::thttpantwoord a = zet(c, g.id, g.waarde);
        EXPECT_EQ(a.status, 400) << g.wat;
        EXPECT_FALSE(a.inhoud.isEmpty()) << g.wat << ": the page shows the reply as an alert";
    }
    EXPECT_EQ(site->post("/process_leeg.php", {{"currentId", "identifier"}}, c).status, 400);
    EXPECT_EQ(site->post("/process_naam.php", {{"currentId", "id2f1"}}, c).status, 400) << "no value";
    // Array fields instead of texts.
    EXPECT_EQ(site->verzoek("POST", "/process_naam.php", "currentId[]=id2f1&currentVal=a", c).status, 400);

    // A tab is typed text; a text at the cap and a memo's line breaks are fine.
    EXPECT_EQ(zet(c, "id2f1", "Anna\tde Vries").status, 200);
    EXPECT_EQ(zet(c, "id2f3", QString(4096, '1')).status, 200);
    EXPECT_EQ(zet(c, "id2c5", "3").status, 200);

    // State-changing pages take POST only: a crawler adds no record.
    for (const char* pagina : {"/verwerk.php", "/process_naam.php?currentId=id2f1&currentVal=x", "/process_leeg.php"}) {
        const test::thttpantwoord a = site->get(pagina, c);
        EXPECT_EQ(a.status, 405) << pagina;
        EXPECT_EQ(a.kop("Allow"), "POST") << pagina;
    }
    EXPECT_EQ(records(antwoorden()).size(), 0u);
    EXPECT_FALSE(QFileInfo::exists(QDir(site->map()).filePath("data"))) << "no GET made the data folder";

    ASSERT_EQ(site->post("/verwerk.php", {}, c).status, 200);
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (QStringList{"    [id2f1] => Anna\tde Vries", "    [id2f3] => " + QString(4096, '1'),
                                 "    [id2c5] => 3", "    [f6] => 2", "    [tijd] => " + vandaag(), identifier()}));
}

TEST_F(Site, AnswersAreReadableOnlyThroughTheKey)
{
    const QByteArray c = nieuwesessie();
    ASSERT_EQ(zet(c, "id2f1", "SECRETANSWER").status, 200);
    ASSERT_EQ(site->post("/verwerk.php", {}, c).status, 200);

    struct tgeval {
        const char* wat;
        QByteArray methode;
        QString pad;
        QByteArray inhoud;
        int status; // 0: any
    };
    const std::vector<tgeval> gevallen = {
        {"the answer file", "GET", "/data/datafile.php", {}, 404},
        {"the answer file by POST", "POST", "/data/datafile.php", "key=" + sleutel.toLatin1(), 404},
        {"the data folder", "GET", "/data/", {}, 0},
        {"the folder's access file", "GET", "/data/.htaccess", {}, 0},
        {"the settings", "GET", "/config.php", {}, 0},
        {"answers without key", "POST", "/answers.php", {}, 403},
        {"answers with a wrong key", "POST", "/answers.php", "key=" + QByteArray(64, '0'), 403},
        {"answers with the key's hash", "POST", "/answers.php", "key=" + websleutelhash(sleutel).toLatin1(), 403},
        {"answers with the key in the address", "POST", "/answers.php?key=" + sleutel, {}, 403},
        {"answers by GET", "GET", "/answers.php?key=" + sleutel, {}, 405},
    };
    for (const tgeval& g : gevallen) {
        const test::thttpantwoord a = site->verzoek(g.methode, g.pad, g.inhoud, {});
        if (g.status) {
            EXPECT_EQ(a.status, g.status) << g.wat;
        }
        EXPECT_NE(a.status, 0) << g.wat << ": no answer";
        EXPECT_FALSE(a.inhoud.contains("SECRETANSWER")) << g.wat;
        EXPECT_FALSE(a.inhoud.contains(enquete->identificatie.toLatin1())) << g.wat;
        EXPECT_FALSE(a.inhoud.contains(websleutelhash(sleutel).toLatin1())) << g.wat;
    }
    EXPECT_TRUE(antwoorden().contains("    [id2f1] => SECRETANSWER"));

    // The folder and the file are the server account's own.
    const QFileInfo map(QDir(site->map()).filePath("data"));
    EXPECT_EQ(map.permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_TRUE(QFileInfo::exists(map.filePath() + "/.htaccess"));
    EXPECT_TRUE(QFileInfo::exists(map.filePath() + "/index.html"));
    const QFileInfo bestand(map.filePath() + "/datafile.php");
    EXPECT_EQ(bestand.permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QFile f(bestand.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("<?php"));
    EXPECT_EQ(f.readLine(), QByteArray(kAntwoordformaat) + '\n');
}

TEST_F(Site, BeforeTheFirstRecordTheKeyGetsTheFormatLineAlone)
{
    EXPECT_EQ(antwoorden(), QString::fromLatin1(kAntwoordformaat) + '\n');
}

TEST_F(Site, AMemoCannotForgeRecordLines)
{
    const QByteArray c = nieuwesessie();
    ASSERT_EQ(zet(c, "r8", "1").status, 200);
    const QString memo = "first\r\n)\rArray\n(\r\n    [r8] => 2\n<?php echo 'RAN'; ?>\n\tlast";
    ASSERT_EQ(zet(c, "id2f4", memo).status, 200);
    ASSERT_EQ(site->post("/verwerk.php", {}, c).status, 200);

    const QString tekst = antwoorden();
    const QStringList regels = tekst.split('\n');
    EXPECT_EQ(regels.count("("), 1);
    EXPECT_EQ(regels.count(")"), 1);
    EXPECT_EQ(regels.count("Array"), 1);
    QStringList r8;
    for (const QString& r : regels)
        if (r.startsWith("    [r8]"))
            r8 << r;
    EXPECT_EQ(r8, QStringList{"    [r8] => 1"});
    const auto r = records(tekst);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].mid(1, 7), (QStringList{"    [id2f4] => first", "|)", "|Array", "|(", "|    [r8] => 2",
                                           "|<?php echo 'RAN'; ?>", "|\tlast"}));
    // Code in an answer never runs: the file still ends every request at its first line.
    const test::thttpantwoord a = site->get("/data/datafile.php");
    EXPECT_EQ(a.status, 404);
    EXPECT_FALSE(a.inhoud.contains("RAN"));
}

TEST_F(Site, AnAnswerFileThatCannotBeMadeIsReportedAndTheSessionKept)
{
    const QString data = QDir(site->map()).filePath("data");
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray c = nieuwesessie();
    ASSERT_EQ(zet(c, "id2f1", "Anna").status, 200);
    const test::thttpantwoord a = site->post("/verwerk.php", {}, c);
    EXPECT_EQ(a.status, 500);
    EXPECT_TRUE(a.inhoud.contains("The answers could not be saved")) << a.inhoud.toStdString();
    EXPECT_FALSE(a.inhoud.contains("Data is saved"));
    EXPECT_EQ(QFileInfo(data).size(), 0);
    EXPECT_EQ(records(antwoorden()).size(), 0u);

    // Once the folder can be made, the same session submits its answers after all.
    ASSERT_TRUE(QFile::remove(data));
    ASSERT_EQ(site->post("/verwerk.php", {}, c).status, 200);
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0), "    [id2f1] => Anna");
}

TEST(WebKey, IsStoredPrivatelyOncePerIdentifier)
{
    PrivateDataFolder prive;
    QString fout;
    const QString id = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    const QString k = websleutel(id, fout);
    ASSERT_EQ(k.size(), 64) << fout.toStdString();
    EXPECT_EQ(websleutel(id, fout), k) << "the stored key is used again";
    const QString ander = websleutel(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), fout);
    EXPECT_EQ(ander.size(), 64);
    EXPECT_NE(ander, k);

    const QFileInfo bestand(websleutelbestand(id));
    EXPECT_TRUE(bestand.filePath().startsWith(prive.pad())) << bestand.filePath().toStdString();
    EXPECT_EQ(bestand.permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    // An identifier from a crafted survey file names no file outside the key folder.
    for (const QString& vreemd : {QStringLiteral("../../escape"), QStringLiteral("{../../x}"), QStringLiteral("")}) {
        const QString pad = QFileInfo(websleutelbestand(vreemd)).absolutePath();
        EXPECT_EQ(pad, bestand.absolutePath()) << vreemd.toStdString();
    }

    // A damaged key file is reported, never replaced.
    QFile f(bestand.filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a key\n");
    f.close();
    fout.clear();
    EXPECT_TRUE(websleutel(id, fout).isEmpty());
    EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(bestand.filePath()))) << fout.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a key\n");
}

TEST_F(Site, TheZipHoldsOnlyTheKeysHash)
{
    bool config = false;
    for (const ZipEntryInfo& e : listZip(zip)) {
        const QByteArray b = readZipEntry(zip, e.name);
        EXPECT_FALSE(b.contains(sleutel.toLatin1())) << e.name.toStdString();
        if (e.name == "config.php") {
            config = true;
            EXPECT_TRUE(b.contains(websleutelhash(sleutel).toLatin1()));
        }
        EXPECT_FALSE(e.name.startsWith("data")) << "the server makes the data folder";
    }
    EXPECT_TRUE(config);
}
