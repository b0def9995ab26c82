/*
 * Builds the tabbed window of the regression lesson, runs its life cycle and supplies the paint
 * box widget that its pages draw on. The constructor lets each page build its controls, and
 * prepareform then makes the starting data and sets voorbereid, before which preparerenform does
 * nothing. From then on resizing and activation go through preparerenform, which renews scales and
 * pictures, while a change of tab stops a running simulation and refreshes the page shown. The
 * pages share the member state of one TregresptForm, with a null picture meaning that it has to be
 * made again.
 */
#include "stattests/gui/regresptform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/formuletekst.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/vars.h"
#include "output/opdracht.h"
#include "platform/random.h"

namespace pm {

tptvlak::tptvlak(QWidget* parent) : QWidget(parent)
{
    // The layout alone decides the size of a paint box: an Ignored policy disregards the size
    // hint. A box that must keep some height gets a minimum from its builder, like the 24 pixels
    // of the model formula.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(0, 0);
}

void tptvlak::paintEvent(QPaintEvent* e)
{
    // Kept in a member because opverf and opteken receive no rectangle; tekengemiddelde gets its
    // exposed part from here.
    bloot = e->rect();
    // Qt cannot carry an exception through its event loop.
    try {
        // Runs before the painter opens and before scherm is read, so the hook may replace the
        // picture and have the new one shown in this same paint.
        if (opverf)
            opverf();
    } catch (...) {
    }
    QPainter c(this);
    // A box with opteken does all its own painting, background included; its scherm is not shown.
    if (opteken) {
        opteken(c);
        return;
    }
    // White covers whatever the picture leaves open, for instance when scherm is still null or
    // smaller than the box.
    c.fillRect(rect(), Qt::white);
    c.drawImage(0, 0, scherm);
}

void tptvlak::mousePressEvent(QMouseEvent* e)
{
    if (opdruk)
        opdruk(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()), e->button(), e->modifiers());
}

void tptvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (opbeweeg)
        opbeweeg(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void tptvlak::mouseReleaseEvent(QMouseEvent* e)
{
    if (oplos)
        oplos(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

namespace {

void formulevak(tptvlak* vak, int x, int y, const QString& f)
{
    // The lambda outlives this call, so position and text are captured by value. The bare pointer
    // vak cannot dangle, as the lambda is stored in that same widget.
    vak->opteken = [vak, x, y, f](QPainter& c) {
        QFont font = vak->font();
        font.setPointSize(10);
        c.setFont(font);
        c.setPen(Qt::black);
        int xuit = 0;
        tekenformule(x, y, c, xuit, f);
    };
}

} // namespace

// The returned pointers carry no ownership: groep is the parent of all seven widgets and deletes
// them.
tmodelvakken maakmodelvakken(QGroupBox* groep)
{
    auto* rooster = new QGridLayout(groep);
    tmodelvakken v{};
    v.model = new tptvlak(groep);
    v.model->setMinimumHeight(24);
    rooster->addWidget(v.model, 0, 0, 1, 3);
    for (tptvlak*& k : v.koppen)
        k = new tptvlak(groep);
    for (tkansedit*& e : v.velden)
        e = new tkansedit(groep);
    const QString formules[] = {QStringLiteral("{\\beta}{\\sub 0}"), QStringLiteral("{\\beta}{\\sub 1}"),
                                QStringLiteral("{\\sigma}")};
    for (int i = 0; i < 3; ++i) {
        v.koppen[i]->setMinimumHeight(22);
        rooster->addWidget(v.koppen[i], 1, i);
        rooster->addWidget(v.velden[i], 2, i);
        v.velden[i]->setRange(-1000, 1000);
        v.velden[i]->setStep(1);
        v.velden[i]->setDecimals(2);
        formulevak(v.koppen[i], 0, 0, formules[i]);
    }
    formulevak(v.model, 3, 3,
               QStringLiteral("Y = {\\beta}{\\sub 0} + {\\beta}{\\sub 1}X + {\\eps} ") +
                   QStringLiteral("In").toLower() + QStringLiteral(" {\\eps} ~ N(0,{\\sigma}{\\sup 2})"));
    return v;
}

QToolButton* TregresptForm::knop(QWidget* ouder, const QString& hint)
{
    // The glyphs of the design are not shipped: the hint is the button's text too.
    auto* k = new QToolButton(ouder);
    k->setText(hint);
    k->setToolTip(hint);
    return k;
}

// The order matters here: the builders create the controls, FormCreate fills them, the minimum
// size is then taken from the finished layout, and the tab signal is connected last so that none
// of this setup runs the page handlers.
TregresptForm::TregresptForm(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Regressielijnen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* hoofd = new QVBoxLayout(this);
    // The smallest size is set once, from every page: a page change must not resize the window.
    hoofd->setSizeConstraint(QLayout::SetNoConstraint);
    hoofd->setContentsMargins(2, 2, 2, 2);
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1);
    TabSheet1 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet2 = new QWidget;
    LMDTabSheet2 = new QWidget;
    LMDTabSheet1 = new QWidget;
    // The order of these calls fixes the page numbers 0 to 4 on which PageControl1Change,
    // preparerenform and paginavoorcode rely.
    PageControl1->addTab(TabSheet1, QStringLiteral("Punten"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Zoek beste lijn"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Simulatie"));
    PageControl1->addTab(LMDTabSheet2, QStringLiteral("Residuplot"));
    PageControl1->addTab(LMDTabSheet1, QStringLiteral("Regressie naar het gemiddelde"));
    shintalgemeen = new tballonhint(this);
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    bouwpunten();
    bouwzoek();
    bouwsimulatie();
    bouwresidu();
    bouwgemiddelde();
    FormCreate();
    setMinimumSize(hoofd->minimumSize());
    // currentChanged comes after the switch, so PageControl1Changing already sees the new index
    // and must not use it as the page being left.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        PageControl1Changing();
        PageControl1Change();
    });
    setWindowState(Qt::WindowMaximized);
}

TregresptForm::~TregresptForm()
{
    // The pages go after this window's members: no page change may reach the handlers then.
    Timer1->stop();
    PageControl1->disconnect(this);
}

void TregresptForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Regression lines"));
    const QString tabs[] = {QStringLiteral("Points"), QStringLiteral("Find best line"), QStringLiteral("Simulation "),
                            QStringLiteral("Residual plot"), QStringLiteral("Regression to the mean")};
    for (int i = 0; i < 5; ++i)
        PageControl1->setTabText(i, tabs[i]);
    // The Points page's and the other pages' English texts are set where each page is built:
    // the builders come first so that every control exists.
    sim.model = tsimmodel{};
    RVSpinEdit6->setValue(0.6L);
    RVSpinEdit5->setValue(0.3L);
    RVSpinEdit7->setValue(0.2L);
    sim.stand = tstapstand{};
    PageControl1->setCurrentIndex(0);
}

// Code 5010 has no case of its own and lands on page 0 through the default, as does an unknown
// code.
int TregresptForm::paginavoorcode(std::int32_t code)
{
    switch (code) {
    case 5026: return 2;
    case 5027: return 3;
    case 5022: return 4;
    default: return 0;
    }
}

// Call this once for each window: a second call would connect the editor buttons again and run
// their handler twice for one click.
void TregresptForm::prepareform()
{
    koppeleditorknoppen(editorbutton);
    for (QToolButton* k : {editorbutton2, editorbutton3, editorbutton4, editorbutton5}) {
        k->setCheckable(true);
        k->setVisible(huidigeopdracht != nullptr);
        connect(k, &QToolButton::clicked, this, [this, k] { editorbuttonclick(k); });
    }
    maakresiduassen();
    const QSize scherm = schermgrootte();
    xbereik = 6.0L;
    ybereik = puntenybereik(scherm.width(), scherm.height());
    punten.clear();
    RandomGenerator& g = programRandom();
    for (int i = 0; i < 6; ++i) {
        tpunt p;
        // Subtracting 0.5 centres the draw, and the factor 0.8 keeps points off the edge: with
        // xbereik 6 a draw of 0.75 gives x = 0.25 * 0.8 * 6 = 1.2. Drawing x before y fixes which
        // random number goes where.
        p.x = (g.uniform() - 0.5L) * 0.8L * xbereik;
        p.y = (g.uniform() - 0.5L) * 0.8L * ybereik;
        punten.push_back(p);
    }
    regressiegemiddelde();
    // Must precede preparerenform, which returns at once while this flag is false.
    voorbereid = true;
    preparerenform();
    sleept = false;
    toongemiddeldemodel();
    eersteresiduplot();
}

void TregresptForm::preparerenform()
{
    // Resize and activation events can arrive before prepareform has made any points.
    if (!voorbereid)
        return;
    QToolButton* snel[] = {SpeedButton0, SpeedButton1, SpeedButton2};
    snel[static_cast<int>(sim.stand.snelheid)]->setChecked(true);
    Timer1->setInterval(sim.stand.interval());

    beeld1 = QImage(PaintBox1->size(), QImage::Format_RGB32);
    const QFontMetrics fm(PaintBox1->font());
    // The radius follows the font in whole pixels: a font height of 16 gives 16 / 3 = 5.
    straal = fm.height() / 3;
    const tpuntschaal s = tpuntschaal::maak(xbereik, ybereik, PaintBox1->width(), PaintBox1->height());
    // Without area the points keep their data coordinates and their last pixels.
    if (s.geldig()) {
        schaal1 = s;
        schaal1.plaats(punten);
    }

    beeld2 = QImage(PaintBox2->size(), QImage::Format_RGB32);
    beeld2.fill(Qt::white);
    sim.resetposities();
    schaal2 = tsimschaal::maak(PaintBox2->width(), PaintBox2->height(), logicalDpiX(), logicalDpiY());

    berekenlijn();

    // A null picture makes the next visit to page 1 start a new exercise; if that page is showing
    // now, the exercise is made at once.
    zoekbeeld = QImage();
    if (PageControl1->currentIndex() == 1)
        preparezoek();
}

void TregresptForm::PageControl1Changing()
{
    if (sim.stand.loopt)
        stopsimuleren();
}

void TregresptForm::PageControl1Change()
{
    // The pressed state of the Presentation button moves along to the button of the new page. On
    // the first change editorknop1 may still be null, which counts as not pressed.
    const bool omlaag = editorknop1 && editorknop1->isChecked();
    const int pagina = PageControl1->currentIndex();
    // Page 3 needs no refresh here and falls to the default.
    switch (pagina) {
    case 0:
        beeld1 = QImage(PaintBox1->size(), QImage::Format_RGB32);
        teken(-1);
        break;
    case 1:
        // An existing picture means an exercise is in progress: it is redrawn at the current size
        // instead of being replaced.
        if (!zoekbeeld.isNull()) {
            zoekbeeld = QImage(PaintBox3->size(), QImage::Format_RGB32);
            zoekteken();
        } else {
            preparezoek();
        }
        break;
    case 2:
        // The Points page is prepared afresh when it paints next.
        beeld1 = QImage();
        PaintBox2Paint();
        break;
    case 4: RadioButton1Click(); break;
    default: break;
    }
    QToolButton* knoppen[] = {editorbutton, editorbutton2, editorbutton3, editorbutton4, editorbutton5};
    // The index is -1 when a tab widget has no current page.
    if (pagina >= 0 && pagina < 5) {
        editorknop1 = knoppen[pagina];
        editorknop1->setChecked(omlaag);
    }
}

void TregresptForm::FormActivate()
{
    preparerenform();
    PaintBox1->update();
}

void TregresptForm::FormResize()
{
    preparerenform();
}

void TregresptForm::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

bool TregresptForm::event(QEvent* event)
{
    const bool r = TshoweditForm::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return r;
}

void TregresptForm::done(int result)
{
    // The simulation stops before its pictures are dropped.
    stopsimuleren();
    beeld1 = QImage();
    beeld2 = QImage();
    zoekbeeld = QImage();
    TshoweditForm::done(result);
}

void TregresptForm::infobuttonClick()
{
    toonhulp(helpcontext);
}

void TregresptForm::BitBtn6Click()
{
    close();
}

void startregrespt(std::int32_t code, const std::function<int(QDialog&)>& toon)
{
    TregresptForm venster;
    venster.prepareform();
    // Chosen after prepareform, because the page handler this triggers draws from the data made
    // there. The window lives on this stack frame, so toon must not return before the dialog is
    // finished.
    venster.PageControl1->setCurrentIndex(TregresptForm::paginavoorcode(code));
    toon(venster);
}

} // namespace pm
