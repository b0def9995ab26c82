#include "resampling/gui/randomtest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "core/vars.h"

namespace pm {

namespace {

template <class W> W* maak(QWidget* ouder, const char* naam)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

QToolButton* knop(QWidget* ouder, QHBoxLayout* rij, const char* naam)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setAutoRaise(true);
    rij->addWidget(k);
    return k;
}

QLabel* waarde(QWidget* ouder, const char* naam)
{
    auto* l = maak<QLabel>(ouder, naam);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void kleur(QLabel* l, QColor c)
{
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

} // namespace

trollvak::trollvak(QWidget* ouder) : tgrafiekvak(ouder, true)
{
    setMouseTracking(false); // nothing here follows the mouse; a move goes on to the panel
    setMinimumSize(40, 40);
}

TrandomTestform::TrandomTestform(QWidget* parent)
    : TshoweditForm(parent), run_(std::make_unique<trandomtestrun>(&randomtestmodel()))
{
    setObjectName(QStringLiteral("randomTestform"));
    setProperty("helpcontext", helpcontext);
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

TrandomTestform::~TrandomTestform()
{
    qApp->removeEventFilter(this);
    // The run's hooks point into this window.
    run_->tekendata = nullptr;
    run_->tekenschud = nullptr;
    run_->tekenverdeling = nullptr;
}

void TrandomTestform::maakbesturing()
{
    // The three panels are placed by FormResize; their insides by layouts.
    Panel1 = maak<QWidget>(this, "Panel1");
    Panel2 = maak<QWidget>(this, "Panel2");
    Panel3 = maak<QWidget>(this, "Panel3");

    // Top: the groups, the data panel, the tool bar over the "Statistics".
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(2, 2, 2, 2);
    auto* groepen = new QHBoxLayout;
    const auto groep = [&](QLabel*& kop, QPlainTextEdit*& memo, const char* kopnaam, const char* memonaam, QColor c) {
        auto* k = new QVBoxLayout;
        kop = maak<QLabel>(Panel1, kopnaam);
        QFont f = kop->font();
        f.setBold(true);
        kop->setFont(f);
        kop->setAlignment(Qt::AlignCenter);
        kleur(kop, c);
        memo = maak<QPlainTextEdit>(Panel1, memonaam);
        memo->setFont(f);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setFixedWidth(memo->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 24);
        k->addWidget(kop);
        k->addWidget(memo, 1);
        groepen->addLayout(k);
    };
    groep(Label1, Memo1, "Label1", "Memo1", QColor(0, 255, 0));
    groep(Label2, Memo2, "Label2", "Memo2", QColor(255, 255, 0));
    p1->addLayout(groepen);
    PaintBox1 = maak<trollvak>(Panel1, "PaintBox1");
    p1->addWidget(PaintBox1, 1);
    auto* rechts = new QVBoxLayout;
    auto* balk = new QHBoxLayout;
    SpeedButton5 = knop(Panel1, balk, "SpeedButton5");
    SpeedButton1 = knop(Panel1, balk, "SpeedButton1");
    BitBtn1 = knop(Panel1, balk, "BitBtn1");
    inforbutton = knop(Panel1, balk, "inforbutton");
    editorbutton = knop(Panel1, balk, "editorbutton");
    infobutton = knop(Panel1, balk, "infobutton");
    OKBtn = knop(Panel1, balk, "OKBtn");
    balk->addStretch();
    rechts->addLayout(balk);
    statistiekgroep = maak<QGroupBox>(Panel1, "LMDGroupBox1");
    auto* g1 = new QGridLayout(statistiekgroep);
    g1->setVerticalSpacing(1);
    RadioButton1 = maak<QRadioButton>(statistiekgroep, "RadioButton1");
    RadioButton2 = maak<QRadioButton>(statistiekgroep, "RadioButton2");
    RadioButton1->setChecked(true);
    g1->addWidget(RadioButton1, 0, 0);
    g1->addWidget(RadioButton2, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("A"), statistiekgroep), 1, 1, Qt::AlignRight);
    g1->addWidget(new QLabel(QStringLiteral("B"), statistiekgroep), 1, 2, Qt::AlignRight);
    g1->addWidget(new QLabel(QStringLiteral("Number of values"), statistiekgroep), 2, 0);
    Label15 = waarde(statistiekgroep, "Label15");
    Label16 = waarde(statistiekgroep, "Label16");
    g1->addWidget(Label15, 2, 1);
    g1->addWidget(Label16, 2, 2);
    centrumtekst1 = maak<QLabel>(statistiekgroep, "centrumtekst1");
    Label20 = waarde(statistiekgroep, "Label20");
    Label21 = waarde(statistiekgroep, "Label21");
    g1->addWidget(centrumtekst1, 3, 0);
    g1->addWidget(Label20, 3, 1);
    g1->addWidget(Label21, 3, 2);
    verschiltekst1 = maak<QLabel>(statistiekgroep, "verschiltekst1");
    Label81 = waarde(statistiekgroep, "Label81");
    {
        QFont f = Label81->font();
        f.setBold(true);
        Label81->setFont(f);
        QPalette p = Label81->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        Label81->setPalette(p);
    }
    g1->addWidget(verschiltekst1, 4, 0);
    g1->addWidget(Label81, 4, 1, 1, 2);
    toetstekst = maak<QLabel>(statistiekgroep, "toetstekst");
    Label23 = waarde(statistiekgroep, "Label23");
    g1->addWidget(toetstekst, 5, 0);
    g1->addWidget(Label23, 5, 1, 1, 2);
    CheckBox1 = maak<QCheckBox>(statistiekgroep, "CheckBox1");
    Button1 = maak<QPushButton>(statistiekgroep, "Button1");
    g1->addWidget(CheckBox1, 6, 0);
    g1->addWidget(Button1, 6, 1, 1, 2);
    rechts->addWidget(statistiekgroep);
    rechts->addStretch();
    p1->addLayout(rechts);

    // Middle: "Shuffle", the reshuffle panel, "Statistics of shuffle".
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(2, 2, 2, 2);
    schudgroep = maak<QGroupBox>(Panel2, "LMDGroupBox2");
    auto* g2 = new QGridLayout(schudgroep);
    auto* knoppen = new QHBoxLayout;
    Startbutton = knop(schudgroep, knoppen, "Startbutton");
    onderbrbutton = knop(schudgroep, knoppen, "onderbrbutton");
    doorgaanbutton = knop(schudgroep, knoppen, "doorgaanbutton");
    SpeedButton0 = knop(schudgroep, knoppen, "SpeedButton0");
    SpeedButton2 = knop(schudgroep, knoppen, "SpeedButton2");
    SpeedButton6 = knop(schudgroep, knoppen, "SpeedButton6");
    stopbutton = knop(schudgroep, knoppen, "stopbutton");
    g2->addLayout(knoppen, 0, 0, 1, 2);
    g2->addWidget(maak<QLabel>(schudgroep, "Label41"), 1, 0);
    Label42 = waarde(schudgroep, "Label42");
    g2->addWidget(Label42, 1, 1);
    g2->addWidget(maak<QLabel>(schudgroep, "Label43"), 2, 0);
    LMDSpinEdit2 = maak<QSpinBox>(schudgroep, "LMDSpinEdit2");
    LMDSpinEdit2->setRange(0, 20000);
    LMDSpinEdit2->setSingleStep(1000);
    g2->addWidget(LMDSpinEdit2, 2, 1);
    g2->setRowStretch(3, 1);
    p2->addWidget(schudgroep);
    PaintBox2 = maak<trollvak>(Panel2, "PaintBox2");
    p2->addWidget(PaintBox2, 1);
    auto* g3box = maak<QGroupBox>(Panel2, "LMDGroupBox3");
    auto* g3 = new QGridLayout(g3box);
    g3->addWidget(new QLabel(QStringLiteral("I"), g3box), 0, 1, Qt::AlignRight);
    g3->addWidget(new QLabel(QStringLiteral("II"), g3box), 0, 2, Qt::AlignRight);
    g3->addWidget(maak<QLabel>(g3box, "Label63"), 1, 0);
    Label64 = waarde(g3box, "Label64");
    Label3 = waarde(g3box, "Label3");
    g3->addWidget(Label64, 1, 1);
    g3->addWidget(Label3, 1, 2);
    centrumtekst2 = maak<QLabel>(g3box, "centrumtekst2");
    Label7 = waarde(g3box, "Label7");
    Label11 = waarde(g3box, "Label11");
    g3->addWidget(centrumtekst2, 2, 0);
    g3->addWidget(Label7, 2, 1);
    g3->addWidget(Label11, 2, 2);
    verschiltekst2 = maak<QLabel>(g3box, "verschiltekst2");
    Label17 = waarde(g3box, "Label17");
    g3->addWidget(verschiltekst2, 3, 0);
    g3->addWidget(Label17, 3, 1, 1, 2);
    g3->setRowStretch(4, 1);
    p2->addWidget(g3box);

    // Bottom: "Distribution of", the distribution panel, "Statistics of differences".
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(2, 2, 2, 2);
    auto* g4box = maak<QGroupBox>(Panel3, "LMDGroupBox4");
    auto* g4 = new QVBoxLayout(g4box);
    g4->addWidget(maak<QLabel>(g4box, "Label5"));
    CheckBox6 = maak<QCheckBox>(g4box, "CheckBox6");
    g4->addWidget(CheckBox6);
    g4->addStretch();
    p3->addWidget(g4box);
    PaintBox3 = maak<trollvak>(Panel3, "PaintBox3");
    PaintBox3->setMouseTracking(true);
    p3->addWidget(PaintBox3, 1);
    auto* g5box = maak<QGroupBox>(Panel3, "LMDGroupBox5");
    auto* g5 = new QGridLayout(g5box);
    const std::pair<const char*, QLabel**> rijen[] = {{"Label66", &Label66}, {"Label38", &Label38}, {"Label39", &Label39}};
    int r = 0;
    for (const auto& [naam, label] : rijen) {
        g5->addWidget(maak<QLabel>(g5box, r == 0 ? "Label65" : r == 1 ? "Label37" : "Label36"), r, 0);
        *label = waarde(g5box, naam);
        g5->addWidget(*label, r++, 1);
    }
    g5->setRowStretch(r, 1);
    p3->addWidget(g5box);

    snelheidsknoppen = new QButtonGroup(this);
    snelheidsknoppen->setExclusive(true);
    int tag = 0;
    for (QToolButton* k : {SpeedButton0, SpeedButton2, SpeedButton6}) {
        k->setCheckable(true);
        snelheidsknoppen->addButton(k, tag++);
    }
    SpeedButton0->setChecked(true);
}

void TrandomTestform::zetteksten()
{
    setWindowTitle(QStringLiteral("Randomisation test(Without replacement)"));
    Label1->setText(QStringLiteral("Group A"));
    Label2->setText(QStringLiteral("Group B"));
    const std::pair<QToolButton*, const char*> hints[] = {
        {SpeedButton5, "Open"},      {SpeedButton1, "Save"},       {BitBtn1, "Output"},
        {inforbutton, "Info"},       {infobutton, "Help"},         {OKBtn, "Close"},
        {Startbutton, "Start"},      {onderbrbutton, "Interrupt"}, {doorgaanbutton, "Continue"},
        {SpeedButton0, "Ball by ball"}, {SpeedButton2, "Set by set"}, {SpeedButton6, "Fast"},
        {stopbutton, "Stop"},
    };
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    editorbutton->setText(QStringLiteral("Lesson"));
    statistiekgroep->setTitle(QStringLiteral("Statistics"));
    RadioButton1->setText(QStringLiteral("Mean"));
    RadioButton2->setText(QStringLiteral("Median"));
    toetstekst->setText(QStringLiteral("t-test"));
    CheckBox1->setText(QStringLiteral("Boxplot"));
    Button1->setText(QStringLiteral("Comments"));
    schudgroep->setTitle(QStringLiteral("Shuffle"));
    findChild<QLabel*>(QStringLiteral("Label41"))->setText(QStringLiteral("Number shuffle"));
    findChild<QLabel*>(QStringLiteral("Label43"))->setText(QStringLiteral("Maximum number of times"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox3"))->setTitle(QStringLiteral("Statistics of shuffle"));
    findChild<QLabel*>(QStringLiteral("Label63"))->setText(QStringLiteral("Number of values"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox4"))->setTitle(QStringLiteral("Distribution of"));
    findChild<QLabel*>(QStringLiteral("Label5"))->setText(QStringLiteral("differences"));
    CheckBox6->setText(QStringLiteral("Separator"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox5"))->setTitle(QStringLiteral("Statistics of differences"));
    findChild<QLabel*>(QStringLiteral("Label65"))->setText(QStringLiteral("Count"));
    findChild<QLabel*>(QStringLiteral("Label37"))->setText(QStringLiteral("Mean"));
    findChild<QLabel*>(QStringLiteral("Label36"))->setText(QStringLiteral("Standard deviation"));
    zetcentrumteksten();
}

void TrandomTestform::zetcentrumteksten()
{
    const bool mediaan = model().centrummaat == 1;
    const QString centrum = mediaan ? QStringLiteral("Median") : QStringLiteral("Mean");
    const QString verschil = mediaan ? QStringLiteral("Difference of medians") : QStringLiteral("Difference of means");
    centrumtekst1->setText(centrum);
    centrumtekst2->setText(centrum);
    verschiltekst1->setText(verschil);
    verschiltekst2->setText(verschil);
}

void TrandomTestform::FormCreate()
{
    // Creation step 1 is the run's model (randomtestmodel); here steps 2 to 4.
    schuifslepen = false;
    dataas.horizontaal = 1;
    dataas.gelijkeintervallen = 0;
    assen.horizontaal.gelijkeintervallen = 0;
    assen.verticaal.gelijkeintervallen = 0;
    schuif.zichtbaar = 0;
    schuif.pixel = -100;
    model().verwerklijsten();
    maakbesturing();
    zetteksten();
    LMDSpinEdit2->findChild<QLineEdit*>()->setMaxLength(6);
    LMDSpinEdit2->setMaximumWidth(LMDSpinEdit2->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
    const bool ttoets = instelling && instelling->aan(sw::selbol_randomttest);
    toetstekst->setVisible(ttoets);
    Label23->setVisible(ttoets);
    // No action in this window.
    inforbutton->setEnabled(false);
    infobutton->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer2->setInterval(animatieinterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    run_->tekendata = [this] { tekendotplot(); };
    run_->tekenschud = [this] { tekenshuffle(); };
    run_->tekenverdeling = [this] { tekensample(); };
    PaintBox2->opverf = [this](QPainter& p) { tekenvallendebal(p); };
    PaintBox3->opverf = [this](QPainter& p) { tekenvliegendedot(p); };

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(stopbutton, &QToolButton::clicked, this, [this] { stopbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    // The pressed button's click must arrive too: it acts as Interrupt, Next or Continue.
    connect(snelheidsknoppen, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit2Change(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { accept(); });
    // The keys of every child, and the panels' sizes and mouse.
    qApp->installEventFilter(this);

    memoactief = true;
    toepassen();
}

void TrandomTestform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    setform();
    maakschoon();
}

void TrandomTestform::setform()
{
    memoactief = false;
    tRoll& m = model();
    Memo1->setPlainText(m.lijstA.join(QChar('\n')));
    Memo2->setPlainText(m.lijstB.join(QChar('\n')));
    m.verwerklijsten();
    markeerlijsten();
    LMDSpinEdit2->setValue(m.maxaantal);
    LMDSpinEdit2Change();
    {
        // The buttons follow the model, which keeps its choice between windows.
        const QSignalBlocker a(RadioButton1), b(RadioButton2);
        (m.centrummaat == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    }
    zetcentrumteksten();
    tekendotplot();
    tekenshuffle();
    tekensample();
    memoactief = true;
}

void TrandomTestform::maakschoon()
{
    run_->maakschoon();
    toepassen();
}

void TrandomTestform::FormResize()
{
    const int h = std::max((height() - 9) / 3, 0);
    Panel1->setGeometry(0, 0, width(), h);
    Panel2->setGeometry(0, h, width(), h);
    Panel3->setGeometry(0, 2 * h, width(), std::max(height() - 2 * h, 0));
}

void TrandomTestform::resizeEvent(QResizeEvent* event)
{
    TshoweditForm::resizeEvent(event);
    FormResize();
}

void TrandomTestform::done(int result)
{
    Timer1->stop();
    Timer2->stop();
    if (run_->bezig())
        run_->stopbuttonClick();
    run_->timer1aan = false;
    run_->timer2aan = false;
    schuifslepen = false;
    FormClose();
    TshoweditForm::done(result);
}

// --- The pictures ---

void TrandomTestform::toon(trollvak* vak, const QImage& beeld)
{
    vak->beeld = beeld;
    vak->update();
}

bool TrandomTestform::verbergplaatst() const
{
    return run_->klaaraantal != run_->aantalschud && run_->snelheid() != 2;
}

std::int32_t TrandomTestform::geplaatsteballen() const
{
    std::int32_t n = 0;
    for (const auto& b : run_->model()->ballen)
        n += b->geplaatst ? 1 : 0;
    return n;
}

// A value the pixels cannot hold (a FloatError or RangeError of the conversion) ends that
// panel's drawing where it is; the window goes on.
void TrandomTestform::tekendotplot()
{
    trolldatastand st;
    st.boxplot = CheckBox1->isChecked();
    st.pool = run_->bezig();
    st.verbergplaatst = verbergplaatst();
    try {
        databeeld_ = tekenrolldata(beeld1, PaintBox1->size(), model(), dataas, st);
        poolgetekend_ = st.pool;
    } catch (const std::exception&) {
    }
    run_->regelhoogte = databeeld_.maten.regelhoogte;
    cijferbreedte = databeeld_.maten.cijferbreedte;
    toon(PaintBox1, beeld1);
    statistiekentonen();
}

void TrandomTestform::tekenposities()
{
    if (!poolgetekend_)
        return;
    tekenrollpool(beeld1, model(), databeeld_, verbergplaatst());
    toon(PaintBox1, beeld1);
}

void TrandomTestform::tekenshuffle()
{
    if (beeld1.isNull())
        tekendotplot();
    tekenposities();
    try {
        tekenrollschud(beeld2, PaintBox2->size(), model(), databeeld_, run_->aantalschud > 0, run_->getekendI);
    } catch (const std::exception&) {
    }
    toon(PaintBox2, beeld2);
}

void TrandomTestform::tekensample()
{
    const tverdelingstand st = rollverdelingstand(model(), *run_);
    tekenverdelingvan(beeld3, PaintBox3->size(), st, assen.horizontaal, schuif, *run_, schuifschaal, schuifbegin);
    toon(PaintBox3, beeld3);
}
void TrandomTestform::statistiekentonen()
{
    const tstatistieklabels l = statistieklabels(model());
    Label15->setText(l.label15);
    Label16->setText(l.label16);
    Label20->setText(l.label20);
    Label21->setText(l.label21);
    Label81->setText(l.label81);
    Label23->setText(l.label23);
}

void TrandomTestform::tekenvallendebal(QPainter& p)
{
    const tRoll& m = model();
    const std::int32_t plek = run_->valplek;
    if (plek < 0 || plek >= static_cast<std::int32_t>(m.geschud.size()))
        return;
    const bool uitA = m.volgorde[static_cast<std::size_t>(plek)]->bron < m.aantalA;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(uitA ? QColor(0, 255, 0) : QColor(255, 255, 0));
    p.drawEllipse(QPoint(m.geschud[static_cast<std::size_t>(plek)]->x, run_->valy), 6, 6);
}

void TrandomTestform::tekenvliegendedot(QPainter& p)
{
    if (run_->dotx == -100)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::blue);
    p.drawEllipse(QPoint(run_->dotx, run_->doty), 6, 6);
}

} // namespace pm
