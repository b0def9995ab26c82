/*
 * Condenses the selected cases of a data set into a new set with one case per key value. The
 * caller takes the candidates, sets statistic bits on them and hands them to the aggregation,
 * which lays out the result variables, forms the groups, and then tallies and stores candidate by
 * candidate. Result variables lie in blocks of one variable per division cell, so a block's first
 * index plus the cell number finds a variable. The tallies are numbered in the same cell order,
 * which is fixed when the division is read; changing that order in one place breaks the other.
 */
#include "datawindow/aggregatie.h"

#include <cmath>

#include "core/setup.h"

namespace pm {

std::vector<tkandidaat> aggregatiekandidaten(tsetup& set)
{
    std::vector<tkandidaat> lijst;
    for (tvariabele& v : set.variabelen()) {
        if (v.soort != soortInteger && v.soort != soortNumber && v.soort != soortMultiple && v.soort != soortLabel)
            continue;
        // The number of valid values is read right after this refresh, so that a count from before
        // an edit does not decide which variables are offered.
        set.bijwerkenvariabele(v);
        if (v.aantalgeldig > 0)
            lijst.push_back({&v, 0});
    }
    return lijst;
}

// Expects one bit at a time, since the tests compare for equality: a mask such as 24 (8 + 16)
// would fall through to the last line. Mean, sum and count are refused for a Multiple-response
// variable, the category statistics for Integer and Number.
bool keuzebruikbaar(const tvariabele& v, std::uint32_t bit)
{
    if (bit == aggAantalcat || bit == aggProcentcat)
        return v.soort == soortLabel || v.soort == soortMultiple;
    return v.soort != soortMultiple;
}

namespace {

// The division cells of the data set: p·q of them, cell i·q + j for classes i and j.
struct tcellen {
    bool gesplitst = false;
    bool tweede = false;
    int q = 1;
    QStringList namen; // "_" + titles per cell; one empty name without a division

    explicit tcellen(const tsetup& set)
    {
        // A division counts only when the flag is set and a first classification exists; the
        // second classification counts only on top of the first.
        gesplitst = set.gesplitst && set.indeling1;
        tweede = gesplitst && set.indeling2;
        if (!gesplitst) {
            namen << QString();
            return;
        }
        const QStringList& t1 = set.indeling1->titels;
        const QStringList t2 = tweede ? set.indeling2->titels : QStringList();
        q = tweede ? static_cast<int>(t2.size()) : 1;
        // The second titles run fastest, which is the order cel() computes: a, b divided by x, y,
        // z gives _a_x, _a_y, _a_z, _b_x, _b_y, _b_z.
        for (const QString& a : t1) {
            if (!tweede)
                namen << QStringLiteral("_") + a;
            else
                for (const QString& b : t2)
                    namen << QStringLiteral("_") + a + QStringLiteral("_") + b;
        }
    }
    int aantal() const { return static_cast<int>(namen.size()); }
    // -1 for a case that has no class under an active division.
    int cel(const tpersoon& p) const
    {
        if (!gesplitst)
            return 0;
        // Recovers the number of first classes: 6 names with q = 3 give 2. When the second
        // classification has no titles, q is 0 and there are no names; max() then prevents a
        // division by zero, p1 becomes 0 and each case gets -1.
        const int p1 = static_cast<int>(namen.size()) / std::max(q, 1);
        if (p.klasse1 < 0 || p.klasse1 >= p1)
            return -1;
        if (!tweede)
            return p.klasse1;
        if (p.klasse2 < 0 || p.klasse2 >= q)
            return -1;
        // With q = 3, first class 1 and second class 2 give cell 1 * 3 + 2 = 5.
        return p.klasse1 * q + p.klasse2;
    }
};

// Categories of a Label (labels) or Multiple-response variable (answer options, by member).
struct tcategorie {
    QString tekst;
    std::int32_t waarde = 0; // label value, or member
};

// The list stays empty for other types, so the category loops do nothing for an Integer or Number
// variable.
std::vector<tcategorie> categorieen(tsetup& set, tvariabele& v)
{
    std::vector<tcategorie> c;
    if (v.soort == soortLabel) {
        const tlabellist& l = v.indeling().labels;
        for (int i = 0; i < l.Count(); ++i)
            c.push_back({l[i].tekst, l[i].waarde});
    } else if (v.soort == soortMultiple) {
        set.bijwerkenvariabele(v);
        const tmultipuntlist& o = v.indeling().opties;
        // A code that is not in the alphabet becomes member -1, which the tally tests for before
        // it asks the set.
        for (int i = 0; i < o.Count(); ++i)
            c.push_back({o[i].tekst, static_cast<std::int32_t>(codealfabet.indexOf(o[i].code))});
    }
    return c;
}

tvariabele& voegtoe(tvarlist& lijst, const QString& naam, std::int16_t soort, int decimalen)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    v->ndecimalen = static_cast<std::int16_t>(decimalen);
    return lijst.Add(std::move(v));
}

// The result variables of one offered variable, by index in the new list.
struct tresultaat {
    tkandidaat k;
    std::vector<tcategorie> cats;
    int gemiddelde = -1, som = -1, aantal = -1, aantalcat = -1, procentcat = -1; // first index of each block
};

// Numbers match only when exactly equal, without a tolerance. As a Multiple-response key never
// matches, each selected case then starts a group of its own.
bool sleutelgelijk(const tvariabele& v, const tgegrecord& a, const tgegrecord& b)
{
    if (v.soort == soortNumber)
        return a.reeelwaarde == b.reeelwaarde;
    if (v.soort == soortMultiple)
        return false; // a member set never equals a key
    return a.intwaarde == b.intwaarde;
}

bool ontbreekt(const tvariabele& v, const tgegrecord& w)
{
    if (v.soort == soortNumber)
        return w.reeelwaarde == ontbrekendreeel;
    return w.intwaarde == ontbrekendint;
}

} // namespace

std::unique_ptr<tsetup> aggregeer(tsetup& set, const tvariabele& aggregatievariabele,
                                  const std::vector<tkandidaat>& kandidaten)
{
    auto uit = std::make_unique<tsetup>();
    tvarlist& lijst = uit->variabelen();
    const tcellen cellen(set);
    const int nc = cellen.aantal();
    {
        // The key is added first, so it has index 0, where it is fetched again below, and the
        // result blocks start at 1.
        auto sleutel = tvariabele::createcopy(aggregatievariabele);
        sleutel->origineel = nullptr;
        sleutel->toonlabels = 1;
        lijst.Add(std::move(sleutel));
    }
    std::vector<tresultaat> resultaten;
    for (const tkandidaat& k : kandidaten) {
        if (!k.aggregatiekeuze || !k.variabele)
            continue;
        tvariabele& v = *k.variabele;
        tresultaat r{k, {}};
        // Adds one variable per division cell and returns the index of the first. With 5 variables
        // present and 2 cells, the block takes indices 5 and 6, and cell c is found at 5 + c.
        const auto blok = [&](const QString& achter, std::int16_t soort, int dec) {
            const int eerste = lijst.Count();
            for (const QString& c : cellen.namen)
                voegtoe(lijst, v.naam + achter + c, soort, dec);
            return eerste;
        };
        if (k.aggregatiekeuze & aggGemiddelde)
            r.gemiddelde = blok(QStringLiteral("_Mean"), soortNumber, v.ndecimalen + 2);
        if (k.aggregatiekeuze & aggSom)
            r.som = blok(QStringLiteral("_Sum"), v.soort, v.ndecimalen);
        if (k.aggregatiekeuze & aggAantal)
            r.aantal = blok(QStringLiteral("_Count"), soortInteger, 0);
        if (k.aggregatiekeuze & (aggAantalcat | aggProcentcat))
            r.cats = categorieen(set, v);
        if (k.aggregatiekeuze & aggAantalcat) {
            // Category blocks follow one another without a gap, so the first index is enough; it
            // has to be taken before the first block is added.
            r.aantalcat = lijst.Count();
            for (const tcategorie& c : r.cats)
                blok(QStringLiteral("_") + c.tekst, soortInteger, 0);
        }
        if (k.aggregatiekeuze & aggProcentcat) {
            r.procentcat = lijst.Count();
            for (const tcategorie& c : r.cats)
                blok(QStringLiteral("%_") + c.tekst, soortNumber, 2);
        }
        resultaten.push_back(std::move(r));
    }
    // Spaces leave all names, the key's included: the label "very good" of variable v gives
    // v_verygood.
    for (tvariabele& v : lijst)
        v.naam.remove(QChar(' '));
    lijst.berekenposities();
    uit->maakleegpersoon();

    // Groups: a case of the new data set per key; groep[i] is the group of case i of set.
    tvariabele& sleutel = lijst[0];
    std::vector<tgegrecord> sleutels;
    // Adds the case and its key together, so group g is both sleutels[g] and case g of the new
    // set. The storing loop at the end depends on that.
    const auto nieuwegroep = [&](const tgegrecord& w) {
        tpersoon& p = uit->nieuwpersoon();
        uit->zetwaarde(sleutel, p, w);
        sleutels.push_back(w);
        return static_cast<int>(sleutels.size()) - 1;
    };
    // A Label key gets a group for each label beforehand, in label order, even when no case has
    // that value. Values without a label get their groups after these, in the order in which they
    // turn up.
    if (aggregatievariabele.soort == soortLabel) {
        const tlabellist& l = aggregatievariabele.indeling().labels;
        for (int i = 0; i < l.Count(); ++i) {
            tgegrecord w;
            w.intwaarde = l[i].waarde;
            nieuwegroep(w);
        }
    }
    // Cases that are not selected keep -1 and are passed over in the tallies.
    std::vector<int> groep(static_cast<std::size_t>(set.personen().Count()), -1);
    tgegrecord w;
    for (int i = 0; i < set.personen().Count(); ++i) {
        const tpersoon& p = set.personen()[i];
        if (!p.geselecteerd)
            continue;
        set.geefwaarde(aggregatievariabele, &p, w);
        int g = -1;
        // The search stops at the first match: when two labels share a value, the first one's
        // group takes the cases and the second stays empty.
        for (std::size_t j = 0; j < sleutels.size() && g < 0; ++j)
            if (sleutelgelijk(aggregatievariabele, sleutels[j], w))
                g = static_cast<int>(j);
        groep[static_cast<std::size_t>(i)] = g >= 0 ? g : nieuwegroep(w);
    }

    const int ng = static_cast<int>(sleutels.size());
    for (tresultaat& r : resultaten) {
        const tvariabele& v = *r.k.variabele;
        const std::size_t ncat = r.cats.size();
        // Fresh tallies for each candidate, one slot per group and cell: with nc = 2, group 3 and
        // cell 1 use slot 3 * 2 + 1 = 7. In cat each slot widens to ncat counters.
        std::vector<long double> som(static_cast<std::size_t>(ng * nc), 0);
        std::vector<std::int32_t> aantal(static_cast<std::size_t>(ng * nc), 0);
        std::vector<std::int32_t> cat(static_cast<std::size_t>(ng * nc) * ncat, 0);
        for (int i = 0; i < set.personen().Count(); ++i) {
            const tpersoon& p = set.personen()[i];
            const int g = groep[static_cast<std::size_t>(i)];
            const int c = cellen.cel(p);
            if (g < 0 || c < 0)
                continue;
            const std::size_t gc = static_cast<std::size_t>(g * nc + c);
            set.geefwaarde(v, &p, w);
            // A Multiple-response case counts even with an empty set, and it may add to several
            // categories. The percentages can therefore pass 100 together: of 4 cases, 3 with A
            // and 2 with B give 75 and 50.
            if (v.soort == soortMultiple) {
                ++aantal[gc];
                for (std::size_t k = 0; k < ncat; ++k) {
                    const int m = r.cats[k].waarde;
                    if (m >= 0 && m < 64 && w.set.bevat(m))
                        ++cat[gc * ncat + k];
                }
                continue;
            }
            // Missing values stay out of the sum, the count and the categories, so the percentages
            // below are shares of the valid values.
            if (ontbreekt(v, w))
                continue;
            som[gc] += v.soort == soortNumber ? w.reeelwaarde : static_cast<long double>(w.intwaarde);
            ++aantal[gc];
            for (std::size_t k = 0; k < ncat; ++k)
                if (r.cats[k].waarde == w.intwaarde) {
                    ++cat[gc * ncat + k];
                    break; // the first label with the value
                }
        }
        tgegrecord u;
        for (int g = 0; g < ng; ++g) {
            tpersoon& q = uit->personen()[g];
            for (int c = 0; c < nc; ++c) {
                const std::size_t gc = static_cast<std::size_t>(g * nc + c);
                const std::int32_t n = aantal[gc];
                if (r.gemiddelde >= 0) {
                    u.reeelwaarde = n > 0 ? som[gc] / n : ontbrekendreeel;
                    uit->zetwaarde(lijst[r.gemiddelde + c], q, u);
                }
                if (r.som >= 0) {
                    tvariabele& sv = lijst[r.som + c];
                    if (sv.soort == soortNumber) {
                        u.reeelwaarde = som[gc];
                    } else {
                        // A whole sum beyond 32 bits cannot be stored: it is missing.
                        const long double s = std::nearbyint(som[gc]);
                        // The limit is the same on both sides, so -2147483648 becomes missing as
                        // well.
                        u.intwaarde = std::fabs(s) > 2147483647.0L ? ontbrekendint : static_cast<std::int32_t>(s);
                    }
                    uit->zetwaarde(sv, q, u);
                }
                if (r.aantal >= 0) {
                    u.intwaarde = n;
                    uit->zetwaarde(lijst[r.aantal + c], q, u);
                }
                for (std::size_t k = 0; k < ncat; ++k) {
                    const std::int32_t t = cat[gc * ncat + k];
                    // Offset within the category blocks: with nc = 2, category 1 and cell 1 give 1
                    // * 2 + 1 = 3.
                    const int blok = static_cast<int>(k) * nc + c;
                    if (r.aantalcat >= 0) {
                        u.intwaarde = t;
                        uit->zetwaarde(lijst[r.aantalcat + blok], q, u);
                    }
                    if (r.procentcat >= 0) {
                        u.reeelwaarde = n > 0 ? static_cast<long double>(t) / n * 100 : ontbrekendreeel;
                        uit->zetwaarde(lijst[r.procentcat + blok], q, u);
                    }
                }
            }
        }
    }
    // Comes after all the filling, so that the new set is handed over marked as unchanged.
    uit->gewijzigd = 0;
    return uit;
}

} // namespace pm
