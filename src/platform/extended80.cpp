/*
 * Converts between the host's long double and the 10-byte form by splitting a value into sign,
 * exponent and 64-bit significand and putting it together again. Encoding goes through frexp and
 * ldexp for each finite value except zero. Decoding copies the bytes when extendedIsNative allows
 * it and otherwise computes the value.
 */
#include "platform/extended80.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace pm {

namespace {
constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
} // namespace

Extended80Bytes encodeExtended(long double value)
{
    std::uint64_t significand = 0;
    int exponent = 0;
    bool negative = std::signbit(value);
    if (std::isnan(value)) {
        exponent = kMaxExponent;
        significand = 0xC000000000000000ULL; // the default quiet NaN
    } else if (std::isinf(value)) {
        exponent = kMaxExponent;
        significand = 0x8000000000000000ULL;
    } else if (value != 0) {
        long double a = std::fabs(value);
        int e = 0;
        long double m = std::frexp(a, &e); // a = m * 2^e, m in [0.5, 1)
        // frexp keeps m below 1 while the format counts from 1 up, hence the - 1: 1.0 is 0.5 *
        // 2^1, so e = 1 and biased = 16383.
        int biased = e - 1 + kBias;
        if (biased >= kMaxExponent) {
            exponent = kMaxExponent;
            significand = 0x8000000000000000ULL;
        } else if (biased <= 0) {
            // subnormal: the exponent field is 0 and stands for 2^(1 - bias)
            significand = static_cast<std::uint64_t>(std::ldexp(a, kBias - 1 + 63));
            exponent = 0;
        } else {
            // m * 2^64 lies in [2^63, 2^64), so it fits and the explicit integer bit is set.
            significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
            exponent = biased;
        }
    }
    Extended80Bytes out{};
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    // The sign comes from signbit, so a negative zero keeps it.
    std::uint16_t top = static_cast<std::uint16_t>(exponent) | (negative ? 0x8000 : 0);
    out[8] = static_cast<std::uint8_t>(top & 0xFF);
    out[9] = static_cast<std::uint8_t>(top >> 8);
    return out;
}

long double decodeExtended(const Extended80Bytes& b)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | b[i];
    std::uint16_t top = static_cast<std::uint16_t>(b[8] | (b[9] << 8));
    bool negative = top & 0x8000;
    int exponent = top & 0x7FFF;
    // The odd encodings (unnormals, NaN payloads) take the arithmetic below.
    if (extendedIsNative(b.data())) {
        long double value = 0;
        std::memcpy(&value, b.data(), b.size());
        return value;
    }
    long double value;
    if (exponent == kMaxExponent) {
        // The shift drops the integer bit, so only the fraction tells an infinity from a NaN.
        bool infinite = (significand << 1) == 0;
        value = infinite ? std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // Exponent field 0 shares the scale of field 1. The - 63 is there because the significand
        // is read as a whole number: for 1.0 it is 2^63 * 2^-63.
        int e = exponent == 0 ? 1 - kBias : exponent - kBias;
        value = std::ldexp(static_cast<long double>(significand), e - 63);
    }
    return negative ? -value : value;
}

} // namespace pm
