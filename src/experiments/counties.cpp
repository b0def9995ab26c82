/*
 * Holds one shared county table, fills it with simulated cases and shows it sorted, with a summary
 * of the lowest, middle and highest percentages. simuleer writes the cases and fractions into the
 * rows, bepaalmat sorts on those fractions to form the groups and then puts the displayed order
 * back, and the cell methods format what is there. tcounties works on the table by reference, so
 * sorting and simulating change the rows for every holder of that table. Run simuleer before
 * bepaalmat, and bepaalmat again after T or the cases change, because the groups are stored and
 * not computed on reading.
 */
#include "experiments/counties.h"

#include <QFile>
#include <QList>
#include <algorithm>

#include "core/format.h"
#include "core/numbers.h"
#include "maths/formuleevaluator.h"

namespace pm {

namespace {

// Strictly less, so equal rows give false both ways and stop both scans of quicksort. Column 4 and
// other values compare the fraction.
bool kleiner(const tcounty& a, const tcounty& b, int kolom)
{
    switch (kolom) {
    case 0: return a.staat < b.staat;
    case 1: return a.county < b.county;
    case 2: return a.inwoners < b.inwoners;
    case 3: return a.gevallen < b.gevallen;
    default: return a.fractie < b.fractie;
    }
}

// In place, the middle element as pivot.
void quicksort(tcountytabel& t, int links, int rechts, int kolom)
{
    while (links < rechts) {
        int i = links, j = rechts;
        // A copy, because the swaps below can move the pivot's row while the scans still compare
        // with it.
        const tcounty spil = t[static_cast<std::size_t>((links + rechts) / 2)];
        while (i <= j) {
            while (kleiner(t[static_cast<std::size_t>(i)], spil, kolom))
                ++i;
            while (kleiner(spil, t[static_cast<std::size_t>(j)], kolom))
                --j;
            if (i <= j) {
                std::swap(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        // The smaller part first keeps the recursion shallow.
        if (j - links < rechts - i) {
            // Recursion takes the smaller part and the loop goes on with the larger, so the depth
            // grows only with the logarithm of the row count. Rows with equal keys may change
            // places.
            quicksort(t, links, j, kolom);
            links = i;
        } else {
            quicksort(t, i, rechts, kolom);
            rechts = j;
        }
    }
}

tcountytabel& slot()
{
    // Filled on the first call only. A resource that can't be opened gives an empty table.
    static tcountytabel t = [] {
        QFile f(QStringLiteral(":/counties/counties.txt"));
        return f.open(QIODevice::ReadOnly) ? leescountytabel(f.readAll()) : tcountytabel{};
    }();
    return t;
}

} // namespace

tcountytabel leescountytabel(const QByteArray& tekst)
{
    tcountytabel t;
    for (const QByteArray& regel : tekst.split('\n')) {
        // Trimming also removes the carriage return of a Windows line ending. A blank line yields
        // one field and is dropped by the size test.
        const QList<QByteArray> v = regel.trimmed().split('\t');
        if (v.size() != 3)
            continue;
        bool ok = false;
        const int inwoners = v[2].trimmed().toInt(&ok);
        // A population of 0 is refused too, because simuleer and cel divide by it.
        if (!ok || inwoners <= 0)
            continue;
        t.push_back({QString::fromUtf8(v[0]), QString::fromUtf8(v[1]), inwoners, 0, 0});
    }
    return t;
}

tcountytabel& countytabel()
{
    return slot();
}

void zetcountytabel(tcountytabel tabel)
{
    slot() = std::move(tabel);
}

void tcounties::simuleer()
{
    // percentage is in percent: 0.014 becomes p = 0.00014, which gives a county of 50,000 people 7
    // expected cases.
    const long double p = percentage / 100;
    for (tcounty& c : tabel_) {
        c.gevallen = binomiaalgetal(c.inwoners, p);
        c.fractie = static_cast<long double>(c.gevallen) / c.inwoners;
    }
}

void tcounties::sorteer(int kolom)
{
    if (N() > 1)
        quicksort(tabel_, 0, N() - 1, kolom);
}

void tcounties::reverse()
{
    std::reverse(tabel_.begin(), tabel_.end());
}

// Another column is sorted ascending and then reversed when aflopend is set, so the direction
// carries over from column to column. The same column again only flips the direction and the rows,
// without a new sort.
void tcounties::klik(int kolom)
{
    if (kolom != sorteerkolom) {
        sorteer(kolom);
        sorteerkolom = kolom;
        if (aflopend)
            reverse();
    } else {
        aflopend = !aflopend;
        reverse();
    }
}

void tcounties::bepaalmat()
{
    const int n = N();
    if (n < 3)
        return;
    // The clamp keeps the middle group non-empty: 10 rows allow T up to 4, which gives groups of
    // 4, 2 and 4. Fewer than 3 rows leave groepen as it was.
    const int t = std::clamp(T, 1, maxT());
    sorteer(4);
    const auto groep = [this](int van, int tot) {
        tgroep g;
        // The rows are ascending by fraction here, so the ends of the range are its extremes. The
        // mean counts each county once, whatever its size.
        g.laagste = tabel_[static_cast<std::size_t>(van)].fractie;
        g.hoogste = tabel_[static_cast<std::size_t>(tot)].fractie;
        long double som = 0;
        for (int i = van; i <= tot; ++i)
            som += tabel_[static_cast<std::size_t>(i)].inwoners;
        g.gemiddelde = som / (tot - van + 1);
        return g;
    };
    // For 1000 rows and T = 100 the groups are rows 0 to 99, 100 to 899 and 900 to 999.
    groepen = {groep(0, t - 1), groep(t, n - 1 - t), groep(n - t, n - 1)};
    // Restores the column and direction the user chose, since the sort on fraction reordered the
    // displayed table itself.
    sorteer(sorteerkolom);
    if (aflopend)
        reverse();
}

QString tcounties::cel(int kolom, int rij) const
{
    static const char* const koppen[5] = {"State", "County", "Population", "Kidney cancer", "Cancer perc"};
    if (kolom < 0 || kolom > 4 || rij < 0 || rij > N())
        return {};
    if (rij == 0)
        return QString::fromLatin1(koppen[kolom]);
    const tcounty& c = tabel_[static_cast<std::size_t>(rij - 1)];
    switch (kolom) {
    case 0: return c.staat;
    case 1: return c.county;
    case 2: return getalspaties(c.inwoners);
    case 3: return QString::number(c.gevallen);
    default: return format(QStringLiteral("%.3f"), {c.gevallen * 100.0L / c.inwoners});
    }
}

QString tcounties::groepcel(int kolom, int rij) const
{
    if (kolom < 0 || kolom > 2 || rij < 0 || rij > 3)
        return {};
    // The same clamp as in bepaalmat, so the counts in the labels match the groups it made with
    // the same T.
    const int t = std::clamp(T, 1, maxT());
    if (rij == 0)
        return kolom == 1   ? QStringLiteral("lowest-highest\rpercentage")
               : kolom == 2 ? QStringLiteral("average population")
                            : QString();
    if (kolom == 0) {
        if (rij == 1)
            return format(QStringLiteral("%d counties with lowest percentage"), {t});
        if (rij == 2)
            return format(QStringLiteral("middle %d"), {N() - 2 * t});
        return format(QStringLiteral("%d counties with highest percentage"), {t});
    }
    const tgroep& g = groepen[static_cast<std::size_t>(rij - 1)];
    if (kolom == 1)
        return format(QStringLiteral("%.4f -  %.4f"), {g.laagste * 100, g.hoogste * 100});
    return format(QStringLiteral("%.0f"), {g.gemiddelde});
}

} // namespace pm
