/*
 * Simulates rain falling at random on a field of cells and tabulates the drops per shower. The
 * spin boxes write their values into model, and volgendestap lets the model make one shower, after
 * which the tables and the field are refreshed. The two tables hold no data: their function models
 * read from model while drawing, so a change in model needs a call of ververs to become visible.
 * The field is drawn in two layers: tekenregen puts the background and grid lines in veld, and
 * tekenstap, called from the paint event, adds the coloured cells and the drops. A change of rows,
 * columns or points clears the last shower, because its cells no longer fit the settings.
 */
#include "experiments/gui/regenform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/functiemodel.h"
#include "core/gui/maakwidget.h"
#include "core/indeling.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "games/munten.h"
#include "games/gui/resultaatviews.h"
#include "games/simvensters.h"
#include "platform/random.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

const QColor veldgroen(0, 210, 105); // the paint box's colour $69D200

// Makes a read-only table on a function model. Both tables come from here and so start with the
// same column width.
QTableView* tabel(QWidget* ouder, const char* naam, tfunctiemodel* m)
{
    auto* t = maak<QTableView>(ouder, naam);
    t->setModel(m);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setDefaultSectionSize(52);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

} // namespace

Tregenform::Tregenform(QWidget* parent) : tsimframe(simvenster("Tregenform"), parent)
{
    setObjectName(QStringLiteral("Tregenform"));
    setWindowTitle(QStringLiteral("Random rain"));
    resize(980, 640);
    auto* hoofd = new QVBoxLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Random rain"));
    hoofd->addWidget(titel);

    auto* boven = new QHBoxLayout;
    auto* instellingen = new QGridLayout;
    // spin points to the member pointer itself, so the loop below can create the spin box and
    // store it in the form.
    struct tinstelling {
        QSpinBox** spin;
        const char* naam;
        const char* tekst;
        int max, waarde;
    };
    // The starting values come from the model, so the boxes and the model agree before any signal
    // is connected.
    const tinstelling rijen[4] = {{&LMDSpinEdit1, "LMDSpinEdit1", "Number of rows", regenmaxrijen, model.rijen},
                                  {&LMDSpinEdit2, "LMDSpinEdit2", "Number of columns", regenmaxrijen, model.kolommen},
                                  {&SpinEdit3, "SpinEdit3", "Number of points", regenmaxdruppels, model.druppels},
                                  {&LMDSpinEdit4, "LMDSpinEdit4", "Number of times", regenmaxkeren, model.keren}};
    // Places two settings per row: i = 3 goes to row 1, with its label in column 2 and its box in
    // column 3. Only the last may be 0; rows and columns start at 1, and the drawing code divides
    // by both.
    for (int i = 0; i < 4; ++i) {
        instellingen->addWidget(new QLabel(QString::fromLatin1(rijen[i].tekst), hoofdpaneel), i / 2, 2 * (i % 2));
        *rijen[i].spin = spin(hoofdpaneel, rijen[i].naam, i == 3 ? 0 : 1, rijen[i].max, rijen[i].waarde);
        instellingen->addWidget(*rijen[i].spin, i / 2, 2 * (i % 2) + 1);
    }
    LMDSpinEdit4->setSingleStep(1000);
    cellenlabel = label(hoofdpaneel, "cellenlabel", QString());
    instellingen->addWidget(cellenlabel, 2, 0, 1, 2);
    boven->addLayout(instellingen);

    auto* kleuren = maak<QGroupBox>(hoofdpaneel, "kleurcellen");
    kleuren->setTitle(QStringLiteral("Colour cells"));
    auto* kl = new QVBoxLayout(kleuren);
    // The order matters: tekenstap uses the number of drops in a cell, capped at 2, as the index
    // into kleurcellen and its colours.
    const char* const kleurnamen[3] = {"empty", "1 point", ">1 point"};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QCheckBox(QString::fromLatin1(kleurnamen[i]), kleuren);
        c->setChecked(i == 0);
        kl->addWidget(c);
        kleurcellen[static_cast<std::size_t>(i)] = c;
        // The colours are chosen during painting, so a repaint is enough and the shower stays the
        // same.
        connect(c, &QCheckBox::toggled, this, [this] { PaintBox1->update(); });
    }
    boven->addWidget(kleuren);

    auto* analyse = maak<QGroupBox>(hoofdpaneel, "analyse");
    analyse->setTitle(QStringLiteral("Analysis"));
    auto* al = new QHBoxLayout(analyse);
    // The index is passed to SpeedButton7Click and cast there to tresultaatview, so this order
    // must match the values of that type.
    const char* const analysen[3] = {"Bar chart", "Frequency-table", "Descriptive statistics"};
    for (int i = 0; i < 3; ++i) {
        auto* k = knop(analyse, "SpeedButton7");
        k->setText(QString::fromLatin1(analysen[i]));
        k->setToolTip(QString::fromLatin1(analysen[i]));
        al->addWidget(k);
        analyseknoppen[static_cast<std::size_t>(i)] = k;
        connect(k, &QToolButton::clicked, this, [this, i] { SpeedButton7Click(i); });
    }
    boven->addWidget(analyse);
    boven->addStretch(1);
    hoofd->addLayout(boven);

    auto* splitter = new QSplitter(hoofdpaneel);
    PaintBox1 = maak<QWidget>(splitter, "PaintBox1");
    PaintBox1->setMinimumSize(300, 300);
    PaintBox1->installEventFilter(this);
    auto* rechts = new QWidget(splitter);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* frequentie = new QHBoxLayout;
    frequentie->addWidget(new QLabel(QStringLiteral("Frequency"), rechts));
    SpeedButton4 = knop(rechts, "SpeedButton4");
    SpeedButton4->setText(QStringLiteral("-"));
    SpeedButton5 = knop(rechts, "SpeedButton5");
    SpeedButton5->setText(QStringLiteral("+"));
    frequentie->addWidget(SpeedButton4);
    frequentie->addWidget(SpeedButton5);
    frequentie->addStretch(1);
    rl->addLayout(frequentie);
    // The showers table and the means row, read at drawing time.
    buien_ = new tfunctiemodel(this);
    buien_->rijen = [this] { return model.aantalbuien(); };
    buien_->kolommen = [this] { return model.tabelkolommen; };
    // Table rows count from 0 and showers from 1, hence r + 1; tabelcel takes the column first.
    // Roles other than text and alignment get an empty QVariant, which leaves them to the view's
    // defaults.
    buien_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.tabelcel(k, r + 1);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    };
    buien_->kop = [this](int s, int rol) -> QVariant {
        return rol == Qt::DisplayRole ? QVariant(model.kop(s)) : QVariant();
    };
    gemiddelden_ = new tfunctiemodel(this);
    // The means are a table of a single row, with as many columns as the table of showers.
    gemiddelden_->rijen = [] { return 1; };
    gemiddelden_->kolommen = [this] { return model.tabelkolommen; };
    gemiddelden_->cel = [this](int, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.gemiddelde(k);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignCenter);
        return {};
    };
    DrawGrid1 = tabel(rechts, "DrawGrid1", buien_);
    DrawGrid2 = tabel(rechts, "DrawGrid2", gemiddelden_);
    DrawGrid2->horizontalHeader()->hide();
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly one row plus the frame above and below: a section of 30 and a frame of 1 would give
    // 32.
    DrawGrid2->setFixedHeight(DrawGrid2->verticalHeader()->defaultSectionSize() + 2 * DrawGrid2->frameWidth());
    rl->addWidget(DrawGrid1, 1);
    rl->addWidget(DrawGrid2);
    splitter->addWidget(PaintBox1);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    hoofd->addWidget(splitter, 1);
    // The repaint lets tekenstap notice the new size and rebuild veld.
    connect(splitter, &QSplitter::splitterMoved, this, [this] { PaintBox1->update(); });
    // The means row scrolls with the table.
    connect(DrawGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, DrawGrid2->horizontalScrollBar(),
            &QScrollBar::setValue);

    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { veldgewijzigd(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { veldgewijzigd(); });
    // The grid lines do not depend on the number of points, so the last shower is cleared and
    // repainted without a call of tekenregen.
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) {
        model.druppels = v;
        model.cellen.clear();
        model.regen.clear();
        PaintBox1->update();
    });
    // startsimuleren leaves this box enabled, so the number of times can still be changed during a
    // run.
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this](int v) { model.keren = v; });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        // The model returns false when the number of columns did not change, and the tables are
        // then left alone.
        if (model.minderkolommen())
            kolomgewijzigd();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (model.meerkolommen())
            kolomgewijzigd();
    });
    // The signals were connected after the boxes got their values, so the label and the field are
    // set up by this explicit call.
    veldgewijzigd();
}

Tregenform::~Tregenform() = default;

void Tregenform::prepareform()
{
    prepareframe();
    kolomgewijzigd();
}

// Takes over the size of the field and discards the last shower before drawing. tekenstap walks
// the cells by the current rows and columns, so old cells must not remain under new dimensions.
void Tregenform::veldgewijzigd()
{
    model.rijen = LMDSpinEdit1->value();
    model.kolommen = LMDSpinEdit2->value();
    cellenlabel->setText(QStringLiteral("Number of cells ") + QString::number(model.rijen * model.kolommen));
    // The last shower's cells belong to the old field.
    model.cellen.clear();
    model.regen.clear();
    tekenregen();
}

void Tregenform::kolomgewijzigd()
{
    buien_->ververs();
    gemiddelden_->ververs();
    // Gives the means the same widths as the columns above them. This follows ververs, because the
    // new columns have to exist before a width can be set.
    for (int c = 0; c < model.tabelkolommen; ++c)
        DrawGrid2->setColumnWidth(c, DrawGrid1->columnWidth(c));
}

bool Tregenform::startsimuleren()
{
    // A change in one of these boxes clears the shower on screen, so they stay locked until
    // stopsimuleren.
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, SpinEdit3})
        s->setEnabled(false);
    zaaiuitklok();
    model.start();
    kolomgewijzigd();
    return true; // the frame then applies the speed and makes the first shower
}

// Unlocks the settings and stops the timer; the table and the last shower remain, so they can
// still be analysed.
void Tregenform::stopsimuleren()
{
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, SpinEdit3})
        s->setEnabled(true);
    Timer1->stop();
}

// Makes one shower and shows it. The bool is not used.
void Tregenform::volgendestap(bool)
{
    model.volgendestap(programRandom());
    buien_->ververs();
    gemiddelden_->ververs();
    // Comes after ververs, since the row of the new shower has to be known to the view before it
    // can be scrolled to.
    DrawGrid1->scrollToBottom();
    PaintBox1->update();
    // Ends the run by the same path as the Stop button.
    if (model.klaar())
        StopbuttonClick();
}

// Rebuilds the fixed layer of the picture: green border, white field and red grid lines. It is
// kept in veld, so a repaint for a new shower does not draw the grid again.
void Tregenform::tekenregen()
{
    const QSize z = PaintBox1->size();
    veld = QImage(z, QImage::Format_RGB32);
    veld.fill(veldgroen);
    QPainter p(&veld);
    // The border is as wide as the text "ww" in the font of this painter; tekenstap must arrive at
    // the same number.
    const int m = p.fontMetrics().horizontalAdvance(QStringLiteral("ww"));
    const int W = z.width() - 2 * m, H = z.height() - 2 * m;
    // A QRect made from two points includes the second one, so the white reaches the last grid
    // lines at m + W and m + H.
    p.fillRect(QRect(QPoint(m, m), QPoint(z.width() - m, z.height() - m)), Qt::white);
    p.setPen(Qt::red);
    // Draws one line more than there are columns. Multiplying before dividing spreads the
    // rounding: with W = 500 and 3 columns the lines fall at 0, 166, 333 and 500, so the last one
    // lands exactly on the edge.
    for (int i = 0; i <= model.kolommen; ++i)
        p.drawLine(i * W / model.kolommen + m, m, i * W / model.kolommen + m, m + H);
    for (int j = 0; j <= model.rijen; ++j)
        p.drawLine(m, j * H / model.rijen + m, m + W, j * H / model.rijen + m);
    PaintBox1->update();
}

void Tregenform::tekenstap(QPainter& p)
{
    // Catches every change of size, whether from the window or the splitter, including the first
    // paint after the constructor drew at a provisional size.
    if (veld.size() != PaintBox1->size())
        tekenregen();
    p.drawImage(0, 0, veld);
    // Without a shower just the empty field is shown; cel must not be asked for cells that are not
    // there.
    if (model.cellen.empty())
        return;
    // Measured on veld and not on p, because the widget may have other font metrics and the cells
    // would then shift against the grid.
    const int m = QPainter(&veld).fontMetrics().horizontalAdvance(QStringLiteral("ww"));
    const int W = PaintBox1->width() - 2 * m, H = PaintBox1->height() - 2 * m;
    const QColor kleur[3] = {QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0)};
    p.setPen(Qt::red);
    for (int j = 0; j < model.rijen; ++j)
        for (int i = 0; i < model.kolommen; ++i) {
            // Reduces the count to empty, one or more: a cell with 5 drops becomes 2, the box ">1
            // point".
            const int soort = std::min(model.cel(j, i), 2);
            if (!kleurcellen[static_cast<std::size_t>(soort)]->isChecked())
                continue;
            p.setBrush(kleur[soort]);
            // Uses the formula of the grid lines, so the cell's corners follow the lines also
            // where rounding makes columns unequal.
            p.drawRect(QRect(QPoint(i * W / model.kolommen + m, j * H / model.rijen + m),
                             QPoint((i + 1) * W / model.kolommen + m, (j + 1) * H / model.rijen + m)));
        }
    const int d = druppelmaat(model.rijen, model.kolommen);
    // The drops come after the cells, so the colours do not cover them. p and q are fractions of
    // the field: with W = 500 and m = 20, p = 0.25 gives x = 145, and the square is centred on
    // that point.
    for (const tdruppel& r : model.regen) {
        const int x = static_cast<int>(roundHalfEven(r.p * W + m)), y = static_cast<int>(roundHalfEven(r.q * H + m));
        p.fillRect(QRect(x - d / 2, y - d / 2, d, d), QColor(0, 0, 255));
    }
}

// Opens one of the three analyses of the showers so far; with fewer than 10 it gives a warning and
// leaves the run untouched.
void Tregenform::SpeedButton7Click(int tag)
{
    if (model.aantalbuien() < 10) {
        melding(QString::fromLatin1(tekstTeWeinig), QString(), mtWarning, mbOK);
        return;
    }
    // Must be read before the timer stops. The run is held while the results are opened and goes
    // on afterwards only if it was really running, so a paused simulation stays paused.
    const bool liep = stand.bezig && Timer1->isActive();
    Timer1->stop();
    toonresultaten(*this, static_cast<tresultaatview>(tag), model.maaksetup(),
                   format(QStringLiteral("%d experiments"), {model.aantalbuien()}), true);
    if (liep)
        zetwachttellen();
}

// Paints PaintBox1 from outside, so no separate widget class is needed. Returning true keeps the
// widget's own paint handler from running; other events go to the frame.
bool Tregenform::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox1 && event->type() == QEvent::Paint) {
        QPainter p(PaintBox1);
        tekenstap(p);
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tregenform::infohints()
{
    return {
        {QStringLiteral("When it rains the number of raindrops differs from place to place. Rain falling is a random "
                        "process, you can simulate here."),
         nullptr, std::nullopt, true}};
}

} // namespace pm
