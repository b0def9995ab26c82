// The exponential page: its controls, which keep the design's Dutch captions, the bound and
// probability that follow each other, and the chart.
#include <QPushButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "core/assen.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/vars.h"
#include "distributions/exponentieel.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/paginafout.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "platform/symbolfont.h"

namespace pm {

// Builds the controls, then the chart widget, and only then connects the signals. The start values
// set in the loop therefore reach no calculation; the first result and picture come from the first
// paint.
void Tverdelingsform::bouwexponentieel(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* kolom = new QVBoxLayout;
    auto* paneel = new QWidget(pagina);
    Label4 = maaklabel(paneel, symbolToUnicode(QStringLiteral("l")), 10, 14);
    Label8 = maaklabel(paneel, QStringLiteral("Grens"), 10, 48);
    Label9 = maaklabel(paneel, QStringLiteral("Kans"), 10, 82);
    // The 26 pixels after the widest label hold the coloured square, which starts at x - 20, so
    // the edits begin clear of it.
    const int x = 10 + std::max({Label4->width(), Label8->width(), Label9->width()}) + 26;
    Shape3 = maakvlak(paneel, 0x00FFFF, x - 20, 84, 14);
    // Each row carries the address of a form member, so the loop can both configure an edit and
    // store it where the other methods look for it.
    const struct {
        tkansedit** veld;
        long double min, max, stap, waarde;
        int decimalen, y;
        const char* hint;
    } velden[] = {{&RVSpinEdit2, 0, 1000, 0.5L, 1, 2, 8, "Kies getal >0"},
                  {&RVSpinEdit3, 0, 1000, 1, 1, 2, 42, "Kies getal >0"},
                  {&RVSpinEdit6, 0.00001L, 0.99999L, 0.001L, 0, 4, 76, nullptr}};
    // Range, step and decimals are set before the value, so that the start value meets the limits
    // of its own row.
    for (const auto& v : velden) {
        auto* e = new tkansedit(paneel);
        e->setRange(v.min, v.max);
        e->setStep(v.stap);
        e->setDecimals(v.decimalen);
        e->setValue(v.waarde);
        if (v.hint)
            e->setToolTip(QString::fromLatin1(v.hint));
        e->setGeometry(x, v.y, 100, 26);
        *v.veld = e;
    }
    // QRect::right() is the last pixel inside, so + 11 leaves a margin of 10: an edit 100 wide at
    // x ends at x + 99 and the panel becomes x + 110 wide.
    paneel->setFixedSize(paneel->childrenRect().right() + 11, paneel->childrenRect().bottom() + 11);
    kolom->addWidget(paneel);

    auto* kentallen = maakkentallen(pagina, QStringLiteral("Kentallen"), QStringLiteral("Verwachtingswaarde"),
                                    QStringLiteral("Standaarddeviatie"), Label43, Label45, Label53, Label44);
    kolom->addWidget(kentallen);
    kolom->addStretch(1);
    l->addLayout(kolom);

    PaintBox6 = maakverfvak(pagina);
    // uitvoerbitmap is shared with the other pages, so beeldpagina 4 and a matching size are what
    // tell that it holds this chart. After a redraw both hold, and the repaint that
    // tekenexponentieel requests merely copies the image instead of calculating again.
    PaintBox6->opverf = [this] {
        if (beeldpagina != 4 || uitvoerbitmap.size() != PaintBox6->size())
            berekenexponentieel(1);
        QPainter p(PaintBox6);
        p.drawImage(0, 0, uitvoerbitmap);
    };
    l->addWidget(PaintBox6, 1);

    // Lambda needs no expbezig test, because berekenexponentieel writes only to the other two
    // edits.
    connect(RVSpinEdit2, &tkansedit::valueChanged, this, [this] { berekenexponentieel(1); });
    connect(RVSpinEdit3, &tkansedit::valueChanged, this, [this] {
        if (!expbezig)
            berekenexponentieel(2);
    });
    connect(RVSpinEdit6, &tkansedit::valueChanged, this, [this] {
        if (!expbezig)
            berekenexponentieel(3);
    });
}

// welk tells which edit leads: 1 for lambda and 2 for the bound both recompute the probability,
// any other value recomputes the bound from the probability. The chart is redrawn in each case.
void Tverdelingsform::berekenexponentieel(int welk)
{
    // While this is set, the handlers of bound and probability ignore changes, so writing one
    // field does not start a calculation back to the other.
    expbezig = true;
    explambda = RVSpinEdit2->value();
    if (welk == 1 || welk == 2) {
        expgrens = RVSpinEdit3->value();
        const texpkans k = expkans(explambda, expgrens);
        if (k.schrijven) {
            // The number of decimals goes first, so that the new value is set with its own
            // precision in place.
            RVSpinEdit6->setDecimals(k.decimalen);
            RVSpinEdit6->setValue(k.waarde);
        }
    } else {
        // With lambda 0 the bound cannot be computed: it stays, and the chart shows why.
        const QString t = pm::expgrens(explambda, RVSpinEdit6->value());
        if (!t.isEmpty()) {
            RVSpinEdit3->setDecimals(5);
            RVSpinEdit3->setValue(t.toDouble());
        }
        // Read back from the edit, so the member matches what the field holds, also when the bound
        // was left alone.
        expgrens = RVSpinEdit3->value();
    }
    expbezig = false;
    tekenexponentieel(0xFFFFFF);
}

bool Tverdelingsform::tekenexponentieel(TColor kleur)
{
    faltbutton->hide();
    const long double lambda = RVSpinEdit2->value();
    // Written as a negated range so that a NaN is refused too. This exit comes before the bitmap
    // and beeldpagina are touched.
    if (!(lambda > 0 && lambda <= 1000)) {
        toonbanier(faltbutton, PaintBox6, QStringLiteral("Choose mean >0 and <1000"));
        return false;
    }
    const int b = std::max(PaintBox6->width(), 1), h = std::max(PaintBox6->height(), 1);
    uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
    uitvoerbitmap.fill(tcolorToQColor(kleur));
    // Marked before drawing starts, so a plot that fails halfway also counts as current and is not
    // retried at every paint.
    beeldpagina = 4;
    bool getekend = false;
    try {
        QPainter pt(&uitvoerbitmap);
        const QFont font = asfont();
        pt.setFont(font);
        const QFontMetrics fm(font);
        const int rh = regelhoogte > 0 ? regelhoogte : fm.height() + fm.leading();
        const texpschaal s = expschaal(lambda);
        // The small addition saves the top tick from rounding: a quotient of 2.9999999999 still
        // gives 3, thus labels 0 to 3.
        const int yaantal = static_cast<int>(std::floor(s.ymax / s.ystap + 1e-9L));
        int labelb = 0;
        for (int i = 0; i <= yaantal; ++i)
            labelb = std::max(labelb, fm.horizontalAdvance(format(QStringLiteral("%.4f"), {i * s.ystap})));
        texpvlak v;
        // With a widest label of 40 the axis stands at 48: the text runs from 2 to 42 and the tick
        // from 44 to 48.
        v.links = labelb + 8;
        v.boven = 10;
        v.onder = h - 3 * rh;
        v.rechts = b - v.links;
        // Leaves through the catch below, which shows the general banner; the text of this
        // exception is not displayed.
        if (v.onder <= v.boven + 10 || v.rechts <= v.links + 10)
            throw std::runtime_error("too small");
        const long double x = RVSpinEdit3->value();

        // The two areas first, so that the lines stay on top.
        pt.setPen(Qt::NoPen);
        for (const texpgebied& g : expgebieden(s, v, lambda, x)) {
            pt.setBrush(tcolorToQColor(g.kleur));
            pt.drawPolygon(g.vorm);
        }
        // Without this the frame drawn by drawRect further down would be filled and cover the
        // chart.
        pt.setBrush(Qt::NoBrush);
        for (int i = 0; i <= yaantal; ++i) {
            const int y = static_cast<int>(std::lround(v.py(i * s.ystap, s)));
            pt.setPen(QColor(0xC0, 0xC0, 0xC0));
            if (i > 0)
                pt.drawLine(v.links + 1, y, v.rechts, y);
            pt.setPen(Qt::black);
            pt.drawLine(v.links - 4, y, v.links, y);
            const QString t = format(QStringLiteral("%.4f"), {i * s.ystap});
            pt.drawText(v.links - 6 - fm.horizontalAdvance(t), y + fm.ascent() / 2 - 1, t);
        }
        pt.setPen(Qt::black);
        pt.drawLine(v.links, v.onder, v.rechts, v.onder);
        // The cap on i ends the loop even if xstap is 0 or tiny; 1e-9 keeps a last tick that
        // rounding puts just past the axis.
        for (int i = 0;; ++i) {
            const long double w = i * s.xstap;
            if (w > s.asmax() + 1e-9L || i > 1000)
                break;
            const int px = static_cast<int>(std::lround(v.px(w, s)));
            pt.drawLine(px, v.onder, px, v.onder + 5);
            const QString t = format(QStringLiteral("%.0f"), {w});
            pt.drawText(px - fm.horizontalAdvance(t) / 2, v.onder + 6 + fm.ascent(), t);
        }
        pt.drawRect(QRect(QPoint(v.links, v.boven), QPoint(v.rechts, v.onder)));

        // An exponential distribution has equal mean and standard deviation, so both labels get
        // the same text.
        Label53->setText(expkental(lambda));
        Label44->setText(expkental(lambda));

        QPolygonF kromme;
        for (int i = 0; i <= 200; ++i) {
            const long double xi = i * s.asmax() / 200;
            // Pixel rows grow downwards, so taking the maximum with v.boven cuts the curve off at
            // the top edge of the frame.
            kromme << QPointF(v.px(xi, s), std::max<double>(v.boven, v.py(lambda * std::exp(-lambda * xi), s)));
        }
        pt.setRenderHint(QPainter::Antialiasing, true);
        pt.drawPolyline(kromme);
        pt.setRenderHint(QPainter::Antialiasing, false);
        // A bound beyond the end of the axis gets no line, though the areas were still asked for
        // with it.
        if (x >= 0 && x <= s.asmax()) {
            const double px = v.px(x, s);
            pt.drawLine(QPointF(px, v.onder),
                        QPointF(px, std::max<double>(v.boven, v.py(lambda * std::exp(-lambda * x), s))));
        }
        getekend = true;
    } catch (...) {
        toonbanier(faltbutton, PaintBox6, QStringLiteral("failed to plot"));
    }
    PaintBox6->update();
    return getekend;
}

} // namespace pm
