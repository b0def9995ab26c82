// The Poisson page: its controls, its chart and its scrolling table.
#include <QPushButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/instellingen.h"
#include "core/vars.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/paginafout.h"
#include "distributions/gui/staaftekening.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

namespace {

// Data rows the table shows at once: rows 1 to 11, which its scrolling keys refer to.
constexpr int zichtbarerijen = 11;

// Passes the key presses of the table to the form before the table sees them. Returning true uses
// the key up; returning false lets the table move its selection as usual. The form is its parent
// and so outlives it.
class tpoissontoetsen : public QObject {
public:
    explicit tpoissontoetsen(Tverdelingsform* v) : QObject(v), v_(v) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        return v_->DrawGrid3KeyDown(static_cast<QKeyEvent*>(e)->key());
    }

private:
    Tverdelingsform* v_;
};

} // namespace

void Tverdelingsform::bouwpoisson(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    GroupBox9 = new QGroupBox(QStringLiteral("Settings"), pagina);
    Label17 = maaklabel(GroupBox9, QStringLiteral("Lambda"), 10, 26);
    Label50 = maaklabel(GroupBox9, QStringLiteral("(Mean)"), 10, 44);
    RVSpinEdit1 = new tkansedit(GroupBox9);
    RVSpinEdit1->setRange(0, 1000);
    RVSpinEdit1->setStep(0.5L);
    RVSpinEdit1->setDecimals(2);
    RVSpinEdit1->setValue(1);
    RVSpinEdit1->setToolTip(QStringLiteral("Choose number >0"));
    RVSpinEdit1->setGeometry(10 + std::max(Label17->width(), Label50->width()) + 10, 28, 90, 26);
    CheckBox7 = new QCheckBox(QStringLiteral("Cumulative"), GroupBox9);
    CheckBox2 = new QCheckBox(QStringLiteral("Normal approximation"), GroupBox9);
    LMDCheckBox3 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox9);
    int y = 70;
    for (QCheckBox* c : {CheckBox7, CheckBox2, LMDCheckBox3}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    pasgroepaan(GroupBox9);
    links->addWidget(GroupBox9);

    // Ten rows with the grid's own header: k = 0 ... 8 while the table starts at 0.
    DrawGrid3 = maakgrid(
        pagina, {QStringLiteral("k"), QStringLiteral("P(X<=k)"), QStringLiteral("P(X=k)"), QStringLiteral("P(X>=k)")},
        {40, 67, 71, 71}, 9);
    DrawGrid3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    links->addWidget(DrawGrid3, 1);

    GroupBox6 = maakkentallen(pagina, QStringLiteral("Property distribution"), QStringLiteral("Expected value"),
                              QStringLiteral("Standard deviation"), Label63, Label65, Label64, Label66);
    links->addWidget(GroupBox6);
    l->addLayout(links);

    // The sum counts 20 pixels a row, so 11 rows take 220 besides the header and the frame.
    // Another row height in the grid would break the match with zichtbarerijen, on which the Down
    // key relies.
    DrawGrid3->setFixedHeight(DrawGrid3->horizontalHeader()->height() + zichtbarerijen * 20 +
                              2 * DrawGrid3->frameWidth());
    DrawGrid3->installEventFilter(new tpoissontoetsen(this));

    PaintBox3 = maakverfvak(pagina);
    // Draws anew when the shared picture belongs to another page or has another size. Changed
    // inputs do not wait for this: their signals call tekenpoisson directly.
    PaintBox3->opverf = [this] {
        if (beeldpagina != 2 || uitvoerbitmap.size() != PaintBox3->size())
            tekenpoisson(0xFFFFFF);
        QPainter p(PaintBox3);
        p.drawImage(0, 0, uitvoerbitmap);
    };
    l->addWidget(PaintBox3, 1);

    connect(RVSpinEdit1, &tkansedit::valueChanged, this, [this] { tekenpoisson(0xFFFFFF); });
    for (QCheckBox* c : {CheckBox7, CheckBox2, LMDCheckBox3})
        connect(c, &QCheckBox::toggled, this, [this] { tekenpoisson(0xFFFFFF); });
    // Row r shows k = poissonbegin + r: with the table starting at 10, row 3 stands for k = 13.
    // The column goes along, as the bars depend on it too.
    connect(DrawGrid3, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        tekenpoissonrechthoeken(poissonmax, poissonbegin + r, poissonlambda, c);
    });
    vulpoissongrid();
}

// poissoncel counts the data rows from 1 while the widget counts from 0, hence r - 1 for the cell.
// The signals are held back so that filling the table does not set off the handler that redraws
// the bars.
void Tverdelingsform::vulpoissongrid()
{
    const QSignalBlocker blok(DrawGrid3);
    const int rijen = DrawGrid3->rowCount();
    for (int r = 1; r <= rijen; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* cel = DrawGrid3->item(r - 1, c);
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                DrawGrid3->setItem(r - 1, c, cel);
            }
            cel->setText(poissoncel(c, r, poissonbegin, poissonlambda));
        }
}

// Returns true when the key was used up. At the edge of the visible rows Up and Down shift the
// table by one and the selection stays put: in row 11 with poissonbegin 0, Down makes it 1 and the
// row now shows k = 1 + 11 - 1 = 11. Elsewhere the table moves its own selection. The page keys
// shift by 10, not below 0, and are passed on as well.
bool Tverdelingsform::DrawGrid3KeyDown(int toets)
{
    const int rij = DrawGrid3->currentRow() + 1, kolom = DrawGrid3->currentColumn();
    bool verbruikt = false;
    switch (toets) {
    case Qt::Key_Up:
        if (rij == 1 && poissonbegin >= 1) {
            --poissonbegin;
            verbruikt = true;
        }
        break;
    case Qt::Key_Down:
        if (rij == zichtbarerijen) {
            ++poissonbegin;
            verbruikt = true;
        }
        break;
    case Qt::Key_PageUp: poissonbegin = std::max(0, poissonbegin - 10); break;
    case Qt::Key_PageDown: poissonbegin += 10; break;
    default: break;
    }
    if (toets == Qt::Key_Up || toets == Qt::Key_Down || toets == Qt::Key_PageUp || toets == Qt::Key_PageDown)
        vulpoissongrid();
    // The bars of the cell selected before the grid moves.
    tekenpoissonrechthoeken(poissonmax, poissonbegin + rij - 1, poissonlambda, kolom);
    return verbruikt;
}

// Makes the whole picture from the inputs and keeps poissonlambda, poissonplot and poissonmax,
// with which tekenpoissonrechthoeken later redraws the bars alone. A refused mean leaves the old
// picture but clears poissonassenklaar, so no bars are drawn on it.
bool Tverdelingsform::tekenpoisson(TColor kleur)
{
    faltbutton->hide();
    long double lambda = RVSpinEdit1->value();
    poissonlambda = lambda;
    // Written as a negated range so that a value that is not a number, for which both comparisons
    // are false, is refused as well.
    if (!(lambda > 0 && lambda <= 1000)) {
        toonbanier(faltbutton, PaintBox3, QStringLiteral("Choose mean >0 and <1000"));
        poissonassenklaar = false;
        vulpoissongrid();
        return false;
    }
    const int b = std::max(PaintBox3->width(), 1), h = std::max(PaintBox3->height(), 1);
    uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
    uitvoerbitmap.fill(tcolorToQColor(kleur));
    beeldpagina = 2;
    bool getekend = false;
    try {
        tstaafinstel in;
        in.cumulatief = CheckBox7->isChecked();
        in.boxplot = LMDCheckBox3->isChecked();
        in.normaal = CheckBox2->isChecked();
        in.staven = instelling && instelling->aan(sw::selbol_balken);
        const long double top = poissonbovenkant(lambda, in.cumulatief);
        std::int32_t kmax = poissonkmax(lambda, top);
        {
            // Fewer rows can move the current cell, and its signal would then draw bars with the
            // old plot while the new one is being made.
            const QSignalBlocker blok(DrawGrid3);
            DrawGrid3->setRowCount(poissonrijen(kmax) - 1);
        }
        kmax = poissonrond(kmax);
        in.kmax = kmax;
        in.ymax = in.tickmax = top;
        in.mu = lambda;
        // The variance of a Poisson distribution equals its mean, so lambda = 4 gives a standard
        // deviation of 2.
        in.sd = std::sqrt(lambda);
        in.rechtstekst = QString::number(kmax);
        in.regelhoogte = regelhoogte;
        const int c = DrawGrid3->currentColumn();
        const std::int32_t s = poissonbegin + DrawGrid3->currentRow();
        QPainter pt(&uitvoerbitmap);
        // The bars depend on the plot's edges in pixels, which tekenstaafgrafiek passes to this
        // function; it therefore asks for them during the drawing instead of taking them
        // beforehand.
        poissonplot = tekenstaafgrafiek(pt, b, h, in, [&](const tstaafplot& v) {
            const tbinbalken bk =
                poissonbalken(kmax, lambda, in.cumulatief, c, s, v.links, v.lengte, v.ymax, v.onder - v.boven);
            box = bk.box;
            return bk;
        });
        poissonassenklaar = true;
        Label64->setText(RVSpinEdit1->text());
        Label66->setText(poissonsd(lambda));
        poissonmax = kmax;
        getekend = true;
    } catch (...) {
        toonbanier(faltbutton, PaintBox3, QStringLiteral("failed to plot"));
    }
    vulpoissongrid();
    PaintBox3->update();
    return getekend;
}

// Draws the bars again on the existing picture when the selected cell changes, with the measures
// and the cumulative choice kept in poissonplot. Without a finished plot, or when the shared
// picture belongs to another page, it does nothing.
void Tverdelingsform::tekenpoissonrechthoeken(std::int32_t kmax, std::int32_t s, long double lambda, int c)
{
    if (!poissonassenklaar || !poissonplot.klaar || beeldpagina != 2)
        return;
    try {
        QPainter pt(&uitvoerbitmap);
        tstaafinstel in;
        in.normaal = CheckBox2->isChecked();
        in.staven = instelling && instelling->aan(sw::selbol_balken);
        in.mu = lambda;
        in.sd = std::sqrt(lambda);
        const tbinbalken bk = poissonbalken(kmax, lambda, poissonplot.cumulatief, c, s, poissonplot.links,
                                            poissonplot.lengte, poissonplot.ymax,
                                            poissonplot.onder - poissonplot.boven);
        box = bk.box;
        tekenbalken(pt, poissonplot, bk, in);
    } catch (...) {
        toonbanier(faltbutton, PaintBox3, QStringLiteral("failed to plot"));
    }
    PaintBox3->update();
}

} // namespace pm
