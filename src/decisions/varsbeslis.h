#pragma once
// The decision tree: decisions (kind 0) and chance events (kind 1) with a cost or income on
// every branch. Recomputing adds the values down every path, marks the chance nodes whose
// probabilities do not sum to 1 (and everything above them) invalid, and finds every node's
// EMV by backward induction: the expectation at a chance node, the best branch at a decision
// node, the first of equal best branches winning. In payoff-only mode the branch values are not
// added and each leaf keeps the payoff typed on it.
//
// A node stands for itself and for the branch that leads into it, so the root's branch fields
// mean nothing. Ownership: the tree owns its root and every node owns its children; `boom`,
// `ouder` and the step links are plain references that every recomputation refreshes. Nodes on
// the clipboard belong to no tree (`boom` is null) until they are pasted.
//
// Reading a .dt file never changes a tree that is in use: laadvanurl reads into a new one.
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/modelbestand.h"
#include "core/tekstmaat.h"
#include "platform/binstream.h"
#include "probability/varsboom.h"

namespace pm {

// A zone of the drawing, hit only strictly inside: the click box of the probability trees.
using tzone = tklikvak;

class tbeslisboom;

enum tbeslissoort : std::uint8_t { beslissing = 0, kansknoop = 1 };

// The most levels a tree has, the root counted: what a file is read to and the editing builds.
constexpr int beslismaxniveaus = 1000;

// At most n decimals: n decimals, then trailing zeros and a trailing separator cut.
QString rondaf(int n, long double x);

class tbeslistak {
public:
    tbeslistak() = default;
    tbeslistak(const tbeslistak&) = delete;
    tbeslistak& operator=(const tbeslistak&) = delete;

    // A node with the defaults of a new branch, belonging to `boom` (may be null).
    static std::unique_ptr<tbeslistak> create(tbeslisboom* boom);

    QString naam;
    QString kanstekst;
    QString waardetekst = QStringLiteral("0");
    QString resultaattekst = QStringLiteral("emv");
    std::int32_t x = 0, y = 0;
    std::int32_t symboolrechts = 0;
    std::int32_t dx = 0, dy = 0;
    std::int32_t bandboven = 0, bandonder = 0;
    long double kans = 0.5L;
    long double padkans = 0;
    long double wortelgewicht = 0;
    std::int32_t teller = 1, noemer = 2;
    bool exact = false;
    bool procent = false;
    tzone naamzone, symboolzone, kanszone, emvzone, nadrukzone, waardezone;
    std::uint8_t soort = kansknoop;
    tzone grijpzone;
    long double emv = 0;
    long double waarde = 0;
    std::vector<std::unique_ptr<tbeslistak>> kinderen;
    tbeslisboom* boom = nullptr;
    bool geldig = true;
    bool nadruk = false;
    std::int32_t diepte = 0;
    long double cumulatief = 0;
    std::int32_t gekozen = 0;
    tbeslistak* ouder = nullptr;
    std::int32_t lijnkleur = 0;
    tbeslistak* vorigestap = nullptr;
    tbeslistak* volgendestap = nullptr;
    bool getoond = false;

    bool isblad() const { return kinderen.empty(); }

    // `levels` levels of `branches` children each, named after this node with "A", "B", ...
    // and 1/branches exactly.
    void maakregelmatig(int levels, int branches);
    // A deep copy belonging to `boom`; result text, line colour, emphasis, depth and links are
    // left to the next recomputation.
    std::unique_ptr<tbeslistak> kopie(tbeslisboom* nieuweboom) const;

    // Depths from d down, and the largest found.
    void bepaaldiepte(std::int32_t d, std::int32_t& maxdiepte);
    void cumuleer(bool alleenuitbetaling);
    void zetgeldig();
    void kanscontrole();
    void ongeldigomhoog();
    void emvstap(std::int32_t level, bool alleenuitbetaling);
    // The probability texts of this subtree, and every child's parent link.
    void maaktekst();
    void stappenwissen();
    // Puts the nodes of depth d in front of the chain that starts at `eerste`.
    void stappenvolgorde(std::int32_t d, bool alleenuitbetaling, tbeslistak*& eerste);
    // The previous-step links along the chain that starts here.
    void stappenterug();
    void zettoon(bool vlag, bool alleenuitbetaling);
    // The parent of `tak` below this node and its index; (null, -1) when it is not below it.
    std::pair<tbeslistak*, int> zoekouder(const tbeslistak& tak);

    // One node record and, depth first, its children's. `diepte` counts the levels read so far.
    void leesvanstroom(BinaryStream& s, int diepte);
    void schrijfnaarstroom(BinaryStream& s) const;

    // Layout, drawing and hit test (beslistekening.cpp). Coordinates are the picture's.
    // The widest name (with the probability text of a chance node) in this subtree.
    std::int32_t labelbreedte() const;
    // One band of `bandhoogte` per leaf from the running y down; children `kolomstap` right.
    void banden(std::int32_t kolomstap, std::int32_t bandhoogte, std::int32_t& lopend);
    // This node's point and zones from its parent's symbol right edge and y, then its children.
    void plaatsen(std::int32_t px, std::int32_t py);
    // Widens `kader` (left, symbol top, symbol right, symbol bottom) by this subtree.
    void grenzen(tzone& kader) const;
    void verschuif(std::int32_t ddx, std::int32_t ddy);
    void tekenen(QPainter& p, std::int32_t ox, std::int32_t oy);
    bool raak(std::int32_t px, std::int32_t py);
    // The node points of this subtree, a leaf's symbol right edge counted in `maxx`.
    void omvang(std::int32_t& minx, std::int32_t& miny, std::int32_t& maxx, std::int32_t& maxy) const;
};

class tbeslisboom {
public:
    tbeslisboom(const tbeslisboom&) = delete;
    tbeslisboom& operator=(const tbeslisboom&) = delete;

    // A regular tree below a decision root; more than 2 branches gives the example tree.
    static std::unique_ptr<tbeslisboom> create(int branches, int levels, bool alleenuitbetaling);
    // Reads a .dt file or http(s) address into a new tree, which comes back only after a clean
    // read. A download that fails gives the example tree, with `nietgeopend`; a local file that
    // cannot be opened, or damage, gives null.
    static std::unique_ptr<tbeslisboom> laadvanurl(const QString& naam, tleesuitkomst& uitkomst);

    // The .dt layout from an open stream into this fresh tree; damage leaves it unusable.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Writes the file and then takes its name; false (and nothing changed) when it fails.
    bool bewaar(const QString& naam);

    void herbereken();
    void diepten();
    void kansencontrole();
    void stappenlijst();
    void zettoon(bool vlag);
    std::pair<tbeslistak*, int> zoekouder(const tbeslistak& tak);

    // Editing the node under the mouse; each marks the tree dirty. The three that add levels
    // refuse (false, the tree unchanged) to nest it deeper than beslismaxniveaus, which is as
    // deep as a file is read.
    bool addBranchAfter(tbeslistak& tak, const QString& naam);
    bool addBranchBefore(tbeslistak& tak, const QString& naam);
    void deleteBranches(tbeslistak& tak);
    void setKind(tbeslistak& tak, std::uint8_t soort);
    void copyNode(const tbeslistak& tak);
    void cutNode(tbeslistak& tak);
    bool paste(tbeslistak& tak);
    void setName(tbeslistak& tak, const QString& tekst);
    void setProbability(tbeslistak& tak, const QString& tekst);
    void setValue(tbeslistak& tak, const QString& tekst);
    void setPayoff(tbeslistak& tak, const QString& tekst);
    void moveNode(tbeslistak& tak, std::int32_t ddx, std::int32_t ddy);

    // Where texts are measured: the tree's font on this measure (null: the screen's).
    std::shared_ptr<const ttekstmaat> maat;
    QFont font{QStringLiteral("MS Sans Serif"), 8};
    QString bestandsnaam;
    std::unique_ptr<tbeslistak> wortel;
    bool reserve1 = false, reserve2 = false;
    bool procentweergave = false;
    QImage beslisbitmap;

    // Text metrics: half a symbol's height, the text margin, the band of a leaf, the column
    // width and the height of "h". Taken from the font by the layout.
    std::int32_t h = 0, m = 0, bandhoogte = 0, kolombreedte = 0, hhoogte = 0;

    bool vuil = true;
    tbeslistak* raaktak = nullptr;
    std::int32_t raakzone = -1;
    std::int32_t maxdiepte = 0;
    tbeslistak* huidigestap = nullptr;
    tbeslistak* eerstestap = nullptr;
    bool stappen = false;
    bool toonnamen = true, tooncosten = true, toonkansen = true, toonemv = true;
    bool alleenuitbetaling = false;

    // Layout and drawing (beslistekening.cpp).
    void metrieken();
    // The automatic layout: column width from the widest label, one band per leaf.
    void netteboom();
    // Points, zones, bounding box and step chain.
    void positioneer();
    // Moves the tree inside `beslismarge` and grows the paint box (vlakbreedte, vlakhoogte).
    void randen();
    void verschuif(std::int32_t ddx, std::int32_t ddy);
    // The part of the picture seen at these scroll positions (bron); false when none.
    bool zichtbaardeel(std::int32_t scrollx, std::int32_t scrolly);
    // Fills the picture white and draws the tree into it shifted by (ox, oy).
    void tekenen(std::int32_t ox, std::int32_t oy);
    void tekenen(QPainter& p, std::int32_t ox, std::int32_t oy);
    // Stores the node and zone code hit (raaktak, raakzone); false outside every zone.
    bool raak(std::int32_t x, std::int32_t y);
    std::int32_t breedte(const QString& tekst) const;
    std::int32_t teksthoogte() const;

    tzone kader;
    std::int32_t kaderbreedte = 0, kaderhoogte = 0;
    // The visible part of the picture.
    tzone bron;
    // The scroll box's client size less its scroll bars, and the paint box's size.
    std::int32_t clientbreedte = 870, clienthoogte = 613;
    std::int32_t vlakbreedte = 870, vlakhoogte = 613;
    // The EMV zone of the current step while stepping, the blinking highlight.
    tzone oplichtvak{-100, -100, -10, -10};

private:
    tbeslisboom() = default;
    void maakvoorbeeld();
    // After a change of shape: dirty, and no step or hit node that may have gone.
    void vormveranderd();
};

// The current tree of the run. Owner: the decision-tree window, which makes and replaces it
// (a start file from the command line included); it outlives the window and goes at the end
// of the run.
extern std::unique_ptr<tbeslisboom> huidigebeslisboom;
// The copied or cut node, for pasting into any tree. Owner: the editing operations above.
extern std::unique_ptr<tbeslistak> beslisklembord;
// The margins kept around a tree (screen width div 15, height div 30), set by the window, and
// the scroll positions of the last paint.
struct tbeslispunt {
    std::int32_t x = 0, y = 0;
};
extern tbeslispunt beslismarge;
extern tbeslispunt beslisscrollpositie;
// The version of the last .dt file read. Written by tbeslisboom::lees only.
extern std::int32_t beslisversie;

} // namespace pm
