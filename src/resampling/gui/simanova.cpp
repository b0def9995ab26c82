/*
 * Runs a window that simulates analysis of variance, with one factor on the first tab and two on
 * the second. The models and the outcomes gathered so far live in sim; buttons and the run timer
 * ask it for new samples, after which the page's show method refreshes labels, table and pictures
 * from it. A large request is split into slices on a zero-interval timer, and while that burst
 * runs the actions that would change a model are refused. The pages share the group shift buttons,
 * the F distribution and uitvoerbeeld, the last picture drawn, so showing a page has to claim
 * these again. Changing tab or closing ends a burst and the run timer.
 */
#include "resampling/gui/simanova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/ballonhint.h"
#include "core/gui/maakwidget.h"
#include "core/format.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "platform/symbolfont.h"
#include "output/gui/printbmpform.h"
#include "output/tabel.h"
#include "output/woordform.h"
#include "resampling/anovatekenen.h"
#include "resampling/anovatwee.h"
#include "resampling/gui/anovaformules.h"
#include "resampling/gui/anovasetup.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

// More observations than this in one press are drawn as a burst (about 50 ms of drawing).
constexpr std::int64_t stootgrens = 200000;
// Between two slices the event loop gets its turn, so the window still reacts, for instance to a
// change of tab or to closing.
constexpr std::int64_t stootplak = 15; // ms of drawing per slice

} // namespace

// --- The paint box and the up-down control ---

tanovavak::tanovavak(QWidget* ouder) : tgrafiekvak(ouder, true)
{
    setMinimumSize(60, 60);
}

void tanovavak::resizeEvent(QResizeEvent* event)
{
    // The drawing callback is filled in by the form and can still be empty when the first size
    // events arrive, hence the test below.
    QWidget::resizeEvent(event);
    // A hidden page is drawn when it is shown, so that the picture drawn last is a shown one.
    if (opnieuw && isVisible())
        opnieuw();
}

void tanovavak::showEvent(QShowEvent* event)
{
    // Makes up for the drawing that resizeEvent skips while the page is hidden.
    QWidget::showEvent(event);
    if (opnieuw)
        opnieuw();
}

void tanovavak::mousePressEvent(QMouseEvent* e)
{
    // The base class is not called, so the event counts as handled and does not travel on to the
    // parent widget, also when no callback is set.
    if (muisneer)
        muisneer(e);
}

void tanovavak::mouseMoveEvent(QMouseEvent* e)
{
    if (muisbeweeg)
        muisbeweeg(e);
}

void tanovavak::mouseReleaseEvent(QMouseEvent* e)
{
    if (muisop)
        muisop(e);
}

tupdown::tupdown(QWidget* ouder, int tag_) : QWidget(ouder), tag(tag_)
{
    // The pair reports through one signal, geklikt, with the control's tag and the direction:
    // false for left, true for right.
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    links = new QToolButton(this);
    links->setArrowType(Qt::LeftArrow);
    rechts = new QToolButton(this);
    rechts->setArrowType(Qt::RightArrow);
    for (QToolButton* k : {links, rechts}) {
        k->setFixedSize(16, 18);
        // Holding the button down repeats the click, so each repeat shifts once more.
        k->setAutoRepeat(true);
        rij->addWidget(k);
    }
    // Exactly the two buttons of 16 pixels side by side; the control is placed by hand on a
    // picture and has no outer layout to size it.
    setFixedSize(32, 18);
    connect(links, &QToolButton::clicked, this, [this] { emit geklikt(tag, false); });
    connect(rechts, &QToolButton::clicked, this, [this] { emit geklikt(tag, true); });
}

// --- Creation ---

QToolButton* TsimanovaForm::balkknop(QWidget* ouder, QHBoxLayout* rij, const char* naam)
{
    // Text and tooltip are still empty here; zetteksten fills them once both pages exist.
    auto* k = maak<QToolButton>(ouder, naam);
    k->setAutoRaise(true);
    rij->addWidget(k);
    return k;
}

QPushButton* TsimanovaForm::tagknop(QWidget* ouder, const char* naam, int tag)
{
    auto* k = maak<QPushButton>(ouder, naam);
    // For the simulation buttons the property holds the number of samples per press, which lets
    // one click handler serve them all.
    k->setProperty("Tag", tag);
    return k;
}

QTableWidget* TsimanovaForm::maakgrid(QWidget* ouder, const char* naam, int rijen, const std::array<int, 6>& breedten)
{
    auto* g = maak<QTableWidget>(ouder, naam);
    g->setRowCount(rijen);
    g->setColumnCount(6);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // The table only displays: no editing, selecting or focus, and texts are not shortened with
    // dots.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setTextElideMode(Qt::ElideNone);
    // The column widths are made for the window's small font.
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSize(8);
    g->setFont(klein);
    int totaal = 0;
    for (int k = 0; k < 6; ++k) {
        g->setColumnWidth(k, breedten[static_cast<std::size_t>(k)]);
        totaal += breedten[static_cast<std::size_t>(k)];
    }
    for (int r = 0; r < rijen; ++r)
        g->setRowHeight(r, 24);
    // Fitted to the contents so that no scroll bars are needed. The widths 98, 38, 99, 113, 56 and
    // 64 add up to 468, and 4 rows of 24 make 96; frame and 2 spare pixels come on top.
    g->setFixedSize(totaal + 2 * g->frameWidth() + 2, rijen * 24 + 2 * g->frameWidth() + 2);
    return g;
}

void TsimanovaForm::vulanovagrid(QTableWidget* grid, int rijen, const std::function<QString(int, int)>& tekst)
{
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < 6; ++k) {
            // The text function takes column first and then row, the reverse of setItem below.
            // Swapping them would turn the table on its side.
            auto* cel = new QTableWidgetItem(tekst(k, r));
            // Headers centred, the sources on the left, numbers on the right.
            cel->setTextAlignment(r == 0   ? Qt::AlignCenter
                                  : k == 0 ? (Qt::AlignLeft | Qt::AlignVCenter)
                                           : (Qt::AlignRight | Qt::AlignVCenter));
            // The table owns its items and deletes the one it replaces, so refilling after each
            // sample does not pile up memory.
            grid->setItem(r, k, cel);
        }
}

TsimanovaForm::TsimanovaForm(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("simanovaForm"));
    setProperty("helpcontext", helpcontext);
    setWindowState(windowState() | Qt::WindowMaximized);
    // All widgets are made during construction, so the form's members can be used as soon as the
    // object exists.
    FormCreate();
}

TsimanovaForm::~TsimanovaForm()
{
    // Qt ignores the removal when no such filter is installed.
    qApp->removeEventFilter(this);
}

void TsimanovaForm::maakpagina0()
{
    auto* hoofd = new QHBoxLayout(TabSheet2);
    hoofd->setContentsMargins(2, 2, 2, 2);
    // The controls stand above the table, right of the picture: beside them the three would not fit
    // a 1024-pixel screen.
    auto* kolom = new QVBoxLayout;

    auto* balk = new QHBoxLayout;
    inforbutton = balkknop(TabSheet2, balk, "inforbutton");
    BitBtn5 = balkknop(TabSheet2, balk, "BitBtn5");
    wordbutton = balkknop(TabSheet2, balk, "wordbutton");
    BitBtn11 = balkknop(TabSheet2, balk, "BitBtn11");
    editorbutton = balkknop(TabSheet2, balk, "editorbutton");
    okbtn = balkknop(TabSheet2, balk, "okbtn");
    balk->addStretch();
    kolom->addLayout(balk);

    // The labels are placed by hand (legwaardenuit), as their rule of distances asks.
    GroupBox10 = maak<QGroupBox>(TabSheet2, "GroupBox10");
    // Each pair joins the member to fill with its object name, so that widget and name cannot
    // drift apart. The labels get no layout.
    for (auto [l, naam] : {std::pair{&Label1, "Label1"},
                           {&Label9, "Label9"},
                           {&Label3, "Label3"},
                           {&Label10, "Label10"},
                           {&Label4, "Label4"},
                           {&Label6, "Label6"},
                           {&Label14, "Label14"},
                           {&Label7, "Label7"}})
        *l = maak<QLabel>(GroupBox10, naam);
    BitBtn3 = tagknop(GroupBox10, "BitBtn3");
    BitBtn4 = tagknop(GroupBox10, "BitBtn4");
    Button3 = tagknop(GroupBox10, "Button3");
    kolom->addWidget(GroupBox10);

    GroupBox11 = maak<QGroupBox>(TabSheet2, "GroupBox11");
    auto* sim = new QGridLayout(GroupBox11);
    // The tag is the number of samples one press takes: 1 here, 1000 and 100 on the two buttons
    // below.
    BitBtn1 = tagknop(GroupBox11, "BitBtn1", 1);
    SpeedButton2 = maak<QToolButton>(GroupBox11, "SpeedButton2");
    // Checkable because it switches the run timer on and off instead of acting once.
    SpeedButton2->setCheckable(true);
    Button4 = tagknop(GroupBox11, "Button4", 1000);
    Button5 = tagknop(GroupBox11, "Button5", 100);
    wisbutton = tagknop(GroupBox11, "wisbutton");
    Label13 = maak<QLabel>(GroupBox11, "Label13");
    Label17 = maak<QLabel>(GroupBox11, "Label17");
    Label13->setAlignment(Qt::AlignCenter);
    Label17->setAlignment(Qt::AlignCenter);
    sim->addWidget(BitBtn1, 0, 0, 2, 1);
    sim->addWidget(SpeedButton2, 0, 1);
    sim->addWidget(Button4, 0, 2);
    sim->addWidget(Button5, 1, 2);
    sim->addWidget(wisbutton, 1, 1);
    auto* teller = new QVBoxLayout;
    teller->addWidget(Label13);
    teller->addWidget(Label17);
    sim->addLayout(teller, 0, 3, 2, 1);
    kolom->addWidget(GroupBox11);

    Splitter1 = maak<QSplitter>(TabSheet2, "Splitter1");
    PaintBox1 = maak<tanovavak>(Splitter1, "PaintBox1");
    Splitter1->addWidget(PaintBox1);
    auto* rechts = new QWidget(Splitter1);
    auto* rk = new QVBoxLayout(rechts);
    rk->setContentsMargins(0, 0, 0, 0);
    // The widgets were made with the tab sheet as parent. Adding the finished column to this
    // layout moves them to the right-hand panel, and with it into the splitter.
    rk->addLayout(kolom);
    GroupBox3 = maak<QGroupBox>(rechts, "GroupBox3");
    auto* g3 = new QVBoxLayout(GroupBox3);
    DrawGrid1 = maakgrid(GroupBox3, "DrawGrid1", 4, {98, 38, 99, 113, 56, 64});
    g3->addWidget(DrawGrid1);
    rk->addWidget(GroupBox3, 0, Qt::AlignLeft);
    GroupBox4 = maak<QGroupBox>(rechts, "GroupBox4");
    auto* g4 = new QVBoxLayout(GroupBox4);
    auto* g4kop = new QHBoxLayout;
    CheckBox6 = maak<QCheckBox>(GroupBox4, "CheckBox6");
    Label12 = maak<QLabel>(GroupBox4, "Label12");
    g4kop->addWidget(CheckBox6);
    g4kop->addStretch();
    g4kop->addWidget(Label12);
    g4->addLayout(g4kop);
    PaintBox2 = maak<tanovavak>(GroupBox4, "PaintBox2");
    g4->addWidget(PaintBox2, 1);
    rk->addWidget(GroupBox4, 1);
    Splitter1->addWidget(rechts);
    // Equal stretch factors divide later growth of the window evenly; the sizes below only set the
    // starting division.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({600, 700});
    PaintBox1->setMinimumWidth(300);
    hoofd->addWidget(Splitter1, 1);

    // The shift buttons stand on the sample picture, beside their group's name.
    for (int i = 0; i < 10; ++i) {
        // The tag runs from 1 to 10 while the array index starts at 0. The controls belong to the
        // picture and get their positions from tekenanova1, not from a layout.
        groepknoppen[static_cast<std::size_t>(i)] = new tupdown(PaintBox1, i + 1);
        groepknoppen[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("UpDown%1").arg(i + 1));
    }
}

void TsimanovaForm::zetteksten()
{
    // Runs after both pages have been built, because it also writes to buttons of the second page.
    setWindowTitle(QStringLiteral("ANOVA"));
    PageControl1->setTabText(0, QStringLiteral("One factor ANOVA"));
    PageControl1->setTabText(1, QStringLiteral("Two factor ANOVA"));
    GroupBox10->setTitle(QStringLiteral("Settings"));
    Label1->setText(QStringLiteral("Number of groups"));
    Label3->setText(QStringLiteral("Number of observations\nfor each group"));
    Label4->setText(QString(QChar(0x03BC)) + QStringLiteral(" ="));
    // In the symbol font the letter s is the small sigma; the conversion gives the Unicode
    // character, so an ordinary font can show it.
    Label14->setText(symbolToUnicode(QStringLiteral("s")) + QStringLiteral(" ="));
    BitBtn3->setText(QStringLiteral("Settings"));
    BitBtn4->setText(QStringLiteral("Shifts 0"));
    Button3->setText(QStringLiteral("Formulas"));
    GroupBox11->setTitle(QStringLiteral("Simulate"));
    BitBtn1->setText(QStringLiteral("Random\nnumbers"));
    SpeedButton2->setText(QStringLiteral("Run"));
    SpeedButton2->setToolTip(QStringLiteral("Run"));
    Button4->setText(QStringLiteral("1000 X"));
    Button5->setText(QStringLiteral("100 X"));
    wisbutton->setText(QStringLiteral("Clear"));
    Label13->setText(QStringLiteral("Sample"));
    const std::pair<QToolButton*, const char*> balk[] = {
        {inforbutton, "Info"}, {okbtn, "Close"},   {BitBtn11, "Help"},  {BitBtn5, "Output"}, {wordbutton, "Word"},
        {BitBtn10, "Info"},    {BitBtn8, "Close"}, {BitBtn9, "Output"}, {helpbtn, "Help"},   {BitBtn12, "Word"},
    };
    for (const auto& [k, t] : balk) {
        k->setText(QString::fromLatin1(t));
        k->setToolTip(QString::fromLatin1(t));
    }
    editorbutton->setText(QStringLiteral("Lesson"));
    SpeedButton1->setText(QStringLiteral("Lesson"));
    GroupBox3->setTitle(QStringLiteral("ANOVA Table"));
    GroupBox4->setTitle(QStringLiteral("Distribution of statistic (F-Distribution)"));
    CheckBox6->setText(QStringLiteral("Separators"));
    zettekstenpagina1();
}

void TsimanovaForm::legwaardenuit(QGroupBox* groep, const std::vector<std::pair<QLabel*, QLabel*>>& rijen,
                                  QLabel* mukop, QLabel* mu, QLabel* sigmakop, QLabel* sigma,
                                  const std::vector<QPushButton*>& knoppen)
{
    // Places everything by the size hints of the texts, so the texts must be set before the call.
    // It needs at least two rows, for mu and sigma, and at least one button.
    const int marge = 8, boven = groep->fontMetrics().height() + 6;
    const auto maat = [](QLabel* l) { return l->sizeHint(); };
    int breedst = 0;
    for (const auto& [kop, waarde] : rijen)
        breedst = std::max(breedst, maat(kop).width());
    const int waardebreedte = rijen.front().second->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    // The numbers start 30 pixels after the widest caption: with a margin of 8 and a widest
    // caption of 120 that is 158.
    const int waardelinks = marge + breedst + 30;
    std::vector<int> ys;
    int y = boven;
    for (const auto& [kop, waarde] : rijen) {
        ys.push_back(y);
        kop->setGeometry(marge, y, maat(kop).width(), maat(kop).height());
        waarde->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The number gets the height of its caption, so beside a two-line caption it stands in the
        // vertical middle.
        waarde->setGeometry(waardelinks, y, waardebreedte, maat(kop).height());
        y += maat(kop).height() + 6;
    }
    const int kop = waardelinks + waardebreedte + 30;
    const int kopbreedte = std::max(maat(mukop).width(), maat(sigmakop).width());
    // Measured on a long sample number, so that the labels do not have to be placed again when mu
    // or sigma changes.
    const int getalbreedte = mu->fontMetrics().horizontalAdvance(QStringLiteral("-000000.000"));
    const int hoogte = maat(rijen.front().first).height();
    // Mu stands level with the first row and sigma with the second. Both take the height of the
    // first caption, so a taller second caption does not push sigma down.
    mukop->setGeometry(kop, ys[0], kopbreedte, hoogte);
    sigmakop->setGeometry(kop, ys[1], kopbreedte, hoogte);
    mu->setGeometry(kop + kopbreedte + 15, ys[0], getalbreedte, hoogte);
    sigma->setGeometry(kop + kopbreedte + 15, ys[1], getalbreedte, hoogte);
    // After the loop y lies below the last row, whatever the heights of the captions.
    const int yknop = y + 2;
    int x = marge;
    for (QPushButton* k : knoppen) {
        const QSize s = k->sizeHint();
        k->setGeometry(x, yknop, s.width(), s.height());
        x += s.width() + 6;
    }
    // The box is as wide as the longer of the button row and the number columns. It is fixed,
    // since without a layout it could not find its own size.
    groep->setFixedSize(std::max(x, kop + kopbreedte + 15 + getalbreedte) + marge,
                        yknop + knoppen.front()->sizeHint().height() + marge);
}

void TsimanovaForm::FormCreate()
{
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    PageControl1 = maak<QTabWidget>(this, "PageControl1");
    TabSheet2 = maak<QWidget>(PageControl1, "TabSheet2");
    TabSheet1 = maak<QWidget>(PageControl1, "TabSheet1");
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet1, QString());
    hoofd->addWidget(PageControl1);
    maakpagina0();
    maakpagina1();
    // The texts come before legwaardenuit, which measures them; with empty labels the columns
    // would collapse onto each other.
    zetteksten();
    legwaardenuit(GroupBox10, {{Label1, Label9}, {Label3, Label10}}, Label4, Label6, Label14, Label7,
                  {BitBtn3, BitBtn4, Button3});
    // Both separators start at the F value 3; dragging replaces it with the value under the
    // pointer.
    schuif1.waarde = 3.0L;
    schuif2.waarde = 3.0L;
    {
        // Choosing the first entry here is part of the set-up and must not reach a change handler
        // as if the user had done it.
        const QSignalBlocker stil(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }
    // Gives the distribution valid degrees of freedom until the first drawing replaces it by that
    // of the model.
    fverdeling = fverdelingvan(1, 1);

    Timer1 = new QTimer(this);
    // While Run is on, one new sample is taken per second.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    stootklok = new QTimer(this);
    // An interval of zero fires each time the event loop has dealt with its pending events, so
    // slices follow each other without a pause while input is still handled.
    stootklok->setInterval(0);
    connect(stootklok, &QTimer::timeout, this, [this] { stootstap(); });

    for (QPushButton* k : {BitBtn1, Button4, Button5})
        connect(k, &QPushButton::clicked, this, [this, k] { BitBtn1Click(k->property("Tag").toInt()); });
    // toggled also reports changes made by code, which is why stoptimer blocks the signal when it
    // releases the button.
    connect(SpeedButton2, &QToolButton::toggled, this, [this] { SpeedButton2Click(); });
    connect(wisbutton, &QPushButton::clicked, this, [this] { wisbuttonClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    for (tupdown* k : groepknoppen)
        connect(k, &tupdown::geklikt, this, [this](int tag, bool r) { UpDown1Click(tag, r); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    for (QToolButton* k : {wordbutton, BitBtn12})
        connect(k, &QToolButton::clicked, this, [this] { wordbuttonClick(); });
    for (QToolButton* k : {BitBtn5, BitBtn9})
        connect(k, &QToolButton::clicked, this, [this] { BitBtn5Click(); });
    for (QToolButton* k : {BitBtn11, helpbtn})
        connect(k, &QToolButton::clicked, this, [this] { helpbtnClick(); });
    for (QToolButton* k : {inforbutton, BitBtn10})
        connect(k, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    for (QToolButton* k : {okbtn, BitBtn8})
        connect(k, &QToolButton::clicked, this, [this] { accept(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { tekenanovas(); });

    // From here on the boxes can redraw themselves when they are resized or shown; before this
    // their callbacks are empty.
    PaintBox1->opnieuw = [this] { tekenanova1(); };
    PaintBox2->opnieuw = [this] { tekenanovas(); };
    PaintBox2->muisneer = [this](QMouseEvent* e) { PaintBox2MouseDown(e->position().toPoint().x()); };
    PaintBox2->muisbeweeg = [this](QMouseEvent* e) { PaintBox2MouseMove(e->position().toPoint().x()); };
    PaintBox2->muisop = [this](QMouseEvent*) { schuifloslaten(); };
    PaintBox1->muisbeweeg = [this](QMouseEvent*) { PaintBox1->unsetCursor(); };
    // A release over the page control ends a drag as well.
    PageControl1->installEventFilter(this);
    verbindpagina1();
}

void TsimanovaForm::prepareform()
{
    koppeleditorknoppen(editorbutton, SpeedButton1);
    sim.prepareer();
}

void TsimanovaForm::toonpagina(int pagina)
{
    {
        // Without the blocker a change of tab would run PageControl1Change, which shows the page
        // as well and would stop the run timer. Any page number other than 0 selects the second
        // tab.
        const QSignalBlocker stil(PageControl1);
        PageControl1->setCurrentIndex(pagina == 0 ? 0 : 1);
    }
    if (pagina == 0)
        toonanova1();
    else
        toontwoanova();
}

// --- One factor ---

void TsimanovaForm::toonanova1()
{
    t_anova& m = sim.model1();
    // Comes first, because vulgrid below reads the table from the same model.
    berekenpwaarde(m);
    // Must precede the loop below: setParent hides a widget, so buttons taken back from the other
    // page need setVisible afterwards. With 3 groups, buttons 1 to 3 show and the other seven are
    // hidden.
    zetknoppenop(PaintBox1);
    for (int i = 0; i < 10; ++i)
        groepknoppen[static_cast<std::size_t>(i)]->setVisible(i < m.groepen);
    // The buttons for the separate cells have no place on this page, so they are hidden whatever
    // the other page left visible.
    for (auto& rij : celknoppen)
        for (tupdown* k : rij)
            k->hide();
    Label9->setText(QString::number(m.groepen));
    Label10->setText(QString::number(m.pergroep));
    Label6->setText(geefgetal(-1, m.mu));
    Label7->setText(geefgetal(-1, m.sigma));
    Label17->setText(QString::number(sim.uitkomsten1.size()));
    vulgrid();
    tekenanova1();
    // Drawn last, so the F panel is what uitvoerbeeld holds and what the output button shows after
    // a refresh.
    tekenanovas();
}

void TsimanovaForm::vulgrid()
{
    const t_anova& m = sim.model1();
    // The last argument is false for the table on screen and true where wordbuttonClick fills the
    // table for Word.
    vulanovagrid(DrawGrid1, 4, [&m](int k, int r) { return geefcel1(m, k, r, false); });
}

void TsimanovaForm::zetknoppenop(QWidget* beeld)
{
    // Buttons already on the right picture are left alone, since a needless setParent would hide
    // them and make them flicker.
    for (tupdown* k : groepknoppen)
        if (k->parentWidget() != beeld)
            k->setParent(beeld);
}

void TsimanovaForm::maakanova(std::int32_t aantal)
{
    if (stootbezig())
        return;
    // The product is taken in 64 bits, so a large request cannot overflow. With 300 observations
    // in total, 100 samples make 30 000 and are drawn at once; 1000 samples make 300 000 and
    // become a burst.
    if (aantal * static_cast<std::int64_t>(sim.model1().totaal) > stootgrens) {
        stootbegin(0, aantal);
        return;
    }
    sim.maakanova(aantal);
    toonanova1();
}

void TsimanovaForm::maaktwoanova(std::int32_t aantal)
{
    if (stootbezig())
        return;
    // The same limit as for one factor, with the observations of the two-factor model; the page
    // number 1 tells stootstap which model to draw for.
    if (aantal * static_cast<std::int64_t>(sim.model2().totaal) > stootgrens) {
        stootbegin(1, aantal);
        return;
    }
    sim.maaktwoanova(aantal);
    toontwoanova();
}

void TsimanovaForm::stootbegin(int pagina, std::int32_t aantal)
{
    // The page is remembered because the user can change tab during the burst, while the remaining
    // samples belong to the model it began with.
    stootpagina_ = pagina;
    stootresterend_ = aantal;
    // Override cursors are stacked in Qt, so each one set here needs exactly one restore, which
    // stootstoppen does.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zetbediening();
    stootklok->start();
}

void TsimanovaForm::stootstap()
{
    // The clock is read before each sample and starts near zero, so a slice normally makes
    // progress even when a single sample takes longer than the slice.
    QElapsedTimer klok;
    klok.start();
    while (stootresterend_ > 0 && klok.elapsed() < stootplak) {
        // Goes straight to sim and not through the form's own methods, which would redraw after
        // each sample.
        if (stootpagina_ == 0)
            sim.maakanova(1);
        else
            sim.maaktwoanova(1);
        --stootresterend_;
    }
    if (stootresterend_ == 0)
        stootstoppen();
}

void TsimanovaForm::stootstoppen()
{
    // Both the tab change and closing call this without knowing whether a burst runs. Returning
    // here keeps them from restoring a cursor that was not set.
    if (!stootklok->isActive() && stootresterend_ == 0)
        return;
    stootklok->stop();
    // Stopping early gives up the samples not yet drawn; those already drawn stay in sim and are
    // shown below.
    stootresterend_ = 0;
    QApplication::restoreOverrideCursor();
    // Follows the stop and the reset of the counter, so the controls are judged on the ended burst
    // and become available again.
    zetbediening();
    // Shows the page the burst belonged to, not the current tab. After a change of tab
    // PageControl1Change shows the new page next and so takes the shared buttons back.
    if (stootpagina_ == 0)
        toonanova1();
    else
        toontwoanova();
}

void TsimanovaForm::zetbediening()
{
    // Covers the controls of both pages, because the tabs can still be switched while a burst
    // runs.
    const bool vrij = !stootbezig();
    for (QWidget* w :
         std::initializer_list<QWidget*>{BitBtn1, Button4, Button5, SpeedButton2, wisbutton, BitBtn3, BitBtn4, BitBtn2,
                                         Button1, Button6, SpeedButton3, wisbuttontwo, BitBtn6, BitBtn7, ComboBox2})
        w->setEnabled(vrij);
    for (tupdown* k : groepknoppen)
        k->setEnabled(vrij);
    for (auto& rij : celknoppen)
        for (tupdown* k : rij)
            k->setEnabled(vrij);
}

void TsimanovaForm::BitBtn1Click(std::int32_t tag)
{
    maakanova(tag);
}

void TsimanovaForm::SpeedButton2Click()
{
    // Receives toggled, so this follows the new state of the button: pressed starts the timer,
    // released stops it.
    if (SpeedButton2->isChecked())
        Timer1->start();
    else
        Timer1->stop();
}

void TsimanovaForm::Timer1Timer()
{
    if (stootbezig())
        return; // the burst redraws once at its end
    // One timer serves the Run buttons of both pages; the tab in front decides which model gets
    // the sample.
    if (PageControl1->currentIndex() == 0)
        maakanova(1);
    else
        maaktwoanova(1);
}

void TsimanovaForm::stoptimer()
{
    Timer1->stop();
    for (QToolButton* k : {SpeedButton2, SpeedButton3}) {
        // The button is released without its signal, as the timer has been stopped already and no
        // handler needs to run.
        const QSignalBlocker stil(k);
        k->setChecked(false);
    }
}

void TsimanovaForm::wisbuttonClick()
{
    if (stootbezig())
        return;
    // After clearing, the run is stopped and then one new sample is taken, so the page has a fresh
    // result at once.
    sim.wis1();
    toonanova1();
    stoptimer();
    maakanova(1);
}

void TsimanovaForm::UpDown1Click(int tag, bool rechts)
{
    if (stootbezig())
        return;
    // The group buttons move between the two pages and keep the same tag, so the current tab has
    // to decide which model is shifted.
    if (PageControl1->currentIndex() == 0) {
        sim.verschuif(tag, rechts);
        toonanova1();
    } else {
        sim.verschuiftwee(tag, rechts);
        toontwoanova();
    }
}

void TsimanovaForm::BitBtn4Click()
{
    if (stootbezig())
        return;
    // Only the shifts are reset and the page is shown again; this method itself takes no new
    // sample.
    sim.verschuivingennul();
    toonanova1();
}

void TsimanovaForm::BitBtn3Click()
{
    if (stootbezig())
        return;
    // The dialog deletes itself when it closes.
    QPointer<Tanovasetupform> venster = new Tanovasetupform(sim, this);
    venster->prepareform();
    // The answer comes from the return value, because the dialog may no longer exist at this
    // point; the pointer must not be used after it.
    if (toonmodaal(*venster) == mrOk)
        toonanova1();
}

void TsimanovaForm::Button3Click()
{
    const t_anova& m = sim.model1();
    Tanovaformulesform venster(this);
    venster.soort = 1;
    // The sums of squares are passed as finished texts with four decimals, so the formula window
    // shows the values of the present sample.
    const auto getal = [](long double x) { return format(QStringLiteral("%.4f"), {x}); };
    venster.tekstssr = getal(m.sstussen);
    venster.tekstsst = getal(m.sstotaal);
    venster.tekstsse = getal(m.ssbinnen);
    toonmodaal(venster);
}

void TsimanovaForm::tekenanova1()
{
    // Size events can arrive before there is a model, and a box less than 2 pixels wide has no
    // room for a picture.
    if (!anovamodel || PaintBox1->width() < 2)
        return;
    // The qualified name calls the free drawing function; without pm:: the method would find
    // itself. It returns a band per group with the position for that group's button.
    const std::vector<tanova1band> banden = pm::tekenanova1(PaintBox1->beeld, PaintBox1->size(), sim.model1());
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    // Measured for the picture itself, so the height fits the resolution of the image and not that
    // of the screen.
    letterhoogte = QFontMetrics(f, &PaintBox1->beeld).height();
    // The buttons are moved at each drawing, as the bands shift with the size of the box. The
    // double limit stops at the shorter of the two lists.
    for (std::size_t g = 0; g < banden.size() && g < groepknoppen.size(); ++g)
        groepknoppen[g]->move(banden[g].knop);
    // QImage shares its pixels until one of the copies is changed, so keeping the last picture for
    // the output button costs little.
    uitvoerbeeld = PaintBox1->beeld;
    PaintBox1->update();
}

void TsimanovaForm::tekenanovas()
{
    if (!anovamodel || PaintBox2->width() < 2)
        return;
    // Calculated anew at each drawing because the other page overwrites the same member.
    fverdeling = fverdelingvan(sim.model1());
    Label12->setText(fverdeling.parameters());
    // The panel returned is kept, as the mouse handlers need it to turn a pixel into an F value. A
    // null slider draws none, which is the case when the box is unchecked or the other tab is in
    // front.
    fpaneel1 = tekenfpaneel(PaintBox2->beeld, PaintBox2->size(), sim.uitkomsten1, sim.fmaximum, fverdeling,
                            CheckBox6->isChecked() && PageControl1->currentIndex() == 0 ? &schuif1 : nullptr);
    uitvoerbeeld = PaintBox2->beeld;
    PaintBox2->update();
}

// --- Two factors: the F panel ---

void TsimanovaForm::tekentwoanovas()
{
    if (!twoanovamodel || PaintBox3->width() < 2)
        return;
    const t_twoanova& m = sim.model2();
    // Degrees of freedom for rows, columns and interaction, with sim.effect as index from 0 to 2.
    // With 3 rows, 4 columns and 5 per cell they are 2, 3 and 6, against 12 * 4 = 48 within the
    // cells.
    const std::int32_t df[] = {m.rijen - 1, m.kolommen - 1, (m.rijen - 1) * (m.kolommen - 1)};
    const int e = sim.effect;
    fverdeling = fverdelingvan(df[e], m.rijen * m.kolommen * (m.percel - 1));
    Label24->setText(fverdeling.parameters());
    fpaneel2 = tekenfpaneel(PaintBox3->beeld, PaintBox3->size(), sim.uitkomsten2, sim.fmaximum, fverdeling,
                            CheckBox3->isChecked() && PageControl1->currentIndex() == 1 ? &schuif2 : nullptr);
    uitvoerbeeld = PaintBox3->beeld;
    PaintBox3->update();
}

// --- Shared ---

void TsimanovaForm::PageControl1Change()
{
    // Ends the burst first, because that still shows the page it belonged to; the page now in
    // front is drawn after it and has the last word.
    stootstoppen();
    if (PageControl1->currentIndex() == 0)
        toonanova1();
    else
        toontwoanova();
    // A run does not carry over to the other tab; its Run button has to be pressed again.
    stoptimer();
}

void TsimanovaForm::wordbuttonClick()
{
    const int pagina = PageControl1->currentIndex();
    // Made at first use and kept in a variable that is not local to this method, so later output
    // finds the same one.
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    // Title, table and pictures go in this order, and a step that reports failure ends the output
    // there.
    if (!woordform->lijstnaarword({QString(), windowTitle(), PageControl1->tabText(pagina)}))
        return;
    // The table for one factor has 4 rows, the one for two factors 6, both including the header.
    const int rijen = pagina == 0 ? 4 : 6;
    ttabel t(rijen, 6);
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < 6; ++k) {
            tinfo& c = t.cel(r, k);
            c.tekst = pagina == 0 ? geefcel1(sim.model1(), k, r, true) : geefcel2(sim.model2(), k, r, true);
            // Here the first column is left-aligned in the header row too, while vulanovagrid
            // centres the entire header on screen.
            c.uitlijning = k == 0 ? uitlijninglinks : r == 0 ? uitlijninggecentreerd : uitlijningrechts;
        }
    if (!t.naarword())
        return;
    if (pagina == 0) {
        // Drawn again just before it is sent, so the picture agrees with the present model and
        // size.
        tekenanova1();
        woordform->plaatjenaarword(PaintBox1->beeld);
        return;
    }
    tekentwoanova();
    if (!woordform->plaatjenaarword(PaintBox5->beeld))
        return;
    // The plot goes along also while "Draw means" hides it.
    const QSize maat = GroupBox6->isVisible() ? PaintBox6->size() : QSize(420, 300);
    pm::tekenmeans(PaintBox6->beeld, maat, sim.model2());
    uitvoerbeeld = PaintBox6->beeld;
    woordform->plaatjenaarword(PaintBox6->beeld);
}

void TsimanovaForm::BitBtn5Click()
{
    // Shows whatever was drawn last, on either page; before the first drawing the image is null
    // and the button does nothing.
    if (!uitvoerbeeld.isNull())
        toonuitvoerbeeld(uitvoerbeeld);
}

void TsimanovaForm::helpbtnClick()
{
    toonhulp(helpcontext);
}

void TsimanovaForm::inforbuttonClick()
{
    // The three balloons are made together at first use, so testing one stands for all. The
    // connection is made in the same block and therefore exists only once.
    if (!shintalgemeen) {
        shintalgemeen = new tballonhint(this);
        shintalgemeen->setObjectName(QStringLiteral("shintalgemeen"));
        shinttabel = new tballonhint(this);
        shinttabel->setObjectName(QStringLiteral("shinttabel"));
        shintbutton = new tballonhint(this);
        shintbutton->setObjectName(QStringLiteral("shintbutton"));
        connect(shintalgemeen, &tballonhint::gesloten, this, [this] {
            for (tballonhint* h : {shinttabel, shintbutton})
                if (h->isVisible())
                    h->close();
        });
    }
    shintalgemeen->toon(
        QStringLiteral(
            "Analysis of Variance investigates wether the differences between the groups are larger than the "
            "differences within the group.\nEach group has the same number of observations.\nEach observation "
            "is drawn from a normal distribution. The shifts are added to this number.\nThen the sum of "
            "squares is calculated for the ANOVA table.\nWith the \"spin\" buttons all the observations of "
            "one group can be changed by the same amount."),
        QPoint(300, 400));
    // Both balloons point at widgets, and those must be the ones on the visible page.
    const bool een = PageControl1->currentIndex() == 0;
    shinttabel->toonbij(
        QStringLiteral("Changing with the \"spin\" buttons changes the sums of squares of the groups, but "
                       "does not change the sum of squares within the group."),
        een ? DrawGrid1 : DrawGrid2);
    shintbutton->toonbij(QStringLiteral("Random numbers are drawn again. The shifts remain the same."),
                         een ? BitBtn1 : BitBtn2);
}

// --- The sliders ---

void TsimanovaForm::PaintBox2MouseDown(int x)
{
    // A press starts a drag only when the separators are shown and x lies on the slider; otherwise
    // the pointer is cleared, and moves merely adjust the cursor.
    gesleepteschuif = CheckBox6->isChecked() && opschuif(schuif1, x) ? &schuif1 : nullptr;
}

void TsimanovaForm::PaintBox2MouseMove(int x)
{
    if (gesleepteschuif == &schuif1) {
        // The conversion uses the panel of the latest drawing, so the redraw that follows keeps
        // the next move in step with the axis on screen.
        schuif1.waarde = fvanpixel(fpaneel1, x);
        // Redrawing at each move lets the separator follow the pointer.
        tekenanovas();
    } else if (!gesleepteschuif) {
        if (CheckBox6->isChecked() && opschuif(schuif1, x))
            PaintBox2->setCursor(Qt::PointingHandCursor);
        else
            PaintBox2->unsetCursor();
    }
}

void TsimanovaForm::PaintBox3MouseDown(int x)
{
    // The counterpart for the second page, with its own check box and slider; gesleepteschuif is
    // shared, so at most one slider is dragged at a time.
    gesleepteschuif = CheckBox3->isChecked() && opschuif(schuif2, x) ? &schuif2 : nullptr;
}

void TsimanovaForm::PaintBox3MouseMove(int x)
{
    if (gesleepteschuif == &schuif2) {
        // Takes fpaneel2, since the axis of this page can differ from that of the first.
        schuif2.waarde = fvanpixel(fpaneel2, x);
        tekentwoanovas();
    } else if (!gesleepteschuif) {
        if (CheckBox3->isChecked() && opschuif(schuif2, x))
            PaintBox3->setCursor(Qt::PointingHandCursor);
        else
            PaintBox3->unsetCursor();
    }
}

void TsimanovaForm::schuifloslaten()
{
    gesleepteschuif = nullptr;
}

bool TsimanovaForm::eventFilter(QObject* object, QEvent* event)
{
    // The event is only observed: the base class still gets it and decides on the result, so the
    // page control handles the release as usual.
    if (object == PageControl1 && event->type() == QEvent::MouseButtonRelease)
        schuifloslaten();
    return TshoweditForm::eventFilter(object, event);
}

void TsimanovaForm::done(int result)
{
    // Before the window goes, the burst has to give back its override cursor; otherwise the wait
    // cursor would remain over the whole application. The slider is let go as well, so a later
    // showing does not start in the middle of a drag.
    stootstoppen();
    stoptimer();
    gesleepteschuif = nullptr;
    FormClose();
    TshoweditForm::done(result);
}

} // namespace pm
