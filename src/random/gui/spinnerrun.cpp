// The spinner window's run (start, series, show, speeds, keys, stop) and its results (grid,
// picture and analyses). What is decided and where it is drawn comes from random/spinnerrun.h.
#include <QAction>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <exception>
#include <numbers>

#include "core/frequencytables.h"
#include "core/indeling.h"
#include "core/plotten.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "descriptive/assen.h"
#include "descriptive/frekwentietabel.h"
#include "descriptive/gui/dotplotform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/showfrekform.h"
#include "games/varsbal.h"
#include "platform/binstream.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "random/gui/runknoppen.h"
#include "random/gui/spinners.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// The grid paints its cells itself, row 0 included.
class tresultaatcel : public QStyledItemDelegate {
public:
    tresultaatcel(Tspinnerform& venster, QObject* ouder) : QStyledItemDelegate(ouder), venster_(venster) {}
    // The base paint is not called, so the table never needs items: the text is worked out again
    // by DrawGrid4DrawCell at each repaint. Row 0 and column 0 get the button brush, the other
    // cells white.
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        // DrawGrid4DrawCell changes pen, brush, font and render hints. Without the save and
        // restore a bold statistic cell would make the cells painted after it bold too.
        p->save();
        p->fillRect(optie.rect, index.row() == 0 || index.column() == 0 ? optie.palette.button() : QBrush(Qt::white));
        venster_.DrawGrid4DrawCell(*p, index.column(), index.row(), optie.rect);
        p->restore();
    }

private:
    Tspinnerform& venster_;
};

// Row 0 of the grid, painted by the window's own cell drawing, stays in view as a header.
class tresultaatkop : public QHeaderView {
public:
    tresultaatkop(Tspinnerform& venster, QWidget* ouder) : QHeaderView(Qt::Horizontal, ouder), venster_(venster) {}

protected:
    // Paints a heading from scratch instead of calling the base class, with row 0 passed to the
    // same cell drawing the body uses. The frame is one pixel smaller on the right and at the
    // bottom, because drawRect with a one-pixel pen otherwise falls just outside the rectangle.
    void paintSection(QPainter* p, const QRect& rect, int kolom) const override
    {
        p->save();
        p->fillRect(rect, palette().button());
        p->setPen(palette().mid().color());
        p->drawRect(rect.adjusted(0, 0, -1, -1));
        venster_.DrawGrid4DrawCell(*p, kolom, 0, rect);
        p->restore();
    }

private:
    Tspinnerform& venster_;
};

} // namespace

tresultatenraster::tresultatenraster(Tspinnerform& venster, QWidget* ouder) : QTableWidget(ouder)
{
    setHorizontalHeader(new tresultaatkop(venster, this));
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not take ownership of its delegate, so the table is given as the parent that
    // deletes it.
    setItemDelegate(new tresultaatcel(venster, this));
    setColumnCount(2);
    zetrijen(5);
}

// Row 0 stays in the table but is hidden, since the header already shows it. So case n stands in
// row n, and a table of 200 rows has room for 199 cases. The hiding comes after the count, because
// the row must exist by then.
void tresultatenraster::zetrijen(int rijen)
{
    setRowCount(rijen);
    setRowHidden(0, true);
}

// The cells and the header are separate widgets with their own viewports; updating just the first
// would leave old headings standing when the shown variables change.
void tresultatenraster::herteken()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

namespace {

// Copies a data set by writing it to memory and loading it back, so the copy has its own variables
// and no pointer into the original fits it. The seek to 0 is needed because storing leaves the
// buffer at its end. Callers test the result for null.
std::unique_ptr<tsetup> kopievan(tsetup& set)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    BinaryStream s(buffer);
    set.store(s);
    buffer.seek(0);
    return tsetup::load(s);
}

// Marks what was computed earlier as out of date. SpeedButton7Click and BitBtn15Click follow it
// with bijwerkenvariabele for the variables they show.
void verouderd(tsetup& set)
{
    set.wisstatistiek();
    for (tvariabele& v : set.variabelen())
        v.samenvattinggeldig = 0;
}

} // namespace

// Runs at the end of maakbesturing, because it connects widgets and Timer1 that must already
// exist. Timer2 ticks every 16 ms, about 60 frames a second, and is started only by volgendestap
// when a series is to be shown.
void Tspinnerform::maakrunbesturing()
{
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(16);
    connect(Timer2, &QTimer::timeout, this, [this] { framestap(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(stopbutton, &QToolButton::clicked, this, [this] { stopbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    for (tradiogroep* g : {LMDRadioGroup1, LMDRadioGroup2})
        connect(g->groep, &QButtonGroup::idClicked, this, [this] { LMDRadioGroup1Change(); });
    // Any change of value ends in tekensample, also one made by code. That is why the places that
    // set the stepper back to 0 block its signals first.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { UpDown1MouseUp(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(BitBtn15, &QToolButton::clicked, this, [this] { BitBtn15Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    frekwentielijst = std::make_unique<tfreklist>();
}

// The value range and count are the ones the last tekenspinner left behind, so the disc must have
// been drawn with the current input before a series uses this rule.
tspinnerregel Tspinnerform::regel() const
{
    return {PageControl1->currentIndex(), Notebook2->currentIndex(), waardebereik, aantalwaarden};
}

// --- The run ----------------------------------------------------------------------------------

void Tspinnerform::startsimuleren()
{
    if (bezig || !huidigespinner)
        return;
    tspinner& m = model();
    // The disc gives the range and the count of values that the outcomes scale by.
    tekenspinner(true);
    const tschijfinvoer invoer = schijfinvoer();
    // 1., 2. and 5.
    QString fout = spinnerstartcheck(m, invoer, m.pertrekking, m.aantalreeksen);
    if (fout.isEmpty()) {
        // A case record has a limit; the model itself is reordered only by a start that runs.
        tspinner proef = m;
        if (invoer.tab == 0)
            ordenklassen(proef);
        if (!pastincase(maakspinnersetup(proef, invoer.tab == 0, m.pertrekking)))
            fout = QStringLiteral("Too many spins at a time");
    }
    if (!fout.isEmpty()) {
        melding(fout, QString(), mtWarning, mbOK);
        return;
    }
    // 3.
    DrawGrid4->zetrijen(200);
    // The inputs that fix the shape of a case are locked during the run. LMDSpinEdit2 is not among
    // them: eindeserie reads the number of series from the model after every series.
    for (QWidget* k : std::initializer_list<QWidget*>{Memo1, Startbutton, LMDSpinEdit1})
        k->setEnabled(false);
    stopbutton->setEnabled(true);
    spinteller = 0;
    Timer1->stop();
    ComboBox1->hide();
    LMDSpinEdit3->hide();
    // 4.
    spinsperserie = m.pertrekking;
    m.steekproef.assign(static_cast<std::size_t>(spinsperserie), 0);
    m.steekproefwaarden.assign(static_cast<std::size_t>(spinsperserie), 0);
    spinposities.assign(static_cast<std::size_t>(spinsperserie), 0);
    spinteksten.clear();
    // 6.
    maaksetup();
    // Needs the data set that maaksetup has just built, since the list holds pointers to its
    // variables. The grid then gets one column for each entry plus column 0.
    maakshowvarlist();
    DrawGrid4->setColumnCount(static_cast<int>(toonlijst.size()) + 1);
    resultaatgeldig = 1;
    // Set before the next two calls: zetwachttellen starts Timer1 only during a run, and
    // volgendestap returns at once without one.
    bezig = 1;
    zetwachttellen();
    // 7.
    spinteller = spinsperserie + 1;
    // The first series is spun straight away at every speed. At speed 0 the run has just been put
    // in the waiting state, but volgendestap does not look at pauzestand.
    volgendestap();
    DrawGrid4->herteken();
}

// Replaces the results by an empty data set made for the current model. The pointers into the old
// set are dropped before the set itself is freed, and the new ones are taken over from what
// maakspinnersetup returns.
void Tspinnerform::maaksetup()
{
    tspinner& m = model();
    // 1.
    toonlijst.clear();
    resultaatsetup = nullptr;
    huidigesetup.reset();
    {
        const QSignalBlocker stil(UpDown1);
        UpDown1->setValue(0);
    }
    spinsperserie = LMDSpinEdit1->value();
    const bool kleur = PageControl1->currentIndex() == 0;
    m.kleurmodel = kleur ? 1 : 0;
    // 2.
    if (kleur) {
        // Ordering comes before the colours are copied, so that entry i of klassekleuren belongs
        // to class i as the data set will number it. At most four entries are filled here, and a
        // colour number outside 0 to 6 is clamped.
        ordenklassen(m);
        for (std::size_t i = 0; i < 4 && i < m.klassen.size(); ++i)
            klassekleuren[i] = spinnerkleuren()[static_cast<std::size_t>(std::clamp(m.klassen[i].kleur, 0, 6))];
        DrawGrid1->update();
    }
    // 3.
    resultaat = maakspinnersetup(m, kleur, spinsperserie);
    eerstespinvariabele = resultaat.eerstespinvariabele;
    variabeleuniek = resultaat.variabeleuniek;
    variabeleminimum = resultaat.variabeleminimum;
    variabelemaximum = resultaat.variabelemaximum;
    variabelesom = resultaat.variabelesom;
    variabelegemiddelde = resultaat.variabelegemiddelde;
    // Moving the unique pointer leaves the data set where it is in memory, so the variable
    // pointers copied above stay valid. resultaatsetup keeps pointing at the results when an
    // analysis puts a copy in huidigesetup for a while.
    huidigesetup = std::move(resultaat.set);
    resultaatsetup = huidigesetup.get();
}

// Spins one whole series and stores it at once; what follows is only the showing of outcomes that
// are already fixed. At speed 2 the show is skipped, otherwise toonframe and Timer2 play it and
// framestap finishes the series.
void Tspinnerform::volgendestap()
{
    // A series being shown is never joined by another: Next, the blank, the current speed's
    // button and the timer all arrive here.
    if (!bezig || !resultaatsetup || show_.actief())
        return;
    // 1.
    if (snelheid == 1)
        Timer1->setInterval(500);
    spinteller = 0;
    // At speeds 0 and 1 the timer rests during the show, and eindeserie starts it again for speed
    // 1. At speed 2 it simply keeps ticking.
    if (snelheid != 2)
        Timer1->stop();
    // 2. to 5.
    try {
        spinserie(model(), regel(), resultaat, *resultaatsetup, programRandom(), spinposities, spinteksten);
    } catch (const std::exception& e) {
        // A series that fails ends the run before the message appears, so no timer tick can start
        // another one behind the message window.
        stopsimuleren();
        toonfout(e);
        return;
    }
    spinteller = spinsperserie;
    const int gevallen = resultaatsetup->personen().Count();
    // Row 0 is the heading, so after seven series the newest case is in row 7, which becomes the
    // current row if the table has it.
    if (gevallen < DrawGrid4->rowCount())
        DrawGrid4->setCurrentCell(gevallen, 0);
    // 6.
    getoondespins = 0;
    if (snelheid == 2 || spinposities.empty()) {
        if (!spinposities.empty())
            tekenspin(true, spinteksten.last(), 2 * pi * spinposities.back());
        starttik = simklok();
        getoondespins = spinsperserie;
        eindeserie();
        return;
    }
    toonframe(show_.begin(spinposities, spinteksten, simklok()));
    Timer2->start();
}

// Passes one picture of the show on to the screen. The needle is redrawn only when the picture
// asks for it, while a newly shown spin raises getoondespins, updates the sample counts of a
// colour model and repaints the grid.
void Tspinnerform::toonframe(const tspinshow::tbeeld& b)
{
    starttik = show_.starttik();
    doelduur = show_.doelduur();
    if (b.teken)
        tekenspin(b.mettekst, b.tekst, b.theta);
    if (b.spingetoond) {
        getoondespins = show_.getoond();
        if (resultaat.kleurmodel)
            model().berekensteekproef(getoondespins);
        DrawGrid4->herteken();
    }
}

void Tspinnerform::framestap()
{
    // A timeout that finds no show going on just stops the timer, so eindeserie is not run for a
    // series that stopsimuleren has cut off.
    if (!show_.actief()) {
        Timer2->stop();
        return;
    }
    const tspinshow::tbeeld b = show_.stap(simklok());
    toonframe(b);
    if (b.klaar) {
        Timer2->stop();
        eindeserie();
    }
}

// Closes a series, whether it was shown or skipped: makes room in the grid, sets the timer for the
// next one, redraws the picture and ends the run when enough cases are there.
void Tspinnerform::eindeserie()
{
    if (!resultaatsetup)
        return;
    const int gevallen = resultaatsetup->personen().Count();
    // 7.
    if (DrawGrid4->rowCount() <= gevallen + 1)
        DrawGrid4->zetrijen(DrawGrid4->rowCount() + 100);
    // 8.
    if (snelheid != 0 && bezig)
        Timer1->start();
    // 9.
    tekensample();
    DrawGrid4->herteken();
    // 10.
    if (gevallen >= model().aantalreeksen)
        stopsimuleren();
}

// Ends a run, but is also called when none is going on, by a change of tab or of the number of
// spins. It therefore puts every button in a fixed state and enables the analyses only if there
// are results.
void Tspinnerform::stopsimuleren()
{
    // Asked before the show is stopped, because afterwards it can no longer be told that a series
    // was cut off and the picture still has to be redrawn.
    const bool afgebroken = show_.actief();
    show_.stop();
    Timer2->stop();
    Timer1->stop();
    Startbutton->setEnabled(true);
    for (QWidget* k : std::initializer_list<QWidget*>{stopbutton, doorgaanbutton, onderbrbutton})
        k->setEnabled(false);
    gekozenklasse = -1;
    LMDSpinEdit1->setEnabled(true);
    Memo1->setEnabled(true);
    bezig = 0;
    // Nothing to analyse without results (a stop that only ends an idle window).
    const bool resultaten = resultaatsetup != nullptr;
    for (QWidget* k : std::initializer_list<QWidget*>{SpeedButton7, BitBtn15, BitBtn7, BitBtn5})
        k->setEnabled(resultaten);
    // One past the length of the series, so that no spin of a series that was cut off counts as
    // still to be shown.
    spinteller = getoondespins = spinsperserie + 1;
    DrawGrid4->herteken();
    // A stop inside a show: the series is stored whole, and the picture takes it in.
    if (afgebroken && resultaten)
        tekensample();
}

// Turns the speed into timer and pause settings. Speed 0 waits in state 1 for a step with the
// timer off; speed 1 ticks every 500 ms and speed 2 every 5 ms, both with the pause lifted.
void Tspinnerform::zetwachttellen()
{
    switch (snelheid) {
    case 0:
        onderbreken(1);
        Timer1->stop();
        break;
    default:
        Timer1->setInterval(snelheid == 1 ? 500 : 5);
        // During a show the speed takes effect with the next series.
        if (bezig && !show_.actief())
            Timer1->start();
        onderbreken(0);
        break;
    }
}

// pauzestand is 0 while the run goes on by itself, 1 when it waits for a step and 2 when the user
// has paused it. It changes only if zetpauzeknoppen accepts the new state.
void Tspinnerform::onderbreken(std::uint8_t toestand)
{
    if (zetpauzeknoppen(onderbrbutton, doorgaanbutton, toestand, bezig != 0))
        pauzestand = toestand;
}

void Tspinnerform::Timer1Timer()
{
    // The show keeps its own clock.
    if (show_.actief())
        return;
    const std::int64_t nu = simklok();
    // At speed 1 a tick 500 ms after starttik is refused and one at 1000 ms passes, so a series
    // stays in view for about a second. Speed 2 skips this wait.
    if (snelheid != 2 && nu - starttik < 1000)
        return;
    starttik = nu;
    if (bezig && pauzestand == 0)
        volgendestap();
}

// Serves both the interrupt and the continue button. A pause does not halt a show that is going
// on: it keeps Timer1Timer from starting the next series.
void Tspinnerform::onderbrbuttonClick()
{
    switch (pauzestand) {
    case 0: onderbreken(2); break;
    case 1: volgendestap(); break;
    default: onderbreken(0); break;
    }
}

// A new speed is set; the speed already in use acts as the pause button instead. At speed 0 that
// means a click on its button spins the next series.
void Tspinnerform::SpeedButton0Click(std::int32_t tag)
{
    if (tag != snelheid) {
        snelheid = std::clamp(tag, 0, 2);
        zetwachttellen();
        return;
    }
    onderbrbuttonClick();
}

// Returns true if the key was used. Outside a run every key is left alone, and keyPressEvent hands
// it to the base class.
bool Tspinnerform::FormKeyPress(int toets, const QString& tekst)
{
    if (!bezig)
        return false;
    return runtoets(toets, tekst, snelheid,
                    {[this] { stopsimuleren(); }, [this] { onderbrbuttonClick(); },
                     // the key of the speed in use pauses or goes on, as its button does
                     [this](std::int32_t s) { SpeedButton0Click(s); }});
}

void Tspinnerform::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyPress(event->key(), event->text())) {
        event->accept();
        return;
    }
    TshoweditForm::keyPressEvent(event);
}

// --- The results ------------------------------------------------------------------------------

void Tspinnerform::maakshowvarlist()
{
    // 1.
    toonlijst.clear();
    if (!resultaatsetup)
        return;
    tvarlist& lijst = resultaatsetup->variabelen();
    // 2.
    if (resultaat.kleurmodel) {
        switch (LMDRadioGroup1->ItemIndex()) {
        case 1:
            // The counts of the colours are all shown and the stepper walks through them: with
            // four colours it runs from 0 to 3.
            toonlijst = resultaat.kleurvariabelen;
            UpDown1->setMaximum(std::max(0, static_cast<int>(toonlijst.size()) - 1));
            break;
        case 2:
            toonlijst.push_back(variabeleuniek);
            UpDown1->setMaximum(0);
            break;
        default: break;
        }
    } else {
        switch (LMDRadioGroup2->ItemIndex()) {
        case 1: toonlijst.push_back(variabeleminimum); break;
        case 2: toonlijst.push_back(variabelemaximum); break;
        case 3: toonlijst.push_back(variabelesom); break;
        case 4: toonlijst.push_back(variabelegemiddelde); break;
        case 5: toonlijst.push_back(variabeleuniek); break;
        default: break;
        }
    }
    // 3.
    aantalkentallen = static_cast<std::int32_t>(toonlijst.size());
    for (int i = eerstespinvariabele; i < lijst.Count(); ++i)
        toonlijst.push_back(&lijst[i]);
    // 4.
    if (aantalkentallen == 0)
        UpDown1->setMaximum(std::max(0, static_cast<int>(toonlijst.size()) - 1));
    // 5.
    if (UpDown1->maximum() == 0)
        UpDown1->hide();
}

void Tspinnerform::LMDRadioGroup1Change()
{
    if (!huidigesetup || !resultaatsetup || resultaatgeldig != 1)
        return;
    maakshowvarlist();
    {
        // The value is reset silently, because the picture is drawn once at the end, when the list
        // and the columns fit the new question.
        const QSignalBlocker stil(UpDown1);
        UpDown1->setValue(0);
    }
    DrawGrid4->setColumnCount(static_cast<int>(toonlijst.size()) + 1);
    DrawGrid4->herteken();
    tekensample();
}

// Gathers what spinnercel needs to decide on a cell. Unless the results are valid the pointers are
// not filled in, as during the data window, when resultaatgeldig is 0.
tspinnercel Tspinnerform::DrawGrid4Cel(int kolom, int rij)
{
    tspinnerrooster g;
    if (huidigesetup && resultaatsetup && resultaatgeldig == 1) {
        g.resultaat = &resultaat;
        g.set = resultaatsetup;
        g.toonlijst = &toonlijst;
    }
    g.aantalkentallen = aantalkentallen;
    g.kleurtab = PageControl1->currentIndex() == 0;
    g.bezig = bezig != 0;
    g.getoondespins = getoondespins;
    return spinnercel(g, model(), kolom, rij);
}

void Tspinnerform::DrawGrid4DrawCell(QPainter& p, int kolom, int rij, const QRect& rect)
{
    if (!huidigespinner)
        return;
    const tspinnercel cel = DrawGrid4Cel(kolom, rij);
    const int links = rect.x(), rechts = rect.x() + rect.width();
    if (cel.kental) {
        p.fillRect(rect, QColor(213, 255, 170));
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
    }
    p.setPen(Qt::black);
    if (cel.schijf) {
        const tbal& b = model().klassen[static_cast<std::size_t>(cel.klasse)];
        p.setBrush(spinnerkleuren()[static_cast<std::size_t>(std::clamp(b.kleur, 0, 6))]);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(QPoint((links + rechts) / 2, (rect.y() + rect.y() + rect.height()) / 2), 10, 10);
        return;
    }
    if (cel.tekst.isEmpty())
        return;
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(cel.tekst);
    // Numbers end 10 pixels before the right edge: in a cell from 0 to 100 a text of 30 wide
    // starts at 60, and a centred one at 35. drawText takes the base line, hence the ascent added
    // to the top.
    const int x = cel.gecentreerd ? (links + rechts - w) / 2 : rechts - 10 - w;
    p.drawText(QPoint(x, rect.y() + cel.dy + fm.ascent()), cel.tekst);
}

// Places the stepper and the check box on the picture, decides whether the stepper has anything to
// choose, and draws the picture. Up to 49 cases give a dot plot, from 50 on a histogram.
void Tspinnerform::tekensample()
{
    // 1.
    if (!huidigesetup || !resultaatsetup) {
        CheckBox1->hide();
        return;
    }
    // 2.
    const int hoogte = PaintBox2->height(), breedte = PaintBox2->width();
    UpDown1->move(breedte - UpDown1->width() - 10, hoogte - UpDown1->height() - 2);
    CheckBox1->move(10, hoogte - UpDown1->height() - 2);
    // 3.
    bool zichtbaar = false;
    if (resultaat.kleurmodel) {
        zichtbaar = UpDown1->maximum() > 0;
    } else {
        UpDown1->setMaximum(std::max(0, spinsperserie - 1));
        zichtbaar = LMDRadioGroup2->ItemIndex() == 0 && UpDown1->maximum() > 0;
    }
    UpDown1->setVisible(zichtbaar);
    if (!zichtbaar) {
        // A hidden stepper must be at 0, so that the first variable of the list is drawn. Without
        // the blocker the change would call this method again from inside itself.
        const QSignalBlocker stil(UpDown1);
        UpDown1->setValue(0);
    }
    UpDown1->raise();
    // 4.
    if (resultaatsetup->personen().Count() < 50)
        tekendots();
    else
        tekenhist();
    PaintBox2->update();
}

void Tspinnerform::tekendots()
{
    // 1.
    CheckBox1->hide();
    QSize maat = PaintBox2->size();
    // A widget without a size would give a null image that cannot be painted on, so a small one is
    // used until the layout is done.
    if (maat.isEmpty())
        maat = QSize(10, 20);
    resultaatbeeld = QImage(maat, QImage::Format_RGB32);
    resultaatbeeld.fill(Qt::white);
    dotsgetekend = true;
    if (!resultaatsetup || toonlijst.empty())
        return;
    // 2.
    const auto i = static_cast<std::size_t>(std::clamp(UpDown1->value(), 0, static_cast<int>(toonlijst.size()) - 1));
    tvariabele& v = *toonlijst[i];
    getoondevariabele = v.naam;
    // 3.
    tsetup& set = *resultaatsetup;
    const int vraag = LMDRadioGroup1->ItemIndex();
    const bool gekleurd = resultaat.kleurmodel && (vraag == 0 || vraag == 1);
    if (gekleurd) {
        const QColor vast = klassekleuren[std::min<std::size_t>(static_cast<std::size_t>(UpDown1->value()), 15)];
        for (tpersoon& p : set.personen()) {
            QColor kleur = vast;
            if (vraag == 0) {
                tgegrecord w;
                set.geefwaarde(v, &p, w);
                kleur = w.intwaarde >= 0 && w.intwaarde < 16 ? klassekleuren[static_cast<std::size_t>(w.intwaarde)]
                                                             : QColor(Qt::black);
            }
            // The group number of each case is borrowed to carry its dot colour. For the first
            // question that is the colour the case itself has, for the second the colour of the
            // class the stepper points at; a value outside 0 to 15 becomes black.
            p.groep = static_cast<std::int32_t>(qcolorToTColor(kleur));
        }
    }
    // 4.
    long double mn = 0, mx = 0;
    // The qualification is needed because this method has the same name and would hide the free
    // function.
    pm::tekendots(resultaatbeeld, dotsas, set, v, 5, mn, mx, 1e100L, gekleurd ? 1 : 0);
}

void Tspinnerform::tekenhist()
{
    // 1.
    QSize maat = PaintBox2->size();
    if (maat.isEmpty())
        maat = QSize(10, 20);
    resultaatbeeld = QImage(maat, QImage::Format_RGB32);
    dotsgetekend = false;
    histogramtop = 0;
    histogramlabels.clear();
    histogrambalken.clear();
    if (!resultaatsetup || toonlijst.empty())
        return;
    CheckBox1->show();
    CheckBox1->raise();
    // 2.
    tsetup& set = *resultaatsetup;
    const auto positie =
        static_cast<std::size_t>(std::clamp(UpDown1->value(), 0, static_cast<int>(toonlijst.size()) - 1));
    tvariabele& v = *toonlijst[positie];
    getoondevariabele = v.naam;
    // The histogram works with its own copy of the class division, tied to the variable it belongs
    // to. The variable is brought up to date next, since the count of valid values is read right
    // after.
    auto indeling = tindeling::createcopy(v.indeling());
    indeling->eigenaar = &v;
    set.bijwerkenvariabele(v);
    resultaatbeeld.fill(Qt::white);
    if (v.aantalgeldig <= 0)
        return;
    // 3.
    std::unique_ptr<tfrekcolumn> som;
    try {
        frekberekenen(set, *indeling, frekwentielijst, som);
    } catch (const std::exception&) {
        return;
    }
    if (!frekwentielijst || frekwentielijst->Count() == 0)
        return;
    const tfrekcolumn& kolom = (*frekwentielijst)[0];
    const int klassen = static_cast<int>(indeling->titels.size());
    // 4. and 5.
    std::int32_t grootste = 0, totaal = 0;
    // Counts of 3, 5 and 2 give a largest of 5 and a total of 10. spinnerastop gets both, together
    // with the choice between counts and percentages, to find the top of the axis.
    for (int k = 0; k < klassen && k < static_cast<int>(kolom.aantallen.size()); ++k) {
        grootste = std::max(grootste, kolom.aantallen[static_cast<std::size_t>(k)]);
        totaal += kolom.aantallen[static_cast<std::size_t>(k)];
    }
    const bool procent = CheckBox1->isChecked();
    const std::int32_t M = spinnerastop(grootste, totaal, procent);
    // 6.
    QPainter p(&resultaatbeeld);
    QFont font = p.font();
    const tapparaatmaat meter(&resultaatbeeld);
    const int lh = meter.hoogte(font) + meter.leading(font);
    t_xas xas;
    t_yas yas;
    xas.teksthoogte = lh;
    yas.teksthoogte = lh;
    yas.procent = procent;
    // The titles take the room under the class labels.
    QFont dubbel = font;
    dubbel.setPointSize(std::max(1, font.pointSize()) * 2);
    const int onder = resultaatbeeld.height() - lh - meter.hoogte(dubbel) * 3 / 2 - 10;
    // 7.
    yas.meetlabels(font, *indeling, M, meter);
    xas.maakindeling(yas.labelbreedte, resultaatbeeld.width() - 10, onder, *indeling, font, meter);
    yas.onder = xas.asyeind;
    xas.plothoogte = yas.onder - yas.boven;
    p.setPen(Qt::black);
    yas.teken(p, 0, 0, xas.rechts, *indeling, meter);
    xas.teken(p, 0, 0, true, meter);
    histogramtop = M;
    histogramlabels = yas.labels;
    // 8.
    std::vector<std::pair<std::int32_t, std::int32_t>> grenzen;
    std::vector<std::int32_t> aantallen;
    for (int k = 0; k < klassen; ++k) {
        try {
            const tasinterval iv = xas.interval(k);
            grenzen.emplace_back(iv.links, iv.rechts);
            aantallen.push_back(kolom.aantallen[static_cast<std::size_t>(k)]);
        } catch (const std::exception&) {
            // An interval that the axis cannot give ends the gathering; the bars found so far are
            // still drawn.
            break;
        }
    }
    const QFontMetrics fm(font);
    histogrambalken = spinnerbalken(grenzen, aantallen, totaal, procent, xas.asy, xas.plothoogte, M, lh,
                                    [&](const QString& t) { return fm.horizontalAdvance(t); });
    const int vraag = LMDRadioGroup1->ItemIndex();
    for (std::size_t k = 0; k < histogrambalken.size(); ++k) {
        const tspinnerbalk& b = histogrambalken[k];
        QColor kleur(255, 221, 255);
        if (resultaat.kleurmodel && vraag == 0)
            kleur = klassekleuren[std::min<std::size_t>(k, 15)];
        if (resultaat.kleurmodel && vraag == 1)
            kleur = klassekleuren[std::min<std::size_t>(positie, 15)];
        p.setPen(Qt::black);
        p.setBrush(kleur);
        p.drawRect(b.rechthoek);
        if (b.metlabel) {
            // The label gets a white background so that it stays readable over a bar or an axis
            // line. The mode is put back for the next bar.
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(Qt::white);
            p.drawText(b.labelplek + QPoint(0, fm.ascent()), b.label);
            p.setBackgroundMode(Qt::TransparentMode);
        }
    }
    p.setBrush(Qt::white);
    // 9.
    tekentitels(p, v);
}

// Writes the name of the variable in double size with its description below it. The room of one
// and a half times the large font plus 10 is the same that tekenhist keeps free, so the two must
// change together.
void Tspinnerform::tekentitels(QPainter& p, const tvariabele& v)
{
    const int W = resultaatbeeld.width(), H = resultaatbeeld.height();
    QFont font = p.font();
    QFont dubbel = font;
    dubbel.setPointSize(std::max(1, font.pointSize()) * 2);
    p.setFont(dubbel);
    const QFontMetrics fd(dubbel);
    p.setPen(Qt::black);
    p.drawText(QPoint((W - fd.horizontalAdvance(v.naam)) / 2, H - fd.height() * 3 / 2 - 10 + fd.ascent()), v.naam);
    p.setFont(font);
    const QString omschrijving = v.geefomschrijving();
    if (!omschrijving.isEmpty()) {
        const QFontMetrics fm(font);
        p.drawText(QPoint((W - fm.horizontalAdvance(omschrijving)) / 2, H - fm.height() - 5 + fm.ascent()),
                   omschrijving);
    }
}

// Called when the paint box changes size, not at each repaint: it builds the picture anew in the
// new size.
void Tspinnerform::PaintBox2Paint()
{
    if (resultaatsetup && resultaatgeldig == 1)
        tekensample();
}

void Tspinnerform::UpDown1MouseUp()
{
    tekensample();
}

void Tspinnerform::CheckBox1Click()
{
    if (!resultaatsetup)
        return;
    tekenhist();
    PaintBox2->update();
}

void Tspinnerform::SpeedButton7Click()
{
    if (toonlijst.empty() || !huidigesetup)
        return;
    // The first entry is the chosen statistic, or the first spin if no statistic is chosen.
    tvariabele* v = toonlijst.front();
    try {
        verouderd(*huidigesetup);
        Tshowfrekform w;
        verberg({static_cast<QWidget*>(w.Button4), w.Button5});
        verberg({w.Splitsen1});
        w.onzichtbaar = 0;
        w.indeling = tindeling::createcopy(v->indeling());
        w.indeling->eigenaar = v;
        huidigesetup->bijwerkenvariabele(*v);
        if (huidigesetup->gesplitst)
            huidigesetup->maakgroepen();
        w.huidigevariabele = v;
        w.variabelen = {v};
        w.titel.clear();
        w.maakuitvoer();
        w.prepareform();
        toonmodaal(w);
    } catch (const std::exception& e) {
        toonfout(e);
    }
    DrawGrid4->herteken();
}

void Tspinnerform::BitBtn15Click()
{
    if (toonlijst.empty() || !huidigesetup || !resultaatsetup)
        return;
    tvariabele* v = toonlijst.front();
    const bool kleur = resultaat.kleurmodel;
    std::unique_ptr<tsetup> resultaten;
    if (kleur) {
        // The view sees the count variables and Unique only; the copy is current meanwhile.
        int index = -1;
        for (int i = 0; i < resultaatsetup->variabelen().Count(); ++i)
            if (&resultaatsetup->variabelen()[i] == v)
                index = i;
        // A pointer into the results means nothing in the copy, so the variable is found again by
        // its position. If it was a spin variable it has been removed from the copy, v becomes
        // null and no window opens.
        std::unique_ptr<tsetup> kopie = kopievan(*resultaatsetup);
        if (!kopie)
            return;
        // Removing a variable lays the data set out anew: its list is asked for each time.
        for (int i = kopie->variabelen().Count() - 1; i >= eerstespinvariabele && i >= 0; --i)
            kopie->verwijdervariabele(kopie->variabelen()[i]);
        v = index >= 0 && index < kopie->variabelen().Count() ? &kopie->variabelen()[index] : nullptr;
        // The results are set aside and the copy takes their place while the view is open. They
        // are put back after the try block, so also after an exception caught there.
        resultaten = std::move(huidigesetup);
        huidigesetup = std::move(kopie);
    }
    try {
        if (v) {
            verouderd(*huidigesetup);
            Tbesstaform w;
            tvarlist& lijst = huidigesetup->variabelen();
            if (!kleur || v->naam == QLatin1String("Unique")) {
                w.variabelen = {v};
            } else {
                // The loop stops one short, which leaves the last variable of the copy out of the
                // view.
                for (int i = 0; i + 1 < lijst.Count(); ++i)
                    w.variabelen.push_back(&lijst[i]);
            }
            w.huidigevariabele = v;
            for (tvariabele* x : w.variabelen)
                huidigesetup->bijwerkenvariabele(*x);
            w.maakuitvoer();
            w.prepareform();
            verberg({static_cast<QWidget*>(w.Button2)});
            verberg({w.Splitsen1});
            toonmodaal(w);
        }
    } catch (const std::exception& e) {
        toonfout(e);
    }
    if (kleur)
        huidigesetup = std::move(resultaten);
    DrawGrid4->herteken();
}

void Tspinnerform::BitBtn7Click()
{
    if (toonlijst.empty() || !huidigesetup || !resultaatsetup)
        return;
    try {
        std::unique_ptr<Tdotplotform> w = maakdotplot(*toonlijst.front(), this);
        if (w)
            toonmodaal(*w);
    } catch (const std::exception& e) {
        toonfout(e);
    }
    DrawGrid4->herteken();
}

void Tspinnerform::BitBtn5Click()
{
    if (!huidigesetup || !resultaatsetup)
        return;
    // 1. The data window works on a copy: what it changes never reaches the results.
    std::unique_ptr<tsetup> kopie = kopievan(*resultaatsetup);
    if (!kopie)
        return;
    verouderd(*kopie);
    std::unique_ptr<tsetup> resultaten = std::move(huidigesetup);
    huidigesetup = std::move(kopie);
    // While the data window is open the grid shows no results and a change of size does not redraw
    // the picture. The flag goes back to 1 only after the results are in huidigesetup again.
    resultaatgeldig = 0;
    try {
        // 2. and 3.
        toonresultaatdata(this);
    } catch (const std::exception& e) {
        toonfout(e);
    }
    // 4.
    huidigesetup = std::move(resultaten);
    resultaatgeldig = 1;
    DrawGrid4->herteken();
}

} // namespace pm
