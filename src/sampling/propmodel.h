#pragma once
// The model of the sampling-for-a-proportion window: the population grid, the draw of a
// sample's members, the record of the samples with their confidence intervals, and the
// geometry of its pictures. Pixels are computed here so that tests check them without painting.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/algprocs.h"
#include "sampling/varsprop.h"

namespace pm {

// --- The population ---

// K = round(N p), halves to even.
std::int32_t aantalblauwdoel(std::int32_t n, long double p);
std::int32_t rasterrijen(std::int32_t n, std::int32_t kolommen);
// The chance of blue in the clustering blocks of level c (1..4), odd and even parity.
void blokkansen(long double p, std::int32_t c, long double& oneven, long double& even);
// The members by the clustering rule, before the correction to exactly K.
void trekblauw(std::vector<std::uint8_t>& populatie, std::int32_t n, std::int32_t kolommen, long double p,
               std::int32_t c);
// Turns random members until exactly K are blue.
void corrigeerblauw(std::vector<std::uint8_t>& populatie, std::int32_t n, std::int32_t k);

// --- Confidence intervals ---

// n < 20 takes the exact bounds of these tables, filled for k = 0..n.
struct ttrouwgrenzen {
    long double zfactor = 0;
    std::int32_t n = 0;
    std::array<long double, 22> onder{};
    std::array<long double, 22> boven{};
};

// The p at which P(X <= k) = doel for X binomial(n, p), by bisection on [0, 1], stopping as soon
// as the distribution function lies within 1e-6 of doel: the one search for every exact bound
// (the .prop window, the confidence-interval window and the proportion-sampling lesson).
long double zoekgrens(std::int32_t k, std::int32_t n, long double doel);
ttrouwgrenzen grenzentrouwbepalen(long double niveau, std::int32_t n);
// The interval of k blue of n; f is the finite-population factor of drawing without replacement.
void proportieinterval(const ttrouwgrenzen& g, std::int32_t k, std::int32_t n, std::int32_t populatie,
                       bool zonderteruglegging, long double& onder, long double& boven);

// --- The samples ---

// Milliseconds per member: one sample takes 1, 2 or 3 seconds by its size.
long double msperlid(std::int32_t n);

class tpropsteekproeven {
public:
    std::vector<std::uint8_t> populatie;      // 1 blue, N + 100 entries
    std::vector<std::uint8_t> getrokkenleden; // 1 drawn into the current sample
    std::int32_t n = 0;                       // population size
    std::int32_t getrokken = 0, blauwgetrokken = 0, rozegetrokken = 0;
    std::int32_t laatstgetrokken = -1;

    std::vector<std::unique_ptr<varsprop::twaarde>> steekproeven;
    std::vector<tposition> eerstewaarden = std::vector<tposition>(250);
    std::int32_t aantalsteekproeven = 0;
    std::int32_t aantalgoed = 0;
    // 64 bits: 30 samples of 10000 already pass the int32 range.
    std::int64_t somblauw = 0, somkwadraatblauw = 0, minblauw = 0, maxblauw = 0;

    void nieuwepopulatie(std::int32_t omvang, std::int32_t kolommen, long double p, std::int32_t c);
    void begin(); // a new sample
    void trekenlid(bool zonderteruglegging);
    void wisresultaten(std::int32_t steekproefomvang);
    // Records the complete sample and its interval.
    void verwerk(std::int32_t steekproefomvang, long double p, const ttrouwgrenzen& g, bool zonderteruglegging);
    void herberekenintervallen(std::int32_t steekproefomvang, long double p, const ttrouwgrenzen& g,
                               bool zonderteruglegging);
};

// --- Geometry of the pictures ---

// The layout by the unit u shared by the sample and the distribution pictures.
struct tpropindeling {
    std::int32_t u = 0, x0 = 0, boven = 0, onder = 0;
    std::int32_t lijnlinks = 0, lijnrechts = 0; // the axis line, 80u long
    std::int32_t links = 0, rechts = 0;         // the axis minimum and maximum
    long double lengte() const { return rechts - links; }
};
tpropindeling propindeling(std::int32_t breedte, std::int32_t hoogte, std::int32_t tekenbreedte,
                           std::int32_t tekenhoogte);

void telbereik(std::int32_t n, long double p, bool zoom, std::int32_t aantal, std::int64_t minb, std::int64_t maxb,
               std::int32_t& lo, std::int32_t& hi);
void hypobereik(std::int32_t n, long double p0, long double p, std::int32_t aantal, std::int64_t minb,
                std::int64_t maxb, std::int32_t& lo, std::int32_t& hi);
// Class width w and number of classes C for the count range.
void propklassen(std::int32_t lo, std::int32_t hi, std::int32_t& w, std::int32_t& c);
std::int32_t frequentiemaximum(std::int32_t grootste);
std::int32_t labelstap(std::int32_t klassen);

// The horizontal axis of the distribution picture.
struct tpropstreep {
    std::int32_t x = 0;
    bool lang = true;
    QString label;
};
struct tpropas {
    long double minimum = 0, maximum = 0; // in plotted values
    long double schaal = 0, offset = 0;
    std::int32_t start = 0;   // count axis: the first class
    std::int32_t breedte = 1; // class width
    std::int32_t klassen = 0;
    std::vector<tpropstreep> strepen;
    std::int32_t pixel(long double v) const;
    long double waarde(std::int32_t x) const { return (x - offset) / schaal; }
};
tpropas proportieas(const tpropindeling& l, std::int32_t n, std::int32_t lo, std::int32_t hi, bool proportie);

// Class counts of the blue counts over the axis' classes, and the bars of a histogram.
std::vector<std::int32_t> maakklassen(const std::vector<std::int32_t>& tellingen, const tpropas& as, std::int32_t lo);
struct tpropstaaf {
    std::int32_t links = 0, rechts = 0, hoogte = 0;
};
std::vector<tpropstaaf> histogramstaven(const std::vector<std::int32_t>& klassen, const tpropas& as,
                                        const tpropindeling& l, std::int32_t lo, std::int32_t hi, std::int32_t fmax);

} // namespace pm
