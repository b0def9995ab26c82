/*
 * Draws a boxplot per group on a shared value axis. maakuitvoer computes the groups, their labels
 * and the value range; prepareform turns these into a layout and an axis; tekenbeeld draws the
 * picture into uitvoerbitmap through prepareboxplot and tekenboxplot. Screen and exports both take
 * their picture from beeld, a copy kept after a successful drawing. New data needs maakuitvoer
 * first and then herteken, while a change of title or option needs herteken alone.
 */
#include "descriptive/gui/boxplotform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/instellingen.h"
#include "core/scales.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "datawindow/gui/weergaven.h"
#include "descriptive/splitsgroepen.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"

namespace pm {

Tboxplotform::Tboxplotform(QWidget* parent) : Tweergaveform(parent), waardeas(std::make_unique<t_as>())
{
    setObjectName(QStringLiteral("boxplotform"));
    helpcontext = 180;
    // prepareform measures text on this one-pixel image, so a layout can be made outside a paint
    // event.
    meetbeeld_ = maakbitmap(1, 1);

    Button1 = new QPushButton(Panel1);
    Button5 = new QPushButton(Panel1);
    Button4 = new QPushButton(Panel1);
    for (QPushButton* b : {Button1, Button5, Button4}) {
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    GroupBox1 = new QGroupBox(Panel1);
    auto* opties = new QVBoxLayout(GroupBox1);
    opties->setContentsMargins(4, 4, 4, 4);
    RadioButton1 = new QRadioButton(GroupBox1);
    RadioButton2 = new QRadioButton(GroupBox1);
    CheckBox1 = new QCheckBox(GroupBox1);
    LMDCheckBox2 = new QCheckBox(GroupBox1);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(LMDCheckBox2)})
        opties->addWidget(w);
    RadioButton1->setChecked(true);
    knoppen->addWidget(GroupBox1);

    maakschilderij();
    PaintBox1->setFont(kleinfont);
    PaintBox1->opverf = [this](QPainter& p) { PaintBox1Paint(p); };

    // Despite its name this is the boxplot's own view menu.
    Histogram1 = weergavemenu;
    Horizontaal1 = Histogram1->addAction(QString());
    Horizontaal1->setCheckable(true);
    Horizontaal1->setChecked(true);
    Uitschieters1 = Histogram1->addAction(QString());
    Uitschieters1->setCheckable(true);
    Titel1 = Histogram1->addAction(QString());
    Splitsen1 = Histogram1->addAction(QString());
    Variabele1 = Histogram1->addAction(QString());
    sluitmenu();

    // FormCreate: the English texts over the design's.
    setWindowTitle(QStringLiteral("Boxplot"));
    Button1->setText(QStringLiteral("Variable"));
    Button4->setText(QStringLiteral("Title"));
    Button5->setText(QStringLiteral("Divide"));
    CheckBox1->setText(QStringLiteral("Outliers"));
    RadioButton1->setText(QStringLiteral("Horizontal"));
    RadioButton2->setText(QStringLiteral("Vertical"));
    GroupBox1->setTitle(QStringLiteral("Boxplot"));
    LMDCheckBox2->setText(QStringLiteral("Betrouwb. Int\nMediaan"));
    maakmenu(QStringLiteral("Boxplot"));
    Horizontaal1->setText(QStringLiteral("Horizontal"));
    Uitschieters1->setText(QStringLiteral("Outliers"));
    Titel1->setText(QStringLiteral("Title..."));
    Splitsen1->setText(QStringLiteral("Divide"));
    Variabele1->setText(QStringLiteral("Variable..."));

    connect(CheckBox1, &QCheckBox::clicked, this, &Tboxplotform::CheckBox1Click);
    // One handler serves all three, as it copies the orientation to the menu and redraws.
    // CheckBox1 has its own handler because it must update the Outliers item.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(RadioButton1), static_cast<QAbstractButton*>(RadioButton2),
                               static_cast<QAbstractButton*>(LMDCheckBox2)})
        connect(b, &QAbstractButton::clicked, this, &Tboxplotform::RadioButton1Click);
    connect(Horizontaal1, &QAction::triggered, this, &Tboxplotform::Horizontaal1Click);
    connect(Uitschieters1, &QAction::triggered, this, &Tboxplotform::Uitschieters1Click);
    connect(Button1, &QPushButton::clicked, this, &Tboxplotform::Button1Click);
    connect(Variabele1, &QAction::triggered, this, &Tboxplotform::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &Tboxplotform::Button4Click);
    connect(Titel1, &QAction::triggered, this, &Tboxplotform::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tboxplotform::Button5Click);
    connect(Splitsen1, &QAction::triggered, this, &Tboxplotform::Button5Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tboxplotform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tboxplotform::BitBtn2Click);
    resize(760, 520);
}

Tboxplotform::~Tboxplotform() = default;

// Recomputes the groups, labels and value range, and leaves the old ones when there is no data
// set. It does not touch the layout, so prepareform has to follow before the new range reaches the
// axis.
void Tboxplotform::maakuitvoer()
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    const bool gesplitst = gesplitstactief(set);
    if (!huidigevariabele && !variabelen.empty())
        huidigevariabele = variabelen.front();
    // Divided, the range is the variable's summary.
    if (gesplitst && huidigevariabele)
        set.bijwerkenvariabele(*huidigevariabele);
    maakbesstats(set, groepen, variabelen, huidigevariabele, minwaarde, maxwaarde, waarden);
    // Without valid values the variable has no range to offer, so this pair of undefined bounds
    // goes to verbreedbereik instead.
    if (gesplitst && huidigevariabele && huidigevariabele->aantalgeldig == 0) {
        minwaarde = ongedefinieerd;
        maxwaarde = -ongedefinieerd;
    }
    labels.clear();
    const std::vector<tsplitsgroep> g = gesplitst ? splitsgroepen(set) : std::vector<tsplitsgroep>{};
    // The names from splitsgroepen are used only when their number equals that of the groups: 4
    // names for 4 groups match by index, 3 for 4 do not and groepen.naam serves throughout.
    // Undivided, g is empty and groepen.naam serves as well.
    for (int i = 0; i < groepen.Count(); ++i)
        labels << (static_cast<int>(g.size()) == groepen.Count() ? g[static_cast<std::size_t>(i)].naam
                                                                 : groepen.naam(i));
    verbreedbereik(minwaarde, maxwaarde);
}

// Derives layout and axis from the current groups, title, orientation and scroll box size. The
// results are first held in local variables, and the members are written after boxplotindeling and
// schaalbereik have succeeded. A failure in either therefore leaves the previous layout and axis
// whole and matching.
void Tboxplotform::prepareform()
{
    if (sluiten)
        return;
    eerstestappen();
    if (huidigesetup)
        setWindowTitle(QStringLiteral("Boxplot ") + huidigesetup->geefcaption());
    Button5->setVisible(variabelen.size() < 2);
    Splitsen1->setVisible(variabelen.size() < 2);

    const bool gesplitst = huidigesetup && gesplitstactief(*huidigesetup);
    try {
        const tapparaatmaat maat(&meetbeeld_);
        const tboxplotmaten m = boxplotmaten(maat, PaintBox1->font(), grootfont, titel, labels);
        const tboxplotindeling d =
            boxplotindeling(m, RadioButton1->isChecked(), groepen.Count(), gesplitst, ScrollBox1->size());
        std::vector<const tvariabele*> vars;
        if (gesplitst)
            vars.push_back(huidigevariabele);
        else
            for (int i = 0; i < groepen.Count(); ++i)
                vars.push_back(groepen[i].variabele);
        long double lo = 0, tweede = 0;
        std::int32_t aantal = 1;
        schaalbereik(schaaldecimalen(vars), minwaarde, maxwaarde, lo, tweede, aantal);

        indeling = d;
        vakmaat = d.vakmaat;
        titelhoogte = d.titelhoogte;
        labelbreedte = d.labelbreedte;
        eerstestreep = lo;
        tweedestreep = tweede;
        t_as& as = *waardeas;
        as.horizontaal = d.horizontaal ? 1 : 0;
        as.labelhoogte = d.labelhoogte;
        as.links = d.as.links;
        as.boven = d.as.boven;
        as.rechts = d.as.rechts;
        as.onder = d.as.onder;
        as.minimum = lo;
        // The axis ends on a whole interval: a first tick of 10, a second of 15 and 4 intervals
        // give 10 + 4 * 5 = 30.
        as.maximum = lo + aantal * (tweede - lo);
        as.aantalintervallen = aantal;
    } catch (const std::exception&) {
        // A layout that cannot be made keeps the previous one; drawing will say no more.
    }
    // Before a first successful layout the size can be empty; the minimum of 1 matches the one in
    // tekenbeeld.
    PaintBox1->setFixedSize(std::max(1, indeling.bitmap.width()), std::max(1, indeling.bitmap.height()));
}

// Draws the complete picture off screen with the layout prepareform left behind. The image is made
// again only when its size changes, so the background fill is what wipes the previous picture.
void Tboxplotform::tekenbeeld(const QColor& achtergrond)
{
    const QSize maat(std::max(1, indeling.bitmap.width()), std::max(1, indeling.bitmap.height()));
    if (uitvoerbitmap.size() != maat)
        uitvoerbitmap = maakbitmap(maat);
    QPainter p(&uitvoerbitmap);
    p.setFont(PaintBox1->font());
    p.setBrush(achtergrond);
    p.setPen(achtergrond);
    p.fillRect(uitvoerbitmap.rect(), achtergrond);
    p.setPen(Qt::black);
    std::int32_t h = 0;
    tekentitel(p, uitvoerbitmap.width(), titel, h);
    if (huidigesetup && gesplitstactief(*huidigesetup) && huidigevariabele) {
        QFont vet = p.font();
        vet.setBold(true);
        p.setFont(vet);
        // drawText takes the baseline, hence the ascent: with titelhoogte 60, vakmaat 20 and
        // ascent 12 the line starts at 40 and its baseline lies at 52.
        p.drawText(QPoint(waardeas->links, titelhoogte - vakmaat + p.fontMetrics().ascent()),
                   QStringLiteral("Variable: ") + huidigevariabele->naam);
        p.setFont(PaintBox1->font());
    }
    prepareboxplot(p);
}

// Lays out and draws for the exports. On false uitvoerbitmap may be half drawn, so callers copy it
// to beeld only after true.
bool Tboxplotform::drawboxplot(const QColor& achtergrond)
{
    try {
        prepareform();
        tekenbeeld(achtergrond);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The order decides what covers what: the axis, the white plot frame, whatever voortekenen adds,
// and the boxes on top. The boxes use the minimum and maximum of waardeas, so they agree with the
// ticks. A group without a value list of its own uses the shared waarden.
void Tboxplotform::prepareboxplot(QPainter& canvas)
{
    waardeas->teken(canvas, 0, 1, QString());
    canvas.setFont(PaintBox1->font());
    const tvak k = plotkader(indeling);
    canvas.setBrush(Qt::white);
    tekenblok(k.links, k.boven, k.rechts, k.onder, canvas);
    if (voortekenen)
        voortekenen();
    for (int i = 0; i < groepen.Count(); ++i) {
        const tbesstat& r = groepen[i];
        tekenboxplot(canvas, r.waardenlijst ? *r.waardenlijst : waarden, r, boxvak(indeling, i), waardeas->minimum,
                     waardeas->maximum, i < labels.size() ? labels[i] : groepen.naam(i));
    }
}

// boxfiguur works out the positions and this method draws them. An empty figure draws nothing, not
// even its label.
void Tboxplotform::tekenboxplot(QPainter& canvas, const twaardenlijst& x, const tbesstat& r, const tvak& vak,
                                long double asminimum, long double asmaximum, const QString& label)
{
    const QFontMetrics fm = canvas.fontMetrics();
    const tlabelmaat lm{fm.horizontalAdvance(label), fm.height(), fm.horizontalAdvance(QStringLiteral("  "))};
    const bool horizontaal = RadioButton1->isChecked();
    const tboxfiguur b =
        boxfiguur(x, r, vak, asminimum, asmaximum, horizontaal, CheckBox1->isChecked(), LMDCheckBox2->isChecked(), lm);
    if (b.leeg)
        return;
    if (b.labelgedraaid)
        tekenschuin(canvas, b.labelplek.x(), b.labelplek.y(), 90, label);
    else
        canvas.drawText(QPoint(b.labelplek.x(), b.labelplek.y() + fm.ascent()), label);

    // Along the axis and across it, from the slot's edge.
    const auto punt = [&](std::int32_t langs, std::int32_t dwars) {
        // Lets one set of drawing calls serve both orientations: with b.begin 40, punt(100, 5) is
        // (100, 45) for a horizontal plot and (45, 100) for a vertical one.
        return horizontaal ? QPoint(langs, b.begin + dwars) : QPoint(b.begin + dwars, langs);
    };
    const auto lijn = [&](std::int32_t l1, std::int32_t d1, std::int32_t l2, std::int32_t d2) {
        canvas.drawLine(punt(l1, d1), punt(l2, d2));
    };
    canvas.setPen(QPen(Qt::black, 1));
    if (b.metbox) {
        canvas.setBrush(Qt::yellow);
        // On an axis whose pixel positions fall as the values rise, q3 comes before q1 and the
        // corners are reversed; normalized swaps them back so that the rectangle has a positive
        // size.
        canvas.drawRect(QRect(punt(b.q1, 1), punt(b.q3, b.w - 1)).normalized());
        canvas.setBrush(Qt::white);
        lijn(b.mediaan, 1, b.mediaan, b.w - 1);
        lijn(b.onderpixel, 1, b.onderpixel, b.w - 1);
        lijn(b.bovenpixel, 1, b.bovenpixel, b.w - 1);
        lijn(b.onderpixel, b.h, b.q1, b.h);
        lijn(b.q3, b.h, b.bovenpixel, b.h);
        if (b.interval) {
            canvas.setPen(QPen(QColor(0, 128, 0), 5));
            lijn(b.intervalvan, b.h, b.intervaltot, b.h);
            // Back to the thin black pen, or the median circle and the crosses would come out
            // thick and green.
            canvas.setPen(QPen(Qt::black, 1));
        }
        // Comes after the interval bar and is filled with the white brush set above, so the median
        // stays visible on it.
        canvas.drawEllipse(punt(b.mediaan, b.h), 3, 3);
    }
    // Outside the metbox block, so the crosses are drawn for a figure without a box too.
    for (std::int32_t k : b.kruisen) {
        lijn(k - 5, b.h - 5, k + 5, b.h + 5);
        lijn(k - 5, b.h + 5, k + 5, b.h - 5);
    }
}

// Draws off screen first and then shows beeld. As beeld is a separate copy, a drawing that fails
// halfway spoils uitvoerbitmap but not the picture on screen.
void Tboxplotform::PaintBox1Paint(QPainter& p)
{
    try {
        tekenbeeld(Qt::white);
        beeld = uitvoerbitmap.copy();
    } catch (const std::exception&) {
        // The previous picture stays.
    }
    p.drawImage(0, 0, beeld);
}

void Tboxplotform::herteken()
{
    prepareform();
    PaintBox1->update();
}

void Tboxplotform::showEvent(QShowEvent* e)
{
    Tweergaveform::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void Tboxplotform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    // The layout depends on the size of the scroll box, so it is made again.
    prepareform();
}

// Applies the settings to the controls before the layout reads them. Without the vertical option
// the plot is forced back to horizontal, and without outliers their box is unticked. setChecked
// emits no clicked signal, so the menu marks are set by hand.
void Tboxplotform::FormActivate()
{
    const bool gesplitst = huidigesetup && huidigesetup->gesplitst;
    Button1->setText(gesplitst ? QStringLiteral("Variable") : QStringLiteral("Variables"));
    Variabele1->setText(Button1->text() + QStringLiteral("..."));
    const bool uitschieters = !instelling || instelling->aan(sw::selbol_boxplot_uitschieters);
    const bool verticaal = !instelling || instelling->aan(sw::selbol_verticaal);
    CheckBox1->setVisible(uitschieters);
    if (!uitschieters)
        CheckBox1->setChecked(false);
    RadioButton1->setVisible(verticaal);
    RadioButton2->setVisible(verticaal);
    if (!verticaal)
        RadioButton1->setChecked(true);
    Horizontaal1->setVisible(verticaal);
    Horizontaal1->setChecked(RadioButton1->isChecked());
    Uitschieters1->setVisible(uitschieters);
    Uitschieters1->setChecked(CheckBox1->isChecked());
    GroupBox1->setVisible(uitschieters || verticaal);
    prepareform();
}

void Tboxplotform::CheckBox1Click()
{
    Uitschieters1->setChecked(CheckBox1->isChecked());
    herteken();
}

// Flips the box and then calls its handler directly, since setChecked does not emit clicked; the
// handler sets the menu mark from the box.
void Tboxplotform::Uitschieters1Click()
{
    CheckBox1->setChecked(!CheckBox1->isChecked());
    CheckBox1Click();
}

void Tboxplotform::RadioButton1Click()
{
    Horizontaal1->setChecked(RadioButton1->isChecked());
    herteken();
}

// An exclusive radio button does not let go through setChecked(false), so switching to vertical
// means ticking the other one.
void Tboxplotform::Horizontaal1Click()
{
    if (RadioButton1->isChecked())
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);
    RadioButton1Click();
}

void Tboxplotform::Button1Click()
{
    const bool gesplitst = huidigesetup && huidigesetup->gesplitst;
    if (!kiesvariabelen({QStringLiteral("Boxplot"), numeriekesoorten, gesplitst ? 0 : 1, true, true}))
        return;
    maakuitvoer();
    herteken();
}

// A title can change the height above the plot, so the layout is redone; the statistics stay as
// they are.
void Tboxplotform::Button4Click()
{
    if (!vraagtitel(QStringLiteral("Give the title for the boxplot"), QStringLiteral("Title"), true))
        return;
    herteken();
}

void Tboxplotform::Button5Click()
{
    if (!splitsenopvariabele(true))
        return;
    maakuitvoer();
    herteken();
}

// Draws afresh so that the export has the current state; if that fails, the last good picture is
// used.
void Tboxplotform::BitBtn4Click()
{
    if (drawboxplot(Qt::white))
        beeld = uitvoerbitmap.copy();
    toonuitvoerbeeld(beeld);
}

void Tboxplotform::BitBtn2Click()
{
    if (drawboxplot(Qt::white))
        beeld = uitvoerbitmap.copy();
    if (woordform)
        woordform->plaatjenaarword(beeld);
}

// An empty choice returns mrNone without a window. Divided, the first variable alone is plotted;
// otherwise the whole list gets a box each.
int startboxplot(toverdracht& o)
{
    if (o.variabelen.empty())
        return mrNone;
    auto venster = std::make_unique<Tboxplotform>();
    if (o.gesplitst) {
        venster->huidigevariabele = o.variabelen.front();
        venster->variabelen = {o.variabelen.front()};
    } else {
        venster->variabelen = o.variabelen;
    }
    if (!o.venstercaption.isEmpty())
        venster->setWindowTitle(o.venstercaption);
    venster->maakuitvoer();
    venster->prepareform();
    return venster->exec();
}

} // namespace pm
