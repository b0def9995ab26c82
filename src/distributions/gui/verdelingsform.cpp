/*
 * Builds and steers the window around the seven distribution pages: toolbar, title line, tabs,
 * hint balloons and failure banner. The page index ties it together, since titles, help numbers
 * and hint texts are looked up by it, so their order must match the order in which the tabs are
 * added. startverdelingen shows the required sequence: construct, prepareform, kiesmenucode, then
 * show. The toolbar's handlers work on state shared by the pages, namely the list of
 * distributions, the axes and the output picture.
 */
#include "distributions/gui/verdelingsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/assen.h"
#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/paginabouw.h"
#include "output/gui/printbmpform.h"
#include "output/opdracht.h"
#include "output/woordform.h"
#include "platform/symbolfont.h"

namespace pm {

// Static, so the value carries over from one window to the next; it starts with no page's chart in
// the picture.
int Tverdelingsform::beeldpagina = -1;

namespace {

const char* const tabteksten[7] = {"Binomial distribution", "Hyper geometric distribution", "Poisson distribution",
                                   "Normal distribution",   "Exponential distribution",     "Plots of distributions",
                                   "Central Limit theorem"};
// In the order of tabteksten; page 2, for instance, gives 1330.
const int helpcontexten[7] = {170, 730, 1330, 1100, 1740, 620, 200};
const QString dstfilter = QStringLiteral("Distributions (*.dst)|*.dst");

// Without loaded settings every switch counts as off.
bool schakelaan(int nr)
{
    return instelling && instelling->aan(nr);
}

QToolButton* knop(QWidget* balk, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(balk);
    k->setText(tekst);
    k->setToolTip(hint);
    // The bar must already have its layout here, so the constructor makes that before the first
    // button.
    balk->layout()->addWidget(k);
    return k;
}

} // namespace

tverftvak::tverftvak(QWidget* parent) : QWidget(parent)
{
    // Qt now leaves the background unfilled, so opverf has to cover the whole box or old pixels
    // may remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tverftvak::paintEvent(QPaintEvent*)
{
    // Qt cannot carry an exception through its event loop.
    try {
        if (opverf)
            opverf();
    } catch (...) {
    }
}

// The pages are built before the start values are set, because those steps reach into the pages'
// controls. The toolbar and tab signals are connected last, so nothing done while building runs
// their handlers.
Tverdelingsform::Tverdelingsform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Distributions"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);

    // ToolBar1: a plain row, so that each button's own visibility holds.
    auto* balk = new QWidget(this);
    ToolBar1 = balk;
    auto* bl = new QHBoxLayout(balk);
    bl->setContentsMargins(4, 2, 4, 2);
    Veegbutton = knop(balk, QStringLiteral("Original"), QStringLiteral("Original"));
    wisbutton = knop(balk, QStringLiteral("Clear"), QStringLiteral("Clear"));
    SpeedButton1 = knop(balk, QStringLiteral("Open"), QStringLiteral("Open"));
    SpeedButton2 = knop(balk, QStringLiteral("Save"), QStringLiteral("Save"));
    BitBtn1 = knop(balk, QStringLiteral("Word"), QStringLiteral("Word"));
    BitBtn4 = knop(balk, QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = knop(balk, QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = knop(balk, QStringLiteral("Lesson"), QString());
    HelpBtn = knop(balk, QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = knop(balk, QStringLiteral("Close"), QStringLiteral("Close"));
    bl->addStretch(1);
    // Hidden until kiesmenucode gets the code that needs them.
    for (QToolButton* k : {wisbutton, SpeedButton1, SpeedButton2})
        k->setVisible(false);
    hoofd->addWidget(balk);

    auto* titelPanel = new QWidget(this);
    auto* tl = new QHBoxLayout(titelPanel);
    titellabel = new QLabel(titelPanel);
    QFont tf = titellabel->font();
    tf.setPointSize(14);
    tf.setBold(true);
    titellabel->setFont(tf);
    tl->addWidget(titellabel);
    hoofd->addWidget(titelPanel);

    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1, 1);
    // Direct calls, not a loop over a table of member-function pointers: GCC 12's bounds
    // sanitizer miscompiles a call written as (this->*tabel[i])(...), reading the element at a
    // garbage index (it does not with the element copied to a local first, nor under clang).
    auto pagina = [this](int i) {
        auto* p = new QWidget(PageControl1);
        PageControl1->addTab(p, QString::fromLatin1(tabteksten[i]));
        return p;
    };
    bouwbinomiaal(pagina(0));
    bouwhyper(pagina(1));
    bouwpoisson(pagina(2));
    bouwnormaal(pagina(3));
    bouwexponentieel(pagina(4));
    bouwplots(pagina(5));
    bouwdobbel(pagina(6));

    // Kept out of the layout, so that it can float over a chart; without focus it does not take
    // the keyboard from an input field.
    faltbutton = new QPushButton(this);
    faltbutton->setStyleSheet(
        QStringLiteral("QPushButton { background: red; color: white; font-weight: bold; padding: 6px; }"));
    faltbutton->setFocusPolicy(Qt::NoFocus);
    faltbutton->hide();

    shintalgemeen = new tballonhint(this);
    shinttabel = new tballonhint(this);
    shintkentallen = new tballonhint(this);
    shintparameters = new tballonhint(this);
    shintaanpassen = new tballonhint(this);
    // Closing this one balloon puts the other four away too, so the user need not close each.
    connect(shintkentallen, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintalgemeen, shinttabel, shintparameters, shintaanpassen})
            h->hide();
    });

    // FormCreate.
    const bool benadering = schakelaan(sw::selbol_benadering);
    LMDCheckBox5->setVisible(benadering);
    LMDCheckBox4->setVisible(benadering);
    // Stays false until prepareform has set the row height and start values.
    voorbereid = false;
    // A start file is used once: clearing its name makes the next window begin with a fresh list
    // instead of loading it again.
    if (!startbestandverdeling.isEmpty()) {
        functielijst = startfunctielijst(startbestandverdeling);
        startbestandverdeling.clear();
    } else
        functielijst = tfunctielijst::create();
    if (schakelaan(sw::selbol_gem_sd)) {
        CheckBox8->setFont(QFont(QStringLiteral("Arial")));
        CheckBox8->setText(QStringLiteral("Mean \u00B1  SD"));
    } else
        CheckBox8->setText(symbolToUnicode(QStringLiteral("m \u00B1 s")));
    CheckBox8->adjustSize();
    grafdobbelvenster = nullptr;
    assen = nieuweassen();
    normaalassen = std::make_unique<t_assen>();
    dodefaults();
    Notebook2->setCurrentIndex(0);

    // Step 7, the placements: edits beside the wider of their captions, captions at their edits.
    const int bx = Label1->x() + std::max(Label1->width(), Label2->width()) + 10;
    // The captions' widths depend on the font, so the column is worked out here. With Label1 at 10
    // and captions 80 and 60 wide, both edits land at 10 + 80 + 10 = 100.
    aantalbin->move(bx, aantalbin->y());
    kansbin->move(bx, kansbin->y());
    Label3->move(Label2->x() + Label2->width() + 3, Label2->y());
    pasgroepaan(GroupBox5);
    const std::pair<QLabel*, QSpinBox*> bijspin[] = {{Label18, SpinEdit6}, {Label19, SpinEdit7}, {Label20, SpinEdit8}};
    // Each caption takes its spin box's height and top and centres its text, so caption and number
    // share one line.
    for (const auto& [label, spin] : bijspin) {
        label->setFixedHeight(spin->height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->move(label->x(), spin->y());
    }
    spinedit13->move(Label36->x() + Label36->width() + 10, spinedit13->y());

    // Step 8.
    normaalbuttons();
    radiogrens1->setText(schakelaan(sw::oppervlakte) ? QStringLiteral("Bound/Probability")
                                                     : QStringLiteral("Bound/Area"));
    radiogrens1->adjustSize();
    ComboBox1->setCurrentIndex(0);

    connect(Veegbutton, &QToolButton::clicked, this, &Tverdelingsform::VeegbuttonClick);
    connect(wisbutton, &QToolButton::clicked, this, &Tverdelingsform::wisbuttonClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tverdelingsform::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tverdelingsform::SpeedButton2Click);
    connect(BitBtn1, &QToolButton::clicked, this, &Tverdelingsform::BitBtn1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tverdelingsform::BitBtn4Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tverdelingsform::inforbuttonClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Tverdelingsform::HelpBtnClick);
    connect(OKBtn, &QToolButton::clicked, this, &Tverdelingsform::OKBtnClick);
    // Connected after the pages are added, as adding the first tab already changes the current
    // index. While codekeuze is set, kiesmenucode does the title and buttons itself.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!codekeuze)
            PageControl1Change();
    });
    // startverdelingen keeps the window on the stack, so Qt must not delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
}

// The caller owns the result. Both the constructor and Clear use it, so clearing brings back the
// same axes the window began with.
std::unique_ptr<t_assen> nieuweassen()
{
    auto a = std::make_unique<t_assen>();
    a->verticaal.gelijkeintervallen = 0;
    a->verticaal.minimum = 0;
    a->verticaal.eerstestreep = 0;
    return a;
}

void Tverdelingsform::showEvent(QShowEvent* event)
{
    TshoweditForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; skipping them leaves the size the user chose alone.
    if (!event->spontaneous())
        FormActivate();
}

void Tverdelingsform::FormActivate()
{
    // The toolbar is a row across the window, so it always holds its buttons.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Tverdelingsform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

// Watches the box without consuming the event; the base class still decides what is returned.
bool Tverdelingsform::eventFilter(QObject* object, QEvent* event)
{
    // The box of the central-limit page takes its width only once its page is laid out.
    if (object == GroupBox1 && event->type() == QEvent::Resize)
        FormResize();
    return TshoweditForm::eventFilter(object, event);
}

Tverdelingsform::~Tverdelingsform() = default;

// Call once after construction and before kiesmenucode. voorbereid is set after the row height,
// the normal page's values and the binomial probability are in place, and the list is shown after
// that.
void Tverdelingsform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    unsetCursor();
    const QFontMetrics fm(asfont());
    // The distance between text lines in the chart font: height 15 and leading 1 give 16. The
    // normal page's hint measures its axis position in these rows.
    regelhoogte = fm.height() + fm.leading();
    Veegbutton->setVisible(true);
    faltbutton->hide();
    normaalbuttons();
    normaalberekenen();
    kansbin->setValue(0.5L);
    voorbereid = true;
    vullijstbox();
}

// Maps a launcher code to a page index; the codes do not follow the tab order, as 2003 opens page
// 5 and 2002 page 3. An unknown code opens page 0, and the exponential page has no code here, so
// the user reaches it by its tab.
void Tverdelingsform::kiesmenucode(std::int32_t code)
{
    int pagina = 0;
    switch (code) {
    case 2001: pagina = 0; break;
    case 2005: pagina = 1; break;
    case 2006: pagina = 2; break;
    case 2002: pagina = 3; break;
    case 2003: pagina = 5; break;
    case 2007: pagina = 6; break;
    default: break;
    }
    titellabel->setText(QString::fromLatin1(tabteksten[pagina]));
    // Holds off PageControl1Change during the switch, which would otherwise also run for this
    // choice.
    codekeuze = true;
    PageControl1->setCurrentIndex(pagina);
    codekeuze = false;
    if (code == 2002)
        normaalbuttons();
    // Open, Save and Clear depend on the launcher code and not on the page: PageControl1Change
    // leaves them alone, so they stay as they are when the user moves to another tab.
    opengemaakt = code == 2003;
    for (QToolButton* k : {wisbutton, SpeedButton1, SpeedButton2})
        k->setVisible(opengemaakt);
    // Original only where a page has start values of its own.
    Veegbutton->setVisible(pagina == 0 || pagina == 3);
}

// Runs when the user changes tabs. The dice-graphs window and the banner belong to what was on
// view before, so both go.
void Tverdelingsform::PageControl1Change()
{
    const int i = PageControl1->currentIndex();
    titellabel->setText(PageControl1->tabText(i));
    grafdobbelafsluiten();
    expbezig = false;
    Veegbutton->setVisible(i == 0 || i == 3);
    faltbutton->hide();
}

void Tverdelingsform::grafdobbelafsluiten()
{
    // deleteLater waits until control is back in the event loop, so the window may still finish an
    // event of its own. Its pointer would stay set until then, hence the explicit null below.
    if (grafdobbelvenster)
        grafdobbelvenster->deleteLater();
    grafdobbelvenster = nullptr;
}

// Start values of a fair die. The fields show 0.1667, but dobbelkans keeps the full 1/6, as six
// rounded values would add up to 1.0002.
void Tverdelingsform::dodefaults()
{
    QLineEdit* const* edits[6] = {&Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14};
    for (int i = 0; i < 6; ++i) {
        dobbelkans[i] = 1.0L / 6;
        // Before the page's change handlers exist, so nothing draws while the window is made.
        const QSignalBlocker blok(*edits[i]);
        (*edits[i])->setText(format(QStringLiteral("%.4f"), {dobbelkans[i]}));
    }
    // The mean is 21 / 6 = 3.5 and the standard deviation is the root of 35 / 12, about 1.708.
    dobbelmu = 3.5L;
    dobbelsigma = 1.708L;
}

void Tverdelingsform::VeegbuttonClick()
{
    // The button shows on pages 0 and 3 alone, so the other branch is the binomial page.
    if (PageControl1->currentIndex() == 3) {
        normaalorigineel();
    } else {
        aantalbin->setValue(10);
        kansbin->setValue(0.5L);
        for (QCheckBox* c : {CheckBox4, CheckBox15, LMDCheckBox6, CheckBox1, LMDCheckBox5})
            c->setChecked(false);
    }
    kansbin->setValue(0.5L);
}

// Replacing the pointers frees the old list and axes. vullijstbox must follow, or the list box and
// table would still show the old items.
void Tverdelingsform::wisbuttonClick()
{
    functielijst = tfunctielijst::create();
    assen = nieuweassen();
    vullijstbox();
}

void Tverdelingsform::SpeedButton1Click()
{
    QString naam;
    if (!openbestandsdialoog(naam, QStringLiteral("dst"), dstfilter))
        return;
    // The list box is refilled only after a successful load; cancelling the dialog leaves
    // everything as it was.
    if (openfunctielijst(functielijst, naam))
        vullijstbox();
}

void Tverdelingsform::SpeedButton2Click()
{
    // Goes into the dialog as the folder to start in and comes back as the chosen file.
    QString naam = bestandenmap;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("dst"), dstfilter, true))
        return;
    bewaarfunctielijst(*functielijst, naam);
}

void Tverdelingsform::BitBtn1Click()
{
    // Without a word processor form the click does nothing. What is sent is the shared picture,
    // thus the chart last drawn into it.
    if (woordform)
        woordform->plaatjenaarword(uitvoerbitmap);
}

void Tverdelingsform::BitBtn4Click()
{
    toonuitvoerbeeld(uitvoerbitmap);
}

// Puts up a general balloon for the current page, then those that point at its controls, table and
// key figures. Each table of texts has one entry per page, so a new page needs an entry in each.
void Tverdelingsform::inforbuttonClick()
{
    static const char* const algemeen[7] = {
        "A binomial distribution is determined by two parameters:\r\nn  is the number of experiments\r\np  is the "
        "probability of success\r\rThe random variable, X, models the number of successes.",
        "A hypergeometric distribution has three parameters\r\n- N  is the size of the population\r\n- D  is the size "
        "of the subgroup\r\n- n  is the size of the sample (without replacement)\r\nThe random variable  X  models "
        "the number of successes,\r\n(the number of elements from the subgroup in the sample).",
        "A Poisson distribution is determined by one parameter: its mean lambda. This is the mean number of events "
        "per (unit time) interval. It is also called the rate.\r\nThe random variable  X  is the number of events "
        "occurring in a time interval.",
        "A normal distribution is determined by two  parameters:\r\nmean (mu)  is the mean\r\nsd (sigma)  is the "
        "standard deviation\r\rThe random variable is continuous.\r\nYou can drag and/or enter numbers.",
        "An exponential distribution is determined by one parameter: lambda \r\nThe random variable  X is the time it "
        "takes till the first occurrence.",
        "You can compare different distributions:\r\n- globally, using graphs\r\n- more precisely, using the "
        "cumulative distribution functions.",
        "If you throw a dice more often the distribution of the sum of the pips and the mean changes.\r\nThe "
        "distribution will look more like the normal distribution.\r\nThis is true whether the dice are fair or "
        "biased."};
    const int i = PageControl1->currentIndex();
    shintalgemeen->toon(QString::fromUtf8(algemeen[i]), QPoint(200, 50));
    if (i == 3) {
        // The normal chart's horizontal axis lies three lines above its paint box's bottom.
        const int asy = PaintBox1->mapTo(this, QPoint(0, PaintBox1->height() - 3 * regelhoogte)).y();
        // A third of the way across and level with the horizontal axis, near the things the text
        // says can be dragged.
        shintaanpassen->toon(QStringLiteral("There are three objects which you can drag:\r\n- the mean (red dot)\r\n- "
                                            "the standard deviation (green dot)\r\n- the boundary between the yellow "
                                            "and blue regions."),
                             QPoint(width() / 3, asy));
        shintparameters->toonbij(QStringLiteral("\"Adapt graph\": the graph can be made clearly visible by "
                                                "adjustments to the axes.\r\n\"z-axis\": shows the axis for the "
                                                "standardized normal distribution, with mu=0 and sigma=1"),
                                 checkbox13);
    } else if (i == 5)
        shintparameters->toonbij(QStringLiteral("Use this button to set up your axes."), Button2);
    // The normal, exponential and central-limit pages get no balloon about a table.
    switch (i) {
    case 0:
        shinttabel->toonbij(QStringLiteral("Click the table. The accompanying part of the graph is drawn red."),
                            DrawGrid0);
        break;
    case 1:
    case 2:
        shinttabel->toonbij(QStringLiteral("Click on a box in the table for the corresponding part of the graph to be "
                                           "shown in red."),
                            i == 1 ? DrawGrid2 : DrawGrid3);
        break;
    case 5:
        shinttabel->toonbij(QStringLiteral("Cumulative probabilities for the x-value which you choose."), DrawGrid1);
        break;
    default: break;
    }
    static const char* const kentallen[7] = {
        "The numbers are the parameters of the normal distribution which best fits this binomial distribution.",
        "These are the parameters of the normal distribution which is the best approximation to the hypergeometric "
        "distribution being studied.",
        "These are the parameters of the normal distribution which give the best approximation to the Poisson "
        "distribution being studied.",
        "The default is that you can change the position of the border, which causes the corresponding probabilities "
        "to change.\r\nAlternatively you can change the mean or the s.d.",
        nullptr,
        "Choose the distribution and its parameters. Add it to the list on the right.",
        "You can choose the probabilities of the scores on the dice."};
    // Parallel to kentallen: the exponential page has null in both, and the test on the text below
    // keeps that null widget from being used.
    QWidget* bij[7] = {GroupBox4, GroupBox3, GroupBox6, radiogrens1, nullptr, GroupBox2, GroupBox1};
    if (kentallen[i])
        shintkentallen->toonbij(QString::fromUtf8(kentallen[i]), bij[i]);
}

int Tverdelingsform::helpcontext() const
{
    return helpcontexten[PageControl1->currentIndex()];
}

void Tverdelingsform::HelpBtnClick()
{
    toonhulp(helpcontext());
}

void Tverdelingsform::OKBtnClick()
{
    // The window is merely hidden, since deletion on close is switched off; startverdelingen
    // destroys it.
    close();
}

// toon must not return before the window is closed, because venster is destroyed at the end of
// this function. prepareform comes first: it shows the Original button regardless of page, and
// kiesmenucode then hides it where the page has no start values.
void startverdelingen(std::int32_t code, const std::function<int(QDialog&)>& toon)
{
    Tverdelingsform venster;
    venster.prepareform();
    venster.kiesmenucode(code);
    toon(venster);
}

} // namespace pm
