/*
 * Simulates showers of raindrops on a grid and tabulates how many cells caught 0, 1, 2, ... drops.
 * start must run first: it clears the results and sizes the counts, after which volgendestap adds
 * one shower to buien and to the running sums in totaal. The table texts and maaksetup read both
 * through waarde, which folds the tail of the counts into column L. Widening or narrowing the
 * table changes only tabelkolommen and L, so recorded showers stay usable.
 */
#include "experiments/regen.h"

#include <algorithm>

#include "core/format.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/random.h"

namespace pm {

void tregen::zetL()
{
    L = tabelkolommen - 1 < K ? tabelkolommen - 1 : K + 2;
}

void tregen::start()
{
    buien.clear();
    zetL();
    // K is set only here, where buien and totaal start afresh, because their entries are laid out
    // by it. With 4 table columns L is 3 and K becomes 10.
    K = std::max<std::int32_t>(L + 3, 10);
    totaal.assign(static_cast<std::size_t>(K + 5), 0);
    cellen.clear();
    regen.clear();
}

void tregen::volgendestap(RandomGenerator& toeval)
{
    cellen.assign(static_cast<std::size_t>(rijen) * static_cast<std::size_t>(kolommen), 0);
    regen.resize(static_cast<std::size_t>(druppels));
    for (tdruppel& d : regen) {
        d.p = toeval.uniform();
        d.q = toeval.uniform();
        // The draws lie below 1, so truncation stays inside the field: on 12 rows by 10 columns p
        // = 0.37 and q = 0.5 give column 3, row 6 and cell 63.
        const auto kolom = static_cast<std::int32_t>(d.p * kolommen);
        const auto rij = static_cast<std::int32_t>(d.q * rijen);
        ++cellen[static_cast<std::size_t>(rij * kolommen + kolom)];
    }
    train t;
    t.aantallen.assign(static_cast<std::size_t>(K + 2), 0);
    for (std::int32_t c : cellen) {
        // Fuller cells share entry K, which keeps the index within both vectors.
        const auto k = static_cast<std::size_t>(std::min(c, K));
        ++t.aantallen[k];
        ++totaal[k];
    }
    buien.push_back(std::move(t));
}

bool tregen::meerkolommen()
{
    if (tabelkolommen >= K)
        return false;
    ++tabelkolommen;
    zetL();
    return true;
}

bool tregen::minderkolommen()
{
    if (tabelkolommen <= regenminkolommen)
        return false;
    --tabelkolommen;
    zetL();
    return true;
}

// Column 1 stands for entry 0, so a column before L reads entry kolom - 1 and column L sums from
// entry L - 1 on. With L = 3 the counts 30, 37, 18, 8, 7 show as 30, 37 and 33.
std::int32_t tregen::waarde(const std::vector<std::int32_t>& a, int kolom) const
{
    if (kolom < L)
        return kolom - 1 < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(kolom - 1)] : 0;
    std::int32_t som = 0;
    for (std::size_t k = static_cast<std::size_t>(std::max(L - 1, 0)); k < a.size(); ++k)
        som += a[k];
    return som;
}

QString tregen::kop(int kolom) const
{
    if (kolom == 0)
        return QStringLiteral("No.");
    if (kolom < L)
        return QString::number(kolom - 1) + QStringLiteral(" pt.");
    if (kolom == L)
        return QStringLiteral(">") + QString::number(L - 2) + QStringLiteral(" pt.");
    return {};
}

QString tregen::tabelcel(int kolom, int rij) const
{
    if (rij == 0)
        return kop(kolom);
    if (rij < 1 || rij > aantalbuien() || kolom > L)
        return {};
    if (kolom == 0)
        return QString::number(rij);
    return QString::number(waarde(buien[static_cast<std::size_t>(rij - 1)].aantallen, kolom));
}

QString tregen::gemiddelde(int kolom) const
{
    if (kolom == 0)
        return QStringLiteral("Mean");
    if (kolom > L)
        return {};
    // Without showers the division below would be by zero.
    if (buien.empty())
        return QStringLiteral("..");
    return format(QStringLiteral("%.2f"), {static_cast<long double>(waarde(totaal, kolom)) / aantalbuien()});
}

std::unique_ptr<tsetup> tregen::maaksetup() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    for (int c = 1; c < tabelkolommen; ++c) {
        auto v = std::make_unique<tvariabele>();
        v->naam = kop(c);
        v->soort = soortInteger;
        v->indeling().vast.aantal = 15;
        lijst.Add(std::move(v));
    }
    lijst.berekenposities();
    set->maakleegpersoon();
    for (const train& t : buien) {
        tpersoon& p = set->nieuwpersoon();
        for (int c = 1; c < tabelkolommen; ++c) {
            tgegrecord w;
            w.intwaarde = c <= L ? waarde(t.aantallen, c) : 0;
            set->zetwaarde(lijst[c - 1], p, w);
        }
    }
    return set;
}

int druppelmaat(int rijen, int kolommen)
{
    return rijen <= 20 && kolommen < 20 ? 6 : 4;
}

} // namespace pm
