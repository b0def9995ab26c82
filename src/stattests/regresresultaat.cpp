/*
 * Copies the simulation's fitted lines into a data set of their own and lets a scope swap that set
 * in as huidigesetup. The two parts meet in the caller, which builds the set first and then hands
 * its ownership to the guard.
 */
#include "stattests/regresresultaat.h"

#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace pm {

std::unique_ptr<tsetup> maakresultaatset(const std::vector<std::unique_ptr<tlijn>>& lijnen)
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    const char* const namen[] = {"b0", "b1", "sb0", "sb1", "r", "r^2", "s"};
    std::vector<tvariabele*> vars;
    for (const char* naam : namen) {
        auto v = std::make_unique<tvariabele>();
        v->naam = QString::fromLatin1(naam);
        v->soort = soortNumber;
        v->indeling().soort = 0;
        v->indeling().vast.aantal = 25;
        v->indeling().klassenaantal = 25;
        // The raw pointer is kept because the move below gives up v. The value loop finds its
        // variable by position, so namen and waarden must keep the same order.
        vars.push_back(v.get());
        lijst.Add(std::move(v));
    }
    lijst.berekenposities();
    set->maakleegpersoon();
    for (const auto& l : lijnen) {
        tpersoon& p = set->nieuwpersoon();
        const long double waarden[] = {l->b0, l->b1, l->sb0, l->sb1, l->r, l->r * l->r, l->s};
        for (int k = 0; k < 7; ++k) {
            tgegrecord w;
            w.reeelwaarde = waarden[k];
            set->zetwaarde(*vars[k], p, w);
        }
    }
    return set;
}

tresultaatsetwissel::tresultaatsetwissel(std::unique_ptr<tsetup> tijdelijk) : onthouden_(std::move(huidigesetup))
{
    huidigesetup = std::move(tijdelijk);
}

tresultaatsetwissel::~tresultaatsetwissel()
{
    huidigesetup = std::move(onthouden_);
}

} // namespace pm
