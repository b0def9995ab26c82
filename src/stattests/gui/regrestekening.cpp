// The plot of the regression window: scatter plot, curves, bands, residual plot, the best-line
// exercise and the point labels. Geometry comes from stattests/regressieplot.h.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/plotten.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/random.h"
#include "stattests/gui/regresform.h"
#include "stattests/regressietekst.h"

namespace pm {

namespace {

// TColor keeps blue in the high byte and red in the low byte, so 0x0000FF is red and 0xFFFF00 is
// aqua. QRgb has them the other way round, so these constants must pass through tcolorToQColor
// before Qt can use them.
constexpr TColor paars = 0x800080;
constexpr TColor rood = 0x0000FF;
constexpr TColor groen = 0x00FF00;
constexpr TColor aqua = 0xFFFF00;
constexpr TColor geel = 0x00FFFF;

// A curve point far outside the plot is drawn at a far pixel, which the clipping cuts off.
std::int32_t verpixel(const tpixelschaal& s, long double v)
{
    // NaN has to be stopped here, because std::clamp lets it through and converting it to an
    // integer is undefined.
    const long double p = s.s * v + s.o;
    if (std::isnan(p))
        throw FloatError(fpInvalidOp);
    // The clamp comes before the cast, since a value that does not fit in 32 bits makes the cast
    // undefined. A result of 3e9 becomes pixel 1000000, while 12.4 simply becomes 12.
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(p, -1e6L, 1e6L)));
}

} // namespace

// The copy is deep, so PaintBox1MouseDown can paint a label on beeld while uitvoerbitmap keeps the
// plot without one.
void Tregresform::kopieerbitmap()
{
    beeld = uitvoerbitmap.copy();
}

// Draws the whole plot off screen in uitvoerbitmap. It returns false without a setup or when a
// drawing step throws. In that case beeld is not renewed and PaintBox1Paint leaves the screen as
// it was.
bool Tregresform::tekenregressie(QColor achtergrond)
{
    if (!huidigesetup)
        return false;
    // A widget without a size would give a null image, on which QPainter cannot start, so the
    // image is at least 1 by 1.
    const QSize maat = PaintBox1->size().expandedTo(QSize(1, 1));
    uitvoerbitmap = QImage(maat, QImage::Format_RGB32);
    uitvoerbitmap.fill(achtergrond);
    bool gelukt = true;
    {
        // The painter lives in its own block, so that it has finished with uitvoerbitmap before
        // kopieerbitmap copies the image.
        QPainter c(&uitvoerbitmap);
        canvas_ = &c;
        assen.canvas = &c;
        try {
            // The font must be set before prepareform, which measures the axis labels on this
            // canvas.
            c.setFont(PaintBox1->font());
            c.setBrush(achtergrond);
            c.setPen(Qt::black);
            tekentitel(c, maat.width(), titel, titelhoogte);
            prepareform(uitvoerbitmap);
            // There is one entry per person, selected or not, so an index in posities is also an
            // index in personen(). The value (-1, -1) marks a person without a drawn position. The
            // reset happens once per picture, because the separate group plots all fill the same
            // list.
            posities.assign(huidigesetup ? static_cast<std::size_t>(huidigesetup->personen().Count()) : 0,
                            QPoint(-1, -1));
            const bool perplot = gesplitst() && SpeedButton3->isChecked() && !zoekpagina();
            const int plots = assen.aantalplots;
            // At least one column, because the loops below take i modulo this number.
            const int kolommen = std::max(assen.kolommen, 1);
            if (!residuplot()) {
                if (!perplot) {
                    // Group -1 stands for one plot that holds all groups together.
                    tekenpuntenwolk(-1, true, true);
                } else {
                    // The x title goes to plots with nothing below them and the y title to the
                    // first column. With 5 plots in 3 columns, plots 2, 3 and 4 get the x title
                    // and plots 0 and 3 the y title.
                    for (int i = 0; i < plots; ++i) {
                        c.setBrush(achtergrond);
                        tekenpuntenwolk(i, i >= plots - kolommen, i % kolommen == 0);
                    }
                }
            } else if (perplot) {
                for (int i = 0; i < plots; ++i)
                    tekenresidu(i, i >= plots - kolommen, i % kolommen == 0);
            } else {
                tekenresidu(-1, true, true);
            }
        } catch (const std::exception&) {
            gelukt = false;
        }
        // Both pointers refer to the local painter, so they are cleared before it is destroyed,
        // also after an exception.
        canvas_ = nullptr;
        assen.canvas = nullptr;
    }
    if (gelukt)
        kopieerbitmap();
    return gelukt;
}

// Sets the axis limits, then the layout, then the scales. The limits come first because the layout
// needs the width of the vertical axis labels. The residual plot takes its limits from residu, so
// maakresidu_uitvoer has to run before it is painted.
void Tregresform::prepareform(QImage& bitmap)
{
    if (!residuplot()) {
        const tbereik x = plotbereik(xminimum, xmaximum);
        const tbereik y = plotbereik(yminimum, ymaximum);
        assen.horizontaal.minimum = x.minimum;
        assen.horizontaal.maximum = x.maximum;
        assen.verticaal.minimum = y.minimum;
        assen.verticaal.maximum = y.maximum;
    } else {
        assen.horizontaal.minimum = residu.x.minimum;
        assen.horizontaal.maximum = residu.x.maximum;
        assen.verticaal.minimum = residu.y.minimum;
        assen.verticaal.maximum = residu.y.maximum;
    }
    assen.horizontaal.gelijkeintervallen = 0;
    assen.verticaal.gelijkeintervallen = 0;
    if (huidigesetup)
        groepsnamen = maakgroepsnamen(*huidigesetup);
    assen.zethoogte();
    const int h = assen.teksthoogte;
    const int labelbreedte = assen.verticaal.labelbreedte(*assen.canvas);
    // This condition must stay equal to the one in tekenregressie, otherwise the layout and the
    // number of plots drawn no longer agree.
    const bool perplot = gesplitst() && SpeedButton3->isChecked() && !zoekpagina();
    regressieindeling(assen, bitmap.width(), bitmap.height(), h, labelbreedte, titelhoogte,
                      static_cast<int>(groepen.size()), perplot, gesplitst());
    assen.zetcel(0);
    assen.tekenschalen(1);
}

// Draws one scatter plot: all points when g is -1, or only those of group g. Along the way it
// fills posities for the mouse and sums the squared errors for the exercise, and it ends with the
// curve or the search line.
void Tregresform::tekenpuntenwolk(int g, bool onder, bool eerstekolom)
{
    QPainter& c = *canvas_;
    const tsetup& set = *huidigesetup;
    const bool split = gesplitst();
    assen.tekenmettitels(g, split ? 1 : 0, split ? 1 : 0, 1, 1, onder && xvariabele ? xvariabele->naam : QString(),
                         eerstekolom && yvariabele ? yvariabele->naam : QString(), groepsnamen);
    assen.tekenraster();
    const t_as& ha = assen.horizontaal;
    const t_as& va = assen.verticaal;
    const tpixelschaal sx = pixelschaal(ha.minimum, ha.maximum, ha.links, ha.rechts);
    // The minimum is tied to the lower edge, because pixel rows count downwards while values count
    // upwards.
    const tpixelschaal sy = pixelschaal(va.minimum, va.maximum, va.onder, va.boven);
    const QBrush kwast = c.brush();
    const bool zoeken = zoekpagina();
    kwadratensom = 0;
    std::size_t index = 0;
    for (const tpersoon& p : set.personen()) {
        // The index also advances for people who are skipped below; otherwise posities would no
        // longer run parallel to personen().
        const std::size_t i = index++;
        if (!p.geselecteerd || !xvariabele || !yvariabele)
            continue;
        const std::int32_t groep = split ? subgroep(set, p) : -1;
        // In a split plot a person without a group is left out, even when all groups share one
        // plot.
        if (split && (groep < 0 || (g >= 0 && groep != g)))
            continue;
        long double x = 0, y = 0;
        if (!set.geefgetal(*xvariabele, p, x) || !set.geefgetal(*yvariabele, p, y))
            continue;
        const QPoint punt(sx.pixel(x), sy.pixel(y));
        // The position is stored even when the point falls outside the axes and no circle is
        // drawn.
        posities[i] = punt;
        c.setBrush(tcolorToQColor(split ? groepskleur(groep) : paars));
        if (punt.x() >= ha.links && punt.x() <= ha.rechts && punt.y() >= va.boven && punt.y() <= va.onder)
            c.drawEllipse(QRect(QPoint(punt.x() - 5, punt.y() - 5), QPoint(punt.x() + 5, punt.y() + 5)));
        if (zoeken && zoek.ok) {
            // The error is the vertical distance to the search line. With slope 2 and constant 1,
            // the point (3, 10) has error 10 - 6 - 1 = 3 and adds 9 to the sum.
            const long double e = y - zoek.zoekhelling * x - zoek.zoekconstante;
            kwadratensom += e * e;
            if (CheckBox3->isChecked()) {
                // Save and restore keep the clipping and the opacity limited to this square;
                // without them the later points and lines would be clipped and faded too.
                c.save();
                c.setClipRect(QRect(QPoint(ha.links, va.boven), QPoint(ha.rechts, va.onder)));
                c.setBrush(tcolorToQColor(aqua));
                c.setOpacity(0.6);
                c.drawRect(kwadraat(punt, e, sx, sy, zoek.zoekhelling));
                c.restore();
            }
        }
    }
    // Without a valid group number the regression over everyone is used. A split plot with all
    // groups together therefore shows a single curve.
    const tregression& r =
        g >= 0 && static_cast<std::size_t>(g) < groepen.size() ? *groepen[static_cast<std::size_t>(g)] : totaal;
    const QString yn = yvariabele ? yvariabele->naam : QString();
    const QString xn = xvariabele ? xvariabele->naam : QString();
    const bool veel = instelling && instelling->aan(sw::selbol_veeldecimalen);
    if (zoeken) {
        if (zoek.ok) {
            tekenzoeklijn(sx, sy);
            if (CheckBox1->isChecked())
                tekenlijn(totaal, sx, sy);
            // The labels are updated while painting, because kwadratensom is complete only after
            // the loop over the people.
            Label19->setText(format(QStringLiteral("%f"), {kwadratensom}));
            Label18->setText(yn + QStringLiteral(" = ") +
                             geefregressiestring(zoek.zoekhelling, zoek.zoekconstante, xn, veel));
            Label21->setVisible(CheckBox1->isChecked());
            Label21->setText(yn + QStringLiteral(" = ") + geefregressiestring(totaal.blin, totaal.alin, xn, veel));
        } else {
            Label18->setText(QStringLiteral("..."));
            Label19->setText(QStringLiteral("..."));
            Label21->setVisible(false);
        }
    } else {
        tekenkromme(r, model, sx, sy);
    }
    c.setBrush(kwast);
}

// Draws the straight line and, outside the exercise page, its bands. It relies on krommepunten
// giving two filled points for the linear model, since they are used without a test.
void Tregresform::tekenlijn(const tregression& r, const tpixelschaal& sx, const tpixelschaal& sy)
{
    if (!r.beschikbaar(modellineair))
        return;
    // On the exercise page the real best line has its own check box, so it can stay hidden while
    // the user searches.
    const bool zichtbaar = zoekpagina() ? CheckBox1->isChecked() : CheckBox4->isChecked();
    const t_as& ha = assen.horizontaal;
    const t_as& va = assen.verticaal;
    if (zichtbaar) {
        const auto p = krommepunten(r, modellineair, ha.minimum, ha.maximum);
        tekenlijnbinnen(verpixel(sx, p[0]->x()), verpixel(sy, p[0]->y()), verpixel(sx, p[1]->x()),
                        verpixel(sy, p[1]->y()), va.boven, va.onder, *canvas_);
    }
    // The bands do not depend on the check box of the line, so they can be shown without it.
    if (metbanden && !zoekpagina())
        tekenbanden(r, false, modellineair, sx, sy);
}

void Tregresform::tekenkromme(const tregression& r, std::int32_t m, const tpixelschaal& sx, const tpixelschaal& sy)
{
    if (m == modellineair) {
        tekenlijn(r, sx, sy);
        return;
    }
    if (!r.beschikbaar(m))
        return;
    const t_as& ha = assen.horizontaal;
    const t_as& va = assen.verticaal;
    if (CheckBox4->isChecked()) {
        const auto p = krommepunten(r, m, ha.minimum, ha.maximum);
        // An empty point breaks the curve. If only point 2 of 0 to 4 is empty, the segments 0-1
        // and 3-4 are drawn and nothing bridges the gap.
        for (std::size_t i = 1; i < p.size(); ++i)
            if (p[i - 1] && p[i])
                tekenlijnbinnen(verpixel(sx, p[i - 1]->x()), verpixel(sy, p[i - 1]->y()), verpixel(sx, p[i]->x()),
                                verpixel(sy, p[i]->y()), va.boven, va.onder, *canvas_);
    }
    if (metbanden)
        tekenbanden(r, false, m, sx, sy);
}

// Draws the prediction bounds in red and the confidence bounds in green. With rondnul the bands
// are asked for around zero, to fit the residual plot. If bandniveau rejects betrouwbaarheid,
// nothing is drawn.
void Tregresform::tekenbanden(const tregression& r, bool rondnul, std::int32_t m, const tpixelschaal& sx,
                              const tpixelschaal& sy)
{
    long double p = 0;
    if (!bandniveau(betrouwbaarheid, p))
        return;
    const t_as& ha = assen.horizontaal;
    const t_as& va = assen.verticaal;
    const auto b = banden(r, m, p, ha.minimum, ha.maximum, rondnul);
    QPainter& c = *canvas_;
    QPen pen = c.pen();
    // The pointer to member selects which bound of tband is followed, so one loop serves all four
    // lines. Here too a missing point interrupts the line.
    const auto lijn = [&](TColor kleur, long double tband::*veld) {
        pen.setColor(tcolorToQColor(kleur));
        c.setPen(pen);
        for (std::size_t i = 1; i < b.size(); ++i)
            if (b[i - 1] && b[i])
                tekenlijnbinnen(verpixel(sx, b[i - 1]->x), verpixel(sy, (*b[i - 1]).*veld), verpixel(sx, b[i]->x),
                                verpixel(sy, (*b[i]).*veld), va.boven, va.onder, c);
    };
    lijn(rood, &tband::predonder);
    lijn(rood, &tband::predboven);
    lijn(groen, &tband::confonder);
    lijn(groen, &tband::confboven);
    // The pen was changed on the shared painter, so it goes back to black for whatever is drawn
    // next.
    pen.setColor(Qt::black);
    c.setPen(pen);
}

void Tregresform::tekenresidu(int g, bool, bool)
{
    QPainter& c = *canvas_;
    const tsetup& set = *huidigesetup;
    const bool split = gesplitst();
    assen.tekenmettitels(g, split ? 1 : 0, split ? 1 : 0, 1, 1, xvariabele ? xvariabele->naam : QString(),
                         yvariabele ? yvariabele->naam : QString(), groepsnamen);
    const t_as& ha = assen.horizontaal;
    const t_as& va = assen.verticaal;
    // The line lies halfway up the plot, which is the value zero only while the vertical range is
    // symmetric, as with -1.1 to 1.1.
    const int nul = (va.boven + va.onder) / 2;
    c.drawLine(ha.links, nul, ha.rechts, nul);
    const tpixelschaal sx = pixelschaal(ha.minimum, ha.maximum, ha.links, ha.rechts);
    const tpixelschaal sy = pixelschaal(va.minimum, va.maximum, va.onder, va.boven);
    const QBrush kwast = c.brush();
    c.setBrush(tcolorToQColor(paars));
    // A group plot measures its residuals from the regression of that group, the combined plot
    // from the overall one.
    const tregression& r = g >= 0 && split && static_cast<std::size_t>(g) < groepen.size()
                               ? *groepen[static_cast<std::size_t>(g)]
                               : totaal;
    // Without a fitted model the axes and the zero line remain and no points follow.
    if (!r.beschikbaar(model)) {
        c.setBrush(kwast);
        return;
    }
    std::size_t index = 0;
    for (const tpersoon& p : set.personen()) {
        const std::size_t i = index++;
        if (!p.geselecteerd || !xvariabele || !yvariabele)
            continue;
        const std::int32_t groep = split ? subgroep(set, p) : -1;
        if (split && (groep < 0 || (g >= 0 && groep != g)))
            continue;
        long double x = 0, y = 0;
        // Pairs that teltmee refuses for this model are skipped before voorspel is called on them.
        if (!set.geefgetal(*xvariabele, p, x) || !set.geefgetal(*yvariabele, p, y) ||
            !tregression::teltmee(model, x, y))
            continue;
        // Observed minus predicted: a y of 10 where the model gives 7 is plotted at height 3.
        const long double e = y - r.voorspel(model, x);
        const QPoint punt(sx.pixel(x), sy.pixel(e));
        // The mouse has to find the diamond, so the height of the residual is stored here and not
        // that of y itself.
        posities[i] = punt;
        if (split)
            c.setBrush(tcolorToQColor(groepskleur(groep)));
        if (punt.x() >= ha.links && punt.x() <= ha.rechts && punt.y() >= va.boven && punt.y() <= va.onder) {
            const QPoint ruit[] = {
                {punt.x() - 5, punt.y()}, {punt.x(), punt.y() - 5}, {punt.x() + 5, punt.y()}, {punt.x(), punt.y() + 5}};
            c.drawPolygon(ruit, 4);
        }
    }
    if (metbanden)
        tekenbanden(r, true, model, sx, sy);
    c.setBrush(kwast);
}

// Draws the user's line across the full width of the plot and a red dot at the mean of x and y.
// The least squares line passes through that mean, so the dot is a hint for the search.
void Tregresform::tekenzoeklijn(const tpixelschaal& sx, const tpixelschaal& sy)
{
    QPainter& c = *canvas_;
    const t_as& ha = assen.horizontaal;
    const t_as& va = assen.verticaal;
    QPen pen = c.pen();
    pen.setWidth(3);
    c.setPen(pen);
    const long double x1 = ha.minimum, x2 = ha.maximum;
    tekenlijnbinnen(verpixel(sx, x1), verpixel(sy, zoek.zoekhelling * x1 + zoek.zoekconstante), verpixel(sx, x2),
                    verpixel(sy, zoek.zoekhelling * x2 + zoek.zoekconstante), va.boven, va.onder, c);
    // The width goes back to 1 before the dot, which would otherwise get a thick outline.
    pen.setWidth(1);
    c.setPen(pen);
    const QBrush kwast = c.brush();
    c.setBrush(tcolorToQColor(rood));
    const QPoint m(sx.pixel(totaal.gemx), sy.pixel(totaal.gemy));
    c.drawEllipse(QRect(QPoint(m.x() - 5, m.y() - 5), QPoint(m.x() + 5, m.y() + 5)));
    c.setBrush(kwast);
}

void Tregresform::maakresidu_uitvoer()
{
    if (!huidigesetup || !xvariabele || !yvariabele)
        return;
    // The pm:: prefix is needed: inside the class the bare name finds this method and not the free
    // function.
    residu =
        pm::maakresidu_uitvoer(*huidigesetup, *xvariabele, *yvariabele, model, totaal, groepen, xminimum, xmaximum);
    if (!residu.ok) {
        // The axes and the zero line only.
        residu.x = plotbereik(xminimum, xmaximum);
        // A range symmetric around zero keeps the zero line of tekenresidu in the right place.
        residu.y = {-1.1L, 1.1L};
    }
}

void Tregresform::preparelijn()
{
    pm::preparelijn(zoek, totaal, PaintBox1->width(), PaintBox1->height(), programRandom());
    // The blockers hold until the end of the method, so moving the scroll bars one after the other
    // sends no valueChanged with only half of the new pair in place.
    const QSignalBlocker a(ScrollBar1);
    const QSignalBlocker b(ScrollBar2);
    ScrollBar1->setValue(zoek.helling);
    ScrollBar2->setValue(zoek.constante);
}

// Takes the position of both scroll bars, lets the free function turn them into a line and
// repaints, which also renews the sum of squares.
void Tregresform::bepaalzoeklijn()
{
    zoek.helling = ScrollBar1->value();
    zoek.constante = ScrollBar2->value();
    pm::bepaalzoeklijn(zoek);
    PaintBox1Paint();
}

void Tregresform::PaintBox1Paint()
{
    if (tekenregressie(Qt::white)) {
        PaintBox1->scherm = uitvoerbitmap;
        PaintBox1->update();
    }
}

// Shows a label at the point near the click. Each click starts again from the plot without labels,
// so there is at most one label, and a click away from the points removes it.
void Tregresform::PaintBox1MouseDown(int x, int y)
{
    if (!huidigesetup || !xvariabele || !yvariabele)
        return;
    puntlabel.clear();
    const int i = dichtstepunt(posities, x, y);
    kopieerbitmap();
    if (i < 0) {
        PaintBox1->scherm = beeld;
        PaintBox1->update();
        return;
    }
    const tsetup& set = *huidigesetup;
    // The index found in posities can be used directly here, because both lists have the same
    // order and length.
    const tpersoon& p = set.personen()[i];
    QString tx, ty;
    bool numeriek = false, vast = false;
    set.geeftekst(xvariabele, p, tx, numeriek, vast);
    set.geeftekst(yvariabele, p, ty, numeriek, vast);
    // Records are numbered from 1 for the user, so index 0 is shown as record 1.
    puntlabel << QStringLiteral("Record ") + QString::number(i + 1)
              << QStringLiteral("(") + tx + QStringLiteral(" ; ") + ty + QStringLiteral(")");
    const bool res = residuplot();
    // A value of ongedefinieerd or higher means that this person has no residual, and the third
    // line is then left out.
    if (res && static_cast<std::size_t>(i) < residu.residuen.size() &&
        residu.residuen[static_cast<std::size_t>(i)] < ongedefinieerd)
        puntlabel << QStringLiteral("Residual plot ") + geefgetal(-1, residu.residuen[static_cast<std::size_t>(i)]);
    QPainter c(&beeld);
    c.setFont(PaintBox1->font());
    const QFontMetrics fm = c.fontMetrics();
    // The text starts 10 pixels from the point, so 15 extra leaves 5 pixels at the right. A widest
    // line of 100 pixels gives 115.
    int w = std::max(fm.horizontalAdvance(puntlabel[0]), fm.horizontalAdvance(puntlabel[1])) + 15;
    if (puntlabel.size() > 2)
        w = std::max(w, fm.horizontalAdvance(puntlabel[2]) + 20);
    const int h = std::max<int>(assen.horizontaal.labelhoogte, fm.height());
    const QPoint q = posities[static_cast<std::size_t>(i)];
    // The box is one line higher than the text, which leaves half a line above and below. With h
    // at 16, two lines fill rows 8 to 40 of a box of 48.
    const int regels = res ? 4 : 3;
    c.setBrush(tcolorToQColor(geel));
    c.setPen(Qt::black);
    c.drawRect(QRect(QPoint(q.x() + 5, q.y()), QPoint(q.x() + w, q.y() + regels * h)));
    // drawText expects the baseline, so the ascent is added to the top of each line.
    for (int k = 0; k < puntlabel.size(); ++k)
        c.drawText(q.x() + 10, q.y() + h / 2 + k * h + fm.ascent(), puntlabel[k]);
    // The painter is closed before the image is passed on.
    c.end();
    PaintBox1->scherm = beeld;
    PaintBox1->update();
}

} // namespace pm
