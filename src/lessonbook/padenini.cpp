#include "lessonbook/padenini.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "core/inifile.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/wachtwoord.h"
#include "lessonbook/boek.h"
#include "lessonbook/programmamap.h"
#include "platform/codepage.h"

namespace pm::lessonbook {

tpaden paden;

namespace {
const QString kSectie = QStringLiteral("PATHBINDER");

struct tsleutel {
    const char* naam;
    const char* standaard;
};
constexpr std::array<tsleutel, aantalprogrammas> kSleutels{{
    {"CC", "CC.EXE"},
    {"RVF", "Textloom.exe"},
    {"MAKECOURSEFOLIO", "Quizforge"},
    {"QUORVEL", "QUORVEL.EXE"},
    {"THOUGHTWEB", "Thoughtweb.exe"},
    {"KAART", "Atlaslook"},
    {"VRAGEN", "Lessons"},
    {"POLL", "pellimor"},
}};

// The hashed form of the author word, as twachtwoord stores it: the word itself is kept nowhere.
const QString kAuteurwoordhash =
    QStringLiteral("{PBKDF2-SHA256}600000$FPC4szOzXDJroV8mcoTlXA==$eQ1PcKGVDr0jDCHj5fNENx0/4DAJLTXtPypLg+SMRQY=");
} // namespace

const char* sleutelnaam(tprogramma p)
{
    return kSleutels[p].naam;
}
QString standaardpad(tprogramma p)
{
    return QString::fromLatin1(kSleutels[p].standaard);
}

tpaden::tpaden() : auteurwoord(kAuteurwoordhash)
{
    // The expanded forms wait for leespadenini: before the application runs there is no folder.
    for (int i = 0; i < aantalprogrammas; ++i)
        opgeslagen[i] = standaardpad(tprogramma(i));
}

void tpaden::vernieuwvolledig()
{
    const QString m = programmamap();
    for (int i = 0; i < aantalprogrammas; ++i)
        volledig[i] = volledigenaam(opgeslagen[i], m);
}

bool tpaden::isauteurwoord(const QString& tekst) const
{
    // An empty value would make twachtwoord pass every text, the old form would keep the word in
    // the clear: only the hashed form is compared.
    const twachtwoord w = twachtwoord::uitopgeslagen(auteurwoord);
    return w.gehasht() && w.klopt(tekst);
}

QString padenini()
{
    return programmamap() + QStringLiteral("guide.INI");
}

void leespadenini()
{
    const tinifile ini = tinifile::vanbestand(padenini());
    for (int i = 0; i < aantalprogrammas; ++i)
        paden.opgeslagen[i] =
            ini.readstring(kSectie, QString::fromLatin1(kSleutels[i].naam), standaardpad(tprogramma(i)));
    paden.menu = ini.readinteger(kSectie, QStringLiteral("menupathbinder"), 1) != 0 ? 1 : 0;
    paden.bewaarrelatief = ini.readinteger(kSectie, QStringLiteral("BEWAARRELATIEF"), 0) != 0 ? 1 : 0;
    paden.auteurwoord = ini.readstring(kSectie, QStringLiteral("AUTEURWOORD"), kAuteurwoordhash);
    paden.updatemap = ini.readstring(kSectie, QStringLiteral("UPDATEFOLDER"), QString());
    paden.sommenhuisadres = ini.readstring(kSectie, QStringLiteral("SOMMENHUIS"), QString());
    paden.algebrawerkadres = ini.readstring(kSectie, QStringLiteral("ALGEBRAWERK"), QString());
    paden.wiskundepleinadres = ini.readstring(kSectie, QStringLiteral("WISKUNDEPLEIN"), QString());
    paden.vragenbestand = ini.readstring(kSectie, QStringLiteral("VRAGENBESTAND"), QString());
    paden.vernieuwvolledig();
}

bool bewaarpadenini()
{
    const QString naam = padenini();
    tinifile ini = tinifile::vanbestand(naam);
    // The file is Windows-1252: a path it cannot hold is saved with "?" and said once.
    int verloren = 0;
    QString eerste;
    const auto schrijf = [&](tprogramma p) {
        bool verlies = false;
        encode1252(paden.opgeslagen[p], &verlies);
        if (verlies && verloren++ == 0)
            eerste = paden.opgeslagen[p];
        ini.writestring(kSectie, QString::fromLatin1(kSleutels[p].naam), paden.opgeslagen[p]);
    };
    schrijf(pCC);
    schrijf(pQUORVEL);
    schrijf(pTHOUGHTWEB);
    schrijf(pKAART);
    schrijf(pVRAGEN);
    ini.writeinteger(kSectie, QStringLiteral("MENUPATHBINDER"), paden.menu ? 1 : 0);
    ini.writeinteger(kSectie, QStringLiteral("BEWAARRELATIEF"), paden.bewaarrelatief ? 1 : 0);
    schrijf(pRVF);
    schrijf(pMAKECOURSEFOLIO);
    schrijf(pPOLL);
    try {
        ini.bewaar(naam);
    } catch (const IniWriteError&) {
        melding(QStringLiteral("Saving does not work. The file guide"), QString(), mtCustom, mbOK);
        return false;
    }
    meldverlorenteksten(naam, verloren, eerste);
    paden.vernieuwvolledig();
    return true;
}

bool isuitvoerbaar(const QString& bestand)
{
    const QFileInfo f(bestand);
    return !bestand.isEmpty() && f.isFile() && f.isExecutable();
}

namespace {
bool aanvaardbaar(const QFileInfo& gevonden, double vroegste)
{
    const QFileInfo doel(gevonden.canonicalFilePath());
    if (!doel.isFile() || !doel.isExecutable())
        return false;
    if (doel.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return false;
    return naardatumtijd(doel.lastModified()) > vroegste;
}

bool naampast(const QString& kandidaat, const QString& gezocht)
{
    if (kandidaat.compare(gezocht, Qt::CaseInsensitive) == 0)
        return true;
    if (!gezocht.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        return false;
    return kandidaat.compare(gezocht.left(gezocht.size() - 4), Qt::CaseInsensitive) == 0;
}
} // namespace

QString zoekprogramma(const QString& naam, double vroegste)
{
    if (naam.isEmpty())
        return QString();
    QStringList mappen{programmamap()};
    for (const QString& m : qEnvironmentVariable("PATH").split(QChar(':'), Qt::SkipEmptyParts))
        mappen << m;
    for (const QString& m : mappen) {
        const QDir map(m);
        const QFileInfoList lijst = map.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& f : lijst)
            if (naampast(f.fileName(), naam) && aanvaardbaar(f, vroegste))
                return f.absoluteFilePath();
    }
    return QString();
}

void zoekprogrammas(const tstartplanning& boek)
{
    const tgebruikt g = gebruikteprogrammas(boek);
    const auto zoek = [](bool gebruikt, tprogramma p, const QString& programma) {
        if (!gebruikt || QFileInfo::exists(paden.volledig[p]))
            return;
        const QString gevonden = zoekprogramma(programma);
        if (gevonden.isEmpty())
            return;
        paden.opgeslagen[p] = gevonden;
        bewaarpadenini();
    };
    zoek(g.statistiek, pQUORVEL, QStringLiteral("QUORVEL.EXE"));
    zoek(g.grafiek, pCC, QStringLiteral("CC.EXE"));
}

QString statistiekprogramma(const tstarter& item)
{
    if (item.hoofdprogramma == 1 && isuitvoerbaar(paden.volledig[pQUORVEL]))
        return paden.volledig[pQUORVEL];
    return paden.volledig[pPOLL];
}

} // namespace pm::lessonbook
