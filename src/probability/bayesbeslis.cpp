/*
 * Computes posteriors on a fixed grid by multiplying prior and normal likelihood, then integrates
 * a loss over them with the same rectangle rule. The one-sided functions use a grid from 0 to
 * 0.45, those with suffix 2 one from -0.6 to 0.6. A table of expected losses comes from running
 * posterior and integral once per data mean; verliesbij reads it between grid points and
 * kritiekegrenzen searches it for the closure level. nulhypotheseverworpen and conclusie then need
 * only the boundaries found. Losses are carried as negative amounts, and no state is kept between
 * calls.
 */
#include "probability/bayesbeslis.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// sd must be positive. The formula is symmetric in x and mu, so the posteriors can pass the grid
// value as x and the data mean as mu and still get the likelihood.
long double normaaldichtheid(long double x, long double mu, long double sd)
{
    const long double z = (x - mu) / sd;
    return std::exp(-z * z / 2) / (sd * std::sqrt(2 * 3.14159265358979323846264338327950288L));
}

} // namespace

long double tbeslismodel::se() const
{
    return sigma / std::sqrt(n);
}

tbeslispost posteriorbeslis(const tbeslismodel& m, long double xgem)
{
    tbeslispost post{};
    const long double l = m.lambda(), se = m.se();
    long double s = 0;
    for (std::size_t j = 0; j < post.size(); ++j) {
        const long double mu = j * beslisstap;
        post[j] = l * std::exp(-l * mu) * normaaldichtheid(mu, xgem, se);
        s += post[j];
    }
    // Sum times step is the area, so after the division the posterior integrates to 1 over its
    // grid.
    s = s / 200 * 0.3L;
    for (long double& p : post)
        p /= s;
    return post;
}

// Runs over all 301 points, so up to mu = 0.45, whereas cumulatiefverlies stops at 0.3 and leaves
// that tail out.
long double verwachtverlies(const tbeslispost& post, long double a)
{
    long double e = 0;
    for (std::size_t j = 0; j < post.size(); ++j) {
        const long double mu = j * 0.3L / 200;
        e += -a * mu * mu * post[j];
    }
    return e * 0.3L / 200;
}

tverliestabel verwachteverliezen(const tbeslismodel& m)
{
    tverliestabel e{};
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = verwachtverlies(posteriorbeslis(m, i * beslisstap), m.a);
    return e;
}

tverliestabel cumulatiefverlies(const tbeslispost& post, long double a)
{
    tverliestabel c{};
    long double s = 0;
    for (std::size_t j = 1; j < c.size(); ++j) {
        const long double mu = j * 0.3L / 200;
        s += -a * mu * mu * post[j] * 0.3L / 200;
        c[j] = s;
    }
    return c;
}

long double verliesbij(const tverliestabel& e, long double u)
{
    u = std::clamp(u, 0.0L, 200.0L);
    const auto k = static_cast<std::size_t>(std::floor(u));
    // At u = 200 there is no e[k + 1] to interpolate towards.
    if (k >= 200)
        return e[200];
    return e[k] + (u - k) * (e[k + 1] - e[k]);
}

long double beslistop(long double piek, long double se)
{
    return std::nearbyint(std::max(piek, 0.4L / se));
}

long double ttweezijdigmodel::se() const
{
    return sigma / std::sqrt(n);
}

// Both branches equal 1 / (m1 + m2) at mu = 0, so the prior has no jump there; with the default
// means that is 1 / 0.18, about 5.56.
long double ttweezijdigmodel::prior(long double mu) const
{
    if (mu < 0)
        return wL() / m1 * std::exp(mu / m1);
    return wR() / m2 * std::exp(-mu / m2);
}

long double ttweezijdigmodel::verlies(long double mu) const
{
    return mu < 0 ? aL * mu : -aR * mu * mu;
}

ttweezijdigpost posteriorbeslis2(const ttweezijdigmodel& m, long double xgem)
{
    ttweezijdigpost post{};
    const long double se = m.se();
    long double s = 0;
    for (std::size_t i = 0; i < post.size(); ++i) {
        // Index 200 is mu = 0, index 0 is -0.6 and index 400 is 0.6.
        const long double mu = (static_cast<long double>(i) - 200) * tweezijdigstap;
        post[i] = m.prior(mu) * normaaldichtheid(mu, xgem, se);
        s += post[i];
    }
    s = s / 200 * 0.6L;
    for (long double& p : post)
        p /= s;
    return post;
}

long double verwachtverlies2(const ttweezijdigmodel& m, const ttweezijdigpost& post)
{
    long double e = 0;
    for (std::size_t i = 0; i < post.size(); ++i)
        e += m.verlies((static_cast<long double>(i) - 200) * tweezijdigstap) * post[i];
    return e * 0.6L / 200;
}

tverliestabel verwachteverliezen2(const ttweezijdigmodel& m)
{
    tverliestabel e{};
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = verwachtverlies2(m, posteriorbeslis2(m, -0.3L + i * tweezijdigstap));
    return e;
}

tverliestabel cumulatiefverlies2(const ttweezijdigmodel& m, const ttweezijdigpost& post)
{
    tverliestabel c{};
    long double s = 0;
    // Each step adds the loss at its right edge, so the point mu = -0.3 itself is not counted.
    for (std::size_t j = 1; j < c.size(); ++j) {
        // Grid index of mu = (j - 100) * 0.003.
        const std::size_t k = j + 100;
        const long double l = j < 100 ? -m.aL * (100 - static_cast<long double>(j)) * tweezijdigstap
                                      : -m.aR * std::pow((static_cast<long double>(j) - 100) * tweezijdigstap, 2);
        s += l * post[k] * tweezijdigstap;
        c[j] = s;
    }
    return c;
}

tgrenzen::tgrenzen()
    : grenslinks(ongedefinieerd), grensrechts(ongedefinieerd), alfalinks(ongedefinieerd), alfarechts(ongedefinieerd)
{
}

tgrenzen kritiekegrenzen(const tverliestabel& e, long double C, long double se)
{
    tgrenzen g;
    // With a data mean of 0 continuing already costs C or more, so there is no crossing to look
    // for and all four values stay ongedefinieerd.
    if (!(-C < e[100]))
        return g;
    g.gezocht = true;
    // Walks outward from mean 0 and stops at the nearest crossing. k = 100 cannot match after the
    // test above, so k + 1 stays within the middle of the table.
    for (int k = 100; k >= 0; --k) {
        if (e[static_cast<std::size_t>(k)] < -C) {
            const long double ek = e[static_cast<std::size_t>(k)], e1 = e[static_cast<std::size_t>(k + 1)];
            // With C = 5, ek = -5.5 at k = 40 and e1 = -4.5, t is 0.5 and the boundary is -0.3 +
            // 40.5 * 0.003 = -0.1785.
            const long double t = (-C - ek) / (e1 - ek);
            g.grenslinks = -0.3L + (k + t) * tweezijdigstap;
            g.alfalinks = 1 - normaalrechts(g.grenslinks / se);
            break;
        }
    }
    for (int k = 100; k <= 200; ++k) {
        if (e[static_cast<std::size_t>(k)] < -C) {
            const long double ek = e[static_cast<std::size_t>(k)], e0 = e[static_cast<std::size_t>(k - 1)];
            // Here the crossing lies between k - 1 and k, so t counts from the inner point, again
            // the one nearer to mean 0.
            const long double t = (-C - e0) / (ek - e0);
            g.grensrechts = -0.3L + (k - 1 + t) * tweezijdigstap;
            g.alfarechts = normaalrechts(g.grensrechts / se);
            break;
        }
    }
    return g;
}

bool nulhypotheseverworpen(const tgrenzen& g, long double xgem)
{
    if (!g.gezocht)
        return true;
    // A data mean exactly on a boundary counts as rejected.
    const bool links = g.grenslinks != ongedefinieerd && xgem <= g.grenslinks;
    const bool rechts = g.grensrechts != ongedefinieerd && xgem >= g.grensrechts;
    return links || rechts;
}

QString conclusie(const tgrenzen& g, long double xgem)
{
    return nulhypotheseverworpen(g, xgem) ? QStringLiteral("The null hypothesis is rejected.")
                                          : QStringLiteral("The null hypothesis is not rejected.");
}

} // namespace pm
