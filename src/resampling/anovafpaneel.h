#pragma once
// The panel of simulated F values of the ANOVA simulation: the frame with its F axis and the F
// density, the outcomes as stacked dots (up to 500) or as a density histogram on the density's
// scale (more), and the separator slider with the theoretical and the simulated right tail.
//
// Every placement is a plain function of the panel's size, its text heights and the state, so
// tests measure it without painting; tekenfpaneel paints what they give.
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "resampling/anovasimulatie.h"

namespace pm {

// Up to this many outcomes the panel shows dots.
inline constexpr std::size_t anovamaxdots = 500;

struct tfstreep {
    long double waarde = 0;
    std::int32_t pixel = 0;
    QString label;
};

// One layout of the panel: x = F * fschaal + fverschuiving.
struct tfpaneel {
    std::int32_t breedte = 0, hoogte = 0;
    std::int32_t h = 0;                 // height of "h" in the panel's font
    std::int32_t titelonder = 0;        // just below the title
    std::int32_t aslinks = 0;           // the vertical axis' x
    std::int32_t links = 0, rechts = 0; // the F axis' pixel ends
    std::int32_t boven = 0, onder = 0;  // the plot's top and the F axis' y
    long double minimum = 0, maximum = 0;
    long double klassenbreedte = 0;
    std::int32_t klassenaantal = 0;
    long double fschaal = 1, fverschuiving = 0, fbegin = 0;
    long double dichtheidmax = 0; // the F density's highest value
    std::vector<tfstreep> strepen;

    std::int32_t plothoogte() const { return onder - boven; }
};

// The frame for F(df1, df2) with the F axis over 0 .. 1.1 x fmaximum. titelhoogte is the
// height of the title's text, h that of "h" in the panel's font.
tfpaneel fpaneelindeling(std::int32_t breedte, std::int32_t hoogte, std::int32_t h, std::int32_t titelhoogte,
                         long double fmaximum, const tverdeling& f);

// The F distribution of df1 and df2 as the panel draws it; of a one-factor model k - 1 and N - k.
tverdeling fverdelingvan(std::int32_t df1, std::int32_t df2);
tverdeling fverdelingvan(const t_anova& model);

// Stacks the outcomes on the baseline, radius 4, pressed into the plot height when they rise
// above it; sets each outcome's x, its height and y.
void zetdotsamples(tuitkomstenF& lijst, const tfpaneel& p);

// The bars of the density histogram, class i from its left to its right pixel, as high as
// round(count x the density's pixel scale / class width in F / number of outcomes).
struct tfstaaf {
    std::int32_t links = 0, rechts = 0, hoogte = 0;
    std::int32_t aantal = 0;
};
std::vector<tfstaaf> fhistogram(const tuitkomstenF& lijst, const tfpaneel& p);

// The slider: clamped to the F axis; its pixel, the counts at or left of it and right of it,
// the theoretical right tail and where its two texts end.
struct tfschuifstand {
    long double positie = 0;
    std::int32_t pixel = 0;
    std::int32_t links = 0, rechts = 0;
    long double staart = 0;
    QString theorie;              // black, "%.2f%"
    QString simulatie;            // blue; empty without outcomes
    std::int32_t tekstrechts = 0; // both texts end here
    std::int32_t theoriey = 0, simulatiey = 0;
};
tfschuifstand fschuifstand(t_schuif& schuif, const tuitkomstenF& lijst, const tfpaneel& p, const tverdeling& f);

// A press this close to the slider's pixel grabs it.
inline constexpr std::int32_t grijpafstand = 5;
inline bool opschuif(const t_schuif& schuif, std::int32_t x)
{
    return std::abs(x - schuif.pixel) < grijpafstand;
}
// The F under a pixel of the panel.
inline long double fvanpixel(const tfpaneel& p, std::int32_t x)
{
    return x / p.fschaal + p.fbegin;
}

// Paints the whole panel into the picture (sized and cleared here) and lays the dots out;
// returns the layout. With the slider on, it is drawn with its texts.
tfpaneel tekenfpaneel(QImage& beeld, QSize maat, tuitkomstenF& lijst, long double fmaximum, const tverdeling& f,
                      t_schuif* schuif);

} // namespace pm
