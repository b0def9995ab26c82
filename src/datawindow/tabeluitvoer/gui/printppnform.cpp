/*
 * Lets the user move variables between two lists and sends a table of the chosen ones to the
 * output. The picker kiezer_ holds the real lists and the widgets only mirror them: each arrow
 * button reads the highlighting into the picker, moves there and shows both lists again. Each such
 * round, and each showing of the dialog, ends in SetButtons, which also renews the labels,
 * totalebreedte and the global kolommen. The data come from the global huidigesetup, which may be
 * null, and the destination is remembered in the global uitvoernaar.
 */
#include "datawindow/tabeluitvoer/gui/printppnform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/gui/knoppenrij.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/kiezers/gui/lijstkiezerweergave.h"
#include "datawindow/tabeluitvoer/datatabel.h"
#include "datawindow/tabeluitvoer/gui/instelprinterform.h"
#include "output/gui/richviewform.h"
#include "output/tabel.h"

namespace pm {

// A QPointer turns null by itself when the parent deletes the dialog, so no dangling pointer stays
// behind.
QPointer<Tprintppnform> printppnform;

void maakprintppnform(QWidget* ouder)
{
    printppnform = new Tprintppnform(ouder);
}

Tprintppnform::Tprintppnform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("printppnform"));
    setWindowTitle(QStringLiteral("Selection of variables for output"));
    resize(520, 420);
    auto* hoofd = new QVBoxLayout(this);
    auto* lijsten = new QGridLayout;
    SrcLabel = new QLabel(QStringLiteral("Variables"), this);
    DstLabel = new QLabel(QStringLiteral("Selection"), this);
    srclist = new QListWidget(this);
    DstList = new QListWidget(this);
    for (QListWidget* l : {srclist, DstList})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    IncludeBtn = new QPushButton(QStringLiteral(">"), this);
    IncAllBtn = new QPushButton(QStringLiteral(">>"), this);
    ExcludeBtn = new QPushButton(QStringLiteral("<"), this);
    ExAllBtn = new QPushButton(QStringLiteral("<<"), this);
    auto* pijlen = new QVBoxLayout;
    pijlen->addStretch();
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) {
        b->setFixedWidth(32);
        // Keeps Enter from pressing a focused arrow instead of the default button.
        b->setAutoDefault(false);
        pijlen->addWidget(b);
    }
    pijlen->addStretch();
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    lijsten->addWidget(SrcLabel, 0, 0);
    lijsten->addWidget(DstLabel, 0, 2);
    lijsten->addWidget(srclist, 1, 0);
    lijsten->addLayout(pijlen, 1, 1);
    lijsten->addWidget(DstList, 1, 2);
    lijsten->addWidget(Label1, 2, 0);
    lijsten->addWidget(Label2, 2, 2);
    hoofd->addLayout(lijsten, 1);

    auto* onder = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    Label6 = new QLabel(this);
    CheckBox1 = new QCheckBox(QStringLiteral("Selected records only"), this);
    CheckBox1->setChecked(true);
    links->addWidget(Label6);
    links->addWidget(CheckBox1);
    BitBtn1 = new QPushButton(QStringLiteral("Setup printer"), this);
    BitBtn1->setAutoDefault(false);
    links->addWidget(BitBtn1);
    links->addStretch();
    onder->addLayout(links);
    RadioGroup1 = new QGroupBox(QStringLiteral("Output"), this);
    auto* radio = new QVBoxLayout(RadioGroup1);
    knoppen_ = new QButtonGroup(this);
    const QString teksten[4] = {QStringLiteral(" Output to printer"), QStringLiteral(" Output to file"),
                                QStringLiteral(" Output to clipboard"), QStringLiteral("Word")};
    // The button id equals the index in items. The numbers in uitvoernaar, the result of itemindex
    // and the 3 tested in OKBtnClick all rest on this order.
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(teksten[i], RadioGroup1);
        knoppen_->addButton(items[i], i);
        radio->addWidget(items[i]);
    }
    onder->addWidget(RadioGroup1);
    hoofd->addLayout(onder);

    hoofd->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));

    connect(IncludeBtn, &QPushButton::clicked, this, &Tprintppnform::IncludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &Tprintppnform::IncAllBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &Tprintppnform::ExcludeBtnClick);
    connect(ExAllBtn, &QPushButton::clicked, this, &Tprintppnform::ExAllBtnClick);
    connect(srclist, &QListWidget::itemDoubleClicked, this, &Tprintppnform::IncludeBtnClick);
    connect(DstList, &QListWidget::itemDoubleClicked, this, &Tprintppnform::ExcludeBtnClick);
    // The descriptions follow the current row by keyboard as well as by mouse. This signal also
    // fires while a list is emptied or filled, which is why vul blocks it.
    connect(srclist, &QListWidget::currentRowChanged, this, &Tprintppnform::setlabels);
    connect(DstList, &QListWidget::currentRowChanged, this, &Tprintppnform::setlabels);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tprintppnform::CheckBox1Click);
    connect(knoppen_, &QButtonGroup::idClicked, this, &Tprintppnform::RadioGroup1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &Tprintppnform::BitBtn1Click);
    connect(OKBtn, &QPushButton::clicked, this, &Tprintppnform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tprintppnform::HelpBtnClick);
}

void Tprintppnform::vul(const std::vector<tvariabele*>& variabelen)
{
    {
        // Both lists may still name variables of an earlier data set: nothing may read them.
        const QSignalBlocker a(srclist), b(DstList);
        srclist->clear();
        DstList->clear();
    }
    // The global column list described the earlier choice, which is now empty.
    kolommen.clear();
    // A value outside 0 to 3 leaves the present button checked. Checking from code does not emit
    // idClicked, so uitvoernaar is not written back here.
    if (uitvoernaar >= 0 && uitvoernaar < 4)
        items[uitvoernaar]->setChecked(true);
    // In the picker, bron is the list of available variables and 1 the list of chosen ones. Both
    // are emptied before filling, or variables of the earlier data set would stay in them.
    kiezer_.leeg(tlijstkiezer::bron);
    kiezer_.leeg(1);
    for (tvariabele* v : variabelen)
        kiezer_.voegtoe(tlijstkiezer::bron, v->naam, v);
    // Only the source needs showing, as DstList was cleared above. Buttons and width are brought
    // up to date by FormActivate when the dialog is shown.
    toonlijst(kiezer_.lijst(tlijstkiezer::bron), *srclist);
}

std::vector<const tvariabele*> Tprintppnform::gekozen() const
{
    // Entries without a variable are skipped, so the callers can use each pointer unchecked.
    std::vector<const tvariabele*> r;
    for (tvariabele* v : kiezer_.variabelen(1))
        if (v)
            r.push_back(v);
    return r;
}

int Tprintppnform::itemindex() const
{
    // Gives -1 while no button is checked.
    return knoppen_->checkedId();
}

int Tprintppnform::aantalrecords() const
{
    if (!huidigesetup)
        return 0;
    // Uses the setup's own count of unselected cases instead of going through them: 200 cases with
    // 30 unselected give 170 with the box checked and 200 without.
    const int n = huidigesetup->personen().Count();
    return CheckBox1->isChecked() ? n - huidigesetup->nietgeselecteerd : n;
}

void Tprintppnform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprintppnform::FormActivate()
{
    // Renewed at each showing, since the file name may have changed while the dialog was closed.
    items[1]->setText(uitvoerbestandsnaam.isEmpty() ? QStringLiteral(" Output to file")
                                                    : QStringLiteral(" Output to file\r ") + uitvoerbestandsnaam);
    SetButtons();
}

void Tprintppnform::RadioGroup1Change()
{
    if (itemindex() >= 0)
        uitvoernaar = itemindex();
}

void Tprintppnform::leeshighlight()
{
    // Must come before a move, because the picker knows nothing of the highlighting in the
    // widgets, and toonlijsten rebuilds them afterwards.
    leesselectie(*srclist, kiezer_, tlijstkiezer::bron);
    leesselectie(*DstList, kiezer_, 1);
}

void Tprintppnform::toonlijsten()
{
    toonlijst(kiezer_.lijst(tlijstkiezer::bron), *srclist);
    toonlijst(kiezer_.lijst(1), *DstList);
    (kiezer_.focuslijst() == tlijstkiezer::bron ? srclist : DstList)->setFocus();
    // Comes last because SetButtons counts the rows of the lists just filled.
    SetButtons();
}

void Tprintppnform::IncludeBtnClick()
{
    leeshighlight();
    kiezer_.neemop(1);
    toonlijsten();
}

void Tprintppnform::IncAllBtnClick()
{
    leeshighlight();
    kiezer_.allesnaar(1);
    toonlijsten();
}

void Tprintppnform::ExcludeBtnClick()
{
    leeshighlight();
    kiezer_.laatvallen(1);
    toonlijsten();
}

void Tprintppnform::ExAllBtnClick()
{
    leeshighlight();
    kiezer_.allesterug(1);
    toonlijsten();
}

void Tprintppnform::SetButtons()
{
    // Whether a list has rows decides, not whether any are highlighted. OK therefore needs at
    // least one chosen variable.
    const bool bron = srclist->count() > 0, doel = DstList->count() > 0;
    OKBtn->setEnabled(doel);
    IncludeBtn->setEnabled(bron);
    IncAllBtn->setEnabled(bron);
    ExcludeBtn->setEnabled(doel);
    ExAllBtn->setEnabled(doel);
    setlabels();
    calculate_width();
}

void Tprintppnform::setlabels()
{
    const tvariabele* a = itemobject(srclist->currentItem());
    const tvariabele* b = itemobject(DstList->currentItem());
    Label1->setText(a ? a->geefomschrijving() : QString());
    Label2->setText(b ? b->geefomschrijving() : QString());
    Label6->setText(QStringLiteral("Number of records:  ") + QString::number(aantalrecords()));
}

void Tprintppnform::CheckBox1Click()
{
    // The box changes which records take part but not the columns, so the width and the buttons
    // can stay.
    Label6->setText(QStringLiteral("Number of records: ") + QString::number(aantalrecords()));
}

void Tprintppnform::calculate_width()
{
    // Also rebuilds the global kolommen as a side effect, so that list follows the choice after
    // every move.
    totalebreedte = bepaalbreedte(gekozen());
}

void Tprintppnform::BitBtn1Click()
{
    Tinstelprinterform f(this);
    f.uitvoervenster = this;
    // The width is current here, because every change of the chosen list has passed through
    // SetButtons.
    f.nodigebreedte = totalebreedte;
    f.exec();
}

void Tprintppnform::OKBtnClick()
{
    if (!huidigesetup)
        return;
    std::unique_ptr<ttabel> t = maakdatatabel(*huidigesetup, gekozen(), CheckBox1->isChecked());
    // No table means that no record was taken, for instance with the box checked and every case
    // unselected. The dialog stays open so that the user can change the choice.
    if (!t) {
        melding(QStringLiteral("No suitable records"), QString(), mtInformation, mbOK);
        return;
    }
    // Index 3 is the Word button; any other value goes on to the output window. In both cases t
    // keeps the table, which is freed when this method returns.
    if (itemindex() == 3) {
        t->naarword();
        return;
    }
    if (!richviewform)
        return;
    richviewform->show();
    richviewform->zendtabel(*t);
}

void Tprintppnform::HelpBtnClick()
{
    toonhulp(1350);
}

} // namespace pm
