/*
 * Draws a Lorenz curve for each group of one variable and shows the result as a stored picture.
 * maakuitvoer rebuilds the group records and their sorted values, tekenlorentz draws title, axes
 * and curves on uitvoerbitmap, and teken copies a successful drawing to beeld, which painting,
 * printing and the Word export all use. The buttons and their menu items share slots that change
 * the variable, title or division and then come back to teken. The records must exist before a
 * drawing can show curves; without them an empty grid is drawn.
 */
#include "descriptive/gui/lorentzform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/gui/naamlijstitems.h"
#include "core/plotten.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "descriptive/lorenz.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"

namespace pm {

TLorentzform::TLorentzform(QWidget* parent) : Tweergaveform(parent)
{
    setObjectName(QStringLiteral("Lorentzform"));
    helpcontext = 1020;
    // Both axes run from 0 to 100 because the curve sets a percentage of the cases against a
    // percentage of the total.
    assen.horizontaal.minimum = 0;
    assen.horizontaal.maximum = 100;
    assen.horizontaal.horizontaal = 1;
    assen.verticaal.minimum = 0;
    assen.verticaal.maximum = 100;

    Button1 = new QPushButton(QStringLiteral("Variables"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button4 = new QPushButton(QStringLiteral("Title"), Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button2 = new QPushButton(QStringLiteral("Divide"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button4, Button2}) {
        // An auto-default button in a dialog can take the Enter key; these three act only when
        // pressed themselves.
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    BitBtn2->setToolTip(QStringLiteral("Word"));

    Histogram1 = weergavemenu;
    maakmenu(QStringLiteral("Lorenz curve"));
    Titel1 = Histogram1->addAction(QStringLiteral("Title..."));
    Variabele1 = Histogram1->addAction(QStringLiteral("Variable..."));
    Splitsen1 = Histogram1->addAction(QStringLiteral("Divide"));
    sluitmenu();
    // "Buttons" comes before "Divide" in this menu.
    Histogram1->removeAction(Splitsen1);
    // The item goes in front of whatever follows Buttonszichtbaar1: with that action at index 4,
    // it is inserted before index 5. This needs at least one action after Buttonszichtbaar1, since
    // at() accepts no index past the end.
    Histogram1->insertAction(Histogram1->actions().at(Histogram1->actions().indexOf(Buttonszichtbaar1) + 1), Splitsen1);

    maakschilderij();
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    PaintBox1->setFont(kleinfont);
    // The paint only copies beeld, so uncovering the window never recalculates or redraws the
    // curves.
    PaintBox1->opverf = [this](QPainter& p) { p.drawImage(0, 0, beeld); };

    connect(Button1, &QPushButton::clicked, this, &TLorentzform::Button1Click);
    connect(Variabele1, &QAction::triggered, this, &TLorentzform::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TLorentzform::Button4Click);
    connect(Titel1, &QAction::triggered, this, &TLorentzform::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TLorentzform::Button2Click);
    connect(Splitsen1, &QAction::triggered, this, &TLorentzform::Button2Click);
    connect(BitBtn4, &QToolButton::clicked, this, &TLorentzform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &TLorentzform::BitBtn2Click);
    resize(640, 480);
}

TLorentzform::~TLorentzform() = default;

// Rebuilds the statistics from the current variable and draws them. Without a setup or variable
// the records end up empty and the method stops before teken, so the old picture stays in view.
void TLorentzform::maakuitvoer()
{
    groepen.Clear();
    waardenlijsten.clear();
    if (!huidigesetup || !variabele)
        return;
    tsetup& set = *huidigesetup;
    // An undivided data set has one variable to show; when a division is active, variabelen is
    // left as it stands.
    if (!gesplitstactief(set))
        variabelen = {variabele};
    set.bijwerkenvariabele(*variabele);
    long double minimum = 0, maximum = 0;
    maakbesstats(set, groepen, variabelen, variabele, minimum, maximum, waardenlijsten);
    teken();
}

// Copies the record's stretch eerste..laatste, both ends included, from the record's own list if
// it has one and otherwise from the shared waardenlijsten. The bounds are clipped to the list:
// eerste 3 and laatste 5 give three values, but only two when the list holds 5 entries. A laatste
// below eerste gives an empty result.
std::vector<long double> TLorentzform::groepswaarden(int g) const
{
    std::vector<long double> uit;
    const tbesstat& b = groepen[g];
    const twaardenlijst& lijst = b.waardenlijst ? *b.waardenlijst : waardenlijsten;
    for (std::int32_t i = std::max(b.eerste, 0); i <= b.laatste && i < static_cast<std::int32_t>(lijst.size()); ++i)
        uit.push_back(lijst[static_cast<std::size_t>(i)].waarde);
    return uit;
}

// Divide is offered only while fewer than two variables are shown. The drawing uses whatever
// records exist at this moment, possibly none.
void TLorentzform::prepareform()
{
    eerstestappen();
    Button2->setVisible(variabelen.size() < 2);
    teken();
}

bool TLorentzform::tekenlorentz()
{
    try {
        // A paint box without area still gets a bitmap of 1 by 1, so that the painter has
        // something to draw on.
        const QSize maat = PaintBox1->size().expandedTo(QSize(1, 1));
        uitvoerbitmap = maakbitmap(maat);
        QPainter c(&uitvoerbitmap);
        c.setFont(PaintBox1->font());
        c.setBrush(Qt::white);
        c.setPen(Qt::black);
        c.fillRect(QRect(0, 0, maat.width() - 1, maat.height() - 1), Qt::white);
        titelhoogte = 0;
        tekentitel(c, maat.width(), titel, titelhoogte);
        // The axes borrow the local painter. Both ways out set the pointer back to null, because
        // the painter dies with the try block.
        assen.canvas = &c;
        assen.zethoogte();
        const std::int32_t h = assen.teksthoogte;
        const std::int32_t breed = assen.verticaal.labelbreedte(c);
        // The grid is laid out for at least one cell, also when there are no groups.
        lorenzraster(assen, maat.width(), maat.height(), h, breed, titelhoogte, std::max(groepen.Count(), 1),
                     huidigesetup && gesplitstactief(*huidigesetup));
        // The loop below adds one rectangle per group in group order, so cellen[g] belongs to
        // group g.
        cellen.clear();
        for (int g = 0; g < groepen.Count(); ++g)
            tekenkromme(g);
        assen.canvas = nullptr;
        return true;
    } catch (const std::exception&) {
        assen.canvas = nullptr;
        return false;
    }
}

void TLorentzform::tekenkromme(int g)
{
    QStringList namen;
    for (int i = 0; i < groepen.Count(); ++i)
        namen << groepen.naam(i);
    // The axis limits read below are those of cell g, so the axes must be drawn before the
    // rectangle is stored and the points are scaled.
    assen.tekenmettitels(g, 0, 0, 1, 1, QStringLiteral("%"), QStringLiteral("%"), namen);
    cellen.emplace_back(QPoint(assen.horizontaal.links, assen.verticaal.boven),
                        QPoint(assen.horizontaal.rechts, assen.verticaal.onder));
    const std::vector<QPoint> punten = lorenzpunten(groepswaarden(g), assen.horizontaal.links, assen.horizontaal.rechts,
                                                    assen.verticaal.boven, assen.verticaal.onder);
    // A line needs two points; a group that yields fewer shows its axes only.
    if (punten.size() > 1)
        assen.canvas->drawPolyline(punten.data(), static_cast<int>(punten.size()));
}

// A failed drawing may leave uitvoerbitmap half done, so beeld is replaced only after success. The
// copy has its own pixels and is not touched by the next attempt.
void TLorentzform::teken()
{
    if (tekenlorentz())
        beeld = uitvoerbitmap.copy();
    PaintBox1->update();
}

// With this object as context, a queued redraw is dropped when the window is destroyed before its
// turn comes.
void TLorentzform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    // The paint box takes its new size with the layout; draw after it.
    QMetaObject::invokeMethod(
        this, [this] { teken(); }, Qt::QueuedConnection);
}

void TLorentzform::Button1Click()
{
    if (!huidigesetup || !eenvarform)
        return;
    tsetup& set = *huidigesetup;
    tnaamlijst lijst;
    set.vulvariabelen(lijst, true, numeriekesoorten, 2);
    // Variables with a negative minimum are taken out, as shares of a total need values of zero or
    // more. Walking backwards keeps the untested indexes valid: with minima 3, -1, 4, removing
    // index 1 leaves index 0 in place. Names and objects are removed together, because they are
    // matched by index.
    for (int i = lijst.Count() - 1; i >= 0; --i) {
        if (lijst.objecten[static_cast<std::size_t>(i)]->minimum() < 0) {
            lijst.namen.removeAt(i);
            lijst.objecten.erase(lijst.objecten.begin() + i);
        }
    }
    verdwijneditor();
    eenvarform->setWindowTitle(QStringLiteral("Lorenz curve"));
    eenvarform->helpcontext = helpcontext;
    vullijst(*eenvarform->ListBox1, lijst);
    const bool ok = eenvarform->exec() == mrOk && eenvarform->keuze();
    // The editor returns before the answer is tested, so a cancelled choice restores it too.
    showeditor();
    if (!ok)
        return;
    variabele = eenvarform->keuze();
    huidigevariabele = variabele;
    maakuitvoer();
}

void TLorentzform::Button4Click()
{
    if (vraagtitel(QStringLiteral("Title for Lorenz curve"), QStringLiteral("Title"), false))
        teken();
}

// A refused division changes nothing here. After an accepted one the records are rebuilt first,
// since prepareform decides on the Divide button and draws again from them.
void TLorentzform::Button2Click()
{
    if (!splitsen(true))
        return;
    maakuitvoer();
    prepareform();
    if (huidigesetup)
        setWindowTitle(QStringLiteral("Lorenz curve | ") + huidigesetup->geefcaption());
}

void TLorentzform::BitBtn4Click()
{
    toonuitvoerbeeld(beeld);
}

void TLorentzform::BitBtn2Click()
{
    if (woordform)
        woordform->plaatjenaarword(beeld);
}

// Opens the view for the first variable handed over and blocks until it closes; an empty list
// gives mrNone without a window. prepareform runs before the variable is set and so draws an empty
// grid, which maakuitvoer then replaces with the curves.
int startlorentz(toverdracht& o)
{
    if (o.variabelen.empty())
        return mrNone;
    auto venster = std::make_unique<TLorentzform>();
    venster->prepareform();
    venster->variabele = o.variabelen.front();
    venster->huidigevariabele = venster->variabele;
    if (!o.venstercaption.isEmpty())
        venster->setWindowTitle(o.venstercaption);
    venster->titel.clear();
    venster->maakuitvoer();
    return venster->exec();
}

} // namespace pm
