/*
 * Checks the texts and values of the parameter controls, puts them into a parameter record and
 * draws random values from such a record. startparameters does the checking, with verwerklijst for
 * the two list kinds; a ttrekker then draws from its own copy without checking again, so the
 * limits set here are what keep its loops finite and its indexes in range. For the kinds without
 * replacement nieuwestap has to run before geefvolgende, because it shuffles the positions that
 * geefvolgende looks up. The other kinds go through geefrandom, which leaves the two kinds that
 * count throws to worpen.
 */
#include "random/trekkingen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/algprocs.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "maths/formuleevaluator.h"
#include "platform/random.h"

namespace pm {

namespace {

// Besides bounding probabilities, this is the smallest value accepted for lambda and the
// exponential mean, and standard deviations must lie above it.
constexpr long double kleinstekans = 1e-10L;
constexpr long double grootstekans = 0.9999999999L;
constexpr qsizetype tekstlimiet = 200;

// A random index from 0 through m - 1, to which callers add their lower bound. m is 64 bits wide
// so that a caller can work out To - From + 1 without overflowing; zero or less gives 0 without
// asking the generator.
std::int32_t trek(std::int64_t m)
{
    return m <= 0 ? 0 : static_cast<std::int32_t>(programRandom().below(static_cast<std::uint64_t>(m)));
}

long double uniform()
{
    return static_cast<long double>(programRandom().uniform());
}

// Parses an edit's text; a text that is no number gives the parser's reason.
bool parse(const QString& tekst, long double& x, QString& reden)
{
    QString melding;
    if (leesreeel(tekst, x, melding))
        return true;
    reden = melding;
    return false;
}

// Stores the reason and returns false, so that a check can refuse in a single return statement.
bool weiger(QString& reden, const QString& tekst)
{
    reden = tekst;
    return false;
}

bool kansgeldig(long double p)
{
    // A NaN fails both comparisons and is refused too.
    return p >= kleinstekans && p <= grootstekans;
}

} // namespace

const QStringList& trekkingnamen()
{
    // The order must follow the values of ttrekking, since a kind is used as the index. The list
    // is built at the first call and shared after that.
    static const QStringList namen = {
        QStringLiteral("Uniform"),
        QStringLiteral("Integers"),
        QStringLiteral("Integers without replacement"),
        QStringLiteral("Bernoulli"),
        QStringLiteral("Binomial"),
        QStringLiteral("Normal"),
        QStringLiteral("Poisson"),
        QStringLiteral("Exponential"),
        QStringLiteral("Throw until"),
        QStringLiteral("List of numbers with redrawal"),
        QStringLiteral("List of numbers without redrawal"),
        QStringLiteral("Stop until different"),
        QStringLiteral("Wild shot"),
        QStringLiteral("Hyper geometric distribution"),
        QStringLiteral("Triangular distribution"),
    };
    return namen;
}

std::int32_t trekkingpagina(std::int32_t soort)
{
    // Kinds 9 and 10 both give 9, 11 gives 10 and 14 gives 13.
    return soort > 9 ? soort - 1 : soort;
}

bool aantalpertrekkingzichtbaar(std::int32_t soort)
{
    // These two kinds give one count of throws per step, so startparameters sets herhalingen to 1
    // for them.
    return soort != kGooitot && soort != kUniek;
}

QString schoonlijstregel(const QString& regel)
{
    QString s = regel.trimmed();
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'"' || u == u'\'' || u == u';')
            c = QChar(' ');
    }
    // A blank is dropped only when the result already ends in one, so a separator at the very
    // start still leaves a blank for the last trim to remove. The text 87;84; 85.2; ends up as 87
    // 84 85.2.
    QString uit;
    uit.reserve(s.size());
    for (QChar c : s)
        if (!(c == QChar(' ') && uit.endsWith(QChar(' '))))
            uit.append(c);
    // a blank that stood before a trailing ";" would be left at the end
    return uit.trimmed();
}

bool verwerklijst(const ttrekinvoer& invoer, tparameters& p, std::int32_t& decimalen, QString& reden)
{
    p.lijstregels.clear();
    decimalen = 0;
    // The limits start the wrong way round, so that the first number read replaces both.
    p.bereikmin = 1e100L;
    p.bereikmax = -1e100L;
    qsizetype verwacht = 0;
    for (const QString& regel : invoer.lijst) {
        const QString schoon = schoonlijstregel(regel);
        if (schoon.isEmpty())
            continue;
        p.lijstregels.append(schoon);
        // This count depends on schoonlijstregel leaving single blanks between the numbers and
        // none at the ends.
        verwacht += 1 + schoon.count(QChar(' '));
    }
    p.lijstwaarden.assign(static_cast<std::size_t>(verwacht), 0.0L);
    qsizetype gelezen = 0;
    for (const QString& regel : std::as_const(p.lijstregels)) {
        // Positions count from 1 and leesvolgendgetal moves this one along. When it fails the rest
        // of the line is left unread, which makes the count fall short and the list refused below.
        std::int32_t positie = 1;
        while (positie <= regel.size()) {
            QString token;
            std::int32_t d = 0;
            long double x = 0;
            if (!leesvolgendgetal(static_cast<int>(regel.size()), regel, token, d, positie, x))
                break;
            p.lijstwaarden[static_cast<std::size_t>(gelezen++)] = x;
            p.bereikmin = std::min(p.bereikmin, x);
            p.bereikmax = std::max(p.bereikmax, x);
            decimalen = std::max(decimalen, d);
        }
    }
    if (gelezen != verwacht || gelezen == 0)
        return weiger(reden, QStringLiteral("Wrong number in list"));
    p.lijstlengte = static_cast<std::int32_t>(gelezen);
    if (p.soort == kLijstzonder) {
        // Without redrawal a step uses a position once at most, so four numbers cannot fill five
        // values. With redrawal a step may ask for more values than the list holds.
        if (invoer.aantalpertrekking > p.lijstlengte)
            return weiger(reden, QStringLiteral("Too few numbers in list"));
        // Only the size matters here; nieuwestap fills in the positions.
        p.volgorde.assign(static_cast<std::size_t>(p.lijstlengte), 0);
    }
    return true;
}

bool startparameters(const ttrekinvoer& invoer, tparameters& uit, QString& reden)
{
    reden.clear();
    // The checks below write into this copy, so a refusal halfway, after kans has been parsed for
    // instance, does not touch the caller's record. Fields that the chosen kind does not set carry
    // over from uit.
    tparameters p = uit;
    p.soort = invoer.soort;
    if (invoer.aantalpertrekking > 100000)
        return weiger(reden, QStringLiteral("Too many draws"));
    p.herhalingen = aantalpertrekkingzichtbaar(p.soort) ? invoer.aantalpertrekking : 1;

    switch (p.soort) {
    case kUniform: {
        // Written as a negated comparison so that a NaN is refused as well.
        if (!(invoer.uniformtot > invoer.uniformvan))
            return weiger(reden, QStringLiteral("To must be above From"));
        p.vanreeel = invoer.uniformvan;
        p.totreeel = invoer.uniformtot;
        const long double w = p.totreeel - p.vanreeel;
        // A tenth of the width is added on both sides: 0 to 1 gives a range of -0.1 to 1.1.
        p.bereikmin = p.vanreeel - 0.1L * w;
        p.bereikmax = p.totreeel + 0.1L * w;
        p.decimalen = aantalnullen(w) + 3;
        break;
    }
    case kGeheel:
        if (!(invoer.heelvan < invoer.heeltot))
            return weiger(reden, QStringLiteral("To must be above From"));
        p.vangetal = invoer.heelvan;
        p.totgetal = invoer.heeltot;
        // Half a unit on both sides keeps the end values off the edge: 1 to 6 gives 0.5 to 6.5.
        p.bereikmin = p.vangetal - 0.5L;
        p.bereikmax = p.totgetal + 0.5L;
        p.decimalen = 0;
        break;
    case kLootjes: {
        // From and To of this kind travel in vangetal and totgetal.
        const std::int64_t lengte = static_cast<std::int64_t>(invoer.lootjestot) - invoer.lootjesvan + 1;
        // From 1 to 10 there are 10 numbers, so a step can hold 10 different values at most. The
        // length is computed in 64 bits because the difference of two 32-bit bounds may not fit in
        // 32.
        if (lengte < p.herhalingen)
            return weiger(reden, QStringLiteral("Too few numbers in list"));
        p.vangetal = invoer.lootjesvan;
        p.totgetal = invoer.lootjestot;
        p.lijstlengte = static_cast<std::int32_t>(lengte);
        // Holds positions, not the numbers themselves; geefvolgende adds vangetal to them.
        p.volgorde.assign(static_cast<std::size_t>(lengte), 0);
        p.bereikmin = p.vangetal;
        p.bereikmax = p.totgetal;
        p.decimalen = 0;
        break;
    }
    case kBernoulli:
        if (!parse(invoer.kanssucces, p.kans, reden))
            return false;
        if (!kansgeldig(p.kans))
            return weiger(reden, QStringLiteral("The probability of success must lie between 1E-10 and 0.9999999999"));
        p.bereikmin = 0;
        p.bereikmax = 1;
        p.decimalen = 0;
        break;
    case kBinomiaal: {
        if (!parse(invoer.binomiaalkans, p.kans, reden))
            return false;
        if (!kansgeldig(p.kans))
            return weiger(reden, QStringLiteral("p must lie between 1E-10 and 0.9999999999"));
        p.binn = invoer.binomiaaln;
        const long double n = p.binn;
        const long double np = n * p.kans;
        // With a small expected count the range starts at 0 and reaches at least 5: n = 10 with p
        // = 0.1 gives np = 1 and a range of 0 to 5.
        if (np <= 5) {
            p.bereikmin = 0;
            p.bereikmax = std::max(3 * np, 5.0L);
        } else {
            // Otherwise four standard deviations on both sides, cut off at 0 and n: n = 100 with p
            // = 0.5 gives s = 5 and a range of 30 to 70.
            const long double s = std::sqrt(np * (1 - p.kans));
            p.bereikmin = std::max(0.0L, np - 4 * s);
            p.bereikmax = std::min(n, np + 4 * s);
        }
        p.decimalen = 0;
        break;
    }
    case kNormaal:
        // The second text is parsed only when the first is a number, so the reason belongs to the
        // first one that fails.
        if (!parse(invoer.normaalgem, p.gemiddelde, reden) || !parse(invoer.normaalsd, p.standaarddeviatie, reden))
            return false;
        if (!(p.standaarddeviatie > kleinstekans))
            return weiger(reden, QStringLiteral("The standard deviation s must be above 0"));
        p.bereikmin = p.gemiddelde - 3 * p.standaarddeviatie;
        p.bereikmax = p.gemiddelde + 3 * p.standaarddeviatie;
        // The decimals follow from the width of the range, six standard deviations, so a narrow
        // distribution can be shown more finely than a wide one.
        p.decimalen = aantalnullen(6 * p.standaarddeviatie) + 3;
        break;
    case kPoisson:
        if (!(invoer.lambda >= kleinstekans))
            return weiger(reden, QStringLiteral("Lambda must be above 0"));
        p.gemiddelde = invoer.lambda;
        p.bereikmin = 0;
        // Lambda 4 gives 4 + 3 * 2 = 10. The minimum of 4 keeps the range from shrinking for a
        // small lambda: 0.25 would reach only 1.75.
        p.bereikmax = std::max(p.gemiddelde + 3 * std::sqrt(p.gemiddelde), 4.0L);
        p.decimalen = 0;
        break;
    case kExponentieel:
        if (!(invoer.expgem >= kleinstekans))
            return weiger(reden, QStringLiteral("The mean must be above 0"));
        p.gemiddelde = invoer.expgem;
        p.bereikmin = std::max(0.0L, p.gemiddelde - 3 * std::sqrt(p.gemiddelde));
        p.bereikmax = std::max(p.gemiddelde + 3 * std::sqrt(p.gemiddelde), 4.0L);
        p.decimalen = 4;
        break;
    case kGooitot:
        // Without these two checks the draw would never end.
        if (invoer.gooivan > invoer.gooitot)
            return weiger(reden, QStringLiteral("From must not be above To"));
        if (invoer.gooigetal < invoer.gooivan || invoer.gooigetal > invoer.gooitot)
            return weiger(reden, QStringLiteral("The number %1 cannot come up between %2 and %3")
                                     .arg(invoer.gooigetal)
                                     .arg(invoer.gooivan)
                                     .arg(invoer.gooitot));
        p.gooivan = invoer.gooivan;
        p.gooitot = invoer.gooitot;
        p.gooigetal = invoer.gooigetal;
        p.gooikeer = invoer.gooikeer;
        p.decimalen = 0;
        break;
    case kLijstmet:
    case kLijstzonder: {
        std::int32_t d = 0;
        if (!verwerklijst(invoer, p, d, reden))
            return false;
        p.decimalen = d;
        break;
    }
    case kUniek: {
        const std::int64_t lengte = static_cast<std::int64_t>(invoer.uniektot) - invoer.uniekvan + 1;
        // Between 1 and 6 there are six different numbers; asking for seven would keep worpen
        // throwing for ever.
        if (lengte < invoer.uniekaantal)
            return weiger(reden, QStringLiteral("Not enough numbers"));
        p.uniekvan = invoer.uniekvan;
        p.uniektot = invoer.uniektot;
        p.uniekaantal = invoer.uniekaantal;
        // One flag per number, at index number minus uniekvan. A negative length gets past the
        // test above only with a negative uniekaantal, and the clamp stops it from turning into a
        // huge unsigned size.
        p.nietgezien.assign(static_cast<std::size_t>(std::max<std::int64_t>(lengte, 0)), 1);
        p.decimalen = 0;
        break;
    }
    case kRuis: {
        if (!parse(invoer.ruism1, p.ruism1, reden) || !parse(invoer.ruiss1, p.ruiss1, reden))
            return false;
        if (!(p.ruiss1 > kleinstekans))
            return weiger(reden, QStringLiteral("s1 must be above 0"));
        if (!parse(invoer.ruism2, p.ruism2, reden) || !parse(invoer.ruiss2, p.ruiss2, reden))
            return false;
        if (!(p.ruiss2 > kleinstekans))
            return weiger(reden, QStringLiteral("s2 must be above 0"));
        if (!parse(invoer.ruiskans, p.ruiskans, reden))
            return false;
        // Unlike in kansgeldig the ends are allowed: with 0, geefrandom takes its values from the
        // second normal distribution only.
        if (!(p.ruiskans >= 0 && p.ruiskans <= 1))
            return weiger(reden, QStringLiteral("The probability must lie between 0 and 1"));
        // The range covers three standard deviations around both means: means 0 and 2 with
        // deviations of 1 give -3 to 5.
        p.bereikmin = std::min(p.ruism1 - 3 * p.ruiss1, p.ruism2 - 3 * p.ruiss2);
        p.bereikmax = std::max(p.ruism1 + 3 * p.ruiss1, p.ruism2 + 3 * p.ruiss2);
        p.decimalen = aantalnullen(p.bereikmax - p.bereikmin) + 3;
        break;
    }
    case kHyper: {
        // Rounds to the nearest whole number before the sizes are compared, so the tests and the
        // draw work with the same integers.
        const auto heel = [](long double x) { return static_cast<std::int32_t>(std::nearbyint(x)); };
        const std::int32_t N = heel(invoer.hyperpopulatie);
        const std::int32_t D = heel(invoer.hyperdeelgroep);
        const std::int32_t n = heel(invoer.hypersteekproef);
        if (n > N)
            return weiger(reden, QStringLiteral("The sample size n must not be above N"));
        if (D > N)
            return weiger(reden, QStringLiteral("The subgroup size D must not be above N"));
        p.hyperpopulatie = N;
        p.hyperdeelgroep = D;
        p.hypersteekproef = n;
        // A sample larger than the rest of the population must take some of the subgroup: N = 30,
        // D = 10 and n = 25 leave 20 others, so at least 5 come from the subgroup. The upper limit
        // is whichever runs out first, subgroup or sample.
        p.bereikmin = std::max(0, n - (N - D));
        p.bereikmax = std::min(D, n);
        p.decimalen = 0;
        break;
    }
    case kDriehoek: {
        const long double a = invoer.driehoekmin, c = invoer.driehoektop, b = invoer.driehoekmax;
        if (!(a < b))
            return weiger(reden, QStringLiteral("Minimum must be below Maximum"));
        if (!(a <= c && c <= b))
            return weiger(reden, QStringLiteral("Most likely must lie between Minimum and Maximum"));
        p.driehoekmin = a;
        p.driehoektop = c;
        p.driehoekmax = b;
        // The probability of a value below the top, and so the point where geefrandom changes
        // branch. Minimum 1, top 3 and maximum 4 give 2/3.
        p.driehoekkans = (c - a) / (b - a);
        // A top at an end leaves one branch only; its factor would divide by zero and is unused.
        p.driehoekfactor1 = c > a ? 1 / ((b - a) * (c - a)) : 0;
        // The factors belong to the cumulative probability: factor1 * (x - a)^2 left of the top
        // and 1 + factor2 * (b - x)^2 right of it. With 1, 3 and 4 they are 1/6 and -1/3, and both
        // sides give 2/3 at the top.
        p.driehoekfactor2 = b > c ? (p.driehoekkans - 1) / ((b - c) * (b - c)) : 0;
        p.bereikmin = a;
        p.bereikmax = b;
        p.decimalen = 3;
        break;
    }
    default: return weiger(reden, QStringLiteral("Unknown kind of numbers"));
    }
    // The only place where the caller's record changes, reached after the checks of the kind have
    // passed.
    uit = std::move(p);
    return true;
}

bool heelgetallig(const tparameters& p)
{
    switch (p.soort) {
    case kGeheel:
    case kLootjes:
    case kBernoulli:
    case kBinomiaal:
    case kPoisson:
    case kGooitot:
    case kUniek:
    case kHyper: return true;
    case kLijstmet:
    // A list is whole only if none of its numbers has decimals, so verwerklijst must have filled
    // in decimalen before this is asked.
    case kLijstzonder: return p.decimalen == 0;
    default: return false;
    }
}

// A shuffle that stops after herhalingen positions. With four positions and two values, picking j
// = 2 and then j = 3 turns 0 1 2 3 into 2 1 0 3 and then 2 3 0 1, so the step uses positions 2 and
// 3.
void ttrekker::nieuwestap()
{
    const std::int32_t lengte = static_cast<std::int32_t>(p_.volgorde.size());
    for (std::int32_t j = 0; j < lengte; ++j)
        p_.volgorde[static_cast<std::size_t>(j)] = j;
    const std::int32_t k = std::min(p_.herhalingen, lengte);
    for (std::int32_t i = 0; i < k; ++i) {
        // j never lies before i, so positions already chosen stay in place and cannot come up
        // twice.
        const std::int32_t j = i + trek(lengte - i);
        std::swap(p_.volgorde[static_cast<std::size_t>(i)], p_.volgorde[static_cast<std::size_t>(j)]);
    }
}

// An i outside volgorde makes at() throw. Until the first nieuwestap the positions are still
// zeros, and each i would give the same number.
long double ttrekker::geefvolgende(std::int32_t i) const
{
    const std::int32_t positie = p_.volgorde.at(static_cast<std::size_t>(i));
    if (p_.soort == kLootjes)
        return static_cast<long double>(p_.vangetal) + positie;
    return p_.lijstwaarden.at(static_cast<std::size_t>(positie));
}

// Throws until the wanted number of hits is reached and returns how many throws that took. With
// uniek a hit is a number not seen before in this series: for three different numbers, 2 5 2 6
// gives hits 1, 2, 2, 3 and returns 4. The loop throws at least once and relies on startparameters
// to have made sure that the goal can be reached.
std::int32_t ttrekker::worpen(bool uniek)
{
    worpentekst_.clear();
    std::int32_t aantal = 0;
    std::int32_t treffers = 0;
    // The previous series cleared the flags of the numbers it saw, so they are set again first.
    if (uniek)
        std::fill(p_.nietgezien.begin(), p_.nietgezien.end(), std::uint8_t{1});
    const std::int32_t doel = uniek ? p_.uniekaantal : p_.gooikeer;
    do {
        ++aantal;
        std::int32_t x = 0;
        if (uniek) {
            const std::int32_t i = trek(static_cast<std::int64_t>(p_.uniektot) - p_.uniekvan + 1);
            x = p_.uniekvan + i;
            if (p_.nietgezien.at(static_cast<std::size_t>(i)) == 1) {
                ++treffers;
                p_.nietgezien[static_cast<std::size_t>(i)] = 0;
            }
        } else {
            x = p_.gooivan + trek(static_cast<std::int64_t>(p_.gooitot) - p_.gooivan + 1);
            if (x == p_.gooigetal)
                ++treffers;
        }
        // The length is tested before adding, so the text can run slightly past the limit but
        // holds whole numbers. Throws beyond it are still counted.
        if (worpentekst_.size() < tekstlimiet)
            worpentekst_ += QString::number(x) + QChar(' ');
    } while (treffers < doel);
    if (worpentekst_.size() >= tekstlimiet)
        worpentekst_ += QStringLiteral("....");
    return aantal;
}

long double ttrekker::geefrandom()
{
    bool ok = true;
    switch (p_.soort) {
    case kUniform: return p_.vanreeel + uniform() * (p_.totreeel - p_.vanreeel);
    case kGeheel:
        return static_cast<long double>(p_.vangetal) + trek(static_cast<std::int64_t>(p_.totgetal) - p_.vangetal + 1);
    case kBernoulli: return uniform() < p_.kans ? 1 : 0;
    case kBinomiaal: return binomiaalgetal(p_.binn, p_.kans);
    case kNormaal: return normaalrandom(ok, p_.standaarddeviatie, p_.gemiddelde);
    case kPoisson: return poissongetal(p_.gemiddelde);
    // The inverse of the exponential distribution: mean 2 and a draw of 0.5 give about 1.386. A
    // draw of 0 gives 0, where the logarithm of the draw itself would be infinite.
    case kExponentieel: return -p_.gemiddelde * std::log(1 - uniform());
    case kGooitot: return worpen(false);
    case kLijstmet: return p_.lijstwaarden.at(static_cast<std::size_t>(trek(p_.lijstlengte)));
    case kUniek: return worpen(true);
    case kRuis:
        if (uniform() < p_.ruiskans)
            return normaalrandom(ok, p_.ruiss1, p_.ruism1);
        return normaalrandom(ok, p_.ruiss2, p_.ruism2);
    case kHyper: {
        std::int32_t aantal = 0;
        // Draws the sample one by one without putting back. With N = 30 and D = 10 the first
        // chance is 10/30, then 9/29 after a hit or 10/29 after a miss. The check n <= N keeps the
        // divisor at 1 or more, and once the subgroup is used up the chance is 0.
        for (std::int32_t i = 0; i < p_.hypersteekproef; ++i)
            if (uniform() < static_cast<long double>(p_.hyperdeelgroep - aantal) / (p_.hyperpopulatie - i))
                ++aantal;
        return aantal;
    }
    case kDriehoek: {
        const long double a = p_.driehoekmin, b = p_.driehoekmax, c = p_.driehoektop;
        const long double u = uniform();
        // The inverse of the cumulative probability. With 1, 3 and 4 a draw of 0.5 gives 1 +
        // sqrt(3), about 2.73, and 0.9 gives 4 - sqrt(0.3), about 3.45; the branches meet at the
        // top.
        if (u < p_.driehoekkans)
            return a + std::sqrt(u * (b - a) * (c - a));
        return b - std::sqrt((1 - u) * (b - a) * (b - c));
    }
    // Kinds 2 and 10 end up here too; their values come from geefvolgende.
    default: return 1e100L;
    }
}

} // namespace pm
