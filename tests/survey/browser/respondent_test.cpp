// A respondent answers the web version in headless Chromium: the site is the builder's zip,
// served by php -S; respondent.py drives the browser and reports each check it makes. The answers
// it submits are then imported and held against the same answers given on screen.
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/vars.h"
#include "enqbouwer.h"
#include "invuldriver.h"
#include "phpsite.h"
#include "survey/enqvars.h"
#include "survey/gui/enqwebfile.h"
#include "survey/gui/toonenquete.h"
#include "survey/maakenquete.h"
#include "survey/webserver.h"
#include "survey/websleutel.h"
#include "testsupport.h"

using namespace pm;

namespace {

const QString kSessie = QStringLiteral("SESSIE42");

// Debian's own interpreter, which python3-selenium is installed for.
QString python()
{
    if (QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The user's private data folder, where the builder stores the access key, for one test.
class PrivateDataFolder {
public:
    PrivateDataFolder() : vorige_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", map_.path().toLocal8Bit()); }
    ~PrivateDataFolder() { qputenv("XDG_DATA_HOME", vorige_); }

private:
    QTemporaryDir map_;
    QByteArray vorige_;
};

// A case as the user reads it, one text per variable: whole numbers and labels as numbers,
// "*" when missing, a Multiple-response value as the letters of its members.
QStringList gevaltekst(const tsetup& g, const tpersoon& p)
{
    QStringList uit;
    for (const tvariabele& v : g.variabelen()) {
        QString t;
        bool numeriek = false, vast = false;
        if (v.soort == soortLabel || v.soort == soortInteger) {
            t = p.geheel(v) == ontbrekendint ? QStringLiteral("*") : QString::number(p.geheel(v));
        } else if (v.soort == soortMultiple) {
            for (int m = 0; m < 64; ++m)
                if (p.set(v).bevat(m)) t += codealfabet[m];
        } else {
            g.geeftekst(&v, p, t, numeriek, vast);
        }
        uit << t;
    }
    return uit;
}

class Browser : public ::testing::Test {
protected:
    // Builds, packs and serves the survey's site, then runs the script in that mode and prints
    // its report. Returns its exit status, or -1 with the reason in `rapport` when it could not
    // run to its end.
    // `daarna` runs while the site still serves, once the script has ended well.
    int doorloop(tenquete& e, const QString& modus, QString& rapport, const QString& sleutel = nieuwewebsleutel(),
                 const std::function<void(const QString& adres)>& daarna = {})
    {
        if (e.bestandsnaam.isEmpty()) e.bestandsnaam = QStringLiteral("/home/teacher/klas.poll");
        if (!e.gegevens) maakenquete(e);
        const twebuitvoer uit = maakwebsite(e, kSessie, websleutelhash(sleutel));
        const QString zip = tmp.filePath(QStringLiteral("klas.zip"));
        QString fout;
        if (!pakwebversie(zip, uit.bestanden, fout)) {
            rapport = fout;
            return -1;
        }
        test::PhpSite site(zip, werkers, phpinstellingen);
        // No skip: the test suite installs php-cli, chromium, chromium-driver and python3-selenium.
        if (!site.draait()) {
            rapport = site.fout();
            return -1;
        }
        QJsonArray variabelen;
        for (const tvariabele& v : e.gegevens->variabelen())
            variabelen.append(v.naam);
        const QJsonObject instellingen{
            {"url", site.adres()},
            {"mode", modus},
            {"answers", test::fixture(QStringLiteral("everykind-survey-answers.txt"))},
            {"variables", variabelen},
            {"sessions", site.sessiemap()},
            {"sessionname", kSessie},
            {"identifier", e.identificatie},
            {"shots", test::renderFolder(QStringLiteral("survey"))},
            {"visits", bezoeken},
        };
        const QString json = tmp.filePath(QStringLiteral("respondent.json"));
        QFile f(json);
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(instellingen).toJson()) < 0) {
            rapport = QStringLiteral("cannot write ") + json;
            return -1;
        }
        f.close();

        if (python().isEmpty()) {
            rapport = QStringLiteral("python3 is missing");
            return -1;
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("PM_ANSWERS_KEY"), sleutel);
        p.setProcessEnvironment(omgeving);
        p.start(python(), {QStringLiteral(PM_RESPONDENT_SCRIPT), json});
        if (!p.waitForStarted(10000)) {
            rapport = QStringLiteral("python3 does not start: ") + p.errorString();
            return -1;
        }
        // The event loop keeps reading the server's log while the browser works.
        QDeadlineTimer tot(240000);
        while (p.state() != QProcess::NotRunning && !tot.hasExpired()) {
            p.waitForFinished(50);
            QApplication::processEvents();
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            rapport = QString::fromUtf8(p.readAll()) + QStringLiteral("\n(stopped after four minutes)");
            return -1;
        }
        rapport = QString::fromUtf8(p.readAll());
        std::printf("%s", qPrintable(rapport));
        const int uitkomst = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        if (uitkomst == 0 && daarna) daarna(site.adres());
        return uitkomst;
    }

    // An answer page that takes its time, as on a slow network: the respondent is quicker.
    void tragebeantwoording()
    {
        const QString pad = tmp.filePath(QStringLiteral("traag.php"));
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?php if (basename($_SERVER['SCRIPT_FILENAME']) === 'process_naam.php') usleep(400000);\n");
        f.close();
        phpinstellingen << QStringLiteral("auto_prepend_file=") + pad;
    }

    QTemporaryDir tmp;
    QStringList phpinstellingen;
    int werkers = 0;
    int bezoeken = 1;
};

} // namespace

TEST_F(Browser, TheRespondentsPathThroughTheEveryKindSurvey)
{
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("everykind"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

// A second tab, or the computer passed on, opens the questionnaire while the first tab is open.
TEST_F(Browser, TheQuestionnaireOpenedAgainTellsTheFirstTabAndKeepsOnlyTheNewVisit)
{
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("twotabs"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

TEST_F(Browser, ASurveyWithOnePageShowsSubmitAtOnceAndNoNavigation)
{
    auto e = test::legeenquete(true);
    test::voegpaginatoe(*e, QStringLiteral("Only"),
                        test::paginabouwer().tekst(QStringLiteral("Your name")).edit(QStringLiteral("1_name%1%1Your name")));
    QString rapport;
    const int uitkomst = doorloop(*e, QStringLiteral("onepage"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

// One respondent's answers given on screen (case A) and in the web version, fetched from the site
// with the key the builder stored and imported through "Import data" (case B): the same case,
// but for what the two forms record differently.
TEST_F(Browser, TheWebAnswersImportedEqualTheSameAnswersGivenOnScreen)
{
    PrivateDataFolder prive;
    test::ScriptedDialogs dialogen;
    const struct Opruimen {
        ~Opruimen() { huidigeenquete.reset(); }
    } opruimen;
    huidigeenquete = test::elkesoortenquete();
    tenquete& e = *huidigeenquete;
    e.bestandsnaam = tmp.filePath(QStringLiteral("klas.poll"));
    maakenquete(e);
    ASSERT_TRUE(e.bewaar(e.bestandsnaam));
    QString fout;
    const QString sleutel = websleutel(e.identificatie, fout);
    ASSERT_FALSE(sleutel.isEmpty()) << fout.toStdString();

    const tsetup& g = *e.gegevens;
    QStringList namen;
    for (const tvariabele& v : g.variabelen()) namen << v.naam;
    QStringList a;
    {
        Ttoonenqueteform f;
        f.start();
        f.startvragen();
        f.PREPAREFORM();
        f.setWindowState(Qt::WindowNoState);
        f.resize(1024, 768);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(test::beantwoord(f, test::elkesoortantwoorden()), QStringList{});
        ASSERT_EQ(g.personen().Count(), 1);
        a = gevaltekst(g, g.personen()[0]);
    }
    ASSERT_EQ(a.size(), namen.size());
    EXPECT_EQ(a[namen.indexOf("name")], QString::fromUtf8("Zoë paid €5"));
    EXPECT_EQ(a[namen.indexOf("opinion")], "Fine\n)\n    [r8] => 2");

    QStringList b;
    bool geimporteerd = false;
    QString rapport;
    const int uitkomst = doorloop(e, QStringLiteral("everykind"), rapport, sleutel, [&](const QString& adres) {
        Tenqwebfileform f(e);
        f.Edit1->setText(adres);
        EXPECT_TRUE(f.CheckBox1->isChecked()) << "Delete old data is the default";
        f.show();
        QTest::mouseClick(f.OKBtn, Qt::LeftButton);
        geimporteerd = f.result() == QDialog::Accepted;
        if (g.personen().Count() == 1) b = gevaltekst(g, g.personen()[0]);
    });
    ASSERT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
    ASSERT_TRUE(geimporteerd) << dialogen.lastText().toStdString();
    EXPECT_TRUE(dialogen.asked().empty()) << "the stored key is used without a question";
    EXPECT_EQ(dialogen.lastText(), "Added 1 persons");
    ASSERT_EQ(b.size(), namen.size()) << "Delete old data leaves the imported case alone";

    // The site dates by the server's clock in UTC.
    const QDate vandaag = QDate::currentDate(), webvandaag = QDateTime::currentDateTimeUtc().date();
    const struct {
        const char* variabele;
        QString opscherm, web;
        const char* waarom;
    } verschillen[] = {
        {"Date", QLocale::system().toString(vandaag, QLocale::ShortFormat), webvandaag.toString(QStringLiteral("dd/MM/yyyy")),
         "the system's short date on screen, d/m/Y from the web, both today"},
        {"mark", QStringLiteral("8"), QStringLiteral("*"), "the slider has no web form"},
    };
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const auto* verschil = std::find_if(std::begin(verschillen), std::end(verschillen),
                                            [&](const auto& v) { return namen[i] == QLatin1String(v.variabele); });
        if (verschil != std::end(verschillen)) {
            EXPECT_EQ(a[i], verschil->opscherm) << verschil->waarom;
            EXPECT_EQ(b[i], verschil->web) << verschil->waarom;
        } else {
            EXPECT_EQ(b[i], a[i]) << "variable " << i << " " << namen[i].toStdString();
        }
    }
}

// The field being typed in is left by clicking Submit: its answer is on its way as the page
// submits. Many visits in a row, with the answer page slower than the click.
TEST_F(Browser, SubmitClickedFromAFieldWaitsForItsAnswerAndStoresIt)
{
    tragebeantwoording();
    werkers = 4;
    bezoeken = 12;
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("submitrace"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

// The browser's own test tools stand in for a proxy that drops the answer posts.
TEST_F(Browser, ABlockedAnswerIsToldAndSentAgainWithSubmit)
{
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("failedpost"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

TEST_F(Browser, ARefusedChangePutsTheKeptAnswerBackOnScreen)
{
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("refused"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

TEST_F(Browser, BackFromAnotherAddressShowsWhatTheVisitHolds)
{
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("back"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

// A page on another port of the host frames the questionnaire and shows it as a picture.
TEST_F(Browser, APageElsewhereThatFramesTheQuestionnaireLeavesTheVisitAlone)
{
    QString rapport;
    auto e = test::elkesoortenquete();
    const int uitkomst = doorloop(*e, QStringLiteral("framed"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}
