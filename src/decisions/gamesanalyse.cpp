// The analysis of a game tree: the check before it, backward induction over the subgames
// (perfect information by the best branch, subgames with information sets through the pure
// equilibria of their own normal form) and the test of an equilibrium for subgame perfection.
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/errors.h"
#include "decisions/varsgames.h"

namespace pm {

namespace {

// Bounds the probability checks only; payoffs are compared exactly in zonderinfosets.
constexpr long double tolerantie = 1e-10L;

// Visits a node before its children and the children in order, nested subgames included. In
// terugwaartseinductie this makes each subtree one unbroken run of indices. The callback is handed
// down by reference, so its captured state is shared by the whole walk.
template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

// The nodes of the subgame below a root, the root included, without the nested subgames.
template <class F> void binnendeelspel(tgamestak& wortel, F&& f)
{
    // The start node is visited even when it is a subgame root itself; only roots below it are
    // left out, together with everything under them. The stack yields a parent before its children
    // but siblings from last to first, so callers may rely on the former only.
    std::vector<tgamestak*> stapel{&wortel};
    while (!stapel.empty()) {
        tgamestak* t = stapel.back();
        stapel.pop_back();
        f(*t);
        for (auto& k : t->kinderen)
            if (!k->deelspelwortel)
                stapel.push_back(k.get());
    }
}

// The copy of a subgame for its own normal form: a nested subgame root becomes a leaf with its
// computed payoffs. Source and copy are each other's copy partner.
std::unique_ptr<tgamestak> deelkopie(tgamestak& bron, bool top)
{
    auto c = tgamestak::create();
    c->naam = bron.naam;
    c->kans = tbreuk::kopie(bron.kans);
    c->gemengd = bron.gemengd;
    for (const tbreuk& b : bron.uitbetalingen)
        c->uitbetalingen.push_back(tbreuk::kopie(b));
    // The partner leads metinfosetsoplossen from a set in the copy back to its number in the whole
    // game.
    c->kopiepartner = &bron;
    bron.kopiepartner = c.get();
    // The payoffs copied above stand in for the whole nested subgame, so it must have been solved
    // already. Without the test on top the start node, a subgame root too, would shrink to a leaf.
    if (!top && bron.deelspelwortel) {
        c->spelerindex = -1;
        return c;
    }
    // The index is carried over and not the speler pointer, which would lead to a player of the
    // whole game instead of the copy's own.
    c->spelerindex = bron.spelerindex;
    for (auto& k : bron.kinderen)
        c->kinderen.push_back(deelkopie(*k, false));
    return c;
}

// Gives each player the probability-weighted sum over the branches: chances 0.25 and 0.75 with
// payoffs 8 and 4 give 2 + 3 = 5. Slot 0 belongs to chance and is skipped; a child without payoff
// i adds nothing.
void kansgemiddelde(tgamestak& t)
{
    for (std::size_t i = 1; i < t.uitbetalingen.size(); ++i) {
        long double som = 0;
        for (auto& k : t.kinderen)
            if (i < k->uitbetalingen.size())
                som += k->kans.waarde * k->uitbetalingen[i].waarde;
        zetkanswaarde(t.uitbetalingen[i], som);
    }
}

// Takes over all players' payoffs, not just the mover's. The target is cleared first, so the two
// nodes must be different ones.
void kopieeruitbetalingen(tgamestak& t, const tgamestak& kind)
{
    t.uitbetalingen.clear();
    for (const tbreuk& b : kind.uitbetalingen)
        t.uitbetalingen.push_back(tbreuk::kopie(b));
}

void vakken(tgamestak& t)
{
    if (t.spel)
        t.uitbetalingsvakken(*t.spel);
}

// Solves a root whose subgame has no set links. Every child with branches is then a subgame root
// of its own, so one look at the children's payoffs is enough, provided they were solved before.
void zonderinfosets(tgamestak& t)
{
    if (t.iskans()) {
        // The sums follow when the subgame is filled.
        t.gekozentak = 0;
    } else {
        const std::size_t k = t.speler ? static_cast<std::size_t>(std::max(t.speler->index, 0)) : 0;
        // A child lacking the mover's payoff counts as extremely low, so any ordinary payoff beats
        // it.
        auto waarde = [k](const tgamestak& c) {
            return k < c.uitbetalingen.size() ? c.uitbetalingen[k].waarde : -1e100L;
        };
        // The first of equal maxima is chosen. Payoffs 3, 7, 7 give gekozentak 1 and optimumaantal
        // 2: the first 7 resets the count to 1, the second raises it.
        std::size_t gekozen = 0;
        long double max = waarde(*t.kinderen[0]);
        t.optimumaantal = 1;
        for (std::size_t i = 1; i < t.kinderen.size(); ++i) {
            const long double v = waarde(*t.kinderen[i]);
            if (v > max) {
                max = v;
                gekozen = i;
                t.optimumaantal = 1;
            } else if (v == max) {
                ++t.optimumaantal;
            }
        }
        t.gekozentak = static_cast<std::int32_t>(gekozen);
        // Needs a second pass because the maximum is known only after the first. Tied branches are
        // all marked, which lets deelspeltoets accept each of them.
        for (auto& c : t.kinderen)
            c->optimaletak = waarde(*c) == max;
        t.meeroptima = t.optimumaantal >= 2;
        kopieeruitbetalingen(t, *t.kinderen[gekozen]);
    }
    vakken(t);
}


} // namespace

// ---- the check ----

bool tgamestak::controleer(QString& melding) const
{
    if (!kinderen.empty() && !speler) {
        melding = QStringLiteral("A node with branches has no player");
        return false;
    }
    // Partners are compared branch by branch at the same position, so equal names in another order
    // are refused too.
    for (const tgamestak* m : infosetlinks) {
        if (m->speler != speler) {
            melding = QStringLiteral("Different players within one infoset");
            return false;
        }
        if (m->kinderen.size() != kinderen.size()) {
            melding = QStringLiteral("Different number of branches within one infoset");
            return false;
        }
        for (std::size_t i = 0; i < kinderen.size(); ++i)
            if (m->kinderen[i]->naam != kinderen[i]->naam) {
                melding = QStringLiteral("The names of the branches differ from each other within one infoset");
                return false;
            }
        if (iskans())
            for (std::size_t i = 0; i < kinderen.size(); ++i)
                if (!(std::fabs(m->kinderen[i]->kans.waarde - kinderen[i]->kans.waarde) < tolerantie)) {
                    melding = QStringLiteral("Different probabilities within one infoset");
                    return false;
                }
    }
    if (!kinderen.empty() && iskans()) {
        long double som = 0;
        for (const auto& k : kinderen)
            som += k->kans.waarde;
        // Written as a negated comparison so that a sum that is not a number fails as well.
        if (!(std::fabs(som - 1) <= tolerantie)) {
            melding = QStringLiteral("Sum probabilities unequal to 1");
            return false;
        }
    }
    if (kinderen.empty() && uitbetalingen.empty()) {
        melding = QStringLiteral("The payoff is not filled for each final node");
        return false;
    }
    // Stops at the first fault in pre-order; melding is left untouched when nothing is wrong.
    for (const auto& k : kinderen)
        if (!k->controleer(melding))
            return false;
    return true;
}

// ---- induction ----

void tgamestak::uitbetalingenbepalen()
{
    // Post-order: the children of a node are filled before it.
    std::vector<tgamestak*> volgorde;
    binnendeelspel(*this, [&](tgamestak& t) { volgorde.push_back(&t); });
    // Nested roots are not in the list, so their payoffs are read as their own solving left them.
    for (auto it = volgorde.rbegin(); it != volgorde.rend(); ++it) {
        tgamestak& t = **it;
        if (t.kinderen.empty())
            continue;
        if (t.iskans()) {
            kansgemiddelde(t);
        } else {
            // A single branch is the only way on, whether or not a code chose it.
            if (t.gekozentak < 0 && t.kinderen.size() == 1)
                t.gekozentak = 0;
            // A node without a valid choice keeps the payoffs it has; after the reset in
            // terugwaartseinductie those are zeros.
            if (t.gekozentak >= 0 && static_cast<std::size_t>(t.gekozentak) < t.kinderen.size())
                kopieeruitbetalingen(t, *t.kinderen[t.gekozentak]);
        }
        vakken(t);
    }
}

// Both ways of solving settle the choices; the closing fill then carries the payoffs up to the
// root, including the chance sums that zonderinfosets leaves open.
void tgamesboom::deelspeloplossen(tgamestak& t)
{
    if (t.kinderen.empty())
        return;
    if (t.heeftinfosets)
        metinfosetsoplossen(t);
    else
        zonderinfosets(t);
    t.uitbetalingenbepalen();
}

void tgamesboom::metinfosetsoplossen(tgamestak& t)
{
    // The codes are positions of the whole game's table.
    if (strategieenteveel)
        throw tnormaalvormtegroot();
    // Declared outside the block so that the codes outlive the copy, which is gone before a
    // profile is applied to the real nodes.
    std::vector<std::int32_t> codes;
    {
        std::unique_ptr<tgamesboom> kopie(new tgamesboom);
        for (const auto& p : spelers) {
            auto c = tspeler::create();
            c->naam = p->naam;
            c->kleur = p->kleur;
            c->index = p->index;
            kopie->spelers.push_back(std::move(c));
        }
        kopie->wortel = deelkopie(t, true);
        // deelkopie brings over neither the game, the player pointers nor the set links, so these
        // are restored before the equilibria are sought.
        kopie->wortel->spelkoppelen(kopie.get());
        kopie->wortel->spelerskoppelen();
        kopie->wortel->infosetsherstellen();
        kopie->wortel->koppelen();
        kopie->zuiverenash();
        // Each equilibrium of the copy is translated into a profile code of the whole game. Sets
        // outside the subgame add nothing, which equals choice 0 there.
        for (std::int32_t e : kopie->evenwichten) {
            kopie->profielinstellen(e);
            std::int32_t code = 0;
            for (std::size_t i = 1; i < kopie->spelers.size() && i < spelers.size(); ++i) {
                const tspeler& cp = *kopie->spelers[i];
                const tspeler& p = *spelers[i];
                std::int32_t s = 0;
                for (std::size_t j = 0; j < cp.infosets.size(); ++j) {
                    const tgamestak* bron = cp.infosets[j]->kopiepartner;
                    const std::int32_t k = bron ? bron->infosetnummer : -1;
                    if (k < 0 || static_cast<std::size_t>(k) >= p.radixgewichten.size())
                        continue;
                    // A mixed-radix number: choices 1 and 2 with weights 3 and 1 give strategy 1·3
                    // + 2·1 = 5. With a profielgewicht of 4 that adds 20 to the code, which
                    // deelspeltoets takes apart again.
                    s = addChecked(s, mulChecked(cp.keuzes[j], p.radixgewichten[k]));
                }
                code = addChecked(code, mulChecked(s, p.profielgewicht));
            }
            codes.push_back(code);
        }
        // The copy dies at the end of this block; partner pointers left in the tree would dangle.
        overal(t, [](tgamestak& n) { n.kopiepartner = nullptr; });
    }
    t.profielen = std::move(codes);
    // Without a stepper the equilibria are recorded but none is applied to the tree.
    if (!t.stapper.aanwezig)
        return;
    t.stapper.positie = 0;
    t.stapper.aantal = static_cast<std::int32_t>(t.profielen.size());
    // With no pure equilibrium the flag is raised for the whole game and no profile is applied,
    // though the caller still fills the payoffs.
    if (t.profielen.empty()) {
        geenzuiverevenwicht = true;
        return;
    }
    profieltoepassen(t);
}

// Finds the subgame roots, resets earlier results, solves the roots along the chain and numbers
// them. inductieklaar stays false until every subgame is solved, so an exception on the way leaves
// it false.
void tgamesboom::terugwaartseinductie(bool metstappers)
{
    if (!wortel)
        return;
    inductiestappers = metstappers;
    inductieklaar = false;
    geenzuiverevenwicht = false;
    strategieenmaken();

    // Subgame roots: a node whose subtree holds every partner of its nodes, and none of its own.
    std::unordered_map<const tgamestak*, std::int64_t> volgorde;
    std::vector<tgamestak*> knopen;
    overal(*wortel, [&](tgamestak& t) {
        volgorde.emplace(&t, static_cast<std::int64_t>(knopen.size()));
        knopen.push_back(&t);
    });
    // A partner outside this tree gets an index below every node, so no node above the link can
    // count as a subgame root.
    const std::int64_t buiten = -1;
    std::vector<std::int64_t> einde(knopen.size()), laagste(knopen.size()), hoogste(knopen.size());
    // Running backwards through pre-order handles children before their parent, whose range and
    // link bounds are built from theirs.
    for (std::size_t n = knopen.size(); n-- > 0;) {
        tgamestak& t = *knopen[n];
        std::int64_t e = static_cast<std::int64_t>(n) + 1;
        std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = std::numeric_limits<std::int64_t>::min();
        for (const tgamestak* l : t.infosetlinks) {
            const auto it = volgorde.find(l);
            const std::int64_t v = it == volgorde.end() ? buiten : it->second;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        for (auto& k : t.kinderen) {
            const std::size_t c = static_cast<std::size_t>(volgorde[k.get()]);
            e = std::max(e, einde[c]);
            lo = std::min(lo, laagste[c]);
            hi = std::max(hi, hoogste[c]);
        }
        einde[n] = e;
        laagste[n] = lo;
        hoogste[n] = hi;
        // The subtree of node n covers indices n up to but not including e. With n = 3 and e = 8,
        // links spanning 4 to 6 stay inside and make a root; a link to 9 does not. An untouched lo
        // means there are no links at all.
        t.deelspelwortel =
            !t.kinderen.empty() && t.infosetlinks.empty() &&
            (lo == std::numeric_limits<std::int64_t>::max() || (lo >= static_cast<std::int64_t>(n) && hi < e));
    }

    for (tgamestak* t : knopen) {
        t->optimaletak = false;
        t->meeroptima = false;
        t->optimumaantal = 0;
        t->deelspelnummer = 0;
        t->gekozentak = -1;
        if (t->kinderen.empty()) {
            t->consistent = true;
            t->deelspelwortel = false;
            // Induction reads payoff k of every leaf.
            while (t->uitbetalingen.size() < spelers.size()) {
                tbreuk b;
                b.zettekst(QStringLiteral("0"));
                t->uitbetalingen.push_back(b);
            }
        } else {
            // Inner nodes start from zeros, one per player, so the later fill has a slot for each
            // player to write to.
            t->uitbetalingen.clear();
            for (std::size_t i = 0; i < spelers.size(); ++i) {
                tbreuk b;
                b.zettekst(QStringLiteral("0"));
                t->uitbetalingen.push_back(b);
            }
        }
        t->heeftinfosets = false;
        if (!t->deelspelwortel)
            t->profielen.clear();
    }
    for (tgamestak* t : knopen) {
        if (!t->deelspelwortel)
            continue;
        bool sets = false;
        binnendeelspel(*t, [&sets](tgamestak& u) { sets = sets || !u.infosetlinks.empty(); });
        t->heeftinfosets = sets;
        if (!sets)
            t->profielen.clear();
        // A stepper already present is kept; metinfosetsoplossen sets its position back to the
        // first equilibrium.
        if (sets && metstappers && !t->stapper.aanwezig) {
            t->stapper = tstapper{};
            t->stapper.aanwezig = true;
        }
    }

    deelspelketen();
    // Nested subgames must come before the ones around them, since solving reads their payoffs as
    // those of final nodes.
    for (tgamestak* t = eerstedeelspel; t; t = t->volgendedeelspel)
        if (t->deelspelwortel)
            deelspeloplossen(*t);

    inductieklaar = true;
    std::int32_t teller = 0;
    for (tgamestak* t = wortel.get(); t; t = t->volgende) {
        if (t->deelspelwortel)
            t->deelspelnummer = ++teller;
        else if (t->iskans())
            t->deelspelnummer = teller;
    }
    // Overwrites the provisional numbers: every node of a subgame, its leaves included, takes the
    // number of its root, while nested subgames keep theirs.
    for (tgamestak* t = wortel.get(); t; t = t->volgende)
        if (t->deelspelwortel) {
            const std::int32_t nummer = t->deelspelnummer;
            binnendeelspel(*t, [nummer](tgamestak& u) { u.deelspelnummer = nummer; });
        }
    stapteller = teller;
    stapmax = teller;
}

// Solves the subgames around this node again, from the innermost outwards, so each reads renewed
// payoffs. The node's own subgame is not solved here, and the roots are those marked by the last
// induction.
void tgamestak::herbereken()
{
    if (!spel)
        return;
    for (tgamestak* t = ouder; t; t = t->ouder)
        if (t->deelspelwortel)
            spel->deelspeloplossen(*t);
}

void tgamestak::updownsvrijgeven()
{
    // Goes through nested subgames as well, which binnendeelspel would leave out.
    overal(*this, [](tgamestak& t) { t.stapper = tstapper{}; });
}

// ---- subgame perfection ----

bool tgamestak::deelspeltoets() const
{
    if (kinderen.empty() || iskans())
        return true;
    if (!heeftinfosets) {
        // Without a usable set number the first branch is taken as the choice.
        std::size_t tak = 0;
        if (speler && infosetnummer >= 0 && static_cast<std::size_t>(infosetnummer) < speler->keuzes.size())
            tak = static_cast<std::size_t>(speler->keuzes[infosetnummer]);
        return tak < kinderen.size() && kinderen[tak]->optimaletak;
    }
    // The sets of the players inside the subgame, outside the nested subgames.
    std::vector<std::pair<const tspeler*, std::size_t>> sets;
    // The cast only satisfies the walker's signature; the callback changes nothing. Nodes sharing
    // a set number add the same pair again, which merely repeats a comparison.
    binnendeelspel(const_cast<tgamestak&>(*this), [&sets](tgamestak& u) {
        if (!u.kinderen.empty() && u.speler && u.speler->index >= 1 && u.infosetnummer >= 0 &&
            static_cast<std::size_t>(u.infosetnummer) < u.speler->keuzes.size())
            sets.emplace_back(u.speler, static_cast<std::size_t>(u.infosetnummer));
    });
    // The profile passes if it agrees with one recorded equilibrium on every set inside the
    // subgame; choices elsewhere do not count. Without recorded equilibria the result is false.
    for (std::int32_t code : profielen) {
        bool gelijk = true;
        for (const auto& [p, j] : sets) {
            if (p->profielgewicht < 1 || p->strategieaantal < 1)
                return false;
            // Undoes the coding of metinfosetsoplossen: code 23 with weight 4 and 3 strategies
            // gives 23 / 4 = 5 and 5 % 3 = 2.
            const std::int32_t s = code / p->profielgewicht % p->strategieaantal;
            if (p->keuzevan(s, j) != p->keuzes[j]) {
                gelijk = false;
                break;
            }
        }
        if (gelijk)
            return true;
    }
    return false;
}

// Puts the profile at positie on the tree and tests the proper subgames from the end of the chain
// back. The root is not tested, so positie has to be an equilibrium of the whole game already.
bool tgamesboom::deelspelperfect(std::int32_t positie)
{
    if (!wortel)
        return false;
    profielinstellen(positie);
    wortel->consistentiezetten();
    for (tgamestak* t = laatsteknoop; t; t = t->vorige)
        if (t->consistent && t->deelspelwortel && !t->kinderen.empty() && t != wortel.get() && !t->deelspeltoets())
            t->consistentiewissen();
    return wortel->consistent;
}

} // namespace pm
