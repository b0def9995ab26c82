#pragma once
// Number-to-text conversions with the run-time library's rules, used wherever the program shows
// a number: Format (%d %s %f %e %g %n %x with width, precision and '*'; '-' left-justifies) and
// FloatToStr (general format, 15 significant digits). Decimals are rounded from the value's
// 18-significant-digit decimal form with ties away from zero, as a pupil expects ("%.0f" of 2.5
// is "3", "%.2f" of 0.125 is "0.13"). Reals are written with decimaalteken (core/vars.h).
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace pm {

class FormatArg {
public:
    FormatArg(int v) : v_(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : v_(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : v_(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : v_(static_cast<long double>(v)) {}
    FormatArg(long double v) : v_(v) {}
    FormatArg(const QString& v) : v_(v) {}
    FormatArg(const char* v) : v_(QString::fromUtf8(v)) {}
    const std::variant<std::int64_t, long double, QString>& value() const { return v_; }

private:
    std::variant<std::int64_t, long double, QString> v_;
};

// Throws ConvertError ("Format 'x' invalid or incompatible with argument") on a bad directive,
// too few arguments or an argument of the wrong kind.
QString format(const QString& fmt, std::initializer_list<FormatArg> args);

QString floattostr(long double x);

// Nearest integer, halves to even; RangeError outside the int64 range or for NaN.
std::int64_t roundHalfEven(long double x);

} // namespace pm
