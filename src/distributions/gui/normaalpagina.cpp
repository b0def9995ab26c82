// The normal page: its controls. Solving, drawing and dragging come with the page's own code.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/gui/kansedit.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {

// The picture beside an area-kind button: a bell curve with one bound (left blue, right
// yellow) or two bounds (tails blue, middle yellow).
QPixmap gebiedplaatje(bool tweegrenzen)
{
    const int b = 64, h = 32;
    QPixmap pm(b, h);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    auto y = [&](double x) { return h - 2 - (h - 6) * std::exp(-0.5 * std::pow((x - b / 2.0) / (b / 7.0), 2)); };
    auto vlak = [&](double van, double tot, const QColor& kleur) {
        QPainterPath pad(QPointF(van, h - 2));
        for (double x = van; x <= tot; x += 1)
            pad.lineTo(x, y(x));
        pad.lineTo(tot, h - 2);
        pad.closeSubpath();
        p.fillPath(pad, kleur);
    };
    const QColor blauw(0, 0, 255), geel(255, 255, 0);
    if (tweegrenzen) {
        vlak(0, b * 0.3, blauw);
        vlak(b * 0.3, b * 0.7, geel);
        vlak(b * 0.7, b, blauw);
    } else {
        vlak(0, b * 0.4, blauw);
        vlak(b * 0.4, b, geel);
    }
    QPainterPath kromme(QPointF(0, y(0)));
    for (double x = 1; x <= b; x += 1)
        kromme.lineTo(x, y(x));
    p.setPen(Qt::black);
    p.drawPath(kromme);
    p.drawLine(0, h - 2, b, h - 2);
    return pm;
}

QLineEdit* maakedit(QWidget* ouder, const QString& tekst, int x, int y)
{
    auto* e = new QLineEdit(tekst, ouder);
    e->setGeometry(x, y, 90, 26);
    return e;
}

} // namespace

void Tverdelingsform::bouwnormaal(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* paneel = new QWidget(pagina);
    LMDRadioButton1 = new QRadioButton(paneel);
    LMDRadioButton1->setGeometry(10, 14, 22, 22);
    LMDRadioButton1->setChecked(true);
    Image1 = new QLabel(paneel);
    Image1->setPixmap(gebiedplaatje(false));
    Image1->setGeometry(34, 8, 64, 32);
    LMDRadioButton2 = new QRadioButton(paneel);
    LMDRadioButton2->setGeometry(120, 14, 22, 22);
    Image2 = new QLabel(paneel);
    Image2->setPixmap(gebiedplaatje(true));
    Image2->setGeometry(144, 8, 64, 32);

    // Captions of the Symbol font, shown as the Greek letters they stand for.
    const QString mu = symbolToUnicode(QStringLiteral("m")), sigma = symbolToUnicode(QStringLiteral("s"));
    Labelmu = maaklabel(paneel, mu, 10, 58);
    Labelsigma = maaklabel(paneel, sigma, 120, 58);
    Edit29 = maakedit(paneel, QStringLiteral("0"), 28, 52);
    Edit30 = maakedit(paneel, QStringLiteral("1"), 138, 52);

    // normaalbuttons gives these captions anew for the area kind; the window opens with one bound.
    Label73 = maaklabel(paneel, QStringLiteral("Bound"), 10, 92);
    Label52 = maaklabel(paneel, QStringLiteral("Right\r\nbound"), 120, 92);
    Edit27 = maakedit(paneel, QStringLiteral("-2"), 10, 128);
    Edit32 = maakedit(paneel, QStringLiteral("1"), 120, 128);
    Edit32->setEnabled(false);
    Label52->setEnabled(false);

    Label47 = maaklabel(paneel, QStringLiteral("Area\r\nleft"), 28, 166);
    Label51 = maaklabel(paneel, QStringLiteral("Area\r\nright"), 138, 166);
    Shape1 = maakvlak(paneel, 0xFF0000, 10, 172, 14);
    Shape2 = maakvlak(paneel, 0x00FFFF, 120, 172, 14);
    const struct {
        tkansedit** veld;
        int x;
    } kansen[] = {{&RVSpinEdit4, 10}, {&RVSpinEdit5, 120}};
    for (const auto& k : kansen) {
        *k.veld = new tkansedit(paneel);
        (*k.veld)->setRange(0.00001L, 0.99999L);
        (*k.veld)->setStep(0.001L);
        (*k.veld)->setDecimals(4);
        (*k.veld)->setValue(0);
        (*k.veld)->setGeometry(k.x, 204, 90, 26);
    }

    GroupBox10 = new QGroupBox(QStringLiteral("Look for parameter"), paneel);
    GroupBox10->move(10, 244);
    radiogrens1 = new QRadioButton(GroupBox10);
    Radiomu1 = new QRadioButton(mu, GroupBox10);
    Radiosigma1 = new QRadioButton(sigma, GroupBox10);
    auto* gezochtgroep = new QButtonGroup(GroupBox10);
    int y = 24, tag = 0;
    for (QRadioButton* r : {radiogrens1, Radiomu1, Radiosigma1}) {
        gezochtgroep->addButton(r, tag++);
        r->move(10, y);
        r->adjustSize();
        y += 24;
    }
    radiogrens1->setChecked(true);
    radiogrens1->setMinimumWidth(170);
    pasgroepaan(GroupBox10);

    checkbox13 = new QCheckBox(QStringLiteral("Adapt graph"), paneel);
    CheckBox14 = new QCheckBox(QStringLiteral("z-axis"), paneel);
    LMDCheckBox1 = new QCheckBox(QStringLiteral("Boxplot"), paneel);
    y = GroupBox10->geometry().bottom() + 12;
    for (QCheckBox* c : {checkbox13, CheckBox14, LMDCheckBox1}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    checkbox13->setChecked(true);
    paneel->setFixedSize(paneel->childrenRect().right() + 11, paneel->childrenRect().bottom() + 11);
    auto* kolom = new QVBoxLayout;
    kolom->addWidget(paneel);
    kolom->addStretch(1);
    l->addLayout(kolom);

    PaintBox1 = maakverfvak(pagina);
    l->addWidget(PaintBox1, 1);
}

} // namespace pm
