/*
 * Builds and drives a window that draws samples from a two-coloured population and shows the
 * sample, the distribution of the results, the confidence intervals and a hypothesis test. The
 * constructor builds the controls; prepareform must follow, because the handlers work on the
 * settings it loads or creates. The settings, the model and the limits in grenzen are shared by
 * the handlers, and the flag ingesteld keeps control changes made by the code from being taken for
 * the user's. In a run Timer1 starts samples, Timer2 draws the members of one, and Timer3 lets its
 * result fall into the distribution.
 */
#include "sampling/gui/samplingprop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/gui/maakwidget.h"
#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "platform/random.h"
#include "platform/symbolfont.h"
#include "sampling/gui/samplingvenster.h"

namespace pm {

namespace {

constexpr std::int32_t hulpcontext = 1590;
// Stands in a label whose value is hidden or not yet computed.
const QString drie = QStringLiteral("...");


} // namespace

// The grid keeps a reference to the window and reads its model at painting time. It holds no copy
// of the population, so after a change in the model an update() is enough to show it.
tpropraster::tpropraster(TsamplingpropForm& venster, QWidget* ouder) : QWidget(ouder), venster_(venster) {}

// Changes the shape of the grid, not its contents: members are found by row and column, so another
// column count wraps the same population differently. The explicit update() is needed because an
// unchanged size gives no resize and so no repaint.
void tpropraster::zetafmeting(std::int32_t k, std::int32_t r)
{
    kolommen = k;
    rijen = r;
    // An empty population has zero rows; the lower bound of 1 keeps the widget from getting a zero
    // size.
    setFixedSize(std::max(1, k * cel), std::max(1, r * cel));
    update();
}

// Paints the population row by row. With 40 columns, row 2 and column 5 show member 2 * 40 + 5 =
// 85. Both populatie and getrokkenleden must hold at least n entries, since the test against n is
// the one bound checked before indexing.
void tpropraster::teken(QPainter& p) const
{
    const auto& m = venster_.model;
    const std::int32_t n = m.n;
    p.fillRect(QRect(0, 0, width(), height()), Qt::white);
    for (std::int32_t r = 0; r < rijen; ++r)
        for (std::int32_t k = 0; k < kolommen; ++k) {
            // The product is taken in 64 bits so that it cannot overflow before it is compared
            // with n. Positions past the last member, in the unfilled part of the last row, stay
            // white.
            const std::int64_t i = static_cast<std::int64_t>(r) * kolommen + k;
            if (i >= n)
                continue;
            const QRect celvak(k * cel, r * cel, cel - 1, cel - 1);
            const bool getrokken = m.getrokkenleden[static_cast<std::size_t>(i)] != 0;
            const bool blauw = m.populatie[static_cast<std::size_t>(i)] != 0;
            // The square is three pixels smaller on every side than its cell, so a cell filled
            // with kleurgetrokken stays visible as a frame around it.
            const QRect vierkant = celvak.adjusted(3, 3, -3, -3);
            QColor kleur;
            // With the population hidden, a member shows its colour once it has been drawn and is
            // grey before that. With the population shown, all members have their colour, and the
            // drawn ones need the extra frame to stand out.
            if (venster_.toonpopulatie() || getrokken) {
                if (venster_.toonpopulatie() && getrokken)
                    p.fillRect(celvak, tcolorToQColor(venster_.kleurgetrokken));
                kleur = tcolorToQColor(blauw ? venster_.kleurblauw : venster_.kleurroze);
            } else {
                kleur = tcolorToQColor(0xEFEFEF);
            }
            p.fillRect(vierkant, kleur);
        }
}

void tpropraster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    teken(p);
}

TsamplingpropForm::TsamplingpropForm(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("samplingpropform"));
    setWindowTitle(QStringLiteral("Sampling for proportion"));
    FormCreate();
    // The maximized flag is added to the present state. The size set in FormCreate remains the one
    // the window returns to when it is no longer maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
}

TsamplingpropForm::~TsamplingpropForm() = default;

// Creates the widgets of the three rows, then the timers, and connects the signals last, so that
// giving the controls their ranges and items here calls no handler. The widgets belong to their Qt
// parents; the members are plain handles to them.
void TsamplingpropForm::maakbesturing()
{
    // Row 1: the population.
    Panel1 = maak<QWidget>(this, "Panel1");
    auto* r1 = new QHBoxLayout(Panel1);
    r1->setContentsMargins(0, 0, 0, 0);
    auto* popgroep = maak<QGroupBox>(Panel1, "LMDGroupBox3");
    popgroep->setTitle(QStringLiteral("Populatie"));
    popgroep->setFixedWidth(185);
    // The column is too narrow for a caption beside a seven-digit spin box: the box goes below it.
    auto* pg = new QGridLayout(popgroep);
    pg->setVerticalSpacing(2);
    pg->addWidget(new QLabel(QStringLiteral("Omvang populatie"), popgroep), 0, 0, 1, 2);
    LMDSpinEdit4 = maak<QSpinBox>(popgroep, "LMDSpinEdit4");
    LMDSpinEdit4->setRange(0, 1000000);
    pg->addWidget(LMDSpinEdit4, 1, 0, 1, 2);
    pg->addWidget(new QLabel(QStringLiteral("Percentage Blauw"), popgroep), 2, 0);
    Label5 = label(popgroep, "Label5", drie);
    pg->addWidget(Label5, 2, 1);
    pg->addWidget(new QLabel(QStringLiteral("Percentage Paars"), popgroep), 3, 0);
    Label6 = label(popgroep, "Label6", drie);
    pg->addWidget(Label6, 3, 1);
    pg->setColumnStretch(0, 1);
    TrackBar1 = maak<QSlider>(popgroep, "TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setRange(0, 100);
    pg->addWidget(TrackBar1, 4, 0, 1, 2);
    pg->setRowStretch(5, 1);
    Button4 = maak<QPushButton>(popgroep, "Button4");
    Button4->setText(QStringLiteral("Verberg populatie"));
    pg->addWidget(Button4, 6, 0, 1, 2);
    r1->addWidget(popgroep);

    auto* strook = maak<QWidget>(Panel1, "Panel4");
    // A plain child widget does not paint its own background unless this is on; without it the
    // white in the palette would have no effect.
    strook->setAutoFillBackground(true);
    QPalette wit = strook->palette();
    wit.setColor(QPalette::Window, Qt::white);
    strook->setPalette(wit);
    auto* sv = new QVBoxLayout(strook);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(0);
    PaintBox1 = maak<tbeeldvak>(strook, "PaintBox1");
    PaintBox1->setFixedHeight(30);
    PaintBox1->installEventFilter(this);
    sv->addWidget(PaintBox1);
    rastervak = maak<QScrollArea>(strook, "rastervak");
    rastervak->setFrameShape(QFrame::NoFrame);
    // The scroll bar always takes its place, so that the visible columns do not change with it.
    rastervak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rastervak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1 = new tpropraster(*this, rastervak);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    rastervak->setWidget(DrawGrid1);
    // The grid keeps the fixed size that zetafmeting computes from its rows and columns, and the
    // area scrolls over it. A resizable widget would be fitted to the viewport instead.
    rastervak->setWidgetResizable(false);
    sv->addWidget(rastervak, 1);
    r1->addWidget(strook, 1);

    auto* rechts1 = maak<QWidget>(Panel1, "Panel5");
    rechts1->setFixedWidth(227);
    auto* rv = new QVBoxLayout(rechts1);
    // The buttons show their words: two rows keep each whole in the narrow column.
    auto* balk = new QGridLayout;
    balk->setSpacing(2);
    BitBtn9 = knop(rechts1, "BitBtn9", QStringLiteral("Openen"));
    BitBtn10 = knop(rechts1, "BitBtn10", QStringLiteral("Opslaan"));
    BitBtn4 = knop(rechts1, "BitBtn4", QStringLiteral("Uitvoer naar printer, bestand of klembord"));
    inforbutton = knop(rechts1, "inforbutton", QStringLiteral("Info"));
    editorbutton = knop(rechts1, "editorbutton", QStringLiteral("Lesson"));
    infobutton = knop(rechts1, "infobutton", QStringLiteral("Help"));
    okbtn = knop(rechts1, "okbtn", QStringLiteral("Sluiten"));
    BitBtn4->setText(QStringLiteral("Uitvoer"));
    // plek counts the buttons and gives their place, four to a row: the seventh has plek 6 and
    // goes to row 1, column 2.
    int plek = 0;
    for (QToolButton* k : {BitBtn9, BitBtn10, BitBtn4, inforbutton, editorbutton, infobutton, okbtn}) {
        k->setToolButtonStyle(Qt::ToolButtonTextOnly);
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        balk->addWidget(k, plek / 4, plek % 4);
        ++plek;
    }
    rv->addLayout(balk);
    rv->addWidget(new QLabel(QStringLiteral("Clustering"), rechts1));
    TrackBar2 = maak<QSlider>(rechts1, "TrackBar2");
    TrackBar2->setOrientation(Qt::Horizontal);
    TrackBar2->setRange(0, 5);
    rv->addWidget(TrackBar2);
    Button1 = maak<QPushButton>(rechts1, "Button1");
    Button1->setText(QStringLiteral("Nieuwe populatie"));
    Button2 = maak<QPushButton>(rechts1, "Button2");
    Button2->setText(QStringLiteral("Nieuw percentage"));
    rv->addWidget(Button1);
    rv->addWidget(Button2);
    rv->addStretch();
    r1->addWidget(rechts1);

    // Row 2: the sample.
    Panel2 = maak<QWidget>(this, "Panel2");
    auto* r2 = new QHBoxLayout(Panel2);
    r2->setContentsMargins(0, 0, 0, 0);
    auto* stgroep = maak<QGroupBox>(Panel2, "LMDGroupBox2");
    stgroep->setTitle(QStringLiteral("Steekproef"));
    stgroep->setFixedWidth(185);
    auto* sg = new QGridLayout(stgroep);
    sg->addWidget(new QLabel(QStringLiteral("Omvang"), stgroep), 0, 0);
    LMDSpinEdit5 = maak<QSpinBox>(stgroep, "LMDSpinEdit5");
    LMDSpinEdit5->setRange(1, 10000);
    sg->addWidget(LMDSpinEdit5, 0, 1);
    auto* knoppen = new QHBoxLayout;
    Startbutton = knop(stgroep, "Startbutton", QStringLiteral("Start"));
    onderbrbutton = knop(stgroep, "onderbrbutton", QStringLiteral("Onderbreken"));
    doorgaanbutton = knop(stgroep, "doorgaanbutton", QStringLiteral("Doorgaan"));
    const char* snelnamen[] = {"SpeedButton0", "SpeedButton1", "SpeedButton2"};
    const char* snelhints[] = {"Stap", "Normaal", "Snel"};
    // A button group is exclusive by default, so checking one speed releases the other. The
    // position in SpeedButton is also the value stored in snelheid: 0 steps by hand, 1 runs with
    // animation, 2 runs without.
    auto* snelgroep = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        SpeedButton[static_cast<std::size_t>(i)] = knop(stgroep, snelnamen[i], QString::fromLatin1(snelhints[i]));
        SpeedButton[static_cast<std::size_t>(i)]->setCheckable(true);
        snelgroep->addButton(SpeedButton[static_cast<std::size_t>(i)], i);
    }
    Stopbutton = knop(stgroep, "Stopbutton", QStringLiteral("Stop"));
    for (QToolButton* k :
         {Startbutton, onderbrbutton, doorgaanbutton, SpeedButton[0], SpeedButton[1], SpeedButton[2], Stopbutton}) {
        k->setText(k->text().left(2));
        knoppen->addWidget(k);
    }
    sg->addLayout(knoppen, 1, 0, 1, 2);
    Button3 = maak<QPushButton>(stgroep, "Button3");
    Button3->setText(QStringLiteral("Turbo 1000"));
    sg->addWidget(Button3, 2, 0, 1, 2);
    Label44 = label(stgroep, "Label44", QStringLiteral("Steekproefnummer"));
    Label42 = label(stgroep, "Label42");
    QFont groot = Label42->font();
    groot.setPointSize(16);
    groot.setBold(true);
    Label42->setFont(groot);
    // Empty until a run starts, yet its row keeps the height of the number.
    Label42->setMinimumHeight(QFontMetrics(groot).height());
    Label42->setStyleSheet(QStringLiteral("color: red"));
    // The large number stands below its caption: beside it the caption would be cut.
    sg->addWidget(Label44, 3, 0, 1, 2);
    sg->addWidget(Label42, 4, 0, 1, 2);
    sg->setRowStretch(5, 1);
    Button5 = maak<QPushButton>(stgroep, "Button5");
    sg->addWidget(Button5, 6, 0, 1, 2);
    r2->addWidget(stgroep);
    PaintBox2 = maak<tbeeldvak>(Panel2, "PaintBox2");
    r2->addWidget(PaintBox2, 1);
    auto* rechts2 = maak<QWidget>(Panel2, "Panel6");
    rechts2->setFixedWidth(227);
    auto* r2v = new QVBoxLayout(rechts2);
    // The two radio buttons share a parent and therefore exclude each other. The run reads its
    // method from zonderteruglegging1 through zonderterug().
    metteruglegging1 = maak<QRadioButton>(rechts2, "metteruglegging1");
    metteruglegging1->setText(QStringLiteral("Met terugleggen"));
    metteruglegging1->setChecked(true);
    zonderteruglegging1 = maak<QRadioButton>(rechts2, "zonderteruglegging1");
    zonderteruglegging1->setText(QStringLiteral("Zonder terugleggen"));
    r2v->addWidget(metteruglegging1);
    r2v->addWidget(zonderteruglegging1);
    auto* kg = maak<QGroupBox>(rechts2, "LMDGroupBox4");
    kg->setTitle(QStringLiteral("Kentallen steekproef"));
    auto* kgl = new QGridLayout(kg);
    kgl->addWidget(new QLabel(QStringLiteral("Aantal"), kg), 0, 0);
    Label64 = label(kg, "Label64");
    kgl->addWidget(Label64, 0, 1);
    kgl->addWidget(new QLabel(QStringLiteral("Aantal blauw"), kg), 1, 0);
    Label16 = label(kg, "Label16", drie);
    kgl->addWidget(Label16, 1, 1);
    kgl->addWidget(new QLabel(QStringLiteral("Proportie"), kg), 2, 0);
    Label28 = label(kg, "Label28", drie);
    kgl->addWidget(Label28, 2, 1);
    Label10 = label(kg, "Label10", QStringLiteral("p-waarde"));
    kgl->addWidget(Label10, 3, 0);
    Label11 = label(kg, "Label11", drie);
    kgl->addWidget(Label11, 3, 1);
    r2v->addWidget(kg);
    r2v->addStretch();
    r2->addWidget(rechts2);

    // Row 3: the notebook and its tab set.
    Panel3 = maak<QWidget>(this, "Panel3");
    auto* r3 = new QVBoxLayout(Panel3);
    r3->setContentsMargins(0, 0, 0, 0);
    r3->setSpacing(0);
    Notebook1 = maak<QStackedWidget>(Panel3, "Notebook1");
    r3->addWidget(Notebook1, 1);
    TabSet1 = maak<QTabBar>(Panel3, "TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    // The order of the tabs must match the order in which the pages are added to Notebook1,
    // because toontabblad uses the tab index as the page index.
    for (const char* t : {"Verdeling", "Betrouwbaarheidsintervallen", "Hypothese toetsen"})
        TabSet1->addTab(QString::fromLatin1(t));
    r3->addWidget(TabSet1);

    // Page "Verdeling".
    auto* verdeling = maak<QWidget>(Notebook1, "verdeling");
    auto* vh = new QHBoxLayout(verdeling);
    vh->setContentsMargins(0, 0, 0, 0);
    auto* vg = maak<QGroupBox>(verdeling, "LMDGroupBox1");
    LMDGroupBox1 = vg;
    vg->setTitle(QStringLiteral("Verdeling van"));
    vg->setFixedWidth(185);
    auto* vgl = new QVBoxLayout(vg);
    ComboBox5 = maak<QComboBox>(vg, "ComboBox5");
    ComboBox5->addItems({QStringLiteral("Proportie blauw"), QStringLiteral("Aantal blauw")});
    LMDCheckBox1 = maak<QCheckBox>(vg, "LMDCheckBox1");
    LMDCheckBox1->setText(QStringLiteral("Inzoomen"));
    histogram = maak<QCheckBox>(vg, "histogram");
    histogram->setText(QStringLiteral("Histogram"));
    Checknormaal = maak<QCheckBox>(vg, "Checknormaal");
    Checknormaal->setText(QStringLiteral("Normale benadering"));
    // Hidden until volgendestap finds 250 samples in the model.
    Checknormaal->setVisible(false);
    CheckBox5 = maak<QCheckBox>(vg, "CheckBox5");
    CheckBox5->setText(QStringLiteral("Intervalschuiven"));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox5, LMDCheckBox1, histogram, Checknormaal, CheckBox5})
        vgl->addWidget(w);
    vgl->addStretch();
    Button6 = maak<QPushButton>(vg, "Button6");
    vgl->addWidget(Button6);
    vh->addWidget(vg);
    PaintBox3 = maak<tbeeldvak>(verdeling, "PaintBox3");
    // With tracking on, the box receives mouse moves without a pressed button too, and eventFilter
    // passes them all to PaintBox3MouseMove.
    PaintBox3->setMouseTracking(true);
    PaintBox3->installEventFilter(this);
    vh->addWidget(PaintBox3, 1);
    auto* sk = maak<QGroupBox>(verdeling, "Panel12");
    Panel12 = sk;
    sk->setTitle(QStringLiteral("Kentallen steekproeven"));
    sk->setFixedWidth(227);
    auto* skl = new QGridLayout(sk);
    // The three arrays run in parallel: caption, object name and the member that receives the
    // label. A new row needs an entry in each, and both the loop's bound and the stretch row below
    // it have to follow.
    const char* namen[] = {"Aantal", "Gemiddelde", "Standaarddeviatie", "Minimum", "Maximum"};
    const char* labelnamen[] = {"Label66", "Label38", "Label27", "Label21", "Label23"};
    QLabel** labels[] = {&Label66, &Label38, &Label27, &Label21, &Label23};
    for (int i = 0; i < 5; ++i) {
        skl->addWidget(new QLabel(QString::fromLatin1(namen[i]), sk), i, 0);
        *labels[i] = label(sk, labelnamen[i], drie);
        skl->addWidget(*labels[i], i, 1);
    }
    skl->setRowStretch(5, 1);
    vh->addWidget(sk);
    Notebook1->addWidget(verdeling);

    // Page "Betrouwbaarheidsintervallen".
    auto* intervallen = maak<QWidget>(Notebook1, "intervallen");
    auto* ih = new QHBoxLayout(intervallen);
    ih->setContentsMargins(0, 0, 0, 0);
    auto* ig = maak<QGroupBox>(intervallen, "GroupBox3");
    ig->setFixedWidth(185);
    auto* igl = new QGridLayout(ig);
    igl->addWidget(new QLabel(QStringLiteral("Betrouwbaarheid (%)"), ig), 0, 0, 1, 2);
    ComboBox3 = maak<QComboBox>(ig, "ComboBox3");
    igl->addWidget(ComboBox3, 1, 0, 1, 2);
    igl->addWidget(new QLabel(QStringLiteral("Aantal correct:"), ig), 2, 0);
    Label34 = label(ig, "Label34", drie);
    igl->addWidget(Label34, 2, 1);
    igl->addWidget(new QLabel(QStringLiteral("Percentage:"), ig), 3, 0);
    Label12 = label(ig, "Label12", drie);
    igl->addWidget(Label12, 3, 1);
    igl->setRowStretch(4, 1);
    ih->addWidget(ig);
    tabelvak = maak<QScrollArea>(intervallen, "tabelvak");
    DrawGrid2 = new tpropintervaltabel(*this, tabelvak);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    tabelvak->setWidget(DrawGrid2);
    ih->addWidget(tabelvak, 1);
    Notebook1->addWidget(intervallen);

    // Page "Hypothese toetsen".
    auto* hypothese = maak<QWidget>(Notebook1, "hypothese");
    auto* hh = new QHBoxLayout(hypothese);
    hh->setContentsMargins(0, 0, 0, 0);
    // The test's settings are taller than the row on a small screen: they scroll.
    auto* hgvak = maak<QScrollArea>(hypothese, "hypothesevak");
    hgvak->setFrameShape(QFrame::NoFrame);
    hgvak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hgvak->setWidgetResizable(true);
    auto* hg = maak<QGroupBox>(hgvak, "GroupBox2");
    hg->setTitle(QStringLiteral("Hypothese toetsen"));
    hg->setFixedWidth(185);
    hgvak->setWidget(hg);
    // The width is that of the group plus a vertical scroll bar, so that the bar, when it appears,
    // does not cover the controls.
    hgvak->setFixedWidth(185 + hgvak->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, hgvak));
    auto* hgl = new QGridLayout(hg);
    ComboBox1 = maak<QComboBox>(hg, "ComboBox1");
    ComboBox1->addItems({QStringLiteral("Binomiale toets"), QStringLiteral("z-toets")});
    hgl->addWidget(ComboBox1, 0, 0, 1, 2);
    hgl->addWidget(label(hg, "Label29", QStringLiteral("Nulhypothese")), 1, 0, 1, 2);
    hgl->addWidget(label(hg, "Label40", symbolToUnicode(QStringLiteral("p")) + QStringLiteral(">=")), 2, 0);
    RVSpinEdit1 = maak<tkansedit>(hg, "RVSpinEdit1");
    RVSpinEdit1->setRange(0, 1);
    RVSpinEdit1->setDecimals(3);
    RVSpinEdit1->setStep(0.01L);
    hgl->addWidget(RVSpinEdit1, 2, 1);
    hgl->addWidget(label(hg, "Label30", QStringLiteral("Significantieniveau (alfa)")), 3, 0, 1, 2);
    ComboBox2 = maak<QComboBox>(hg, "ComboBox2");
    // Being editable, the box can show a level that is not in its list: setCurrentText in
    // zetinstellingen then fills the edit field, where a fixed list would ignore an unknown text.
    ComboBox2->setEditable(true);
    ComboBox2->addItems({QStringLiteral("0.10"), QStringLiteral("0.05"), QStringLiteral("0.01"),
                         QStringLiteral("0.005"), QStringLiteral("0.001")});
    hgl->addWidget(ComboBox2, 4, 0, 1, 2);
    auto* toets = maak<QGroupBox>(hg, "RadioGroup3");
    RadioGroup3 = toets;
    toets->setTitle(QStringLiteral("Toets"));
    auto* tl = new QVBoxLayout(toets);
    for (const char* t : {"Linkszijdig", "Rechtszijdig", "Tweezijdig"}) {
        auto* r = new QRadioButton(QString::fromLatin1(t), toets);
        r->setChecked(QString::fromLatin1(t) == QStringLiteral("Tweezijdig"));
        tl->addWidget(r);
    }
    hgl->addWidget(toets, 5, 0, 1, 2);
    hgl->addWidget(label(hg, "Label13", QStringLiteral("Verwerpingsgebied")), 6, 0, 1, 2);
    auto* uit = maak<QGroupBox>(hg, "GroupBox1");
    uit->setTitle(QStringLiteral("Uitgevoerde toetsen"));
    auto* ul = new QGridLayout(uit);
    // The captions wrap beside their values.
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLabel(
            i == 0 ? QStringLiteral("Percentage verworpen") : QStringLiteral("Percentage niet verworpen"), uit);
        t->setWordWrap(true);
        ul->addWidget(t, i, 0);
    }
    Label37 = label(uit, "Label37", QStringLiteral("Label37"));
    ul->addWidget(Label37, 0, 1);
    Label39 = label(uit, "Label39", QStringLiteral("Label39"));
    ul->addWidget(Label39, 1, 1);
    ul->setColumnStretch(0, 1);
    hgl->addWidget(uit, 7, 0, 1, 2);
    hh->addWidget(hgvak);
    PaintBox4 = maak<tbeeldvak>(hypothese, "PaintBox4");
    PaintBox4->installEventFilter(this);
    hh->addWidget(PaintBox4, 1);
    Notebook1->addWidget(hypothese);

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    // The interval sets how often the picture is refreshed, not the speed of the animation. The
    // handlers compute positions from the time passed since starttijd, so a late tick skips ahead
    // and the movement does not slow down.
    Timer2->setInterval(35);
    Timer3 = new QTimer(this);
    Timer3->setInterval(35);
    PaintBox2->installEventFilter(this);

    // From here on a change of a control reaches its handler, whether the user or the code made
    // it. Handlers that would overwrite settings test ingesteld first.
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit4Change(); });
    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit5Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(hulpcontext); });
    connect(okbtn, &QToolButton::clicked, this, [this] { close(); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { startsimuleren(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { stopsimuleren(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // Pausing and continuing share one handler, which decides by the state in onderbroken.
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    for (int i = 0; i < 3; ++i)
        connect(SpeedButton[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { SpeedButtonClick(i); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [this] {
        if (ingesteld)
            tekensamples();
    });
    connect(TabSet1, &QTabBar::currentChanged, this, [this] {
        if (ingesteld)
            toontabblad();
    });
}

// Runs once from the constructor, before there are settings. ingesteld goes down first, so that
// handlers called during the construction return before they touch propinstellingen.
void TsamplingpropForm::FormCreate()
{
    ingesteld = false;
    maakbesturing();
    // The text size is measured on a small image, as no widget has been shown yet. tekenbreedte is
    // the average width of a digit, rounded down: six digits of 40 pixels together give 6.
    QImage maat(10, 10, QImage::Format_RGB32);
    {
        QPainter p(&maat);
        QFont f = QFont(QStringLiteral("Arial"));
        f.setPointSize(8);
        p.setFont(f);
        const QFontMetrics fm = p.fontMetrics();
        tekenhoogte = fm.height();
        tekenbreedte = fm.horizontalAdvance(QStringLiteral("123456")) / 6;
    }
    // The signals are already connected, and the first item added to an empty box makes it current
    // and would report a change.
    ComboBox3->blockSignals(true);
    vulniveaus(ComboBox3);
    ComboBox3->blockSignals(false);
    normaleverdeling.soort = verdelingsoort::normaal;
    normaleverdeling.reeel2 = 1;
    resize(1200, 800);
}

// Takes the settings from a start file if one is named, else keeps those already present, else
// creates new ones. A file that cannot be read is reported and the window still opens.
// zetinstellingen must come before the other two calls, which use the population and the tab it
// sets.
void TsamplingpropForm::prepareform()
{
    SpeedButton[static_cast<std::size_t>(snelheid)]->setChecked(true);
    koppeleditorknoppen(editorbutton);
    if (!startbestandsamplingprop.isEmpty()) {
        const QString naam = startbestandsamplingprop;
        // The name is copied and cleared before loading, so the same file is not loaded again at a
        // next call, even when reading it fails.
        startbestandsamplingprop.clear();
        tleesuitkomst uitkomst = tleesuitkomst::gelezen;
        auto nieuw = tprop::laadvanbestand(naam, uitkomst);
        if (!nieuw)
            meldmodelleesfout(naam, uitkomst);
        else
            propinstellingen = std::move(nieuw);
    }
    if (!propinstellingen)
        propinstellingen = tprop::create();
    zetinstellingen();
    maakschoon();
    toontabblad();
}

// Copies the settings to the controls, recomputes what is derived from them and draws a
// population. The confidence level follows from niveaukeuze, whatever value was in the settings.
// Earlier results are not cleared here: both callers do that afterwards with maakschoon.
void TsamplingpropForm::zetinstellingen()
{
    // Without this the first setValue would call its handler, which writes to the settings and
    // draws a population while the other controls still hold old values.
    ingesteld = false;
    tprop& s = *propinstellingen;
    // Rounding matters because 100 times a fraction can end just below a whole number: 28.9999
    // becomes 29, where a plain cast would give 28.
    TrackBar1->setValue(static_cast<int>(std::nearbyint(100 * s.proportie)));
    Button4->setText(s.toonpopulatie ? QStringLiteral("Hide population") : QStringLiteral("Show population"));
    TrackBar1->setVisible(s.toonpopulatie);
    Button5->setText(s.toonsteekproef ? QStringLiteral("Hide sample") : QStringLiteral("Show sample"));
    PaintBox2->setVisible(s.toonsteekproef);
    Button6->setText(s.toonverdeling ? QStringLiteral("Hide distribution") : QStringLiteral("Show distribution"));
    PaintBox3->setVisible(s.toonverdeling);
    LMDSpinEdit4->setValue(s.populatieomvang);
    LMDSpinEdit5->setValue(s.steekproefomvang);
    TrackBar2->setValue(s.clustering);
    ComboBox3->setCurrentIndex(s.niveaukeuze);
    s.betrouwbaarheidsniveau = niveauvanitem(s.niveaukeuze);
    // The limits depend on both the confidence level and the sample size, so the handlers of both
    // controls compute them again.
    grenzen = grenzentrouwbepalen(s.betrouwbaarheidsniveau, s.steekproefomvang);
    s.zfactor = grenzen.zfactor;
    TabSet1->setCurrentIndex(s.tabblad);
    RVSpinEdit1->setValue(s.nulhypothese);
    ComboBox2->setCurrentText(geefgetal(-1, s.alfa));
    ingesteld = true;
    trekpopulatie();
    toonpercentages();
    Label64->setText(QString::number(s.steekproefomvang));
}

// Draws a population from the present settings, laid out in as many whole columns as the viewport
// shows, with a minimum of five: room for 4.6 cells gives 4, raised to 5. The model and the grid
// get the same column count, since the clustering follows the columns. Results of the old
// population remain until maakschoon is called.
void TsamplingpropForm::trekpopulatie()
{
    const std::int32_t zichtbaar = rastervak->viewport()->width() / tpropraster::cel;
    const std::int32_t kolommen = std::max<std::int32_t>(5, zichtbaar);
    model.nieuwepopulatie(populatieomvang(), kolommen, propinstellingen->proportie, propinstellingen->clustering);
    DrawGrid1->zetafmeting(kolommen, rasterrijen(populatieomvang(), kolommen));
}

// Shows the proportion and its complement, for example 0.3 and 0.7. While the population is hidden
// both labels give nothing away, so Button4Click has to call this again after switching.
void TsamplingpropForm::toonpercentages()
{
    if (propinstellingen->toonpopulatie) {
        Label5->setText(format(QStringLiteral("%.2f"), {propinstellingen->proportie}));
        Label6->setText(format(QStringLiteral("%.2f"), {1 - propinstellingen->proportie}));
    } else {
        Label5->setText(drie);
        Label6->setText(drie);
    }
}

// Stores the chosen tab in the settings, so that it is saved with them, and refreshes the page
// that comes into view. The clamp covers an index of -1, which a tab bar without a current tab
// returns.
void TsamplingpropForm::toontabblad()
{
    const int t = std::clamp(TabSet1->currentIndex(), 0, 2);
    propinstellingen->tabblad = t;
    Notebook1->setCurrentIndex(t);
    Label10->setVisible(t == 1);
    Label11->setVisible(t == 1);
    if (t == 2)
        tekenhypo();
    else if (t == 0)
        tekensamples();
    else
        DrawGrid2->update();
}

void TsamplingpropForm::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

// Places the three panels by hand, as no layout holds them. The third takes what the division
// leaves: a height of 909 gives rows of 300, 300 and 309.
void TsamplingpropForm::FormResize()
{
    // A resize can arrive before maakbesturing has made the panels.
    if (!Panel1)
        return;
    const int rij = (height() - 9) / 3;
    Panel1->setGeometry(0, 0, width(), rij);
    Panel2->setGeometry(0, rij, width(), rij);
    Panel3->setGeometry(0, 2 * rij, width(), height() - 2 * rij);
    // The grid's columns and the table's width follow from the laid-out children.
    for (QWidget* w : {Panel1, Panel2, Panel3})
        w->layout()->activate();
    Notebook1->currentWidget()->layout()->activate();
    // The grid is wrapped to the new width while the population and the results stay, so resizing
    // during a run does not disturb it.
    if (propinstellingen && !model.populatie.empty()) {
        const std::int32_t kolommen = std::max<std::int32_t>(5, rastervak->viewport()->width() / tpropraster::cel);
        if (kolommen != DrawGrid1->kolommen)
            DrawGrid1->zetafmeting(kolommen, rasterrijen(populatieomvang(), kolommen));
    }
    if (DrawGrid2) {
        // The last column takes the width left between the two side groups. For a notebook of 1200
        // pixels that is 1200 - 185 - 227 - 20 = 768, and the table becomes 36 + 50 + 95 + 768 =
        // 949 wide. The minimum of 40 keeps the column from vanishing in a narrow window.
        const int rest = Notebook1->width() - LMDGroupBox1->width() - Panel12->width() - 20;
        DrawGrid2->breedten[3] = std::max(40, rest);
        DrawGrid2->setFixedSize(36 + 50 + 95 + DrawGrid2->breedten[3], 200 * 20);
    }
}

void TsamplingpropForm::showEvent(QShowEvent* event)
{
    TshoweditForm::showEvent(event);
    // The work below is done once, at the first show that finds settings present. A show before
    // prepareform leaves eerste_ set, so it is done at a later one.
    if (!eerste_ || !propinstellingen)
        return;
    eerste_ = false;
    // Each of the three equal rows keeps room for its controls.
    int rij = 0, breed = 0;
    for (QWidget* w : {Panel1, Panel2, Panel3}) {
        rij = std::max(rij, w->minimumSizeHint().height());
        breed = std::max(breed, w->minimumSizeHint().width());
    }
    // The 9 matches the 9 that FormResize subtracts: at the minimum height its division returns
    // exactly rij for the rows.
    setMinimumSize(breed, 3 * rij + 9);
    // The population was drawn before the grid had its width; its blocks follow the columns.
    FormResize();
    const std::int32_t kolommen = std::max<std::int32_t>(5, rastervak->viewport()->width() / tpropraster::cel);
    if (!bezig && kolommen != DrawGrid1->kolommen) {
        trekpopulatie();
        maakschoon();
    }
    tekenpopulatietitel();
}

// --- Controls ---

void TsamplingpropForm::LMDSpinEdit4Change()
{
    if (!ingesteld)
        return;
    propinstellingen->populatieomvang = LMDSpinEdit4->value();
    trekpopulatie();
    maakschoon();
}

// The population stays as it was, but samples of another size cannot share one distribution, so
// the results go. The limits are computed again for the new size.
void TsamplingpropForm::LMDSpinEdit5Change()
{
    if (!ingesteld)
        return;
    maakschoon();
    propinstellingen->steekproefomvang = LMDSpinEdit5->value();
    grenzen = grenzentrouwbepalen(propinstellingen->betrouwbaarheidsniveau, n());
    Label64->setText(QString::number(n()));
}

// The slider counts whole percentages and the settings a fraction: position 37 becomes 0.37. The
// labels, the population and the results all depend on it and follow in that order.
void TsamplingpropForm::TrackBar1Change()
{
    if (!ingesteld)
        return;
    propinstellingen->proportie = TrackBar1->value() / 100.0L;
    toonpercentages();
    trekpopulatie();
    maakschoon();
}

void TsamplingpropForm::TrackBar2Change()
{
    // The comparison avoids a new population, and the loss of all results, when the value is the
    // one already in use.
    if (!ingesteld || TrackBar2->value() == propinstellingen->clustering)
        return;
    propinstellingen->clustering = TrackBar2->value();
    trekpopulatie();
    maakschoon();
}

void TsamplingpropForm::Button1Click()
{
    trekpopulatie();
    maakschoon();
}

// Picks a random percentage: a uniform value of 0.734 gives position 73 and a proportion of 0.73.
// The slider is set with ingesteld down, so its handler does not draw a population as well. Doing
// the work here also covers a pick equal to the old position, for which the slider sends no
// signal.
void TsamplingpropForm::Button2Click()
{
    const int positie = static_cast<int>(std::trunc(100 * programRandom().uniform()));
    ingesteld = false;
    TrackBar1->setValue(positie);
    ingesteld = true;
    propinstellingen->proportie = positie / 100.0L;
    toonpercentages();
    trekpopulatie();
    maakschoon();
}

// Changes what is shown and leaves the population and the results alone, so it can be used during
// a run. The slider is hidden too, as its position would betray the proportion.
void TsamplingpropForm::Button4Click()
{
    tprop& s = *propinstellingen;
    s.toonpopulatie = !s.toonpopulatie;
    TrackBar1->setVisible(s.toonpopulatie);
    Button4->setText(s.toonpopulatie ? QStringLiteral("Hide population") : QStringLiteral("Show population"));
    toonpercentages();
    DrawGrid1->update();
}

void TsamplingpropForm::BitBtn9Click()
{
    QString naam;
    if (!openeigenbestand(naam, bestandsnaam_, QStringLiteral("prop"), QStringLiteral("*.prop|*.prop")))
        return;
    // The timers work on the settings and the model that are about to be replaced, so the run ends
    // before anything is loaded.
    if (bezig)
        stopsimuleren();
    bestandsnaam_ = naam;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tprop::laadvanbestand(naam, uitkomst);
    if (!nieuw) {
        // the settings in use stay, and so do the population and the results
        meldmodelleesfout(naam, uitkomst);
        return;
    }
    propinstellingen = std::move(nieuw);
    // The same order as in prepareform: controls and population, then the results, then the
    // visible page.
    zetinstellingen();
    maakschoon();
    toontabblad();
}

void TsamplingpropForm::BitBtn10Click()
{
    QString naam;
    if (!bewaareigenbestand(naam, bestandsnaam_, QStringLiteral("prop"), QStringLiteral("*.prop|*.prop"), false))
        return;
    // The extension is completed before the name is remembered, so the next dialog starts from the
    // name the file really has.
    naam = metstandaardextensie(naam, QStringLiteral("prop"));
    bestandsnaam_ = naam;
    propinstellingen->bewaar(naam);
}

void TsamplingpropForm::BitBtn4Click()
{
    toonvensterbeeld(*this);
}

void TsamplingpropForm::inforbuttonClick()
{
    // The balloons are made at the first click and used again at later ones.
    if (!shintalgemeen)
        shintalgemeen = new tballonhint(this);
    if (!shintomvang)
        shintomvang = new tballonhint(this);
    shintalgemeen->toon(QStringLiteral("Information about an unknown population you will obtain by using samples.\n"
                                       "This simulation shows how a sampling distribution is achieved."),
                        QPoint(50, 150));
    shintomvang->toonbij(QStringLiteral("Select the size and appearance of each sample."), LMDSpinEdit5);
}

// A new confidence level needs no new samples: the intervals of the samples already taken are
// computed again with the new limits, and the count of correct ones with them. For 47 correct out
// of 50 the percentage becomes 94.
void TsamplingpropForm::ComboBox3Change()
{
    if (!ingesteld)
        return;
    tprop& s = *propinstellingen;
    // An index of -1, which a box without a selection gives, becomes the first level.
    s.niveaukeuze = std::clamp(ComboBox3->currentIndex(), 0, 4);
    s.betrouwbaarheidsniveau = niveauvanitem(s.niveaukeuze);
    grenzen = grenzentrouwbepalen(s.betrouwbaarheidsniveau, n());
    s.zfactor = grenzen.zfactor;
    if (!model.steekproeven.empty()) {
        model.herberekenintervallen(n(), s.proportie, grenzen, zonderterug());
        Label34->setText(QString::number(model.aantalgoed));
        Label12->setText(
            format(QStringLiteral("%.2f"), {100.0L * model.aantalgoed / std::max(1, model.aantalsteekproeven)}));
        DrawGrid2->update();
    }
}

bool TsamplingpropForm::zonderterug() const
{
    return zonderteruglegging1->isChecked();
}

// --- The run ---

void TsamplingpropForm::startsimuleren()
{
    if (populatieomvang() <= 0) {
        melding(QStringLiteral("The population is empty"), QString(), mtWarning, mbOK);
        return;
    }
    if (zonderterug() && n() > populatieomvang()) {
        melding(QStringLiteral("The sample is larger than the population"), QString(), mtWarning, mbOK);
        return;
    }
    maakschoon();
    Label42->setText(QString());
    Label42->setVisible(true);
    Label44->setVisible(true);
    // These controls would replace the population, clear the results or change the way of drawing
    // in the middle of a run. stopsimuleren enables the same ones again, so the two lists belong
    // together.
    for (QWidget* w : std::initializer_list<QWidget*>{Startbutton, LMDSpinEdit4, LMDSpinEdit5, TrackBar1, TrackBar2,
                                                      Button1, Button2, metteruglegging1, zonderteruglegging1})
        w->setEnabled(false);
    Stopbutton->setEnabled(true);
    // This must be set before zetwachttellen, which stops Timer1 when no run is busy, and before
    // onderbreken, which enables its buttons from it.
    bezig = true;
    msperlid_ = msperlid(n());
    // The minimum starts at the largest possible count and the maximum at the smallest, so that
    // the first sample can replace both: with 50 members a first count of 18 is below 50 and above
    // 0.
    model.minblauw = n();
    model.maxblauw = 0;
    model.somblauw = 0;
    model.somkwadraatblauw = 0;
    // The first sample is begun directly; otherwise the user would wait for the first tick of
    // Timer1, five seconds at normal speed.
    volgendestap();
    zetwachttellen();
    if (snelheid != 0)
        Timer1->start();
}

// Ends the run and keeps the results of the completed samples. A sample still being drawn is not
// processed. Removing the bovenop functions takes the falling dots off the pictures, where they
// would otherwise stay at the next repaint.
void TsamplingpropForm::stopsimuleren()
{
    bezig = false;
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    PaintBox2->bovenop = nullptr;
    PaintBox3->bovenop = nullptr;
    Startbutton->setEnabled(true);
    Stopbutton->setEnabled(false);
    onderbrbutton->setEnabled(false);
    doorgaanbutton->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit4, LMDSpinEdit5, TrackBar1, TrackBar2, Button1,
                                                      Button2, metteruglegging1, zonderteruglegging1})
        w->setEnabled(true);
    DrawGrid2->update();
}

// Begins the next sample. At speeds 0 and 1 it starts the animation, and Timer2Timer draws the
// members and processes the sample later. At speed 2 the whole sample is drawn, processed and
// shown before the method returns.
void TsamplingpropForm::volgendestap()
{
    model.begin();
    starttijd = simklok();
    // From 250 samples on the histogram is forced and its box locked; maakschoon unlocks it when
    // the results are cleared.
    if (model.aantalsteekproeven == 250) {
        histogram->setChecked(true);
        histogram->setEnabled(false);
        Checknormaal->setVisible(true);
    }
    if (Timer3->isActive()) {
        // the falling dot of the last sample lands at once
        Timer3->stop();
        PaintBox3->bovenop = nullptr;
        tekensamples();
    }
    if (snelheid != 2) {
        tekensample();
        Timer2->start();
    } else {
        Timer2->stop();
        while (model.getrokken < n())
            model.trekenlid(zonderterug());
        // The model must have all members before verwerk, and tekenwaarde reads the sample that
        // verwerk has added, so these steps cannot change places.
        model.verwerk(n(), propinstellingen->proportie, grenzen, zonderterug());
        tekenwaarde();
        tekensamples();
    }
    Label42->setText(QString::number(model.aantalsteekproeven));
}

// Translates the speed into the timing of Timer1. Speed 0 has no automatic next sample: state 1
// turns the continue button into a button for the next one. The other speeds start a sample at
// intervals of 5000 or 30 milliseconds and lift a pause.
void TsamplingpropForm::zetwachttellen()
{
    switch (snelheid) {
    case 0:
        onderbreken(1);
        Timer1->stop();
        break;
    case 1:
        Timer1->setInterval(5000);
        Timer1->start();
        onderbreken(0);
        break;
    default:
        Timer1->setInterval(30);
        Timer1->start();
        onderbreken(0);
        break;
    }
    // The speed can also be chosen while nothing runs; the timer started above must then not go on
    // ticking.
    if (!bezig)
        Timer1->stop();
}

// Holds the state of the run: 0 goes on by itself, 1 waits for a click per sample, 2 is paused.
// During a run exactly one of the two buttons is enabled, and outside it neither.
void TsamplingpropForm::onderbreken(std::int32_t toestand)
{
    onderbroken = toestand;
    if (toestand == 0) {
        onderbrbutton->setEnabled(bezig);
        doorgaanbutton->setEnabled(false);
    } else {
        doorgaanbutton->setToolTip(toestand == 1 ? QStringLiteral("Next") : QStringLiteral("Continue"));
        doorgaanbutton->setEnabled(bezig);
        onderbrbutton->setEnabled(false);
    }
}

// From 0 the state goes to 2, and from 2 back to 0; in state 1 the click asks for the next sample.
// A pause does not stop Timer2, so the sample being drawn is completed and the pause takes effect
// before the next.
void TsamplingpropForm::onderbrbuttonClick()
{
    switch (onderbroken) {
    case 0: onderbreken(2); break;
    case 1:
        if (bezig)
            volgendestap(); // a sample still being animated is abandoned
        break;
    default: onderbreken(0); break;
    }
}

void TsamplingpropForm::SpeedButtonClick(std::int32_t s)
{
    SpeedButton[static_cast<std::size_t>(s)]->setChecked(true);
    // Clicking the speed already in use acts as the pause button during a run: at normal speed one
    // click pauses and a second continues.
    if (s == snelheid && bezig) {
        onderbrbuttonClick();
        return;
    }
    snelheid = s;
    zetwachttellen();
}

void TsamplingpropForm::Timer1Timer()
{
    // While Timer2 is still drawing, the tick is passed over and the next one tries again, so a
    // sample that takes longer than the interval is not cut short.
    if (!Timer2->isActive() && bezig && onderbroken == 0)
        volgendestap();
}

// Draws the members that are due by now. With msperlid_ at 40 and 130 milliseconds passed, 130 /
// 40 truncates to t = 3, so four members must have been drawn. After a late tick the loop catches
// up with several at once.
void TsamplingpropForm::Timer2Timer()
{
    const std::int64_t nu = simklok();
    // At speed 2 the last index stands: a user who switches to it halfway through a sample gets
    // the rest in one tick.
    std::int32_t t = n() - 1;
    if (snelheid != 2)
        t = std::min<std::int64_t>(n() - 1, static_cast<std::int64_t>(std::trunc((nu - starttijd) / msperlid_)));
    if (t < model.getrokken)
        return;
    while (model.getrokken < t + 1)
        model.trekenlid(zonderterug());
    DrawGrid1->update();
    tekensample();
    if (model.getrokken >= n()) {
        Timer2->stop();
        PaintBox2->bovenop = nullptr;
        PaintBox2->update();
        model.verwerk(n(), propinstellingen->proportie, grenzen, zonderterug());
        tekenwaarde();
        if (snelheid != 2) {
            // Timer3 measures its fall from the same starttijd, so the clock is set anew here.
            // Timer2 has stopped and no longer needs the old value.
            starttijd = nu;
            Timer3->start();
            DrawGrid2->update();
        } else {
            tekensamples();
        }
        return;
    }
    // The member drawn last falls towards its end of the axis.
    const tpropindeling l = propindeling(samplebeeld_.width(), samplebeeld_.height(), tekenbreedte, tekenhoogte);
    // A negative laatstgetrokken means that no member has been drawn; the test comes first because
    // the cast would turn it into a huge index.
    const bool blauw = model.laatstgetrokken >= 0 && model.populatie[static_cast<std::size_t>(model.laatstgetrokken)];
    const long double deel = (nu - starttijd) / msperlid_;
    // The part of deel behind the point sets the height, so the fall restarts for each member.
    // With a picture 300 high and a tekenhoogte of 14, a deel of 3.5 gives 0.5 * (300 - 70) + 28 =
    // 143.
    const int y = static_cast<int>(
        std::nearbyint((deel - std::floor(deel)) * (samplebeeld_.height() - 5 * tekenhoogte) + 2 * tekenhoogte));
    const int x = blauw ? l.rechts : l.links;
    const QColor kleur = tcolorToQColor(blauw ? kleurblauw : kleurroze);
    // The values are captured by copy, because the function runs at a later repaint, when these
    // locals are gone.
    PaintBox2->bovenop = [x, y, kleur](QPainter& p) { p.fillRect(QRect(x - 4, y - 4, 8, 8), kleur); };
    PaintBox2->update();
}

// Lets the last result fall for one second. It ends early when the speed becomes 2 or the samples
// have been cleared; that last test also protects the back() below, which may not be called on an
// empty list.
void TsamplingpropForm::Timer3Timer()
{
    const std::int64_t verstreken = simklok() - starttijd;
    if (verstreken >= 1000 || snelheid == 2 || model.steekproeven.empty()) {
        Timer3->stop();
        PaintBox3->bovenop = nullptr;
        tekensamples();
        return;
    }
    const auto& laatste = *model.steekproeven.back();
    // The dot uses the axis left by the last drawing of the distribution, so it comes down at the
    // place of its own value. Halfway, at 500 milliseconds, it is midway between boven and onder.
    const int x = verdelingas.pixel(plotwaarde(laatste.aantalblauw));
    const int y = static_cast<int>(verdelingindeling.boven +
                                   (verdelingindeling.onder - verdelingindeling.boven) * verstreken / 1000);
    PaintBox3->bovenop = [x, y](QPainter& p) {
        p.setPen(tcolorToQColor(0xFF0000));
        p.setBrush(tcolorToQColor(0xFF0000));
        p.drawEllipse(QPoint(x, y), 4, 4);
    };
    PaintBox3->update();
}

// Clears the results and everything derived from them, while the population and the settings stay.
// The model is emptied first, because the drawing calls at the end read it and would otherwise
// show the old samples again.
void TsamplingpropForm::maakschoon()
{
    model.wisresultaten(n());
    model.begin();
    Label42->setVisible(false);
    Label44->setVisible(false);
    for (QLabel* l : {Label11, Label28, Label16, Label66, Label38, Label27, Label23, Label21})
        l->setText(drie);
    Label34->setText(drie);
    Label12->setText(drie);
    histogram->setEnabled(true);
    schuivengeplaatst_ = false;
    tekensample();
    tekensamples();
    DrawGrid1->update();
    DrawGrid2->update();
}

// Shows the sample that verwerk has just added, so it must be called after it. The tests on an
// empty list and a zero count avoid reading a missing sample and dividing by zero.
void TsamplingpropForm::tekenwaarde()
{
    if (!model.steekproeven.empty())
        Label28->setText(format(QStringLiteral("%.3f"), {model.steekproeven.back()->proportie}));
    Label42->setText(QString::number(model.steekproeven.size()));
    Label16->setText(QString::number(model.blauwgetrokken));
    Label34->setText(QString::number(model.aantalgoed));
    if (model.aantalsteekproeven > 0)
        Label12->setText(format(QStringLiteral("%.2f"), {100.0L * model.aantalgoed / model.aantalsteekproeven}));
    tekensample();
    DrawGrid1->update();
    DrawGrid2->update();
    Label66->setText(QString::number(model.aantalsteekproeven));
}

// Takes the mouse events of PaintBox3 for the handlers here and returns true, so the box itself
// does not see them. Resizes are noted and passed on, as the widget must still process them.
bool TsamplingpropForm::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox3) {
        // The cast holds for mouse events alone, so this may be called just in the three mouse
        // cases below; the filter receives events of other types as well.
        const auto x = [event] { return static_cast<int>(static_cast<QMouseEvent*>(event)->position().x()); };
        switch (event->type()) {
        case QEvent::MouseButtonPress: PaintBox3MouseDown(x()); return true;
        case QEvent::MouseMove: PaintBox3MouseMove(x()); return true;
        case QEvent::MouseButtonRelease: PaintBox3MouseUp(); return true;
        case QEvent::Resize:
            if (ingesteld)
                QTimer::singleShot(0, this, [this] { tekensamples(); });
            break;
        default: break;
        }
    } else if (object == PaintBox1 && event->type() == QEvent::Resize) {
        QTimer::singleShot(0, this, [this] { tekenpopulatietitel(); });
    } else if (object == PaintBox2 && event->type() == QEvent::Resize && ingesteld) {
        QTimer::singleShot(0, this, [this] { tekensample(); });
    } else if (object == PaintBox4 && event->type() == QEvent::Resize && ingesteld) {
        QTimer::singleShot(0, this, [this] { tekenhypo(); });
    }
    return TshoweditForm::eventFilter(object, event);
}

} // namespace pm
