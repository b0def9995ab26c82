#pragma once
// The painting of the three panels of the randomisation-test and bootstrap windows, one code
// for both. Each routine sizes and paints a panel's picture from the geometry of
// resampling/resamplepanelen.h and the run's state; none changes the run, except the pixel
// places of balls and dots, which the step machine's falling ball and flying dot read.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <exception>
#include <cstdint>
#include <vector>

#include "core/assen.h"
#include "resampling/resamplepanelen.h"
#include "resampling/varsbootstrap.h"
#include "resampling/varsroll.h"

class QPainter;

namespace pm {

// A dot of radius 6 centred at (x, y) in the colour, outlined by the painter's pen; the brush
// is the colour afterwards.
void tekenresampledot(QPainter& c, std::int32_t x, std::int32_t y, const QColor& kleur);

// What the data panel leaves for the animation panel: its measures, the value scale of its
// axis and (randomisation window) the ball pool.
struct tresampledatabeeld {
    tdatapaneelmaten maten;
    tpaneelschaal schaal;
    tbalpool pool;
    tasbereik as;
    // The picture's cache key right after the pool was drawn with every ball, or 0: while the
    // picture is untouched since, drawing the whole pool again would change nothing.
    qint64 poolheel = 0;
};

// The randomisation window's data panel: the dot plots, or the ball pool while a run goes on,
// whose balls are scattered anew on every call.
struct trolldatastand {
    bool boxplot = false;
    bool pool = false;
    // A reshuffle is being animated below the fast speed: its placed balls are not in the pool.
    bool verbergplaatst = false;
};
tresampledatabeeld tekenrolldata(QImage& beeld, QSize maat, tRoll& m, t_as& dataas, const trolldatastand& st);
// The pool alone over the data panel's picture, the balls where the last scatter put them.
// Skipped when the picture still shows the whole pool and every ball is to be shown.
void tekenrollpool(QImage& beeld, const tRoll& m, tresampledatabeeld& d, bool verbergplaatst);
// The new groups I and II. The animation panel lays its axis out by its own size over the data
// panel's range: where the two panels are equally wide a value lies at one x in both, and a
// narrower panel still shows every dot. Of new group I only the places below getekendI are
// drawn; the next one is falling over the picture.
void tekenrollschud(QImage& beeld, QSize maat, tRoll& m, const tresampledatabeeld& data, bool metschud,
                    std::int32_t getekendI);

struct tbootdatastand {
    std::int32_t modus = 0;
    bool boxplot = false;
    bool regressielijn = false;
};
tresampledatabeeld tekenbootdata(QImage& beeld, QSize maat, tBoot& m, t_as& dataas, t_assen& spreidingsassen,
                                 const tbootdatastand& st);
struct tbootschudstand {
    std::int32_t modus = 0;
    bool regressielijn = false;
    std::int32_t aantalresamples = 0;
    const std::vector<std::array<long double, 2>>* uitkomsten = nullptr;
};
void tekenbootschud(QImage& beeld, QSize maat, tBoot& m, t_assen& spreidingsassen, const tresampledatabeeld& data,
                    const tbootschudstand& st);
// The regression mode's resample lines as the animation panel draws them, oldest first:
// constant and slope of the at most 25 latest resamples.
std::vector<std::array<long double, 2>> vageresamplelijnen(const std::vector<std::array<long double, 2>>& uitkomsten,
                                                           std::int32_t aantal);

// The distribution panel of either window.
struct tverdelingstand {
    bool bootstrap = false;
    bool erzijndata = false;
    std::int32_t aantal = 0; // N, the one being animated included
    std::int32_t klaar = 0;  // K, those drawn
    std::vector<tposition>* dots = nullptr;
    const std::vector<std::array<long double, 2>>* uitkomsten = nullptr;
    std::int32_t keuze = 0;
    long double asmin = 0, asmax = 0;
    long double waargenomen = ongedefinieerd;
    std::int32_t waardedecimalen = 0; // the observed value's text
    std::int32_t schuifdecimalen = 0;
    QString astitel, titel;
    std::int32_t regelhoogte = 12;
    std::int32_t aantallinks = 0, aantalrechts = 0; // bootstrap: the observed value's tails
};
struct tverdelingbeeld {
    tverdelingmaten maten;
    tasbereik as;
    tpaneelschaal schaal;
    bool histogram = false;
    std::int32_t waargenomenx = -1; // -1 when no red line is drawn
};
class trandomtestrun;
class tbootstraprun;
// The distribution panel's inputs from a window's model and run. The bootstrap form stores the
// observed statistic in the model and the run, which compares each new statistic with it;
// titel is the caption under "Distribution of".
tverdelingstand rollverdelingstand(const tRoll& m, trandomtestrun& run);
tverdelingstand bootverdelingstand(tBoot& m, tbootstraprun& run, const QString& titel);

// The slider's counters land in schuif.aantal1 (at or below) and aantal2 (at or above).
tverdelingbeeld tekenverdelingpaneel(QImage& beeld, QSize maat, const tverdelingstand& st, t_as& as, t_schuif& schuif);

// The distribution panel of a window: painted, then the axis as drawn handed to the run (its
// flying dot) and to the mouse handlers. A value the pixels cannot hold (a FloatError or
// RangeError of the conversion) ends the drawing where it is and leaves the axis as it was.
template <class Run>
void tekenverdelingvan(QImage& beeld, QSize maat, const tverdelingstand& st, t_as& as, t_schuif& schuif, Run& run,
                       long double& schuifschaal, long double& schuifbegin)
{
    try {
        const tverdelingbeeld v = tekenverdelingpaneel(beeld, maat, st, as, schuif);
        run.asschaal = v.schaal.s;
        run.asoffset = v.schaal.o;
        run.aslijny = v.maten.aslijn;
        schuifschaal = v.schaal.schuifschaal();
        schuifbegin = v.schaal.schuifbegin();
    } catch (const std::exception&) {
    }
}

} // namespace pm
