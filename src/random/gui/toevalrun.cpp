// The random-numbers window's run, results table, quantity chooser, analyses, result picture and
// distribution preview. What is drawn comes from random/toevalrun.h and random/toevalbeeld.h.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <exception>
#include <numbers>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/gui/kansedit.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/plotten.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "descriptive/frekwentietabel.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/normaalplotform.h"
#include "descriptive/gui/showfrekform.h"
#include "maths/simulatievars.h"
#include "output/gui/printbmpform.h"
#include "output/gui/printselform.h"
#include "output/woordform.h"
#include "platform/binstream.h"
#include "platform/tcolor.h"
#include "random/gui/runknoppen.h"
#include "random/gui/toevalform.h"
#include "random/gui/toevaltabel.h"
#include "random/gui/toonrandomform.h"
#include "core/gui/modaal.h"
#include "core/gui/launcherdiensten.h"

namespace pm {

// A QPointer turns null by itself when the window is destroyed, so BitBtn1Click needs only a null
// test to know whether it must create a new one.
QPointer<Ttoonrandomform> toonrandomform;

namespace {

// A TColor holds blue in its high byte and red in its low byte: this background is blue FB, green
// FC, red E4. Reading these constants as RGB would swap red and blue.
constexpr TColor voorbeeldachtergrond = 0xFBFCE4;
constexpr TColor voorbeeldlijn = 0x7D741A;
constexpr TColor voorbeeldvlak = 0xC4B428;

QColor kleur(TColor c)
{
    return tcolorToQColor(c);
}

std::int32_t rond(long double x)
{
    // Rounds to the nearest pixel instead of cutting off. There is no range test, so the caller
    // must pass a value that fits in 32 bits.
    return static_cast<std::int32_t>(std::nearbyint(x));
}

// A null variable counts as not being text, so a caller may pass a failed column lookup straight
// in.
bool istekst(const tvariabele* v)
{
    return v && (v->soort == soortText || v->soort == soortMemo);
}

// Set while a paint box paints: drawing then must not ask for another paint.
bool inverf = false;

} // namespace

// --- The Qt pieces ---------------------------------------------------------------------------

QVariant ttoevaltabel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid())
        return {};
    if (rol == Qt::DisplayRole)
        return venster_.celtekst(index.row(), index.column());
    // The heading row is centred, text columns are set left and numbers right. Before there are
    // results no variable can be asked for its kind, so the cells below the heading are set right.
    if (rol == Qt::TextAlignmentRole) {
        if (index.row() == 0)
            return int(Qt::AlignHCenter | Qt::AlignTop);
        if (venster_.tabelactief && istekst(venster_.tabelvariabele(index.column())))
            return int(Qt::AlignLeft | Qt::AlignTop);
        return int(Qt::AlignRight | Qt::AlignTop);
    }
    return {};
}

// Keeps at least one row and one column. The reset makes the view read its cells again and forget
// its current cell, so a caller that wants a certain row in sight must select it after this call.
void ttoevaltabel::herteken(int rijen, int kolommen)
{
    beginResetModel();
    rijen_ = std::max(rijen, 1);
    kolommen_ = std::max(kolommen, 1);
    endResetModel();
}

// Lets the style draw the cell without its text, for the background and selection, and then draws
// the text itself with its own margins. A cell 100 pixels wide leaves 90 for the text.
void ttoevalcel::paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const
{
    QStyleOptionViewItem o(optie);
    initStyleOption(&o, index);
    const QString tekst = o.text;
    // The text is saved first and then cleared; otherwise the style would draw it too and it would
    // appear twice.
    o.text.clear();
    const QWidget* w = o.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    const int uitlijning = index.data(Qt::TextAlignmentRole).toInt();
    QRect r = optie.rect.adjusted(5, 2, -5, 0);
    p->save();
    p->setPen(index.row() == 0 ? Qt::black : o.palette.color(QPalette::Text));
    p->drawText(r, uitlijning, tekst);
    p->restore();
}

void tverfvlak::paintEvent(QPaintEvent*)
{
    // The four handlers of this widget are optional function objects. Calling an empty
    // std::function throws, so each is tested before use.
    QPainter p(this);
    if (verf)
        verf(p);
}

void tverfvlak::mousePressEvent(QMouseEvent* e)
{
    if (omlaag)
        omlaag(static_cast<int>(e->position().x()));
}

void tverfvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (beweeg)
        beweeg(static_cast<int>(e->position().x()));
}

void tverfvlak::mouseReleaseEvent(QMouseEvent*)
{
    if (omhoog)
        omhoog();
}

// --- Set-up ----------------------------------------------------------------------------------

void Ttoevalform::maakrunbesturing()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // A child of the picture, so it lies on top of the drawing and has to be moved when the
    // picture changes size. It steps through the entries of ComboBox3.
    UpDown1 = new QSpinBox(PaintBox1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setFixedWidth(20);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Only the arrows matter here; the position number behind them is made transparent.
    UpDown1->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    UpDown1->hide();
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int n) { UpDown1Change(n); });

    PopupMenu1 = new QMenu(this);
    Sorteren1 = PopupMenu1->addAction(QStringLiteral("Sort"));
    connect(Sorteren1, &QAction::triggered, this, [this] { Sorteren1Click(); });
    DrawGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DrawGrid1, &QTableView::pressed, this, [this](const QModelIndex& i) { DrawGrid1MouseDown(i.column()); });
    // The column under the pointer is chosen before the menu opens, so its Sort caption names the
    // right variable. Beside the columns columnAt gives -1, which leaves no variable to sort.
    connect(DrawGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        DrawGrid1MouseDown(DrawGrid1->columnAt(plek.x()));
        PopupMenu1Popup();
        PopupMenu1->exec(DrawGrid1->viewport()->mapToGlobal(plek));
    });

    // PaintBox1 is declared as a plain QWidget. The cast is unchecked, so the widget must have
    // been created as a tverfvlak; the same goes for PaintBox8 below.
    auto* vlak = static_cast<tverfvlak*>(PaintBox1);
    vlak->setMouseTracking(true);
    vlak->verf = [this](QPainter& p) {
        // The stored picture is normally just copied to the screen. It is drawn anew only when its
        // size no longer matches the widget, as after a resize. The flag keeps tekenresultaat from
        // asking for another paint from within this one.
        if (huidigesetup && tabelactief && beeldbitmap_.size() != PaintBox1->size()) {
            inverf = true;
            tekenresultaat(false);
            inverf = false;
        }
        p.drawImage(0, 0, beeldbitmap_);
    };
    vlak->omlaag = [this](int x) { PaintBox1MouseDown(x); };
    vlak->beweeg = [this](int x) { PaintBox1MouseMove(x); };
    vlak->omhoog = [this] { PaintBox1MouseUp(); };
    auto* voorbeeld = static_cast<tverfvlak*>(PaintBox8);
    // Unlike the result picture, the preview is computed again at each paint. Connecting a
    // parameter control to update is therefore enough to keep it current.
    voorbeeld->verf = [this](QPainter& p) {
        inverf = true;
        tekenuniform();
        inverf = false;
        p.drawImage(0, 0, voorbeeldbitmap_);
    };

    connect(Startbutton, &QToolButton::clicked, this, [this] { startsimuleren(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { stopsimuleren(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn14, &QToolButton::clicked, this, [this] { BitBtn14Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    for (QCheckBox* c : {CheckBox5, CheckBox6, CheckBox7})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { tekenresultaat(false); });
    // setform changes the controls while klaar_ is false, and redrawing has to wait until they are
    // all filled.
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] {
        if (klaar_)
            ComboBox3Change();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { BitBtn15Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    // The preview follows every parameter change while it shows.
    for (QSpinBox* s : {vangeheel, totgeheel, minirandom, maxirandom, binaantal, keereen, totdespinedit, LMDSpinEdit3,
                        LMDSpinEdit5, LMDSpinEdit2, LMDSpinEdit6, LMDSpinEdit7})
        connect(s, &QSpinBox::valueChanged, PaintBox8, qOverload<>(&QWidget::update));
    for (tkansedit* e : {RVSpinEditvan, RVSpinEdittot, RVSpinEditpoisson, RVSpinEditexp, RVSpinEdit1, RVSpinEdit2,
                         RVSpinEdit5, RVSpinEdit6, RVSpinEdit7, RVSpinEdit8})
        connect(e, &tkansedit::valueChanged, PaintBox8, qOverload<>(&QWidget::update));
    for (QLineEdit* e : {Edit1, Editkansp, Edit4, Edit6, Edit2, Edit3, Edit8, Edit7, Edit9})
        connect(e, &QLineEdit::textChanged, PaintBox8, qOverload<>(&QWidget::update));
    connect(Memo2, &QPlainTextEdit::textChanged, PaintBox8, qOverload<>(&QWidget::update));
    // There is no run yet, so the buttons start in state 1, which belongs to speed Step. The
    // placeholder table follows.
    onderbreken(1);
    herteken_tabel();
}

// Switches off, for the length of a run, the start button, many parameter controls and the
// analyses that need finished results. BitBtn7 is not in the list: startsimuleren disables it and
// stopsimuleren decides by the number of steps whether it comes back.
void Ttoevalform::zetparameterbesturing(bool aan)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{Startbutton,  BitBtn2,       Aantalkeertrekken, ComboBox1,     vangeheel,
                                         totgeheel,    RVSpinEditvan, RVSpinEdittot,     Edit4,         Edit6,
                                         Editkansp,    binaantal,     RVSpinEditexp,     totdespinedit, keereen,
                                         LMDSpinEdit3, LMDSpinEdit5,  RVSpinEdit1,       RVSpinEdit2,   RVSpinEdit5,
                                         RVSpinEdit6,  RVSpinEdit7,   RVSpinEdit8,       Memo2,         SpeedButton3,
                                         SpeedButton7, BitBtn15,      BitBtn5,           BitBtn3,       Memo1,
                                         BitBtn9})
        w->setEnabled(aan);
}

// --- Formula tool bar ------------------------------------------------------------------------

void Ttoevalform::BitBtn2Click()
{
    // Goes through the same check as a real start but does not begin a run. When the check
    // succeeds, the chooser already lists the quantities of the checked input.
    QString reden;
    if (startcheck(reden))
        melding(QStringLiteral("Correct formulas and numbers"), QString(), mtInformation, mbOK);
    else
        melding(QStringLiteral("Not correct formulas and numbers") + QLatin1Char('\n') + reden, QString(),
                mtInformation, mbOK);
    PaintBox1->update();
}

void Ttoevalform::BitBtn6Click()
{
    Memo1->clear();
}

void Ttoevalform::BitBtn14Click()
{
    // The form is created at first use and kept in a program-wide pointer for later calls.
    // Anything but OK leaves without printing.
    if (!printselform)
        printselform = new Tprintselform;
    if (toonmodaal(*printselform) != mrOk)
        return;
    // The lines must be in place before doit, which prints them.
    printselform->Memo1.Lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    printselform->doit(true);
}

void Ttoevalform::BitBtn1Click()
{
    // An examples window that still exists is reused. raise is needed because show does not bring
    // an already visible window to the front.
    if (!toonrandomform)
        toonrandomform = new Ttoonrandomform(this);
    toonrandomform->show();
    toonrandomform->raise();
}

// --- The run ---------------------------------------------------------------------------------

bool Ttoevalform::startcheck(QString& reden)
{
    // With tabelactief off, vulcombobox below takes its names from run.nieuwesetup, the data set
    // that is being prepared, and not from the results of the last run. A refused check puts the
    // flag back, provided there still is a data set.
    const bool wasactief = tabelactief;
    tabelactief = false;
    getoondevariabele = nullptr;
    run.formuleregels = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (!run.startcheck(invoer(), reden)) {
        // The results of the last run stay as they were.
        tabelactief = wasactief && huidigesetup;
        return false;
    }
    vulcombobox();
    return true;
}

// Checks the input, lets the run set up its data set, fits chooser and table to it, locks the
// controls and takes the first step. The order counts: the columns are counted from huidigesetup,
// so they can only be determined after run.start, and the table may only ask for cells once
// tabelactief is set.
void Ttoevalform::startsimuleren()
{
    QString reden;
    if (!startcheck(reden)) {
        melding(QStringLiteral("Not correct formulas and numbers") + QLatin1Char('\n') + reden, QString(),
                mtInformation, mbOK);
        return;
    }
    // The sort variable and the class division belong to the earlier results and must not be
    // carried into the new run.
    sorteervariabele = nullptr;
    laatsteindeling.reset();
    run.aantalkeer = aantalkeer;
    run.start();
    vulcombobox();
    bepaalkolommen();
    tabelactief = true;
    eensgestart_ = true;
    // Must come before the timer is started in zetwachttellen, so that no step runs while Start
    // and the parameters can still be used.
    zetparameterbesturing(false);
    BitBtn7->setEnabled(false);
    Stopbutton->setEnabled(true);
    tabelmodel_->herteken(200, tabel.tabelkolommen);
    zetwachttellen();
    // Throws get the room the other columns leave.
    const int breedte = DrawGrid1->viewport()->width();
    const int standaard = DrawGrid1->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < tabel.tabelkolommen; ++c)
        DrawGrid1->setColumnWidth(c, standaard);
    // For example, with four columns of 100 pixels and a viewport of 600, the other three take
    // 300. That is below 520, so the last column becomes 600 - 300 - 25 = 275 wide. With less than
    // 80 pixels to spare it keeps the default width.
    if (run.worpenvariabele) {
        const int rest = (tabel.tabelkolommen - 1) * standaard;
        if (rest < breedte - 80)
            DrawGrid1->setColumnWidth(tabel.tabelkolommen - 1, breedte - rest - 25);
    }
    plaatsupdown();
    // The first step is taken at once, without waiting for the timer, so speed Step also starts
    // with a result on show.
    volgendestap(true);
    if (CheckBox1->isChecked())
        CheckBox1Click();
    if (run.bezig && run.klaar())
        stopsimuleren();
}

void Ttoevalform::plaatsupdown()
{
    // With fewer than two quantities there is nothing to step through.
    if (ComboBox3->count() < 2) {
        UpDown1->hide();
        return;
    }
    // Setting the range and value would otherwise signal UpDown1Change, which would write back
    // into ComboBox3.
    const QSignalBlocker stil(UpDown1);
    UpDown1->setRange(0, ComboBox3->count() - 1);
    UpDown1->setValue(std::max(ComboBox3->currentIndex(), 0));
    UpDown1->move(PaintBox1->width() - UpDown1->width() - 10, PaintBox1->height() - UpDown1->height() - 10);
    UpDown1->show();
}

// Takes one step of the run and, if asked, shows it. The timer, the step button and Button3Click
// all come through here, so this is where an error or the reached number ends the run. Without a
// running run nothing happens.
void Ttoevalform::volgendestap(bool tekenen)
{
    if (!run.bezig || !huidigesetup)
        return;
    try {
        run.volgendestap();
    } catch (const std::exception& e) {
        // The run and its timer are stopped before the message is shown. A message box keeps
        // handling events, and a timer still active would start the next step behind it.
        stopsimuleren();
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        return;
    }
    if (tekenen) {
        const int gevallen = huidigesetup->personen().Count();
        int rijen = tabelmodel_->rowCount();
        // Row 0 is the heading, so the newest case stands in row gevallen. Growing by 100 leaves
        // spare rows: with 200 rows and 199 cases the test 200 <= 200 holds and the table becomes
        // 300 rows.
        if (rijen <= gevallen + 1)
            rijen += 100;
        tabelmodel_->herteken(rijen, tabel.tabelkolommen);
        // Done after herteken, which clears the current cell. Selecting the newest case also
        // scrolls it into view.
        DrawGrid1->setCurrentIndex(tabelmodel_->index(gevallen, 0));
        if (ComboBox3->currentIndex() >= 0 && PaintBox1->isVisible())
            tekenresultaat(true);
    }
    // The count ends the run whatever the chooser shows.
    if (run.klaar())
        stopsimuleren();
}

// Ends the run, whether by the stop button, the reached number or an error. It gives back the
// controls that zetparameterbesturing locked and switches off those that only make sense during a
// run.
void Ttoevalform::stopsimuleren()
{
    zetparameterbesturing(true);
    GroupBox1->setEnabled(true);
    // The dot plot is offered only up to 2000 steps.
    BitBtn7->setEnabled(run.stapnummer <= 2000);
    doorgaanbutton->setEnabled(false);
    onderbrbutton->setEnabled(false);
    Stopbutton->setEnabled(false);
    Timer1->stop();
    run.stop();
    getoondevariabele = nullptr;
    if (huidigesetup && ComboBox3->count() > 0 && huidigesetup->variabelen().Count() > 0)
        getoondevariabele = &huidigesetup->variabelen()[0];
}

void Ttoevalform::zetwachttellen()
{
    // A waiting time of 0 means that steps are taken by hand: the timer stays off and state 1
    // makes the pause button take single steps.
    const std::int32_t t = wachttijd(snelheid);
    if (t == 0) {
        Timer1->stop();
        onderbreken(1);
        return;
    }
    Timer1->setInterval(t);
    // The timer may only tick during a run. A speed chosen beforehand sets just the interval, and
    // startsimuleren calls this method again to start it.
    if (run.bezig)
        Timer1->start();
    onderbreken(0);
}

void Ttoevalform::onderbreken(std::int32_t toestand)
{
    // The new state is recorded only when zetpauzeknoppen reports true; otherwise onderbroken
    // keeps its old value.
    if (zetpauzeknoppen(onderbrbutton, doorgaanbutton, toestand, run.bezig))
        onderbroken = toestand;
}

void Ttoevalform::Timer1Timer()
{
    // Pausing does not stop the timer. It goes on ticking, and this test on onderbroken is what
    // holds the run back.
    if (run.bezig && onderbroken == 0)
        volgendestap(true);
}

void Ttoevalform::onderbrbuttonClick()
{
    // The states are 0 for running, 1 for step by step and 2 for paused. One button thus pauses,
    // takes a step or resumes: from 0 a click leads to 2, the next one back to 0, while in 1 it
    // takes a single step and the state stays.
    switch (onderbroken) {
    case 0: onderbreken(2); break;
    case 1: volgendestap(true); break;
    case 2: onderbreken(0); break;
    default: break;
    }
}

void Ttoevalform::SpeedButton0Click(std::int32_t s)
{
    // Clicking the speed already in use works as the pause button, so in speed Step each click
    // takes a step.
    if (s == snelheid) {
        onderbrbuttonClick();
        return;
    }
    // The clamp keeps snelheid a valid index into the three speed buttons.
    snelheid = std::clamp(s, 0, 2);
    SpeedButton[static_cast<std::size_t>(snelheid)]->setChecked(true);
    zetwachttellen();
}

bool Ttoevalform::FormKeyPress(int toets, const QString& tekst)
{
    // Without a run the key is refused here, and keyPressEvent hands it to the base window.
    if (!run.bezig)
        return false;
    return runtoets(toets, tekst, snelheid,
                    {[this] { stopsimuleren(); }, [this] { onderbrbuttonClick(); },
                     // unlike its button, the key of the speed in use leaves the run as it is
                     [this](std::int32_t s) {
        if (s != snelheid)
            SpeedButton0Click(s);
                     }});
}

void Ttoevalform::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyPress(event->key(), event->text())) {
        event->accept();
        return;
    }
    TshoweditForm::keyPressEvent(event);
}

// Adds 1000 steps in one go and draws only at the end. Speed, timer and pause state are put aside
// first and restored afterwards, so the run goes on in the way it was before the click. If there
// is no run yet, one is started.
void Ttoevalform::Button3Click()
{
    const std::int32_t oudsnelheid = snelheid;
    const bool timeraan = Timer1->isActive();
    const std::int32_t oudonderbroken = onderbroken;
    Timer1->stop();
    snelheid = snelSnel;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The total comes to 1000 in both cases. A running run takes 999 steps in the loop and one
    // drawn step at the end. A new run has taken its first step in startsimuleren, so 1 + 998 + 1.
    // The set number of draws can end it sooner.
    int stappen = 999;
    bool gestart = true;
    if (!run.bezig) {
        startsimuleren();
        // A refused start ends here: there is no data set to step in.
        gestart = run.stapnummer > 0 && tabelactief && huidigesetup;
        stappen = 998;
    }
    if (gestart) {
        // startsimuleren has started the timer at the fast speed; it is stopped so that the loop
        // alone takes the steps.
        Timer1->stop();
        for (int i = 0; i < stappen; ++i) {
            if (!run.bezig) {
                // The run ended inside the loop, where nothing was drawn, so the picture is
                // brought up to date once before leaving.
                tekenresultaat(false);
                break;
            }
            volgendestap(false);
        }
    }
    snelheid = oudsnelheid;
    onderbroken = oudonderbroken;
    zetwachttellen();
    // zetwachttellen starts the timer for a running run, also when it was off before the click.
    if (!timeraan)
        Timer1->stop();
    // Has to come after zetwachttellen, which sets state 0 or 1 by itself. A run that was paused,
    // state 2, would otherwise be running again.
    onderbreken(oudonderbroken);
    QApplication::restoreOverrideCursor();
    if (!gestart)
        return;
    if (huidigesetup) {
        const int gevallen = huidigesetup->personen().Count();
        int rijen = tabelmodel_->rowCount();
        // A loop, where volgendestap needs a single test, because many cases have been added at
        // once. From 200 rows and 1000 cases it goes on to 1100, the first size above 1001.
        while (rijen <= gevallen + 1)
            rijen += 100;
        tabelmodel_->herteken(rijen, tabel.tabelkolommen);
    }
    if (run.bezig)
        volgendestap(true);
    if (CheckBox1->isChecked() && huidigesetup && huidigesetup->personen().Count() == 1000)
        CheckBox1Click();
}

void Ttoevalform::LMDSpinEdit4Change()
{
    aantalkeer = LMDSpinEdit4->value();
    // Passed straight to the run, so a new number also counts for a run that is already going.
    run.aantalkeer = aantalkeer;
}

// --- Table and quantity chooser --------------------------------------------------------------

void Ttoevalform::bepaalkolommen()
{
    const int n = huidigesetup ? huidigesetup->variabelen().Count() : 0;
    // The pm:: is needed: inside the class the plain name would find this method and not the
    // function that computes the division.
    tabel = pm::bepaalkolommen(herhalingen, n, CheckBox5->isChecked(), CheckBox6->isChecked(), CheckBox7->isChecked());
}

tvariabele* Ttoevalform::tabelvariabele(int kolom) const
{
    // Gives null as long as there are no results, so callers must test the outcome before using
    // it.
    if (!tabelactief || !huidigesetup)
        return nullptr;
    return kolomvariabele(tabel, kolom, *huidigesetup, run.waardenbegin, run.somvariabele, run.gemvariabele,
                          run.spreidingvariabele);
}

// Supplies the text for each cell of the table model. Row 0 holds the names and column 0 the case
// numbers; before there are results the headings are V1, V2 and so on above empty cells.
QString Ttoevalform::celtekst(int rij, int kolom) const
{
    if (tabelactief && huidigesetup) {
        if (rij == 0) {
            if (kolom == 0)
                return QStringLiteral("No.");
            const tvariabele* v = tabelvariabele(kolom);
            return v ? v->naam : QString();
        }
        if (kolom == 0)
            return QString::number(rij);
        // The table is kept larger than the number of cases, and the spare rows stay empty.
        if (rij > huidigesetup->personen().Count())
            return {};
        const tvariabele* v = tabelvariabele(kolom);
        // Table rows count cases from 1 and the list from 0, so row 5 shows personen()[4].
        return v ? pm::celtekst(*huidigesetup, *v, huidigesetup->personen()[rij - 1]) : QString();
    }
    if (rij == 0)
        return kolom == 0 ? QStringLiteral("No.") : QStringLiteral("V%1").arg(kolom);
    return kolom == 0 ? QString::number(rij) : QString();
}

void Ttoevalform::herteken_tabel()
{
    // Keeps the number of rows the run has already grown to, with a minimum of 200. Without
    // results there are 11 columns: the numbers and V1 to V10.
    if (tabelactief && huidigesetup)
        tabelmodel_->herteken(std::max(tabelmodel_->rowCount(), 200), tabel.tabelkolommen);
    else
        tabelmodel_->herteken(200, 11);
}

void Ttoevalform::DrawGrid1MouseDown(int kolom)
{
    // Column 0 holds the case numbers, which are no variable, so it leaves nothing to sort by.
    sorteervariabele = kolom > 0 ? tabelvariabele(kolom) : nullptr;
}

void Ttoevalform::PopupMenu1Popup()
{
    Sorteren1->setText(sorteervariabele ? QStringLiteral("Sort ") + sorteervariabele->naam : QStringLiteral("Sort"));
}

void Ttoevalform::Sorteren1Click()
{
    // Sorting changes the order of the cases in the data set itself, so it waits until the run has
    // stopped adding to it.
    if (!sorteervariabele || !huidigesetup || run.bezig)
        return;
    huidigesetup->sorteer(*sorteervariabele, 1);
    herteken_tabel();
}

void Ttoevalform::CheckBox5Click()
{
    bepaalkolommen();
    herteken_tabel();
}

void Ttoevalform::CheckBox9Click()
{
    if (!CheckBox9->isChecked())
        laatsteindeling.reset();
    toonpanelen();
}

void Ttoevalform::toonpanelen()
{
    DrawGrid1->setVisible(CheckBox9->isChecked());
    PaintBox1->setVisible(CheckBox8->isChecked());
}

// Fills the chooser again and keeps the chosen quantity when its name is still in the list. The
// drawing methods use the chosen index directly as an index into the variables of huidigesetup, so
// the entries must stay in the order of that list.
void Ttoevalform::vulcombobox()
{
    const QString oud = ComboBox3->currentText();
    // Clearing and filling would otherwise signal ComboBox3Change several times, each with a
    // redraw of a half-filled list.
    const QSignalBlocker stil(ComboBox3);
    ComboBox3->clear();
    // The results on show go first, then the data set being prepared, and as a last resort the
    // current one.
    tsetup* set = huidigesetup && tabelactief ? huidigesetup.get() : run.nieuwesetup.get();
    if (!set)
        set = huidigesetup.get();
    if (!set)
        return;
    const tvarlist& lijst = set->variabelen();
    if (herhalingen > 1)
        ComboBox3->addItems({QStringLiteral("Sum"), QStringLiteral("Mean"), QStringLiteral("Spread")});
    for (int i = run.waardenbegin; i < lijst.Count(); ++i)
        ComboBox3->addItem(lijst[i].naam);
    // findText gives -1 for a name that is gone, and the first quantity is then chosen.
    const int plek = ComboBox3->findText(oud);
    ComboBox3->setCurrentIndex(plek >= 0 ? plek : 0);
}

void Ttoevalform::ComboBox3Change()
{
    if (ComboBox3->currentIndex() < 0 || !huidigesetup || ComboBox3->isHidden())
        return;
    // The stored classes were made for the previous quantity and do not fit the new one.
    laatsteindeling.reset();
    plaatsupdown();
    tekenresultaat(true);
}

void Ttoevalform::UpDown1Change(int positie)
{
    // Setting the chooser leads on to ComboBox3Change, which puts the arrows at the same position
    // with their signals blocked, so the two do not keep calling each other.
    if (positie >= 0 && positie < ComboBox3->count())
        ComboBox3->setCurrentIndex(positie);
}

// Gives the variable for an analysis: the one last shown if it still exists, otherwise the one at
// the chooser's position. Without cases the answer is null.
tvariabele* Ttoevalform::gekozenvariabele()
{
    if (!huidigesetup || huidigesetup->personen().Count() == 0)
        return nullptr;
    tvarlist& lijst = huidigesetup->variabelen();
    // getoondevariabele may point into a data set that is gone. Its address is therefore only
    // compared with the present variables and not followed until a match is found.
    for (tvariabele& v : lijst)
        if (&v == getoondevariabele)
            return getoondevariabele;
    const int i = std::max(ComboBox3->currentIndex(), 0);
    getoondevariabele = i < lijst.Count() ? &lijst[i] : nullptr;
    return getoondevariabele;
}

// --- Analyses --------------------------------------------------------------------------------

namespace {

std::unique_ptr<tindeling> indelingvoor(tvariabele& v, const tindeling* laatste)
{
    // Starts from the classes of the last histogram, if there are, so an analysis window shows the
    // same division as the picture. It is a copy that belongs to the caller and can be changed
    // there freely.
    auto d = tindeling::createcopy(laatste ? *laatste : v.indeling());
    // The copied division must point to the variable it is used for.
    d->eigenaar = &v;
    return d;
}

} // namespace

// The common frame of several analyses: find the variable, discard the old summaries and let toon
// build and show its window. Since the summaries are cleared here, toon itself has to call
// bijwerkenvariabele before it uses them.
void Ttoevalform::analyseer(const std::function<void(tvariabele&)>& toon)
{
    tvariabele* v = gekozenvariabele();
    if (!v)
        return;
    try {
        huidigesetup->wisstatistiek();
        toon(*v);
    } catch (const std::exception& e) {
        toonfout(e);
    }
}

void Ttoevalform::SpeedButton3Click()
{
    analyseer([this](tvariabele& v) {
        Tshowhistform w;
        w.staven = true;
        w.indeling = indelingvoor(v, laatsteindeling.get());
        // Must come before the next line, which needs the fresh number of valid values to set the
        // number of classes.
        huidigesetup->bijwerkenvariabele(v);
        standaardklassenaantal(*w.indeling, v.aantalgeldig);
        w.helpcontext = 1550;
        w.groepmodus = 0;
        w.titel.clear();
        w.zetcaption = false;
        w.maakuitvoer();
        w.prepareform(Qt::white);
        // The items for the normal curve appear only when the program setting for them is on;
        // without loaded settings they stay hidden.
        const bool normaal = instelling && instelling->aan(sw::selbol_hist_normaal);
        w.Checknormaal->setVisible(normaal);
        w.Normaleverdeling1->setVisible(normaal);
        // The menu item's caption without its first character, its accelerator mark.
        const QString kop = w.Histogram1->title();
        w.setWindowTitle(kop.startsWith(QLatin1Char('&')) ? kop.mid(1) : QString(kop).remove(QLatin1Char('&')));
        verberg({static_cast<QWidget*>(w.Button5), w.BitBtn1});
        verberg({w.Splitsen1, w.Variabele1});
        toonmodaal(w);
    });
}

void Ttoevalform::SpeedButton7Click()
{
    analyseer([this](tvariabele& v) {
        Tshowfrekform w;
        w.onzichtbaar = 0;
        w.indeling = indelingvoor(v, laatsteindeling.get());
        huidigesetup->bijwerkenvariabele(v);
        w.huidigevariabele = &v;
        w.variabelen = {&v};
        // For a split data set the groups have to exist before maakuitvoer builds the table.
        if (huidigesetup->gesplitst)
            huidigesetup->maakgroepen();
        w.maakuitvoer();
        w.titel.clear();
        w.prepareform();
        verberg({static_cast<QWidget*>(w.Button4), w.Button5});
        verberg({w.Splitsen1});
        toonmodaal(w);
    });
}

void Ttoevalform::BitBtn15Click()
{
    analyseer([this](tvariabele& v) {
        huidigesetup->bijwerkenvariabele(v);
        Tbesstaform w;
        w.variabelen = {&v};
        w.huidigevariabele = &v;
        if (huidigesetup->gesplitst)
            huidigesetup->maakgroepen();
        w.maakuitvoer();
        w.prepareform();
        verberg({static_cast<QWidget*>(w.Button2)});
        verberg({w.Splitsen1});
        toonmodaal(w);
    });
}

void Ttoevalform::BitBtn7Click()
{
    tvariabele* v = gekozenvariabele();
    if (!v)
        return;
    try {
        huidigesetup->wisstatistiek();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Tdotplotform w;
        huidigesetup->bijwerkenvariabele(*v);
        w.huidigevariabele = v;
        w.groepenapart = 0;
        w.titel.clear();
        w.maakuitvoer();
        w.prepform();
        w.prepareform();
        QApplication::restoreOverrideCursor();
        toonmodaal(w);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        toonfout(e);
    }
}

void Ttoevalform::BitBtn3Click()
{
    tvariabele* v = gekozenvariabele();
    if (!v)
        return;
    // Held in a QPointer because the window can be destroyed while it is being prepared; the
    // pointer is then null and the test below skips showing it.
    QPointer<QDialog> w = startnormaalplot();
    if (!w)
        return;
    // The editor is hidden while the plot is open. Errors are caught in between, so showeditor
    // below is reached after a failure too.
    verdwijneditor();
    try {
        if (auto* n = dynamic_cast<Tnormaalplotform*>(w.data())) {
            n->preparevariabele(v);
            if (huidigesetup->variabelen().Count() == 1 && n->Variabele1)
                n->Variabele1->menuAction()->setVisible(false);
        }
        if (w) {
            toonmodaal(*w);
            delete w.data();
        }
    } catch (const std::exception& e) {
        toonfout(e);
    }
    showeditor();
}

// Opens the results in the data window as a temporary current data set. The copy is made by
// storing and loading, loses the Sum, Mean and Spread columns that are not checked, and takes the
// place of huidigesetup until the window closes. The button is disabled during a run.
void Ttoevalform::BitBtn5Click()
{
    if (!huidigesetup || huidigesetup->personen().Count() == 0)
        return;
    // The data window works on a copy: what it changes never reaches the results.
    std::unique_ptr<tsetup> kopie;
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        BinaryStream s(buffer);
        huidigesetup->store(s);
        // Writing has left the position at the end of the buffer, and load reads from where it
        // stands.
        buffer.seek(0);
        kopie = tsetup::load(s);
    }
    if (!kopie)
        return;
    tvarlist& lijst = kopie->variabelen();
    if (run.waardenbegin == 3 && lijst.Count() >= 3) {
        // Spread, Mean and Sum are the copy's first three columns; from the last, so the places
        // of the others hold.
        const std::pair<QCheckBox*, int> weg[] = {{CheckBox7, 2}, {CheckBox6, 1}, {CheckBox5, 0}};
        for (const auto& [box, i] : weg)
            if (!box->isChecked())
                kopie->verwijdervariabele(lijst[i]);
    }
    kopie->wisstatistiek();
    // The results are held here while the copy is current. tabelactief goes off as well, so the
    // table and picture of this window do not read the copy with a column division that no longer
    // fits it.
    std::unique_ptr<tsetup> resultaten = std::move(huidigesetup);
    huidigesetup = std::move(kopie);
    tabelactief = false;
    try {
        toonresultaatdata(this);
    } catch (const std::exception& e) {
        toonfout(e);
    }
    // Reached after an error too, because the exception is caught above. Assigning destroys the
    // copy together with any changes made to it.
    huidigesetup = std::move(resultaten);
    tabelactief = true;
    herteken_tabel();
}

void Ttoevalform::SpeedButton6Click()
{
    if (!huidigesetup || !woordform)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        woordform->startexcel();
        woordform->vulsheet(*huidigesetup);
    } catch (const std::exception& e) {
        // The wait cursor is removed before the message appears, on this path as well as on the
        // normal one below.
        QApplication::restoreOverrideCursor();
        toonfout(e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void Ttoevalform::BitBtn4Click()
{
    // Without the graph on view there is no picture to send to the output, and a beep says so.
    if (CheckBox8->isChecked())
        toonuitvoerbeeld(beeldbitmap_);
    else
        QApplication::beep();
}

// --- The picture -----------------------------------------------------------------------------

void Ttoevalform::tekenresultaat(bool bewaarpixels)
{
    // Draws the chosen quantity into beeldbitmap_, which the paint handler then copies to the
    // screen. From 50 cases on it is a histogram, below that a dot plot. bewaarpixels tells what
    // the separators hold on to when the axis changes: their place on the screen, or their value.
    if (!huidigesetup || !tabelactief)
        return;
    tsetup& set = *huidigesetup;
    // A picture widget that has no size yet gets 1000 by 800, so there is an image to draw in.
    const QSize maat = PaintBox1->size().isValid() && !PaintBox1->size().isEmpty() ? PaintBox1->size()
                                                                                   : QSize(1000, 800);
    if (beeldbitmap_.size() != maat)
        beeldbitmap_ = QImage(maat, QImage::Format_RGB32);
    beeldbitmap_.fill(Qt::white);
    t_as& as = assenresultaat.horizontaal;
    if (set.personen().Count() >= 50) {
        tekenhist();
        // tekendots fills this axis itself, while the histogram works with its own axis type.
        // Copying the limits lets the scale and the separators below treat both pictures alike.
        as.links = xashistogram.links;
        as.rechts = xashistogram.rechts;
        as.boven = xashistogram.asy;
        as.onder = xashistogram.asyeind;
        as.minimum = xashistogram.minwaarde;
        as.maximum = xashistogram.maxwaarde;
    } else {
        tekendots();
    }
    schaal = maakbeeldschaal(as.links, as.rechts, as.minimum, as.maximum);
    if (CheckBox1->isChecked()) {
        if (bewaarpixels) {
            // The flag marks the two setValue calls as coming from here and not from the user. The
            // values follow from the pixels: with 20 pixels per value and 10 at pixel 0, a
            // separator at pixel 100 stands for 100 / 20 + 10 = 15.
            schuifbijwerken = true;
            linkerschuif.waarde = linkerschuif.pixel / schaal.pixelsperwaarde + schaal.waardebijnul;
            rechterschuif.waarde = rechterschuif.pixel / schaal.pixelsperwaarde + schaal.waardebijnul;
            RVSpinEdit3->setValue(linkerschuif.waarde);
            RVSpinEdit4->setValue(rechterschuif.waarde);
            schuifbijwerken = false;
        }
        tekenschuiven(beeldbitmap_);
    } else {
        schuifteksten.clear();
    }
    bijschrift.clear();
    const int i = ComboBox3->currentIndex();
    const tvariabele* v = i >= 0 && i < set.variabelen().Count() ? &set.variabelen()[i] : nullptr;
    const tlopend* l = run.lopendvan(v);
    // The caption uses the totals kept by the run, so it needs no pass over the cases. A sample
    // standard deviation needs at least two values.
    if (l && l->aantal >= 2) {
        // Two decimals more than the variable itself: whole numbers that add up to 10 over 4 cases
        // give a mean of 2.50.
        const int d = v->decimalen() + 2;
        const long double gem = l->som / l->aantal;
        const long double sd = sdsteekproef(l->aantal, l->kwadraten, l->som);
        bijschrift = format(QStringLiteral("x = %.*f        SD = %.*f"), {d, gem, d, sd});
        QPainter p(&beeldbitmap_);
        const QFontMetrics fm(p.font());
        const int y = beeldbitmap_.height() - fm.height();
        p.setPen(Qt::black);
        p.drawText(QPoint(5, y + fm.ascent()), bijschrift);
        // The line above the letter x turns it into the sign for a sample mean.
        p.drawLine(4, y, 5 + fm.horizontalAdvance(QStringLiteral("x")), y);
    }
    // During a paint the picture is copied right after this call, and asking for an update would
    // keep the widget painting without end.
    if (!inverf)
        PaintBox1->update();
}

void Ttoevalform::tekenhist()
{
    tsetup& set = *huidigesetup;
    const int i = ComboBox3->currentIndex();
    if (i < 0 || i >= set.variabelen().Count())
        return;
    tvariabele& v = set.variabelen()[i];
    const int W = beeldbitmap_.width(), H = beeldbitmap_.height();
    UpDown1->move(W - UpDown1->width() - 10, H - UpDown1->height() - 2);
    // The cases have grown since the last drawing, so the summaries must be renewed before
    // aantalgeldig and the classes are read.
    set.bijwerkenvariabele(v);
    getoondevariabele = &v;
    if (v.aantalgeldig <= 0 || istekst(&v))
        return;
    // Works on a copy, so the number of classes chosen for this picture does not change the
    // variable's own division.
    auto indeling = tindeling::createcopy(v.indeling());
    indeling->eigenaar = &v;
    // Only a division without a set start gets its number of classes here. The box counts when it
    // is shown and holds more than 1; otherwise histogramklassen chooses from the number of valid
    // values.
    if (indeling->vast.start == ongedefinieerd) {
        const bool gelezen = !SpinEdit1->isHidden() && SpinEdit1->value() > 1;
        indeling->vast.aantal =
            static_cast<std::int16_t>(histogramklassen(v.aantalgeldig, gelezen, SpinEdit1->value()));
        indeling->vast.controleer(v);
    }
    std::unique_ptr<tfreklist> lijst;
    std::unique_ptr<tfrekcolumn> som;
    frekberekenen(set, *indeling, lijst, som);
    if (!lijst || lijst->Count() == 0)
        return;
    const tfrekcolumn& kolom = (*lijst)[0];
    const int klassen = static_cast<int>(indeling->titels.size());
    // The normal curve from every record's value.
    long double n = 0, s = 0, q = 0;
    for (const tpersoon& p : set.personen()) {
        long double x = 0;
        // Cases without a number for this variable are skipped and do not count in n.
        if (set.geefgetal(v, p, x)) {
            ++n;
            s += x;
            q += x * x;
        }
    }
    const long double gem = n > 0 ? s / n : 0;
    const long double sd = n > 0 ? sdinstelling(static_cast<std::int64_t>(n), q, s) : 0;
    std::int32_t m = 0;
    for (int k = 0; k < klassen; ++k)
        m = std::max(m, kolom.aantallen[static_cast<std::size_t>(k)]);
    // The vertical axis runs to this rounded top and not to the highest count itself. The axis,
    // the bars and the normal curve must all use the same value, or they would not match in
    // height.
    const std::int32_t top = histogrammaximum(m);

    QPainter p(&beeldbitmap_);
    QFont font = p.font();
    const tapparaatmaat maat(&beeldbitmap_);
    const int regel = maat.hoogte(font) + maat.leading(font);
    t_yas yas;
    xashistogram = t_xas{};
    xashistogram.teksthoogte = regel;
    yas.teksthoogte = regel;
    // The axes depend on each other in this order: the width of the vertical labels decides where
    // the horizontal axis starts, and the horizontal axis then decides where the vertical one
    // ends.
    yas.meetlabels(font, *indeling, top, maat);
    QFont dubbel = font;
    dubbel.setPointSize(std::max(1, font.pointSize()) * 2);
    // Room under the plot for the large name and the description. With a double font 30 high and a
    // line of 16 this is 45 + 10 + 16 = 71 pixels.
    const int onderschrift = maat.hoogte(dubbel) * 3 / 2 + 10 + regel;
    xashistogram.maakindeling(yas.labelbreedte, W - 10, H - onderschrift, *indeling, font, maat);
    yas.onder = xashistogram.asyeind;
    xashistogram.plothoogte = yas.onder - yas.boven;
    p.setPen(Qt::black);
    yas.teken(p, 0, 0, xashistogram.rechts, *indeling, maat);
    xashistogram.teken(p, 0, 0, true, maat);
    const QFontMetrics fm(font);
    std::vector<std::pair<std::int32_t, std::int32_t>> klassegrenzen;
    std::vector<std::int32_t> aantallen;
    for (int k = 0; k < klassen; ++k) {
        // A class without an interval on the axis ends the loop. The count is added after the
        // interval has been found, so both lists keep the same length.
        try {
            const tasinterval iv = xashistogram.interval(k);
            klassegrenzen.emplace_back(iv.links, iv.rechts);
            aantallen.push_back(kolom.aantallen[static_cast<std::size_t>(k)]);
        } catch (const std::exception&) {
            break;
        }
    }
    const auto staven = histogramstaven(klassegrenzen, aantallen, xashistogram.asy, xashistogram.plothoogte, top, regel,
                                        [&](const QString& t) { return fm.horizontalAdvance(t); });
    for (std::size_t k = 0; k < staven.size(); ++k) {
        const thistogramstaaf& st = staven[k];
        p.setPen(Qt::black);
        // The colours repeat after 13 classes.
        p.setBrush(kleur(kleuren[k % 13]));
        if (st.rechthoek.height() > 1)
            p.drawRect(st.rechthoek);
        if (st.metaantal) {
            // The count gets a white background so that it stays readable where it lies over a
            // line or bar.
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(Qt::white);
            p.drawText(st.aantalplek + QPoint(0, fm.ascent()), QString::number(aantallen[k]));
            p.setBackgroundMode(Qt::TransparentMode);
        }
    }
    const std::vector<long double>& grenzen = indeling->grenzen;
    long double minimum = grenzen.empty() ? 0 : grenzen.front();
    long double maximum = grenzen.empty() ? 1 : grenzen.back();
    // For whole numbers the limits move down by a half, so each class lies around its values. A
    // class from 1 up to but not including 4 holds 1, 2 and 3 and is drawn from 0.5 to 3.5, which
    // puts the normal curve in the right place.
    if (v.soort == soortInteger || (v.soort == soortNumber && v.geheel)) {
        minimum -= 0.5L;
        maximum -= 0.5L;
    }
    // Switched off first and on again only when the curve is really drawn, because tekenschuiven
    // relies on it to show the normal shares.
    normaalgetekend = false;
    if (CheckBox3->isChecked() && n > 5 && sd > 0 && grenzen.size() >= 2) {
        normaalgem = gem;
        normaalsd = sd;
        normaalgetekend = true;
        // The width of the first class serves to scale the curve from a density to counts.
        const long double w = grenzen[1] - grenzen[0];
        const auto punten = histogramnormaal(xashistogram.links, xashistogram.rechts, xashistogram.asy, minimum,
                                             maximum, n, w, xashistogram.plothoogte, top, gem, sd);
        p.setPen(QPen(Qt::black, 2));
        for (std::size_t k = 1; k < punten.size(); ++k)
            p.drawLine(punten[k - 1], punten[k]);
    }
    p.setPen(Qt::black);
    p.setFont(dubbel);
    const QFontMetrics fd(dubbel);
    p.drawText(QPoint((W - fd.horizontalAdvance(v.naam)) / 2, H - 3 * fd.height() / 2 - 10 + fd.ascent()), v.naam);
    p.setFont(font);
    if (!v.geefomschrijving().isEmpty())
        p.drawText(QPoint((W - fm.horizontalAdvance(v.geefomschrijving())) / 2, H - fm.height() - 5 + fm.ascent()),
                   v.geefomschrijving());
    // Kept for the bar chart and the frequency table, which then open with the classes of this
    // picture.
    laatsteindeling = tindeling::createcopy(*indeling);
    xashistogram.minwaarde = minimum;
    xashistogram.maxwaarde = maximum;
}

void Ttoevalform::tekendots()
{
    // A dot plot has no classes, so analyses fall back on the variable's own division.
    laatsteindeling.reset();
    tsetup& set = *huidigesetup;
    const int i = ComboBox3->currentIndex();
    UpDown1->move(beeldbitmap_.width() - UpDown1->width() - 10, beeldbitmap_.height() - UpDown1->height() - 2);
    if (i < 0 || i >= set.variabelen().Count())
        return;
    tvariabele& v = set.variabelen()[i];
    // No curve belongs to this picture, so the separators show the observed shares only.
    normaalgetekend = false;
    long double mn = 0, mx = 0;
    pm::tekendots(beeldbitmap_, assenresultaat.horizontaal, set, v, 5, mn, mx, ongedefinieerd, 0);
    getoondevariabele = &v;
}

void Ttoevalform::tekenschuiven(QImage& bitmap)
{
    tsetup& set = *huidigesetup;
    const t_as& as = assenresultaat.horizontaal;
    std::vector<long double> waarden;
    const int i = ComboBox3->currentIndex();
    if (i >= 0 && i < set.variabelen().Count()) {
        const tvariabele& v = set.variabelen()[i];
        // Collects the values of the chosen quantity, leaving out cases without a number, so that
        // ordenschuiven can count them on either side of the separators.
        for (const tpersoon& p : set.personen()) {
            long double x = 0;
            if (set.geefgetal(v, p, x))
                waarden.push_back(x);
        }
    }
    // Mean and deviation go in as 0 when no normal curve was drawn, so those of an earlier picture
    // are not used. The pixels, counts and shares read below must be up to date first, hence this
    // call before any drawing.
    ordenschuiven(linkerschuif, rechterschuif, sleepschuif, schaal, as.minimum, as.maximum, waarden,
                  normaalgetekend ? normaalgem : 0, normaalgetekend ? normaalsd : 0);
    QPainter p(&bitmap);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    for (const t_schuif* s : {&linkerschuif, &rechterschuif})
        p.drawLine(s->pixel, as.onder, s->pixel, 0);
    schuifteksten.clear();
    const int n = set.personen().Count();
    if (n == 0)
        return;
    const QFontMetrics fm(f);
    const int W = bitmap.width();
    const bool normaal = CheckBox3->isChecked() && normaalgetekend && n > 5;
    const auto schrijf = [&](bool links, const QString& t, int y, const QColor& c) {
        const int tb = fm.horizontalAdvance(t);
        const int px = links ? linkerschuif.pixel : rechterschuif.pixel;
        // The left text is centred between the edge and its separator, at least 10 pixels in:
        // pixel 200 and a width of 40 give 80. The right text ends halfway between its separator
        // and the right edge: with a width of 1000 and pixel 700 it ends at 850.
        const int x = links ? std::max(10, (px - tb) / 2) : std::min(W, (W + px) / 2) - tb;
        p.setPen(c);
        p.drawText(QPoint(x, y + fm.ascent()), t);
        schuifteksten << t;
    };
    // The normal share stands one line below the observed share, in the same column.
    const int regel = fm.height();
    for (const bool links : {true, false}) {
        // The left separator reports the share on its left and the right one the share on its
        // right. With 12 of 80 cases this gives 15.00%. The division is by all cases, including
        // those without a number.
        const long double gezien = (links ? linkerschuif.aantal1 : rechterschuif.aantal2) * 100.0L / n;
        schrijf(links, format(QStringLiteral("%.2f"), {gezien}) + QLatin1Char('%'), 10, kleur(0xFF0000));
        if (normaal) {
            const long double kans = links ? linkerschuif.aandeel1 : rechterschuif.aandeel2;
            schrijf(links, format(QStringLiteral("%.2f"), {100 * kans}) + QLatin1Char('%'), 10 + regel, Qt::black);
        }
    }
}

void Ttoevalform::PaintBox1MouseDown(int x)
{
    // A press within 4 pixels of a separator takes hold of it. The left one is tested first, so it
    // wins when both lie on the same spot.
    if (std::abs(x - linkerschuif.pixel) < 5)
        sleepschuif = &linkerschuif;
    else if (std::abs(x - rechterschuif.pixel) < 5)
        sleepschuif = &rechterschuif;
    else
        sleepschuif = nullptr;
    if (!CheckBox1->isChecked())
        sleepschuif = nullptr;
}

void Ttoevalform::PaintBox1MouseMove(int x)
{
    // Without a drag only the cursor changes, to show that a separator can be taken hold of here.
    if (!sleepschuif) {
        const bool bij = CheckBox1->isChecked() &&
                         (std::abs(x - linkerschuif.pixel) < 4 || std::abs(x - rechterschuif.pixel) < 4);
        PaintBox1->setCursor(bij ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // A vertical movement leaves x the same and needs no redraw.
    if (x == sleepschuif->pixel)
        return;
    // The inverse of drawing: with 10 at pixel 0 and 20 pixels per value, x = 100 gives 15. The
    // value leads here, so tekenresultaat is called with false and does not derive it from the
    // pixel again.
    sleepschuif->waarde = schaal.waardebijnul + x / schaal.pixelsperwaarde;
    schuifbijwerken = true;
    (sleepschuif == &linkerschuif ? RVSpinEdit3 : RVSpinEdit4)->setValue(sleepschuif->waarde);
    schuifbijwerken = false;
    tekenresultaat(false);
}

void Ttoevalform::PaintBox1MouseUp()
{
    sleepschuif = nullptr;
}

// --- The preview -----------------------------------------------------------------------------

void Ttoevalform::tekenuniform()
{
    if (!Panel9->isVisible())
        return;
    // At least one pixel each way, since an image without size cannot be painted on.
    const int W = std::max(PaintBox8->width(), 1), H = std::max(PaintBox8->height(), 1);
    voorbeeldbitmap_ = QImage(W, H, QImage::Format_RGB32);
    voorbeeldbitmap_.fill(kleur(voorbeeldachtergrond));
    Label38->setText(ComboBox1->currentText());
    QPainter p(&voorbeeldbitmap_);
    p.setPen(kleur(voorbeeldlijn));
    p.drawLine(0, 0, W, 0);
    ttrekinvoer in = invoer();
    // The outcome of the check goes into voorbeeldparameters_, so changing a control during a run
    // does not touch the parameters of that run.
    laatstevoorbeeld_ = voorbeeldpagina(in, voorbeeldparameters_);
    const tvoorbeeld& v = laatstevoorbeeld_;
    if (v.getekend) {
        const QFont klein = asfont();
        p.setFont(klein);
        const int L = QFontMetrics(klein).height();
        t_assen assen;
        assen.canvas = &p;
        t_as& h = assen.horizontaal;
        t_as& vert = assen.verticaal;
        p.setPen(kleur(voorbeeldvlak));
        try {
            voorbeeldassen(assen, v, W, H, klein, tapparaatmaat(&voorbeeldbitmap_));
        } catch (const std::exception&) {
        }
        const int links = h.links, boven = vert.boven, rechts = h.rechts, onder = vert.onder;
        // With links 40, rechts 240 and an axis from 0 to 10, sx is 20 and ox is 40, so the value
        // 5 lands on pixel 140.
        const long double sx = (rechts - links) / (v.hormax - v.hormin);
        const long double ox = links - sx * v.hormin;
        const auto px = [&](long double x) { return rond(x * sx + ox); };
        // Pixels count downwards, so boven - onder is negative. With boven 20, onder 120 and
        // vertmax 0.5, a height of 0.25 gives 120 - 50 = 70.
        const auto py = [&](long double y) { return rond(y * (boven - onder) / v.vertmax + onder); };
        // An axis that cannot be drawn costs only its ticks and labels; the shape of the
        // distribution still follows.
        try {
            h.teken(p, v.bernoulli ? 0 : 1, 1, QString());
            vert.teken(p, 1, 1, QString());
        } catch (const std::exception&) {
        }
        if (v.bernoulli) {
            p.setPen(kleur(voorbeeldlijn));
            p.drawLine(links, onder, rechts, onder);
        }
        QPolygon vlak;
        for (const auto& k : v.vlak)
            vlak << QPoint(px(k.x), py(k.hoogte));
        if (!vlak.isEmpty()) {
            p.setBrush(kleur(voorbeeldvlak));
            const bool blok = v.pagina == 0;
            // Page 13 is outlined in its own fill colour, so no border shows; the other pages get
            // the line colour.
            p.setPen(blok ? kleur(voorbeeldlijn) : kleur(v.pagina == 13 ? voorbeeldvlak : voorbeeldlijn));
            p.drawPolygon(vlak);
        }
        const auto lijn = [&](const std::vector<tvoorbeeldpiek>& punten, const QColor& c) {
            p.setPen(c);
            for (std::size_t k = 1; k < punten.size(); ++k)
                p.drawLine(px(punten[k - 1].x), py(punten[k - 1].hoogte), px(punten[k].x), py(punten[k].hoogte));
        };
        lijn(v.wit, Qt::white);
        // As a TColor, 0x0000FF is red.
        lijn(v.rood, kleur(0x0000FF));
        // The base line is drawn once more here, over the curves that may have covered it.
        if (v.pagina == 11) {
            p.setPen(kleur(voorbeeldlijn));
            p.drawLine(links, onder, rechts, onder);
        }
        p.setPen(kleur(voorbeeldlijn));
        // Separate outcomes appear as vertical lines from the base line up to their height.
        for (const auto& k : v.pieken)
            p.drawLine(px(k.x), onder, px(k.x), py(k.hoogte));
        if (v.bernoulli) {
            const QFontMetrics fm(klein);
            p.setPen(kleur(voorbeeldvlak));
            for (const char* t : {"0", "1"}) {
                // Centres the digit under its position on the axis by moving it left by half its
                // own width.
                const int x = px(t[0] == '0' ? 0 : 1) - fm.horizontalAdvance(QString::fromLatin1(t)) / 2;
                p.drawText(QPoint(x, onder + L / 2 + fm.ascent()), QString::fromLatin1(t));
            }
        }
    }
    // The painter must let go of the image before the paint handler copies it to the screen.
    p.end();
    if (!inverf)
        PaintBox8->update();
}

} // namespace pm
