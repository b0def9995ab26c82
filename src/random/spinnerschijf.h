#pragma once
// The spinner's disc and needle as plain geometry: which sectors, ticks and labels a model
// gives, where they stand for a picture size, and where the needle and its outcome box go.
// Painting only draws what these functions computed.
//
// A fraction f of a turn is measured clockwise from twelve o'clock; its drawing angle is
// a(f) = pi/2 - 2 pi f (radians, counterclockwise from three o'clock). Pixels are rounded
// halves to even. The needle angle theta is 2 pi times its position, clockwise from twelve.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace pm {

class tspinner;

// The seven class colours, in the order of kleurnamen().
const std::array<QColor, 7>& spinnerkleuren();

struct tschijfmaat {
    std::int32_t straal = 0;
    std::int32_t middenx = 0;
    std::int32_t middeny = 0;
};
// straal = min(W, H) div 2 - 20; the centre at (W div 2, H div 2).
tschijfmaat schijfmaat(std::int32_t breedte, std::int32_t hoogte);

long double hoekvan(long double f);
// The point at radius r for drawing angle a.
QPoint schijfpunt(const tschijfmaat& m, long double r, long double a);

// A pie slice from fraction van to fraction tot, clockwise on screen.
struct tspinnersector {
    long double van = 0;
    long double tot = 0;
    QColor kleur;
};

// A tick at drawing angle hoek: with a label, from the rim to 10 pixels beyond it; a short tick
// (kort) from the rim to 5 pixels beyond it, without label.
struct tspinnerstreep {
    long double hoek = 0;
    QString tekst;
    bool kort = false;
};

struct tspinnerschijf {
    std::vector<tspinnersector> sectoren;
    std::vector<tspinnerstreep> strepen;
    bool naaf = true; // the black hub; absent when the model's input could not be read
};

// What the window's controls hold for the disc: the open tab (0 colour, 1 number,
// 2 distribution model), the chosen distribution and its parameter fields.
struct tschijfinvoer {
    std::int32_t tab = 0;
    std::int32_t verdeling = 0; // 0 Uniform, 1 Uniform discrete, 2 Bernoulli, 3 Normal
    long double van = 0, tot = 1;
    std::int32_t vangeheel = 1, totgeheel = 6;
    QString kans, mu, sigma;
};

// The values the disc sets for the run besides the model's own fields.
struct tschijfwaarden {
    long double waardebereik = 0;   // width of the Uniform range
    std::int32_t aantalwaarden = 0; // number of values of Uniform discrete
};

// The disc of the open tab. Sets the model's cumulative counts and total (colour model), its
// parsed numbers (number model), its distribution parameters and decimals (distribution model).
tspinnerschijf bouwschijf(tspinner& model, const tschijfinvoer& invoer, tschijfwaarden& waarden);

// The tick line of a labelled (lengte 10) or short (lengte 5) tick on the rim of radius r.
QLine streeplijn(const tschijfmaat& m, std::int32_t r, long double a, std::int32_t lengte);
// The top left corner of a label of w by h pixels at the end of a labelled tick.
QPoint labelplek(const tschijfmaat& m, std::int32_t r, long double a, std::int32_t w, std::int32_t h);

// Fills the picture white and draws the circle, the sectors, the ticks with their labels and
// the hub, in the given font.
void tekenschijf(QImage& beeld, const tspinnerschijf& schijf, const QFont& font);

// A needle point (x across the needle, y along it from the centre) turned to angle theta.
QPoint draaipunt(const tschijfmaat& m, long double theta, std::int32_t x, std::int32_t y);
// Tip (the shaft's end at half the radius), the two corners of the arrowhead and its apex, 30
// pixels beyond the tip.
std::array<QPoint, 4> naaldpunten(const tschijfmaat& m, long double theta);
// The outcome box: its text with a blank on either side, in the font 6 points larger and bold,
// 10 pixels from the right and bottom edges of a picture of the given size.
QString uitkomsttekst(const QString& tekst);
QFont uitkomstfont(const QFont& font);
QRect uitkomstvak(QSize beeld, const QString& tekst, const QFont& font);

// The needle at theta on a picture that already holds the disc, and the outcome box when
// toontekst is set and the text is not empty.
void tekennaald(QImage& beeld, const tschijfmaat& m, const std::array<QPoint, 4>& punten, bool toontekst,
                const QString& tekst, const QFont& font);

} // namespace pm
