/*
 * Computes where the parts of the two-factor pictures go, without painting anything. anova2rooster
 * divides the sample picture into cells with one common value range, so that equal values lie
 * equally far into their cells. meansindeling lays out the cell means as lines: it takes the
 * vertical range from meansbereik, fixes the pixel mapping and the category positions, and builds
 * the points last because they use both. Both layouts get their range through rondbereik, which
 * widens a range without length so that a scale can divide by it.
 */
#include "resampling/anovatwee.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"

namespace pm {

namespace {

std::int32_t rond(long double x)
{
    const std::optional<std::int32_t> p = pixelvan(x);
    return p ? *p : (x < 0 ? -16000 : 16000);
}

// A round range over [lo, hi]; an empty or unscalable range keeps its own ends, one unit apart.
void rondbereik(long double lo, long double hi, long double& minimum, long double& maximum, std::int32_t& intervallen)
{
    long double start = lo, tweede = hi;
    std::int32_t aantal = 1;
    try {
        schaalbereik(3, lo, hi, start, tweede, aantal);
    } catch (const std::exception&) {
        start = lo;
        tweede = hi;
        aantal = 1;
    }
    minimum = start;
    maximum = start + aantal * (tweede - start);
    intervallen = std::max(aantal, 1);
    // The callers divide by maximum - minimum. A range of 7 to 7 that is still empty here becomes
    // 6.5 to 7.5, with the value in the middle.
    if (!(maximum > minimum)) {
        minimum = lo - 0.5L;
        maximum = lo + 0.5L;
        intervallen = 1;
    }
}

long double celeffect(const t_twoanova& m, std::int32_t i, std::int32_t j)
{
    return m.rijeffecten[static_cast<std::size_t>(i)] + m.kolomeffecten[static_cast<std::size_t>(j)] +
           m.interactie[m.cel(i, j)];
}

} // namespace

tanova2vorm anova2vorm(std::int32_t kolom)
{
    switch (kolom % 3) {
    case 0: return tanova2vorm::cirkel;
    case 1: return tanova2vorm::vierkant;
    default: return tanova2vorm::ruit;
    }
}

// Shapes repeat after three columns and the fill tells the repeats apart: columns 0 and 3 are both
// circles, the first filled and the other not.
bool anova2gevuld(std::int32_t kolom)
{
    return kolom < 3;
}

// With breedte 600, hoogte 500, h = 10, marge 60, three rows and four columns, a cell is 520 / 4 =
// 130 wide and 450 / 3 = 150 high. The 20 pixels left over are halved, so links is 70 and the grid
// ends at 590. Pixels lost in the whole-number division of the width are shared between both sides
// in the same way.
tanova2rooster anova2rooster(const t_twoanova& m, std::int32_t breedte, std::int32_t hoogte, std::int32_t h,
                             std::int32_t marge)
{
    tanova2rooster g;
    const std::int32_t r = std::max(m.rijen, 1), c = std::max(m.kolommen, 1);
    g.boven = 5 * h;
    g.rijhoogte = (hoogte - 5 * h) / r;
    g.kolombreedte = (breedte - marge - 2 * h) / c;
    g.links = (breedte - marge - c * g.kolombreedte) / 2 + marge;

    long double minimum = 0, maximum = 0;
    std::int32_t intervallen = 1;
    // The range leaves the effects out, so an effect shows as a displacement along the same scale
    // in each cell.
    rondbereik(m.mu - 2.5L * m.sigma, m.mu + 2.5L * m.sigma, minimum, maximum, intervallen);

    for (std::int32_t i = 0; i < r; ++i)
        for (std::int32_t j = 0; j < c; ++j) {
            tanova2cel cel;
            cel.x = g.links + j * g.kolombreedte;
            cel.y = g.boven + i * g.rijhoogte;
            cel.mu = m.mu + celeffect(m, i, j);
            cel.as.minimum = minimum;
            cel.as.maximum = maximum;
            cel.as.intervallen = intervallen;
            cel.as.links = cel.x + h;
            cel.as.rechts = cel.x + g.kolombreedte - h;
            cel.as.schaal = (cel.as.rechts - cel.as.links) / (maximum - minimum);
            cel.as.offset = cel.as.rechts - cel.as.schaal * maximum;
            cel.aslijn = cel.y + g.rijhoogte - 2 * h;
            cel.boven = cel.y + 2 * h;
            cel.knop = QPoint(cel.x + g.kolombreedte + 4, cel.y + 28);
            g.cellen.push_back(cel);
        }
    for (std::int32_t j = 0; j < c; ++j)
        g.kolommidden.push_back(g.links + j * g.kolombreedte + g.kolombreedte / 2);
    for (std::int32_t i = 0; i < r; ++i) {
        // Multiplying before halving keeps the odd pixel: with a row height of 151, row 1 has its
        // centre at 453 / 2 = 226 below the top, not 3 * 75 = 225.
        const std::int32_t y = g.boven + ((2 * i + 1) * g.rijhoogte) / 2 - h;
        g.rijlabely.push_back(y);
        // Below the row's mean, which the button would otherwise cover.
        g.rijknoppen.push_back(QPoint(g.links - 5, y + 3 * h));
    }
    return g;
}

QString anova2mutekst(const t_twoanova& m, std::int32_t i, std::int32_t j)
{
    return format(QStringLiteral("µ    = %.3f "), {m.mu + celeffect(m, i, j)});
}

QString anova2effecttekst(long double effect)
{
    return format(QStringLiteral("Separators = %.3f"), {effect});
}

void meansbereik(const t_twoanova& m, long double& minimum, long double& maximum)
{
    // Without cell means both ends stay 0, and rondbereik still receives a defined range.
    long double lo = 0, hi = 0;
    if (!m.celgemiddelden.empty()) {
        lo = *std::min_element(m.celgemiddelden.begin(), m.celgemiddelden.end());
        hi = *std::max_element(m.celgemiddelden.begin(), m.celgemiddelden.end());
    }
    std::int32_t intervallen = 1;
    rondbereik(lo, hi, minimum, maximum, intervallen);
}

tmeansindeling meansindeling(const t_twoanova& m, std::int32_t breedte, std::int32_t hoogte, std::int32_t labelbreedte,
                             std::int32_t labelhoogte)
{
    tmeansindeling d;
    meansbereik(m, d.minimum, d.maximum);
    d.links = labelbreedte + 20;
    d.boven = labelhoogte;
    d.onder = hoogte - 3 * labelhoogte;
    // The slope is negative because pixels count downwards. With boven 15, onder 295 and a range
    // of 4 to 8, a is -70 and b is 575, so a mean of 6 lands on 155, halfway.
    d.a = (d.boven - d.onder) / (d.maximum - d.minimum);
    d.b = d.onder - d.a * d.minimum;

    // When kleurlijnen is set, the columns stand along the x axis and each row is a line in its
    // own colour; otherwise the rows stand there and each column is a black line.
    const bool kolommenopas = m.kleurlijnen;
    const std::int32_t r = m.rijen, c = m.kolommen;
    const std::int32_t categorieen = kolommenopas ? c : r;
    // Dividing by one more than the number of categories keeps the first off the axis and the last
    // off the right edge: three categories over 400 pixels stand 100, 200 and 300 from links.
    for (std::int32_t p = 1; p <= categorieen; ++p)
        d.categoriex.push_back(d.links + rond(static_cast<long double>(breedte - d.links) * p / (categorieen + 1)));
    d.ytitel = kolommenopas ? QStringLiteral("Mean rows") : QStringLiteral("Mean columns");
    d.xtitel = kolommenopas ? QStringLiteral("Columns") : QStringLiteral("Rows");

    // In both orientations the shape follows the column and the colour the row, so a cell keeps
    // its look when the axes swap, apart from the fill. celgemiddelden must hold a mean for each
    // cell.
    const auto punt = [&](std::int32_t i, std::int32_t j, std::int32_t x) {
        tmeanspunt p;
        p.plek = QPoint(x, rond(m.celgemiddelden[m.cel(i, j)] * d.a + d.b));
        p.vorm = anova2vorm(j);
        p.kleur = i;
        p.gevuld = kolommenopas ? anova2gevuld(j) : true;
        return p;
    };
    if (kolommenopas) {
        for (std::int32_t i = 0; i < r; ++i) {
            tmeanslijn l;
            l.kleur = i;
            for (std::int32_t j = 0; j < c; ++j)
                l.punten.push_back(punt(i, j, d.categoriex[static_cast<std::size_t>(j)]));
            d.lijnen.push_back(l);
        }
    } else {
        for (std::int32_t j = 0; j < c; ++j) {
            tmeanslijn l;
            l.kleur = -1;
            for (std::int32_t i = 0; i < r; ++i)
                l.punten.push_back(punt(i, j, d.categoriex[static_cast<std::size_t>(i)]));
            d.lijnen.push_back(l);
        }
    }
    return d;
}

} // namespace pm
