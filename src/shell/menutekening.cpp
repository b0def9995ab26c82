/*
 * Computes the tile menu's geometry for a client size and paints the menu from it. menulayout()
 * comes first: it returns the shared measures and writes the tiles' rectangles and text heights
 * into the model. tekenachtergrond() then renders the parts that do not react to hovering into an
 * image, and tekenvenster() copies that image and adds tiles, badges and the hovered tile's frame,
 * or the start screen. The painting functions take their positions from the same geometry and
 * model, so a new size needs a new layout and a new background before the next paint.
 */
#include "shell/menutekening.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/format.h"
#include "shell/menuplaatjes.h"

namespace pm {

namespace {

using namespace menukleur;

// Radius of the outline's corners, the same at every window size.
constexpr int boog = 42;

int tekstbreedte(const QFont& f, const QString& s)
{
    return QFontMetrics(f).horizontalAdvance(s);
}

// A one-letter text's height stands for the height of a line, as the layout measures it.
int teksthoogte(const QFont& f, const QString&)
{
    return QFontMetrics(f).height();
}

// Text with its cell's top-left corner at (x, y).
void tekstuit(QPainter& p, int x, int y, const QString& s)
{
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), s);
}

// A trechthoek's right and bottom lie just outside it, while a QRect built from two points
// includes both. {10, 20, 30, 40} becomes (10, 20) to (29, 39), which is 20 × 20 pixels.
QRect alsrect(const trechthoek& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void rondrechthoek(QPainter& p, const trechthoek& r)
{
    p.drawRoundedRect(alsrect(r), 5, 5);
}

// Qt's default pen bevels its joins; mitred ones keep their points at this thickness.
QPen dikkepen(const QColor& c, int breedte)
{
    QPen pen(c, breedte);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

struct thoek {
    // Tells on which side of the corner the arc's centre lies: 1 lower left, 2 upper left, 3 upper
    // right, 4 lower right. Corners that bend inwards use the same codes, so this is not always
    // the inside of the area.
    int soort;
    QPoint punt;
};

QPointF hoekmidden(const thoek& h)
{
    const int x = h.punt.x(), y = h.punt.y();
    switch (h.soort) {
    case 1: return QPointF(x - boog, y + boog);
    case 2: return QPointF(x - boog, y - boog);
    case 3: return QPointF(x + boog, y - boog);
    default: return QPointF(x + boog, y + boog);
    }
}

// Qt's angles count counter-clockwise with y upwards.
qreal hoekgraden(QPointF c, QPointF a)
{
    return std::atan2(-(a.y() - c.y()), a.x() - c.x()) * 180.0 / std::numbers::pi;
}

// The outline: edges stop `boog` pixels short of each corner, a quarter circle joins them.
QPainterPath omtrek(const tmenugeometrie& g)
{
    const int u = g.eenheid, W = g.W, H = g.H, ob = g.onderrand;
    // Clockwise on the screen, starting at the left end of the lower header edge. The outline
    // steps up at kopbreedte to make room for the title, and steps in at the bottom right to leave
    // the buttons their corner. Each soort must fit the directions of the corner's two edges, or
    // its arc bulges the wrong way.
    const std::array<thoek, 8> h = {{
        {4, {u / 2, 3 * u}},
        {2, {g.kopbreedte, 3 * u}},
        {4, {g.kopbreedte, u}},
        {1, {W - u / 2, u}},
        {2, {W - u / 2, H - 3 * u - ob}},
        {4, {W - g.knoppenbreedte, H - 3 * u - ob}},
        {2, {W - g.knoppenbreedte, H - u - ob}},
        {3, {u / 2, H - u - ob}},
    }};
    // Where each corner's arc starts and ends: the points `boog` along its two edges.
    auto naar = [&](int i, int j) {
        const QPointF a = h[std::size_t(i)].punt, b = h[std::size_t(j)].punt;
        const QPointF d = b - a;
        const qreal l = std::hypot(d.x(), d.y());
        // Two corners that coincide have no direction between them; the corner itself is returned
        // to avoid dividing by zero.
        return l == 0 ? a : a + d * (boog / l);
    };
    QPainterPath pad;
    for (int i = 0; i < 8; ++i) {
        // Adding 7 modulo 8 is one step back without a negative index for corner 0.
        const QPointF in = naar(i, (i + 7) % 8);
        const QPointF uit = naar(i, (i + 1) % 8);
        const QPointF c = hoekmidden(h[std::size_t(i)]);
        const qreal a0 = hoekgraden(c, in);
        qreal sweep = hoekgraden(c, uit) - a0;
        // Keeps the arc to the short quarter. 180 and -180 are the same direction, so a corner
        // running from -180 to 90 gives 270, which folds to -90. Outward corners turn by -90,
        // inward ones by +90.
        while (sweep > 180)
            sweep -= 360;
        while (sweep < -180)
            sweep += 360;
        if (i == 0)
            pad.moveTo(in);
        else
            pad.lineTo(in);
        // arcTo starts where the line has just ended; the last straight edge, back to corner 0,
        // comes from closeSubpath().
        pad.arcTo(QRectF(c.x() - boog, c.y() - boog, 2 * boog, 2 * boog), a0, sweep);
    }
    pad.closeSubpath();
    return pad;
}

// Rotates an offset about (x, y): b runs outwards along theta, a sideways from it. With theta at
// 90 degrees, a = 4 and b = 41 give (x + 4, y + 41), since y grows downwards.
QPoint sterpunt(int x, int y, int a, int b, double theta)
{
    return QPoint(afronden(x + a * std::sin(theta) + b * std::cos(theta)),
                  afronden(y - a * std::cos(theta) + b * std::sin(theta)));
}

// Repeats the offsets at six corners, 60 degrees apart, beginning at the bottom and going
// clockwise. The offsets must run from positive to negative a, in the direction of travel, or the
// outline crosses itself. Three offsets give 18 points.
template <std::size_t N> QPolygon sterveelhoek(int x, int y, const std::array<std::pair<int, int>, N>& offsets)
{
    QPolygon poly;
    for (int k = 0; k <= 5; ++k) {
        const double theta = (2 * k + 3) * std::numbers::pi / 6;
        for (const auto& [a, b] : offsets)
            poly << sterpunt(x, y, a, b, theta);
    }
    return poly;
}

void vulveelhoek(QPainter& p, const QPolygon& poly, const QColor& vul, const QColor& rand)
{
    p.setPen(QPen(rand, 1));
    p.setBrush(vul);
    p.drawPolygon(poly);
}

bool tweekolommen(const tmenumodel& m)
{
    return !m.weinigtegels;
}

void tekenknoppen(QPainter& p, const tmenumodel& model, const tmenugeometrie& g)
{
    const long double S = g.schaal;
    // Twice a rounded value plus one keeps the width odd; at a width of 1024 it is 9.
    p.setPen(dikkepen(oranje, 2 * afronden(4 * S) + 1));
    p.setBrush(wit);
    QFont f = menufont(afronden(10 * S), false);
    p.setFont(f);
    p.setPen(dikkepen(oranje, 2 * afronden(4 * S) + 1));
    static const std::array<const char*, 6> iconen = {"", "INFO", "VRAG", "PROFIEL", "", "STOPPEN"};
    static const std::array<const char*, 6> teksten = {"", "Info", "Help", "Profiles", "", "Stop"};
    const int hh = teksthoogte(f, QStringLiteral("h"));
    // Slot 0 of the arrays is a filler so that button numbers can serve as indexes.
    for (int k = 1; k <= 5; ++k) {
        if (!model.knopzichtbaar(k))
            continue;
        const trechthoek& v = g.knopvlak[std::size_t(k)];
        p.setPen(dikkepen(oranje, 2 * afronden(4 * S) + 1));
        p.setBrush(wit);
        rondrechthoek(p, v);
        // The main menu button has no icon and uses the room for a second line of text.
        if (k != knopHoofdmenu) {
            const QImage icoon = knopicoon(QString::fromLatin1(iconen[std::size_t(k)]));
            if (!icoon.isNull())
                p.drawImage(alsrect(g.icoonvlak[std::size_t(k)]), icoon);
        }
        p.setPen(blauw);
        auto midden = [&](const QString& s, int y) { tekstuit(p, (v.left + v.right - tekstbreedte(f, s)) / 2, y, s); };
        if (k == knopHoofdmenu) {
            // Starts one line higher than the other captions, so "menu" ends up level with "Info"
            // and "Stop": (5 * hh) / 2 - hh equals (3 * hh) / 2.
            const int y = v.bottom - (5 * hh) / 2;
            midden(QStringLiteral("Main"), y);
            midden(QStringLiteral("menu"), y + hh);
        } else {
            midden(QString::fromLatin1(teksten[std::size_t(k)]), v.bottom - (3 * hh) / 2);
        }
    }
}

} // namespace

int afronden(long double x)
{
    return static_cast<int>(roundHalfEven(x));
}

// Adding 36, half of 72, rounds to the nearest pixel: 10 points give 996 / 72 = 13. The lower
// bound of 1 matters for very narrow windows, where scaled sizes round to 0 and Qt accepts no
// pixel size of 0.
QFont menufont(int punten, bool vet)
{
    // A 96-dpi screen: MulDiv(points, 96, 72).
    return menufontpixels(std::max(1, (punten * 96 + 36) / 72), vet);
}

QFont menufontpixels(int pixels, bool vet)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, pixels));
    f.setBold(vet);
    return f;
}

tstarttekst starttekst()
{
    return {QStringLiteral("Statistics"), QStringLiteral("Teaching"), QStringLiteral("for"), QStringLiteral("Schools")};
}

// Puts a space before every letter but the first, so the spaced-out word has none at its end.
QString makerregel()
{
    QString s;
    for (QChar c : QStringLiteral("courseware")) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += c;
    }
    return s;
}

// Nearly everything derives from u, a twentieth of the width, and from S, the width relative to
// 1024. Order counts: row centres use h before it may be reduced, tile rectangles use it
// afterwards, and the font search needs the finished rectangles. At 1024 × 768 on level 0, u, s
// and h all come out as 51.
tmenugeometrie menulayout(tmenumodel& model, int W, int H, int schermbreedte)
{
    tmenugeometrie g;
    g.W = W;
    g.H = H;
    g.schaaly = static_cast<long double>(H) / 768;
    g.schaal = static_cast<long double>(W) / 1024;
    const long double S = g.schaal;
    g.marge = afronden(4 * S);
    const int u = W / 20;
    g.eenheid = u;
    g.midden = W / 2;
    const int m = g.midden;
    g.onderrand = model.niveau < 0 ? u / 2 : 0;
    const int ob = g.onderrand;

    int kop = afronden(40 * S);
    if (model.niveau < 0)
        while (kop > 1 && tekstbreedte(menufont(kop), QStringLiteral("Quorvel")) > schermbreedte / 3)
            --kop;
    // Where the outline steps up beside the product line. From level 0 upwards the text is
    // measured here at 40 points but drawn at 35, which leaves some room.
    g.kopbreedte = tekstbreedte(menufont(kop), model.productregel) + u + 2 * (u / 3);

    const int t = teksthoogte(menufont(afronden(14 * S)), QStringLiteral("h"));
    // The height left after 3u above, 3u below and four tile heights, spread over five gaps.
    int s = (H - ob - 3 * u - 3 * u - 4 * u) / 5;
    int h = u;
    // In a low window the tiles give up height to the gaps. At 1024 × 520 s is 2, so h drops from
    // 51 to 50 and s is worked out again from the new h.
    if (s < 3) {
        h = u + s - 3;
        s = (H - ob - 6 * u - 4 * h) / 5;
    }
    for (int i = 1; i <= 5; ++i) {
        // In two columns, row centres lie s + h apart: 229, 331 and so on at 1024 × 768. With few
        // tiles the distance is four thirds of that: 263, 399, 535.
        g.rijmidden[std::size_t(i)] = tweekolommen(model) ? 3 * u + i * s + (i - 1) * h + u / 2
                                                          : ((4 * i + 1) * s + 4 * (i - 1) * h) / 3 + 3 * u + u / 2;
    }
    // Rows less than 20 pixels apart get thinner tiles. The centres are already fixed, so only the
    // tiles shrink and each gap gains 10.
    if (g.rijmidden[1] + h + 20 > g.rijmidden[2])
        h -= 10;
    g.rijafstand = s;
    g.tegelhoogte = h;

    const int b = 5 * u / 4;
    const int gat = u / 3;
    g.knopzijde = b;
    g.knopgat = gat;
    // The width is counted with knopaantal() while the loop below places buttons by
    // knopzichtbaar(); the step in the outline fits the buttons only as long as the two agree.
    g.knoppenbreedte = u + model.knopaantal() * (b + gat) + gat;
    const int shoogte = teksthoogte(menufont(afronden(10 * S), false), QStringLiteral("s"));
    int x2 = W - u;
    // From right to left, moving x2 only for a visible button, so a hidden one leaves no hole. At
    // 1024 with u = 51 the first ends at 973 and the next at 893.
    for (int k = 5; k >= 1; --k) {
        if (model.knopzichtbaar(k)) {
            const trechthoek v{x2 - b, H - u - b - ob, x2, H - u - ob};
            g.knopvlak[std::size_t(k)] = v;
            const int cx = (v.left + v.right) / 2;
            // Centres the icon in what remains above one line of caption. The 22-pixel box matches
            // the image size of knopicoon(), so it is drawn unscaled.
            const int cy = (v.top + v.bottom - shoogte) / 2;
            g.icoonvlak[std::size_t(k)] = {cx - 11, cy - 11, cx + 11, cy + 11};
            x2 -= b + gat;
        } else {
            g.knopvlak[std::size_t(k)] = {};
            g.icoonvlak[std::size_t(k)] = {};
        }
    }

    for (int i = 1; i <= 10; ++i) {
        auto& tg = model.tegels[std::size_t(i)];
        // Slots 1 to 5 form the left column and 6 to 10 the right one, so slot 7 is in row 2.
        const int r = (i - 1) % 5 + 1;
        const int top = g.rijmidden[std::size_t(r)] - h / 2;
        const int bottom = g.rijmidden[std::size_t(r)] + h / 2;
        if (!tweekolommen(model)) {
            // With few tiles only the first three slots get a rectangle, in one centred column;
            // the others are emptied.
            if (i <= 3)
                tg.vlak = {m - (W - m - u) / 2, top, m + (W - m - u) / 2, bottom};
            else
                tg.vlak = {};
        } else if (i <= 5) {
            tg.vlak = {2 * u, top, m - u, bottom};
        } else {
            tg.vlak = {m + u + 1, top, W - 2 * u, bottom};
        }
        tg.teksty = (tg.vlak.top + tg.vlak.bottom - t) / 2;
    }

    // One too large, because the search below lowers it before each try. When the search is
    // skipped, with few tiles or below level 0, the extra point stays.
    g.tegelfontgrootte = afronden(14 * S) + 1;
    // Looks for the largest font in which every visible text fits with 5 pixels to spare at the
    // far end. The first size is tried with a margin of u beside the badge, all smaller ones with
    // u / 2, the margin tekenrect() uses. For a left tile from 102 to 461 with u = 51, a text may
    // be 303 wide at the first try and 329 after that. The search stops at size 1 even if a text
    // is still too wide.
    if (tweekolommen(model) && model.niveau >= 0) {
        int e = u;
        for (;;) {
            if (g.tegelfontgrootte <= 1)
                break;
            --g.tegelfontgrootte;
            const QFont f = menufont(g.tegelfontgrootte);
            bool alles = true;
            for (int i = 1; i <= 10; ++i) {
                const auto& tg = model.tegels[std::size_t(i)];
                if (!tg.zichtbaar)
                    continue;
                const int w = tekstbreedte(f, tg.tekst);
                const bool past = i <= 5 ? tg.vlak.right - e - w >= tg.vlak.left + 5
                                         : tg.vlak.left + e + w <= tg.vlak.right - 5;
                alles = alles && past;
            }
            if (alles)
                break;
            if (e == u)
                e = u / 2;
        }
    }
    return g;
}

// The corner points are on a grid in which a size of 402 means one pixel per unit; (x, y) is the
// grid's origin. The painter's state is not restored: the caller gets it back with a thin black
// pen and a white brush.
void tekenlogo(QPainter& p, int x, int y, int grootte)
{
    const double k = grootte / 402.0;
    auto pt = [&](int a, int b) { return QPoint(x + afronden(k * a), y + afronden(k * b)); };
    auto veelhoek = [&](std::initializer_list<std::pair<int, int>> punten) {
        QPolygon poly;
        for (const auto& [a, b] : punten)
            poly << pt(a, b);
        return poly;
    };
    const QPolygon buiten = veelhoek({{10, 532}, {370, 532}, {190, 130}});
    const QPolygon binnen = veelhoek({{90, 472}, {290, 472}, {190, 249}});
    QPainterPath band;
    // Odd-even filling leaves the inner triangle open, so the orange becomes a band.
    band.setFillRule(Qt::OddEvenFill);
    band.addPolygon(buiten);
    band.addPolygon(binnen);
    p.fillPath(band, oranje);
    p.setPen(QPen(zwart, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(buiten);
    p.drawPolygon(binnen);
    p.setBrush(geel);
    const QPolygon geel1 = veelhoek({{90, 472}, {290, 472}, {262, 412}, {170, 412}, {217, 309}, {190, 249}});
    p.drawPolygon(geel1);
    p.drawPolygon(
        veelhoek({{216, 189}, {270, 70}, {450, 472}, {343, 472}, {316, 412}, {370, 412}, {270, 189}, {244, 249}}));
    p.drawPolygon(geel1);
    // The blue bands come after the orange one because they cross it and must lie on top.
    p.setBrush(lichtblauw);
    p.drawPolygon(
        veelhoek({{190, 10}, {10, 412}, {117, 412}, {144, 352}, {90, 352}, {190, 130}, {217, 189}, {244, 130}}));
    p.drawPolygon(veelhoek({{270, 189}, {370, 412}, {170, 412}, {198, 353}, {289, 350}, {244, 247}}));
    p.setBrush(wit);
}

// The order is fill, outline, buttons, then text, each painted over the one before. Below level 0
// it returns after the product name, without title or language line.
QImage tekenachtergrond(const tmenumodel& model, const tmenugeometrie& g)
{
    // An image of zero width or height would be null, and a painter cannot draw on that.
    QImage beeld(std::max(1, g.W), std::max(1, g.H), QImage::Format_RGB32);
    beeld.fill(lichtblauw);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const long double S = g.schaal;
    const int u = g.eenheid, W = g.W, H = g.H, ob = g.onderrand;

    // Outside the outline white, and the outline itself white: a light-blue area with rounded
    // corners on white.
    const QPainterPath pad = omtrek(g);
    QPainterPath buiten;
    buiten.addRect(QRectF(0, 0, W, H));
    p.fillPath(buiten.subtracted(pad), wit);
    p.strokePath(pad, dikkepen(wit, 2 * afronden(6 * S) + 1));

    tekenknoppen(p, model, g);

    // onderrand is nonzero only below level 0, so this also decides whether the logo and maker
    // line appear.
    if (ob > 0) {
        p.fillRect(QRect(0, H - ob, W, ob), wit);
        tekenlogo(p, u, H - (3 * u) / 2, u);
        const int x0 = afronden(g.schaaly * 36800 / 359) + u + 30;
        p.setPen(navy);
        p.setFont(menufontpixels(u / 2, true));
        tekstuit(p, x0, H - u - 5, makerregel());
        // With u below 10 this size is zero or negative; menufontpixels() raises it to 1.
        QFont f = menufontpixels(u / 2 - 4, false);
        f.setItalic(true);
        p.setFont(f);
        tekstuit(p, x0, H - u / 2 - 5, QStringLiteral("for math education"));
    }

    p.setPen(navy);
    if (model.niveau < 0) {
        const QFont f = menufont(afronden(40 * S));
        p.setFont(f);
        tekstuit(p, u + 3, (5 * u) / 2 - teksthoogte(f, QStringLiteral("H")) + 3, QStringLiteral("Quorvel +"));
        return beeld;
    }
    const int grootte = afronden(35 * S);
    const QFont f = menufont(grootte);
    const int hH = teksthoogte(f, QStringLiteral("H"));
    p.setFont(f);
    // This level has its own heading, with a smaller line above it, instead of the product line.
    if (model.niveau == 15000) {
        tekstuit(p, u + 3, (5 * u) / 2 - hH + 3, QStringLiteral("Pellimor"));
        p.setFont(menufont(grootte / 2));
        tekstuit(p, u + 5, u / 2, QStringLiteral("Beta version tarnwick"));
    } else {
        tekstuit(p, u + 3, (5 * u) / 2 + 5 - hH + 3, model.productregel);
    }
    p.setFont(menufont(10));
    tekstuit(p, u + 3, (5 * u) / 2 + 5 + 3, QStringLiteral("English version"));

    int titelgrootte = grootte;
    QFont tf = menufont(titelgrootte);
    // Centred in the window, but never starting left of the outline's step plus a margin. x is
    // fixed at the full font size, and the title then shrinks until it fits to the right of it.
    // With kopbreedte 400 and u = 51 in a 1024 window, x is at least 454, and from there 499
    // pixels remain.
    const int x = std::max((W - tekstbreedte(tf, model.titel)) / 2 + 3, g.kopbreedte + u + 3);
    while (titelgrootte > 1 && tekstbreedte(tf, model.titel) > W - x - 20 - u)
        tf = menufont(--titelgrootte);
    p.setFont(tf);
    tekstuit(p, x, 2 * u - teksthoogte(tf, QStringLiteral("H")) / 2 + 3, model.titel);
    return beeld;
}

// Besides drawing, it stores the text's x position in the model, which is why the model is not
// const. The font size, rectangle and teksty must already come from menulayout().
void tekenrect(QPainter& p, tmenumodel& model, const tmenugeometrie& g, int slot)
{
    auto& t = model.tegels[std::size_t(slot)];
    if (!t.zichtbaar)
        return;
    p.setPen(dikkepen(oranje, 2 * afronden(4 * g.schaal) + 1));
    p.setBrush(t.actief ? wit : lichtblauw);
    rondrechthoek(p, t.vlak);
    const QFont f = menufont(g.tegelfontgrootte);
    p.setFont(f);
    p.setPen(zwart);
    const int w = tekstbreedte(f, t.tekst);
    if (model.weinigtegels)
        t.tekstx = (t.vlak.left + t.vlak.right - w) / 2;
    else if (slot <= 5)
        t.tekstx = t.vlak.right - g.eenheid / 2 - w;
    else
        t.tekstx = t.vlak.left + g.eenheid / 2;
    tekstuit(p, t.tekstx, t.teksty, t.tekst);
}

// Paints a larger badge in the ring colour and the face over it, so the ring is what stays
// visible. At a width of 1024 R is 31 and Q is 41. The middle offset of each corner lies further
// in, which notches the point.
void tekenster(QPainter& p, int x, int y, int R, const QColor& ring, const QColor& vlak, long double schaal)
{
    const int Q = R + afronden(10 * schaal);
    vulveelhoek(p, sterveelhoek<3>(x, y, {{{4, Q}, {0, Q - 5}, {-4, Q}}}), ring, ring);
    vulveelhoek(p, sterveelhoek<3>(x, y, {{{4, R}, {0, R - 8}, {-4, R}}}), vlak, ring);
}

// The start screen's badge: broader corners, a ring of a fixed 15 pixels and a blue symbol. soort
// 2 gives a circle, 3 a triangle pointing right, 4 a square; other values leave the face empty.
void tekenster2(QPainter& p, int x, int y, int R, const QColor& ring, const QColor& vlak, int soort)
{
    vulveelhoek(p, sterveelhoek<5>(x, y, {{{12, R}, {3, R - 3}, {0, R - 8}, {-3, R - 3}, {-12, R}}}), ring, ring);
    vulveelhoek(p, sterveelhoek<5>(x, y, {{{12, R - 15}, {3, R - 18}, {0, R - 23}, {-3, R - 18}, {-12, R - 15}}}), vlak,
                ring);
    p.setPen(QPen(blauw, 2));
    p.setBrush(Qt::NoBrush);
    const QRect vierkant(QPoint(x - R / 2, y - R / 2), QPoint(x + R / 2 - 1, y + R / 2 - 1));
    if (soort == 2)
        p.drawEllipse(vierkant);
    else if (soort == 3)
        p.drawPolygon(QPolygon(
            {QPoint(x - R / 3, y - (2 * R) / 3), QPoint(x + (2 * R) / 3, y), QPoint(x - R / 3, y + (2 * R) / 3)}));
    else if (soort == 4)
        p.drawRect(vierkant);
    p.setBrush(Qt::SolidPattern);
}

// In two columns both tiles of a row share one badge, and it takes its colour from the slot passed
// in. With few tiles a badge stands on either side of the tile instead. The tile is drawn last,
// over the badges.
void tekenstar(QPainter& p, tmenumodel& model, const tmenugeometrie& g, int slot)
{
    const int r = (slot - 1) % 5 + 1;
    const int R = (2 * g.eenheid) / 3 - 3;
    const auto& t = model.tegels[std::size_t(slot)];
    const QColor vlak = t.actief ? wit : lichtblauw;
    const int y = g.rijmidden[std::size_t(r)];
    if (!model.weinigtegels) {
        tekenster(p, g.midden, y, R, oranje, vlak, g.schaal);
    } else {
        tekenster(p, t.vlak.left - g.eenheid, y, R, oranje, vlak, g.schaal);
        tekenster(p, t.vlak.right + g.eenheid, y, R, oranje, vlak, g.schaal);
    }
    tekenrect(p, model, g, slot);
}

trechthoek rijgebied(const tmenumodel& model, const tmenugeometrie& g, int slot)
{
    const int r = (slot - 1) % 5 + 1;
    // Repeats the outer radius from tekenstar() and tekenster(), plus 4 pixels to spare; change
    // those and this must follow, or a partial repaint leaves traces. For row 1 at 1024 × 768, Q
    // is 45 and the area is {94, 184, 930, 274}.
    const int Q = (2 * g.eenheid) / 3 - 3 + afronden(10 * g.schaal) + 4;
    const int y = g.rijmidden[std::size_t(r)];
    const int boven = std::min(y - Q, y - 16);
    const int onder = std::max(y + Q, y + 16);
    if (model.weinigtegels) {
        const auto& t = model.tegels[std::size_t(slot)];
        return {t.vlak.left - g.eenheid - Q, std::min(boven, t.vlak.top - 8), t.vlak.right + g.eenheid + Q,
                std::max(onder, t.vlak.bottom + 8)};
    }
    return {2 * g.eenheid - 8, std::min(boven, y - g.tegelhoogte / 2 - 8), g.W - 2 * g.eenheid + 8,
            std::max(onder, y + g.tegelhoogte / 2 + 8)};
}

void play(QPainter& p, const tmenumodel& model, const tmenugeometrie& g)
{
    const int n = model.actieftegel;
    if (n < 1 || n > 10)
        return;
    const int r = (n - 1) % 5 + 1;
    const auto& t = model.tegels[std::size_t(n)];
    // stap is used as an index unchecked, so the model has to keep it within the list of pictures.
    const QImage links = menuplaatje(t.plaatje[std::size_t(model.stap)]);
    // Half of 32, here and in the x positions below, centres the frame on the badge.
    const int y = g.rijmidden[std::size_t(r)] - 16;
    if (!model.weinigtegels) {
        if (!links.isNull())
            p.drawImage(g.midden - 16, y, links);
        return;
    }
    const QString rechtsnaam = t.plaatjerechts[std::size_t(model.stap)];
    // Without a name of its own the right badge repeats the left picture. A name that has no
    // picture leaves the right badge bare.
    const QImage rechts = rechtsnaam.isEmpty() ? links : menuplaatje(rechtsnaam);
    if (!links.isNull())
        p.drawImage(t.vlak.left - g.eenheid - 16, y, links);
    if (!rechts.isNull())
        p.drawImage(t.vlak.right + g.eenheid - 16, y, rechts);
}

namespace {

void startscherm(QPainter& p, const tmenugeometrie& g)
{
    const int u = g.eenheid;
    const int t12 = teksthoogte(menufont(12), QStringLiteral("h"));
    // The badges stand in two staggered columns, at 1, 2, 3 and 4 times d below u. With H = 768
    // and u = 51, d is 118.
    const int d = (g.H - (7 * u) / 2) / 5;
    const int R = (5 * u) / 4;
    tekenster2(p, 10 * u, u + 2 * d, R, oranje, lichtblauw, 1);
    tekenster2(p, 10 * u, u + 4 * d, R, oranje, lichtblauw, 2);
    tekenster2(p, 15 * u, u + d, R, oranje, lichtblauw, 3);
    tekenster2(p, 15 * u, u + 3 * d, R, oranje, lichtblauw, 4);

    const int grootte = afronden(21 * g.schaal);
    const QFont gewoon = menufont(grootte);
    const QFont groot = menufont(grootte + 5);
    const int y1 = u + 2 * d - t12 / 2;
    const int y2 = u + 3 * d - t12 / 2;
    const tstarttekst tekst = starttekst();
    int x = 2 * u + 1;
    const int xbegin = x;
    for (const QString& woord : {tekst.woord1, tekst.woord2}) {
        if (x != xbegin)
            x += tekstbreedte(gewoon, QStringLiteral(" "));
        p.setFont(groot);
        p.setPen(oranje);
        // tekstuit() adds the font's own ascent, so subtracting the difference puts both fonts on
        // one baseline; the further 5 lifts the capital slightly above it.
        tekstuit(p, x, y1 - 5 - (QFontMetrics(groot).ascent() - QFontMetrics(gewoon).ascent()), woord.left(1));
        x += tekstbreedte(groot, woord.left(1));
        p.setFont(gewoon);
        p.setPen(zwart);
        tekstuit(p, x, y1, woord.mid(1));
        x += tekstbreedte(gewoon, woord.mid(1));
    }
    // Measured wholly in the ordinary font, so the linking word is centred on a width that leaves
    // out the larger capitals.
    const int regel1 = tekstbreedte(gewoon, tekst.woord1 + QLatin1Char(' ') + tekst.woord2);
    p.setFont(gewoon);
    p.setPen(zwart);
    tekstuit(p, 2 * u + (regel1 - tekstbreedte(gewoon, tekst.verbinding)) / 2, (y1 + y2) / 2, tekst.verbinding);
    tekstuit(p, 2 * u, y2, tekst.rest);
}

} // namespace

void tekenvenster(QPainter& p, tmenumodel& model, const tmenugeometrie& g, const QImage& achtergrond, bool metframe)
{
    p.drawImage(0, 0, achtergrond);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= 10; ++i)
        if (!model.tegels[std::size_t(i)].zichtbaar)
            model.tegels[std::size_t(i)].vlak = {};
    if (model.niveau == -2) {
        startscherm(p, g);
        return;
    }
    for (int i = 1; i <= 10; ++i)
        tekenrect(p, model, g, i);
    // A row gets its badge if either of its tiles is visible. The left slot is passed, and if that
    // one is hidden only the badge appears.
    for (int r = 1; r <= 5; ++r)
        if (model.tegels[std::size_t(r)].zichtbaar || model.tegels[std::size_t(r + 5)].zichtbaar)
            tekenstar(p, model, g, r);
    // The hovered tile's badge was drawn white when its hover began; a repaint keeps it so.
    if (model.actieftegel > 0)
        tekenstar(p, model, g, model.actieftegel);
    // Last, because the frame lies on top of the badge.
    if (metframe)
        play(p, model, g);
}

} // namespace pm
