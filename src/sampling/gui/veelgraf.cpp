/*
 * Runs the window that draws sample after sample from one variable of a data set, with the
 * population above and the sample below. The model holds the state of the run, and the handlers
 * pass a click or tick to it and then copy its state to the buttons and Qt timers. In the other
 * direction the model calls back to have the sample or its falling dots drawn. A variable needs
 * its classes through nieuwevariabele before there is a sample to show. Sampling works on the
 * selection of the data set, so code that counts its cases restores that selection first, and so
 * does closing the run.
 */
#include "sampling/gui/veelgraf.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/binstream.h"
#include "sampling/gui/steekproeven2.h"
#include "core/gui/modaal.h"
#include "core/datasetwissel.h"

namespace pm {

// Gives the variable's classes in a form for this window, without touching its own. The variable
// is updated first, because regel turns its number of valid values into the number of classes. The
// copy points back to v without owning it, so v must outlive it.
std::unique_ptr<tindeling> dansindeling(tsetup& set, tvariabele& v, std::int32_t (*regel)(std::int32_t))
{
    set.bijwerkenvariabele(v);
    auto ind = tindeling::createcopy(v.indeling());
    ind->eigenaar = &v;
    zetdansklassen(*ind, regel(v.aantalgeldig));
    return ind;
}

Tveelgrafform::Tveelgrafform(QWidget* parent) : Tdansform(parent, "veelgrafform"), model(dansgeheugenlengte())
{
    Button1 = maak<QPushButton>(Panel2, "Button1");
    Speedbutton1 = maak<QPushButton>(Panel2, "Speedbutton1");
    Button5 = maak<QPushButton>(Panel2, "Button5");
    for (QPushButton* b : {Button1, Speedbutton1, Button5})
        balk->addWidget(b);
    maakgereedschap({QStringLiteral("Open file and select variable"), QStringLiteral("Output"), QStringLiteral("Word"),
                     QStringLiteral("Help"), QStringLiteral("Close")},
                    "helpbtn", "okbtn", helpcontext, helpbtn, okbtn);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    GroupBox1 = maak<QGroupBox>(this, "GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    CheckBox2 = maak<QCheckBox>(GroupBox1, "CheckBox2");
    CheckBox3 = maak<QCheckBox>(GroupBox1, "CheckBox3");
    g1->addWidget(CheckBox2);
    g1->addWidget(CheckBox3);
    GroupBox2 = maak<QGroupBox>(this, "GroupBox2");
    auto* g2 = new QVBoxLayout(GroupBox2);
    Label2 = maak<QLabel>(GroupBox2, "Label2");
    LMDSpinEdit2 = maak<QSpinBox>(GroupBox2, "LMDSpinEdit2");
    LMDSpinEdit2->setRange(5, 10000);
    LMDSpinEdit2->setValue(30);
    CheckBox4 = maak<QCheckBox>(GroupBox2, "CheckBox4");
    CheckBox5 = maak<QCheckBox>(GroupBox2, "CheckBox5");
    CheckBox6 = maak<QCheckBox>(GroupBox2, "CheckBox6");
    // The list type is written out because the pointers differ in type, and a plain braced list
    // would not compile.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, LMDSpinEdit2, CheckBox4, CheckBox5, CheckBox6})
        g2->addWidget(w);
    CheckBox1 = maak<QCheckBox>(this, "CheckBox1");
    links->addWidget(GroupBox1);
    links->addWidget(GroupBox2);
    links->addWidget(CheckBox1);
    links->addStretch(1);
    midden->addLayout(links);
    auto* vakken = new QVBoxLayout;
    PaintBox1 = maak<tdansvak>(this, "PaintBox1");
    PaintBox2 = maak<tdansvak>(this, "PaintBox2");
    for (tdansvak* v : {PaintBox1, PaintBox2}) {
        v->setMinimumSize(300, 150);
        v->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        vakken->addWidget(v, 1);
    }
    midden->addLayout(vakken, 1);
    hoofd->addLayout(midden, 1);

    // None of the timers starts here; pastimerstoe starts and stops them from the model's flags.
    // pauzetimer fires once for each pause, the other two repeat.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    pauzetimer = new QTimer(this);
    pauzetimer->setSingleShot(true);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Speedbutton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // clicked is sent for the user's clicks and not for setChecked, so the code can set the boxes
    // without entering CheckBoxClick.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(pauzetimer, &QTimer::timeout, this, [this] { pauzetimerTimer(); });
    // Both pictures use the same tekening, so the sample is drawn again after the population.
    PaintBox1->opnieuw = [this] {
        tekenverdeling();
        tekensample();
    };
    PaintBox2->opnieuw = [this] {
        // The flag is set before drawing, so that the sample is shown whole again in the new
        // picture.
        model.nieuwesteekproef = true;
        tekensample();
    };

    // The model calls these two while a run goes on. They hold a bare this, which is why the
    // destructor takes them away.
    model.tekensample = [this] { tekensample(); };
    model.tekenval = [this](std::int32_t van) {
        // The landed dots stay on the picture; the falling ones go over a copy of it.
        tekengeland(steekproefbeeld_, model, van);
        PaintBox2->beeld = metvallendedots(steekproefbeeld_, model, tekening);
        PaintBox2->update();
    };
    // Comes after all widgets and connections, since it fills in the texts and reads every check
    // box and the sample size.
    FormCreate();
    resize(980, 680);
}

Tveelgrafform::~Tveelgrafform()
{
    // The callbacks go first, so that closing the run cannot draw in a window that is being taken
    // down. FormClose is called here because virtual calls still reach this class; in the base
    // destructor they no longer would.
    model.tekensample = nullptr;
    model.tekenval = nullptr;
    FormClose();
}

void Tveelgrafform::FormCreate()
{
    setWindowTitle(QStringLiteral("Dancing samples"));
    Button1->setText(QStringLiteral("Variable"));
    Speedbutton1->setText(QStringLiteral("Classes"));
    Button5->setText(QStringLiteral("Divide"));
    toonButton->setText(QStringLiteral("Show file"));
    GroupBox1->setTitle(QStringLiteral("Population"));
    CheckBox2->setText(QStringLiteral("Bar chart"));
    CheckBox3->setText(QStringLiteral("Boxplot"));
    GroupBox2->setTitle(QStringLiteral("Sample"));
    Label2->setText(QStringLiteral("Sample size"));
    CheckBox4->setText(QStringLiteral("Bar chart"));
    CheckBox5->setText(QStringLiteral("Boxplot"));
    CheckBox6->setText(QStringLiteral("Dotplot"));
    CheckBox1->setText(QStringLiteral("Show memory"));
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox4->setChecked(false);
    CheckBox5->setChecked(true);
    CheckBox6->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox1->setVisible(true);
    // Without a memory there is nothing to show.
    CheckBox1->setEnabled(model.geheugen.actief());
    // setChecked sends no click, so the starting choices reach the model through this call.
    leesopties();
    pasbedieningtoe();
}

// Only keeps the variable and its classes until prepareform takes them. The classes become the
// window's, the variable stays the data set's.
void Tveelgrafform::neemvariabele(tvariabele* v, std::unique_ptr<tindeling> indeling)
{
    gegeven_ = v;
    gegevenindeling_ = std::move(indeling);
}

bool Tveelgrafform::varinset(const tvariabele* v) const
{
    return dansvarinset(model.set(), v);
}

void Tveelgrafform::prepareform()
{
    tekening.tx = asteksthoogte();
    tekening.xas.teksthoogte = tekening.tx;
    model.neemset(houddataplotset());
    // Without this the picture boxes may not have their final size yet, and the pictures below are
    // made to that size.
    if (layout())
        layout()->activate();
    // Both are taken out of the members, so a second prepareform does not choose the same variable
    // again. A variable that is not in the model's data set is passed over.
    tvariabele* v = gegeven_;
    gegeven_ = nullptr;
    auto ind = std::move(gegevenindeling_);
    if (v && ind && varinset(v))
        nieuwevariabele(v, std::move(ind));
    zetknoppen();
    tekenverdeling();
    tekensample();
    pasbedieningtoe();
}

// The order matters: boxplotkeuze asks the model about the variable just chosen and refreshes the
// options, and the population is calculated before the old samples are cleared. Drawing is left to
// the caller.
void Tveelgrafform::nieuwevariabele(tvariabele* v, std::unique_ptr<tindeling> ind)
{
    model.kiesvariabele(v, std::move(ind));
    boxplotkeuze();
    model.berekenpopulatie();
    model.maakschoon();
    model.nieuwesteekproef = true;
    knoppenaan();
}

void Tveelgrafform::leesopties()
{
    model.opties.populatiestaaf = CheckBox2->isChecked();
    model.opties.populatiebox = CheckBox3->isChecked();
    model.opties.samplestaaf = CheckBox4->isChecked();
    model.opties.samplebox = CheckBox5->isChecked();
    model.opties.dotplot = CheckBox6->isChecked();
    // Showing or hiding the memory box comes before reading it, as the memory counts only beside a
    // sample bar chart or boxplot. isHidden is used because isVisible is also false as long as the
    // window itself is not shown, as during the constructor.
    CheckBox1->setVisible(CheckBox4->isChecked() || CheckBox5->isChecked());
    model.opties.geheugen = CheckBox1->isChecked() && !CheckBox1->isHidden() && model.geheugen.actief();
    model.steekproefgrootte = LMDSpinEdit2->value();
}

void Tveelgrafform::boxplotkeuze()
{
    // Where a boxplot is impossible both boxes are switched off and unchecked. A later variable
    // that allows one enables them again, but they stay unchecked until the user clicks.
    // leesopties follows because setChecked does not call CheckBoxClick.
    const bool mag = model.boxplotmogelijk();
    for (QCheckBox* c : {CheckBox3, CheckBox5}) {
        c->setEnabled(mag);
        if (!mag)
            c->setChecked(false);
    }
    leesopties();
}

void Tveelgrafform::CheckBoxClick()
{
    // sender() is valid only during a signal, so this method works from a click and not from a
    // direct call. The population boxes redraw the upper picture alone.
    QObject* bron = sender();
    leesopties();
    if (bron == CheckBox2 || bron == CheckBox3) {
        tekenverdeling();
        return;
    }
    if (bron == CheckBox1) {
        // The memory starts empty whether the box was just checked or unchecked.
        model.geheugen.leeg();
    } else {
        // A new way of drawing shows the whole sample at once; a fall in progress ends here.
        model.nieuwesteekproef = true;
        if (model.timer2aan)
            model.rondvalaf();
        model.tekeningklaar = true;
    }
    tekensample();
    // Ending a fall changes the model's timers, so the Qt timers have to follow.
    pastimerstoe();
}

void Tveelgrafform::knoppenaan()
{
    for (QWidget* w : std::initializer_list<QWidget*>{toonButton, Startbutton, Button1, Speedbutton1, Button5})
        w->setEnabled(true);
}

void Tveelgrafform::knoppenuit()
{
    for (QWidget* w : std::initializer_list<QWidget*>{toonButton, Startbutton, Button1, Speedbutton1, Button5})
        w->setEnabled(false);
}

void Tveelgrafform::zetknoppen()
{
    if (model.set() && model.variabele())
        model.berekenpopulatie();
    dataknoppen();
}

void Tveelgrafform::dataknoppen()
{
    // Three cases: without a data set nothing can be chosen, with a variable everything can, and
    // with a data set alone just choosing a variable and showing the file remain.
    if (!model.set()) {
        knoppenuit();
    } else if (model.variabele()) {
        knoppenaan();
    } else {
        knoppenuit();
        Button1->setEnabled(true);
        toonButton->setEnabled(true);
    }
}

void Tveelgrafform::pasbedieningtoe()
{
    const bool bezig = model.stand.bezig;
    toonrunstand(model.stand);
    LMDSpinEdit2->setEnabled(!bezig);
    BitBtn9->setEnabled(!bezig);
    // Switches these buttons off during a run but never on; StopbuttonClick calls dataknoppen
    // afterwards for that.
    if (bezig) {
        for (QWidget* w : std::initializer_list<QWidget*>{Startbutton, Button1, Button5, Speedbutton1, toonButton})
            w->setEnabled(false);
    }
}

// The model keeps only flags and intervals; this carries them over to the Qt timers. It follows
// every call that can change them, or a timer would go on ticking or never start.
void Tveelgrafform::pastimerstoe()
{
    zetdanstimer(*Timer1, model.timer1aan, model.stand.interval);
    zetdanstimer(*Timer2, model.timer2aan, model.interval);
    if (model.pauzeert) {
        // A pause that is already running is left alone. The wait is at least 1 ms: a rest of -20,
        // for a pause that is overdue, becomes 1.
        if (!pauzetimer->isActive())
            pauzetimer->start(static_cast<int>(std::max<std::int64_t>(model.pauzerest(), 1)));
    } else {
        pauzetimer->stop();
    }
}

void Tveelgrafform::StartbuttonClick()
{
    // The sample size box has no handler in the constructor, so a newly typed size reaches the
    // model here.
    leesopties();
    if (!model.set() || !model.variabele())
        return;
    model.StartbuttonClick();
    pasbedieningtoe();
    pastimerstoe();
}

void Tveelgrafform::StopbuttonClick()
{
    model.StopbuttonClick();
    pasbedieningtoe();
    // Follows pasbedieningtoe, which leaves the buttons off that the run had switched off.
    dataknoppen();
    pastimerstoe();
}

void Tveelgrafform::onderbrbuttonClick()
{
    model.onderbrbuttonClick();
    pasbedieningtoe();
    pastimerstoe();
}

void Tveelgrafform::SpeedButton0Click(std::int32_t tag)
{
    model.SpeedButton0Click(tag);
    pasbedieningtoe();
    pastimerstoe();
}

void Tveelgrafform::Timer1Timer()
{
    model.Timer1Timer();
    pasbedieningtoe();
    pastimerstoe();
}

void Tveelgrafform::Timer2Timer()
{
    model.Timer2Timer();
    pastimerstoe();
}

void Tveelgrafform::pauzetimerTimer()
{
    // A single-shot timer is no longer active when its timeout arrives, so pastimerstoe can start
    // it again if the model is still pausing.
    model.pauzetik();
    pastimerstoe();
}

void Tveelgrafform::tekenverdeling()
{
    if (PaintBox1->width() <= 0 || PaintBox1->height() <= 0)
        return;
    try {
        // The pm:: prefix picks the free function; the member of the same name would hide it.
        pm::tekenverdeling(PaintBox1->beeld, PaintBox1->size(), model.set(), model, tekening);
    } catch (const std::exception&) {
        // A scale that cannot be drawn keeps the picture as it was.
    }
    if (model.set())
        setWindowTitle(QStringLiteral("Dancing samples ") + model.set()->geefcaption());
    // Classes matter to the bar chart, so their button disappears together with it.
    Speedbutton1->setVisible(CheckBox2->isChecked());
    PaintBox1->update();
}

void Tveelgrafform::tekensample()
{
    if (PaintBox2->width() <= 0 || PaintBox2->height() <= 0)
        return;
    if (!model.set() || !model.variabele()) {
        PaintBox2->beeld = QImage();
        PaintBox2->update();
        return;
    }
    try {
        pm::tekensample(steekproefbeeld_, PaintBox2->size(), model.set(), model, tekening);
    } catch (const std::exception&) {
    }
    // An index from 0 up means that dots are falling. They are drawn on a copy, so
    // steekproefbeeld_ keeps only what has landed.
    PaintBox2->beeld = model.valindex() >= 0 ? metvallendedots(steekproefbeeld_, model, tekening) : steekproefbeeld_;
    PaintBox2->update();
}

QImage Tveelgrafform::momentopname()
{
    return grab().toImage();
}

void Tveelgrafform::Button1Click()
{
    if (!model.set() || !eenvarform)
        return;
    tsetup& set = *model.set();
    tnaamlijst lijst;
    set.vulvariabelen(lijst, true, soortenmasker2, 1);
    eenvarform->setWindowTitle(QStringLiteral("Draw many samples"));
    eenvarform->helpcontext = helpcontext;
    if (lijst.Count() == 0) {
        melding(QStringLiteral("variables not suitable"), QString(), mtWarning, mbOK, 0);
        return;
    }
    // A single suitable variable is taken without asking. It still goes through eenvarform, so
    // that keuze below works the same in both cases.
    if (lijst.Count() == 1) {
        eenvarform->neem(lijst.objecten.front());
    } else {
        vullijst(*eenvarform->ListBox1, lijst);
        if (toonmodaal(*eenvarform) != mrOk)
            return;
    }
    tvariabele* v = eenvarform->keuze();
    if (!v || !varinset(v))
        return;
    // Must come before dansindeling, which counts the valid values; otherwise the number of
    // classes would follow the last sample.
    model.herstelselectie();
    nieuwevariabele(v, dansindeling(set, *v, dansklassenaantal));
    tekenverdeling();
    tekensample();
}

void Tveelgrafform::SpeedButton1Click()
{
    tvariabele* v = model.variabele();
    if (!v || !model.indeling() || model.stand.bezig)
        return;
    Tontwerpindelingsform f(this);
    f.toonmeenemen = 1;
    // The form designs equal classes from the values of the variable its copy links to.
    const tvariabele* oud = v->origineel;
    // For the length of the dialog v links to itself. The old link is put back right after it,
    // before any return.
    v->origineel = v;
    model.herstelselectie();
    f.zetindeling(*model.indeling(), v);
    f.prepareform();
    const int r = toonmodaal(f);
    v->origineel = oud;
    if (r != mrOk || !f.indeling) {
        // After a cancel the classes stay, but the selection was restored above, so the population
        // is calculated again.
        model.berekenpopulatie();
        return;
    }
    auto ind = f.neemindeling();
    ind->eigenaar = v;
    ind->klaarmaken();
    // The model becomes the owner of ind, so the variable gets a second copy. Later changes in one
    // do not reach the other.
    if (f.CheckBox1->isChecked()) {
        auto eigen = tindeling::createcopy(*ind);
        eigen->eigenaar = v;
        v->zetindeling(std::move(eigen));
    }
    model.nieuweklassen(std::move(ind));
    tekenverdeling();
    tekensample();
}

void Tveelgrafform::Button5Click()
{
    if (!model.set() || model.stand.bezig)
        return;
    // The dialog counts the data set's own selection, not the last sample.
    model.herstelselectie();
    // r lives outside the block so that the dialog is gone before the population is recalculated.
    // That happens after a cancel too; the samples are cleared only after OK.
    int r = mrCancel;
    {
        Tsplitsenform f(this);
        f.prepareform();
        r = toonmodaal(f);
    }
    if (model.variabele())
        model.berekenpopulatie();
    if (r != mrOk)
        return;
    model.maakschoon();
    model.nieuwesteekproef = true;
    tekenverdeling();
    tekensample();
}

void Tveelgrafform::toonButtonClick()
{
    if (heeftset())
        toonindatavensterals(this, kopieviadatabestand(*huidigesetup));
}

void Tveelgrafform::BitBtn9Click()
{
    // The running step and the falling dots read the cases of the data set in use.
    if (model.stand.bezig)
        return;
    model.herstelselectie();
    tvariabele* gekozen = nullptr;
    // The lambda accepts the choice only if the form gives a variable, and keeps it in gekozen. On
    // success huidigesetup is the data set to use.
    if (kiesuitbestand(1, [&](Tsteekproeven2form& f) { return (gekozen = f.dansvar()) != nullptr; })) {
        // The model gets the new data set and selects all its cases before dansindeling counts
        // them.
        model.neemset(huidigesetup.get());
        model.selecteeralles();
        toonButton->setEnabled(true);
        nieuwevariabele(gekozen, dansindeling(*huidigesetup, *gekozen, dansklassenaantal));
        zetknoppen();
    } else if (model.variabele()) {
        // The data set, the variable and its classes stay.
        model.berekenpopulatie();
    }
    model.nieuwesteekproef = true;
    tekenverdeling();
    tekensample();
    showeditor();
}

void Tveelgrafform::BitBtn4Click()
{
    toonuitvoerbeeld(momentopname());
}

void Tveelgrafform::BitBtn2Click()
{
    if (!woordform)
        return;
    if (!PaintBox1->beeld.isNull())
        woordform->plaatjenaarword(PaintBox1->beeld);
    // Sends the picture with the landed dots, without those still falling that PaintBox2 may show.
    if (!steekproefbeeld_.isNull())
        woordform->plaatjenaarword(steekproefbeeld_);
}

void Tveelgrafform::sluitrun()
{
    // The timers stop first, so no tick can ask the model for a data set that is already gone.
    Timer1->stop();
    Timer2->stop();
    pauzetimer->stop();
    model.stand.bezig = false;
    // Every later analysis of the data set works on its own selection, not the last sample.
    model.herstelselectie();
    // Comes last, because restoring the selection still needs the data set.
    model.neemset(nullptr);
}

int dansendestart(toverdracht& o)
{
    // Without a data set or a first variable no window opens and the result is mrNone.
    if (!huidigesetup || o.variabelen.empty() || !o.variabelen.front())
        return mrNone;
    tsetup& set = *huidigesetup;
    tvariabele& v = *o.variabelen.front();
    return vanuitdatavenster(o.venster, [&](QWidget* ouder) {
        // The window lives just as long as the dialog, and its destructor closes the run.
        // neemvariabele has to precede prepareform, which picks the variable up.
        Tveelgrafform f(ouder);
        f.neemvariabele(&v, dansindeling(set, v, dansklassenaantal));
        f.prepareform();
        return toonmodaal(f);
    });
}

} // namespace pm
