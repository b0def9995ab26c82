#pragma once
// The class axis and the count axis of bar-chart pictures. Both lay themselves out from a class
// definition and then draw at any offset, so one pair can draw several small charts side by
// side. Every client follows the same order:
//   1. create a t_xas and a t_yas;
//   2. set the font and store its line height (height plus leading) in teksthoogte of both;
//   3. set t_yas::procent for a percentage axis;
//   4. t_yas::meetlabels with the maximum;
//   5. t_xas::maakindeling from the t_yas's labelbreedte to the right limit, above base line y;
//   6. t_yas::onder := t_xas::asyeind, t_xas::plothoogte := onder - boven;
//   7. t_yas::teken up to rechts + x0, then t_xas::teken;
//   8. draw the bars: interval i spans interval(i) (plus x0); a height h lies
//      h * plothoogte / maximum pixels above the axis line.
// No widgets here: simulation windows of other parts of the program link this.
#include <QFont>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/tekstmaat.h"

class QPainter;

namespace pm {

class tindeling;

// Left and right end of one interval, in pixels relative to the drawing offset.
struct tasinterval {
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    bool operator==(const tasinterval&) const = default;
};

class t_xas {
public:
    QStringList labels;
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    std::int32_t asy = 0;
    std::int32_t asyeind = 0;
    bool gecentreerd = false;
    bool verspringend = false;
    std::int32_t teksthoogte = 0;
    std::int32_t aantalintervallen = 0;
    std::int32_t plothoogte = 0;
    long double dichtheidsschaal = 0;
    long double maxwaarde = 0;
    long double minwaarde = 0;

    // font is the canvas's font: it is enlarged while measuring and restored afterwards.
    void maakindeling(std::int32_t linkergrens, std::int32_t rechtergrens, std::int32_t basislijn, tindeling& indeling,
                      QFont& font, const ttekstmaat& maat);
    void teken(QPainter& p, std::int32_t x0, std::int32_t y0, bool metlabels, const ttekstmaat& maat) const;
    void teken(QPainter& p, std::int32_t x0, std::int32_t y0, bool metlabels) const;

    // The extent of label i's interval; a RangeError for an index without a label.
    tasinterval interval(int i) const;

private:
    std::vector<tasinterval> intervallen_;
};

class t_yas {
public:
    std::int32_t labelbreedte = 0;
    std::int32_t asx = 0;
    std::int32_t boven = 0;
    std::int32_t onder = 0;
    QStringList labels;
    std::int32_t teksthoogte = 0;
    bool procent = false;

    void meetlabels(QFont& font, const tindeling& indeling, long double maximum, const ttekstmaat& maat);
    // rechtsx is absolute, not relative to x0. Unequal classes get no labels: their bar heights
    // are densities, and counts beside them would mislead.
    void teken(QPainter& p, std::int32_t x0, std::int32_t y0, std::int32_t rechtsx, const tindeling& indeling,
               const ttekstmaat& maat) const;
    void teken(QPainter& p, std::int32_t x0, std::int32_t y0, std::int32_t rechtsx, const tindeling& indeling) const;
};

// The profile's axis font: enlarged by selbol_extra_assen points and bold under selbol_asbold
// while it lives. Undoing removes bold whenever selbol_asbold is on, also from a font that was
// bold before.
class tasfont {
public:
    explicit tasfont(QFont& font);
    ~tasfont();
    tasfont(const tasfont&) = delete;
    tasfont& operator=(const tasfont&) = delete;

private:
    QFont& font_;
    int extra_ = 0;
    bool vet_ = false;
};

} // namespace pm
