// Many samples from a data set: 10,000 samples of 100 from 100,000 cases, with the mean, the
// median and the standard deviation of two variables of each sample in the result data set.
// Dancing samples: one step at Fast speed from three groups of 10,000 cases, samples of 1,500
// with their dots, both views drawn into their pictures; the fast timer gives it 150 ms.
// Dancing scatter plots: one step at Fast speed, 10,000 pairs from 100,000, with its result row
// and the plot drawn with a full memory; the same 150 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/instellingen.h"
#include "core/setup.h"
#include "fixture.h"
#include "platform/random.h"
#include "sampling/veelgrafbeeld.h"
#include "sampling/veelgrafmodel.h"
#include "sampling/veelplotsbeeld.h"
#include "sampling/veelplotsmodel.h"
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

void dansendesteekproeven(benchmark::State& state)
{
    if (!instelling) instelling = tinstelobject::create();
    static const std::unique_ptr<tsetup> set = [] {
        auto s = populatie(30000);
        for (int i = 0; i < 30000; ++i) s->personen()[i].groep = i % 3;
        s->gesplitst = 1;
        s->groepen = 3;
        return s;
    }();
    tvariabele& x = set->variabelen()[0];
    auto ind = tindeling::createcopy(x.indeling());
    ind->eigenaar = &x;
    ind->soort = 0;
    ind->vast.start = 0;
    ind->vast.breedte = 10;
    ind->vast.aantal = 10;
    programRandom().seed(1);
    tveelgrafmodel m(20);
    m.neemset(set.get());
    m.kiesvariabele(&x, std::move(ind));
    m.berekenpopulatie();
    m.steekproefgrootte = 1500;
    m.opties.samplestaaf = true;
    tdanstekening t;
    t.tx = asteksthoogte();
    QImage populatiebeeld, steekproefbeeld;
    const QSize grootte(900, 320);
    m.tekensample = [&] { tekensample(steekproefbeeld, grootte, set.get(), m, t); };
    m.SpeedButton0Click(2);
    tekenverdeling(populatiebeeld, grootte, set.get(), m, t);
    m.StartbuttonClick();
    for (auto _ : state) {
        m.Timer1Timer();
        tekenverdeling(populatiebeeld, grootte, set.get(), m, t);
        benchmark::DoNotOptimize(steekproefbeeld.constBits());
    }
    m.herstelselectie();
}

void dansendeplots(benchmark::State& state)
{
    static const std::unique_ptr<tsetup> set = populatie(100000);
    programRandom().seed(1);
    tveelplotsmodel m(20);
    m.neemset(set.get());
    m.kiespaar(&set->variabelen()[0], &set->variabelen()[1]);
    m.berekenpopulatie();
    m.geheugenaan = true;
    m.nieuwerun();
    tveelplotsopties o;
    o.geheugen = true;
    o.steekproefgrootte = 10000;
    t_assen assen;
    tveelplotsbeeld uit;
    QImage beeld;
    const QSize grootte(900, 560);
    for (auto _ : state) {
        m.volgendestap(10000);
        tekenveelplots(beeld, grootte, set.get(), m, o, assen, uit);
        benchmark::DoNotOptimize(beeld.constBits());
    }
    m.herstelselectie();
}

} // namespace

void registreersteekproeven()
{
    benchmark::RegisterBenchmark("many_samples", veelsteekproeven)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("dancing_samples_step", dansendesteekproeven)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("dancing_scatter_step", dansendeplots)->Unit(benchmark::kMillisecond);
}

} // namespace pm::bench
