#pragma once
// The grid of the descriptive-statistics view as plain functions: which statistic each row
// shows, which record each column shows, the text of every cell, the table that is printed,
// written or sent to Word, and the chart of the subgroup means. The window, the batch output
// and the docking overviews all get their texts from here.
//
// Statistic codes: 0 the column's name, 1 number, 2 mean, 3 median, 4 mode, 5 minimum,
// 6 maximum, 7 and 8 SD sample and population, 9 and 10 variance sample and population,
// 11 and 12 the quartiles, 13 their distance, 14 and 15 the limits of the confidence interval,
// 16 skewness, 17 kurtosis, 18 the inner division's class name.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class Chart;
class tbesstatlijst;
class ttabel;

struct tbesstatopties {
    bool mediaan = true;
    bool modus = true;
    bool kwartielen = false;
    bool sd = true;
    bool variantie = true;
    bool interval = false;
    bool scheefheid = false;
    bool kurtosis = false;
    bool ookpopulatie = true; // the population SD and variance beside the sample ones
};

// The codes of the grid's rows in order: the one or two header rows, then the statistics.
std::vector<std::int32_t> besstatrijen(const tbesstatopties& o, bool tweeindelingen);

// Which record a grid column (from 1) shows, and its classes in the outer and inner division.
struct tkolomplek {
    std::int32_t record = 0;
    std::int32_t buiten = 0; // class of the outer division (the record itself with one division)
    std::int32_t binnen = 0; // class of the inner division; 0 with fewer than two divisions
};

// With two divisions of k1 and k2 classes (records ordered i1 * k2 + i2) the first division is
// the outer one when eerstebuiten is set, else the second.
tkolomplek kolomrecord(std::int32_t kolom, std::int32_t k1, std::int32_t k2, bool tweeindelingen, bool eerstebuiten);

// What the grid shows. The records are not owned.
struct tbesstatrooster {
    const tbesstatlijst* groepen = nullptr;
    std::vector<std::int32_t> rij; // the code of each row
    std::int32_t extradecimalen = 0;
    QString niveau = QStringLiteral("0.95"); // the level as the combo box shows it
    bool gesplitst = false;
    QString splitsnaam1, splitsnaam2; // the division variables' names
    QStringList titels1, titels2;     // their class titles; titels2 empty without a second
    bool eerstebuiten = true;

    bool tweeindelingen() const { return gesplitst && !titels2.isEmpty(); }
    std::int32_t kolommen() const; // grid columns: the records and the header column
    tkolomplek plek(std::int32_t kolom) const;
    // The run of grid columns sharing kolom's outer class, with two divisions: first and last.
    std::pair<std::int32_t, std::int32_t> buitenrun(std::int32_t kolom) const;
};

// The text of one cell; column 0 holds the row titles. A statistic the record marks missing,
// and the spread and interval of fewer than two values, are "-".
QString haalwaarde(const tbesstatrooster& b, std::int32_t kolom, std::int32_t rij);

// The grid as an output table: as the grid with fewer than 10 grid columns, transposed (one
// table row per grid column) with 10 or more; outer class names merged over their run.
std::unique_ptr<ttabel> besstatexporttabel(const tbesstatrooster& b);

// The subgroup means as bar series (divided data sets only). The chart is emptied first.
void besstatgemiddelden(Chart& chart, const tbesstatrooster& b, const QString& naam, const QString& omschrijving);

} // namespace pm
