/*
 * Formula texts are compiled to byte code plus a constant table, evaluated against small data sets
 * built in memory, and checked on two separate results: the value and the ok flag. Helper classes
 * own a data set and hand the compiled code to the evaluator, while some tests patch the bytes and
 * constants between those two steps. The later tests draw from the random generators directly and
 * compare the draws with the exact probabilities. Several settings are process-wide: the seed of
 * the generator, the repetition count, the index of the first repetition variable, the settings
 * object and the table of function names. A test that changes the repetition globals or the
 * settings object has to put them back before the next test runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <array>
#include <map>
#include <optional>

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "formulefixture.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"
#include "maths/formulevertaling.h"
#include "maths/rekkans.h"
#include "maths/simulatievars.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "testsupport.h"

using namespace pm;

namespace {

// The marker is an ordinary long double value, so the tests compare it with ==, and a result equal
// to it means that no number came out.
constexpr long double missing = ongedefinieerd;

// Value and flag are kept apart because they vary independently: 1/0 gives the missing value with
// ok true, while [x]+1 with a missing x gives the missing value with ok false.
struct Uitkomst {
    long double waarde = 0;
    bool ok = false;
};

// Held by value so that a test can overwrite bytes and constants before evaluating. Constants are
// numbered from 1, matching the code, in which a byte of 31 or lower refers to the constant with
// that number.
struct Gecompileerd {
    tformulecode code;
    tconstantentabel constanten;
};

// Names between brackets are looked up in the given data set, so the result belongs with that set.
// A refused formula is reported with its error text but does not stop the test; the caller then
// goes on with whatever code was left.
Gecompileerd compileer(const QString& formule, const tsetup& set)
{
    Gecompileerd g;
    std::int32_t aantal = 0;
    bool ok = false;
    QString fout;
    ontleedformule(formule, g.code, aantal, g.constanten, ok, fout, set);
    EXPECT_TRUE(ok) << formule.toStdString() << ": " << fout.toStdString();
    return g;
}

// Evaluates once with a fresh work record, so nothing carries over from an earlier call. The
// person may be null, and record is the number that [Record number] yields.
Uitkomst evalueer(const Gecompileerd& g, const tsetup& set, const tpersoon* p, long double record = 1)
{
    Uitkomst u;
    tgegrecord w;
    u.ok = false; // the evaluator must set it
    u.waarde = evalueerformule(g.code, g.constanten, u.ok, record, p, w, set);
    return u;
}

// One case with x (Number), k (Integer) and t (Text).
class EenRecord {
public:
    EenRecord()
        : x_(test::voegvariabeletoe(set, QStringLiteral("x"), soortNumber)),
          k_(test::voegvariabeletoe(set, QStringLiteral("k"), soortInteger)),
          t_(test::voegvariabeletoe(set, QStringLiteral("t"), soortText)),
          persoon(set.nieuwpersoon())
    {
        // The text is filled in so that the missing value expected for [t] comes from the kind of
        // the variable and not from an empty cell.
        test::zettekst(set, t_, persoon, QStringLiteral("tekst"));
    }
    void zetx(long double x) { test::zetreeel(set, x_, persoon, x); }
    void zetk(std::int32_t k) { test::zetgeheel(set, k_, persoon, k); }
    // Compiles anew on each call. Loops that evaluate one formula many times call compileer once
    // and reuse its result.
    Uitkomst bereken(const QString& formule, long double record = 1)
    {
        return evalueer(compileer(formule, set), set, &persoon, record);
    }

    // Must stay declared before the references: members are initialised in order of declaration,
    // and the variables and the person are created inside this set.
    tsetup set;

private:
    tvariabele& x_;
    tvariabele& k_;
    tvariabele& t_;

public:
    tpersoon& persoon;
};

// One row of the table. The name becomes part of the test's name, so it must be unique and may
// hold only letters, digits and underscores. The formula is in code page 1252 bytes, not UTF-8.
struct Geval {
    const char* naam;
    const char* formule;
    long double x; // the record's [x]
    long double verwacht;
    bool ok;
};

// GoogleTest finds this overload through the argument's type and prints the formula in messages
// instead of the raw bytes of the struct.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.formule; }

class Evaluation : public ::testing::TestWithParam<Geval> {};

TEST_P(Evaluation, GivesTheValueAndTheFlag)
{
    const Geval& g = GetParam();
    EenRecord r;
    r.zetx(g.x);
    // The fixed k gives [k]*[x] = 3*4 = 12 in the table.
    r.zetk(3);
    // Record number 7 differs from the default of 1, so [Record number]+[x] with x = 1 must give
    // 8. Decoding as 1252 is what lets a row contain the single byte 0x88 for e.
    const Uitkomst u = r.bereken(decode1252(QByteArray(g.formule)), 7);
    EXPECT_EQ(u.ok, g.ok);
    // Zero and the missing marker are compared exactly, since a relative tolerance has no scale at
    // zero and a near miss of the marker is simply a wrong number.
    if (g.verwacht == missing || g.verwacht == 0)
        EXPECT_EQ(u.waarde, g.verwacht);
    else
        EXPECT_TRUE(test::relatief(u.waarde, g.verwacht, 1e-14L));
}

// Some rows need their numbers spelled out. With x = 10 the AND part is false and the OR part
// true, so AND binds tighter. In code(...) each triple is lower bound, upper bound, result: 10
// still falls in 0 to 10 and gives 1, 15 gives 2, and 25 matches no triple and comes back
// unchanged. In 100+min(Binomial(10;1);30;20) the inner separator belongs to Binomial, so min sees
// 10, 30 and 20. The base 1e3000 lies beyond double and needs an extended long double.
INSTANTIATE_TEST_SUITE_P(
    Table, Evaluation,
    ::testing::Values(
        Geval{"arithmetic", "2*[x]+3", 4, 11, true},
        Geval{"integer_variable", "[k]*[x]", 4, 12, true},
        Geval{"record_number", "[Record number]+[x]", 1, 8, true},
        Geval{"text_variable_has_no_number", "[t]", 1, missing, true},
        Geval{"text_variable_in_arithmetic", "[t]+1", 1, missing, false},
        // Faults the hardware would trap give the missing value; ok is untouched.
        Geval{"division_by_zero", "1/0", 1, missing, true},
        Geval{"zero_over_zero", "0/[x]", 0, missing, true},
        Geval{"logarithm_of_zero", "ln(0)", 1, missing, true},
        Geval{"root_of_negative", "sqrt(-1)", 1, missing, true},
        Geval{"overflow", "exp(100000)", 1, missing, true},
        Geval{"cotangent_of_zero", "cot(0)", 1, missing, true},
        // A missing operand stops the evaluation, for one operand as for two.
        Geval{"missing_left", "[x]+1", missing, missing, false},
        Geval{"missing_right", "1-[x]", missing, missing, false},
        Geval{"missing_in_sqrt", "sqrt([x])", missing, missing, false},
        Geval{"missing_negated", "-[x]", missing, missing, false},
        Geval{"missing_in_abs", "abs([x])", missing, missing, false},
        Geval{"missing_in_random", "Random([x])", missing, missing, false},
        Geval{"missing_power", "[x]^2", missing, missing, false},
        // Conditions.
        Geval{"if_true", "if([x]>3;1;0)", 5, 1, true},
        Geval{"if_false", "if([x]>3;1;0)", 2, 0, true},
        Geval{"if_comparison_of_missing", "if([x]>3;1;0)", missing, missing, false},
        Geval{"if_missing_condition", "if([x];1;0)", missing, missing, false},
        Geval{"if_and_or", "if([x]>1 AND [x]<3 OR [x]=10;1;0)", 10, 1, true},
        Geval{"if_not", "if(NOT([x]>3);1;0)", 2, 1, true},
        Geval{"nested_if_second_branch", "if([x]>3;1;if([x]>1;2;3))", 2, 2, true},
        Geval{"untaken_branch_is_not_evaluated", "if([x]>3;1/0;5)", 2, 5, true},
        // Powers.
        Geval{"zero_to_zero", "0^0", 1, 1, true},
        Geval{"negative_power", "2^-1", 1, 0.5L, true},
        Geval{"zero_to_negative", "0^-1", 1, missing, true},
        Geval{"broken_power_of_negative", "(-8)^(1/3)", 1, missing, true},
        Geval{"root_two", "2^0.5", 1, std::sqrt(2.0L), true},
        Geval{"whole_power_of_negative", "(-2)^3", 1, -8, true},
        Geval{"large_base_to_one", "[x]^1", 1e3000L, 1e3000L, true},
        // Functions.
        Geval{"floor", "int(-2.5)", 1, -3, true},
        Geval{"based_log", "^2log(8)", 1, 3, true},
        Geval{"log10", "log(1000)", 1, 3, true},
        Geval{"e", "ln(\x88)", 1, 1, true},
        Geval{"sign", "sgn(-4)+sgn(0)*10", 1, -1, true},
        Geval{"fac_5", "fac(5)", 1, 120, true},
        Geval{"fac_0", "fac(0)", 1, 1, true},
        Geval{"fac_30", "fac(30)", 1, missing, false},
        Geval{"fac_negative", "fac(-1)", 1, missing, false},
        Geval{"comb", "comb(5;2)", 1, 10, true},
        Geval{"comb_more_than_n", "comb(3;5)", 1, 0, true},
        Geval{"perm_more_than_n", "perm(3;5)", 1, 0, true},
        Geval{"perm", "perm(5;2)", 1, 20, true},
        Geval{"perm_negative", "perm(5;-1)", 1, missing, false},
        Geval{"norm_without_spread", "Norm(0;0)", 1, missing, false},
        // min, max and code count only their own separators.
        Geval{"min", "min(3;1;2)", 1, 1, true},
        Geval{"max_of_min", "max(min(1;2;3);0)", 1, 1, true},
        Geval{"min_in_last_argument", "min(5;max(2;3))", 1, 3, true},
        Geval{"binomial_is_one_argument", "100+min(Binomial(10;1);30;20)", 1, 110, true},
        Geval{"code_first_triple", "code([x];0;10;1;10;20;2)", 5, 1, true},
        Geval{"code_upper_bound", "code([x];0;10;1;10;20;2)", 10, 1, true},
        Geval{"code_second_triple", "code([x];0;10;1;10;20;2)", 15, 2, true},
        Geval{"code_no_triple", "code([x];0;10;1;10;20;2)", 25, 25, true},
        // Random numbers with a fixed outcome.
        Geval{"random_negative", "Random(-1)", 1, missing, true},
        Geval{"random_rounds_to_zero", "Random(0.3)", 1, 0, true},
        Geval{"random_below_one", "Random(0.7)", 1, 0, true},
        Geval{"binomial_p_zero", "Binomial(10;0)", 1, 0, true},
        Geval{"binomial_p_one", "Binomial(10;1)", 1, 10, true},
        Geval{"poisson_zero", "Poisson(0)", 1, 0, true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Evaluation, RandomFunctionsStayInTheirRange)
{
    // The fixed seed repeats the same draws on each run, so the statistical bounds below either
    // hold every time or fail every time.
    programRandom().seed(11);
    EenRecord r;
    // The formulas are compiled once, before the loop, because only the evaluation draws random
    // numbers.
    const Gecompileerd uniform = compileer(QStringLiteral("Random(0)"), r.set);
    const Gecompileerd dobbel = compileer(QStringLiteral("Random(6)"), r.set);
    const Gecompileerd munt = compileer(QStringLiteral("Binomial(1;0.5)"), r.set);
    const Gecompileerd schaal = compileer(QStringLiteral("Uniform(3)"), r.set);
    const Gecompileerd bernoulli = compileer(QStringLiteral("Bernouilli(0.25)"), r.set);
    std::array<int, 6> ogen{};
    int enen = 0;
    long double bernoullisom = 0;
    constexpr int n = 6000;
    for (int i = 0; i < n; ++i) {
        const Uitkomst u = evalueer(uniform, r.set, &r.persoon);
        ASSERT_TRUE(u.ok && u.waarde >= 0 && u.waarde < 1);
        const Uitkomst d = evalueer(dobbel, r.set, &r.persoon);
        // Random(6) yields whole numbers 0 to 5. The assertion has to come before the count,
        // because an outcome outside that range would index past the six counters.
        ASSERT_TRUE(d.ok && d.waarde == std::floor(d.waarde) && d.waarde >= 0 && d.waarde <= 5);
        ++ogen[static_cast<std::size_t>(d.waarde)];
        const Uitkomst m = evalueer(munt, r.set, &r.persoon);
        ASSERT_TRUE(m.ok && (m.waarde == 0 || m.waarde == 1));
        enen += static_cast<int>(m.waarde);
        const Uitkomst s = evalueer(schaal, r.set, &r.persoon);
        ASSERT_TRUE(s.ok && s.waarde >= 0 && s.waarde < 3);
        const Uitkomst b = evalueer(bernoulli, r.set, &r.persoon);
        ASSERT_TRUE(b.ok && (b.waarde == 0 || b.waarde == 1));
        bernoullisom += b.waarde;
    }
    for (int k : ogen)
        EXPECT_NEAR(k, n / 6, 150); // about 5 standard deviations
    // Half of 6000 draws is 3000 with a standard deviation of sqrt(6000*0.25), about 39, so 200 is
    // roughly five deviations.
    EXPECT_NEAR(enen, n / 2, 200);
    // With p = 0.25 the expected sum is 1500 and the standard deviation sqrt(6000*0.25*0.75),
    // about 34, so 170 is again about five.
    EXPECT_NEAR(double(bernoullisom), n / 4, 170);
}

TEST(Evaluation, MissingIntegerIsMissing)
{
    EenRecord r;
    // Integers have a missing marker of their own. The evaluator must translate it to the long
    // double marker; otherwise the addition would treat it as an ordinary number and return marker
    // plus one.
    r.zetk(ontbrekendint);
    const Uitkomst u = r.bereken(QStringLiteral("[k]+1"));
    EXPECT_FALSE(u.ok);
    EXPECT_EQ(u.waarde, missing);
    // Without a person there is no cell to read, so a variable yields the missing value instead of
    // a null pointer being followed.
    const Uitkomst zonder = evalueer(compileer(QStringLiteral("[x]"), r.set), r.set, nullptr);
    EXPECT_EQ(zonder.waarde, missing);
}

// Code the compiler would not write must still end in a value, not a crash.
TEST(Evaluation, DamagedCodeGivesTheMissingValue)
{
    EenRecord r;
    // Constant 1 is an ordinary operand. Constant 2 is zero so that it can act as a false
    // condition in front of the jump byte 170.
    tconstantentabel c;
    c[1] = 1;
    c[2] = 0;
    // A variable reference is 255 followed by the position plus one, so byte 50 means variable 49.
    // The last code pushes constant 1 over and over with no operator to take the values off again.
    const std::vector<tformulecode> codes = {
        {129, 0},                  // an operator without operands
        {255, 50, 1, 0},           // variable 49 of a data set with 3
        {2, 170, 200, 0},          // a jump past the end: the first place is empty
        {171, 1},                  // no terminator
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    };
    for (const tformulecode& code : codes) {
        // Starting from false shows that the evaluator sets the flag itself. Damaged code is
        // answered like 1/0: the missing value with ok still true.
        bool ok = false;
        tgegrecord w;
        EXPECT_EQ(evalueerformule(code, c, ok, 1, &r.persoon, w, r.set), missing);
        EXPECT_TRUE(ok);
    }
}

TEST(Evaluation, DeepFormulaOverflowsTheStackIntoTheMissingValue)
{
    EenRecord r;
    // Each "1+(" leaves its left operand waiting on the stack while the inner part is evaluated,
    // so every level adds one entry. Twenty-six levels need 27 operands at once, which is more
    // than the stack holds.
    QString f = QStringLiteral("1");
    for (int i = 0; i < 26; ++i)
        f = QStringLiteral("1+(") + f + QStringLiteral(")");
    const Uitkomst diep = r.bereken(f);
    EXPECT_EQ(diep.waarde, missing);
    EXPECT_TRUE(diep.ok);
    // Twenty-three levels need 24 operands and still fit. All of them are 1, so the sum is 24.
    QString vlak = QStringLiteral("1");
    for (int i = 0; i < 23; ++i)
        vlak = QStringLiteral("1+(") + vlak + QStringLiteral(")");
    EXPECT_EQ(r.bereken(vlak).waarde, 24);
}

// The column-aggregate pass fills the constant and turns 210 into 212, or 215 for @z.
TEST(Evaluation, PatchedColumnAggregatesAreConstants)
{
    EenRecord r;
    r.zetx(14);
    Gecompileerd gem = compileer(QStringLiteral("[x]-@mean([x])"), r.set);
    // The reference to [x] takes bytes 0 to 2, so the aggregate starts at byte 3. The assertion
    // guards the patch below against a change in the code layout.
    ASSERT_EQ(gem.code[3], 210);
    gem.code[3] = 212;
    // Constant 1 is the slot reserved for the mean: 14 - 7.5 = 6.5.
    gem.constanten[1] = 7.5L;
    EXPECT_EQ(evalueer(gem, r.set, &r.persoon).waarde, 6.5L);

    Gecompileerd z = compileer(QStringLiteral("@z([x])"), r.set);
    ASSERT_EQ(z.code[0], 210);
    z.code[0] = 215;
    // A z-score uses two neighbouring constants, the mean and then the standard deviation: (14 -
    // 10) / 2 = 2.
    z.constanten[1] = 10;
    z.constanten[2] = 2;
    EXPECT_EQ(evalueer(z, r.set, &r.persoon).waarde, 2);

    Gecompileerd genest = compileer(QStringLiteral("@sum(([x]-@mean([x]))^2)"), r.set);
    // Byte 0 is the outer sum and byte 5 the inner mean. The inner aggregate has the lower
    // constant number, 1, and the outer one has 3; constant 2 is the formula's own exponent and
    // must not be overwritten.
    genest.code[0] = 212;
    genest.code[5] = 212;
    genest.constanten[1] = 3; // @mean, filled first
    genest.constanten[3] = 42;
    // Once patched, the outer aggregate skips its argument and returns constant 3, so the result
    // is 42 whatever x is.
    EXPECT_EQ(evalueer(genest, r.set, &r.persoon).waarde, 42);
    // The outer argument alone, as the pass evaluates it per record.
    tformulecode argument(genest.code.begin() + 2, genest.code.begin() + 16);
    // The slice has no terminator of its own, so one is added. The distance byte of the inner mean
    // counts from its own position and stays right after the slice: (14 - 3)^2 = 121.
    argument.push_back(0);
    bool ok = false;
    tgegrecord w;
    EXPECT_EQ(evalueerformule(argument, genest.constanten, ok, 1, &r.persoon, w, r.set), 121);
}

// A data set of one case whose variables 1 .. n hold the repetitions; variable 0 is something
// else, so that an off-by-one in the repetition index shows.
class Herhalingen {
public:
    // Sets the two globals that tell the evaluator which variables are repetitions, then builds
    // the data set to match. The values are in repetition order, and any of them may be the
    // missing marker.
    explicit Herhalingen(const std::vector<long double>& waarden)
    {
        herhalingen = static_cast<std::int32_t>(waarden.size());
        eerstesimulatievariabele = 1;
        // The pointers are used after more variables have been added, which relies on a variable
        // keeping its address while the list grows.
        std::vector<tvariabele*> vars;
        vars.push_back(&test::voegvariabeletoe(set, QStringLiteral("other"), soortNumber));
        for (std::size_t i = 0; i < waarden.size(); ++i)
            vars.push_back(&test::voegvariabeletoe(set, QStringLiteral("r%1").arg(i + 1), soortNumber));
        persoon = &set.nieuwpersoon();
        // A value far from the repetitions: if the index were one too low, 1000 would enter the
        // sums and maxima and stand out at once.
        test::zetreeel(set, *vars[0], *persoon, 1000);
        for (std::size_t i = 0; i < waarden.size(); ++i)
            test::zetreeel(set, *vars[i + 1], *persoon, waarden[i]);
    }
    // Resets the globals to fixed values, not to those found at construction. Two live objects
    // therefore must not overlap, since the end of one would switch off the repetitions of the
    // other; the tests keep them in separate blocks.
    ~Herhalingen()
    {
        herhalingen = 1;
        eerstesimulatievariabele = -1;
    }
    Uitkomst bereken(const char* formule)
    {
        return evalueer(compileer(QString::fromLatin1(formule), set), set, persoon);
    }

    // Registers the repetition functions in the name table for the life of the object. Formulas
    // that use them, such as Sum(V), have to be compiled while it exists.
    test::Simulaties simulaties;
    tsetup set;
    tpersoon* persoon = nullptr;
};

struct Aggregaat {
    const char* formule;
    long double verwacht;
    bool ok = true;
};

// Evaluates each formula on the same data set and names the formula in every message, since all
// cases share one test. Only non-fatal checks are used, so the caller continues and can restore
// what it changed.
void controleer(Herhalingen& h, const std::vector<Aggregaat>& gevallen)
{
    for (const Aggregaat& a : gevallen) {
        const Uitkomst u = h.bereken(a.formule);
        EXPECT_EQ(u.ok, a.ok) << a.formule;
        if (a.verwacht == missing || a.verwacht == 0)
            EXPECT_EQ(u.waarde, a.verwacht) << a.formule;
        else
            EXPECT_TRUE(test::relatief(u.waarde, a.verwacht, 1e-15L)) << a.formule;
    }
}

// A z-score group inside an aggregate over repetitions: its 215 marker is no end of the
// repetition's sub-expression.
TEST(RepetitionAggregates, FilledZScoreGroupInsideTheArgument)
{
    Herhalingen h({5, 1, 7, 2, 9, 4, 3, 8, 6, 10});
    Gecompileerd g = compileer(QStringLiteral("Sum(V+@z([other]))"), h.set);
    // The sum over repetitions has a different byte, so the first 210 is the start of the z-score
    // group. If there were none, p would equal the size and the assertion below would stop the
    // test before any indexing.
    const auto p = static_cast<std::size_t>(std::find(g.code.begin(), g.code.end(), 210) - g.code.begin());
    ASSERT_LT(p + 1, g.code.size());
    // The distance byte leads to the end of the group, where the number of its first constant is
    // stored. The standard deviation sits in the constant after it.
    const int k = g.code[p + g.code[p + 1] + 1];
    g.code[p] = 215;
    g.constanten[k] = 990;   // the mean
    g.constanten[k + 1] = 5; // the standard deviation
    // Every repetition adds (1000 - 990) / 5 = 2.
    const Uitkomst u = evalueer(g, h.set, h.persoon);
    EXPECT_TRUE(u.ok);
    // The repetitions add up to 55, and ten times the z-score of 2 adds 20.
    EXPECT_EQ(u.waarde, 75);
}

TEST(RepetitionAggregates, OverTenRepetitions)
{
    // The numbers 1 to 10 in mixed order: order statistics have to sort them, while the part
    // functions depend on position.
    Herhalingen h({5, 1, 7, 2, 9, 4, 3, 8, 6, 10});
    // Part bounds are repetition numbers, both included: meanpart(V;2;5) takes 1, 7, 2 and 9, so
    // 19/4 = 4.75. SDpart(V;1;2) takes 5 and 1 and divides by n - 1, giving sqrt(16/2).
    // q1part(V;1;4) sorts to 1, 2, 5, 7 and averages 1 and 2. In count(min(V;3)>2) the min is the
    // ordinary one within a repetition, so the eight values from 3 upwards count.
    controleer(h, {
                      {"count(V>3)", 7},
                      {"countpart(V>3;2;20)", 6}, // repetitions 2 to 10
                      {"countpart(V>3;3;5)", 2},
                      {"countpart(V>3;0;2)", 1},  // a first below 1 starts at 1
                      {"nvar", 10},
                      {"Sum(V)", 55},
                      {"mean(V)", 5.5L},
                      {"meanpart(V;2;5)", 4.75L},
                      {"sumpart(V;9;10)", 16},
                      {"SD(V)", 3.0276503540974917L},
                      {"SDpart(V;1;2)", std::sqrt(8.0L)},
                      {"median(V)", 5.5L},
                      {"medianpart(V;1;3)", 5},
                      {"q1(V)", 3},
                      {"q3(V)", 8},
                      {"q1part(V;1;4)", 1.5L},
                      {"q3part(V;1;4)", 6},
                      {"max(V)", 10},
                      {"min(V)", 1},
                      {"max(V;3)", 10},
                      {"uniquenumbers(V)", 10},
                      {"skewness(V)", 0},
                      {"Kurtosis(V)", -1.2L},
                      {"mean(V)+count(V>9)*100", 105.5L},
                      {"mean(2*V)-min(V)", 10},
                      {"count(min(V;3)>2)", 8},
                  });
}

// Every aggregate of the one table both evaluation paths read: case-by-case evaluation, which
// takes the translation where it covers the code, and the byte code give its value, because the
// translation leaves each of them to the byte code.
TEST(RepetitionAggregates, EveryAggregateOfTheTableComputesThroughBothPaths)
{
    Herhalingen h({5, 1, 7, 2, 9, 4, 3, 8, 6, 10});
    // Keyed by the byte that the formula must contain. V+V*V/10 is used for skewness because the
    // symmetrical values 1 to 10 would give 0, which would tell little about the calculation.
    const std::map<std::uint8_t, Aggregaat> formules = {
        {210, {"count(V>3)", 7}},         {221, {"meanpart(V;2;5)", 4.75L}}, {223, {"SD(V)", 3.0276503540974917L}},
        {224, {"max(V;3)", 10}},          {226, {"min(V)", 1}},              {227, {"Sum(V)", 55}},
        {231, {"uniquenumbers(V)", 10}},  {232, {"q1(V)", 3}},               {233, {"q3(V)", 8}},
        {234, {"median(V)", 5.5L}},       {235, {"medianpart(V;1;3)", 5}},   {236, {"q1part(V;1;4)", 1.5L}},
        {237, {"q3part(V;1;4)", 6}},      {241, {"skewness(V+V*V/10)", 0.3705196291178552L}},
        {242, {"Kurtosis(V)", -1.2L}},
    };
    // Driven by the program's own table and not by the map, so an aggregate added there fails here
    // until it gets a case.
    for (const std::uint8_t code : aggregaatcodes) {
        SCOPED_TRACE(static_cast<int>(code));
        const auto f = formules.find(code);
        ASSERT_NE(f, formules.end()) << "an aggregate without a case here";
        const Gecompileerd g = compileer(QString::fromLatin1(f->second.formule), h.set);
        // Makes sure the formula really compiled to the aggregate under test; max and min, for
        // instance, also exist as ordinary functions.
        ASSERT_NE(std::find(g.code.begin(), g.code.end(), code), g.code.end()) << f->second.formule;
        // No translation exists for such code, so evalueerformule has to fall back on the byte
        // code. That is why the two results are compared for exact equality further down.
        EXPECT_EQ(vertaling(g.code, h.set), nullptr);
        bool ok = false;
        tgegrecord w;
        const long double bytecode = evalueerbytecode(g.code, g.constanten, ok, 1, h.persoon, w, h.set);
        EXPECT_TRUE(ok);
        const Uitkomst u = evalueer(g, h.set, h.persoon);
        EXPECT_TRUE(u.ok);
        EXPECT_EQ(u.waarde, bytecode);
        if (f->second.verwacht == 0)
            EXPECT_EQ(bytecode, 0);
        else
            EXPECT_TRUE(test::relatief(bytecode, f->second.verwacht, 1e-13L)) << static_cast<double>(bytecode);
    }
}

TEST(RepetitionAggregates, OrderStatisticsAndTheQuartileSwitch)
{
    {
        Herhalingen h({4, 1, 3, 2});
        controleer(h, {{"median(V)", 2.5L}, {"skewness(V)", 0}, {"Kurtosis(V)", -1.2L}});
    }
    {
        Herhalingen h({1, 1, 2});
        controleer(h, {{"uniquenumbers(V)", 2}});
    }
    {
        // The mean is 4 and the cubed deviations -27, -8, -1 and 216 add up to 180. With s =
        // sqrt(50/3), skewness is 4/(3*2) * 180/s^3 = 1.7636.
        Herhalingen h({1, 2, 3, 10});
        controleer(h, {{"skewness(V)", 1.763632614803888L}, {"Kurtosis(V)", 3.228L}});
    }
    {
        Herhalingen h({3, 8});
        controleer(h, {{"skewness(V)", missing}}); // n - 2 = 0
    }
    // The quartile switch lives in a shared settings object. A new object takes its place during
    // the test, so the change does not reach other tests, and the saved pointer is put back at the
    // end.
    const std::shared_ptr<tinstelobject> bewaard = instelling;
    instelling = tinstelobject::create();
    Herhalingen h({5, 3, 1, 4, 2});
    // With the switch off the median belongs to both halves: the lower half 1, 2, 3 gives 2 and
    // the upper half 3, 4, 5 gives 4.
    controleer(h, {{"q1(V)", 2}, {"q3(V)", 4}, {"median(V)", 3}});
    instelling->zetschakelaar(sw::selbol_kwartned, true);
    // With the switch on the median is left out: 1, 2 gives 1.5 and 4, 5 gives 4.5. The median
    // itself does not change.
    controleer(h, {{"q1(V)", 1.5L}, {"q3(V)", 4.5L}, {"median(V)", 3}});
    instelling = bewaard;
}

TEST(RepetitionAggregates, FailedRepetitions)
{
    // A failed repetition gives the missing value, which takes part; only the last one's
    // failure fails the aggregate.
    {
        // Adding 0 matters: arithmetic on a missing value fails the repetition, whereas reading
        // plain V only yields the missing value. The count is 2 because the failed repetition
        // counts beside the 3.
        Herhalingen h({3, missing, 1});
        controleer(h, {{"max(V+0)", 3}, {"min(V+0)", 1}, {"count(V+0>2)", 2}});
    }
    {
        // With the failure in the last repetition the flag turns false. Plain max(V) also gives
        // the missing value here, but with ok true.
        Herhalingen h({3, 1, missing});
        controleer(h, {{"max(V+0)", missing, false}, {"count(V+0>2)", missing, false},
                       {"max(V)", missing}});
    }
    // Repetitions outside the data set read no variable.
    Herhalingen h({3, 1});
    // The set has only variables 0 to 2, so index 5 points past its end. The destructor resets the
    // index afterwards.
    eerstesimulatievariabele = 5;
    controleer(h, {{"mean(V)", missing}});
}

// --- Generators ---

struct Trekking {
    const char* naam;
    // Doubles as the switch between the two generators: 0 selects Poisson.
    long double n; // 0 for Poisson
    long double p; // the mean for Poisson
};

void PrintTo(const Trekking& t, std::ostream* os) { *os << t.naam; }

class Generators : public ::testing::TestWithParam<Trekking> {};

// 100,000 seeded draws: mean and variance within 5 standard errors, and a chi-square test at
// the 0.0001 level.
TEST_P(Generators, DrawTheirDistribution)
{
    const Trekking& t = GetParam();
    const bool poisson = t.n == 0;
    programRandom().seed(20261221);
    constexpr int N = 100000;
    // A binomial has mean n*p and variance n*p*(1-p); for Poisson both equal the mean.
    const long double mu = poisson ? t.p : t.n * t.p;
    const long double var = poisson ? t.p : t.n * t.p * (1 - t.p);
    // A map, because the outcomes can lie in the millions while only a narrow band of them occurs.
    std::map<std::int32_t, int> telling;
    long double som = 0, kwadraten = 0;
    for (int i = 0; i < N; ++i) {
        const std::int32_t k = poisson ? poissongetal(t.p) : binomiaalgetal(t.n, t.p);
        ASSERT_GE(k, 0);
        if (!poisson) {
            ASSERT_LE(k, t.n);
        }
        ++telling[k];
        som += k;
        // The cast comes before the multiplication, since the square of an outcome near 5,000,000
        // does not fit in 32 bits.
        kwadraten += static_cast<long double>(k) * k;
    }
    const long double gem = som / N;
    const long double s2 = (kwadraten - som * som / N) / (N - 1);
    EXPECT_NEAR(double(gem), double(mu), double(5 * std::sqrt(var / N)));
    // The first term is the standard error of a variance for normal data. The second allows for
    // the heavier fourth moment of a skewed distribution, which matters when the mean is small.
    EXPECT_NEAR(double(s2), double(var), double(5 * var * std::sqrt(2.0L / N) + 5 * std::sqrt(var / N)));

    // Classes from the mode outward in both directions while they hold 10 expected draws;
    // the two tails take the rest.
    auto kans = [&](std::int32_t k) {
        return poisson ? poissonkans(k, t.p) : binomkans(static_cast<std::int32_t>(t.n), k, t.p);
    };
    // The search starts at the whole part of the mean, at or next to the most likely outcome, so
    // chances fall off in both directions and each loop can stop at the first class that is too
    // small.
    const auto modus = static_cast<std::int32_t>(std::floor(mu));
    std::int32_t lo = modus, hi = modus;
    while (lo > 0 && kans(lo - 1) * N >= 10)
        --lo;
    // Poisson has no largest outcome, so only the binomial is bounded by n.
    while ((poisson || hi < t.n) && kans(hi + 1) * N >= 10)
        ++hi;
    // Neighbouring classes are joined to 500 expected draws, so the degrees of freedom stay
    // within what the chi-square tail is computed for.
    long double chi = 0, binnen = 0, groepe = 0;
    int waargenomenbinnen = 0, groepo = 0, groepen = 0;
    for (std::int32_t k = lo; k <= hi; ++k) {
        groepe += kans(k) * N;
        groepo += telling.count(k) ? telling[k] : 0;
        // A group closes at 500 expected draws or at the last class, so the final group may be
        // smaller. Closing it there keeps its draws from being lost.
        if (groepe >= 500 || k == hi) {
            chi += (groepo - groepe) * (groepo - groepe) / groepe;
            binnen += groepe;
            waargenomenbinnen += groepo;
            groepe = 0;
            groepo = 0;
            ++groepen;
        }
    }
    // One degree of freedom goes because the total number of draws is fixed. The tails, taken
    // together, count as one more class, but only when at least 5 draws are expected there.
    int df = groepen - 1;
    const long double rest = N - binnen;
    if (rest >= 5) {
        const long double o = N - waargenomenbinnen;
        chi += (o - rest) * (o - rest) / rest;
        ++df;
    }
    ASSERT_GE(df, 1);
    // The right tail is the chance of a deviation at least this large, so a small value means the
    // draws do not follow the distribution.
    EXPECT_GT(chikwadraatrechts(df, chi), 1e-4L) << "chi-square " << double(chi) << " with " << df;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Generators,
    ::testing::Values(Trekking{"binomial_inversion", 20, 0.3L},
                      Trekking{"binomial_mirrored_inversion", 40, 0.9L},
                      Trekking{"binomial_rejection", 1000, 0.4L},
                      Trekking{"binomial_mirrored_rejection", 500, 0.97L},
                      Trekking{"binomial_large_n", 1e7L, 0.5L},
                      Trekking{"binomial_large_n_small_p", 1e6L, 0.00002L},
                      Trekking{"poisson_inversion", 0, 3.5L},
                      Trekking{"poisson_rejection", 0, 45},
                      Trekking{"poisson_large_mean", 0, 1e6L}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Generators, LimitsAndHugeArguments)
{
    programRandom().seed(5);
    EXPECT_EQ(poissongetal(0), 0);
    EXPECT_EQ(poissongetal(-3), 0);
    EXPECT_EQ(binomiaalgetal(0, 0.5L), 0);
    EXPECT_EQ(binomiaalgetal(-5, 0.5L), 0);
    // A probability above 1 acts as certainty and returns n.
    EXPECT_EQ(binomiaalgetal(7, 1.5L), 7);
    EXPECT_EQ(binomiaalgetal(2.5L, 1), 2); // n rounds half to even
    // One draw for a count near the int32 limit: no loop over n.
    const std::int32_t k = binomiaalgetal(2e9L, 0.5L);
    // The standard deviation is sqrt(2e9*0.25), about 22,000, so the margin is six of them.
    EXPECT_NEAR(k, 1e9, 6 * std::sqrt(5e8));
    EXPECT_GT(poissongetal(1e9L), 0);
    // The expected outcome no longer fits the 32-bit result, so the generators throw instead of
    // returning a wrapped number.
    EXPECT_THROW(binomiaalgetal(1e12L, 0.5L), RangeError);
    EXPECT_THROW(poissongetal(1e12L), RangeError);
    // In a formula such a range error is the missing value.
    EenRecord r;
    const Uitkomst u = r.bereken(QStringLiteral("Binomial(1000000000000;0.5)"));
    EXPECT_EQ(u.waarde, missing);
    EXPECT_TRUE(u.ok);
}

TEST(Power, Table)
{
    struct Macht {
        long double x, y, verwacht;
    };
    // A base of 0 or below with a broken exponent gives the missing value, also for 0^0.5, whereas
    // a whole exponent keeps the sign: (-3)^3 = -27. The last row would be 1e6000, beyond the
    // range of an extended long double.
    for (const Macht& m : std::vector<Macht>{{0, 0, 1}, {2, -1, 0.5L}, {0, -1, missing}, {-8, 1.0L / 3, missing},
                                             {0, 0.5L, missing}, {3, 4, 81}, {-3, 3, -27}, {10, -3, 0.001L},
                                             {4, 0.5L, 2}, {1e3000L, 2, missing}}) {
        // The flag must become true even where the result is missing: an impossible power is not a
        // failed evaluation.
        bool ok = false;
        const long double w = formulemacht(ok, m.x, m.y);
        EXPECT_TRUE(ok);
        if (m.verwacht == missing)
            EXPECT_EQ(w, missing) << double(m.x) << "^" << double(m.y);
        else
            EXPECT_TRUE(test::relatief(w, m.verwacht, 1e-17L)) << double(m.x) << "^" << double(m.y);
    }
}

} // namespace
