#pragma once
// The binomial option-pricing tree: a stock that rises by `op` or falls by `neer` per layer,
// next to a bond that earns `rente` per layer. For a call or a put with expiration price
// `uitoefenprijs` every node carries the stock price, the option's value by backward induction
// with the risk-neutral probability q, their present values and the replicating portfolio.
//
// Ownership: the model owns its nodes (`knopen`); `op`, `neer` and `ouder` of a node point into
// that vector, which is only ever replaced whole by `maakboom`.
//
// Placing (plaats) computes every position from the available size and the canvas measures
// without painting; `teken` only draws what was placed.
#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "probability/varsboom.h"

class QPainter;

namespace pm {

class toption;

class tknot {
public:
    explicit tknot(toption* eigenaar) : eigenaar(eigenaar) {}

    long double koers = 0, koershw = 0;
    long double optie = 0, optiehw = 0;
    long double obligatiehw = 0, obligatie = 0;
    long double delta = 0;
    tknot* op = nullptr;
    tknot* neer = nullptr;
    tknot* ouder = nullptr;
    std::int32_t x = 0, y = 0;
    long double q = 0;
    std::int32_t niveau = 1;
    std::int32_t boven = 0, onder = 0;
    std::int32_t xrechts = 0;
    toption* eigenaar;

    bool blad() const { return op == nullptr; }
    // The texts of the shown quantities, in drawing order, with their colour index.
    std::vector<std::pair<int, QString>> teksten() const;
    void teken(QPainter& p) const;
};

// 2^(n+1) for n of 1 or more, 2 below.
std::int64_t tweemacht(std::int32_t n);

class toption {
public:
    // The default model on the picture; its texts measured with the canvas.
    static std::unique_ptr<toption> create(QImage* bitmap, tboomcanvas canvas = {});

    std::vector<tknot> knopen;
    std::vector<long double> disconto; // index 1 … levels + 1
    std::array<QColor, 5> tekstkleuren{Qt::black, Qt::black, Qt::black, Qt::black, Qt::black};
    std::int32_t lagen = 3;
    bool toonkoers = true, toonkoershw = false, toonoptie = false, toonoptiehw = false, toonportefeuille = false;
    std::int32_t bovenmarge = 0, linkermarge = 0;
    std::int32_t beschikbarebreedte = 0, beschikbarehoogte = 0;
    QImage* bitmap = nullptr;
    tboomcanvas canvas;
    bool geldig = false;
    QString boodschap;
    std::int32_t halvehoogte = 0;
    std::int32_t boomhoogte = 0;
    std::int32_t tekstbreedte = 0, knoopbreedte = 0, stapafstand = 0;
    bool calloptie = true;
    bool recombinant = true;
    std::int32_t regels = 0;
    std::int32_t tekenhoogte = 0, tekenbreedte = 0;
    long double rente = 0;
    long double op = 0.2L;
    long double neer = -0.1L;
    long double koers = 100;
    long double uitoefenprijs = 100;
    std::int32_t eersteblad = 0;

    // Builds the nodes for `lagen` (a negative count counts as 0) and `recombinant`. A tree of
    // more than 20000 nodes is refused with "Too many branches" and the old nodes stay.
    void maakboom();
    // Values every node; does nothing while `waardefout` is not empty.
    void bereken();
    // Why the tree cannot be shown: "Too many branches" of a refused size, or values the
    // valuation cannot use (equal changes, an interest of -1 or less); empty when it can.
    QString waardefout() const;
    void plaats(std::int32_t dx, std::int32_t dy);
    void teken();
    // Draws onto a painter of the picture's size; teken uses it on the picture.
    void teken(QPainter& p) const;

    // Node counts for a number of layers (negative counts as 0).
    static std::int64_t aantalknopen(std::int32_t lagen, bool recombinant);

    // The widest value text of any node, so that no text reaches past its node's left edge.
    std::int32_t breedstetekst() const;
    std::int32_t breedtekrap(std::int32_t wb) const;
    std::int32_t breedteruim(std::int32_t wb) const;
    std::int32_t hoogtekrap() const;
    std::int32_t hoogteruim() const;

    // The layers and kind of the nodes that were built (a refused size keeps the old ones).
    std::int32_t gebouwdelagen() const { return gebouwdelagen_; }
    bool gebouwdrecombinant() const { return gebouwdrecombinant_; }

private:
    std::int64_t rijen() const;
    std::int32_t gebouwdelagen_ = 0;
    bool gebouwdrecombinant_ = true;
};

} // namespace pm
