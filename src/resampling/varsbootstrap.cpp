/*
 * Draws bootstrap resamples with replacement for one group (mode 0), two groups (mode 1) or x,y
 * pairs (mode 2), and computes their means, medians, differences or fitted line. The verwerk
 * method of a mode reads its lists, fills ballen, sizes the arrays of the draw, sets ballenmodus_
 * and then makes trial draws to set the axis limits. The modes share those arrays, so trek works
 * only for the mode that was processed last and otherwise returns without drawing. A file holds a
 * version, eight lists and the maximum, and a failed read leaves the example lists in the model.
 */
#include "resampling/varsbootstrap.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "core/kwartielen.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "platform/random.h"

namespace pm {

std::unique_ptr<tBoot> huidigeboot;

namespace {

// Twenty lines, as many as voorbeeldB, so in a new model every line of lijstX has a partner in
// lijstY.
const QStringList voorbeeld1 = {
    QStringLiteral("36.3"),  QStringLiteral(" 42.1"),  QStringLiteral("40.0"),  QStringLiteral("39.3"),
    QStringLiteral("33.8"),  QStringLiteral("33.9"),   QStringLiteral(" 39.7"), QStringLiteral(" 84.9"),
    QStringLiteral(" 40.7"), QStringLiteral("  39.7"), QStringLiteral("39.5"),  QStringLiteral("35.4"),
    QStringLiteral("75.1"),  QStringLiteral("36.5"),   QStringLiteral("38.7"),  QStringLiteral("33.9"),
    QStringLiteral("34.4"),  QStringLiteral("60.5"),   QStringLiteral("53.6"),  QStringLiteral("50.6")};
const QStringList voorbeeldB = {
    QStringLiteral("49.5"), QStringLiteral("43.3"), QStringLiteral("86.0"), QStringLiteral("46.9"),
    QStringLiteral("49.2"), QStringLiteral("79.3"), QStringLiteral("47.4"), QStringLiteral("46.5"),
    QStringLiteral("59.7"), QStringLiteral("42.9"), QStringLiteral("49.3"), QStringLiteral("68.7"),
    QStringLiteral("41.6"), QStringLiteral("46.8"), QStringLiteral("43.8"), QStringLiteral("46.6"),
    QStringLiteral("42.3"), QStringLiteral("71.5"), QStringLiteral("79.0"), QStringLiteral("42.1")};

void verwijderlegeregels(QStringList& lijst)
{
    lijst.removeIf([](const QString& regel) { return regel.trimmed().isEmpty(); });
}

// With a range seeded crossed, as 1e100 and -1e100, the first v sets both ends.
void verbreed(long double& laag, long double& hoog, long double v)
{
    laag = std::min(laag, v);
    hoog = std::max(hoog, v);
}

// The least-squares line from the sums of n pairs; none when every x is equal.
void rechte(std::size_t n, long double sx, long double sy, long double sxx, long double sxy, bool xgelijk,
            long double& constante, long double& helling)
{
    // xgelijk comes from the caller's exact comparison of the x values, because rounding can leave
    // the denominator below slightly off 0 when they are equal.
    if (n == 0 || xgelijk) {
        constante = helling = ongedefinieerd;
        return;
    }
    const long double m = static_cast<long double>(n);
    // The pairs (1,3), (2,5), (3,7) have sums 6, 15, 14 and 34: the slope is (102 - 90) / (42 -
    // 36) = 2 and the constant 5 - 2 * 2 = 1.
    helling = (m * sxy - sx * sy) / (m * sxx - sx * sx);
    constante = sy / m - helling * (sx / m);
}

} // namespace

tBoot::tBoot() : lijst1(voorbeeld1), lijstX(voorbeeld1), lijstY(voorbeeldB)
{
    lijstA = voorbeeld1;
    lijstB = voorbeeldB;
}

std::unique_ptr<tBoot> tBoot::uitbestand(const QString& naam, bool adres, tresamplinglezing& uitkomst)
{
    // The result is never null: if the source does not open or the read fails, it is a model with
    // the example lists, and uitkomst tells the caller so.
    auto b = std::make_unique<tBoot>();
    uitkomst = leesresamplingbron(naam, adres, [&b](BinaryStream& s) { return b->lees(s); });
    b->modus = 0;
    b->keuzeeen = 0;
    b->keuzetwee = 0;
    b->keuzeregressie = 0; // the file holds no choices; a model from a file starts with all 0
    return b;
}

std::unique_ptr<tBoot> tBoot::laadvanbestand(const QString& naam, tresamplinglezing& uitkomst)
{
    return uitbestand(naam, false, uitkomst);
}

std::unique_ptr<tBoot> tBoot::laadvanurl(const QString& naam, tresamplinglezing& uitkomst)
{
    return uitbestand(naam, true, uitkomst);
}

tresamplinglezing tBoot::lees(BinaryStream& s)
{
    *this = tBoot();
    try {
        if (!leesresamplingversie(s))
            return tresamplinglezing::nieuwereversie;
        // Read in the order schrijf writes. Everything waits in locals until the last field is in,
        // so a stream cut short leaves the example lists unmixed.
        std::array<QStringList, 8> l;
        for (QStringList& lijst : l)
            leeslijst2(s, lijst);
        const std::int32_t m = s.readI32();
        // Only the five number lists lose blank lines; the three texts keep theirs.
        for (std::size_t i = 0; i < 5; ++i)
            verwijderlegeregels(l[i]);
        lijst1 = std::move(l[0]);
        lijstA = std::move(l[1]);
        lijstB = std::move(l[2]);
        lijstX = std::move(l[3]);
        lijstY = std::move(l[4]);
        toelichting1 = std::move(l[5]);
        toelichting2 = std::move(l[6]);
        toelichting3 = std::move(l[7]);
        maxaantal = m;
        return tresamplinglezing::gelezen;
    } catch (const StreamError&) {
    } catch (const RangeError&) {
    }
    return tresamplinglezing::beschadigd;
}

void tBoot::schrijf(BinaryStream& s) const
{
    // The version goes first so that lees can refuse a newer layout before it reads a list.
    s.writeI32(resamplingversie);
    for (const QStringList* l :
         {&lijst1, &lijstA, &lijstB, &lijstX, &lijstY, &toelichting1, &toelichting2, &toelichting3})
        schrijflijst2(*l, s);
    s.writeI32(maxaantal);
}

bool tBoot::bewaar(const QString& naam) const
{
    return bewaarresampling(naam, [this](BinaryStream& s) { schrijf(s); });
}

// Sets up n places for a draw: place i has its own ball steekproef[i], separate from ballen, and
// trekking[i] gets the index of the ball drawn for it.
void tBoot::nieuweballen(std::size_t n)
{
    steekproef.clear();
    steekproef.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        steekproef.push_back(std::make_unique<tposition>());
    getrokken.assign(n, 0);
    trekking.assign(n, 0);
}

// Ranks the balls within the stretches before and from grens, so that trek can find medians by
// counting. With values 5, 3, 9, 1 and grens 2, rang_ becomes 1, 0, 3, 2 and gesorteerd_ 3, 5, 1,
// 9.
void tBoot::maakrangen(std::size_t grens)
{
    const std::size_t n = ballen.size();
    rang_.assign(n, 0);
    gesorteerd_.assign(n, 0);
    tel_.assign(n, 0);
    std::vector<std::size_t> volgorde(n);
    for (std::size_t k = 0; k < n; ++k)
        volgorde[k] = k;
    for (const auto& [van, tot] : {std::pair{std::size_t{0}, grens}, std::pair{grens, n}}) {
        std::stable_sort(volgorde.begin() + static_cast<std::ptrdiff_t>(van),
                         volgorde.begin() + static_cast<std::ptrdiff_t>(tot),
                         [this](std::size_t a, std::size_t b) { return ballen[a]->waarde < ballen[b]->waarde; });
        for (std::size_t p = van; p < tot; ++p) {
            rang_[volgorde[p]] = static_cast<std::int32_t>(p);
            gesorteerd_[p] = ballen[volgorde[p]]->waarde;
        }
    }
}

void tBoot::verwerkeen()
{
    // Slot 0 stays -1 and line i sits at i + 1, so three lines of which the second cannot be read
    // give -1, 0, -1, 1.
    std::vector<std::int32_t> index(static_cast<std::size_t>(lijst1.size()) + 1, -1);
    std::vector<long double> w;
    w.reserve(static_cast<std::size_t>(lijst1.size()));
    for (qsizetype i = 0; i < lijst1.size(); ++i) {
        long double v = 0;
        QString fout;
        if (leesreeel(lijst1[i], v, fout)) {
            index[static_cast<std::size_t>(i) + 1] = static_cast<std::int32_t>(w.size());
            w.push_back(v);
        }
    }
    regelindex = std::move(index);
    ballen.clear();
    ballen.reserve(w.size());
    long double som = 0;
    for (long double v : w) {
        ballen.push_back(std::make_unique<tposition>());
        ballen.back()->waarde = v;
        som += v;
    }
    nieuweballen(w.size());
    maakrangen(w.size());
    // trek(0) below returns at once unless this is set, and it needs the arrays and ranks made
    // just above.
    ballenmodus_ = 0;
    aantal = static_cast<std::int32_t>(w.size());
    // A copy: w gets sorted for the summary, while the trial draws below overwrite waarden.
    waarden = w;
    if (aantal > 0) {
        gemiddelde = som / aantal;
        std::sort(w.begin(), w.end());
        const tvijfgetallen v = vijfgetallen(w.data(), aantal, kwartielmetmediaan());
        laagste = v.minimum;
        q1 = v.kwartiel1;
        mediaan = v.mediaan;
        q3 = v.kwartiel3;
        hoogste = v.maximum;
        eerstemin = eerstemax = gemiddelde;
        tweedemin = tweedemax = mediaan;
        for (int proef = 0; proef < 50; ++proef) {
            trek(0);
            verbreed(eerstemin, eerstemax, trekgemiddelde);
            verbreed(tweedemin, tweedemax, trekmediaan);
        }
    } else {
        gemiddelde = mediaan = q1 = q3 = ongedefinieerd;
        laagste = 0.0L;
        hoogste = 100.0L;
        eerstemin = tweedemin = -10.0L;
        eerstemax = tweedemax = 10.0L;
    }
    // Choice 0 takes the range of the mean, any other that of the median.
    asmin = keuzeeen == 0 ? eerstemin : tweedemin;
    asmax = keuzeeen == 0 ? eerstemax : tweedemax;
}

bool tBoot::verwerktwee()
{
    // The line map: each line read whole, for the smallest and largest value and the count.
    long double laagA = ongedefinieerd, hoogA = -ongedefinieerd, laagB = ongedefinieerd, hoogB = -ongedefinieerd;
    std::int32_t gelezen = 0;
    for (const QStringList* lijst : {&lijstA, &lijstB})
        for (const QString& regel : *lijst) {
            long double v = 0;
            QString fout;
            if (!leesreeel(regel, v, fout))
                continue;
            ++gelezen;
            if (lijst == &lijstA)
                verbreed(laagA, hoogA, v);
            else
                verbreed(laagB, hoogB, v);
        }

    std::vector<tregelwaarden> perregel;
    // Up to here only locals have changed. After a failed parse the balls, ranks and ballenmodus_
    // still belong together, so trek keeps drawing from the data processed before.
    if (!leestweegroepen(&perregel))
        return false;

    aantal = gelezen;
    const bool metA = hoogA >= laagA;
    const bool metB = hoogB >= laagB;
    if (metA && metB) {
        laagste = std::min(laagA, laagB);
        hoogste = std::max(hoogA, hoogB);
    } else if (metA || metB) {
        laagste = metA ? laagA : laagB;
        hoogste = metA ? hoogA : hoogB;
    } else {
        laagste = 0.0L;
        hoogste = 100.0L;
    }
    // Only a line that gave exactly one value in the token parse points at a value, so the
    // grid's count column and the balls agree.
    regelindex.assign(perregel.size() + 1, -1);
    // The lines of B follow those of A: with three lines in A, B's first line is at slot 4.
    for (std::size_t r = 0; r < perregel.size(); ++r)
        if (perregel[r].aantal == 1)
            regelindex[r + 1] = perregel[r].eerste;

    // The parse has refilled ballen with A's values first, so aantalA is the border between the
    // groups for the ranks.
    nieuweballen(ballen.size());
    maakrangen(static_cast<std::size_t>(aantalA));
    ballenmodus_ = 1;
    if (aantalA > 0 && aantalB > 0) {
        eerstemin = eerstemax = verschil;
        tweedemin = tweedemax = mediaanverschil;
        // The draws overwrite waarden, which the parse left sorted; the summaries of the groups
        // are already taken from it by then.
        for (int proef = 0; proef < 51; ++proef) {
            trek(1);
            verbreed(eerstemin, eerstemax, trekverschil);
            verbreed(tweedemin, tweedemax, trekmediaanverschil);
        }
    } else {
        eerstemin = tweedemin = -10.0L;
        eerstemax = tweedemax = 10.0L;
    }
    asmin = keuzetwee == 0 ? eerstemin : tweedemin;
    asmax = keuzetwee == 0 ? eerstemax : tweedemax;
    return true;
}

void tBoot::verwerkregressie()
{
    minX = minY = ongedefinieerd;
    maxX = maxY = -ongedefinieerd;
    regelindex.assign(static_cast<std::size_t>(lijstX.size()) + 1, -1);
    std::vector<long double> w;
    long double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (qsizetype i = 0; i < lijstX.size(); ++i) {
        long double x = 0, y = 0;
        QString fout;
        // A pair needs both lines readable; the length test stands before lijstY[i] is read, so a
        // longer lijstX only loses its unmatched lines.
        if (!leesreeel(lijstX[i], x, fout) || i >= lijstY.size() || !leesreeel(lijstY[i], y, fout))
            continue;
        // w holds x and y in turn: with two pairs stored it has 4 values, and this line gets index
        // 2.
        regelindex[static_cast<std::size_t>(i) + 1] = static_cast<std::int32_t>(w.size() / 2);
        w.push_back(x);
        w.push_back(y);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        verbreed(minX, maxX, x);
        verbreed(minY, maxY, y);
    }
    const std::size_t n = w.size() / 2;
    ballen.clear();
    ballen.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        ballen.push_back(std::make_unique<tposition>());
        ballen.back()->waarde = w[2 * k];
        ballen.back()->waarde2 = w[2 * k + 1];
    }
    nieuweballen(n);
    ballenmodus_ = 2;
    aantal = static_cast<std::int32_t>(n);
    waarden = std::move(w);
    rechte(n, sx, sy, sxx, sxy, !(maxX > minX), constante, helling);
    if (helling != ongedefinieerd) {
        eerstemin = eerstemax = constante;
        tweedemin = tweedemax = helling;
        for (int proef = 0; proef < 50; ++proef) {
            trek(2);
            // a draw of equal x values has no line and widens nothing
            if (trekhelling == ongedefinieerd)
                continue;
            verbreed(eerstemin, eerstemax, trekconstante);
            verbreed(tweedemin, tweedemax, trekhelling);
        }
    } else {
        eerstemin = tweedemin = -10.0L;
        eerstemax = tweedemax = 10.0L;
    }
    asmin = keuzeregressie == 0 ? eerstemin : tweedemin;
    asmax = keuzeregressie == 0 ? eerstemax : tweedemax;
}

void tBoot::trek(std::int32_t mode)
{
    // The arrays have the size of the mode processed last: mode 2 writes 2n entries of waarden,
    // where the other modes have n.
    if (mode != ballenmodus_)
        return;
    RandomGenerator& toeval = programRandom();
    const std::size_t n = ballen.size();
    std::fill(getrokken.begin(), getrokken.end(), 0);

    // Places van .. tot - 1 draw from balls basis .. basis + uit - 1; their mean and median.
    const auto groep = [&](std::size_t van, std::size_t tot, std::size_t basis, std::size_t uit,
                           long double& gemiddelde, long double& mediaan) {
        // Leaves before toeval.below gets a bound of 0 and before the division by the size.
        if (tot <= van || uit == 0) {
            gemiddelde = mediaan = ongedefinieerd;
            return;
        }
        // the draws first: a call inside the sum's loop would make it keep its x87 sum in memory
        for (std::size_t i = van; i < tot; ++i)
            trekking[i] = static_cast<std::int32_t>(basis + toeval.below(uit));
        long double som = 0;
        std::fill_n(tel_.begin() + static_cast<std::ptrdiff_t>(basis), uit, 0);
        for (std::size_t i = van; i < tot; ++i) {
            const std::size_t j = static_cast<std::size_t>(trekking[i]);
            const long double v = ballen[j]->waarde;
            waarden[i] = v;
            steekproef[i]->waarde = v;
            som += v;
            ++tel_[static_cast<std::size_t>(rang_[j])];
        }
        gemiddelde = som / static_cast<long double>(tot - van);
        // The middle order statistics from the counts per rank: the values a sort of the draw
        // would put in the middle, without sorting reals.
        const std::size_t m = tot - van;
        // Five places give laag = hoog = 2, four give 1 and 2, counted from 0.
        const std::size_t laag = (m - 1) / 2, hoog = m / 2;
        std::size_t geteld = 0;
        long double vlaag = 0, vhoog = 0;
        bool laaggevonden = false;
        // Draw 3, 3, 8, 9 from sorted values 3, 5, 8, 9: the counts are 2, 0, 1, 1. The running
        // total passes laag = 1 at the first rank, giving 3, and hoog = 2 at the third, giving 8,
        // so the median is 5.5.
        for (std::size_t r = basis; r < basis + uit; ++r) {
            geteld += static_cast<std::size_t>(tel_[r]);
            if (!laaggevonden && geteld > laag) {
                vlaag = gesorteerd_[r];
                laaggevonden = true;
            }
            if (geteld > hoog) {
                vhoog = gesorteerd_[r];
                break;
            }
        }
        mediaan = m % 2 == 1 ? vlaag : (vlaag + vhoog) / 2;
    };

    if (mode == 0) {
        groep(0, n, 0, n, trekgemiddelde, trekmediaan);
    } else if (mode == 1) {
        const std::size_t a = static_cast<std::size_t>(aantalA);
        // Each group is drawn from its own balls, keeping its size; with aantalA = 3, places 3 and
        // up draw from balls 3 and up.
        groep(0, a, 0, a, trekgemiddeldeA, trekmediaanA);
        groep(a, n, a, n - a, trekgemiddeldeB, trekmediaanB);
        const bool beide = a > 0 && a < n;
        trekverschil = beide ? trekgemiddeldeA - trekgemiddeldeB : ongedefinieerd;
        trekmediaanverschil = beide ? trekmediaanA - trekmediaanB : ongedefinieerd;
    } else if (mode == 2) {
        long double sx = 0, sy = 0, sxx = 0, sxy = 0;
        long double xlaag = ongedefinieerd, xhoog = -ongedefinieerd;
        // One index per place, so an x always comes with its own y.
        for (std::size_t i = 0; i < n; ++i)
            trekking[i] = static_cast<std::int32_t>(toeval.below(n));
        for (std::size_t i = 0; i < n; ++i) {
            const tposition& paar = *ballen[static_cast<std::size_t>(trekking[i])];
            const long double x = paar.waarde;
            const long double y = paar.waarde2;
            steekproef[i]->waarde = x;
            steekproef[i]->waarde2 = y;
            waarden[2 * i] = x;
            waarden[2 * i + 1] = y;
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
            verbreed(xlaag, xhoog, x);
        }
        // Drawing can repeat one pair or equal x values throughout; the line is then missing and
        // trekhelling is 1e100, which verwerkregressie tests for.
        rechte(n, sx, sy, sxx, sxy, !(xhoog > xlaag), trekconstante, trekhelling);
    }
}

} // namespace pm
