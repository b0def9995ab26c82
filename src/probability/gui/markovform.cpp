/*
 * Runs the Markov window: tabs of matrices, a matrix grid and a vector grid, and below them pages
 * for powers, the diagram and the graph. The window owns the matrices in tabmatrices, tab i
 * belonging to entry i, while huidigematrix is a plain pointer to the chosen one that the diagram
 * reads too. Before a matrix is destroyed, the pointers to it in the comments form and in
 * huidigematrix are therefore cleared. Tab signals are blocked while tabs and list change
 * together. On closing, the matrices move to bewaardelijst, from which starten fetches them again.
 */
#include "probability/gui/markovform.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/mynet.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/random.h"
#include "probability/gui/bayesvlak.h"
#include "probability/gui/markovdiagram.h"
#include "probability/gui/markovdialogen.h"
#include "probability/gui/markovgrid.h"

namespace pm {

using namespace varsmarkov;

namespace {

constexpr int helpcontext = 1080;
const QString mrkfilter = QStringLiteral("*.mrk|*.mrk");
const QString mrkextensie = QStringLiteral("mrk");

// SP_CustomBase stands for no picture: the button then shows tekst. With a picture, tekst is
// ignored.
QToolButton* knop(QWidget* ouder, QHBoxLayout* rij, const QString& tekst, const QString& hint,
                  QStyle::StandardPixmap beeld = QStyle::SP_CustomBase)
{
    auto* k = new QToolButton(ouder);
    if (beeld != QStyle::SP_CustomBase)
        k->setIcon(ouder->style()->standardIcon(beeld));
    else
        k->setText(tekst);
    k->setToolTip(hint);
    k->setAutoRaise(true);
    rij->addWidget(k);
    return k;
}

QLabel* kop(const QString& tekst, QWidget* ouder)
{
    auto* l = new QLabel(tekst, ouder);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A grid with its "From" label above and "To" beside it.
QWidget* metlabels(QWidget* ouder, const QString& titel, tmarkovgrid* grid, bool vanaar)
{
    auto* w = new QWidget(ouder);
    auto* l = new QGridLayout(w);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(kop(titel, w), 0, 0);
    // Without vanaar these two layout cells stay empty; the grid sits at row 1, column 1 either
    // way.
    if (vanaar) {
        l->addWidget(new QLabel(QStringLiteral("From"), w), 0, 1, Qt::AlignHCenter);
        l->addWidget(new QLabel(QStringLiteral("To"), w), 1, 0, Qt::AlignTop);
    }
    grid->setParent(w);
    l->addWidget(grid, 1, 1);
    return w;
}

} // namespace

// Builds the widgets, wires callbacks and signals, and ends with FormCreate, which calls starten
// and so shows the first matrix. A widget or callback added after that call would be missing when
// the grids are first filled.
Tmarkovform::Tmarkovform(QWidget* eigenaar) : TshoweditForm(eigenaar)
{
    resize(1100, 760);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(41);
    auto* boven = new QHBoxLayout(Panel1);
    boven->setContentsMargins(8, 2, 4, 2);
    boven->setSpacing(1);
    Titel = new QLabel(Panel1);
    QFont titel = Titel->font();
    titel.setBold(true);
    titel.setPixelSize(19);
    Titel->setFont(titel);
    boven->addWidget(Titel);
    boven->addSpacing(20);
    Startbutton = knop(Panel1, boven, QString(), QString(), QStyle::SP_MediaPlay);
    onderbrbutton = knop(Panel1, boven, QString(), QString(), QStyle::SP_MediaPause);
    doorgaanbutton = knop(Panel1, boven, QString(), QString(), QStyle::SP_MediaSkipForward);
    SpeedButton0 = knop(Panel1, boven, QStringLiteral("1"), QString());
    SpeedButton1 = knop(Panel1, boven, QStringLiteral("\u203A"), QString());
    SpeedButton2 = knop(Panel1, boven, QStringLiteral("\u00BB"), QString());
    Stopbutton = knop(Panel1, boven, QString(), QString(), QStyle::SP_MediaStop);
    boven->addSpacing(12);
    BitBtn3 = knop(Panel1, boven, QStringLiteral("Delete"), QString());
    BitBtn9 = knop(Panel1, boven, QStringLiteral("Open"), QString());
    BitBtn10 = knop(Panel1, boven, QStringLiteral("Save"), QString());
    boven->addStretch();
    inforbutton = knop(Panel1, boven, QStringLiteral("Info"), QString());
    editorbutton = knop(Panel1, boven, QStringLiteral("Lesson"), QString());
    infobutton = knop(Panel1, boven, QStringLiteral("Help"), QString());
    okbtn = knop(Panel1, boven, QStringLiteral("Close"), QString());
    for (QToolButton* s : {SpeedButton0, SpeedButton1, SpeedButton2})
        s->setCheckable(true);
    // Nothing is running yet, so there is nothing to pause, resume or stop.
    for (QToolButton* k : {onderbrbutton, doorgaanbutton, Stopbutton})
        k->setEnabled(false);

    // The left panel: dimension, view, options and the three dialog buttons.
    auto* links = new QWidget(this);
    links->setFixedWidth(150);
    auto* lv = new QVBoxLayout(links);
    GroupBoxMatrix = new QGroupBox(links);
    Label1 = new QLabel(GroupBoxMatrix);
    (new QVBoxLayout(GroupBoxMatrix))->addWidget(Label1);
    lv->addWidget(GroupBoxMatrix);
    GroupBoxView = new QGroupBox(links);
    auto* vv = new QVBoxLayout(GroupBoxView);
    RadioButton3 = new QRadioButton(GroupBoxView);
    RadioButton4 = new QRadioButton(GroupBoxView);
    RadioButton1 = new QRadioButton(GroupBoxView);
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton1})
        vv->addWidget(r);
    lv->addWidget(GroupBoxView);
    CheckBox1 = new QCheckBox(links);
    CheckBox2 = new QCheckBox(links);
    lv->addWidget(CheckBox1);
    lv->addWidget(CheckBox2);
    SpeedButton5 = new QToolButton(links);
    SpeedButton4 = new QToolButton(links);
    SpeedButton3 = new QToolButton(links);
    // Checkable so that a button stays down while its dialog is open; kiesknop and the click
    // handlers set the state.
    for (QToolButton* k : {SpeedButton5, SpeedButton4, SpeedButton3}) {
        k->setCheckable(true);
        k->setToolButtonStyle(Qt::ToolButtonTextOnly);
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lv->addWidget(k);
    }
    lv->addStretch();

    // The tab area: the tabs over the matrix grid and the vector grid.
    tabgebied = new QWidget(this);
    auto* tv = new QVBoxLayout(tabgebied);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->setSpacing(0);
    TabControl1 = new QTabBar(tabgebied);
    TabControl1->setExpanding(false);
    tv->addWidget(TabControl1);
    auto* grids = new QHBoxLayout;
    DrawGrid1 = new tmarkovgrid;
    DrawGrid3 = new tmarkovgrid;
    grids->addWidget(metlabels(tabgebied, QStringLiteral("Matrix"), DrawGrid1, true), 1);
    grids->addWidget(metlabels(tabgebied, QStringLiteral("Vectors"), DrawGrid3, false), 1);
    tv->addLayout(grids);
    tabgebied->setFixedHeight(250);

    // The pages below: powers, diagram, graph.
    PageControl1 = new QStackedWidget(this);
    DrawGrid6 = new tmarkovgrid;
    auto* machtpagina = new QWidget;
    auto* mv = new QGridLayout(machtpagina);
    mv->addWidget(kop(QStringLiteral("Powers"), machtpagina), 0, 0);
    mv->addWidget(new QLabel(QStringLiteral("From"), machtpagina), 0, 1, Qt::AlignHCenter);
    mv->addWidget(new QLabel(QStringLiteral("To"), machtpagina), 1, 0, Qt::AlignTop);
    mv->addWidget(DrawGrid6, 1, 1);
    // The order of adding fixes the page numbers: 0 powers, 1 diagram, 2 graph. FormCreate and
    // RadioButtonClick use these numbers.
    PageControl1->addWidget(machtpagina);
    PaintBox1 = new tmarkovdiagram;
    PageControl1->addWidget(PaintBox1);
    auto* graafpagina = new QWidget;
    auto* gv = new QHBoxLayout(graafpagina);
    gv->setContentsMargins(0, 0, 0, 0);
    PaintBox2 = new tbayesvlak(bitmap, graafpagina);
    CheckListBox1 = new QListWidget(graafpagina);
    CheckListBox1->setFixedWidth(120);
    gv->addWidget(PaintBox2, 1);
    gv->addWidget(CheckListBox1);
    PageControl1->addWidget(graafpagina);

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(0);
    rechts->addWidget(tabgebied);
    rechts->addWidget(PageControl1, 1);
    auto* midden = new QHBoxLayout;
    midden->addWidget(links);
    midden->addLayout(rechts, 1);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(Panel1);
    hoofd->addLayout(midden, 1);

    Timer1 = new QTimer(this);
    hintalgemeen = new tballonhint(this);
    QFont hf = hintalgemeen->font();
    hf.setFamily(QStringLiteral("Arial"));
    hf.setPixelSize(15);
    hintalgemeen->setFont(hf);
    hintrandom = new tballonhint(this);
    hintmatrix = new tballonhint(this);
    hintvector = new tballonhint(this);
    hintgraaf = new tballonhint(this);
    // inforbuttonClick shows the hints together, and closing the one on the graph closes the rest.
    connect(hintgraaf, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {hintalgemeen, hintrandom, hintmatrix, hintvector})
            h->hide();
    });

    // The grids reach the matrix through these callbacks, which draw a cell, say whether it can be
    // edited, and read or store its text. Row 0 and column 0 are headings, so editing starts at 1.
    DrawGrid1->tekencel = [this](QPainter& p, const QRect& r, int rij, int kolom) { tekencel1(p, r, rij, kolom); };
    DrawGrid1->bewerkbaar = [this](int rij, int kolom) { return huidigematrix && rij >= 1 && kolom >= 1; };
    DrawGrid1->edittekst = [this](int rij, int kolom) { return DrawGrid1GetEditText(rij, kolom); };
    DrawGrid1->zettekst = [this](int rij, int kolom, const QString& t) { return DrawGrid1SetEditText(rij, kolom, t); };
    // The diagram marks the active cell, so choosing another cell calls for another picture.
    DrawGrid1->gekozen = [this](int, int) { hertekendiagram(); };
    DrawGrid1->rechtsklik = [this] { SpeedButton4Click(); };
    DrawGrid3->tekencel = [this](QPainter& p, const QRect& r, int rij, int kolom) { tekencel3(p, r, rij, kolom); };
    // For 4 states, rows 1 to 4 are the states and row 5 is the sum, which exists while CheckBox1
    // is checked. Columns from 2 up are not editable.
    DrawGrid3->bewerkbaar = [this](int rij, int kolom) {
        return huidigematrix && kolom == 1 && rij >= 1 && rij <= huidigematrix->dimensie + 1;
    };
    DrawGrid3->edittekst = [this](int rij, int kolom) { return DrawGrid3GetEditText(rij, kolom); };
    DrawGrid3->zettekst = [this](int rij, int kolom, const QString& t) { return DrawGrid3SetEditText(rij, kolom, t); };
    DrawGrid3->rechtsklik = [this] { SpeedButton4Click(); };
    DrawGrid3->horizontalHeader()->setDefaultSectionSize(90);
    DrawGrid6->tekencel = [this](QPainter& p, const QRect& r, int rij, int kolom) { tekencel6(p, r, rij, kolom); };
    DrawGrid6->bewerkbaar = [](int, int) { return false; };
    PaintBox2->teken = [this] { PaintBox2Paint(); };

    connect(Startbutton, &QToolButton::clicked, this, &Tmarkovform::startsimuleren);
    connect(Stopbutton, &QToolButton::clicked, this, &Tmarkovform::stopsimuleren);
    connect(onderbrbutton, &QToolButton::clicked, this, &Tmarkovform::onderbrbuttonClick);
    connect(doorgaanbutton, &QToolButton::clicked, this, &Tmarkovform::onderbrbuttonClick);
    int tag = 0;
    for (QToolButton* s : {SpeedButton0, SpeedButton1, SpeedButton2}) {
        // tag is captured by value, giving the buttons 0, 1 and 2; a reference would point to a
        // variable that ends with the constructor.
        connect(s, &QToolButton::clicked, this, [this, tag] { SpeedButton0Click(tag); });
        ++tag;
    }
    connect(Timer1, &QTimer::timeout, this, &Tmarkovform::Timer1Timer);
    connect(BitBtn3, &QToolButton::clicked, this, &Tmarkovform::BitBtn3Click);
    connect(BitBtn9, &QToolButton::clicked, this, &Tmarkovform::BitBtn9Click);
    connect(BitBtn10, &QToolButton::clicked, this, &Tmarkovform::BitBtn10Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tmarkovform::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, &Tmarkovform::infobuttonClick);
    connect(okbtn, &QToolButton::clicked, this, &Tmarkovform::okbtnClick);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tmarkovform::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tmarkovform::SpeedButton5Click);
    // toggled, unlike clicked, also fires when code changes the button. Releasing it from kiesknop
    // or after the form closes therefore reaches SpeedButton3Click and stores the comments.
    connect(SpeedButton3, &QToolButton::toggled, this, &Tmarkovform::SpeedButton3Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tmarkovform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tmarkovform::CheckBox2Click);
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton1})
        connect(r, &QRadioButton::clicked, this, &Tmarkovform::RadioButtonClick);
    connect(TabControl1, &QTabBar::currentChanged, this, &Tmarkovform::TabControl1Change);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { tekengraaf(); });
    // The new name is already in the matrix when this arrives, so redrawing the grids is enough.
    connect(PaintBox1, &tmarkovdiagram::naamgewijzigd, this, [this] {
        DrawGrid1->herteken();
        DrawGrid3->herteken();
    });

    FormCreate();
}

// After a normal close done() has already handed them on, and bewaard_ makes this second call
// return at once.
Tmarkovform::~Tmarkovform()
{
    // A window freed without closing still hands its matrices on.
    bewaarmatrices();
}

void Tmarkovform::FormCreate()
{
    tekenenmag = false;
    bitmap = QImage();
    assen.horizontaal.gelijkeintervallen = 0;
    assen.verticaal.labelhoogte = QFontMetrics(kleinfont).height();
    // Page 1 is the diagram, matching RadioButton3. Checking the button by code does not run
    // RadioButtonClick, which is tied to clicked, so both are set here.
    PageControl1->setCurrentIndex(1);
    RadioButton3->setChecked(true);
    CheckBox2->setVisible(true);

    setWindowTitle(QStringLiteral("Markov processes"));
    Titel->setText(QStringLiteral("Markov processes"));
    const std::pair<QToolButton*, const char*> hints[] = {{Startbutton, "Begin"},
                                                          {onderbrbutton, "Interrupt"},
                                                          {doorgaanbutton, "Doorgaan"},
                                                          {SpeedButton0, "Step"},
                                                          {SpeedButton1, "Normal"},
                                                          {SpeedButton2, "Fast"},
                                                          {Stopbutton, "Stop"},
                                                          {BitBtn3, "Delete matrix"},
                                                          {BitBtn9, "Load matrices"},
                                                          {BitBtn10, "Save matrices"},
                                                          {inforbutton, "Info"},
                                                          {infobutton, "Help"},
                                                          {okbtn, "Close"}};
    for (const auto& [k, h] : hints)
        k->setToolTip(QString::fromLatin1(h));
    GroupBoxMatrix->setTitle(QStringLiteral("Matrix"));
    GroupBoxView->setTitle(QStringLiteral("View"));
    RadioButton3->setText(QStringLiteral("Diagram"));
    RadioButton4->setText(QStringLiteral("Powers"));
    RadioButton1->setText(QStringLiteral("Graph"));
    CheckBox1->setText(QStringLiteral("Sum"));
    CheckBox2->setText(QStringLiteral("Random 100"));
    CheckBox2->setToolTip(QStringLiteral("Show 100 positions"));
    SpeedButton5->setText(QStringLiteral("Insert matrix"));
    SpeedButton4->setText(QStringLiteral("Names"));
    SpeedButton3->setText(QStringLiteral("Comments"));

    // The speed and the pressed button must agree: 0 is the tag of SpeedButton0.
    snelheid = 0;
    SpeedButton0->setChecked(true);
    dimensie = 4;
    kleurentabel = machtkleuren();
    PaintBox1->zetrandom100zichtbaar(CheckBox2->isVisible());
    starten();
}

// Any result other than nietgeopend is reported as an invalid file, so callers rule out gelezen
// first.
QString Tmarkovform::leesfout(const QString& naam, tleesuitkomst uitkomst) const
{
    if (uitkomst == tleesuitkomst::nietgeopend)
        return QStringLiteral("Cannot open ") + naam;
    return naam + QStringLiteral(" is not a valid Markov file");
}

// Fills the window from a start file if one can be read, else from the list kept by an earlier
// window, else with an example of 4 states.
void Tmarkovform::starten()
{
    koppeleditorknoppen(editorbutton);
    if (!startbestandmarkov.isEmpty()) {
        const QString naam = startbestandmarkov;
        // Cleared before reading, so the file is tried once and a later start does not open it
        // again.
        startbestandmarkov.clear();
        tleesuitkomst uitkomst = tleesuitkomst::gelezen;
        auto lijst = tmatricen::lees(naam, uitkomst);
        if (uitkomst != tleesuitkomst::gelezen)
            melding(leesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        else if (!lijst->matrices.empty())
            bewaardelijst = std::move(lijst);
        // A file that is too new has said so; the window then starts as without one.
    }
    // A kept list that exists but is empty is respected: no example is made and the window starts
    // without a matrix. This is what bewaarmatrices leaves after all tabs were deleted.
    if (!bewaardelijst && tabmatrices.empty()) {
        bewaardelijst = std::make_unique<tmatricen>();
        bewaardelijst->matrices.push_back(tmatrix::markovvoorbeeld(4));
    }
    stap = 0;
    DrawGrid3->zetgrootte(DrawGrid3->rijen(), 2);
    // The kept matrices move into the tabs; a second start keeps those the tabs already hold.
    if (bewaardelijst && !bewaardelijst->matrices.empty()) {
        // The assignment below destroys the matrices the tabs held, so the pointer is cleared
        // first.
        huidigematrix = nullptr;
        tabmatrices = std::move(bewaardelijst->matrices);
        bewaardelijst->matrices.clear();
        bronbestand = bewaardelijst->bestandsnaam;
    }
    // Re-arms bewaarmatrices, which would otherwise skip the matrices taken in now.
    bewaard_ = false;
    maaktabs();
    if (tabmatrices.empty())
        geenmatrix();
    else
        kiestab(0);
}

void Tmarkovform::maaktabs()
{
    // Removing and adding tabs changes the current index, and TabControl1Change would then select
    // a matrix from a half-built tab bar.
    const QSignalBlocker stil(TabControl1);
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    for (const auto& m : tabmatrices)
        TabControl1->addTab(m->naam);
}

void Tmarkovform::voegtabtoe(std::unique_ptr<tmatrix> m)
{
    const QSignalBlocker stil(TabControl1);
    TabControl1->addTab(m->naam);
    tabmatrices.push_back(std::move(m));
}

// Selects a tab by code, also when its index is already current and Qt would send no signal. The
// signal is blocked and its work done here, so start runs once. An index without a matrix ends
// with huidigematrix null.
void Tmarkovform::kiestab(int index)
{
    {
        const QSignalBlocker stil(TabControl1);
        TabControl1->setCurrentIndex(index);
    }
    tabgebied->show();
    huidigematrix = tabmatrix(index);
    if (!huidigematrix)
        return;
    huidigematrix->bereid();
    start();
}

// Gives null for -1, which QTabBar uses when it has no tabs, and for an index past the list.
tmatrix* Tmarkovform::tabmatrix(int index) const
{
    if (index < 0 || index >= static_cast<int>(tabmatrices.size()))
        return nullptr;
    return tabmatrices[static_cast<std::size_t>(index)].get();
}

QStringList Tmarkovform::tabnamen() const
{
    QStringList namen;
    for (int i = 0; i < TabControl1->count(); ++i)
        namen << TabControl1->tabText(i);
    return namen;
}

// The pointer is cleared before the grids and drawings are refreshed, so that they find no matrix
// instead of a deleted one.
void Tmarkovform::geenmatrix()
{
    huidigematrix = nullptr;
    tabgebied->hide();
    machten.clear();
    DrawGrid1->zetgrootte(0, 0);
    DrawGrid3->zetgrootte(0, 0);
    DrawGrid6->zetgrootte(0, 0);
    CheckListBox1->clear();
    Label1->clear();
    hertekendiagram();
    tekengraaf();
}

void Tmarkovform::TabControl1Change(int index)
{
    // The name editor belongs to the matrix that was shown.
    PaintBox1->afsluitenedit();
    // afsluitenedit writes through huidigematrix, so the pointer moves after it; reversed, the
    // typed name would land in the newly chosen matrix.
    huidigematrix = tabmatrix(index);
    if (huidigematrix)
        start();
}

// The comments form keeps a plain pointer to its matrix. Call this before destroying one, or
// haalinhoud and BitBtn10Click would write through a dangling pointer. Afterwards the form stays
// open, but its text is no longer stored.
void Tmarkovform::laatmatrixlos(const tmatrix* m)
{
    if (toelichting && toelichting->matrix == m)
        toelichting->matrix = nullptr;
}

// The new list is read completely before anything is replaced, so a failed read keeps the present
// matrices.
void Tmarkovform::BitBtn9Click()
{
    QString naam = bestandenmap;
    if (!openbestandsdialoog(naam, mrkextensie, mrkfilter))
        return;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto lijst = tmatricen::lees(naam, uitkomst);
    if (uitkomst != tleesuitkomst::gelezen) {
        melding(leesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        return;
    }
    // Too new: the reader has said so, and the matrices stay.
    if (lijst->matrices.empty() && bestandsversie > mrkversie)
        return;
    // The walk stops while its matrix still exists; after that the pointers are cleared, and then
    // the old list goes.
    if (lopen)
        stopsimuleren();
    DrawGrid3->zetgrootte(DrawGrid3->rijen(), 2);
    for (const auto& m : tabmatrices)
        laatmatrixlos(m.get());
    huidigematrix = nullptr;
    tabmatrices = std::move(lijst->matrices);
    bronbestand = naam;
    maaktabs();
    if (tabmatrices.empty()) {
        geenmatrix();
        return;
    }
    tabmatrices.front()->pijlenvancellen();
    kiestab(0);
}

// Comments and captions are copied into the matrices first, as the window can hold newer text than
// they do.
void Tmarkovform::BitBtn10Click()
{
    QString naam = bestandenmap;
    if (!bewaarbestandsdialoog(naam, mrkextensie, mrkfilter, true))
        return;
    // What the comments window holds is part of its matrix.
    if (toelichting && toelichting->matrix)
        toelichting->matrix->commentaar = toelichting->regels();
    for (int i = 0; i < static_cast<int>(tabmatrices.size()); ++i)
        tabmatrices[static_cast<std::size_t>(i)]->naam = TabControl1->tabText(i);
    tmatricen lijst;
    // The list saves the matrices it owns, so they are lent to it and taken back whether or not
    // saving worked. Moving the unique_ptrs does not move the matrices, so huidigematrix stays
    // valid.
    lijst.matrices = std::move(tabmatrices);
    const bool gelukt = lijst.bewaar(naam);
    tabmatrices = std::move(lijst.matrices);
    if (!gelukt) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return;
    }
    // Reached after a successful save alone, so a failed one leaves the old source and link base.
    bronbestand = naam;
    if (toelichting)
        toelichting->linkbasis = QFileInfo(naam).absolutePath();
}

void Tmarkovform::BitBtn3Click()
{
    if (!huidigematrix)
        return;
    if (melding(QStringLiteral("Do you really wish to delete this matrix?"), QStringLiteral("Delete matrix"),
                mtInformation, mbYesNo) != mrYes)
        return;
    const int index = TabControl1->currentIndex();
    if (index < 0 || index >= static_cast<int>(tabmatrices.size()))
        return;
    // A walk without a matrix would step on nothing.
    if (tabmatrices.size() == 1 && lopen)
        stopsimuleren();
    // Remembered as the proposal for the next new matrix, and read while this matrix still exists.
    dimensie = huidigematrix->dimensie;
    laatmatrixlos(huidigematrix);
    huidigematrix = nullptr;
    {
        // Until the entry is erased too, tabs and list do not match: after removing tab 0, index 0
        // still finds the deleted matrix. The blocked signal keeps TabControl1Change from
        // selecting it.
        const QSignalBlocker stil(TabControl1);
        TabControl1->removeTab(index);
    }
    tabmatrices.erase(tabmatrices.begin() + index);
    if (tabmatrices.empty())
        geenmatrix();
    else
        kiestab(0);
}

void Tmarkovform::inforbuttonClick()
{
    hintalgemeen->toon(QStringLiteral("Important transition processes which happen step by step can be described by a "
                                      "matrix and/or a graph. The matrix describes the transition, the vector "
                                      "describes the state of the process."),
                       QPoint(350, 350));
    // The hint points at the box, so it is left out when the box is hidden.
    if (CheckBox2->isVisible())
        hintrandom->toonbij(QStringLiteral("100 random positions based on the first vector.\n"
                                           "With a simulation you can see the development.\n"
                                           "This is only shown when the sum of the probabilities of a column is 1\n"
                                           "and the sum of the probabilities of the first vector is 1"),
                            CheckBox2);
    hintmatrix->toonbij(QStringLiteral("Matrix with transition chances, survival chances and reproduction "
                                       "percentages.\nWith a Markov-process the sum of a column is one."),
                        DrawGrid1);
    hintvector->toonbij(QStringLiteral("Vectors describe the state of the system."), DrawGrid3);
    QString graaf;
    if (RadioButton3->isChecked())
        graaf = QStringLiteral("A graphical representation of the matrix.\n"
                               "The red part represents the active cell of the matrix.");
    else if (RadioButton4->isChecked())
        graaf = QStringLiteral("The first 100 powers of the matrix.");
    else
        graaf = QStringLiteral("The development of the states represented graphically.");
    hintgraaf->toonbij(graaf, PageControl1);
}

void Tmarkovform::infobuttonClick()
{
    toonhulp(helpcontext);
}

void Tmarkovform::okbtnClick()
{
    close();
}

// Lets one of the three buttons stay down. Releasing SpeedButton3 fires toggled, so opening
// another dialog first stores and closes the comments form.
void Tmarkovform::kiesknop(QToolButton* neer)
{
    for (QToolButton* k : {SpeedButton5, SpeedButton4, SpeedButton3})
        k->setChecked(k == neer);
}

void Tmarkovform::SpeedButton4Click()
{
    kiesknop(SpeedButton4);
    if (huidigematrix) {
        Tmarkovnamesform d(this);
        const int index = TabControl1->currentIndex();
        d.vul(TabControl1->tabText(index), *huidigematrix);
        if (d.exec() == QDialog::Accepted) {
            // neem writes the names into the matrix and returns the matrix name, which keeps
            // caption and naam equal; start then refreshes the window.
            TabControl1->setTabText(index, d.neem(*huidigematrix));
            start();
        }
    }
    // Runs after OK, after Cancel and without a matrix, so the button does not stay down.
    SpeedButton4->setChecked(false);
}

void Tmarkovform::SpeedButton5Click()
{
    kiesknop(SpeedButton5);
    Tmarkovnieuwform d(this);
    // dimensie goes in before prepareform, which builds the label and the grid from it.
    d.dimensie = dimensie;
    d.prepareform(voorgesteldenaam(dimensie, tabnamen(), laatsteleslie));
    (laatsteleslie ? d.RadioLeslie : d.RadioMarkov)->setChecked(true);
    if (d.exec() == QDialog::Accepted) {
        // A running walk is stopped after OK; cancelling leaves it running.
        if (lopen)
            stopsimuleren();
        dimensie = d.dimensie;
        laatsteleslie = d.leslie();
        voegtabtoe(d.maakmatrix());
        kiestab(static_cast<int>(tabmatrices.size()) - 1);
    }
    SpeedButton5->setChecked(false);
}

void Tmarkovform::SpeedButton3Click(bool neer)
{
    if (!neer) {
        haalinhoud();
        return;
    }
    if (!huidigematrix) {
        // Blocked, so that releasing the button does not call this handler again.
        const QSignalBlocker stil(SpeedButton3);
        SpeedButton3->setChecked(false);
        return;
    }
    kiesknop(SpeedButton3);
    // The form is filled when it is made and stays tied to that matrix, also when the user chooses
    // another tab.
    if (!toelichting) {
        toelichting = new Tmarkovtoelichtingsform(this);
        toelichting->setWindowTitle(SpeedButton3->text());
        toelichting->vul(huidigematrix->commentaar);
        toelichting->matrix = huidigematrix;
        toelichting->matrixnaam = TabControl1->tabText(TabControl1->currentIndex());
        // A net address is kept whole as link base, while a local file gives its folder:
        // C:/les/a.mrk becomes C:/les. Without a source file linkbasis stays empty.
        if (!bronbestand.isEmpty())
            toelichting->linkbasis = isnetadres(bronbestand) ? bronbestand : QFileInfo(bronbestand).absolutePath();
        connect(toelichting, &Tmarkovtoelichtingsform::gesloten, this, [this] { SpeedButton3->setChecked(false); });
    }
    toelichting->show();
}

void Tmarkovform::haalinhoud()
{
    Tmarkovtoelichtingsform* t = toelichting.data();
    if (!t)
        return;
    // Cleared first, so a nested call returns at the null check and the next press of the button
    // makes a new form.
    toelichting = nullptr;
    // matrix is null when laatmatrixlos has cut the tie; the text is then dropped.
    if (t->matrix)
        t->matrix->commentaar = t->regels();
    t->hide();
    // This can run inside the form's own closeEvent, through gesloten, so the form must outlive
    // the call; Qt deletes it once control is back in the event loop.
    t->deleteLater();
    const QSignalBlocker stil(SpeedButton3);
    SpeedButton3->setChecked(false);
}

void Tmarkovform::CheckBox1Click()
{
    if (!huidigematrix)
        return;
    const int n = huidigematrix->dimensie;
    // With 4 states the grid has 5 rows, heading included, or 6 with the sum row. The column count
    // is kept, so vectors already shown remain.
    DrawGrid3->zetgrootte(CheckBox1->isChecked() ? n + 2 : n + 1, DrawGrid3->kolommen());
    huidigematrix->eerstevector->somenmaximum();
    DrawGrid3->herteken();
}

void Tmarkovform::CheckBox2Click()
{
    hertekendiagram();
}

void Tmarkovform::RadioButtonClick()
{
    PageControl1->setCurrentIndex(RadioButton3->isChecked() ? 1 : RadioButton4->isChecked() ? 0 : 2);
    hertekenpagina();
}

void Tmarkovform::FormCloseQuery()
{
    haalinhoud();
}

// Hands ownership to bewaardelijst, where the next start finds the matrices. done() and the
// destructor both call it; without bewaard_ the second call would replace the kept list with an
// empty one.
void Tmarkovform::bewaarmatrices()
{
    if (bewaard_)
        return;
    bewaard_ = true;
    auto lijst = std::make_unique<tmatricen>();
    for (int i = 0; i < static_cast<int>(tabmatrices.size()); ++i) {
        tabmatrices[static_cast<std::size_t>(i)]->naam = TabControl1->tabText(i);
        lijst->matrices.push_back(std::move(tabmatrices[static_cast<std::size_t>(i)]));
    }
    tabmatrices.clear();
    lijst->bestandsnaam = bronbestand;
    bewaardelijst = std::move(lijst);
    // The matrices live on in the kept list but no longer belong to this window, so nothing here
    // should reach them through the shared pointer.
    huidigematrix = nullptr;
}

// The order matters: the timer stops first so that no tick finds the matrices gone, the comments
// are stored while their matrix is still here, and then the matrices are handed on. The base class
// ends the dialog last.
void Tmarkovform::done(int result)
{
    Timer1->stop();
    lopen = false;
    FormCloseQuery();
    for (tballonhint* h : {hintalgemeen, hintrandom, hintmatrix, hintvector, hintgraaf})
        h->hide();
    bewaarmatrices();
    bitmap = QImage();
    TshoweditForm::done(result);
}

} // namespace pm
