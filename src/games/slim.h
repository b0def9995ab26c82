#pragma once
// The counting model of the combinatorics window, without widgets: the objects (colours or
// letters), the factorial table, the counts and texts of the Sequences, Group and Tables pages.
// Objects are numbered 0..n-1 and shown as kleurentabel[i] or the letter 'A' + i.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "games/verylongint.h"
#include "platform/tcolor.h"

namespace pm {

class tinstelobject;

extern const std::array<TColor, 16> kleurentabel;
QString objectletter(int i);
QColor objectkleur(int i);

// The factorials 0! .. M!, built once per run (faculteiten() stays filled for the next window).
std::vector<tverylongint>& faculteiten();
// When the table is empty: M = the profile's selbol_max_permutatie limited to 20..100 and
// written back into the profile; 0! to 8! from the integers, then one factor at a time. Fills
// machten1000 as well.
void bouwfaculteiten(tinstelobject& profiel);
// The largest n of the factorial table, once it is built.
std::int32_t maxfaculteit();

// The "From 3 colours you select 2." line of both tree pages.
QString keuzeregel(int n, int k, bool letters);

// The count of the Sequences page and the texts of its result box.
struct trijtjestelling {
    long double aantal = 1;                            // the number of sequences
    std::int32_t N = 1;                                // that number, at most 2147483647
    std::int64_t T = 0;                                // tree nodes except the root
    std::int64_t boven = 0;                            // the nodes above the last level
    QString titel, eerste, berekening, notatie, macht; // macht: the raised k ("" for none)
};
trijtjestelling berekenrijtjes(int n, int k, bool herhaling);

// The Group page: ordered selections V and the node total in 64 bits (16 × 15 × ... × 8 is
// beyond int32), the number of groups C from the log-gamma function, the groups in order.
struct tgroeptelling {
    std::int64_t V = 1, T = 0, boven = 0;
    std::int32_t C = 1;
    QString teller, noemer; // "5 * 4" over "2 * 1"
};
tgroeptelling telgroepen(int n, int k);
// The next group in lexicographic order; false when the list is complete.
bool volgendecombinatie(std::vector<std::int32_t>& groep, int n);
std::vector<std::vector<std::int32_t>> allegroepen(int n, int k);
// The first group all of whose members occur on the path; -1 when none.
int zoeknummertak(const std::vector<std::vector<std::int32_t>>& groepen, const std::vector<std::int32_t>& pad);

// The Tables page.
QString producttekst(int lo, int hi);
std::vector<QString> berekenvariaties(int n);
// C(n, i) for i = 0..n, then C(i, n) for i = n+1..M (only for the column width).
std::vector<QString> berekencombinaties(int n);
// The text, or "Too large to fit" when it is wider than the column minus 10 pixels.
QString pasttekst(const QString& tekst, int tekstbreedte, int kolombreedte);

struct tpermlabels {
    QString objecten, aantal, berekening, notatie;
};
tpermlabels permutatielabels(int np);

struct tvclabels {
    QString keuze;                                    // both halves
    QString combaantal, teller, noemer, combuitkomst; // "= 10"
    QString variaantal, variberekening;               // empty below k = 2
};
// vari and comb: the texts of berekenvariaties and berekencombinaties.
tvclabels vclabels(int n, int k, const std::vector<QString>& vari, const std::vector<QString>& comb);

} // namespace pm
