/*
 * Builds the scatter-plot and regression window, keeps its statistics and texts in step with the
 * data, and hands a finished fit on to the tests window. starttregresform puts two variables in
 * the form, startregressie picks the pages and rebuilds the subgroups, and preparevariabelen
 * recalculates the fits before it paints. The model, the subgroups and the current tab are shared
 * state: the model box, the subgroup table and its column widths are derived from them when
 * needed. Widgets are created before their handlers are connected, and signal blockers keep
 * several later fill steps from starting those handlers too early.
 */
#include "stattests/gui/regresform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/grafiekvak.h"
#include "core/gui/naamlijstitems.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "output/opdracht.h"
#include "stattests/gui/regrestoetsform.h"
#include "stattests/regressietekst.h"

namespace pm {

namespace {

// Holds the installed starter in a function-local static, created on the first call. It begins
// empty, which geefaantoetsvenster takes as "use the default window".
tregrestoetsstart& toetsstart()
{
    static tregrestoetsstart start;
    return start;
}

// Without a settings object every switch counts as on, so the window then shows all its optional
// parts.
bool schakelaar(std::int32_t nummer)
{
    return !instelling || instelling->aan(nummer);
}

// A white box whose painting is its owner's.
QWidget* verfvak(QWidget* ouder, std::function<void(QPainter&)> verf)
{
    auto* vak = new tgrafiekvak(ouder, true, false);
    // The box keeps this function for its whole life, so whatever the function captures must live
    // at least as long as the box.
    vak->opverf = std::move(verf);
    return vak;
}

QToolButton* knop(QWidget* ouder, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(hint);
    return k;
}

} // namespace

void zetregrestoetsstart(tregrestoetsstart start)
{
    toetsstart() = std::move(start);
}

// An installed starter replaces the default window completely. Otherwise the form lives on the
// stack and exec blocks until it closes, so the pointers in the hand-over need to stay valid only
// during this call.
void geefaantoetsvenster(const tregrestoetsoverdracht& o)
{
    if (toetsstart()) {
        toetsstart()(o);
        return;
    }
    Tregrestoetsform f(o.venster);
    f.totaal = o.totaal;
    f.xvariabele = o.xvariabele;
    f.yvariabele = o.yvariabele;
    f.model = o.model;
    f.regressieform = o.venster;
    f.xwaarde = o.eerstex;
    f.niveautekst = o.betrouwbaarheid;
    f.scheefheid = o.scheefheid;
    f.kurtosis = o.kurtosis;
    f.schaalresidu = o.omgekeerdesd;
    // The fields are filled in before this call, so that the preparation finds the complete
    // hand-over.
    f.prepareform();
    f.PageControl1->setCurrentIndex(0);
    f.exec();
}

tregresvlak::tregresvlak(QWidget* parent, std::function<void()> teken, std::function<void(int, int)> klik)
    : QWidget(parent), teken_(std::move(teken)), klik_(std::move(klik))
{
    setMinimumSize(200, 150);
}

// Shows the stored picture and asks the owner for a new one only when its size differs from the
// widget's. This happens before the painter is opened on the widget. If the owner still leaves no
// picture, drawing the null image does nothing and the box stays white.
void tregresvlak::paintEvent(QPaintEvent*)
{
    if (scherm.size() != size() && !bezig_) {
        // Guards against recursion: a paint event that arrives while the owner is drawing skips
        // the request and shows the picture as it is.
        bezig_ = true;
        teken_();
        bezig_ = false;
    }
    QPainter c(this);
    c.fillRect(rect(), Qt::white);
    c.drawImage(0, 0, scherm);
}

void tregresvlak::mousePressEvent(QMouseEvent* e)
{
    // Coordinates are relative to this widget and lose their fraction: 12.7 becomes 12. Every
    // mouse button is passed on alike.
    klik_(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void tregresvlak::resizeEvent(QResizeEvent*)
{
    // A null image has size 0 by 0, so the next paintEvent sees a difference and has the plot
    // redrawn. Several resizes before that paint cost one drawing only.
    scherm = QImage();
}

Tregresform::Tregresform(QWidget* parent) : TshoweditForm(parent)
{
    // The widget pointers have no initial value in the class, so bouw must create the widgets
    // before FormCreate touches them.
    bouw();
    FormCreate();
}

Tregresform::~Tregresform() = default;

// Creates the widgets and layouts from top to bottom and connects the handlers last. The initial
// check marks and ranges set along the way therefore start no handler on a half-built window.
void Tregresform::bouw()
{
    setWindowTitle(QStringLiteral("Puntenwolk"));
    resize(1000, 720);
    auto* hoofd = new QVBoxLayout(this);

    // Top: variables, buttons and options.
    auto* boven = new QHBoxLayout;
    hoofd->addLayout(boven);
    auto* vars = new QGridLayout;
    boven->addLayout(vars);
    Label42 = new QLabel(this);
    Label43 = new QLabel(this);
    ComboBox2 = new QComboBox(this);
    ComboBox3 = new QComboBox(this);
    vars->addWidget(Label42, 0, 0);
    vars->addWidget(ComboBox2, 1, 0);
    vars->addWidget(Label43, 0, 1);
    vars->addWidget(ComboBox3, 1, 1);
    Button5 = new QPushButton(this);
    Button1 = new QPushButton(this);
    Button3 = new QPushButton(this);
    auto* knoppen = new QVBoxLayout;
    knoppen->addWidget(Button5);
    knoppen->addWidget(Button1);
    knoppen->addWidget(Button3);
    boven->addLayout(knoppen);
    auto* opties = new QVBoxLayout;
    CheckBox4 = new QCheckBox(this);
    CheckBox5 = new QCheckBox(this);
    opties->addWidget(CheckBox4);
    opties->addWidget(CheckBox5);
    boven->addLayout(opties);
    LMDGroupBox2 = new QGroupBox(this);
    auto* niveau = new QVBoxLayout(LMDGroupBox2);
    Label11 = new QLabel(LMDGroupBox2);
    Label5 = new QLabel(LMDGroupBox2);
    ComboBox1 = new QComboBox(LMDGroupBox2);
    // The list offers common levels, but the user may type another one. Each change of the text
    // then reaches ComboBox1Change, also while typing.
    ComboBox1->setEditable(true);
    niveau->addWidget(Label5);
    niveau->addWidget(Label11);
    niveau->addWidget(ComboBox1);
    boven->addWidget(LMDGroupBox2);
    LMDGroupBox4 = new QGroupBox(this);
    auto* plots = new QHBoxLayout(LMDGroupBox4);
    SpeedButton2 = knop(LMDGroupBox4, QStringLiteral("1"), QString());
    SpeedButton3 = knop(LMDGroupBox4, QStringLiteral("n"), QString());
    for (QToolButton* k : {SpeedButton2, SpeedButton3}) {
        k->setCheckable(true);
        // Buttons with the same parent exclude each other, so checking one releases the other;
        // SpeedButton2 starts as the checked one.
        k->setAutoExclusive(true);
        plots->addWidget(k);
    }
    SpeedButton2->setChecked(true);
    boven->addWidget(LMDGroupBox4);
    RadioGroup1 = new QGroupBox(this);
    auto* soort = new QVBoxLayout(RadioGroup1);
    radiospreiding = new QRadioButton(RadioGroup1);
    radioresidu = new QRadioButton(RadioGroup1);
    soort->addWidget(radiospreiding);
    soort->addWidget(radioresidu);
    radiospreiding->setChecked(true);
    boven->addWidget(RadioGroup1);
    boven->addStretch();

    TabControl1 = new QTabBar(this);
    TabControl1->setExpanding(false);
    hoofd->addWidget(TabControl1);

    // Panel5: the statistics, the subgroup table and the best-line controls.
    Panel5 = new QWidget(this);
    auto* paneel = new QVBoxLayout(Panel5);
    paneel->setContentsMargins(0, 0, 0, 0);
    Notebook1 = new QStackedWidget(Panel5);
    paneel->addWidget(Notebook1);
    hoofd->addWidget(Panel5);

    // Page 0: the subgroup table.
    DrawGrid1 = verfvak(Notebook1, [this](QPainter& c) {
        int y = 0;
        for (int rij = 0; rij < tabelrijen(); ++rij) {
            int x = 0;
            for (int kolom = 0; kolom < static_cast<int>(kolombreedtes.size()); ++kolom) {
                const int b = kolombreedtes[static_cast<std::size_t>(kolom)];
                const QRect vak(x, y, b, rijhoogte);
                if (rij == 0)
                    c.fillRect(vak, palette().button());
                c.setPen(Qt::gray);
                // A one-pixel pen draws the right and bottom edge just outside the given
                // rectangle. Taking one pixel off both keeps the frame inside its own cell.
                c.drawRect(vak.adjusted(0, 0, -1, -1));
                c.setPen(Qt::black);
                const tcel cel = geefcel(kolom, rij);
                // From modelexponentieel on, equations can have a raised part, so the text starts
                // 10 pixels down instead of 2. This belongs with the taller rows that
                // aanpassendrawgrid sets: with an ascent of 12 the baseline lies at 22 in a row of
                // 27, and the raised part at 15.
                const bool hoog = model >= modelexponentieel;
                const int ty = y + (hoog ? 10 : 2) + c.fontMetrics().ascent();
                c.drawText(x + 5, ty, cel.tekst);
                if (!cel.macht.isEmpty())
                    c.drawText(x + 5 + c.fontMetrics().horizontalAdvance(cel.tekst), ty - 7, cel.macht);
                x += b;
            }
            y += rijhoogte;
        }
    });
    Notebook1->addWidget(DrawGrid1);

    // Page 1: the model box and the statistics.
    auto* modelpagina = new QWidget(Notebook1);
    auto* mp = new QHBoxLayout(modelpagina);
    LMDGroupBox6 = new QGroupBox(modelpagina);
    auto* mb = new QVBoxLayout(LMDGroupBox6);
    PaintBox2 = verfvak(LMDGroupBox6, [this](QPainter& c) { PaintBox2Paint(c); });
    PaintBox2->setMinimumSize(380, 110);
    mb->addWidget(PaintBox2);
    mp->addWidget(LMDGroupBox6, 1);
    LMDGroupBox3 = new QGroupBox(modelpagina);
    auto* db = new QVBoxLayout(LMDGroupBox3);
    Notebook2 = new QStackedWidget(LMDGroupBox3);
    db->addWidget(Notebook2);
    mp->addWidget(LMDGroupBox3, 1);
    Notebook1->addWidget(modelpagina);
    Label4 = new QLabel;
    Label1 = new QLabel;
    Label2 = new QLabel;
    Label3 = new QLabel;
    Label6 = new QLabel;
    Label24 = new QLabel;
    Label8 = new QLabel;
    Label27 = new QLabel;
    Label38 = new QLabel;
    Label22 = new QLabel;
    Label29 = new QLabel;
    Label23 = new QLabel;
    // One inner list per statistics page, in the order of the model numbers, because both
    // Notebook2 and waardelabels are indexed by model. The captions have no parent yet; the loop
    // below gives them to their page.
    const std::vector<std::vector<QLabel*>> bijschriften = {
        {Label4, Label1, Label2, Label3}, {Label6, Label24}, {Label8, Label27, Label38}, {Label22, Label29, Label23}};
    for (const auto& pagina : bijschriften) {
        auto* w = new QWidget(Notebook2);
        auto* g = new QGridLayout(w);
        // The values stand in a column right of the captions.
        g->setHorizontalSpacing(&pagina == &bijschriften.front() ? 5 : 10);
        std::vector<QLabel*> waarden;
        for (std::size_t i = 0; i < pagina.size(); ++i) {
            pagina[i]->setParent(w);
            auto* v = new QLabel(w);
            v->setFrameShape(QFrame::Box);
            g->addWidget(pagina[i], static_cast<int>(i), 0);
            g->addWidget(v, static_cast<int>(i), 1);
            waarden.push_back(v);
        }
        // The empty column and the empty row after the last caption take up the spare room, so
        // captions and values stay together at the top left.
        g->setColumnStretch(2, 1);
        g->setRowStretch(static_cast<int>(pagina.size()), 1);
        // Row i of this list must match text i from statistiekwaarden for the same model, since
        // preparevariabelen pairs them by position.
        waardelabels.push_back(waarden);
        Notebook2->addWidget(w);
    }

    // Page 2: the best line.
    auto* zoekpagina = new QWidget(Notebook1);
    auto* zp = new QGridLayout(zoekpagina);
    Label12 = new QLabel(zoekpagina);
    Label10 = new QLabel(zoekpagina);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, zoekpagina);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, zoekpagina);
    for (QScrollBar* s : {ScrollBar1, ScrollBar2}) {
        s->setRange(0, 100);
        s->setMinimumWidth(200);
    }
    Label13 = new QLabel(zoekpagina);
    Label18 = new QLabel(zoekpagina);
    Label17 = new QLabel(zoekpagina);
    Label19 = new QLabel(zoekpagina);
    Label21 = new QLabel(zoekpagina);
    CheckBox1 = new QCheckBox(zoekpagina);
    CheckBox3 = new QCheckBox(zoekpagina);
    zp->addWidget(Label12, 0, 0);
    zp->addWidget(ScrollBar1, 0, 1);
    zp->addWidget(Label10, 1, 0);
    zp->addWidget(ScrollBar2, 1, 1);
    zp->addWidget(Label13, 0, 2);
    zp->addWidget(Label18, 1, 2);
    zp->addWidget(Label17, 0, 3);
    zp->addWidget(Label19, 1, 3);
    zp->addWidget(CheckBox3, 2, 3);
    zp->addWidget(CheckBox1, 2, 1);
    zp->addWidget(Label21, 2, 2);
    zp->setColumnStretch(4, 1);
    Notebook1->addWidget(zoekpagina);

    // The plot area knows nothing about regression: it calls back for a new picture and for
    // clicks. Both functions capture this window, which is also its parent.
    PaintBox1 = new tregresvlak(
        this, [this] { PaintBox1Paint(); }, [this](int x, int y) { PaintBox1MouseDown(x, y); });
    hoofd->addWidget(PaintBox1, 1);

    auto* onder = new QHBoxLayout;
    editorbutton = knop(this, QStringLiteral("Lesson"), QString());
    okbtn = knop(this, QStringLiteral("OK"), QString());
    BitBtn4 = knop(this, QStringLiteral("Output"), QString());
    helpbtn = knop(this, QStringLiteral("Help"), QString());
    BitBtn2 = knop(this, QStringLiteral("Word"), QString());
    onder->addWidget(editorbutton);
    onder->addStretch();
    for (QToolButton* k : {BitBtn4, BitBtn2, helpbtn, okbtn})
        onder->addWidget(k);
    hoofd->addLayout(onder);

    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    // activated reports only choices by the user, so selecting an entry from code, as vulcombos
    // does, starts no recalculation.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    // toggled also fires when code changes the box. Code that must not run the handler has to
    // block the signal, as FormCreate does.
    connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    connect(CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    // One connection serves both radio buttons: they exclude each other, so radioresidu changes
    // state whichever of the two is chosen.
    connect(radioresidu, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    // clicked does not fire on setChecked, so TabControl1Change can check SpeedButton2 without
    // running startregressie.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(okbtn, &QToolButton::clicked, this, [this] { OKBtnClick(); });
    connect(helpbtn, &QToolButton::clicked, this, [this] { helpbtnClick(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

void Tregresform::zetlabels()
{
    setWindowTitle(QStringLiteral("Scatter plot"));
    LMDGroupBox6->setTitle(QStringLiteral("Model"));
    LMDGroupBox3->setTitle(QStringLiteral("Data"));
    for (QLabel* l : {Label4, Label6, Label22})
        l->setText(QStringLiteral("Number of pairs "));
    Label8->setText(QStringLiteral("Count"));
    Label1->setText(QStringLiteral("Covariance:"));
    for (QLabel* l : {Label2, Label27, Label29})
        l->setText(QStringLiteral("Correlation coefficient"));
    for (QLabel* l : {Label3, Label24, Label38, Label23})
        l->setText(QStringLiteral("Coefficient of determination, R²"));
    Label42->setText(QStringLiteral("Horizontal variable"));
    Label43->setText(QStringLiteral("Vertical variable"));
    Button5->setText(QStringLiteral("Divide"));
    Button1->setText(QStringLiteral("Tests"));
    Button3->setText(QStringLiteral("Title for plot"));
    CheckBox4->setText(QStringLiteral("Regression curve"));
    CheckBox5->setText(QStringLiteral("Draw bands"));
    LMDGroupBox2->setTitle(QStringLiteral("Draw bands"));
    Label11->setText(QStringLiteral("Probability"));
    Label5->setText(QStringLiteral("Confidence interval and prediction interval"));
    {
        // Filling an empty combo box selects its first entry. Unblocked, that would run
        // ComboBox1Change and overwrite the current level with 0.80.
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->addItems({"0.80", "0.90", "0.95", "0.975", "0.999", "0.9999"});
    }
    LMDGroupBox4->setTitle(QStringLiteral("Scatter plot"));
    radiospreiding->setText(QStringLiteral("Scatter plot"));
    radioresidu->setText(QStringLiteral("Residual plot"));
    Label12->setText(QStringLiteral("Slope"));
    Label10->setText(QStringLiteral("Constant"));
    Label13->setText(QStringLiteral("Equation of the line"));
    Label17->setText(QStringLiteral("Sum of Squares"));
    CheckBox1->setText(QStringLiteral("Show best line"));
    CheckBox3->setText(QStringLiteral("Squares"));
    okbtn->setToolTip(QStringLiteral("Close"));
    BitBtn4->setToolTip(QStringLiteral("Output"));
    helpbtn->setToolTip(QStringLiteral("Help"));
    BitBtn2->setToolTip(QStringLiteral("Word"));
}

// A division counts only when the setup has both the flag and a first grouping variable; without a
// setup the answer is false.
bool Tregresform::gesplitst() const
{
    return huidigesetup && huidigesetup->gesplitst && huidigesetup->indeling1;
}

bool Tregresform::residuplot() const
{
    return radioresidu->isChecked();
}

bool Tregresform::zoekpagina() const
{
    // The first test is needed because zoektab is -1 when there is no search tab, and currentIndex
    // is also -1 on an empty bar.
    return zoektab >= 0 && TabControl1->currentIndex() == zoektab;
}

// Rebuilds the bar behind the first tab, which leaves that tab selected. With the extra models on
// and no division there are five tabs and zoektab is 4; with them off it is 1; while divided it is
// -1. The signal is blocked, so model does not follow the selected tab here: after a rebuild
// TabControl1Change has to bring the two together, as Button5Click does.
void Tregresform::createtabs()
{
    const QSignalBlocker stil(TabControl1);
    // Removing from the end keeps the remaining indexes valid.
    while (TabControl1->count() > 1)
        TabControl1->removeTab(TabControl1->count() - 1);
    if (TabControl1->count() == 0)
        TabControl1->addTab(QStringLiteral("Linear "));
    if (schakelaar(sw::selbol_regres_kwad)) {
        TabControl1->addTab(QStringLiteral("Quadratic "));
        TabControl1->addTab(QStringLiteral("Exponential"));
        TabControl1->addTab(QStringLiteral("Power"));
    }
    if (gesplitst()) {
        zoektab = -1;
    } else {
        zoektab = TabControl1->addTab(QStringLiteral("Find best line"));
    }
    if (TabControl1->currentIndex() >= TabControl1->count() || TabControl1->currentIndex() < 0)
        TabControl1->setCurrentIndex(0);
    // The search tab is not a model, so a model number at or past it falls back to 0. With zoektab
    // 1, for example, model 2 becomes 0.
    if (model >= TabControl1->count() || (zoektab >= 0 && model >= zoektab))
        model = 0;
}

void Tregresform::maaktabs()
{
    RadioGroup1->setVisible(schakelaar(sw::selbol_regressie_residu));
    // The tests window receives the total fit only, so the button disappears while the population
    // is divided and on the search page.
    Button1->setVisible(schakelaar(sw::selbol_regressie_toetsen) && !gesplitst() && !zoekpagina());
    if (huidigesetup)
        setWindowTitle(QStringLiteral("Scatter plot | ") + huidigesetup->geefcaption());
}

// Fills both boxes from one list and then selects the current variables. They are matched by
// pointer and not by name. A variable that is not in the list leaves its box as vulcombo left it.
void Tregresform::vulcombos()
{
    if (!huidigesetup)
        return;
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, true, numeriekesoorten, 2);
    vulcombo(*ComboBox2, lijst);
    vulcombo(*ComboBox3, lijst);
    const QSignalBlocker a(ComboBox2);
    const QSignalBlocker b(ComboBox3);
    for (int i = 0; i < lijst.Count(); ++i) {
        if (lijst.objecten[static_cast<std::size_t>(i)] == xvariabele)
            ComboBox2->setCurrentIndex(i);
        if (lijst.objecten[static_cast<std::size_t>(i)] == yvariabele)
            ComboBox3->setCurrentIndex(i);
    }
}

// Brings the window in line with the current division and model. The subgroups must be rebuilt
// before preparevariabelen, which fills them, and the page is chosen from the same gesplitst
// answer that decides whether there are groups.
void Tregresform::startregressie()
{
    // The vector owns the group fits, so pointers to the earlier ones end here.
    groepen.clear();
    LMDGroupBox4->setVisible(gesplitst());
    maaktabs();
    Notebook2->setCurrentIndex(std::clamp(model, 0, 3));
    // The search page keeps its own page of Notebook1; the other tabs show the table when divided
    // and the model box when not.
    if (!zoekpagina())
        Notebook1->setCurrentIndex(gesplitst() ? 0 : 1);
    if (huidigesetup && gesplitst())
        groepen = maakgroepen(*huidigesetup);
    vulcombos();
    preparevariabelen();
    PaintBox2->update();
    aanpassendrawgrid();
    LMDGroupBox2->setVisible(metbanden);
}

// Recalculates everything that depends on the chosen variables or the subgroups. The order
// matters: update the variables, collect and fit, fill the labels, and only then paint. Without a
// setup nothing changes.
void Tregresform::preparevariabelen()
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    if (xvariabele) {
        set.bijwerkenvariabele(*xvariabele);
        // A variable without valid values has no usable extremes, so the earlier bounds stay in
        // place.
        if (xvariabele->aantalgeldig > 0) {
            xminimum = xvariabele->minimum();
            xmaximum = xvariabele->maximum();
        }
    }
    if (yvariabele) {
        set.bijwerkenvariabele(*yvariabele);
        if (yvariabele->aantalgeldig > 0) {
            yminimum = yvariabele->minimum();
            ymaximum = yvariabele->maximum();
        }
    }
    int d = 3;
    if (xvariabele && yvariabele) {
        // A product of both variables can have as many decimals as the two together. With 1 for x
        // and 2 for y that is 3, and three extra make d 6.
        d = yvariabele->decimalen() + xvariabele->decimalen() + 3;
        // One call handles the total and the groups together; each regression is worked out
        // separately by bereken afterwards, so this call has to come first.
        calculate(set, *xvariabele, *yvariabele, totaal, groepen);
        totaal.bereken();
        for (auto& g : groepen)
            g->bereken();
    }
    // All four pages are filled, not just the visible one, so a change of tab only has to switch
    // pages. The inner loop stops at the shorter of labels and texts.
    for (int m = 0; m < 4; ++m) {
        const QStringList w = statistiekwaarden(totaal, m, d);
        const auto& labels = waardelabels[static_cast<std::size_t>(m)];
        for (std::size_t i = 0; i < labels.size() && static_cast<qsizetype>(i) < w.size(); ++i)
            labels[i]->setText(w[static_cast<qsizetype>(i)]);
    }
    // The residual plot's values follow every change of variables or subgroups.
    if (residuplot())
        maakresidu_uitvoer();
    PaintBox1Paint();
    PaintBox2->update();
    aanpassendrawgrid();
    preparelijn();
}

void Tregresform::prepform()
{
    koppeleditorknoppen(editorbutton);
    // The lesson button makes sense only while an assignment is open.
    editorbutton->setVisible(huidigeopdracht != nullptr);
}

int Tregresform::tabelrijen() const
{
    // One header row and one row for the total come before the groups: three groups give five
    // rows.
    return static_cast<int>(groepen.size()) + 2;
}

// Works out a cell on demand. Row 0 passes a null regression for the header, row 1 is the total,
// and row 4 is groepen[2]. Columns beyond those of the model and rows beyond the groups give an
// empty cell, and a group without a name gets an empty one.
Tregresform::tcel Tregresform::geefcel(int kolom, int rij) const
{
    if (kolom >= tabelkolommen(model))
        return {};
    const QString xn = xvariabele ? xvariabele->naam : QString();
    const QString yn = yvariabele ? yvariabele->naam : QString();
    const bool veel = instelling && instelling->aan(sw::selbol_veeldecimalen);
    const tregression* r = nullptr;
    QString naam;
    if (rij == 1) {
        r = &totaal;
        naam = QStringLiteral("Total population");
    } else if (rij >= 2) {
        const auto g = static_cast<std::size_t>(rij - 2);
        if (g >= groepen.size())
            return {};
        r = groepen[g].get();
        naam = static_cast<qsizetype>(g) < groepsnamen.size() ? groepsnamen[static_cast<qsizetype>(g)] : QString();
    }
    const tvergelijking v = tabelcel(model, kolom, naam, r, yn, xn, veel);
    return {v.tekst, v.macht};
}

// Refreshes the group names in any case, but measures the table only while divided. It has to run
// after a change of model, variables or groups, because the painting code relies on these widths
// and heights.
void Tregresform::aanpassendrawgrid()
{
    if (huidigesetup)
        groepsnamen = maakgroepsnamen(*huidigesetup);
    if (!gesplitst())
        return;
    const QFontMetrics fm(DrawGrid1->font());
    rijhoogte = model <= modelkwadratisch ? 20 : 27;
    int eerste = std::max(fm.horizontalAdvance(QStringLiteral("Total population")),
                          fm.horizontalAdvance(QStringLiteral("Sub group")));
    for (const QString& n : groepsnamen)
        eerste = std::max(eerste, fm.horizontalAdvance(n));
    kolombreedtes = {eerste + 10, fm.horizontalAdvance(QStringLiteral("Quadratic Model Y  =  a + bX + cX²")) + 10,
                     fm.horizontalAdvance(QStringLiteral("Number of pairs")) + 10,
                     fm.horizontalAdvance(QStringLiteral("Coefficient of determination, R²")) + 10};
    if (model == modellineair)
        kolombreedtes.push_back(fm.horizontalAdvance(QStringLiteral("Correlation coefficient")) + 10);
    // The equation column grows with its widest equation.
    for (int rij = 1; rij < tabelrijen(); ++rij) {
        const tcel c = geefcel(1, rij);
        kolombreedtes[1] = std::max(kolombreedtes[1], fm.horizontalAdvance(c.tekst + c.macht) + 10);
    }
    int breedte = 0;
    for (int b : kolombreedtes)
        breedte += b;
    // The minimum size makes the layout reserve room for the whole table.
    DrawGrid1->setMinimumSize(breedte, tabelrijen() * rijhoogte);
    DrawGrid1->update();
}

QStringList Tregresform::modelregels() const
{
    const tvergelijking t = modeltitel(model);
    const QString xn = xvariabele ? xvariabele->naam : QString();
    const QString yn = yvariabele ? yvariabele->naam : QString();
    const tvergelijking v =
        modelvergelijking(totaal, model, yn, xn, instelling && instelling->aan(sw::selbol_veeldecimalen));
    // Always five strings in this order, empty where there is nothing to show: PaintBox2Paint
    // reads them by index without checking the count.
    return {t.tekst, t.macht, modeluitleg(model), v.tekst, v.macht};
}

void Tregresform::PaintBox2Paint(QPainter& c)
{
    // While divided, the subgroup table takes the place of this box.
    if (gesplitst())
        return;
    const QStringList r = modelregels();
    QFont vet = font();
    vet.setBold(true);
    vet.setPointSizeF(vet.pointSizeF() + 2);
    c.setFont(vet);
    c.setPen(Qt::black);
    // drawText takes the baseline as its height, so the ascent is added to get from the top of a
    // line to its baseline.
    const int a = c.fontMetrics().ascent();
    c.drawText(10, 10 + a, r[0]);
    if (!r[1].isEmpty())
        c.drawText(10 + c.fontMetrics().horizontalAdvance(r[0]) + 10, 10 + a / 2, r[1]);
    // The title's height must be read before the normal font is set again, because fontMetrics
    // follows the current font.
    const int hh = c.fontMetrics().height();
    c.setFont(font());
    const int lijn = c.fontMetrics().height();
    // With a title of height 20 the next line starts at 50. If there is an explanation of line
    // height 16, the equation moves down to 76; without one it takes the place at 50.
    int y = 10 + hh + 20;
    if (!r[2].isEmpty()) {
        c.drawText(10, y + c.fontMetrics().ascent(), r[2]);
        y += lijn + 10;
    }
    c.drawText(10, y + c.fontMetrics().ascent(), r[3]);
    if (!r[4].isEmpty())
        c.drawText(10 + c.fontMetrics().horizontalAdvance(r[3]) + 10, y + c.fontMetrics().ascent() - 10, r[4]);
}

// Runs the window modally and returns its result. The first variable goes on the horizontal axis,
// the second on the vertical; with fewer than two no window opens and the result is mrNone.
int starttregresform(toverdracht& o)
{
    if (o.variabelen.size() < 2)
        return mrNone;
    Tregresform f(QApplication::activeWindow());
    f.xvariabele = o.variabelen[0];
    f.yvariabele = o.variabelen[1];
    {
        // Setting the text would run ComboBox1Change, which paints before the variables have been
        // prepared.
        const QSignalBlocker stil(f.ComboBox1);
        f.ComboBox1->setCurrentText(o.betrouwbaarheid.isEmpty() ? betrouwbaarheid : o.betrouwbaarheid);
    }
    f.model = 0;
    f.titel.clear();
    f.CheckBox4->setVisible(o.checkbox4zichtbaar);
    f.Panel5->setVisible(o.panel5zichtbaar);
    if (o.checkbox4uit)
        f.CheckBox4->setChecked(false);
    // Visibility and check marks come before startregressie, since a changed CheckBox5 updates
    // metbanden through its handler and startregressie reads that to show or hide the level box.
    f.CheckBox5->setVisible(o.checkbox5zichtbaar);
    f.CheckBox5->setChecked(o.checkbox5aan);
    f.startregressie();
    f.preparevariabelen();
    f.prepform();
    return f.exec();
}

} // namespace pm
