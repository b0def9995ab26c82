#pragma once
// The board picture of the walk: where the squares lie in a paint box, their pictures with
// names and count boxes, the title, the counters and the message area. Placement is plain
// geometry over text measures; drawing paints what it computed into an image.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <optional>

#include "games/monopoly.h"

namespace pm {

class ttekstmaat;

inline const QColor bordkleur(0, 255, 0); // lime green

struct tbordindeling {
    int U = 0, V = 0;                          // cell size
    int MX = 0, MY = 0;                        // margins
    int u = 0, v = 0;                          // square size (a 2-pixel gap between squares)
    std::array<QPoint, monopolyvelden> hoek{}; // top-left corners
    QRect melding;                             // the message area
};
tbordindeling bordindeling(int W, int H);

struct tbordteksten {
    QFont titel, teller, naam;
    int titelgrootte = 12;
    QPoint titelplek;                  // top-left
    std::array<QPoint, 4> labelplek{}; // "Number of turns" ...
    int tellerx = 0;                   // the counter column
    int regelhoogte = 0;               // of the counter font
    int naamhoogte = 0;                // of the square-name font
};
tbordteksten bordteksten(const tbordindeling& b, int W, int H, const ttekstmaat& maat);

// The counter labels in their order.
const std::array<QString, 4>& tellerlabels();

// The board without counts: the lime field, the squares with their names, title and labels.
void tekenbord(QImage& beeld, const tbordindeling& b, const tbordteksten& t);
// The counts of every square and the four counters onto a copy of the board.
void tekenposities(QImage& beeld, const tbordindeling& b, const tbordteksten& t, const tmonopoly& m, bool procenten);
// One square's count box.
void toonpunten(QPainter& p, const tbordindeling& b, const tbordteksten& t, const tmonopoly& m, int i, bool procenten);
// The counters' values and the message.
void tekentellers(QPainter& p, const tbordteksten& t, const tmonopoly& m);
void tekenmelding(QPainter& p, const tbordindeling& b, const tbordteksten& t, const QString& melding);
// A frame of pen width 3 around a square.
void inverteerpunt(QPainter& p, const tbordindeling& b, int i, const QColor& kleur);

// The 32 x 32 die faces: the first die blue-green, the second yellow, on the board's green.
QImage dobbelbeeld(int ogen, bool tweede);

} // namespace pm
