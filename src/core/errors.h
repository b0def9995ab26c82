#pragma once
// Faults that the routines raise and their callers catch, with the run-time library's texts.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pm {

// An index or exponent outside its table, a count that does not fit its field.
class RangeError : public std::runtime_error {
public:
    RangeError() : std::runtime_error("Range check error") {}
    using std::runtime_error::runtime_error;
};

// A text that cannot be converted, a format that does not match its arguments.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A floating-point fault that the hardware would have trapped: the routines that rely on one
// check their results through checked(), since C++ arithmetic goes on with NaN and infinities.
class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An int32 sum, difference or product outside the int32 range.
class IntOverflowError : public std::runtime_error {
public:
    IntOverflowError() : std::runtime_error("Integer overflow") {}
};

inline std::int32_t addChecked(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline std::int32_t subChecked(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline std::int32_t mulChecked(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw IntOverflowError();
    return r;
}

inline constexpr char fpInvalidOp[] = "Invalid floating point operation";
inline constexpr char fpZeroDivide[] = "Floating point division by zero";
inline constexpr char fpOverflow[] = "Floating point overflow";

// x when it is finite. A NaN is an invalid operation; an infinity is reported with `infinite`,
// which the caller sets to fpZeroDivide where the value came from a division or a logarithm.
inline long double checked(long double x, const char* infinite = fpOverflow)
{
    if (std::isnan(x))
        throw FloatError(fpInvalidOp);
    if (std::isinf(x))
        throw FloatError(infinite);
    return x;
}

} // namespace pm
