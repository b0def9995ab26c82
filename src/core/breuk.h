#pragma once
// Numbers that pupils type as a fraction, a percentage or a decimal, kept in the form typed.
//
// A tbreuk always holds its value (waarde); teller / noemer is the same value exactly while
// `exact` is set, and means nothing otherwise. Fractions are not reduced unless vereenvoudig is
// asked for (1/3 + 1/6 is 9/18), so a pupil's own denominators stay visible. An int32 sum or
// product that overflows raises IntOverflowError before the item changes. `geldig` is false for
// a text that could not be read and after a division by zero.
#include <QString>
#include <cstdint>

#include "platform/binstream.h"

namespace pm {

// Reads a typed fraction ("-1/3"), a whole or decimal number, either with a "%". The percentage
// flag is always written; the other outputs only as far as the text was read: on failure the
// value, numerator and denominator stay as they were (an empty text gives the missing value,
// as leesreeel does), and zonderprocent is written only on success. A text that is no number
// leaves "<text> is not a valid number" in foutmelding; a zero denominator gives false.
bool leesbreuk(const QString& tekst, long double& waarde, std::int32_t& teller, std::int32_t& noemer,
               QString& zonderprocent, bool& procent, bool& exact);

// Euclid's remainder loop; the sign follows the remainders, so callers take the absolute value.
std::int32_t ggd(std::int32_t a, std::int32_t b);

// "-x" without "/" becomes " - x", for a term in a sum; anything else is returned unchanged.
QString termtekst(const QString& tekst);

class tbreuk;
// The expression with the term factor * naam appended (payoff equations).
QString termmetfactor(const tbreuk& factor, const QString& uitdrukking, const QString& naam);

// Where an owner drew a fraction: left, top, right and bottom.
struct tbreukrechthoek {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const tbreukrechthoek&) const = default;
};

class tbreuk {
public:
    QString invoertekst; // as typed, without "%"
    QString toontekst;
    std::int32_t teller = 0;
    std::int32_t noemer = 0;
    long double waarde = 0;
    bool procent = false;
    bool exact = false;
    bool geldig = false;
    // Left to the owner (a best-response mark, where it was drawn); a copy starts without them.
    std::uint8_t gemarkeerd = 0;
    tbreukrechthoek vak;

    static tbreuk kopie(const tbreuk& ander);
    // Short read: StreamError; a text length outside the short-text form: RangeError.
    static tbreuk leesvanstroom(BinaryStream& s);
    // The flag group holds exact, valid, the mark and the low byte of the left edge; the last
    // is not read back, as the next layout places the fraction again.
    void schrijf(BinaryStream& s) const;

    void zettekst(const QString& tekst);
    void maaktekst(bool alsprocent);
    // Value 0 as 0/1 with the text "0"; the flags stay as they are.
    void nul();

    void optellen(const tbreuk& ander);
    void aftrekken(const tbreuk& ander);
    void maal(const tbreuk& ander);
    void delen(const tbreuk& ander);
    void vereenvoudig();
    void complement(const tbreuk& ander);
    static tbreuk tegengesteld(const tbreuk& ander);
};

} // namespace pm
