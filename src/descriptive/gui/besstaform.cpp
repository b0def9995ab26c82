/*
 * Shows descriptive statistics in an owner-drawn grid, with a column per group in groepen and a
 * row per code in rij. Data goes through two stages: maakuitvoer computes the groups and their
 * confidence intervals, then prepareform turns the ticked boxes into row codes and sizes the grid,
 * taking the column count from groepen. Cell texts, exports and the data plot read a snapshot that
 * rooster makes on demand. The check boxes hold the options, and the menu marks are copied from
 * them.
 */
#include "descriptive/gui/besstaform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/printselform.h"
#include "output/gui/statplotform.h"
#include "output/tabel.h"
#include "output/tekstuitvoer.h"
#include "platform/chart/gui/chartwidget.h"

namespace pm {

namespace {

// Without loaded settings (instelling null) an option counts as on, so the view then offers the
// full choice.
bool schakelaar(int s)
{
    return !instelling || instelling->aan(s);
}

QCheckBox* vakje(QWidget* ouder, QVBoxLayout* kolom, const char* naam, bool aan)
{
    auto* c = new QCheckBox(ouder);
    c->setObjectName(QString::fromLatin1(naam));
    c->setChecked(aan);
    kolom->addWidget(c);
    return c;
}

} // namespace

// Builds the widgets, then sets the texts, then makes the connections, so the start values trigger
// no handler on a half-built view. The button column follows the order of the addWidget calls;
// moving a block moves it on screen.
Tbesstaform::Tbesstaform(QWidget* parent) : Tweergaveform(parent)
{
    setObjectName(QStringLiteral("besstaform"));
    helpcontext = 210;

    Button1 = new QPushButton(Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    CheckBox3 = vakje(Panel1, knoppen, "CheckBox3", true);
    CheckBox4 = vakje(Panel1, knoppen, "CheckBox4", true);
    CheckBox2 = vakje(Panel1, knoppen, "CheckBox2", false);
    CheckBox1 = vakje(Panel1, knoppen, "CheckBox1", true);
    CheckBox5 = vakje(Panel1, knoppen, "CheckBox5", true);
    LMDCheckBox1 = vakje(Panel1, knoppen, "LMDCheckBox1", false);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(
        {QStringLiteral("0.90"), QStringLiteral("0.95"), QStringLiteral("0.99"), QStringLiteral("0.995")});
    // Index 1 is "0.95" and has to match the start values of betrouwbaarheidsniveau and
    // niveautekst, because ComboBox1Change is not connected yet and cannot bring them in line.
    ComboBox1->setCurrentIndex(1);
    ComboBox1->hide();
    knoppen->addWidget(ComboBox1);
    BitBtn2 = new QPushButton(Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    knoppen->addWidget(BitBtn2);
    // The qualifier is needed: plain BitBtn2 would be the data-plot button made just above. No new
    // button is created here.
    BitBtn1 = Tweergaveform::BitBtn2;
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    LMDRadioGroup1 = new QGroupBox(Panel1);
    LMDRadioGroup1->setObjectName(QStringLiteral("LMDRadioGroup1"));
    auto* orde = new QVBoxLayout(LMDRadioGroup1);
    orde->setContentsMargins(4, 4, 4, 4);
    RadioEerste = new QRadioButton(LMDRadioGroup1);
    RadioTweede = new QRadioButton(LMDRadioGroup1);
    orde->addWidget(RadioEerste);
    orde->addWidget(RadioTweede);
    RadioEerste->setChecked(true);
    knoppen->addWidget(LMDRadioGroup1);
    LMDCheckBox2 = vakje(Panel1, knoppen, "LMDCheckBox2", false);
    LMDCheckBox3 = vakje(Panel1, knoppen, "LMDCheckBox3", false);
    Label1 = new QLabel(Panel1);
    Label1->hide();

    auto* resultaat = new QWidget(this);
    auto* kolom = new QVBoxLayout(resultaat);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    Panel2 = new QLabel(resultaat);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(33);
    kolom->addWidget(Panel2);
    DrawGrid1 = new TDrawGrid(resultaat);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setEditing(false);
    DrawGrid1->setDefaultDrawing(false);
    DrawGrid1->setColResizing(true);
    DrawGrid1->setDefaultRowHeight(20);
    DrawGrid1->setTopRow(0);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { DrawGrid1DrawCell(c, r, rect, p); };
    kolom->addWidget(DrawGrid1, 1);
    zetresultaat(resultaat);

    Centrummaten1 = weergavemenu;
    Variabele1 = Centrummaten1->addAction(QString());
    Splitsen1 = Centrummaten1->addAction(QString());
    Centrummaten1->addSeparator();
    const auto item = [this](const char* naam) {
        QAction* a = Centrummaten1->addAction(QString());
        a->setObjectName(QString::fromLatin1(naam));
        a->setCheckable(true);
        return a;
    };
    Mediaan1 = item("Mediaan1");
    Modus1 = item("Modus1");
    Kwartielen1 = item("Kwartielen1");
    Standaarddeviatie1 = item("Standaarddeviatie1");
    Variantie1 = item("Variantie1");
    Betrouwbaarheidsinterval1 = item("Betrouwbaarheidsinterval1");
    Scheefheid1 = item("Scheefheid1");
    Kurtosis1 = item("Kurtosis1");
    sluitmenu();

    // FormCreate: the English texts over the design's.
    extradecimalen = instelling && instelling->aan(sw::selbol_veeldecimalen) ? 3 : 0;
    ookpopulatie = 1;
    CheckBox1->setText(QStringLiteral("SD"));
    CheckBox5->setText(QStringLiteral("Variance"));
    CheckBox2->setText(QStringLiteral("Quartiles"));
    CheckBox3->setText(QStringLiteral("Median"));
    CheckBox4->setText(QStringLiteral("Mode"));
    LMDCheckBox2->setText(QStringLiteral("Skewness"));
    LMDCheckBox3->setText(QStringLiteral("Kurtosis"));
    LMDCheckBox1->setText(QStringLiteral("Confidence\ninterval"));
    Button1->setText(QStringLiteral("Variable"));
    Button2->setText(QStringLiteral("Divide"));
    BitBtn2->setText(QStringLiteral("Data plot"));
    LMDRadioGroup1->setTitle(QStringLiteral("Order"));
    maakmenu(QStringLiteral("Descriptive statistics"));
    Variabele1->setText(QStringLiteral("Variable"));
    Buttonszichtbaar1->setText(QStringLiteral("Buttons"));
    Splitsen1->setText(QStringLiteral("Divide"));
    Mediaan1->setText(QStringLiteral("Median"));
    Modus1->setText(QStringLiteral("Mode"));
    Kwartielen1->setText(QStringLiteral("Quartiles"));
    Standaarddeviatie1->setText(QStringLiteral("SD"));
    Variantie1->setText(QStringLiteral("Variantie"));
    Betrouwbaarheidsinterval1->setText(QStringLiteral("Confidence intervals"));
    Scheefheid1->setText(QStringLiteral("Skewness"));
    Kurtosis1->setText(QStringLiteral("Kurtosis"));
    Sluiten1->setText(QStringLiteral("Close"));
    // These three options are judged once, here, while the other five are judged again in
    // FormActivate whenever the view is shown. The three boxes start unticked, so hiding one also
    // keeps its row out of the grid.
    const bool scheef = schakelaar(sw::selbol_skewness);
    const bool kurt = schakelaar(sw::selbol_kurtosis);
    const bool conf = schakelaar(sw::selbol_conf);
    LMDCheckBox2->setVisible(scheef);
    Scheefheid1->setVisible(scheef);
    LMDCheckBox3->setVisible(kurt);
    Kurtosis1->setVisible(kurt);
    LMDCheckBox1->setVisible(conf);
    Betrouwbaarheidsinterval1->setVisible(conf);

    for (QCheckBox* c :
         {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, LMDCheckBox1, LMDCheckBox2, LMDCheckBox3})
        connect(c, &QCheckBox::clicked, this, &Tbesstaform::optieClick);
    const std::pair<QAction*, QCheckBox*> menu[] = {
        {Mediaan1, CheckBox3},           {Modus1, CheckBox4},      {Kwartielen1, CheckBox2},
        {Standaarddeviatie1, CheckBox1}, {Variantie1, CheckBox5},  {Betrouwbaarheidsinterval1, LMDCheckBox1},
        {Scheefheid1, LMDCheckBox2},     {Kurtosis1, LMDCheckBox3}};
    for (const auto& [a, c] : menu) {
        QCheckBox* vak = c;
        // The item works through its box and calls optieClick itself, as setChecked emits no
        // clicked signal. Qt has already flipped the item's own mark; prepareform then sets it
        // from the box, which keeps the two equal.
        connect(a, &QAction::triggered, this, [this, vak] {
            vak->setChecked(!vak->isChecked());
            optieClick();
        });
    }
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &Tbesstaform::ComboBox1Change);
    connect(RadioEerste, &QRadioButton::toggled, this, [this](bool) { LMDRadioGroup1Change(); });
    connect(Button1, &QPushButton::clicked, this, &Tbesstaform::Button1Click);
    connect(Variabele1, &QAction::triggered, this, &Tbesstaform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tbesstaform::Button2Click);
    connect(Splitsen1, &QAction::triggered, this, &Tbesstaform::Button2Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tbesstaform::BitBtn4Click);
    connect(BitBtn1, &QToolButton::clicked, this, &Tbesstaform::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tbesstaform::BitBtn2Click);
    resize(720, 480);
}

Tbesstaform::~Tbesstaform()
{
    // The grid is a child widget, destroyed later by the QWidget base, when this class's members
    // are already gone. Without a handler it can no longer call into them.
    DrawGrid1->OnDrawCell = {};
}

// Recomputes groepen and waarden, then adds the interval at the level in force to the groups that
// allow one. Without a data set the earlier results stay. Nothing is laid out here, so callers
// follow it with prepareform.
void Tbesstaform::maakuitvoer()
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    const bool gesplitst = gesplitstactief(set);
    if (!huidigevariabele && !variabelen.empty())
        huidigevariabele = variabelen.front();
    if (gesplitst && huidigevariabele)
        set.bijwerkenvariabele(*huidigevariabele);
    long double lo = 0, hi = 0;
    maakbesstats(set, groepen, variabelen, huidigevariabele, lo, hi, waarden);
    for (int i = 0; i < groepen.Count(); ++i) {
        tbesstat& r = groepen[i];
        // A t interval has n - 1 degrees of freedom: one case gives 0 and no interval, two cases
        // give 1, which is enough. Groups with an undefined sample SD are skipped as well.
        if (r.sdsteekproef != ongedefinieerd && r.aantal > 1)
            r.betrouwbaarheidsinterval(betrouwbaarheidsniveau);
    }
}

// Reads the boxes at the moment of the call. A hidden box still counts while it is ticked, which
// is why FormActivate unticks the ones it hides.
tbesstatopties Tbesstaform::opties() const
{
    tbesstatopties o;
    o.mediaan = CheckBox3->isChecked();
    o.modus = CheckBox4->isChecked();
    o.kwartielen = CheckBox2->isChecked();
    o.sd = CheckBox1->isChecked();
    o.variantie = CheckBox5->isChecked();
    o.interval = LMDCheckBox1->isChecked();
    o.scheefheid = LMDCheckBox2->isChecked();
    o.kurtosis = LMDCheckBox3->isChecked();
    o.ookpopulatie = ookpopulatie != 0;
    return o;
}

// Makes a snapshot for the text, export and plot functions. It points at the form's own groepen,
// so it must not outlive the form and a later maakuitvoer shows through it; the row codes are
// copied and stay as they were.
tbesstatrooster Tbesstaform::rooster() const
{
    tbesstatrooster b;
    b.groepen = &groepen;
    // rij has 21 places, and the clamp keeps the copied range inside them: an aantalrijen of 25
    // would copy 21 codes, -1 none.
    b.rij.assign(rij.begin(), rij.begin() + std::clamp(aantalrijen, 0, 21));
    b.extradecimalen = extradecimalen;
    b.niveau = niveautekst;
    b.eerstebuiten = RadioEerste->isChecked();
    if (huidigesetup && gesplitstactief(*huidigesetup)) {
        const tsetup& s = *huidigesetup;
        b.gesplitst = true;
        b.titels1 = s.indeling1->titels;
        if (s.indeling1->eigenaar)
            b.splitsnaam1 = s.indeling1->eigenaar->naam;
        if (s.indeling2) {
            b.titels2 = s.indeling2->titels;
            if (s.indeling2->eigenaar)
                b.splitsnaam2 = s.indeling2->eigenaar->naam;
        }
    }
    return b;
}

QString Tbesstaform::haalwaarde(std::int32_t kolom, std::int32_t r) const
{
    // pm:: is needed because this member hides the free function. Each call builds a new snapshot,
    // so loops over cells make one rooster and call the free function directly.
    return pm::haalwaarde(rooster(), kolom, r);
}

// Lays out the results in hand without computing statistics, so it can run after any change of
// option. The row codes have to be stored in rij before rooster is called for the column widths,
// since rooster copies them.
void Tbesstaform::prepareform()
{
    if (sluiten)
        return;
    eerstestappen();
    const QFontMetrics fm(DrawGrid1->font());
    std::int32_t kolom0 = fm.horizontalAdvance(QStringLiteral("gemiddelde")) + 10;
    Mediaan1->setChecked(CheckBox3->isChecked());
    Modus1->setChecked(CheckBox4->isChecked());
    Kwartielen1->setChecked(CheckBox2->isChecked());
    Betrouwbaarheidsinterval1->setChecked(LMDCheckBox1->isChecked());
    Standaarddeviatie1->setChecked(CheckBox1->isChecked());
    Variantie1->setChecked(CheckBox5->isChecked());
    Scheefheid1->setChecked(LMDCheckBox2->isChecked());
    Kurtosis1->setChecked(LMDCheckBox3->isChecked());

    const bool gesplitst = huidigesetup && gesplitstactief(*huidigesetup);
    const bool tweede = gesplitst && huidigesetup->indeling2 != nullptr;
    // A divided grid shows a single variable, so dividing is offered with at most one chosen, or
    // when a division is already active.
    const bool deelbaar = gesplitst || variabelen.size() <= 1;
    Button2->setVisible(deelbaar);
    Splitsen1->setEnabled(deelbaar);
    BitBtn2->setVisible(gesplitst);

    const std::vector<std::int32_t> codes = besstatrijen(opties(), tweede);
    LMDRadioGroup1->setVisible(tweede);
    if (tweede) {
        const tsetup& s = *huidigesetup;
        RadioEerste->setText(s.indeling1->eigenaar ? s.indeling1->eigenaar->naam : QString());
        RadioTweede->setText(s.indeling2->eigenaar ? s.indeling2->eigenaar->naam : QString());
    }
    Panel2->setText(gesplitst && huidigevariabele ? QStringLiteral("     ") + huidigevariabele->naam : QString());
    rij.fill(0);
    aantalrijen = static_cast<std::int32_t>(std::min<std::size_t>(codes.size(), rij.size()));
    std::copy_n(codes.begin(), aantalrijen, rij.begin());
    if (CheckBox2->isChecked())
        kolom0 = std::max(kolom0, fm.horizontalAdvance(QStringLiteral("Lower quartile")) + 10);

    setWindowTitle(QStringLiteral("Descriptive statistics"));
    DrawGrid1->setRowCount(aantalrijen);
    DrawGrid1->setColCount(groepen.Count() + 1);
    DrawGrid1->setFixedRows(tweede ? 2 : 1);
    DrawGrid1->setFixedCols(1);
    ComboBox1->setVisible(LMDCheckBox1->isChecked());

    // Column 0 fits every row title; the others the larger of eight digits and their name.
    const tbesstatrooster b = rooster();
    for (std::int32_t r = 0; r < aantalrijen; ++r)
        kolom0 = std::max(kolom0, fm.horizontalAdvance(pm::haalwaarde(b, 0, r)) + 10);
    DrawGrid1->setColWidth(0, kolom0);
    // Estimates eight digits from six in whole pixels: six nines of 45 pixels give 45 / 6 = 7 per
    // digit, then 7 * 8 = 56, and 66 with the margin of 10 added below.
    const std::int32_t w8 = fm.horizontalAdvance(QStringLiteral("999999")) / 6 * 8;
    for (std::int32_t c = 1; c <= groepen.Count(); ++c)
        DrawGrid1->setColWidth(c, std::max(w8, fm.horizontalAdvance(pm::haalwaarde(b, c, 0))) + 10);
    DrawGrid1->viewport()->update();
}

void Tbesstaform::DrawGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    const tbesstatrooster b = rooster();
    const bool vast = col < DrawGrid1->FixedCols() || row < DrawGrid1->FixedRows();
    QRect vak = rect;
    // The outer class's name is one cell over the run of its columns.
    if (row == 0 && col > 0 && b.tweeindelingen()) {
        // van and tot are the first and last column of the run, both included. Stepping back from
        // col to van finds the left edge: with columns of 60, a run of 1 to 3 and col 2 starting
        // at 160, links becomes 100 and breedte 180. The other columns of the run arrive at the
        // same rectangle, so the centred name keeps its place whichever of them is repainted.
        const auto [van, tot] = b.buitenrun(col);
        std::int32_t links = rect.left();
        for (int c = van; c < col; ++c)
            links -= DrawGrid1->ColWidth(c);
        std::int32_t breedte = 0;
        for (int c = van; c <= tot; ++c)
            breedte += DrawGrid1->ColWidth(c);
        vak = QRect(links, rect.top(), breedte, rect.height());
    }
    p.fillRect(vak, vast ? palette().color(QPalette::Button) : QColor(Qt::white));
    const QString tekst = pm::haalwaarde(b, col, row);
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    // drawText takes the baseline. With height 20, ascent 12 and descent 4 it lies (20 + 12 - 4) /
    // 2 = 14 below the top, which leaves 2 pixels free above and below the text.
    const int y = vak.top() + (vak.height() + fm.ascent() - fm.descent()) / 2;
    if (vak != rect)
        p.drawText(vak, Qt::AlignCenter, tekst);
    else if (col == 0)
        p.drawText(QPoint(vak.left() + 5, y), tekst);
    else
        p.drawText(QPoint(vak.right() - 5 - fm.horizontalAdvance(tekst), y), tekst);
    // Heading cells get a raised edge; the grey lines lie one pixel inside, as the outermost
    // pixels are drawn over by the black lines below.
    if (vast) {
        p.setPen(Qt::white);
        p.drawLine(vak.topLeft(), vak.topRight());
        p.drawLine(vak.topLeft(), vak.bottomLeft());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(vak.bottomLeft() - QPoint(0, 1), vak.bottomRight() - QPoint(1, 1));
        p.drawLine(vak.topRight() - QPoint(1, 0), vak.bottomRight() - QPoint(1, 1));
    }
    p.setPen(vast ? QColor(Qt::black) : QColor(192, 192, 192));
    p.drawLine(vak.topRight(), vak.bottomRight());
    p.drawLine(vak.bottomLeft(), vak.bottomRight());
}

// A bestemming outside 0 to 3 sends nothing. metomschrijving and uitvoervlag matter for 1 and 2
// alone, where the text-output window is used.
void Tbesstaform::exportuitvoer(std::int32_t bestemming, bool metomschrijving, bool uitvoervlag)
{
    std::unique_ptr<ttabel> tabel = besstatexporttabel(rooster());
    if (bestemming == 0) {
        // Asks the profile first and says "Printing not allowed" when it forbids printing.
        tabel->afdrukken();
    } else if (bestemming == 1 || bestemming == 2) {
        // Has to come before tabel->regels is read below.
        tabel->naartekst();
        if (!printselform)
            printselform = new Tprintselform;
        QStringList& regels = printselform->Memo1.Lines;
        regels.clear();
        regels << (huidigesetup ? huidigesetup->geefcaption() : QString());
        const QString omschrijving = metomschrijving && huidigevariabele ? huidigevariabele->geefomschrijving()
                                                                         : QString();
        if (!omschrijving.isEmpty())
            regels << huidigevariabele->naam + QChar('\t') + omschrijving;
        regels << QString();
        regels << tabel->regels;
        uitvoernaar = bestemming;
        printselform->doit(uitvoervlag);
    } else if (bestemming == 3) {
        tabel->naarword();
    }
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are skipped so that the window keeps the place the user gave it.
void Tbesstaform::showEvent(QShowEvent* e)
{
    Tweergaveform::showEvent(e);
    if (e->spontaneous())
        return;
    // It opens centred on the screen; a docked view stays where its host put it.
    if (isWindow())
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    FormActivate();
}

void Tbesstaform::resizeEvent(QResizeEvent* e)
{
    Tweergaveform::resizeEvent(e);
    DrawGrid1->viewport()->update();
}

// Applies the settings, then lays out. An option that is off is hidden and unticked, which takes
// its row out of the grid; when it is switched on later its box returns, still unticked.
void Tbesstaform::FormActivate()
{
    const std::pair<int, std::pair<QCheckBox*, QAction*>> regels[] = {
        {sw::selbol_mediaan, {CheckBox3, Mediaan1}},     {sw::selbol_modus, {CheckBox4, Modus1}},
        {sw::selbol_kwartiel, {CheckBox2, Kwartielen1}}, {sw::selbol_sd, {CheckBox1, Standaarddeviatie1}},
        {sw::selbol_variantie, {CheckBox5, nullptr}},
    };
    for (const auto& [s, paar] : regels) {
        const bool aan = schakelaar(s);
        paar.first->setVisible(aan);
        if (paar.second)
            paar.second->setVisible(aan);
        if (!aan)
            paar.first->setChecked(false);
    }
    prepareform();
}

// The options choose rows from statistics that maakuitvoer has already computed, so a new layout
// is enough.
void Tbesstaform::optieClick()
{
    prepareform();
}

// The box is editable, so this runs while the user types: on the way to 0.99 the text 0.9 is a
// valid level and is applied, while 0 is ignored. The decimal sign is a point whatever the
// system's language.
void Tbesstaform::ComboBox1Change(const QString& tekst)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(tekst.trimmed(), &ok);
    // Only a level inside (0, 1) has a t quantile; anything else keeps the one in force.
    if (!ok || !(x > 0 && x < 1))
        return;
    betrouwbaarheidsniveau = x;
    niveautekst = tekst.trimmed();
    // The level affects the intervals alone, so they are redone in place, under the same condition
    // as in maakuitvoer, without going through the data again.
    for (int i = 0; i < groepen.Count(); ++i) {
        tbesstat& r = groepen[i];
        if (r.sdsteekproef != ongedefinieerd && r.aantal > 1)
            r.betrouwbaarheidsinterval(betrouwbaarheidsniveau);
    }
    prepareform();
}

// rooster reads RadioEerste while the cells are painted, so a repaint is enough to swap outer and
// inner division.
void Tbesstaform::LMDRadioGroup1Change()
{
    DrawGrid1->viewport()->update();
}

void Tbesstaform::Button1Click()
{
    if (!kiesvariabelen({QStringLiteral("Descriptive statistics"), numeriekesoorten, 1, true, false}))
        return;
    maakuitvoer();
    prepareform();
}

void Tbesstaform::Button2Click()
{
    if (!splitsenopvariabele(false))
        return;
    maakuitvoer();
    prepareform();
    // prepareform sets the plain title, so the one with the data set's caption has to come after
    // it.
    if (huidigesetup)
        setWindowTitle(QStringLiteral("Descriptive statistics | ") + huidigesetup->geefcaption());
}

// The chooser leaves its result in uitvoernaar; cancelling exports nothing.
void Tbesstaform::BitBtn4Click()
{
    Tprintselform kiezer(this);
    if (kiezer.exec() != mrOk)
        return;
    exportuitvoer(uitvoernaar, false, true);
}

void Tbesstaform::BitBtn1Click()
{
    exportuitvoer(3, false, true);
}

void Tbesstaform::BitBtn2Click()
{
    if (!huidigesetup || !gesplitstactief(*huidigesetup) || !huidigevariabele)
        return;
    auto* venster = new Tstatplotform(this);
    dataplot = venster;
    besstatgemiddelden(venster->Chart1->chart(), rooster(), huidigevariabele->naam,
                       huidigevariabele->geefomschrijving());
    venster->exec();
    // The form is its parent, so without this the closed window would stay in memory until the
    // form goes. The QPointer dataplot becomes null here.
    delete venster;
}

// An empty choice returns mrNone without making a window. With a division the first variable alone
// is used; without one huidigevariabele is left open, and maakuitvoer fills it with the first of
// the list.
int startbesstats(toverdracht& o)
{
    if (o.variabelen.empty())
        return mrNone;
    auto venster = std::make_unique<Tbesstaform>();
    if (o.gesplitst) {
        venster->huidigevariabele = o.variabelen.front();
        venster->variabelen = {o.variabelen.front()};
    } else {
        venster->variabelen = o.variabelen;
    }
    venster->maakuitvoer();
    if (!o.knopcaption.isEmpty())
        venster->Button1->setText(o.knopcaption);
    venster->prepareform();
    venster->verbergonderdelen(o.verbergen);
    return venster->exec();
}

} // namespace pm
