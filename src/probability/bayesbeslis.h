#pragma once
// The two decision pages of the Bayes window as plain computations: the paint factory's
// shortage with an exponential prior and a quadratic loss, and the two-sided deviation with a
// linear loss left, a quadratic loss right, the closure level and the classical reading of the
// critical boundaries.
#include <QString>
#include <array>
#include <cstdint>

namespace pm {

// One-sided: shortage mu >= 0 on the grid j * 0.0015, j = 0 … 300.
struct tbeslismodel {
    long double m = 0.1L, n = 6, sigma = 0.1L, a = 500;
    long double lambda() const { return 1 / m; }
    long double se() const;
};

inline constexpr long double beslisstap = 0.3L / 200;
using tbeslispost = std::array<long double, 301>;
using tverliestabel = std::array<long double, 201>;

// The posterior on the grid for a data mean, by the rectangle rule.
tbeslispost posteriorbeslis(const tbeslismodel& m, long double xgem);
// The expected loss -a mu^2 under a posterior.
long double verwachtverlies(const tbeslispost& post, long double a);
// E_0 … E_200 for the data means i * 0.0015.
tverliestabel verwachteverliezen(const tbeslismodel& m);
// C_1 … C_200 (C[0] = 0) for one posterior.
tverliestabel cumulatiefverlies(const tbeslispost& post, long double a);
// The expected loss at a data mean, between the table's grid means.
long double verliesbij(const tverliestabel& e, long double u);
// The top the vertical scale is made for: the highest of the prior's peak, the posterior and
// the likelihood's peak 0.4/se, rounded.
long double beslistop(long double piek, long double se);

// Two-sided: deviation mu on the grid (k - 100) * 0.003, k = -100 … 300, stored from index 0.
struct ttweezijdigmodel {
    long double m1 = 0.1L, m2 = 0.08L, n = 6, sigma = 0.1L, aL = 50, aR = 500, C = 5;
    long double se() const;
    long double wR() const { return m2 / (m1 + m2); }
    long double wL() const { return m1 / (m1 + m2); }
    long double prior(long double mu) const;
    long double verlies(long double mu) const;
};

inline constexpr long double tweezijdigstap = 0.003L;
using ttweezijdigpost = std::array<long double, 401>;

ttweezijdigpost posteriorbeslis2(const ttweezijdigmodel& m, long double xgem);
long double verwachtverlies2(const ttweezijdigmodel& m, const ttweezijdigpost& post);
// E_0 … E_200 for the data means -0.3 + i * 0.003.
tverliestabel verwachteverliezen2(const ttweezijdigmodel& m);
// C_1 … C_200 (C[0] = 0) over mu = -0.3 … 0.3.
tverliestabel cumulatiefverlies2(const ttweezijdigmodel& m, const ttweezijdigpost& post);

// Where the expected loss of continuing crosses the closure level, and the levels they give a
// two-sided test; ongedefinieerd where none is found.
struct tgrenzen {
    bool gezocht = false; // E_100 lies above the closure level
    long double grenslinks, grensrechts, alfalinks, alfarechts;
    tgrenzen();
};
tgrenzen kritiekegrenzen(const tverliestabel& e, long double C, long double se);
// A side without a boundary has no rejection region; without a search the test always rejects.
bool nulhypotheseverworpen(const tgrenzen& g, long double xgem);
QString conclusie(const tgrenzen& g, long double xgem);

} // namespace pm
