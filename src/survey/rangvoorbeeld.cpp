#include "survey/rangvoorbeeld.h"

namespace pm {

trangvoorbeeld rangvoorbeeld(int q, int c, int breedte100)
{
    trangvoorbeeld v;
    const int x0 = breedte100 + 10;
    const int W = x0 + 30 * c;
    const int H = 20 * (q + 1);
    v.grootte = QSize(W + 30, H + 16);
    auto horizontaal = [&](int y) { v.lijnen.emplace_back(15, y, W + 15, y); };
    horizontaal(8);
    horizontaal(28);
    // The last of these lies below the paint box; it is drawn as the grid has it and clipped.
    for (int i = 1; i <= q + 1; ++i)
        horizontaal(20 * i + 28);
    for (int i = 1; i <= q; ++i)
        v.teksten.push_back({QPointF(20, 20 * i + 10), QStringLiteral("Question ") + QString::number(i)});
    auto verticaal = [&](int x) { v.lijnen.emplace_back(x, 8, x, H + 8); };
    verticaal(15);
    verticaal(W + 15);
    for (int k = 0; k <= c; ++k)
        verticaal(x0 + 15 + 30 * k);
    for (int k = 1; k <= c; ++k)
        v.teksten.push_back({QPointF(x0 + 30 * k - 5, 10), QString::number(k)});
    for (int k = 1; k <= c; ++k)
        for (int i = 1; i <= q; ++i)
            v.cirkels.emplace_back(x0 + 30 * k - 5, 20 * i + 18 - 5, 10, 10);
    return v;
}

} // namespace pm
