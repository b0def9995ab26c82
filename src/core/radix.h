#pragma once
// A stable radix sort on the bits of extended values, for the large sorts of a data set: the
// order of < on the values, ties in their present order, in a few linear passes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace pm {

// A sort key of up to 96 bits, most significant word last.
struct tradixsleutel {
    std::uint64_t laag = 0;
    std::uint16_t hoog = 0;
    std::uint16_t boven = 0;
};

// The key of an extended value in the order of <: the sign bit flipped for positive values,
// every bit for negative ones, and -0 as +0 so that the two stay one value. NaN has no order
// (callers keep it out).
inline tradixsleutel radixsleutel(long double x, std::uint16_t boven = 0)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "the 80-bit extended type");
    if (x == 0)
        x = 0;
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &x, 10);
    tradixsleutel k;
    std::memcpy(&k.laag, b, 8);
    k.hoog = static_cast<std::uint16_t>(b[8] | b[9] << 8);
    if (k.hoog & 0x8000) {
        k.laag = ~k.laag;
        k.hoog = static_cast<std::uint16_t>(~k.hoog);
    } else {
        k.hoog |= 0x8000;
    }
    k.boven = boven;
    return k;
}

// Sorts v stably by sleutel(element), sixteen bits a pass; a pass whose digit all keys share
// (the low bits of values that came from doubles, the top word when it is unused) is skipped.
template <class T, class F> void radixsorteer(std::vector<T>& v, F sleutel)
{
    const std::size_t n = v.size();
    const auto kleiner = [](const tradixsleutel& a, const tradixsleutel& b) {
        if (a.boven != b.boven)
            return a.boven < b.boven;
        if (a.hoog != b.hoog)
            return a.hoog < b.hoog;
        return a.laag < b.laag;
    };
    // Below this the fixed cost of the passes' counts outweighs the comparisons.
    if (n < 65536) {
        std::vector<std::pair<tradixsleutel, std::uint32_t>> k(n);
        for (std::size_t i = 0; i < n; ++i)
            k[i] = {sleutel(v[i]), static_cast<std::uint32_t>(i)};
        std::stable_sort(k.begin(), k.end(), [&](const auto& a, const auto& b) { return kleiner(a.first, b.first); });
        std::vector<T> gesorteerd;
        gesorteerd.reserve(n);
        for (const auto& [_, i] : k)
            gesorteerd.push_back(v[i]);
        v.swap(gesorteerd);
        return;
    }
    constexpr int passen = 6;
    constexpr std::size_t emmers = 65536;
    const auto cijfer = [](const tradixsleutel& k, int pas) -> std::size_t {
        if (pas == 5)
            return k.boven;
        if (pas == 4)
            return k.hoog;
        return static_cast<std::size_t>((k.laag >> (16 * pas)) & 0xFFFF);
    };
    std::vector<std::uint32_t> telling(passen * emmers, 0);
    for (const T& x : v) {
        const tradixsleutel k = sleutel(x);
        for (int pas = 0; pas < passen; ++pas)
            ++telling[pas * emmers + cijfer(k, pas)];
    }
    const tradixsleutel eerste = sleutel(v[0]);
    std::vector<T> ander(v);
    for (int pas = 0; pas < passen; ++pas) {
        std::uint32_t* t = telling.data() + pas * emmers;
        if (t[cijfer(eerste, pas)] == n)
            continue;
        std::uint32_t plaats = 0;
        for (std::size_t e = 0; e < emmers; ++e) {
            const std::uint32_t c = t[e];
            t[e] = plaats;
            plaats += c;
        }
        for (const T& x : v)
            ander[t[cijfer(sleutel(x), pas)]++] = x;
        v.swap(ander);
    }
}

} // namespace pm
