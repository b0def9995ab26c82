/*
 * Lets the user throw one or two coins in repeated experiments, with tmuntenmodel holding the data
 * and the grids, labels and pictures reading it back. startsimuleren copies the settings into the
 * model and locks the inputs; volgendestap throws and then renews the summaries, the counters and
 * the chart; stopsimuleren unlocks the inputs again. The number of coins has two sources: the
 * radio button decides the layout, model.runmunten belongs to the data of the run. A grid shows
 * data only when both agree with its own kind. The chart is drawn into grafiekbeeld, which the
 * paint box copies to the screen.
 */
#include "games/gui/muntenform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/algprocs.h"
#include "core/dialogform.h"
#include "core/format.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "games/gui/resultaatviews.h"
#include "maths/numbereditmodel.h"
#include "core/gui/modaal.h"

namespace pm {

tmuntenraster::tmuntenraster(const Tmuntenform& venster, bool tweemunten) : venster_(venster), twee_(tweemunten) {}

// Reads the model at the moment of asking, so the grid holds no data of its own. Column 0 is the
// number of the experiment, the other columns are counters of its record.
QString tmuntenraster::cel(int kolom, int rij) const
{
    const tmuntenmodel& m = venster_.model;
    // Blank unless both the button and the run are of this grid's kind. After a run with two
    // coins, choosing One coin leaves the one-coin grid empty instead of putting counters of the
    // other kind under its headers.
    if (venster_.tweemunten() != twee_ || (m.runmunten == 2) != twee_)
        return {};
    // e counts experiments from 1; 0 means that this row has nothing to show.
    const std::int32_t e = rasterexperiment(rij, static_cast<std::int32_t>(m.records.size()));
    if (e == 0)
        return {};
    if (kolom == 0)
        return QString::number(e);
    // Experiment e is stored at index e - 1, while tellers is indexed by the grid column itself:
    // column 1 of experiment 5 is records[4].tellers[1].
    return QString::number(m.records[static_cast<std::size_t>(e - 1)].tellers[static_cast<std::size_t>(kolom)]);
}

QVariant tmuntenraster::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // The view counts rows from 0 and cel from 1, so the top row asks for rij 1.
    return cel(index.column(), index.row() + 1);
}

QVariant tmuntenraster::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || o != Qt::Horizontal)
        return {};
    static const QStringList een = {QStringLiteral("exp."), QStringLiteral("Heads"), QStringLiteral("Tails")};
    static const QStringList twee = {QStringLiteral("exp."), QStringLiteral("0 Head"), QStringLiteral("1 Head"),
                                     QStringLiteral("2 Heads")};
    const QStringList& k = twee_ ? twee : een;
    return section < k.size() ? k[section] : QString();
}

// The number of rows is fixed, so a new experiment inserts none. Reporting the whole range as
// changed makes the view ask for its visible cells again.
void tmuntenraster::ververs()
{
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// teken runs at every paint event, so whatever it captures must live at least as long as this
// widget.
tmuntvak::tmuntvak(QWidget* ouder, std::function<void(QPainter&, QSize)> teken)
    : QWidget(ouder), teken_(std::move(teken))
{
    setMinimumSize(120, 120);
}

void tmuntvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    teken_(p, size());
}

namespace {

QLabel* waarde(QWidget* ouder)
{
    auto* l = new QLabel(QStringLiteral("....."), ouder);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    return l;
}

QTableView* maakraster(QWidget* ouder, QAbstractItemModel* model, const std::vector<int>& breedtes)
{
    auto* t = new QTableView(ouder);
    // The model comes before the widths: a header without a model has no sections, and widths set
    // then would be lost. The view does not become the owner of the model.
    t->setModel(model);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    for (std::size_t i = 0; i < breedtes.size(); ++i)
        t->setColumnWidth(static_cast<int>(i), breedtes[i]);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setMinimumWidth(220);
    return t;
}

} // namespace

// Builds all widgets with their start values first and connects the change signals at the end.
// That way setValue and setChecked do not run handlers that use widgets which do not exist yet.
Tmuntenform::Tmuntenform(QWidget* parent) : tsimframe(simvenster("Tmuntenform"), parent)
{
    setObjectName(QStringLiteral("Tmuntenform"));
    resize(1040, 700);
    raster1_ = new tmuntenraster(*this, false);
    raster1_->setParent(this);
    raster2_ = new tmuntenraster(*this, true);
    raster2_->setParent(this);

    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Coins"));
    hoofd->addWidget(titel, 0, 0, 1, 3);

    // Settings.
    instellingen = new QGroupBox(QStringLiteral("Settings"), hoofdpaneel);
    auto* il = new QGridLayout(instellingen);
    RadioButton1 = new QRadioButton(QStringLiteral("One coin"), instellingen);
    RadioButton2 = new QRadioButton(QStringLiteral("Two coins"), instellingen);
    RadioButton1->setChecked(true);
    il->addWidget(RadioButton1, 0, 0);
    il->addWidget(RadioButton2, 0, 1);
    il->addWidget(new QLabel(QStringLiteral("Number of throws"), instellingen), 1, 0);
    SpinEdit1 = new QSpinBox(instellingen);
    SpinEdit1->setRange(0, 100000);
    SpinEdit1->setValue(100);
    il->addWidget(SpinEdit1, 1, 1);
    il->addWidget(new QLabel(QStringLiteral("Probability of a head"), instellingen), 2, 0);
    auto* kansrij = new QHBoxLayout;
    Edit1 = new QLineEdit(QStringLiteral("0.5"), instellingen);
    kansaf = new QToolButton(instellingen);
    kansaf->setArrowType(Qt::DownArrow);
    kansop = new QToolButton(instellingen);
    kansop->setArrowType(Qt::UpArrow);
    kansrij->addWidget(Edit1);
    kansrij->addWidget(kansaf);
    kansrij->addWidget(kansop);
    il->addLayout(kansrij, 2, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Grid"), instellingen);
    il->addWidget(CheckBox1, 3, 0);
    boxplotknop = new QToolButton(instellingen);
    boxplotknop->setText(QStringLiteral("Boxplot"));
    boxplotknop->setToolTip(QStringLiteral("Boxplot"));
    boxplotknop->setCheckable(true);
    boxplotknop->setChecked(true);
    il->addWidget(boxplotknop, 3, 1);
    LMDRadioGroup1 = new QGroupBox(QStringLiteral("Funnel"), instellingen);
    auto* tl = new QHBoxLayout(LMDRadioGroup1);
    const QString trechters[4] = {QStringLiteral("90 %"), QStringLiteral("95 %"), QStringLiteral("99 %"),
                                  QStringLiteral("None")};
    // The button ids 0 to 3 are the same numbers that tekengrafiek puts in o.trechter; 3 is None,
    // the start value.
    auto* trechtergroep = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        trechterknoppen[static_cast<std::size_t>(i)] = new QRadioButton(trechters[i], LMDRadioGroup1);
        tl->addWidget(trechterknoppen[static_cast<std::size_t>(i)]);
        trechtergroep->addButton(trechterknoppen[static_cast<std::size_t>(i)], i);
    }
    trechterknoppen[3]->setChecked(true);
    LMDRadioGroup1->setMaximumHeight(60);
    il->addWidget(LMDRadioGroup1, 4, 0, 1, 2);
    hoofd->addWidget(instellingen, 1, 0);

    // The current experiment.
    auto* exp = new QGroupBox(QStringLiteral("Experiment"), hoofdpaneel);
    auto* el = new QGridLayout(exp);
    el->addWidget(new QLabel(QStringLiteral("Experiment"), exp), 0, 0);
    experimentlabel = new QLabel(QStringLiteral("0"), exp);
    el->addWidget(experimentlabel, 0, 1);
    el->addWidget(new QLabel(QStringLiteral("Throw"), exp), 1, 0);
    worplabel = new QLabel(QStringLiteral("0"), exp);
    el->addWidget(worplabel, 1, 1);
    // Reads model.runmunten at each paint, so these bars follow the run and not the radio button.
    balkvak = new tmuntvak(exp, [this](QPainter& p, QSize s) { tekenlivebalken(p, s, model, model.runmunten == 2); });
    balkvak->setMinimumSize(220, 170);
    el->addWidget(balkvak, 2, 0, 1, 2);
    hoofd->addWidget(exp, 2, 0);

    DrawGrid1 = maakraster(hoofdpaneel, raster1_, {45, 80, 73});
    DrawGrid2 = maakraster(hoofdpaneel, raster2_, {40, 73, 72, 58});
    // Both grids take the same layout cells; muntkeuze shows one and hides the other.
    hoofd->addWidget(DrawGrid1, 1, 1, 2, 1);
    hoofd->addWidget(DrawGrid2, 1, 1, 2, 1);

    grafiekvak = new tmuntvak(hoofdpaneel, [this](QPainter& p, QSize s) {
        // Two coins show their bars in the chart's place.
        if (tweemunten()) {
            tekenlivebalken(p, s, model, true);
            return;
        }
        // After a resize the image no longer fits and is drawn anew. tekengrafiek also asks for
        // another paint, but by then the sizes are equal, so that paint only copies the image and
        // the cycle ends.
        if (grafiekbeeld.size() != s)
            tekengrafiek();
        p.drawImage(0, 0, grafiekbeeld);
    });
    grafiekvak->setMinimumSize(420, 300);
    hoofd->addWidget(grafiekvak, 1, 2);

    // Results.
    auto* uitkomst = new QGroupBox(QStringLiteral("Analyze results"), hoofdpaneel);
    auto* ul = new QVBoxLayout(uitkomst);
    pagina = new QStackedWidget(uitkomst);
    ul->addWidget(pagina);
    auto* een = new QWidget(pagina);
    auto* eg = new QGridLayout(een);
    const QString namen[7] = {QStringLiteral("Mean"),           QStringLiteral("SD"),
                              QStringLiteral("Minimum"),        QStringLiteral("Maximum"),
                              QStringLiteral("Lower quartile"), QStringLiteral("Median"),
                              QStringLiteral("Upper quartile")};
    // Four rows, then a second pair of columns: Median, i = 5, goes to row 1 with its name in
    // column 2 and its value in column 3.
    for (int i = 0; i < 7; ++i) {
        resultaatnamen[static_cast<std::size_t>(i)] = new QLabel(namen[i], een);
        resultaten[static_cast<std::size_t>(i)] = waarde(een);
        eg->addWidget(resultaatnamen[static_cast<std::size_t>(i)], i % 4, (i / 4) * 2);
        eg->addWidget(resultaten[static_cast<std::size_t>(i)], i % 4, (i / 4) * 2 + 1);
    }
    getallenknop = new QRadioButton(QStringLiteral("Numbers"), een);
    procentenknop = new QRadioButton(QStringLiteral("Percentages"), een);
    getallenknop->setChecked(true);
    eg->addWidget(getallenknop, 4, 0);
    eg->addWidget(procentenknop, 4, 1);
    pagina->addWidget(een);
    auto* twee = new QWidget(pagina);
    auto* tg = new QHBoxLayout(twee);
    const QString boxnamen[3] = {QStringLiteral("0 Head"), QStringLiteral("1 Head"), QStringLiteral("2 Heads")};
    const QString veld[4] = {QStringLiteral("Mean"), QStringLiteral("SD"), QStringLiteral("Min."),
                             QStringLiteral("Max.")};
    for (int b = 0; b < 3; ++b) {
        auto* box = new QGroupBox(boxnamen[b], twee);
        auto* bl = new QGridLayout(box);
        for (int i = 0; i < 4; ++i) {
            auto* naam = new QLabel(veld[i], box);
            // Of the names only the one of SD is kept, because prepareform must hide it together
            // with its value.
            if (i == 1)
                boxsdnamen[static_cast<std::size_t>(b)] = naam;
            bl->addWidget(naam, i, 0);
            boxen[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)] = waarde(box);
            bl->addWidget(boxen[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)], i, 1);
        }
        tg->addWidget(box);
    }
    pagina->addWidget(twee);
    auto* knoppen = new QHBoxLayout;
    const QString analysen[2] = {QStringLiteral("Bar chart"), QStringLiteral("Frequency-table")};
    // Two buttons for each number of coins, with i % 2 choosing the analysis: buttons 0 and 2 give
    // the bar chart, 1 and 3 the frequency table. muntkeuze shows the pair that fits.
    for (int i = 0; i < 4; ++i) {
        auto* k = new QToolButton(uitkomst);
        k->setText(analysen[i % 2]);
        k->setProperty("Tag", i % 2);
        knoppen->addWidget(k);
        analyseknoppen[static_cast<std::size_t>(i)] = k;
        connect(k, &QToolButton::clicked, this, [this, i] { analyse(i % 2); });
    }
    SpeedButton6 = new QToolButton(uitkomst);
    SpeedButton6->setText(QStringLiteral("Save"));
    SpeedButton6->setToolTip(QStringLiteral("Save results experiment"));
    knoppen->addWidget(SpeedButton6);
    knoppen->addStretch(1);
    ul->addLayout(knoppen);
    hoofd->addWidget(uitkomst, 2, 2);
    hoofd->setColumnStretch(2, 1);
    hoofd->setRowStretch(1, 1);

    // One connection is enough: the two buttons exclude each other, so this one toggles whichever
    // of them is clicked.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { muntkeuze(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(kansop, &QToolButton::clicked, this, [this] { kansspin(true); });
    connect(kansaf, &QToolButton::clicked, this, [this] { kansspin(false); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { tekengrafiek(); });
    connect(trechtergroep, &QButtonGroup::idClicked, this, [this] { tekengrafiek(); });
    connect(boxplotknop, &QToolButton::toggled, this, [this] { tekengrafiek(); });
    connect(getallenknop, &QRadioButton::toggled, this, [this] { toonlabels(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { bewaar(); });
    // The start choice was made before the signals were connected, so the matching layout has to
    // be set by hand.
    muntkeuze();
}

Tmuntenform::~Tmuntenform()
{
    // The grids' models and the paint boxes read this window: they go before it does.
    DrawGrid1->setModel(nullptr);
    DrawGrid2->setModel(nullptr);
    // Left to the base class, these children would be deleted after model and grafiekbeeld had
    // already been destroyed. The views let go of their models first, so they hold no pointer to a
    // deleted one.
    delete raster1_;
    delete raster2_;
    delete balkvak;
    delete grafiekvak;
}

bool Tmuntenform::tweemunten() const
{
    return RadioButton2->isChecked();
}

void Tmuntenform::prepareform()
{
    prepareframe();
    // Without an instelling every optional statistic is shown; with one, its switches decide for
    // SD, quartiles and median.
    const bool sd = !instelling || instelling->aan(sw::selbol_sd);
    const bool kw = !instelling || instelling->aan(sw::selbol_kwartiel);
    const bool med = !instelling || instelling->aan(sw::selbol_mediaan);
    resultaatnamen[1]->setVisible(sd);
    resultaten[1]->setVisible(sd);
    // Positions in the order of the constructor's names: 4 is the lower and 6 the upper quartile,
    // with the median between them at 5.
    for (std::size_t i : {4u, 6u}) {
        resultaatnamen[i]->setVisible(kw);
        resultaten[i]->setVisible(kw);
    }
    resultaatnamen[5]->setVisible(med);
    resultaten[5]->setVisible(med);
    for (int b = 0; b < 3; ++b) {
        boxsdnamen[static_cast<std::size_t>(b)]->setVisible(sd);
        boxen[static_cast<std::size_t>(b)][1]->setVisible(sd);
    }
    tekengrafiek();
}

// Locks what would change the experiment during a run, and Save. The spin buttons go with Edit1,
// because kansspin writes model.p as well. Grid, funnel and box plot are not in the list: they
// only alter the drawing.
void Tmuntenform::instellingenaan(bool aan)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{SpinEdit1, Edit1, kansop, kansaf, RadioButton1, RadioButton2, SpeedButton6})
        w->setEnabled(aan);
}

// Changes the layout only. The model gets its number of coins in startsimuleren, so the records of
// the last run stay, and choosing the earlier kind again brings them back into the grid.
// grafiekvak is repainted rather than hidden, because with two coins it shows the bars.
void Tmuntenform::muntkeuze()
{
    const bool een = !tweemunten();
    boxplotknop->setVisible(een);
    LMDRadioGroup1->setVisible(een);
    CheckBox1->setVisible(een);
    balkvak->setVisible(een);
    grafiekvak->update();
    DrawGrid1->setVisible(een);
    DrawGrid2->setVisible(!een);
    pagina->setCurrentIndex(een ? 0 : 1);
    analyseknoppen[0]->setVisible(een);
    analyseknoppen[1]->setVisible(een);
    analyseknoppen[2]->setVisible(!een);
    analyseknoppen[3]->setVisible(!een);
    raster1_->ververs();
    raster2_->ververs();
}

// Runs at every change of the text. Unreadable input marks the field and leaves model.p at the
// last value that could be read, so the chart keeps a usable probability while the user is typing.
void Tmuntenform::Edit1Change()
{
    long double p = 0;
    QString reden;
    if (!leesreeel(Edit1->text(), p, reden)) {
        markeerinvoer(*Edit1, reden);
        return;
    }
    markeerinvoer(*Edit1, QString());
    // Another spelling of the same number, such as 0.50 after 0.5, needs no new chart.
    if (p == model.p)
        return;
    model.p = p;
    model.groeppositie = -1;
    tekengrafiek();
}

void Tmuntenform::kansspin(bool omhoog)
{
    long double p = model.p;
    QString reden;
    // The step starts from what is typed now; if that cannot be read, it starts from the last good
    // value in the model.
    if (leesreeel(Edit1->text(), p, reden))
        model.p = p;
    // Setting the text triggers Edit1Change, which puts the new value in the model and redraws.
    // When kansstap gives no value, the field gets the current probability back, which also
    // replaces unreadable text.
    Edit1->setText(floattostr(kansstap(model.p, omhoog).value_or(model.p)));
}

void Tmuntenform::SpinEdit1Change()
{
    model.n = SpinEdit1->value();
    // During a run the throw counter belongs to the experiment under way and is left alone.
    if (!stand.bezig) {
        model.worp = 0;
        model.groeppositie = -1;
    }
    tekengrafiek();
}

void Tmuntenform::toonlabels()
{
    const tmuntenlabels l = muntenlabels(model, procentenknop->isChecked());
    // The order must be that of the names in the constructor, since text and caption are matched
    // by position only. The pointers refer to members of l and are valid as long as it is.
    const QString* t[7] = {&l.gemiddelde,    &l.sd,      &l.minimum,      &l.maximum,
                           &l.onderkwartiel, &l.mediaan, &l.bovenkwartiel};
    for (std::size_t i = 0; i < 7; ++i)
        resultaten[i]->setText(*t[i]);
    // The boxes for two coins are filled even when their page is hidden. The choice between
    // numbers and percentages does not reach them: muntbox gets only the model and the box number.
    for (int b = 0; b < 3; ++b) {
        const tmuntbox x = muntbox(model, b);
        const QString* v[4] = {&x.gemiddelde, &x.sd, &x.minimum, &x.maximum};
        for (std::size_t i = 0; i < 4; ++i)
            boxen[static_cast<std::size_t>(b)][i]->setText(*v[i]);
    }
}

// Draws into the image and then asks for a repaint, so later paints can copy it without computing
// the chart again. Must be called after each change of the model or of a chart option.
void Tmuntenform::tekengrafiek()
{
    const QSize s = grafiekvak->size();
    if (grafiekbeeld.size() != s)
        grafiekbeeld = QImage(s, QImage::Format_RGB32);
    tgrafiekopties o;
    o.raster = CheckBox1->isChecked();
    for (int i = 0; i < 4; ++i)
        if (trechterknoppen[static_cast<std::size_t>(i)]->isChecked())
            o.trechter = i;
    // A box plot needs values: without sorted results it is left out, even with the button down.
    o.boxplot = boxplotknop->isChecked() && !model.gesorteerd().empty();
    o.achtergrond = Qt::white;
    if (!stand.bezig && model.records.empty()) {
        // Before a run the chart shows the axes of the settings.
        tmuntenmodel toon = model;
        toon.runn = model.n;
        tekenworpen(grafiekbeeld, toon, o);
    } else {
        tekenworpen(grafiekbeeld, model, o);
    }
    grafiekvak->update();
}

bool Tmuntenform::startsimuleren()
{
    // Dots replace the results of the previous run until naexperiment fills the labels again.
    for (QLabel* l : resultaten)
        l->setText(QStringLiteral("...."));
    resultaten[2]->setText(QStringLiteral("....."));
    for (auto& b : boxen)
        for (QLabel* l : b)
            l->setText(QStringLiteral("...."));
    resultaten[0]->setText(QStringLiteral("....."));
    resultaten[2]->setText(QStringLiteral("....."));
    boxen[0][0]->setText(QStringLiteral("....."));
    zaaiuitklok();
    instellingenaan(false);
    // The settings go into the model before begin() starts the run; the grids and the chart are
    // refreshed after it, so that they show the new state.
    model.munten = tweemunten() ? 2 : 1;
    model.n = SpinEdit1->value();
    model.begin();
    raster1_->ververs();
    raster2_->ververs();
    tekengrafiek();
    return true;
}

void Tmuntenform::stopsimuleren()
{
    instellingenaan(true);
    tekengrafiek();
    balkvak->update();
}

void Tmuntenform::naworp()
{
    // At Fast the throw counter would change too quickly to mean anything, so it shows dots.
    const bool snel = stand.snelheid == 2;
    experimentlabel->setText(QString::number(model.records.size()));
    worplabel->setText(snel ? QStringLiteral("...") : QString::number(model.worp));
    (model.runmunten == 2 ? raster2_ : raster1_)->ververs();
    QTableView* g = model.runmunten == 2 ? DrawGrid2 : DrawGrid1;
    // The selection follows the newest experiment until the grid is full: with 3 records index 2
    // is selected, with 250 it stays at the last row, index 198. Without records nothing is
    // selected.
    const int rij = std::min<int>(static_cast<int>(model.records.size()), 199);
    if (rij > 0)
        g->selectRow(rij - 1);
    balkvak->update();
    // With two coins balkvak is hidden and the live bars are in grafiekvak, so that one needs the
    // repaint.
    if (model.runmunten == 2)
        grafiekvak->update();
}

void Tmuntenform::naexperiment()
{
    toonlabels();
}

void Tmuntenform::volgendestap(bool)
{
    if (stand.snelheid == 0) {
        // gooi() tells whether this throw completed the experiment. Only then are there new
        // summaries to show, and the run is interrupted.
        if (model.gooi()) {
            naexperiment();
            onderbreken(1);
        }
    } else {
        model.heelexperiment();
        naexperiment();
    }
    naworp();
    tekengrafiek();
}

void Tmuntenform::Timer1Timer()
{
    experimenttik(model.experimentklaar());
}

// The frame first gets the chance to go on to the next experiment, for which the callback clears
// the throw counter and raises the experiment number. If it declines, the click has its ordinary
// meaning.
void Tmuntenform::onderbrbuttonClick()
{
    if (!experimentvolgende(model.experimentklaar(), [this] {
            model.worp = 0;
            ++model.experiment;
        }))
        tsimframe::onderbrbuttonClick();
}

void Tmuntenform::snelheidgekozen(std::int32_t tag)
{
    // At Normal and Fast a step is a whole experiment, so one begun throw by throw is first handed
    // to heelexperiment(). The displays are then renewed as after an ordinary step. With worp at 0
    // there is nothing to complete.
    if (tag >= 1 && model.worp > 0) {
        model.heelexperiment();
        naexperiment();
        naworp();
        tekengrafiek();
    }
}

void Tmuntenform::analyse(int tag)
{
    // Ten experiments are the minimum: with 9 only the message appears. bewaar keeps the same
    // limit.
    if (model.records.size() < 10) {
        melding(QString::fromLatin1(tekstTeWeinig), QString(), mtWarning, mbOK);
        return;
    }
    toonresultaten(*this, tag == 0 ? tresultaatview::staafdiagram : tresultaatview::frequentietabel, model.maaksetup(),
                   format(QStringLiteral("%d experiments"), {static_cast<int>(model.records.size())}));
}

void Tmuntenform::bewaar()
{
    if (model.records.size() < 10) {
        melding(QString::fromLatin1(tekstTeWeinig), QString(), mtWarning, mbOK);
        return;
    }
    // Passes a function instead of a data set, so the set is built when bewaarresultaten calls it.
    bewaarresultaten(QStringLiteral("Coin"), [this] { return model.maaksetup(); });
}

std::vector<tsimframe::tinfohint> Tmuntenform::infohints()
{
    const bool een = !tweemunten();
    std::vector<tinfohint> h;
    h.push_back({QStringLiteral("Each experiment consists of a number of throws of one or two coins.\r\n"
                                "You can see how each experiment develops.\r\n"
                                "The results of all of the experiments together are also given."),
                 nullptr, std::nullopt, false});
    // The one-coin grid is hidden when two coins are chosen, so its hint is left out then.
    if (een)
        h.push_back(
            {QStringLiteral("Survey of the results. One line for each experiment."), DrawGrid1, std::nullopt, false});
    h.push_back(
        {een ? QStringLiteral("The graph shows the changing total percentage of heads. A boxplot can be made as well.")
             : QStringLiteral("2 coins: a bar chart showing the results as the experiment progresses."),
         een ? static_cast<QWidget*>(grafiekvak) : static_cast<QWidget*>(balkvak), std::nullopt, false});
    h.push_back({QStringLiteral("Results of all of the experiments together."), pagina, std::nullopt, true});
    return h;
}

} // namespace pm
