/*
 * Stores the settings of the guessing game, simulates samples from them and computes the odds
 * after a sample. Pool texts go through maakgetallen, which yields a value per ball, and then
 * maakwaarden, which builds one value table for both pools with counts and ball indexes; the pool
 * simulation and gokoddspot rest on those tables. wissimulaties sizes and zeroes the simulated
 * counts for the current table, after which the two simulation methods add draws. Reading a file
 * fills the settings only, so the tables have to be built afterwards.
 */
#include "games/gok.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/random.h"
#include "core/modelbestand.h"

namespace pm {

std::unique_ptr<tgok> huidigegok;

tgok::tgok() : kleinste(ongedefinieerd), grootste(-ongedefinieerd)
{
    pot[0] = {QStringLiteral("Fair dice"), QStringLiteral("1 2 3 4 5 6")};
    // The false dice are a pool of 16 balls with unequal shares: a 1 has chance 3/16 and a 2 has
    // 2/16, against 1/6 for the fair dice.
    pot[1] = {QStringLiteral("False dice"), QStringLiteral("1 1 1"), QStringLiteral("2 2"),  QStringLiteral("3 3 3"),
              QStringLiteral("4 4 4"),      QStringLiteral("5 5"),   QStringLiteral("6 6 6")};
    // Without a profile the points keep their initial 0.
    if (instelling) {
        goedpot = instelling->selbol_goedbak;
        foutpot = instelling->selbol_foutbak;
        goednorm = instelling->selbol_goednorm;
        foutnorm = instelling->selbol_foutnorm;
        goedprop = instelling->selbol_goedprop;
        foutprop = instelling->selbol_foutprop;
    }
}

std::unique_ptr<tgok> tgok::leesbestand(const QString& naam, tleesuitkomst& uitkomst)
{
    auto g = leesmodeluit<tgok>(openmodelbron(naam), uitkomst);
    if (g)
        g->bestandsnaam = naam;
    return g;
}

std::unique_ptr<tgok> tgok::leesurl(const QString& naam)
{
    if (naam.isEmpty())
        return std::make_unique<tgok>();
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto g = leesbestand(naam, uitkomst);
    if (g)
        return g;
    meldmodelleesfout(naam, uitkomst);
    // The defaults carry no file name, so the name that failed isn't taken for the current file.
    return std::make_unique<tgok>();
}

tleesuitkomst tgok::lees(BinaryStream& s)
{
    try {
        const std::int32_t versie = s.readI32();
        if (meldnieuwereversie(versie, gokversie))
            return tleesuitkomst::nieuwereversie;
        // Everything is read into locals and assigned after the last read, so a stream that ends
        // halfway leaves the object as it was.
        std::array<QStringList, 2> p;
        leeslijst2(s, p[0]);
        leeslijst2(s, p[1]);
        std::array<long double, 6> r{};
        for (long double& x : r)
            x = s.readExtended();
        std::array<std::int32_t, 9> punten{};
        for (std::int32_t& x : punten)
            x = s.readI32();
        pot = p;
        // The reals are stored as mean and sigma per distribution, so the means are entries 0 and
        // 2.
        mu = {r[0], r[2]};
        sigma = {r[1], r[3]};
        proportie = {r[4], r[5]};
        goedpot = punten[0];
        foutpot = punten[1];
        reserve1 = punten[2];
        goednorm = punten[3];
        foutnorm = punten[4];
        reserve2 = punten[5];
        goedprop = punten[6];
        foutprop = punten[7];
        reserve3 = punten[8];
        return tleesuitkomst::gelezen;
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    }
}

void tgok::schrijf(BinaryStream& s) const
{
    // The order of writing must match the order of reading in lees, as the fields carry no tags.
    s.writeI32(gokversie);
    schrijflijst2(pot[0], s);
    schrijflijst2(pot[1], s);
    for (long double x : {mu[0], sigma[0], mu[1], sigma[1], proportie[0], proportie[1]})
        s.writeExtended(x);
    for (std::int32_t x : {goedpot, foutpot, reserve1, goednorm, foutnorm, reserve2, goedprop, foutprop, reserve3})
        s.writeI32(x);
}

bool tgok::bewaar(const QString& naam)
{
    bool gelukt = false;
    try {
        gelukt = bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); });
    } catch (const RangeError&) {
        gelukt = false; // a line longer than the file's length field holds
    }
    // A failed save keeps the earlier name.
    if (gelukt)
        bestandsnaam = naam;
    return gelukt;
}

bool tgok::maakgetallen()
{
    // The extremes start swapped so that the first value replaces both; without any number they
    // stay that way.
    kleinste = ongedefinieerd;
    grootste = -ongedefinieerd;
    decimalen = 0;
    foutepot = -1;
    for (int k = 0; k < 2; ++k) {
        teksten[k].clear();
        waarden[k].clear();
        QStringList regels;
        qsizetype verwacht = 0;
        for (const QString& r : pot[k]) {
            const QString schoon = schoonregel(r);
            if (schoon.isEmpty())
                continue;
            regels.append(schoon);
            // Counts the tokens a line should yield, taking one blank between them: "4 4 4" gives
            // 1 + 2 = 3.
            verwacht += 1 + schoon.count(QChar(' '));
        }
        waarden[k].reserve(static_cast<std::size_t>(verwacht));
        for (const QString& regel : regels) {
            // The position counts from 1, and the loop relies on leesvolgendgetal to move it on.
            std::int32_t positie = 1;
            while (positie <= regel.size()) {
                QString token;
                std::int32_t d = 0;
                long double v = 0;
                if (!leesvolgendgetal(static_cast<int>(regel.size()), regel, token, d, positie, v))
                    break;
                teksten[k].append(token);
                waarden[k].push_back(v);
                kleinste = std::min(kleinste, v);
                grootste = std::max(grootste, v);
                decimalen = std::max(decimalen, d);
            }
        }
        // The parser stops at a bad token, so the shortfall reveals it: "1 2 x" expects 3 values
        // and yields 2. The values read so far remain, and after a failure in pool 1 the second
        // pool still holds its previous lists, so maakwaarden should follow only a successful
        // parse.
        if (static_cast<qsizetype>(waarden[k].size()) < verwacht) {
            foutmelding = QStringLiteral("Wrong number in list");
            foutepot = k;
            return false;
        }
    }
    return true;
}

void tgok::maakwaarden()
{
    waardetabel.clear();
    for (int k = 0; k < 2; ++k) {
        grootte[k] = static_cast<std::int32_t>(waarden[k].size());
        aantallen[k].clear();
        index[k].assign(waarden[k].size(), 0);
    }
    for (int k = 0; k < 2; ++k) {
        for (std::size_t b = 0; b < waarden[k].size(); ++b) {
            // Values are matched exactly. Pools 1 2 and 2 3 give the table 1 2 3, counts 1 1 0 and
            // 0 1 1, and for pool 2 the indexes 1 and 2.
            const auto at = std::find(waardetabel.begin(), waardetabel.end(), waarden[k][b]);
            const auto i = static_cast<std::size_t>(at - waardetabel.begin());
            if (at == waardetabel.end()) {
                waardetabel.push_back(waarden[k][b]);
                // Both pools get an entry for a new value, so the two count lists stay as long as
                // the table.
                aantallen[0].push_back(0);
                aantallen[1].push_back(0);
            }
            ++aantallen[k][i];
            index[k][b] = static_cast<std::int32_t>(i);
        }
    }
    // The largest chance of a single value in either pool; for the default dice it is 3/16.
    grootsteaandeel = 0;
    for (int k = 0; k < 2; ++k)
        if (grootte[k] > 0 && !aantallen[k].empty())
            grootsteaandeel = std::max(
                grootsteaandeel,
                static_cast<long double>(*std::max_element(aantallen[k].begin(), aantallen[k].end())) / grootte[k]);
    // This only fits the row lengths. Existing counts stay at their index, so when the table's
    // values change, wissimulaties must clear them.
    for (auto& rijen : simpot)
        for (auto& rij : rijen)
            rij.resize(waardetabel.size(), 0);
}

void tgok::wissimulaties()
{
    for (auto& rijen : simpot)
        rijen.assign(goksimulaties, std::vector<std::int32_t>(waardetabel.size(), 0));
    for (auto& rij : simzwart)
        rij.fill(0);
}

void tgok::simuleerpotten()
{
    for (int k = 0; k < 2; ++k) {
        // Makes the rows if they don't exist yet; existing ones keep their counts, so repeated
        // calls build up the samples.
        if (simpot[k].size() != static_cast<std::size_t>(goksimulaties))
            simpot[k].assign(goksimulaties, std::vector<std::int32_t>(waardetabel.size(), 0));
        // An empty pool has no ball to draw.
        if (grootte[k] <= 0)
            continue;
        for (auto& rij : simpot[k]) {
            // Draws a ball and not a value, so a value on three balls comes up three times as
            // often. The pool itself doesn't change, so the draws are with replacement.
            const auto b = programRandom().below(static_cast<std::uint64_t>(grootte[k]));
            const auto i = static_cast<std::size_t>(index[k][b]);
            if (i < rij.size())
                ++rij[i];
        }
    }
}

void tgok::simuleerproporties()
{
    // The number of draws isn't kept here; the caller needs it to turn black counts into shares.
    for (int k = 0; k < 2; ++k)
        for (long double& zwart : simzwart[k])
            if (programRandom().uniform() < proportie[k])
                zwart += 1;
}

std::int32_t tgok::grootstesimpot() const
{
    std::int32_t m = 0;
    for (const auto& rijen : simpot)
        for (const auto& rij : rijen)
            for (std::int32_t c : rij)
                m = std::max(m, c);
    return m;
}

std::int32_t tgok::grootstesimzwart() const
{
    long double m = 0;
    for (const auto& rij : simzwart)
        for (long double c : rij)
            m = std::max(m, c);
    return static_cast<std::int32_t>(m);
}

namespace {

constexpr long double oneindig = std::numeric_limits<long double>::infinity();

long double uitlog(long double l)
{
    // A very large ratio overflows to infinity and a very small one underflows to 0; gokoddstekst
    // has a text for both.
    return std::exp(l);
}

} // namespace

long double gokoddspot(const tgok& g, const std::vector<std::int32_t>& tallies)
{
    // A drawn value that one pool lacks proves the other; 0 is looked for first, although a
    // sample from one pool cannot show both.
    long double l = 0;
    bool nul = false, oneindiggroot = false;
    for (std::size_t i = 0; i < tallies.size() && i < g.waardetabel.size(); ++i) {
        const std::int32_t t = tallies[i];
        if (t <= 0)
            continue;
        const std::int32_t c1 = g.aantallen[0][i], c2 = g.aantallen[1][i];
        // A value that neither pool holds says nothing about the choice between them.
        if (c1 == 0 && c2 == 0)
            continue;
        if (c2 == 0) {
            oneindiggroot = true;
        } else if (c1 == 0) {
            nul = true;
        } else {
            // Summing logs avoids the underflow of a long product of small chances. One drawn 1
            // from the default dice gives (1/6) / (3/16), about 0.89; an empty sample leaves the
            // sum at 0 and the odds at 1.
            l += t * (std::log(static_cast<long double>(c1) / g.grootte[0]) -
                      std::log(static_cast<long double>(c2) / g.grootte[1]));
        }
    }
    if (nul)
        return 0;
    if (oneindiggroot)
        return oneindig;
    return uitlog(l);
}

long double gokoddsproportie(long double p1, long double p2, std::int64_t n, std::int64_t zwart)
{
    if (p1 == p2)
        return 1;
    const std::int64_t wit = n - zwart;
    // log of p^k (1 - p)^(n - k) with 0^0 = 1; minus infinity when the sample is impossible
    const auto loglik = [&](long double p) {
        long double l = 0;
        // The count is tested first because 0 times minus infinity would give NaN.
        if (zwart > 0)
            l += p <= 0 ? -oneindig : zwart * std::log(p);
        if (wit > 0)
            l += p >= 1 ? -oneindig : wit * std::log1p(-p);
        return l;
    };
    const long double l1 = loglik(p1), l2 = loglik(p2);
    // This case has to come first: subtracting two infinities would give NaN. A sample impossible
    // under both proportions favours neither.
    if (std::isinf(l1) && std::isinf(l2))
        return 1;
    if (std::isinf(l1))
        return 0;
    if (std::isinf(l2))
        return oneindig;
    // With proportions 0.5 and 0.6 and 6 black out of 10, the logs are -6.931 and -6.730, so the
    // odds are about 0.82.
    return uitlog(l1 - l2);
}

long double gokoddsnormaal(const tgok& g, std::int64_t n, long double som, long double kwadraten)
{
    const long double m1 = g.mu[0], m2 = g.mu[1], s1 = g.sigma[0], s2 = g.sigma[1];
    // The sum of (x - mean) squared, written out so that the count, sum and sum of squares
    // suffice. One value of 20 with means 20 and 25 gives d1 = 0 and d2 = 25; with both sigmas 5
    // the odds are exp(25 / 50), about 1.65.
    const long double d1 = kwadraten - 2 * som * m1 + n * m1 * m1;
    const long double d2 = kwadraten - 2 * som * m2 + n * m2 * m2;
    // The last term carries the differing heights of the two curves and vanishes for equal sigmas.
    // Both sigmas must be above 0.
    return uitlog(-d1 / (2 * s1 * s1) + d2 / (2 * s2 * s2) + n * std::log(s2 / s1));
}

QString gokoddstekst(long double odds)
{
    if (std::isinf(odds) && odds > 0)
        return QStringLiteral("\u221E");
    // Written as a negation so that NaN is caught here too.
    if (!(odds > 0))
        return QStringLiteral("0");
    return getaldecimalen(4, odds);
}

} // namespace pm
