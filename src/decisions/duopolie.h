#pragma once
// The Cournot duopoly: two firms produce the quantities x and y of one product; the price falls
// linearly from a at no production to 0 at the production q0, so p = a - b q with the slope
// b = a / q0 and q = x + y, and a firm earns p times its own quantity less its cost per unit c
// times that quantity. Each firm's best answer to the other's quantity is its reaction line;
// where both meet is the Nash equilibrium.
//
// Everything here is a plain function of a, q0, c1, c2, x and y, so tests compute what the
// window shows without a window: the model, the geometry of its two graphs and the lines of
// the derivation. a and q0 are whole numbers above 0.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/breuk.h"

class QPainter;

namespace pm {

class t_as;
class t_assen;
class ttekstmaat;

// How a firm's profit changes with a small step of its own production.
enum class twinstrichting : std::uint8_t { daalt = 0, gelijk = 1, stijgt = 2 };
// "-" falls, "=" unchanged, "+" rises.
QString richtingteken(twinstrichting r);

struct twinsten {
    long double q = 0, p = 0, TC1 = 0, TC2 = 0, P1 = 0, P2 = 0;
};
// At the productions x and y, with the price a + minb q.
twinsten berekenwinsten(long double a, long double minb, std::int32_t c1, std::int32_t c2, long double x,
                        long double y);

struct tcournot {
    std::int32_t a = 0, q0 = 0, c1 = 0, c2 = 0;
    long double x = 0, y = 0;
    long double b = 0, minb = 0;
    twinsten winsten; // at (x, y)
    // Firm 1 with x lowered and raised by 0.001, firm 2 likewise with y.
    twinstrichting xomlaag = twinstrichting::gelijk, xomhoog = twinstrichting::gelijk;
    twinstrichting yomlaag = twinstrichting::gelijk, yomhoog = twinstrichting::gelijk;
    long double xster = 0, yster = 0;
    // Where the reaction lines meet the axes: firm 1's (a - c1) / (2b) on the x axis and
    // (a - c1) / b on the y axis, firm 2's the other way round.
    long double reactie1x = 0, reactie1y = 0, reactie2x = 0, reactie2y = 0;
    // Exact and reduced: b, -2b and the two equilibrium productions, with their display texts.
    tbreuk helling, mintweehelling, xnash, ynash;
    // b's display text, empty when b is 1; b as a decimal ("%.3f", trailing zeros cut).
    QString hellingtekst, decimalehellingtekst;
    // The equilibrium arrows can only point at productions of 0 or more.
    bool evenwichtknop = false;
};

tcournot calculaties(std::int32_t a, std::int32_t q0, std::int32_t c1, std::int32_t c2, long double x, long double y);

// The derivation, line by line, with mark-up for regelstukken; an empty line is an empty paragraph.
QStringList uitwerking(const tcournot& m);

// A line with mark-up as its runs: "{\sub text}" lowered (style 2), "{\sup text}" raised
// (style 3), the rest normal (style 0). Empty runs are left out.
struct tregelstuk {
    QString tekst;
    int stijl = 0;
    bool operator==(const tregelstuk&) const = default;
};
std::vector<tregelstuk> regelstukken(const QString& regel);

// Value to pixel along one axis (pixel = value * factor + verschuiving) and back.
struct tasafbeelding {
    long double factor = 1, verschuiving = 0;
    long double terugfactor = 1, terugverschuiving = 0;
    std::int32_t pixel(long double waarde) const;
    long double waarde(long double pixel) const;
};
tasafbeelding asafbeelding(const t_as& as);

// A text by its top left corner; `groot` is the font 2 points larger.
struct tgrafiektekst {
    QString tekst;
    QPoint plek;
    QColor kleur;
    bool groot = false;
};

struct tpijl {
    QPolygon vorm;
    QColor kleur;
    tgrafiektekst omlaag, omhoog; // the signs for a step down and up
    QRect raak;
};

struct tstip {
    QPoint midden;
    QColor kleur;
};

// Both axes of the production plane run from 0 to this, which always lies above q0.
std::int32_t vlakmaximum(std::int32_t q0);

// The production plane. The axis pair gets every field it is drawn with.
struct tvlakindeling {
    QSize maat;
    std::int32_t M = 0; // both axes run from 0 to M
    tasafbeelding hor, vert;
    QRect kader;
    tpijl pijlx, pijly;
    std::vector<QLine> hulplijnen;
    bool tegroot = false; // x + y above q0: only the warning of the texts
    std::vector<tgrafiektekst> teksten;
    std::vector<QLine> reactielijnen;
    std::vector<tstip> stippen;
};
tvlakindeling vlakindeling(const tcournot& m, t_assen& assen, QSize maat, bool evenwichtspunten, const QFont& font,
                           const ttekstmaat& tekstmaat);
void tekenvlak(QPainter& canvas, const tvlakindeling& d, t_assen& assen, const QFont& font);

// The price line.
struct taanbodindeling {
    QSize maat;
    tasafbeelding prijs, hoeveelheid;
    QLine lijn;
    QPoint q0greep, agreep; // centres of the two handles
    QRect q0vak, avak;
    std::vector<tgrafiektekst> teksten;
};
taanbodindeling aanbodindeling(const tcournot& m, t_assen& assen, QSize maat, const QFont& font,
                               const ttekstmaat& tekstmaat);
void tekenaanbod(QPainter& canvas, const taanbodindeling& d, t_assen& assen, const QFont& font);

// The font of the signs and the warning.
QFont grotefont(const QFont& font);

} // namespace pm
