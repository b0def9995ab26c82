// Benchmarks of the data model, the statistics and the distribution functions. Each size runs
// all its lines before the next size is built, so one data set is in memory at a time.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

#include "core/frequencytables.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "fixture.h"
#include "maths/besstat.h"
#include "maths/rekkans.h"
#include "platform/random.h"

using namespace pm;
using namespace pm::bench;

namespace {

// The lines run in this order of sizes, smallest first. Every size must fit an int, because the
// fixture and the sort count cases with int indices.
constexpr std::int64_t groottes[] = {1000, 10000, 100000, 1000000};
constexpr int evaluaties = 1000000;

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the high-water
// mark of the whole process and never falls, so a reading for one size also covers whatever ran
// before it.
double piekMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The data set's file, saved when no earlier line has saved it yet.
QString kwsNaam(std::int64_t n)
{
    // The size is part of the name, so the files of different sizes stand side by side in the
    // temporary directory.
    const QString naam = tempFile(QStringLiteral("data%1.kws").arg(n));
    // The check lets any line run alone under a filter: whichever needs the file first saves it,
    // and later lines of that size reuse it.
    if (!QFileInfo::exists(naam))
        dataset(n).set->bewaar(naam);
    return naam;
}

// The loop itself measures nothing of interest; the counters are the result. The heap figure was
// taken while the fixture made the cases, and the file figure comes from the saved data set, so
// kwsNaam() must come before the counters.
void geheugen(benchmark::State& state, std::int64_t n)
{
    Dataset& d = dataset(n);
    const QString naam = kwsNaam(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.set->personen().Count());
    state.counters["heap_bytes_per_case"] = static_cast<double>(d.heapBytes) / static_cast<double>(n);
    state.counters["file_bytes_per_case"] = static_cast<double>(QFileInfo(naam).size()) / static_cast<double>(n);
    state.counters["record_bytes"] = d.set->variabelen().recordlengte;
    state.counters["peak_rss_mb"] = piekMB();
}

// kwsNaam() has already saved the file once before the clock starts, so each timed save overwrites
// an existing file.
void kwsBewaar(benchmark::State& state, std::int64_t n)
{
    Dataset& d = dataset(n);
    const QString naam = kwsNaam(n);
    for (auto _ : state)
        d.set->bewaar(naam);
    // Iterations times file size lets the library report bytes per second, comparable with the
    // load and fread lines.
    state.SetBytesProcessed(state.iterations() * QFileInfo(naam).size());
}

void kwsLaad(benchmark::State& state, std::int64_t n)
{
    // Called for its effect only: it makes n the size held in memory even when the file already
    // exists and kwsNaam() would not need the set.
    dataset(n);
    const QString naam = kwsNaam(n);
    for (auto _ : state) {
        auto set = tsetup::leesbestand(naam);
        // Comparing the count with n keeps a load that stopped early from passing as a fast one.
        if (set->personen().Count() != n)
            state.SkipWithError("the file read back has another number of cases");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(naam).size());
}

// The physical limit of a load: the same file into memory with one fread.
void freadAlleen(benchmark::State& state, std::int64_t n)
{
    dataset(n);
    // fopen needs the name in the platform's 8-bit encoding, so it is kept as bytes and turned
    // back into a QString only to ask for the size.
    const QByteArray naam = QFile::encodeName(kwsNaam(n));
    const auto grootte = static_cast<std::size_t>(QFileInfo(QString::fromLocal8Bit(naam)).size());
    for (auto _ : state) {
        // The vector is made inside the loop, so each iteration also pays for allocating and
        // zeroing the memory.
        std::vector<char> buffer(grootte);
        FILE* f = std::fopen(naam.constData(), "rb");
        // The size was read before the loop, so anything but a full read counts as a failure.
        // fread's element size of 1 makes its result a number of bytes.
        if (!f || std::fread(buffer.data(), 1, grootte, f) != grootte)
            state.SkipWithError("cannot read the file");
        // fclose must not be given a null pointer, and a short read still has to close its file.
        if (f)
            std::fclose(f);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(grootte));
}

// Counts the cases over the classes of g. List and column are made anew in each iteration, so no
// counts carry over and their allocation is part of the time.
void frekwentietabel(benchmark::State& state, std::int64_t n)
{
    Dataset& d = dataset(n);
    const tindeling& indeling = d.g->indeling();
    for (auto _ : state) {
        tfreklist lijst;
        lijst.Add(std::make_unique<tfrekcolumn>(indeling.klassenaantal));
        d.set->vulfreklist(lijst, indeling);
        benchmark::DoNotOptimize(lijst[0].totaal);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Crosses g with h. The list needs both a cell table and a totals table of the same dimensions
// before vulkruistabel() gets it.
void kruistabel(benchmark::State& state, std::int64_t n)
{
    Dataset& d = dataset(n);
    const tindeling& rij = d.g->indeling();
    const tindeling& kolom = d.h->indeling();
    for (auto _ : state) {
        tcrosslist lijst;
        lijst.Add(std::make_unique<tcross>(rij.klassenaantal, kolom.klassenaantal));
        lijst.totalen = std::make_unique<tcross>(rij.klassenaantal, kolom.klassenaantal);
        d.set->vulkruistabel(lijst, rij, kolom);
        benchmark::DoNotOptimize(lijst[0].totaal->totaal);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// One body serves two lines that differ only in the quartile switch, so the difference between
// their times is the cost of the median and quartiles.
void beschrijvend(benchmark::State& state, std::int64_t n, bool metmediaan)
{
    Dataset& d = dataset(n);
    // The settings are global. The old ones are kept here and put back after the loop, or every
    // later line would run with this line's switch.
    const auto vorig = instelling;
    instelling = tinstelobject::create();
    instelling->zetschakelaar(sw::selbol_kwartned, metmediaan);
    for (auto _ : state) {
        tbesstatlijst lijst;
        twaardenlijst gedeeld;
        long double lo = 0, hi = 0;
        maakbesstats(*d.set, lijst, {d.x}, nullptr, lo, hi, gedeeld);
        benchmark::DoNotOptimize(lijst[0].kwartiel1);
    }
    instelling = vorig;
    state.SetItemsProcessed(state.iterations() * n);
}

// Shuffles the shared list off the clock, then times the sort on x. Without the shuffle, each
// iteration after the first would sort a list already in order. The cases stay sorted on x
// afterwards, and later lines of the same size see them so.
void sorteren(benchmark::State& state, std::int64_t n)
{
    Dataset& d = dataset(n);
    tppnlist& l = d.set->personen();
    std::mt19937_64 gen(7);
    for (auto _ : state) {
        state.PauseTiming();
        // A Fisher-Yates shuffle: position i swaps with one of 0 to i. For i = 3 the remainder by
        // 4 gives 0, 1, 2 or 3, so a case may also stay where it is.
        for (int i = l.Count() - 1; i > 0; --i)
            l.Exchange(i, static_cast<int>(gen() % static_cast<std::uint64_t>(i + 1)));
        state.ResumeTiming();
        d.set->sorteer(*d.x, 1);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// One million calls of f over arguments spread across its range.
template <class F> void verdeling(benchmark::State& state, F f)
{
    std::vector<long double> arg(evaluaties);
    // Midpoints of equal steps: the first argument is 0.0000005 and the last 0.9999995. Neither 0
    // nor 1 occurs, so f is not called at the ends of its range.
    for (int i = 0; i < evaluaties; ++i)
        arg[static_cast<std::size_t>(i)] = (i + 0.5L) / evaluaties;
    for (auto _ : state) {
        long double som = 0;
        for (long double u : arg)
            som += f(u);
        // Using the sum keeps the compiler from dropping the calls of f.
        benchmark::DoNotOptimize(som);
    }
    state.SetItemsProcessed(state.iterations() * evaluaties);
}

// 10,000 means of 1,000 values drawn with replacement, as a bootstrap does.
void bootstrap(benchmark::State& state)
{
    std::vector<long double> x(1000);
    std::mt19937_64 gen(11);
    std::normal_distribution<double> normaal(50, 10);
    for (long double& w : x)
        w = normaal(gen);
    // Seeded once before the loop: every run of the program draws the same stream, while
    // successive iterations continue it with other draws.
    programRandom().seed(1);
    std::vector<long double> gemiddelden(10000);
    for (auto _ : state) {
        for (long double& g : gemiddelden) {
            long double som = 0;
            for (std::size_t i = 0; i < x.size(); ++i)
                som += x[programRandom().below(x.size())];
            g = som / static_cast<long double>(x.size());
        }
        benchmark::DoNotOptimize(gemiddelden.data());
    }
}

// Registered last, so that its reading covers the peak of all lines that ran before it.
void piekgeheugen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
    state.counters["peak_rss_mb"] = piekMB();
}

void registreer()
{
    using benchmark::RegisterBenchmark;
    const auto ms = benchmark::kMillisecond;
    for (std::int64_t n : groottes) {
        const std::string s = "/" + std::to_string(n);
        // The memory line comes first for its size, so its peak is read before the load line holds
        // a second copy of the cases.
        RegisterBenchmark(("memory" + s).c_str(), geheugen, n)->Iterations(1)->Repetitions(1)->Unit(ms);
        RegisterBenchmark(("kws_save" + s).c_str(), kwsBewaar, n)->Unit(ms);
        RegisterBenchmark(("kws_load" + s).c_str(), kwsLaad, n)->Unit(ms);
        RegisterBenchmark(("fread" + s).c_str(), freadAlleen, n)->Unit(ms);
        RegisterBenchmark(("frequency_table" + s).c_str(), frekwentietabel, n)->Unit(ms);
        RegisterBenchmark(("cross_table" + s).c_str(), kruistabel, n)->Unit(ms);
        RegisterBenchmark(("descriptives_with_median" + s).c_str(), beschrijvend, n, true)->Unit(ms);
        RegisterBenchmark(("descriptives_without_median" + s).c_str(), beschrijvend, n, false)->Unit(ms);
        RegisterBenchmark(("sort" + s).c_str(), sorteren, n)->Unit(ms);
        // Must stay inside the loop: these lines use the same data set, and registering them
        // afterwards would build every size again.
        registreerformules(n);
    }
    RegisterBenchmark("normaalrechts", [](benchmark::State& st) {
        // 8u - 4 spreads the arguments over -4 to 4; u = 0.25 gives -2.
        verdeling(st, [](long double u) { return normaalrechts(8 * u - 4); });
    })->Unit(ms);
    RegisterBenchmark("ZET", [](benchmark::State& st) { verdeling(st, [](long double u) { return ZET(u); }); })
        ->Unit(ms);
    RegisterBenchmark("studentrechts", [](benchmark::State& st) {
        verdeling(st, [](long double u) { return studentrechts(10, 8 * u - 4); });
    })->Unit(ms);
    RegisterBenchmark("betai", [](benchmark::State& st) {
        verdeling(st, [](long double u) { return betai(u, 2.5L, 3.5L); });
    })->Unit(ms);
    RegisterBenchmark("binomkans", [](benchmark::State& st) {
        // Truncating 21u gives each outcome 0 to 20 an equal share of the calls: u = 0.9999995
        // gives 20.99999 and so 20, never 21.
        verdeling(st, [](long double u) { return binomkans(20, static_cast<std::int32_t>(21 * u), 0.3L); });
    })->Unit(ms);
    RegisterBenchmark("bootstrap", bootstrap)->Unit(ms);
    registreerresampling();
    registreersteekproeven();
    RegisterBenchmark("peak_memory", piekgeheugen)->Iterations(1)->Repetitions(1);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is made, so this must be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The saves confirm themselves with a message; nobody is there to read it.
    zetmeldingresponder([](const tmelding&) { return mrOk; });
    registreer();
    benchmark::Initialize(&argc, argv);
    // Initialize() removes the flags it knows from argv; what is left is a mistyped option, and
    // the program stops before hours of work are done with the wrong settings.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
