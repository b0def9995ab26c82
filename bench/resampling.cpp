// The resampling models at work: 10,000 resamples or reshuffles through the models' own draw
// routines, each keeping the statistics the windows collect.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <random>
#include <vector>

#include "fixture.h"
#include "platform/random.h"
#include "resampling/anovafpaneel.h"
#include "resampling/anovasimulatie.h"
#include "resampling/anovatekenen.h"
#include "resampling/bootstraprun.h"
#include "resampling/gui/resamplepanelentekenen.h"
#include "resampling/randomtestrun.h"
#include "resampling/samplebelg.h"
#include "resampling/varsbootstrap.h"
#include "resampling/varsroll.h"

namespace pm::bench {

namespace {

constexpr int herhalingen = 10000;

// Gives the values as lines of text with six decimals, the form in which the models take their
// data. The generator is passed by reference, so a second call continues the stream and yields
// other values.
QStringList normaleregels(std::size_t n, double gemiddelde, std::mt19937_64& gen)
{
    std::normal_distribution<double> normaal(gemiddelde, 10);
    QStringList r;
    for (std::size_t i = 0; i < n; ++i)
        r.append(QString::number(normaal(gen), 'f', 6));
    return r;
}

// Runs the draw 10,000 times per iteration and keeps two statistics of each.
template <class Trek> void herhaal(benchmark::State& state, Trek trek)
{
    // Both columns are allocated before the clock and overwritten in each iteration, so only the
    // draws and the storing of their statistics are timed.
    std::vector<long double> eerste(herhalingen), tweede(herhalingen);
    for (auto _ : state) {
        for (int i = 0; i < herhalingen; ++i)
            trek(eerste[static_cast<std::size_t>(i)], tweede[static_cast<std::size_t>(i)]);
        benchmark::DoNotOptimize(eerste.data());
        benchmark::DoNotOptimize(tweede.data());
    }
}

// Bootstraps one sample of 1000 values. The lines must be processed by verwerkeen() before the
// first draw; trek(0) then leaves its statistics in fields of the model, from which they are
// copied.
void eensteekproef(benchmark::State& state)
{
    std::mt19937_64 gen(11);
    tBoot b;
    b.lijst1 = normaleregels(1000, 50, gen);
    b.verwerkeen();
    programRandom().seed(1);
    herhaal(state, [&b](long double& g, long double& m) {
        b.trek(0);
        g = b.trekgemiddelde;
        m = b.trekmediaan;
    });
}

// The same for two samples of 500 whose means lie 5 apart. Each mode has its own processing call,
// and the argument of trek() must match it: here verwerktwee() and 1.
void tweesteekproeven(benchmark::State& state)
{
    std::mt19937_64 gen(12);
    tBoot b;
    b.lijstA = normaleregels(500, 50, gen);
    b.lijstB = normaleregels(500, 55, gen);
    b.verwerktwee();
    programRandom().seed(1);
    herhaal(state, [&b](long double& v, long double& m) {
        b.trek(1);
        v = b.trekverschil;
        m = b.trekmediaanverschil;
    });
}

// Bootstraps pairs with mode 2. The data follow y = 2x plus noise with a standard deviation of 5,
// so the slopes should lie near 2.
void regressie(benchmark::State& state)
{
    std::mt19937_64 gen(13);
    std::normal_distribution<double> normaal(0, 5);
    tBoot b;
    b.lijstX = normaleregels(1000, 50, gen);
    // y is computed from the rounded text of x, and line i of lijstY belongs to line i of lijstX,
    // so the lists must stay equally long and in the same order.
    for (const QString& x : b.lijstX)
        b.lijstY.append(QString::number(2 * x.toDouble() + normaal(gen), 'f', 6));
    b.verwerkregressie();
    programRandom().seed(1);
    herhaal(state, [&b](long double& c, long double& h) {
        b.trek(2);
        c = b.trekconstante;
        h = b.trekhelling;
    });
}

// The randomisation counterpart of the two-sample line: each call of schud() leaves the
// differences of a new division of the values in the model. Data and seed are fixed, so runs
// repeat the same shuffles.
void herschikken(benchmark::State& state)
{
    std::mt19937_64 gen(14);
    tRoll r;
    r.lijstA = normaleregels(500, 50, gen);
    r.lijstB = normaleregels(500, 55, gen);
    r.verwerklijsten();
    programRandom().seed(1);
    herhaal(state, [&r](long double& v, long double& m) {
        r.schud();
        v = r.schudverschil;
        m = r.schudmediaanverschil;
    });
}

// "1000 X" of the ANOVA window: 1000 samples of k groups of n, then the one redraw of the
// sample picture and the F panel (a histogram by then) at the sizes of a maximised window.
void anova1000(benchmark::State& state)
{
    // The arguments come from the registration: {4, 10} means 4 groups of 10 values each.
    const auto k = static_cast<std::int32_t>(state.range(0)), n = static_cast<std::int32_t>(state.range(1));
    programRandom().seed(3);
    // The model is a global that the simulation is not handed, so it must exist before
    // prepareer().
    anovamodel = std::make_unique<t_anova>(k, 50, 10, n);
    tanovasimulatie sim;
    sim.prepareer();
    QImage beeld, paneel;
    for (auto _ : state) {
        // Each iteration begins by clearing the previous one, so the pictures show 1000 samples
        // and not a growing number.
        sim.wis1();
        sim.maakanova(1000);
        berekenpwaarde(sim.model1());
        tekenanova1(beeld, QSize(700, 760), sim.model1());
        tekenfpaneel(paneel, QSize(640, 420), sim.uitkomsten1, sim.fmaximum, fverdelingvan(sim.model1()), nullptr);
        benchmark::DoNotOptimize(paneel.constBits());
    }
    // Both global models are released, so that a later line does not start with this one's.
    anovamodel.reset();
    twoanovamodel.reset();
}

// One sample at Fast speed of the proportion lesson after 10,000 samples of its run: n = 200 from
// N = 10,000, its record, the sample panel and the proportion dot plot. It must stay well under
// the 10 ms of the fast timer.
void proportiesteekproef(benchmark::State& state)
{
    programRandom().seed(1);
    tpopulatie pop;
    nieuwepopulatie(pop, 10000, 60, 0.375L, 3);
    // The run and the list of values are both made for 20000 samples; the index i below must stay
    // within that.
    auto run = tsample::create(20000, 200);
    run->proportie = 0.375L;
    run->populatie = 10000;
    tsteekproefwaarden waarden(20000);
    std::int32_t i = 0;
    // Draws and records one sample. i counts from 1 while waarden counts from 0, so sample 1 goes
    // into slot 0. With 75 blue among the 200 the stored proportion is 0.375.
    const auto steekproef = [&] {
        const std::vector<std::int32_t> v = kiesvierkanten(pop, 200, true);
        run->blauw = telblauw(pop, v, v.size());
        run->getrokken = 200;
        ++i;
        run->noteer(i, run->blauw);
        auto w = std::make_unique<tsamplewaarde>();
        w->steekproefproportie = static_cast<long double>(run->blauw) / 200;
        waarden[static_cast<std::size_t>(i - 1)] = std::move(w);
    };
    // Brings the run to 10,000 samples before the clock starts, so every timed plot already holds
    // a long run.
    for (int k = 0; k < 10000; ++k)
        steekproef();
    QImage paneelbeeld(228, 176, QImage::Format_RGB32), dotbeeld(228, 420, QImage::Format_RGB32);
    t_as as;
    tsamplepaneel paneel;
    t_assen assen;
    for (auto _ : state) {
        // Near the end of the room the count goes back to 10000, together with the run's own
        // count, and the later slots are overwritten. The highest sample number reached is 19999,
        // within the 20000 made above, however many iterations the library chooses.
        if (i >= 19999) {
            state.PauseTiming();
            i = 10000;
            run->gedaan = 10000;
            state.ResumeTiming();
        }
        steekproef();
        {
            // The block ends the painter before the next iteration opens another on the same
            // image; a paint device can have only one active painter.
            QPainter p(&paneelbeeld);
            tekensamplepaneel(p, as, paneel, 228, 176, 13, run.get());
        }
        tekendotplot(dotbeeld, assen, 13, run.get());
        benchmark::DoNotOptimize(dotbeeld.constBits());
    }
}

// The panel sizes of a maximised window on a 1280 x 1024 screen.
const QSize databeeldmaat(760, 300), verdelingmaat(900, 300);
constexpr int verzameld = 10000;

// A run at the fast speed without limit, 10,000 statistics collected.
template <class Run> void verzamelsnel(Run& run)
{
    run.maxaantal = 0;
    run.SpeedButton0Click(2);
    run.StartbuttonClick();
    // Counts on from what the start click may have collected already, so the run ends up with
    // 10,000 statistics and not more. No picture callbacks are set yet when this is called.
    for (int i = static_cast<int>(run.uitkomsten.size()); i < verzameld; ++i)
        run.volgendestap(true);
}

// Each value becomes one line. Separate the values by exactly one space, for split() keeps empty
// parts.
QStringList fixtuurregels(const char* tekst) { return QString::fromLatin1(tekst).split(' '); }

// One fast step of the randomisation window with its three pictures, after 10,000 reshuffles
// of the fixture (range 0) or of 1,000 values.
void herschikstapmetbeelden(benchmark::State& state)
{
    std::mt19937_64 gen(12);
    tRoll m;
    if (state.range(0) == 0) {
        m.lijstA = fixtuurregels("3.1 4.5 2.2 5.8 4.0");
        m.lijstB = fixtuurregels("5.1 6.3 4.4 7.0 5.5 6.1");
    } else {
        m.lijstA = normaleregels(500, 50, gen);
        m.lijstB = normaleregels(500, 53, gen);
    }
    m.verwerklijsten();
    programRandom().seed(2);
    trandomtestrun run(&m);
    verzamelsnel(run);
    QImage b1, b2, b3;
    t_as dataas;
    t_assen assen;
    t_schuif schuif;
    // The data picture comes first: the layout it returns is used by both other pictures.
    tresampledatabeeld d = tekenrolldata(b1, databeeldmaat, m, dataas, {false, true, false});
    // The callbacks are set only after the 10,000 steps, so that collecting them paints nothing.
    // They capture local variables by reference and must not outlive this function.
    run.tekenschud = [&] {
        tekenrollpool(b1, m, d, false);
        tekenrollschud(b2, databeeldmaat, m, d, true, run.getekendI);
    };
    run.tekenverdeling = [&] { tekenverdelingpaneel(b3, verdelingmaat, rollverdelingstand(m, run), assen.horizontaal, schuif); };
    for (auto _ : state) {
        // One step draws a reshuffle and paints through the callbacks, so its time is that of a
        // whole tick of the window. The run keeps growing past 10,000 as the iterations go on.
        run.volgendestap(true);
        benchmark::DoNotOptimize(b3.constBits());
    }
}

// One fast resample of the bootstrap window in mode 0, 1 or 2 with its pictures.
void resamplestapmetbeelden(benchmark::State& state)
{
    std::mt19937_64 gen(13);
    tBoot b;
    // The first argument is the mode, with the same numbers as trek(): 0 one sample, 1 two
    // samples, 2 regression. The second chooses between the small fixture and the large samples.
    const auto modus = static_cast<std::int32_t>(state.range(0));
    const bool groot = state.range(1) != 0;
    // All lists are filled whatever the mode, so each mode starts from the same data. The small X
    // and Y lists need equal lengths, since they are paired.
    b.lijst1 = groot ? normaleregels(1000, 50, gen) : fixtuurregels("3.1 4.5 2.2 5.8 4.0");
    b.lijstA = groot ? normaleregels(500, 50, gen) : fixtuurregels("3.1 4.5 2.2 5.8 4.0");
    b.lijstB = groot ? normaleregels(500, 53, gen) : fixtuurregels("5.1 6.3 4.4 7.0 5.5 6.1");
    b.lijstX = groot ? normaleregels(1000, 50, gen) : fixtuurregels("1 2 3 4 5 6");
    b.lijstY = groot ? normaleregels(1000, 50, gen) : fixtuurregels("2.1 3.9 6.2 8.1 9.8 11.5");
    programRandom().seed(3);
    tbootstraprun run(&b);
    run.kiesmodus(modus);
    verzamelsnel(run);
    QImage b1, b2, b3;
    t_as dataas;
    t_assen assen, spreiding;
    t_schuif schuif;
    // Must run before the first step: the resample picture uses both the returned layout and the
    // axes in spreiding.
    const tresampledatabeeld d = tekenbootdata(b1, databeeldmaat, b, dataas, spreiding, {modus, true, true});
    run.tekenshuffle = [&] {
        tekenbootschud(b2, databeeldmaat, b, spreiding, d, {modus, true, run.aantalresamples, &run.uitkomsten});
    };
    run.tekensample = [&] {
        tekenverdelingpaneel(b3, verdelingmaat, bootverdelingstand(b, run, QStringLiteral("Distribution of Means")),
                             assen.horizontaal, schuif);
    };
    for (auto _ : state) {
        run.volgendestap(true);
        benchmark::DoNotOptimize(b3.constBits());
    }
}

// One move of the slider: the distribution panel redrawn over 20,000 statistics.
void schuifbeweging(benchmark::State& state)
{
    // Fills the run directly instead of reshuffling 20,000 times, since only the drawing is
    // measured.
    std::mt19937_64 gen(14);
    std::normal_distribution<double> normaal(0, 1);
    tRoll m;
    m.verwerklijsten();
    trandomtestrun run(&m);
    for (int i = 0; i < 20000; ++i) {
        const long double v = normaal(gen);
        run.uitkomsten.push_back({v, v});
        // The axis limits are widened to hold each value, which reshuffling would otherwise have
        // to see to.
        m.asmin = std::min(m.asmin, v);
        m.asmax = std::max(m.asmax, v);
    }
    // Values put in by hand do not move the counters, so these are set to agree with the number of
    // entries.
    run.aantalschud = run.klaaraantal = 20000;
    QImage beeld;
    t_as as;
    t_schuif schuif;
    schuif.zichtbaar = 1;
    int x = 100;
    for (auto _ : state) {
        schuif.pixel = x;
        // Pixels 100 to 700 stand for -3 to 3: x = 400 gives 0. After 700 the slider jumps back to
        // 100, so each iteration has another position and the counts beside the slider must be
        // found anew.
        schuif.waarde = x / 100.0L - 4;
        x = x == 700 ? 100 : x + 1;
        tekenverdelingpaneel(beeld, verdelingmaat, rollverdelingstand(m, run), as, schuif);
        benchmark::DoNotOptimize(schuif.aantal1);
    }
}

} // namespace

// Called once, after the loop over the sizes: these lines make their own data and never ask for
// the shared data set.
void registreerresampling()
{
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("bootstrap_one_sample", eensteekproef)->Unit(ms);
    benchmark::RegisterBenchmark("bootstrap_two_samples", tweesteekproeven)->Unit(ms);
    benchmark::RegisterBenchmark("bootstrap_regression", regressie)->Unit(ms);
    benchmark::RegisterBenchmark("reshuffle", herschikken)->Unit(ms);
    benchmark::RegisterBenchmark("anova_1000x_4x10", anova1000)->Args({4, 10})->Unit(ms);
    benchmark::RegisterBenchmark("anova_1000x_10x100", anova1000)->Args({10, 100})->Unit(ms);
    benchmark::RegisterBenchmark("proportion_sample_fast", proportiesteekproef)->Unit(ms);
    // Each under the fast timer's 5 ms; the slider's move under 16 ms.
    benchmark::RegisterBenchmark("reshuffle_step_with_pictures", herschikstapmetbeelden)->Arg(0)->Arg(1000)->Unit(ms);
    // The product of three modes and two sizes gives six lines.
    benchmark::RegisterBenchmark("resample_step_with_pictures", resamplestapmetbeelden)
        ->ArgsProduct({{0, 1, 2}, {0, 1}})
        ->Unit(ms);
    benchmark::RegisterBenchmark("slider_move_20000", schuifbeweging)->Unit(ms);
}

} // namespace pm::bench
