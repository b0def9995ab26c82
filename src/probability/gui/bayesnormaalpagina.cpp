// The normal-model page of the Bayes window: its controls, the repaint, the handles and the
// construction step drawn over the page.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/formuletekst.h"
#include "core/gui/kansedit.h"
#include "core/tekstmaat.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/bayesvlak.h"

namespace pm {

namespace {

// Builds the normal page, collects its controls into one tnormaalmodel and draws that model into
// the shared bitmap tekenblad. A change goes through tekennormaal, which drops the construction
// overlay and redraws; dragging a handle writes two edits and then takes the same path. A
// construction step leaves the bitmap alone: it sets extrastap, and the opverf callback paints
// over the picture. Each drawing leaves normaalbeeld behind, and the overlay and the mouse
// handlers take handle positions and scales from it, so they depend on a drawing having run first.
constexpr int normaalpagina = 5;

// The caption of the non-informative prior.
class tpriorformule : public QWidget {
public:
    // The fixed size is needed because a plain QWidget offers the layout no size hint of its own.
    explicit tpriorformule(QWidget* ouder) : QWidget(ouder) { setFixedSize(130, 22); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        int xuit = 0;
        tekenformule(0, 0, p, xuit, QStringLiteral("p({\\mu },{\\sigma })~ 1/{\\sigma } "));
    }
};

// The comparison is strict, so the target is a 9 by 9 pixel square: for a handle at x = 100, 96 to
// 104 hit and 95 and 105 miss.
bool binnen(QPoint handvat, int x, int y)
{
    return std::abs(x - handvat.x()) < 5 && std::abs(y - handvat.y()) < 5;
}

} // namespace

// TabSheet5 must exist already. Has to run before maakstapknoppen, which puts its row of buttons
// in the GroupBox17 left empty here.
void Tbayesform::maaknormaalpagina()
{
    normaalrasters = std::make_unique<tnormaalrasters>();
    auto* l = paginarij(TabSheet5);
    PaintBox9 = new tbayesvlak(tekenblad, TabSheet5);
    l->addWidget(PaintBox9, 1);
    auto* v = zijpaneel(TabSheet5, l, 205);
    QWidget* paneel = v->parentWidget();
    const QString mu(QChar(0x03BC)), sigma(QChar(0x03C3));

    GroupBox14 = groep(paneel, QString(), v);
    auto* d = new QFormLayout(GroupBox14);
    RVSpinEdit7 = spin(GroupBox14, nullptr, 1, 1000, 1, 0, 6);
    RVSpinEdit8 = spin(GroupBox14, nullptr, 0, 1000, 0.01L, 5, 38);
    RVSpinEdit4 = spin(GroupBox14, nullptr, 0.001L, 1000, 0.025L, 3, 4);
    PaintBox8 = new txstreep(GroupBox14);
    d->addRow(QStringLiteral("n"), RVSpinEdit7);
    d->addRow(PaintBox8, RVSpinEdit8);
    d->addRow(QStringLiteral("S"), RVSpinEdit4);

    GroupBox18 = groep(paneel, QString(), v);
    auto* pr = new QFormLayout(GroupBox18);
    // Radio buttons with the same parent exclude each other, so each pair on this page gets its
    // own group box as parent: 5 with 6, 3 with 4, 1 with 2.
    RadioButton5 = new QRadioButton(GroupBox18);
    RadioButton5->setChecked(true);
    PaintBox10 = new tpriorformule(GroupBox18);
    RadioButton6 = new QRadioButton(GroupBox18);
    RVSpinEdit11 = spin(GroupBox18, nullptr, 1, 1000, 1, 0, 6);
    RVSpinEdit9 = spin(GroupBox18, nullptr, 0.001L, 42, 1, 3, 40);
    RVSpinEdit3 = spin(GroupBox18, nullptr, 0, 1000, 1, 3, 6);
    pr->addRow(RadioButton5);
    pr->addRow(PaintBox10);
    pr->addRow(RadioButton6);
    pr->addRow(QStringLiteral("n"), RVSpinEdit11);
    pr->addRow(mu, RVSpinEdit9);
    pr->addRow(sigma, RVSpinEdit3);

    GroupBox16 = groep(paneel, QString(), v);
    auto* kijk = new QVBoxLayout(GroupBox16);
    const char* const items[] = {"Prior", "Likelihood", "Posterior"};
    for (int i = 0; i < 3; ++i) {
        // The index is a contract with normaalmodel, which reads 0 as prior, 1 as likelihood and 2
        // as posterior.
        LMDCheckGroup1items[i] = new QCheckBox(QString::fromLatin1(items[i]), GroupBox16);
        kijk->addWidget(LMDCheckGroup1items[i]);
    }
    GroupBox19 = groep(paneel, QString(), v);
    auto* as = new QHBoxLayout(GroupBox19);
    RadioButton3 = new QRadioButton(sigma, GroupBox19);
    RadioButton3->setChecked(true);
    RadioButton4 = new QRadioButton(GroupBox19);
    as->addWidget(RadioButton3);
    as->addWidget(RadioButton4);
    GroupBox15 = groep(paneel, QString(), v);
    auto* marg = new QVBoxLayout(GroupBox15);
    auto* keuze = new QHBoxLayout;
    RadioButton1 = new QRadioButton(mu, GroupBox15);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(sigma, GroupBox15);
    keuze->addWidget(RadioButton1);
    keuze->addWidget(RadioButton2);
    marg->addLayout(keuze);
    GroupBox17 = groep(GroupBox15, QString(), marg);
    v->addStretch();

    PaintBox9->teken = [this] { PaintBox9Paint(); };
    PaintBox9->opverf = [this](QPainter& p) {
        // At rest extrastap is -1 and nothing is laid over the bitmap. The pm:: is required:
        // inside the class the method of the same name hides the free function.
        if (extrastap >= 0)
            pm::tekennormaalextra(p, normaalbeeld, *normaalrasters, extrastap, extramu);
    };
    PaintBox9->druk = linkerknop([this](int x, int y) { PaintBox9MouseDown(x, y); });
    PaintBox9->beweeg = opmuispunt([this](int x, int y) { PaintBox9MouseMove(x, y); });
    PaintBox9->los = linkerknop([this](int, int) { PaintBox9MouseUp(); });
    for (tkansedit* e : {RVSpinEdit9, RVSpinEdit3, RVSpinEdit7, RVSpinEdit11, RVSpinEdit8, RVSpinEdit4})
        connect(e, &tkansedit::valueChanged, this, &Tbayesform::tekennormaal);
    for (QCheckBox* c : LMDCheckGroup1items)
        connect(c, &QCheckBox::clicked, this, &Tbayesform::tekennormaal);
    // clicked does not fire on setChecked, and a switch gives one redraw; toggled would give two,
    // one for each button of the pair. RadioButton1 and RadioButton2 are not in the list because
    // tekennormaalextra reads that choice at each step.
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        connect(r, &QRadioButton::clicked, this, &Tbayesform::tekennormaal);
}

// Reads the controls afresh on each call and keeps no copy, so a drawing follows whatever the
// edits hold at that moment.
tnormaalmodel Tbayesform::normaalmodel() const
{
    tnormaalmodel in;
    in.xgem = RVSpinEdit8->value();
    in.S = RVSpinEdit4->value();
    // Rounds before the cast, which would otherwise cut a value such as 5.9999 down to 5.
    in.n = static_cast<std::int32_t>(std::nearbyint(RVSpinEdit7->value()));
    in.informatief = RadioButton6->isChecked();
    in.m = RVSpinEdit9->value();
    in.s = RVSpinEdit3->value();
    in.k = static_cast<std::int32_t>(std::nearbyint(RVSpinEdit11->value()));
    in.logas = RadioButton4->isChecked();
    in.prior = LMDCheckGroup1items[0]->isChecked();
    in.likelihood = LMDCheckGroup1items[1]->isChecked();
    in.posterior = LMDCheckGroup1items[2]->isChecked();
    return in;
}

// Draws the page into the bitmap; a drawing removes the construction's overlay.
void Tbayesform::PaintBox9Paint()
{
    // The other pages draw into tekenblad too, so drawing while another page is in front would
    // replace its picture.
    if (!voorbereid || PageControl1->currentIndex() != normaalpagina)
        return;
    const QSize maat = PaintBox9->size();
    if (maat.isEmpty())
        return;
    // The overlay's own paints show the picture it was drawn on.
    if (extrastap >= 0 && tekenblad.size() == maat)
        return;
    // With a step showing, this is reached only when the bitmap no longer has the box's size, as
    // after a resize from 600 to 640 wide. The overlay goes because the picture beneath it is
    // replaced; a run's next step sets it again.
    extrastap = -1;
    nieuwblad(tekenblad, maat);
    const tapparaatmaat maatvan(&tekenblad);
    letterhoogte = maatvan.hoogte(QFont());
    QPainter p(&tekenblad);
    normaalbeeld = pm::tekennormaal(p, maat.width(), maat.height(), letterhoogte, normaalmodel(), *normaalrasters,
                                    assen, assen2, assen3, studentverdeling, QFont(), maatvan);
    ++normaaltekeningen;
}

// extrastap has to be cleared before the call: with a step showing and the size unchanged,
// PaintBox9Paint would return early and leave the old picture.
void Tbayesform::tekennormaal()
{
    extrastap = -1;
    PaintBox9Paint();
    PaintBox9->update();
}

// Only records the step and asks for a repaint. extramu is sampled here, so a switch between mu
// and sigma during a run shows from the next step.
void Tbayesform::tekennormaalextra(std::int32_t k)
{
    extrastap = k;
    extramu = RadioButton1->isChecked();
    PaintBox9->update();
}

// Handle 1 moves the data pair and handle 2 the prior pair. Where the two overlap, handle 1 wins
// because it is tested first.
void Tbayesform::PaintBox9MouseDown(int x, int y)
{
    if (binnen(normaalbeeld.handvat1, x, y))
        sleepvlag2 = true;
    else if (binnen(normaalbeeld.handvat2, x, y))
        sleepvlag3 = true;
}

void Tbayesform::PaintBox9MouseMove(int x, int y)
{
    if (!sleepvlag2 && !sleepvlag3) {
        if (binnen(normaalbeeld.handvat1, x, y) || binnen(normaalbeeld.handvat2, x, y))
            PaintBox9->setCursor(Qt::PointingHandCursor);
        else
            PaintBox9->unsetCursor();
        return;
    }
    // Outside the plot the edits keep their last values, but the drag flag stays set, so the drag
    // goes on when the mouse returns.
    if (!normaalbeeld.binnenplot(x, y))
        return;
    const long double mu = normaalbeeld.mu(x);
    const long double v = normaalbeeld.v(y);
    // With RadioButton4 the vertical axis is logarithmic, so the edit needs the exponential: v = 0
    // gives 1 and v = 0.693 gives about 2.
    const long double w = RadioButton4->isChecked() ? std::exp(v) : v;
    tkansedit* const gem = sleepvlag2 ? RVSpinEdit8 : RVSpinEdit9;
    tkansedit* const sd = sleepvlag2 ? RVSpinEdit4 : RVSpinEdit3;
    {
        // One repaint for the pair, not one for each.
        const QSignalBlocker a(gem), b(sd);
        gem->setValue(mu);
        sd->setValue(w);
    }
    // The blocked signals started no drawing, so it is asked for here, after both values are in.
    // It reads the edits back, so the handle lands where they ended up.
    tekennormaal();
}

void Tbayesform::PaintBox9MouseUp()
{
    sleepvlag2 = sleepvlag3 = false;
}

} // namespace pm
