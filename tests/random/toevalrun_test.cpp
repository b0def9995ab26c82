// The run of the random-numbers window without widgets: the formula lines, the result data set,
// the steps and the table layout.
#include <gtest/gtest.h>

#include <cmath>

#include "core/instellingen.h"
#include "core/persoon.h"
#include "core/vars.h"
#include "maths/functietabel.h"
#include "maths/simulatievars.h"
#include "platform/random.h"
#include "random/toevalrun.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The aggregates over a step's values are known only while the window is open.
class RandomRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names added here are taken out again in TearDown; the two calls belong together
        // because the table is shared beyond one test.
        naamtabelstat().toevoegensimulaties();
        // A fixed seed makes the draws the same at each run of a test, so a failure can be
        // repeated.
        programRandom().seed(104);
        // The current data set is global and a run replaces it. Moving it aside leaves a null
        // pointer here; moving it back in TearDown also destroys the data set the test has made.
        bewaard_ = std::move(huidigesetup);
    }
    void TearDown() override
    {
        naamtabelstat().verwijdersimulaties();
        huidigesetup = std::move(bewaard_);
    }

    static ttrekinvoer invoer(std::int32_t soort, std::int32_t k = 1)
    {
        ttrekinvoer i;
        i.soort = soort;
        i.aantalpertrekking = k;
        return i;
    }
    // The columns of the current data set, by name.
    static QStringList kolommen(const tsetup& set)
    {
        QStringList n;
        for (const tvariabele& v : set.variabelen())
            n << v.naam;
        return n;
    }
    // rij counts from 0, and naam must be a column of the set, as the index found is used at once.
    static long double waarde(const tsetup& set, int rij, const QString& naam)
    {
        const tvarlist& l = set.variabelen();
        long double x = 0;
        set.geefgetal(l[l.zoeknaam(naam)], set.personen()[rij], x);
        return x;
    }
    // Starts a run and makes n steps; false when the start was refused.
    bool loop(ttoevalrun& run, const ttrekinvoer& in, int n)
    {
        QString reden;
        // startcheck comes first because it builds the data set that start goes on with. With n =
        // 0 the run is started but has no cases yet, which lets a test look at the columns in
        // their first state.
        if (!run.startcheck(in, reden) || !run.start()) return false;
        for (int i = 0; i < n; ++i)
            run.volgendestap();
        return true;
    }

    test::ScriptedDialogs dialogen_;
    std::unique_ptr<tsetup> bewaard_;
};

// One text of the formula box with its outcome. formulekolommen has a meaning for accepted texts,
// melding for refused ones.
struct Memo {
    const char* naam;
    QStringList regels;
    bool goed;
    QStringList formulekolommen; // before V1
    QString melding;             // the start of the one message shown
};

TEST_F(RandomRun, FormulaLinesAreCheckedAndBecomeColumnsBeforeV1)
{
    // A formula can use columns of lines above it but not of lines below, hence the pair with x
    // and y in both orders. A name used twice is accepted and gives two columns. Line numbers in
    // the messages count empty lines too: the line without = is the second, after an empty one.
    const Memo gevallen[] = {
        {"comments and empty lines", {"// nothing", "", "   // more  "}, true, {}, {}},
        {"a comment after the line", {"total = sum(v) // all"}, true, {"total"}, {}},
        {"a bracketed name", {"[total] = sum(v)"}, true, {"total"}, {}},
        {"a later column used above",
         {"x = [y] + 1", "y = count(v=6)"},
         false,
         {},
         "not a formula  [y] + 1 ín line 1"},
        {"an earlier column used below", {"y = count(v=6)", "x = [y] + 1"}, true, {"y", "x"}, {}},
        {"an @", {"a = 3 @ 4"}, false, {}, "@ not allowed."},
        {"one name twice", {"s = sum(v)", "s = count(v=1)"}, true, {"s", "s"}, {}},
        {"no name", {" = sum(v)"}, false, {}, "No name before = in line 1"},
        {"no =", {"", "total sum(v)"}, false, {}, "No = in line 2"},
        {"no closing bracket", {"[total = sum(v)"}, false, {}, "Missing closing bracket ] in line 1"},
    };
    for (const Memo& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A recorder of its own for each case, so that exactly one message, or none, can be asked
        // for.
        test::ScriptedDialogs d;
        ttoevalrun run;
        run.formuleregels = g.regels;
        QString reden;
        EXPECT_EQ(run.startcheck(invoer(kGeheel, 2), reden), g.goed);
        if (g.goed) {
            ASSERT_TRUE(run.nieuwesetup);
            EXPECT_EQ(kolommen(*run.nieuwesetup),
                      QStringList({"Sum", "Mean", "Spread"}) + g.formulekolommen + QStringList({"V1", "V2"}));
            // The index of V1 is shared state that has to move up with the formula columns: with y
            // and x it is 3 + 2 = 5.
            EXPECT_EQ(eerstesimulatievariabele, 3 + g.formulekolommen.size());
            EXPECT_TRUE(d.shown().empty());
        } else {
            // A refusal must leave no half-built data set behind in the run.
            EXPECT_FALSE(run.nieuwesetup);
            ASSERT_EQ(d.shown().size(), 1u);
            // The whole text of the message is compared, not just its beginning.
            EXPECT_EQ(d.shown()[0].tekst, g.melding);
            EXPECT_EQ(d.shown()[0].soort, mtWarning);
        }
    }
}

// A refused formula once released the data set under construction twice; a second check and a
// run after it must work (and stay clean under the sanitizers).
TEST_F(RandomRun, ARefusedCheckNoLongerFreesTheDataSetUnderConstructionTwice)
{
    ttoevalrun run;
    run.formuleregels = {"x = [nothing] + 1"};
    QString reden;
    EXPECT_FALSE(run.startcheck(invoer(kGeheel, 2), reden));
    EXPECT_FALSE(run.nieuwesetup);
    // The same run object is used again on purpose, since what the refused check left in it is
    // what matters here.
    run.formuleregels = {"six = count(v=6)"};
    ASSERT_TRUE(run.startcheck(invoer(kGeheel, 2), reden));
    ASSERT_TRUE(run.start());
    for (int i = 0; i < 5; ++i)
        run.volgendestap();
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->personen().Count(), 5);
    for (int r = 0; r < 5; ++r) {
        const long double six = waarde(*huidigesetup, r, "six");
        // The comparisons count as 0 or 1, so a case with 6 and 3 must have six = 1 + 0.
        EXPECT_EQ(six, (waarde(*huidigesetup, r, "V1") == 6) + (waarde(*huidigesetup, r, "V2") == 6));
    }
}

TEST_F(RandomRun, TwoIntegersAStepGiveSumMeanAndSpread)
{
    ttoevalrun run;
    ASSERT_TRUE(loop(run, invoer(kGeheel, 2), 10));
    const tsetup& set = *huidigesetup;
    EXPECT_EQ(kolommen(set), QStringList({"Sum", "Mean", "Spread", "V1", "V2"}));
    // A sum of integers is an integer column, while the mean can end in a half and gets three
    // decimals.
    EXPECT_EQ(set.variabelen()[0].soort, soortInteger);
    EXPECT_EQ(set.variabelen()[1].decimalen(), 3);
    EXPECT_EQ(set.variabelen()[3].soort, soortInteger);
    ASSERT_EQ(set.personen().Count(), 10);
    for (int r = 0; r < 10; ++r) {
        const long double a = waarde(set, r, "V1"), b = waarde(set, r, "V2");
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 6);
        EXPECT_EQ(waarde(set, r, "Sum"), a + b);
        // An exact comparison is possible because whole numbers and halves have no rounding error
        // in binary.
        EXPECT_EQ(waarde(set, r, "Mean"), (a + b) / 2);
    }
    EXPECT_EQ(run.stapnummer, 10);
    const tlopend& l = run.lopend(0);
    EXPECT_EQ(l.aantal, 10);
}

// The values 1 and 4 in either order: their spread is 2.1213 with the divisor n - 1, 1.5 with n.
TEST_F(RandomRun, TheSpreadFollowsTheProfilesDivisor)
{
    test::WithProfile profiel;
    for (const bool metn : {false, true}) {
        SCOPED_TRACE(metn);
        profiel.profile().zetschakelaar(sw::selboL_sdn, metn);
        // Two draws without replacement from a list of two take both values, so each case has the
        // same spread and only the order is left to chance. The deviations from 2.5 are 1.5 twice,
        // their squares add up to 4.5, and the root of 4.5 / 1 or 4.5 / 2 gives the two expected
        // values.
        ttrekinvoer in = invoer(kLijstzonder, 2);
        in.lijst = {"1 4"};
        ttoevalrun run;
        ASSERT_TRUE(loop(run, in, 3));
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(static_cast<double>(waarde(*huidigesetup, r, "Spread")), metn ? 1.5 : 2.1213203,
                        1e-6);
    }
}

TEST_F(RandomRun, OneValueAStepHasNoSumMeanOrSpread)
{
    ttoevalrun run;
    ASSERT_TRUE(loop(run, invoer(kGeheel, 1), 3));
    EXPECT_EQ(kolommen(*huidigesetup), QStringList({"V1"}));
    // Without the three columns in front the values start at column 0, and the pointer to the sum
    // column stays null. Code that uses it has to allow for that.
    EXPECT_EQ(run.waardenbegin, 0);
    EXPECT_FALSE(run.somvariabele);
}

TEST_F(RandomRun, ThrowUntilKeepsTheNumbersThrownAsText)
{
    // Five draws a step are asked for, yet the columns show a single value: on this page V1 is the
    // number of throws and the throws themselves go into one text column.
    ttrekinvoer in = invoer(kGooitot, 5);
    in.gooigetal = 6;
    in.gooikeer = 1;
    ttoevalrun run;
    ASSERT_TRUE(loop(run, in, 20));
    const tsetup& set = *huidigesetup;
    EXPECT_EQ(kolommen(set), QStringList({"V1", "Throws"}));
    for (int r = 0; r < 20; ++r) {
        const QString worpen = set.personen()[r].tekst(set.variabelen()[1]);
        const QStringList n = worpen.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_FALSE(n.isEmpty());
        // The text holds one number for each throw and ends with the number waited for, so "3 1 6"
        // belongs to V1 = 3.
        EXPECT_EQ(n.size(), waarde(set, r, "V1")) << worpen.toStdString();
        EXPECT_EQ(n.last(), "6");
    }
}

TEST_F(RandomRun, TheCountEndsTheRun)
{
    ttoevalrun run;
    run.aantalkeer = 1;
    ASSERT_TRUE(loop(run, invoer(kGeheel, 1), 1));
    EXPECT_TRUE(run.klaar());
    // Raising the count after the run was ready makes it unready again: klaar compares with the
    // present aantalkeer and does not remember its earlier answer.
    run.aantalkeer = 2;
    EXPECT_FALSE(run.klaar());
}

// A case record holds 50000 bytes: 10000 Numbers (10 bytes each) cannot be a case, 10000
// Integers (4 bytes) can.
TEST_F(RandomRun, TooManyDrawsForOneCaseAreRefusedAtTheStart)
{
    {
        // The block ends the life of the refused run before the second one starts.
        ttoevalrun run;
        QString reden;
        EXPECT_FALSE(run.startcheck(invoer(kUniform, 10000), reden));
        EXPECT_EQ(reden, "Too many draws");
        EXPECT_FALSE(run.nieuwesetup);
    }
    ttoevalrun run;
    ASSERT_TRUE(loop(run, invoer(kGeheel, 10000), 2));
    EXPECT_EQ(huidigesetup->personen().Count(), 2);
    // The sum is made again from the separate columns. Whole numbers up to 10000 * 6 = 60000 add
    // up without rounding, so the two must be exactly equal.
    EXPECT_EQ(waarde(*huidigesetup, 1, "Sum"), [&] {
        long double s = 0;
        for (int i = 1; i <= 10000; ++i)
            s += waarde(*huidigesetup, 1, QStringLiteral("V%1").arg(i));
        return s;
    }());
}

// A division by zero leaves the evaluator's success flag set but gives the missing value.
TEST_F(RandomRun, AFormulaThatCannotBeComputedLeavesItsCountAndRange)
{
    ttoevalrun run;
    run.formuleregels = {"r = 1/([V1]-[V1])"};
    // Started without steps, so that the minimum and maximum copied below are those of a column
    // that has not received a value.
    ASSERT_TRUE(loop(run, invoer(kGeheel, 1), 0));
    const tsetup& set = *huidigesetup;
    // A reference into the data set in use: the steps add cases to that same set, and r then shows
    // their effect. One draw a step gives no sum columns, so the formula column is number 0.
    const tvariabele& r = set.variabelen()[0];
    const long double min = r.reeelminimum, max = r.reeelmaximum;
    for (int i = 0; i < 4; ++i)
        run.volgendestap();
    EXPECT_EQ(r.naam, "r");
    EXPECT_EQ(r.aantalgeldig, 0);
    EXPECT_EQ(r.reeelminimum, min);
    EXPECT_EQ(r.reeelmaximum, max);
    // The cases do exist and show the sign for a missing value. It is the column's count and
    // range, and the running figures, that must pass them over.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(celtekst(set, r, set.personen()[i]), "**");
    EXPECT_EQ(run.lopend(0).aantal, 0);
}

TEST_F(RandomRun, AFormulaThatIsNotWholeShowsThreeDecimals)
{
    ttrekinvoer in = invoer(kLijstzonder, 2);
    // Both numbers are drawn at each step, so h is 1.5 and w is 3 in whichever order they come.
    in.lijst = {"1 2"};
    ttoevalrun run;
    run.formuleregels = {"h = ([V1]+[V2])/2", "w = [V1]+[V2]"};
    ASSERT_TRUE(loop(run, in, 2));
    const tsetup& set = *huidigesetup;
    // Columns 0 to 2 are Sum, Mean and Spread; the formulas follow in the order of their lines.
    const tvariabele& h = set.variabelen()[3];
    const tvariabele& w = set.variabelen()[4];
    // The decimals follow the values found: 1.5 is not whole and brings h to three, while w has
    // had whole numbers and stays at none.
    EXPECT_EQ(h.decimalen(), 3);
    EXPECT_EQ(celtekst(set, h, set.personen()[0]), "1.500");
    EXPECT_EQ(w.decimalen(), 0);
    EXPECT_EQ(celtekst(set, w, set.personen()[0]), "3");
    EXPECT_EQ(h.aantalgeldig, 2);
    EXPECT_EQ(h.reeelminimum, 1.5L);
}

TEST(ResultsTable, ColumnsFollowTheTickedSumMeanAndSpread)
{
    // Sum, Mean, Spread, one formula column, V1..V3.
    tsetup set;
    for (const char* n : {"Sum", "Mean", "Spread", "f", "V1", "V2", "V3"}) {
        auto v = std::make_unique<tvariabele>();
        v->naam = QString::fromLatin1(n);
        v->soort = soortNumber;
        // The list takes over ownership, and v is empty after this line.
        set.variabelen().Add(std::move(v));
    }
    tvarlist& l = set.variabelen();
    struct Geval {
        bool som, gem, spreiding;
        QStringList kop;
    } gevallen[] = {
        {false, true, false, {"Mean", "f", "V1", "V2", "V3"}},
        {true, true, false, {"Sum", "Mean", "f", "V1", "V2", "V3"}},
        {false, false, false, {"f", "V1", "V2", "V3"}},
        {true, true, true, {"Sum", "Mean", "Spread", "f", "V1", "V2", "V3"}},
    };
    for (const Geval& g : gevallen) {
        const ttabelindeling t = bepaalkolommen(3, l.Count(), g.som, g.gem, g.spreiding);
        // One more than the names, because table column 0 belongs to no variable. That is also why
        // the loop below starts at 1: kolomvariabele gives null for 0, and its result is used
        // there without a test.
        ASSERT_EQ(t.tabelkolommen, g.kop.size() + 1);
        QStringList kop;
        for (int c = 1; c < t.tabelkolommen; ++c)
            kop << kolomvariabele(t, c, set, 3, &l[0], &l[1], &l[2])->naam;
        EXPECT_EQ(kop, g.kop);
        EXPECT_EQ(kolomvariabele(t, 0, set, 3, &l[0], &l[1], &l[2]), nullptr);
    }
    // With 1 as the first argument the three ticks have no effect: the two variables plus the
    // leading column make 3, and no extra columns are counted.
    const ttabelindeling een = bepaalkolommen(1, 2, true, true, true);
    EXPECT_EQ(een.tabelkolommen, 3);
    EXPECT_EQ(een.extrakolommen, 0);
}

TEST(ResultsTable, OnlyALeadingMinusGetsABlank)
{
    // A minus further on, as in a list of thrown numbers, stays as it is. A lone minus also gets
    // its blank, and an empty text stays empty.
    const std::pair<const char*, const char*> gevallen[] = {
        {"-2.500", "- 2.500"}, {"3 -1 2", "3 -1 2"}, {"4", "4"}, {"-", "- "}, {"", ""}};
    for (const auto& [in, uit] : gevallen)
        EXPECT_EQ(minblank(QString::fromLatin1(in)), QString::fromLatin1(uit)) << in;
}

} // namespace
