/*
 * Draws the frequency distribution of one variable, whole or per group, as bars or lines, and
 * handles the window around it. Counting and drawing are separate: maakuitvoer fills freklijst
 * from huidigesetup and indeling, and a paint goes through tekenhist to prepareform, which sets
 * the controls, renews the statistics and draws those counts into uitvoerbitmap. A handler that
 * changes the variable, classes or groups must therefore recount through reken before herteken,
 * while one that changes only the appearance just redraws. The probability plot window borrows raw
 * pointers into this view, so geefnormaalplot has to run after indeling or kengetallen changes.
 */
#include "descriptive/gui/histogramform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "datawindow/gui/weergaven.h"
#include "descriptive/gui/histogramverf.h"
#include "descriptive/gui/normaalform.h"
#include "descriptive/histogramtekening.h"
#include "descriptive/splitsgroepen.h"
#include "output/gui/printbmpform.h"
#include "output/gui/statplotform.h"
#include "output/woordform.h"
#include "platform/chart/chart.h"
#include "platform/chart/gui/chartwidget.h"

namespace pm {

// Builds the controls in panel order, since knop and vink append to the same layout, and then
// connects them. No data is needed yet: the handlers and the drawing test indeling and
// huidigesetup themselves.
Tshowhistform::Tshowhistform(QWidget* parent)
    : Tweergaveform(parent), yas(std::make_unique<t_yas>()), xas(std::make_unique<t_xas>())
{
    setObjectName(QStringLiteral("showhistform"));
    helpcontext = 1550;

    auto knop = [this](const char* naam) {
        auto* b = new QPushButton(Panel1);
        b->setObjectName(QString::fromLatin1(naam));
        // In a dialog an auto-default button reacts to Enter; switched off, Enter does not set off
        // one of these commands.
        b->setAutoDefault(false);
        knoppen->addWidget(b);
        return b;
    };
    auto vink = [this](const char* naam) {
        auto* c = new QCheckBox(Panel1);
        c->setObjectName(QString::fromLatin1(naam));
        knoppen->addWidget(c);
        return c;
    };
    Button1 = knop("Button1");
    Button5 = knop("Button5");
    Button2 = knop("Button2");
    Button4 = knop("Button4");
    Button3 = knop("Button3");
    Checkprocent = vink("Checkprocent");
    Checkcumul = vink("Checkcumul");
    CheckBox1 = vink("CheckBox1");
    CheckBox2 = vink("CheckBox2");
    Checknormaal = vink("Checknormaal");
    BitBtn1 = knop("BitBtn1");

    // The layouts of a divided data set: glyphs of bars side by side, stacked and in small
    // charts, then the same for lines.
    auto* raster = new QGridLayout;
    auto* groep = new QButtonGroup(this);
    static const char* const glyph[] = {"||", "=", "[]", "[/]", "≡", "/\\"};
    for (int i = 0; i < 6; ++i) {
        auto* s = new QToolButton(Panel1);
        s->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        s->setCheckable(true);
        s->setText(QString::fromUtf8(glyph[i]));
        s->setProperty("Tag", i + 1);
        // A button group is exclusive by default, so checking one layout releases the previous
        // one. The id, the Tag property and the argument of SpeedButtonClick are all i + 1, so
        // they run from 1 to 6 while the array runs from 0 to 5.
        groep->addButton(s, i + 1);
        raster->addWidget(s, i / 3, i % 3);
        SpeedButton[static_cast<std::size_t>(i)] = s;
        connect(s, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i + 1); });
    }
    knoppen->addLayout(raster);

    maakschilderij();
    ScrollBox1->setWidgetResizable(true); // the picture fills the window left of the panel
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };

    Histogram1 = weergavemenu;
    Histogram1->setObjectName(QStringLiteral("Histogram1"));
    Cumulatief1 = Histogram1->addAction(QString());
    Cumulatief1->setCheckable(true);
    Normaleverdeling1 = Histogram1->addAction(QString());
    Normaleverdeling1->setCheckable(true);
    Normaalwaarschijnlijkheidspapier1 = Histogram1->addAction(QString());
    Splitsen1 = Histogram1->addAction(QString());
    Indeling1 = Histogram1->addAction(QString());
    Titel1 = Histogram1->addAction(QString());
    Variabele1 = Histogram1->addAction(QString());
    sluitmenu();

    // FormCreate: the English texts over the design's.
    Button1->setText(QStringLiteral("Variable"));
    Button5->setText(QStringLiteral("Divide"));
    Button2->setText(QStringLiteral("Classes"));
    Button4->setText(QStringLiteral("Title"));
    Button3->setText(QStringLiteral("Prob.plot"));
    Checkprocent->setText(QStringLiteral("Percentage"));
    Checkcumul->setText(QStringLiteral("Cumulative"));
    CheckBox1->setText(QStringLiteral("Mean"));
    CheckBox2->setText(QStringLiteral("Median"));
    Checknormaal->setText(QStringLiteral("Normal distribution"));
    BitBtn1->setText(QStringLiteral("Data plot"));
    maakmenu(histnaam(staafdiagram));
    setWindowTitle(histnaam(staafdiagram));
    Cumulatief1->setText(QStringLiteral("Cumulative"));
    Normaleverdeling1->setText(QStringLiteral("Normal distribution"));
    Normaalwaarschijnlijkheidspapier1->setText(QStringLiteral("Normal probability plot"));
    Splitsen1->setText(QStringLiteral("Divide"));
    Indeling1->setText(QStringLiteral("Classes"));
    Titel1->setText(QStringLiteral("Title..."));
    Variabele1->setText(QStringLiteral("Variable"));

    connect(Button1, &QPushButton::clicked, this, &Tshowhistform::Button1Click);
    connect(Variabele1, &QAction::triggered, this, &Tshowhistform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tshowhistform::Button2Click);
    connect(Indeling1, &QAction::triggered, this, &Tshowhistform::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tshowhistform::Button3Click);
    connect(Normaalwaarschijnlijkheidspapier1, &QAction::triggered, this, &Tshowhistform::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tshowhistform::Button4Click);
    connect(Titel1, &QAction::triggered, this, &Tshowhistform::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tshowhistform::Button5Click);
    connect(Splitsen1, &QAction::triggered, this, &Tshowhistform::Button5Click);
    // The connections use clicked and triggered, which fire on a user's action and not on
    // setChecked. prepareform can thus set ticks during a paint without starting these handlers
    // again.
    connect(Checkcumul, &QCheckBox::clicked, this, &Tshowhistform::CheckcumulClick);
    connect(Cumulatief1, &QAction::triggered, this, &Tshowhistform::Cumulatief1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tshowhistform::CheckcumulClick);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tshowhistform::CheckcumulClick);
    connect(Checkprocent, &QCheckBox::clicked, this, &Tshowhistform::CheckprocentClick);
    connect(Checknormaal, &QCheckBox::clicked, this, &Tshowhistform::CheckprocentClick);
    connect(Normaleverdeling1, &QAction::triggered, this, &Tshowhistform::Normaleverdeling1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tshowhistform::BitBtn1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tshowhistform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tshowhistform::BitBtn2Click);
    resize(760, 520);
}

Tshowhistform::~Tshowhistform()
{
    // The plot is a child of this view and would otherwise be deleted by the base class, after
    // indeling and kengetallen, which it points into, are gone. Deleted here, it goes while they
    // still exist. After done the pointer is null and nothing is left to do.
    if (normaalform)
        delete normaalform.data();
}

// Counts the cases per class into freklijst and totaalkolom. Without a setup or a class division
// the old counts stay. A RangeError passes through to the caller: reken turns it into a message,
// and starthistogram gives up opening the window.
void Tshowhistform::maakuitvoer()
{
    if (!huidigesetup || !indeling)
        return;
    telhistogram(*huidigesetup, *indeling, freklijst, totaalkolom);
}

// Recounts and reports a RangeError to the user. False tells the caller that the present division
// cannot be counted, so that Button1Click and Button2Click can put the former one back. Other
// exceptions are not caught.
bool Tshowhistform::reken()
{
    try {
        maakuitvoer();
        return true;
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()));
        return false;
    }
}

// Gathers the state that decides which controls are shown, enabled and ticked, as plain values for
// histbediening. Without an owner soort is 0, and without instelling its three switches keep the
// defaults of thistinvoer. A missing Buttonszichtbaar1 counts as buttons shown.
thistinvoer Tshowhistform::invoer() const
{
    thistinvoer in;
    in.gesplitst = huidigesetup && huidigesetup->gesplitst;
    in.groepmodus = groepmodus;
    in.soort = indeling && indeling->eigenaar ? indeling->eigenaar->soort : 0;
    in.staven = staven;
    if (instelling) {
        in.histnormaal = instelling->aan(sw::selbol_hist_normaal);
        in.histcumulatief = instelling->aan(sw::selbol_hist_cumulatief);
        in.histnormaliteit = instelling->aan(sw::selbol_hist_normaliteit);
    }
    in.procent = Checkprocent->isChecked();
    in.cumul = Checkcumul->isChecked();
    in.normaal = Checknormaal->isChecked();
    in.gemiddelde = CheckBox1->isChecked();
    in.mediaan = CheckBox2->isChecked();
    in.knoppen = !Buttonszichtbaar1 || Buttonszichtbaar1->isChecked();
    return in;
}

namespace {

// Applies one computed state to a widget. The tick goes to check boxes only; for a push button
// aangevinkt is ignored.
void zet(QWidget* w, const tbediening& b)
{
    w->setVisible(b.zichtbaar);
    w->setEnabled(b.ingeschakeld);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(b.aangevinkt);
}

void zet(QAction* a, const tbediening& b)
{
    a->setVisible(b.zichtbaar);
    a->setEnabled(b.ingeschakeld);
    if (a->isCheckable())
        a->setChecked(b.aangevinkt);
}

} // namespace

// Brings the controls, caption and statistics in line with the present state, without drawing. The
// states are computed from the ticks as they stand before the first zet, so one control's change
// cannot influence the next within the same pass.
void Tshowhistform::prepareform()
{
    eerstestappen();
    const thistbediening b = histbediening(invoer());
    zet(Checknormaal, b.checknormaal);
    zet(Button3, b.button3);
    zet(CheckBox1, b.checkbox1);
    zet(CheckBox2, b.checkbox2);
    zet(Checkcumul, b.checkcumul);
    zet(Checkprocent, b.checkprocent);
    zet(Normaleverdeling1, b.normaleverdeling1);
    zet(Cumulatief1, b.cumulatief1);
    zet(Normaalwaarschijnlijkheidspapier1, b.waarschijnlijkheid1);
    zet(BitBtn1, b.bitbtn1);
    zet(Button2, b.button2);
    zet(Indeling1, b.indeling1);
    Panel1->setVisible(b.panel1);
    Histogram1->setTitle(b.menucaption);
    for (std::size_t i = 0; i < SpeedButton.size(); ++i) {
        SpeedButton[i]->setVisible(b.speedzichtbaar[i]);
        // speedingedrukt is a tag counting from 1, so the value 3 checks SpeedButton[2].
        SpeedButton[i]->setChecked(b.speedingedrukt == static_cast<int>(i) + 1);
    }
    // Every paint comes through here, so a caption set from outside lasts only while zetcaption is
    // false.
    if (zetcaption && huidigesetup)
        setWindowTitle(histcaption(staven, huidigesetup->geefcaption()));
    if (huidigesetup && indeling && indeling->eigenaar) {
        long double mn = 0, mx = 0;
        // mn and mx are required by the call but not used here. kengetallen is refilled, so the
        // plot's pointer to its first record has to be renewed straight after, which
        // geefnormaalplot does.
        maakbesstats(*huidigesetup, kengetallen, {indeling->eigenaar}, indeling->eigenaar, mn, mx, waardelijst);
    }
    geefnormaalplot();
}

// Names in the order of splitsgroepen; the data plot looks them up by the column index of
// freklijst. Empty without a setup.
QStringList Tshowhistform::groepnamen() const
{
    QStringList namen;
    if (huidigesetup)
        for (const tsplitsgroep& g : splitsgroepen(*huidigesetup))
            namen << g.naam;
    return namen;
}

// Lays out and paints the histogram on uitvoerbitmap, which tekenhist must have created and filled
// first. histtekening works out the picture from a bundle of inputs and the two axes, and
// verfhistogram then paints it.
void Tshowhistform::prepareform(const QColor& achtergrond)
{
    prepareform();
    if (!indeling)
        return;
    QPainter p(&uitvoerbitmap);
    QFont font = PaintBox1->font();
    p.setFont(font);
    const tapparaatmaat maat(&uitvoerbitmap);
    thistbron bron;
    bron.freklijst = &freklijst;
    bron.kengetallen = &kengetallen;
    bron.indeling = indeling.get();
    bron.groepnamen = groepnamen();
    bron.groepmodus = groepmodus;
    bron.staven = staven;
    bron.procent = Checkprocent->isChecked();
    bron.cumul = Checkcumul->isChecked();
    // Visible as the controls say, also before the window is shown.
    bron.normaal = Checknormaal->isChecked() && !Checknormaal->isHidden();
    bron.gemiddelde = CheckBox1->isChecked() && !CheckBox1->isHidden();
    bron.mediaan = CheckBox2->isChecked() && !CheckBox2->isHidden();
    bron.bitmapbreedte = uitvoerbitmap.width();
    bron.bitmaphoogte = uitvoerbitmap.height();
    bron.W = bron.bitmapbreedte;
    if (!Panel1->isHidden()) {
        // Both positions are taken relative to the window, so their difference is the width left
        // of the button panel. A paint box at x 0 and a panel at x 640 give W 640 on a bitmap 760
        // wide; with the panel hidden W stays 760. The clamp keeps W within the bitmap when the
        // panel lies outside it.
        const int rand = Panel1->mapTo(this, QPoint(0, 0)).x() - PaintBox1->mapTo(this, QPoint(0, 0)).x();
        bron.W = std::clamp(rand, 0, bron.bitmapbreedte);
    }
    bron.titelhoogte = titelhoogte;
    bron.achtergrond = qcolorToTColor(achtergrond);
    if (instelling) {
        bron.showallcolor = instelling->aan(sw::showallcolor);
        bron.clkleur = static_cast<TColor>(instelling->clkleur);
    }
    const thistplaatje plaatje = histtekening(bron, *xas, *yas, font, maat);
    // The maxima of this drawing are kept in the view after the local picture is gone.
    ymaxaantal = plaatje.ymaxaantal;
    maxaantal = plaatje.maxima.maxaantal;
    maxprocent = plaatje.maxprocent;
    verfhistogram(p, plaatje, *indeling, achtergrond);
}

// Makes a new bitmap the size of the paint box and draws title and histogram on it. An exception
// gives false, and the callers copy the bitmap to beeld only on true, so a half-finished picture
// is not shown and the last good one remains.
bool Tshowhistform::tekenhist(const QColor& achtergrond)
{
    try {
        // An image without width or height cannot be painted on, so a collapsed paint box still
        // gets one pixel each way.
        const QSize maat = PaintBox1->size().expandedTo(QSize(1, 1));
        uitvoerbitmap = maakbitmap(maat.width(), maat.height());
        uitvoerbitmap.fill(achtergrond);
        tekentitel(uitvoerbitmap, titel, titelhoogte);
        prepareform(achtergrond);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Hands the open probability plot its class division, statistics and values; without a plot it
// does nothing. The plot owns none of these, so the call must follow any replacement of indeling
// or kengetallen, before the plot can paint again.
void Tshowhistform::geefnormaalplot()
{
    auto* plot = qobject_cast<TNormaalform*>(normaalform.data());
    if (!plot)
        return;
    plot->indeling = indeling.get();
    if (kengetallen.Count() > 0) {
        // Only the first statistics record is plotted. When that record carries no value list of
        // its own, the view's waardelijst, filled by the same maakbesstats call, takes its place.
        const tbesstat& b = kengetallen[0];
        plot->besstat = &b;
        plot->waarden = b.waardenlijst ? b.waardenlijst.get() : &waardelijst;
    } else {
        plot->besstat = nullptr;
        plot->waarden = nullptr;
    }
    plot->PaintBox1->update();
}

// Redoes the whole drawing at each paint, which is how a resize or a changed tick reaches the
// screen. When drawing fails, the previous beeld is shown again.
void Tshowhistform::PaintBox1Paint(QPainter& p)
{
    if (tekenhist(achtergrond))
        beeld = uitvoerbitmap.copy();
    p.drawImage(0, 0, beeld);
}

// The paint runs prepareform again; the controls are set at once, not only at the next paint.
void Tshowhistform::herteken()
{
    prepareform();
    PaintBox1->update();
}

void Tshowhistform::Button1Click()
{
    if (!indeling || !indeling->eigenaar || !huidigesetup)
        return;
    // variabelen carries the choice both ways: the present variable goes in as the preselection,
    // the chosen one comes out in front. It is emptied before any return that follows.
    variabelen = {indeling->eigenaar};
    const bool gekozen = kiesvariabelen({histnaam(staven), soortenmasker2, 1, false, false});
    tvariabele* v = variabelen.empty() ? nullptr : variabelen.front();
    variabelen.clear();
    if (!gekozen || !v)
        return;
    tsetup& set = *huidigesetup;
    set.bijwerkenvariabele(*v);
    // The new division is prepared in full, with its owner and class count, before it replaces the
    // old one. The owner matters because the statistics, the captions and the class dialog reach
    // the variable through it.
    auto nieuw = tindeling::createcopy(v->indeling());
    nieuw->eigenaar = v;
    standaardklassenaantal(*nieuw, v->aantalgeldig);
    // After the swap nieuw holds the old division, so a failed count is undone by swapping again.
    // The plot is repointed after both swaps, because whatever nieuw holds is freed at the end of
    // this function.
    std::swap(indeling, nieuw);
    geefnormaalplot();
    if (!reken()) {
        std::swap(indeling, nieuw);
        geefnormaalplot();
        return;
    }
    herteken();
}

void Tshowhistform::Button2Click()
{
    if (!indeling || !indeling->eigenaar)
        return;
    tvariabele& v = *indeling->eigenaar;
    // A copy is kept because ontwerpklassen works on indeling itself. If the new classes cannot be
    // counted, the copy takes their place and the plot is pointed at it.
    auto oud = tindeling::createcopy(*indeling);
    oud->eigenaar = &v;
    if (!ontwerpklassen(indeling, v))
        return;
    geefnormaalplot();
    if (!reken()) {
        indeling = std::move(oud);
        geefnormaalplot();
        return;
    }
    herteken();
}

void Tshowhistform::Button3Click()
{
    if (!normaalform) {
        // A window of its own, but a child of the view: a window beside a modal view takes no
        // input unless it belongs to it.
        auto* plot = new TNormaalform(this);
        plot->setWindowFlag(Qt::Window);
        plot->eigenaar = this;
        normaalform = plot;
    }
    // Also needed for an existing plot, and done before showing it, so that its first paint has
    // the present data.
    geefnormaalplot();
    normaalform->show();
    normaalform->raise();
    normaalform->activateWindow();
}

void Tshowhistform::Button4Click()
{
    const QString caption = staven ? QStringLiteral("Title for the bar chart")
                                   : QStringLiteral("Title for the frequency polygon");
    if (vraagtitel(caption, QStringLiteral("Title"), false))
        herteken();
}

void Tshowhistform::Button5Click()
{
    if (!splitsen(false))
        return;
    const bool gesplitst = huidigesetup && huidigesetup->gesplitst;
    // A first division starts with layout 1; a layout already chosen is kept when the groups are
    // changed. Without a division the mode returns to 0. starthistogram applies the same default
    // when the caller gives no mode.
    if (gesplitst && groepmodus == 0)
        groepmodus = 1;
    if (!gesplitst)
        groepmodus = 0;
    reken();
    herteken();
}

// Serves the cumulative, mean and median boxes. These change only how the existing counts are
// drawn, so nothing is recounted. The menu item is set afterwards to match the box.
void Tshowhistform::CheckcumulClick()
{
    herteken();
    Cumulatief1->setChecked(Checkcumul->isChecked());
}

void Tshowhistform::Cumulatief1Click()
{
    // The check box holds the state and the menu item follows it. setChecked does not emit
    // clicked, so the handler is called by hand.
    Checkcumul->setChecked(!Checkcumul->isChecked());
    CheckcumulClick();
}

void Tshowhistform::CheckprocentClick()
{
    herteken();
    Normaleverdeling1->setChecked(Checknormaal->isChecked());
}

void Tshowhistform::Normaleverdeling1Click()
{
    Checknormaal->setChecked(!Checknormaal->isChecked());
    CheckprocentClick();
}

void Tshowhistform::SpeedButtonClick(int tag)
{
    // The tag, 1 to 6, is translated to a group mode here; prepareform afterwards checks the
    // button that belongs to that mode.
    groepmodus = histgroepmodus(tag);
    herteken();
}

// Gives a series name not yet used in this chart. The two numbers are joined without a separator,
// so group 1 with counter 23 and group 12 with counter 3 both give lineseries123; the names
// present are therefore compared and the counter moves on until one is free. The counter wraps
// from 9999 to 0.
QString Tshowhistform::seriesnaam(int g, const Chart& chart)
{
    for (;;) {
        seriesteller_ = (seriesteller_ + 1) % 10000;
        const QString naam = QStringLiteral("lineseries") + QString::number(g) + QString::number(seriesteller_);
        bool vrij = true;
        for (int i = 0; i < chart.seriesCount() && vrij; ++i)
            vrij = chart.series(i).name() != naam;
        if (vrij)
            return naam;
    }
}

// Shows the counts in a separate chart window, one series per column of freklijst. The inner block
// destroys that window before showeditor runs, so the editor comes back only when the chart is
// gone.
void Tshowhistform::BitBtn1Click()
{
    if (!indeling)
        return;
    verdwijneditor();
    {
        auto venster = std::make_unique<Tstatplotform>(this);
        venster->helpcontext = 320;
        Chart& chart = venster->Chart1->chart();
        const tvariabele* v = indeling->eigenaar;
        const QString varnaam = v ? v->naam : QString();
        const bool gesplitst = huidigesetup && huidigesetup->gesplitst;
        const QStringList namen = groepnamen();
        for (int g = 0; g < freklijst.Count(); ++g) {
            const tfrekcolumn& c = freklijst[g];
            ChartSeries& s = chart.addSeries(SeriesKind::Bar, seriesnaam(g, chart));
            s.setTitle(gesplitst ? namen.value(g) : varnaam);
            // Thirteen colours are used in turn, so column 13 gets the colour of column 0 again.
            const QColor kleur = tcolorToQColor(kleuren[static_cast<std::size_t>(g % 13)]);
            s.setColor(kleur);
            // The last entry of a column is left out: a Count() of 6 gives five points, indices 0
            // to 4. The limit of more than 10 entries below thus means ten or more points, where
            // labels are turned upright and the marks are dropped.
            for (int i = 0; i < c.Count() - 1; ++i)
                s.add(c.aantallen[static_cast<std::size_t>(i)], indeling->titels.value(i), kleur);
            if (c.Count() > 10)
                chart.setBottomLabelAngle(90);
        }
        const bool veel = freklijst.Count() > 0 && freklijst[freklijst.Count() - 1].Count() > 10;
        for (int i = 0; i < chart.seriesCount(); ++i) {
            ChartSeries& s = chart.series(i);
            // An undivided chart colours its points individually; with groups the colour has to
            // identify the series, so it stays the same along it.
            s.setColorEachPoint(!gesplitst);
            s.setMarksVisible(true);
            // The series were added as bars; for the frequency polygon their kind is changed
            // afterwards, with the points kept.
            if (!staven)
                s.setKind(SeriesKind::Line);
            if (veel)
                s.setMarksVisible(false);
        }
        chart.setLegendVisible(chart.seriesCount() > 1);
        if (chart.seriesCount() == 1) {
            chart.setTitleText(varnaam);
            if (v && !v->geefomschrijving().isEmpty())
                chart.setFootLines(chart.footLines() + QStringList{v->geefomschrijving()});
        }
        venster->exec();
    }
    showeditor();
}

void Tshowhistform::BitBtn4Click()
{
    // Output is drawn on white instead of the window's background colour. If that fails, the last
    // good picture is passed on. The next paint draws beeld in the window's own colour again.
    if (tekenhist(Qt::white))
        beeld = uitvoerbitmap.copy();
    toonuitvoerbeeld(beeld);
}

void Tshowhistform::BitBtn2Click()
{
    if (tekenhist(Qt::white))
        beeld = uitvoerbitmap.copy();
    if (woordform)
        woordform->plaatjenaarword(beeld);
}

void Tshowhistform::done(int result)
{
    Tweergaveform::done(result);
    // The plot shares what the view frees: it lets go of it and paints no more before it goes.
    if (normaalform) {
        if (auto* plot = qobject_cast<TNormaalform*>(normaalform.data())) {
            plot->indeling = nullptr;
            plot->besstat = nullptr;
            plot->waarden = nullptr;
        }
        normaalform->hide();
        // Deletion waits for the event loop, so a plot event still being handled can finish.
        // Should the view go first, the plot goes with it as its child. Clearing normaalform keeps
        // the destructor from deleting it a second time.
        normaalform->deleteLater();
    }
    normaalform = nullptr;
}

// Opens the histogram modally from the caller's request and returns its modal result, or mrNone
// when there is no variable or division or the counting fails. The first division is moved out of
// o, so the caller no longer has it afterwards.
int starthistogram(toverdracht& o)
{
    if (o.variabelen.empty() || o.indelingen.empty() || !o.indelingen.front())
        return mrNone;
    auto venster = std::make_unique<Tshowhistform>();
    venster->staven = o.staaf;
    venster->helpcontext = o.helpcontext;
    venster->indeling = std::move(o.indelingen.front());
    venster->groepmodus = o.groepmodus.value_or(o.gesplitst ? 1 : 0);
    if (o.achtergrond.isValid())
        venster->achtergrond = o.achtergrond;
    venster->titel.clear();
    try {
        // Counting comes before prepareform and exec, so values that cannot be counted give a
        // message and no window appears.
        venster->maakuitvoer();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()));
        return mrNone;
    }
    venster->prepareform();
    venster->zetcaption = o.eigencaption;
    // A caller that names the chart (the simulation's results) replaces the window's own caption.
    if (!o.venstercaption.isEmpty())
        venster->setWindowTitle(o.venstercaption);
    venster->verbergonderdelen(o.verbergen);
    return venster->exec();
}

} // namespace pm
