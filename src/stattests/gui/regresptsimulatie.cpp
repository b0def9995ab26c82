// The "Simulation " page: the model, the stepping, the picture with the traces of all fitted
// lines and the table of the lines.
#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/format.h"
#include "core/formuletekst.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "output/gui/printbmpform.h"
#include "platform/tcolor.h"
#include "stattests/gui/regresptform.h"
#include "stattests/regresresultaat.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include <QAction>
#include <stdexcept>

namespace pm {

namespace {

// lime is for the model line and the simulated points, rood for the newest fitted line and grijs
// for the traces of fitted lines. Among the x positions groen marks the one being dragged and
// zilver the others.
constexpr TColor lime = 0x00FF00;
constexpr TColor rood = 0x0000FF;
constexpr TColor groen = 0x008000;
constexpr TColor grijs = 0x808080;
constexpr TColor zilver = 0xC0C0C0;

// The line y = b0 + b1·x from xmin to xmax, cut to the picture's height.
void simlijn(QPainter& c, const tsimschaal& s, long double b0, long double b1)
{
    tpixellijn l;
    // The end points are calculated as real numbers with the scale's factor and offset, since a
    // steep line can end far outside the picture. lijnoverbeeld turns them into pixel end points,
    // and when it returns false nothing is drawn.
    const long double y1 = s.sy * (b0 + b1 * s.xmin) + s.oy;
    const long double y2 = s.sy * (b0 + b1 * s.xmax) + s.oy;
    if (lijnoverbeeld(y1, y2, s.breedte, s.hoogte, l))
        tekenlijnbinnen(l.x1, l.y1, l.x2, l.y2, 0, s.hoogte, c);
}

// A cell's text centred 2 pixels below its top; a header's subscript 7 pixels below the top,
// from the centre plus half the main text's width.
void tekencel(QPainter& c, const QRect& r, const tsimcel& cel, const QFont& font)
{
    const QFontMetrics fm(font);
    const int breedte = fm.horizontalAdvance(cel.tekst);
    const int midden = r.left() + r.width() / 2;
    c.setFont(font);
    // drawText expects the baseline, so the ascent is added to get from the top of the text to
    // that line.
    c.drawText(midden - breedte / 2, r.top() + 2 + fm.ascent(), cel.tekst);
    if (cel.onder.isEmpty())
        return;
    // A font whose size was set in pixels reports a point size of -1, so both cases are needed. A
    // 10-point font gives a subscript of 7.5 points and a 16-pixel font one of 12 pixels; the
    // lower limit of 1 keeps a tiny font valid.
    QFont klein = font;
    if (klein.pointSizeF() > 0)
        klein.setPointSizeF(klein.pointSizeF() * 0.75);
    else
        klein.setPixelSize(std::max(1, klein.pixelSize() * 3 / 4));
    c.setFont(klein);
    c.drawText(midden + breedte / 2, r.top() + 7 + QFontMetrics(klein).ascent(), cel.onder);
}

// Paints the table cells directly from the simulation instead of through the model's text. It
// keeps a reference, so the simulation has to live longer than the delegate.
class tsimceldelegate : public QStyledItemDelegate {
public:
    tsimceldelegate(QObject* ouder, const tregressiesimulatie& sim) : QStyledItemDelegate(ouder), sim_(sim) {}

    void paint(QPainter* c, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        const bool huidig = optie.state.testFlag(QStyle::State_Selected);
        c->save();
        c->fillRect(optie.rect, huidig ? optie.palette.highlight().color() : QColor(Qt::white));
        c->setPen(huidig ? optie.palette.highlightedText().color() : QColor(Qt::black));
        // Row 0 of geefcel1 is the header, so row 0 of the view asks for row 1.
        tekencel(*c, optie.rect, geefcel1(sim_, index.column(), index.row() + 1), optie.font);
        c->restore();
    }

private:
    const tregressiesimulatie& sim_;
};

// Header that paints its sections with the same tekencel as the cells, because a standard header
// text cannot carry the lowered subscript.
class tsimkop : public QHeaderView {
public:
    tsimkop(QWidget* ouder, const tregressiesimulatie& sim) : QHeaderView(Qt::Horizontal, ouder), sim_(sim) {}

protected:
    void paintSection(QPainter* c, const QRect& r, int kolom) const override
    {
        c->save();
        c->fillRect(r, QColor(0xF0, 0xF0, 0xF0));
        c->setPen(QColor(0xA0, 0xA0, 0xA0));
        // drawRect draws its right and bottom edges one pixel beyond the given size, so the
        // rectangle is made one pixel smaller to keep the border inside the section.
        c->drawRect(r.adjusted(0, 0, -1, -1));
        c->setPen(Qt::black);
        tekencel(*c, r, geefcel1(sim_, kolom, 0), font());
        c->restore();
    }

private:
    const tregressiesimulatie& sim_;
};

} // namespace

// Supplies the plain text of a cell, without its subscript, and an empty value for the other
// roles. What appears on screen comes from tsimceldelegate, which asks geefcel1 itself.
QVariant tsimtabelmodel::data(const QModelIndex& index, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    const tsimcel c = geefcel1(sim_, index.column(), index.row() + 1);
    return c.tekst;
}

// Makes the view read everything again after the simulation has changed. A reset also clears the
// current row and the selection, which is why volgendestap selects its row after this call.
void tsimtabelmodel::vernieuw()
{
    beginResetModel();
    endResetModel();
}

// Builds the simulation page, with the connections at the end so that setting up the controls does
// not start a handler. The button states set here are those of a simulation that is not running.
void TregresptForm::bouwsimulatie()
{
    auto* l = new QHBoxLayout(TabSheet2);
    auto* links = new QVBoxLayout;
    l->addLayout(links, 3);
    PaintBox2 = new tptvlak(TabSheet2);
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change when the mouse merely passes over an x position.
    PaintBox2->setMouseTracking(true);
    links->addWidget(PaintBox2, 1);
    auto* balk = new QHBoxLayout;
    links->addLayout(balk);
    Startbutton = knop(TabSheet2, QStringLiteral("Begin"));
    Stopbutton = knop(TabSheet2, QStringLiteral("Stop"));
    onderbrbutton = knop(TabSheet2, QStringLiteral("Interrupt"));
    doorgaanbutton = knop(TabSheet2, QStringLiteral("Continue"));
    SpeedButton0 = knop(TabSheet2, QStringLiteral("Step"));
    SpeedButton1 = knop(TabSheet2, QStringLiteral("Normal"));
    SpeedButton2 = knop(TabSheet2, QStringLiteral("Fast"));
    wisbutton = knop(TabSheet2, QStringLiteral("Clear"));
    BitBtn1 = knop(TabSheet2, QStringLiteral("Output"));
    BitBtn2 = knop(TabSheet2, QStringLiteral("Info"));
    BitBtn3 = knop(TabSheet2, QStringLiteral("Help"));
    BitBtn5 = knop(TabSheet2, QStringLiteral("Close"));
    editorbutton3 = knop(TabSheet2, QStringLiteral("Lesson"));
    snelheden = new QButtonGroup(this);
    snelheden->setExclusive(true);
    int tag = 0;
    // The ids 0, 1 and 2 are cast to tsnelheid in SpeedButton0Click, so the order of the buttons
    // in this list must match that type.
    for (QToolButton* k : {SpeedButton0, SpeedButton1, SpeedButton2}) {
        k->setCheckable(true);
        snelheden->addButton(k, tag++);
    }
    // The run buttons and the window's own buttons in two rows, so that the page fits a small screen.
    auto* runrij = new QHBoxLayout;
    auto* vensterrij = new QHBoxLayout;
    auto* rijen = new QVBoxLayout;
    rijen->addLayout(runrij);
    rijen->addLayout(vensterrij);
    balk->addLayout(rijen);
    for (QToolButton* k :
         {Startbutton, Stopbutton, onderbrbutton, doorgaanbutton, SpeedButton0, SpeedButton1, SpeedButton2, wisbutton})
        runrij->addWidget(k);
    for (QToolButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn5, editorbutton3})
        vensterrij->addWidget(k);
    runrij->addStretch(1);
    vensterrij->addStretch(1);
    balk->addStretch(1);

    auto* rechts = new QVBoxLayout;
    l->addLayout(rechts, 2);
    GroupBox1 = new QGroupBox(TabSheet2);
    rechts->addWidget(GroupBox1);
    const tmodelvakken vakken = maakmodelvakken(GroupBox1);
    PaintBox7 = vakken.model;
    PaintBox8 = vakken.koppen[0];
    PaintBox9 = vakken.koppen[1];
    PaintBox10 = vakken.koppen[2];
    // As on the residual page, the fields arrive as intercept, slope and sigma; the change
    // handlers rely on that order.
    RVSpinEdit5 = vakken.velden[0];
    RVSpinEdit6 = vakken.velden[1];
    RVSpinEdit7 = vakken.velden[2];

    GroupBox2 = new QGroupBox(TabSheet2);
    rechts->addWidget(GroupBox2);
    auto* schatting = new QGridLayout(GroupBox2);
    Label17 = new QLabel(QStringLiteral("y = b0+b1x"), GroupBox2);
    Label19 = new QLabel(GroupBox2);
    Label43 = new QLabel(QStringLiteral("R²"), GroupBox2);
    Label42 = new QLabel(GroupBox2);
    // The value of R² stays hidden until the first run starts, when StartbuttonClick shows it.
    Label42->hide();
    schatting->addWidget(Label17, 0, 0, 1, 2);
    schatting->addWidget(Label19, 1, 0, 1, 2);
    schatting->addWidget(Label43, 2, 0);
    schatting->addWidget(Label42, 2, 1);
    schatting->setColumnStretch(1, 1);

    DrawGrid1 = new QTableView(TabSheet2);
    // The model, the delegate and the header all refer to the same sim object, so the table needs
    // no copy of the lines, only a call to vernieuw() after a change.
    tabel = new tsimtabelmodel(this, sim);
    DrawGrid1->setModel(tabel);
    DrawGrid1->setItemDelegate(new tsimceldelegate(DrawGrid1, sim));
    auto* kop = new tsimkop(DrawGrid1, sim);
    DrawGrid1->setHorizontalHeader(kop);
    kop->setSectionResizeMode(QHeaderView::Stretch);
    kop->setMinimumSectionSize(40);
    kop->setFixedHeight(20);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rechts->addWidget(DrawGrid1, 1);

    LMDGroupBox1 = new QGroupBox(TabSheet2);
    rechts->addWidget(LMDGroupBox1);
    auto* presentatie = new QHBoxLayout(LMDGroupBox1);
    SpeedButton7 = knop(LMDGroupBox1, QStringLiteral("Bar chart"));
    SpeedButton8 = knop(LMDGroupBox1, QStringLiteral("Frequency table"));
    BitBtn15 = knop(LMDGroupBox1, QStringLiteral("Centrummaten"));
    BitBtn16 = new QPushButton(LMDGroupBox1);
    presentatie->addWidget(SpeedButton7);
    presentatie->addWidget(SpeedButton8);
    presentatie->addWidget(BitBtn15);
    presentatie->addWidget(BitBtn16);

    wisbutton->setToolTip(QStringLiteral("Clear"));
    BitBtn1->setToolTip(QStringLiteral("Output"));
    BitBtn2->setToolTip(QStringLiteral("Info"));
    BitBtn3->setToolTip(QStringLiteral("Help"));
    BitBtn5->setToolTip(QStringLiteral("Close"));
    Startbutton->setToolTip(QStringLiteral("Begin"));
    onderbrbutton->setToolTip(QStringLiteral("Interrupt"));
    doorgaanbutton->setToolTip(QStringLiteral("Continue"));
    onderbrbutton->setEnabled(false);
    doorgaanbutton->setEnabled(false);
    SpeedButton0->setToolTip(QStringLiteral("Step"));
    SpeedButton1->setToolTip(QStringLiteral("Normal"));
    SpeedButton2->setToolTip(QStringLiteral("Fast"));
    Stopbutton->setToolTip(QStringLiteral("Stop"));
    Stopbutton->setEnabled(false);
    GroupBox1->setTitle(QStringLiteral("Model for regression"));
    GroupBox2->setTitle(QStringLiteral("Estimated best regression line"));
    Label19->setText(QStringLiteral("Correlation coefficient"));
    LMDGroupBox1->setTitle(QStringLiteral("Presentation"));
    BitBtn16->setText(QStringLiteral("Analyze results"));
    SpeedButton0->setChecked(true);

    PaintBox2->opverf = [this] {
        // A repaint at an unchanged size reuses the stored picture. This also keeps the points and
        // the red line of the last step on the screen, which PaintBox2Paint would wipe out.
        if (PaintBox2->scherm.size() != PaintBox2->size())
            PaintBox2Paint();
    };
    PaintBox2->opdruk = [this](int x, int y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
        PaintBox2MouseDown(x, y, b, m);
    };
    PaintBox2->opbeweeg = [this](int x, int y) { PaintBox2MouseMove(x, y); };
    PaintBox2->oplos = [this](int x, int y) { PaintBox2MouseUp(x, y); };
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { StopbuttonClick(); });
    connect(snelheden, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    // Interrupt and Continue share one handler; sim.stand decides which of the two a click means.
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn5, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(RVSpinEdit5, &tkansedit::valueChanged, this, [this] { RVSpinEdit5Change(); });
    connect(RVSpinEdit6, &tkansedit::valueChanged, this, [this] { RVSpinEdit6Change(); });
    connect(RVSpinEdit7, &tkansedit::valueChanged, this, [this] { RVSpinEdit7Change(); });
    int t = 0;
    for (QAbstractButton* k : std::initializer_list<QAbstractButton*>{SpeedButton7, SpeedButton8, BitBtn15, BitBtn16}) {
        // Each connection needs its own copy of the number. The values 0 to 3 are the cases of the
        // switch in SpeedButton7Click, so the order of the buttons matters.
        const int eigen = t++;
        connect(k, &QAbstractButton::clicked, this, [this, eigen] { SpeedButton7Click(eigen); });
    }
}

// Simulates one sample with its fitted line and shows it. The points and the red line go on the
// screen copy and last until the next step, whereas the grey trace goes into beeld2 and stays.
void TregresptForm::volgendestap()
{
    // A tick while a step still draws is dropped, not queued.
    if (stapbezig)
        return;
    stapbezig = true;
    const tlijn& lijn = sim.stap();
    // Drawing is skipped while the picture and the scale do not belong to the same size. The
    // labels and the table are still brought up to date, since the line itself has been added.
    if (schaal2.geldig() && beeld2.size() == QSize(schaal2.breedte, schaal2.hoogte)) {
        // Starts from a clean copy of beeld2, which removes the points and the red line of the
        // previous step; -1 means that no x position is highlighted.
        teken2(-1);
        {
            QPainter c(&PaintBox2->scherm);
            c.setPen(Qt::black);
            c.setBrush(tcolorToQColor(lime));
            for (std::size_t i = 0; i < sim.xposities.size(); ++i) {
                const int px = schaal2.pixelx(sim.xposities[i]);
                const int py = schaal2.pixely(lijn.y[i]);
                // A QRect made from two corner points includes both of them, so px - 5 to px + 4
                // gives a circle 10 pixels wide.
                c.drawEllipse(QRect(QPoint(px - 5, py - 5), QPoint(px + 4, py + 4)));
            }
            c.setPen(QPen(tcolorToQColor(rood), 3));
            simlijn(c, schaal2, lijn.b0, lijn.b1);
        }
        {
            // The trace is hidden under the red line for now, because beeld2 reaches the screen
            // only with the next copy. The model line is drawn again afterwards, so that a growing
            // number of traces does not cover it.
            QPainter c(&beeld2);
            c.setPen(QPen(tcolorToQColor(grijs), 1));
            simlijn(c, schaal2, lijn.b0, lijn.b1);
            c.setPen(QPen(tcolorToQColor(lime), 3));
            simlijn(c, schaal2, sim.model.beta0, sim.model.beta1);
        }
        PaintBox2->update();
    }
    Label17->setText(lijnvergelijking(lijn));
    Label19->setText(format(QStringLiteral("Correlation coefficient = %.4f"), {lijn.r}));
    // For a simple regression line R² is the square of the correlation: r = -0.9 gives 0.8100.
    Label42->setText(format(QStringLiteral("%.4f"), {lijn.r * lijn.r}));
    tabel->vernieuw();
    // The newest line n stands in view row n - 1, as the header is not a row of the view. Once n
    // reaches sim.rijen the selection no longer follows the steps.
    const int n = static_cast<int>(sim.lijnen.size());
    if (n > 0 && n < sim.rijen) {
        DrawGrid1->setCurrentIndex(tabel->index(n - 1, 0));
        DrawGrid1->scrollTo(tabel->index(n - 1, 0));
    }
    stapbezig = false;
}

// Builds beeld2 anew: axes with tick marks, the model line and the trace of each line so far. It
// is meant for a new size, model or run; volgendestap adds a single line to the existing picture
// instead. The screen copy comes out without x positions.
void TregresptForm::tekensimulatie()
{
    // A size that differs from the box calls for preparerenform first. The test after it is still
    // needed, because without a usable scale of the same size nothing can be drawn.
    if (beeld2.size() != PaintBox2->size())
        preparerenform();
    if (!schaal2.geldig() || beeld2.size() != QSize(schaal2.breedte, schaal2.hoogte))
        return;
    const tsimschaal& s = schaal2;
    const int w = beeld2.width(), h = beeld2.height();
    {
        QPainter c(&beeld2);
        c.setFont(PaintBox2->font());
        c.fillRect(0, 0, w, h, Qt::white);
        c.setPen(Qt::black);
        const int ox = s.pixelx(0), oy = s.pixely(0);
        c.drawLine(0, oy, w, oy);
        c.drawLine(ox, 0, ox, h);
        const QFontMetrics fm = c.fontMetrics();
        // Truncation goes towards zero, so the tick marks stay inside the range: -2.7 to 5.9 gives
        // ticks from -2 to 5. The number 0 is left out on both axes, as it would stand where they
        // cross.
        for (int i = static_cast<int>(std::trunc(s.xmin)); i <= static_cast<int>(std::trunc(s.xmax)); ++i) {
            const int x = s.pixelx(i);
            c.drawLine(x, oy - 5, x, oy + 5);
            if (i == 0)
                continue;
            const QString t = QString::number(i);
            c.drawText(x - fm.horizontalAdvance(t) / 2, oy + 5 + fm.ascent(), t);
        }
        const int halfh = fm.height() / 2;
        for (int i = static_cast<int>(std::trunc(s.ymin)); i <= static_cast<int>(std::trunc(s.ymax)); ++i) {
            const int y = s.pixely(i);
            c.drawLine(ox - 5, y, ox + 5, y);
            if (i == 0)
                continue;
            const QString t = QString::number(i);
            // The numbers end at the left tip of the tick mark and are centred on its height.
            c.drawText(ox - 5 - fm.horizontalAdvance(t), y - halfh + fm.ascent(), t);
        }
        c.setPen(QPen(tcolorToQColor(lime), 3));
        simlijn(c, s, sim.model.beta0, sim.model.beta1);
        c.setPen(QPen(tcolorToQColor(grijs), 1));
        for (const auto& l : sim.lijnen)
            simlijn(c, s, l->b0, l->b1);
    }
    // The painter has been closed by the block above, so the copy holds the complete picture.
    PaintBox2->scherm = beeld2;
    PaintBox2->update();
}

namespace {

// The x positions as vertical lines and the model's σ marks at each.
void tekenposities(QPainter& c, const tsimschaal& s, const std::vector<long double>& xs, long double b0, long double b1,
                   long double sigma, int index, TColor marks)
{
    // One sigma in pixels. With sigma = 2 and 15 pixels per unit h is 30, so the marks lie 30 and
    // 60 pixels above and below the model line. The sign of the scale makes no difference, since k
    // takes both signs.
    const int h = static_cast<int>(std::nearbyint(sigma * s.sy));
    for (int i = 0; i < static_cast<int>(xs.size()); ++i) {
        const int px = s.pixelx(xs[i]);
        c.setPen(QPen(tcolorToQColor(i == index ? groen : zilver), 1));
        c.drawLine(px, 0, px, s.hoogte);
        c.setPen(QPen(tcolorToQColor(marks), 2));
        // The marks are centred on the mean that the model gives at this x, so they move along
        // with the line when a position is dragged.
        const int py = s.pixely(b0 + b1 * xs[i]);
        for (int k : {-2, -1, 1, 2})
            c.drawLine(px - 5, py + k * h, px + 5, py + k * h);
    }
    c.setPen(QPen(Qt::black, 1));
}

} // namespace

// Replaces the screen copy by beeld2 and draws the x positions over it, with position index in
// green or none for -1. Painting on the copy leaves beeld2 itself unchanged, so a drag can call
// this for each movement without redrawing axes and lines.
void TregresptForm::teken2(int index)
{
    if (!schaal2.geldig() || beeld2.isNull())
        return;
    PaintBox2->scherm = beeld2;
    {
        QPainter c(&PaintBox2->scherm);
        tekenposities(c, schaal2, sim.xposities, RVSpinEdit5->value(), RVSpinEdit6->value(), RVSpinEdit7->value(),
                      index, lime);
    }
    PaintBox2->update();
}

// Draws the x positions on the screen copy as it stands, with darker marks than teken2. It does
// not clear anything first, so it has to follow tekensimulatie.
void TregresptForm::tekenpunten()
{
    if (!schaal2.geldig() || PaintBox2->scherm.isNull())
        return;
    {
        QPainter c(&PaintBox2->scherm);
        tekenposities(c, schaal2, sim.xposities, RVSpinEdit5->value(), RVSpinEdit6->value(), RVSpinEdit7->value(), -1,
                      groen);
    }
    PaintBox2->update();
}

// Finds the x position within 5 pixels of x: one at pixel 100 is hit from 95 to 105. Where two lie
// close together the first in the list wins. Without a hit index becomes -1 and px keeps its
// value.
bool TregresptForm::zoekpunt2(int x, int& px, int& index) const
{
    for (int i = 0; i < static_cast<int>(sim.xposities.size()); ++i) {
        const int p = schaal2.pixelx(sim.xposities[i]);
        if (std::abs(p - x) < 6) {
            px = p;
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

// Brings the two pause buttons in line with sim.stand. Outside a run their enabled state is left
// alone, because stopsimuleren has already switched both off; the hint is set in either case.
void TregresptForm::onderbreekstand()
{
    if (sim.stand.loopt) {
        onderbrbutton->setEnabled(sim.stand.onderbreekaan());
        doorgaanbutton->setEnabled(sim.stand.doorgaanaan());
    }
    doorgaanbutton->setToolTip(sim.stand.doorgaanhint());
}

// Makes the timer follow sim.stand. Calling start() on a running timer restarts it with the new
// interval, so a change of speed takes effect at once.
void TregresptForm::zetwachttellen()
{
    if (sim.stand.timeraan())
        Timer1->start(sim.stand.interval());
    else
        Timer1->stop();
    onderbreekstand();
}

// Ends a run and gives the controls back. The fitted lines are kept, so that they can still be
// looked at and analysed afterwards.
void TregresptForm::stopsimuleren()
{
    sim.stand.stop();
    Timer1->stop();
    onderbrbutton->setEnabled(false);
    doorgaanbutton->setEnabled(false);
    Startbutton->setEnabled(true);
    Stopbutton->setEnabled(false);
    for (tkansedit* e : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7})
        e->setEnabled(true);
}

// Starts a run from an empty simulation and picture. The fields for the model are locked until the
// stop, so that the lines of one run belong to one model.
void TregresptForm::StartbuttonClick()
{
    sim.wis();
    tekensimulatie();
    Startbutton->setEnabled(false);
    Stopbutton->setEnabled(true);
    Label42->show();
    // begin() tells whether a first step has to be taken right away. The timer and the buttons are
    // set before that step is drawn.
    const bool stap = sim.stand.begin();
    zetwachttellen();
    if (stap)
        volgendestap();
    for (tkansedit* e : {RVSpinEdit5, RVSpinEdit6, RVSpinEdit7})
        e->setEnabled(false);
}

void TregresptForm::StopbuttonClick()
{
    stopsimuleren();
}

// Changes the speed, also during a run. The tag is checked before it is used as an array index and
// cast to tsnelheid.
void TregresptForm::SpeedButton0Click(int tag)
{
    QToolButton* knoppen[] = {SpeedButton0, SpeedButton1, SpeedButton2};
    if (tag < 0 || tag > 2)
        return;
    // A click has checked the button already; this matters when the method is called from code.
    knoppen[tag]->setChecked(true);
    if (sim.stand.kiessnelheid(static_cast<tsnelheid>(tag)))
        volgendestap();
    zetwachttellen();
}

// Pauses or resumes, depending on sim.stand, and takes a step at once when pauzeknop() asks for
// it. The timer is not touched here, since Timer1Timer asks sim.stand at each tick whether a step
// is due.
void TregresptForm::onderbrbuttonClick()
{
    if (sim.stand.pauzeknop())
        volgendestap();
    onderbreekstand();
}

void TregresptForm::Timer1Timer()
{
    if (sim.stand.tik())
        volgendestap();
}

// Empties the simulation and redraws the page. Neither the timer nor the run buttons are changed
// here, so this does not by itself end a run.
void TregresptForm::wisbuttonClick()
{
    sim.wis();
    tekensimulatie();
    PaintBox2Paint();
    Label17->setText(QStringLiteral("y = a x + b"));
    Label42->setText(QString());
    tabel->vernieuw();
}

// The complete picture of a simulation at rest. tekensimulatie has to come first, because it
// replaces the screen copy on which tekenpunten draws.
void TregresptForm::PaintBox2Paint()
{
    tekensimulatie();
    tekenpunten();
}

// Edits the x positions. The right button, or Ctrl with a click, removes the position under the
// mouse or adds one where there is none; another click on a position starts a drag. During a run
// the positions are fixed, so clicks are ignored.
void TregresptForm::PaintBox2MouseDown(int x, int, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    if (sim.stand.loopt || !schaal2.geldig())
        return;
    PaintBox2->unsetCursor();
    int px = 0, i = -1;
    if (knop == Qt::RightButton || toetsen.testFlag(Qt::ControlModifier)) {
        if (zoekpunt2(x, px, i))
            sim.xposities.erase(sim.xposities.begin() + i);
        else
            sim.xposities.push_back(schaal2.datax(x));
        teken2(-1);
        return;
    }
    if (zoekpunt2(x, px, i)) {
        sleept2 = true;
        sleepindex2 = i;
        laatstex2 = x;
        teken2(i);
    }
}

void TregresptForm::PaintBox2MouseMove(int x, int)
{
    if (sim.stand.loopt || !schaal2.geldig())
        return;
    // The index is checked again for each movement, because a click with the right button during a
    // drag can have removed a position.
    if (sleept2 && sleepindex2 >= 0 && sleepindex2 < static_cast<int>(sim.xposities.size())) {
        // Only the horizontal place counts, so a purely vertical movement needs no redraw.
        if (x == laatstex2)
            return;
        laatstex2 = x;
        sim.xposities[sleepindex2] = schaal2.datax(x);
        teken2(sleepindex2);
        return;
    }
    int px = 0, i = -1;
    if (zoekpunt2(x, px, i))
        PaintBox2->setCursor(Qt::SplitHCursor);
    else
        PaintBox2->unsetCursor();
}

void TregresptForm::PaintBox2MouseUp(int, int)
{
    sleept2 = false;
    sleepindex2 = -1;
}

// The marks are drawn from the field but the model line from sim.model, so the value is stored
// before the redraw to keep the two together. The scale stays as it is, since tekensimulatie
// prepares a new one only when the size differs.
void TregresptForm::RVSpinEdit5Change()
{
    sim.model.beta0 = RVSpinEdit5->value();
    PaintBox2Paint();
}

void TregresptForm::RVSpinEdit6Change()
{
    sim.model.beta1 = RVSpinEdit6->value();
    PaintBox2Paint();
}

void TregresptForm::RVSpinEdit7Change()
{
    sim.model.zetsigma(RVSpinEdit7->value());
    PaintBox2Paint();
}

void TregresptForm::BitBtn1Click()
{
    // The output is beeld2 and not the screen copy: axes, model line and traces, without the x
    // positions and the points of the last step.
    if (!beeld2.isNull())
        toonuitvoerbeeld(beeld2);
}

void TregresptForm::BitBtn2Click()
{
    shintalgemeen->toon(
        QStringLiteral("The values of observation points are simulated for a given regression line . The x-value is "
                       "given (but can be changed); y-values are normally distributed (with changable "
                       "standarddeviation). \r\nNext the regression line through the simulated points is "
                       "calculated.\r\nThe x-values (at the bottom of the screen) can be changed. The closer the "
                       "x-values are the greater the differences between the lines."),
        QPoint(200, 600));
}

// Offers the fitted lines as a data set to the program's ordinary views, for the buttons 0 to 3.
void TregresptForm::SpeedButton7Click(int tag)
{
    if (tag < 0 || tag > 3)
        return;
    if (std::int32_t(sim.lijnen.size()) < minimumresultaatlijnen) {
        melding(QStringLiteral("Too few observations, at least 10"), QString(), mtWarning, mbOK);
        return;
    }
    try {
        const std::int32_t n = std::int32_t(sim.lijnen.size());
        // From here to the end of the try block the fitted lines are the current data set; leaving
        // the block by any route restores the former one. Everything that uses huidigesetup for
        // the results must therefore stay inside it.
        const tresultaatsetwissel wissel(maakresultaatset(sim.lijnen));
        staafdiagram = true;
        tvariabele& b0 = huidigesetup->variabelen()[0];
        huidigesetup->bijwerkenvariabele(b0);
        b0.indeling().eigenaar = &b0;
        // The number of classes must be set before maakgrenzen() calculates the class limits from
        // it.
        b0.indeling().klassenaantal = 25;
        b0.indeling().maakgrenzen();
        // Fills in what the views have in common. The view gets its own copy of the
        // classification, and that copy is tied to the variable again. An unknown handler name
        // throws, which ends in the message at the bottom.
        const auto overdracht = [&](const char* handler) {
            toverdracht o;
            o.rij = zoekweergave(QString::fromLatin1(handler));
            if (!o.rij)
                throw std::runtime_error(std::string("no view ") + handler);
            o.variabelen.push_back(&b0);
            auto kopie = tindeling::createcopy(b0.indeling());
            kopie->eigenaar = &b0;
            o.indelingen.push_back(std::move(kopie));
            return o;
        };
        const QString experimenten = format(QStringLiteral("%d experiments"), {n});
        switch (tag) {
        case 0: {
            toverdracht o = overdracht("Staafdiagram1Click");
            o.staaf = true;
            o.helpcontext = 1550;
            o.verbergen = {QStringLiteral("Histogram1"), QStringLiteral("Button5")};
            o.groepmodus = 0;
            o.achtergrond = QColor(Qt::white);
            o.eigencaption = false;
            o.venstercaption = QStringLiteral("Bar chart ") + experimenten;
            startweergave(*o.rij, o);
            break;
        }
        case 1: {
            toverdracht o = overdracht("Frequentietabel1Click");
            o.verbergen = {QStringLiteral("Histogram1"), QStringLiteral("Button4")};
            o.venstercaption = QStringLiteral("Frequency-table ") + experimenten;
            startweergave(*o.rij, o);
            break;
        }
        case 2: {
            toverdracht o = overdracht("Centrummaten1Click");
            // This view takes both coefficients and no classes, so the copied classification is
            // removed and the second variable is added.
            o.indelingen.clear();
            o.variabelen.push_back(&huidigesetup->variabelen()[1]);
            o.knopcaption = QStringLiteral("Variable");
            startweergave(*o.rij, o);
            break;
        }
        default: {
            // Clears the mark that says a summary is valid for each variable, so that the data
            // window does not rely on an earlier one.
            for (int k = 0; k < huidigesetup->variabelen().Count(); ++k)
                huidigesetup->variabelen()[k].samenvattinggeldig = 0;
            Tppnform venster(this);
            venster.sluiten = false;
            venster.bestandenopenen = false;
            venster.prepareform();
            if (QAction* a = venster.actie(QStringLiteral("Hoofdmenu2")))
                a->setText(QStringLiteral("Close"));
            venster.prepareformulier();
            // exec() waits until the window is closed, so the results remain the current data set
            // for as long as the user works in it.
            venster.exec();
            break;
        }
        }
    } catch (const std::exception& e) {
        // The guard has put the remembered data set back already.
        melding(QStringLiteral("The results could not be shown: ") + QString::fromUtf8(e.what()), QString(), mtWarning,
                mbOK);
    }
}

} // namespace pm
