/*
 * Computes the layout of the resampling pictures without painting: panel measures, axis ranges,
 * the value-to-pixel scale, histogram classes, slider counts and text places. The measures come
 * first, from the panel size and text widths; paneelschaal then joins an axis range to the left
 * and right pixel, and the dot and bar functions work from both. Most functions depend only on
 * their arguments, but the stacking functions write positions into the balls or dots passed in,
 * and rolldatabereik can change its model.
 */
#include "resampling/resamplepanelen.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/vars.h"
#include "descriptive/pixels.h"
#include "sampling/varssampling.h"

namespace pm {

// Whole-pixel steps keep the 80 intervals equal, and the remainder is split over both sides. With
// w = 900 and a text width of 48, cijferbreedte is 8, stap 820 / 81 = 10, and the axis runs from
// 50 to 850.
tdatapaneelmaten datapaneelmaten(std::int32_t w, std::int32_t h, std::int32_t regelhoogte, std::int32_t breedte123456)
{
    tdatapaneelmaten m;
    m.regelhoogte = regelhoogte;
    m.cijferbreedte = breedte123456 / 6;
    m.stap = (w - 10 * m.cijferbreedte) / 81;
    m.links = (w - 80 * m.stap) / 2;
    m.rechts = m.links + 80 * m.stap;
    m.aslijn = h - 3 * regelhoogte;
    m.bovenbasis = m.aslijn / 2;
    m.stapelhoogte = (m.aslijn - 2 * regelhoogte) / 2;
    return m;
}

tasbereik metmarge(long double laagste, long double hoogste, long double marge)
{
    // Equal limits would give an axis without length. With 5, 5 and a margin of 0.05 the range
    // becomes 4 to 6, then 3.9 to 6.1.
    if (laagste == hoogste) {
        laagste -= 1;
        hoogste += 1;
    }
    const long double d = hoogste - laagste;
    return {laagste - marge * d, hoogste + marge * d};
}

tasbereik tweegroepenbereik(long double laagste, long double hoogste, long double minimum, long double maximum)
{
    return {std::min(laagste, minimum), std::max(hoogste, maximum)};
}

std::int32_t tpaneelschaal::pixel(long double v) const
{
    return naarpixel(v * s + o);
}

// The offset makes the minimum fall on links and the maximum on rechts. For pixels 50 to 850 and
// values 10 to 30, s is 40 and o is -350, so 15 lands on 250.
tpaneelschaal paneelschaal(std::int32_t links, std::int32_t rechts, const tasbereik& as)
{
    tpaneelschaal t;
    t.s = deling(rechts - links, as.maximum - as.minimum);
    t.o = checked(links - t.s * as.minimum);
    return t;
}

// The frame lies a ball radius plus 5 outside the bak limits, so a ball centred on a limit still
// stays clear of the edge.
QRect tbalpool::kader() const
{
    const std::int32_t r = balstraal;
    return QRect(QPoint(baklinks - r - 5, bakboven - r - 5), QPoint(bakrechts + r + 5, bakonder + r + 5));
}

tbalpool balpool(std::int32_t w, std::int32_t h, std::int32_t breedstetekst)
{
    tbalpool b;
    b.balstraal = std::max<std::int32_t>(10, breedstetekst);
    const std::int32_t r = b.balstraal;
    b.baklinks = w / 20 + 5 + r;
    b.bakrechts = (19 * w) / 20 - 5 - r;
    // The lower bound of r + 35 keeps the top of the frame at 30 or below it on low panels,
    // whatever the ball size.
    b.bakboven = std::max(h / 10 + 5 + r, r + 35);
    b.bakonder = (9 * h) / 10 - 5 - r;
    b.bakbreedte = b.bakrechts - b.baklinks;
    b.bakhoogte = b.bakonder - b.bakboven;
    return b;
}

// The tip is at the given point and the base below it: a regelhoogte of 15 gives a base 10 lower,
// reaching 5 to each side.
std::array<QPoint, 3> markerdriehoek(std::int32_t x, std::int32_t y, std::int32_t regelhoogte)
{
    const std::int32_t dx = regelhoogte / 3, dy = (2 * regelhoogte) / 3;
    return {QPoint(x, y), QPoint(x - dx, y + dy), QPoint(x + dx, y + dy)};
}

std::array<QPoint, 4> verschilbalk(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   std::int32_t regelhoogte)
{
    // top equals the height of markerdriehoek, so the legs start at the base of the triangles. The
    // foot is measured from y2 alone.
    const std::int32_t top = (2 * regelhoogte) / 3, voet = y2 + 2 * regelhoogte;
    return {QPoint(x1, y1 + top), QPoint(x1, voet), QPoint(x2, voet), QPoint(x2, y2 + top)};
}

// Here 81 classes of width stap fit between the margins. vertx is the left edge of the first and
// links its middle, so links to rechts spans 80 steps.
tverdelingmaten verdelingmaten(std::int32_t w, std::int32_t h, std::int32_t regelhoogte, std::int32_t breedteh)
{
    tverdelingmaten m;
    m.stap = (w - 6 * breedteh) / 81;
    m.vertx = (w - 81 * m.stap) / 2;
    m.links = m.vertx + m.stap / 2;
    m.rechts = m.links + 80 * m.stap;
    m.asboven = 2 * regelhoogte;
    m.aslijn = h - 3 * regelhoogte;
    return m;
}

// The result is above grootste and a multiple of 25 or 50, so five equal scale parts are whole
// numbers: 24 gives 25, 25 gives 50, 80 gives 100. It is 25 for no counts, so histogrambalk can
// divide by it.
std::int32_t telschaaltop(std::int32_t grootste)
{
    return grootste < 80 ? (grootste / 25 + 1) * 25 : (grootste / 50 + 1) * 50;
}

// Counts the first klaar outcomes of statistic k; a negative klaar counts none and a large one
// stops at the stored outcomes. On an axis from 0 to 160 a class is 2 wide, so 7 falls in class 3.
tverdelingklassen verdelingklassen(const std::vector<std::array<long double, 2>>& uitkomsten, std::int32_t k,
                                   std::int32_t klaar, const tasbereik& as)
{
    tverdelingklassen t;
    const long double c = deling(as.maximum - as.minimum, 80);
    const auto n = std::min<std::size_t>(std::max(klaar, 0), uitkomsten.size());
    for (std::size_t i = 0; i < n; ++i) {
        const long double v = uitkomsten[i][k];
        // Values on or outside the limits are left out. An axis without length therefore admits no
        // value, and the division by c is not reached.
        if (as.minimum < v && v < as.maximum) {
            // positive here, so the cast truncates as std::trunc would, without its two
            // switches of the rounding mode per value
            const auto klasse = static_cast<std::size_t>((v - as.minimum) / c);
            ++t.tellers[std::min<std::size_t>(klasse, 80)];
        }
    }
    t.grootste = *std::max_element(t.tellers.begin(), t.tellers.end());
    t.top = telschaaltop(t.grootste);
    return t;
}

thistogrambalk histogrambalk(const tverdelingmaten& m, const tverdelingklassen& t, std::int32_t klasse)
{
    const long double b = (m.rechts - m.links) / 80.0L;
    const long double xc = m.links + klasse * b;
    // asboven lies above aslijn, so the height is negative and the bar grows upwards. With 30,
    // 330, top 100 and a count of 40 it is -120, which puts the bar's end at 210.
    const std::int32_t hoogte = naarpixel(static_cast<long double>(t.tellers[klasse]) * (m.asboven - m.aslijn) / t.top);
    return {naarpixel(xc), naarpixel(xc + b), m.aslijn + hoogte};
}

// Mark 0 lies on the axis and mark 5 at asboven. Multiplying before dividing keeps the rounding
// below one pixel.
std::int32_t telschaaly(const tverdelingmaten& m, std::int32_t j)
{
    return m.aslijn - (m.aslijn - m.asboven) * j / 5;
}

tschuiftelling schuiftellingen(std::int32_t x, long double waarde, std::int32_t aslinks, std::int32_t asrechts,
                               const tpaneelschaal& schaal, const std::vector<std::array<long double, 2>>& uitkomsten,
                               std::int32_t k, std::int32_t aantal)
{
    tschuiftelling t{x, waarde, 0, 0};
    // A slider outside the axis is put at two thirds of it, 583 for an axis from 50 to 850, and
    // its value is then derived from that pixel.
    if (x < aslinks || x > asrechts) {
        t.x = (aslinks + 2 * asrechts) / 3;
        t.waarde = t.x * schaal.schuifschaal() + schaal.schuifbegin();
    }
    const auto n = std::min<std::size_t>(std::max(aantal, 0), uitkomsten.size());
    for (std::size_t i = 0; i < n; ++i) {
        const long double v = uitkomsten[i][k];
        // An outcome equal to the slider value counts on both sides, so the two counts can add up
        // to more than n: 1, 2, 2, 3 at value 2 gives 3 and 3.
        if (v <= t.waarde)
            ++t.links;
        if (v >= t.waarde)
            ++t.rechts;
    }
    return t;
}

tschuiftekstplekken schuiftekstplekken(std::int32_t x, std::int32_t aslinks, std::int32_t asrechts, std::int32_t w,
                                       std::int32_t pctrij, std::int32_t regelhoogte, bool binnen,
                                       std::int32_t breedtelinks, std::int32_t breedterechts,
                                       std::int32_t breedtelinkstekst, std::int32_t breedterechtstekst)
{
    // Each text is centred between the slider and the axis start or panel edge: x = 400, aslinks =
    // 50 and a width of 50 give 200, so the text's middle is at 225.
    std::int32_t xl = (x + aslinks - breedtelinks) / 2, xlt = (x + aslinks - breedtelinkstekst) / 2;
    std::int32_t xr = (x + w - breedterechts) / 2, xrt = (x + w - breedterechtstekst) / 2;
    if (binnen) {
        xl = std::max(xl, aslinks);
        xlt = std::max(xlt, aslinks);
        xr = std::min(xr, asrechts - breedterechts);
        xrt = std::min(xrt, asrechts - breedterechts);
    }
    const std::int32_t tekstrij = pctrij - regelhoogte;
    return {QPoint(xl, pctrij), QPoint(xlt, tekstrij), QPoint(xr, pctrij), QPoint(xrt, tekstrij)};
}

void ontwijktitel(tschuiftekstplekken& p, const QRect& titel, std::int32_t regelhoogte, std::int32_t breedtelinks,
                  std::int32_t breedterechts, std::int32_t breedtelinkstekst, std::int32_t breedterechtstekst)
{
    const auto schuif = [&](QPoint& tekst, QPoint& aandeel, std::int32_t bt, std::int32_t ba) {
        const QRect t(tekst, QSize(bt, regelhoogte)), a(aandeel, QSize(ba, regelhoogte));
        if (!t.intersects(titel) && !a.intersects(titel))
            return;
        // Text and percentage move by the same amount, so their spacing stays. With the title's
        // bottom at 40 and rows at 30 and 46, both drop 12, to 42 and 58.
        const std::int32_t dy = titel.bottom() + 2 - std::min(tekst.y(), aandeel.y());
        tekst.ry() += dy;
        aandeel.ry() += dy;
    };
    schuif(p.linkstekst, p.linksaandeel, breedtelinkstekst, breedtelinks);
    schuif(p.rechtstekst, p.rechtsaandeel, breedterechtstekst, breedterechts);
}

QString resamplepercentage(std::int32_t telling, std::int32_t aantal)
{
    return format(QStringLiteral("%.2f"), {telling * 100.0L / aantal}) + QStringLiteral(" %");
}

QString resamplewaarde(long double v, std::int32_t decimalen)
{
    if (v == ongedefinieerd)
        return QStringLiteral("...");
    return format(QStringLiteral("%.*f"), {std::max(decimalen, 0), v});
}

// stapeldots needs the positions in one vector, while the balls are separate objects, so copies
// are stacked and y and hoogte are written back. This relies on stapeldots keeping the order.
void stapelballen(const std::vector<tposition*>& ballen, std::int32_t basis, std::int32_t hoogte)
{
    if (ballen.empty())
        return;
    std::vector<tposition> plekken;
    plekken.reserve(ballen.size());
    for (const tposition* b : ballen)
        plekken.push_back(*b);
    stapeldots(basis, hoogte, 0, static_cast<std::int32_t>(plekken.size()) - 1, plekken, 6);
    for (std::size_t i = 0; i < ballen.size(); ++i) {
        ballen[i]->y = plekken[i].y;
        ballen[i]->hoogte = plekken[i].hoogte;
    }
}

// The first aantalA balls form the upper plot and the rest the lower one. x is set before
// stacking, because the copies made in stapelballen take it along.
void legdotplotsuit(const ttweegroepen& m, const tdatapaneelmaten& d, const tpaneelschaal& s)
{
    std::vector<tposition*> a, b;
    const auto n = std::min<std::size_t>(m.ballen.size(), static_cast<std::size_t>(m.aantalA + m.aantalB));
    for (std::size_t i = 0; i < n; ++i) {
        tposition* bal = m.ballen[i].get();
        bal->x = s.pixel(bal->waarde);
        (static_cast<std::int32_t>(i) < m.aantalA ? a : b).push_back(bal);
    }
    stapelballen(b, d.aslijn, d.stapelhoogte);
    stapelballen(a, d.bovenbasis, d.stapelhoogte);
}

void legverdelingdotsuit(std::vector<tposition>& dots, std::int32_t aantal, const tverdelingmaten& v,
                         const tpaneelschaal& s)
{
    // There may be more outcomes than dots, so the count is capped before it serves as an index.
    aantal = std::min<std::int32_t>(aantal, static_cast<std::int32_t>(dots.size()));
    if (aantal <= 0)
        return;
    for (std::int32_t i = 0; i < aantal; ++i)
        dots[i].x = s.pixel(dots[i].waarde);
    stapeldots(v.aslijn, v.aslijn - v.asboven, 0, aantal - 1, dots, 6);
}

// Equal limits are widened in the model itself, so 5 and 5 stay 4 and 6 for later readers. A
// reversed range falls back to -10 to 10.
tasbereik rolldatabereik(tRoll& m)
{
    if (m.maximum == m.minimum) {
        m.maximum += 1;
        m.minimum -= 1;
    }
    const tasbereik as = databereik(m.minimum, m.maximum);
    if (as.maximum < as.minimum)
        return {-10, 10};
    return as;
}

// Mode 1 works with two groups and needs values in both; the other modes need only the single
// count.
bool bootstraperzijndata(const tBoot& m, std::int32_t modus)
{
    return modus == 1 ? m.aantalA > 0 && m.aantalB > 0 : m.aantal > 0;
}

tasbereik bootstrapdatabereik(const tBoot& m, std::int32_t modus)
{
    // One filled group is enough for a shared axis here, whereas bootstraperzijndata asks for
    // both.
    if (modus == 1 && m.aantalA + m.aantalB > 0) {
        const tasbereik b = tweegroepenbereik(m.laagste, m.hoogste, m.minimum, m.maximum);
        return databereik(b.minimum, b.maximum);
    }
    return databereik(m.laagste, m.hoogste);
}

std::array<tasbereik, 2> spreidingsbereik(const tBoot& m)
{
    return {databereik(m.minX, m.maxX), databereik(m.minY, m.maxY)};
}

} // namespace pm
