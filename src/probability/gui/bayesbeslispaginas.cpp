// The two decision pages of the Bayes window and the classical panel.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <cmath>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/tekstmaat.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/bayesvlak.h"

namespace pm {

namespace {

const QString probleem1 = QStringLiteral(
    "A paint factory produces liter cans of paint.\r\n"
    "The a priori distribution is a exponential. On the x-axis is the deficit. The factory made a number of "
    "observations. These observations are normally distributed. The closure of the factory costs a great deal "
    "of money.\r\n"
    "However, a shortage of paint in the cans also costs money. The greater the deficit the higher the costs "
    "(quadratic).");
const QString probleem2 = QStringLiteral("Same factory, but now with the costs for too much paint added.");

bool binnen(QPoint handvat, int x, int y)
{
    // Strictly less than 5, so a handle catches the pointer up to 4 pixels away in either
    // direction.
    return std::abs(x - handvat.x()) < 5 && std::abs(y - handvat.y()) < 5;
}

} // namespace

void Tbayesform::zetletterhoogte()
{
    // Measured once, with 0 meaning not yet. The measure is taken on tekenblad, so callers run
    // nieuwblad first.
    if (letterhoogte == 0)
        letterhoogte = tapparaatmaat(&tekenblad).hoogte(QFont());
}

// Decide under uncertainty

void Tbayesform::PaintBox1Paint()
{
    // Draws into tekenblad and leaves in beslisbeeld the pixel positions and scales that the mouse
    // handlers use. Page 3 is the one this box belongs to.
    if (!voorbereid || PageControl1->currentIndex() != 3)
        return;
    const QSize maat = PaintBox1->size();
    if (maat.isEmpty())
        return;
    nieuwblad(tekenblad, maat);
    zetletterhoogte();
    tbeslismodel m;
    m.m = RVSpinEditprior->value();
    m.n = RVSpinEditnumberdata->value();
    m.sigma = RVSpinEditsigma->value();
    m.a = RVSpinEdit10->value();
    // The two-sided page writes the same prior, so it is set again for every drawing.
    priorexponentieel1.reeel1 = m.lambda();
    long double xgem = RVSpinEditgem->value();
    // A mean of 0.5 is put back to 0.3 in the box itself, then read again, so the drawing and the
    // box agree on one value.
    if (xgem > 0.3L || xgem < -0.3L) {
        // Its change event must not start this drawing again.
        schrijftgemiddelde_ = true;
        RVSpinEditgem->setValue(xgem > 0 ? 0.3L : -0.3L);
        schrijftgemiddelde_ = false;
        xgem = RVSpinEditgem->value();
    }
    // The two pages share the table; one filled by the other page is stale here.
    if (herberekenen || verliezenpagina != 3) {
        // The mean does not set herberekenen, so dragging it redraws with the table already there.
        // The pm:: is needed because the member of the same name hides the function.
        verwachteverliezen = pm::verwachteverliezen(m);
        verliezenpagina = 3;
        ++herberekeningen;
        herberekenen = false;
    }
    tbeslisinvoer in;
    in.xgem = xgem;
    in.kosten = CheckBox2->isChecked();
    in.stap = stapbeslis;
    in.gemtekst = RVSpinEditgem->text();
    QPainter p(&tekenblad);
    beslisbeeld = pm::tekenbeslis(p, maat.width(), maat.height(), letterhoogte, m, in, verwachteverliezen, assen,
                                  likelihoodnormaal, QFont(), tapparaatmaat(&tekenblad));
    ++beslistekeningen;
    Label25->setText(beslisbeeld.label);
}

void Tbayesform::tekenbeslis()
{
    // Draws at once instead of waiting for a paint event, so beslisbeeld is up to date for the
    // next mouse event; update only schedules the repaint.
    PaintBox1Paint();
    PaintBox1->update();
}

void Tbayesform::RVSpinEditpriorChange()
{
    if (!aangemaakt)
        return;
    // The model has changed, so the table of losses must be made anew before drawing.
    herberekenen = true;
    tekenbeslis();
}

void Tbayesform::RVSpinEditgemChange()
{
    // The flag is up while PaintBox1Paint corrects the mean, which would otherwise call itself
    // through this event.
    if (aangemaakt && !schrijftgemiddelde_)
        tekenbeslis();
}

void Tbayesform::CheckBox2Click()
{
    tekenbeslis();
    const bool aan = CheckBox2->isChecked();
    Label25->setVisible(aan);
    GroupBox9->setVisible(aan);
    GroupBox7->setVisible(aan);
}

void Tbayesform::PaintBox1MouseDown(int x, int y)
{
    // The mean line can be gripped in the upper half only and goes before the handle, so a press
    // starts one drag at most. The handle counts only while the costs are shown.
    if (std::abs(x - beslisbeeld.xgemiddeldepixel) < 10 && y < PaintBox1->height() / 2)
        sleepvlag1 = true;
    else if (CheckBox2->isChecked() && binnen(beslisbeeld.handvat1, x, y))
        sleepvlag2 = true;
}

void Tbayesform::PaintBox1MouseMove(int x, int y)
{
    if (sleepvlag1) {
        // A linear map from pixel to value. Going past 0.3 is allowed here, since the drawing
        // pulls the value back.
        RVSpinEditgem->setValue(x * beslisbeeld.waardeperpixel + beslisbeeld.waardebijpixelnul);
        return;
    }
    if (sleepvlag2) {
        const long double v = y * beslisbeeld.verliesperpixel + beslisbeeld.verliesbijpixelnul;
        // Turns the height of the pointer into a loss and that into a whole number: v = -0.36
        // gives 0.36 / 0.0036 = 100.
        const long double a = std::nearbyint(-(v / 0.0036L));
        // The smallest value a drag can set is 2. Comparing with the present value avoids a new
        // table for each mouse move that rounds to the same number.
        if (a > 1 && a != RVSpinEdit10->value())
            RVSpinEdit10->setValue(a); // its change event recomputes and draws
        return;
    }
    // The same test as in PaintBox1MouseDown, so the hand appears just where a press would grip;
    // change the two together.
    const bool greep = (std::abs(x - beslisbeeld.xgemiddeldepixel) < 10 && y < PaintBox1->height() / 2) ||
                       (CheckBox2->isChecked() && binnen(beslisbeeld.handvat1, x, y));
    if (greep)
        PaintBox1->setCursor(Qt::PointingHandCursor);
    else
        PaintBox1->unsetCursor();
}

void Tbayesform::PaintBox1MouseUp()
{
    sleepvlag1 = sleepvlag2 = false;
}

void Tbayesform::Button1Click()
{
    shintalgemeen->toon(probleem1, QPoint(350, 350));
}

// Two sided

void Tbayesform::PaintBox6Paint()
{
    // Draws the two-sided page in the same steps as PaintBox1Paint and then the classical panel,
    // which depends on its results.
    if (!voorbereid)
        return;
    const QSize maat = PaintBox6->size();
    if (maat.isEmpty())
        return;
    nieuwblad(tekenblad, maat);
    zetletterhoogte();
    ttweezijdigmodel m;
    m.m1 = RVSpinEditprior1->value();
    m.m2 = RVSpinEditprior2->value();
    m.n = RVSpinEditnumberdata2->value();
    m.sigma = RVSpinEditsigma2->value();
    m.aL = RVSpinEdit18->value();
    m.aR = RVSpinEdit15->value();
    m.C = RVSpinEdit16->value();
    // The priors are crossed: the first takes its parameter from m2, the second from m1.
    priorexponentieel1.reeel1 = 1 / m.m2;
    priorexponentieel2.reeel1 = 1 / m.m1;
    long double xgem = RVSpinEditgem2->value();
    if (xgem > 0.3L || xgem < -0.3L) {
        schrijftgemiddelde_ = true;
        RVSpinEditgem2->setValue(xgem > 0 ? 0.3L : -0.3L);
        schrijftgemiddelde_ = false;
        xgem = RVSpinEditgem2->value();
    }
    // The table may hold the losses of the other page, which shares it, so the page number is
    // checked besides the flag.
    if (herberekenen || verliezenpagina != 4) {
        verwachteverliezen = verwachteverliezen2(m);
        verliezenpagina = 4;
        ++herberekeningen;
        herberekenen = false;
        // The limits follow from the table and are kept with it; a redraw for a new mean alone
        // uses them again.
        grenzen = kritiekegrenzen(verwachteverliezen, m.C, m.se());
    }
    tbeslisinvoer in;
    in.xgem = xgem;
    in.kosten = CheckBox3->isChecked();
    in.stap = stapbeslis2;
    in.gemtekst = RVSpinEditgem2->text();
    {
        // The block ends this painter before the classical panel is drawn.
        QPainter p(&tekenblad);
        beslisbeeld2 = pm::tekenbeslis2(p, maat.width(), maat.height(), letterhoogte, m, in, verwachteverliezen, assen,
                                        likelihoodnormaal, QFont(), tapparaatmaat(&tekenblad));
    }
    ++beslistekeningen;
    Label15->setText(beslisbeeld2.label);
    // The panel shows the same mean and limits, so each drawing of this page renews it as well.
    PaintBox7Paint();
    PaintBox7->update();
}

void Tbayesform::PaintBox7Paint()
{
    // Uses grenzen as PaintBox6Paint left it and computes no limits itself. It has its own sheet
    // and axes, so the main drawing stays intact.
    const QSize maat = PaintBox7->size();
    if (!voorbereid || maat.isEmpty())
        return;
    nieuwblad(tekenblad2, maat);
    QPainter p(&tekenblad2);
    klassiekbeeld = pm::tekenklassiek(p, maat.width(), maat.height(), grenzen, RVSpinEditgem2->value(), assen2,
                                      likelihoodnormaal, QFont(), tapparaatmaat(&tekenblad2));
}

void Tbayesform::tekenbeslis2()
{
    PaintBox6Paint();
    PaintBox6->update();
}

void Tbayesform::RVSpinEditprior1Change()
{
    herberekenen = true;
    tekenbeslis2();
}

void Tbayesform::RVSpinEdit16Change()
{
    // C also goes into kritiekegrenzen, which runs only together with the table, so the flag is
    // needed here too.
    herberekenen = true;
    tekenbeslis2();
}

void Tbayesform::RVSpinEditgem2Change()
{
    if (aangemaakt && !schrijftgemiddelde_)
        tekenbeslis2();
}

void Tbayesform::CheckBox3Click()
{
    const bool aan = CheckBox3->isChecked();
    Label15->setVisible(aan);
    tekenbeslis2();
    GroupBox12->setVisible(aan);
    GroupBox13->setVisible(aan);
}

void Tbayesform::PaintBox6MouseDown(int x, int y)
{
    const bool kosten = CheckBox3->isChecked();
    // The first hit wins: mean line, first handle, second handle, then the level line to the right
    // of x2. The flags are shared with the other decision page.
    if (std::abs(x - beslisbeeld2.xgemiddeldepixel) < 10 && y < PaintBox6->height() / 2)
        sleepvlag1 = true;
    else if (kosten && binnen(beslisbeeld2.handvat1, x, y))
        sleepvlag2 = true;
    else if (kosten && binnen(beslisbeeld2.handvat2, x, y))
        sleepvlag3 = true;
    else if (kosten && x > beslisbeeld2.x2 && std::abs(y - beslisbeeld2.stilleggenpixel) < 5)
        sleepvlag4 = true;
}

void Tbayesform::PaintBox6MouseMove(int x, int y)
{
    // The loss at the pointer's height, used by the three cost drags below.
    const long double v = y * beslisbeeld2.verliesperpixel + beslisbeeld2.verliesbijpixelnul;
    if (sleepvlag1) {
        RVSpinEditgem2->setValue(x * beslisbeeld2.waardeperpixel + beslisbeeld2.waardebijpixelnul);
        return;
    }
    if (sleepvlag2) {
        // The first handle sets aR in steps of 0.01: v = -0.5 gives 50.
        const long double a = std::nearbyint(-(v / 0.01L));
        if (a > 1 && a != RVSpinEdit15->value())
            RVSpinEdit15->setValue(a);
        return;
    }
    if (sleepvlag3) {
        // The second handle sets aL in steps of 0.1, so the same v = -0.5 gives 5.
        const long double a = std::nearbyint(-(v / 0.1L));
        if (a > 1 && a != RVSpinEdit18->value())
            RVSpinEdit18->setValue(a);
        return;
    }
    if (sleepvlag4) {
        // Rounds C to two decimals: v = -0.237 becomes 24 / 100 = 0.24. The test below keeps it
        // above zero, so 0.01 is the lowest a drag reaches.
        const long double c = std::nearbyint(-v * 100) / 100;
        if (c > 0 && c != RVSpinEdit16->value())
            RVSpinEdit16->setValue(c);
        return;
    }
    const bool kosten = CheckBox3->isChecked();
    // Repeats the conditions of PaintBox6MouseDown for the cursor; a new handle has to be added in
    // both.
    const bool greep = (std::abs(x - beslisbeeld2.xgemiddeldepixel) < 10 && y < PaintBox6->height() / 2) ||
                       (kosten && (binnen(beslisbeeld2.handvat1, x, y) || binnen(beslisbeeld2.handvat2, x, y) ||
                                   (x > beslisbeeld2.x2 && std::abs(y - beslisbeeld2.stilleggenpixel) < 5)));
    if (greep)
        PaintBox6->setCursor(Qt::PointingHandCursor);
    else
        PaintBox6->unsetCursor();
}

void Tbayesform::PaintBox6MouseUp()
{
    // Clears all four flags, whichever drag was going on, so that the next move only sets the
    // cursor.
    sleepvlag1 = sleepvlag2 = sleepvlag3 = sleepvlag4 = false;
}

void Tbayesform::Button2Click()
{
    shintalgemeen->toon(probleem2, QPoint(350, 350));
}

} // namespace pm
