#pragma once
// The table-and-tree tool's pictures of its two-way table: a tree of three levels (the grand
// total, the first split variable's margins, the joint counts) and a grouped bar diagram that
// splits the table in the same order. The tree splits by the table's columns first, or by its
// rows once flipped.
//
// Geometry is computed by plain functions over text measures (knoopbreedte, plaatsboom,
// boomdiagramindeling); painting draws what they placed. Positions are 64-bit, since a table
// handed over or downloaded may have so many leaves that s x R x C leaves the int32 range;
// the bitmap is capped at boommaximum pixels a side and nodes beyond it are not drawn.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tekstmaat.h"

class QPainter;

namespace pm {

class tvulmat;
class tboomtabel;

// The largest side of the tree's bitmap: what every platform can make and paint.
inline constexpr std::int64_t boommaximum = 32767;

class tmybranch {
public:
    std::vector<std::unique_ptr<tmybranch>> takken; // owned
    long double telling = 0;
    QString label;
    std::int64_t xpos = 0; // centre of the box
    std::int64_t ypos = 0; // top of the box

    // The widest label of this node and its descendants.
    int labelbreedte(const QFont& font, const ttekstmaat& maat) const;
    // The node, its branches, its descendants and the percentages, in the painter's font.
    void teken(QPainter& canvas, const tboomtabel& boom) const;
};

// The texts the tree writes.
QString knooplabeltekst(const tmybranch& knoop);
QString knooptellingtekst(const tmybranch& knoop);
// On the branch from ouder to kind; empty when the parent's count is not positive.
QString overgangstekst(const tmybranch& ouder, const tmybranch& kind);
// Under a leaf; "..." when the root's count is not positive.
QString resultaattekst(const tmybranch& blad, const tmybranch& wortel);

class tboomtabel {
public:
    std::unique_ptr<tmybranch> wortel;
    std::uint8_t omgedraaid = 0; // off: columns first, on: rows first
    std::int32_t knoopbreedte = 0;
    std::int32_t knoophoogte = 0;
    std::int32_t teksthoogte = 0;
    std::uint8_t overgangspercentages = 0;
    std::uint8_t resultaatpercentages = 0;

    // Nodes for the table's shape, then vulboom.
    void bouwboom(const tvulmat& tabel);
    // Labels and counts from the table; the shape must already match.
    void vulboom(const tvulmat& tabel);
    // The larger of the widest label and the root's count, plus twice "ww".
    std::int32_t berekenknoopbreedte(const QFont& font, const ttekstmaat& maat) const;
    // Places every node for the available width and gives the picture's size (uncapped).
    QSize plaatsboom(std::int64_t beschikbaar, const QFont& font, const ttekstmaat& maat,
                     std::int64_t* breedte = nullptr, std::int64_t* hoogte = nullptr);
    // Sizes the bitmap (capped at boommaximum a side), places all nodes and draws the tree.
    void maakplaatje(QImage& bitmap, std::int64_t beschikbaar, const QFont& font);
};

// The diagram of the table.
struct tboomlegendapost {
    QRect vak;    // the colour square
    QPoint tekst; // top left of the name
    QString naam;
    int kleur = 1; // entry of kleuren
};
struct tboomstaaf {
    QRect vak;             // from the top of the bar to the axis bottom
    bool zichtbaar = true; // false for a percentage of a group without a total
    int kleur = 1;
    long double waarde = 0; // the count, or its percentage of the group's total
};
struct tboomgroep {
    QString naam;
    QPoint naamplek; // top left
    std::vector<tboomstaaf> staven;
};
struct tboomdiagram {
    int asx = 0, asboven = 0, asonder = 0;
    long double start = 0, stap = 0, asmaximum = 0, pixelsperunit = 0, grootste = 0;
    std::int32_t intervallen = 0;
    int aantalslots = 0, staafbreedte = 0, x0 = 0, lijnlinks = 0, lijnrechts = 0;
    std::vector<int> rasterlijnen; // y of each tick's grid line
    std::vector<tboomlegendapost> legenda;
    std::vector<tboomgroep> groepen;
    QString titel; // "Counts" or "Percentages"
};

// Colour entry of legend category j (from 1): entries 1 to 12 in turn.
int legendakleur(int j);

// t: the text height of "h"; names in font, the axis labels in its axis font.
tboomdiagram boomdiagramindeling(const tvulmat& tabel, bool boomomgedraaid, bool percentages, QSize vak, int t,
                                 const QFont& font, const ttekstmaat& maat);
// Draws the diagram into a paint box of that size, in the painter's font.
void tekenboomdiagram(QPainter& canvas, const tvulmat& tabel, bool boomomgedraaid, bool percentages, QSize vak, int t);

} // namespace pm
