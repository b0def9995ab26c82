/*
 * Runs the window in which a user paints a frequency grid with colours, crosses and circles and
 * sees the counts beside it. The current table, huidigefrektabel, is the state the handlers share:
 * they change it, then bepaalafmetingen works out the cell sizes and prepfrek draws the grid into
 * rasterbeeld and refreshes the counters. The drawing surface copies that image and passes mouse
 * events back to the form, which turns a drag into an edited block of cells. A replaced table
 * first goes through maakfrek, which shows its names and picks a drawing tool. While the
 * contingency table window is open, bewerkentoegestaan is false and the editing handlers return at
 * once, because that window holds a plain pointer to the table.
 */
#include "probability/gui/rasterform.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "probability/gui/frekboomform.h"
#include "probability/gui/rasterkruisform.h"
#include "probability/gui/rastertoelichtingsform.h"

namespace pm {

namespace {

constexpr int helpcontext = 515;

// The surface inside the scroll area. It keeps no grid data of its own: it paints the form's image
// and reports the mouse in its own coordinates. Since the surface itself is what scrolls, those
// coordinates match the pixels of the image at any scroll position.
class trastervlak : public QWidget {
public:
    explicit trastervlak(TRasterform* vorm) : vorm_(vorm)
    {
        // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
        // surface; its fillRect does that.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without tracking, moves arrive while a button is held down. That can be any button, so
        // the form still tests its own pressed flag.
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A stale image is rebuilt before it is copied. prepfrek takes the size from afmetingen,
        // not from this widget; the two agree because bepaalafmetingen resizes the widget to the
        // same measure. The rebuild also clears banddrawn, so that paint shows no band.
        if (vorm_->rasterbeeld.size() != size())
            vorm_->prepfrek();
        QPainter p(this);
        p.fillRect(rect(), knopvlak());
        p.drawImage(0, 0, vorm_->rasterbeeld);
        if (vorm_->banddrawn) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            // A drag up or to the left puts sleeppunt before drukpunt; normalized turns that into
            // a rectangle with a positive width and height.
            p.drawRect(QRect(vorm_->drukpunt, vorm_->sleeppunt).normalized());
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            vorm_->PaintBox1MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        vorm_->PaintBox1MouseMove(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            vorm_->PaintBox1MouseUp(e->position().toPoint().x(), e->position().toPoint().y());
    }

private:
    TRasterform* vorm_;
};

// The sample beside a selector.
class tstaal : public QWidget {
public:
    // The fill colour counts for kleur alone. The other two get a fixed grey ground with the mark
    // on top, which is why their callers pass an empty colour.
    enum soort_t { kleur, kruis, cirkel };
    tstaal(soort_t soort, QColor vulling, QWidget* ouder) : QWidget(ouder), soort_(soort), vulling_(vulling)
    {
        setFixedSize(20, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A one-pixel outline reaches one pixel past the rectangle's width and height. The 20 by
        // 20 widget therefore uses 19 by 19, so that the right and bottom edges fall on pixel 19
        // and stay visible.
        const QRect vak = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(soort_ == kleur ? vulling_ : QColor(0xE4, 0xE4, 0xE4));
        p.drawRect(vak);
        p.setBrush(Qt::NoBrush);
        if (soort_ == kruis) {
            p.drawLine(vak.topLeft(), vak.bottomRight());
            p.drawLine(vak.bottomLeft(), vak.topRight());
        } else if (soort_ == cirkel) {
            p.setPen(QPen(Qt::black, 2));
            // Three pixels are taken off each side, leaving 13 of the 19, so that the two-pixel
            // pen stays clear of the frame.
            p.drawEllipse(vak.adjusted(3, 3, -3, -3));
        }
    }

private:
    soort_t soort_;
    QColor vulling_;
};

QToolButton* knop(QWidget* ouder, const QString& tekst)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setAutoRaise(true);
    return k;
}

// Makes a bold counter that reads 0 until prepfrek writes the first real count.
QLabel* vet(QWidget* ouder)
{
    auto* l = new QLabel(QStringLiteral("0"), ouder);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

const QString voorbeeldregel3 = QStringLiteral(
    "Do fish have a memory? You can investigate this by checking whether or not fish that have been caught once "
    "are not easy to catch a second time.");
const QString voorbeeldregel4 = QStringLiteral(
    "In a pond are 170 fish, indicated by blue cells. A first catch was 75 fish, they were marked and put back "
    "into the pond.These fish are indicated by a cross. The fish caught a second time are indicated by a circle. "
    "Six marked fishes have been caught. The results of this investigation can be presented in two ways both in a "
    "frequency-tree and in a cross-table. By means of a button you can change the order in the tree and put "
    "percentages at the nodes. In the cross-table you can have numbers as well as percentages. A question could "
    "be whether you can decide, on the score of this results, that fish have a \"catching memory\".");

} // namespace

// Builds the widgets, lays them out, connects the signals and runs FormCreate last, because that
// fills the widgets made here and draws the first grid.
TRasterform::TRasterform(QWidget* eigenaar) : TshoweditForm(eigenaar)
{
    resize(859, 784);
    setWindowState(Qt::WindowMaximized);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(41);
    Label1 = new QLabel(QStringLiteral("Frequency-grid"), Panel1);
    QFont titel = Label1->font();
    titel.setBold(true);
    titel.setPixelSize(19);
    Label1->setFont(titel);
    nieuwknop = knop(Panel1, QStringLiteral("New"));
    openknop = knop(Panel1, QStringLiteral("Open"));
    bewaarknop = knop(Panel1, QStringLiteral("Save"));
    uitvoerknop = knop(Panel1, QStringLiteral("Output"));
    infoknop = knop(Panel1, QStringLiteral("Info"));
    infoknop->setToolTip(QStringLiteral("Info"));
    editorbutton = knop(Panel1, QStringLiteral("Lesson"));
    hulpknop = knop(Panel1, QStringLiteral("Help"));
    sluitknop = knop(Panel1, QStringLiteral("Close"));
    auto* boven = new QHBoxLayout(Panel1);
    boven->setContentsMargins(8, 2, 4, 2);
    boven->addWidget(Label1);
    boven->addStretch();
    for (QToolButton* k : {nieuwknop, openknop, bewaarknop, uitvoerknop, infoknop, editorbutton, hulpknop, sluitknop})
        boven->addWidget(k);

    Panel2 = new QWidget(this);
    Panel2->setFixedWidth(233);
    auto* rechts = new QGridLayout(Panel2);
    rechts->setContentsMargins(6, 6, 6, 6);
    rijenlabel = new QLabel(QStringLiteral("Aantal rijen"), Panel2);
    // The starting values are set before the signals are connected, so they touch no table.
    // prepfrek later overwrites them with the size of the real one.
    rijenedit = new QSpinBox(Panel2);
    rijenedit->setRange(1, maxrasterrijen);
    rijenedit->setValue(12);
    kolommenlabel = new QLabel(QStringLiteral("Aantal kolommen"), Panel2);
    kolommenedit = new QSpinBox(Panel2);
    kolommenedit->setRange(1, maxrasterkolommen);
    kolommenedit->setValue(10);
    cellenlabel = new QLabel(QStringLiteral("Aantal cellen"), Panel2);
    cellenaantal = vet(Panel2);
    auto* maten = new QGridLayout;
    maten->addWidget(rijenlabel, 0, 0);
    maten->addWidget(rijenedit, 0, 1);
    maten->addWidget(kolommenlabel, 1, 0);
    maten->addWidget(kolommenedit, 1, 1);
    maten->addWidget(cellenlabel, 2, 0);
    maten->addWidget(cellenaantal, 2, 1);
    rechts->addLayout(maten, 0, 0, 1, 4);

    selectors = new QButtonGroup(this);
    selectors->setExclusive(true);
    // Takes the member pointer by reference, so one call both creates the button and stores it.
    // The id is the cell code that gekozentool reads back from the group.
    auto selector = [&](QRadioButton*& r, int id) {
        r = new QRadioButton(Panel2);
        selectors->addButton(r, id);
    };
    selector(blauwknop, celblauw);
    selector(groenknop, celgroen);
    selector(witknop, celwit);
    selector(kruisknop, celkruis);
    selector(cirkelknop, celcirkel);
    selector(uitgeslotenknop, celuitgesloten);
    // The selectors carry no text, just a sample next to them, so a screen reader depends on these
    // names.
    blauwknop->setAccessibleName(QStringLiteral("Blue"));
    groenknop->setAccessibleName(QStringLiteral("Green"));
    witknop->setAccessibleName(QStringLiteral("White"));
    kruisknop->setAccessibleName(QStringLiteral("Cross"));
    cirkelknop->setAccessibleName(QStringLiteral("Circle"));
    uitgeslotenknop->setAccessibleName(QStringLiteral("Excluded"));
    geenkruislabel = new QLabel(QStringLiteral("Geen kruis"), Panel2);
    geencirkellabel = new QLabel(QStringLiteral("Geen cirkel"), Panel2);
    uitgeslotenlabel = new QLabel(QStringLiteral("Uitgesloten"), Panel2);
    auto edit = [&](QLineEdit*& e) { e = new QLineEdit(Panel2); };
    edit(blauwedit);
    edit(groenedit);
    edit(witedit);
    edit(kruisedit);
    edit(geenkruisedit);
    edit(cirkeledit);
    edit(geencirkeledit);
    blauwaantal = vet(Panel2);
    groenaantal = vet(Panel2);
    witaantal = vet(Panel2);
    kruisaantal = vet(Panel2);
    geenkruisaantal = vet(Panel2);
    cirkelaantal = vet(Panel2);
    geencirkelaantal = vet(Panel2);
    uitgeslotenaantal = vet(Panel2);
    // One row of the panel. A null staal marks a "no cross" or "no circle" row: it has a name and
    // a count, but a label where the others have a selector, because it is the remainder and
    // cannot be painted.
    struct regel {
        QWidget* kiezer;
        QWidget* staal;
        QWidget* naam;
        QLabel* aantal;
    };
    const regel regels[] = {
        {blauwknop, new tstaal(tstaal::kleur, QColor(0, 255, 255), Panel2), blauwedit, blauwaantal},
        {groenknop, new tstaal(tstaal::kleur, QColor(0, 255, 0), Panel2), groenedit, groenaantal},
        {witknop, new tstaal(tstaal::kleur, Qt::white, Panel2), witedit, witaantal},
        {kruisknop, new tstaal(tstaal::kruis, {}, Panel2), kruisedit, kruisaantal},
        {geenkruislabel, nullptr, geenkruisedit, geenkruisaantal},
        {cirkelknop, new tstaal(tstaal::cirkel, {}, Panel2), cirkeledit, cirkelaantal},
        {geencirkellabel, nullptr, geencirkeledit, geencirkelaantal},
        {uitgeslotenknop, new tstaal(tstaal::kleur, knopschaduw(), Panel2), uitgeslotenlabel, uitgeslotenaantal},
    };
    // Row 0 holds the size boxes. The eight rows below take 1 to 8, the five buttons 9 to 13, and
    // the empty row 14 gets the stretch that pushes everything up.
    int rij = 1;
    for (const regel& r : regels) {
        if (r.staal) {
            rechts->addWidget(r.kiezer, rij, 0);
            rechts->addWidget(r.staal, rij, 1);
        } else {
            // Without a sample the label spans columns 0 and 1, which keeps the name boxes lined
            // up in column 2.
            rechts->addWidget(r.kiezer, rij, 0, 1, 2);
        }
        rechts->addWidget(r.naam, rij, 2);
        rechts->addWidget(r.aantal, rij, 3, Qt::AlignRight);
        ++rij;
    }
    sorteerknop = new QPushButton(QStringLiteral("Sorteer"), Panel2);
    schudknop = new QPushButton(QStringLiteral("Husselen"), Panel2);
    boomknop = new QPushButton(QStringLiteral("Frequentieboom"), Panel2);
    kruistabelknop = new QPushButton(QStringLiteral("Kruistabel"), Panel2);
    commentaarknop = new QPushButton(QStringLiteral("Toelichting"), Panel2);
    for (QPushButton* k : {sorteerknop, schudknop, boomknop, kruistabelknop, commentaarknop})
        rechts->addWidget(k, rij++, 0, 1, 4);
    rechts->setRowStretch(rij, 1);
    rechts->setColumnStretch(2, 1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The surface must keep the size bepaalafmetingen gives it. If the scroll area could resize
    // it, widget and image would differ in size.
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new trastervlak(this);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->installEventFilter(this);

    auto* midden = new QHBoxLayout;
    midden->setSpacing(0);
    midden->addWidget(ScrollBox1, 1);
    midden->addWidget(Panel2);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(Panel1);
    hoofd->addLayout(midden, 1);

    hintalgemeen = new tballonhint(this);
    QFont hf = hintalgemeen->font();
    hf.setFamily(QStringLiteral("Arial"));
    hf.setBold(true);
    hintalgemeen->setFont(hf);
    hinttabel = new tballonhint(this);

    connect(rijenedit, &QSpinBox::valueChanged, this, &TRasterform::rijengewijzigd);
    connect(kolommenedit, &QSpinBox::valueChanged, this, &TRasterform::kolommengewijzigd);
    // Ties each name box to the table field it edits through a pointer to member, so one handler
    // serves all seven.
    const std::pair<QLineEdit*, QString tfrektabel::*> namen[] = {{blauwedit, &tfrektabel::blauwnaam},
                                                                  {groenedit, &tfrektabel::groennaam},
                                                                  {witedit, &tfrektabel::witnaam},
                                                                  {kruisedit, &tfrektabel::kruisnaam},
                                                                  {geenkruisedit, &tfrektabel::geenkruisnaam},
                                                                  {cirkeledit, &tfrektabel::cirkelnaam},
                                                                  {geencirkeledit, &tfrektabel::geencirkelnaam}};
    for (const auto& [e, veld] : namen)
        connect(e, &QLineEdit::textChanged, this, [this, e = e, veld = veld] { naamgewijzigd(e, veld); });
    connect(sorteerknop, &QPushButton::clicked, this, &TRasterform::sorteerklik);
    connect(schudknop, &QPushButton::clicked, this, &TRasterform::schudklik);
    connect(boomknop, &QPushButton::clicked, this, &TRasterform::boomklik);
    connect(kruistabelknop, &QPushButton::clicked, this, &TRasterform::kruistabelklik);
    connect(commentaarknop, &QPushButton::clicked, this, &TRasterform::commentaarklik);
    connect(nieuwknop, &QToolButton::clicked, this, &TRasterform::nieuwklik);
    connect(openknop, &QToolButton::clicked, this, &TRasterform::openklik);
    connect(bewaarknop, &QToolButton::clicked, this, &TRasterform::bewaarklik);
    connect(uitvoerknop, &QToolButton::clicked, this, &TRasterform::uitvoerklik);
    connect(infoknop, &QToolButton::clicked, this, &TRasterform::infoklik);
    connect(hulpknop, &QToolButton::clicked, this, &TRasterform::hulpklik);
    connect(sluitknop, &QToolButton::clicked, this, &TRasterform::sluitklik);
    // The link runs one way: closing the balloon at the cross selector also takes away the general
    // one.
    connect(hinttabel, &tballonhint::gesloten, this, [this] {
        if (hintalgemeen->isVisible())
            hintalgemeen->hide();
    });

    // Comes after the connections, so the changes FormCreate makes to the name boxes reach
    // naamgewijzigd.
    FormCreate();
}

TRasterform::~TRasterform()
{
    // The table window reads the grid; it goes first.
    delete tabelvenster.data();
    huidigefrektabel.reset();
}

// Sets the texts and leaves the form with a table: the start file if one is named and readable,
// otherwise a built-in example.
void TRasterform::FormCreate()
{
    // Has to be true before the example is made, because schudklik does nothing while editing is
    // locked.
    bewerkentoegestaan = true;
    tabelvenster = nullptr;
    setWindowTitle(QStringLiteral("Probability"));
    geenkruislabel->setText(QStringLiteral("No cross"));
    geencirkellabel->setText(QStringLiteral("No circle"));
    rijenlabel->setText(QStringLiteral("Number of rows"));
    kolommenlabel->setText(QStringLiteral("Number of columns"));
    cellenlabel->setText(QStringLiteral("Number of cells"));
    uitgeslotenlabel->setText(QStringLiteral("Excluded"));
    schudknop->setText(QStringLiteral("Randomize"));
    sorteerknop->setText(QStringLiteral("Sort"));
    boomknop->setText(QStringLiteral("Frequency tree"));
    kruistabelknop->setText(QStringLiteral("Contingency table"));
    commentaarknop->setText(QStringLiteral("Comments grid"));
    Label1->setText(QStringLiteral("Frequency-grid"));
    nieuwknop->setToolTip(QStringLiteral("New frequency grid"));
    openknop->setToolTip(QStringLiteral("Open frequency grid"));
    bewaarknop->setToolTip(QStringLiteral("Save frequency grid"));
    uitvoerknop->setToolTip(QStringLiteral("Output"));
    hulpknop->setToolTip(QStringLiteral("Help"));
    sluitknop->setToolTip(QStringLiteral("Close"));
    rasterbeeld = maakbitmap(1, 1);
    huidigefrektabel.reset();

    bool geladen = false;
    if (!startbestandraster.isEmpty()) {
        // The name is copied and the shared variable emptied before loading, so a later window
        // does not open the same file again, even when this load fails.
        const QString naam = startbestandraster;
        startbestandraster.clear();
        tkwfuitkomst uitkomst = tkwfuitkomst::gelezen;
        huidigefrektabel = tfrektabel::load(naam, uitkomst);
        if (huidigefrektabel) {
            // The order matters: maakfrek counts and shows the names, bepaalafmetingen fills
            // afmetingen, and prepfrek draws with those measures.
            maakfrek();
            bepaalafmetingen();
            prepfrek();
            geladen = true;
        } else {
            melding(kwfleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        }
    }
    // Also reached after a failed load, so the window still gets a grid once the message is
    // closed.
    if (!geladen) {
        auto t = std::make_unique<tfrektabel>();
        // 17 rows of 10 columns make the 170 fish of the example text.
        t->nieuw(17, 10);
        t->blauwnaam = QStringLiteral("Fish in pond");
        t->groennaam.clear();
        t->witnaam.clear();
        t->kruisnaam = QStringLiteral("Experienced");
        t->cirkelnaam = QStringLiteral("Caught");
        t->geenkruisnaam = QStringLiteral("Inexperienced");
        t->geencirkelnaam = QStringLiteral("Not caught");
        // Areas are given as column, row, column, row. Columns 5 to 9 by rows 2 to 16 give 5 x 15
        // = 75 crosses. The circles take 3 x 5 = 15 cells and then 14 more in column 0, 29
        // together. Crosses and circles overlap in columns 5 and 6, rows 2 to 4: the six marked
        // fish of the text. Change one of these and the text no longer fits.
        t->bewerkgebied(5, 2, 9, 16, celkruis);
        t->bewerkgebied(4, 0, 6, 4, celcirkel);
        t->bewerkgebied(0, 0, 0, 13, celcirkel);
        // This area runs past the last column, 9, and the last row, 16, so it counts on
        // bewerkgebied to keep within the grid.
        t->bewerkgebied(0, 0, 15, 17, celblauw);
        t->commentaar = QStringList{QStringLiteral("example Angling"), QString(), voorbeeldregel3, voorbeeldregel4};
        huidigefrektabel = std::move(t);
        maakfrek();
        // Shuffles the neat blocks and also sizes and draws the grid, so this branch needs no
        // calls of its own for that.
        schudklik();
    }
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, knopvlak());
    Panel1->setPalette(pal);
}

void TRasterform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    // The folder where the Open and Save dialogs start.
    dialoogmap = bestandenmap;
}

void TRasterform::toonnamen()
{
    tfrektabel& t = *huidigefrektabel;
    // Each edit stores its own text back, so the values are taken before any is set.
    const QString namen[7] = {t.blauwnaam,     t.groennaam,  t.witnaam,       t.kruisnaam,
                              t.geenkruisnaam, t.cirkelnaam, t.geencirkelnaam};
    QLineEdit* edits[7] = {blauwedit, groenedit, witedit, kruisedit, geenkruisedit, cirkeledit, geencirkeledit};
    for (int i = 0; i < 7; ++i)
        edits[i]->setText(namen[i]);
}

// Prepares the form for a table that has just been put in place: counts, names, title and starting
// tool. It draws nothing; callers follow it with bepaalafmetingen and prepfrek, or with schudklik,
// which does both.
void TRasterform::maakfrek()
{
    if (!huidigefrektabel)
        return;
    tfrektabel& t = *huidigefrektabel;
    t.tellen();
    toonnamen();
    // The selectors exclude each other, so the last test that holds wins: blue goes before green,
    // green before cross, cross before circle. In the example grid blue has a name and ends up
    // chosen. If none holds, the earlier choice stays.
    if (!t.cirkelnaam.isEmpty() || t.cirkelaantal > 0)
        cirkelknop->setChecked(true);
    if (!t.kruisnaam.isEmpty() || t.kruisaantal > 0)
        kruisknop->setChecked(true);
    if (!t.groennaam.isEmpty() || t.groenaantal > 0)
        groenknop->setChecked(true);
    setWindowTitle(QStringLiteral("Frequency-grid :  ") + t.bestandtekst());
    if (!t.blauwnaam.isEmpty() || t.blauwaantal > 0)
        blauwknop->setChecked(true);
}

// Fits the grid to the scroll area and gives the image and the surface the same size. It must run
// before prepfrek whenever the number of rows or columns or the room on screen has changed.
void TRasterform::bepaalafmetingen()
{
    if (!huidigefrektabel)
        return;
    // The size the viewport would have without scroll bars, so the outcome does not depend on
    // whether bars happen to be showing now.
    const QSize vak = ScrollBox1->maximumViewportSize();
    afmetingen = pm::bepaalafmetingen(huidigefrektabel->kolommen, huidigefrektabel->rijen, vak.width(), vak.height());
    // The bars follow the computed layout instead of the scroll area's own judgement, which could
    // change the room again after the cells were measured.
    ScrollBox1->setHorizontalScrollBarPolicy(afmetingen.horizontaal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(afmetingen.verticaal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // At least one pixel each way, because an image without width or height cannot be painted on.
    const QSize vlak(std::max(afmetingen.vlakbreedte, 1), std::max(afmetingen.vlakhoogte, 1));
    if (rasterbeeld.size() != vlak)
        rasterbeeld = maakbitmap(vlak);
    PaintBox1->resize(vlak);
}

// Draws the table into the image and brings the size boxes, counters and buttons in line with it.
// Handlers call it after each change to the cells. It trusts the cell sizes in afmetingen and
// recomputes just the margins.
void TRasterform::prepfrek()
{
    if (!huidigefrektabel)
        return;
    tfrektabel& t = *huidigefrektabel;
    setWindowTitle(QStringLiteral("Frequency-grid ") + t.bestandtekst());
    const QSize vlak(std::max(afmetingen.vlakbreedte, 1), std::max(afmetingen.vlakhoogte, 1));
    if (rasterbeeld.size() != vlak)
        rasterbeeld = maakbitmap(vlak);
    // Centres the grid with whole-pixel margins: a surface of 605 with 10 columns of 60 leaves
    // (605 - 600) / 2 = 2 on the left. PaintBox1MouseUp uses the same margins, so a click lands on
    // the cell that was drawn there.
    afmetingen.rasterlinks = (afmetingen.vlakbreedte - t.kolommen * afmetingen.celbreedte) / 2;
    afmetingen.rasterboven = (afmetingen.vlakhoogte - t.rijen * afmetingen.celhoogte) / 2;
    tekenraster(rasterbeeld, t, afmetingen);
    PaintBox1->update();
    // A redraw abandons a drag in progress; the release that follows finds pressed false and edits
    // nothing.
    banddrawn = pressed = false;

    {
        // Filling the boxes must not count as an edit. A box limits a value to its range, and
        // without the blockers such a limited value would come back through rijengewijzigd or
        // kolommengewijzigd and resize the table.
        const QSignalBlocker r(rijenedit), k(kolommenedit);
        rijenedit->setValue(t.rijen);
        kolommenedit->setValue(t.kolommen);
    }
    cellenaantal->setText(QString::number(t.rijen * t.kolommen));
    // The counters below read fields that tellen fills, so it has to run after the edit and before
    // them.
    t.tellen();
    blauwaantal->setText(QString::number(t.blauwaantal));
    groenaantal->setText(QString::number(t.groenaantal));
    witaantal->setText(QString::number(t.witaantal));
    kruisaantal->setText(QString::number(t.kruisaantal));
    cirkelaantal->setText(QString::number(t.cirkelaantal));
    // The "no cross" and "no circle" counts are remainders of the cells in use: with 170 in use
    // and 75 crosses, this shows 95.
    geenkruisaantal->setText(QString::number(t.ingebruik - t.kruisaantal));
    geencirkelaantal->setText(QString::number(t.ingebruik - t.cirkelaantal));
    uitgeslotenaantal->setText(QString::number(t.uitgesloten));
    zetknoppen();
}

// Leaves the buttons alone while editing is locked. Otherwise a window resize, which comes here
// through prepfrek, would switch on the buttons that zetvergrendeld had disabled.
void TRasterform::zetknoppen()
{
    if (!huidigefrektabel || !bewerkentoegestaan)
        return;
    boomknop->setEnabled(boomtoegestaan(*huidigefrektabel));
    kruistabelknop->setEnabled(kruistabeltoegestaan(*huidigefrektabel));
}

bool TRasterform::eventFilter(QObject* object, QEvent* event)
{
    // The picture is drawn again for the new size at once, not left blank until the next edit.
    if (object == ScrollBox1 && event->type() == QEvent::Resize) {
        bepaalafmetingen();
        prepfrek();
    }
    // The event is passed on, so the scroll area still handles its own resize.
    return TshoweditForm::eventFilter(object, event);
}

// True up to and including one second after a file dialog was accepted. A press 400 ms later is
// ignored by PaintBox1MouseDown, one after 1200 ms counts. This keeps the tail of a double-click
// in the dialog from painting a cell. Before the first dialog the time is invalid and the answer
// is false.
bool TRasterform::dialoogrecent() const
{
    return laatstedialoogtijd.isValid() && laatstedialoogtijd.msecsTo(QDateTime::currentDateTime()) <= 1000;
}

// Notes where a drag starts. The editing lock is not tested here, because the move and the release
// both test it.
void TRasterform::PaintBox1MouseDown(int x, int y)
{
    if (dialoogrecent())
        return;
    drukpunt = QPoint(x, y);
    pressed = true;
}

// Records the far corner and asks for a repaint; the cells stay as they are until the button is
// released.
void TRasterform::PaintBox1MouseMove(int x, int y)
{
    if (!bewerkentoegestaan || !pressed)
        return;
    sleeppunt = QPoint(x, y);
    banddrawn = true;
    PaintBox1->update();
}

// Translates the chosen selector into a cell code. The default covers the cross itself as well as
// the -1 that the group returns when nothing is chosen.
std::int32_t TRasterform::gekozentool() const
{
    const int id = selectors->checkedId();
    switch (id) {
    case celblauw:
    case celgroen:
    case celwit:
    case celcirkel:
    case celuitgesloten: return id;
    default: return celkruis;
    }
}

// Ends the drag by applying the chosen tool to every cell between the two corners. A click without
// movement has both corners on the same point and so addresses one cell.
void TRasterform::PaintBox1MouseUp(int x, int y)
{
    if (!pressed || !bewerkentoegestaan || !huidigefrektabel) {
        pressed = false;
        return;
    }
    sleeppunt = QPoint(x, y);
    // Puts the corners in order, whatever the direction of the drag: from (130, 90) to (40, 20)
    // gives x 40 to 130 and y 20 to 90.
    const int x1 = std::min(drukpunt.x(), sleeppunt.x()), x2 = std::max(drukpunt.x(), sleeppunt.x());
    const int y1 = std::min(drukpunt.y(), sleeppunt.y()), y2 = std::max(drukpunt.y(), sleeppunt.y());
    const trasterafmetingen& a = afmetingen;
    huidigefrektabel->bewerkgebied(
        rasterindex(x1, a.rasterlinks, a.celbreedte), rasterindex(y1, a.rasterboven, a.celhoogte),
        rasterindex(x2, a.rasterlinks, a.celbreedte), rasterindex(y2, a.rasterboven, a.celhoogte), gekozentool());
    prepfrek();
    banddrawn = pressed = false;
}

// Runs on each change of the text, so the table follows the typing without a confirm step. Outer
// spaces are dropped in the table but stay in the box. toonnamen also ends up here, storing back
// the name it has just shown.
void TRasterform::naamgewijzigd(QLineEdit* edit, QString tfrektabel::*naam)
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    tfrektabel& t = *huidigefrektabel;
    t.*naam = edit->text().trimmed();
    // Clearing the white name disables its selector, unless the last count found white cells.
    if (edit == witedit)
        witknop->setEnabled(!t.witnaam.isEmpty() || t.witaantal > 0);
}

// The cells are stored per column, so a change of rows resizes each column at its end. Going from
// 12 to 14 adds two zero cells below each column; going back to 12 drops them with whatever they
// held. The test for an equal value saves a needless redraw.
void TRasterform::rijengewijzigd(int v)
{
    if (!bewerkentoegestaan || !huidigefrektabel || v < 0 || v == huidigefrektabel->rijen)
        return;
    tfrektabel& t = *huidigefrektabel;
    for (auto& kolom : t.cellen)
        kolom.resize(static_cast<std::size_t>(v), 0);
    t.rijen = v;
    bepaalafmetingen();
    prepfrek();
}

void TRasterform::kolommengewijzigd(int v)
{
    if (!bewerkentoegestaan || !huidigefrektabel || v < 0 || v == huidigefrektabel->kolommen)
        return;
    tfrektabel& t = *huidigefrektabel;
    // Added columns get the current number of rows, so all columns keep the same length; existing
    // columns keep their cells.
    t.cellen.resize(static_cast<std::size_t>(v), std::vector<std::uint8_t>(static_cast<std::size_t>(t.rijen), 0));
    t.kolommen = v;
    bepaalafmetingen();
    prepfrek();
}

void TRasterform::sorteerklik()
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    huidigefrektabel->sorteer();
    // Sorting leaves the number of rows and columns alone, so the measures still hold and a redraw
    // is enough.
    prepfrek();
}

// Serves the button and also the first drawing of the example grid, when no measures exist yet;
// hence the call to bepaalafmetingen, although shuffling does not change the size.
void TRasterform::schudklik()
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    schudraster(*huidigefrektabel, programRandom());
    huidigefrektabel->tellen();
    bepaalafmetingen();
    prepfrek();
}

void TRasterform::nieuwklik()
{
    if (!bewerkentoegestaan)
        return;
    auto t = std::make_unique<tfrektabel>();
    // The size comes from the boxes, which prepfrek keeps equal to the current table, so a new
    // grid takes the size on show.
    t->nieuw(rijenedit->value(), kolommenedit->value());
    huidigefrektabel = std::move(t);
    maakfrek();
    bepaalafmetingen();
    prepfrek();
}

void TRasterform::openklik()
{
    if (!bewerkentoegestaan)
        return;
    // Goes in as the starting folder and comes back as the chosen file.
    QString naam = dialoogmap;
    if (!openbestandsdialoog(naam, kwfextensie, kwffilter))
        return;
    laatstedialoogtijd = QDateTime::currentDateTime();
    tkwfuitkomst uitkomst = tkwfuitkomst::gelezen;
    // Loaded into a local first, so a file that cannot be read leaves the current grid as it was.
    auto t = tfrektabel::load(naam, uitkomst);
    if (!t) {
        melding(kwfleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        return;
    }
    huidigefrektabel = std::move(t);
    maakfrek();
    bepaalafmetingen();
    prepfrek();
}

void TRasterform::bewaarklik()
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    tfrektabel& t = *huidigefrektabel;
    QString naam = dialoogmap;
    if (!t.bestandsnaam.isEmpty()) {
        const bool adres = t.bestandsnaam.contains(QStringLiteral("://"));
        const QFileInfo info(t.bestandsnaam);
        // The condition as a whole picks the branch: for a web address or a relative name, what
        // laatstedeel takes from it is placed in dialoogmap; an absolute path is proposed
        // unchanged.
        naam = adres || !info.isAbsolute() ? QDir(dialoogmap).filePath(laatstedeel(t.bestandsnaam)) : t.bestandsnaam;
    }
    if (!bewaarbestandsdialoog(naam, kwfextensie, kwffilter, true))
        return;
    laatstedialoogtijd = QDateTime::currentDateTime();
    if (!t.store(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return;
    }
    setWindowTitle(QStringLiteral("Frequency-grid ") + t.bestandtekst());
}

void TRasterform::uitvoerklik()
{
    // The picture starts below the toolbar and so holds the grid and the side panel with its
    // counts. With a window 784 high and the bar at 41, that is 743 pixels from y = 41.
    const int boven = Panel1->height();
    const QImage beeld = grab(QRect(0, boven, width(), height() - boven)).toImage();
    toonuitvoerbeeld(beeld);
}

void TRasterform::infoklik()
{
    // The lower right corner of the button, in the form's coordinates.
    const QPoint onder = infoknop->mapTo(this, QPoint(infoknop->width(), infoknop->height()));
    hintalgemeen->toon(
        QStringLiteral("With a grid you can present three characteristics of an object at the same time. "
                       "For this you can use color with three choices and cross and circle with two "
                       "choices.\r\nYou can give names to the characteristics. You can summarize the "
                       "population in a frequency table or contingency table."),
        onder);
    // Below the button and ending at its right edge, so the bubble stays on the screen.
    hintalgemeen->move(hintalgemeen->pos() - QPoint(hintalgemeen->width(), 0));
    hinttabel->toonbij(QStringLiteral("Choose a characteristic and click on a cell."), kruisknop);
}

void TRasterform::hulpklik()
{
    toonhulp(helpcontext);
}

void TRasterform::sluitklik()
{
    close();
}

void TRasterform::done(int result)
{
    if (tabelvenster) {
        Trasterkruisform* k = tabelvenster;
        // Forgotten before it is closed, because closing can call kruisafsluiten at once. That
        // then finds no window but editing still locked, and unlocks.
        tabelvenster = nullptr;
        k->close();
    }
    hintalgemeen->hide();
    hinttabel->hide();
    TshoweditForm::done(result);
}

// Shows the frequency tree in a modal window that works directly on the current table, so the
// table cannot be replaced while the tree is open.
void TRasterform::boomklik()
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    tfrektabel& t = *huidigefrektabel;
    t.tellen();
    // Once crosses or circles are in use, their opposite needs a name too. With 75 crosses and an
    // empty "no cross" name, the message appears and no tree is made.
    if ((t.cirkelaantal > 0 && t.geencirkelnaam.isEmpty()) || (t.kruisaantal > 0 && t.geenkruisnaam.isEmpty())) {
        melding(QStringLiteral("First define the names of the missing categories"), QString(), mtInformation, mbOK);
        return;
    }
    Tfrekboomform boom(this);
    boom.rooster = &t;
    boom.setWindowTitle(boomknop->text());
    t.editors = &boom;
    t.zetvolgorde();
    // An end mark in the first place means that no characteristic divides the cells, so there is
    // nothing to branch on.
    if (t.volgorde[0] == volgordeeinde) {
        melding(QStringLiteral("All cells are equal.\nCannot make tree"), QString(), mtWarning, mbOK);
    } else {
        // The tree has to be built and counted before prepareform and exec, which show it.
        t.telbladeren();
        t.maakboom();
        t.telboom();
        boom.prepareform();
        boom.exec();
    }
    // The tree window is a local that disappears at the end of this method, so the table must let
    // go of its address on both branches.
    t.editors = nullptr;
    // The names typed on the tree show here too.
    toonnamen();
}

// Greys out or restores the controls for the time the contingency table is open. New, Open, Save
// and Randomize are not in the list; their handlers test bewerkentoegestaan instead. Unlocking
// enables the two table buttons regardless of the grid, so zetknoppen has to follow.
void TRasterform::zetvergrendeld(bool vergrendeld)
{
    for (QWidget* w : std::initializer_list<QWidget*>{rijenedit, kolommenedit, blauwedit, groenedit, witedit, kruisedit,
                                                      geenkruisedit, cirkeledit, geencirkeledit, sorteerknop, boomknop,
                                                      kruistabelknop, commentaarknop})
        w->setEnabled(!vergrendeld);
}

void TRasterform::kruistabelklik()
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    tfrektabel& t = *huidigefrektabel;
    // The table window is not modal and keeps a plain pointer to this table, so editing stops
    // before it opens; a new or opened grid would otherwise free the table under it.
    bewerkentoegestaan = false;
    t.tellen();
    zetvergrendeld(true);
    // On the heap, because show returns at once and the window has to outlive this method.
    auto* k = new Trasterkruisform(this);
    tabelvenster = k;
    k->rooster = &t;
    k->setWindowTitle(kruistabelknop->text());
    connect(k, &Trasterkruisform::gesloten, this, &TRasterform::kruisafsluiten);
    for (const auto& [tekst, code] : kruiskenmerken(t))
        k->beschikbaar.push_back({tekst, code});
    k->prepareform();
    k->vultabel();
    k->naarcanvas();
    k->show();
}

// Gives editing back when the table window reports that it has closed. A further call, with no
// window left and editing already allowed, changes nothing.
void TRasterform::kruisafsluiten()
{
    // The Close command forgets the window before closing it; it unlocks all the same.
    if (!tabelvenster && bewerkentoegestaan)
        return;
    tabelvenster = nullptr;
    // Must come before zetknoppen, which returns at once while editing is locked.
    bewerkentoegestaan = true;
    zetvergrendeld(false);
    zetknoppen();
}

void TRasterform::commentaarklik()
{
    if (!bewerkentoegestaan || !huidigefrektabel)
        return;
    Trastertoelichtingsform d(this);
    d.zetregels(huidigefrektabel->commentaar);
    d.exec();
    // The result of exec is not looked at, so the text is stored however the dialog was closed.
    huidigefrektabel->commentaar = d.regels();
}

} // namespace pm
