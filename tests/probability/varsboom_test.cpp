// The regular tree's model: building, typed probabilities, complements and display texts.
#include <gtest/gtest.h>

#include "boomfixture.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::blad;
using test::dimensies;
using test::tak;
using test::typ;
using test::vasteboom;

TEST(RegularTree, DefaultTreeHasTwoStepsOfAAndB)
{
    auto b = vasteboom();
    EXPECT_TRUE(b->geldig);
    EXPECT_TRUE(b->geenkansen);
    // Asserted rather than expected, because the tak and blad calls below index into these
    // children.
    ASSERT_EQ(b->wortel->kinderen.size(), 2u);
    EXPECT_EQ(tak(*b, 0).naam, "A");
    EXPECT_EQ(tak(*b, 1).naam, "B");
    EXPECT_EQ(tak(*b, 0).kansweergave, "1/2");
    EXPECT_TRUE(tak(*b, 0).isbreuk);
    const char* uitkomsten[2][2] = {{"AA", "AB"}, {"BA", "BB"}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const ttak& l = blad(*b, {i, j});
            SCOPED_TRACE(uitkomsten[i][j]);
            EXPECT_EQ(l.uitkomst, uitkomsten[i][j]);
            // Exact comparison is possible because 1/2 x 1/2 has an exact binary value; 0.25 of
            // the 1000 cases gives the "250" checked next.
            EXPECT_EQ(l.padkans, 0.25L);
            EXPECT_EQ(l.aantaltekst, "250");
            EXPECT_TRUE(l.kinderen.empty());
        }
    // The second step shows the first step's names.
    EXPECT_EQ(blad(*b, {1, 0}).naam, "A");
    EXPECT_EQ(blad(*b, {0, 1}).naam, "B");
    // Widest count text "1000" (28) + 10, then + 10.
    EXPECT_EQ(b->hokjesbreedte, 48);
}

TEST(RegularTree, NamesRepeatAsTheirFirstLetter)
{
    auto b = vasteboom();
    tak(*b, 0).naam = "Head";
    tak(*b, 1).naam = "";
    // The names were written straight into the first step's nodes, so the deeper steps still hold
    // the old letters until this copies them down. The empty name falls back to the letter of its
    // position, "B", and "Head" is repeated below and in the outcomes as "H".
    b->wortel->kopieertakken(*b->wortel);
    EXPECT_EQ(tak(*b, 1).naam, "B");
    EXPECT_EQ(blad(*b, {1, 0}).naam, "H");
    EXPECT_EQ(blad(*b, {0, 0}).uitkomst, "HH");
    EXPECT_EQ(blad(*b, {1, 0}).uitkomst, "BH");
}

// Two steps of three branches, "1/4" typed for the first: 1/4 + 1/3 = 7/12 leaves 5/12.
class ThreeBranches : public ::testing::Test {
protected:
    // The number of branches is set before "1/4" is typed, because changing it resets the
    // probabilities to equal parts. GoogleTest makes a new fixture for each test, so a test may
    // change the tree freely.
    void SetUp() override
    {
        b = vasteboom();
        b->geenkansen = false;
        dimensies(*b, 2, 3);
        typ(*b, 0, "1/4");
    }
    std::unique_ptr<tboom> b;
};

TEST_F(ThreeBranches, LastBranchIsTheExactComplement)
{
    const ttak& c = tak(*b, 2);
    EXPECT_TRUE(c.isbreuk);
    EXPECT_EQ(c.teller, 5);
    EXPECT_EQ(c.noemer, 12);
    // Exact equality asks for a single division of the whole numbers 5 and 12; one minus a rounded
    // sum could differ in the last bit.
    EXPECT_EQ(c.kans, 5.0L / 12.0L);
}

TEST_F(ThreeBranches, FirstStepTextsInFractionsAndPercentage)
{
    EXPECT_EQ(tak(*b, 0).kansweergave, "1/4");
    EXPECT_EQ(tak(*b, 1).kansweergave, "1/3");
    EXPECT_EQ(tak(*b, 2).kansweergave, "5/12");
    // The flag alone changes no text that was already made; berekenteksten has to run again. 5/12
    // then becomes 41.67 after rounding to two decimals, while 25 loses its zeros.
    b->procenten = true;
    b->wortel->berekenteksten();
    EXPECT_EQ(tak(*b, 0).kansweergave, "25 %");
    EXPECT_EQ(tak(*b, 1).kansweergave, "33.33 %");
    EXPECT_EQ(tak(*b, 2).kansweergave, "41.67 %");
}

TEST_F(ThreeBranches, CountsKeepDecimalsBySize)
{
    // An initializer_list does not own its numbers. Their arrays live as long as rijen because the
    // rows are aggregates; with a constructor in Rij, pad would dangle after the initialisation.
    struct Rij {
        std::initializer_list<int> pad;
        const char* tekst;
    };
    // Each path lists child indexes from the root. With 1/4, 1/3 and 5/12, path {0, 2} gives 1000
    // x 1/4 x 5/12 = 104.17, shown as "104.2".
    const Rij rijen[] = {{{0, 0}, "62.5"}, {{0, 2}, "104.2"}, {{1, 1}, "111.1"}, {{1, 2}, "138.9"}, {{2, 2}, "173.6"}};
    for (const auto& r : rijen)
        EXPECT_EQ(blad(*b, r.pad).aantaltekst, r.tekst);
    b->aantal = 10;
    // The counts in the tree start from the root's verwacht, so it is changed together with
    // aantal. Ten cases give 10 x 5/48 = 1.0417 with two decimals, and one case gives 1/3 with
    // three.
    b->wortel->verwacht = 10;
    b->wortel->berekenteksten();
    EXPECT_EQ(blad(*b, {0, 2}).aantaltekst, "1.04");
    b->aantal = 1;
    b->wortel->verwacht = 1;
    b->wortel->berekenteksten();
    EXPECT_EQ(blad(*b, {1}).aantaltekst, "0.333");
}

TEST_F(ThreeBranches, CountBoxesWidenButNeverShrink)
{
    // Read before the count grows, so that the comparison below proves a real widening and not a
    // box that was 73 wide from the start.
    const int breed = b->hokjesbreedte;
    b->aantal = 123456789;
    b->wortel->verwacht = b->aantal;
    b->wortel->berekenteksten();
    // "123456789" at 7 pixels a character, + 10.
    EXPECT_EQ(b->hokjesbreedte, 73);
    EXPECT_GT(b->hokjesbreedte, breed);
    b->aantal = 1;
    b->wortel->verwacht = 1;
    b->wortel->berekenteksten();
    EXPECT_EQ(b->hokjesbreedte, 73);
}

TEST_F(ThreeBranches, DecimalEntryMakesTheComplementADecimal)
{
    typ(*b, 0, "0.3");
    const ttak& c = tak(*b, 2);
    EXPECT_FALSE(c.isbreuk);
    // The sum is written in the same grouping, 1 - (a + b), since the comparison is exact and
    // another order of rounding could give a different last bit.
    EXPECT_EQ(c.kans, 1 - (0.3L + 1.0L / 3.0L));
    EXPECT_EQ(c.kansweergave, "0.367");
    EXPECT_EQ(tak(*b, 0).kansweergave, "0.3");
}

TEST_F(ThreeBranches, TypingForTheLastBranchChangesTheFirst)
{
    // With the last branch fixed at 1/2 and the middle one still 1/3, the first takes the rest: 1
    // - 5/6 = 1/6. So the branch that gives way is another one than the branch typed for.
    typ(*b, 2, "1/2");
    EXPECT_EQ(tak(*b, 0).teller, 1);
    EXPECT_EQ(tak(*b, 0).noemer, 6);
    EXPECT_EQ(tak(*b, 2).kansweergave, "1/2");
}

TEST(RegularTree, PercentFractionKeepsTheHundredInItsDenominator)
{
    auto b = vasteboom();
    b->geenkansen = false;
    // The percent sign multiplies the denominator by 100, so 1/2% is stored as 1/200 and its
    // complement stays the exact 199/200. The typed text is kept apart in kanstekst, while
    // kansweergave shows the stored fraction.
    typ(*b, 0, "1/2%");
    const ttak& a = tak(*b, 0);
    EXPECT_EQ(a.kans, 0.005L);
    EXPECT_TRUE(a.inprocenten);
    EXPECT_EQ(a.kansweergave, "1/200");
    EXPECT_EQ(a.kanstekst, "1/2%");
    EXPECT_EQ(tak(*b, 1).teller, 199);
    EXPECT_EQ(tak(*b, 1).noemer, 200);
    EXPECT_TRUE(tak(*b, 1).isbreuk);
}

TEST(RegularTree, ExactSumPastInt32BecomesADecimalComplement)
{
    auto b = vasteboom();
    b->geenkansen = false;
    dimensies(*b, 1, 3);
    // The exact sum is 131040/4292870399, which cannot be reduced, and that denominator is past
    // the int32 limit of 2147483647. The complement is therefore taken in floating point and loses
    // its fraction, while the typed entries remain valid.
    typ(*b, 0, "1/65521");
    typ(*b, 1, "1/65519");
    const ttak& c = tak(*b, 2);
    EXPECT_FALSE(c.isbreuk);
    EXPECT_EQ(c.kans, 1 - (1.0L / 65521 + 1.0L / 65519));
    EXPECT_NEAR(static_cast<double>(c.kans), 0.9999695, 1e-7);
    EXPECT_TRUE(tak(*b, 1).geldig);
}

TEST(RegularTree, MixedFractionAndDecimalComplementIsTheRealSum)
{
    auto b = vasteboom();
    b->geenkansen = false;
    dimensies(*b, 1, 3);
    // 0.25 equals 1/4, but an entry typed as a decimal counts as a decimal, and one decimal among
    // the branches is enough to make the complement one.
    typ(*b, 0, "0.25");
    typ(*b, 1, "1/3");
    EXPECT_FALSE(tak(*b, 2).isbreuk);
    EXPECT_EQ(tak(*b, 2).kans, 1 - (0.25L + 1.0L / 3.0L));
}

TEST(RegularTree, PercentDecimalComplementTakesThePercentFlag)
{
    auto b = vasteboom();
    b->geenkansen = false;
    typ(*b, 0, "30%");
    EXPECT_EQ(tak(*b, 1).kans, 1 - 0.3L);
    EXPECT_TRUE(tak(*b, 1).inprocenten);
    EXPECT_FALSE(tak(*b, 1).isbreuk);
}

TEST(RegularTree, ComplementPastOneIsShownNegative)
{
    auto b = vasteboom();
    b->geenkansen = false;
    dimensies(*b, 1, 3);
    // 1/2 + 2/3 = 7/6, so the last branch becomes 1 - 7/6 = -1/6. The result is not clamped to
    // zero, which lets the user see that the entries add up to too much.
    typ(*b, 0, "1/2");
    typ(*b, 1, "2/3");
    EXPECT_EQ(tak(*b, 2).kansweergave, "-1/6");
}

// Typed texts in both modes: what a valid one gives, and that a refused one changes nothing
// but the branch's valid flag.
TEST(RegularTree, ProbabilityEntries)
{
    // For a refused text the loop reads just geldig, so the other values in such a row have no
    // effect; teller and noemer count for fractions alone.
    struct Rij {
        const char* naam;
        const char* tekst;
        bool procentmodus;
        bool geldig;
        long double kans;
        bool isbreuk;
        std::int32_t teller, noemer;
    };
    // The row with 30000000 fits in int32 as typed, but the percent's hundred makes it 3000000000,
    // past 2147483647.
    const Rij rijen[] = {
        {"whole number in Percentage is a percentage", "25", true, true, 0.25L, false, 0, 0},
        {"whole number in Fractions is refused", "25", false, false, 0, false, 0, 0},
        {"1.5 in Percentage is divided by 100", "1.5", true, true, 0.015L, false, 0, 0},
        {"150 in Percentage is refused", "150", true, false, 0, false, 0, 0},
        {"1.5 in Fractions is refused", "1.5", false, false, 0, false, 0, 0},
        {"zero numerator", "0/5", false, true, 0, true, 0, 5},
        {"sign and blanks skipped", "-1 / 4", false, true, 0.25L, true, 1, 4},
        {"comma decimal", "0,125", false, true, 0.125L, false, 0, 0},
        {"percent sign", "12.5%", false, true, 0.125L, false, 0, 0},
        {"zero denominator", "3/0", false, false, 0, false, 0, 0},
        {"numerator past int32", "99999999999/3", false, false, 0, false, 0, 0},
        {"denominator past int32 with the percent's hundred", "1/30000000%", false, false, 0, false, 0, 0},
        {"no number", "abc", false, false, 0, false, 0, 0},
        {"empty", "", true, false, 0, false, 0, 0},
        {"above one", "5/4", false, false, 0, false, 0, 0},
        {"unreduced fraction stays as typed", "2/4", false, true, 0.5L, true, 2, 4},
    };
    for (const auto& r : rijen) {
        SCOPED_TRACE(r.naam);
        auto b = vasteboom();
        b->geenkansen = false;
        b->procenten = r.procentmodus;
        dimensies(*b, 1, 3);
        // The first branch keeps its 1/3 and the last becomes 1 - (1/3 + 1/6) = 1/2, so a refused
        // entry that still leaked into the tree would show in either of them.
        typ(*b, 1, "1/6");
        // t is a reference and shows the node as it is after zetkans; the values to compare with
        // must therefore be copied before that call.
        const ttak& t = tak(*b, 0);
        const long double kans0 = t.kans;
        const QString tekst0 = t.kanstekst;
        const long double kans2 = tak(*b, 2).kans;

        tak(*b, 0).zetkans(QString::fromUtf8(r.tekst), r.procentmodus);
        EXPECT_EQ(t.geldig, r.geldig);
        if (!r.geldig) {
            EXPECT_EQ(t.kans, kans0);
            EXPECT_EQ(t.kanstekst, tekst0);
            EXPECT_TRUE(t.isbreuk);
            EXPECT_EQ(t.teller, 1);
            EXPECT_EQ(t.noemer, 3);
            // A refused entry must not set off a new complement either.
            EXPECT_EQ(tak(*b, 2).kans, kans2);
            continue;
        }
        EXPECT_EQ(t.kans, r.kans);
        EXPECT_EQ(t.isbreuk, r.isbreuk);
        EXPECT_EQ(t.kanstekst, QString::fromUtf8(r.tekst));
        if (r.isbreuk) {
            EXPECT_EQ(t.teller, r.teller);
            EXPECT_EQ(t.noemer, r.noemer);
        } else {
            // A decimal leaves the fraction fields as they were.
            EXPECT_EQ(t.teller, 1);
            EXPECT_EQ(t.noemer, 3);
        }
    }
}

TEST(RegularTree, ChangingStepsKeepsTheFirstStepChangingBranchesResetsIt)
{
    auto b = vasteboom();
    b->geenkansen = false;
    tak(*b, 0).naam = "Head";
    typ(*b, 0, "1/3");
    // The number of branches stays 2, so the name and the typed 1/3 of the first step survive and
    // are carried into the added third step.
    dimensies(*b, 3, 2);
    EXPECT_EQ(tak(*b, 0).naam, "Head");
    EXPECT_EQ(tak(*b, 0).kansweergave, "1/3");
    EXPECT_EQ(tak(*b, 1).kansweergave, "2/3");
    EXPECT_EQ(blad(*b, {0, 0, 0}).uitkomst, "HHH");
    // Multiplied from the root down, (2/3 x 2/3) x 1/3, because the comparison is exact and
    // depends on the order of rounding.
    EXPECT_EQ(blad(*b, {1, 1, 0}).padkans, (2.0L / 3) * (2.0L / 3) * (1.0L / 3));

    // Going from 2 to 3 branches discards the typed 1/3 and gives all three branches 1/3; names
    // that exist are kept and the new branch gets its letter.
    dimensies(*b, 3, 3);
    ASSERT_EQ(b->wortel->kinderen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tak(*b, i).teller, 1);
        EXPECT_EQ(tak(*b, i).noemer, 3);
        EXPECT_TRUE(tak(*b, i).isbreuk);
    }
    EXPECT_EQ(tak(*b, 0).naam, "Head");
    EXPECT_EQ(tak(*b, 2).naam, "C");
}

TEST(RegularTree, BuildingRuleIsStepsToThePowerOfBranches)
{
    struct Rij {
        int stappen, takken;
        bool gebouwd;
        int uitkomsten;
    };
    // The rows tell two powers apart. Five steps of three branches have 3^5 = 243 outcomes and are
    // built, since 5^3 = 125; three steps of five branches have 125 outcomes but are refused,
    // since 3^5 = 243.
    const Rij rijen[] = {{6, 2, true, 64}, {5, 3, true, 243}, {1, 6, true, 6}, {3, 5, false, 0}, {4, 4, false, 0}};
    for (const auto& r : rijen) {
        SCOPED_TRACE(testing::Message() << r.stappen << " x " << r.takken);
        auto b = vasteboom();
        dimensies(*b, r.stappen, r.takken);
        EXPECT_EQ(b->geldig, r.gebouwd);
        if (r.gebouwd) {
            int n = 0;
            // A std::function captured by reference lets the lambda call itself; nodes without
            // children are counted as outcomes.
            std::function<void(const ttak&)> tel = [&](const ttak& t) {
                if (t.kinderen.empty())
                    ++n;
                for (const auto& k : t.kinderen)
                    tel(*k);
            };
            tel(*b->wortel);
            EXPECT_EQ(n, r.uitkomsten);
        } else {
            EXPECT_EQ(b->boodschap, "Too many branches");
            // The nodes of the default tree stay.
            EXPECT_EQ(b->wortel->kinderen.size(), 2u);
            EXPECT_EQ(blad(*b, {1, 1}).uitkomst, "BB");
            // gebouwdestappen goes with the nodes that exist, not with the refused number of
            // steps.
            EXPECT_EQ(b->gebouwdestappen, 2);
        }
    }
    EXPECT_EQ(intmacht(0, 7), 1);
    // The first argument is the exponent and the second the base: 5^3 = 125, not 3^5.
    EXPECT_EQ(intmacht(3, 5), 125);
    EXPECT_THROW(intmacht(40, 2), std::exception);
}

TEST(RegularTree, PrintCopyIsDeepAndPointsAtTheWindowTree)
{
    auto b = vasteboom();
    b->geenkansen = false;
    b->stapnaam = "Throw ";
    typ(*b, 0, "1/3");
    // The copy refers back to the window's tree, so b must outlive it; as locals are destroyed in
    // reverse order, that holds here.
    auto k = tboom::kopie(*b);
    EXPECT_EQ(&k->venster(), b.get());
    EXPECT_EQ(k->venster().stapnaam, "Throw ");
    EXPECT_EQ(k->bitmap, nullptr);
    EXPECT_EQ(tak(*k, 1).kansweergave, "2/3");
    // Copied nodes must name the copy as their owner, at the first step and at the leaves alike,
    // or they would still be tied to the source tree.
    EXPECT_EQ(tak(*k, 1).eigenaar, k.get());
    EXPECT_EQ(blad(*k, {1, 1}).eigenaar, k.get());
    EXPECT_NE(&tak(*k, 0), &tak(*b, 0));
    // A copy of a copy still reads the window's tree.
    auto kk = tboom::kopie(*k);
    EXPECT_EQ(&kk->venster(), b.get());
    // Rebuilding the copy, as the printing does, leaves the window's tree alone.
    k->maakboom();
    typ(*k, 0, "1/4");
    EXPECT_EQ(tak(*b, 0).kansweergave, "1/3");
}

} // namespace
} // namespace pm
