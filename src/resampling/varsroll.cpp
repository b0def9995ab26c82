/*
 * Carries out the random reshuffle behind a comparison of two groups and finds the axis range for
 * its results. Both loaders build a fresh object and hand its lees to a shared source reader;
 * schrijf puts the fields out in the order in which lees takes them in. verwerklijsten has to
 * succeed before schud, because it sizes volgorde and geschud to the ball pool that schud
 * permutes. When both groups have values it runs schud fifty times itself, so it uses up random
 * numbers and leaves the last trial in the schud fields.
 */
#include "resampling/varsroll.h"

#include <algorithm>

#include "core/errors.h"
#include "core/streamfields.h"
#include "platform/random.h"

namespace pm {

std::unique_ptr<tRoll> huidigeroll;

tRoll::tRoll()
{
    lijstA = QStringList{QStringLiteral("1  3   5   7   9 ")};
    lijstB = QStringList{QStringLiteral("2   2   4    6   8   10")};
}

std::unique_ptr<tRoll> tRoll::laadvanbestand(const QString& naam, tresamplinglezing& uitkomst)
{
    auto r = std::make_unique<tRoll>();
    uitkomst = leesresamplingbron(naam, false, [&r](BinaryStream& s) { return r->lees(s); });
    return r;
}

std::unique_ptr<tRoll> tRoll::laadvanurl(const QString& naam, tresamplinglezing& uitkomst)
{
    auto r = std::make_unique<tRoll>();
    uitkomst = leesresamplingbron(naam, true, [&r](BinaryStream& s) { return r->lees(s); });
    return r;
}

tresamplinglezing tRoll::lees(BinaryStream& s)
{
    *this = tRoll();
    try {
        if (!leesresamplingversie(s))
            return tresamplinglezing::nieuwereversie;
        // The fields go into locals and are moved in only after the last read, so a stream that
        // breaks off halfway leaves the example whole.
        QStringList a, b, t;
        leeslijst2(s, a);
        leeslijst2(s, b);
        leeslijst2(s, t);
        const std::int32_t m = s.readI32();
        lijstA = std::move(a);
        lijstB = std::move(b);
        toelichting = std::move(t);
        maxaantal = m;
        return tresamplinglezing::gelezen;
    } catch (const StreamError&) {
    } catch (const RangeError&) {
    }
    return tresamplinglezing::beschadigd;
}

void tRoll::schrijf(BinaryStream& s) const
{
    s.writeI32(resamplingversie);
    schrijflijst2(lijstA, s);
    schrijflijst2(lijstB, s);
    schrijflijst2(toelichting, s);
    s.writeI32(maxaantal);
}

bool tRoll::bewaar(const QString& naam) const
{
    return bewaarresampling(naam, [this](BinaryStream& s) { schrijf(s); });
}

bool tRoll::verwerklijsten()
{
    if (!leestweegroepen())
        return false;
    const std::size_t n = ballen.size();
    // geschud holds bare pointers into ballen, so it is rebuilt after a parse; until the first
    // schud, place k refers to ball k.
    geschud.resize(n);
    volgorde.clear();
    volgorde.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        geschud[k] = ballen[k].get();
        volgorde.push_back(std::make_unique<tuitbreiding>());
        volgorde.back()->bron = static_cast<std::int32_t>(k);
    }
    if (aantalA > 0 && aantalB > 0) {
        // The range starts at the observed difference and so contains it whatever the trials give:
        // an observed -1 with trials from -3 to 2.5 ends as -3 and 2.5.
        asmin = asmax = centrummaat == 0 ? verschil : mediaanverschil;
        for (int proef = 0; proef < 50; ++proef) {
            schud();
            const long double v = centrummaat == 0 ? schudverschil : schudmediaanverschil;
            asmin = std::min(asmin, v);
            asmax = std::max(asmax, v);
        }
    } else {
        asmin = -10.0L;
        asmax = 10.0L;
    }
    return true;
}

void tRoll::schud()
{
    const std::size_t n = volgorde.size();
    if (n != ballen.size() || n != geschud.size())
        return;
    for (std::size_t i = 0; i < n; ++i)
        volgorde[i]->bron = static_cast<std::int32_t>(i);
    RandomGenerator& toeval = programRandom();
    // With 5 balls i takes the values 4, 3, 2, 1. The draw for j includes i itself, so that a ball
    // can also stay in its place.
    for (std::size_t i = n; i-- > 1;) {
        const std::size_t j = toeval.below(i + 1);
        std::swap(volgorde[i]->bron, volgorde[j]->bron);
    }
    for (std::size_t i = 0; i < n; ++i)
        geschud[i] = ballen[static_cast<std::size_t>(volgorde[i]->bron)].get();

    const auto groep = [this](std::size_t van, std::size_t tot, long double& gemiddelde, long double& mediaan) {
        if (tot <= van) {
            gemiddelde = mediaan = ongedefinieerd;
            return;
        }
        werk_.resize(tot - van);
        long double som = 0;
        for (std::size_t i = van; i < tot; ++i) {
            werk_[i - van] = geschud[i]->waarde;
            som += geschud[i]->waarde;
        }
        gemiddelde = som / static_cast<long double>(tot - van);
        mediaan = mediaanvan(werk_.data(), static_cast<std::int32_t>(tot - van));
    };
    const std::size_t grens = std::min(n, static_cast<std::size_t>(std::max(aantalA, 0)));
    groep(0, grens, schudgemiddeldeI, schudmediaanI);
    groep(grens, n, schudgemiddeldeII, schudmediaanII);
    const bool beide = grens > 0 && grens < n;
    schudverschil = beide ? schudgemiddeldeI - schudgemiddeldeII : ongedefinieerd;
    schudmediaanverschil = beide ? schudmediaanI - schudmediaanII : ongedefinieerd;
}

} // namespace pm
