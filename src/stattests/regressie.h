#pragma once
// The regression record of one group of (x, y) pairs: running sums and four least-squares fits
// (linear, quadratic, exponential ln y = A + Bx, power ln y = A + B ln x), each with its own
// availability flag. A result field means something only while its flag is set; counts and
// sums are valid after every accumulation.
//
// Arithmetic faults (a division by zero, an invalid operation, an overflow) end a fit as they
// would on hardware that traps them: results are checked, and a sum of squares formed by
// subtraction counts as 0 when it is within rounding of the sums it came from.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class tpersoon;
class tsetup;
class tvariabele;

// One case of the tests window's residual table; the record owns the entry, not the case.
struct tresidupunt {
    tpersoon* persoon = nullptr;
    std::int32_t index = 0; // the case's place in the case list, from 0
    long double x = 0, y = 0, voorspeld = 0, residu = 0;
};

enum tregressiemodel : std::int32_t { modellineair = 0, modelkwadratisch = 1, modelexponentieel = 2, modelmacht = 3 };

class tregression {
public:
    // Sums over all pairs.
    long double somx = 0, somy = 0, somxy = 0, somxx = 0, somyy = 0, somx3 = 0, somx4 = 0, somxxy = 0;
    long double slin = 0;
    // Sums over the pairs with y > 0.
    long double somlny = 0, somxlny = 0, somxe = 0, somxxe = 0, somlnyy = 0;
    long double sexp = 0;
    // Sums over the pairs with x > 0 and y > 0.
    long double somlnyp = 0, somlnxlny = 0, somlnx = 0, somlnxx = 0, somlnyyp = 0;
    long double smacht = 0;
    long double ssreslin = 0, ssresexp = 0;
    long double skwad = 0;
    long double sstotlin = 0, sstotexp = 0;
    long double sea = 0, seb = 0;
    long double r2lin = 0;
    long double seaexp = 0, sebexp = 0;
    long double r2exp = 0;
    long double sstotmacht = 0, ssresmacht = 0;
    long double seamacht = 0, sebmacht = 0;
    long double r2macht = 0;
    std::array<long double, 3> sekwad{};
    long double rkwad = 0;
    long double sstotkwad = 0, ssreskwad = 0;
    long double gemx = 0, ssx = 0, gemy = 0;
    long double gemxe = 0, ssxe = 0;
    long double gemlnx = 0, sslnx = 0;
    long double rlin = 0, alin = 0, blin = 0, covxy = 0;
    long double aexp = 0, bexp = 0, rexp = 0;
    long double amacht = 0, bmacht = 0, rmacht = 0;
    std::array<long double, 3> kwadcoef{}; // a, b, c
    std::array<long double, 5> varcoef{};  // p0..p4 of the fitted mean's variance / skwad²
    std::uint8_t oklineair = 0, okexp = 0, okmacht = 0, okkwad = 0;
    std::int32_t n = 0, nexp = 0, nmacht = 0;
    std::vector<tresidupunt> residulijst;

    // Zero sums and counts, all flags cleared, an empty residulijst.
    tregression() = default;
    void wissommen();
    // Adds one pair to the sums and counts.
    void voegtoe(long double x, long double y);
    // Fits the four models from the sums and sets the flags.
    void bereken();

    bool beschikbaar(std::int32_t model) const;
    // The count of the pairs that enter the model's fit.
    std::int32_t aantal(std::int32_t model) const;
    // ŷ at x under the model; the model must be available (the power model needs x > 0).
    long double voorspel(std::int32_t model, long double x) const;
    // Whether a pair enters the model's fit.
    static bool teltmee(std::int32_t model, long double x, long double y);
};

// The accumulation pass over a data set: every selected case with numeric x and y; with a
// split only cases with a class under each active split, which also go to their subgroup's
// record (class1 × classes of the second split + class2). Every record's sums are cleared
// first and the residulijst of totaal emptied.
void calculate(const tsetup& set, const tvariabele& x, const tvariabele& y, tregression& totaal,
               std::vector<std::unique_ptr<tregression>>& groepen);

// The subgroup of a case under the data set's split, -1 when it has none.
std::int32_t subgroep(const tsetup& set, const tpersoon& p);
// One record per subgroup of the data set's split, none when it is not split.
std::vector<std::unique_ptr<tregression>> maakgroepen(const tsetup& set);
// The subgroup names: each class title of the first split, followed with a second split by two
// blanks and each class title of the second (second inner).
QStringList maakgroepsnamen(const tsetup& set);

// What "Tests" hands over: the residual table of the current model, its skewness and kurtosis
// and the reciprocal of the residuals' standard deviation.
struct tresiduoverdracht {
    long double scheefheid = 0;
    long double kurtosis = 0;
    long double omgekeerdesd = 0; // 1e100 ("no scale") when the standard deviation is 0
};
// Fills the residulijst of totaal for the model (selected cases with valid x and y that enter
// its fit) and returns the statistics; with more than 3 cases the list is sorted by residual.
tresiduoverdracht vulresiduen(const tsetup& set, const tvariabele& x, const tvariabele& y, std::int32_t model,
                              tregression& totaal);

} // namespace pm
