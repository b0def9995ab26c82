/*
 * Fills frequency and cross tables in one pass over the cases and derives cumulative counts and
 * totals. For each selected case the pass picks a column or table by split group, reads the value
 * through tkolomlezer, turns it into a class number or a list of option places, and raises cells
 * through verhoog, which does the range check. vulfreklist leaves cumulating to its caller,
 * whereas vulkruistabel finishes its tables through maaktotaal. A multiple-answer variable can
 * count one case in several classes, so its totals are numbers of answers rather than of cases.
 */
#include "core/frequencytables.h"

#include "core/persoonvoorhalen.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "core/summaries.h"
#include "core/variabele.h"

#include <algorithm>

namespace pm {

namespace {

// Stands for "no class" or "no group"; it is tested before a number is used for arithmetic or as
// an index.
constexpr std::int32_t geen = ongedefinieerdint;

// Places of the definition's answer options whose codes are among the members, in list order.
std::vector<std::int32_t> optieplaatsen(const tindeling& d, const tset& leden)
{
    std::vector<std::int32_t> uit;
    const QString codes = setnaartekst(leden);
    if (codes.isEmpty())
        return uit;
    // Runs over the options and not over the members, so places come out in rising order and a
    // member without an option is left out.
    for (int k = 0; k < d.opties.Count(); ++k)
        if (codes.contains(d.opties[k].code))
            uit.push_back(k);
    return uit;
}

bool ismeervoudig(const tindeling& d)
{
    return d.eigenaar && d.eigenaar->soort == soortMultiple;
}

// Group of a case under both splits, as the split window numbers the groups.
std::int32_t gekruist(const tsetup& set, const tpersoon& p)
{
    if (p.klasse1 == geen || p.klasse2 == geen)
        return geen;
    // With klassen2 = 3, classes 2 and 1 give group 2 * 3 + 1 = 7. The product is taken in 64 bits
    // so that it cannot overflow before the range test.
    const std::int64_t g = std::int64_t(p.klasse1) * set.klassen2 + p.klasse2;
    return g < 0 || g >= geen ? geen : static_cast<std::int32_t>(g);
}

// The value of a case as geefwaarde gives it, from the variable's column where it has one: a
// pass then reads a few bytes of each case's value in a row beside the case's own fields.
class tkolomlezer {
public:
    tkolomlezer(const tsetup& set, const tvariabele& v) : set_(set), v_(v), kolom_(set.personen().kolom(v)) {}
    bool uitkolom() const { return kolom_ != nullptr; }
    // i must be the row of p in the set's list of cases, because a column is read by i alone and p
    // is then ignored. Just the one field that fits the variable's kind is written; the rest of w
    // keeps what it had.
    void operator()(std::size_t i, const tpersoon& p, tgegrecord& w) const
    {
        if (!kolom_)
            set_.geefwaarde(v_, &p, w);
        else if (kolom_->soort == soortNumber)
            w.reeelwaarde = kolom_->getal(i);
        else
            w.intwaarde = kolom_->gehelen[i];
    }

private:
    const tsetup& set_;
    const tvariabele& v_;
    std::shared_ptr<const tkolom> kolom_;
};

} // namespace

tfrekcolumn::tfrekcolumn(std::int32_t aantal) : n(aantal)
{
    if (aantal < 1 || aantal > maxfrekklassen)
        throw RangeError("A frequency table holds 1 to 1001 classes");
    // Both vectors get n entries here, which lets verhoog test against n alone.
    aantallen.assign(static_cast<std::size_t>(aantal), 0);
    cumulatief.assign(static_cast<std::size_t>(aantal), 0);
}

bool tfrekcolumn::verhoog(std::int32_t k)
{
    if (k < 0 || k >= n)
        return false;
    ++aantallen[static_cast<std::size_t>(k)];
    return true;
}

// The class number goes to verhoog untested, since that refuses whatever lies outside the column.
// Variables of other kinds than these four are not counted.
void tfrekcolumn::tel(const tgegrecord& w, const tindeling& d)
{
    if (!d.eigenaar)
        return;
    switch (d.eigenaar->soort) {
    case soortInteger:
    case soortNumber:
    case soortLabel: verhoog(klassenummer(w, d)); break;
    case soortMultiple: telleden(d, w.set); break;
    default: break;
    }
}

int tfrekcolumn::telleden(const tindeling& d, const tset& leden)
{
    int geteld = 0;
    // Options at places 0 and 2 in a column of two classes add one count, at place 0, and the
    // result is 1.
    for (std::int32_t k : optieplaatsen(d, leden))
        geteld += verhoog(k) ? 1 : 0;
    return geteld;
}

// Counts 2, 0, 5 give 2, 2, 7 and a totaal of 7. The sum starts from zero, so it can be repeated
// after more counting.
void tfrekcolumn::cumuleer()
{
    totaal = 0;
    for (std::size_t k = 0; k < aantallen.size(); ++k) {
        totaal += aantallen[k];
        cumulatief[k] = totaal;
    }
}

void tfreklist::maaktotaal(tfrekcolumn& totaal) const
{
    std::fill(totaal.aantallen.begin(), totaal.aantallen.end(), 0);
    std::fill(totaal.cumulatief.begin(), totaal.cumulatief.end(), 0);
    for (int i = 0; i < Count(); ++i) {
        const tfrekcolumn& c = (*this)[i];
        // Columns may differ in length from totaal: entries beyond the shorter of the two are left
        // out.
        const std::int32_t n = std::min(totaal.n, c.n);
        for (std::int32_t k = 0; k < n; ++k)
            totaal.aantallen[static_cast<std::size_t>(k)] += c.aantallen[static_cast<std::size_t>(k)];
    }
    totaal.cumuleer();
}

// The total column is made first, so a wrong r throws even when c is 0.
tcross::tcross(std::int32_t r, std::int32_t c) : totaal(std::make_unique<tfrekcolumn>(r))
{
    if (c < 0 || c > maxfrekklassen)
        throw RangeError("A cross table holds 0 to 1001 columns");
    for (std::int32_t j = 0; j < c; ++j)
        Add(std::make_unique<tfrekcolumn>(r));
}

// Unlike the total of a tfreklist, this also cumulates the columns themselves. Columns (1, 2) and
// (3, 4) give row totals 4 and 6, cumulated to 4 and 10.
void tcross::maaktotaal()
{
    std::fill(totaal->aantallen.begin(), totaal->aantallen.end(), 0);
    for (int j = 0; j < Count(); ++j) {
        tfrekcolumn& c = (*this)[j];
        c.cumuleer();
        const std::int32_t n = std::min(totaal->n, c.n);
        for (std::int32_t k = 0; k < n; ++k)
            totaal->aantallen[static_cast<std::size_t>(k)] += c.aantallen[static_cast<std::size_t>(k)];
    }
    totaal->cumuleer();
}

void tsetup::vulfreklist(tfreklist& lijst, const tindeling& indeling) const
{
    const tvariabele* v = indeling.eigenaar;
    if (!v)
        return;
    tgegrecord w;
    const tkolomlezer lees(*this, *v);
    std::size_t i = 0;
    // i goes up in the loop header, so it also advances for cases skipped by continue and stays in
    // step with the column's rows.
    for (auto it = personen_->begin(), eind = personen_->end(); it != eind; ++it, ++i) {
        haalveldenvoor(it, eind, !lees.uitkolom());
        const tpersoon& p = *it;
        if (!p.geselecteerd)
            continue;
        const std::int32_t g = indeling2 ? gekruist(*this, p) : gesplitst ? p.klasse1 : 0;
        if (g == geen || g < 0 || g >= lijst.Count())
            continue;
        lees(i, p, w);
        lijst[g].tel(w, indeling);
    }
}

void tsetup::vulkruistabel(tcrosslist& lijst, const tindeling& rij, const tindeling& kolom) const
{
    const tvariabele* rv = rij.eigenaar;
    const tvariabele* kv = kolom.eigenaar;
    if (!rv || !kv)
        return;
    const bool rijmeervoudig = ismeervoudig(rij);
    const bool kolommeervoudig = ismeervoudig(kolom);
    bool geteld = false;
    tgegrecord rw;
    tgegrecord kw;
    const tkolomlezer leesrij(*this, *rv), leeskolom(*this, *kv);
    std::size_t i = 0;
    const bool records = !leesrij.uitkolom() || !leeskolom.uitkolom();
    for (auto it = personen_->begin(), eind = personen_->end(); it != eind; ++it, ++i) {
        haalveldenvoor(it, eind, records);
        const tpersoon& p = *it;
        if (!p.geselecteerd)
            continue;
        // Without a split the case goes to table 0, with one split to its klasse1, with two to the
        // crossed group.
        const std::int32_t g = !gesplitst ? 0 : indeling2 ? gekruist(*this, p) : p.klasse1;
        if (g == geen || g < 0 || g >= lijst.Count())
            continue;
        tcross& tabel = lijst[g];
        leesrij(i, p, rw);
        leeskolom(i, p, kw);
        std::int32_t r = 0;
        // A case without a row class is dropped before its column value matters. For a
        // multiple-answer row r is not used; telcel takes the members from rw.
        if (!rijmeervoudig) {
            r = klassenummer(rw, rij);
            if (r == geen)
                continue;
        }
        // Raises the cells of one column class for this case. With two multiple-answer variables
        // it runs once per chosen column option, so 2 row options and 3 column options fill 6
        // cells.
        auto telcel = [&](std::int32_t c) {
            if (c < 0 || c >= tabel.Count())
                return;
            tfrekcolumn& kol = tabel[c];
            if (rijmeervoudig ? kol.telleden(rij, rw.set) > 0 : kol.verhoog(r))
                geteld = true;
        };
        if (!kolommeervoudig) {
            const std::int32_t c = klassenummer(kw, kolom);
            if (c != geen)
                telcel(c);
        } else {
            for (std::int32_t c : optieplaatsen(kolom, kw.set))
                telcel(c);
        }
    }
    for (int i = 0; i < lijst.Count(); ++i)
        lijst[i].maaktotaal();
    // When nothing was counted, the table of totals is left exactly as the caller made it.
    if (!geteld || !lijst.totalen)
        return;
    tcross& totalen = *lijst.totalen;
    for (int i = 0; i < lijst.Count(); ++i) {
        const tcross& tabel = lijst[i];
        for (int j = 0; j < std::min(tabel.Count(), totalen.Count()); ++j) {
            const std::int32_t n = std::min(tabel[j].n, totalen[j].n);
            // Cells are added to what totalen holds; maaktotaal below clears and rebuilds only the
            // row totals, so the table must come in with zero cells.
            for (std::int32_t k = 0; k < n; ++k)
                totalen[j].aantallen[static_cast<std::size_t>(k)] += tabel[j].aantallen[static_cast<std::size_t>(k)];
        }
    }
    totalen.maaktotaal();
}

} // namespace pm
