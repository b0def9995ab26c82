/*
 * Asks for the size of a rank grid and shows a live preview of it. A change in the number of
 * questions or choices is copied to the paint box, which resizes itself and repaints. Its size and
 * its drawing both come from voorbeeld, so they agree with each other. The two column widths are
 * handed to the caller only and do not alter the preview.
 */
#include "survey/gui/enqmultimc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pm {

// Computed anew at each call from the present numbers and font, so there is no stored result to
// keep up to date. The sample text's width makes the layout follow the font.
trangvoorbeeld trangpaintbox::voorbeeld() const
{
    return rangvoorbeeld(vragen, keuzes, fontMetrics().horizontalAdvance(QStringLiteral("questions  100")));
}

void trangpaintbox::pasaan()
{
    const QSize s = voorbeeld().grootte;
    if (size() != s) {
        setFixedSize(s);
    }
    // Repaints even when the size stayed the same, since the contents can differ within equal
    // dimensions.
    update();
}

void trangpaintbox::paintEvent(QPaintEvent*)
{
    const trangvoorbeeld v = voorbeeld();
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    for (const QLineF& l : v.lijnen)
        p.drawLine(l);
    // drawText places text by its baseline, while plek is taken as the top: with an ascent of 12,
    // a y of 30 is drawn at 42.
    const int ascent = fontMetrics().ascent();
    for (const auto& t : v.teksten)
        p.drawText(t.plek + QPointF(0, ascent), t.tekst);
    for (const QRectF& c : v.cirkels)
        p.drawEllipse(c);
}

namespace {

QSpinBox* spin(QWidget* parent, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    // The range must come before the value: a new QSpinBox stops at 99, so the 150 for the first
    // column would be cut off.
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

} // namespace

Tinsertmultimc::Tinsertmultimc(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ranked Choices"));
    lblnCols = new QLabel(QStringLiteral("Number of questions"), this);
    rvspinedit2 = spin(this, 1, 100, 3);
    Label1 = new QLabel(QStringLiteral("Number of choices"), this);
    RVSpinEdit1 = spin(this, 1, 100, 2);
    Label2 = new QLabel(QStringLiteral("Width first column"), this);
    RVSpinEdit3 = spin(this, 1, 1000, 150);
    Label3 = new QLabel(QStringLiteral("Width other columns"), this);
    RVSpinEdit4 = spin(this, 10, 300, 50);
    CheckBox1 = new QCheckBox(QStringLiteral("Make this a required question"), this);
    CheckBox1->setChecked(true);
    ScrollBox1 = new QScrollArea(this);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it. The
    // area does not resize its widget by default, so the fixed size from pasaan holds and scroll
    // bars appear when it doesn't fit.
    PaintBox1 = new trangpaintbox;
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setMinimumSize(300, 200);
    BTNok = new QPushButton(QStringLiteral("OK"), this);
    BTNok->setDefault(true);
    bTNCancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* g = new QGridLayout;
    g->addWidget(lblnCols, 0, 0);
    g->addWidget(rvspinedit2, 0, 1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(RVSpinEdit1, 1, 1);
    g->addWidget(Label2, 2, 0);
    g->addWidget(RVSpinEdit3, 2, 1);
    g->addWidget(Label3, 3, 0);
    g->addWidget(RVSpinEdit4, 3, 1);
    g->addWidget(CheckBox1, 4, 0, 1, 2);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BTNok);
    knoppen->addWidget(bTNCancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    // The stretch factor gives extra height to the preview.
    v->addWidget(ScrollBox1, 1);
    v->addLayout(knoppen);

    connect(RVSpinEdit1, &QSpinBox::valueChanged, this, &Tinsertmultimc::RVSpinEdit1Change);
    connect(rvspinedit2, &QSpinBox::valueChanged, this, &Tinsertmultimc::rvspinedit2Change);
    connect(BTNok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bTNCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The spin boxes got their values before the signals were connected, so this call gives the
    // preview its first size.
    RVSpinEdit1Change();
}

int Tinsertmultimc::aantalvragen() const
{
    return rvspinedit2->value();
}
int Tinsertmultimc::aantalkeuzes() const
{
    return RVSpinEdit1->value();
}
int Tinsertmultimc::breedteeerstekolom() const
{
    return RVSpinEdit3->value();
}
int Tinsertmultimc::breedteanderekolommen() const
{
    return RVSpinEdit4->value();
}

// Reads both numbers whichever one changed, which is why the other slot can simply call this one.
// They must be set before pasaan, which computes the size from them.
void Tinsertmultimc::RVSpinEdit1Change()
{
    PaintBox1->vragen = rvspinedit2->value();
    PaintBox1->keuzes = RVSpinEdit1->value();
    PaintBox1->pasaan();
}

void Tinsertmultimc::rvspinedit2Change()
{
    RVSpinEdit1Change();
}

} // namespace pm
