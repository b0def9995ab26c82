/*
 * Checks vectors and square matrices, indexed from 0 up to and including their size n, and the
 * matrix inversion that works on them. Small tables are copied into matrices and handed to
 * inverteermatrix, which is judged by its boolean result and, where exact inverses are listed, by
 * what it leaves in B. Refusals stand beside successes: a zero, negative or rounding-sized pivot,
 * an overflow and a size beyond the matrices give false. The last test follows a set of owning
 * pointers through release, creation, replacement at another size and a final release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "maths/mat.h"

using namespace pm;

namespace {

// The size passed on is the highest index, so two rows give tmatrix(1). The column loop also runs
// to the number of rows, so a row has to hold at least that many values.
tmatrix matrixVan(const std::vector<std::vector<long double>>& rijen)
{
    tmatrix m(std::int32_t(rijen.size()) - 1);
    for (std::size_t i = 0; i < rijen.size(); ++i)
        for (std::size_t j = 0; j < rijen.size(); ++j)
            m[std::int32_t(i)][std::int32_t(j)] = rijen[i][j];
    return m;
}

} // namespace

TEST(Tvector, SizeZeroingAndRange)
{
    // A size of 0 still leaves one element, at index 0, because the size is the highest index and
    // not a count.
    tvector een(0);
    EXPECT_EQ(een.waarden().size(), 1u);
    EXPECT_EQ(een[0], 0.0L);
    EXPECT_THROW(een[1], RangeError);
    EXPECT_THROW(een[-1], RangeError);

    tvector v(5);
    v[5] = 3.5L;
    EXPECT_EQ(v.waarden()[5], 3.5L);
    v.wis();
    EXPECT_EQ(v[5], 0.0L);

    // The index limit holds whatever the size: nothing above 1000 is addressable.
    tvector groot(1500);
    EXPECT_NO_THROW(groot[1000] = 1);
    EXPECT_THROW(groot[1001], RangeError);
}

TEST(Tmatrix, RowsAndZeroing)
{
    tmatrix m(2);
    ASSERT_EQ(m.n(), 2);
    for (std::int32_t i = 0; i <= 2; ++i) {
        EXPECT_EQ(m[i].n(), 2);
        for (std::int32_t j = 0; j <= 2; ++j)
            EXPECT_EQ(m[i][j], 0.0L);
    }
    EXPECT_THROW(m[3], RangeError);
    m[1][2] = 7;
    m.wis();
    EXPECT_EQ(m[1][2], 0.0L);
}

TEST(Inverteermatrix, SmallCases)
{
    struct Geval {
        const char* naam;
        std::vector<std::vector<long double>> a;
        bool gelukt;
        std::vector<std::vector<long double>> inverse;
    };
    // For {{4, 2}, {2, 3}} the determinant is 12 - 4 = 8, so the inverse holds 3/8, -2/8 and 4/8.
    // The row with -100 below the diagonal expects the same answer, since the diagonal and what
    // lies above it are enough. The second pivot of the indefinite matrix is 1 - 2 * 2 = -3, that
    // of the semi-definite one 1 - 1 * 1 = 0, and neither is accepted.
    const Geval gevallen[] = {
        {"1x1", {{4}}, true, {{0.25L}}},
        {"1x1 zero pivot", {{0}}, false, {}},
        {"1x1 negative", {{-1}}, false, {}},
        {"2x2", {{4, 2}, {2, 3}}, true, {{0.375L, -0.25L}, {-0.25L, 0.5L}}},
        {"lower triangle ignored", {{4, 2}, {-100, 3}}, true, {{0.375L, -0.25L}, {-0.25L, 0.5L}}},
        {"singular semi-definite", {{1, 1}, {1, 1}}, false, {}},
        {"indefinite", {{1, 2}, {2, 1}}, false, {}},
        {"diagonal", {{2, 0, 0}, {0, 5, 0}, {0, 0, 0.5L}}, true, {{0.5L, 0, 0}, {0, 0.2L, 0}, {0, 0, 2}}},
        // The inverse 1e4940 lies beyond the extended range: an overflow, not infinities.
        {"overflow", {{1e-4940L}}, false, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tmatrix A = matrixVan(g.a);
        const std::int32_t n = A.n();
        tmatrix B(n);
        // A leftover value in B must not leak into the result: the inversion has to overwrite what
        // it finds.
        B[0][0] = 99;
        ASSERT_EQ(inverteermatrix(n, A, B), g.gelukt);
        for (std::int32_t i = 0; i <= n; ++i)
            for (std::int32_t j = 0; j <= n; ++j) {
                EXPECT_EQ(A[i][j], g.a[i][j]) << "A changed";
                if (g.gelukt) {
                    EXPECT_NEAR(double(B[i][j]), double(g.inverse[i][j]), 1e-15) << i << "," << j;
                }
            }
    }
}

TEST(Inverteermatrix, ProductIsIdentity)
{
    // A = M^T M + I with a fixed, irregular M is symmetric positive definite.
    const std::int32_t n = 5;
    tmatrix M(n), A(n), B(n);
    for (std::int32_t i = 0; i <= n; ++i)
        for (std::int32_t j = 0; j <= n; ++j)
            M[i][j] = ((i * 7 + j * 3) % 11) - 5 + 0.25L * j;
    for (std::int32_t i = 0; i <= n; ++i)
        for (std::int32_t j = 0; j <= n; ++j) {
            // Starting at 1 on the diagonal adds the identity matrix. That makes x^T A x equal to
            // |Mx|^2 + |x|^2, which is above 0 for a nonzero x even if M is singular.
            long double s = i == j ? 1 : 0;
            for (std::int32_t k = 0; k <= n; ++k)
                s += M[k][i] * M[k][j];
            A[i][j] = s;
        }
    ASSERT_TRUE(inverteermatrix(n, A, B));
    for (std::int32_t i = 0; i <= n; ++i)
        for (std::int32_t j = 0; j <= n; ++j) {
            long double s = 0;
            for (std::int32_t k = 0; k <= n; ++k)
                s += A[i][k] * B[k][j];
            EXPECT_NEAR(double(s), i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
            // Symmetry is compared without a tolerance, so mirrored elements must hold the same
            // value and not two separately rounded ones.
            EXPECT_EQ(B[i][j], B[j][i]);
        }
}

// Sums-and-cross-products matrices as the regression windows build them (a column of ones
// first). A column that is a combination of the others leaves a pivot of rounding size, not an
// exact zero, and of either sign: that is not positive definite, whereas a barely independent
// column or far-off values with a small spread still are.
TEST(Inverteermatrix, CollinearSumsAreRefusedNearlyCollinearOnesNot)
{
    struct Geval {
        const char* naam;
        int n;
        long double (*derde)(long double x1, long double x2, int i);
        bool gelukt;
    };
    const Geval gevallen[] = {
        {"the sum", 10, [](long double x1, long double x2, int) { return x1 + x2; }, false},
        {"a part of the sum", 40, [](long double x1, long double x2, int) { return (x1 + x2) / 7; }, false},
        {"a multiple", 10, [](long double, long double x2, int) { return 0.37L * x2; }, false},
        {"a combination", 10, [](long double x1, long double x2, int) { return 0.7L * x1 + 1.3L * x2; }, false},
        {"a combination with the constant", 200, [](long double x1, long double x2, int) { return 2.7L - 0.1L * x1 + x2 / 3; },
         false},
        {"barely independent", 40, [](long double x1, long double x2, int i) { return x1 + x2 + 1e-4L * (i % 3); }, true},
        {"far off with a small spread", 40, [](long double, long double, int i) { return 1e5L + 0.01L * (i % 4); }, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tmatrix A(3), B(3);
        for (int i = 0; i < g.n; ++i) {
            const long double x1 = 0.1L * i + 0.37L, x2 = 1.0L / (i + 3);
            const long double rij[4] = {1, x1, x2, g.derde(x1, x2, i)};
            // The sums build up in A, which counts on a new tmatrix starting at zero. In the case
            // "the sum" the row for i = 0 is about 1, 0.37, 0.3333, 0.7033: the last column
            // repeats the two before it, so it adds no new direction.
            for (std::int32_t a = 0; a <= 3; ++a)
                for (std::int32_t b = 0; b <= 3; ++b)
                    A[a][b] += rij[a] * rij[b];
        }
        EXPECT_EQ(inverteermatrix(3, A, B), g.gelukt);
    }
}

TEST(Inverteermatrix, SizeBeyondTheMatricesIsFalseNotAThrow)
{
    const tmatrix A = matrixVan({{4, 2}, {2, 3}});
    tmatrix B(1);
    EXPECT_FALSE(inverteermatrix(2, A, B));
}

TEST(Regressiematrices, CreatedAndFreedTogether)
{
    std::unique_ptr<tmatrix> m1, m2;
    std::unique_ptr<tvector> v1, v2, v3, v4, v5;
    vrijregressiematrices(m1, m2, v1, v2, v3, v4, v5);
    EXPECT_FALSE(m1);

    maakregressiematrices(3, m1, m2, v1, v2, v3, v4, v5);
    for (const tvector* v : {v1.get(), v2.get(), v3.get(), v4.get(), v5.get()}) {
        ASSERT_TRUE(v);
        EXPECT_EQ(v->n(), 3);
    }
    ASSERT_TRUE(m1 && m2);
    EXPECT_EQ(m2->n(), 3);

    (*m1)[0][0] = 5;
    // Creating again without a release in between replaces the old objects: the size goes from 3
    // to 1 and the 5 stored above is gone.
    maakregressiematrices(1, m1, m2, v1, v2, v3, v4, v5);
    EXPECT_EQ(m1->n(), 1);
    EXPECT_EQ(v5->n(), 1);
    EXPECT_EQ((*m1)[0][0], 0.0L);

    vrijregressiematrices(m1, m2, v1, v2, v3, v4, v5);
    EXPECT_FALSE(m1 || m2 || v1 || v2 || v3 || v4 || v5);
}
