/*
 * Runs the window for resampling with replacement in three modes: one sample, two groups and
 * regression. Typing in a grid cell goes straight to the window's zetcel, and the grids read their
 * texts back from the model. The run calls the window through four hooks to redraw the data, the
 * resample, the distribution and the grids. The data picture comes first, because it leaves the
 * axes, measures and captions that the other two pictures use. One mode number picks the page in
 * all three page stacks.
 */
#include "resampling/gui/bootstrap.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"

namespace pm {

namespace {

QLabel* tekst(QWidget* ouder, const char* t)
{
    return new QLabel(QString::fromUtf8(t), ouder);
}

const QColor limoen(0, 255, 0);
const QColor geel(255, 255, 0);

// The mode a grid belongs to: 0 one sample, 1 two groups, 2 regression. Both group grids give 1.
// The same numbers serve as page numbers and as positions in the mode list.
std::int32_t modusvan(tbootgrid g)
{
    switch (g) {
    case tbootgrid::groepA:
    case tbootgrid::groepB: return 1;
    case tbootgrid::regressie: return 2;
    case tbootgrid::een: break;
    }
    return 0;
}

} // namespace

// ---- The grids --------------------------------------------------------------------------------

tbootgridmodel::tbootgridmodel(Tbootstrapform& venster, tbootgrid soort, QObject* ouder)
    : QAbstractTableModel(ouder), venster_(venster), soort_(soort)
{
    // Fills the stored row and column counts, for which the window's run and model must already
    // exist.
    herlaad();
}

std::int32_t tbootgridmodel::modus() const
{
    return modusvan(soort_);
}

bool tbootgridmodel::telkolom() const
{
    // Only grids of the running mode get the extra count column; in mode 1 that is both group
    // grids.
    return venster_.toontelkolom() && venster_.run().modus == modus();
}

int tbootgridmodel::rowCount(const QModelIndex& ouder) const
{
    // The stored count, not the model's present one: the view may see a change only between the
    // begin and end calls of volgrijen and herlaad. A valid parent gives 0, as a table has no
    // children.
    return ouder.isValid() ? 0 : rijen_;
}

int tbootgridmodel::columnCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : kolommen_;
}

QVariant tbootgridmodel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid())
        return {};
    const tBoot& m = venster_.model();
    switch (rol) {
    case Qt::DisplayRole:
    // Row 0 of the grid texts is the heading, so view row 0 asks for row 1, and headerData asks
    // for row 0.
    case Qt::EditRole: return bootgridtekst(m, soort_, index.row() + 1, index.column(), telkolom());
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        // The test takes a row and no column, so one bad value turns its whole row red.
        if (bootgridfout(m, soort_, index.row() + 1))
            return QColor(Qt::red);
        return {};
    default: return {};
    }
}

QVariant tbootgridmodel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    return bootgridtekst(venster_.model(), soort_, 0, sectie, telkolom());
}

Qt::ItemFlags tbootgridmodel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Asked anew each time, since the answer depends on whether the run is busy as well as on the
    // column.
    if (bootgridbewerkbaar(soort_, index.column(), venster_.run().bezig()))
        f |= Qt::ItemIsEditable;
    return f;
}

void tbootgridmodel::volgrijen(int rij)
{
    // The count includes the heading row, hence the minus one; the bound keeps an empty grid from
    // giving -1 rows.
    const int nieuw = std::max(bootgridrijen(venster_.model(), soort_) - 1, 0);
    // Fewer rows means a full reset, which also closes an open editor. Growth avoids that by only
    // adding rows at the end.
    if (nieuw < rijen_) {
        herlaad();
        return;
    }
    if (nieuw > rijen_) {
        // The last row is inclusive: from 12 to 18 rows this announces rows 12 up to 17.
        beginInsertRows({}, rijen_, nieuw - 1);
        rijen_ = nieuw;
        endInsertRows();
    }
    // A range, not one cell: the open editor keeps its text and cursor.
    if (rij >= 1 && rij <= rijen_)
        emit dataChanged(index(rij - 1, 0), index(rij - 1, kolommen_ - 1));
}

void tbootgridmodel::herlaad()
{
    // A reset drops the selection and any open editor, so this is for changes of the whole grid;
    // volgrijen handles edits of a single cell.
    beginResetModel();
    rijen_ = std::max(bootgridrijen(venster_.model(), soort_) - 1, 0);
    // Regression has 3 value columns and the others 2, plus one when the count column shows. As
    // the number is stored, a change of mode or of that column needs another herlaad.
    kolommen_ = (soort_ == tbootgrid::regressie ? 3 : 2) + (telkolom() ? 1 : 0);
    endResetModel();
}

tbootgridbewerker::tbootgridbewerker(Tbootstrapform& venster, QObject* ouder)
    : QStyledItemDelegate(ouder), venster_(venster)
{
}

QWidget* tbootgridbewerker::createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The editor needs to know which grid it is in; with another kind of model behind the index
    // there is no editor.
    const auto* cellen = dynamic_cast<const tbootgridmodel*>(index.model());
    if (!cellen)
        return nullptr;
    auto* e = new QLineEdit(ouder);
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const tbootgrid g = cellen->soort();
    // Typing can make the grid grow while the editor is open. A persistent index follows such
    // changes, and turns invalid when a reset removes its cell.
    const QPersistentModelIndex plek(index);
    Tbootstrapform* venster = &venster_;
    // textEdited fires for the user's typing only, so the setText in setEditorData does not write
    // back to the model. Each keystroke is passed on at once, with the row counted from 1. The
    // editor is the context object, so the connection ends with it.
    QObject::connect(e, &QLineEdit::textEdited, e, [venster, g, plek](const QString& t) {
        if (plek.isValid())
            venster->zetcel(g, plek.row() + 1, plek.column(), t);
    });
    return e;
}

void tbootgridbewerker::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    const QString t = index.data(Qt::EditRole).toString();
    // setText moves the cursor to the end, so an equal text is left alone while the user is
    // typing.
    if (e && e->text() != t)
        e->setText(t);
}

tbootgridview::tbootgridview(Tbootstrapform& venster, tbootgrid soort, QWidget* ouder)
    : QTableView(ouder), cellen_(new tbootgridmodel(venster, soort, this))
{
    // setModel does not take ownership; the model is deleted with the view because the view is its
    // parent.
    setModel(cellen_);
    setItemDelegate(new tbootgridbewerker(venster, this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // Yellow for group B and green for the others, the same colours as the falling ball.
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: 1px solid gray; }")
            .arg((soort == tbootgrid::groepB ? geel : limoen).name()));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Widths of the value columns in pixels. The third is 0 where a grid has two value columns,
    // and zetbreedtes then never reads it.
    switch (soort) {
    case tbootgrid::een: breedtes_ = {31, 62, 0}; break;
    case tbootgrid::groepA: breedtes_ = {27, 71, 0}; break;
    case tbootgrid::groepB: breedtes_ = {27, 71, 0}; break;
    case tbootgrid::regressie: breedtes_ = {25, 50, 48}; break;
    }
    zetbreedtes();
}

void tbootgridview::zetbreedtes()
{
    // A column past the value columns is the count column; it gets the first width plus 10, so 41
    // for one sample, 37 for the groups and 35 for regression.
    const int waarden = cellen_->soort() == tbootgrid::regressie ? 3 : 2;
    for (int k = 0; k < cellen_->columnCount(); ++k)
        setColumnWidth(k, k < waarden ? breedtes_[static_cast<std::size_t>(k)] : breedtes_[0] + 10);
}

// ---- The window -------------------------------------------------------------------------------

Tbootstrapform::Tbootstrapform(QWidget* parent)
    : Tresampleform(parent, "bootstrapform"), run_(std::make_unique<tbootstraprun>(&bootstrapmodel()))
{
    resize(928, 709);
    setWindowState(windowState() | Qt::WindowMaximized);
    // run_ is made in the initialiser list because the grids built in here ask it for the mode as
    // soon as they are constructed.
    FormCreate();
}

Tbootstrapform::~Tbootstrapform()
{
    // Events must stop coming in before the parts they would touch are taken away.
    qApp->removeEventFilter(this);
    // The run's hooks point into this window.
    run_->tekendotplot = nullptr;
    run_->tekenshuffle = nullptr;
    run_->tekensample = nullptr;
    run_->tekengrid = nullptr;
    // The grids read the run's model, which goes before the children do.
    delete Panel1;
    Panel1 = nullptr;
}

tbootgridview* Tbootstrapform::grid(tbootgrid g) const
{
    switch (g) {
    case tbootgrid::groepA: return DrawGrid2;
    case tbootgrid::groepB: return DrawGrid3;
    case tbootgrid::regressie: return DrawGrid4;
    case tbootgrid::een: break;
    }
    return DrawGrid1;
}

void Tbootstrapform::maakbesturing()
{
    // Top: the mode and the grids, the sample panel, the tool bar over the statistics.
    QHBoxLayout* p1 = maakbanden("Panel4", "Panel5");
    auto* links = new QVBoxLayout;
    ComboBox2 = maak<QComboBox>(Panel1, "ComboBox2");
    links->addWidget(ComboBox2);
    // The pages are added in mode order, since toonmodus uses the mode as page number. The
    // two-group page holds a tab for each group. Notebook2 and Notebook3 follow the same order.
    Notebook1 = maak<QStackedWidget>(Panel1, "Notebook1");
    DrawGrid1 = new tbootgridview(*this, tbootgrid::een, Notebook1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    Notebook1->addWidget(DrawGrid1);
    PageControl1 = maak<QTabWidget>(Notebook1, "PageControl1");
    DrawGrid2 = new tbootgridview(*this, tbootgrid::groepA, PageControl1);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid3 = new tbootgridview(*this, tbootgrid::groepB, PageControl1);
    DrawGrid3->setObjectName(QStringLiteral("DrawGrid3"));
    PageControl1->addTab(DrawGrid2, QString());
    PageControl1->addTab(DrawGrid3, QString());
    Notebook1->addWidget(PageControl1);
    DrawGrid4 = new tbootgridview(*this, tbootgrid::regressie, Notebook1);
    DrawGrid4->setObjectName(QStringLiteral("DrawGrid4"));
    Notebook1->addWidget(DrawGrid4);
    links->addWidget(Notebook1, 1);
    // 31, 62 and 41 are the column widths of the one-sample grid with its count column. With
    // digits 7 pixels wide the sum is 28 + 164 = 192, and the boxes become 202 wide.
    const int gridbreedte = fontMetrics().horizontalAdvance(QStringLiteral("0")) * 4 + 31 + 62 + 41 + 30;
    ComboBox2->setFixedWidth(gridbreedte + 10);
    Notebook1->setFixedWidth(gridbreedte + 10);
    p1->addLayout(links);
    PaintBox1 = maak<trollvak>(Panel1, "PaintBox1");
    p1->addWidget(PaintBox1, 1);

    QVBoxLayout* rechts = maakgereedschap();
    Notebook2 = maak<QStackedWidget>(Panel1, "Notebook2");
    {
        auto* g = maak<QGroupBox>(Notebook2, "LMDGroupBox2");
        auto* l = new QGridLayout(g);
        l->setVerticalSpacing(1);
        RadioButton1 = maak<QRadioButton>(g, "RadioButton1");
        RadioButton2 = maak<QRadioButton>(g, "RadioButton2");
        // The default buttons are checked before FormCreate connects the handlers, so no handler
        // runs during the building.
        RadioButton1->setChecked(true);
        l->addWidget(RadioButton1, 0, 0);
        l->addWidget(RadioButton2, 0, 1);
        l->addWidget(tekst(g, "Number of values"), 1, 0);
        Label26 = waarde(g, "Label26");
        l->addWidget(Label26, 1, 1);
        Label27 = maak<QLabel>(g, "Label27");
        Label28 = waarde(g, "Label28");
        l->addWidget(Label27, 2, 0);
        l->addWidget(Label28, 2, 1);
        CheckBox1 = maak<QCheckBox>(g, "CheckBox1");
        l->addWidget(CheckBox1, 3, 0);
        l->setRowStretch(4, 1);
        Notebook2->addWidget(g);
    }
    {
        auto* g = maak<QGroupBox>(Notebook2, "LMDGroupBox3");
        auto* l = new QGridLayout(g);
        l->setVerticalSpacing(1);
        RadioButton3 = maak<QRadioButton>(g, "RadioButton3");
        RadioButton4 = maak<QRadioButton>(g, "RadioButton4");
        RadioButton3->setChecked(true);
        l->addWidget(RadioButton3, 0, 0);
        l->addWidget(RadioButton4, 0, 1);
        // The rows start at 1, below the radio buttons. The helper returns the first row it left
        // free, where the check box goes.
        const int r = maaktweegroepen(l, g, 1,
                                      {{"A", "B"},
                                       nullptr,
                                       {"Label15", &Label15},
                                       {"Label16", &Label16},
                                       {"Label19", &Label19},
                                       {"Label20", &Label20},
                                       {"Label21", &Label21},
                                       {"Label58", &Label58},
                                       {"Label81", &Label81},
                                       true,
                                       {"Label18", &Label18},
                                       {"Label23", &Label23}});
        CheckBox2 = maak<QCheckBox>(g, "CheckBox2");
        l->addWidget(CheckBox2, r, 0);
        l->setRowStretch(r + 1, 1);
        Notebook2->addWidget(g);
    }
    {
        auto* g = maak<QGroupBox>(Notebook2, "LMDGroupBox5");
        auto* l = new QGridLayout(g);
        l->setVerticalSpacing(1);
        RadioButton5 = maak<QRadioButton>(g, "RadioButton5");
        RadioButton6 = maak<QRadioButton>(g, "RadioButton6");
        RadioButton6->setChecked(true);
        l->addWidget(RadioButton5, 0, 0);
        l->addWidget(RadioButton6, 0, 1);
        l->addWidget(tekst(g, "Number of values"), 1, 0);
        Label55 = waarde(g, "Label55");
        l->addWidget(Label55, 1, 1);
        l->addWidget(tekst(g, "Constant"), 2, 0);
        Label59 = waarde(g, "Label59");
        l->addWidget(Label59, 2, 1);
        l->addWidget(tekst(g, "Slope"), 3, 0);
        Label60 = waarde(g, "Label60");
        l->addWidget(Label60, 3, 1);
        CheckBox3 = maak<QCheckBox>(g, "CheckBox3");
        l->addWidget(CheckBox3, 4, 0);
        l->setRowStretch(5, 1);
        Notebook2->addWidget(g);
    }
    rechts->addWidget(Notebook2);
    Button1 = maak<QPushButton>(Panel1, "Button1");
    rechts->addWidget(Button1);
    rechts->addStretch();
    p1->addLayout(rechts);

    // Middle: "Resampling", the resample panel, "Statistics resample".
    QHBoxLayout* p4 = maakmiddenband("LMDGroupBox1", LMDGroupBox1);
    Notebook3 = maak<QStackedWidget>(Panel4, "Notebook3");
    {
        auto* g = maak<QGroupBox>(Notebook3, "LMDGroupBox6");
        auto* l = new QGridLayout(g);
        l->addWidget(tekst(g, "Number of values"), 0, 0);
        Label36 = waarde(g, "Label36");
        l->addWidget(Label36, 0, 1);
        Label37 = maak<QLabel>(g, "Label37");
        Label40 = waarde(g, "Label40");
        l->addWidget(Label37, 1, 0);
        l->addWidget(Label40, 1, 1);
        l->setRowStretch(2, 1);
        Notebook3->addWidget(g);
    }
    {
        auto* g = maak<QGroupBox>(Notebook3, "LMDGroupBox8");
        auto* l = new QGridLayout(g);
        // A resample has no t-test labels, so the last two entries are left out. The row returned
        // takes the spare height.
        l->setRowStretch(maaktweegroepen(l, g, 0,
                                         {{"A'", "B'"},
                                          nullptr,
                                          {"Label64", &Label64},
                                          {"Label3", &Label3},
                                          {"Label4", &Label4},
                                          {"Label7", &Label7},
                                          {"Label11", &Label11},
                                          {"Label6", &Label6},
                                          {"Label17", &Label17},
                                          false}),
                         1);
        Notebook3->addWidget(g);
    }
    {
        auto* g = maak<QGroupBox>(Notebook3, "LMDGroupBox9");
        auto* l = new QGridLayout(g);
        l->addWidget(tekst(g, "Number of values"), 0, 0);
        Label47 = waarde(g, "Label47");
        l->addWidget(Label47, 0, 1);
        l->addWidget(tekst(g, "Constant"), 1, 0);
        Label49 = waarde(g, "Label49");
        l->addWidget(Label49, 1, 1);
        l->addWidget(tekst(g, "Slope"), 2, 0);
        Label51 = waarde(g, "Label51");
        l->addWidget(Label51, 2, 1);
        l->setRowStretch(3, 1);
        Notebook3->addWidget(g);
    }
    p4->addWidget(Notebook3);

    // Bottom: "Distribution of", the distribution panel, "Statistics resamples".
    Label2 = maakonderband({"Label2", "LMDGroupBox7", {}, "Panel9"});
    // Room for one of the longest captions, so that the band does not change width when the choice
    // goes from means to medians.
    Label2->parentWidget()->setMinimumWidth(
        Label2->fontMetrics().horizontalAdvance(QStringLiteral("Difference of medians")) + 30);
}

void Tbootstrapform::zetteksten()
{
    setWindowTitle(QStringLiteral("Bootstrap(With replacement)"));
    // The first items added to an empty list select position 0 and emit a change, so this has to
    // come before FormCreate connects the handler.
    ComboBox2->addItems(
        {QStringLiteral("One sample"), QStringLiteral("Two independent samples"), QStringLiteral("Regression")});
    PageControl1->setTabText(0, QStringLiteral("Group A"));
    PageControl1->setTabText(1, QStringLiteral("Group B"));
    zetframeteksten(QStringLiteral("Number resampling"));
    // These boxes are not kept in members. They are found by the object names given in
    // maakbesturing, so the names in both places must stay equal.
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox2"))->setTitle(QStringLiteral("Statistics: One sample"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox3"))->setTitle(QStringLiteral("Statistics: Two samples"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox5"))->setTitle(QStringLiteral("Statistics: Regression"));
    for (const char* g : {"LMDGroupBox6", "LMDGroupBox8", "LMDGroupBox9"})
        findChild<QGroupBox*>(QString::fromLatin1(g))->setTitle(QStringLiteral("Statistics resample"));
    RadioButton1->setText(QStringLiteral("Mean"));
    RadioButton2->setText(QStringLiteral("Median"));
    RadioButton3->setText(QStringLiteral("Mean"));
    RadioButton4->setText(QStringLiteral("Median"));
    RadioButton5->setText(QStringLiteral("Constant"));
    RadioButton6->setText(QStringLiteral("Slope"));
    CheckBox1->setText(QStringLiteral("Boxplot"));
    CheckBox2->setText(QStringLiteral("Boxplot"));
    CheckBox3->setText(QStringLiteral("Regressielijn"));
    Label18->setText(QStringLiteral("t-test"));
    Button1->setText(QStringLiteral("Comments"));
    LMDGroupBox1->setTitle(QStringLiteral("Resampling"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox7"))->setTitle(QStringLiteral("Statistics resamples"));
    // Regression has no mean or median captions, so mode 2 is left out. Label2 is shared: the call
    // for mode 1 comes last and its text stands until statistiekentonen has another.
    for (std::int32_t m = 0; m < 2; ++m)
        zetkeuzeteksten(m);
}

void Tbootstrapform::zetkeuzeteksten(std::int32_t m)
{
    const tBoot& b = model();
    // Choice 1 is the median and any other value the mean. Each caption is set twice, on the data
    // page and on the resample page, so that the two agree.
    if (m == 0) {
        const bool mediaan = b.keuzeeen == 1;
        const QString c = mediaan ? QStringLiteral("Median") : QStringLiteral("Mean");
        Label27->setText(c);
        Label37->setText(c);
        Label2->setText(mediaan ? QStringLiteral("Medians") : QStringLiteral("Means"));
    } else if (m == 1) {
        const bool mediaan = b.keuzetwee == 1;
        const QString c = mediaan ? QStringLiteral("Median") : QStringLiteral("Mean");
        const QString v = mediaan ? QStringLiteral("Difference of medians") : QStringLiteral("Difference of means");
        Label19->setText(c);
        Label4->setText(c);
        Label58->setText(v);
        Label6->setText(v);
        Label2->setText(v);
    }
}

void Tbootstrapform::FormCreate()
{
    // Step 1 is the run's model (bootstrapmodel); the window's maximum 5000, speed 0 and an
    // empty collection are the run's own start.
    tBoot& m = model();
    // All drawing state starts here, before any control exists: the slider is hidden and parked at
    // pixel -100, outside its panel.
    schuifslepen = false;
    dataas.horizontaal = 1;
    dataas.gelijkeintervallen = 0;
    assen.horizontaal.gelijkeintervallen = 0;
    spreidingsassen.horizontaal.gelijkeintervallen = 0;
    spreidingsassen.verticaal.gelijkeintervallen = 0;
    schuif.zichtbaar = 0;
    schuif.pixel = -100;
    // Must precede maakbesturing, where the new grids compare their own mode with the run's.
    run_->modus = m.modus;
    maakbesturing();
    toonmodus();
    bootstrapverwerk(m, m.modus);
    zetteksten();
    // Whatever a file held: mean, mean and slope.
    m.keuzetwee = 0;
    m.keuzeeen = 0;
    m.keuzeregressie = 1;
    verbindframe(Label18, Label23);

    // The hooks draw on the controls and capture this window, so they are set after the building
    // and cleared in the destructor.
    run_->tekendotplot = [this] { tekendotplot(); };
    run_->tekenshuffle = [this] { tekenshuffle(); };
    run_->tekensample = [this] { tekensample(); };
    run_->tekengrid = [this] {
        // Only a repaint: the stored counts stay as they are and an open editor survives.
        for (tbootgridview* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4})
            g->viewport()->update();
    };

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    // One button of each pair is enough. Its toggled signal fires both when it is checked and when
    // the other one takes over, so connecting both would run the handler twice per change.
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButtonClick(0); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this] { RadioButtonClick(1); });
    connect(RadioButton5, &QRadioButton::toggled, this, [this] { RadioButtonClick(2); });
    // clicked, unlike toggled, does not fire when code sets the check.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    // This window's Help opens the help; the randomisation test's has nothing to open.
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    toepassen();
}

void Tbootstrapform::setform()
{
    tBoot& m = model();
    // Adds empty texts until the list has at least tot entries; a longer list stays as it is.
    const auto spaar = [](QStringList& l, qsizetype tot) {
        while (l.size() < tot)
            l.append(QString());
    };
    for (QStringList* l : {&m.lijst1, &m.lijstA, &m.lijstB})
        spaar(*l, l->size() + 6);
    // X and Y are first made equally long and then both get six empty rows. With 10 X and 7 Y
    // values, Y grows to 10 and both end at 16, so the pairs stay in step.
    spaar(m.lijstX, m.lijstY.size());
    spaar(m.lijstY, m.lijstX.size());
    spaar(m.lijstX, m.lijstX.size() + 6);
    spaar(m.lijstY, m.lijstY.size() + 6);
    // Only now, as the grids store their row counts and would miss the rows added above.
    herlaadgrids();
    LMDSpinEdit2->setValue(m.maxaantal);
    // Called by name too, because setValue signals nothing when the box already shows this value.
    LMDSpinEdit2Change();
    {
        // Without the blocker ComboBox2Change would run in the middle of the loading; the mode is
        // taken over directly below instead.
        const QSignalBlocker b(ComboBox2);
        ComboBox2->setCurrentIndex(m.modus);
    }
    run_->modus = m.modus;
    // A button whose check changes runs its handler.
    (m.keuzeeen == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    (m.keuzetwee == 1 ? RadioButton4 : RadioButton3)->setChecked(true);
    (m.keuzeregressie == 1 ? RadioButton6 : RadioButton5)->setChecked(true);
    // A button that was already checked runs no handler, so the captions are set here in either
    // case.
    for (std::int32_t k = 0; k < 2; ++k)
        zetkeuzeteksten(k);
    toonmodus();
    bootstrapverwerk(m, m.modus);
    // The order matters: the resample uses the axes and measures of the data picture, and the
    // distribution's heading uses the caption set along with it.
    tekendotplot();
    tekenshuffle();
    tekensample();
    toepassen();
}

void Tbootstrapform::toonmodus()
{
    // A mode outside 0 to 2 still shows an existing page: 5 gives page 2 and -1 gives page 0. The
    // three stacks change together, so data, statistics and resample show the same mode.
    const int pagina = std::clamp(run_->modus, 0, 2);
    Notebook1->setCurrentIndex(pagina);
    Notebook2->setCurrentIndex(pagina);
    Notebook3->setCurrentIndex(pagina);
}

void Tbootstrapform::herlaadgrids()
{
    for (tbootgridview* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4}) {
        // The columns are counted first, as zetbreedtes sets a width for each column the model now
        // has.
        g->cellen()->herlaad();
        g->zetbreedtes();
    }
}

// ---- The pictures -----------------------------------------------------------------------------

std::int32_t Tbootstrapform::geplaatsteballen() const
{
    // Counts the balls marked as placed, which can be fewer than the sample holds.
    std::int32_t n = 0;
    for (const auto& b : run_->model()->steekproef)
        n += b->geplaatst ? 1 : 0;
    return n;
}

// A value the pixels cannot hold (a FloatError or RangeError of the conversion) ends that
// panel's drawing where it is; the window goes on.
void Tbootstrapform::tekendotplot()
{
    tbootdatastand st;
    st.modus = run_->modus;
    st.boxplot = (st.modus == 0 ? CheckBox1 : CheckBox2)->isChecked();
    st.regressielijn = CheckBox3->isChecked();
    try {
        // When this throws, the assignment is not reached: databeeld_ keeps the measures of the
        // previous drawing and the lines below go on with those.
        databeeld_ = tekenbootdata(beeld1, PaintBox1->size(), model(), dataas, spreidingsassen, st);
    } catch (const std::exception&) {
    }
    // The run gets the line height measured in this drawing, so it follows the size of the panel's
    // text.
    run_->regelhoogte = databeeld_.maten.regelhoogte;
    cijferbreedte = databeeld_.maten.cijferbreedte;
    toon(PaintBox1, beeld1);
    // Part of every data drawing, so the figures and Label2 follow the mode and choice without a
    // call of their own.
    statistiekentonen();
}

void Tbootstrapform::tekenshuffle()
{
    // The drawing below needs spreidingsassen and databeeld_, which tekendotplot passes on or
    // fills; an empty picture means that it has not drawn yet.
    if (beeld1.isNull())
        tekendotplot();
    tbootschudstand st;
    st.modus = run_->modus;
    st.regressielijn = CheckBox3->isChecked();
    st.aantalresamples = run_->aantalresamples;
    st.uitkomsten = &run_->uitkomsten;
    try {
        tekenbootschud(beeld2, PaintBox2->size(), model(), spreidingsassen, databeeld_, st);
    } catch (const std::exception&) {
    }
    toon(PaintBox2, beeld2);
}

void Tbootstrapform::tekensample()
{
    // The heading is the group box title, a space and the text of Label2, so with "Means" there it
    // ends in "Means". Label2 must therefore be up to date before this is called.
    const tverdelingstand st = bootverdelingstand(
        model(), *run_, findChild<QGroupBox*>(QStringLiteral("LMDGroupBox4"))->title() + QChar(' ') + Label2->text());
    tekenverdelingvan(beeld3, PaintBox3->size(), st, assen.horizontaal, schuif, *run_, schuifschaal, schuifbegin);
    toon(PaintBox3, beeld3);
}

void Tbootstrapform::statistiekentonen()
{
    // A null text means that there is nothing for that label and leaves it alone; an empty text
    // that is not null would clear it.
    const tbootstrapstatistiek l = bootstrapstatistiek(model(), run_->modus);
    const std::pair<QLabel*, const QString*> rijen[] = {
        {Label15, &l.label15}, {Label16, &l.label16}, {Label20, &l.label20}, {Label21, &l.label21},
        {Label81, &l.label81}, {Label23, &l.label23}, {Label26, &l.label26}, {Label28, &l.label28},
        {Label55, &l.label55}, {Label59, &l.label59}, {Label60, &l.label60}, {Label2, &l.label2},
    };
    // The labels of the other modes' pages keep their texts until those modes are shown.
    for (const auto& [label, t] : rijen)
        if (!t->isNull())
            label->setText(*t);
}

void Tbootstrapform::tekenvallendebal(QPainter& p)
{
    const tBoot& m = model();
    const std::int32_t plek = run_->valplek;
    // A place outside the current mode's balls means that nothing is falling; the check also
    // guards the index into steekproef below.
    if (plek < 0 || plek >= bootstrapballen(m, run_->modus))
        return;
    // The sample holds group A first and then group B: with aantalA 5, places 0 to 4 are green and
    // place 5 is the first yellow one.
    const bool uitB = run_->modus == 1 && plek >= m.aantalA;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(uitB ? geel : limoen);
    // The column comes from the ball itself and the height from the run. The radius of 6 makes it
    // 12 pixels wide.
    p.drawEllipse(QPoint(m.steekproef[static_cast<std::size_t>(plek)]->x, run_->valy), 6, 6);
}

} // namespace pm
