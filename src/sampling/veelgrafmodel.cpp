/*
 * Runs the dancing samples without painting anything itself: it counts a population per group,
 * draws simple random samples from it and paces the fall of the dots. Data enters through neemset
 * and kiesvariabele, berekenpopulatie turns it into populatielijst and the two matrices, and
 * volgendestap refills the sample matrix at each step. Timer2Timer converts clock time into frames
 * until rondvalaf ends the fall, and pauzetik releases the run after the pause. The flags
 * timer2aan and pauzeert hold the run back; zettimer1 derives timer1aan from them, so it has to
 * follow a change of either. The free functions at the top compute dot, band and box plot
 * positions.
 */
#include "sampling/veelgrafmodel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

#include "core/format.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/vars.h"
#include "descriptive/pixels.h"
#include "platform/random.h"

namespace pm {

std::int32_t dotinterval(std::int32_t n)
{
    // F is the frame count of the whole fall: 5 dots give 2000 / 50 = 40 ms per frame, 30 dots
    // 4000 / 300, rounded to 13.
    const long double F = 10.0L * std::max<std::int32_t>(n, 1);
    if (n < 10)
        return static_cast<std::int32_t>(roundHalfEven(2000 / F));
    if (n < 100)
        return static_cast<std::int32_t>(roundHalfEven(4000 / F));
    // For 1500 dots 6000 / 15000 rounds to 0, so the interval is held at 1 ms.
    return std::max<std::int32_t>(static_cast<std::int32_t>(roundHalfEven(6000 / F)), 1);
}

std::int32_t schaalmaximum(std::int32_t n, long double p)
{
    const long double np = n * p;
    // With n 100 and p 0.5 this is 50 + 4 * 5 + 3 = 73. The lower bound 0 keeps the root defined
    // if p comes out slightly above 1.
    return naarpixel(np + 4 * std::sqrt(std::max<long double>(np * (1 - p), 0))) + 3;
}

std::int32_t valy(std::int32_t rest, std::int32_t tx, std::int32_t doty)
{
    if (rest < 5)
        return 2 * tx;
    // The weights add up to 5, so rest 5 still gives 2 tx and rest 9 stops a fifth short of the
    // place; the dot gets there once it counts as landed. With tx 13 and doty 226, rest 7 gives (2
    // * 226 + 3 * 26) / 5 = 106.
    return ((rest - 5) * doty + (10 - rest) * 2 * tx) / 5;
}

// Works in passes over the list: each pass places the dots that fit under the limit, and the limit
// grows after the last pass too. Two dots at the same x get heights 4 and 12; the second has to
// wait for the pass with limit 12, and 16 is returned.
std::int32_t zetdots(std::vector<tdansdot>& dots, std::int32_t onder, std::int32_t boven)
{
    const std::int32_t r = dotdiameter / 2;
    for (auto& d : dots) {
        d.geplaatst = false;
        d.hoogte = 0;
    }
    // Round(sqrt(64 - dx²)) for dx 0..7: the height of a dot resting on the flank of one dx off.
    std::array<std::int32_t, dotdiameter> flank{};
    for (std::int32_t dx = 0; dx < dotdiameter; ++dx)
        flank[static_cast<std::size_t>(dx)] = static_cast<std::int32_t>(
            roundHalfEven(std::sqrt(static_cast<long double>(dotdiameter * dotdiameter - dx * dx))));
    // A dot meets only the placed dots of the 15 pixel columns around it; each dot keeps those in
    // list order. Its height rises with every neighbour it meets, so it fits under a limit exactly
    // when its height without one does. That height is kept with the steps that made it; a
    // neighbour placed later changes it only when the dot's height at that neighbour's place in
    // the list lets the two meet.
    std::map<std::int32_t, std::vector<std::size_t>> alle;
    for (std::size_t k = 0; k < dots.size(); ++k)
        alle[dots[k].x].push_back(k);
    // -1 marks a height that still has to be computed, or computed again.
    std::vector<std::int32_t> nodig(dots.size(), -1);
    std::vector<std::vector<std::size_t>> buren(dots.size());
    std::vector<std::vector<std::pair<std::size_t, std::int32_t>>> spoor(dots.size());
    const auto hoogte = [&](std::size_t k) {
        const tdansdot& d = dots[k];
        auto& s = spoor[k];
        s.clear();
        std::int32_t h = r;
        for (std::size_t j : buren[k]) {
            const tdansdot& e = dots[j];
            const std::int32_t dx = d.x - e.x;
            if (h - r < e.hoogte) {
                // The flank is at least 4 and h was below e.hoogte + 4, so a meeting always raises
                // h. The index stays within 0..7 because buren holds only dots less than a
                // diameter away.
                h = e.hoogte + flank[static_cast<std::size_t>(dx < 0 ? -dx : dx)];
                s.emplace_back(j, h);
            }
        }
        return h;
    };
    // The height of dot k before the neighbours from list place j on.
    const auto hoogtevoor = [&](std::size_t k, std::size_t j) {
        const auto& s = spoor[k];
        auto it = std::lower_bound(s.begin(), s.end(), j, [](const auto& a, std::size_t b) { return a.first < b; });
        return it == s.begin() ? r : std::prev(it)->second;
    };
    std::int32_t limiet = dotdiameter;
    bool ok = false;
    while (!ok) {
        ok = true;
        for (std::size_t k = 0; k < dots.size(); ++k) {
            tdansdot& d = dots[k];
            if (d.geplaatst)
                continue;
            if (nodig[k] < 0)
                nodig[k] = hoogte(k);
            if (nodig[k] > limiet) {
                ok = false;
                continue;
            }
            d.hoogte = nodig[k];
            d.geplaatst = true;
            for (auto it = alle.lower_bound(d.x - dotdiameter + 1); it != alle.end() && it->first < d.x + dotdiameter;
                 ++it)
                for (std::size_t j : it->second) {
                    if (dots[j].geplaatst)
                        continue;
                    auto& b = buren[j];
                    // Sorted by list place and not by moment of placing, since the height depends
                    // on the order in which the neighbours are met.
                    b.insert(std::lower_bound(b.begin(), b.end(), k), k);
                    if (nodig[j] >= 0 && hoogtevoor(j, k) - r < d.hoogte)
                        nodig[j] = -1;
                }
        }
        limiet += r;
    }
    const std::int32_t H = onder - boven;
    // The limit ends at least a radius above the highest centre. With H 12 and limit 16, heights 4
    // and 12 become 3 and 9; dots scaled this way may overlap.
    if (H < limiet)
        for (auto& d : dots)
            d.hoogte = static_cast<std::int32_t>(
                roundHalfEven(static_cast<long double>(d.hoogte) * H / static_cast<long double>(limiet)));
    for (auto& d : dots)
        d.y = onder - d.hoogte;
    return limiet;
}

tbanden bandgeometrie(std::int32_t hoogte, std::int32_t th, std::int32_t tx, std::int32_t groepen, bool staaf, bool box)
{
    tbanden r;
    const std::int32_t g = std::max<std::int32_t>(groepen, 1);
    // With height 400, th 20, tx 13 and two groups, b is (400 - 20 - 26) / 2 = 177. Bars alone
    // then give y 374 and i 151; bars with box plots give y 335 and i 125, which leaves room for
    // the boxes below the lines.
    r.b = naarpixel(static_cast<long double>(hoogte - th - 2 * tx) / g);
    if (staaf && box) {
        r.y = hoogte - 5 * tx;
    } else if (!staaf) {
        // Box plots alone need at most 4 tx per group, so the bands are capped and centred in the
        // full height: b 52 and y 252 for the same sizes.
        r.b = std::min(r.b, 4 * tx);
        r.y = g * r.b + (hoogte - g * r.b) / 2;
    } else {
        r.y = g * r.b + th;
    }
    r.i = box ? r.b - 4 * tx : r.b - 2 * tx;
    return r;
}

std::int32_t populatieboxy(std::int32_t base, std::int32_t g, std::int32_t tx, bool staaf)
{
    if (!staaf)
        return base - 3 * tx + 5;
    // Beside bars the box hangs below its line. Group 0 keeps more distance than the others: with
    // tx 13, 44 pixels against 22.
    return g == 0 ? base + 3 * tx + 5 : base + tx + 9;
}

std::int32_t sampleboxy(std::int32_t base, std::int32_t g, std::int32_t tx, std::int32_t th, bool staafofdots)
{
    if (!staafofdots)
        return base - 2 * th;
    return g == 0 ? base + 3 * tx + 5 : base + tx + 9;
}

std::int32_t tdansschaal::x(long double v) const
{
    // With ends 50 and 450 and a range of 0 to 10, the value 2.5 lands on 50 + 2.5 * 40 = 150.
    return naarpixel(links + (v - minimum) * deling(rechts - links, maximum - minimum));
}

long double tdansschaal::klassebreedte() const
{
    return deling(rechts - links, std::max<std::int32_t>(klassen, 1));
}

QRect tdansschaal::staaf(std::int32_t c, std::int32_t base, std::int32_t telling, std::int32_t inner, std::int32_t top,
                         std::int32_t extra) const
{
    const long double cw = klassebreedte();
    const std::int32_t x1 = naarpixel(links + c * cw);
    // Same formula as the left edge of class c + 1, so neighbouring bars meet without a gap
    // however the edges round.
    const std::int32_t x2 = naarpixel(links + (c + 1) * cw) + extra;
    // A count of 5 with base 300, inner 120 and top 20 ends at y 270. A count above top rises
    // beyond inner, as nothing clips it here.
    const std::int32_t y = naarpixel(base - static_cast<long double>(telling) * inner / std::max<std::int32_t>(top, 1));
    return QRect(QPoint(x1, y), QPoint(x2, base));
}

std::int32_t tdansschaal::tekstx(std::int32_t c, std::int32_t tekstbreedte) const
{
    // The bar's centre less half the text: class 1 with width 40, links 50 and a text of 10 gives
    // (120 + 100 - 10) / 2 = 105.
    return naarpixel(((2 * c + 1) * klassebreedte() + 2 * links - tekstbreedte) / 2);
}

tboxplot boxplotlijnen(const ttelgeg& s, std::int32_t y, std::int32_t tx, const tdansschaal& schaal)
{
    tboxplot b;
    // The whiskers run to the extremes themselves; no value is set apart as an outlier.
    const std::int32_t xmin = schaal.x(s.minimum), xq1 = schaal.x(s.kwartiel1), xme = schaal.x(s.mediaan);
    const std::int32_t xq3 = schaal.x(s.kwartiel3), xmax = schaal.x(s.maximum);
    b.links = QLine(xmin, y, xq1, y);
    b.rechts = QLine(xq3, y, xmax, y);
    b.eindmin = QLine(xmin, y - tx / 2, xmin, y + tx / 2);
    b.eindmax = QLine(xmax, y - tx / 2, xmax, y + tx / 2);
    b.doos = QRect(QPoint(xq1, y - tx), QPoint(xq3, y + tx));
    b.mediaan = QLine(xme, y - tx, xme, y + tx);
    return b;
}

tveelgrafmodel::tveelgrafmodel(std::int32_t geheugenlengte) : stand(*this, danssnelheden(), 0), geheugen(geheugenlengte)
{
}

tveelgrafmodel::~tveelgrafmodel() = default;

// Everything that refers to cases of the previous data set is dropped. Its selection is not put
// back here, so herstelselectie has to run before this call, while the kept selection still
// belongs to it.
void tveelgrafmodel::neemset(tsetup* s)
{
    set_ = s;
    variabele_ = nullptr;
    indeling_.reset();
    populatieklaar = false;
    populatielijst.clear();
    populatiemat.groepen.clear();
    steekproefmat.groepen.clear();
    dots.clear();
    bewaarselectie(bewaardeselectie_, s);
}

void tveelgrafmodel::herstelselectie()
{
    if (set_)
        pm::herstelselectie(bewaardeselectie_, *set_);
}

void tveelgrafmodel::selecteeralles()
{
    if (set_)
        pm::selecteeralles(bewaardeselectie_, *set_);
}

void tveelgrafmodel::kiesvariabele(tvariabele* v, std::unique_ptr<tindeling> ind)
{
    variabele_ = v;
    indeling_ = std::move(ind);
    // Until berekenpopulatie has run again, volgendestap draws nothing.
    populatieklaar = false;
}

bool tveelgrafmodel::boxplotmogelijk() const
{
    return variabele_ && (variabele_->soort == soortNumber || variabele_->soort == soortInteger);
}

void tveelgrafmodel::nieuweklassen(std::unique_ptr<tindeling> ind)
{
    herstelselectie();
    // Remembered samples were counted in the old classes and do not fit the new ones.
    maakschoon();
    indeling_ = std::move(ind);
    populatieklaar = false;
    berekenpopulatie();
    nieuwesteekproef = true;
    geheugen.leeg();
}

std::int32_t tveelgrafmodel::groepen() const
{
    return set_ ? std::max<std::int32_t>(set_->groepen, 1) : 1;
}

void tveelgrafmodel::berekenpopulatie()
{
    if (!set_ || !variabele_ || !indeling_)
        return;
    tsetup& s = *set_;
    std::size_t i = 0;
    // A Multiple-response variable has no value to count, so no case takes part.
    const bool meerkeuze = variabele_->soort == soortMultiple;
    for (tpersoon& p : s.personen()) {
        bool geldig = false;
        // Reads the kept selection, because geselecteerd itself is overwritten here and by every
        // sample drawn.
        if (!meerkeuze && i < bewaardeselectie_.size() && bewaardeselectie_[i]) {
            long double x = 0;
            geldig = s.geefgetal(*variabele_, p, x);
            if (geldig)
                p.zetwerkwaarde1(x);
        }
        p.geselecteerd = geldig ? 1 : 0;
        ++i;
    }
    s.wisstatistiek();
    const std::int32_t G = groepen();
    const std::int32_t klassen = std::max<std::int32_t>(indeling_->vast.aantal, 0);
    populatiemat.groepen.clear();
    steekproefmat.groepen.clear();
    // Both matrices and dots get one entry per group, so one index g serves all three.
    dots.assign(static_cast<std::size_t>(G), {});
    for (std::int32_t g = 0; g < G; ++g) {
        populatiemat.groepen.push_back(std::make_unique<ttelgeg>(klassen));
        steekproefmat.groepen.push_back(std::make_unique<ttelgeg>(klassen));
    }
    telpopulatie(s, populatiemat.groepen, *indeling_, maxklassetelling, populatielijst, maxfractie);
    populatieklaar = true;
}

void tveelgrafmodel::legdotsuit(std::int32_t g, const tdansschaal& schaal, std::int32_t onder, std::int32_t boven)
{
    if (g < 0 || static_cast<std::size_t>(g) >= steekproefmat.groepen.size())
        return;
    const ttelgeg& S = *steekproefmat.groepen[static_cast<std::size_t>(g)];
    auto& d = dots[static_cast<std::size_t>(g)];
    d.assign(S.gevallen ? S.gevallen->size() : 0, {});
    // Dot k belongs to case k of the sample list, which is also the order of falling. The x values
    // must be set first, since zetdots stacks by them.
    for (std::size_t k = 0; k < d.size(); ++k)
        d[k].x = schaal.x((*S.gevallen)[k]->werkwaarde1());
    zetdots(d, onder, boven);
}

void tveelgrafmodel::maakschoon()
{
    geheugen.leeg();
}

std::int32_t tveelgrafmodel::geland() const
{
    if (tekeningklaar)
        return omvang;
    // At dotteller 47 four dots have landed, and valindex gives 4, the fifth dot, at frame 7 of
    // its fall.
    return std::min(omvang, dotteller / dotframes);
}

std::int32_t tveelgrafmodel::valindex() const
{
    if (tekeningklaar || !timer2aan)
        return -1;
    const std::int32_t j = dotteller / dotframes;
    return j < omvang ? j : -1;
}

void tveelgrafmodel::zettimer1()
{
    // While dots fall or the pause after them lasts, the run waits for them.
    timer1aan = stand.bezig && stand.timeraan && !timer2aan && !pauzeert;
}

bool tveelgrafmodel::StartbuttonClick()
{
    const bool ok = stand.begin();
    zettimer1();
    return ok;
}

bool tveelgrafmodel::startsimuleren()
{
    const std::int32_t n = steekproefgrootte;
    // Samples are drawn without replacement, so each group needs at least n cases.
    for (const auto& P : populatiemat.groepen) {
        if (!P || n > P->aantal) {
            melding(QStringLiteral("Not enough observations in group"));
            return false;
        }
    }
    if (populatiemat.groepen.empty()) {
        melding(QStringLiteral("Not enough observations in group"));
        return false;
    }
    if (opties.dotplot && n > maxdots) {
        melding(QStringLiteral("Too many dots at most 1500"));
        return false;
    }
    maakschoon();
    geheugen.index = 0;
    return true;
}

void tveelgrafmodel::stopsimuleren()
{
    // A fall in progress runs to its end.
    timer1aan = false;
}

void tveelgrafmodel::SpeedButton0Click(std::int32_t tag)
{
    // Pressing the speed already in use acts as the interrupt button.
    if (tag == stand.snelheid) {
        stand.onderbrbuttonClick();
    } else {
        stand.kiessnelheid(tag);
    }
    zettimer1();
}

void tveelgrafmodel::volgendestap(bool)
{
    // A Next outside a run would draw from summaries that Classes and Divide replace.
    if (!stand.bezig || !set_ || !populatieklaar)
        return;
    const std::int32_t n = steekproefgrootte;
    omvang = n;
    RandomGenerator& toeval = programRandom();
    for (std::size_t g = 0; g < populatiemat.groepen.size() && g < steekproefmat.groepen.size(); ++g) {
        const ttelgeg& P = *populatiemat.groepen[g];
        ttelgeg& S = *steekproefmat.groepen[g];
        const std::int32_t N = P.aantal;
        const auto geval = [&](std::int32_t k) { return populatielijst[static_cast<std::size_t>(P.eerste + k)]; };
        // Marks the smaller part: n cases when n is at most half of N, otherwise all of them less
        // N - n. For N 10 and n 8 two are unmarked. A random try thus hits a usable case at least
        // about half the time, and the retry loops stay short.
        if (N / 2 < n) {
            for (std::int32_t k = 0; k < N; ++k)
                geval(k)->geselecteerd = 1;
            for (std::int32_t m = 0; m < N - n; ++m) {
                tpersoon* p;
                do
                    p = geval(static_cast<std::int32_t>(toeval.below(static_cast<std::uint64_t>(N))));
                while (!p->geselecteerd);
                p->geselecteerd = 0;
            }
        } else {
            for (std::int32_t k = 0; k < N; ++k)
                geval(k)->geselecteerd = 0;
            for (std::int32_t m = 0; m < n; ++m) {
                tpersoon* p;
                do
                    p = geval(static_cast<std::int32_t>(toeval.below(static_cast<std::uint64_t>(N))));
                while (p->geselecteerd);
                p->geselecteerd = 1;
            }
        }
        if (!S.gevallen)
            S.gevallen = std::make_unique<tgevallenlijst>();
        S.gevallen->clear();
        for (std::int32_t k = 0; k < N; ++k)
            if (geval(k)->geselecteerd)
                S.gevallen->push_back(geval(k));
        std::int32_t grootste = 0;
        S.vul(*S.gevallen, 0, static_cast<std::int32_t>(S.gevallen->size()) - 1, *indeling_, grootste);
        // The list was gathered in population order; shuffled, its dots fall in random order.
        S.schud();
    }
    set_->wisstatistiek();
    // Stores a copy, because the next step refills steekproefmat in place.
    if (opties.geheugen)
        geheugen.bewaar(std::make_unique<ttelgegmat>(steekproefmat));
    nieuwesteekproef = true;
    // All fall state is set before the drawing hook runs, as geland and valindex depend on it.
    // timer2aan goes on only afterwards, so that picture has no falling dot yet.
    tekeningklaar = stand.snelheid == 2 || !opties.dotplot;
    timer2aan = false;
    pauzeert = false;
    dotteller = 0;
    interval = dotinterval(n);
    vorigetik = simklok();
    roep(tekensample);
    if (!tekeningklaar)
        timer2aan = true;
    zettimer1();
}

void tveelgrafmodel::Timer2Timer()
{
    if (!timer2aan)
        return;
    const std::int64_t nu = simklok();
    // Late ticks catch up: 40 ms at an interval of 13 advance 3 frames. A tick counts for at least
    // one frame.
    const std::int64_t k = std::max<std::int64_t>(
        1, roundHalfEven(static_cast<long double>(nu - vorigetik) / std::max<std::int32_t>(interval, 1)));
    vorigetik = nu;
    if (dotteller + k >= static_cast<std::int64_t>(dotframes) * omvang) {
        rondvalaf();
        return;
    }
    // Taken before the counter moves, so the hook adds only the dots landed in this tick.
    const std::int32_t van = geland();
    dotteller += static_cast<std::int32_t>(k);
    if (tekenval)
        tekenval(van);
}

void tveelgrafmodel::rondvalaf()
{
    // Without a fall there is nothing to end, and a second call cannot restart the pause.
    if (!timer2aan)
        return;
    // The picture stays a second; a single-shot pause, so the program answers meanwhile.
    dotteller = dotframes * omvang;
    tekeningklaar = true;
    timer2aan = false;
    pauzeert = true;
    pauzetot = simklok() + landingspauze;
    zettimer1();
    roep(tekensample);
}

bool tveelgrafmodel::pauzetik()
{
    if (!pauzeert)
        return true;
    // The timer may fire early; the window can then wait for pauzerest once more.
    if (simklok() < pauzetot)
        return false;
    pauzeert = false;
    zettimer1();
    return true;
}

std::int64_t tveelgrafmodel::pauzerest() const
{
    return std::max<std::int64_t>(pauzetot - simklok(), 0);
}

} // namespace pm
