// The normal page: its controls, the solving of the sought quantity, the chart and dragging.
#include <QPushButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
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

#include "core/assen.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "distributions/binomiaal.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/paginafout.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "maths/rekkans.h"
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
    // The bell spans the picture: at the middle, x = 32, y is 30 - 26 = 4, and at the edges it is
    // nearly back on the baseline at 30.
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

// Keys, mouse and picture clicks of the page, handed to the window.
class tnormaalfilter : public QObject {
public:
    // The form is also the Qt parent, so it deletes the filter.
    tnormaalfilter(Tverdelingsform* v) : QObject(v), v_(v) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(o)) {
            // Edit29KeyPress: only what a number needs; keys without a character pass.
            const QString t = static_cast<QKeyEvent*>(e)->text();
            // Backspace, arrows and control combinations give no single printable character and so
            // pass through.
            if (t.size() == 1 && t[0].isPrint()) {
                const QChar c = t[0];
                // isDigit also accepts digits of other scripts, hence the second test on the ASCII
                // range.
                const bool goed = c.isDigit() && c.unicode() < 128;
                if (!goed && c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
                    c != QLatin1Char('.'))
                    return true;
            }
            return false;
        }
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (o == v_->Image1 || o == v_->Image2) {
            // A picture acts as its radio button. Checking a button from code does not send
            // clicked, the signal that normaalomzetten is connected to, so it is called here
            // directly.
            if (t == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
                (o == v_->Image1 ? v_->LMDRadioButton1 : v_->LMDRadioButton2)->setChecked(true);
                v_->normaalomzetten();
            }
            return false;
        }
        const QPoint p = m->position().toPoint();
        if (t == QEvent::MouseButtonPress && m->button() == Qt::LeftButton)
            v_->PaintBox1MouseDown(p.x(), p.y());
        else if (t == QEvent::MouseMove)
            v_->PaintBox1MouseMove(p.x(), p.y(), m->buttons() & Qt::LeftButton);
        else if (t == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton)
            v_->PaintBox1DragDrop(p.x());
        return false;
    }

private:
    Tverdelingsform* v_;
};

void kleurveld(QWidget* w, bool aan)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, aan ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    w->setPalette(p);
    w->setEnabled(aan);
}

// Without a settings object each option counts as off.
bool profielaan(int nr)
{
    return instelling && instelling->aan(nr);
}

QLineEdit* maakedit(QWidget* ouder, const QString& tekst, int x, int y)
{
    auto* e = new QLineEdit(tekst, ouder);
    e->setGeometry(x, y, 90, 26);
    return e;
}

} // namespace

// Places the controls by fixed positions in a panel on the left and gives the chart the remaining
// width. Starting values are filled in before the signals are connected, so that none of them
// starts a calculation while later widgets do not exist yet.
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
    // The table holds the addresses of the member pointers, so that the loop can create both
    // fields and store them in the form.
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
    // The button ids run 0, 1, 2 for bound, mu and sigma and go straight into gezocht. Changing
    // the order of the buttons changes the meaning of gezocht elsewhere.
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
    // The check boxes hang below the group box, which must have its final size by now.
    y = GroupBox10->geometry().bottom() + 12;
    for (QCheckBox* c : {checkbox13, CheckBox14, LMDCheckBox1}) {
        c->adjustSize();
        c->move(10, y);
        y += 24;
    }
    checkbox13->setChecked(true);
    // The panel has no layout to give it a size, so it is fixed to the extent of its children.
    // This has to come after the last control is placed.
    paneel->setFixedSize(paneel->childrenRect().right() + 11, paneel->childrenRect().bottom() + 11);
    auto* kolom = new QVBoxLayout;
    kolom->addWidget(paneel);
    kolom->addStretch(1);
    l->addLayout(kolom);

    PaintBox1 = maakverfvak(pagina);
    PaintBox1->opverf = [this] {
        // The picture is kept between repaints and only drawn anew when the image holds something
        // other than this page (3) or no longer has the size of the paint box.
        if (beeldpagina != 3 || uitvoerbitmap.size() != PaintBox1->size())
            tekennormaal(0xFFFFFF);
        QPainter p(PaintBox1);
        p.drawImage(0, 0, uitvoerbitmap);
    };
    // Tracking also delivers mouse moves without a pressed button, which the change of cursor over
    // a handle depends on.
    PaintBox1->setMouseTracking(true);
    l->addWidget(PaintBox1, 1);

    auto* filter = new tnormaalfilter(this);
    for (QObject* o : {static_cast<QObject*>(PaintBox1), static_cast<QObject*>(Image1), static_cast<QObject*>(Image2),
                       static_cast<QObject*>(Edit29), static_cast<QObject*>(Edit30), static_cast<QObject*>(Edit27),
                       static_cast<QObject*>(Edit32)})
        o->installEventFilter(filter);

    // The first number says what was changed: 0 a bound, 2 mu, 3 sigma; the probability fields
    // below use 1. The second goes into gewijzigdveld, where -1 means that it is left alone.
    const struct {
        QLineEdit* edit;
        std::int32_t veranderd, veld;
    } edits[] = {{Edit27, 0, -1}, {Edit32, 0, 2}, {Edit29, 2, -1}, {Edit30, 3, -1}};
    for (const auto& e : edits)
        connect(e.edit, &QLineEdit::textChanged, this, [this, e] {
            // Texts written by the code send textChanged too. While bezig is set they are ignored,
            // otherwise a calculation would start itself again through its own results.
            if (bezig)
                return;
            veranderd = e.veranderd;
            if (e.veld >= 0)
                gewijzigdveld = e.veld;
            normaalberekenen();
        });
    for (int i = 0; i < 2; ++i) {
        tkansedit* veld = i == 0 ? RVSpinEdit4 : RVSpinEdit5;
        connect(veld, &tkansedit::valueChanged, this, [this, veld, i] {
            if (bezig)
                return;
            veranderd = 1;
            complement = 1;
            gewijzigdveld = i + 1;
            // The typed text keeps its decimals on show.
            const QString t = veld->text().trimmed();
            // A missing separator gives -1, so the larger index is the one that is present. For
            // "0.975" that is 1, giving 5 - 1 - 1 = 3 decimals; "1" gives 0.
            const int punt = std::max(t.indexOf(QLatin1Char('.')), t.indexOf(QLatin1Char(',')));
            kansdecimalen[i] = punt < 0 ? 0 : static_cast<int>(t.size() - punt - 1);
            normaalberekenen();
            // Both fields are gone through, because the calculation may have rewritten the other
            // one as well. The step follows the new value, and the decimals never drop below the
            // number remembered for that field.
            for (int j = 0; j < 2; ++j) {
                tkansedit* k = j == 0 ? RVSpinEdit4 : RVSpinEdit5;
                const tkansstap s = kansstap(k->value());
                k->setStep(s.stap);
                k->setDecimals(std::max(s.decimalen, kansdecimalen[j]));
            }
        });
    }
    // idClicked comes only from the user's click. Code that checks one of these buttons has to set
    // gezocht and call normaalbuttons itself.
    connect(gezochtgroep, &QButtonGroup::idClicked, this, [this](int id) {
        gezocht = id;
        normaalbuttons();
    });
    connect(LMDRadioButton1, &QRadioButton::clicked, this, &Tverdelingsform::normaalomzetten);
    connect(LMDRadioButton2, &QRadioButton::clicked, this, &Tverdelingsform::normaalomzetten);
    connect(checkbox13, &QCheckBox::toggled, this, [this](bool aan) {
        // The choice is stored even while bezig is set; only the drawing is skipped then.
        aanpassen = aan ? 1 : 0;
        if (!bezig)
            tekennormaal(0xFFFFFF);
    });
    for (QCheckBox* c : {CheckBox14, LMDCheckBox1})
        connect(c, &QCheckBox::toggled, this, [this] { tekennormaal(0xFFFFFF); });
}

// Brings captions and enabled fields in line with the area kind and the sought quantity, then
// redraws. It does not calculate.
void Tverdelingsform::normaalbuttons()
{
    // Emptying Edit32 below sends textChanged, which would start a calculation. The flag is set to
    // 0 at the end whatever it was before, so a caller that needs it must set it after this call.
    bezig = 1;
    // This setting only chooses the wording, "Probability" instead of "Area".
    const bool opp = profielaan(sw::oppervlakte);
    const bool twee = LMDRadioButton2->isChecked();
    Label52->setText(regels(QStringLiteral("Right\r\nbound")));
    if (!twee) {
        Label52->setEnabled(false);
        Edit32->clear();
        kleurveld(Edit32, false);
        Label73->setText(QStringLiteral("Bound"));
        Label47->setText(regels(opp ? QStringLiteral("Probability\r\nleft side") : QStringLiteral("Area\r\nleft")));
        Label51->setText(regels(opp ? QStringLiteral("Probability\r\nright side") : QStringLiteral("Area\r\nright")));
    } else {
        Label52->setEnabled(true);
        kleurveld(Edit32, true);
        Label73->setText(regels(QStringLiteral("Left\r\nbound")));
        Label51->setText(regels(opp ? QStringLiteral("Probability\r\nmiddle") : QStringLiteral("Area\r\nmiddle")));
        Label47->setText(regels(opp ? QStringLiteral("Probability\r\ntails") : QStringLiteral("Area\r\ntails")));
    }
    // The new captions differ in width and number of lines, and labels outside a layout do not
    // resize themselves.
    for (QLabel* l : {Label73, Label52, Label47, Label51})
        l->adjustSize();
    // The sought parameter is a result, so its field is closed: 1 closes mu, 2 closes sigma, and 0
    // leaves both open.
    kleurveld(Edit29, gezocht != 1);
    kleurveld(Edit30, gezocht != 2);
    bezig = 0;
    tekennormaal(0xFFFFFF);
}

// Handles a switch between one and two bounds. It starts from the bound of the last successful
// calculation and the mu of the last drawing, not from the texts in the fields.
void Tverdelingsform::normaalomzetten()
{
    // The same code as for a typed bound, so the switch is worked out as a change of bound.
    veranderd = 0;
    if (LMDRadioButton2->isChecked()) {
        // Two bounds start out symmetric around mu, and a bound right of mu is mirrored first to
        // keep left below right. With mu 100 and bound 120 the left one becomes 200 - 120 = 80 and
        // the right one 200 - 80 = 120.
        if (normaalmu < linkergrens)
            linkergrens = 2 * normaalmu - linkergrens;
        rechtergrens = 2 * normaalmu - linkergrens;
        // Without the flag the first setText would calculate with the new left bound and the old
        // right one.
        bezig = 1;
        Edit27->setText(format(QStringLiteral("%.4f"), {linkergrens}));
        Edit32->setText(format(QStringLiteral("%.4f"), {rechtergrens}));
        bezig = 0;
    }
    normaalberekenen();
    normaalbuttons();
}

// Gathers the fields into one input record, lets the free function of the same name work it out,
// and writes the outcome back. Success ends in a new drawing, failure in a banner. The callers
// first set veranderd, and where needed gewijzigdveld and complement, to tell what the user
// changed.
void Tverdelingsform::normaalberekenen()
{
    tnormaalinvoer in;
    in.tweegrenzen = LMDRadioButton2->isChecked();
    in.gezocht = gezocht;
    in.veranderd = veranderd;
    in.gewijzigdveld = gewijzigdveld;
    in.complement = complement != 0;
    in.grens1 = Edit27->text();
    in.grens2 = Edit32->text();
    in.mu = Edit29->text();
    in.sigma = Edit30->text();
    in.kans1 = {RVSpinEdit4->text(), RVSpinEdit4->value(), RVSpinEdit4->decimals()};
    in.kans2 = {RVSpinEdit5->text(), RVSpinEdit5->value(), RVSpinEdit5->decimals()};
    // The qualification is needed: inside the class the plain name means this method.
    const tnormaaluitkomst u = pm::normaalberekenen(in);
    berekening = u.berekening;
    if (u.piep)
        QApplication::beep();

    // Stays set until all results are in the fields, so that their change signals do not lead back
    // here.
    bezig = 1;
    const struct {
        const tkansschrijf& s;
        tkansedit* veld;
        int i;
    } kansen[] = {{u.kans1, RVSpinEdit4, 0}, {u.kans2, RVSpinEdit5, 1}};
    for (const auto& k : kansen)
        if (k.s.schrijven) {
            // Remembered as well as shown, because the handler of the probability fields uses it
            // afterwards as the least number of decimals.
            kansdecimalen[k.i] = k.s.decimalen;
            k.veld->setDecimals(k.s.decimalen);
            k.veld->setValue(k.s.waarde);
        }
    const std::pair<const QString&, QLineEdit*> teksten[] = {
        {u.grens1, Edit27}, {u.grens2, Edit32}, {u.mu, Edit29}, {u.sigma, Edit30}};
    // An empty text means that the field keeps what it has, so that what the user is typing is not
    // replaced.
    for (const auto& [t, e] : teksten)
        if (!t.isEmpty())
            e->setText(t);
    if (u.gelukt) {
        // The bounds are remembered for normaalomzetten. With one bound, rechtergrens keeps its
        // earlier value.
        linkergrens = u.a;
        if (in.tweegrenzen)
            rechtergrens = u.b;
        tekennormaal(0xFFFFFF);
    } else
        toonbanier(faltbutton, PaintBox1, u.fout);
    bezig = 0;
    // These two describe a single change and are cleared after each calculation, also a failed
    // one. The next caller that does not set them starts from 0.
    complement = 0;
    gewijzigdveld = 0;
}

// Puts back mu 0, sigma 1 and the bounds -2 and 2, with the bound as the sought quantity. The
// choice between one and two bounds stays as it is.
void Tverdelingsform::normaalorigineel()
{
    // The captions first, so that closing the right bound does not empty the "2" written next.
    if (gezocht != 0) {
        // Set by hand, since checking the button from code does not send idClicked.
        gezocht = 0;
        radiogrens1->setChecked(true);
        normaalbuttons();
    }
    bezig = 1;
    Edit29->setText(QStringLiteral("0"));
    Edit30->setText(QStringLiteral("1"));
    Edit27->setText(QStringLiteral("-2"));
    Edit32->setText(QStringLiteral("2"));
    bezig = 0;
    veranderd = 0;
    // The axes must fit the restored values even when "Adapt graph" is off. The user's choice is
    // put back afterwards.
    const std::uint8_t was = aanpassen;
    aanpassen = 1;
    normaalberekenen();
    aanpassen = was;
}

// Draws the chart into uitvoerbitmap and stores the scale, the layout and the handle positions
// that the mouse methods work with. Returns false with a banner when mu or sigma cannot be used or
// drawing fails. In the first case it stops before touching the image, so the previous picture and
// its handles remain.
bool Tverdelingsform::tekennormaal(TColor kleur)
{
    faltbutton->hide();
    long double mu, sigma;
    QString m;
    if (!leesreeel(Edit29->text().trimmed(), mu, m) || !leesreeel(Edit30->text().trimmed(), sigma, m)) {
        toonbanier(faltbutton, PaintBox1, m);
        return false;
    }
    // Written as a negation so that a NaN is refused too.
    if (!(sigma > 0)) {
        toonbanier(faltbutton, PaintBox1, QStringLiteral("Choose sigma>0"));
        return false;
    }
    normaalmu = mu;
    normaalsigma = sigma;
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    const int b = std::max(PaintBox1->width(), 1), h = std::max(PaintBox1->height(), 1);
    uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
    uitvoerbitmap.fill(tcolorToQColor(kleur));
    beeldpagina = 3;
    // Becomes true only after the last step, so an unfinished drawing stays recognisable.
    grepen.getekend = false;
    bool gelukt = true;
    try {
        // The painter lives inside the try block, so it has let go of the image before the handler
        // below runs.
        QPainter pt(&uitvoerbitmap);
        const QFont font = asfont();
        pt.setFont(font);
        const QFontMetrics fm(font);
        const int rh = regelhoogte > 0 ? regelhoogte : fm.height() + fm.leading();
        // With adapting off the old scale stays, and a changed curve moves against fixed axes. The
        // first drawing always computes one, as there is no earlier scale to keep.
        if (aanpassen || eerstetekening) {
            eerstetekening = 0;
            normaalas = normaalschaal(mu, sigma);
        }
        const tnormaalschaal& s = normaalas;
        // Enough decimals to show one step: 0.05 gives 1.3, rounded up to 2. The small subtraction
        // keeps 0.1 at 1 decimal when the logarithm comes out a fraction above 1.
        const int ydec =
            std::clamp(static_cast<int>(std::ceil(-std::log10(static_cast<double>(s.ystap)) - 1e-9)), 1, 6);
        // Rounded rather than cut off, because a quotient just under a whole number would lose the
        // top grid line.
        const int yaantal = static_cast<int>(std::nearbyint(s.ymax / s.ystap));
        int labelb = 0;
        // The widest label is measured before the layout is made, since the layout depends on it.
        for (int i = 0; i <= yaantal; ++i)
            labelb = std::max(labelb, fm.horizontalAdvance(format(QStringLiteral("%.*f"), {ydec, i * s.ystap})));
        normaalplot = normaalindeling(b, h, rh, labelb + 8, fm.horizontalAdvance(QStringLiteral("10000")),
                                      CheckBox14->isChecked(), LMDCheckBox1->isChecked());
        const tnormaalvlak& v = normaalplot;
        // Caught at the end of this method, so a chart area that is too small shows the banner
        // instead of a distorted plot.
        if (v.onder <= v.boven + 10 || v.rechts <= v.links + 10)
            throw std::runtime_error("too small");
        const QRect plot(QPoint(v.links, v.boven), QPoint(v.rechts, v.onder));
        const bool twee = LMDRadioButton2->isChecked();
        long double a = 0, bg = 0;
        // An unreadable bound is no error here: the curve is still drawn, without areas and
        // without a line for that bound.
        const bool heeftA = leesreeel(Edit27->text().trimmed(), a, m);
        const bool heeftB = twee && leesreeel(Edit32->text().trimmed(), bg, m);

        // Areas first, so that the curve and the lines stay on top of them.
        if (heeftA && (!twee || heeftB)) {
            // The clipping keeps the polygons inside the plot, also when fixed axes show only part
            // of them.
            pt.setClipRect(plot);
            pt.setPen(Qt::NoPen);
            for (const tnormaalgebied& g : normaalgebieden(s, v, mu, sigma, twee, a, bg)) {
                pt.setBrush(tcolorToQColor(g.kleur));
                pt.drawPolygon(g.vorm);
            }
            pt.setClipping(false);
            pt.setBrush(Qt::NoBrush);
        }

        // Vertical axis, grid and labels.
        for (int i = 0; i <= yaantal; ++i) {
            const int y = v.py(i * s.ystap, s);
            pt.setPen(QColor(0xC0, 0xC0, 0xC0));
            // Height 0 gets no grid line, since the horizontal axis lies there.
            if (i > 0)
                pt.drawLine(v.links + 1, y, v.rechts, y);
            pt.setPen(Qt::black);
            pt.drawLine(v.links - 4, y, v.links, y);
            const QString t = format(QStringLiteral("%.*f"), {ydec, i * s.ystap});
            // Text is placed by its baseline; adding about half the ascent centres the label on
            // its tick.
            pt.drawText(v.links - 6 - fm.horizontalAdvance(t), y + fm.ascent() / 2 - 1, t);
        }
        pt.setPen(Qt::black);
        pt.drawLine(v.links, v.boven, v.links, v.onder);
        // Horizontal axis.
        auto tekenxas = [&](int y) {
            pt.setPen(Qt::black);
            pt.drawLine(v.links, y, v.rechts, y);
            const int n = static_cast<int>(std::nearbyint((s.xmax - s.xmin) / s.xstap));
            for (int i = 0; i <= n; ++i) {
                // Worked out from i each time instead of adding up steps, so that rounding errors
                // do not pile up along the axis.
                const long double x = s.xmin + i * s.xstap;
                const int px = v.px(x, s);
                pt.drawLine(px, y, px, y + 5);
                const QString t = format(QStringLiteral("%.*f"), {s.xdecimalen, x});
                pt.drawText(px - fm.horizontalAdvance(t) / 2, y + 6 + fm.ascent(), t);
            }
        };
        tekenxas(v.onder);
        const QString xtitel = QStringLiteral("x-axis");
        pt.drawText(v.rechts - fm.horizontalAdvance(xtitel), v.onder + rh + 3 + fm.ascent(), xtitel);

        // The density curve.
        QPolygonF kromme;
        // One point for each pixel column, converted back to an x value.
        for (int x = v.links; x <= v.rechts; ++x) {
            const long double z = (v.waarde(x, s) - mu) / sigma;
            // Dividing by sigma keeps the total area at 1: with sigma 2 the top is about 0.3989 /
            // 2 = 0.1995. Beyond 50 sigmas the density is taken as 0 without computing it.
            const long double y = std::fabs(z) > 50 ? 0 : normaaldichtheid(z) / sigma;
            kromme << QPointF(x, v.onder - static_cast<double>(y / s.ymax) * (v.onder - v.boven));
        }
        // On fixed axes a smaller sigma can lift the curve above ymax; the clipping cuts it off at
        // the frame.
        pt.setClipRect(plot);
        pt.setPen(QPen(Qt::black, 1));
        pt.drawPolyline(kromme);

        // Bound lines.
        grepen.grens1 = grepen.grens2 = -1000;
        auto grenslijn = [&](long double g, int& greep) {
            const int x = v.px(g, s);
            // The handle position is stored together with the line, so that the mouse finds it
            // where it was drawn.
            greep = x;
            pt.drawLine(x, normaalgrenstop(s, v, mu, sigma, g), x, v.onder);
        };
        if (heeftA)
            grenslijn(a, grepen.grens1);
        // A right bound beyond the scale gets no line and keeps -1000.
        if (heeftB && bg <= s.xmax)
            grenslijn(bg, grepen.grens2);
        pt.setClipping(false);
        pt.setPen(Qt::black);
        pt.setBrush(Qt::NoBrush);
        pt.drawRect(plot);

        // The lowest axis so far. The box plot is measured from here, so it moves down three rows
        // when the z-axis is shown.
        int onderas = v.onder;
        if (CheckBox14->isChecked()) {
            const QColor blauw(0, 0, 255);
            const int y = v.onder + 3 * rh;
            onderas = y;
            pt.setPen(blauw);
            pt.drawLine(v.links, y, v.rechts, y);
            const QString ztitel = QStringLiteral("z-axis");
            for (const tzlabel& z : normaalzlabels(s, v, mu, sigma, fm.horizontalAdvance(xtitel))) {
                pt.drawLine(z.x, y, z.x, y + 5);
                const QString t = QString::number(z.k);
                pt.drawText(z.x - fm.horizontalAdvance(t) / 2, y + 6 + fm.ascent(), t);
            }
            pt.drawText(v.rechts - fm.horizontalAdvance(ztitel), y + 6 + fm.ascent(), ztitel);
            pt.setPen(Qt::black);
        }

        // Handles.
        grepen.asy = v.onder;
        // The positions are stored even when the markers below are left out because they fall
        // outside the axis.
        grepen.mux = v.px(mu, s);
        grepen.sigmalinks = v.px(mu - sigma, s);
        grepen.sigmarechts = v.px(mu + sigma, s);
        grepen.tweegrenzen = twee;
        pt.setRenderHint(QPainter::Antialiasing, true);
        for (int x : {grepen.sigmalinks, grepen.sigmarechts}) {
            if (x < v.links || x > v.rechts)
                continue;
            pt.setPen(Qt::black);
            pt.drawLine(x, v.onder - 8, x, v.onder);
            pt.setBrush(QColor(0, 255, 0));
            // A triangle with its tip on the axis, at one sigma on either side of mu.
            pt.drawPolygon(QPolygon({QPoint(x, v.onder), QPoint(x - 5, v.onder + 10), QPoint(x + 5, v.onder + 10)}));
        }
        if (mu >= s.xmin && mu <= s.xmax) {
            pt.setPen(Qt::black);
            pt.setBrush(QColor(255, 0, 0));
            pt.drawEllipse(QPoint(grepen.mux, v.onder), 5, 5);
        }
        pt.setBrush(Qt::NoBrush);
        pt.setRenderHint(QPainter::Antialiasing, false);

        if (LMDCheckBox1->isChecked()) {
            // The middle of the box lies three rows above its own axis and the box reaches two
            // rows up and down. With rows of 15 pixels and onderas 300, the axis is at 405, the
            // middle at 360 and the box runs from 330 to 390.
            const int as2 = onderas + 7 * rh;
            tekenxas(as2);
            const tnormaalbox bx = normaalbox(mu, sigma);
            const int ym = as2 - 3 * rh;
            const int L = rh;
            const int xo = v.px(bx.onder, s), x1 = v.px(bx.q1, s), xme = v.px(bx.mediaan, s), x3 = v.px(bx.q3, s),
                      xb = v.px(bx.boven, s);
            // Keeps the whiskers within the width of the plot and the figure below the axis above
            // it.
            pt.setClipRect(QRect(v.links, onderas + 1, v.rechts - v.links + 1, as2 - onderas));
            pt.setPen(QPen(Qt::red, 2));
            pt.drawRect(QRect(QPoint(x1, ym - 2 * L), QPoint(x3, ym + 2 * L)));
            pt.drawLine(xo, ym, x1, ym);
            pt.drawLine(x3, ym, xb, ym);
            pt.drawLine(xo, ym - L, xo, ym + L);
            pt.drawLine(xb, ym - L, xb, ym + L);
            pt.drawLine(xme, ym - 2 * L, xme, ym + 2 * L);
            pt.setClipping(false);
        }
        grepen.getekend = true;
    } catch (...) {
        // The picture keeps what was drawn; the banner says that the rest could not be.
        gelukt = false;
        toonbanier(faltbutton, PaintBox1, QStringLiteral("failed to plot"));
    }
    // Only asks for a repaint; opverf then copies the finished image to the screen.
    PaintBox1->update();
    return gelukt;
}

void Tverdelingsform::PaintBox1MouseDown(int x, int y)
{
    // 0 means that no handle was hit. The other codes are those of the switch in normaalslepen.
    sleepsoort = normaalraak(grepen, x, y, gezocht);
    slepend = sleepsoort != 0;
}

void Tverdelingsform::PaintBox1MouseMove(int x, int y, bool knop)
{
    if (slepend && knop) {
        // Drag over: the axes stay still while the mouse moves.
        if (normaalmagslepen(grepen, sleepsoort, x)) {
            // Switched off only around this step, so the user's setting is back before the next
            // event.
            const std::uint8_t was = aanpassen;
            aanpassen = 0;
            normaalslepen(x);
            aanpassen = was;
        }
        return;
    }
    // Without a drag the same hit test decides the cursor, so the hand appears exactly where a
    // press would take hold.
    PaintBox1->setCursor(normaalraak(grepen, x, y, gezocht) != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Ends the drag with one more calculation under the user's own setting, so with "Adapt graph" on
// the axes now fit the new values. At a position that is not allowed, the last accepted step
// stays.
void Tverdelingsform::PaintBox1DragDrop(int x)
{
    if (!slepend)
        return;
    slepend = false;
    if (normaalmagslepen(grepen, sleepsoort, x))
        normaalslepen(x);
}

// Turns the pixel position into a text, puts it in the field of the dragged handle and calculates
// as if it had been typed there.
void Tverdelingsform::normaalslepen(int x)
{
    const QString t = normaalsleeptekst(normaalas, normaalplot, sleepsoort, x, normaalmu);
    // Keeps setText from starting a calculation of its own before veranderd is right.
    // normaalberekenen clears the flag again.
    bezig = 1;
    switch (sleepsoort) {
    case 1:
        Edit29->setText(t);
        veranderd = 2;
        break;
    case 2:
        Edit27->setText(t);
        veranderd = 0;
        gewijzigdveld = 1;
        break;
    case 3:
        Edit32->setText(t);
        veranderd = 0;
        gewijzigdveld = 2;
        break;
    // The left and right sigma handles both change the same field.
    case 4:
    case 5:
        Edit30->setText(t);
        veranderd = 3;
        break;
    // Nothing is calculated on this path, so the flag has to be cleared here.
    default: bezig = 0; return;
    }
    normaalberekenen();
}

} // namespace pm
