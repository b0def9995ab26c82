/*
 * Simulates the ages at death of two groups of 15-year-olds with a given sex and number of
 * cigarettes per day, and counts the deaths put down to smoking. start derives a survival table
 * per group from the life table, so new group settings take effect only after another start.
 * persoonstap then lets one person of each group die by random draws, and the last one triggers
 * eindexperiment, which adds the experiment to the totals and records. heelexperiment finishes the
 * experiment and readies the count for the next, while the statistics and maaksetup read what has
 * been gathered.
 */
#include "experiments/sigaret.h"

#include <algorithm>

#include "core/format.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/random.h"

namespace pm {

namespace {

// Survivors out of 10,000,000 born at the ages 15 to 110: men, then women.
const std::array<double, 192> tabel = {
    9961392, 9955535, 9948931, 9941654, 9933798, 9925471, 9916787, 9907852, 9898765, 9889611, 9880454, 9871341, 9862298,
    9853332, 9844433, 9835573, 9826705, 9817767, 9808677, 9799330, 9789597, 9779314, 9768269, 9756190, 9742716, 9728299,
    9711360, 9691679, 9669019, 9643122, 9613713, 9580496, 9543154, 9501347, 9454711, 9402862, 9345390, 9281861, 9211817,
    9134779, 9050245, 8957694, 8856587, 8746373, 8626490, 8496374, 8355465, 8203215, 8039100, 7862628, 7673360, 7470920,
    7255018, 7025467, 6782209, 6525335, 6255114, 5972020, 5676750, 5370259, 5053772, 4728806, 4397177, 4060999, 3722677,
    3384880, 3050500, 2722594, 2404311, 2098795, 1809080, 1537971, 1287919, 1060903, 858323,  680916,  528711,  401021,
    296484,  213157,  148642,  100255,  65202,   40752,   24388,   13919,   7543,    3863,    1860,    837,     350,
    135,     48,      0,       0,       0,       9971608, 9968682, 9965587, 9962347, 9958981, 9955505, 9951930, 9948259,
    9944492, 9940622, 9936637, 9932521, 9928252, 9923804, 9919143, 9914233, 9909033, 9903495, 9897566, 9891191, 9884308,
    9876854, 9868766, 9859985, 9850458, 9838176, 9825234, 9811553, 9797043, 9781604, 9765123, 9747476, 9728523, 9708106,
    9686054, 9662170, 9636238, 9608018, 9577241, 9543610, 9506795, 9466429, 9422109, 9373387, 9319772, 9260724, 9195650,
    9123904, 9044782, 8957521, 8861301, 8755240, 8638403, 8509799, 8368397, 8213129, 8042912, 7856665, 7653337, 7431943,
    7191603, 6931596, 6651421, 6350864, 6030077, 5689663, 5330760, 4955129, 4565224, 4164251, 3756191, 3345779, 2938430,
    2540091, 2157020, 1795482, 1461385, 1159870, 894895,  668876,  482433,  334307,  221482,  139514,  83042,   46383,
    24121,   11578,   5079,    2014,    713,     222,     60,      14,      3,       0,
};

tvariabele& voegtoe(tvarlist& lijst, const QString& naam, std::int16_t soort, const QString& beschrijving)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    v->omschrijving = beschrijving;
    if (soort == soortNumber)
        v->ndecimalen = 2;
    return lijst.Add(std::move(v));
}

} // namespace

const std::array<double, 192>& levenstabel()
{
    return tabel;
}

// leeftijd must lie in 15 to 110, as the index is not checked. The women's half starts at 96, so a
// woman of 20 is entry 96 + 20 - 15 = 101.
double levend(bool vrouw, int leeftijd)
{
    return tabel[static_cast<std::size_t>((vrouw ? 96 : 0) + leeftijd - 15)];
}

// Builds both curves year by year from 1000 at age 15: S0 follows the life table alone, S1 also
// loses the smoking share x. sigaretmaxleeftijd may not go beyond 110, where the table ends.
toverleving overleving(bool vrouw, std::int32_t sigaretten)
{
    toverleving t;
    t.S0[15] = t.S1[15] = 1000;
    for (int a = 16; a <= sigaretmaxleeftijd; ++a) {
        const int p = a - 1;
        const double L = levend(vrouw, p);
        // The table ends in zeros, and dividing by one would spoil the later ages.
        if (L <= 0)
            continue; // S0, S1 and H stay 0
        const long double r = levend(vrouw, a) / L;
        // The extra yearly risk grows with the years since 15 and with the daily number: 20 a day
        // at 65 gives 50 * 0.00000003 * 20 * 365 = 0.01095.
        const long double x = (a - 15) * 0.00000003L * sigaretten * 365;
        t.S0[static_cast<std::size_t>(a)] = t.S0[static_cast<std::size_t>(p)] * r;
        // In the year the table reaches 0, r is 0 and S1 ends at 0 or just below, so sterfleeftijd
        // finds an age for a draw of 0 or more.
        t.S1[static_cast<std::size_t>(a)] = t.S1[static_cast<std::size_t>(p)] * r -
                                            x * t.S1[static_cast<std::size_t>(p)];
        // The part of this year's deaths that is not due to smoking: 1 - r = 0.02 with x = 0.01
        // gives 2/3. The table falls each year until it reaches 0, so the divisor stays above zero
        // without cigarettes too, and H is then 1.
        t.H[static_cast<std::size_t>(a)] = (1 - r) / (1 - r + x);
    }
    return t;
}

// Reads the survival curve backwards: the age at death is the first one where at most u of the
// 1000 are left. For a man who does not smoke, u = 500 gives 76, as about 507 are left at 75 and
// 475 at 76.
std::int32_t sterfleeftijd(const toverleving& t, long double u)
{
    for (int a = 15; a <= sigaretmaxleeftijd; ++a)
        if (t.S1[static_cast<std::size_t>(a)] <= u)
            return a;
    return sigaretmaxleeftijd;
}

QString sigarettentekst(std::int32_t c)
{
    if (c == 0)
        return QStringLiteral("0 cigarettes per day");
    if (c == 1)
        return QStringLiteral("1 cigarette per day");
    return QString::number(c) + QStringLiteral(" cigarettes per day");
}

QString groepstekst(bool vrouw)
{
    return vrouw ? QStringLiteral("100 young women aged 15") : QStringLiteral("100 young men aged 15");
}

void tsigaret::start()
{
    persoon = 0;
    experiment = 0;
    records.clear();
    for (trookgroep& g : groepen) {
        g.tabel = overleving(g.vrouw, g.sigaretten);
        g.sommiddelden = 0;
        g.totaalrookdoden = 0;
    }
    // Also empties the age rows, which may still hold the previous run's last experiment.
    nieuwexperiment();
}

void tsigaret::nieuwexperiment()
{
    for (trookgroep& g : groepen) {
        g.somleeftijd = 0;
        g.rookdoden = 0;
        g.perdecennium.fill(0);
        for (auto& r : g.rijen)
            r.clear();
    }
}

void tsigaret::sterf(int i, long double u, long double v)
{
    trookgroep& g = groepen[static_cast<std::size_t>(i)];
    const std::int32_t A = sterfleeftijd(g.tabel, u);
    // v is a second, independent draw for the cause of death. Without cigarettes H is 1 and v
    // stays below it, so no death counts as smoking.
    const bool roken = v > g.tabel.H[static_cast<std::size_t>(A)];
    g.somleeftijd += A;
    if (roken)
        ++g.rookdoden;
    // Ages are kept as a stem-and-leaf display: 76 goes to row 7 with leaf 6.
    const int d = A / 10;
    ++g.perdecennium[static_cast<std::size_t>(d)];
    g.rijen[static_cast<std::size_t>(d)].push_back({static_cast<std::int8_t>(A % 10), roken});
}

bool tsigaret::persoonstap(RandomGenerator& toeval)
{
    // A completed experiment takes no more persons until heelexperiment sets the count back to 0.
    if (persoon >= sigaretpersonen)
        return true;
    // Clearing waits until the next experiment's first person, so the finished one stays readable
    // after heelexperiment.
    if (persoon == 0)
        nieuwexperiment();
    ++persoon;
    for (int i = 0; i < 2; ++i) {
        // Scaled to the 1000 persons at which the survival curves start. Both groups get draws of
        // their own, in a fixed order.
        const long double u = toeval.uniform() * 1000.0L;
        const long double v = toeval.uniform();
        sterf(i, u, v);
    }
    if (persoon < sigaretpersonen)
        return false;
    eindexperiment();
    return true;
}

// Must run once per experiment, since it adds to the totals. persoonstap sees to that by calling
// it only when the last person has died.
void tsigaret::eindexperiment()
{
    ttelsom r;
    for (std::size_t i = 0; i < 2; ++i) {
        trookgroep& g = groepen[i];
        // Leaves arrive in order of death, so each row is sorted by digit for display.
        for (auto& rij : g.rijen)
            std::stable_sort(rij.begin(), rij.end(),
                             [](const tblad& a, const tblad& b) { return a.cijfer < b.cijfer; });
        g.totaalrookdoden += g.rookdoden;
        g.sommiddelden += g.somleeftijd / sigaretpersonen;
        // The sum of ages is stored rather than the mean, as the counters are whole numbers;
        // maaksetup divides it.
        r.tellers[i] = static_cast<std::int32_t>(g.somleeftijd);
        r.tellers[i + 2] = g.rookdoden;
    }
    ++experiment;
    records.push_back(r);
}

void tsigaret::heelexperiment(RandomGenerator& toeval)
{
    // A full experiment skips the loop and only has its person count reset.
    if (persoon < sigaretpersonen)
        while (!persoonstap(toeval)) {
        }
    persoon = 0;
}

QString tsigaret::statistiek(int kolom, int rij) const
{
    // kolom 0, 1: this experiment's groups; 2, 3: the totals. rij 0: life expectancy, 1: smoking deaths.
    if (kolom < 0 || kolom > 3 || rij < 0 || rij > 1 || (experiment == 0 && persoon == 0 && records.empty()))
        return {};
    // Columns 0 and 2 belong to the first group, 1 and 3 to the second.
    const trookgroep& g = groepen[static_cast<std::size_t>(kolom % 2)];
    if (kolom < 2)
        return rij == 0 ? format(QStringLiteral("%.1f"), {g.somleeftijd / sigaretpersonen})
                        : QString::number(g.rookdoden);
    // Totals need a completed experiment to divide by; until then their columns stay blank.
    if (experiment == 0)
        return {};
    return format(QStringLiteral("%.1f"),
                  {rij == 0 ? g.sommiddelden / experiment : static_cast<long double>(g.totaalrookdoden) / experiment});
}

std::unique_ptr<tsetup> tsigaret::maaksetup() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    for (int i = 0; i < 2; ++i) {
        const trookgroep& g = groepen[static_cast<std::size_t>(i)];
        const QString nr = QString::number(i + 1);
        // Each group adds its mean and then its deaths, so group i owns variables 2 * i and 2 * i
        // + 1, the indices used below.
        voegtoe(lijst, QStringLiteral("Mean ") + nr, soortNumber,
                QStringLiteral("Group ") + nr + QStringLiteral("  ") + groepstekst(g.vrouw) + QLatin1Char(' ') +
                    sigarettentekst(g.sigaretten));
        voegtoe(lijst, i == 0 ? QStringLiteral("Died of smoking 1") : QStringLiteral("Died of smoking2"), soortInteger,
                QStringLiteral("Group ") + nr + QStringLiteral(" Died of smoking"));
    }
    lijst.berekenposities();
    set->maakleegpersoon();
    for (const ttelsom& r : records) {
        tpersoon& p = set->nieuwpersoon();
        for (int i = 0; i < 2; ++i) {
            tgegrecord m, d;
            m.reeelwaarde = static_cast<long double>(r.tellers[static_cast<std::size_t>(i)]) / sigaretpersonen;
            d.intwaarde = r.tellers[static_cast<std::size_t>(i + 2)];
            set->zetwaarde(lijst[2 * i], p, m);
            set->zetwaarde(lijst[2 * i + 1], p, d);
        }
    }
    return set;
}

} // namespace pm
