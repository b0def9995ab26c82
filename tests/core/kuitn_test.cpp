/*
 * Checks the selector of k positions out of n by turning its flags into strings of ones and zeros.
 * A walk begins with start(k), which sets the first selection, and volgende() moves to the next
 * one until it returns false. The patterns gathered that way are compared with a brute-force count
 * over binary numbers. The last test steps through the chosen positions inside one selection.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "core/errors.h"
#include "core/kuitn.h"

using namespace pm;

namespace {

QString patroon(const t_k_uit_n& s)
{
    QString p;
    for (std::int32_t g : s.gekozen)
        p += QChar(g ? '1' : '0');
    return p;
}

QStringList alleKeuzes(std::int32_t n, std::int32_t k)
{
    t_k_uit_n s(n);
    s.start(k);
    QStringList uit{patroon(s)};
    while (s.volgende())
        uit << patroon(s);
    return uit;
}

// Every n-digit pattern with k ones, from high to low read as a binary number.
QStringList doorTellen(int n, int k)
{
    QStringList uit;
    // Counting down from 2^n - 1 and printing the high bit first gives the order of the walk: for
    // n = 4 and k = 2, 12 (1100) comes first and 3 (0011) last.
    for (int v = (1 << n) - 1; v >= 0; --v) {
        QString p;
        for (int i = n - 1; i >= 0; --i)
            p += QChar((v >> i) & 1 ? '1' : '0');
        if (p.count(QChar('1')) == k)
            uit << p;
    }
    return uit;
}

} // namespace

TEST(KUitN, TwoOfFourInOrder)
{
    EXPECT_EQ(alleKeuzes(4, 2), (QStringList{"1100", "1010", "1001", "0110", "0101", "0011"}));
    t_k_uit_n s(4);
    s.start(2);
    EXPECT_EQ(s.khoog, 1);
    EXPECT_EQ(s.nhoog, 3);
    while (s.volgende()) {
    }
    EXPECT_EQ(patroon(s), QStringLiteral("0011"));
}

TEST(KUitN, EverySelectionOnceAgainstCounting)
{
    for (int n = 1; n <= 7; ++n)
        for (int k = 0; k <= n; ++k)
            EXPECT_EQ(alleKeuzes(n, k), doorTellen(n, k)) << k << " of " << n;
}

TEST(KUitN, AllOrNothingSelected)
{
    t_k_uit_n s(3);
    s.start(3);
    // With k equal to n there is one pattern, so the first step fails and leaves 111 in place.
    EXPECT_FALSE(s.volgende());
    EXPECT_EQ(patroon(s), QStringLiteral("111"));

    t_k_uit_n leeg(0);
    leeg.start(0);
    EXPECT_FALSE(leeg.volgende());
    EXPECT_EQ(leeg.eerstgekozen(), -1);

    EXPECT_THROW(t_k_uit_n(-1), RangeError);
    EXPECT_THROW(s.start(4), RangeError);
}

TEST(KUitN, WalkOverTheSelectedPositions)
{
    t_k_uit_n s(4);
    s.start(2);
    s.volgende();
    s.volgende();
    s.volgende();
    s.volgende(); // 0101
    ASSERT_EQ(patroon(s), QStringLiteral("0101"));
    s.eerste();
    EXPECT_EQ(s.huidig, 1);
    EXPECT_TRUE(s.verder());
    EXPECT_EQ(s.huidig, 3);
    EXPECT_FALSE(s.verder());
    EXPECT_EQ(s.huidig, 4);

    EXPECT_EQ(s.eerstgekozen(), 1);
    EXPECT_EQ(s.nagekozen(1), 3);
    EXPECT_EQ(s.nagekozen(3), -1);
    // Asking after -1 searches from position 0, so the answer equals eerstgekozen().
    EXPECT_EQ(s.nagekozen(-1), 1);

    s.start(0);
    EXPECT_EQ(s.eerstgekozen(), -1);
    s.eerste();
    EXPECT_EQ(s.huidig, 4); // past the end, as after the last position
}
