/*
 * Puts the program's global separators, screen size and random generator into a known state for
 * tests, finds their folders and answers dialogs from a script. Separators and ScriptedDialogs
 * save what they replace and put it back on destruction, so overlapping ones must end in reverse
 * order. initProgramForTests restores nothing.
 */
#include "testsupport.h"

#include "core/vars.h"
#include "platform/random.h"

#include <QDir>
#include <iostream>
#include <QSet>
#include <QCoreApplication>

namespace pm::test {

void initProgramForTests()
{
    initvars(1024);
    decimaalteken = QChar('.');
    startdecimaalteken = QChar('.');
    duizendtalteken = QChar(',');
    datumscheidingsteken = QChar('-');
    programRandom().seed(20261221);
}

Separators::Separators(QChar decimaal, QChar duizendtal)
    : decimaal_(decimaalteken), start_(startdecimaalteken), duizendtal_(duizendtalteken)
{
    decimaalteken = decimaal;
    startdecimaalteken = decimaal;
    duizendtalteken = duizendtal;
}

Separators::~Separators()
{
    // Restored from separate copies, as the two decimal marks may have differed before.
    decimaalteken = decimaal_;
    startdecimaalteken = start_;
    duizendtalteken = duizendtal_;
}

QString fixture(const QString& name)
{
    QString dir = qEnvironmentVariable("PM_FIXTURES");
    // A variable set to nothing counts as unset.
    if (dir.isEmpty())
        dir = QStringLiteral(PM_FIXTURE_DIR);
    return QDir(dir).filePath(name);
}

QString renderFolder(const QString& sub)
{
    QString dir = qEnvironmentVariable("PM_RENDER_DIR");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../renders"));
    // Folding ".." gives each folder one spelling in told: /b/tests/../renders with sub "x"
    // becomes /b/renders/x.
    dir = QDir::cleanPath(sub.isEmpty() ? dir : QDir(dir).filePath(sub));
    QDir().mkpath(dir);
    static QSet<QString> told;
    if (!told.contains(dir)) {
        told.insert(dir);
        std::cout << "[ renders  ] " << dir.toStdString() << std::endl;
    }
    return dir;
}

ScriptedDialogs::ScriptedDialogs()
{
    previousMelding_ = zetmeldingresponder([this](const tmelding& m) {
        shown_.push_back(m);
        if (answers_.empty())
            return voorzichtigantwoord(m.knoppen);
        int r = answers_.front();
        answers_.pop_front();
        return r;
    });
    previousInvoer_ = zetinvoerresponder([this](const QString&, const QString& vraag, QString& waarde) {
        asked_.push_back(vraag);
        // Cancelling leaves waarde untouched; the question is already recorded.
        if (typed_.empty())
            return false;
        waarde = typed_.front();
        typed_.pop_front();
        return true;
    });
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Both lambdas hold this, so they must be replaced before the queues they use are destroyed.
    zetmeldingresponder(std::move(previousMelding_));
    zetinvoerresponder(std::move(previousInvoer_));
}

} // namespace pm::test
