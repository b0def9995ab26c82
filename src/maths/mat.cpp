/*
 * Range-checks access by index and inverts a symmetric matrix in two stages. The inversion writes
 * the factor U into B, builds the inverse of U in the local L, and only then overwrites B with the
 * product, so B is work space before it holds the result. A refused pivot or an exception during
 * the calculation ends in false. The last two functions treat the regression work objects as one
 * set, with the first pointer telling whether the set exists.
 */
#include "maths/mat.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"

namespace pm {

tvector::tvector(std::int32_t n) : n_(n), waarden_(n >= 0 ? std::size_t(n) + 1 : 0, 0.0L) {}

long double& tvector::operator[](std::int32_t i)
{
    // An n above 1000 does get its storage, but the entries past hoogsteindex are refused here and
    // can be reached only through waarden().
    if (i < 0 || i > n_ || i > hoogsteindex)
        throw RangeError();
    return waarden_[std::size_t(i)];
}

long double tvector::operator[](std::int32_t i) const
{
    return const_cast<tvector&>(*this)[i];
}

void tvector::wis()
{
    std::fill(waarden_.begin(), waarden_.end(), 0.0L);
}

tmatrix::tmatrix(std::int32_t n) : n_(n)
{
    if (n >= 0)
        rijen_.assign(std::size_t(n) + 1, tvector(n));
}

tvector& tmatrix::operator[](std::int32_t i)
{
    if (i < 0 || i > n_)
        throw RangeError();
    return rijen_[std::size_t(i)];
}

const tvector& tmatrix::operator[](std::int32_t i) const
{
    return const_cast<tmatrix&>(*this)[i];
}

void tmatrix::wis()
{
    for (tvector& rij : rijen_)
        rij.wis();
}

// Cholesky: A = U^T U with U upper triangular, then A^-1 = U^-1 U^-T. Every stored value goes
// through checked(), so an overflow ends in false instead of infinities.
bool inverteermatrix(std::int32_t n, const tmatrix& A, tmatrix& B)
{
    tmatrix L(n);
    try {
        B.wis();
        for (std::int32_t i = 0; i <= n; ++i) {
            long double s = 0;
            for (std::int32_t k = 0; k < i; ++k)
                s += B[k][i] * B[k][i];
            const long double d = A[i][i] - s;
            // Collinear columns leave a pivot of rounding size rather than an exact zero; a
            // factor built on it gives an "inverse" of noise.
            if (!(d > 1e-14L * std::fabs(A[i][i])))
                return false;
            B[i][i] = checked(std::sqrt(d));
            // Row i of U needs only the rows above it. For A with rows 4 2 and 2 3, U gets 2 and 1
            // in row 0 and sqrt(3 - 1) = 1.414 in row 1.
            for (std::int32_t j = i + 1; j <= n; ++j) {
                s = 0;
                for (std::int32_t k = 0; k < i; ++k)
                    s += B[k][j] * B[k][i];
                B[i][j] = checked((A[i][j] - s) / B[i][i], fpZeroDivide);
            }
        }
        matrixklaar(B);
        L.wis();
        for (std::int32_t i = 0; i <= n; ++i) {
            L[i][i] = checked(1 / B[i][i], fpZeroDivide);
            // L is upper triangular too, and column i builds on its finished columns j to i - 1.
            // In the same example L[0][1] = -(0.5 * 1) / 1.414 = -0.354.
            for (std::int32_t j = 0; j < i; ++j) {
                long double s = 0;
                for (std::int32_t k = j; k < i; ++k)
                    s += L[j][k] * B[k][i];
                L[j][i] = checked(-s / B[i][i], fpZeroDivide);
            }
        }
        matrixklaar(L);
        // The product is added up in B itself, so U must be gone first; L no longer needs it.
        B.wis();
        for (std::int32_t i = 0; i <= n; ++i)
            for (std::int32_t j = 0; j <= n; ++j)
                for (std::int32_t k = 0; k <= n; ++k)
                    B[i][j] = checked(B[i][j] + L[j][k] * L[i][k]);
        return true;
    } catch (...) {
        return false;
    }
}

void vrijregressiematrices(std::unique_ptr<tmatrix>& m1, std::unique_ptr<tmatrix>& m2, std::unique_ptr<tvector>& v1,
                           std::unique_ptr<tvector>& v2, std::unique_ptr<tvector>& v3, std::unique_ptr<tvector>& v4,
                           std::unique_ptr<tvector>& v5)
{
    if (!m1)
        return;
    m1.reset();
    m2.reset();
    v1.reset();
    v2.reset();
    v3.reset();
    v4.reset();
    v5.reset();
}

void maakregressiematrices(std::int32_t n, std::unique_ptr<tmatrix>& m1, std::unique_ptr<tmatrix>& m2,
                           std::unique_ptr<tvector>& v1, std::unique_ptr<tvector>& v2, std::unique_ptr<tvector>& v3,
                           std::unique_ptr<tvector>& v4, std::unique_ptr<tvector>& v5)
{
    vrijregressiematrices(m1, m2, v1, v2, v3, v4, v5);
    m1 = std::make_unique<tmatrix>(n);
    m2 = std::make_unique<tmatrix>(n);
    v1 = std::make_unique<tvector>(n);
    v2 = std::make_unique<tvector>(n);
    v3 = std::make_unique<tvector>(n);
    v4 = std::make_unique<tvector>(n);
    v5 = std::make_unique<tvector>(n);
}

} // namespace pm
