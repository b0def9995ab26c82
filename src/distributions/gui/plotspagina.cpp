// The plots page: its controls, and the list box and table that follow the list of plots. Adding,
// deleting, the axes dialog and the chart come with the page's own code.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "distributions/gui/kleurcombo.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {

QLineEdit* maakedit(QWidget* ouder, const QString& tekst, int x, int y)
{
    auto* e = new QLineEdit(tekst, ouder);
    e->setGeometry(x, y, 80, 26);
    return e;
}

QSpinBox* maakspin(QWidget* ouder, int min, int max, int waarde, int x, int y)
{
    auto* s = new QSpinBox(ouder);
    s->setRange(min, max);
    s->setValue(waarde);
    s->setGeometry(x, y, 80, 26);
    return s;
}

QCheckBox* maakvinkje(QWidget* ouder, int y)
{
    auto* c = new QCheckBox(QStringLiteral("Filled rectangle"), ouder);
    c->adjustSize();
    c->move(4, y);
    return c;
}

} // namespace

void Tverdelingsform::bouwplots(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    GroupBox2 = new QGroupBox(QStringLiteral("Choose distribution"), pagina);
    auto* gl = new QVBoxLayout(GroupBox2);
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->addItems({QStringLiteral("Normal"), QStringLiteral("Binomial"), QStringLiteral("Hypergeometric"),
                         QStringLiteral("Geometric"), QStringLiteral("Poisson"), QStringLiteral("Exponential"),
                         QStringLiteral("Student's t distribution"), QStringLiteral("Chi-square"),
                         QStringLiteral("F distribution")});
    gl->addWidget(ComboBox1);

    // One page of parameter inputs per kind, in the order of the kinds.
    Notebook2 = new QStackedWidget(GroupBox2);
    auto blad = [this] {
        auto* w = new QWidget(Notebook2);
        Notebook2->addWidget(w);
        return w;
    };
    const int ex = 150; // the inputs' column, right of the longest caption
    QWidget* b = blad(); // normal
    maaklabel(b, symbolToUnicode(QStringLiteral("m")), 4, 8);
    Edit4 = maakedit(b, QStringLiteral("0"), ex, 4);
    maaklabel(b, symbolToUnicode(QStringLiteral("s")), 4, 38);
    Edit6 = maakedit(b, QStringLiteral("1"), ex, 34);

    b = blad(); // binomial
    Label15 = maaklabel(b, QStringLiteral("Prob."), 4, 8);
    Edit7 = maakedit(b, QStringLiteral("0.5"), ex, 4);
    Label16 = maaklabel(b, QStringLiteral("Count n"), 4, 38);
    SpinEdit5 = maakspin(b, 1, 100, 10, ex, 34);
    CheckBox11 = maakvinkje(b, 66);

    b = blad(); // hypergeometric; the captions take their edits' heights when the window is made
    Label18 = maaklabel(b, QStringLiteral("Population of size N"), 4, 0);
    SpinEdit6 = maakspin(b, 0, 1000, 30, ex, 4);
    Label19 = maaklabel(b, QStringLiteral("Size of subgroup D"), 4, 0);
    SpinEdit7 = maakspin(b, 1, 1000, 10, ex, 34);
    Label20 = maaklabel(b, QStringLiteral("Sample of size n"), 4, 0);
    SpinEdit8 = maakspin(b, 0, 1000, 15, ex, 64);
    CheckBox10 = maakvinkje(b, 96);

    b = blad(); // geometric
    Label21 = maaklabel(b, QStringLiteral("Prob."), 4, 8);
    Edit24 = maakedit(b, QStringLiteral("0,5"), ex, 4);
    CheckBox5 = maakvinkje(b, 36);

    b = blad(); // Poisson
    Label22 = maaklabel(b, QStringLiteral("Lambda"), 4, 4);
    Label41 = maaklabel(b, QStringLiteral("(Mean)"), 4, 20);
    Edit8 = maakedit(b, QStringLiteral("1"), ex, 4);
    CheckBox9 = maakvinkje(b, 42);

    b = blad(); // exponential
    Label42 = maaklabel(b, QStringLiteral("Mean"), 4, 8);
    Edit25 = maakedit(b, QStringLiteral("1"), ex, 4);

    b = blad(); // Student's t
    Label23 = maaklabel(b, QStringLiteral("Degrees of freedom"), 4, 8);
    SpinEdit9 = maakspin(b, 1, 1000, 2, ex, 4);

    b = blad(); // chi-square
    Label24 = maaklabel(b, QStringLiteral("Degrees of freedom"), 4, 8);
    Spinedit10 = maakspin(b, 1, 1000, 2, ex, 4);

    b = blad(); // F
    Label25 = maaklabel(b, QStringLiteral("Degrees of freedom"), 4, 4);
    Label26 = maaklabel(b, QStringLiteral("Numerator"), 4, 30);
    SpinEdit11 = maakspin(b, 1, 500, 5, ex, 26);
    Label27 = maaklabel(b, QStringLiteral("Denominator"), 4, 60);
    SpinEdit12 = maakspin(b, 1, 500, 2, ex, 56);
    Notebook2->setFixedHeight(130);
    gl->addWidget(Notebook2);
    connect(ComboBox1, &QComboBox::currentIndexChanged, Notebook2, &QStackedWidget::setCurrentIndex);

    auto* rij = new QHBoxLayout;
    LMDColorComboBox1 = new tkleurcombo(GroupBox2);
    rij->addWidget(LMDColorComboBox1);
    Button1 = new QPushButton(QStringLiteral(">>> Add"), GroupBox2);
    rij->addWidget(Button1);
    gl->addLayout(rij);
    links->addWidget(GroupBox2);

    ListBox1 = new QListWidget(pagina);
    ListBox1->setMinimumHeight(4 * 26);
    links->addWidget(ListBox1, 1);
    auto* knoppen = new QHBoxLayout;
    BitBtn5 = new QPushButton(QStringLiteral("Delete"), pagina);
    BitBtn5->setToolTip(QStringLiteral("Delete distributions"));
    Button2 = new QPushButton(QStringLiteral("Axes"), pagina);
    knoppen->addWidget(BitBtn5);
    knoppen->addWidget(Button2);
    links->addLayout(knoppen);

    auto* xrij = new QHBoxLayout;
    Label48 = new QLabel(QStringLiteral("x-value"), pagina);
    Edit26 = new QLineEdit(QStringLiteral("1"), pagina);
    Label49 = new QLabel(QStringLiteral("Decimals"), pagina);
    SpinEdit14 = new QSpinBox(pagina);
    SpinEdit14->setRange(0, 8);
    SpinEdit14->setValue(4);
    for (QWidget* w : std::initializer_list<QWidget*>{Label48, Edit26, Label49, SpinEdit14})
        xrij->addWidget(w);
    links->addLayout(xrij);
    DrawGrid1 = maakgrid(pagina, {QStringLiteral("Distribution"), QStringLiteral("P( X <= %1)").arg(Edit26->text())},
                         {170, 110}, 1);
    links->addWidget(DrawGrid1, 1);
    auto* linkerkant = new QWidget(pagina);
    linkerkant->setLayout(links);
    linkerkant->setFixedWidth(320);
    l->addWidget(linkerkant);

    PaintBox4 = maakverfvak(pagina);
    l->addWidget(PaintBox4, 1);
}

void Tverdelingsform::vullijstbox()
{
    // Entry i carries item i of the list.
    ListBox1->clear();
    for (int i = 0; i < functielijst->count(); ++i)
        ListBox1->addItem(functielijst->item(i).naam());
    DrawGrid1->setRowCount(std::max(functielijst->count(), 1));
    DrawGrid1->viewport()->update();
}

} // namespace pm
