#pragma once
// What the tree tests share: text measures that do not depend on the fonts installed, trees
// built from typed entries, and the boxes of the texts a drawing writes.
#include <memory>
#include <vector>

#include "core/tekstmaat.h"
#include "probability/varsboom.h"
#include "opname.h"
#include "tekstvakken.h"

namespace pm::test {

// Every text 13 pixels high, 7 pixels per character.
class BoomMaat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 7 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 13; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 10; }
};

inline tboomcanvas vastecanvas()
{
    tboomcanvas c;
    c.maat = std::make_shared<BoomMaat>();
    return c;
}

// The default tree measured with the fixed measures, without a picture.
inline std::unique_ptr<tboom> vasteboom()
{
    auto b = tboom::create(nullptr, vastecanvas());
    b->teksthoogte = 13;
    return b;
}

inline ttak& tak(tboom& b, int i)
{
    return *b.wortel->kinderen.at(static_cast<std::size_t>(i));
}

// What the window does after a typed probability.
inline void typ(tboom& b, int i, const QString& tekst)
{
    ttak& t = tak(b, i);
    t.zetkans(tekst, b.procentmodus());
    b.complementeer(t);
    b.wortel->kopieertakken(*b.wortel);
    b.wortel->berekenteksten();
}

inline void dimensies(tboom& b, int stappen, int takken)
{
    b.stappen = stappen;
    b.takken = takken;
    b.maakboom();
}

// The leaf at the end of a path of first-step indices.
inline const ttak& blad(const tboom& b, std::initializer_list<int> pad)
{
    const ttak* t = b.wortel.get();
    for (int i : pad)
        t = t->kinderen.at(static_cast<std::size_t>(i)).get();
    return *t;
}

// The box of a recorded text, measured with the font it was drawn in.
inline QRect tekstvak(const Opname::Tekst& t, const ttekstmaat& maat)
{
    const QPoint basis = t.basis.toPoint();
    return QRect(basis.x(), basis.y() - maat.ascent(t.font), maat.breedte(t.font, t.tekst), maat.hoogte(t.font));
}

inline std::vector<ttekstvak> tekstvakken(const Opname& o, const ttekstmaat& maat)
{
    std::vector<ttekstvak> r;
    for (const auto& t : o.teksten)
        r.push_back({t.tekst, tekstvak(t, maat)});
    return r;
}

} // namespace pm::test
