#pragma once
// The ANOVA simulation's set-up checks and the formulas of its sums of squares, without their
// windows. A check gives the first failing rule's message, or an empty text when all pass.
// A formula is a row of pieces; the formulas view paints each piece and advances.
#include <QString>
#include <cstdint>
#include <vector>

namespace pm {

QString anovasetupcontrole(std::int32_t groepen, std::int32_t pergroep, long double sigma);
// Columns are looked at before the observations and the rows.
QString anovasetup2controle(std::int32_t rijen, std::int32_t kolommen, std::int32_t percel, long double sigma);

enum class tanovastuksoort {
    tekst,      // written as it stands
    som,        // a summation sign with its index below
    index,      // a subscript
    gemiddelde, // X with one bar
    totaal,     // X with two bars, the grand mean
    punt,       // a bold dot, a little lower
    kwadraat,   // a small raised 2
};
struct tanovastuk {
    tanovastuksoort soort = tanovastuksoort::tekst;
    QString tekst; // the text, or the index of a summation sign
};
using tanovaformule = std::vector<tanovastuk>;

// The six sums of squares as "%.4f" texts and the profile's names in front of them.
struct tanovaformuleteksten {
    QString ssr, sse, sst, ssa, ssb, ssab;
    QString naamssr = QStringLiteral("SSBetween"), naamsse = QStringLiteral("SSError"),
            naamsst = QStringLiteral("SSTotal"), naamssa = QStringLiteral("SSA"), naamssb = QStringLiteral("SSB"),
            naamssab = QStringLiteral("SSAB");
    // The names of the current profile; the defaults when there is none.
    void namenuitprofiel();
};

// soort 1 gives the three one-factor formulas, 2 the five two-factor ones; n observations per
// group or cell, r rows, c columns.
std::vector<tanovaformule> anovaformulelijst(std::int32_t soort, const tanovaformuleteksten& t, std::int32_t n,
                                             std::int32_t r, std::int32_t c);

} // namespace pm
