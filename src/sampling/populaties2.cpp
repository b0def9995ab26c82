/*
 * Builds, edits and lays out a pair of populations that share one kind. vulgmat fills population 1
 * from the settings record, gelijken copies it to population 2 and berekeningen then derives
 * densities and statistics, in that order because each step reads what the previous one wrote. The
 * bars go through the shared stapdichtheid and stapinvers, while Normal takes its statistics
 * straight from the record. populatielayout2 fixes the axes on which balkenbeeld2 draws and from
 * which muiswijziging2 converts back, so both need the same layout and vertical maximum.
 */
#include "sampling/populaties2.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/vars.h"

namespace pm {

void tbalkrij::berekeningen()
{
    // The span starts at bar 0, which is element 80 of balken, so bars shifted below 0 or above 80
    // do not count. The quartiles in kentallen are left alone.
    stapdichtheid(tbalkspan(&(*this)[0], populatiebalken), cumulatief, dichtheid, kentallen, leeg);
}

long double tbalkrij::geefrandom(long double u) const
{
    return stapinvers(cumulatief, dichtheid, u);
}

// Only the sign of stap counts. The densities are not updated, so berekeningen must follow before
// a draw or a label.
void tbalkrij::schuif(int stap)
{
    if (stap > 0) {
        // The ranges overlap, so moving up has to start at the far end; a forward move would
        // overwrite heights before they are read.
        std::move_backward(balken.begin(), balken.end() - 1, balken.end());
        balken.front() = 0;
    } else if (stap < 0) {
        std::move(balken.begin() + 1, balken.end(), balken.begin());
        balken.back() = 0;
    }
}

std::optional<tbalkwijziging> muiswijziging2(std::int32_t x, std::int32_t y, bool bezig, std::int32_t soort,
                                             const tbalkrij& rij, long double schaalmaximum, const tpopulatielayout& l)
{
    // Uniform and Exponential pass this test because here they are held as bars too.
    if (bezig || soort <= populatiesoort2::proporties || soort > populatiesoort2::eigen)
        return std::nullopt;
    if (x <= l.links || x >= l.rechts || l.balkbreedte <= 0 || l.onder <= l.boven)
        return std::nullopt;
    // The right end is excluded, so with populatielayout2 the last pixel before it falls in bar
    // 79.
    const std::int32_t balk = (x - l.links) / l.balkbreedte;
    if (balk < 0 || balk >= populatiebalken)
        return std::nullopt;
    y = std::clamp(y, l.boven, l.onder);
    const long double hoogte = static_cast<long double>(l.onder - y) / static_cast<long double>(l.onder - l.boven) *
                               schaalmaximum;
    if (hoogte == rij[balk])
        return std::nullopt;
    return tbalkwijziging{balk, hoogte};
}

void ttweepopulaties::vulgmat(tdistsampling& r)
{
    // Clearing all bars, also those outside 0..80, keeps heights of the previous kind from
    // shifting into view later. For Normal and Proportions the bars stay 0.
    pop[0].wis();
    pop[1].wis();
    r.schaalmaximum = 0.01L;
    tbalkrij& p = pop[0];
    switch (r.populatiesoort) {
    case populatiesoort2::uniform:
        // Eighty bars of 0.0125 add up to 1, and the scale of 0.05 draws them at a quarter of the
        // axis.
        for (int i = 0; i < 80; ++i)
            p[i] = 0.0125L;
        r.schaalmaximum = 0.05L;
        break;
    case populatiesoort2::exponentieel:
        // The share of an exponential with mean 10 between i/2 and (i + 1)/2. Bar 0 gets about
        // 0.0488. The tail beyond 40 is cut off, so the sum is about 0.982, and stapdichtheid
        // divides by it.
        for (int i = 0; i < 80; ++i)
            p[i] = std::exp(-static_cast<long double>(i) / 20) - std::exp(-static_cast<long double>(i + 1) / 20);
        r.schaalmaximum = 1.4L * p[0];
        break;
    case populatiesoort2::linksscheef:
    case populatiesoort2::rechtsscheef:
    case populatiesoort2::tweetoppen:
    case populatiesoort2::vvorm: {
        // the one-population window numbers these kinds one place further
        const tvorm v = vormvan(r.populatiesoort + static_cast<std::int32_t>(populatiesoort::linksscheef) -
                                static_cast<std::int32_t>(populatiesoort2::linksscheef));
        for (int i = 0; i < 80; ++i) {
            p[i] = v[static_cast<std::size_t>(i)];
            r.schaalmaximum = std::max(r.schaalmaximum, p[i]);
        }
        r.schaalmaximum *= 1.4L;
        break;
    }
    case populatiesoort2::eigen:
        for (int i = 0; i < populatiebalken; ++i)
            p[i] = r.hoogten[static_cast<std::size_t>(i)];
        r.schaalmaximum = r.eigenmaximum;
        break;
    default: break;
    }
    gelijken(r);
    berekeningen(r);
}

// Changes only parameters or heights; berekeningen must follow for the statistics of population 2
// to agree.
void ttweepopulaties::gelijken(tdistsampling& r)
{
    switch (r.populatiesoort) {
    case populatiesoort2::normaal:
        r.normaalgemiddelde2 = r.normaalgemiddelde;
        r.normaalsd2 = r.normaalsd;
        break;
    case populatiesoort2::proporties: r.proportie2 = r.proportie; break;
    default:
        for (int i = 0; i < populatiebalken; ++i)
            pop[1][i] = pop[0][i];
        break;
    }
}

void ttweepopulaties::berekeningen(const tdistsampling& r)
{
    for (tbalkrij& p : pop)
        p.berekeningen();
    // Normal has no bars, so the step above left a mean of 0 and an undefined skewness; the
    // record's parameters replace them.
    if (r.populatiesoort == populatiesoort2::normaal) {
        const long double gem[2] = {r.normaalgemiddelde, r.normaalgemiddelde2};
        const long double sd[2] = {r.normaalsd, r.normaalsd2};
        for (std::size_t i = 0; i < 2; ++i) {
            pop[i].kentallen.gemiddelde = pop[i].kentallen.mediaan = gem[i];
            pop[i].kentallen.sd = sd[i];
            pop[i].kentallen.scheefheid = 0;
        }
    }
}

bool ttweepopulaties::pasbalktoe(int populatie, const tbalkwijziging& w, tdistsampling& r)
{
    tbalkrij& p = pop[static_cast<std::size_t>(populatie)];
    auto& eigen = populatie == 0 ? r.hoogten : r.hoogten2;
    const bool wordteigen = r.populatiesoort != populatiesoort2::eigen;
    // The bar is set before the copying below, so that the stored heights include the edit.
    p[w.balk] = w.hoogte;
    if (wordteigen) {
        r.populatiesoort = populatiesoort2::eigen;
        r.eigenmaximum = r.schaalmaximum;
        for (int i = 0; i < populatiebalken; ++i) {
            eigen[static_cast<std::size_t>(i)] = p[i];
            r.hoogten[static_cast<std::size_t>(i)] = pop[0][i];
        }
    } else {
        eigen[static_cast<std::size_t>(w.balk)] = w.hoogte;
    }
    berekeningen(r);
    return wordteigen;
}

tpopulatielayout populatielayout2(std::int32_t w, std::int32_t h, std::int32_t tekstbreedte, std::int32_t teksthoogte)
{
    tpopulatielayout l;
    // With w = 600 and a text width of 8 a bar is 552 div 81 = 6 pixels wide and the axis runs
    // from 60 to 540. The minimum of 1 keeps the width usable as a divisor in a narrow picture.
    l.balkbreedte = std::max<std::int32_t>((w - 6 * tekstbreedte) / populatiebalken, 1);
    l.links = (w - 80 * l.balkbreedte) / 2;
    l.rechts = l.links + 80 * l.balkbreedte;
    l.onder = h - 3 * teksthoogte;
    l.boven = 2 * teksthoogte;
    return l;
}

std::int32_t balkpixels(long double hoogte, long double schaalmaximum, const tpopulatielayout& l)
{
    // The negated tests also turn a NaN into a bar of 0 pixels.
    if (!(schaalmaximum > 0) || !(l.onder > l.boven))
        return 0;
    // a height from a file may lie far above the scale: it ends at the picture's top
    const long double px = hoogte / schaalmaximum * (l.onder - l.boven);
    if (!(px > 0))
        return 0;
    // onder is the number of pixel rows above the axis line, so the limit ends a bar at row 0 and
    // keeps the result within 32 bits. With onder 252 and boven 32, 1.4 times the scale gives 308
    // pixels, cut to 252.
    return static_cast<std::int32_t>(roundHalfEven(std::min<long double>(px, l.onder)));
}

tbalkenbeeld2 balkenbeeld2(const tbalkrij& rij, long double schaalmaximum, const tpopulatielayout& l,
                           std::int32_t teksthoogte, const ttekstmaat& maat, const QFont& font)
{
    tbalkenbeeld2 b;
    const std::int32_t w = l.balkbreedte;
    // bar i holds the values i/2 .. i/2 + 0.5
    b.schaal = 2.0L * w;
    b.offset = l.links;
    b.lijnen.push_back({l.links, l.onder, l.rechts, l.onder});
    for (int i = 0; i <= 80; i += 2) {
        const std::int32_t x = l.links + i * w;
        // Bar boundary i stands for the value i / 2, so the long ticks carry the labels 0, 10, 20,
        // 30 and 40.
        const bool lang = i % 20 == 0;
        b.lijnen.push_back({x, l.onder, x, l.onder + (lang ? teksthoogte / 2 : teksthoogte / 4)});
        if (lang) {
            const QString t = QString::number(i / 2);
            b.labels.push_back({t, x - maat.breedte(font, t) / 2, l.onder + teksthoogte});
        }
    }
    for (int i = 0; i < populatiebalken; ++i) {
        const std::int32_t h = balkpixels(rij[i], schaalmaximum, l);
        // QRect includes both corner points, hence the two - 1 terms: neighbouring bars do not
        // overlap and the axis line stays free.
        if (h > 0)
            b.balken.emplace_back(QPoint(l.links + i * w, l.onder - h), QPoint(l.links + (i + 1) * w - 1, l.onder - 1));
    }
    return b;
}

tnormaalbereik normaalbereik(const tdistsampling& r)
{
    tnormaalbereik b;
    b.tekenbaar = r.normaalsd > 1e-8L && r.normaalsd2 >= 1e-8L;
    // Means 0 and 2 with spreads 1 and 2 give a range of -4 to 8. The range is filled in even when
    // tekenbaar is false, so test that first.
    b.onder = std::min(r.normaalgemiddelde - 3 * r.normaalsd, r.normaalgemiddelde2 - 3 * r.normaalsd2);
    b.boven = std::max(r.normaalgemiddelde + 3 * r.normaalsd, r.normaalgemiddelde2 + 3 * r.normaalsd2);
    return b;
}

bool opensampling2(const QString& naam)
{
    tleesuitkomst uitkomst{};
    // Reading into a separate object first means that a failed read leaves huidigesampling2
    // untouched.
    auto nieuw = tdistsampling::laadvanbestand(naam, uitkomst);
    if (!nieuw) {
        tdistsampling::meldleesfout(naam, uitkomst);
        return false;
    }
    huidigesampling2 = std::move(nieuw);
    return true;
}

tpopulatielabels populatielabels2(const tpopulatiekentallen& k)
{
    const auto tekst = [](long double x) {
        // Without this a small negative residue such as -0.004 would read "-0.00".
        if (std::fabs(x) < 0.005L)
            x = 0;
        return format(QStringLiteral("%.2f"), {x});
    };
    tpopulatielabels l;
    l.gemiddelde = tekst(k.gemiddelde);
    l.sd = tekst(k.sd);
    l.variantie = tekst(k.sd * k.sd);
    l.scheefheid = k.scheefheid == ongedefinieerd ? QStringLiteral("..") : tekst(k.scheefheid);
    l.iqr = k.iqr == ongedefinieerd ? QStringLiteral("..") : tekst(k.iqr);
    return l;
}

} // namespace pm
