/*
 * Counts sequences, groups, permutations and combinations, and writes the texts that explain the
 * results. There are two routes: berekenrijtjes and telgroepen work with ordinary numbers, while
 * the table functions divide entries of one shared factorial table of long integers. That table
 * must be filled by bouwfaculteiten first, since the functions that index it use at() and throw
 * std::out_of_range beyond its end. Groups are rising lists of object numbers, which
 * volgendecombinatie steps through and allegroepen collects.
 */
#include "games/slim.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/instellingen.h"
#include "maths/rekkans.h"

namespace pm {

// Entry 6 is orange: a second purple (the colour of entry 3) would make objects D and G look
// the same, and two different sequences look like one.
const std::array<TColor, 16> kleurentabel = {
    0x0000FF, 0xFF0000, 0xFFFF00, 0x800080, 0x00FF00, 0xFFCAFF, 0x0080FF, 0x000000,
    0xC0C0C0, 0x000080, 0x808080, 0x008080, 0x008000, 0x808000, 0xCBE6FE, 0x00FFFF,
};

QString objectletter(int i)
{
    return QString(QChar(65 + i));
}

QColor objectkleur(int i)
{
    // The colours repeat after 16 objects: object 16 gets the colour of object 0.
    return tcolorToQColor(kleurentabel[static_cast<std::size_t>(i) % kleurentabel.size()]);
}

std::vector<tverylongint>& faculteiten()
{
    static std::vector<tverylongint> tabel;
    return tabel;
}

void bouwfaculteiten(tinstelobject& profiel)
{
    std::vector<tverylongint>& f = faculteiten();
    // A filled table is kept as it is and the profile is not limited again, so a changed maximum
    // has no effect while the table is filled.
    if (!f.empty())
        return;
    const std::int32_t m = std::clamp<std::int32_t>(profiel.selbol_max_permutatie, 20, 100);
    profiel.selbol_max_permutatie = m;
    vulmachten1000();
    for (std::int32_t v : {1, 1, 2, 6, 24, 120, 720, 5040, 40320})
        f.push_back(tverylongint::createint(v));
    // f.back() is (i - 1)! here, so the loop must start at 9, straight after the nine starting
    // values 0! to 8!.
    for (std::int32_t i = 9; i <= m; ++i) {
        tverylongint t = tverylongint::createtimesint(f.back(), 0, i);
        t.overdracht();
        f.push_back(std::move(t));
    }
}

std::int32_t maxfaculteit()
{
    // Gives -1 while the table is still empty.
    return static_cast<std::int32_t>(faculteiten().size()) - 1;
}

QString keuzeregel(int n, int k, bool letters)
{
    if (letters)
        return n == 1 ? format(QStringLiteral("Out of 1 character you select %d"), {k})
                      : format(QStringLiteral("From %d characters you select %d"), {n, k});
    return n == 1 ? format(QStringLiteral("Out of 1 colour you select %d"), {k})
                  : format(QStringLiteral("From %d colours you select %d."), {n, k});
}

trijtjestelling berekenrijtjes(int n, int k, bool herhaling)
{
    trijtjestelling r;
    long double aantal = 1, t = 0;
    for (int i = 1; i <= k; ++i) {
        // Taken before level i is added, so after the loop it holds the nodes of the levels above
        // the last. For n = 3, k = 2 without repetition, aantal goes 3, 6 and t goes 3, 9, which
        // leaves boven = 3 and T = 9.
        r.boven = static_cast<std::int64_t>(std::min(t, 4e18L));
        // Without repetition the factor becomes 0 at i = n + 1, so choosing more objects than
        // there are gives 0 sequences.
        aantal *= herhaling ? n : n + 1 - i;
        t += std::nearbyint(aantal);
    }
    // Beyond what int64 holds only the oversize panel shows, so the total may saturate.
    r.T = static_cast<std::int64_t>(std::min(t, 4e18L));
    r.aantal = aantal;
    r.N = aantal < 2147483647.0L ? static_cast<std::int32_t>(std::nearbyint(aantal)) : 2147483647;
    if (herhaling)
        r.titel = QStringLiteral("Number of sequences with repetition");
    else if (k == n)
        r.titel = QStringLiteral("Number of sequences without repetition: permutations");
    else
        r.titel = QStringLiteral("Number of sequences without repetition: variations");
    const QString soort = herhaling ? QStringLiteral("with repetitions") : QStringLiteral("without repetitions");
    r.eerste = aantal != 1 ? format(QStringLiteral("There are %.0f sequences %s possible"), {aantal, soort})
                           : QStringLiteral("1 sequence is possible");
    if (k >= 2) {
        if (herhaling) {
            r.berekening = format(QStringLiteral("Calculation : %d"), {n});
            for (int i = 1; i < k; ++i)
                r.berekening += format(QStringLiteral(" * %d"), {n});
            r.berekening += format(QStringLiteral(" = %.0f"), {aantal});
            r.notatie = format(QStringLiteral("Notation : %d"), {n});
            r.macht = QString::number(k);
        } else {
            QString factoren = QLatin1Char(' ') + QString::number(n);
            // The lower bound 0 lets a k above n show the factor that makes the product 0: n = 2,
            // k = 3 reads 2 * 1 * 0.
            for (int i = n - 1; i >= std::max(n - k + 1, 0); --i)
                factoren += format(QStringLiteral(" * %d"), {i});
            r.berekening = format(QStringLiteral("Calculation %s = %.0f"), {factoren, aantal});
        }
    }
    if (!herhaling && k == n)
        r.notatie = format(QStringLiteral("Notation : %d"), {n}) + QLatin1Char('!');
    return r;
}

tgroeptelling telgroepen(int n, int k)
{
    tgroeptelling g;
    // V and C are cleared by hand because their defaults are 1; T and boven are still 0 and both
    // texts empty.
    if (k > n || n < 0 || k < 0) {
        g.V = 0;
        g.C = 0;
        return g;
    }
    QStringList teller, noemer;
    for (int i = 1; i <= k; ++i) {
        g.boven = g.T;
        g.V *= n + 1 - i;
        g.T += g.V;
        teller << QString::number(n + 1 - i);
        noemer << QString::number(k + 1 - i);
    }
    // gammln(n + 1) is the logarithm of n!, so this is n! / (k! (n - k)!) without large
    // intermediate products. Rounding removes the small error of exp: n = 5, k = 2 gives 10, next
    // to V = 20 and T = 25.
    g.C =
        static_cast<std::int32_t>(std::nearbyint(std::exp(gammln(n + 1.0L) - gammln(k + 1.0L) - gammln(n - k + 1.0L))));
    g.teller = teller.isEmpty() ? QStringLiteral("1") : teller.join(QStringLiteral(" * "));
    g.noemer = noemer.isEmpty() ? QStringLiteral("1") : noemer.join(QStringLiteral(" * "));
    return g;
}

// Expects a strictly rising group with members from 0 to n - 1. An exhausted or empty group is
// left unchanged.
bool volgendecombinatie(std::vector<std::int32_t>& groep, int n)
{
    const int k = static_cast<int>(groep.size());
    if (k == 0)
        return false;
    if (groep[k - 1] < n - 1) {
        ++groep[k - 1];
        return true;
    }
    for (int i = k - 1; i >= 0; --i) {
        // Position i can hold at most n - k + i, as the members after it still need room. With n =
        // 5, the group 0 3 4 is stuck in its last two places, so the first one rises and the rest
        // follow on: 1 2 3.
        if (groep[i] < n - k + i) {
            ++groep[i];
            for (int j = i + 1; j < k; ++j)
                groep[j] = groep[j - 1] + 1;
            return true;
        }
    }
    return false;
}

std::vector<std::vector<std::int32_t>> allegroepen(int n, int k)
{
    std::vector<std::vector<std::int32_t>> lijst;
    if (k > n || k < 0)
        return lijst;
    std::vector<std::int32_t> g(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        g[i] = i;
    // Storing comes before stepping, so the first group is included and k = 0 gives one empty
    // group.
    do
        lijst.push_back(g);
    while (volgendecombinatie(g, n));
    return lijst;
}

int zoeknummertak(const std::vector<std::vector<std::int32_t>>& groepen, const std::vector<std::int32_t>& pad)
{
    for (std::size_t i = 0; i < groepen.size(); ++i) {
        // The order on the path does not matter: the path 2 0 matches the group 0 2.
        const bool alle = std::all_of(groepen[i].begin(), groepen[i].end(), [&](std::int32_t lid) {
            return std::find(pad.begin(), pad.end(), lid) != pad.end();
        });
        if (alle)
            return static_cast<int>(i);
    }
    return -1;
}

QString producttekst(int lo, int hi)
{
    // An empty product counts as 1; vclabels relies on this for k = 0, where it asks for n + 1 to
    // n and for 1 to 0.
    if (hi == 0 || lo > hi)
        return QStringLiteral("1");
    QString t = QString::number(hi);
    for (int i = hi - 1; i >= lo && i > 0; --i)
        t += format(QStringLiteral(" * %d"), {i});
    return t;
}

std::vector<QString> berekenvariaties(int n)
{
    const std::vector<tverylongint>& f = faculteiten();
    std::vector<QString> lijst;
    // Entry i is n! / (n - i)!: for n = 5 and i = 2 that is 120 / 6 = 20.
    for (int i = 0; i <= n; ++i)
        lijst.push_back(f.at(n).deel(f.at(n - i)).alstekst());
    return lijst;
}

std::vector<QString> berekencombinaties(int n)
{
    const std::vector<tverylongint>& f = faculteiten();
    std::vector<QString> lijst;
    for (int i = 0; i <= maxfaculteit(); ++i) {
        // Up to n this is C(n, i), beyond it C(i, n): with n = 5, entry 7 is 5040 / (2 * 120) =
        // 21. An entry above n is thus not a number of groups out of n objects.
        if (i <= n)
            lijst.push_back(f.at(n).deel(tverylongint::createproduct(f.at(i), f.at(n - i))).alstekst());
        else
            lijst.push_back(f.at(i).deel(tverylongint::createproduct(f.at(i - n), f.at(n))).alstekst());
    }
    return lijst;
}

QString pasttekst(const QString& tekst, int tekstbreedte, int kolombreedte)
{
    return tekstbreedte > kolombreedte - 10 ? QStringLiteral("Too large to fit") : tekst;
}

tpermlabels permutatielabels(int np)
{
    const std::vector<tverylongint>& f = faculteiten();
    tpermlabels l;
    l.objecten = np == 0   ? QStringLiteral("0 object")
                 : np == 1 ? QStringLiteral("1 object")
                           : format(QStringLiteral("%d objects"), {np});
    const QString waarde = f.at(np).alstekst();
    l.aantal =
        format(QStringLiteral("The number of sequences %s is %s"), {QStringLiteral("without repetitions"), waarde});
    if (np == 0) {
        l.berekening = QStringLiteral("Calculation: 1");
    } else {
        l.berekening = format(QStringLiteral("Calculation: %d "), {np});
        for (int i = np - 1; i >= 1; --i)
            l.berekening += format(QStringLiteral(" * %d"), {i});
        // For np = 1 the text ends after the single factor, without a result.
        if (np > 1)
            l.berekening += QStringLiteral("  = ") + waarde;
    }
    l.notatie = format(QStringLiteral("Notation: %d !"), {np});
    return l;
}

tvclabels vclabels(int n, int k, const std::vector<QString>& vari, const std::vector<QString>& comb)
{
    tvclabels l;
    l.keuze = n == 1 ? format(QStringLiteral("Out of 1 object you select %d"), {k})
                     : format(QStringLiteral("From %d object you choose %d"), {n, k});
    // The index is k itself, since both lists start at 0 selected objects; at() throws for a k
    // outside the list.
    const QString c = comb.at(static_cast<std::size_t>(k));
    const QString v = vari.at(static_cast<std::size_t>(k));
    l.combaantal = format(QStringLiteral("The number of different groups is %s"), {c});
    l.teller = producttekst(n - k + 1, n);
    l.noemer = producttekst(1, k);
    l.combuitkomst = QStringLiteral("= ") + c;
    l.variaantal = v == QLatin1String("1") ? QStringLiteral("1 sequence is possible")
                                           : format(QStringLiteral("The number of sequences %s is %s"),
                                                    {QStringLiteral("without repetitions"), v});
    if (k >= 2) {
        l.variberekening = QStringLiteral("Calculation: ") + QString::number(n);
        for (int i = n - 1; i >= n - k + 1; --i)
            l.variberekening += QStringLiteral(" * ") + QString::number(i);
        l.variberekening += QStringLiteral(" = ") + v;
    }
    return l;
}

} // namespace pm
