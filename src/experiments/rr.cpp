/*
 * Simulates randomised-response interviews and estimates the real Yes share from the pooled
 * answers. goedeparameters checks the settings, trr::start takes the result, and ondervraag then
 * adds one answer at a time to the last record until the experiment has n of them. At that point
 * the estimate joins the sums behind labels, and heelexperiment closes the experiment so that the
 * next interview opens a new record. The table, the export and the expected counts are derived on
 * request from the records or the parameters.
 */
#include "experiments/rr.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "descriptive/vulmat.h"
#include "platform/random.h"

namespace pm {

namespace {

// Both bounds are included, and a NaN fails the comparisons and so counts as outside.
bool binnen(long double x)
{
    return x >= rrondergrens && x <= rrbovengrens;
}

// The last 198 records when there are more.
int eerstegetoond(const trr& m)
{
    return std::max(0, static_cast<int>(m.records.size()) - (rrmaxrijen - 1));
}

QString tweedecimalen(long double x)
{
    QString s = format(QStringLiteral("%.2f"), {x});
    // Sets the minus sign apart, so -0.26 reads "- 0.26"; estimates as well as deviations can be
    // negative.
    if (s.startsWith(QLatin1Char('-')))
        s.insert(1, QLatin1Char(' '));
    return s;
}

tvariabele& voegtoe(tvarlist& lijst, const QString& naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    if (soort == soortNumber)
        v->ndecimalen = 3;
    return lijst.Add(std::move(v));
}

} // namespace

// The tests run in order and only the first failure is reported; an empty reden is what makes the
// parameters valid. The values are copied even when they are rejected, so callers must look at
// geldig first. Keeping the percentage below 100 also keeps 1 - f, the divisor in schatting, above
// zero.
trrparameters goedeparameters(const trrinstellingen& s)
{
    trrparameters p;
    p.n = s.n;
    p.pi = s.pi;
    p.p = s.p;
    long double percentage = 0;
    QString melding;
    const bool getal = leesreeel(s.percentage, percentage, melding);
    if (getal)
        p.f = percentage / 100;
    if (s.n < 2)
        p.reden = QStringLiteral("Number interviewed must be at least 2");
    else if (!binnen(s.pi))
        p.reden = QStringLiteral("Probability of real Yes must lie between 0.000001 and 0.999999999");
    // Judged on the typed percentage, so that its upper bound is accepted as typed.
    else if (!getal || !(percentage >= 0.0001L && percentage <= 99.9999999L))
        p.reden = QStringLiteral("Percentage alternative questions must lie between 0.0001 and 99.9999999");
    else if (!binnen(s.p))
        p.reden = QStringLiteral("Probability alternative Yes must lie between 0.000001 and 0.999999999");
    p.geldig = p.reden.isEmpty();
    return p;
}

// Rounds up to a multiple of the step that lies strictly above the value, so the picture keeps
// some room. Small n uses n itself: 10 gives 15. Otherwise the value is the larger expected count
// plus two standard deviations: n = 100 and pi = 0.5 give 50 + 10 = 60, and with step 25 the
// maximum is 75.
std::int32_t asmaximum(std::int32_t n, long double pi)
{
    if (n < 30)
        return (n / 5 + 1) * 5;
    const auto v =
        static_cast<std::int32_t>(roundHalfEven(2 * std::sqrt(n * pi * (1 - pi)) + n * std::max(pi, 1 - pi)));
    const std::int32_t stap = v < 80 ? 25 : v < 200 ? 50 : 100;
    return (v / stap + 1) * stap;
}

void trr::start(const trrparameters& p)
{
    par = p;
    experiment = 0;
    interview = 0;
    records.clear();
    som = kwadratensom = 0;
    // Reversed extremes, so the first estimate replaces both.
    minimum = 1e100L;
    maximum = -1e100L;
    geschat = 0;
}

bool trr::ondervraag(RandomGenerator& toeval)
{
    // interview is 0 at the start of an experiment, which therefore gets its own record.
    if (interview == 0 || records.empty())
        records.emplace_back();
    ttelsom& r = records.back();
    ++interview;
    // The first draw picks the question, real with probability 1 - f, and the second the answer.
    // Just one counter goes up per interview, so the record's total equals interview.
    if (toeval.uniform() < 1 - par.f)
        ++r.tellers[toeval.uniform() < par.pi ? rrechtja : rrechtnee];
    else
        ++r.tellers[toeval.uniform() < par.p ? ralternatiefja : ralternatiefnee];
    if (interview < par.n)
        return false;
    // The record now holds n answers, so schatting has a value to dereference.
    const long double e = *schatting(r);
    som += e;
    kwadratensom += e * e;
    minimum = std::min(minimum, e);
    maximum = std::max(maximum, e);
    ++geschat;
    // interview stays at n, so experimentklaar holds until heelexperiment resets it.
    return true;
}

void trr::heelexperiment(RandomGenerator& toeval)
{
    // An experiment completed through ondervraag is only closed here; another interview would push
    // its record past n.
    if (!experimentklaar())
        while (!ondervraag(toeval)) {
        }
    ++experiment;
    interview = 0;
}

std::optional<long double> trr::schatting(const ttelsom& r) const
{
    if (!compleet(r))
        return std::nullopt;
    // Takes the expected alternative Yes share off the pooled share and rescales the rest. With n
    // = 100, f = 0.3 and p = 0.6, 53 Yes give (0.53 - 0.18) / 0.7 = 0.5. Few Yes answers bring it
    // below 0: none at all gives about -0.26.
    return (static_cast<long double>(ja(r)) / par.n - par.f * par.p) / (1 - par.f);
}

QStringList trr::labels() const
{
    const QString punten = QStringLiteral("........");
    // Before the first estimate there is nothing to divide by, and minimum and maximum still hold
    // their starting extremes.
    if (geschat == 0)
        return {punten, punten, punten, punten};
    const QString vier = QStringLiteral("%.4f");
    const long double sd = sdinstelling(geschat, kwadratensom, som);
    return {format(vier, {som / geschat}), sd == ongedefinieerd ? QStringLiteral(".....") : format(vier, {sd}),
            format(vier, {minimum}), format(vier, {maximum})};
}

int trr::tabelrijen() const
{
    return std::min(static_cast<int>(records.size()), rrmaxrijen - 1) + 1;
}

QString trr::cel(int kolom, int rij) const
{
    if (rij < 1 || rij >= tabelrijen())
        return {};
    // Numbers follow the whole run, not the visible rows: with 250 records 52 are skipped and row
    // 1 shows experiment 53.
    const int nummer = eerstegetoond(*this) + rij;
    const ttelsom& r = records[static_cast<std::size_t>(nummer - 1)];
    switch (kolom) {
    case 0: return QString::number(nummer);
    // The columns put both Yes counts before both No counts, unlike the order of the counters.
    case 1: return QString::number(r.tellers[rrechtja]);
    case 2: return QString::number(r.tellers[ralternatiefja]);
    case 3: return QString::number(r.tellers[rrechtnee]);
    case 4: return QString::number(r.tellers[ralternatiefnee]);
    case 5: return QString::number(ja(r));
    case 6: return QString::number(nee(r));
    case 7:
    case 8: {
        const std::optional<long double> e = schatting(r);
        // A running experiment shows its counts but no estimate or deviation yet.
        if (!e)
            return {};
        return tweedecimalen(kolom == 7 ? *e : *e - par.pi);
    }
    default: return {};
    }
}

QString rrkop(int kolom, int regel)
{
    static const char* const koppen[9][2] = {{"exp.", ""},    {"Yes", "real"},    {"Yes", "altern."},
                                             {"No", "real"},  {"No", "altern."},  {"Yes", "total"},
                                             {"No", "total"}, {"Estimation", ""}, {"Deviation", ""}};
    if (kolom < 0 || kolom > 8 || regel < 0 || regel > 1)
        return {};
    return QString::fromLatin1(koppen[kolom][regel]);
}

std::unique_ptr<tsetup> trr::maaksetup() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    for (const char* naam : {"Yes real", "Yes alt.", "No real", "No alt", "Yes Total", "No Total"})
        voegtoe(lijst, QString::fromLatin1(naam), soortInteger);
    voegtoe(lijst, QStringLiteral("Estimation"), soortNumber);
    voegtoe(lijst, QStringLiteral("Deviation"), soortNumber);
    lijst.berekenposities();
    set->maakleegpersoon();
    for (const ttelsom& r : records) {
        tpersoon& persoon = set->nieuwpersoon();
        // Same order as the six Integer variables added above, since the loop pairs them by index.
        const std::int32_t heel[6] = {r.tellers[rrechtja],
                                      r.tellers[ralternatiefja],
                                      r.tellers[rrechtnee],
                                      r.tellers[ralternatiefnee],
                                      ja(r),
                                      nee(r)};
        for (int j = 0; j < 6; ++j) {
            tgegrecord w;
            w.intwaarde = heel[j];
            set->zetwaarde(lijst[j], persoon, w);
        }
        const std::optional<long double> e = schatting(r);
        tgegrecord s, d;
        // An unfinished last experiment is exported with its counts and with missing values for
        // these two.
        s.reeelwaarde = e ? *e : ontbrekendreeel;
        d.reeelwaarde = e ? *e - par.pi : ontbrekendreeel;
        set->zetwaarde(lijst[6], persoon, s);
        set->zetwaarde(lijst[7], persoon, d);
    }
    return set;
}

QString verwachtcel(const trrparameters& p, int rij, int kolom)
{
    if (!p.geldig)
        return {};
    static const char* const kop[4] = {"", "Yes", "No", "Total"};
    static const char* const zij[4] = {"", "Real question", "Altern. question", "Total"};
    if (rij == 0)
        return QString::fromLatin1(kop[std::clamp(kolom, 0, 3)]);
    if (kolom == 0)
        return QString::fromLatin1(zij[std::clamp(rij, 0, 3)]);
    if (rij == 3 && kolom == 3)
        return QString::number(p.n);
    const long double n = p.n;
    const long double echt[3] = {n * (1 - p.f) * p.pi, n * (1 - p.f) * (1 - p.pi), n * (1 - p.f)};
    const long double alt[3] = {n * p.f * p.p, n * p.f * (1 - p.p), n * p.f};
    const int k = std::clamp(kolom, 1, 3) - 1;
    // The last row adds both question types. For n = 100, pi = 0.5, f = 0.3 and p = 0.6 the Yes
    // column reads 35.0, 18.0 and 53.0.
    const long double w = rij == 1 ? echt[k] : rij == 2 ? alt[k] : echt[k] + alt[k];
    return format(QStringLiteral("%.1f"), {w});
}

// Fills the same four expected counts as verwachtcel, unrounded and with indices from 1. It does
// not test geldig, so the caller has to; the totals are computed last because they depend on the
// cells.
std::unique_ptr<tvulmat> verwachtetabel(const trrparameters& p)
{
    auto t = std::make_unique<tvulmat>(2, 2);
    t->rijvariabele = QStringLiteral("type of question");
    t->kolomvariabele = QStringLiteral("Yes or no");
    const long double n = p.n;
    t->cellen[1][1] = n * (1 - p.f) * p.pi;
    t->cellen[1][2] = n * (1 - p.f) * (1 - p.pi);
    t->cellen[2][1] = n * p.f * p.p;
    t->cellen[2][2] = n * p.f * (1 - p.p);
    t->rijlabels[1] = QStringLiteral("Real question");
    t->rijlabels[2] = QStringLiteral("Altern. question");
    t->kolomlabels[1] = QStringLiteral("Yes");
    t->kolomlabels[2] = QStringLiteral("No");
    t->berekentotalen();
    return t;
}

} // namespace pm
