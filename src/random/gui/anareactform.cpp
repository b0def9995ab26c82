/*
 * Runs the analysis of a timing experiment on the global huidigesetup. toonreactieanalyse moves
 * the caller's set into that global, gives the window its variables, chooses a first division and
 * shows it modally. The radio buttons write the division into the set and the view buttons read it
 * through gesplitst when pressed, so a new choice counts from the next view opened. A view run by
 * toonanalyse is a local dialog filled in a fixed order: the refreshed variable, the groups when
 * divided, the output, the form, and last the hiding of controls.
 */
#include "random/gui/anareactform.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/gui/showtaartform.h"
#include "random/gui/showdataform.h"
#include "core/gui/modaal.h"
#include "core/gui/launcherdiensten.h"

namespace pm {

namespace {

void verberg(std::initializer_list<QWidget*> w)
{
    for (QWidget* x : w)
        if (x)
            x->hide();
}

void verberg(std::initializer_list<QAction*> a)
{
    for (QAction* x : a)
        if (x)
            x->setVisible(false);
}

} // namespace

Tanareactform::Tanareactform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tanareactform"));
    setWindowTitle(QStringLiteral("Reaction time"));
    auto* rooster = new QGridLayout(this);
    auto knop = [this](const char* naam, const char* tekst) {
        auto* k = new QPushButton(QString::fromUtf8(tekst), this);
        k->setObjectName(QLatin1String(naam));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        k->setAutoDefault(false);
        k->setMinimumWidth(150);
        return k;
    };
    BitBtn7 = knop("BitBtn7", "View data");
    BitBtn1 = knop("BitBtn1", "Mean/spread");
    BitBtn2 = knop("BitBtn2", "Bar chart");
    BitBtn3 = knop("BitBtn3", "Frequency polygon");
    BitBtn4 = knop("BitBtn4", "Frequency-table");
    BitBtn5 = knop("BitBtn5", "Pie chart");
    BitBtn6 = knop("BitBtn6", "Boxplot");
    BitBtn9 = knop("BitBtn9", "Show all");
    BitBtn8 = knop("BitBtn8", "Close");
    // The tag is the only difference between the two chart buttons; both handlers pass it to
    // BitBtn2Click, where 1 means bars.
    BitBtn2->setProperty("Tag", 1);
    BitBtn3->setProperty("Tag", 0);
    int rij = 0;
    for (QPushButton* k : {BitBtn7, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn9})
        rooster->addWidget(k, rij++, 0);
    rooster->addWidget(BitBtn8, rij, 0);

    GroupBox1 = new QGroupBox(QStringLiteral("Divide"), this);
    auto* gl = new QVBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("No division"), GroupBox1);
    RadioButton2 = new QRadioButton(QStringLiteral("Mouse/button"), GroupBox1);
    RadioButton3 = new QRadioButton(QStringLiteral("Player"), GroupBox1);
    // Checked before the connections below exist, so building the window does not run
    // RadioButton1Click.
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        gl->addWidget(r);
    gl->addStretch(1);
    rooster->addWidget(GroupBox1, 0, 1, 4, 1);

    // A change of choice sends toggled twice, from the button going off and the one going on; the
    // test lets only the latter act. Unlike clicked, toggled also follows setChecked, which
    // toonreactieanalyse relies on to set the first division.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            splitsop(knopvariabele);
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            splitsop(spelervariabele);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2->property("Tag").toInt()); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn3->property("Tag").toInt()); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { reject(); });
}

Tanareactform::~Tanareactform() = default;

bool Tanareactform::gesplitst() const
{
    return huidigesetup && huidigesetup->gesplitst != 0;
}

// Takes back what splitsop stored: the set drops its copy of the classes and counts as one class
// and one group.
void Tanareactform::RadioButton1Click()
{
    if (!huidigesetup)
        return;
    huidigesetup->indeling1.reset();
    huidigesetup->gesplitst = 0;
    huidigesetup->klassen1 = 1;
    huidigesetup->groepen = 1;
}

// Divides by a copy of the variable's classes, which the set then owns, with one group per label:
// a variable with 2 labels gives klassen1 and groepen 2. Without a set or a variable the division
// stays as it was.
void Tanareactform::splitsop(tvariabele* v)
{
    if (!huidigesetup || !v)
        return;
    auto d = tindeling::createcopy(v->indeling());
    d->eigenaar = v;
    huidigesetup->statistiekgeldig1 = 0;
    d->maakgrenzen();
    d->titels.clear();
    d->labels.vultitels(d->titels);
    // Counted before the move below, which leaves d empty.
    const std::int32_t groepen = d->labels.Count();
    huidigesetup->indeling1 = std::move(d);
    huidigesetup->klassen1 = groepen;
    huidigesetup->groepen = groepen;
    huidigesetup->gesplitst = 1;
}

// Refreshes the variable before copying, so the copy starts from its updated classes. The set and
// tijdvariabele are used untested here: the callers run inside toonanalyse, which has checked
// both.
std::unique_ptr<tindeling> Tanareactform::verseindeling()
{
    tvariabele& v = *tijdvariabele;
    huidigesetup->bijwerkenvariabele(v);
    auto d = tindeling::createcopy(v.indeling());
    d->eigenaar = &v;
    return d;
}

// The view is a local of the function passed in, so a std::exception that leaves it has already
// destroyed the view when the message appears, and the analysis window stays open.
void Tanareactform::toonanalyse(const std::function<void()>& toon)
{
    if (!huidigesetup || !tijdvariabele)
        return;
    try {
        toon();
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
}

// Fits a view that has indeling, huidigevariabele, variabelen and maakuitvoer. The view owns the
// copied classes but only points to the time variable.
template <class V> void Tanareactform::vulverdeling(V& w)
{
    w.indeling = verseindeling();
    w.huidigevariabele = tijdvariabele;
    w.variabelen = {tijdvariabele};
    if (gesplitst())
        huidigesetup->maakgroepen();
    w.maakuitvoer();
}

void Tanareactform::BitBtn1Click()
{
    toonanalyse([this] {
        huidigesetup->bijwerkenvariabele(*tijdvariabele);
        Tbesstaform w;
        w.variabelen = {tijdvariabele};
        w.huidigevariabele = tijdvariabele;
        if (gesplitst())
            huidigesetup->maakgroepen();
        w.maakuitvoer();
        w.prepareform();
        verberg({static_cast<QWidget*>(w.Button2)});
        verberg({w.Splitsen1});
        if (!gesplitst())
            verberg({static_cast<QWidget*>(w.Button1)});
        toonmodaal(w);
    });
}

// Does not use vulverdeling, because the number of classes must be set on the copy between making
// it and making the output.
void Tanareactform::BitBtn2Click(int tag)
{
    toonanalyse([this, tag] {
        Tshowhistform w;
        w.staven = tag == 1;
        w.indeling = verseindeling();
        // Must follow verseindeling, which refreshes the variable that aantalgeldig is read from.
        standaardklassenaantal(*w.indeling, tijdvariabele->aantalgeldig);
        const bool split = gesplitst();
        if (split)
            huidigesetup->maakgroepen();
        w.helpcontext = w.staven ? 1550 : 1015;
        w.groepmodus = split ? 1 : 0;
        w.titel.clear();
        w.zetcaption = false;
        w.maakuitvoer();
        w.prepareform(Qt::white);
        // The normal curve is offered only for an undivided set, and only when the settings exist
        // and have the switch on.
        const bool normaal = !split && instelling && instelling->aan(sw::selbol_hist_normaal);
        // Hiding a checkbox keeps its state, so with a division it is also switched off.
        if (split)
            w.Checknormaal->setChecked(false);
        w.Checknormaal->setVisible(normaal);
        w.Normaleverdeling1->setVisible(normaal);
        // The menu item's caption, without its accelerator mark.
        w.setWindowTitle(QString(w.Histogram1->title()).remove(QLatin1Char('&')));
        verberg({static_cast<QWidget*>(w.Button1), w.Button5, w.BitBtn1});
        verberg({w.Splitsen1, w.Variabele1});
        toonmodaal(w);
    });
}

void Tanareactform::BitBtn4Click()
{
    toonanalyse([this] {
        Tshowfrekform w;
        w.onzichtbaar = 0;
        vulverdeling(w);
        w.titel.clear();
        w.prepareform();
        verberg({static_cast<QWidget*>(w.Button4), w.Button5});
        verberg({w.Splitsen1});
        toonmodaal(w);
    });
}

void Tanareactform::BitBtn5Click()
{
    toonanalyse([this] {
        Tshowtaartform w;
        vulverdeling(w);
        w.prepareform();
        verberg({static_cast<QWidget*>(w.BitBtn1), w.Button5});
        verberg({w.Splitsen1});
        toonmodaal(w);
    });
}

void Tanareactform::BitBtn6Click()
{
    toonanalyse([this] {
        huidigesetup->bijwerkenvariabele(*tijdvariabele);
        Tboxplotform w;
        w.variabelen = {tijdvariabele};
        w.huidigevariabele = tijdvariabele;
        const bool split = gesplitst();
        if (split)
            huidigesetup->maakgroepen();
        w.maakuitvoer();
        w.prepareform();
        // After the view's own caption, which its layout sets.
        w.setWindowTitle(split ? QStringLiteral("Boxplot") : QStringLiteral("Boxplot ") + huidigesetup->geefcaption());
        verberg({static_cast<QWidget*>(w.Button5)});
        verberg({w.Splitsen1});
        toonmodaal(w);
    });
}

// Needs no test for a set: without one prepareform makes a grid of a single blank cell.
void Tanareactform::BitBtn7Click()
{
    Tshowdataform w(this);
    w.prepareform();
    toonmodaal(w);
}

// Works outside toonanalyse and so tests the set and the variable itself.
void Tanareactform::BitBtn9Click()
{
    if (!huidigesetup || !tijdvariabele)
        return;
    huidigesetup->bijwerkenvariabele(*tijdvariabele);
    // The QPointer turns null when the dialog is destroyed, so the delete at the end frees a
    // dialog that still exists and otherwise does nothing.
    QPointer<QDialog> w = startshowall(tijdvariabele);
    if (!w)
        return;
    toonmodaal(*w);
    // It frees itself when it closes; one that was only answered is freed here.
    delete w.data();
}

void toonreactieanalyse(std::unique_ptr<tsetup>& set, const treactierollen& rollen)
{
    // Its destructor restores both sets on every way out, the early return and an exception
    // included. Because terug is declared before the window, the window is destroyed first, while
    // its set is still current.
    struct tterug {
        std::unique_ptr<tsetup>& set;
        std::unique_ptr<tsetup> vorige;
        ~tterug()
        {
            // The order matters: the experiment's set must leave the global before vorige is moved
            // in, or that assignment would free it.
            set = std::move(huidigesetup);
            huidigesetup = std::move(vorige);
        }
    } terug{set, std::move(huidigesetup)};
    // Possible only now that terug holds the previous set; otherwise this assignment would free
    // it.
    huidigesetup = std::move(set);
    if (!huidigesetup)
        return;
    Tanareactform w;
    if (!rollen.caption.isEmpty())
        w.setWindowTitle(rollen.caption);
    if (!rollen.knopcaption.isEmpty())
        w.RadioButton2->setText(rollen.knopcaption);
    if (!rollen.spelercaption.isEmpty())
        w.RadioButton3->setText(rollen.spelercaption);
    // Refreshed before the ranges and labels below are read to decide which divisions apply.
    for (tvariabele& v : huidigesetup->variabelen())
        huidigesetup->bijwerkenvariabele(v);
    // The three variables must be in place before setChecked below, whose handlers pass them to
    // splitsop.
    w.tijdvariabele = rollen.tijd;
    w.knopvariabele = rollen.knop;
    w.spelervariabele = rollen.speler;
    // A division needs at least two different values: a minimum and maximum of 1 disable it, 1 and
    // 2 enable it.
    const bool knop = rollen.knop && rollen.knop->intmaximum > rollen.knop->intminimum;
    const bool speler = rollen.speler && rollen.speler->indeling().labels.Count() > 1;
    w.RadioButton2->setEnabled(knop);
    w.RadioButton3->setEnabled(speler);
    if (knop)
        w.RadioButton2->setChecked(true);
    // Comes last and so wins: when both divisions apply, splitsop runs for the button first and
    // then again for the player, whose classes replace the earlier ones.
    if (speler)
        w.RadioButton3->setChecked(true);
    w.GroupBox1->setVisible(knop || speler);
    toonmodaal(w);
}

} // namespace pm
