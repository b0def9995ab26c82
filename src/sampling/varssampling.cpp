#include "sampling/varssampling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>

#include "core/format.h"
#include "core/kwartielen.h"
#include "core/vars.h"

namespace pm {

namespace {

std::int32_t wortel(std::int64_t x)
{
    return static_cast<std::int32_t>(std::nearbyint(std::sqrt(static_cast<long double>(x))));
}

std::int32_t geschaald(std::int32_t h, std::int32_t ruimte, std::int32_t limiet)
{
    return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(h) * ruimte / limiet));
}

// For each dot, the others closer than 2r in x, in index order. plaats rests a dot only on
// those, in that order, so scanning them alone gives the heights of a scan over all dots, while
// a pile of n dots costs n times its neighbours per round instead of n squared. Without the
// lists (lijsten false) it holds only the windows: each dot's neighbours, and the dot itself,
// in order of x.
class tdotburen {
public:
    // False when the lists would hold more than a cap; the caller then scans every dot.
    bool maak(const std::vector<std::int32_t>& xs, std::int32_t r, bool lijsten = true)
    {
        constexpr std::int64_t maxburen = std::int64_t{1} << 24;
        const std::size_t n = xs.size();
        // by x, then by index: the x made unsigned in the high half keeps its order
        std::vector<std::uint64_t> sleutels(n);
        for (std::size_t i = 0; i < n; ++i)
            sleutels[i] = (std::uint64_t{static_cast<std::uint32_t>(xs[i]) ^ 0x80000000U} << 32) | i;
        std::sort(sleutels.begin(), sleutels.end());
        volgorde_.resize(n);
        std::vector<std::int64_t> gesorteerd(n);
        for (std::size_t k = 0; k < n; ++k) {
            volgorde_[k] = static_cast<std::int32_t>(sleutels[k] & 0xFFFFFFFFU);
            gesorteerd[k] = xs[static_cast<std::size_t>(volgorde_[k])];
        }
        // The window of dot i: x in (x_i - 2r, x_i + 2r), empty for r <= 0.
        const std::int64_t reik = 2 * static_cast<std::int64_t>(r);
        vanaf_.assign(n, 0);
        tot_.assign(n, 0);
        begin_.assign(n + 1, 0);
        for (std::size_t i = 0; i < n; ++i) {
            if (reik <= 0)
                continue;
            vanaf_[i] = std::upper_bound(gesorteerd.begin(), gesorteerd.end(), xs[i] - reik) - gesorteerd.begin();
            tot_[i] = std::lower_bound(gesorteerd.begin(), gesorteerd.end(), xs[i] + reik) - gesorteerd.begin();
            begin_[i + 1] = begin_[i] + (tot_[i] - vanaf_[i] - 1);
            if (begin_[i + 1] > maxburen)
                return false;
        }
        lijsten_ = lijsten;
        if (!lijsten)
            return true;
        lijst_.resize(static_cast<std::size_t>(begin_[n]));
        std::vector<std::int64_t> vul(begin_.begin(), begin_.end() - 1);
        // j in rising order joins the list of each neighbour, so every list comes out sorted.
        for (std::size_t j = 0; j < n; ++j)
            for (std::int64_t k = vanaf_[j]; k < tot_[j]; ++k) {
                const std::int32_t i = volgorde_[static_cast<std::size_t>(k)];
                if (static_cast<std::size_t>(i) != j)
                    lijst_[static_cast<std::size_t>(vul[i]++)] = static_cast<std::int32_t>(j);
            }
        return true;
    }
    bool heeftlijsten() const { return lijsten_; }
    template <class Doe> void langs(std::size_t i, Doe doe) const
    {
        for (std::int64_t k = begin_[i]; k < begin_[i + 1]; ++k)
            doe(lijst_[static_cast<std::size_t>(k)]);
    }
    const std::int32_t* begin(std::size_t i) const { return lijst_.data() + begin_[i]; }
    const std::int32_t* end(std::size_t i) const { return lijst_.data() + begin_[i + 1]; }
    // Where dot i's neighbours begin among those of all dots, as the lists hold them; plaats(n)
    // is the number of them all.
    std::int64_t plaats(std::size_t i) const { return begin_[i]; }
    const std::int32_t* vensterbegin(std::size_t i) const { return volgorde_.data() + vanaf_[i]; }
    const std::int32_t* vensterend(std::size_t i) const { return volgorde_.data() + tot_[i]; }

private:
    std::vector<std::int64_t> vanaf_, tot_, begin_;
    std::vector<std::int32_t> volgorde_, lijst_;
    bool lijsten_ = true;
};

// The rounds of a pile: the dots van..tot-1 of alle are tried in index order under a limit that
// rises by stap after each round, until a round places them all. A dot fits when no height its
// scan over the placed neighbours reaches exceeds the limit; that scan changes only when a
// neighbour is placed, so it is kept until then and a round costs little more than a look at
// each waiting dot. Returns the limit after the last round.
std::int32_t stapelinrondes(const std::vector<tposition*>& alle, const tdotburen* buren, std::size_t van,
                            std::size_t tot, std::int32_t r, std::int32_t limiet, std::int32_t stap)
{
    const auto naast = [&](std::size_t i, auto doe) {
        if (buren)
            buren->langs(i, [&](std::int32_t j) { doe(static_cast<std::size_t>(j)); });
        else
            for (std::size_t j = 0; j < alle.size(); ++j)
                doe(j);
    };
    struct tscan {
        bool vuil = true;
        bool geraakt = false;     // some neighbour raised it
        std::int32_t hoogste = 0; // the highest of those raises
        std::int32_t eind = 0;    // the height after the last
    };
    std::vector<tscan> scans(tot > van ? tot - van : 0);
    bool mislukt = true;
    while (mislukt) {
        mislukt = false;
        for (std::size_t i = van; i < tot; ++i) {
            tposition& d = *alle[i];
            if (d.geplaatst)
                continue;
            tscan& s = scans[i - van];
            if (s.vuil) {
                std::int32_t h = r;
                s.geraakt = false;
                naast(i, [&](std::size_t j) {
                    const tposition& e = *alle[j];
                    if (&e == &d || !e.geplaatst)
                        return;
                    const std::int64_t dx = static_cast<std::int64_t>(d.x) - e.x;
                    if (std::llabs(dx) < 2 * r && h - r < e.hoogte) {
                        h = e.hoogte + wortel(4LL * r * r - dx * dx);
                        s.hoogste = s.geraakt ? std::max(s.hoogste, h) : h;
                        s.geraakt = true;
                    }
                });
                s.eind = h;
                s.vuil = false;
            }
            if (s.geraakt && s.hoogste > limiet) {
                mislukt = true;
                continue;
            }
            d.hoogte = s.eind;
            d.geplaatst = true;
            naast(i, [&](std::size_t j) {
                if (j >= van && j < tot)
                    scans[j - van].vuil = true;
            });
        }
        limiet += stap;
    }
    return limiet;
}

// The rise over a neighbour by its distance in x; every neighbour lies closer than 2r.
std::vector<std::int32_t> stijgingen(std::int32_t r)
{
    std::vector<std::int32_t> stijging(static_cast<std::size_t>(std::max(2 * r, 1)));
    for (std::int64_t dx = 0; dx < static_cast<std::int64_t>(stijging.size()); ++dx)
        stijging[static_cast<std::size_t>(dx)] = wortel(4LL * r * r - dx * dx);
    return stijging;
}

// A raise never lowers a scan when every rise is at least r - 1: a neighbour raises a scan
// only from under its height + r. True on whole pixels up to r = 6, the dots the windows draw.
bool heffingenstijgen(const std::vector<std::int32_t>& stijging, std::int32_t r)
{
    return r > 0 && std::all_of(stijging.begin(), stijging.end(), [r](std::int32_t s) { return s >= r - 1; });
}

// stapelinrondes over neighbour lists of distinct dots, with the same rounds, scans and
// heights. A scan rests only on placed neighbours, in index order, so each waiting dot keeps
// its placed neighbours in that order with their heights and the rise over each (from a table
// of the distance): a scan passes no unplaced dot.
std::int32_t stapelinrondesopburen(const std::vector<tposition*>& alle, const tdotburen& buren, std::size_t van,
                                   std::size_t tot, std::int32_t r, std::int32_t limiet, std::int32_t stap)
{
    const std::size_t n = alle.size();
    if (tot <= van || n == 0)
        return limiet;
    const std::vector<std::int32_t> stijging = stijgingen(r);
    const auto stijgingtussen = [&](std::size_t i, std::size_t j) {
        return stijging[static_cast<std::size_t>(std::abs(alle[i]->x - alle[j]->x))];
    };
    struct tbuur {
        std::int32_t index, hoogte, stijging;
    };
    const std::int32_t* lijst = buren.begin(0);
    std::vector<tbuur> geplaatst(static_cast<std::size_t>(buren.end(n - 1) - lijst));
    std::vector<std::int32_t> aantal(tot - van, 0);
    const auto plaatsen = [&](std::size_t j) { return geplaatst.data() + (buren.begin(j) - lijst); };
    for (std::size_t j = van; j < tot; ++j) {
        if (alle[j]->geplaatst)
            continue;
        tbuur* g = plaatsen(j);
        for (const std::int32_t* k = buren.begin(j); k != buren.end(j); ++k) {
            const auto i = static_cast<std::size_t>(*k);
            if (alle[i]->geplaatst)
                g[aantal[j - van]++] = {*k, alle[i]->hoogte, stijgingtussen(i, j)};
        }
    }
    struct tscan {
        bool vuil = true;
        bool geraakt = false;
        std::int32_t hoogste = 0;
        std::int32_t eind = 0;
    };
    std::vector<tscan> scans(tot - van);
    bool mislukt = true;
    while (mislukt) {
        mislukt = false;
        for (std::size_t i = van; i < tot; ++i) {
            if (alle[i]->geplaatst)
                continue;
            tscan& s = scans[i - van];
            if (s.vuil) {
                std::int64_t h = r, hoogste = 0;
                bool geraakt = false;
                const tbuur* g = plaatsen(i);
                const tbuur* eind = g + aantal[i - van];
                for (; g != eind; ++g)
                    if (h - r < g->hoogte) {
                        h = static_cast<std::int64_t>(g->hoogte) + g->stijging;
                        hoogste = geraakt ? std::max(hoogste, h) : h;
                        geraakt = true;
                    }
                s.eind = static_cast<std::int32_t>(h);
                s.hoogste = static_cast<std::int32_t>(hoogste);
                s.geraakt = geraakt;
                s.vuil = false;
            }
            if (s.geraakt && s.hoogste > limiet) {
                mislukt = true;
                continue;
            }
            tposition& d = *alle[i];
            d.hoogte = s.eind;
            d.geplaatst = true;
            const auto zelf = static_cast<std::int32_t>(i);
            for (const std::int32_t* k = buren.begin(i); k != buren.end(i); ++k) {
                const auto j = static_cast<std::size_t>(*k);
                if (j < van || j >= tot || alle[j]->geplaatst)
                    continue;
                tbuur* g = plaatsen(j);
                std::int32_t p = aantal[j - van]++;
                for (; p > 0 && g[p - 1].index > zelf; --p)
                    g[p] = g[p - 1];
                g[p] = {zelf, s.eind, stijgingtussen(i, j)};
                scans[j - van].vuil = true;
            }
        }
        limiet += stap;
    }
    return limiet;
}

// The key of a chain before its first link.
constexpr std::int32_t geen = std::numeric_limits<std::int32_t>::min();

// stapelinrondes where no raise lowers a scan (heffingenstijgen). A scan then stands, after a
// neighbour, at least at the smaller of that neighbour's height + r and its target, so a later
// neighbour whose height + r lies at or under the largest such value so far never raises it.
// Each waiting dot keeps only the placed neighbours that still could, in index order, with
// the scan's state after each: a newly placed neighbour is scanned from its own place on, and
// the rounds never scan a dot again.
std::int32_t stapelinrondesopketens(const std::vector<tposition*>& alle, const tdotburen& buren, std::size_t van,
                                    std::size_t tot, std::int32_t r, std::int32_t limiet, std::int32_t stap,
                                    const std::vector<std::int32_t>& stijging)
{
    const std::size_t n = alle.size();
    if (tot <= van || n == 0)
        return limiet + stap;
    // No raise lowers the scan, so its highest raise is where it stands: a dot fits when its
    // scan stands at or under the limit (unraised it stands at r, under every limit).
    struct tschakel {
        std::int32_t index, drempel, doel;
        std::int32_t sleutel; // the largest min(drempel, doel) up to here
        std::int32_t hoogte;  // the scan's height after this neighbour
    };
    const auto volg = [](const tschakel& vorige, tschakel& e) {
        e.hoogte = vorige.hoogte < e.drempel ? e.doel : vorige.hoogte;
        e.sleutel = std::max(vorige.sleutel, std::min(e.drempel, e.doel));
    };
    // Each chain gets the room of its neighbour list, left unwritten: a chain is read only up
    // to its length, and most of that room is never used.
    const auto ketens = std::make_unique_for_overwrite<tschakel[]>(static_cast<std::size_t>(buren.plaats(n)));
    const auto keten = [&](std::size_t j) { return ketens.get() + buren.plaats(j); };
    std::vector<std::int32_t> lengte(tot - van, 0);
    // A copy of each chain's last link, the state of its whole scan, kept close together since
    // most new neighbours join at the end; an empty chain has the state before any neighbour.
    const tschakel leeg{-1, 0, 0, geen, r};
    std::vector<tschakel> laatste(tot - van, leeg);
    std::vector<char> wacht(n, 0);
    std::vector<std::int32_t> xs(n);
    for (std::size_t i = 0; i < n; ++i)
        xs[i] = alle[i]->x;
    // neighbour i, placed at height h, joins the chain of the waiting dot j before its end
    const auto voegtussen = [&](std::size_t j, tschakel nieuw) {
        tschakel* g = keten(j);
        std::int32_t& m = lengte[j - van];
        std::int32_t p = m;
        while (p > 0 && g[p - 1].index > nieuw.index)
            --p;
        const tschakel& vorige = p > 0 ? g[p - 1] : leeg;
        if (nieuw.drempel <= vorige.sleutel)
            return;
        volg(vorige, nieuw);
        // the links behind it that can still raise move up behind it; each is read before the
        // write that may cover it
        tschakel e = g[p];
        g[p] = nieuw;
        std::int32_t w = p + 1;
        for (std::int32_t t = p; t < m; ++t) {
            const tschakel volgende = t + 1 < m ? g[t + 1] : e;
            if (e.drempel > g[w - 1].sleutel) {
                volg(g[w - 1], e);
                g[w++] = e;
            }
            e = volgende;
        }
        m = w;
        laatste[j - van] = g[m - 1];
    };
    // ... or anywhere; most join at the end, which only needs the copy of the last link
    const auto voegin = [&](std::size_t j, std::size_t i, std::int32_t h) {
        tschakel& z = laatste[j - van];
        tschakel nieuw{static_cast<std::int32_t>(i), h + r,
                       h + stijging[static_cast<std::size_t>(std::abs(xs[i] - xs[j]))], 0, 0};
        if (nieuw.index < z.index) {
            voegtussen(j, nieuw);
            return;
        }
        if (nieuw.drempel <= z.sleutel)
            return;
        volg(z, nieuw);
        keten(j)[lengte[j - van]++] = nieuw;
        z = nieuw;
    };
    std::vector<std::int32_t> wachtend;
    std::vector<char> staat(n);
    for (std::size_t i = 0; i < n; ++i)
        staat[i] = alle[i]->geplaatst ? 1 : 0;
    const bool vooraf = std::find(staat.begin(), staat.end(), 1) != staat.end();
    for (std::size_t j = van; j < tot; ++j)
        if (!staat[j]) {
            wacht[j] = 1;
            wachtend.push_back(static_cast<std::int32_t>(j));
            if (vooraf)
                for (const std::int32_t* k = buren.vensterbegin(j); k != buren.vensterend(j); ++k)
                    if (staat[static_cast<std::size_t>(*k)])
                        voegin(j, static_cast<std::size_t>(*k), alle[static_cast<std::size_t>(*k)]->hoogte);
        }
    while (true) {
        std::size_t blijft = 0;
        for (const std::int32_t w : wachtend) {
            const auto i = static_cast<std::size_t>(w);
            const std::int32_t h = laatste[i - van].hoogte;
            if (h > limiet) {
                wachtend[blijft++] = w;
                continue;
            }
            alle[i]->hoogte = h;
            alle[i]->geplaatst = true;
            wacht[i] = 0;
            for (const std::int32_t* k = buren.vensterbegin(i); k != buren.vensterend(i); ++k)
                if (wacht[static_cast<std::size_t>(*k)])
                    voegin(static_cast<std::size_t>(*k), i, h);
        }
        limiet += stap;
        if (blijft == 0)
            return limiet;
        wachtend.resize(blijft);
    }
}

// Piles of these dots go by chains (stapelinrondesopketens), which need only the windows.
bool stapeltinketens(std::int32_t r)
{
    return heffingenstijgen(stijgingen(r), r);
}

// The rounds of dots van … tot: by chains or over the neighbour lists where buren could be made
// (the dots are distinct there), else the full scan.
std::int32_t stapelbereik(const std::vector<tposition*>& alle, const tdotburen& buren, bool metburen, std::size_t van,
                          std::size_t tot, std::int32_t r)
{
    if (!metburen)
        return stapelinrondes(alle, nullptr, van, tot, r, 2 * r, std::max(r, 1));
    if (buren.heeftlijsten())
        return stapelinrondesopburen(alle, buren, van, tot, r, 2 * r, std::max(r, 1));
    return stapelinrondesopketens(alle, buren, van, tot, r, 2 * r, r, stijgingen(r));
}

} // namespace

void stapeldots(std::int32_t basislijn, std::int32_t hoogte, std::int32_t eerste, std::int32_t laatste,
                std::vector<tposition>& plekken, std::int32_t r)
{
    eerste = std::max(eerste, 0);
    laatste = std::min<std::int32_t>(laatste, static_cast<std::int32_t>(plekken.size()) - 1);
    if (eerste > laatste)
        return;
    for (std::int32_t i = eerste; i <= laatste; ++i) {
        plekken[i].geplaatst = false;
        plekken[i].hoogte = 0;
        plekken[i].y = 0;
    }
    std::vector<tposition*> alle;
    std::vector<std::int32_t> xs;
    for (std::int32_t i = eerste; i <= laatste; ++i) {
        alle.push_back(&plekken[i]);
        xs.push_back(plekken[i].x);
    }
    tdotburen buren;
    const bool metburen = buren.maak(xs, r, !stapeltinketens(r));
    const std::int32_t limiet = stapelbereik(alle, buren, metburen, 0, alle.size(), r);
    for (std::int32_t i = eerste; i <= laatste; ++i) {
        tposition& p = plekken[i];
        if (limiet > hoogte)
            p.hoogte = geschaald(p.hoogte, hoogte, limiet);
        p.y = basislijn - p.hoogte;
    }
}

std::int32_t stapeldotspaar(std::vector<tposition>& eerste, std::vector<tposition>& tweede, std::int32_t r)
{
    for (auto* rij : {&eerste, &tweede})
        for (tposition& p : *rij) {
            p.geplaatst = false;
            p.hoogte = 0;
        }
    std::vector<tposition*> alle;
    std::vector<std::int32_t> xs;
    for (auto* rij : {&eerste, &tweede})
        for (tposition& p : *rij) {
            alle.push_back(&p);
            xs.push_back(p.x);
        }
    tdotburen buren;
    const bool metburen = buren.maak(xs, r, !stapeltinketens(r));
    std::int32_t hoogste = 0;
    std::size_t begin = 0;
    for (auto* rij : {&eerste, &tweede}) {
        stapelbereik(alle, buren, metburen, begin, begin + rij->size(), r);
        begin += rij->size();
        for (const tposition& p : *rij)
            hoogste = std::max(hoogste, p.hoogte);
    }
    return hoogste;
}

void stapeldotslijst(std::vector<tposition*>& lijst, std::int32_t basislijn, std::int32_t hoogte, long double schaal,
                     long double offset, std::int32_t n)
{
    constexpr std::int32_t r = 4;
    const auto alle = [&](auto doe) {
        for (tposition* e : lijst)
            doe(*e);
    };
    for (tposition* p : lijst) {
        p->geplaatst = false;
        p->hoogte = 0;
        p->x = static_cast<std::int32_t>(std::nearbyint(p->waarde * schaal + offset));
    }
    const auto aantal = static_cast<std::int32_t>(lijst.size());
    std::vector<std::int32_t> xs;
    for (const tposition* p : lijst)
        xs.push_back(p->x);
    tdotburen buren;
    const bool metburen = buren.maak(xs, r);
    const auto rond = [&](std::int32_t i, auto doe) {
        if (metburen)
            buren.langs(i, [&](std::int32_t j) { doe(*lijst[j]); });
        else
            alle(doe);
    };
    std::int32_t limiet = 8;
    if (n > 0) {
        if (aantal <= n)
            n = aantal - 1;
        limiet = stapelinrondes(lijst, metburen ? &buren : nullptr, 0, static_cast<std::size_t>(std::max(n + 1, 0)), r,
                                limiet, r);
    }
    for (std::int32_t i = std::max(n, 0); i < aantal; ++i) {
        tposition& d = *lijst[i];
        if (d.geplaatst)
            continue;
        std::int32_t h = r;
        std::int32_t hoogste = h;
        rond(i, [&](const tposition& e) {
            if (&e == &d || !e.geplaatst)
                return;
            const std::int64_t dx = static_cast<std::int64_t>(d.x) - e.x;
            if (std::llabs(dx) < 2 * r && h - r < e.hoogte) {
                h = e.hoogte + wortel(4LL * r * r - dx * dx);
                hoogste = std::max(hoogste, h);
            }
        });
        d.hoogte = hoogste;
        d.geplaatst = true;
        limiet = std::max(limiet, hoogste);
    }
    for (tposition* p : lijst) {
        if (limiet > hoogte)
            p->hoogte = geschaald(p->hoogte, hoogte, limiet);
        p->y = basislijn - p->hoogte;
    }
}

tsortlist::tsortlist() : kentallen(std::make_unique<tuitkomst>()), kentallenkopie(std::make_unique<tuitkomst>()) {}

std::vector<tposition*> tsortlist::posities() const
{
    std::vector<tposition*> p;
    p.reserve(items_.size());
    for (const auto& e : items_)
        p.push_back(e.get());
    return p;
}

void tsortlist::sorteer()
{
    if (count() > 1)
        sorteer(0, count() - 1);
}

void tsortlist::sorteer(std::int32_t lo, std::int32_t hi)
{
    const auto w = [this](std::int32_t k) { return items_[static_cast<std::size_t>(k)]->waarde; };
    const long double spil = w(lo + (hi - lo) / 2);
    std::int32_t i = lo;
    std::int32_t j = hi;
    do {
        while (w(i) < spil)
            ++i;
        while (spil < w(j))
            --j;
        if (i <= j) {
            std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        sorteer(lo, j);
    if (i < hi)
        sorteer(i, hi);
}

void tsortlist::invoegen(std::unique_ptr<tposition> item)
{
    const long double v = item->waarde;
    if (items_.empty() || !(v < items_.back()->waarde)) {
        items_.push_back(std::move(item));
        return;
    }
    std::int32_t lo = 0;
    std::int32_t hi = count() - 1;
    std::int32_t mid = 0;
    bool gelijk = false;
    while (lo <= hi) {
        mid = lo + (hi - lo) / 2;
        const long double m = items_[static_cast<std::size_t>(mid)]->waarde;
        if (m == v) {
            gelijk = true;
            break;
        }
        if (v <= m)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    items_.insert(items_.begin() + (gelijk ? mid : lo), std::move(item));
}

void tsortlist::leegmaken()
{
    items_.clear();
    kentallenkopie->geldig = false;
}

void tsortlist::berekenkentallen()
{
    tuitkomst& k = *kentallen;
    const std::int32_t n = count();
    const auto v = [this](std::int32_t i) { return items_[static_cast<std::size_t>(i)]->waarde; };
    k.aantal = n;
    k.som = k.kwadratensom = k.derdemachten = k.vierdemachten = k.absafwijkingen = k.kwadratenabs = 0;
    k.minimum = ongedefinieerd;
    k.maximum = -ongedefinieerd;
    for (std::int32_t i = 0; i < n; ++i) {
        k.som += v(i);
        k.minimum = std::min(k.minimum, v(i));
        k.maximum = std::max(k.maximum, v(i));
    }
    k.successen = k.som >= 0 && k.som < 100000 ? static_cast<std::int32_t>(roundHalfEven(k.som)) : 0;
    k.gemiddelde = n < 1 ? ongedefinieerd : k.som / n;
    for (std::int32_t i = 0; i < n; ++i) {
        const long double d = v(i) - k.gemiddelde;
        k.kwadratensom += d * d;
        k.kwadratenabs += d * d;
        k.derdemachten += d * d * d;
        k.vierdemachten += d * d * d * d;
        k.absafwijkingen += std::fabs(d);
    }
    if (n == 0) {
        k.q1 = k.mediaan = k.q3 = k.sd = k.minimum = k.maximum = ongedefinieerd;
        k.scheefheid = k.kurtosis = k.absafwijkingen = ongedefinieerd;
        return;
    }
    k.sd = n < 2 ? ongedefinieerd : std::sqrt(k.kwadratensom / (n - 1));
    k.minimum = v(0);
    k.maximum = v(n - 1);
    if (n == 1) {
        k.q1 = k.q3 = k.mediaan = v(0);
        k.scheefheid = k.kurtosis = k.absafwijkingen = ongedefinieerd;
        return;
    }
    // Levene's within sum: with two values both absolute deviations are equal, so it is 0.
    k.kwadratenabs -= k.absafwijkingen * k.absafwijkingen / n;
    if (n == 2) {
        k.q1 = v(0);
        k.q3 = v(1);
        k.mediaan = (v(0) + v(1)) / 2;
        k.scheefheid = k.kurtosis = ongedefinieerd;
        return;
    }
    const tkwartielen q = kwartielen(0, n - 1, v, kwartielmetmediaan());
    k.q1 = q.kwartiel1;
    k.mediaan = q.mediaan;
    k.q3 = q.kwartiel3;
    if (k.kwadratensom == 0) {
        k.scheefheid = k.kurtosis = ongedefinieerd;
        return;
    }
    const long double m = n;
    k.derdemachten = std::sqrt(m) * k.derdemachten / (std::sqrt(k.kwadratensom) * k.kwadratensom);
    k.scheefheid = std::sqrt(m * (m - 1)) / (m - 2) * k.derdemachten;
    k.vierdemachten = m * k.vierdemachten / (k.kwadratensom * k.kwadratensom) - 3;
    k.kurtosis = n < 4 ? ongedefinieerd : (m - 1) / ((m - 2) * (m - 3)) * ((m + 1) * k.vierdemachten + 6);
}

void tsortlist::kopieerkentallen()
{
    const tuitkomst& a = *kentallen;
    tuitkomst& b = *kentallenkopie;
    b.aantal = a.aantal;
    b.minimum = a.minimum;
    b.maximum = a.maximum;
    b.gemiddelde = a.gemiddelde;
    b.mediaan = a.mediaan;
    b.scheefheid = a.scheefheid;
    b.kurtosis = a.kurtosis;
    b.sd = a.sd;
    b.q1 = a.q1;
    b.q3 = a.q3;
    b.som = a.som;
    b.kwadratensom = a.kwadratensom;
    b.derdemachten = a.derdemachten;
    b.vierdemachten = a.vierdemachten;
    b.absafwijkingen = a.absafwijkingen;
    b.kwadratenabs = a.kwadratenabs;
    b.ztoets = a.ztoets;
    b.ttoets = a.ttoets;
    b.chitoets = a.chitoets;
    b.successen = a.successen;
}

long double tuitkomst2::fverhouding()
{
    fwaarde = sd1 * sd1 / (sd2 * sd2);
    return fwaarde;
}

long double tuitkomst2::tgepoold()
{
    gepooldevariantie = ((n1 - 1) * sd1 * sd1 + (n2 - 1) * sd2 * sd2) / (n1 + n2 - 2);
    tpooled = (gemiddelde1 - gemiddelde2) / std::sqrt(gepooldevariantie * (1.0L / n1 + 1.0L / n2));
    return tpooled;
}

long double tuitkomst2::twelch()
{
    tongepoold = (gemiddelde1 - gemiddelde2) / std::sqrt(sd1 * sd1 / n1 + sd2 * sd2 / n2);
    return tongepoold;
}

long double tuitkomst2::berekenchikwadraat()
{
    const long double groot = static_cast<long double>(n1) + n2;
    totaalsuccessen = successen1 + successen2;
    totaalmislukkingen = static_cast<std::int32_t>(n1 + n2) - totaalsuccessen;
    const long double s = totaalsuccessen;
    const long double f = totaalmislukkingen;
    const auto cel = [](long double waargenomen, long double verwacht) {
        const long double d = waargenomen - verwacht;
        return d * d / verwacht;
    };
    long double chi = 0;
    if (totaalsuccessen >= 1)
        chi += cel(successen1, s * n1 / groot) + cel(successen2, s * n2 / groot);
    if (totaalmislukkingen > 0)
        chi += cel(n1 - successen1, f * n1 / groot) + cel(n2 - successen2, f * n2 / groot);
    chikwadraat = chi;
    return chi;
}

long double rangsom(const tsortlist& lijst1, const tsortlist& lijst2)
{
    std::int32_t i = 0;
    std::int32_t j = 0;
    long double w = 0;
    while (i < lijst1.count() || j < lijst2.count()) {
        const bool over1 = i < lijst1.count();
        const bool over2 = j < lijst2.count();
        const long double a = over1 ? lijst1[i].waarde : ongedefinieerd;
        const long double b = over2 ? lijst2[j].waarde : ongedefinieerd;
        if (over1 && (!over2 || b >= a)) {
            w += i + j + 1;
            ++i;
        } else {
            ++j;
        }
    }
    return w;
}

} // namespace pm
