/*
 * Lets the user pick a range of variables, extra details and a destination, then has opzetregels
 * make the text and hands it to a Tprintselform for output. The destination lives in the shared
 * uitvoernaar: prepareform reads it into the radio buttons and each click writes it back, so a new
 * choice stays even after Cancel. prepareform must run before the dialog is shown, because it sets
 * the upper bound and checks a button; each show then renews the title, the file caption and the
 * lower bound.
 */
#include "datawindow/gui/printeropzetform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "core/dialogform.h"
#include "core/gui/knoppenrij.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/opzetuitvoer.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"

namespace pm {

Tprinteropzetform::Tprinteropzetform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tprinteropzetform"));
    auto* hoofd = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    LMDGroupBox1 = new QGroupBox(QStringLiteral("Variables"), this);
    auto* g1 = new QGridLayout(LMDGroupBox1);
    Label2 = new QLabel(QStringLiteral("From"), LMDGroupBox1);
    SpinEdit1 = new QSpinBox(LMDGroupBox1);
    Label3 = new QLabel(QStringLiteral("To"), LMDGroupBox1);
    SpinEdit2 = new QSpinBox(LMDGroupBox1);
    g1->addWidget(Label2, 0, 0);
    g1->addWidget(SpinEdit1, 0, 1);
    g1->addWidget(Label3, 1, 0);
    g1->addWidget(SpinEdit2, 1, 1);
    boven->addWidget(LMDGroupBox1);
    LMDGroupBox2 = new QGroupBox(QStringLiteral("Extra info"), this);
    auto* g2 = new QVBoxLayout(LMDGroupBox2);
    CheckBox1 = new QCheckBox(QStringLiteral("Comments"), LMDGroupBox2);
    CheckBox3 = new QCheckBox(QStringLiteral("Labels"), LMDGroupBox2);
    CheckBox4 = new QCheckBox(QStringLiteral("Cutting points"), LMDGroupBox2);
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox4})
        g2->addWidget(c);
    boven->addWidget(LMDGroupBox2);
    RadioGroup1 = new QGroupBox(QStringLiteral("Output to"), this);
    auto* r = new QVBoxLayout(RadioGroup1);
    knoppen_ = new QButtonGroup(this);
    const QString teksten[4] = {QStringLiteral("Printer"), QStringLiteral("File"), QStringLiteral("Clipboard"),
                                QStringLiteral("Word")};
    // The button id equals the loop index, so checkedId() is the destination number itself: 0
    // printer, 1 file, 2 clipboard, 3 Word. OKBtnClick and uitvoernaar rely on this order.
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(teksten[i], RadioGroup1);
        knoppen_->addButton(items[i], i);
        r->addWidget(items[i]);
    }
    boven->addWidget(RadioGroup1);
    hoofd->addLayout(boven);
    // okrij fills in the three button pointers, so the connects below must come after it.
    QHBoxLayout* rij = okrij(this, OKBtn, CancelBtn, HelpBtn, {true, false});
    BitBtn3 = new QPushButton(QStringLiteral("Setup Printer"), this);
    // Push buttons in a QDialog are auto-default; switching that off keeps Enter from opening the
    // printer set-up when this button has the focus.
    BitBtn3->setAutoDefault(false);
    rij->insertWidget(0, BitBtn3);
    hoofd->addLayout(rij);

    connect(knoppen_, &QButtonGroup::idClicked, this, &Tprinteropzetform::RadioGroup1Change);
    connect(OKBtn, &QPushButton::clicked, this, &Tprinteropzetform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(820); });
    connect(BitBtn3, &QPushButton::clicked, this, [] { gedeeldedialogen().PrinterSetupDialog1.Execute(); });
}

void Tprinteropzetform::prepareform()
{
    // A value outside 0 to 3 would index past items; then no button is checked and itemindex()
    // gives -1.
    if (uitvoernaar >= 0 && uitvoernaar < 4)
        items[uitvoernaar]->setChecked(true);
    const int n = variabelen ? variabelen->Count() : 0;
    // With 12 variables the range is 1 to 12 and the value 12. An empty or absent list gives the
    // range 1 to 1, and the spin box raises the 0 to 1.
    SpinEdit2->setRange(1, std::max(n, 1));
    SpinEdit2->setValue(n);
}

void Tprinteropzetform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Tprinteropzetform::FormActivate()
{
    setWindowTitle(QStringLiteral("Output of variables from file  ") +
                   (huidigesetup ? huidigesetup->bestandsnaam : QString()));
    items[1]->setText(uitvoerbestandsnaam.isEmpty() ? QStringLiteral("File")
                                                    : QStringLiteral("File\r ") + uitvoerbestandsnaam);
    const int n = variabelen ? variabelen->Count() : 0;
    // Runs at each show, so a "From" value set before exec() is put back to 1.
    SpinEdit1->setRange(1, std::max(n, 1));
    SpinEdit1->setValue(1);
}

int Tprinteropzetform::itemindex() const
{
    return knoppen_->checkedId();
}

void Tprinteropzetform::RadioGroup1Change()
{
    // Keeps the -1 for "nothing checked" out of the shared uitvoernaar.
    if (itemindex() >= 0)
        uitvoernaar = itemindex();
}

void Tprinteropzetform::OKBtnClick()
{
    // The shared printselform is used when it exists; otherwise a temporary one serves until this
    // method returns.
    std::unique_ptr<Tprintselform> eigen;
    if (!printselform)
        eigen = std::make_unique<Tprintselform>(this);
    Tprintselform& tekst = printselform ? *printselform : *eigen;
    switch (itemindex()) {
    case 1:
        tekst.Button1Click();
        // Without a file name the dialog stays open, so the user can try again or pick another
        // destination.
        if (uitvoerbestandsnaam.isEmpty())
            return;
        break;
    case 0:
        if (!printentoegestaan())
            return;
        break;
    default: break;
    }
    afdrukken();
    accept();
}

void Tprinteropzetform::afdrukken()
{
    if (!variabelen)
        return;
    std::unique_ptr<Tprintselform> eigen;
    if (!printselform)
        eigen = std::make_unique<Tprintselform>(this);
    Tprintselform& tekst = printselform ? *printselform : *eigen;
    // The choices are read from the widgets only now, so the listing follows their state at the
    // moment of OK.
    topzetkeuze k;
    k.van = SpinEdit1->value();
    k.tot = SpinEdit2->value();
    k.commentaar = CheckBox1->isChecked();
    k.labels = CheckBox3->isChecked();
    k.snijpunten = CheckBox4->isChecked();
    tekst.Memo1.Lines = opzetregels(*variabelen, huidigesetup ? huidigesetup->bestandsnaam : QString(), k);
    uitvoernaar = std::max(itemindex(), 0);
    tekst.zetitemindex(uitvoernaar);
    // doit() comes last, because the text and the destination must already be in place.
    tekst.doit(true);
}

} // namespace pm
