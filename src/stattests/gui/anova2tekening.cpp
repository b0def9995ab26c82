// The plots of the fitted cell means of the two-way window.
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "core/assen.h"
#include "core/errors.h"
#include "platform/tcolor.h"
#include "stattests/anova2plot.h"
#include "stattests/gui/anova2form.h"

namespace pm {

namespace {

// Centred on (x, y) with the pen and brush the caller has set: the circle and the diamond reach 4
// pixels out, the square 3. The marker geen leaves only the connecting line to be seen.
void tekenmarker(QPainter& c, tanova2marker vorm, int x, int y)
{
    switch (vorm) {
    case tanova2marker::cirkel: c.drawEllipse(QPoint(x, y), 4, 4); break;
    case tanova2marker::vierkant: c.drawRect(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3))); break;
    case tanova2marker::ruit:
        c.drawPolygon(QPolygon({QPoint(x - 4, y), QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)}));
        break;
    case tanova2marker::geen: break;
    }
}

} // namespace

// Only draws; the numbers come ready from resultaat. plotbitmap and gemiddeldeas are shared by
// both paint boxes, so after a call they belong to the model drawn last.
bool Tanova2form::tekenmeans(bool metinteractie, tanovavlak* vlak)
{
    // An image without width or height is a null QImage that cannot be painted on, hence the
    // fallback size.
    const QSize maat = vlak->size().isEmpty() ? QSize(400, 300) : vlak->size();
    plotbitmap = QImage(maat, QImage::Format_RGB32);
    plotbitmap.fill(Qt::white);
    bool getekend = false;
    // Without numbers the fitted values were not computed: the picture stays white.
    if (metinteractie ? resultaat.metgeldig : resultaat.zondergeldig) {
        QPainter c(&plotbitmap);
        c.setPen(Qt::black);
        try {
            const QFontMetrics fm(c.font());
            const int th = fm.height();
            // The order matters: the axis is set up from the results first, because the width of
            // its labels goes into the layout, and the layout gives the positions used by
            // everything drawn below.
            anova2waardeas(resultaat, gemiddeldeas);
            const int labelbreedte = gemiddeldeas.labelbreedte(c);
            const bool lijnen = rijenlijnen != 0;
            const std::int32_t L = anova2posities(resultaat, lijnen);
            const tanova2indeling g = anova2layout(gemiddeldeas, maat.width(), maat.height(), th, labelbreedte, L);
            gemiddeldeas.teken(c, 1, 1, lijnen ? QStringLiteral("Mean rows") : QStringLiteral("Mean columns"));
            c.setFont(QFont());
            c.setPen(Qt::black);
            c.drawLine(g.links, g.onder, maat.width(), g.onder);
            for (std::int32_t k = 0; k < L; ++k) {
                const int x = g.posities[static_cast<std::size_t>(k)];
                c.drawLine(x, g.onder, x, g.onder + 5);
                const QString n = QString::number(k + 1);
                c.drawText(x - fm.horizontalAdvance(n) / 2, g.onder + 5 + fm.ascent(), n);
            }
            const std::int32_t lijnenaantal = anova2lijnen(resultaat, lijnen);
            for (std::int32_t m = 0; m < lijnenaantal; ++m) {
                QPoint vorige;
                for (std::int32_t k = 0; k < L; ++k) {
                    const QPoint punt(g.posities[static_cast<std::size_t>(k)],
                                      g.y(anova2waarde(resultaat, metinteractie, lijnen, m, k)));
                    // Colour follows the row class and marker shape the column class, whichever
                    // factor runs along the axis. Row 2, column 3 is m = 1, k = 2 with rows as
                    // lines and m = 2, k = 1 otherwise; both give colour 1 and marker 3.
                    const QColor kleur = tcolorToQColor(anova2kleur(lijnen ? m : k));
                    QPen pen(kleur, 2);
                    c.setPen(pen);
                    c.setBrush(lijnen && k >= 3 ? QColor(Qt::white) : kleur);
                    tekenmarker(c, anova2marker(lijnen ? k + 1 : m + 1), punt.x(), punt.y());
                    // The first point has no predecessor. For k = 1 the line runs back to the
                    // point of k = 0, whose marker is already drawn.
                    if (k > 0) {
                        c.setPen(QPen(lijnen ? kleur : QColor(Qt::black), 2));
                        c.drawLine(vorige, punt);
                    }
                    vorige = punt;
                }
            }
            c.setBrush(Qt::white);
            c.setPen(QPen(Qt::black, 1));
            const QString titel = lijnen ? QStringLiteral("Columns") : QStringLiteral("Rows");
            c.drawText((g.links + maat.width() - fm.horizontalAdvance(titel)) / 2, g.onder + th + 5 + fm.ascent(),
                       titel);
            // Reached only when every step succeeded; an exception caught below leaves it false.
            getekend = true;
        } catch (const FloatError&) {
        } catch (const RangeError&) {
        } catch (const std::out_of_range&) {
        }
    }
    // The painter has ended with its block. The paint box gets its own copy, so drawing the other
    // model into plotbitmap leaves this picture alone.
    vlak->scherm = plotbitmap.copy();
    return getekend;
}

void Tanova2form::PaintBox1Paint()
{
    tekenmeans(true, PaintBox1);
}

void Tanova2form::PaintBox2Paint()
{
    tekenmeans(false, PaintBox2);
}

} // namespace pm
