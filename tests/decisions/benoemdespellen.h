#pragma once
// Small named games built through the editing operations, for the normal-form and analysis
// tests. Payoffs are for (Player 1, Player 2).
#include "gamesfixture.h"

namespace pm::test {

// Links, players and strategies as the window leaves them after an edit.
inline void klaar(tgamesboom& g)
{
    g.wortel->koppelen();
    g.strategieenmaken();
}

// Player 1 chooses the first pair of names; Player 2, in one information set, the second.
inline void gelijktijdig(Spel& s, const char* a, const char* b, const char* c, const char* d,
                         const char* const (&uit)[8])
{
    tgamestak& w = takken(s.wortel(), {a, b});
    for (int i = 0; i < 2; ++i) {
        tgamestak& p2 = takken(*w.kinderen[i], {c, d});
        uitbetaal(*p2.kinderen[0], uit[4 * i], uit[4 * i + 1]);
        uitbetaal(*p2.kinderen[1], uit[4 * i + 2], uit[4 * i + 3]);
    }
    verbind({w.kinderen[0].get(), w.kinderen[1].get()});
    klaar(*s.g);
}

inline void prisoners(Spel& s)
{
    static const char* const uit[8] = {"3", "3", "0", "5", "5", "0", "1", "1"};
    gelijktijdig(s, "C", "D", "c", "d", uit);
}

inline void pennies(Spel& s)
{
    static const char* const uit[8] = {"1", "-1", "-1", "1", "-1", "1", "1", "-1"};
    gelijktijdig(s, "H", "T", "h", "t", uit);
}

// Player 1 goes In or stays Out (0, 2); after In Player 2 fights (-1, -1) or accommodates (1, 1).
inline void entry(Spel& s)
{
    {
        tgamestak& w = takken(s.wortel(), {"In", "Out"});
        tgamestak& p2 = takken(*w.kinderen[0], {"Fight", "Acc"});
        uitbetaal(*p2.kinderen[0], "-1", "-1");
        uitbetaal(*p2.kinderen[1], "1", "1");
        uitbetaal(*w.kinderen[1], "0", "2");
        klaar(*s.g);
    }
}

// Player 1 chooses L or R (2, 1); after L Player 2 chooses u or d (1, 2); after u Player 1
// chooses l (3, 1) or r (0, 0).
inline void irrelevant(Spel& s)
{
    {
        tgamestak& w = takken(s.wortel(), {"L", "R"});
        tgamestak& l = takken(*w.kinderen[0], {"u", "d"});
        tgamestak& u = takken(*l.kinderen[0], {"l", "r"});
        uitbetaal(*u.kinderen[0], "3", "1");
        uitbetaal(*u.kinderen[1], "0", "0");
        uitbetaal(*l.kinderen[1], "1", "2");
        uitbetaal(*w.kinderen[1], "2", "1");
        klaar(*s.g);
    }
}

} // namespace pm::test
