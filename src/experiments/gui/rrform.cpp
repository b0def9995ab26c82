/*
 * Simulates surveys with randomized response and compares the estimates with the expected values.
 * The settings are gathered into par by goedeparameters, and a start hands them to the model,
 * which keeps the counts and the finished records. Both tables fetch their cells through
 * callbacks, so after a change they need no filling, just a ververs. A step is one interview at
 * speed 0 and a whole experiment at other speeds; naondervraag then refreshes the statistics, the
 * table and the chart. The chart is painted by tekenworpen, called from the event filter on
 * PaintBox1.
 */
#include "experiments/gui/rrform.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include <QTimer>

#include "core/algprocs.h"
#include "core/assen.h"
#include "core/numbers.h"
#include "core/dialogform.h"
#include "core/format.h"
#include "core/gui/functiemodel.h"
#include "core/gui/maakwidget.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "descriptive/gui/tabelboomform.h"
#include "descriptive/vulmat.h"
#include "games/munten.h"
#include "games/simvensters.h"
#include "maths/gui/numberedit.h"
#include "platform/random.h"

namespace pm {

namespace {

tnumberedit* kansedit(QWidget* ouder, const char* naam, long double waarde)
{
    auto* e = maak<tnumberedit>(ouder, naam);
    e->setkans(true);
    e->setIncrement(0.1L);
    e->zettekst(floattostr(waarde));
    return e;
}

// The cells are computed by the model's callbacks, so editing is switched off. The caller keeps
// control of the model, which may be given its callbacks before or after this call.
QTableView* tabel(QWidget* ouder, const char* naam, tfunctiemodel* m)
{
    auto* t = maak<QTableView>(ouder, naam);
    t->setModel(m);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setStyleSheet(QStringLiteral("QTableView { selection-background-color: silver; selection-color: black; }"));
    return t;
}

} // namespace

Trrform::Trrform(QWidget* parent) : tsimframe(simvenster("Trrform"), parent)
{
    setObjectName(QStringLiteral("Trrform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1080, 700);
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Randomized response"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    instellingen = maak<QGroupBox>(hoofdpaneel, "instellingen");
    instellingen->setTitle(QStringLiteral("Settings"));
    auto* il = new QGridLayout(instellingen);
    il->addWidget(new QLabel(QStringLiteral("Number interviewed"), instellingen), 0, 0);
    SpinEdit1 = spin(instellingen, "SpinEdit1", 1, 100000, 100);
    il->addWidget(SpinEdit1, 0, 1);
    il->addWidget(new QLabel(QStringLiteral("Probability of real Yes"), instellingen), 1, 0);
    Edit2 = kansedit(instellingen, "Edit2", 0.5L);
    il->addWidget(Edit2, 1, 1);
    il->addWidget(new QLabel(QStringLiteral("Percentage alternative questions"), instellingen), 2, 0);
    auto* procent = new QHBoxLayout;
    Edit3 = maak<QLineEdit>(instellingen, "Edit3");
    Edit3->setText(QStringLiteral("30"));
    procent->addWidget(Edit3);
    procent->addWidget(new QLabel(QStringLiteral("%"), instellingen));
    il->addLayout(procent, 2, 1);
    il->addWidget(new QLabel(QStringLiteral("Probability alternative Yes"), instellingen), 3, 0);
    Edit4 = kansedit(instellingen, "Edit4", 0.6L);
    il->addWidget(Edit4, 3, 1);
    hoofd->addWidget(instellingen, 1, 0);

    verwachtgroep = maak<QGroupBox>(hoofdpaneel, "verwachtgroep");
    verwachtgroep->setTitle(QStringLiteral("Expected value"));
    auto* vl = new QVBoxLayout(verwachtgroep);
    // Both tables read the window's state at drawing time.
    verwacht_ = new tfunctiemodel(this);
    verwacht_->rijen = [] { return 4; };
    verwacht_->kolommen = [] { return 4; };
    verwacht_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return verwachtcel(par, r, k);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        // An empty QVariant leaves the other roles, such as font and colour, to the view's
        // defaults.
        return {};
    };
    DrawGrid2 = tabel(verwachtgroep, "DrawGrid2", verwacht_);
    DrawGrid2->horizontalHeader()->hide();
    DrawGrid2->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("Altern. question")) + 12);
    for (int c = 1; c < 4; ++c)
        DrawGrid2->setColumnWidth(c, fontMetrics().horizontalAdvance(QStringLiteral("0000.0")) + 14);
    // Without scroll bars anything outside the view could not be reached, so the table is given
    // exactly the size of its four columns and four rows plus the frame.
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        int b = 2 * DrawGrid2->frameWidth();
        for (int c = 0; c < 4; ++c)
            b += DrawGrid2->columnWidth(c);
        DrawGrid2->setFixedSize(b, 4 * DrawGrid2->verticalHeader()->defaultSectionSize() + 2 * DrawGrid2->frameWidth());
    }
    vl->addWidget(DrawGrid2);
    Button1 = maak<QPushButton>(verwachtgroep, "Button1");
    Button1->setText(QStringLiteral("Table and tree"));
    vl->addWidget(Button1, 0, Qt::AlignLeft);
    hoofd->addWidget(verwachtgroep, 2, 0);

    statistiek = maak<QGroupBox>(hoofdpaneel, "statistiek");
    statistiek->setTitle(QStringLiteral("Statistics of all experiments"));
    auto* sl = new QGridLayout(statistiek);
    // The order matters: maaklabels fills the values by index from model.labels(), so a name moved
    // here would end up beside another figure.
    const char* const namen[4] = {"Mean", "SD", "Minimum", "Maximum"};
    for (int i = 0; i < 4; ++i) {
        sl->addWidget(new QLabel(QString::fromLatin1(namen[i]), statistiek), i, 0);
        auto* w = new QLabel(QStringLiteral("........"), statistiek);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        statistieklabels[static_cast<std::size_t>(i)] = w;
        sl->addWidget(w, i, 1);
    }
    SpeedButton6 = maak<QToolButton>(statistiek, "SpeedButton6");
    SpeedButton6->setText(QStringLiteral("Save"));
    SpeedButton6->setToolTip(QStringLiteral("Save results experiment"));
    // Saving becomes possible in stopsimuleren, once there are records.
    SpeedButton6->setEnabled(false);
    sl->addWidget(SpeedButton6, 4, 0, 1, 2, Qt::AlignLeft);
    hoofd->addWidget(statistiek, 3, 0);

    experimentgroep = maak<QGroupBox>(hoofdpaneel, "experimentgroep");
    experimentgroep->setTitle(QStringLiteral("Experiment "));
    auto* el = new QVBoxLayout(experimentgroep);
    PaintBox1 = maak<QWidget>(experimentgroep, "PaintBox1");
    PaintBox1->setMinimumSize(420, 260);
    // PaintBox1 is a bare widget without drawing code of its own; the event filter catches its
    // paint events.
    PaintBox1->installEventFilter(this);
    el->addWidget(PaintBox1);
    hoofd->addWidget(experimentgroep, 1, 1, 2, 1);

    experimenten_ = new tfunctiemodel(this);
    // The model counts its heading as row 0, while here the header of the view shows the headings.
    // Hence one row less, and r + 1 when a cell is fetched.
    experimenten_->rijen = [this] { return model.tabelrijen() - 1; };
    experimenten_->kolommen = [] { return 9; };
    // The estimate and the deviation are bold.
    experimenten_->cel = [this](int r, int k, int rol) -> QVariant {
        if (rol == Qt::DisplayRole)
            return model.cel(k, r + 1);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
        if (rol == Qt::FontRole && k >= 7)
            return vetfont();
        return {};
    };
    experimenten_->kop = [](int s, int rol) -> QVariant {
        if (rol == Qt::DisplayRole) {
            // A heading may have a second line; the line break is added just when there is one, so
            // single headings get no empty line below them.
            const QString tweede = rrkop(s, 1);
            return tweede.isEmpty() ? rrkop(s, 0) : rrkop(s, 0) + QLatin1Char('\n') + tweede;
        }
        if (rol == Qt::FontRole && s >= 7)
            return vetfont();
        return {};
    };
    DrawGrid1 = tabel(hoofdpaneel, "DrawGrid1", experimenten_);
    DrawGrid1->horizontalHeader()->setFixedHeight(35);
    const int breedten[9] = {62, 67, 65, 67, 67, 63, 65, 128, 80};
    // The nine widths add up to 664; with 20 spare pixels and the frame on both sides this becomes
    // the minimum width, so the columns fit without scrolling sideways.
    int breedte = 2 * DrawGrid1->frameWidth() + 20;
    for (int c = 0; c < 9; ++c) {
        DrawGrid1->setColumnWidth(c, breedten[c]);
        breedte += breedten[c];
    }
    DrawGrid1->setMinimumWidth(breedte);
    hoofd->addWidget(DrawGrid1, 3, 1);
    hoofd->setColumnStretch(1, 1);
    hoofd->setRowStretch(3, 1);

    // Connected after the four fields exist and have their start values, since goedeparameters
    // reads all of them on any change. The direct call at the end fills par for the first time.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { goedeparameters(); });
    connect(Edit2, &tnumberedit::OnChange, this, [this] { goedeparameters(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { goedeparameters(); });
    connect(Edit4, &tnumberedit::OnChange, this, [this] { goedeparameters(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    goedeparameters();
}

Trrform::~Trrform()
{
    // The timer belongs to the frame and outlives this part of the object, so it is stopped before
    // the members that a tick would use are destroyed.
    Timer1->stop();
}

void Trrform::prepareform()
{
    prepareframe();
    PaintBox1->update();
    DrawGrid1->viewport()->update();
}

// Reads the settings into par and redraws the expected values. This happens at every keystroke, so
// par may well be invalid for a while; whoever acts on it must look at geldig first.
void Trrform::goedeparameters()
{
    trrinstellingen s;
    s.n = SpinEdit1->value();
    // Text that is not a number is passed on as -1, a value no probability can have. The
    // percentage goes along as raw text, so its interpretation is left to the checking function.
    s.pi = Edit2->isgetal() ? Edit2->value() : -1;
    s.percentage = Edit3->text();
    s.p = Edit4->isgetal() ? Edit4->value() : -1;
    // The prefix is required: without it the name would refer to this method, which takes no
    // arguments.
    par = pm::goedeparameters(s);
    verwacht_->ververs();
}

// Locks the four settings during a run, so what the fields show stays equal to what the run was
// started with.
void Trrform::instellingenaan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, Edit2, Edit3, Edit4})
        w->setEnabled(aan);
}

bool Trrform::startsimuleren()
{
    // Read once more, so the check below judges what the fields contain at this moment.
    goedeparameters();
    if (!par.geldig) {
        // A start refused in silence would leave the pupil guessing which setting is wrong.
        melding(par.reden, QString(), mtWarning, mbOK);
        return false;
    }
    instellingenaan(false);
    SpeedButton6->setEnabled(false);
    // The random generator is seeded before the model starts, so no draw of the new run comes from
    // the old sequence.
    zaaiuitklok();
    model.start(par);
    // The model has just been started, so labels, table and chart are refreshed at once to replace
    // what the previous run left on screen.
    maaklabels();
    experimenten_->ververs();
    PaintBox1->update();
    return true; // the frame then applies the speed and makes the first step
}

void Trrform::stopsimuleren()
{
    instellingenaan(true);
    // Saving is offered when at least one record exists; a run stopped before that leaves the
    // button off.
    SpeedButton6->setEnabled(!model.records.empty());
}

// At speed 0 a step questions one person, and the run is interrupted as soon as ondervraag returns
// true. At any other speed a step does a complete experiment and nothing is interrupted here.
void Trrform::volgendestap(bool)
{
    if (stand.snelheid == 0) {
        if (model.ondervraag(programRandom()))
            onderbreken(1);
    } else {
        model.heelexperiment(programRandom());
    }
    naondervraag();
}

void Trrform::naondervraag()
{
    maaklabels();
    // The table has to know its new rows before it scrolls; in the reverse order it would stop at
    // the old last row.
    experimenten_->ververs();
    DrawGrid1->scrollToBottom();
    PaintBox1->update();
}

// The model supplies whether the current experiment is complete, and the frame's experimenttik
// decides what the tick does with that.
void Trrform::Timer1Timer()
{
    experimenttik(model.experimentklaar());
}

// The frame first gets the chance to move on to the next experiment, for which the callback sets
// the interview count back to 0 and raises the experiment number. When it reports false, the click
// is handled as an ordinary interruption.
void Trrform::onderbrbuttonClick()
{
    if (!experimentvolgende(model.experimentklaar(), [this] {
            model.interview = 0;
            ++model.experiment;
        }))
        tsimframe::onderbrbuttonClick();
}

void Trrform::maaklabels()
{
    const QStringList l = model.labels();
    for (int i = 0; i < 4; ++i)
        statistieklabels[static_cast<std::size_t>(i)]->setText(l[i]);
}

void Trrform::tekenworpen(QPainter& p)
{
    const int W = PaintBox1->width(), H = PaintBox1->height();
    const QColor vlak = palette().color(QPalette::Button);
    p.fillRect(QRect(0, 0, W, H), vlak);
    p.setFont(kleinfont);
    const QFontMetrics fm = p.fontMetrics();
    const int lh = fm.height();
    const tapparaatmaat maat(PaintBox1);

    t_as as;
    as.minimum = 0;
    // The run's parameters once it has begun; before, the settings (a half-typed one scales
    // the axis as for a half).
    const trrparameters& getoond = stand.bezig || !model.records.empty() ? model.par : par;
    // The maximum is a divisor further down, so it must not become zero. With invalid settings the
    // axis is therefore scaled for at least two people and a probability of one half.
    as.maximum = getoond.geldig ? asmaximum(getoond.n, getoond.pi) : asmaximum(std::max(getoond.n, 2), 0.5L);
    as.aantalintervallen = 5;
    as.gelijkeintervallen = 1;
    as.labelhoogte = lh;
    // The left margin follows from the width of the axis labels, so the maximum and the intervals
    // must be filled in before this line.
    const int L = as.labelbreedte(asfont(), maat) + 20;
    const int R = W - 20;
    // Equal left and right ends make this a vertical axis at x = L.
    as.links = as.rechts = L;
    as.boven = 2 * lh;
    as.onder = H - 3 * lh;
    // Negative, because pixels count downwards and the counts upwards. With the axis from 30 down
    // to 230 and a maximum of 100 the scale is -2, so a count of 40 lands at 230 - 80 = 150.
    const long double schaal = -static_cast<long double>(as.onder - as.boven) / as.maximum;
    const long double basis = as.onder;
    const auto y = [&](long double c) { return lijnpixel(c * schaal + basis); };

    // The number of the experiment whose bars are shown.
    const int nummer = model.records.empty() ? model.experiment + 1 : static_cast<int>(model.records.size());
    const QString titel = format(QStringLiteral("  Experiment : %d   "), {nummer});
    const int tb = fm.horizontalAdvance(titel);
    // The title is centred above the plot area and not above the whole widget, whose left margin
    // is wider.
    const int tx = (L + R) / 2 - tb / 2;
    p.fillRect(QRect(QPoint(tx - 5, 5), QPoint(tx + tb, lh + 5)), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QPoint(tx, 5 + fm.ascent()), titel);

    p.setBrush(vlak);
    as.teken(p, 1, 1, QString());
    tekenblok(L, as.boven, R, as.onder, p);

    // The middles of the left and right halves. For L = 40 and R = 440 they are 140 and 340.
    const int xja = (3 * L + R) / 4, xnee = (L + 3 * R) / 4;
    // Without a current experiment there are no bars or counts, but the axis, the frame and the
    // words Yes and No are still drawn.
    if (const ttelsom* r = model.huidig()) {
        QFont vet = kleinfont;
        vet.setBold(true);
        p.setFont(vet);
        const int midden = (L + R) / 2;
        // QRect takes its top-left corner first. The smaller y is therefore looked up, so the
        // caller can name the ends in the order of the counts.
        const auto balk = [&](int x1, int x2, int onder, int boven, const QColor& k) {
            p.fillRect(QRect(QPoint(x1, std::min(onder, boven)), QPoint(x2, std::max(onder, boven))), k);
        };
        const int aj = r->tellers[ralternatiefja], ej = r->tellers[rrechtja];
        const int an = r->tellers[ralternatiefnee], en = r->tellers[rrechtnee];
        // Two stacked bars, with the alternative question at the bottom and the real one on top.
        // With 12 alternative and 30 real Yes answers the light green part runs from 0 to 12 and
        // the dark green part from 12 to 42, so the top shows the total. The No bar works the same
        // way in purple.
        balk(L + 5, midden - 5, as.onder, y(aj), QColor(0, 255, 0));
        balk(L + 5, midden - 5, y(aj), y(aj + ej), QColor(0, 128, 0));
        balk(midden + 5, R - 5, as.onder, y(an), QColor(255, 0, 255));
        balk(midden + 5, R - 5, y(an), y(an + en), QColor(128, 0, 128));
        const QFontMetrics vm(vet);
        for (const auto& [x, tekst] : {std::pair{xja, format(QStringLiteral(" %4d "), {trr::ja(*r)})},
                                       std::pair{xnee, format(QStringLiteral(" %4d "), {trr::nee(*r)})}}) {
            // Measured with the bold font that is also used for drawing; the metrics in fm belong
            // to the normal font and could come out too narrow.
            const int b = vm.horizontalAdvance(tekst);
            const QRect vak(x - b / 2, as.onder + 2 * lh, b, vm.height());
            p.fillRect(vak, vlak);
            p.drawText(vak, Qt::AlignCenter, tekst);
        }
        // Back to the normal font, because the words below are centred with fm.
        p.setFont(kleinfont);
    }
    for (const auto& [x, tekst] : {std::pair{xja, QStringLiteral("Yes")}, std::pair{xnee, QStringLiteral("No")}}) {
        // The bottom of the axis is three line heights above the edge, so the tick of half a line
        // ends where the word begins. With lh = 16 both are at H - 40, and the count in the bold
        // font starts lower, at H - 16.
        p.drawLine(x, as.onder, x, as.onder + lh / 2);
        p.drawText(QPoint(x - fm.horizontalAdvance(tekst) / 2, H - 5 * lh / 2 + fm.ascent()), tekst);
    }
}

// Opens the expected values as a table and tree. It works from the settings and not from the run,
// so no experiment is needed, but invalid settings are refused with the same message as at a
// start.
void Trrform::Button1Click()
{
    goedeparameters();
    if (!par.geldig) {
        melding(par.reden, QString(), mtWarning, mbOK);
        return;
    }
    toontabelboom(verwachtetabel(par));
    hoofdpaneel->setFocus();
}

void Trrform::SpeedButton6Click()
{
    // At least ten experiments are needed: nine are refused, ten pass.
    if (model.records.size() <= 9) {
        // The coin window's words; saving nothing in silence would look like a broken button.
        melding(QString::fromLatin1(tekstTeWeinig), QString(), mtWarning, mbOK);
        return;
    }
    if (melding(QStringLiteral("Simulation finished. Save the results?"), QString(), mtInformation, mbYes | mbNo) !=
        mrYes)
        return;
    // The data set is passed as a function, so bewaarresultaten determines when it is built from
    // the records.
    bewaarresultaten(QStringLiteral("RR"), [this] { return model.maaksetup(); });
}

bool Trrform::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox1 && event->type() == QEvent::Paint) {
        // Qt allows painting on a widget only while its paint event is being handled, so the
        // painter is created here. Returning true ends the event, and the widget's own handler
        // does not run afterwards.
        QPainter p(PaintBox1);
        tekenworpen(p);
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

void Trrform::changeEvent(QEvent* event)
{
    tsimframe::changeEvent(event);
    // This event comes both when the window gains and when it loses focus, so isActiveWindow picks
    // out the return to it. During a run par is left alone.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !stand.bezig)
        goedeparameters();
}

QWidget* Trrform::hoofdfocus()
{
    return experimentgroep;
}

std::vector<tsimframe::tinfohint> Trrform::infohints()
{
    // A hint without a widget, such as the long explanation, is not tied to a place in the window.
    return {{QStringLiteral("Theoretical values."), DrawGrid2, std::nullopt, false},
            {QStringLiteral(
                 "Randomized response is a technique which tries to obtain answers to sensitive questions such as "
                 "what proportion of people has ever been involved in shoplifting. For details see Help.\r\n"
                 "You select the proportion of people who answer the real question, and the proportion of "
                 "\"Yes\" responses to the alternative question. You can then see how good the method is in "
                 "estimating the proportion in which you are interested."),
             nullptr, std::nullopt, false},
            {QStringLiteral("Results of all of the experiments so far."), statistiek, std::nullopt, true}};
}

} // namespace pm
