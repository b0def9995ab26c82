/*
 * Runs a metronome with a moving pendulum and a game in which the player taps the beat with the
 * space bar. Timer1 gives the beat and Timer2 moves the pendulum in between; both stand still
 * during a game. A tap goes from eventFilter to tik, which starts a game if none is running, lets
 * model judge the tap and ends the game at the set number. Drawing goes into beeld_, which the
 * paint event copies to the screen; metronoomtonen chooses between metronome and results. After a
 * game spelklaar blocks taps until volgendspel or a new metronome choice.
 */
#include "experiments/gui/metronoomform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "core/bestandsdialogen.h"
#include "core/gui/maakwidget.h"
#include "core/instellingen.h"
#include "core/plotten.h"
#include "core/setup.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "experiments/gui/experimentknoppen.h"
#include "platform/sound/soundplayer.h"
#include "random/gui/anareactform.h"
#include "core/gui/launcherdiensten.h"

namespace pm {

namespace {

const QColor oranje(255, 128, 0);

const tsimvensterregel& metronoomregel()
{
    static const tsimvensterregel r = [] {
        tsimvensterregel regel{"Tmetronoomform", 5020, 1130, 0, tsimsnelheden{}, QPoint(150, 220), false, std::nullopt};
        // Space is this window's tap; the frame's keys do not apply.
        regel.toetsen = ttoetsmodus::geen;
        return regel;
    }();
    return r;
}

QToolButton* werkbalkknop(QWidget* ouder, const char* naam, const QString& tekst)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setText(tekst);
    k->setToolTip(tekst);
    k->setAutoRaise(true);
    k->setEnabled(false);
    return k;
}

} // namespace

Tmetronoomform::Tmetronoomform(QWidget* parent) : tsimframe(metronoomregel(), parent)
{
    setObjectName(QStringLiteral("Tmetronoomform"));
    setWindowTitle(QStringLiteral("Metronome"));
    resize(1000, 680);
    alleenuitvoer();
    geluid = new SoundPlayer(this);
    piep = [this] { geluid->beep(300, 200); };
    // Whatever the sound layer cannot do, it says: a file it cannot open or play, a missing
    // media back end.
    connect(geluid, &SoundPlayer::failed, this, [this](const QString& tekst) {
        // Without music the taps are stored under the chosen tempo again, not under
        // metronoomkeuzemuziek.
        muziek = false;
        melding(tekst, QString(), mtWarning, mbOK);
    });

    auto* rij = qobject_cast<QHBoxLayout*>(werkbalk->layout());
    volgendbutton = werkbalkknop(werkbalk, "volgendbutton", QStringLiteral("Next game"));
    stopbutton = werkbalkknop(werkbalk, "stopbutton", QStringLiteral("Stop"));
    wisbutton = werkbalkknop(werkbalk, "wisbutton", QStringLiteral("Delete results so far"));
    wisbutton->setIcon(experimentknopbeeld(texperimentknop::wissen));
    bewaarbutton = werkbalkknop(werkbalk, "bewaarbutton", QStringLiteral("Save results"));
    bewaarbutton->setIcon(experimentknopbeeld(texperimentknop::bewaren));
    for (QToolButton* k : {wisbutton, bewaarbutton})
        k->setIconSize(QSize(28, 28));
    // Each button goes in just before uitvoerbutton, whose place is looked up again each time, so
    // the four keep the order of this list.
    for (QToolButton* k : {volgendbutton, stopbutton, wisbutton, bewaarbutton})
        if (rij)
            rij->insertWidget(rij->indexOf(uitvoerbutton), k);

    auto* hoofd = new QHBoxLayout(hoofdpaneel);
    PaintBox1 = maak<QWidget>(hoofdpaneel, "PaintBox1");
    PaintBox1->setMinimumSize(400, 360);
    PaintBox1->setFocusPolicy(Qt::ClickFocus);
    PaintBox1->installEventFilter(this);
    hoofd->addWidget(PaintBox1, 1);
    Edit1 = maak<QLineEdit>(PaintBox1, "Edit1");
    QFont ef = Edit1->font();
    ef.setBold(true);
    Edit1->setFont(ef);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setText(QString::number(bpm));
    Edit1->setEnabled(false);

    auto* kolom = new QVBoxLayout;
    // Close enough that the column fits a screen 768 pixels high.
    kolom->setSpacing(2);
    hoofd->addLayout(kolom);
    kolom->addWidget(titellabel(hoofdpaneel, QStringLiteral("Metronome")));

    RadioGroup1 = maak<QGroupBox>(hoofdpaneel, "RadioGroup1");
    RadioGroup1->setTitle(QStringLiteral("Tempo"));
    auto* tl = new QVBoxLayout(RadioGroup1);
    tempogroep = new QButtonGroup(this);
    const QStringList tempos = metronoomtempoteksten();
    for (int i = 0; i < tempos.size(); ++i) {
        auto* r = new QRadioButton(tempos[i], RadioGroup1);
        // The id is the row number: 0 to 6 point into metronoomtempocodes and 7 is the tempo typed
        // by hand.
        tempogroep->addButton(r, i);
        tl->addWidget(r);
    }
    tempogroep->button(1)->setChecked(true);
    kolom->addWidget(RadioGroup1);

    RadioGroup2 = maak<QGroupBox>(hoofdpaneel, "RadioGroup2");
    RadioGroup2->setTitle(QStringLiteral("Metronome"));
    auto* ml = new QVBoxLayout(RadioGroup2);
    metronoomgroep = new QButtonGroup(this);
    const QString standen[3] = {QStringLiteral("On with sound "), QStringLiteral("On without sound"),
                                QStringLiteral("Off")};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(standen[i], RadioGroup2);
        metronoomgroep->addButton(r, i);
        ml->addWidget(r);
    }
    metronoomgroep->button(0)->setChecked(true);
    kolom->addWidget(RadioGroup2);

    auto* spelgroep = maak<QGroupBox>(hoofdpaneel, "spelgroep");
    spelgroep->setTitle(QStringLiteral("Game"));
    auto* sl = new QGridLayout(spelgroep);
    sl->addWidget(new QLabel(QStringLiteral("Player"), spelgroep), 0, 0);
    spelerlijst = maak<QComboBox>(spelgroep, "spelerlijst");
    spelerlijst->setEditable(true);
    spelerlijst->setInsertPolicy(QComboBox::NoInsert);
    spelerlijst->setMinimumWidth(120);
    sl->addWidget(spelerlijst, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Number of ticks"), spelgroep), 1, 0);
    SpinEdit1 = spin(spelgroep, "SpinEdit1", 1, 10000, 100);
    sl->addWidget(SpinEdit1, 1, 1);
    kolom->addWidget(spelgroep);

    muziekgroep = maak<QGroupBox>(hoofdpaneel, "muziekgroep");
    muziekgroep->setTitle(QStringLiteral("Music"));
    auto* mzl = new QVBoxLayout(muziekgroep);
    auto* spelerrij = new QHBoxLayout;
    speelknop = knop(muziekgroep, "speelknop");
    speelknop->setText(QStringLiteral("Play"));
    pauzeknop = knop(muziekgroep, "pauzeknop");
    pauzeknop->setText(QStringLiteral("Pause"));
    stopknop = knop(muziekgroep, "stopknop");
    stopknop->setText(QStringLiteral("Stop"));
    terugknop = knop(muziekgroep, "terugknop");
    terugknop->setText(QStringLiteral("Back"));
    for (QToolButton* k : {speelknop, pauzeknop, stopknop, terugknop}) {
        k->setEnabled(false);
        k->setFocusPolicy(Qt::NoFocus);
        spelerrij->addWidget(k);
    }
    mzl->addLayout(spelerrij);
    openknop = maak<QPushButton>(muziekgroep, "openknop");
    openknop->setText(QStringLiteral("Open file"));
    openknop->setAutoDefault(false);
    openknop->installEventFilter(this);
    mzl->addWidget(openknop);
    kolom->addWidget(muziekgroep);

    auto* datagroep = maak<QGroupBox>(hoofdpaneel, "datagroep");
    datagroep->setTitle(QStringLiteral("Data"));
    auto* dl = new QVBoxLayout(datagroep);
    dataknop = maak<QPushButton>(datagroep, "dataknop");
    dataknop->setText(QStringLiteral("Data analysis"));
    analyseknop = maak<QPushButton>(datagroep, "analyseknop");
    analyseknop->setText(QStringLiteral("Analyze results"));
    wisknop = maak<QPushButton>(datagroep, "wisknop");
    wisknop->setText(QStringLiteral("Delete results so far"));
    for (QPushButton* k : {dataknop, analyseknop, wisknop}) {
        k->setEnabled(false);
        k->setAutoDefault(false);
        dl->addWidget(k);
    }
    analyseknop->setVisible(!instelling || instelling->aan(sw::selbol_metronoom_caption));
    kolom->addWidget(datagroep);
    kolom->addStretch(1);

    Timer1->setInterval(metronoominterval(bpm));
    Timer2 = new QTimer(this);
    Timer2->setInterval(51);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    connect(tempogroep, &QButtonGroup::idClicked, this, [this](int id) { tempogekozen(id); });
    // idToggled comes for the button that goes off as well as for the one that goes on; just the
    // latter is a choice.
    connect(metronoomgroep, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            metronoomgekozen();
    });
    // textChanged also fires on setText, which is how dragging the weight in eventFilter changes
    // the tempo.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(stopbutton, &QToolButton::clicked, this, [this] {
        if (spel)
            stopsimuleren();
    });
    connect(volgendbutton, &QToolButton::clicked, this, [this] { volgendspel(); });
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisresultaten(); });
    connect(wisknop, &QPushButton::clicked, this, [this] { wisresultaten(); });
    connect(bewaarbutton, &QToolButton::clicked, this, [this] { bewaarexperiment(); });
    connect(dataknop, &QPushButton::clicked, this, [this] { data(); });
    connect(analyseknop, &QPushButton::clicked, this, [this] { analyse(); });
    connect(openknop, &QPushButton::clicked, this, [this] {
        // Only a click of the mouse opens the dialog, never a key.
        if (std::exchange(muisopopen_, false))
            openmuziek();
    });
    connect(speelknop, &QToolButton::clicked, this, [this] {
        geluid->playMusic();
        muziek = true;
    });
    // Pausing leaves muziek set, so taps still count as taps to music; the stop button clears it.
    connect(pauzeknop, &QToolButton::clicked, this, [this] { geluid->stopMusic(); });
    connect(stopknop, &QToolButton::clicked, this, [this] {
        geluid->stopMusic();
        muziek = false;
    });
    connect(terugknop, &QToolButton::clicked, this, [this] { geluid->backMusic(); });

    // Space is the tap: it reaches the window first and never clicks a button.
    qApp->installEventFilter(this);
    Timer1->start();
    Timer2->start();
}

Tmetronoomform::~Tmetronoomform()
{
    qApp->removeEventFilter(this);
    Timer1->stop();
    Timer2->stop();
}

void Tmetronoomform::prepareform()
{
    prepareframe();
}

// 0 is on with sound, 1 is on without sound and 2 is off.
int Tmetronoomform::metronoomkeuze() const
{
    return metronoomgroep->checkedId();
}
int Tmetronoomform::tempokeuze() const
{
    return tempogroep->checkedId();
}

QFont Tmetronoomform::beeldfont(bool dubbel) const
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(dubbel ? 26 : 13);
    return f;
}

// bpm and the interval of Timer1 belong together: tekenslinger works from the one, the beat and
// the reference line in tekenresultaten from the other. A new tempo has to come through here to
// keep them equal.
void Tmetronoomform::zettempo(std::int32_t nieuw)
{
    bpm = nieuw;
    Timer1->setInterval(metronoominterval(bpm));
}

// For 0 to 6 the tempo is set before the text, so the Edit1Change that follows finds an equal
// tempo and does not redraw again. Choice 7 opens the field and keeps the current tempo until
// another is typed or dragged.
void Tmetronoomform::tempogekozen(int index)
{
    if (index >= 0 && index < 7) {
        zettempo(metronoomtempocodes[static_cast<std::size_t>(index)]);
        Timer1->start();
        Edit1->setText(QString::number(bpm));
        Edit1->setEnabled(false);
        tekenbeeld();
    } else if (index == 7) {
        Edit1->setEnabled(true);
    }
}

// Follows the text of the field, typed or set by code. While it yields no tempo the field is
// marked and the old bpm stays in force; an equal tempo clears the mark without a redraw.
void Tmetronoomform::Edit1Change()
{
    const std::optional<std::int32_t> getypt = metronoomgetypttempo(Edit1->text());
    if (!getypt) {
        markeerinvoer(*Edit1, QStringLiteral("Choose a tempo from 40 to 208"));
        return;
    }
    markeerinvoer(*Edit1, QString());
    if (*getypt == bpm)
        return;
    zettempo(*getypt);
    tekenbeeld();
}

// Switching a button on here sets off idToggled and so runs metronoomgekozen, just as a click
// does. A button that is already on, or a number without a button, changes nothing.
void Tmetronoomform::zetmetronoom(int keuze)
{
    if (QAbstractButton* b = metronoomgroep->button(keuze); b && !b->isChecked())
        b->setChecked(true);
}

// A user's choice leaves the results and brings the metronome back. The taps of the last game go
// out of spelresultaten and spelklaar is cleared, so the next tap can start a game;
// model.resultaten is not touched.
void Tmetronoomform::metronoomgekozen()
{
    // The end of a game sets Off itself, and that must leave the game over.
    if (gebruikerskeuze) {
        spelklaar = false;
        aansporing = true;
        volgendbutton->setEnabled(false);
        model.spelresultaten.clear();
        metronoomtonen = true;
        Edit1->show();
    }
    tekenbeeld();
}

void Tmetronoomform::databuttons(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{dataknop, analyseknop, wisknop, wisbutton, bewaarbutton})
        w->setEnabled(aan);
}

// Begins a game; tik calls it at the first tap. The settings are locked because tik reads the
// tempo, the player and the number of ticks again at each tap, and they must not change halfway.
bool Tmetronoomform::startsimuleren()
{
    // Set before zetmetronoom, whose redraw goes through tekenmetronoom; that would start Timer2
    // again if spel were still false.
    spel = true;
    aansporing = false;
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, SpinEdit1, spelerlijst, RadioGroup2})
        w->setEnabled(false);
    databuttons(false);
    stopbutton->setEnabled(true);
    const QString speler = spelerlijst->currentText();
    if (!speler.isEmpty() && spelerlijst->findText(speler) < 0) {
        spelerlijst->addItem(speler);
        spelerlijst->setCurrentText(speler);
    }
    model.startspel();
    Edit1->setEnabled(false);
    // The metronome gives no beat during the game, so the player has to keep the tempo without it;
    // the beeps then heard come from tik.
    Timer1->stop();
    Timer2->stop();
    zetmetronoom(0);
    // zetmetronoom may have run metronoomgekozen, which turns the prompt on and brings back the
    // metronome and Edit1. So aansporing, metronoomtonen and Edit1 are set after it; placed
    // earlier they would be undone.
    aansporing = false;
    stopwatch.Start();
    metronoomtonen = false;
    Edit1->hide();
    tekenbeeld();
    return true;
}

// Handles one tap. After a finished game it does nothing until spelklaar is cleared. When
// model.tik returns false the tap is neither heard nor drawn, nor does it lead to the test for the
// end of the game.
void Tmetronoomform::tik()
{
    if (spelklaar)
        return;
    if (!spel)
        startsimuleren();
    dezetik = stopwatch.LapMilliseconds();
    // Taps to music get a code of their own, since bpm says nothing about the tempo of the music.
    const std::int32_t keuze = muziek ? metronoomkeuzemuziek : tempokeuze();
    if (!model.tik(dezetik, keuze, bpm, spelerlijst->currentText()))
        return;
    piep();
    tekenbeeld();
    if (static_cast<std::size_t>(SpinEdit1->value()) <= model.spelresultaten.size())
        stopsimuleren();
}

// Ends a game, at the last tap or with the stop button. metronoomtonen stays false, so the results
// remain on screen, and spelklaar holds back further taps.
void Tmetronoomform::stopsimuleren()
{
    spelklaar = true;
    spel = false;
    stopbutton->setEnabled(false);
    volgendbutton->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, spelerlijst, RadioGroup1})
        w->setEnabled(true);
    databuttons(!model.resultaten.empty());
    Timer2->start();
    Timer1->start();
    RadioGroup2->setEnabled(true);
    // With gebruikerskeuze false around this one call metronoomgekozen just redraws. Otherwise it
    // would empty spelresultaten, clear spelklaar and take the results off the screen.
    gebruikerskeuze = false;
    zetmetronoom(2);
    gebruikerskeuze = true;
    stopwatch.Stop();
    Edit1->setEnabled(tempokeuze() == 7);
    tekenbeeld();
}

// Does not start a game itself: clearing spelklaar lets tik do so at the next tap. The metronome
// stays off and the last results stay in view under the prompt.
void Tmetronoomform::volgendspel()
{
    spelklaar = false;
    aansporing = true;
    for (QWidget* w : std::initializer_list<QWidget*>{analyseknop, dataknop, volgendbutton})
        w->setEnabled(false);
    tekenbeeld();
}

// With results on screen the redraw follows the pointers in spelresultaten, so model.wis must
// leave none there to a score it has erased.
void Tmetronoomform::wisresultaten()
{
    model.wis();
    databuttons(false);
    tekenbeeld();
}

// One beat: a beep if the sound is on, the other side for the pendulum, and the moment from which
// tekenslinger measures the swing.
void Tmetronoomform::Timer1Timer()
{
    const int keuze = metronoomkeuze();
    if (keuze == 2)
        return;
    if (keuze == 0)
        piep();
    kant = !kant;
    laatstetik = simklok();
    tekenbeeld();
}

// Moves the pendulum between beats: the fixed drawing comes from achtergrond_ and just the rod and
// the weight are drawn over it. After a change of size that background no longer fits and
// tekenbeeld makes a new one.
void Tmetronoomform::Timer2Timer()
{
    if (!metronoomtonen || metronoomkeuze() == 2)
        return;
    if (achtergrond_.size() != PaintBox1->size()) {
        tekenbeeld();
        return;
    }
    // QImage shares its data until one of the copies is changed, so painting in beeld_ leaves
    // achtergrond_ as it was.
    beeld_ = achtergrond_;
    tekenslinger(beeld_);
    PaintBox1->update();
}

void Tmetronoomform::plaatsedit()
{
    const tmetronoommaat m = metronoommaat(PaintBox1->width(), PaintBox1->height());
    const int w = 60, h = Edit1->sizeHint().height();
    Edit1->setGeometry(m.cx - w / 2, m.H - m.u / 2 - h / 2, w, h);
}

void Tmetronoomform::tekenbeeld()
{
    // At least 1 by 1, because a QImage without pixels is null and cannot be painted on.
    const QSize z = PaintBox1->size().expandedTo(QSize(1, 1));
    if (beeld_.size() != z)
        beeld_ = QImage(z, QImage::Format_RGB32);
    // Comes before tekenmetronoom, which reads the geometry of the field to write bpm next to it.
    plaatsedit();
    if (metronoomtonen)
        tekenmetronoom();
    else
        tekenresultaten();
    PaintBox1->update();
}

// Measures with beeld_ even when p paints on achtergrond_; that works because tekenmetronoom gives
// the two the same size.
void Tmetronoomform::tekenaansporing(QPainter& p, const QString& tekst, bool gecentreerd)
{
    const tmetronoommaat m = metronoommaat(beeld_.width(), beeld_.height());
    p.setFont(beeldfont(true));
    const QFontMetrics fm = p.fontMetrics();
    const QRect r = metronoomaansporing(m, fm.horizontalAdvance(tekst), fm.height(),
                                        fm.horizontalAdvance(QLatin1Char('w')), gecentreerd);
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(Qt::yellow);
    p.drawRoundedRect(r, 10, 10);
    p.drawText(r, Qt::AlignCenter, tekst);
}

void Tmetronoomform::tekenmetronoom()
{
    achtergrond_ = QImage(beeld_.size(), QImage::Format_RGB32);
    achtergrond_.fill(Qt::white);
    const tmetronoommaat m = metronoommaat(achtergrond_.width(), achtergrond_.height());
    {
        QPainter p(&achtergrond_);
        if (const QImage plaatje = metronoomplaatje(); !plaatje.isNull())
            p.drawImage(achtergrond_.rect(), plaatje);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(oranje);
        p.drawPolygon(metronoomlichaam(m));
        p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::yellow);
        p.drawPolygon(metronoomschaal(m));
        p.drawLine(m.cx, m.u + m.hw + 20, m.cx, m.H - m.u - 20);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(oranje);
        p.drawRect(metronoomvoet(m).adjusted(0, 0, -1, -1));
        p.setFont(beeldfont(true));
        const QRect e = Edit1->geometry();
        p.drawText(QRect(e.right() + 5, e.top(), 200, 100), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("bpm"));
        tekenaansporing(p, QStringLiteral("Press space bar to start"), false);
    }
    beeld_ = achtergrond_;
    tekenslinger(beeld_);
    // tekenresultaten stops Timer2, so coming back to the metronome has to start it again.
    if (!spel && metronoomkeuze() != 2)
        Timer2->start();
}

// The angle follows from the milliseconds since the last beat and the tempo, and kant gives the
// side. With the metronome off the angle is 0, the same value eventFilter uses to test a press on
// the weight.
void Tmetronoomform::tekenslinger(QImage& op)
{
    const tmetronoommaat m = metronoommaat(op.width(), op.height());
    const long double a = metronoomkeuze() == 2 ? 0.0L
                                                : metronoomhoek(static_cast<long double>(simklok() - laatstetik), bpm);
    QPainter p(&op);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(192, 192, 192), 10, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(metronoomdraaipunt(m), metronoomstangeind(m, a, kant));
    p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(QColor(128, 128, 128));
    p.drawPolygon(metronoomgewicht(m, bpm, a, kant));
}

void Tmetronoomform::tekenresultaten()
{
    Timer2->stop();
    std::vector<tscore> taps;
    taps.reserve(model.spelresultaten.size());
    for (const tscore* s : model.spelresultaten)
        taps.push_back(*s);
    // The reference is the tempo Timer1 keeps in whole milliseconds: an interval of 500 gives 120
    // and one of 476 gives about 126.05. With music there is no known tempo to compare with.
    const long double referentie = muziek ? ongedefinieerd : 60000.0L / Timer1->interval();
    long double minimum = 0, maximum = 0;
    tekendots(beeld_, tikas, taps, 6, minimum, maximum, referentie, 0);
    QPainter p(&beeld_);
    p.setFont(beeldfont(true));
    p.setPen(Qt::black);
    const int midden = (tikas.links + tikas.rechts) / 2;
    p.drawText(QRect(midden - beeld_.width() / 2, 0, beeld_.width(), beeld_.height()),
               Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Number ") + QString::number(taps.size()));
    if (metronoomkeuze() == 2 && !spelklaar)
        tekenaansporing(p, QStringLiteral("Press space bar to start"), true);
    if (aansporing || eerstekeer)
        tekenaansporing(p,
                        eerstekeer ? QStringLiteral("Press the spacebar to the beat")
                                   : QStringLiteral("Press space bar to start"),
                        true);
    eerstekeer = false;
}

// Cancelling leaves the music and the buttons as they were. The buttons follow the result of
// openMusic, so a failure also switches off those enabled for an earlier file.
void Tmetronoomform::openmuziek()
{
    QString naam;
    if (!openbestandsdialoog(naam, QStringLiteral("wav"), QStringLiteral("*.wav;*.mid;*.mp3|*.wav;*.mid;*.mp3")))
        return;
    const bool open = geluid->openMusic(naam);
    for (QToolButton* k : {speelknop, pauzeknop, stopknop, terugknop})
        k->setEnabled(open);
    // A file it cannot play has been told through failed.
    if (!open)
        muziek = false;
}

// The conversion is inside the function passed on, so experimentset is renewed when that function
// is called and not before.
void Tmetronoomform::bewaarexperiment()
{
    bewaarresultaten(QStringLiteral("METRONOOM"), [this] {
        experimentset = model.vertaalexperiment();
        return model.vertaalexperiment();
    });
}

void Tmetronoomform::data()
{
    Timer1->stop();
    experimentset = model.vertaalexperiment();
    toonexperimentdata(this, model.vertaalexperiment());
    Timer1->start();
}

// Hands the stored taps to the reaction analysis, with the tempo in the role of the button. A
// standard exception becomes a message, after which Timer1 starts again as usual.
void Tmetronoomform::analyse()
{
    Timer1->stop();
    try {
        experimentset = model.vertaalexperiment();
        tvarlist& v = experimentset->variabelen();
        treactierollen rollen;
        // These positions rely on the order in which vertaalexperiment makes the variables: 1
        // tempo, 2 time, 3 player. The pointers go into experimentset, so it must stay in place
        // while rollen is used.
        rollen.knop = &v[1];
        rollen.tijd = &v[2];
        rollen.speler = &v[3];
        rollen.caption = QStringLiteral("Analysis data");
        rollen.knopcaption = QStringLiteral("Tempo");
        rollen.spelercaption = QStringLiteral("Player");
        toonreactieanalyse(experimentset, rollen);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    Timer1->start();
}

// The picture as last drawn. The number in Edit1 is not part of it, because that field is a widget
// on top of the drawing.
QImage Tmetronoomform::uitvoerbeeld()
{
    return beeld_;
}

// Maximises the window when it becomes active and keeps its other state bits. ActivationChange
// also comes when the window loses activation, hence the test with isActiveWindow.
void Tmetronoomform::changeEvent(QEvent* event)
{
    tsimframe::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Draws the paint box, lets the weight be dragged and passes on the taps. Events of PaintBox1 end
// in the first part; others go to spatietoets_, which is given spel and the call to tik.
bool Tmetronoomform::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (object == PaintBox1) {
        if (t == QEvent::Paint) {
            if (beeld_.size() != PaintBox1->size())
                tekenbeeld();
            QPainter p(PaintBox1);
            p.drawImage(0, 0, beeld_);
            return true;
        }
        if (t == QEvent::Resize) {
            tekenbeeld();
            return false;
        }
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            const tmetronoommaat m = metronoommaat(PaintBox1->width(), PaintBox1->height());
            // Dragging needs the metronome in view and switched off with the typed tempo chosen,
            // so the weight stands still at angle 0 and Edit1 is open for change.
            if (t == QEvent::MouseButtonPress && e->button() == Qt::LeftButton && metronoomtonen &&
                metronoomkeuze() == 2 && tempokeuze() == 7 &&
                metronoomgewicht(m, bpm, 0, kant).containsPoint(at, Qt::OddEvenFill)) {
                slepen = true;
                sleepy = at.y();
                sleepbpm = bpm;
                return true;
            }
            if (t == QEvent::MouseMove && slepen) {
                // Worked out from the tempo and the height at the press, not from the previous
                // move, so rounding does not add up. setText passes the result to Edit1Change,
                // which sets bpm.
                Edit1->setText(QString::number(metronoomsleeptempo(m, sleepbpm, at.y() - sleepy)));
                return true;
            }
            if (t == QEvent::MouseButtonRelease && slepen) {
                slepen = false;
                return true;
            }
        }
        return false;
    }
    // Remembers that a mouse press came before the click. The clicked handler uses it up, so a
    // click made by key finds false.
    if (object == openknop && t == QEvent::MouseButtonPress)
        muisopopen_ = true;
    return spatietoets_.filter(*this, object, event, spel, [this] { tik(); });
}

std::vector<tsimframe::tinfohint> Tmetronoomform::infohints()
{
    return {
        {QStringLiteral("Experiment for measuring reaction times. The results for different people can be compared."),
         nullptr, std::nullopt, false},
        {QStringLiteral("You can analyze the results.") + "\n" +
             "If there is more than one player, you can compare them.",
         analyseknop, std::nullopt, false},
        {QStringLiteral("Fill in the name of the new player.") + "\n" + "That name appears if you analyze the results.",
         spelerlijst, std::nullopt, true}};
}

} // namespace pm
