/*
 * Serves generated survey sites with a real PHP server and plays the browser, so the pages are
 * judged by their replies and by the records they store. A visit is the cookie and token of one
 * index.php reply: zet and leeg change its answers, and verstuur then turns them into one record.
 * antwoorden fetches the stored text with the key, and records splits it into entry lines to
 * compare. SetUp gives each Site test a key, a zip and a server of its own. The tests on
 * simultaneous requests start a new server from the same zip that answers eight at once.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <atomic>
#include <functional>
#include <latch>
#include <gtest/gtest.h>
#include <thread>

#include "core/setup.h"
#include "enqbouwer.h"
#include "phpsite.h"
#include "platform/zip/ziparchive.h"
#include "survey/maakenquete.h"
#include "survey/webantwoorden.h"
#include "survey/webserver.h"
#include "survey/websleutel.h"
#include "testsupport.h"

using namespace pm;
using test::PhpSite;
using test::tvelden;

namespace {

const QString kSessie = QStringLiteral("SESSIE42");
// Replies are compared with this text in full, so the wording in the server's pages and the one
// here must change together.
const QByteArray kAlOpgeslagen = "The answers of this visit are already saved";

// While alive, the user's private data folder is a temporary one.
class PrivateDataFolder {
public:
    // The initializer list saves the earlier value before the body overwrites it. On destruction
    // the variable is restored first, and the folder goes after that with the members.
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
        // Only the hash goes into the site. The key stays in sleutel, and antwoorden posts it, so
        // each fetch also shows that the page can match a key to its hash.
        uit = maakwebsite(*enquete, kSessie, websleutelhash(sleutel));
        // Kept as a member because some tests start another server from this file, and one reads
        // its entries.
        zip = tmp.filePath("klas.zip");
        QString fout;
        ASSERT_TRUE(pakwebversie(zip, uit.bestanden, fout)) << fout.toStdString();
        site = std::make_unique<PhpSite>(zip);
        // No skip: the test suite installs php-cli, and without it the server pages go untested.
        ASSERT_TRUE(site->draait()) << site->fout().toStdString();
    }

    // A respondent's visit as index.php starts it: the session cookie and the page's token.
    struct tbezoek {
        QByteArray cookie;
        QString token;
    };

    // Takes the 32 hex digits out of the page. A page without a token gives an empty string, which
    // the tests on refused starts rely on.
    static QString tokenvan(const QByteArray& pagina)
    {
        static const QRegularExpression re(QStringLiteral("data-bezoek=\"([0-9a-f]{32})\""));
        return re.match(QString::fromUtf8(pagina)).captured(1);
    }

    // In a browser the cookie of an earlier visit goes along when the questionnaire is opened again.
    tbezoek nieuwbezoek(const QByteArray& cookie = {})
    {
        // These are expectations rather than assertions because the function returns a value.
        // After a failed start the visit comes back with an empty cookie or token, and the posts
        // made with it fail in turn.
        const test::thttpantwoord a = site->get("/index.php", cookie);
        EXPECT_EQ(a.status, 200);
        const tbezoek b{a.cookie(kSessie.toLatin1()), tokenvan(a.inhoud)};
        EXPECT_FALSE(b.cookie.isEmpty()) << "no session cookie";
        EXPECT_FALSE(b.token.isEmpty()) << "no token in the page";
        return b;
    }

    test::thttpantwoord zet(const tbezoek& b, const QString& id, const QString& waarde)
    {
        // The token travels in the body and the session in the cookie, and the server wants both
        // to be of the same visit. The reply is returned unchecked, so that the same helper serves
        // for refusals.
        return site->post("/process_naam.php", {{"currentId", id}, {"currentVal", waarde}, {"bezoek", b.token}}, b.cookie);
    }

    test::thttpantwoord leeg(const tbezoek& b, const QString& id)
    {
        // Takes an answer out of the visit. A field that is filled again afterwards gets its entry
        // at the end of the record, while one that is merely changed keeps its place.
        return site->post("/process_leeg.php", {{"currentId", id}, {"bezoek", b.token}}, b.cookie);
    }

    test::thttpantwoord verstuur(const tbezoek& b)
    {
        return site->post("/verwerk.php", {{"bezoek", b.token}}, b.cookie);
    }

    // The answers the every-kind survey requires: the age and three choices.
    static const std::vector<std::pair<QString, QString>>& vereist()
    {
        // The order counts: geefvereist posts from this list and vereistregels builds the expected
        // lines from it, and a record lists its answers in the order in which they were first
        // given.
        static const std::vector<std::pair<QString, QString>> v = {
            {"id2f2", "14"}, {"r8", "2"}, {"f13", "3"}, {"f14", "1"}};
        return v;
    }

    void geefvereist(const tbezoek& b)
    {
        for (const auto& [id, waarde] : vereist())
            EXPECT_EQ(zet(b, id, waarde).status, 200) << id.toStdString();
    }

    static QStringList vereistregels()
    {
        QStringList r;
        for (const auto& [id, waarde] : vereist())
            r << "    [" + id + "] => " + waarde;
        return r;
    }

    // What answers.php hands out for the right key.
    QString antwoorden()
    {
        // The headers are checked on every fetch, so each test that reads answers also covers the
        // text type and the ban on caching.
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
        // The date in a record is compared with the UTC day. A local date would differ from it for
        // some hours of the day outside that time zone.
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
    const tbezoek c = nieuwbezoek();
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
    EXPECT_EQ(leeg(c, "id2f1").status, 200);
    EXPECT_EQ(zet(c, "id2f1", "Anna").status, 200);

    const test::thttpantwoord klaar = verstuur(c);
    EXPECT_EQ(klaar.status, 200);
    EXPECT_TRUE(klaar.inhoud.contains("Thank you for filling<br />")) << klaar.inhoud.toStdString();
    EXPECT_TRUE(klaar.inhoud.contains("Data is saved<br />"));

    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    // The answers stand in the order given, with id2f1 behind f14 because it was emptied and
    // filled again. After them come the lines the server adds: 2 for the tick that was left empty,
    // the date and the survey's identifier. The decimal keeps the comma it was typed with.
    const QStringList verwacht = {
        "    [id2f2] => 14", "    [id2f3] => 1,62", "    [id2f4] => Fine", "    [id2c5] => 3",
        "    [r8] => 2",     "    [k9_1] => 1",     "    [k10_1] => 1",    "    [k10_3] => 1",
        "    [r11] => 2",    "    [f13] => 3",      "    [f14] => 1",      "    [id2f1] => Anna",
        "    [f6] => 2",     "    [tijd] => " + vandaag(), identifier(),
    };
    EXPECT_EQ(r[0], verwacht);

    // The visit ended with the submission: the same post again, or an answer, stores nothing
    // and says so.
    for (const test::thttpantwoord& weer : {verstuur(c), zet(c, "id2f1", "Again")}) {
        EXPECT_EQ(weer.status, 409);
        EXPECT_EQ(weer.inhoud, kAlOpgeslagen);
    }
    // A second record here would mean that the repeated submission was stored after all.
    EXPECT_EQ(records(antwoorden()).size(), 1u);
}

TEST_F(Site, ForgedRequestsAreRefusedAndStoreNothing)
{
    struct tgeval {
        const char* wat;
        QString id;
        QString waarde;
    };
    // Lengths count UTF-16 units, as QString does, and a line break in a memo counts as one. So
    // 254 letters and an emoji make 256 and are refused, while 253 and the emoji make 255 and pass
    // below. In the same way 200 letters, a break and 55 more are too long, and with 54 they just
    // fit.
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
        {"a text longer than a case holds", "id2f1", QString(256, 'a')},
        {"a text that a character beyond the BMP makes too long", "id2f1", QString(254, 'a') + QString::fromUtf8("😀")},
        {"a memo longer than a case holds", "id2f4", QString(200, 'a') + "\r\n" + QString(55, 'b')},
        {"a memo far over any length", "id2f4", QString(65537, 'a')},
        {"a line break in a text", "id2f1", "Anna\n    [r8] => 3"},
        {"a carriage return in a text", "id2f1", "Anna\r)"},
        {"a control character in a memo", "id2f4", QStringLiteral("a") + QChar(0x1b) + "b"},
        {"the missing whole number", "id2f2", "2147483647"},
        {"a whole number above the range", "id2f2", "2147483648"},
        {"a whole number below the range", "id2f2", "-2147483649"},
        {"a whole number of many digits", "id2f2", QString(30, '9')},
        {"the missing decimal", "id2f3", "1e100"},
        {"the missing decimal's negative", "id2f3", "-1,0e100"},
        {"a decimal beyond any double", "id2f3", "1e5000"},
        {"a decimal too small to tell from 0", "id2f3", "1e-5000"},
        {"a decimal that a long mantissa makes too small", "id2f3", "0.0001e-400"},
    };
    // One visit is used for all cases. The refusals must leave no trace in it, since the record
    // compared at the end comes from this same visit.
    const tbezoek c = nieuwbezoek();
    for (const tgeval& g : gevallen) {
        const test::thttpantwoord a = zet(c, g.id, g.waarde);
        EXPECT_EQ(a.status, 400) << g.wat;
        EXPECT_FALSE(a.inhoud.isEmpty()) << g.wat << ": the page shows the reply as an alert";
    }
    // The identifier is the server's own entry, so it can be neither set nor emptied by a post.
    EXPECT_EQ(leeg(c, "identifier").status, 400);
    EXPECT_EQ(site->post("/process_naam.php", {{"currentId", "id2f1"}, {"bezoek", c.token}}, c.cookie).status, 400)
        << "no value";
    // Array fields instead of texts.
    EXPECT_EQ(site->verzoek("POST", "/process_naam.php", "currentId[]=id2f1&currentVal=a&bezoek=" + c.token.toLatin1(),
                            c.cookie).status,
              400);

    // The edges of what a case holds are taken, and so are a tab and a memo's line breaks; the
    // last answer of each field is the one kept.
    const std::vector<std::pair<QString, QString>> goed = {
        {"id2f1", QString(255, 'a')},
        {"id2f1", QString(253, 'a') + QString::fromUtf8("😀")},
        {"id2f1", "Anna\tde Vries"},
        {"id2f4", QString(200, 'a') + "\r\n" + QString(54, 'b')},
        {"id2f2", "2147483646"},
        {"id2f2", "-2147483648"},
        {"id2f2", "-0002147483648"},
        {"id2f3", "9.99e99"},
        {"id2f3", "-9,99e99"},
        {"id2f3", "0e5000"},
        {"id2f3", "1e-300"},
        {"id2c5", "3"},
    };
    // The number limits are tried from inside here. 2147483647 and 1e100 stand for a missing value
    // and are refused above, so 2147483646 and 9.99e99 are the largest tried that pass. 0e5000 is
    // exactly 0 and is accepted, while 1e-5000 would only be rounded to 0 and is not. Leading
    // zeros do not count as size.
    for (const auto& [id, waarde] : goed) {
        const test::thttpantwoord a = zet(c, id, waarde);
        EXPECT_EQ(a.status, 200) << id.toStdString() << " " << waarde.left(20).toStdString() << ": " << a.inhoud.toStdString();
    }
    geefvereist(c);

    // State-changing pages take POST only: a crawler adds no record.
    for (const char* pagina : {"/verwerk.php", "/process_naam.php?currentId=id2f1&currentVal=x", "/process_leeg.php"}) {
        const test::thttpantwoord a = site->get(pagina, c.cookie);
        EXPECT_EQ(a.status, 405) << pagina;
        // A 405 reply has to name the methods that are allowed. The second address carries its
        // answer in the query, which must not help it past the check.
        EXPECT_EQ(a.kop("Allow"), "POST") << pagina;
    }
    EXPECT_EQ(records(antwoorden()).size(), 0u);
    // The data folder comes with the first submission that is stored. Neither the refused requests
    // nor the fetch just before may create it.
    EXPECT_FALSE(QFileInfo::exists(QDir(site->map()).filePath("data"))) << "no GET made the data folder";

    ASSERT_EQ(verstuur(c).status, 200);
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    // The memo's second line stands on a line of its own behind a bar, with the carriage return
    // gone. The whole number shows 14 from geefvereist, but at the place where that field was
    // first filled; id2f3 and id2c5 hold the last values posted.
    EXPECT_EQ(r[0], (QStringList{"    [id2f1] => Anna\tde Vries", "    [id2f4] => " + QString(200, 'a'), "|" + QString(54, 'b'),
                                 "    [id2f2] => 14", "    [id2f3] => 1e-300", "    [id2c5] => 3", "    [r8] => 2",
                                 "    [f13] => 3", "    [f14] => 1", "    [f6] => 2", "    [tijd] => " + vandaag(),
                                 identifier()}));
}

TEST_F(Site, AnswersAreReadableOnlyThroughTheKey)
{
    const tbezoek c = nieuwbezoek();
    // A word that occurs nowhere else, so that finding it in a reply proves that the answer got
    // out.
    ASSERT_EQ(zet(c, "id2f1", "SECRETANSWER").status, 200);
    geefvereist(c);
    ASSERT_EQ(verstuur(c).status, 200);

    struct tgeval {
        const char* wat;
        QByteArray methode;
        QString pad;
        QByteArray inhoud;
        int status; // 0: any
    };
    // The right key counts only in the body of a POST. In the address it could end up in server
    // logs and browser history, so there it is refused like no key at all, and the hash that the
    // site holds does not open the answers either.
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
    // The two zeros differ: in the table 0 leaves the status open, in a reply it means that the
    // server gave none. Whatever the status, the reply may show neither the answer, nor the
    // survey's identifier, nor the hash of the key.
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
    // 0x7777 keeps the read, write and execute bits that Qt reports for owner, current user, group
    // and others. The server runs under the account of the test, so a folder with mode 700 shows
    // the owner's rights twice, once as owner and once as user.
    EXPECT_EQ(map.permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_TRUE(QFileInfo::exists(map.filePath() + "/.htaccess"));
    EXPECT_TRUE(QFileInfo::exists(map.filePath() + "/index.html"));
    const QFileInfo bestand(map.filePath() + "/datafile.php");
    EXPECT_EQ(bestand.permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QFile f(bestand.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first line is PHP code that ends a direct request, which is why the file itself answers
    // 404 above. The format line and the records stand behind it.
    EXPECT_TRUE(f.readLine().startsWith("<?php"));
    EXPECT_EQ(f.readLine(), QByteArray(kAntwoordformaat) + '\n');
}

TEST_F(Site, BeforeTheFirstRecordTheKeyGetsTheFormatLineAlone)
{
    // A site that has no answers yet still gives a readable text. It simply holds no record, and
    // this is not reported as an error.
    EXPECT_EQ(antwoorden(), QString::fromLatin1(kAntwoordformaat) + '\n');
}

TEST_F(Site, AMemoCannotForgeRecordLines)
{
    const tbezoek c = nieuwbezoek();
    ASSERT_EQ(zet(c, "r8", "1").status, 200);
    // Mixes the three ways to end a line, CR LF, LF and a lone CR, because each could begin a new
    // line in the file. The lines imitate the end of a record, the start of another and an r8
    // entry, and one holds PHP code, which matters because the answer file is itself a PHP file.
    const QString memo = "first\r\n)\rArray\n(\r\n    [r8] => 2\n<?php echo 'RAN'; ?>\n\tlast";
    ASSERT_EQ(zet(c, "id2f4", memo).status, 200);
    for (const auto& [id, waarde] : vereist()) {
        // The list would set r8 to 2, the very value that the memo imitates. Left at 1, the real
        // entry can be told from the imitation.
        if (id == "r8")
            continue;
        ASSERT_EQ(zet(c, id, waarde).status, 200);
    }
    ASSERT_EQ(verstuur(c).status, 200);

    const QString tekst = antwoorden();
    const QStringList regels = tekst.split('\n');
    // The text may hold one set of record marks only. The copies in the memo start with a bar and
    // therefore do not equal these lines.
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
    // A plain file under the folder's name makes the folder impossible to create. Unlike a folder
    // without write permission, this also stops an account with full rights.
    const QString data = QDir(site->map()).filePath("data");
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const tbezoek c = nieuwbezoek();
    ASSERT_EQ(zet(c, "id2f1", "Anna").status, 200);
    geefvereist(c);
    const test::thttpantwoord a = verstuur(c);
    EXPECT_EQ(a.status, 500);
    EXPECT_TRUE(a.inhoud.contains("The answers could not be saved")) << a.inhoud.toStdString();
    EXPECT_FALSE(a.inhoud.contains("Data is saved"));
    // The file in the way is still empty, so no answer was written into it, and the fetch gives a
    // text without records instead of an error.
    EXPECT_EQ(QFileInfo(data).size(), 0);
    EXPECT_EQ(records(antwoorden()).size(), 0u);

    // Once the folder can be made, the same session submits its answers after all.
    ASSERT_TRUE(QFile::remove(data));
    ASSERT_EQ(verstuur(c).status, 200);
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0), "    [id2f1] => Anna");
}

// A second tab, or the computer passed on to the next pupil, opens the questionnaire while a page
// of the first visit is still open.
TEST_F(Site, OpeningTheQuestionnaireAgainEndsTheEarlierPageAndKeepsOnlyTheNewVisit)
{
    const tbezoek eerste = nieuwbezoek();
    ASSERT_EQ(zet(eerste, "id2f1", "First tab").status, 200);
    geefvereist(eerste);
    // The browser sends the first visit's cookie along and from then on holds the new one.
    const tbezoek tweede = nieuwbezoek(eerste.cookie);
    EXPECT_NE(tweede.cookie, eerste.cookie) << "a new visit gets a new session id";
    EXPECT_NE(tweede.token, eerste.token);

    // Tabs of one browser share the cookie, so the page left open sends the new cookie with its
    // old token. The server has to notice that the two do not fit, or answers from the old page
    // would land in the new visit.
    const tbezoek oudepagina{tweede.cookie, eerste.token};
    const QByteArray elders = "The questionnaire was opened again elsewhere: please fill it in from the start";
    const test::thttpantwoord pogingen[] = {zet(oudepagina, "id2f4", "from the first tab"), leeg(oudepagina, "id2f1"),
                                            verstuur(oudepagina)};
    for (const test::thttpantwoord& a : pogingen) {
        EXPECT_EQ(a.status, 409);
        EXPECT_EQ(a.inhoud, elders);
    }
    // Here cookie and token do belong together, but to the visit that ended when the questionnaire
    // was opened again. It was never submitted, so no record exists at this point.
    const test::thttpantwoord oud = verstuur(eerste);
    EXPECT_EQ(oud.status, 409) << "the first visit's own session is gone";
    EXPECT_EQ(records(antwoorden()).size(), 0u);

    ASSERT_EQ(zet(tweede, "id2f1", "Second tab").status, 200);
    geefvereist(tweede);
    ASSERT_EQ(verstuur(tweede).status, 200);
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    // Nothing of the first tab may be left. The record starts with the second text, followed by
    // the required answers in their usual order and the lines the server adds.
    EXPECT_EQ(r[0], (QStringList{"    [id2f1] => Second tab"} + vereistregels()
                     + QStringList{"    [f6] => 2", "    [tijd] => " + vandaag(), identifier()}));
}

TEST_F(Site, ASubmissionOutsideTheCurrentVisitStoresNothing)
{
    // Sets up three visits in different states: verbruikt is submitted, b is complete but still
    // open, and onvolledig lacks f14. Each is opened without the cookie of another, so none of
    // them ends the one before.
    const tbezoek verbruikt = nieuwbezoek();
    geefvereist(verbruikt);
    ASSERT_EQ(verstuur(verbruikt).status, 200);
    const tbezoek b = nieuwbezoek();
    geefvereist(b);
    const tbezoek onvolledig = nieuwbezoek();
    for (const auto& [id, waarde] : vereist()) {
        if (id == "f14")
            continue;
        ASSERT_EQ(zet(onvolledig, id, waarde).status, 200);
    }

    const QByteArray token = "bezoek=" + b.token.toLatin1();
    // An Origin header holds scheme, host and port without a path, so the slash at the end of the
    // address has to come off.
    const QByteArray eigen = site->adres().chopped(1).toLatin1();
    const QByteArray nietopen = "This questionnaire is no longer open: please fill it in from the start";
    const QByteArray elders = "The questionnaire was opened again elsewhere: please fill it in from the start";
    const QByteArray vreemd = "Requests from other sites are refused";
    const QByteArray geentoken = "The request does not come from the questionnaire's page: it names no visit";
    struct tgeval {
        const char* wat;
        QString pagina;
        QByteArray inhoud;
        QByteArray cookie;
        QByteArray herkomst;
        int status;
        QByteArray antwoord;
    };
    // The status tells the kinds of refusal apart: 400 when the post names no visit, 409 when the
    // visit it names cannot be submitted or changed now, and 403 when the post comes from
    // elsewhere. With neither cookie nor body the missing token decides. Browsers send the origin
    // null for a sandboxed page, which must not pass as a missing header.
    const std::vector<tgeval> gevallen = {
        {"no cookie and no body", "/verwerk.php", {}, {}, {}, 400, geentoken},
        {"no token", "/verwerk.php", {}, b.cookie, {}, 400, geentoken},
        {"a wrong token", "/verwerk.php", "bezoek=" + QByteArray(32, '0'), b.cookie, {}, 409, elders},
        {"the token as a list", "/verwerk.php", "bezoek[]=" + b.token.toLatin1(), b.cookie, {}, 400, geentoken},
        {"a spent cookie and its token again", "/verwerk.php", "bezoek=" + verbruikt.token.toLatin1(), verbruikt.cookie, {},
         409, kAlOpgeslagen},
        {"a spent token with the cookie of a visit still open", "/verwerk.php", "bezoek=" + verbruikt.token.toLatin1(),
         b.cookie, {}, 409, kAlOpgeslagen},
        {"a made-up session id", "/verwerk.php", token, kSessie.toLatin1() + "=attackerchosen0123456789", {}, 409, nietopen},
        {"a required answer missing", "/verwerk.php", "bezoek=" + onvolledig.token.toLatin1(), onvolledig.cookie, {}, 409,
         "Not all required fields are filled in"},
        {"a page of another site", "/verwerk.php", token, b.cookie, "http://evil.example", 403, vreemd},
        {"another port of this host", "/verwerk.php", token, b.cookie, "http://127.0.0.1:1", 403, vreemd},
        {"a sandboxed page", "/verwerk.php", token, b.cookie, "null", 403, vreemd},
        {"an answer from another site", "/process_naam.php", "currentId=id2f1&currentVal=forged&" + token, b.cookie,
         "http://evil.example", 403, vreemd},
        {"an answer removed from another site", "/process_leeg.php", "currentId=id2f1&" + token, b.cookie,
         "https://evil.example", 403, vreemd},
        {"an answer without a session", "/process_naam.php", "currentId=id2f1&currentVal=forged&" + token, {}, {}, 409,
         nietopen},
    };
    for (const tgeval& g : gevallen) {
        QList<QByteArray> koppen;
        // A post without this header is judged by its cookie and token, as in most tests here, so
        // it is added only where a case names an origin.
        if (!g.herkomst.isEmpty())
            koppen << "Origin: " + g.herkomst;
        const test::thttpantwoord a = site->verzoek("POST", g.pagina, g.inhoud, g.cookie, koppen);
        EXPECT_EQ(a.status, g.status) << g.wat;
        EXPECT_EQ(a.inhoud, g.antwoord) << g.wat;
    }
    // The one record is that of verbruikt, from before the table. No case added another, not even
    // those that sent b's own cookie and token.
    EXPECT_EQ(records(antwoorden()).size(), 1u);

    // The visit itself, from its own page, stores its record once; the incomplete one once complete.
    const test::thttpantwoord klaar = site->verzoek("POST", "/verwerk.php", token, b.cookie, {"Origin: " + eigen});
    EXPECT_EQ(klaar.status, 200) << klaar.inhoud.toStdString();
    ASSERT_EQ(zet(onvolledig, "f14", "1").status, 200);
    EXPECT_EQ(verstuur(onvolledig).status, 200);
    const auto r = records(antwoorden());
    // These are verbruikt, b and onvolledig. Refused submissions did not use up the last two
    // visits, so each could still be submitted once.
    ASSERT_EQ(r.size(), 3u);
    // onvolledig got f14 last, after the three others, so its lines have the same order as those
    // of the other visits.
    for (const QStringList& record : r)
        EXPECT_EQ(record.mid(0, 4), vereistregels()) << "each record holds its own visit's answers, nothing forged";
}

TEST_F(Site, ASessionIdTheClientMadeUpIsNeverTaken)
{
    // Written as name and value together, the form in which a visit holds its cookie, so it can be
    // both sent and compared.
    const QByteArray verzonnen = kSessie.toLatin1() + "=attackerchosen0123456789";
    const QDir sessies(site->sessiemap());
    const test::thttpantwoord a = site->get("/index.php", verzonnen);
    EXPECT_EQ(a.status, 200);
    const QByteArray c = a.cookie(kSessie.toLatin1());
    EXPECT_FALSE(c.isEmpty());
    EXPECT_NE(c, verzonnen) << "index.php starts a session of its own";

    // Even with the token of a real visit, the made-up id stores nothing and leaves no session.
    const QStringList voor = sessies.entryList(QDir::Files);
    const tbezoek vals{verzonnen, tokenvan(a.inhoud)};
    for (const test::thttpantwoord& x : {zet(vals, "id2f1", "forged"), leeg(vals, "id2f1"), verstuur(vals)}) {
        EXPECT_EQ(x.status, 409);
        EXPECT_TRUE(x.cookie(kSessie.toLatin1()).isEmpty()) << "no session handed out for it";
    }
    // The list was taken after index.php had started a session of its own, so equality means that
    // the three refused posts neither added nor removed a session file. PHP names such a file
    // sess_ followed by the id, which is what the next line looks for.
    EXPECT_EQ(sessies.entryList(QDir::Files), voor);
    EXPECT_FALSE(sessies.exists("sess_attackerchosen0123456789"));
    EXPECT_EQ(records(antwoorden()).size(), 0u);
}

TEST_F(Site, EveryPageSendsTheHeadersThatKeepOtherSitesOut)
{
    const tbezoek b = nieuwbezoek();
    const QByteArray token = "bezoek=" + b.token.toLatin1();
    const struct {
        const char* pagina;
        QByteArray methode;
        QByteArray inhoud;
    } paginas[] = {
        {"/process_naam.php", "POST", "currentId=id2f1&currentVal=x&" + token},
        {"/process_leeg.php", "POST", "currentId=id2f1&" + token},
        {"/verwerk.php", "POST", token},
        {"/verwerk.php", "GET", {}},
        {"/answers.php", "POST", "key=" + sleutel.toLatin1()},
        {"/answers.php", "POST", {}},
        {"/index.php", "GET", {}},
        {"/invitation.php", "GET", {}},
        {"/thanks.php", "GET", {}},
    };
    // Refusals are in the table as well, such as verwerk.php by GET and answers.php without a key,
    // because a page that stops early must still send its headers. The statuses themselves are
    // left to other tests; here only a reply is needed.
    for (const auto& p : paginas) {
        const test::thttpantwoord a = site->verzoek(p.methode, p.pagina, p.inhoud, p.methode == "POST" ? b.cookie : QByteArray());
        EXPECT_NE(a.status, 0) << p.pagina;
        EXPECT_EQ(a.kop("X-Content-Type-Options"), "nosniff") << p.pagina;
        EXPECT_EQ(a.kop("X-Frame-Options"), "DENY") << p.pagina;
        // Knockout turns the data-bind texts into functions while the page runs, which a policy
        // without 'unsafe-eval' would forbid. frame-ancestors 'none' says for newer browsers what
        // X-Frame-Options says for older ones.
        EXPECT_EQ(a.kop("Content-Security-Policy"),
                  "default-src 'self'; script-src 'self' 'unsafe-inline' 'unsafe-eval'; style-src 'self' 'unsafe-inline'; "
                  "frame-ancestors 'none'; form-action 'self'; base-uri 'self'")
            << p.pagina;
        // Nothing a page answers with, the visit's token included, is kept by a cache.
        if (QByteArray(p.pagina) != "/invitation.php" && QByteArray(p.pagina) != "/thanks.php") {
            EXPECT_TRUE(a.kop("Cache-Control").contains("no-store")) << p.pagina << ": " << a.kop("Cache-Control").toStdString();
        }
    }
}

// The page takes a required text of blanks for no answer; so does the server.
TEST(WebSite, ARequiredTextOfOnlyBlanksIsNoAnswer)
{
    auto e = test::legeenquete(true);
    test::voegpaginatoe(*e, QStringLiteral("Only"),
                        test::paginabouwer().tekst(QStringLiteral("Your name")).edit(QStringLiteral("1_name%1%1Your name")));
    e->bestandsnaam = QStringLiteral("/home/teacher/een.poll");
    maakenquete(*e);
    const twebuitvoer uit = maakwebsite(*e, kSessie, websleutelhash(nieuwewebsleutel()));
    // The survey has one field, so its key record is the only one. The test posts under the key
    // found there rather than under a fixed text.
    ASSERT_EQ(uit.sleutels.size(), 1u);
    const twebsleutel naam = uit.sleutels[0];
    EXPECT_EQ(naam.soort, twebsoort::tekst);
    EXPECT_TRUE(naam.moet);
    QTemporaryDir tmp;
    const QString zip = tmp.filePath(QStringLiteral("een.zip"));
    QString fout;
    ASSERT_TRUE(pakwebversie(zip, uit.bestanden, fout)) << fout.toStdString();
    PhpSite site(zip);
    ASSERT_TRUE(site.draait()) << site.fout().toStdString();

    const test::thttpantwoord start = site.get(QStringLiteral("/index.php"));
    const QByteArray c = start.cookie(kSessie.toLatin1());
    const QString token =
        QRegularExpression(QStringLiteral("data-bezoek=\"([0-9a-f]+)\"")).match(QString::fromUtf8(start.inhoud)).captured(1);
    ASSERT_FALSE(token.isEmpty());
    auto zet = [&](const QString& waarde) {
        return site.post(QStringLiteral("/process_naam.php"), {{"currentId", naam.sleutel}, {"currentVal", waarde}, {"bezoek", token}}, c)
            .status;
    };
    auto verstuur = [&] { return site.post(QStringLiteral("/verwerk.php"), {{"bezoek", token}}, c); };
    // The first submission comes before any answer, to have the refusal of an empty field beside
    // that of a blank one. Both leave the visit open, so one token serves for the whole test.
    const test::thttpantwoord leeg = verstuur();
    EXPECT_EQ(leeg.status, 409);
    EXPECT_EQ(leeg.inhoud, "Not all required fields are filled in");
    // Storing the blanks succeeds; only the submission treats them as no answer. The blanks around
    // Ann do not stand in the way, since something is left between them.
    ASSERT_EQ(zet(QStringLiteral(" \t ")), 200);
    EXPECT_EQ(verstuur().status, 409) << "blanks are no answer";
    ASSERT_EQ(zet(QStringLiteral(" Ann ")), 200);
    EXPECT_EQ(verstuur().status, 200);
}

// Respondents who work and submit at the same moment, on a server answering eight requests at once.
TEST_F(Site, ManyRespondentsAtOnceAreAllStoredAndImported)
{
    const tvarlist& vars = enquete->gegevens->variabelen();
    // Gives 0 after a failure, so that the index is not negative where it is used further down.
    auto variabele = [&](const char* naam) {
        for (int i = 0; i < vars.Count(); ++i)
            if (vars[i].naam == QLatin1String(naam))
                return i;
        ADD_FAILURE() << "no variable " << naam;
        return 0;
    };
    const int naam = variabele("name"), leeftijd = variabele("age"), mening = variabele("opinion");
    for (const int aantal : {200, 1000}) {
        // Each round gets a fresh site without records, so the count at the end is 1000 and not
        // 1200.
        site = std::make_unique<PhpSite>(zip, 8);
        ASSERT_TRUE(site->draait()) << site->fout().toStdString();
        std::atomic<int> volgende{0}, mislukt{0};
        auto respondent = [&] {
            // volgende++ gives each number to one thread only. The 32 threads take the next
            // respondent as soon as they finish one, so the load stays even until the numbers run
            // out.
            for (int i = volgende++; i < aantal; i = volgende++) {
                const test::thttpantwoord start = site->get("/index.php");
                const tbezoek b{start.cookie(kSessie.toLatin1()), tokenvan(start.inhoud)};
                // The number i goes into every field that is checked later, so a record mixed from
                // two respondents would show. Respondent 7 has age 7, the name respondent 7 and,
                // as 7 % 3 + 1, the value 2 for r8.
                const std::vector<std::pair<QString, QString>> antwoord = {
                    {"id2f1", QStringLiteral("respondent %1").arg(i)}, {"id2f2", QString::number(i)},
                    {"id2f4", QStringLiteral("line %1\nnext").arg(i)}, {"r8", QString::number(i % 3 + 1)},
                    {"f13", "1"}, {"f14", "2"}};
                // goed turns false at the first step that fails and the && then skips the
                // remaining posts, so a respondent counts once in mislukt at most.
                bool goed = start.status == 200 && !b.cookie.isEmpty();
                for (const auto& [id, waarde] : antwoord)
                    goed = goed && zet(b, id, waarde).status == 200;
                goed = goed && verstuur(b).status == 200;
                if (!goed)
                    ++mislukt;
            }
        };
        std::vector<std::thread> draden;
        for (int d = 0; d < 32; ++d)
            draden.emplace_back(respondent);
        for (std::thread& d : draden)
            d.join();
        EXPECT_EQ(mislukt, 0) << aantal << " respondents";

        const QString tekst = antwoorden();
        EXPECT_EQ(records(tekst).size(), std::size_t(aantal));
        tsetup& g = *enquete->gegevens;
        // Clears the cases of the round before, from the last to the first, so that no index
        // shifts during the loop and the new cases start at 0.
        while (g.personen().Count() > 0)
            g.verwijderpersoon(g.personen().Count() - 1);
        test::ScriptedDialogs dialogen;
        const tantwoordimport uit = importeerantwoorden(g, tekst.toUtf8(), enquete->identificatie, enquete->datumvariabele);
        EXPECT_EQ(uit.toegevoegd, aantal);
        EXPECT_TRUE(dialogen.shown().empty());
        ASSERT_EQ(g.personen().Count(), aantal);
        // Records arrive in the order of submission, not by number, so the age tells which
        // respondent a case is. As many cases as respondents, all in range and none seen twice,
        // means that nobody is missing.
        std::vector<bool> gezien(std::size_t(aantal), false);
        for (int p = 0; p < aantal; ++p) {
            tgegrecord w;
            g.geefwaarde(g.variabelen()[leeftijd], &g.personen()[p], w);
            const int i = w.intwaarde;
            ASSERT_TRUE(i >= 0 && i < aantal && !gezien[std::size_t(i)]) << "case " << p + 1 << " age " << i;
            gezien[std::size_t(i)] = true;
            g.geefwaarde(g.variabelen()[naam], &g.personen()[p], w);
            EXPECT_EQ(w.tekst, QStringLiteral("respondent %1").arg(i));
            g.geefwaarde(g.variabelen()[mening], &g.personen()[p], w);
            EXPECT_EQ(w.tekst, QStringLiteral("line %1\nnext").arg(i));
            // Variable 8 is the one answered under r8.
            g.geefwaarde(g.variabelen()[8], &g.personen()[p], w);
            EXPECT_EQ(w.intwaarde, i % 3 + 1);
        }
    }
}

TEST(WebKey, IsStoredPrivatelyOncePerIdentifier)
{
    PrivateDataFolder prive;
    QString fout;
    const QString id = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // The first call makes the key and stores it, and a later call must give the same one back. A
    // published site holds the hash of this key, so a new key would no longer open its answers.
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
        // Only the folder is compared: whatever the identifier holds, the path must stay in the
        // folder where the real key lies.
        const QString pad = QFileInfo(websleutelbestand(vreemd)).absolutePath();
        EXPECT_EQ(pad, bestand.absolutePath()) << vreemd.toStdString();
    }

    // A damaged key file is reported, never replaced.
    QFile f(bestand.filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a key\n");
    f.close();
    fout.clear();
    // An empty result with the path in the message lets the user find the file. The bytes are read
    // again afterwards, because a newly made key written over it would not fit a site that is
    // already published.
    EXPECT_TRUE(websleutel(id, fout).isEmpty());
    EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(bestand.filePath()))) << fout.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a key\n");
}

TEST_F(Site, TheZipHoldsOnlyTheKeysHash)
{
    // Without this flag the test would also pass on a zip that has no config.php, since the check
    // on the hash runs only for that entry.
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

namespace {

// Sends every request on a thread of its own, all let go at one moment.
std::vector<test::thttpantwoord> tegelijk(const std::vector<std::function<test::thttpantwoord()>>& verzoeken)
{
    // The vector has its full size before a thread starts, and each thread writes only its own
    // element. So no lock is needed, and the replies keep the order of the requests.
    std::vector<test::thttpantwoord> uit(verzoeken.size());
    // Each thread counts the latch down and waits until the last one has arrived. This way the
    // time it takes to start the threads does not spread the requests.
    std::latch start(std::ptrdiff_t(verzoeken.size()));
    std::vector<std::thread> draden;
    for (std::size_t i = 0; i < verzoeken.size(); ++i)
        draden.emplace_back([&, i] {
            start.arrive_and_wait();
            uit[i] = verzoeken[i]();
        });
    for (std::thread& d : draden)
        d.join();
    return uit;
}

} // namespace

// A double click on a slow network, or a retry: Submits of one visit that reach a server
// answering eight requests at once at the same moment.
TEST_F(Site, SubmitsOfOneVisitAtOnceStoreOneRecordAndTellTheOthers)
{
    // On a server that answers one request at a time the Submits would queue up and never meet, so
    // the fixture's server gives way to one that answers eight at once.
    site = std::make_unique<PhpSite>(zip, 8);
    ASSERT_TRUE(site->draait()) << site->fout().toStdString();
    const int bezoeken = 24;
    for (int i = 0; i < bezoeken; ++i) {
        const tbezoek b = nieuwbezoek();
        geefvereist(b);
        // Even visits send four Submits and odd ones two. Over 24 visits that makes 12 x 4 + 12 x
        // 2 = 72 posts, which must leave 24 records.
        const std::size_t aantal = i % 2 ? 2 : 4;
        // All requests share b by reference. That holds because tegelijk joins its threads before
        // it returns, while b is still alive.
        const auto uit = tegelijk(std::vector<std::function<test::thttpantwoord()>>(aantal, [&] { return verstuur(b); }));
        int opgeslagen = 0;
        for (const test::thttpantwoord& a : uit) {
            // One Submit stores the visit, whichever it is. The others must say that it is already
            // saved, so that no respondent is told of a failure.
            if (a.status == 200 && a.inhoud.contains("Data is saved")) {
                ++opgeslagen;
                continue;
            }
            EXPECT_EQ(a.status, 409) << "visit " << i;
            EXPECT_EQ(a.inhoud, kAlOpgeslagen) << "visit " << i;
        }
        EXPECT_EQ(opgeslagen, 1) << "visit " << i << " with " << aantal << " Submits at once";
    }
    EXPECT_EQ(records(antwoorden()).size(), std::size_t(bezoeken));
}

// The answer of the field left by clicking Submit reaches the server with the Submit.
TEST_F(Site, AnAnswerPostedAsTheVisitIsSubmittedIsInTheRecordOrTold)
{
    site = std::make_unique<PhpSite>(zip, 8);
    ASSERT_TRUE(site->draait()) << site->fout().toStdString();
    const int bezoeken = 40;
    std::vector<int> bewaard(bezoeken, -1); // 1: answered "Saved", 0: told the visit was stored
    for (int i = 0; i < bezoeken; ++i) {
        const tbezoek b = nieuwbezoek();
        geefvereist(b);
        // The age marks the visit: 1000 to 1039 for the 40 of them. The records are matched by it
        // later, as the late text may rightly be absent.
        ASSERT_EQ(zet(b, "id2f2", QString::number(1000 + i)).status, 200);
        // Either order is right. If the answer comes first, it is saved and must be in the record;
        // if the Submit comes first, the answer must be told so. The Submit itself has to succeed
        // in both.
        const auto uit = tegelijk({[&] { return zet(b, "id2f1", QStringLiteral("late %1").arg(i)); },
                                   [&] { return verstuur(b); }});
        EXPECT_EQ(uit[1].status, 200) << "visit " << i << ": " << uit[1].inhoud.toStdString();
        if (uit[0].status == 200) {
            EXPECT_EQ(uit[0].inhoud, "Saved");
            bewaard[std::size_t(i)] = 1;
        } else {
            EXPECT_EQ(uit[0].status, 409) << "visit " << i;
            EXPECT_EQ(uit[0].inhoud, kAlOpgeslagen) << "visit " << i;
            bewaard[std::size_t(i)] = 0;
        }
    }
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), std::size_t(bezoeken));
    for (const QStringList& record : r) {
        const qsizetype leeftijd = record.indexOf(QRegularExpression(R"(^    \[id2f2\] => 10\d\d$)"));
        ASSERT_GE(leeftijd, 0);
        // Takes the last word of the line as the age: 1007 belongs to visit 7.
        const int i = record[leeftijd].section(' ', -1).toInt() - 1000;
        ASSERT_TRUE(i >= 0 && i < bezoeken);
        // Comparing for equality catches both mistakes: a text reported as saved that is missing
        // from the record, and one reported as too late that is in it after all.
        EXPECT_EQ(record.contains(QStringLiteral("    [id2f1] => late %1").arg(i)), bewaard[std::size_t(i)] == 1)
            << "visit " << i << (bewaard[std::size_t(i)] == 1 ? " was answered \"Saved\"" : " was told it was stored");
    }
}

TEST_F(Site, ARefusalSaysWhatHappenedAndTheSitesOwnPagesPassBehindAProxy)
{
    const tbezoek b = nieuwbezoek();
    const QByteArray token = "bezoek=" + b.token.toLatin1();
    const QByteArray antwoord = "currentId=id2f1&currentVal=Anna&" + token;
    const QByteArray vreemd = "Requests from other sites are refused";
    struct tgeval {
        const char* wat;
        const char* pagina;
        QByteArray inhoud;
        QList<QByteArray> koppen;
        int status;
        QByteArray antwoord;
    };
    // Sec-Fetch-Site, which the browser sets itself, lets a post pass as same-origin even when a
    // proxy has rewritten Host. Without it the Origin must fit the host, and then the first name
    // in X-Forwarded-Host stands for the public one: school.example in the list school.example,
    // proxy.local.
    const std::vector<tgeval> gevallen = {
        {"the form sent by a browser without the page's script", "/verwerk.php", "f1=Anna&f2=14",
         {"Sec-Fetch-Mode: navigate", "Sec-Fetch-Dest: document", "Sec-Fetch-Site: same-origin"}, 400,
         "The questionnaire needs JavaScript to send its answers: please turn it on and fill it in from the start"},
        {"a body over post_max_size", "/verwerk.php", token + '&' + QByteArray(9 * 1024 * 1024, 'a'), {}, 413,
         "The answer is too large to be sent"},
        {"a page of another site that the browser names", "/process_naam.php", antwoord,
         {"Sec-Fetch-Site: cross-site", "Origin: http://evil.example"}, 403, vreemd},
        {"a page of another port that the browser names", "/process_naam.php", antwoord,
         {"Sec-Fetch-Site: same-site", "Origin: http://127.0.0.1:1"}, 403, vreemd},
        {"a post the browser made of a typed address", "/process_naam.php", antwoord, {"Sec-Fetch-Site: none"}, 403, vreemd},
        {"another site behind a proxy that names the host", "/process_naam.php", antwoord,
         {"Host: backend:8080", "X-Forwarded-Host: school.example", "Origin: https://evil.example"}, 403, vreemd},
        {"another site naming itself as the rewritten host", "/process_naam.php", antwoord,
         {"Host: backend:8080", "Origin: https://school.example"}, 403, vreemd},
        {"the site's page behind a proxy that rewrites Host", "/process_naam.php", antwoord,
         {"Host: backend:8080", "Origin: https://school.example", "Sec-Fetch-Site: same-origin"}, 200, "Saved"},
        {"an older browser behind a proxy that names the host", "/process_naam.php", antwoord,
         {"Host: backend:8080", "X-Forwarded-Host: school.example, proxy.local", "Origin: https://school.example"}, 200,
         "Saved"},
    };
    // PHP hands a body over post_max_size to the script without its fields, so it would look like
    // a post that names no visit; the 413 tells it apart. The 9 MiB sent here is above PHP's
    // default of 8M. Likewise the navigate header tells a form sent without the script from a post
    // that merely lacks its token.
    for (const tgeval& g : gevallen) {
        const test::thttpantwoord a = site->verzoek("POST", QString::fromLatin1(g.pagina), g.inhoud, b.cookie, g.koppen);
        EXPECT_EQ(a.status, g.status) << g.wat;
        EXPECT_EQ(a.inhoud, g.antwoord) << g.wat;
    }

    // A change the server refuses says why, and the answer kept before stays the visit's.
    ASSERT_EQ(zet(b, "id2f2", "42").status, 200);
    const struct {
        const char* id;
        QString waarde;
        const char* reden;
    } geweigerd[] = {
        {"id2f2", "abc", "This answer is not a whole number"},
        {"id2f2", "2147483648", "This number is outside the range that can be stored"},
        {"id2f3", "1,2,3", "This answer is not a decimal number"},
        {"id2f3", "1e100", "This number is outside the range that can be stored"},
        {"id2f1", QStringLiteral("line\vbreak"), "The answer holds a character the survey cannot store"},
        {"id2f1", QStringLiteral("next") + QChar(0x85) + "line", "The answer holds a character the survey cannot store"},
        {"id2f4", QStringLiteral("bell\a"), "The answer holds a character the survey cannot store"},
        {"id2f1", QString(256, 'a'), "The answer is longer than 255 characters"},
        {"r8", "9", "This answer is not one of the choices"},
    };
    // The reply is shown to the respondent, so its text is compared in full. Character 0x85 is the
    // next-line control, which lies outside ASCII and so needs more than a check on codes below
    // 32.
    for (const auto& g : geweigerd) {
        const test::thttpantwoord a = zet(b, g.id, g.waarde);
        EXPECT_EQ(a.status, 400) << g.reden;
        EXPECT_EQ(a.inhoud, g.reden);
    }
    geefvereist(b);
    // geefvereist has just set the age to 14, so 42 is posted once more. The entry stays in second
    // place all the while, because a changed answer does not move.
    ASSERT_EQ(zet(b, "id2f2", "42").status, 200);
    ASSERT_EQ(verstuur(b).status, 200);
    const auto r = records(antwoorden());
    ASSERT_EQ(r.size(), 1u);
    // Anna comes from the two posts in the table that were accepted behind a proxy, and the
    // refused texts for id2f1 did not replace it.
    EXPECT_EQ(r[0].mid(0, 2), (QStringList{"    [id2f1] => Anna", "    [id2f2] => 42"}));
}

// Another page of the same site (another port, a sibling subdomain) that frames the
// questionnaire, shows it as a picture or prefetches it.
TEST_F(Site, OnlyTheBrowsersOwnNavigationStartsAVisit)
{
    const tbezoek b = nieuwbezoek();
    // A prefetch looks like a normal navigation in its other headers; only the purpose header
    // gives it away, under one name in newer browsers and another in older ones.
    const struct {
        const char* wat;
        QList<QByteArray> koppen;
    } elders[] = {
        {"a frame", {"Sec-Fetch-Dest: iframe", "Sec-Fetch-Mode: navigate", "Sec-Fetch-Site: same-site"}},
        {"a picture", {"Sec-Fetch-Dest: image", "Sec-Fetch-Mode: no-cors", "Sec-Fetch-Site: same-site"}},
        {"a script's fetch", {"Sec-Fetch-Dest: empty", "Sec-Fetch-Mode: cors", "Sec-Fetch-Site: same-site"}},
        {"a prefetch of the page", {"Sec-Fetch-Dest: document", "Sec-Fetch-Mode: navigate", "Sec-Purpose: prefetch"}},
        {"an older browser's prefetch", {"Purpose: prefetch"}},
    };
    // A start that went through would end visit b, as opening the questionnaire again does. So
    // after each refusal there may be no cookie and no token in the reply, and b must still take
    // an answer.
    for (const auto& e : elders) {
        const test::thttpantwoord a = site->verzoek("GET", "/index.php", {}, b.cookie, e.koppen);
        EXPECT_EQ(a.status, 403) << e.wat;
        EXPECT_TRUE(a.cookie(kSessie.toLatin1()).isEmpty()) << e.wat;
        EXPECT_TRUE(tokenvan(a.inhoud).isEmpty()) << e.wat;
        const test::thttpantwoord z = zet(b, "id2f1", QStringLiteral("after ") + e.wat);
        EXPECT_EQ(z.status, 200) << e.wat << ": " << z.inhoud.toStdString();
    }
    // The questionnaire opened in the browser, from a link or typed, starts the next visit.
    const test::thttpantwoord nieuw = site->verzoek(
        "GET", "/index.php", {}, b.cookie, {"Sec-Fetch-Dest: document", "Sec-Fetch-Mode: navigate", "Sec-Fetch-Site: cross-site"});
    EXPECT_EQ(nieuw.status, 200);
    EXPECT_FALSE(tokenvan(nieuw.inhoud).isEmpty());
    // A link on another site counts as the respondent's own navigation, so it did start a new
    // visit, and the page of b is now refused.
    EXPECT_EQ(zet(b, "id2f1", "old page").status, 409);
}

TEST_F(Site, TheCookieIsSecureWhereverTheBrowserSpeaksHttps)
{
    // The first protocol in the list is that of the browser's connection, and later ones are those
    // between proxies. So HTTPS, http asks for the secure mark and http, https does not; capitals
    // make no difference.
    const struct {
        QList<QByteArray> koppen;
        bool veilig;
    } gevallen[] = {
        {{}, false},
        {{"X-Forwarded-Proto: https"}, true},
        {{"X-Forwarded-Proto: HTTPS, http"}, true},
        {{"X-Forwarded-Proto: http"}, false},
        {{"X-Forwarded-Proto: http, https"}, false},
    };
    for (const auto& g : gevallen) {
        const test::thttpantwoord a = site->verzoek("GET", "/index.php", {}, {}, g.koppen);
        QByteArray cookie;
        // The attributes stand in the full Set-Cookie header, so that is searched for the
        // session's name. Lower case makes the test independent of how Secure is written.
        for (const auto& k : a.koppen)
            if (k.first.compare("Set-Cookie", Qt::CaseInsensitive) == 0 && k.second.startsWith(kSessie.toLatin1() + '='))
                cookie = k.second.toLower();
        ASSERT_FALSE(cookie.isEmpty()) << g.koppen.value(0).toStdString();
        // The cases without the mark count as much: a browser does not send a secure cookie back
        // over plain http, and every answer would then arrive without its session.
        EXPECT_EQ(cookie.contains("; secure"), g.veilig) << g.koppen.value(0).toStdString() << ": " << cookie.toStdString();
    }
}

namespace {

// Every element of an XML file with its attributes, as "path/element name=value ...".
QStringList xmlelementen(const QString& pad)
{
    QFile f(pad);
    // An unreadable file gives one line that says so. The test then fails on the missing elements
    // and prints this line with them.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + pad};
    QXmlStreamReader x(&f);
    QStringList pad_, uit;
    // pad_ is the stack of open elements: a start tag pushes its name and an end tag pops it. An
    // element b with x=1 inside a gives the lines a and a/b x=1. The attributes keep the order of
    // the file, so the expected texts depend on that order too.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            pad_ << x.name().toString();
            QString e = pad_.join('/');
            for (const QXmlStreamAttribute& a : x.attributes())
                e += ' ' + a.name().toString() + '=' + a.value().toString();
            uit << e;
        } else if (x.isEndElement()) {
            pad_.removeLast();
        }
    }
    // Broken XML ends the loop, and the error joins the list, so it shows in the message of the
    // failing check.
    if (x.hasError())
        uit << QStringLiteral("error: ") + x.errorString();
    return uit;
}

} // namespace

TEST_F(Site, TheDataFolderIsClosedOnApacheAndIisAndItsFileUnderEveryFoldedName)
{
    // A stored record is needed first: the data folder, with its own web.config and .htaccess,
    // appears only with the first submission.
    const tbezoek c = nieuwbezoek();
    ASSERT_EQ(zet(c, "id2f1", "SECRETANSWER").status, 200);
    geefvereist(c);
    ASSERT_EQ(verstuur(c).status, 200);
    // The names a Windows server takes for datafile.php.
    for (const char* naam : {"/data/datafile.php.", "/data/datafile.php%20", "/data/datafile.php::$DATA",
                             "/data/DATAFILE.PHP", "/data/datafile.php%2e", "/data./datafile.php"}) {
        // Windows drops dots and blanks at the end of a name, ignores case and takes ::$DATA for
        // the file's plain contents. The status may vary by name, but it may not be 200, and the
        // answer may not show.
        const test::thttpantwoord a = site->get(QString::fromLatin1(naam));
        EXPECT_NE(a.status, 200) << naam;
        EXPECT_FALSE(a.inhoud.contains("SECRETANSWER")) << naam;
    }

    const QDir map(site->map());
    const QStringList site_ = xmlelementen(map.filePath("web.config"));
    // No IIS runs in this test, so its settings are read as elements. The hidden segment refuses
    // paths with a part named data, and the denied sequence stops the names with a double colon.
    const QString webserver = "configuration/system.webServer";
    for (const QString& e : {webserver + "/httpProtocol/customHeaders/add name=X-Content-Type-Options value=nosniff",
                             webserver + "/security/requestFiltering/hiddenSegments/add segment=data",
                             webserver + "/security/requestFiltering/denyUrlSequences/add sequence=::"})
        EXPECT_TRUE(site_.contains(e)) << e.toStdString() << "\n" << site_.join('\n').toStdString();
    // With allowUnlisted=false IIS refuses each extension and verb that is not listed, so the
    // folder is also closed by a file of its own, apart from the rule in the site's root.
    const QStringList data = xmlelementen(map.filePath("data/web.config"));
    for (const QString& e : {webserver + "/security/requestFiltering/fileExtensions allowUnlisted=false",
                             webserver + "/security/requestFiltering/verbs allowUnlisted=false"})
        EXPECT_TRUE(data.contains(e)) << e.toStdString() << "\n" << data.join('\n').toStdString();
    QFile apache(map.filePath(".htaccess"));
    ASSERT_TRUE(apache.open(QIODevice::ReadOnly));
    EXPECT_TRUE(apache.readAll().contains("Header always set X-Content-Type-Options \"nosniff\""));
    QFile apachedata(map.filePath("data/.htaccess"));
    ASSERT_TRUE(apachedata.open(QIODevice::ReadOnly));
    // Apache reads this file for the folder it lies in, so the refusal goes along with the data
    // folder itself.
    EXPECT_TRUE(apachedata.readAll().contains("Require all denied"));
}
