// An .efg file's lines read into a game; what reads is written, when it can be, and read again:
// the tree, the names and the information sets agree, and a number read back keeps its value.

#include <algorithm>
#include <unordered_map>

#include "decisions/efgbestand.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

std::vector<const tgamestak*> voorafgaand(const tgamesboom& g)
{
    std::vector<const tgamestak*> uit;
    std::vector<const tgamestak*> stapel{g.wortel.get()};
    while (!stapel.empty()) {
        const tgamestak* t = stapel.back();
        stapel.pop_back();
        uit.push_back(t);
        for (auto k = t->kinderen.rbegin(); k != t->kinderen.rend(); ++k)
            stapel.push_back(k->get());
    }
    return uit;
}

// Every node's place in pre-order, and for each node the places of its partners.
std::vector<std::vector<std::size_t>> sets(const std::vector<const tgamestak*>& knopen)
{
    std::unordered_map<const tgamestak*, std::size_t> plaats;
    for (std::size_t i = 0; i < knopen.size(); ++i)
        plaats[knopen[i]] = i;
    std::vector<std::vector<std::size_t>> uit;
    for (const tgamestak* t : knopen) {
        uit.emplace_back();
        for (const tgamestak* m : t->infosetlinks)
            uit.back().push_back(plaats.at(m));
    }
    return uit;
}

bool gelijk(const tgamesboom& a, const tgamesboom& b)
{
    if (a.spelers.size() != b.spelers.size())
        return false;
    for (std::size_t i = 1; i < a.spelers.size(); ++i)
        if (a.spelers[i]->naam != b.spelers[i]->naam || a.spelers[i]->kleur != b.spelers[i]->kleur)
            return false;
    const auto ka = voorafgaand(a), kb = voorafgaand(b);
    if (ka.size() != kb.size())
        return false;
    for (std::size_t i = 0; i < ka.size(); ++i) {
        const tgamestak& x = *ka[i];
        const tgamestak& y = *kb[i];
        if (x.kinderen.size() != y.kinderen.size() || x.naam != y.naam || x.knoopnaam != y.knoopnaam ||
            x.setnaam != y.setnaam || x.spelerindex != y.spelerindex || (x.speler == nullptr) != (y.speler == nullptr) ||
            x.uitbetalingen.size() != y.uitbetalingen.size())
            return false;
    }
    return sets(ka) == sets(kb);
}

// The numbers of two games of one shape: each payoff and probability has the same value.
bool zelfdewaarden(const tgamesboom& a, const tgamesboom& b)
{
    const auto ka = voorafgaand(a), kb = voorafgaand(b);
    for (std::size_t i = 0; i < ka.size(); ++i) {
        if (ka[i]->kans.waarde != kb[i]->kans.waarde)
            return false;
        for (std::size_t j = 1; j < ka[i]->uitbetalingen.size(); ++j)
            if (ka[i]->uitbetalingen[j].waarde != kb[i]->uitbetalingen[j].waarde)
                return false;
    }
    return true;
}

std::unique_ptr<tgamesboom> weer(const QStringList& regels)
{
    try {
        return tgamesboom::uitefg(regels, nullptr);
    } catch (const tefgfout&) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<tgamesboom> g;
    try {
        g = tgamesboom::uitefg(efgregels(fuzz::bytesOf(data, size)), nullptr);
    } catch (const tefgfout&) {
        return 0;
    }
    // Every set joins nodes of one player, each link once and both ways.
    for (const tgamestak* t : voorafgaand(*g))
        for (const tgamestak* m : t->infosetlinks)
            if (m->speler != t->speler || std::count(m->infosetlinks.begin(), m->infosetlinks.end(), t) != 1 ||
                std::count(t->infosetlinks.begin(), t->infosetlinks.end(), m) != 1)
                __builtin_trap();

    // Only a game of fewer than two players or with a final node without payoffs is refused:
    // names read from quoted texts hold no quote and no line break.
    bool schrijfbaar = g->spelers.size() >= 3;
    for (const tgamestak* t : voorafgaand(*g))
        schrijfbaar = schrijfbaar && !(t->kinderen.empty() && t->uitbetalingen.empty());
    QStringList eerst;
    try {
        g->naarefg(eerst);
    } catch (const tefgfout&) {
        if (schrijfbaar)
            __builtin_trap();
        return 0;
    }
    if (!schrijfbaar)
        __builtin_trap();

    // A number is written as its value shows, which may lose digits once; the value then read
    // is written in a form that reads back as the same value.
    auto terug = weer(eerst);
    QStringList opnieuw;
    terug->naarefg(opnieuw);
    auto derde = weer(opnieuw);
    if (!gelijk(*g, *terug) || !gelijk(*terug, *derde) || !zelfdewaarden(*terug, *derde))
        __builtin_trap();
    return 0;
}
