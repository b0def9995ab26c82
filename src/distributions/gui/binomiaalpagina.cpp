// The binomial page: its controls, its chart and its table.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/assen.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/scales.h"
#include "core/vars.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "maths/rekkans.h"

namespace pm {

namespace {
// Builds the binomial page and keeps its chart, table and key figures in step with the controls. A
// change in a control or in the table's current cell leads to tekenbin, which checks n and p, lets
// tekenbinomiaal paint into uitvoerbitmap, refills the table through vulgrid and asks for a
// repaint. PaintBox0Paint then copies that image to the screen. The image is shared with other
// pages, so beeldpagina 0 marks it as this page's, and tekenbezig keeps the handlers here from
// starting a second drawing inside a running one.
bool schakelaan(int nr)
{
    return instelling && instelling->aan(nr);
}
} // namespace

void Tverdelingsform::bouwbinomiaal(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    GroupBox5 = new QGroupBox(QStringLiteral("Settings"), pagina);
    Label1 = maaklabel(GroupBox5, QStringLiteral("Count n"), 10, 28);
    Label2 = maaklabel(GroupBox5, QStringLiteral("Prob."), 10, 58);
    // The Symbol-font letter of the design; it names the probability p.
    Label3 = maaklabel(GroupBox5, QStringLiteral("p"), 0, 58);
    aantalbin = new QSpinBox(GroupBox5);
    aantalbin->setRange(1, 4000);
    aantalbin->setValue(10);
    aantalbin->setToolTip(QStringLiteral("Choose count>1 and smaller than 10000"));
    aantalbin->setGeometry(0, 22, 90, 26);
    kansbin = new tkansedit(GroupBox5);
    kansbin->setRange(0, 1);
    kansbin->setValue(0.5L);
    kansbin->setToolTip(QStringLiteral("Choose probability between 0 and 1"));
    kansbin->setGeometry(0, 52, 90, 26);
    CheckBox4 = new QCheckBox(QStringLiteral("Cumulative"), GroupBox5);
    CheckBox1 = new QCheckBox(QStringLiteral("Normal approximation"), GroupBox5);
    LMDCheckBox5 = new QCheckBox(QStringLiteral("Poisson approximation"), GroupBox5);
    CheckBox15 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox5);
    LMDCheckBox6 = new QCheckBox(QStringLiteral("Zoom"), GroupBox5);
    int y = 88;
    for (QCheckBox* c : {CheckBox4, CheckBox1, LMDCheckBox5, CheckBox15, LMDCheckBox6}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    links->addWidget(GroupBox5);

    DrawGrid0 = maakgrid(pagina, {bincel(0, 0, 0, 0), bincel(1, 0, 0, 0), bincel(2, 0, 0, 0), bincel(3, 0, 0, 0)},
                         {40, 73, 71, 67}, 0);
    links->addWidget(DrawGrid0, 1);

    GroupBox4 = maakkentallen(pagina, QStringLiteral("Property distribution"), QStringLiteral("Expected value"),
                              QStringLiteral("Standard deviation"), Label11, Label39, Label12, Label40);
    links->addWidget(GroupBox4);
    l->addLayout(links);

    PaintBox0 = new tverftvak(pagina);
    PaintBox0->setMinimumSize(300, 250);
    PaintBox0->opverf = [this] { PaintBox0Paint(); };
    l->addWidget(PaintBox0, 1);

    // Table rows count from 0 and tekenbin wants them from 1, hence the + 1. With no current cell
    // Qt reports -1, so tekenbin then gets row 0.
    auto teken = [this] {
        if (!tekenbezig)
            tekenbin(0xFFFFFF, DrawGrid0->currentColumn(), DrawGrid0->currentRow() + 1);
    };
    // The signals are connected after the start values are set, so building the page starts no
    // drawing through them.
    connect(aantalbin, &QSpinBox::valueChanged, this, teken);
    connect(kansbin, &tkansedit::valueChanged, this, [this] { kansbinChange(kansbin, 1); });
    for (QCheckBox* c : {CheckBox4, CheckBox1, LMDCheckBox5, CheckBox15, LMDCheckBox6})
        connect(c, &QCheckBox::toggled, this, teken);
    // Qt passes the row first and the column second; DrawGrid0SelectCell takes them the other way
    // round, with the row counted from 1.
    connect(DrawGrid0, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { DrawGrid0SelectCell(c, r + 1); });
}

// Fits the field's step and decimals to the size of its present value before drawing. With a tag
// other than 1 it stops there and draws nothing.
void Tverdelingsform::kansbinChange(tkansedit* veld, int tag)
{
    const tkansstap s = kansstap(veld->value());
    veld->setStep(s.stap);
    veld->setDecimals(s.decimalen);
    if (tag == 1 && !tekenbezig)
        tekenbin(0xFFFFFF, DrawGrid0->currentColumn(), DrawGrid0->currentRow() + 1);
}

void Tverdelingsform::DrawGrid0SelectCell(int kolom, int rij)
{
    if (!tekenbezig)
        tekenbin(0xFFFFFF, kolom, rij);
}

void Tverdelingsform::PaintBox0Paint()
{
    // The picture may hold another page's chart of the same size: copy it only when it is ours.
    if (beeldpagina != 0 || uitvoerbitmap.size() != PaintBox0->size())
        tekenbin(0xFFFFFF, DrawGrid0->currentColumn(), DrawGrid0->currentRow() + 1);
    // tekenbin itself asks for another repaint. By then the page number and the size match, so
    // that repaint just copies the image and the painting comes to rest.
    QPainter p(PaintBox0);
    p.drawImage(0, 0, uitvoerbitmap);
}

void Tverdelingsform::vulgrid()
{
    const std::int32_t n = aantalbin->value();
    // Changing the row count can move the current cell. Without the blocker that would reach
    // DrawGrid0SelectCell and ask for a drawing from inside the filling.
    const QSignalBlocker blok(DrawGrid0);
    // The outcomes 0 to n take n + 1 rows: n = 10 gives 11.
    DrawGrid0->setRowCount(n + 1);
    for (int r = 1; r <= n + 1; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* cel = DrawGrid0->item(r - 1, c);
            // Items are made the first time a row appears and reused after that; later fillings
            // replace just the text. The text is worked out with binp, the p that tekenbin last
            // stored, not with the field's present value.
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                DrawGrid0->setItem(r - 1, c, cel);
            }
            cel->setText(bincel(c, r, n, binp));
        }
}

bool Tverdelingsform::tekenbin(TColor kleur, int c, int r)
{
    if (!voorbereid)
        return false;
    bool getekend = false;
    // A control changed during a round is ignored by its handler, so the end of the round compares
    // and goes round again if needed. Three rounds is the limit, which ends the loop even if the
    // values keep changing.
    for (int ronde = 0; ronde < 3; ++ronde) {
        const std::int32_t n = aantalbin->value();
        const long double p = kansbin->value();
        binaantal = n;
        binpstart = p;
        tekenbezig = true;
        QString fout;
        const int b = std::max(PaintBox0->width(), 1), h = std::max(PaintBox0->height(), 1);
        // A refusal here leaves binp as it was, so the table below gets the new number of rows
        // with the previous p.
        if (n < 2 || p <= 0 || p >= 1)
            fout = QStringLiteral("failed to plot");
        else {
            faltbutton->hide();
            bincumulatief = CheckBox4->isChecked();
            binnormaal = CheckBox1->isChecked();
            uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
            uitvoerbitmap.fill(tcolorToQColor(kleur));
            beeldpagina = 0;
            binp = p;
            // A second, narrower bound: p = 1e-16 passes the test above but is refused here, with
            // a message of its own.
            if (!(p > 1e-15L && p < 0.999999999999999L))
                fout = QStringLiteral("Choose probability between 0 and 1");
            else
                try {
                    // The painter lives inside the try block, so it has finished before the
                    // failure path below replaces the image it was painting on.
                    QPainter pt(&uitvoerbitmap);
                    tekenbinomiaal(pt, b, h, n, p, c, r);
                    getekend = true;
                } catch (...) {
                    // This also covers the "too small" exception of tekenbinomiaal, whose own text
                    // is not shown.
                    fout = QStringLiteral("failed to plot");
                }
        }
        if (!fout.isEmpty()) {
            // An earlier round may have succeeded; the result has to tell about the last one.
            getekend = false;
            faltbutton->setText(fout);
            faltbutton->adjustSize();
            // The button is placed in the form's coordinates, so the chart's corner is mapped to
            // the form first. A chart 500 wide and a button 100 wide give an offset of 200.
            const QPoint o = PaintBox0->mapTo(this, QPoint(0, 0));
            faltbutton->move(o.x() + (PaintBox0->width() - faltbutton->width()) / 2,
                             o.y() + (PaintBox0->height() - faltbutton->height()) / 2);
            faltbutton->show();
            faltbutton->raise();
            // Replaces a half-painted chart by a white one. The image still counts as page 0 with
            // the right size, so PaintBox0Paint does not try the failed drawing again at each
            // repaint.
            uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
            uitvoerbitmap.fill(Qt::white);
            beeldpagina = 0;
            Label12->clear();
            Label40->clear();
        }
        vulgrid();
        PaintBox0->update();
        tekenbezig = false;
        // Compares the controls with what this round stored at its start. The Poisson, box plot
        // and zoom boxes are not compared.
        if (aantalbin->value() == binaantal && kansbin->value() == binpstart &&
            CheckBox4->isChecked() == bincumulatief && CheckBox1->isChecked() == binnormaal)
            break;
    }
    return getekend;
}

void Tverdelingsform::tekenbinomiaal(QPainter& pt, int b, int h, std::int32_t n, long double p, int c, int r)
{
    const bool cumulatief = CheckBox4->isChecked();
    const bool boxplot = CheckBox15->isChecked();
    const QFont font = asfont();
    pt.setFont(font);
    const QFontMetrics fm(font);
    const int rh = regelhoogte > 0 ? regelhoogte : fm.height();

    const long double top = binbovenkant(n, p, cumulatief);
    // The probability that one pixel of the full height stands for: a top of 0.2 on 400 pixels
    // gives 0.0005. binbereik gets it as its threshold, together with the zoom choice.
    const long double drempel = top / h;
    // Leaves a sixth of the axis free above the highest bar.
    const long double ymax = 1.2L * top;
    long double lo, tweede;
    std::int32_t aantal;
    schaalbereik(4, 0, top, lo, tweede, aantal);
    const long double ystap = tweede - lo;
    int labelb = 0;
    for (int i = 0; i <= aantal; ++i)
        labelb = std::max(labelb, fm.horizontalAdvance(format(QStringLiteral("%.*f"), {4, i * ystap})));
    const int links = labelb + 6, boven = 10;
    // Room under the axis for its labels, and for the box plot with a second axis when that is on.
    // With h = 415 and lines of 15 the axis lies at 370, or at 250 with the box plot.
    const int onder = h - (boxplot ? 11 : 3) * rh;
    const int rechts = b - fm.horizontalAdvance(QString::number(n)) - 4;
    // Stops before the plot area becomes empty or turned inside out; tekenbin catches this and
    // shows its message.
    if (onder <= boven + 10 || rechts <= links + 10)
        throw std::runtime_error("too small");
    binassenklaar = true;
    // Maps 0 to onder and ymax to boven. With boven 10 and onder 370 the highest bar ends at 370 -
    // 360 / 1.2 = 70.
    auto ypix = [&](long double v) { return static_cast<int>(std::nearbyint(onder - v / ymax * (onder - boven))); };

    // Vertical axis with its labels and the light grey grid.
    pt.setPen(Qt::black);
    pt.drawLine(links, boven, links, onder);
    for (int i = 0; i <= aantal; ++i) {
        const long double v = i * ystap;
        if (v > ymax)
            break;
        const int y = ypix(v);
        pt.setPen(QColor(0xC0, 0xC0, 0xC0));
        pt.drawLine(links + 1, y, rechts, y);
        pt.setPen(Qt::black);
        pt.drawLine(links - 4, y, links, y);
        const QString t = format(QStringLiteral("%.*f"), {4, v});
        pt.drawText(links - 5 - fm.horizontalAdvance(t), y + fm.ascent() / 2, t);
    }

    const tbinbereik bereik = binbereik(n, p, LMDCheckBox6->isChecked(), drempel);
    const int lengte = rechts - links;
    // r - 1 turns the table row into the outcome k. The Poisson box counts only while visible, so
    // a tick left in a hidden box has no effect.
    const tbinbalken balken = binbalken(bereik.van, bereik.tot, cumulatief, p, c, r - 1, n, links, lengte, ymax,
                                        onder - boven, LMDCheckBox5->isChecked() && LMDCheckBox5->isVisible());
    box = balken.box;
    // Cumulative charts are drawn with bars whatever the setting says; otherwise the setting
    // chooses between bars and lines with a dot.
    const bool staven = cumulatief || schakelaan(sw::selbol_balken);
    for (const tbinbalk& bk : balken.balken) {
        const QColor kl = tcolorToQColor(bk.kleur);
        if (staven) {
            pt.setPen(Qt::black);
            pt.setBrush(kl);
            pt.drawRect(QRect(QPoint(bk.x0, onder - bk.hoogte), QPoint(bk.x1, onder)));
        } else {
            pt.setPen(QPen(Qt::black, 1));
            pt.drawLine(bk.xm, onder, bk.xm, onder - bk.hoogte);
            pt.setBrush(kl);
            pt.drawEllipse(QPoint(bk.xm, onder - bk.hoogte), 5, 5);
        }
        // A negative height means there is no Poisson value for this bar; 0 is a real value and
        // puts the dot on the axis.
        if (bk.poissonhoogte >= 0) {
            pt.setPen(Qt::black);
            pt.setBrush(QColor(0x80, 0x00, 0x80));
            pt.drawEllipse(QPoint(bk.xm, onder - bk.poissonhoogte), 5, 5);
        }
    }

    auto tekenas = [&](int y) {
        pt.setPen(Qt::black);
        pt.drawLine(links, y, rechts, y);
        for (const tbinbalk& bk : balken.balken) {
            // A cumulative bar for k covers k to k + 1, so its tick stands at the left edge;
            // otherwise the bar is centred on k.
            const int x = cumulatief ? bk.x0 : bk.xm;
            const bool label = binlabel(bk.k, bereik.van, bereik.tot);
            pt.drawLine(x, y, x, y + (label ? 5 : 2));
            if (label) {
                const QString t = QString::number(bk.k);
                pt.drawText(x - fm.horizontalAdvance(t) / 2, y + 15 + fm.ascent() / 2, t);
            }
        }
    };

    if (CheckBox1->isChecked()) {
        // The normal curve with the mean and SD of the binomial, in dark green.
        const long double mu = n * p, sd = std::sqrt(n * p * (1 - p));
        // Gives the curve the same horizontal scale as the bars. For k from 0 to 10 it runs from
        // -0.5 to 10.5, or from 0 to 11 when cumulative: 11 bar widths in both cases.
        const long double xvan = cumulatief ? bereik.van : bereik.van - 0.5L;
        const long double xtot = cumulatief ? bereik.tot + 1 : bereik.tot + 0.5L;
        QPolygonF lijn;
        for (int x = links; x <= rechts; ++x) {
            const long double xv = xvan + (x - links) * (xtot - xvan) / lengte;
            const long double z = (xv - mu) / sd;
            // Dividing by sd turns the standard normal density into that of the binomial's own
            // scale; the cumulative value needs no such step.
            const long double v = cumulatief ? normaalcum(z) : normaaldichtheid(z) / sd;
            lijn << QPointF(x, onder - v / ymax * (onder - boven));
        }
        pt.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
        // Keeps the curve inside the frame. The clipping must be off again before the axis is
        // drawn, as its labels lie below this rectangle.
        pt.setClipRect(QRect(links, boven, lengte, onder - boven));
        pt.drawPolyline(lijn);
        pt.setClipping(false);
    }
    pt.setPen(Qt::black);
    pt.setBrush(Qt::NoBrush);
    pt.drawRect(QRect(links, boven, lengte, onder - boven));
    tekenas(onder);

    Label12->setText(binverwachting(n, p));
    Label40->setText(binsd(n, p));

    if (boxplot) {
        const int L = fm.boundingRect(QStringLiteral("h")).height();
        // With L = 10 the second axis comes 80 pixels below the first and the box occupies 30 to
        // 70 below it, between the two.
        const int as2 = onder + 8 * L;
        tekenas(as2);
        auto plek = [&](std::int32_t k, int zijde) { // -1 left edge, 0 centre, 1 right edge
            // An outcome that has no bar in the drawn range, as can happen when zoomed, falls back
            // to the left end of the axis. Cumulative charts use the left edge for each side
            // asked.
            for (const tbinbalk& bk : balken.balken)
                if (bk.k == k)
                    return cumulatief || zijde < 0 ? bk.x0 : zijde == 0 ? bk.xm : bk.x1;
            return links;
        };
        const int ym = as2 - 3 * L;
        const int xo = plek(box.boxonder, -1), x1 = plek(box.kwartiel1, -1), xme = plek(box.mediaan, 0),
                  x3 = plek(box.kwartiel3, 1), xb = plek(box.boxboven, 1);
        pt.setPen(QPen(Qt::red, 2));
        pt.setBrush(Qt::NoBrush);
        pt.drawRect(QRect(QPoint(x1, ym - 2 * L), QPoint(x3, ym + 2 * L)));
        pt.drawLine(xo, ym, x1, ym);
        pt.drawLine(x3, ym, xb, ym);
        pt.drawLine(xo, ym - L, xo, ym + L);
        pt.drawLine(xb, ym - L, xb, ym + L);
        pt.drawLine(xme, ym - 2 * L, xme, ym + 2 * L);
    }
    pt.setPen(QPen(Qt::black, 1));
}

} // namespace pm
