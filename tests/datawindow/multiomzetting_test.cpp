// Both Multiple-response conversions on small data sets.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "datawindow/multiomzetting.h"

using namespace pm;
using namespace pm::test;

namespace {

// Turns a string of code characters into a member set, so that expected values can be written as
// "AB". A string that tekstnaarset turns down fails the calling test but does not stop it, and the
// set is returned as it then stands.
tset leden(const char* codes)
{
    tset s;
    EXPECT_TRUE(tekstnaarset(QString::fromLatin1(codes), s));
    return s;
}

// A Multiple-response variable whose cases use A, B and D; only A and B have answer options.
// The case using D is selected; the member C occurs only in an unselected case.
struct MultiSet {
    tsetup set;
    MultiSet()
    {
        tvariabele& m = voegvariabeletoe(set, "fruit", soortMultiple, 0);
        m.indeling().opties.voegtoe(QChar('A'), "apple");
        m.indeling().opties.voegtoe(QChar('B'), "banana");
        // Only the last row is unselected. D therefore counts as used although it has no answer
        // option, while C does not count although a case holds it.
        const struct {
            const char* codes;
            bool gekozen;
        } rijen[] = {{"AB", true}, {"", true}, {"D", true}, {"AC", false}};
        for (const auto& r : rijen) {
            tpersoon& p = set.nieuwpersoon();
            zetset(set, m, p, leden(r.codes));
            p.geselecteerd = r.gekozen;
        }
        // The rows write geselecteerd directly, so the count of unselected cases has to be set by
        // hand to match the one false row.
        set.nietgeselecteerd = 1;
    }
};

} // namespace

TEST(MultiToYesNo, OneLabelVariablePerUsedMemberFilledPerCase)
{
    MultiSet f;
    // The used members are collected over the selected cases: A and B from the first row and D
    // from the third. Having an answer option is not required.
    EXPECT_EQ(gebruiktecodes(f.set, f.set.variabelen()[0]), "ABD");
    // The result is the number of variables added. It is asserted because the loop below reads
    // l[1] to l[3], which lie behind the source at index 0.
    ASSERT_EQ(naarjaneevariabelen(f.set, f.set.variabelen()[0]), 3);
    const tvarlist& l = f.set.variabelen();
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l[0].naam, "fruit");
    EXPECT_EQ(l[0].soort, soortMultiple) << "the source variable stays";
    // A new variable takes the text of its answer option; D has no option, so its code serves as
    // the name.
    const char* namen[] = {"apple", "banana", "D"};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].naam, namen[i - 1]);
        EXPECT_EQ(l[i].soort, soortLabel);
        const tlabellist& lab = l[i].indeling().labels;
        ASSERT_EQ(lab.Count(), 2);
        EXPECT_EQ(lab[0].waarde, 1);
        EXPECT_EQ(lab[0].tekst, "Yes");
        EXPECT_EQ(lab[1].waarde, 0);
        EXPECT_EQ(lab[1].tekst, "No");
    }
    // Rows: AB, empty, D, AC (unselected: its C has no variable and is skipped).
    const std::int32_t verwacht[4][3] = {{1, 1, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // l[k + 1] steps over the source at index 0. The empty set gives three zeros, not missing
    // values, and the unselected case is filled as well: {A, C} becomes 1, 0, 0.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "case " << r << " variable " << k);
            EXPECT_EQ(f.set.personen()[r].geheel(l[k + 1]), verwacht[r][k]);
        }
    EXPECT_EQ(f.set.personen()[0].set(l[0]), leden("AB")) << "the source values are kept";
    EXPECT_EQ(f.set.personen()[3].geselecteerd, 0);
}

// Two sources of equal names meet here: both options read "tea", and a Number variable already has
// that name.
TEST(MultiToYesNo, EqualAnswerTextsAndTakenNamesGetNumbers)
{
    tsetup set;
    tvariabele& m = voegvariabeletoe(set, "q", soortMultiple, 0);
    voegvariabeletoe(set, "tea", soortNumber);
    m.indeling().opties.voegtoe(QChar('A'), "tea");
    m.indeling().opties.voegtoe(QChar('B'), "tea");
    tpersoon& p = set.nieuwpersoon();
    zetset(set, m, p, leden("AB"));
    // The source is at 0 and the Number variable at 1, so the two new variables land at 2 and 3.
    // Neither gets the bare text: the numbering starts at _1 and goes on to _2.
    ASSERT_EQ(naarjaneevariabelen(set, set.variabelen()[0]), 2);
    EXPECT_EQ(set.variabelen()[2].naam, "tea_1");
    EXPECT_EQ(set.variabelen()[3].naam, "tea_2");
}

namespace {

// Three Label variables at indexes 0 to 2 and a Multiple-response target at index 3. The tests
// address them by these indexes, so the order of adding matters.
struct JaneeSet {
    tsetup set;
    JaneeSet()
    {
        for (const char* n : {"age", "Apples", "bread"})
            voegvariabeletoe(set, n, soortLabel, 0);
        tvariabele& doel = voegvariabeletoe(set, "target", soortMultiple, 0);
        // The old option shows which way a run went: it must still be there after a refusal and be
        // gone after a success.
        doel.indeling().opties.voegtoe(QChar('Z'), "old option");
        // Each row holds the values of age, Apples and bread in that order; the last case has no
        // value for Apples.
        const std::int32_t rijen[][3] = {{1, 1, 2}, {2, 2, 1}, {1, ontbrekendint, 1}};
        for (const auto& r : rijen) {
            tpersoon& p = set.nieuwpersoon();
            for (int k = 0; k < 3; ++k)
                zetgeheel(set, set.variabelen()[k], p, r[k]);
        }
    }
};

} // namespace

TEST(YesNoToMulti, FirstFreeCapitalBecomesTheCodeAndABlankCodeRefuses)
{
    JaneeSet f;
    tregels regels;
    // An empty rule list gets one rule for each chosen variable index. The code is the capital of
    // the name's first letter if no earlier rule has it: age takes A, Apples finds A taken and
    // gets a blank, bread takes B.
    pasregelsaan(regels, {0, 1, 2}, f.set.variabelen());
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[0]->code, QChar('A'));
    EXPECT_EQ(regels[1]->code, QChar(' ')) << "A is taken by age";
    EXPECT_EQ(regels[2]->code, QChar('B'));
    EXPECT_EQ(regels[1]->labeltekst, "Apples");
    // The value that counts as yes starts at 1, and the label text starts as the variable's name.
    EXPECT_EQ(regels[1]->jawaarde, 1);
    QString fout;
    tvariabele& doel = f.set.variabelen()[3];
    // The blank code of regels[1] stops the run; the message counts rules from 1 and so calls it
    // rule 2. Codes are checked before anything is written, which the last two expectations
    // confirm for the options and for a case.
    EXPECT_FALSE(voerregelsuit(f.set, regels, doel, fout));
    EXPECT_EQ(fout, "Recode rule 2 does not have a character.");
    EXPECT_EQ(doel.indeling().opties[0].tekst, "old option") << "a refusal changes nothing";
    EXPECT_TRUE(f.set.personen()[0].set(doel).leeg());
}

TEST(YesNoToMulti, MatchingYesValuesJoinTheCodesAndOptionsFollowTheRules)
{
    JaneeSet f;
    tregels regels;
    pasregelsaan(regels, {0, 1, 2}, f.set.variabelen());
    // Apples has a blank code after pasregelsaan, so it needs one here before the rules can be
    // carried out.
    regels[1]->code = QChar('P');
    regels[2]->jawaarde = 2;
    regels[2]->labeltekst = "bread twice";
    tvariabele& doel = f.set.variabelen()[3];
    QString fout;
    ASSERT_TRUE(voerregelsuit(f.set, regels, doel, fout)) << fout.toStdString();
    const tmultipuntlist& o = doel.indeling().opties;
    // The option list is rebuilt from the rules, in rule order, so the old option Z does not add a
    // fourth entry.
    ASSERT_EQ(o.Count(), 3);
    EXPECT_EQ(o[0].code, QChar('A'));
    EXPECT_EQ(o[0].tekst, "age");
    EXPECT_EQ(o[1].code, QChar('P'));
    EXPECT_EQ(o[2].tekst, "bread twice");
    // Rows {1,1,2}, {2,2,1}, {1,missing,1}; bread counts as yes at 2.
    const char* verwacht[] = {"APB", "", "A"};
    // In the first row age 1 gives A, Apples 1 gives P and bread 2 gives B. In the last row only
    // age matches: a missing value is not a yes, and bread 1 differs from its yes value 2.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(f.set.personen()[r].set(doel), leden(verwacht[r])) << r;
}

TEST(YesNoToMulti, ChooserResultKeepsOldRulesDropsUnchosenAndAppendsNew)
{
    JaneeSet f;
    tregels regels;
    pasregelsaan(regels, {2, 0}, f.set.variabelen());
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0]->variabelenummer, 2) << "new rules follow the chooser's order";
    // The value 5 is a mark: a rule that was made anew would have 1 again.
    regels[0]->jawaarde = 5;
    // Going from {2, 0} to {1, 2} keeps the rule for 2 in its place, drops the one for 0 and
    // appends one for 1. The chooser's order therefore counts for new rules only.
    pasregelsaan(regels, {1, 2}, f.set.variabelen());
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0]->variabelenummer, 2);
    EXPECT_EQ(regels[0]->jawaarde, 5) << "a kept rule keeps its edits";
    EXPECT_EQ(regels[1]->variabelenummer, 1);
    EXPECT_EQ(regels[1]->code, QChar('A')) << "age's rule is gone, so A is free again";
}

TEST(YesNoToMulti, MoreRulesThanAFileKeepsAreRefused)
{
    tsetup set;
    tvariabele& doel = voegvariabeletoe(set, "target", soortMultiple, 0);
    for (int i = 0; i < 101; ++i)
        voegvariabeletoe(set, QStringLiteral("v%1").arg(i), soortLabel, 0);
    set.nieuwpersoon();
    tregels regels;
    for (int i = 0; i < 101; ++i) {
        auto r = std::make_unique<tmymulti>();
        // The target is variable 0, so rule i points at variable i + 1.
        r->variabelenummer = i + 1;
        // Codes repeat after 60 rules. Repeats are accepted, as the run with 100 rules below
        // succeeds, so the number of rules alone decides the refusal.
        r->code = codealfabet.at(i % 60);
        regels.push_back(std::move(r));
    }
    QString fout;
    EXPECT_FALSE(voerregelsuit(set, regels, set.variabelen()[0], fout));
    EXPECT_EQ(fout, "At most 100 answer options can be kept; this list has 101.");
    EXPECT_EQ(doel.indeling().opties.Count(), 0);
    // One rule fewer gives exactly 100, the largest number that is accepted.
    regels.pop_back();
    EXPECT_TRUE(voerregelsuit(set, regels, set.variabelen()[0], fout));
    EXPECT_EQ(set.variabelen()[0].indeling().opties.Count(), 100);
}
