/*
 * Records reaction times for the mouse and the space bar, keeps the extremes and counts of both,
 * and converts the throws to a data set. startexperiment resets the statistics but keeps
 * scorelijst; afrondenworp updates both, and wis empties both. statistiekcel therefore describes
 * the current experiment, while vertaalexperiment covers the throws of all experiments since the
 * last wis. Two free functions format the clock and compute the growing disc.
 */
#include "experiments/reactie.h"

#include "core/format.h"
#include "core/labels.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"

#include <algorithm>

namespace pm {

QString reactieklok(std::int64_t ms)
{
    // All divisions cut off and do not round: 61239 ms becomes "01:01.23". Minutes are not wrapped
    // at 60.
    const std::int64_t minuten = ms / 60000;
    const std::int64_t seconden = (ms / 1000) % 60;
    const std::int64_t honderdsten = (ms % 1000) / 10;
    return QString::asprintf("%02lld:%02lld.%02lld", static_cast<long long>(minuten), static_cast<long long>(seconden),
                             static_cast<long long>(honderdsten));
}

Reactie::tschijf groeischijf(std::int64_t ms, std::int32_t middenx, std::int32_t middeny, std::int32_t breedte,
                             std::int32_t hoogte)
{
    Reactie::tschijf s;
    // The disc starts at radius 8 and gains 5 pixels a second: after 3000 ms the radius is 23.
    s.straal = static_cast<std::int32_t>(roundHalfEven(ms / 1000.0L * 5)) + 8;
    // Limiting the diameter to the smaller side comes first, as it guarantees that the shifts
    // below can fit the disc inside the field.
    if (2 * s.straal > hoogte || 2 * s.straal > breedte)
        s.straal = std::min(hoogte, breedte) / 2;
    s.middenx = middenx;
    s.middeny = middeny;
    if (s.middenx - s.straal < 0)
        s.middenx = s.straal;
    else if (s.middenx + s.straal > breedte)
        s.middenx = breedte - s.straal;
    if (s.middeny - s.straal < 0)
        s.middeny = s.straal;
    else if (s.middeny + s.straal > hoogte)
        s.middeny = hoogte - s.straal;
    return s;
}

void treactiemodel::startexperiment()
{
    // Starting values beyond any real time, so the first throw replaces both the fastest and the
    // slowest.
    snelstemuis = snelstespatie = 1e100L;
    traagstemuis = traagstespatie = -1;
    aantalmuis = aantalspatie = pogingen = 0;
}

void treactiemodel::afrondenworp(std::int64_t t, bool muis, bool gemengd, const QString& speler)
{
    ++pogingen;
    // The references pick the pair of extremes for the device used, so the updates below are
    // written once for both.
    long double& snelste = muis ? snelstemuis : snelstespatie;
    long double& traagste = muis ? traagstemuis : traagstespatie;
    ++(muis ? aantalmuis : aantalspatie);
    const long double ms = static_cast<long double>(t);
    snelste = std::min(snelste, ms);
    traagste = std::max(traagste, ms);
    // The list stores seconds, while the extremes stay in milliseconds: 350 ms is listed as 0.35.
    scorelijst.push_back(Reactie::tscore{ms / 1000, muis, gemengd, speler});
}

void treactiemodel::wis()
{
    scorelijst.clear();
    startexperiment();
}

QString treactiemodel::statistiekcel(int kolom, int rij) const
{
    if (rij == 0) {
        static const QString kop[] = {QString(), QStringLiteral("Space bar"), QStringLiteral("Mouse")};
        return kolom >= 0 && kolom < 3 ? kop[kolom] : QString();
    }
    if (kolom == 0) {
        static const QString zij[] = {QString(), QStringLiteral("Fastest"), QStringLiteral("Slowest"),
                                      QStringLiteral("Count")};
        return rij < 4 ? zij[rij] : QString();
    }
    const bool muis = kolom == 2;
    const long double snelste = muis ? snelstemuis : snelstespatie;
    if (rij == 3)
        return scorelijst.empty() ? QStringLiteral("...") : QString::number(muis ? aantalmuis : aantalspatie);
    // A device not used since startexperiment still has its starting value of 1e100. This test
    // also keeps the matching -1 of the slowest time from being shown.
    if (scorelijst.empty() || snelste >= 1e100L)
        return QStringLiteral("...");
    const long double w = rij == 1 ? snelste : (muis ? traagstemuis : traagstespatie);
    return QString::asprintf("%.2f", static_cast<double>(w));
}

namespace {

tvariabele& nieuwevariabele(tvarlist& lijst, const QString& naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    // Taken before the move: handing over the unique_ptr does not relocate the variable itself.
    tvariabele& r = *v;
    lijst.Add(std::move(v));
    return r;
}

std::int32_t typewaarde(const Reactie::tscore& s)
{
    // These codes are the positions in typenamen and the indices of gebruikt in vertaalexperiment,
    // so the three must change together.
    if (s.gemengd)
        return s.muis ? 3 : 1;
    return s.muis ? 2 : 0;
}

} // namespace

std::unique_ptr<tsetup> treactiemodel::vertaalexperiment() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    tvariabele& type = nieuwevariabele(lijst, QStringLiteral("Type"), soortLabel);
    const QString typenamen[] = {QStringLiteral("Space bar"), QStringLiteral("Spacebar mixed"), QStringLiteral("Mouse"),
                                 QStringLiteral("mouse mixed")};
    for (int k = 0; k < 4; ++k)
        type.indeling().labels.voegtoe(k, typenamen[k]);
    tvariabele& tijd = nieuwevariabele(lijst, QStringLiteral("Time"), soortNumber);
    tijd.ndecimalen = 2;
    tvariabele& speler = nieuwevariabele(lijst, QStringLiteral("Player "), soortLabel);
    tvariabele& nummer = nieuwevariabele(lijst, QStringLiteral("Number"), soortInteger);

    QStringList spelers;
    for (const Reactie::tscore& s : scorelijst)
        if (!spelers.contains(s.speler))
            spelers.append(s.speler);
    for (int k = 0; k < spelers.size(); ++k)
        speler.indeling().labels.voegtoe(k + 1, spelers[k]);

    lijst.berekenposities();
    set->maakleegpersoon();
    bool gebruikt[4] = {};
    for (std::size_t i = 0; i < scorelijst.size(); ++i) {
        const Reactie::tscore& s = scorelijst[i];
        tpersoon& p = set->nieuwpersoon();
        tgegrecord w;
        w.intwaarde = typewaarde(s);
        gebruikt[w.intwaarde] = true;
        set->zetwaarde(type, p, w);
        tgegrecord t;
        t.reeelwaarde = s.tijd;
        set->zetwaarde(tijd, p, t);
        tgegrecord sp;
        // Player labels count from 1, indexOf from 0. The name is always found, because spelers
        // was filled from the same list.
        sp.intwaarde = static_cast<std::int32_t>(spelers.indexOf(s.speler)) + 1;
        set->zetwaarde(speler, p, sp);
        tgegrecord n;
        // Numbers run through the whole list and do not restart per player or per type.
        n.intwaarde = static_cast<std::int32_t>(i) + 1;
        set->zetwaarde(nummer, p, n);
    }
    tlabellist& labels = type.indeling().labels;
    // Labels of types that never occurred are removed once all throws are known: with unmixed
    // mouse throws alone, just "Mouse" remains. Going backwards through the labels, a deletion
    // does not shift the ones still to be checked.
    for (int k = 3; k >= 0; --k)
        if (!gebruikt[k])
            for (int j = labels.Count() - 1; j >= 0; --j)
                if (labels[j].waarde == k)
                    labels.Delete(j);
    return set;
}

} // namespace pm
