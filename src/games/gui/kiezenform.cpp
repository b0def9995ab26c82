/*
 * Runs a guessing game: a hidden choice between two distributions is made, samples are drawn from
 * it in batches, and the player names the distribution they came from. The window is built and
 * captioned once, then loaded from the current game object, and edits flow back into that object
 * through change handlers that stay silent while a load is under way. Pressing Play checks the
 * parameters, locks the inputs and draws a whole batch at once; a clock-driven timer then only
 * reveals the outcomes one after another. For that reason the counts exist twice, a final set and
 * a shown set, which become equal when the animation ends. The active tab decides how a sample is
 * drawn, counted and scored, so it has to stay the same from the first draw until the conclusion.
 */
#include "games/gui/kiezenform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/algprocs.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/vars.h"
#include "games/gok.h"
#include "games/gokbeeld.h"
#include "platform/random.h"

namespace pm {

namespace {

// The record is built on the first call and lives until the program ends, so the reference stays
// valid for the whole life of any form made with it.
const tsimvensterregel& kiezenregel()
{
    static const tsimvensterregel r{"Tkiezenform",
                                    6019,
                                    940,
                                    1,
                                    tsimsnelheden{},
                                    QPoint(50, 400),
                                    false,
                                    std::nullopt,
                                    tuitvoersoort::heelvenster,
                                    ttoetsmodus::geen};
    return r;
}

// Serves both as the marker text on a rejected sigma field and as the warning when Play is
// pressed. It must agree with the strict comparison against 0.001 in normaalveranderd and
// BitBtn4Click, where 0.001 itself is refused.
const QString sigmareden = QStringLiteral("The standard deviation must be above 0.001");

// Only the nouns differ between the two variants, so the pool page and the other two pages share
// one body of text.
QString regelstekst(bool potten)
{
    const QString een = potten ? QStringLiteral("Pool 1") : QStringLiteral("distribution 1");
    const QString twee = potten ? QStringLiteral("Pool 2") : QStringLiteral("distribution 2");
    return QStringLiteral("Every time a distribution is chosen randomly. There is a 50% probability of ") + een +
           QStringLiteral(" and a 50% probability of ") + twee +
           QStringLiteral(".\r\nYour task is to judge whether the samples have been drawn from ") + een +
           QStringLiteral(" or ") + twee +
           QStringLiteral(
               ".\r\nYou start the game by using the Play button.\r\nIf still unsure of your choice, you can draw more "
               "sample batches.\r\nEventually you should always make a choice.\r\n\r\nMake sure you are certain of "
               "your choice, because a wrong choice deducts a lot more points than a good choice yields.\r\nWith the "
               "clearbutton in the upper right hand corner you can start all over again.");
}

// The frame's marker, on a memo.
void markeermemo(QPlainTextEdit& memo, const QString& reden)
{
    markeerinvoer(memo, reden);
}

// Paints the toolbar pictures in code, so no image resources are needed. Any soort other than 0 or
// 1 gives the disk.
QIcon eigenbeeld(int soort)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter c(&pm);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(Qt::black, 1.5));
    switch (soort) {
    case 0: // start again: a circular arrow
        c.setPen(QPen(QColor(0, 120, 0), 3));
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. The arc
        // starts at 60 degrees and sweeps 280, ending at 340, which leaves an 80 degree gap beside
        // the arrow head.
        c.drawArc(QRectF(6, 6, 16, 16), 60 * 16, 280 * 16);
        c.drawLine(QPointF(18, 5), QPointF(20, 10));
        break;
    case 1: // open: a folder
        c.fillRect(QRectF(4, 9, 20, 13), QColor(230, 190, 80));
        c.drawRect(QRectF(4, 9, 20, 13));
        c.drawRect(QRectF(4, 6, 8, 3));
        break;
    default: // save: a disk
        c.fillRect(QRectF(5, 5, 18, 18), QColor(60, 90, 160));
        c.fillRect(QRectF(9, 5, 10, 7), Qt::white);
        c.fillRect(QRectF(8, 15, 12, 8), QColor(220, 220, 220));
        break;
    }
    return QIcon(pm);
}

// The parent widget owns the button, so callers keep a plain pointer and never delete it.
QToolButton* strookknop(QWidget* ouder, const char* naam, int soort, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(QLatin1String(naam));
    k->setIcon(eigenbeeld(soort));
    k->setIconSize(QSize(28, 28));
    k->setAutoRaise(true);
    k->setToolTip(hint);
    return k;
}

// Reaches the line edit inside the compound editor, because markeerinvoer is applied to that inner
// field. findChild returns null when there is none, so callers test the result first.
QLineEdit* regelvan(tkansedit* e)
{
    return e->findChild<QLineEdit*>();
}

} // namespace

// A passive pane: the form renders an image elsewhere and hands it over with zetbeeld, and
// painting merely copies it. When the size changes, the pane calls nieuwegrootte so that its owner
// can render again at the new size.
tgokvak::tgokvak(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(60, 60);
}

void tgokvak::zetbeeld(const QImage& beeld)
{
    beeld_ = beeld;
    // update only queues a repaint, so several images set within one event cost a single paint,
    // which shows the last one.
    update();
}

void tgokvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Until a first image arrives the pane is plain white instead of showing the window
    // background.
    if (beeld_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, beeld_);
}

void tgokvak::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The callback is optional and may be empty; calling an empty std::function would throw. An
    // event that leaves the size unchanged does not trigger a new rendering.
    if (nieuwegrootte && e->size() != e->oldSize())
        nieuwegrootte();
}

// bouw has to run before FormCreate, which puts texts and start values on the widgets that bouw
// creates.
Tkiezenform::Tkiezenform(QWidget* parent) : tsimframe(kiezenregel(), parent)
{
    alleenuitvoer();
    bouw();
    FormCreate();
}

Tkiezenform::~Tkiezenform()
{
    Timer1->stop();
}

// Creates all widgets, lays them out and connects them, leaving most captions to FormCreate. In
// each two-element array index 0 belongs to distribution 1 and index 1 to distribution 2, while
// the hidden choice and the button tags count from 1.
void Tkiezenform::bouw()
{
    // The cast is unchecked: it relies on the toolbar of the base class having a QHBoxLayout.
    auto* strook = static_cast<QHBoxLayout*>(werkbalk->layout());
    opnieuwbutton = strookknop(werkbalk, "SpeedButton2", 0, QStringLiteral("Start game again"));
    openbutton = strookknop(werkbalk, "openbutton", 1, QStringLiteral("Open"));
    bewaarbutton = strookknop(werkbalk, "bewaarbutton", 2, QStringLiteral("Save"));
    // Positions 0 to 3 put the three buttons and a gap ahead of whatever the toolbar already
    // holds.
    strook->insertWidget(0, opnieuwbutton);
    strook->insertWidget(1, openbutton);
    strook->insertWidget(2, bewaarbutton);
    strook->insertSpacing(3, 8);

    auto* hoofd = new QHBoxLayout(hoofdpaneel);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    hoofd->addLayout(links, 1);
    hoofd->addLayout(rechts, 0);

    Notebook1 = new QTabWidget(hoofdpaneel);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    // pool page
    auto* potblad = new QWidget;
    auto* potrij = new QHBoxLayout(potblad);
    for (int k = 0; k < 2; ++k) {
        potgroep[k] = new QGroupBox(potblad);
        auto* g = new QHBoxLayout(potgroep[k]);
        Memo[k] = new QPlainTextEdit(potgroep[k]);
        Memo[k]->setObjectName(QStringLiteral("Memo%1").arg(k + 1));
        Memo[k]->setFixedWidth(110);
        potvak[k] = new tgokvak(potgroep[k]);
        potvak[k]->setObjectName(QStringLiteral("PaintBox%1").arg(k + 1));
        g->addWidget(Memo[k]);
        g->addWidget(potvak[k], 1);
        potrij->addWidget(potgroep[k], 1);
    }
    // proportion page
    auto* propblad = new QWidget;
    auto* proprij = new QHBoxLayout(propblad);
    for (int k = 0; k < 2; ++k) {
        propgroep[k] = new QGroupBox(propblad);
        auto* g = new QGridLayout(propgroep[k]);
        zwartlabel[k] = new QLabel(propgroep[k]);
        zwartwaarde[k] = new QLabel(propgroep[k]);
        witlabel[k] = new QLabel(propgroep[k]);
        witwaarde[k] = new QLabel(propgroep[k]);
        TrackBar[k] = new QSlider(Qt::Horizontal, propgroep[k]);
        TrackBar[k]->setObjectName(QStringLiteral("TrackBar%1").arg(k + 1));
        // The slider works in whole percents; dividing by 100 gives the proportion, so 37 stands
        // for 0.37.
        TrackBar[k]->setRange(0, 100);
        propvak[k] = new tgokvak(propgroep[k]);
        propvak[k]->setObjectName(QStringLiteral("PaintBox%1").arg(k + 3));
        g->addWidget(zwartlabel[k], 0, 0);
        g->addWidget(zwartwaarde[k], 0, 1);
        g->addWidget(witlabel[k], 1, 0);
        g->addWidget(witwaarde[k], 1, 1);
        g->addWidget(TrackBar[k], 2, 0, 1, 2);
        g->addWidget(propvak[k], 3, 0, 1, 2);
        g->setRowStretch(3, 1);
        proprij->addWidget(propgroep[k], 1);
    }
    // normal page
    auto* normblad = new QWidget;
    auto* normkolom = new QVBoxLayout(normblad);
    auto* normrij = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        normaalgroep[k] = new QGroupBox(normblad);
        auto* g = new QGridLayout(normaalgroep[k]);
        muedit[k] = new tkansedit(normaalgroep[k]);
        sigmaedit[k] = new tkansedit(normaalgroep[k]);
        // The names run on over both distributions: Edit1 and Edit2 are mu and sigma of the first,
        // Edit3 and Edit4 those of the second.
        muedit[k]->setObjectName(QStringLiteral("Edit%1").arg(2 * k + 1));
        sigmaedit[k]->setObjectName(QStringLiteral("Edit%1").arg(2 * k + 2));
        for (tkansedit* e : {muedit[k], sigmaedit[k]}) {
            e->setRange(0, 1000);
            e->setStep(1);
            e->setDecimals(4);
            e->setMinimumWidth(110);
        }
        g->addWidget(new QLabel(QString(QChar(0x03BC)), normaalgroep[k]), 0, 0);
        g->addWidget(muedit[k], 0, 1);
        g->addWidget(new QLabel(QString(QChar(0x03C3)), normaalgroep[k]), 1, 0);
        g->addWidget(sigmaedit[k], 1, 1);
        normrij->addWidget(normaalgroep[k]);
    }
    normrij->addStretch(1);
    normaalvak = new tgokvak(normblad);
    normaalvak->setObjectName(QStringLiteral("PaintBox5"));
    normkolom->addLayout(normrij);
    normkolom->addWidget(normaalvak, 1);
    // The order of these three calls fixes the tab indexes. pagina() returns that index and it is
    // compared with potpagina, proportiepagina and normaalpagina, so a tab moved here would be
    // drawn and scored as another kind of game.
    Notebook1->addTab(potblad, QString());
    Notebook1->addTab(propblad, QString());
    Notebook1->addTab(normblad, QString());
    links->addWidget(Notebook1, 3);

    steekproefvak = new tgokvak(hoofdpaneel);
    steekproefvak->setObjectName(QStringLiteral("PaintBox6"));
    links->addWidget(steekproefvak, 2);

    // the controls at the right
    auto* weergave = new QHBoxLayout;
    ballenradio = new QRadioButton(hoofdpaneel);
    staafradio = new QRadioButton(hoofdpaneel);
    auto* weergavegroep = new QButtonGroup(this);
    weergavegroep->addButton(ballenradio);
    weergavegroep->addButton(staafradio);
    weergave->addWidget(ballenradio);
    weergave->addWidget(staafradio);
    rechts->addLayout(weergave);

    auto* resultaten = new QGridLayout;
    spellenlabel = new QLabel(hoofdpaneel);
    spellenwaarde = new QLabel(hoofdpaneel);
    goedlabel = new QLabel(hoofdpaneel);
    goedwaarde = new QLabel(hoofdpaneel);
    scorelabel = new QLabel(hoofdpaneel);
    scorewaarde = new QLabel(hoofdpaneel);
    resultaten->setHorizontalSpacing(5); // each value 5 pixels right of its caption
    for (QLabel* l : {spellenwaarde, goedwaarde, scorewaarde})
        l->setMinimumWidth(70);
    resultaten->addWidget(spellenlabel, 0, 0);
    resultaten->addWidget(spellenwaarde, 0, 1);
    resultaten->addWidget(goedlabel, 1, 0);
    resultaten->addWidget(goedwaarde, 1, 1);
    resultaten->addWidget(scorelabel, 2, 0);
    resultaten->addWidget(scorewaarde, 2, 1);
    rechts->addLayout(resultaten);

    procentcheck = new QCheckBox(hoofdpaneel);
    rechts->addWidget(procentcheck);
    auto* trekrij = new QHBoxLayout;
    trekkingenlabel = new QLabel(hoofdpaneel);
    trekkingenwaarde = new QLabel(hoofdpaneel);
    trekkingenwaarde->setMinimumWidth(70);
    trekrij->addWidget(trekkingenlabel);
    trekrij->addWidget(trekkingenwaarde);
    trekrij->addStretch(1);
    rechts->addLayout(trekrij);

    trekkingengroep = new QGroupBox(hoofdpaneel);
    auto* tg = new QGridLayout(trekkingengroep);
    auto* batchgroep = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        batchradio[i] = new QRadioButton(trekkingengroep);
        batchgroep->addButton(batchradio[i], i);
        // Fills a grid of two by two row by row: i = 2, the 100 X button, lands in row 1, column
        // 0.
        tg->addWidget(batchradio[i], i / 2, i % 2);
    }
    BitBtn4 = new QPushButton(trekkingengroep);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    tg->addWidget(BitBtn4, 2, 0, 1, 2);
    rechts->addWidget(trekkingengroep);

    conclusiegroep = new QGroupBox(hoofdpaneel);
    auto* cg = new QHBoxLayout(conclusiegroep);
    auto* knoppen = new QVBoxLayout;
    BitBtn2 = new QPushButton(conclusiegroep);
    BitBtn3 = new QPushButton(conclusiegroep);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton* b : {BitBtn2, BitBtn3}) {
        b->setMinimumHeight(30);
        b->setMinimumWidth(140);
    }
    knoppen->addWidget(BitBtn2);
    knoppen->addWidget(BitBtn3);
    lampvak = new tgokvak(conclusiegroep);
    lampvak->setObjectName(QStringLiteral("lampvak"));
    lampvak->setFixedSize(40, 80);
    cg->addLayout(knoppen);
    cg->addWidget(lampvak);
    rechts->addWidget(conclusiegroep);

    regelsbutton = new QPushButton(hoofdpaneel);
    rechts->addWidget(regelsbutton);
    scorecheck = new QCheckBox(hoofdpaneel);
    rechts->addWidget(scorecheck);

    puntenpaneel = new QFrame(hoofdpaneel);
    auto* pg = new QGridLayout(puntenpaneel);
    pg->setHorizontalSpacing(2); // each points value and its unit 2 pixels apart
    goedpunten = new QLabel(puntenpaneel);
    foutpunten = new QLabel(puntenpaneel);
    pg->addWidget(new QLabel(QStringLiteral("Correct"), puntenpaneel), 0, 0);
    pg->addWidget(goedpunten, 0, 1);
    pg->addWidget(new QLabel(QStringLiteral("points added"), puntenpaneel), 0, 2);
    pg->addWidget(new QLabel(QStringLiteral("Wrong"), puntenpaneel), 1, 0);
    pg->addWidget(foutpunten, 1, 1);
    pg->addWidget(new QLabel(QStringLiteral("points off"), puntenpaneel), 1, 2);
    pg->addWidget(new QLabel(QStringLiteral("Each draw takes 1 point"), puntenpaneel), 2, 0, 1, 3);
    rechts->addWidget(puntenpaneel);

    oddsgroep = new QGroupBox(hoofdpaneel);
    auto* og = new QGridLayout(oddsgroep);
    auto* streep = new QFrame(oddsgroep);
    streep->setFrameShape(QFrame::HLine);
    // Together with the line and the label below it this forms a fraction: the chance of orange,
    // distribution 1, over the chance of blue, distribution 2, given the sample. A value above 1
    // therefore favours distribution 1.
    og->addWidget(new QLabel(QStringLiteral("P(Orange | outcome)"), oddsgroep), 0, 0);
    og->addWidget(streep, 1, 0);
    og->addWidget(new QLabel(QStringLiteral("P(Blue | outcome)"), oddsgroep), 2, 0);
    og->addWidget(new QLabel(QStringLiteral("="), oddsgroep), 1, 1);
    oddslabel = new QLabel(QStringLiteral("1"), oddsgroep);
    oddslabel->setMinimumWidth(80);
    oddslabel->setObjectName(QStringLiteral("oddslabel"));
    og->addWidget(oddslabel, 1, 2);
    rechts->addWidget(oddsgroep);
    rechts->addStretch(1);

    connect(opnieuwbutton, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(openbutton, &QToolButton::clicked, this, [this] { openbuttonClick(); });
    connect(bewaarbutton, &QToolButton::clicked, this, [this] { bewaarbuttonClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(1); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn2Click(2); });
    connect(regelsbutton, &QPushButton::clicked, this, [this] { regelsbuttonClick(); });
    // Connected only after the tabs were added, because adding the first tab to an empty
    // QTabWidget already emits currentChanged. The handler dereferences huidigegok, which
    // FormCreate fills later.
    connect(Notebook1, &QTabWidget::currentChanged, this, [this](int i) { Notebook1Changing(i); });
    for (int k = 0; k < 2; ++k) {
        connect(Memo[k], &QPlainTextEdit::textChanged, this, [this] { memoveranderd(); });
        connect(TrackBar[k], &QSlider::valueChanged, this, [this, k] { trackbarveranderd(k); });
        connect(muedit[k], &tkansedit::valueChanged, this, [this] { normaalveranderd(); });
        connect(sigmaedit[k], &tkansedit::valueChanged, this, [this] { normaalveranderd(); });
        // Layout can resize the panes before a game has been loaded, or halfway through setform.
        // The klaar_ test here and in the callbacks below keeps them from drawing at such a
        // moment.
        potvak[k]->nieuwegrootte = [this] {
            if (klaar_)
                tekenpotten(false);
        };
        propvak[k]->nieuwegrootte = [this] {
            if (klaar_)
                tekenproporties();
        };
    }
    normaalvak->nieuwegrootte = [this] {
        if (klaar_)
            tekennormaal();
    };
    steekproefvak->nieuwegrootte = [this] {
        if (klaar_)
            teken_steekproef();
    };
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(ballenradio), static_cast<QAbstractButton*>(staafradio),
                               static_cast<QAbstractButton*>(procentcheck)})
        connect(b, &QAbstractButton::toggled, this, [this](bool aan) {
            // Switching between the two radio buttons emits toggled twice, once for the button
            // going off and once for the one going on. Only the second leads to a redraw; the
            // percentage box has no partner, so both of its changes count.
            if (klaar_ && (aan || sender() == procentcheck))
                tekenalles();
        });
    connect(scorecheck, &QCheckBox::toggled, this, [this](bool aan) {
        puntenpaneel->setVisible(aan);
        scorelabel->setVisible(aan);
        scorewaarde->setVisible(aan);
    });
    Timer1->setInterval(30);
    Timer1->setTimerType(Qt::PreciseTimer);
}

// Sets captions and start values once per form. The parameters themselves reach the widgets later,
// through prepareform and setform.
void Tkiezenform::FormCreate()
{
    setWindowTitle(QStringLiteral("What distribution is it?"));
    Notebook1->setTabText(potpagina, QStringLiteral(" Number pool  "));
    Notebook1->setTabText(proportiepagina, QStringLiteral(" Proportions  "));
    Notebook1->setTabText(normaalpagina, QStringLiteral("  Normal distribution  "));
    potgroep[0]->setTitle(QStringLiteral("Pool 1"));
    potgroep[1]->setTitle(QStringLiteral("Pool 2"));
    for (int k = 0; k < 2; ++k) {
        propgroep[k]->setTitle(QStringLiteral("Distribution %1").arg(k + 1));
        normaalgroep[k]->setTitle(QStringLiteral("Distribution %1").arg(k + 1));
        zwartlabel[k]->setText(QStringLiteral("Proportion %1").arg(QStringLiteral("Black")));
        witlabel[k]->setText(QStringLiteral("Proportion %1").arg(QStringLiteral("White")));
    }
    ballenradio->setText(QStringLiteral("Balls"));
    staafradio->setText(QStringLiteral("Bar chart"));
    ballenradio->setChecked(true);
    spellenlabel->setText(QStringLiteral("Number of games"));
    goedlabel->setText(QStringLiteral("Number correct"));
    scorelabel->setText(QStringLiteral("Score"));
    procentcheck->setText(QStringLiteral("Percentages"));
    trekkingenlabel->setText(QStringLiteral("Number of draws"));
    trekkingengroep->setTitle(QStringLiteral("Drawings"));
    // Must stay in step with the array of counts in BitBtn4Click, which is looked up by the
    // position of the checked button.
    const char* batches[] = {"1 X", "10 X", "100 X", "1000 X"};
    for (int i = 0; i < 4; ++i)
        batchradio[i]->setText(QString::fromLatin1(batches[i]));
    batchradio[0]->setChecked(true);
    BitBtn4->setText(QStringLiteral("Play"));
    conclusiegroep->setTitle(QStringLiteral("Conclusion"));
    regelsbutton->setText(QStringLiteral("Rules of the game"));
    scorecheck->setText(QStringLiteral("Show scores"));
    oddsgroep->setTitle(QStringLiteral("Results game"));
    Notebook1->setCurrentIndex(potpagina);
    // A game that is already present is kept. Otherwise an empty startbestandkiezen gives a
    // default game and a filled one is read through leesurl.
    if (!huidigegok)
        huidigegok = startbestandkiezen.isEmpty() ? std::make_unique<tgok>() : tgok::leesurl(startbestandkiezen);
    spellen = goed = score = 0;
    spellenwaarde->setText(QStringLiteral("0"));
    goedwaarde->setText(QStringLiteral("0"));
    scorewaarde->setText(QStringLiteral("0"));
    // Also hidden when there is no settings object at all; the null test must come first.
    oddsgroep->setVisible(instelling && instelling->aan(sw::selbol_gokodds));
    // Stays disabled until a first conclusion has been drawn; BitBtn2Click enables it.
    opnieuwbutton->setEnabled(false);
}

// Brings the form into its resting state. The colours are set before setform, which triggers the
// first full drawing, and stopsimuleren afterwards clears any sample and unlocks the inputs.
void Tkiezenform::prepareform()
{
    prepareframe();
    oranje = QColor(255, 128, 0); // 33023
    blauw = QColor(0, 0, 255);
    const auto kleur = [](QWidget* w, const QColor& c) {
        w->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(c.name()));
    };
    kleur(propgroep[0], oranje);
    kleur(propgroep[1], blauw);
    kleur(potgroep[0], oranje);
    kleur(potgroep[1], blauw);
    kleur(normaalgroep[0], oranje);
    kleur(normaalgroep[1], blauw);
    BitBtn2->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(oranje.name()));
    BitBtn3->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(blauw.name()));
    setform();
    spelbezig = false;
    stopsimuleren();
    // Repeats what the toggled handler does, because that handler runs only on a change and not
    // for the state the box starts in.
    puntenpaneel->setVisible(scorecheck->isChecked());
    scorelabel->setVisible(scorecheck->isChecked());
    scorewaarde->setVisible(scorecheck->isChecked());
    zetconclusieknoppen();
    setWindowState(Qt::WindowMaximized);
}

// Copies the game into the widgets. huidigegok must not be null.
void Tkiezenform::setform()
{
    // Setting a widget fires its change handler, and those handlers read both distributions at
    // once. Without this flag, filling the first mu field would write the old screen values of the
    // second distribution and of both sigmas into the freshly loaded game.
    klaar_ = false;
    tgok& g = *huidigegok;
    for (int k = 0; k < 2; ++k) {
        // Rounds instead of casting directly, since a cast truncates: a product that ends just
        // below 29 would set the slider to 28.
        TrackBar[k]->setValue(static_cast<int>(std::nearbyint(g.proportie[k] * 100)));
        muedit[k]->setValue(g.mu[k]);
        sigmaedit[k]->setValue(g.sigma[k]);
        Memo[k]->setPlainText(g.pot[k].join(QLatin1Char('\n')));
        // Clears markers left by earlier input; an empty reason is the way markeerinvoer is told
        // that a field is in order.
        markeermemo(*Memo[k], QString());
        if (QLineEdit* r = regelvan(sigmaedit[k]))
            markeerinvoer(*r, QString());
        zwartwaarde[k]->setText(format(QStringLiteral("%.2f"), {g.proportie[k]}));
        witwaarde[k]->setText(format(QStringLiteral("%.2f"), {1 - g.proportie[k]}));
    }
    klaar_ = true;
    // Has to follow the reset of klaar_ and the filling of all fields, so that the drawing starts
    // from a complete game.
    tekenalles(true);
    vulpunten();
}

// Writes the slider positions and pool texts back into the game before saving or closing. Mu and
// sigma are left out: normaalveranderd stores them at each accepted change, and copying the field
// here could bring in a sigma it had refused.
void Tkiezenform::getform()
{
    if (!huidigegok)
        return;
    for (int k = 0; k < 2; ++k) {
        huidigegok->proportie[k] = TrackBar[k]->value() / 100.0L;
        huidigegok->pot[k] = Memo[k]->toPlainText().split(QLatin1Char('\n'));
    }
}

int Tkiezenform::pagina() const
{
    return Notebook1->currentIndex();
}

// Shows the points for the current page. BitBtn2Click picks its points with the same selection, so
// both must change together or the panel would promise something else than the score receives.
void Tkiezenform::vulpunten()
{
    const tgok& g = *huidigegok;
    const int p = pagina();
    const std::int32_t goedp = p == potpagina ? g.goedpot : p == normaalpagina ? g.goednorm : g.goedprop;
    const std::int32_t foutp = p == potpagina ? g.foutpot : p == normaalpagina ? g.foutnorm : g.foutprop;
    goedpunten->setText(QString::number(goedp));
    foutpunten->setText(QString::number(foutp));
}

void Tkiezenform::zetconclusieknoppen()
{
    const bool potten = pagina() == potpagina;
    BitBtn2->setText(potten ? QStringLiteral("Pool 1") : QStringLiteral("Distribution 1"));
    BitBtn3->setText(potten ? QStringLiteral("Pool 2") : QStringLiteral("Distribution 2"));
}

// Turned off for the length of a game: the draws and the odds both read the parameters from
// huidigegok, so a change halfway would mix samples from different distributions. Opening another
// file is blocked for the same reason.
void Tkiezenform::zetinvoer(bool aan)
{
    for (int k = 0; k < 2; ++k) {
        muedit[k]->setEnabled(aan);
        sigmaedit[k]->setEnabled(aan);
        TrackBar[k]->setEnabled(aan);
        Memo[k]->setEnabled(aan);
    }
    openbutton->setEnabled(aan);
}

// Stores the text of both pools and has it parsed again. When parsing fails, only the pool named
// by foutepot carries the message and the other one loses its marker.
void Tkiezenform::memoveranderd()
{
    if (!klaar_)
        return;
    tgok& g = *huidigegok;
    for (int k = 0; k < 2; ++k)
        g.pot[k] = Memo[k]->toPlainText().split(QLatin1Char('\n'));
    if (!g.maakgetallen()) {
        for (int k = 0; k < 2; ++k)
            markeermemo(*Memo[k], k == g.foutepot ? foutmelding : QString());
        return; // the panes keep what they show
    }
    for (int k = 0; k < 2; ++k)
        markeermemo(*Memo[k], QString());
    tekenpotten(true);
    teken_steekproef();
}

// Mu is always taken over, sigma only when it is above 0.001. If the field goes from 2 to 0, it
// gets a marker while the game keeps 2, and the drawings and any game started then go on with 2.
void Tkiezenform::normaalveranderd()
{
    if (!klaar_)
        return;
    tgok& g = *huidigegok;
    for (int k = 0; k < 2; ++k) {
        g.mu[k] = muedit[k]->value();
        QLineEdit* r = regelvan(sigmaedit[k]);
        if (sigmaedit[k]->value() > 0.001L) {
            g.sigma[k] = sigmaedit[k]->value();
            if (r)
                markeerinvoer(*r, QString());
        } else if (r) {
            markeerinvoer(*r, sigmareden);
        }
    }
    tekennormaal();
    teken_steekproef();
}

// Stores and shows the proportion for one slider: position 37 gives 0.37 black and 0.63 white.
void Tkiezenform::trackbarveranderd(int k)
{
    if (!klaar_)
        return;
    tgok& g = *huidigegok;
    g.proportie[k] = TrackBar[k]->value() / 100.0L;
    zwartwaarde[k]->setText(format(QStringLiteral("%.2f"), {g.proportie[k]}));
    witwaarde[k]->setText(format(QStringLiteral("%.2f"), {1 - g.proportie[k]}));
    tekenproporties();
}

// currentChanged arrives after the tab has switched, so during a game the switch has to be undone
// instead of prevented.
void Tkiezenform::Notebook1Changing(int nieuw)
{
    if (paginaterug_)
        return;
    if (spelbezig) {
        // setCurrentIndex emits currentChanged again from inside this handler. Without the flag
        // the nested call would still find a game running and show the warning a second time.
        paginaterug_ = true;
        Notebook1->setCurrentIndex(vorigepagina_);
        paginaterug_ = false;
        melding(QStringLiteral("You are in the middle of a game.\r\nFirst draw a conclusion."), QString(), mtWarning,
                mbOK);
        return;
    }
    // Updated only for an accepted switch, so it always names the page to return to.
    vorigepagina_ = nieuw;
    // The choice between balls and bars is offered only on the pool and proportion pages.
    const bool radio = nieuw != normaalpagina;
    ballenradio->setVisible(radio);
    staafradio->setVisible(radio);
    vulpunten();
    zetconclusieknoppen();
    tekenalles();
}

// The first press starts a game, later presses add batches to it. The checks run only at the
// start, because the inputs are locked from then on.
void Tkiezenform::BitBtn4Click()
{
    tgok& g = *huidigegok;
    if (!spelbezig) {
        if (pagina() == potpagina) {
            if (!g.maakgetallen()) {
                melding(foutmelding, QString(), mtWarning, mbOK);
                return;
            }
            for (int k = 0; k < 2; ++k)
                if (g.waarden[k].empty()) {
                    melding(QStringLiteral("Pool %1 holds no numbers").arg(k + 1), QString(), mtWarning, mbOK);
                    return;
                }
        } else if (pagina() == normaalpagina && !(g.sigma[0] > 0.001L && g.sigma[1] > 0.001L)) {
            melding(sigmareden, QString(), mtWarning, mbOK);
            return;
        }
        if (!startsimuleren())
            return;
    }
    // The position of the checked button, 0 to 3, selects 1, 10, 100 or 1000 draws. With none
    // checked find_if gives 4, which the min below brings back to 3.
    const int keuze = std::max(0, static_cast<int>(std::find_if(batchradio.begin(), batchradio.end(),
                                                                [](QRadioButton* b) { return b->isChecked(); }) -
                                                   batchradio.begin()));
    const std::int32_t n = std::array<std::int32_t, 4>{1, 10, 100, 1000}[static_cast<std::size_t>(std::min(keuze, 3))];
    // Must happen before opvoorraad adds to the final counts. If 4 of 10 draws were visible,
    // getoond jumps to 10, so the new batch starts its reveal at outcome 10 and the new draws are
    // not shown early.
    if (animeert) {
        // the batch in flight shows whole before the new one starts
        tallygetoond = tallyfinaal;
        zwartgetoond = zwartfinaal;
        getoond = static_cast<std::int32_t>(uitkomsten.size());
    }
    opvoorraad(n);
    volgendeanimatie(n);
    teken_steekproef();
}

// Resets everything that belongs to one game, locks the inputs and makes the hidden choice. The
// totals over several games, spellen, goed and score, are left alone.
bool Tkiezenform::startsimuleren()
{
    tgok& g = *huidigegok;
    trekkingenlabel->show();
    trekkingenwaarde->show();
    trekkingenwaarde->setText(QStringLiteral("0"));
    BitBtn2->setEnabled(true);
    BitBtn3->setEnabled(true);
    zetinvoer(false);
    som = kwadraten = 0;
    uitkomsten.clear();
    entries.clear();
    getoond = 0;
    if (pagina() == potpagina || !g.waarden[0].empty() || !g.waarden[1].empty())
        g.maakwaarden();
    // Sized after maakwaarden, since the tallies are indexed by entry in waardetabel and must be
    // as long as that table.
    tallygetoond.assign(g.waardetabel.size(), 0);
    tallyfinaal.assign(g.waardetabel.size(), 0);
    zwartgetoond = zwartfinaal = 0;
    g.wissimulaties();
    proportiemaximum = 25;
    potmaximum = 25;
    laatste = tconclusie::geen;
    // A draw of 1 hides distribution 1, any other result distribution 2. The choice holds for the
    // whole game, so every extra batch comes from the same distribution.
    verborgen = programRandom().below(2) == 1 ? 1 : 2;
    spelbezig = true;
    tekenlampen();
    return true;
}

// Draws n outcomes at once from the hidden distribution and adds them to the final counts only;
// the shown counts follow during the animation.
void Tkiezenform::opvoorraad(std::int32_t n)
{
    tgok& g = *huidigegok;
    const int h = verborgen - 1;
    // Each draw costs one point and is charged immediately: a 1000 X batch lowers the score by
    // 1000 before the first outcome is visible.
    score -= n;
    scorewaarde->setText(QString::number(score));
    const int p = pagina();
    for (std::int32_t i = 0; i < n; ++i) {
        tposition t;
        if (p == potpagina) {
            const auto b = programRandom().below(static_cast<std::uint64_t>(g.grootte[h]));
            // b is a position in the hidden pool, and index translates it into an entry of
            // waardetabel. Tally and entries both count in table entries, not in positions.
            const std::int32_t e = g.index[h][b];
            ++tallyfinaal[static_cast<std::size_t>(e)];
            g.simuleerpotten();
            t.waarde = g.waardetabel[static_cast<std::size_t>(e)];
            // Filled only on the pool page, once per outcome, so entries and uitkomsten share the
            // same index there; Timer1Timer depends on that.
            entries.push_back(e);
        } else if (p == proportiepagina) {
            const bool zwart = programRandom().uniform() <= g.proportie[h];
            zwartfinaal += zwart ? 1 : 0;
            g.simuleerproporties();
            // Stored as 1 or 0 so that Timer1Timer can add the value straight to the shown number
            // of black balls.
            t.waarde = zwart ? 1 : 0;
        } else {
            bool ok = true;
            const long double x = normaalrandom(ok, g.sigma[h], g.mu[h]);
            // The count, the sum and the sum of squares are all that the odds need from a normal
            // sample. Outcomes 2 and 3 give som 5 and kwadraten 13.
            som += x;
            kwadraten += x * x;
            t.waarde = x;
        }
        uitkomsten.push_back(t);
    }
    if (p == proportiepagina)
        proportiemaximum = gokpropmaximum(g.grootstesimzwart(), proportiemaximum);
}

// Prepares the reveal of the last n outcomes. getoond must equal the number of outcomes from
// before this batch, because voorbatch becomes the index of the first one to reveal.
void Tkiezenform::volgendeanimatie(std::int32_t n)
{
    laatstebatch = n;
    voorbatch = getoond;
    framesperms = gokframesperms(n);
    // Frames count from 0, and each draw takes gokframesperworp of them, so 10 draws end at frame
    // 10 * gokframesperworp - 1.
    laatsteframe = gokframesperworp * n - 1;
    starttijd = simklok();
    animeert = true;
    valframe = 0;
    Timer1->start(30);
}

// Derives the frame from the clock instead of counting ticks, so a late tick skips frames and the
// animation does not slow down.
void Tkiezenform::Timer1Timer()
{
    if (!animeert)
        return;
    const std::int32_t frame = gokframe(simklok(), starttijd, framesperms);
    if (frame < laatsteframe) {
        const std::int32_t klaar = std::min(frame / gokframesperworp, laatstebatch);
        const int p = pagina();
        // Catches up on all draws completed since the previous tick. With voorbatch 10, getoond 12
        // and klaar 5 it adds outcomes 12, 13 and 14, after which getoond is 15.
        for (std::int32_t i = getoond - voorbatch; i < klaar; ++i) {
            const auto at = static_cast<std::size_t>(voorbatch + i);
            if (p == potpagina)
                ++tallygetoond[static_cast<std::size_t>(entries[at])];
            else if (p == proportiepagina)
                zwartgetoond += static_cast<std::int32_t>(uitkomsten[at].waarde);
        }
        getoond = voorbatch + klaar;
        trekkingenwaarde->setText(QString::number(getoond));
        // Kept at 0 or higher during the animation, because -1 is the value set when nothing is
        // falling.
        valframe = std::max(frame, 0);
        teken_steekproef();
        return;
    }
    Timer1->stop();
    animeert = false;
    valframe = -1;
    // The last frame copies the final counts instead of adding to the shown ones, so the end
    // result is exact even if ticks were missed.
    tallygetoond = tallyfinaal;
    zwartgetoond = zwartfinaal;
    getoond = static_cast<std::int32_t>(uitkomsten.size());
    trekkingenwaarde->setText(QString::number(getoond));
    teken_steekproef();
    // The odds are worked out only when a batch has been shown completely; during the reveal the
    // label keeps its previous value and does not give the outcome away.
    berekenodds();
}

// Works on the final counts over all batches of the game, not just the last one. The page selects
// the formula, and the result is orange over blue.
void Tkiezenform::berekenodds()
{
    const tgok& g = *huidigegok;
    long double odds = 1;
    const auto n = static_cast<std::int64_t>(uitkomsten.size());
    switch (pagina()) {
    case potpagina: odds = gokoddspot(g, tallyfinaal); break;
    case proportiepagina: odds = gokoddsproportie(g.proportie[0], g.proportie[1], n, zwartfinaal); break;
    default: odds = gokoddsnormaal(g, n, som, kwadraten); break;
    }
    oddslabel->setText(gokoddstekst(odds));
}

// Judges the choice, where tag 1 or 2 uses the same numbering as verborgen. The draws were already
// charged: after 10 draws, a right answer worth 50 points leaves a net gain of 40.
void Tkiezenform::BitBtn2Click(int tag)
{
    if (!spelbezig)
        return;
    const tgok& g = *huidigegok;
    ++spellen;
    (tag == 1 ? BitBtn3 : BitBtn2)->setEnabled(false);
    Timer1->stop();
    animeert = false;
    valframe = -1;
    const int p = pagina();
    const std::int32_t goedp = p == potpagina ? g.goedpot : p == normaalpagina ? g.goednorm : g.goedprop;
    const std::int32_t foutp = p == potpagina ? g.foutpot : p == normaalpagina ? g.foutnorm : g.foutprop;
    const bool juist = tag == verborgen;
    if (juist) {
        ++goed;
        score += goedp;
        // Not cleared by stopsimuleren, so the verdict lasts until the next game resets it in
        // startsimuleren.
        laatste = tag == 1 ? tconclusie::goed1 : tconclusie::goed2;
    } else {
        score -= foutp;
        laatste = tag == 1 ? tconclusie::fout1 : tconclusie::fout2;
    }
    tekenlampen();
    spellenwaarde->setText(QString::number(spellen));
    goedwaarde->setText(QString::number(goed));
    scorewaarde->setText(QString::number(score));
    melding(juist ? QStringLiteral("Right") : QStringLiteral("Wrong"), QString(), mtInformation, mbOK);
    // Comes after the message because it throws away the sample and redraws the panes.
    stopsimuleren();
    // Both distributions are equally likely before any draw, so the ratio starts at 1 again.
    oddslabel->setText(QStringLiteral("1"));
    opnieuwbutton->setEnabled(true);
}

// Ends a game without judging it and returns to the resting state. It is also used when no game is
// running, so it must work with empty tallies. Score and number of games are untouched.
void Tkiezenform::stopsimuleren()
{
    spelbezig = false;
    Timer1->stop();
    animeert = false;
    valframe = -1;
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    zetinvoer(true);
    uitkomsten.clear();
    entries.clear();
    getoond = 0;
    // Fills with zeros instead of clearing, so the tallies keep the length of waardetabel for the
    // drawing that follows.
    std::fill(tallygetoond.begin(), tallygetoond.end(), 0);
    std::fill(tallyfinaal.begin(), tallyfinaal.end(), 0);
    zwartgetoond = zwartfinaal = 0;
    som = kwadraten = 0;
    if (huidigegok)
        huidigegok->wissimulaties();
    trekkingenlabel->hide();
    trekkingenwaarde->hide();
    tekenalles();
}

// Also works in the middle of a game: the running game is dropped without being counted, and the
// points its draws took vanish with the reset of the score.
void Tkiezenform::SpeedButton2Click()
{
    stopsimuleren();
    oddslabel->setText(QStringLiteral("1"));
    spellen = goed = score = 0;
    spellenwaarde->setText(QStringLiteral("0"));
    goedwaarde->setText(QStringLiteral("0"));
    scorewaarde->setText(QStringLiteral("0"));
}

void Tkiezenform::openbuttonClick()
{
    if (spelbezig)
        return;
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::openen;
    vraag.standaardextensie = QStringLiteral("gok");
    vraag.filter = QStringLiteral("*.gok|*.gok");
    vraag.bestandmoetbestaan = true;
    // Starts the dialog at the current file, or in the default folder when the game has no file
    // name yet.
    QString naam = huidigegok->bestandsnaam.isEmpty() ? bestandenmap : huidigegok->bestandsnaam;
    if (!bestandsdialoog(vraag, naam))
        return;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tgok::leesbestand(naam, uitkomst);
    if (!nieuw) {
        // the pools the student typed stay
        meldmodelleesfout(naam, uitkomst);
        return;
    }
    // Replaces the game only after a successful read, and the old one is destroyed here. A
    // reference to the old game must not be used past this point.
    huidigegok = std::move(nieuw);
    setform();
}

void Tkiezenform::bewaarbuttonClick()
{
    // Brings the slider positions and pool texts into the game first, so that the file matches the
    // screen.
    getform();
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::bewaren;
    vraag.standaardextensie = QStringLiteral("gok");
    vraag.filter = QStringLiteral("*.gok|*.gok");
    vraag.overschrijfvraag = true;
    QString naam = huidigegok->bestandsnaam.isEmpty() ? bestandenmap : huidigegok->bestandsnaam;
    if (!bestandsdialoog(vraag, naam))
        return;
    if (!huidigegok->bewaar(naam))
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
}

void Tkiezenform::regelsbuttonClick()
{
    // The balloon is made on first use, owned by the form and then reused. The text is chosen at
    // each click, because the page may have changed in between.
    if (!regelshint_)
        regelshint_ = new tballonhint(this);
    regelshint_->toon(regelstekst(pagina() == potpagina), QPoint(50, 250));
}

// The first hint has no widget and appears at a fixed point; the other two are tied to a widget
// and carry no position.
std::vector<tsimframe::tinfohint> Tkiezenform::infohints()
{
    std::vector<tinfohint> l;
    l.push_back(
        {QStringLiteral("A sample is drawn from one of the two distributions.\r\nYour task is to determine from which "
                        "distribution the sample has been drawn."),
         nullptr, QPoint(50, 400), false});
    l.push_back(
        {QStringLiteral("Here you can alter the parameters of the distribution."), sigmaedit[1], std::nullopt, false});
    l.push_back(
        {QStringLiteral(
             "When the game is started, these two buttons are activated.\r\nOnce you are really sure, you give "
             "your choice here.\r\nWhen your choice has been made, your choice is checked.\r\nThe program again "
             "selects one of the two distributions."),
         conclusiegroep, std::nullopt, false});
    return l;
}

// Stops the animation before the form closes, so no tick draws on a closing window, and stores the
// fields before the base class finishes the dialog.
void Tkiezenform::done(int result)
{
    Timer1->stop();
    animeert = false;
    getform();
    tsimframe::done(result);
}

} // namespace pm
