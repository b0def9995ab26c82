/*
 * Lays out selection trees as lists of nodes with finished coordinates, and paints such a list
 * into an image. maatboom fixes column width and row height; both layout routines then divide a
 * parent's vertical band evenly over its branches with smaller. tekentak goes depth first and also
 * collects the paths, while tekenlagen works out a node from its number within a level, so it can
 * stop at a budget. tekenboombeeld does no layout of its own beyond small offsets for the texts.
 */
#include "games/slimboom.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/tekstmaat.h"
#include "games/slim.h"
#include "platform/tcolor.h"

namespace pm {

tboommaat maatboom(const ttekstmaat& maat, const QFont& font, int k, std::int64_t bladeren, QSize box)
{
    tboommaat m;
    m.W = maat.breedte(font, QStringLiteral("WWWWWWWWWWWW"));
    if (static_cast<std::int64_t>(k + 1) * m.W > box.width())
        m.W = maat.breedte(font, QStringLiteral("WWW"));
    const int hh = maat.hoogte(font);
    m.H = 2 * hh;
    // Up to 1000 leaves the rows shrink towards the box height, but not below one text line;
    // larger trees keep the double height. With 20 leaves, a text height of 13 and a box of 400,
    // 26 becomes 400 / 22, rounded to 18.
    if (bladeren <= 1000 && bladeren * m.H > box.height()) {
        m.H = static_cast<int>(std::nearbyint(static_cast<long double>(box.height()) / (bladeren + 2)));
        if (hh > m.H)
            m.H = hh;
    }
    return m;
}

int geefkleur(const std::vector<std::int32_t>& pad, int i, int j)
{
    // The loop has no upper limit, so the caller must keep j below the number of free objects. For
    // pad 1 3, i = 2 and j = 1, object 0 uses up j, 1 is taken and 2 is returned.
    for (int o = 0;; ++o) {
        if (std::find(pad.begin(), pad.begin() + i, o) != pad.begin() + i)
            continue;
        if (j-- == 0)
            return o;
    }
}

namespace {

// The j-th of m branches of the band from t (bottom) to b (top); the first at the top.
void smaller(std::int64_t& t, std::int64_t& b, int j, int m)
{
    // Both edges are computed before t and b change. With t = 80, b = 20 and m = 3, branch 0 gets
    // b = 20 and t = 40.
    const std::int64_t y1 = (j * t + (m - j) * b) / m;
    const std::int64_t y2 = ((j + 1) * t + (m - j - 1) * b) / m;
    t = y2;
    b = y1;
}

} // namespace

theleboom tekentak(int n, int k, bool herhaling, tboommaat m, std::int64_t bladeren, int hh)
{
    theleboom boom;
    // One buffer is shared by the whole recursion: depth d overwrites entry d, and later entries
    // may be left over from earlier branches. That is why geefkleur looks at the first d entries
    // and knoop.pad copies d + 1.
    std::vector<std::int32_t> pad(static_cast<std::size_t>(k));
    int bladteller = 1;
    std::function<void(int, std::int64_t, std::int64_t, int)> tak = [&](int d, std::int64_t t, std::int64_t b, int x) {
        if (d == k) {
            boom.paden.push_back(pad);
            return;
        }
        const int takken = herhaling ? n : n - d;
        for (int j = 0; j < takken; ++j) {
            std::int64_t t2 = t, b2 = b;
            smaller(t2, b2, j, takken);
            tknoop knoop;
            knoop.niveau = d + 1;
            knoop.object = herhaling ? j : geefkleur(pad, d, j);
            pad[static_cast<std::size_t>(d)] = knoop.object;
            knoop.plek = QPoint(x + m.W, static_cast<int>((t2 + b2) / 2));
            knoop.van = QPoint(x, static_cast<int>((t + b) / 2));
            knoop.pad.assign(pad.begin(), pad.begin() + d + 1);
            if (d + 1 == k) {
                knoop.blad = true;
                knoop.label = QString::number(bladteller++);
                knoop.labelplek = QPoint(knoop.plek.x() + 10, knoop.plek.y() - hh / 2);
            }
            // Read before knoop is moved into the list. The 5 is the radius of the drawn disc, so
            // child lines start at its edge.
            const int volgende = knoop.plek.x() + 5;
            boom.knopen.push_back(std::move(knoop));
            tak(d + 1, t2, b2, volgende);
        }
    };
    tak(0, (bladeren + 1) * m.H, m.H, m.W / 2 + 5);
    return boom;
}

tboomlaag tekenlagen(int n, int k, bool herhaling, tboommaat m, std::int64_t bladeren, int x, std::int64_t budget,
                     int labeldx)
{
    tboomlaag laag;
    const auto takken = [&](int niveau) -> std::int64_t { return herhaling ? n : n - niveau; };
    for (int l = 1; l <= k; ++l) {
        // w[i]: the level-l nodes under one node of level i.
        std::vector<std::int64_t> w(static_cast<std::size_t>(l));
        w[l - 1] = 1;
        // w gives the place values for decoding a node number. With n = 3 without repetition,
        // level 2 has w = 2 1 and 6 nodes; number 3 splits into the digits 1 and 1, which gives
        // the path 1 2.
        for (int i = l - 2; i >= 0; --i)
            w[i] = w[i + 1] * takken(i + 1);
        const std::int64_t totaal = std::max<std::int64_t>(0, w[0] * takken(0));
        const int links = x + (l - 1) * m.W;
        for (std::int64_t nr = 0; nr < totaal; ++nr) {
            // The node that passes the budget is counted but not added to knopen.
            if (++laag.teller > budget) {
                laag.af = false;
                return laag;
            }
            tknoop knoop;
            knoop.niveau = l;
            std::int64_t rest = nr;
            std::int64_t t = (bladeren + 1) * m.H, b = m.H, oudert = t, ouderb = b;
            for (int i = 0; i < l; ++i) {
                const int cijfer = static_cast<int>(rest / w[i]);
                rest %= w[i];
                knoop.pad.push_back(herhaling ? cijfer : geefkleur(knoop.pad, i, cijfer));
                // Keeps the band from before the last split, whose middle is the parent's height.
                oudert = t;
                ouderb = b;
                smaller(t, b, cijfer, static_cast<int>(takken(i)));
            }
            knoop.object = knoop.pad.back();
            knoop.plek = QPoint(links + m.W, static_cast<int>((t + b) / 2));
            knoop.van = QPoint(links, static_cast<int>((oudert + ouderb) / 2));
            if (l == k) {
                knoop.blad = true;
                knoop.label = QString::number(laag.bladteller++);
                knoop.labelplek = QPoint(knoop.plek.x() + labeldx, knoop.plek.y() - 5);
            }
            laag.knopen.push_back(std::move(knoop));
        }
    }
    return laag;
}

QSize boomgrootte(int k, std::int64_t bladeren, tboommaat m)
{
    // Limited in 64 bits before narrowing, so a huge leaf count ends at 6000 pixels instead of
    // overflowing int.
    return {static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(k + 1) * m.W, 4000)),
            static_cast<int>(std::min<std::int64_t>((bladeren + 2) * m.H, 6000))};
}

void tekenboombeeld(QImage& beeld, const QFont& font, const std::vector<tknoop>& knopen, bool letters, QPoint wortel,
                    const QString& titel)
{
    beeld.fill(Qt::white);
    QPainter c(&beeld);
    QFont f = font;
    if (!titel.isEmpty()) {
        f.setPointSize(11);
        c.setFont(f);
        c.setPen(Qt::black);
        c.drawText(QRect(10, 10, beeld.width(), 40), Qt::AlignLeft | Qt::AlignTop, titel);
        // Nodes and labels use 8 points below a title; without a title the given font size is
        // kept.
        f.setPointSize(8);
    }
    c.setFont(f);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(Qt::black);
    c.setBrush(Qt::white);
    c.drawEllipse(QPoint(wortel.x(), wortel.y()), 5, 5);
    for (const tknoop& k : knopen) {
        c.setPen(Qt::black);
        c.drawLine(k.van, k.plek);
        if (letters) {
            c.drawText(QRect(k.plek.x() - 4, k.plek.y() - 5, 40, 40), Qt::AlignLeft | Qt::AlignTop,
                       objectletter(k.object));
        } else {
            const QColor kleur = objectkleur(k.object);
            c.setPen(kleur);
            c.setBrush(kleur);
            c.drawEllipse(k.plek, 5, 5);
            c.setBrush(Qt::white);
        }
        if (k.blad && !k.label.isEmpty()) {
            const QRect r = c.fontMetrics().boundingRect(k.label);
            const QRect vak(k.labelplek, QSize(r.width() + 2, c.fontMetrics().height()));
            c.fillRect(vak, k.zilver ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
            c.setPen(Qt::black);
            c.drawText(vak, Qt::AlignLeft | Qt::AlignTop, k.label);
        }
    }
}

} // namespace pm
