/*
 * Draws the values of one variable as circles, each joined by a vertical line to the mean, for as
 * many cases as the width holds. A paint event reaches PaintBox1Paint, which lets tekenen draw a
 * new image and puts the last finished one on the screen. The scroll bar works both ways: tekenen
 * sets its range and visibility and reads the first case from it, while a change of its value only
 * asks for a repaint. The variable and the statistics are borrowed, so whoever sets them must keep
 * them alive as long as the view can paint.
 */
#include "descriptive/gui/reeksform.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/weergaveform.h"
#include "descriptive/reeks.h"
#include "maths/besstat.h"

namespace pm {

Treeksform::Treeksform(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reeksform"));
    setWindowTitle(QStringLiteral("Series"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    PaintBox1 = new tverfvak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };
    hoofd->addWidget(PaintBox1, 1);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->hide();
    hoofd->addWidget(ScrollBar1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Treeksform::ScrollBar1Change);
    resize(400, 300);
}

Treeksform::~Treeksform() = default;

void Treeksform::prepareform()
{
    assen = std::make_unique<t_assen>();
}

void Treeksform::tekenen(QPainter& canvas, QSize maat)
{
    // The axes are made at the first drawing if prepareform has not been called yet.
    if (!assen)
        prepareform();
    canvas.setFont(kleinfont);
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::white);
    canvas.fillRect(QRect(QPoint(0, 0), maat), Qt::white);
    if (!huidigesetup || !variabele)
        return;
    const tsetup& set = *huidigesetup;
    const std::int32_t gevallen = set.personen().Count();
    const treeksvenster venster = reeksvenster(maat.width(), gevallen);
    // The bar follows the picture: it shows only while there are more cases than fit.
    if (ScrollBar1->isHidden() == venster.schuifbalk)
        ScrollBar1->setVisible(venster.schuifbalk);
    // The range is set before the value is read, so the value is already clamped to the new
    // maximum. A clamp emits valueChanged, which only schedules another paint and does not
    // re-enter the drawing.
    ScrollBar1->setRange(0, venster.schuifmaximum);
    const long double p = venster.schuifbalk ? ScrollBar1->value() : 0;

    t_assen& a = *assen;
    a.canvas = &canvas;
    a.zethoogte();
    t_as& hor = a.horizontaal;
    t_as& vert = a.verticaal;
    hor.horizontaal = 1;
    vert.horizontaal = 0;
    hor.minimum = p;
    // With the bar at 20 and 30 cases visible the axis runs from 20 to 50.
    hor.maximum = p + venster.zichtbaar;
    hor.aantalintervallen = 5;
    const treeksbereik bereik = reeksbereik(variabele->minimum(), variabele->maximum());
    vert.minimum = bereik.minimum;
    vert.maximum = bereik.maximum;
    vert.aantalintervallen = 5;
    hor.gelijkeintervallen = 0;
    vert.gelijkeintervallen = 0;

    const int labelhoogte = a.teksthoogte;
    vert.links = vert.rechts = vert.labelbreedte(canvas);
    vert.boven = 10;
    // Three label heights stay free below the plot for the horizontal axis: a height of 300 with
    // labels 12 high puts the axis at 264.
    vert.onder = maat.height() - 3 * labelhoogte;
    hor.onder = hor.boven = vert.onder;
    hor.links = vert.links + 10;
    hor.rechts = maat.width() - canvas.fontMetrics().horizontalAdvance(QStringLiteral("999"));

    a.tekenschalen(0);
    // These ticks are set after tekenschalen and before hor.teken, so they replace the five
    // intervals asked for above.
    const treeksstrepen strepen = vijfvoudstrepen(hor.minimum, hor.maximum);
    hor.aantalintervallen = strepen.aantalintervallen;
    hor.eerstestreep = strepen.eerstestreep;
    hor.stap = strepen.stap;

    hor.teken(canvas, 0, 1, QStringLiteral(" number"));
    vert.teken(canvas, 0, 1, variabele->naam);
    const int rechtsrand = hor.rechts + 10;
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(QRect(QPoint(vert.links, vert.boven), QPoint(rechtsrand, hor.onder)));

    // The lines start at the mean, so without a statistics record the picture stops at the axes
    // and the frame.
    if (besstat) {
        const int ygem = vert.pixel(besstat->gemiddelde);
        canvas.drawLine(vert.links, ygem, rechtsrand, ygem);
        const auto begin = static_cast<std::int32_t>(std::nearbyint(p));
        for (std::int32_t i = begin; i < gevallen; ++i) {
            // The loop ends at the first case whose position plus half a step reaches the right
            // side of the frame, which keeps the work to the visible cases.
            if (hor.pixelreeel(i + 0.5L) >= rechtsrand)
                break;
            long double x = 0;
            // A case that yields no number is skipped but keeps its place on the axis, because the
            // position comes from i.
            if (!set.geefgetal(*variabele, set.personen()[i], x))
                continue;
            const QPoint punt(hor.pixel(i), vert.pixel(x));
            canvas.setPen(Qt::black);
            canvas.drawLine(punt.x(), ygem, punt.x(), punt.y());
            canvas.setBrush(Qt::white);
            canvas.drawEllipse(punt, 5, 5);
        }
    }
    // The axes outlive the painter, so they must not keep a pointer to it. When the drawing
    // throws, PaintBox1Paint clears it instead.
    a.canvas = nullptr;
}

void Treeksform::PaintBox1Paint(QPainter& p)
{
    try {
        // At least one pixel each way, because a painter cannot work on an empty image.
        QImage nieuw = maakbitmap(PaintBox1->size().expandedTo(QSize(1, 1)));
        QPainter canvas(&nieuw);
        tekenen(canvas, nieuw.size());
        canvas.end();
        // The new picture is taken over only when it is complete; after an exception the previous
        // one is shown again.
        beeld = nieuw;
    } catch (const std::exception&) {
        if (assen)
            assen->canvas = nullptr;
    }
    p.drawImage(0, 0, beeld);
}

void Treeksform::ScrollBar1Change()
{
    PaintBox1->update();
}

void Treeksform::closeEvent(QCloseEvent* e)
{
    // Looks upwards from the dock for the nearest holder and tells only that one. A view that was
    // never docked has no dokhouder and is just hidden.
    if (dokhouder) {
        for (QWidget* w = dokhouder; w; w = w->parentWidget()) {
            if (auto* houder = dynamic_cast<tweergavehouder*>(w)) {
                houder->maaknil(3);
                break;
            }
        }
    }
    e->accept();
    hide();
}

} // namespace pm
