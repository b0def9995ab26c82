/*
 * Compares two independent groups of one variable, split by the bounds on another, with the
 * Wilcoxon rank sum test and the t-test. The first page holds the two choices and the group data,
 * the second the test results. Choices come together in preparevariabelen, which redraws the combo
 * boxes, calls calculate and opens or closes the results page according to its outcome. The
 * dividing variable and grenzen belong together and are replaced as a pair. Output is built from
 * the texts in the labels, so it follows what calculate last wrote there.
 */
#include "stattests/gui/wilcrangform.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/printselform.h"
#include "stattests/gui/splitsform.h"
#include "stattests/gui/tabpaginas.h"

namespace pm {

namespace {

// A label breaks its lines at the carriage return the texts carry.
QString toon(const QString& t)
{
    QString r = t;
    // uitvoerregels depends on this newline too: it splits the label texts there to get separate
    // output lines.
    return r.replace(QChar('\r'), QChar('\n'));
}

// Three captions with their values beside them.
QGroupBox* groepsvak(QWidget* ouder, QLabel*& a, QLabel*& b, QLabel*& c, QLabel*& wa, QLabel*& wb, QLabel*& wc)
{
    auto* vak = new QGroupBox(ouder);
    auto* l = new QGridLayout(vak);
    // The arrays hold the addresses of the caller's pointers, so the assignments in the loop set
    // the form's own label members. The vak owns the labels.
    QLabel** namen[] = {&a, &b, &c};
    QLabel** waarden[] = {&wa, &wb, &wc};
    for (int i = 0; i < 3; ++i) {
        *namen[i] = new QLabel(vak);
        *waarden[i] = new QLabel(vak);
        (*waarden[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->addWidget(*namen[i], i, 0);
        l->addWidget(*waarden[i], i, 1);
    }
    l->setColumnStretch(1, 1);
    return vak;
}

} // namespace

Twilcrangform::Twilcrangform(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    Notebook1 = new QStackedWidget(this);

    auto* pagina0 = new QWidget;
    auto* l0 = new QVBoxLayout(pagina0);
    GroupBox1 = new QGroupBox(pagina0);
    auto* lg1 = new QVBoxLayout(GroupBox1);
    ComboBox2 = new QComboBox(GroupBox1);
    Label11 = new QLabel(GroupBox1);
    lg1->addWidget(ComboBox2);
    lg1->addWidget(Label11);
    GroupBox6 = new QGroupBox(pagina0);
    auto* lg6 = new QVBoxLayout(GroupBox6);
    ComboBox3 = new QComboBox(GroupBox6);
    Label13 = new QLabel(GroupBox6);
    // The first three labels are captions and the last three their values, in the order mean,
    // standard deviation, count. calculate writes the values in that same order.
    GroupBox7 = groepsvak(GroupBox6, Label25, Label26, Label27, Label28, Label29, Label30);
    GroupBox2 = groepsvak(GroupBox6, Label2, Label3, Label4, Label6, Label7, Label8);
    lg6->addWidget(ComboBox3);
    lg6->addWidget(Label13);
    auto* groepen = new QHBoxLayout;
    groepen->addWidget(GroupBox7);
    groepen->addWidget(GroupBox2);
    lg6->addLayout(groepen);
    lg6->addStretch();
    l0->addWidget(GroupBox1);
    l0->addWidget(GroupBox6, 1);

    auto* pagina1 = new QWidget;
    auto* l1 = new QVBoxLayout(pagina1);
    Label16 = new QLabel(pagina1);
    QFont vet = Label16->font();
    vet.setBold(true);
    Label16->setFont(vet);
    Label1 = new QLabel(pagina1);
    Label1->setWordWrap(true);
    GroupBox3 = new QGroupBox(pagina1);
    auto* lg3 = new QVBoxLayout(GroupBox3);
    Label14 = new QLabel(GroupBox3);
    Label14->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lg3->addWidget(Label14);
    GroupBox4 = new QGroupBox(pagina1);
    auto* lg4 = new QGridLayout(GroupBox4);
    Label9 = new QLabel(GroupBox4);
    Label15 = new QLabel(GroupBox4);
    Label10 = new QLabel(GroupBox4);
    Label12 = new QLabel(GroupBox4);
    for (QLabel* l : {Label15, Label12})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lg4->addWidget(Label9, 0, 0, Qt::AlignTop);
    lg4->addWidget(Label15, 0, 1);
    lg4->addWidget(Label10, 1, 0, Qt::AlignTop);
    lg4->addWidget(Label12, 1, 1);
    lg4->setColumnStretch(1, 1);
    l1->addWidget(Label16);
    l1->addWidget(Label1);
    l1->addWidget(GroupBox3);
    l1->addWidget(GroupBox4);
    l1->addStretch();

    // The order of these two calls fixes the page numbers: 0 for the variables and 1 for the
    // results. The tab bar, zettabset and TabSet1Change use the same numbers.
    Notebook1->addWidget(pagina0);
    Notebook1->addWidget(pagina1);
    TabSet1 = maaktabs(this, 2);

    BitBtn4 = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    BitBtn1 = new QPushButton(this);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Notebook1, 1);
    hoofd->addWidget(TabSet1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BitBtn4);
    knoppen->addWidget(HelpBtn);
    knoppen->addWidget(BitBtn1);
    hoofd->addLayout(knoppen);

    // activated comes only from a choice by the user, not from setCurrentIndex, so redrawing the
    // combo boxes does not start a new computation. It also comes when the same item is picked
    // again, which lets the user enter other bounds for the same dividing variable.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    verbindtabs(Notebook1, TabSet1, [this](int i) { return TabSet1Change(i); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { sluiten(); });

    Notebook1->setCurrentIndex(0);
    TabSet1->setCurrentIndex(0);
    // The combo boxes have no items yet. The call puts the descriptions, group boxes and results
    // tab in a state that fits the present choice, and vulcombos repeats it once the lists are
    // filled.
    preparevariabelen();

    setWindowTitle(QStringLiteral("Independent samples"));
    TabSet1->setTabText(0, QStringLiteral("Variables"));
    TabSet1->setTabText(1, QStringLiteral("T-test and Rank sum test"));
    GroupBox1->setTitle(QStringLiteral("Variable to divide"));
    GroupBox6->setTitle(QStringLiteral("Variable to test"));
    GroupBox7->setTitle(QStringLiteral("Data from the first group"));
    GroupBox2->setTitle(QStringLiteral("Data from the second group"));
    for (QLabel* l : {Label25, Label2})
        l->setText(QStringLiteral("Mean"));
    for (QLabel* l : {Label26, Label3})
        l->setText(QStringLiteral("Standard deviation"));
    for (QLabel* l : {Label27, Label4})
        l->setText(QStringLiteral("Count"));
    Label16->setText(QStringLiteral("Wilcoxon rank sum test and the t-test for independent samples"));
    GroupBox3->setTitle(QStringLiteral("Wilcoxon rank sum test"));
    GroupBox4->setTitle(QStringLiteral("The t-test for independent samples"));
    Label9->setText(QStringLiteral("Equal variances"));
    Label10->setText(QStringLiteral("Unequal variances"));
    BitBtn4->setText(QStringLiteral("Output"));
    HelpBtn->setText(QStringLiteral("Help"));
    BitBtn1->setText(QStringLiteral("Close"));

    // Sized before the move, since the centring uses half of rect().
    resize(591, 425);
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());
}

void Twilcrangform::vulcombos(const tnaamlijst& lijst)
{
    vulcombo(*ComboBox2, lijst);
    vulcombo(*ComboBox3, lijst);
    // Filling the lists does not choose a variable. This call sets each combo box to the item of
    // its variable, or to no item while there is none.
    preparevariabelen();
}

// Makes a combo box and its description follow the variable in use, whatever the box showed
// before. This is what takes back a choice the user cancelled.
void Twilcrangform::toonkeuze(QComboBox* combo, QLabel* omschrijving, const tvariabele* v)
{
    const QSignalBlocker stil(combo);
    int index = -1;
    // Items are matched by the variable object, not by its name. If v is null or not in the list,
    // index stays at -1 and the box shows no choice.
    for (int i = 0; v && i < combo->count(); ++i)
        if (comboobject(*combo, i) == v)
            index = i;
    combo->setCurrentIndex(index);
    const QString tekst = v ? v->geefomschrijving() : QString();
    omschrijving->setText(tekst);
    // An empty description hides its label, so it takes no room in the layout.
    omschrijving->setVisible(!tekst.isEmpty());
}

// melden permits the warning after a failed computation. ComboBox2Change passes false after
// Cancel, so recomputing the old choice stays silent.
void Twilcrangform::preparevariabelen(bool melden)
{
    toonkeuze(ComboBox2, Label11, splitsvariabele);
    toonkeuze(ComboBox3, Label13, toetsvariabele);
    bool gelukt = false;
    // With only one of the two variables chosen nothing is computed and no warning appears. The
    // results tab simply stays closed.
    if (splitsvariabele && toetsvariabele) {
        gelukt = calculate();
        if (!gelukt && melden)
            melding(QStringLiteral("The calculations could not be done"), QString(), mtWarning, mbOK);
    }
    // calculate fills the group labels even when it fails, so the boxes are hidden here to keep
    // those values out of sight.
    GroupBox7->setVisible(gelukt);
    GroupBox2->setVisible(gelukt);
    zettabset(gelukt);
}

void Twilcrangform::zettabset(bool aan)
{
    // This flag is what TabSet1Change tests. The text colour below only shows the state and
    // refuses nothing.
    tabsetaan_ = aan;
    // The results tab looks disabled but still takes the click, so that a refusal can beep.
    TabSet1->setTabTextColor(1, palette().color(aan ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // After a failure the second page still holds the texts of an earlier computation, so the
    // window must not stay on it.
    if (!aan)
        naareerstepagina(Notebook1, TabSet1);
}

bool Twilcrangform::calculate()
{
    // preparevariabelen tests the variables as well, but refreshcalculations calls this directly,
    // so the test is needed here too.
    if (!huidigesetup || !splitsvariabele || !toetsvariabele)
        return false;
    resultaat = onafhankelijk(*huidigesetup, *splitsvariabele, *toetsvariabele, grenzen);
    QLabel* waarden[2][3] = {{Label28, Label29, Label30}, {Label6, Label7, Label8}};
    for (int g = 0; g < 2; ++g) {
        // The groups are numbered from 1: g = 0 asks for group 1 and fills Label28 to Label30, g =
        // 1 asks for group 2 and fills Label6 to Label8.
        const auto t = onafhankelijkgroep(resultaat, g + 1);
        for (std::size_t i = 0; i < 3; ++i)
            waarden[g][i]->setText(t[i]);
    }
    // The group values above are written in either case. The four texts of the results page change
    // only after a computation that succeeded.
    if (!resultaat.gelukt)
        return false;
    Label1->setText(onafhankelijkkop(splitsvariabele->naam, toetsvariabele->naam));
    Label14->setText(toon(onafhankelijkrangen(resultaat)));
    Label15->setText(toon(onafhankelijkgepoold(resultaat)));
    Label12->setText(toon(onafhankelijkongelijk(resultaat)));
    return true;
}

void Twilcrangform::refreshcalculations()
{
    calculate();
}

void Twilcrangform::ComboBox2Change()
{
    tvariabele* v = comboobject(*ComboBox2, ComboBox2->currentIndex());
    if (!v)
        return;
    // The bounds go into a local first. After Cancel both grenzen and splitsvariabele are
    // untouched and still fit each other.
    tgrenzen g;
    // The empty title keeps the dialog's own caption. For a variable whose labels supply the
    // bounds this returns true without showing a dialog.
    const bool ok = vraaggrenzen(this, *v, false, helpcontext, QString(), g);
    if (ok) {
        grenzen = g;
        splitsvariabele = v;
    }
    // Cancel puts the combo box back on the previous dividing variable.
    preparevariabelen(ok);
}

void Twilcrangform::ComboBox3Change()
{
    // The variable to test needs no bounds, as these belong to the dividing variable. The ones in
    // use are applied again to the new choice.
    toetsvariabele = comboobject(*ComboBox3, ComboBox3->currentIndex());
    preparevariabelen(true);
}

bool Twilcrangform::TabSet1Change(int tab)
{
    // The first tab is open at any time. With a dividing variable but no variable to test, picking
    // tab 1 beeps and returns false, and verbindtabs then puts the bar back on tab 0.
    if (tab == 0 || (splitsvariabele && toetsvariabele && tabsetaan_))
        return true;
    beep()();
    return false;
}

QStringList Twilcrangform::uitvoerregels() const
{
    QStringList l;
    l << Label16->text() << QString() << Label1->text() << GroupBox3->title();
    // Appending a list adds its items one by one, so a label text of three lines becomes three
    // output lines. The same goes for both t-test texts below.
    l << Label14->text().split('\n');
    l << QString() << GroupBox4->title() << Label9->text();
    l << Label15->text().split('\n');
    l << QString() << Label10->text();
    l << Label12->text().split('\n');
    return l;
}

void Twilcrangform::BitBtn4Click()
{
    if (!printselform)
        return;
    if (printselform->exec() != mrOk)
        return;
    // The lines are handed over only after OK in the print dialog, and before doit(), which is to
    // output them.
    printselform->Memo1.Lines = uitvoerregels();
    printselform->doit(true);
}

void Twilcrangform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

void Twilcrangform::sluiten()
{
    done(mrOk);
}

int starttwilcrangform(toverdracht& o)
{
    // Only the list of variables is taken from o. The user chooses both variables in the window
    // itself, which lives until exec() returns.
    Twilcrangform f(QApplication::activeWindow());
    f.vulcombos(o.bronlijst);
    return f.exec();
}

} // namespace pm
