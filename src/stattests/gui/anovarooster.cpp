/*
 * Draws the result grids and the graph box of the analysis windows and guards their page changes.
 * Neither widget computes anything: a grid asks its owner for text and alignment cell by cell
 * while painting, and the graph box has its owner make the picture first. Owners set a grid's
 * counts and widths and then call pasaan, which gives it the fixed size that the scroll area from
 * omhul relies on.
 */
#include "stattests/gui/anovarooster.h"

#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

namespace pm {

tanovarooster::tanovarooster(QWidget* parent, std::function<QString(int, int)> t,
                             std::function<tplaats(int, int)> plaats, int boven)
    : QWidget(parent), tekst(std::move(t)), plaats_(std::move(plaats)), boven_(boven)
{
}

// Each column and row adds one pixel for its line. Widths 95, 99 and 76 with 5 rows of standard
// height give 274 by 106 pixels.
void tanovarooster::pasaan()
{
    int breedte = 1;
    for (int w : kolombreedtes)
        breedte += w + 1;
    setFixedSize(breedte, 1 + kophoogte + 1 + std::max(rijen - 1, 0) * (rijhoogte + 1));
    update();
}

void tanovarooster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics fm(font());
    // Takes its y from the caller so that the header can be drawn a second time at another height;
    // returns the row height including its line.
    const auto tekenrij = [&](int r, int y) {
        const int h = r == 0 ? kophoogte : rijhoogte;
        int x = 0;
        for (int k = 0; k < kolommen(); ++k) {
            const int w = kolombreedtes[static_cast<std::size_t>(k)];
            const QRect cel(x + 1, y + 1, w, h);
            if (r == 0)
                p.fillRect(cel, palette().button());
            p.setPen(Qt::lightGray);
            // The frame starts one pixel outside the cell, so neighbouring cells share a line.
            p.drawRect(cel.adjusted(-1, -1, 0, 0));
            p.setPen(Qt::black);
            const QString t = tekst(k, r);
            const QRect vak = cel.adjusted(5, boven_, -5, 0);
            tplaats pl = plaats_(k, r);
            // Wrapping starts once the text exceeds the width left between the 5-pixel margins;
            // shorter text falls through to plain right alignment.
            if (pl == rechtsomgebroken && fm.horizontalAdvance(t) > w - 10)
                p.drawText(vak, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, t);
            else if (pl == links)
                p.drawText(vak, Qt::AlignLeft | Qt::AlignTop, t);
            else if (pl == midden)
                p.drawText(cel.adjusted(0, boven_, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t);
            else
                p.drawText(vak, Qt::AlignRight | Qt::AlignTop, t);
            x += w + 1;
        }
        return h + 1;
    };
    int y = 0;
    for (int r = 0; r < rijen; ++r)
        y += tekenrij(r, y);
    // Scrolled down in a scroll area, the header row stays at the top of what is seen.
    const int zichtbaar = visibleRegion().boundingRect().top();
    if (vastekop && zichtbaar > 0 && rijen > 0) {
        // Clears the strip first, as an ordinary row has already been painted there.
        p.fillRect(QRect(0, zichtbaar, width(), kophoogte + 2), Qt::white);
        tekenrij(0, zichtbaar);
    }
}

tanovavlak::tanovavlak(QWidget* parent, std::function<void()> teken) : QWidget(parent), teken_(std::move(teken)) {}

void tanovavlak::paintEvent(QPaintEvent*)
{
    // Must run before the painter starts, since it renews scherm.
    teken_();
    QPainter p(this);
    if (!scherm.isNull())
        p.drawImage(0, 0, scherm);
}

// The scroll area takes ownership of inhoud and, not being resizable, leaves it the size set by
// pasaan.
QScrollArea* omhul(QWidget* ouder, QWidget* inhoud)
{
    auto* s = new QScrollArea(ouder);
    s->setWidget(inhoud);
    s->setWidgetResizable(false);
    s->setFrameShape(QFrame::NoFrame);
    return s;
}

// vorige is held by reference and must live as long as the connection; here the windows pass a
// member.
void bewaakpaginas(QTabWidget* tabs, int& vorige, std::function<bool(int)> mag)
{
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs, &vorige, mag = std::move(mag)](int i) {
        if (!mag(i)) {
            // The signal arrives after the switch, so a refused page is undone; blocking keeps
            // this from calling itself again.
            const QSignalBlocker stil(tabs);
            tabs->setCurrentIndex(vorige);
            return;
        }
        vorige = i;
    });
}

} // namespace pm
