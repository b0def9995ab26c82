#pragma once
// Decision trees built through the editing operations, with the measures of a fixed font, for
// the model and file tests.
#include <gtest/gtest.h>

#include "decisions/varsbeslis.h"

namespace pm::test {

// h = 9, band height 54, column width 128; "h" is 13 pixels high.
inline void vastematen(tbeslisboom& b)
{
    b.h = 9;
    b.m = 4;
    b.bandhoogte = 54;
    b.kolombreedte = 128;
    b.hhoogte = 13;
}

// The node reached from the root by the branch names, e.g. {"Invest", "Up"}.
inline tbeslistak& knoop(tbeslisboom& b, std::initializer_list<const char*> pad)
{
    tbeslistak* t = b.wortel.get();
    for (const char* naam : pad) {
        tbeslistak* volgende = nullptr;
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

// A decision root with "Invest" (a chance node, costing 1 000, with "Up" at 1/4 bringing 5000
// and "Down" bringing 0) and "Keep" (500).
inline std::unique_ptr<tbeslisboom> investeerboom()
{
    auto b = tbeslisboom::create(1, 0, false);
    vastematen(*b);
    tbeslistak& w = *b->wortel;
    b->addBranchAfter(w, QStringLiteral("Invest"));
    b->addBranchAfter(w, QStringLiteral("Keep"));
    tbeslistak& invest = knoop(*b, {"Invest"});
    b->addBranchAfter(invest, QStringLiteral("Up"));
    b->addBranchAfter(invest, QStringLiteral("Down"));
    b->setValue(invest, QStringLiteral("-1 000"));
    b->setValue(knoop(*b, {"Invest", "Up"}), QStringLiteral("5000"));
    b->setValue(knoop(*b, {"Invest", "Down"}), QStringLiteral("0"));
    b->setValue(knoop(*b, {"Keep"}), QStringLiteral("500"));
    b->setProbability(knoop(*b, {"Invest", "Up"}), QStringLiteral("1/4"));
    b->herbereken();
    return b;
}

// The names along the step chain, from the first step.
inline QStringList stapnamen(const tbeslisboom& b)
{
    QStringList namen;
    for (const tbeslistak* t = b.eerstestap; t; t = t->volgendestap)
        namen << (t == b.wortel.get() ? QStringLiteral("(root)") : t->naam);
    return namen;
}

} // namespace pm::test
