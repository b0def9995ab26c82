/*
 * Draws one variable of the current data set as piles of dots along an axis, with optional
 * boxplots and movable separators, in one panel or one panel per group. maakuitvoer first stores a
 * plot value in each case and computes the statistics. prepareform then measures the layout and
 * places the dots, and drawdotplot paints them into uitvoerbitmap and copies the result to beeld,
 * which the paint box shows. A handler that changes the data or the division therefore runs
 * maakuitvoer before prepareform, while dragging a separator needs only drawdotplot. Plot values,
 * dot places and the division flag live in the shared data set, and the separators belong to xas.
 */
#include "descriptive/gui/dotplotform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "core/format.h"
#include "core/gui/naamlijstitems.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "descriptive/pixels.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "platform/tcolor.h"

namespace pm {

// The four mouse overrides only pass the event to the window's callback and do not call the base
// handler. Qt delivers mouse events already accepted, so they stop here and do not travel on to
// the parent widget.
void tdotverfvak::mousePressEvent(QMouseEvent* e)
{
    if (opdruk)
        opdruk(e);
}
void tdotverfvak::mouseMoveEvent(QMouseEvent* e)
{
    if (opbeweeg)
        opbeweeg(e);
}
void tdotverfvak::mouseReleaseEvent(QMouseEvent* e)
{
    if (oplos)
        oplos(e);
}
void tdotverfvak::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (opdubbel)
        opdubbel(e);
}
// The base class handles the new size first. The callback only marks separators for counting; the
// new picture is made later, when the paint handler sees that beeld no longer has the size of the
// box.
void tdotverfvak::resizeEvent(QResizeEvent* e)
{
    tverfvak::resizeEvent(e);
    if (opmaat)
        opmaat();
}

namespace {

// The part of the data set's division the view reads while it may be switched off.
struct tgeenverdeling {
    tsetup& set;
    std::uint8_t oud;
    bool klaar = false;
    // Switching the division off happens in the constructor, so the object has to live exactly as
    // long as the undivided calculation. Copying is forbidden because two copies would each put
    // the flag back.
    explicit tgeenverdeling(tsetup& s) : set(s), oud(s.gesplitst) { set.gesplitst = 0; }
    tgeenverdeling(const tgeenverdeling&) = delete;
    tgeenverdeling& operator=(const tgeenverdeling&) = delete;
    // The class numbers the undivided statistics overwrote are made again.
    void herstel()
    {
        // An undivided data set had nothing overwritten, so only the flag is written back. klaar
        // is set last: if maakgroepen throws, the destructor still sees unfinished work and
        // restores the flag itself, while the caller gets the exception.
        if (oud) {
            set.statistiekgeldig1 = 0;
            set.maakgroepen();
        }
        set.gesplitst = oud;
        klaar = true;
    }
    ~tgeenverdeling()
    {
        if (klaar)
            return;
        // The flag is every window's: it comes back whatever failed in between.
        set.gesplitst = oud;
        if (!oud)
            return;
        set.statistiekgeldig1 = 0;
        // The destructor may run while another exception is on its way, and one leaving it would
        // end the program, so a second failure is swallowed here.
        try {
            set.maakgroepen();
        } catch (...) {
            // Left stale: the next user rebuilds them.
        }
    }
};

// drawText takes the baseline of the text, while the layout works with the top edge. Adding the
// ascent converts one to the other: a top of 100 with an ascent of 12 gives a baseline at 112.
QPoint tekstboven(QPainter& p, int x, int y)
{
    return QPoint(x, y + p.fontMetrics().ascent());
}

} // namespace

// The widgets get their start values and texts first and are connected last, so that filling the
// spin box here does not start a drawing while huidigevariabele is still unset. The caller sets
// the variable afterwards and then starts the first calculation.
Tdotplotform::Tdotplotform(QWidget* parent) : Tweergaveform(parent), xas(std::make_unique<t_as>())
{
    setObjectName(QStringLiteral("dotplotform"));
    helpcontext = 370;
    // Room for the option texts.
    Panel1->setFixedWidth(216);

    Button1 = new QPushButton(Panel1);
    Button2 = new QPushButton(Panel1);
    Button3 = new QPushButton(Panel1);
    for (QPushButton* b : {Button1, Button2, Button3}) {
        // In a dialog a push button is auto-default, so Enter pressed in another control could
        // open one of these choices.
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    auto* indelingen = new QHBoxLayout;
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    SpeedButton1->setProperty("Tag", 2);
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton2->setProperty("Tag", 1);
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        // Auto-exclusive buttons with the same parent behave like a radio group, so one of the two
        // stays down. SpeedButton1 puts the groups together in one panel, SpeedButton2 gives each
        // group its own.
        b->setAutoExclusive(true);
        b->setFixedSize(30, 28);
    }
    auto* speedkolom = new QVBoxLayout;
    speedkolom->addWidget(SpeedButton1);
    speedkolom->addWidget(SpeedButton2);
    indelingen->addLayout(speedkolom);
    indelingen->addStretch();
    knoppen->addLayout(indelingen);

    GroupBox1 = new QGroupBox(Panel1);
    auto* beeldopties = new QVBoxLayout(GroupBox1);
    beeldopties->setContentsMargins(3, 3, 3, 3);
    GroupBox2 = new QGroupBox(GroupBox1);
    auto* dots = new QGridLayout(GroupBox2);
    dots->setContentsMargins(3, 3, 3, 3);
    CheckBox1 = new QCheckBox(GroupBox2);
    CheckBox1->setChecked(true);
    Label1 = new QLabel(GroupBox2);
    SpinEdit1 = new QSpinBox(GroupBox2);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The upper limit is provisional: prepareform lowers it to the largest radius that fits as
    // soon as the layout is known.
    SpinEdit1->setRange(1, std::numeric_limits<int>::max());
    SpinEdit1->setValue(straal);
    dots->addWidget(CheckBox1, 0, 0, 1, 2);
    dots->addWidget(Label1, 1, 0);
    dots->addWidget(SpinEdit1, 1, 1);
    GroupBox3 = new QGroupBox(GroupBox1);
    auto* schuiven = new QVBoxLayout(GroupBox3);
    schuiven->setContentsMargins(3, 3, 3, 3);
    CheckBox2 = new QCheckBox(GroupBox3);
    RadioButton1 = new QRadioButton(GroupBox3);
    RadioButton2 = new QRadioButton(GroupBox3);
    RadioButton1->setChecked(true);
    for (QWidget* w :
         {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2)})
        schuiven->addWidget(w);
    GroupBox5 = new QGroupBox(GroupBox1);
    auto* box = new QVBoxLayout(GroupBox5);
    box->setContentsMargins(3, 3, 3, 3);
    CheckBox3 = new QCheckBox(GroupBox5);
    CheckBox4 = new QCheckBox(GroupBox5);
    CheckBox5 = new QCheckBox(GroupBox5);
    for (QWidget* w : {CheckBox3, CheckBox4, CheckBox5})
        box->addWidget(w);
    for (QWidget* w : {GroupBox2, GroupBox3, GroupBox5})
        beeldopties->addWidget(w);
    knoppen->addWidget(GroupBox1);

    // The plot panel: the paint box fills it and the record grid sits in its top-right corner.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* plot = new QGridLayout(Panel2);
    plot->setContentsMargins(0, 0, 0, 0);
    auto* vak = new tdotverfvak(Panel2);
    PaintBox1 = vak;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFont(kleinfont);
    // Without tracking, Qt sends move events only while a button is down, and the cursor could not
    // change when the mouse hovers over a separator.
    PaintBox1->setMouseTracking(true);
    PaintBox1->setMinimumSize(1, 1);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };
    vak->opdruk = [this](QMouseEvent* e) {
        PaintBox1MouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
    };
    vak->opbeweeg = [this](QMouseEvent* e) {
        PaintBox1MouseMove(e->buttons(), e->position().toPoint().x(), e->position().toPoint().y());
    };
    vak->oplos = [this](QMouseEvent* e) { PaintBox1MouseUp(e->position().toPoint().x(), e->position().toPoint().y()); };
    vak->opdubbel = [this](QMouseEvent*) { PaintBox1DblClick(); };
    vak->opmaat = [this] { Panel2Resize(); };
    GroupBox4 = new QGroupBox(Panel2);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* raster = new QVBoxLayout(GroupBox4);
    raster->setContentsMargins(2, 2, 2, 2);
    DrawGrid1 = new QTableWidget(GroupBox4);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setColumnCount(2);
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    DrawGrid1->setFocusPolicy(Qt::NoFocus);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    raster->addWidget(DrawGrid1);
    GroupBox4->setFixedHeight(220);
    plot->addWidget(PaintBox1, 0, 0);
    // Both widgets share cell 0,0, so the grid lies over the paint box instead of narrowing it.
    // That is why the title and layout code subtract the width of GroupBox4 themselves.
    plot->addWidget(GroupBox4, 0, 0, Qt::AlignTop | Qt::AlignRight);
    zetresultaat(Panel2);

    Dotplot1 = weergavemenu;
    Variabele1 = Dotplot1->addAction(QString());
    Splitsen1 = Dotplot1->addAction(QString());
    Titel1 = Dotplot1->addAction(QString());
    sluitmenu();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Verwijderschuif1 = PopupMenu1->addAction(QString());

    // FormCreate: the English texts.
    setWindowTitle(QStringLiteral("Dotplot"));
    maakmenu(QStringLiteral("Dotplot"));
    Button1->setText(QStringLiteral("Variable"));
    Button2->setText(QStringLiteral("Divide"));
    Button3->setText(QStringLiteral("Title"));
    GroupBox1->setTitle(QStringLiteral("View"));
    GroupBox2->setTitle(QStringLiteral("Dots"));
    GroupBox3->setTitle(QStringLiteral("Separators"));
    GroupBox5->setTitle(QStringLiteral("Boxplot"));
    CheckBox1->setText(QStringLiteral("Visible"));
    Label1->setText(QStringLiteral("Radius"));
    CheckBox2->setText(QStringLiteral("Visible"));
    RadioButton1->setText(QStringLiteral("Counts"));
    RadioButton2->setText(QStringLiteral("Percentages"));
    GroupBox3->setToolTip(QStringLiteral("Click with the mouse on the x-axis. Delete with right mouse click."));
    CheckBox3->setText(QStringLiteral("Visible"));
    CheckBox4->setText(QStringLiteral("Outliers"));
    CheckBox5->setText(QStringLiteral("Interval median population"));
    Variabele1->setText(QStringLiteral("Variable"));
    Splitsen1->setText(QStringLiteral("Divide"));
    Titel1->setText(QStringLiteral("Title..."));
    Verwijderschuif1->setText(QStringLiteral("Delete separator"));
    // With the setting off the user cannot reach this option, and tekenboxplot tests the same
    // setting again. Without a settings object the option is shown.
    CheckBox4->setVisible(!instelling || instelling->aan(sw::selbol_boxplot_uitschieters));

    // Holds the address of a case in the data set's own list, not a copy. It is null for an empty
    // data set, and the record grid then shows variable names with empty values.
    huidigrecord = huidigesetup && huidigesetup->personen().Count() > 0 ? &huidigesetup->personen()[0] : nullptr;
    GroupBox4->setTitle(format(QStringLiteral("Recno %d of %d"),
                               {huidigrecord ? 1 : 0, huidigesetup ? huidigesetup->personen().Count() : 0}));
    schoneschuiven();

    for (QAbstractButton* b : {static_cast<QAbstractButton*>(CheckBox1), static_cast<QAbstractButton*>(CheckBox2),
                               static_cast<QAbstractButton*>(CheckBox3), static_cast<QAbstractButton*>(RadioButton1),
                               static_cast<QAbstractButton*>(RadioButton2)})
        connect(b, &QAbstractButton::clicked, this, &Tdotplotform::OptieClick);
    connect(CheckBox4, &QCheckBox::clicked, this, &Tdotplotform::BoxplotoptieClick);
    connect(CheckBox5, &QCheckBox::clicked, this, &Tdotplotform::BoxplotoptieClick);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &Tdotplotform::SpinEdit1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButtonClick(2); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButtonClick(1); });
    connect(Button1, &QPushButton::clicked, this, &Tdotplotform::Button1Click);
    connect(Variabele1, &QAction::triggered, this, &Tdotplotform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tdotplotform::Button2Click);
    connect(Splitsen1, &QAction::triggered, this, &Tdotplotform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tdotplotform::Button3Click);
    connect(Titel1, &QAction::triggered, this, &Tdotplotform::Button3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tdotplotform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tdotplotform::BitBtn2Click);
    connect(Verwijderschuif1, &QAction::triggered, this, &Tdotplotform::Verwijderschuif1Click);
    resize(900, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
}

Tdotplotform::~Tdotplotform()
{
    // Both pointers only refer to separators; the list in xas owns them and frees them.
    actieveschuif = nullptr;
    laatsteschuif = nullptr;
}

// A second division counts only while dividing is active, so a leftover indeling2 has no effect
// once the division is switched off.
bool Tdotplotform::tweede() const
{
    return huidigesetup && gesplitstactief(*huidigesetup) && huidigesetup->indeling2;
}

// Undivided data count as one class, which keeps the product in groepenaantal usable: 3 first
// classes and 2 second ones give 6 groups, and no division gives 1.
std::int32_t Tdotplotform::klassen1() const
{
    if (!huidigesetup || !gesplitstactief(*huidigesetup))
        return 1;
    return static_cast<std::int32_t>(huidigesetup->indeling1->titels.size());
}

std::int32_t Tdotplotform::klassen2() const
{
    return tweede() ? static_cast<std::int32_t>(huidigesetup->indeling2->titels.size()) : 1;
}

std::int32_t Tdotplotform::groepenaantal() const
{
    return klassen1() * klassen2();
}

// groepenapart alone is not enough: it can still be 1 when no division is active, and the plot
// then falls back to a single panel.
bool Tdotplotform::pergroep() const
{
    return groepenapart == 1 && huidigesetup && gesplitstactief(*huidigesetup);
}

void Tdotplotform::schoneschuiven()
{
    // The pointers are dropped before the list is cleaned, because cleaning may remove the
    // separators they refer to.
    actieveschuif = nullptr;
    laatsteschuif = nullptr;
    // The pm:: prefix is needed: inside the class the plain name finds this method, not the free
    // function that does the work.
    pm::schoneschuiven(xas->schuiven, pergroep(), klassen1(), klassen2(), tweede());
}

// Fills in everything that depends on the data but not on the window size, so a resize can do
// without it. The results stay in the cases, in besstatlijst and in waardelijst until the next
// call.
void Tdotplotform::maakuitvoer()
{
    if (!huidigesetup || !huidigevariabele)
        return;
    tsetup& set = *huidigesetup;
    tvariabele& v = *huidigevariabele;
    set.bijwerkenvariabele(v);
    for (tpersoon& p : set.personen()) {
        long double x = 0;
        // ongedefinieerd marks an unselected case or one without a number. The later loops over
        // the cases skip on this value alone, so an old plot value may never be left standing
        // here.
        p.zetplotwaarde(p.geselecteerd && set.geefgetal(v, p, x) ? x : ongedefinieerd);
    }
    variabelen = {huidigevariabele};
    long double minimum = 0, maximum = 0;
    if (groepenapart == 0) {
        // With the groups in one panel the statistics must cover all cases together, so the
        // division is off during the calculation. inbesstats runs before herstel and still sees
        // the undivided data.
        tgeenverdeling zonder(set);
        maakbesstats(set, besstatlijst, variabelen, huidigevariabele, minimum, maximum, waardelijst);
        if (inbesstats)
            inbesstats();
        // Called explicitly rather than left to the destructor, so that a failure to rebuild the
        // classes reaches the caller instead of being swallowed.
        zonder.herstel();
    } else {
        maakbesstats(set, besstatlijst, variabelen, huidigevariabele, minimum, maximum, waardelijst);
    }
}

// Fits the grid to the longest variable name. It has to run before the first prepareform, which
// reads the width of GroupBox4 to keep the title and the legend clear of the grid.
void Tdotplotform::prepform()
{
    const QFontMetrics fm(DrawGrid1->font());
    // The header's own text counts too, and the cell's margins that the grid keeps on both sides.
    int breedst = fm.horizontalAdvance(QStringLiteral("Name"));
    if (huidigesetup)
        for (const tvariabele& v : huidigesetup->variabelen())
            breedst = std::max(breedst, fm.horizontalAdvance(v.naam));
    // Qt's item views keep the focus frame margin plus one pixel free on each side of the text. A
    // margin of 2 gives 2 * (2 + 1) = 6, so a name 80 pixels wide gets a column of 80 + 10 + 6 =
    // 96.
    const int marge = 2 * (DrawGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, DrawGrid1) + 1);
    DrawGrid1->setColumnWidth(0, breedst + 10 + marge);
    DrawGrid1->setColumnWidth(1, std::max(90, fm.horizontalAdvance(QStringLiteral("Value")) + 10 + marge));
    GroupBox4->setFixedWidth(DrawGrid1->columnWidth(0) + DrawGrid1->columnWidth(1) + 10);
}

// Row 0 plays the part of the hidden header, so n variables need n + 1 rows and variable i stands
// in row i + 1.
void Tdotplotform::vulraster()
{
    const int n = huidigesetup ? huidigesetup->variabelen().Count() : 0;
    DrawGrid1->setRowCount(n + 1);
    const auto zet = [this](int r, int k, const QString& t) {
        // Cells are made once and then reused. The table owns its items and deletes those of rows
        // that disappear when the count shrinks.
        QTableWidgetItem* item = DrawGrid1->item(r, k);
        if (!item) {
            item = new QTableWidgetItem;
            DrawGrid1->setItem(r, k, item);
        }
        item->setText(t);
    };
    zet(0, 0, QStringLiteral("Name"));
    zet(0, 1, QStringLiteral("Value"));
    for (int i = 0; i < n; ++i) {
        const tvariabele& v = huidigesetup->variabelen()[i];
        zet(i + 1, 0, v.naam);
        QString tekst;
        bool numeriek = false, vast = false;
        if (huidigrecord)
            huidigesetup->geeftekst(&v, *huidigrecord, tekst, numeriek, vast);
        zet(i + 1, 1, tekst);
    }
}

void Tdotplotform::prepareform()
{
    prepareform(Qt::white);
}

// Rebuilds the layout, the axis range and the dot places from the stored plot values and then
// paints. It returns false without a data set or variable, when the values cannot be placed on an
// axis, or when painting fails.
bool Tdotplotform::prepareform(const QColor& achtergrond)
{
    if (!huidigesetup || !huidigevariabele)
        return false;
    tsetup& set = *huidigesetup;
    const bool gesplitst = gesplitstactief(set);
    SpeedButton1->setVisible(gesplitst);
    SpeedButton2->setVisible(gesplitst);
    vulraster();
    {
        // A changed value would otherwise fire SpinEdit1Change, which calculates and draws again
        // and so would come back into this method.
        const QSignalBlocker stil(SpinEdit1);
        SpinEdit1->setValue(straal);
    }
    eerstestappen();
    try {
        // A hidden or collapsed box can have size 0, and Qt cannot paint on an image without
        // pixels.
        const int W = std::max(1, PaintBox1->width());
        const int H = std::max(1, PaintBox1->height());
        if (uitvoerbitmap.size() != QSize(W, H))
            uitvoerbitmap = maakbitmap(W, H);
        // Text is measured on the bitmap it will be painted on, so the line breaks and heights
        // found here match the drawing.
        const tapparaatmaat maat(&uitvoerbitmap);
        const std::int32_t lh = maat.hoogte(PaintBox1->font()) + maat.leading(PaintBox1->font());
        xas->labelhoogte = lh;
        // Must be emptied on each pass: tekenpicture stops at a non-empty message, so one bad
        // variable would hide all later plots.
        indelingfout.clear();
        // The title and the legend keep left of the record grid in the top-right corner.
        const std::int32_t kopbreedte = std::max(1, W - GroupBox4->width() - 10);
        titelregels = dottitelregels(titel, grootfont, maat, kopbreedte);
        // The title height is an input of dotindeling, so the title has to be broken into lines
        // first. Two lines of 24 pixels make the plot start 48 pixels lower.
        titelhoogte = static_cast<std::int32_t>(titelregels.size()) * maat.hoogte(grootfont);
        const bool pg = pergroep();
        // The paint box ends where the button panel starts.
        indeling = dotindeling(pg, groepenaantal(), klassen2(), tweede(), H, W, GroupBox4->width(), lh, titelhoogte);
        legenda.clear();
        if (!pg && gesplitst)
            legenda = dotlegenda(groepsnamen(), linkermarge + 10, titelhoogte, lh, kopbreedte, PaintBox1->font(), maat);
        indeling.kophoogte = titelhoogte + legendahoogte(legenda, lh);
        if (indeling.bruikbaar) {
            // A radius that would fill the picture is cut back to one that leaves room for a pile.
            const std::int32_t grootste = dotmaxstraal(indeling);
            const QSignalBlocker stil(SpinEdit1);
            SpinEdit1->setMaximum(grootste);
            // The member itself is lowered, not just the control: a radius of 40 with a maximum of
            // 25 becomes 25 and stays 25 when the window grows again, although the user can then
            // choose a larger one.
            straal = std::min(straal, grootste);
            SpinEdit1->setValue(straal);
        }
        SpeedButton1->setChecked(!pg);
        SpeedButton2->setChecked(pg);
        kolomaantal = indeling.kolomaantal;
        rijhoogte = indeling.rijhoogte;
        kolombreedte = indeling.kolombreedte;
        linkermarge = indeling.linkermarge;
        rechtergrens = indeling.rechtergrens;

        tvariabele& v = *huidigevariabele;
        // Without valid values the variable has no usable minimum or maximum, so dotasbereik gets
        // undefined bounds and has to cope with them.
        const bool waarden = v.aantalgeldig > 0;
        dotasbereik(*xas, v.soort, v.decimalen(), waarden ? v.minimum() : ongedefinieerd,
                    waarden ? v.maximum() : ongedefinieerd);
        xas->links = linkermarge;
        xas->rechts = rechtergrens;
        // With a row height of 500, a label height of 15 and a title of 30 pixels the axis lies at
        // 500 - 75 + 30 = 455. tekenpicture moves the axis again for each panel it draws.
        xas->boven = xas->onder = rijhoogte - 5 * lh + titelhoogte;

        maxhoogte = straal;
        aantalgeldig = 0;
        if (tweede())
            aantalklassen2 = klassen2();
        const std::int32_t breedte = rechtergrens - linkermarge;
        for (tpersoon& p : set.personen()) {
            // Clearing the mark first makes sure that a case that gets no place in this pass is
            // neither drawn nor found by a mouse click.
            p.geplaatst = 0;
            if (p.plotwaarde() == ongedefinieerd)
                continue;
            ++aantalgeldig;
            // The position is relative to the left edge of a panel, so one value serves every
            // panel; drawing and hit testing add the panel's own left edge.
            p.zetplotx(dotplotx(p.plotwaarde(), xas->minimum, xas->maximum, breedte));
            if (gesplitst)
                p.groep = dotgroep(p.klasse1, p.klasse2, tweede(), aantalklassen2);
        }
        schaal = 1;
        // Stacking is skipped when the dots are hidden or too many. All marks then stay 0, and
        // maxhoogte and schaal keep their start values.
        if (CheckBox1->isChecked() && aantalgeldig <= dotplotmaximum) {
            std::vector<tdotitem> items;
            // Runs parallel to items: gevallen[i] is the case of items[i]. The results are written
            // back by index, so the items must keep their order during stacking.
            std::vector<tpersoon*> gevallen;
            items.reserve(static_cast<std::size_t>(aantalgeldig));
            for (tpersoon& p : set.personen()) {
                if (p.plotwaarde() == ongedefinieerd)
                    continue;
                items.push_back({p.plotx(), 0, 0, p.klasse1, p.klasse2});
                gevallen.push_back(&p);
            }
            maxhoogte = stapeldots(items, straal, pg, tweede());
            for (std::size_t i = 0; i < items.size(); ++i) {
                gevallen[i]->zetploth(items[i].ploth);
                gevallen[i]->geplaatst = items[i].geplaatst;
            }
            // Heights are stored unscaled and multiplied by schaal when drawn, so the mouse
            // handler has to apply the same factor to find a dot.
            schaal = dotschaal(rijhoogte, lh, maxhoogte);
        }
    } catch (const std::exception&) {
        // The old picture must not stay as if it showed these values.
        indelingfout = format(QStringLiteral("The values of %s cannot be placed on an axis"), {huidigevariabele->naam});
        // The count goes to 0 because tekenpicture tests for too many points before it tests
        // indelingfout, and that message would otherwise win.
        aantalgeldig = 0;
        for (tpersoon& p : set.personen())
            p.geplaatst = 0;
        drawdotplot(achtergrond);
        return false;
    }
    return drawdotplot(achtergrond);
}

bool Tdotplotform::tekendotplot(const QColor& achtergrond)
{
    return prepareform(achtergrond);
}

// Paints from the existing layout without calculating or placing anything, which keeps dragging a
// separator quick. When painting throws, beeld is not replaced and the method returns false.
bool Tdotplotform::drawdotplot(const QColor& achtergrond)
{
    const int W = std::max(1, PaintBox1->width());
    const int H = std::max(1, PaintBox1->height());
    if (uitvoerbitmap.size() != QSize(W, H))
        uitvoerbitmap = maakbitmap(W, H);
    bool gelukt = true;
    {
        // The inner block ends the painter before kopieer reads the image, so the copy is taken
        // from a finished drawing.
        QPainter p(&uitvoerbitmap);
        try {
            tekenpicture(p, achtergrond);
        } catch (const std::exception&) {
            gelukt = false;
        }
    }
    if (gelukt)
        kopieer();
    return gelukt;
}

void Tdotplotform::kopieer()
{
    // copy makes an image of its own, so later painting in uitvoerbitmap leaves the shown picture
    // alone. update only schedules a repaint, which does not start a new drawing once the sizes
    // agree.
    beeld = uitvoerbitmap.copy();
    PaintBox1->update();
}

// Paints in fixed stages: background, title, then either a message or the panels, and the variable
// name last. Both messages return early, so no axis appears with them.
void Tdotplotform::tekenpicture(QPainter& p, const QColor& achtergrond)
{
    p.setFont(PaintBox1->font());
    p.fillRect(QRect(0, 0, uitvoerbitmap.width(), uitvoerbitmap.height()), achtergrond);
    p.setBrush(achtergrond);
    p.setPen(Qt::black);
    tekentitel(p);
    p.setFont(PaintBox1->font());
    if (aantalgeldig > dotplotmaximum) {
        p.drawText(tekstboven(p, 100, 100), format(QStringLiteral("Too many points, maximum %d"), {dotplotmaximum}));
        return;
    }
    if (!indelingfout.isEmpty()) {
        p.drawText(tekstboven(p, 100, 100), indelingfout);
        return;
    }
    if (!huidigesetup || !huidigevariabele)
        return;
    const tvariabele& v = *huidigevariabele;
    const bool labelas = v.soort == soortLabel && v.toonlabels;
    // All panels share the one axis object. It has to be moved to a panel before that panel's axis
    // is drawn, and after the loop it keeps the place of the last one.
    const auto plaatsas = [this](const tdotpaneel& pan) {
        xas->links = pan.links;
        xas->rechts = pan.rechts;
        xas->boven = xas->onder = pan.asy;
    };
    if (!pergroep()) {
        if (gesplitstactief(*huidigesetup))
            titelsgroepen(p);
        if (const auto pan = dotpaneel(indeling, -1)) {
            plaatsas(*pan);
            if (labelas)
                tekendotplotas(*xas, p, v);
            else
                xas->teken(p, 1, 1, QString());
            // tekendots measures and draws its separator texts with the painter's current font, so
            // the font is set again after the axis has been drawn.
            p.setFont(PaintBox1->font());
            tekendots(p, *pan);
        }
    } else {
        const QStringList& eerste = huidigesetup->indeling1->titels;
        const QStringList tweedetitels = tweede() ? huidigesetup->indeling2->titels : QStringList{};
        for (const tdotpaneel& pan : dotpanelen(indeling)) {
            // A class number beyond the list of titles gives an empty name instead of an index
            // outside the list.
            QString naam = pan.klasse1 < eerste.size() ? eerste[pan.klasse1] : QString();
            if (tweede() && pan.klasse2 < tweedetitels.size())
                naam += QChar(' ') + tweedetitels[pan.klasse2];
            plaatsas(pan);
            if (labelas) {
                tekendotplotas(*xas, p, v);
                p.setFont(PaintBox1->font());
                // The axis with labels takes no name, so the group name is drawn here, below the
                // axis and ending at its right edge.
                const int w = p.fontMetrics().horizontalAdvance(naam);
                p.drawText(tekstboven(p, pan.rechts - w, pan.asy + 5 + p.fontMetrics().height()), naam);
            } else {
                xas->teken(p, 1, 1, naam);
            }
            p.setFont(PaintBox1->font());
            tekendots(p, pan);
        }
    }
    p.setBrush(achtergrond);
    tekennaam(p);
}

// The joint panel accepts every case, whatever its class numbers. With separate panels the second
// class counts only when there is a second division.
bool Tdotplotform::inpaneel(const tpersoon& c, const tdotpaneel& p) const
{
    if (!pergroep())
        return true;
    return c.klasse1 == p.klasse1 && (!tweede() || c.klasse2 == p.klasse2);
}

const tbesstat* Tdotplotform::panelrecord(const tdotpaneel& p) const
{
    if (!pergroep())
        return besstatlijst.Count() > 0 ? &besstatlijst[0] : nullptr;
    // The records run through the second classes within each first class: with 3 second classes,
    // klasse1 2 and klasse2 1 give 3 * 2 + 1 = 7. The product is made in 64 bits, and an index
    // outside the list gives null, so that panel gets no boxplot.
    const std::int64_t i = tweede() ? std::int64_t{aantalklassen2} * p.klasse1 + p.klasse2 : p.klasse1;
    return i >= 0 && i < besstatlijst.Count() ? &besstatlijst[static_cast<int>(i)] : nullptr;
}

// Later parts lie over earlier ones: first the boxplot, then the dots, then the separators with
// their texts.
void Tdotplotform::tekendots(QPainter& p, const tdotpaneel& paneel)
{
    const std::int32_t A = paneel.asy;
    if (CheckBox3->isChecked())
        tekenboxplot(p, paneel);
    const bool gesplitst = gesplitstactief(*huidigesetup);
    if (CheckBox1->isChecked()) {
        for (const tpersoon& c : huidigesetup->personen()) {
            if (c.plotwaarde() == ongedefinieerd || !c.geplaatst || !inpaneel(c, paneel))
                continue;
            // In C++ the remainder of a negative number is negative, so 13 is added before the
            // second remainder: group -1 gives colour 12 and group 15 gives colour 2. The legend
            // repeats its colours after the same 13.
            const QColor vul = gesplitst ? tcolorToQColor(kleuren[static_cast<std::size_t>(((c.groep % 13) + 13) % 13)])
                                         : tcolorToQColor(0x008000);
            p.setBrush(vul);
            // The thicker outline marks the case shown in the record grid.
            p.setPen(QPen(Qt::black, &c == huidigrecord ? 3 : 1));
            const std::int32_t x = paneel.links + c.plotx();
            // Screen coordinates grow downwards, so the height is subtracted: an axis at 400, a
            // height of 50 and a scale of 0.5 put the centre at 375.
            const std::int32_t y = A - naarpixel(c.ploth() * schaal);
            p.drawEllipse(QPoint(x, y), straal, straal);
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
    }
    if (!CheckBox2->isChecked())
        return;
    t_schuiven& lijst = xas->schuiven;
    const bool pg = pergroep();
    for (auto& s : lijst) {
        // Counting goes through all cases, so it is done only for marked separators that belong to
        // this panel. A separator in another panel keeps its mark until that panel is drawn.
        if (!s->opnieuwtellen || !hoortbijpaneel(*s, paneel, pg))
            continue;
        std::vector<long double> waarden;
        for (const tpersoon& c : huidigesetup->personen())
            if (c.plotwaarde() != ongedefinieerd && inpaneel(c, paneel))
                waarden.push_back(c.plotwaarde());
        telschuif(*s, xas->minimum, xas->maximum, paneel.links, paneel.rechts, waarden);
    }
    // Sorting comes before the drawing loop, so hier receives the separators in sorted order. Only
    // the owning pointers change places, so actieveschuif and laatsteschuif still point to the
    // same objects.
    sorteerschuiven(lijst, pg, gesplitst, groepenaantal());
    std::vector<const t_schuif*> hier;
    const QColor limoen = tcolorToQColor(0x00FF00);
    for (auto& s : lijst) {
        if (!hoortbijpaneel(*s, paneel, pg))
            continue;
        hier.push_back(s.get());
        // positie is a fraction of the axis, so a separator keeps its value when the window
        // changes size: 0.25 between 100 and 600 gives pixel 225.
        const std::int32_t px = naarpixel(paneel.links + s->positie * (paneel.rechts - paneel.links));
        p.setPen(QPen(limoen, 1));
        p.setBrush(limoen);
        p.drawPolygon(QPolygon({QPoint(px - 5, A + 5), QPoint(px, A - 5), QPoint(px + 5, A + 5)}));
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(px, A, px, paneel.boven);
        // Kept for the double click, which compares the mouse position with the place where the
        // separator was last drawn.
        s->asy = A;
        p.setPen(QPen(Qt::black, 1));
    }
    const std::int32_t extra = !pg && gesplitst ? 15 : 0;
    const tapparaatmaat maat(p.device());
    for (const tschuiftekst& t :
         schuifteksten(hier, paneel, xas->labelhoogte, extra, RadioButton2->isChecked(), p.font(), maat))
        p.drawText(tekstboven(p, t.plek.x(), t.plek.y()), t.tekst);
}

void Tdotplotform::tekenboxplot(QPainter& p, const tdotpaneel& paneel)
{
    const tbesstat* r = panelrecord(paneel);
    if (!r)
        return;
    const bool uitschieters = CheckBox4->isChecked() &&
                              (!instelling || instelling->aan(sw::selbol_boxplot_uitschieters));
    // A record with its own list of values uses that one; otherwise the list shared by the whole
    // window is taken.
    const tdotboxplot b = dotboxplot(r->waardenlijst ? *r->waardenlijst : waardelijst, *r, paneel, xas->minimum,
                                     xas->maximum, xas->labelhoogte, uitschieters, CheckBox5->isChecked());
    if (b.leeg)
        return;
    const std::int32_t B = b.boven, h = b.hoogte, half = b.half;
    p.setPen(QPen(Qt::black, 1));
    const auto kruis = [&](std::int32_t x) {
        p.drawLine(x - 5, B + half - 5, x + 5, B + half + 5);
        p.drawLine(x + 5, B + half - 5, x - 5, B + half + 5);
    };
    // Without a box only the crosses are drawn, so a few separate values still show.
    if (b.metbox) {
        p.setBrush(tcolorToQColor(0x00FFFF));
        p.drawRect(QRect(QPoint(b.q1, B + 1), QPoint(b.q3, B + h - 1)).normalized());
        p.setBrush(Qt::white);
        p.drawLine(b.mediaan, B + 1, b.mediaan, B + h - 1);
        p.drawLine(b.laag, B + 1, b.laag, B + h - 1);
        p.drawLine(b.hoog, B + 1, b.hoog, B + h - 1);
        p.drawLine(b.laag, B + half, b.q1, B + half);
        p.drawLine(b.q3, B + half, b.hoog, B + half);
        for (std::int32_t x : b.kruisen)
            kruis(x);
        p.drawEllipse(QPoint(b.mediaan, B + half), 3, 3);
        if (b.interval) {
            p.setPen(QPen(tcolorToQColor(0x008000), 5));
            p.drawLine(b.intervalvan, B + half, b.intervaltot, B + half);
            p.setPen(QPen(Qt::black, 1));
        }
    } else {
        for (std::int32_t x : b.kruisen)
            kruis(x);
    }
}

// The second class changes fastest: titles A, B and x, y give "A x", "A y", "B x", "B y". The
// order matters because the legend takes its colour from the position in this list.
QStringList Tdotplotform::groepsnamen() const
{
    QStringList namen;
    if (!huidigesetup || !gesplitstactief(*huidigesetup) || !huidigesetup->indeling1)
        return namen;
    const QStringList& eerste = huidigesetup->indeling1->titels;
    const QStringList tweedetitels = tweede() ? huidigesetup->indeling2->titels : QStringList{};
    for (const QString& a : eerste) {
        if (!tweede())
            namen << a;
        for (const QString& b : tweedetitels)
            namen << a + QChar(' ') + b;
    }
    return namen;
}

void Tdotplotform::titelsgroepen(QPainter& p)
{
    const std::int32_t lh = xas->labelhoogte;
    const bool twee = tweede();
    for (std::size_t g = 0; g < legenda.size(); ++g) {
        const QPoint plek = legenda[g].plek;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(tcolorToQColor(kleuren[g % 13]));
        // Squares show that the names combine two divisions, circles that there is only one.
        if (twee)
            p.drawRect(plek.x(), plek.y(), lh, lh);
        else
            p.drawEllipse(QRect(plek.x(), plek.y(), lh, lh));
        p.setBrush(Qt::white);
        p.drawText(tekstboven(p, plek.x() + lh + 5, plek.y()), legenda[g].naam);
    }
}

void Tdotplotform::tekentitel(QPainter& p)
{
    if (titelregels.isEmpty())
        return;
    const QFont oud = p.font();
    p.setFont(grootfont);
    const QFontMetrics fm = p.fontMetrics();
    // The same width that prepareform used to break the lines, so each line is centred in the
    // space left of the grid: 1000 - 240 - 10 = 750, and a line of 150 starts at 300.
    const int breedte = std::max(1, uitvoerbitmap.width() - GroupBox4->width() - 10);
    int y = 0;
    for (const QString& regel : titelregels) {
        p.drawText(tekstboven(p, (breedte - fm.horizontalAdvance(regel)) / 2, y), regel);
        y += fm.height();
    }
    p.setFont(oud);
}

// Needs a variable, which tekenpicture has checked. The name is centred over the full bitmap,
// unlike the title.
void Tdotplotform::tekennaam(QPainter& p)
{
    const tvariabele& v = *huidigevariabele;
    const int W = uitvoerbitmap.width(), H = uitvoerbitmap.height();
    QFont f = p.font();
    const QFont oud = f;
    f.setPointSizeF(f.pointSizeF() * 2);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    const QString omschrijving = v.omschrijving;
    const int th = fm.height();
    // Leaves room below the name for the description: with a height of 600 and a text height of 30
    // the name starts at 565 without one and at 600 - 45 - 10 = 545 with one.
    const int y = omschrijving.isEmpty() ? H - th - 5 : H - (3 * th) / 2 - 10;
    p.drawText(tekstboven(p, (W - fm.horizontalAdvance(v.naam)) / 2, y), v.naam);
    p.setFont(oud);
    if (!omschrijving.isEmpty()) {
        const QFontMetrics fk = p.fontMetrics();
        p.drawText(tekstboven(p, (W - fk.horizontalAdvance(omschrijving)) / 2, H - fk.height() - 5), omschrijving);
    }
}

void Tdotplotform::PaintBox1Paint(QPainter& p)
{
    // A resize is handled here, at the moment the picture is needed. The plot values do not depend
    // on the size, so maakuitvoer is not called.
    if (beeld.size() != PaintBox1->size())
        tekendotplot(Qt::white);
    p.drawImage(0, 0, beeld);
}

void Tdotplotform::Panel2Resize()
{
    // The counting works with the pixel edges of the panel, which move with the width, so counts
    // made for the old size cannot be kept.
    for (auto& s : xas->schuiven)
        s->opnieuwtellen = 1;
}

// A press on a separator selects it and stops there. A press in the strip of 20 pixels below an
// axis adds a separator; a press that hits no separator then looks for a dot and redraws, which
// also shows the new separator.
void Tdotplotform::PaintBox1MouseDown(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, int X, int Y)
{
    if (!huidigesetup || !huidigevariabele)
        return;
    // Ctrl with a click counts as a right click.
    const bool rechts = knop == Qt::RightButton || (toetsen & Qt::ControlModifier);
    muisx = X;
    muisy = Y;
    const std::optional<tdotpaneel> pan = bepaalpositie(indeling, X, Y);
    actieveschuif = nullptr;
    bool geraakt = false;
    if (CheckBox2->isChecked() && pan) {
        if (t_schuif* s = vindschuif(xas->schuiven, *pan, rijhoogte, pergroep(), X, Y)) {
            actieveschuif = s;
            laatsteschuif = s;
            geraakt = true;
            if (rechts)
                PopupMenu1->popup(PaintBox1->mapToGlobal(QPoint(X, Y)));
        } else if (pan->asy < Y && Y < pan->asy + 20) {
            auto n = std::make_unique<t_schuif>();
            // The click becomes a fraction of the axis: X 350 between 100 and 600 gives 0.5.
            n->positie = static_cast<long double>(X - pan->links) / (pan->rechts - pan->links);
            n->klasse1 = pan->klasse1;
            n->klasse2 = pan->klasse2;
            // klasse2 stays below the number of groups, so two groups cannot share a key: with 6
            // groups, klasse1 1 and klasse2 2 give 6 * 1 + 2 = 8.
            n->groepsleutel = static_cast<std::int32_t>(std::int64_t{groepenaantal()} * pan->klasse1 + pan->klasse2);
            n->opnieuwtellen = 1;
            xas->schuiven.push_back(std::move(n));
        }
    }
    if (geraakt)
        return;
    if (pan) {
        const tppnlist& gevallen = huidigesetup->personen();
        for (int i = 0; i < gevallen.Count(); ++i) {
            tpersoon& c = huidigesetup->personen()[i];
            if (c.plotwaarde() == ongedefinieerd || !c.geplaatst || !inpaneel(c, *pan))
                continue;
            const long double dy = pan->asy - c.ploth() * schaal - Y;
            // The hit area is a square of one radius to each side of the centre. The loop does not
            // stop at a hit, so of overlapping dots the last in the list wins, which is also the
            // one drawn on top.
            if (std::abs(pan->links + c.plotx() - X) < straal && (dy < 0 ? -dy : dy) < straal && &c != huidigrecord) {
                huidigrecord = &c;
                GroupBox4->setTitle(format(QStringLiteral("Recno %d of %d"), {i + 1, gevallen.Count()}));
            }
        }
    }
    maakuitvoer();
    prepareform(Qt::white);
    vulraster();
}

// Without the left button the move only looks for a separator under the mouse and sets the cursor;
// with it, the active separator follows the mouse.
void Tdotplotform::PaintBox1MouseMove(Qt::MouseButtons knoppen, int X, int Y)
{
    const std::optional<tdotpaneel> pan = bepaalpositie(indeling, X, Y);
    if (!(knoppen & Qt::LeftButton)) {
        actieveschuif = CheckBox2->isChecked() && pan ? vindschuif(xas->schuiven, *pan, rijhoogte, pergroep(), X, Y)
                                                      : nullptr;
        PaintBox1->setCursor(actieveschuif ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // inlijst checks that the separator still exists before the pointer is used, since it may have
    // been deleted in the meantime.
    if (!actieveschuif || !pan || !inlijst(xas->schuiven, actieveschuif))
        return;
    const long double r = static_cast<long double>(X - pan->links) / (pan->rechts - pan->links);
    // Keeps the separator on the axis: a mouse at X 650 between 100 and 600 gives 1.1, which
    // becomes 1.
    actieveschuif->positie = std::clamp<long double>(r, 0, 1);
    actieveschuif->opnieuwtellen = 1;
    drawdotplot(Qt::white);
}

void Tdotplotform::PaintBox1MouseUp(int X, int Y)
{
    if (!actieveschuif)
        return;
    const std::optional<tdotpaneel> pan = bepaalpositie(indeling, X, Y);
    // Released farther from the axis, the separator stays active until the next move without the
    // left button picks again.
    if (pan && std::abs(Y - pan->asy) < 10)
        actieveschuif = nullptr;
}

void Tdotplotform::PaintBox1DblClick()
{
    if (!CheckBox2->isChecked() || !laatsteschuif || !inlijst(xas->schuiven, laatsteschuif))
        return;
    t_schuif* s = laatsteschuif;
    // Qt sends the double click in place of a second press, so muisx and muisy come from the first
    // one. Both distances must be under 10 pixels, so a double click elsewhere deletes nothing.
    if (std::abs(s->pixel - muisx) < 10 && std::abs(s->asy - muisy) < 10) {
        // The two pointers are passed by address so that they can be cleared together with the
        // removal and do not keep pointing to a deleted separator.
        verwijderschuif(xas->schuiven, s, {&actieveschuif, &laatsteschuif});
        drawdotplot(Qt::white);
    }
}

void Tdotplotform::Verwijderschuif1Click()
{
    if (!actieveschuif || !inlijst(xas->schuiven, actieveschuif))
        return;
    verwijderschuif(xas->schuiven, actieveschuif, {&actieveschuif, &laatsteschuif});
    maakuitvoer();
    prepareform(Qt::white);
    vulraster();
}

void Tdotplotform::SpeedButtonClick(int tag)
{
    const std::uint8_t nieuw = tag == 1 ? 1 : 0;
    // Another mode means other panels, so the separators are cleaned for the new arrangement.
    // Pressing the active button again keeps them and only calculates and draws anew.
    if (nieuw != groepenapart) {
        groepenapart = nieuw;
        schoneschuiven();
    }
    maakuitvoer();
    prepareform(Qt::white);
}

void Tdotplotform::OptieClick()
{
    // These options change only the view, so the stored values and statistics are used again.
    prepareform(Qt::white);
}

void Tdotplotform::BoxplotoptieClick()
{
    // An option of the boxplot means little without the plot itself, so choosing one switches it
    // on. setChecked does not send clicked, so OptieClick does not run and the picture is drawn
    // once.
    if (!CheckBox3->isChecked())
        CheckBox3->setChecked(true);
    prepareform(Qt::white);
}

void Tdotplotform::SpinEdit1Change(int waarde)
{
    if (waarde < 1 || !huidigevariabele)
        return;
    // Stored before drawing, because prepareform reads the member and may lower it to the largest
    // radius that fits.
    straal = waarde;
    maakuitvoer();
    tekendotplot(Qt::white);
}

void Tdotplotform::Button1Click()
{
    if (!huidigesetup || !eenvarform)
        return;
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, true, numeriekesoorten, 1);
    eenvarform->helpcontext = helpcontext;
    vullijst(*eenvarform->ListBox1, lijst);
    // Cancelling, or closing the list without a choice, leaves the variable and the picture as
    // they were.
    if (eenvarform->exec() != mrOk)
        return;
    tvariabele* v = eenvarform->keuze();
    if (!v)
        return;
    huidigevariabele = v;
    huidigesetup->bijwerkenvariabele(*v);
    maakuitvoer();
    schoneschuiven();
    tekendotplot(Qt::white);
}

void Tdotplotform::Button2Click()
{
    if (!splitsen(false))
        return;
    // Without a division there are no group panels, so the mode goes back to one panel. With a
    // division the chosen mode is kept.
    if (huidigesetup && !huidigesetup->gesplitst)
        groepenapart = 0;
    maakuitvoer();
    schoneschuiven();
    tekendotplot(Qt::white);
}

void Tdotplotform::Button3Click()
{
    if (!vraagtitel(QStringLiteral("Title for the bar chart"), QStringLiteral("Title"), false))
        return;
    // A title can change the number of lines and so the height left for the plot, which calls for
    // a new layout but no new statistics.
    tekendotplot(Qt::white);
}

void Tdotplotform::BitBtn4Click()
{
    // Drawn again first, so that the picture handed over has the present size and options.
    tekendotplot(Qt::white);
    toonuitvoerbeeld(beeld);
}

void Tdotplotform::BitBtn2Click()
{
    tekendotplot(Qt::white);
    if (woordform)
        woordform->plaatjenaarword(beeld);
}

// Shows the plot modally for the first variable handed over and frees the window on return. The
// order is fixed: the variable and the mode feed maakuitvoer, and the widths from prepform feed
// prepareform. It returns mrNone when there is nothing to plot.
int startdotplot(toverdracht& o)
{
    if (o.variabelen.empty() || !huidigesetup)
        return mrNone;
    auto venster = std::make_unique<Tdotplotform>();
    venster->huidigevariabele = o.variabelen.front();
    huidigesetup->bijwerkenvariabele(*venster->huidigevariabele);
    venster->groepenapart = huidigesetup->gesplitst ? 1 : 0;
    venster->titel.clear();
    venster->maakuitvoer();
    venster->prepform();
    venster->prepareform(Qt::white);
    return venster->exec();
}

// Prepares the same window but leaves showing it to the caller, who also becomes its owner.
// Without a data set it returns null.
std::unique_ptr<Tdotplotform> maakdotplot(tvariabele& v, QWidget* ouder)
{
    if (!huidigesetup)
        return nullptr;
    // Marks the summaries of all variables as out of date, not just the plotted one, before
    // anything is calculated.
    for (tvariabele& w : huidigesetup->variabelen())
        w.samenvattinggeldig = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor of this local object puts the cursor back on every way out, also when the
    // calculation throws.
    struct tcursor {
        ~tcursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    auto venster = std::make_unique<Tdotplotform>(ouder);
    venster->huidigevariabele = &v;
    huidigesetup->bijwerkenvariabele(v);
    venster->groepenapart = huidigesetup->gesplitst ? 1 : 0;
    venster->titel.clear();
    venster->maakuitvoer();
    venster->prepform();
    venster->prepareform(Qt::white);
    return venster;
}

} // namespace pm
