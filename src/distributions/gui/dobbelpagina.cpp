// The central-limit page: its controls and the placement of its Graphs button. The dice sums,
// the chart, the table and the graphs window come with the page's own code.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

void Tverdelingsform::bouwdobbel(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    GroupBox1 = new QGroupBox(QStringLiteral("Dice distribution"), pagina);
    QLineEdit** edits[6] = {&Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14};
    for (int i = 0; i < 6; ++i) {
        const int x = i < 3 ? 10 : 190, y = 26 + 30 * (i % 3);
        Labelkans[i] = maaklabel(GroupBox1, QStringLiteral("P(X=%1) =").arg(i + 1), x, y + 4);
        *edits[i] = new QLineEdit(GroupBox1);
        (*edits[i])->setGeometry(x + 80, y, 80, 26);
    }
    Label36 = maaklabel(GroupBox1, QStringLiteral("Number of dice"), 10, 122);
    spinedit13 = new QSpinBox(GroupBox1);
    spinedit13->setRange(1, 200);
    spinedit13->setValue(1);
    spinedit13->setGeometry(0, 118, 80, 26);

    Button3 = new QPushButton(QStringLiteral("Prob. 1/6 "), GroupBox1);
    button5 = new QPushButton(QStringLiteral("Right skewed"), GroupBox1);
    button6 = new QPushButton(QStringLiteral("Left skewed"), GroupBox1);
    int x = 10;
    for (QPushButton* k : {Button3, button5, button6}) {
        k->adjustSize();
        k->move(x, 154);
        x += k->width() + 8;
    }
    Button4 = new QPushButton(QStringLiteral("Make sum of the probabilities = 1"), GroupBox1);
    Button4->adjustSize();
    Button4->move(10, 190);
    Button4->hide();
    Label37 = maaklabel(GroupBox1, QString(), Button4->width() + 20, 196);
    Label37->setStyleSheet(QStringLiteral("color: red;"));
    Label37->setMinimumWidth(220);
    Label37->hide();

    CheckBox12 = new QCheckBox(QStringLiteral("Normal distribution"), GroupBox1);
    CheckBox12->adjustSize();
    CheckBox12->move(400, 26);
    CheckBox8 = new QCheckBox(GroupBox1);
    CheckBox8->move(400, 54);
    createsd = new QPushButton(QStringLiteral("Graphs"), GroupBox1);
    createsd->adjustSize();
    createsd->move(400, 86);
    GroupBox1->setFixedHeight(230);
    GroupBox1->installEventFilter(this);
    l->addWidget(GroupBox1);

    Panel5 = new QWidget(pagina);
    auto* pl = new QHBoxLayout(Panel5);
    pl->setContentsMargins(0, 0, 0, 0);
    PaintBox5 = maakverfvak(Panel5);
    pl->addWidget(PaintBox5, 1);
    tabelpanel = new QWidget(Panel5);
    auto* tl = new QVBoxLayout(tabelpanel);
    tl->setContentsMargins(0, 0, 0, 0);
    DrawGrid5 = maakgrid(tabelpanel, {QString(), QString(), QString(), QString(), QString(), QString(), QString()},
                         {40, 56, 56, 56, 56, 56, 56}, 1);
    DrawGrid5->horizontalHeader()->setMinimumHeight(40);
    tl->addWidget(DrawGrid5);
    pl->addWidget(tabelpanel);
    l->addWidget(Panel5, 1);
}

void Tverdelingsform::FormResize()
{
    if (!GroupBox1 || !createsd || !CheckBox12)
        return;
    Panel5->update();
    // 15 pixels from the box's right edge, but never left of the check box above it.
    createsd->move(std::max(GroupBox1->width() - 15 - createsd->width(), CheckBox12->x()), createsd->y());
}

} // namespace pm
