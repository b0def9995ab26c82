#pragma once
// The Galton board and the grid of routes: a triangle of nodes through which a route runs from
// the start node, one row at a time, to the first child with probability p or to the second.
// Row r holds r + 1 nodes; node (r, j) is at index r(r + 1)/2 + j, j counting the second-child
// steps. Per node the model keeps the routes counted in the current run, the chance of reaching
// it and the chance of one single route to it.
//
// Board mode (Galton window): first child down left, second down right; bins at the bottom
// with a count table or a bar chart. Grid mode: first child a step right (R, success), second a
// step up (U), drawn as a staircase with a side view (routes table, probability table, chart).
//
// The picture belongs to the window; the model resizes and paints it but never frees it.
// Layout (plaatsbord) uses only the text measures, the visible size and the model, so tests fix
// the measures; tekenbord paints what the layout and the chart routines below computed.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "core/tekstmaat.h"

class QPainter;

namespace pm {

class tgalton;

class tgat {
public:
    explicit tgat(tgalton* eigenaar) : eigenaar(eigenaar) {}

    std::int32_t aantal = 0;
    tgat* kind1 = nullptr;
    tgat* kind2 = nullptr;
    std::int32_t index1 = -1, index2 = -1;
    long double bereikkans = 0;
    long double routekans = 0;
    std::int32_t x = 0, y = 0; // the cell; the node's point is (x + w div 2, y)
    tgalton* eigenaar;
    tgat* volgende = nullptr; // where the current route goes from here

    // Counts this node and every node after it along the next links.
    void telroute();
    // Clears the next links from this node on.
    void wisroute();
};

// The bars of one bin of the board chart: yellow (theory), absent with theory off, and red.
struct tgaltonbalk {
    QRect geel; // null without theory
    QRect rood;
};

// One column of the board's count table: bin j = 0..n, then "Total". The theory text is empty
// with theory off.
struct ttelkolom {
    QString aantal, procent, theorie;
};

// One row of the grid's probability table.
struct tkansrij {
    std::int32_t successen = 0;
    std::int32_t aantal = 0; // routes counted to the end node with that many successes
    long double waarde = 0;  // aantal × route probability
};

class tgalton {
public:
    // The measures default to those of the picture's device.
    explicit tgalton(QImage* bitmap, std::shared_ptr<const ttekstmaat> maat = nullptr,
                     QFont font = QFont(QStringLiteral("MS Sans Serif"), 8));
    tgalton(const tgalton&) = delete;
    tgalton& operator=(const tgalton&) = delete;

    std::int32_t bovenafstand = 0;
    std::vector<std::unique_ptr<tgat>> knopen;
    std::vector<tgat*> route;
    std::int32_t n = 4;
    long double p = 0.5L;
    std::int32_t bovenmarge = 0, linksmarge = 0;
    std::int32_t zichtbreedte = 0, zichthoogte = 0;
    std::uint8_t geldig = 1;
    QString fouttekst;
    QImage* bitmap; // not owned
    std::int32_t ballen = 100;
    std::int32_t grafieklinks = 0, grafiekboven = 0;
    std::int32_t gedaan = 0;
    std::int32_t h = 0;
    t_as grafiekas;
    std::int32_t w = 0;
    std::int32_t rijhoogte = 0;
    std::uint8_t actief = 0;
    std::uint8_t grafiekweergave = 0;
    std::uint8_t theorie = 0;
    std::int32_t roosterweergave = 0;
    std::uint8_t roostermodus = 0;
    std::vector<std::uint8_t> stappen; // grid: step i of the route is up
    std::uint8_t meerroutes = 0;
    std::int32_t grafiekhoogte = 0;
    long double grafiekschaal = 0, grafiekbasis = 0;
    QString routetekst;
    std::int32_t aantalop = 0;
    t_assen grafiekassen;

    // The picture's size as the last layout set it (the bitmap takes it when there is one).
    std::int32_t beeldbreedte = 0, beeldhoogte = 0;

    void bouwbord();
    void plaatsbord();
    void tekenbord();
    bool volgenderoute();

    // Grid: the first route of a run, all steps right, with the enumeration restarted.
    void eersteroute();

    tgat* start() const { return knopen.empty() ? nullptr : knopen.front().get(); }
    // Bin / end node j of row n.
    tgat* eindknoop(std::int32_t j) const;
    int knoopx(const tgat& k) const { return k.x + w / 2; }

    // The largest probability of Binomial(n, p).
    long double grootstekans() const;

    // Board chart: sets the vertical axis, the scale and the base from the layout.
    void zetgrafiekschaal();
    // Board chart bars of bin j, after zetgrafiekschaal.
    tgaltonbalk grafiekbalk(std::int32_t j) const;

    // Board: the count table's columns under the bins and the Total column.
    std::vector<ttelkolom> teltabel() const;

    // Grid: the width of the side view of the current view (0 for the routes only).
    int zijbreedte() const;

    // Grid probability table rows i = 0..n and their total.
    std::vector<tkansrij> kanstabel() const;
    long double kanstotaal() const;

    const QFont& font() const { return font_; }
    const ttekstmaat& maat() const { return *maat_; }
    int tekstbreedte(const QString& t) const;
    int teksthoogte() const;

private:
    std::array<int, 5> roostertabelkolommen() const;
    std::array<int, 3> kanstabelkolommen() const;
    int staafaslengte() const;
    void zetroute();
    void tekenroostertabel(QPainter& c, int x0, int top);
    void tekenkanstabel(QPainter& c, int x0, int top);
    void tekenstaafdiagram(QPainter& c, int x0, int y0);
    void tekentabel(QPainter& c);
    void tekengrafiek(QPainter& c);

    QFont font_;
    std::shared_ptr<const ttekstmaat> maat_;
};

} // namespace pm
