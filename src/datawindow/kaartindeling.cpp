/*
 * Computes the geometry of a grid that lists variables in pairs of columns, an even one for the
 * name and an odd one for the value, filled downwards pair by pair. kaartindeling sets the rows
 * per pair and the number of pairs. The cell movements and kaartautofit take such numbers as
 * arguments and keep no state, so they agree only when given the same layout.
 */
#include "datawindow/kaartindeling.h"

#include <algorithm>

#include "core/setup.h"
#include "core/variabele.h"

namespace pm {

tkaartmaat kaartindeling(int hoogte, int aantal)
{
    tkaartmaat m;
    // A grid under 50 pixels would hold no row at all, and the pairs would divide by zero.
    m.rijenperkolom = std::max(1, hoogte / 25 - 1);
    const int n = std::max(1, aantal);
    // Rounds up: a height of 275 gives 10 rows, and 23 variables then need 22 / 10 + 1 = 3 pairs.
    m.kolomparen = (n - 1) / m.rijenperkolom + 1;
    m.eenpaar = m.kolomparen == 1;
    if (m.eenpaar)
        m.rijenperkolom = n;
    return m;
}

// Stepping past the top or bottom continues in the neighbouring pair, two columns away, so a name
// stays a name and a value a value. Empty when there is no such pair.
std::optional<tkaartcel> drawgridomhoog(tkaartcel cel, int d, int rijenperkolom, int kolomparen)
{
    cel.row += d;
    if (cel.row < 0) {
        if (cel.col < 2)
            return std::nullopt;
        cel.col -= 2;
        cel.row = rijenperkolom - 1;
    } else if (cel.row >= rijenperkolom) {
        if (cel.col / 2 + 1 >= kolomparen)
            return std::nullopt;
        cel.col += 2;
        cel.row = 0;
    }
    return cel;
}

tkaartcel drawgridverplaats(tkaartcel cel, int d, int kolommen, int rijenperkolom, int aantal)
{
    const int col = cel.col + d;
    if (col < 0 || col >= kolommen)
        return cel;
    cel.col = col;
    // With 23 variables in rows of 10, row 7 of column 5 holds nothing, so the cell moves up to
    // row 22 - 2 * 10 = 2.
    if (col == kolommen - 1 && veldindex(col, cel.row, rijenperkolom) >= aantal)
        cel.row = std::max(0, aantal - 1 - (col / 2) * rijenperkolom);
    return cel;
}

std::optional<int> candrag(int x, int row, int col, int links, int rechts)
{
    if (row != 0 || x < 13)
        return std::nullopt;
    const bool waarde = col % 2 == 1;
    const int linksmarge = waarde ? 7 : 12;
    const int rechtsmarge = waarde ? 4 : 7;
    // The result is the column whose right border is dragged, so a hit just inside the left border
    // belongs to the column before.
    if (x - links < linksmarge)
        return col > 0 ? std::optional<int>(col - 1) : std::nullopt;
    if (rechts - x < rechtsmarge)
        return col;
    return std::nullopt;
}

int kaartlinks(int links, int huidigecol)
{
    if (links % 2 == 0)
        return links;
    // An odd left column would cut a pair in two. From 3, current column 8 gives 4 and current
    // column 7 gives 2.
    return huidigecol - links > 4 ? links + 1 : links - 1;
}

std::vector<int> kaartautofit(const tsetup& set, const std::vector<tvariabele*>& toonvars, int rijenperkolom,
                              int tekenbreedte, const std::function<int(const QString&)>& tekstbreedte)
{
    rijenperkolom = std::max(1, rijenperkolom);
    const int n = static_cast<int>(toonvars.size());
    const int paren = std::max(1, (n - 1) / rijenperkolom + 1);
    std::vector<int> breedtes;
    for (int paar = 0; paar < paren; ++paar) {
        int naam = 15;
        int tekens = 4;
        for (int i = paar * rijenperkolom; i < std::min(n, (paar + 1) * rijenperkolom); ++i) {
            const tvariabele& v = *toonvars[static_cast<std::size_t>(i)];
            naam = std::max(naam, tekstbreedte(v.naam));
            if (v.toonlabels == 1 && v.heeftlabels()) {
                tekens = std::max(tekens, v.indeling().labels.maxlengte());
            } else if (v.soort == soortMultiple) {
                tekens = std::max(tekens, v.indeling().opties.maxlengte());
            } else if (v.soort == soortText || v.soort == soortMemo) {
                for (const tpersoon& p : set.personen())
                    tekens = std::max(tekens, static_cast<int>(p.tekst(v).size()));
            }
        }
        breedtes.push_back(naam + 10 + (paar > 0 ? 12 : 0));
        // Four characters at least and thirty at most, so one long text cannot widen the column
        // without limit.
        breedtes.push_back(std::min(tekens, 30) * tekenbreedte);
    }
    return breedtes;
}

} // namespace pm
