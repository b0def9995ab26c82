#pragma once
// What the three source files of the hypothesis-test window share.
#include <QLineEdit>
#include <QSpinBox>
#include <cstdint>

#include "core/instellingen.h"

namespace pm::hypothhulp {

inline constexpr const char* titels[4] = {"Binomial test", "z-test: normal distribution, SD known",
                                          "t-test: normal distribution, SD unknown", "Poisson test"};
inline const QString xbalk = QStringLiteral("{\\bar X}");

inline bool schakelaan(int nr)
{
    return !instelling || instelling->aan(nr);
}

// The whole number a spin edit shows; false while its text is empty or no whole number.
inline bool heel(const QSpinBox* veld, std::int32_t& waarde)
{
    bool goed = false;
    const int v = veld->cleanText().trimmed().toInt(&goed);
    if (goed)
        waarde = v;
    return goed;
}

} // namespace pm::hypothhulp
