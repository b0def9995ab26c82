/*
 * Draws the residuals as circles against one chosen variable. vul() stores the case list, the
 * vertical range and the variables on offer, and must come before the window is shown. Each
 * repaint then has tekenresidu() build a new picture in beeld, which the plot area copies to the
 * screen and the Output button passes on. Choosing another variable only asks for a repaint, and
 * the vertical range stays the same for all of them.
 */
#include "stattests/gui/plotmultregr.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/taal.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"

namespace pm {

namespace {

// The picture is made anew at each paint, so it follows the size of the area and the combo, and
// beeld holds what was last put on screen.
class tplotvlak : public QWidget {
public:
    tplotvlak(QWidget* ouder, Tplotmultregrform& f) : QWidget(ouder), f_(f) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        f_.tekenresidu();
        QPainter p(this);
        p.drawImage(0, 0, f_.beeld);
    }

private:
    Tplotmultregrform& f_;
};

} // namespace

// From 2 to 12 the spread is 10 and the axis runs from 1 to 13. Without spread, 5 gives 4 to 6; a
// range of zero width would leave tekenresidu() dividing by zero.
void residuhorizontaal(long double lo, long double hi, long double& minimum, long double& maximum)
{
    const long double r = hi - lo;
    if (!(r > 0)) {
        minimum = lo - 1;
        maximum = lo + 1;
        return;
    }
    minimum = lo - 0.1L * r;
    maximum = hi + 0.1L * r;
}

// Residuals from -3 to 2 give 3.3. The caller uses this value on both sides of zero, which puts
// the zero line halfway up the axis.
long double residuverticaal(long double minresidu, long double maxresidu)
{
    const long double m = 1.1L * std::max(std::fabs(minresidu), std::fabs(maxresidu));
    return m == 0 ? 1 : m;
}

Tplotmultregrform::Tplotmultregrform(QWidget* parent) : QDialog(parent)
{
    auto* hoofd = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    ComboBox2 = new QComboBox(this);
    BitBtn4 = new QPushButton(QStringLiteral("Output"), this);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    boven->addWidget(ComboBox2);
    boven->addStretch();
    boven->addWidget(BitBtn4);
    boven->addWidget(OKBtn);
    hoofd->addLayout(boven);
    PaintBox1 = new tplotvlak(this, *this);
    PaintBox1->setMinimumSize(400, 300);
    hoofd->addWidget(PaintBox1, 1);
    connect(ComboBox2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { PaintBox1->update(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    resize(640, 480);
}

void Tplotmultregrform::vul(const std::vector<tpersoon*>& lijst, tvariabele& afhankelijke,
                            const std::vector<tvariabele*>& onafhankelijke)
{
    // Only the address is kept, so the list must outlive this window and stay unchanged while it
    // is open.
    gevallen = &lijst;
    // Starting values beyond any ordinary residual, so that the first case replaces both.
    minresidu = 1e100L;
    maxresidu = -1e100L;
    for (const tpersoon* p : lijst) {
        minresidu = std::min(minresidu, p->werkwaarde2());
        maxresidu = std::max(maxresidu, p->werkwaarde2());
    }
    astitel = QStringLiteral("Residual ") + afhankelijke.naam;
    ComboBox2->clear();
    // The variable travels as a void pointer in the item's data, and tekenresidu() casts it back
    // to the same type. The variables must therefore outlive the combo's items.
    ComboBox2->addItem(afhankelijke.naam, QVariant::fromValue(static_cast<void*>(&afhankelijke)));
    for (tvariabele* v : onafhankelijke)
        ComboBox2->addItem(v->naam, QVariant::fromValue(static_cast<void*>(v)));
    ComboBox2->setCurrentIndex(0);
    // An empty list would leave the starting values in place and give a range of 1.1e100, so it
    // gets 1 instead.
    const long double m = lijst.empty() ? 1 : residuverticaal(minresidu, maxresidu);
    assen.verticaal.minimum = -m;
    assen.verticaal.maximum = m;
}

void Tplotmultregrform::tekenresidu()
{
    // Before the plot area has a usable size, the picture is made at 600 by 400.
    const QSize maat = PaintBox1->size().isEmpty() ? QSize(600, 400) : PaintBox1->size();
    beeld = QImage(maat, QImage::Format_RGB32);
    QPainter c(&beeld);
    c.fillRect(beeld.rect(), Qt::white);
    auto* v = static_cast<tvariabele*>(ComboBox2->currentData().value<void*>());
    if (!v || !huidigesetup || !gevallen)
        return;
    tsetup& set = *huidigesetup;
    try {
        // The variable is brought up to date before its minimum and maximum are read below.
        set.bijwerkenvariabele(*v);
        const long double lo = v->soort == soortNumber ? v->reeelminimum : static_cast<long double>(v->intminimum);
        const long double hi = v->soort == soortNumber ? v->reeelmaximum : static_cast<long double>(v->intmaximum);
        t_as& x = assen.horizontaal;
        t_as& y = assen.verticaal;
        residuhorizontaal(lo, hi, x.minimum, x.maximum);
        x.aantalintervallen = 5;
        const QFontMetrics fm(c.font());
        const int h = fm.height();
        const int bh = fm.horizontalAdvance(QChar('h'));
        x.gelijkeintervallen = y.gelijkeintervallen = 0;
        x.labelhoogte = y.labelhoogte = h;
        assen.canvas = &c;
        assen.tekenschalen(1);
        // The width of the vertical axis labels becomes the left edge of the plot, so this follows
        // the call that sets up the scales. Three text heights stay free at the bottom: a height
        // of 400 with text of 15 puts the horizontal axis at 355.
        const int as = y.labelbreedte(c);
        const int asy = maat.height() - 3 * h;
        x.links = y.links = y.rechts = as;
        x.rechts = maat.width() - 3 * bh;
        x.boven = x.onder = asy;
        y.boven = h;
        y.onder = asy;
        c.setPen(Qt::black);
        y.teken(c, 1, 1, astitel);
        x.teken(c, 1, 1, v->naam);
        // Straight-line mapping from value to pixel. With edges 40 and 540 and a range of 0 to 10,
        // ax is 50 and bx 40, so 4 lands on 240. Pixel rows count downwards, which makes ay
        // negative and places larger residuals higher.
        const long double ax = checked((x.rechts - x.links) / (x.maximum - x.minimum), fpZeroDivide);
        const long double bx = x.links - ax * x.minimum;
        const long double ay = checked((y.boven - y.onder) / (y.maximum - y.minimum), fpZeroDivide);
        const long double by = y.onder - ay * y.minimum;
        // For a residual of 0 the mapping leaves just by, so this is the row of the zero line.
        const int nul = static_cast<int>(std::nearbyint(by));
        c.drawLine(x.links, nul, x.rechts, nul);
        c.setBrush(Qt::white);
        for (const tpersoon* p : *gevallen) {
            long double w = 0;
            // A case without a number for this variable gets no circle, though its residual did
            // count for the vertical range in vul().
            if (!set.geefgetal(*v, *p, w))
                continue;
            const int px = static_cast<int>(std::nearbyint(checked(ax * w + bx)));
            const int py = static_cast<int>(std::nearbyint(checked(ay * p->werkwaarde2() + by)));
            // A QRect made from two corners includes both, so the box is 11 pixels wide and high
            // with the point in its middle.
            c.drawEllipse(QRect(QPoint(px - 5, py - 5), QPoint(px + 5, py + 5)));
        }
    } catch (const FloatError&) {
        // The picture keeps what was drawn so far.
    }
    // The painter is local to this method while assen lives on in the window, so the pointer is
    // cleared before the painter goes, also after a calculation error.
    assen.canvas = nullptr;
}

// Passes on the picture of the last paint as it stands, at the size it had on screen.
void Tplotmultregrform::BitBtn4Click()
{
    toonuitvoerbeeld(beeld);
}

} // namespace pm
