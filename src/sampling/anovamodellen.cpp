/*
 * Draws normal samples and computes the one-way and two-way analysis of variance over them. In
 * both models nieuwesteekproef overwrites the raw draw and bereken derives the statistics from it,
 * adding the current effects to each value while summing and never writing them back. The
 * constructors size the vectors, draw and compute, so a new model has its results at once; after a
 * redraw or a changed effect, bereken must run again before they are read. tuitkomstF copies
 * figures out of a model, so an outcome survives the next redraw of that model.
 */
#include "sampling/anovamodellen.h"

#include <cmath>

#include "maths/rekkans.h"

namespace pm {

namespace {

long double trek(long double mu, long double sigma)
{
    bool ok = true;
    // The order of the arguments turns round here: normaalrandom takes sigma before mu.
    return normaalrandom(ok, sigma, mu);
}

std::vector<long double> nullen(std::int32_t n)
{
    return std::vector<long double>(static_cast<std::size_t>(n), 0.0L);
}

} // namespace

t_anova::t_anova(std::int32_t k, long double mu_, long double sigma_, std::int32_t n)
    : mu(mu_), sigma(sigma_), groepen(k), pergroep(n), totaal(k * n)
{
    waarnemingen = nullen(totaal);
    punten.resize(static_cast<std::size_t>(totaal));
    for (auto* v :
         {&groepsgemiddelden, &groepssd, &groepssommen, &groepskwadraten, &groepsvarianties, &ruwegemiddelden})
        *v = nullen(k);
    verschuivingen = nullen(k + 10);
    // The shifts are still zero at this point, so the first analysis describes the raw draw.
    nieuwesteekproef();
    bereken();
}

void t_anova::nieuwesteekproef()
{
    for (long double& x : waarnemingen)
        x = trek(mu, sigma);
}

void t_anova::bereken()
{
    const std::int32_t k = groepen, n = pergroep;
    totaal = k * n;
    const long double N = totaal;
    // groepssommen, groepskwadraten and ruwegemiddelden are added to below and must start at zero,
    // or a second call would pile onto the first. The other statistics per group are assigned
    // outright.
    for (auto* v : {&groepsgemiddelden, &groepssd, &groepssommen, &groepskwadraten, &ruwegemiddelden})
        std::fill(v->begin(), v->end(), 0.0L);
    // The integer division finds the group: with n = 5, observation 12 falls in group 2. Dividing
    // each value by n while adding yields the mean directly, without the shifts.
    for (std::int32_t i = 0; i < totaal; ++i)
        ruwegemiddelden[static_cast<std::size_t>(i / n)] += waarnemingen[static_cast<std::size_t>(i)] / n;
    totaalsom = totaalkwadraten = 0;
    for (std::int32_t i = 0; i < totaal; ++i) {
        const auto g = static_cast<std::size_t>(i / n);
        const long double y = waarnemingen[static_cast<std::size_t>(i)] + verschuivingen[g];
        groepssommen[g] += y;
        groepskwadraten[g] += y * y;
    }
    ssbinnen = 0;
    for (std::size_t g = 0; g < static_cast<std::size_t>(k); ++g) {
        const long double s = groepssommen[g], q = groepskwadraten[g];
        totaalsom += s;
        totaalkwadraten += q;
        groepsgemiddelden[g] = s / n;
        // Sum of squares around the group's own mean, from the totals alone: values 1, 2, 3 give s
        // = 6 and q = 14, so 14 - 36 / 3 = 2, and a variance of 2 / 2 = 1.
        ssbinnen += q - s * s / n;
        groepssd[g] = sdsteekproef(n, q, s);
        groepsvarianties[g] = (q - s * s / n) / (n - 1);
    }
    totaalgemiddelde = totaalsom / N;
    sstotaal = totaalkwadraten - totaalsom * totaalsom / N;
    // The part between groups is what the total leaves over. Groups {1, 3} and {5, 7} have a total
    // of 84 - 256 / 4 = 20 and 4 within, so 16 between; the mean squares are 16 / 1 and 4 / 2, and
    // F is 8.
    sstussen = sstotaal - ssbinnen;
    totaalsd = std::sqrt(sstotaal / (N - 1));
    mstussen = sstussen / (k - 1);
    msbinnen = ssbinnen / (N - k);
    fwaarde = mstussen / msbinnen;
}

t_twoanova::t_twoanova(std::int32_t I, long double mu_, long double sigma_, std::int32_t J, std::int32_t n)
    : mu(mu_), sigma(sigma_), rijen(I), kolommen(J), percel(n), totaal(I * J * n)
{
    waarnemingen = nullen(totaal);
    punten.resize(static_cast<std::size_t>(totaal));
    for (auto* v :
         {&celgemiddelden, &celsd, &celsommen, &celkwadraten, &celvarianties, &interactie, &ruwecelgemiddelden})
        *v = nullen(I * J);
    for (auto* v : {&rijgemiddelden, &ruwerijgemiddelden, &rijeffecten})
        *v = nullen(I);
    for (auto* v : {&kolomgemiddelden, &ruwekolomgemiddelden, &kolomeffecten})
        *v = nullen(J);
    kleurlijnen = true;
    // The row, column and interaction effects are still zero, so this draw is first analysed as it
    // is.
    nieuwesteekproef();
    bereken();
}

void t_twoanova::nieuwesteekproef()
{
    for (long double& x : waarnemingen)
        x = trek(mu, sigma);
}

// Depends only on the observations and the sizes, not on the effects. bereken calls it first and
// takes its N from the totaal set here.
void t_twoanova::ruwekentallen()
{
    const std::int32_t I = rijen, J = kolommen, n = percel;
    totaal = I * J * n;
    std::fill(ruwerijgemiddelden.begin(), ruwerijgemiddelden.end(), 0.0L);
    std::fill(ruwekolomgemiddelden.begin(), ruwekolomgemiddelden.end(), 0.0L);
    long double totaalruw = 0;
    for (std::int32_t i = 0; i < I; ++i)
        for (std::int32_t j = 0; j < J; ++j) {
            long double som = 0;
            for (std::int32_t m = 0; m < n; ++m)
                som += waarnemingen[(cel(i, j)) * static_cast<std::size_t>(n) + static_cast<std::size_t>(m)];
            ruwecelgemiddelden[cel(i, j)] = som / n;
            // Rows and columns collect whole cell sums, which become means only in the divisions
            // after the loop.
            ruwerijgemiddelden[static_cast<std::size_t>(i)] += som;
            ruwekolomgemiddelden[static_cast<std::size_t>(j)] += som;
            totaalruw += som;
        }
    for (long double& r : ruwerijgemiddelden)
        r /= static_cast<long double>(J) * n;
    for (long double& k : ruwekolomgemiddelden)
        k /= static_cast<long double>(I) * n;
    ruwtotaalgemiddelde = totaalruw / totaal;
}

void t_twoanova::bereken()
{
    ruwekentallen();
    const std::int32_t I = rijen, J = kolommen, n = percel;
    const long double N = totaal;
    for (auto* v : {&celgemiddelden, &celsd, &celsommen, &celkwadraten})
        std::fill(v->begin(), v->end(), 0.0L);
    for (std::int32_t i = 0; i < I; ++i)
        for (std::int32_t j = 0; j < J; ++j) {
            const std::size_t c = cel(i, j);
            // One constant for the whole cell: a row effect of 2, a column effect of -1 and an
            // interaction of 0.5 raise each of its values by 1.5. Such a shift moves the cell mean
            // but, apart from rounding, not the spread within the cell, so ssfout does not depend
            // on the effects.
            const long double effect = rijeffecten[static_cast<std::size_t>(i)] +
                                       kolomeffecten[static_cast<std::size_t>(j)] + interactie[c];
            for (std::int32_t m = 0; m < n; ++m) {
                const long double y = waarnemingen[c * static_cast<std::size_t>(n) + static_cast<std::size_t>(m)] +
                                      effect;
                celsommen[c] += y;
                celkwadraten[c] += y * y;
            }
        }
    totaalsom = totaalkwadraten = ssfout = 0;
    std::fill(rijgemiddelden.begin(), rijgemiddelden.end(), 0.0L);
    std::fill(kolomgemiddelden.begin(), kolomgemiddelden.end(), 0.0L);
    for (std::int32_t i = 0; i < I; ++i)
        for (std::int32_t j = 0; j < J; ++j) {
            const std::size_t c = cel(i, j);
            const long double s = celsommen[c], q = celkwadraten[c];
            totaalsom += s;
            totaalkwadraten += q;
            celgemiddelden[c] = s / n;
            rijgemiddelden[static_cast<std::size_t>(i)] += s;
            kolomgemiddelden[static_cast<std::size_t>(j)] += s;
            ssfout += q - s * s / n;
            // sdsteekproef takes the sum of squares before the plain sum.
            celsd[c] = sdsteekproef(n, q, s);
            celvarianties[c] = (q - s * s / n) / (n - 1);
        }
    // Up to here the entries are sums over J * n observations, so with J = 3 and n = 4 the divisor
    // is 12. The sums of squares below need the finished means.
    for (long double& r : rijgemiddelden)
        r /= static_cast<long double>(J) * n;
    for (long double& k : kolomgemiddelden)
        k /= static_cast<long double>(I) * n;
    totaalgemiddelde = totaalsom / N;
    sstotaal = totaalkwadraten - totaalsom * totaalsom / N;
    // Each row mean stands for J * n observations, hence that weight on its squared distance from
    // the overall mean; columns weigh I * n.
    ssrijen = 0;
    for (long double r : rijgemiddelden)
        ssrijen += (r - totaalgemiddelde) * (r - totaalgemiddelde) * J * n;
    sskolommen = 0;
    for (long double k : kolomgemiddelden)
        sskolommen += (k - totaalgemiddelde) * (k - totaalgemiddelde) * I * n;
    mincelgemiddelde = mu + 10 * sigma;
    maxcelgemiddelde = mu - 10 * sigma;
    // every computation starts its own sum, or each new sample would add to the last
    ssinteractie = 0;
    for (std::int32_t i = 0; i < I; ++i)
        for (std::int32_t j = 0; j < J; ++j) {
            const long double m = celgemiddelden[cel(i, j)];
            // What remains of a cell mean once its row and column are accounted for: cell 12, row
            // 10, column 9 and overall 8 give 12 - 10 - 9 + 8 = 1, which adds n to the sum.
            const long double d = m - rijgemiddelden[static_cast<std::size_t>(i)] -
                                  kolomgemiddelden[static_cast<std::size_t>(j)] + totaalgemiddelde;
            ssinteractie += n * d * d;
            if (m < mincelgemiddelde)
                mincelgemiddelde = m;
            if (m > maxcelgemiddelde)
                maxcelgemiddelde = m;
        }
    totaalsd = std::sqrt(sstotaal / (N - 1));
    // The four degrees of freedom add up to N - 1: 3 rows, 4 columns and 5 per cell give 2 + 3 + 6
    // + 48 = 59 for 60 observations. A single row, column or observation per cell would make a
    // divisor below zero.
    dfrijen = I - 1;
    dfkolommen = J - 1;
    dfinteractie = (I - 1) * (J - 1);
    dffout = I * J * (n - 1);
    msrijen = ssrijen / dfrijen;
    mskolommen = sskolommen / dfkolommen;
    msinteractie = ssinteractie / dfinteractie;
    msfout = ssfout / dffout;
    // All three effects are tested against the same error mean square, so their F values are not
    // independent of each other.
    frijen = msrijen / msfout;
    fkolommen = mskolommen / msfout;
    finteractie = msinteractie / msfout;
    prijen = fverdelingrechts(dfrijen, dffout, frijen);
    pkolommen = fverdelingrechts(dfkolommen, dffout, fkolommen);
    pinteractie = fverdelingrechts(dfinteractie, dffout, finteractie);
}

tuitkomstF tuitkomstF::create(const t_anova& model)
{
    tuitkomstF u;
    // These means leave out the shifts, whereas the F value and the sums of squares copied below
    // include them.
    u.ruwegemiddelden = model.ruwegemiddelden;
    u.ssbinnen = model.ssbinnen;
    u.sstotaal = model.sstotaal;
    u.fwaarde = model.fwaarde;
    u.waarde = model.fwaarde;
    u.geldig = true;
    return u;
}

tuitkomstF tuitkomstF::createtwee(const t_twoanova& model, std::int32_t effect)
{
    tuitkomstF u;
    u.ruwerijgemiddelden = model.ruwerijgemiddelden;
    u.ruwekolomgemiddelden = model.ruwekolomgemiddelden;
    u.ruwecelgemiddelden = model.ruwecelgemiddelden;
    u.ssbinnen = model.ssfout;
    u.frijen = model.frijen;
    u.fkolommen = model.fkolommen;
    u.finteractie = model.finteractie;
    u.ruwtotaalgemiddelde = model.ruwtotaalgemiddelde;
    // The three F values are all kept above; the effect only selects which of them becomes waarde.
    switch (effect) {
    case 0: u.waarde = model.frijen; break;
    case 1: u.waarde = model.fkolommen; break;
    case 2: u.waarde = model.finteractie; break;
    default: u.waarde = 0; break;
    }
    u.geldig = true;
    return u;
}

} // namespace pm
