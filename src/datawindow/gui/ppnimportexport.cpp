// The data window's output of the data table, its printer set-up, and the text and spreadsheet
// import and export. An import reads the whole file into a new data set first; only then is the
// user asked about saving the current one, so a file that cannot be read changes nothing.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>

#include "core/dialogform.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/asciiform.h"
#include "datawindow/gui/excelform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/tabeluitvoer/gui/printppnform.h"
#include "datawindow/tekstbestand.h"

namespace pm {

namespace {

// Shared by both text exports; spss changes the title and is passed on to exportregels.
void exporteer(bool spss)
{
    if (!huidigesetup)
        return;
    tgedeeldedialoog& d = gedeeldedialogen().txtSaveDialog;
    const QString eerdertitel = d.Title;
    d.FileName = exportnaam(huidigesetup->bestandsnaam);
    d.DefaultExt = QStringLiteral("txt");
    d.Title = spss ? QStringLiteral("File store as ASCII-SPSS") : QStringLiteral("File store as ASCII");
    const bool gekozen = d.Execute();
    // The dialog is shared, so its title is put back before the answer is looked at, which covers
    // Cancel too.
    d.Title = eerdertitel;
    if (!gekozen)
        return;
    QString fout;
    if (!schrijfexport(d.FileName, exportregels(*huidigesetup, spss), fout)) {
        melding(fout, QString(), mtError, mbOK);
        return;
    }
    melding(QStringLiteral("The file is written to disk, separated by tabs"), QString(), mtInformation, mbOK);
}

} // namespace

void Tppnform::installeerimportexporthandlers()
{
    zethandler(QStringLiteral("Afdrukken2Click"), [this](const tcommando&) {
        if (!huidigesetup)
            return;
        // The window is made once and kept; vul hands it the columns shown now at each call.
        if (!printppnform)
            maakprintppnform(this);
        printppnform->vul(toonvars());
        printppnform->exec();
    });
    zethandler(QStringLiteral("Printersetup1Click"),
               [](const tcommando&) { gedeeldedialogen().PrinterSetupDialog1.Execute(); });
    zethandler(QStringLiteral("ASCII1Click"), [](const tcommando&) { exporteer(false); });
    zethandler(QStringLiteral("ASCIISPSS1Click"), [](const tcommando&) { exporteer(true); });
    zethandler(QStringLiteral("Importeren1Click"), [this](const tcommando&) {
        // Declared outside the block so the data set outlives the import form, which is gone
        // before vervangsetup asks its question.
        std::unique_ptr<tsetup> nieuw;
        {
            Tasciiform f(this);
            if (f.exec() != QDialog::Accepted)
                return;
            const QString scheiding = f.scheiding();
            if (scheiding.isEmpty()) {
                melding(QStringLiteral("No separator selected"), QString(), mtWarning, mbOK);
                return;
            }
            // Override cursors stack, so this needs exactly one restore, done before the result is
            // tested.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            nieuw = importeertekst(f.Edit1->text(), scheiding, f.Edit2->text(), f.kopregel());
            QApplication::restoreOverrideCursor();
        }
        // Without a result the current data set has not been touched yet.
        if (!nieuw)
            return;
        // Marks the imported data as unsaved. It has to happen here, because nieuw is empty after
        // the move below.
        nieuw->gewijzigd = 1;
        if (!vervangsetup(std::move(nieuw)))
            return;
        // DrawGrid1DrawCell draws nothing while this is set, so no paint reads a half renewed
        // layout during prepareform.
        bezigmetladen = true;
        prepareform();
        bezigmetladen = false;
        prepareformulier();
        maakcaption();
        melding(QStringLiteral("Import done"), QString(), mtInformation, mbOK);
    });
    zethandler(QStringLiteral("ImportExcelbestand1Click"), [this](const tcommando&) {
        std::unique_ptr<tsetup> nieuw;
        {
            Texcelform f(this);
            // Accepting without a resultaat counts as Cancel, which keeps the dereference of nieuw
            // below valid.
            if (f.exec() != QDialog::Accepted || !f.resultaat)
                return;
            // Moves the data set out of the form, which would otherwise destroy it at the end of
            // this block.
            nieuw = std::move(f.resultaat);
        }
        nieuw->gewijzigd = 1;
        if (!vervangsetup(std::move(nieuw)))
            return;
        bezigmetladen = true;
        prepareform();
        bezigmetladen = false;
        prepareformulier();
        invalidategrids();
        maakcaption();
    });
}

} // namespace pm
