#pragma once
// What the urn tests share: fixed text measures and urns built from their settings.
#include <QString>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "probability/vaas.h"

namespace pm::test {

// Every text 14 pixels high, 7 pixels per character.
class VaasMaat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 7 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 14; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 11; }
};

struct Urn {
    int rood, groen, trekkingen;
    bool terug = true, samen = false;
};

inline std::unique_ptr<tvaas> bouw(const Urn& u, QImage* bitmap = nullptr)
{
    tboomcanvas c;
    c.font.setBold(true);
    c.maat = std::make_shared<VaasMaat>();
    auto v = tvaas::create(bitmap, c);
    v->zetaantallen(u.rood, u.groen);
    v->trekkingen = u.trekkingen;
    v->terugleggen = u.terug;
    v->samen = u.samen;
    v->maakboom();
    return v;
}

inline const tedge& knoop(const tvaas& v, const QString& pad)
{
    for (const auto& k : v.takken)
        if (k->pad == pad)
            return *k;
    throw std::out_of_range(pad.toStdString());
}

// The nodes of one level of the combined tree, from top to bottom.
inline std::vector<const tedge*> niveau(const tvaas& v, int n)
{
    std::vector<const tedge*> r;
    for (const auto& k : v.takken)
        if (k->niveau == n)
            r.push_back(k.get());
    std::sort(r.begin(), r.end(), [](const tedge* a, const tedge* b) { return a->plaats < b->plaats; });
    return r;
}

inline QString breuk(const tedge& k)
{
    return QString::number(k.teller) + QLatin1Char('/') + QString::number(k.noemer);
}

} // namespace pm::test
