#include "datawindow/gui/nieuwvarsform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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
#include "datawindow/gui/ontwerpvarform.h"

namespace pm {

Tnieuwvarsform::Tnieuwvarsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Definition of new variables"));
    setProperty("helpcontext", 1700);
    auto* lay = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    Label3 = new QLabel(QStringLiteral("Names variables"), this);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    Label4 = new QLabel(QStringLiteral("Variable Type"), this);
    ComboBox1 = new QComboBox(this);
    Label1 = new QLabel(QStringLiteral("Number of decimals"), this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(0, 10);
    raster->setHorizontalSpacing(10);
    raster->addWidget(Label3, 0, 0);
    raster->addWidget(Label2, 0, 1);
    raster->addWidget(Label4, 1, 0);
    raster->addWidget(ComboBox1, 1, 1);
    raster->addWidget(Label1, 2, 0);
    raster->addWidget(SpinEdit1, 2, 1, Qt::AlignLeft);
    raster->setColumnMinimumWidth(1, 220);
    lay->addLayout(raster);
    auto* sub = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Classes"), this);
    Button2 = new QPushButton(QStringLiteral("Labels"), this);
    sub->addWidget(Button1);
    sub->addWidget(Button2);
    sub->addStretch();
    lay->addLayout(sub);
    lay->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn, {false, false}));
    OKBtn->setEnabled(false);

    indelingsform = new Tontwerpindelingsform(this);
    labelsform = new Tontwerplabelsform(this);

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void Tnieuwvarsform::prepareform()
{
    if (!variabele) return;
    // As the one-variable dialog, but "Labels" is always offered and the decimals stay.
    vultypelijst(*ComboBox1, *variabele);
    oudtype = variabele->soort;
    typegewijzigd = 0;
    OKBtn->setEnabled(variabele->soort != 0);
    setbuttons();
}

void Tnieuwvarsform::setbuttons()
{
    if (!variabele) return;
    const std::int32_t s = variabele->soort;
    Button1->setEnabled(s == soortInteger || s == soortNumber);
    Button2->setEnabled(s == soortLabel || s == soortMultiple || s == soortInteger);
    Label1->setEnabled(s == soortNumber);
    SpinEdit1->setEnabled(s == soortNumber);
    vullen_ = true;
    SpinEdit1->setValue(variabele->decimalen());
    vullen_ = false;
}

void Tnieuwvarsform::ComboBox1Change()
{
    if (!variabele || ComboBox1->currentIndex() < 0) return;
    variabele->soort = static_cast<std::int16_t>(ComboBox1->currentData().toInt());
    setbuttons();
    OKBtn->setEnabled(true);
}

void Tnieuwvarsform::SpinEdit1Change()
{
    const int d = SpinEdit1->value();
    if (!vullen_ && variabele && d >= 0 && d <= 10) variabele->ndecimalen = static_cast<std::int16_t>(d);
}

void Tnieuwvarsform::Button1Click()
{
    if (variabele) ontwerpklassen(*indelingsform, *variabele);
}

void Tnieuwvarsform::Button2Click()
{
    if (variabele) ontwerplabels(*labelsform, *variabele);
}

void Tnieuwvarsform::OKBtnClick()
{
    if (variabele) typegewijzigd = variabele->soort != oudtype ? 1 : 0;
    accept();
}

void Tnieuwvarsform::HelpBtnClick() { toonhulp(1700); }

} // namespace pm
