#pragma once
// The expression graph of one formula and the formula code made from it.
//
// Formula code is a string of bytes in postfix order ended by a zero byte, with no other zero:
// 1..31 push constant k; 255, i mod 200 + 1, i div 200 + 1 push variable i; 128..206 are
// operators and functions; 170 s (jump when zero), 171 s and 212 s (jump) continue at p + s + 1;
// the aggregates over repetitions run their sub-expression up to the next 215, and an "@" group
// reads 210, n, argument, function, 211, k until the column-aggregate pass has filled k. A code
// holds at most 255 bytes and refers to constants 1..31 only; the generator refuses anything
// larger rather than write a code the format cannot carry.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/errors.h"

namespace pm {

namespace knoopsoort {
enum : std::uint8_t { functie = 0, variabele = 1, getal = 2 };
}

struct TNode {
    TNode* links = nullptr;
    TNode* rechts = nullptr;
    std::uint8_t code = 0;
    QString naam; // as written; "*" for an implicit product, "," for a separator, "|" for bars
    std::uint8_t soort = knoopsoort::functie;
    long double waarde = 0; // the number, or the variable index (32000 the record number)
};

// The nodes of one formula in the order the parser made them; every element of the formula has
// its own node, so the graph is a tree. The graph owns the nodes.
class tdag {
public:
    virtual ~tdag() = default;
    // By kind, then name ignoring case, then (operators) by the identity of the operands.
    virtual int vergelijkknopen(const TNode& a, const TNode& b) const;

    TNode* voegtoe(std::unique_ptr<TNode> knoop);
    int Count() const { return static_cast<int>(knopen_.size()); }

    TNode* wortel = nullptr;

private:
    std::vector<std::unique_ptr<TNode>> knopen_;
};

TNode* voegbladtoe(tdag& graaf, std::uint8_t soort, const QString& naam, long double waarde);
TNode* voegknooptoe(tdag& graaf, const QString& naam, std::uint8_t code, long double waarde, TNode* links,
                    TNode* rechts);

using tformulecode = std::vector<std::uint8_t>; // the terminating zero included

inline constexpr int maxcodelengte = 255;
inline constexpr int maxconstanten = 31;
inline constexpr int constantentabelgrootte = 500;

// Numbered from 1, as the code refers to them.
class tconstantentabel {
public:
    long double& operator[](int k) { return w_.at(index(k)); }
    long double operator[](int k) const { return w_.at(index(k)); }

private:
    static std::size_t index(int k)
    {
        if (k < 1 || k > constantentabelgrootte)
            throw RangeError();
        return static_cast<std::size_t>(k - 1);
    }
    std::array<long double, constantentabelgrootte> w_{};
};

// Reading formula code instruction by instruction, as the evaluator runs it. A byte value means
// an opcode only where an instruction starts: a distance, variable or length byte can hold any
// value, 210 included.
//
// An "@" group: marker (210; 212 or 215 once the column pass has filled its slot), length byte L,
// the argument, the function code (190..198) L - 2 bytes after the length byte, 211, and the
// slot byte k (1..31) L bytes after it.
struct tkolomgroep {
    std::size_t marker = 0;
    std::size_t argument = 0; // the argument's first byte
    std::size_t functie = 0;  // the function code byte, just past the argument
    std::size_t slot = 0;     // the slot-index byte
};
// Whether an "@" group starts at p, an instruction start: the layout holds and the argument's
// instructions end exactly at the function code.
bool leeskolomgroep(const std::uint8_t* code, std::size_t lengte, std::size_t p, tkolomgroep& groep);
// The start of the instruction after the one at p: past a whole "@" group, past the operand
// bytes of 255 (two), 170, 171 and 212 (one), else the next byte. Never beyond lengte.
std::size_t volgendeinstructie(const std::uint8_t* code, std::size_t lengte, std::size_t p);
// The aggregates over repetitions as they stand in formula code: each runs its sub-expression up
// to the next 215 once per repetition. The byte-code evaluator computes them; the translation
// leaves code that holds one to it. One table for both, so that neither takes an aggregate for
// an ordinary function.
inline constexpr std::array<std::uint8_t, 15> aggregaatcodes = {210, 221, 223, 224, 226, 227, 231, 232,
                                                                233, 234, 235, 236, 237, 241, 242};
constexpr bool isaggregaatcode(std::uint8_t c)
{
    for (const std::uint8_t a : aggregaatcodes)
        if (a == c)
            return true;
    return false;
}

// A 215 at p that ends the sub-expression of an aggregate over repetitions, not a z-score group.
bool isherhalingseinde(const std::uint8_t* code, std::size_t lengte, std::size_t p);

// Turns min and max over V into their repetition forms (226, 224). False for V alone.
bool controleerformule(tdag& graaf);

// Refuses what the code cannot carry with a meaning: an aggregate over repetitions inside
// another one's argument (the inner group would end the outer one's sub-expression), V
// outside any such aggregate, and the part forms of skewness and kurtosis, which have no code
// of their own.
bool controleeraggregaten(const tdag& graaf, QString& fout);

// Writes the code of the root and its zero byte; the constants go on from aantalconstanten.
// False, with fout set and code emptied, when the code or its constants exceed the format.
bool genereercode(const tdag& graaf, tformulecode& code, std::int32_t& aantalconstanten, tconstantentabel& constanten,
                  QString& fout);

} // namespace pm
