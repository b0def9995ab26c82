/*
 * Examines the columns of a sheet and codes their cells into a data set. vertaal runs onderzoek on
 * each column; the resulting Tpoll then goes through vulmemo for display and wisselvolgorde for
 * reordering, and finally bouwdataset reads it. The order of teksten and antwoorddelen is not just
 * for show: an entry's position determines its code, so all swaps and type changes must be done
 * before bouwdataset runs.
 */
#include "datawindow/excelbestand.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/setup.h"
#include "core/vars.h"

namespace pm {

namespace {

// Blank text is refused before leesinteger sees it. The error text is dropped, as callers only
// need to know whether the cell fits.
bool geheelgetal(const QString& t, std::int32_t& x)
{
    QString fout;
    return !t.trimmed().isEmpty() && leesinteger(t, x, fout);
}

bool getal(const QString& t, long double& x)
{
    QString fout;
    return leesreeel(t, x, fout);
}

// Empty parts are kept: "A, B,,C" gives "A", "B", "" and "C". onderzoek and bouwdataset both split
// through here, so the trimmed parts match exactly when they are looked up.
QStringList delen(const QString& t)
{
    QStringList d = t.split(QLatin1Char(','));
    for (QString& s : d)
        s = s.trimmed();
    return d;
}

// Texts that differ only in case are ordered by the exact comparison, so "A" comes before "a"
// whatever order the cells had.
void sorteer(QStringList& l)
{
    std::stable_sort(l.begin(), l.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace

int maxantwoorddelen()
{
    // Each part needs its own character in codealfabet, and the characters before
    // eersteantwoordlid are not used for parts.
    return static_cast<int>(codealfabet.size()) - eersteantwoordlid;
}

// Works by elimination: the first filled cell that doesn't read as an Integer or Number removes
// that type for the whole column, and it isn't tried again. Empty cells rule nothing out and are
// left out of n.
Tpoll onderzoek(const texcelblad& blad, int c)
{
    Tpoll p;
    p.naam = blad.cel(c, 0);
    int n = 0;
    for (int r = 1; r < blad.rijen(); ++r) {
        const QString t = blad.cel(c, r);
        if (t.isEmpty())
            continue;
        ++n;
        bool numeriek = false;
        if (p.mogelijkesoorten & soortInteger) {
            std::int32_t i = 0;
            if (geheelgetal(t, i))
                numeriek = true;
            else
                p.mogelijkesoorten &= ~soortInteger;
        }
        if (p.mogelijkesoorten & soortNumber) {
            long double x = 0;
            if (getal(t, x))
                numeriek = true;
            else
                p.mogelijkesoorten &= ~soortNumber;
        }
        // A comma only adds a possibility. If every cell still reads as a number, the column
        // becomes Integer or Number all the same, because those are tried first below.
        const bool komma = t.contains(QLatin1Char(','));
        if (komma)
            p.mogelijkesoorten |= soortMultiple;
        if (komma) {
            for (const QString& d : delen(t))
                if (!p.antwoorddelen.contains(d))
                    p.antwoorddelen.append(d);
        } else if (!numeriek && !p.antwoorddelen.contains(t)) {
            p.antwoorddelen.append(t);
        }
        if (!p.teksten.contains(t))
            p.teksten.append(t);
    }
    // The narrowest type wins. Label needs fewer than 15 distinct texts and at least one repeat:
    // 20 filled cells with 4 different texts become Label, while 10 cells that all differ become
    // Text.
    const int m = p.mogelijkesoorten;
    if (m & soortInteger)
        p.gekozensoort = soortInteger;
    else if (m & soortNumber)
        p.gekozensoort = soortNumber;
    else if ((m & soortMultiple) && p.antwoorddelen.size() < 30)
        p.gekozensoort = soortMultiple;
    else if (p.teksten.size() < 15 && p.teksten.size() < n)
        p.gekozensoort = soortLabel;
    else
        p.gekozensoort = soortText;
    sorteer(p.antwoorddelen);
    sorteer(p.teksten);
    return p;
}

std::vector<Tpoll> vertaal(const texcelblad& blad)
{
    std::vector<Tpoll> kolommen;
    // Zero rows also results when there are fewer cells than columns, as rijen divides whole
    // numbers.
    if (blad.rijen() == 0)
        return kolommen;
    kolommen.reserve(static_cast<std::size_t>(blad.kolommen));
    for (int c = 0; c < blad.kolommen; ++c)
        kolommen.push_back(onderzoek(blad, c));
    return kolommen;
}

// For Label and Multiple-response the entries are the distinct values, so a list index can go
// straight to wisselvolgorde. For other types there is one entry per data row, with "*" for a cell
// that cannot be read as the chosen number type.
QStringList vulmemo(const texcelblad& blad, const Tpoll& kolom, int c)
{
    QStringList l;
    switch (kolom.gekozensoort) {
    case soortLabel: return kolom.teksten;
    case soortMultiple: return kolom.antwoorddelen;
    default: break;
    }
    for (int r = 1; r < blad.rijen(); ++r) {
        const QString t = blad.cel(c, r);
        std::int32_t i = 0;
        long double x = 0;
        if (kolom.gekozensoort == soortInteger && !geheelgetal(t, i))
            l.append(QStringLiteral("*"));
        else if (kolom.gekozensoort == soortNumber && !getal(t, x))
            l.append(QStringLiteral("*"));
        else
            l.append(t);
    }
    return l;
}

bool wisselvolgorde(Tpoll& kolom, int i, int j)
{
    QStringList* l = kolom.gekozensoort == soortLabel      ? &kolom.teksten
                     : kolom.gekozensoort == soortMultiple ? &kolom.antwoorddelen
                                                           : nullptr;
    if (!l || i < 0 || j < 0 || i >= l->size() || j >= l->size())
        return false;
    // This changes the codes that bouwdataset hands out: swapping entries 0 and 1 of a Label
    // column exchanges codes 1 and 2.
    l->swapItemsAt(i, j);
    return true;
}

std::unique_ptr<tsetup> bouwdataset(const texcelblad& blad, const std::vector<Tpoll>& kolommen)
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    const int maxdelen = maxantwoorddelen();
    for (const Tpoll& k : kolommen) {
        auto v = std::make_unique<tvariabele>();
        v->naam = k.naam;
        v->soort = static_cast<std::int16_t>(k.gekozensoort);
        if (k.gekozensoort == soortMultiple) {
            // Part 0 gets the character at position 10 of codealfabet; the cells below must use
            // the same offset for their set members. Parts from maxdelen on get no option.
            for (int i = 0; i < k.antwoorddelen.size() && i < maxdelen; ++i)
                v->indeling().opties.voegtoe(codealfabet[i + eersteantwoordlid], k.antwoorddelen[i]);
        } else if (k.gekozensoort == soortLabel) {
            for (int i = 0; i < k.teksten.size(); ++i)
                v->indeling().labels.voegtoe(i + 1, k.teksten[i]);
        }
        lijst.Add(std::move(v));
    }
    // Runs once all variables are in the list and before the first case is made; keep that order.
    lijst.berekenposities();
    set->maakleegpersoon();
    // Keeps both indexes in range when the sheet and the column list differ in width.
    const int n = std::min<int>(static_cast<int>(kolommen.size()), blad.kolommen);
    tafgekapteteksten afgekapt;
    for (int r = 1; r < blad.rijen(); ++r) {
        tpersoon& p = set->nieuwpersoon();
        for (int c = 0; c < n; ++c) {
            const Tpoll& k = kolommen[static_cast<std::size_t>(c)];
            const QString t = blad.cel(c, r);
            // Fresh for each cell, so nothing from the previous column is carried over.
            tgegrecord w;
            switch (k.gekozensoort) {
            case soortInteger:
                // Assigned after a failed read, so that whatever the read left behind is not
                // stored.
                if (!geheelgetal(t, w.intwaarde))
                    w.intwaarde = ontbrekendint;
                break;
            case soortNumber:
                if (!getal(t, w.reeelwaarde))
                    w.reeelwaarde = ontbrekendreeel;
                break;
            case soortMultiple:
                for (const QString& d : delen(t)) {
                    // Gives -1 for a part that is not in the list; such parts, and those past the
                    // limit, are left out of the set.
                    const int i = static_cast<int>(k.antwoorddelen.indexOf(d));
                    if (i >= 0 && i < maxdelen)
                        w.set.voegtoe(i + eersteantwoordlid);
                }
                break;
            case soortLabel: {
                const int i = static_cast<int>(k.teksten.indexOf(t));
                // Codes start at 1, matching the labels added above. An empty cell is never in
                // teksten, so it becomes missing.
                w.intwaarde = i >= 0 ? i + 1 : ontbrekendint;
                break;
            }
            default: w.tekst = afgekapt.kap(t, lijst[c], r); break;
            }
            set->zetwaarde(lijst[c], p, w);
        }
    }
    // Waits until all cases have their values, so one update per variable covers the whole sheet.
    for (tvariabele& v : lijst)
        set->bijwerkenvariabele(v);
    afgekapt.meld();
    return set;
}

} // namespace pm
