#pragma once
// An exact signed integer of any size, for the factorials 0! to 100! of the combinatorics window
// and the numbers of variations and combinations made from them.
//
// The value is the sign applied to the sum of groepen[i] × 1000^i: groups of three decimal
// digits, least significant first. After normaliseer every group lies in 0..999 and the highest
// is not 0, except for the number 0, which is one group 0. Between the steps of an operation a
// group may hold 1000 or more (before the carry pass, overdracht) and a spare leading zero group
// may be present. Every create returns a new value; nothing is shared or left to free.
//
// Faults: an int32 overflow in a group product or sum raises IntOverflowError; an index outside
// the groups or outside machten1000 (a number of more than 101 groups converted from or to
// floating point) raises RangeError.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pm {

// 1000^i for i = 0..100, filled once before the first conversion from or to floating point.
extern std::array<long double, 101> machten1000;
// Fills machten1000; does nothing when it is filled already.
void vulmachten1000();

class tverylongint {
public:
    bool teken = true; // true: zero or positive
    std::vector<std::int32_t> groepen{0};

    static tverylongint createint(std::int32_t v);
    static tverylongint createzero();
    // A whole number near x (a value a hair below a whole number counts as that number).
    static tverylongint createreal(long double x);
    // A whole number near e^L, non-negative.
    static tverylongint createln(long double l);
    // a × m × 1000^s, without carry pass: the caller runs overdracht. m >= 0.
    static tverylongint createtimesint(const tverylongint& a, std::int32_t s, std::int32_t m);
    static tverylongint createproduct(const tverylongint& a, const tverylongint& b);
    static tverylongint createsum(const tverylongint& a, const tverylongint& b);
    static tverylongint createdifference(const tverylongint& a, const tverylongint& b);

    // Strips leading zero groups, keeping at least one.
    void normaliseer();
    // Carries every group of 1000 or more into the next (not the highest), then normaliseer.
    void overdracht();
    bool isnul() const;
    // Natural logarithm of the magnitude; the number 0 has none.
    long double logaritme() const;
    // The exact quotient of this number by the divisor (0 for a zero divisor).
    // Precondition: this number is a whole multiple of the divisor. The estimate works from
    // logarithms and corrects by the remainder until it is 0, so only an exact division ends;
    // the combinatorics window divides only factorials by factorials or by products of
    // factorials. A division that stops making progress raises RangeError.
    tverylongint deel(const tverylongint& deler) const;
    // Decimal text with a blank between the groups of three digits ("1 234 567"); below six
    // characters without a blank ("1000").
    QString alstekst() const;

private:
    std::int32_t groep(std::size_t i) const;
    std::int32_t& groep(std::size_t i);
    std::size_t lengte() const; // the groups up to the highest non-zero one, at least one
};

} // namespace pm
