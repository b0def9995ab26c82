// The handlers of the randomisation-test window. The run does the work; each handler calls it
// and puts its state back on the controls and the timers (toepassen).
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/gui/invoermarkering.h"
#include "core/vars.h"
#include "resampling/gui/randomtest.h"

namespace pm {

namespace {

const QString rollextensie = QStringLiteral("roll");

// A memo's lines; its last line break starts no line of its own.
QStringList memoregels(const QPlainTextEdit& memo)
{
    const QString tekst = memo.toPlainText();
    if (tekst.isEmpty())
        return {};
    QStringList r = tekst.split(QChar('\n'));
    if (r.size() > 1 && r.back().isEmpty())
        r.removeLast();
    return r;
}

bool leesbaar(const QStringList& regels)
{
    tRoll proef;
    proef.lijstA = regels;
    proef.lijstB.clear();
    return proef.verwerklijsten();
}

void markeer(QPlainTextEdit& memo, bool fout)
{
    markeerinvoer(memo, fout ? QStringLiteral("Wrong number in list") : QString());
}

} // namespace

bool TrandomTestform::gemarkeerd(const QWidget& memo)
{
    return invoergeweigerd(memo);
}

void TrandomTestform::markeerlijsten()
{
    if (!model().lijstfout) {
        markeer(*Memo1, false);
        markeer(*Memo2, false);
        return;
    }
    markeer(*Memo1, !leesbaar(model().lijstA));
    markeer(*Memo2, !leesbaar(model().lijstB));
}

void TrandomTestform::toepassen()
{
    const bool bezig = run_->bezig();
    toonrunknoppen();
    Memo1->setEnabled(!bezig);
    Memo2->setEnabled(!bezig);
    SpeedButton5->setEnabled(!bezig);
    toonuitlezing(run_->uitlezing);
    // Start and Stop switch the data panel between the dot plots and the pool.
    if (bezig != poolgetekend_)
        tekendotplot();
    toonrunklokken();
}

void TrandomTestform::Memo1Change()
{
    if (!memoactief)
        return;
    tRoll& m = model();
    m.lijstA = memoregels(*Memo1);
    m.lijstB = memoregels(*Memo2);
    run_->maakschoon();
    const bool gelezen = m.verwerklijsten();
    markeerlijsten();
    if (gelezen) {
        tekendotplot();
        tekenshuffle();
        tekensample();
    }
    toepassen();
}

void TrandomTestform::Timer2Timer()
{
    const std::int32_t geplaatst = geplaatsteballen(), getekend = run_->getekendI;
    run_->Timer2Timer();
    // A ball that landed leaves the pool and joins its new group.
    if (geplaatsteballen() != geplaatst || run_->getekendI != getekend)
        tekenshuffle();
    toepassen();
}

void TrandomTestform::RadioButton1Click()
{
    run_->kiescentrummaat(RadioButton2->isChecked() ? 1 : 0);
    zetcentrumteksten();
    toepassen();
}

void TrandomTestform::CheckBox1Click()
{
    tekendotplot();
}

void TrandomTestform::SpeedButton5Click()
{
    QString naam;
    if (!kiesbestand(false, rollextensie, naam))
        return;
    // Only a clean read replaces the model; otherwise what was typed stays.
    if (!openroll(naam))
        return;
    bestandsnaam_ = naam;
    run_->setmodel(huidigeroll.get());
    setform();
    maakschoon();
}

void TrandomTestform::SpeedButton1Click()
{
    QString naam;
    if (!kiesbestand(true, rollextensie, naam))
        return;
    if (bewaarroll(model(), LMDSpinEdit2->value(), naam))
        bestandsnaam_ = naam;
}

void TrandomTestform::Button1Click()
{
    bewerktoelichting(model().toelichting);
}

} // namespace pm
