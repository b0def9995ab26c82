/*
 * Turns a pair of samples and its statistic into pixel positions, bars, counts and label texts.
 * Values pass through one linear mapping to pixels, so dots, bars and separators agree as long as
 * the caller hands in the same scale and offset. For the bar view staafbin2 picks the bin and
 * telstaven2 counts per sample; staafas2 derives the axis maximum from all elements, while staven2
 * builds bars from the visible ones only. No state is kept here: zetdots2 writes positions into
 * the pair, schuiven2 updates the separators and the grabbed pointer, and the other functions only
 * return results.
 */
#include "sampling/paren2band.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "sampling/paren2.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

// A value for which pixelvan yields no pixel lands on 0, so callers need no failure path of their
// own.
std::int32_t pixel(long double waarde, long double schaal, long double offset)
{
    return pixelvan(waarde * schaal + offset).value_or(0);
}

QString getal(long double x)
{
    return heeftwaarde(x) ? format(QStringLiteral("%2.2f"), {x}) : QString();
}

QString procent2(long double aandeel)
{
    return format(QStringLiteral("%.2f"), {aandeel * 100}) + QStringLiteral("%");
}

} // namespace

void zetdots2(tuitkomst& paar, bool proporties, std::int32_t basislijn, std::int32_t ruimte, std::int32_t r,
              long double schaal, long double offset)
{
    auto& een = paar.waarden;
    auto& twee = paar.waarden2;
    for (auto* rij : {&een, &twee})
        for (tposition& p : *rij) {
            p.x = pixel(p.waarde, schaal, offset);
            p.geplaatst = false;
        }
    std::int32_t hoogste = 0;
    if (proporties) {
        // Both samples share these two running heights, which is what puts sample 2 on top of
        // sample 1. With r = 3 the dots of one column get heights 3, 9, 15 and so on, each a full
        // diameter above the last.
        std::array<std::int32_t, 2> kolom{r, r};
        for (auto* rij : {&een, &twee})
            for (tposition& p : *rij) {
                std::int32_t& h = kolom[p.waarde > 0.5L ? 1 : 0];
                p.hoogte = h;
                p.geplaatst = true;
                hoogste = std::max(hoogste, h);
                h += 2 * r;
            }
    } else {
        hoogste = stapeldotspaar(een, twee, r);
    }
    for (auto* rij : {&een, &twee})
        for (tposition& p : *rij) {
            // The scale is common to the whole pair, so relative heights survive: with a highest
            // dot of 200 and a room of 100, height 50 becomes 25. The test against 0 keeps the
            // division valid when ruimte is negative.
            if (hoogste > ruimte && hoogste > 0)
                p.hoogte =
                    static_cast<std::int32_t>(roundHalfEven(static_cast<long double>(ruimte) * p.hoogte / hoogste));
            p.y = basislijn - p.hoogte;
        }
}

// With onder = 0 and boven = 40 a Normal value of 10 gives 10 * 80 / 40 = bin 20, 39.9 gives bin
// 79, and 40 itself has no bin. An empty or reversed range has no bins at all. For the other kinds
// 3.7 falls in bin 7; a proportion element of 0 goes to bin 0 and one of 1 to bin 2.
std::int32_t staafbin2(long double waarde, bool normaal, long double onder, long double boven)
{
    long double b = -1;
    if (normaal) {
        if (!(boven > onder) || waarde < onder || waarde >= boven)
            return -1;
        b = std::trunc((waarde - onder) * 80 / (boven - onder));
    } else {
        b = std::trunc(2 * waarde);
    }
    // A NaN fails both comparisons and an infinite value fails one, so neither reaches the integer
    // cast. Callers may index the 82 counters with any result that is not negative.
    return b >= 0 && b <= 81 ? static_cast<std::int32_t>(b) : -1;
}

tstaaftelling2 telstaven2(const tuitkomst& paar, bool normaal, long double onder, long double boven,
                          bool alleenzichtbaar)
{
    tstaaftelling2 t;
    for (int s = 0; s < 2; ++s)
        for (const tposition& p : s == 0 ? paar.waarden : paar.waarden2) {
            if (alleenzichtbaar && !p.zichtbaar)
                continue;
            const std::int32_t b = staafbin2(p.waarde, normaal, onder, boven);
            if (b >= 0)
                (s == 0 ? t.een : t.twee)[static_cast<std::size_t>(b)] += 1;
        }
    return t;
}

// Hidden elements are counted too, so the axis keeps its maximum while elements appear one by one.
// Proportions takes the total size, which no column can exceed, and needs no binning.
std::int32_t staafas2(const tuitkomst& paar, bool proporties, bool normaal, long double onder, long double boven)
{
    if (proporties)
        return staafmaximum2(static_cast<std::int32_t>(paar.waarden.size() + paar.waarden2.size()));
    const tstaaftelling2 t = telstaven2(paar, normaal, onder, boven, false);
    std::int32_t grootste = 0;
    for (std::size_t b = 0; b < t.een.size(); ++b)
        grootste = std::max(grootste, t.een[b] + t.twee[b]);
    return staafmaximum2(grootste);
}

std::vector<tstaaf2> staven2(const tuitkomst& paar, const tstaafvraag2& v)
{
    std::vector<tstaaf2> staven;
    const tstaaftelling2 t = telstaven2(paar, v.normaal, v.onder, v.boven, true);
    // With maximum 25 and an axis height of 200 pixels, 10 elements make a bar of 80. A maximum
    // below 1 counts as 1 to avoid dividing by 0.
    const auto pixels = [&](std::int32_t n) {
        return static_cast<std::int32_t>(
            roundHalfEven(static_cast<long double>(n) * v.ashoogte / std::max(v.maximum, 1)));
    };
    const long double breedte = v.normaal ? (v.boven - v.onder) / 80 : 0.5L;
    for (std::size_t b = 0; b < t.een.size(); ++b) {
        const std::array<std::int32_t, 2> n{t.een[b], t.twee[b]};
        if (n[0] + n[1] == 0)
            continue;
        std::int32_t links = 0, rechts = 0;
        if (v.proporties) {
            const std::int32_t midden = pixel(b == 0 ? 0 : 1, v.schaal, v.offset);
            // The integer halving rounds down, so the right edge is computed from the full width
            // instead of midden + half. With populatiebalk 5 the bar runs from midden - 7 to
            // midden + 8 and keeps its width of 15.
            const std::int32_t half = 3 * v.populatiebalk / 2;
            links = midden - half;
            rechts = midden - half + 3 * v.populatiebalk;
        } else {
            const long double van = v.normaal ? v.onder + static_cast<long double>(b) * breedte
                                              : static_cast<long double>(b) / 2;
            links = pixel(van, v.schaal, v.offset);
            rechts = pixel(van + breedte, v.schaal, v.offset);
        }
        // The foot starts on the axis line and rises by the height of sample 1, so the bar of
        // sample 2 begins where the first one ends.
        std::int32_t voet = v.basislijn;
        for (int s = 0; s < 2; ++s) {
            if (n[static_cast<std::size_t>(s)] == 0)
                continue;
            const std::int32_t h = pixels(n[static_cast<std::size_t>(s)]);
            TColor kleur = s == 0 ? 0x000080 : 0x00FF00;
            if (v.proporties)
                kleur = b == 0 ? (s == 0 ? 0x0000C1 : 0x0000FF) : (s == 0 ? 0x008000 : 0x00FF00);
            // QRect includes both corner points, hence the - 1 on the right and bottom:
            // neighbouring bars and stacked parts then share no pixels. The max keeps a bar at
            // least one pixel wide when both edges round to the same pixel.
            staven.push_back({QRect(QPoint(links, voet - h), QPoint(std::max(rechts - 1, links), voet - 1)), kleur});
            voet -= h;
        }
    }
    return staven;
}

ttabel2x2 tabel2x2(const tuitkomst2& paar)
{
    ttabel2x2 t;
    const std::int32_t n1 = paar.n1, n2 = paar.n2, n = n1 + n2;
    const std::int32_t a = paar.successen1, b = paar.successen2;
    t.aantal[0] = {n1 - a, a, n1};
    t.aantal[1] = {n2 - b, b, n2};
    t.aantal[2] = {n - a - b, a + b, n};
    for (std::size_t rij = 0; rij < 2; ++rij)
        for (std::size_t kolom = 0; kolom < 2; ++kolom) {
            const long double totaal = t.aantal[2][kolom];
            // Expected count is column total times row total over the grand total. With sizes 6
            // and 15 and 2 and 7 successes, the success cell of row one is 9 * 6 / 21, shown as
            // 2.6. An empty pair gives 0 instead of a division by 0.
            const long double verwacht = n > 0 ? totaal * t.aantal[rij][2] / n : 0;
            t.verwacht[rij][kolom] = format(QStringLiteral("%.1f"), {verwacht});
        }
    return t;
}

tpaarlabels2 paarlabels2(const tuitkomst2* paar)
{
    tpaarlabels2 l;
    if (!paar) {
        for (auto& r : l.numeriek)
            r = {QStringLiteral(".."), QStringLiteral("..")};
        for (auto& r : l.proporties)
            r = {QStringLiteral(".."), QStringLiteral("..")};
        return l;
    }
    const tuitkomst2& p = *paar;
    const auto gemiddeld = [](long double x) {
        return heeftwaarde(x) ? format(QStringLiteral("%.2f"), {x}) : QString();
    };
    // The variance is not stored in the pair but squared from the standard deviation; the test
    // comes first so that an undefined deviation gives an empty text.
    const auto kwadraat = [](long double sd) { return heeftwaarde(sd) ? getal(sd * sd) : QString(); };
    l.numeriek[0] = {QString::number(p.n1), QString::number(p.n2)};
    l.numeriek[1] = {gemiddeld(p.gemiddelde1), gemiddeld(p.gemiddelde2)};
    l.numeriek[2] = {getal(p.sd1), getal(p.sd2)};
    l.numeriek[3] = {kwadraat(p.sd1), kwadraat(p.sd2)};
    l.numeriek[4] = {getal(p.mediaan1), getal(p.mediaan2)};
    l.numeriek[5] = {getal(p.tpooled), QString()};
    l.numeriek[6] = {getal(p.tongepoold), QString()};
    l.numeriek[7] = {getal(p.rangsomw), QString()};
    l.numeriek[8] = {getal(p.fwaarde), QString()};
    l.numeriek[9] = {getal(p.levene), QString()};
    l.proporties[0] = {gemiddeld(p.gemiddelde1), gemiddeld(p.gemiddelde2)};
    l.proporties[1] = {QString::number(p.successen1), QString::number(p.successen2)};
    l.proporties[2] = {getal(p.zverschil), QString()};
    l.proporties[3] = {getal(p.chikwadraat), QString()};
    return l;
}

tschuifdelen2 schuiven2(t_schuif& onder, t_schuif& boven, t_schuif*& gesleept, long double minimum, long double maximum,
                        long double schaal, long double offset,
                        const std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten, const tverdeling& nul)
{
    // Only the values trade places, so the grabbed pointer must move to the other separator to
    // keep following the value under the mouse. Swapping before clamping means both end up in
    // order, and the pixels are renewed below.
    if (onder.waarde > boven.waarde) {
        std::swap(onder.waarde, boven.waarde);
        if (gesleept == &onder)
            gesleept = &boven;
        else if (gesleept == &boven)
            gesleept = &onder;
    }
    for (t_schuif* s : {&onder, &boven}) {
        // std::clamp requires minimum <= maximum, which the caller must guarantee.
        s->waarde = std::clamp(s->waarde, minimum, maximum);
        s->pixel = pixel(s->waarde, schaal, offset);
    }
    tschuifdelen2 d;
    for (const auto& p : uitkomsten) {
        if (!p->zichtbaar || !heeftwaarde(p->waarde))
            continue;
        ++d.geteld;
        // A statistic equal to a separator belongs to the part on its left. With separators at -2
        // and 2, the value -2 counts as left, 2 as middle and 2.1 as right.
        d.aantal[p->waarde <= onder.waarde ? 0 : p->waarde <= boven.waarde ? 1 : 2] += 1;
    }
    const long double links = nul.kanstot(onder.waarde);
    const long double rechts = 1 - nul.kanstot(boven.waarde);
    // The middle share is the remainder, so the three shares add up to 1 apart from rounding.
    d.theorie = {links, 1 - links - rechts, rechts};
    for (std::size_t i = 0; i < 3; ++i) {
        d.theorietekst[i] = procent2(d.theorie[i]);
        // Without counted pairs the observed texts stay empty, which also avoids dividing by 0.
        if (d.geteld > 0)
            d.waargenomentekst[i] = procent2(static_cast<long double>(d.aantal[i]) / d.geteld);
    }
    onder.aantal1 = d.aantal[0];
    boven.aantal1 = d.aantal[2];
    onder.aandeel2 = d.theorie[0];
    boven.aandeel2 = d.theorie[2];
    return d;
}

// From step 5 the height is interpolated linearly between 4 and aslijn. With aslijn = 104, step 5
// gives 4, step 7 gives (2 * 104 + 3 * 4) / 5 = 44 and step 10 gives 104.
std::int32_t statistiekval2(std::int32_t s, std::int32_t aslijn)
{
    if (s < 5)
        return 4;
    return ((s - 5) * aslijn + (10 - s) * 4) / 5;
}

} // namespace pm
