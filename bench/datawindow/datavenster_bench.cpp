// The data window on a million cases: preparing the window (the shown columns, widths and
// labels) and painting one screen of the table. Only the visible cells may cost anything.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"

using namespace pm;

namespace {

constexpr int gevallen = 1000000;

// Fills the global data set once. Both lines call it, and the second finds a million cases there
// and returns at once, so neither depends on the other having run.
void maakset()
{
    if (huidigesetup && huidigesetup->personen().Count() == gevallen) return;
    huidigesetup = std::make_unique<tsetup>();
    const std::pair<const char*, std::int16_t> vars[] = {
        {"x", soortNumber}, {"a", soortInteger}, {"g", soortLabel}, {"t", soortText}, {"m", soortMultiple}};
    for (const auto& [naam, soort] : vars) {
        auto v = std::make_unique<tvariabele>();
        v->naam = naam;
        v->soort = soort;
        if (soort == soortLabel) {
            v->indeling().labels.voegtoe(1, "one");
            v->indeling().labels.voegtoe(2, "two");
        }
        huidigesetup->variabelen().Add(std::move(v));
    }
    // The positions can be computed only when all variables are in the list, and the empty case
    // and the real cases are made after that, with the final record layout.
    huidigesetup->variabelen().berekenposities();
    huidigesetup->maakleegpersoon();
    tvarlist& l = huidigesetup->variabelen();
    huidigesetup->personen().reserve(gevallen);
    for (int i = 0; i < gevallen; ++i) {
        tpersoon& p = huidigesetup->nieuwpersoon();
        p.zetreeel(l[0], i * 0.5L);
        p.zetgeheel(l[1], i % 100);
        p.zetgeheel(l[2], 1 + i % 2);
        // Two thirds of the cases get no text, so the column has both filled and unfilled cells.
        if (i % 3 == 0) p.zettekst(l[3], QStringLiteral("name"));
        // Cases 0, 7, 14 and so on are not selected, so the table has both kinds of row to paint.
        p.geselecteerd = i % 7 != 0;
    }
}

// The window is made and destroyed inside the loop, so its construction is timed along with
// prepareform().
void prepareform(benchmark::State& st)
{
    maakset();
    for (auto _ : st) {
        Tppnform venster;
        venster.resize(1024, 700);
        venster.prepareform();
        benchmark::DoNotOptimize(venster.toonvars().size());
    }
}

// Here the window is prepared once, before the clock, and only the painting of the viewport is
// timed.
void eenscherm(benchmark::State& st)
{
    maakset();
    Tppnform venster;
    venster.resize(1024, 700);
    venster.prepareform();
    // Showing the window gives the grid its laid-out size, which the image below takes over.
    venster.show();
    // Starting half way, at row 500000, makes any cost that grows with the rows above the screen
    // visible in the time.
    venster.DrawGrid1->setTopRow(gevallen / 2);
    QImage beeld(venster.DrawGrid1->viewport()->size(), QImage::Format_ARGB32);
    for (auto _ : st) {
        venster.DrawGrid1->viewport()->render(&beeld);
        benchmark::DoNotOptimize(beeld.bits());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initvars();
    zetmeldingresponder([](const tmelding&) { return mrOk; });
    instelling = tinstelobject::create();
    benchmark::RegisterBenchmark("datawindow_prepareform_1e6", prepareform)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("datawindow_paint_screen_1e6", eenscherm)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The global set is released while the application object still exists, not during static
    // destruction.
    huidigesetup.reset();
    return 0;
}
