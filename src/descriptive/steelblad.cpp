/*
 * Builds stem-and-leaf plots from sorted values and lays them out as tables and text. geheel makes
 * each value a whole number, steelvan picks its row and bladvan the digit appended there. The
 * plots share one list of stems, so row i means the same stem in each of them. The data-set
 * overload of maaksteelbladen collects and sorts the values before it calls the other one, whose
 * grouping relies on that order; steelbladtabellen then makes the tables that steelbladtekst
 * renders.
 */
#include "descriptive/steelblad.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "maths/besstat.h"
#include "output/tabel.h"

namespace pm {

namespace {

// More stems than a screen or a page can show is a data set no opener hands over.
constexpr std::int64_t meestestammen = 10000;

// Drops the fraction toward zero: 12.9 gives 12 and -12.9 gives -12. NaN, infinity and sizes above
// 9e15 throw before the cast, which would be undefined for a value outside int64.
std::int64_t geheel(long double x)
{
    if (!std::isfinite(static_cast<double>(x)) || std::fabs(static_cast<double>(x)) > 9e15)
        throw RangeError();
    return static_cast<std::int64_t>(std::trunc(x));
}

// Dereferences the first division, so it may run only when there is one. A class number outside
// the titles gives an empty class name.
QString kopvan(const tsetup& set, std::int32_t k1, std::int32_t k2)
{
    auto deel = [](const tindeling& d, std::int32_t k) {
        const QString naam = d.eigenaar ? d.eigenaar->naam : QString();
        const QString klasse = k >= 0 && k < d.titels.size() ? d.titels[k] : QString();
        return naam + QStringLiteral(": ") + klasse;
    };
    QString t = deel(*set.indeling1, k1);
    if (set.indeling2)
        t += QStringLiteral("  ") + deel(*set.indeling2, k2);
    return t;
}

} // namespace

std::int64_t steelvan(std::int64_t n)
{
    // The extra -1 moves negative stems below 0: -9 gives -1 and -10 gives -2, while 9 gives 0.
    return n >= 0 ? n / 10 : -((-n) / 10) - 1;
}

QString steeltekst(std::int64_t steel)
{
    // Undoes that shift for display: stem -1 reads "-0" and stem -2 reads "-1".
    return steel >= 0 ? QString::number(steel) : QStringLiteral("-") + QString::number(-steel - 1);
}

QChar bladvan(std::int64_t n)
{
    return QChar(48 + static_cast<int>((n < 0 ? -n : n) % 10));
}

tsteelbladen maaksteelbladen(const std::vector<tsort>& waarden, long double minimum, long double maximum,
                             bool gesplitst, const std::function<QString(std::int32_t, std::int32_t)>& kop)
{
    tsteelbladen s;
    if (waarden.empty())
        return s;
    s.laag = steelvan(geheel(minimum));
    s.hoog = steelvan(geheel(maximum));
    // Checked before any row is made, so a very wide range fails here instead of filling memory;
    // it also keeps the row count well within int.
    if (s.hoog < s.laag || s.hoog - s.laag >= meestestammen)
        throw RangeError("A stem and leaf plot holds at most 10000 stems");
    for (std::int64_t st = s.laag; st <= s.hoog; ++st)
        s.stammen << steeltekst(st);
    const auto aantal = static_cast<int>(s.hoog - s.laag + 1);
    auto nieuw = [&](std::int32_t k1, std::int32_t k2) {
        tsteelblad b;
        if (gesplitst)
            b.koptekst = kop(k1, k2);
        for (int i = 0; i < aantal; ++i)
            b.regels << QString();
        s.bladen.push_back(std::move(b));
    };
    std::int32_t k1 = 0, k2 = 0;
    nieuw(k1, k2);
    for (const tsort& w : waarden) {
        // A plot is opened only when the class pair changes. Unsorted values would therefore
        // spread one group over several plots, and a later group without values gets no plot.
        if (gesplitst && (w.klasse1 != k1 || w.klasse2 != k2)) {
            k1 = w.klasse1;
            k2 = w.klasse2;
            nieuw(k1, k2);
        }
        const std::int64_t n = geheel(w.waarde);
        // With a minimum of 12 the lowest stem is 1, so 37 goes to row 2 with leaf 7.
        const std::int64_t rij = steelvan(n) - s.laag;
        if (rij < 0 || rij >= aantal)
            throw RangeError(); // the summary range is stale
        s.bladen.back().regels[static_cast<int>(rij)] += bladvan(n);
    }
    return s;
}

tsteelbladen maaksteelbladen(tsetup& set, tvariabele& v)
{
    std::vector<tsort> waarden;
    maakwaardenlijst(set, waarden, v);
    std::stable_sort(waarden.begin(), waarden.end(), [](const tsort& a, const tsort& b) {
        if (a.klasse1 != b.klasse1)
            return a.klasse1 < b.klasse1;
        if (a.klasse2 != b.klasse2)
            return a.klasse2 < b.klasse2;
        return a.waarde < b.waarde;
    });
    // Has to precede the reading of minimum() and maximum() below, because a value on a stem
    // outside that range makes the other overload throw.
    set.bijwerkenvariabele(v);
    const bool gesplitst = gesplitstactief(set);
    return maaksteelbladen(waarden, v.minimum(), v.maximum(), gesplitst,
                           [&set](std::int32_t k1, std::int32_t k2) { return kopvan(set, k1, k2); });
}

QString keerom(const QString& s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

namespace {

// One row more than there are stems: row 0 is for the headings, so stem i sits in row i + 1 in
// both vultabel functions.
std::unique_ptr<ttabel> leegtabel(const tsteelbladen& s, std::int32_t kolommen)
{
    const auto rijen = static_cast<std::int32_t>(s.stammen.size()) + 1;
    auto t = std::make_unique<ttabel>(rijen, kolommen);
    for (std::int32_t i = 0; i < rijen; ++i)
        for (std::int32_t k = 0; k < kolommen; ++k)
            t->cel(i, k).uitlijning = k == 0              ? uitlijningrechts
                                      : k == kolommen - 1 ? uitlijninglinks
                                                          : uitlijninggecentreerd;
    auto lijn = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::uint8_t soort) {
        tlijn l;
        l.a = a;
        l.b = b;
        l.c = c;
        l.d = d;
        l.soort = soort;
        l.stijl = lijndik;
        t->lijnen.push_back(l);
    };
    lijn(0, 1, kolommen - 1, 0, lijnboven);
    lijn(1, 0, 0, rijen - 1, lijnlinks);
    lijn(kolommen - 2, 0, 0, rijen - 1, lijnrechts);
    t->zonderranden = true;
    t->kader = false;
    return t;
}

} // namespace

std::unique_ptr<ttabel> vultabel(const tsteelbladen& s, const QString& variabele, bool gesplitst,
                                 const tsteelblad& blad)
{
    auto t = leegtabel(s, 2);
    t->cel(0, 0).tekst = variabele;
    if (gesplitst)
        t->cel(0, 1).tekst = blad.koptekst;
    for (int i = 0; i < s.stammen.size(); ++i) {
        t->cel(i + 1, 0).tekst = s.stammen[i];
        // value(i) gives an empty text when the plot has fewer lines than there are stems.
        t->cel(i + 1, 1).tekst = blad.regels.value(i);
    }
    return t;
}

std::unique_ptr<ttabel> vultabel(const tsteelbladen& s, const QString& variabele, const tsteelblad& links,
                                 const tsteelblad& rechts)
{
    auto t = leegtabel(s, 3);
    t->cel(0, 0).tekst = links.koptekst;
    t->cel(0, 1).tekst = variabele;
    t->cel(0, 2).tekst = rechts.koptekst;
    for (int i = 0; i < s.stammen.size(); ++i) {
        t->cel(i + 1, 0).tekst = links.regels.value(i);
        t->cel(i + 1, 1).tekst = s.stammen[i];
        t->cel(i + 1, 2).tekst = rechts.regels.value(i);
    }
    return t;
}

std::vector<std::unique_ptr<ttabel>> steelbladtabellen(const tsteelbladen& s, const QString& variabele, bool gesplitst,
                                                       bool naastelkaar)
{
    std::vector<std::unique_ptr<ttabel>> tabellen;
    // Pairs are neighbours in plot order: 0 with 1, then 2 with 3. An odd number of plots falls
    // back to single tables, so none is left without a partner.
    if (naastelkaar && s.bladen.size() % 2 == 0) {
        for (std::size_t i = 0; i + 1 < s.bladen.size(); i += 2) {
            // A copy, because reversing in place would change the caller's plots. Leaves "257"
            // become "752", with the smallest next to the stem.
            tsteelblad links = s.bladen[i];
            for (QString& r : links.regels)
                r = keerom(r);
            tabellen.push_back(vultabel(s, variabele, links, s.bladen[i + 1]));
        }
    } else {
        for (const tsteelblad& b : s.bladen)
            tabellen.push_back(vultabel(s, variabele, gesplitst, b));
    }
    return tabellen;
}

QStringList steelbladtekst(const QString& caption, std::vector<std::unique_ptr<ttabel>>& tabellen)
{
    QStringList regels{caption};
    for (auto& t : tabellen) {
        // naartekst comes before regels is read and works on the table itself, which is why the
        // tables are not passed as const.
        t->naartekst();
        regels << QString() << t->regels;
    }
    return regels;
}

} // namespace pm
