#pragma once
// The proportion-sampling lesson without widgets: the run record and the per-sample records, the
// hidden proportion, the population of blue and other squares with its clustering, the draw of
// one sample, and the geometry of the sample panel and the proportion dot plot. The window
// (samplebelgform) paints what these compute.
//
// The clustering is the one of the sampling-for-proportion window (sampling/propmodel.h); this
// lesson also clears the sample marks at levels 1 to 4.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "platform/tcolor.h"

class QImage;
class QPainter;

namespace pm {

// The record of one run.
class tsample {
public:
    long double proportie = 0;
    std::vector<std::int32_t> aantallen; // blue per sample, in drawing order
    std::int32_t gedaan = 0;
    std::int32_t correct = 0;
    std::int32_t populatie = 0;
    std::int32_t omvang = 0;
    std::int32_t getrokken = 0;
    std::int32_t blauw = 0;
    long double foutenmarge = 2.0L;
    std::int32_t binnenmarge = 0;

    static std::unique_ptr<tsample> create(std::int32_t aantal, std::int32_t omvang);
    // Sample i (1-based) had `blauw` blue squares; the count array grows by 1000 when short.
    void noteer(std::int32_t i, std::int32_t blauw);
};

// One sample's record; the results and the intervals read more of it later.
struct tsamplewaarde {
    long double steekproefproportie = 0;
};
using tsteekproefwaarden = std::vector<std::unique_ptr<tsamplewaarde>>;

// The hidden proportion at creation: the profile's value / 1000, or at -1 a random p in
// 0.300..0.700 with three decimals.
long double kiesgeheimeproportie(std::int32_t geheimekans);

// A typed secret proportion: true with p rounded to three decimals when 0 < round(1000 v) < 1000;
// otherwise false with the reason for the user.
bool leesgeheimeproportie(const QString& tekst, long double& p, QString& reden);

// The squares: blue or not, and in the current sample. Both have N + 100 entries.
struct tpopulatie {
    std::int32_t n = 0;
    std::vector<std::uint8_t> isblauw;
    std::vector<std::uint8_t> insteekproef;
    std::int32_t aantalblauw() const;
};

// Steps 1 to 3 of a new population and the clustering pattern (before the exact count): the
// arrays resized to n + 100 (marks kept), squares blue by level c on a grid of `kolommen`
// columns; levels 1..4 clear every sample mark.
void clusterpatroon(tpopulatie& pop, std::int32_t n, std::int32_t kolommen, long double p, std::int32_t c);
// Exactly round(n p) blue squares, turning random squares.
void exactaantal(tpopulatie& pop, long double p);
void nieuwepopulatie(tpopulatie& pop, std::int32_t n, std::int32_t kolommen, long double p, std::int32_t c);

// The squares of one sample of size n, in drawing order: every sample mark is cleared first,
// and each square drawn is marked. Without replacement a square is drawn at most once (the
// caller makes sure n <= N); with replacement a square may come again and counts each time.
std::vector<std::int32_t> kiesvierkanten(tpopulatie& pop, std::int32_t n, bool zonderteruglegging);
std::int32_t telblauw(const tpopulatie& pop, const std::vector<std::int32_t>& vierkanten, std::size_t tot);

// --- The sample panel ---

struct tsamplepaneel {
    std::int32_t links = 0, boven = 0, onder = 0; // the count axis' pixel line
    std::int32_t balklinks = 0, balkrechts = 0;
    long double pixelsperaantal = 0;
    long double balkbodem = 0;
};
// Lays the count axis out (0 .. binomasmax(n, p), 5 intervals) for a panel of the given size.
tsamplepaneel samplepaneel(t_as& as, std::int32_t breedte, std::int32_t hoogte, std::int32_t regelhoogte,
                           std::int32_t n, long double p, const QFont& font, const ttekstmaat& maat);

// A rectangle as filled: right and bottom edges excluded.
struct tvlak {
    std::int32_t links = 0, boven = 0, rechts = 0, onder = 0;
    bool operator==(const tvlak&) const = default;
};
struct tworpbalken {
    tvlak blauwbalk, anderbalk;
    std::int32_t blauwx = 0, anderx = 0, teksty = 0; // the counts' centres
    QString blauwtekst, andertekst;
};
tworpbalken worpbalken(const tsamplepaneel& paneel, std::int32_t hoogte, std::int32_t regelhoogte, std::int32_t k,
                       std::int32_t blauw);

// --- The proportion dot plot ---

inline constexpr std::int32_t dotstraal = 4;
inline constexpr std::int32_t maxdotklassen = 101;

struct tdotklassen {
    std::int32_t m = 0; // columns
    std::int32_t w = 1; // class width in counts
    std::int32_t lo = 0, hi = 0;
    long double asmin = 0, asmax = 0, stap = 0, eerstestreep = 0;
    // Class of a sample with `blauw` blue; outside 0..100 it is not drawn.
    std::int32_t klasse(std::int32_t blauw) const { return (blauw - lo) / w; }
};
tdotklassen dotklassen(std::int32_t breedte, std::int32_t n, long double p);

struct tdotvertas {
    std::int32_t maximum = 20;
    std::int32_t intervallen = 4;
};
tdotvertas dotvertas(std::int32_t grootsteklasse);

struct tdotpunt {
    std::int32_t x = 0, y = 0;
};
struct tproportiedotplot {
    tdotklassen klassen;
    tdotvertas vert;
    std::int32_t horlinks = 0, horrechts = 0, hory = 0; // the proportion axis' line
    std::int32_t vertx = 0, vertboven = 0, vertonder = 0;
    long double ppc = 0; // pixels per count
    std::vector<tdotpunt> dots;
};
// The whole plot of the first `gedaan` samples on a picture of the given size, with the axes
// laid out on `assen` (labels in `font`, `teksthoogte` the label height).
tproportiedotplot dotplot(t_assen& assen, std::int32_t breedte, std::int32_t hoogte, std::int32_t teksthoogte,
                          const QFont& font, const ttekstmaat& maat, std::int32_t n, long double p,
                          const std::vector<std::int32_t>& aantallen, std::int32_t gedaan);

// --- Painting what the geometry computed ---

inline constexpr TColor kleurblauw = 0xFFFF00;      // red 0, green 255, blue 255
inline constexpr TColor kleurander = 0xFF00FF;      // red 255, green 0, blue 255
inline constexpr TColor kleursteekproef = 0xFF0000; // red 0, green 0, blue 255

// The sample panel (PaintBox3): white; with a run record the count axis "Frequency", the frame
// and the two bars of the squares drawn so far. `paneel` receives the layout.
void tekensamplepaneel(QPainter& p, t_as& as, tsamplepaneel& paneel, std::int32_t breedte, std::int32_t hoogte,
                       std::int32_t regelhoogte, const tsample* run);
// The proportion dot plot (PaintBox4) on `beeld`, already of the panel's size: white; with a run
// record and a sample the axes and the dots.
void tekendotplot(QImage& beeld, t_assen& assen, std::int32_t teksthoogte, const tsample* run);

} // namespace pm
