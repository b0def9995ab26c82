#pragma once
// The frequency grid: a rectangle of cells, each one object with a colour, a cross and a circle,
// or excluded from the population. It counts itself, builds its frequency tree and the layout
// numbers of its contingency table, and is stored as a .KWF file.
//
// A cell code: bit 0 cross, bit 1 circle, bits 2 and 3 the colour (0 White, 4 Blue, 8 Green),
// bit 4 excluded. An excluded cell keeps its colour and marks, so lifting the exclusion gives
// them back. The cells are indexed [column][row]; the linear index k of sorting and shuffling
// is column k / rows, row k % rows.
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/binstream.h"
#include "core/modelbestand.h"

namespace pm {

inline constexpr std::uint8_t celkruis = 1, celcirkel = 2, celblauw = 4, celgroen = 8, celwit = 0, celuitgesloten = 16;
inline constexpr std::uint8_t kleurbits = 12;

// The categories; their numbers are the tags of the tree window's name editors.
enum tfrekcategorie : std::int32_t {
    catblauw = 1,
    catgroen = 2,
    catcirkel = 3,
    catkruis = 4,
    catwit = 5,
    catgeencirkel = 6,
    catgeenkruis = 7,
};

// Characteristics of the tree order; 3 ends the list.
inline constexpr std::uint8_t volgordekleur = 0, volgordekruis = 1, volgordecirkel = 2, volgordeeinde = 3;
// Characteristics of the contingency table; -1 is none.
inline constexpr std::int32_t kenmerkgeen = -1, kenmerkkleur = 1, kenmerkcirkel = 2, kenmerkkruis = 3;

// The grid window draws the whole grid into one picture of up to (columns + 1) x 50 by
// (rows + 1) x 50 pixels, so the size is held to what such a picture can take.
inline constexpr std::int32_t maxrasterrijen = 200, maxrasterkolommen = 200;
// Name editors 1 to 30 of the tree window; slot 0 is never used.
inline constexpr std::int32_t aantalnaameditors = 30;

using tcodeset = std::bitset<256>;

// The cell codes of a category (1 to 7).
tcodeset categoriecodes(std::int32_t categorie);

// The tree window's edits Edit1 to Edit30, by number. The model hides them and gives them their
// category's tag when it builds the tree; the tree window places, fills and shows them.
class tnaameditors {
public:
    virtual ~tnaameditors() = default;
    virtual bool bestaat(std::int32_t nummer) const = 0;
    virtual void verberg(std::int32_t nummer) = 0;
    virtual void zettag(std::int32_t nummer, std::int32_t tag) = 0;
    virtual void plaats(std::int32_t nummer, std::int32_t links, std::int32_t boven, std::int32_t breedte,
                        std::int32_t hoogte) = 0;
    virtual void vul(std::int32_t nummer, const QString& tekst) = 0;
    virtual void toon(std::int32_t nummer) = 0;
};

// One node of the frequency tree; a branch owns its children.
struct tbranch {
    std::int32_t aantal = 0;
    tcodeset codes;
    QString naam;
    std::array<std::unique_ptr<tbranch>, 3> kinderen;
    std::int32_t links = 0, rechts = 0, boven = 0;
    std::int32_t editor = 0; // 1 to 30 in building order, 0 for none
    std::int32_t tag = 0;    // the category of the name, 0 for the root

    std::int32_t aantalkinderen() const;
};

// What reading a .KWF file gave: the model files' outcomes and one more, the grid too large.
enum class tkwfuitkomst : std::uint8_t {
    gelezen,
    beschadigd,
    nietgeopend,
    tegroot, // more than maxrasterrijen rows or maxrasterkolommen columns
};

class tfrektabel {
public:
    // Default names, no cells, the one comment line "Comments grid".
    tfrektabel();

    // From a file or an http(s) address. Null on any failure, which uitkomst tells; on success
    // the grid carries the name.
    static std::unique_ptr<tfrektabel> load(const QString& naam, tkwfuitkomst& uitkomst);
    // Writes safely; false (and nothing changed) when it could not be written.
    bool store(const QString& naam);
    // The stored fields; damage is found before anything is allocated for it.
    tkwfuitkomst loadstream(BinaryStream& s);
    void schrijf(BinaryStream& s) const;

    void nieuw(std::int32_t rijen, std::int32_t kolommen);
    void tellen();
    void bewerkgebied(std::int32_t links, std::int32_t boven, std::int32_t rechts, std::int32_t onder,
                      std::int32_t tool);
    void sorteer();
    QString bestandtekst() const;

    void zetvolgorde();
    void telbladeren();
    void maakboom();
    void telboom();

    void zetrijen(std::int32_t a, std::int32_t b, std::int32_t c);
    void zetkolommen(std::int32_t a, std::int32_t b, std::int32_t c);
    void maakindeling();
    std::int32_t aantalcategorieen(std::int32_t kenmerk) const;
    QString categorienaam(std::int32_t kenmerk, std::int32_t index) const;

    std::uint8_t& cel(std::int32_t kolom, std::int32_t rij)
    {
        return cellen[static_cast<std::size_t>(kolom)][static_cast<std::size_t>(rij)];
    }
    std::uint8_t cel(std::int32_t kolom, std::int32_t rij) const
    {
        return cellen[static_cast<std::size_t>(kolom)][static_cast<std::size_t>(rij)];
    }

    QString bestandsnaam;
    QString blauwnaam, groennaam, cirkelnaam, kruisnaam, witnaam, geencirkelnaam, geenkruisnaam;
    std::int32_t rijen = 0, kolommen = 0;
    std::int32_t ingebruik = 0;
    std::int32_t blauwaantal = 0, groenaantal = 0, witaantal = 0;
    std::int32_t kruisaantal = 0, cirkelaantal = 0;
    std::int32_t uitgesloten = 0;
    bool kleurvarieert = false, cirkelvarieert = false, kruisvarieert = false;
    std::int32_t kleurenaanwezig = 0;
    std::int32_t allecellen = 0;
    std::int32_t bladeren = 0;
    std::array<std::uint8_t, 4> volgorde{};
    std::vector<std::vector<std::uint8_t>> cellen; // [column][row]
    std::array<std::int32_t, 12> codeaantallen{};
    std::unique_ptr<tbranch> wortel;
    std::int32_t boxbreedte = 0, spatiebreedte = 0;
    tnaameditors* editors = nullptr; // the tree window's, while it exists
    std::int32_t boomdiepte = 0;
    QStringList commentaar;
    bool takpercentages = false;
    std::array<std::int32_t, 3> rijkenmerken{kenmerkgeen, kenmerkgeen, kenmerkgeen};
    std::array<std::int32_t, 3> kolomkenmerken{kenmerkgeen, kenmerkgeen, kenmerkgeen};
    std::array<std::int32_t, 3> rijcategorieen{1, 1, 1};
    std::array<std::int32_t, 3> kolomcategorieen{1, 1, 1};
    std::int32_t tabelrijen = 0, tabelkolommen = 0;
    std::int32_t rijniveaus = 1, kolomniveaus = 1;
    std::int32_t spanruimte = 0, lijnruimte = 0;
    std::int32_t totaal = 0;
    bool totaalkolom = false, totaalrij = false;
    std::array<std::uint8_t, 36> gereserveerd{};

private:
    std::uint8_t lineair(std::int32_t k) const;
    std::uint8_t& lineair(std::int32_t k);
    void quicksort(std::int32_t lo, std::int32_t hi);
    void bouwkinderen(tbranch& tak, std::int32_t niveau, std::int32_t& teller);
    std::unique_ptr<tbranch> nieuwetak(const tbranch& ouder, const QString& naam, std::int32_t categorie,
                                       std::int32_t& teller);
    void telboom(tbranch& tak);
};

// Whether cell a goes before cell b in the sorted grid.
bool gaatvoor(std::uint8_t a, std::uint8_t b);

// The message for a failed read that names the file; empty for a read that succeeded.
QString kwfleesfout(const QString& naam, tkwfuitkomst uitkomst);

// The grid of the grid window; empty at start, one owner for the run.
extern std::unique_ptr<tfrektabel> huidigefrektabel;

} // namespace pm
