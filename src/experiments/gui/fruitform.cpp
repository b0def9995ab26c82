/*
 * Runs a fruit machine in two windows that share one machine object: the designer edits its
 * rollers and prizes by reference, the play window plays it. In the play window the frame's step
 * calls volgendestap(), which moves the lever by Timer2 or, at speed 2, goes straight to gooien().
 * There the stops are drawn, the outcome is booked in run, and tables, labels and clock are
 * refreshed; a prize then starts the flashing of Timer3. The timers only change hoek, showteller
 * and flitsgroen, and the event filter turns these into a picture.
 */
#include "experiments/gui/fruitform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/format.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/vars.h"
#include "games/simvensters.h"
#include "platform/random.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

const QColor bannergroen(38, 236, 179);

// The reels grid takes digits only; Backspace and Enter reach the editor as usual.
class tcijferdelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The pattern also matches an empty text, so a cell can be cleared while typing;
    // zetstoptekst() then judges what was entered. The validator is a child of the editor and goes
    // with it.
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(ouder, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        return w;
    }
};

// The wins column stays white with black text, also in the row of the last prize won.
class twinstdelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The option is const, so the selected state is removed from a copy. The cell then falls back
    // on the white and black that haaltabellen() gives its item.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyleOptionViewItem v(o);
        v.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(p, v, i);
    }
};

// Makes a cell the user cannot edit, for names, totals and pictures in grids that otherwise accept
// input.
QTableWidgetItem* vastecel(const QString& tekst, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* c = new QTableWidgetItem(tekst);
    c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    c->setTextAlignment(a);
    return c;
}

// A prize may have a null symbol for a roller; it is shown as dashes.
QString symboolnaam(const tschijf* s)
{
    return s ? s->naam : QStringLiteral("---");
}

} // namespace

// Paints a disc of 45 by 45 pixels with a letter on a white image of 55 by 64. The name must match
// exactly, capitals included; an unknown name gives the plain white image and no error.
QImage fruitplaatje(const QString& naam)
{
    struct tplaatje {
        const char* naam;
        QColor kleur;
        const char* teken;
    };
    static const tplaatje plaatjes[] = {{"ZEVEN", QColor(230, 190, 40), "7"}, {"BAR", QColor(40, 40, 40), "BAR"},
                                        {"SINAS", QColor(255, 140, 0), "O"},  {"KERS", QColor(200, 0, 30), "C"},
                                        {"BEL", QColor(240, 220, 0), "B"},    {"PRUIM", QColor(120, 40, 140), "P"},
                                        {"MELOEN", QColor(60, 170, 60), "M"}};
    QImage b(55, 64, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    for (const tplaatje& t : plaatjes) {
        if (naam != QLatin1String(t.naam))
            continue;
        p.setBrush(t.kleur);
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QRect(5, 9, 45, 45));
        QFont f = p.font();
        f.setBold(true);
        // The three letters of BAR need the smaller size to fit in the disc; the single characters
        // get 24 pixels.
        f.setPixelSize(qstrlen(t.teken) > 1 ? 14 : 24);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(5, 9, 45, 45), Qt::AlignCenter, QString::fromLatin1(t.teken));
    }
    return b;
}

// ---- designer ----

Tfruitform::Tfruitform(tfruitmachine& m, QWidget* parent) : QDialog(parent), machine(m)
{
    setObjectName(QStringLiteral("Tfruitform"));
    setWindowTitle(QStringLiteral(" One armed bandit  ZOZ OVORIR"));
    resize(652, 487);
    auto* l = new QGridLayout(this);
    auto vet = [this](const QString& t) {
        auto* k = new QLabel(t, this);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
        return k;
    };
    l->addWidget(vet(QStringLiteral("Settings")), 0, 0);
    l->addWidget(vet(QStringLiteral("The rollers")), 1, 0);
    l->addWidget(vet(QStringLiteral("The prices")), 0, 1);

    // One row per symbol and a last row for the totals. Column 0 holds the name, columns 1 to 3
    // the rollers and column 4 the picture.
    DrawGrid1 = new QTableWidget(fruitsymbolen + 1, 5, this);
    DrawGrid1->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Roll 1"), QStringLiteral("Roll 2"), QStringLiteral("Roll 3"), QString()});
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table does not take ownership of a delegate, so the delegate is given the table as its
    // parent.
    DrawGrid1->setItemDelegate(new tcijferdelegate(DrawGrid1));
    DrawGrid1->setMinimumHeight(9 * 20 + 10);
    // The symbol names take what they need; the counts share the rest, so every column stays in view.
    DrawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DrawGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    l->addWidget(DrawGrid1, 2, 0);

    auto* inzet = new QHBoxLayout;
    inzet->addWidget(new QLabel(QStringLiteral("Stake"), this));
    inzet->addWidget(new QLabel(QStringLiteral("1 Euro per play"), this));
    l->addLayout(inzet, 3, 0);
    auto* perc = new QHBoxLayout;
    perc->addWidget(new QLabel(QStringLiteral("Percentage pay out"), this));
    percentagelabel = new QLabel(this);
    perc->addWidget(percentagelabel);
    l->addLayout(perc, 4, 0);

    DrawGrid2 = new QTableWidget(fruitprijzen, 4, this);
    DrawGrid2->setHorizontalHeaderLabels(
        {QStringLiteral("Roll 1"), QStringLiteral("Roll 2"), QStringLiteral("Roll 3"), QStringLiteral("Price")});
    DrawGrid2->verticalHeader()->hide();
    DrawGrid2->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    l->addWidget(DrawGrid2, 1, 1, 6, 1);

    auto* knoppen = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setToolTip(QStringLiteral("Help"));
    auto* sluit = new QPushButton(QStringLiteral("\u2714"), this);
    sluit->setToolTip(QStringLiteral("Close"));
    knoppen->addWidget(help);
    knoppen->addWidget(sluit);
    knoppen->addStretch();
    l->addLayout(knoppen, 6, 0);
    connect(sluit, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, [] { toonhulp(520); });

    // This first fill comes before the connections, so it cannot trigger a commit. Later fills
    // rely on vullen_ for that.
    vulgrids();
    connect(DrawGrid1, &QTableWidget::cellChanged, this, [this](int r, int k) {
        if (!vullen_ && DrawGrid1->item(r, k))
            commitrol(r, k, DrawGrid1->item(r, k)->text());
    });
    connect(DrawGrid2, &QTableWidget::cellChanged, this, [this](int r, int k) {
        // Only the price in column 3 can be edited; the symbols beside it are fixed cells.
        if (!vullen_ && k == 3 && DrawGrid2->item(r, k))
            commitprijs(r, DrawGrid2->item(r, k)->text());
    });
    docalculations();
}

// Rebuilds both grids from the machine. Each setItem() deletes the old item and emits cellChanged,
// so vullen_ is on for the whole fill; without it every cell would be committed as if typed, and
// each commit would fill the grids again.
void Tfruitform::vulgrids()
{
    vullen_ = true;
    for (int s = 0; s < fruitsymbolen; ++s) {
        const tschijf& sch = *machine.schijven[static_cast<std::size_t>(s)];
        DrawGrid1->setItem(s, 0, vastecel(sch.naam));
        for (int r = 0; r < 3; ++r) {
            auto* c = new QTableWidgetItem(QString::number(sch.stop[static_cast<std::size_t>(r)]));
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DrawGrid1->setItem(s, r + 1, c);
        }
        auto* beeld = vastecel(QString());
        beeld->setData(Qt::DecorationRole, QPixmap::fromImage(sch.plaatje.scaled(18, 18)));
        DrawGrid1->setItem(s, 4, beeld);
    }
    DrawGrid1->setItem(fruitsymbolen, 0, vastecel(QStringLiteral("Total")));
    for (int r = 0; r < 3; ++r)
        DrawGrid1->setItem(
            fruitsymbolen, r + 1,
            vastecel(QString::number(machine.totaal[static_cast<std::size_t>(r)]), Qt::AlignRight | Qt::AlignVCenter));
    DrawGrid1->setItem(fruitsymbolen, 4, vastecel(QString()));
    for (int j = 0; j < fruitprijzen; ++j) {
        const tprijs& p = *machine.prijzen[static_cast<std::size_t>(j)];
        for (int r = 0; r < 3; ++r)
            DrawGrid2->setItem(j, r, vastecel(symboolnaam(p.symbolen[static_cast<std::size_t>(r)])));
        auto* c = new QTableWidgetItem(QString::number(p.bedrag));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DrawGrid2->setItem(j, 3, c);
    }
    vullen_ = false;
}

void Tfruitform::docalculations()
{
    // The prefix is needed: inside this class the plain name finds the member function, which
    // would then call itself without end.
    pm::docalculations(machine);
    percentagelabel->setText(fruitpercentage(machine));
}

// Takes the text typed in a roller cell to the machine. The check drops the name and picture
// columns and the totals row, and grid column 3 becomes roller 2.
void Tfruitform::commitrol(int rij, int kolom, const QString& tekst)
{
    if (rij < 0 || rij >= fruitsymbolen || kolom < 1 || kolom > 3)
        return;
    const QString fout = zetstoptekst(machine, rij, kolom - 1, tekst);
    // An error is reported, but the refill below runs all the same, so the cell ends up showing
    // what the machine holds and not what was typed.
    if (!fout.isEmpty())
        melding(fout, QString(), mtWarning);
    // Calculated before the refill, so that the grid is filled from figures that include the
    // change.
    docalculations();
    vulgrids();
}

// Works like commitrol() for the amount of one prize, with the same refill after an error. This
// grid has no digit filter, so zetbedragtekst() gets whatever was typed.
void Tfruitform::commitprijs(int rij, const QString& tekst)
{
    if (rij < 0 || rij >= fruitprijzen)
        return;
    const QString fout = zetbedragtekst(machine, rij, tekst);
    if (!fout.isEmpty())
        melding(fout, QString(), mtWarning);
    docalculations();
    vulgrids();
}

void Tfruitform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    docalculations();
}

// ---- play window ----

Tspeelfruitform::Tspeelfruitform(QWidget* parent) : tsimframe(simvenster("Tspeelfruitform"), parent)
{
    setObjectName(QStringLiteral("Tspeelfruitform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1200, 760);
    // The machine must be built before its symbols can get a picture. Pictures are matched by
    // position: symbol s gets the name at index s of fruitplaatjesnamen().
    maakfruitmachine(machine);
    for (std::size_t s = 0; s < machine.schijven.size(); ++s)
        machine.schijven[s]->plaatje = fruitplaatje(fruitplaatjesnamen()[s]);
    pm::docalculations(machine);

    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Play with the one armed bandit ZOZ OVORIR"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    auto* boven = new QWidget(hoofdpaneel);
    boven->setFixedHeight(112);
    auto* bl = new QHBoxLayout(boven);
    auto* instellingen = new QGroupBox(QStringLiteral("Settings"), boven);
    auto* il = new QGridLayout(instellingen);
    il->addWidget(new QLabel(QStringLiteral("Number of plays per hour"), instellingen), 0, 0);
    LMDSpinEdit1 = new QSpinBox(instellingen);
    // 0 plays per hour would divide the hour and the clock by zero.
    LMDSpinEdit1->setRange(1, 10000);
    LMDSpinEdit1->setSingleStep(10);
    LMDSpinEdit1->setValue(600);
    il->addWidget(LMDSpinEdit1, 0, 1);
    BitBtn1 = new QPushButton(QStringLiteral("Rollers and prices"), instellingen);
    il->addWidget(BitBtn1, 1, 0, 1, 2);
    bl->addWidget(instellingen);
    PaintBox4 = new QWidget(boven);
    PaintBox4->setFixedSize(115, 98);
    PaintBox4->installEventFilter(this);
    bl->addWidget(PaintBox4);
    bl->addStretch();
    statistiek = new QGroupBox(QStringLiteral("Data analysis"), boven);
    statistiek->setAutoFillBackground(true);
    QPalette sp = statistiek->palette();
    sp.setColor(QPalette::Window, QColor(253, 254, 231));
    statistiek->setPalette(sp);
    auto* sl = new QGridLayout(statistiek);
    sl->setVerticalSpacing(0);
    auto* kop = new QLabel(QStringLiteral("Percentage pay out"), statistiek);
    QFont kf = kop->font();
    kf.setBold(true);
    kop->setFont(kf);
    sl->addWidget(new QLabel(QStringLiteral("Total pay-out"), statistiek), 0, 0);
    uitgekeerdlabel = new QLabel(statistiek);
    sl->addWidget(uitgekeerdlabel, 0, 1);
    resultaatlabel = new QLabel(statistiek);
    sl->addWidget(resultaatlabel, 1, 0);
    resultaatbedraglabel = new QLabel(statistiek);
    sl->addWidget(resultaatbedraglabel, 1, 1);
    sl->addWidget(kop, 0, 2, 1, 2);
    sl->addWidget(new QLabel(QStringLiteral("Expected percentage"), statistiek), 1, 2);
    verwachtlabel = new QLabel(statistiek);
    sl->addWidget(verwachtlabel, 1, 3);
    sl->addWidget(new QLabel(QStringLiteral("Observed percentage"), statistiek), 2, 2);
    waargenomenlabel = new QLabel(statistiek);
    sl->addWidget(waargenomenlabel, 2, 3);
    sl->addWidget(new QLabel(QStringLiteral("Cost per hour play"), statistiek), 2, 0);
    kostenlabel = new QLabel(statistiek);
    sl->addWidget(kostenlabel, 2, 1);
    // Room for the figures from the start: the box must not wait for a relayout to show them whole.
    const int cijferbreedte = statistiek->fontMetrics().horizontalAdvance(QStringLiteral("00000000.00%"));
    // All five figure labels get the width of a long sample figure, so growing amounts do not
    // shift the layout.
    for (QLabel* w : {uitgekeerdlabel, resultaatbedraglabel, kostenlabel, verwachtlabel, waargenomenlabel})
        w->setMinimumWidth(cijferbreedte);
    bl->addWidget(statistiek);
    hoofd->addWidget(boven, 1, 0, 1, 2);

    PaintBox1 = new QWidget(hoofdpaneel);
    PaintBox1->setMinimumSize(245, 300);
    PaintBox1->installEventFilter(this);
    hoofd->addWidget(PaintBox1, 2, 0);
    auto* rechts = new QWidget(hoofdpaneel);
    rechts->setFixedWidth(331);
    auto* rl = new QVBoxLayout(rechts);
    DrawGrid2 = new QTableWidget(fruitprijzen, 5, rechts);
    DrawGrid2->setHorizontalHeaderLabels({QStringLiteral("Numbers"), QStringLiteral("Roll 1"), QStringLiteral("Roll 2"),
                                          QStringLiteral("Roll 3"), QStringLiteral("Price")});
    DrawGrid2->verticalHeader()->hide();
    DrawGrid2->verticalHeader()->setDefaultSectionSize(18);
    DrawGrid2->horizontalHeader()->setDefaultSectionSize(62);
    // Only the column with the win counts gets this delegate; the rest of the row shows the
    // selection when a prize is won.
    DrawGrid2->setItemDelegateForColumn(0, new twinstdelegate(DrawGrid2));
    DrawGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setFixedHeight(386);
    rl->addWidget(DrawGrid2);
    auto* uren = new QGroupBox(QStringLiteral("Cost of each hour of play"), rechts);
    auto* ul = new QVBoxLayout(uren);
    DrawGrid1 = new QTableWidget(0, 2, uren);
    DrawGrid1->setHorizontalHeaderLabels({QStringLiteral("Hour"), QStringLiteral("Costs")});
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->setColumnWidth(0, 64);
    DrawGrid1->setColumnWidth(1, 149);
    DrawGrid1->verticalHeader()->setMinimumSectionSize(18);
    DrawGrid1->verticalHeader()->setDefaultSectionSize(18);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ul->addWidget(DrawGrid1);
    rl->addWidget(uren);
    hoofd->addWidget(rechts, 2, 1);
    hoofd->setRowStretch(2, 1);
    hoofd->setColumnStretch(0, 1);

    // Timer2 moves the lever, Timer3 flashes the roller windows after a prize. Both stay idle
    // until a play starts them.
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    connect(Timer2, &QTimer::timeout, this, &Tspeelfruitform::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &Tspeelfruitform::Timer3Timer);
    // The field is disabled during a run, so the rate stays the same from Begin to Stop.
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { spelenperuur = v; });
    connect(BitBtn1, &QPushButton::clicked, this, &Tspeelfruitform::BitBtn1Click);

    // The run controls in the middle of the window, the tool strip at its right edge.
    auto* strip = static_cast<QHBoxLayout*>(werkbalk->layout());
    // takeAt() hands the last item of the strip over to the caller, hence the delete. A stretch
    // before the output button takes its place and pushes the tools to the right.
    delete strip->takeAt(strip->count() - 1);
    strip->insertStretch(strip->indexOf(uitvoerbutton), 1);
    // The strip owns this spacer; the pointer is kept so that centreerlooppaneel() can change its
    // width.
    looplinks_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    strip->insertItem(0, looplinks_);

    uitvoerbitmap = QImage(PaintBox4->size(), QImage::Format_RGB32);
    zeturenrijen(6);
    tekenklok();
    haaltabellen();
}

Tspeelfruitform::~Tspeelfruitform() = default;

// Empties the hour costs to six zeros before the ordinary preparation, which leaves them alone.
void Tspeelfruitform::eersteprepareform()
{
    run.kostenperuur.assign(6, 0.0L);
    zeturenrijen(6);
    prepareform();
}

// The number passed in counts the heading as a row, so 7 gives six rows of hours; 0 gives none
// instead of a negative count.
void Tspeelfruitform::zeturenrijen(int rijen)
{
    DrawGrid1->setRowCount(std::max(rijen - 1, 0));
}

// Puts the run buttons in the middle of the window by widening the spacer to their left. In a
// window 1200 wide with buttons over 240 pixels and a left margin of 9 the spacer becomes (1200 -
// 240) / 2 - 9 = 471. In a window narrower than the buttons it becomes 0.
void Tspeelfruitform::centreerlooppaneel()
{
    auto* strip = werkbalk->layout();
    // Brings the button positions up to date before they are measured.
    strip->activate();
    // QRect::right() is the last pixel inside the button, so 1 is added to get the full width.
    const int paneel = Stopbutton->geometry().right() + 1 - Startbutton->x();
    const int links = std::max((width() - paneel) / 2 - strip->contentsMargins().left(), 0);
    // An unchanged width skips the second layout pass. After changeSize() the layout has to be
    // invalidated, or it keeps using the old size.
    if (looplinks_->sizeHint().width() != links) {
        looplinks_->changeSize(links, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        strip->invalidate();
        strip->activate();
    }
}

void Tspeelfruitform::pasprijskolommenaan()
{
    // Each column as wide as its widest text with 5 pixels on either side, so that no name is cut.
    const QFontMetrics cel(DrawGrid2->font());
    const QFontMetrics kop(DrawGrid2->horizontalHeader()->font());
    for (int k = 0; k < DrawGrid2->columnCount(); ++k) {
        int breed = kop.horizontalAdvance(DrawGrid2->horizontalHeaderItem(k)->text());
        for (int r = 0; r < DrawGrid2->rowCount(); ++r)
            if (const QTableWidgetItem* i = DrawGrid2->item(r, k))
                breed = std::max(breed, cel.horizontalAdvance(i->text()));
        // A widest text of 50 pixels gives a column of 60.
        DrawGrid2->setColumnWidth(k, breed + 2 * 5);
    }
}

void Tspeelfruitform::prepareform()
{
    // Activation and resizing keep the run's statistics, the hour table included: only Begin
    // and the launcher's first call empty it.
    prepareframe();
    schrijflabels();
    centreerlooppaneel();
    haaltabellen();
    hoek = 10;
    PaintBox1->update();
}

void Tspeelfruitform::FormActivate()
{
    zetwachttellen();
    prepareform();
    // schrijflabels() does not touch this label, so it is written here and after the designer
    // closes. An expectation of 0.92 reads " 92.00 %".
    verwachtlabel->setText(format(QStringLiteral(" %.2f"), {machine.verwacht * 100}) + QStringLiteral(" %"));
    schrijflabels();
}

void Tspeelfruitform::changeEvent(QEvent* event)
{
    tsimframe::changeEvent(event);
    // Losing activation sends the same event, and then nothing should be prepared.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tspeelfruitform::resizeEvent(QResizeEvent* event)
{
    tsimframe::resizeEvent(event);
    prepareform();
}

// The machine and the rate may not change during a run, so both controls are switched together by
// Begin and Stop.
void Tspeelfruitform::instellingenaan(bool aan)
{
    LMDSpinEdit1->setEnabled(aan);
    BitBtn1->setEnabled(aan);
}

// Starts from an empty run with the lever at rest. Timers left from an earlier run are stopped
// first, so that an old swing or flash cannot go on into the new one.
bool Tspeelfruitform::startsimuleren()
{
    run.begin(machine);
    hoek = 0;
    showteller = 0;
    flitsgroen = false;
    instellingenaan(false);
    Timer2->stop();
    Timer3->stop();
    // Read again from the field, so the booking of hours starts with the rate that is shown.
    spelenperuur = LMDSpinEdit1->value();
    // The rows first, so that every row shows the new run's empty hours.
    zeturenrijen(7);
    haaltabellen();
    schrijflabels();
    return true;
}

// Cuts off a swing or a flash halfway. With Timer2 stopped gooien() is not reached, so an
// unfinished pull is not booked; the statistics in run stay as they are.
void Tspeelfruitform::stopsimuleren()
{
    instellingenaan(true);
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    flitsgroen = false;
    showteller = 0;
    hoek = 0;
    PaintBox1->update();
}

// At speed 2 the play is done at once. Otherwise this only starts the lever and returns, and the
// play follows from Timer2Timer() when the swing is over.
void Tspeelfruitform::volgendestap(bool)
{
    if (stand.snelheid == 2) {
        gooien();
        return;
    }
    Timer2->start(stand.snelheid == 0 ? 25 : 10);
}

// Moves the lever 3 further per tick. From 0 that makes 3, 6 and so on up to 27; the tenth tick
// reaches 30, puts the lever back and plays. A swing thus takes about 250 ms at Step and 100 ms at
// speed 1.
void Tspeelfruitform::Timer2Timer()
{
    hoek += 3;
    if (hoek >= 30) {
        hoek = 0;
        // Stopped before the play, otherwise the timer would begin another swing by itself.
        Timer2->stop();
        PaintBox1->update();
        gooien();
        return;
    }
    PaintBox1->update();
}

// Plays once: draws a stop for each roller, lets fruitspel() find symbols and prize, books the
// result and refreshes the display.
void Tspeelfruitform::gooien()
{
    std::array<std::int32_t, 3> x{};
    // Each roller is drawn on its own, with its total number of stops as the limit. A symbol with
    // more stops on a roller therefore turns up more often there.
    for (int r = 0; r < 3; ++r)
        x[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(
            programRandom().below(static_cast<std::uint64_t>(machine.totaal[static_cast<std::size_t>(r)])));
    const tfruituitkomst u = fruitspel(machine, x);
    uitkomst = u;
    // The length is kept from before the booking, because boek() can make the list of hours
    // longer.
    const std::size_t plaatsen = run.kostenperuur.size();
    const int uur = run.boek(machine, u, spelenperuur);
    tekenklok();
    // The prize is an index into the prize table, so 0 is a win and a negative value means no
    // prize.
    gewonnen = u.prijs >= 0;
    haaltabellen();
    // A play without a prize selects nothing, so the row of the last prize stays marked.
    if (gewonnen)
        DrawGrid2->selectRow(u.prijs);
    // A result other than 0 is the number of an hour, counted from 1; hour 3 is marked in row 2.
    // The rows are added first, because a cell in a row that does not exist cannot become current.
    if (uur) {
        if (run.kostenperuur.size() != plaatsen)
            zeturenrijen(static_cast<int>(run.kostenperuur.size()) + 1);
        DrawGrid1->setCurrentCell(uur - 1, 0);
    }
    schrijflabels();
    PaintBox1->update();
    // At speed 2 there is no flashing, as the next play does not wait for a timer of this window.
    if (gewonnen && stand.snelheid != 2) {
        showteller = 0;
        Timer3->start(stand.snelheid == 0 ? 25 : 10);
    }
}

// Flashes for 30 ticks: odd ticks show green, even ticks the symbols. Tick 1 is green, tick 29 is
// the last green one and tick 30 ends it, after about 750 ms at Step or 300 ms at speed 1.
void Tspeelfruitform::Timer3Timer()
{
    ++showteller;
    if (showteller >= 30) {
        Timer3->stop();
        // Back to 0, which tells the event filter to paint nothing over the rollers.
        showteller = 0;
        flitsgroen = false;
    } else {
        flitsgroen = showteller % 2 == 1;
    }
    PaintBox1->update();
}

void Tspeelfruitform::schrijflabels()
{
    const tfruitlabels l = fruitlabels(run, spelenperuur);
    statistiek->setTitle(l.kop);
    uitgekeerdlabel->setText(l.uitgekeerd);
    resultaatlabel->setText(l.resultaat);
    resultaatbedraglabel->setText(l.resultaatbedrag);
    waargenomenlabel->setText(l.waargenomen);
    kostenlabel->setText(l.kosten);
}

// Fills the prize table and the hour table anew from the machine and the run. Each setItem()
// replaces the old item and deletes it, so no pointer to an item may be kept across a call.
void Tspeelfruitform::haaltabellen()
{
    for (int j = 0; j < fruitprijzen; ++j) {
        const tprijs& p = *machine.prijzen[static_cast<std::size_t>(j)];
        auto* n = new QTableWidgetItem(QString::number(p.winsten));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        n->setBackground(Qt::white);
        n->setForeground(Qt::black);
        DrawGrid2->setItem(j, 0, n);
        for (int r = 0; r < 3; ++r)
            DrawGrid2->setItem(j, r + 1, new QTableWidgetItem(symboolnaam(p.symbolen[static_cast<std::size_t>(r)])));
        auto* b = new QTableWidgetItem(QString::number(p.bedrag));
        b->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DrawGrid2->setItem(j, 4, b);
    }
    // Comes after the texts are in place, since the widths are measured from them.
    pasprijskolommenaan();
    // The hour table and the list of costs can differ in length; with 5 rows and 6 hours only the
    // first 5 are filled, and nothing is read past the end of either.
    const int rijen = std::min(DrawGrid1->rowCount(), static_cast<int>(run.kostenperuur.size()));
    for (int k = 0; k < rijen; ++k) {
        DrawGrid1->setItem(k, 0, new QTableWidgetItem(QString::number(k + 1)));
        auto* c = new QTableWidgetItem(format(QStringLiteral("%.2f"), {run.kostenperuur[static_cast<std::size_t>(k)]}));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DrawGrid1->setItem(k, 1, c);
    }
}

// The designer works on this window's own machine and not on a copy, so it stays closed while a
// run is busy. Afterwards the expectation and the prize table are brought up to date with whatever
// was changed.
void Tspeelfruitform::BitBtn1Click()
{
    if (stand.bezig)
        return;
    Tfruitform designer(machine, this);
    toonmodaal(designer);
    pm::docalculations(machine);
    verwachtlabel->setText(fruitpercentage(machine));
    haaltabellen();
}

// Draws the whole machine into machinebeeld with the lever at angle a. The numbers are design
// coordinates that f converts to pixels, so the drawing scales with PaintBox1. Later shapes cover
// earlier ones, so the order of drawing matters.
void Tspeelfruitform::tekenfruit(double a)
{
    const QSize maat = PaintBox1->size();
    if (machinebeeld.size() != maat)
        machinebeeld = QImage(maat, QImage::Format_RGB32);
    machinebeeld.fill(Qt::white);
    const tfruitschaal f = fruitschaal(maat.width(), maat.height());
    QPainter p(&machinebeeld);
    p.setBrush(Qt::white);
    auto pen = [&p](const QColor& c) { p.setPen(QPen(c, 3)); };
    auto veelhoek = [&](std::initializer_list<QPointF> punten) {
        QPolygon poly;
        for (const QPointF& q : punten)
            poly << f.punt(q.x(), q.y());
        p.drawPolygon(poly);
    };
    QFont font = p.font();
    font.setBold(true);
    int grootte = 12;
    font.setPointSize(grootte);
    // Looks for the largest bold font whose line is lower than 20 design units less 2 pixels. The
    // loop stops at the first size that reaches this height, and one point is taken off again. At
    // a scale of 1 the limit is 18 pixels. The cap of 400 points keeps the loop finite.
    while (QFontMetrics(font).height() < 20 * f.s - 2 && grootte < 400)
        font.setPointSize(++grootte);
    font.setPointSize(std::max(1, grootte - 1));
    p.setFont(font);
    const int teksthoogte = QFontMetrics(font).height();
    // Centres a text on design coordinate x, with y in pixels for its top. The black copy goes
    // first, one pixel to the right and down, so that the green one lies over it as on a shadow.
    auto schaduwtekst = [&](double x, int y, const QString& t) {
        const int b = QFontMetrics(font).horizontalAdvance(t);
        const int links = f.punt(x, 0).x() - b / 2;
        p.setPen(Qt::black);
        p.drawText(links + 1, y + 1 + QFontMetrics(font).ascent(), t);
        p.setPen(bannergroen);
        p.drawText(links, y + QFontMetrics(font).ascent(), t);
    };

    pen(Qt::black);
    veelhoek({{5, 20}, {225, 20}, {210, 35}, {20, 35}});
    pen(Qt::blue);
    p.drawRect(f.rechthoek(20, 35, 210, 275));
    const int kasttop = f.punt(0, 35).y();
    const int bannertop = f.punt(0, 60).y();
    // Divides the space between cabinet top and banner in three. With the top at 70 and the banner
    // at 130 the two bars come at 90 and 110.
    for (int i = 1; i <= 2; ++i) {
        const int y = kasttop + (bannertop - kasttop) * i / 3;
        p.drawRect(QRect(QPoint(f.punt(25, 0).x(), y), QPoint(f.punt(205, 0).x(), y + 2)));
    }
    p.drawRect(f.rechthoek(30, 60, 200, 81));
    schaduwtekst(115, f.punt(0, 60).y() + 2, QStringLiteral("$ Jackpot $"));
    pen(Qt::red);
    p.drawRect(f.rechthoek(30, 100, 200, 220));
    schaduwtekst(115, f.punt(0, 100).y() + 7, QStringLiteral("You could be the"));
    // One text height lower than the line above, so the two lines do not overlap at any font size.
    schaduwtekst(115, f.punt(0, 100).y() + 7 + teksthoogte, QStringLiteral("next winner !!"));
    pen(Qt::gray);
    p.setBrush(bannergroen);
    p.drawRect(f.rechthoek(30, 227.86, 200, 245));
    pen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(f.rechthoek(100, 256, 130, 264));
    p.setBrush(Qt::white);
    veelhoek({{20, 275}, {210, 275}, {220, 290}, {10, 290}});
    const auto vensters = fruitrolvensters();
    for (int i = 0; i < 3; ++i) {
        const auto& v = vensters[static_cast<std::size_t>(i)];
        // Kept in a member, because the event filter paints the flashing over these same
        // rectangles.
        rolvensters[static_cast<std::size_t>(i)] = f.rechthoek(v[0], v[1], v[2], v[3]);
        p.drawRect(rolvensters[static_cast<std::size_t>(i)]);
    }
    p.drawEllipse(f.rechthoek(67.5, 275, 162.5, 285));
    p.setBrush(Qt::black);
    const tfruithefboom h = fruithefboom(a);
    veelhoek({{210, 116}, {237, 116}, h.rechtsboven, h.linksboven, {229, 100}, {210, 100}});
    p.drawEllipse(f.rechthoek(h.balx, h.baly, h.balx + 16, h.baly + 16));
    p.setBrush(Qt::white);
    // There is no outcome before the first play, and then the roller windows stay white.
    if (uitkomst)
        for (int i = 0; i < 3; ++i)
            p.drawImage(
                rolvensters[static_cast<std::size_t>(i)],
                machine.schijven[static_cast<std::size_t>(uitkomst->symbool[static_cast<std::size_t>(i)])]->plaatje);
}

void Tspeelfruitform::tekenklok()
{
    // Redraws the image and then asks for a paint. The paint handler calls tekenklokbeeld()
    // directly, because an update() from there would queue a new paint after every paint.
    tekenklokbeeld();
    PaintBox4->update();
}

void Tspeelfruitform::tekenklokbeeld()
{
    if (uitvoerbitmap.size() != PaintBox4->size())
        uitvoerbitmap = QImage(PaintBox4->size(), QImage::Format_RGB32);
    uitvoerbitmap.fill(palette().color(QPalette::Button));
    // The clock time follows from the plays made and the rate, so both hands move with each booked
    // play.
    const tfruitklok k = fruitklok(uitvoerbitmap.width(), uitvoerbitmap.height(), run.minuten(spelenperuur));
    QPainter p(&uitvoerbitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    for (const QPoint& s : k.stippen)
        p.drawEllipse(QRect(s.x() - 2, s.y() - 2, 4, 4));
    p.setPen(Qt::white);
    p.drawPolygon(k.uurwijzer.data(), 4);
    p.drawPolygon(k.minuutwijzer.data(), 4);
}

bool Tspeelfruitform::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint && object == PaintBox1) {
        // Must come before the flashing, because it sets the roller rectangles for the present
        // size of the box.
        tekenfruit(hoek);
        QPainter p(PaintBox1);
        p.drawImage(0, 0, machinebeeld);
        // The counter is above 0 only during a flash. On green ticks the windows are covered; on
        // the others the symbols are painted again.
        if (showteller > 0)
            for (int i = 0; i < 3; ++i) {
                const QRect& v = rolvensters[static_cast<std::size_t>(i)];
                if (flitsgroen) {
                    p.setPen(QPen(Qt::black, 3));
                    p.setBrush(QColor(0, 255, 0));
                    p.drawRect(v);
                } else if (uitkomst) {
                    p.drawImage(
                        v, machine.schijven[static_cast<std::size_t>(uitkomst->symbool[static_cast<std::size_t>(i)])]
                               ->plaatje);
                }
            }
        return true;
    }
    if (event->type() == QEvent::Paint && object == PaintBox4) {
        // Drawn anew: a rate changed between runs shows the finished run's time at that rate.
        tekenklokbeeld();
        QPainter p(PaintBox4);
        p.drawImage(0, 0, uitvoerbitmap);
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

void Tspeelfruitform::done(int result)
{
    // Closing in the middle of a swing would otherwise let Timer2 finish it and book one more
    // play.
    Timer2->stop();
    Timer3->stop();
    tsimframe::done(result);
}

std::vector<tsimframe::tinfohint> Tspeelfruitform::infohints()
{
    // Each entry gives a text and the widget it goes with, or null when it goes with none in
    // particular. Only the last entry has true in its final field, so an entry added at the end
    // has to take that over.
    return {{QStringLiteral("Design your own one-armed bandit."), BitBtn1, std::nullopt, false},
            {QStringLiteral("Frequency of occurrence of each combination in the simulation."), DrawGrid2, std::nullopt,
             false},
            {QStringLiteral("One armed bandit with three cylinders.") + "\n" +
                 "Choose the symbols on each cylinder, the winning combinations and the value of the prizes.",
             nullptr, std::nullopt, false},
            {QStringLiteral("Results of all of the experiments together."), statistiek, std::nullopt, true}};
}

QWidget* Tspeelfruitform::hoofdfocus()
{
    return DrawGrid2;
}

} // namespace pm
