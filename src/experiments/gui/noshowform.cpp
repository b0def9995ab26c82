/*
 * Shows a simulation of overbooked flights: five spin boxes feed the model, and a table, five
 * totals and a painted loss graph read back from it. Settings travel one way, from the boxes into
 * the model through instellinggewijzigd(), after which the table and graph are refreshed. A run
 * locks the boxes, starts the model and then adds one flight per step until it is stopped. The
 * views keep no results of their own, so redrawing them is enough after a change.
 */
#include "experiments/gui/noshowform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>

#include "core/gui/functiemodel.h"
#include "core/gui/maakwidget.h"
#include "core/tekstmaat.h"
#include "games/simvensters.h"
#include "platform/random.h"

namespace pm {

Tshownoshowform::Tshownoshowform(QWidget* parent) : tsimframe(simvenster("Tshownoshowform"), parent)
{
    setObjectName(QStringLiteral("Tshownoshowform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1000, 660);
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Reserve a seat on the plane"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    instellingen = maak<QGroupBox>(hoofdpaneel, "instellingen");
    instellingen->setTitle(QStringLiteral("Settings"));
    auto* il = new QGridLayout(instellingen);
    // One row per setting. The spin field holds the address of the member pointer, so the loop
    // below can both create the box and store it in the form.
    struct tinstelling {
        QSpinBox** spin;
        const char* naam;
        const char* tekst;
        int min, max, waarde;
    };
    const tinstelling rijen[5] = {
        {&LMDSpinEdit1, "LMDSpinEdit1", "Number of oversold", 0, noshowmaxextra, model.extra},
        {&LMDSpinEdit2, "LMDSpinEdit2", "Perc. of no-shows", 0, noshowmaxpercentage, model.percentage},
        {&LMDSpinEdit3, "LMDSpinEdit3", "Compensation costs per passenger", 0, noshowmaxbedrag, model.compensatie},
        {&LMDSpinEdit4, "LMDSpinEdit4", "Revenue per passenger", 0, noshowmaxbedrag, model.opbrengst},
        {&LMDSpinEdit5, "LMDSpinEdit5", "Number of chairs", 1, noshowmaxstoelen, model.stoelen}};
    for (int i = 0; i < 5; ++i) {
        il->addWidget(new QLabel(QString::fromLatin1(rijen[i].tekst), instellingen), i, 0);
        *rijen[i].spin = spin(instellingen, rijen[i].naam, rijen[i].min, rijen[i].max, rijen[i].waarde);
        il->addWidget(*rijen[i].spin, i, 1);
        // Connected only after the box has its starting value. The handler reads all five boxes as
        // well as vluchten_ and PaintBox1, which are set further on, so nothing in the rest of the
        // constructor may change a value.
        connect(*rijen[i].spin, &QSpinBox::valueChanged, this, [this] { instellinggewijzigd(); });
    }
    hoofd->addWidget(instellingen, 1, 0);

    resultaten = maak<QGroupBox>(hoofdpaneel, "resultaten");
    resultaten->setTitle(QStringLiteral("Total"));
    auto* rl = new QGridLayout(resultaten);
    const char* const namen[5] = {"Number of free chairs", "Number of oversold", "Average loss per flight",
                                  "Percentage not occupied", "Percentage oversold"};
    for (int i = 0; i < 5; ++i) {
        rl->addWidget(new QLabel(QString::fromLatin1(namen[i]), resultaten), i, 0);
        auto* w = new QLabel(resultaten);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Reserves room for a wide number, so the column need not grow as the totals do.
        w->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")));
        resultaatlabels[static_cast<std::size_t>(i)] = w;
        rl->addWidget(w, i, 1);
    }
    hoofd->addWidget(resultaten, 2, 0);

    DrawGrid1 = maak<QTableView>(hoofdpaneel, "DrawGrid1");
    // Read at drawing time, so a changed setting shows in every row.
    vluchten_ = new tfunctiemodel(this);
    // The model's row 0 is left out here, and the cell function adds 1 to make up for it. With
    // tabelrijen() at 4 the view has rows 0 to 2, which show model rows 1 to 3. Change both places
    // together.
    vluchten_->rijen = [this] { return model.tabelrijen() - 1; };
    vluchten_->kolommen = [] { return 5; };
    vluchten_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.cel(k, r + 1);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignTop);
        // An empty QVariant leaves every other role at the view's default.
        return {};
    };
    vluchten_->kop = [](int s, int rol) -> QVariant {
        if (rol == Qt::DisplayRole) {
            // A heading has one or two lines; the line break is added only when there is a second
            // part.
            const QString tweede = vluchtkop(s, 1);
            return tweede.isEmpty() ? vluchtkop(s, 0) : vluchtkop(s, 0) + QLatin1Char('\n') + tweede;
        }
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        return {};
    };
    DrawGrid1->setModel(vluchten_);
    DrawGrid1->verticalHeader()->hide();
    const int rij = DrawGrid1->verticalHeader()->defaultSectionSize();
    DrawGrid1->horizontalHeader()->setFixedHeight(2 * rij + 4);
    const int kolom = DrawGrid1->horizontalHeader()->defaultSectionSize();
    DrawGrid1->setColumnWidth(0, kolom / 2);
    for (int c = 1; c < 5; ++c)
        DrawGrid1->setColumnWidth(c, fontMetrics().horizontalAdvance(QStringLiteral("empty chairs")) + 12);
    // The horizontal scroll bar is switched off below, so the minimum width must hold all five
    // columns plus the vertical scroll bar and both frame edges; otherwise the last column could
    // be cut off out of reach.
    int breedte = 0;
    for (int c = 0; c < 5; ++c)
        breedte += DrawGrid1->columnWidth(c);
    DrawGrid1->setMinimumWidth(breedte + DrawGrid1->verticalScrollBar()->sizeHint().width() +
                               2 * DrawGrid1->frameWidth());
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setFocusPolicy(Qt::NoFocus);
    hoofd->addWidget(DrawGrid1, 3, 0);

    PaintBox1 = maak<QWidget>(hoofdpaneel, "PaintBox1");
    PaintBox1->setMinimumSize(360, 300);
    // The graph is drawn from eventFilter(), so without this the box stays blank.
    PaintBox1->installEventFilter(this);
    hoofd->addWidget(PaintBox1, 1, 1, 3, 1);
    hoofd->setColumnStretch(1, 1);
    hoofd->setRowStretch(3, 1);
}

Tshownoshowform::~Tshownoshowform() = default;

void Tshownoshowform::prepareform()
{
    prepareframe();
    schrijflabels();
}

// Off during a run, so that all its flights are simulated with the same settings; on again when it
// stops.
void Tshownoshowform::instellingenaan(bool aan)
{
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit3, LMDSpinEdit4, LMDSpinEdit5})
        s->setEnabled(aan);
}

// Copies all five values whichever box changed, so it can also be called directly, as at the start
// of a run.
void Tshownoshowform::instellinggewijzigd()
{
    model.extra = LMDSpinEdit1->value();
    model.percentage = LMDSpinEdit2->value();
    model.compensatie = LMDSpinEdit3->value();
    model.opbrengst = LMDSpinEdit4->value();
    model.stoelen = LMDSpinEdit5->value();
    vluchten_->ververs();
    PaintBox1->update();
}

bool Tshownoshowform::startsimuleren()
{
    instellingenaan(false);
    instellinggewijzigd();
    // Seeding and model.start() must both precede the first step, which already draws from
    // programRandom().
    zaaiuitklok();
    model.start();
    // The first flight at once; the frame's first step is not this window's.
    volgendestap(true);
    return true;
}

void Tshownoshowform::stopsimuleren()
{
    instellingenaan(true);
}

void Tshownoshowform::volgendestap(bool)
{
    model.volgendestap(programRandom());
    schrijflabels();
    vluchten_->ververs();
    // Comes after the refresh, since the view can only scroll to the new flight once it knows of
    // that row.
    DrawGrid1->scrollToBottom();
}

// Index i must mean the same here as in the constructor's list of names: resultaat(2) lands beside
// "Average loss per flight".
void Tshownoshowform::schrijflabels()
{
    resultaten->setTitle(model.resultaatkop());
    for (int i = 0; i < 5; ++i)
        resultaatlabels[static_cast<std::size_t>(i)]->setText(model.resultaat(i));
}

// Paints the graph afresh from the model and the box's present size, so update() or a resize is
// enough to renew it. Returning true keeps the box from handling the paint event itself; other
// events go on to the frame.
bool Tshownoshowform::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox1 && event->type() == QEvent::Paint) {
        QPainter p(PaintBox1);
        tverliesvorm v =
            verliesvorm(model, PaintBox1->width(), PaintBox1->height(), asfont(), tapparaatmaat(PaintBox1));
        tekenverlies(p, v);
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

void Tshownoshowform::changeEvent(QEvent* event)
{
    tsimframe::changeEvent(event);
    // Qt sends this event on losing activation too, hence the second test. The preparation runs
    // each time the window becomes active, so it must bear repeating.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        prepareform();
}

void Tshownoshowform::resizeEvent(QResizeEvent* event)
{
    tsimframe::resizeEvent(event);
    schrijflabels();
}

void Tshownoshowform::done(int result)
{
    // Closing ends a run first.
    if (stand.bezig)
        afsluitensimuleren();
    tsimframe::done(result);
}

QWidget* Tshownoshowform::hoofdfocus()
{
    return instellingen;
}

std::vector<tsimframe::tinfohint> Tshownoshowform::infohints()
{
    return {
        {QStringLiteral(
             "Each simulation shows how many passengers do not show up and the resulting loss to the airline."),
         nullptr, std::nullopt, false},
        {QStringLiteral("One line for each simulation."), DrawGrid1, std::nullopt, false},
        {QStringLiteral("Graph of the losses to be expected. Where is the optimum?"), PaintBox1, std::nullopt, false},
        {QStringLiteral("The results for all of the simulations together: the total as well as the mean."),
         resultaatlabels[4], std::nullopt, true}};
}

} // namespace pm
