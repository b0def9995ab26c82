/*
 * Turns typed bounds into unequal classes, and designs and describes equal ones. A row gets its
 * value in zettekst; neemgrenzenover then has schoonop clean the rows before it stores their texts
 * and the class kind. Equal classes take another path: zetklassenaantal derives start and width
 * from a variable's range, and grenzentekst prints bounds from those same fields.
 */
#include "datawindow/ontwerpindeling.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/snelsorteer.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace pm {

namespace {
bool gedefinieerd(long double x)
{
    // The marker for undefined counts with either sign; isfinite also rejects infinities and NaN.
    return x != ongedefinieerd && x != -ongedefinieerd && std::isfinite(x);
}

long double machtvantienmin(int d)
{
    long double u = 1;
    for (int i = 0; i < d; ++i)
        u /= 10;
    return u;
}
} // namespace

void tfreerecord::zettekst(const QString& t)
{
    tekst = t;
    long double x = 0;
    QString melding;
    if (leesreeel(t, x, melding)) {
        waarde = x;
        geldig = 1;
    } else {
        geldig = 0;
    }
}

void tfreerecords::vulvan(const tfreeindeling& vrij)
{
    Clear();
    for (int i = 0; i < vrij.Count(); ++i)
        Add(std::make_unique<tfreerecord>()).zettekst(vrij.tekst(i));
}

int tfreerecords::schoonop()
{
    // Backwards, so a deletion does not shift rows still to be visited.
    for (int i = Count() - 1; i >= 0; --i)
        if ((*this)[i].geldig == 0)
            Delete(i);
    // Sorting has to come first: the loop below compares neighbours only.
    quicksortList(*this, [](const tfreerecord& r) { return r.waarde; });
    for (int i = Count() - 1; i >= 1; --i)
        if ((*this)[i].waarde == (*this)[i - 1].waarde)
            Delete(i);
    return Count();
}

bool neemgrenzenover(tfreerecords& rijen, bool gelijkeklassen, tindeling& indeling)
{
    // The limit applies to what is left after cleaning, so invalid and duplicate rows do not count
    // towards it.
    const int n = rijen.schoonop();
    if (n > maxvrijegrenzen)
        return false;
    indeling.vrij.Clear();
    for (const tfreerecord& r : rijen)
        indeling.vrij.Add(r.tekst);
    // The lines are stored for either kind; soort only says which classes are in use.
    indeling.soort = (gelijkeklassen || n < 3) ? 0 : 1;
    return true;
}

QString grenzentekst(long double s, long double w, int n, std::int32_t soort, int d)
{
    if (!gedefinieerd(s) || !gedefinieerd(w) || !(w > 0))
        return QString();
    d = std::clamp(d, 0, 10);
    QString t = QStringLiteral("Boundaries classes:") + QStringLiteral("\n\n");
    if (soort == soortInteger) {
        const auto rond = [](long double x) { return QString::number(static_cast<qint64>(std::nearbyint(x))); };
        t += rond(s);
        for (int i = 1; i <= n - 1; ++i)
            t += QStringLiteral(" - ") + rond(s + i * w);
        // Closes with the last value inside the last class: start 0, width 10 and 3 classes give
        // "0 - 10 - 20 - 29". At width 1 that value would repeat the last start, so it is left
        // out.
        if (std::nearbyint(w) >= 2)
            t += QStringLiteral(" - ") + QString::number(static_cast<qint64>(std::nearbyint(s + n * w)) - 1);
        return t;
    }
    const auto grens = [d](long double x) { return format(QStringLiteral("%*.*f"), {1, d, x}); };
    t += grens(s);
    // From 6 classes on, only the first three and last two starts are written out, with dots
    // between.
    if (n < 6) {
        for (int i = 1; i <= n - 1; ++i)
            t += QStringLiteral(" - ") + grens(s + i * w);
    } else {
        t += QStringLiteral(" - ") + grens(s + w) + QStringLiteral(" - ") + grens(s + 2 * w);
        t += QStringLiteral(" - ..... ");
        t += QStringLiteral(" - ") + grens(s + (n - 2) * w) + QStringLiteral(" - ") + grens(s + (n - 1) * w);
    }
    // The closing bound lies one unit of the last decimal below the end: start 0, width 2.5, 4
    // classes and 1 decimal end in 9.9.
    const long double eenheid = machtvantienmin(d);
    if (w > eenheid)
        t += QStringLiteral(" - ") + grens(s + n * w - eenheid);
    return t;
}

QString grenzentekst(const tindeling& indeling)
{
    const tvariabele* v = indeling.eigenaar;
    const std::int32_t soort = v ? std::int32_t(v->soort) : std::int32_t(soortNumber);
    const int d = v ? v->decimalen() : 2;
    return grenzentekst(indeling.vast.start, indeling.vast.breedte, indeling.vast.aantal, soort, d);
}

bool zetklassenaantal(tindeling& indeling, int aantal)
{
    if (aantal < 2 || aantal > 100)
        return false;
    // Stored before the range is looked at, so the returns below still keep the new count.
    indeling.vast.aantal = static_cast<std::int16_t>(aantal);
    const tvariabele* eigen = indeling.eigenaar;
    if (!eigen || !eigen->origineel)
        return true;
    const tvariabele* bron = eigen->origineel;
    const tvariabele* bereik = (bron->aantalgeldig > 5 && bron->soort == eigen->soort) ? bron : eigen;
    const long double lo = bereik->minimum();
    const long double hi = bereik->maximum();
    // Integer variables mark a missing range with their own values, so they are tested apart.
    const bool geheel = eigen->soort == soortInteger;
    if (geheel ? (lo == minongedefinieerdint || lo == ongedefinieerdint || hi == ongedefinieerdint)
               : (!gedefinieerd(lo) || !gedefinieerd(hi)))
        return true;
    const int d = geheel ? 0 : eigen->decimalen();
    long double start = 0;
    long double stap = 0;
    // The scale is worked out in locals; a RangeError therefore leaves the definition's start and
    // width alone.
    try {
        schaalmetaantal(d, lo, hi, aantal, start, stap);
    } catch (const RangeError&) {
        return true;
    }
    indeling.vast.start = start;
    indeling.vast.breedte = stap;
    return true;
}

} // namespace pm
