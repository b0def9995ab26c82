// The dot graph of the one-way window and its output to the rich-text window.
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QTabWidget>

#include "core/assen.h"
#include "core/errors.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "output/gui/richviewform.h"
#include "output/tabel.h"
#include "platform/tcolor.h"
#include "stattests/anovaplot.h"
#include "stattests/anovatekst.h"
#include "stattests/gui/anovaform.h"

namespace pm {

namespace {

// A TColor has blue in its high byte and red in its low byte, so 0xFF0000 is blue here;
// tcolorToQColor has to turn it round before Qt draws with it.
constexpr TColor blauw = 0xFF0000;
constexpr TColor groen = 0x008000;

// Builds one output table by asking the form for its cell texts through the member pointer cel, so
// the output takes its texts from the same cell functions as the form.
ttabel maaktabel(const TANOVAform& f, QString (TANOVAform::*cel)(int, int) const, int kolommen, int rijen,
                 const QString& titel, std::uint8_t (*uitlijning)(int rij, int kolom))
{
    ttabel t(rijen, kolommen);
    t.titel = titel;
    t.raster = true;
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            tinfo& c = t.cel(r, k);
            // The cell functions take column first and row second, whereas t.cel and uitlijning
            // take the row first; swapping them here would transpose the table.
            c.tekst = (f.*cel)(k, r);
            c.uitlijning = uitlijning(r, k);
        }
    return t;
}

} // namespace

// Draws the graph into uitvoerbitmap and returns true only when it was finished. The bitmap is
// replaced before anything can fail, so after false it holds the plain background or the part
// drawn so far.
bool TANOVAform::tekenanova()
{
    const QSize maat = PaintBox1->size().isEmpty() ? QSize(740, 360) : PaintBox1->size();
    uitvoerbitmap = QImage(maat, QImage::Format_RGB32);
    QPainter c(&uitvoerbitmap);
    c.fillRect(uitvoerbitmap.rect(), knopvlak());
    if (!resultaatgeldig || !uitkomstvariabele)
        return false;
    try {
        const QFontMetrics fm(c.font());
        const int th = fm.height();
        // The axis has to be set up from the result before its label width is measured, because
        // the layout g starts from that width.
        anovawaardeas(resultaat, waardeas);
        const int labelbreedte = waardeas.labelbreedte(c);
        const tanovagrafiek g = anovaindeling(resultaat, waardeas,
                                              PaintBox1->width() > 0 ? PaintBox1->width() : maat.width(), maat.height(),
                                              th, labelbreedte, fm.horizontalAdvance(QStringLiteral("W")));
        c.setPen(Qt::black);
        waardeas.teken(c, 1, 1, uitkomstvariabele->naam);
        c.setFont(QFont());

        const std::int32_t k = resultaat.aantalgroepen;
        // The counters restart at zero with each drawing; kept from a former one, they would give
        // the points other positions at a repaint.
        puntentellers.assign(static_cast<std::size_t>(k), 0);
        // Height of the overall mean: a sum of 60 over 12 observations puts the dashed line at the
        // value 5.
        const std::int32_t yG = g.y(checked(resultaat.totaalsom / resultaat.aantalwaarnemingen, fpZeroDivide));
        for (std::int32_t i = 0; i < k; ++i) {
            const tanovagroep& s = resultaat.statistiek[static_cast<std::size_t>(i)];
            if (s.aantal <= 0)
                continue;
            c.setPen(tcolorToQColor(blauw));
            const int y = g.y(s.gemiddelde);
            c.drawLine(g.lijnlinks(i), y, g.lijnrechts(i), y);
            c.setPen(Qt::black);
            const QString titel = resultaat.titels.value(i);
            // drawText wants the baseline, so the ascent is added to the top of the text line.
            // With a height of 360, th 16 and an ascent of 13 the baseline is 360 - 32 + 13 = 341.
            c.drawText(g.titellinks(i, fm.horizontalAdvance(titel)), maat.height() - 2 * th + fm.ascent(), titel);
        }
        QPen streep(Qt::black);
        streep.setStyle(Qt::DashLine);
        c.setPen(streep);
        c.drawLine(g.lijnlinks(0), yG, g.links + k * g.w, yG);
        c.setPen(Qt::black);
        c.setBrush(knopvlak());
        for (const tanovawaarneming& w : resultaat.waarnemingen) {
            const std::int32_t groep = w.groep;
            // Raised before use, so the first point of a group gets n = 1. A group number outside
            // 0..k-1 makes at() throw, which ends the drawing with false.
            const std::int32_t n = ++puntentellers.at(static_cast<std::size_t>(groep));
            const int x = g.x(groep, n);
            const int y = g.y(w.waarde);
            c.setPen(Qt::black);
            // Both corners belong to the rectangle: x = 100 gives 97 to 103, seven pixels with the
            // point in the middle.
            c.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
            c.setPen(tcolorToQColor(groen));
            // The green line runs from the observation to the mean of its own group, so its length
            // shows the deviation within the group.
            c.drawLine(x, y, x, g.y(resultaat.statistiek[static_cast<std::size_t>(groep)].gemiddelde));
        }
        return true;
    } catch (const FloatError&) {
        return false;
    } catch (const RangeError&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
}

void TANOVAform::PaintBox1Paint()
{
    // After a failed drawing the paint box keeps its former picture, since scherm is replaced only
    // on success.
    if (tekenanova())
        PaintBox1->scherm = uitvoerbitmap.copy();
}

void TANOVAform::BitBtn4Click()
{
    if (!uitkomstvariabele || !set_ || !set_->indeling1 || !richviewform)
        return;
    richviewform->show();
    richviewform->zendlijst({QStringLiteral("Variable  ") + uitkomstvariabele->naam});
    auto gecentreerd = [](int, int) -> std::uint8_t { return uitlijninggecentreerd; };
    auto links = [](int, int) -> std::uint8_t { return uitlijninglinks; };
    // The header row is tested first, so the corner cell is aligned right like the rest of that
    // row.
    auto deelgroepen = [](int rij, int kolom) -> std::uint8_t {
        return rij == 0 ? uitlijningrechts : kolom == 0 ? uitlijninglinks : uitlijninggecentreerd;
    };
    const int k = resultaat.aantalgroepen;
    ttabel tabellen[] = {
        maaktabel(*this, &TANOVAform::geefcel5, 4, 2, Label4->text(), gecentreerd),
        maaktabel(*this, &TANOVAform::geefcel, 6, 4, Label1->text(), gecentreerd),
        maaktabel(*this, &TANOVAform::geefcel4, 3, static_cast<int>(resultaat.paren.size()) + 1,
                  PageControl1->tabText(3), links),
        maaktabel(*this, &TANOVAform::geefcel6, resultaat.aantaldeelgroepen + 1, k + 1, Label6->text(), deelgroepen),
        maaktabel(*this, &TANOVAform::geefcel2, 3, k + 1, Label2->text(), links),
    };
    for (ttabel& t : tabellen)
        richviewform->zendtabel(t);
    if (resultaat.kwgeldig)
        richviewform->zendlijst(kwuitvoerregels(resultaat));
    // As far as it was drawn, when the drawing failed.
    tekenanova();
    richviewform->zendplaatje(uitvoerbitmap);
}

} // namespace pm
