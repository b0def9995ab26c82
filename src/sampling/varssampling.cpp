#include "sampling/varssampling.h"

#include <cmath>
#include <cstdlib>

namespace pm {

namespace {

std::int32_t wortel(std::int64_t x) { return static_cast<std::int32_t>(std::nearbyint(std::sqrt(static_cast<long double>(x)))); }

// Places d under the limit against the placed dots that ieder hands out; false when it would
// rise above the limit.
template <class Ieder> bool plaats(tposition& d, std::int32_t r, std::int32_t limiet, Ieder ieder)
{
    std::int32_t h = r;
    bool gelukt = true;
    ieder([&](const tposition& e) {
        if (!gelukt || &e == &d || !e.geplaatst)
            return;
        const std::int64_t dx = static_cast<std::int64_t>(d.x) - e.x;
        if (std::llabs(dx) < 2 * r && h - r < e.hoogte) {
            h = e.hoogte + wortel(4LL * r * r - dx * dx);
            if (h > limiet)
                gelukt = false;
        }
    });
    if (gelukt) {
        d.hoogte = h;
        d.geplaatst = true;
    }
    return gelukt;
}

std::int32_t geschaald(std::int32_t h, std::int32_t ruimte, std::int32_t limiet)
{
    return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(h) * ruimte / limiet));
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
    const auto bereik = [&](auto doe) {
        for (std::int32_t j = eerste; j <= laatste; ++j)
            doe(plekken[j]);
    };
    std::int32_t limiet = 2 * r;
    bool mislukt = true;
    while (mislukt) {
        mislukt = false;
        for (std::int32_t i = eerste; i <= laatste; ++i)
            if (!plekken[i].geplaatst && !plaats(plekken[i], r, limiet, bereik))
                mislukt = true;
        limiet += std::max(r, 1);
    }
    for (std::int32_t i = eerste; i <= laatste; ++i) {
        tposition& p = plekken[i];
        if (limiet > hoogte)
            p.hoogte = geschaald(p.hoogte, hoogte, limiet);
        p.y = basislijn - p.hoogte;
    }
}

void stapeldotslijst(std::vector<tposition*>& lijst, std::int32_t basislijn, std::int32_t hoogte,
                     long double schaal, long double offset, std::int32_t n)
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
    std::int32_t limiet = 8;
    if (n > 0) {
        bool mislukt = true;
        while (mislukt) {
            mislukt = false;
            if (aantal <= n)
                n = aantal - 1;
            for (std::int32_t i = 0; i <= n; ++i)
                if (!lijst[i]->geplaatst && !plaats(*lijst[i], r, limiet, alle))
                    mislukt = true;
            limiet += r;
        }
    }
    for (std::int32_t i = std::max(n, 0); i < aantal; ++i) {
        tposition& d = *lijst[i];
        if (d.geplaatst)
            continue;
        std::int32_t h = r;
        std::int32_t hoogste = h;
        alle([&](const tposition& e) {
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

} // namespace pm
