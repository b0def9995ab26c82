/*
 * Supplies the screen parts of the dancing windows and manages huidigesetup while another window
 * borrows it. The widget functions build and centre the run panel, and the paint box shows a
 * finished picture and asks for a new one after a resize. The data set functions pass ownership
 * through unique pointers: neemgekozenset settles which set stays current after a choice, and
 * toonindatavensterals lends the place to a given set and then restores it. vanuitdatavenster
 * refreshes the calling data window afterwards.
 */
#include "sampling/gui/dansvenster.h"

#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "core/gui/maakwidget.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "platform/binstream.h"
#include "core/gui/modaal.h"
#include "core/datasetwissel.h"

namespace pm {

void tdansvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!beeld.isNull())
        p.drawImage(0, 0, beeld);
}

void tdansvak::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (opnieuw)
        opnieuw();
}

QToolButton* dansknop(QWidget* ouder, QHBoxLayout* rij, const char* naam, const QString& hint, const QString& tekst,
                      QStyle::StandardPixmap icoon)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setToolTip(hint);
    // SP_CustomBase stands for no icon; with an icon the text is ignored.
    if (icoon != QStyle::SP_CustomBase)
        k->setIcon(ouder->style()->standardIcon(icoon));
    else
        k->setText(tekst);
    k->setAutoRaise(true);
    rij->addWidget(k);
    return k;
}

tdansrunpaneel maakdansrunpaneel(QWidget* venster, QWidget* balk, QHBoxLayout* rij)
{
    tdansrunpaneel r;
    rij->addStretch(1);
    r.Panel7 = maak<QWidget>(balk, "Panel7");
    auto* run = new QHBoxLayout(r.Panel7);
    run->setContentsMargins(0, 0, 0, 0);
    QWidget* p = r.Panel7;
    r.Startbutton = dansknop(p, run, "Startbutton", QStringLiteral("Begin"), QString(), QStyle::SP_MediaPlay);
    r.onderbrbutton = dansknop(p, run, "onderbrbutton", QStringLiteral("Interrupt"), QString(), QStyle::SP_MediaPause);
    r.doorgaanbutton =
        dansknop(p, run, "doorgaanbutton", QStringLiteral("Next"), QString(), QStyle::SP_MediaSkipForward);
    r.SpeedButton0 = dansknop(p, run, "SpeedButton0", QStringLiteral("Step"), QStringLiteral("Step"));
    r.SpeedButton7 = dansknop(p, run, "SpeedButton7", QStringLiteral("Normal"), QStringLiteral("Normal"));
    r.SpeedButton8 = dansknop(p, run, "SpeedButton8", QStringLiteral("Fast"), QStringLiteral("Fast"));
    r.Stopbutton = dansknop(p, run, "Stopbutton", QStringLiteral("Stop"), QString(), QStyle::SP_MediaStop);
    rij->addWidget(r.Panel7);
    rij->addStretch(1);
    r.snelheidsknoppen = new QButtonGroup(venster);
    r.snelheidsknoppen->setExclusive(true);
    int tag = 0;
    // The ids follow the list order, 0 to 2, and Tdansform::toonrunstand looks the buttons up by
    // them, so a reorder changes the speed each one selects.
    for (QToolButton* k : {r.SpeedButton0, r.SpeedButton7, r.SpeedButton8}) {
        k->setCheckable(true);
        r.snelheidsknoppen->addButton(k, tag++);
    }
    r.SpeedButton0->setChecked(true);
    return r;
}

void centreerdansrun(QWidget* paneel, const QWidget* balk)
{
    if (!paneel || !balk)
        return;
    // The panel takes its own size first, as the offset depends on its width: 200 in a bar of 600
    // gives x = 200.
    paneel->adjustSize();
    paneel->move((balk->width() - paneel->width()) / 2, paneel->y());
}

void zetdanstimer(QTimer& timer, bool aan, std::int32_t interval)
{
    if (!aan) {
        timer.stop();
        return;
    }
    // Setting the interval of an active timer, or starting it again, begins its wait anew, so a
    // repeated call with the same values must do neither.
    if (timer.interval() != interval)
        timer.setInterval(interval);
    if (!timer.isActive())
        timer.start();
}

bool dansvarinset(const tsetup* set, const tvariabele* v)
{
    if (!v || !set)
        return false;
    const tvarlist& l = set->variabelen();
    for (int i = 0; i < l.Count(); ++i)
        if (&l[i] == v)
            return true;
    return false;
}

bool dansvensterziethuidigeset()
{
    return Dataplotwissel::actief();
}

bool neemgekozenset(std::unique_ptr<tsetup>& bewaard, bool gekozen)
{
    // An opened file counts only when it has variables and is not the set in use. The question
    // about saving comes after this test and gekozen, so a rejected choice never raises it.
    const bool nieuw = huidigesetup && huidigesetup->variabelen().Count() > 0 && huidigesetup.get() != bewaard.get();
    // Asked without freeing: an outer holder (a data window on the data-plot set) may still point
    // at it, so it goes through the guard.
    if (gekozen && nieuw && (!bewaard || vraagsetupbewaren(*bewaard))) {
        Dataplotwissel::laatvrij(std::move(bewaard));
        return true;
    }
    // Assigning frees the file opened meanwhile; an empty bewaard leaves no data set current.
    huidigesetup = std::move(bewaard);
    return false;
}

std::int32_t dansgeheugenlengte()
{
    return instelling ? instelling->selbol_geheugen : 20;
}

std::unique_ptr<tsetup> kopieviadatabestand(tsetup& bron)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The writing stream ends with this block, before the buffer is rewound for the reading
        // one.
        BinaryStream s(buffer);
        bron.store(s);
    }
    buffer.seek(0);
    BinaryStream s(buffer);
    std::unique_ptr<tsetup> kopie = tsetup::load(s);
    if (kopie) {
        kopie->bestandsnaam = bron.bestandsnaam;
        kopie->volledigpad = bron.volledigpad;
    }
    return kopie;
}

void toonindatavensterals(QWidget* ouder, std::unique_ptr<tsetup> set, const QString& resultaattekst)
{
    if (!set)
        return;
    const bool resultaat = !resultaattekst.isEmpty();
    // The destructor puts the previous set back on return and on an exception alike, and its
    // assignment frees the set then current. The data window is created later and therefore
    // destroyed before that happens.
    struct twissel {
        std::unique_ptr<tsetup> vorige;
        ~twissel() { huidigesetup = std::move(vorige); }
    } wissel{std::move(huidigesetup)};
    huidigesetup = std::move(set);
    huidigesetup->wisstatistiek();
    try {
        Tppnform venster(ouder);
        venster.sluiten = false;
        if (resultaat) {
            venster.bestandenopenen = false;
            if (QAction* a = venster.actie(QStringLiteral("Hoofdmenu2")))
                a->setText(QStringLiteral("Close"));
        }
        venster.prepareform();
        venster.prepareformulier();
        if (resultaat) {
            venster.Label3->setText(resultaattekst);
            venster.Panel12->show();
        }
        toonmodaal(venster);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
}

int vanuitdatavenster(Tppnform* venster, const std::function<int(QWidget* ouder)>& toon)
{
    const bool bezig = venster ? venster->bezigmetladen : false;
    if (venster)
        venster->bezigmetladen = true;
    // Kept for comparing addresses only, since toon may have freed this set.
    const tsetup* voor = huidigesetup.get();
    const int r = toon(venster);
    if (venster) {
        // The earlier value comes back rather than false, so a call made while the window was
        // already loading leaves it marked as loading.
        venster->bezigmetladen = bezig;
        if (huidigesetup.get() != voor) {
            venster->prepareform();
            venster->prepareformulier();
        } else {
            venster->geeftelling();
            venster->invalidategrids();
        }
    }
    return r;
}

} // namespace pm
