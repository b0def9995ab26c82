/*
 * Keeps the table of Bayes' law: typed priors and likelihoods go in, and products, their sum and
 * posteriors come out. The sums and fractions run on two tracks, an exact numerator and
 * denominator worked out in 128 bits and a decimal in waarde that stays usable when the exact pair
 * is given up. berekenen drives this and must run after a change to the categories, because
 * bayescel only shows the texts and the priorsomeen flag it left behind. Reading a stream ends
 * with that same computation.
 */
#include "probability/bayescat.h"

#include <QFile>
#include <cmath>
#include <numeric>

#include "core/errors.h"
#include "core/streamfields.h"
#include "core/vars.h"

namespace pm {

std::unique_ptr<tbayesdist> bayesverdeling;
std::unique_ptr<tbayescatlist> bayescategorieen;

namespace {

// An empty name and two fraction records with empty texts: a stored count larger than the bytes
// left can hold is damage before anything is made.
constexpr qint64 mincategorierecord = 4 + 2 * (4 + 4 + 4 + 10 + 1 + 4 + 1);

using wijd = __int128;

bool pastin32(wijd v)
{
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Euclid on the magnitudes, so the result is never negative. A zero t gives |n|, which lets 0/7
// reduce to 0/1.
wijd wijdggd(wijd a, wijd b)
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

bool bruikbaarexact(const tbreuk& b)
{
    return b.exact && b.noemer != 0;
}

// t/n into the fraction: as it is when it fits, else reduced, else a decimal.
void zetexact(tbreuk& a, wijd t, wijd n)
{
    if (n == 0) {
        a.exact = false;
        return;
    }
    // A pair that fits is stored unreduced and with its signs as they are: 1/2 + 1/2 stays 4/4
    // until veiligvereenvoudig. Only a pair that is too large is reduced here, to try to bring it
    // back into range.
    if (!pastin32(t) || !pastin32(n)) {
        if (n < 0) {
            t = -t;
            n = -n;
        }
        const wijd g = wijdggd(t, n);
        if (g > 1) {
            t /= g;
            n /= g;
        }
    }
    if (pastin32(t) && pastin32(n)) {
        a.teller = static_cast<std::int32_t>(t);
        a.noemer = static_cast<std::int32_t>(n);
    } else {
        a.exact = false;
    }
}

// The flags are set after nul() because a sum stays exact only while both operands are: a start
// without exact would turn the whole sum into a decimal.
void nulexact(tbreuk& b)
{
    b.nul();
    b.exact = true;
    b.geldig = true;
    b.procent = false;
}

} // namespace

// Cross-multiplies: 1/100 + 99/100 gives (100 + 9900)/10000, stored as 10000/10000. Losing
// exactness on either side is lasting for a, while waarde is added in both cases.
void veiligoptellen(tbreuk& a, const tbreuk& b)
{
    if (bruikbaarexact(a) && bruikbaarexact(b))
        zetexact(a, wijd{a.teller} * b.noemer + wijd{b.teller} * a.noemer, wijd{a.noemer} * b.noemer);
    else
        a.exact = false;
    a.waarde += b.waarde;
}

void veiligmaal(tbreuk& a, const tbreuk& b)
{
    if (bruikbaarexact(a) && bruikbaarexact(b))
        zetexact(a, wijd{a.teller} * b.teller, wijd{a.noemer} * b.noemer);
    else
        a.exact = false;
    a.waarde *= b.waarde;
}

void veiligdelen(tbreuk& a, const tbreuk& b)
{
    // The test is on the decimal, which exists for exact and inexact divisors alike. On zero, a
    // keeps its old number and is only marked invalid.
    if (b.waarde == 0) {
        a.geldig = false;
        return;
    }
    if (bruikbaarexact(a) && bruikbaarexact(b) && b.teller != 0)
        zetexact(a, wijd{a.teller} * b.noemer, wijd{a.noemer} * b.teller);
    else
        a.exact = false;
    a.waarde /= b.waarde;
}

void veiligvereenvoudig(tbreuk& a)
{
    if (!a.exact)
        return;
    if (a.noemer == 0) {
        a.exact = false;
        return;
    }
    wijd t = a.teller, n = a.noemer;
    // The sign moves to the numerator, so 3/-6 becomes -1/2. Flipping can push the lowest int32
    // out of range, which is why the result goes through zetexact again.
    if (n < 0) {
        t = -t;
        n = -n;
    }
    const wijd g = wijdggd(t, n);
    if (g > 1) {
        t /= g;
        n /= g;
    }
    zetexact(a, t, n);
}

std::unique_ptr<tbayescat> tbayescat::leesvanstroom(BinaryStream& s)
{
    auto c = std::make_unique<tbayescat>();
    c->prior = tbreuk::leesvanstroom(s);
    c->likelihood = tbreuk::leesvanstroom(s);
    return c;
}

void tbayescat::schrijf(BinaryStream& s) const
{
    prior.schrijf(s);
    likelihood.schrijf(s);
}

tbayescatlist::tbayescatlist()
{
    const struct {
        const char* naam;
        const char* prior;
        const char* likelihood;
    } standaard[] = {{"Disease", "0.01", "0.90"}, {"No disease", "0,99", "0.09"}};
    for (const auto& r : standaard) {
        auto c = std::make_unique<tbayescat>();
        c->prior.zettekst(QString::fromLatin1(r.prior));
        c->likelihood.zettekst(QString::fromLatin1(r.likelihood));
        namen.push_back({QString::fromLatin1(r.naam), std::move(c)});
    }
    berekenen();
}

std::unique_ptr<tbayescatlist> tbayescatlist::leeg()
{
    return std::unique_ptr<tbayescatlist>(new tbayescatlist(leegtag{}));
}

// With priors 0.01 and 0.99 and likelihoods 0.90 and 0.09 the products are 0.009 and 0.0891, their
// sum is 0.0981 and the first posterior is about 0.0917.
void tbayescatlist::berekenen()
{
    nulexact(priorsom);
    // A prior whose text holds no number leaves no sum to show.
    bool zondergetal = false;
    for (const auto& r : namen) {
        veiligoptellen(priorsom, r.categorie->prior);
        zondergetal = zondergetal || r.categorie->prior.waarde == ontbrekendreeel;
    }
    // The decimal is compared, with room for rounded input: three priors of 0.333333 sum to
    // 0.999999 and pass, three of 0.33 do not. When the test fails, products and posteriors keep
    // their earlier values, and bayescel hides them by this flag.
    priorsomeen = !zondergetal && std::fabs(static_cast<double>(priorsom.waarde - 1)) < 1e-5;
    if (priorsomeen) {
        nulexact(productsom);
        for (auto& r : namen) {
            tbayescat& c = *r.categorie;
            // Works on a copy, since veiligmaal overwrites its first operand and the prior must
            // survive.
            c.product = tbreuk::kopie(c.prior);
            veiligmaal(c.product, c.likelihood);
            veiligoptellen(productsom, c.product);
        }
        // A second pass, because each posterior needs the finished productsom. If that sum is 0,
        // veiligdelen marks the posteriors invalid.
        for (auto& r : namen) {
            tbayescat& c = *r.categorie;
            c.posterior = tbreuk::kopie(c.product);
            veiligdelen(c.posterior, productsom);
        }
    }
    // A typed prior or likelihood that does not read keeps its text as typed, so the table can
    // show what the user wrote.
    auto opmaak = [](tbreuk& b, bool getypt) {
        veiligvereenvoudig(b);
        if (!getypt || b.geldig)
            b.maaktekst(false);
    };
    for (auto& r : namen) {
        tbayescat& c = *r.categorie;
        opmaak(c.prior, true);
        opmaak(c.likelihood, true);
        opmaak(c.product, false);
        opmaak(c.posterior, false);
    }
    opmaak(priorsom, false);
    opmaak(productsom, false);
    // Has to come after opmaak, which would otherwise put a text back into the cleared sum.
    if (zondergetal) {
        priorsom.geldig = false;
        priorsom.toontekst.clear();
    }
}

// Clamps the position to 0 … n, so index -1 with voor false inserts at the front. Nothing is
// recomputed here or in verwijderen; the caller has to run berekenen afterwards.
void tbayescatlist::invoegen(bool voor, std::int32_t index)
{
    const std::int32_t n = aantal();
    std::int32_t plek = voor ? index : index + 1;
    if (plek < 0)
        plek = 0;
    if (plek > n)
        plek = n;
    namen.insert(namen.begin() + plek, tbayesregel{QString(), std::make_unique<tbayescat>()});
}

bool tbayescatlist::verwijderen(std::int32_t index)
{
    if (index < 0 || index >= aantal())
        return false;
    namen.erase(namen.begin() + index);
    return true;
}

tleesuitkomst tbayescatlist::lees(BinaryStream& s)
{
    namen.clear();
    try {
        s.readI32(); // the version: every file is read in this one layout
        const std::int32_t n = s.readI32();
        // A record takes at least 60 bytes, so with 120 bytes left a count of 3 is refused before
        // memory is reserved for it. A negative count passes and reads as an empty list.
        if (n > 0 && n > s.bytesLeft() / mincategorierecord)
            return tleesuitkomst::beschadigd;
        // Rows collect in a local vector, so an exception halfway leaves namen empty instead of
        // partly filled.
        std::vector<tbayesregel> gelezen;
        gelezen.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (std::int32_t k = 0; k < n; ++k) {
            QString naam = leeskortetekst(s);
            auto c = tbayescat::leesvanstroom(s);
            gelezen.push_back({std::move(naam), std::move(c)});
        }
        namen = std::move(gelezen);
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    } catch (const RangeError&) {
        return tleesuitkomst::beschadigd;
    }
    priorsom = tbreuk();
    productsom = tbreuk();
    berekenen();
    return tleesuitkomst::gelezen;
}

std::unique_ptr<tbayescatlist> tbayescatlist::leesbestand(const QString& naam, tleesuitkomst& uitkomst)
{
    QFile f(naam);
    if (naam.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        uitkomst = tleesuitkomst::nietgeopend;
        return nullptr;
    }
    BinaryStream s(f);
    auto lijst = leeg();
    uitkomst = lijst->lees(s);
    if (uitkomst != tleesuitkomst::gelezen)
        return nullptr;
    // The name is attached only after a complete read, so a list that carries it matches the
    // file's contents at that moment.
    lijst->bestandsnaam = naam;
    return lijst;
}

// The order must mirror lees: version, count, then per row the name before its two fractions.
void tbayescatlist::schrijf(BinaryStream& s) const
{
    s.writeI32(bayesversie);
    s.writeI32(aantal());
    for (const auto& r : namen) {
        schrijfkortetekst(s, r.naam);
        r.categorie->schrijf(s);
    }
}

bool tbayescatlist::schrijf(const QString& naam) const
{
    return bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); });
}

QString bayescel(const tbayescatlist& l, std::int32_t rij, std::int32_t kolom)
{
    static const char* const koppen[] = {"No.", "Categorie", "Priror", "Likelihood", "Product", "Posterior"};
    const std::int32_t n = l.aantal();
    if (kolom < 0 || kolom > 5 || rij < 0 || rij > n + 1)
        return QString();
    if (rij == 0)
        return QString::fromLatin1(koppen[kolom]);
    if (rij == n + 1) {
        switch (kolom) {
        case 1: return QStringLiteral("Sum");
        case 2: return l.priorsom.toontekst;
        case 4: return l.priorsomeen ? l.productsom.toontekst : QString();
        // A constant, not a total of the column: posteriors are shares of productsom.
        case 5: return l.priorsomeen ? QStringLiteral("1") : QString();
        default: return QString();
        }
    }
    const tbayescat& c = l.categorie(rij - 1);
    switch (kolom) {
    case 0: return QString::number(rij);
    case 1: return l.namen[static_cast<std::size_t>(rij - 1)].naam;
    case 2: return c.prior.toontekst;
    case 3: return c.likelihood.toontekst;
    case 4: return l.priorsomeen ? c.product.toontekst : QString();
    default: return l.priorsomeen ? c.posterior.toontekst : QString();
    }
}

bool bayesbewerkbaar(std::int32_t aantal, std::int32_t rij, std::int32_t kolom)
{
    return rij >= 1 && rij <= aantal && kolom >= 1 && kolom <= 3;
}

bool bayesongeldig(const tbayescatlist& l, std::int32_t rij, std::int32_t kolom)
{
    if (rij < 1 || rij > l.aantal() || (kolom != 2 && kolom != 3))
        return false;
    const tbreuk& b = kolom == 2 ? l.categorie(rij - 1).prior : l.categorie(rij - 1).likelihood;
    // A cell holding only white space is not reported, so a row still to be filled in does not
    // count as wrong.
    return !b.geldig && !b.toontekst.trimmed().isEmpty();
}

// The prior's draws come before the likelihood's, so swapping the loops changes both shapes for
// the same generator state. The prior is filled on 0 … 79 only; its other positions stay 0.
tbayesdist::tbayesdist(RandomGenerator& r)
{
    for (std::int32_t i = 0; i <= 79; ++i)
        eigenprior[i] = 10 + static_cast<long double>(r.below(15));
    for (std::int32_t i = tbayesreeks::laag; i <= tbayesreeks::hoog; ++i)
        eigenlikelihood[i] = 5 + static_cast<long double>(r.below(20));
}

} // namespace pm
