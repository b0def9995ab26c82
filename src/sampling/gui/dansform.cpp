/*
 * Builds the tool row of a dancing window and routes its signals to handlers that the derived
 * window supplies. The derived window calls maakgereedschap once its own buttons are in balk, then
 * houddataplotset when it prepares, which creates the guard wissel_. From then on toonrunstand
 * copies the run state into the buttons. done goes through FormClose, which ends the run and gives
 * up the guard a single time.
 */
#include "sampling/gui/dansform.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/datasetwissel.h"
#include "core/gui/maakwidget.h"
#include "core/gui/modaal.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/simstand.h"
#include "core/taal.h"
#include "core/vars.h"
#include "sampling/gui/dansvenster.h"
#include "sampling/gui/steekproeven2.h"

namespace pm {

Tdansform::Tdansform(QWidget* parent, const char* naam) : TshoweditForm(parent)
{
    setObjectName(QString::fromLatin1(naam));
    hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(2);
    Panel2 = maak<QWidget>(this, "Panel2");
    balk = new QHBoxLayout(Panel2);
    balk->setContentsMargins(4, 2, 4, 2);
}

// Defaulted here because destroying wissel_ needs the complete Dataplotwissel, which the header
// only declares.
Tdansform::~Tdansform() = default;

bool Tdansform::heeftset()
{
    return huidigesetup && huidigesetup->variabelen().Count() > 0;
}

void Tdansform::maakgereedschap(const thints& h, const char* hulpnaam, const char* sluitnaam, std::int32_t helpcontext,
                                QToolButton*& hulp, QToolButton*& sluit)
{
    toonButton = maak<QPushButton>(Panel2, "toonButton");
    balk->addWidget(toonButton);
    BitBtn9 = dansknop(Panel2, balk, "BitBtn9", h.bestand, QString(), QStyle::SP_DialogOpenButton);
    const tdansrunpaneel run = maakdansrunpaneel(this, Panel2, balk);
    Panel7 = run.Panel7;
    Startbutton = run.Startbutton;
    onderbrbutton = run.onderbrbutton;
    doorgaanbutton = run.doorgaanbutton;
    SpeedButton0 = run.SpeedButton0;
    SpeedButton7 = run.SpeedButton7;
    SpeedButton8 = run.SpeedButton8;
    Stopbutton = run.Stopbutton;
    snelheidsknoppen = run.snelheidsknoppen;
    BitBtn4 = dansknop(Panel2, balk, "BitBtn4", h.uitvoer, QStringLiteral("Output"));
    BitBtn2 = dansknop(Panel2, balk, "BitBtn2", h.woord, QStringLiteral("Word"));
    editorbutton = dansknop(Panel2, balk, "editorbutton", QStringLiteral("Lesson"), QStringLiteral("Lesson"));
    editorbutton->setCheckable(true);
    hulp = dansknop(Panel2, balk, hulpnaam, h.hulp, QStringLiteral("?"));
    sluit = dansknop(Panel2, balk, sluitnaam, h.sluit, QString(), QStyle::SP_DialogCloseButton);
    // Only now does the bar enter the main column, so a widget put in hoofd earlier stands above
    // it.
    hoofd->addWidget(Panel2);

    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { StopbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // Next calls the same handler as Interrupt, so that handler serves both buttons.
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // idClicked follows a click only, so the setChecked in toonrunstand does not come back here as
    // a speed change.
    connect(snelheidsknoppen, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    connect(toonButton, &QPushButton::clicked, this, [this] { toonButtonClick(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(hulp, &QToolButton::clicked, this, [helpcontext] { toonhulp(helpcontext); });
    connect(sluit, &QToolButton::clicked, this, [this] { done(mrOk); });
}

tsetup* Tdansform::houddataplotset()
{
    koppeleditorknoppen(editorbutton);
    FormResize();
    if (!wissel_)
        wissel_ = std::make_unique<Dataplotwissel>();
    // Tested after the guard exists, since the guard decides which data set is current.
    return heeftset() ? huidigesetup.get() : nullptr;
}

void Tdansform::toonrunstand(const tsimstand& stand)
{
    const tknopstand k = stand.knoppen();
    Stopbutton->setEnabled(k.stop);
    onderbrbutton->setEnabled(k.interrupt && stand.bezig);
    doorgaanbutton->setEnabled(k.verder);
    if (!k.verderhint.isEmpty())
        doorgaanbutton->setToolTip(k.verderhint);
    if (QAbstractButton* s = snelheidsknoppen->button(stand.snelheid))
        s->setChecked(true);
}

bool Tdansform::kiesuitbestand(std::int32_t pagina, const std::function<bool(Tsteekproeven2form&)>& keuze)
{
    // The set in use moves out, so huidigesetup is empty when the chooser opens and a file opened
    // there does not replace it.
    std::unique_ptr<tsetup> bewaard = std::move(huidigesetup);
    verdwijneditor();
    int r = mrCancel;
    bool gekozen = false;
    {
        Tsteekproeven2form f(this);
        f.prepareform();
        f.zetpagina(pagina);
        f.OKBtn->hide();
        r = toonmodaal(f);
        // keuze runs after a cancel too, but its answer counts only with mrOk. It must read the
        // form before the block destroys it.
        gekozen = keuze(f);
    }
    return neemgekozenset(bewaard, r == mrOk && gekozen);
}

void Tdansform::FormResize()
{
    centreerdansrun(Panel7, Panel2);
}

void Tdansform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    FormResize();
}

void Tdansform::FormClose()
{
    if (gesloten_)
        return;
    // Set before sluitrun, so a close that comes in during it returns at once. The guard goes
    // last, so the window lets go of its data while the set is still held.
    gesloten_ = true;
    sluitrun();
    wissel_.reset();
}

void Tdansform::done(int result)
{
    FormClose();
    TshoweditForm::done(result);
}

} // namespace pm
