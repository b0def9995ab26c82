/*
 * Computes the distribution of a sum of dice and lays it out with its scales, table texts and
 * curves as plain values. Typed values belong in controleerdobbel first: the convolution, mean and
 * SD take probabilities as given and do not divide by their sum. somindeling then needs the
 * convolution's result for the same n, while the table and the curves need just the mean and SD of
 * one throw.
 */
#include "distributions/dobbelsom.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"

namespace pm {

tsomkansen calculatekansen(int n, const std::array<long double, 6>& P)
{
    n = std::clamp(n, 1, maxdobbels);
    std::vector<double> A(5 * maxdobbels + 1, 0.0), B(A.size(), 0.0);
    for (int f = 0; f < 6; ++f)
        A[static_cast<std::size_t>(f)] = static_cast<double>(P[static_cast<std::size_t>(f)]);
    for (int i = 1; i < n; ++i) {
        // After a swap B holds older probabilities, and the loop below only adds to it.
        std::fill(B.begin(), B.end(), 0.0);
        // A[j] is the chance that i dice total i + j, so one more die showing f moves it to index
        // j + f - 1. For two fair dice index 5, the sum 7, collects six terms of 1/36. The highest
        // index written is 5 * (i + 1), inside the buffer because n is clamped.
        for (int j = 0; j <= 5 * i; ++j)
            for (int f = 1; f <= 6; ++f)
                B[static_cast<std::size_t>(j + f - 1)] += static_cast<double>(P[static_cast<std::size_t>(f - 1)]) *
                                                          A[static_cast<std::size_t>(j)];
        std::swap(A, B);
    }
    A.resize(static_cast<std::size_t>(5 * n + 1));
    tsomkansen uit;
    uit.grootste = *std::max_element(A.begin(), A.end());
    uit.kansen = std::move(A);
    return uit;
}

tdobbelcontrole controleerdobbel(const std::array<long double, 6>& waarden)
{
    tdobbelcontrole c;
    for (long double w : waarden)
        c.som += w;
    // A negative value is never taken, not even when the sum is 1.
    if (std::any_of(waarden.begin(), waarden.end(), [](long double w) { return w < 0; })) {
        c.keuze = tdobbelkeuze::negatief;
        return c;
    }
    // Rounded input passes: six times 0.1667 adds up to 1.0002, and the division brings each value
    // back to 1/6. A NaN fails both comparisons and ends as somniet1.
    if (c.som > 0.998L && c.som < 1.002L) {
        for (std::size_t i = 0; i < 6; ++i)
            c.P[i] = waarden[i] / c.som;
        c.keuze = tdobbelkeuze::aanvaard;
    } else
        c.keuze = tdobbelkeuze::somniet1;
    return c;
}

long double dobbelgemiddelde(const std::array<long double, 6>& P)
{
    long double m = 0;
    for (int k = 1; k <= 6; ++k)
        m += k * P[static_cast<std::size_t>(k - 1)];
    return m;
}

long double dobbelsd(const std::array<long double, 6>& P)
{
    long double k2 = 0;
    for (int k = 1; k <= 6; ++k)
        k2 += k * k * P[static_cast<std::size_t>(k - 1)];
    const long double m = dobbelgemiddelde(P);
    // When one face is certain, rounding can push the difference just below 0, and the root would
    // be NaN. A fair die gives 15.167 - 12.25 = 2.917, an SD of 1.708.
    return std::sqrt(std::max(0.0L, k2 - m * m));
}

tsomindeling somindeling(int n, const tsomkansen& kansen, long double mu, long double sigma, bool normaal, int breedte,
                         int hoogte, int h, int labelbreedte, int tekstbreedte)
{
    tsomindeling d;
    // One fair die has bars of 0.167, but a normal density with its SD peaks at 0.234: above 1.2 *
    // 0.167 = 0.2, yet within 1.8 * 0.167 = 0.3.
    d.ytop = (n == 1 && normaal ? 1.8L : 1.2L) * kansen.grootste;
    d.links = labelbreedte;
    d.boven = 10;
    d.onder = hoogte - 4 * h;
    d.rechts = breedte - tekstbreedte;
    d.somlijn = d.onder + h + 15;
    // The axis reaches half a unit beyond the lowest and highest sum, so every sum gets a full
    // unit: n = 2 runs from 1.5 to 12.5, 11 units for 11 sums.
    d.xvan = n - 0.5L;
    d.xtot = 6 * n + 0.5L;
    const long double eenheid = (d.rechts - d.links) / (d.xtot - d.xvan);
    auto xpix = [&](long double x) { return pixelgrens(d.links + (x - d.xvan) * eenheid); };
    auto ypix = [&](long double y) {
        return d.ytop > 0 ? pixelgrens(d.onder - y / d.ytop * (d.onder - d.boven)) : d.onder;
    };
    d.gearceerd = eenheid > 5;
    for (int i = 1; i <= 6; ++i)
        d.schaalx[static_cast<std::size_t>(i - 1)] = xpix(static_cast<long double>(n) * i);
    d.mux = xpix(n * mu);
    // The SD of the sum, because the markers are placed on the sum's axis; the mean's scale shares
    // these pixels, n units to one.
    const long double w = std::sqrt(static_cast<long double>(n)) * sigma;
    d.sdlinks = xpix(n * mu - w);
    d.sdrechts = xpix(n * mu + w);
    for (int s = n; s <= 6 * n; ++s) {
        tsombalk b;
        b.som = s;
        b.x0 = xpix(s - 0.5L);
        b.x1 = xpix(s + 0.5L);
        // Entry 0 belongs to the sum n. kansen must come from calculatekansen with this same n,
        // within 1 .. maxdobbels, or the index runs past its end.
        b.boven = ypix(kansen.kansen[static_cast<std::size_t>(s - n)]);
        b.lijn = b.x1 - b.x0 <= 1;
        d.balken.push_back(b);
    }
    return d;
}

QString dobbelcel(int kolom, int rij, long double mu, long double sigma)
{
    if (rij < 1)
        return {};
    const long double r = rij;
    switch (kolom) {
    case 0: return QString::number(rij);
    case 1: return format(QStringLiteral("%.2f"), {mu});
    case 2: return format(QStringLiteral("%.2f"), {sigma * sigma / r});
    case 3: return format(QStringLiteral("%.3f"), {sigma / std::sqrt(r)});
    case 4: return format(QStringLiteral("%.2f"), {r * mu});
    case 5: return format(QStringLiteral("%.2f"), {r * sigma * sigma});
    case 6: return format(QStringLiteral("%.3f"), {std::sqrt(r) * sigma});
    default: return {};
    }
}

long double grafwaarde(int soort, long double k, long double mu, long double sigma)
{
    switch (soort) {
    case 0: return mu;
    case 1: return sigma / std::sqrt(k);
    case 2: return sigma * sigma / k;
    case 3: return k * mu;
    case 4: return std::sqrt(k) * sigma;
    case 5: return k * sigma * sigma;
    default: return 0;
    }
}

tgrafdobbelbeeld grafdobbelbeeld(int soort, int n, long double mu, long double sigma)
{
    tgrafdobbelbeeld b;
    b.N = std::max(5, n);
    const long double N = b.N;
    // The largest value on 1..N: at k = 1 for the falling quantities, at N for the rising ones.
    const long double grootste = soort == 1 || soort == 2 ? grafwaarde(soort, 1, mu, sigma)
                                                          : grafwaarde(soort, N, mu, sigma);
    b.ymax = grootste > 0 ? 1.2L * grootste : 1;
    if (soort == 0) {
        b.kromme = {{0, mu}, {N, mu}};
    } else if (soort == 3 || soort == 5) {
        b.kromme = {{0, 0}, {N, grafwaarde(soort, N, mu, sigma)}};
    } else {
        // These curves bend, so they take 101 points, where a straight line needs two. They start
        // at k = 1 because the falling quantities divide by k.
        b.kromme.emplace_back(1, grafwaarde(soort, 1, mu, sigma));
        for (int i = 1; i <= 100; ++i) {
            const long double k = 1 + i * (N - 1) / 100;
            b.kromme.emplace_back(k, grafwaarde(soort, k, mu, sigma));
        }
    }
    const int stap = b.N < 15 ? 1 : b.N < 50 ? 5 : 10;
    for (int k = 1; k <= n; ++k) {
        b.dots.emplace_back(k, grafwaarde(soort, k, mu, sigma));
        tgrafstreep s;
        s.k = k;
        // With n = 23 the step is 5 and the labels are 5, 10, 15 and 23; 20 is left out for lying
        // less than a step below n.
        s.label = n < 20 || (k % stap == 0 && k <= n - stap) || k == n;
        b.strepen.push_back(s);
    }
    return b;
}

} // namespace pm
