#pragma once
// Game trees in extensive form: players (entry 0 is chance), nodes whose branches carry names,
// chance probabilities as fractions, payoff vectors at the leaves, information sets joining
// nodes of one player, and mixed branches standing for a mixed strategy at their parent.
//
// Ownership: a game owns its players, its root and its assignment text; a node owns its
// probability, payoffs, mixed probabilities, children, profile list and link list. The
// information-set links, the copy partner, the chain links, parent, game and player are plain
// references, refreshed by koppelen, spelkoppelen, spelerskoppelen and ketenmaken.
//
// The edits that act on a whole information set rely on the visit marks: the caller sets them
// on the whole tree first; each edit clears the mark of the node it handles and repeats at every
// linked node whose mark is still set, so every node of the set is handled once.
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/breuk.h"
#include "core/modelbestand.h"
#include "core/tekstmaat.h"
#include "output/opdracht.h"
#include "probability/varsboom.h"

namespace pm {

class tgamesboom;
class tgamestak;
struct tgameslezer;
struct tefgverlies;

// The canvas font of the drawing bitmap: Arial, 11, bold.
QFont spelcanvasfont();

// A number text of the fraction's value that reads back as that value: an exact one as its
// fraction, any other with the fewest significant digits that give it again.
QString terugleesbaarwoord(const tbreuk& b);

// The spin box through which the window steps over a node's stored profiles.
struct tstapper {
    bool aanwezig = false;
    std::int32_t positie = 0;
    std::int32_t aantal = 0;
    bool zichtbaar = false;
    // Placed by the drawing in the scroll box's coordinates.
    std::int32_t links = 0, boven = 0;
};

class tspeler {
public:
    static std::unique_ptr<tspeler> create() { return std::make_unique<tspeler>(); }

    // One representative node per information set, in the order of the breadth-first chain.
    std::vector<tgamestak*> infosets;
    std::vector<std::int32_t> keuzeaantallen;
    // Bit j of mask s: information set j shows "*" in strategy s's reduced name.
    std::vector<std::int32_t> maskers;
    std::vector<std::int32_t> radixgewichten;
    std::vector<std::int32_t> keuzes;
    std::int32_t laatsteinfoset = -1;
    QString naam;
    std::int32_t kleur = 0;
    std::int32_t index = 0;
    // 0 when the count leaves the int32 range (the game then records that it cannot number).
    std::int32_t strategieaantal = 1;
    std::int32_t huidigestrategie = 0;
    std::int32_t profielgewicht = 1;
    std::vector<std::int32_t> strategielijst1, strategielijst2;

    // Name and colour (gamesbestand.cpp); short read: StreamError, a refused text: RangeError.
    void schrijfnaarstroom(BinaryStream& s) const;
    static std::unique_ptr<tspeler> leesvanstroom(BinaryStream& s);

    // Decodes s into the choices and the representative nodes' chosen branches; does nothing
    // while the player's strategies cannot be numbered.
    void strategieinstellen(std::int32_t s);
    std::int32_t strategienummer();
    // As strategieinstellen, but only at the sets whose representative carries the visit mark;
    // the representative and its marked partners take the choice and lose the mark.
    void deelstrategieinstellen(std::int32_t s);
    QString strategienaam(std::int32_t s);
    QString strategienaamvan(const std::vector<std::int32_t>& gekozen) const;
    // The strategy at place i of the first list, with "*" for the sets its mask holds.
    QString strategienaamster(std::int32_t i);
    // The strategy at place q of the reduced list (strategielijst1), with its "*" (normaalvorm.cpp).
    QString gereduceerdenaam(std::int32_t q);
    // The choice of strategy s at information set j, without touching the choices.
    std::int32_t keuzevan(std::int32_t s, std::size_t j) const { return s / radixgewichten[j] % keuzeaantallen[j]; }
    void keuzesmarkeren();

    bool nummerbaar() const;

private:
    // The choices of strategy s, without touching the nodes.
    void ontleed(std::int32_t s);
};

class tgamestak {
public:
    tgamestak() = default;
    tgamestak(const tgamestak&) = delete;
    tgamestak& operator=(const tgamestak&) = delete;

    // A node with the defaults: probability "0", player index 0, no player.
    static std::unique_ptr<tgamestak> create();
    // Source and copy become each other's copy partner. The copy has no links, player, game,
    // parent or chain, and reserved integer 0.
    static std::unique_ptr<tgamestak> kopie(tgamestak& bron);
    // Links the copies of every information set of the source that lies wholly inside the
    // copied subtree; call on the copy's root.
    void infosetsherstellen();

    tbreuk kans;
    QString naam; // of the branch into the node
    QString knoopnaam;
    std::int32_t bfdiepte = 0;
    std::int32_t x = 0, y = 0, rechtsx = 0;
    std::int32_t dx = 0, dy = 0;
    std::int32_t rangnummer = 0;
    std::int32_t bandboven = 0, bandonder = 0;
    std::int32_t volgnummer = 0;
    std::int32_t spelerindex = 0;
    tklikvak onbepaaldvak, labelvak, lijnvak, symboolvak, klikvak;
    std::int32_t infosetnummer = -1;
    bool consistent = false;
    std::int32_t zuiveraantal = 0;
    bool gekozen = false;
    std::vector<std::unique_ptr<tgamestak>> kinderen;
    std::vector<std::int32_t> profielen;
    tgamesboom* spel = nullptr;
    std::vector<tbreuk> uitbetalingen;
    std::int32_t diepte = 0;
    tklikvak waardevak;
    tgamestak* ouder = nullptr;
    std::int32_t reserve = 0;
    tspeler* speler = nullptr;
    tgamestak* volgende = nullptr;
    tgamestak* vorige = nullptr;
    tgamestak* volgendedeelspel = nullptr;
    std::vector<tgamestak*> infosetlinks;
    std::int32_t gekozentak = 0;
    bool bezocht = false;
    bool bezocht2 = false;
    tstapper stapper;
    tgamestak* kopiepartner = nullptr;
    long double reservewaarde = 0;
    bool gemengd = false;
    std::vector<tbreuk> gemengdekansen;
    QString setnaam;
    std::int32_t padindex = 0;
    bool gemengdcompleet = false;

    // Filled by the analysis, read by the drawing.
    bool deelspelwortel = false;
    bool heeftinfosets = false;
    // Set on a child: one of the best branches at its parent.
    bool optimaletak = false;
    bool meeroptima = false;
    std::int32_t optimumaantal = 0;
    std::int32_t deelspelnummer = 0;
    // The equilibrium codes of a subgame root that holds information sets are its profile
    // list (profielen): table positions of the whole game, stepped through by the stepper.

    bool isblad() const { return kinderen.empty(); }
    bool iskans() const { return speler != nullptr && spelerindex == 0; }

    void takerbij(const QString& naam);
    void takweg(std::int32_t i);
    void taknaam(std::int32_t i, const QString& tekst);
    void kansinstellen(std::int32_t i, const tbreuk& b);
    // Always over the whole information set; k outside child i's mixed probabilities: RangeError.
    void gemengdekansinstellen(std::int32_t k, std::int32_t i, const tbreuk& b);
    void uitbetalingenmaken();

    void koppelen();
    void markeren(bool waarde);
    void tweedemarkeren(bool waarde);
    void spelkoppelen(tgamesboom* g);
    void spelerskoppelen();

    // i beyond the children: RangeError, before anything changes.
    void keuzemarkeren(std::int32_t i);
    void keuzeswissen();
    void kanstakkenmarkeren();
    void consistentiezetten();
    void consistentiewissen();

    bool heeftgemengd() const;
    void gemengdcontrole();
    void verwachtewaarden();

    // From this node down through chance nodes only: a chance node whose children's values do
    // not sum to 1 loses the valid flag of its own probability.
    void kanscheck();

    // The normal form (normaalvorm.cpp). The payoffs that the players' current choices reach
    // from this node; a chance node on the way takes the probability-weighted sums as its own.
    // Without texts only the values change, and the chance nodes passed get the second visit
    // mark, so that a caller evaluating many profiles writes the texts once (zuiverenash).
    const std::vector<tbreuk>& profieluitbetaling(bool teksten = true);
    // Every node of the subtree gets exactly n payoffs (new ones "0") and chosen branch -1.
    void uitbetalingenaanpassen(std::int32_t n);

    // The analysis (gamesanalyse.cpp). False with the first failure's text when the subtree may
    // not be analysed.
    bool controleer(QString& melding) const;
    // Refills the payoffs of this subgame from the chosen branches, down to the nested subgame
    // roots; leaves keep theirs.
    void uitbetalingenbepalen();
    // Solves every subgame root from the parent up to the root again and refills it. After a
    // pick at this node the caller refills the node itself first (uitbetalingenbepalen).
    void herbereken();
    // This subgame root under the players' current choices: true when the profile chooses an
    // optimal branch here, or matches one of the equilibrium codes of a subgame with sets.
    bool deelspeltoets() const;
    void updownsvrijgeven();

    // Editing (gamesbewerking.cpp).
    // Every node of this subtree leaves its information set, its partners forgetting it too.
    void uitinformatiesets();
    void kopielinkswissen();
    // Every node of this subtree that is a fresh copy (its copy partner points back at it) is
    // linked to the copies of its source's partners; the other nodes keep their links.
    void informatiesetsherstellen();

    // Layout, hit test and drawing (gamestekening.cpp), in pixels of the unzoomed drawing and
    // with the metrics of the game g this node belongs to.
    // Bands and offsets of this subtree: children `gap` right, one leaf pitch per leaf.
    void bladbanden(const tgamesboom& g, std::int32_t gap, std::int32_t bladafstand, std::int32_t& lopend);
    // Positions and rectangles of this subtree from the parent's right x and y.
    void plaatsen(const tgamesboom& g, std::int32_t px, std::int32_t py);
    // The payoff labels from payoff 1 on, to the right of the symbol.
    void uitbetalingsvakken(const tgamesboom& g);
    // The labels of this mixed branch's probabilities from (x0, y + 8) on.
    void gemengdevakken(const tgamesboom& g, std::int32_t x0, std::int32_t y0);
    // The first click rectangle hit in this subtree goes to g's hit node with part 1.
    bool raakknoop(tgamesboom& g, std::int32_t px, std::int32_t py);
    // Every part: g's hit node, part and index; false when nothing is hit.
    bool raakdeel(tgamesboom& g, std::int32_t px, std::int32_t py);
    void knoppenverbergen();
    // Widens the extent by this subtree: every node's x and y, its right edge, and the right
    // edge of a leaf's last payoff label.
    void omvang(std::int32_t& links, std::int32_t& boven, std::int32_t& rechts, std::int32_t& onder) const;
    void tekenen(tgamesboom& g, QPainter& p, std::int32_t ox, std::int32_t oy);

    // One node record with its subtree (gamesbestand.cpp); the links go out as serial numbers,
    // those to nodes outside `boom` (the game's nodes) left out.
    void schrijfnaarstroom(BinaryStream& s, const std::unordered_set<const tgamestak*>& boom) const;
    void leesvanstroom(BinaryStream& s, tgameslezer& lezer, std::int32_t niveau);

private:
    void expectedbelow(tgamestak& ouderknoop);
    tgamesboom* doelspel() const;
};

// The largest normal form built: every position walks the tree, and the windows stay responsive.
constexpr std::int32_t normaalvormgrens = 1'000'000;
// The most memory the tables of a normal form take: a payoff and a best-response flag per
// profile and player. A game at normaalvormgrens profiles with 15 players fits.
constexpr std::int64_t normaalvormgeheugen = std::int64_t{256} << 20;
// The refusal of a game whose normal form would exceed normaalvormgrens profiles or
// normaalvormgeheugen bytes, with the text the windows show.
class tnormaalvormtegroot : public std::runtime_error {
public:
    explicit tnormaalvormtegroot(bool geheugen = false);
    static QString tekst();
    static QString geheugentekst();
};

// A chance node's probability-weighted sum as its payoff: no longer exact, both texts the value
// with the default decimals.
void zetkanswaarde(tbreuk& b, long double waarde);

// Same player (both present), as many branches, and the same branch names in order.
bool zelfdevorm(const tgamestak& a, const tgamestak& b);

class tgamesboom {
public:
    tgamesboom(const tgamesboom&) = delete;
    tgamesboom& operator=(const tgamesboom&) = delete;

    // Chance, "Player 1" and "Player 2"; leeg: a root alone, else the example game.
    static std::unique_ptr<tgamesboom> create(bool leeg, const QImage* bitmap);

    const QImage* canvas = nullptr;
    QString naam;
    std::unique_ptr<tgamestak> wortel;
    bool nashgetoond = false, inductiegetoond = false, normaalvormopen = false;
    std::uint8_t reservebyte = 0;
    const QImage* bitmap = nullptr;
    std::int32_t halveknoop = 0, knoopgrootte = 0;
    tklikvak grenzen;
    bool heeftgemengd = false;
    bool hertekenen = true;
    std::int32_t tekenbreedte = 0, tekenhoogte = 0;
    tklikvak zicht;
    std::int32_t raakindex = -1;
    long double zoom = 100;
    long double schaal = 1, offsetx = 0, offsety = 0, inverse = 1;
    tgamestak* raakknoop = nullptr;
    std::int32_t raakdeel = -1;
    std::int32_t kolombreedte = 0, bladafstand = 0;
    std::vector<std::int32_t> kolombreedtes;
    std::int32_t maxdiepte = 0;
    tgamestak* laatsteknoop = nullptr;
    std::vector<std::unique_ptr<tspeler>> spelers;
    std::int32_t wwbreedte = 0;
    tspeler* gekozenspeler = nullptr;
    std::int32_t legendahoogte = 50;
    std::vector<std::int32_t> analyselijst;
    tgamestak* eerstedeelspel = nullptr;
    tgamestak* laatstebinnenknoop = nullptr;
    QString commentaar;
    std::unique_ptr<trtf> opdracht;
    std::int32_t schuifbreedte = 0, schuifhoogte = 0;

    // Kept by the analysis.
    std::int32_t stapteller = 0, stapmax = 0;
    bool inductieklaar = false;
    bool geenzuiverevenwicht = false;
    bool deelspelperfectie = false;
    // A strategy count, radix weight or profile weight left the int32 range: the normal form
    // and the analysis refuse the game.
    bool strategieenteveel = false;
    // Induction asked for steppers, which stand for the window's owner of the spin boxes.
    bool inductiestappers = false;

    // The normal form (normaalvorm.cpp): per table position one value and one best-response
    // flag for each of the players 1 .. n-1, and the pure equilibria in ascending order.
    std::int32_t tabelgrootte = 0;
    std::vector<long double> uitbetalingstabel;
    std::vector<std::uint8_t> bestantwoordtabel;
    std::vector<std::int32_t> evenwichten;

    // Where texts are measured: the canvas font on this measure (null: the bitmap's, or the
    // screen's without a bitmap). Tests set fixed measures here.
    std::shared_ptr<const ttekstmaat> maat;
    QFont font = spelcanvasfont();
    long double inverseoffsetx = 0, inverseoffsety = 0;
    std::int32_t geschaaldebreedte = 0, geschaaldehoogte = 0;
    // The part of the bitmap to copy and where it goes on the paint box (zichtbaardeel).
    tklikvak bronvak, doelvak;

    std::pair<tgamestak*, std::int32_t> ouderzoeken(const tgamestak& knoop) const;
    void ketenmaken();
    void deelspelketen();
    void diepten();
    void controleren();
    void kanscontrole();
    void spelerkiezen(std::int32_t x, std::int32_t y);

    void strategieenmaken();
    void profielinstellen(std::int32_t v);
    void profieltoepassen(tgamestak& knoop);

    // The normal form (normaalvorm.cpp). The table size from the numbered strategies, or -1 when
    // the strategies could not be numbered or the size leaves the int32 range.
    std::int32_t normaalvormgrootte() const;
    // Numbers the strategies and builds the payoff table, the best responses and the
    // equilibria; afterwards every chosen branch is -1. A game beyond normaalvormgrens profiles
    // is refused with tnormaalvormtegroot before anything is built.
    void zuiverenash();
    void besteantwoorden(std::int32_t i);
    // The reduced and working lists (strategielijst1, strategielijst2), the masks and the
    // elimination of strictly dominated strategies; needs the table of zuiverenash (RangeError).
    void normaalvorm();
    // 2: t is strictly better for player i than s against every combination of the others'
    // working lists; 1: s strictly better than t; 0 otherwise. Exact comparisons.
    std::int32_t domineert(std::int32_t i, std::int32_t s, std::int32_t t) const;
    void nashwissen();
    long double tabeluitbetaling(std::int32_t positie, std::int32_t speler) const;
    bool bestantwoord(std::int32_t positie, std::int32_t speler) const;

    // The analysis (gamesanalyse.cpp). Backward induction over the subgames, deepest first;
    // the steppers of subgames with sets are made only when asked for. The subgame count is
    // stapteller. tnormaalvormtegroot when a subgame with sets cannot get its normal form.
    void terugwaartseinductie(bool metstappers);
    // Applies the table position to the tree and tests every subgame root below the root,
    // deepest first: a failing one loses its consistency mark with its ancestors. Needs the
    // marks of terugwaartseinductie. True when the root keeps its mark.
    bool deelspelperfect(std::int32_t positie);

    // Layout (gamestekening.cpp).
    std::int32_t breedte(const QString& tekst) const;
    std::int32_t teksthoogte() const;
    void lettermaten();
    // The whole layout; the redraw flag is set and the scroll positions go back to 0.
    void herberekenen();
    // Positions from the offsets, the bounds and the breadth-first chain.
    void berekengrenzen();
    void verschuiven(std::int32_t ddx, std::int32_t ddy);
    // Into the window's margins (spelvenster); the scroll extent.
    void inpassen();
    void schalen();
    // A point of the paint box as a point of the drawing.
    std::pair<std::int32_t, std::int32_t> naartekening(std::int32_t px, std::int32_t py) const;
    // The visible part at scroll positions in drawing pixels: false when none; else its left
    // and top, bronvak and doelvak.
    bool zichtbaardeel(std::int32_t sx, std::int32_t sy, std::int32_t& links, std::int32_t& boven);
    // Fills spelbitmap white and draws the game into it shifted by (ox, oy).
    void tekenen(std::int32_t ox, std::int32_t oy);
    void tekenen(QPainter& p, std::int32_t ox, std::int32_t oy);
    // Hit tests in drawing pixels; they set raakknoop, raakdeel and raakindex.
    bool raak(std::int32_t x, std::int32_t y);
    bool raakklik(std::int32_t x, std::int32_t y);
    // What the window does to show the game: when the redraw flag is set the checks, links,
    // bounds and fitting; then the visible part at the module's scroll positions drawn into
    // spelbitmap. False when nothing is visible.
    bool weergeven();
    // Fills the paint box white and copies the visible part of spelbitmap onto it.
    void afbeelden(QPainter& vlak, std::int32_t breedte, std::int32_t hoogte) const;

    // The file (gamesbestand.cpp). Numbers the nodes along the breadth-first chain, the root
    // as 0; the count.
    std::int32_t nummeren();
    // Prepares the strategies and numbers the nodes again before writing.
    void schrijfnaarstroom(BinaryStream& s);
    // One game record into a new game; StreamError or RangeError on damage.
    static std::unique_ptr<tgamesboom> leesvanstroom(BinaryStream& s, std::int32_t versie);

    // The exchange file (efgbestand.cpp): a new game from the lines of an .efg file, with the
    // players of its header, its nodes linked to it and its information sets joined; tefgfout
    // naming the line on damage.
    static std::unique_ptr<tgamesboom> uitefg(const QStringList& regels, const QImage* bitmap);
    // The game's .efg lines into regels; tefgfout, and regels untouched, when it cannot be
    // written. verlies counts the texts the code page lacks characters of.
    void naarefg(QStringList& regels, tefgverlies* verlies = nullptr) const;

    // One subgame root solved again (gamesanalyse.cpp): by its best branch, or through the pure
    // equilibria of a copy of the subgame when it holds sets; then its payoffs refilled.
    void deelspeloplossen(tgamestak& t);

    // Editing with the mouse (gamesbewerking.cpp). Each leaves the strategies derived; the
    // caller lays the tree out.
    // "Player n" with colour kleuren[(n - 1) mod 13] and the payoff "0" at every node.
    tspeler& spelertoevoegen();
    // The drop of player p on t: two new branches on a leaf ("1", "2" at an odd depth, "a", "b"
    // at an even one), "1/n" on the n branches of a node that chance now owns.
    void spelergeven(tgamestak& t, tspeler& p);
    // A new node named `naam` takes t's place with t as its only branch; returns it.
    tgamestak& takervoor(tgamestak& t, const QString& naam);
    // The information sets of a and b become one; false when their form differs (zelfdevorm).
    bool infosetkoppelen(tgamestak& a, tgamestak& b);
    // a leaves its information set.
    void infosetontkoppelen(tgamestak& a);
    // The place among its siblings where a drop at height dropy puts a, or -1 when a stays.
    std::int32_t herschikplaats(const tgamestak& a, std::int32_t dropy) const;
    void herschikken(tgamestak& a, std::int32_t plaats);
    // "Delete branches after nodes".
    void takkenverwijderen(tgamestak& t);
    // Copy, Cut and Paste through `knipboom`.
    void kopieren(tgamestak& t);
    void knippen(tgamestak& t);
    void plakken(tgamestak& t);

private:
    tgamesboom() = default;
    void maakvoorbeeld();
    void metinfosetsoplossen(tgamestak& t);
};

class tgamesarray {
public:
    // One game made as tgamesboom::create makes it, named "Games 1".
    static std::unique_ptr<tgamesarray> create(bool leeg, const QImage* bitmap);

    std::vector<std::unique_ptr<tgamesboom>> spellen;
    QString bestandsnaam;

    // A .games file or http(s) address read into a new set, given only after a clean read.
    // A download that fails gives the example set with `nietgeopend`; a local file that cannot
    // be opened gives null with `nietgeopend`, damage null with `beschadigd`.
    static std::unique_ptr<tgamesarray> laadvanurl(const QString& naam, const QImage* bitmap, tleesuitkomst& uitkomst);
    // The games of the stream into this set; damage leaves it unusable.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s);
    // Through a temporary file; false (and the old file kept) when it cannot be written.
    bool bewaar(const QString& naam);
};

// An information set for the layout: its nodes (not owned), the x of the first, the smallest
// and largest y, and whether every node has the first one's x.
class TLIJST {
public:
    // The node and those of its partners that still carry the visit mark; their marks are
    // cleared. The links of a set join every pair of its nodes.
    static std::unique_ptr<TLIJST> create(tgamestak& eerste);
    std::vector<tgamestak*> knopen;
    std::int32_t x = 0;
    std::int32_t kleinstey = 0, grootstey = 0;
    bool eenkolom = true;
    // Sideways by d: the nodes' offsets grow by d and their children's shrink by d, so only
    // the set itself moves.
    void verschuiven(std::int32_t d);
};

// What the game-tree window tells the layout: the margins kept around a tree, the size of the
// view in drawing pixels, the paint box's size and the height of a node's spin box.
struct tspelvenster {
    std::int32_t margex = 0, margey = 0;
    std::int32_t beeldbreedte = 0, beeldhoogte = 0;
    std::int32_t vlakbreedte = 0, vlakhoogte = 0;
    std::int32_t stapperhoogte = 22;
};
// Owner: the game-tree window, which sets it; the layout only reads it.
extern tspelvenster spelvenster;

// The game on the selected tab; a reference into `spellen`. Owner: the game-tree window.
extern tgamesboom* huidigspel;
// The open games. Owner: the game-tree window, which makes them; they outlive it.
extern std::unique_ptr<tgamesarray> spellen;
// The cut or copied subtree. Owner: the tree editing of the window.
extern std::unique_ptr<tgamestak> knipboom;
// The bitmap the trees are drawn on. Owner: the drawing.
extern QImage spelbitmap;
extern std::int32_t spelschuifx, spelschuify;
// The version of the .games file being read; written by its reader only.
extern std::int32_t spelleesversie;
constexpr std::int32_t spelformaatversie = 3;

} // namespace pm
