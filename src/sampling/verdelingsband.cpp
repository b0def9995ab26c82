/*
 * Turns sample outcomes and test settings into pixel rectangles, line pieces and placed texts. For
 * the sampling distribution an axis is made first, the outcomes are counted into classes over its
 * range, and the highest count then fixes the count axis that scales the bars. The band's scale
 * and offset tie these steps together, so they are recomputed whenever a step changes the range,
 * and the caller's axis pair is filled from the final band. The normal curve and the test bars
 * build on such finished bands. The formula panels stand apart and lay out text from left to
 * right, each piece starting where an earlier one ended.
 */
#include "sampling/verdelingsband.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "sampling/populaties.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The argument must be finite and
// fit in 32 bits, because the conversion is undefined otherwise.
std::int32_t rond(long double x)
{
    return static_cast<std::int32_t>(roundHalfEven(x));
}

// The limit ongedefinieerd serves as a marker: a number at or above it counts as no value, just
// like infinity and NaN.
bool gedefinieerd(long double x)
{
    return std::isfinite(x) && x < ongedefinieerd;
}

// Centres the text on x by moving its left edge back half its width: a text 15 wide at x 100
// starts at 93, since the division drops the half.
tbandtekst onder(const QString& tekst, std::int32_t x, std::int32_t y, const ttekstmaat& maat, const QFont& font)
{
    return {tekst, x - maat.breedte(font, tekst) / 2, y};
}

// A round scale with at most five steps; five equal steps when the range has no round scale.
void rondeschaal(long double minimum, long double maximum, long double& eerste, long double& stap)
{
    const long double bereik = maximum - minimum;
    // A range of zero or less has no magnitude to derive decimals from, so it gets 0 decimals and,
    // below, a step of 1.
    const int decimalen = bereik > 0 ? std::max(0, static_cast<int>(aantalnullen(bereik)) + 2) : 0;
    eerste = minimum;
    stap = bereik > 0 ? bereik / 5 : 1;
    try {
        schaalmetaantal(decimalen, minimum, maximum, 5, eerste, stap);
    } catch (const RangeError&) {
        // The equal steps are set again here, so that nothing the failed call may have written
        // into them survives.
        eerste = minimum;
        stap = bereik > 0 ? bereik / 5 : 1;
    }
}

// The baseline with six round ticks of [minimum, maximum] between hlinks and hrechts.
void rondeas(tbandindeling& b, std::int32_t th, const ttekstmaat& maat, const QFont& font, t_as& h)
{
    // Needs the band's range, scale and offset to be final, since the ticks are placed with them.
    // The line starts at vlinks, so it meets the vertical axis even when hlinks lies further
    // right.
    long double eerste = 0, stap = 1;
    rondeschaal(b.minimum, b.maximum, eerste, stap);
    h.eerstestreep = eerste;
    h.stap = stap;
    b.lijnen.push_back({b.vlinks, b.vonder, b.hrechts, b.vonder});
    for (int k = 0; k <= 5; ++k) {
        const long double w = eerste + k * stap;
        const auto x = pixelvan(w * b.schaal + b.offset);
        // A tick is dropped when it has no pixel or falls outside the drawing width; the right
        // edge itself is already outside.
        if (!x || *x < b.hlinks || *x >= b.hrechts)
            continue;
        b.lijnen.push_back({*x, b.vonder, *x, b.vonder + th / 2});
        b.labels.push_back(onder(geefgetal(-1, w), *x, b.vonder + th, maat, font));
    }
}

// Copies the frame of a finished band to the axis pair. It leaves the first tick and step alone,
// so the values rondeas stored there stay valid.
void zeths(t_assen& assen, const tbandindeling& b)
{
    t_as& h = assen.horizontaal;
    h.horizontaal = 1;
    h.minimum = b.minimum;
    h.maximum = b.maximum;
    h.links = b.hlinks;
    h.rechts = b.hrechts;
    h.boven = h.onder = b.vonder;
    assen.verticaal.links = assen.verticaal.rechts = b.vlinks;
    assen.verticaal.boven = b.vboven;
    assen.verticaal.onder = b.vonder;
}

// The distance between labelled values grows with the number of classes to keep labels from
// crowding: 84 classes give 10, 200 classes give 20.
std::int32_t labelstap(std::int32_t klassen)
{
    if (klassen < 20)
        return 1;
    if (klassen < 75)
        return 5;
    if (klassen < 150)
        return 10;
    if (klassen < 300)
        return 20;
    if (klassen < 600)
        return 50;
    if (klassen < 1200)
        return 100;
    return 200;
}

} // namespace

// These numbers belong to the window's own statistic list and are not the tkental values: 5 is
// kKwartiel3 there, which is not among the statistics meant here.
bool oppopulatieschaal(bool zoom, std::int32_t kental)
{
    return !zoom && (kental == 0 || kental == 3 || kental == 5 || kental == 6 || kental == 7);
}

// For proportions the given statistic name is ignored. Only the name is put in lower case, which
// gives "Statistics: count green".
QString zettitel(bool proporties, bool proportiegroen, const QString& kental)
{
    const QString naam =
        proporties ? (proportiegroen ? QStringLiteral("Proportion Green") : QStringLiteral("Count Green")) : kental;
    return QStringLiteral("Statistics: %1").arg(naam.toLower());
}

tbandindeling verdelingsas(const tbandmaat& m, const tverdelingsvraag& v, const t_assen& populatie, t_assen& assen,
                           const ttekstmaat& maat, const QFont& font)
{
    const QString titel = QStringLiteral("Sampling Distribution");
    tbandindeling b;
    // The population axis needs only the kind and sample size, while the other one is built from
    // the plotted range and the classes of the run. Either may also write to assen.
    if (oppopulatieschaal(v.zoom, v.kental)) {
        tyasvraag y;
        y.soort = v.soort;
        y.verdelingsband = true;
        y.proportiegroen = v.proportiegroen;
        y.n = v.steekproefomvang;
        y.steekproefomvang = v.steekproefomvang;
        b = tekenyas(m, y, titel, populatie, assen, maat, font);
    } else {
        tyas2vraag y;
        y.uitkomsten = v.uitkomsten;
        y.laagste = v.laagste;
        y.hoogste = v.hoogste;
        y.toetsbereik = {v.laagste, v.hoogste};
        y.klassen = v.klassen;
        y.klassebreedte = v.klassebreedte;
        b = tekenyas2(m, y, titel, assen, maat, font);
    }
    // Solves 0 = value * schaal + offset: with scale 10 and offset 50 the value at pixel 0 is -5.
    // A band without a scale gets 0 instead of a division by zero.
    b.waardebij0 = b.schaal != 0 ? -b.offset / b.schaal : 0;
    return b;
}

ttelas telas(std::int32_t hoogstetelling, const tbandindeling& band, const ttekstmaat& maat, const QFont& font)
{
    ttelas t;
    t.top = telastop(hoogstetelling);
    const std::int32_t a = band.vonder - band.vboven;
    const std::int32_t hh = maat.hoogte(font) / 2;
    t.lijnen.push_back({band.vlinks, band.vboven, band.vlinks, band.vonder});
    for (std::int32_t k = 1; k <= 5; ++k) {
        // Multiplying before dividing spreads the rounding over the ticks and puts the fifth
        // exactly on vboven: with a height of 203 the offsets are 40, 81, 121, 162 and 203.
        const std::int32_t y = band.vonder - k * a / 5;
        t.lijnen.push_back({band.vlinks - 5, y, band.vlinks, y});
        // This division is in whole numbers, so the labels are exact when the top is a multiple of
        // 5: a top of 25 gives 5, 10, 15, 20 and 25.
        const QString s = QString::number(t.top * k / 5);
        t.labels.push_back({s, band.vlinks - 5 - maat.breedte(font, s), y - hh});
    }
    return t;
}

std::vector<std::int32_t> telverdeling(const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten, long double minimum,
                                       long double maximum, long double d, std::int32_t klassen)
{
    // The extra counter takes a value exactly at the maximum: 80 classes over 0 to 80 with width 1
    // put the value 80 in class 80. It also means the list is never empty, which
    // tekenhistogramsamples relies on when it takes the highest count.
    std::vector<std::int32_t> tel(static_cast<std::size_t>(std::max(klassen, 0) + 1), 0);
    // Written as a negation so that a NaN width also ends here, with all counters at zero.
    if (!(d > 0))
        return tel;
    for (const auto& u : uitkomsten) {
        if (!u->zichtbaar || !heeftwaarde(u->waarde) || u->waarde < minimum || u->waarde > maximum)
            continue;
        const long double k = std::trunc((u->waarde - minimum) / d);
        // The index is checked while still a long double, because converting an oversized quotient
        // to an integer first would be undefined.
        if (k >= 0 && k < static_cast<long double>(tel.size()))
            ++tel[static_cast<std::size_t>(k)];
    }
    return tel;
}

// Expects smin not above smax. The result always reaches past a highest value that differs from
// the lowest, so that this value falls inside a class.
teigenschaal eigenschaal(long double smin, long double smax, bool variantie)
{
    const long double L0 = variantie ? 1000 : 40;
    teigenschaal e;
    if (smin == smax) {
        e.klassebreedte = 1;
        // Three cases for a single value with limit 40: 3 gives 0 to 10, 38 gives 33 to 40, and 42
        // gives 37 to 47.
        e.minimum = smin - 5 < 0 ? 0 : rond(smin - 5);
        if (e.minimum + 10 <= L0)
            e.maximum = e.minimum + 10;
        else if (L0 > smin)
            e.maximum = L0;
        else
            e.maximum = e.minimum + 10; // a limit at or below the value would leave no axis
    } else {
        e.klassebreedte = (smax - smin) / 100;
        e.minimum = smin;
        // Takes the multiple of the class width at or near smax and moves one class up if that is
        // not beyond it. For 0 to 100 the width is 1, the multiple 100 is not above 100, so the
        // axis ends at 101.
        e.maximum = e.klassebreedte * std::trunc(smax / e.klassebreedte);
        if (!(e.maximum > smax))
            e.maximum += e.klassebreedte;
    }
    // One more than the number of steps: 0 to 101 with width 1 gives 102 classes.
    e.klassen = rond((e.maximum - e.minimum) / e.klassebreedte) + 1;
    rondeschaal(e.minimum, e.maximum, e.eerste, e.stap);
    return e;
}

tverdelingsstaven tekenhistogramsamples(const tbandmaat& m, const tverdelingsvraag& v, const t_assen& populatie,
                                        t_assen& assen, const tuitkomst* kentallen, std::int32_t aantal,
                                        const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten,
                                        const ttekstmaat& maat, const QFont& font)
{
    tverdelingsstaven s;
    const bool proporties = v.soort == populatiesoort::proporties;
    const bool populatieschaal = oppopulatieschaal(v.zoom, v.kental);
    // At least 1, because 1 / n is used below as the distance between proportions.
    const std::int32_t n = std::max(v.steekproefomvang, 1);
    tverdelingsvraag vraag = v;
    // Proportions bars of up to 80 counts span [0, u n]: their axis is drawn over that range
    if (proporties && n <= 80)
        vraag.zoom = false, vraag.kental = 0;
    s.band = verdelingsas(m, vraag, populatie, assen, maat, font);
    tbandindeling& b = s.band;
    // Bar width and left edge are set before the empty check, so a band without outcomes still has
    // them. For skewed kinds a class is half a unit, hence half the scale; L is then the pixel of
    // value 0, which relies on an axis starting at 0.
    if (proporties) {
        s.pw = b.schaal;
        s.L = b.offset;
    } else if (v.soort >= populatiesoort::linksscheef && populatieschaal) {
        s.pw = b.schaal / 2;
        s.L = b.offset;
    } else {
        s.pw = (b.hrechts - b.hlinks) / 80.0L;
        s.L = b.hlinks;
    }
    // Without a summary the function returns with the plain axis: no counters, no count axis, and
    // no copy of the band's frame into assen from here.
    s.leeg = !kentallen || aantal <= 0;
    if (s.leeg)
        return s;

    long double minimum = b.minimum, maximum = b.maximum;
    long double telmin = minimum, telmax = maximum;
    if (proporties) {
        // The distance between two neighbouring outcomes: one count, or 1 / n for proportions, so
        // 0.02 for a sample of 50.
        const long double u = v.proportiegroen ? 1.0L / n : 1.0L;
        std::int32_t g = 1;
        if (n <= 80) {
            minimum = 0;
            maximum = u * n;
            s.klassen = n + 1;
        } else {
            long double lo = v.zoom ? v.laagste : 0, hi = v.zoom ? v.hoogste : u * n;
            // The number of outcome steps in the range. With Zoom off this is n, which is above 80
            // here, so the branch for fewer than 10 steps needs Zoom.
            const long double r = (hi - lo) / u;
            if (r >= 100) {
                g = 2;
                // Finds the smallest grouping from 2 up that leaves at most 100 steps: 250 steps
                // give g = 3, and 250 / 3 rounds to 83, so 84 classes.
                while (r / g > 100)
                    ++g;
                s.klassen = rond(r / g) + 1;
            } else if (r >= 10) {
                s.klassen = rond(r) + 1;
            } else {
                // A narrow range is widened to 20 steps around its middle, to keep the bars from
                // becoming very wide: counts 48 to 52 become 40 to 60.
                lo = (lo + hi) / 2 - 10 * u;
                hi = lo + 20 * u;
                s.klassen = 21;
            }
            minimum = lo;
            maximum = hi;
            const bool eigenlabels = !v.proportiegroen || v.zoom;
            if (eigenlabels) {
                // the labels under the baseline are this drawing's
                b.lijnen.resize(std::min<std::size_t>(b.lijnen.size(), 2));
                b.labels.clear();
                b.asschaal = false;
            }
            // The new range must be in the band before rondeas runs below, which reads its limits,
            // scale and offset.
            b.minimum = minimum;
            b.maximum = maximum;
            b.schaal = maximum > minimum ? (b.hrechts - b.hlinks) / (maximum - minimum) : 0;
            b.offset = b.hlinks - minimum * b.schaal;
            if (!v.proportiegroen) {
                const std::int32_t t = labelstap(s.klassen);
                // Moves the start down to a multiple of the label step, so that the count of
                // classes has to be redone: a range of 43 to 93 has t = 5, now starts at 40 and
                // gets 54 classes. The small addition keeps a start just under a multiple through
                // rounding from dropping a whole step.
                minimum = t * std::trunc((minimum + 0.000001L) / t);
                s.klassen = rond((maximum - minimum) / (u * g)) + 1;
                const std::int32_t lh = maat.hoogte(font);
                for (std::int32_t i = 0; i < s.klassen; ++i) {
                    const std::int32_t x = rond(b.hlinks + i * static_cast<long double>(b.hrechts - b.hlinks) /
                                                               std::max(s.klassen - 1, 1));
                    if (x < b.hlinks || x > b.hrechts)
                        continue;
                    // Computed in 64 bits so that the product with g cannot overflow.
                    const std::int64_t waarde = std::int64_t{i} * g + rond(minimum);
                    // Only class starts can get a label. With g = 3, t = 10 and a start at 0 the
                    // labels stand at 0, 30 and 60, and the other classes get a shorter tick.
                    if (waarde % t == 0) {
                        b.lijnen.push_back({x, b.vonder, x, b.vonder + lh / 2});
                        b.labels.push_back(onder(QStringLiteral(" %1 ").arg(waarde), x, b.vonder + lh, maat, font));
                    } else {
                        b.lijnen.push_back({x, b.vonder, x, b.vonder + lh / 4});
                    }
                }
            } else if (v.zoom) {
                rondeas(b, m.th, maat, font, assen.horizontaal);
            }
        }
        s.groepering = g;
        s.klassebreedte = u * g;
        // Counting starts half a step early, so an outcome lies in the middle of its class and a
        // rounding error cannot move it to a neighbour. With n = 50, proportion 0.1 gives (0.1 +
        // 0.01) / 0.02 = 5.5 and lands in class 5.
        telmin = minimum - u / 2;
        telmax = maximum + u / 2;
        b.minimum = minimum;
        b.maximum = maximum;
        // Computed again because the start may have moved to a label multiple, and because small
        // samples replace the axis range by 0 to u * n.
        b.schaal = maximum > minimum ? (b.hrechts - b.hlinks) / (maximum - minimum) : 0;
        b.offset = b.hlinks - minimum * b.schaal;
        s.pw = s.klassebreedte * b.schaal;
        // Half a bar to the left, so that ungrouped bars are centred on the pixel of their value.
        s.L = b.hlinks - s.pw / 2;
        // Only wide, ungrouped bars give up a pixel on each side; on narrow ones the gap would
        // take too much of the bar.
        s.gap = s.pw >= 8 && g == 1 ? 1 : 0;
    } else if (populatieschaal) {
        s.klassen = 80;
        // The half unit must stay equal to the half scale used for the bar width above; changing
        // one without the other shifts bars against their classes.
        s.klassebreedte = v.soort >= populatiesoort::linksscheef ? 0.5L : (maximum - minimum) / 80;
        telmin = minimum;
        telmax = maximum;
    } else {
        const teigenschaal e = eigenschaal(kentallen->minimum, kentallen->maximum, v.kental == 2);
        s.klassen = e.klassen;
        s.klassebreedte = e.klassebreedte;
        // A fresh band takes over only the frame, the title and c, so the ticks and labels of the
        // axis drawn earlier do not remain under the new ones. The left edge moves 10 pixels in
        // from the old one.
        tbandindeling nieuw;
        nieuw.c = b.c;
        nieuw.titel = b.titel;
        nieuw.vlinks = b.vlinks;
        nieuw.vboven = b.vboven;
        nieuw.vonder = b.vonder;
        nieuw.hlinks = b.hlinks + 10;
        nieuw.hrechts = b.hrechts;
        nieuw.minimum = e.minimum;
        nieuw.maximum = e.maximum;
        // Needs no zero check, since eigenschaal returns a maximum above its minimum.
        nieuw.schaal = (nieuw.hrechts - nieuw.hlinks) / (e.maximum - e.minimum);
        nieuw.offset = nieuw.hlinks - e.minimum * nieuw.schaal;
        nieuw.klassen = e.klassen;
        nieuw.klassebreedte = e.klassebreedte;
        rondeas(nieuw, m.th, maat, font, assen.horizontaal);
        b = nieuw;
        s.pw = (b.hrechts - b.hlinks) / static_cast<long double>(e.klassen);
        s.L = b.hlinks;
        telmin = e.minimum;
        telmax = e.maximum;
    }
    // The value from verdelingsas belongs to the earlier scale, so it is derived again. Both this
    // and the copy into assen must follow the last change to the band.
    b.waardebij0 = b.schaal != 0 ? -b.offset / b.schaal : 0;
    zeths(assen, b);

    s.tellingen = telverdeling(uitkomsten, telmin, telmax, s.klassebreedte, s.klassen);
    const std::int32_t hoogste = *std::max_element(s.tellingen.begin(), s.tellingen.end());
    s.as = telas(hoogste, b, maat, font);
    const std::int32_t a = b.vonder - b.vboven;
    for (std::size_t i = 0; i < s.tellingen.size(); ++i) {
        // The highest bar stays in proportion to the count axis: 10 of a top of 25 over 200 pixels
        // is 80 high. Empty classes, and counts too small for half a pixel, get no rectangle.
        const std::int32_t h = rond(static_cast<long double>(s.tellingen[i]) / s.as.top * a);
        if (h <= 0)
            continue;
        // Both edges are rounded from the class number rather than from a running sum, so errors
        // do not add up and without a gap a bar ends where the next begins. QRect includes both
        // corner points, so such neighbours share a pixel column.
        const std::int32_t x1 = rond(static_cast<long double>(i) * s.pw + s.L) + s.gap;
        const std::int32_t x2 = rond(static_cast<long double>(i + 1) * s.pw + s.L) - s.gap;
        s.staven.push_back(QRect(QPoint(x1, b.vonder - h), QPoint(x2, b.vonder)));
    }
    return s;
}

// Runs after tekenhistogramsamples, whose count axis and class width it uses. A density times
// class width times number of values is an expected count: 0.4 with width 0.5 and 200 values gives
// 40. When there is no positive, defined sd, assen is left unchanged.
bool normaalbenadering(const tverdelingsstaven& s, const tuitkomst* kentallen, std::int32_t aantal, t_assen& assen)
{
    if (s.leeg || !kentallen || !(kentallen->sd > 0) || !gedefinieerd(kentallen->sd))
        return false;
    assen.verticaal.maximum = s.as.top;
    assen.schaalfactor = s.klassebreedte * aantal;
    return true;
}

// If even one slider is unplaced, both are set, so a lone placed one loses its value. On an axis
// from 0 to 100 they go to 80 and 20. Only the values are set; the pixels that grijpschuif reads
// are not updated here.
void plaatsschuiven(t_schuif& boven, t_schuif& onder_, long double minimum, long double maximum)
{
    if (boven.geplaatst && onder_.geplaatst)
        return;
    boven.waarde = (minimum + 4 * maximum) / 5;
    onder_.waarde = (maximum + 4 * minimum) / 5;
    boven.geplaatst = onder_.geplaatst = 1;
}

// The lower slider is tested first and so wins where the two overlap. A distance of 4 grabs, 5
// does not. The sliders come in the opposite order to plaatsschuiven, and since both have the same
// type the compiler will not notice a swap.
t_schuif* grijpschuif(std::int32_t x, t_schuif& onder_, t_schuif& boven)
{
    if (std::abs(x - onder_.pixel) < 5)
        return &onder_;
    if (std::abs(x - boven.pixel) < 5)
        return &boven;
    return nullptr;
}

tverdelingslabels verdelingslabels(const tuitkomst* k, std::int32_t aantal)
{
    tverdelingslabels l;
    if (!k || aantal <= 0) {
        const QString leeg = QStringLiteral("..");
        return {leeg, leeg, leeg, leeg, leeg, leeg, leeg, leeg, leeg};
    }
    // A statistic that is undefined within an existing summary becomes an empty text, which
    // differs from the ".." shown when there is no summary.
    const auto getal = [](long double x) { return !gedefinieerd(x) ? QString() : tweedecimalen(x); };
    l.aantal = QString::number(aantal);
    l.gemiddelde = !gedefinieerd(k->gemiddelde) ? QString() : tweedecimalen(k->gemiddelde);
    l.sd = getal(k->sd);
    // Derived from the sd, so an undefined sd must be caught before squaring, which could
    // otherwise turn the marker into a number that gets printed.
    l.variantie = gedefinieerd(k->sd) ? getal(k->sd * k->sd) : QString();
    l.scheefheid = getal(k->scheefheid);
    l.iqr = gedefinieerd(k->q1) && gedefinieerd(k->q3) ? getal(k->q3 - k->q1) : QString();
    l.minimum = getal(k->minimum);
    l.maximum = getal(k->maximum);
    l.mediaan = getal(k->mediaan);
    return l;
}

QString toetsverdelingtekst(const tverdeling& v)
{
    return v.naam() + QChar(QLatin1Char(0x0a)) + v.parameters();
}

ttoetsstaven tekenhistogramtest(const tbandindeling& band, const ttoetsvraag& v, long double vmax,
                                const std::vector<std::unique_ptr<tuitkomst>>& uitkomsten)
{
    ttoetsstaven s;
    // Counts every visible outcome with a value, including those outside the counted range. Bars
    // are therefore shares of the whole run, and outcomes beyond the axis do not inflate the rest.
    std::int32_t aantal = 0;
    for (const auto& u : uitkomsten)
        if (u->zichtbaar && heeftwaarde(u->waarde))
            ++aantal;
    long double telmin = 0, telmax = 0;
    if (v.proporties) {
        const std::int32_t n = std::max(v.n, 1);
        // The standard error of a proportion under p0: 0.05 for p0 = 0.5 and n = 100. One more
        // green then moves z by 1 / (100 * 0.05) = 0.2, the class width.
        const long double sp = std::sqrt(v.p0 * (1 - v.p0) / n);
        if (!(sp > 0) || !std::isfinite(sp))
            return s; // p0 at 0 or 1: every z is 0, no classes in z units
        s.d = 1 / (n * sp);
        std::int32_t lo = v.laagstegroen, hi = v.hoogstegroen, r = hi - lo;
        if (n < 80) {
            lo = 0;
            hi = n;
            r = n;
        } else if (r >= 80) {
            // Whole-number division plus 1 keeps the groups below 80: a range of 200 gives 3
            // counts per class and 67 classes.
            s.groepering = r / 80 + 1;
            s.d *= s.groepering;
        }
        s.klassen = static_cast<std::int32_t>(std::trunc(static_cast<long double>(r) / s.groepering + 1));
        // Starts half a count low to put each count in the middle of an ungrouped class. With n =
        // 100, p0 = 0.5 and lowest count 40 this is -2.1, while count 40 itself has z = -2.
        s.zlo = ((lo - 0.5L) / n - v.p0) / sp;
        s.zhi = ((hi - 0.5L) / n - v.p0) / sp;
        // the highest count has its class too
        s.telgrens = ((hi + 0.5L) / n - v.p0) / sp;
        s.L = s.zlo * band.schaal + band.offset;
        s.pw = s.d * band.schaal;
        // Replaces the band's range by the counted range in the bar factor k below, since the
        // classes here need not span the whole axis.
        s.f = s.zhi > s.zlo ? (band.maximum - band.minimum) / (s.zhi - s.zlo) : 0;
        telmin = s.zlo;
        telmax = s.telgrens;
    } else {
        s.klassen = band.klassen;
        s.d = band.klassebreedte;
        // For a band of eigenschaal's kind klassen is one more than the number of steps, so the
        // width is divided by klassen - 1.
        s.pw = s.klassen > 1 ? (band.hrechts - band.hlinks) / static_cast<long double>(s.klassen - 1) : 0;
        s.L = band.hlinks;
        s.f = 1;
        telmin = band.minimum;
        telmax = band.maximum;
    }
    s.tellingen.assign(static_cast<std::size_t>(std::max(s.klassen, 0) + 1), 0);
    // Covers the zero divisors of the lines below; the counters are already sized, so a caller
    // finds zeros instead of an empty list.
    if (aantal == 0 || s.klassen <= 1 || !(s.d > 0) || !(vmax > 0))
        return s;
    for (const auto& u : uitkomsten) {
        // Both ends are excluded, unlike in telverdeling. For proportions the ends lie at half
        // counts, which no whole count reaches.
        if (!u->zichtbaar || !heeftwaarde(u->waarde) || !(u->waarde > telmin && u->waarde < telmax))
            continue;
        const long double k = std::trunc((u->waarde - telmin) / s.d);
        if (k >= 0 && k < static_cast<long double>(s.tellingen.size()))
            ++s.tellingen[static_cast<std::size_t>(k)];
    }
    // Turns a count into a density height: share of the run divided by class width, relative to
    // vmax. With width 0.2, 100 outcomes, vmax 0.4 and 200 pixels, k is 5 * 200 / 40 = 25, so 8
    // outcomes have density 0.4 and fill the height.
    s.k = (s.klassen - 1) / (band.maximum - band.minimum) * (band.vonder - band.vboven) / (vmax * aantal) * s.f;
    for (std::size_t i = 0; i < s.tellingen.size(); ++i) {
        const std::int32_t h = rond(s.tellingen[i] * s.k);
        if (h <= 0)
            continue;
        s.staven.push_back(QRect(QPoint(rond(static_cast<long double>(i) * s.pw + s.L), band.vonder - h),
                                 QPoint(rond(static_cast<long double>(i + 1) * s.pw + s.L), band.vonder)));
    }
    return s;
}

namespace {

constexpr QChar streep(0x0192); // the bar over the next character
constexpr QChar wortelteken(0x201A);

QFont arial10()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    return f;
}

} // namespace

// Each text starts at the xuit of an earlier one, so that value must be read right after the push,
// before back() refers to another formula. The ends are stored in the order x1, x2, x3, x4.
tformulepaneel tekenpaintbox10(const QFont& font, const ttekstmaat& maat, long double zmu0, std::int32_t n)
{
    tformulepaneel p;
    const std::int32_t th = maat.hoogte(font);
    p.formules.push_back(formuleopmaak(5, 5, QStringLiteral("{\\sigma} = "), font, maat));
    const std::int32_t x1 = p.formules.back().xuit;
    p.einden.push_back(x1);
    p.spinedits.push_back({x1, 3});
    const std::int32_t y2 = th + 20;
    p.formules.push_back(formuleopmaak(5, y2, QStringLiteral("H{\\sub 0} = "), font, maat));
    const std::int32_t x2 = p.formules.back().xuit;
    p.einden.push_back(x2);
    p.spinedits.push_back({x2, y2 - 2});
    // The height of the fraction bar. With a text height of 16, y2 is 36 and the bar is at 84; "Z
    // = " starts at 76 to straddle it, the numerator at 68 and the denominator at 88.
    const std::int32_t y3 = y2 + 3 * th;
    p.formules.push_back(formuleopmaak(5, y3 - th / 2, QStringLiteral("Z = "), font, maat));
    const std::int32_t x3 = p.formules.back().xuit;
    p.formules.push_back(
        formuleopmaak(x3, y3 - th, QString(streep) + QStringLiteral("x - ") + getaldecimalen2(-1, zmu0), font, maat));
    const std::int32_t x4 = p.formules.back().xuit;
    p.einden.push_back(x3);
    p.einden.push_back(x4);
    p.lijnen.push_back({x3, y3, x4 + 10, y3});
    p.formules.push_back(formuleopmaak(
        x3, y3 + 4, QStringLiteral("{\\sigma}/ ") + wortelteken + QChar(' ') + QString::number(n), font, maat));
    return p;
}

tformulepaneel tekenpaintbox6(const QFont& font, const ttekstmaat& maat, long double tmu0, std::int32_t n)
{
    tformulepaneel p;
    const std::int32_t th = maat.hoogte(font);
    p.formules.push_back(formuleopmaak(5, 5, QStringLiteral("H{\\sub 0} : {\\mu} = "), font, maat));
    const std::int32_t x1 = p.formules.back().xuit;
    p.einden.push_back(x1);
    p.spinedits.push_back({x1, 3});
    const QFont a = arial10();
    // The rows still follow the text height of the panel font, although the formula itself is set
    // and measured in the fixed Arial.
    const std::int32_t y3 = 4 * th;
    p.formules.push_back(formuleopmaak(5, y3 - th / 2, QStringLiteral("t = "), a, maat));
    const std::int32_t x3 = p.formules.back().xuit;
    p.formules.push_back(
        formuleopmaak(x3, y3 - th, QString(streep) + QStringLiteral("x - ") + getaldecimalen2(-1, tmu0), a, maat));
    const std::int32_t x4 = p.formules.back().xuit;
    p.einden.push_back(x3);
    p.einden.push_back(x4);
    p.lijnen.push_back({x3, y3, x4 + 10, y3});
    p.formules.push_back(
        formuleopmaak(x3, y3 + 4, QStringLiteral("s / ") + wortelteken + QChar(' ') + QString::number(n), a, maat));
    return p;
}

tformulepaneel tekenPaintBox7(const QFont& font, const ttekstmaat& maat, std::int32_t n)
{
    tformulepaneel p;
    const std::int32_t th = maat.hoogte(font);
    p.formules.push_back(formuleopmaak(5, 5, QStringLiteral("H{\\sub 0} : {\\sigma } = "), font, maat));
    const std::int32_t x1 = p.formules.back().xuit;
    p.einden.push_back(x1);
    p.spinedits.push_back({x1 + 5, 5});
    const std::int32_t y3 = 3 * th;
    p.formules.push_back(formuleopmaak(5, y3 - th / 2, QStringLiteral("{\\gamma }{\\sup 2} = "), font, maat));
    const std::int32_t x3 = p.formules.back().xuit;
    p.formules.push_back(formuleopmaak(
        x3 + 5, y3 - th, QStringLiteral("(") + QString::number(n) + QStringLiteral("- 1)*s {\\sup 2}"), font, maat));
    const std::int32_t x4 = p.formules.back().xuit;
    p.einden.push_back(x3);
    p.einden.push_back(x4);
    // Here the denominator begins at the middle of the numerator's span instead of at its left
    // edge.
    p.formules.push_back(formuleopmaak((x3 + x4) / 2, y3 + 4, QStringLiteral("{\\sigma }{\\sup 2} "), font, maat));
    p.lijnen.push_back({x3, y3, x4 + 10, y3});
    return p;
}

tformulepaneel tekenpaintbox8(const QFont& font, const ttekstmaat& maat, long double p0, std::int32_t n,
                              std::int32_t kolombreedte)
{
    tformulepaneel p;
    const std::int32_t th = maat.hoogte(font);
    const std::int32_t wh = maat.breedte(font, QStringLiteral("h"));
    QFont f10 = font;
    f10.setPointSize(10);
    QFont f8 = font;
    f8.setPointSize(8);
    QFont f12 = font;
    f12.setPointSize(12);
    // The hypothesis is put together from separate texts, because H, its index 0 and the rest have
    // different sizes; the spaces after H leave room for the index.
    p.formules.push_back(formuleopmaak(5, 15, QStringLiteral("H  :"), f10, maat));
    p.formules.push_back(formuleopmaak(maat.breedte(f10, QStringLiteral("H")) + 8, 20, QStringLiteral("0"), f8, maat));
    // " p = " in the Symbol font reads as the Greek pi
    p.formules.push_back(
        formuleopmaak(maat.breedte(f10, QStringLiteral("H  :")) + 5, 10, QStringLiteral(" {\\pi} = "), f12, maat));
    // never over the text it follows, whose width depends on the font at hand
    p.spinedits.push_back(
        {std::max(maat.breedte(f12, QStringLiteral("p = ")) + kolombreedte + 15, p.formules.back().xuit), 5});
    const QFont a = arial10();
    const std::int32_t y = 4 * th;
    p.formules.push_back(formuleopmaak(5, y - th / 2, QStringLiteral("Z = "), a, maat));
    const std::int32_t x3 = p.formules.back().xuit;
    const std::int32_t y4 = y + 3 * th;
    // Leaves three letter widths before the fraction: two for the strokes of the root sign and one
    // as space.
    const std::int32_t xd = x3 + 3 * wh;
    const QString ps = getaldecimalen(-1, p0);
    p.formules.push_back(formuleopmaak(xd, y + 5, ps + QStringLiteral("( 1 - ") + ps + QStringLiteral(")"), a, maat));
    const std::int32_t e = p.formules.back().xuit;
    p.einden.push_back(x3);
    p.einden.push_back(e);
    p.lijnen.push_back({xd, y + 7 + th, e, y + 7 + th});
    const QString ns = QString::number(n);
    // Centred between xd and e: with 100, 200 and a text 20 wide it starts at 140.
    p.formules.push_back(formuleopmaak((xd + e - maat.breedte(a, ns)) / 2, y4 - th - 2, ns, a, maat));
    // the square-root sign
    p.lijnen.push_back({x3, (y + y4) / 2, x3 + wh, y4});
    // With a text height of 16 the sign runs from y 88 down to 112 and up to 67, just under the
    // main fraction bar at 64, and then covers the inner fraction to 10 pixels past its end.
    p.lijnen.push_back({x3 + wh, y4, x3 + 2 * wh, y + 3});
    p.lijnen.push_back({x3 + 2 * wh, y + 3, e + 10, y + 3});
    p.lijnen.push_back({x3 + 10, y, e, y});
    const QString teller = QStringLiteral("p - ") + ps;
    // Centred over x3 to e, the width of the main bar including the root sign, not over the inner
    // fraction alone.
    p.formules.push_back(formuleopmaak((x3 + e - maat.breedte(a, teller)) / 2, y - th - 2, teller, a, maat));
    return p;
}

} // namespace pm
