// Aggregation: names and order of the result variables, groups and their statistics.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "datawindow/aggregatie.h"
#include "datawindow/splitsing.h"

using namespace pm;
using namespace pm::test;

namespace {

// The names come in the order of the variables, so comparing this list checks the column order of
// a result as well as its names.
QStringList namen(const tsetup& set)
{
    QStringList n;
    for (const tvariabele& v : set.variabelen())
        n << v.naam;
    return n;
}

// school (Label: 1 "North", 2 "South", 3 "East" that no case has), score (Number), answer
// (Label with "very good"), n (Integer), sports (Multiple-response A, B, C).
struct Schoolset {
    // Cases 1, 3 and 4 belong to school 2 and cases 2 and 5 to school 1, so order of appearance
    // and label order differ. Case 4 is the unselected one.
    tsetup set;
    Schoolset()
    {
        tvariabele& school = voegvariabeletoe(set, "school", soortLabel, 0);
        school.indeling().labels = tlabellist();
        school.indeling().labels.voegtoe(1, "North");
        school.indeling().labels.voegtoe(2, "South");
        school.indeling().labels.voegtoe(3, "East");
        voegvariabeletoe(set, "score", soortNumber, 1);
        tvariabele& antwoord = voegvariabeletoe(set, "answer", soortLabel, 0);
        antwoord.indeling().labels = tlabellist();
        antwoord.indeling().labels.voegtoe(1, "very good");
        antwoord.indeling().labels.voegtoe(2, "poor");
        voegvariabeletoe(set, "n", soortInteger, 0);
        // Only A and C get an option here, while case 5 uses B. That gap is what the category test
        // needs to see an option added for a used member.
        tvariabele& sport = voegvariabeletoe(set, "sports", soortMultiple, 0);
        sport.indeling().opties.voegtoe(QChar('A'), "golf");
        sport.indeling().opties.voegtoe(QChar('C'), "chess");
        const struct {
            std::int32_t school;
            long double score;
            std::int32_t antwoord, n;
            const char* sport;
            bool gekozen;
        } rijen[] = {
            {2, 6.0L, 1, 2000000000, "AC", true},
            {1, 8.0L, 2, 5, "", true},
            {2, ontbrekendreeel, 1, 2000000000, "C", true},
            {2, 100.0L, 2, 7, "A", false},
            {1, 7.0L, 9, ontbrekendint, "B", true},
        };
        for (const auto& r : rijen) {
            tpersoon& p = set.nieuwpersoon();
            zetgeheel(set, v(0), p, r.school);
            zetreeel(set, v(1), p, r.score);
            zetgeheel(set, v(2), p, r.antwoord);
            zetgeheel(set, v(3), p, r.n);
            tset s;
            EXPECT_TRUE(tekstnaarset(QString::fromLatin1(r.sport), s));
            zetset(set, v(4), p, s);
            // The flag is written directly on the case, so the count of unselected cases has to be
            // set by hand below. It must equal the number of rows with gekozen false, here 1.
            p.geselecteerd = r.gekozen;
        }
        set.nietgeselecteerd = 1;
    }
    tvariabele& v(int i) { return set.variabelen()[i]; }
    // The first number of a pair is a position in the candidate list, not a variable index. The
    // two coincide in this set because every variable has a valid value and so is a candidate. The
    // bits replace the choice of that candidate; the others keep what aggregatiekandidaten gave
    // them.
    std::vector<tkandidaat> kies(std::initializer_list<std::pair<int, std::uint32_t>> keuzes)
    {
        auto k = aggregatiekandidaten(set);
        for (const auto& [i, bits] : keuzes)
            k[static_cast<std::size_t>(i)].aggregatiekeuze = bits;
        return k;
    }
};

// Reads one cell of a result set: a group is a case there, and var 0 is the key variable.
long double reeel(const tsetup& s, int groep, int var) { return s.personen()[groep].reeel(s.variabelen()[var]); }
std::int32_t geheel(const tsetup& s, int groep, int var) { return s.personen()[groep].geheel(s.variabelen()[var]); }

} // namespace

TEST(Aggregation, LabelKeysGiveOneGroupPerLabelInLabelOrderAndSkipUnselectedCases)
{
    Schoolset f;
    auto uit = aggregeer(f.set, f.v(0), f.kies({{1, aggGemiddelde | aggSom | aggAantal}}));
    EXPECT_EQ(namen(*uit), QStringList({"school", "score_Mean", "score_Sum", "score_Count"}));
    EXPECT_EQ(uit->variabelen()[1].ndecimalen, 3);
    EXPECT_EQ(uit->variabelen()[2].soort, soortNumber);
    EXPECT_EQ(uit->variabelen()[3].soort, soortInteger);
    ASSERT_EQ(uit->personen().Count(), 3);
    const std::int32_t sleutels[] = {1, 2, 3};
    // North: 8 and 7; South: 6 and a missing score (the unselected 100 counts for none); East: none.
    const long double gemiddelde[] = {7.5L, 6.0L, ontbrekendreeel};
    // An empty group has a sum of 0 but a missing mean, since there is nothing to divide by. The
    // missing score of South is skipped in both.
    const long double som[] = {15.0L, 6.0L, 0.0L};
    const std::int32_t aantal[] = {2, 1, 0};
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(geheel(*uit, g, 0), sleutels[g]);
        EXPECT_EQ(reeel(*uit, g, 1), gemiddelde[g]);
        EXPECT_EQ(reeel(*uit, g, 2), som[g]);
        EXPECT_EQ(geheel(*uit, g, 3), aantal[g]);
    }
    // The key keeps its labels in the result, so the group value 2 can still be shown as South.
    EXPECT_EQ(uit->variabelen()[0].indeling().labels.geeflabel(2), "South");
}

TEST(Aggregation, CategoryNamesLoseBlanksAndCountPerLabelAndMember)
{
    Schoolset f;
    // The choice bits carry no order: the result puts all counts per category before all
    // percentages, and the total count before the counts per member.
    auto uit = aggregeer(f.set, f.v(0), f.kies({{2, aggAantalcat | aggProcentcat}, {4, aggAantal | aggAantalcat}}));
    EXPECT_EQ(namen(*uit), QStringList({"school", "answer_verygood", "answer_poor", "answer%_verygood", "answer%_poor",
                                        "sports_Count", "sports_golf", "sports_chess", "sports_B"}))
        << "the refreshed summary gives the used member B an option of its own";
    // Groups North (cases 2 and 5), South (1 and 3), East.
    EXPECT_EQ(geheel(*uit, 0, 1), 0);
    EXPECT_EQ(geheel(*uit, 0, 2), 1);
    EXPECT_EQ(reeel(*uit, 0, 3), 0.0L) << "a label value 9 without a label counts, but for no category";
    // One of the two North cases is "poor". The case with value 9 stays in the divisor, so the
    // result is 50 and not 100.
    EXPECT_EQ(reeel(*uit, 0, 4), 50.0L);
    EXPECT_EQ(geheel(*uit, 1, 1), 2);
    EXPECT_EQ(reeel(*uit, 1, 3), 100.0L);
    // East has no cases, so its percentage would be 0 / 0 and is stored as missing.
    EXPECT_EQ(reeel(*uit, 2, 3), ontbrekendreeel);
    EXPECT_EQ(geheel(*uit, 0, 5), 2) << "an empty set counts too";
    EXPECT_EQ(geheel(*uit, 0, 6), 0);
    EXPECT_EQ(geheel(*uit, 0, 8), 1);
    EXPECT_EQ(geheel(*uit, 1, 6), 1);
    // Case 1 has A and C, case 3 has C: golf gets 1 and chess 2, so the member counts may add up
    // to more than the number of cases.
    EXPECT_EQ(geheel(*uit, 1, 7), 2) << "both members of AC count";
}

TEST(Aggregation, IntegerSumBeyond32BitsIsMissing)
{
    Schoolset f;
    auto uit = aggregeer(f.set, f.v(0), f.kies({{3, aggSom | aggGemiddelde}}));
    EXPECT_EQ(namen(*uit), QStringList({"school", "n_Mean", "n_Sum"}));
    EXPECT_EQ(uit->variabelen()[2].soort, soortInteger);
    // The sum keeps the Integer type of its source, whose largest value is 2147483647, and
    // 4000000000 is above that. The mean is a Number and still comes out exactly.
    EXPECT_EQ(geheel(*uit, 1, 2), ontbrekendint) << "2 x 2000000000 does not fit";
    EXPECT_EQ(reeel(*uit, 1, 1), 2000000000.0L);
    // The n of case 5 is missing, so the 5 of case 2 is the whole sum.
    EXPECT_EQ(geheel(*uit, 0, 2), 5);
}

TEST(Aggregation, NumberAndMultipleKeysMakeGroupsInOrderOfAppearance)
{
    Schoolset f;
    auto uit = aggregeer(f.set, f.v(1), f.kies({{0, aggAantal}}));
    // Scores 6, 8, missing, 7 of the selected cases: four keys.
    ASSERT_EQ(uit->personen().Count(), 4);
    EXPECT_EQ(reeel(*uit, 0, 0), 6.0L);
    // A missing score is a key of its own and keeps its place as the third group, instead of being
    // dropped.
    EXPECT_EQ(reeel(*uit, 2, 0), ontbrekendreeel);
    auto multi = aggregeer(f.set, f.v(4), f.kies({}));
    EXPECT_EQ(multi->personen().Count(), 4) << "no member set equals a key: one group per selected case";
    // No statistic was chosen, so the key is the only column.
    EXPECT_EQ(multi->variabelen().Count(), 1);
}

TEST(Aggregation, DivisionCellsRepeatEachStatisticWithTheClassTitles)
{
    Schoolset f;
    // Must come before aggregeer, which reads the division from the set and splits each statistic
    // over its classes.
    zetsplitsing(f.set, nieuwesplitsing(f.set, f.v(2)), nullptr);
    auto uit = aggregeer(f.set, f.v(0), f.kies({{1, aggGemiddelde | aggAantal}}));
    EXPECT_EQ(namen(*uit), QStringList({"school", "score_Mean_verygood", "score_Mean_poor", "score_Count_verygood",
                                        "score_Count_poor"}));
    // North: 8 (poor) and 7 (label 9, in no class: skipped). South: 6 (very good), missing.
    EXPECT_EQ(geheel(*uit, 0, 3), 0);
    // The classes vary fastest: columns 1 and 2 are the means, 3 and 4 the counts. North has one
    // "poor" case, so column 3 is 0 and column 4 is 1.
    EXPECT_EQ(geheel(*uit, 0, 4), 1);
    EXPECT_EQ(reeel(*uit, 0, 2), 8.0L);
    EXPECT_EQ(reeel(*uit, 1, 1), 6.0L);
}

TEST(Aggregation, CandidatesAndUsableBoxes)
{
    tsetup set;
    voegvariabeletoe(set, "score", soortNumber);
    voegvariabeletoe(set, "empty", soortNumber);
    voegvariabeletoe(set, "name", soortText, 0);
    voegvariabeletoe(set, "sports", soortMultiple, 0);
    voegvariabeletoe(set, "smokes", soortLabel, 0);
    // One case with two filled cells is enough: a variable becomes a candidate through its values,
    // and "empty", "name" and "sports" get none.
    tpersoon& p = set.nieuwpersoon();
    zetreeel(set, set.variabelen()[0], p, 3);
    zetgeheel(set, set.variabelen()[4], p, 1);
    QStringList n;
    for (const tkandidaat& k : aggregatiekandidaten(set))
        n << k.variabele->naam;
    EXPECT_EQ(n, QStringList({"score", "smokes"})) << "an empty set is no valid value";
    const tvarlist& l = set.variabelen();
    // Whether a box is usable follows from the type, not from the values: sports is no candidate
    // above and is still judged here. Multiple-response has categories but no mean, Number has no
    // categories, and a Label can be summed through its integers.
    EXPECT_FALSE(keuzebruikbaar(l[3], aggGemiddelde));
    EXPECT_TRUE(keuzebruikbaar(l[3], aggProcentcat));
    EXPECT_FALSE(keuzebruikbaar(l[0], aggAantalcat));
    EXPECT_TRUE(keuzebruikbaar(l[4], aggSom));
}
