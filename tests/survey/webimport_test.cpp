/*
 * Fetches the answers of a served survey site through the program's own fetch code and imports
 * them. The Beantwoord fixture builds a site, serves it with PHP and submits one respondent's
 * visit; its tests then differ in where the access key comes from: stored, typed or refused. The
 * WebFetch tests use a loopback server with fixed replies instead, so that the number and text of
 * the requests can be checked. Every test keeps its keys in a temporary data folder, which must be
 * in place before a key is stored or looked up.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/taal.h"
#include "enqbouwer.h"
#include "loopbackserver.h"
#include "phpsite.h"
#include "survey/enqvars.h"
#include "survey/maakenquete.h"
#include "survey/webantwoorden.h"
#include "survey/webroute.h"
#include "survey/webserver.h"
#include "survey/websleutel.h"
#include "testsupport.h"

using namespace pm;
using test::PhpSite;

namespace {

const QString kSessie = QStringLiteral("SESSIE47");

// Points XDG_DATA_HOME at a temporary folder, so that stored keys stay out of the user's own. The
// destructor's body restores the variable before the members are destroyed, so it never names a
// folder already deleted.
class PrivateDataFolder {
public:
    PrivateDataFolder() : vorige_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", map_.path().toLocal8Bit()); }
    ~PrivateDataFolder() { qputenv("XDG_DATA_HOME", vorige_); }

private:
    QTemporaryDir map_;
    QByteArray vorige_;
};

// Returns the index of the variable with this name, or -1. SetUp asserts on the result, because
// the index becomes the last number of the posted key id2f%1.
int variabele(const tsetup& g, const char* naam)
{
    for (int i = 0; i < g.variabelen().Count(); ++i)
        if (g.variabelen()[i].naam == QLatin1String(naam))
            return i;
    return -1;
}

// The every-kind survey's site, served, with one respondent's answers submitted.
class Beantwoord : public ::testing::Test {
protected:
    void SetUp() override
    {
        enquete = test::elkesoortenquete();
        maakenquete(*enquete);
        sleutel = nieuwewebsleutel();
        ASSERT_EQ(sleutel.size(), 64);
        // The site gets only the hash of the key. The key itself stays in the fixture for the
        // tests to store or type.
        const twebuitvoer uit = maakwebsite(*enquete, kSessie, websleutelhash(sleutel));
        const QString zip = tmp.filePath("klas.zip");
        QString fout;
        ASSERT_TRUE(pakwebversie(zip, uit.bestanden, fout)) << fout.toStdString();
        site = std::make_unique<PhpSite>(zip);
        ASSERT_TRUE(site->draait()) << site->fout().toStdString();
        const test::thttpantwoord start = site->get("/index.php");
        // A visit is the cookie and the token of one and the same index.php reply. Each post below
        // sends both.
        const QByteArray c = start.cookie(kSessie.toLatin1());
        ASSERT_FALSE(c.isEmpty());
        const QString bezoek = QRegularExpression(QStringLiteral("data-bezoek=\"([0-9a-f]+)\"")).match(QString::fromUtf8(start.inhoud)).captured(1);
        ASSERT_FALSE(bezoek.isEmpty());
        const int naam = variabele(*enquete->gegevens, "name");
        const int mening = variabele(*enquete->gegevens, "opinion");
        ASSERT_GE(naam, 0);
        ASSERT_GE(mening, 0);
        // The name and memo under test, and the answers the survey requires.
        for (const auto& [id, waarde] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("id2f%1").arg(naam), QString::fromUtf8("Zoë paid €5")},
                 {QStringLiteral("id2f%1").arg(mening), QStringLiteral("first\n)\n    [r8] => 2")},
                 {QStringLiteral("r8"), QStringLiteral("3")},
                 {QStringLiteral("id2f2"), QStringLiteral("14")},
                 {QStringLiteral("f13"), QStringLiteral("1")},
                 {QStringLiteral("f14"), QStringLiteral("2")}}) {
            const test::thttpantwoord a =
                site->post("/process_naam.php", {{"currentId", id}, {"currentVal", waarde}, {"bezoek", bezoek}}, c);
            ASSERT_EQ(a.status, 200) << id.toStdString() << ": " << a.inhoud.toStdString();
        }
        // The submission turns the answers held in the session into the one record that the tests
        // fetch.
        ASSERT_EQ(site->post("/verwerk.php", {{"bezoek", bezoek}}, c).status, 200);
    }

    QTemporaryDir tmp;
    PrivateDataFolder prive;
    std::unique_ptr<tenquete> enquete;
    QString sleutel;
    std::unique_ptr<PhpSite> site;
};

} // namespace

TEST_F(Beantwoord, TheStoredKeyFetchesTheAnswersWithoutAQuestion)
{
    QString fout;
    ASSERT_TRUE(bewaarwebsleutel(enquete->identificatie, sleutel, fout)) << fout.toStdString();
    // No typed text is queued: the stored key has to be enough, and asked() would list any
    // question.
    test::ScriptedDialogs dialogen;
    const twebantwoorden w = haalwebantwoorden(site->adres(), enquete->identificatie);
    ASSERT_TRUE(w.gelukt) << w.melding.toStdString();
    EXPECT_TRUE(dialogen.asked().empty());
    EXPECT_EQ(w.adres, site->adres() + "answers.php");

    tsetup& g = *enquete->gegevens;
    const tantwoordimport uit = importeerantwoorden(g, w.inhoud, enquete->identificatie, enquete->datumvariabele);
    EXPECT_EQ(uit.toegevoegd, 1);
    EXPECT_TRUE(dialogen.shown().empty()) << "the record is of this survey";
    ASSERT_EQ(g.personen().Count(), 1);
    tgegrecord w1, w2, w3;
    g.geefwaarde(g.variabelen()[variabele(g, "name")], &g.personen()[0], w1);
    g.geefwaarde(g.variabelen()[variabele(g, "opinion")], &g.personen()[0], w2);
    g.geefwaarde(g.variabelen()[8], &g.personen()[0], w3);
    EXPECT_EQ(w1.tekst, QString::fromUtf8("Zoë paid €5"));
    // The memo was sent with a line that looks like the end of a record and one that looks like an
    // r8 entry of 2. It must come back whole, line breaks included, while r8 stays the 3 that was
    // posted.
    EXPECT_EQ(w2.tekst, "first\n)\n    [r8] => 2");
    EXPECT_EQ(w3.intwaarde, 3) << "the record's own r8 keeps its value";
}

TEST_F(Beantwoord, WithoutAStoredKeyTheUserIsAskedOnceAndAnAcceptedKeyIsStored)
{
    // Nothing is stored under this identifier yet, so the fetch has to ask. The typed key is
    // written to disk only because the site accepted it; the next test shows that a refused one
    // leaves no file.
    test::ScriptedDialogs dialogen;
    dialogen.type(sleutel);
    const twebantwoorden w = haalwebantwoorden(site->adres(), enquete->identificatie);
    ASSERT_TRUE(w.gelukt) << w.melding.toStdString();
    ASSERT_EQ(dialogen.asked().size(), 1u);
    EXPECT_TRUE(dialogen.asked()[0].contains("refused the access key"));
    EXPECT_EQ(opgeslagenwebsleutel(enquete->identificatie), sleutel);
    const QFileInfo f(websleutelbestand(enquete->identificatie));
    // Masks out the rights of group and others. An empty set left over means that the key file
    // opens for its owner alone.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                 | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(w.inhoud.contains("[identifier] => " + enquete->identificatie.toUtf8()));
}

TEST_F(Beantwoord, ARefusedKeyIsReportedAndNotStored)
{
    test::ScriptedDialogs dialogen;
    dialogen.type(QString(64, QLatin1Char('0')));
    const twebantwoorden w = haalwebantwoorden(site->adres(), enquete->identificatie);
    EXPECT_FALSE(w.gelukt);
    // After a refused key there is no second question: the fetch ends with a message, and the next
    // one starts without a stored key.
    EXPECT_EQ(dialogen.asked().size(), 1u);
    EXPECT_EQ(w.melding, "The web version refused the access key");
    EXPECT_FALSE(QFileInfo::exists(websleutelbestand(enquete->identificatie)));
}

TEST(WebFetch, ARedirectOfTheAnswersPageIsNotFollowed)
{
    PrivateDataFolder prive;
    const QString id = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    QString fout;
    ASSERT_TRUE(bewaarwebsleutel(id, QString(64, QLatin1Char('a')), fout));
    test::LoopbackServer server;
    server.route("/s/answers.php", "HTTP/1.1 302 Found\r\nLocation: /t/answers.php\r\nContent-Length: 0\r\n"
                                   "Connection: close\r\n\r\n");
    // The target would hand out a readable record, so a client that followed the redirect would
    // succeed here and show up as a second request.
    server.route("/t/answers.php", test::LoopbackServer::ok("Array\n(\n    [f1] => 1\n)\n"));
    const twebantwoorden w = haalwebantwoorden(server.url("/s"), id);
    EXPECT_FALSE(w.gelukt);
    EXPECT_EQ(server.requests(), 1) << "the key reached a second address";
    EXPECT_TRUE(server.lastRequest().startsWith("POST /s/answers.php "));
    EXPECT_EQ(w.melding, "File " + server.url("/s/answers.php") + " does not exist");
}

TEST(WebFetch, AnEarlierSiteIsReadFromItsPublicFileWithoutTheKey)
{
    PrivateDataFolder prive;
    const QString id = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    QString fout;
    ASSERT_TRUE(bewaarwebsleutel(id, QString(64, QLatin1Char('a')), fout));
    test::LoopbackServer server;
    // There is no route for answers.php, so the fetch needs two requests: the answers page first,
    // then the data file of an earlier site.
    server.route("/s/data/datafile.txt", test::LoopbackServer::ok("Array\n(\n    [f1] => 1\n)\n"));
    test::ScriptedDialogs dialogen;
    const twebantwoorden w = haalwebantwoorden(server.url("/s/"), id);
    ASSERT_TRUE(w.gelukt) << w.melding.toStdString();
    EXPECT_EQ(server.requests(), 2);
    EXPECT_TRUE(server.lastRequest().startsWith("GET /s/data/datafile.txt "));
    // The stored key is a row of a's, so four of them in the request would betray it.
    EXPECT_FALSE(server.lastRequest().contains("aaaa"));
    EXPECT_TRUE(dialogen.asked().empty());
    EXPECT_EQ(w.inhoud, "Array\n(\n    [f1] => 1\n)\n");
}
