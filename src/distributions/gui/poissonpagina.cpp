// The Poisson page: its controls. Its chart and table come with the page's own code.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/gui/kansedit.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

void Tverdelingsform::bouwpoisson(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    GroupBox9 = new QGroupBox(QStringLiteral("Settings"), pagina);
    Label17 = maaklabel(GroupBox9, QStringLiteral("Lambda"), 10, 26);
    Label50 = maaklabel(GroupBox9, QStringLiteral("(Mean)"), 10, 44);
    RVSpinEdit1 = new tkansedit(GroupBox9);
    RVSpinEdit1->setRange(0, 1000);
    RVSpinEdit1->setStep(0.5L);
    RVSpinEdit1->setDecimals(2);
    RVSpinEdit1->setValue(1);
    RVSpinEdit1->setToolTip(QStringLiteral("Choose number >0"));
    RVSpinEdit1->setGeometry(10 + std::max(Label17->width(), Label50->width()) + 10, 28, 90, 26);
    CheckBox7 = new QCheckBox(QStringLiteral("Cumulative"), GroupBox9);
    CheckBox2 = new QCheckBox(QStringLiteral("Normal approximation"), GroupBox9);
    LMDCheckBox3 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox9);
    int y = 70;
    for (QCheckBox* c : {CheckBox7, CheckBox2, LMDCheckBox3}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    pasgroepaan(GroupBox9);
    links->addWidget(GroupBox9);

    // Ten rows with the grid's own header: k = 0 ... 8 while the table starts at 0.
    DrawGrid3 = maakgrid(pagina, {QStringLiteral("k"), QStringLiteral("P(X<=k)"), QStringLiteral("P(X=k)"),
                                  QStringLiteral("P(X>=k)")},
                         {40, 67, 71, 71}, 9);
    DrawGrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    links->addWidget(DrawGrid3, 1);

    GroupBox6 = maakkentallen(pagina, QStringLiteral("Property distribution"), QStringLiteral("Expected value"),
                              QStringLiteral("Standard deviation"), Label63, Label65, Label64, Label66);
    links->addWidget(GroupBox6);
    l->addLayout(links);

    PaintBox3 = maakverfvak(pagina);
    l->addWidget(PaintBox3, 1);
}

} // namespace pm
