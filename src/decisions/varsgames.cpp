/*
 * Edits finite game trees along their information sets, numbers each player's strategies and works
 * out the payoffs below mixed branches. strategieenmaken chains the nodes breadth first, gives the
 * sets their numbers and computes the weights with which the instellen methods later split a
 * strategy or profile number, so it has to run before them and again after a change of shape.
 * Edits and choices spread over a set by following infosetlinks to nodes whose bezocht is still
 * true and clearing that mark on arrival. The marks are therefore shared state that must be set
 * before each such walk. Place 0 in spelers is Chance, which the profile loops skip.
 */
#include "decisions/varsgames.h"

#include <cmath>
#include <unordered_set>

#include "core/errors.h"
#include "core/format.h"
#include "core/instellingen.h"

namespace pm {

// Plain pointer that owns nothing. doelspel prefers it to a node's own spel, so while it is set,
// edits take their players from this game and ask this game for the redraw.
tgamesboom* huidigspel = nullptr;
std::unique_ptr<tgamesarray> spellen;
std::unique_ptr<tgamestak> knipboom;
QImage spelbitmap;
// Both go back to 0 whenever tgamesboom::create builds a game.
std::int32_t spelschuifx = 0, spelschuify = 0;
std::int32_t spelleesversie = 0;

QFont spelcanvasfont()
{
    QFont f(QStringLiteral("Arial"), 11);
    f.setBold(true);
    return f;
}

namespace {

// The switch defaults to on, as in a fresh profile.
bool overdeset()
{
    return !instelling || instelling->aan(sw::selbol_gamble_infoset);
}

tbreuk nulbreuk()
{
    tbreuk b;
    b.zettekst(QStringLiteral("0"));
    return b;
}

// Visits a node before its children, so a callback may hand values down: ketenmaken and diepten
// set a child's depth from its parent this way.
template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

template <class F> void overal(const tgamestak& t, F&& f)
{
    f(t);
    for (const auto& k : t.kinderen)
        overal(static_cast<const tgamestak&>(*k), f);
}

// Overflow leaves 0, which no count or weight is otherwise.
std::int32_t maal(std::int32_t a, std::int32_t b, bool& teveel)
{
    // A factor that already overflowed to 0 keeps the product at 0, so later multiplications
    // cannot turn it back into a plausible number.
    if (a == 0 || b == 0)
        return 0;
    try {
        return mulChecked(a, b);
    } catch (const IntOverflowError&) {
        teveel = true;
        return 0;
    }
}

} // namespace

// ---- players ----

bool tspeler::nummerbaar() const
{
    // ontleed divides by every weight, and a weight is 0 after an overflow in maal. The callers
    // test this first, which also rules out lists of unequal length.
    if (radixgewichten.size() != keuzes.size() || keuzes.size() != infosets.size())
        return false;
    for (std::int32_t w : radixgewichten)
        if (w <= 0)
            return false;
    return true;
}

// Splits a strategy number into one choice per information set, the first set being the most
// significant digit. With 2, 3 and 2 choices the weights are 6, 2 and 1, so 9 gives 9 / 6 = 1 rest
// 3, then 3 / 2 = 1 rest 1, then 1: choices 1, 1, 1. Callers must have checked nummerbaar.
void tspeler::ontleed(std::int32_t s)
{
    for (std::size_t j = 0; j < infosets.size(); ++j) {
        keuzes[j] = s / radixgewichten[j];
        s %= radixgewichten[j];
    }
}

// Sets gekozentak only on the one node that represents each set in infosets;
// deelstrategieinstellen is the variant that reaches the other members. When the player is not
// nummerbaar, keuzes keeps its old contents.
void tspeler::strategieinstellen(std::int32_t s)
{
    if (!nummerbaar())
        return;
    ontleed(s);
    for (std::size_t j = 0; j < infosets.size(); ++j)
        infosets[j]->gekozentak = keuzes[j];
}

// The reverse of ontleed: with weights 6, 2, 1 and choices 1, 1, 1 the number is 6 + 2 + 1 = 9. A
// player that is not nummerbaar gets 0, the same number as the strategy of all first choices.
std::int32_t tspeler::strategienummer()
{
    std::int64_t som = 0;
    if (nummerbaar())
        for (std::size_t j = 0; j < keuzes.size(); ++j)
            som += std::int64_t{radixgewichten[j]} * keuzes[j];
    huidigestrategie = static_cast<std::int32_t>(som);
    return huidigestrategie;
}

// Like strategieinstellen, but spread over whole sets and limited to the marked part of the tree.
// The caller sets bezocht on the nodes that take part; a set whose representative is unmarked is
// left alone.
void tspeler::deelstrategieinstellen(std::int32_t s)
{
    if (!nummerbaar())
        return;
    ontleed(s);
    for (std::size_t j = 0; j < infosets.size(); ++j) {
        tgamestak* r = infosets[j];
        if (!r->bezocht)
            continue;
        const std::int32_t keuze = keuzes[j];
        std::vector<tgamestak*> rij{r};
        // The mark is cleared when a node enters the list, not when it leaves, so a node linked
        // from several sides is listed once and circular links end.
        r->bezocht = false;
        while (!rij.empty()) {
            tgamestak* t = rij.back();
            rij.pop_back();
            t->gekozentak = keuze;
            for (tgamestak* p : t->infosetlinks)
                if (p->bezocht) {
                    p->bezocht = false;
                    rij.push_back(p);
                }
        }
    }
}

// Joins the chosen branch names in set order: choices 0 and 1 at sets with branches A, B and a, b
// give "Ab". A choice without a branch adds nothing.
QString tspeler::strategienaamvan(const std::vector<std::int32_t>& gekozen) const
{
    QString naam;
    for (std::size_t j = 0; j < infosets.size() && j < gekozen.size(); ++j) {
        const auto& kinderen = infosets[j]->kinderen;
        if (gekozen[j] >= 0 && static_cast<std::size_t>(gekozen[j]) < kinderen.size())
            naam += kinderen[gekozen[j]]->naam;
    }
    return naam;
}

QString tspeler::strategienaam(std::int32_t s)
{
    strategieinstellen(s);
    return strategienaamvan(keuzes);
}

// Here i is a place in strategielijst1, while the mask is looked up by the strategy number found
// there. Bit j of the mask replaces the name at set j by a star: mask 2 with choices A and b gives
// "A*". As a side effect keuzes and the representatives' gekozentak take on this strategy.
QString tspeler::strategienaamster(std::int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= strategielijst1.size())
        throw RangeError();
    const std::int32_t s = strategielijst1[i];
    strategieinstellen(s);
    const std::int32_t masker = s >= 0 && static_cast<std::size_t>(s) < maskers.size() ? maskers[s] : 0;
    QString naam;
    for (std::size_t j = 0; j < infosets.size() && j < keuzes.size(); ++j) {
        // Shifting a 32-bit value by 32 or more is undefined in C++, so sets from the 33rd on show
        // their names. The unsigned cast keeps bit 31 an ordinary bit.
        if (j < 32 && (static_cast<std::uint32_t>(masker) >> j & 1u)) {
            naam += QLatin1Char('*');
            continue;
        }
        const auto& kinderen = infosets[j]->kinderen;
        if (keuzes[j] >= 0 && static_cast<std::size_t>(keuzes[j]) < kinderen.size())
            naam += kinderen[keuzes[j]]->naam;
    }
    return naam;
}

// Acts only on sets whose representative still has bezocht set, because keuzemarkeren returns at
// once on an unmarked node.
void tspeler::keuzesmarkeren()
{
    for (std::size_t j = 0; j < infosets.size() && j < keuzes.size(); ++j)
        infosets[j]->keuzemarkeren(keuzes[j]);
}

// ---- nodes ----

std::unique_ptr<tgamestak> tgamestak::create()
{
    auto t = std::make_unique<tgamestak>();
    t->kans = nulbreuk();
    return t;
}

// May return null, so callers test the result before using it.
tgamesboom* tgamestak::doelspel() const
{
    return huidigspel ? huidigspel : spel;
}

// Deep copy that leaves out ouder, spel, speler and the set links; spelkoppelen, then
// spelerskoppelen, and koppelen restore the first three. Source and copy point at each other
// through kopiepartner, which is why the source is not const. A second copy of the same source
// redirects the source's pointer to the newest one.
std::unique_ptr<tgamestak> tgamestak::kopie(tgamestak& bron)
{
    auto c = std::make_unique<tgamestak>();
    c->knoopnaam = bron.knoopnaam;
    c->gemengd = bron.gemengd;
    for (const tbreuk& b : bron.gemengdekansen)
        c->gemengdekansen.push_back(tbreuk::kopie(b));
    c->reservewaarde = bron.reservewaarde;
    c->x = bron.x;
    c->y = bron.y;
    c->setnaam = bron.setnaam;
    c->dx = bron.dx;
    c->dy = bron.dy;
    c->naam = bron.naam;
    c->bandboven = bron.bandboven;
    c->bandonder = bron.bandonder;
    c->kans = tbreuk::kopie(bron.kans);
    c->labelvak = bron.labelvak;
    c->symboolvak = bron.symboolvak;
    c->klikvak = bron.klikvak;
    c->spelerindex = bron.spelerindex;
    for (const tbreuk& b : bron.uitbetalingen)
        c->uitbetalingen.push_back(tbreuk::kopie(b));
    for (auto& k : bron.kinderen)
        c->kinderen.push_back(kopie(*k));
    c->kopiepartner = &bron;
    bron.kopiepartner = c.get();
    return c;
}

// Rebuilds the set links inside a fresh copy by translating each link of the source node to its
// copy. The source nodes must still exist, since kopiepartner is followed back to them. The
// returns inside the second walk skip one node, not the whole job.
void tgamestak::infosetsherstellen()
{
    std::unordered_set<const tgamestak*> kopieen;
    overal(*this, [&](tgamestak& t) { kopieen.insert(&t); });
    overal(*this, [&](tgamestak& t) {
        tgamestak* bron = t.kopiepartner;
        if (!bron || bron->kopiepartner != &t)
            return;
        std::vector<tgamestak*> links;
        for (tgamestak* l : bron->infosetlinks) {
            // Membership is tested before the partner's own kopiepartner is read: a partner
            // outside this copy is compared by address only and not followed.
            if (!l->kopiepartner || !kopieen.count(l->kopiepartner) || l->kopiepartner->kopiepartner != l)
                return; // a set reaching outside the copy stays unjoined
            links.push_back(l->kopiepartner);
        }
        t.infosetlinks = std::move(links);
    });
}

// Adds a branch here and, when the switch is on, at every marked node reachable through the set
// links. The marks must be set beforehand; each call clears its own first, which ends the
// recursion on circular links.
void tgamestak::takerbij(const QString& naam)
{
    bezocht = false;
    tgamesboom* g = doelspel();
    if (kinderen.empty() && g) {
        const std::int32_t laatste = static_cast<std::int32_t>(g->spelers.size()) - 1;
        // The first branch turns a leaf into an inner node, which needs a player: the one after
        // the parent's, back to 1 after the last. With Chance and two players, a parent with index
        // 1 gives 2, index 2 gives 1 and index -1 gives 1.
        if (ouder) {
            // Chance is never given: below a node without a player comes Player 1 too.
            const std::int32_t volgende = ouder->spelerindex + 1;
            spelerindex = volgende > laatste || volgende < 1 ? 1 : volgende;
            speler = spelerindex >= 0 && spelerindex <= laatste ? g->spelers[spelerindex].get() : nullptr;
        } else if (!speler && laatste >= 1) {
            // A root without a player would become an inner node that nobody moves at.
            spelerindex = 1;
            speler = g->spelers[1].get();
        }
    }
    auto kind = create();
    kind->spel = g;
    kind->ouder = this;
    kind->naam = naam;
    kinderen.push_back(std::move(kind));
    if (g)
        g->hertekenen = true;
    if (overdeset())
        for (tgamestak* p : infosetlinks)
            if (p->bezocht)
                p->takerbij(naam);
}

// Removes branch i from this node and its set in three passes: gather the nodes, cut the links
// into the doomed subtrees, then free them. The order matters because set members can lie below
// each other's branch i.
void tgamestak::takweg(std::int32_t i)
{
    bezocht = false;
    if (i < 0 || static_cast<std::size_t>(i) >= kinderen.size())
        return;
    // The set is gathered before anything is freed: a partner may lie in a removed subtree.
    std::vector<tgamestak*> set{this};
    // The list grows while it is walked, so it is indexed: push_back may move the elements and
    // would break an iterator. A partner without a branch i is unmarked but not added.
    if (overdeset())
        for (std::size_t j = 0; j < set.size(); ++j)
            for (tgamestak* p : set[j]->infosetlinks)
                if (p->bezocht) {
                    p->bezocht = false;
                    if (static_cast<std::size_t>(i) < p->kinderen.size())
                        set.push_back(p);
                }
    std::unordered_set<const tgamestak*> weg;
    for (tgamestak* t : set)
        overal(*t->kinderen[i], [&weg](tgamestak& n) { weg.insert(&n); });
    // No node left in the tree may keep a link into the freed subtrees.
    for (tgamestak* t : set)
        t->kinderen[i]->uitinformatiesets();
    // A member that lies in a doomed subtree goes with that subtree and may already be freed, so
    // its address is looked up before the node is touched.
    for (tgamestak* t : set)
        if (!weg.count(t))
            t->kinderen.erase(t->kinderen.begin() + i);
    if (tgamesboom* g = doelspel())
        g->hertekenen = true;
}

void tgamestak::taknaam(std::int32_t i, const QString& tekst)
{
    bezocht = false;
    if (i < 0 || static_cast<std::size_t>(i) >= kinderen.size())
        return;
    kinderen[i]->naam = tekst;
    if (tgamesboom* g = doelspel())
        g->hertekenen = true;
    if (overdeset())
        for (tgamestak* p : infosetlinks)
            if (p->bezocht)
                p->taknaam(i, tekst);
}

// Stores the chance of branch i at this node and, with the switch on, at the marked members of its
// set. Like takerbij it needs the marks set first.
void tgamestak::kansinstellen(std::int32_t i, const tbreuk& b)
{
    bezocht = false;
    if (i < 0 || static_cast<std::size_t>(i) >= kinderen.size())
        return;
    kinderen[i]->kans = tbreuk::kopie(b);
    if (tgamesboom* g = doelspel())
        g->hertekenen = true;
    if (overdeset())
        for (tgamestak* p : infosetlinks)
            if (p->bezocht)
                p->kansinstellen(i, b);
}

// k picks the pure branch and i the mixed child whose probability changes. An i without a child
// changes nothing here but the walk still goes on to the partners; a k outside that child's list
// throws. The walk follows the set whatever the switch says.
void tgamestak::gemengdekansinstellen(std::int32_t k, std::int32_t i, const tbreuk& b)
{
    bezocht = false;
    if (i >= 0 && static_cast<std::size_t>(i) < kinderen.size()) {
        auto& kansen = kinderen[i]->gemengdekansen;
        if (k < 0 || static_cast<std::size_t>(k) >= kansen.size())
            throw RangeError();
        kansen[k] = tbreuk::kopie(b);
    }
    if (tgamesboom* g = doelspel())
        g->hertekenen = true;
    for (tgamestak* p : infosetlinks)
        if (p->bezocht)
            p->gemengdekansinstellen(k, i, b);
}

// Replaces all payoffs by zeros, one per player and Chance included, so that a payoff's place
// equals the player's index.
void tgamestak::uitbetalingenmaken()
{
    uitbetalingen.clear();
    const tgamesboom* g = doelspel();
    const std::size_t n = g ? g->spelers.size() : 0;
    for (std::size_t j = 0; j < n; ++j)
        uitbetalingen.push_back(nulbreuk());
}

// Requires the same player and the same branch names in the same order. Nodes without a player do
// not match, so two leaves give false.
bool zelfdevorm(const tgamestak& a, const tgamestak& b)
{
    if (!a.speler || !b.speler || a.speler != b.speler || a.kinderen.size() != b.kinderen.size())
        return false;
    for (std::size_t i = 0; i < a.kinderen.size(); ++i)
        if (a.kinderen[i]->naam != b.kinderen[i]->naam)
            return false;
    return true;
}

// Restores the parent links below this node and marks the whole subtree as unvisited for the next
// set walk. A node without branches loses its player here, since nobody moves at a leaf.
void tgamestak::koppelen()
{
    bezocht = true;
    if (kinderen.empty()) {
        speler = nullptr;
        spelerindex = -1;
    }
    for (auto& k : kinderen) {
        k->ouder = this;
        k->koppelen();
    }
}

void tgamestak::markeren(bool waarde)
{
    overal(*this, [waarde](tgamestak& t) { t.bezocht = waarde; });
}

void tgamestak::tweedemarkeren(bool waarde)
{
    overal(*this, [waarde](tgamestak& t) { t.bezocht2 = waarde; });
}

void tgamestak::spelkoppelen(tgamesboom* g)
{
    overal(*this, [g](tgamestak& t) { t.spel = g; });
}

// Turns the stored indices back into pointers. spel must be set first, as a node without a game
// gets no player; an index past the last player falls back to place 0.
void tgamestak::spelerskoppelen()
{
    overal(*this, [](tgamestak& t) {
        if (t.spelerindex < 0 || !t.spel || t.spel->spelers.empty())
            t.speler = nullptr;
        else if (static_cast<std::size_t>(t.spelerindex) >= t.spel->spelers.size())
            t.speler = t.spel->spelers[0].get();
        else
            t.speler = t.spel->spelers[t.spelerindex].get();
    });
}

// Flags branch i as chosen at this node and at the marked members of its set. The range check
// comes before the mark is cleared, so a throw leaves this node still marked.
void tgamestak::keuzemarkeren(std::int32_t i)
{
    if (!bezocht)
        return;
    if (i < 0 || static_cast<std::size_t>(i) >= kinderen.size())
        throw RangeError();
    bezocht = false;
    kinderen[i]->gekozen = true;
    for (tgamestak* p : infosetlinks)
        if (p->bezocht)
            p->keuzemarkeren(i);
}

void tgamestak::keuzeswissen()
{
    overal(*this, [](tgamestak& t) { t.gekozen = false; });
}

// No player chooses at a chance node, so all its branches count as chosen.
void tgamestak::kanstakkenmarkeren()
{
    overal(*this, [](tgamestak& t) {
        if (t.spelerindex == 0)
            for (auto& k : t.kinderen)
                k->gekozen = true;
    });
}

void tgamestak::consistentiezetten()
{
    overal(*this, [](tgamestak& t) { t.consistent = true; });
}

// Clears the flag from this node up to the root, leaving siblings and everything below as they
// were. It needs valid ouder links.
void tgamestak::consistentiewissen()
{
    for (tgamestak* t = this; t; t = t->ouder)
        t->consistent = false;
}

bool tgamestak::heeftgemengd() const
{
    if (gemengd)
        return true;
    for (const auto& k : kinderen)
        if (k->heeftgemengd())
            return true;
    return false;
}

void tgamestak::gemengdcontrole()
{
    overal(*this, [](tgamestak& t) {
        if (t.gemengd) {
            long double som = 0;
            for (const tbreuk& b : t.gemengdekansen)
                som += b.waarde;
            // The tolerance absorbs rounding: three times 1/3 need not add up to exactly 1. Nodes
            // that are not mixed keep their old gemengdcompleet.
            t.gemengdcompleet = std::fabs(som - 1) < 1e-10L;
        }
        t.zuiveraantal = 0;
        for (const auto& k : t.kinderen)
            if (!k->gemengd)
                ++t.zuiveraantal;
    });
}

void tgamestak::kanscheck()
{
    if (kinderen.empty() || !iskans())
        return;
    long double som = 0;
    for (const auto& k : kinderen)
        som += k->kans.waarde;
    if (std::fabs(som - 1) < 1e-10L) {
        for (auto& k : kinderen)
            k->kanscheck();
    } else {
        // This check only clears the flag; kanscontrole sets it on every node beforehand. Branch
        // chances of 0.5 and 0.3 add up to 0.8 and bring the walk here.
        kans.geldig = false;
    }
}

// Works from the bottom up: a mixture deeper in the tree has to be filled in before a mixed branch
// higher up reads the payoffs of its pure siblings.
void tgamestak::verwachtewaarden()
{
    for (auto& k : kinderen)
        k->verwachtewaarden();
    for (auto& k : kinderen)
        if (k->gemengd)
            k->expectedbelow(*this);
}

// This node is a mixed branch below `p`: every leaf below it becomes the mixture, by its
// probabilities, of the leaves that the same places reach below the pure branches.
void tgamestak::expectedbelow(tgamestak& p)
{
    const tgamesboom* g = doelspel();
    const std::size_t spelersaantal = g ? g->spelers.size() : 0;
    // padindex serves as an odometer: each inner node remembers which child the current path
    // takes, starting from the leftmost leaf.
    overal(*this, [](tgamestak& t) { t.padindex = 0; });
    std::vector<std::int32_t> plaatsen;
    plaatsen.reserve(static_cast<std::size_t>(g ? g->maxdiepte : 0) + 1);
    std::vector<tgamestak*> pad;
    for (;;) {
        plaatsen.clear();
        pad.clear();
        tgamestak* blad = this;
        while (!blad->kinderen.empty()) {
            pad.push_back(blad);
            plaatsen.push_back(blad->padindex);
            blad = blad->kinderen[blad->padindex].get();
        }
        // The -1 ends the list of places for the descent below. If the mixed branch is itself a
        // leaf, it is the only entry and the pure branches are read directly.
        plaatsen.push_back(-1);

        if (blad->uitbetalingen.empty())
            for (std::size_t j = 0; j < spelersaantal; ++j)
                blad->uitbetalingen.emplace_back();
        for (tbreuk& u : blad->uitbetalingen) {
            u.waarde = 0;
            u.exact = false;
        }
        // Probability i belongs to the i-th pure branch, wherever the mixed branches stand.
        std::size_t i = 0;
        for (const auto& tak : p.kinderen) {
            if (tak->gemengd)
                continue;
            const tgamestak* c = tak.get();
            const std::size_t zuiver = i++;
            // A place missing below this pure branch, or a missing probability, adds nothing.
            for (std::size_t d = 0; c && plaatsen[d] >= 0; ++d)
                c = static_cast<std::size_t>(plaatsen[d]) < c->kinderen.size() ? c->kinderen[plaatsen[d]].get()
                                                                               : nullptr;
            if (!c || zuiver >= gemengdekansen.size())
                continue;
            // With probabilities 0.25 and 0.75 and payoffs 4 and 8, the leaf gets 1 + 6 = 7, shown
            // as "7.00". Place 0 belongs to Chance and stays 0.
            const long double q = gemengdekansen[zuiver].waarde;
            for (std::size_t j = 1; j < blad->uitbetalingen.size() && j < c->uitbetalingen.size(); ++j)
                blad->uitbetalingen[j].waarde += q * c->uitbetalingen[j].waarde;
        }
        for (std::size_t j = 1; j < blad->uitbetalingen.size(); ++j) {
            tbreuk& u = blad->uitbetalingen[j];
            u.invoertekst = format(QStringLiteral("%.2f"), {u.waarde});
            u.toontekst = u.invoertekst;
        }

        // Moves to the next leaf: going up from the leaf, the first node with another child steps
        // on and those passed return to 0. With two levels of two branches the paths are 0,0 then
        // 0,1 then 1,0 then 1,1. When no node can step, all leaves are done.
        bool verder = false;
        while (!pad.empty()) {
            tgamestak* t = pad.back();
            pad.pop_back();
            if (static_cast<std::size_t>(t->padindex) + 1 < t->kinderen.size()) {
                ++t->padindex;
                verder = true;
                break;
            }
            t->padindex = 0;
        }
        if (!verder)
            return;
    }
}

// ---- games ----

std::unique_ptr<tgamesboom> tgamesboom::create(bool leeg, const QImage* bitmap)
{
    std::unique_ptr<tgamesboom> g(new tgamesboom);
    g->canvas = bitmap;
    g->bitmap = bitmap;
    g->opdracht = trtf::create();
    // The order is a rule of the tree: the profile loops start at 1 and so take whoever stands at
    // place 0 for Chance.
    const struct {
        const char* naam;
        std::int32_t kleur;
    } spelers[] = {{"Chance", 0x000000}, {"Player 1", 0x0000FF}, {"Player 2", 0xFF0000}};
    for (const auto& s : spelers) {
        auto p = tspeler::create();
        p->naam = QString::fromLatin1(s.naam);
        p->kleur = s.kleur;
        p->index = static_cast<std::int32_t>(g->spelers.size());
        g->spelers.push_back(std::move(p));
    }
    g->wortel = tgamestak::create();
    g->wortel->spel = g.get();
    if (!leeg)
        g->maakvoorbeeld();
    spelschuifx = 0;
    spelschuify = 0;
    return g;
}

// Player 1 picks A or B, Player 2 picks 1 or 2, and Player 1 picks a or b, giving eight leaves.
// The spelers must already exist.
void tgamesboom::maakvoorbeeld()
{
    auto beslis = [this](tgamestak& t, std::int32_t p, const char* a, const char* b) {
        t.spelerindex = p;
        t.speler = spelers[p].get();
        for (const char* naam : {a, b}) {
            auto k = tgamestak::create();
            k->spel = this;
            k->ouder = &t;
            k->naam = QString::fromLatin1(naam);
            t.kinderen.push_back(std::move(k));
        }
    };
    beslis(*wortel, 1, "A", "B");
    for (auto& ab : wortel->kinderen) {
        beslis(*ab, 2, "1", "2");
        for (std::int32_t j = 0; j < 2; ++j) {
            tgamestak& n = *ab->kinderen[j];
            beslis(n, 1, "a", "b");
            for (std::int32_t k = 0; k < 2; ++k) {
                tgamestak& blad = *n.kinderen[k];
                blad.spelerindex = -1;
                // For j = 1 and k = 0 the base is 100, so the leaf gets 0 for Chance, 101 for
                // Player 1 and 102 for Player 2. Whether A or B came first makes no difference to
                // the numbers.
                const std::int32_t basis = 100 * j + 10 * k;
                for (const QString& tekst :
                     {QStringLiteral("0"), QString::number(basis + 1), QString::number(basis + 2)}) {
                    tbreuk b;
                    b.zettekst(tekst);
                    blad.uitbetalingen.push_back(b);
                }
            }
        }
    }
}

// Searches down from the root by address and does not use ouder, so it also works when those links
// are stale. The root itself, or a node of another tree, gives null and -1.
std::pair<tgamestak*, std::int32_t> tgamesboom::ouderzoeken(const tgamestak& knoop) const
{
    std::pair<tgamestak*, std::int32_t> uitkomst{nullptr, -1};
    if (!wortel)
        return uitkomst;
    std::vector<tgamestak*> stapel{wortel.get()};
    while (!stapel.empty()) {
        tgamestak* t = stapel.back();
        stapel.pop_back();
        for (std::size_t i = 0; i < t->kinderen.size(); ++i)
            if (t->kinderen[i].get() == &knoop)
                return {t, static_cast<std::int32_t>(i)};
        for (auto it = t->kinderen.rbegin(); it != t->kinderen.rend(); ++it)
            stapel.push_back(it->get());
    }
    return uitkomst;
}

// Links all nodes level by level, root first, through volgende and vorige. Every level takes a
// walk over the whole tree, so a deep tree costs its node count times its depth.
void tgamesboom::ketenmaken()
{
    if (!wortel)
        return;
    wortel->bfdiepte = 0;
    overal(*wortel, [](tgamestak& t) {
        for (auto& k : t.kinderen)
            k->bfdiepte = t.bfdiepte + 1;
    });
    tgamestak* staart = wortel.get();
    for (std::int32_t niveau = 0;; ++niveau) {
        bool gevonden = false;
        overal(*wortel, [&](tgamestak& t) {
            if (t.bfdiepte != niveau)
                return;
            gevonden = true;
            for (auto& k : t.kinderen) {
                staart->volgende = k.get();
                staart = k.get();
            }
        });
        if (!gevonden)
            break;
    }
    staart->volgende = nullptr;
    wortel->vorige = nullptr;
    laatsteknoop = wortel.get();
    for (tgamestak* t = wortel.get(); t; t = t->volgende) {
        if (t->volgende)
            t->volgende->vorige = t;
        laatsteknoop = t;
    }
    // The last node with branches: going back from here along vorige meets every inner node after
    // the inner nodes below it. It stays null for a tree that is only a root.
    laatstebinnenknoop = nullptr;
    for (tgamestak* t = laatsteknoop; t; t = t->vorige)
        if (!t->kinderen.empty()) {
            laatstebinnenknoop = t;
            break;
        }
}

// Puts each subgame root found along the breadth-first chain in front, so eerstedeelspel is the
// last one found and the root closes the list. A subgame thus comes before any larger one that
// contains it. ketenmaken must have run and deelspelwortel must be set.
void tgamesboom::deelspelketen()
{
    if (!wortel)
        return;
    tgamestak* kop = wortel.get();
    wortel->volgendedeelspel = nullptr;
    for (tgamestak* t = wortel->volgende; t; t = t->volgende)
        if (t->deelspelwortel) {
            t->volgendedeelspel = kop;
            kop = t;
        }
    eerstedeelspel = kop;
}

void tgamesboom::diepten()
{
    maxdiepte = 0;
    if (!wortel)
        return;
    wortel->diepte = 1;
    overal(*wortel, [this](tgamestak& t) {
        maxdiepte = std::max(maxdiepte, t.diepte);
        for (auto& k : t.kinderen)
            k->diepte = t.diepte + 1;
    });
    // Depths count from 1 at the root, hence the extra place; entry 0 is not used.
    kolombreedtes.assign(static_cast<std::size_t>(maxdiepte) + 1, 0);
    std::vector<tgamestak*> stapel{wortel.get()};
    while (!stapel.empty()) {
        tgamestak* t = stapel.back();
        stapel.pop_back();
        std::int32_t& b = kolombreedtes[t->diepte];
        b = std::max(b, 2 * halveknoop);
        for (auto& k : t->kinderen)
            if (!k->naam.isEmpty())
                stapel.push_back(k.get());
    }
}

void tgamesboom::kanscontrole()
{
    if (!wortel)
        return;
    overal(*wortel, [](tgamestak& t) {
        t.kans.geldig = true;
        for (std::size_t i = 0; i < t.kinderen.size(); ++i)
            t.kinderen[i]->rangnummer = static_cast<std::int32_t>(i);
    });
    wortel->kanscheck();
}

void tgamesboom::controleren()
{
    if (!wortel)
        return;
    kanscontrole();
    heeftgemengd = wortel->heeftgemengd();
    if (heeftgemengd)
        wortel->gemengdcontrole();
    // Without mixed branches this walks the tree but leaves every payoff as typed.
    wortel->verwachtewaarden();
}

void tgamesboom::spelerkiezen(std::int32_t, std::int32_t y)
{
    // Rows are 50 high, so y = 120 gives player 2. A y below the last row keeps the earlier
    // choice.
    const std::int32_t i = y / 50;
    if (i >= 0 && static_cast<std::size_t>(i) < spelers.size())
        gekozenspeler = spelers[i].get();
}

void tgamesboom::strategieenmaken()
{
    for (std::size_t i = 0; i < spelers.size(); ++i) {
        spelers[i]->index = static_cast<std::int32_t>(i);
        spelers[i]->laatsteinfoset = -1;
    }
    if (!wortel)
        return;
    // The sets are numbered in the order of this chain, so a change to it changes what existing
    // strategy numbers mean.
    ketenmaken();
    // No player can have more sets than the tree has nodes, so n is a roomy size for the lists,
    // which are cut to length further on.
    std::size_t n = 1;
    overal(*wortel, [&n](tgamestak& t) {
        t.bezocht = true;
        t.infosetnummer = -1;
        ++n;
    });
    for (auto& p : spelers) {
        p->strategieaantal = 1;
        p->infosets.assign(n, nullptr);
        p->keuzeaantallen.assign(n, 0);
        p->laatsteinfoset = -1;
    }
    strategieenteveel = false;
    // Chance is never decoded from a profile: its own count may overflow without harm.
    bool kansteveel = false;
    auto teveel = [&](const tspeler& p) -> bool& { return p.index == 0 ? kansteveel : strategieenteveel; };
    wortel->markeren(true);
    for (tgamestak* t = wortel.get(); t; t = t->volgende) {
        // A node with fewer than two branches offers no choice and starts no set. An unmarked node
        // was already reached through the links of an earlier one.
        if (t->kinderen.size() < 2 || !t->bezocht)
            continue;
        t->bezocht = false;
        tspeler* p = t->speler;
        if (!p)
            continue;
        const std::int32_t k = ++p->laatsteinfoset;
        p->infosets[k] = t;
        p->keuzeaantallen[k] = static_cast<std::int32_t>(t->kinderen.size());
        p->strategieaantal = maal(p->strategieaantal, p->keuzeaantallen[k], teveel(*p));
        // Everything reachable through the links gets the same number k. The first member along
        // the chain stays the representative in infosets.
        std::vector<tgamestak*> rij{t};
        while (!rij.empty()) {
            tgamestak* s = rij.back();
            rij.pop_back();
            s->infosetnummer = k;
            for (tgamestak* l : s->infosetlinks)
                if (l->bezocht) {
                    l->bezocht = false;
                    rij.push_back(l);
                }
        }
    }
    for (auto& p : spelers) {
        const std::size_t aantal = static_cast<std::size_t>(p->laatsteinfoset + 1);
        p->infosets.resize(aantal);
        p->keuzeaantallen.resize(aantal);
        p->radixgewichten.assign(aantal, 1);
        // The last set has weight 1 and each earlier weight is the next one times the next set's
        // choices: 2, 3 and 2 choices give 6, 2 and 1, for 12 strategies in all.
        for (std::size_t j = aantal; j-- > 1;)
            p->radixgewichten[j - 1] = maal(p->radixgewichten[j], p->keuzeaantallen[j], teveel(*p));
        p->keuzes.assign(aantal, 0);
    }
    std::int32_t w = 1;
    // The last player varies fastest in a profile number. In the example tree Player 1 has five
    // sets of two branches, so 32 strategies, and Player 2 has 4; the weights are then 1 for
    // Player 2, 4 for Player 1 and 128 for Chance.
    for (std::size_t i = spelers.size(); i-- > 0;) {
        spelers[i]->profielgewicht = w;
        w = maal(w, spelers[i]->strategieaantal, teveel(*spelers[i]));
    }
}

// Splits a profile number over the players: with weights 4 and 1, profile 37 gives Player 1
// strategy 9 and Player 2 strategy 1. After an overflow a weight can be 0, so the early return
// also prevents a division by zero.
void tgamesboom::profielinstellen(std::int32_t v)
{
    if (strategieenteveel)
        return;
    for (std::size_t p = 1; p < spelers.size(); ++p) {
        const std::int32_t s = v / spelers[p]->profielgewicht;
        v %= spelers[p]->profielgewicht;
        spelers[p]->strategieinstellen(s);
    }
}

// Applies the profile at the stepper's position, but only inside the subgame that starts at this
// node. Choices elsewhere in the tree stay as they were.
void tgamesboom::profieltoepassen(tgamestak& knoop)
{
    if (knoop.profielen.empty() || strategieenteveel || !wortel)
        return;
    const std::int32_t plek = knoop.stapper.positie;
    if (plek < 0 || static_cast<std::size_t>(plek) >= knoop.profielen.size())
        return;
    std::int32_t v = knoop.profielen[plek];
    // All marks go off first, because deelstrategieinstellen takes every marked node as part of
    // this subgame.
    wortel->markeren(false);
    std::vector<tgamestak*> stapel{&knoop};
    while (!stapel.empty()) {
        tgamestak* t = stapel.back();
        stapel.pop_back();
        t->bezocht = true;
        for (auto& k : t->kinderen)
            if (!k->deelspelwortel)
                stapel.push_back(k.get());
    }
    for (std::size_t p = 1; p < spelers.size(); ++p) {
        const std::int32_t s = v / spelers[p]->profielgewicht;
        v %= spelers[p]->profielgewicht;
        spelers[p]->deelstrategieinstellen(s);
    }
}

std::unique_ptr<tgamesarray> tgamesarray::create(bool leeg, const QImage* bitmap)
{
    auto a = std::make_unique<tgamesarray>();
    a->spellen.push_back(tgamesboom::create(leeg, bitmap));
    a->spellen.back()->naam = QStringLiteral("Games 1");
    return a;
}

} // namespace pm
