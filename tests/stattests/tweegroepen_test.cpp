// Matched pairs, the bounds of two groups and independent samples against R.
// Reference values: tests/stattests/reference/tweegroepen.R (output in tweegroepen.txt).
// Intended differences from R: zero differences are ranked and left out of T (R drops them);
// no continuity correction; the unequal-variances test takes min(n1, n2) - 1 degrees of freedom
// where R uses Welch's; t is second minus first.
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "stattests/tweegroepen.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

void PrintTo(const QString& s, std::ostream* os);

namespace {

// Two variables measured on the same cases; an extra unselected case and one missing a value.
struct Paren {
    tsetup set;
    tvariabele* a;
    tvariabele* b;
    Paren(const std::vector<int>& x, const std::vector<int>& y)
    {
        a = &voegvariabeletoe(set, "voor", soortInteger, 0);
        b = &voegvariabeletoe(set, "na", soortInteger, 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            tpersoon& p = set.nieuwpersoon();
            zetgeheel(set, *a, p, x[i]);
            zetgeheel(set, *b, p, y[i]);
        }
    }
};

// Fixture C: the seventh pair is an unselected case, and a case missing its second value
// would add a difference of 100 if it took part.
struct FixtureC : Paren {
    FixtureC() : Paren({12, 15, 11, 18, 14, 16}, {10, 16, 8, 14, 15, 12})
    {
        tpersoon& uit = set.nieuwpersoon();
        zetgeheel(set, *a, uit, 13);
        zetgeheel(set, *b, uit, 11);
        uit.geselecteerd = 0;
        tpersoon& mist = set.nieuwpersoon();
        zetgeheel(set, *a, mist, 111);
    }
};

} // namespace

TEST(Gepaard, FixtureCMatchesR)
{
    Separators punt('.', ',');
    FixtureC f;
    const tgepaard r = gepaard(f.set, *f.a, *f.b);
    EXPECT_EQ(r.aantalparen, 7);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.rangsom), 25);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.verwachtesom), 14);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.variantie), 34.625);
    EXPECT_NEAR(static_cast<double>(r.zwaarde), 1.8693809, 1e-7);
    EXPECT_NEAR(static_cast<double>(r.pz), 0.06156984412, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.ttoetswaarde), 2.322416203, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.pt), 0.05925262766, 1e-8);
    EXPECT_EQ(gepaardaantal(r), "The number of pairs is 7");
    EXPECT_TRUE(gepaardrangen(r).endsWith("\rP( |Z| > 1.87) = 0.062")) << gepaardrangen(r).toStdString();
    EXPECT_TRUE(gepaardttoets(r).startsWith("The t-statistic is:  ")) << gepaardttoets(r).toStdString();
    EXPECT_TRUE(gepaardttoets(r).endsWith(" with  6 degrees of freedom.\rP( |T| > 2.32) = 0.059"))
        << gepaardttoets(r).toStdString();
    const QStringList rapport = gepaardrapport(r, "voor", "na");
    EXPECT_EQ(rapport.first(), "Signed Rank Test and The t-test for matched pairs.");
    EXPECT_TRUE(rapport.contains("P(|Z|>1.87)=0.062"));
    EXPECT_EQ(rapport.last(), "P(|T|>2.32)=0.059");
}

TEST(Gepaard, SwappingTheVariablesFlipsSignsNotPValues)
{
    FixtureC f;
    const tgepaard heen = gepaard(f.set, *f.a, *f.b);
    const tgepaard terug = gepaard(f.set, *f.b, *f.a);
    EXPECT_NEAR(static_cast<double>(terug.ttoetswaarde), -static_cast<double>(heen.ttoetswaarde), 1e-12);
    EXPECT_NEAR(static_cast<double>(terug.zwaarde), -static_cast<double>(heen.zwaarde), 1e-12);
    EXPECT_NEAR(static_cast<double>(terug.pz), static_cast<double>(heen.pz), 1e-12);
    EXPECT_NEAR(static_cast<double>(terug.pt), static_cast<double>(heen.pt), 1e-12);
}

TEST(Gepaard, ZeroDifferencesKeepTheirPlacesAndStayOutOfT)
{
    struct Geval {
        std::vector<int> d;
        double T, ET, VarT, z;
    };
    const Geval gevallen[] = {
        // R's wilcox.test drops the zero (V 17, p 0.1670): intended.
        {{2, 0, -1, 3, 2, 3, -2}, 21, 13.5, 34.125, 1.2838815},
        {{1, -2, 3, 0}, 6, 4.5, 7.25, 0.5570860},
    };
    for (const Geval& g : gevallen) {
        std::vector<int> nul(g.d.size(), 0);
        Paren f(g.d, nul);
        const tgepaard r = gepaard(f.set, *f.a, *f.b);
        EXPECT_EQ(r.nullen, 1);
        EXPECT_DOUBLE_EQ(static_cast<double>(r.rangsom), g.T);
        EXPECT_DOUBLE_EQ(static_cast<double>(r.verwachtesom), g.ET);
        EXPECT_DOUBLE_EQ(static_cast<double>(r.variantie), g.VarT);
        EXPECT_NEAR(static_cast<double>(r.zwaarde), g.z, 1e-7);
    }
}

TEST(Gepaard, WithoutSpreadOrPairsOnlyWhatIsDefinedShows)
{
    Separators punt('.', ',');
    Paren gelijk({4, 5, 6}, {4, 5, 6});
    const tgepaard r = gepaard(gelijk.set, *gelijk.a, *gelijk.b);
    EXPECT_EQ(gepaardrangen(r), "The sum of the ranks is 0");
    EXPECT_EQ(gepaardttoets(r), "The calculations cannot be performed");

    // Equal nonzero differences: a radicand of rounding size is no spread, not a huge t.
    Paren constant({11, 12, 13}, {10, 11, 12});
    EXPECT_EQ(gepaardttoets(gepaard(constant.set, *constant.a, *constant.b)), "The calculations cannot be performed");

    Paren een({3}, {1});
    const tgepaard r1 = gepaard(een.set, *een.a, *een.b);
    EXPECT_EQ(gepaardgroep(r1, 1), "Mean 3\rSpread ...");
    EXPECT_EQ(gepaardttoets(r1), "The calculations cannot be performed");

    Paren geen({}, {});
    EXPECT_EQ(gepaardgroep(gepaard(geen.set, *geen.a, *geen.b), 2), "Mean ...\rSpread ...");
}

TEST(Grenzen, ParsedInOrderAndAnEmptyBoxIsNamed)
{
    Separators punt('.', ',');
    tgrenzen g;
    QString melding;
    ASSERT_TRUE(leesgrenzen({"2,5", "1 000", "-3", "7"}, g, melding));
    EXPECT_DOUBLE_EQ(static_cast<double>(g.ondergrens1), 2.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(g.bovengrens1), 1000);

    tgrenzen h;
    EXPECT_FALSE(leesgrenzen({"1", "2", "3", ""}, h, melding));
    EXPECT_EQ(melding, "No number given for Upper bound second group");
    EXPECT_DOUBLE_EQ(static_cast<double>(h.ondergrens2), 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(h.bovengrens2), 0);

    EXPECT_FALSE(leesgrenzen({"x1", "2", "3", "4"}, h, melding));
    EXPECT_EQ(melding, "x1 is not a valid number");

    // A lower bound above the upper one is passed on; the group is then empty.
    ASSERT_TRUE(leesgrenzen({"5", "1", "1", "9"}, h, melding));
    EXPECT_EQ(h.groep(3), 2);
}

TEST(Grenzen, GroupsAndProposals)
{
    const tgrenzen g{1, 2, 1.5, 3};
    EXPECT_EQ(g.groep(1), 1);
    EXPECT_EQ(g.groep(1.7), 1); // in both ranges: first group only
    EXPECT_EQ(g.groep(2), 2);
    EXPECT_EQ(g.groep(3), 2);
    EXPECT_EQ(g.groep(3.01), 0);
    const auto v = voorstelgrenzen(2, 10);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 6);
    EXPECT_EQ(v[2], 6);
    EXPECT_EQ(v[3], 10);
}

namespace {

// Fixture D: the dividing Integer variable has the labels 1 and 2; one second-group case has
// the value 3 (still second group), plus an unselected case and cases that take no part.
struct FixtureD {
    tsetup set;
    tvariabele* groep;
    tvariabele* toets;
    FixtureD()
    {
        groep = &voegvariabeletoe(set, "klas", soortInteger, 0);
        groep->indeling().labels.voegtoe(1, "A");
        groep->indeling().labels.voegtoe(2, "B");
        toets = &voegvariabeletoe(set, "score", soortNumber, 2);
        const double een[] = {3.1, 2.8, 4.0, 3.5, 2.8};
        const double twee[] = {4.2, 4.8, 3.9, 5.1, 4.0, 4.4};
        for (double y : een)
            voeg(1, y);
        for (int i = 0; i < 6; ++i)
            voeg(i == 3 ? 3 : 2, twee[i]);
        set.personen()[0].geselecteerd = 0;
        voeg(4, 100);                                 // outside both groups
        zetgeheel(set, *groep, set.nieuwpersoon(), 1); // no test value
    }
    void voeg(int g, long double y)
    {
        tpersoon& p = set.nieuwpersoon();
        zetgeheel(set, *groep, p, g);
        zetreeel(set, *toets, p, y);
    }
};

} // namespace

TEST(Onafhankelijk, FixtureDMatchesR)
{
    Separators punt('.', ',');
    FixtureD f;
    tgrenzen g;
    ASSERT_TRUE(labelgrenzen(*f.groep, false, g));
    const tonafhankelijk r = onafhankelijk(f.set, *f.groep, *f.toets, g);
    ASSERT_TRUE(r.gelukt);
    EXPECT_EQ(r.aantal1, 5);
    EXPECT_EQ(r.aantal2, 6);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.rangsom), 16.5); // R prints 1.5 = 16.5 - 5 * 6 / 2
    EXPECT_DOUBLE_EQ(static_cast<double>(r.verwachtesom), 30);
    EXPECT_NEAR(static_cast<double>(r.variantie), 29.727273, 1e-6);
    EXPECT_NEAR(static_cast<double>(r.zwaarde), -2.4760319, 1e-7);
    EXPECT_NEAR(static_cast<double>(r.pz), 0.01328517094, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.gepoordevariantie), 0.2391111111, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.tgepoold), 3.917620786, 1e-8);
    EXPECT_NEAR(static_cast<double>(r.pgepoold), 0.003523687934, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.tongelijk), 3.88251668, 1e-8);
    EXPECT_EQ(r.vrijheidsgraden, 4); // R's Welch test: 8.2956
    EXPECT_NEAR(static_cast<double>(r.pongelijk), 0.01780321441, 1e-9);

    EXPECT_EQ(onafhankelijkkop("klas", "score"),
              "The group is dived by up by the variable klas. The test variable is score");
    const QStringList rangen = onafhankelijkrangen(r).split('\r');
    ASSERT_EQ(rangen.size(), 4);
    EXPECT_EQ(rangen[0], " The sum of the ranks of the first group is          16.5");
    EXPECT_TRUE(rangen[3].startsWith(" P( |Z| > 2.476")) << rangen[3].toStdString();
    EXPECT_TRUE(rangen[3].endsWith(" ) = 0.013")) << rangen[3].toStdString();
    const QStringList gepoold = onafhankelijkgepoold(r).split('\r');
    ASSERT_EQ(gepoold.size(), 3);
    EXPECT_TRUE(gepoold[1].endsWith(" with  9 degrees of freedom.")) << gepoold[1].toStdString();
    EXPECT_TRUE(gepoold[2].startsWith("P( |T| >3.917")) << gepoold[2].toStdString();
    EXPECT_TRUE(gepoold[2].endsWith(" ) = 0.00")) << gepoold[2].toStdString();
    EXPECT_TRUE(onafhankelijkongelijk(r).endsWith(" with  4 degrees of freedom\rP( |T| > 3.88) = 0.02"))
        << onafhankelijkongelijk(r).toStdString();
}

TEST(Onafhankelijk, FailuresAndSmallGroups)
{
    FixtureD f;
    // The second group empty, or no spread in either group: the computation fails.
    EXPECT_FALSE(onafhankelijk(f.set, *f.groep, *f.toets, tgrenzen{1, 2, 10, 20}).gelukt);
    FixtureD vlak;
    for (tpersoon& p : vlak.set.personen())
        zetreeel(vlak.set, *vlak.toets, p, 7);
    EXPECT_FALSE(onafhankelijk(vlak.set, *vlak.groep, *vlak.toets, tgrenzen{1, 2, 2, 3}).gelukt);

    // One observation in the first group: no spread of its own and no unequal-variances test,
    // but the pooled test and the rank test stand.
    const tonafhankelijk r = onafhankelijk(f.set, *f.groep, *f.toets, tgrenzen{4, 5, 2, 3});
    ASSERT_TRUE(r.gelukt);
    EXPECT_EQ(r.aantal1, 1);
    EXPECT_EQ(r.spreiding1, ongedefinieerd);
    EXPECT_NE(r.tgepoold, ongedefinieerd);
    EXPECT_EQ(onafhankelijkongelijk(r), "The calculations cannot be performed");
}

TEST(Onafhankelijk, LabelBoundsNeedExactlyTwoLabels)
{
    FixtureD f;
    tgrenzen g;
    f.groep->indeling().labels.voegtoe(3, "C");
    EXPECT_FALSE(labelgrenzen(*f.groep, false, g));
    tsetup s;
    tvariabele& lab = voegvariabeletoe(s, "ja", soortLabel, 0); // labels 1 and 2
    EXPECT_FALSE(labelgrenzen(lab, false, g));
    ASSERT_TRUE(labelgrenzen(lab, true, g));
    EXPECT_EQ(g.ondergrens2, 2);
    EXPECT_EQ(g.bovengrens2, 3);
}
