// The hypergeometric page: its controls, its chart and its table.
#include <QPushButton>
#include <QCheckBox>
#include <QPainter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/instellingen.h"
#include "core/vars.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/paginafout.h"
#include "distributions/gui/staaftekening.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

// Sets up the controls and fills the table once by hand, since the signals are connected after the
// start values. The chart is left to the first paint.
void Tverdelingsform::bouwhyper(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    GroupBox8 = new QGroupBox(QStringLiteral("Settings"), pagina);
    Label5 = maaklabel(GroupBox8, QStringLiteral("Population of size N"), 10, 28);
    Label7 = maaklabel(GroupBox8, QStringLiteral("Size of subgroup D"), 10, 58);
    Label6 = maaklabel(GroupBox8, QStringLiteral("Sample of size n"), 10, 88);
    const int sx = 10 + std::max({Label5->width(), Label7->width(), Label6->width()}) + 10;
    // The ranges limit each number separately. Whether N, D and n fit together is judged by
    // hyperfout when the chart is drawn.
    const struct {
        QSpinBox** veld;
        int min, waarde, y;
    } velden[] = {{&spinedit2, 2, 30, 22}, {&spinedit3, 1, 10, 52}, {&spinedit4, 1, 15, 82}};
    for (const auto& v : velden) {
        *v.veld = new QSpinBox(GroupBox8);
        (*v.veld)->setRange(v.min, 1000);
        (*v.veld)->setValue(v.waarde);
        (*v.veld)->setGeometry(sx, v.y, 80, 26);
    }
    CheckBox6 = new QCheckBox(QStringLiteral("Cumulative"), GroupBox8);
    CheckBox3 = new QCheckBox(QStringLiteral("Normal approximation"), GroupBox8);
    LMDCheckBox4 = new QCheckBox(QStringLiteral("Binomial approximation"), GroupBox8);
    LMDCheckBox2 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox8);
    int y = 118;
    for (QCheckBox* c : {CheckBox6, CheckBox3, LMDCheckBox4, LMDCheckBox2}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    pasgroepaan(GroupBox8);
    links->addWidget(GroupBox8);

    // max(D, n) + 1 rows below the grid's own header: 16 for the defaults.
    DrawGrid2 = maakgrid(pagina,
                         {QStringLiteral(" k "), QStringLiteral("P( X <= k )"), QStringLiteral("P( X = k )"),
                          QStringLiteral("P( X >= k)")},
                         {40, 70, 75, 79}, std::max(spinedit3->value(), spinedit4->value()) + 1);
    links->addWidget(DrawGrid2, 1);

    GroupBox3 = maakkentallen(pagina, QStringLiteral("Property distribution"), QStringLiteral("Expected value"),
                              QStringLiteral("Standard deviation"), Label10, Label35, Label30, Label38);
    links->addWidget(GroupBox3);
    l->addLayout(links);

    PaintBox2 = maakverfvak(pagina);
    // Draws only if the shared bitmap holds another page or has another size; otherwise the paint
    // is a plain copy.
    PaintBox2->opverf = [this] {
        if (beeldpagina != 1 || uitvoerbitmap.size() != PaintBox2->size())
            tekenhyper(0xFFFFFF);
        QPainter p(PaintBox2);
        p.drawImage(0, 0, uitvoerbitmap);
    };
    l->addWidget(PaintBox2, 1);

    for (QSpinBox* s : {spinedit2, spinedit3, spinedit4})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            tekenhyper(0xFFFFFF);
            vulhypergrid();
        });
    // The table depends on N, D and n alone, so the check boxes redraw just the chart.
    for (QCheckBox* c : {CheckBox6, CheckBox3, LMDCheckBox4, LMDCheckBox2})
        connect(c, &QCheckBox::toggled, this, [this] { tekenhyper(0xFFFFFF); });
    // Qt counts rows from 0, while the drawing code counts the header as row 0, hence r + 1.
    connect(DrawGrid2, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { tekenhyporechthoeken(c, r + 1, CheckBox6->isChecked()); });
    vulhypergrid();
}

void Tverdelingsform::vulhypergrid()
{
    const std::int32_t N = spinedit2->value(), D = spinedit3->value(), n = spinedit4->value();
    // Changing the number of rows can move the current cell, which would otherwise start
    // tekenhyporechthoeken while the table is half filled.
    const QSignalBlocker blok(DrawGrid2);
    const int rijen = hyperrijen(D, n);
    DrawGrid2->setRowCount(rijen);
    for (int r = 1; r <= rijen; ++r)
        for (int c = 0; c < 4; ++c) {
            // Cells that were never filled return null. A new item passes to the table, which owns
            // it; later calls only replace its text.
            auto* cel = DrawGrid2->item(r - 1, c);
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                DrawGrid2->setItem(r - 1, c, cel);
            }
            cel->setText(hypercel(c, r, N, D, n));
        }
}

namespace {
// Gathers the settings for both the full drawing and the redraw of the bars, so the two work from
// the same figures. It reads the check boxes at the moment of the call.
tstaafinstel hyperinstel(Tverdelingsform& v, std::int32_t N, std::int32_t D, std::int32_t n)
{
    tstaafinstel in;
    in.cumulatief = v.CheckBox6->isChecked();
    in.boxplot = v.LMDCheckBox2->isChecked();
    in.normaal = v.CheckBox3->isChecked();
    in.staven = instelling && instelling->aan(sw::selbol_balken);
    // A sample cannot hold more members of the subgroup than there are, nor more than were drawn:
    // D = 10 and n = 15 give 10. The table runs on to the larger of the two.
    in.kmax = std::min(D, n);
    const long double top = hyperbovenkant(N, D, n, in.cumulatief);
    // Leaves a fifth of headroom above the highest value: a top of 0.25 gives an axis up to 0.3.
    in.ymax = in.tickmax = 1.2L * top;
    // The cast prevents integer division: n = 15, D = 10 and N = 29 give about 5.17, not 5. The
    // spin box keeps N at 2 or more, so the divisor is not 0.
    in.mu = static_cast<long double>(n) * D / N;
    in.sd = std::sqrt(hypervariantie(N, D, n));
    in.rechtstekst = QString::number(n);
    in.regelhoogte = v.regelhoogte;
    return in;
}
} // namespace

// Draws the whole picture into the shared bitmap and reports whether the last round succeeded.
// Before voorbereid is set it does nothing.
bool Tverdelingsform::tekenhyper(TColor kleur)
{
    if (!voorbereid)
        return false;
    bool getekend = false;
    // If a spin box changed while a round was drawing, another round starts with the new values;
    // three rounds are the limit.
    for (int ronde = 0; ronde < 3; ++ronde) {
        const std::int32_t N = spinedit2->value(), D = spinedit3->value(), n = spinedit4->value();
        // These copies serve the comparison at the end of the round and let tekenhyporechthoeken
        // work with the numbers the picture was made for.
        hyperpopulatie = N;
        hyperdeelgroep = D;
        hypersteekproef = n;
        faltbutton->hide();
        const int b = std::max(PaintBox2->width(), 1), h = std::max(PaintBox2->height(), 1);
        uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
        uitvoerbitmap.fill(tcolorToQColor(kleur));
        beeldpagina = 1;
        const QString fout = hyperfout(N, D, n);
        getekend = false;
        if (!fout.isEmpty()) {
            toonbanier(faltbutton, PaintBox2, fout);
            // Keeps a later cell selection from drawing bars over the empty picture.
            hyperplot.klaar = false;
        } else
            try {
                QPainter pt(&uitvoerbitmap);
                const tstaafinstel in = hyperinstel(*this, N, D, n);
                // isHidden is true only for a box that was itself hidden, so the choice still
                // counts while its page is out of view.
                const bool binomiaal = LMDCheckBox4->isChecked() && !LMDCheckBox4->isHidden();
                // With no cell selected both Qt indices are -1, so c is -1 and r is 0, and
                // hyperbalken gets -1 for both.
                const int c = DrawGrid2->currentColumn(), r = DrawGrid2->currentRow() + 1;
                // The bars depend on the plot's scale and pixel sizes, so they are computed in
                // this callback, which receives them as v. box goes into hyperbalken and its new
                // state is kept for the next call.
                hyperplot = tekenstaafgrafiek(pt, b, h, in, [&](const tstaafplot& v) {
                    const tbinbalken bk = hyperbalken(N, D, n, in.cumulatief, binomiaal, c, r - 1, v.links, v.lengte,
                                                      v.ymax, v.onder - v.boven, box);
                    box = bk.box;
                    return bk;
                });
                hyperassenklaar = true;
                // Reached only for a valid combination after a completed plot; otherwise the old
                // texts stay.
                Label30->setText(hyperverwachting(N, D, n));
                Label38->setText(hypersd(N, D, n));
                getekend = true;
            } catch (...) {
                // The picture keeps what was drawn.
                toonbanier(faltbutton, PaintBox2, QStringLiteral("failed to plot"));
            }
        PaintBox2->update();
        if (spinedit2->value() == hyperpopulatie && spinedit3->value() == hyperdeelgroep &&
            spinedit4->value() == hypersteekproef)
            break;
    }
    return getekend;
}

// Redraws the bars for a selected cell on top of the existing picture, without clearing it or
// drawing the axes again. r counts from 1, so r - 1 is the table's own row.
void Tverdelingsform::tekenhyporechthoeken(int c, int r, bool cumulatief)
{
    // Needs a finished plot that is still in the bitmap; once another page has drawn there, its
    // image must not be touched.
    if (!hyperassenklaar || !hyperplot.klaar || beeldpagina != 1)
        return;
    const std::int32_t N = hyperpopulatie, D = hyperdeelgroep, n = hypersteekproef;
    if (!hyperfout(N, D, n).isEmpty())
        return;
    try {
        QPainter pt(&uitvoerbitmap);
        tstaafinstel in = hyperinstel(*this, N, D, n);
        in.cumulatief = cumulatief;
        const bool binomiaal = LMDCheckBox4->isChecked() && !LMDCheckBox4->isHidden();
        // Scale, position and cumulative mode come from hyperplot, so the new bars fit the axes
        // already drawn.
        const tbinbalken bk = hyperbalken(N, D, n, hyperplot.cumulatief, binomiaal, c, r - 1, hyperplot.links,
                                          hyperplot.lengte, hyperplot.ymax, hyperplot.onder - hyperplot.boven, box);
        box = bk.box;
        tekenbalken(pt, hyperplot, bk, in);
    } catch (...) {
        toonbanier(faltbutton, PaintBox2, QStringLiteral("failed to plot"));
    }
    PaintBox2->update();
}

} // namespace pm
