/*
 * Displays a simulation over counties in two tables that hold no data themselves: counties_ and
 * groepen_ fetch each cell from the model through the functions set in the constructor. Changing
 * the model is therefore not enough, and ververs() must follow to make the views read it again.
 * prepareform() and the Simulate button simulate and then regroup, while a new T only regroups the
 * cases already there. With fewer than 3 counties the tables give way to a message, and the
 * handlers that simulate or sort return at once.
 */
#include "experiments/gui/countiesform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/functiemodel.h"
#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"

namespace pm {

namespace {

// Static, so the reference handed to the frame's constructor stays valid for the life of the
// program.
const tsimvensterregel& countiesregel()
{
    static const tsimvensterregel r{"Tcountiesform",  5021,  0,           0, tsimsnelheden{},
                                    QPoint(200, 400), false, std::nullopt};
    return r;
}

// The widths go to columns 0, 1, 2 and on in the order given. The model's column function must be
// set before this call, because a width for a column that the view does not know yet has no
// effect. The view does not take ownership of the model.
QTableView* tabel(QWidget* ouder, const char* naam, tfunctiemodel* m, std::initializer_list<int> breedten)
{
    auto* t = maak<QTableView>(ouder, naam);
    t->setModel(m);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(true);
    int k = 0;
    for (int b : breedten)
        t->setColumnWidth(k++, b);
    return t;
}

} // namespace

Tcountiesform::Tcountiesform(QWidget* parent) : tsimframe(countiesregel(), parent), model(countytabel())
{
    setObjectName(QStringLiteral("Tcountiesform"));
    setWindowTitle(QStringLiteral("The law of small numbers"));
    resize(1000, 640);
    alleenuitvoer();
    // Output and Help have no action in this window.
    uitvoerbutton->hide();
    infobutton->hide();

    auto* hoofd = new QVBoxLayout(hoofdpaneel);
    auto* instellingen = new QHBoxLayout;
    Button2 = maak<QPushButton>(hoofdpaneel, "Button2");
    Button2->setText(QStringLiteral("Simulate"));
    instellingen->addWidget(Button2);
    instellingen->addWidget(new QLabel(QStringLiteral("Percentage kidney cancer in model"), hoofdpaneel));
    SpinEdit1 = maak<tkansedit>(hoofdpaneel, "SpinEdit1");
    SpinEdit1->setDecimals(4);
    SpinEdit1->setStep(0.01L);
    SpinEdit1->setRange(0, 100);
    // Set before valueChanged is connected further down, so the model's own percentage is shown
    // without being written back.
    SpinEdit1->setValue(model.percentage);
    instellingen->addWidget(SpinEdit1);
    instellingen->addStretch(1);
    hoofd->addLayout(instellingen);

    geentabel = label(hoofdpaneel, "geentabel", QStringLiteral("The table of counties is not available."));
    hoofd->addWidget(geentabel);

    auto* tabellen = new QHBoxLayout;
    // Both tables read the model at drawing time.
    counties_ = new tfunctiemodel(this);
    counties_->rijen = [this] { return model.N(); };
    counties_->kolommen = [] { return 5; };
    // Row 0 of model.cel() holds the headings, so table row r reads model row r + 1 and the
    // heading function reads row 0. The first two columns are aligned left, the other three right.
    counties_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.cel(k, r + 1);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(k < 2 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignTop);
        return {};
    };
    counties_->kop = [this](int s, int rol) -> QVariant {
        return rol == Qt::DisplayRole ? QVariant(model.cel(s, 0)) : QVariant();
    };
    groepen_ = new tfunctiemodel(this);
    groepen_->rijen = [] { return 3; };
    groepen_->kolommen = [] { return 3; };
    groepen_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.groepcel(k, r + 1);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(k == 0   ? Qt::AlignLeft | Qt::AlignVCenter
                                       : k == 1 ? Qt::AlignCenter
                                                : Qt::AlignRight | Qt::AlignVCenter);
        return {};
    };
    // Row 0 of groepcel() holds the headings here too. Their carriage returns become line feeds,
    // which Qt shows as a line break; the 48-pixel header leaves room for the second line.
    groepen_->kop = [this](int s, int rol) -> QVariant {
        return rol == Qt::DisplayRole ? QVariant(model.groepcel(s, 0).replace(QLatin1Char('\r'), QLatin1Char('\n')))
                                      : QVariant();
    };
    DrawGrid1 = tabel(hoofdpaneel, "DrawGrid1", counties_, {120, 112, 101, 101, 109});
    DrawGrid1->horizontalHeader()->setSectionsClickable(true);
    DrawGrid1->setMinimumWidth(120 + 112 + 101 + 101 + 109 + 24);
    tabellen->addWidget(DrawGrid1);
    auto* rechts = new QVBoxLayout;
    auto* neem = new QHBoxLayout;
    neem->addWidget(new QLabel(QStringLiteral("Take"), hoofdpaneel));
    neem->addSpacing(10);
    // The start value is capped at maxT(), as T may be larger than the loaded table allows.
    SpinEdit2 = spin(hoofdpaneel, "SpinEdit2", 1, model.maxT(), std::min(model.T, model.maxT()));
    neem->addWidget(SpinEdit2);
    neem->addSpacing(10);
    neem->addWidget(new QLabel(QStringLiteral("counties with lowest/highest percentage kidney cancer"), hoofdpaneel));
    neem->addStretch(1);
    rechts->addLayout(neem);
    DrawGrid2 = tabel(hoofdpaneel, "DrawGrid2", groepen_, {105, 164, 137});
    DrawGrid2->verticalHeader()->setDefaultSectionSize(48);
    DrawGrid2->horizontalHeader()->setFixedHeight(48);
    // Three columns make 105 + 164 + 137 = 406 pixels; the header and three rows of 48 make 192.
    // The 4 extra pixels each way are for the frame, which matters because the scroll bars are
    // off.
    DrawGrid2->setFixedSize(105 + 164 + 137 + 4, 4 * 48 + 4);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rechts->addWidget(DrawGrid2);
    rechts->addStretch(1);
    tabellen->addLayout(rechts, 1);
    hoofd->addLayout(tabellen, 1);

    // From here on this name is the flag and hides the helper function tabel(), so tables have to
    // be built above this line.
    const bool tabel = model.N() >= 3;
    geentabel->setVisible(!tabel);
    DrawGrid1->setVisible(tabel);
    DrawGrid2->setVisible(tabel);
    Button2->setEnabled(tabel);
    SpinEdit2->setEnabled(tabel);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Only stores the percentage; the tables keep their cases until the next simulation.
    connect(SpinEdit1, &tkansedit::valueChanged, this, [this] { model.percentage = SpinEdit1->value(); });
    // Regroups the present cases for the new T without drawing new ones.
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        model.T = v;
        model.bepaalmat();
        ververs();
    });
    // A click on a heading and a press on any cell below it both sort by that column.
    connect(DrawGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { DrawGrid1MouseDown(k); });
    connect(DrawGrid1, &QTableView::pressed, this, [this](const QModelIndex& i) { DrawGrid1MouseDown(i.column()); });
}

Tcountiesform::~Tcountiesform() = default;

void Tcountiesform::prepareform()
{
    prepareframe();
    // Done before the check on the counties, so the field shows the start value even without a
    // table. The model gets it through the valueChanged connection.
    SpinEdit1->setValue(0.014L);
    if (model.N() < 3)
        return;
    model.simuleer();
    model.bepaalmat();
    // Resets the sort state, so the window opens in ascending order of column 0 whatever was
    // clicked before. Button2Click() leaves these fields alone.
    model.sorteerkolom = 0;
    model.aflopend = false;
    model.sorteer(0);
    ververs();
}

void Tcountiesform::Button2Click()
{
    if (model.N() < 3)
        return;
    model.simuleer();
    model.bepaalmat();
    ververs();
}

void Tcountiesform::DrawGrid1MouseDown(int kolom)
{
    if (model.N() < 3)
        return;
    model.klik(kolom);
    // Sorting changes only the order of the counties, so the group table is not read again.
    counties_->ververs();
}

void Tcountiesform::ververs()
{
    counties_->ververs();
    groepen_->ververs();
}

std::vector<tsimframe::tinfohint> Tcountiesform::infohints()
{
    return {
        {QStringLiteral("The law of small numbers is \"Small samples more often provide a striking result then large "
                        "samples\"\r\nThe model is : Every person in the 3,143 counties has the same probability of "
                        "kidney cancer."),
         nullptr, std::nullopt, true}};
}

} // namespace pm
