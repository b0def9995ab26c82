#pragma once
// A stable sort of the large lists of a data set on 64-bit keys made from the values' bits, in a
// few linear passes. Values read from files or typed are doubles nearly always; a value that no
// double holds has no such key, and its caller keeps its comparison sort.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pm {

// Below this many items the passes' counts cost more than a comparison sort's work.
inline constexpr std::size_t bitsorteringvanaf = 16384;

// The key of x in the order of <, -0 as +0; false for NaN and for a value that no double holds.
inline bool bitsleutelvan(long double x, std::uint64_t& sleutel)
{
    constexpr std::uint64_t teken = std::uint64_t{1} << 63;
    const double d = x == 0 ? 0.0 : static_cast<double>(x);
    if (static_cast<long double>(d) != x)
        return false;
    const std::uint64_t u = std::bit_cast<std::uint64_t>(d);
    sleutel = u & teken ? ~u : u | teken;
    return true;
}

// The value of a key of bitsleutelvan (a zero as +0).
inline long double waardevanbitsleutel(std::uint64_t sleutel)
{
    constexpr std::uint64_t teken = std::uint64_t{1} << 63;
    return std::bit_cast<double>(sleutel & teken ? sleutel & ~teken : ~sleutel);
}

// Sorts v stably by sleutel(item), eleven bits a pass; a pass on a digit that every key shares
// (the low bits of whole numbers, the sign of positive data) is skipped.
template <class T, class F> void bitsorteer(std::vector<T>& v, F sleutel)
{
    constexpr int passen = 6;
    constexpr int breedte = 11;
    constexpr std::size_t emmers = std::size_t{1} << breedte;
    const std::size_t n = v.size();
    if (n < 2)
        return;
    std::vector<std::size_t> telling(passen * emmers, 0);
    for (const T& x : v) {
        const std::uint64_t k = sleutel(x);
        for (int pas = 0; pas < passen; ++pas)
            ++telling[static_cast<std::size_t>(pas) * emmers + ((k >> (breedte * pas)) & (emmers - 1))];
    }
    const std::uint64_t eerste = sleutel(v.front());
    std::vector<T> ander(n);
    for (int pas = 0; pas < passen; ++pas) {
        std::size_t* t = telling.data() + static_cast<std::size_t>(pas) * emmers;
        const int schuif = breedte * pas;
        if (t[(eerste >> schuif) & (emmers - 1)] == n)
            continue;
        std::size_t plaats = 0;
        for (std::size_t e = 0; e < emmers; ++e)
            plaats += std::exchange(t[e], plaats);
        for (const T& x : v)
            ander[t[(sleutel(x) >> schuif) & (emmers - 1)]++] = x;
        v.swap(ander);
    }
}

} // namespace pm
