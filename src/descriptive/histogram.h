#pragma once
// The histogram view's model: its frequency columns and the states of its controls, as plain
// functions, so that both can be checked without a window.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/frequencytables.h"

namespace pm {

class tsetup;
class tindeling;

// One column per group of the divided data set (group g = i1 * classes of the second division
// + i2), or one; with a division also the column of their sums. Every column holds the class
// titles + 1 entries and is cumulated. More than 1001 entries is a RangeError, and then the
// caller's lists are left as they were.
void telhistogram(tsetup& set, tindeling& indeling, tfreklist& freklijst, std::unique_ptr<tfrekcolumn>& totaalkolom);

struct thistinvoer {
    bool gesplitst = false;
    std::uint8_t groepmodus = 0; // 0 not divided, 1 small charts, 2 side by side, 3 stacked
    std::int32_t soort = 0;      // the shown variable's type
    bool staven = true;          // bars, else the frequency polygon
    // Profile switches.
    bool histnormaal = true;
    bool histcumulatief = true;
    bool histnormaliteit = true;
    // Check states as the user left them.
    bool procent = false;
    bool cumul = false;
    bool normaal = false;
    bool gemiddelde = false;
    bool mediaan = false;
    bool knoppen = true; // "Buttons" checked
};

struct tbediening {
    bool zichtbaar = true;
    bool ingeschakeld = true;
    bool aangevinkt = false;
    bool operator==(const tbediening&) const = default;
};

struct thistbediening {
    tbediening checknormaal, button3, checkbox1, checkbox2, checkcumul, checkprocent;
    tbediening normaleverdeling1, cumulatief1, waarschijnlijkheid1;
    tbediening bitbtn1, button2, indeling1;
    bool panel1 = true;
    std::array<bool, 6> speedzichtbaar{}; // SpeedButton1 .. 6
    int speedingedrukt = 0;               // Tag of the pressed layout button, 0 for none
    QString menucaption;                  // Histogram1
};

thistbediening histbediening(const thistinvoer& in);

// "Bar chart" or "Frequency polygon".
QString histnaam(bool staven);
// The window's own caption: the chart's name, " | " and the data set's caption.
QString histcaption(bool staven, const QString& setcaption);
// Layout of a speed button's Tag: 1 or 6 side by side, 2 or 5 stacked, 3 or 4 small charts.
std::uint8_t histgroepmodus(int tag);

} // namespace pm
