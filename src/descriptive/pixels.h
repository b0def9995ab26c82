#pragma once
// Pixels of the chart views. C++ goes on after a division by zero and makes a pixel of any
// value, so every coordinate that comes from a range, a scale or a count passes here: a value
// that is not finite is a FloatError, one outside the int32 range a RangeError, and the paint
// handler that catches either keeps its previous picture.
#include <cstdint>
#include <limits>

#include "core/errors.h"
#include "core/format.h"

namespace pm {

// Rounded halves to even.
inline std::int32_t naarpixel(long double x)
{
    const std::int64_t p = roundHalfEven(checked(x));
    if (p < std::numeric_limits<std::int32_t>::min() || p > std::numeric_limits<std::int32_t>::max())
        throw RangeError();
    return static_cast<std::int32_t>(p);
}

// A quotient of the drawing (a scale, a step): a zero divisor is the division fault.
inline long double deling(long double teller, long double noemer)
{
    return checked(teller / noemer, fpZeroDivide);
}

} // namespace pm
