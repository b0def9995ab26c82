/*
 * Draws sample after sample from a normal or a two-colour population, and shows the confidence
 * intervals in a table with a picture above the graph column and the score below it.
 * startsimuleren() checks the settings and starts reeks; besturing then has stap() add one sample
 * at a time and refresh table, picture and labels. After a change to besturing, toonbesturing()
 * has to carry its state over to Timer1 and the buttons. Settings that change the population or
 * the sample size wipe reeks, while the level and CheckBox1 only recalculate the samples already
 * drawn.
 */
#include "sampling/gui/trouw.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/gui/maakwidget.h"
#include "core/dialogform.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/formuletekst.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/symbolfont.h"
#include "sampling/gui/samplingvenster.h"

namespace pm {

namespace {

constexpr std::int32_t hulpcontext = 140;
// Heights in pixels of the fixed bands; the table gets what is left. In a window 800 high it
// starts at 41 + 184 = 225 and is 800 - 32 - 225 = 543 high. wolkhoogte is taken out of
// instelband, not added to it.
constexpr int titelband = 41, instelband = 184, uitslagband = 32, wolkhoogte = 64;


// The edit shows a refused text in red, with the reason as its tip, and keeps what it had.
void markeer(QWidget* w, const QString& reden)
{
    // An empty reason clears both the colour and the tip, so the same call marks a text and takes
    // the mark away again.
    w->setStyleSheet(reden.isEmpty() ? QString() : QStringLiteral("color: red"));
    w->setToolTip(reden);
}

const QString niveaufout = QStringLiteral("Choose a confidence level between 0 and 100");

} // namespace

// besturing gets stap() as a callback, and stap() uses the table, the labels and the scroll bar,
// so it may not be called before FormCreate() has built them.
TtrouwForm::TtrouwForm(QWidget* parent) : TshoweditForm(parent), besturing([this] { stap(); })
{
    setObjectName(QStringLiteral("trouwform"));
    FormCreate();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TtrouwForm::~TtrouwForm() = default;

// Builds all the widgets and gives them their first values, and connects the signals only at the
// end, so that these first values do not set off the handlers. The geometry of the panels is not
// set here but in FormResize() and zetkolommen().
void TtrouwForm::maakbesturing()
{
    Panel1 = maak<QWidget>(this, "Panel1");
    auto* titel = new QHBoxLayout(Panel1);
    titel->setContentsMargins(8, 2, 4, 2);
    titellabel = label(Panel1, "titellabel");
    QFont groot = titellabel->font();
    groot.setPointSize(14);
    groot.setBold(true);
    titellabel->setFont(groot);
    titel->addWidget(titellabel, 1);
    SpeedButton4 = knop(Panel1, "SpeedButton4", QStringLiteral("Save results experiment"));
    SpeedButton6 = knop(Panel1, "SpeedButton6", QStringLiteral("Excel"));
    BitBtn4 = knop(Panel1, "BitBtn4", QStringLiteral("Output"));
    inforbutton = knop(Panel1, "inforbutton", QStringLiteral("Info"));
    editorbutton = knop(Panel1, "editorbutton", QStringLiteral("Lesson"));
    infobutton = knop(Panel1, "infobutton", QStringLiteral("Help"));
    okbtn = knop(Panel1, "okbtn", QStringLiteral("Close"));
    SpeedButton4->setText(QStringLiteral("Save"));
    for (QToolButton* k : {SpeedButton4, SpeedButton6, BitBtn4, inforbutton, editorbutton, infobutton, okbtn})
        titel->addWidget(k);

    Panel4 = maak<QWidget>(this, "Panel4");
    // The panel is only as wide as the table's first columns: small type, as in the table.
    QFont klein = Panel4->font();
    klein.setPointSize(8);
    Panel4->setFont(klein);
    auto* instel = new QVBoxLayout(Panel4);
    instel->setContentsMargins(2, 0, 2, 2);
    instel->setSpacing(2);
    auto* groepen = new QHBoxLayout;
    groepen->setSpacing(2);
    auto* g2 = maak<QGroupBox>(Panel4, "GroupBox2");
    GroupBox2 = g2;
    g2->setTitle(QStringLiteral("Choose distribution"));
    auto* g2l = new QVBoxLayout(g2);
    g2l->setContentsMargins(4, 2, 4, 2);
    g2l->setSpacing(2);
    ComboBox1 = maak<QComboBox>(g2, "ComboBox1");
    // The order counts: index 0 and 1 are also the pages of Notebook2, and normaal() tests for
    // index 1.
    ComboBox1->addItems({QStringLiteral("Normal distribution"), QStringLiteral("Proportion")});
    g2l->addWidget(ComboBox1);
    Notebook2 = maak<QStackedWidget>(g2, "Notebook2");
    auto* blad0 = maak<QWidget>(Notebook2, "blad0");
    auto* b0 = new QGridLayout(blad0);
    b0->setContentsMargins(0, 0, 0, 0);
    b0->setVerticalSpacing(2);
    b0->addWidget(label(blad0, "Label1", symbolToUnicode(QStringLiteral("m"))), 0, 0);
    Edit4 = maak<QLineEdit>(blad0, "Edit4");
    Edit4->setText(QStringLiteral("0"));
    b0->addWidget(Edit4, 0, 1);
    b0->addWidget(label(blad0, "Label9", symbolToUnicode(QStringLiteral("s"))), 1, 0);
    Edit6 = maak<QLineEdit>(blad0, "Edit6");
    Edit6->setText(QStringLiteral("1"));
    b0->addWidget(Edit6, 1, 1);
    auto* bekend = new QHBoxLayout;
    CheckBox1 = maak<QCheckBox>(blad0, "CheckBox1");
    PaintBox4 = maak<QWidget>(blad0, "PaintBox4");
    PaintBox4->setFixedSize(80, 20);
    // The PaintBox widgets are plain widgets without a paint method; eventFilter() draws them, so
    // without this filter they stay empty.
    PaintBox4->installEventFilter(this);
    bekend->addWidget(CheckBox1);
    bekend->addWidget(PaintBox4);
    bekend->addStretch();
    b0->addLayout(bekend, 2, 0, 1, 2);
    b0->setRowStretch(3, 1);
    Notebook2->addWidget(blad0);
    auto* blad1 = maak<QWidget>(Notebook2, "blad1");
    auto* b1 = new QGridLayout(blad1);
    b1->setContentsMargins(0, 0, 0, 0);
    b1->setVerticalSpacing(2);
    PaintBox2 = maak<QWidget>(blad1, "PaintBox2");
    PaintBox2->setFixedHeight(18);
    PaintBox2->installEventFilter(this);
    b1->addWidget(PaintBox2, 0, 0, 1, 2);
    RVSpinEdit1 = maak<tkansedit>(blad1, "RVSpinEdit1");
    RVSpinEdit1->setRange(0, 1);
    RVSpinEdit1->setStep(0.1L);
    RVSpinEdit1->setDecimals(3);
    b1->addWidget(RVSpinEdit1, 1, 0, 1, 2);
    Label4 = label(blad1, "Label4");
    Label6 = label(blad1, "Label6");
    Label5 = label(blad1, "Label5");
    Label7 = label(blad1, "Label7");
    b1->addWidget(Label4, 2, 0);
    b1->addWidget(Label6, 2, 1);
    b1->addWidget(Label5, 3, 0);
    b1->addWidget(Label7, 3, 1);
    b1->setRowStretch(4, 1);
    Notebook2->addWidget(blad1);
    g2l->addWidget(Notebook2, 1);
    groepen->addWidget(g2, 1);

    auto* g1 = maak<QGroupBox>(Panel4, "GroupBox1");
    GroupBox1 = g1;
    g1->setTitle(QStringLiteral("Sample"));
    auto* g1l = new QVBoxLayout(g1);
    g1l->setContentsMargins(4, 2, 4, 2);
    g1l->setSpacing(2);
    Label18 = label(g1, "Label18", QStringLiteral("Sample size "));
    SpinEdit1 = maak<QSpinBox>(g1, "SpinEdit1");
    // A size of 1 can be set because a proportion allows it; for the normal distribution
    // startsimuleren() raises it to 2.
    SpinEdit1->setRange(1, 1000000);
    SpinEdit1->setValue(20);
    Label19 = label(g1, "Label19", QStringLiteral("Confidence interval (%)"));
    ComboBox3 = maak<QComboBox>(g1, "ComboBox3");
    // Since a level can be typed too, the text may be unusable at any moment; ComboBox3Change()
    // and startsimuleren() both have it read by leesniveau() before use.
    ComboBox3->setEditable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, SpinEdit1, Label19, ComboBox3})
        g1l->addWidget(w);
    g1l->addStretch();
    groepen->addWidget(g1, 1);
    instel->addLayout(groepen, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(1);
    Startbutton = knop(Panel4, "Startbutton", QStringLiteral("Begin"));
    onderbrbutton = knop(Panel4, "onderbrbutton", QStringLiteral("Interrupt"));
    doorgaanbutton = knop(Panel4, "doorgaanbutton", QStringLiteral("Continue"));
    // The place in these arrays is the speed itself: button i sends i to SpeedButtonClick(), and
    // toonbesturing() checks the button whose index equals besturing.snelheid.
    const char* snelnamen[] = {"SpeedButton0", "SpeedButton1", "SpeedButton2"};
    const char* snelhints[] = {"Step", "Normal", "Fast"};
    auto* snelgroep = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        QToolButton* k = knop(Panel4, snelnamen[i], QString::fromLatin1(snelhints[i]));
        k->setCheckable(true);
        snelgroep->addButton(k, i);
        SpeedButton[static_cast<std::size_t>(i)] = k;
    }
    Stopbutton = knop(Panel4, "Stopbutton", QStringLiteral("Stop"));
    for (QToolButton* k :
         {Startbutton, onderbrbutton, doorgaanbutton, SpeedButton[0], SpeedButton[1], SpeedButton[2], Stopbutton}) {
        k->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 2px; }"));
        knoppen->addWidget(k);
    }
    // Pictures in place of the texts, which would not fit; the hints name them.
    Startbutton->setText(QStringLiteral("\u25B6"));
    onderbrbutton->setText(QStringLiteral("\u275A\u275A"));
    doorgaanbutton->setText(QStringLiteral("\u25B6|"));
    Stopbutton->setText(QStringLiteral("\u25A0"));
    knoppen->addStretch();
    instel->addLayout(knoppen);

    tekenvak = maak<QWidget>(this, "tekenvak");
    PaintBox3 = maak<QWidget>(tekenvak, "PaintBox3");
    PaintBox3->installEventFilter(this);
    PaintBox1 = maak<QWidget>(tekenvak, "PaintBox1");
    PaintBox1->installEventFilter(this);

    DrawGrid1 = new ttrouwtabel(*this, this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));

    Panel3 = maak<QWidget>(this, "Panel3");
    auto* uitslag = new QHBoxLayout(Panel3);
    uitslag->setContentsMargins(8, 2, 8, 2);
    Label8 = label(Panel3, "Label8");
    Label2 = label(Panel3, "Label2");
    Label3 = label(Panel3, "Label3");
    for (QLabel* l : {Label8, Label2, Label3}) {
        uitslag->addWidget(l);
        uitslag->addSpacing(30);
    }
    uitslag->addStretch();

    Timer1 = new QTimer(this);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    for (QLineEdit* e : {Edit4, Edit6})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // The mark follows each keystroke. The results go even when the new text is refused,
            // since they no longer belong to what the edit shows.
            markeer(e, normaalfout(e));
            if (ingesteld_)
                wisresultaten();
        });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (ingesteld_)
            wisresultaten();
    });
    connect(RVSpinEdit1, &tkansedit::valueChanged, this, [this] { RVSpinEdit1Change(); });
    connect(ComboBox3, &QComboBox::editTextChanged, this, [this] { ComboBox3Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { startsimuleren(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { stopsimuleren(); });
    // Interrupt and Continue share one handler; besturing tells which of the two can be clicked,
    // and toonbesturing() enables them accordingly.
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    for (int i = 0; i < 3; ++i)
        connect(SpeedButton[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { SpeedButtonClick(i); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] {
        toonhulp(hulpcontext);
        GroupBox2->setFocus();
    });
    connect(okbtn, &QToolButton::clicked, this, [this] { close(); });
}

// ingesteld_ stays false until everything stands, so that handlers which test it do not wipe or
// redraw a half-built window.
void TtrouwForm::FormCreate()
{
    ingesteld_ = false;
    maakbesturing();
    verdeling.soort = verdelingsoort::normaal;
    verdeling.reeel1 = 0;
    verdeling.reeel2 = 1;
    Notebook2->setCurrentIndex(0);
    setWindowTitle(QStringLiteral("Confidence intervals"));
    titellabel->setText(QStringLiteral("Confidence intervals"));
    // The signals are connected by now, so filling the list can already run ComboBox3Change().
    // That does no harm: recalculate() returns at once while there are no samples.
    vulniveaus(ComboBox3);
    Label4->setText(format(QStringLiteral("Proportion %s"), {QStringLiteral("Violet")}));
    Label5->setText(format(QStringLiteral("Proportion %s"), {QStringLiteral("Yellow")}));
    // Saving becomes possible in stopsimuleren(), and only when there are samples.
    SpeedButton4->setEnabled(false);
    Stopbutton->setEnabled(false);
    for (QLabel* l : {Label8, Label2, Label3})
        l->setVisible(false);
    PaintBox3->setVisible(false);
    toonproporties();
    DrawGrid1->koprijhoogte = 40;
    resize(1200, 800);
    ingesteld_ = true;
}

// ingesteld_ is true here, so a change of the proportion to 0.5 runs the whole of
// RVSpinEdit1Change(). The widths set below are a start; zetkolommen() replaces them by those for
// the chosen distribution.
void TtrouwForm::prepareform()
{
    koppeleditorknoppen(editorbutton);
    RVSpinEdit1->setValue(0.5L);
    DrawGrid1->breedten = {64, 64, 64, 100, 100};
    zetkolommen();
    toonbesturing();
}

bool TtrouwForm::normaal() const
{
    // Anything but index 1 counts as normal, also -1 when nothing is chosen.
    return ComboBox1->currentIndex() != 1;
}

// The two proportions add up to 1: with 0.3 for violet, yellow shows 0.7.
void TtrouwForm::toonproporties()
{
    const long double p = RVSpinEdit1->value();
    Label6->setText(getaldecimalen2(3, p));
    Label7->setText(getaldecimalen2(3, 1 - p));
}

long double TtrouwForm::waarewaarde() const
{
    // With samples present the value comes from the population they were drawn from, so that the
    // intervals are compared with their own population and not with a control.
    if (!reeks.steekproeven().empty())
        return reeks.populatie().waarde();
    return normaal() ? verdeling.reeel1 : RVSpinEdit1->value();
}

// Gives the reason why the text of Edit4 or Edit6 can't be used, or an empty string when it can. A
// 0 is accepted as the mean but refused as the standard deviation.
QString TtrouwForm::normaalfout(const QLineEdit* e) const
{
    long double v = 0;
    QString fout;
    const QString veld = e == Edit4 ? QStringLiteral("Mean: ") : QStringLiteral("Standard deviation: ");
    // The test for finite is done on a double: 1e400 can fit in a long double but becomes infinite
    // as a double, and is refused. In that case there may be no reason from leesreeel(), so the
    // text itself is quoted.
    if (!leesreeel(e->text(), v, fout) || !std::isfinite(static_cast<double>(v)))
        return veld + (fout.isEmpty() ? e->text() + QStringLiteral(" is not a valid number") : fout);
    if (e == Edit6 && v <= 0)
        return QStringLiteral("The standard deviation must be a number above 0");
    return QString();
}

// Makes the same tests as normaalfout() on both edits together, without a message. Reading stops
// at the first refusal, so mu and sd may be used only when the result is true.
bool TtrouwForm::leesnormaal(long double& mu, long double& sd) const
{
    QString fout;
    return leesreeel(Edit4->text(), mu, fout) && leesreeel(Edit6->text(), sd, fout) &&
           std::isfinite(static_cast<double>(mu)) && std::isfinite(static_cast<double>(sd)) && sd > 0;
}

// --- Layout ---

void TtrouwForm::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

void TtrouwForm::showEvent(QShowEvent* event)
{
    TshoweditForm::showEvent(event);
    // Only the first show sets the speed. A window that is hidden and shown again keeps the speed
    // the user chose and a run that is going on.
    if (geactiveerd_)
        return;
    geactiveerd_ = true;
    // The speed has to be set before zetwachttellen(), and toonbesturing() comes last to show the
    // outcome on the buttons.
    besturing.snelheid = trouwsnelheid::stap;
    besturing.zetwachttellen();
    toonbesturing();
    FormResize();
}

void TtrouwForm::FormResize()
{
    // A resize event can come before maakbesturing() has made the panels; there is nothing to
    // place then.
    if (!Panel1)
        return;
    const int W = width(), H = height();
    Panel1->setGeometry(0, 0, W, titelband);
    Panel3->setGeometry(0, H - uitslagband, W, uitslagband);
    const int tabelboven = titelband + instelband;
    DrawGrid1->setGeometry(0, tabelboven, W, std::max(1, H - uitslagband - tabelboven));
    // Panel4 and the drawing area are placed there, because their border depends on the column
    // widths and not just on the window size.
    zetkolommen();
}

// Sets the column widths and places everything that has to line up with them. Call it after a
// change of the window width, the distribution or the headings; it reads normaal() and the
// visibility of PaintBox3, so those must be up to date first.
void TtrouwForm::zetkolommen()
{
    ttrouwtabel& t = *DrawGrid1;
    const int breedte = t.viewport()->width();
    if (normaal()) {
        // The first four columns take 64 + 64 + 100 + 100 = 328 pixels; subtracting 400 leaves 72
        // for the widening below. A viewport of 1000 gives a graph of 600, and a very narrow one
        // still gives 40.
        t.breedten = {64, 64, 100, 100, std::max(40, breedte - 400)};
        t.koprijhoogte = 40;
    } else {
        // One column fewer: 64 + 64 + 150 = 278, and subtracting 350 again leaves 72 pixels for
        // the widening.
        t.breedten = {64, 64, 150, std::max(40, breedte - 350)};
        t.koprijhoogte = 20;
    }
    const tapparaatmaat maat(t.viewport());
    // The graph is the last column; the loop stops before it, so only the text columns grow to
    // their longest heading line plus 10 pixels.
    const int grafiek = static_cast<int>(t.breedten.size()) - 1;
    for (int k = 0; k < grafiek; ++k)
        for (const QString& regel : t.kop(k))
            t.breedten[static_cast<std::size_t>(k)] =
                std::max(t.breedten[static_cast<std::size_t>(k)], maat.breedte(kleinfont, regel) + 10);
    // The picture starts where the graph column starts, so each row's interval lies under the
    // same values as the picture above it.
    const int links = t.kolomlinks(grafiek);
    Panel4->setGeometry(0, titelband, links, instelband);
    tekenvak->setGeometry(links, titelband, std::max(1, width() - links), instelband);
    // isVisibleTo() also gives the right answer while the window itself is not shown yet;
    // isVisible() would be false then. With the cloud, PaintBox1 starts at 64 and is 184 - 64 =
    // 120 high; without it, it takes the full 184.
    const int wolk = PaintBox3->isVisibleTo(tekenvak) ? wolkhoogte : 0;
    PaintBox3->setGeometry(0, 0, tekenvak->width(), wolkhoogte);
    PaintBox1->setGeometry(0, wolk, tekenvak->width(), instelband - wolk);
    t.bijwerken();
    tekentop();
}

// --- Controls ---

void TtrouwForm::wisresultaten()
{
    // For settings that make the drawn samples meaningless. The picture is drawn again too, since
    // it may still show the last sample.
    reeks.wis();
    DrawGrid1->viewport()->update();
    tekentop();
}

// The order matters: the visibility of PaintBox3 is set and the samples of the other distribution
// are gone before zetkolommen() measures and draws. As that ends with tekentop(), no separate call
// is needed for the picture.
void TtrouwForm::ComboBox1Change()
{
    Notebook2->setCurrentIndex(normaal() ? 0 : 1);
    PaintBox3->setVisible(!normaal());
    reeks.wis();
    zetkolommen();
    DrawGrid1->viewport()->update();
}

void TtrouwForm::RVSpinEdit1Change()
{
    if (!ingesteld_)
        return;
    wisresultaten();
    tekenwolk();
    toonproporties();
    zetkolommen();
}

void TtrouwForm::ComboBox3Change()
{
    const std::optional<long double> n = leesniveau(ComboBox3->currentText());
    // A level the quantiles do not exist for is not taken while typing; the previous one stays.
    markeer(ComboBox3, n ? QString() : niveaufout);
    if (!n)
        return;
    niveau = *n;
    // The samples stay: another level changes only the intervals around them, so the same samples
    // can be compared at, say, 90 and 95 percent, also during a run.
    recalculate();
}

// Whether sigma counts as known changes the intervals and not the samples, so nothing is wiped.
// The columns are measured again even without samples.
void TtrouwForm::CheckBox1Click()
{
    recalculate();
    zetkolommen();
    DrawGrid1->viewport()->update();
    PaintBox4->update();
}

// Computes the intervals of the samples in reeks again with the current niveau and CheckBox1, then
// refreshes table, picture and score, because the number of correct intervals can change. Without
// samples it does nothing.
void TtrouwForm::recalculate()
{
    if (reeks.steekproeven().empty())
        return;
    reeks.herbereken(niveau, CheckBox1->isChecked());
    DrawGrid1->viewport()->update();
    tekentop();
    toonresultaat();
}

// --- The run ---

void TtrouwForm::startsimuleren()
{
    wisresultaten();
    std::int32_t n = std::max(1, SpinEdit1->value());
    // The standard deviation of a sample divides by n - 1, which is 0 for one value. The change of
    // SpinEdit1 wipes reeks through its signal, so it has to come before reeks.start().
    if (normaal() && n == 1) {
        n = 2;
        SpinEdit1->setValue(2);
    }
    verdeling.soort = normaal() ? verdelingsoort::normaal : verdelingsoort::proportie;
    // The text is read again because niveau keeps the previous level while a refused text is in
    // the box; a run should not start with a level the user does not see.
    const std::optional<long double> nieuw = leesniveau(ComboBox3->currentText());
    if (!nieuw) {
        melding(niveaufout, QString(), mtWarning, mbOK);
        return;
    }
    niveau = *nieuw;
    ttrouwpopulatie pop;
    pop.proportie = !normaal();
    if (normaal()) {
        // Each edit is tested by itself so that the message names the right one. The first refusal
        // ends the start, with the controls still enabled.
        for (QLineEdit* e : {Edit4, Edit6}) {
            const QString fout = normaalfout(e);
            if (!fout.isEmpty()) {
                melding(fout, QString(), mtWarning, mbOK);
                return;
            }
        }
        QString fout;
        long double mu = 0, sd = 0;
        // The results need no test: normaalfout() has just accepted both texts.
        leesreeel(Edit4->text(), mu, fout);
        leesreeel(Edit6->text(), sd, fout);
        pop.mu = mu;
        pop.sigma = sd;
        pop.sigmabekend = CheckBox1->isChecked();
    } else {
        pop.p = RVSpinEdit1->value();
    }
    QString reden;
    // reeks can still refuse the combination, with its reason in reden. The parameters in
    // verdeling are therefore filled in only after this.
    if (!reeks.start(pop, n, niveau, reden)) {
        melding(reden, QString(), mtWarning, mbOK);
        return;
    }
    if (normaal()) {
        verdeling.reeel1 = pop.mu;
        verdeling.reeel2 = pop.sigma;
    } else {
        verdeling.reeel1 = pop.p;
    }
    zetkolommen();
    // One place for each element of a sample, with the size as reeks has taken it.
    posities.assign(static_cast<std::size_t>(reeks.omvang()), tposition{});
    setWindowTitle(QStringLiteral("Confidence intervals ") + verdeling.naam() + verdeling.parameters() +
                   QStringLiteral(" ") + QStringLiteral("Sample size ") + QString::number(reeks.omvang()));
    niveautekst = ComboBox3->currentText();
    Startbutton->setEnabled(false);
    Stopbutton->setEnabled(true);
    // A change of these would wipe reeks in the middle of the run. CheckBox1 and ComboBox3 stay
    // enabled because they only recalculate.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Edit6, Edit4, SpinEdit1, RVSpinEdit1})
        w->setEnabled(false);
    for (QLabel* l : {Label2, Label3, Label8})
        l->setVisible(true);
    besturing.start();
    toonbesturing();
}

// One step of the run, called by besturing. The scale is adapted before the picture is drawn, as
// the new sample may need other columns.
void TtrouwForm::stap()
{
    reeks.volgende();
    // Goes back to the first row, also when the user had scrolled down in the meantime.
    DrawGrid1->huidigerij = 1;
    DrawGrid1->verticalScrollBar()->setValue(0);
    // Without a last sample the scale stays as it was. The call needs ::pm:: because the member
    // zetkolommen() hides the free function of that name.
    if (tintervalwaarde* w = reeks.laatste())
        ::pm::zetkolommen(schaal, *w);
    DrawGrid1->viewport()->update();
    toonresultaat();
    tekentop();
}

void TtrouwForm::toonresultaat()
{
    const std::int32_t aantal = aantalsteekproeven();
    Label8->setText(aantal == 1 ? QStringLiteral("Result of 1 simulation")
                                : format(QStringLiteral("Result of %d simulations"), {aantal}));
    Label2->setText(format(QStringLiteral("Number correct %d"), {reeks.aantalgoed()}));
    Label3->setText(
        format(QStringLiteral("Percentage %.1f"), {aantal > 0 ? 100.0L * reeks.aantalgoed() / aantal : 0.0L}) +
        QStringLiteral("%"));
    // The texts change width, for instance from 9 to 10 simulations; this places the labels at
    // once instead of at a later event.
    Panel3->layout()->activate();
}

void TtrouwForm::volgendestap()
{
    besturing.volgendestap();
    toonbesturing();
}

// Ends the run but keeps the samples, so they can still be saved, sent to a sheet or recalculated.
// They go at the next start or at a change of the population or sample size.
void TtrouwForm::stopsimuleren()
{
    besturing.stop();
    Timer1->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Edit6, Edit4, SpinEdit1, Startbutton, RVSpinEdit1})
        w->setEnabled(true);
    Stopbutton->setEnabled(false);
    SpeedButton4->setEnabled(!reeks.steekproeven().empty());
    toonbesturing();
    DrawGrid1->viewport()->update();
}

void TtrouwForm::onderbrbuttonClick()
{
    besturing.doorgaan();
    toonbesturing();
}

// nieuw is 0, 1 or 2, the index of the clicked button; besturing decides what it means for a run
// that is going on.
void TtrouwForm::SpeedButtonClick(std::int32_t nieuw)
{
    besturing.snelheidknop(nieuw);
    toonbesturing();
}

// Copies the state of besturing to the window and decides nothing itself. setChecked() does not
// send clicked, so this can't call SpeedButtonClick() again.
void TtrouwForm::toonbesturing()
{
    for (int i = 0; i < 3; ++i)
        SpeedButton[static_cast<std::size_t>(i)]->setChecked(i == besturing.snelheid);
    Timer1->setInterval(besturing.timerinterval);
    // Both are needed: the speed may ask for a timer while no run is going on, and then it must
    // not tick.
    if (besturing.timeractief && besturing.bezig) {
        if (!Timer1->isActive())
            Timer1->start();
    } else {
        Timer1->stop();
    }
    onderbrbutton->setEnabled(besturing.onderbrkan);
    doorgaanbutton->setEnabled(besturing.doorgaankan);
    // An empty hint leaves the tip that is there.
    if (!besturing.doorgaanhint.isEmpty())
        doorgaanbutton->setToolTip(besturing.doorgaanhint);
}

// --- Saving and output ---

void TtrouwForm::SpeedButton4Click()
{
    if (reeks.steekproeven().empty())
        return;
    // The dialog is shared with other windows, so the file name and the folder are set again
    // before it is shown. Cancelling writes nothing.
    tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
    d.FileName = QFileInfo(vrijebestandsnaam(QStringLiteral("CONF"))).fileName();
    d.InitialDir = bestandenmap;
    if (!d.Execute())
        return;
    std::unique_ptr<tsetup> set = maakresultaten(reeks.steekproeven());
    // Qt does not support exceptions that leave a slot, so a failed save has to end here as a
    // message.
    try {
        set->bewaar(d.FileName);
    } catch (const std::exception& e) {
        // The save writes a temporary file first, so a file already there is left as it was.
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
}

void TtrouwForm::SpeedButton6Click()
{
    if (!woordform)
        return;
    // The data set lives only until the end of this method; naarnieuwsheet() must be done with it
    // when it returns.
    const std::unique_ptr<tsetup> set = maakresultaten(reeks.steekproeven());
    woordform->naarnieuwsheet(*set);
}

void TtrouwForm::BitBtn4Click()
{
    // The picture leaves out the result band at the bottom: a window 800 high gives an image of
    // 768.
    const int hoogte = std::max(1, height() - uitslagband);
    QImage uit(width(), hoogte, QImage::Format_RGB32);
    uit.fill(Qt::white);
    render(&uit, QPoint(), QRegion(0, 0, width(), hoogte));
    toonuitvoerbeeld(uit);
}

void TtrouwForm::inforbuttonClick()
{
    // The balloons are made at the first click and used again afterwards, with the window as their
    // parent.
    for (tballonhint** h : {&shintexperiment, &shintgegevens, &shintalgemeen})
        if (!*h)
            *h = new tballonhint(this);
    shintexperiment->toonbij(
        QStringLiteral("For each experiment there is a line with a graph for the confidence interval."), DrawGrid1);
    shintgegevens->toonbij(QStringLiteral("Data from the sample."), Label2);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(15);
    shintalgemeen->setFont(f);
    shintalgemeen->toon(QStringLiteral("Confidence intervals\n"
                                       "The population mean of a distribution can be estimated on the basis of a "
                                       "sample mean and s.d.\n"
                                       "You can calculate the interval that probably contains the population mean. The "
                                       "probability that the population mean is within that interval is called the "
                                       "level of confidence."),
                        QPoint(50, 300));
    // Each click comes past here; the unique connection keeps one closing from running the slot
    // several times. That works with a member function, not with a lambda.
    connect(shintalgemeen, &tballonhint::gesloten, this, &TtrouwForm::shintalgemeenCloseHintWindow,
            Qt::UniqueConnection);
}

// Closing the general balloon takes the other two with it. One the user has already closed is
// skipped.
void TtrouwForm::shintalgemeenCloseHintWindow()
{
    for (tballonhint* h : {shintexperiment, shintgegevens})
        if (h && h->isVisible())
            h->hide();
}

// Paints the four PaintBox widgets and handles the click on PaintBox4. True means the event is
// done and does not reach the widget; everything else goes on to the base class.
bool TtrouwForm::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (object == PaintBox1) {
            // The image is kept between paints and made again here only when the size differs. New
            // contents have to come from the methods that change the samples or the settings.
            if (beeld.size() != PaintBox1->size())
                tekenbeeld();
            QPainter p(PaintBox1);
            p.drawImage(0, 0, beeld);
            return true;
        }
        if (object == PaintBox3) {
            // Unlike beeld, the cloud is made at every paint, so it always has the current
            // proportion and size.
            tekenpuntenwolk(0, QString(), wolkbeeld, true, 0xC0C0C0, 0xFF00FF, 0x00FFFF, PaintBox3->size(),
                            RVSpinEdit1->value());
            QPainter p(PaintBox3);
            p.drawImage(0, 0, wolkbeeld);
            return true;
        }
        if (object == PaintBox4) {
            QPainter p(PaintBox4);
            QFont f = kleinfont;
            f.setPointSize(10);
            f.setBold(true);
            p.setFont(f);
            int eind = 0;
            tekenformule(0, 2, p, eind, QStringLiteral("{\\sigma} known"));
            return true;
        }
        if (object == PaintBox2) {
            QPainter p(PaintBox2);
            p.setFont(font());
            const QFontMetrics fm = p.fontMetrics();
            // One baseline for all three pieces of text, so the larger Greek letter stands on the
            // same line as the words; x moves on by the width of each piece in its own font.
            const int y = fm.ascent() + 1;
            QString t = QStringLiteral("Probability");
            p.drawText(0, y, t);
            int x = fm.horizontalAdvance(t) + 2;
            QFont grieks = font();
            grieks.setPointSize(grieks.pointSize() + 2);
            p.setFont(grieks);
            const QString pi = symbolToUnicode(QStringLiteral("p"));
            p.drawText(x, y, pi);
            x += QFontMetrics(grieks).horizontalAdvance(pi);
            p.setFont(font());
            p.drawText(x, y, QStringLiteral(" (Violet)"));
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && object == PaintBox4) {
        // The formula stands in for the text of CheckBox1, so a click on it has to work as one on
        // the box. The change sends toggled, which runs CheckBox1Click().
        CheckBox1->setChecked(!CheckBox1->isChecked());
        return true;
    }
    return TshoweditForm::eventFilter(object, event);
}

} // namespace pm
