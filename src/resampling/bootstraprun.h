#pragma once
// The run of the bootstrap window without widgets: the statistics of the three modes, and on the
// resampling run the step that draws a resample and collects its statistic with the tail
// counts, and the animation paced by the run clock. The window calls the handlers below from
// its buttons, keys and timers and applies timer1aan/timer1interval, timer2aan, knoppen() and
// the read-outs to its controls.
//
// A step does nothing while no run is active: after Stop the grids are editable again, and an
// edit frees the resample balls an animation would move.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "resampling/resamplerun.h"
#include "resampling/varsbootstrap.h"

namespace pm {

// The window's model when it opens: huidigeboot as it is, else read from the pending start
// file (an address or a file name), else the example. A failure is reported once, naming it.
tBoot& bootstrapmodel();
// Open: a new model replaces huidigeboot only after a clean read; otherwise a message names
// the file and huidigeboot stays as it was.
bool openboot(const QString& naam);
// Save: the maximum into the model, then the file; a failure is reported and the old file stays.
bool bewaarboot(tBoot& model, std::int32_t maxaantal, const QString& naam);

// The choice of statistic of a mode (0 or 1) and the model's values of that mode.
std::int32_t bootstrapkeuze(const tBoot& m, std::int32_t modus);
long double bootstrapwaargenomen(const tBoot& m, std::int32_t modus, std::int32_t keuze);
// Statistic 0 and 1 of the resample on show.
std::array<long double, 2> bootstraptrekking(const tBoot& m, std::int32_t modus);
// The parse of a mode.
void bootstrapverwerk(tBoot& m, std::int32_t modus);
// The balls of a resample: aantal in one sample and regression, aantalA + aantalB in two samples.
std::int32_t bootstrapballen(const tBoot& m, std::int32_t modus);

// The grids: the list each shows (1 one sample, 2 group A, 3 group B, 4 the pairs' x; the y
// column of grid 4 shows lijstY).
enum class tbootgrid : std::uint8_t { een, groepA, groepB, regressie };
// Row count: the lines of the list (the header row counts as a row, the last line has no row).
std::int32_t bootgridrijen(const tBoot& m, tbootgrid g);
// The text of a cell (row 0 the header); the count column only during a run.
QString bootgridtekst(const tBoot& m, tbootgrid g, std::int32_t rij, std::int32_t kolom, bool telkolom);
// True when the line of the row is a two-sample line whose tokens are no number.
bool bootgridfout(const tBoot& m, tbootgrid g, std::int32_t rij);
bool bootgridbewerkbaar(tbootgrid g, std::int32_t kolom, bool bezig);
// Stores an edit of a value cell: the line, then spare lines so that five rows follow the
// edited row (both pair lists in the regression grid). The caller recomputes the mode.
void bootgridzet(tBoot& m, tbootgrid g, std::int32_t rij, std::int32_t kolom, const QString& tekst);

// The sample statistics the data panel's drawing shows at its end, for the mode on show.
struct tbootstrapstatistiek {
    QString label15, label16, label20, label21, label81, label23; // two samples
    QString label26, label28;                                     // one sample
    QString label55, label59, label60;                            // regression
    QString label2;                                               // the name under "Distribution of"
};
tbootstrapstatistiek bootstrapstatistiek(const tBoot& m, std::int32_t modus);

// The labels of "Statistics resample" and of the collected values.
struct tbootstrapuitlezing : tresampleuitlezing {
    QString label36, label40;          // one sample
    QString label47, label49, label51; // regression
};

class tbootstraprun : public tresamplerun {
public:
    explicit tbootstraprun(tBoot* model);
    void setmodel(tBoot* model) { model_ = model; }
    tBoot* model() const { return model_; }

    std::function<void()> tekendotplot, tekenshuffle, tekensample;
    // A grid shows a new count.
    std::function<void()> tekengrid;

    std::int32_t modus = 0;
    std::int32_t aantalresamples = 0;
    std::int32_t aantallinks = 0, aantalrechts = 0;
    long double waargenomen = ongedefinieerd;
    tbootstrapuitlezing uitlezing;

    bool nieuwtekenen = false;

    long double statistiek(const std::array<long double, 2>& u) const override;
    void maakschoon() override;
    // The mode box (idle only): the collection is dropped.
    void kiesmodus(std::int32_t m);
    // A radio button of mode m: recounts the collection without new resamples.
    void kieskeuze(std::int32_t m, std::int32_t keuze);

    void Timer2Timer() override;
    void afrondenstap() override;

    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;

private:
    // Start draws the first resample at once, at Step speed too: its balls then fall one a Next.
    bool stapbijstart() const override { return true; }
    std::int32_t ballen() const;
    std::int32_t valballen() const;
    // True when the ball at plek (of aantal) was still to land.
    bool zetgeland(std::int32_t plek, std::int32_t aantal);
    void landen(std::int32_t plek);
    void allelanden();
    void startgooien();
    void ballvallen();
    void gooien();
    void toonverzameling();
    QString getal(long double x, std::int32_t dec) const;
    tBoot* model_;
};

} // namespace pm
