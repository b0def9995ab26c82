#pragma once
// The frequency table of one variable, as every caller of the view gets it: the data window's
// modal view, the overviews that dock it, the batch output that drives it off screen, and the
// simulation windows. The counting, the layout, the cell texts, the export table and the
// data-plot data set are plain functions of a tfrektabel, so all of them get the same table.
//
// Groups: with p classes in the first division and q in the second (1 without one), group g is
// class g div q of the first and g mod q of the second. A group has kolomaantal columns: the
// count, then "%", "Cumul." and "Cumul.%" as the options ask.
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/frequencytables.h"

namespace pm {

class tindeling;
class tsetup;
class ttabel;
class ttekstmaat;

struct tfrekopties {
    bool procenten = false;
    bool cumulatief = false;
};

enum class tfrekkolom : std::uint8_t { aantal, procent, cumulatief, cumulatiefprocent };

// The columns of one group, in order.
std::vector<tfrekkolom> frekkolommen(const tfrekopties& o);
QString frekkop(tfrekkolom k);

// What the table shows. Pointers are not owned; indeling must have its titles (klaarmaken).
struct tfrektabel {
    QString naam; // the variable's name
    const tindeling* indeling = nullptr;
    tfrekopties opties;
    QString titel;
    // Without a split, splits1 is none; splits2 only with a second division.
    const tindeling* splits1 = nullptr;
    const tindeling* splits2 = nullptr;
    QString splitsnaam1, splitsnaam2;
    const tfreklist* kolommen = nullptr;
    const tfrekcolumn* totaal = nullptr; // with a split only

    std::int32_t klassen() const;
    bool gesplitst() const { return splits1 != nullptr; }
    std::int32_t p() const;
    std::int32_t q() const;
    std::int32_t groepen() const;
    // The variable's name without a split; the first class title, with a second division
    // followed by a blank and the second's.
    QString groepnaam(std::int32_t g) const;
};

// Counts the selected cases of set for indeling, one column per group: makes the definition
// ready, then new columns (throws RangeError, "A frequency table holds 1 to 1001 classes", for
// more than 1000 classes), filled and cumulated; totaal is the sum with a split, else none.
void frekberekenen(const tsetup& set, tindeling& indeling, std::unique_ptr<tfreklist>& lijst,
                   std::unique_ptr<tfrekcolumn>& totaal);

// The text of a cell: class i (0 to klassen - 1) or, with i = klassen, the "Total" row.
// Percentages are ".." for a group whose total is 0, in the "Total" row as well.
QString frekcel(const tfrekcolumn& c, tfrekkolom k, std::int32_t i, std::int32_t klassen);

struct tfrekindeling {
    std::int32_t kolomaantal = 1;
    std::int32_t links = 0, rechts = 0, onder = 0, boven = 0;
    std::int32_t labelbreedte = 0, kolombreedte = 0, regelhoogte = 0;
};

// The layout on measures of the canvas's font: the scroll box's width centres the table (at
// most 6 W from the left) unless print is set, which puts it one W from the left; bovenaan is
// added to the top. A measure beyond the int32 range is a RangeError.
tfrekindeling frekposities(const ttekstmaat& maat, const QFont& font, const tfrektabel& t, std::int32_t scrollbreedte,
                           std::int32_t marge, std::int32_t bovenaan, bool print);

// The table for text and word-processor output: cells, merges and rule lines.
std::unique_ptr<ttabel> frekexporttabel(const tfrektabel& t);

// The table as a data set: a Text variable of the class titles and per group its counts and
// shares, one case per class; a share of an empty group is missing. Its shown name is empty,
// volledigpad as given.
std::unique_ptr<tsetup> frekdataset(const tfrektabel& t, const QString& volledigpad);

} // namespace pm
