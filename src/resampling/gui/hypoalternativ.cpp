/*
 * Draws two binomial distributions, with chances p0 and p1 over the same n, as paired bars with a
 * movable decision line between them, and a table of the decisions beside the inputs. A changed
 * number, a click on a view box, a drag of the line or a resize of the plot leads to tekentweebin,
 * which checks the inputs, works out the limits, brings the line within range and has tekenbeeld
 * paint the bitmap beeld. Painting the plot then only copies that bitmap. The mouse code reads
 * kaart and grenspixel as the last drawing left them, so a drag depends on a drawing having been
 * made first.
 */
#include "resampling/gui/hypoalternativ.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/gui/ballonhint.h"
#include "core/gui/modaal.h"
#include "core/gui/sleeplijn.h"
#include "core/gui/titelbalk.h"
#include "core/help.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "maths/gui/numberedit.h"

namespace pm {

tuitvoerbeeldtoner Talternativform::uitvoertoner;

namespace {

// Makes a child widget that its parent owns and deletes; the object name is read as Latin-1.
template <class W> W* maak(QWidget* ouder, const char* naam)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

// The text format is set to rich text so that the sub tag shows the index as a subscript. The
// index goes into the markup unescaped.
QLabel* plabel(const QString& index, QWidget* ouder)
{
    auto* l = new QLabel(QStringLiteral("p<sub>") + index + QStringLiteral("</sub> ="), ouder);
    l->setTextFormat(Qt::RichText);
    return l;
}

// Only the width of this text is used, as extra room beside the vertical axis. FormCreate and
// tekenbeeld both measure it in the font of PaintBox1.
const QString woorden = QStringLiteral("WWWWW");

// Takes the font by value, so the caller's own font keeps its weight.
QFont vet(QFont f)
{
    f.setBold(true);
    return f;
}

} // namespace

talternatiefvak::talternatiefvak(QWidget* ouder) : tgrafiekvak(ouder, true)
{
    setMinimumSize(200, 150);
}

// The callback is empty until FormCreate sets it, after the box has been built, hence the test.
void talternatiefvak::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (opnieuw)
        opnieuw();
}

// The size is summed from the members because b and h have been moved from by then. For widths 88,
// 122, 111 and heights 27, 37, 38 it is 321 + 3 + 1 = 325 by 102 + 3 + 1 = 106 pixels.
tbeslisrooster::tbeslisrooster(QWidget* ouder, std::vector<int> b, std::vector<int> h)
    : QWidget(ouder), breedtes(std::move(b)), hoogtes(std::move(h))
{
    // One pixel of grid line between the cells and round the edge.
    setFixedSize(std::accumulate(breedtes.begin(), breedtes.end(), 0) + static_cast<int>(breedtes.size()) + 1,
                 std::accumulate(hoogtes.begin(), hoogtes.end(), 0) + static_cast<int>(hoogtes.size()) + 1);
}

// Starts past the edge line and adds each earlier cell plus its one-pixel line. With the decision
// table's sizes, column 1, row 2 gives x = 1 + 89 = 90 and y = 1 + 28 + 38 = 67, 122 wide and 38
// high. Both indexes must lie within the lists; nothing here checks them.
QRect tbeslisrooster::celrect(int kolom, int rij) const
{
    int x = 1, y = 1;
    for (int i = 0; i < kolom; ++i)
        x += breedtes[i] + 1;
    for (int i = 0; i < rij; ++i)
        y += hoogtes[i] + 1;
    return QRect(x, y, breedtes[kolom], hoogtes[rij]);
}

void tbeslisrooster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The grid lines are not drawn as lines: this colour fills the whole widget and stays visible
    // in the one-pixel gaps that the cells leave open.
    p.fillRect(rect(), palette().color(QPalette::Mid));
    for (int r = 0; r < static_cast<int>(hoogtes.size()); ++r)
        for (int c = 0; c < static_cast<int>(breedtes.size()); ++c) {
            const QRect cel = celrect(c, r);
            p.fillRect(cel, r == 0 || c == 0 ? knopvlak() : QColor(Qt::white));
            if (tekencel) {
                // The callback changes pen and font, so the painter's state is put back before the
                // next cell.
                p.save();
                tekencel(c, r, cel, p);
                p.restore();
            }
        }
}

Talternativform::Talternativform(QWidget* parent) : TshoweditForm(parent)
{
    FormCreate();
}

Talternativform::~Talternativform() = default;

// Builds the controls and their layout only. FormCreate gives them their starting values and
// texts, and connects them after that.
void Talternativform::maakbesturing()
{
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    zettitelbalk(*this, hoofd, QString());

    auto* paneel = new QWidget(this);
    auto* pl = new QHBoxLayout(paneel);
    pl->setContentsMargins(6, 2, 6, 2);

    GroupBox1 = maak<QGroupBox>(paneel, "GroupBox1");
    auto* g1 = new QGridLayout(GroupBox1);
    tnumberedit1 = maak<tnumberedit>(GroupBox1, "tnumberedit1");
    tnumberedit2 = maak<tnumberedit>(GroupBox1, "tnumberedit2");
    for (tnumberedit* e : {tnumberedit1, tnumberedit2}) {
        e->setkans(true);
        e->settospin(true);
        e->setIncrement(0.1L);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 24);
    }
    g1->addWidget(plabel(QStringLiteral("0"), GroupBox1), 0, 0);
    g1->addWidget(tnumberedit1, 0, 1);
    g1->addWidget(plabel(QStringLiteral("1"), GroupBox1), 1, 0);
    g1->addWidget(tnumberedit2, 1, 1);
    pl->addWidget(GroupBox1);

    LMDGroupBox1 = maak<QGroupBox>(paneel, "LMDGroupBox1");
    auto* g2 = new QGridLayout(LMDGroupBox1);
    SpinEdit2 = maak<QSpinBox>(LMDGroupBox1, "SpinEdit2");
    // The box lets 1 through, but invoergoed refuses an n below 2 and shows the notice instead of
    // drawing.
    SpinEdit2->setRange(1, 1000);
    SpinEdit1 = maak<QSpinBox>(LMDGroupBox1, "SpinEdit1");
    // The full range of int lets zero and negative values reach SpinEdit1Change, which marks them
    // as refused; a narrower range would have the box correct them silently. It also means
    // zetgrens can put any count in the box unclipped.
    SpinEdit1->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Label1 = maak<QLabel>(LMDGroupBox1, "Label1");
    g2->addWidget(new QLabel(QStringLiteral("n ="), LMDGroupBox1), 0, 0);
    g2->addWidget(SpinEdit2, 0, 1);
    g2->addWidget(Label1, 1, 0);
    g2->addWidget(SpinEdit1, 1, 1);
    pl->addWidget(LMDGroupBox1);

    LMDGroupBox2 = maak<QGroupBox>(paneel, "LMDGroupBox2");
    auto* g3 = new QGridLayout(LMDGroupBox2);
    CheckBox1 = maak<QCheckBox>(LMDGroupBox2, "CheckBox1");
    CheckBox2 = maak<QCheckBox>(LMDGroupBox2, "CheckBox2");
    CheckBox3 = maak<QCheckBox>(LMDGroupBox2, "CheckBox3");
    CheckBox4 = maak<QCheckBox>(LMDGroupBox2, "CheckBox4");
    g3->addWidget(CheckBox1, 0, 0);
    g3->addWidget(CheckBox2, 1, 0);
    g3->addWidget(CheckBox3, 0, 1);
    g3->addWidget(CheckBox4, 1, 1);
    pl->addWidget(LMDGroupBox2);

    LMDGroupBox3 = maak<QGroupBox>(paneel, "LMDGroupBox3");
    auto* g4 = new QVBoxLayout(LMDGroupBox3);
    // The first column and the first row are the headers, which leaves two by two cells for the
    // decisions.
    DrawGrid1 = new tbeslisrooster(LMDGroupBox3, {88, 122, 111}, {27, 37, 38});
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    g4->addWidget(DrawGrid1);
    pl->addWidget(LMDGroupBox3);
    pl->addStretch(1);
    hoofd->addWidget(paneel);

    PaintBox1 = new talternatiefvak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    hoofd->addWidget(PaintBox1, 1);

    // The notice is in no layout, since it floats over the plot; plaatsfalt has to place it by
    // hand.
    faltbutton = maak<QLabel>(this, "faltbutton");
    faltbutton->setStyleSheet(
        QStringLiteral("QLabel { background: red; color: white; font-weight: bold; padding: 8px 16px; }"));
    faltbutton->setAlignment(Qt::AlignCenter);
    faltbutton->hide();
    shintalgemeen = new tballonhint(this);
    shintslepen = new tballonhint(this);
}

// The order matters: the controls must exist before the hooks are set, the fields must be filled
// before the limits are worked out, and the signals are connected last.
void Talternativform::FormCreate()
{
    maakbesturing();
    // One pixel is enough for the first axis set-up, which needs a canvas before the size of the
    // plot is known.
    beeld = maakbitmap(1, 1);
    PaintBox1->opverf = [this](QPainter& p) {
        if (!beeld.isNull())
            p.drawImage(0, 0, beeld);
    };
    // The size test skips a drawing when the bitmap already fits. Until the limits have been
    // worked out maximum is no use, so nothing is drawn before then.
    PaintBox1->opnieuw = [this] {
        if (maximum > 0 && beeld.size() != PaintBox1->size())
            tekentweebin();
    };
    // Sends the plot's mouse events through eventFilter, where the line is dragged.
    PaintBox1->installEventFilter(this);
    DrawGrid1->tekencel = [this](int c, int r, const QRect& cel, QPainter& p) { DrawGrid1DrawCell(c, r, cel, p); };

    // The fields are set next to the edits because maakallegrenzen reads only the fields; the two
    // must show the same numbers.
    p0 = 0.5L;
    p1 = 0.6L;
    tnumberedit1->zettekst(QStringLiteral("0.5"));
    tnumberedit2->zettekst(QStringLiteral("0.6"));
    n = 100;
    beslissingsgrens = 58;

    // The first axis set-up, on the picture's canvas.
    {
        QPainter p(&beeld);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        assen.canvas = &p;
        assen.zethoogte();
        assen.verticaal.links = assen.verticaal.rechts = assen.verticaal.labelbreedte(p) +
                                                         PaintBox1->fontMetrics().horizontalAdvance(woorden);
        assen.verticaal.boven = 10;
        // The painter lives only in this block, so the axes must let go of it before it is
        // destroyed.
        assen.canvas = nullptr;
    }
    maakallegrenzen();
    SpinEdit2->setValue(n);
    SpinEdit1->setValue(beslissingsgrens);

    setWindowTitle(QStringLiteral("Alternative test"));
    titellabel->setText(QStringLiteral("Alternative test"));
    setProperty("helpcontext", helpcontext);
    GroupBox1->setTitle(QStringLiteral("Hypothesis"));
    LMDGroupBox1->setTitle(QStringLiteral("Parameters"));
    Label1->setText(QStringLiteral("Decision line"));
    LMDGroupBox2->setTitle(QStringLiteral("View"));
    CheckBox1->setText(QStringLiteral("Decision line"));
    CheckBox2->setText(QStringLiteral("Errors"));
    CheckBox3->setText(QStringLiteral("Decision region"));
    CheckBox4->setText(QStringLiteral("Decision table"));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        c->setChecked(true);
    LMDGroupBox3->setTitle(QStringLiteral("Decision table"));

    // Connected after the starting values are in, so that filling the controls does not set off
    // drawings halfway through the set-up.
    connect(tnumberedit1, &tnumberedit::OnChange, this, &Talternativform::kansChange);
    connect(tnumberedit2, &tnumberedit::OnChange, this, &Talternativform::kansChange);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &Talternativform::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &Talternativform::SpinEdit2Change);
    // The signal is clicked, not toggled: CheckBox1Click unchecks boxes itself, and with toggled
    // each of those would call it again.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        connect(c, &QCheckBox::clicked, this, &Talternativform::CheckBox1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Talternativform::BitBtn4Click);
    connect(inforbutton, &QToolButton::clicked, this, &Talternativform::inforbuttonClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Talternativform::HelpBtnClick);
    connect(BitBtn1, &QToolButton::clicked, this, &QWidget::close);
    // Closing the hint at the line takes the general hint with it; this connection does not work
    // the other way round.
    connect(shintslepen, &tballonhint::gesloten, this, [this] {
        if (shintalgemeen->isVisible())
            shintalgemeen->hide();
    });
    resize(1000, 640);
}

void Talternativform::prepareform()
{
    koppeleditorknoppen(editorbutton);
}

// Only the first show maximizes the window. A later show keeps the state the user has given it.
void Talternativform::showEvent(QShowEvent* event)
{
    TshoweditForm::showEvent(event);
    if (!geopend_) {
        geopend_ = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// No layout moves the notice, so each resize has to centre it again.
void Talternativform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    plaatsfalt();
}

// With a refused input the earlier limits stay in force. The tests are written as a negated range,
// so a chance that is not a number is refused as well.
void Talternativform::maakallegrenzen()
{
    // The limits come from valid inputs only.
    if (n < 2 || !(p0 > 0 && p0 < 1) || !(p1 > 0 && p1 < 1))
        return;
    // The pm:: is needed: without it the name would find this method, which takes no arguments.
    grenzen = pm::maakallegrenzen(n, p0, p1);
    ondergrens = grenzen.bereik.ondergrens;
    bovengrens = grenzen.bereik.bovengrens;
    maximum = grenzen.maximum;
    t_as& v = assen.verticaal;
    v.minimum = 0;
    v.aantalintervallen = grenzen.intervallen;
    v.maximum = grenzen.vertmaximum;
}

// Gives the reason while the edit holds a refused line and an empty string otherwise. Before
// markeergrens has run the property does not exist, which reads as false.
QString Talternativform::grensweigering() const
{
    return SpinEdit1->property("geweigerd").toBool() ? SpinEdit1->toolTip() : QString();
}

// Keeps colour, tooltip and the property read by grensweigering in step. The normal colour comes
// from the application's palette, since the edit's own may already be red.
void Talternativform::markeergrens(bool fout)
{
    QPalette pal = SpinEdit1->palette();
    pal.setColor(QPalette::Base, fout ? QColor(Qt::red) : QApplication::palette(SpinEdit1).color(QPalette::Base));
    SpinEdit1->setPalette(pal);
    SpinEdit1->setToolTip(fout ? QStringLiteral("The decision line must be above 0") : QString());
    SpinEdit1->setProperty("geweigerd", fout);
}

void Talternativform::SpinEdit1Change()
{
    const int v = SpinEdit1->value();
    if (v <= 0) {
        // Ignored: the picture stays with the line it has.
        markeergrens(true);
        return;
    }
    markeergrens(false);
    // The line is stored before the drawing checks the other inputs. If those are refused, the
    // next drawing that succeeds uses this line.
    beslissingsgrens = v;
    tekentweebin();
}

void Talternativform::kansChange()
{
    // A new probability draws with the last line used, also while SpinEdit1 holds one it ignores.
    tekentweebin();
}

void Talternativform::SpinEdit2Change()
{
    // The drawing takes n from the edit once it has checked all inputs, and works out the
    // limits from them, so a refused n changes nothing.
    tekentweebin();
}

// Serves all four boxes. While the decision line is off, a click on one of the other three lands
// here too and is undone at once, so they cannot stay checked without it. Turning the line back on
// does not restore them.
void Talternativform::CheckBox1Click()
{
    if (!CheckBox1->isChecked()) {
        for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4})
            c->setChecked(false);
        // No line to take hold of.
        PaintBox1->setCursor(Qt::ArrowCursor);
    }
    tekentweebin();
}

// All or nothing: n, p0 and p1 are taken over only when the three are valid together, so the
// fields never hold a mix of old and new input. On refusal the notice appears over the old
// picture.
bool Talternativform::invoergoed()
{
    const std::int32_t nieuwn = SpinEdit2->value();
    const long double q0 = tnumberedit1->value(), q1 = tnumberedit2->value();
    const auto goed = [](long double p, const tnumberedit* e) { return p > 0 && p < 1 && e->correct(); };
    if (nieuwn < 2 || !goed(q0, tnumberedit1) || !goed(q1, tnumberedit2)) {
        faltbutton->setText(QStringLiteral("failed to plot"));
        // The notice takes its size from the text first, because plaatsfalt centres it by its
        // width and height.
        faltbutton->adjustSize();
        plaatsfalt();
        faltbutton->show();
        faltbutton->raise();
        return false;
    }
    n = nieuwn;
    p0 = q0;
    p1 = q1;
    return true;
}

// Resize events can come in before both widgets exist, hence the test. The offset is half the room
// left over: a notice 120 wide on a plot 800 wide starts 340 pixels in.
void Talternativform::plaatsfalt()
{
    if (!faltbutton || !PaintBox1)
        return;
    const QPoint o = PaintBox1->mapTo(this, QPoint(0, 0));
    faltbutton->move(o.x() + (PaintBox1->width() - faltbutton->width()) / 2,
                     o.y() + (PaintBox1->height() - faltbutton->height()) / 2);
}

// The steps depend on each other: the limits need the fields that invoergoed fills, the line is
// tested against the new limits, and the picture needs both. A refused input leaves at the second
// test, so picture, limits and table stay as they were.
void Talternativform::tekentweebin()
{
    if (maximum == 0)
        return;
    if (!invoergoed())
        return;
    maakallegrenzen();
    faltbutton->hide();
    // A line outside the range moves to its middle before anything is drawn, so the edit's
    // change does not draw again from inside this drawing.
    const std::int32_t L = beslissingsgrensbinnen(beslissingsgrens, grenzen.bereik);
    if (L != beslissingsgrens)
        zetgrens(L);
    tekenbeeld();
    ++tekeningen;
    PaintBox1->update();
    DrawGrid1->update();
}

// Sets the line from code. The blocked signal keeps SpinEdit1Change from starting another drawing,
// so the refusal mark that it would have cleared is cleared here.
void Talternativform::zetgrens(std::int32_t L)
{
    beslissingsgrens = L;
    const QSignalBlocker stil(SpinEdit1);
    SpinEdit1->setValue(L);
    markeergrens(false);
}

// Paints the whole plot anew at its present size. The axes borrow the local painter through
// assen.canvas, and each way out must clear that pointer again.
void Talternativform::tekenbeeld()
{
    beeld = maakbitmap(PaintBox1->size());
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setFont(kleinfont);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    assen.canvas = &p;
    assen.zethoogte();
    const int h = assen.teksthoogte;
    t_as& v = assen.verticaal;
    t_as& x = assen.horizontaal;

    tkaartmaten m;
    m.breedte = beeld.width();
    m.hoogte = beeld.height();
    m.vertx = v.labelbreedte(p) + PaintBox1->fontMetrics().horizontalAdvance(woorden);
    m.boven = v.boven;
    m.labelhoogte = h;
    p.setFont(kleinfont);
    m.nbreedte = p.fontMetrics().horizontalAdvance(QString::number(n));
    m.beslisgebied = CheckBox3->isChecked();
    // Kept in a member because sleepover uses it later to turn a mouse position back into a count.
    kaart = kaartgeometrie(m, grenzen.bereik, v.minimum, v.maximum);
    v.links = v.rechts = kaart.links;
    v.onder = kaart.onder;
    x.links = kaart.links;
    x.rechts = kaart.rechts;
    x.boven = x.onder = kaart.onder;
    // Half a count extra at both ends gives the outer bars their full width. Limits of 30 and 80,
    // for example, make an axis from 29.5 to 80.5, one unit for each of the 51 counts.
    x.minimum = ondergrens - 0.5L;
    x.maximum = bovengrens + 0.5L;
    // A plot too small to hold the axes stays white.
    if (v.onder <= v.boven + 1 || x.rechts <= x.links + 1) {
        assen.canvas = nullptr;
        return;
    }
    v.teken(p, 0, 1, QString());

    // The axis and its ticks, black labels on white.
    p.setFont(kleinfont);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawLine(x.links, x.onder, x.rechts, x.onder);
    const QFontMetrics fm = p.fontMetrics();
    for (const tteltick& s : telstrepen(n, grenzen.bereik, kaart)) {
        p.drawLine(s.x, x.onder, s.x, x.onder + (s.label ? 5 : 2));
        if (s.label) {
            const QString t = QString::number(s.k);
            // drawText takes the baseline, so the ascent is added to the top of the label; half
            // the text width centres it under its tick.
            p.drawText(s.x - fm.horizontalAdvance(t) / 2, x.onder + 15 + fm.ascent(), t);
        }
    }

    // The bars; the brush keeps the last colour for the frame.
    for (const tstaafpaar& s : staafparen(n, p0, p1, beslissingsgrens, grenzen.bereik, kaart, CheckBox2->isChecked())) {
        const QColor nul = tcolorToQColor(s.nulkleur), alt = tcolorToQColor(s.altkleur);
        p.setPen(nul);
        p.setBrush(nul);
        if (s.nulzichtbaar)
            p.fillRect(s.nul, nul);
        p.setPen(alt);
        p.setBrush(alt);
        if (s.altzichtbaar)
            p.fillRect(s.alt, alt);
    }

    if (CheckBox1->isChecked()) {
        // Set only while the line is shown. The decision regions below read it too, which works
        // because CheckBox1Click does not let them be on without the line.
        grenspixel = kaart.pixel(beslissingsgrens);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(grenspixel, x.onder, grenspixel, v.boven);
        p.setPen(QPen(Qt::black, 1));
    }

    if (CheckBox3->isChecked()) {
        const QFont vetfont = vet(kleinfont);
        p.setFont(vetfont);
        p.setBackgroundMode(Qt::TransparentMode);
        // Measures text on the bitmap itself, so that the places worked out for the region texts
        // match what is painted there.
        const tapparaatmaat maat(&beeld);
        const int ascent = maat.ascent(vetfont);
        for (const tbeslisgebied& b : beslisgebieden(p0, p1, grenspixel, kaart, h, vetfont, maat)) {
            const QColor c = tcolorToQColor(b.kleur);
            p.setPen(c);
            p.setBrush(c);
            p.drawPolygon(b.pijl);
            // The places are the tops of the texts, so the ascent is added to reach the baseline.
            p.drawText(b.tekst1plek.x(), b.tekst1plek.y() + ascent, b.tekst1);
            p.drawText(b.nulplek.x(), b.nulplek.y() + ascent, QStringLiteral("0"));
            p.drawText(b.tekst2plek.x(), b.tekst2plek.y() + ascent, b.tekst2);
        }
    }

    p.setPen(Qt::black);
    assen.zetklip();
    assen.canvas = nullptr;
}

// Called by the grid for each cell after its background is filled. With the table switched off it
// returns at once, and the empty grid remains.
void Talternativform::DrawGrid1DrawCell(int kolom, int rij, const QRect& cel, QPainter& p)
{
    if (!CheckBox4->isChecked())
        return;
    const tbesliscel c = besliscel(kolom, rij, tabel());
    const QFontMetrics fm = p.fontMetrics();
    p.setPen(Qt::black);
    if (c.diagonaal) {
        p.drawLine(cel.topLeft(), cel.bottomRight());
        return;
    }
    if (c.gevuld)
        p.fillRect(cel, tcolorToQColor(c.vulling));
    // A heading with an index starts two pixels lower; the index itself is drawn from 11 pixels
    // down, in three quarters of the size, and so hangs below the heading as a subscript.
    const int kopy = cel.top() + (c.index.isEmpty() ? 2 : 4);
    const int kopbreedte = fm.horizontalAdvance(c.kop);
    const int kopx = cel.left() + (cel.width() - kopbreedte) / 2;
    p.drawText(kopx, kopy + fm.ascent(), c.kop);
    if (!c.index.isEmpty()) {
        QFont klein = p.font();
        klein.setPointSizeF(p.font().pointSizeF() * 0.75);
        p.setFont(klein);
        p.drawText(kopx + kopbreedte, cel.top() + 11 + fm.ascent(), c.index);
    }
    if (!c.waarde.isEmpty())
        p.drawText(cel.left() + (cel.width() - fm.horizontalAdvance(c.waarde)) / 2,
                   cel.top() + cel.height() / 2 + fm.ascent(), c.waarde);
}

// Starts a drag only when the press is close to the line as last drawn; the result tells whether
// the press was taken.
bool Talternativform::drukop(int x)
{
    if (!CheckBox1->isChecked() || !bijlijn(x, grenspixel))
        return false;
    slepend_ = true;
    return true;
}

bool Talternativform::sleepover(int x)
{
    const std::int32_t v = kaart.telling(x);
    // Moves within the same count need no new drawing. The comparison is with the edit and not
    // with the field, so dragging also replaces a refused value that is still in the box.
    if (v == SpinEdit1->value())
        return true;
    // Beyond either end of the axis, or at a count the line refuses, the drag is refused.
    if (!(x > kaart.links && x <= kaart.rechts) || v <= 0)
        return false;
    // The line must be set first: zetgrens sends no signal, and tekentweebin draws whatever line
    // the field holds.
    zetgrens(v);
    tekentweebin();
    return true;
}

// A release without a drag is ignored. The flag goes down first, then the release position is
// handled as one last move.
void Talternativform::loslaten(int x)
{
    if (!slepend_)
        return;
    slepend_ = false;
    sleepover(x);
}

// Events of other objects go to the base class. The results of sleepover are dropped here, so a
// refused move leaves the line at its last good count and the drag goes on.
bool Talternativform::eventFilter(QObject* object, QEvent* event)
{
    if (object != PaintBox1)
        return TshoweditForm::eventFilter(object, event);
    // The line is only there to take while Decision line is checked.
    return lijnmuis(
        *PaintBox1, *event, slepend_, grenspixel, CheckBox1->isChecked(), [this](int x) { return drukop(x); },
        [this](int x) { sleepover(x); }, [this](int x) { loslaten(x); });
}

void Talternativform::inforbuttonClick()
{
    shintalgemeen->toon(QStringLiteral("The alternative test is an introduction to hypothesis testing. A test with two "
                                       "(binomial) alternatives. The important concepts are shown clearly and "
                                       "interactively."),
                        QPoint(100, 200));
    // The line's pixel counts from the plot's left edge and is mapped to the window, so that the
    // hint points at the line where it was last drawn.
    shintslepen->toon(QStringLiteral("Decision Line."),
                      QPoint(PaintBox1->mapTo(this, QPoint(grenspixel, 0)).x(), height() / 2));
}

void Talternativform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

void Talternativform::BitBtn4Click()
{
    toonvensterbeeld(*this, ToolBar1, uitvoertoner);
}

void startalternativ(const std::function<int(QDialog&)>& toon)
{
    toonnieuw<Talternativform>(toon);
}

} // namespace pm
