// The translated evaluation that evalueerformule uses case after case, and the pass over many
// cases that runs it over blocks of cases, against the byte-code evaluator they stand in for: the
// same value to the last bit and the same ok, over formulas of the evaluation table, the fuzz
// corpus, generated formulas, random byte code, and data sets with missing values in every column.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"
#include "maths/formulevertaling.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "testsupport.h"

using namespace pm;

namespace {

struct Gecompileerd {
    tformulecode code;
    tconstantentabel constanten;
    bool ok = false;
};

Gecompileerd compileer(const QString& formule, const tsetup& set)
{
    Gecompileerd g;
    std::int32_t aantal = 0;
    QString fout;
    ontleedformule(formule, g.code, aantal, g.constanten, g.ok, fout, set);
    return g;
}

bool zelfdebits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// A data set of every column type with values drawn at random, a fifth of them missing (or the
// share given).
class Willekeurig {
public:
    explicit Willekeurig(unsigned zaad, int aantal = 60, double ontbrekend = 0.2)
    {
        std::mt19937_64 gen(zaad);
        std::uniform_real_distribution<double> u(0, 1);
        const auto kolom = [&](const char* naam, std::int16_t soort) -> tvariabele& {
            return test::voegvariabeletoe(set, QString::fromLatin1(naam), soort);
        };
        tvariabele& x = kolom("x", soortNumber);
        tvariabele& y = kolom("y", soortNumber);
        tvariabele& k = kolom("k", soortInteger);
        tvariabele& g = kolom("g", soortLabel);
        tvariabele& t = kolom("t", soortText);
        tvariabele& a = kolom("a", soortMultiple);
        const long double bijzonder[] = {0, 1, -1, 0.5L, 3, 50, -2.5L, 1e300L, 1e-300L, 1e4000L, 30, 4};
        for (int c = 0; c < aantal; ++c) {
            tpersoon& p = set.nieuwpersoon();
            const auto getal = [&]() -> long double {
                const double r = u(gen);
                if (r < ontbrekend)
                    return ongedefinieerd;
                if (r < ontbrekend + 0.3)
                    return bijzonder[gen() % std::size(bijzonder)];
                return (u(gen) - 0.3) * 120;
            };
            test::zetreeel(set, x, p, getal());
            test::zetreeel(set, y, p, getal());
            const long double kk = getal();
            test::zetgeheel(set, k, p, kk == ongedefinieerd || std::fabs(kk) > 1e9L ? ontbrekendint
                                                                                  : static_cast<std::int32_t>(kk));
            test::zetgeheel(set, g, p, u(gen) < ontbrekend ? ontbrekendint : static_cast<std::int32_t>(1 + gen() % 5));
            if (u(gen) < 0.7)
                test::zettekst(set, t, p, QStringLiteral("t%1").arg(c));
            tgegrecord w;
            w.set.voegtoe(static_cast<int>(gen() % 5));
            set.zetwaarde(a, p, w);
        }
    }
    tsetup set;
};

// The pass over the cases in the order given, against the byte code case after case in that
// order: the same values, flags and random draws.
void vergelijkpas(const tformulecode& code, const tconstantentabel& constanten, const tsetup& set,
                  const std::vector<int>& indices, const std::string& wat)
{
    std::vector<long double> waarden;
    std::vector<bool> oks;
    programRandom().seed(11);
    for (int i : indices) {
        tgegrecord w;
        bool ok = false;
        waarden.push_back(evalueerbytecode(code, constanten, ok, i + 1.0L, &set.personen()[i], w, set));
        oks.push_back(ok);
    }
    const std::uint64_t na = programRandom().below(1u << 30);
    programRandom().seed(11);
    std::vector<int> gezien;
    std::vector<long double> paswaarden;
    std::vector<bool> pasoks;
    tformulepas(code, constanten, set).elk(indices, [&](int i, long double x, bool ok) {
        gezien.push_back(i);
        paswaarden.push_back(x);
        pasoks.push_back(ok);
    });
    ASSERT_EQ(na, programRandom().below(1u << 30)) << wat;
    ASSERT_EQ(gezien, indices) << wat;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        ASSERT_TRUE(zelfdebits(waarden[k], paswaarden[k]))
            << wat << " case " << indices[k] << ": " << double(waarden[k]) << " against " << double(paswaarden[k]);
        ASSERT_EQ(oks[k], pasoks[k]) << wat << " case " << indices[k];
    }
}

// Forward, backward, and every third case as a selection gives them.
void vergelijkpassen(const tformulecode& code, const tconstantentabel& constanten, const tsetup& set,
                     const std::string& wat)
{
    std::vector<int> vooruit(static_cast<std::size_t>(set.personen().Count()));
    std::iota(vooruit.begin(), vooruit.end(), 0);
    const std::vector<int> achteruit(vooruit.rbegin(), vooruit.rend());
    std::vector<int> derde;
    for (int i : achteruit)
        if (i % 3 != 1)
            derde.push_back(i);
    vergelijkpas(code, constanten, set, vooruit, wat + " forward");
    vergelijkpas(code, constanten, set, achteruit, wat + " backward");
    vergelijkpas(code, constanten, set, derde, wat + " selected");
}

// Every case, and no case at all, by both ways.
void vergelijk(const tformulecode& code, const tconstantentabel& constanten, const tsetup& set,
               const std::string& wat)
{
    const int n = set.personen().Count();
    for (int c = -1; c < n; ++c) {
        const tpersoon* p = c < 0 ? nullptr : &set.personen()[c];
        tgegrecord w1, w2;
        bool ok1 = false, ok2 = false;
        // Code that draws random numbers must draw the same ones, in the same order.
        programRandom().seed(static_cast<std::uint64_t>(c + 2));
        const long double a = evalueerbytecode(code, constanten, ok1, c + 1, p, w1, set);
        const std::uint64_t na1 = programRandom().below(1u << 30);
        programRandom().seed(static_cast<std::uint64_t>(c + 2));
        const long double b = evalueerformule(code, constanten, ok2, c + 1, p, w2, set);
        ASSERT_EQ(na1, programRandom().below(1u << 30)) << wat << " case " << c;
        ASSERT_TRUE(zelfdebits(a, b)) << wat << " case " << c << ": " << double(a) << " against " << double(b);
        ASSERT_EQ(ok1, ok2) << wat << " case " << c;
        ASSERT_TRUE(zelfdebits(w1.reeelwaarde, w2.reeelwaarde)) << wat << " case " << c;
        ASSERT_EQ(w1.intwaarde, w2.intwaarde) << wat << " case " << c;
    }
    vergelijkpassen(code, constanten, set, wat);
}

void vergelijktekst(const QString& formule, const tsetup& set)
{
    const Gecompileerd g = compileer(formule, set);
    if (g.ok)
        vergelijk(g.code, g.constanten, set, formule.toStdString());
}

// Formulas over x, y, k, g, t and a of the kinds the evaluation table covers.
const char* const vaste[] = {
    "[x]", "[k]", "[g]", "7", "(([y]))", "2*[x]+3", "[k]*[x]", "[Record number]+[x]", "[t]", "[t]+1", "[a]", "[a]*2", "1/0", "0/[x]", "ln(0)",
    "sqrt(-1)", "exp(100000)", "cot(0)", "tan([x])", "[x]+1", "1-[x]", "sqrt([x])", "-[x]", "abs([x])",
    "[x]^2", "([x]-3)^2", "([x]*1e2500)^2", "[k]^2", "[x]^[k]", "if([x]>3;1;0)", "if([x];1;0)", "if([x]>1 AND [x]<3 OR [x]=10;1;0)", "if(NOT([x]>3);1;0)",
    "if([x]>3;1;if([x]>1;2;3))", "if([x]>3;1/0;5)", "0^0", "2^-1", "0^-1", "(-8)^(1/3)", "2^0.5",
    "(-2)^3", "[x]^1", "[x]^[y]", "int(-2.5)", "^2log(8)", "log(1000)", "ln(\x88)", "sgn(-4)+sgn(0)*10",
    "fac(5)", "fac(0)", "fac(30)", "fac(-1)", "fac([k])", "comb(5;2)", "comb(3;5)", "perm(3;5)",
    "perm(5;2)", "perm(5;-1)", "comb([k];[g])", "2*[x]+ln([y])", "if([x]>50 AND [b]<4;[x]-[z];0)",
    "if([x]>50 AND [k]<4;[x]-[y];0)", "[x]=[y]", "[x]<>[y]", "[x]<=[y]", "[x]>=[y]", "[g]+[k]",
    "sin([x])+cos([y])", "exp(ln([x]))", "sqr([x])-[x]*[x]", "1e4000*1e4000", "[x]*1e4000",
    "if([g]=1;[x];if([g]=2;[y];if([g]=3;[k];[t])))", "min([x];[y])", "max([x];2;[k])",
    "code([x];0;10;1;10;20;2)", "Random(6)+[x]", "[x]+[y]+[k]+[g]+[x]*[y]-[k]/[g]",
    "((((((((((((((((((((((((1+[x]))))))))))))))))))))))))",
    "1+(2+(3+(4+(5+(6+(7+(8+(9+(10+(11+(12+(13+(14+(15+(16+(17+(18+(19+(20+(21+(22+(23+(24+(25+[x])))))))))))))))))))))))))",
};

} // namespace

TEST(Vertaling, FormulasOfTheEvaluationTable)
{
    for (unsigned zaad : {1u, 2u, 3u}) {
        Willekeurig w(zaad);
        for (const char* f : vaste)
            vergelijktekst(decode1252(QByteArray(f)), w.set);
    }
}

TEST(Vertaling, FormulasOfTheFuzzCorpus)
{
    Willekeurig w(4);
    const QDir map(QStringLiteral(PM_FORMULA_CORPUS));
    const QStringList namen = map.entryList(QDir::Files);
    ASSERT_FALSE(namen.isEmpty());
    for (const QString& naam : namen) {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        vergelijktekst(QString::fromLatin1(f.readAll()), w.set);
    }
}

TEST(Vertaling, GeneratedFormulas)
{
    const char* const bladen[] = {"[x]", "[y]", "[k]", "[g]", "[t]", "[a]", "0", "1", "2.5", "50", "1e300",
                                  "3", "[Record number]"};
    const char* const twee[] = {"+", "-", "*", "/", "^", "=", ">", "<", "<=", ">=", "<>", " AND ", " OR "};
    const char* const functies[] = {"abs", "sin", "cos", "tan", "cot", "exp", "ln", "log", "sqrt", "sqr",
                                    "sgn", "int", "fac", "NOT", "-"};
    std::mt19937_64 gen(20261227);
    const auto kies = [&](const auto& lijst) { return std::string(lijst[gen() % std::size(lijst)]); };
    std::function<std::string(int)> maak = [&](int diepte) -> std::string {
        const unsigned soort = diepte <= 0 ? 0 : static_cast<unsigned>(gen() % 6);
        switch (soort) {
        case 0: return kies(bladen);
        case 1:
        case 2: return "(" + maak(diepte - 1) + kies(twee) + maak(diepte - 1) + ")";
        case 3: return kies(functies) + "(" + maak(diepte - 1) + ")";
        case 4: return "if(" + maak(diepte - 1) + ";" + maak(diepte - 1) + ";" + maak(diepte - 1) + ")";
        default: return (gen() % 2 ? "comb(" : "perm(") + maak(diepte - 1) + ";" + maak(diepte - 1) + ")";
        }
    };
    Willekeurig w(5, 40);
    int vertaald = 0, gecompileerd = 0, blokbaar = 0;
    for (int i = 0; i < 3000; ++i) {
        const QString f = QString::fromStdString(maak(1 + static_cast<int>(gen() % 5)));
        const Gecompileerd g = compileer(f, w.set);
        if (!g.ok)
            continue;
        ++gecompileerd;
        if (const tformulevertaling* v = vertaling(g.code, w.set)) {
            ++vertaald;
            blokbaar += v->blokbaar();
        }
        vergelijk(g.code, g.constanten, w.set, f.toStdString());
        if (HasFatalFailure())
            return;
    }
    // All of these are covered; the check would be worth nothing if they were not.
    EXPECT_GT(gecompileerd, 1000);
    EXPECT_EQ(vertaald, gecompileerd);
    EXPECT_EQ(blokbaar, gecompileerd);
}

TEST(Vertaling, PassesOverManyBlocksOfCases)
{
    // Blocks full and one partly filled, a fifth of every column missing.
    Willekeurig w(10, 2 * tformulevertaling::blokgrootte + 77);
    for (const char* f : vaste) {
        const Gecompileerd g = compileer(decode1252(QByteArray(f)), w.set);
        if (g.ok)
            vergelijkpassen(g.code, g.constanten, w.set, f);
        if (HasFatalFailure())
            return;
    }
}

TEST(Vertaling, OperationsThatTakeTheirOperandsFromWhereTheyStand)
{
    // A column or a constant straight into its operation, a column and the leaf after it into
    // theirs, a square taken on, the value sent into the outcome or into the condition: over
    // columns with and without missing values, over the records where a variable has no column
    // (a text; an infinite Number), forward, backward and as a selection.
    const char* const vormen[] = {
        "[x]-3", "3-[x]", "[x]*[y]", "[y]/[x]", "[x]-\x88", "if([k]<4;1;0)", "[k]-[x]", "[g]*[k]", "[x]+[g]", "if([k]=[g];[x];0)",
        "if([x]>[y] AND [x]<=[k];1;0)", "if([x]<>3 OR [g]>=[k];[g];[k])", "[x]^2", "[k]^2", "[x]^[k]", "[x]^0.5", "([x]-2.5)^2", "([k]-1)^2", "([x]*[y])^2",
        "([x]+[y])^2*[k]", "(([x]-3)^2)^2", "([x]-3)^2+1", "([x]-3)^3", "([x]-[y])^2", "1+([x]-[y])^2",
        "if([x]-3;1;2)", "if([x]*[y];[x];[y])", "if([x]>[y];1;0)", "if([k]<4;[x]-[y];[x]^2)",
        "if([x]>50 AND [k]<4;[x]-[y];0)", "if([x]>1 OR [g]=2;[x]-1;([x]+1)^2)", "if([x]>1;[x]-1;[x]+1)^2",
        "if([x]>1 AND [k]<4 AND [g]>2;1;0)", "if([x] AND [k]<4;[x];0)", "if([x]*[y] OR [g]=2;1;0)",
        "2*[x]-[y]", "if([t]>1;[x];[y])", "[t]-3", "[x]-[t]", "[x]*[y]*[x]*[y]", "if([x]>0;[x]^2;[t])",
        "([Record number]-3)^2", "if([Record number]<[x];[x]-1;0)"};
    for (const double ontbrekend : {0.2, 0.0}) {
        Willekeurig w(12, 2 * tformulevertaling::blokgrootte + 31, ontbrekend);
        for (bool oneindig : {false, true}) {
            if (oneindig) {
                tvariabele& x = w.set.variabelen()[0];
                test::zetreeel(w.set, x, w.set.personen()[7], std::numeric_limits<long double>::infinity());
            }
            // The shapes take their operands from the columns only where the columns are there.
            ASSERT_EQ(w.set.personen().kolom(w.set.variabelen()[0]) == nullptr, oneindig);
            ASSERT_NE(w.set.personen().kolom(w.set.variabelen()[2]), nullptr);
            for (const char* f : vormen) {
                const Gecompileerd g = compileer(decode1252(QByteArray(f)), w.set);
                ASSERT_TRUE(g.ok) << f;
                const std::string wat = std::string(f) + (ontbrekend > 0 ? ", missing values" : ", none missing") +
                                        (oneindig ? ", x without a column" : "");
                vergelijk(g.code, g.constanten, w.set, wat);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

TEST(Vertaling, AValueThatComesOutAsTheMissingValueStopsWhatTakesIt)
{
    // Twice 5e99 is the missing value to the bit: the square, the condition or the operation
    // that takes it on stops that case, in the pass as in the byte code.
    tsetup set;
    tvariabele& x = test::voegvariabeletoe(set, QStringLiteral("x"), soortNumber);
    for (int i = 0; i < tformulevertaling::blokgrootte + 20; ++i)
        test::zetreeel(set, x, set.nieuwpersoon(), i % 3 == 0 ? 5e99L : i);
    ASSERT_TRUE(zelfdebits(5e99L * 2, ongedefinieerd));
    for (const char* f : {"([x]*2)^2", "if([x]*2;1;0)", "([x]*2)^2+1", "[x]*2", "if([x]*2>1;1;0)"}) {
        const Gecompileerd g = compileer(QString::fromLatin1(f), set);
        ASSERT_TRUE(g.ok) << f;
        vergelijk(g.code, g.constanten, set, f);
    }
}

TEST(Vertaling, ACaseOfABlockKeepsItsOwnOutcome)
{
    // Among cases that all compute, in the first block and in the next: a missing x or y stops
    // its case, a y of 0 faults its case (the logarithm of 0).
    tsetup set;
    tvariabele& x = test::voegvariabeletoe(set, QStringLiteral("x"), soortNumber);
    tvariabele& y = test::voegvariabeletoe(set, QStringLiteral("y"), soortNumber);
    const int n = tformulevertaling::blokgrootte + 40;
    const auto xvan = [](int i) -> long double { return i == 5 || i == 300 ? ongedefinieerd : i % 7; };
    const auto yvan = [](int i) -> long double { return i == 6 || i == 270 ? 0 : i == 7 || i == 271 ? ongedefinieerd : 2; };
    for (int i = 0; i < n; ++i) {
        tpersoon& p = set.nieuwpersoon();
        test::zetreeel(set, x, p, xvan(i));
        test::zetreeel(set, y, p, yvan(i));
    }
    const Gecompileerd g = compileer(QStringLiteral("if([x]>2;[x]+ln([y]);[x]*2+[y])"), set);
    ASSERT_TRUE(g.ok);
    ASSERT_TRUE(vertaling(g.code, set) && vertaling(g.code, set)->blokbaar());
    std::vector<int> alle(static_cast<std::size_t>(n));
    std::iota(alle.begin(), alle.end(), 0);
    int gezien = 0;
    tformulepas(g.code, g.constanten, set).elk(alle, [&](int i, long double w, bool ok) {
        ++gezien;
        const long double xi = xvan(i), yi = yvan(i);
        bool verwachtok = true;
        long double verwacht = ongedefinieerd;
        if (xi == ongedefinieerd || yi == ongedefinieerd)
            verwachtok = false;
        else if (xi > 2)
            verwacht = yi > 0 ? xi + std::log(yi) : ongedefinieerd;
        else
            verwacht = xi * 2 + yi;
        EXPECT_EQ(ok, verwachtok) << "case " << i;
        EXPECT_TRUE(zelfdebits(w, verwacht)) << "case " << i << ": " << double(w) << " against " << double(verwacht);
    });
    EXPECT_EQ(gezien, n);
}

TEST(Vertaling, APassReadsWhatItsCallerWroteForALaterBlock)
{
    // The first block's cases write the values the next block reads: a column made before the
    // pass must not hand the next block the old ones.
    tsetup set;
    tvariabele& x = test::voegvariabeletoe(set, QStringLiteral("x"), soortNumber);
    tvariabele& k = test::voegvariabeletoe(set, QStringLiteral("k"), soortInteger);
    constexpr int B = tformulevertaling::blokgrootte;
    for (int i = 0; i < 2 * B; ++i) {
        tpersoon& p = set.nieuwpersoon();
        test::zetreeel(set, x, p, i);
        test::zetgeheel(set, k, p, i % 3 == 0 ? ontbrekendint : i);
    }
    const Gecompileerd g = compileer(QStringLiteral("[x]*2+[k]"), set);
    ASSERT_TRUE(g.ok);
    std::vector<int> alle(2 * B);
    std::iota(alle.begin(), alle.end(), 0);
    // Once with the columns made by an earlier pass, once with them made by this one.
    for (int keer = 0; keer < 2; ++keer) {
        tformulepas(g.code, g.constanten, set).elk(alle, [](int, long double, bool) {});
        tformulepas(g.code, g.constanten, set).elk(alle, [&](int i, long double w, bool ok) {
            if (i < B) {
                tpersoon& later = set.personen()[i + B];
                test::zetreeel(set, x, later, 1000 + i + keer);
                test::zetgeheel(set, k, later, i % 2 == 0 ? ontbrekendint : 7);
                return;
            }
            const int j = i - B;
            EXPECT_EQ(ok, j % 2 != 0) << "case " << i;
            if (j % 2 != 0) {
                EXPECT_EQ(w, 2 * (1000.0L + j + keer) + 7) << "case " << i;
            }
        });
    }
}

TEST(Vertaling, APassOverACaseBeyondTheListIsARangeError)
{
    // Through the columns, through the records (a text), and for a constant, which reads no case.
    Willekeurig w(4, 30);
    for (const char* f : {"[x]+[k]", "[x]", "[t]", "7"}) {
        const Gecompileerd g = compileer(QString::fromLatin1(f), w.set);
        ASSERT_TRUE(g.ok) << f;
        for (const std::vector<int>& indices : {std::vector<int>{30, 0}, std::vector<int>{-1}, std::vector<int>{3, 31}}) {
            EXPECT_THROW(tformulepas(g.code, g.constanten, w.set).elk(indices, [](int, long double, bool) {}),
                         RangeError)
                << f << " at " << indices.front();
        }
    }
}

TEST(Vertaling, RandomByteCode)
{
    // Damaged code: jumps into operand bytes and beyond the end, stacks that run empty or over.
    Willekeurig w(6, 12);
    std::mt19937_64 gen(7);
    tconstantentabel constanten;
    for (int k = 1; k <= 31; ++k)
        constanten[k] = k % 7 == 0 ? ongedefinieerd : k % 5 == 0 ? 0 : k - 10.5L;
    const std::uint8_t gewoon[] = {1, 2, 3, 7, 10, 128, 129, 130, 131, 132, 162, 164, 165, 166, 167, 172,
                                   173, 174, 137, 144, 149, 151, 158, 168, 186, 188, 170, 171, 215, 212,
                                   211, 181, 163, 255, 0, 50, 99};
    for (int i = 0; i < 20000; ++i) {
        tformulecode code(1 + gen() % 24);
        for (std::uint8_t& b : code)
            b = gen() % 3 ? gewoon[gen() % std::size(gewoon)] : static_cast<std::uint8_t>(gen());
        vergelijk(code, constanten, w.set, "code " + std::to_string(i));
        if (HasFatalFailure())
            return;
    }
}

TEST(Vertaling, FollowsChangesOfTheVariableList)
{
    Willekeurig w(8, 5);
    const Gecompileerd g = compileer(QStringLiteral("[k]+2*[x]"), w.set);
    ASSERT_TRUE(g.ok);
    vergelijk(g.code, g.constanten, w.set, "before");
    // A new first variable moves every index the code names, and k becomes a Number.
    tvariabele& k = w.set.variabelen()[2];
    k.soort = soortNumber;
    w.set.variabelen().berekenposities();
    w.set.maakleegpersoon();
    vergelijk(g.code, g.constanten, w.set, "retyped");
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->naam = QStringLiteral("nieuw");
    nieuw->soort = soortNumber;
    w.set.variabelen().Insert(0, std::move(nieuw));
    vergelijk(g.code, g.constanten, w.set, "moved");
}

TEST(Vertaling, LeavesRandomAndRepetitionsToTheByteCode)
{
    Willekeurig w(9, 3);
    for (const char* f : {"Random(6)", "Poisson(3)+[x]", "Binomial(10;0.5)", "Norm(0;1)", "min([x];1)",
                          "code([x];0;10;1;10;20;2)"}) {
        const Gecompileerd g = compileer(QString::fromLatin1(f), w.set);
        ASSERT_TRUE(g.ok) << f;
        EXPECT_EQ(vertaling(g.code, w.set), nullptr) << f;
    }
    const Gecompileerd g = compileer(QStringLiteral("if([x]>3;[y];-[k])"), w.set);
    EXPECT_NE(vertaling(g.code, w.set), nullptr);
}
