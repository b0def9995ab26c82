/*
 * Runs the smoking experiment in a window: it builds the controls, passes their values to the
 * model, steps the model and paints three pictures of it. After each step volgendestap asks for
 * repaints, and eventFilter lays each picture out afresh from the model before drawing it, so no
 * picture is kept between paints. The layout that draws the survival chart also places the
 * legend's check boxes on it. Settings reach the model when a control changes, not at the start of
 * a run, and the controls are locked from startsimuleren to stopsimuleren.
 */
#include "experiments/gui/sigaretform.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/assen.h"
#include "core/dialogform.h"
#include "core/format.h"
#include "core/gui/maakwidget.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "games/simvensters.h"
#include "platform/random.h"

namespace pm {

namespace {

// The check box's own part before its text.
int indicatorbreedte(const QCheckBox* c)
{
    // Both metrics are asked of the box's own style, so the legend width reckoned from them
    // follows the boxes as they are drawn. An indicator of 13 pixels and a spacing of 6 give 19.
    const QStyle* stijl = c->style();
    return stijl->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
           stijl->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
}

} // namespace

Tsigaretform::Tsigaretform(QWidget* parent) : tsimframe(simvenster("Tsigaretform"), parent)
{
    setObjectName(QStringLiteral("Tsigaretform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1100, 720);
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("The effect of smoking on life-expectation"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    auto* instellingen = maak<QGroupBox>(hoofdpaneel, "instellingen");
    instellingen->setTitle(QStringLiteral("Settings"));
    auto* il = new QGridLayout(instellingen);
    il->addWidget(new QLabel(QStringLiteral("Number of cigarettes per day"), instellingen), 0, 1, 1, 2);
    for (int g = 0; g < 2; ++g) {
        il->addWidget(new QLabel(g == 0 ? QStringLiteral("Group 1") : QStringLiteral("Group 2"), instellingen), g + 1,
                      0);
        auto* s = spin(instellingen, g == 0 ? "SpinEdit1" : "SpinEdit2", 0, sigaretmaxsigaretten,
                       model.groepen[static_cast<std::size_t>(g)].sigaretten);
        sigaretten[static_cast<std::size_t>(g)] = s;
        il->addWidget(s, g + 1, 1);
        // Radio buttons exclude each other within one parent. Each group gets its own small
        // widget, or a choice for group 2 would clear the choice of group 1.
        auto* keuze = new QWidget(instellingen);
        auto* kl = new QHBoxLayout(keuze);
        kl->setContentsMargins(0, 0, 0, 0);
        for (int k = 0; k < 2; ++k) {
            auto* r = new QRadioButton(k == 0 ? QStringLiteral("Male") : QStringLiteral("Female"), keuze);
            kl->addWidget(r);
            geslacht[static_cast<std::size_t>(2 * g + k)] = r;
        }
        // Two places per group, male first: for group 2 with vrouw set the index is 2 * 1 + 1 = 3.
        geslacht[static_cast<std::size_t>(2 * g + (model.groepen[static_cast<std::size_t>(g)].vrouw ? 1 : 0))]
            ->setChecked(true);
        il->addWidget(keuze, g + 1, 2);
        // Connected after the first values are set, because instellinggewijzigd reads both groups
        // and the legend, and in the first pass the pointers for group 2 are still null. Later, a
        // change of sex toggles two buttons and so calls it twice; it rereads all the controls, so
        // the repeat changes nothing.
        connect(s, &QSpinBox::valueChanged, this, [this] { instellinggewijzigd(); });
        for (int k = 0; k < 2; ++k)
            connect(geslacht[static_cast<std::size_t>(2 * g + k)], &QRadioButton::toggled, this,
                    [this] { instellinggewijzigd(); });
    }
    hoofd->addWidget(instellingen, 1, 0);

    statistiekgroep = maak<QGroupBox>(hoofdpaneel, "statistiekgroep");
    statistiekgroep->setTitle(QStringLiteral("Data analysis"));
    auto* sl = new QVBoxLayout(statistiekgroep);
    statistiek = maak<QWidget>(statistiekgroep, "statistiek");
    // The size is fixed once, from the layout for a model that has not run yet. Later steps
    // repaint inside it and do not resize it.
    statistiek->setFixedSize(statistiekvorm(tapparaatmaat(statistiek)).vak);
    // This is a plain widget with no drawing of its own; the table appears because eventFilter
    // catches its paint events. The same holds for stamblad and overlevingsvak.
    statistiek->installEventFilter(this);
    sl->addWidget(statistiek);
    SpeedButton6 = knop(statistiekgroep, "SpeedButton6");
    SpeedButton6->setText(QStringLiteral("Save"));
    SpeedButton6->setToolTip(QStringLiteral("Save results experiment"));
    SpeedButton6->setEnabled(false);
    sl->addWidget(SpeedButton6, 0, Qt::AlignLeft);
    hoofd->addWidget(statistiekgroep, 1, 1);

    auto* resultaten = maak<QGroupBox>(hoofdpaneel, "resultaten");
    resultaten->setTitle(QStringLiteral("Experimental results"));
    auto* rl = new QVBoxLayout(resultaten);
    stamblad = maak<QWidget>(resultaten, "stamblad");
    // Rows of one and a half text heights: the eleven stems and the two result lines below them
    // need thirty text heights.
    stamblad->setMinimumSize(460, std::max(380, 30 * tapparaatmaat(stamblad).hoogte(stamblad->font())));
    stamblad->installEventFilter(this);
    rl->addWidget(stamblad);
    hoofd->addWidget(resultaten, 2, 0);

    auto* analyse = maak<QGroupBox>(hoofdpaneel, "overleving");
    analyse->setTitle(QStringLiteral("Survival analysis"));
    auto* al = new QVBoxLayout(analyse);
    overlevingsvak = maak<QWidget>(analyse, "overlevingsvak");
    overlevingsvak->setMinimumSize(400, 300);
    overlevingsvak->installEventFilter(this);
    for (int i = 0; i < sigaretlegendaposten; ++i) {
        // The boxes are children of the chart but in no layout; schiklegenda sets their text,
        // place and visibility.
        auto* c = new QCheckBox(overlevingsvak);
        c->setChecked(true); // on the swatch the chart paints below it
        legenda[static_cast<std::size_t>(i)] = c;
        connect(c, &QCheckBox::toggled, this, [this] { overlevingsvak->update(); });
    }
    // A narrow chart puts its legend in two rows, so that the window fits a small screen.
    overlevingsvak->setMinimumWidth(
        std::max(overlevingsvak->minimumWidth(), sigaretlegendabreedte(legenda[0]->font(), indicatorbreedte(legenda[0]),
                                                                       tapparaatmaat(overlevingsvak), 2)));
    al->addWidget(overlevingsvak, 1);
    hoofd->addWidget(analyse, 2, 1);
    hoofd->setRowStretch(2, 1);
    hoofd->setColumnStretch(1, 1);

    connect(SpeedButton6, &QToolButton::clicked, this, [this] { bewaar(); });
    // Comes last, since it goes on to schiklegenda, which needs the chart and all the legend boxes
    // to exist. It also gives the legend its first texts and places.
    instellinggewijzigd();
}

Tsigaretform::~Tsigaretform()
{
    // Timer1 belongs to the base class, which is destroyed after the model here, so it is stopped
    // while the model still exists.
    Timer1->stop();
}

void Tsigaretform::prepareform()
{
    prepareframe();
    stamblad->update();
}

void Tsigaretform::instellinggewijzigd()
{
    // The model keeps the settings its run began with; a change during a run is not copied.
    if (stand.bezig)
        return;
    for (int g = 0; g < 2; ++g) {
        trookgroep& r = model.groepen[static_cast<std::size_t>(g)];
        r.sigaretten = sigaretten[static_cast<std::size_t>(g)]->value();
        // Reading the female button is enough, as the two exclude each other: index 1 for group 1,
        // index 3 for group 2.
        r.vrouw = geslacht[static_cast<std::size_t>(2 * g + 1)]->isChecked();
    }
    schiklegenda();
    overlevingsvak->update();
}

void Tsigaretform::schiklegenda()
{
    // The layout reads which boxes are checked, and the loop then changes only text, place and
    // visibility. None of these toggles a box, so this cannot set itself off again.
    const tsigaretoverlevingsvorm v = overlevingsvorm(tapparaatmaat(overlevingsvak));
    for (int i = 0; i < sigaretlegendaposten; ++i) {
        QCheckBox* c = legenda[static_cast<std::size_t>(i)];
        const tsigaretlegendapost& l = v.legenda[static_cast<std::size_t>(i)];
        c->setText(l.tekst);
        c->setGeometry(l.vak);
        c->setVisible(l.zichtbaar);
    }
}

tsigaretstamvorm Tsigaretform::stamvorm(const ttekstmaat& maat) const
{
    // There is something to show during a run, when records are left from earlier experiments, or
    // when an experiment was broken off partway and persoon is not yet back at 0.
    const bool tonen = stand.bezig || !model.records.empty() || model.persoon != 0;
    return sigaretstamvorm(model, tonen, stamblad->size(), stamblad->font(), maat);
}

tsigaretoverlevingsvorm Tsigaretform::overlevingsvorm(const ttekstmaat& maat) const
{
    std::array<bool, sigaretlegendaposten> aan{};
    for (int i = 0; i < sigaretlegendaposten; ++i)
        aan[static_cast<std::size_t>(i)] = legenda[static_cast<std::size_t>(i)]->isChecked();
    // One row if the whole legend fits the present width, otherwise two boxes to a row. The
    // constructor's minimum width is reckoned for two to a row, so that the narrower form has
    // room.
    const bool eenrij = overlevingsvak->width() >=
                        sigaretlegendabreedte(legenda[0]->font(), indicatorbreedte(legenda[0]), maat);
    return sigaretoverlevingsvorm(model, aan, overlevingsvak->size(), asfont(), legenda[0]->font(), maat,
                                  eenrij ? sigaretlegendaposten : 2);
}

tsigaretstatistiekvorm Tsigaretform::statistiekvorm(const ttekstmaat& maat) const
{
    return sigaretstatistiekvorm(model, statistiek->font(), maat);
}

bool Tsigaretform::startsimuleren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{sigaretten[0], sigaretten[1], geslacht[0], geslacht[1],
                                                      geslacht[2], geslacht[3]})
        w->setEnabled(false);
    SpeedButton6->setEnabled(false);
    zaaiuitklok();
    // The settings are not read here: instellinggewijzigd has copied each change already, and the
    // controls are disabled by now.
    model.start();
    schrijfstatistiek();
    stamblad->update();
    return true; // the frame then applies the speed and makes the first step
}

void Tsigaretform::stopsimuleren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{sigaretten[0], sigaretten[1], geslacht[0], geslacht[1],
                                                      geslacht[2], geslacht[3]})
        w->setEnabled(true);
    // Ten records are the least that can be saved: with 9 the button stays disabled. The run may
    // have been stopped at any point, so this is decided anew each time.
    SpeedButton6->setEnabled(model.records.size() >= 10);
    stamblad->update();
}

void Tsigaretform::volgendestap(bool)
{
    // At speed 0 one call advances the experiment by a single step, and persoonstap returns true
    // when that step completes it; the title is then updated and the run interrupted. At other
    // speeds each call completes an experiment and the run goes on.
    if (stand.snelheid == 0) {
        if (model.persoonstap(programRandom())) {
            naexperiment();
            onderbreken(1);
        }
    } else {
        model.heelexperiment(programRandom());
        naexperiment();
    }
    schrijfstatistiek();
    stamblad->update();
}

void Tsigaretform::naexperiment()
{
    statistiekgroep->setTitle(format(QStringLiteral("Statistics: Number of simulations %d"), {model.experiment}));
}

void Tsigaretform::Timer1Timer()
{
    experimenttik(model.experimentklaar());
}

void Tsigaretform::onderbrbuttonClick()
{
    // The frame's own handling of the button follows only if experimentvolgende returns false. The
    // function passed along sets persoon back to 0, so that the next experiment begins with its
    // first person.
    if (!experimentvolgende(model.experimentklaar(), [this] { model.persoon = 0; }))
        tsimframe::onderbrbuttonClick();
}

void Tsigaretform::schrijfstatistiek()
{
    // Only asks for a repaint; the figures are worked out from the model when the paint event
    // arrives.
    statistiek->update();
}

void Tsigaretform::bewaar()
{
    // The same limit as in stopsimuleren, kept here too because bewaar is public and can be called
    // without the button.
    if (model.records.size() < 10)
        return;
    if (melding(QStringLiteral("Simulation finished. Save the results?"), QString(), mtInformation, mbYes | mbNo) !=
        mrYes)
        return;
    bewaarresultaten(QStringLiteral("SMOKE"), [this] { return model.maaksetup(); });
}

bool Tsigaretform::eventFilter(QObject* object, QEvent* event)
{
    // Painting on another widget is allowed here because its paint event is being delivered at
    // this moment. The cast holds, as the object has just been compared with three known widgets.
    if (event->type() == QEvent::Paint && (object == stamblad || object == overlevingsvak || object == statistiek)) {
        auto* vak = static_cast<QWidget*>(object);
        QPainter p(vak);
        const tapparaatmaat maat(vak);
        if (object == stamblad) {
            tekensigaretstam(p, stamvorm(maat), stamblad->font());
        } else if (object == statistiek) {
            tekensigaretstatistiek(p, statistiekvorm(maat), statistiek->font(), palette().color(QPalette::Window));
        } else {
            tsigaretoverlevingsvorm v = overlevingsvorm(maat);
            tekensigaretoverleving(p, v);
        }
        // The event ends here, so the widget's own paint handler does not run. The legend boxes
        // are child widgets with paint events of their own and come out on top of the chart.
        return true;
    }
    // A new width can move the legend between one row and two. The event is passed on afterwards,
    // unlike a paint event.
    if (event->type() == QEvent::Resize && object == overlevingsvak)
        schiklegenda();
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tsigaretform::infohints()
{
    // The last hint has no widget but a fixed point to appear at; the first has neither.
    return {
        {QStringLiteral("People who smoke tend to die sooner.\nWe start with two groups of young people aged 15, and "
                        "simulate the ages at which they will die."),
         nullptr, std::nullopt, false},
        {QStringLiteral(
             "Survey of the ages of dying with a stem and leaf plot.\nBefore the line are the decades.\nA red "
             "box means that the person's death was smoking-related."),
         stamblad, std::nullopt, false},
        {QStringLiteral("Survival graphs to compare the theoretical life expectancy of smokers and non-smokers."),
         overlevingsvak, std::nullopt, false},
        {QStringLiteral("Results of all of the simulations together."), nullptr, QPoint(700, 140), true}};
}

} // namespace pm
