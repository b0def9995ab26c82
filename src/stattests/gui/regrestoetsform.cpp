/*
 * Shows the test results of a regression in a dialog with three tabs and turns the same results
 * into lines of text for the output. The caller's data sits in fields such as totaal, model and
 * xwaarde, and prepareform must run after these are set. The grids hold no text of their own: they
 * ask the geefcel methods for each cell, which pass the request on to free functions. A new x
 * value or confidence level goes through toonvoorspelling, which recalculates the intervals before
 * the grids that show them are measured again.
 */
#include "stattests/gui/regrestoetsform.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printselform.h"
#include "stattests/gui/anovarooster.h"
#include "stattests/regressie.h"
#include "stattests/regressietekst.h"

namespace pm {

namespace {

using P = tanovarooster::tplaats;

QToolButton* knop(QWidget* ouder, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(hint);
    return k;
}

// The order matters: prepareform falls back on index 2, which has to remain 0.95.
const QStringList niveaus = {"0.80", "0.90", "0.95", "0.975", "0.999", "0.9999"};

} // namespace

// Builds the window only, without results. The cell callbacks run later, when a grid needs its
// text, so they have to cope with totaal still being null.
Tregrestoetsform::Tregrestoetsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tests"));
    auto* hoofd = new QVBoxLayout(this);

    auto* kop = new QGridLayout;
    Label34 = new QLabel(this);
    Label7 = new QLabel(this);
    Label37 = new QLabel(this);
    Label46 = new QLabel(this);
    QFont vet = Label34->font();
    vet.setBold(true);
    Label34->setFont(vet);
    // Top alignment, together with the zero spacing below, makes these labels look like an
    // exponent directly after the text to their left.
    for (QLabel* l : {Label7, Label46})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kop->addWidget(Label34, 0, 0);
    kop->addWidget(Label7, 0, 1, Qt::AlignTop);
    kop->addWidget(Label37, 1, 0);
    kop->addWidget(Label46, 1, 1, Qt::AlignTop);
    kop->setHorizontalSpacing(0);
    kop->setColumnStretch(2, 1);
    auto* knoppen = new QHBoxLayout;
    okbtn = knop(this, QStringLiteral("Close"), QStringLiteral("Close"));
    BitBtn4 = knop(this, QStringLiteral("Output"), QStringLiteral("Output"));
    helpbtn = knop(this, QStringLiteral("Help"), QStringLiteral("Help"));
    BitBtn2 = knop(this, QStringLiteral("Word"), QStringLiteral("Word"));
    for (QToolButton* k : {okbtn, BitBtn4, helpbtn, BitBtn2})
        knoppen->addWidget(k);
    knoppen->addStretch();
    kop->addLayout(knoppen, 0, 3, 2, 1);
    hoofd->addLayout(kop);

    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    auto* l1 = new QVBoxLayout(TabSheet1);
    // The first callback gives the text of a cell and the second its alignment: headings centred,
    // row names left and numbers right.
    DrawGrid1 = new tanovarooster(
        TabSheet1, [this](int k, int r) { return geefcel1(k, r); },
        [](int k, int r) { return r == 0   ? P::midden
                                  : k == 0 ? P::links
                                           : P::rechts; }, 2);
    Label39 = new QLabel(QStringLiteral("ANOVA Table"), TabSheet1);
    DrawGrid2 = new tanovarooster(
        TabSheet1,
        [this](int k, int r) { return r == 0 && totaal ? pm::geefcel2(*totaal, model, k, 0, true) : geefcel2(k, r); },
        [](int k, int r) { return r == 0   ? P::midden
                                  : k == 0 ? P::links
                                           : P::rechts; }, 2);
    DrawGrid2->kophoogte = 40;
    l1->addWidget(DrawGrid1);
    l1->addWidget(Label39);
    l1->addWidget(DrawGrid2);
    l1->addStretch();
    PageControl1->addTab(TabSheet1, QStringLiteral("Tests"));

    TabSheet2 = new QWidget;
    auto* l2 = new QGridLayout(TabSheet2);
    Label2 = new QLabel(TabSheet2);
    Edit1 = new QLineEdit(TabSheet2);
    Label1 = new QLabel(QStringLiteral("Confidence level"), TabSheet2);
    ComboBox1 = new QComboBox(TabSheet2);
    ComboBox1->addItems(niveaus);
    Label5 = new QLabel(TabSheet2);
    Label6 = new QLabel(TabSheet2);
    Label3 = new QLabel(QStringLiteral("Prediction for mean"), TabSheet2);
    Label4 = new QLabel(QStringLiteral("For individual value"), TabSheet2);
    const auto plaats = [](int k, int) { return k == 0 ? P::links : P::rechts; };
    DrawGrid3 = new tanovarooster(
        TabSheet2, [this](int k, int r) { return geefcel3(k, r + 0); }, plaats, 2);
    DrawGrid4 = new tanovarooster(
        TabSheet2, [this](int k, int r) { return geefcel4(k, r + 0); }, plaats, 2);
    for (tanovarooster* g : {DrawGrid3, DrawGrid4}) {
        g->rijen = 2;
        // These are starting widths; toonvoorspelling replaces them once there are results.
        g->kolombreedtes = {260, 120};
        g->pasaan();
    }
    l2->addWidget(Label2, 0, 0);
    l2->addWidget(Edit1, 0, 1);
    l2->addWidget(Label1, 1, 0);
    l2->addWidget(ComboBox1, 1, 1);
    l2->addWidget(Label5, 2, 0);
    l2->addWidget(Label6, 2, 1);
    l2->addWidget(Label3, 3, 0, 1, 2);
    l2->addWidget(DrawGrid3, 4, 0, 1, 3);
    l2->addWidget(Label4, 5, 0, 1, 2);
    l2->addWidget(DrawGrid4, 6, 0, 1, 3);
    l2->setRowStretch(7, 1);
    l2->setColumnStretch(2, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Confidence intervals"));

    TabSheet3 = new QWidget;
    auto* l3 = new QHBoxLayout(TabSheet3);
    DrawGrid5 = new tanovarooster(
        TabSheet3, [this](int k, int r) { return geefcel5(k, r); },
        [](int, int r) { return r == 0 ? P::midden : P::rechts; }, 2);
    GroupBox1 = new QGroupBox(QStringLiteral("Residual"), TabSheet3);
    auto* lg = new QVBoxLayout(GroupBox1);
    Label8 = new QLabel(GroupBox1);
    Label9 = new QLabel(GroupBox1);
    lg->addWidget(Label8);
    lg->addWidget(Label9);
    lg->addStretch();
    l3->addWidget(DrawGrid5, 0, Qt::AlignTop);
    l3->addWidget(GroupBox1, 0, Qt::AlignTop);
    l3->addStretch();
    PageControl1->addTab(TabSheet3, QStringLiteral("Residual plot"));

    connect(okbtn, &QToolButton::clicked, this, [this] { okbtnClick(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(false); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn4Click(true); });
    connect(helpbtn, &QToolButton::clicked, this, [this] { helpbtnClick(); });
    // The signals activated and textEdited are sent only for actions of the user. That is why
    // prepareform can fill both fields without starting a calculation for each of them.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Click(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    resize(760, 520);
}

// Makes each column as wide as its widest line plus 10, but never narrower than minimum. With a
// minimum of 60, a line of 75 pixels gives 85 and one of 40 leaves 60. It reads every cell, so the
// data behind the callbacks must be ready.
void Tregrestoetsform::zetbreedtes(tanovarooster& g, int kolommen, int rijen, int minimum)
{
    const QFontMetrics fm(g.font());
    g.rijen = rijen;
    g.kolombreedtes.assign(static_cast<std::size_t>(kolommen), minimum);
    for (int k = 0; k < kolommen; ++k)
        for (int r = 0; r < rijen; ++r)
            for (const QString& regel : g.tekst(k, r).split('\n'))
                g.kolombreedtes[static_cast<std::size_t>(k)] =
                    std::max(g.kolombreedtes[static_cast<std::size_t>(k)], fm.horizontalAdvance(regel) + 10);
    g.pasaan();
}

// Fills the window from the fields set by the caller and does nothing while the regression or a
// variable is missing. The prediction comes last, because it needs the confidence level that is
// determined just before it.
void Tregrestoetsform::prepareform()
{
    if (!totaal || !xvariabele || !yvariabele)
        return;
    setWindowTitle(QStringLiteral("Tests"));
    // With 4 residuals the skewness and kurtosis stay hidden; from 5 on they are shown. The same
    // state decides whether uitvoerregels includes them.
    GroupBox1->setVisible(totaal->residulijst.size() > 4);
    Label8->setText(QStringLiteral("Skewness ") + geefgetal(4, scheefheid));
    Label9->setText(QStringLiteral("Kurtosis ") + geefgetal(4, kurtosis));

    const tvergelijking titel = modeltitel(model);
    Label34->setText(titel.tekst);
    Label7->setText(titel.macht);
    const QString y = yvariabele->naam, x = xvariabele->naam;
    QString vergelijking, macht;
    const tregression& r = *totaal;
    // For a model that could not be fitted, the equation and its exponent both stay empty.
    if (r.beschikbaar(model)) {
        switch (model) {
        case modelkwadratisch:
            vergelijking = y + QStringLiteral(" = ") +
                           geefkwadraatregressie(x, r.kwadcoef[2], r.kwadcoef[1], r.kwadcoef[0]);
            break;
        case modelexponentieel:
            // Both coefficients are stored as logarithms. An aexp of 0 and a bexp of about 0.693
            // give the factors 1 and about 2, with x as the exponent in the label beside it.
            // Passing all values in one arg call keeps a percent sign in a variable name from
            // being taken as a placeholder.
            vergelijking = QStringLiteral(" %1 = %2 * %3")
                               .arg(y, geefgetal(-1, std::exp(r.aexp)), geefgetal(-1, std::exp(r.bexp)));
            macht = x;
            break;
        case modelmacht:
            // Only the factor is a logarithm here; bmacht is the exponent itself and goes to the
            // raised label unchanged.
            vergelijking = QStringLiteral(" %1 = %2 * %3").arg(y, geefgetal(-1, std::exp(r.amacht)), x);
            macht = geefgetal(-1, r.bmacht);
            break;
        default:
            vergelijking =
                y + QStringLiteral(" = ") +
                geefregressiestring(r.blin, r.alin, x, instelling && instelling->aan(sw::selbol_veeldecimalen));
            break;
        }
    }
    Label37->setText(vergelijking);
    Label46->setText(macht);

    Label2->setText(QStringLiteral("Value for %1").arg(x));
    Edit1->setText(geefgetal(-1, xwaarde));
    Label5->setText(QStringLiteral("Predicted for %1").arg(y));

    zetbreedtes(*DrawGrid1, 5, parameterrijen(model), 60);
    zetbreedtes(*DrawGrid2, 6, 4, 60);
    // The doubling has to follow zetbreedtes, which discards earlier widths, and the grid must
    // then adjust its size again.
    DrawGrid2->kolombreedtes[0] *= 2;
    DrawGrid2->pasaan();
    // One row more than there are residuals, for the heading: 30 residuals give 31 rows.
    zetbreedtes(*DrawGrid5, 6, static_cast<int>(r.residulijst.size()) + 1, 60);

    // The level is looked up as text, so it must be written exactly as in the list: 0.95 is found,
    // 0.950 is not. In that case, or when it cannot be read as a number, 0.95 is used.
    const int i = static_cast<int>(niveaus.indexOf(niveautekst));
    long double w = 0;
    QString fout;
    if (i >= 0 && leesreeel(niveautekst, w, fout)) {
        ComboBox1->setCurrentIndex(i);
        niveau = w;
    } else {
        ComboBox1->setCurrentIndex(2);
        niveau = 0.95L;
    }
    toonvoorspelling();
}

QString Tregrestoetsform::geefcel1(int kolom, int rij) const
{
    // The prefix selects the free function; without it the name would refer to this method itself.
    // Without a regression the cell is empty.
    return totaal ? pm::geefcel1(*totaal, model, kolom, rij) : QString();
}

QString Tregrestoetsform::geefcel2(int kolom, int rij) const
{
    return totaal ? pm::geefcel2(*totaal, model, kolom, rij) : QString();
}

QString Tregrestoetsform::geefcel3(int kolom, int rij) const
{
    // The false asks for the interval of the mean, where geefcel4 passes true for that of an
    // individual value. Both read the result that toonvoorspelling stored in intervallen.
    return totaal ? intervalcel(*totaal, model, intervallen, ComboBox1->currentText(), false, kolom, rij) : QString();
}

QString Tregrestoetsform::geefcel4(int kolom, int rij) const
{
    return totaal ? intervalcel(*totaal, model, intervallen, ComboBox1->currentText(), true, kolom, rij) : QString();
}

QString Tregrestoetsform::geefcel5(int kolom, int rij) const
{
    // These cells need the setup and both variables as well as the regression, so one missing
    // pointer already gives an empty cell.
    if (!totaal || !xvariabele || !yvariabele || !huidigesetup)
        return {};
    return residucel(*huidigesetup, *totaal, *xvariabele, *yvariabele, schaalresidu, kolom, rij);
}

void Tregrestoetsform::toonvoorspelling()
{
    if (!totaal)
        return;
    // This calculation must come first, because the label and the cells measured below all read
    // intervallen.
    intervallen = berekenvoorspelling(*totaal, model, xwaarde, niveau);
    voorspelling = intervallen.voorspelling;
    Label6->setText(voorspellingtekst(*totaal, model, intervallen));
    zetbreedtes(*DrawGrid3, 2, 2, 120);
    zetbreedtes(*DrawGrid4, 2, 2, 120);
}

void Tregrestoetsform::ComboBox1Click()
{
    long double w = 0;
    QString fout;
    // When the text cannot be read, the previous level and its intervals remain in place.
    if (!leesreeel(ComboBox1->currentText(), w, fout))
        return;
    niveau = w;
    toonvoorspelling();
}

void Tregrestoetsform::Edit1Change()
{
    long double w = 0;
    QString fout;
    // Text that is refused, which can happen halfway through typing, leaves the last valid
    // prediction on screen.
    if (!leesreeel(Edit1->text(), w, fout))
        return;
    xwaarde = w;
    toonvoorspelling();
}

// Builds the output from the labels and the geefcel methods, so it follows what prepareform and
// toonvoorspelling last filled in. Cells in a row are separated by tabs.
QStringList Tregrestoetsform::uitvoerregels() const
{
    QStringList l;
    l << Label34->text() + Label7->text() << Label37->text() + Label46->text();
    const auto tabel = [&l](int kolommen, int rijen, const std::function<QString(int, int)>& cel) {
        for (int r = 0; r < rijen; ++r) {
            QStringList cellen;
            for (int k = 0; k < kolommen; ++k)
                cellen << cel(k, r);
            l << cellen.join('\t');
        }
    };
    tabel(5, parameterrijen(model), [this](int k, int r) { return geefcel1(k, r); });
    l << QString() << QStringLiteral("ANOVA Table");
    // The 6 columns and 4 rows match those given to DrawGrid2 in prepareform; a change in one
    // place has to be made in the other.
    tabel(6, 4, [this](int k, int r) { return geefcel2(k, r); });
    l << QString();
    l << Label2->text() + '\t' + Edit1->text();
    l << QStringLiteral("Confidence level\t") + ComboBox1->currentText();
    l << Label5->text() + '\t' + Label6->text();
    l << QStringLiteral("Prediction for mean");
    tabel(2, 2, [this](int k, int r) { return geefcel3(k, r); });
    l << QString() << QStringLiteral("For individual value");
    tabel(2, 2, [this](int k, int r) { return geefcel4(k, r); });
    // isHidden looks at the box itself, whereas isVisible would also be false when another tab is
    // in front.
    if (!GroupBox1->isHidden())
        l << QStringLiteral("Residual") << Label8->text() << Label9->text();
    return l;
}

void Tregrestoetsform::BitBtn4Click(bool word)
{
    if (!printselform)
        return;
    // The Word button sets the destination itself and skips the dialog. The other button lets the
    // user choose first, and cancelling stops here, before the lines in the memo are replaced.
    if (word) {
        uitvoernaar = 3;
    } else if (printselform->exec() != mrOk) {
        return;
    }
    printselform->Memo1.Lines = uitvoerregels();
    printselform->doit(true);
}

void Tregrestoetsform::okbtnClick()
{
    // done closes the dialog and makes mrOk the result of exec.
    done(mrOk);
}

void Tregrestoetsform::helpbtnClick()
{
    toonhulp(helpcontext);
}

} // namespace pm
