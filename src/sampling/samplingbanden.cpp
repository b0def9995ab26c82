/*
 * Computes the lines, labels, markers and shapes of the horizontal bands in a sampling picture,
 * without painting anything. The two axis functions return a layout whose schaal and offset turn a
 * value into a pixel as value * schaal + offset, and they also write the axis positions into the
 * caller's t_assen. Markers and histograms take that transform, so the axis has to be laid out
 * first. For a histogram, values are counted into 82 classes, a class transform places those
 * classes and the bars follow from both. Markers and shapes that cannot be drawn come back as an
 * empty optional.
 */
#include "sampling/samplingbanden.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "maths/verdeling.h"
#include "sampling/populaties.h"

namespace pm {

namespace {

std::int32_t rond(long double x)
{
    return static_cast<std::int32_t>(roundHalfEven(x));
}

// ongedefinieerd serves as an upper limit here: that value itself, anything above it, infinities
// and NaN all count as undefined.
bool gedefinieerd(long double x)
{
    return std::isfinite(x) && x < ongedefinieerd;
}

// A label centred under x.
tbandtekst onder(const QString& tekst, std::int32_t x, std::int32_t y, const ttekstmaat& maat, const QFont& font)
{
    return {tekst, x - maat.breedte(font, tekst) / 2, y};
}

// The band's round transform from its range.
void zettransform(tbandindeling& b)
{
    const long double bereik = b.maximum - b.minimum;
    // A range of 10 to 50 on pixels 100 to 900 gives schaal 20 and offset -100, so 30 lands on
    // 500. An empty range gets schaal 0, which puts all values on the left end and avoids a
    // division by zero.
    b.schaal = bereik > 0 ? (b.hrechts - b.hlinks) / bereik : 0;
    b.offset = b.hlinks - b.minimum * b.schaal;
}

// From n = 30 up to 4000 these steps leave at most 19 ticks between 0 and n: 99 gives 98 / 5 = 19
// and 1000 gives 999 / 50 = 19.
std::int32_t telstap(std::int32_t n)
{
    if (n < 30)
        return 1;
    if (n < 100)
        return 5;
    if (n <= 200)
        return 10;
    if (n <= 400)
        return 25;
    if (n <= 1000)
        return 50;
    if (n <= 2000)
        return 100;
    if (n <= 4000)
        return 200;
    return 500;
}

} // namespace

QFont bandtitelfont(const QFont& font)
{
    QFont f = font;
    f.setPointSize(11);
    f.setBold(true);
    return f;
}

// The width is measured on the capitals and in the bold title font, since both change it; the text
// then ends 10 pixels from the right edge.
tbandtekst bandtitel(const QString& titel, std::int32_t breedte, const ttekstmaat& maat, const QFont& font)
{
    const QString t = titel.toUpper();
    return {t, breedte - maat.breedte(bandtitelfont(font), t) - 10, 10};
}

// Takes over only the value scale of the horizontal axis. The pixel positions differ per band and
// are filled in by the axis functions themselves.
void kopieerassen(const t_assen& bron, t_assen& doel)
{
    doel.horizontaal.minimum = bron.horizontaal.minimum;
    doel.horizontaal.maximum = bron.horizontaal.maximum;
    doel.horizontaal.eerstestreep = bron.horizontaal.eerstestreep;
    doel.horizontaal.stap = bron.horizontaal.stap;
    doel.horizontaal.aantalintervallen = bron.horizontaal.aantalintervallen;
    doel.horizontaal.gelijkeintervallen = bron.horizontaal.gelijkeintervallen;
}

// The branches rely on the order of the populatiesoort constants: kinds below proporties use the
// population's own scale, kinds from linksscheef up use a fixed 0 to 40, and what lies between is
// the proportion axis. Only the last one moves hlinks and hrechts.
tbandindeling tekenyas(const tbandmaat& m, const tyasvraag& v, const QString& titel, const t_assen& populatie,
                       t_assen& assen, const ttekstmaat& maat, const QFont& font)
{
    // This has to come first, because the first branch below reads its minimum and maximum from
    // the copy.
    kopieerassen(populatie, assen);
    tbandindeling b;
    // The unit comes from the width of the population band and not from this band's own, so bands
    // of different widths still share one scale. It is at least 1 in a very narrow window.
    b.c = std::max((m.populatiebreedte - 6 * m.w) / 81, 1);
    const std::int32_t c = b.c;
    b.hlinks = (m.breedte - 80 * c) / 2;
    b.hrechts = b.hlinks + 80 * c;
    b.vlinks = b.hlinks;
    b.vboven = 2 * m.th;
    b.vonder = m.hoogte - 3 * m.th;
    b.titel = bandtitel(titel, m.breedte, maat, font);
    b.lijnen.push_back({b.vlinks, b.vboven, b.vlinks, b.vonder});
    b.lijnen.push_back({b.vlinks, b.vonder, b.hrechts + c / 2, b.vonder});
    const std::int32_t y = b.vonder;
    const std::int32_t labely = y + m.th;

    if (v.soort < populatiesoort::proporties) {
        // No ticks or labels are added in this branch; the flag tells the user of the layout so.
        b.asschaal = true;
        b.minimum = assen.horizontaal.minimum;
        b.maximum = assen.horizontaal.maximum;
        zettransform(b);
    } else if (v.soort >= populatiesoort::linksscheef) {
        b.minimum = 0;
        b.maximum = 40;
        b.schaal = (b.hrechts - b.hlinks) / 40.0L;
        b.offset = b.hlinks;
        // k counts half values, as 80 units cover 0 to 40. Multiples of 20 give long ticks
        // labelled 0, 10, 20, 30 and 40, other even k give short ticks on the whole values.
        for (std::int32_t k = 0; k <= 80; ++k) {
            const std::int32_t x = b.hlinks + k * c;
            if (k % 20 == 0) {
                b.lijnen.push_back({x, y, x, y + m.th / 2});
                b.labels.push_back(onder(QString::number(k / 2), x, labely, maat, font));
            } else if (k % 2 == 0) {
                b.lijnen.push_back({x, y, x, y + m.th / 4});
            }
        }
    } else {
        // The proportion axis uses the middle 60 of the 80 units. The base line was added before
        // this shift and so keeps its full length, and vlinks stays where the vertical axis
        // stands.
        b.hlinks = b.vlinks + 10 * c;
        b.hrechts = b.hlinks + 60 * c;
        b.minimum = 0;
        b.maximum = 1;
        b.schaal = b.hrechts - b.hlinks;
        b.offset = b.hlinks;
        const std::int32_t l = b.hlinks, r = b.hrechts;
        b.lijnen.push_back({l, y, l, y + m.th / 2});
        if (!v.verdelingsband) {
            b.labels.push_back(onder(QStringLiteral("Red (0)"), l, labely, maat, font));
            b.labels.push_back(onder(QStringLiteral("Green (1)"), r, labely, maat, font));
            b.lijnen.push_back({r, y, r, y + m.th / 2});
            for (std::int32_t k = 1; k <= 9; ++k) {
                // A weighted mean in whole pixels: with l = 100, r = 700 and k = 3 it is (700 +
                // 2100) / 10 = 280.
                const std::int32_t x = ((10 - k) * l + k * r) / 10;
                b.lijnen.push_back({x, y, x, y + m.th / 2});
                b.labels.push_back(onder(format(QStringLiteral("%.1f"), {k * 0.1L}), x, labely, maat, font));
            }
        } else if (v.proportiegroen) {
            b.labels.push_back(onder(QStringLiteral("0"), l, labely, maat, font));
            for (std::int32_t k = 1; k <= 10; ++k) {
                const std::int32_t x = ((10 - k) * l + k * r) / 10;
                b.lijnen.push_back({x, y, x, y + m.th / 2});
                b.labels.push_back(onder(format(QStringLiteral("%.1f"), {k * 0.1L}), x, labely, maat, font));
            }
        } else {
            // The max keeps n from being a zero divisor in the scale.
            const std::int32_t n = std::max(v.n, 1);
            b.maximum = n;
            b.schaal = static_cast<long double>(r - l) / n;
            b.labels.push_back(onder(QStringLiteral("0"), l, labely, maat, font));
            const std::int32_t s = telstap(n);
            // Using n - 1 leaves out the end of the axis, which gets its own label below: n = 100
            // has step 10 and ticks at 10 to 90.
            for (std::int32_t k = 1; k <= (n - 1) / s; ++k) {
                const std::int32_t x = l + rond(k * s * b.schaal);
                b.lijnen.push_back({x, y, x, y + m.th / 2});
                const QString t = QString::number(k * s);
                // A label that would come too close to the end label is dropped, but its tick
                // stays.
                if (x + maat.breedte(font, t) < r - 5)
                    b.labels.push_back(onder(t, x, labely, maat, font));
            }
            b.labels.push_back(onder(QString::number(v.steekproefomvang), r, labely, maat, font));
        }
    }
    // The pixel positions are stored only now, because the proportion branch may have moved the
    // ends.
    t_as& h = assen.horizontaal;
    h.horizontaal = 1;
    h.links = b.hlinks;
    h.rechts = b.hrechts;
    h.boven = h.onder = b.vonder;
    assen.verticaal.links = assen.verticaal.rechts = b.vlinks;
    assen.verticaal.boven = b.vboven;
    assen.verticaal.onder = b.vonder;
    // The other kinds keep the range copied from the population; here it is replaced by the fixed
    // one of the branch.
    if (v.soort >= populatiesoort::proporties) {
        h.minimum = b.minimum;
        h.maximum = b.maximum;
    }
    return b;
}

// Lays out a band either around observed outcomes, with its class width and number of classes
// derived from them, or over the range given in toetsbereik, with the caller's classes kept.
tbandindeling tekenyas2(const tbandmaat& m, const tyas2vraag& v, const QString& titel, t_assen& assen,
                        const ttekstmaat& maat, const QFont& font)
{
    tbandindeling b;
    assen.horizontaal.gelijkeintervallen = 0;
    b.titel = bandtitel(titel, m.breedte, maat, font);
    b.c = std::max((m.breedte - 6 * m.w) / 81, 1);
    const std::int32_t c = b.c;
    b.vlinks = (m.breedte - 80 * c) / 2;
    b.vboven = 2 * m.th;
    b.vonder = m.hoogte - 3 * m.th;
    b.hlinks = b.vlinks + c / 2;
    b.hrechts = b.hlinks + 80 * c;
    b.lijnen.push_back({b.vlinks, b.vboven, b.vlinks, b.vonder});
    b.lijnen.push_back({b.vlinks, b.vonder, b.hrechts + c / 2, b.vonder});

    b.klassen = v.klassen;
    b.klassebreedte = v.klassebreedte;
    if (v.uitkomsten) {
        long double lo = v.laagste, hi = v.hoogste;
        // Written as a negation so that equal, reversed and NaN limits all end up here.
        if (!(hi > lo)) {
            // one value: an axis of width 1.2 around it
            lo = v.laagste - 0.5L;
            hi = v.laagste + 0.5L;
        }
        // The margins are a tenth of the range on both sides: 0 to 50 becomes -5 to 55. Its class
        // width is 50 / 100 = 0.5 and the number of classes 60 / 0.5 + 1 = 121.
        b.minimum = lo - 0.1L * (hi - lo);
        b.maximum = hi + 0.1L * (hi - lo);
        b.klassebreedte = (hi - lo) / 100;
        // Widths strictly between 0.5 and 1.5 become exactly 1. A range of 120 would give 1.2;
        // with 1 the 144 wide axis has 145 classes.
        if (std::fabs(b.klassebreedte - 1) < 0.5L)
            b.klassebreedte = 1.0L;
        b.klassen = rond((b.maximum - b.minimum) / b.klassebreedte) + 1;
    } else {
        b.minimum = v.toetsbereik.first;
        b.maximum = v.toetsbereik.second;
    }
    zettransform(b);
    // The value that belongs to pixel 0, found by inverting the transform; a scale of 0 cannot be
    // inverted and gives 0.
    b.waardebij0 = b.schaal != 0 ? -b.offset / b.schaal : 0;

    long double eerste = b.minimum, stap = 1;
    const long double bereik = b.maximum - b.minimum;
    const int decimalen = bereik > 0 ? std::max(0, static_cast<int>(aantalnullen(bereik)) + 2) : 0;
    // If no round scale can be made for this range, the axis is divided into five equal steps from
    // its minimum instead of failing.
    try {
        schaalmetaantal(decimalen, b.minimum, b.maximum, 5, eerste, stap);
    } catch (const RangeError&) {
        eerste = b.minimum;
        stap = bereik / 5;
    }
    t_as& h = assen.horizontaal;
    h.horizontaal = 1;
    h.minimum = b.minimum;
    h.maximum = b.maximum;
    h.eerstestreep = eerste;
    h.stap = stap;
    h.links = b.hlinks;
    h.rechts = b.hrechts;
    h.boven = h.onder = b.vonder;
    assen.verticaal.links = assen.verticaal.rechts = b.vlinks;
    assen.verticaal.boven = b.vboven;
    assen.verticaal.onder = b.vonder;
    for (int k = 0; k <= 5; ++k) {
        const long double waarde = eerste + k * stap;
        const auto x = pixelvan(waarde * b.schaal + b.offset);
        // Ticks on or beyond the ends are skipped, as are values for which pixelvan has no pixel,
        // so fewer than six may remain.
        if (!x || *x <= b.hlinks || *x >= b.hrechts)
            continue;
        b.lijnen.push_back({*x, b.vonder, *x, b.vonder + m.th / 2});
        b.labels.push_back(onder(geefgetal(-1, waarde), *x, b.vonder + m.th, maat, font));
    }
    return b;
}

// Kind 0 is a triangle with its top on the value, other kinds give a vertical line. With th = 15
// the triangle's base lies at y + 10 and reaches 5 pixels to either side.
std::optional<tmarkering> tekengemiddelde(std::int32_t soort, long double waarde, long double schaal,
                                          long double offset, std::int32_t y, std::int32_t th)
{
    if (!gedefinieerd(waarde))
        return std::nullopt;
    const auto x = pixelvan(waarde * schaal + offset);
    if (!x)
        return std::nullopt;
    tmarkering m;
    if (soort == 0)
        m.driehoek = {{*x, y}, {*x - th / 3, y + 2 * th / 3}, {*x + th / 3, y + 2 * th / 3}};
    else
        m.mediaanlijn = tlijnstuk{*x, y, *x, y + th};
    return m;
}

// boven and onder_ are values on the axis, not heights. The result is a bracket open at the top:
// down at the lower value, across, and up again at the upper one.
std::optional<tmarkering> tekenspreiding(long double boven, long double onder_, long double schaal, long double offset,
                                         std::int32_t y, std::int32_t th)
{
    // The negated form rejects NaN together with the undefined value, since a comparison with NaN
    // is false.
    if (!(boven < ongedefinieerd && onder_ < ongedefinieerd))
        return std::nullopt;
    const auto x1 = pixelvan(onder_ * schaal + offset);
    const auto x2 = pixelvan(boven * schaal + offset);
    if (!x1 || !x2)
        return std::nullopt;
    tmarkering m;
    const std::int32_t d = y + 2 * th / 3;
    m.haak = {{*x1, y}, {*x1, d}, {*x2, d}, {*x2, y}};
    return m;
}

std::optional<tmarkering> tekenboxplot(std::int32_t y, long double maximum, long double q3, long double med,
                                       long double q1, long double minimum, long double schaal, long double offset)
{
    // One undefined value or one missing pixel cancels the whole plot, so a partial box is never
    // returned.
    for (long double w : {maximum, q3, med, q1, minimum})
        if (!gedefinieerd(w))
            return std::nullopt;
    const auto px = [&](long double w) { return pixelvan(w * schaal + offset); };
    const auto xmax = px(maximum), xq3 = px(q3), xmed = px(med), xq1 = px(q1), xmin = px(minimum);
    if (!xmax || !xq3 || !xmed || !xq1 || !xmin)
        return std::nullopt;
    tmarkering m;
    m.lijnen = {{*xmin, y - 5, *xmin, y + 5},
                {*xmax, y - 5, *xmax, y + 5},
                {*xmin, y, *xq1, y},
                {*xq3, y, *xmax, y},
                {*xmed, y - 10, *xmed, y + 10}};
    // A QRect made from two points includes both corners, so equal quartiles still give a box one
    // pixel wide.
    m.doos = QRect(QPoint(*xq1, y - 10), QPoint(*xq3, y + 10));
    return m;
}

// The pair holds the upper limit first, in the order tekenspreiding expects. A mean of 10 and an
// sd of 2 give 14 and 6 for choice 2. An undefined mean or sd gives an undefined pair, which
// tekenspreiding turns into no marker; an unknown choice gives no pair at all.
std::optional<std::pair<long double, long double>> spreidingsgrenzen(std::int32_t spreiding, long double gemiddelde,
                                                                     long double sd, long double q1, long double q3)
{
    const bool ok = gedefinieerd(gemiddelde) && gedefinieerd(sd);
    switch (spreiding) {
    case 1:
        if (!ok)
            return std::pair{ongedefinieerd, ongedefinieerd};
        return std::pair{gemiddelde + sd, gemiddelde - sd};
    case 2:
        if (!ok)
            return std::pair{ongedefinieerd, ongedefinieerd};
        return std::pair{gemiddelde + 2 * sd, gemiddelde - 2 * sd};
    // The quartiles are passed on unchecked, because tekenspreiding tests them itself.
    case 3: return std::pair{q3, q1};
    default: return std::nullopt;
    }
}

// Markers that cannot be drawn are left out without a gap, so a position in the result does not
// tell which kind it is.
std::vector<tmarkering> markeringen(const tmarkerkeuze& k, long double gemiddelde, long double mediaan, long double sd,
                                    long double q1, long double q3, long double schaal, long double offset,
                                    std::int32_t y, std::int32_t th)
{
    std::vector<tmarkering> uit;
    if (k.gemiddelde)
        if (auto m = tekengemiddelde(0, gemiddelde, schaal, offset, y, th))
            uit.push_back(*m);
    if (k.mediaan)
        if (auto m = tekengemiddelde(1, mediaan, schaal, offset, y, th))
            uit.push_back(*m);
    if (const auto g = spreidingsgrenzen(k.spreiding, gemiddelde, sd, q1, q3))
        if (auto m = tekenspreiding(g->first, g->second, schaal, offset, y, th))
            uit.push_back(*m);
    return uit;
}

// Returns ready shapes in one of four forms: bars for the shaped kinds, a polygon for the normal
// and exponential densities, lines for the discrete kind and a block for the uniform one. Refused
// parameters give nothing, and so does the proportion kind, which tekendiscreet handles.
std::optional<tpopulatievorm> populatievorm(std::int32_t soort, const tpopulatieparameters& p,
                                            const tpopulatietabel& tabel, const tbandmaat& m)
{
    tpopulatievorm v;
    const std::int32_t bw = std::max((m.breedte - 6 * m.w) / 81, 1);
    v.layout.balkbreedte = bw;
    v.layout.boven = 2 * m.th;
    v.layout.onder = m.hoogte - 3 * m.th;
    const std::int32_t basis = v.layout.onder, top = v.layout.boven;

    if (soort >= populatiesoort::linksscheef) {
        // the band axis lays the shaped kinds out
        v.layout.links = (m.breedte - 80 * bw) / 2;
        v.layout.rechts = v.layout.links + 80 * bw;
        v.asx = v.layout.links;
        v.minimum = 0;
        v.maximum = 40;
        v.schaal = (v.layout.rechts - v.layout.links) / 40.0L;
        v.offset = v.layout.links;
        v.kentallen = tabel.kentallen;
        // A table without a positive scale is divided by 1, which avoids a division by zero.
        const long double schaal = tabel.schaal > 0 ? tabel.schaal : 1;
        for (std::int32_t i = 0; i < 80; ++i) {
            const std::int32_t h = rond(tabel.hoogten[static_cast<std::size_t>(i)] / schaal * (basis - top));
            // Each of the 80 bars is one unit wide and covers half a value on the 0 to 40 axis.
            // The right column of a bar is also the left column of the next, so no gap shows.
            const std::int32_t x = v.layout.links + i * bw;
            v.balken.push_back(QRect(QPoint(x, basis - h), QPoint(x + bw, basis)));
        }
        return v;
    }
    if (soort == populatiesoort::proporties || !weigerreden(soort, p).isEmpty())
        return std::nullopt;
    if (soort == populatiesoort::uniform && !(p.totreal > p.vanreal))
        return std::nullopt; // no finite height

    const auto k = parametrischekentallen(soort, p);
    if (!k)
        return std::nullopt;
    v.kentallen = *k;
    tverdeling d;
    switch (soort) {
    case populatiesoort::normaal:
        v.minimum = p.gemiddelde - 3 * p.sd;
        v.maximum = p.gemiddelde + 3 * p.sd;
        d.soort = verdelingsoort::normaal;
        d.reeel1 = p.gemiddelde;
        d.reeel2 = p.sd;
        d.maximum(v.vmax);
        break;
    case populatiesoort::discreet:
        // Half a value extra on both sides keeps the first and last line off the ends of the axis.
        v.minimum = p.vangeheel - 0.5L;
        v.maximum = p.totgeheel + 0.5L;
        v.vmax = 1.2L / (p.totgeheel - p.vangeheel);
        break;
    case populatiesoort::uniform:
        // A tenth of the width is left free on both sides. As vmax is 1.2 times the density, the
        // block reaches 1 / 1.2, about 83% of the height.
        v.minimum = p.vanreal - 0.1L * (p.totreal - p.vanreal);
        v.maximum = p.totreal + 0.1L * (p.totreal - p.vanreal);
        v.vmax = 1.2L / (p.totreal - p.vanreal);
        break;
    default:
        v.minimum = 0;
        // At 5 / lambda the density has fallen to e^-5 of its start, less than 1%, so little of
        // the tail is cut off.
        v.maximum = 5 / p.lambda;
        d.soort = verdelingsoort::exponentieel;
        d.reeel1 = p.lambda; // the density and the maximum read it as a rate
        d.maximum(v.vmax);
        break;
    }
    v.layout.links = (m.breedte - 80 * bw) / 2;
    v.layout.rechts = v.layout.links + 80 * bw;
    v.asx = (m.breedte - 81 * bw) / 2;
    v.schaal = (v.layout.rechts - v.layout.links) / (v.maximum - v.minimum);
    // The offset is fixed at the right end, and with this scale the minimum then lands on the left
    // end.
    v.offset = v.layout.rechts - v.maximum * v.schaal;
    // Density 0 falls on the base line and vmax on the top. The lambdas read vmax, schaal and
    // offset, so these must be set before the first call.
    const auto yvan = [&](long double dichtheid) { return rond(basis + dichtheid * (top - basis) / v.vmax); };
    const auto xvan = [&](long double w) { return rond(w * v.schaal + v.offset); };

    switch (soort) {
    case populatiesoort::normaal:
    case populatiesoort::exponentieel:
        // The polygon runs from the lower right to the lower left corner, follows the curve in 201
        // points and closes along the right side.
        v.veelhoek.push_back({v.layout.rechts, basis});
        v.veelhoek.push_back({v.layout.links, basis});
        for (int i = 0; i <= 200; ++i) {
            const long double x = v.minimum + i * (v.maximum - v.minimum) / 200;
            v.veelhoek.push_back({xvan(x), yvan(d.kans(x))});
        }
        v.veelhoek.push_back({v.layout.rechts, basis});
        break;
    case populatiesoort::discreet: {
        // All whole values share one chance: from 1 to 6 it is 1/6, against a vmax of 1.2 / 5 =
        // 0.24, so the lines take about 69% of the height.
        const std::int32_t y = yvan(1.0L / (p.totgeheel - p.vangeheel + 1));
        for (std::int32_t k2 = p.vangeheel; k2 <= p.totgeheel; ++k2)
            v.lijnen.push_back({xvan(k2), basis, xvan(k2), y});
        break;
    }
    default:
        v.blok = QRect(QPoint(xvan(p.vanreal), yvan(1 / (p.totreal - p.vanreal))), QPoint(xvan(p.totreal), basis));
        break;
    }
    return v;
}

// Draws a population of two values as two upright lines on a vertical axis from 0 to 1.
tproportievorm tekendiscreet(long double p, const tbandmaat& m, const ttekstmaat& maat, const QFont& font)
{
    tproportievorm v;
    v.balkbreedte = std::max((m.breedte - 6 * m.w) / 81, 1);
    const std::int32_t bw = v.balkbreedte;
    v.asx = (m.breedte - 80 * bw) / 2;
    v.boven = 2 * m.th;
    v.onder = m.hoogte - 3 * m.th;
    v.hlinks = v.asx + bw / 2;
    const std::int32_t rechts = v.hlinks + 80 * bw;
    v.kader = {{v.asx, v.boven, v.asx, v.onder}, {v.asx, v.onder, rechts, v.onder}};
    const std::int32_t midden = (v.boven + v.onder) / 2;
    v.raster = {{v.asx, v.boven, rechts, v.boven}, {v.asx, midden, rechts, midden}};
    const auto links = [&](const QString& t, std::int32_t y) {
        return tbandtekst{t, v.asx - maat.breedte(font, t) - 4, y - m.th / 2};
    };
    v.labels.push_back(links(QStringLiteral("1"), v.boven));
    v.labels.push_back(links(QStringLiteral("0.5"), midden));
    // The same 10 and 70 units as the ends of the proportion axis in tekenyas, so that with an
    // equal unit and width the bands line up.
    const std::int32_t xrood = v.asx + 10 * bw, xgroen = v.asx + 70 * bw;
    for (std::int32_t x : {xrood, xgroen})
        v.strepen.push_back({x, v.onder, x, v.onder + m.th / 2});
    v.labels.push_back(onder(QStringLiteral("Red (0)"), xrood, v.onder + m.th, maat, font));
    v.labels.push_back(onder(QStringLiteral("Green (1)"), xgroen, v.onder + m.th, maat, font));
    // The full height stands for a chance of 1: with p = 0.3 and 200 pixels the red line is 140
    // high and the green one 60.
    const std::int32_t a = v.onder - v.boven;
    v.rood = {xrood, v.onder, xrood, v.onder - rond((1 - p) * a)};
    v.groen = {xgroen, v.onder, xgroen, v.onder - rond(p * a)};
    return v;
}

// Puts the values in two stacks, one for 0 and one for the rest, in their order in the vector.
// Heights are centres of dots with radius r, so r = 4 gives 4, 12, 20 and so on.
void proportiestapels(std::vector<tposition>& waarden, std::int32_t basislijn, std::int32_t ruimte, std::int32_t r)
{
    std::int32_t h0 = r, h1 = r;
    for (tposition& w : waarden) {
        if (w.waarde != 0) {
            w.hoogte = h1;
            h1 += 2 * r;
        } else {
            w.hoogte = h0;
            h0 += 2 * r;
        }
    }
    // After the loop h0 and h1 hold the next free height of each stack. If the larger exceeds the
    // room, both stacks shrink by the same factor and remain comparable; the dots then overlap.
    const std::int32_t grootste = std::max(h0, h1);
    if (grootste > ruimte && grootste > 0)
        for (tposition& w : waarden)
            w.hoogte = rond(static_cast<long double>(w.hoogte) * ruimte / grootste);
    // Pixels count downwards, so the height is subtracted, and only after the scaling has settled
    // it.
    for (tposition& w : waarden)
        w.y = basislijn - w.hoogte;
}

// Gives the first multiple of 25, or of 50 from m = 80, that is strictly above m: 0 gives 25, 79
// gives 100 and 100 gives 150. It is never 0 for a count.
std::int32_t telastop(std::int32_t m)
{
    return m < 80 ? (m / 25 + 1) * 25 : (m / 50 + 1) * 50;
}

namespace {

// With a limit of 81 the range holds at most 81 whole values, which fit in the 82 classes one by
// one.
bool smaldiscreet(const tklassevraag& v, std::int32_t grens)
{
    return v.soort == populatiesoort::discreet && v.tot - v.van < grens;
}

} // namespace

// What a class means depends on the kind: one whole value for a narrow discrete population, half a
// value for proportions and shaped kinds, and otherwise one eightieth of the range.
// klassetransform has to make the same choice, or the bars would be misplaced.
std::array<std::int32_t, 82> telklassen(const std::vector<tposition>& waarden, const tklassevraag& v,
                                        bool alleenzichtbaar)
{
    std::array<std::int32_t, 82> tel{};
    const long double breedte = (v.maximum - v.minimum) / 80;
    for (const tposition& w : waarden) {
        if (alleenzichtbaar && !w.zichtbaar)
            continue;
        // Values that fit no class keep -1 and are dropped by the bounds test below.
        std::int64_t k = -1;
        if (smaldiscreet(v, 81))
            k = alleenzichtbaar ? static_cast<std::int64_t>(std::trunc(w.waarde - v.van))
                                : roundHalfEven(w.waarde) - v.van;
        else if (v.soort >= populatiesoort::proporties)
            k = static_cast<std::int64_t>(std::trunc(2 * w.waarde));
        else if (breedte > 0 && w.waarde >= v.minimum && w.waarde < v.maximum)
            k = static_cast<std::int64_t>(std::trunc((w.waarde - v.minimum) / breedte));
        if (k >= 0 && k < 82)
            ++tel[static_cast<std::size_t>(k)];
    }
    return tel;
}

// s is the distance in pixels between class numbers and o the pixel of number 0. For proportions
// the number is the value 0 or 1 itself, not the class index of telklassen.
tklassetransform klassetransform(const tklassevraag& v, const tbandindeling& band, long double populatieschaal,
                                 long double populatieoffset)
{
    tklassetransform t{band.schaal, band.offset};
    if (v.soort == populatiesoort::proporties)
        return t;
    // A class is half a value wide here, so it takes half the band's scale: 17.5 is class 35 and
    // lands on the pixel of 17.5.
    if (v.soort >= populatiesoort::linksscheef)
        return {band.schaal / 2, band.offset};
    // Class i stands for the value van + i, placed with the population's transform so that the bar
    // stands under its line there.
    if (smaldiscreet(v, 81))
        return {populatieschaal, v.van * populatieschaal + populatieoffset};
    return {(band.hrechts - band.hlinks) / 80.0L, static_cast<long double>(band.hlinks)};
}

tstaafbeeld tekenhistogramsample(const std::vector<tposition>& waarden, const tklassevraag& v,
                                 const tbandindeling& band, long double populatieschaal, long double populatieoffset,
                                 const ttekstmaat& maat, const QFont& font)
{
    tstaafbeeld b;
    // The vertical scale counts all values, while the bars count the visible ones only. The scale
    // therefore stays put while values are being made visible.
    const auto alle = telklassen(waarden, v, false);
    b.top = telastop(*std::max_element(alle.begin(), alle.end()));
    const std::int32_t basis = band.vonder;
    const std::int32_t a = basis - band.vboven;
    const std::int32_t hh = maat.hoogte(font) / 2;
    for (std::int32_t k = 1; k <= 5; ++k) {
        const std::int32_t y = basis - k * a / 5;
        b.strepen.push_back({band.vlinks - 10, y, band.vlinks, y});
        // top is a multiple of 25, so the five labels are whole numbers: 25 gives 5, 10, 15, 20
        // and 25.
        const QString t = QString::number(k * b.top / 5);
        b.labels.push_back({t, band.vlinks - 10 - maat.breedte(font, t), y - hh});
    }
    const tklassetransform t = klassetransform(v, band, populatieschaal, populatieoffset);
    const auto tel = telklassen(waarden, v, true);
    const auto hoogte = [&](std::int32_t n) { return rond(static_cast<long double>(n) / b.top * a); };
    if (v.soort == populatiesoort::proporties) {
        const std::int32_t breed = 3 * band.c;
        for (std::int32_t i = 0; i <= 1; ++i) {
            const std::int32_t x = rond(i * t.s + t.o - breed / 2);
            // telklassen doubles the value, so 0 is counted in class 0 and 1 in class 2. The flag
            // in the bar marks the second one.
            const std::int32_t h = hoogte(tel[static_cast<std::size_t>(2 * i)]);
            if (h > 0)
                b.staven.push_back({QRect(x, basis - h, breed, h), i == 1});
        }
    } else if (smaldiscreet(v, 81)) {
        // Half of one eightieth of the axis, so the bar is about one unit wide and centred on its
        // value.
        const long double half = (band.hrechts - band.hlinks) / 160.0L;
        for (std::int32_t i = 0; i < 82; ++i) {
            const std::int32_t h = hoogte(tel[static_cast<std::size_t>(i)]);
            if (h <= 0)
                continue;
            const long double m = i * t.s + t.o;
            b.staven.push_back({QRect(QPoint(rond(m - half), basis - h), QPoint(rond(m + half), basis)), false});
        }
    } else {
        for (std::int32_t i = 0; i < 82; ++i) {
            const std::int32_t h = hoogte(tel[static_cast<std::size_t>(i)]);
            if (h <= 0)
                continue;
            // Neighbouring bars share a border: the right edge of class i is computed exactly like
            // the left edge of class i + 1.
            b.staven.push_back(
                {QRect(QPoint(rond(i * t.s + t.o), basis - h), QPoint(rond((i + 1) * t.s + t.o), basis)), false});
        }
    }
    return b;
}

// Without a sample all fields show two dots; with one, an undefined statistic gives an empty text,
// and so do the values derived from it.
tsteekproeflabels steekproeflabels(const tuitkomst* s, std::int32_t n)
{
    tsteekproeflabels l;
    if (!s) {
        const QString leeg = QStringLiteral("..");
        l = {leeg, leeg, leeg, leeg, leeg, leeg, leeg, leeg, leeg, leeg, leeg};
        return l;
    }
    const auto getal = [](long double x) { return x == ongedefinieerd ? QString() : tweedecimalen(x); };
    l.aantal = QString::number(n);
    l.gemiddelde = s->gemiddelde == ongedefinieerd ? QString() : tweedecimalen(s->gemiddelde);
    l.sd = getal(s->sd);
    // The standard error is sd / sqrt(n), so an sd of 4 with n = 16 gives 1. The test on n comes
    // first because the root and the division need a positive n.
    l.se = s->sd == ongedefinieerd || n <= 0 ? QString() : getal(s->sd / std::sqrt(static_cast<long double>(n)));
    l.variantie = s->sd == ongedefinieerd ? QString() : getal(s->sd * s->sd);
    l.scheefheid = getal(s->scheefheid);
    l.iqr = s->q1 == ongedefinieerd || s->q3 == ongedefinieerd ? QString() : getal(s->q3 - s->q1);
    l.minimum = getal(s->minimum);
    l.maximum = getal(s->maximum);
    l.mediaan = getal(s->mediaan);
    l.groen = QString::number(s->successen);
    return l;
}

// Phases below 5 wait at the top, then the height moves evenly to y in 15 steps. From 50 to 200,
// phase 10 gives (10 * 50 + 5 * 200) / 15 = 100 and phase 20 gives 200. Later phases would run
// past y.
std::int32_t valhoogte(std::int32_t fase, std::int32_t boven, std::int32_t y)
{
    if (fase < 5)
        return boven;
    return ((15 - (fase - 5)) * boven + (fase - 5) * y) / 15;
}

} // namespace pm
