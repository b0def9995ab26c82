/*
 * Runs a reaction-time experiment as a loop of attempts and shows the results. startsimuleren
 * locks the settings and calls startvolgendeworp, which draws a random wait; Timer1 counts it off,
 * after which the disc or the mouse button appears and the stopwatch runs. A response ends in
 * afrondenworp, which hands the time to model and starts the next attempt or calls stopsimuleren,
 * while a Space press at another moment goes through valsestart and repeats the attempt. The flags
 * actief, wachten and getoond tell these states apart, and the handlers test them before acting.
 * Drawing goes into beeld_, which eventFilter copies to PaintBox1 on a paint event.
 */
#include "experiments/gui/reactieform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/dialogform.h"
#include "core/format.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "experiments/gui/experimentknoppen.h"
#include "platform/random.h"
#include "random/gui/anareactform.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

// This grey fills both beeld_ and the rounded rectangle behind PaintBox1, so the two read as one
// surface.
const QColor lichtgrijs(229, 229, 229);
// Used for the disc as well as for the outer margin of tekenpaneel.
const QColor lichtgeel(255, 255, 151);

// The rule is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid for the frame.
const tsimvensterregel& reactieregel()
{
    static const tsimvensterregel r = [] {
        // The values are positional and must follow the field order of tsimvensterregel.
        tsimvensterregel regel{"TreactieForm", 5005, 1400, 0, tsimsnelheden{}, QPoint(50, 50), false, std::nullopt};
        // Space is this window's own reaction key; the frame's keys do not apply.
        regel.toetsen = ttoetsmodus::geen;
        regel.timeruitbijdeactiveren = true;
        return regel;
    }();
    return r;
}

// The mouse target: a small mouse.
QIcon muisbeeld()
{
    QPixmap pm(30, 30);
    // A new QPixmap has undefined contents, so it is cleared before the shape is drawn.
    pm.fill(Qt::transparent);
    QPainter c(&pm);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(Qt::black, 1.5));
    c.setBrush(QColor(230, 230, 230));
    c.drawRoundedRect(QRectF(7, 4, 16, 23), 8, 8);
    c.drawLine(QPointF(15, 4), QPointF(15, 13));
    c.drawLine(QPointF(7, 13), QPointF(23, 13));
    c.setBrush(Qt::red);
    c.drawRoundedRect(QRectF(7.5, 4.5, 7.5, 8.5), 3, 3);
    return QIcon(pm);
}

} // namespace

TreactieForm::TreactieForm(QWidget* parent) : tsimframe(reactieregel(), parent)
{
    setObjectName(QStringLiteral("TreactieForm"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(880, 660);
    alleenuitvoer();
    // The cast gives null when the toolbar has another kind of layout; the buttons then exist but
    // are not placed by the loop below.
    auto* rij = qobject_cast<QHBoxLayout*>(werkbalk->layout());
    wisbutton = new QToolButton(werkbalk);
    wisbutton->setObjectName(QStringLiteral("wisbutton"));
    wisbutton->setIcon(experimentknopbeeld(texperimentknop::wissen));
    wisbutton->setToolTip(QStringLiteral("Delete results so far"));
    bewaarbutton = new QToolButton(werkbalk);
    bewaarbutton->setObjectName(QStringLiteral("bewaarbutton"));
    bewaarbutton->setIcon(experimentknopbeeld(texperimentknop::bewaren));
    bewaarbutton->setToolTip(QStringLiteral("Save results"));
    for (QToolButton* k : {wisbutton, bewaarbutton}) {
        k->setIconSize(QSize(28, 28));
        k->setAutoRaise(true);
        // The index is looked up again for both buttons, so they end up in front of uitvoerbutton
        // in the order wisbutton, bewaarbutton.
        if (rij)
            rij->insertWidget(rij->indexOf(uitvoerbutton), k);
    }
    // There is nothing to delete yet; stopsimuleren enables this button and the two analysis
    // buttons, and wisresultaten disables them again.
    wisbutton->setEnabled(false);

    auto* kolom = new QVBoxLayout(hoofdpaneel);
    auto* boven = new QHBoxLayout;
    auto* titel = new QLabel(QStringLiteral("Reaction time"), hoofdpaneel);
    QFont tf = titel->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    titel->setFont(tf);
    kolom->addWidget(titel);

    GroupBox1 = new QGroupBox(QStringLiteral("Settings"), hoofdpaneel);
    auto* il = new QGridLayout(GroupBox1);
    Label1 = new QLabel(QStringLiteral("Number of plays"), GroupBox1);
    il->addWidget(Label1, 0, 0);
    SpinEdit1 = new QSpinBox(GroupBox1);
    // The minimum of 1 means an experiment has at least one attempt to finish.
    SpinEdit1->setRange(1, 10000);
    SpinEdit1->setValue(10);
    il->addWidget(SpinEdit1, 0, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Space bar"), GroupBox1);
    CheckBox1->setChecked(true);
    CheckBox1->setToolTip(QStringLiteral("Press the space bar as fast as you can after the appearance of the bullet"));
    il->addWidget(CheckBox1, 1, 0, 1, 2);
    CheckBox2 = new QCheckBox(QStringLiteral("Mouse"), GroupBox1);
    CheckBox2->setToolTip(QStringLiteral("Use the mouse to click on the button after the appearance of the button"));
    il->addWidget(CheckBox2, 2, 0, 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Player"), GroupBox1), 3, 0);
    spelerlijst = new QComboBox(GroupBox1);
    spelerlijst->setEditable(true);
    // Typed names are not added by the combo box itself; startsimuleren adds them when an
    // experiment begins.
    spelerlijst->setInsertPolicy(QComboBox::NoInsert);
    spelerlijst->setMinimumWidth(120);
    il->addWidget(spelerlijst, 3, 1);
    boven->addWidget(GroupBox1);

    auto* experiment = new QGroupBox(QStringLiteral("Experiment "), hoofdpaneel);
    auto* el = new QVBoxLayout(experiment);
    pogingLabel = new QLabel(QStringLiteral("...."), experiment);
    el->addWidget(pogingLabel);
    klokpaneel = new QLabel(QStringLiteral("00:00:00"), experiment);
    klokpaneel->setAlignment(Qt::AlignCenter);
    // A QLabel does not paint its palette's Window colour by itself, so without this the grey set
    // below would not show.
    klokpaneel->setAutoFillBackground(true);
    QPalette kp = klokpaneel->palette();
    kp.setColor(QPalette::Window, QColor(192, 192, 192));
    kp.setColor(QPalette::WindowText, Qt::red);
    klokpaneel->setPalette(kp);
    QFont kf = klokpaneel->font();
    kf.setBold(true);
    kf.setPixelSize(22);
    klokpaneel->setFont(kf);
    klokpaneel->setMinimumSize(130, 34);
    el->addWidget(klokpaneel);
    startknop = new QPushButton(QStringLiteral("Start experiment"), experiment);
    startknop->setDefault(true);
    el->addWidget(startknop);
    boven->addWidget(experiment);

    auto* analysegroep = new QGroupBox(QStringLiteral("Data analysis"), hoofdpaneel);
    auto* al = new QGridLayout(analysegroep);
    StringGrid1 = new QTableWidget(4, 3, analysegroep);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(113);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    // The size follows from the section sizes set above: 3 * 113 + 4 = 343 wide and 4 * 20 + 4 =
    // 84 high, where the 4 leaves room for the frame.
    StringGrid1->setFixedSize(3 * 113 + 4, 4 * 20 + 4);
    // Every cell gets an item here, because schrijfgrid uses item(r, k) without testing for null.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) {
            auto* c = new QTableWidgetItem;
            if (r == 0 || k == 0)
                c->setBackground(QColor(212, 208, 200));
            c->setTextAlignment(r == 0
                                    ? Qt::AlignHCenter | Qt::AlignTop
                                    : (k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
            StringGrid1->setItem(r, k, c);
        }
    al->addWidget(StringGrid1, 0, 0, 1, 2);
    analyseknop = new QPushButton(QStringLiteral("Analyze results"), analysegroep);
    dataknop = new QPushButton(QStringLiteral("Data analysis"), analysegroep);
    analyseknop->setEnabled(false);
    dataknop->setEnabled(false);
    al->addWidget(analyseknop, 1, 0);
    al->addWidget(dataknop, 1, 1);
    boven->addWidget(analysegroep);
    boven->addStretch(1);
    kolom->addLayout(boven);

    tekenpaneel = new QWidget(hoofdpaneel);
    tekenpaneel->setObjectName(QStringLiteral("tekenpaneel"));
    tekenpaneel->installEventFilter(this);
    kolom->addWidget(tekenpaneel, 1);
    // PaintBox1 and muisknop are both children of tekenpaneel without a layout: schikken places
    // the first and Timer1Timer the second, in the same coordinates.
    PaintBox1 = new QWidget(tekenpaneel);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->installEventFilter(this);
    muisknop = new QToolButton(tekenpaneel);
    muisknop->setObjectName(QStringLiteral("muisknop"));
    muisknop->setFixedSize(35, 36);
    muisknop->setIcon(muisbeeld());
    muisknop->setIconSize(QSize(30, 30));
    // Clicking the target leaves the keyboard focus where it was.
    muisknop->setFocusPolicy(Qt::NoFocus);
    muisknop->hide();

    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setInterval(30);
    verversing = new QTimer(this);
    verversing->setInterval(16);
    verversing->setTimerType(Qt::PreciseTimer);
    // Both timers call toonstraal. That is no problem for the growth of the disc, because the
    // radius is worked out from the elapsed time and not from the number of calls.
    connect(Timer2, &QTimer::timeout, this, [this] { toonstraal(); });
    connect(verversing, &QTimer::timeout, this, [this] { toonstraal(); });

    connect(startknop, &QPushButton::clicked, this, [this] { startsimuleren(); });
    connect(muisknop, &QToolButton::clicked, this, [this] {
        // A click counts only while a target is shown in a running experiment.
        if (actief && getoond)
            afrondenworp();
    });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisresultaten(); });
    connect(bewaarbutton, &QToolButton::clicked, this, [this] { bewaarexperiment(); });
    connect(analyseknop, &QPushButton::clicked, this, [this] { analyse(); });
    connect(dataknop, &QPushButton::clicked, this, [this] { data(); });
    // The signal is clicked and not toggled, so this reacts to the user and not to setChecked.
    // With neither box ticked the experiment cannot be started.
    for (QCheckBox* c : {CheckBox1, CheckBox2})
        connect(c, &QCheckBox::clicked, this, [this] {
            startknop->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
            geefmelding();
        });
    // Space is the reaction key: it reaches the window first and never clicks a button.
    qApp->installEventFilter(this);
    schrijfgrid();
}

TreactieForm::~TreactieForm()
{
    // The application outlives this window, so the filter is taken off it before the members that
    // eventFilter uses are destroyed.
    qApp->removeEventFilter(this);
    Timer2->stop();
    verversing->stop();
}

void TreactieForm::prepareform()
{
    prepareframe();
}

QWidget* TreactieForm::hoofdfocus()
{
    return GroupBox1;
}

void TreactieForm::schikken()
{
    const int w = tekenpaneel->width(), h = tekenpaneel->height();
    // Both margins derive from the width. With a panel of 800 by 400, m is 20, so PaintBox1 starts
    // at (40, 40) and measures 720 by 320. eventFilter uses the same m for the background and the
    // two must stay in step.
    const int m = w / 40;
    PaintBox1->setGeometry(2 * m, 2 * m, std::max(0, w - 4 * m), std::max(0, h - 4 * m));
    nieuwbeeld();
}

// Brings beeld_ to the size of PaintBox1. A matching image is kept as it is; a new one starts
// empty, so its content is drawn again from the state: the instructions when no experiment runs,
// the disc when one is shown, and plain grey during the wait or a mouse attempt.
void TreactieForm::nieuwbeeld()
{
    if (beeld_.size() == PaintBox1->size())
        return;
    beeld_ = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    beeld_.fill(lichtgrijs);
    if (!actief)
        geefmelding();
    else if (getoond && !muispoging)
        tekenschijf();
}

// Draws the instructions for the ticked boxes into beeld_. It replaces the whole picture, so it
// belongs to the time between experiments.
void TreactieForm::geefmelding()
{
    nieuwbeeld();
    beeld_.fill(lichtgrijs);
    QPainter p(&beeld_);
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::black);
    const int x = beeld_.width() / 5;
    int y = beeld_.height() / 3;
    const bool spatiebalk = CheckBox1->isChecked(), muis = CheckBox2->isChecked();
    if (!spatiebalk && !muis)
        p.drawText(x, y, QStringLiteral("Choose spacebar or mouse"));
    if (spatiebalk) {
        p.drawText(x, y, QStringLiteral("Press the space bar as fast as you can after the appearance of the bullet"));
        // The second text moves down only if the first was drawn; with just the mouse ticked, its
        // text takes the first position.
        y += 2 * p.fontMetrics().height();
    }
    if (muis)
        p.drawText(x, y, QStringLiteral("Use the mouse to click on the button after the appearance of the button"));
    PaintBox1->update();
}

bool TreactieForm::startsimuleren()
{
    beeld_.fill(lichtgrijs);
    // Has to be set before the first attempt, because toonstraal, spatie and the click handlers
    // ignore everything while it is false.
    actief = true;
    // afrondenworp and startvolgendeworp read these widgets again for each attempt, so the number
    // of plays, the modes and the player must not change halfway.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpinEdit1, CheckBox1, CheckBox2, startknop, spelerlijst})
        w->setEnabled(false);
    model.startexperiment();
    const QString speler = spelerlijst->currentText();
    // A new name is added once, and an empty one is not added. findText compares with case by
    // default, so "Ann" and "ann" become two entries.
    if (!speler.isEmpty() && spelerlijst->findText(speler) < 0) {
        spelerlijst->addItem(speler);
        spelerlijst->setCurrentText(speler);
    }
    schrijfgrid();
    startvolgendeworp();
    return true;
}

// Prepares one attempt and starts its wait. The target's kind, position and delay are drawn now,
// and nothing is shown until Timer1Timer has counted the ticks.
void TreactieForm::startvolgendeworp()
{
    beeld_.fill(lichtgrijs);
    PaintBox1->update();
    // With both boxes ticked a coin toss decides per attempt; otherwise the one ticked box does,
    // and muis then already equals the answer.
    const bool spatiebalk = CheckBox1->isChecked(), muis = CheckBox2->isChecked();
    if (spatiebalk && muis)
        muispoging = programRandom().below(2) == 1;
    else
        muispoging = muis;
    const int w = PaintBox1->width(), h = PaintBox1->height();
    // Keeps the centre at least 30 pixels from the edges: a width of 700 gives 0..639 plus 30, so
    // 30..669. In a box of 61 pixels or less the draw is always 0 and the centre is 30.
    middenx = static_cast<std::int32_t>(programRandom().below(static_cast<std::uint64_t>(std::max(1, w - 60)))) + 30;
    middeny = static_cast<std::int32_t>(programRandom().below(static_cast<std::uint64_t>(std::max(1, h - 60)))) + 30;
    muisknop->hide();
    tikken = 0;
    // Gives 10 to 29 ticks of 100 ms, a wait of about 1.0 to 2.9 seconds that the player cannot
    // predict.
    wachttikken = static_cast<std::int32_t>(programRandom().below(20)) + 10;
    wachten = true;
    getoond = false;
    // A false start does not reach the model, so the repeated attempt keeps its number.
    pogingLabel->setText(QStringLiteral("Attempt ") + QString::number(model.pogingen + 1));
    Timer1->start(100);
}

// Counts the wait and, on the last tick, shows the target and moves the attempt from wachten to
// getoond.
void TreactieForm::Timer1Timer()
{
    if (!wachten)
        return;
    ++tikken;
    if (tikken != wachttikken)
        return;
    klokpaneel->setText(reactieklok(0));
    // Two clocks start here. simklok drives the displayed time and the growth of the disc, while
    // the stopwatch gives the time that afrondenworp records.
    verschijntijd = simklok();
    stopwatch.Start();
    straal = 8;
    getoond = true;
    wachten = false;
    Timer1->stop();
    Timer2->start();
    verversing->start();
    if (muispoging) {
        const int r1 = static_cast<int>(programRandom().below(100));
        const int r2 = static_cast<int>(programRandom().below(100));
        // geometry() is relative to tekenpaneel, the parent of muisknop too, so its left and top
        // must be added. The draws are percentages of the free room: with a width of 700 and a
        // button of 35, r1 = 50 gives 332.5, rounded half to even to 332, and the maximum of 99
        // gives 658, so the button stays inside.
        const QRect pb = PaintBox1->geometry();
        muisknop->move(pb.left() + static_cast<int>(roundHalfEven((pb.width() - muisknop->width()) * r1 / 100.0L)),
                       pb.top() + static_cast<int>(roundHalfEven((pb.height() - muisknop->height()) * r2 / 100.0L)));
        muisknop->show();
        muisknop->raise();
    } else {
        tekenschijf();
    }
}

// Clears the whole picture first, because the disc may have moved as well as grown since the last
// drawing.
void TreactieForm::tekenschijf()
{
    beeld_.fill(lichtgrijs);
    QPainter p(&beeld_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lichtgeel);
    p.drawEllipse(QPoint(middenx, middeny), straal, straal);
    PaintBox1->update();
}

void TreactieForm::toonstraal()
{
    if (!actief || !getoond)
        return;
    // A negative difference counts as 0, so the clock text and the radius never start from a time
    // before the appearance.
    const std::int64_t verstreken = std::max<std::int64_t>(0, simklok() - verschijntijd);
    klokpaneel->setText(reactieklok(verstreken));
    // In a mouse attempt only the clock runs; the button keeps its size and place.
    if (muispoging)
        return;
    // The centre can come back changed. It is stored, so the next call continues from it and
    // nieuwbeeld can redraw the same disc after a resize.
    const Reactie::tschijf s = groeischijf(verstreken, middenx, middeny, PaintBox1->width(), PaintBox1->height());
    straal = s.straal;
    middenx = s.middenx;
    middeny = s.middeny;
    tekenschijf();
}

// Space answers a visible disc. During the wait, or in a mouse attempt, it counts as a false
// start; without a running experiment it does nothing.
void TreactieForm::spatie()
{
    if (!actief)
        return;
    if (getoond && !muispoging) {
        afrondenworp();
        return;
    }
    valsestart();
}

void TreactieForm::valsestart()
{
    // Timers and flags are cleared before the message, so the old attempt cannot show its target
    // or go on growing behind it.
    Timer1->stop();
    Timer2->stop();
    verversing->stop();
    wachten = getoond = false;
    melding(QStringLiteral("Press the space bar AFTER the appearance of the button!"), QString(), mtWarning, mbOK);
    startvolgendeworp();
}

void TreactieForm::afrondenworp()
{
    // The stopwatch stops first, so the work below is not part of the measured time.
    stopwatch.Stop();
    Timer1->stop();
    Timer2->stop();
    verversing->stop();
    getoond = wachten = false;
    const std::int64_t t = stopwatch.ElapsedMilliseconds();
    // The third argument tells the model that both modes were in use, so that muispoging varied
    // between attempts.
    model.afrondenworp(t, muispoging, CheckBox1->isChecked() && CheckBox2->isChecked(), spelerlijst->currentText());
    beeld_.fill(lichtgrijs);
    PaintBox1->update();
    muisknop->hide();
    schrijfgrid();
    if (model.pogingen >= SpinEdit1->value()) {
        // Cleared before the message appears: a Space press meant for the message then finds no
        // running experiment in spatie and is not taken for a false start.
        actief = false;
        melding(QStringLiteral("Ready with the experiment") + "\n\r", QString(), mtInformation, mbOK);
        stopsimuleren();
    } else {
        startvolgendeworp();
    }
}

void TreactieForm::stopsimuleren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpinEdit1, CheckBox1, CheckBox2, spelerlijst})
        w->setEnabled(true);
    // Kept out of the list above because it depends on the check boxes.
    startknop->setEnabled(CheckBox1->isChecked() || CheckBox2->isChecked());
    // Must come before geefmelding, which draws for a form without a running experiment.
    actief = wachten = getoond = false;
    Timer1->stop();
    Timer2->stop();
    verversing->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{wisbutton, analyseknop, dataknop, sluitbutton})
        w->setEnabled(true);
    muisknop->hide();
    geefmelding();
}

// Throws away the results of all experiments and the list of players, and returns the buttons and
// labels to their state at opening.
void TreactieForm::wisresultaten()
{
    model.wis();
    pogingLabel->setText(QStringLiteral("...."));
    klokpaneel->setText(QStringLiteral("00:00:00"));
    schrijfgrid();
    for (QWidget* w : std::initializer_list<QWidget*>{wisbutton, analyseknop, dataknop})
        w->setEnabled(false);
    spelerlijst->clear();
    spelerlijst->setCurrentText(QString());
}

// Copies the model's statistics into the table. Mind the order of the arguments: the grid takes
// row then column, statistiekcel takes column then row.
void TreactieForm::schrijfgrid()
{
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k)
            StringGrid1->item(r, k)->setText(model.statistiekcel(k, r));
}

void TreactieForm::bewaarexperiment()
{
    // Passes a function and not a finished set, so the results are translated at the moment
    // bewaarresultaten asks for them.
    bewaarresultaten(QStringLiteral("REAC"), [this] { return model.vertaalexperiment(); });
}

void TreactieForm::data()
{
    // The results are translated twice: one set stays in experimentset, the other is handed over
    // to the data window.
    experimentset = model.vertaalexperiment();
    toonexperimentdata(this, model.vertaalexperiment());
}

void TreactieForm::analyse()
{
    try {
        experimentset = model.vertaalexperiment();
        tvarlist& v = experimentset->variabelen();
        treactierollen rollen;
        // The roles are pointers into experimentset, so they are valid only as long as that set
        // exists; a later call of analyse or data replaces it. The indices rely on
        // vertaalexperiment delivering the variables in the order button, time, player.
        rollen.knop = &v[0];
        rollen.tijd = &v[1];
        rollen.speler = &v[2];
        toonreactieanalyse(experimentset, rollen);
    } catch (const std::exception& e) {
        // A failure is shown as a warning here, since an exception must not leave a slot and run
        // into Qt's event loop.
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
}

// Sees the events of the whole application, because it is installed on qApp as well as on the two
// panels. A resize of tekenpaneel, which returns false, therefore passes twice; the second time
// schikken sets the same geometry.
bool TreactieForm::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (object == tekenpaneel) {
        if (t == QEvent::Resize) {
            schikken();
        } else if (t == QEvent::Paint) {
            QPainter p(tekenpaneel);
            p.fillRect(tekenpaneel->rect(), lichtgeel);
            const int m = tekenpaneel->width() / 40;
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(lichtgrijs);
            // Radius 2 * m keeps the corners of PaintBox1 inside the rounded shape. With m = 20
            // the corner's centre is (60, 60) and the box starts at (40, 40), about 28 away, which
            // is less than 40.
            p.drawRoundedRect(QRect(m, m, tekenpaneel->width() - 2 * m, tekenpaneel->height() - 2 * m), 2 * m, 2 * m);
            return true;
        } else if (t == QEvent::MouseButtonPress && actief && getoond) {
            // The outer margin, outside the rounded rectangle, also ends a shown attempt.
            const int m = tekenpaneel->width() / 40;
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!QRect(m, m, tekenpaneel->width() - 2 * m, tekenpaneel->height() - 2 * m).contains(at)) {
                afrondenworp();
                return true;
            }
        }
        return false;
    }
    if (object == PaintBox1 && t == QEvent::Paint) {
        // The size may have changed since the last drawing, so the picture is brought up to date
        // before it is copied.
        nieuwbeeld();
        QPainter p(PaintBox1);
        p.drawImage(0, 0, beeld_);
        return true;
    }
    // Events of all other objects end here; actief tells the key filter whether an experiment is
    // running, and the callback handles the press.
    return spatietoets_.filter(*this, object, event, actief, [this] { spatie(); });
}

// Couples each text to the widget it explains; the first is about the experiment as a whole and
// has none.
std::vector<tsimframe::tinfohint> TreactieForm::infohints()
{
    return {
        {QStringLiteral("Experiment for measuring reaction times. The results for different people can be compared."),
         nullptr, std::nullopt, false},
        {QStringLiteral("Fill in the name of the new player.") + "\n" +
             "That name appears when you analyze the results.",
         spelerlijst, std::nullopt, false},
        {QStringLiteral("The bullet or mouse image, to which you have to react with the spacebar or mouse "
                        "respectively, appears here."),
         PaintBox1, std::nullopt, false},
        {QStringLiteral("You can analyze the results.") + "\n" +
             "If there is more than one player, you can make comparisons.",
         analyseknop, std::nullopt, false},
        {QStringLiteral("Results of all of the experiments together."), StringGrid1, std::nullopt, true}};
}

} // namespace pm
