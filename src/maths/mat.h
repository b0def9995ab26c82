#pragma once
// Vectors and square matrices of extended reals, indexed from 0 to their highest index n, and the
// inverse of a symmetric positive-definite matrix through its Cholesky factor.
//
// A vector holds n + 1 values. No index above 1000 is ever valid, whatever n is (the usable size
// is n <= 1000); any index outside 0..n is a RangeError. A matrix owns its n + 1 rows, each a
// vector with the matrix's n. Nothing resizes a vector or matrix after it is made.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pm {

class tvector {
public:
    static constexpr std::int32_t hoogsteindex = 1000;

    // n + 1 entries, all 0; n = -1 gives an empty vector.
    explicit tvector(std::int32_t n);

    std::int32_t n() const { return n_; }
    long double& operator[](std::int32_t i);
    long double operator[](std::int32_t i) const;
    std::span<long double> waarden() { return waarden_; }
    std::span<const long double> waarden() const { return waarden_; }
    void wis();

private:
    std::int32_t n_;
    std::vector<long double> waarden_;
};

class tmatrix {
public:
    // n + 1 rows of n + 1 entries, all 0.
    explicit tmatrix(std::int32_t n);

    std::int32_t n() const { return n_; }
    tvector& operator[](std::int32_t i);
    const tvector& operator[](std::int32_t i) const;
    void wis();

private:
    std::int32_t n_;
    std::vector<tvector> rijen_;
};

// B := the inverse of A (indices 0..n). Only A's diagonal and upper triangle are read; A is not
// changed. False when A is not positive definite or the computation faults (B is then
// meaningless); never throws. B must be another matrix than A.
bool inverteermatrix(std::int32_t n, const tmatrix& A, tmatrix& B);

// Kept as the callers' hook after an inversion; it does nothing.
inline void matrixklaar(tmatrix&) {}

// The seven work objects of the regression windows, which own them: created and freed together.
// Frees all seven when the first matrix is set; otherwise does nothing.
void vrijregressiematrices(std::unique_ptr<tmatrix>& m1, std::unique_ptr<tmatrix>& m2, std::unique_ptr<tvector>& v1,
                           std::unique_ptr<tvector>& v2, std::unique_ptr<tvector>& v3, std::unique_ptr<tvector>& v4,
                           std::unique_ptr<tvector>& v5);
// Frees any previous set, then creates two matrices and five vectors, all with highest index n.
void maakregressiematrices(std::int32_t n, std::unique_ptr<tmatrix>& m1, std::unique_ptr<tmatrix>& m2,
                           std::unique_ptr<tvector>& v1, std::unique_ptr<tvector>& v2, std::unique_ptr<tvector>& v3,
                           std::unique_ptr<tvector>& v4, std::unique_ptr<tvector>& v5);

} // namespace pm
