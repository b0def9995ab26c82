#pragma once
// The free probability tree: every node may have any number of branches and sits where the
// user put it. A node carries the name and probability of the branch that leads into it; from
// them follow the path probabilities, the expected counts out of the root's total, the display
// texts and the validity (every node from the root down has branches that sum to 1).
//
// Ownership: a tree owns its root, a node owns its branches; a node's `eigenaar` is a plain
// pointer back to its tree, set again over the whole tree by zeteigenaar after every load,
// paste and construction. A tree handed out always has a root.
//
// Layout and drawing (freeboomtekening.cpp) place every node and label from the model and the
// canvas measures; painting only draws what the placing computed. The model sizes nothing on
// screen: the editor reads the sizes it computes and applies them to its widgets.
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/binstream.h"
#include "core/modelbestand.h"
#include "probability/varsboom.h"

class QPainter;

namespace pm {

class tfreeboom;

class tfreetak {
public:
    // Empty texts, probability the exact 1/2, no branches.
    tfreetak() = default;
    // Deep copy of the node and its subtree; the derived fields stay zero or empty.
    static std::unique_ptr<tfreetak> kopie(const tfreetak& bron);

    // One node record with its subtree; StreamError on damage. `niveau` is the depth of this
    // record, the root being 1.
    static std::unique_ptr<tfreetak> leesvanstroom(BinaryStream& s, int niveau = 1);
    void schrijf(BinaryStream& s) const;

    QString naam;
    QString kanstekst;
    QString aantaltekst;
    QString uitkomst;
    std::int32_t linksx = 0, y = 0, rechtsx = 0;
    std::int32_t offsetx = 0, offsety = 0;
    std::int32_t spanboven = 0, spanonder = 0;
    long double kans = 0.5L;
    long double padkans = 0;
    long double verwacht = 0;
    std::int32_t teller = 1, noemer = 2;
    bool isbreuk = true;
    bool procent = false;
    tklikvak naamrechthoek, knoopvak, kansrechthoek;
    std::vector<std::unique_ptr<tfreetak>> takken;
    tfreeboom* eigenaar = nullptr;
    bool geldig = false;
    std::int32_t niveau = 0;
    std::int32_t ruimte = 0;
};

// Deeper nesting than this is damage in a file: every walk over a tree recurses.
inline constexpr int maxfreeniveaus = 1000;

class tfreeboom {
public:
    // A tree without a root, for a reader or a builder to fill.
    static std::unique_ptr<tfreeboom> create(tboomcanvas canvas = {});
    // The starting tree: `stappen` steps of `takken` branches named "Red", "Green", ...
    static std::unique_ptr<tfreeboom> voorbeeld(int takken, int stappen, tboomcanvas canvas = {});
    // The tree of a .tree file or an http(s) address, computed; null, with the reason in
    // `uitkomst`, when it cannot be opened, fetched or read.
    static std::unique_ptr<tfreeboom> openen(const QString& naam, QImage* bitmap, tboomcanvas canvas,
                                             tleesuitkomst& uitkomst);
    // Writes the file and then takes its name; false (and nothing changed) when it fails.
    bool bewaren(const QString& naam);

    // The .tree layout from an open stream into this tree; on damage the tree keeps no root.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;

    tboomcanvas canvas;
    QString bestandsnaam;
    std::unique_ptr<tfreetak> wortel;
    bool toonaantallen = false;
    bool toonkansen = false;
    bool toonteksten = true;
    bool geenkansen = false;
    bool procenten = false;
    bool reservevlag = false;
    bool toonnamen = false;
    QImage* bitmap = nullptr;
    long double zoompercentage = 0;
    bool tabel = false;
    bool herschikken = false;

    // Layout and drawing fields.
    std::int32_t h = 0;         // half height
    std::int32_t inzet = 0;     // inset inside label boxes
    std::int32_t breedwijd = 0; // width of sixteen W
    std::int32_t rijhoogte = 0; // 6 h
    tklikvak grenzen;           // extent of the drawing
    std::int32_t minhoogte = 0, minbreedte = 0;
    std::int32_t tekenhoogte = 0, tekenbreedte = 0;
    // The editor's paint box as the model wants it; the editor applies these.
    std::int32_t vakbreedte = 0, vakhoogte = 0;
    std::int32_t zichtbarebreedte = 0, zichtbarehoogte = 0;
    tklikvak bronrechthoek, doelrechthoek;
    long double schaalx = 1, schaaly = 1;
    long double offsetx = 0, offsety = 0;
    long double invschaalx = 1, invschaaly = 1;
    long double invoffsetx = 0, invoffsety = 0;
    tfreetak* raaknode = nullptr;
    std::int32_t raakdeel = 0; // 0 name, 1 node box, 2 probability
    std::vector<std::int32_t> kolombreedtes;
    std::int32_t diepsteniveau = 0;
    std::int32_t laagsteblady = 0, hoogsteblady = 0;
    std::int32_t tabellinks = 0, tabelmidden = 0, tabelrechts = 0;
    long double printschaalx = 1, printschaaly = 1;
    std::int32_t printoffsetx = 0, printoffsety = 0;
    std::int32_t paginabreedte = 0, paginahoogte = 0;

private:
    tfreeboom() = default;
};

// The editor's drawing state for the run: margins and the scroll position a redraw returns to.
struct tfreetekenstaat {
    std::int32_t margex = 0, margey = 0;
    std::int32_t scrollx = 0, scrolly = 0;
};
extern tfreetekenstaat freetekenstaat;

// The current free tree and the branch clipboard of the run. Their one owner is the free
// tree editor window, which makes and replaces them; both outlive the window.
extern std::unique_ptr<tfreeboom> huidigefreeboom;
extern std::unique_ptr<tfreetak> freeklembord;

// The value with d decimals and the locale's separator; for d >= 1 trailing zeros and a
// trailing separator cut.
QString kortgetal(int d, long double waarde);
// The text of an expected count: 1, 2 or 3 decimals by size.
QString aantaltekstvan(long double c);

void maaktakken(tfreetak& knoop, int stappen, int takken);
void maakkansteksten(tfreetak& knoop);
void berekenboom(tfreeboom& boom);
void herbereken(tfreeboom& boom);
void berekentak(tfreetak& knoop);
void zetgeldig(tfreetak& knoop, bool waarde);
void wisaantalteksten(tfreetak& knoop);
// The node whose branches hold `knoop`, with the branch's index; null and -1 for the root and
// for a node outside the tree.
tfreetak* zoekouder(const tfreeboom& boom, const tfreetak* knoop, int& index);
void zeteigenaar(tfreetak& knoop, tfreeboom* boom);

// Layout (freeboomtekening.cpp).
void fontmaten(tfreeboom& boom);
void plaatsen(tfreetak& knoop, std::int32_t ouderx, std::int32_t oudery);
void grenzenvan(tfreetak& knoop, tklikvak& grenzen);
void omvang(tfreeboom& boom);
void niveaus(tfreeboom& boom);
void schikken(tfreeboom& boom);
void netteboom(tfreeboom& boom);
void nettetakken(tfreetak& knoop, std::int32_t lengte, std::int32_t stap, std::int32_t& y);
void verschuiftak(tfreetak& knoop, std::int32_t dx, std::int32_t dy);
void verplaatsboom(tfreeboom& boom, std::int32_t dx, std::int32_t dy);
// Moves the tree inside the margins and grows vakbreedte and vakhoogte; the editor keeps its
// scroll positions across applying them.
void passen(tfreeboom& boom);
void zoomschaal(tfreeboom& boom);
// The origin of the part of the drawing that a picture of the visible size shows at the scroll
// position (x, y); false when nothing of the tree is in view.
bool zichtbaarvak(tfreeboom& boom, std::int32_t x, std::int32_t y, std::int32_t& oorsprongx, std::int32_t& oorsprongy);
bool raaktak(tfreeboom& boom, std::int32_t x, std::int32_t y);

// Drawing on a picture; every point shifted by (dx, dy).
void tekenboom(tfreeboom& boom, QPainter& p, int dx, int dy);
void tekentak(const tfreeboom& boom, const tfreetak& knoop, QPainter& p, int dx, int dy);
void tekentabel(const tfreeboom& boom, QPainter& p, int dx, int dy);

// Printing on a page of paginabreedte x paginahoogte; the resolutions are the printer's (px,
// py) and those of the device the tree was measured on (cx, cy).
void drukschaal(tfreeboom& boom, long double px, long double py, long double cx, long double cy);
void drukboom(tfreeboom& boom, QPainter& p, long double cx, long double cy);
void druktak(const tfreeboom& boom, const tfreetak& knoop, QPainter& p, int ox, int oy);
void druktabel(const tfreeboom& boom, QPainter& p, int ox, int oy);

} // namespace pm
