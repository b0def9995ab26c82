/*
 * Turns the command-line arguments into program state: a setup, pending start files, model files
 * handed to installed readers, assignment texts, a lesson and the lesson pane's place.
 * leesparameters passes the arguments one by one to leesargument, which chooses by extension or,
 * without one, by word, number or letter. The results land in program-wide variables, so a later
 * argument can replace what an earlier one set. The pane's rectangle and visibility are applied
 * after the loop, and the start code is narrowed last.
 */
#include "shell/parameters.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <exception>
#include <optional>

#include "core/algprocs.h"
#include "core/inifile.h"
#include "core/mynet.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "core/dialogform.h"
#include "output/opdracht.h"
#include "platform/desktop/folders.h"

namespace pm {

tstartmodellen& startmodellen()
{
    // Built on the first call, so a subsystem can install its reader at start without depending on
    // the order in which static objects are constructed.
    static tstartmodellen m;
    return m;
}

QString programmamap()
{
    return QCoreApplication::applicationDirPath();
}

namespace {

// Pending start files by extension; their windows read them when they open.
struct tstartbestand {
    const char* extensie;
    QString* bestand;
};
const tstartbestand kStartbestanden[] = {
    {".kwf", &startbestandraster},        {".tre", &startbestandkansboom},    {".tree", &startbestandfreediagram},
    {".dt", &startbestandbeslis},         {".games", &startbestandgames},     {".sampling", &startbestandsampling2},
    {".prop", &startbestandsamplingprop}, {".mixed", &startbestandmixed},     {".ball", &startbestandballen},
    {".spin", &startbestandspinner},      {".roll", &startbestandrandomtest}, {".boot", &startbestandbootstrap},
    {".gok", &startbestandkiezen},        {".crs", &startbestandtabelboom},   {".mrk", &startbestandmarkov},
    {".dst", &startbestandverdeling},
};

QString mapdeel(const QString& naam)
{
    // Accepts both kinds of slash and keeps the last one: "data/x.sim" gives "data/", and a bare
    // "x.sim" gives an empty folder.
    const qsizetype i = std::max(naam.lastIndexOf(QChar('/')), naam.lastIndexOf(QChar('\\')));
    return i < 0 ? QString() : naam.left(i + 1);
}

// Makes the assignment on first use, so the slot stays empty when no argument needs it.
topdracht& opdracht()
{
    if (!huidigeopdracht)
        huidigeopdracht = topdracht::create();
    return *huidigeopdracht;
}

// The first text fills tekst1 and each later one goes to tekst2, so a third text replaces the
// second. The rvf flag is stored with the same slot and must move with it.
void opdrachttekst(const QString& naam, bool adres, bool rvf)
{
    std::unique_ptr<trtf> tekst;
    if (adres) {
        tekst = trtf::laadvanurl(naam); // tells the user when the address cannot be read
        tekst->linkbasis = naam;
    } else {
        tekst = trtf::create();
        tekst->naam = naam;
        // Links in a local text start from its folder, those in a downloaded text from its
        // address.
        tekst->linkbasis = QFileInfo(naam).absolutePath();
        // A file that cannot be read leaves an empty text in its place, as an address does.
        try {
            tekst->laadvanbestand(naam);
        } catch (const FileOpenError& e) {
            melding(QString::fromStdString(e.what()), QString(), mtError);
        }
    }
    topdracht& o = opdracht();
    if (!o.tekst1) {
        o.tekst1 = std::move(tekst);
        opdracht1rvf = rvf;
    } else {
        o.tekst2 = std::move(tekst);
        opdracht2rvf = rvf;
    }
}

// "L10" and the like: a field of the lesson pane's place in percent of the screen.
void panelletter(const QString& argument)
{
    // What follows the letter must be a whole percentage from 0 to 100; otherwise the field keeps
    // its earlier value.
    const std::optional<std::int32_t> n = leesrtlinteger(argument.mid(1));
    if (!n || *n < 0 || *n > 100)
        return;
    const QSize scherm = schermgrootte();
    const auto pixels = [&](int maat) {
        // Multiplies before dividing and rounds to whole pixels: L10 on a screen 1920 wide gives
        // 192.
        return static_cast<std::int32_t>(std::nearbyint(*n * static_cast<double>(maat) / 100.0));
    };
    switch (argument.at(0).toUpper().unicode()) {
    case 'L': vensterprocenten.left = pixels(scherm.width()); break;
    case 'T': vensterprocenten.top = pixels(scherm.height()); break;
    case 'W': vensterprocenten.width = pixels(scherm.width()); break;
    case 'H': vensterprocenten.height = pixels(scherm.height()); break;
    default: break;
    }
}

void leesargument(const QString& argument, bool& nietgetoond)
{
    const QString ext = extensie(argument).toLower();
    // This happens before the name is checked for existence, so the last argument with a dot,
    // other than an assignment text, decides the document folder.
    if (argument.contains(QChar('.')) && ext != QLatin1String(".rvf") && ext != QLatin1String(".rtf"))
        documentmap = mapdeel(argument);
    if (argument == QLatin1String("OCX"))
        ingebed = false;

    QString naam = argument;
    const bool adres = isnetadres(naam);
    const bool bestand = !adres && QFileInfo(naam).isFile();
    // Arguments without an extension are settled here, before the file test below. The order
    // matters: NOSHOW first, then a number as start code, and what remains is tried as a panel
    // letter such as W40.
    if (ext.isEmpty()) {
        if (argument.isEmpty())
            return;
        if (argument == QLatin1String("NOSHOW"))
            nietgetoond = true;
        else if (const auto code = leesrtlinteger(argument))
            startcode = *code;
        else
            panelletter(argument);
        return;
    }
    if (!adres && !bestand)
        return;

    if (ext == QLatin1String(".kws")) {
        huidigesetup = adres ? tsetup::leesbestandofurl(naam) : tsetup::leesbestand(naam);
        startbestandengeladen = true;
        return;
    }
    // These types are not read here; just the name is kept.
    for (const tstartbestand& s : kStartbestanden) {
        if (ext == QLatin1String(s.extensie)) {
            *s.bestand = naam;
            return;
        }
    }
    const tstartmodellen& m = startmodellen();
    if (ext == QLatin1String(".sim")) {
        if (m.simulatie)
            m.simulatie(naam, adres);
    } else if (ext == QLatin1String(".sample")) {
        if (m.sampling)
            m.sampling(naam, adres);
    } else if (ext == QLatin1String(".sample2")) {
        if (m.sampling2)
            m.sampling2(naam, adres);
    } else if (ext == QLatin1String(".poll")) {
        // The survey reader takes local files only; an address is passed over.
        if (bestand && m.enquete)
            m.enquete(naam);
    } else if (ext == QLatin1String(".rvf") || ext == QLatin1String(".rtf")) {
        opdrachttekst(naam, adres, ext == QLatin1String(".rvf"));
    } else if (ext == QLatin1String(".les")) {
        // The assignment is made before the lesson is read, so it exists even when opening the
        // lesson throws; the lesson already in place then stays.
        topdracht& o = opdracht();
        if (adres) {
            o.les = tles::laadvanurl(naam);
        } else {
            o.les = tles::laadvanbestand(naam);
            o.les->herstart();
        }
    }
}

} // namespace

void leesparameters()
{
    Tdialogform& dialogen = gedeeldedialogen();
    const QString map = writableFolder(programmamap());
    for (tgedeeldedialoog* d :
         {&dialogen.kwsOpenDialog, &dialogen.kwsSaveDialog, &dialogen.txtOpenDialog, &dialogen.txtSaveDialog})
        d->InitialDir = map;

    if (parameters) {
        bool nietgetoond = false;
        for (const QString& argument : *parameters) {
            // The guard stands inside the loop so that one failing document does not stop the
            // arguments after it.
            try {
                leesargument(argument, nietgetoond);
            } catch (const std::exception& e) {
                melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
            }
        }
        // Done after the loop because the panel letters and NOSHOW may stand before or after the
        // document they apply to.
        if (huidigeopdracht) {
            const tvensterprocenten& v = vensterprocenten;
            // Left and width become edges: left 192 and width 768 give a right edge of 960.
            huidigeopdracht->venster = {v.left, v.top, v.left + v.width, v.top + v.height};
            huidigeopdracht->toontaak = !nietgetoond;
        }
    }

    // Must come before the start code is replaced below, since the test needs the code as given.
    if (huidigesetup && startcode == 7000)
        tweedesetup = std::move(huidigesetup);
    // Two codes survive; every other value, 7000 included, becomes 15000.
    if (startcode != 8002 && startcode != 8006)
        startcode = 15000;
}

} // namespace pm
