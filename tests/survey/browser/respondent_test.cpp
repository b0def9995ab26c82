// A respondent answers the web version in headless Chromium: the site is the builder's zip,
// served by php -S; respondent.py drives the browser and reports each check it makes.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "enqbouwer.h"
#include "phpsite.h"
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

class Browser : public ::testing::Test {
protected:
    // Builds, packs and serves the survey's site, then runs the script in that mode and prints
    // its report. Returns its exit status, or -1 with the reason in `rapport` when it could not
    // run to its end.
    int doorloop(std::unique_ptr<tenquete> e, const QString& modus, QString& rapport)
    {
        e->bestandsnaam = QStringLiteral("/home/teacher/klas.poll");
        maakenquete(*e);
        const QString sleutel = nieuwewebsleutel();
        const twebuitvoer uit = maakwebsite(*e, kSessie, websleutelhash(sleutel));
        const QString zip = tmp.filePath(QStringLiteral("klas.zip"));
        QString fout;
        if (!pakwebversie(zip, uit.bestanden, fout)) {
            rapport = fout;
            return -1;
        }
        test::PhpSite site(zip);
        // No skip: the test suite installs php-cli, chromium, chromium-driver and python3-selenium.
        if (!site.draait()) {
            rapport = site.fout();
            return -1;
        }
        QJsonArray variabelen;
        for (const tvariabele& v : e->gegevens->variabelen())
            variabelen.append(v.naam);
        const QJsonObject instellingen{
            {"url", site.adres()},
            {"mode", modus},
            {"answers", test::fixture(QStringLiteral("everykind-survey-answers.txt"))},
            {"variables", variabelen},
            {"sessions", site.sessiemap()},
            {"sessionname", kSessie},
            {"identifier", e->identificatie},
            {"shots", test::renderFolder(QStringLiteral("survey"))},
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
            QCoreApplication::processEvents();
        }
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
            rapport = QString::fromUtf8(p.readAll()) + QStringLiteral("\n(stopped after four minutes)");
            return -1;
        }
        rapport = QString::fromUtf8(p.readAll());
        std::printf("%s", qPrintable(rapport));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir tmp;
};

} // namespace

TEST_F(Browser, TheRespondentsPathThroughTheEveryKindSurvey)
{
    QString rapport;
    const int uitkomst = doorloop(test::elkesoortenquete(), QStringLiteral("everykind"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}

TEST_F(Browser, ASurveyWithOnePageShowsSubmitAtOnceAndNoNavigation)
{
    auto e = test::legeenquete(true);
    test::voegpaginatoe(*e, QStringLiteral("Only"),
                        test::paginabouwer().tekst(QStringLiteral("Your name")).edit(QStringLiteral("1_name%1%1Your name")));
    QString rapport;
    const int uitkomst = doorloop(std::move(e), QStringLiteral("onepage"), rapport);
    EXPECT_EQ(uitkomst, 0) << (uitkomst < 0 ? rapport.toStdString() : "the checks that failed are above");
}
