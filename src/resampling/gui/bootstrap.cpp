#include "resampling/gui/bootstrap.h"

#include <QApplication>
#include <QButtonGroup>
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
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "core/vars.h"

namespace pm {

namespace {

template <class W> W* maak(QWidget* ouder, const char* naam)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

QToolButton* knop(QWidget* ouder, QHBoxLayout* rij, const char* naam)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setAutoRaise(true);
    rij->addWidget(k);
    return k;
}

QLabel* waarde(QWidget* ouder, const char* naam)
{
    auto* l = maak<QLabel>(ouder, naam);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* tekst(QWidget* ouder, const char* t)
{
    return new QLabel(QString::fromUtf8(t), ouder);
}

const QColor limoen(0, 255, 0);
const QColor geel(255, 255, 0);

std::int32_t modusvan(tbootgrid g)
{
    switch (g) {
    case tbootgrid::groepA:
    case tbootgrid::groepB:
        return 1;
    case tbootgrid::regressie:
        return 2;
    case tbootgrid::een:
        break;
    }
    return 0;
}

} // namespace

// ---- The grids --------------------------------------------------------------------------------

tbootgridmodel::tbootgridmodel(Tbootstrapform& venster, tbootgrid soort, QObject* ouder)
    : QAbstractTableModel(ouder), venster_(venster), soort_(soort)
{
    herlaad();
}

std::int32_t tbootgridmodel::modus() const { return modusvan(soort_); }

bool tbootgridmodel::telkolom() const { return venster_.toontelkolom() && venster_.run().modus == modus(); }

int tbootgridmodel::rowCount(const QModelIndex& ouder) const { return ouder.isValid() ? 0 : rijen_; }

int tbootgridmodel::columnCount(const QModelIndex& ouder) const { return ouder.isValid() ? 0 : kolommen_; }

QVariant tbootgridmodel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid())
        return {};
    const tBoot& m = venster_.model();
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return bootgridtekst(m, soort_, index.row() + 1, index.column(), telkolom());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        if (bootgridfout(m, soort_, index.row() + 1))
            return QColor(Qt::red);
        return {};
    default:
        return {};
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
    if (bootgridbewerkbaar(soort_, index.column(), venster_.run().bezig()))
        f |= Qt::ItemIsEditable;
    return f;
}

void tbootgridmodel::volgrijen(int rij)
{
    const int nieuw = std::max(bootgridrijen(venster_.model(), soort_) - 1, 0);
    if (nieuw < rijen_) {
        herlaad();
        return;
    }
    if (nieuw > rijen_) {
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
    beginResetModel();
    rijen_ = std::max(bootgridrijen(venster_.model(), soort_) - 1, 0);
    kolommen_ = (soort_ == tbootgrid::regressie ? 3 : 2) + (telkolom() ? 1 : 0);
    endResetModel();
}

tbootgridbewerker::tbootgridbewerker(Tbootstrapform& venster, QObject* ouder)
    : QStyledItemDelegate(ouder), venster_(venster)
{
}

QWidget* tbootgridbewerker::createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const auto* cellen = dynamic_cast<const tbootgridmodel*>(index.model());
    if (!cellen)
        return nullptr;
    auto* e = new QLineEdit(ouder);
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const tbootgrid g = cellen->soort();
    const QPersistentModelIndex plek(index);
    Tbootstrapform* venster = &venster_;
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
    if (e && e->text() != t)
        e->setText(t);
}

tbootgridview::tbootgridview(Tbootstrapform& venster, tbootgrid soort, QWidget* ouder)
    : QTableView(ouder), cellen_(new tbootgridmodel(venster, soort, this))
{
    setModel(cellen_);
    setItemDelegate(new tbootgridbewerker(venster, this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: 1px solid gray; }")
            .arg((soort == tbootgrid::groepB ? geel : limoen).name()));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    switch (soort) {
    case tbootgrid::een:
        breedtes_ = {31, 62, 0};
        break;
    case tbootgrid::groepA:
        breedtes_ = {27, 71, 0};
        break;
    case tbootgrid::groepB:
        breedtes_ = {27, 71, 0};
        break;
    case tbootgrid::regressie:
        breedtes_ = {25, 50, 48};
        break;
    }
    zetbreedtes();
}

void tbootgridview::zetbreedtes()
{
    const int waarden = cellen_->soort() == tbootgrid::regressie ? 3 : 2;
    for (int k = 0; k < cellen_->columnCount(); ++k)
        setColumnWidth(k, k < waarden ? breedtes_[static_cast<std::size_t>(k)] : breedtes_[0] + 10);
}

// ---- The window -------------------------------------------------------------------------------

Tbootstrapform::Tbootstrapform(QWidget* parent)
    : TshoweditForm(parent), run_(std::make_unique<tbootstraprun>(&bootstrapmodel()))
{
    setObjectName(QStringLiteral("bootstrapform"));
    setProperty("helpcontext", helpcontext);
    resize(928, 709);
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

Tbootstrapform::~Tbootstrapform()
{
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
    case tbootgrid::groepA:
        return DrawGrid2;
    case tbootgrid::groepB:
        return DrawGrid3;
    case tbootgrid::regressie:
        return DrawGrid4;
    case tbootgrid::een:
        break;
    }
    return DrawGrid1;
}

void Tbootstrapform::maakbesturing()
{
    // The three bands are placed by FormResize; their insides by layouts.
    Panel1 = maak<QWidget>(this, "Panel1");
    Panel4 = maak<QWidget>(this, "Panel4");
    Panel5 = maak<QWidget>(this, "Panel5");

    // Top: the mode and the grids, the sample panel, the tool bar over the statistics.
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(2, 2, 2, 2);
    auto* links = new QVBoxLayout;
    ComboBox2 = maak<QComboBox>(Panel1, "ComboBox2");
    links->addWidget(ComboBox2);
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
    const int gridbreedte = fontMetrics().horizontalAdvance(QStringLiteral("0")) * 4 + 31 + 62 + 41 + 30;
    ComboBox2->setFixedWidth(gridbreedte + 10);
    Notebook1->setFixedWidth(gridbreedte + 10);
    p1->addLayout(links);
    PaintBox1 = maak<trollvak>(Panel1, "PaintBox1");
    p1->addWidget(PaintBox1, 1);

    auto* rechts = new QVBoxLayout;
    auto* balk = new QHBoxLayout;
    SpeedButton5 = knop(Panel1, balk, "SpeedButton5");
    SpeedButton1 = knop(Panel1, balk, "SpeedButton1");
    BitBtn1 = knop(Panel1, balk, "BitBtn1");
    inforbutton = knop(Panel1, balk, "inforbutton");
    editorbutton = knop(Panel1, balk, "editorbutton");
    infobutton = knop(Panel1, balk, "infobutton");
    OKBtn = knop(Panel1, balk, "OKBtn");
    balk->addStretch();
    rechts->addLayout(balk);
    Notebook2 = maak<QStackedWidget>(Panel1, "Notebook2");
    {
        auto* g = maak<QGroupBox>(Notebook2, "LMDGroupBox2");
        auto* l = new QGridLayout(g);
        l->setVerticalSpacing(1);
        RadioButton1 = maak<QRadioButton>(g, "RadioButton1");
        RadioButton2 = maak<QRadioButton>(g, "RadioButton2");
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
        l->addWidget(tekst(g, "A"), 1, 1, Qt::AlignRight);
        l->addWidget(tekst(g, "B"), 1, 2, Qt::AlignRight);
        l->addWidget(tekst(g, "Number of values"), 2, 0);
        Label15 = waarde(g, "Label15");
        Label16 = waarde(g, "Label16");
        l->addWidget(Label15, 2, 1);
        l->addWidget(Label16, 2, 2);
        Label19 = maak<QLabel>(g, "Label19");
        Label20 = waarde(g, "Label20");
        Label21 = waarde(g, "Label21");
        l->addWidget(Label19, 3, 0);
        l->addWidget(Label20, 3, 1);
        l->addWidget(Label21, 3, 2);
        Label58 = maak<QLabel>(g, "Label58");
        Label81 = waarde(g, "Label81");
        {
            QFont f = Label81->font();
            f.setBold(true);
            Label81->setFont(f);
            QPalette p = Label81->palette();
            p.setColor(QPalette::WindowText, Qt::red);
            Label81->setPalette(p);
        }
        l->addWidget(Label58, 4, 0);
        l->addWidget(Label81, 4, 1, 1, 2);
        Label18 = maak<QLabel>(g, "Label18");
        Label23 = waarde(g, "Label23");
        l->addWidget(Label18, 5, 0);
        l->addWidget(Label23, 5, 1, 1, 2);
        CheckBox2 = maak<QCheckBox>(g, "CheckBox2");
        l->addWidget(CheckBox2, 6, 0);
        l->setRowStretch(7, 1);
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
    auto* p4 = new QHBoxLayout(Panel4);
    p4->setContentsMargins(2, 2, 2, 2);
    LMDGroupBox1 = maak<QGroupBox>(Panel4, "LMDGroupBox1");
    auto* g1 = new QGridLayout(LMDGroupBox1);
    auto* knoppen = new QHBoxLayout;
    Startbutton = knop(LMDGroupBox1, knoppen, "Startbutton");
    onderbrbutton = knop(LMDGroupBox1, knoppen, "onderbrbutton");
    doorgaanbutton = knop(LMDGroupBox1, knoppen, "doorgaanbutton");
    SpeedButton0 = knop(LMDGroupBox1, knoppen, "SpeedButton0");
    SpeedButton2 = knop(LMDGroupBox1, knoppen, "SpeedButton2");
    SpeedButton6 = knop(LMDGroupBox1, knoppen, "SpeedButton6");
    stopbutton = knop(LMDGroupBox1, knoppen, "stopbutton");
    g1->addLayout(knoppen, 0, 0, 1, 2);
    g1->addWidget(maak<QLabel>(LMDGroupBox1, "Label41"), 1, 0);
    Label42 = waarde(LMDGroupBox1, "Label42");
    g1->addWidget(Label42, 1, 1);
    g1->addWidget(maak<QLabel>(LMDGroupBox1, "Label43"), 2, 0);
    LMDSpinEdit2 = maak<QSpinBox>(LMDGroupBox1, "LMDSpinEdit2");
    LMDSpinEdit2->setRange(0, 20000);
    LMDSpinEdit2->setSingleStep(1000);
    g1->addWidget(LMDSpinEdit2, 2, 1);
    g1->setRowStretch(3, 1);
    p4->addWidget(LMDGroupBox1);
    PaintBox2 = maak<trollvak>(Panel4, "PaintBox2");
    p4->addWidget(PaintBox2, 1);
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
        l->addWidget(tekst(g, "A'"), 0, 1, Qt::AlignRight);
        l->addWidget(tekst(g, "B'"), 0, 2, Qt::AlignRight);
        l->addWidget(tekst(g, "Number of values"), 1, 0);
        Label64 = waarde(g, "Label64");
        Label3 = waarde(g, "Label3");
        l->addWidget(Label64, 1, 1);
        l->addWidget(Label3, 1, 2);
        Label4 = maak<QLabel>(g, "Label4");
        Label7 = waarde(g, "Label7");
        Label11 = waarde(g, "Label11");
        l->addWidget(Label4, 2, 0);
        l->addWidget(Label7, 2, 1);
        l->addWidget(Label11, 2, 2);
        Label6 = maak<QLabel>(g, "Label6");
        Label17 = waarde(g, "Label17");
        l->addWidget(Label6, 3, 0);
        l->addWidget(Label17, 3, 1, 1, 2);
        l->setRowStretch(4, 1);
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
    auto* p5 = new QHBoxLayout(Panel5);
    p5->setContentsMargins(2, 2, 2, 2);
    auto* panel9 = maak<QWidget>(Panel5, "Panel9");
    auto* p9 = new QVBoxLayout(panel9);
    p9->setContentsMargins(0, 0, 0, 0);
    auto* g4box = maak<QGroupBox>(panel9, "LMDGroupBox4");
    auto* g4 = new QVBoxLayout(g4box);
    Label2 = maak<QLabel>(g4box, "Label2");
    g4->addWidget(Label2);
    CheckBox6 = maak<QCheckBox>(g4box, "CheckBox6");
    g4->addWidget(CheckBox6);
    g4->addStretch();
    g4box->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("Difference of medians")) + 30);
    p9->addWidget(g4box);
    p5->addWidget(panel9);
    PaintBox3 = maak<trollvak>(Panel5, "PaintBox3");
    PaintBox3->setMouseTracking(true);
    p5->addWidget(PaintBox3, 1);
    auto* g7box = maak<QGroupBox>(Panel5, "LMDGroupBox7");
    auto* g7 = new QGridLayout(g7box);
    const std::pair<const char*, QLabel**> rijen[] = {{"Label66", &Label66}, {"Label38", &Label38}, {"Label39", &Label39}};
    const char* const koppen[] = {"Count", "Mean", "Standard deviation"};
    int r = 0;
    for (const auto& [naam, label] : rijen) {
        g7->addWidget(tekst(g7box, koppen[r]), r, 0);
        *label = waarde(g7box, naam);
        g7->addWidget(*label, r++, 1);
    }
    g7->setRowStretch(r, 1);
    p5->addWidget(g7box);

    snelheidsknoppen = new QButtonGroup(this);
    snelheidsknoppen->setExclusive(true);
    int tag = 0;
    for (QToolButton* k : {SpeedButton0, SpeedButton2, SpeedButton6}) {
        k->setCheckable(true);
        snelheidsknoppen->addButton(k, tag++);
    }
    SpeedButton0->setChecked(true);
}

void Tbootstrapform::zetteksten()
{
    setWindowTitle(QStringLiteral("Bootstrap(With replacement)"));
    ComboBox2->addItems({QStringLiteral("One sample"), QStringLiteral("Two independent samples"),
                         QStringLiteral("Regression")});
    PageControl1->setTabText(0, QStringLiteral("Group A"));
    PageControl1->setTabText(1, QStringLiteral("Group B"));
    const std::pair<QToolButton*, const char*> hints[] = {
        {SpeedButton5, "Open"},         {SpeedButton1, "Save"},       {BitBtn1, "Output"},
        {inforbutton, "Info"},          {infobutton, "Help"},         {OKBtn, "Close"},
        {Startbutton, "Start"},         {onderbrbutton, "Interrupt"}, {doorgaanbutton, "Continue"},
        {SpeedButton0, "Ball by ball"}, {SpeedButton2, "Set by set"}, {SpeedButton6, "Fast"},
        {stopbutton, "Stop"},
    };
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    editorbutton->setText(QStringLiteral("Lesson"));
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
    findChild<QLabel*>(QStringLiteral("Label41"))->setText(QStringLiteral("Number resampling"));
    findChild<QLabel*>(QStringLiteral("Label43"))->setText(QStringLiteral("Maximum number of times"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox4"))->setTitle(QStringLiteral("Distribution of"));
    CheckBox6->setText(QStringLiteral("Separator"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox7"))->setTitle(QStringLiteral("Statistics resamples"));
    for (std::int32_t m = 0; m < 2; ++m)
        zetkeuzeteksten(m);
}

void Tbootstrapform::zetkeuzeteksten(std::int32_t m)
{
    const tBoot& b = model();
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
    schuifslepen = false;
    dataas.horizontaal = 1;
    dataas.gelijkeintervallen = 0;
    assen.horizontaal.gelijkeintervallen = 0;
    spreidingsassen.horizontaal.gelijkeintervallen = 0;
    spreidingsassen.verticaal.gelijkeintervallen = 0;
    schuif.zichtbaar = 0;
    schuif.pixel = -100;
    run_->modus = m.modus;
    maakbesturing();
    toonmodus();
    bootstrapverwerk(m, m.modus);
    zetteksten();
    LMDSpinEdit2->findChild<QLineEdit*>()->setMaxLength(6);
    LMDSpinEdit2->setMaximumWidth(LMDSpinEdit2->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
    const bool ttoets = instelling && instelling->aan(sw::selbol_randomttest);
    Label18->setVisible(ttoets);
    Label23->setVisible(ttoets);
    // Nothing to show under Info in this window.
    inforbutton->setEnabled(false);
    // Whatever a file held: mean, mean and slope.
    m.keuzetwee = 0;
    m.keuzeeen = 0;
    m.keuzeregressie = 1;

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer2->setInterval(animatieinterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    run_->tekendotplot = [this] { tekendotplot(); };
    run_->tekenshuffle = [this] { tekenshuffle(); };
    run_->tekensample = [this] { tekensample(); };
    run_->tekengrid = [this] {
        for (tbootgridview* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4})
            g->viewport()->update();
    };
    PaintBox2->opverf = [this](QPainter& p) { tekenvallendebal(p); };
    PaintBox3->opverf = [this](QPainter& p) { tekenvliegendedot(p); };

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButtonClick(0); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this] { RadioButtonClick(1); });
    connect(RadioButton5, &QRadioButton::toggled, this, [this] { RadioButtonClick(2); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(stopbutton, &QToolButton::clicked, this, [this] { stopbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // The pressed button's click must arrive too: it acts as Interrupt, Next or Continue.
    connect(snelheidsknoppen, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit2Change(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { accept(); });
    // The keys of every child, and the panels' sizes and mouse.
    qApp->installEventFilter(this);

    toepassen();
}

void Tbootstrapform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    setform();
    maakschoon();
}

void Tbootstrapform::setform()
{
    tBoot& m = model();
    const auto spaar = [](QStringList& l, qsizetype tot) {
        while (l.size() < tot)
            l.append(QString());
    };
    for (QStringList* l : {&m.lijst1, &m.lijstA, &m.lijstB})
        spaar(*l, l->size() + 6);
    spaar(m.lijstX, m.lijstY.size());
    spaar(m.lijstY, m.lijstX.size());
    spaar(m.lijstX, m.lijstX.size() + 6);
    spaar(m.lijstY, m.lijstY.size() + 6);
    herlaadgrids();
    LMDSpinEdit2->setValue(m.maxaantal);
    LMDSpinEdit2Change();
    {
        const QSignalBlocker b(ComboBox2);
        ComboBox2->setCurrentIndex(m.modus);
    }
    run_->modus = m.modus;
    // A button whose check changes runs its handler.
    (m.keuzeeen == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    (m.keuzetwee == 1 ? RadioButton4 : RadioButton3)->setChecked(true);
    (m.keuzeregressie == 1 ? RadioButton6 : RadioButton5)->setChecked(true);
    for (std::int32_t k = 0; k < 2; ++k)
        zetkeuzeteksten(k);
    toonmodus();
    bootstrapverwerk(m, m.modus);
    tekendotplot();
    tekenshuffle();
    tekensample();
    toepassen();
}

void Tbootstrapform::maakschoon()
{
    run_->maakschoon();
    toepassen();
}

void Tbootstrapform::toonmodus()
{
    const int pagina = std::clamp(run_->modus, 0, 2);
    Notebook1->setCurrentIndex(pagina);
    Notebook2->setCurrentIndex(pagina);
    Notebook3->setCurrentIndex(pagina);
}

void Tbootstrapform::herlaadgrids()
{
    for (tbootgridview* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4}) {
        g->cellen()->herlaad();
        g->zetbreedtes();
    }
}

void Tbootstrapform::FormResize()
{
    const int h = std::max((height() - 9) / 3, 0);
    Panel1->setGeometry(0, 0, width(), h);
    Panel4->setGeometry(0, h, width(), h);
    Panel5->setGeometry(0, 2 * h, width(), std::max(height() - 2 * h, 0));
}

void Tbootstrapform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

void Tbootstrapform::done(int result)
{
    Timer1->stop();
    Timer2->stop();
    if (run_->bezig())
        run_->stopbuttonClick();
    run_->timer1aan = false;
    run_->timer2aan = false;
    schuifslepen = false;
    FormClose();
    TshoweditForm::done(result);
}

// ---- The pictures -----------------------------------------------------------------------------

void Tbootstrapform::toon(trollvak* vak, const QImage& beeld)
{
    vak->beeld = beeld;
    vak->update();
}

std::int32_t Tbootstrapform::geplaatsteballen() const
{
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
        databeeld_ = tekenbootdata(beeld1, PaintBox1->size(), model(), dataas, spreidingsassen, st);
    } catch (const std::exception&) {
    }
    run_->regelhoogte = databeeld_.maten.regelhoogte;
    cijferbreedte = databeeld_.maten.cijferbreedte;
    toon(PaintBox1, beeld1);
    statistiekentonen();
}

void Tbootstrapform::tekenshuffle()
{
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
    const tverdelingstand st = bootverdelingstand(
        model(), *run_, findChild<QGroupBox*>(QStringLiteral("LMDGroupBox4"))->title() + QChar(' ') + Label2->text());
    tekenverdelingvan(beeld3, PaintBox3->size(), st, assen.horizontaal, schuif, *run_, schuifschaal, schuifbegin);
    toon(PaintBox3, beeld3);
}

void Tbootstrapform::statistiekentonen()
{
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
    if (plek < 0 || plek >= bootstrapballen(m, run_->modus))
        return;
    const bool uitB = run_->modus == 1 && plek >= m.aantalA;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(uitB ? geel : limoen);
    p.drawEllipse(QPoint(m.steekproef[static_cast<std::size_t>(plek)]->x, run_->valy), 6, 6);
}

void Tbootstrapform::tekenvliegendedot(QPainter& p)
{
    if (run_->dotx == -100)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::blue);
    p.drawEllipse(QPoint(run_->dotx, run_->doty), 6, 6);
}

} // namespace pm
