/*
 * Simulates experiments of coin throws, keeps a record and running sums of them, and turns these
 * into summary labels and a data set. The coin count and n are copied when a run begins, so later
 * changes of them wait for the next begin, while p is read at each throw. A throw at worp 0 opens
 * a record, and the last throw adds the result to the sums, the sorted cells and the quartiles.
 * After that gooi leaves worp at runn; it must return to 0, as heelexperiment does, before another
 * experiment is thrown. The labels use worp to leave out an unfinished experiment.
 */
#include "games/munten.h"

#include <algorithm>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/random.h"

namespace pm {

// Each quartile is the mean of two positions found by integer division, so it is one value or the
// midpoint of two neighbours. The input must be in ascending order. For 4 values (m = 3) the lower
// quartile averages positions 0 and 1, the median 1 and 2, the upper 2 and 3; for 5 values they
// are positions 1, 2 and 3.
tmuntenkwartielen muntenkwartielen(const std::vector<std::int32_t>& x)
{
    tmuntenkwartielen k;
    // Empty input gives the zero summary and must leave before size() - 1 wraps round.
    if (x.empty())
        return k;
    const std::size_t m = x.size() - 1;
    const auto v = [&](std::size_t i) { return static_cast<long double>(x[i]); };
    k.onderkwartiel = (v(m / 4) + v((m + 1) / 4)) / 2;
    k.bovenkwartiel = (v((3 * m + 2) / 4) + v((3 * m + 3) / 4)) / 2;
    k.mediaan = (v(m / 2) + v((m + 1) / 2)) / 2;
    const long double iqr = k.bovenkwartiel - k.onderkwartiel;
    k.ondergrens = k.onderkwartiel - 1.5L * iqr;
    k.bovengrens = k.bovenkwartiel + 1.5L * iqr;
    std::size_t eerste = 0;
    // A value exactly on a fence still counts as inside, here and at the upper end.
    while (eerste < m && v(eerste) < k.ondergrens)
        ++eerste;
    std::size_t laatste = m;
    while (laatste > 0 && v(laatste) > k.bovengrens)
        --laatste;
    k.eerstebinnen = static_cast<std::int32_t>(eerste);
    k.laatstebinnen = static_cast<std::int32_t>(laatste);
    k.onderwhisker = v(eerste);
    k.bovenwhisker = v(laatste);
    return k;
}

// From 200 experiments on the rows slide along with the newest 199: of 250 experiments, row 1
// gives 52 and row 199 gives 250.
std::int32_t rasterexperiment(std::int32_t rij, std::int32_t aantal)
{
    if (rij < 1 || rij > 199)
        return 0;
    const std::int32_t e = aantal < 200 ? rij : aantal - 199 + rij;
    return e <= aantal ? e : 0;
}

void tmuntenmodel::begin()
{
    runmunten = munten;
    runn = n;
    experiment = 0;
    worp = 0;
    kop = 0;
    categorie = {};
    records.clear();
    som = kwadratensom = 0;
    kwartielen = {};
    som2 = {};
    kwadratensom2 = {};
    // Starting at n and 0, the outer limits of a count, lets the first finished experiment set
    // both extremes.
    min2.fill(n);
    max2.fill(0);
    // Curves are indexed by throw number 1 to n, so they need more than n cells.
    for (auto& g : groep)
        g.assign(static_cast<std::size_t>(std::max(0, n) + 2), 0);
    groeppositie = 0;
    groepeerste = 0;
}

bool tmuntenmodel::gooi()
{
    // Without throws there is nothing to record; the result is true so that a loop waiting for
    // completion ends.
    if (runn <= 0)
        return true;
    groepherstart = false;
    if (worp == 0) {
        ++groeppositie;
        const auto aantal = static_cast<std::int32_t>(records.size());
        // The size is taken before the new record is added, so experiments 1, 11, 21 and so on
        // open a group at position 0. Two coins fill no curves and stay at position 0. The range
        // test keeps the index within the array of curves.
        if (aantal % 10 == 0 || runmunten == 2 || groeppositie < 0 || groeppositie > 10) {
            groepeerste = aantal;
            groeppositie = 0;
            groepherstart = true;
        }
        // The position may still hold a curve of the previous group.
        std::fill(groep[static_cast<std::size_t>(groeppositie)].begin(),
                  groep[static_cast<std::size_t>(groeppositie)].end(), 0);
        kop = 0;
        categorie = {};
        records.emplace_back();
    }
    ++worp;
    ttelsom& r = records.back();
    if (runmunten == 1) {
        if (programRandom().uniform() < p)
            ++kop;
        auto& g = groep[static_cast<std::size_t>(groeppositie)];
        if (static_cast<std::size_t>(worp) < g.size())
            g[static_cast<std::size_t>(worp)] = kop;
        r.tellers[1] = kop;
        r.tellers[2] = worp - kop;
    } else {
        int koppen = 0;
        if (programRandom().uniform() < p)
            ++koppen;
        if (programRandom().uniform() < p)
            ++koppen;
        ++categorie[static_cast<std::size_t>(koppen)];
        // Only the category just thrown changes: one head raises categorie[1], which is copied to
        // cell 2.
        r.tellers[static_cast<std::size_t>(koppen + 1)] = categorie[static_cast<std::size_t>(koppen)];
    }
    if (worp < runn)
        return false;
    experimentafgerond();
    return true;
}

// Continues from the current worp, so it can finish an experiment begun with gooi. If that one is
// already complete, it only counts it and resets worp.
void tmuntenmodel::heelexperiment()
{
    while (worp < runn)
        gooi();
    ++experiment;
    worp = 0;
}

void tmuntenmodel::experimentafgerond()
{
    if (runmunten == 1) {
        som += kop;
        kwadratensom += static_cast<long double>(kop) * kop;
        // Cell 3 of the records holds all heads counts in ascending order.
        std::size_t i = records.size() - 1;
        // Insertion from the end: with 48, 50, 53 sorted and a new count of 49, 53 and 50 move up
        // one record and 49 lands at index 1. Cell 3 therefore does not belong to the experiment
        // of its own record.
        while (i > 0 && records[i - 1].tellers[3] > kop) {
            records[i].tellers[3] = records[i - 1].tellers[3];
            --i;
        }
        records[i].tellers[3] = kop;
        // worp equals runn at this point, so gesorteerd includes the count just inserted.
        kwartielen = muntenkwartielen(gesorteerd());
        return;
    }
    for (std::size_t c = 0; c < 3; ++c) {
        const std::int32_t a = categorie[c];
        som2[c] += a;
        kwadratensom2[c] += static_cast<long double>(a) * a;
        min2[c] = std::min(min2[c], a);
        max2[c] = std::max(max2[c], a);
    }
}

std::vector<std::int32_t> tmuntenmodel::gesorteerd() const
{
    std::vector<std::int32_t> x;
    // Only completed experiments are in the sorted cells.
    const std::size_t klaar = records.size() - ((!records.empty() && worp > 0 && worp < runn) ? 1 : 0);
    x.reserve(klaar);
    for (std::size_t i = 0; i < klaar; ++i)
        x.push_back(records[i].tellers[3]);
    return x;
}

namespace {

tvariabele& voegtoe(tvarlist& lijst, const QString& naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    return lijst.Add(std::move(v));
}

} // namespace

std::unique_ptr<tsetup> tmuntenmodel::maaksetup() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    std::vector<QString> namen;
    std::vector<int> cellen;
    if (runmunten == 1) {
        namen = {QStringLiteral("Heads")};
        cellen = {1};
    } else {
        namen = {QStringLiteral("0 Head"), QStringLiteral("1 Head"), QStringLiteral("2 Heads")};
        cellen = {1, 2, 3};
    }
    // All counts come before all percentages, so the percentage of variable j is found at j + k
    // below.
    for (const QString& naam : namen)
        voegtoe(lijst, naam, soortInteger);
    for (const QString& naam : namen)
        voegtoe(lijst, QStringLiteral("% ") + naam, soortNumber);
    lijst.berekenposities();
    set->maakleegpersoon();
    const std::size_t k = namen.size();
    for (const ttelsom& r : records) {
        tpersoon& p = set->nieuwpersoon();
        for (std::size_t j = 0; j < k; ++j) {
            const std::int32_t a = r.tellers[static_cast<std::size_t>(cellen[j])];
            tgegrecord w;
            w.intwaarde = a;
            set->zetwaarde(lijst[static_cast<int>(j)], p, w);
            tgegrecord pr;
            pr.reeelwaarde = runn > 0 ? static_cast<long double>(a) / runn * 100 : ontbrekendreeel;
            set->zetwaarde(lijst[static_cast<int>(j + k)], p, pr);
        }
    }
    return set;
}

tmuntenlabels muntenlabels(const tmuntenmodel& m, bool procenten)
{
    tmuntenlabels l{QStringLiteral("....."), QStringLiteral("...."), QStringLiteral("...."), QStringLiteral("...."),
                    QStringLiteral("...."),  QStringLiteral("...."), QStringLiteral(".....")};
    const std::vector<std::int32_t> x = m.gesorteerd();
    const auto aantal = static_cast<std::int64_t>(x.size());
    if (aantal < 1)
        return l;
    // Turns a count into a percentage of the throws: with runn = 50 the factor is 2, and a median
    // of 24.5 reads 49.0 %.
    const long double factor = procenten && m.runn > 0 ? 100.0L / m.runn : 1.0L;
    const auto een = [&](long double v) {
        return procenten ? format(QStringLiteral("%.1f"), {v * factor}) + QStringLiteral(" %")
                         : format(QStringLiteral("%.1f"), {v});
    };
    const auto heel = [&](std::int32_t v) {
        return procenten ? format(QStringLiteral("%.1f"), {v * factor}) + QStringLiteral(" %") : QString::number(v);
    };
    l.minimum = heel(x.front());
    l.maximum = heel(x.back());
    l.mediaan = een(m.kwartielen.mediaan);
    // The quartile labels keep their dots until there are four finished experiments.
    if (aantal >= 4) {
        l.onderkwartiel = een(m.kwartielen.onderkwartiel);
        l.bovenkwartiel = een(m.kwartielen.bovenkwartiel);
    }
    const long double gem = m.som / aantal;
    l.gemiddelde = procenten ? format(QStringLiteral("%.1f "), {gem * factor}) + QStringLiteral(" %")
                             : format(QStringLiteral("%.2f"), {gem});
    const long double sd = sdinstelling(aantal, m.kwadratensom, m.som);
    // An undefined standard deviation also leaves the dots in place.
    if (sd != ongedefinieerd)
        l.sd = procenten ? format(QStringLiteral("%.1f"), {sd * factor}) + QStringLiteral(" %")
                         : format(QStringLiteral("%.2f"), {sd});
    return l;
}

tmuntbox muntbox(const tmuntenmodel& m, int c)
{
    tmuntbox b{c == 0 ? QStringLiteral(".....") : QStringLiteral("...."), QStringLiteral("...."),
               QStringLiteral("...."), QStringLiteral("....")};
    std::int64_t aantal = static_cast<std::int64_t>(m.records.size());
    // The sums and extremes cover finished experiments only, so the open record must not count in
    // the divisor.
    if (m.worp > 0 && m.worp < m.runn)
        --aantal;
    if (aantal < 1)
        return b;
    const auto i = static_cast<std::size_t>(c);
    b.gemiddelde = format(QStringLiteral("%.2f"), {m.som2[i] / aantal});
    const long double sd = sdinstelling(aantal, m.kwadratensom2[i], m.som2[i]);
    b.sd = sd == ongedefinieerd ? QStringLiteral(".....") : format(QStringLiteral("%.2f"), {sd});
    b.minimum = QString::number(m.min2[i]);
    b.maximum = QString::number(m.max2[i]);
    return b;
}

} // namespace pm
