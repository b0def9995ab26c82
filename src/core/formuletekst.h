#pragma once
// Captions with a small mark-up: "{\sub ...}" and "{\sup ...}" scripts, "{\bar X}", Greek
// letters by keyword ("{\mu}", "{\sigma}", ...; "gamma" gives chi), square roots, bars and
// arrows by single code points, and the symbol fields that rich-text output writes for arrows
// and the root sign. Texts arrive decoded from Windows-1252, so the special bytes 128..132 and
// 174 are matched as the characters they decode to.
//
// One script level only: a "}" ends the current script; a second one draws nothing and leaves
// the smaller font and shifted baseline as they are.
#include <QFont>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <vector>

#include "core/tekstmaat.h"

class QPainter;

namespace pm {

// One thing a caption draws: a text with its top-left corner at plek, or a polyline.
struct tformuledeel {
    bool istekst = true;
    QPoint plek;
    QString tekst;
    QFont font;
    QPolygon lijn;
    int penbreedte = 1;
};

struct tformulebeeld {
    std::vector<tformuledeel> delen;
    int xuit = 0;   // right end of the caption
    QFont eindfont; // the font the canvas has afterwards
};

// The caption laid out with its top-left corner at (x, y), in the font given.
tformulebeeld formuleopmaak(int x, int y, const QString& tekst, const QFont& font, const ttekstmaat& maat);

// Draws the caption in the canvas's font, pen and brush; xuit becomes its right end.
void tekenformule(int x, int y, QPainter& canvas, int& xuit, const QString& tekst);
void tekenformule(QPainter& canvas, const tformulebeeld& beeld);

} // namespace pm
