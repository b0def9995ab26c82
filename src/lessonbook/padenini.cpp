#include "lessonbook/padenini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <optional>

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

QString programmapadenini()
{
    return programmamap() + QStringLiteral("guide.INI");
}

QString gebruikerspadenini()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Coursefolio/guide.INI");
}

QString padenini()
{
    const QString eigen = gebruikerspadenini();
    return QFileInfo::exists(eigen) ? eigen : programmapadenini();
}

namespace {
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

struct tguide {
    tinifile ini;
    bool utf8 = false; // read as UTF-8, as Linux editors write it
    bool bom = false;
};

// The text of bytes read as UTF-8: marked as such, or valid UTF-8 holding more than ASCII. Any
// other file is Windows-1252, as the companion's files always were.
std::optional<QString> utf8tekst(const QByteArray& alles)
{
    const bool bom = alles.startsWith(kBom);
    const QByteArray inhoud = bom ? alles.mid(kBom.size()) : alles;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString tekst = utf8(inhoud);
    if (utf8.hasError())
        return std::nullopt;
    if (!bom && std::none_of(inhoud.begin(), inhoud.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return std::nullopt;
    return tekst;
}

tguide leesguide(const QString& naam)
{
    tguide g;
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        return g;
    const QByteArray alles = f.readAll();
    if (const std::optional<QString> tekst = utf8tekst(alles)) {
        g.utf8 = true;
        g.bom = alles.startsWith(kBom);
        g.ini = tinifile::vanunicode(*tekst);
    } else {
        g.ini = tinifile::vantekst(alles);
    }
    return g;
}

// Blanks around a value are the hand editor's, never part of a path.
QString leeswaarde(const tinifile& ini, const QString& sleutel, const QString& standaard)
{
    return ini.readstring(kSectie, sleutel, standaard).trimmed();
}

std::uint8_t leesvlag(const tinifile& ini, const QString& sleutel, std::int32_t standaard)
{
    return leesrtlinteger(leeswaarde(ini, sleutel, QString())).value_or(standaard) != 0 ? 1 : 0;
}

// Empty when written; otherwise the file's name and why it failed.
QString schrijfguide(const QString& naam, const QByteArray& bytes)
{
    QSaveFile f(naam);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return QString();
    return naam + QStringLiteral(": ") + f.errorString();
}
} // namespace

void leespadenini()
{
    const tinifile ini = leesguide(padenini()).ini;
    for (int i = 0; i < aantalprogrammas; ++i)
        paden.opgeslagen[i] = leeswaarde(ini, QString::fromLatin1(kSleutels[i].naam), standaardpad(tprogramma(i)));
    paden.menu = leesvlag(ini, QStringLiteral("menupathbinder"), 1);
    paden.bewaarrelatief = leesvlag(ini, QStringLiteral("BEWAARRELATIEF"), 0);
    paden.auteurwoord = leeswaarde(ini, QStringLiteral("AUTEURWOORD"), kAuteurwoordhash);
    paden.updatemap = leeswaarde(ini, QStringLiteral("UPDATEFOLDER"), QString());
    paden.sommenhuisadres = leeswaarde(ini, QStringLiteral("SOMMENHUIS"), QString());
    paden.algebrawerkadres = leeswaarde(ini, QStringLiteral("ALGEBRAWERK"), QString());
    paden.wiskundepleinadres = leeswaarde(ini, QStringLiteral("WISKUNDEPLEIN"), QString());
    paden.vragenbestand = leeswaarde(ini, QStringLiteral("VRAGENBESTAND"), QString());
    paden.vernieuwvolledig();
}

bool bewaarpadenini()
{
    // The user's copy, once there, is the one read: changes go there too.
    const QString gebruiker = gebruikerspadenini();
    const bool eigenkopie = QFileInfo::exists(gebruiker);
    tguide g = leesguide(eigenkopie ? gebruiker : programmapadenini());
    tinifile& ini = g.ini;
    const auto schrijf = [&](tprogramma p) {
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
    // A text Windows-1252 cannot hold turns the file into UTF-8, marked so other editors know;
    // so do Windows-1252 bytes that would read back as UTF-8.
    const QString tekst = ini.naarunicode();
    bool verlies = false;
    QByteArray bytes = encode1252(tekst, &verlies);
    if (g.utf8 || verlies || utf8tekst(bytes))
        bytes = (g.bom || !g.utf8 ? kBom : QByteArray()) + tekst.toUtf8();
    QStringList fouten;
    const auto probeer = [&](const QString& naam) {
        const QString fout = schrijfguide(naam, bytes);
        if (!fout.isEmpty())
            fouten << fout;
        return fout.isEmpty();
    };
    // An installed program's folder is closed to its users: their own settings folder takes it.
    bool gelukt = eigenkopie ? probeer(gebruiker) : probeer(programmapadenini());
    if (!gelukt && !eigenkopie) {
        QDir().mkpath(mapvan(gebruiker));
        gelukt = probeer(gebruiker);
    }
    if (!gelukt) {
        melding(QStringLiteral("Saving does not work. The file guide.INI cannot be written:\r") + fouten.join(QChar('\r')),
                QString(), mtCustom, mbOK);
        return false;
    }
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

// In the program's own folder lies its installation: there "CC.EXE" may be "cc" or "CC".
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
    if (naam.isEmpty() || naam.contains(QChar('/')))
        return QString();
    const QDir eigen(programmamap());
    for (const QFileInfo& f : eigen.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (naampast(f.fileName(), naam) && aanvaardbaar(f, vroegste))
            return f.absoluteFilePath();
    // Elsewhere only the name as written: a system "cc" is no graphing program.
    for (const QString& m : qEnvironmentVariable("PATH").split(QChar(':'), Qt::SkipEmptyParts)) {
        const QFileInfo f(QDir(m).filePath(naam));
        if (aanvaardbaar(f, vroegste))
            return f.absoluteFilePath();
    }
    return QString();
}

void zoekprogrammas(const tstartplanning& boek)
{
    const tgebruikt g = gebruikteprogrammas(boek);
    const auto zoek = [](bool gebruikt, tprogramma p, const QString& programma) {
        if (!gebruikt || isuitvoerbaar(paden.volledig[p]))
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
