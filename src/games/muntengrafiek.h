#pragma once
// The coin window's pictures: the live bars of the current experiment (one or two coins) and
// the main chart of the running percentage of heads with the probability line, the optional
// grid of all paths, the funnel and the box-plot column. Layouts are plain functions over text
// measures; the drawing routines paint what they computed.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/assen.h"
#include "core/tekstmaat.h"

class QPainter;

namespace pm {

class tmuntenmodel;

// The bars: frequency axis 0 .. binomasmax(n, p), the bar area from its left edge to the right.
struct tbalkindeling {
    t_as frek;
    int vlaklinks = 0, vlakrechts = 0;
};
tbalkindeling balkindeling(QSize vak, std::int32_t n, long double p, const QFont& font, const ttekstmaat& maat);

// The main chart: percentage axis, throws axis and the box-plot column right of it.
struct tgrafiekindeling {
    t_as procent;
    t_as worpen;
    int boxlinks = 0, boxmidden = 0, boxrechts = 0;
};
tgrafiekindeling grafiekindeling(QSize vak, std::int32_t n, const QFont& font, const ttekstmaat& maat);

// Funnel choice: 0 "90 %", 1 "95 %", 2 "99 %", 3 "None".
std::optional<long double> trechterz(int keuze);
// The funnel's boundaries in percent at t throws; a side is absent where the chart does not
// draw it (lower below 0, upper from 100), and both where t·p < 5.
struct ttrechterpunt {
    std::optional<long double> onder, boven;
};
ttrechterpunt trechterpunt(std::int32_t t, long double p, long double z);

// The box plot in percent on the percentage axis.
struct tmuntboxplot {
    bool theoretisch = true;
    long double boxonder = 0, boxboven = 0, mediaan = 0, whiskeronder = 0, whiskerboven = 0;
    std::vector<long double> uitschieters;
};
tmuntboxplot muntboxplot(const tmuntenmodel& m);

// The experiment numbers whose curves the chart shows: those of the current group.
std::vector<std::int32_t> groepkrommen(const tmuntenmodel& m);

struct tgrafiekopties {
    bool raster = false;
    int trechter = 3;
    bool boxplot = true;
    QColor achtergrond = Qt::white;
};
// The main chart (one coin) into a picture the size of its paint box.
void tekenworpen(QImage& beeld, const tmuntenmodel& m, const tgrafiekopties& o);
// The live bars of the current experiment, one coin (Heads, Tails) or two (0, 1, 2 heads).
void tekenlivebalken(QPainter& c, QSize vak, const tmuntenmodel& m, bool tweemunten);

} // namespace pm
