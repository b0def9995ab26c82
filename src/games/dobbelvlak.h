#pragma once
// The face of a die as a 32 x 32 picture drawn by the program: a rounded square in its colour
// with its pips, on a background.
#include <QColor>
#include <QImage>

namespace pm {

QImage dobbelvlak(int ogen, const QColor& vlak, const QColor& oog, const QColor& achtergrond);

} // namespace pm
