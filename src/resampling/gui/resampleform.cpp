/*
 * Supplies the frame that the resampling windows share: three bands of controls and paint boxes,
 * wired to the run that the derived window returns from resamplerun(). The derived window calls
 * the build methods from the top band down, then zetframeteksten and verbindframe; prepareform
 * loads the model and resets the run. The run buttons, the clock and the keys follow one path: the
 * handler passes the event to the run and then calls toepassen, where the window copies the run's
 * state back with toonrunknoppen, toonuitlezing and toonrunklokken. The pictures are stored
 * images; the moving ball and dot are painted over them.
 */
#include "resampling/gui/resampleform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

#include "core/bestandsdialogen.h"
#include "core/gui/maakwidget.h"
#include "core/gui/modaal.h"
#include "core/gui/venstertoets.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "resampling/gui/rolltoelichting.h"

namespace pm {

namespace {

void zettimer(QTimer& t, bool aan, std::int32_t interval)
{
    if (!aan) {
        t.stop();
        return;
    }
    // A coarse timer may be off by some percent, which shows at short intervals: 10 ms gets a
    // precise timer, 50 ms a coarse one.
    t.setTimerType(interval < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
    // toepassen comes here after each step and key. Starting a running timer begins its interval
    // anew, so one that already runs at the right interval is left alone, or frequent calls could
    // keep putting off its tick.
    if (!t.isActive() || t.interval() != interval)
        t.start(interval);
}

QHBoxLayout* band(QWidget* paneel)
{
    // The constructor also installs the layout on the panel, and a widget holds one layout, so
    // this is called once for a panel.
    auto* l = new QHBoxLayout(paneel);
    l->setContentsMargins(2, 2, 2, 2);
    return l;
}

} // namespace

trollvak::trollvak(QWidget* ouder) : tgrafiekvak(ouder, true)
{
    setMouseTracking(false); // nothing here follows the mouse; a move goes on to the panel
    setMinimumSize(40, 40);
}

// Makes no controls: their names and the run come from the derived window, whose constructor has
// not run yet.
Tresampleform::Tresampleform(QWidget* parent, const char* naam) : TshoweditForm(parent)
{
    setObjectName(QString::fromLatin1(naam));
    setProperty("helpcontext", helpcontext);
}

Tresampleform::~Tresampleform() = default;

QToolButton* Tresampleform::balkknop(QWidget* ouder, QHBoxLayout* rij, const char* naam)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setAutoRaise(true);
    rij->addWidget(k);
    return k;
}

QLabel* Tresampleform::waarde(QWidget* ouder, const char* naam)
{
    auto* l = maak<QLabel>(ouder, naam);
    // Wide enough for a sign, four digits and three decimals, so the columns do not shift while
    // the numbers change during a run.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* Tresampleform::verschilwaarde(QWidget* ouder, const char* naam)
{
    QLabel* l = waarde(ouder, naam);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}

// Fills a grid with captions in column 0 and the two groups in columns 1 and 2, starting at row
// rij. The labels that the window needs later are handed back through the pointers in t.
int Tresampleform::maaktweegroepen(QGridLayout* l, QWidget* groep, int rij, const ttweegroepen& t)
{
    const auto zet = [](const tlabelplek& p, QLabel* label) {
        label->setObjectName(QString::fromLatin1(p.naam));
        *p.label = label;
        return label;
    };
    l->addWidget(new QLabel(QString::fromLatin1(t.koppen[0]), groep), rij, 1, Qt::AlignRight);
    l->addWidget(new QLabel(QString::fromLatin1(t.koppen[1]), groep), rij, 2, Qt::AlignRight);
    ++rij;
    QLabel* aantalkop = t.aantalkop ? maak<QLabel>(groep, t.aantalkop) : new QLabel(groep);
    aantalkop->setText(QStringLiteral("Number of values"));
    l->addWidget(aantalkop, rij, 0);
    l->addWidget(zet(t.aantal1, waarde(groep, t.aantal1.naam)), rij, 1);
    l->addWidget(zet(t.aantal2, waarde(groep, t.aantal2.naam)), rij, 2);
    ++rij;
    QLabel* centrumkop = zet(t.centrumkop, new QLabel(groep));
    QLabel* centrum1 = zet(t.centrum1, waarde(groep, t.centrum1.naam));
    QLabel* centrum2 = zet(t.centrum2, waarde(groep, t.centrum2.naam));
    l->addWidget(centrumkop, rij, 0);
    l->addWidget(centrum1, rij, 1);
    l->addWidget(centrum2, rij, 2);
    ++rij;
    QLabel* verschilkop = zet(t.verschilkop, new QLabel(groep));
    QLabel* verschil =
        zet(t.verschil, t.rood ? verschilwaarde(groep, t.verschil.naam) : waarde(groep, t.verschil.naam));
    l->addWidget(verschilkop, rij, 0);
    // The difference belongs to both groups, so it spans their two columns.
    l->addWidget(verschil, rij, 1, 1, 2);
    ++rij;
    // Without a name for its caption the test row is left out, and the row count stays one lower.
    if (t.toetskop.naam) {
        QLabel* toetskop = zet(t.toetskop, new QLabel(groep));
        QLabel* toets = zet(t.toets, waarde(groep, t.toets.naam));
        l->addWidget(toetskop, rij, 0);
        l->addWidget(toets, rij, 1, 1, 2);
        ++rij;
    }
    // The first free row, where the caller can go on: a table from row 0 without a test row
    // returns 4.
    return rij;
}

// Comes before the other build methods, which put their controls on these panels. Just the top
// band gets its row here; maakmiddenband and maakonderband lay out the other two.
QHBoxLayout* Tresampleform::maakbanden(const char* middennaam, const char* ondernaam)
{
    // The three bands are placed by FormResize; their insides by layouts.
    Panel1 = maak<QWidget>(this, "Panel1");
    midden_ = maak<QWidget>(this, middennaam);
    onder_ = maak<QWidget>(this, ondernaam);
    return band(Panel1);
}

QVBoxLayout* Tresampleform::maakgereedschap()
{
    // This column has no parent yet; it takes effect when the caller adds it to the row of Panel1.
    auto* rechts = new QVBoxLayout;
    auto* balk = new QHBoxLayout;
    SpeedButton5 = balkknop(Panel1, balk, "SpeedButton5");
    SpeedButton1 = balkknop(Panel1, balk, "SpeedButton1");
    BitBtn1 = balkknop(Panel1, balk, "BitBtn1");
    inforbutton = balkknop(Panel1, balk, "inforbutton");
    editorbutton = balkknop(Panel1, balk, "editorbutton");
    infobutton = balkknop(Panel1, balk, "infobutton");
    OKBtn = balkknop(Panel1, balk, "OKBtn");
    balk->addStretch();
    rechts->addLayout(balk);
    return rechts;
}

QHBoxLayout* Tresampleform::maakmiddenband(const char* groepnaam, QGroupBox*& groep)
{
    QHBoxLayout* rij = band(midden_);
    groep = maak<QGroupBox>(midden_, groepnaam);
    auto* g = new QGridLayout(groep);
    auto* knoppen = new QHBoxLayout;
    Startbutton = balkknop(groep, knoppen, "Startbutton");
    onderbrbutton = balkknop(groep, knoppen, "onderbrbutton");
    doorgaanbutton = balkknop(groep, knoppen, "doorgaanbutton");
    SpeedButton0 = balkknop(groep, knoppen, "SpeedButton0");
    SpeedButton2 = balkknop(groep, knoppen, "SpeedButton2");
    SpeedButton6 = balkknop(groep, knoppen, "SpeedButton6");
    stopbutton = balkknop(groep, knoppen, "stopbutton");
    g->addLayout(knoppen, 0, 0, 1, 2);
    g->addWidget(maak<QLabel>(groep, "Label41"), 1, 0);
    Label42 = waarde(groep, "Label42");
    g->addWidget(Label42, 1, 1);
    g->addWidget(maak<QLabel>(groep, "Label43"), 2, 0);
    LMDSpinEdit2 = maak<QSpinBox>(groep, "LMDSpinEdit2");
    // Set before verbindframe connects the box, so no change reaches the run from here. A larger
    // number from a model is cut to 20000 by the box.
    LMDSpinEdit2->setRange(0, 20000);
    LMDSpinEdit2->setSingleStep(1000);
    g->addWidget(LMDSpinEdit2, 2, 1);
    g->setRowStretch(3, 1);
    rij->addWidget(groep);
    PaintBox2 = maak<trollvak>(midden_, "PaintBox2");
    rij->addWidget(PaintBox2, 1);
    // The caller gets the row back to add its own statistics to the right of the paint box.
    return rij;
}

QLabel* Tresampleform::maakonderband(const tonderband& b)
{
    QHBoxLayout* rij = band(onder_);
    QWidget* ouder = onder_;
    QVBoxLayout* omhulsel = nullptr;
    // With a name for it, the group box goes into an extra widget without margins; otherwise it
    // stands in the row itself.
    if (b.omhulsel) {
        ouder = maak<QWidget>(onder_, b.omhulsel);
        omhulsel = new QVBoxLayout(ouder);
        omhulsel->setContentsMargins(0, 0, 0, 0);
    }
    auto* g4box = maak<QGroupBox>(ouder, "LMDGroupBox4");
    auto* g4 = new QVBoxLayout(g4box);
    auto* naam = maak<QLabel>(g4box, b.labelnaam);
    g4->addWidget(naam);
    CheckBox6 = maak<QCheckBox>(g4box, "CheckBox6");
    g4->addWidget(CheckBox6);
    g4->addStretch();
    if (omhulsel) {
        omhulsel->addWidget(g4box);
        rij->addWidget(ouder);
    } else {
        rij->addWidget(g4box);
    }
    PaintBox3 = maak<trollvak>(onder_, "PaintBox3");
    // Switched on again for this box alone: the cursor has to change near the separator while no
    // button is down.
    PaintBox3->setMouseTracking(true);
    rij->addWidget(PaintBox3, 1);
    auto* groep = maak<QGroupBox>(onder_, b.groepnaam);
    auto* g = new QGridLayout(groep);
    const std::array<QLabel**, 3> waarden = {&Label66, &Label38, &Label39};
    const std::array<const char*, 3> waardenamen = {"Label66", "Label38", "Label39"};
    const std::array<const char*, 3> koppen = {"Count", "Mean", "Standard deviation"};
    int r = 0;
    for (; r < 3; ++r) {
        const auto i = static_cast<std::size_t>(r);
        QLabel* kop = b.koppen[i] ? maak<QLabel>(groep, b.koppen[i]) : new QLabel(groep);
        kop->setText(QString::fromLatin1(koppen[i]));
        g->addWidget(kop, r, 0);
        *waarden[i] = waarde(groep, waardenamen[i]);
        g->addWidget(*waarden[i], r, 1);
    }
    // r is 3 after the loop, the empty row under the three figures, which takes the spare height.
    g->setRowStretch(r, 1);
    rij->addWidget(groep);

    snelheidsknoppen = new QButtonGroup(this);
    snelheidsknoppen->setExclusive(true);
    int tag = 0;
    // The ids follow this order and not the digits in the names: SpeedButton0 gets 0, SpeedButton2
    // gets 1 and SpeedButton6 gets 2. SpeedButton0Click receives the id as the speed chosen, so a
    // change of order changes what the buttons do.
    for (QToolButton* k : {SpeedButton0, SpeedButton2, SpeedButton6}) {
        k->setCheckable(true);
        snelheidsknoppen->addButton(k, tag++);
    }
    SpeedButton0->setChecked(true);
    return naam;
}

// Needs the controls of the three bands, as it uses the members and the results of findChild
// directly.
void Tresampleform::zetframeteksten(const QString& runlabel)
{
    const std::pair<QToolButton*, const char*> hints[] = {
        {SpeedButton5, "Open"},         {SpeedButton1, "Save"},       {BitBtn1, "Output"},
        {inforbutton, "Info"},          {infobutton, "Help"},         {OKBtn, "Close"},
        {Startbutton, "Start"},         {onderbrbutton, "Interrupt"}, {doorgaanbutton, "Continue"},
        {SpeedButton0, "Ball by ball"}, {SpeedButton2, "Set by set"}, {SpeedButton6, "Fast"},
        {stopbutton, "Stop"},
    };
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    editorbutton->setText(QStringLiteral("Lesson"));
    findChild<QLabel*>(QStringLiteral("Label41"))->setText(runlabel);
    findChild<QLabel*>(QStringLiteral("Label43"))->setText(QStringLiteral("Maximum number of times"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox4"))->setTitle(QStringLiteral("Distribution of"));
    CheckBox6->setText(QStringLiteral("Separator"));
}

void Tresampleform::verbindframe(QLabel* toetskop, QLabel* toetswaarde)
{
    // The box keeps its text in a line edit of its own, which is reached as a child. Six
    // characters leave room for the largest value, 20000.
    LMDSpinEdit2->findChild<QLineEdit*>()->setMaxLength(6);
    LMDSpinEdit2->setMaximumWidth(LMDSpinEdit2->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
    // The t-test row is hidden when its setting is off, and also when there are no settings.
    const bool ttoets = instelling && instelling->aan(sw::selbol_randomttest);
    toetskop->setVisible(ttoets);
    toetswaarde->setVisible(ttoets);
    // Nothing to show under Info in these windows.
    inforbutton->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer2->setInterval(animatieinterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    PaintBox2->opverf = [this](QPainter& p) { tekenvallendebal(p); };
    PaintBox3->opverf = [this](QPainter& p) { tekenvliegendedot(p); };

    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(stopbutton, &QToolButton::clicked, this, [this] { stopbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // Interrupt and Continue share a handler; the run tells from its own state which of the two is
    // meant.
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // The pressed button's click must arrive too: it acts as Interrupt, Next or Continue.
    connect(snelheidsknoppen, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit2Change(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { accept(); });
    // The keys of every child, and the panels' sizes and mouse.
    qApp->installEventFilter(this);
}

void Tresampleform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    // First the model goes onto the controls, then the run is reset; the toepassen in maakschoon
    // shows the result of both.
    setform();
    maakschoon();
}

void Tresampleform::maakschoon()
{
    resamplerun().maakschoon();
    toepassen();
}

void Tresampleform::toonrunknoppen()
{
    const tknopstand k = resamplerun().knoppen();
    Startbutton->setEnabled(k.begin);
    stopbutton->setEnabled(k.stop);
    onderbrbutton->setEnabled(k.interrupt);
    doorgaanbutton->setEnabled(k.verder);
    // An empty hint leaves the button with the text it had.
    if (!k.verderhint.isEmpty()) {
        doorgaanbutton->setToolTip(k.verderhint);
        doorgaanbutton->setText(k.verderhint);
    }
}

void Tresampleform::toonuitlezing(const tresampleuitlezing& u)
{
    // Label64, Label3, Label7, Label11 and Label17 are made by the derived window through
    // maaktweegroepen, so its controls must be complete before the first call.
    const std::pair<QLabel*, const QString*> rijen[] = {
        {Label42, &u.label42}, {Label64, &u.label64}, {Label3, &u.label3},
        {Label7, &u.label7},   {Label11, &u.label11}, {Label17, &u.label17},
        {Label66, &u.label66}, {Label38, &u.label38}, {Label39, &u.label39},
    };
    for (const auto& [label, t] : rijen)
        label->setText(*t);
}

void Tresampleform::toonrunklokken()
{
    // The run just notes which clocks it wants and how fast; the real timers are started and
    // stopped here.
    const tresamplerun& r = resamplerun();
    zettimer(*Timer1, r.timer1aan, r.timer1interval);
    zettimer(*Timer2, r.timer2aan, animatieinterval);
    // The falling ball and the flying dot are painted over the pictures.
    PaintBox2->update();
    PaintBox3->update();
}

void Tresampleform::StartbuttonClick()
{
    resamplerun().StartbuttonClick();
    toepassen();
}

void Tresampleform::stopbuttonClick()
{
    resamplerun().stopbuttonClick();
    toepassen();
}

void Tresampleform::onderbrbuttonClick()
{
    resamplerun().onderbrbuttonClick();
    toepassen();
}

void Tresampleform::SpeedButton0Click(std::int32_t tag)
{
    resamplerun().SpeedButton0Click(tag);
    toepassen();
}

void Tresampleform::Timer1Timer()
{
    resamplerun().Timer1Timer();
    toepassen();
}

bool Tresampleform::FormKeyPress(int toets, QChar teken)
{
    // A key that the run does not use returns false and leaves the controls as they are.
    const bool genomen = resamplerun().toets(toets, teken);
    if (genomen)
        toepassen();
    return genomen;
}

// The filter is on the application and sees the events of other objects too, so the object is
// compared first. Returning true keeps an event from its receiver, false lets it through.
bool Tresampleform::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (object == PaintBox1 || object == PaintBox2 || object == PaintBox3) {
        // A picture is drawn at the size of its box, so a new size needs a new picture. The box
        // already has that size when the event arrives.
        if (t == QEvent::Resize) {
            if (object == PaintBox1)
                tekendotplot();
            else if (object == PaintBox2)
                tekenshuffle();
            else
                tekensample();
            return false;
        }
        if (object == PaintBox3) {
            switch (t) {
            case QEvent::MouseButtonPress: PaintBox3MouseDown(); return true;
            case QEvent::MouseButtonRelease: PaintBox3MouseUp(); return true;
            case QEvent::MouseMove:
                PaintBox3MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
                return true;
            default: break;
            }
        }
        return false;
    }
    return venstertoets(*this, object, event, spatieopgevangen_,
                        [this](int toets, QChar teken) { return FormKeyPress(toets, teken); });
}

void Tresampleform::CheckBox6Click()
{
    schuif.zichtbaar = CheckBox6->isChecked() ? 1 : 0;
    // Puts the line far off the panel, so the pointer test in PaintBox3MouseMove no longer finds
    // it: at x = 0 the distance is 100, well over 5.
    if (!CheckBox6->isChecked())
        schuif.pixel = -100;
    tekensample();
}

void Tresampleform::PaintBox3MouseDown()
{
    // A press anywhere on the panel begins the drag; the value changes at the first move, not at
    // the press.
    schuifslepen = true;
}

void Tresampleform::PaintBox3MouseUp()
{
    schuifslepen = false;
}

void Tresampleform::PaintBox3MouseMove(int x)
{
    if (schuifslepen) {
        // The pixel becomes a value on the axis as last drawn: with schuifbegin -2 and
        // schuifschaal 0.01, x = 150 gives -0.5.
        schuif.waarde = schuifbegin + schuifschaal * x;
        schuif.pixel = x;
        tekensample();
        return;
    }
    // Within 5 pixels on either side the line can be grabbed: for a line at 200 the hand shows
    // from 195 to 205.
    if (std::abs(x - schuif.pixel) <= 5)
        PaintBox3->setCursor(Qt::PointingHandCursor);
    else
        PaintBox3->unsetCursor();
}

void Tresampleform::LMDSpinEdit2Change()
{
    // Sets the maximum of the run and not that of the model; saving takes the number from the box
    // itself.
    resamplerun().maxaantal = LMDSpinEdit2->value();
}

bool Tresampleform::kiesbestand(bool bewaren, const QString& extensie, QString& naam) const
{
    // Both places take the same extension: roll gives *.roll|*.roll.
    const QString filter = QStringLiteral("*.%1|*.%1").arg(extensie);
    if (bewaren)
        return bewaareigenbestand(naam, bestandsnaam_, extensie, filter, true);
    // Unlike the other model windows, the open lets a name through whose file is not there: the
    // read then says so.
    naam = bestandsnaam_.isEmpty() ? bestandenmap : bestandsnaam_;
    return openbestandsdialoog(naam, extensie, filter);
}

void Tresampleform::BitBtn1Click()
{
    QImage beeld(size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the window is rendered into it.
    beeld.fill(Qt::white);
    render(&beeld);
    toonuitvoerbeeld(beeld);
}

void Tresampleform::bewerktoelichting(QStringList& regels)
{
    // The editor works on its own lines. The caller's list is replaced on OK, and any other way of
    // closing leaves it unchanged.
    Trolltoelichtingsform editor(this);
    editor.zetregels(regels);
    if (toonmodaal(editor) == mrOk)
        regels = editor.regels();
}

void Tresampleform::FormResize()
{
    // A height of 909 gives bands of 300, 300 and 309, as the bottom one takes what is left. A
    // height of 0 would give -3, which the limit turns into 0.
    const int h = std::max((height() - 9) / 3, 0);
    Panel1->setGeometry(0, 0, width(), h);
    midden_->setGeometry(0, h, width(), h);
    onder_->setGeometry(0, 2 * h, width(), std::max(height() - 2 * h, 0));
}

void Tresampleform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

// accept and reject both end here, so the clean-up holds for either. The timers stop first, so
// that no tick reaches a run that is being closed.
void Tresampleform::done(int result)
{
    tresamplerun& r = resamplerun();
    Timer1->stop();
    Timer2->stop();
    if (r.bezig())
        r.stopbuttonClick();
    // Cleared after the stop, which may set them itself, so that a later toonrunklokken does not
    // start the clocks again.
    r.timer1aan = false;
    r.timer2aan = false;
    schuifslepen = false;
    FormClose();
    TshoweditForm::done(result);
}

// --- The pictures ---

void Tresampleform::toon(trollvak* vak, const QImage& beeld)
{
    // The assignment shares the pixels until one side is changed, so it is cheap. update() just
    // asks for a paint event, and several requests can end in one.
    vak->beeld = beeld;
    vak->update();
}

void Tresampleform::tekenvliegendedot(QPainter& p)
{
    const tresamplerun& r = resamplerun();
    // A dotx of -100 means that no dot is flying.
    if (r.dotx == -100)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::blue);
    p.drawEllipse(QPoint(r.dotx, r.doty), 6, 6);
}

} // namespace pm
