/*
 * Shows the power of a binomial test as two linked pictures: bars for the null and alternative
 * distributions, and below them the power as a curve over the alternative parameter. Each input
 * handler checks its text, stores the value and calls herbereken, which renews the ranges and
 * critical region if asked and redraws both images. The boxes paint from those images. Dragging
 * the line in the curve writes to Edit2, so it takes the same path as typing. The bar picture must
 * be drawn first, because the curve borrows its horizontal pixel range.
 */
#include "distributions/gui/beta.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/gui/modaal.h"
#include "core/gui/sleeplijn.h"
#include "core/gui/titelbalk.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "distributions/gui/hypoth.h"
#include "output/gui/printbmpform.h"
#include "platform/symbolfont.h"

namespace pm {

// The static hook that BitBtn4Click hands to toonvensterbeeld; it is shared by all windows of this
// class.
std::function<void(Tprintbmpform&)> Tbetaform::uitvoertoner;

namespace {

int rond(long double x)
{
    // Written as a negated comparison so that NaN ends here too. The limits keep the cast to int
    // defined: 3e9 becomes 1000000 instead of overflowing. Between them nearbyint rounds halves to
    // even by default, so 2.5 gives 2.
    if (!(x > -1e6L))
        return -1000000;
    if (x > 1e6L)
        return 1000000;
    return static_cast<int>(std::nearbyint(x));
}

// The Greek pi with a subscript, as the design writes it in the Symbol font.
QLabel* pilabel(const QString& index, QWidget* ouder)
{
    auto* l = new QLabel(QString(symbolToUnicode(u'p')) + QStringLiteral("<sub>") + index + QStringLiteral("</sub> ="),
                         ouder);
    l->setTextFormat(Qt::RichText);
    return l;
}

// Only its width is used: tekenbinbeeld adds it to the left margin beside the labels of the
// vertical axis.
const QString woorden = QStringLiteral("WWWWW");

} // namespace

Tbetaform::Tbetaform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Power of the binomial test"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    zettitelbalk(*this, hoofd, QStringLiteral("Power of the binomial test"));

    auto* paneel = new QWidget(this);
    auto* pl = new QHBoxLayout(paneel);
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Null hypothesis"), paneel);
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(pilabel(QStringLiteral("0"), GroupBox1), 0, 0);
    Edit1 = new QLineEdit(GroupBox1);
    g1->addWidget(Edit1, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), GroupBox1), 1, 0);
    ComboBox2 = new QComboBox(GroupBox1);
    ComboBox2->setEditable(true);
    for (long double a : {0.1L, 0.05L, 0.025L, 0.01L, 0.005L, 0.001L, 0.0005L})
        ComboBox2->addItem(geefgetal(-1, a));
    g1->addWidget(ComboBox2, 1, 1);
    pl->addWidget(GroupBox1);

    auto* GroupBox3 = new QGroupBox(QStringLiteral("Test"), paneel);
    auto* g3 = new QGridLayout(GroupBox3);
    RadioButton1 = new QRadioButton(QStringLiteral("Left side"), GroupBox3);
    RadioButton2 = new QRadioButton(QStringLiteral("Right side"), GroupBox3);
    RadioButton3 = new QRadioButton(QStringLiteral("Both sides"), GroupBox3);
    g3->addWidget(RadioButton1, 0, 0);
    g3->addWidget(RadioButton2, 1, 0);
    g3->addWidget(RadioButton3, 2, 0);
    g3->addWidget(new QLabel(QStringLiteral("Count"), GroupBox3), 0, 1);
    LMDSpinEdit1 = new QSpinBox(GroupBox3);
    LMDSpinEdit1->setRange(0, 1000);
    g3->addWidget(LMDSpinEdit1, 0, 2);
    g3->addWidget(new QLabel(QStringLiteral("Critical region"), GroupBox3), 1, 1);
    Label5 = new QLabel(GroupBox3);
    Label5->setMinimumWidth(140);
    g3->addWidget(Label5, 1, 2);
    pl->addWidget(GroupBox3);

    auto* GroupBox2 = new QGroupBox(QStringLiteral("Alternative parameter-value "), paneel);
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(pilabel(QStringLiteral("1"), GroupBox2), 0, 0);
    Edit2 = new QLineEdit(GroupBox2);
    g2->addWidget(Edit2, 0, 1);
    Label10 = new QLabel(GroupBox2);
    Label10->setMinimumWidth(120);
    g2->addWidget(Label10, 1, 0, 1, 2);
    pl->addWidget(GroupBox2);
    pl->addStretch(1);
    hoofd->addWidget(paneel);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    PaintBox1 = new tgrafiekvak(Splitter1);
    PaintBox1->setMouseTracking(false);
    PaintBox2 = new tgrafiekvak(Splitter1);
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(PaintBox2);
    Splitter1->setSizes({200, 400});
    Splitter1->setStretchFactor(1, 1);
    hoofd->addWidget(Splitter1, 1);
    PaintBox2->installEventFilter(this);

    faltbutton = new QPushButton(this);
    faltbutton->setStyleSheet(
        QStringLiteral("QPushButton { background: red; color: white; font-weight: bold; padding: 8px; }"));
    // Without focus of its own, the message cannot take the keyboard from the field in which the
    // user is typing.
    faltbutton->setFocusPolicy(Qt::NoFocus);
    faltbutton->hide();
    shintalgemeen = new tballonhint(this);
    shintgrafiek = new tballonhint(this);
    connect(shintgrafiek, &tballonhint::gesloten, this, [this] { shintalgemeen->hide(); });

    // Redraws both images when one no longer fits its box, since a new width of the bar picture
    // also moves the curve's axis. Nothing is computed again; while maximum is not above 0 there
    // is nothing to draw and the box stays white.
    const auto verf = [this](QImage& beeld, tgrafiekvak* vak, QPainter& p) {
        if (beeld.size() != vak->size() && maximum > 0) {
            tekenbinbeeld();
            tekenkrommebeeld();
        }
        p.fillRect(vak->rect(), Qt::white);
        p.drawImage(0, 0, beeld);
    };
    PaintBox1->opverf = [this, verf](QPainter& p) { verf(beeldbin, PaintBox1, p); };
    PaintBox2->opverf = [this, verf](QPainter& p) { verf(beeldkromme, PaintBox2, p); };

    // Creation: the values, the fixed layout, the region, then the controls, whose change
    // handlers run with values they accept.
    initieergrafiek();
    maakallegrenzen();
    connect(Edit1, &QLineEdit::textChanged, this, &Tbetaform::Edit1Change);
    connect(ComboBox2, &QComboBox::editTextChanged, this, &Tbetaform::ComboBox2Change);
    connect(Edit2, &QLineEdit::textChanged, this, &Tbetaform::Edit2Change);
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, &Tbetaform::LMDSpinEdit1Change);
    // valueChanged is silent when the text is no valid number, such as an empty field, so the
    // inner line edit is watched as well. One edit can therefore call the handler twice; the
    // handler drops the second call.
    connect(LMDSpinEdit1->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, &Tbetaform::LMDSpinEdit1Change);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::clicked, this, &Tbetaform::RadioButtonClick);
    // Index 1 is the 0.05 in the list filled above.
    ComboBox2->setCurrentIndex(1);
    Edit1->setText(geefgetal(-1, 0.5L));
    Edit2->setText(geefgetal(-1, 0.6L));
    LMDSpinEdit1->setValue(100);
    // setChecked does not emit clicked, so this sets the mark without running RadioButtonClick;
    // zijde keeps the value it has.
    RadioButton3->setChecked(true);
    connect(BitBtn4, &QToolButton::clicked, this, &Tbetaform::BitBtn4Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tbetaform::inforbuttonClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Tbetaform::HelpBtnClick);
    connect(BitBtn1, &QToolButton::clicked, this, &QWidget::close);
    resize(798, 496);
}

Tbetaform::~Tbetaform() = default;

void Tbetaform::prepareform()
{
    koppeleditorknoppen(editorbutton);
}

void Tbetaform::showEvent(QShowEvent* event)
{
    TshoweditForm::showEvent(event);
    // Maximises at the first showing only, so a size the user chose later survives hiding and
    // showing again.
    if (!geopend_) {
        geopend_ = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

bool Tbetaform::invbeta() const
{
    // Read again at each call, so a changed setting takes effect at the next drawing; without
    // settings the answer is false.
    return instelling && instelling->aan(sw::invbeta);
}

long double Tbetaform::macht() const
{
    // Uses the same function and critical region as the curve, so the printed power is the curve's
    // height at palt.
    return onderscheidingsvermogen(aantal, {linkergrens, rechtergrens}, palt, invbeta());
}

// Shows the reason over the middle of the bar picture. The stored values and the images are left
// alone, so the last accepted plot stays behind the message until a handler calls aanvaard.
void Tbetaform::weiger(const QString& reden)
{
    faltbutton->setText(reden);
    faltbutton->adjustSize();
    // The button is a child of the window and not of the box, so the box's corner has to be
    // converted first. adjustSize comes earlier because the centring uses the new width and
    // height.
    const QPoint o = PaintBox1->mapTo(this, QPoint(0, 0));
    faltbutton->move(o.x() + (PaintBox1->width() - faltbutton->width()) / 2,
                     o.y() + (PaintBox1->height() - faltbutton->height()) / 2);
    faltbutton->show();
    faltbutton->raise();
}

void Tbetaform::aanvaard()
{
    faltbutton->hide();
}

// Sets what does not depend on the window's size; the bottom, left and right pixels are worked out
// at each drawing.
void Tbetaform::initieergrafiek()
{
    for (t_assen* a : {&assenbin, &assenkromme}) {
        a->verticaal.aantalintervallen = 5;
        a->verticaal.boven = 10;
    }
    assenkromme.verticaal.minimum = 0;
    assenkromme.verticaal.maximum = 1;
    assenkromme.horizontaal.gelijkeintervallen = 0;
}

// Derives all that follows from the inputs: the range of counts to show, the highest bar and the
// critical region with its text. The range depends on palt too, which is why a drag skips this
// call: the axis would shift under the mouse.
void Tbetaform::maakallegrenzen()
{
    const tkbereik r = bepaalgrenzen(zijde, aantal, pnul, palt);
    kleinstek = r.kleinstek;
    grootstek = r.grootstek;
    maximum = maximumbepalen(zijde, aantal, pnul, palt);
    // The same limits as in ComboBox2Change. Outside them the region, its text and vertmax keep
    // their former values.
    if (alfa > 0 && alfa < 0.9L) {
        const tkritiekgebied g = binkritiekgebied(aantal, pnul, alfa, zijde, {linkergrens, rechtergrens});
        linkergrens = g.linkergrens;
        rechtergrens = g.rechtergrens;
        Label5->setText(gebiedtekst(g, aantal));
        vertmax = machtastop(maximum);
    }
}

void Tbetaform::Edit1Change()
{
    long double v = 0;
    QString melding;
    if (!leesreeel(Edit1->text(), v, melding))
        return weiger(melding);
    // The ends are excluded, and the negated form refuses NaN as well.
    if (!(v > 0 && v < 1))
        return weiger(QStringLiteral("Choose probability between 0 and 1"));
    aanvaard();
    pnul = v;
    herbereken(true);
}

void Tbetaform::ComboBox2Change()
{
    long double v = 0;
    QString melding;
    if (!leesreeel(ComboBox2->currentText(), v, melding))
        return weiger(melding);
    if (!(v > 0 && v < 0.9L))
        return weiger(QStringLiteral("Choose alpha between 0 and 0.9"));
    aanvaard();
    alfa = v;
    herbereken(true);
}

// Serves typing, dragging and dropping alike. grenzenbijwerken and uitloslaten_ tell them apart:
// sleepover and loslaten set them just before they change the text, and setText calls this handler
// before it returns.
void Tbetaform::Edit2Change()
{
    long double v = 0;
    QString melding;
    const bool uitdrop = uitloslaten_;
    uitloslaten_ = false;
    const bool goed = leesreeel(Edit2->text(), v, melding);
    if (!goed || !(v > 0 && v < 1)) {
        // A drop switched the range off; a refused drop must switch it on again.
        if (uitdrop)
            grenzenbijwerken = true;
        return weiger(goed ? QStringLiteral("Choose probability between 0 and 1") : melding);
    }
    aanvaard();
    palt = v;
    // The flag counts for one change. It is copied and set back to true before the redraw, so the
    // next typed value renews the ranges again, even if plotting fails.
    const bool grenzen = grenzenbijwerken;
    grenzenbijwerken = true;
    herbereken(grenzen);
}

void Tbetaform::LMDSpinEdit1Change()
{
    bool heel = false;
    const int v = LMDSpinEdit1->cleanText().trimmed().toInt(&heel);
    // The spin box itself allows 0 and 1, so that a number can be typed digit by digit: on the way
    // to 15, the 1 is refused with a message and the 15 is then accepted.
    if (!heel || v < 2 || v > 1000)
        return weiger(QStringLiteral("Choose a count from 2 to 1000"));
    // Skips the second signal of one edit. While a refusal is visible the call must go on: after
    // 100, an empty field and 100 again, the count is unchanged but the message still has to go.
    if (v == aantal && maximum > 0 && !faltbutton->isVisible())
        return;
    aanvaard();
    aantal = v;
    herbereken(true);
}

void Tbetaform::RadioButtonClick()
{
    // The third button needs no test of its own, because it is what remains when the first two are
    // off.
    zijde = RadioButton1->isChecked() ? zijdelinks : RadioButton2->isChecked() ? zijderechts : zijdebeide;
    herbereken(true);
}

// With grenzen false the ranges and the critical region stay as they are and only the pictures and
// the power text are renewed. A failure in either step ends as a message over the plot.
void Tbetaform::herbereken(bool grenzen)
{
    // Qt cannot carry an exception out of a change handler.
    try {
        if (grenzen)
            maakallegrenzen();
        tekentweebin();
    } catch (...) {
        weiger(QStringLiteral("failed to plot"));
    }
}

void Tbetaform::tekentweebin()
{
    if (maximum == 0)
        return;
    // This order matters: tekenkrommebeeld reads the left and right pixels that tekenbinbeeld has
    // just set in assenbin.
    tekenbinbeeld();
    tekenkrommebeeld();
    PaintBox1->update();
    PaintBox2->update();
    Label10->setText(format(QStringLiteral("Power %.4f"), {macht()}));
}

void Tbetaform::tekenbinbeeld()
{
    beeldbin = maakbitmap(PaintBox1->size());
    QPainter p(&beeldbin);
    p.setFont(kleinfont);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    assenbin.canvas = &p;
    assenbin.zethoogte();
    const int h = assenbin.teksthoogte;
    t_as& v = assenbin.verticaal;
    t_as& x = assenbin.horizontaal;
    long double start = 0, tweede = 0;
    std::int32_t stappen = 0;
    schaalbereik(4, 0, 1.2L * maximum, start, tweede, stappen);
    v.minimum = 0;
    v.maximum = vertmax;
    v.gelijkeintervallen = 0;
    v.eerstestreep = 0;
    // schaalbereik supplies only the tick distance, as the gap between its first two values; the
    // top of the axis is vertmax.
    v.stap = tweede - start;
    const int links = v.labelbreedte(p) + p.fontMetrics().horizontalAdvance(woorden);
    v.links = v.rechts = links;
    // Three text heights are kept free below the axis for ticks and numbers: an image 200 high
    // with a text height of 15 puts the axis at 155.
    v.onder = beeldbin.height() - 3 * h;
    if (v.onder <= v.boven + 1 || !(vertmax > 0))
        return;
    v.teken(p, 0, 1, QString());
    p.setFont(kleinfont);
    x.links = links;
    x.rechts = staafasrechts(kleinstek, grootstek, links,
                             beeldbin.width() - p.fontMetrics().horizontalAdvance(QString::number(aantal)));
    if (x.rechts <= x.links + 1)
        return;
    x.boven = x.onder = v.onder;
    // Half a unit extra on both sides gives each count a full unit of width: counts 30 to 80 run
    // from 29.5 to 80.5, which is 51 units for 51 bars.
    x.minimum = kleinstek - 0.5L;
    x.maximum = grootstek + 0.5L;
    binh = afbeelding(x.links, x.rechts, x.minimum, x.maximum);
    // The bottom pixel goes with the minimum, because pixel rows count downwards while
    // probabilities go up.
    binv = afbeelding(v.onder, v.boven, v.minimum, v.maximum);
    p.drawLine(x.links, x.onder, x.rechts, x.onder);

    const QFontMetrics fm = p.fontMetrics();
    p.setBrush(Qt::white);
    for (const tbinstreep& s : machtstrepen(aantal, {kleinstek, grootstek}, binh)) {
        p.drawLine(s.x, x.onder, s.x, x.onder + (s.label ? 5 : 2));
        if (s.label) {
            const QString t = QString::number(s.k);
            p.drawText(s.x - fm.horizontalAdvance(t) / 2, x.onder + 15 + fm.ascent(), t);
        }
    }
    // For each count the null bar is painted first and the alternative bar after it, so the latter
    // lies on top where they overlap. Either one is skipped when it is marked as not visible.
    for (const tmachtstaaf& s : machtstaven(aantal, pnul, palt, {kleinstek, grootstek}, {linkergrens, rechtergrens},
                                            binh, binv, x.links, x.onder)) {
        if (s.nulzichtbaar) {
            // These colour numbers hold blue, green and red from high to low: null bars are red
            // inside the critical region and blue outside it, alternative bars dark green inside
            // and bright green outside.
            const QColor c = tcolorToQColor(s.ingebied ? 0x0000FF : 0xFF0000);
            p.setPen(c);
            p.setBrush(c);
            p.drawRect(s.nul);
        }
        if (s.altzichtbaar) {
            const QColor c = tcolorToQColor(s.ingebied ? 0x008000 : 0x00FF00);
            p.setPen(c);
            p.setBrush(c);
            p.drawRect(s.alt);
        }
    }
    p.setPen(Qt::black);
    assenbin.zetklip();
    p.setPen(Qt::black);
    // Drawn a second time so that the base line lies over the lower edges of the bars.
    p.drawLine(x.links, x.onder, x.rechts, x.onder);
    assenbin.canvas = nullptr;
}

void Tbetaform::tekenkrommebeeld()
{
    beeldkromme = maakbitmap(PaintBox2->size());
    QPainter p(&beeldkromme);
    p.setFont(kleinfont);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    assenkromme.canvas = &p;
    assenkromme.zethoogte();
    const int h = assenkromme.teksthoogte;
    t_as& v = assenkromme.verticaal;
    t_as& x = assenkromme.horizontaal;
    const t_as& b = assenbin.horizontaal;
    v.minimum = 0;
    v.maximum = 1;
    v.links = v.rechts = assenbin.verticaal.links;
    v.onder = beeldkromme.height() - 3 * h;
    // Taking over the bar picture's pixels keeps the two plots aligned, one below the other.
    x.links = b.links;
    x.rechts = b.rechts;
    x.boven = x.onder = v.onder;
    const tkrommeas bereik = krommeas(aantal, {kleinstek, grootstek});
    x.minimum = bereik.minimum;
    x.maximum = bereik.maximum;
    x.aantalintervallen = 5;
    if (v.onder <= v.boven + 1 || x.rechts <= x.links + 1)
        return;
    x.tekenschaal(p, 1);
    krommeh = afbeelding(x.links, x.rechts, x.minimum, x.maximum);
    krommev = afbeelding(v.onder, v.boven, v.minimum, v.maximum);
    v.teken(p, 0, 1, QStringLiteral("Power of the binomial test"));
    p.setFont(kleinfont);

    const bool inv = invbeta();
    const tkritiekgebied g{linkergrens, rechtergrens};
    QPolygon kromme;
    // Each point is the power at parameter value q for the fixed region g, the same region that
    // colours the bars. rond limits the pixels before they become a QPoint.
    for (long double q : krommepunten(pnul, bereik.pstart, bereik.peind))
        kromme << QPoint(rond(krommeh.pixel(q)), rond(krommev.pixel(onderscheidingsvermogen(aantal, g, q, inv))));
    p.setPen(QPen(Qt::black, 1));
    p.drawPolyline(kromme);

    // Kept as a member because drukop and the event filter compare the mouse position with it.
    altpixel = rond(krommeh.pixel(palt));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(altpixel, x.onder - 1, altpixel, v.boven + 1);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    const int w = p.fontMetrics().horizontalAdvance(QStringLiteral("h"));
    // A handle that points down the line: with altpixel 300, w 7 and the top at 10, its corners
    // are (293,10), (300,24) and (307,10).
    p.drawPolygon(
        QPolygon({QPoint(altpixel - w, v.boven), QPoint(altpixel, v.boven + 2 * w), QPoint(altpixel + w, v.boven)}));

    assenkromme.zetklip();
    p.setBrush(Qt::white);
    x.teken(p, 0, 1, QString());
    assenkromme.zetklip();

    QFont vet = kleinfont;
    vet.setBold(true);
    p.setFont(vet);
    p.setPen(Qt::black);
    if (!inv) {
        const QString t = QStringLiteral("Power");
        p.drawText((x.links + x.rechts - p.fontMetrics().horizontalAdvance(t)) / 2,
                   v.boven + 2 + p.fontMetrics().ascent(), t);
    }
    QFont grieks = kleinfont;
    grieks.setPointSize(12);
    p.setFont(grieks);
    const QFontMetrics gm = p.fontMetrics();
    const int hh = gm.boundingRect(QStringLiteral("h")).height();
    // The pi and its index are two separate texts. The width of both together is kept free here,
    // and the 1 follows in the small font half a letter height lower, which makes it look like a
    // subscript.
    p.drawText(x.rechts - gm.horizontalAdvance(QStringLiteral("p1")), x.onder + hh / 2 + gm.ascent(),
               QString(symbolToUnicode(u'p')));
    QFont klein = kleinfont;
    p.setFont(klein);
    p.drawText(x.rechts - p.fontMetrics().horizontalAdvance(QStringLiteral("1")), x.onder + hh + gm.ascent(),
               QStringLiteral("1"));
    p.drawLine(x.links, x.onder, x.rechts, x.onder);
    assenkromme.canvas = nullptr;
}

// A press starts a drag only when it is near the line; otherwise slepend_ is left as it was.
bool Tbetaform::drukop(int x)
{
    if (!bijlijn(x, altpixel))
        return false;
    slepend_ = true;
    return true;
}

bool Tbetaform::sleepover(int x)
{
    grenzenbijwerken = false;
    const t_as& h = assenkromme.horizontaal;
    if (!(x > h.links && x < h.rechts))
        return false;
    // Setting the text is all a drag step does: Edit2Change then checks the value, stores it and
    // redraws. Five decimals are kept, so the line follows the rounded value and not the exact
    // mouse position.
    Edit2->setText(format(QStringLiteral("%.5f"), {krommeh.waarde(x)}));
    return true;
}

void Tbetaform::loslaten(int x)
{
    slepend_ = false;
    grenzenbijwerken = false;
    // Lets Edit2Change recognise the drop. Releasing outside the axis can give a value of 0 or
    // less, or 1 or more; that is refused, and the handler then has to turn the updating of the
    // ranges back on.
    uitloslaten_ = true;
    const QString t = format(QStringLiteral("%.5f"), {krommeh.waarde(x)});
    if (Edit2->text() == t)
        Edit2Change(); // the same text raises no change, but the drop still ends the drag
    else
        Edit2->setText(t);
    uitloslaten_ = false;
}

bool Tbetaform::eventFilter(QObject* object, QEvent* event)
{
    // Only the power curve's box is watched.
    if (object != PaintBox2)
        return false;
    // The result goes back to Qt, where true means that the box does not get the event itself.
    return lijnmuis(
        *PaintBox2, *event, slepend_, altpixel, true, [this](int x) { return drukop(x); },
        [this](int x) { sleepover(x); }, [this](int x) { loslaten(x); });
}

void Tbetaform::inforbuttonClick()
{
    shintalgemeen->toon(QStringLiteral("Power curve\r\nThe power of a test is the probability that the null hypothesis "
                                       "is rejected. This probability depends on the value of the alternative "
                                       "parameter. It is the part of the distribution above the critical region."),
                        QPoint(100, 200));
    // Closing this second balloon also hides the first, through the connection made in the
    // constructor.
    shintgrafiek->toonbij(
        QStringLiteral("The power curve is the graph of the power as a function of the alternative parameter value."),
        PaintBox2);
}

void Tbetaform::HelpBtnClick()
{
    toonhulp(1250);
}

void Tbetaform::BitBtn4Click()
{
    toonvensterbeeld(*this, ToolBar1, uitvoertoner);
}

void startbeta(const std::function<int(QDialog&)>& toon)
{
    toonnieuw<Tbetaform>(toon);
}

} // namespace pm
