/*
 * Predicts a binary digit from the three before it and keeps the score. startleren resets the
 * shared table, trains it and makes the first prediction, so it comes before beurt. beurt scores a
 * digit against the standing prediction, learns from it and predicts again. Two tleren objects
 * would learn into the same table.
 */
#include "experiments/leren.h"

#include <algorithm>

#include "core/format.h"

namespace pm {

std::array<tcombinatie, 8>& combinaties()
{
    static std::array<tcombinatie, 8> c = [] {
        std::array<tcombinatie, 8> t;
        // The lowest bit comes first, matching index(): i = 6 gives "011", and index({0, 1, 1}) is
        // 4 + 2 + 0 = 6.
        for (int i = 0; i < 8; ++i)
            t[static_cast<std::size_t>(i)].tekst = QString::number(i & 1) + QString::number((i >> 1) & 1) +
                                                   QString::number((i >> 2) & 1);
        return t;
    }();
    return c;
}

void tleren::leerstap(int i, int cijfer)
{
    tcombinatie& c = combinaties()[static_cast<std::size_t>(i)];
    ++c.aantal;
    if (cijfer == 1) {
        ++c.aantal1;
        // Moves kans 15% of the way to 1, or below to 0, so it stays between them: 0.5 becomes
        // 0.575 or 0.425.
        c.kans += leerfactor * (1 - c.kans);
    } else {
        c.kans -= leerfactor * c.kans;
    }
}

char tleren::voorspel(const std::array<int, 3>& l)
{
    return combinaties()[static_cast<std::size_t>(index(l))].kans > 0.5L ? '1' : '0';
}

void tleren::schuif(int cijfer)
{
    laatste3 = {laatste3[1], laatste3[2], cijfer};
}

void tleren::startleren(const QString& training)
{
    for (tcombinatie& c : combinaties()) {
        c.aantal = c.aantal1 = 0;
        c.kans = 0.5L;
    }
    const auto cijfer = [&training](int k) { return training.at(k - 1) == QLatin1Char('1') ? 1 : 0; };
    laatste3 = {cijfer(1), cijfer(2), cijfer(3)};
    for (int k = 4; k <= lerentraining && k <= training.size(); ++k) {
        leerstap(index(laatste3), cijfer(k));
        schuif(cijfer(k));
    }
    aantalgetikt = aantalgoed = 0;
    gestart = true;
    huidigevoorspelling = voorspel(laatste3);
    voorspellingen[1] = huidigevoorspelling;
}

bool tleren::beurt(char cijfer)
{
    if (cijfer == huidigevoorspelling)
        ++aantalgoed;
    ++aantalgetikt;
    toetsen[static_cast<std::size_t>(aantalgetikt)] = cijfer;
    scorehistorie[static_cast<std::size_t>(aantalgetikt)] = aantalgoed;
    const int d = cijfer == '1' ? 1 : 0;
    // Learning must precede schuif, because the digit belongs to the three digits before it.
    leerstap(index(laatste3), d);
    schuif(d);
    huidigevoorspelling = voorspel(laatste3);
    voorspellingen[static_cast<std::size_t>(aantalgetikt + 1)] = huidigevoorspelling;
    return aantalgetikt >= lerenmaximum;
}

QString tleren::percentage() const
{
    if (aantalgetikt == 0)
        return QStringLiteral(".....");
    return format(QStringLiteral("%3.1f"), {static_cast<long double>(aantalgoed) / aantalgetikt * 100}) +
           QStringLiteral(" %");
}

tturfindeling turfindeling(int W, int H, int w, int h, int lw, std::int32_t getikt)
{
    tturfindeling t;
    t.w = std::max(1, w);
    t.h = std::max(1, h);
    t.lw = lw;
    t.F = std::max(1, (W - lw) / t.w - 2);
    t.regels = std::max(1, (H - 2 * t.h) / (4 * t.h));
    // The line of the next digit is the last one shown.
    const std::int32_t regel = getikt / t.F;
    t.eerste = std::max<std::int32_t>(0, regel - (t.regels - 1)) * t.F;
    return t;
}

} // namespace pm
