/*
 * Builds the tool strip shared by the simulation windows and turns button clicks, timer ticks,
 * keys and window activation into calls on stand, which keeps the run state. standgewijzigd
 * carries that state back to the screen: it enables the buttons, presses the speed button and
 * starts or stops Timer1. The constructor makes the strip, an empty hoofdpaneel for the derived
 * window's controls, and the connections; prepareframe completes the set-up before the window is
 * used. Runs made of experiments steer the same state through experimenttik and
 * experimentvolgende. The Info hints are collected in hints_ and cleared again when Info is
 * pressed or the window closes.
 */
#include "games/gui/simframe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/dialogform.h"
#include "core/gui/ballonhint.h"
#include "core/gui/venstertoets.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"

namespace pm {

namespace {

inline constexpr int werkbalkhoogte = 45;

enum class tbeeld { begin, onderbreek, verder, stap, normaal, snel, stop, uitvoer, info, editor, hulp, sluit };

// Our own pictures of the tool-strip buttons.
QIcon knopbeeld(tbeeld b)
{
    // The shapes below use fixed coordinates on 28 by 28 pixels, the same size maakknop sets as
    // icon size. Change both together, or the pictures no longer fit their buttons.
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter c(&pm);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(Qt::black, 1.5));
    // A triangle pointing right, with its left side at x and its tip 10 further. Two of them side
    // by side make the picture of snel: the first starts at 4 and ends at 14, exactly where the
    // second begins.
    const auto driehoek = [&](qreal x, QColor kleur) {
        QPainterPath pad;
        pad.moveTo(x, 6);
        pad.lineTo(x + 10, 14);
        pad.lineTo(x, 22);
        pad.closeSubpath();
        c.fillPath(pad, kleur);
        c.drawPath(pad);
    };
    QFont f = c.font();
    f.setBold(true);
    f.setPixelSize(16);
    c.setFont(f);
    switch (b) {
    case tbeeld::begin: driehoek(9, QColor(0, 160, 0)); break;
    case tbeeld::onderbreek:
        c.fillRect(QRectF(8, 6, 4, 16), QColor(200, 120, 0));
        c.fillRect(QRectF(16, 6, 4, 16), QColor(200, 120, 0));
        break;
    case tbeeld::verder:
        c.fillRect(QRectF(6, 6, 3, 16), QColor(0, 120, 200));
        driehoek(12, QColor(0, 120, 200));
        break;
    case tbeeld::stap:
        driehoek(6, QColor(90, 90, 90));
        c.fillRect(QRectF(18, 6, 3, 16), QColor(90, 90, 90));
        break;
    case tbeeld::normaal: driehoek(9, QColor(90, 90, 90)); break;
    case tbeeld::snel:
        driehoek(4, QColor(90, 90, 90));
        driehoek(14, QColor(90, 90, 90));
        break;
    case tbeeld::stop: c.fillRect(QRectF(7, 7, 14, 14), QColor(200, 0, 0)); break;
    case tbeeld::uitvoer:
        c.drawRect(QRectF(5, 11, 18, 9));
        c.drawRect(QRectF(9, 5, 10, 6));
        // The white fill wipes out the bottom edge of the wide box drawn before it, so that the
        // small box appears to lie in front. It has to come between the two outlines.
        c.fillRect(QRectF(9, 17, 10, 7), Qt::white);
        c.drawRect(QRectF(9, 17, 10, 7));
        break;
    case tbeeld::info:
        c.drawEllipse(QRectF(4, 4, 20, 20));
        c.drawText(QRectF(4, 4, 20, 20), Qt::AlignCenter, QStringLiteral("i"));
        break;
    case tbeeld::editor:
        c.drawRect(QRectF(6, 4, 16, 20));
        c.drawLine(QPointF(9, 10), QPointF(19, 10));
        c.drawLine(QPointF(9, 14), QPointF(19, 14));
        c.drawLine(QPointF(9, 18), QPointF(16, 18));
        break;
    case tbeeld::hulp:
        c.drawEllipse(QRectF(4, 4, 20, 20));
        c.drawText(QRectF(4, 4, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case tbeeld::sluit:
        c.setPen(QPen(QColor(160, 0, 0), 3));
        c.drawLine(QPointF(8, 8), QPointF(20, 20));
        c.drawLine(QPointF(20, 8), QPointF(8, 20));
        break;
    }
    return QIcon(pm);
}

// Appends the button at the right end of the row, so the order of the calls is the order on the
// strip. The button is a child of ouder and is deleted with it; the returned pointer is not an
// owner.
QToolButton* maakknop(QWidget* ouder, QHBoxLayout* rij, const char* naam, tbeeld b, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(QLatin1String(naam));
    k->setIcon(knopbeeld(b));
    k->setIconSize(QSize(28, 28));
    k->setAutoRaise(true);
    k->setToolTip(hint);
    rij->addWidget(k);
    return k;
}

} // namespace

// The window keeps a reference to the row, not a copy, so the row must outlive the window. The
// window passes itself to stand, which is why the class also derives from tsimhaken.
tsimframe::tsimframe(const tsimvensterregel& r, QWidget* parent)
    : TshoweditForm(parent), regel(r), stand(*this, r.snelheden, r.startsnelheid)
{
    setWindowTitle(QStringLiteral("Simulations"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    werkbalk = new QWidget(this);
    werkbalk->setObjectName(QStringLiteral("werkbalk"));
    werkbalk->setFixedHeight(werkbalkhoogte);
    werkbalk->setAutoFillBackground(true);
    auto* rij = new QHBoxLayout(werkbalk);
    rij->setContentsMargins(4, 2, 4, 2);
    rij->setSpacing(2);
    Startbutton = maakknop(werkbalk, rij, "Startbutton", tbeeld::begin, QStringLiteral("Begin"));
    onderbrbutton = maakknop(werkbalk, rij, "onderbrbutton", tbeeld::onderbreek, QStringLiteral("Interrupt"));
    verderbutton = maakknop(werkbalk, rij, "verderbutton", tbeeld::verder, QStringLiteral("Continue"));
    rij->addSpacing(8);
    SpeedButton0 = maakknop(werkbalk, rij, "SpeedButton0", tbeeld::stap, QStringLiteral("Step"));
    SpeedButton1 = maakknop(werkbalk, rij, "SpeedButton1", tbeeld::normaal, QStringLiteral("Normal"));
    SpeedButton2 = maakknop(werkbalk, rij, "SpeedButton2", tbeeld::snel, QStringLiteral("Fast"));
    rij->addSpacing(8);
    Stopbutton = maakknop(werkbalk, rij, "Stopbutton", tbeeld::stop, QStringLiteral("Stop"));
    rij->addSpacing(8);
    uitvoerbutton = maakknop(werkbalk, rij, "uitvoerbutton", tbeeld::uitvoer, QStringLiteral("Output"));
    inforbutton = maakknop(werkbalk, rij, "inforbutton", tbeeld::info, QStringLiteral("Info"));
    editorbutton = maakknop(werkbalk, rij, "editorbutton", tbeeld::editor, QString());
    infobutton = maakknop(werkbalk, rij, "infobutton", tbeeld::hulp, QStringLiteral("Help"));
    sluitbutton = maakknop(werkbalk, rij, "sluitbutton", tbeeld::sluit, QStringLiteral("Close"));
    rij->addStretch(1);
    kolom->addWidget(werkbalk);
    hoofdpaneel = new QWidget(this);
    hoofdpaneel->setObjectName(QStringLiteral("hoofdpaneel"));
    kolom->addWidget(hoofdpaneel, 1);

    snelheidsknoppen = new QButtonGroup(this);
    snelheidsknoppen->setExclusive(true);
    // The ids become 0, 1 and 2 in the order Step, Normal, Fast. They are used directly as
    // stand.snelheid, so the order of this list must follow the numbering of the speeds.
    int tag = 0;
    for (QToolButton* k : {SpeedButton0, SpeedButton1, SpeedButton2}) {
        k->setCheckable(true);
        snelheidsknoppen->addButton(k, tag++);
    }
    // The pressed button's click must still arrive, so its own group does not eat it.
    connect(snelheidsknoppen, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* b) { SpeedButton0Click(b); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // Interrupt and Continue share one virtual handler, so a window that overrides
    // onderbrbuttonClick gets both buttons, and has to tell the two cases apart by the run state.
    connect(verderbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { StopbuttonClick(); });
    connect(uitvoerbutton, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(sluitbutton, &QToolButton::clicked, this, [this] { reject(); });

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // The filter sits on the application, so it sees keys whichever child has the focus. With
    // ttoetsmodus::geen it is not installed here and FormKeyPress gets no keys by this route.
    if (regel.toetsen != ttoetsmodus::geen)
        qApp->installEventFilter(this);
    // This has to be last: it uses the buttons, the speed group and Timer1, which must all exist
    // by now.
    standgewijzigd();
}

tsimframe::~tsimframe()
{
    Timer1->stop();
    sluithints();
}

// Pressing the button with setChecked does not emit buttonClicked, so SpeedButton0Click does not
// run and the speed itself stays as it is.
void tsimframe::prepareframe()
{
    koppeleditorknoppen(editorbutton);
    if (QAbstractButton* k = snelheidsknoppen->button(stand.snelheid))
        k->setChecked(true);
}

// The buttons are hidden, not deleted, because standgewijzigd goes on setting their state through
// the same pointers.
void tsimframe::alleenuitvoer()
{
    for (QToolButton* k :
         {Startbutton, onderbrbutton, verderbutton, SpeedButton0, SpeedButton1, SpeedButton2, Stopbutton})
        k->hide();
}

// The constructor already ends the row with a stretch of 1; an equal one in front divides the free
// width in two halves. The test on the first item makes a second call do nothing, where another
// stretch would push the buttons to the right.
void tsimframe::centreerwerkbalk()
{
    auto* rij = static_cast<QHBoxLayout*>(werkbalk->layout());
    if (rij->count() > 0 && rij->itemAt(0)->spacerItem())
        return;
    rij->insertStretch(0, 1);
}

// Writes the whole state each time instead of tracking what changed, so it can be called at any
// moment and repeatedly once the constructor has made the widgets.
void tsimframe::standgewijzigd()
{
    const tknopstand k = stand.knoppen();
    Startbutton->setEnabled(k.begin);
    onderbrbutton->setEnabled(k.interrupt);
    verderbutton->setEnabled(k.verder);
    Stopbutton->setEnabled(k.stop);
    verderbutton->setToolTip(stand.verderhint);
    if (QAbstractButton* b = snelheidsknoppen->button(stand.snelheid); b && !b->isChecked())
        b->setChecked(true);
    if (stand.timeraan) {
        Timer1->setTimerType(stand.interval < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
        // Starting a running timer begins its wait again. With frequent state changes the tick
        // would keep being put off, so the timer is restarted only when it stands still or its
        // interval differs.
        if (!Timer1->isActive() || Timer1->interval() != stand.interval)
            Timer1->start(stand.interval);
    } else {
        Timer1->stop();
    }
}

void tsimframe::zetwachttellen()
{
    stand.zetwachttellen();
}
void tsimframe::onderbreken(std::uint8_t t)
{
    stand.onderbreken(t);
}
void tsimframe::Timer1Timer()
{
    stand.tik();
}

// Does nothing unless a run is going on in state 0. If klaar becomes true after the third item at
// Step, the fourth tick makes no item but calls onderbreken(1). At the other speeds klaar is
// ignored and the tick always makes a step.
void tsimframe::experimenttik(bool klaar)
{
    if (!stand.bezig || stand.toestand != 0)
        return;
    if (stand.snelheid == 0 && klaar) {
        onderbreken(1);
        return;
    }
    stand.stap(true);
}

bool tsimframe::experimentvolgende(bool klaar, const std::function<void()>& volgend)
{
    if (!stand.bezig || stand.snelheid != 0 || !klaar)
        return false;
    // The order matters: volgend readies the new experiment, onderbreken(0) ends the wait that
    // experimenttik began, and only then can the step make the first item of the new experiment.
    volgend();
    onderbreken(0);
    stand.stap(true);
    return true;
}

// The data set is built only after the dialog is accepted, so cancelling costs nothing. Building
// lies within the try as well, so an exception from maak gives the same message as one from
// writing.
void bewaarresultaten(const QString& voorvoegsel, const std::function<std::unique_ptr<tsetup>()>& maak)
{
    try {
        tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
        // The dialog is shared with other users, so both the name and the folder are set again on
        // each call. The folder goes in separately, hence the bare file name here.
        d.FileName = QFileInfo(vrijebestandsnaam(voorvoegsel)).fileName();
        d.InitialDir = bestandenmap;
        if (!d.Execute())
            return;
        maak()->bewaar(d.FileName);
    } catch (...) {
        melding(QStringLiteral("Saving failed "), QString(), mtWarning, mbOK);
    }
}
void tsimframe::onderbrbuttonClick()
{
    stand.onderbrbuttonClick();
}
void tsimframe::StartbuttonClick()
{
    stand.begin();
}
void tsimframe::StopbuttonClick()
{
    stand.stop();
}

// A click on the speed already in use counts as a click on Interrupt or Continue. For another
// speed during a run, snelheidgekozen is told first, while stand still holds the old speed. An
// unknown button has id -1 and is ignored.
void tsimframe::SpeedButton0Click(QAbstractButton* sender)
{
    const int tag = snelheidsknoppen->id(sender);
    if (tag < 0)
        return;
    if (tag == stand.snelheid) {
        sender->setChecked(true);
        onderbrbuttonClick();
        return;
    }
    if (stand.bezig)
        snelheidgekozen(tag);
    stand.kiessnelheid(tag);
}

QImage tsimframe::uitvoerbeeld()
{
    if (regel.uitvoer == tuitvoersoort::heelvenster)
        return grab().toImage();
    // Leaves out the strip at the top: in a window 600 high with the strip of 45 visible, the
    // picture starts at 45 and is 555 high. A hidden strip takes off nothing.
    const int h = werkbalk->isVisible() ? werkbalk->height() : 0;
    return grab(QRect(0, h, width(), height() - h)).toImage();
}

void tsimframe::BitBtn4Click()
{
    toonuitvoerbeeld(uitvoerbeeld());
}

// A hint that has already been deleted shows up as a null QPointer and is skipped. The others are
// deleted from the event loop, after the current handler has returned.
void tsimframe::sluithints()
{
    for (const QPointer<tballonhint>& h : hints_)
        if (h)
            h->deleteLater();
    hints_.clear();
}

void tsimframe::inforbuttonClick()
{
    sluithints();
    std::vector<tinfohint> lijst = infohints();
    for (tinfohint& i : lijst) {
        auto* h = new tballonhint(this);
        hints_.emplace_back(h);
        if (i.bij)
            h->toonbij(i.tekst, i.bij);
        else
            h->toon(i.tekst, i.punt.value_or(infopunt(regel, size())));
        // Below every earlier hint it would cover, so that all stay readable.
        for (std::size_t j = 0; i.ondervorige && j + 1 < hints_.size(); ++j) {
            // After a move the counter is set to the largest value, so that the ++ of the loop
            // wraps it to 0 and all earlier hints are tested again: the new place may cover
            // another one. A hint ending at y = 120 moves this one to 125. Each move goes down,
            // clear of the hint that caused it, so the loop ends.
            const tballonhint* eerder = hints_[j];
            if (eerder && eerder->geometry().intersects(h->geometry())) {
                h->move(h->x(), eerder->geometry().bottom() + 5);
                j = static_cast<std::size_t>(-1);
            }
        }
        if (i.sluitalles) {
            // The other hints are hidden but stay in hints_ until sluithints removes them. The
            // QPointer test skips those that are already gone.
            connect(h, &tballonhint::gesloten, this, [this, h] {
                for (const QPointer<tballonhint>& ander : hints_)
                    if (ander && ander != h)
                        ander->hide();
            });
        }
    }
}

void tsimframe::infobuttonClick()
{
    toonhulp(regel.helpcontext);
    if (QWidget* w = hoofdfocus())
        w->setFocus();
}

// The return value tells venstertoets whether the key was used up. A key for the speed already in
// use is consumed without effect, unlike a click on the pressed speed button, which interrupts or
// continues.
bool tsimframe::FormKeyPress(int toets, QChar teken)
{
    const ttoetsactie a = simtoets(toets, teken, stand.bezig, stand.snelheid, regel.toetsen);
    switch (a.wat) {
    case ttoetsactie::doorlaten: return false;
    case ttoetsactie::opvangen: return true;
    case ttoetsactie::stoppen: StopbuttonClick(); return true;
    case ttoetsactie::onderbreken: onderbrbuttonClick(); return true;
    case ttoetsactie::kiessnelheid:
        if (a.snelheid != stand.snelheid) {
            // setChecked does not emit buttonClicked, so SpeedButton0Click stays out of it and the
            // speed is applied once, below.
            if (QAbstractButton* b = snelheidsknoppen->button(a.snelheid))
                b->setChecked(true);
            snelheidgekozen(a.snelheid);
            stand.kiessnelheid(a.snelheid);
        }
        return true;
    }
    return false;
}

bool tsimframe::eventFilter(QObject* object, QEvent* event)
{
    return venstertoets(
        *this, object, event, spatieopgevangen_, [this](int toets, QChar teken) { return FormKeyPress(toets, teken); },
        regel.toetsen == ttoetsmodus::eigen);
}

// With snelbijactiveren the window comes to the front at speed 2, whatever was chosen before. The
// speed is written straight into stand, without snelheidgekozen or kiessnelheid, after which the
// wait counts are set for it.
void tsimframe::changeEvent(QEvent* event)
{
    TshoweditForm::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        if (regel.snelbijactiveren && stand.snelheid != 2) {
            stand.snelheid = 2;
            zetwachttellen();
        } else if (regel.snelbijactiveren || regel.snelheidbijactiveren) {
            zetwachttellen();
        }
    } else if (regel.timeruitbijdeactiveren) {
        Timer1->stop();
        // timeraan is cleared along with the timer; otherwise the next call of standgewijzigd
        // would start Timer1 again.
        stand.timeraan = false;
    }
}

// The timer and the hints are dealt with before the base class closes the window, so that no hint
// stays behind on a closed window.
void tsimframe::done(int result)
{
    if (regel.timeruitbijsluiten) {
        Timer1->stop();
        stand.timeraan = false;
    }
    sluithints();
    TshoweditForm::done(result);
}

} // namespace pm
