// The "Points" and "Find best line" pages: layout, drawing and handlers.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/gui/ballonhint.h"
#include "core/tekenen.h"
#include "output/gui/printbmpform.h"
#include "platform/tcolor.h"
#include "stattests/gui/regresptform.h"

namespace pm {

namespace {

// TColor keeps red in the low byte and blue in the high one, the reverse of the usual RGB
// notation: 0x0000FF is red here and 0xFF0000 is blue. Pass these values through kleur before
// giving them to Qt.
constexpr TColor aqua = 0xFFFF00;
constexpr TColor lime = 0x00FF00;
constexpr TColor rood = 0x0000FF;
constexpr TColor groen = 0x008000;
constexpr TColor blauw = 0xFF0000;

QColor kleur(TColor c)
{
    return tcolorToQColor(c);
}

// The circle is centred on (x, y) with r as radius. It is drawn with the painter's current pen and
// filled with its current brush, so callers set both first.
void cirkel(QPainter& c, int x, int y, int r)
{
    c.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
}

// Rectangle(x1, y1, x2, y2) of the design: the outline runs inside the two corners.
void rechthoek(QPainter& c, int x1, int y1, int x2, int y2)
{
    // The corners may come in either order. With x1 = 30 and x2 = 10 the rectangle still runs from
    // left to right, because min and max sort each axis separately.
    c.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

} // namespace

// Builds the page in three steps: widgets and layout, then texts and starting state, then the
// callbacks. The drawing and calculating methods use these widgets without null checks, so this
// has to run before any of them.
void TregresptForm::bouwpunten()
{
    auto* l = new QHBoxLayout(TabSheet1);
    PaintBox1 = new tptvlak(TabSheet1);
    l->addWidget(PaintBox1, 1);
    auto* rechts = new QVBoxLayout;
    l->addLayout(rechts);
    Check2 = new QCheckBox(QStringLiteral("Regressie van y op x"), TabSheet1);
    Check3 = new QCheckBox(QStringLiteral("Regressie van x op y"), TabSheet1);
    Check1 = new QCheckBox(QStringLiteral("Middenlijn"), TabSheet1);
    CheckBox2 = new QCheckBox(QStringLiteral("Kwadraten"), TabSheet1);
    for (QCheckBox* k : {Check2, Check3, Check1, CheckBox2})
        rechts->addWidget(k);
    Label2 = new QLabel(TabSheet1);
    Label3 = new QLabel(TabSheet1);
    rechts->addWidget(Label2);
    rechts->addWidget(Label3);
    // The value column starts 10 pixels right of the wider of its two captions.
    auto* waarden = new QGridLayout;
    waarden->setHorizontalSpacing(10);
    rechts->addLayout(waarden);
    Label4 = new QLabel(TabSheet1);
    Label5 = new QLabel(TabSheet1);
    Label40 = new QLabel(QStringLiteral("R²"), TabSheet1);
    Label41 = new QLabel(TabSheet1);
    Label9 = new QLabel(TabSheet1);
    Label10 = new QLabel(TabSheet1);
    waarden->addWidget(Label4, 0, 0);
    waarden->addWidget(Label5, 0, 1);
    waarden->addWidget(Label40, 1, 0);
    waarden->addWidget(Label41, 1, 1);
    waarden->addWidget(Label9, 2, 0);
    waarden->addWidget(Label10, 2, 1);
    // The empty third column takes up the spare width, which keeps the captions and their values
    // close together on the left.
    waarden->setColumnStretch(2, 1);
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setReadOnly(true);
    Memo1->setMaximumWidth(260);
    rechts->addWidget(Memo1, 1);
    auto* knoppen = new QHBoxLayout;
    rechts->addLayout(knoppen);
    BitBtn4 = knop(TabSheet1, QStringLiteral("Output"));
    infobutton = knop(TabSheet1, QStringLiteral("Help"));
    BitBtn6 = knop(TabSheet1, QStringLiteral("Close"));
    editorbutton = knop(TabSheet1, QStringLiteral("Lesson"));
    for (QToolButton* k : {BitBtn4, infobutton, BitBtn6, editorbutton})
        knoppen->addWidget(k);

    Check3->setText(QStringLiteral("Regression of x on y"));
    Check2->setText(QStringLiteral("Regression of y on x"));
    Check1->setText(QStringLiteral("Center line"));
    CheckBox2->setText(QStringLiteral("Squares"));
    // setChecked does not emit clicked, so Check3Click does not run for this starting state. That
    // is why Label3 is hidden by hand below, to match the unchecked Check3.
    Check2->setChecked(true);
    Label3->hide();
    Label4->setText(QStringLiteral("Correlation coefficient"));
    Label9->setText(QStringLiteral("Sum of Squares"));
    Memo1->setPlainText(QStringLiteral("Points can be added or deleted with the right-hand mouse button.\n"
                                       "Points can be moved with the left-hand mouse button.\n"
                                       "The red point is (x-mean, y-mean)."));

    // teken ends with update(), which asks for another repaint. The size test breaks that circle:
    // a picture that already fits the surface is not drawn again.
    PaintBox1->opverf = [this] {
        if (beeld1.size() != PaintBox1->size() || PaintBox1->scherm.size() != PaintBox1->size())
            PaintBox1Paint();
    };
    PaintBox1->opdruk = [this](int x, int y, Qt::MouseButton b, Qt::KeyboardModifiers m) {
        PaintBox1MouseDown(x, y, b, m);
    };
    PaintBox1->opbeweeg = [this](int x, int y) { PaintBox1MouseMove(x, y); };
    PaintBox1->oplos = [this](int x, int y) { PaintBox1MouseUp(x, y); };
    // Check2 and Check3 share one handler, because it redraws and then sets the visibility of both
    // equation labels in one go.
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check3Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
}

void TregresptForm::bouwzoek()
{
    auto* l = new QVBoxLayout(TabSheet3);
    PaintBox3 = new tptvlak(TabSheet3);
    l->addWidget(PaintBox3, 1);
    auto* onder = new QHBoxLayout;
    l->addLayout(onder);
    auto* balken = new QGridLayout;
    balken->setHorizontalSpacing(10);
    onder->addLayout(balken, 2);
    Label12 = new QLabel(TabSheet3);
    Label11 = new QLabel(TabSheet3);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, TabSheet3);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, TabSheet3);
    // Both bars give whole positions from 0 to 100. pm::bepaalzoeklijn turns these positions into
    // the slope and constant of the line, so the bar values are not data values themselves.
    for (QScrollBar* b : {ScrollBar1, ScrollBar2}) {
        b->setRange(0, 100);
        b->setSingleStep(1);
        b->setPageStep(10);
        b->setMinimumWidth(200);
    }
    balken->addWidget(Label12, 0, 0);
    balken->addWidget(ScrollBar1, 0, 1);
    balken->addWidget(Label11, 1, 0);
    balken->addWidget(ScrollBar2, 1, 1);
    auto* teksten = new QGridLayout;
    onder->addLayout(teksten, 2);
    Label15 = new QLabel(TabSheet3);
    Label16 = new QLabel(TabSheet3);
    Label13 = new QLabel(TabSheet3);
    Label14 = new QLabel(TabSheet3);
    teksten->addWidget(Label15, 0, 0);
    teksten->addWidget(Label16, 0, 1);
    teksten->addWidget(Label13, 1, 0);
    teksten->addWidget(Label14, 1, 1);
    auto* keuzes = new QVBoxLayout;
    onder->addLayout(keuzes);
    CheckBox1 = new QCheckBox(TabSheet3);
    CheckBox3 = new QCheckBox(TabSheet3);
    keuzes->addWidget(CheckBox1);
    keuzes->addWidget(CheckBox3);
    Button1 = new QPushButton(TabSheet3);
    onder->addWidget(Button1);
    BitBtn7 = knop(TabSheet3, QStringLiteral("Output"));
    BitBtn8 = knop(TabSheet3, QStringLiteral("Info"));
    BitBtn9 = knop(TabSheet3, QStringLiteral("Help"));
    BitBtn10 = knop(TabSheet3, QStringLiteral("Close"));
    editorbutton2 = knop(TabSheet3, QStringLiteral("Lesson"));
    for (QToolButton* k : {BitBtn7, BitBtn8, BitBtn9, BitBtn10, editorbutton2})
        onder->addWidget(k);

    Label15->setText(QStringLiteral("Equation of the line"));
    Label13->setText(QStringLiteral("Sum of Squares"));
    Label12->setText(QStringLiteral("Slope"));
    Label11->setText(QStringLiteral("Constant"));
    CheckBox1->setText(QStringLiteral("Show best line"));
    CheckBox3->setText(QStringLiteral("Squares"));
    Button1->setText(QStringLiteral("Again"));

    PaintBox3->opverf = [this] {
        if (!zoekbeeld.isNull() && PaintBox3->scherm.size() != PaintBox3->size())
            zoekteken();
    };
    // valueChanged also fires when the program sets a value, which is why preparezoek blocks the
    // signals. Either bar leads to the same handler, since the line needs both positions.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    // These check boxes change only what is drawn, so they go straight to zoekteken and leave
    // zoeklijn as it is.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { zoekteken(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { zoekteken(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { BitBtn8Click(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
}

// ---- Points ----

void TregresptForm::berekenlijn()
{
    // Call this after each change to punten or schaal1 and before teken, which draws from fit1.
    // The pm:: prefix in the next statement is needed because this method has the same name as the
    // free function and would hide it.
    fit1 = calculatelijn(punten);
    const tpuntteksten t = pm::berekenlijn(punten, fit1, schaal1);
    Label2->setText(t.label2);
    Label3->setText(t.label3);
    Label5->setText(t.label5);
    Label41->setText(t.label41);
    Label10->setText(t.label10);
}

void TregresptForm::lijninbeeld(QPainter& c, long double helling, long double constante, const tpuntschaal& s)
{
    // The line is evaluated at the left and right ends of the x range, then scaled to pixel
    // heights. With slope 2, constant 1 and xbereik 7 the data values are 2 * -3.5 + 1 = -6 and 2
    // * 3.5 + 1 = 8. A steep line can end far outside the picture, so lijnoverbeeld decides
    // whether there is a part to draw and supplies its end points.
    const long double y1 = s.sy * (helling * -s.xbereik / 2 + constante) + s.oy;
    const long double y2 = s.sy * (helling * s.xbereik / 2 + constante) + s.oy;
    tpixellijn l;
    if (lijnoverbeeld(y1, y2, s.breedte, s.hoogte, l))
        tekenlijnbinnen(l.x1, l.y1, l.x2, l.y2, 0, s.hoogte, c);
}

void TregresptForm::tekenassen(QPainter& c, int breedte, int hoogte)
{
    // straal sets the length of the tick marks and the distance of the labels, so the caller must
    // have set it, and the painter's font, before calling this.
    const int r = straal;
    const int cx = breedte / 2, cy = hoogte / 2;
    c.setPen(Qt::black);
    c.drawLine(0, cy, breedte, cy);
    c.drawLine(cx, 0, cx, hoogte);
    const QFontMetrics fm = c.fontMetrics();
    // One unit is a seventh of the width, in whole pixels, and the same step is used on both axes.
    // For a width of 705, cx is 352 and stap is 704 / 7 = 100, so the x ticks run from 52 to 652.
    const int stap = (2 * cx) / 7;
    for (int i = -3; i <= 3; ++i) {
        const int x = cx + i * stap;
        c.drawLine(x, cy + r, x, cy - r);
        const int y = cy + i * stap;
        c.drawLine(cx + r, y, cx - r, y);
        // The zero tick gets no label, as the text would land on the crossing of the axes.
        if (i == 0)
            continue;
        const QString a = QString::number(i);
        c.drawText(x - fm.horizontalAdvance(a) / 2, cy + r + fm.ascent(), a);
        // Pixel rows count downwards while y counts upwards, so the sign flips: i = 2 lies below
        // the centre and is labelled -2.
        const QString b = QString::number(-i);
        // drawText takes the baseline as its y. Going up half the font height and down the ascent
        // centres the label on its tick.
        c.drawText(cx - r - fm.horizontalAdvance(b), y - fm.height() / 2 + fm.ascent(), b);
    }
    c.drawText(breedte - 2 * fm.horizontalAdvance(QStringLiteral("x")), cy - r - fm.height() + fm.ascent(),
               QStringLiteral("x"));
    c.drawText(cx + r, fm.ascent(), QStringLiteral("y"));
}

// Redraws the whole picture and hands it to the paint surface. The point at index is filled lime,
// which marks the one being dragged; -1 matches no point, so all of them are black.
void TregresptForm::teken(int index)
{
    if (beeld1.isNull())
        return;
    // A page hidden at a resize is laid out only when shown again: the scale follows the picture.
    if (beeld1.size() != QSize(schaal1.breedte, schaal1.hoogte)) {
        // The new scale replaces schaal1 only once it proves valid, so a failed attempt leaves
        // scale, points and fit unchanged. The points are placed on the new scale before the fit
        // and its texts are renewed.
        const tpuntschaal s = tpuntschaal::maak(xbereik, ybereik, beeld1.width(), beeld1.height());
        if (!s.geldig())
            return;
        schaal1 = s;
        schaal1.plaats(punten);
        berekenlijn();
    }
    if (!schaal1.geldig())
        return;
    const int w = beeld1.width(), h = beeld1.height();
    {
        // The inner block ends the painter before beeld1 is handed over below, so the copy is made
        // from a finished picture.
        QPainter c(&beeld1);
        c.setFont(PaintBox1->font());
        c.setBrush(Qt::white);
        c.setPen(Qt::black);
        // The outline falls just outside the image: with w = 100 it lies at x = -1 and x = 100,
        // while the visible columns are 0 to 99. Only the white fill remains, which wipes the
        // previous drawing.
        c.drawRect(-1, -1, w + 1, h + 1);
        // A third of the font height, so a height of 15 gives 5. Besides the dot radius this is
        // the hit distance in zoekpunt and the basis of the drag margin in PaintBox1MouseMove.
        straal = c.fontMetrics().height() / 3;
        const int r = straal;
        // The squares come first so that axes, dots and lines stay visible on top of them. They
        // appear only together with the regression line of y on x.
        if (CheckBox2->isChecked() && Check2->isChecked() && fit1.ok) {
            c.setBrush(kleur(aqua));
            for (const tpunt& p : punten)
                rechthoek(c, p.px, p.py, p.hoekx, p.hoeky);
            c.setBrush(Qt::white);
        }
        tekenassen(c, w, h);
        for (int i = 0; i < static_cast<int>(punten.size()); ++i) {
            c.setBrush(i == index ? kleur(lime) : QColor(Qt::black));
            cirkel(c, punten[i].px, punten[i].py, r);
        }
        c.setBrush(Qt::white);
        // Without a valid fit there are no lines and no mean point, which also keeps the divisions
        // by fit1.n out of reach. Later items cover earlier ones, so the order decides what is on
        // top where lines cross.
        if (fit1.ok) {
            QPen pen(Qt::black, 3);
            if (Check1->isChecked()) {
                pen.setColor(kleur(rood));
                c.setPen(pen);
                lijninbeeld(c, fit1.middenb, fit1.middena, schaal1);
            }
            if (Check2->isChecked()) {
                pen.setColor(Qt::black);
                c.setPen(pen);
                lijninbeeld(c, fit1.b, fit1.a, schaal1);
            }
            pen.setColor(Qt::black);
            c.setPen(pen);
            c.setBrush(kleur(rood));
            // The mean point comes from the sums in the fit: somx = 12 with n = 4 puts it at x =
            // 3.
            cirkel(c, schaal1.pixelx(fit1.somx / fit1.n), schaal1.pixely(fit1.somy / fit1.n), r);
            c.setBrush(Qt::white);
            if (Check3->isChecked()) {
                pen.setColor(kleur(groen));
                c.setPen(pen);
                lijninbeeld(c, fit1.m, fit1.k, schaal1);
            }
            c.setPen(QPen(Qt::black, 1));
        }
    }
    PaintBox1->scherm = beeld1;
    PaintBox1->update();
}

bool TregresptForm::zoekpunt(int x, int y, int& index) const
{
    // The hit area is a square around the dot, not a circle: with straal 5 a point at px = 100 is
    // hit from 95 to 105. Where points overlap, the one with the lowest index wins. On a miss
    // index becomes -1.
    for (int i = 0; i < static_cast<int>(punten.size()); ++i) {
        if (std::abs(punten[i].px - x) <= straal && std::abs(punten[i].py - y) <= straal) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

void TregresptForm::PaintBox1Paint()
{
    if (beeld1.size() != PaintBox1->size())
        preparerenform();
    if (!punten.empty())
        teken(-1);
}

void TregresptForm::PaintBox1MouseDown(int x, int y, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    if (!schaal1.geldig())
        return;
    // A click with Ctrl held counts as a right click. It deletes the point under the mouse, or
    // adds one there if nothing is hit.
    if (knop == Qt::RightButton || toetsen.testFlag(Qt::ControlModifier)) {
        int i = -1;
        if (zoekpunt(x, y, i)) {
            punten.erase(punten.begin() + i);
        } else {
            // The clicked pixel is kept as it is and the data values are derived from it, so the
            // dot appears exactly under the mouse.
            tpunt p;
            p.px = x;
            p.py = y;
            p.x = schaal1.datax(x);
            p.y = schaal1.datay(y);
            punten.push_back(p);
        }
        berekenlijn();
        teken(-1);
        // Deleting a point shifts the indices after it, so a drag in progress must stop or it
        // would continue with another point.
        sleept = false;
        return;
    }
    // zoekpunt writes the result directly into sleepindex, which is -1 when no point was hit.
    sleept = zoekpunt(x, y, sleepindex);
    if (sleept)
        teken(sleepindex);
}

void TregresptForm::PaintBox1MouseMove(int x, int y)
{
    if (!sleept || sleepindex < 0 || sleepindex >= static_cast<int>(punten.size()))
        return;
    // The margin keeps a dragged dot wholly inside the picture. With straal 5 and a width of 400,
    // x is accepted from 11 to 389. A move outside is ignored but does not end the drag: the point
    // waits at its last accepted place.
    const int rand = 2 * straal;
    if (x <= rand || x >= PaintBox1->width() - rand || y <= rand || y >= PaintBox1->height() - rand)
        return;
    tpunt& p = punten[sleepindex];
    // Without a change of pixel there is nothing new to fit or draw, so the full recalculation is
    // skipped.
    if (p.px == x && p.py == y)
        return;
    p.px = x;
    p.py = y;
    p.x = schaal1.datax(x);
    p.y = schaal1.datay(y);
    berekenlijn();
    teken(sleepindex);
}

void TregresptForm::PaintBox1MouseUp(int, int)
{
    berekenlijn();
    // Drawing with -1 takes away the lime highlight of the dragged point.
    teken(-1);
    sleept = false;
}

void TregresptForm::Check3Click()
{
    teken(-1);
    // Each equation label is shown only while its own line is switched on.
    Label3->setVisible(Check3->isChecked());
    Label2->setVisible(Check2->isChecked());
}

void TregresptForm::CheckBox2Click()
{
    // Only the drawing changes here; the points and fit1 stay the same, so berekenlijn is not
    // needed.
    teken(-1);
}

void TregresptForm::Check1Click()
{
    teken(-1);
}

void TregresptForm::BitBtn4Click()
{
    if (!beeld1.isNull())
        toonuitvoerbeeld(beeld1);
}

// ---- Find best line ----

void TregresptForm::preparezoek()
{
    // A picture without area makes no exercise: the page gets one when it has a size again.
    if (!pm::preparezoek(zoek, PaintBox3->width(), PaintBox3->height())) {
        // The null image is the sign that there is no exercise: zoekteken, the repaint callback
        // and BitBtn7Click all test for it.
        zoekbeeld = QImage();
        return;
    }
    // Counted only after the exercise has really been made, so attempts without a usable page size
    // do not add to it.
    ++opgaven;
    zoekbeeld = QImage(PaintBox3->size(), QImage::Format_RGB32);
    {
        // Unblocked, the first setValue could draw a line with the new slope and the old constant.
        // A bar that already has the right value would send no signal at all, so the line is
        // determined explicitly after this block.
        const QSignalBlocker b1(ScrollBar1), b2(ScrollBar2);
        ScrollBar1->setValue(zoek.positie1);
        ScrollBar2->setValue(zoek.positie2);
    }
    bepaalzoeklijn();
}

void TregresptForm::bepaalzoeklijn()
{
    zoeklijn = pm::bepaalzoeklijn(zoek, ScrollBar1->value(), ScrollBar2->value());
    zoekteken();
}

void TregresptForm::zoekteken()
{
    if (zoekbeeld.isNull() || !zoek.schaal.geldig())
        return;
    const tpuntschaal& s = zoek.schaal;
    const int w = zoekbeeld.width(), h = zoekbeeld.height();
    {
        QPainter c(&zoekbeeld);
        c.setFont(PaintBox3->font());
        c.setBrush(Qt::white);
        c.setPen(Qt::black);
        c.drawRect(-1, -1, w + 1, h + 1);
        straal = c.fontMetrics().height() / 3;
        const int r = straal;
        if (zoek.fit.ok) {
            c.setBrush(kleur(aqua));
            // The sum is needed for Label14 even when the squares are not shown, so this call
            // stays outside the check box test.
            const long double ss = vierkanten(zoek.punten, zoeklijn.helling, zoeklijn.constante, s);
            if (CheckBox3->isChecked())
                for (const tpunt& p : zoek.punten)
                    rechthoek(c, p.px, p.py, p.hoekx, p.hoeky);
            Label14->setText(getal4(ss, true));
            Label16->setText(ylijntekst(zoeklijn.helling, zoeklijn.constante));
            c.setBrush(Qt::white);
        } else {
            Label14->setText(QStringLiteral("...."));
            Label16->setText(QStringLiteral("..."));
        }
        tekenassen(c, w, h);
        c.setBrush(kleur(lime));
        for (const tpunt& p : zoek.punten)
            cirkel(c, p.px, p.py, r);
        c.setBrush(Qt::white);
        if (zoek.fit.ok) {
            QPen pen(Qt::black, 3);
            c.setPen(pen);
            lijninbeeld(c, zoeklijn.helling, zoeklijn.constante, s);
            // The best line is drawn after the user's own line, so the blue one covers the black
            // one where they coincide.
            if (CheckBox1->isChecked()) {
                pen.setColor(kleur(blauw));
                c.setPen(pen);
                lijninbeeld(c, zoek.fit.b, zoek.fit.a, s);
            }
            c.setBrush(kleur(rood));
            // A least-squares line of y on x passes through the mean point, so the red dot is a
            // fixed point that the user's line can be aimed at.
            cirkel(c, s.pixelx(zoek.fit.somx / zoek.fit.n), s.pixely(zoek.fit.somy / zoek.fit.n), r);
            c.setPen(QPen(Qt::black, 1));
        }
    }
    PaintBox3->scherm = zoekbeeld;
    PaintBox3->update();
}

void TregresptForm::ScrollBar1Change()
{
    bepaalzoeklijn();
}

void TregresptForm::Button1Click()
{
    preparezoek();
}

void TregresptForm::BitBtn7Click()
{
    if (!zoekbeeld.isNull())
        toonuitvoerbeeld(zoekbeeld);
}

void TregresptForm::BitBtn8Click()
{
    shintalgemeen->toon(QStringLiteral("The best line is the line with the smallest possible sum of squares.\r"
                                       "With the scrollbars you can shift and turn the line."),
                        QPoint(200, 100));
}

} // namespace pm
