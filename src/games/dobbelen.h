#pragma once
// The dice experiments: a run is a series of experiments of a fixed number of throws of one,
// two or three dice. Each experiment begun leaves a record (ttelsom) whose slot k counts the
// throws with total k + the dice count; the totals and sums of squares cover the completed
// experiments only. The charts' geometry and drawing are plain functions over the model, so
// tests place and paint them without a window.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vars.h"

namespace pm {

class tsetup;

// The top of the upper chart's axis for n throws per experiment.
std::int32_t maximumworpen(std::int32_t n, std::int32_t stenen);
// The colour of slot k: the series colours, with red for slot 12 (whose entry is black).
QColor slotkleur(int k);

class tdobbelmodel {
public:
    std::int32_t stenen = 1;  // setting
    std::int32_t worpen = 30; // throws per experiment (setting)

    std::int32_t runstenen = 1;
    std::int32_t worp = 0;     // throws made in the current experiment
    std::int32_t voltooid = 0; // completed experiments
    std::vector<ttelsom> records;
    std::array<std::int32_t, 19> totalen{};
    std::array<long double, 19> kwadraten{};

    std::int32_t aantalslots() const { return 5 * stenen + 1; }
    // Discards the results (Begin and a change of the dice count).
    void wis();
    void begin();
    // One throw: its slot. Sets nieuw when it began an experiment and klaar when it ended one.
    struct tworp {
        int slot = 0;
        bool nieuw = false, klaar = false;
    };
    tworp gooi();
    bool experimentklaar() const { return worp >= worpen; }

    // One case per record, the last one as far as it got; none while there are no records.
    std::unique_ptr<tsetup> maaksetup() const;

    // Cell texts of the two grids (row and column from 0, the fixed ones included).
    QString experimentcel(int kolom, int rij) const;
    // Rows: header, "Mean", "SD"; sd false leaves the SD row out.
    QString samenvattingcel(int kolom, int rij) const;
};

// Where the charts' parts go.
struct tdobbelindeling {
    int links = 0, rechts = 0, boven = 0, onder = 0;
    long double slotbreedte = 0;
    std::int32_t maximum = 5;
    int th = 0;
    int stenen = 1;
    int midden(int k) const;
    QRect staaf(int k, std::int32_t aantal) const;
};
// asbreedte: the widest tick label of the vertical axis (t_as::labelbreedte).
tdobbelindeling dobbelindeling(QSize vak, int stenen, std::int32_t maximum, int th, int asbreedte);
// The lower chart's maximum.
std::int32_t sommaximum(const tdobbelmodel& m);

// The upper chart: the current experiment. The picture keeps its size.
void tekenworpen(QImage& beeld, const tdobbelmodel& m, const QColor& achtergrond);
// The lower chart: the totals of all completed experiments.
void tekenworpensom(QImage& beeld, const tdobbelmodel& m, const QColor& achtergrond);

} // namespace pm
