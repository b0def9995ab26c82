// The typing-prediction game: what forty training digits teach, the prediction rule, the
// score of a turn, and the tally's scrolling by whole lines.
#include <gtest/gtest.h>

#include "experiments/leren.h"

using namespace pm;

namespace {

QString times(const QString& s, int n)
{
    QString r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// Looks in the table that all tleren objects share, so the result belongs to the latest training.
// An unknown text fails the test but still returns a valid entry, as a reference cannot be empty.
const tcombinatie& combination(const char* text)
{
    for (const tcombinatie& c : combinaties())
        if (c.tekst == QString::fromLatin1(text))
            return c;
    ADD_FAILURE() << text;
    return combinaties()[0];
}

} // namespace

TEST(TypingPrediction, TrainingCountsAndProbabilities)
{
    struct Row {
        const char* combination;
        int count, ones;
        double probability;
    };
    // Forty digits give 37 groups of three with a digit after them: 001 occurs 10 times, the other
    // three 9 times each. The probabilities fit a start at 0.5 that moves 15 % of the way to each
    // digit that follows: 1 - 0.5 x 0.85^10 = 0.9016 and 0.5 x 0.85^9 = 0.1158.
    const Row rows[] = {{"001", 10, 10, 0.9016}, {"100", 9, 9, 0.8842}, {"110", 9, 0, 0.1158},
                        {"011", 9, 0, 0.1158},   {"000", 0, 0, 0.5},    {"111", 0, 0, 0.5},
                        {"010", 0, 0, 0.5},      {"101", 0, 0, 0.5}};
    tleren m;
    m.startleren(times(QStringLiteral("0011"), 10));
    for (const Row& r : rows) {
        const tcombinatie& c = combination(r.combination);
        EXPECT_EQ(c.aantal, r.count) << r.combination;
        EXPECT_EQ(c.aantal1, r.ones) << r.combination;
        EXPECT_NEAR(static_cast<double>(c.kans), r.probability, 5e-5) << r.combination;
    }
    // The last three digits are 011, whose probability of a 1 is 0.1158, below a half.
    EXPECT_EQ(m.huidigevoorspelling, '0') << "after 0, 1, 1";
    EXPECT_EQ(m.voorspellingen[1], '0');

    m.startleren(times(QStringLiteral("01"), 20));
    // By the same rule 19 times a 1 after 010 gives 0.9772, and 18 times a 0 after 101 gives
    // 0.0268.
    EXPECT_EQ(combination("010").aantal, 19);
    EXPECT_NEAR(static_cast<double>(combination("010").kans), 0.9772, 5e-5);
    EXPECT_NEAR(static_cast<double>(combination("101").kans), 0.0268, 5e-5);
    EXPECT_EQ(combination("001").aantal, 0) << "the table starts afresh";
    EXPECT_EQ(m.huidigevoorspelling, '0') << "after 1, 0, 1";
}

TEST(TypingPrediction, TurnsScoreAgainstThePredictionShown)
{
    tleren m;
    m.startleren(times(QStringLiteral("0011"), 10));
    // Before the first turn there is nothing to divide by, so dots stand in for the percentage.
    EXPECT_EQ(m.percentage(), ".....");
    m.beurt('0'); // the prediction was 0
    EXPECT_EQ(m.percentage(), "100.0 %");
    EXPECT_EQ(m.scorehistorie[1], 1);
    tleren n;
    // The same training gives the same prediction, 0, so a typed 1 is a miss.
    n.startleren(times(QStringLiteral("0011"), 10));
    n.beurt('1');
    EXPECT_EQ(n.percentage(), "0.0 %");
    // A combination not yet seen (probability 0.5) predicts 0.
    EXPECT_EQ(tleren::voorspel({1, 1, 1}), '0');
}

TEST(TypingPrediction, TallyScrollsByWholeLines)
{
    // 20 digits a line, 3 lines of 4h below a header of 2h.
    const int w = 10, h = 10;
    // A line takes F = 21 places. Below the header 150 - 20 = 130 pixels remain, enough for three
    // lines of 40.
    const tturfindeling a = turfindeling(330, 150, w, h, 100, 0);
    EXPECT_EQ(a.F, 21);
    EXPECT_EQ(a.regels, 3);
    EXPECT_EQ(a.eerste, 0);
    // Three lines hold the numbers 0 to 62, so 63 is the first that needs a fourth line and makes
    // the tally drop 21 at once.
    const tturfindeling b = turfindeling(330, 150, w, h, 100, 62);
    EXPECT_EQ(b.eerste, 0) << "the third line still fits";
    const tturfindeling c = turfindeling(330, 150, w, h, 100, 63);
    EXPECT_EQ(c.eerste, 21) << "the oldest line leaves";
    EXPECT_EQ(c.regely(63), 2 * 4 * h + 2 * h) << "the next digit on the last line";
    EXPECT_EQ(c.kolomx(63), w + 100);
}
