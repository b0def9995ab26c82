// The normal form at its size limit: a game of 1,000 x 1,000 pure strategy profiles (chance
// first picks one of three Player 1 and three Player 2 nodes of ten branches each, every branch
// ending in a chance node over two leaves), so that each profile walks 25 nodes. The payoff
// table with best responses and equilibria, and the reduced lists with the elimination, each
// should stay near a second on the window's thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "decisions/varsgames.h"

namespace pm::bench {

namespace {

tbreuk breuk(const QString& tekst)
{
    tbreuk b;
    b.zettekst(tekst);
    return b;
}

std::unique_ptr<tgamesboom> grensspel()
{
    auto g = tgamesboom::create(true, nullptr);
    huidigspel = g.get();
    std::mt19937 gen(145);
    std::uniform_int_distribution<int> getal(0, 99);
    tgamestak& w = *g->wortel;
    for (int i = 0; i < 6; ++i)
        w.takerbij(QString::number(i));
    w.spelerindex = 0;
    w.speler = g->spelers[0].get();
    for (int i = 0; i < 6; ++i) {
        tgamestak& t = *w.kinderen[i];
        t.kans = breuk(QStringLiteral("1/6"));
        for (int j = 0; j < 10; ++j)
            t.takerbij(QString::number(j));
        t.spelerindex = i < 3 ? 1 : 2;
        t.speler = g->spelers[t.spelerindex].get();
        for (auto& k : t.kinderen) {
            k->takerbij(QStringLiteral("x"));
            k->takerbij(QStringLiteral("y"));
            k->spelerindex = 0;
            k->speler = g->spelers[0].get();
            for (auto& blad : k->kinderen) {
                blad->kans = breuk(QStringLiteral("1/2"));
                blad->uitbetalingenmaken();
                blad->uitbetalingen[1] = breuk(QString::number(getal(gen)));
                blad->uitbetalingen[2] = breuk(QString::number(getal(gen)));
            }
        }
    }
    w.koppelen();
    g->strategieenmaken();
    huidigspel = nullptr;
    return g;
}

void normaalvormtabel(benchmark::State& state)
{
    auto g = grensspel();
    for (auto _ : state) {
        g->zuiverenash();
        benchmark::DoNotOptimize(g->evenwichten.data());
    }
    state.counters["positions"] = g->tabelgrootte;
}

void normaalvormeliminatie(benchmark::State& state)
{
    auto g = grensspel();
    g->zuiverenash();
    for (auto _ : state) {
        g->normaalvorm();
        benchmark::DoNotOptimize(g->spelers[1]->strategielijst2.data());
    }
}

} // namespace

BENCHMARK(normaalvormtabel)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(normaalvormeliminatie)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace pm::bench
