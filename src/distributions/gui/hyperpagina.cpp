// The hypergeometric page: its controls. Its chart and table come with the page's own code.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

void Tverdelingsform::bouwhyper(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    GroupBox8 = new QGroupBox(QStringLiteral("Settings"), pagina);
    Label5 = maaklabel(GroupBox8, QStringLiteral("Population of size N"), 10, 28);
    Label7 = maaklabel(GroupBox8, QStringLiteral("Size of subgroup D"), 10, 58);
    Label6 = maaklabel(GroupBox8, QStringLiteral("Sample of size n"), 10, 88);
    const int sx = 10 + std::max({Label5->width(), Label7->width(), Label6->width()}) + 10;
    const struct {
        QSpinBox** veld;
        int min, waarde, y;
    } velden[] = {{&spinedit2, 2, 30, 22}, {&spinedit3, 1, 10, 52}, {&spinedit4, 1, 15, 82}};
    for (const auto& v : velden) {
        *v.veld = new QSpinBox(GroupBox8);
        (*v.veld)->setRange(v.min, 1000);
        (*v.veld)->setValue(v.waarde);
        (*v.veld)->setGeometry(sx, v.y, 80, 26);
    }
    CheckBox6 = new QCheckBox(QStringLiteral("Cumulative"), GroupBox8);
    CheckBox3 = new QCheckBox(QStringLiteral("Normal approximation"), GroupBox8);
    LMDCheckBox4 = new QCheckBox(QStringLiteral("Binomial approximation"), GroupBox8);
    LMDCheckBox2 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox8);
    int y = 118;
    for (QCheckBox* c : {CheckBox6, CheckBox3, LMDCheckBox4, LMDCheckBox2}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    pasgroepaan(GroupBox8);
    links->addWidget(GroupBox8);

    // max(D, n) + 1 rows below the grid's own header: 16 for the defaults.
    DrawGrid2 = maakgrid(pagina, {QStringLiteral(" k "), QStringLiteral("P( X <= k )"), QStringLiteral("P( X = k )"),
                                  QStringLiteral("P( X >= k)")},
                         {40, 70, 75, 79}, std::max(spinedit3->value(), spinedit4->value()) + 1);
    links->addWidget(DrawGrid2, 1);

    GroupBox3 = maakkentallen(pagina, QStringLiteral("Property distribution"), QStringLiteral("Expected value"),
                              QStringLiteral("Standard deviation"), Label10, Label35, Label30, Label38);
    links->addWidget(GroupBox3);
    l->addLayout(links);

    PaintBox2 = maakverfvak(pagina);
    l->addWidget(PaintBox2, 1);
}

} // namespace pm
