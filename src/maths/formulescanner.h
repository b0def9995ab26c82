#pragma once
// Cuts a data formula into tokens. The scanner works on the parser's private copy of the text
// and writes into it: absolute-value bars that pair up become "{" and "}".
//
// A token's kind is one of the tokensoort values below or, for any other single character, the
// character's Windows-1252 code (a character the code page lacks counts as "?").
#include <QString>
#include <cstdint>
#include <memory>

#include "core/variabele.h"
#include "maths/functietabel.h"

namespace pm {

namespace tokensoort {
enum : int {
    einde = 0,
    nieuw = 1,
    variabele = 2,
    functie = 3,
    getal = 4,
    onbekend = 5, // a name not in the table, or "[" without "]"
    logisch = 6,  // AND, OR, NOT
    vergelijking = 7,
    keer = 42,
    tweepunten = 185,
};
}

// Index a variable token carries when the data set has no variable of that name.
inline constexpr int onbekendevariabele = -2;

struct TToken {
    std::int32_t positie = 0;
    int soort = tokensoort::nieuw;
    long double waarde = 0; // the number, or the variable index
    const TFunDesc* functie = nullptr;
    std::uint8_t code = 0; // function or comparison code
    QString tekst;         // as written; empty at the end, for kind 5 and unknown variables
    std::int32_t aantalargumenten = 0;
};

class TScanner {
public:
    // tekst is written to while scanning and must outlive the scanner; so must both lists.
    TScanner(QString& tekst, const tvarlist& variabelen, const TNameTable& tabel = naamtabelstat());
    virtual ~TScanner() = default;

    virtual std::unique_ptr<TToken> volgendtoken();

    int huidig() const { return huidig_; }
    void zethuidig(int positie) { huidig_ = positie; }
    int laatstesoort() const { return laatstesoort_; }
    QString& tekst() { return tekst_; }

private:
    QChar teken(int i) const { return i < tekst_.size() ? tekst_[i] : QChar(0); }
    void leesgetal(TToken& t);
    void leesvergelijking(TToken& t);
    void leesvariabele(TToken& t);

    QString& tekst_;
    const tvarlist& variabelen_;
    const TNameTable& tabel_;
    int huidig_ = 0;
    int laatstesoort_ = tokensoort::nieuw;
};

// True when the bar opens an absolute value that closes later; then both bars have been
// rewritten in the text. The scanner's position is as it was.
bool absolutebalk(TScanner& scanner, const TToken& balk);

void trimtekst(QString& tekst);
// "[  ab  ]x" -> "[ab]  ]x": a bracketed name with its blanks taken out, for the table lookup.
void normaliseerhaken(QString& tekst);

} // namespace pm
