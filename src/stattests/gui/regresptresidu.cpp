// The residual-plot page of the regression-lines window.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/formuletekst.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/tekenen.h"
#include "output/gui/printbmpform.h"
#include "platform/tcolor.h"
#include "stattests/gui/regresptform.h"

namespace pm {

namespace {

// A TColor holds red in its lowest byte and blue in its highest, the reverse of the usual RRGGBB
// notation, so 0xFF0000 is blue here. It has to pass through tcolorToQColor before Qt can use it.
constexpr TColor blauw = 0xFF0000;
constexpr TColor fuchsia = 0xFF00FF;

// Draws a filled dot of radius 5 centred on the given pixel. The painter's brush and pen stay blue
// afterwards, so a caller that draws on must set its own pen, as plotregressie does for the fitted
// line and the zero line.
void punt(QPainter& c, int x, int y)
{
    c.setBrush(tcolorToQColor(blauw));
    c.setPen(QPen(tcolorToQColor(blauw), 1));
    c.drawEllipse(QPoint(x, y), 5, 5);
}

// Lays out the two axes of a residual-page plot in a picture of w × h and draws them with grid.
void legassen(t_assen& assen, QPainter& c, int w, int h, long double ymin, long double ymax, const QString& xtitel,
              const QString& ytitel)
{
    // The axes keep a bare pointer to the caller's painter, so the caller has to clear canvas
    // before that painter goes out of scope.
    assen.canvas = &c;
    t_as& hx = assen.horizontaal;
    t_as& vy = assen.verticaal;
    hx.horizontaal = 1;
    vy.horizontaal = 0;
    hx.minimum = 0;
    hx.maximum = 50;
    hx.aantalintervallen = 5;
    // The range and the number of intervals must be in place before the label width is asked for
    // below, because the labels follow from them and the left margin follows from the labels.
    vy.minimum = ymin;
    vy.maximum = ymax;
    vy.aantalintervallen = 6;
    vy.tekenschaal(c, 1);
    assen.zethoogte();
    const int lh = assen.teksthoogte;
    const int links = vy.labelbreedte(c) + 4;
    // Three text heights stay free below the plot and two above it. With lh = 15 a picture of 400
    // × 300 gets a vertical axis from y = 30 to y = 255 and a horizontal one that ends at x = 360.
    const int rechts = w - 40, onder = h - 3 * lh, boven = 2 * lh;
    hx.links = links;
    hx.rechts = rechts;
    // The horizontal axis has no height of its own: it lies on the bottom end of the vertical
    // axis, and the two meet at (links, onder).
    hx.boven = hx.onder = onder;
    vy.links = vy.rechts = links;
    vy.boven = boven;
    vy.onder = onder;
    c.setPen(QPen(Qt::black, 1));
    hx.teken(c, 1, 1, xtitel);
    vy.teken(c, 1, 1, ytitel);
    assen.tekenraster();
}

} // namespace

// Builds the page's widgets, gives them their start values and painting callbacks, and connects
// the signals last. No sample is drawn here; that is left to eersteresiduplot, which needs the
// widgets made in this method.
void TregresptForm::bouwresidu()
{
    auto* l = new QHBoxLayout(LMDTabSheet2);
    auto* plots = new QVBoxLayout;
    l->addLayout(plots, 3);
    PaintBox15 = new tptvlak(LMDTabSheet2);
    PaintBox16 = new tptvlak(LMDTabSheet2);
    plots->addWidget(PaintBox15, 1);
    plots->addWidget(PaintBox16, 1);

    auto* rechts = new QVBoxLayout;
    l->addLayout(rechts, 2);
    auto* balk = new QHBoxLayout;
    rechts->addLayout(balk);
    BitBtn17 = knop(LMDTabSheet2, QStringLiteral("Uitvoer"));
    BitBtn18 = knop(LMDTabSheet2, QStringLiteral("Info"));
    BitBtn19 = knop(LMDTabSheet2, QStringLiteral("Sluiten"));
    BitBtn20 = knop(LMDTabSheet2, QStringLiteral("Help"));
    editorbutton4 = new QToolButton(LMDTabSheet2);
    editorbutton4->setText(QStringLiteral("Lesson"));
    for (QToolButton* k : {BitBtn17, BitBtn18, BitBtn19, BitBtn20, editorbutton4})
        balk->addWidget(k);
    balk->addStretch(1);

    LMDGroupBox8 = new QGroupBox(LMDTabSheet2);
    rechts->addWidget(LMDGroupBox8);
    const tmodelvakken vakken = maakmodelvakken(LMDGroupBox8);
    PaintBox11 = vakken.model;
    PaintBox12 = vakken.koppen[0];
    PaintBox13 = vakken.koppen[1];
    PaintBox14 = vakken.koppen[2];
    // The fields come back in the order intercept, slope, sigma, and transformresidu reads them as
    // 9, 10 and 8. The member numbers do not follow that order, so a swap here would silently
    // exchange two model parameters.
    RVSpinEdit9 = vakken.velden[0];
    RVSpinEdit10 = vakken.velden[1];
    RVSpinEdit8 = vakken.velden[2];
    tkansedit* velden[] = {RVSpinEdit9, RVSpinEdit10, RVSpinEdit8};
    const long double starts[] = {60, 3, 10};
    // The valueChanged connections are made at the end of this method, so these start values do
    // not set off plotregressie while the labels and the table it fills do not exist yet.
    for (int i = 0; i < 3; ++i)
        velden[i]->setValue(starts[i]);

    GroupBox8 = new QGroupBox(LMDTabSheet2);
    rechts->addWidget(GroupBox8);
    auto* afwijking = new QGridLayout(GroupBox8);
    Label1 = new QLabel(GroupBox8);
    Label6 = new QLabel(GroupBox8);
    Label7 = new QLabel(GroupBox8);
    Label36 = new QLabel(GroupBox8);
    // These are pointers to the members themselves, so that the loop can store each new scroll bar
    // in its own member. The positions 0 to 100 go into tresiduinstelling unscaled, and 0 is also
    // the value that Reset restores.
    QScrollBar** balken[] = {&ScrollBar3, &ScrollBar4, &ScrollBar5, &ScrollBar6, &ScrollBar7};
    for (QScrollBar** b : balken) {
        *b = new QScrollBar(Qt::Horizontal, GroupBox8);
        (*b)->setRange(0, 100);
        (*b)->setValue(0);
        (*b)->setMinimumWidth(120);
    }
    PaintBox17 = new tptvlak(GroupBox8);
    PaintBox18 = new tptvlak(GroupBox8);
    for (tptvlak* w : {PaintBox17, PaintBox18})
        w->setFixedSize(30, 20);
    afwijking->addWidget(Label1, 0, 0);
    afwijking->addWidget(ScrollBar3, 0, 2);
    afwijking->addWidget(Label6, 1, 0);
    afwijking->addWidget(ScrollBar4, 1, 2);
    afwijking->addWidget(Label7, 2, 0);
    afwijking->addWidget(PaintBox17, 2, 1);
    afwijking->addWidget(ScrollBar5, 2, 2);
    afwijking->addWidget(PaintBox18, 3, 1);
    afwijking->addWidget(ScrollBar6, 3, 2);
    afwijking->addWidget(Label36, 4, 0);
    afwijking->addWidget(ScrollBar7, 4, 2);
    // The wedges: a spread that widens to the right and one that narrows.
    PaintBox17->opteken = [this](QPainter& c) {
        const int w = PaintBox17->width(), h = PaintBox17->height();
        c.fillRect(PaintBox17->rect(), PaintBox17->palette().window());
        c.setPen(Qt::black);
        // At the fixed size of 30 × 20 the wedge is open from y = 5 to y = 15 on the left and from
        // y = 0 to y = 19 on the right. The second box draws the mirror image, beside the scroll
        // bar for the shrinking spread.
        c.drawLine(0, h / 2 - 5, w - 1, 0);
        c.drawLine(0, h / 2 + 5, w - 1, h - 1);
    };
    PaintBox18->opteken = [this](QPainter& c) {
        const int w = PaintBox18->width(), h = PaintBox18->height();
        c.fillRect(PaintBox18->rect(), PaintBox18->palette().window());
        c.setPen(Qt::black);
        c.drawLine(0, 0, w - 1, h / 2 - 5);
        c.drawLine(0, h - 1, w - 1, h / 2 + 5);
    };
    CheckBox7 = new QCheckBox(LMDTabSheet2);
    CheckBox8 = new QCheckBox(LMDTabSheet2);
    Button3 = new QPushButton(LMDTabSheet2);
    Button4 = new QPushButton(QStringLiteral("Reset"), LMDTabSheet2);
    auto* knoppen = new QGridLayout;
    rechts->addLayout(knoppen);
    knoppen->addWidget(CheckBox7, 0, 0);
    knoppen->addWidget(CheckBox8, 0, 1);
    knoppen->addWidget(Button3, 1, 0);
    knoppen->addWidget(Button4, 1, 1);

    GroupBox10 = new QGroupBox(LMDTabSheet2);
    rechts->addWidget(GroupBox10);
    auto* schatting = new QVBoxLayout(GroupBox10);
    Label37 = new QLabel(GroupBox10);
    Label38 = new QLabel(GroupBox10);
    Label39 = new QLabel(GroupBox10);
    PaintBox19 = new tptvlak(GroupBox10);
    PaintBox20 = new tptvlak(GroupBox10);
    for (QWidget* w : std::initializer_list<QWidget*>{Label37, Label38, Label39, PaintBox19, PaintBox20})
        schatting->addWidget(w);
    for (tptvlak* w : {PaintBox19, PaintBox20})
        w->setMinimumHeight(22);
    // Gives a box its painting callback for one of the two standard errors. The callback reads
    // residufit when it paints, not when it is made, so after a new fit plotregressie only has to
    // call update() on the box.
    const auto fout = [this](tptvlak* vak, bool b1) {
        vak->opteken = [this, vak, b1](QPainter& c) {
            QImage werk(vak->size(), QImage::Format_RGB32);
            werk.fill(vak->palette().button().color());
            {
                // The formula is drawn into an off-screen image first. The inner block ends this
                // painter before the finished image is copied to the box.
                QPainter w(&werk);
                QFont f = vak->font();
                f.setBold(true);
                w.setFont(f);
                w.setPen(Qt::black);
                int xuit = 0;
                tekenformule(0, 2, w, xuit,
                             b1 ? format(QStringLiteral("s{\\sub b1} = %.4f"), {residufit.sb1})
                                : format(QStringLiteral("s{\\sub b0} = %.4f"), {residufit.sb0}));
            }
            c.drawImage(0, 0, werk);
        };
    };
    fout(PaintBox19, false);
    fout(PaintBox20, true);

    GroupBox11 = new QGroupBox(LMDTabSheet2);
    rechts->addWidget(GroupBox11);
    auto* residu = new QVBoxLayout(GroupBox11);
    Label8 = new QLabel(GroupBox11);
    Label25 = new QLabel(GroupBox11);
    Label35 = new QLabel(GroupBox11);
    for (QLabel* w : {Label8, Label25, Label35})
        residu->addWidget(w);

    DrawGrid3 = new QTableWidget(residun, 2, LMDTabSheet2);
    DrawGrid3->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
    DrawGrid3->verticalHeader()->hide();
    DrawGrid3->verticalHeader()->setDefaultSectionSize(22);
    DrawGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DrawGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cells are created once with their alignment, so plotregressie can call item(k,
    // kol)->setText without testing for null. Dropping an item here would make that call fail.
    for (int k = 0; k < residun; ++k)
        for (int kol = 0; kol < 2; ++kol) {
            auto* cel = new QTableWidgetItem;
            cel->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            DrawGrid3->setItem(k, kol, cel);
        }
    rechts->addWidget(DrawGrid3, 1);

    LMDTabSheet2->setWindowTitle(QStringLiteral("Residual plot"));
    GroupBox8->setTitle(QStringLiteral("Deviations from model"));
    Label1->setText(QStringLiteral("Non-linear(quadratic)"));
    Label6->setText(QStringLiteral("Cyclical"));
    Label7->setText(QStringLiteral("Heteroscedacity"));
    Label36->setText(QStringLiteral("Independence"));
    CheckBox7->setText(QStringLiteral("Join points"));
    CheckBox8->setText(QStringLiteral("Fix vertical scale"));
    GroupBox11->setTitle(QStringLiteral("Residual         "));
    LMDGroupBox8->setTitle(QStringLiteral("Model for regression"));
    GroupBox10->setTitle(QStringLiteral("Estimated best regression line"));
    Button3->setText(QStringLiteral("New Sample"));

    // The picture is recalculated only when its size no longer matches the box, for instance after
    // a resize. plotregressie stores an image of exactly the box's size and then calls update(),
    // so without this test a repaint could keep asking for the next one.
    PaintBox15->opverf = [this] {
        if (PaintBox15->scherm.size() != PaintBox15->size())
            plotregressie();
    };
    PaintBox16->opverf = [this] {
        if (PaintBox16->scherm.size() != PaintBox16->size())
            plotregressie();
    };
    // Applies changed settings to the sample that is already there. Because no new random numbers
    // are drawn, moving a scroll bar shows the effect of that deviation alone and not of a
    // different sample.
    const auto opnieuw = [this] {
        transformresidu();
        plotregressie();
    };
    for (QScrollBar* b : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7})
        connect(b, &QScrollBar::valueChanged, this, opnieuw);
    for (tkansedit* e : velden)
        connect(e, &tkansedit::valueChanged, this, opnieuw);
    connect(CheckBox8, &QCheckBox::toggled, this, opnieuw);
    // Joining the points changes the picture but not the data, so the transformation is skipped.
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { plotregressie(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn17, &QToolButton::clicked, this, [this] { BitBtn17Click(); });
    connect(BitBtn18, &QToolButton::clicked, this, [this] { BitBtn18Click(); });
    connect(BitBtn19, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn20, &QToolButton::clicked, this, [this] { infobuttonClick(); });
}

// Sets the part of the axes that is the same for both plots. The step of 10 divides 0 to 50 into
// the five intervals named here. legassen repeats the range and the count for each plot but leaves
// stap and gelijkeintervallen to this method.
void TregresptForm::maakresiduassen()
{
    residuassen.horizontaal.minimum = 0;
    residuassen.horizontaal.maximum = 50;
    residuassen.horizontaal.aantalintervallen = 5;
    residuassen.horizontaal.gelijkeintervallen = 1;
    residuassen.horizontaal.stap = 10;
    residuassen.horizontaal.horizontaal = 1;
    residuassen.verticaal.gelijkeintervallen = 0;
    residuassen.verticaal.horizontaal = 0;
}

// Fills the page for the first time by the same route as the button for a new sample; bouwresidu
// must have run before it.
void TregresptForm::eersteresiduplot()
{
    Button3Click();
}

void TregresptForm::simulateresidu()
{
    // The pm:: is needed: without it the name would find this member function, which would then
    // call itself without end.
    residusteekproef = pm::simulateresidu();
}

// Derives residuy from the stored sample and the current state of the fields and scroll bars. It
// assigns to residuy and leaves the sample member in place for the next change of settings, and it
// draws nothing, so plotregressie has to follow.
void TregresptForm::transformresidu()
{
    tresiduinstelling in;
    in.beta0 = RVSpinEdit9->value();
    in.beta1 = RVSpinEdit10->value();
    in.sigma = RVSpinEdit8->value();
    in.kwadratisch = ScrollBar3->value();
    in.cyclisch = ScrollBar4->value();
    in.groeiend = ScrollBar5->value();
    in.krimpend = ScrollBar6->value();
    in.afhankelijk = ScrollBar7->value();
    residuy = pm::transformresidu(residusteekproef, in);
}

// Fits a line to residuy and brings the whole page in step with it: labels, scatter plot, residual
// plot, table and the two standard errors. The horizontal value of an observation is its index, in
// the plots as well as in the table.
void TregresptForm::plotregressie()
{
    // The fit is kept in a member because the boxes with the standard errors read it later, when
    // they are painted.
    residufit = pm::plotregressie(residuy);
    const tresidufit& f = residufit;
    Label8->setText(format(QStringLiteral("Skewness %.4f"), {f.scheefheid}));
    Label25->setText(format(QStringLiteral("Kurtosis %.4f"), {f.kurtosis}));
    Label35->setText(format(QStringLiteral("Durbin-Watson %.4f"), {f.durbinwatson}));
    Label37->setText(format(QStringLiteral("y = %.4f + %.4f x"), {f.b0, f.b1}));
    Label38->setText(format(QStringLiteral("Correlation coefficient = %.4f"), {f.r}));
    Label39->setText(format(QStringLiteral("s = %.4f"), {f.s}));

    // Scatter plot.
    if (PaintBox15->width() > 0 && PaintBox15->height() > 0) {
        QImage beeld(PaintBox15->size(), QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter c(&beeld);
        long double lo, hi;
        const long double d = f.ymax - f.ymin;
        // With equal y values the range would have no height and could not be scaled, so it is
        // widened by 1 on both sides. Otherwise a tenth of the spread is added at each end: -20 to
        // 180 becomes -40 to 200.
        if (d < 1e-10) {
            lo = f.ymin - 1;
            hi = f.ymax + 1;
        } else {
            lo = f.ymin - 0.1L * d;
            hi = f.ymax + 0.1L * d;
        }
        // The vertical axis has to include 0 at its lower end. A range of 34 to 226 therefore
        // becomes 0 to 226, while a negative lower limit stays as it is.
        if (lo > 0)
            lo = 0;
        legassen(residuassen, c, beeld.width(), beeld.height(), lo, hi, QStringLiteral("X"), QStringLiteral("Y"));
        const t_as& hx = residuassen.horizontaal;
        const t_as& vy = residuassen.verticaal;
        if (CheckBox7->isChecked()) {
            // The connecting lines come before the dots, so that the dots lie on top of them.
            c.setPen(QPen(tcolorToQColor(blauw), 3));
            for (int i = 1; i < residun; ++i)
                tekenlijnbinnen(hx.pixel(i - 1), vy.pixel(residuy[i - 1]), hx.pixel(i), vy.pixel(residuy[i]), vy.boven,
                                vy.onder, c);
        }
        for (int i = 0; i < residun; ++i)
            punt(c, hx.pixel(i), vy.pixel(residuy[i]));
        c.setPen(QPen(tcolorToQColor(fuchsia), 3));
        // The vertical range follows the points and not the line, so the fitted line may leave it
        // near x = 0 or x = 50. tekenlijnbinnen gets the top and bottom of the axis as limits for
        // that reason.
        const auto lijny = [&](long double x) { return lijnpixel(vy.pixelreeel(f.b0 + f.b1 * x)); };
        tekenlijnbinnen(hx.pixel(0), lijny(0), hx.pixel(50), lijny(50), vy.boven, vy.onder, c);
        // The axes outlive this block but the painter does not, so the pointer is cleared here.
        // Painting is ended before the image is handed to the box.
        residuassen.canvas = nullptr;
        c.end();
        PaintBox15->scherm = beeld;
        PaintBox15->update();
    }

    // Residual plot, symmetric about 0.
    if (!CheckBox8->isChecked())
        residubovengrens = 1.1L * f.grootsteresidu;
    if (PaintBox16->width() > 0 && PaintBox16->height() > 0) {
        QImage beeld(PaintBox16->size(), QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter c(&beeld);
        std::int32_t th = 0;
        tekentitel(c, beeld.width(), QStringLiteral("Residual plot"), th);
        // While the vertical scale is not fixed, this limit is 1.1 times the largest residual of
        // the current fit: 40 gives an axis from -44 to 44. With the scale fixed the limit of an
        // earlier plot stays, so that samples can be compared on one scale.
        const long double u = residubovengrens;
        // The same axes object is laid out again for this plot, which overwrites the pixel bounds
        // of the scatter plot. That plot must therefore be finished by now.
        legassen(residuassen, c, beeld.width(), beeld.height(), -u, u, QString(), QString());
        const t_as& hx = residuassen.horizontaal;
        const t_as& vy = residuassen.verticaal;
        for (int i = 0; i < residun; ++i)
            punt(c, hx.pixel(i), vy.pixel(f.residuen[i]));
        c.setPen(QPen(Qt::black, 2));
        c.drawLine(hx.links, vy.pixel(0), hx.rechts, vy.pixel(0));
        residuassen.canvas = nullptr;
        c.end();
        PaintBox16->scherm = beeld;
        PaintBox16->update();
    }

    for (int k = 0; k < residun; ++k) {
        DrawGrid3->item(k, 0)->setText(QString::number(k));
        DrawGrid3->item(k, 1)->setText(format(QStringLiteral("%.2f"), {residuy[k]}));
    }
    // These boxes hold no text of their own; the update makes their callbacks read the new
    // residufit.
    PaintBox19->update();
    PaintBox20->update();
}

// Draws a new sample and shows it. The order is fixed, because each step reads what the one before
// it stored: first the sample, then residuy, then the fit.
void TregresptForm::Button3Click()
{
    simulateresidu();
    transformresidu();
    plotregressie();
}

void TregresptForm::Button4Click()
{
    // One redraw at the end, not one per control.
    const QSignalBlocker b3(ScrollBar3), b4(ScrollBar4), b5(ScrollBar5), b6(ScrollBar6), b7(ScrollBar7),
        e9(RVSpinEdit9), e10(RVSpinEdit10), e8(RVSpinEdit8);
    for (QScrollBar* b : {ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, ScrollBar7})
        b->setValue(0);
    RVSpinEdit9->setValue(60);
    RVSpinEdit10->setValue(3);
    RVSpinEdit8->setValue(20);
    // The blocked signals mean that nothing has acted on the new values yet. This direct call
    // reads them all at once and also replaces the sample.
    Button3Click();
}

void TregresptForm::BitBtn17Click()
{
    // grab() renders the whole window with its buttons and table, not just the two plots.
    toonuitvoerbeeld(grab().toImage());
}

void TregresptForm::BitBtn18Click()
{
    shintalgemeen->toon(
        QStringLiteral(
            "In many way's the linear model for regression can fail.\r\nResidual plots often shows this "
            "inadequacies clear\r\nHeteroscedacity is the phenomen that the variance depends of the value of "
            "the independent variable\r\nHeteroscedacity goes from large to small or from small to large in "
            "this module\r\nIndependence: the value of the next point depends very much on the value of the "
            "previous point\r\nSkewness and kurtosis can be used as measure for normality of the residuals"),
        QPoint(200, 100));
}

} // namespace pm
