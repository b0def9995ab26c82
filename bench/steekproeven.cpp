// Many samples from a data set: 10,000 samples of 100 from 100,000 cases, with the mean, the
// median and the standard deviation of two variables of each sample in the result data set.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/setup.h"
#include "fixture.h"
#include "platform/random.h"
#include "sampling/veelsteekproeven.h"

namespace pm::bench {

namespace {

std::unique_ptr<tsetup> populatie(int N)
{
    auto s = std::make_unique<tsetup>();
    for (const char* naam : {"x", "y"}) {
        auto v = std::make_unique<tvariabele>();
        v->naam = naam;
        v->soort = soortNumber;
        s->variabelen().Add(std::move(v));
    }
    s->variabelen().berekenposities();
    s->maakleegpersoon();
    std::mt19937_64 gen(15);
    std::normal_distribution<double> normaal(50, 10);
    for (int i = 0; i < N; ++i) {
        tpersoon& p = s->nieuwpersoon();
        p.zetreeel(s->variabelen()[0], normaal(gen));
        p.zetreeel(s->variabelen()[1], normaal(gen) * 2);
    }
    return s;
}

void veelsteekproeven(benchmark::State& state)
{
    static const std::unique_ptr<tsetup> set = populatie(100000);
    tkentalkeuzes k{};
    k[kGemiddelde] = k[kMediaan] = k[kSd] = true;
    const std::vector<const tvariabele*> vars = {&set->variabelen()[0], &set->variabelen()[1]};
    programRandom().seed(1);
    for (auto _ : state) {
        tveelsteekproeven run(*set, vars, k, 100, 10000);
        run.voeruit();
        benchmark::DoNotOptimize(run.neemresultaat());
    }
}

} // namespace

void registreersteekproeven()
{
    benchmark::RegisterBenchmark("many_samples", veelsteekproeven)->Unit(benchmark::kMillisecond);
}

} // namespace pm::bench
