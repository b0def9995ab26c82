/*
 * Builds and runs the window that draws pairs of samples from two populations and shows the
 * resulting statistic beside its distribution. The constructor makes the controls, texts and
 * connections; prepareform must follow before the guarded handlers respond, because it creates the
 * run and raises klaar_. The settings live in huidigesampling2, outside the window: setform copies
 * them into the controls and getform reads them back before saving. A change of sample size goes
 * through schoonmaken, which empties the run and redraws. FormClose stops the timers, drops the
 * run and lowers klaar_ again.
 */
#include "sampling/gui/sampling2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"
#include "core/help.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingvenster.h"

namespace pm {

namespace {

constexpr std::int32_t hulpcontext = 1535;
// Both the open and the save dialog get this filter and extension, so what one writes the other
// lists.
const QString bestandsfilter = QStringLiteral("*.SAMPLE2|*.SAMPLE2");
const QString bestandsextensie = QStringLiteral("sample2");

// The minimum width is measured on "-1000.00", the longest text that a range of -1000 to 1000 with
// two decimals can give, plus 30 pixels of room. A caller with a wider range would need a longer
// sample text.
tkansedit* spinedit(QWidget* ouder, const char* naam, long double min, long double max)
{
    auto* e = maak<tkansedit>(ouder, naam);
    e->setRange(min, max);
    e->setDecimals(2);
    e->setStep(1);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-1000.00")) + 30);
    return e;
}

QSlider* schuif(QWidget* ouder, const char* naam)
{
    auto* s = maak<QSlider>(ouder, naam);
    s->setOrientation(Qt::Horizontal);
    // Whole percentages: procent turns a proportion into this scale and getform divides by 100 to
    // go back.
    s->setRange(0, 100);
    return s;
}

// Takes the setting by reference, so an index without an item is corrected in the settings as well
// as in the box. With nine items, 9 or -1 becomes 0, while 8 stays.
void zetindex(QComboBox* c, std::int32_t& i)
{
    if (i < 0 || i >= c->count())
        i = 0;
    c->setCurrentIndex(i);
}

// Turns a proportion into a slider position. Halves go to the even neighbour: 0.125 gives 12.5 and
// then 12, 0.375 gives 37.5 and then 38. Proportions below 0 or above 1 end at 0 or 100.
std::int32_t procent(long double p)
{
    // Tested before the clamp, because a NaN would pass through std::clamp unchanged and its
    // conversion to an integer is undefined. An infinite value also gives 0, not 100.
    if (!std::isfinite(p))
        return 0;
    return static_cast<std::int32_t>(roundHalfEven(std::clamp(p * 100, 0.0L, 100.0L)));
}

QGridLayout* rooster(QWidget* w)
{
    // Constructed with the widget, so the grid becomes its layout at once and Qt deletes it
    // together with that widget.
    auto* g = new QGridLayout(w);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    return g;
}

} // namespace

// Leaves the window built but not yet live: klaar_ is raised only by prepareform, so the guarded
// handlers connected here do nothing until then.
Tsampling2Form::Tsampling2Form(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("sampling2form"));
    // Adds the maximized flag to the existing state instead of replacing it, so other window flags
    // survive.
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

Tsampling2Form::~Tsampling2Form() = default;

// Creates the controls with object names and mostly without texts. The names matter: zetteksten
// and gelijkebreedten look widgets up by them, so renaming one here without changing it there
// leaves a caption empty or a column out of line.
void Tsampling2Form::maakbesturing()
{
    // The four bands are placed by FormResize, so that their contents never hold the window
    // taller than the screen.
    const auto band = [this](const char* naam) {
        // The band is a direct child of the form and in no layout; only its contents are laid out
        // by the row made below. The pair hands back both, since each caller keeps the panel and
        // fills the row.
        auto* p = maak<QWidget>(this, naam);
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        return std::pair{p, l};
    };

    // Population 1.
    auto [p1, l1] = band("Panel1");
    Panel1 = p1;
    auto* grp1 = maak<QGroupBox>(Panel1, "LMDGroupBox1");
    auto* g1 = rooster(grp1);
    ComboBox1 = maak<QComboBox>(grp1, "ComboBox1");
    g1->addWidget(ComboBox1, 0, 0, 1, 2);
    Notebook1 = maak<QStackedWidget>(grp1, "Notebook1");
    // Population 2's parameters lie in the same pages.
    const auto paginas = [this](QStackedWidget* boek, QWidget* ouder, int n) {
        // n is 1 or 2 and selects the object names and the members that receive the new widgets.
        // The same code thus builds both notebooks, and a control added here appears for both
        // populations.
        const bool een = n == 1;
        auto* normaal = new QWidget(ouder);
        auto* gn = rooster(normaal);
        gn->addWidget(new QLabel(QStringLiteral("μ"), normaal), 0, 0);
        gn->addWidget(new QLabel(QStringLiteral("σ"), normaal), 1, 0);
        tkansedit* gem = spinedit(normaal, een ? "gemnormaal" : "gemnormaal2", -1000, 1000);
        // 0 can be typed; the pictures then say nothing new, and a run refuses such a population
        tkansedit* spr = spinedit(normaal, een ? "sprnormaal" : "sprnormaal2", 0, 1000);
        gn->addWidget(gem, 0, 1);
        gn->addWidget(spr, 1, 1);
        (een ? gemnormaal : gemnormaal2) = gem;
        (een ? sprnormaal : sprnormaal2) = spr;
        // The order of the addWidget calls fixes the page numbers used with setCurrentIndex: 0 for
        // the normal parameters, 1 for the statistics, 2 for the proportions.
        boek->addWidget(normaal);

        auto* stat = maak<QGroupBox>(ouder, een ? "LMDGroupBox5" : "LMDGroupBox9");
        auto* gs = rooster(stat);
        // Holds the addresses of the members, as the labels themselves do not exist yet. Row n - 1
        // and column i select the target: for n = 2 and i = 0 the new label lands in Label69, next
        // to μ.
        QLabel** waarden[2][4] = {{&Label19, &Label20, &Label21, &Label22}, {&Label69, &Label70, &Label71, &Label72}};
        // Runs parallel to the table above; both must keep the order mean, standard deviation,
        // variance, skewness, because i is also the grid row.
        const char* namen[2][4] = {{"Label19", "Label20", "Label21", "Label22"},
                                   {"Label69", "Label70", "Label71", "Label72"}};
        gs->addWidget(new QLabel(QStringLiteral("μ"), stat), 0, 0);
        gs->addWidget(new QLabel(QStringLiteral("σ"), stat), 1, 0);
        gs->addWidget(label(stat, een ? "Label15" : "Label54"), 2, 0);
        gs->addWidget(label(stat, een ? "Label16" : "Label67"), 3, 0);
        for (int i = 0; i < 4; ++i) {
            QLabel* w = label(stat, namen[n - 1][i], QStringLiteral(".."));
            // Reserves room for a long number while the label still shows "..", so that the column
            // width, fixed later by gelijkebreedten, fits the figures that come in.
            w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
            *waarden[n - 1][i] = w;
            gs->addWidget(w, i, 1);
        }
        boek->addWidget(stat);

        auto* prop = new QWidget(ouder);
        auto* gp = rooster(prop);
        QSlider* s = schuif(prop, een ? "TrackBar1" : "TrackBar2");
        (een ? TrackBar1 : TrackBar2) = s;
        // Spans both columns; the captions for green and red with their values go on the two rows
        // below.
        gp->addWidget(s, 0, 0, 1, 2);
        gp->addWidget(label(prop, een ? "Label3" : "Label49"), 1, 0);
        gp->addWidget(label(prop, een ? "Label1" : "Label13"), 2, 0);
        QLabel* groen = label(prop, een ? "Label4" : "Label50", QStringLiteral(".."));
        QLabel* rood = label(prop, een ? "Label5" : "Label51", QStringLiteral(".."));
        gp->addWidget(groen, 1, 1);
        gp->addWidget(rood, 2, 1);
        (een ? Label4 : Label50) = groen;
        (een ? Label5 : Label51) = rood;
        boek->addWidget(prop);
    };
    paginas(Notebook1, grp1, 1);
    g1->addWidget(Notebook1, 1, 0, 1, 2);
    g1->addWidget(label(grp1, "Label75"), 2, 0);
    LMDSpinEdit5 = maak<QSpinBox>(grp1, "LMDSpinEdit5");
    // The same limits are used in setform to clamp the stored sizes; change them together, or the
    // box and the settings can differ.
    LMDSpinEdit5->setRange(1, 10000);
    LMDSpinEdit5->setValue(6);
    g1->addWidget(LMDSpinEdit5, 2, 1);
    l1->addWidget(grp1);
    PaintBox1 = maak<tbeeldvak>(Panel1, "PaintBox1");
    // Sends the picture's events through eventFilter, where mouse actions and resizing are handled
    // for it.
    PaintBox1->installEventFilter(this);
    // The stretch factor gives the picture all width that the columns on both sides leave over.
    l1->addWidget(PaintBox1, 1);
    auto* Panel5 = maak<QWidget>(Panel1, "Panel5");
    auto* l5 = new QVBoxLayout(Panel5);
    l5->setContentsMargins(0, 0, 0, 0);
    auto* werkbalk = new QHBoxLayout;
    BitBtn9 = knop(Panel5, "BitBtn9");
    BitBtn10 = knop(Panel5, "BitBtn10");
    BitBtn4 = knop(Panel5, "BitBtn4");
    inforbutton = knop(Panel5, "inforbutton");
    infobutton = knop(Panel5, "infobutton");
    okbtn = knop(Panel5, "okbtn");
    editorbutton = knop(Panel5, "editorbutton");
    editorbutton->setText(QStringLiteral("Lesson"));
    for (QToolButton* k : {BitBtn9, BitBtn10, BitBtn4, inforbutton, infobutton, okbtn, editorbutton})
        werkbalk->addWidget(k);
    l5->addLayout(werkbalk);
    auto* grp3 = maak<QGroupBox>(Panel5, "LMDGroupBox3");
    auto* g3 = rooster(grp3);
    maakmarkeringvakken(grp3, g3, {CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan});
    l5->addWidget(grp3);
    l5->addStretch();
    l1->addWidget(Panel5);

    // Population 2.
    auto [p8, l8] = band("Panel8");
    Panel8 = p8;
    auto* grp8 = maak<QGroupBox>(Panel8, "LMDGroupBox8");
    auto* g8 = rooster(grp8);
    Notebook2 = maak<QStackedWidget>(grp8, "Notebook2");
    paginas(Notebook2, grp8, 2);
    g8->addWidget(Notebook2, 0, 0, 1, 2);
    g8->addWidget(label(grp8, "Label7"), 1, 0);
    LMDSpinEdit1 = maak<QSpinBox>(grp8, "LMDSpinEdit1");
    LMDSpinEdit1->setRange(1, 10000);
    LMDSpinEdit1->setValue(6);
    g8->addWidget(LMDSpinEdit1, 1, 1);
    l8->addWidget(grp8);
    PaintBox6 = maak<tbeeldvak>(Panel8, "PaintBox6");
    PaintBox6->installEventFilter(this);
    l8->addWidget(PaintBox6, 1);
    auto* Panel13 = maak<QWidget>(Panel8, "Panel13");
    auto* l13 = new QVBoxLayout(Panel13);
    l13->setContentsMargins(0, 0, 0, 0);
    // The two arrows and their caption share this container, so zetlopend can disable them as one.
    UpDown1 = maak<QWidget>(Panel13, "UpDown1");
    auto* schuiven = new QHBoxLayout(UpDown1);
    schuiven->setContentsMargins(0, 0, 0, 0);
    UpDownLinks = knop(UpDown1, "UpDownLinks");
    UpDownLinks->setArrowType(Qt::LeftArrow);
    UpDownRechts = knop(UpDown1, "UpDownRechts");
    UpDownRechts->setArrowType(Qt::RightArrow);
    schuiven->addWidget(UpDownLinks);
    schuiven->addWidget(UpDownRechts);
    Label74 = label(UpDown1, "Label74");
    schuiven->addWidget(Label74);
    schuiven->addStretch();
    l13->addWidget(UpDown1);
    Button1 = maak<QPushButton>(Panel13, "Button1");
    l13->addWidget(Button1);
    Memo3 = maak<QPlainTextEdit>(Panel13, "Memo3");
    Memo3->setReadOnly(true);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four text lines at most, because the band gets only about a quarter of the window height.
    Memo3->setMaximumHeight(Memo3->fontMetrics().height() * 4);
    l13->addWidget(Memo3);
    l13->addStretch();
    l8->addWidget(Panel13);

    // The pair of samples.
    auto [p2, l2] = band("Panel2");
    Panel2 = p2;
    auto* grp2 = maak<QGroupBox>(Panel2, "LMDGroupBox2");
    auto* g2 = rooster(grp2);
    Startbutton = knop(grp2, "Startbutton");
    Stopbutton = knop(grp2, "Stopbutton");
    onderbrbutton = knop(grp2, "onderbrbutton");
    doorgaanbutton = knop(grp2, "doorgaanbutton");
    g2->addWidget(Startbutton, 0, 0);
    g2->addWidget(Stopbutton, 0, 1);
    g2->addWidget(onderbrbutton, 1, 0);
    g2->addWidget(doorgaanbutton, 1, 1);
    auto* snelheid = new QHBoxLayout;
    for (std::size_t i = 0; i < SpeedButton.size(); ++i) {
        // The array must outlive the call on the next line, which receives a bare pointer into it.
        // The loop yields the names SpeedButton0, SpeedButton1 and so on.
        const QByteArray naam = "SpeedButton" + QByteArray::number(static_cast<int>(i));
        SpeedButton[i] = knop(grp2, naam.constData());
        SpeedButton[i]->setCheckable(true);
        snelheid->addWidget(SpeedButton[i]);
    }
    g2->addLayout(snelheid, 2, 0, 1, 2);
    histogramsample = maak<QCheckBox>(grp2, "histogramsample");
    g2->addWidget(histogramsample, 3, 0);
    Button3 = maak<QPushButton>(grp2, "Button3");
    g2->addWidget(Button3, 3, 1);
    Label44 = label(grp2, "Label44");
    Label42 = label(grp2, "Label42");
    Label42->setMinimumWidth(Label42->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    auto* nummer = new QHBoxLayout;
    nummer->setSpacing(5); // the pair number 5 pixels right of its caption
    nummer->addWidget(Label44);
    nummer->addWidget(Label42);
    nummer->addStretch();
    g2->addLayout(nummer, 4, 0, 1, 2);
    l2->addWidget(grp2);
    PaintBox2 = maak<tbeeldvak>(Panel2, "PaintBox2");
    PaintBox2->installEventFilter(this);
    l2->addWidget(PaintBox2, 1);
    auto* grp6 = maak<QGroupBox>(Panel2, "LMDGroupBox6");
    auto* l6 = new QVBoxLayout(grp6);
    l6->setContentsMargins(2, 2, 2, 2);
    Notebook3 = maak<QStackedWidget>(grp6, "Notebook3");
    // Rows of a caption and the values of sample 1 and sample 2 under the heads "1" and "2".
    const auto waarderijen = [](QWidget* pagina, QGridLayout* g, std::initializer_list<const char*> rijen,
                                std::vector<std::array<QLabel*, 2>>& waarden) {
        // These two names are used again on the second page, so they are not unique in the window.
        // Their texts are therefore given here and not through a lookup by name in zetteksten.
        g->addWidget(label(pagina, "Label87", QStringLiteral("1")), 0, 1);
        g->addWidget(label(pagina, "Label88", QStringLiteral("2")), 0, 2);
        int r = 1;
        for (const char* naam : rijen) {
            g->addWidget(label(pagina, naam), r, 0);
            std::array<QLabel*, 2> paar{};
            for (int k = 0; k < 2; ++k) {
                QLabel* w = new QLabel(QStringLiteral(".."), pagina);
                w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("-000.00")));
                paar[static_cast<std::size_t>(k)] = w;
                // Column 0 holds the caption, so sample 1 goes to column 1 and sample 2 to column
                // 2.
                g->addWidget(w, r, 1 + k);
            }
            // The position in this list is the row's only identity later on: tekenlabels fills
            // entry i with row i of the computed texts. The order of the names passed in must
            // match the order of those texts.
            waarden.push_back(paar);
            ++r;
        }
    };
    {
        auto* prop = new QWidget(Notebook3);
        auto* gp = rooster(prop);
        // Rows in order: proportion of green, number of green, z-test, chi-square.
        waarderijen(prop, gp, {"Label6", "Label11", "Label89", "Label90"}, proportiewaarden);
        PaintBox4 = maak<tbeeldvak>(prop, "PaintBox4");
        PaintBox4->setMinimumSize(210, 76);
        PaintBox4->installEventFilter(this);
        // Spans five rows, the line with the heads and the four rows of values, in the column
        // right of both samples.
        gp->addWidget(PaintBox4, 0, 3, 5, 1);
        Notebook3->addWidget(prop);

        auto* num = new QWidget(Notebook3);
        auto* gn = rooster(num);
        gn->setHorizontalSpacing(6);
        gn->setVerticalSpacing(0);
        // Rows in order: count, mean, standard deviation, variance, median, the two t-tests,
        // Wilcoxon, variance ratio, Levene. This becomes page 1 of Notebook3, the page prepareform
        // selects first.
        waarderijen(num, gn,
                    {"Label63", "Label17", "Label24", "Label25", "Label45", "Label26", "Label27", "Label31", "Label23",
                     "Label2"},
                    pairlabels);
        Notebook3->addWidget(num);
    }
    l6->addWidget(Notebook3);
    l2->addWidget(grp6);

    // The sampling distribution of the statistic.
    auto [p3, l3] = band("Panel3");
    Panel3 = p3;
    auto* grp4 = maak<QGroupBox>(Panel3, "LMDGroupBox4");
    auto* g4 = new QVBoxLayout(grp4);
    g4->setContentsMargins(4, 2, 4, 2);
    ComboBox2 = maak<QComboBox>(grp4, "ComboBox2");
    ComboBox3 = maak<QComboBox>(grp4, "ComboBox3");
    CheckBox6 = maak<QCheckBox>(grp4, "CheckBox6");
    g4->addWidget(ComboBox2);
    g4->addWidget(ComboBox3);
    g4->addWidget(CheckBox6);
    g4->addStretch();
    l3->addWidget(grp4);
    PaintBox3 = maak<tbeeldvak>(Panel3, "PaintBox3");
    PaintBox3->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held; with it PaintBox3MouseMove
    // also runs when the mouse merely passes over the picture.
    PaintBox3->setMouseTracking(true);
    l3->addWidget(PaintBox3, 1);
    LMDGroupBox7 = maak<QGroupBox>(Panel3, "LMDGroupBox7");
    auto* g7 = rooster(LMDGroupBox7);
    g7->setVerticalSpacing(0);
    // The order must equal that of the texts in tekenlabelssample, as both are matched by index.
    // The median comes last, after the maximum, and not beside the mean.
    const char* statnamen[] = {"Label65", "Label33", "Label34", "Label35", "Label36",
                               "Label37", "Label59", "Label61", "Label47"};
    for (int i = 0; i < 9; ++i) {
        g7->addWidget(label(LMDGroupBox7, statnamen[i]), i, 0);
        QLabel* w = new QLabel(QStringLiteral(".."), LMDGroupBox7);
        w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
        statistiekwaarden.push_back(w);
        g7->addWidget(w, i, 1);
    }
    Label73 = label(LMDGroupBox7, "Label73");
    g7->addWidget(Label73, 9, 0, 1, 2);
    l3->addWidget(LMDGroupBox7);
}

// Runs once from FormCreate, after zetteksten. A caption that is made longer afterwards does not
// widen its column, since the widths are fixed here.
void Tsampling2Form::gelijkebreedten()
{
    // The pictures of all four bands are equally wide and line up; measured with the texts set.
    const auto gelijk = [this](std::initializer_list<const char*> namen) {
        // Two passes are needed, because the largest width is known only after all widgets have
        // been measured. With hints of 150, 210, 180 and 160 all four become 210. A name that is
        // not found is skipped.
        std::vector<QWidget*> ws;
        int w = 0;
        for (const char* n : namen)
            if (auto* x = findChild<QWidget*>(QString::fromLatin1(n))) {
                ws.push_back(x);
                w = std::max(w, x->sizeHint().width());
            }
        for (QWidget* x : ws)
            x->setFixedWidth(w);
    };
    // First the left columns of the four bands, then the right columns. With equal columns on both
    // sides, the stretching pictures between them come out equally wide.
    gelijk({"LMDGroupBox1", "LMDGroupBox8", "LMDGroupBox2", "LMDGroupBox4"});
    gelijk({"Panel5", "Panel13", "LMDGroupBox6", "LMDGroupBox7"});
}

// Called before any handler is connected. Clearing and refilling the combo boxes changes their
// current index, which would otherwise look like a choice by the user.
void Tsampling2Form::zetteksten()
{
    setWindowTitle(QStringLiteral("Sampling from two populations"));
    // Looks for a label first and then for a group box, so one call serves both. An unknown name
    // is passed over silently; a typing error shows only as an empty caption.
    const auto tekst = [this](const char* naam, const QString& t) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(naam)))
            l->setText(t);
        else if (auto* g = findChild<QGroupBox*>(QString::fromLatin1(naam)))
            g->setTitle(t);
    };
    tekst("LMDGroupBox1", QStringLiteral("Population 1"));
    tekst("LMDGroupBox8", QStringLiteral("Population 2"));
    tekst("Label74", QStringLiteral("Population 2"));
    ComboBox1->clear();
    // The position of an item is its meaning: the index is stored as populatiesoort and compared
    // with the populatiesoort2 constants. Inserting or reordering items changes what existing
    // settings stand for.
    ComboBox1->addItems({"'Normal'", "Proportions", "Uniform", "'Exponential'", "Left skewed", "Right skewed",
                         "Two peaks", "V-shape", "Own distribution"});
    for (const char* n : {"Label75", "Label7"})
        tekst(n, QStringLiteral("Size"));
    for (const char* n : {"LMDGroupBox5", "LMDGroupBox9"})
        tekst(n, QStringLiteral("Statistics distribution"));
    for (const char* n : {"Label15", "Label54"})
        tekst(n, QStringLiteral("Variance"));
    for (const char* n : {"Label16", "Label67"})
        tekst(n, QStringLiteral("Skewness"));
    const QString rood = format(QStringLiteral("Proportion %s"), {QStringLiteral("Red")});
    const QString groen = format(QStringLiteral("Proportion %s"), {QStringLiteral("Green")});
    for (const char* n : {"Label1", "Label13"})
        tekst(n, rood);
    for (const char* n : {"Label3", "Label49"})
        tekst(n, groen);
    tekst("LMDGroupBox3", QStringLiteral("View"));
    zetmarkeringteksten({CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan});
    Button1->setText(QStringLiteral("Make distributions equal"));
    tekst("LMDGroupBox2", QStringLiteral("Sample"));
    tekst("Label44", QStringLiteral("Sample"));
    histogramsample->setText(QStringLiteral("Bar chart"));
    tekst("LMDGroupBox6", QStringLiteral("Statistics sample"));
    for (const char* n : {"Label63", "Label65"})
        tekst(n, QStringLiteral("Count"));
    for (const char* n : {"Label17", "Label33"})
        tekst(n, QStringLiteral("Mean"));
    for (const char* n : {"Label24", "Label34"})
        tekst(n, QStringLiteral("Standard deviation"));
    for (const char* n : {"Label25", "Label35"})
        tekst(n, QStringLiteral("Variance"));
    for (const char* n : {"Label45", "Label47"})
        tekst(n, QStringLiteral("Median"));
    tekst("Label36", QStringLiteral("Skewness"));
    tekst("Label37", QStringLiteral("Interquartile range"));
    tekst("Label59", QStringLiteral("Minimum"));
    tekst("Label61", QStringLiteral("Maximum"));
    tekst("Label26", QStringLiteral("t-test (equal variances)"));
    tekst("Label27", QStringLiteral("t-test unequal variances"));
    tekst("Label31", QStringLiteral("Wilcoxon rank sum test"));
    tekst("Label6", QStringLiteral("Proportion Green"));
    tekst("Label89", QStringLiteral("z-test"));
    tekst("Label90", QStringLiteral("Chi-square"));
    tekst("LMDGroupBox4", QStringLiteral("Distribution of"));
    ComboBox2->clear();
    // items 2 and 3 keep their design texts
    ComboBox2->addItems({"t-test (equal variances)", "Wilcoxon rank sum test", "s1²/s2²", "Levene"});
    ComboBox3->clear();
    ComboBox3->addItems({"z-test", "Chi-square"});
    CheckBox6->setText(QStringLiteral("Separators"));
    const std::pair<QToolButton*, const char*> hints[] = {
        {BitBtn9, "Open"},
        {BitBtn10, "Save"},
        {BitBtn4, "Output"},
        {inforbutton, "Info"},
        {infobutton, "Help"},
        {okbtn, "Close"},
        // the run buttons keep their design hints
        {Startbutton, "Start"},
        {onderbrbutton, "Onderbreken"},
        {doorgaanbutton, "Doorgaan"},
        {SpeedButton[0], "Stap"},
        {SpeedButton[1], "Normaal"},
        {SpeedButton[2], "Snel"},
        {Stopbutton, "Stop"},
    };
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    // design texts that stay
    tekst("Label23", QStringLiteral("s1²/s2²"));
    tekst("Label2", QStringLiteral("Levene"));
    tekst("Label11", QStringLiteral("Aantal groen"));
    Button3->setText(QStringLiteral("Turbo 1000"));
}

// The order counts: controls before texts, texts before widths, and the first values before the
// connections, so that filling the controls triggers no handler.
void Tsampling2Form::FormCreate()
{
    bezig_ = true;
    // A valid image of one pixel instead of a null image, so each entry has a format and a size
    // from the start.
    for (QImage& b : beelden_)
        b = QImage(1, 1, QImage::Format_RGB32);
    for (tverdeling* v : {&nulverdeling_, &normaal1_, &normaal2_}) {
        v->soort = verdelingsoort::normaal;
        v->reeel1 = 0;
        v->reeel2 = 1;
    }
    onderschuif_ = t_schuif{};
    bovenschuif_ = t_schuif{};
    maakbesturing();
    zetteksten();
    Memo3->setPlainText(QStringLiteral("Change the distribution of the population with the mouse"));
    gelijkebreedten();
    LMDGroupBox7->setTitle(format(QStringLiteral("Statistics: %s"), {ComboBox3->itemText(0).toLower()}));
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    // Builds the title from the current texts of the combo boxes, so it follows the selection of
    // their first items.
    zettitel();
    Notebook1->setCurrentIndex(0);
    Notebook3->setCurrentIndex(0);
    // The settings outlive the window. If they already exist they are shown as they are; otherwise
    // a default set is made.
    if (!huidigesampling2)
        huidigesampling2 = std::make_unique<tdistsampling>();
    else
        setform();

    // Every change handler waits for prepareform and does nothing while the window is busy.
    const auto bewaakt = [this](auto handler) {
        // The returned lambda takes no arguments, so the value that a signal carries is dropped
        // and the handler reads the control itself. The flags are tested when the signal arrives,
        // not when the connection is made.
        return [this, handler] {
            if (klaar_ && !bezig_)
                (this->*handler)();
        };
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, bewaakt(&Tsampling2Form::ComboBox1Change));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, bewaakt(&Tsampling2Form::ComboBox2Change));
    // Both statistic boxes share one handler, which has to find out itself which box applies.
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, bewaakt(&Tsampling2Form::ComboBox2Change));
    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, bewaakt(&Tsampling2Form::LMDSpinEdit5Change));
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, bewaakt(&Tsampling2Form::LMDSpinEdit1Change));
    for (tkansedit* e : {gemnormaal, sprnormaal, gemnormaal2, sprnormaal2})
        connect(e, &tkansedit::valueChanged, this, bewaakt(&Tsampling2Form::gemnormaalChange));
    connect(TrackBar1, &QSlider::valueChanged, this, bewaakt(&Tsampling2Form::TrackBar1Change));
    connect(TrackBar2, &QSlider::valueChanged, this, bewaakt(&Tsampling2Form::TrackBar2Change));
    connect(UpDownLinks, &QToolButton::clicked, this, [this] {
        if (klaar_ && !bezig_)
            UpDown1Click(false);
    });
    connect(UpDownRechts, &QToolButton::clicked, this, [this] {
        if (klaar_ && !bezig_)
            UpDown1Click(true);
    });
    connect(Button1, &QPushButton::clicked, this, bewaakt(&Tsampling2Form::Button1Click));
    // clicked is sent for a user action and not for setChecked, so setform can fill these boxes
    // without a signal. histogramsample uses toggled, which setChecked does send; there bezig_
    // holds the handler back.
    for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan})
        connect(c, &QCheckBox::clicked, this, bewaakt(&Tsampling2Form::CheckBox2Click));
    connect(CheckBox6, &QCheckBox::clicked, this, bewaakt(&Tsampling2Form::CheckBox6Click));
    connect(histogramsample, &QCheckBox::toggled, this, bewaakt(&Tsampling2Form::histogramsampleChange));
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    burstklok = new QTimer(this);
    // An interval of 0 fires whenever the event queue has been handled, so burststap runs in
    // portions and the window keeps reacting in between.
    burstklok->setInterval(0);
    const auto klaar = [this](auto handler) {
        // Tests klaar_ alone, so timers and run buttons also work while bezig_ is set. klaar_ goes
        // up after run_ has been created and down when FormClose discards it.
        return [this, handler] {
            if (klaar_)
                (this->*handler)();
        };
    };
    connect(Timer1, &QTimer::timeout, this, klaar(&Tsampling2Form::Timer1Timer));
    connect(Timer2, &QTimer::timeout, this, klaar(&Tsampling2Form::Timer2Timer));
    connect(burstklok, &QTimer::timeout, this, klaar(&Tsampling2Form::burststap));
    connect(Startbutton, &QToolButton::clicked, this, klaar(&Tsampling2Form::StartbuttonClick));
    connect(Stopbutton, &QToolButton::clicked, this, klaar(&Tsampling2Form::StopbuttonClick));
    connect(onderbrbutton, &QToolButton::clicked, this, klaar(&Tsampling2Form::onderbrbuttonClick));
    // Pausing and resuming are one handler, which must tell from the state of the run which of the
    // two is meant.
    connect(doorgaanbutton, &QToolButton::clicked, this, klaar(&Tsampling2Form::onderbrbuttonClick));
    for (std::size_t i = 0; i < SpeedButton.size(); ++i)
        connect(SpeedButton[i], &QToolButton::clicked, this, [this, i] {
            if (klaar_)
                SpeedButton0Click(static_cast<int>(i));
        });
    connect(Button3, &QPushButton::clicked, this, klaar(&Tsampling2Form::Button3Click));
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(hulpcontext); });
    connect(okbtn, &QToolButton::clicked, this, &QDialog::accept);
}

// Makes the built window live. It must run after construction, and again after FormClose, which
// discards the run, the images and klaar_.
void Tsampling2Form::prepareform()
{
    // busy until the end, so that selecting the first kind below does not reach the settings
    bezig_ = true;
    laadstartsampling(huidigesampling2);
    // From here on the settings exist, whatever loading did; setform and getform dereference them
    // without a test.
    if (!huidigesampling2)
        huidigesampling2 = std::make_unique<tdistsampling>();

    {
        // The font is measured against an image and not the screen, so the height and width follow
        // the resolution of the images that are drawn.
        QImage maat(1, 1, QImage::Format_RGB32);
        QFont f = kleinfont;
        f.setPointSize(8);
        const QFontMetrics fm(f, &maat);
        th_ = fm.height();
        tw_ = fm.horizontalAdvance(QLatin1Char('h'));
    }

    // The run gets a reference to the window and must exist before klaar_ is raised, because the
    // handlers that klaar_ admits may use it.
    run_ = std::make_unique<tparenrun2>(*this);
    lopend_ = false;
    klaar_ = true;

    koppeleditorknoppen(editorbutton);

    ComboBox1->setCurrentIndex(0);
    Notebook1->setCurrentIndex(0);
    Notebook2->setCurrentIndex(0);
    Notebook3->setCurrentIndex(1);
    dotstraal_ = 4;
    setform();
    muisneer_ = {};

    tekenlabels();
    tekenlabelssample();
    zettitel();
    // Called directly, as the index changes above were made while bezig_ was set and so did not
    // reach the handler.
    ComboBox1Change();
    if (ComboBox1->currentIndex() != populatiesoort2::normaal) {
        vulgmat();
        vullabels();
    }
    bezig_ = false;
    tekenverdeling();
    tekenverdeling2();
    toepassen();
}

// Setting a control sends its change signal; bezig_ keeps those handlers from writing half-filled
// controls back or clearing the run.
void Tsampling2Form::setform()
{
    bezig_ = true;
    tdistsampling& d = *huidigesampling2;
    // what the controls cannot show is brought into their range and written back
    d.steekproefomvang = std::clamp(d.steekproefomvang, 1, 10000);
    // A stored size of 0 becomes 1 and 25000 becomes 10000, the limits of the two size boxes.
    d.steekproefomvang2 = std::clamp(d.steekproefomvang2, 1, 10000);
    LMDSpinEdit5->setValue(d.steekproefomvang);
    LMDSpinEdit1->setValue(d.steekproefomvang2);
    zetindex(ComboBox1, d.populatiesoort);
    zetindex(ComboBox2, d.kental);
    zetindex(ComboBox3, d.toets);
    // The slider shows whole percents while the setting keeps its own precision: 0.333 is shown as
    // 33 and becomes 0.33 only when getform reads the slider back.
    TrackBar1->setValue(procent(d.proportie));
    TrackBar2->setValue(procent(d.proportie2));
    histogramsample->setChecked(d.histogramsteekproef);
    CheckBox2->setChecked(d.bijpopulatie);
    CheckBox3->setChecked(d.bijsteekproef);
    CheckBox4->setChecked(d.bijverdeling);
    gemiddelde->setChecked(d.toongemiddelde);
    mediaan->setChecked(d.toonmediaan);
    CheckBox6->setChecked(d.schuivenverdeling);
    gemnormaal->setValue(d.normaalgemiddelde);
    sprnormaal->setValue(d.normaalsd);
    gemnormaal2->setValue(d.normaalgemiddelde2);
    sprnormaal2->setValue(d.normaalsd2);
    // Cleared outright and not put back to its former value, so a caller that was busy itself no
    // longer is after this call.
    bezig_ = false;
}

// The counterpart of setform: each setting written there to a control is read here, so a new
// setting belongs in both. It runs just before saving.
void Tsampling2Form::getform()
{
    tdistsampling& d = *huidigesampling2;
    d.steekproefomvang = LMDSpinEdit5->value();
    d.steekproefomvang2 = LMDSpinEdit1->value();
    d.populatiesoort = ComboBox1->currentIndex();
    d.kental = ComboBox2->currentIndex();
    d.toets = ComboBox3->currentIndex();
    // Slider position 35 becomes 0.35; the long double divisor prevents an integer division that
    // would give 0 for everything below 100.
    d.proportie = TrackBar1->value() / 100.0L;
    d.proportie2 = TrackBar2->value() / 100.0L;
    d.histogramsteekproef = histogramsample->isChecked();
    d.bijpopulatie = CheckBox2->isChecked();
    d.bijsteekproef = CheckBox3->isChecked();
    d.bijverdeling = CheckBox4->isChecked();
    d.toongemiddelde = gemiddelde->isChecked();
    d.toonmediaan = mediaan->isChecked();
    d.schuivenverdeling = CheckBox6->isChecked();
    // saved too, so that a file holds the populations the user sees
    d.normaalgemiddelde = gemnormaal->value();
    d.normaalsd = sprnormaal->value();
    d.normaalgemiddelde2 = gemnormaal2->value();
    d.normaalsd2 = sprnormaal2->value();
}

void Tsampling2Form::zettitel()
{
    // For proportions the statistic comes from ComboBox3, for all other kinds from ComboBox2. The
    // name is put in lower case, so "Levene" gives "Statistics: levene".
    const QString naam = ComboBox1->currentIndex() == populatiesoort2::proporties ? ComboBox3->currentText()
                                                                                  : ComboBox2->currentText();
    LMDGroupBox7->setTitle(format(QStringLiteral("Statistics: %s"), {naam.toLower()}));
}

// Throws away the samples drawn so far and brings pictures, separators and labels back to the
// empty state. The size handlers call it, since samples of different sizes do not belong in one
// distribution.
void Tsampling2Form::schoonmaken()
{
    // There is no run before prepareform and after FormClose, and then nothing to clear.
    if (!run_)
        return;
    run_->schoonmaken();
    tekenverdeling();
    tekenverdeling2();
    drawsample();
    // When onderblijft is set, only the upper separator moves to its new limit and the lower keeps
    // its value; otherwise both are taken from the null distribution.
    if (run_->nul().onderblijft) {
        bovenschuif_.waarde = run_->nul().boven;
    } else {
        onderschuif_.waarde = run_->nul().onder;
        bovenschuif_.waarde = run_->nul().boven;
    }
    // Ends a drag in progress, so a following mouse move does not shift a separator that has just
    // been reset.
    gesleept_ = nullptr;
    tekenlabels();
    tekenlabelssample();
    drawsamples();
    // The pair number and its caption disappear, because after clearing there is no pair to
    // number.
    Label42->hide();
    Label44->hide();
}

void Tsampling2Form::tekenlabels()
{
    // Without a run a null pointer is passed on, and the texts that come back for it are put in
    // the labels just the same.
    const tpaarlabels2 l = paarlabels2(run_ ? run_->huidige() : nullptr);
    // Stops at the shorter of the two lists, so a difference in the number of rows leaves labels
    // unchanged instead of reading past the end.
    for (std::size_t i = 0; i < pairlabels.size() && i < l.numeriek.size(); ++i)
        for (std::size_t k = 0; k < 2; ++k)
            pairlabels[i][k]->setText(l.numeriek[i][k]);
    for (std::size_t i = 0; i < proportiewaarden.size() && i < l.proporties.size(); ++i)
        for (std::size_t k = 0; k < 2; ++k)
            proportiewaarden[i][k]->setText(l.proporties[i][k]);
}

void Tsampling2Form::tekenlabelssample()
{
    // Both conditions are needed: something must have been shown and the sorted list must hold
    // values. Otherwise a null pointer and a count of 0 go along, so the labels do not keep the
    // figures of a former run.
    const bool getoond = run_ && run_->getoond() > 0 && run_->gesorteerd().count() > 0;
    const tsteekproeflabels l = steekproeflabels(getoond ? run_->gesorteerd().kentallen.get() : nullptr,
                                                 getoond ? run_->gesorteerd().count() : 0);
    const QString teksten[] = {l.aantal, l.gemiddelde, l.sd,      l.variantie, l.scheefheid,
                               l.iqr,    l.minimum,    l.maximum, l.mediaan};
    for (std::size_t i = 0; i < statistiekwaarden.size() && i < 9; ++i)
        statistiekwaarden[i]->setText(teksten[i]);
}

void Tsampling2Form::LMDSpinEdit5Change()
{
    // Compared with the setting first, because clearing discards all samples: the same size again
    // costs nothing, while going from 6 to 8 stores 8 and empties the run.
    if (!huidigesampling2 || LMDSpinEdit5->value() == huidigesampling2->steekproefomvang)
        return;
    huidigesampling2->steekproefomvang = LMDSpinEdit5->value();
    schoonmaken();
}

void Tsampling2Form::LMDSpinEdit1Change()
{
    if (!huidigesampling2 || LMDSpinEdit1->value() == huidigesampling2->steekproefomvang2)
        return;
    huidigesampling2->steekproefomvang2 = LMDSpinEdit1->value();
    schoonmaken();
}

// Locks the kind, the parameters and the sizes of the populations during a run, so that all pairs
// come from the same populations. The choice of statistic and the view boxes are not in the list
// and stay usable.
void Tsampling2Form::zetlopend(bool lopend)
{
    lopend_ = lopend;
    // The element type is spelled out because the pointers have different classes, from which no
    // common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, UpDown1, Button1, TrackBar1, TrackBar2, gemnormaal,
                                                      sprnormaal, gemnormaal2, sprnormaal2, LMDSpinEdit5, LMDSpinEdit1})
        w->setEnabled(!lopend);
}

// Two names are kept apart. opennaam_ is stored as soon as a file is chosen, even if reading it
// then fails; bewaarnaam_ follows only after success, so a failed file does not become the name to
// save under.
void Tsampling2Form::BitBtn9Click()
{
    QString naam;
    if (!openeigenbestand(naam, opennaam_, bestandsextensie, bestandsfilter))
        return;
    opennaam_ = naam;
    // an unreadable file is reported and the settings in use stay
    if (!opensampling2(naam))
        return;
    bewaarnaam_ = naam;
    setform();
    // as when the window opens: a normal file keeps both of its populations
    if (huidigesampling2->populatiesoort != populatiesoort2::normaal)
        vulgmat();
    // Called directly, since setform filled the box while bezig_ held its handler back.
    ComboBox1Change();
}

// The settings are refreshed from the controls before writing. The name becomes the name for
// opening only when writing has succeeded; bewaarnaam_ changes as soon as the dialog is confirmed.
void Tsampling2Form::BitBtn10Click()
{
    QString naam;
    if (!bewaareigenbestand(naam, bewaarnaam_, bestandsextensie, bestandsfilter, true))
        return;
    bewaarnaam_ = naam;
    getform();
    if (huidigesampling2->bewaar(naam))
        opennaam_ = naam;
}

void Tsampling2Form::BitBtn4Click()
{
    toonvensterbeeld(*this);
}

void Tsampling2Form::inforbuttonClick()
{
    // The hints are made at the first click and then reused; as children of the window they are
    // deleted with it. The pointers are passed by address so the loop can fill the members.
    for (tballonhint** h : {&shintalgemeen, &shintsample, &shintpopulatie, &shintomvang, &shintkental, &shintbewaren})
        if (!*h)
            *h = new tballonhint(this);
    if (!shintsamples) {
        shintsamples = new tballonhint(this);
        // Connected only when this hint is created, so repeated clicks do not add connections.
        // Closing it hides the others, which exist by then because the loop above made them first.
        connect(shintsamples, &tballonhint::gesloten, this, [this] {
            for (tballonhint* h : {shintalgemeen, shintsample, shintpopulatie, shintomvang, shintkental, shintbewaren})
                if (h->isVisible())
                    h->hide();
        });
    }
    shintalgemeen->toon(QStringLiteral("Information about the difference between two populations you obtain by using "
                                       "samples.\nThis simulation shows how the samples are formed."),
                        QPoint(50, 150));
    shintsample->toonbij(QStringLiteral("The color of the dots shows from which population the element originates."),
                         PaintBox2);
    shintpopulatie->toonbij(
        QStringLiteral("Choose distribution  of populations. You can change any population with the "
                       "mouse or shift population 2 using the buttons."),
        ComboBox1);
    // Points at the size box of population 2, though the text covers both.
    shintomvang->toonbij(QStringLiteral("Choose a sample size for both population 1 and population 2."), LMDSpinEdit1);
    // Attached to the statistic box that is in use. isHidden reports an explicit hide of the box
    // itself and does not depend on whether its parents are visible.
    shintkental->toonbij(QStringLiteral("Choose what statistic you wish to calculate."),
                         ComboBox2->isHidden() ? ComboBox3 : ComboBox2);
    shintbewaren->toonbij(QStringLiteral("You can save your own distributions or proportion distributions."), BitBtn10);
    shintsamples->toonbij(
        QStringLiteral("A graph is drawn of the statistic when the null hypothesis is true.Each sample provides a "
                       "statistic. If the null hypothesis is true, the difference can be seen between the observed "
                       "distribution of the statistics and the theoretical distribution after a large number of "
                       "samples has been drawn.\nSliders help get to visualize what percentage falls inside or "
                       "outside certain limits."),
        PaintBox3);
}

// Divides the height over the four bands. With a height of 830, h is 800 / 4 - 4 = 196: the
// populations start at 0 and 196, the distribution takes the bottom 200 from 630, and the samples
// get the 238 pixels from 392 to 630.
void Tsampling2Form::FormResize()
{
    const int H = height();
    // In a very low window the result would be negative, for instance -6 at a height of 20; the
    // limit makes it 0.
    const int h = std::max((H - 30) / 4 - 4, 0);
    Panel1->setGeometry(0, 0, width(), h);
    Panel8->setGeometry(0, h, width(), h);
    Panel3->setGeometry(0, std::max(H - (h + 4), 2 * h), width(), h + 4);
    // The sample band takes whatever the other three leave, including the pixels lost in the
    // integer division.
    Panel2->setGeometry(0, 2 * h, width(), std::max(H - 2 * h - (h + 4), 0));
    tekenverdeling();
    tekenverdeling2();
}

void Tsampling2Form::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

// The order matters: the timers stop before the run disappears, because their handlers work on it.
// Lowering klaar_ then blocks the guarded handlers until prepareform has run again.
void Tsampling2Form::FormClose()
{
    // The window owns every list and frees them all; the settings stay.
    for (QTimer* t : {Timer1, Timer2, burstklok})
        t->stop();
    run_.reset();
    // Cleared so that a drag that was under way does not carry over to a next use of the window.
    gesleept_ = nullptr;
    klaar_ = false;
    for (QImage& b : beelden_)
        b = QImage();
    TshoweditForm::FormClose();
}

void Tsampling2Form::closeEvent(QCloseEvent* event)
{
    FormClose();
    TshoweditForm::closeEvent(event);
}

// Handles the pictures' events centrally. Mouse actions on the distribution and population
// pictures end here with true; a resize only triggers a redraw and then goes on to the picture
// itself.
bool Tsampling2Form::eventFilter(QObject* object, QEvent* event)
{
    // Redraws only while klaar_ is set, since sizes also change while the window is being built
    // and after the run has been discarded.
    if (event->type() == QEvent::Resize && klaar_) {
        if (object == PaintBox1)
            tekenverdeling();
        else if (object == PaintBox6)
            tekenverdeling2();
        else if (object == PaintBox2)
            drawsample();
        else if (object == PaintBox3)
            drawsamples();
        else if (object == PaintBox4)
            tekenchikwadraat();
    }
    if (object == PaintBox3) {
        // A lambda, so that the cast happens only within the mouse cases below; for other event
        // types the object is not a QMouseEvent. Only the horizontal position is passed on.
        const auto x = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint().x(); };
        switch (event->type()) {
        case QEvent::MouseButtonPress: PaintBox3MouseDown(x()); return true;
        case QEvent::MouseMove: PaintBox3MouseMove(x()); return true;
        case QEvent::MouseButtonRelease: PaintBox3MouseUp(); return true;
        default: break;
        }
    }
    // Restores the default cursor on a move over the samples; nothing is returned here, so the
    // event continues to the base class.
    if (object == PaintBox2 && event->type() == QEvent::MouseMove)
        PaintBox2->unsetCursor();
    if (object == PaintBox1 || object == PaintBox6) {
        const bool een = object == PaintBox1;
        const auto punt = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The conditional is used for its call and gives no value. The mouse button is not
            // passed on, so the handlers get the same call for left and right.
            een ? PaintBox1MouseDown(punt().x(), punt().y()) : PaintBox6MouseDown(punt().x(), punt().y());
            return true;
        case QEvent::MouseMove:
            een ? PaintBox1MouseMove(punt().x(), punt().y()) : PaintBox6MouseMove(punt().x(), punt().y());
            return true;
        case QEvent::MouseButtonRelease: een ? PaintBox1MouseUp() : PaintBox6MouseUp(); return true;
        default: break;
        }
    }
    // Everything not finished above, including resizes and painting, goes to the base class.
    return TshoweditForm::eventFilter(object, event);
}

} // namespace pm
