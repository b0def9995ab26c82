// The editing operations behind the mouse gestures of the game-tree window: players added and
// dropped on nodes, branches added before a node, deleted, reordered, copied, cut and pasted,
// and information sets joined and dissolved. Every operation keeps the links of a set
// symmetric and leaves no link to a node outside the tree.
#include <algorithm>
#include <unordered_set>

#include "core/vars.h"
#include "decisions/varsgames.h"

namespace pm {

namespace {

template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

// The nodes of `weg` leave their sets: every link to one of them goes, at their partners and,
// when the tree is known, wherever else it stands, also where the node did not link back.
void setsverlaten(tgamestak* boom, const std::unordered_set<const tgamestak*>& weg)
{
    auto naarweg = [&weg](const tgamestak* m) { return weg.count(m) != 0; };
    if (boom)
        overal(*boom, [&](tgamestak& n) { std::erase_if(n.infosetlinks, naarweg); });
    for (const tgamestak* c : weg) {
        auto& t = const_cast<tgamestak&>(*c);
        for (tgamestak* p : t.infosetlinks)
            std::erase_if(p->infosetlinks, naarweg);
        t.infosetlinks.clear();
    }
}

tgamestak* boomvan(const tgamestak& t)
{
    return t.spel && t.spel->wortel ? t.spel->wortel.get() : nullptr;
}

bool verseKopie(const tgamestak& t)
{
    return t.kopiepartner && t.kopiepartner->kopiepartner == &t;
}

// A subtree cut from the tree keeps no reference into it.
void losmaken(tgamestak& t)
{
    t.ouder = nullptr;
    t.volgende = t.vorige = t.volgendedeelspel = nullptr;
    overal(t, [](tgamestak& n) {
        n.spel = nullptr;
        n.speler = nullptr;
    });
}

} // namespace

void tgamestak::uitinformatiesets()
{
    std::unordered_set<const tgamestak*> weg;
    overal(*this, [&weg](tgamestak& n) { weg.insert(&n); });
    setsverlaten(boomvan(*this), weg);
}

void tgamestak::kopielinkswissen()
{
    overal(*this, [](tgamestak& t) { t.kopiepartner = nullptr; });
}

void tgamestak::informatiesetsherstellen()
{
    overal(*this, [](tgamestak& t) {
        if (!verseKopie(t))
            return;
        std::vector<tgamestak*> links;
        for (tgamestak* l : t.kopiepartner->infosetlinks)
            if (verseKopie(*l))
                links.push_back(l->kopiepartner);
        t.infosetlinks = std::move(links);
    });
}

tspeler& tgamesboom::spelertoevoegen()
{
    auto p = tspeler::create();
    p->index = static_cast<std::int32_t>(spelers.size());
    p->naam = QStringLiteral("Player ") + QString::number(p->index);
    // Beyond the thirteen colours the table starts again, as games read from exchange files do.
    p->kleur = static_cast<std::int32_t>(kleuren[static_cast<std::size_t>(p->index - 1) % kleuren.size()]);
    spelers.push_back(std::move(p));
    if (wortel)
        wortel->uitbetalingenaanpassen(static_cast<std::int32_t>(spelers.size()));
    strategieenmaken();
    return *spelers.back();
}

void tgamesboom::spelergeven(tgamestak& t, tspeler& p)
{
    if (!wortel)
        return;
    wortel->markeren(false);
    if (t.kinderen.empty()) {
        std::int32_t diepte = 1;
        for (const tgamestak* o = ouderzoeken(t).first; o; o = ouderzoeken(*o).first)
            ++diepte;
        const bool oneven = diepte % 2 == 1;
        t.takerbij(oneven ? QStringLiteral("1") : QStringLiteral("a"));
        t.takerbij(oneven ? QStringLiteral("2") : QStringLiteral("b"));
    }
    t.speler = &p;
    t.spelerindex = p.index;
    if (p.index == 0) {
        const QString kans = QStringLiteral("1/") + QString::number(t.kinderen.size());
        for (auto& k : t.kinderen)
            k->kans.zettekst(kans);
    }
    strategieenmaken();
}

tgamestak& tgamesboom::takervoor(tgamestak& t, const QString& naam)
{
    auto nieuw = tgamestak::create();
    tgamestak& n = *nieuw;
    n.naam = naam;
    n.spel = this;
    if (t.speler) {
        n.speler = t.speler;
        n.spelerindex = t.spelerindex;
    } else {
        n.spelerindex = 1;
        n.speler = spelers.size() > 1 ? spelers[1].get() : nullptr;
    }
    const auto [ouder, i] = ouderzoeken(t);
    if (ouder) {
        n.ouder = ouder;
        n.kinderen.push_back(std::move(ouder->kinderen[static_cast<std::size_t>(i)]));
        ouder->kinderen[static_cast<std::size_t>(i)] = std::move(nieuw);
    } else {
        // The new root stands where the old one stood; the old one one column to the right and
        // three text heights up.
        n.x = t.x;
        n.y = t.y;
        n.dx = t.dx;
        n.dy = t.dy;
        n.rechtsx = n.x + knoopgrootte;
        t.x = n.x + kolombreedte;
        t.y = n.y - 3 * teksthoogte();
        t.dx = t.x - n.rechtsx;
        t.dy = t.y - n.y;
        n.kinderen.push_back(std::move(wortel));
        wortel = std::move(nieuw);
    }
    n.kinderen.front()->ouder = &n;
    strategieenmaken();
    return n;
}

bool tgamesboom::infosetkoppelen(tgamestak& a, tgamestak& b)
{
    if (&a == &b || !zelfdevorm(a, b))
        return false;
    // The links of a set join every pair of its nodes, so the two sets merge whole.
    std::vector<tgamestak*> set{&a, &b};
    for (tgamestak* x : {&a, &b})
        for (tgamestak* p : x->infosetlinks)
            if (std::find(set.begin(), set.end(), p) == set.end())
                set.push_back(p);
    for (tgamestak* x : set)
        for (tgamestak* y : set)
            if (x != y && std::find(x->infosetlinks.begin(), x->infosetlinks.end(), y) == x->infosetlinks.end())
                x->infosetlinks.push_back(y);
    strategieenmaken();
    return true;
}

void tgamesboom::infosetontkoppelen(tgamestak& a)
{
    setsverlaten(wortel.get(), {&a});
    strategieenmaken();
}

namespace {

// Mixed branches stand after the pure ones, so that mixed probability i stays with pure branch
// i: true when moving the branch at place van to place naar keeps it so.
bool gemengdblijftachter(const std::vector<std::unique_ptr<tgamestak>>& takken, std::size_t van, std::size_t naar)
{
    std::vector<bool> gemengd;
    for (std::size_t i = 0; i < takken.size(); ++i)
        if (i != van)
            gemengd.push_back(takken[i]->gemengd);
    gemengd.insert(gemengd.begin() + static_cast<std::ptrdiff_t>(naar), takken[van]->gemengd);
    return std::is_partitioned(gemengd.begin(), gemengd.end(), [](bool g) { return !g; });
}

} // namespace

std::int32_t tgamesboom::herschikplaats(const tgamestak& a, std::int32_t dropy) const
{
    const auto [ouder, huidig] = ouderzoeken(a);
    if (!ouder)
        return -1;
    const auto& takken = ouder->kinderen;
    const std::int32_t n = static_cast<std::int32_t>(takken.size());
    auto y = [&](std::int32_t i) { return std::int64_t{takken[static_cast<std::size_t>(i)]->y}; };
    std::int32_t nieuw = -1;
    if (dropy < y(0) - 30) {
        nieuw = 0;
    } else if (dropy > y(n - 1) + 30) {
        nieuw = n - 1;
    } else {
        // Between siblings i and i + 1 the node comes to stand after sibling i: moving up, that
        // is place i + 1 of the list it is taken from.
        for (std::int32_t i = 0; i + 1 < n; ++i)
            if (y(i) + 30 < dropy && y(i + 1) - 30 > dropy)
                nieuw = i < huidig ? i + 1 : i;
    }
    if (nieuw < 0 || nieuw == huidig ||
        !gemengdblijftachter(takken, static_cast<std::size_t>(huidig), static_cast<std::size_t>(nieuw)))
        return -1;
    return nieuw;
}

void tgamesboom::herschikken(tgamestak& a, std::int32_t plaats)
{
    const auto [ouder, huidig] = ouderzoeken(a);
    if (!ouder || plaats < 0 || static_cast<std::size_t>(plaats) >= ouder->kinderen.size())
        return;
    auto& takken = ouder->kinderen;
    const std::size_t van = static_cast<std::size_t>(huidig), naar = static_cast<std::size_t>(plaats);
    if (!gemengdblijftachter(takken, van, naar))
        return;
    const auto verplaats = [](auto& rij, std::size_t i, std::size_t j) {
        auto x = std::move(rij[i]);
        rij.erase(rij.begin() + static_cast<std::ptrdiff_t>(i));
        rij.insert(rij.begin() + static_cast<std::ptrdiff_t>(j), std::move(x));
    };
    // Its place among the pure branches: the index of its probability in every mixed branch.
    const auto zuiverevoor = [&](std::size_t plek) {
        return static_cast<std::size_t>(std::count_if(takken.begin(), takken.begin() + static_cast<std::ptrdiff_t>(plek),
                                                      [](const auto& t) { return !t->gemengd; }));
    };
    const bool zuiver = !takken[van]->gemengd;
    const std::size_t vanzuiver = zuiverevoor(van);
    verplaats(takken, van, naar);
    const std::size_t naarzuiver = zuiverevoor(naar);
    // A pure branch takes its probability of every mixed branch along.
    if (zuiver)
        for (auto& m : takken)
            if (m->gemengd && m->gemengdekansen.size() > std::max(vanzuiver, naarzuiver))
                verplaats(m->gemengdekansen, vanzuiver, naarzuiver);
    strategieenmaken();
}

void tgamesboom::takkenverwijderen(tgamestak& t)
{
    if (!t.kinderen.empty()) {
        t.uitinformatiesets();
        t.kinderen.clear();
    } else {
        const auto [ouder, i] = ouderzoeken(t);
        if (!ouder)
            return;
        wortel->markeren(true);
        ouder->takweg(i);
    }
    raakknoop = nullptr;
    strategieenmaken();
}

void tgamesboom::kopieren(tgamestak& t)
{
    wortel->kopielinkswissen();
    knipboom = tgamestak::kopie(t);
    knipboom->infosetsherstellen();
    // No copy link outlives the copy: either side may be freed while the other stays.
    wortel->kopielinkswissen();
    knipboom->kopielinkswissen();
}

void tgamesboom::knippen(tgamestak& t)
{
    knipboom.reset();
    if (t.kinderen.empty()) {
        const auto [ouder, i] = ouderzoeken(t);
        if (!ouder)
            return;
        t.uitinformatiesets();
        knipboom = std::move(ouder->kinderen[static_cast<std::size_t>(i)]);
        ouder->kinderen.erase(ouder->kinderen.begin() + i);
        losmaken(*knipboom);
    } else {
        kopieren(t);
        for (auto& k : t.kinderen)
            k->uitinformatiesets();
        t.kinderen.clear();
    }
    raakknoop = nullptr;
    hertekenen = true;
    strategieenmaken();
}

void tgamesboom::plakken(tgamestak& t)
{
    if (!knipboom)
        return;
    if (t.kinderen.empty())
        t.spelerindex = knipboom->spelerindex;
    wortel->kopielinkswissen();
    knipboom->kopielinkswissen();
    for (auto& k : knipboom->kinderen) {
        auto c = tgamestak::kopie(*k);
        c->ouder = &t;
        // The copy may come from a game of other players: one payoff each, as a new player
        // gets, or the file would hold a count its reader refuses.
        overal(*c, [this](tgamestak& n) {
            if (n.uitbetalingen.empty())
                return;
            n.uitbetalingen.resize(std::min(n.uitbetalingen.size(), spelers.size()));
            while (n.uitbetalingen.size() < spelers.size()) {
                tbreuk nul;
                nul.zettekst(QStringLiteral("0"));
                n.uitbetalingen.push_back(std::move(nul));
            }
        });
        t.kinderen.push_back(std::move(c));
    }
    // The nodes that were in the tree keep their links, so the sets stay symmetric.
    t.informatiesetsherstellen();
    wortel->kopielinkswissen();
    knipboom->kopielinkswissen();
    wortel->spelkoppelen(this);
    wortel->spelerskoppelen();
    strategieenmaken();
}

} // namespace pm
