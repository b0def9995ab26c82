/*
 * Counts a variable's frequencies per group and shows them as pies. maakuitvoer counts for the
 * definition in indeling and appends a chart per frequency column; prepareform then measures the
 * strips and places the charts, so it has to come second. Changes to classes, variable, division
 * or window size drop the charts and run both steps again, while 3D, rounding and labelling are
 * written into the charts that are there. The legend and the data plot read the same indeling and
 * freklijst as the charts, so the two must belong together when anything is painted.
 */
#include "descriptive/gui/showtaartform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "descriptive/frekwentietabel.h"
#include "descriptive/splitsgroepen.h"
#include "descriptive/taartdiagram.h"
#include "maths/besstat.h"
#include "output/gui/printbmpform.h"
#include "output/gui/statplotform.h"
#include "output/woordform.h"
#include "platform/chart/gui/chartwidget.h"

namespace pm {

namespace {

// Expects a font sized in points: 9 points become 18. For a font sized in pixels Qt reports a
// point size of -1, which cannot be doubled.
QFont dubbel(QFont f)
{
    f.setPointSizeF(f.pointSizeF() * 2);
    return f;
}

// Accepts null, because prepareform passes null when there is no definition to take an owner from.
// The answer decides whether designing classes is offered.
bool klassensoort(const tvariabele* v)
{
    return v && (v->soort == soortInteger || v->soort == soortNumber);
}

} // namespace

Tshowtaartform::Tshowtaartform(QWidget* parent) : Tweergaveform(parent)
{
    setObjectName(QStringLiteral("showtaartform"));
    helpcontext = 220;

    Button2 = new QPushButton(Panel1);
    Button5 = new QPushButton(Panel1);
    Button1 = new QPushButton(Panel1);
    Button4 = new QPushButton(Panel1);
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then press
    // it.
    for (QPushButton* b : {Button2, Button5, Button1, Button4}) {
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    CheckBox1 = new QCheckBox(Panel1);
    checkbox2 = new QCheckBox(Panel1);
    CheckBox1->setChecked(true);
    checkbox2->setChecked(true);
    knoppen->addWidget(CheckBox1);
    knoppen->addWidget(checkbox2);
    Label1 = new QLabel(Panel1);
    knoppen->addWidget(Label1);
    ComboBox1 = new QComboBox(Panel1);
    // The row index itself travels on as the labelling mode, to zetlabeling and in the options for
    // vultaart, so the order of these texts must not change. Index 3, selected below, is Labels.
    ComboBox1->addItems({QStringLiteral("None"), QStringLiteral("Value"), QStringLiteral("Percentage"),
                         QStringLiteral("Labels"), QStringLiteral("Label & Percentage"),
                         QStringLiteral("Label & Value"), QStringLiteral("Legend"),
                         QStringLiteral("Percentage from Total"), QStringLiteral("Label & % from Total")});
    ComboBox1->setCurrentIndex(3);
    knoppen->addWidget(ComboBox1);
    BitBtn1 = new QPushButton(Panel1);
    BitBtn1->setAutoDefault(false);
    knoppen->addWidget(BitBtn1);
    PaintBox1 = new tverfvak(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // The callback runs at paint time and reads indeling and the legend sizes as they are then, so
    // a change needs no more than an update() of the box.
    PaintBox1->opverf = [this](QPainter& p) { tekenlegenda(p); };
    knoppen->addWidget(PaintBox1);

    vlak = new QWidget(this);
    vlak->setObjectName(QStringLiteral("vlak"));
    vlak->setAutoFillBackground(true);
    PaintBox2 = new tverfvak(vlak);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->opverf = [this](QPainter& p) { p.drawImage(0, 0, titelbitmap); };
    PaintBox2->hide();
    PaintBox3 = new tverfvak(vlak);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    PaintBox3->opverf = [this](QPainter& p) { tekenbijschrift(p); };
    zetresultaat(vlak);

    Histogram1 = weergavemenu;
    Drie1 = Histogram1->addAction(QString());
    Drie1->setCheckable(true);
    Drie1->setChecked(true);
    Rond1 = Histogram1->addAction(QString());
    Rond1->setCheckable(true);
    Rond1->setChecked(true);
    Splitsen1 = Histogram1->addAction(QString());
    Klassen1 = Histogram1->addAction(QString());
    Variabele1 = Histogram1->addAction(QString());
    sluitmenu();

    // FormCreate: the English texts over the design's.
    setWindowTitle(QStringLiteral("Pie chart"));
    Button2->setText(QStringLiteral("Variable"));
    Button5->setText(QStringLiteral("Divide"));
    Button1->setText(QStringLiteral("Classes"));
    Button4->setText(QStringLiteral("Title"));
    CheckBox1->setText(QStringLiteral("3D"));
    checkbox2->setText(QStringLiteral("&Round"));
    Label1->setText(QStringLiteral("Labeling"));
    BitBtn1->setText(QStringLiteral("Dataplot"));
    BitBtn2->setToolTip(QStringLiteral("Word"));
    maakmenu(QStringLiteral("Pie chart"));
    Drie1->setText(QStringLiteral("3D"));
    Rond1->setText(QStringLiteral("&Round"));
    Splitsen1->setText(QStringLiteral("Divide"));
    Klassen1->setText(QStringLiteral("Classes..."));
    Variabele1->setText(QStringLiteral("Variable..."));

    freklijst = std::make_unique<tfreklist>();
    // Starting a running timer restarts it, so a burst of resize events before the event loop
    // turns ends in one rebuild instead of one per event.
    herbouw_.setSingleShot(true);
    herbouw_.setInterval(0);
    connect(&herbouw_, &QTimer::timeout, this, [this] {
        if (sluiten || !indeling)
            return;
        Panel1->update();
        ++herbouwd;
        refreshcalculations();
    });

    // Connected after setCurrentIndex(3) above, so the initial choice does not run the handler.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
    // clicked is emitted for the user's click and not for setChecked. Code that sets a box itself,
    // such as the menu actions below, therefore has to call the handler too.
    connect(CheckBox1, &QCheckBox::clicked, this, &Tshowtaartform::CheckBox1Click);
    connect(checkbox2, &QCheckBox::clicked, this, &Tshowtaartform::checkbox2Click);
    // The check box leads and the menu entry follows. With the box on, the action switches it off,
    // CheckBox1Click passes that to the charts and then copies the box's state back to the action,
    // whatever the action had toggled itself to.
    connect(Drie1, &QAction::triggered, this, [this] {
        CheckBox1->setChecked(!CheckBox1->isChecked());
        CheckBox1Click();
        PaintBox1->update();
    });
    connect(Rond1, &QAction::triggered, this, [this] {
        checkbox2->setChecked(!checkbox2->isChecked());
        checkbox2Click();
    });
    connect(Button1, &QPushButton::clicked, this, &Tshowtaartform::Button1Click);
    connect(Klassen1, &QAction::triggered, this, &Tshowtaartform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tshowtaartform::Button2Click);
    connect(Variabele1, &QAction::triggered, this, &Tshowtaartform::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &Tshowtaartform::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tshowtaartform::Button5Click);
    connect(Splitsen1, &QAction::triggered, this, &Tshowtaartform::Button5Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tshowtaartform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tshowtaartform::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tshowtaartform::BitBtn1Click);
    resize(900, 600);
}

// sluiten goes up first, so that a resize or timeout from here on starts nothing. The charts are
// owned by taarten but are also children of vlak; deleting them here takes them off vlak before
// the base class deletes its children.
Tshowtaartform::~Tshowtaartform()
{
    sluiten = 1;
    herbouw_.stop();
    taarten.clear();
}

bool Tshowtaartform::gesplitst() const
{
    return huidigesetup && gesplitstactief(*huidigesetup);
}

QStringList Tshowtaartform::groepnamen() const
{
    QStringList namen;
    if (huidigesetup)
        for (const tsplitsgroep& g : splitsgroepen(*huidigesetup))
            namen << g.naam;
    return namen;
}

// Appends to taarten without emptying it, so a caller that recalculates clears the vector first. A
// definition that cannot be counted surfaces as RangeError, which nieuweindeling and
// startcirkeldiagram catch around this call.
void Tshowtaartform::maakuitvoer()
{
    if (!huidigesetup || !indeling)
        return;
    tsetup& set = *huidigesetup;
    if (!huidigevariabele)
        huidigevariabele = indeling->eigenaar;
    setWindowTitle(QStringLiteral("Pie chart | ") + set.geefcaption());
    // frekberekenen asks for a place for the totals column; this view does not use it and lets it
    // go at the end of the method.
    std::unique_ptr<tfrekcolumn> totaal;
    frekberekenen(set, *indeling, freklijst, totaal);
    const QStringList namen = groepnamen();
    const bool split = gesplitst();
    ttaartopties o;
    o.drie = CheckBox1->isChecked();
    o.rond = checkbox2->isChecked();
    o.labeling = ComboBox1->currentIndex();
    for (int g = 0; g < freklijst->Count(); ++g) {
        auto w = std::make_unique<ChartWidget>(vlak);
        const tfrekcolumn& kolom = (*freklijst)[g];
        // namen.value(g) gives an empty name when there are fewer group names than columns, where
        // plain indexing would fail. volgnummer_ keeps rising over rebuilds, so a new chart does
        // not reuse the number of an earlier one.
        vultaart(w->chart(), g, kolom, indeling->titels, namen.value(g), split, freklijst->Count() == 1, o,
                 ++volgnummer_);
        // A group without cases keeps its hidden chart in taarten. Index g thus still means the
        // same group in taarten, in freklijst and in the grid's rectangles.
        w->setVisible(kolom.totaal > 0);
        taarten.push_back(std::move(w));
    }
}

// Lays out the charts that maakuitvoer left and makes none itself. Without charts it stops after
// eerstestappen, because the code below uses front() and back() of taarten.
void Tshowtaartform::prepareform()
{
    if (!huidigesetup)
        return;
    eerstestappen();
    if (taarten.empty())
        return;
    const tvariabele* v = indeling ? indeling->eigenaar : nullptr;
    const QString omschrijving = v ? v->geefomschrijving() : QString();
    const QFont font = PaintBox3->font();
    // Room for the name in the doubled font plus 15, and for a description line plus 10 if there
    // is one. With font heights of 30 and 15 that is 45, or 70 with a description. tekenbijschrift
    // relies on this room for its own offsets.
    bijschrifthoogte = QFontMetrics(dubbel(font)).height() + 15;
    if (!omschrijving.isEmpty())
        bijschrifthoogte += QFontMetrics(font).height() + 10;

    // The charts share what the panel leaves of the client width; "Buttons" changes the panel
    // before the layout has resized vlak, so the width is the view's own.
    const std::int32_t paneel = Panel1->isVisibleTo(this) ? Panel1->width() : 0;
    const std::int32_t client = width();
    // A window 900 wide with a panel of 120 leaves 900 - 10 - 120 = 770. The lower bound of 1
    // keeps the bitmap valid when the window is narrower than the panel.
    const std::int32_t titelbreedte = std::max(1, client - 10 - paneel);
    // Divided, the title stands once above all the pies in a strip of its own. Undivided, it goes
    // into the single chart's own title and the grid gives up no height for it.
    if (gesplitst()) {
        titelbitmap = maakbitmap(titelbreedte, 100);
        titelbitmap.fill(Qt::white);
        titelhoogte = 0;
        tekentitel(titelbitmap, titel, titelhoogte);
        // An empty title takes no height, so the grid starts at the top.
        if (titel.isEmpty())
            titelhoogte = 0;
        PaintBox2->setVisible(!titel.isEmpty());
        PaintBox2->setGeometry(0, 0, titelbreedte, titelhoogte);
    } else {
        PaintBox2->hide();
        Chart& c = taarten.front()->chart();
        c.setTitleText(titel);
        titelhoogte = 0;
    }
    Rond1->setChecked(checkbox2->isChecked());
    Drie1->setChecked(CheckBox1->isChecked());
    // For a variable without designable classes the button disappears, while the menu entry stays
    // and is greyed out.
    Button1->setVisible(klassensoort(v));
    Klassen1->setEnabled(klassensoort(v));

    // vakken is indexed in step with taarten below, so the grid is asked for exactly as many
    // places as there are charts, hidden ones included.
    const ttaartrooster r = taartrooster(static_cast<std::int32_t>(taarten.size()), client, vlak->height(), paneel,
                                         titelhoogte, bijschrifthoogte);
    rasterkolommen = r.kolommen;
    taartbreedte = r.breedte;
    taarthoogte = r.hoogte;
    PaintBox3->setGeometry(r.bijschrift);
    std::vector<Chart*> charts;
    for (std::size_t i = 0; i < taarten.size(); ++i) {
        taarten[i]->setGeometry(r.vakken[i]);
        charts.push_back(&taarten[i]->chart());
    }
    // Needs the charts and their rectangles together, so it runs after the loop has gathered them
    // and given them their places.
    gelijketaarten(charts, r.vakken);
    legendavak = QFontMetrics(taarten.back()->font()).height();
    legendaregel = legendavak + 3;
    const std::int32_t klassen = indeling ? static_cast<std::int32_t>(indeling->titels.size()) : 0;
    // The height covers the class lines, two more lines and one square. With a font height of 15 a
    // line is 18, so four classes need 6 * 18 + 15 = 123. Undivided there is no legend and the box
    // may shrink to nothing.
    PaintBox1->setMinimumHeight(gesplitst() ? (klassen + 2) * legendaregel + legendavak : 0);
    PaintBox2->update();
    PaintBox3->update();
}

// The charts must go before maakuitvoer, which only appends. The two boxes are repainted because
// the legend and the caption take their texts from indeling at paint time.
void Tshowtaartform::refreshcalculations()
{
    taarten.clear();
    maakuitvoer();
    prepareform();
    PaintBox1->update();
    PaintBox3->update();
}

// Undivided, this just wipes the box in the panel's colour, which also removes a legend painted
// before the division was lifted.
void Tshowtaartform::tekenlegenda(QPainter& canvas)
{
    const QRect vak = PaintBox1->rect();
    if (!gesplitst() || !indeling) {
        canvas.fillRect(vak, palette().color(QPalette::Button));
        return;
    }
    canvas.fillRect(vak, palette().color(QPalette::Button));
    const auto klassen = static_cast<std::int32_t>(indeling->titels.size());
    const ttaartlegenda l = taartlegenda(PaintBox1->width(), legendavak, legendaregel, klassen);
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
    canvas.drawRect(l.kader);
    canvas.fillRect(l.schaduwrechts, Qt::black);
    canvas.fillRect(l.schaduwonder, Qt::black);
    const QFontMetrics fm = canvas.fontMetrics();
    // drawText takes the baseline, while the layout gives the top of the text; adding the ascent
    // turns one into the other. The same holds for the class titles below.
    canvas.drawText(QPoint(l.naam.x(), l.naam.y() + fm.ascent()),
                    huidigevariabele ? huidigevariabele->naam : QString());
    for (std::int32_t c = 0; c < klassen; ++c) {
        // The colours repeat after 13 classes: class 13 gets the colour of class 0, class 14 that
        // of class 1.
        canvas.fillRect(l.vierkant[static_cast<std::size_t>(c)],
                        tcolorToQColor(kleuren[static_cast<std::size_t>(c % 13)]));
        const QPoint t = l.tekst[static_cast<std::size_t>(c)];
        canvas.drawText(QPoint(t.x(), t.y() + fm.ascent()), indeling->titels[c]);
    }
}

// Both lines are centred on the strip's width. A name 200 wide in a strip of 600 starts at x =
// 200; one wider than the strip gets a negative x and is cut off evenly on both sides.
void Tshowtaartform::tekenbijschrift(QPainter& p)
{
    p.fillRect(PaintBox3->rect(), Qt::white);
    const tvariabele* v = indeling ? indeling->eigenaar : nullptr;
    if (!v)
        return;
    p.setPen(Qt::black);
    const QFont font = PaintBox3->font();
    p.setFont(dubbel(font));
    const QFontMetrics groot = p.fontMetrics();
    p.drawText(QPoint((PaintBox3->width() - groot.horizontalAdvance(v->naam)) / 2, 5 + groot.ascent()), v->naam);
    const QString omschrijving = v->geefomschrijving();
    if (omschrijving.isEmpty())
        return;
    p.setFont(font);
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(QPoint((PaintBox3->width() - fm.horizontalAdvance(omschrijving)) / 2, groot.height() + 10 + fm.ascent()),
               omschrijving);
}

// The rebuild is left to the timer, since it deletes and creates child widgets and counts again.
// Before indeling is set, as during construction, there is nothing to rebuild.
void Tshowtaartform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    if (!sluiten && indeling)
        herbouw_.start();
}

void Tshowtaartform::ComboBox1Change()
{
    for (auto& w : taarten)
        zetlabeling(w->chart(), ComboBox1->currentIndex());
}

// Writes the setting into the existing charts, so nothing is counted or laid out again. setChecked
// on the action does not emit triggered, so the menu and the box do not call each other in a
// circle.
void Tshowtaartform::CheckBox1Click()
{
    for (auto& w : taarten)
        w->chart().setView3D(CheckBox1->isChecked());
    Drie1->setChecked(CheckBox1->isChecked());
}

// Rounding is a property of pie series, so series of another kind in the same chart are skipped.
void Tshowtaartform::checkbox2Click()
{
    for (auto& w : taarten)
        for (int i = 0; i < w->chart().seriesCount(); ++i)
            if (w->chart().series(i).kind() == SeriesKind::Pie)
                w->chart().series(i).setCircled(checkbox2->isChecked());
    Rond1->setChecked(checkbox2->isChecked());
}

// Keeps the old definition aside until the new one has been counted. After a RangeError the old
// one goes back and its charts are made afresh, so the window keeps showing a definition it can
// hold.
void Tshowtaartform::nieuweindeling(std::unique_ptr<tindeling> nieuw)
{
    auto oud = std::move(indeling);
    indeling = std::move(nieuw);
    try {
        taarten.clear();
        maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        indeling = std::move(oud);
        // Removes the charts the failed attempt may already have added.
        taarten.clear();
        maakuitvoer();
    }
    prepareform();
    PaintBox1->update();
    PaintBox3->update();
}

// The designer works on a copy. If ontwerpklassen returns false, the copy is dropped and the
// charts and their definition stay untouched.
void Tshowtaartform::Button1Click()
{
    if (!indeling || !indeling->eigenaar || !klassensoort(indeling->eigenaar))
        return;
    auto kopie = tindeling::createcopy(*indeling);
    kopie->eigenaar = indeling->eigenaar;
    if (!ontwerpklassen(kopie, *kopie->eigenaar))
        return;
    nieuweindeling(std::move(kopie));
}

void Tshowtaartform::Button2Click()
{
    if (!kiesvariabelen({QStringLiteral("Pie chart"), soortenmasker2, 1, false, false}))
        return;
    if (!huidigevariabele || !huidigesetup)
        return;
    // The variable is brought up to date first, because the next step copies its class definition.
    // The window keeps that copy, so designing classes here starts from it and not from the
    // variable's own.
    huidigesetup->bijwerkenvariabele(*huidigevariabele);
    auto nieuw = tindeling::createcopy(huidigevariabele->indeling());
    nieuw->eigenaar = huidigevariabele;
    nieuweindeling(std::move(nieuw));
}

// A title changes the layout but not the counts, so prepareform is enough.
void Tshowtaartform::Button4Click()
{
    if (!vraagtitel(QStringLiteral("Edit title of pie chart"), QStringLiteral("Title"), false))
        return;
    prepareform();
}

void Tshowtaartform::Button5Click()
{
    if (!splitsen(false))
        return;
    refreshcalculations();
}

// Takes the part of vlak left of the button panel, or the full width while the panel is hidden.
// The bounds of 1 keep the rectangle from becoming empty.
QImage Tshowtaartform::plaatje() const
{
    const int breedte = Panel1->isVisible() ? Panel1->x() : width();
    return vlak->grab(QRect(0, 0, std::max(1, breedte), std::max(1, Panel1->height()))).toImage();
}

void Tshowtaartform::BitBtn4Click()
{
    toonuitvoerbeeld(plaatje());
}

void Tshowtaartform::BitBtn2Click()
{
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    woordform->plaatjenaarword(plaatje());
}

// Plots the frequencies already in freklijst, without counting again. The editor is put away for
// the length of the modal loop and brought back after it, so the two calls have to stay paired.
void Tshowtaartform::BitBtn1Click()
{
    if (!freklijst || !indeling)
        return;
    verdwijneditor();
    auto* venster = new Tstatplotform(this);
    dataplot = venster;
    venster->helpcontext = helpcontext;
    const tvariabele* v = indeling->eigenaar;
    taartdataplot(venster->Chart1->chart(), *freklijst, indeling->titels, groepnamen(), v ? v->naam : QString(),
                  v ? v->geefomschrijving() : QString(), gesplitst());
    venster->exec();
    delete venster;
    showeditor();
}

// A definition handed over in the row is moved in, together with the owner it has. Otherwise the
// variable's own is copied and its owner set here. Counting comes before exec, so a RangeError
// ends in a message and mrNone without the window having been shown.
int startcirkeldiagram(toverdracht& o)
{
    if (o.variabelen.empty() || !huidigesetup)
        return mrNone;
    auto venster = std::make_unique<Tshowtaartform>();
    tvariabele* v = o.variabelen.front();
    if (!o.indelingen.empty() && o.indelingen.front()) {
        venster->indeling = std::move(o.indelingen.front());
    } else {
        venster->indeling = tindeling::createcopy(v->indeling());
        venster->indeling->eigenaar = v;
    }
    venster->huidigevariabele = v;
    venster->variabelen = {v};
    huidigesetup->bijwerkenvariabele(*v);
    venster->setWindowState(Qt::WindowMaximized);
    try {
        venster->maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        return mrNone;
    }
    venster->prepareform();
    return venster->exec();
}

} // namespace pm
