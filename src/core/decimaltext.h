#pragma once
// The decimal digits behind every number text: a real taken to 18 significant digits (all an
// extended holds reliably), then rounded on those digits with ties away from zero, so that
// 0.125 shown with two decimals is 0.13 whatever the binary value underneath.
#include <string>

namespace pm::decimal {

// value = 0.digits × 10^exponent; no digits means zero. Digits carry no trailing zeros.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool zero() const { return digits.empty(); }
};

// x must be finite.
Digits of(long double x);

// Keeps the first `keep` digits, rounding the rest away (ties away from zero); keep <= 0 leaves
// at most a carry into the next higher place.
void roundAt(Digits& d, int keep);

// Plain fixed text with `decimals` decimals (negative: rounded to tens, hundreds, ...), a '-'
// only when a non-zero digit remains; `point` separates the decimals.
std::string fixed(long double x, int decimals, char point = '.');

// Reads a C-locale number text (as strtold, independent of the process locale); false when the
// text is not wholly a number or overflows.
bool parse(const std::string& text, long double& value);

} // namespace pm::decimal
