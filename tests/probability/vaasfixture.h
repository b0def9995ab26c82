#pragma once
// What the urn tests share: fixed text measures and urns built from their settings.
#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/tekstmaat.h"
#include "probability/boomfixture.h"
#include "probability/vaas.h"
#include "tekstvakken.h"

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

// What an urn drawing wrote, as boxes in the fonts it was drawn in. A yellow box stands for the
// probability written in it; the table (drawn after the tree, from its frame on) keeps its texts
// apart, each checked against the cells of its column.
struct Urnteksten {
    std::vector<ttekstvak> boom;
    std::vector<ttekstvak> tabel;
    QRect tabelvak;
    QRect vlak; // the paint area
};

// Lays the tree out for a viewport of b x h at scroll position 0 and draws the whole paint
// area, measuring with the fonts of a picture as the window does.
inline Urnteksten tekenurn(tvaas& v, int b, int h)
{
    // Kept: the model measures on it after this returns.
    static QImage meet(1, 1, QImage::Format_RGB32);
    v.canvas = tboomcanvas{};
    v.canvas.font.setBold(true);
    v.canvas.maat = std::make_shared<tapparaatmaat>(&meet);
    v.meethalfhoogte();
    v.bitmap = nullptr;
    v.breedte = b;
    v.hoogte = h;
    v.plaatsboom(0, 0);
    for (;;) {
        Opname o(std::max(b, v.tekenbreedte), std::max(h, v.tekenhoogte));
        QPainter p(&o);
        if (!v.teken(p))
            continue;
        p.end();
        const tapparaatmaat maat(&meet);
        Urnteksten uit;
        uit.vlak = QRect(0, 0, v.tekenbreedte, v.tekenhoogte);
        int tabelbegin = -1;
        std::vector<std::pair<QRect, int>> geel;
        for (const auto& vorm : o.vormen) {
            if (vorm.soort != Opname::Vorm::rechthoek)
                continue;
            if (vorm.vulling == QColor(255, 255, 0))
                geel.push_back({vorm.vak.toRect().adjusted(0, 0, 1, 1), vorm.volg});
            else if (!vorm.vulling.isValid() && tabelbegin < 0)
                tabelbegin = vorm.volg;
        }
        if (tabelbegin >= 0) {
            const int th = v.halfhoogte;
            uit.tabelvak = QRect(QPoint(v.tabelx, v.bladboven - 3 * th), QPoint(v.tabelrechts - 1, v.bladonder - 1));
        }
        for (const auto& t : o.teksten) {
            const QPoint basis = t.basis.toPoint();
            QRect vak = tekstvak(t, maat);
            // The box and the probability written into it right after.
            for (const auto& [g, volg] : geel)
                if (t.volg > volg && t.volg <= volg + 3 && g.contains(basis))
                    vak = vak.united(g);
            (tabelbegin >= 0 && t.volg > tabelbegin ? uit.tabel : uit.boom).push_back({t.tekst, vak});
        }
        return uit;
    }
}

// Every text inside the paint area, none crossing another or the table, and every table text
// inside a cell of its column.
inline ::testing::AssertionResult urnvrij(const tvaas& v, const Urnteksten& u)
{
    std::vector<ttekstvak> alles = u.boom;
    if (!u.tabelvak.isNull()) {
        alles.push_back({QStringLiteral("(the table)"), u.tabelvak});
        const int th = v.halfhoogte;
        const int kop = v.bladboven - 3 * th;
        const QRect cellen[] = {QRect(QPoint(v.tabelx, kop), QPoint(v.scheidingx, v.bladboven)),
                                QRect(QPoint(v.scheidingx, kop), QPoint(v.tabelrechts, v.bladboven)),
                                QRect(QPoint(v.tabelx, v.bladboven), QPoint(v.scheidingx, v.bladonder)),
                                QRect(QPoint(v.scheidingx, v.bladboven), QPoint(v.tabelrechts, v.bladonder))};
        for (const ttekstvak& t : u.tabel) {
            bool incel = false;
            for (const QRect& c : cellen)
                incel = incel || c.contains(t.vak);
            if (!incel)
                return ::testing::AssertionFailure() << beschrijf(t) << " leaves its cell of the table";
        }
        const auto r = vrijetekst(u.tabel, u.vlak);
        if (!r)
            return r;
    }
    return vrijetekst(alles, u.vlak);
}

} // namespace pm::test
