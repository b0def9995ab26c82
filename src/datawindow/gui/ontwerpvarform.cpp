/*
 * Lets the user change one variable in place: its type, decimals, name and comment, and through
 * two child dialogs its classes and labels. Tvarontwerpbasis holds the shared rows, buttons and
 * handlers, and the derived dialog supplies setbuttons, which decides what the chosen type allows.
 * Each edit is written to variabele at once, so leaving with Cancel undoes nothing here. The child
 * dialogs differ in this: they work on a copy of the class definition, which replaces the
 * variable's own only after OK. vullen_ keeps values set by the code from being taken for input in
 * the decimals box.
 */
#include "datawindow/gui/ontwerpvarform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/gui/knoppenrij.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ontwerplabelsform.h"

namespace pm {

void vultypelijst(QComboBox& lijst, const tvariabele& v)
{
    // Without a profile nothing is restricted, as in the data window itself.
    const auto aan = [](int schakelaar) { return !instelling || instelling->aan(schakelaar); };
    // Positions shift when an item is left out: without "Integer", "Text" sits at index 1 and not
    // 2. The type must therefore be read from the item data and not from the index.
    lijst.clear();
    lijst.addItem(QStringLiteral("Number"), soortNumber);
    if (aan(sw::selbol_integer) || v.soort == soortInteger)
        lijst.addItem(QStringLiteral("Integer"), soortInteger);
    lijst.addItem(QStringLiteral("Text"), soortText);
    lijst.addItem(QStringLiteral("Labels"), soortLabel);
    if (aan(sw::selbol_multipunt) || v.soort == soortMultiple)
        lijst.addItem(QStringLiteral("Multiple-response"), soortMultiple);
    // findData gives -1 for a type that is not listed, which selects nothing; ComboBox1Change
    // ignores that index.
    lijst.setCurrentIndex(lijst.findData(static_cast<int>(v.soort)));
}

bool ontwerpklassen(Tontwerpindelingsform& f, tvariabele& v)
{
    // For a copy, the count and limits are taken over from the original before v goes to the form.
    // They stay in v even when the dialog is cancelled; only the definition waits for OK.
    if (const tvariabele* bron = v.origineel; bron && bron != &v) {
        v.aantalgeldig = bron->aantalgeldig;
        v.intminimum = bron->intminimum;
        v.intmaximum = bron->intmaximum;
        v.reeelminimum = bron->reeelminimum;
        v.reeelmaximum = bron->reeelmaximum;
    }
    f.zetindeling(v.indeling(), &v);
    f.prepareform();
    if (f.exec() != mrOk)
        return false;
    v.zetindeling(f.neemindeling());
    return true;
}

bool ontwerplabels(Tontwerplabelsform& f, tvariabele& v)
{
    f.zetindeling(v.indeling());
    f.variabele = &v;
    // Chooses between labels and options by the variable's type, so both the copy and variabele
    // must be set by now.
    f.prepareform();
    const bool ok = f.exec() == mrOk;
    if (ok)
        v.zetindeling(f.neemindeling());
    else
        f.indeling.reset();
    // The form is kept and used again, while v belongs to the caller and may be gone by then. The
    // unused copy is dropped above for the same reuse; done has already taken the grid off it.
    f.variabele = nullptr;
    return ok;
}

Tvarontwerpbasis::Tvarontwerpbasis(QWidget* parent) : QDialog(parent) {}

// Fills rows rij and rij + 1. With rij = 1, as Tontwerpvarform passes, row 0 stays free for the
// name and row 3 for the comment.
void Tvarontwerpbasis::maaktyperijen(QGridLayout* raster, int rij)
{
    Label4 = new QLabel(QStringLiteral("Variable Type"), this);
    ComboBox1 = new QComboBox(this);
    Label1 = new QLabel(QStringLiteral("Number of decimals"), this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(0, 10);
    raster->addWidget(Label4, rij, 0);
    raster->addWidget(ComboBox1, rij, 1);
    raster->addWidget(Label1, rij + 1, 0);
    raster->addWidget(SpinEdit1, rij + 1, 1, Qt::AlignLeft);
}

void Tvarontwerpbasis::maakknoppen(QVBoxLayout* lay, bool okstandaard)
{
    auto* sub = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Classes"), this);
    Button2 = new QPushButton(QStringLiteral("Labels"), this);
    sub->addWidget(Button1);
    sub->addWidget(Button2);
    sub->addStretch();
    lay->addLayout(sub);
    lay->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn, {okstandaard, false}));

    indelingsform = new Tontwerpindelingsform(this);
    labelsform = new Tontwerplabelsform(this);

    // activated comes only from a choice by the user, so filling the list does not change the
    // type. valueChanged also follows setValue, which is why SpinEdit1Change has to look at
    // vullen_.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void Tvarontwerpbasis::zetknoppen(bool labels, int decimalen)
{
    const std::int32_t s = variabele->soort;
    Button1->setEnabled(s == soortInteger || s == soortNumber);
    Button2->setEnabled(labels);
    Label1->setEnabled(s == soortNumber);
    SpinEdit1->setEnabled(s == soortNumber);
    // setValue cuts the number to the box's range of 0 to 10. Without the flag a stored 12 would
    // be shown as 10 and written back as 10.
    vullen_ = true;
    SpinEdit1->setValue(decimalen);
    vullen_ = false;
}

void Tvarontwerpbasis::ComboBox1Change()
{
    if (!variabele || ComboBox1->currentIndex() < 0)
        return;
    variabele->soort = static_cast<std::int16_t>(ComboBox1->currentData().toInt());
    // The new type decides which buttons and fields are usable, so this follows the assignment.
    setbuttons();
    OKBtn->setEnabled(true);
}

void Tvarontwerpbasis::SpinEdit1Change()
{
    const int d = SpinEdit1->value();
    if (!vullen_ && variabele && d >= 0 && d <= 10)
        variabele->ndecimalen = static_cast<std::int16_t>(d);
}

void Tvarontwerpbasis::Button1Click()
{
    if (variabele)
        ontwerpklassen(*indelingsform, *variabele);
}

void Tvarontwerpbasis::Button2Click()
{
    if (variabele)
        ontwerplabels(*labelsform, *variabele);
}

void Tvarontwerpbasis::OKBtnClick()
{
    // Compares with the type noted by prepareform, so going from Number to Text and back to Number
    // counts as unchanged.
    if (variabele)
        typegewijzigd = variabele->soort != oudtype ? 1 : 0;
    accept();
}

void Tvarontwerpbasis::HelpBtnClick()
{
    toonhulp(1700);
}

Tontwerpvarform::Tontwerpvarform(QWidget* parent) : Tvarontwerpbasis(parent)
{
    setWindowTitle(QStringLiteral("Definition of the variable"));
    setProperty("helpcontext", 1700);
    auto* lay = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    Label3 = new QLabel(QStringLiteral("Name variable"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setMaxLength(255);
    maaktyperijen(raster, 1);
    Label2 = new QLabel(QStringLiteral("Comment"), this);
    Edit1 = new QLineEdit(this);
    raster->setHorizontalSpacing(10);
    raster->addWidget(Label3, 0, 0);
    raster->addWidget(Edit2, 0, 1);
    raster->addWidget(Label2, 3, 0);
    raster->addWidget(Edit1, 3, 1);
    raster->setColumnMinimumWidth(1, 220);
    lay->addLayout(raster);
    maakknoppen(lay, true);
    // textEdited is sent for typing and not for setText, so filling the fields in prepareform
    // writes nothing back.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2Change(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
}

void Tontwerpvarform::prepareform()
{
    if (!variabele)
        return;
    vullen_ = true;
    vultypelijst(*ComboBox1, *variabele);
    // The decimals it keeps should it later become a Number.
    if ((variabele->soort == soortInteger || variabele->soort == soortLabel) && variabele->ndecimalen == 0)
        variabele->ndecimalen = 3;
    Edit1->setText(variabele->omschrijving);
    Edit2->setText(variabele->naam);
    oudtype = variabele->soort;
    typegewijzigd = 0;
    vullen_ = false;
    // Comes after the default of 3 decimals is filled in, because it shows ndecimalen.
    setbuttons();
}

// Labels of an existing variable only for the types that keep them; the decimals as stored.
void Tontwerpvarform::setbuttons()
{
    if (!variabele)
        return;
    const std::int32_t s = variabele->soort;
    zetknoppen(s == soortLabel || s == soortMultiple, variabele->ndecimalen);
}

void Tontwerpvarform::Edit2Change()
{
    if (variabele)
        variabele->naam = Edit2->text();
}

void Tontwerpvarform::Edit1Change()
{
    if (variabele)
        variabele->omschrijving = Edit1->text();
}

void Tontwerpvarform::done(int r)
{
    // Only OK is checked; Cancel always gets through. Returning without calling QDialog::done
    // keeps the dialog open, so the name can be changed and OK pressed again. zoeknaam gives -1
    // when the list does not have the name.
    if (r == mrOk && naamcontrole && naamlijst && variabele && naamlijst->zoeknaam(variabele->naam) != -1) {
        melding(QStringLiteral("Variable with this name already exists"), QString(), mtWarning, mbOK);
        return;
    }
    QDialog::done(r);
}

} // namespace pm
