/*
 * Builds the data set that the benchmarks share and keeps one size of it at a time. A request for
 * another size frees the old set, then defines the variables, fixes the record layout and draws
 * the cases from a seeded generator, measuring the heap as it goes. Callers get a reference to the
 * cached object and may change the order of its cases, so what one benchmark does to them is seen
 * by the next of the same size.
 */
#include "fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <malloc.h>
#include <random>

#include "core/persoonopslag.h"
#include "core/variabele.h"

namespace pm::bench {

namespace {

// The list takes ownership; the reference returned is to the variable inside it, and Dataset keeps
// its address for as long as the set lives.
tvariabele& voegtoe(tsetup& set, const char* naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = QString::fromLatin1(naam);
    v->soort = soort;
    return set.variabelen().Add(std::move(v));
}

std::unique_ptr<Dataset> bouw(std::int64_t n)
{
    auto d = std::make_unique<Dataset>();
    d->set = std::make_unique<tsetup>();
    tsetup& set = *d->set;
    d->x = &voegtoe(set, "x", soortNumber);
    d->y = &voegtoe(set, "y", soortNumber);
    d->z = &voegtoe(set, "z", soortNumber);
    d->a = &voegtoe(set, "a", soortInteger);
    d->b = &voegtoe(set, "b", soortInteger);
    d->k = &voegtoe(set, "k", soortInteger);
    d->g = &voegtoe(set, "g", soortLabel);
    d->h = &voegtoe(set, "h", soortLabel);
    d->m = &voegtoe(set, "m", soortMultiple);
    d->t = &voegtoe(set, "t", soortText);
    const char* klassen[] = {"one", "two", "three", "four", "five"};
    for (int i = 0; i < 5; ++i)
        d->g->indeling().labels.voegtoe(i + 1, QString::fromLatin1(klassen[i]));
    for (int i = 0; i < 3; ++i)
        d->h->indeling().labels.voegtoe(i + 1, QString::fromLatin1(klassen[i]));
    const char* opties[] = {"Tea", "Coffee", "Milk", "Water", "Juice"};
    // The options are keyed by the characters '1' to '5', while the members stored in a case count
    // from 0.
    for (int i = 0; i < 5; ++i)
        d->m->indeling().opties.voegtoe(QChar(u'1' + i), QString::fromLatin1(opties[i]));
    set.variabelen().berekenposities();
    set.maakleegpersoon();

    // All random values come from this one generator in a fixed order per case. Adding, removing
    // or moving a draw changes every value after it.
    std::mt19937_64 gen(20261221);
    std::normal_distribution<double> normaal(50, 10);
    std::exponential_distribution<double> expo(0.1);
    std::uniform_int_distribution<int> honderd(0, 99), dobbel(1, 6), vijf(1, 5), drie(1, 3), leden(0, 31);
    // Taken after the variables and labels are made, so the difference below counts only the
    // reserved list and the cases.
    const std::int64_t voor = heapInUse();
    set.personen().reserve(static_cast<int>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        tpersoon& p = set.nieuwpersoon();
        p.zetreeel(*d->x, normaal(gen));
        // The added 0.01 keeps y above zero, so ln([y]) is defined for every case.
        p.zetreeel(*d->y, 0.01 + expo(gen));
        // Cases 0, 10, 20 and so on are missing, and for them no normal value is drawn.
        p.zetreeel(*d->z, i % 10 == 0 ? ontbrekendreeel : static_cast<long double>(normaal(gen)));
        p.zetgeheel(*d->a, honderd(gen));
        p.zetgeheel(*d->b, dobbel(gen));
        p.zetgeheel(*d->k, static_cast<std::int32_t>(i + 1));
        p.zetgeheel(*d->g, vijf(gen));
        p.zetgeheel(*d->h, drie(gen));
        tset s;
        // Five bits, one per option: 5 is binary 101 and holds members 0 and 2; 0 is an empty
        // answer.
        s.woorden[0] = static_cast<std::uint32_t>(leden(gen));
        p.zetset(*d->m, s);
        // The names repeat after 100000 cases: case 100000 is "p0" again.
        p.zettekst(*d->t, QStringLiteral("p%1").arg(i % 100000));
    }
    d->heapBytes = heapInUse() - voor;
    d->g->indeling().klaarmaken();
    d->h->indeling().klaarmaken();
    return d;
}

} // namespace

// The reference is valid only until a call with another size, which destroys the set it refers to.
Dataset& dataset(std::int64_t n)
{
    static std::int64_t grootte = -1;
    static std::unique_ptr<Dataset> huidig;
    if (grootte != n) {
        huidig.reset(); // one size at a time keeps the peak of the process honest
        huidig = bouw(n);
        grootte = n;
    }
    return *huidig;
}

std::int64_t heapInUse()
{
    // The cases' blocks are mapped outside the allocator's heap.
    const struct mallinfo2 mi = mallinfo2();
    // Blocks that malloc maps separately are not in uordblks, so hblkhd is added, and then the
    // mapped storage of the cases.
    return static_cast<std::int64_t>(mi.uordblks + mi.hblkhd) + opslag::gemaptebytes();
}

// The directory is made at the first call and removed with its files when the program ends.
QString tempFile(const QString& name)
{
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(name);
}

} // namespace pm::bench
