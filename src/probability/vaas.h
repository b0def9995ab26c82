#pragma once
// The urn model: an urn with balls of two colours from which `trekkingen` balls are drawn one
// after another, with or without replacement, and the probability tree of those draws, split
// (one node a sequence of colours) or combined (one node a composition, with up to two parents).
//
// Ownership: the model owns its nodes (`takken`, the root first); `tak1`, `tak2` and `eigenaar`
// of a node are plain pointers into that list or back to the model. A successful `maakboom`
// replaces the list whole; a refused one leaves it alone.
//
// Exact fractions are kept in 64 bits. A path whose fraction no longer fits (thousands of balls
// and several draws) keeps only its extended probability (`breukpast` cleared).
//
// Placing (`plaatsboom`) computes every position from the viewport and the canvas measures
// without painting; `teken` draws what was placed into the bitmap.
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "probability/varsboom.h"

class QPainter;

namespace pm {

class tvaas;

class tedge {
public:
    explicit tedge(tvaas* eigenaar) : eigenaar(eigenaar) {}

    std::int32_t totaal = 0;
    std::int32_t aantal1 = 0;
    std::int32_t aantal2 = 0;
    tedge* tak1 = nullptr;
    tedge* tak2 = nullptr;
    std::int32_t getrokken1 = 0;
    std::int32_t getrokken2 = 0;
    long double kans = 0;
    std::int64_t teller = 0;
    std::int64_t noemer = 1;
    std::int32_t boven = 0, onder = 0;
    std::int32_t x = 0;
    std::int32_t ymidden = 0;
    std::int32_t xrechts = 0;
    std::int32_t plaats = 0;
    tvaas* eigenaar;
    std::int32_t genomen = 0;
    std::int32_t niveau = 0;
    QString pad;
    // False when the exact fraction outgrew 64 bits; `kans` then holds the probability.
    bool breukpast = true;

    bool blad() const { return tak1 == nullptr && tak2 == nullptr; }
    void vereenvoudig();
    // The node's probability as its yellow box and its table row show it.
    QString kanstekst() const;
    // The probability of the branch to tak1 (kleur 1) or tak2 (kleur 2), not reduced.
    QString taktekst(int kleur) const;

    // The balls of each colour drawn to reach the node, as a table row writes them.
    std::pair<QString, QString> getrokkentekst() const;

    void teken(QPainter& p);
    void tekenregel(QPainter& p);
};

class tvaas {
public:
    // The default model on the bitmap (not owned; may be null in tests); `canvas` is the
    // bitmap's font, which the window makes bold, with its measures.
    static std::unique_ptr<tvaas> create(QImage* bitmap, tboomcanvas canvas = {});

    std::vector<std::unique_ptr<tedge>> takken;
    std::int32_t trekkingen = 3;
    std::int32_t boven = 0;
    std::int32_t links = 0;
    std::int32_t breedte = 0;
    std::int32_t hoogte = 0;
    QImage* bitmap = nullptr;
    std::int32_t aantal1 = 3;
    std::int32_t aantal2 = 4;
    std::int32_t totaal = 7;
    bool goed = false;
    bool tabel = false;
    QString boodschap;
    std::int32_t halfhoogte = 0;
    QColor kleur1{0xFF, 0x00, 0x00};
    QColor kleur2{0x00, 0x80, 0x00};
    std::int32_t gebruikthoogte = 0;
    std::int32_t labelbreedte = 0;
    std::int32_t knoopbreedte = 0;
    std::int32_t tussenruimte = 0;
    bool terugleggen = true;
    bool breuken = false;
    bool kanstak = false;
    bool kansknoop = false;
    bool samen = false;
    std::int32_t tekenhoogte = 0;
    std::int32_t tekenbreedte = 0;
    std::int32_t tabelx = 0;
    std::int32_t scheidingx = 0;
    std::int32_t tabelrechts = 0;
    std::int32_t kansbreedte = 0;
    std::int32_t bladboven = 0;
    std::int32_t bladonder = 0;
    std::int32_t rechtergrens = 0;
    tboomcanvas canvas;

    // `halfhoogte` from the canvas's text height.
    void meethalfhoogte();
    // Sets `aantal1` or `aantal2` and keeps `totaal` in step.
    void zetaantallen(std::int32_t a1, std::int32_t a2);

    // Builds the tree, or refuses it with "Too many branches" or "You take too many balls from
    // the urn" (in that order) and keeps the old nodes.
    void maakboom();
    // The nodes the settings give, stopped once past 200.
    std::int64_t aantalknopen() const;

    void plaatsboom(std::int32_t hpos, std::int32_t vpos);
    // Draws into the bitmap; `tekenbreedte` grows to what was drawn.
    void teken();
    // Draws onto a painter of the bitmap's size (teken uses it on the bitmap); false when the
    // paint area had to grow and the drawing must be done again.
    bool teken(QPainter& p);
    void tekentabel(QPainter& p);

    QFont vet() const;
    QFont normaal() const;

private:
    void maaksplit(tedge& knoop, std::int32_t d, std::vector<std::unique_ptr<tedge>>& nieuw);
    void maaksamen(std::vector<std::unique_ptr<tedge>>& nieuw);
};

} // namespace pm
