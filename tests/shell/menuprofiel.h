#pragma once
// Profiles for the tile-menu tests: every switch on or off, and a list of named profiles.
#include <initializer_list>
#include <memory>

#include "core/instellingen.h"
#include "core/vars.h"
#include "shell/menumodel.h"

namespace pm::test {

inline std::shared_ptr<tinstelobject> profiel(bool allesaan, std::initializer_list<int> anders = {})
{
    auto p = tinstelobject::create();
    for (const tinstelveld& v : instelvelden())
        if (v.soort == tinstelveld::schakelaar)
            p->zetschakelaar(v.nr, allesaan);
    for (int nr : anders)
        p->zetschakelaar(nr, !allesaan);
    return p;
}

// Sets the menu's globals as a fresh start leaves them, with `aantal` profiles named P1, P2, ...
// the first of them current, and no data sets.
inline void menustart(int aantal = 1, std::shared_ptr<tinstelobject> huidig = profiel(true))
{
    instellijst = std::make_unique<tinstellijst>();
    for (int i = 1; i <= aantal; ++i) {
        auto p = i == 1 ? huidig : profiel(true);
        p->set_naam = QStringLiteral("P%1").arg(i);
        instellijst->add(p);
    }
    instelling = instellijst->count() > 0 ? instellijst->items(0) : huidig;
    startcodekopie = 0;
    menukeuze = -2;
    menuniveau = 0;
    menudiensten() = {};
}

} // namespace pm::test
