#pragma once
// The one-factor sample picture of the ANOVA simulation: one band per group with its name, its
// sample mean and population mean, the density of N(mu + shift, sigma), the mean's triangle and
// the stacked observations on a shared value axis over mu +- 3 sigma.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

#include "sampling/anovamodellen.h"

class QPainter;

namespace pm {

// The sample pictures' font: Arial 8.
QFont anovabeeldfont(bool vet = false);

// The value axis of the bands: a round scale over mu +- 3 sigma (3 decimals) between the
// pixels links and rechts; x = round(value * schaal + offset).
struct tanova1as {
    long double minimum = 0, maximum = 0;
    std::int32_t intervallen = 1; // ticks at minimum + i x step
    std::int32_t links = 0, rechts = 0;
    long double schaal = 1, offset = 0;
    std::int32_t pixel(long double v) const;
};
tanova1as anova1as(const t_anova& model, std::int32_t breedte, std::int32_t spreadbreedte);

// Where each band stands: H = height div k; y0 the top of its texts, aslijn its axis line, and
// the place beside its name for the group's shift button (picture co-ordinates).
struct tanova1band {
    std::int32_t y0 = 0;
    std::int32_t aslijn = 0;
    std::int32_t scheiding = 0; // the grey line above the band
    QPoint knop;
};
std::vector<tanova1band> anova1banden(const t_anova& model, std::int32_t hoogte, std::int32_t letterhoogte,
                                      const std::vector<std::int32_t>& naambreedten);

// Shared by both sample pictures: the density of N(mu, sigma) in black over the axis, its top
// at boven; the mean's triangle with its apex on the axis line at x; an X with a bar over it,
// its text top at y, and the width of "X".
void anovadichtheid(QPainter& c, const tanova1as& as, std::int32_t boven, std::int32_t aslijn, long double mu,
                    long double sigma);
// The tick labels of the value axis at aslijn, with or without its line.
void anovatekenas(QPainter& c, const tanova1as& as, std::int32_t aslijn, bool lijn);
void anovadriehoek(QPainter& c, std::int32_t x, std::int32_t aslijn, std::int32_t letterhoogte, const QColor& kleur);
// The bar runs from x - 2 to x + width + rechtsextra.
std::int32_t anovastreepx(QPainter& c, std::int32_t x, std::int32_t y, const QString& tekst, std::int32_t streepboven,
                          std::int32_t rechtsextra = 2);

// Paints the picture (sized and cleared here) and stacks the model's observations; returns the
// bands, whose knop places the window puts its shift buttons at.
std::vector<tanova1band> tekenanova1(QImage& beeld, QSize maat, t_anova& model);

} // namespace pm
