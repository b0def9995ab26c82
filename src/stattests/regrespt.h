#pragma once
// The model of the regression-lines lesson: the points of the "Points" and "Find best line"
// pages, their least-squares fit, the texts of the Points page and the best-line exercise.
// Plain functions, no widgets: the window keeps the state and only draws what these compute.
//
// Pixels: each page maps data to pixels with the centre of its picture as the origin, x from
// -xbereik/2 to +xbereik/2 and y from -ybereik/2 to +ybereik/2. A picture without area has no
// scale (geldig() false); callers then keep the points' data coordinates and draw nothing.
#include <QString>
#include <cstdint>
#include <vector>

namespace pm {

// One point: its data coordinates, the pixel they map to (or where the mouse drags it) and the
// far corner of its residual square.
struct tpunt {
    std::int32_t px = 0, py = 0;
    long double x = 0, y = 0;
    std::int32_t hoekx = 0, hoeky = 0;
};

struct tpuntschaal {
    long double xbereik = 6, ybereik = 0;
    std::int32_t breedte = 0, hoogte = 0;
    long double sx = 0, sy = 0, ox = 0, oy = 0;
    long double isx = 0, isy = 0, x0 = 0, y0 = 0;

    static tpuntschaal maak(long double xbereik, long double ybereik, std::int32_t breedte, std::int32_t hoogte);
    bool geldig() const { return breedte > 0 && hoogte > 0 && ybereik > 0; }
    std::int32_t pixelx(long double x) const;
    std::int32_t pixely(long double y) const;
    long double datax(std::int32_t px) const { return px * isx + x0; }
    long double datay(std::int32_t py) const { return py * isy + y0; }
    // Every point's pixel position from its data coordinates.
    void plaats(std::vector<tpunt>& punten) const;
};

// The y range of the Points page: the picture keeps the screen's shape below its 140 pixels of
// controls.
long double puntenybereik(std::int32_t schermbreedte, std::int32_t schermhoogte);

// The least-squares fit of a point list. With ok false nothing but the sums and n is meaningful.
struct tlijnfit {
    bool ok = false;
    std::int32_t n = 0;
    long double somx = 0, somy = 0, somxy = 0, somxx = 0, somyy = 0;
    long double r = 0;
    long double b = 0, a = 0;             // y = b·x + a
    long double m = 0, k = 0;             // x on y, written as y = m·x + k
    long double middenb = 0, middena = 0; // the centre line
};
// A fit that meets a floating-point fault, fewer than two points, Kxx·Kyy <= 1e-20 or Kxy = 0
// comes back with ok false.
tlijnfit calculatelijn(const std::vector<tpunt>& punten);

// "%.4f" or " %.4f" of v with a blank after a minus sign: " - 0.2500".
QString getal4(long double v, bool voorloopspatie);

// "y = <slope> x + <constant>", or "- <|constant|>" when the constant is negative.
QString ylijntekst(long double helling, long double constante);

struct tpuntteksten {
    QString label2, label3, label5, label41, label10;
    long double kwadratensom = 0;
};
// The labels of the Points page (all empty for a failed fit). For a valid fit each point's
// square corner is written too.
tpuntteksten berekenlijn(std::vector<tpunt>& punten, const tlijnfit& fit, const tpuntschaal& schaal);

// Writes each point's residual square to the line y = helling·x + constante: the vertical side
// runs from the point to the line, the square lies on the side away from the line. Returns the
// sum of squared residuals.
long double vierkanten(std::vector<tpunt>& punten, long double helling, long double constante,
                       const tpuntschaal& schaal);

// The line across a picture from pixel x 0 (height y1) to pixel x breedte (height y2), cut in
// real arithmetic to just outside 0 .. hoogte, so that a steep line keeps its slope in whole
// pixels; false when it misses the band or a height is not finite.
struct tpixellijn {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool lijnoverbeeld(long double y1, long double y2, std::int32_t breedte, std::int32_t hoogte, tpixellijn& uit);

// ---- Find best line ----

struct tverborgenlijn {
    long double helling, constante, sd;
};
extern const tverborgenlijn verborgenlijnen[5];

struct tzoekopgave {
    std::vector<tpunt> punten;
    tpuntschaal schaal;
    tlijnfit fit;
    std::int32_t keuze = 0;                    // which hidden line
    std::int32_t p = 50, q = 50;               // the bar positions that give the best line
    std::int32_t positie1 = 50, positie2 = 50; // the bars' random start
};

// A new exercise for a picture of this size from the program generator; false (and the
// exercise untouched) when the picture has no area.
bool preparezoek(tzoekopgave& opgave, std::int32_t breedte, std::int32_t hoogte);
// Whether the slope bar's two ends give slopes of opposite signs.
bool zoekaanvaard(long double b, std::int32_t p);

struct tstudentlijn {
    long double helling = 0, constante = 0;
};
tstudentlijn bepaalzoeklijn(const tzoekopgave& opgave, std::int32_t positie1, std::int32_t positie2);

} // namespace pm
