/*
 * Adds up the probability of the studentized range over a grid of normal values and, for up to 120
 * degrees of freedom, over a second grid of the log variance inside it. normaalintegraal supplies
 * the areas for each grid point, and both sums stop early once their terms become negligible.
 * posthockans takes the complement of the sum and drops the error code. The cache of the inner
 * grid is local to one call, so calls do not affect each other.
 */
#include "maths/posthoc.h"

#include <cmath>

#include "maths/rekkans.h"

namespace pm {

long double normaalintegraal(long double x, bool boven)
{
    constexpr long double P = 0.398942280444L, Q = 0.39990348504L, R = 0.398942280385L;
    constexpr long double a1 = 5.75885480458L, a2 = 2.62433121679L, a3 = 5.92885724438L;
    constexpr long double b1 = -29.8213557807L, b2 = 48.6959930692L;
    constexpr long double c1 = -3.8052e-8L, c2 = 3.98064794e-4L, c3 = -0.151679116635L;
    constexpr long double c4 = 4.8385912808L, c5 = 0.742380924027L, c6 = 3.99019417011L;
    constexpr long double d1 = 1.00000615302L, d2 = 1.98615381364L, d3 = 5.29330324926L;
    constexpr long double d4 = -15.1508972451L, d5 = 30.789933034L;
    // Beyond these the area is 0 or 1 to the precision of the formulas.
    constexpr long double ltone = 7, utzero = 18.66L;
    constexpr long double con = 1.28L;

    bool up = boven;
    long double z = x;
    // By symmetry the area on one side of x equals the area on the other side of -x. For x = -1
    // with boven set, the tail above 1 is 0.1587 and the result is 1 - 0.1587 = 0.8413.
    if (z < 0) {
        up = !up;
        z = -z;
    }
    long double res = 0;
    // A small upper tail still matters out to 18.66, while a lower area is already taken as 1
    // beyond 7.
    if (z <= ltone || (up && z <= utzero)) {
        const long double y = z * z / 2;
        if (z > con)
            res = R * std::exp(-y) /
                  (z + c1 + d1 / (z + c2 + d2 / (z + c3 + d3 / (z + c4 + d4 / (z + c5 + d5 / (z + c6))))));
        else
            res = 0.5L - z * (P - Q * y / (y + a1 + b1 / (y + a2 + b2 / (y + a3))));
    }
    return up ? res : 1 - res;
}

void variatiebreedtekans(long double q, long double v, long double r, std::int32_t& fout, long double& kans)
{
    constexpr long double pcutj = 3e-5L, pcutk = 1e-4L, step = 0.45L, vmax = 120;
    constexpr long double cv1 = 0.193064705L, cv2 = 0.293525326L, cvmax = 0.39894228L;
    constexpr long double cv[] = {0, 0.318309886L, -0.268132716e-2L, 0.347222222e-2L, 0.833333333e-1L};
    constexpr int jmin = 3, jmax = 13, kmin = 7, kmax = 15;

    kans = 0;
    fout = 0;
    if (v < 1 || r < 2)
        fout = 1;
    // A negative q also leaves here with kans 0, but with fout still 0.
    if (q < 0 || fout == 1)
        return;

    // qw and vw cache, per grid point of the log variance, q scaled by that variance and the
    // log weight; entries 1..jmax for the positive half of the grid, jmax+1..2 jmax for the
    // negative half. An entry <= 0 in qw is not yet computed.
    long double qw[2 * jmax + 2], vw[2 * jmax + 2];
    for (int i = 0; i < 2 * jmax + 2; ++i)
        qw[i] = vw[i] = -1;

    const long double g = step * macht(r, -0.2L);
    const long double gmid = 0.5L * std::log(r);
    const long double r1 = r - 1;
    long double c = std::log(r * g * cvmax);
    long double h = 0;
    if (v <= vmax) {
        h = step * macht(v, -0.5L);
        const long double vhalf = v / 2;
        if (v == 1)
            c = cv1;
        else if (v == 2)
            c = cv2;
        else
            c = std::sqrt(vhalf) * cv[1] / (1 + ((cv[2] / vhalf + cv[3]) / vhalf + cv[4]) / vhalf);
        c = std::log(c * r * g * h);
    }

    long double gstep = g;
    long double pk1 = 1, pk2 = 1;
    for (int k = 1; k <= kmax; ++k) {
        // gstep ends each pass at zero or below, so this widens it by g and the sign flip below
        // starts on the positive side. At k = 1 it is 0, and the middle node is counted once.
        gstep -= g;
        // The nodes gmid, gmid + g, gmid - g, gmid + 2g, ...: each k visits +kg and then -kg.
        do {
            gstep = -gstep;
            const long double gk = gmid + gstep;
            long double pk = 0;
            // pk2 belongs to the previous node on the same side, so a side that has died out is
            // skipped while the other goes on.
            if (!(pk2 <= pcutk && k > kmin)) {
                const long double w0 = c - gk * gk / 2;
                const long double pz = normaalintegraal(gk, true);
                // The chance that one value falls between gk - q and gk; the power r1 covers the
                // other r - 1 values. Working in logarithms needs x > 0.
                long double x = normaalintegraal(gk - q, true) - pz;
                if (x > 0)
                    pk = std::exp(w0 + r1 * std::log(x));
                if (v <= vmax) {
                    // Two passes: jump 0 with positive h, then jump jmax with negative h. The
                    // second sign change restores h for the next node and ends the loop.
                    int jump = -jmax;
                    do {
                        jump += jmax;
                        for (int j = 1; j <= jmax; ++j) {
                            const int jj = j + jump;
                            if (qw[jj] <= 0) {
                                const long double hj = h * j;
                                // Entries fill in ascending order, so the next one is marked as
                                // not yet computed. At j = jmax the next entry is the first of the
                                // negative half, which may already be filled and must stay.
                                if (j < jmax)
                                    qw[jj + 1] = -1;
                                const long double ehj = std::exp(hj);
                                qw[jj] = q * ehj;
                                vw[jj] = v * (hj + 0.5L - ehj * ehj / 2);
                            }
                            long double pj = 0;
                            x = normaalintegraal(gk - qw[jj], true) - pz;
                            if (x > 0)
                                pj = std::exp(w0 + vw[jj] + r1 * std::log(x));
                            pk += pj;
                            // The first three points of the positive half are exempt from this
                            // cut-off while k <= kmin.
                            if (pj <= pcutj && (jj > jmin || k > kmin))
                                break;
                        }
                        h = -h;
                    } while (h < 0);
                }
            }
            kans += pk;
            // Two negligible nodes in a row cover both sides of the grid; otherwise the sum ends
            // after kmax passes.
            if (k > kmin && pk <= pcutk && pk1 <= pcutk)
                return;
            pk2 = pk1;
            pk1 = pk;
        } while (gstep > 0);
    }
}

long double posthockans(long double q, long double v, long double r)
{
    std::int32_t fout = 0;
    long double kans = 0;
    variatiebreedtekans(q, v, r, fout, kans);
    // For invalid v or r, kans is 0 and the result is therefore 1.
    return 1 - kans;
}

} // namespace pm
