/*
 * Computes descriptive statistics for a set of variables, or for one variable per class of a
 * split. maakwaardenlijst gathers the valid values of the selected cases in one sorted list.
 * berekenbesstat gives each record a contiguous stretch of that list, bounded by eerste and
 * laatste, and adds up its sums, after which bereken derives the statistics. The sums and the
 * sorted order must therefore be there before bereken runs, and a confidence interval can only
 * follow it. maaksommenmatrix stands apart: it sums products over cases that have a value for
 * every variable given.
 */
#include "maths/besstat.h"

#include "core/algprocs.h"
#include "core/bitsortering.h"
#include "core/errors.h"
#include "core/instellingen.h"
#include "core/persoonvoorhalen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "maths/mat.h"
#include "maths/rekkans.h"

#include <algorithm>
#include <cmath>

namespace pm {

bool gesplitstactief(const tsetup& set)
{
    // The second classification is optional, so callers test indeling2 themselves.
    return set.gesplitst != 0 && set.indeling1 != nullptr;
}

void tbesstat::bereken(const twaardenlijst& x)
{
    const std::int32_t lo = eerste;
    const std::int32_t hi = laatste;
    // Both bounds are inclusive, so 4 to 9 makes 6 values. A negative eerste marks a record that
    // received none.
    aantal = lo >= 0 ? hi - lo + 1 : 0;
    if (aantal <= 0) {
        aantal = 0;
        kwartiel1 = mediaan = kwartiel3 = gemiddelde = ongedefinieerd;
        sdprofiel = sdsteekproef = sdpopulatie = sdgetoond = ongedefinieerd;
        modus = minimum = maximum = ongedefinieerd;
        return;
    }
    const auto w = [&x](std::int32_t i) { return x.at(static_cast<std::size_t>(i)).waarde; };
    const std::int32_t n = aantal;
    gemiddelde = som / n;
    sdprofiel = sdinstelling(n, kwadratensom, som);
    // The pm:: is needed because the member of the same name hides the function inside this class.
    sdsteekproef = pm::sdsteekproef(n, kwadratensom, som);
    sdgetoond = sdsteekproef;
    sdpopulatie = pm::sdpopulatie(n, kwadratensom, som);
    // The stretch is sorted upwards, so its ends are the extremes.
    minimum = w(lo);
    maximum = w(hi);
    // A single value is its own median, quartiles and mode, but a sample deviation needs two
    // values.
    if (n == 1) {
        mediaan = kwartiel1 = kwartiel3 = modus = w(lo);
        sdsteekproef = ongedefinieerd;
        return;
    }
    if (n == 2) {
        // Two values are interpolated directly: 2 and 6 give quartiles 3 and 5 with median 4. They
        // have a mode only when they are equal.
        kwartiel1 = 0.75L * w(lo) + 0.25L * w(hi);
        kwartiel3 = 0.25L * w(lo) + 0.75L * w(hi);
        mediaan = (w(lo) + w(hi)) / 2;
        modus = w(lo) == w(hi) ? w(lo) : ongedefinieerd;
        return;
    }
    const tkwartielen k = kwartielen(lo, hi, w, kwartielmetmediaan());
    kwartiel1 = k.kwartiel1;
    mediaan = k.mediaan;
    kwartiel3 = k.kwartiel3;

    std::int32_t langste = 0;
    std::int32_t keer = 0;
    // Equal values lie next to each other, so each pass takes one run from i to j. In 1, 2, 2, 3,
    // 3 the run of 2s becomes the longest and the 3s equal it, so keer ends at 2 and there is no
    // mode. The same happens when all values differ.
    for (std::int32_t i = lo; i <= hi;) {
        std::int32_t j = i;
        while (j < hi && w(j + 1) == w(i))
            ++j;
        const std::int32_t lengte = j - i + 1;
        if (lengte > langste) {
            langste = lengte;
            keer = 1;
            modus = w(i);
        } else if (lengte == langste) {
            ++keer;
        }
        i = j + 1;
    }
    if (keer > 1)
        modus = ongedefinieerd;

    // Equal values can leave a rounding crumb in the running sums; they have no shape.
    const long double s = sdsteekproef;
    // Written as a negation so that a deviation that is not a number is caught too. It also keeps
    // the division by s below from meeting zero.
    if (!(s > 0) || s == ongedefinieerd || minimum == maximum) {
        scheefheid = kurtosis = ongedefinieerd;
        return;
    }
    long double z3 = 0;
    long double z4 = 0;
    for (std::int32_t i = lo; i <= hi; ++i) {
        const long double z = (w(i) - gemiddelde) / s;
        z3 += z * z * z;
        z4 += z * z * z * z;
    }
    const long double m = n;
    // These are the sample-corrected forms. At least three values are left here, so m - 2 is not
    // zero; the kurtosis also divides by m - 3 and needs four. For 1, 2, 6 the skewness is about
    // 1.46; for 1, 2, 3, 4 the kurtosis is 12.3 - 13.5 = -1.2.
    scheefheid = m * z3 / ((m - 1) * (m - 2));
    kurtosis = n >= 4 ? m * (m + 1) * z4 / ((m - 1) * (m - 2) * (m - 3)) - 3 * (m - 1) * (m - 1) / ((m - 2) * (m - 3))
                      : ongedefinieerd;
}

void tbesstat::betrouwbaarheidsinterval(long double niveau)
{
    // Without a sample deviation the bounds keep the values they had.
    if (sdsteekproef == ongedefinieerd || aantal <= 1)
        return;
    // The right-tail quantile at (1 + level) / 2 is negative.
    const long double t = studentgrens(aantal - 1, 1 - (1 - niveau) / 2);
    const long double halve = t * sdsteekproef / std::sqrt(static_cast<long double>(aantal));
    // A level of 0.95 asks for the quantile at 0.975. Because t is negative, adding halve gives
    // the lower bound and subtracting it the upper.
    ondergrens = gemiddelde + halve;
    bovengrens = gemiddelde - halve;
}

tbesstat& tbesstatlijst::operator[](int i)
{
    if (i < 0 || i >= Count())
        throw RangeError();
    return *regels_[static_cast<std::size_t>(i)].second;
}

const tbesstat& tbesstatlijst::operator[](int i) const
{
    if (i < 0 || i >= Count())
        throw RangeError();
    return *regels_[static_cast<std::size_t>(i)].second;
}

const QString& tbesstatlijst::naam(int i) const
{
    if (i < 0 || i >= Count())
        throw RangeError();
    return regels_[static_cast<std::size_t>(i)].first;
}

tbesstat& tbesstatlijst::Add(const QString& naam, std::unique_ptr<tbesstat> stat)
{
    // The records live behind pointers, so a reference returned here stays valid when later
    // additions move the vector's contents. Clearing the list ends it.
    regels_.emplace_back(naam, std::move(stat));
    return *regels_.back().second;
}

namespace {

// The valid value of a numeric variable in case i, false for a missing one; from v's column
// where there is one (the same value, a few bytes a case in a row).
bool geldigewaarde(const tpersoon& p, std::size_t i, const tvariabele& v, const tkolom* kolom, bool reeel,
                   long double& x)
{
    if (kolom && reeel) {
        x = kolom->getal(i);
        return x != ongedefinieerd;
    }
    if (reeel) {
        x = p.reeel(v);
        return x != ongedefinieerd;
    }
    // The missing marker is tested on the integer itself, since it differs from the marker for
    // real numbers.
    const std::int32_t g = kolom ? kolom->gehelen[i] : p.geheel(v);
    x = g;
    return g != ongedefinieerdint;
}

// Without a split: the valid values' keys when each is a double, no -0, and the second classes
// all agree (the list's order then follows from the keys alone); false otherwise.
bool verzamelsleutels(tsetup& set, const tvariabele& v, const tkolom* kolom, bool reeel,
                      std::vector<std::uint64_t>& sleutels, std::int32_t& k2)
{
    bool eerste = true;
    // Counts along with the iterator over all cases, skipped ones included, because it is the row
    // number in the column.
    std::size_t i = 0;
    for (auto it = set.personen().begin(), eind = set.personen().end(); it != eind; ++it, ++i) {
        haalveldenvoor(it, eind, !kolom);
        tpersoon& p = *it;
        if (!p.geselecteerd)
            continue;
        if (p.klasse1 != 0) // left alone when it already is, so the pass only reads the cases
            p.klasse1 = 0;
        long double x;
        if (!geldigewaarde(p, i, v, kolom, reeel, x))
            continue;
        if (eerste) {
            // The first valid case sets the second class that all later ones must share, as the
            // list built from the keys stores a single value for it.
            k2 = p.klasse2;
            eerste = false;
        }
        std::uint64_t k;
        // A -0 would come back as +0.
        if (p.klasse2 != k2 || !bitsleutelvan(x, k) || (x == 0 && std::signbit(x)))
            return false;
        sleutels.push_back(k);
    }
    return true;
}

} // namespace

void maakwaardenlijst(tsetup& set, twaardenlijst& lijst, const tvariabele& v)
{
    // Cleared before the kind is tested, so a variable that is not numeric leaves an empty list
    // and not an old one.
    lijst.clear();
    if (v.soort != soortInteger && v.soort != soortNumber && v.soort != soortLabel)
        return;
    const bool reeel = v.soort == soortNumber;
    const bool gesplitst = gesplitstactief(set);
    const bool tweede = gesplitst && set.indeling2 != nullptr;
    const auto n = static_cast<std::size_t>(set.personen().Count());
    // Taken once: nothing below writes a value, so it stays valid through the walks.
    const std::shared_ptr<const tkolom> kolom = set.personen().kolom(v);
    if (!gesplitst && n >= bitsorteringvanaf) {
        // Sorted on the values' bits: equal keys are equal values, so the list is the one the
        // comparison sort leaves.
        std::vector<std::uint64_t> sleutels;
        sleutels.reserve(n);
        std::int32_t k2 = 0;
        // The size is tested again because unselected and missing cases may have thinned the keys.
        // When either test fails, the walk below starts afresh and the keys are dropped.
        if (verzamelsleutels(set, v, kolom.get(), reeel, sleutels, k2) && sleutels.size() >= bitsorteringvanaf) {
            bitsorteer(sleutels, [](std::uint64_t k) { return k; });
            lijst.reserve(sleutels.size());
            for (const std::uint64_t k : sleutels)
                lijst.emplace_back(waardevanbitsleutel(k), 0, k2);
            return;
        }
    }
    lijst.reserve(n);
    std::size_t i = 0;
    for (auto it = set.personen().begin(), eind = set.personen().end(); it != eind; ++it, ++i) {
        haalveldenvoor(it, eind, !kolom);
        tpersoon& p = *it;
        if (!p.geselecteerd)
            continue;
        if (!gesplitst) {
            // Without a split every selected case falls in class 0, which also clears classes left
            // by an earlier split.
            if (p.klasse1 != 0)
                p.klasse1 = 0;
        } else if (p.klasse1 == ongedefinieerdint || (tweede && p.klasse2 == ongedefinieerdint)) {
            continue;
        }
        long double x;
        if (geldigewaarde(p, i, v, kolom.get(), reeel, x))
            lijst.emplace_back(x, p.klasse1, p.klasse2);
    }
    if (!gesplitst) {
        std::sort(lijst.begin(), lijst.end(), [](const tsort& a, const tsort& b) { return a.waarde < b.waarde; });
    } else if (!tweede) {
        std::sort(lijst.begin(), lijst.end(), [](const tsort& a, const tsort& b) {
            return a.klasse1 != b.klasse1 ? a.klasse1 < b.klasse1 : a.waarde < b.waarde;
        });
    } else {
        // The second class is the outer key and the first the inner one, so each combination forms
        // one run with its values ascending. berekenbesstat finds its records by these runs, and
        // bereken needs the order within them.
        std::sort(lijst.begin(), lijst.end(), [](const tsort& a, const tsort& b) {
            if (a.klasse2 != b.klasse2)
                return a.klasse2 < b.klasse2;
            return a.klasse1 != b.klasse1 ? a.klasse1 < b.klasse1 : a.waarde < b.waarde;
        });
    }
}

namespace {
void telop(tbesstat& r, std::int32_t i, long double x)
{
    // The sums are added to what the record holds, so a record must be fresh when its first value
    // arrives.
    r.laatste = i;
    r.som += x;
    r.kwadratensom += x * x;
}
} // namespace

void berekenbesstat(tsetup& set, tbesstatlijst& lijst, int groep, const tvariabele& v, twaardenlijst& waarden)
{
    maakwaardenlijst(set, waarden, v);
    const auto n = static_cast<std::int32_t>(waarden.size());
    if (!gesplitstactief(set)) {
        // A negative group means the first record. The list must already hold the record asked
        // for, or the index throws.
        tbesstat& r = lijst[groep < 0 ? 0 : groep];
        // Without values the record still gets its undefined statistics, not its zeros.
        if (n > 0)
            r.eerste = 0;
        for (std::int32_t i = 0; i < n; ++i)
            telop(r, i, waarden[static_cast<std::size_t>(i)].waarde);
        r.bereken(waarden);
        return;
    }
    const bool tweede = set.indeling2 != nullptr;
    const std::int32_t k2 = tweede ? static_cast<std::int32_t>(set.indeling2->titels.size()) : 1;
    tbesstat* huidig = nullptr;
    for (std::int32_t i = 0; i < n; ++i) {
        const tsort& e = waarden[static_cast<std::size_t>(i)];
        const tsort* vorige = i > 0 ? &waarden[static_cast<std::size_t>(i - 1)] : nullptr;
        // A change of class starts a new run and with it a new record; within a run huidig stays
        // as it is.
        if (!vorige || e.klasse1 != vorige->klasse1 || (tweede && e.klasse2 != vorige->klasse2)) {
            // Classes beyond the records (stale class fields) are left out.
            const std::int64_t index = tweede ? std::int64_t{e.klasse1} * k2 + e.klasse2 : e.klasse1;
            // With a second classification the record number is klasse1 * k2 + klasse2, so with
            // three second titles the classes 2 and 1 give record 7. A null pointer makes the loop
            // skip the rest of that run.
            huidig = index >= 0 && index < lijst.Count() ? &lijst[static_cast<int>(index)] : nullptr;
            if (huidig)
                huidig->eerste = i;
        }
        if (huidig)
            telop(*huidig, i, e.waarde);
    }
    // Runs over the records and not over the runs found, so that classes without values get their
    // undefined statistics.
    for (int r = 0; r < lijst.Count(); ++r)
        lijst[r].bereken(waarden);
}

void maaksplitsbesstats(tsetup& set, tbesstatlijst& lijst, const tvariabele& v)
{
    lijst.Clear();
    const auto nieuw = [&v](const tvariabele* tweede) {
        auto r = std::make_unique<tbesstat>();
        // The record keeps only the address, so the variable must outlive the list.
        r->variabele = &v;
        r->tweedevariabele = tweede;
        return r;
    };
    if (!gesplitstactief(set)) {
        lijst.Add(v.naam, nieuw(nullptr));
        return;
    }
    const QStringList& titels1 = set.indeling1->titels;
    if (!set.indeling2) {
        for (const QString& t : titels1)
            lijst.Add(t, nieuw(nullptr));
        return;
    }
    const QStringList& titels2 = set.indeling2->titels;
    // The second titles must form the inner loop: berekenbesstat computes its record numbers from
    // this order.
    for (const QString& t1 : titels1)
        for (const QString& t2 : titels2)
            lijst.Add(t1 + QChar(' ') + t2, nieuw(set.indeling2->eigenaar));
}

void maakbesstats(tsetup& set, tbesstatlijst& lijst, const std::vector<tvariabele*>& variabelen, const tvariabele* v,
                  long double& minimum, long double& maximum, twaardenlijst& waarden)
{
    lijst.Clear();
    waarden.clear();
    // Without a split each variable gets a record with its own value list, and waarden stays
    // empty. With a split only v is used, and all its records share waarden.
    if (!gesplitstactief(set)) {
        // The range starts reversed so that the first variable with values sets both ends. When
        // none has values, these start values are what the caller gets.
        minimum = ongedefinieerd;
        maximum = -ongedefinieerd;
        for (std::size_t i = 0; i < variabelen.size(); ++i) {
            const tvariabele& var = *variabelen[i];
            auto r = std::make_unique<tbesstat>();
            r->variabele = &var;
            r->waardenlijst = std::make_unique<twaardenlijst>();
            tbesstat& rec = lijst.Add(var.naam, std::move(r));
            // The list was cleared above and grows by one record per pass, so i is also the number
            // of the record just added.
            berekenbesstat(set, lijst, static_cast<int>(i), var, *rec.waardenlijst);
            if (rec.aantal == 0)
                continue; // its undefined range would swamp the others'
            minimum = std::min(minimum, rec.minimum);
            maximum = std::max(maximum, rec.maximum);
        }
        return;
    }
    // The list is left empty here, and minimum and maximum are not touched.
    if (!v)
        return;
    maaksplitsbesstats(set, lijst, *v);
    berekenbesstat(set, lijst, -1, *v, waarden);
    // The range is the one stored with the variable, not one taken from the values collected
    // above.
    if (v->soort == soortNumber) {
        minimum = v->reeelminimum;
        maximum = v->reeelmaximum;
    } else {
        minimum = v->intminimum;
        maximum = v->intmaximum;
    }
}

bool maaksommenmatrix(tsetup& set, tmatrix& M, tvector& S, const std::vector<tvariabele*>& variabelen,
                      std::int32_t minimum, std::int32_t& aantal)
{
    const auto k = static_cast<std::int32_t>(variabelen.size());
    M.wis();
    S.wis();
    tvector t(k);
    // The constant 1 in place 0 makes row 0 of the matrix hold the count and the plain sums. For
    // one variable with the values 2 and 3, M becomes 2, 5 over 5, 13 and S becomes 2, 5. Both
    // need room for the indexes 0 to k.
    t[0] = 1;
    aantal = 0;
    for (tpersoon& p : set.personen()) {
        bool compleet = p.geselecteerd != 0;
        for (std::int32_t j = 1; compleet && j <= k; ++j)
            compleet = set.geefgetal(*variabelen[static_cast<std::size_t>(j - 1)], p, t[j]);
        // The flag is written for every case, so unselected ones are marked incomplete as well.
        p.compleet = compleet ? 1 : 0;
        if (!compleet)
            continue;
        ++aantal;
        for (std::int32_t a = 0; a <= k; ++a) {
            S[a] += t[a];
            // Only the part on and above the diagonal is summed; the loop after the cases mirrors
            // it, as the products are symmetric.
            for (std::int32_t b = a; b <= k; ++b)
                M[a][b] += t[a] * t[b];
        }
    }
    for (std::int32_t a = 0; a <= k; ++a)
        for (std::int32_t b = a + 1; b <= k; ++b)
            M[b][a] = M[a][b];
    // The sums and the count stay filled when the minimum is not reached, so the caller must go by
    // the result.
    if (aantal < minimum) {
        melding(QStringLiteral("Not enough observations"), QString(), mtWarning, mbOK);
        return false;
    }
    return true;
}

} // namespace pm
