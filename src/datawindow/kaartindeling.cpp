#include "datawindow/kaartindeling.h"

#include <algorithm>

namespace pm {

tkaartmaat kaartindeling(int hoogte, int aantal)
{
    tkaartmaat m;
    // A grid under 50 pixels would hold no row at all, and the pairs would divide by zero.
    m.rijenperkolom = std::max(1, hoogte / 25 - 1);
    const int n = std::max(1, aantal);
    m.kolomparen = (n - 1) / m.rijenperkolom + 1;
    m.eenpaar = m.kolomparen == 1;
    if (m.eenpaar) m.rijenperkolom = n;
    return m;
}

std::optional<tkaartcel> drawgridomhoog(tkaartcel cel, int d, int rijenperkolom, int kolomparen)
{
    cel.row += d;
    if (cel.row < 0) {
        if (cel.col < 2) return std::nullopt;
        cel.col -= 2;
        cel.row = rijenperkolom - 1;
    } else if (cel.row >= rijenperkolom) {
        if (cel.col / 2 + 1 >= kolomparen) return std::nullopt;
        cel.col += 2;
        cel.row = 0;
    }
    return cel;
}

tkaartcel drawgridverplaats(tkaartcel cel, int d, int kolommen, int rijenperkolom, int aantal)
{
    const int col = cel.col + d;
    if (col < 0 || col >= kolommen) return cel;
    cel.col = col;
    if (col == kolommen - 1 && veldindex(col, cel.row, rijenperkolom) >= aantal)
        cel.row = std::max(0, aantal - 1 - (col / 2) * rijenperkolom);
    return cel;
}

std::optional<int> candrag(int x, int row, int col, int links, int rechts)
{
    if (row != 0 || x < 13) return std::nullopt;
    const bool waarde = col % 2 == 1;
    const int linksmarge = waarde ? 7 : 12;
    const int rechtsmarge = waarde ? 4 : 7;
    if (x - links < linksmarge) return col > 0 ? std::optional<int>(col - 1) : std::nullopt;
    if (rechts - x < rechtsmarge) return col;
    return std::nullopt;
}

int kaartlinks(int links, int huidigecol)
{
    if (links % 2 == 0) return links;
    return huidigecol - links > 4 ? links + 1 : links - 1;
}

} // namespace pm
