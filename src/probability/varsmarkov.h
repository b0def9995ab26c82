#pragma once
// Markov and Leslie matrices of a step-by-step process. Cell (i, j) is the transition from
// state j (the column, "From") to state i (the row, "To"), so next(i) = sum over j of
// cell(i, j) * v(j). A matrix carries no kind: "Markov" and "Leslie" differ only in the example
// a new matrix starts from; the token walk runs when every column sums to 1.
//
// Every per-state array runs from 1 to n and has a slot 0 that holds an empty or zero value.
// The arrows of the diagram belong to the state they point to: state i holds n + 1 arrows, of
// which entry j is the arrow from j to i (the self-loop included); its probability mirrors
// cell (i, j), and zetcel keeps the two equal.
//
// Ownership: a list owns its matrices; a matrix owns its states, vector and arrows. The
// current matrix is a plain reference into the matrices of the Markov window, and the kept
// list has one owner, the module state below. Moving a matrix between the window's tabs and the
// kept list moves its ownership.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/binstream.h"
#include "core/modelbestand.h"
#include "probability/varsboom.h"

namespace pm::varsmarkov {

inline constexpr std::int32_t mrkversie = 2;
inline constexpr std::int32_t aantalstappen = 1000;
inline constexpr std::int32_t tokengrootte = 10;
inline constexpr std::int32_t aantaltokens = 100;
inline constexpr std::int32_t aantalmachten = 100;
// The dimensions a file may hold: what the new-matrix dialog offers, and 1 as a degenerate case.
inline constexpr std::int32_t mindimensie = 1, maxdimensie = 27;
// An x of a state that has not been placed in the diagram yet.
inline constexpr std::int32_t nietgeplaatst = 2147483647;
// A column counts as Markov within this distance of 1: typed decimals such as 0.02, 0.53 and
// 0.45 do not sum to exactly 1 in binary arithmetic.
inline constexpr long double markovtolerantie = 1e-10L;

class tmatrix;

// One arrow of the diagram, from state `van` into state `naar`.
struct tverbinding {
    std::int32_t van = 0;
    std::int32_t naar = 0;
    std::int32_t breedte = 50; // half width of the arc
    long double kans = 0;
    std::array<QPoint, 4> hitgebied{}; // written when the arrow is drawn
    std::uint8_t flip = 1;
    std::uint8_t actief = 0; // the selected cell of the matrix grid: drawn red

    void lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
};

// One state of the diagram.
class tpunt {
public:
    explicit tpunt(std::int32_t nummer = 0, std::int32_t dimensie = 0);

    std::int32_t nummer;
    std::int32_t tokenaantal = 0; // tokens that start here; not stored
    std::int32_t halvebreedte = 50;
    std::int32_t halvehoogte = 35;
    std::int32_t lushoek = 0; // degrees: 0 right, 90 down, 180 left, 270 up
    std::int32_t lusgrootte = 0;
    std::int32_t x = nietgeplaatst;
    std::int32_t y = 0;
    std::array<std::uint8_t, 32> gereserveerd{};
    std::uint8_t tokenkant = 2;      // 0 under, 1 top, 2 left, 3 right
    tklikvak labelrechthoek;         // the name as last drawn; not stored
    std::vector<tverbinding> pijlen; // n + 1: entry j is the arrow from j

    // Strictly inside the ellipse.
    bool binnen(long double px, long double py) const;

    // The state record of state `slot` of a matrix of dimension n. Damage throws StreamError.
    void lees(BinaryStream& s, std::int32_t slot, std::int32_t dimensie, std::int32_t versie);
    void schrijf(BinaryStream& s) const;
};

// A state vector: slot 0 is 0, slots 1 to n the components, slot n + 1 their sum.
class tvector {
public:
    explicit tvector(std::int32_t dimensie = 0);
    // The first vector a new matrix of both kinds starts with.
    static tvector voorbeeld(std::int32_t dimensie);

    std::int32_t dimensie;
    std::vector<long double> w;
    long double maximum = 0;
    long double som = 0;

    // Slots 1 to n + 1 of the other.
    void kopieer(const tvector& bron);
    // Slots 1 to n become m times them.
    void stap(const tmatrix& m);
    void somenmaximum();

    // A vector record; its n must be `dimensie`, else StreamError.
    void lees(BinaryStream& s, std::int32_t dimensie);
    void schrijf(BinaryStream& s) const;
};

class tmatrix {
public:
    // Name empty, vector name "V", cells zero, states "A" onwards with their defaults, every
    // arrow at 0, one comment line "Comments"; no first vector.
    explicit tmatrix(std::int32_t dimensie);
    static std::unique_ptr<tmatrix> markovvoorbeeld(std::int32_t dimensie);
    static std::unique_ptr<tmatrix> leslievoorbeeld(std::int32_t dimensie);
    // A matrix record; null with `uitkomst` beschadigd when the bytes do not hold one.
    static std::unique_ptr<tmatrix> lees(BinaryStream& s, std::int32_t versie, tleesuitkomst& uitkomst);
    void schrijf(BinaryStream& s) const;

    std::int32_t dimensie;
    QString naam;
    QString vectornaam = QStringLiteral("V");
    std::vector<std::vector<long double>> cellen;   // [naar][van]
    std::vector<std::vector<long double>> kolomcum; // [van][naar]: running sums of a column
    std::vector<long double> vectorcum;
    QStringList toestandnamen;
    std::vector<tpunt> toestanden;
    QStringList commentaar;
    std::unique_ptr<tvector> eerstevector;
    bool ismarkov = false;
    bool vectorbruikbaar = false;

    long double cel(std::int32_t naar, std::int32_t van) const { return cellen[naar][van]; }
    // The cell and the arrow that mirrors it.
    void zetcel(std::int32_t naar, std::int32_t van, long double waarde);
    tverbinding& pijl(std::int32_t naar, std::int32_t van) { return toestanden[naar].pijlen[van]; }
    const tverbinding& pijl(std::int32_t naar, std::int32_t van) const { return toestanden[naar].pijlen[van]; }

    // State names and cells, over this matrix's slots 0 to n.
    void kopieer(const tmatrix& bron);
    // this := this * m over states 1 to n.
    void vermenigvuldig(const tmatrix& m);
    // Column cumulatives, is Markov, vector cumulatives and vector usable.
    void bereid();
    // Every arrow takes the probability of its cell.
    void pijlenvancellen();

private:
    void maakpijlen();
};

// The matrices of one .mrk file, in order.
class tmatricen {
public:
    std::vector<std::unique_ptr<tmatrix>> matrices;
    QString bestandsnaam;

    // Read from a file or an address. A failure leaves an empty list and the reason; a file
    // of a newer version shows the message and reads as an empty list.
    static std::unique_ptr<tmatricen> lees(const QString& naam, tleesuitkomst& uitkomst);
    // The whole file from a stream into this empty list; nothing is kept on damage.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Through a temporary file; false, and the old file whole, when writing fails.
    bool bewaar(const QString& naam) const;
};

// The smallest i of 1 to the end with a[i] >= u; 0 when there is none (the token stays).
std::int32_t kiesvolgende(const std::vector<long double>& a, long double u);

// P1 = m, Pk = P(k-1) * m, for k up to aantalmachten; the list is made afresh.
void berekenmachten(const tmatrix& m, std::vector<std::unique_ptr<tmatrix>>& machten);
// V0 = the first vector (its sum and maximum computed), Vk = m * V(k-1), each with its sum and
// maximum; aantalstappen + 1 vectors in toestandsreeks.
void berekentoestanden(tmatrix& m);

// The module state, one set for the program.
// The matrix the Markov window shows; it belongs to the window.
extern tmatrix* huidigematrix;
// The matrices kept while the Markov window is closed; its one owner.
extern std::unique_ptr<tmatricen> bewaardelijst;
// V0 to V1000 of the current matrix.
extern std::vector<tvector> toestandsreeks;
extern std::array<std::int32_t, aantaltokens> tokentoestanden;
extern std::array<std::int32_t, aantaltokens> tokenstarttoestanden;
extern bool laatsteleslie;
extern std::int32_t bestandsversie;

} // namespace pm::varsmarkov

namespace pm {
using varsmarkov::tmatricen;
using varsmarkov::tverbinding;
} // namespace pm
