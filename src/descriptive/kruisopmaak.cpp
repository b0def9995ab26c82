/*
 * Computes where tables and the chi lines after them go, on one scrolling screen or spread over
 * pages, from measured sizes alone. The functions share no state: each keeps a running y and
 * returns positions in input order. Only the screen layout leaves room under a table with a title;
 * the page layouts ignore heefttitel.
 */
#include "descriptive/kruisopmaak.h"

namespace pm {

namespace {

std::int32_t ruimteonder(const tkruismaat& t)
{
    return t.heefttitel ? 2 * t.regelhoogte : 0;
}

} // namespace

tkruisscherm kruisscherm(std::int32_t titelhoogte, const std::vector<tkruismaat>& tabellen, std::int32_t chiregels,
                         std::int32_t clientbreedte, std::int32_t clienthoogte, std::int32_t buitenhoogte)
{
    tkruisscherm s;
    std::int32_t h = titelhoogte, w = 0;
    for (const tkruismaat& t : tabellen) {
        h += t.hoogte + ruimteonder(t);
        if (t.breedte > w)
            w = t.breedte;
    }
    // The chi lines borrow the last table's line height; without tables they take no room.
    s.chiregelhoogte = tabellen.empty() ? 0 : tabellen.back().regelhoogte;
    h += chiregels * s.chiregelhoogte;

    // Strict: content exactly as wide as the client area still gets the scroll bar.
    if (clientbreedte > w) {
        s.beeldbreedte = clientbreedte;
        s.x0 = (clientbreedte - w) / 2;
    } else {
        s.beeldbreedte = w;
        s.horbalk = true;
    }
    if (clienthoogte > h) {
        // With h 400 and lines of 20, a client height of 500 is kept (420 > 400), but 470 gives
        // buitenhoogte.
        s.beeldhoogte = clienthoogte - 4 * s.chiregelhoogte > h ? clienthoogte : buitenhoogte;
    } else {
        s.beeldhoogte = h;
        s.vertbalk = true;
    }

    // Must add up the same heights as h above, or the chi lines would run past beeldhoogte.
    std::int32_t y = titelhoogte;
    for (const tkruismaat& t : tabellen) {
        s.tabely.push_back(y);
        y += ruimteonder(t) + t.hoogte;
    }
    s.chiy = y;
    return s;
}

tkruispaginas kruispaginas(const std::vector<tkruismaat>& tabellen, std::int32_t chiregels, std::int32_t paginahoogte)
{
    tkruispaginas p;
    std::int32_t pagina = 0, y = 0;
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        // An exact fit stays: on a page of 100, heights 60, 50 and 50 land at 0, then at 0 and 50
        // on the next page.
        if (i > 0 && paginahoogte < y + tabellen[i].hoogte) {
            ++pagina;
            y = 0;
        }
        p.tabellen.push_back({pagina, y});
        y += tabellen[i].hoogte;
    }
    const std::int32_t rij = tabellen.empty() ? 0 : tabellen.back().regelhoogte;
    for (std::int32_t r = 0; r < chiregels; ++r) {
        // A line taller than the page stays at its top instead of leaving an empty page before it.
        if (y > 0 && paginahoogte < y + rij) {
            ++pagina;
            y = 0;
        }
        p.chiregels.push_back({pagina, y});
        y += rij;
    }
    return p;
}

std::vector<tpaginaplek> bulkpaginas(const std::vector<std::int32_t>& hoogtes, std::int32_t h,
                                     std::int32_t paginahoogte)
{
    std::vector<tpaginaplek> plekken;
    std::int32_t pagina = 0, y = 3 * h;
    for (const std::int32_t hoogte : hoogtes) {
        // Never before the first table: it would leave a first page without a table.
        if (!plekken.empty() && y != 0 && y + hoogte > paginahoogte - 2 * h) {
            ++pagina;
            y = 0;
        }
        plekken.push_back({pagina, y});
        // The gap of 3 * h follows each table, so one that opens a later page starts at 0, while
        // the very first starts at 3 * h.
        y = 3 * h + y + hoogte;
    }
    return plekken;
}

} // namespace pm
