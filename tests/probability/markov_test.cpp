// The Markov and Leslie model: the examples, the preparation step, powers, the vector sequence
// and the choice of a next state.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "probability/varsmarkov.h"

namespace pm::varsmarkov {
namespace {

// One expected matrix cell. The row is the state gone to and the column the state left, so {2, 1,
// 0.5L} means from state 1 to state 2 with 0.5, and it is a column that adds up to 1.
struct Cel {
    int naar, van;
    long double w;
};

// Sums rows 1 to dimensie; row 0 belongs to no state and is left out.
long double kolomsom(const tmatrix& m, int j)
{
    long double s = 0;
    for (int i = 1; i <= m.dimensie; ++i)
        s += m.cel(i, j);
    return s;
}

TEST(MarkovExamples, MarkovFourHasTheSixCellsAndTheirArrows)
{
    auto m = tmatrix::markovvoorbeeld(4);
    EXPECT_EQ(m->naam, "Markov4");
    const std::vector<Cel> cellen = {{2, 1, 0.5L}, {3, 1, 0.5L}, {1, 2, 0.5L}, {4, 2, 0.5L}, {3, 3, 1}, {4, 4, 1}};
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            // A cell that is not in the list must be 0, and that includes row 0 and column 0,
            // which have no arrow and are therefore skipped in the arrow checks.
            long double verwacht = 0;
            for (const Cel& c : cellen)
                if (c.naar == i && c.van == j)
                    verwacht = c.w;
            EXPECT_EQ(m->cel(i, j), verwacht) << i << " <- " << j;
            if (i >= 1 && j >= 1) {
                EXPECT_EQ(m->pijl(i, j).kans, verwacht) << "arrow " << i << " <- " << j;
                EXPECT_EQ(m->pijl(i, j).van, j);
                EXPECT_EQ(m->pijl(i, j).naar, i);
            }
        }
    // Indexed by state, so the entry in slot 0 is not read.
    const std::uint8_t kanten[] = {2, 1, 1, 0, 0};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(m->toestanden[i].tokenkant, kanten[i]) << "state " << i;
    EXPECT_EQ(m->toestandnamen, QStringList({"", "A", "B", "C", "D"}));
    EXPECT_EQ(m->commentaar, QStringList{"Comments"});
    EXPECT_EQ(m->vectornaam, "V");
}

TEST(MarkovExamples, ColumnSumsOfTheExamples)
{
    struct Rij {
        const char* naam;
        std::unique_ptr<tmatrix> m;
        std::vector<long double> sommen;
        bool markov;
    };
    Rij rijen[] = {
        {"Markov 5", tmatrix::markovvoorbeeld(5), {1, 1, 1, 1, 1}, true},
        {"Markov 6", tmatrix::markovvoorbeeld(6), {1, 1, 1, 1, 1, 1}, true},
        {"Markov 7", tmatrix::markovvoorbeeld(7), {1, 1, 1, 1, 1, 1, 1}, true},
        {"Markov 8", tmatrix::markovvoorbeeld(8), {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"identity of 3", tmatrix::markovvoorbeeld(3), {1, 1, 1}, true},
        {"Leslie 4", tmatrix::leslievoorbeeld(4), {0.5L, 0.6L, 0.7L, 1.1L}, false},
        {"Leslie 2", tmatrix::leslievoorbeeld(2), {0.5L, 1.1L}, false},
    };
    for (Rij& r : rijen) {
        SCOPED_TRACE(r.naam);
        // Guards the reading of sommen[j - 1] in the loop below.
        ASSERT_EQ(r.m->dimensie, static_cast<int>(r.sommen.size()));
        for (int j = 1; j <= r.m->dimensie; ++j)
            EXPECT_NEAR(static_cast<double>(kolomsom(*r.m, j)), static_cast<double>(r.sommen[j - 1]), 1e-15) << "column " << j;
        // ismarkov is judged by bereid, so it is read only after this call. The Leslie columns add
        // up to values such as 0.5 and 1.1, which makes them fail.
        r.m->bereid();
        EXPECT_EQ(r.m->ismarkov, r.markov);
    }
    EXPECT_EQ(tmatrix::leslievoorbeeld(4)->naam, "Leslie 4");
    EXPECT_EQ(tmatrix::markovvoorbeeld(8)->cel(5, 1), 0.25L);
    EXPECT_EQ(tmatrix::markovvoorbeeld(8)->cel(1, 1), 0);
}

TEST(MarkovExamples, FirstVectors)
{
    struct Rij {
        int n;
        std::vector<long double> w; // slots 1 to n
    };
    const Rij rijen[] = {
        {4, {0.5L, 0.5L, 0, 0}},
        {6, {0.5L, 0.5L, 0, 0, 0, 0}},
        {8, {0.25L, 0.25L, 0.25L, 0.25L, 0, 0, 0, 0}},
        {2, {1, 0}},
        {7, {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Rij& r : rijen) {
        // Both kinds of example start from the same first vector for a given size.
        for (const auto& m : {tmatrix::markovvoorbeeld(r.n), tmatrix::leslievoorbeeld(r.n)}) {
            ASSERT_TRUE(m->eerstevector);
            const auto& w = m->eerstevector->w;
            // Slot 0 is unused, slots 1 to n hold the states and slot n + 1 holds the sum.
            ASSERT_EQ(w.size(), static_cast<std::size_t>(r.n + 2));
            EXPECT_EQ(w[0], 0);
            for (int i = 1; i <= r.n; ++i)
                EXPECT_EQ(w[i], r.w[i - 1]) << m->naam.toStdString() << " slot " << i;
        }
    }
}

// A matrix of one column of typed values, the rest of the matrix the identity.
std::unique_ptr<tmatrix> kolom(const std::vector<long double>& waarden)
{
    // Starts from the example of the same size and overwrites column 1 completely. Use two or
    // three values: the example of size 4 has arrows of its own, such as 0.5 in cell (1, 2), so
    // the other columns would no longer be the identity.
    const int n = static_cast<int>(waarden.size());
    auto m = tmatrix::markovvoorbeeld(n);
    for (int i = 1; i <= n; ++i)
        m->zetcel(i, 1, waarden[i - 1]);
    return m;
}

// Reads the number with leesreeel, so that it carries the rounding of typed input and not that of
// a literal.
long double getypt(const char* tekst)
{
    long double x = 0;
    QString fout;
    EXPECT_TRUE(leesreeel(QString::fromLatin1(tekst), x, fout));
    return x;
}

TEST(MarkovPreparation, IsMarkov)
{
    // The typed column does not sum to exactly 1 in extended arithmetic; it is still Markov.
    ASSERT_NE(getypt("0.02") + getypt("0.53") + getypt("0.45"), 1.0L);
    struct Rij {
        const char* naam;
        std::vector<long double> kolom;
        bool markov;
    };
    // The tolerance lies between the rounding of typed decimals, which is accepted, and 1e-9,
    // which is not. Only the sum counts: 1.5 and -0.5 are each outside 0 to 1, yet the column
    // passes.
    const Rij rijen[] = {
        {"0.5 and 0.5", {0.5L, 0.5L}, true},
        {"summing to 0.75", {0.25L, 0.5L}, false},
        {"typed 0.02, 0.53, 0.45", {getypt("0.02"), getypt("0.53"), getypt("0.45")}, true},
        {"summing to 1 + 1e-9", {0.5L, 0.5L + 1e-9L}, false},
        {"1.5 and -0.5", {1.5L, -0.5L}, true},
    };
    for (const Rij& r : rijen) {
        auto m = kolom(r.kolom);
        m->bereid();
        EXPECT_EQ(m->ismarkov, r.markov) << r.naam;
        // kolomcum has the column first; its running sums begin with 0 in slot 0, and slot 1
        // equals the first cell.
        EXPECT_EQ(m->kolomcum[1][0], 0) << r.naam;
        EXPECT_EQ(m->kolomcum[1][1], r.kolom[0]) << r.naam;
        EXPECT_EQ(m->pijl(1, 1).kans, r.kolom[0]) << "the arrow follows its cell: " << r.naam;
    }
}

TEST(MarkovPreparation, VectorUsable)
{
    struct Rij {
        const char* naam;
        std::vector<long double> v;
        bool bruikbaar;
        std::vector<long double> cum;
    };
    // The running sums are divided by the total, so (1, 3) gives 1 / 4 = 0.25 and then 1. All
    // zeros leave nothing to divide by. (-1, 2) adds up to 1 but is refused because of its
    // negative entry. The sums of unusable vectors are not compared.
    const Rij rijen[] = {
        {"(1, 3)", {1, 3}, true, {0, 0.25L, 1}},
        {"(2, 2)", {2, 2}, true, {0, 0.5L, 1}},
        {"all zeros", {0, 0}, false, {0, 0, 0}},
        {"(-1, 2)", {-1, 2}, false, {0, -1, 1}},
    };
    for (const Rij& r : rijen) {
        auto m = tmatrix::markovvoorbeeld(2);
        m->eerstevector->w[1] = r.v[0];
        m->eerstevector->w[2] = r.v[1];
        m->bereid();
        EXPECT_EQ(m->vectorbruikbaar, r.bruikbaar) << r.naam;
        if (r.bruikbaar) {
            for (int k = 0; k <= 2; ++k)
                EXPECT_EQ(m->vectorcum[k], r.cum[k]) << r.naam << " running sum " << k;
        }
    }
}

TEST(MarkovPowers, PowersOfMarkovFour)
{
    auto m = tmatrix::markovvoorbeeld(4);
    std::vector<std::unique_ptr<tmatrix>> p;
    berekenmachten(*m, p);
    ASSERT_EQ(p.size(), 100u);
    // p[k] holds the power k + 1, so p[1] is the square. From 1 back to 1 goes by way of 2: 0.5 x
    // 0.5 = 0.25. From 1 to 3 takes 0.5 at once and then stays there.
    const std::vector<Cel> p2 = {{1, 1, 0.25L}, {3, 1, 0.5L}, {4, 1, 0.25L}, {2, 2, 0.25L}, {3, 2, 0.25L}, {4, 2, 0.5L}};
    for (const Cel& c : p2)
        EXPECT_EQ(p[1]->cel(c.naar, c.van), c.w) << "P2 " << c.naar << " <- " << c.van;
    // Third power: the 0.5 already in state 3 after two steps, plus 0.25 back in state 1 times
    // 0.5, gives 0.625.
    EXPECT_EQ(p[2]->cel(3, 1), 0.625L);
    EXPECT_EQ(p[0]->cel(2, 1), 0.5L);
    // Every power of a Markov matrix is one, and the absorbing states keep all in the end.
    for (int j = 1; j <= 4; ++j)
        EXPECT_NEAR(static_cast<double>(kolomsom(*p[99], j)), 1.0, 1e-12);
    // A return to state 1 takes two steps with 0.25, so after 100 steps 0.25 to the power 50 is
    // left.
    EXPECT_NEAR(static_cast<double>(p[99]->cel(1, 1)), 0.0, 1e-12);
    EXPECT_EQ(p[99]->toestandnamen, m->toestandnamen);
}

TEST(MarkovVectors, SequenceOfMarkovFourAndLeslieFour)
{
    struct Rij {
        const char* naam;
        std::unique_ptr<tmatrix> m;
        std::vector<std::vector<long double>> v; // V1, V2 ... with the sum last
    };
    Rij rijen[] = {
        {"Markov4", tmatrix::markovvoorbeeld(4),
         {{0.25L, 0.25L, 0.25L, 0.25L, 1}, {0.125L, 0.125L, 0.375L, 0.375L, 1}}},
        {"Leslie 4", tmatrix::leslievoorbeeld(4), {{0.25L, 0.25L, 0.05L, 0, 0.55L}}},
    };
    for (Rij& r : rijen) {
        // The result goes into the shared toestandsreeks, V0 up to V1000, and the next call
        // replaces it. The checks of one row must therefore come before the next row is computed.
        berekentoestanden(*r.m);
        ASSERT_EQ(toestandsreeks.size(), 1001u);
        EXPECT_EQ(toestandsreeks[0].w[1], 0.5L) << r.naam;
        // Slot 5 is the sum that follows the four states.
        EXPECT_EQ(toestandsreeks[0].w[5], 1) << r.naam;
        // V1 of Markov4 comes from (0.5, 0.5, 0, 0): each of the first two states passes half of
        // its 0.5 to the other and half to an absorbing state, so all four get 0.25. The Leslie
        // sum drops to 0.55, because its columns do not preserve the total.
        for (std::size_t k = 0; k < r.v.size(); ++k)
            for (int i = 1; i <= 5; ++i)
                EXPECT_NEAR(static_cast<double>(toestandsreeks[k + 1].w[i]), static_cast<double>(r.v[k][i - 1]), 1e-15)
                    << r.naam << " V" << k + 1 << " slot " << i;
    }
    // Markov4 ends in its absorbing states.
    auto m = tmatrix::markovvoorbeeld(4);
    berekentoestanden(*m);
    EXPECT_NEAR(static_cast<double>(toestandsreeks[1000].w[3]), 0.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(toestandsreeks[1000].w[4]), 0.5, 1e-12);
    // The maximum is taken over the states without the sum slot, or it would be 1 here.
    EXPECT_EQ(toestandsreeks[1].maximum, 0.25L);
    EXPECT_EQ(toestandsreeks[1].som, 1);
}

TEST(MarkovChoice, NextStateFromRunningSums)
{
    const std::vector<long double> sommen = {0, 0.5L, 0.5L, 1};
    const std::vector<long double> tot09 = {0, 0.3L, 0.6L, 0.9L};
    struct Rij {
        const char* naam;
        const std::vector<long double>* a;
        long double u;
        int keuze;
    };
    // The choice is the first state whose running sum is not below u. At 0.5 that is state 1; just
    // above it state 2, which ends at the same 0.5, is passed over and state 3 is taken. When u
    // lies above the last sum, as 0.95 does above 0.9, the answer is 0: no state.
    const Rij rijen[] = {
        {"u = 0 picks the first", &sommen, 0, 1},
        {"u on the first sum", &sommen, 0.5L, 1},
        {"state 2 has probability 0", &sommen, 0.5000001L, 3},
        {"u just below 1", &sommen, 0.999999L, 3},
        {"sums ending at 0.9", &tot09, 0.95L, 0},
    };
    for (const Rij& r : rijen)
        EXPECT_EQ(kiesvolgende(*r.a, r.u), r.keuze) << r.naam;
}

} // namespace
} // namespace pm::varsmarkov
