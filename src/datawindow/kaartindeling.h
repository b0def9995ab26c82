#pragma once
// The card tray's geometry as plain functions: how the shown variables fill the column pairs,
// which field a cell holds, how the arrow keys move between fields and where a column border
// can be dragged. The window only paints what these decide.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pm {

class tsetup;
class tvariabele;

struct tkaartmaat {
    int rijenperkolom = 1; // fields per column pair, never below 1
    int kolomparen = 1;
    bool eenpaar = true; // one pair: the grid is not stretched and holds exactly the fields
};

// The layout for a card grid of hoogte pixels and aantal shown variables.
tkaartmaat kaartindeling(int hoogte, int aantal);

// The index into the shown variables of cell (col, row).
inline int veldindex(int col, int row, int rijenperkolom)
{
    return (col / 2) * rijenperkolom + row;
}

struct tkaartcel {
    int col = 1;
    int row = 0;
    bool operator==(const tkaartcel&) const = default;
};

// One field up (d −1) or down (d 1), across the pairs; none before the first or after the last.
std::optional<tkaartcel> drawgridomhoog(tkaartcel cel, int d, int rijenperkolom, int kolomparen);
// One pair left (d −2) or right (d 2) while it stays within kolommen; in the last value column
// a row past the last variable becomes the last variable's row.
tkaartcel drawgridverplaats(tkaartcel cel, int d, int kolommen, int rijenperkolom, int aantal);

// The column a press at x in (col, row) resizes, or none; links and rechts are the cell's edges.
std::optional<int> candrag(int x, int row, int col, int links, int rechts);

// The first visible column after a scroll that keeps names and values together.
int kaartlinks(int links, int huidigecol);

// The card columns' widths after autofit, two per pair: a name column as wide as the pair's
// widest name (and a margin), a value column of 4 to 30 characters that only labels, answer
// options and Text or Memo values widen. tekstbreedte measures in the grid's font.
std::vector<int> kaartautofit(const tsetup& set, const std::vector<tvariabele*>& toonvars, int rijenperkolom,
                              int tekenbreedte, const std::function<int(const QString&)>& tekstbreedte);

} // namespace pm
