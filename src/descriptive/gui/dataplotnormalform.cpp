/*
 * Fits a normal distribution to observations and their frequencies, held in two variables, and
 * stores the expected frequencies as a new variable. A change in either chooser runs berekenen,
 * which loads the pairs into the cases' two work values, totals and sorts them, and then
 * dosettings, which derives interval bounds from the sorted observations and replaces the second
 * work value by the expected frequency. That order is needed because dosettings uses the validity,
 * mean and deviation that berekenen leaves. OKBtnClick repeats both with whole cases sorted before
 * writing to the data set.
 */
#include "descriptive/gui/dataplotnormalform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/rasterindeling.h"
#include "maths/rekkans.h"

namespace pm {

Tdataplotnormalform::Tdataplotnormalform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dataplotnormalform"));
    setWindowTitle(QStringLiteral("Normal"));
    Label6 = new QLabel(QStringLiteral("Approximate with a normal distribution"), this);
    Label4 = new QLabel(QStringLiteral("Observations"), this);
    Label5 = new QLabel(QStringLiteral("Frequency"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setVisible(false);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    // Stays off until dosettings finds both variables chosen and the figures valid.
    OKBtn->setEnabled(false);
    // Without auto-default these buttons do not take over the default role when focused, so it
    // stays with OK.
    for (QPushButton* b : {CancelBtn, HelpBtn})
        b->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    auto* lijsten = new QGridLayout;
    lijsten->addWidget(Label4, 0, 0);
    lijsten->addWidget(Label5, 0, 1);
    lijsten->addWidget(ComboBox1, 1, 0);
    lijsten->addWidget(ComboBox2, 1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    auto* kolom = new QVBoxLayout(this);
    kolom->addWidget(Label6);
    kolom->addLayout(lijsten);
    kolom->addWidget(Memo1, 1);
    kolom->addLayout(knoppen);
    kolom->addWidget(StatusBar1);
    resize(440, 300);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tdataplotnormalform::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &Tdataplotnormalform::ComboBox2Change);
    connect(OKBtn, &QPushButton::clicked, this, &Tdataplotnormalform::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tdataplotnormalform::helpbtnClick);
}

Tdataplotnormalform::~Tdataplotnormalform() = default;

void Tdataplotnormalform::vullijsten(const tnaamlijst& lijst)
{
    vulcombo(*ComboBox1, lijst);
    vulcombo(*ComboBox2, lijst);
}

void Tdataplotnormalform::ComboBox1Change()
{
    waarnemingsvariabele = comboobject(*ComboBox1, ComboBox1->currentIndex());
    berekenen(false);
    dosettings();
}

void Tdataplotnormalform::ComboBox2Change()
{
    frequentievariabele = comboobject(*ComboBox2, ComboBox2->currentIndex());
    berekenen(false);
    dosettings();
}

void Tdataplotnormalform::helpbtnClick()
{
    toonhulp(315);
}

// Reloads everything from the data set on each call, since an earlier dosettings may have
// overwritten the frequencies and an earlier sort may have moved values between cases. Work value
// 1 receives the observation, work value 2 the frequency.
void Tdataplotnormalform::berekenen(bool gevallen)
{
    if (!waarnemingsvariabele || !gegevens) {
        geldig = false;
        return;
    }
    tsetup& set = *gegevens;
    totaal = 0;
    somxf = 0;
    somxxf = 0;
    geldig = true;
    QString bericht;
    std::int64_t n = 0;
    for (tpersoon& p : set.personen()) {
        p.zetwerkwaarde2(0);
        long double x = 0;
        if (!set.geefgetal(*waarnemingsvariabele, p, x)) {
            // The missing mark stays in the work value on purpose: dosettings shows an asterisk
            // for each bound that would need it. A missing frequency marks its observation as
            // well.
            p.zetwerkwaarde1(ontbrekendreeel);
            bericht = QStringLiteral("Missing values at variable ") + waarnemingsvariabele->naam;
            geldig = false;
            continue;
        }
        p.zetwerkwaarde1(x);
        // Without a frequency variable nothing is added to the totals, so geldig ends false and OK
        // stays off, while the sorted observations still give the intervals to show.
        if (!frequentievariabele) {
            p.zetwerkwaarde2(1);
            continue;
        }
        long double f = 0;
        if (!set.geefgetal(*frequentievariabele, p, f)) {
            p.zetwerkwaarde1(ontbrekendreeel);
            bericht = QStringLiteral("Missing values at variable ") + frequentievariabele->naam;
            geldig = false;
            continue;
        }
        if (f != std::trunc(f)) {
            bericht = QStringLiteral("Only integers are allowed at Frequency");
            geldig = false;
        }
        const std::int64_t heel = roundHalfEven(f);
        p.zetwerkwaarde2(static_cast<long double>(heel));
        // Summing stops at the first invalid case, as the totals are not used after that; the loop
        // goes on because the remaining observations are still needed for the intervals.
        if (geldig) {
            somxf += x * f;
            somxxf += x * x * f;
            n += heel;
        }
    }
    // A total that int32 cannot count is no distribution this window can fit.
    if (n > 2147483647 || n < -2147483647)
        geldig = false;
    else
        totaal = static_cast<std::int32_t>(n);
    const int aantal = set.personen().Count();
    // With gevallen false just the work values move, so choosing variables leaves the order of the
    // data alone. With true the cases themselves move, which keeps each result with its own case.
    if (aantal > 1)
        sorteer(gevallen, 0, aantal - 1);
    if (geldig && totaal > 1) {
        gemiddelde = somxf / totaal;
        standaardafwijking = sdsteekproef(totaal, somxxf, somxf);
        // Written as a negation so that a deviation that is not a number is refused along with 0;
        // verwachtefrequentie divides by it.
        if (!(standaardafwijking > 0)) {
            geldig = false;
            if (bericht.isEmpty())
                bericht = QStringLiteral("The standard deviation is 0");
        }
    } else {
        if (geldig && bericht.isEmpty())
            bericht = QStringLiteral("The frequencies add up to less than 2");
        geldig = false;
    }
    if (aantal < 3) {
        geldig = false;
        bericht = QStringLiteral("Not enough intervals");
    }
    StatusBar1->showMessage(geldig ? QString() : bericht);
}

// One quicksort for both modes; the pivot is taken by value, since exchanging pairs moves it.
void Tdataplotnormalform::sorteer(bool gevallen, int lo, int hi)
{
    // Sorts ascending on work value 1, from lo to hi inclusive. The second work value has to
    // travel with the first, or frequencies would end up at other observations.
    tppnlist& l = gegevens->personen();
    while (lo < hi) {
        int i = lo, j = hi;
        const long double pivot = l[(lo + hi) / 2].werkwaarde1();
        while (i <= j) {
            while (l[i].werkwaarde1() < pivot)
                ++i;
            while (pivot < l[j].werkwaarde1())
                --j;
            if (i <= j) {
                if (gevallen) {
                    l.Exchange(i, j);
                } else {
                    const long double w1 = l[i].werkwaarde1(), w2 = l[i].werkwaarde2();
                    l[i].zetwerkwaarde1(l[j].werkwaarde1());
                    l[i].zetwerkwaarde2(l[j].werkwaarde2());
                    l[j].zetwerkwaarde1(w1);
                    l[j].zetwerkwaarde2(w2);
                }
                ++i;
                --j;
            }
        }
        // The smaller part recurses, so no order of the data can exhaust the stack.
        if (j - lo < hi - i) {
            if (lo < j)
                sorteer(gevallen, lo, j);
            lo = i;
        } else {
            if (i < hi)
                sorteer(gevallen, i, hi);
            hi = j;
        }
    }
}

// Subtracts the right tail beyond the upper bound from that beyond the lower one and scales by the
// total. With mean 10, deviation 2 and total 100, bounds 8 and 12 become -1 and 1, and 0.841 -
// 0.159 gives about 68.3. It needs a deviation above 0.
long double Tdataplotnormalform::verwachtefrequentie(long double onder, long double boven) const
{
    return totaal * (normaalrechts((onder - gemiddelde) / standaardafwijking) -
                     normaalrechts((boven - gemiddelde) / standaardafwijking));
}

void Tdataplotnormalform::dosettings()
{
    OKBtn->setEnabled(waarnemingsvariabele && frequentievariabele && geldig);
    Memo1->setVisible(waarnemingsvariabele != nullptr);
    Memo1->clear();
    if (!waarnemingsvariabele || !gegevens)
        return;
    tppnlist& l = gegevens->personen();
    const int k = l.Count();
    // One decimal more than the data, because a bound can lie halfway between two neighbouring
    // values: 1 and 2 give 1.5.
    const int d = waarnemingsvariabele->decimalen() + 1;
    auto x = [&l](int i) { return l[i].werkwaarde1(); };
    auto ontbreekt = [](long double v) { return v == ontbrekendreeel; };
    // One bound more than there are cases: case i lies between bounds i and i + 1. Observations 1,
    // 2 and 4 give 0.5, 1.5, 3 and 5; the outer bounds lie half the neighbouring gap outside the
    // data.
    std::vector<long double> grenzen(static_cast<std::size_t>(std::max(k + 1, 0)), ontbrekendreeel);
    QString regel;
    if (k >= 2) {
        for (int i = 0; i <= k; ++i) {
            long double g = ontbrekendreeel;
            if (i == 0) {
                if (!ontbreekt(x(0)) && !ontbreekt(x(1)))
                    g = x(0) - (x(1) - x(0)) / 2;
            } else if (i == k) {
                if (!ontbreekt(x(k - 1)) && !ontbreekt(x(k - 2)))
                    g = x(k - 1) + (x(k - 1) - x(k - 2)) / 2;
            } else if (!ontbreekt(x(i - 1)) && !ontbreekt(x(i))) {
                g = (x(i - 1) + x(i)) / 2;
            }
            grenzen[static_cast<std::size_t>(i)] = g;
            if (ontbreekt(g))
                regel += QStringLiteral(" *  ");
            else if (i == 0)
                regel += QString::asprintf("%.*f", d, static_cast<double>(g));
            else
                regel += QString::asprintf(" - %.*f", d, static_cast<double>(g));
        }
    }
    Memo1->appendPlainText(QStringLiteral("Intervals"));
    Memo1->appendPlainText(regel);
    // Needs all bounds present, which geldig ensures: berekenen clears it for a missing value and
    // for fewer than three cases.
    if (frequentievariabele && geldig)
        for (int i = 0; i < k; ++i)
            l[i].zetwerkwaarde2(
                verwachtefrequentie(grenzen[static_cast<std::size_t>(i)], grenzen[static_cast<std::size_t>(i) + 1]));
}

void Tdataplotnormalform::OKBtnClick()
{
    if (!gegevens || !waarnemingsvariabele || !frequentievariabele || !geldig)
        return;
    tsetup& set = *gegevens;
    tvarlist& lijst = set.variabelen();
    const QString basis = QStringLiteral("Normal approximation");
    QString naam = basis;
    // A name already in use gets a number from 2 up: with "Normal approximation" taken, the next
    // is "Normal approximation2".
    for (int i = 2; lijst.zoeknaam(naam) >= 0; ++i)
        naam = basis + QString::number(i);
    const int d = waarnemingsvariabele->decimalen() + 2;
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->naam = naam;
    nieuw->soort = soortNumber;
    nieuw->ndecimalen = 2;
    nieuw->omschrijving = QStringLiteral("Mean") + QString::asprintf(" %.*f Standard deviation %.*f", d,
                                                                     static_cast<double>(gemiddelde), d,
                                                                     static_cast<double>(standaardafwijking));
    zetkolompositie(*nieuw, kolompositieachteraan);
    // Adding a variable replaces every variable object by a copy: look both up again.
    const int w = lijst.zoeknaam(waarnemingsvariabele->naam);
    const int f = lijst.zoeknaam(frequentievariabele->naam);
    set.wijzigvariabele(nullptr, std::move(nieuw), -2);
    tvarlist& na = set.variabelen();
    // The indexes found before the insertion still hold because the new variable comes last, which
    // the line for doel relies on too.
    waarnemingsvariabele = &na[w];
    frequentievariabele = &na[f];
    tvariabele& doel = na[na.Count() - 1];
    // The earlier sort moved the work values away from their cases, so they are read again and the
    // cases themselves sorted. dosettings then leaves each case's expected frequency in its own
    // work value 2, ready for the loop below. The cases stay in this order afterwards.
    berekenen(true);
    dosettings();
    tgegrecord r;
    for (tpersoon& p : set.personen()) {
        r.reeelwaarde = p.werkwaarde2();
        set.zetwaarde(doel, p, r);
    }
    set.gewijzigd = 1;
    accept();
}

int startnormalebenadering(toverdracht& o)
{
    if (!huidigesetup)
        return mrNone;
    auto venster = std::make_unique<Tdataplotnormalform>();
    // Set before the lists are filled, since a change in a chooser runs berekenen, which reads it.
    // The window borrows the data set and does not own it.
    venster->gegevens = huidigesetup.get();
    venster->vullijsten(o.bronlijst);
    return venster->exec() == QDialog::Accepted ? mrOk : mrCancel;
}

} // namespace pm
