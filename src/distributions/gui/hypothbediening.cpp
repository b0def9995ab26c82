/*
 * Turns mouse and button input in the hypothesis-test window into new field values, hints, help
 * and a text document, and opens the window on a chosen page. A press near the drawn line starts a
 * drag; moves then convert the pixel column back to a value with pixelfactor and pixeloffset, left
 * by the last drawing, and put it in the page's input. One page index, 0 binomial, 1 z, 2 t and 3
 * Poisson, also selects the entries of titels, resultaat and vakken. The formulate handlers
 * combine present field texts with critical limits that the drawing stored, so they rely on a
 * drawn page.
 */
#include "distributions/gui/hypoth.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/algprocs.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/numbers.h"
#include "distributions/formulering.h"
#include "distributions/gui/hypothhulp.h"
#include "distributions/gui/rtfunit.h"
#include "output/gui/printbmpform.h"
#include "platform/codepage.h"

namespace pm {

using namespace hypothhulp;

namespace {

// Indexed by the page number of Notebook1, so the order must follow the pages.
const int helpcontexten[4] = {160, 1900, 1630, 1320};

} // namespace

// --- Frame ---

bool Thypotheseform1::drukop(QWidget* bron, QPoint plek, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    if ((knop != Qt::LeftButton && knop != Qt::MiddleButton) || (toetsen & Qt::ControlModifier))
        return false;
    // The press is compared in the paint box's pixels, wherever on the page it fell.
    const int x = huidigvak()->mapFromGlobal(bron->mapToGlobal(plek)).x();
    if (std::abs(x - lijnpositie) > 10)
        return false;
    slepend_ = true;
    return true;
}

// Puts the value under column x into the field that the line stands for. The drawing leaves a
// straight-line conversion behind: with pixelfactor 0.05 and pixeloffset -2.5, column 150 gives
// 150 * 0.05 - 2.5 = 5. Nothing is redrawn directly here.
void Thypotheseform1::sleepover(int x)
{
    switch (Notebook1->currentIndex()) {
    case 0: {
        std::int32_t n = 0, k = 0;
        // Without a readable n and k this step is skipped, but the drag itself stays active.
        if (!heel(LMDSpinEdit1, n) || !heel(LMDSpinEdit2, k))
            return;
        const auto v = binsleepwaarde(x, pixelfactor, pixeloffset, n);
        // A move that yields the same count leaves the spin edit alone.
        if (v && *v != k)
            LMDSpinEdit2->setValue(*v);
        break;
    }
    case 1: Edit4->setText(geefgetal(-1, x * pixelfactor + pixeloffset)); break;
    case 2: {
        long double mu0 = 0, s = 0;
        QString melding;
        if (!leesreeel(Edit6->text(), mu0, melding) || !leesreeel(Edit7->text(), s, melding))
            return;
        // The axis of this page holds t values, so the column first gives t; mu0, s and n then
        // turn it into the sample mean that belongs in Edit8.
        const long double t = x * pixelfactor + pixeloffset;
        Edit8->setText(geefgetal(-1, tsleepgemiddelde(t, mu0, s, LMDSpinEdit3->value())));
        break;
    }
    case 3: {
        const long double v = poissonsleepwaarde(x, pixelfactor, pixeloffset);
        std::int32_t k = 0;
        // The range test must come before the casts, because converting a long double that does
        // not fit in the integer is undefined. Written as a negation, it also stops NaN.
        if (!heel(LMDSpinEdit5, k) || !(v > -1e9L && v < 1e9L) || static_cast<std::int32_t>(v) == k)
            return;
        LMDSpinEdit5->setValue(static_cast<int>(v)); // the spin edit clips it to 0 .. 1000
        break;
    }
    default: break;
    }
}

// Consumes the press that starts a drag and the release that ends it by returning true; moves
// return false, so the widget still receives them. Positions are mapped to the current paint box
// first, since the event may belong to another widget.
bool Thypotheseform1::eventFilter(QObject* object, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (drukop(w, m->position().toPoint(), m->button(), m->modifiers()))
            return true;
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        const int x = huidigvak()->mapFromGlobal(w->mapToGlobal(m->position().toPoint())).x();
        // Outside a drag only the paint box changes its cursor, within the same 10 pixels that
        // drukop accepts.
        if (slepend_)
            sleepover(x);
        else if (w == huidigvak())
            w->setCursor(std::abs(x - lijnpositie) <= 10 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release position is applied before the flag is cleared, so the field ends at the
        // point where the button went up.
        if (slepend_) {
            auto* m = static_cast<QMouseEvent*>(event);
            sleepover(huidigvak()->mapFromGlobal(w->mapToGlobal(m->position().toPoint())).x());
            slepend_ = false;
            return true;
        }
        break;
    default: break;
    }
    return false;
}

// Every page gets the general, drag and conclusion hints. Pages 0, 1 and 3 add one on the test
// statistic; page 2 falls through to the default and has none.
void Thypotheseform1::inforbuttonClick()
{
    const int i = Notebook1->currentIndex();
    shintalgemeen->toon(QStringLiteral("Formulate the hypothesis and fill in the result for the sample.\r\nThe "
                                       "p-value or critical region is colored red."),
                        QPoint(20, 240));
    const char* const sleep[4] = {"Line can be dragged.", "The line can be dragged.", "The line can be dragged.",
                                  "The number of observations can be dragged."};
    const int x = huidigvak()->mapTo(this, QPoint(lijnpositie, 0)).x();
    shintsleep->toon(QString::fromLatin1(sleep[i]), QPoint(x, height() * 2 / 3));
    switch (i) {
    case 0:
        shintstatistiek->toonbij(QStringLiteral("The default name of the test statistic is \"Number of successes\", "
                                                "but you can change this."),
                                 ComboBox5);
        break;
    case 1:
        shintstatistiek->toonbij(QStringLiteral("The test statistic is the mean for the sample.\r\nThe root-n-law "
                                                "applies to the parameters of the sample."),
                                 Edit4);
        break;
    case 3:
        shintstatistiek->toonbij(
            QStringLiteral("The test statistic X is the number of observations made in one period."), vakken[3]);
        break;
    default: break;
    }
    QWidget* formuleer = resultaat[i].formuleer;
    shintconclusie->toonbij(QStringLiteral("\rThe \"formulate\" button gives a full comment on the test data. The "
                                           "values and text are taken from this screen and you can also insert your "
                                           "own text. The conclusion can be printed or saved."),
                            formuleer);
}

int Thypotheseform1::helpcontext() const
{
    return helpcontexten[Notebook1->currentIndex()];
}

void Thypotheseform1::HelpBtnClick()
{
    toonhulp(helpcontext());
}

void Thypotheseform1::OKBtnClick()
{
    close();
}

void Thypotheseform1::formuleerClick(int pagina)
{
    switch (pagina) {
    case 0: Button0Click(); break;
    case 1: Button1Click(); break;
    case 2: Button2Click(); break;
    default: Button3Click(); break;
    }
}

void Thypotheseform1::Button0Click()
{
    // Only the inputs that gave the page its present picture and results are written out.
    if (weigerformuleren(0))
        return;
    // An unreadable count ends the click without a document.
    if (!heel(LMDSpinEdit1, aantal) || !heel(LMDSpinEdit2, waarneming))
        return;
    tbinformulering f;
    f.titel = QString::fromLatin1(titels[0]);
    f.onderwerp = Edit9->text();
    f.p0 = Edit1->text();
    f.statistiek = ComboBox5->currentText();
    f.pwaardelabel = resultaat[0].pwaarde->text();
    f.niveau = ComboBox2->currentText();
    f.n = aantal;
    f.k = waarneming;
    f.zijde = RadioGroup2->itemindex();
    // These limits are the ones tekenbin stored, not a new calculation.
    f.gebied = {linkergrens, rechtergrens};
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = binformulering(f);
    sendtortf(regels);
}

// Field texts go along as typed, so the document keeps the user's notation, while x is also passed
// as a number. The standard error, critical limits and p-value text are those of the last drawing.
void Thypotheseform1::Button1Click()
{
    if (weigerformuleren(1))
        return;
    verbergfout();
    long double x = 0;
    if (!leesgetal(Edit4, x))
        return;
    tzformulering f;
    f.titel = QString::fromLatin1(titels[1]);
    f.sigma = Edit3->text();
    f.mu0 = Edit2->text();
    f.gemiddelde = Edit4->text();
    f.niveau = ComboBox7->currentText();
    f.gemiddeldewoord = gemiddeldewoord;
    f.pwaardetekst = pwaardetekst;
    f.n = LMDSpinEdit4->value();
    f.zijde = RadioGroup1->itemindex();
    f.x = x;
    f.standaardfout = standaardfout;
    f.kritiekslinks = kritiekslinks;
    f.kritieksrechts = kritieksrechts;
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = zformulering(f);
    sendtortf(regels);
}

void Thypotheseform1::Button2Click()
{
    if (weigerformuleren(2))
        return;
    verbergfout();
    ttformulering f;
    // Reading stops at the first field that fails, before any document is made.
    if (!leesgetal(Edit6, f.mu0waarde) || !leesgetal(Edit7, f.swaarde) || !leesgetal(Edit8, f.gemiddeldewaarde))
        return;
    f.titel = QString::fromLatin1(titels[2]);
    f.mu0 = Edit6->text();
    f.gemiddelde = Edit8->text();
    f.s = Edit7->text();
    f.pwaardelabel = resultaat[2].pwaarde->text();
    f.niveau = ComboBox3->currentText();
    f.n = LMDSpinEdit3->value();
    f.zijde = RadioGroup3->itemindex();
    f.tlinks = tlinks;
    f.trechts = trechts;
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = tformulering(f);
    sendtortf(regels);
}

void Thypotheseform1::Button3Click()
{
    if (weigerformuleren(3))
        return;
    if (!heel(LMDSpinEdit5, waarneming))
        return;
    tpoissonformulering f;
    f.titel = QString::fromLatin1(titels[3]);
    f.onderwerp = Edit10->text();
    f.lambda0 = Edit5->text();
    f.pwaardelabel = resultaat[3].pwaarde->text();
    f.niveau = ComboBox4->currentText();
    f.k = waarneming;
    f.zijde = RadioGroup4->itemindex();
    // This is the critical region even when the bars are coloured by p-value, because the drawing
    // keeps the coloured region apart.
    f.gebied = {kritiekpoissonlinks, kritiekpoissonrechts};
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = poissonformulering(f);
    sendtortf(regels);
}

// Converts the lines in place, joins them as Windows-1252 bytes with CR LF after each, and shows
// the result. The caller's list is empty afterwards.
void Thypotheseform1::sendtortf(QStringList& regels)
{
    maakrtf(regels);
    QByteArray stroom;
    for (const QString& r : regels)
        stroom += encode1252(r) + "\r\n";
    regels.clear();
    // The window lives on the stack, so an rtftoner must be finished with it on return. Without
    // one, exec blocks until the window closes.
    Trtfform venster(this);
    venster.helpcontext = helpcontext();
    venster.laad(stroom);
    if (rtftoner)
        rtftoner(venster);
    else
        venster.exec();
}

void Thypotheseform1::BitBtn4Click()
{
    toonvensterbeeld(*this, ToolBar1, uitvoertoner);
}

// Code 3002 opens the z page, 3005 the t page, 3006 the Poisson page and any other code the
// binomial page. The function toon must not be empty and must not keep the reference, because the
// window is destroyed on return; its result is ignored.
void starthypothese(std::int32_t code, const std::function<int(QDialog&)>& toon)
{
    int pagina = 0;
    switch (code) {
    case 3002: pagina = 1; break;
    case 3005: pagina = 2; break;
    case 3006: pagina = 3; break;
    default: break;
    }
    // Closing frees the window: nothing of one opening reaches the next.
    auto venster = std::make_unique<Thypotheseform1>();
    venster->prepareform();
    venster->Notebook1->setCurrentIndex(pagina);
    toon(*venster);
}

// Fills the t page with mu0 = 7 and the given sample, then brings that page forward. The object
// names and widget types must match those of the window's children, since findChild gives null for
// a name it cannot find.
void zetgeheugenspel(Thypotheseform1& venster, std::int32_t n, const QString& gemiddelde, const QString& s)
{
    venster.findChild<QLineEdit*>(QStringLiteral("Edit6"))->setText(QStringLiteral("7"));
    venster.findChild<QSpinBox*>(QStringLiteral("LMDSpinEdit3"))->setValue(n);
    venster.findChild<QLineEdit*>(QStringLiteral("Edit8"))->setText(gemiddelde);
    venster.findChild<QLineEdit*>(QStringLiteral("Edit7"))->setText(s);
    venster.findChild<QStackedWidget*>(QStringLiteral("Notebook1"))->setCurrentIndex(2);
}

} // namespace pm
