// The normal form of a game tree: the payoff table over every pure strategy profile, the best
// responses, the pure equilibria, the reduced strategy lists and the iterated elimination of
// strictly dominated strategies.
#include <algorithm>

#include "core/errors.h"
#include "core/numbers.h"
#include "decisions/varsgames.h"

namespace pm {

namespace {

// Payoffs that differ by no more than this count as tied in besteantwoorden. domineert does not
// use it and compares exactly.
constexpr long double tolerantie = 1e-10L;


} // namespace

// The flag picks the reason: false for too many strategy profiles, true for a table that would
// take too much memory.
tnormaalvormtegroot::tnormaalvormtegroot(bool geheugen)
    : std::runtime_error((geheugen ? geheugentekst() : tekst()).toStdString())
{
}

QString tnormaalvormtegroot::tekst()
{
    return QStringLiteral("The normal form of this game has more than %1 strategy profiles").arg(normaalvormgrens);
}

QString tnormaalvormtegroot::geheugentekst()
{
    // The shift turns bytes into MB: 268435456 bytes would read as 256.
    return QStringLiteral("The normal form of this game would take more than %1 MB of memory")
        .arg(normaalvormgeheugen >> 20);
}

void zetkanswaarde(tbreuk& b, long double waarde)
{
    // The text is set first and the fields after it, so the computed value replaces the zero. The
    // number is marked inexact, since it comes from floating-point sums and not from a typed
    // fraction.
    b.zettekst(QStringLiteral("0"));
    b.waarde = waarde;
    b.exact = false;
    b.invoertekst = geefgetal(-1, waarde);
    b.toontekst = b.invoertekst;
}

// ---- nodes ----

const std::vector<tbreuk>& tgamestak::profieluitbetaling(bool teksten)
{
    // The result refers to the payoffs of a node in the tree: an end node returns its own, a
    // decision node those of the chosen branch, and a chance node its own slots after filling them
    // with the weighted sums. A later profile may overwrite the latter, so copy what has to last.
    if (kinderen.empty())
        return uitbetalingen;
    if (!iskans()) {
        std::size_t tak = 0;
        // A missing player, an information set outside the list or a choice beyond the branches
        // falls back to branch 0.
        if (speler && infosetnummer >= 0 && static_cast<std::size_t>(infosetnummer) < speler->keuzes.size()) {
            const std::int32_t k = speler->keuzes[infosetnummer];
            if (k >= 0 && static_cast<std::size_t>(k) < kinderen.size())
                tak = static_cast<std::size_t>(k);
        }
        return kinderen[tak]->profieluitbetaling(teksten);
    }
    // The slots still hold the sums of the previous profile and must be cleared before adding.
    // Slot 0 belongs to chance and is skipped throughout.
    for (std::size_t i = 1; i < uitbetalingen.size(); ++i)
        uitbetalingen[i].waarde = 0;
    for (auto& k : kinderen) {
        const std::vector<tbreuk>& u = k->profieluitbetaling(teksten);
        // Branches with chances 0.25 and 0.75 and payoffs 8 and 4 give 2 + 3 = 5.
        for (std::size_t i = 1; i < uitbetalingen.size() && i < u.size(); ++i)
            uitbetalingen[i].waarde += k->kans.waarde * u[i].waarde;
    }
    for (std::size_t i = 1; i < uitbetalingen.size(); ++i)
        if (teksten)
            zetkanswaarde(uitbetalingen[i], uitbetalingen[i].waarde);
        else
            uitbetalingen[i].exact = false;
    // Without texts the node is marked instead, so zuiverenash can write the texts once at the end
    // and not for every profile.
    bezocht2 = bezocht2 || !teksten;
    return uitbetalingen;
}

void tgamestak::uitbetalingenaanpassen(std::int32_t n)
{
    // n counts chance too, so slot i belongs to player i; a negative n counts as 0.
    const std::size_t aantal = static_cast<std::size_t>(std::max(n, 0));
    std::vector<tgamestak*> stapel{this};
    while (!stapel.empty()) {
        tgamestak* t = stapel.back();
        stapel.pop_back();
        if (t->uitbetalingen.size() > aantal)
            t->uitbetalingen.resize(aantal);
        // Added slots are made one by one because each needs a proper "0" text, which a plain
        // resize would not give.
        while (t->uitbetalingen.size() < aantal) {
            tbreuk b;
            b.zettekst(QStringLiteral("0"));
            t->uitbetalingen.push_back(b);
        }
        t->gekozentak = -1;
        for (auto& k : t->kinderen)
            stapel.push_back(k.get());
    }
}

// ---- players ----

QString tspeler::gereduceerdenaam(std::int32_t q)
{
    return strategienaamster(q);
}

// ---- the game ----

std::int32_t tgamesboom::normaalvormgrootte() const
{
    // The product of the players' strategy counts: 3, 4 and 2 give 24. The answer is -1 when a
    // count is unusable or the product overflows 32 bits. A game with chance alone has one
    // profile, the empty one.
    if (strategieenteveel)
        return -1;
    std::int32_t grootte = 1;
    try {
        for (std::size_t i = 1; i < spelers.size(); ++i) {
            if (!spelers[i]->nummerbaar() || spelers[i]->strategieaantal < 1)
                return -1;
            grootte = mulChecked(grootte, spelers[i]->strategieaantal);
        }
    } catch (const IntOverflowError&) {
        return -1;
    }
    return grootte;
}

long double tgamesboom::tabeluitbetaling(std::int32_t positie, std::int32_t speler) const
{
    const std::size_t n = spelers.size() - 1;
    if (positie < 0 || positie >= tabelgrootte || speler < 1 || static_cast<std::size_t>(speler) > n)
        throw RangeError();
    // The table lists the players of a profile side by side, chance left out: with two players,
    // position 3 and player 2 give index 3 * 2 + 1 = 7.
    return uitbetalingstabel[static_cast<std::size_t>(positie) * n + static_cast<std::size_t>(speler - 1)];
}

bool tgamesboom::bestantwoord(std::int32_t positie, std::int32_t speler) const
{
    const std::size_t n = spelers.size() - 1;
    if (positie < 0 || positie >= tabelgrootte || speler < 1 || static_cast<std::size_t>(speler) > n)
        throw RangeError();
    return bestantwoordtabel[static_cast<std::size_t>(positie) * n + static_cast<std::size_t>(speler - 1)] != 0;
}

// Leaves uitbetalingstabel and tabelgrootte as they are; zuiverenash renews those itself.
void tgamesboom::nashwissen()
{
    bestantwoordtabel.clear();
    evenwichten.clear();
    nashgetoond = false;
    normaalvormopen = false;
}

// Fills the payoff table profile by profile, then marks the best responses and collects the
// profiles where every player has one. The payoffs must be complete before the first
// besteantwoorden, and the marks of all players before the equilibria.
void tgamesboom::zuiverenash()
{
    if (!wortel || spelers.empty())
        throw RangeError();
    // Comes before the size is asked, for normaalvormgrootte reads the strategy counts.
    strategieenmaken();
    const std::int32_t grootte = normaalvormgrootte();
    if (grootte < 0 || grootte > normaalvormgrens)
        throw tnormaalvormtegroot();
    // Each player beyond chance takes a slot of each table at every profile.
    const std::int64_t cel = sizeof(long double) + sizeof(std::uint8_t);
    // Dividing the limit avoids a product that could overflow, and grootte is at least 1 here. If
    // a slot pair took 17 bytes and the limit were 170000, then 1000 profiles would leave room for
    // 10 players.
    if (static_cast<std::int64_t>(spelers.size() - 1) > normaalvormgeheugen / cel / grootte)
        throw tnormaalvormtegroot(true);

    nashwissen();
    uitbetalingstabel.clear();
    const std::int32_t n = static_cast<std::int32_t>(spelers.size());
    // Every node gets a slot per player first, because the loop below reads u[i] without checking
    // the length.
    wortel->uitbetalingenaanpassen(n);
    const std::size_t breed = spelers.size() - 1;
    tabelgrootte = grootte;
    uitbetalingstabel.assign(static_cast<std::size_t>(grootte) * breed, 0);
    bestantwoordtabel.assign(static_cast<std::size_t>(grootte) * breed, 0);

    // The marks must start clear: afterwards bezocht2 tells which chance nodes some profile has
    // passed.
    wortel->tweedemarkeren(false);
    for (std::int32_t p = 0; p < grootte; ++p) {
        // Sets the choices that profieluitbetaling follows, so it has to precede it.
        profielinstellen(p);
        const std::vector<tbreuk>& u = wortel->profieluitbetaling(false);
        for (std::size_t i = 1; i <= breed; ++i)
            uitbetalingstabel[static_cast<std::size_t>(p) * breed + i - 1] = u[i].waarde;
    }
    // The chance nodes show the sums of the last profile that passed them.
    std::vector<tgamestak*> stapel{wortel.get()};
    while (!stapel.empty()) {
        tgamestak* t = stapel.back();
        stapel.pop_back();
        if (t->bezocht2)
            for (std::size_t i = 1; i < t->uitbetalingen.size(); ++i)
                zetkanswaarde(t->uitbetalingen[i], t->uitbetalingen[i].waarde);
        for (auto& k : t->kinderen)
            stapel.push_back(k.get());
    }
    // The number of slots already fits, so nothing is cut or added; the call leaves gekozentak at
    // -1 in the whole tree.
    wortel->uitbetalingenaanpassen(n);
    for (std::int32_t i = 1; i < n; ++i)
        besteantwoorden(i);
    for (std::int32_t p = 0; p < grootte; ++p) {
        // With no player beside chance nothing contradicts it, so the single profile is listed as
        // an equilibrium.
        bool alle = true;
        for (std::size_t i = 0; i < breed && alle; ++i)
            alle = bestantwoordtabel[static_cast<std::size_t>(p) * breed + i] != 0;
        if (alle)
            evenwichten.push_back(p);
    }
}

// Needs the full payoff table, and writes the marks of player i without touching those of the
// others.
void tgamesboom::besteantwoorden(std::int32_t i)
{
    if (i < 1 || static_cast<std::size_t>(i) >= spelers.size() ||
        uitbetalingstabel.size() != static_cast<std::size_t>(tabelgrootte) * (spelers.size() - 1))
        throw RangeError();
    const std::size_t breed = spelers.size() - 1;
    const std::size_t plek = static_cast<std::size_t>(i - 1);
    const std::int64_t w = spelers[i]->profielgewicht;
    const std::int64_t aantal = spelers[i]->strategieaantal;
    auto cel = [&](std::int64_t p) { return static_cast<std::size_t>(p) * breed + plek; };
    // Every combination of the others: the positions at which player i's digit is 0.
    for (std::int64_t hoog = 0; hoog < tabelgrootte; hoog += w * aantal)
        for (std::int64_t laag = 0; laag < w; ++laag) {
            const std::int64_t offset = hoog + laag;
            long double best = -1e100L;
            for (std::int64_t s = 0; s < aantal; ++s) {
                const long double v = uitbetalingstabel[cel(s * w + offset)];
                // A clearly better payoff takes the mark from all earlier strategies. Payoffs 2,
                // 5, 5, 3 first mark strategy 0, then strategy 1 alone, then 1 and 2, and leave 3
                // unmarked.
                if (v > best + tolerantie) {
                    for (std::int64_t r = 0; r < s; ++r)
                        bestantwoordtabel[cel(r * w + offset)] = 0;
                    best = v;
                    bestantwoordtabel[cel(s * w + offset)] = 1;
                } else if (v >= best - tolerantie) {
                    // best is not moved at a tie, so later strategies are still measured against
                    // the same payoff.
                    bestantwoordtabel[cel(s * w + offset)] = 1;
                } else {
                    bestantwoordtabel[cel(s * w + offset)] = 0;
                }
            }
        }
}

// Works on the table of zuiverenash and throws RangeError when that no longer fits the strategy
// counts. It first builds each player's reduced list, then eliminates dominated strategies from a
// copy of it.
void tgamesboom::normaalvorm()
{
    const std::size_t breed = spelers.empty() ? 0 : spelers.size() - 1;
    if (tabelgrootte < 1 || uitbetalingstabel.size() != static_cast<std::size_t>(tabelgrootte) * breed ||
        normaalvormgrootte() != tabelgrootte)
        throw RangeError();

    for (std::size_t i = 1; i < spelers.size(); ++i) {
        tspeler& p = *spelers[i];
        const std::int32_t aantal = p.strategieaantal;
        p.maskers.assign(static_cast<std::size_t>(aantal), 0);
        std::vector<std::uint8_t> weg(static_cast<std::size_t>(aantal), 0);
        for (std::int32_t s = 0; s < aantal; ++s) {
            // An earlier strategy already stands for this one; its mask stays 0.
            if (weg[s])
                continue;
            p.strategieinstellen(s);
            // The sets reachable when p plays s and everybody else may take any branch.
            wortel->tweedemarkeren(false);
            std::vector<tgamestak*> stapel{wortel.get()};
            wortel->bezocht2 = true;
            while (!stapel.empty()) {
                tgamestak* t = stapel.back();
                stapel.pop_back();
                auto bezoek = [&stapel](tgamestak* u) {
                    if (!u->bezocht2) {
                        u->bezocht2 = true;
                        stapel.push_back(u);
                    }
                };
                // The search spreads to the other nodes of an information set, since a set is
                // judged below by the mark of the one node held in infosets[j].
                for (tgamestak* l : t->infosetlinks)
                    bezoek(l);
                if (t->kinderen.empty())
                    continue;
                // At the player's own nodes the search follows the branch that s chooses,
                // elsewhere it takes every branch, chance included.
                if (t->speler == &p) {
                    std::size_t tak = 0;
                    if (t->infosetnummer >= 0 && static_cast<std::size_t>(t->infosetnummer) < p.keuzes.size())
                        tak = static_cast<std::size_t>(std::clamp<std::int32_t>(
                            p.keuzes[t->infosetnummer], 0, static_cast<std::int32_t>(t->kinderen.size()) - 1));
                    bezoek(t->kinderen[tak].get());
                } else {
                    for (auto& k : t->kinderen)
                        bezoek(k.get());
                }
            }
            std::uint32_t masker = 0;
            std::vector<std::size_t> vrij;
            for (std::size_t j = 1; j < p.infosets.size() && j < 32; ++j)
                if (!p.infosets[j]->bezocht2) {
                    // Bit j stands for information set j. The sets count from 1 and the mask has
                    // 32 bits, hence the bound in the loop.
                    masker |= 1u << j;
                    vrij.push_back(j);
                }
            if (masker == 0)
                continue;
            p.maskers[s] = static_cast<std::int32_t>(masker);
            // The later strategies that differ from s only at the irrelevant sets: s with every
            // combination of choices there.
            std::vector<std::int32_t> teller(vrij.size(), 0);
            for (;;) {
                std::int64_t t = s;
                for (std::size_t v = 0; v < vrij.size(); ++v) {
                    const std::size_t j = vrij[v];
                    // Swaps the choice of s at set j for the counter's by shifting the number by
                    // the difference times the set's weight. If set j has weight 1 and two choices
                    // and s = 2 chooses 0 there, t takes the values 2 and 3, and 3 is dropped.
                    t += std::int64_t{teller[v] - p.keuzevan(s, j)} * p.radixgewichten[j];
                }
                if (t > s)
                    weg[static_cast<std::size_t>(t)] = 1;
                bool klaar = true;
                // The counters run like an odometer, the last one fastest; when the first wraps
                // round as well, all combinations are done.
                for (std::size_t v = vrij.size(); v-- > 0;) {
                    if (++teller[v] < p.keuzeaantallen[vrij[v]]) {
                        klaar = false;
                        break;
                    }
                    teller[v] = 0;
                }
                if (klaar)
                    break;
            }
        }
        p.strategielijst1.clear();
        for (std::int32_t s = 0; s < aantal; ++s)
            if (!weg[s])
                p.strategielijst1.push_back(s);
        // strategielijst1 keeps the reduced strategies in ascending order; strategielijst2 starts
        // equal and shrinks below.
        p.strategielijst2 = p.strategielijst1;
    }

    // After one removal the search starts again at player 1: the indices into the list have
    // shifted, and a strategy gone for one player can make another player's strategy dominated. A
    // list cannot run empty, since a removal takes two strategies to compare.
    for (;;) {
        bool geschrapt = false;
        for (std::size_t i = 1; i < spelers.size() && !geschrapt; ++i) {
            auto& lijst = spelers[i]->strategielijst2;
            for (std::size_t j = 0; j < lijst.size() && !geschrapt; ++j)
                for (std::size_t k = 0; k < j; ++k) {
                    const std::int32_t r = domineert(static_cast<std::int32_t>(i), lijst[j], lijst[k]);
                    if (r == 1)
                        lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(k));
                    else if (r == 2)
                        lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(j));
                    if (r != 0) {
                        geschrapt = true;
                        break;
                    }
                }
        }
        if (!geschrapt)
            break;
    }
}

// Returns 1 when s pays player i strictly more than t against every remaining combination of the
// others, 2 when t does so against s, and 0 otherwise. Payoffs 4 and 6 against 3 and 5 give 1; 4
// and 5 against 3 and 5 give 0.
std::int32_t tgamesboom::domineert(std::int32_t i, std::int32_t s, std::int32_t t) const
{
    if (i < 1 || static_cast<std::size_t>(i) >= spelers.size())
        throw RangeError();
    std::vector<std::size_t> anderen;
    for (std::size_t j = 1; j < spelers.size(); ++j)
        if (j != static_cast<std::size_t>(i)) {
            // An empty list would leave no combination to compare against.
            if (spelers[j]->strategielijst2.empty())
                throw RangeError();
            anderen.push_back(j);
        }
    const std::int64_t w = spelers[i]->profielgewicht;
    std::vector<std::size_t> plek(anderen.size(), 0);
    bool sbeter = true, tbeter = true;
    // With no other player the odometer has one state, the empty combination.
    for (;;) {
        std::int64_t offset = 0;
        for (std::size_t q = 0; q < anderen.size(); ++q) {
            const tspeler& p = *spelers[anderen[q]];
            // The others' part of the position: each one's strategy number times its weight.
            // Adding s * w or t * w then gives the two profiles that differ only in player i's
            // strategy.
            offset += std::int64_t{p.strategielijst2[plek[q]]} * p.profielgewicht;
        }
        const long double a = tabeluitbetaling(static_cast<std::int32_t>(s * w + offset), i);
        const long double b = tabeluitbetaling(static_cast<std::int32_t>(t * w + offset), i);
        // An equal payoff clears both flags, so one tie is enough to rule out strict dominance
        // either way.
        if (b >= a)
            sbeter = false;
        if (b <= a)
            tbeter = false;
        if (!sbeter && !tbeter)
            return 0;
        bool klaar = true;
        for (std::size_t q = anderen.size(); q-- > 0;) {
            if (++plek[q] < spelers[anderen[q]]->strategielijst2.size()) {
                klaar = false;
                break;
            }
            plek[q] = 0;
        }
        if (klaar)
            break;
    }
    return tbeter ? 2 : sbeter ? 1 : 0;
}

} // namespace pm
