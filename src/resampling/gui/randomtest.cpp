/*
 * Builds the window of the randomisation test and draws its three pictures: the two groups or the
 * pool, the reshuffle, and the distribution. FormCreate makes the controls, gives the run hooks
 * that call the draw methods, and then lets the memos act on typing. The draw methods share
 * databeeld_: tekendotplot fills it, and tekenposities and tekenshuffle pass it on to their own
 * drawing, so the data panel must have been drawn before them. toepassen brings the controls and
 * clocks in line with the run.
 */
#include "resampling/gui/randomtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"

namespace pm {

namespace {

void kleur(QLabel* l, QColor c)
{
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, c);
    l->setPalette(p);
}

} // namespace

TrandomTestform::TrandomTestform(QWidget* parent)
    : Tresampleform(parent, "randomTestform"), run_(std::make_unique<trandomtestrun>(&randomtestmodel()))
{
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

TrandomTestform::~TrandomTestform()
{
    // The filter sits on the application, so it goes first: an event that arrives while the
    // members are being destroyed would otherwise reach eventFilter, which goes through
    // resamplerun() to run_.
    qApp->removeEventFilter(this);
    // The run's hooks point into this window.
    run_->tekendata = nullptr;
    run_->tekenschud = nullptr;
    run_->tekenverdeling = nullptr;
}

// The order of the calls is fixed: maakbanden makes the three panels that the rest builds on, and
// maakonderband groups the speed buttons that maakmiddenband has made.
void TrandomTestform::maakbesturing()
{
    // Top: the groups, the data panel, the tool bar over the "Statistics".
    QHBoxLayout* p1 = maakbanden("Panel2", "Panel3");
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
    QVBoxLayout* rechts = maakgereedschap();
    statistiekgroep = maak<QGroupBox>(Panel1, "LMDGroupBox1");
    auto* g1 = new QGridLayout(statistiekgroep);
    g1->setVerticalSpacing(1);
    RadioButton1 = maak<QRadioButton>(statistiekgroep, "RadioButton1");
    RadioButton2 = maak<QRadioButton>(statistiekgroep, "RadioButton2");
    RadioButton1->setChecked(true);
    g1->addWidget(RadioButton1, 0, 0);
    g1->addWidget(RadioButton2, 0, 1);
    // The radio buttons hold row 0, so the table starts at row 1. With the t-test row it fills
    // rows 1 to 5 and returns 6, the row of the check box and the Comments button.
    const int r1 = maaktweegroepen(g1, statistiekgroep, 1,
                                   {{"A", "B"},
                                    nullptr,
                                    {"Label15", &Label15},
                                    {"Label16", &Label16},
                                    {"centrumtekst1", &centrumtekst1},
                                    {"Label20", &Label20},
                                    {"Label21", &Label21},
                                    {"verschiltekst1", &verschiltekst1},
                                    {"Label81", &Label81},
                                    true,
                                    {"toetstekst", &toetstekst},
                                    {"Label23", &Label23}});
    CheckBox1 = maak<QCheckBox>(statistiekgroep, "CheckBox1");
    Button1 = maak<QPushButton>(statistiekgroep, "Button1");
    g1->addWidget(CheckBox1, r1, 0);
    g1->addWidget(Button1, r1, 1, 1, 2);
    rechts->addWidget(statistiekgroep);
    rechts->addStretch();
    p1->addLayout(rechts);

    // Middle: "Shuffle", the reshuffle panel, "Statistics of shuffle".
    QHBoxLayout* p2 = maakmiddenband("LMDGroupBox2", schudgroep);
    auto* g3box = maak<QGroupBox>(Panel2, "LMDGroupBox3");
    auto* g3 = new QGridLayout(g3box);
    // This table has no test row: it fills rows 0 to 3 and returns 4, an empty row that takes the
    // spare height and keeps the table at the top.
    g3->setRowStretch(maaktweegroepen(g3, g3box, 0,
                                      {{"I", "II"},
                                       "Label63",
                                       {"Label64", &Label64},
                                       {"Label3", &Label3},
                                       {"centrumtekst2", &centrumtekst2},
                                       {"Label7", &Label7},
                                       {"Label11", &Label11},
                                       {"verschiltekst2", &verschiltekst2},
                                       {"Label17", &Label17},
                                       false}),
                      1);
    p2->addWidget(g3box);

    // Bottom: "Distribution of", the distribution panel, "Statistics of differences".
    maakonderband({"Label5", "LMDGroupBox5", {"Label65", "Label37", "Label36"}});
}

// The controls without a member are found by object name. findChild gives null for an unknown
// name, so the names here must match those given in maakbesturing.
void TrandomTestform::zetteksten()
{
    setWindowTitle(QStringLiteral("Randomisation test(Without replacement)"));
    Label1->setText(QStringLiteral("Group A"));
    Label2->setText(QStringLiteral("Group B"));
    zetframeteksten(QStringLiteral("Number shuffle"));
    statistiekgroep->setTitle(QStringLiteral("Statistics"));
    RadioButton1->setText(QStringLiteral("Mean"));
    RadioButton2->setText(QStringLiteral("Median"));
    toetstekst->setText(QStringLiteral("t-test"));
    CheckBox1->setText(QStringLiteral("Boxplot"));
    Button1->setText(QStringLiteral("Comments"));
    schudgroep->setTitle(QStringLiteral("Shuffle"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox3"))->setTitle(QStringLiteral("Statistics of shuffle"));
    findChild<QLabel*>(QStringLiteral("Label5"))->setText(QStringLiteral("differences"));
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox5"))->setTitle(QStringLiteral("Statistics of differences"));
    zetcentrumteksten();
}

// A centrummaat of 1 is the median, any other value the mean. Both panels change together, so the
// original groups and the reshuffle carry the same captions.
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
    verbindframe(toetstekst, Label23);
    // The bootstrap window's Help opens the help; this one's has nothing to open.
    infobutton->setEnabled(false);

    run_->tekendata = [this] { tekendotplot(); };
    run_->tekenschud = [this] { tekenshuffle(); };
    run_->tekenverdeling = [this] { tekensample(); };

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Until here Memo1Change returns at once. toepassen comes last because it sets the timers that
    // verbindframe makes.
    memoactief = true;
    toepassen();
}

void TrandomTestform::setform()
{
    // Held back while the texts are set: the change of Memo1 alone would run Memo1Change, which
    // would store the old text of Memo2 over the new lijstB.
    memoactief = false;
    tRoll& m = model();
    Memo1->setPlainText(m.lijstA.join(QChar('\n')));
    Memo2->setPlainText(m.lijstB.join(QChar('\n')));
    m.verwerklijsten();
    markeerlijsten();
    LMDSpinEdit2->setValue(m.maxaantal);
    // Called here as well because setValue signals just a change: with the same number already on
    // show, the run's maximum would not be set.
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

// --- The pictures ---

bool TrandomTestform::verbergplaatst() const
{
    // True while the two counters differ, except at speed 2: with aantalschud 5 and klaaraantal 4
    // it holds at speeds 0 and 1, and once klaaraantal is 5 it is false.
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
        // Reached when the drawing has not thrown. After a throw the old value stays, so if the
        // run has just started or stopped, toepassen still sees the difference and draws again.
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
    // The boxes can get their first size in another order than they are used in. If the middle one
    // comes first, databeeld_ is still empty and the data panel has to be drawn before it.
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
    // schuifschaal and schuifbegin belong to this picture: PaintBox3MouseMove turns a pixel into a
    // value with them.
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
    // With an index outside the reshuffle there is no falling ball to paint, and the stored
    // picture shows by itself.
    if (plek < 0 || plek >= static_cast<std::int32_t>(m.geschud.size()))
        return;
    // A bron below aantalA comes from group A: with aantalA 5, bron 3 gives green and bron 5
    // yellow, the colours of the two headings.
    const bool uitA = m.volgorde[static_cast<std::size_t>(plek)]->bron < m.aantalA;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(uitA ? QColor(0, 255, 0) : QColor(255, 255, 0));
    // The ball falls straight down: x is that of its place in the reshuffle, and the height comes
    // from the run. It is painted at each paint event, so beeld2 stays without it.
    p.drawEllipse(QPoint(m.geschud[static_cast<std::size_t>(plek)]->x, run_->valy), 6, 6);
}

} // namespace pm
