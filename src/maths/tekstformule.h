#pragma once
// The short expressions a number field accepts besides plain numbers: 1/3, 2/3 + 1/6, 2π, √2.
//
// A parser of its own, apart from the data formulas: its own function table (mathematical
// functions only, no data set), scanner, graph and a small evaluator that computes only the
// four operations, signs, sin, cos, square roots, comparisons, AND, OR, NOT, e and π (the
// character with code 30). Anything else that parses (powers, other functions, if, names) gives
// no value. A function name is the longest name in the table that begins the text, so "cosec"
// is not read as "cos"; the comma is a decimal separator like the point.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

// ok is left true with the value, or set false with 1e100 when the text does not parse, holds
// something not computed here, or its value is not finite. At most 255 characters are read.
long double evalueertekst(const QString& tekst, bool& ok);

namespace tekstformule {

namespace soort {
enum : int { einde = 0, naam = 2, functie = 3, getal = 5, woord = 7, relatie = 8 };
}

struct TFunDesc {
    QString naam;
    std::uint8_t code = 0;
    std::int32_t aantalargumenten = 0; // -1 any number
    bool haakje = false;               // a function only when "(" follows
};

// The 44 functions in table order.
class TNameTable {
public:
    TNameTable();
    // The longest entry whose name begins tekst at positie (ties in table order), its bracket
    // flag respected; nullptr when none does.
    const TFunDesc* Vind(const QString& tekst, qsizetype positie) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    const TFunDesc& operator[](int i) const { return entries_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<TFunDesc> entries_;
};

const TNameTable& naamtabel();

struct TToken {
    std::int32_t positie = 0;
    int soort = soort::einde; // or the character's code for a single character
    long double waarde = 0;
    std::uint8_t code = 0;
    QString tekst;
    std::int32_t aantalargumenten = 0;
    bool blankvoor = false;
};

class TScanner {
public:
    // tekst is written to (bars become "{" and "}") and must outlive the scanner.
    explicit TScanner(QString& tekst, bool relatiemodus = false) : tekst_(tekst), relaties_(relatiemodus) {}

    TToken volgendtoken();
    qsizetype huidig() const { return huidig_; }
    void zethuidig(qsizetype p) { huidig_ = p; }
    void naareinde() { huidig_ = tekst_.size(); }
    QString& tekst() { return tekst_; }
    bool relatiemodus() const { return relaties_; }
    // While off, a comma is no decimal separator (inside if).
    bool komma = true;

private:
    QChar teken(qsizetype i) const { return i < tekst_.size() ? tekst_[i] : QChar(0); }
    void leesgetal(TToken& t);

    QString& tekst_;
    bool relaties_;
    qsizetype huidig_ = 0;
    int laatstesoort_ = 1;
};

// True when the bar at the token opens an absolute value that closes later; both bars are then
// rewritten as "{" and "}". The scanner's position is as it was.
bool absolutebalk(TScanner& scanner, const TToken& balk);

namespace knoop {
enum : std::uint8_t { functie = 0, variabele = 1, breuk = 2, getal = 3 };
}

struct TNode {
    TNode* links = nullptr;
    TNode* rechts = nullptr;
    std::int32_t teller = 0;
    std::int32_t noemer = 1;
    std::uint8_t code = 0;
    QString naam;
    std::uint8_t soort = knoop::functie;
    long double waarde = 0;
};

// Owns its nodes; variables of one name are one node.
class TDag {
public:
    TNode* nieuw(std::uint8_t soort, std::uint8_t code, TNode* links = nullptr, TNode* rechts = nullptr);
    TNode* variabele(const QString& naam);
    TNode* wortel = nullptr;

private:
    std::vector<std::unique_ptr<TNode>> knopen_;
};

// Evaluates the node and its operands into their waarde; ok is cleared by what is not computed.
void rekenknoop(TNode& k, bool& ok);

// Parses the text into the graph. False with the first error's text and position.
bool ontleed(TScanner& scanner, TDag& graaf, QString& fout, std::int32_t& foutpositie);

} // namespace tekstformule
} // namespace pm
