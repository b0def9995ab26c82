#pragma once
// What the Markov window shows besides the diagram: the texts of its grids, the token walk's
// moves and the graph of the vectors over the steps. Every placement is a plain function of the
// model and of text measures; tekengraaf only draws what graafvorm computed.
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "core/assen.h"
#include "core/tekstmaat.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "probability/varsmarkov.h"

class QPainter;

namespace pm::varsmarkov {

// A value of the vector and powers grids in a cell of `celbreedte` pixels: with 5 decimals, or
// else in the general format with 15, 14, ... 1 significant digits until its width plus 15
// fits. `breedte` measures a text.
QString pastekst(long double x, int celbreedte, const std::function<int(const QString&)>& breedte);

// The colour table of the powers grid: the series colours with entries 1, 4, 5, 8 and 12
// replaced.
std::array<TColor, 13> machtkleuren();

// One cell of the powers grid of the current powers (P1 = machten[0]).
struct tmachtcel {
    QString tekst;
    bool gekleurd = false; // on the block's colour
    TColor kleur = 0;
    bool vet = false;
    int uitlijning = 0; // 0 centred, 1 right-aligned 10 pixels from the right edge
};
tmachtcel machtcel(const tmatrix& m, const std::vector<std::unique_ptr<tmatrix>>& machten, int rij, int kolom,
                   int celbreedte, const std::function<int(const QString&)>& breedte);

// Start states of the 100 tokens drawn from the vector cumulatives; the token counts of the
// states are recounted. Nothing happens when the first vector is not usable.
void trekstarttoestanden(tmatrix& m, RandomGenerator& toeval);
// One step of every token from the column of the state it is in, while the matrix is Markov
// and its first vector usable. A token whose state lies outside the matrix goes back to its
// start state first.
void verplaatstokens(const tmatrix& m, RandomGenerator& toeval);

// The horizontal axis's maximum at a step.
long double graafhormaximum(int stap);

struct tgraaflijn {
    TColor kleur = 0;
    std::vector<QPoint> punten;
};

struct tgraafstreep {
    QPoint van, naar;
    QString label;
    QPoint labelplek; // top-left
};

struct tgraafvorm {
    bool leeg = true; // no matrix: white only
    int breedte = 0, hoogte = 0;
    bool asroutine = false; // from step 22 the axis routine labels the horizontal axis
    std::vector<tgraafstreep> strepen;
    QPoint nummerplek; // top-left of " number" before step 22
    std::vector<tgraaflijn> lijnen;
};

inline const QString nummertitel = QStringLiteral(" number");

struct tgraafinvoer {
    const tmatrix* matrix = nullptr;
    const std::vector<tvector>* reeks = nullptr;
    int stap = 0;
    long double lopendmaximum = 0;
    long double vectorsom = 0;
    // Items 1 to n the states, n + 1 "Sum"; entry 0 unused.
    std::vector<bool> aangevinkt;
};

// Sets the axes (range, pixel lines and scale) and places the labels and the lines.
tgraafvorm graafvorm(t_assen& assen, const tgraafinvoer& in, int W, int H, const QFont& font, const ttekstmaat& maat);
void tekengraaf(QPainter& p, t_assen& assen, const tgraafvorm& g);

} // namespace pm::varsmarkov

namespace pm::varsmarkov {

// The name the new-matrix dialog proposes for n states: "Markov" and n, or, when a tab has that
// caption (in any letter case), "Leslie" or "Markov" (by the last kind), n, "_" and the first
// k from 1 that no tab has.
QString voorgesteldenaam(int n, const QStringList& tabs, bool leslie);

} // namespace pm::varsmarkov
