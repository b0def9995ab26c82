// The proportion and discrete pages of the Bayes window, with their interval sliders.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/gui/kansedit.h"
#include "core/tekstmaat.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/bayesvlak.h"

namespace pm {

namespace {

// The bitmap is drawn in the window's default font.
QFont blad()
{
    return QFont();
}

} // namespace

// Proportion

void Tbayesform::PaintBox2Paint()
{
    const QSize maat = PaintBox2->size();
    if (maat.isEmpty())
        return;
    // The bitmap is renewed before m is made, since m measures on it.
    nieuwblad(tekenblad, maat);
    const tapparaatmaat m(&tekenblad);
    const QFont font = blad();
    tproportieinvoer in;
    in.a = RVSpinEdit1->value();
    in.b = RVSpinEdit2->value();
    in.X = RVSpinEdit6->value();
    in.f = RVSpinEdit5->value();
    in.likelihood = CheckBox1->isChecked();
    // Runs ahead of the drawing because its result supplies the label texts, the line height and
    // the slider scale. It is kept in a member, as are the axes and distributions handed to both
    // calls.
    proportiebeeld =
        proportieindeling(in, maat.width(), maat.height(), assen, priorbeta, likelihoodbeta, posteriorbeta, font, m);
    letterhoogte = proportiebeeld.th;
    Label29->setText(proportiebeeld.label29);
    Label30->setText(proportiebeeld.label30);
    Label34->setText(proportiebeeld.label34);
    QPainter p(&tekenblad);
    tekenproportiebeeld(p, proportiebeeld, in, assen, priorbeta, likelihoodbeta, posteriorbeta, font, m);
    if (proportiebeeld.grafiek && CheckBox6->isChecked()) {
        // Kept for PaintBox2MouseMove, which needs them to turn a mouse position into a value. The
        // discrete page writes the same two members, so each drawing with sliders sets them again.
        pixelsperwaarde = proportiebeeld.pixelsperwaarde;
        nulpixel = proportiebeeld.nulpixel;
        schuivenbeeld = tekenschuiven(schuifproportielaag, schuifproportiehoog, sleepschuif, assen, pixelsperwaarde,
                                      nulpixel, letterhoogte, tekenblad.width(),
                                      proportiepercentages(priorbeta, posteriorbeta), font, m);
        tekenschuivenbeeld(p, schuivenbeeld, font, m);
    }
}

// The bitmap, labels and scale are up to date when this returns; update() only queues the repaint
// of the box.
void Tbayesform::tekenproportie()
{
    PaintBox2Paint();
    PaintBox2->update();
}

void Tbayesform::RVSpinEdit1Change()
{
    tekenproportie();
}

void Tbayesform::PaintBox2MouseDown(int x)
{
    sleepschuif = kiesschuif(schuifproportielaag, schuifproportiehoog, x);
}

// During a drag the page is redrawn only when sleepnaar reports true. Without one, only the cursor
// changes, and the hand appears just when the sliders are shown.
void Tbayesform::PaintBox2MouseMove(int x)
{
    if (sleepschuif) {
        if (sleepnaar(sleepschuif, x, pixelsperwaarde, nulpixel))
            tekenproportie();
        return;
    }
    if (CheckBox6->isChecked() && kiesschuif(schuifproportielaag, schuifproportiehoog, x))
        PaintBox2->setCursor(Qt::PointingHandCursor);
    else
        PaintBox2->unsetCursor();
}

void Tbayesform::PaintBox2MouseUp()
{
    sleepschuif = nullptr;
}

// Discrete

void Tbayesform::vulgmat()
{
    // Without a bayesverdeling there is nothing to fill. The pm:: is needed because the plain name
    // would find this method, which takes no arguments.
    if (bayesverdeling)
        pm::vulgmat(discreet, *bayesverdeling, ComboBox1->currentIndex());
}

void Tbayesform::vulgmat2()
{
    if (bayesverdeling)
        pm::vulgmat2(discreet, *bayesverdeling, ComboBox2->currentIndex());
}

// Falls back to 0 when no button is checked, which leaves the mouse to the sliders instead of the
// bars.
int Tbayesform::muismodus() const
{
    for (int i = 0; i < 3; ++i)
        if (RadioGroup1items[i]->isChecked())
            return i;
    return 0;
}

void Tbayesform::PaintBox3Paint()
{
    const QSize maat = PaintBox3->size();
    if (maat.isEmpty() || !bayesverdeling)
        return;
    nieuwblad(tekenblad, maat);
    const tapparaatmaat m(&tekenblad);
    const QFont font = blad();
    const int tw = m.breedte(font, QStringLiteral("h")), th = m.hoogte(font);
    const int W = maat.width(), H = maat.height();
    discreetbeeld = discreetindeling(W, H, tw, th, *bayesverdeling);
    schaaly = discreetbeeld.sP;
    nuly = discreetbeeld.onder;
    // The baseline and the slider texts read these; set here as the proportion page would leave
    // them on a box of this size, so they are never 0 or stale.
    assen.verticaal.links = 4 * th;
    // With th = 16 on a box of 600 by 400, links becomes 64, onder 352 and rechts 552.
    // tekendiscreet gets the first and last of these, so they are set before it runs.
    assen.verticaal.onder = H - 3 * th;
    assen.horizontaal.rechts = W - 3 * th;
    letterhoogte = th;
    QPainter p(&tekenblad);
    tekendiscreet(p, discreetbeeld, discreet, *bayesverdeling, muismodus(), assen.verticaal.links,
                  assen.horizontaal.rechts, font, m);
    if (CheckBox4->isChecked()) {
        t_as& h = assen.horizontaal;
        h.minimum = 0;
        h.maximum = 40;
        h.boven = h.onder = discreetbeeld.onder;
        assen.verticaal.boven = discreetbeeld.boven;
        const int xs = discreetbeeld.links + discreetbeeld.w;
        // The value axis runs from 0 to 40 and starts one w to the right of links. With links 64,
        // w 8 and rechts 552, xs is 72 and a unit is 480 / 40 = 12 pixels, which puts 10 at pixel
        // 192. The long double divisor keeps the fraction that an integer division would drop.
        pixelsperwaarde = (discreetbeeld.rechts - xs) / 40.0L;
        nulpixel = xs;
        schuivenbeeld = tekenschuiven(schuifdiscreetlaag, schuifdiscreethoog, sleepschuif, assen, pixelsperwaarde,
                                      nulpixel, letterhoogte, tekenblad.width(), discreetpercentages(*bayesverdeling),
                                      font, m);
        tekenschuivenbeeld(p, schuivenbeeld, font, m);
    }
}

void Tbayesform::tekenen()
{
    PaintBox3Paint();
    PaintBox3->update();
}

// The array is refilled before the drawing, which would otherwise show the previous choice.
void Tbayesform::ComboBox1Change()
{
    vulgmat();
    tekenen();
}

void Tbayesform::ComboBox2Change()
{
    vulgmat2();
    tekenen();
}

// The true goes with ComboBox1 and the prior; UpDown2Click passes false with ComboBox2 for the
// likelihood. UpDown3Click and UpDown4Click divide the work the same way.
void Tbayesform::UpDown1Click(bool rechts)
{
    if (!bayesverdeling)
        return;
    horizontalepijl(discreet, *bayesverdeling, true, ComboBox1->currentIndex(), rechts);
    tekenen();
}

void Tbayesform::UpDown2Click(bool rechts)
{
    if (!bayesverdeling)
        return;
    horizontalepijl(discreet, *bayesverdeling, false, ComboBox2->currentIndex(), rechts);
    tekenen();
}

void Tbayesform::UpDown3Click(bool omhoog)
{
    if (!bayesverdeling)
        return;
    verticalepijl(discreet, *bayesverdeling, true, ComboBox1->currentIndex(), omhoog);
    tekenen();
}

void Tbayesform::UpDown4Click(bool omhoog)
{
    if (!bayesverdeling)
        return;
    verticalepijl(discreet, *bayesverdeling, false, ComboBox2->currentIndex(), omhoog);
    tekenen();
}

// In mode 0 a hidden slider cannot be picked up, because sleepschuif becomes null when CheckBox4
// is off. In the other modes the press only arms the drag; a bar changes at the first move.
void Tbayesform::PaintBox3MouseDown(int x, int)
{
    if (muismodus() == 0) {
        sleepschuif = CheckBox4->isChecked() ? kiesschuif(schuifdiscreetlaag, schuifdiscreethoog, x) : nullptr;
        return;
    }
    sleepvlag1 = true;
}

void Tbayesform::PaintBox3MouseMove(int x, int y)
{
    const int modus = muismodus();
    if (modus == 0) {
        if (sleepschuif) {
            if (sleepnaar(sleepschuif, x, pixelsperwaarde, nulpixel))
                tekenen();
            return;
        }
        if (CheckBox4->isChecked() && kiesschuif(schuifdiscreetlaag, schuifdiscreethoog, x))
            PaintBox3->setCursor(Qt::PointingHandCursor);
        else
            PaintBox3->unsetCursor();
        return;
    }
    if (!sleepvlag1 || !bayesverdeling)
        return;
    QComboBox* lijst = modus == 1 ? ComboBox1 : ComboBox2;
    // Passed on as a variable that staafaanpassen may change: after a drag the list can have to
    // show another shape than the one chosen.
    int vorm = lijst->currentIndex();
    if (!staafaanpassen(discreet, *bayesverdeling, discreetbeeld, modus == 1, vorm, x, y))
        return;
    // The list follows with its signals blocked, so that ComboBox1Change or ComboBox2Change cannot
    // refill the array and overwrite the bar just dragged.
    if (vorm != lijst->currentIndex()) {
        const QSignalBlocker stil(lijst);
        lijst->setCurrentIndex(vorm);
    }
    tekenen();
}

// Clears both kinds of drag whatever the mode, so neither outlives the release if the mode was
// switched in between.
void Tbayesform::PaintBox3MouseUp()
{
    sleepvlag1 = false;
    sleepschuif = nullptr;
}

} // namespace pm
