/*
 * Builds the probability tree for drawing balls of two colours from an urn, with or without
 * putting them back. maakboom first counts the nodes and refuses a tree that is too large or takes
 * too many balls, then builds either a full split tree or one in which equal outcomes share a
 * node. Each node carries its probability both as a floating value and, while it fits 64 bits, as
 * an exact fraction. After a refusal goed is false and the previous branches are still there, so
 * goed must be read first.
 */
#include "probability/vaas.h"

#include <limits>
#include <unordered_set>

#include "core/format.h"
#include "core/numbers.h"

namespace pm {

namespace {

constexpr std::int64_t maxknopen = 200;

using wijd = __int128;

// Works on absolute values, so the result is never negative. With one argument 0 it returns the
// other, which is what turns 0/7 into 0/1 in verklein.
wijd ggd(wijd a, wijd b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const wijd r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool past(wijd v)
{
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

// Lowest terms; a zero numerator becomes 0/1, a zero denominator stays.
void verklein(wijd& t, wijd& n)
{
    if (n == 0)
        return;
    const wijd g = ggd(n, t);
    if (g > 1) {
        t /= g;
        n /= g;
    }
}

// Writes t/n into the node when it fits 64 bits; otherwise the node keeps only its `kans`.
void zetbreuk(tedge& k, wijd t, wijd n)
{
    // Reducing comes before the size test, since a product too large for 64 bits may fit again in
    // lowest terms.
    verklein(t, n);
    if (past(t) && past(n)) {
        k.teller = static_cast<std::int64_t>(t);
        k.noemer = static_cast<std::int64_t>(n);
    } else {
        k.breukpast = false;
        k.teller = 0;
        k.noemer = 1;
    }
}

long double breukwaarde(std::int64_t t, std::int64_t n)
{
    return n <= 0 ? 0.0L : static_cast<long double>(t) / static_cast<long double>(n);
}

// Nodes of the split tree without replacement, counted down from `budget`: the count stops
// (and the recursion with it) once the budget is spent.
void telzonder(std::int32_t c1, std::int32_t c2, std::int32_t d, std::int64_t& budget)
{
    // Each call that passes this test counts one node. One ball of each colour and two draws give
    // 5: the root, two nodes after the first draw and one below each of those.
    if (budget < 0 || d < 0 || c1 < 0 || c2 < 0)
        return;
    telzonder(c1 - 1, c2, d - 1, budget);
    --budget;
    telzonder(c1, c2 - 1, d - 1, budget);
}

} // namespace

void tedge::vereenvoudig()
{
    if (noemer == 0)
        return;
    // The work is done in 128 bits because ggd negates negative values, and the lowest 64-bit
    // number has no positive counterpart there.
    wijd t = teller, n = noemer;
    verklein(t, n);
    teller = static_cast<std::int64_t>(t);
    noemer = static_cast<std::int64_t>(n);
}

QString tedge::kanstekst() const
{
    // When the fraction did not fit, teller is a placeholder 0, so only kans can tell whether the
    // probability is really zero.
    const bool nul = breukpast ? (teller == 0 || noemer <= 0) : kans == 0;
    if (nul)
        return QStringLiteral("0");
    const bool breuken = eigenaar->breuken;
    if (breukpast && teller == 1 && noemer == 1)
        return breuken ? QStringLiteral("1") : QStringLiteral("100.0 %");
    if (breuken)
        return breukpast ? QString::number(teller) + QLatin1Char('/') + QString::number(noemer) : geefgetal(6, kans);
    return format(QStringLiteral("%.1f"), {kans * 100}) + QStringLiteral(" %");
}

QString tedge::taktekst(int kleur) const
{
    // The fraction on a branch is not reduced, so 2 of 4 balls reads 2/4 and still shows the
    // contents of the urn.
    const std::int32_t n = kleur == 1 ? aantal1 : aantal2;
    if (eigenaar->breuken)
        return n == 0 ? QStringLiteral("0") : QString::number(n) + QLatin1Char('/') + QString::number(totaal);
    // An urn without balls has no probability on its branches: shown as for a count of 0.
    const long double p = totaal <= 0 ? 0.0L : static_cast<long double>(n) * 100 / totaal;
    return format(QStringLiteral("%.1f"), {p}) + (kleur == 1 ? QStringLiteral("%") : QStringLiteral(" %"));
}

// Returns an object even when the tree was refused; goed and boodschap tell the outcome. The
// canvas is stored first because meethalfhoogte measures with it.
std::unique_ptr<tvaas> tvaas::create(QImage* bitmap, tboomcanvas canvas)
{
    auto v = std::make_unique<tvaas>();
    v->bitmap = bitmap;
    v->canvas = std::move(canvas);
    v->maakboom();
    v->meethalfhoogte();
    return v;
}

// A text height of 15 gives 8, so two halves make 16.
void tvaas::meethalfhoogte()
{
    // Rounded up: the two counts of a node stand two halves apart, and a text of odd height
    // would otherwise cross the one below it.
    halfhoogte = (canvas.hoogte() + 1) / 2;
}

// Changes only the counts. The branches still belong to the old urn until maakboom runs again.
void tvaas::zetaantallen(std::int32_t a1, std::int32_t a2)
{
    aantal1 = a1;
    aantal2 = a2;
    totaal = a1 + a2;
}

// Predicts the size of the tree without making nodes. Anything above the limit comes back as
// maxknopen + 1, so the result is exact only up to the limit.
std::int64_t tvaas::aantalknopen() const
{
    const std::int32_t d = trekkingen;
    if (!samen) {
        if (terugleggen) {
            std::int64_t n = 0;
            for (std::int32_t i = 0; i <= d; ++i) {
                // Every draw doubles the last level: 1, 3, 7, 15 and so on. Six draws give 127
                // nodes and are accepted; seven would give 255.
                n = 2 * n + 1;
                if (n > maxknopen)
                    return maxknopen + 1;
            }
            return n;
        }
        std::int64_t budget = maxknopen;
        telzonder(aantal1, aantal2, d, budget);
        return budget < 0 ? maxknopen + 1 : maxknopen - budget;
    }
    // Without replacement the terms turn negative past c1 + c2 + 1 and only shrink the count,
    // so the count can no longer pass the limit there.
    const std::int64_t c1 = aantal1, c2 = aantal2;
    std::int64_t n = 0;
    for (std::int64_t l = 0; l <= d; ++l) {
        // Level l has one node for each possible number of balls of the first colour, 0 to l. The
        // total is 190 for 18 draws and 210 for 19, so 18 is the most.
        if (terugleggen)
            n += l + 1;
        else {
            if (l > c1 + c2 + 1) {
                // Sums the remaining negative terms at once instead of looping over a possibly
                // huge number of draws. With counts 2 and 1 and six draws, levels 5 and 6
                // contribute -1 and -2: rest is 2, eerste is 1, and 3 is subtracted. The outcome
                // stays within the limit, so maakboom goes on to report too many balls.
                const std::int64_t rest = d - l + 1; // terms -(l - c1 - c2 - 1) … for l … d
                const std::int64_t eerste = l - c1 - c2 - 1;
                return n - rest * eerste - rest * (rest - 1) / 2;
            }
            // From the l + 1 combinations, those that need more balls of a colour than the urn
            // holds are taken off. Counts 2 and 1 give 1, 2, 2 and 1 nodes for levels 0 to 3.
            n += (l + 1) - std::max<std::int64_t>(0, l - c1) - std::max<std::int64_t>(0, l - c2);
        }
        if (n > maxknopen)
            return maxknopen + 1;
    }
    return n;
}

void tvaas::maakboom()
{
    if (aantalknopen() > maxknopen) {
        goed = false;
        boodschap = QStringLiteral("Too many branches");
        return;
    }
    // Added in 64 bits, since the sum of two large counts could overflow 32.
    if (!terugleggen && std::int64_t{aantal1} + aantal2 < trekkingen) {
        goed = false;
        boodschap = QStringLiteral("You take too many balls from the urn");
        return;
    }
    goed = true;
    boodschap.clear();
    // The nodes are held by unique_ptr, so the tak1 and tak2 pointers stay valid while the vector
    // grows and when it is moved into takken. That move destroys the old nodes, and pointers to
    // them with it.
    std::vector<std::unique_ptr<tedge>> nieuw;
    auto wortel = std::make_unique<tedge>(this);
    wortel->aantal1 = aantal1;
    wortel->aantal2 = aantal2;
    wortel->totaal = aantal1 + aantal2;
    wortel->teller = 1;
    wortel->noemer = 1;
    wortel->kans = 1.0L;
    nieuw.push_back(std::move(wortel));
    if (samen)
        maaksamen(nieuw);
    else {
        maaksplit(*nieuw.front(), trekkingen, nieuw);
        for (auto& k : nieuw) {
            k->totaal = k->aantal1 + k->aantal2;
            if (k->breukpast)
                k->kans = breukwaarde(k->teller, k->noemer);
        }
    }
    takken = std::move(nieuw);
}

void tvaas::maaksplit(tedge& knoop, std::int32_t d, std::vector<std::unique_ptr<tedge>>& nieuw)
{
    if (d <= 0)
        return;
    for (int kleur = 1; kleur <= 2; ++kleur) {
        const std::int32_t n = kleur == 1 ? knoop.aantal1 : knoop.aantal2;
        // A colour that has run out gets no branch, so its pointer is left alone.
        if (n <= 0)
            continue;
        auto kind = std::make_unique<tedge>(this);
        tedge& k = *kind;
        k.aantal1 = knoop.aantal1 - (!terugleggen && kleur == 1 ? 1 : 0);
        k.aantal2 = knoop.aantal2 - (!terugleggen && kleur == 2 ? 1 : 0);
        k.totaal = knoop.totaal - (terugleggen ? 0 : 1);
        k.niveau = knoop.niveau + 1;
        k.pad = knoop.pad + (kleur == 1 ? QLatin1Char('R') : QLatin1Char('G'));
        // The floating value is computed in any case, as it is all that remains when the fraction
        // no longer fits. With 3 and 2 balls and no replacement, drawing the first colour twice
        // gives 3/5 and then 6/20, reduced to 3/10.
        k.kans = knoop.kans * n / knoop.totaal;
        if (knoop.breukpast)
            zetbreuk(k, wijd{knoop.teller} * n, wijd{knoop.noemer} * knoop.totaal);
        else
            k.breukpast = false;
        if (k.breukpast)
            k.kans = breukwaarde(k.teller, k.noemer);
        (kleur == 1 ? knoop.tak1 : knoop.tak2) = &k;
        nieuw.push_back(std::move(kind));
        maaksplit(k, d - 1, nieuw);
    }
}

void tvaas::maaksamen(std::vector<std::unique_ptr<tedge>>& nieuw)
{
    const std::int32_t c1 = aantal1, c2 = aantal2;
    std::unordered_set<const tedge*> verwerkt;

    // The node of the key, looked up from the last made back to the root, or a new one.
    auto knoopvan = [&](std::int32_t g1, std::int32_t g2, std::int32_t a1, std::int32_t a2,
                        std::int32_t niveau) -> tedge& {
        for (auto it = nieuw.rbegin(); it != nieuw.rend(); ++it) {
            tedge& k = **it;
            // With replacement the urn never changes, so only the numbers drawn tell nodes apart.
            // Without it the balls left do so, and the drawn numbers are passed as 0.
            if (terugleggen ? (k.getrokken1 == g1 && k.getrokken2 == g2) : (k.aantal1 == a1 && k.aantal2 == a2))
                return k;
        }
        auto kind = std::make_unique<tedge>(this);
        tedge& k = *kind;
        k.getrokken1 = g1;
        k.getrokken2 = g2;
        k.aantal1 = a1;
        k.aantal2 = a2;
        k.totaal = a1 + a2;
        k.niveau = niveau;
        k.genomen = c1 + c2 - a1 - a2;
        // Counts the nodes already made on the same level, recognised by an equal sum of drawn or
        // remaining balls.
        for (const auto& ander : nieuw)
            if (terugleggen ? ander->getrokken1 + ander->getrokken2 == g1 + g2
                            : ander->aantal1 + ander->aantal2 == a1 + a2)
                ++k.plaats;
        nieuw.push_back(std::move(kind));
        return k;
    };

    // A node met again was processed when it was first made: its children are already there.
    auto verwerk = [&](auto& zelf, tedge& knoop, std::int32_t d) -> void {
        // Equal keys mean an equal number of draws, so a node met again has the same d and
        // skipping it loses no deeper levels.
        if (d <= 0 || !verwerkt.insert(&knoop).second)
            return;
        if (terugleggen) {
            knoop.tak1 = &knoopvan(knoop.getrokken1 + 1, knoop.getrokken2, c1, c2, knoop.niveau + 1);
            knoop.tak2 = &knoopvan(knoop.getrokken1, knoop.getrokken2 + 1, c1, c2, knoop.niveau + 1);
            zelf(zelf, *knoop.tak1, d - 1);
            zelf(zelf, *knoop.tak2, d - 1);
            return;
        }
        if (knoop.aantal1 > 0) {
            knoop.tak1 = &knoopvan(0, 0, knoop.aantal1 - 1, knoop.aantal2, knoop.niveau + 1);
            zelf(zelf, *knoop.tak1, d - 1);
        }
        if (knoop.aantal2 > 0) {
            knoop.tak2 = &knoopvan(0, 0, knoop.aantal1, knoop.aantal2 - 1, knoop.niveau + 1);
            zelf(zelf, *knoop.tak2, d - 1);
        }
    };
    verwerk(verwerk, *nieuw.front(), trekkingen);

    // The root starts at 1; every other node collects the shares its parents push down.
    for (std::size_t i = 1; i < nieuw.size(); ++i)
        nieuw[i]->kans = 0;
    // The nodes were made depth first, so vector order is not level order. Going level by level
    // makes sure a node has received the shares of all its parents before it passes its own on.
    for (std::int32_t l = 0; l <= trekkingen; ++l)
        for (const auto& kp : nieuw) {
            tedge& knoop = *kp;
            if (knoop.niveau != l)
                continue;
            for (int kleur = 1; kleur <= 2; ++kleur) {
                tedge* kind = kleur == 1 ? knoop.tak1 : knoop.tak2;
                const std::int32_t n = kleur == 1 ? knoop.aantal1 : knoop.aantal2;
                // An urn without balls pushes nothing down, nor does a colour it lacks.
                if (kind == nullptr || knoop.totaal <= 0 || n == 0)
                    continue;
                kind->kans += knoop.kans * n / knoop.totaal;
                // One share without a fraction spoils the exact sum, so the child drops its
                // fraction even if the other parent's share fits. Its own children follow in the
                // next round.
                if (!knoop.breukpast || !kind->breukpast) {
                    kind->breukpast = false;
                    continue;
                }
                wijd a = wijd{knoop.teller} * n, b = wijd{knoop.noemer} * knoop.totaal;
                verklein(a, b);
                // Both fractions must fit 64 bits before they are combined; that keeps the
                // products and the sum below within 128.
                if (!past(a) || !past(b) || b <= 0) {
                    kind->breukpast = false;
                    continue;
                }
                // Adds the share over the least common denominator. With 3 and 2 balls and no
                // replacement, one ball of each arrives as 3/10 along both routes: g is 10, t is
                // 6, and 6/10 is stored as 3/5.
                const wijd g = ggd(b, kind->noemer);
                const wijd t = a * (kind->noemer / g) + wijd{kind->teller} * (b / g);
                zetbreuk(*kind, t, (b / g) * kind->noemer);
            }
        }
    for (auto& k : nieuw) {
        if (!k->breukpast)
            continue;
        k->vereenvoudig();
        // Replaces the sum of rounded shares by one division of the exact fraction.
        k->kans = breukwaarde(k->teller, k->noemer);
    }
}

// Works on a copy, so the canvas font keeps its own weight.
QFont tvaas::vet() const
{
    QFont f = canvas.font;
    f.setBold(true);
    return f;
}

QFont tvaas::normaal() const
{
    QFont f = canvas.font;
    f.setBold(false);
    return f;
}

} // namespace pm
