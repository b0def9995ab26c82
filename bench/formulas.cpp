// A data formula computed for every case, as the data window fills a new column.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "datawindow/formuleberekening.h"
#include "fixture.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"

namespace pm::bench {

namespace {

// Evaluates the compiled formula for cases 0 to n - 1 and stores each value under its own index,
// so the result does not depend on the order in which elk() visits the cases. The size of kolom
// decides how many cases are computed.
void vulkolom(const tsetup& set, const tformulecode& code, const tconstantentabel& constanten,
              std::vector<long double>& kolom)
{
    std::vector<int> indices(kolom.size());
    std::iota(indices.begin(), indices.end(), 0);
    tformulepas(code, constanten, set).elk(indices, [&](int i, long double x, bool) {
        kolom[static_cast<std::size_t>(i)] = x;
    });
}

// Parsing is inside the loop, as for a formula just typed in; its cost does not grow with n, so at
// the large sizes the pass over the cases dominates. The result column is allocated once, before
// the clock.
void formule(benchmark::State& state, std::int64_t n, const char* tekst)
{
    Dataset& d = dataset(n);
    std::vector<long double> kolom(static_cast<std::size_t>(n));
    for (auto _ : state) {
        tformulecode code;
        tconstantentabel constanten;
        std::int32_t aantal = 0;
        bool ok = false;
        QString fout;
        ontleedformule(QString::fromLatin1(tekst), code, aantal, constanten, ok, fout, *d.set);
        if (!ok) {
            state.SkipWithError(("the formula does not compile: " + fout.toStdString()).c_str());
            break;
        }
        vulkolom(*d.set, code, constanten, kolom);
        benchmark::DoNotOptimize(kolom.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A formula with column aggregates: their pass over all cases, then the formula per case.
void kolomformule(benchmark::State& state, std::int64_t n, const char* tekst)
{
    Dataset& d = dataset(n);
    std::vector<long double> kolom(static_cast<std::size_t>(n));
    for (auto _ : state) {
        tformulecode code;
        tconstantentabel constanten;
        std::int32_t aantal = 0;
        bool ok = false;
        QString fout;
        ontleedformule(QString::fromLatin1(tekst), code, aantal, constanten, ok, fout, *d.set);
        if (!ok) {
            state.SkipWithError(("the formula does not compile: " + fout.toStdString()).c_str());
            break;
        }
        // Must come after the parse, which yields the code, and before vulkolom(), which needs the
        // aggregates' values for every case.
        berekenkolomwaarden(*d.set, code, constanten);
        vulkolom(*d.set, code, constanten, kolom);
        benchmark::DoNotOptimize(kolom.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The limit of each formula line: the same extended arithmetic over plain arrays of the values,
// with the same missing-value tests, filled before the clock runs.
struct Kolommen {
    std::vector<long double> x, y, z;
    std::vector<std::int32_t> b;
};

// Copies the variables out of the cases once per size and keeps them, so the limit lines read
// plain arrays. The cache looks only at n: d must be the data set of that size. It also keeps the
// order the cases had at the first call.
Kolommen& kolommen(Dataset& d, std::int64_t n)
{
    static Kolommen k;
    static std::int64_t voor = -1;
    if (voor != n) {
        const auto m = static_cast<std::size_t>(n);
        k.x.resize(m);
        k.y.resize(m);
        k.z.resize(m);
        k.b.resize(m);
        const tppnlist& personen = d.set->personen();
        for (std::size_t i = 0; i < m; ++i) {
            const tpersoon& p = personen[static_cast<int>(i)];
            k.x[i] = p.reeel(*d.x);
            k.y[i] = p.reeel(*d.y);
            k.z[i] = p.reeel(*d.z);
            k.b[i] = p.geheel(*d.b);
        }
        // Marked as filled only after the last value is copied.
        voor = n;
    }
    return k;
}

// Missing values are recognised by comparing for equality with this one value, so it must be
// tested before any arithmetic is done on them.
constexpr long double ontbreekt = ongedefinieerd;

// Times werk alone: the arrays and the result column are ready before the loop. ClobberMemory()
// makes the compiler treat the stored results as read, so it cannot drop the writes.
template <class F> void grens(benchmark::State& state, std::int64_t n, F werk)
{
    Dataset& d = dataset(n);
    Kolommen& k = kolommen(d, n);
    std::vector<long double> kolom(static_cast<std::size_t>(n));
    for (auto _ : state) {
        werk(k, kolom);
        benchmark::DoNotOptimize(kolom.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void grensrekenen(Kolommen& k, std::vector<long double>& uit)
{
    for (std::size_t i = 0; i < uit.size(); ++i) {
        const long double x = k.x[i], y = k.y[i];
        // The logarithm needs y above zero, so a zero or negative y gives a missing result, and
        // !(y > 0) catches a NaN as well. For x = 50 and y = 1 the result is 2 * 50 + 0 = 100.
        uit[i] = x == ontbreekt || y == ontbreekt || !(y > 0) ? ontbreekt : 2 * x + std::log(y);
    }
}

void grensals(Kolommen& k, std::vector<long double>& uit)
{
    for (std::size_t i = 0; i < uit.size(); ++i) {
        const long double x = k.x[i], z = k.z[i];
        const bool wel = x > 50 && k.b[i] < 4;
        // z is looked at only when the condition holds. With x = 60, b = 2 and z = 45 the result
        // is 15; with b = 5 it is 0, even when z is missing.
        uit[i] = !wel ? 0 : z == ontbreekt ? ontbreekt : x - z;
    }
}

// The mean of the values present. With none present it returns the missing value instead of
// dividing by zero.
long double grensgemiddelde(const Kolommen& k)
{
    long double som = 0;
    std::int32_t m = 0;
    for (const long double x : k.x)
        if (x != ontbreekt) {
            som += x;
            ++m;
        }
    return m > 0 ? som / m : ontbreekt;
}

// The aggregate is one number for the whole column, so a single pass finds it and the rest is a
// plain fill.
void grensmean(Kolommen& k, std::vector<long double>& uit)
{
    const long double g = grensgemiddelde(k);
    std::fill(uit.begin(), uit.end(), g);
}

// Needs two passes, because the mean must be known before the first deviation. For 1, 2 and 3 the
// mean is 2 and the sum 1 + 0 + 1 = 2. If all values are missing, the second pass adds nothing and
// the sum is 0.
void grenskwadraten(Kolommen& k, std::vector<long double>& uit)
{
    const long double g = grensgemiddelde(k);
    long double som = 0;
    for (const long double x : k.x)
        if (x != ontbreekt) {
            const long double a = x - g;
            som += a * a;
        }
    std::fill(uit.begin(), uit.end(), som);
}

} // namespace

// Each formula is registered with a limit line of the same name plus "_limit". The two are
// comparable only while the text of the formula and its hand-written function compute the same
// thing, so change them together.
void registreerformules(std::int64_t n)
{
    const std::string s = "/" + std::to_string(n);
    benchmark::RegisterBenchmark(("formula_arithmetic" + s).c_str(), formule, n, "2*[x]+ln([y])")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("formula_if" + s).c_str(), formule, n, "if([x]>50 AND [b]<4;[x]-[z];0)")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("formula_mean" + s).c_str(), kolomformule, n, "@mean([x])")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("formula_squared_deviations" + s).c_str(), kolomformule, n,
                                 "@sum(([x]-@mean([x]))^2)")
        ->Unit(benchmark::kMillisecond);
    // Registration needs a concrete function, so the template is instantiated here with the
    // pointer type of the function passed as last argument.
    benchmark::RegisterBenchmark(("formula_arithmetic_limit" + s).c_str(), grens<decltype(&grensrekenen)>, n,
                                 &grensrekenen)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("formula_if_limit" + s).c_str(), grens<decltype(&grensals)>, n, &grensals)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("formula_mean_limit" + s).c_str(), grens<decltype(&grensmean)>, n, &grensmean)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("formula_squared_deviations_limit" + s).c_str(),
                                 grens<decltype(&grenskwadraten)>, n, &grenskwadraten)
        ->Unit(benchmark::kMillisecond);
}

} // namespace pm::bench
