#pragma once
// The 10-byte extended real of the files: 64-bit significand with an explicit integer bit,
// 15-bit exponent biased by 16383, sign bit; little-endian. Encoded and decoded by arithmetic,
// so the codec does not depend on how the host lays out its own long double.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace pm {

using Extended80Bytes = std::array<std::uint8_t, 10>;

Extended80Bytes encodeExtended(long double value);
long double decodeExtended(const Extended80Bytes& bytes);

// True where the host's long double is this very format and the 10 bytes at p hold a normal
// number (not zero, a subnormal, an unnormal, an infinity or a NaN): those bytes are its value.
inline bool extendedIsNative(const std::uint8_t* p)
{
    if constexpr (std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little) {
        const unsigned exponent = (p[8] | unsigned(p[9]) << 8) & 0x7FFF;
        return exponent != 0 && exponent != 0x7FFF && (p[7] & 0x80) != 0;
    }
    return false;
}

// The value of the 10 bytes at p, as decodeExtended gives it; sorting, statistics and formulas
// decode every value they touch, so a normal number is read in place.
inline long double decodeExtendedAt(const std::uint8_t* p)
{
    if (extendedIsNative(p)) {
        long double value = 0;
        std::memcpy(&value, p, 10);
        return value;
    }
    Extended80Bytes b;
    std::memcpy(b.data(), p, b.size());
    return decodeExtended(b);
}

} // namespace pm
