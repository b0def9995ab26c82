// A data formula computed for every case, as the data window fills a new column.
#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

#include "datawindow/formuleberekening.h"
#include "fixture.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"

namespace pm::bench {

namespace {

void vulkolom(const tsetup& set, const tformulecode& code, const tconstantentabel& constanten,
              std::vector<long double>& kolom)
{
    std::vector<int> indices(kolom.size());
    std::iota(indices.begin(), indices.end(), 0);
    tformulepas(code, constanten, set).elk(indices, [&](int i, long double x, bool) {
        kolom[static_cast<std::size_t>(i)] = x;
    });
}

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
        berekenkolomwaarden(*d.set, code, constanten);
        vulkolom(*d.set, code, constanten, kolom);
        benchmark::DoNotOptimize(kolom.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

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
}

} // namespace pm::bench
