// The proportion-sampling lesson: its controls, texts, menus, the profile, activation and the
// population. The run and the pictures are in samplebelgrun.cpp.
#include "resampling/gui/samplebelgform.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/gui/maakwidget.h"
#include "core/gui/venstertoets.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "maths/gui/numberedit.h"
#include "output/gui/printbmpform.h"
#include "platform/random.h"
#include "sampling/propmodel.h"

namespace pm {

namespace {

// A free function, because the constructor calls it in its initialiser list to set up stand,
// before the window has any control.
tsimsnelheden samplebelgsnelheden()
{
    tsimsnelheden s;
    s.stap = tstapsoort::volgende;
    s.normaal = Tsamplebelgform::normaalinterval;
    s.snel = Tsamplebelgform::snelinterval;
    s.snelsoort = tsnelsoort::interval;
    return s;
}

// Without a profile each switch asked for here counts as on, so a window opened without settings
// shows its optional parts. Code that needs "off" as the default must test instelling itself, as
// profielwaarden does for CheckBox1.
bool profielaan(int nr)
{
    return !instelling || instelling->aan(nr);
}

// The returned action belongs to the menu. Pass false for aanvinkbaar where the item is a plain
// command such as Close; the others keep a tick that zetzichtbaar or the drawing code can read.
QAction* item(QMenu* menu, const char* naam, const QString& tekst, bool aanvinkbaar = true)
{
    QAction* a = menu->addAction(tekst);
    a->setObjectName(QString::fromLatin1(naam));
    a->setCheckable(aanvinkbaar);
    return a;
}

} // namespace

// --- The grid ---

tsamplebelgraster::tsamplebelgraster(Tsamplebelgform& venster, QWidget* ouder)
    : QAbstractScrollArea(ouder), venster_(venster)
{
    setFrameShape(QFrame::NoFrame);
    // The scroll bar keeps its place, so the fitting columns do not change with it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(cel);
    // Qt no longer clears the background with this attribute, so paintEvent has to cover the whole
    // exposed area itself. It does so by filling it with white before the cells.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

std::int32_t tsamplebelgraster::zichtbarekolommen() const
{
    // Integer division counts whole columns: a width of 205 with cells of 20 gives 10. A very
    // narrow viewport gives 0, which is why the window raises the result to at least 5.
    return viewport()->width() / cel;
}

// Sets the layout and scroll range, not the contents. The caller must pass the row count that
// belongs to this column count, since DrawGrid1DrawCell turns row and column back into an index
// with kolommen.
void tsamplebelgraster::zetafmeting(std::int32_t k, std::int32_t r)
{
    kolommen = std::max(k, 1);
    rijen = std::max(r, 0);
    QScrollBar* s = verticalScrollBar();
    s->setPageStep(std::max(viewport()->height(), cel));
    // The product is taken in 64 bits before the viewport height is subtracted. When all rows fit,
    // the difference is negative and the range becomes 0 to 0, so the bar stays in place without
    // anything to scroll.
    s->setRange(0, std::max<std::int64_t>(0, static_cast<std::int64_t>(rijen) * cel - viewport()->height()));
    viewport()->update();
}

void tsamplebelgraster::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The same numbers go in again because page step and scroll range depend on the new height.
    // The number of columns is changed by the window, in FormResize or treksteekproef.
    zetafmeting(kolommen, rijen);
}

// Cells are numbered row by row: with 7 columns, row 2 and column 3 are index 2 * 7 + 3 = 17. In a
// population of 17 the last index is 16, so that cell returns early and keeps the white
// background, as the unused end of the last row must.
void tsamplebelgraster::DrawGrid1DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak) const
{
    const std::int64_t i = static_cast<std::int64_t>(rij) * kolommen + kolom;
    const tpopulatie& pop = venster_.populatie;
    if (i >= pop.n)
        return;
    const auto j = static_cast<std::size_t>(i);
    const bool blauw = pop.isblauw[j] != 0;
    const bool insteekproef = pop.insteekproef[j] != 0;
    // The margin of 3 pixels leaves space between neighbours, and it is also the strip in which
    // kleursteekproef shows around a sampled square.
    const QRect binnen = vak.adjusted(3, 3, -3, -3);
    const QColor eigen = tcolorToQColor(blauw ? kleurblauw : kleurander);
    // With colours visible the whole cell is filled first for a sampled element and its own colour
    // goes on top, which leaves a coloured rim. The order matters: reversed, the rim colour would
    // cover the square.
    if (!venster_.CheckBox1->isChecked()) {
        if (insteekproef)
            p.fillRect(vak, tcolorToQColor(kleursteekproef));
        p.fillRect(binnen, eigen);
        return;
    }
    // With colours hidden a sampled element reveals its own colour without a rim, while the rest
    // of the population falls through to the same grey box.
    if (insteekproef) {
        p.fillRect(binnen, eigen);
        return;
    }
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    // An outline of one pixel extends one pixel beyond the rectangle on the right and at the
    // bottom. Shrinking by one keeps the grey box as large as the filled squares.
    p.drawRect(binnen.adjusted(0, 0, -1, -1));
}

void tsamplebelgraster::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.fillRect(e->rect(), Qt::white);
    const int y0 = verticalScrollBar()->value();
    // Only the rows in view: a population of a million squares scrolls at once.
    const std::int32_t eerste = std::max(0, (y0 + e->rect().top()) / cel);
    const std::int32_t laatste = std::min(rijen - 1, (y0 + e->rect().bottom()) / cel);
    for (std::int32_t r = eerste; r <= laatste; ++r)
        for (std::int32_t k = 0; k < kolommen; ++k)
            DrawGrid1DrawCell(p, k, r, QRect(k * cel, r * cel - y0, cel, cel));
}

tsamplebelgvak::tsamplebelgvak(QWidget* ouder, std::function<void(QPainter&)> teken) : tgrafiekvak(ouder, true)
{
    setMouseTracking(false); // nothing here follows the mouse; a move goes on to the window
    // The callbacks passed in capture the window and read its images at paint time, so replacing
    // an image needs no new callback, just a repaint of the box.
    opverf = std::move(teken);
}

// --- The window ---

Tsamplebelgform::Tsamplebelgform(QWidget* parent) : TshoweditForm(parent), stand(*this, samplebelgsnelheden(), 0)
{
    setObjectName(QStringLiteral("samplebelgform"));
    setProperty("helpcontext", helpcontext);
    // This sends a window state event at once, before any control exists. changeEvent returns for
    // every type but ActivationChange, so FormActivate is not reached here with null control
    // pointers.
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

Tsamplebelgform::~Tsamplebelgform()
{
    // The filter sits on the application and would see events of other windows too. It goes first,
    // while the members it uses still exist; the timers are children of the window and are deleted
    // later, by the base class.
    qApp->removeEventFilter(this);
    Timer1->stop();
    Timer2->stop();
}

void Tsamplebelgform::maakmenu()
{
    menubalk = new QMenuBar(this);
    menubalk->setObjectName(QStringLiteral("MainMenu1"));
    // The menu stays inside the window, also on platforms that would otherwise move it to a shared
    // bar at the top of the screen.
    menubalk->setNativeMenuBar(false);
    QMenu* bestand = menubalk->addMenu(QStringLiteral("File"));
    Excel1 = item(bestand, "Excel1", QStringLiteral("To Excel"), false);
    Uitvoer1 = item(bestand, "Uitvoer1", QStringLiteral("Output"), false);
    Sluiten1 = item(bestand, "Sluiten1", QStringLiteral("Close"), false);

    QMenu* sim = menubalk->addMenu(QStringLiteral("Simulation "));
    Mette1 = item(sim, "Mette1", QStringLiteral("With redrawal"));
    Zonderte1 = item(sim, "Zonderte1", QStringLiteral("Without redrawal"));
    sim->addSeparator();
    Mettheorie1 = item(sim, "Mettheorie1", QStringLiteral("With theory"));
    Zondertheorie1 = item(sim, "Zondertheorie1", QStringLiteral("Without theory"));
    sim->addSeparator();
    Nieuwepopulatie1 = item(sim, "Nieuwepopulatie1", QStringLiteral("New population"), false);
    // Each pair forms an exclusive group, so ticking one item unticks its partner. That is why the
    // profile code picks one of the two and ticks it, and never clears the other.
    for (auto [a, b] : {std::pair{Mette1, Zonderte1}, std::pair{Mettheorie1, Zondertheorie1}}) {
        auto* groep = new QActionGroup(this);
        groep->addAction(a);
        groep->addAction(b);
    }

    QMenu* beeldmenu = menubalk->addMenu(QStringLiteral("View"));
    QMenu* algemeen = beeldmenu->addMenu(QStringLiteral("General"));
    Omvangpopulatie1 = item(algemeen, "Omvangpopulatie1", QStringLiteral("Size population"));
    Aantalsteekproeven1 = item(algemeen, "Aantalsteekproeven1", QStringLiteral("Number of samples"));
    algemeen->addSeparator();
    Rond1 = item(algemeen, "Rond1", QStringLiteral("Round"));
    Vierkant1 = item(algemeen, "Vierkant1", QStringLiteral("Rectangle"));
    auto* vorm = new QActionGroup(this);
    vorm->addAction(Rond1);
    vorm->addAction(Vierkant1);
    Clustering1 =
        item(beeldmenu->addMenu(QStringLiteral("Draw one sample")), "Clustering1", QStringLiteral("Clustering"));
    QMenu* resultaten = beeldmenu->addMenu(QStringLiteral("Results simulation"));
    Foutenmarge1 = item(resultaten, "Foutenmarge1", QStringLiteral("Margin of Error"));
    Normaleverdeling1 = item(resultaten, "Normaleverdeling1", QStringLiteral("Normal distribution"));
    Zichtbaar1 =
        item(beeldmenu->addMenu(QStringLiteral("Confidence intervals")), "Zichtbaar1", QStringLiteral("Visible"));
    QMenu* toetsen = beeldmenu->addMenu(QStringLiteral("Testing hypotheses"));
    Zichtbaar2 = item(toetsen, "Zichtbaar2", QStringLiteral("Visible"));
    Vergelijken1 = item(toetsen, "Vergelijken1", QStringLiteral("Compare"));
    Significantie1 = item(toetsen, "Significantie1", QStringLiteral("Significant"));

    connect(Sluiten1, &QAction::triggered, this, [this] { close(); });
    // The menu item goes through the button instead of calling the handler, so it does nothing
    // while BitBtn4 is disabled.
    connect(Uitvoer1, &QAction::triggered, this, [this] { BitBtn4->click(); });
    connect(Nieuwepopulatie1, &QAction::triggered, this, [this] { treksteekproef(); });
    // By the time triggered arrives the tick has already changed, so zetzichtbaar reads the new
    // state. setChecked from code does not emit triggered, and code that sets ticks must therefore
    // call zetzichtbaar itself.
    for (QAction* a : {Omvangpopulatie1, Aantalsteekproeven1, Clustering1, Normaleverdeling1, Zichtbaar1, Zichtbaar2,
                       Vergelijken1, Significantie1})
        connect(a, &QAction::triggered, this, [this] { zetzichtbaar(); });
    // This tick also bears on the results picture, so that is drawn again after the controls have
    // been shown or hidden.
    connect(Foutenmarge1, &QAction::triggered, this, [this] {
        zetzichtbaar();
        tekentrekking();
    });
    for (QAction* a : {Rond1, Vierkant1})
        connect(a, &QAction::triggered, this, [this] { tekentrekking(); });
}

// Creates the controls without texts or connections; zetteksten and FormCreate add those
// afterwards. The order in which the tabs are added fixes their indexes 0 to 3, on which the
// texts, zetzichtbaar and PageControl1Change rely.
void Tsamplebelgform::maakbesturing()
{
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(2);
    maakmenu();
    hoofd->setMenuBar(menubalk);

    auto* balk = new QHBoxLayout;
    balk->setContentsMargins(4, 2, 4, 2);
    titellabel = maak<QLabel>(this, "titellabel");
    {
        QFont f = titellabel->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        titellabel->setFont(f);
    }
    // Creates a button and appends it to the bar, so the order of the calls below is the order
    // from left to right.
    const auto k = [&](const char* naam) {
        QToolButton* b = knop(this, naam);
        balk->addWidget(b);
        return b;
    };
    Startbutton = k("Startbutton");
    onderbrbutton = k("onderbrbutton");
    doorgaanbutton = k("doorgaanbutton");
    SpeedButton0 = k("SpeedButton0");
    SpeedButton1 = k("SpeedButton1");
    SpeedButton2 = k("SpeedButton2");
    Stopbutton = k("Stopbutton");
    balk->addSpacing(12);
    SpeedButton15 = k("SpeedButton15");
    BitBtn4 = k("BitBtn4");
    inforbutton = k("inforbutton");
    editorbutton = k("editorbutton");
    BitBtn5 = k("BitBtn5");
    okbtn = k("okbtn");
    balk->addSpacing(12);
    balk->addWidget(titellabel);
    balk->addStretch();
    hoofd->addLayout(balk);
    snelheidsknoppen = new QButtonGroup(this);
    snelheidsknoppen->setExclusive(true);
    // The ids 0, 1 and 2 are the speeds: idClicked hands them to SpeedButton0Click, and prepareer
    // uses the result of snelheid() to find the button to check. Another order here would shift
    // the meaning of all three.
    int tag = 0;
    for (QToolButton* b : {SpeedButton0, SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        snelheidsknoppen->addButton(b, tag++);
    }

    auto* midden = new QHBoxLayout;
    midden->setContentsMargins(4, 0, 4, 4);
    hoofd->addLayout(midden, 1);

    // Left: the secret proportion, the sizes, the result of the last sample.
    auto* links = maak<QWidget>(this, "Panel1");
    links->setFixedWidth(190);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    button1 = maak<QPushButton>(links, "button1");
    // Room for the two lines that zetteksten puts on this button: a font height of 16 gives a
    // minimum of 44.
    button1->setMinimumHeight(2 * button1->fontMetrics().height() + 12);
    lv->addWidget(button1);
    // The label and spin box pointers come in by reference, so one call fills two members as well
    // as the column. The range is set here, before any value arrives, so a larger value from the
    // profile is cut to max.
    const auto spinrij = [&](QLabel*& l, QSpinBox*& s, const char* lnaam, const char* snaam, int max) {
        l = maak<QLabel>(links, lnaam);
        s = maak<QSpinBox>(links, snaam);
        s->setRange(0, max);
        s->setGroupSeparatorShown(false);
        lv->addWidget(l);
        lv->addWidget(s);
    };
    spinrij(Label20, LMDSpinEdit4, "Label20", "LMDSpinEdit4", 1000000);
    spinrij(Label2, LMDSpinEdit1, "Label2", "LMDSpinEdit1", 1000000);
    spinrij(Label17, LMDSpinEdit2, "Label17", "LMDSpinEdit2", 10000000);
    GroupBox1 = maak<QGroupBox>(links, "GroupBox1");
    auto* g1 = new QGridLayout(GroupBox1);
    Label4 = maak<QLabel>(GroupBox1, "Label4");
    Label30 = maak<QLabel>(GroupBox1, "Label30");
    Label5 = maak<QLabel>(GroupBox1, "Label5");
    Label27 = maak<QLabel>(GroupBox1, "Label27");
    g1->addWidget(Label4, 0, 0);
    g1->addWidget(Label30, 0, 1, Qt::AlignRight);
    g1->addWidget(Label5, 1, 0);
    g1->addWidget(Label27, 1, 1, Qt::AlignRight);
    lv->addWidget(GroupBox1);
    // The list of samples (filled with the results).
    Panel8 = maak<QWidget>(links, "Panel8");
    auto* p8 = new QVBoxLayout(Panel8);
    p8->setContentsMargins(0, 0, 0, 0);
    auto* p8knoppen = new QGridLayout;
    SpeedButton3 = knop(Panel8, "SpeedButton3");
    Button2 = maak<QPushButton>(Panel8, "Button2");
    SpeedButton6 = knop(Panel8, "SpeedButton6");
    SpeedButton3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SpeedButton6->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    p8knoppen->addWidget(SpeedButton3, 0, 0, 1, 2);
    p8knoppen->addWidget(Button2, 1, 0);
    p8knoppen->addWidget(SpeedButton6, 1, 1);
    p8->addLayout(p8knoppen);
    DrawGrid2 = new tsamplebelglijst(
        Panel8, {2 * tsamplebelglijst::rijhoogte, 60, 60},
        [this](QPainter& p, std::int32_t k, std::int32_t r, const QRect& v) { DrawGrid2DrawCell(p, k, r, v); }, 2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    p8->addWidget(DrawGrid2, 1);
    lv->addWidget(Panel8, 1);
    // Where the list is hidden ("Confidence intervals") the space goes below the column, which
    // stays together at the top.
    lv->addStretch();
    midden->addWidget(links);

    PageControl1 = maak<QTabWidget>(this, "PageControl1");
    midden->addWidget(PageControl1, 1);

    // First tab: the population and the pictures of the sample.
    TabSheet1 = maak<QWidget>(PageControl1, "TabSheet1");
    auto* t1 = new QHBoxLayout(TabSheet1);
    t1->setContentsMargins(2, 2, 2, 2);
    auto* popkolom = new QVBoxLayout;
    auto* popkop = new QHBoxLayout;
    Label12 = maak<QLabel>(TabSheet1, "Label12");
    {
        QFont f = Label12->font();
        f.setBold(true);
        Label12->setFont(f);
    }
    CheckBox1 = maak<QCheckBox>(TabSheet1, "CheckBox1");
    Label25 = maak<QLabel>(TabSheet1, "Label25");
    TrackBar1 = maak<QSlider>(TabSheet1, "TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    // Six positions, 0 to 5. prepareer clamps the profile's level to the same range, so a change
    // here needs one there.
    TrackBar1->setRange(0, 5);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setFixedWidth(120);
    popkop->addWidget(Label12);
    popkop->addStretch();
    popkop->addWidget(CheckBox1);
    popkop->addSpacing(12);
    popkop->addWidget(Label25);
    popkop->addWidget(TrackBar1);
    popkolom->addLayout(popkop);
    DrawGrid1 = new tsamplebelgraster(*this, TabSheet1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    popkolom->addWidget(DrawGrid1, 1);
    t1->addLayout(popkolom, 1);
    auto* rechts = maak<QWidget>(TabSheet1, "Panel4");
    rechts->setFixedWidth(228);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    auto* splitter = maak<QSplitter>(rechts, "Splitter1");
    splitter->setOrientation(Qt::Vertical);
    auto* boven = new QWidget(splitter);
    auto* bv = new QVBoxLayout(boven);
    bv->setContentsMargins(0, 0, 0, 0);
    Label13 = maak<QLabel>(boven, "Label13");
    // Unlike the other three boxes this one draws straight from the sample data instead of copying
    // a finished image. The lambda reads PaintBox3 when it paints, by which time the assignment
    // has been done. regelhoogte gets its value in FormActivate.
    PaintBox3 = new tsamplebelgvak(boven, [this](QPainter& p) {
        tekensamplepaneel(p, steekproefas, paneel, PaintBox3->width(), PaintBox3->height(), regelhoogte,
                          steekproefdata.get());
    });
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    PaintBox3->setFixedHeight(176);
    bv->addWidget(Label13);
    bv->addWidget(PaintBox3);
    auto* onder = new QWidget(splitter);
    auto* ov = new QVBoxLayout(onder);
    ov->setContentsMargins(0, 0, 0, 0);
    Label14 = maak<QLabel>(onder, "Label14");
    PaintBox4 = new tsamplebelgvak(onder, [this](QPainter& p) {
        if (!beeld.isNull())
            p.drawImage(0, 0, beeld);
    });
    PaintBox4->setObjectName(QStringLiteral("PaintBox4"));
    // The window must hear of a resize because the box copies a stored image at its upper left
    // corner. eventFilter then has the image drawn anew for the changed size; the same holds for
    // PaintBox2 and PaintBox1.
    PaintBox4->installEventFilter(this);
    ov->addWidget(Label14);
    ov->addWidget(PaintBox4, 1);
    splitter->addWidget(boven);
    splitter->addWidget(onder);
    // Extra height goes to the lower half, as the sample picture above has a fixed height.
    splitter->setStretchFactor(1, 1);
    rv->addWidget(splitter);
    t1->addWidget(rechts);
    PageControl1->addTab(TabSheet1, QString());

    // "Results": the margin of error and the results view.
    TabSheet2 = maak<QWidget>(PageControl1, "TabSheet2");
    auto* t2 = new QVBoxLayout(TabSheet2);
    auto* marge = new QHBoxLayout;
    Label6 = maak<QLabel>(TabSheet2, "Label6");
    tnumberedit1 = new tnumberedit(TabSheet2);
    tnumberedit1->setObjectName(QStringLiteral("tnumberedit1"));
    tnumberedit1->setIncrement(0.1L);
    tnumberedit1->settospin(true);
    tnumberedit1->setFixedWidth(90);
    Label7 = maak<QLabel>(TabSheet2, "Label7");
    LMDCheckBox1 = maak<QCheckBox>(TabSheet2, "LMDCheckBox1");
    marge->addWidget(Label6);
    marge->addWidget(tnumberedit1);
    marge->addWidget(Label7);
    marge->addSpacing(20);
    marge->addWidget(LMDCheckBox1);
    marge->addStretch();
    t2->addLayout(marge);
    PaintBox2 = new tsamplebelgvak(TabSheet2, [this](QPainter& p) {
        if (!resultaatbeeld.isNull())
            p.drawImage(0, 0, resultaatbeeld);
    });
    PaintBox2->installEventFilter(this);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    t2->addWidget(PaintBox2, 1);
    PageControl1->addTab(TabSheet2, QString());

    // "Confidence intervals".
    TabSheet3 = maak<QWidget>(PageControl1, "TabSheet3");
    auto* t3 = new QVBoxLayout(TabSheet3);
    auto* t3kop = new QGridLayout;
    // This label, like Label9, Label8, Label15, Label21 and GroupBox2, has no member. zetteksten
    // finds it by its object name, so the name is more than a debugging aid.
    t3kop->addWidget(maak<QLabel>(TabSheet3, "Label19"), 0, 0);
    ComboBox3 = maak<QComboBox>(TabSheet3, "ComboBox3");
    ComboBox3->setEditable(true);
    ComboBox3->addItems({QStringLiteral("90"), QStringLiteral("95"), QStringLiteral("99")});
    // No handler is connected yet, so this does not run ComboBox3Change. FormCreate sets
    // betrouwbaarheidsniveau to 0.95 to agree with this text; change the two together.
    ComboBox3->setCurrentText(QStringLiteral("95"));
    // Wide enough for a typed level such as "97.5" or "99.95".
    ComboBox3->setMinimumContentsLength(6);
    ComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    t3kop->addWidget(ComboBox3, 0, 1);
    t3kop->addWidget(maak<QLabel>(TabSheet3, "Label9"), 1, 0);
    Label11 = maak<QLabel>(TabSheet3, "Label11");
    t3kop->addWidget(Label11, 1, 1);
    t3kop->addWidget(maak<QLabel>(TabSheet3, "Label8"), 2, 0);
    Label10 = maak<QLabel>(TabSheet3, "Label10");
    Label31 = maak<QLabel>(TabSheet3, "Label31");
    Label28 = maak<QLabel>(TabSheet3, "Label28");
    Label29 = maak<QLabel>(TabSheet3, "Label29");
    t3kop->addWidget(Label10, 2, 1);
    t3kop->addWidget(Label31, 1, 2);
    t3kop->addWidget(Label28, 2, 2);
    t3kop->addWidget(Label29, 2, 3);
    BitBtn1 = maak<QPushButton>(TabSheet3, "BitBtn1");
    t3kop->addWidget(BitBtn1, 0, 3);
    t3kop->setColumnStretch(4, 1);
    t3->addLayout(t3kop);
    Label24 = maak<QLabel>(TabSheet3, "Label24");
    // A label does not paint its palette's window colour by itself; without this the yellow would
    // not show.
    Label24->setAutoFillBackground(true);
    {
        QPalette p = Label24->palette();
        p.setColor(QPalette::Window, Qt::yellow);
        Label24->setPalette(p);
    }
    Label24->setWordWrap(true);
    t3->addWidget(Label24);
    DrawGrid3 = new tsamplebelglijst(
        TabSheet3, {3 * tsamplebelglijst::rijhoogte / 2, 126, 147, 428},
        [this](QPainter& p, std::int32_t k, std::int32_t r, const QRect& v) { DrawGrid3DrawCell(p, k, r, v); }, 1,
        true);
    DrawGrid3->setObjectName(QStringLiteral("DrawGrid3"));
    t3->addWidget(DrawGrid3, 1);
    PageControl1->addTab(TabSheet3, QString());

    // "Testing hypotheses".
    TabSheet4 = maak<QWidget>(PageControl1, "TabSheet4");
    auto* t4 = new QHBoxLayout(TabSheet4);
    auto* t4links = new QVBoxLayout;
    auto* nul = maak<QGroupBox>(TabSheet4, "GroupBox2");
    auto* nv = new QGridLayout(nul);
    Label1 = maak<QLabel>(nul, "Label1");
    nv->addWidget(maak<QLabel>(nul, "Label15"), 0, 0);
    nv->addWidget(Label1, 0, 1);
    Label18 = maak<QLabel>(nul, "Label18");
    ComboBox2 = maak<QComboBox>(nul, "ComboBox2");
    ComboBox2->setEditable(true);
    ComboBox2->addItems({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral(".5"),
                         QStringLiteral("0.1"), QString()});
    ComboBox2->setCurrentText(QStringLiteral("5"));
    Label3 = maak<QLabel>(nul, "Label3");
    nv->addWidget(Label18, 1, 0, 1, 2);
    nv->addWidget(ComboBox2, 2, 0);
    nv->addWidget(Label3, 2, 1);
    t4links->addWidget(nul);
    RadioGroup3 = maak<QGroupBox>(TabSheet4, "RadioGroup3");
    auto* rg = new QVBoxLayout(RadioGroup3);
    RadioGroup3knoppen = new QButtonGroup(this);
    // The three buttons share one object name, so reach them through the group by id: 0 is left
    // side, 1 right side and 2 both sides.
    for (int i = 0; i < 3; ++i) {
        auto* r = maak<QRadioButton>(RadioGroup3, "RadioGroup3item");
        RadioGroup3knoppen->addButton(r, i);
        rg->addWidget(r);
    }
    // Two-sided is the starting choice. It is set before the group is connected, so
    // RadioGroup3Change does not run for it.
    RadioGroup3knoppen->button(2)->setChecked(true);
    t4links->addWidget(RadioGroup3);
    GroupBox12 = maak<QGroupBox>(TabSheet4, "GroupBox12");
    GroupBox12->setFixedWidth(220);
    auto* vg = new QVBoxLayout(GroupBox12);
    vg->addWidget(maak<QLabel>(GroupBox12, "Label21"));
    LMDSpinEdit3 = maak<QSpinBox>(GroupBox12, "LMDSpinEdit3");
    LMDSpinEdit3->setRange(0, 100000);
    vg->addWidget(LMDSpinEdit3);
    Label23 = maak<QLabel>(GroupBox12, "Label23");
    vg->addWidget(Label23);
    Label22 = maak<QLabel>(GroupBox12, "Label22");
    Label22->setWordWrap(true);
    vg->addWidget(Label22);
    t4links->addWidget(GroupBox12);
    t4links->addStretch();
    t4->addLayout(t4links);
    auto* t4rechts = new QVBoxLayout;
    Label26 = maak<QLabel>(TabSheet4, "Label26");
    Label26->setAutoFillBackground(true);
    // Takes over the yellow palette, so Label24 has to be set up before this page is built.
    Label26->setPalette(Label24->palette());
    Label26->setWordWrap(true);
    t4rechts->addWidget(Label26);
    PaintBox1 = new tsamplebelgvak(TabSheet4, [this](QPainter& p) {
        if (!toetsbeeld.isNull())
            p.drawImage(0, 0, toetsbeeld);
    });
    PaintBox1->installEventFilter(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    t4rechts->addWidget(PaintBox1, 1);
    t4->addLayout(t4rechts, 1);
    PageControl1->addTab(TabSheet4, QString());
}

// Needs the complete set of controls: it writes through the member pointers and looks the
// remaining labels up by name, so it has to run after maakbesturing.
void Tsamplebelgform::zetteksten()
{
    setWindowTitle(QStringLiteral("Simulations"));
    titellabel->setText(QStringLiteral("Sampling for proportion"));
    const std::pair<QToolButton*, const char*> hints[] = {
        {Startbutton, "Begin"}, {onderbrbutton, "Interrupt"},    {doorgaanbutton, "Continue"},
        {SpeedButton0, "Step"}, {SpeedButton1, "Normal"},        {SpeedButton2, "Fast"},
        {Stopbutton, "Stop"},   {SpeedButton15, "To Excel"},     {BitBtn4, "Output"},
        {inforbutton, "Info"},  {editorbutton, "Lesson"},        {BitBtn5, "Help"},
        {okbtn, "Close"},       {SpeedButton3, "Data analysis"}, {SpeedButton6, "Save"},
    };
    // The text is set as well as the tooltip, so a button has a readable caption if it is shown
    // without a picture.
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    button1->setText(
        QStringLiteral("Secret proportion \r\nblue").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label20->setText(QStringLiteral("Size population"));
    Label2->setText(QStringLiteral("Sample size"));
    Label17->setText(QStringLiteral("Number of samples"));
    GroupBox1->setTitle(QStringLiteral("Result"));
    Label4->setText(QStringLiteral("Number sample"));
    Label5->setText(QStringLiteral("Proportion blue"));
    Button2->setText(QStringLiteral("Sort"));
    PageControl1->setTabText(0, QStringLiteral("Draw one sample"));
    PageControl1->setTabText(1, QStringLiteral("Results"));
    PageControl1->setTabText(2, QStringLiteral("Confidence intervals"));
    PageControl1->setTabText(3, QStringLiteral("Testing hypotheses"));
    CheckBox1->setText(QStringLiteral("Hide colours"));
    Label25->setText(QStringLiteral("Clustering"));
    Label13->setText(QStringLiteral("Sample"));
    Label14->setText(QStringLiteral("Proportion"));
    Label12->setText(QStringLiteral(" Population "));
    Label6->setText(QStringLiteral("Margin of Error"));
    Label7->setText(QStringLiteral("%"));
    LMDCheckBox1->setText(QStringLiteral("Normal distribution"));
    // The result is dereferenced directly, so the name must equal the one used in maakbesturing.
    // Renaming a control there means changing it here too.
    findChild<QLabel*>(QStringLiteral("Label19"))->setText(QStringLiteral("Percentage (%)"));
    findChild<QLabel*>(QStringLiteral("Label9"))->setText(QStringLiteral("Number correct "));
    findChild<QLabel*>(QStringLiteral("Label8"))->setText(QStringLiteral("Percentage"));
    Label24->setText(QStringLiteral(
        "The calculation of confidence intervals can only be done after all simulations have been carried out"));
    findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->setTitle(QStringLiteral("Null hypothesis"));
    findChild<QLabel*>(QStringLiteral("Label15"))->setText(QStringLiteral("p<sub>0</sub>"));
    Label18->setText(QStringLiteral("Significance level (alpha)"));
    Label3->setText(QStringLiteral("%"));
    GroupBox12->setTitle(QStringLiteral("Compare"));
    RadioGroup3->setTitle(QStringLiteral("Test"));
    RadioGroup3knoppen->button(0)->setText(QStringLiteral("Left side"));
    RadioGroup3knoppen->button(1)->setText(QStringLiteral("Right side"));
    RadioGroup3knoppen->button(2)->setText(QStringLiteral("Both sides"));
    BitBtn1->setText(QStringLiteral("Algorithm"));
    findChild<QLabel*>(QStringLiteral("Label21"))->setText(QStringLiteral("Number blue in sample"));
    Label26->setText(
        QStringLiteral("The testing of hypothesis can only be done after all simulations are carried out."));
}

// The steps go from controls and texts to starting values, then to timers and connections. With
// the connections last, the settings made before them fire no handlers. Values from the profile
// follow at the first activation, when the handlers are in place and do react.
void Tsamplebelgform::FormCreate()
{
    maakbesturing();
    zetteksten();
    // A one-pixel white image lets PaintBox4 paint before the first real picture has been drawn.
    beeld = QImage(1, 1, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    beeldklaar_ = true;
    assen.horizontaal.horizontaal = 1;
    steekproefas.horizontaal = 0;
    // A provisional size that lets FormResize lay out the grid; treksteekproef replaces it with
    // the value of LMDSpinEdit4.
    omvangpopulatie = 10000;
    betrouwbaarheidsniveau = 0.95L;
    PageControl1->setCurrentIndex(0);
    GroupBox1->setVisible(false);
    Label24->setVisible(false);
    Label26->setVisible(false);
    Label28->setVisible(false);
    Label29->setVisible(false);

    // The check marks of creation (the others again in every profile step).
    Zichtbaar1->setChecked(profielaan(sw::selbol_steekproef_trouw));
    Zichtbaar2->setChecked(profielaan(sw::selbol_steekproef_hypothese));
    Vergelijken1->setChecked(profielaan(sw::selbol_steekproef_vergelijken));
    (profielaan(sw::selbol_steekproef_rond) ? Rond1 : Vierkant1)->setChecked(true);
    (profielaan(sw::selbol_steekproef_zonder_teruglegging) ? Zonderte1 : Mette1)->setChecked(true);
    (profielaan(sw::selbol_steekproef_theorie) ? Mettheorie1 : Zondertheorie1)->setChecked(true);
    Normaleverdeling1->setChecked(profielaan(sw::selbol_steekproef_normale_verdeling));
    Omvangpopulatie1->setChecked(profielaan(sw::selbol_steekproef_omvang_populatie_true));
    Aantalsteekproeven1->setChecked(profielaan(sw::selbol_steekproef_aantal_steekproeven));
    // Needed after the ticks above, since setting them from code does not trigger the menu
    // handlers.
    zetzichtbaar();

    // Seeding comes before the secret proportion is chosen, so anything taken from this generator
    // from here on follows the new seed.
    programRandom().randomize();
    // Without a profile -1 takes the place of geheime_kans. The label shows three decimals while
    // the member keeps the full value: 0.12345 reads as "= 0.123".
    geheimeproportie = kiesgeheimeproportie(instelling ? instelling->geheime_kans : -1);
    Label1->setText(format(QStringLiteral("= %.3f"), {geheimeproportie}));

    shintalgemeen = new tballonhint(this);
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    // The precise type asks Qt for millisecond accuracy, which matters at an interval of 5 ms, or
    // at most 200 ticks a second. Neither timer is started here.
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(5);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { afsluitensimuleren(); });
    // Interrupt and Continue share one handler, which therefore has to tell from the state of the
    // run which of the two is meant.
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // The pressed button's click arrives too: during a run it acts as Interrupt, Next or Continue.
    connect(snelheidsknoppen, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    // This signal comes both for a typed level and for one picked from the list, so half-typed
    // text reaches the handler as well.
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::editTextChanged, this, [this] { ComboBox3Change(); });
    connect(RadioGroup3knoppen, &QButtonGroup::idClicked, this, [this] { RadioGroup3Change(); });
    connect(LMDSpinEdit3, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit3Change(); });
    connect(tnumberedit1, &tnumberedit::OnChange, this, [this] { tnumberedit1Change(); });
    // clicked, unlike toggled, stays silent when the box is set from code, so the picture is
    // redrawn for the user's own clicks alone.
    connect(LMDCheckBox1, &QCheckBox::clicked, this, [this] { tekentrekking(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(Excel1, &QAction::triggered, this, [this] { SpeedButton15Click(); });
    connect(Vergelijken1, &QAction::triggered, this, [this] { Vergelijken1Click(); });
    connect(Significantie1, &QAction::triggered, this, [this] { Significantie1Click(); });
    zetuitvoerknoppen();
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(BitBtn5, &QToolButton::clicked, this, [] { toonhulp(helpcontext); });
    // done calls afsluitensimuleren once more, so that method must accept a call when no run is
    // going on.
    connect(okbtn, &QToolButton::clicked, this, [this] {
        afsluitensimuleren();
        done(mrOk);
    });
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit4Change(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit2Change(); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    // The keys of every child.
    qApp->installEventFilter(this);
    toepassen();
}

// Loads the profile, or fixed defaults without one: samples of 200, 10000 of them, a population of
// 1000 and a margin of 2 percent. The handlers are connected by now, so a spin box whose value
// really changes runs its own Change method. The ticks do not, which is why prepareer calls
// zetzichtbaar afterwards.
void Tsamplebelgform::profielwaarden()
{
    const bool metprofiel = instelling != nullptr;
    // Here a missing profile means off, the reverse of profielaan, so the colours are visible by
    // default.
    CheckBox1->setChecked(metprofiel && instelling->aan(sw::selbol_sample_kleuren));
    CheckBox1->setVisible(profielaan(sw::selbol_sample_kleuren_visible));
    LMDSpinEdit1->setValue(metprofiel ? instelling->selbol_steekproef_omvang_steekproef : 200);
    LMDSpinEdit2->setValue(metprofiel ? instelling->selbol_steekproef_aantal_steekproef : 10000);
    // A changed value already draws a population through LMDSpinEdit4Change. That one is
    // temporary, because prepareer draws again once the proportion and clustering are settled.
    LMDSpinEdit4->setValue(metprofiel ? instelling->selbol_steekproef_omvang_populatie_nu : 1000);
    tnumberedit1->zetwaarde(metprofiel ? instelling->selbol_steekproef_foutenmarge : 2.0L);
    Clustering1->setChecked(profielaan(sw::selbol_steekproef_clustering));
    (profielaan(sw::selbol_steekproef_zonder_teruglegging) ? Zonderte1 : Mette1)->setChecked(true);
    (profielaan(sw::selbol_steekproef_theorie) ? Mettheorie1 : Zondertheorie1)->setChecked(true);
    (profielaan(sw::selbol_steekproef_rond) ? Rond1 : Vierkant1)->setChecked(true);
    Aantalsteekproeven1->setChecked(profielaan(sw::selbol_steekproef_aantal_steekproeven));
    Foutenmarge1->setChecked(profielaan(sw::selbol_steekproef_foutenmarge_true));
    Normaleverdeling1->setChecked(profielaan(sw::selbol_steekproef_normale_verdeling));
    Vergelijken1->setChecked(profielaan(sw::selbol_steekproef_vergelijken));
    Significantie1->setChecked(profielaan(sw::selbol_steekproef_significantie));
}

void Tsamplebelgform::prepareform()
{
    prepareer(true);
}

// Brings buttons, labels and population in line with the current settings; with metprofiel the
// settings themselves are reloaded first. Without it the user's values stay, but a new population
// is still drawn at the end.
void Tsamplebelgform::prepareer(bool metprofiel)
{
    snelheidsknoppen->button(snelheid())->setChecked(true);
    koppeleditorknoppen(editorbutton);
    if (metprofiel)
        profielwaarden();
    Label1->setText(format(QStringLiteral("= %.3f"), {geheimeproportie}));
    zetzichtbaar();
    // Recorded before the slider moves, because TrackBar1Change compares against it. With the
    // slider at 0 and a profile level of 3, the level is first 0, then the change signal makes it
    // 3. If the slider already stands at 3 no signal comes, and the level is right as well.
    clusterniveau = TrackBar1->value();
    if (metprofiel)
        TrackBar1->setValue(std::clamp(instelling ? instelling->selbol_steekproef_cluster : 3, 0, 5));
    treksteekproef();
}

// Proposes a number of blue one standard deviation above the expected count. With n = 200 and p =
// 0.3 that is 60 + sqrt(42) = 66.48, rounded to 66, and the label reads 0.330. The number in
// LMDSpinEdit3 is overwritten, including one typed by the user.
void Tsamplebelgform::standaardvergelijking()
{
    const std::int32_t n = LMDSpinEdit1->value();
    const long double p = geheimeproportie;
    LMDSpinEdit3->setValue(static_cast<int>(std::nearbyint(n * p + std::sqrt(n * p * (1 - p)))));
    // A sample size of 0 shows dots, which avoids dividing by zero. The count is read back from
    // the spin box, so label and box agree.
    Label23->setText(
        n < 1 ? QStringLiteral("....")
              : format(QStringLiteral("(Proportion  %.3f )"), {static_cast<long double>(LMDSpinEdit3->value()) / n}));
}

// Runs whenever the window becomes active, so also on return from another window. The settings are
// then kept, but prepareer draws a new population and the comparison goes back to its proposal.
void Tsamplebelgform::FormActivate()
{
    ++activaties_;
    stand.zetwachttellen();
    // The font height is measured here and not at construction; the paint code of PaintBox3 needs
    // it before it can place its lines.
    regelhoogte = PaintBox3->fontMetrics().height();
    // The profile only before the user could change anything: at the first activation.
    prepareer(activaties_ == 1);
    // Comes after prepareer, because at the first activation the sample size is loaded from the
    // profile there.
    standaardvergelijking();
    // A sample may have been left halfway when the window lost focus. If the animation no longer
    // applies, it is completed in one go instead of waiting for further steps.
    if (stapbezig && !animeren())
        voltooisteekproef(true);
    toepassen();
}

// The timer and the flag that says it is on must change together, otherwise stand would take a
// stopped timer for a running one. A half-shown sample is left as it is, and FormActivate deals
// with it.
void Tsamplebelgform::FormDeactivate()
{
    Timer1->stop();
    stand.timeraan = false;
}

void Tsamplebelgform::changeEvent(QEvent* event)
{
    TshoweditForm::changeEvent(event);
    // The same event type reports gaining and losing activation, so isActiveWindow has to tell
    // them apart.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

// Rearranges the existing population over the new number of columns: element i keeps its colour
// but may land in another row. Nothing is drawn at random here. The column count and the row count
// derived from it must go to the grid together.
void Tsamplebelgform::FormResize()
{
    rasterkolommen = std::max<std::int32_t>(5, DrawGrid1->zichtbarekolommen());
    DrawGrid1->zetafmeting(rasterkolommen, rasterrijen(omvangpopulatie, rasterkolommen));
}

void Tsamplebelgform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

// Makes a new population, not a sample. The column count is settled first because nieuwepopulatie
// takes it as input, and the grid gets its dimensions last, which also repaints it. Call this
// after changing the proportion, the size or the clustering, as the squares on screen would
// otherwise belong to the old values.
void Tsamplebelgform::treksteekproef()
{
    omvangpopulatie = LMDSpinEdit4->value();
    rasterkolommen = std::max<std::int32_t>(5, DrawGrid1->zichtbarekolommen());
    nieuwepopulatie(populatie, omvangpopulatie, rasterkolommen, geheimeproportie, clusterniveau);
    DrawGrid1->zetafmeting(rasterkolommen, rasterrijen(omvangpopulatie, rasterkolommen));
}

void Tsamplebelgform::TrackBar1Change()
{
    // prepareer sets the level beforehand, so a signal that brings nothing new does not cost
    // another population.
    if (TrackBar1->value() == clusterniveau)
        return;
    clusterniveau = TrackBar1->value();
    treksteekproef();
}

void Tsamplebelgform::LMDSpinEdit4Change()
{
    treksteekproef();
}

void Tsamplebelgform::LMDSpinEdit2Change()
{
    // Once a run goes on its number of samples is that of its start.
    if (beeldklaar_ && !bezig())
        aantalsteekproeven = LMDSpinEdit2->value();
}

// A different sample size changes the expected number of blue, so the proposal on the testing page
// is worked out again.
void Tsamplebelgform::LMDSpinEdit1Change()
{
    if (beeldklaar_)
        standaardvergelijking();
}

void Tsamplebelgform::CheckBox1Click()
{
    // A repaint is enough: hiding colours changes how DrawGrid1DrawCell shows the elements, not
    // the elements themselves.
    DrawGrid1->viewport()->update();
}

void Tsamplebelgform::Button1Click()
{
    // The question starts with the rounded value, so confirming it unchanged reads the
    // three-decimal text and not the full stored proportion.
    QString tekst = format(QStringLiteral("%.3f"), {geheimeproportie});
    if (!invoervraag(QStringLiteral("Secret proportion blue"), QStringLiteral("Enter percentage blue"), tekst))
        return;
    // Parsing works on a copy. On cancel or rejected input the method returns before the member is
    // assigned, so the old proportion and its population stay in use.
    long double p = geheimeproportie;
    QString reden;
    if (!leesgeheimeproportie(tekst, p, reden)) {
        melding(reden, QString(), mtWarning);
        return;
    }
    geheimeproportie = p;
    Label1->setText(format(QStringLiteral("= %.3f"), {geheimeproportie}));
    // The present squares were made with the old proportion and have to be replaced.
    treksteekproef();
}

void Tsamplebelgform::inforbuttonClick()
{
    shintalgemeen->toon(QStringLiteral("A large grid with green and red balls is plotted.\r\n"
                                       "The proportion of red balls is determined by a simple random sample.\r\n"
                                       "The proportion of red balls in the sample is drawn on the left-hand side.\r\n"
                                       "This proportion changes with every sample.")
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                        QPoint(150, 250));
}

// Derives the visibility of the optional controls from the menu ticks, so the ticks are what to
// change, with a call to this method after it. It can be repeated freely, because it sets states
// and does not toggle them.
void Tsamplebelgform::zetzichtbaar()
{
    // This local hides the member populatie within the method; it holds the tick and not the
    // squares.
    const bool populatie = Omvangpopulatie1->isChecked();
    Label20->setVisible(populatie);
    LMDSpinEdit4->setVisible(populatie);
    Label12->setVisible(populatie);
    // The sample size has no menu item; its visibility comes straight from the profile.
    const bool omvang = profielaan(sw::selbol_sample_steekproef);
    Label2->setVisible(omvang);
    LMDSpinEdit1->setVisible(omvang);
    Label17->setVisible(Aantalsteekproeven1->isChecked());
    LMDSpinEdit2->setVisible(Aantalsteekproeven1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, tnumberedit1, Label7})
        w->setVisible(Foutenmarge1->isChecked());
    LMDCheckBox1->setVisible(Normaleverdeling1->isChecked());
    // A tab hidden this way keeps its index, so page 3 is still page 3 when page 2 is out of
    // sight, and the switch in PageControl1Change stays valid.
    PageControl1->setTabVisible(2, Zichtbaar1->isChecked());
    PageControl1->setTabVisible(3, Zichtbaar2->isChecked());
    GroupBox12->setVisible(Vergelijken1->isChecked());
    TrackBar1->setVisible(Clustering1->isChecked());
    Label25->setVisible(Clustering1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, ComboBox2, Label3})
        w->setVisible(Significantie1->isChecked());
    Label28->setVisible(false);
    Label29->setVisible(false);
}

void Tsamplebelgform::PageControl1Change()
{
    // The confidence interval page has its own list, DrawGrid3, so the list of samples on the left
    // is removed there.
    Panel8->setVisible(PageControl1->currentIndex() != 2);
    // Only the first tab animates a sample: elsewhere it is shown whole at once.
    if (stapbezig && !animeren())
        voltooisteekproef(true);
    // A picture is drawn again when its page comes into view. Page 2 has no stored image and falls
    // under default.
    switch (PageControl1->currentIndex()) {
    case 0: tekentrekking4(); break;
    case 1: tekentrekking(); break;
    case 3: tekenhypothese(); break;
    default: break;
    }
}

// Handles two kinds of event: a resize of the three picture boxes, and whatever the application
// filter passes in, which goes to venstertoets with FormKeyPress as the key handler.
bool Tsamplebelgform::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (object == PaintBox4 || object == PaintBox2 || object == PaintBox1) {
        if (t == QEvent::Resize)
            (object == PaintBox4 ? tekentrekking4() : object == PaintBox2 ? tekentrekking() : tekenhypothese());
        // False lets the event travel on, so the box still handles its own resize. Events of these
        // three boxes leave here and do not get to venstertoets.
        return false;
    }
    return venstertoets(*this, object, event, spatieopgevangen_,
                        [this](int toets, QChar teken) { return FormKeyPress(toets, teken); });
}

void Tsamplebelgform::done(int result)
{
    // The close box ends a run as Stop does; an animated sample is recorded whole.
    afsluitensimuleren();
    // The timers stop before the base class closes the dialog, so no tick can start a new step in
    // a window that is already closed.
    Timer1->stop();
    Timer2->stop();
    TshoweditForm::done(result);
}

} // namespace pm
