/*
 * Turns two lists of typed lines into one set of statistics, and carries models to and from files.
 * The parse counts tokens first, which fixes where group B starts, then reads the values, sorts
 * and summarises the two stretches, and moves the finished set over the old one as its last step.
 * Reading opens a source and passes the stream to a callback; saving lets a callback fill a buffer
 * in memory before the target is opened. The bytes go out through one program-wide writer that can
 * be exchanged.
 */
#include "resampling/tweegroepen.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/kwartielen.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/modelbestand.h"

namespace pm {

tvijfgetallen vijfgetallen(const long double* x, std::int32_t n, bool metmediaan)
{
    tvijfgetallen v;
    v.minimum = x[0];
    v.maximum = x[n - 1];
    if (n == 1) {
        v.kwartiel1 = v.mediaan = v.kwartiel3 = x[0];
    } else if (n == 2) {
        // Two values are their own quartiles: 3 and 7 give 3, 5, 7 for quartile, median, quartile.
        v.kwartiel1 = x[0];
        v.kwartiel3 = x[1];
        v.mediaan = (x[0] + x[1]) / 2;
    } else {
        const tkwartielen k = kwartielen(
            0, n - 1, [x](std::int32_t i) { return x[i]; }, metmediaan);
        v.kwartiel1 = k.kwartiel1;
        v.mediaan = k.mediaan;
        v.kwartiel3 = k.kwartiel3;
    }
    return v;
}

long double mediaanvan(long double* x, std::int32_t n)
{
    // For even n this is the upper of the two middle places. With 7, 1, 5, 3 it is index 2, where
    // the selection puts 5; the larger of 1 and 3 before it is the lower middle, so the median is
    // 4.
    long double* midden = x + n / 2;
    std::nth_element(x, midden, x + n);
    const long double boven = *midden;
    if (n % 2 == 1)
        return boven;
    return (*std::max_element(x, midden) + boven) / 2;
}

long double gepoolde_t(std::int32_t nA, std::int32_t nB, long double gemA, long double gemB, long double sdA,
                       long double sdB)
{
    // a group of one value has the missing real as its SD, which passes the test for above 0
    if (nA < 1 || nB < 1 || !(sdA > 0) || !(sdB > 0) || nA + nB - 2 == 0)
        return ongedefinieerd;
    // A group of one counts as 0, so its 1e100 stays out of the sum. With three values in both
    // groups, SDs of 1 and means 5 and 3, v is (2 + 2) / 4 = 1 and t is 2 / sqrt(2/3), about 2.45.
    const auto term = [](std::int32_t n, long double sd) { return n > 1 ? (n - 1) * sd * sd : 0.0L; };
    const long double v = (term(nA, sdA) + term(nB, sdB)) / (nA + nB - 2);
    return (gemA - gemB) / std::sqrt(v * (1.0L / nA + 1.0L / nB));
}

bool ttweegroepen::leestweegroepen(std::vector<tregelwaarden>* perregel)
{
    ttweegroependata n;
    // The limits start crossed, so the first value sets both; if they are still crossed at the
    // end, nothing was read.
    n.minimum = ongedefinieerd;
    n.maximum = -ongedefinieerd;

    std::vector<QString> schoon;
    schoon.reserve(static_cast<std::size_t>(lijstA.size() + lijstB.size()));
    std::int64_t tokens = 0;
    std::int64_t tokensA = 0;
    for (const QStringList* lijst : {&lijstA, &lijstB}) {
        for (const QString& regel : *lijst) {
            schoon.push_back(schoonregel(regel));
            // A cleaned line counts one token more than its spaces: "4 7 9" has two spaces and
            // counts 3.
            if (!schoon.back().isEmpty())
                tokens += 1 + schoon.back().count(QChar(' '));
        }
        if (lijst == &lijstA)
            tokensA = tokens;
    }
    // The count is 64-bit until this test, which has to come before the narrowing to int32 below.
    if (tokens > ongedefinieerdint) {
        foutmelding = QStringLiteral("Wrong number in list");
        lijstfout = true;
        return false;
    }
    n.aantalA = static_cast<std::int32_t>(tokensA);
    n.aantalB = static_cast<std::int32_t>(tokens - tokensA);
    n.waarden.reserve(static_cast<std::size_t>(tokens));
    n.ballen.reserve(static_cast<std::size_t>(tokens));

    std::vector<tregelwaarden> regels(schoon.size());
    long double somA = 0, kwadA = 0, somB = 0, kwadB = 0;
    std::int32_t k = 0;
    for (std::size_t r = 0; r < schoon.size(); ++r) {
        const QString& s = schoon[r];
        regels[r].eerste = k;
        const int lengte = static_cast<int>(s.size());
        // Positions count from 1; the loop ends only when leesvolgendgetal has moved positie past
        // the last character.
        std::int32_t positie = 1;
        while (positie <= lengte) {
            QString token;
            std::int32_t decimalen = 0;
            long double v = 0;
            if (!leesvolgendgetal(lengte, s, token, decimalen, positie, v)) {
                foutmelding = QStringLiteral("Wrong number in list");
                lijstfout = true;
                return false;
            }
            n.waardeteksten.append(token);
            auto bal = std::make_unique<tposition>();
            bal->waarde = v;
            bal->geplaatst = false;
            // The group follows from the running index: with aantalA = 3, values 0 to 2 are A's
            // and 3 is B's first. This relies on the first pass having counted exactly the tokens
            // read here.
            if (k < n.aantalA) {
                bal->groep = groepA;
                somA += v;
                kwadA += v * v;
            } else {
                bal->groep = groepB;
                somB += v;
                kwadB += v * v;
            }
            n.ballen.push_back(std::move(bal));
            n.waarden.push_back(v);
            n.minimum = std::min(n.minimum, v);
            n.maximum = std::max(n.maximum, v);
            n.decimalen = std::max(n.decimalen, decimalen);
            ++regels[r].aantal;
            ++k;
        }
    }

    n.gemiddeldeA = n.aantalA > 0 ? somA / n.aantalA : ongedefinieerd;
    n.gemiddeldeB = n.aantalB > 0 ? somB / n.aantalB : ongedefinieerd;

    const bool metmediaan = kwartielmetmediaan();
    // an empty group keeps the summary it had
    const auto samenvatten = [&](std::int32_t van, std::int32_t aantal, long double& mi, long double& q1,
                                 long double& med, long double& q3, long double& ma) {
        long double* x = n.waarden.data() + van;
        // Sorting in place breaks the match by index: from here waarden[i] need not belong to
        // ballen[i] or waardeteksten[i].
        std::sort(x, x + aantal);
        const tvijfgetallen v = vijfgetallen(x, aantal, metmediaan);
        mi = v.minimum;
        q1 = v.kwartiel1;
        med = v.mediaan;
        q3 = v.kwartiel3;
        ma = v.maximum;
    };
    if (n.aantalA > 0)
        samenvatten(0, n.aantalA, n.minA, n.q1A, n.mediaanA, n.q3A, n.maxA);
    else {
        // The move at the end replaces the whole set, so the old summary must be copied into it to
        // survive.
        n.minA = minA, n.q1A = q1A, n.mediaanA = mediaanA, n.q3A = q3A, n.maxA = maxA;
    }
    if (n.aantalB > 0)
        samenvatten(n.aantalA, n.aantalB, n.minB, n.q1B, n.mediaanB, n.q3B, n.maxB);
    else {
        n.minB = minB, n.q1B = q1B, n.mediaanB = mediaanB, n.q3B = q3B, n.maxB = maxB;
    }

    if (n.aantalA > 0 && n.aantalB > 0) {
        n.verschil = n.gemiddeldeA - n.gemiddeldeB;
        n.mediaanverschil = n.mediaanA - n.mediaanB;
    }
    n.sdA = sdsteekproef(n.aantalA, kwadA, somA);
    n.sdB = sdsteekproef(n.aantalB, kwadB, somB);
    n.toets = gepoolde_t(n.aantalA, n.aantalB, n.gemiddeldeA, n.gemiddeldeB, n.sdA, n.sdB);
    // No or one typed decimal shows 3, two show 4, three show 5.
    n.toondecimalen = n.decimalen <= 1 ? 3 : n.decimalen + 2;
    if (n.maximum < n.minimum) {
        n.minimum = -10.0L;
        n.maximum = 10.0L;
    }

    // Only the base part is assigned, so lijstA and lijstB stay as typed. The former balls are
    // destroyed, and references into them must not be used after this.
    static_cast<ttweegroependata&>(*this) = std::move(n);
    lijstfout = false;
    if (perregel)
        *perregel = std::move(regels);
    return true;
}

bool leesresamplingversie(BinaryStream& s)
{
    if (s.readI32() <= resamplingversie)
        return true;
    melding(QStringLiteral("File is made with a more recent version of Quorvel"), QString(), mtWarning, mbOK);
    return false;
}

tresamplinglezing leesresamplingbron(const QString& naam, bool adres,
                                     const std::function<tresamplinglezing(BinaryStream&)>& lees)
{
    std::unique_ptr<QIODevice> bron;
    if (adres) {
        bron = openmodelbron(naam);
    } else {
        bron = std::make_unique<QFile>(naam);
        if (naam.isEmpty() || !bron->open(QIODevice::ReadOnly))
            bron.reset();
    }
    if (!bron)
        return tresamplinglezing::nietgeopend;
    // The stream borrows bron, which closes when this function returns, so lees must take all it
    // needs before it returns.
    BinaryStream s(*bron);
    return lees(s);
}

namespace {

bool schrijfalles(QIODevice& doel, const QByteArray& bytes)
{
    return doel.write(bytes) == bytes.size();
}

tresamplingschrijver& schrijver()
{
    static tresamplingschrijver s = schrijfalles;
    return s;
}

} // namespace

tresamplingschrijver zetresamplingschrijver(tresamplingschrijver nieuw)
{
    tresamplingschrijver oud = schrijver();
    // An empty function brings back schrijfalles, so the slot always holds something callable.
    schrijver() = nieuw ? std::move(nieuw) : tresamplingschrijver(schrijfalles);
    return oud;
}

bool bewaarresampling(const QString& naam, const std::function<void(BinaryStream&)>& schrijf)
{
    if (naam.isEmpty())
        return false;
    // All bytes are made in memory first; a failure in schrijf then returns before a temporary
    // file exists.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryStream s(buffer);
    try {
        schrijf(s);
    } catch (const RangeError&) {
        return false; // a line too long for its int16 length
    } catch (const StreamError&) {
        return false;
    }
    QSaveFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    if (!schrijver()(bestand, buffer.data())) {
        bestand.cancelWriting();
        return false;
    }
    if (!bestand.commit())
        return false;
    meldverlorenteksten(s, naam);
    return true;
}

void meldlezing(tresamplinglezing uitkomst, const QString& naam)
{
    switch (uitkomst) {
    case tresamplinglezing::gelezen:
    case tresamplinglezing::nieuwereversie: // the model has shown its warning
        return;
    case tresamplinglezing::beschadigd:
        melding(QStringLiteral("The file ") + naam + QStringLiteral(" is damaged and cannot be read."), QString(),
                mtWarning, mbOK);
        return;
    case tresamplinglezing::nietgeopend:
        melding(QStringLiteral("Cannot open file ") + naam, QString(), mtWarning, mbOK);
        return;
    }
}

void meldnietbewaard(const QString& naam)
{
    melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
}

} // namespace pm
