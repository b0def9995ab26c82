#pragma once
// One probability distribution as the windows draw and tabulate it: a kind (soort) with up to
// three integer and three real parameters, a colour and a filled-bars flag. The owner fills the
// fields of the kind it makes; fields a kind does not use stay 0 and are stored as they are.
//
// Which field holds what, by kind:
//   0 normal       reeel1 mean, reeel2 SD          6 Student t   geheel1 df
//   1 binomial     geheel1 n, reeel1 p             7 chi-square  geheel1 df
//   2 hypergeom.   geheel1 N, geheel2 D, geheel3 n 8 F           geheel1 numerator df, geheel2 denominator df
//   3 geometric    reeel1 p (X = trial of first success)         9 proportion reeel1 p
//   4 Poisson      reeel1 lambda                  10 beta        reeel1 a, reeel2 b
//   5 exponential  reeel1: a mean for the mean, SD, distribution function and texts, but a rate
//                  for the density, its maximum and its height range. The distributions window
//                  stores a mean, the Bayes window a rate; both rely on that split.
// reeel3 is stored but read by nothing here.
//
// Undefined results are ongedefinieerd (1e100): unknown kinds, a t SD with df <= 2, and so on.
// Arithmetic faults are FloatError, an int32 product out of range IntOverflowError, a discrete
// point outside the int32 range RangeError; errors of the kernels (MathError) pass through.
#include <QString>
#include <cstdint>

#include "platform/binstream.h"

namespace pm {

namespace verdelingsoort {
enum : std::int32_t {
    normaal = 0,
    binomiaal = 1,
    hypergeometrisch = 2,
    geometrisch = 3,
    poisson = 4,
    exponentieel = 5,
    student = 6,
    chikwadraat = 7,
    fverdeling = 8,
    proportie = 9,
    beta = 10,
};
}

class tverdeling {
public:
    // The size of one stored item: five int32, three extended, one byte.
    static constexpr qint64 recordgrootte = 51;

    std::int32_t soort = 0;
    std::int32_t kleur = 0; // TColor
    std::int32_t geheel1 = 0;
    std::int32_t geheel2 = 0;
    std::int32_t geheel3 = 0;
    long double reeel1 = 0;
    long double reeel2 = 0;
    long double reeel3 = 0;
    std::uint8_t dichtestaven = 0;

    // Throws StreamError, reading nothing, when fewer than 51 bytes remain.
    static tverdeling leesvanstroom(BinaryStream& s);
    void schrijfnaarstroom(BinaryStream& s) const;

    QString naam() const;
    QString omschrijving() const;
    QString parameters() const;

    long double verwachting() const;
    long double standaardafwijking() const;
    // P(X <= x); discrete kinds take x truncated towards 0.
    long double kanstot(long double x) const;
    // The density, or for the discrete kinds P(X = k) with k the whole number nearest to x.
    long double kans(long double x) const;
    // The highest density, to scale an axis; left alone for the discrete kinds and others.
    void maximum(long double& hoogte) const;
    // The highest density or point probability over [a, b] of a plot in hoog; laag is 0.
    void bereik(long double a, long double b, long double& laag, long double& hoog) const;
};

} // namespace pm
