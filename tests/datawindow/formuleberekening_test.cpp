// Computing formulas over a data set: the column aggregates, the values stored per record and
// the filters by formula and by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <random>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/formuleberekening.h"
#include "datawindow/waardenfilter.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"

using namespace pm;
using namespace pm::test;

namespace {

constexpr long double M = ontbrekendreeel;

// x (Number) per record with its selected flag; "leeg" has no value anywhere and "een" one
// value, on a record that is not selected; r is the Number target, i the Integer target.
struct Reeks {
    tsetup set;
    explicit Reeks(std::vector<long double> x = {2, M, 4, 6}, std::vector<int> gekozen = {1, 0, 1, 0})
    {
        voegvariabeletoe(set, "x", soortNumber, 2);
        voegvariabeletoe(set, "leeg", soortNumber, 2);
        voegvariabeletoe(set, "een", soortNumber, 2);
        voegvariabeletoe(set, "r", soortNumber, 2);
        voegvariabeletoe(set, "i", soortInteger, 0);
        for (std::size_t k = 0; k < x.size(); ++k) {
            tpersoon& p = set.nieuwpersoon();
            zetreeel(set, var("x"), p, x[k]);
            zetreeel(set, var("leeg"), p, M);
            zetreeel(set, var("een"), p, k == 1 ? 5 : M);
            zetreeel(set, var("r"), p, 99);
            zetgeheel(set, var("i"), p, 99);
            p.geselecteerd = static_cast<std::uint8_t>(gekozen[k]);
            if (!gekozen[k])
                ++set.nietgeselecteerd;
        }
    }
    tvariabele& var(const char* naam)
    {
        return set.variabelen()[set.variabelen().zoeknaam(QString::fromLatin1(naam))];
    }
    struct Code {
        tformulecode code;
        tconstantentabel constanten;
    };
    Code compileer(const QString& formule)
    {
        Code c;
        std::int32_t aantal = 0;
        bool ok = false;
        QString fout;
        ontleedformule(formule, c.code, aantal, c.constanten, ok, fout, set);
        EXPECT_TRUE(ok) << formule.toStdString() << ": " << fout.toStdString();
        return c;
    }
    // The formula computed into doel; the values of every record.
    std::vector<long double> reken(const QString& formule, const char* doel = "r", bool alleengeselecteerd = false)
    {
        Code c = compileer(formule);
        berekenkolomwaarden(set, c.code, c.constanten);
        tvariabele& d = var(doel);
        voertransformatieuit(set, d, c.code, c.constanten, alleengeselecteerd);
        std::vector<long double> uit;
        tgegrecord w;
        for (const tpersoon& p : set.personen()) {
            set.geefwaarde(d, &p, w);
            uit.push_back(d.soort == soortNumber ? w.reeelwaarde : static_cast<long double>(w.intwaarde));
        }
        return uit;
    }
    std::vector<int> selectie() const
    {
        std::vector<int> s;
        for (const tpersoon& p : set.personen())
            s.push_back(p.geselecteerd);
        return s;
    }
};

QString herhaal(const QString& term, int n, const QString& tussen)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << term;
    return l.join(tussen);
}

void verwacht(const std::vector<long double>& uit, const std::vector<long double>& verwacht, const QString& f)
{
    ASSERT_EQ(uit.size(), verwacht.size());
    for (std::size_t k = 0; k < uit.size(); ++k) {
        if (verwacht[k] == M)
            EXPECT_EQ(uit[k], M) << f.toStdString() << " record " << k + 1;
        else
            EXPECT_NEAR(static_cast<double>(uit[k]), static_cast<double>(verwacht[k]), 1e-12)
                << f.toStdString() << " record " << k + 1;
    }
}

// x over all four records, selected or not: 2, 4 and 6 count (n = 3), the missing one not.
// "leeg" has n = 0, "een" n = 1 (its value 5 on a record that is not selected).
TEST(ColumnAggregates, EveryFunctionOverAllRecordsWithValues)
{
    struct Geval {
        const char* functie;
        long double drie, nul, een;
    };
    const long double sd = 2; // sqrt((56 - 144/3) / 2)
    const Geval gevallen[] = {
        {"@sum", 12, 0, 5},   {"@mean", 4, M, 5},  {"@squaresum", 56, 0, 25},
        {"@sd", sd, M, M},    {"@count", 3, 0, 1}, {"@var", 4, M, M},
        {"@max", 6, M, 5},    {"@min", 2, M, 5},
    };
    for (const Geval& g : gevallen) {
        Reeks r;
        for (auto [var, w] : {std::pair{"x", g.drie}, std::pair{"leeg", g.nul}, std::pair{"een", g.een}}) {
            const QString f = QStringLiteral("%1([%2])").arg(QString::fromLatin1(g.functie), QString::fromLatin1(var));
            verwacht(r.reken(f), {w, w, w, w}, f);
        }
    }
    // @z: (value - mean) / sd per record; without a mean or sd every record is missing.
    Reeks r;
    verwacht(r.reken(QStringLiteral("@z([x])")), {-1, M, 0, 1}, QStringLiteral("@z([x])"));
    verwacht(r.reken(QStringLiteral("@z([een])")), {M, M, M, M}, QStringLiteral("@z([een])"));
    verwacht(r.reken(QStringLiteral("@z([leeg])")), {M, M, M, M}, QStringLiteral("@z([leeg])"));
    // An argument of 1e100 (1/0 at x = 4) does not count.
    verwacht(r.reken(QStringLiteral("@count(1/([x]-4))")), {2, 2, 2, 2}, QStringLiteral("@count(1/([x]-4))"));
    // An aggregate is a constant inside a larger expression.
    verwacht(r.reken(QStringLiteral("[x]-@mean([x])+@count([een])")), {-1, M, 1, 3}, QStringLiteral("deviation"));
}

TEST(ColumnAggregates, ManyRecordsAddUpInTheirOrderToTheBit)
{
    // Values of very different sizes over several blocks, so another order of the additions
    // would change the last bits; every seventh missing, one argument that faults.
    std::mt19937_64 gen(5);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<long double> x;
    for (int k = 0; k < 700; ++k)
        x.push_back(k % 7 == 3 ? M : k == 40 ? 4 : static_cast<long double>(u(gen)) * std::pow(10.0L, k % 23 - 8));
    Reeks r(x, std::vector<int>(x.size(), 1));
    const auto bits = [](long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; };
    for (const char* argument : {"[x]", "1/([x]-4)"}) {
        long double som = 0, kwadraten = 0, kleinste = M, grootste = -M;
        int n = 0;
        for (const long double w : x) {
            if (w == M || (argument[0] == '1' && w == 4))
                continue;
            const long double v = argument[0] == '1' ? 1 / (w - 4) : w;
            ++n;
            som += v;
            kwadraten += v * v;
            kleinste = std::min(kleinste, v);
            grootste = std::max(grootste, v);
        }
        const std::pair<const char*, long double> gevallen[] = {
            {"@sum", som}, {"@squaresum", kwadraten}, {"@count", n}, {"@min", kleinste}, {"@max", grootste},
            {"@mean", som / n}};
        for (const auto& [functie, verwacht] : gevallen) {
            const QString f = QStringLiteral("%1(%2)").arg(QString::fromLatin1(functie), QString::fromLatin1(argument));
            const long double uit = r.reken(f).front();
            EXPECT_TRUE(bits(uit, verwacht)) << f.toStdString() << ": " << double(uit) << " against " << double(verwacht);
        }
    }
}

// An Integer's column, missing codes among its values, and a Number that no column holds (the
// pass then reads the records): the same counts and sums as the values give.
TEST(ColumnAggregates, IntegerColumnsAndNumbersWithoutAColumn)
{
    std::vector<long double> x;
    for (int k = 0; k < 600; ++k)
        x.push_back(k % 5 == 2 ? M : k * 1.25L - 300);
    Reeks r(x, std::vector<int>(x.size(), 1));
    int n = 0;
    long double som = 0, kleinste = M, grootste = -M;
    for (int k = 0; k < 600; ++k) {
        tpersoon& p = r.set.personen()[k];
        const std::int32_t g = k % 7 == 1 ? ontbrekendint : (k * 37) % 1001 - 500;
        zetgeheel(r.set, r.var("i"), p, g);
        if (g == ontbrekendint)
            continue;
        ++n;
        som += g;
        kleinste = std::min<long double>(kleinste, g);
        grootste = std::max<long double>(grootste, g);
    }
    ASSERT_NE(r.set.personen().kolom(r.var("i")), nullptr);
    for (const auto& [f, verwacht] : std::vector<std::pair<const char*, long double>>{
             {"@count([i])", n}, {"@sum([i])", som}, {"@min([i])", kleinste}, {"@max([i])", grootste}})
        EXPECT_EQ(r.reken(QString::fromLatin1(f)).front(), verwacht) << f;

    // One infinite Number: no column; that case faults and does not count.
    const long double oneindig = std::numeric_limits<long double>::infinity();
    zetreeel(r.set, r.var("x"), r.set.personen()[3], oneindig);
    ASSERT_EQ(r.set.personen().kolom(r.var("x")), nullptr);
    n = 0;
    som = 0;
    for (int k = 0; k < 600; ++k)
        if (k != 3 && x[static_cast<std::size_t>(k)] != M) {
            ++n;
            som += x[static_cast<std::size_t>(k)];
        }
    EXPECT_EQ(r.reken(QStringLiteral("@count([x])")).front(), n);
    EXPECT_EQ(r.reken(QStringLiteral("@sum([x])")).front(), som);
}

// With its aggregates filled in, a formula over many records gives, through the pass that reads
// the columns, the same value and flag for each record as the byte code does on its own.
TEST(ColumnAggregates, TheFilledInCodeRunsOverTheColumnsAsTheByteCodeRunsIt)
{
    std::vector<long double> x;
    for (int k = 0; k < 600; ++k)
        x.push_back(k % 9 == 4 ? M : k * 0.75L - 200);
    Reeks r(x, std::vector<int>(x.size(), 1));
    for (int k = 0; k < 600; ++k)
        zetgeheel(r.set, r.var("i"), r.set.personen()[k], k % 11 == 3 ? ontbrekendint : k % 13 - 6);
    const auto bits = [](long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; };
    for (const char* f : {"[x]-@mean([x])", "([x]-@mean([x]))^2", "if([x]>@mean([x]);[x]-@mean([x]);0)",
                          "[i]*@sum([x])", "([i]-@mean([x]))^2", "@sum(([x]-@mean([x]))^2)",
                          "if([i]<@mean([i]) AND [x]>@min([x]);[x]-@max([x]);[i])"}) {
        Reeks::Code c = r.compileer(QString::fromLatin1(f));
        berekenkolomwaarden(r.set, c.code, c.constanten);
        ASSERT_NE(r.set.personen().kolom(r.var("x")), nullptr);
        std::vector<int> alle(x.size());
        std::iota(alle.begin(), alle.end(), 0);
        int gezien = 0;
        tformulepas(c.code, c.constanten, r.set).elk(alle, [&](int i, long double w, bool ok) {
            ++gezien;
            tgegrecord g;
            bool verwachtok = false;
            const long double verwacht =
                evalueerbytecode(c.code, c.constanten, verwachtok, i + 1.0L, &r.set.personen()[i], g, r.set);
            EXPECT_EQ(ok, verwachtok) << f << " record " << i;
            EXPECT_TRUE(bits(w, verwacht)) << f << " record " << i << ": " << double(w) << " against " << double(verwacht);
        });
        EXPECT_EQ(gezien, 600) << f;
    }
}

// An argument whose every case ends at one place is added up in the pass itself; put in a
// condition that always holds, the same values are handed over and added as before. Both ways
// give the same bits, missing values, faults and overflows left out.
TEST(ColumnAggregates, AddedUpInThePassAsWhenHandedOver)
{
    std::vector<long double> x;
    for (int k = 0; k < 700; ++k)
        x.push_back(k % 9 == 4 ? M : k == 40 ? 4 : k == 77 ? 1e4000L : (k % 31) * 0.37L - 5);
    Reeks r(x, std::vector<int>(x.size(), 1));
    for (int k = 0; k < 700; ++k)
        zetgeheel(r.set, r.var("i"), r.set.personen()[k], k % 11 == 3 ? ontbrekendint : k % 13 - 6);
    const auto bits = [](long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; };
    for (const char* argument : {"([x]-@mean([x]))^2", "1/([x]-4)", "-[x]", "[x]*[i]", "([i]-2)^2", "[x]^2", "7"}) {
        const QString a = QString::fromLatin1(argument);
        Reeks::Code zelf = r.compileer(a), omweg = r.compileer(QStringLiteral("if(1;%1;0)").arg(a));
        berekenkolomwaarden(r.set, zelf.code, zelf.constanten);
        berekenkolomwaarden(r.set, omweg.code, omweg.constanten);
        EXPECT_TRUE(tformulepas(zelf.code, zelf.constanten, r.set).optelbaar()) << argument;
        EXPECT_FALSE(tformulepas(omweg.code, omweg.constanten, r.set).optelbaar()) << argument;
        for (const char* functie : {"@sum", "@squaresum", "@count", "@mean", "@sd", "@var"}) {
            const QString f = QStringLiteral("%1(%2)").arg(QString::fromLatin1(functie), a);
            const QString g = QStringLiteral("%1(if(1;%2;0))").arg(QString::fromLatin1(functie), a);
            const long double w = r.reken(f).front(), v = r.reken(g).front();
            EXPECT_TRUE(bits(w, v)) << f.toStdString() << ": " << double(w) << " against " << double(v);
        }
    }
}

TEST(ColumnAggregates, NestedAreComputedInnerFirst)
{
    for (const auto& x : std::vector<std::vector<long double>>{{2, M, 4, 6}, {M, 7, M, M}, {1.5, -3, 10, 0.25}}) {
        Reeks r(x);
        verwacht(r.reken(QStringLiteral("@mean([x]-@mean([x]))")), {0, 0, 0, 0}, QStringLiteral("mean of deviations"));
    }
    Reeks r;
    verwacht(r.reken(QStringLiteral("@sum(([x]-@mean([x]))^2)")), {8, 8, 8, 8}, QStringLiteral("sum of squares"));
    verwacht(r.reken(QStringLiteral("@sum(@z([x])^2)")), {2, 2, 2, 2}, QStringLiteral("sum of z squared"));
}

// A byte 210 that is no "@" marker: a jump distance, and a group's length byte.
TEST(ColumnAggregates, ByteOf210InsideTheCodeIsNoMarker)
{
    const QString som = herhaal(QStringLiteral("[x]"), 52, QStringLiteral("+"));
    {
        Reeks r;
        const QString f = QStringLiteral("if([x]>1;") + som + QStringLiteral(";0)+@mean([x])");
        const auto c = r.compileer(f);
        ASSERT_GE(std::count(c.code.begin(), c.code.end(), 210), 2); // the distance and the marker
        EXPECT_NE(c.code[std::find(c.code.begin(), c.code.end(), 210) - c.code.begin() - 1], 210);
        // x > 1: 52 x + 4; missing x: missing.
        verwacht(r.reken(f), {108, M, 212, 316}, f);
    }
    {
        Reeks r;
        const QString f = QStringLiteral("@sum(") + som + QStringLiteral(")");
        const auto c = r.compileer(f);
        ASSERT_EQ(c.code[0], 210);
        ASSERT_EQ(c.code[1], 210); // the length byte
        verwacht(r.reken(f), {624, 624, 624, 624}, f);
    }
}

TEST(ComputeRecords, IntegerTargetRoundsHalvesToEvenAndRefusesTheRange)
{
    const std::pair<const char*, long double> gevallen[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"7.6", 8}, {"-2147483647", -2147483647.0L},
        {"-2147483648", ontbrekendint}, {"2147483648", ontbrekendint}, {"10^12", ontbrekendint},
        {"1/0", ontbrekendint}, {"[leeg]", ontbrekendint},
    };
    for (const auto& [f, w] : gevallen) {
        Reeks r;
        verwacht(r.reken(QString::fromLatin1(f), "i"), {w, w, w, w}, QString::fromLatin1(f));
    }
}

TEST(ComputeRecords, UnselectedRecordsKeepTheirValuesOnlyWhenAsked)
{
    Reeks r;
    verwacht(r.reken(QStringLiteral("[x]*2"), "r", true), {4, 99, 8, 99}, QStringLiteral("selected only"));
    verwacht(r.reken(QStringLiteral("[x]*2"), "r", false), {4, M, 8, 12}, QStringLiteral("all records"));
    EXPECT_EQ(r.var("r").samenvattinggeldig, 0);
    EXPECT_EQ(r.set.gewijzigd, 1);
}

TEST(ComputeRecords, NoRecordsStoresNothing)
{
    Reeks r({}, {});
    EXPECT_TRUE(r.reken(QStringLiteral("@mean([x])+1")).empty());
}

// Over many records, some not selected and a fifth of x missing: each record's stored value and
// selection are what the byte code gives for that record alone.
TEST(ComputeRecords, ManyRecordsAsEachAlone)
{
    std::mt19937 gen(24);
    std::vector<long double> x;
    std::vector<int> gekozen;
    for (int i = 0; i < 1000; ++i) {
        x.push_back(gen() % 5 == 0 ? M : static_cast<long double>(gen() % 2000) / 10 - 50);
        gekozen.push_back(gen() % 4 != 0);
    }
    for (const char* f : {"if([x]>50;[x]-@mean([x]);ln([x]))", "[x]*[een]", "[Record number]/([x]-4)"}) {
        Reeks r(x, gekozen);
        const QString formule = QString::fromLatin1(f);
        Reeks::Code c = r.compileer(formule);
        berekenkolomwaarden(r.set, c.code, c.constanten);
        std::vector<long double> verwacht;
        for (int i = 0; i < r.set.personen().Count(); ++i) {
            tgegrecord w;
            bool ok = false;
            const long double v = evalueerbytecode(c.code, c.constanten, ok, i + 1.0L, &r.set.personen()[i], w, r.set);
            verwacht.push_back(!gekozen[static_cast<std::size_t>(i)] ? 99 : ok && v != M ? v : M);
        }
        const std::vector<long double> uit = r.reken(formule, "r", true);
        ASSERT_EQ(uit.size(), verwacht.size());
        for (std::size_t k = 0; k < uit.size(); ++k)
            ASSERT_EQ(std::memcmp(&uit[k], &verwacht[k], 10), 0)
                << f << " record " << k + 1 << ": " << double(uit[k]) << " against " << double(verwacht[k]);
    }
    Reeks r(x, gekozen);
    Reeks::Code c = r.compileer(QStringLiteral("if([x]>20 AND [x]<@mean([x])+60;1;0)"));
    tformulecode code = c.code;
    tconstantentabel constanten = c.constanten;
    filtermetformule(r.set, c.code, c.constanten);
    berekenkolomwaarden(r.set, code, constanten);
    int niet = 0;
    for (int i = 0; i < r.set.personen().Count(); ++i) {
        tgegrecord w;
        bool ok = false;
        const long double v = evalueerbytecode(code, constanten, ok, i + 1.0L, &r.set.personen()[i], w, r.set);
        const int blijft = gekozen[static_cast<std::size_t>(i)] && ok && v != 0 && v != M;
        niet += !blijft;
        ASSERT_EQ(r.set.personen()[i].geselecteerd, blijft) << "record " << i + 1;
    }
    EXPECT_EQ(r.set.nietgeselecteerd, niet);
}

struct Filter : Reeks {
    using Reeks::Reeks;
    void filter(const QString& voorwaarde)
    {
        Code c = compileer(QStringLiteral("if(") + voorwaarde + QStringLiteral(" ;1 ; 0)"));
        filtermetformule(set, c.code, c.constanten);
    }
};

TEST(FormulaFilter, NarrowsTheSelection)
{
    Filter f({2, M, 4, 6, 8}, {1, 1, 1, 1, 1});
    f.var("x").samenvattinggeldig = 1;
    f.filter(QStringLiteral("[x]>3"));
    // The missing value is deselected: its condition cannot be computed.
    EXPECT_EQ(f.selectie(), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(f.set.nietgeselecteerd, 2);
    EXPECT_EQ(f.var("x").samenvattinggeldig, 0);
    f.filter(QStringLiteral("[x]<7"));
    EXPECT_EQ(f.selectie(), (std::vector<int>{0, 0, 1, 1, 0}));
    EXPECT_EQ(f.set.nietgeselecteerd, 3);
    // A second filter never selects again.
    f.filter(QStringLiteral("[x]>0"));
    EXPECT_EQ(f.selectie(), (std::vector<int>{0, 0, 1, 1, 0}));
    EXPECT_TRUE(selecteeralles(f.set));
    EXPECT_EQ(f.selectie(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(f.set.nietgeselecteerd, 0);
    EXPECT_FALSE(selecteeralles(f.set));
}

TEST(FormulaFilter, MeanInsideTheConditionIsOverAllRecords)
{
    // Mean over all records 6; over the selected ones it would be 3.
    Filter f({2, M, 4, 12}, {1, 0, 1, 0});
    f.filter(QStringLiteral("[x]<@mean([x])"));
    EXPECT_EQ(f.selectie(), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(f.set.nietgeselecteerd, 2);
}

TEST(ValueFilter, ComparisonsKeepMissingValues)
{
    struct Geval {
        tvergelijking op;
        long double drempel;
        std::vector<int> blijft;
    };
    const Geval gevallen[] = {
        {tvergelijking::groter, 3, {0, 1, 1, 1}},     {tvergelijking::groterofgelijk, 4, {0, 1, 1, 1}},
        {tvergelijking::kleiner, 4, {1, 1, 0, 0}},    {tvergelijking::kleinerofgelijk, 4, {1, 1, 1, 0}},
        {tvergelijking::gelijk, 6, {0, 1, 0, 1}},     {tvergelijking::ontbrekend, 0, {0, 1, 0, 0}},
    };
    for (const Geval& g : gevallen) {
        Reeks r({2, M, 4, 6}, {1, 1, 1, 1});
        filteropvergelijking(r.set, r.var("x"), g.op, g.drempel);
        EXPECT_EQ(r.selectie(), g.blijft) << static_cast<int>(g.op);
        EXPECT_EQ(r.set.nietgeselecteerd, std::count(g.blijft.begin(), g.blijft.end(), 0));
    }
    // Integer: the missing 2147483647 is kept too; a record already deselected stays so.
    Reeks r({2, M, 4, 6}, {1, 1, 1, 0});
    tvariabele& i = r.var("i");
    for (int k = 0; k < 4; ++k)
        zetgeheel(r.set, i, r.set.personen()[k], k == 0 ? ontbrekendint : k * 10);
    filteropvergelijking(r.set, i, tvergelijking::groter, 15);
    EXPECT_EQ(r.selectie(), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(r.set.nietgeselecteerd, 2);
}

TEST(ValueFilter, LabelsAndAnswerOptions)
{
    tsetup set;
    tvariabele& sport = voegvariabeletoe(set, "sports", soortMultiple, 0);
    tvariabele& klas = voegvariabeletoe(set, "class", soortLabel, 0);
    const std::vector<std::vector<int>> leden = {{0}, {1, 2}, {}, {2}, {1}};
    for (std::size_t k = 0; k < leden.size(); ++k) {
        tpersoon& p = set.nieuwpersoon();
        tset s;
        for (int m : leden[k])
            s.voegtoe(m);
        zetset(set, sport, p, s);
        zetgeheel(set, klas, p, static_cast<std::int32_t>(k % 3) + 1);
    }
    auto selectie = [&set] {
        std::vector<int> s;
        for (const tpersoon& p : set.personen())
            s.push_back(p.geselecteerd);
        return s;
    };
    tset gekozen;
    gekozen.voegtoe(0);
    gekozen.voegtoe(2);
    filteropopties(set, sport, gekozen);
    EXPECT_EQ(selectie(), (std::vector<int>{1, 1, 0, 1, 0}));
    EXPECT_EQ(set.nietgeselecteerd, 2);
    filteroplabels(set, klas, {1, 3});
    EXPECT_EQ(selectie(), (std::vector<int>{1, 0, 0, 1, 0}));
    EXPECT_EQ(set.nietgeselecteerd, 3);
}

TEST(ValueFilter, DotPlotColumns)
{
    // 70 pixels: 11 columns. 10 at the axis end rounds to column 11, which is clamped to 10; 5
    // rounds half to even to 6.
    tdotplot d = teldotplot({0, 5, 10, 10, 2.2L}, 0, 10, 70, 70);
    ASSERT_EQ(d.kolommen.size(), 11u);
    std::vector<std::int32_t> verwacht(11, 0);
    verwacht[0] = 1;
    verwacht[2] = 1;
    verwacht[6] = 1;
    verwacht[10] = 2;
    EXPECT_EQ(d.kolommen, verwacht);
    EXPECT_EQ(d.grootste, 2);
    EXPECT_EQ(d.perpunt, 1);
    // 30 records in one column, 10 rows of dots: 3 records per dot.
    EXPECT_EQ(teldotplot(std::vector<long double>(30, 4), 0, 10, 70, 70).perpunt, 3);
    // An axis without a span and an axis lower than one dot.
    tdotplot plat = teldotplot({3, 3}, 3, 3, 70, 3);
    EXPECT_EQ(plat.kolommen[0], 2);
    EXPECT_EQ(plat.perpunt, 2);
}

} // namespace
