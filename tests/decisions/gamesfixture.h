#pragma once
// Game trees built through the editing operations, for the game-tree model tests.
#include <QStringList>
#include <gtest/gtest.h>

#include "decisions/varsgames.h"

namespace pm::test {

// A game that is the current one while the test holds it.
struct Spel {
    std::unique_ptr<tgamesboom> g;
    explicit Spel(bool leeg = true) : g(tgamesboom::create(leeg, nullptr)) { huidigspel = g.get(); }
    ~Spel() { huidigspel = nullptr; }
    tgamestak& wortel() { return *g->wortel; }
};

// The node reached from the root by the branch names.
inline tgamestak& knoop(tgamesboom& g, std::initializer_list<const char*> pad)
{
    tgamestak* t = g.wortel.get();
    for (const char* naam : pad) {
        tgamestak* volgende = nullptr;
        for (auto& k : t->kinderen)
            if (k->naam == QLatin1String(naam))
                volgende = k.get();
        if (!volgende) {
            ADD_FAILURE() << "no branch " << naam;
            return *t;
        }
        t = volgende;
    }
    return *t;
}

inline void zetspeler(tgamestak& t, int index)
{
    t.spelerindex = index;
    t.speler = t.spel->spelers[index].get();
}

// Joins the nodes into one information set.
inline void verbind(const std::vector<tgamestak*>& set)
{
    for (tgamestak* a : set)
        for (tgamestak* b : set)
            if (a != b)
                a->infosetlinks.push_back(b);
}

// Payoffs for Player 1 and Player 2, chance "0".
inline void uitbetaal(tgamestak& blad, const char* p1, const char* p2)
{
    blad.uitbetalingenmaken();
    blad.uitbetalingen[1].zettekst(QLatin1String(p1));
    blad.uitbetalingen[2].zettekst(QLatin1String(p2));
}

// Payoffs the label editor accepts at the edges of what a fraction or an extended holds: values
// with a fraction that no int32 numerator holds (whole as shown with few digits), the largest
// and smallest of them, the int32 ends, values near the smallest extended, fractions, a
// percentage, a value whose shortest text that reads back has 21 digits (all an extended can
// need), and texts of a file's 255 characters and longer.
inline const QStringList randuitbetalingen = {
    QStringLiteral("5000000000.0001"),
    QStringLiteral("-1333333333333333333.375"),
    QStringLiteral("9223372036854775807.5"),
    QStringLiteral("-9223372036854775807.5"),
    QStringLiteral("2147483647"),
    QStringLiteral("-2147483648"),
    QStringLiteral("1e-4940"),
    QStringLiteral("-3.5e-4930"),
    QStringLiteral("1/3"),
    QStringLiteral("-2147483647/2147483646"),
    QStringLiteral("50%"),
    QStringLiteral("2.25"),
    QStringLiteral("125.403116099024957353"),
    QStringLiteral("0.") + QString(252, QLatin1Char('0')) + QStringLiteral("1"),
    QStringLiteral("0.") + QString(300, QLatin1Char('0')) + QStringLiteral("17"),
};

// Adds the named branches in order.
inline tgamestak& takken(tgamestak& t, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        t.takerbij(QLatin1String(n));
    return t;
}

} // namespace pm::test
