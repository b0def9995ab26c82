/*
 * Builds the scatter-plots window in code and runs its sampling. A pair, handed over through
 * neempaar or picked in the combo boxes, goes into the model, and berekenpopulatie then works out
 * the population and redraws. During a run Timer1 ticks stand, which steps the run through this
 * class's hooks; volgendestap lets the model draw a sample and shows its text and picture. The
 * handlers that change the run or the pair end in pasbedieningtoe, which derives the buttons and
 * the timer from stand and model. Drawing goes through tekensample into beeld, the picture that
 * Output and Word also use.
 */
#include "sampling/gui/veelplots.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/maakwidget.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "sampling/gui/steekproeven2.h"
#include "core/gui/modaal.h"
#include "core/datasetwissel.h"
#include "stattests/gui/tweevar.h"

namespace pm {

namespace {

// Appends the new box at the end of kolom, so the order of the calls in the constructor is the
// order of the boxes from top to bottom.
QGroupBox* groep(QWidget* ouder, const char* naam, QVBoxLayout* kolom)
{
    auto* g = maak<QGroupBox>(ouder, naam);
    kolom->addWidget(g);
    return g;
}

} // namespace

// The widgets come first, then the connections, and FormCreate last, because it sets texts and
// states on widgets that must exist by then. The form hands itself to stand as its hooks, so stand
// must not outlive it; as a member it does not.
Tveelplotsform::Tveelplotsform(QWidget* parent)
    : Tdansform(parent, "veelplotsform"), model(dansgeheugenlengte()), stand(*this, danssnelheden(), 0)
{
    // The hints come with FormCreate.
    maakgereedschap({}, "HelpBtn", "OKBtn", helpcontext, HelpBtn, OKBtn);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    GroupBox4 = groep(this, "GroupBox4", links);
    ComboBox1 = maak<QComboBox>(GroupBox4, "ComboBox1");
    (new QVBoxLayout(GroupBox4))->addWidget(ComboBox1);
    GroupBox1 = groep(this, "GroupBox1", links);
    ComboBox2 = maak<QComboBox>(GroupBox1, "ComboBox2");
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox2);

    GroupBox2 = groep(this, "GroupBox2", links);
    auto* g2 = new QVBoxLayout(GroupBox2);
    Label2 = label(GroupBox2, "Label2");
    auto* paren = new QHBoxLayout;
    Label22 = label(GroupBox2, "Label22");
    Label25 = label(GroupBox2, "Label25");
    paren->addWidget(Label22);
    paren->addWidget(Label25, 1);
    CheckBox2 = maak<QCheckBox>(GroupBox2, "CheckBox2");
    g2->addWidget(Label2);
    g2->addLayout(paren);
    g2->addWidget(CheckBox2);

    GroupBox5 = groep(this, "GroupBox5", links);
    auto* g5 = new QVBoxLayout(GroupBox5);
    auto* omvang = new QHBoxLayout;
    Label7 = label(GroupBox5, "Label7");
    LMDSpinEdit2 = spin(GroupBox5, "LMDSpinEdit2", 5, 10000, 30);
    omvang->addWidget(Label7);
    omvang->addWidget(LMDSpinEdit2, 1);
    Label1 = label(GroupBox5, "Label1");
    CheckBox1 = maak<QCheckBox>(GroupBox5, "CheckBox1");
    g5->addLayout(omvang);
    g5->addWidget(Label1);
    g5->addWidget(CheckBox1);

    GroupBox3 = groep(this, "GroupBox3", links);
    BitBtn5 = maak<QPushButton>(GroupBox3, "BitBtn5");
    (new QVBoxLayout(GroupBox3))->addWidget(BitBtn5);
    // The stretch takes the spare height below the last box, so the boxes stay together at the
    // top.
    links->addStretch(1);
    // The column has a fixed width of 240, so a long regression text has to wrap to stay readable.
    for (QLabel* l : {Label2, Label1})
        l->setWordWrap(true);
    auto* kolom = new QWidget(this);
    kolom->setLayout(links);
    kolom->setFixedWidth(240);
    midden->addWidget(kolom);

    PaintBox2 = maak<tdansvak>(this, "PaintBox2");
    PaintBox2->setMinimumSize(300, 200);
    PaintBox2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    midden->addWidget(PaintBox2, 1);
    hoofd->addLayout(midden, 1);

    Timer1 = new QTimer(this);

    // currentIndexChanged also fires when code changes the index, which is why soortscherm blocks
    // signals while it restores a selection. The check boxes use clicked, which fires for the user
    // and not for setChecked, so FormCreate can set them without a redraw.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    PaintBox2->opnieuw = [this] { tekensample(); };
    FormCreate();
    resize(980, 680);
}

Tveelplotsform::~Tveelplotsform()
{
    // Called here, while the object is still a Tveelplotsform: from the base destructor a virtual
    // call would no longer reach this class's sluitrun.
    FormClose();
}

void Tveelplotsform::FormCreate()
{
    setWindowTitle(QStringLiteral("Dancing scatterplots"));
    toonButton->setText(QStringLiteral("Show file"));
    CheckBox2->setText(QStringLiteral("Regression line"));
    Label7->setText(QStringLiteral("Sample size"));
    GroupBox1->setTitle(QStringLiteral("Vertical variable"));
    GroupBox4->setTitle(QStringLiteral("Horizontal variable"));
    GroupBox2->setTitle(QStringLiteral("Population: Linear regression"));
    GroupBox5->setTitle(QStringLiteral("Simulation "));
    GroupBox3->setTitle(QStringLiteral("Analysis"));
    Label22->setText(QStringLiteral("Number of pairs "));
    CheckBox1->setText(QStringLiteral("Show memory"));
    BitBtn5->setText(QStringLiteral("Data analysis"));
    BitBtn9->setToolTip(QStringLiteral("Open file and select variables"));
    HelpBtn->setToolTip(QStringLiteral("Help"));
    OKBtn->setToolTip(QStringLiteral("Close"));
    BitBtn4->setToolTip(QStringLiteral("Output"));
    BitBtn2->setToolTip(QStringLiteral("Word"));
    CheckBox2->setChecked(true);
    CheckBox1->setChecked(false);
    // Without a memory there is nothing to show.
    CheckBox1->setEnabled(model.geheugen.actief());
    BitBtn5->setEnabled(false);
    Startbutton->setEnabled(false);
    pasbedieningtoe();
}

// Only stores the pair. It can't be checked yet, since the data set the window works on is taken
// in prepareform.
void Tveelplotsform::neempaar(tvariabele* x, tvariabele* y)
{
    gegevenx_ = x;
    gegeveny_ = y;
}

bool Tveelplotsform::varinset(const tvariabele* v) const
{
    return dansvarinset(model.set(), v);
}

bool Tveelplotsform::veeldecimalen() const
{
    return instelling && instelling->aan(sw::selbol_veeldecimalen);
}

tveelplotsopties Tveelplotsform::opties() const
{
    tveelplotsopties o;
    o.populatielijn = CheckBox2->isChecked();
    // The box alone is not enough: without an active memory in the model the option stays off even
    // when it is checked.
    o.geheugen = CheckBox1->isChecked() && model.geheugen.actief();
    o.steekproefgrootte = LMDSpinEdit2->value();
    return o;
}

// Takes the data set first, because varinset and kiespaar both work against the model's set.
// Without a usable pair the window still opens: berekenpopulatie returns early and tekensample
// draws what there is.
void Tveelplotsform::prepareform()
{
    model.neemset(houddataplotset());
    // Forces the layout now, so that PaintBox2 has its real size when the first picture is made
    // from it.
    if (layout())
        layout()->activate();
    // The exchange empties the stored pointers, so a second prepareform can't pick up variables
    // from an earlier opener.
    tvariabele* x = std::exchange(gegevenx_, nullptr);
    tvariabele* y = std::exchange(gegeveny_, nullptr);
    if (varinset(x) && varinset(y))
        model.kiespaar(x, y);
    toonButton->setEnabled(model.set() != nullptr);
    soortscherm();
    if (model.set()) {
        enablescherm();
        berekenpopulatie();
    }
    tekensample();
    pasbedieningtoe();
}

// Fills both combo boxes from the data set and then selects the model's pair in them, so the model
// must hold its pair before this runs.
void Tveelplotsform::soortscherm()
{
    if (!model.set()) {
        disablescherm();
        return;
    }
    tnaamlijst lijst;
    model.set()->vulvariabelen(lijst, true, numeriekesoorten, 2);
    const auto zet = [&](QComboBox* c, const tvariabele* v) {
        vulcombo(*c, lijst);
        // Without the blocker the reset to -1 and the new index would each run the change handler,
        // which would write a half-restored pair back into the model.
        const QSignalBlocker stil(c);
        // No selection is the starting point, and it stays that way when v is null or not in the
        // list.
        c->setCurrentIndex(-1);
        for (int i = 0; i < c->count(); ++i)
            if (v && comboobject(*c, i) == v)
                c->setCurrentIndex(i);
        c->setEnabled(true);
    };
    zet(ComboBox1, model.horizontalevariabele());
    zet(ComboBox2, model.verticalevariabele());
}

void Tveelplotsform::enablescherm()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, LMDSpinEdit2, Startbutton})
        w->setEnabled(true);
    // Comes after the loop on purpose: it switches Start off again when there is no pair yet or a
    // run is going.
    pasbedieningtoe();
}

void Tveelplotsform::disablescherm()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, LMDSpinEdit2, BitBtn5, Startbutton})
        w->setEnabled(false);
    Label2->clear();
    Label25->clear();
}

// Does nothing until both variables are chosen, so it can be called after every change of one box.
// The texts are read after the model has calculated.
void Tveelplotsform::berekenpopulatie()
{
    if (!model.set() || !model.horizontalevariabele() || !model.verticalevariabele())
        return;
    model.berekenpopulatie();
    Label25->setText(QString::number(model.paren()));
    Label2->setText(model.populatietekst(veeldecimalen()));
    tekensample();
}

void Tveelplotsform::ComboBox1Change()
{
    // The model takes the pair as a whole, so the variable of the other box is passed along
    // unchanged.
    model.kiespaar(comboobject(*ComboBox1, ComboBox1->currentIndex()), model.verticalevariabele());
    berekenpopulatie();
    pasbedieningtoe();
}

void Tveelplotsform::ComboBox2Change()
{
    model.kiespaar(model.horizontalevariabele(), comboobject(*ComboBox2, ComboBox2->currentIndex()));
    berekenpopulatie();
    pasbedieningtoe();
}

// Derives the controls from stand and model instead of switching them one by one. During a run the
// size, the variables and the file buttons are locked, so the population and the sample size stay
// the same from the first step to the last.
void Tveelplotsform::pasbedieningtoe()
{
    const bool bezig = stand.bezig;
    const bool paar = model.set() && model.horizontalevariabele() && model.verticalevariabele();
    Startbutton->setEnabled(!bezig && paar);
    toonrunstand(stand);
    const bool vrij = !bezig && model.set();
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit2, ComboBox1, ComboBox2, toonButton})
        w->setEnabled(vrij);
    // A file opened under the run would replace the population it draws from.
    BitBtn9->setEnabled(!bezig);
    // Depends on results and not on the run, so the analysis can also be opened halfway;
    // BitBtn5Click holds the timer for that.
    BitBtn5->setEnabled(model.set() && model.resultaatsetup());
    // The timer runs only while a run is going and stand wants it, so a pause stops the ticks
    // without ending the run.
    zetdanstimer(*Timer1, bezig && stand.timeraan, stand.interval);
}

void Tveelplotsform::standgewijzigd()
{
    pasbedieningtoe();
}

// Refuses without a message when there is no pair, and with one when the population can't supply
// the sample size. The model's new run begins only after both checks, so a refused start leaves
// the earlier results in place.
bool Tveelplotsform::startsimuleren()
{
    if (!model.set() || !model.horizontalevariabele() || !model.verticalevariabele())
        return false;
    if (!model.genoeg(LMDSpinEdit2->value())) {
        melding(QStringLiteral("Niet genoeg waarnemingen in groep "), QString(), mtCustom, mbOK);
        return false;
    }
    model.nieuwerun();
    return true;
}

// Leaves the model as it is, so the results of the stopped run can still be analysed.
void Tveelplotsform::stopsimuleren() {}

void Tveelplotsform::volgendestap(bool)
{
    // Outside a run there is no result data set to take the row.
    if (!stand.bezig || !model.set() || model.paren() == 0)
        return;
    // Set again at each step, before the model draws, so that ticking the box during a run counts
    // from the next sample on.
    model.geheugenaan = CheckBox1->isChecked() && model.geheugen.actief();
    model.volgendestap(LMDSpinEdit2->value());
    Label1->setText(model.steekproeftekst(veeldecimalen()));
    tekensample();
}

void Tveelplotsform::StartbuttonClick()
{
    stand.begin();
    pasbedieningtoe();
}

void Tveelplotsform::StopbuttonClick()
{
    stand.stop();
    pasbedieningtoe();
}

void Tveelplotsform::onderbrbuttonClick()
{
    stand.onderbrbuttonClick();
    pasbedieningtoe();
}

void Tveelplotsform::SpeedButton0Click(std::int32_t tag)
{
    // A tag that kiessnelheid does not accept as a speed is handled as the pause button.
    if (!stand.kiessnelheid(tag))
        stand.onderbrbuttonClick();
    pasbedieningtoe();
}

void Tveelplotsform::Timer1Timer()
{
    stand.tik();
    // A tick can change stand through the hooks, so the buttons and the timer are derived from it
    // again.
    pasbedieningtoe();
}

void Tveelplotsform::CheckBox1Click()
{
    model.maakschoon();
    tekensample();
}

void Tveelplotsform::CheckBox2Click()
{
    tekensample();
}

void Tveelplotsform::tekensample()
{
    // A box without width or height gives no picture to draw in; the previous one is kept.
    if (PaintBox2->width() <= 0 || PaintBox2->height() <= 0)
        return;
    try {
        tekenveelplots(beeld, PaintBox2->size(), model.set(), model, opties(), assen, tekening);
    } catch (const std::exception&) {
        // A scale that cannot be drawn keeps the picture as it was.
    }
    if (model.set())
        setWindowTitle(QStringLiteral("Dancing samples ") + model.set()->geefcaption());
    PaintBox2->beeld = beeld;
    PaintBox2->update();
}

void Tveelplotsform::BitBtn5Click()
{
    if (!model.resultaatsetup())
        return;
    // The data window's own loop would otherwise go on stepping the run behind it.
    Timer1->stop();
    // The data window gets a copy, so whatever is done there leaves the run's own result data set
    // alone.
    toonindatavensterals(this, kopieviadatabestand(*model.resultaatsetup()),
                         format(QStringLiteral("Each record shows the statistics of a sample of %d"), {model.omvang}));
    // stand was not touched, so this starts the timer again if the run was going when the analysis
    // opened.
    pasbedieningtoe();
}

// Swaps the selection for the length of the copy: the current marks are saved, the original ones
// put back, the copy made, and the saved marks restored. Marks 1, 0, 1 are kept as 1, 0, 1 and
// written back by position, so the cases must not be added, removed or reordered in between.
void Tveelplotsform::toonButtonClick()
{
    if (!heeftset() || stand.bezig)
        return;
    // The copy shows the data set's own selection, not the last sample.
    std::vector<std::uint8_t> steekproef;
    for (const tpersoon& p : huidigesetup->personen())
        steekproef.push_back(p.geselecteerd);
    model.herstelselectie();
    std::unique_ptr<tsetup> kopie = kopieviadatabestand(*huidigesetup);
    std::size_t i = 0;
    for (tpersoon& p : huidigesetup->personen())
        p.geselecteerd = steekproef[i++];
    huidigesetup->wisstatistiek();
    // The window opens only after the marks are back, so the data set is in its usual state while
    // the user looks at the copy.
    toonindatavensterals(this, std::move(kopie));
}

void Tveelplotsform::BitBtn9Click()
{
    if (stand.bezig)
        return;
    // Done before the chooser opens, while the model still holds the old data set; after a new one
    // is taken the old cases could no longer get their selection back here.
    model.herstelselectie();
    tvariabele* x = nullptr;
    tvariabele* y = nullptr;
    if (kiesuitbestand(2, [&](Tsteekproeven2form& f) {
            x = f.horizontaal();
            y = f.verticaal();
            // The choice counts only when both variables are filled in.
            return x && y;
        })) {
        // The order matters: the pair belongs to the new data set, so that set is taken first, and
        // soortscherm selects in the boxes what kiespaar has put in the model.
        model.neemset(huidigesetup.get());
        model.selecteeralles();
        model.kiespaar(x, y);
        toonButton->setEnabled(true);
        enablescherm();
        soortscherm();
        berekenpopulatie();
    } else {
        // The data set and the pair stay.
        berekenpopulatie();
    }
    tekensample();
    pasbedieningtoe();
    showeditor();
}

void Tveelplotsform::BitBtn2Click()
{
    if (woordform && !beeld.isNull())
        woordform->plaatjenaarword(beeld);
}

void Tveelplotsform::BitBtn4Click()
{
    if (!beeld.isNull())
        toonuitvoerbeeld(beeld);
}

// Stops the timer and the run first, so no further step can draw a sample. The selection is
// restored before the model lets go of the data set, as afterwards it has no cases to restore.
void Tveelplotsform::sluitrun()
{
    Timer1->stop();
    stand.bezig = false;
    // Every later analysis of the data set works on its own selection, not the last sample.
    model.herstelselectie();
    model.neemset(nullptr);
}

// Uses the first two variables handed over and ignores further ones; with fewer than two nothing
// opens. The form lives inside the callback, so its destructor has closed the run before
// vanuitdatavenster gets control back.
int dansendeplotsstart(toverdracht& o)
{
    if (!huidigesetup || o.variabelen.size() < 2)
        return mrNone;
    tvariabele* x = o.variabelen[0];
    tvariabele* y = o.variabelen[1];
    return vanuitdatavenster(o.venster, [&](QWidget* ouder) {
        Tveelplotsform f(ouder);
        f.neempaar(x, y);
        f.prepareform();
        return toonmodaal(f);
    });
}

} // namespace pm
