#pragma once
// The computations of the hypothesis-test window's binomial, z, t and Poisson pages, as functions
// of the typed inputs, so that the pages only draw what these return.
//
// Sides are numbered as the pages' radio groups: 0 left, 1 right, 2 both. The draw choice is 0
// p-value, 1 critical region. A binomial critical region holds the counts k <= linkergrens and
// k >= rechtergrens; linkergrens -1 means no left part, rechtergrens n + 1 no right part. On the
// z and t pages a critical value that a one-sided test lacks is ongedefinieerd.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/tcolor.h"

namespace pm {

inline constexpr int zijdelinks = 0, zijderechts = 1, zijdebeide = 2;
inline constexpr int tekenpwaarde = 0, tekengebied = 1;

// The Symbol field of a Symbol-font character code (172 left arrow, 174 right arrow, 214 root).
QString symboolveld(int code);
// The null-hypothesis sign of a side: ">=", "<=" or "=".
QString nulteken(int zijde);

// --- Binomial page ---

struct tkritiekgebied {
    std::int32_t linkergrens = 0;
    std::int32_t rechtergrens = 0;
};
// The region at level alfa; outside 0 < alfa < 0.9 the previous region stays.
tkritiekgebied binkritiekgebied(std::int32_t n, long double p0, long double alfa, int zijde, tkritiekgebied vorige);
inline bool binverworpen(std::int32_t k, tkritiekgebied g)
{
    return k <= g.linkergrens || k >= g.rechtergrens;
}

// The height the vertical scale is fitted to: the tallest bar, the mode floor((n + 1) p0) being
// round(n p0) or a neighbour of it.
long double binpiek(std::int32_t n, long double p0);
// The top of the vertical axis: schaalbereik with 4 decimals over 0 .. 1.2 peak.
long double binastop(std::int32_t n, long double p0);

// The p-value label; k <= n.
QString binpwaardetekst(std::int32_t n, long double p0, std::int32_t k, int zijde);

// The labels of the normal approximation; sdzichtbaar false means the second label is hidden.
struct tbinbenadering {
    QString gemiddelde, sd;
    bool sdzichtbaar = false;
};
tbinbenadering binbenadering(std::int32_t n, long double p0);

// Which bars are red, by the draw choice: counts <= L and >= R.
tkritiekgebied binroodgebied(std::int32_t n, long double p0, std::int32_t k, int zijde, int keuze,
                             tkritiekgebied gebied);

// The horizontal axis of a binomial chart from links to rechts: the tick of each count.
struct tbinstreep {
    std::int32_t k;
    int x;
    bool label;
};
std::int32_t bintoetslabelstap(std::int32_t n);
std::vector<tbinstreep> binstrepen(std::int32_t n, int links, int rechts);

// The bars of counts 0 .. n with the base at onder and the axis top vmax at boven.
struct tbinstaaf {
    std::int32_t k;
    int x0, x1, top;
    TColor vulling, rand;
};
std::vector<tbinstaaf> binstaven(std::int32_t n, tkritiekgebied rood, long double p0, int links, int rechts, int boven,
                                 int onder, long double vmax);

// The count a drag to pixel x gives, or none when it lies outside 0 .. n.
std::optional<std::int32_t> binsleepwaarde(int x, long double pixelfactor, long double pixeloffset, std::int32_t n);

// --- z page ---

struct tzinvoer {
    long double mu0 = 6, sigma = 1.5L, gemiddelde = 5.7L, alfa = 0.05L;
    QString gemiddeldetekst = QStringLiteral("5.7"); // as typed, for the p-value texts
    std::int32_t n = 30;
    int zijde = zijdebeide;
    bool tweezijdigkleuren = true;                    // selbol_twosidedcolors
    QString gemiddeldewoord = QStringLiteral("mean"); // the subscript of pwaardetekst
};

struct tzuitkomst {
    long double alfa = 0;               // after clamping
    long double standaardfout = 0;      // sigma / sqrt(n)
    long double vmax = 0, vstap = 0;    // top of the vertical axis and its round step
    long double ruwmin = 0, ruwmax = 0; // horizontal range before rounding
    long double minimum = 0, maximum = 0, stap = 0;
    long double kritiekslinks = 0, kritieksrechts = 0;
    bool verworpen = false;
    long double p = 0;
    QString pwaardetekst, pwaardeformule; // pwaardetekst goes into a document: its typed mean is escaped
    bool roodlinks = false, roodrechts = false;
};
// The page's refusal of a sample mean too far from mu0 for its axis to be divided.
inline constexpr char tekstverregemiddelde[] = "Choose a sample mean nearer to the hypothesis";
// Throws where the maths faults; sigma must be positive. A mean whose axis cannot be divided
// throws FloatError(tekstverregemiddelde).
tzuitkomst ztoets(const tzinvoer& in);

// The whole z values marked on the z axis between zmin and zmax (ends excluded when they fall
// on the axis' end pixels, see zstrepen).
struct tzstreep {
    long double z;
    int x;
};
std::vector<tzstreep> zstrepen(long double zmin, long double zmax, int links, int rechts);

// The density of N(mu, se) at v.
long double normaalhoogte(long double v, long double mu, long double se);

// --- t page ---

struct ttinvoer {
    long double mu0 = 0, gemiddelde = 20, s = 7, alfa = 0.05L;
    std::int32_t n = 5;
    int zijde = zijdebeide;
    bool tweezijdigkleuren = true;
};

struct ttuitkomst {
    std::int32_t df = 0;
    long double t = 0;
    long double ruwmin = 0, ruwmax = 0; // the t range before rounding
    long double minimum = 0, maximum = 0, stap = 0;
    long double vmax = 0, vstap = 0;
    long double tlinks = 0, trechts = 0;
    bool verworpen = false;
    long double p = 0;
    QString plabel;
    bool roodlinks = false, roodrechts = false;
};
ttuitkomst ttoets(const ttinvoer& in);

// Student's t density with df degrees of freedom.
long double tdichtheid(long double t, std::int32_t df);

// The texts of the t paint box and of the chart.
QString tformuletekst(const QString& gemiddelde, const QString& mu0, const QString& s, std::int32_t n, long double t);
QString tgrafiektekst1(const QString& mu0, std::int32_t n);
QString tgrafiektekst2(std::int32_t df);

// The sample mean a drag to t gives.
long double tsleepgemiddelde(long double t, long double mu0, long double s, std::int32_t n);

// The red areas of a continuous page for the p-value: bounded by the column of the statistic
// and, for both sides with both tails red, of its mirror.
struct tstaartgrenzen {
    std::optional<long double> links;  // the left area ends here
    std::optional<long double> rechts; // the right area starts here
};
tstaartgrenzen pwaardestaarten(long double waarde, long double spiegel, int zijde, bool roodlinks, bool roodrechts);

// --- Poisson page ---
// A Poisson critical region holds the counts k <= links and k >= rechts; geenlinks and
// geenrechts mark a missing part.

inline constexpr std::int32_t geenlinks = -2147483647, geenrechts = 2147483647;

struct tpoissongebied {
    std::int32_t links = geenlinks;
    std::int32_t rechts = geenrechts;
};
// The region at level alfa (halved on both sides), searched from the normal starting values
// with the tails of poissonrechts. Throws where ZET refuses alfa.
tpoissongebied poissonkritiekgebied(long double lambda0, long double alfa, int zijde);
bool poissonverworpen(std::int32_t k, tpoissongebied g, int zijde);

// The height the vertical scale is fitted to: the bar of the mode trunc(lambda0).
long double poissonpiek(long double lambda0);
// The top of the vertical axis: schaalbereik with 4 decimals over 0 .. peak.
long double poissonastop(long double lambda0);
// The highest count shown, after the axis has rounded it.
std::int32_t poissonhoogste(long double lambda0, std::int32_t k);

// The p-value label of count k.
QString poissonpwaardetekst(std::int32_t k, long double lambda0, int zijde);

// The two labels of the normal approximation; tekst is lambda0 as typed.
struct tpoissonbenadering {
    QString eerste, tweede;
    bool tweedezichtbaar = false;
};
tpoissonbenadering poissonnormaallabels(long double lambda0, const QString& tekst);

// Which bars are red, by the draw choice: counts <= links and >= rechts.
tpoissongebied poissonroodgebied(std::int32_t k, long double lambda0, int zijde, int keuze, tpoissongebied gebied);

// The ticks of counts 0 .. m, labelled as on the binomial page; only labelled ones once the
// counts outnumber the pixels, and a wider label step where labels would overlap.
std::vector<tbinstreep> poissonstrepen(std::int32_t m, int links, int rechts);

// The bars of counts 0 .. m that reach at least a pixel, one per pixel column where the bars
// are narrower than that.
std::vector<tbinstaaf> poissonstaven(std::int32_t m, tpoissongebied rood, long double lambda0, int links, int rechts,
                                     int boven, int onder, long double vmax);

// The count a drag to pixel x gives.
long double poissonsleepwaarde(int x, long double pixelfactor, long double pixeloffset);

} // namespace pm
