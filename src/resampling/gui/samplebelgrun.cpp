// The run of the proportion-sampling lesson: Start with its checks, one sample (animated on
// Timer2 in Step mode on the first tab), the end of a run, the speeds, pauses and keys, and the
// first tab's pictures.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "core/format.h"
#include "core/numbers.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "maths/gui/numberedit.h"
#include "resampling/gui/samplebelgform.h"

namespace pm {

// Brings the buttons, the speed choice and Timer1 in line with stand. The click handlers and the
// timers call it after a change of state, so it must give the same result however often it runs.
void Tsamplebelgform::toepassen()
{
    const tknopstand k = stand.knoppen();
    Startbutton->setEnabled(k.begin);
    Stopbutton->setEnabled(k.stop);
    onderbrbutton->setEnabled(k.interrupt);
    doorgaanbutton->setEnabled(k.verder);
    // An empty hint keeps the text the button already has.
    if (!k.verderhint.isEmpty()) {
        doorgaanbutton->setToolTip(k.verderhint);
        doorgaanbutton->setText(k.verderhint);
    }
    snelheidsknoppen->button(snelheid())->setChecked(true);
    if (!stand.timeraan) {
        Timer1->stop();
    } else {
        Timer1->setTimerType(stand.interval < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
        // QTimer::start begins the interval afresh, so a running timer with the right interval is
        // left alone; otherwise repeated calls from here would keep putting off the next tick.
        if (!Timer1->isActive() || Timer1->interval() != stand.interval)
            Timer1->start(stand.interval);
    }
}

void Tsamplebelgform::StartbuttonClick()
{
    if (stand.begin()) {
        GroupBox1->setVisible(true);
        button1->setEnabled(false);
        // The first sample at once.
        beginsteekproef();
    }
    // Also reached when the start was refused, so the buttons show the state stand is really in.
    toepassen();
}

// Checks the input, then sets up the data, grids and labels of a new run. False means refused: the
// checks come before steekproefdata and steekproefwaarden are replaced, so the samples of the
// previous run survive a refusal.
bool Tsamplebelgform::startsimuleren()
{
    SpeedButton3->setEnabled(false);
    SpeedButton6->setEnabled(false);
    const std::int32_t h = QFontMetrics(asfont()).height();
    assen.horizontaal.labelhoogte = assen.verticaal.labelhoogte = h;
    for (QLabel* l : {Label10, Label11, Label31})
        l->setText(QStringLiteral("...."));

    const std::int32_t n = LMDSpinEdit1->value();
    const std::int32_t aantal = LMDSpinEdit2->value();
    const auto weiger = [](const char* tekst) {
        melding(QString::fromLatin1(tekst), QString(), mtWarning);
        return false;
    };
    if (n < 1)
        return weiger("Size of the sample too small");
    if (omvangpopulatie < 1)
        return weiger("Size of the population too small");
    if (aantal < 1)
        return weiger("Number of samples too small");
    // The replacement mode of the whole run: checking "Size population" later changes what it
    // shows, not how the run draws.
    const bool zonder = Zonderte1->isChecked() && Omvangpopulatie1->isChecked();
    // Without replacement at least 10 squares must stay undrawn: from a population of 100 a sample
    // of 90 passes and 91 is refused. With replacement n has no upper limit here.
    if (zonder && n > omvangpopulatie - 10)
        return weiger("Size of the sample too large");
    zonderteruglegging = zonder;

    aantalbijstart = aantal;
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2, LMDSpinEdit4})
        s->setEnabled(false);
    steekproefdata = tsample::create(aantalbijstart, n);
    steekproefdata->correct = 0;
    steekproefdata->proportie = geheimeproportie;
    steekproefdata->populatie = omvangpopulatie;
    // Emptied first, because resize alone would keep the previous run's records in the places both
    // runs share.
    steekproefwaarden.clear();
    steekproefwaarden.resize(static_cast<std::size_t>(aantalbijstart));
    for (tsamplebelglijst* g : {DrawGrid2, DrawGrid3}) {
        g->zetrijen(102);
        g->zethuidigerij(1);
    }
    steekproefnummer = 0;
    aantalsteekproeven = aantalbijstart;
    tekensteekproef();

    intervalas.aantalintervallen = 5;
    empirischemarge = 0;
    empirischbekend = false;
    calculategrenzen();
    {
        long double marge = 0;
        QString fout;
        // An unreadable, zero or negative margin is passed over without a message, and the margin
        // set by tsample::create stays.
        if (leesreeel(tnumberedit1->text(), marge, fout) && marge > 0)
            steekproefdata->foutenmarge = marge;
        // Text that gives no level keeps the level in force. A new level needs calculategrenzen
        // again, since the call above worked with the old one.
        if (const auto niveau = leesbetrouwbaarheid(ComboBox3->currentText())) {
            betrouwbaarheidsniveau = *niveau;
            calculategrenzen();
        }
    }
    // Without theory PaintBox1 and DrawGrid3 stay hidden during the run and two labels show
    // instead; noteersteekproef turns this round after the last sample.
    const bool theorie = Mettheorie1->isChecked();
    PaintBox1->setVisible(theorie);
    DrawGrid3->setVisible(theorie);
    Label24->setVisible(!theorie);
    Label26->setVisible(!theorie);
    Label28->setVisible(false);
    Label29->setVisible(false);
    for (QAction* a : {Mette1, Zonderte1, Mettheorie1, Zondertheorie1})
        a->setEnabled(false);
    zetuitvoerknoppen();
    SpeedButton3->setEnabled(false);
    toetsbeeld.fill(Qt::white);
    PaintBox1->update();
    return true;
}

void Tsamplebelgform::stopsimuleren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton6, button1, SpeedButton1, LMDSpinEdit1,
                                                      LMDSpinEdit2, LMDSpinEdit4})
        w->setEnabled(true);
    long double v = 0;
    QString fout;
    // The choices come back after every run; only the empirical bounds need a usable level.
    for (QAction* a : {Mette1, Zonderte1, Mettheorie1, Zondertheorie1})
        a->setEnabled(true);
    // The box holds a percentage and bepalengrenzen wants a fraction: 95 is passed as 0.95.
    if (leesreeel(ComboBox3->currentText(), v, fout) && v > 50 && v < 100)
        bepalengrenzen(v / 100);
    aantalsteekproeven = LMDSpinEdit2->value();
    // Stand clears bezig after this hook: Data analysis follows at once.
    SpeedButton3->setEnabled(steekproefdata != nullptr);
    SpeedButton15->setEnabled(steekproefdata != nullptr);
    Excel1->setEnabled(steekproefdata != nullptr);
}

void Tsamplebelgform::afsluitensimuleren()
{
    if (!bezig())
        return;
    // A sample under way is shown whole and recorded; then the run ends.
    if (stapbezig)
        voltooisteekproef(false);
    // Asked again because recording the last sample of the run already ends it, through
    // noteersteekproef and a nested call of this method; stand.stop must not follow a second time.
    if (bezig())
        stand.stop();
    toepassen();
}

void Tsamplebelgform::volgendestap(bool)
{
    if (!bezig())
        return;
    // A sample still being animated is not cut short. The request is remembered, and
    // noteersteekproef starts the next sample when this one is recorded; several requests
    // meanwhile count as one.
    if (stapbezig) {
        volgendestapgevraagd = true;
        return;
    }
    beginsteekproef();
}

bool Tsamplebelgform::animeren() const
{
    return snelheid() == 0 && PageControl1->currentIndex() == 0;
}

// Chooses all squares of the next sample, then either leaves showing them to Timer2 or shows and
// records them before returning. Needs the steekproefdata made by startsimuleren.
void Tsamplebelgform::beginsteekproef()
{
    tsample& r = *steekproefdata;
    volgendestapgevraagd = false;
    stapbezig = true;
    ++steekproefnummer;
    vierkanten_ = kiesvierkanten(populatie, r.omvang, zonderteruglegging);
    r.getrokken = 0;
    r.blauw = 0;
    getoond_ = 0;
    t0_ = simklok();
    if (animeren()) {
        // Chosen now, shown as their moments come.
        for (std::int32_t x : vierkanten_)
            populatie.insteekproef[static_cast<std::size_t>(x)] = 0;
        tekensteekproef();
        DrawGrid1->viewport()->update();
        Timer2->start();
        return;
    }
    toonvierkanten(static_cast<std::int32_t>(vierkanten_.size()));
    noteersteekproef(true);
}

// Shows the squares up to tot, counted from the start of the sample. It goes on from getoond_, so
// no draw is counted twice: with 4 shown and tot 7 it handles indexes 4, 5 and 6. A square listed
// twice is marked once but counts twice in the blue total.
void Tsamplebelgform::toonvierkanten(std::int32_t tot)
{
    tsample& r = *steekproefdata;
    tot = std::min<std::int32_t>(tot, static_cast<std::int32_t>(vierkanten_.size()));
    for (std::int32_t j = getoond_; j < tot; ++j) {
        const auto x = static_cast<std::size_t>(vierkanten_[static_cast<std::size_t>(j)]);
        populatie.insteekproef[x] = 1;
        if (populatie.isblauw[x])
            ++r.blauw;
    }
    getoond_ = std::max(getoond_, tot);
    r.getrokken = getoond_;
}

void Tsamplebelgform::Timer2Timer()
{
    if (!stapbezig || !steekproefdata) {
        Timer2->stop();
        return;
    }
    const auto n = static_cast<std::int64_t>(vierkanten_.size());
    const std::int64_t nu = simklok();
    std::int64_t tot = getoond_;
    // Works from the clock and not from the number of ticks, so a late tick catches up. With n =
    // 10 a square is due every 150 ms: at 470 ms the third (450) shows and the fourth (600) waits.
    while (tot < n && t0_ + ((tot + 1) * stapduur) / n <= nu)
        ++tot;
    if (tot > getoond_) {
        toonvierkanten(static_cast<std::int32_t>(tot));
        DrawGrid1->viewport()->update();
        tekensteekproef();
    }
    if (getoond_ >= n) {
        // Stopped before recording, because noteersteekproef may begin the next animated sample,
        // which starts Timer2 again; stopping it afterwards would freeze that sample.
        Timer2->stop();
        noteersteekproef(true);
        toepassen();
    }
}

void Tsamplebelgform::voltooisteekproef(bool doorgaan)
{
    if (!stapbezig)
        return;
    Timer2->stop();
    toonvierkanten(static_cast<std::int32_t>(vierkanten_.size()));
    noteersteekproef(doorgaan);
}

// Records the finished sample, refreshes the labels, grids and front tab, then leaves the run
// waiting, begins a requested sample or ends the run. All squares must have been shown, since
// r.blauw is taken as final.
void Tsamplebelgform::noteersteekproef(bool doorgaan)
{
    tsample& r = *steekproefdata;
    const std::int32_t i = steekproefnummer;
    r.getrokken = r.omvang;
    r.noteer(i, r.blauw);
    auto record = std::make_unique<tsamplewaarde>();
    record->steekproefproportie = static_cast<long double>(r.blauw) / r.omvang;
    const auto plek = static_cast<std::size_t>(i - 1);
    if (plek >= steekproefwaarden.size())
        steekproefwaarden.resize(plek + 1);
    steekproefwaarden[plek] = std::move(record);
    berekencorrect(r.blauw);

    Label10->setVisible(true);
    if (Mettheorie1->isChecked()) {
        // The cast keeps this from being an integer division: 19 correct out of 20 gives 95.0 %.
        Label10->setText(format(QStringLiteral("%.1f"), {static_cast<long double>(r.correct) / r.gedaan * 100}) +
                         QStringLiteral(" %"));
        Label11->setText(QString::number(r.correct));
        Label31->setText(format(QStringLiteral("of %d"), {r.gedaan}));
    }
    Label30->setText(QString::number(i));
    Label27->setText(format(QStringLiteral(" %.3f"), {static_cast<long double>(r.blauw) / r.omvang}));
    DrawGrid1->viewport()->update();
    for (tsamplebelglijst* g : {DrawGrid2, DrawGrid3}) {
        // With 102 rows, sample 102 first makes the grid 202 rows long and then becomes the
        // current row.
        if (i >= g->rijen())
            g->zetrijen(g->rijen() + 100);
        g->zethuidigerij(i);
    }
    tekensteekproef();
    // Just the tab in front is redrawn, which spares work at full speed.
    switch (PageControl1->currentIndex()) {
    case 0: tekentrekking4(); break;
    case 1: tekentrekking(); break;
    case 3:
        if (Mettheorie1->isChecked())
            tekenhypothese();
        break;
    default: break;
    }
    if (i < aantalsteekproeven) {
        stapbezig = false;
        // When the run is being ended doorgaan is false, and a remembered request must not start
        // another sample.
        if (doorgaan && volgendestapgevraagd)
            beginsteekproef();
        return;
    }
    PaintBox1->setVisible(true);
    Label24->setVisible(false);
    Label26->setVisible(false);
    ComboBox3Change();
    DrawGrid3->setVisible(true);
    // Must be cleared before the call below: afsluitensimuleren would otherwise complete and
    // record this same sample again, without end.
    stapbezig = false;
    afsluitensimuleren();
}

void Tsamplebelgform::onderbrbuttonClick()
{
    stand.onderbrbuttonClick();
    toepassen();
}

void Tsamplebelgform::SpeedButton0Click(std::int32_t tag)
{
    if (tag != snelheid()) {
        stand.kiessnelheid(tag);
        // Normal and Fast draw a sample without pauses: the rest of this one at once.
        if (stapbezig && !animeren())
            voltooisteekproef(true);
    } else if (bezig()) {
        // During a run, the button of the speed already chosen works as the interrupt button.
        stand.onderbrbuttonClick();
    }
    toepassen();
}

void Tsamplebelgform::Timer1Timer()
{
    stand.tik();
    toepassen();
}

bool Tsamplebelgform::FormKeyPress(int toets, QChar teken)
{
    // Outside a run no key is consumed here.
    if (!bezig())
        return false;
    // The digits choose no speed in this window.
    if (teken == QChar('1') || teken == QChar('2') || teken == QChar('3'))
        return false;
    const ttoetsactie a = simtoets(toets, teken, true, snelheid(), ttoetsmodus::alle);
    switch (a.wat) {
    case ttoetsactie::stoppen: afsluitensimuleren(); return true;
    case ttoetsactie::onderbreken: onderbrbuttonClick(); return true;
    case ttoetsactie::kiessnelheid:
        // Fast stays Fast and Step stays Step.
        if (a.snelheid != snelheid())
            SpeedButton0Click(a.snelheid);
        return true;
    default: return false;
    }
}

void Tsamplebelgform::tekensteekproef()
{
    // update only schedules a repaint, so several calls in one handler lead to a single painting.
    PaintBox3->update();
}

void Tsamplebelgform::tekentrekking4()
{
    // At least 1 x 1, because a QImage without width or height is null and cannot be painted on.
    const QSize maat(std::max(PaintBox4->width(), 1), std::max(PaintBox4->height(), 1));
    if (beeld.size() != maat)
        beeld = QImage(maat, QImage::Format_RGB32);
    tekendotplot(beeld, assen, QFontMetrics(asfont()).height(), steekproefdata.get());
    PaintBox4->update();
}

} // namespace pm
