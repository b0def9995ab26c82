#pragma once
// The shared toolbox: standard deviations from running sums, normal random numbers, the next
// free numbered data file, plain text lines as an RTF document, web addresses and shown names,
// the small records of the simulations, and the start-up that collects the command line and
// reads the settings before any window exists.
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "core/dotplek.h"

namespace pm {

// Standard deviations from n, the sum of squares q and the sum s; 1e100 when n is too small.
// n is 64 bits wide: a count of weighted observations can pass the int32 range.
long double sdpopulatie(std::int64_t n, long double q, long double s);
long double sdsteekproef(std::int64_t n, long double q, long double s);
// Divisor n when the current profile's "SD with n" switch is on, else n - 1.
long double sdinstelling(std::int64_t n, long double q, long double s);

// Box-Muller from the program generator; s <= 0 gives 1e100 and clears ok.
long double normaalrandom(bool& ok, long double s, long double m);

// basis + a four-digit counter + ".kws" in the current profile's folder for own files: the
// first such name that no file has.
QString vrijebestandsnaam(const QString& basis);

// Turns the lines into an RTF document in place. The lines are taken as RTF: callers put control
// words in them on purpose. Text a user typed goes through rtftekst first.
void maakrtf(QStringList& regels);
// A plain text as RTF text: "\", "{" and "}" escaped, characters above 127 as \'hh of
// Windows-1252, characters outside that code page as \uN?.
QString rtftekst(const QString& tekst);

// True when the text begins, in any case, with "http://" or "https://".
bool isurl(const QString& tekst);
// The shown name: after the last "/" or ":" of an address, else the file-name part of a path.
QString laatstedeel(const QString& naam);

// One reel symbol of the one-armed bandit; it owns its picture.
class tschijf {
public:
    tschijf(const QString& naam, std::int32_t stop1, std::int32_t stop2, std::int32_t stop3);
    QString naam;
    std::array<std::int32_t, 3> stop;         // stop counts on reels 1..3
    std::array<std::int32_t, 3> cumulatief{}; // filled by the pay-out computation
    QImage plaatje;                           // 64 x 20 until the caller loads the symbol
};

// One prize row: the symbol each reel needs (none for any symbol; not owned) and its amount.
class tprijs {
public:
    tprijs(const tschijf* rol1, const tschijf* rol2, const tschijf* rol3, std::int32_t bedrag);
    std::array<const tschijf*, 3> symbolen;
    std::int32_t bedrag;
    std::int32_t winsten = 0;
    std::int32_t combinaties = 0;
};

// An outcome item drawn as a stacked dot; the windows that stack them fill it.
// The outcome lists own descendants of it and free them through the base.
struct tposition {
    tposition() = default;
    tposition(const tposition&) = default;
    tposition& operator=(const tposition&) = default;
    virtual ~tposition() = default;

    long double waarde = 0;  // the value plotted
    long double waarde2 = 0; // the y of a regression point
    std::int32_t x = 0;
    std::int32_t y = 0;      // pixel centre, screen co-ordinates
    std::int32_t hoogte = 0; // centre above the base line
    bool geplaatst = false;
    bool zichtbaar = false;
    std::int32_t groep = 0; // the group code the resampling models give a ball
};

// One tap of the metronome.
struct tscore {
    long double tempo = 0; // beats per minute: 60000 / milliseconds since the previous tap
    std::int32_t instelling = 0;
    std::int32_t nummer = 0;
    std::int32_t teller = 0;
    std::int32_t tempokeuze = 0;
    QString speler;
    tdotplek dot; // filled by the dot diagram
};

// The extension with its dot, as the run-time library takes it: after the last dot that follows
// every separator; empty when there is none.
QString extensie(const QString& naam);

// The run-time library's input-output error that stops the start.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start before any window: chooses the settings file, collects the arguments into
// `parameters` (or the lines of a .wnkws launch file, whose relative names count from the launch
// file's folder, else from the program's), takes the start code and "TOONINFO",
// reads the profiles, makes the first current, sets `bestandenmap` and raises
// `instellingengeladen`. The current folder becomes the program's folder; relative file names
// among the arguments are first made absolute against startmap, the folder the program was
// started from. Throws InOutError when the program's folder cannot be made current.
void initalgprocs(const QString& programma, const QString& startmap, const QStringList& argumenten);

} // namespace pm
