/*
 * Draws a sample from the selected records and runs a second data window on it by swapping the
 * global huidigesetup. toonsteekproef settles an old selection, sets the range of the sample size
 * and runs the dialog. OKBtnClick draws the sample, parks the full data set in bron_, makes the
 * sample current and runs the window modally, after which the full set returns and the first
 * window is shown again. In between, code that reads huidigesetup sees the sample.
 */
#include "datawindow/gui/steekproefform.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/format.h"
#include "core/gui/knoppenrij.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/steekproef.h"
#include "platform/random.h"
#include "core/datasetwissel.h"

namespace pm {

Tsteekproefform::Tsteekproefform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tsteekproefform"));
    auto* hoofd = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    hoofd->addWidget(Label1);
    auto* rij = new QHBoxLayout;
    rij->setSpacing(10);
    Label2 = new QLabel(this);
    LMDSpinEdit1 = new QSpinBox(this);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    rij->addWidget(Label2);
    rij->addWidget(LMDSpinEdit1);
    rij->addStretch();
    hoofd->addLayout(rij);
    LMDCheckBox1 = new QCheckBox(this);
    hoofd->addWidget(LMDCheckBox1);
    hoofd->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    // Comes last because it writes texts into widgets that must exist by then.
    FormCreate();
}

// bron_ is filled only between the two swaps in OKBtnClick, so this acts when that stretch is left
// early, as by an exception.
Tsteekproefform::~Tsteekproefform()
{
    // Never left holding the full data set: it goes back to its slot.
    if (bron_)
        huidigesetup = std::move(bron_);
}

void Tsteekproefform::FormCreate()
{
    setWindowTitle(QStringLiteral("Draw one sample"));
    Label2->setText(QStringLiteral("Sample size"));
    LMDCheckBox1->setText(QStringLiteral("Save sample on disk"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
}

void Tsteekproefform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!geactiveerd_)
        FormActivate();
}

// Appends the total to the text that toonsteekproef put in the label. Show events can come more
// than once, and the flag keeps the number from being added again.
void Tsteekproefform::FormActivate()
{
    geactiveerd_ = true;
    const int totaal = huidigesetup ? huidigesetup->personen().Count() : 0;
    Label1->setText(Label1->text() + QStringLiteral("  ") + QString::number(totaal));
}

void Tsteekproefform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

void Tsteekproefform::bewaarsteekproef(tsetup& steekproef)
{
    tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
    // The save dialog is shared, so folder and name are set anew before each use.
    d.InitialDir = bestandenmap;
    d.FileName.clear();
    if (!d.Execute())
        return;
    try {
        steekproef.bewaar(d.FileName);
        // Reached only when saving succeeded. After a failure the sample still opens, without this
        // path.
        steekproef.volledigpad = d.FileName;
    } catch (const std::exception& e) {
        melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
    }
}

void Tsteekproefform::OKBtnClick()
{
    if (!huidigesetup || !gegevensvenster || aantalgeselecteerd < 1) {
        reject();
        return;
    }
    // The test above guarantees an upper bound of at least 1, which std::clamp needs. With 50
    // records selected, 80 becomes 50.
    const int n = std::clamp(LMDSpinEdit1->value(), 1, static_cast<int>(aantalgeselecteerd));
    std::unique_ptr<tsetup> steekproef = maaksteekproef(*huidigesetup, trekposities(*huidigesetup, n, programRandom()));
    if (LMDCheckBox1->isChecked())
        bewaarsteekproef(*steekproef);
    // Taken before the move, which leaves huidigesetup null.
    const QString broncaption = huidigesetup->geefcaption();
    bron_ = std::move(huidigesetup);
    huidigesetup = std::move(steekproef);
    // The dialog closes now and lives on, holding the full data set, until the window closes.
    done(mrOk);

    Tppnform& eerste = *gegevensvenster;
    int uitkomst = mrNone;
    eerste.verdwijneditor();
    // QDialog's own hide would end the first window's modal loop; only the window is hidden.
    eerste.QWidget::setVisible(false);
    {
        // The block destroys the sample window before huidigesetup is replaced below, so the
        // window never outlives the data it shows. uitkomst is declared outside to survive it.
        auto venster = std::make_unique<Tppnform>();
        steekproefvenster = venster.get();
        venster->sluiten = false;
        venster->bestandenopenen = false;
        venster->Label3->setText(QStringLiteral("This is the sample"));
        venster->Panel12->show();
        venster->prepareform();
        venster->actie(QStringLiteral("Hoofdmenu2"))->setText(QStringLiteral("Close"));
        venster->prepareformulier();
        venster->setWindowTitle(QStringLiteral("Data analysis : ") +
                                format(QStringLiteral("Sample : %d records from file %s"), {n, broncaption}));
        uitkomst = venster->exec();
    }
    // The sample, or whatever the sample window made current instead, is freed here.
    huidigesetup = std::move(bron_);
    eerste.QWidget::setVisible(true);
    eerste.showeditor();
    eerste.maakcaption();
    eerste.invalidategrids();
    // "Towards Data plot" asked for in the sample window is the launcher's to carry out, as
    // when the first window asks.
    if (uitkomst == mrAnderedataset)
        static_cast<QDialog&>(eerste).done(mrAnderedataset);
}

void toonsteekproef(Tppnform& venster)
{
    if (!huidigesetup)
        return;
    if (aantalgeselecteerd(*huidigesetup) < huidigesetup->personen().Count()) {
        // With 200 of 1000 records selected, No draws from those 200, Yes lifts the selection
        // first, and any other answer stops. N is counted afterwards for that reason.
        const int antwoord = melding(QStringLiteral("Undo old selection"), QString(), mtInformation, mbYesNoCancel);
        if (antwoord != mrYes && antwoord != mrNo)
            return;
        if (antwoord == mrYes)
            venster.opheffenselectie();
    }
    const int N = aantalgeselecteerd(*huidigesetup);
    // Nothing to draw from: no dialog whose size could not be held between 1 and N.
    if (N < 1)
        return;
    Tsteekproefform f(&venster);
    f.gegevensvenster = &venster;
    f.aantalgeselecteerd = N;
    f.Label1->setText(QStringLiteral("The number of records in the file is "));
    // The range goes before the value: a spin box starts with a maximum of 99 and would cut a
    // larger proposal down to that.
    f.LMDSpinEdit1->setMinimum(1);
    f.LMDSpinEdit1->setMaximum(N);
    f.LMDSpinEdit1->setValue(voorgesteldegrootte(N));
    f.exec();
}

// Returns mrNone whatever happened; a request for another data set travels through done of the
// first window instead.
int steekproefstart(toverdracht& o)
{
    if (o.venster)
        toonsteekproef(*o.venster);
    return mrNone;
}

} // namespace pm
