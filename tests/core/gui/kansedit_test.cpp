// The exact-value spin edit: by default it keeps what code sets; in the rounding mode every
// value, set, typed or stepped, is rounded to its decimals and brought into its range.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/gui/kansedit.h"

namespace pm {
namespace {

// Each case sets one value on a fresh edit with the range 0.01 to 10 and checks both the stored
// value and the text, which must agree to the same number of decimals.
TEST(Kansedit, RoundingModeKeepsWhatItShows)
{
    struct geval {
        const char* naam;
        int decimalen;
        long double gezet;
        long double verwacht;
    };
    const geval gevallen[] = {
        {"rounded to two decimals", 2, 0.123456L, 0.12L},
        {"half a hundredth up", 2, 0.125001L, 0.13L},
        {"above the maximum", 2, 20, 10},
        {"below the minimum", 2, -1, 0.01L},
        {"a kept mean of five decimals", 5, 3.1415926L, 3.14159L},
        {"whole numbers", 0, 2.6L, 3},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tkansedit e;
        e.setRange(0.01L, 10);
        e.setDecimals(g.decimalen);
        e.setRounding(true);
        e.setValue(g.gezet);
        // Compared as doubles with a small tolerance, since a decimal fraction such as 0.12 has no
        // exact binary form.
        EXPECT_NEAR(static_cast<double>(e.value()), static_cast<double>(g.verwacht), 1e-15);
        EXPECT_EQ(e.findChild<QLineEdit*>()->text(),
                  QString::number(static_cast<double>(g.verwacht), 'f', g.decimalen));
    }
}

TEST(Kansedit, WithoutRoundingCodeValuesStayExact)
{
    tkansedit e;
    e.setRange(0, 1);
    e.setDecimals(2);
    e.setValue(0.123456L);
    // Two decimals are set, yet 0.123456 comes back whole: without the rounding mode the decimals
    // do not touch a value set by code.
    EXPECT_EQ(e.value(), 0.123456L);
}

TEST(Kansedit, TypingAndSteppingInRoundingMode)
{
    tkansedit e;
    e.setRange(0.01L, 10);
    e.setDecimals(2);
    e.setStep(0.01L);
    e.setRounding(true);
    e.setValue(5);
    QLineEdit* regel = e.findChild<QLineEdit*>();
    ASSERT_NE(regel, nullptr);
    regel->selectAll();
    QTest::keyClick(regel, Qt::Key_Backspace);
    EXPECT_EQ(e.value(), 0.01L); // an empty text is 0, brought into the range
    QTest::keyClicks(regel, QStringLiteral("0.129"));
    // The keys arrive one at a time, passing through shorter texts such as 0.1; the full text
    // 0.129 gives 0.13, and one step of 0.01 then makes it 0.14.
    EXPECT_NEAR(static_cast<double>(e.value()), 0.13, 1e-15);
    e.stepBy(1);
    EXPECT_NEAR(static_cast<double>(e.value()), 0.14, 1e-15);
    // Narrowing the range also acts on the value already there: 0.14 lies below the new minimum
    // and becomes 0.5.
    e.setRange(0.5L, 10);
    EXPECT_EQ(e.value(), 0.5L);
}

// The minimum decides whether a minus can be typed. With a minimum of 0 the sign is dropped and
// the digits still count, so "-4" gives 4 and not the minimum.
TEST(Kansedit, ANegativeNumberIsTypedFromItsSignOnWhereTheRangeHasOne)
{
    struct geval {
        const char* naam;
        long double minimum;
        const char* getypt;
        long double verwacht;
    };
    const geval gevallen[] = {
        {"a negative mean", -1000000, "-20.5", -20.5L},
        {"a sign and a decimal point first", -10, "-.25", -0.25L},
        {"a plus sign", -10, "+3", 3},
        {"no minus below a minimum of 0", 0, "-4", 4},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tkansedit e;
        e.setRange(g.minimum, 1000000);
        // 7 is none of the expected results, so typing that had no effect would show up.
        e.setValue(7);
        QLineEdit* regel = e.findChild<QLineEdit*>();
        ASSERT_NE(regel, nullptr);
        regel->selectAll();
        QTest::keyClicks(regel, QString::fromLatin1(g.getypt));
        EXPECT_EQ(e.value(), g.verwacht);
    }
}

} // namespace
} // namespace pm
