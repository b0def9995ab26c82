#pragma once
// The frequency tree of a grid as the tree window shows it: measured, laid out and turned into
// a list of drawing steps that painting only carries out. The grid's name editors, when it has
// them, are placed, filled and shown over the branch names while the steps are made.
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "probability/frektabel.h"
#include "probability/varsboom.h"

class QPainter;

namespace pm {

// The widest branch name of this branch and everything below it.
std::int32_t maxbreedte(const tbranch& tak, const tboomcanvas& canvas);
// The spacing ("ww") and the box width of the grid's tree.
void meetboom(tfrektabel& rooster, const tboomcanvas& canvas);

struct tfrekboomindeling {
    std::int32_t bladbreedte = 0, boombreedte = 0;
    std::int32_t beeldbreedte = 0, beeldhoogte = 0;
    std::int32_t eenheid = 0;                    // h, the height of "h"
    bool horizontaal = false, verticaal = false; // the scroll bars
};

// Measures the tree and sets the root's span for a scroll box of the given size.
tfrekboomindeling frekboomindeling(tfrektabel& rooster, const tboomcanvas& canvas, std::int32_t vakbreedte,
                                   std::int32_t vakhoogte);

struct tfrekstap {
    enum soort_t : std::uint8_t { vakstap, tekststap, lijnstap };
    soort_t soort = vakstap;
    // vak: the rounded box's corners; tekst: x1, y1 the top left; lijn: the two ends.
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString tekst;
    QColor achtergrond; // behind a text
};
using tfrektekening = std::vector<tfrekstap>;

// " n " with a blank before the last three digits from 1000 on.
QString frekaantaltekst(std::int32_t aantal);
// The edge label of a child with the branch percentages on.
QString frekpercentage(std::int32_t kind, std::int32_t ouder);

// A name typed for a category (1 to 7): the grid's name and that of every branch of the category,
// so that a redraw shows what was typed.
void zetcategorienaam(tfrektabel& rooster, std::int32_t categorie, const QString& naam);

// The steps of a branch and everything below it (the branch's span and top already set).
void tekentak(tbranch& tak, tfrektabel& rooster, const tboomcanvas& canvas, std::int32_t h, std::int32_t verschuiving,
              tfrektekening& stappen);
// The steps of the whole tree, laid out by frekboomindeling.
tfrektekening tekenfrekboom(tfrektabel& rooster, const tboomcanvas& canvas, const tfrekboomindeling& indeling);
// Carries the steps out on a white picture, with the canvas's font.
void schilderfrekboom(QPainter& p, const tfrektekening& stappen, const tboomcanvas& canvas);

} // namespace pm
