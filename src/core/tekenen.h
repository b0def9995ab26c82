#pragma once
// Small drawing routines shared by the chart and simulation windows. They keep no state; each
// leaves the painter's pen, brush and font as it found them unless said otherwise. Where a
// routine places things, the placement is a plain function beside it.
//
// Pictures drawn with the chart fonts are made by maakbitmap: point sizes are meant for a
// 96 dpi screen, and a QImage's own default of 72 dpi would shrink every text.
#include <QImage>
#include <QLine>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/tekstmaat.h"
#include "platform/tcolor.h"

class QPainter;
class QPaintDevice;

namespace pm {

QImage maakbitmap(int breedte, int hoogte);
inline QImage maakbitmap(QSize grootte)
{
    return maakbitmap(grootte.width(), grootte.height());
}

// The system's button-shadow colour that gives bars their raised look.
QColor knopschaduw();
// The system's button-face colour behind legend names.
QColor knopvlak();

// Outline of a bar: with a coloured brush a shadowed top and sides over a black bottom, with a
// white brush all black. The pen width is 1 afterwards.
void tekenblok(int links, int boven, int rechts, int onder, QPainter& canvas);

inline void wissel(std::int32_t& a, std::int32_t& b)
{
    std::swap(a, b);
}

// The part of the line from (x1, y1) to (x2, y2) inside the band ymin..ymax, ends ordered top
// first; none when both ends lie on the same side outside it.
std::optional<QLine> lijnbinnen(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t ymin,
                                std::int32_t ymax);
void tekenlijnbinnen(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t ymin,
                     std::int32_t ymax, QPainter& canvas);

// The text centred at the top of the picture in the title font; hoogte is its text height, 0
// for an empty text, which draws nothing. A picture that a painter is already drawing on takes
// the second form (Qt allows one painter per picture), with the picture's width.
void tekentitel(QImage& bitmap, const QString& tekst, std::int32_t& hoogte);
void tekentitel(QPainter& canvas, int breedte, const QString& tekst, std::int32_t& hoogte);

// The text turned counter-clockwise by the angle about its top-left corner (x, y). The brush
// style is clear afterwards.
void tekenschuin(QPainter& canvas, int x, int y, int hoek, const QString& tekst);

// The text followed by dots up to the width (its last character gives way to the dots); a text
// already wider comes back unchanged.
QString puntjesopvullen(const QString& tekst, const QFont& font, const ttekstmaat& maat, int breedte);
QString puntjesopvullen(const QString& tekst, QPainter& canvas, int breedte);

void tekenrechthoek(int x1, int y1, int x2, int y2, QPainter& canvas);

// The framed field of a scatter of random dots in a picture of W × H with the frame's top at boven.
struct tpuntenwolkvak {
    QPolygon kader; // closed: five points
    int x0 = 0, y0 = 0;
    int xbereik = 0, ybereik = 0; // random offsets are below these
};
tpuntenwolkvak puntenwolkvak(int W, int H, int boven);
inline constexpr int puntenwolkaantal = 1000;

// The picture takes the size, so no painter may be drawing on it; dots take the first colour with probability p. Random numbers
// come from the program's generator. boven 0 puts the frame a tenth of the height down.
void tekenpuntenwolk(int boven, const QString& titel, QImage& bitmap, bool cirkels, TColor kaderkleur, TColor kleur1,
                     TColor kleur2, QSize grootte, long double p);

// The rectangle (0, 0)..(breedte - 1, hoogte - 1) of the picture to the clipboard, or to a
// bitmap file that the save dialog asks for. A file that cannot be written is reported.
void kopieerbeeld(const QImage& bron, int breedte, int hoogte, bool naarbestand);

// A large red caption on a white picture the size of the box, then the picture onto the box.
// A widget box must be painted from its paint event.
void tekenbanier(QPaintDevice& vak, QImage& bitmap, const QString& tekst);
// The caption's top-left corner in a box of that size.
QPoint banierplek(QSize vak, int tekstbreedte);
QFont banierfont();

} // namespace pm
