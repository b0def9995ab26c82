// The data commands of the fill-in window's start page: the response data set in the data
// window, as a data file, an Excel sheet or tab-separated text, merged with another copy of the
// survey, or deleted.
#include <QFileInfo>
#include <QPushButton>

#include "core/dialogform.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "output/woordform.h"
#include "core/gui/modaal.h"
#include "survey/enqgegevens.h"
#include "survey/enqvars.h"
#include "survey/gui/enqkoppel.h"
#include "survey/gui/toonenquete.h"

namespace pm {

namespace {

// What the data window offers that would change the variables or the respondents' file.
const QStringList enqueteverborgen = {
    QStringLiteral("BitBtn6"),
    QStringLiteral("BitBtn7"),
    QStringLiteral("Nieuwbestand1"),
    QStringLiteral("Openenbestand1"),
    QStringLiteral("ImportExcelbestand1"),
    QStringLiteral("Variabelen1"),
    QStringLiteral("Omrekenen1"),
    QStringLiteral("Hercoderen1"),
    QStringLiteral("Hercoderen2"),
    QStringLiteral("Koppelen1"),
    QStringLiteral("Importeren1"),
    QStringLiteral("aggregatie1"),
    QStringLiteral("Datumvariabele1"),
    QStringLiteral("Multipunt1"),
    QStringLiteral("Datatransformatie1"),
    QStringLiteral("Exporteren1"),
    QStringLiteral("Uitvoer3"),
    QStringLiteral("Verwijderenrecords1"),
    QStringLiteral("Verwijderennietgeselecteerderecords1"),
    QStringLiteral("Steekproeftrekken1"),
    QStringLiteral("Steekproeventrekken1"),
    QStringLiteral("Tijdreeks1"),
    QStringLiteral("Lorentzkromme1"),
    QStringLiteral("oevoegenrecords1"),
    QStringLiteral("Sluiten1"),
};

// Puts the response data set back in the survey and the previous data set back in
// huidigesetup, also when the data window ends in an exception.
struct tbekijken {
    tenquete& enquete;
    std::unique_ptr<tsetup> vorige;
    ~tbekijken()
    {
        if (!enquete.gegevens)
            enquete.gegevens = std::move(huidigesetup);
        huidigesetup = std::move(vorige);
    }
};

} // namespace

void Ttoonenqueteform::oonresultaten1Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    tenquete& e = *huidigeenquete;
    std::unique_ptr<tsetup> kopie = kopieviastroom(*e.gegevens);
    // Only what the data window changes counts as a change of the survey's answers.
    const std::uint8_t wasgewijzigd = e.gegevens->gewijzigd;
    e.gegevens->gewijzigd = 0;
    const tsetup* bekeken = e.gegevens.get();
    {
        tbekijken terug{e, std::move(huidigesetup)};
        huidigesetup = std::move(e.gegevens);
        // Answers never saved as a data file of their own are named after their survey while
        // they are shown, so that the data window and its views say whose answers they are.
        const QString eigennaam = huidigesetup->bestandsnaam;
        const QString getoondenaam = QFileInfo(e.bestandsnaam).fileName();
        if (eigennaam.isEmpty())
            huidigesetup->bestandsnaam = getoondenaam;
        verdwijneditor();
        {
            Tppnform venster(this);
            venster.sluiten = false;
            venster.enquetedata = true;
            venster.prepareform();
            venster.prepareformulier();
            venster.verberg(enqueteverborgen);
            toonmodaal(venster);
        }
        showeditor();
        if (huidigesetup && eigennaam.isEmpty() && huidigesetup->bestandsnaam == getoondenaam)
            huidigesetup->bestandsnaam.clear();
        std::unique_ptr<tsetup> na = std::move(huidigesetup);
        if (na && na.get() == bekeken && zelfdestructuur(*na, *kopie)) {
            if (na->gewijzigd)
                e.gewijzigd = true;
            na->gewijzigd |= wasgewijzigd;
            e.gegevens = std::move(na);
        } else {
            melding(QStringLiteral("Setup of the survey has changed\r\nThe changes will be refused."), QString(),
                    mtWarning, mbOK);
            na.reset();
            e.gegevens = std::move(kopie);
        }
    }
    PREPAREFORM();
}

void Ttoonenqueteform::BitBtn1Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    tsetup& g = *huidigeenquete->gegevens;
    tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
    d.FileName = g.volledigpad.isEmpty() ? g.bestandsnaam : g.volledigpad;
    d.InitialDir = bestandenmap;
    if (!d.Execute())
        return;
    try {
        g.bewaar(d.FileName);
    } catch (const FileCreateError& fout) {
        melding(QString::fromStdString(fout.what()), QString(), mtError, mbOK);
        return;
    }
    g.volledigpad = d.FileName;
}

void Ttoonenqueteform::BitBtn5Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    woordform->startexcel();
    woordform->vulsheet(*huidigeenquete->gegevens);
}

void Ttoonenqueteform::BitBtn3Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    const tsetup& g = *huidigeenquete->gegevens;
    tgedeeldedialoog& d = gedeeldedialogen().txtSaveDialog;
    const QString oudetitel = d.Title;
    d.FileName = txtnaam(g.bestandsnaam);
    d.DefaultExt = QStringLiteral("txt");
    d.Title = QStringLiteral("File store as ASCII");
    const bool gekozen = d.Execute();
    d.Title = oudetitel;
    if (!gekozen)
        return;
    QString fout;
    if (!schrijftxt(d.FileName, txtregels(g), fout)) {
        melding(QStringLiteral("Cannot create file \"%1\". %2").arg(d.FileName, fout), QString(), mtError, mbOK);
        return;
    }
    melding(QStringLiteral("The file is written to disk, separated by tabs"), QString(), mtInformation, mbOK);
}

void Ttoonenqueteform::Koppelendata1Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    {
        Tenqkoppelform f(this);
        toonmodaal(f);
    }
    PREPAREFORM();
}

void Ttoonenqueteform::BitBtn2Click()
{
    if (!huidigeenquete || !huidigeenquete->gegevens)
        return;
    if (melding(QStringLiteral("All Data of the survey will be deleted. Proceed ?"), QString(), mtWarning,
                mbYesNoCancel) == mrYes) {
        tsetup& g = *huidigeenquete->gegevens;
        if (g.personen().Count() > 0) {
            g.personen().Clear();
            g.nietgeselecteerd = 0;
            g.wisstatistiek();
            huidigeenquete->gewijzigd = true;
        }
    }
    PREPAREFORM();
}

} // namespace pm
