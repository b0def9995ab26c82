#pragma once
// Grids of small plots, curves over the horizontal axis and dot diagrams, drawn on the axes of
// assen.h. The placement of each is a plain function here; the t_assen methods paint it.
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <cstdint>
#include <vector>

#include "core/algprocs.h"
#include "core/assen.h"
#include "core/dotplek.h"

namespace pm {

class tsetup;
class tverdeling;
class tvariabele;

// Columns and rows of a grid of p small plots.
int plotrasterkolommen(int p);
int plotrasterrijen(int p);
// Sets columns, plot size and cell size from the number of plots, margins, offsets and area.
void plotraster(t_assen& assen);

// The colour of group i: kleuren by i mod 13, the last one black.
TColor groepskleur(int i);

// The legend of n names along the bottom of the area: square and name position of each.
struct tlegendaplek {
    QRect vak;
    QPoint naam; // top-left corner of the name
};
std::vector<tlegendaplek> legendaplekken(const t_assen& assen, int n);

// The outline of a normal curve: from the left end of the baseline through 101 points to the
// right end of the baseline. Empty when sigma is too small to draw or the vertical axis has no
// scale. The distribution function is not multiplied by the pair's scale factor.
QPolygon normaalkrommepunten(const t_assen& assen, bool verdelingsfunctie, long double mu, long double sigma);
// The density or probability function of the item over the horizontal range, 201 points.
QPolygon verdelingpunten(const t_assen& assen, const tverdeling& v);
// The same on the item's own height, which becomes the vertical axis' maximum; a chi-square or
// F curve whose range takes in 0 starts there.
QPolygon verdelingypunten(t_assen& assen, const tverdeling& v);

// Dot diagrams. Items stack in list order: each dot rests on the highest placed dot it would
// overlap, and no dot is put above the limit of the current pass.
void tekendot(std::vector<tdotplek*>& lijst, std::size_t index, int r, int limiet, bool& allesgeplaatst);
void plaatsdots(std::vector<tdotplek*>& lijst, int r);

// The value range of a diagram with an optional reference value (ongedefinieerd = none): wide
// enough for 0.9 and 1.1 times the reference, symmetric about it, and never empty.
void dotbereik(long double& minimum, long double& maximum, long double referentie);
// The value axis of a diagram on a picture of that size: a round scale (whole steps for an
// Integer variable) with its line five label heights above the bottom.
void dotas(t_as& as, long double minimum, long double maximum, bool geheel, int labelhoogte, QSize beeld);
// Offset of a value from the axis' left end.
std::int32_t dotoffset(const t_as& as, long double waarde);

// The value axis of a Label variable: a tick down from the line at each value label with its
// text; and the variable's name right-aligned under the axis (alone on a bare axis).
std::vector<tstreep> labelwaardestrepen(const t_as& as, const tvariabele& var, const QFont& font,
                                        const ttekstmaat& maat);
QPoint waardeasnaamplek(const t_as& as, int naambreedte);
void tekenlabelwaardeas(QPainter& canvas, const t_as& as, const tvariabele& var);
void tekenwaardeas(QPainter& canvas, const t_as& as, const QString& naam);

// The diagram of the metronome's taps, on the whole picture (which no other painter may be
// drawing on); minimum and maximum receive the range used.
void tekendots(QImage& bitmap, t_as& as, std::vector<tscore>& scores, std::int32_t r, long double& minimum,
               long double& maximum, long double referentie, std::uint8_t kleuroptie);
// The diagram of one variable of a data set: every case with a value, selected or not, gets a
// dot; one without gets offset -100 and stays unplaced. With the colour option each dot takes
// its case's group field as its colour. The variable's summary is refreshed.
void tekendots(QImage& bitmap, t_as& as, tsetup& set, tvariabele& var, std::int32_t r, long double& minimum,
               long double& maximum, long double referentie, std::uint8_t kleuroptie);

} // namespace pm
