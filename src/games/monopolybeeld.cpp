/*
 * Lays out and paints the board. bordindeling turns a width and height into the corners of the
 * squares, bordteksten adds fonts and text places measured for that layout, and the drawing
 * functions rely on both, so a new size needs the two computed again in that order. tekenbord
 * fills the whole image and so wipes counts and message; tekenposities puts the counts back. The
 * smaller functions fill a patch behind their text before they write.
 */
#include "games/monopolybeeld.h"

#include <QPainter>
#include <algorithm>

#include "core/format.h"
#include "core/tekstmaat.h"
#include "games/dobbelvlak.h"

namespace pm {

tbordindeling bordindeling(int W, int H)
{
    tbordindeling b;
    // Eleven squares a side with at least 10 pixels left over for the margins: a width of 560
    // gives U = 50 and MX = 5.
    b.U = std::max(0, (W - 10) / 11);
    b.V = std::max(0, (H - 10) / 11);
    b.MX = (W - 11 * b.U) / 2;
    b.MY = (H - 11 * b.V) / 2;
    // The corners run clockwise from Go at the top left: 10 is top right, 20 bottom right, 30
    // bottom left. The top row comes first because the right side and the bottom row take their x
    // from it.
    for (int i = 0; i <= 10; ++i)
        b.hoek[static_cast<std::size_t>(i)] = QPoint(b.MX + 1 + i * b.U, b.MY);
    for (int i = 11; i <= 19; ++i)
        b.hoek[static_cast<std::size_t>(i)] = QPoint(b.hoek[10].x(), b.MY + (i - 10) * b.V);
    for (int i = 0; i <= 10; ++i)
        b.hoek[static_cast<std::size_t>(30 - i)] = QPoint(b.hoek[static_cast<std::size_t>(i)].x(), b.MY + 10 * b.V);
    for (int i = 31; i <= 39; ++i)
        b.hoek[static_cast<std::size_t>(i)] = QPoint(b.MX, b.MY + (40 - i) * b.V);
    // Two pixels less than the pitch, which leaves the gap between neighbouring squares.
    b.u = b.U - 2;
    b.v = b.V - 2;
    b.melding = QRect(QPoint(3 * b.u, 7 * b.v), QPoint(8 * b.u, 8 * b.v));
    return b;
}

const std::array<QString, 4>& tellerlabels()
{
    static const std::array<QString, 4> l = {QStringLiteral("Number of turns"), QStringLiteral("Number of throws "),
                                             QStringLiteral("Number of positions"),
                                             QStringLiteral("Number of times past Go")};
    return l;
}

tbordteksten bordteksten(const tbordindeling& b, int W, int H, const ttekstmaat& maat)
{
    tbordteksten t;
    t.titel = QFont(QStringLiteral("Times New Roman"));
    t.teller = QFont(QStringLiteral("Arial"), 10);
    // "Small Fonts" was a small bitmap face; a 9-pixel sans-serif keeps the names as small.
    t.naam = QFont(QStringLiteral("Small Fonts"));
    t.naam.setStyleHint(QFont::SansSerif);
    t.naam.setPixelSize(9);
    const QString titel = QStringLiteral("Monopoly");
    t.titelgrootte = 12;
    t.titel.setPointSize(t.titelgrootte);
    // Grows the title in steps of 2 points until it is about eight squares wide. The bound of 400
    // ends the loop when the measured width never gets there.
    while (maat.breedte(t.titel, titel) < 8 * (b.u + 1) && t.titelgrootte < 400) {
        t.titelgrootte += 2;
        t.titel.setPointSize(t.titelgrootte);
    }
    t.titelplek = QPoint(W / 2 - maat.breedte(t.titel, titel) / 2, H / 2 - maat.hoogte(t.titel) / 2);
    t.regelhoogte = maat.hoogte(t.teller);
    t.naamhoogte = maat.hoogte(t.naam);
    int breedst = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The labels start at the left edge of column 6, level with square 12, and go down one
        // line each.
        t.labelplek[i] = QPoint(b.hoek[6].x(), b.hoek[12].y() + static_cast<int>(i) * t.regelhoogte);
        breedst = std::max(breedst, maat.breedte(t.teller, tellerlabels()[i]));
    }
    // The numbers start after the widest label, so they line up in one column.
    t.tellerx = b.hoek[6].x() + breedst;
    return t;
}

namespace {

QRect telvak(const tbordindeling& b, const tbordteksten& t, int i)
{
    const QPoint h = b.hoek[static_cast<std::size_t>(i)];
    return QRect(QPoint(h.x() + 1, h.y() + b.v - t.naamhoogte - 4), QPoint(h.x() + b.u - 2, h.y() + b.v - 2));
}

void tekst(QPainter& p, QPoint linksboven, const QString& s)
{
    // drawText places the baseline, so the ascent is added to make the point the top left. It uses
    // the painter's current font, which must be set beforehand.
    p.drawText(QPoint(linksboven.x(), linksboven.y() + p.fontMetrics().ascent()), s);
}

} // namespace

void tekenbord(QImage& beeld, const tbordindeling& b, const tbordteksten& t)
{
    beeld.fill(bordkleur);
    QPainter p(&beeld);
    p.setFont(t.naam);
    const QFontMetrics fm = p.fontMetrics();
    for (int i = 0; i < monopolyvelden; ++i) {
        const tmonopolyveld& veld = monopolybord()[static_cast<std::size_t>(i)];
        const QPoint h = b.hoek[static_cast<std::size_t>(i)];
        p.fillRect(QRect(h, QSize(b.u, b.v)), QColor::fromRgb(veld.kleur));
        p.setPen(Qt::black);
        // Keeps a long name from running into the next square.
        p.setClipRect(QRect(h, QSize(b.u, b.v)));
        const QString heel = veld.naam + veld.suffix;
        const int w = fm.horizontalAdvance(heel);
        // With u = 48 a name of up to 45 pixels goes centred on one line. A wider one is split,
        // with the suffix at the right of the second line, trimmed because its leading blank only
        // serves the joined form.
        if (w < b.u - 2) {
            tekst(p, QPoint(h.x() + (b.u - w) / 2, h.y() + 2), heel);
        } else {
            tekst(p, QPoint(h.x() + 1, h.y() + 2), veld.naam);
            const QString suffix = veld.suffix.trimmed();
            tekst(p, QPoint(h.x() + b.u - 3 - fm.horizontalAdvance(suffix), h.y() + 2 + fm.height()), suffix);
        }
        // Without this the next square's fill and, after the loop, the title would be clipped to
        // this square.
        p.setClipping(false);
    }
    p.setFont(t.titel);
    p.setPen(Qt::black);
    tekst(p, t.titelplek, QStringLiteral("Monopoly"));
    p.setFont(t.teller);
    for (std::size_t i = 0; i < 4; ++i)
        tekst(p, t.labelplek[i], tellerlabels()[i]);
}

void toonpunten(QPainter& p, const tbordindeling& b, const tbordteksten& t, const tmonopoly& m, int i, bool procenten)
{
    const tmonopolyveld& veld = monopolybord()[static_cast<std::size_t>(i)];
    // The square's own colour wipes the old number before the new one is centred at the bottom.
    p.fillRect(telvak(b, t, i), QColor::fromRgb(veld.kleur));
    p.setFont(t.teller);
    p.setPen(Qt::black);
    const QString s = m.punten(i, procenten);
    const QPoint h = b.hoek[static_cast<std::size_t>(i)];
    const int midden = h.x() + b.u / 2;
    tekst(p, QPoint(midden - p.fontMetrics().horizontalAdvance(s) / 2, h.y() + b.v - p.fontMetrics().height() - 2), s);
}

void tekentellers(QPainter& p, const tbordteksten& t, const tmonopoly& m)
{
    p.setFont(t.teller);
    p.setPen(Qt::black);
    // In the order of tellerlabels, since both are reached by the same index.
    const std::int32_t waarden[4] = {m.beurten, m.worpen, m.posities, m.langsstart};
    for (std::size_t i = 0; i < 4; ++i) {
        const QString s = format(QStringLiteral(" %7d "), {waarden[i]});
        const QRect vak(QPoint(t.tellerx, t.labelplek[i].y()),
                        QSize(p.fontMetrics().horizontalAdvance(s), t.regelhoogte));
        p.fillRect(vak, bordkleur);
        tekst(p, vak.topLeft(), s);
    }
}

void tekenmelding(QPainter& p, const tbordindeling& b, const tbordteksten& t, const QString& melding)
{
    // Filled even for an empty message, which is how an old one disappears.
    p.fillRect(b.melding, bordkleur);
    if (melding.isEmpty())
        return;
    p.setFont(t.teller);
    p.setPen(Qt::black);
    tekst(p, b.melding.topLeft(), melding);
}

void tekenposities(QImage& beeld, const tbordindeling& b, const tbordteksten& t, const tmonopoly& m, bool procenten)
{
    QPainter p(&beeld);
    for (int i = 0; i < monopolyvelden; ++i)
        toonpunten(p, b, t, m, i, procenten);
    tekentellers(p, t, m);
}

// Draws a frame 3 pixels thick around the square in the given colour; no pixels are inverted. With
// the brush off, the name and count inside stay visible.
void inverteerpunt(QPainter& p, const tbordindeling& b, int i, const QColor& kleur)
{
    const QPoint h = b.hoek[static_cast<std::size_t>(i)];
    p.setPen(QPen(kleur, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(h.x() - 2, h.y() - 2), QPoint(h.x() + b.u, h.y() + b.v)));
}

QImage dobbelbeeld(int ogen, bool tweede)
{
    // Each die has its own colours, so the two can be told apart.
    return tweede ? dobbelvlak(ogen, QColor(255, 230, 0), Qt::black, bordkleur)
                  : dobbelvlak(ogen, QColor(0, 160, 160), Qt::white, bordkleur);
}

} // namespace pm
