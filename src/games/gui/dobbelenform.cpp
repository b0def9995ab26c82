/*
 * Runs experiments with one to three dice and shows them in two grids and two charts, with the
 * model holding the records and counters. The settings are copied into the model before a run;
 * then the frame's timer and step calls lead to gooi(), which makes one throw and refreshes the
 * upper grid and chart, and the totals once an experiment completes. The grids read the model
 * through callbacks, so a change there needs ververs() to become visible. The charts are drawn
 * into images that the event filter copies to the screen.
 */
#include "games/gui/dobbelenform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/algprocs.h"
#include "core/dialogform.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/tcolor.h"

namespace pm {

// The callbacks are asked again on each query, so no copy of the model's figures is kept here.
// rijen counts the header as well: a result of 3 gives a rowCount() of 2.
tdobbelraster::tdobbelraster(QObject* ouder, std::function<int()> rijen, std::function<int()> kolommen,
                             std::function<QString(int, int)> cel, bool rechts)
    : QAbstractTableModel(ouder), rijen_(std::move(rijen)), kolommen_(std::move(kolommen)), cel_(std::move(cel)),
      rechts_(rechts)
{
}

QVariant tdobbelraster::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((rechts_ || index.column() > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Row 0 of the cell function is the header, so the view's row 0 asks for row 1.
    return cel_(index.column(), index.row() + 1);
}

QVariant tdobbelraster::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole || o != Qt::Horizontal)
        return {};
    return cel_(section, 0);
}

void tdobbelraster::ververs()
{
    // A reset would give the header its default widths again; only a new shape needs one.
    const int r = rowCount(), k = columnCount();
    // rijen__ and kolommen__ hold the shape last announced to the view. They start at -1, so the
    // first call resets; going from one die to two takes the columns from 7 to 12 and resets too.
    if (r != rijen__ || k != kolommen__) {
        beginResetModel();
        rijen__ = r;
        kolommen__ = k;
        endResetModel();
        return;
    }
    // An empty grid has no last cell to name, so then only the header is announced.
    if (r > 0 && k > 0)
        Q_EMIT dataChanged(index(0, 0), index(r - 1, k - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, k - 1);
}

namespace {

QTableView* maakraster(QWidget* ouder, QAbstractItemModel* model, int kolombreedte, int rijhoogte)
{
    auto* t = new QTableView(ouder);
    t->setModel(model);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setDefaultSectionSize(kolombreedte);
    // Though hidden, the vertical header still sets the row height.
    t->verticalHeader()->setDefaultSectionSize(rijhoogte);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}

} // namespace

// Connects the controls last, so the starting values set here don't run the change handlers. No
// chart is drawn yet: the first paint finds an image of the wrong size and has it built.
Tdobbelenform::Tdobbelenform(QWidget* parent) : tsimframe(simvenster("Tdobbelenform"), parent)
{
    setObjectName(QStringLiteral("Tdobbelenform"));
    resize(1000, 720);
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Throw dice"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    auto* instellingen = new QGroupBox(QStringLiteral("Settings"), hoofdpaneel);
    auto* il = new QGridLayout(instellingen);
    RadioGroup1 = new QGroupBox(QStringLiteral("Number of dice"), instellingen);
    auto* rl = new QHBoxLayout(RadioGroup1);
    auto* groep = new QButtonGroup(this);
    const QString namen[3] = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    for (int i = 0; i < 3; ++i) {
        steenknoppen[static_cast<std::size_t>(i)] = new QRadioButton(namen[i], RadioGroup1);
        rl->addWidget(steenknoppen[static_cast<std::size_t>(i)]);
        groep->addButton(steenknoppen[static_cast<std::size_t>(i)], i);
    }
    steenknoppen[0]->setChecked(true);
    il->addWidget(RadioGroup1, 0, 0, 1, 2);
    il->addWidget(new QLabel(QStringLiteral("Number of throws "), instellingen), 1, 0);
    LMDSpinEdit1 = new QSpinBox(instellingen);
    LMDSpinEdit1->setRange(0, 4000);
    LMDSpinEdit1->setValue(30);
    il->addWidget(LMDSpinEdit1, 1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Show sum"), instellingen);
    il->addWidget(CheckBox1, 2, 0);
    SpeedButton6 = new QToolButton(instellingen);
    SpeedButton6->setText(QStringLiteral("Save"));
    SpeedButton6->setToolTip(QStringLiteral("Save results experiment"));
    il->addWidget(SpeedButton6, 2, 1);
    hoofd->addWidget(instellingen, 1, 0);

    auto* exp = new QGroupBox(QStringLiteral("Experiment "), hoofdpaneel);
    auto* el = new QGridLayout(exp);
    el->addWidget(new QLabel(QStringLiteral("Experiment "), exp), 0, 0);
    experimentlabel = new QLabel(QStringLiteral("0"), exp);
    el->addWidget(experimentlabel, 0, 1);
    el->addWidget(new QLabel(QStringLiteral("Throw"), exp), 1, 0);
    worplabel = new QLabel(QStringLiteral("0"), exp);
    el->addWidget(worplabel, 1, 1);
    hoofd->addWidget(exp, 2, 0);

    // The 200 includes the header, so there are at least 199 data rows; from 200 records on, the
    // grid grows with them. With n dice there are 5n + 1 possible totals, and one leading column
    // makes 5n + 2: 7, 12 or 17.
    raster1_ = new tdobbelraster(
        this, [this] { return std::max<int>(200, static_cast<int>(model.records.size()) + 1); },
        [this] { return 5 * model.stenen + 2; }, [this](int k, int r) { return model.experimentcel(k, r); }, true);
    DrawGrid1 = maakraster(hoofdpaneel, raster1_, 40, 24);
    DrawGrid1->setMinimumWidth(260);
    hoofd->addWidget(DrawGrid1, 3, 0, 2, 1);

    grafiekgroep = new QGroupBox(QStringLiteral("Experiment "), hoofdpaneel);
    auto* gl = new QVBoxLayout(grafiekgroep);
    PaintBox1 = new QWidget(grafiekgroep);
    PaintBox1->setMinimumSize(420, 220);
    PaintBox1->installEventFilter(this);
    gl->addWidget(PaintBox1);
    grafiekgroep->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    hoofd->addWidget(grafiekgroep, 1, 1, 2, 1);

    auto* uitkomst = new QGroupBox(QStringLiteral("Analyze results"), hoofdpaneel);
    auto* ul = new QVBoxLayout(uitkomst);
    raster2_ = new tdobbelraster(
        this, [this] { return samenvattingrijen(); }, [this] { return 5 * model.stenen + 2; },
        [this](int k, int r) { return model.samenvattingcel(k, r); }, false);
    DrawGrid2 = maakraster(uitkomst, raster2_, 50, 20);
    QPalette pal = DrawGrid2->palette();
    pal.setColor(QPalette::Base, tcolorToQColor(0xE7FEFD));
    DrawGrid2->setPalette(pal);
    DrawGrid2->setFixedHeight(3 * 20 + 52);
    const QFontMetrics fm(DrawGrid2->font());
    DrawGrid2->setColumnWidth(
        0, std::max(fm.horizontalAdvance(QStringLiteral("Mean")), fm.horizontalAdvance(QStringLiteral("Total score"))) +
               10);
    ul->addWidget(DrawGrid2);
    hoofd->addWidget(uitkomst, 3, 1);

    somgroep = new QGroupBox(QStringLiteral("Sum of all experiments"), hoofdpaneel);
    auto* sl = new QVBoxLayout(somgroep);
    PaintBox2 = new QWidget(somgroep);
    PaintBox2->setMinimumSize(420, 200);
    PaintBox2->installEventFilter(this);
    sl->addWidget(PaintBox2);
    somgroep->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    hoofd->addWidget(somgroep, 4, 1);
    somgroep->setVisible(false);
    hoofd->setColumnStretch(1, 1);
    hoofd->setRowStretch(4, 1);

    connect(groep, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit1Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
}

Tdobbelenform::~Tdobbelenform()
{
    // The grids' models read this window's model: they go before it does.
    DrawGrid1->setModel(nullptr);
    DrawGrid2->setModel(nullptr);
    // As children of the window these would otherwise be deleted by the QObject base destructor,
    // after the member model is gone. Deleting them here also takes them off the parent's child
    // list, so it won't delete them again.
    delete raster1_;
    delete raster2_;
}

// Counts the header, as tdobbelraster expects: 3 gives two data rows, 2 gives one. Without
// settings the larger number applies.
int Tdobbelenform::samenvattingrijen() const
{
    return (!instelling || instelling->aan(sw::selbol_sd)) ? 3 : 2;
}

void Tdobbelenform::prepareform()
{
    prepareframe();
    const QFontMetrics fm(DrawGrid2->font());
    const int eerste =
        std::max(fm.horizontalAdvance(QStringLiteral("Mean")), fm.horizontalAdvance(QStringLiteral("Total score"))) +
        10;
    if (bovenbeeld.size() != PaintBox1->size())
        bovenbeeld = QImage(PaintBox1->size(), QImage::Format_RGB32);
    raster1_->ververs();
    raster2_->ververs();
    // This has to follow ververs(), because a reset there puts the column back to its default
    // width.
    DrawGrid2->setColumnWidth(0, eerste);
    tekenworpen(bovenbeeld, model, Qt::white);
    PaintBox1->update();
}

// Draws even while the group is hidden, so CheckBox1Click() need only change the visibility.
void Tdobbelenform::prep2()
{
    if (uitvoerbitmap.size() != PaintBox2->size())
        uitvoerbitmap = QImage(PaintBox2->size(), QImage::Format_RGB32);
    tekenworpensom(uitvoerbitmap, model, Qt::white);
    PaintBox2->update();
}

// Paints both boxes from their images. On a size mismatch the image is rebuilt first; the update()
// in that call asks for one more paint, which finds the sizes equal, so it doesn't go on
// repeating. Returning true keeps the box's own paint handler from running.
bool Tdobbelenform::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint && (object == PaintBox1 || object == PaintBox2)) {
        auto* vak = static_cast<QWidget*>(object);
        QImage& beeld = object == PaintBox1 ? bovenbeeld : uitvoerbitmap;
        if (beeld.size() != vak->size()) {
            if (object == PaintBox1)
                prepareform();
            else
                prep2();
        }
        QPainter p(vak);
        p.drawImage(0, 0, beeld);
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

// CheckBox1 is left out, so the sum chart can be shown or hidden during a run.
void Tdobbelenform::instellingenaan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LMDSpinEdit1, RadioGroup1, SpeedButton6})
        w->setEnabled(aan);
}

bool Tdobbelenform::startsimuleren()
{
    // The spin box allows 0, so it is refused here, before the model or the controls have been
    // changed.
    if (LMDSpinEdit1->value() < 1) {
        melding(QStringLiteral("Choose at least 1 throw per experiment"), QString(), mtWarning, mbOK);
        return false;
    }
    // Copied before model.begin() because a spin box that was never touched has not passed its
    // value on.
    model.worpen = LMDSpinEdit1->value();
    instellingenaan(false);
    zaaiuitklok();
    model.begin();
    experimentlabel->setText(QStringLiteral("0"));
    worplabel->setText(QStringLiteral("0"));
    prepareform();
    prep2();
    return true;
}

void Tdobbelenform::stopsimuleren()
{
    instellingenaan(true);
}

// Makes one throw and shows it. w.nieuw marks a throw that opens a record, w.klaar one that
// completes the experiment; the second grid and the lower chart are refreshed only on the latter.
void Tdobbelenform::gooi()
{
    const tdobbelmodel::tworp w = model.gooi();
    const auto aantal = static_cast<int>(model.records.size());
    if (w.nieuw) {
        experimentlabel->setText(QString::number(aantal));
        grafiekgroep->setTitle(format(QStringLiteral("  Experiment : %d   "), {aantal}));
    }
    worplabel->setText(QString::number(model.worp));
    raster1_->ververs();
    DrawGrid1->selectRow(aantal - 1);
    tekenworpen(bovenbeeld, model, Qt::white);
    PaintBox1->update();
    if (w.klaar) {
        // At speed 0 the run halts in state 2 here, until onderbrbuttonClick() starts the next
        // experiment.
        if (stand.snelheid == 0)
            stand.zettoestand(2);
        raster2_->ververs();
        prep2();
    }
}

// Speed 0 makes one throw; other speeds finish the experiment in one call. With worpen 30 and worp
// 12 the loop makes 18 throws, relying on gooi() to advance worp.
void Tdobbelenform::volgendestap(bool)
{
    if (!stand.bezig)
        return;
    if (stand.snelheid == 0) {
        gooi();
        return;
    }
    while (model.worp < model.worpen)
        gooi();
    // Without this the loop would find nothing left to do on the next call.
    model.worp = 0;
}

void Tdobbelenform::Timer1Timer()
{
    if (!stand.bezig)
        return;
    // Speed 0 throws directly, until the last throw or state 2; other speeds go through
    // stand.stap().
    if (stand.snelheid == 0) {
        if (model.worp < model.worpen && stand.toestand != 2)
            gooi();
    } else if (stand.toestand == 0) {
        stand.stap(true);
    }
}

void Tdobbelenform::onderbrbuttonClick()
{
    // The state is released before gooi(), because a throw that already completes the new
    // experiment, as with worpen 1, sets state 2 again and must have the last word.
    if (stand.bezig && stand.snelheid == 0 && model.experimentklaar()) {
        onderbreken(0);
        model.worp = 0;
        gooi();
        return;
    }
    if (!stand.bezig)
        return;
    onderbreken(stand.toestand == 0 ? 2 : 0);
}

// Another number of dice has other totals, so the model is cleared before stenen changes. The
// button ids 0 to 2 become 1 to 3 dice, and the new column count makes ververs() reset the grids.
void Tdobbelenform::RadioGroup1Click(int index)
{
    model.wis();
    model.stenen = index + 1;
    model.runstenen = model.stenen;
    experimentlabel->setText(QStringLiteral("0"));
    worplabel->setText(QStringLiteral("0"));
    grafiekgroep->setTitle(QStringLiteral("Experiment "));
    prepareform();
    prep2();
}

void Tdobbelenform::LMDSpinEdit1Change()
{
    model.worpen = LMDSpinEdit1->value();
    prepareform();
}

void Tdobbelenform::CheckBox1Click()
{
    somgroep->setVisible(CheckBox1->isChecked());
}

void Tdobbelenform::SpeedButton6Click()
{
    if (model.records.empty())
        return;
    bewaarresultaten(QStringLiteral("DICE"), [this] { return model.maaksetup(); });
}

std::vector<tsimframe::tinfohint> Tdobbelenform::infohints()
{
    return {
        {QStringLiteral("An experiment consists of throwing one, two or three dice.\r\n"
                        "You see the progress of each experiment.\r\n"
                        "The results and totals are recorded."),
         nullptr, std::nullopt, false},
        {QStringLiteral("Summary of the results. One line for each experiment."), DrawGrid1, std::nullopt, false},
        {QStringLiteral("A bar chart showing the results as the experiment progresses."), PaintBox1, std::nullopt,
         false},
        {QStringLiteral("Results of all of the experiments together."), DrawGrid2, std::nullopt, true},
    };
}

} // namespace pm
