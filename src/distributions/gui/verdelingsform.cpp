#include "distributions/gui/verdelingsform.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/assen.h"
#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/scales.h"
#include "core/vars.h"
#include "distributions/gui/kansedit.h"
#include "maths/rekkans.h"
#include "output/gui/printbmpform.h"
#include "output/opdracht.h"
#include "output/woordform.h"

namespace pm {

int Tverdelingsform::beeldpagina = -1;

namespace {

const char* const tabteksten[7] = {"Binomial distribution", "Hyper geometric distribution", "Poisson distribution",
                                   "Normal distribution",   "Exponential distribution",     "Plots of distributions",
                                   "Central Limit theorem"};
const int helpcontexten[7] = {170, 730, 1330, 1100, 1740, 620, 200};
const QString dstfilter = QStringLiteral("Distributions (*.dst)|*.dst");

bool schakelaan(int nr)
{
    return instelling && instelling->aan(nr);
}

QToolButton* knop(QWidget* balk, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(balk);
    k->setText(tekst);
    k->setToolTip(hint);
    balk->layout()->addWidget(k);
    return k;
}

} // namespace

tverftvak::tverftvak(QWidget* parent) : QWidget(parent)
{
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

Tverdelingsform::Tverdelingsform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Distributions"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);

    // ToolBar1: a plain row, so that each button's own visibility holds.
    auto* balk = new QWidget(this);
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
    for (int i = 0; i < 7; ++i) {
        auto* pagina = new QWidget(PageControl1);
        PageControl1->addTab(pagina, QString::fromLatin1(tabteksten[i]));
        if (i == 0)
            bouwbinomiaal(pagina);
        else {
            // The other pages get their controls with their own drawings; their charts draw nothing yet.
            auto* l = new QVBoxLayout(pagina);
            auto* vak = new tverftvak(pagina);
            vak->opverf = [vak] {
                QPainter p(vak);
                p.fillRect(vak->rect(), Qt::white);
            };
            l->addWidget(vak, 1);
            auto* plek = new QWidget(pagina);
            l->addWidget(plek);
            switch (i) {
            case 1:
                LMDCheckBox4 = new QCheckBox(QStringLiteral("Binomial approximation"), plek);
                DrawGrid2 = plek;
                GroupBox3 = plek;
                break;
            case 2: DrawGrid3 = GroupBox6 = plek; break;
            case 3: checkbox13 = plek; radiogrens1 = plek; break;
            case 5: DrawGrid1 = GroupBox2 = Button2 = plek; break;
            case 6:
                GroupBox1 = plek;
                CheckBox8 = new QCheckBox(plek);
                break;
            default: break;
            }
        }
    }

    faltbutton = new QPushButton(this);
    faltbutton->setStyleSheet(QStringLiteral("QPushButton { background: red; color: white; font-weight: bold; padding: 6px; }"));
    faltbutton->setFocusPolicy(Qt::NoFocus);
    faltbutton->hide();

    shintalgemeen = new tballonhint(this);
    shinttabel = new tballonhint(this);
    shintkentallen = new tballonhint(this);
    shintparameters = new tballonhint(this);
    shintaanpassen = new tballonhint(this);
    connect(shintkentallen, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintalgemeen, shinttabel, shintparameters, shintaanpassen})
            h->hide();
    });

    // FormCreate.
    const bool benadering = schakelaan(sw::selbol_benadering);
    LMDCheckBox5->setVisible(benadering);
    LMDCheckBox4->setVisible(benadering);
    voorbereid = false;
    if (!startbestandverdeling.isEmpty()) {
        functielijst = startfunctielijst(startbestandverdeling);
        startbestandverdeling.clear();
    } else
        functielijst = tfunctielijst::create();
    if (schakelaan(sw::selbol_gem_sd)) {
        CheckBox8->setFont(QFont(QStringLiteral("Arial")));
        CheckBox8->setText(QStringLiteral("Mean ±  SD"));
    } else
        CheckBox8->setText(QStringLiteral("µ ± σ"));
    dodefaults();
    radiogrens1tekst = schakelaan(sw::oppervlakte) ? QStringLiteral("Bound/Probability") : QStringLiteral("Bound/Area");
    normaalbuttons();

    connect(Veegbutton, &QToolButton::clicked, this, &Tverdelingsform::VeegbuttonClick);
    connect(wisbutton, &QToolButton::clicked, this, &Tverdelingsform::wisbuttonClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tverdelingsform::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tverdelingsform::SpeedButton2Click);
    connect(BitBtn1, &QToolButton::clicked, this, &Tverdelingsform::BitBtn1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tverdelingsform::BitBtn4Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tverdelingsform::inforbuttonClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Tverdelingsform::HelpBtnClick);
    connect(OKBtn, &QToolButton::clicked, this, &Tverdelingsform::OKBtnClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!codekeuze)
            PageControl1Change();
    });
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
}

Tverdelingsform::~Tverdelingsform() = default;

void Tverdelingsform::bouwbinomiaal(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;
    auto* GroupBox5 = new QGroupBox(QStringLiteral("Settings"), pagina);
    auto* g = new QGridLayout(GroupBox5);
    g->addWidget(new QLabel(QStringLiteral("Count n"), GroupBox5), 0, 0);
    aantalbin = new QSpinBox(GroupBox5);
    aantalbin->setRange(1, 4000);
    aantalbin->setValue(10);
    aantalbin->setToolTip(QStringLiteral("Choose count>1 and smaller than 10000"));
    g->addWidget(aantalbin, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Prob."), GroupBox5), 1, 0);
    kansbin = new tkansedit(GroupBox5);
    kansbin->setRange(0, 1);
    kansbin->setValue(0.5L);
    kansbin->setToolTip(QStringLiteral("Choose probability between 0 and 1"));
    g->addWidget(kansbin, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("p"), GroupBox5), 1, 2);
    CheckBox4 = new QCheckBox(QStringLiteral("Cumulative"), GroupBox5);
    CheckBox1 = new QCheckBox(QStringLiteral("Normal approximation"), GroupBox5);
    LMDCheckBox5 = new QCheckBox(QStringLiteral("Poisson approximation"), GroupBox5);
    CheckBox15 = new QCheckBox(QStringLiteral("Boxplot"), GroupBox5);
    LMDCheckBox6 = new QCheckBox(QStringLiteral("Zoom"), GroupBox5);
    int rij = 2;
    for (QCheckBox* c : {CheckBox4, CheckBox1, LMDCheckBox5, CheckBox15, LMDCheckBox6})
        g->addWidget(c, rij++, 0, 1, 3);
    links->addWidget(GroupBox5);

    DrawGrid0 = new QTableWidget(pagina);
    DrawGrid0->setColumnCount(4);
    DrawGrid0->setHorizontalHeaderLabels({bincel(0, 0, 0, 0), bincel(1, 0, 0, 0), bincel(2, 0, 0, 0), bincel(3, 0, 0, 0)});
    DrawGrid0->verticalHeader()->hide();
    DrawGrid0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid0->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid0->setSelectionBehavior(QAbstractItemView::SelectItems);
    DrawGrid0->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: blue; color: white; }"));
    const int breedtes[4] = {40, 73, 71, 67};
    for (int i = 0; i < 4; ++i)
        DrawGrid0->setColumnWidth(i, breedtes[i]);
    DrawGrid0->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid0->setMinimumWidth(280);
    links->addWidget(DrawGrid0, 1);

    GroupBox4 = new QGroupBox(QStringLiteral("Property distribution"), pagina);
    auto* k = new QGridLayout(GroupBox4);
    k->addWidget(new QLabel(QStringLiteral("Expected value"), GroupBox4), 0, 0);
    Label12 = new QLabel(GroupBox4);
    k->addWidget(Label12, 0, 1);
    k->addWidget(new QLabel(QStringLiteral("Standard deviation"), GroupBox4), 1, 0);
    Label40 = new QLabel(GroupBox4);
    k->addWidget(Label40, 1, 1);
    links->addWidget(GroupBox4);
    l->addLayout(links);

    PaintBox0 = new tverftvak(pagina);
    PaintBox0->setMinimumSize(300, 250);
    PaintBox0->opverf = [this] { PaintBox0Paint(); };
    l->addWidget(PaintBox0, 1);

    auto teken = [this] {
        if (!tekenbezig)
            tekenbin(0xFFFFFF, DrawGrid0->currentColumn(), DrawGrid0->currentRow() + 1);
    };
    connect(aantalbin, &QSpinBox::valueChanged, this, teken);
    connect(kansbin, &tkansedit::valueChanged, this, [this] { kansbinChange(kansbin, 1); });
    for (QCheckBox* c : {CheckBox4, CheckBox1, LMDCheckBox5, CheckBox15, LMDCheckBox6})
        connect(c, &QCheckBox::toggled, this, teken);
    connect(DrawGrid0, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { DrawGrid0SelectCell(c, r + 1); });
}

void Tverdelingsform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    unsetCursor();
    const QFontMetrics fm(asfont());
    regelhoogte = fm.height() + fm.leading();
    Veegbutton->setVisible(true);
    faltbutton->hide();
    normaalbuttons();
    normaalberekenen();
    kansbin->setValue(0.5L);
    voorbereid = true;
}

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
    codekeuze = true;
    PageControl1->setCurrentIndex(pagina);
    codekeuze = false;
    if (code == 2002)
        normaalbuttons();
    opengemaakt = code == 2003;
    for (QToolButton* k : {wisbutton, SpeedButton1, SpeedButton2})
        k->setVisible(opengemaakt);
    // Original only where a page has start values of its own.
    Veegbutton->setVisible(pagina == 0 || pagina == 3);
}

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
    if (grafdobbelvenster)
        grafdobbelvenster->deleteLater();
    grafdobbelvenster = nullptr;
}

void Tverdelingsform::dodefaults()
{
    for (int i = 0; i < 6; ++i) {
        dobbelkans[i] = 1.0L / 6;
        dobbeltekst[i] = format(QStringLiteral("%.4f"), {dobbelkans[i]});
    }
    dobbelmu = 3.5L;
    dobbelsigma = 1.708L;
}

void Tverdelingsform::VeegbuttonClick()
{
    if (PageControl1->currentIndex() == 3) {
        normaalberekenen();
    } else {
        aantalbin->setValue(10);
        kansbin->setValue(0.5L);
        for (QCheckBox* c : {CheckBox4, CheckBox15, LMDCheckBox6, CheckBox1, LMDCheckBox5})
            c->setChecked(false);
    }
    kansbin->setValue(0.5L);
}

void Tverdelingsform::wisbuttonClick()
{
    functielijst = tfunctielijst::create();
    update();
}

void Tverdelingsform::SpeedButton1Click()
{
    QString naam;
    if (!openbestandsdialoog(naam, QStringLiteral("dst"), dstfilter))
        return;
    if (openfunctielijst(functielijst, naam))
        update();
}

void Tverdelingsform::SpeedButton2Click()
{
    QString naam = bestandenmap;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("dst"), dstfilter, true))
        return;
    bewaarfunctielijst(*functielijst, naam);
}

void Tverdelingsform::BitBtn1Click()
{
    if (woordform)
        woordform->plaatjenaarword(uitvoerbitmap);
}

void Tverdelingsform::BitBtn4Click()
{
    toonuitvoerbeeld(uitvoerbitmap);
}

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
        shintaanpassen->toon(QStringLiteral("There are three objects which you can drag:\r\n- the mean (red dot)\r\n- "
                                            "the standard deviation (green dot)\r\n- the boundary between the yellow "
                                            "and blue regions."),
                             QPoint(width() / 3, height() / 2));
        shintparameters->toonbij(QStringLiteral("\"Adapt graph\": the graph can be made clearly visible by "
                                                "adjustments to the axes.\r\n\"z-axis\": shows the axis for the "
                                                "standardized normal distribution, with mu=0 and sigma=1"),
                                 checkbox13);
    } else if (i == 5)
        shintparameters->toonbij(QStringLiteral("Use this button to set up your axes."), Button2);
    switch (i) {
    case 0:
        shinttabel->toonbij(QStringLiteral("Click the table. The accompanying part of the graph is drawn red."), DrawGrid0);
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
    close();
}

void Tverdelingsform::kansbinChange(tkansedit* veld, int tag)
{
    const tkansstap s = kansstap(veld->value());
    veld->setStep(s.stap);
    veld->setDecimals(s.decimalen);
    if (tag == 1 && !tekenbezig)
        tekenbin(0xFFFFFF, DrawGrid0->currentColumn(), DrawGrid0->currentRow() + 1);
}

void Tverdelingsform::DrawGrid0SelectCell(int kolom, int rij)
{
    if (!tekenbezig)
        tekenbin(0xFFFFFF, kolom, rij);
}

void Tverdelingsform::PaintBox0Paint()
{
    // The picture may hold another page's chart of the same size: copy it only when it is ours.
    if (beeldpagina != 0 || uitvoerbitmap.size() != PaintBox0->size())
        tekenbin(0xFFFFFF, DrawGrid0->currentColumn(), DrawGrid0->currentRow() + 1);
    QPainter p(PaintBox0);
    p.drawImage(0, 0, uitvoerbitmap);
}

void Tverdelingsform::vulgrid()
{
    const std::int32_t n = aantalbin->value();
    const QSignalBlocker blok(DrawGrid0);
    DrawGrid0->setRowCount(n + 1);
    for (int r = 1; r <= n + 1; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* cel = DrawGrid0->item(r - 1, c);
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                DrawGrid0->setItem(r - 1, c, cel);
            }
            cel->setText(bincel(c, r, n, binp));
        }
}

bool Tverdelingsform::tekenbin(TColor kleur, int c, int r)
{
    if (!voorbereid)
        return false;
    bool getekend = false;
    for (int ronde = 0; ronde < 3; ++ronde) {
        const std::int32_t n = aantalbin->value();
        const long double p = kansbin->value();
        binaantal = n;
        binpstart = p;
        tekenbezig = true;
        QString fout;
        const int b = std::max(PaintBox0->width(), 1), h = std::max(PaintBox0->height(), 1);
        if (n < 2 || p <= 0 || p >= 1)
            fout = QStringLiteral("failed to plot");
        else {
            faltbutton->hide();
            bincumulatief = CheckBox4->isChecked();
            binnormaal = CheckBox1->isChecked();
            uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
            uitvoerbitmap.fill(tcolorToQColor(kleur));
            beeldpagina = 0;
            binp = p;
            if (!(p > 1e-15L && p < 0.999999999999999L))
                fout = QStringLiteral("Choose probability between 0 and 1");
            else
                try {
                    QPainter pt(&uitvoerbitmap);
                    tekenbinomiaal(pt, b, h, n, p, c, r);
                    getekend = true;
                } catch (...) {
                    fout = QStringLiteral("failed to plot");
                }
        }
        if (!fout.isEmpty()) {
            getekend = false;
            faltbutton->setText(fout);
            faltbutton->adjustSize();
            const QPoint o = PaintBox0->mapTo(this, QPoint(0, 0));
            faltbutton->move(o.x() + (PaintBox0->width() - faltbutton->width()) / 2,
                             o.y() + (PaintBox0->height() - faltbutton->height()) / 2);
            faltbutton->show();
            faltbutton->raise();
            uitvoerbitmap = QImage(b, h, QImage::Format_RGB32);
            uitvoerbitmap.fill(Qt::white);
            beeldpagina = 0;
            Label12->clear();
            Label40->clear();
        }
        vulgrid();
        PaintBox0->update();
        tekenbezig = false;
        if (aantalbin->value() == binaantal && kansbin->value() == binpstart && CheckBox4->isChecked() == bincumulatief
            && CheckBox1->isChecked() == binnormaal)
            break;
    }
    return getekend;
}

void Tverdelingsform::tekenbinomiaal(QPainter& pt, int b, int h, std::int32_t n, long double p, int c, int r)
{
    const bool cumulatief = CheckBox4->isChecked();
    const bool boxplot = CheckBox15->isChecked();
    const QFont font = asfont();
    pt.setFont(font);
    const QFontMetrics fm(font);
    const int rh = regelhoogte > 0 ? regelhoogte : fm.height();

    const long double top = binbovenkant(n, p, cumulatief);
    const long double drempel = top / h;
    const long double ymax = 1.2L * top;
    long double lo, tweede;
    std::int32_t aantal;
    schaalbereik(4, 0, top, lo, tweede, aantal);
    const long double ystap = tweede - lo;
    int labelb = 0;
    for (int i = 0; i <= aantal; ++i)
        labelb = std::max(labelb, fm.horizontalAdvance(format(QStringLiteral("%.*f"), {4, i * ystap})));
    const int links = labelb + 6, boven = 10;
    const int onder = h - (boxplot ? 11 : 3) * rh;
    const int rechts = b - fm.horizontalAdvance(QString::number(n)) - 4;
    if (onder <= boven + 10 || rechts <= links + 10)
        throw std::runtime_error("too small");
    binassenklaar = true;
    auto ypix = [&](long double v) { return static_cast<int>(std::nearbyint(onder - v / ymax * (onder - boven))); };

    // Vertical axis with its labels and the light grey grid.
    pt.setPen(Qt::black);
    pt.drawLine(links, boven, links, onder);
    for (int i = 0; i <= aantal; ++i) {
        const long double v = i * ystap;
        if (v > ymax)
            break;
        const int y = ypix(v);
        pt.setPen(QColor(0xC0, 0xC0, 0xC0));
        pt.drawLine(links + 1, y, rechts, y);
        pt.setPen(Qt::black);
        pt.drawLine(links - 4, y, links, y);
        const QString t = format(QStringLiteral("%.*f"), {4, v});
        pt.drawText(links - 5 - fm.horizontalAdvance(t), y + fm.ascent() / 2, t);
    }

    const tbinbereik bereik = binbereik(n, p, LMDCheckBox6->isChecked(), drempel);
    const int lengte = rechts - links;
    const tbinbalken balken = binbalken(bereik.van, bereik.tot, cumulatief, p, c, r - 1, n, links, lengte, ymax,
                                        onder - boven, LMDCheckBox5->isChecked() && LMDCheckBox5->isVisible());
    box = balken.box;
    const bool staven = cumulatief || schakelaan(sw::selbol_balken);
    for (const tbinbalk& bk : balken.balken) {
        const QColor kl = tcolorToQColor(bk.kleur);
        if (staven) {
            pt.setPen(Qt::black);
            pt.setBrush(kl);
            pt.drawRect(QRect(QPoint(bk.x0, onder - bk.hoogte), QPoint(bk.x1, onder)));
        } else {
            pt.setPen(QPen(Qt::black, 1));
            pt.drawLine(bk.xm, onder, bk.xm, onder - bk.hoogte);
            pt.setBrush(kl);
            pt.drawEllipse(QPoint(bk.xm, onder - bk.hoogte), 5, 5);
        }
        if (bk.poissonhoogte >= 0) {
            pt.setPen(Qt::black);
            pt.setBrush(QColor(0x80, 0x00, 0x80));
            pt.drawEllipse(QPoint(bk.xm, onder - bk.poissonhoogte), 5, 5);
        }
    }

    auto tekenas = [&](int y) {
        pt.setPen(Qt::black);
        pt.drawLine(links, y, rechts, y);
        for (const tbinbalk& bk : balken.balken) {
            const int x = cumulatief ? bk.x0 : bk.xm;
            const bool label = binlabel(bk.k, bereik.van, bereik.tot);
            pt.drawLine(x, y, x, y + (label ? 5 : 2));
            if (label) {
                const QString t = QString::number(bk.k);
                pt.drawText(x - fm.horizontalAdvance(t) / 2, y + 15 + fm.ascent() / 2, t);
            }
        }
    };

    if (CheckBox1->isChecked()) {
        // The normal curve with the mean and SD of the binomial, in dark green.
        const long double mu = n * p, sd = std::sqrt(n * p * (1 - p));
        const long double xvan = cumulatief ? bereik.van : bereik.van - 0.5L;
        const long double xtot = cumulatief ? bereik.tot + 1 : bereik.tot + 0.5L;
        QPolygonF lijn;
        for (int x = links; x <= rechts; ++x) {
            const long double xv = xvan + (x - links) * (xtot - xvan) / lengte;
            const long double z = (xv - mu) / sd;
            const long double v = cumulatief ? normaalcum(z) : normaaldichtheid(z) / sd;
            lijn << QPointF(x, onder - v / ymax * (onder - boven));
        }
        pt.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
        pt.setClipRect(QRect(links, boven, lengte, onder - boven));
        pt.drawPolyline(lijn);
        pt.setClipping(false);
    }
    pt.setPen(Qt::black);
    pt.setBrush(Qt::NoBrush);
    pt.drawRect(QRect(links, boven, lengte, onder - boven));
    tekenas(onder);

    Label12->setText(binverwachting(n, p));
    Label40->setText(binsd(n, p));

    if (boxplot) {
        const int L = fm.boundingRect(QStringLiteral("h")).height();
        const int as2 = onder + 8 * L;
        tekenas(as2);
        auto plek = [&](std::int32_t k, int zijde) { // -1 left edge, 0 centre, 1 right edge
            for (const tbinbalk& bk : balken.balken)
                if (bk.k == k)
                    return cumulatief || zijde < 0 ? bk.x0 : zijde == 0 ? bk.xm : bk.x1;
            return links;
        };
        const int ym = as2 - 3 * L;
        const int xo = plek(box.boxonder, -1), x1 = plek(box.kwartiel1, -1), xme = plek(box.mediaan, 0),
                  x3 = plek(box.kwartiel3, 1), xb = plek(box.boxboven, 1);
        pt.setPen(QPen(Qt::red, 2));
        pt.setBrush(Qt::NoBrush);
        pt.drawRect(QRect(QPoint(x1, ym - 2 * L), QPoint(x3, ym + 2 * L)));
        pt.drawLine(xo, ym, x1, ym);
        pt.drawLine(x3, ym, xb, ym);
        pt.drawLine(xo, ym - L, xo, ym + L);
        pt.drawLine(xb, ym - L, xb, ym + L);
        pt.drawLine(xme, ym - 2 * L, xme, ym + 2 * L);
    }
    pt.setPen(QPen(Qt::black, 1));
}

void startverdelingen(std::int32_t code, const std::function<int(QDialog&)>& toon)
{
    Tverdelingsform venster;
    venster.prepareform();
    venster.kiesmenucode(code);
    toon(venster);
}

} // namespace pm
