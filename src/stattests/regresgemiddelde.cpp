/*
 * Simulates persons who do one task twice, fits both regression lines to the two scores and works
 * out which chart slots lie in a pixel range. simuleer draws a new group and hands over to
 * bereken, which derives the statistics, texts, orders, ranks and tables from personen alone. The
 * sorts move indices and leave personen in place, so an index means the same person in every
 * order. After a change to personen, bereken must run again before the derived fields are read.
 */
#include "stattests/regresgemiddelde.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "stattests/regrespt.h"

namespace pm {

long double persoonwaarde(const tproefpersoon& p, std::int32_t sleutel)
{
    switch (sleutel) {
    case sleutelscore1: return p.score1;
    case sleutelscore2: return p.score2;
    case sleuteltalent: return p.talent;
    case sleutelgeluk1: return p.geluk1;
    default: return p.geluk2;
    }
}

// Quicksort on indices, not stable: both scans stop at a key equal to the pivot, so equal keys may
// change places. That stop also keeps the scans inside laag .. hoog without bounds checks.
void sorteerpersonen(const std::vector<tproefpersoon>& personen, std::int32_t sleutel, std::int32_t laag,
                     std::int32_t hoog, std::vector<std::int32_t>& order)
{
    while (laag < hoog) {
        std::int32_t i = laag, j = hoog;
        const long double spil = persoonwaarde(personen[order[(laag + hoog) / 2]], sleutel);
        while (i <= j) {
            while (persoonwaarde(personen[order[i]], sleutel) < spil)
                ++i;
            while (persoonwaarde(personen[order[j]], sleutel) > spil)
                --j;
            if (i <= j)
                std::swap(order[i++], order[j--]);
        }
        // Recurse into the smaller half so the depth stays logarithmic.
        if (j - laag < hoog - i) {
            sorteerpersonen(personen, sleutel, laag, j, order);
            laag = i;
        } else {
            sorteerpersonen(personen, sleutel, i, hoog, order);
            hoog = j;
        }
    }
}

QString scorevergelijking(const QString& links, const QString& rechts, long double helling, long double constante)
{
    const QString h = getal4(helling, false);
    if (constante >= 0)
        return format(links + QStringLiteral(" = %s ") + rechts + QStringLiteral(" + %.4f"), {h, constante});
    return format(links + QStringLiteral(" = %s ") + rechts + QStringLiteral(" - %.4f"), {h, -constante});
}

tmodelteksten modelvergelijkingen(const tgemiddeldemodel& m)
{
    tmodelteksten t;
    if (!m.geldig())
        return t;
    const long double vt = m.sigmatalent * m.sigmatalent, vl = m.sigmageluk * m.sigmageluk;
    t.ok = true;
    // Talent is the part both scores share, so its share of the variance is their correlation.
    // With the default sigmas 10 and 15 it is 100 / 325 = 0.3077, and c is 80 * (1 - 0.3077) =
    // 55.38. Both scores have the same mean and spread here, so one slope and constant serve both
    // directions. The cut at 0 in simuleer is not part of these formulas.
    t.rho = vt / (vt + vl);
    const long double c = (m.mutalent + m.mugeluk) - (m.mutalent + m.mugeluk) * t.rho;
    t.label20 = format(QStringLiteral("r = %.4f"), {t.rho});
    t.label26 = scorevergelijking(QStringLiteral("score2"), QStringLiteral("score1"), t.rho, c);
    t.label27 = scorevergelijking(QStringLiteral("score1"), QStringLiteral("score2"), t.rho, c);
    t.rho2 = format(QStringLiteral("{\\rho} {\\sup 2} = %.4f"), {t.rho * t.rho});
    return t;
}

bool tregressienaarmidden::simuleer(const tgemiddeldemodel& m)
{
    if (!m.geldig())
        return false;
    std::vector<tproefpersoon> nieuw(gemiddelden);
    bool ok = true;
    for (tproefpersoon& p : nieuw) {
        p.talent = std::max<long double>(0, normaalrandom(ok, m.sigmatalent, m.mutalent));
        p.geluk1 = std::max<long double>(0, normaalrandom(ok, m.sigmageluk, m.mugeluk));
        p.geluk2 = std::max<long double>(0, normaalrandom(ok, m.sigmageluk, m.mugeluk));
        p.score1 = p.talent + p.geluk1;
        p.score2 = p.talent + p.geluk2;
    }
    if (!ok)
        return false;
    // Replaced only once the whole group is drawn, so after a failed draw the old persons still
    // match their statistics.
    personen = std::move(nieuw);
    bereken();
    return true;
}

void tregressienaarmidden::bereken()
{
    const std::int32_t n = std::int32_t(personen.size());
    long double s1 = 0, s2 = 0, s12 = 0, s11 = 0, s22 = 0;
    for (const tproefpersoon& p : personen) {
        s1 += p.score1;
        s2 += p.score2;
        s12 += p.score1 * p.score2;
        s11 += p.score1 * p.score1;
        s22 += p.score2 * p.score2;
    }
    // These are n times the sums about the means; the factor drops out of r and the slopes. Scores
    // (1, 2) and (3, 4) give kxy = 2 * 14 - 4 * 6 = 4 and kxx = 2 * 10 - 16 = 4, so b21 = 1 and
    // a21 = 3 - 2 = 1.
    const long double kxy = n * s12 - s1 * s2, kxx = n * s11 - s1 * s1, kyy = n * s22 - s2 * s2;
    // Without spread in a score its line is undefined; the numbers stay 0 instead of NaN.
    r = kxx > 0 && kyy > 0 ? kxy / std::sqrt(kxx * kyy) : 0;
    b21 = kxx > 0 ? kxy / kxx : 0;
    a21 = n > 0 ? s2 / n - b21 * s1 / n : 0;
    b12 = kyy > 0 ? kxy / kyy : 0;
    a12 = n > 0 ? s1 / n - b12 * s2 / n : 0;

    const QString rregel = format(QStringLiteral("r = %.4f      r²= %.4f    "), {r, r * r});
    tekstscore2 = rregel + scorevergelijking(QStringLiteral("score2"), QStringLiteral("score1"), b21, a21);
    tekstscore1 = rregel;
    if (b12 != 0)
        tekstscore1 += scorevergelijking(QStringLiteral("score1"), QStringLiteral("score2"), b12, a12);
    tekstr = format(QStringLiteral("r = %.4f      r²= %.4f"), {r, r * r});

    // k is both the sort key and the index in orders, so the key values must stay 0 to 4.
    for (std::int32_t k = 0; k < 5; ++k) {
        auto& o = orders[k];
        o.resize(n);
        for (std::int32_t i = 0; i < n; ++i)
            o[i] = i;
        if (n > 1)
            sorteerpersonen(personen, k, 0, n - 1, o);
    }
    rang1.assign(n, 0);
    rang2.assign(n, 0);
    for (std::int32_t k = 0; k < n; ++k) {
        // Inverts the order: {2, 0, 1} gives the ranks {1, 2, 0}.
        rang1[orders[sleutelscore1][k]] = k;
        rang2[orders[sleutelscore2][k]] = k;
    }
    grootste =
        n > 0 ? std::max(personen[orders[sleutelscore1][n - 1]].score1, personen[orders[sleutelscore2][n - 1]].score2)
              : 0;

    // With 300 persons t = 100, and k / t is 0, 1 or 2 for k up to 99, 199 and 299. Below three
    // persons t is 0, and the loop condition then prevents the division by t.
    const std::int32_t t = n / 3;
    perscore1 = {};
    perscore2 = {};
    for (std::int32_t k = 0; k < n && t > 0; ++k) {
        const std::int32_t derde = std::min(k / t, 2);
        const tproefpersoon& p = personen[orders[sleutelscore1][k]];
        tderde& d1 = perscore1[derde];
        if (p.score2 < p.score1)
            ++d1.lager;
        else
            ++d1.hoger;
        d1.gem1 += p.score1;
        d1.gem2 += p.score2;
        const tproefpersoon& q = personen[orders[sleutelscore2][k]];
        tderde& d2 = perscore2[derde];
        // Here the test is turned round, because the table is sorted by score 2 and asks whether
        // score 1 is the lower one. Equal scores count as lager here and as hoger in perscore1.
        if (q.score2 >= q.score1)
            ++d2.lager;
        else
            ++d2.hoger;
        d2.gem1 += q.score1;
        d2.gem2 += q.score2;
    }
    for (tderdetabel* tabel : {&perscore1, &perscore2}) {
        tderde& totaal = (*tabel)[3];
        for (std::int32_t i = 0; i < 3; ++i) {
            tderde& d = (*tabel)[i];
            d.aantal = t;
            // The total row must take the raw sums, before the divisions below turn them into
            // means.
            totaal.lager += d.lager;
            totaal.hoger += d.hoger;
            totaal.aantal += d.aantal;
            totaal.gem1 += d.gem1;
            totaal.gem2 += d.gem2;
            if (t > 0) {
                d.gem1 /= t;
                d.gem2 /= t;
            }
            d.verschil = d.gem2 - d.gem1;
        }
        if (t > 0) {
            totaal.gem1 /= 3 * t;
            totaal.gem2 /= 3 * t;
        }
        totaal.verschil = totaal.gem2 - totaal.gem1;
    }
}

std::int32_t resultaatbreedte(std::int32_t n, std::int32_t schermbreedte)
{
    return std::int32_t(std::int64_t(n) * schermbreedte / 20);
}

tresultaatslot resultaatslot(std::int32_t j, std::int32_t n, std::int32_t breedte)
{
    tresultaatslot s;
    // The right edge of slot j is the left edge of slot j + 1, so rounding leaves no gaps. For
    // breedte 100 and n 3, slot 1 runs from 33 to 66 with a = 44 and b = 55. n must not be 0.
    s.x1 = std::int32_t(std::int64_t(breedte) * j / n);
    s.x2 = std::int32_t(std::int64_t(breedte) * (j + 1) / n);
    s.a = (2 * s.x1 + s.x2) / 3;
    s.b = (s.x1 + 2 * s.x2) / 3;
    return s;
}

long double resultaatschaal(std::int32_t hoogte, long double grootste)
{
    return grootste > 0 ? (hoogte - 40) / grootste : 0;
}

std::pair<std::int32_t, std::int32_t> resultaatslots(std::int32_t links, std::int32_t rechts, std::int32_t n,
                                                     std::int32_t breedte)
{
    if (n <= 0 || breedte <= 0 || rechts <= links)
        return {0, -1};
    // Slot j covers [breedte·j div n, breedte·(j+1) div n]; its line at x2 belongs to it.
    std::int32_t eerste = std::int32_t(std::clamp<std::int64_t>(std::int64_t(links) * n / breedte - 1, 0, n - 1));
    while (eerste > 0 && resultaatslot(eerste - 1, n, breedte).x2 >= links)
        --eerste;
    while (eerste < n - 1 && resultaatslot(eerste, n, breedte).x2 < links)
        ++eerste;
    std::int32_t laatste = eerste;
    while (laatste < n - 1 && resultaatslot(laatste + 1, n, breedte).x1 < rechts)
        ++laatste;
    return {eerste, laatste};
}

} // namespace pm
