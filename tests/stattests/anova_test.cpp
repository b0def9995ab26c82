// The one-way analysis of variance: the computation against R, its cell texts, the failures and
// the zero rule, the homogeneous subsets and the dot graph's geometry. Reference values:
// tests/stattests/reference/anova.R (output in anova.txt beside it).
#include <gtest/gtest.h>

#include <vector>

#include "anovafixture.h"
#include "core/assen.h"
#include "core/setup.h"
#include "stattests/anova.h"
#include "stattests/anovaplot.h"
#include "stattests/anovatekst.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

constexpr long double rel = 1e-6L;
// The studentized range probabilities hold to about 1e-4 (maths/posthoc.h).
constexpr double posthoctolerantie = 2e-4;

struct Analyse {
    tsetup set;
    tanovadata d;
    tanovaresultaat r;
    bool gelukt = false;
    Analyse(const std::vector<std::vector<long double>>& groepen, const QStringList& namen, bool mediaan = false,
            std::int16_t decimalen = 0)
    {
        d = vulanova(set, groepen, namen, decimalen);
        bereken(mediaan);
    }
    explicit Analyse(bool mediaan = false)
    {
        d = fixtureB(set);
        bereken(mediaan);
    }
    void bereken(bool mediaan)
    {
        splitsop(set, *d.groep);
        gelukt = berekenanova(set, *d.score, mediaan, r);
    }
    QStringList rij(QString (*cel)(const tanovaresultaat&, int, int), int rij, int kolommen) const
    {
        QStringList uit;
        for (int k = 0; k < kolommen; ++k)
            uit << cel(r, k, rij);
        return uit;
    }
};

QStringList abc()
{
    return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

} // namespace

// Fixture B has an empty class D: R's aov, kruskal.test and TukeyHSD on the three groups with
// values. Counting D as the groups' number would give df 3 and 8, F 2.312684 (p 0.1526), and a
// chi-square probability on 3 df of 0.1303.
TEST(Anova, FixtureBMatchesRWithTheEmptyClassCarryingNoDegreeOfFreedom)
{
    Analyse a;
    ASSERT_TRUE(a.gelukt);
    const tanovaresultaat& r = a.r;
    EXPECT_EQ(r.aantalgroepen, 4);
    EXPECT_EQ(r.gevuldegroepen, 3);
    EXPECT_EQ(r.aantalwaarnemingen, 12);
    EXPECT_TRUE(relatief(r.sstussen, 73.5L, rel));
    EXPECT_TRUE(relatief(r.ssbinnen, 84.75L, rel));
    EXPECT_TRUE(relatief(r.sstotaal, 158.25L, rel));
    EXPECT_TRUE(relatief(r.mstussen, 36.75L, rel));
    EXPECT_TRUE(relatief(r.msbinnen, 9.416666667L, rel));
    EXPECT_TRUE(relatief(r.fwaarde, 3.902655L, rel));
    EXPECT_TRUE(relatief(r.fkans, 0.0601980L, 1e-5L));
    EXPECT_TRUE(relatief(r.levenewaarde, 0.1016311167L, rel));
    EXPECT_TRUE(relatief(r.levenekans, 0.9043847009L, rel));
    ASSERT_TRUE(r.kwgeldig);
    EXPECT_TRUE(relatief(r.kwwaarde, 5.6429871L, rel));
    EXPECT_TRUE(relatief(r.kwkans, 0.05951699L, rel));
    // Ties get 6.5 (the two 9s) and 10.5 (the two 12s): A 1 2 6.5, B 3 4 5 10.5, C 6.5 8 9 10.5 12.
    EXPECT_DOUBLE_EQ(double(r.rangsommen[0]), 9.5);
    EXPECT_DOUBLE_EQ(double(r.rangsommen[1]), 22.5);
    EXPECT_DOUBLE_EQ(double(r.rangsommen[2]), 46.0);
    EXPECT_DOUBLE_EQ(double(r.rangsommen[3]), 0.0);

    EXPECT_EQ(a.rij(anovacel, 0, 6), QStringList({"Source", "df", "Sum of squares", "Mean square", "F", "p-value"}));
    EXPECT_EQ(a.rij(anovacel, 1, 2), QStringList({"Between groups", "2"}));
    EXPECT_EQ(a.rij(anovacel, 2, 2), QStringList({"Within groups", "9"}));
    EXPECT_EQ(a.rij(anovacel, 3, 6), QStringList({"Total", "11", "158.25", "", "", ""}));
    EXPECT_EQ(a.rij(levenecel, 1, 4), QStringList({"0.1016", "0.9044", "2", "9"}));
    EXPECT_EQ(kwlabelregels(r), QStringList({"The test statistic K is 5.64.",
                                             "The test statistic K is approximated with a chi-square distribution with  2 degrees of freedom.",
                                             "P(chi-square >  5.64)=0.060"}));
    EXPECT_EQ(kwuitvoerregels(r), QStringList({"The test statistic K is 5.64.",
                                               "The test statistic K is approximated with a chi-square distribution with 2 degrees of freedom.",
                                               "P(chi-square >  5.64) =  0.06 "}));
    EXPECT_EQ(a.rij(kwcel, 4, 3), QStringList({"D", "", "0"}));
    EXPECT_EQ(a.rij(kwcel, 1, 3), QStringList({"A", "3.17", "3"}));

    // Pairs in class order, first group minus second (R's TukeyHSD prints the reverse).
    ASSERT_EQ(r.paren.size(), 6u);
    // The probability cells hold R's within the studentized range's accuracy.
    struct Paar {
        int rij;
        const char* naam;
        const char* verschil;
        double kans;
    };
    for (const Paar& p : {Paar{1, "A - B", "-2.25", 0.6185005052}, Paar{2, "A - C", "-6.00", 0.0597834753},
                          Paar{4, "B - C", "-3.75", 0.2170492949}}) {
        const QStringList cellen = a.rij(paarcel, p.rij, 3);
        EXPECT_EQ(cellen.mid(0, 2), QStringList({p.naam, p.verschil}));
        EXPECT_EQ(cellen[2].size(), 6);
        EXPECT_NEAR(cellen[2].toDouble(), p.kans, posthoctolerantie) << p.naam;
    }
    for (int rij : {3, 5, 6})
        EXPECT_EQ(a.rij(paarcel, rij, 3).mid(1), QStringList({"", ""})) << paarcel(r, 0, rij).toStdString();
    EXPECT_EQ(paarcel(r, 0, 6), QStringLiteral("C - D"));

    // One subset of A, B and C. As written (D sorted last with a "significant" 0) the walk made
    // three, with D alone and B moved out of A's subset.
    EXPECT_EQ(r.aantaldeelgroepen, 1);
    EXPECT_EQ(a.rij(deelgroepcel, 0, 2), QStringList({"Locate", "1"}));
    EXPECT_EQ(a.rij(deelgroepcel, 1, 2), QStringList({"A", "6.000"}));
    EXPECT_EQ(a.rij(deelgroepcel, 2, 2), QStringList({"B", "8.250"}));
    EXPECT_EQ(a.rij(deelgroepcel, 3, 2), QStringList({"C", "12.000"}));
    EXPECT_EQ(a.rij(deelgroepcel, 4, 2), QStringList({"D", ""}));

    // The groups table reads the data set's own per-class records.
    auto groep = [&](int rij) {
        QStringList uit;
        for (int k = 0; k < 4; ++k)
            uit << groepscel(a.set, a.d.score, k, rij);
        return uit;
    };
    EXPECT_EQ(groep(0), QStringList({"Number", "Name class", "Count", "Mean"}));
    EXPECT_EQ(groep(2), QStringList({"2", "B", "4", "8.25"}));
    EXPECT_EQ(groep(4), QStringList({"4", "D", "0", "*"}));
    EXPECT_EQ(groepscel(a.set, nullptr, 3, 0), QString());
}

TEST(Anova, GatheringTakesSelectedCasesWithAClassAndAValueInValueOrder)
{
    Analyse a;
    ASSERT_EQ(a.r.waarnemingen.size(), 12u);
    for (std::size_t i = 1; i < a.r.waarnemingen.size(); ++i)
        EXPECT_LE(a.r.waarnemingen[i - 1].waarde, a.r.waarnemingen[i].waarde);
    int mee = 0;
    for (const tpersoon& p : a.set.personen())
        mee += p.compleet;
    EXPECT_EQ(mee, 12);
    EXPECT_EQ(a.set.statistiek1[0]->aantal, 3);
    EXPECT_EQ(a.set.statistiek1[1]->aantal, 4);
}

TEST(Anova, LeveneWithTheMedianAsCentre)
{
    Analyse a(true);
    ASSERT_TRUE(a.gelukt);
    // B = 6 7 8 12: the mean of its 2nd and 3rd value; A and C have a middle value.
    EXPECT_DOUBLE_EQ(double(a.r.statistiek[1].mediaan), 7.5);
    EXPECT_DOUBLE_EQ(double(a.r.statistiek[0].mediaan), 5.0);
    EXPECT_DOUBLE_EQ(double(a.r.statistiek[2].mediaan), 11.0);
    EXPECT_TRUE(relatief(a.r.levenewaarde, 0.0627281779L, rel));
    EXPECT_TRUE(relatief(a.r.levenekans, 0.9396056659L, rel));
    // The ranks do not depend on the order Levene's sort left.
    EXPECT_TRUE(relatief(a.r.kwwaarde, 5.6429871L, rel));
}

struct Referentie {
    const char* naam;
    std::vector<std::vector<long double>> groepen;
    int dftussen, dfbinnen, dftotaal;
    long double sstussen, ssbinnen, F, p, K, pK;
    std::vector<double> paarkansen;
    long double levene, levenekans, levenemediaan, levenemediaankans;
};

class AnovaReferentie : public ::testing::TestWithParam<Referentie> {};

TEST_P(AnovaReferentie, MatchesR)
{
    const Referentie& v = GetParam();
    for (bool mediaan : {false, true}) {
        Analyse a(v.groepen, QStringList({"a", "b", "c"}).mid(0, static_cast<int>(v.groepen.size())), mediaan);
        ASSERT_TRUE(a.gelukt);
        const tanovaresultaat& r = a.r;
        EXPECT_EQ(a.rij(anovacel, 1, 2)[1].toInt(), v.dftussen);
        EXPECT_EQ(a.rij(anovacel, 2, 2)[1].toInt(), v.dfbinnen);
        EXPECT_EQ(a.rij(anovacel, 3, 2)[1].toInt(), v.dftotaal);
        EXPECT_TRUE(relatief(r.sstussen, v.sstussen, rel));
        EXPECT_TRUE(relatief(r.ssbinnen, v.ssbinnen, rel));
        EXPECT_TRUE(relatief(r.sstussen + r.ssbinnen, r.sstotaal, 1e-15L));
        EXPECT_TRUE(relatief(r.fwaarde, v.F, rel));
        EXPECT_TRUE(relatief(r.fkans, v.p, 1e-4L));
        EXPECT_TRUE(relatief(r.kwwaarde, v.K, rel));
        EXPECT_TRUE(relatief(r.kwkans, v.pK, rel));
        ASSERT_EQ(r.paren.size(), v.paarkansen.size());
        for (std::size_t i = 0; i < r.paren.size(); ++i)
            EXPECT_NEAR(double(r.paren[i].kans), v.paarkansen[i], posthoctolerantie) << i;
        EXPECT_TRUE(relatief(r.levenewaarde, mediaan ? v.levenemediaan : v.levene, rel));
        EXPECT_TRUE(relatief(r.levenekans, mediaan ? v.levenemediaankans : v.levenekans, rel));
    }
}

// "twee": the one pair's probability is the two-sided t test on msbinnen with N - 2 df
// (t.test with var.equal, p 0.02270387).
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AnovaReferentie,
    ::testing::Values(Referentie{"drie", {{3, 5}, {4, 6, 8}, {7, 9, 10, 12}}, 2, 6, 8, 45.888888889L, 23.0L, 5.98551L,
                                 0.037217L, 5.5L, 0.06392786L, {0.5380747960, 0.0403544173, 0.1251053259}, 0.15L,
                                 0.8638375985L, 0.15L, 0.8638375985L},
                      Referentie{"twee", {{1, 2, 4}, {5, 6, 9, 10}}, 1, 5, 6, 45.761904762L, 21.666666667L, 10.56044L,
                                 0.022704L, 4.5L, 0.03389485L, {0.02270387}, 3.450134771L, 0.1223705796L,
                                 2.857142857L, 0.1517611105L}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Anova, KruskalWallisRanksTiesWithinAndAtTheEnd)
{
    struct Geval {
        std::vector<std::vector<long double>> groepen;
        std::vector<long double> rangsommen;
        long double K;
    };
    const std::vector<Geval> gevallen = {
        // Ranks 1, 2.5, 2.5, 4; T = 6; H = 1.35; K = 1.35 / 0.9.
        {{{1, 2}, {2, 3}}, {3.5, 6.5}, 1.5},
        // The last run is closed by the sentinel: ranks 1, 2, 3.5, 3.5; H = 2.4; K = 2.4 / 0.9.
        {{{1, 2}, {3, 3}}, {3, 7}, 2.4L / 0.9L},
        // Without ties the factor is 1 and K equals H.
        {{{1, 2}, {3, 4}}, {3, 7}, 2.4L},
    };
    for (const Geval& g : gevallen) {
        Analyse a(g.groepen, {"a", "b"});
        ASSERT_TRUE(a.r.kwgeldig);
        EXPECT_DOUBLE_EQ(double(a.r.rangsommen[0]), double(g.rangsommen[0]));
        EXPECT_DOUBLE_EQ(double(a.r.rangsommen[1]), double(g.rangsommen[1]));
        EXPECT_TRUE(relatief(a.r.kwwaarde, g.K, 1e-12L));
    }
}

// What cannot be computed: the whole analysis fails, or only the Kruskal-Wallis test, or only
// Levene's statistic, which then reads "..." while the ANOVA is shown.
TEST(Anova, FailuresAndTheZeroRule)
{
    struct Geval {
        const char* naam;
        std::vector<std::vector<long double>> groepen;
        std::int16_t decimalen;
        bool gelukt, kw, levene;
    };
    const std::vector<Geval> gevallen = {
        {"one group with values", {{1, 2, 3}, {}, {}}, 0, false, false, false},
        {"one value per group", {{1}, {2}, {4}}, 0, false, true, false},
        {"no spread within the groups", {{1, 1}, {2, 2}}, 0, false, true, false},
        {"all values equal", {{5, 5}, {5, 5, 5}}, 0, false, false, false},
        // The deviations within each pair are equal but for rounding: E is 0 by the zero rule.
        {"at most two values per group", {{1.1L, 1.3L}, {2.4L, 2.6L}, {3.0L, 3.7L}}, 1, true, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Analyse a(g.groepen, abc().mid(0, static_cast<int>(g.groepen.size())), false, g.decimalen);
        EXPECT_EQ(a.gelukt, g.gelukt);
        EXPECT_EQ(a.r.anovageldig != 0, g.gelukt);
        EXPECT_EQ(a.r.kwgeldig != 0, g.kw);
        EXPECT_EQ(a.r.levenegeldig != 0, g.levene);
        if (!g.gelukt) {
            EXPECT_EQ(a.rij(anovacel, 1, 6), QStringList({"", "", "", "", "", ""}));
        }
        if (!g.kw) {
            EXPECT_TRUE(kwlabelregels(a.r).isEmpty());
            EXPECT_EQ(kwcel(a.r, 1, 1), QString());
            EXPECT_EQ(kwcel(a.r, 2, 1), QString());
        }
    }
    Analyse twee({{1.1L, 1.3L}, {2.4L, 2.6L}, {3.0L, 3.7L}}, abc(), false, 1);
    EXPECT_EQ(twee.rij(levenecel, 1, 4), QStringList({"...", "...", "2", "3"}));
    EXPECT_EQ(twee.rij(anovacel, 1, 2), QStringList({"Between groups", "2"}));
    EXPECT_NE(anovacel(twee.r, 4, 1), QStringLiteral("..."));
}

// The walk over the mean-ordered pairs, on means 10, 11 and 20 where only the pairs with 20
// differ: subset 1 holds 10, subset 2 holds 20, and subset 3 (started at 11, which leaves its
// first subset) holds 10 and 11.
TEST(Anova, HomogeneousSubsetsFollowTheWalk)
{
    Analyse a({{19, 20, 21}, {9, 10, 11}, {10, 11, 12}}, {"c", "a", "b"});
    ASSERT_TRUE(a.gelukt);
    EXPECT_EQ(a.r.aantaldeelgroepen, 3);
    EXPECT_EQ(a.rij(deelgroepcel, 0, 4), QStringList({"Locate", "1", "2", "3"}));
    EXPECT_EQ(a.rij(deelgroepcel, 1, 4), QStringList({"a", "10.000", "", "10.000"}));
    EXPECT_EQ(a.rij(deelgroepcel, 2, 4), QStringList({"b", "", "", "11.000"}));
    EXPECT_EQ(a.rij(deelgroepcel, 3, 4), QStringList({"c", "", "20.000", ""}));
    // Pairs stay in class order whatever the means.
    EXPECT_EQ(a.rij(paarcel, 1, 2), QStringList({"c - a", "10.00"}));
    EXPECT_EQ(a.rij(paarcel, 3, 2), QStringList({"a - b", "-1.00"}));
}

// Every group differs from every other: one subset per group, past the 255 that a byte counter
// could number.
TEST(Anova, MoreThan255Subsets)
{
    std::vector<std::vector<long double>> groepen;
    QStringList namen;
    for (int g = 0; g < 260; ++g) {
        groepen.push_back({g * 100.0L, g * 100.0L + 1});
        namen << QString::number(g);
    }
    Analyse a(groepen, namen);
    ASSERT_TRUE(a.gelukt);
    EXPECT_EQ(a.r.aantaldeelgroepen, 260);
    EXPECT_EQ(deelgroepcel(a.r, 260, 0), QStringLiteral("260"));
    EXPECT_EQ(deelgroepcel(a.r, 260, 260), QStringLiteral("25900.500"));
}

TEST(AnovaPlot, ColumnsAndDotPlaces)
{
    // Groups of 2 and 5 values and an empty class between them.
    Analyse a({{1, 2}, {}, {3, 4, 5, 6, 7}}, abc());
    ASSERT_TRUE(a.gelukt);
    t_as as;
    anovawaardeas(a.r, as);
    EXPECT_LE(as.minimum, 1.0L);
    EXPECT_GE(as.maximum, 7.0L);
    // A wide picture: the column is capped at 5 × the width of "W".
    tanovagrafiek g = anovaindeling(a.r, as, 2000, 400, 14, 30, 11);
    EXPECT_EQ(g.M, 5);
    EXPECT_EQ(g.links, 40);
    EXPECT_EQ(g.w, 55);
    EXPECT_DOUBLE_EQ(double(g.stap), 11.0);
    EXPECT_EQ(g.x(2, 1) - g.x(2, 0), 11);
    EXPECT_EQ(g.x(2, 5), 40 + 2 * 55 + 55);
    EXPECT_EQ(g.lijnlinks(0), 40 + 11);
    EXPECT_EQ(g.lijnrechts(0), 40 + 55);
    // A narrow picture: (width − left − 10) div k, the empty class keeping its column.
    g = anovaindeling(a.r, as, 210, 400, 14, 30, 11);
    EXPECT_EQ(g.w, 53);
    EXPECT_DOUBLE_EQ(double(g.stap), 53 / 5.0);
    EXPECT_EQ(g.x(2, 1), 11 + 2 * 53 + 40);
    EXPECT_EQ(g.x(2, 2), 21 + 2 * 53 + 40);
    EXPECT_EQ(g.titellinks(1, 10), (3 * g.w - 10) / 2 + 40);
    // The axis maps its ends to the top and bottom pixels.
    EXPECT_EQ(g.y(as.maximum), 14);
    EXPECT_EQ(g.y(as.minimum), 400 - 28);
    EXPECT_EQ(g.boven, 14);
    EXPECT_EQ(g.onder, 372);
}

TEST(AnovaPlot, NoCasesIsAFailure)
{
    tanovaresultaat leeg;
    t_as as;
    EXPECT_ANY_THROW(anovawaardeas(leeg, as));
    leeg.aantalgroepen = 2;
    EXPECT_ANY_THROW(anovaindeling(leeg, as, 400, 300, 14, 30, 11));
}
