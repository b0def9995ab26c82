// The data window's file and record commands: replacing, saving and closing the data set, and
// inserting, deleting and (de)selecting cases.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QStackedWidget>

#include "core/dialogform.h"
#include "core/errors.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "stattests/gui/tweevar.h"
#include "datawindow/gui/recordvensters.h"
#include <QPlainTextEdit>
#include <QSpinBox>
#include "core/datasetwissel.h"

namespace pm {

// Ties command names to the methods of this window. The handlers ignore the command they receive,
// except the one for Opslaanbestand1Click, which looks at where the command was given.
void Tppnform::installeerbestandshandlers()
{
    zethandler(QStringLiteral("Nieuwbestand1Click"), [this](const tcommando&) { Nieuw1Click(); });
    zethandler(QStringLiteral("Openenbestand1Click"), [this](const tcommando&) { Open1Click(); });
    // The toolbars' "Save file" stores the column widths first; the menus' "Save" does not.
    zethandler(QStringLiteral("Opslaanbestand1Click"), [this](const tcommando& c) {
        if (c.plek == tplek::Panel1 || c.plek == tplek::Panel10)
            bewaar1Click();
        else
            Opslaanbestand1Click();
    });
    zethandler(QStringLiteral("OpslaanbestandAls1Click"), [this](const tcommando&) { OpslaanbestandAls1Click(); });
    zethandler(QStringLiteral("Sluiten1Click"), [this](const tcommando&) { Sluiten1Click(); });
    zethandler(QStringLiteral("Invoegenvoor1Click"), [this](const tcommando&) { Invoegenrecordvoor1Click(); });
    zethandler(QStringLiteral("Invoegenna1Click"), [this](const tcommando&) { Invoegenrecordna1Click(); });
    zethandler(QStringLiteral("Verwijderrecord1Click"), [this](const tcommando&) { Verwijderenrecord1Click(); });
    zethandler(QStringLiteral("Selecterenrecord1Click"), [this](const tcommando&) { Selecterenrecord1Click(); });
    zethandler(QStringLiteral("Verwijderennietgeselecteerderecords1Click"),
               [this](const tcommando&) { Verwijderennietgeselecteerderecords1Click(); });
    zethandler(QStringLiteral("Selecterenopheffen1Click"), [this](const tcommando&) { opheffenselectie(); });
    zethandler(QStringLiteral("Splitsingopheffen1Click"), [this](const tcommando&) { Splitsingopheffen1Click(); });
    zethandler(QStringLiteral("oevoegenrecords1Click"), [this](const tcommando&) { oevoegenrecords1Click(); });
    zethandler(QStringLiteral("Verwijderenrecords1Click"), [this](const tcommando&) { Verwijderenrecords1Click(); });
    zethandler(QStringLiteral("Koppelen1Click"), [this](const tcommando&) { Koppelen1Click(); });
    zethandler(QStringLiteral("Button1Click"), [this](const tcommando&) { Button1Click(); });
    zethandler(QStringLiteral("Verwijderkenmerk1Click"), [this](const tcommando&) { Verwijderkenmerk1Click(); });
}

void Tppnform::Verwijderkenmerk1Click()
{
    if (!huidigesetup)
        return;
    // Looks the remembered column variable up in the present list; when it is no longer there,
    // nothing is deleted.
    tvariabele* v = kolomvar.in(huidigesetup->variabelen());
    if (!v)
        return;
    // Noted before the grid changes, to place the cursor afterwards. A selected column goes before
    // the column of the current cell.
    const int col = DrawGrid1->selectedCol >= 1 ? DrawGrid1->selectedCol : DrawGrid1->Col();
    if (melding(QStringLiteral("Delete variable  ") + v->naam, QString(), mtWarning, mbYesNoCancel) != mrYes)
        return;
    // These three may refer to the variable about to be removed, so they are cleared first.
    // bezigmetladen stays set until MakeShowVarList has rebuilt the shown columns without it.
    kolomvar.wis();
    huidigevar.wis();
    oudevar_.wis();
    bezigmetladen = true;
    huidigesetup->verwijdervariabele(*v);
    MakeShowVarList();
    bezigmetladen = false;
    // The last column still shown, but not less than the first one after the fixed columns. With 1
    // fixed column, deleting column 5 of 5 leaves laatste = 4, and the cursor goes from 5 to 4.
    const int laatste = std::max(DrawGrid1->FixedCols(), static_cast<int>(toonvars().size()));
    DrawGrid1->selectedCol = -1;
    DrawGrid1->setCell(std::min(std::max(col, DrawGrid1->FixedCols()), laatste), 1);
    huidigevar = indeling.variabele(DrawGrid1->Col());
    invalidategrids();
    Label1->clear();
    pasregelstoe();
}

// Puts nieuw in the place of the current data set, after setupbewaren has dealt with the old one.
// It returns false when that call refuses; nieuw is then discarded and the caller must stop.
bool Tppnform::vervangsetup(std::unique_ptr<tsetup> nieuw)
{
    // Determined before setupbewaren, since the old set can no longer be compared once it is
    // freed.
    const bool wasanalyse = huidigesetup && geopendesetup.is(huidigesetup.get());
    // The question may free the old set while its variables are still the shown columns.
    const bool wasbezig = bezigmetladen;
    bezigmetladen = true;
    if (!setupbewaren(huidigesetup)) {
        bezigmetladen = wasbezig;
        return false;
    }
    huidigesetup = std::move(nieuw);
    if (wasanalyse)
        geopendesetup = huidigesetup.get();
    // These refer to variables of the old set. They are cleared and the columns rebuilt before
    // bezigmetladen gets its earlier value back, which may have been true if the caller was
    // already loading.
    huidigevar.wis();
    kolomvar.wis();
    oudevar_.wis();
    MakeShowVarList();
    bezigmetladen = wasbezig;
    return true;
}

void Tppnform::Nieuw1Click()
{
    if (!vervangsetup(std::make_unique<tsetup>()))
        return;
    bezigmetladen = true;
    prepareform();
    bezigmetladen = false;
    prepareformulier();
}

void Tppnform::Open1Click()
{
    tgedeeldedialoog& d = gedeeldedialogen().kwsOpenDialog;
    // The dialog is shared with other commands and may still hold their file name. The folder is
    // that of the current file, or stays as it was when the data set has no path.
    d.FileName.clear();
    if (huidigesetup && !huidigesetup->volledigpad.isEmpty())
        d.InitialDir = QFileInfo(huidigesetup->volledigpad).absolutePath();
    if (!d.Execute())
        return;
    // Read first: a file that does not open or read leaves the current data set as it was.
    std::unique_ptr<tsetup> nieuw;
    try {
        nieuw = tsetup::leesbestand(d.FileName);
    } catch (const FileOpenError& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
        return;
    }
    if (nieuw->volledigpad.isEmpty())
        return; // damaged; leesbestand has said so
    nieuw->bestandsnaam = QFileInfo(d.FileName).fileName();
    // Asks about the old data set only now that the new one is complete; a refusal discards what
    // was read.
    if (!vervangsetup(std::move(nieuw)))
        return;
    // The two-variable chooser's last choice belonged to the old file.
    if (tweevarform)
        tweevarform->vergeet();
    prepareform();
    prepareformulier();
    maakcaption();
}

// Writes the current data set to naam and tells whether that succeeded. huidigesetup must not be
// null; the callers check it.
bool Tppnform::schrijf(const QString& naam)
{
    // The survey's answers are stored in the survey file: a copy saved here does not put the
    // edits there, so they stay marked changed.
    const std::uint8_t gewijzigd = huidigesetup->gewijzigd;
    try {
        huidigesetup->bewaar(naam);
    } catch (const FileCreateError& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
        return false;
    }
    // Set only after a successful write, so a failed save under a new name keeps the old path.
    huidigesetup->volledigpad = naam;
    if (enquetedata)
        huidigesetup->gewijzigd = gewijzigd;
    return true;
}

void Tppnform::bewaar1Click()
{
    if (!huidigesetup)
        return;
    bewaarlengte();
    tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
    const QString pad = huidigesetup->volledigpad;
    d.FileName = pad;
    d.InitialDir = pad.isEmpty() ? QDir::currentPath() : QFileInfo(pad).absolutePath();
    // With a known path the dialog is not opened, and FileName, already set to that path, is used
    // at once.
    if (pad.isEmpty() && !d.Execute())
        return;
    if (schrijf(d.FileName))
        maakcaption();
}

void Tppnform::Opslaanbestand1Click()
{
    if (!huidigesetup)
        return;
    if (huidigesetup->volledigpad.isEmpty())
        OpslaanbestandAls1Click();
    else
        schrijf(huidigesetup->volledigpad);
}

void Tppnform::OpslaanbestandAls1Click()
{
    if (!huidigesetup)
        return;
    tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
    d.FileName = huidigesetup->volledigpad;
    d.InitialDir = bestandenmap;
    if (!d.Execute())
        return;
    if (schrijf(d.FileName))
        maakcaption();
}

void Tppnform::Sluiten1Click()
{
    // Closing puts an empty data set in place, so huidigesetup is not null afterwards and the
    // other commands still find a set to work on.
    if (!vervangsetup(std::make_unique<tsetup>()))
        return;
    Notebook1->hide();
    maakcaption();
}

// Common ending of the commands that insert or delete cases; it needs a data set. The heading
// takes one grid row: 20 cases with rijextra 15 give 35 rows, of which 1 to 20 are cases and 21 to
// 34 are blank. A cursor on row 40 would move to 34. The inner max keeps the upper bound of clamp
// from falling below its lower bound of 1.
void Tppnform::naarecordwijziging(int rijextra)
{
    huidigesetup->gewijzigd = 1;
    DrawGrid1->setRowCount(huidigesetup->personen().Count() + rijextra);
    DrawGrid1->setCell(DrawGrid1->FixedCols(), std::clamp(DrawGrid1->Row(), 1, std::max(1, DrawGrid1->RowCount() - 1)));
    invalidategrids();
    geeftelling();
}

void Tppnform::Invoegenrecordvoor1Click()
{
    if (!huidigesetup)
        return;
    tppnlist& lijst = huidigesetup->personen();
    // recordrij counts from 1: on row 3 the new case gets index 2 and the old row 3 becomes row 4.
    // From a blank row, such as 12 with 5 cases, the index is cut to 5 and the case goes to the
    // end.
    const int index = std::clamp(recordrij - 1, 0, lijst.Count());
    // A new case starts selected, so nietgeselecteerd needs no change.
    lijst.Insert(index, lijst.nieuwitem()).geselecteerd = 1;
    naarecordwijziging(15);
}

void Tppnform::Invoegenrecordna1Click()
{
    if (!huidigesetup)
        return;
    tppnlist& lijst = huidigesetup->personen();
    // On the last case or a blank row the new case is added at the end. Otherwise recordrij itself
    // is the index after the current case: from row 3, index 3 becomes row 4.
    if (recordrij >= lijst.Count())
        lijst.Add(lijst.nieuwitem()).geselecteerd = 1;
    else
        lijst.Insert(std::max(0, recordrij), lijst.nieuwitem()).geselecteerd = 1;
    naarecordwijziging(10);
}

void Tppnform::Verwijderenrecord1Click()
{
    // The cursor can stand on a blank row below the cases, where there is nothing to delete.
    if (!huidigesetup || recordrij < 1 || recordrij > huidigesetup->personen().Count())
        return;
    huidigesetup->verwijderpersoon(recordrij - 1);
    naarecordwijziging(15);
}

void Tppnform::Selecterenrecord1Click()
{
    if (!huidigesetup || recordrij < 1 || recordrij > huidigesetup->personen().Count())
        return;
    tpersoon& p = huidigesetup->personen()[recordrij - 1];
    p.geselecteerd = p.geselecteerd ? 0 : 1;
    // p has already been switched here: a case just selected takes 1 off the count of unselected
    // cases, one just deselected adds 1. The statistics are cleared because the selection they
    // were made with has changed.
    huidigesetup->nietgeselecteerd += p.geselecteerd ? -1 : 1;
    huidigesetup->wisstatistiek();
    geeftelling();
    invalidategrids();
}

void Tppnform::Verwijderennietgeselecteerderecords1Click()
{
    if (!huidigesetup)
        return;
    tppnlist& lijst = huidigesetup->personen();
    // Counted from the cases themselves, so the question names the number that the loop below
    // deletes.
    int aantal = 0;
    for (const tpersoon& p : lijst)
        aantal += p.geselecteerd ? 0 : 1;
    const QString vraag = QStringLiteral("%1 records are to be deleted. Continue?").arg(aantal);
    if (melding(vraag, QStringLiteral("Delete non selected records"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // From last to first, so that a deletion does not move cases still to be checked.
    for (int i = lijst.Count() - 1; i >= 0; --i)
        if (!lijst[i].geselecteerd)
            huidigesetup->verwijderpersoon(i);
    // Only selected cases are left, so the count is 0 whatever it was before.
    huidigesetup->nietgeselecteerd = 0;
    naarecordwijziging(10);
}

// Selects all cases again, which brings the count of unselected ones to 0 and makes earlier
// statistics invalid.
void Tppnform::opheffenselectie()
{
    if (!huidigesetup)
        return;
    for (tpersoon& p : huidigesetup->personen())
        p.geselecteerd = 1;
    huidigesetup->wisstatistiek();
    huidigesetup->nietgeselecteerd = 0;
    geeftelling();
    invalidategrids();
}

// Does nothing when the data are not split, and otherwise only repaints and resets the title.
// Splitsingopheffen1Click clears the same fields without that test and also calls pasregelstoe.
void Tppnform::opheffensplitsing()
{
    if (!huidigesetup || !huidigesetup->gesplitst)
        return;
    huidigesetup->gesplitst = 0;
    huidigesetup->indeling1.reset();
    huidigesetup->indeling2.reset();
    // The class numbers belong to the two definitions just dropped, so they go back to undefined
    // with them.
    for (tpersoon& p : huidigesetup->personen())
        p.klasse1 = p.klasse2 = ongedefinieerdint;
    invalidategrids();
    setWindowTitle(QStringLiteral("Quorvel | ") + huidigesetup->geefcaption());
}

void Tppnform::Splitsingopheffen1Click()
{
    if (!huidigesetup)
        return;
    huidigesetup->gesplitst = 0;
    for (tpersoon& p : huidigesetup->personen())
        p.klasse1 = p.klasse2 = ongedefinieerdint;
    huidigesetup->indeling1.reset();
    huidigesetup->indeling2.reset();
    pasregelstoe();
    maakcaption();
}

void Tppnform::oevoegenrecords1Click()
{
    if (!huidigesetup)
        return;
    Taddrecordsform f(this);
    f.gegevens = huidigesetup.get();
    if (f.exec() != QDialog::Accepted)
        return;
    const int n = f.LMDSpinEdit1->value();
    for (int i = 0; i < n; ++i)
        huidigesetup->nieuwpersoon();
    // Close file must ask before dropping them.
    if (n > 0)
        huidigesetup->gewijzigd = 1;
    // Sets the rows directly instead of through naarecordwijziging, which would also move the
    // cursor to the first column.
    DrawGrid1->setRowCount(huidigesetup->personen().Count() + 10);
    invalidategrids();
    geeftelling();
}

// Deletes the cases on grid rows van to tot, both included and counted from 1. Rows outside the
// data are skipped: 3 to 5 with 4 cases deletes indexes 3 and 2. When van is greater than tot
// nothing is deleted and the data set is not marked changed.
void Tppnform::verwijderrecords(int van, int tot)
{
    bezigmetladen = true;
    const int n = huidigesetup->personen().Count();
    bool iets = false;
    // Going down keeps the lower row numbers valid, and with them n, which was taken before the
    // first deletion.
    for (int r = tot; r >= van; --r) {
        if (r < 1 || r > n)
            continue;
        huidigesetup->verwijderpersoon(r - 1);
        iets = true;
    }
    if (iets)
        huidigesetup->gewijzigd = 1;
    DrawGrid1->setRowCount(huidigesetup->personen().Count() + 15);
    bezigmetladen = false;
    invalidategrids();
    geeftelling();
}

void Tppnform::Verwijderenrecords1Click()
{
    if (!huidigesetup)
        return;
    TDeleterecform f(this);
    // At least 1, because clamp needs an upper bound that is not below its lower one. With no
    // cases the dialog offers row 1, which verwijderrecords then skips.
    const int n = std::max(1, huidigesetup->personen().Count());
    const int rij = std::clamp(DrawGrid1->Row(), 1, n);
    for (QSpinBox* s : {f.RVSpinEdit1, f.RVSpinEdit2}) {
        // The maximum goes first, since a spin box cuts a value down to the maximum it has at that
        // moment.
        s->setMaximum(n);
        s->setValue(rij);
    }
    if (f.exec() != QDialog::Accepted)
        return;
    verwijderrecords(f.RVSpinEdit1->value(), f.RVSpinEdit2->value());
}

// Adds the cases of another file to the end of the current data set. All the checks come before
// the first change, so a refused merge leaves the current data as they were.
void Tppnform::Koppelen1Click()
{
    if (!huidigesetup)
        return;
    tgedeeldedialoog& d = gedeeldedialogen().kwsOpenDialog;
    if (!d.Execute())
        return;
    std::unique_ptr<tsetup> ander;
    try {
        ander = tsetup::leesbestand(d.FileName);
    } catch (const FileOpenError& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
        return;
    }
    if (ander->volledigpad.isEmpty())
        return; // damaged; leesbestand has said so
    const tvarlist& hier = huidigesetup->variabelen();
    const tvarlist& daar = ander->variabelen();
    if (hier.Count() != daar.Count()) {
        melding(QStringLiteral("The number of variables is not equal"), QStringLiteral("Merge"), mtWarning, mbOK);
        return;
    }
    // Variables are matched by position and type; different names do not stop the merge.
    for (int i = 0; i < hier.Count(); ++i)
        if (hier[i].soort != daar[i].soort) {
            melding(QStringLiteral("Variable ") + daar[i].naam + QStringLiteral(" are not equal"),
                    QStringLiteral("Merge"), mtWarning, mbOK);
            return;
        }
    tppnlist& zijn = ander->personen();
    try {
        // Must come before the cases are moved: ander and its variables are freed when this method
        // ends, while the cases live on under the variables here.
        zijn.verwijsnaar(hier);
    } catch (const RangeError&) {
        // Same types, yet laid out apart: reading the cases under these variables would be wrong.
        melding(QStringLiteral("The number of variables is not equal"), QStringLiteral("Merge"), mtWarning, mbOK);
        return;
    }
    // The stored summaries and statistics do not include the cases about to be added.
    for (tvariabele& v : huidigesetup->variabelen())
        v.samenvattinggeldig = 0;
    huidigesetup->wisstatistiek();
    tppnlist& mijn = huidigesetup->personen();
    bezigmetladen = true;
    while (zijn.Count() > 0) {
        // Takes the first case out of the other list each time, so the order is kept, the loop
        // ends when that list is empty, and the case now belongs to the current set. Its selection
        // comes along, hence the count below.
        tpersoon& p = mijn.Add(zijn.Extract(0));
        if (!p.geselecteerd)
            ++huidigesetup->nietgeselecteerd;
    }
    huidigesetup->gewijzigd = 1;
    bezigmetladen = false;
    prepareform();
    geeftelling();
}

void Tppnform::Button1Click()
{
    if (!huidigesetup)
        return;
    tvariabele* v = indeling.variabele(DrawGrid1->Col());
    const int rij = DrawGrid1->Row();
    // Only a memo cell of an existing case has a text to open; blank rows and other types are
    // ignored.
    if (!v || v->soort != soortMemo || rij < 1 || rij > huidigesetup->personen().Count())
        return;
    tpersoon* p = &huidigesetup->personen()[rij - 1];
    Tmaakmemoform f(this);
    f.Memo1->setPlainText(p->tekst(*v));
    f.Memo1->setReadOnly(enquetedata);
    const QPoint onder = Button1->mapTo(this, QPoint(0, Button1->height()));
    QRect r(mapToGlobal(onder), f.sizeHint());
    const QRect binnen(mapToGlobal(QPoint(0, 0)), size());
    // Starts below the button and shifts the dialog into the window. Left and top are corrected
    // last, so they win when it does not fit: a 500 wide dialog in a 400 wide window at 0 first
    // gets left = -100, then 0.
    if (r.right() > binnen.right())
        r.moveRight(binnen.right());
    if (r.bottom() > binnen.bottom())
        r.moveBottom(binnen.bottom());
    r.moveLeft(std::max(r.left(), binnen.left()));
    r.moveTop(std::max(r.top(), binnen.top()));
    f.move(r.topLeft());
    // Remembers the variable so that it can be looked up again after exec, when the pointer v may
    // no longer be valid.
    const tverwijzing<tvariabele> var(v);
    // Survey data are shown read-only, so nothing is stored for them even after OK.
    if (f.exec() != QDialog::Accepted || enquetedata)
        return;
    // The modal loop may have let the data set change; look the cell up again.
    if (!huidigesetup)
        return;
    v = var.in(huidigesetup->variabelen());
    // The variable may have gone or the list of cases become shorter; p is therefore fetched anew
    // below instead of being used as it was.
    if (!v || rij > huidigesetup->personen().Count())
        return;
    p = &huidigesetup->personen()[rij - 1];
    tgegrecord w;
    w.tekst = f.Memo1->toPlainText();
    huidigesetup->zetwaarde(*v, *p, w);
    huidigesetup->gewijzigd = 1;
    invalidategrids();
}

} // namespace pm
