/*
 * Lays out and draws a normal probability plot from a record, values and classes that its opener
 * lends it. Each paint collects them with invoer, has normaalplot work out the layout, and draws
 * into a fresh image that replaces beeld only on success. The same window serves on its own, with
 * the button panel, or docked, with CheckBox2 lying over the plot. The borrowed pointers may be
 * null, but a pointer that is set must stay valid until it is replaced or cleared, since any paint
 * can read it.
 */
#include "descriptive/gui/normaalform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/indeling.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/weergaveform.h"
#include "output/gui/printbmpform.h"

namespace pm {

TNormaalform::TNormaalform(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Normaalform"));
    // Closing deletes the object, so it must be made with new and must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    PaintBox1 = new tverfvak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };
    hoofd->addWidget(PaintBox1, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* rij = new QHBoxLayout(Panel1);
    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    HelpBtn = new QPushButton(Panel1);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    BitBtn4 = new QPushButton(Panel1);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    OKBtn = new QPushButton(Panel1);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    rij->addWidget(CheckBox1);
    rij->addStretch(1);
    rij->addWidget(HelpBtn);
    rij->addWidget(BitBtn4);
    rij->addWidget(OKBtn);
    hoofd->addWidget(Panel1);

    // This check box is in no layout: adjustSize gives it its size and resizeEvent its place. It
    // stays hidden until the opener shows it.
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->hide();

    // FormCreate.
    CheckBox1->setText(QStringLiteral("Best fitting normal distribution"));
    CheckBox2->setText(QStringLiteral("Best fitting normal distribution"));
    HelpBtn->setText(QStringLiteral("Help"));
    BitBtn4->setText(QStringLiteral("Print"));
    OKBtn->setText(QStringLiteral("OK"));
    CheckBox2->adjustSize();

    // clicked comes from the user only; code that calls setChecked gets no repaint from this
    // connection.
    connect(CheckBox1, &QCheckBox::clicked, this, &TNormaalform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TNormaalform::CheckBox1Click);
    connect(HelpBtn, &QPushButton::clicked, this, &TNormaalform::HelpBtnClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TNormaalform::BitBtn4Click);
    connect(OKBtn, &QPushButton::clicked, this, &TNormaalform::OKBtnClick);
    resize(520, 440);
}

TNormaalform::~TNormaalform() = default;

// Gathers the layout's input. Without a record the mean and standard deviation stay ongedefinieerd
// and there are no values; without classes the range and the variable's name and count keep their
// defaults. Either check box asks for the line.
tnormaalplotinvoer TNormaalform::invoer() const
{
    tnormaalplotinvoer in;
    in.breedte = PaintBox1->width();
    in.hoogte = PaintBox1->height();
    in.lijn = CheckBox1->isChecked() || CheckBox2->isChecked();
    in.gemiddelde = ongedefinieerd;
    in.sd = ongedefinieerd;
    if (indeling) {
        in.ondergrens = indeling->ondergrens();
        in.bovengrens = indeling->bovengrens();
        if (const tvariabele* v = indeling->eigenaar) {
            in.n = v->aantalgeldig;
            in.naam = v->naam;
            in.decimalen = v->decimalen();
        }
    }
    if (besstat) {
        in.gemiddelde = besstat->gemiddelde;
        in.sd = besstat->sdprofiel;
        if (waarden && besstat->eerste >= 0) {
            // eerste..laatste includes both ends, and the end is clipped to the list: eerste 2 and
            // laatste 5 in a list of 5 entries take indexes 2, 3 and 4. A negative eerste skips
            // the copy.
            const auto eind = std::min<std::size_t>(static_cast<std::size_t>(besstat->laatste) + 1, waarden->size());
            for (auto i = static_cast<std::size_t>(besstat->eerste); i < eind; ++i)
                in.waarden.push_back((*waarden)[i].waarde);
        }
    }
    return in;
}

void TNormaalform::tekenen(QPainter& canvas, QSize maat)
{
    tnormaalplotinvoer in = invoer();
    // The canvas size takes the place of the paint box size that invoer filled in.
    in.breedte = maat.width();
    in.hoogte = maat.height();
    // The layout is worked out before anything is drawn, and the window title follows from it at
    // each paint.
    const tnormaalplot plot = normaalplot(in, assen, asfont(), tapparaatmaat(canvas.device()));
    setWindowTitle(plot.caption);
    canvas.setFont(kleinfont);
    canvas.setPen(Qt::black);
    // An empty plot gets only a white area with a frame one pixel outside it: an area from 40 to
    // 200 is framed at 39 and 201. It returns before the axes borrow the canvas.
    if (plot.leeg) {
        canvas.fillRect(plot.wit, Qt::white);
        canvas.setBrush(Qt::white);
        tekenblok(plot.wit.left() - 1, plot.wit.top() - 1, plot.wit.right() + 1, plot.wit.bottom() + 1, canvas);
        return;
    }
    assen.canvas = &canvas;
    canvas.setBrush(knopvlak());
    assen.horizontaal.teken(canvas, 1, 1, QStringLiteral("Z"));
    canvas.fillRect(plot.wit, Qt::white);
    canvas.setBrush(knopvlak());
    assen.verticaal.teken(canvas, 1, 1, in.naam);
    assen.zetklip();
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::black);
    for (const QPoint& p : plot.punten)
        canvas.fillRect(QRect(QPoint(p.x() - 1, p.y() - 1), QPoint(p.x() + 1, p.y() + 1)), Qt::black);
    if (plot.lijn)
        canvas.drawLine(*plot.lijn);
    assen.canvas = nullptr;
}

void TNormaalform::PaintBox1Paint(QPainter& p)
{
    // A layout that fails keeps the picture of before.
    try {
        QImage nieuw = maakbitmap(PaintBox1->size().expandedTo(QSize(1, 1)));
        nieuw.fill(knopvlak());
        QPainter canvas(&nieuw);
        tekenen(canvas, nieuw.size());
        // The painter lets go of the image before beeld takes it over.
        canvas.end();
        beeld = nieuw;
    } catch (const std::exception&) {
        // When tekenen throws, the axes still point to a painter that no longer exists.
        assen.canvas = nullptr;
    }
    p.drawImage(0, 0, beeld);
}

void TNormaalform::CheckBox1Click()
{
    PaintBox1->update();
}

void TNormaalform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

// Prints what the paint box shows. CheckBox2 is a child of the window and not of the paint box, so
// grab leaves it out of the picture.
void TNormaalform::BitBtn4Click()
{
    uitvoerbitmap = maakbitmap(PaintBox1->size());
    uitvoerbitmap.fill(Qt::white);
    {
        // The inner block ends the painter before the bitmap is handed on.
        QPainter p(&uitvoerbitmap);
        p.drawImage(0, 0, PaintBox1->grab().toImage());
    }
    toonuitvoerbeeld(uitvoerbitmap);
}

void TNormaalform::OKBtnClick()
{
    close();
}

void TNormaalform::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Keeps the box at the lower left, at y 420 in a window 440 high. raise puts it above the
    // paint box, which covers the same spot.
    CheckBox2->move(8, height() - 20);
    CheckBox2->raise();
}

// Centres a separate window the first time it is shown and leaves it where the user moved it after
// that. A docked plot is not moved and does not use up the single turn.
void TNormaalform::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (gecentreerd_ || dokhouder || !isWindow())
        return;
    gecentreerd_ = true;
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TNormaalform::closeEvent(QCloseEvent* e)
{
    if (dokhouder) {
        // The nearest holder among the panel's ancestors gets the message; the search stops there.
        for (QWidget* w = dokhouder; w; w = w->parentWidget()) {
            if (auto* houder = dynamic_cast<tweergavehouder*>(w)) {
                houder->maaknil(2);
                break;
            }
        }
    } else if (auto* view = qobject_cast<Tshowhistform*>(eigenaar.data())) {
        // The reference is cleared only if it still points to this plot, so a newer plot of the
        // same view is kept.
        if (view->normaalform == this)
            view->normaalform = nullptr;
    }
    QWidget::closeEvent(e);
}

} // namespace pm
