// The exact big integers: groups and texts, the sign and borrow rules, products, exact
// quotients of factorials checked against known values, the logarithm against gammln, and the
// overflow faults.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/errors.h"
#include "games/verylongint.h"
#include "maths/rekkans.h"

using namespace pm;

namespace {

using V = tverylongint;

// Carrying after each factor brings the groups back below 1000 before the next multiplication. A
// group times the factor has to fit in 32 bits, so without the carry larger factorials would end
// in the overflow fault. For n below 2 the result is 1.
V faculteit(int n)
{
    V f = V::createint(1);
    for (int i = 2; i <= n; ++i) {
        f = V::createtimesint(f, 0, i);
        f.overdracht();
    }
    return f;
}

} // namespace

TEST(BigInteger, CreateIntGivesGroupsAndTexts)
{
    // Groups are base 1000 with the lowest first, so 12345 is {345, 12}. The text puts a blank
    // between groups, except in a number of four digits.
    struct Row {
        const char* name;
        std::int32_t v;
        std::vector<std::int32_t> groups;
        const char* text;
    } rows[] = {
        {"zero", 0, {0}, "0"},
        {"largest one group", 999, {999}, "999"},
        {"four digits have no blank", 1000, {0, 1}, "1000"},
        {"two full groups", 999999, {999, 999}, "999 999"},
        {"a million", 1000000, {0, 0, 1}, "1 000 000"},
        {"five digits keep their blank", 12345, {345, 12}, "12 345"},
        {"billion uses five groups", 1000000000, {0, 0, 0, 1}, "1 000 000 000"},
        {"int32 maximum", 2147483647, {647, 483, 147, 2}, "2 147 483 647"},
        {"negative", -7, {7}, "-7"},
        {"negative four digits", -1234, {234, 1}, "-1234"},
    };
    for (const Row& r : rows) {
        V v = V::createint(r.v);
        // createint can leave a zero group on top; normaliseer strips it, and the lists in the
        // table are the stripped ones.
        v.normaliseer();
        EXPECT_EQ(v.groepen, r.groups) << r.name;
        EXPECT_EQ(v.alstekst(), QString::fromLatin1(r.text)) << r.name;
    }
    EXPECT_EQ(V::createint(1000000000).groepen.size(), 5u) << "the fifth group stays until normalised";
    // The lowest int32 has no positive counterpart in 32 bits, so it is refused. It is written as
    // a difference because 2147483648 does not fit an int.
    EXPECT_THROW(V::createint(-2147483647 - 1), IntOverflowError);
}

TEST(BigInteger, SumsDifferencesAndProductsKeepSignsAndBorrow)
{
    const V zero = V::createsum(V::createint(7), V::createint(-7));
    EXPECT_TRUE(zero.isnul());
    // teken is true for zero and positive numbers, so zero has one form only, also when it comes
    // from 7 - 7.
    EXPECT_TRUE(zero.teken);
    EXPECT_EQ(zero.alstekst(), "0");

    // The borrow has to pass through two zero groups: {0, 0, 1} less 1 becomes {999, 999, 0}.
    const V borrowed = V::createdifference(V::createint(1000000), V::createint(1));
    EXPECT_EQ(borrowed.groepen, (std::vector<std::int32_t>{999, 999})) << "the zero top group is stripped";
    EXPECT_EQ(borrowed.alstekst(), "999 999");

    const V below = V::createdifference(V::createint(5), V::createint(1000));
    EXPECT_EQ(below.alstekst(), "-995") << "the larger magnitude gives the sign";
    EXPECT_EQ(V::createsum(V::createint(-999), V::createint(-1)).alstekst(), "-1000");

    const V product = V::createproduct(V::createint(-1234), V::createint(1000));
    EXPECT_FALSE(product.teken);
    EXPECT_EQ(product.alstekst(), "-1 234 000");
    EXPECT_TRUE(V::createproduct(V::createint(-3), V::createint(-4)).teken);

    const V byZero = V::createproduct(V::createint(-5), V::createzero());
    EXPECT_TRUE(byZero.isnul());
    EXPECT_EQ(byZero.alstekst(), "0") << "no minus sign on a product by zero";
}

TEST(BigInteger, FactorialsAndExactQuotients)
{
    EXPECT_EQ(faculteit(20).alstekst(), "2 432 902 008 176 640 000");
    const V f100 = faculteit(100);
    // 100! / 97! = 100 · 99 · 98 = 970200. Both numbers have many groups, so the long division is
    // really used.
    EXPECT_EQ(f100.deel(faculteit(97)).alstekst(), "970 200");
    EXPECT_EQ(f100.deel(faculteit(98)).alstekst(), "9900");
    EXPECT_EQ(faculteit(52).deel(V::createproduct(faculteit(5), faculteit(47))).alstekst(), "2 598 960");
    // C(100, 50), 29 digits.
    const V f50 = faculteit(50);
    EXPECT_EQ(f100.deel(V::createproduct(f50, f50)).alstekst(), "100 891 344 545 564 193 334 812 497 256");
    // 100! / 50! × 50! comes back to 100! exactly.
    const V back = V::createproduct(f100.deel(f50), f50);
    EXPECT_TRUE(V::createdifference(back, f100).isnul());
    EXPECT_EQ(back.alstekst(), f100.alstekst());
    EXPECT_EQ(f100.alstekst().size(), 158 + 52) << "158 digits with a blank between their 53 groups";
    // Dividing by zero gives zero here and throws nothing; a caller that needs to know must test
    // the divisor itself.
    EXPECT_TRUE(f100.deel(V::createzero()).isnul());
    EXPECT_EQ(V::createint(-12).deel(V::createint(4)).alstekst(), "-3");
}

TEST(BigInteger, LogarithmAgreesWithGammln)
{
    for (int n : {10, 25, 45, 60, 100}) {
        const V f = faculteit(n);
        // gammln(n + 1) is the logarithm of n!. The tolerance is smaller than the distance between
        // doubles near 1, so the ratio must round to exactly 1.
        const long double want = gammln(n + 1.0L);
        EXPECT_NEAR(static_cast<double>(f.logaritme() / want), 1.0, 1e-17) << n << "!, " << f.groepen.size() << " groups";
    }
    EXPECT_EQ(faculteit(60).groepen.size(), 28u);
    EXPECT_NEAR(static_cast<double>(V::createint(999999).logaritme()), std::log(999999.0), 1e-15);
}

TEST(BigInteger, FloatingConversionsNudgeToTheWholeNumber)
{
    EXPECT_EQ(V::createreal(0.49L).alstekst(), "0");
    EXPECT_EQ(V::createreal(-0.3L).alstekst(), "0");
    EXPECT_EQ(V::createreal(1233.9999999999L).alstekst(), "1234") << "a hair below counts as the number";
    EXPECT_EQ(V::createreal(-2500000.0L).alstekst(), "-2 500 000");
    EXPECT_EQ(V::createln(std::log(970200.0L)).alstekst(), "970 200");
    // 10^60 is 1000^20: twenty zero groups with a 1 on top, 21 in all.
    V big = V::createln(60 * std::log(10.0L)); // 10^60, through the shifted groups
    big.normaliseer();
    EXPECT_EQ(big.groepen.size(), 21u);
    EXPECT_EQ(big.groepen.back(), 1);
    EXPECT_THROW(V::createreal(1e310L), RangeError) << "beyond the table of powers of 1000";
    EXPECT_THROW(V::createln(1e6L), RangeError);
}

TEST(BigInteger, OverflowAndRangeFaults)
{
    // 999 · 3000000 = 2997000000, above the int32 maximum of 2147483647.
    EXPECT_THROW(V::createtimesint(V::createint(999), 0, 3000000), IntOverflowError);
    V wide = V::createint(1);
    // The group is set directly to a value far above 999, so that adding 999 gives 2147483999 and
    // passes the int32 maximum.
    wide.groepen = {2147483000, 0};
    EXPECT_THROW(V::createsum(wide, V::createint(999)), IntOverflowError);
    EXPECT_THROW(V::createtimesint(V::createint(5), -1, 2), RangeError);
    V beyond = V::createint(1);
    // 120 groups are too many for logaritme, while the 53 groups of 100! above still work.
    beyond.groepen.assign(120, 1);
    EXPECT_THROW(beyond.logaritme(), RangeError);
}
