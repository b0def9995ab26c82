#pragma once
// Stem-and-leaf plots of one whole-number variable: stems are tens, leaves units, one plot per
// group of a divided data set, and the output tables of single plots or of back-to-back pairs.
//
// Negative values (no opener offers them, but a data set may hold them) get stems of their own
// below 0: -1 to -9 sit on stem "-0", -10 to -19 on "-1", each leaf the digit of the value's
// units, so a leaf is always "0" to "9" and stem 0 holds only 0 to 9.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/smallrecords.h"

namespace pm {

class tsetup;
class ttabel;
class tvariabele;

struct tsteelblad {
    QString koptekst;
    QStringList regels; // one leaf line per stem, lowest stem first
};

// The stem of a whole number, in an order that keeps -1..-9 apart from 0..9, and its text.
std::int64_t steelvan(std::int64_t n);
QString steeltekst(std::int64_t steel);
QChar bladvan(std::int64_t n);

struct tsteelbladen {
    std::int64_t laag = 0, hoog = -1;
    QStringList stammen;
    std::vector<tsteelblad> bladen;
};

// waarden sorted by first class, second class, value; koppen(k1, k2) names a group. minimum
// and maximum are the variable's summary range. With gesplitst the first plot is always the
// first class (pair), even without values.
tsteelbladen maaksteelbladen(const std::vector<tsort>& waarden, long double minimum, long double maximum,
                             bool gesplitst, const std::function<QString(std::int32_t, std::int32_t)>& kop);

// The plots of the variable over the selected cases of the data set, as the view shows them.
tsteelbladen maaksteelbladen(tsetup& set, tvariabele& v);

// The leaf line read from the stem outward, for the left plot of a pair.
QString keerom(const QString& s);

// The table of one plot, or of a pair (the left plot's lines already reversed).
std::unique_ptr<ttabel> vultabel(const tsteelbladen& s, const QString& variabele, bool gesplitst,
                                 const tsteelblad& blad);
std::unique_ptr<ttabel> vultabel(const tsteelbladen& s, const QString& variabele, const tsteelblad& links,
                                 const tsteelblad& rechts);

// The tables in plot order: pairs with naastelkaar (an even number of plots), else single.
std::vector<std::unique_ptr<ttabel>> steelbladtabellen(const tsteelbladen& s, const QString& variabele, bool gesplitst,
                                                       bool naastelkaar);

// The text output: the caption, then per table an empty line and the table's text.
QStringList steelbladtekst(const QString& caption, std::vector<std::unique_ptr<ttabel>>& tabellen);

} // namespace pm
