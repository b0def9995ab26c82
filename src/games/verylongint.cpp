/*
 * Does exact arithmetic on signed whole numbers held as base-1000 groups. Sums and products work
 * on the groups and finish with overdracht, which carries and strips leading zeros. Division is
 * built from the other operations: the logarithms of both numbers give a floating-point estimate,
 * createln turns it into groups, and product and difference yield the remainder, which is divided
 * again. The conversions from and to floating point share the table machten1000, whose size limits
 * them to 101 groups.
 */
#include "games/verylongint.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"

namespace pm {

std::array<long double, 101> machten1000{};

void vulmachten1000()
{
    // The table starts as all zeros, so a first entry of 1 marks it as filled.
    if (machten1000[0] == 1)
        return;
    machten1000[0] = 1;
    for (std::size_t i = 1; i < machten1000.size(); ++i)
        machten1000[i] = machten1000[i - 1] * 1000;
}

namespace {

long double macht1000(std::int64_t i)
{
    if (i < 0 || i >= static_cast<std::int64_t>(machten1000.size()))
        throw RangeError();
    vulmachten1000();
    return machten1000[static_cast<std::size_t>(i)];
}

} // namespace

std::int32_t tverylongint::groep(std::size_t i) const
{
    if (i >= groepen.size())
        throw RangeError();
    return groepen[i];
}

std::int32_t& tverylongint::groep(std::size_t i)
{
    if (i >= groepen.size())
        throw RangeError();
    return groepen[i];
}

std::size_t tverylongint::lengte() const
{
    std::size_t l = groepen.size();
    while (l > 1 && groepen[l - 1] == 0)
        --l;
    return std::max<std::size_t>(l, 1);
}

tverylongint tverylongint::createint(std::int32_t v)
{
    if (v == INT32_MIN)
        throw IntOverflowError();
    tverylongint r;
    r.teken = v >= 0;
    std::int32_t m = v < 0 ? -v : v;
    // 1234567 gets three groups and becomes {567, 234, 1}. From 1000000000 on there are five
    // groups, of which the highest stays 0.
    const std::size_t n = m < 1000 ? 1 : m < 1000000 ? 2 : m < 1000000000 ? 3 : 5;
    r.groepen.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        r.groepen[i] = m % 1000;
        m /= 1000;
    }
    return r;
}

tverylongint tverylongint::createzero()
{
    return {};
}

tverylongint tverylongint::createreal(long double x)
{
    tverylongint r;
    r.teken = x >= 0;
    x = std::fabs(x);
    if (std::isinf(x))
        throw RangeError();
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(x >= 0.5L)) {
        r.teken = true;
        return r;
    }
    // For 1234567 the logarithm 6.09 rounds to 6 and n is 3: the group for 1000^3 becomes 0,
    // followed by 1, 234 and 567. The result can therefore have a leading zero group.
    const auto e = static_cast<std::int64_t>(std::nearbyint(std::log10(x)));
    const std::int64_t n = e / 3 + 1;
    // Called for its check alone: a number too large for the table throws before any group is
    // allocated.
    macht1000(n);
    r.groepen.assign(static_cast<std::size_t>(n + 1), 0);
    for (std::int64_t i = n; i >= 0; --i) {
        const long double m = macht1000(i);
        // The 1e-8 lifts a quotient just below a whole number: 999.999999 / 1000 counts as 1, and
        // the remainder of -0.000001 then gives 0 in the lowest group.
        const long double d = std::trunc(x / m + 1e-8L);
        if (d > INT32_MAX)
            throw IntOverflowError();
        r.groepen[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(d);
        x -= d * m;
    }
    return r;
}

tverylongint tverylongint::createln(long double l)
{
    static const long double ln1000 = 3 * std::log(10.0L);
    // Splits off k whole powers of 1000, so that exp gets an exponent from 16 to about 23. For l =
    // 30, k is 2 and e^16.18 is converted and placed two groups higher. The lowest k groups stay
    // 0, so only the leading digits approach e^l; deel makes up the difference through its
    // remainder.
    if (l >= 24) {
        // More than 101 groups is beyond what the conversions handle.
        const long double verschuiving = std::trunc((l - 16) / ln1000);
        if (!(verschuiving <= 100))
            throw RangeError();
        const auto k = static_cast<std::int64_t>(verschuiving);
        const tverylongint a = createreal(std::exp(l - k * ln1000));
        tverylongint r;
        r.groepen.assign(a.groepen.size() + static_cast<std::size_t>(k), 0);
        std::copy(a.groepen.begin(), a.groepen.end(), r.groepen.begin() + k);
        return r;
    }
    tverylongint r = createreal(std::exp(l));
    r.teken = true;
    return r;
}

tverylongint tverylongint::createtimesint(const tverylongint& a, std::int32_t s, std::int32_t m)
{
    if (s < 0)
        throw RangeError();
    tverylongint r;
    r.teken = (m >= 0) == a.teken;
    r.groepen.assign(a.groepen.size() + static_cast<std::size_t>(s) + 1, 0);
    for (std::size_t i = 0; i < a.groepen.size(); ++i)
        r.groep(i + static_cast<std::size_t>(s)) = mulChecked(a.groepen[i], m);
    return r;
}

tverylongint tverylongint::createsum(const tverylongint& a0, const tverylongint& b0)
{
    tverylongint a = a0, b = b0;
    // Leading zeros must go first, because the subtraction below takes the longer number for the
    // larger one.
    a.normaliseer();
    b.normaliseer();
    const std::size_t la = a.groepen.size(), lb = b.groepen.size();
    const std::size_t lang = std::max(la, lb), kort = std::min(la, lb);
    tverylongint r;
    if (a.teken == b.teken) {
        const tverylongint& langste = la >= lb ? a : b;
        r.groepen.assign(lang + 1, 0);
        for (std::size_t i = 0; i < kort; ++i)
            r.groepen[i] = addChecked(a.groepen[i], b.groepen[i]);
        for (std::size_t i = kort; i < lang; ++i)
            r.groepen[i] = langste.groepen[i];
        r.teken = a.teken;
        r.overdracht();
        return r;
    }
    // Different signs: the smaller magnitude is taken from the larger one.
    int groter = 0; // 1: a, -1: b, 0: equal
    if (la != lb) {
        groter = la > lb ? 1 : -1;
    } else {
        for (std::size_t i = la; i-- > 0;) {
            if (a.groepen[i] != b.groepen[i]) {
                groter = a.groepen[i] > b.groepen[i] ? 1 : -1;
                break;
            }
        }
    }
    if (groter == 0)
        return createzero();
    const tverylongint& groot = groter > 0 ? a : b;
    const tverylongint& klein = groter > 0 ? b : a;
    r.groepen.assign(lang, 0);
    std::int32_t leen = 0;
    for (std::size_t i = 0; i < kort; ++i) {
        // Borrows in base 1000: for 1000 - 1 the low group gives -1, becomes 999 and borrows 1,
        // which turns the next group from 1 into 0.
        std::int32_t g = subChecked(subChecked(groot.groepen[i], klein.groepen[i]), leen);
        if (g < 0) {
            g += 1000;
            leen = 1;
        } else {
            leen = 0;
        }
        r.groepen[i] = g;
    }
    for (std::size_t i = kort; i < lang; ++i) {
        if (groot.groepen[i] != 0 || leen != 1) {
            r.groepen[i] = groot.groepen[i] - leen;
            leen = 0;
        } else {
            r.groepen[i] = 999;
        }
    }
    r.teken = groot.teken;
    r.overdracht();
    return r;
}

tverylongint tverylongint::createdifference(const tverylongint& a, const tverylongint& b)
{
    tverylongint min = b;
    min.teken = !b.teken;
    return createsum(a, min);
}

tverylongint tverylongint::createproduct(const tverylongint& a0, const tverylongint& b0)
{
    tverylongint a = a0, b = b0;
    a.normaliseer();
    b.normaliseer();
    const bool teken = a.teken == b.teken;
    // With a made positive and the groups of b at 0 or more, the partial products are positive
    // too. createsum then takes its adding branch, which accepts the uncarried groups of
    // createtimesint; the subtracting branch compares groups and needs them carried. For 1234 ×
    // 1500 the running sum is 617000, then 1851000.
    a.teken = true;
    tverylongint som = createzero();
    for (std::size_t i = 0; i < b.groepen.size(); ++i) {
        if (b.groepen[i] == 0)
            continue;
        const tverylongint t = createtimesint(a, static_cast<std::int32_t>(i), b.groepen[i]);
        som = createsum(t, som);
        som.overdracht();
    }
    som.normaliseer();
    // A product by zero is 0 whatever the signs.
    som.teken = teken || som.isnul();
    return som;
}

void tverylongint::normaliseer()
{
    if (groepen.empty())
        groepen.push_back(0);
    groepen.resize(lengte());
}

void tverylongint::overdracht()
{
    // Runs upwards so that a carry that fills the next group is itself carried on. The highest
    // group is left as it is, which is why createsum and createtimesint reserve a spare one.
    for (std::size_t i = 0; i + 1 < groepen.size(); ++i) {
        if (groepen[i] >= 1000) {
            groepen[i + 1] = addChecked(groepen[i + 1], groepen[i] / 1000);
            groepen[i] %= 1000;
        }
    }
    normaliseer();
}

bool tverylongint::isnul() const
{
    return std::all_of(groepen.begin(), groepen.end(), [](std::int32_t g) { return g == 0; });
}

long double tverylongint::logaritme() const
{
    const std::size_t h = lengte() - 1;
    if (h < 16) {
        long double s = 0;
        for (std::size_t i = 0; i <= h; ++i)
            s += groep(i) * macht1000(static_cast<std::int64_t>(i));
        return std::log(s);
    }
    macht1000(static_cast<std::int64_t>(h));
    // Only the top seven groups count at this size: 21 digits are more than extended holds.
    long double m = 0, w = 1;
    // h is at least 16 here, so the unsigned j stops well above 0 and cannot wrap.
    for (std::size_t j = h; j + 7 > h; --j) {
        m += groep(j) * w;
        w *= 0.001L;
    }
    return std::log(m) + 3 * static_cast<long double>(h) * std::log(10.0L);
}

tverylongint tverylongint::deel(const tverylongint& deler) const
{
    if (deler.isnul())
        return createzero();
    tverylongint q0 = createln(logaritme() - deler.logaritme());
    q0.teken = teken == deler.teken;
    const tverylongint p = createproduct(q0, deler);
    const tverylongint rest = createdifference(*this, p);
    if (rest.isnul()) {
        q0.teken = q0.teken || q0.isnul();
        return q0;
    }
    // An estimate of 0 with a remainder left means the division is not exact.
    if (q0.isnul())
        throw RangeError();
    // An estimate that was too high leaves a remainder of the opposite sign, whose quotient then
    // lowers q0 in the sum. For 7 / 2 the estimate is 3 with remainder 1; dividing that 1 by 2
    // estimates 0 and ends in the throw above.
    return createsum(rest.deel(deler), q0);
}

QString tverylongint::alstekst() const
{
    const std::size_t l = lengte();
    QString t;
    for (std::size_t i = 0; i < l; ++i)
        t = QLatin1Char(' ') + (QStringLiteral("00") + QString::number(groep(i))).right(3) + t;
    t.remove(0, 1);
    while (t.size() >= 2 && (t.front() == QLatin1Char('0') || t.front() == QLatin1Char(' ')))
        t.remove(0, 1);
    // Tested before the minus is added, so -1005 loses its blank just as 1005 does, while "12 345"
    // keeps it.
    if (t.size() < 6 && t.contains(QLatin1Char(' ')))
        t.remove(t.indexOf(QLatin1Char(' ')), 1);
    if (!teken && !isnul())
        t.prepend(QLatin1Char('-'));
    return t;
}

} // namespace pm
