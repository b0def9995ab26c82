/*
 * Turns a real into decimal digits, rounds those digits, writes them as fixed text, and reads
 * number texts back. Both directions avoid the process locale: writing picks out only the digits
 * and adds its own point, reading uses a private C locale. Rounding works on the digit string and
 * not on the binary value, so of must come before roundAt.
 */
#include "core/decimaltext.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace pm::decimal {

namespace {
// The digits stand directly behind the point, so zeros at the end carry no value. Zero gets
// exponent 0, giving it one form.
void stripZeros(Digits& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}
} // namespace

Digits of(long double x)
{
    Digits d;
    d.negative = std::signbit(x);
    if (x == 0)
        return d;
    char buf[64];
    // "d.ddddddddddddddddde±xx": 18 significant digits
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(x));
    d.digits.reserve(18);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    int e = *p == 'e' ? std::atoi(p + 1) : 0;
    // The printed form has one digit before the point and Digits has none, hence one more: 0.125
    // prints as 1.25...e-01 and becomes digits 125 with exponent 0.
    d.exponent = e + 1;
    stripZeros(d);
    return d;
}

void roundAt(Digits& d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // A carry turns each 9 into a 0, which is not stored at the end, so the nines are simply
        // dropped. If none are left the value gains a place: 996 kept to 2 digits becomes digit 1
        // with exponent 4, which is 1000.
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.assign(1, '1');
            d.exponent += 1;
        } else {
            d.digits.back() += 1;
        }
    }
    stripZeros(d);
}

std::string fixed(long double x, int decimals, char point)
{
    Digits d = of(x);
    // The exponent counts the digits before the point: 0.125 with two decimals keeps 0 + 2 digits,
    // and 1234 with -2 decimals keeps 4 - 2 and gives 1200.
    roundAt(d, d.exponent + decimals);
    auto digitAt = [&d](int j) {
        return j >= 0 && j < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(j)] : '0';
    };
    std::string s;
    if (d.negative && !d.zero())
        s.push_back('-');
    if (d.exponent <= 0 || d.zero())
        s.push_back('0');
    else
        for (int j = 0; j < d.exponent; ++j)
            s.push_back(digitAt(j));
    if (decimals > 0) {
        s.push_back(point);
        for (int j = d.exponent; j < d.exponent + decimals; ++j)
            s.push_back(digitAt(j));
    }
    return s;
}

bool parse(const std::string& text, long double& value)
{
    // sign, digits with at most one point (at least one digit), optional exponent; nothing else
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto isDigit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool anyDigit = false;
    while (isDigit(i)) {
        ++i;
        anyDigit = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            ++i;
    }
    if (i != n)
        return false;
    errno = 0;
    char* end = nullptr;
    // The scan above comes first because strtold_l itself also takes leading spaces, hexadecimal
    // numbers, "inf" and "nan".
    const long double v = strtold_l(text.c_str(), &end, cLocale());
    if (end != text.c_str() + n || std::isinf(v))
        return false;
    value = v; // an underflow quietly reads as (nearly) zero
    return true;
}

} // namespace pm::decimal
