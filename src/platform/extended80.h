#pragma once
// The 10-byte extended real of the files: 64-bit significand with an explicit integer bit,
// 15-bit exponent biased by 16383, sign bit; little-endian. Encoded and decoded by arithmetic,
// so the codec does not depend on how the host lays out its own long double.
#include <array>
#include <cstdint>

namespace pm {

using Extended80Bytes = std::array<std::uint8_t, 10>;

Extended80Bytes encodeExtended(long double value);
long double decodeExtended(const Extended80Bytes& bytes);

} // namespace pm
