// The handlers of the randomisation-test window. The run does the work; each handler calls it
// and puts its state back on the controls and the timers (toepassen).
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

#include "core/bestandsdialogen.h"
#include "core/gui/invoermarkering.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "resampling/gui/randomtest.h"
#include "resampling/gui/rolltoelichting.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

const QString rollextensie = QStringLiteral("roll");
const QString rollfilter = QStringLiteral("*.roll|*.roll");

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

void zettimer(QTimer& t, bool aan, std::int32_t interval)
{
    if (!aan) {
        t.stop();
        return;
    }
    t.setTimerType(interval < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
    if (!t.isActive() || t.interval() != interval)
        t.start(interval);
}

} // namespace

bool TrandomTestform::gemarkeerd(const QWidget& memo) { return invoergeweigerd(memo); }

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
    trandomtestrun& r = *run_;
    const tknopstand k = r.knoppen();
    const bool bezig = r.bezig();
    Startbutton->setEnabled(k.begin);
    stopbutton->setEnabled(k.stop);
    onderbrbutton->setEnabled(k.interrupt);
    doorgaanbutton->setEnabled(k.verder);
    if (!k.verderhint.isEmpty()) {
        doorgaanbutton->setToolTip(k.verderhint);
        doorgaanbutton->setText(k.verderhint);
    }
    Memo1->setEnabled(!bezig);
    Memo2->setEnabled(!bezig);
    SpeedButton5->setEnabled(!bezig);
    const trandomtestuitlezing& u = r.uitlezing;
    Label42->setText(u.label42);
    Label64->setText(u.label64);
    Label3->setText(u.label3);
    Label7->setText(u.label7);
    Label11->setText(u.label11);
    Label17->setText(u.label17);
    Label66->setText(u.label66);
    Label38->setText(u.label38);
    Label39->setText(u.label39);
    zettimer(*Timer1, r.timer1aan, r.timer1interval);
    zettimer(*Timer2, r.timer2aan, animatieinterval);
    // Start and Stop switch the data panel between the dot plots and the pool.
    if (bezig != poolgetekend_)
        tekendotplot();
    // The falling ball and the flying dot are painted over the pictures.
    PaintBox2->update();
    PaintBox3->update();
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

void TrandomTestform::StartbuttonClick()
{
    run_->StartbuttonClick();
    toepassen();
}

void TrandomTestform::stopbuttonClick()
{
    run_->stopbuttonClick();
    toepassen();
}

void TrandomTestform::onderbrbuttonClick()
{
    run_->onderbrbuttonClick();
    toepassen();
}

void TrandomTestform::SpeedButton0Click(std::int32_t tag)
{
    run_->SpeedButton0Click(tag);
    toepassen();
}

void TrandomTestform::Timer1Timer()
{
    run_->Timer1Timer();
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

bool TrandomTestform::FormKeyPress(int toets, QChar teken)
{
    const bool genomen = run_->toets(toets, teken);
    if (genomen)
        toepassen();
    return genomen;
}

bool TrandomTestform::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (object == PaintBox1 || object == PaintBox2 || object == PaintBox3) {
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
            case QEvent::MouseButtonPress:
                PaintBox3MouseDown();
                return true;
            case QEvent::MouseButtonRelease:
                PaintBox3MouseUp();
                return true;
            case QEvent::MouseMove:
                PaintBox3MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
                return true;
            default:
                break;
            }
        }
        return false;
    }
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !(w == this || isAncestorOf(w)))
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (t == QEvent::KeyRelease) {
        // The release of a Space the window took must not click the focused button either.
        if (k->key() == Qt::Key_Space && spatieopgevangen_) {
            if (!k->isAutoRepeat())
                spatieopgevangen_ = false;
            return true;
        }
        return false;
    }
    const QString tekst = k->text();
    const bool genomen = FormKeyPress(k->key(), tekst.isEmpty() ? QChar() : tekst.front());
    if (genomen && k->key() == Qt::Key_Space)
        spatieopgevangen_ = true;
    return genomen;
}

void TrandomTestform::RadioButton1Click()
{
    run_->kiescentrummaat(RadioButton2->isChecked() ? 1 : 0);
    zetcentrumteksten();
    toepassen();
}

void TrandomTestform::CheckBox1Click() { tekendotplot(); }

void TrandomTestform::CheckBox6Click()
{
    schuif.zichtbaar = CheckBox6->isChecked() ? 1 : 0;
    if (!CheckBox6->isChecked())
        schuif.pixel = -100;
    tekensample();
}

void TrandomTestform::PaintBox3MouseDown() { schuifslepen = true; }

void TrandomTestform::PaintBox3MouseUp() { schuifslepen = false; }

void TrandomTestform::PaintBox3MouseMove(int x)
{
    if (schuifslepen) {
        schuif.waarde = schuifbegin + schuifschaal * x;
        schuif.pixel = x;
        tekensample();
        return;
    }
    if (std::abs(x - schuif.pixel) <= 5)
        PaintBox3->setCursor(Qt::PointingHandCursor);
    else
        PaintBox3->unsetCursor();
}

void TrandomTestform::LMDSpinEdit2Change() { run_->maxaantal = LMDSpinEdit2->value(); }

void TrandomTestform::SpeedButton5Click()
{
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::openen;
    vraag.standaardextensie = rollextensie;
    vraag.filter = rollfilter;
    QString naam = bestandsnaam_.isEmpty() ? bestandenmap : bestandsnaam_;
    if (!bestandsdialoog(vraag, naam))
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
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::bewaren;
    vraag.standaardextensie = rollextensie;
    vraag.filter = rollfilter;
    vraag.overschrijfvraag = true;
    QString naam = bestandsnaam_.isEmpty() ? bestandenmap : bestandsnaam_;
    if (!bestandsdialoog(vraag, naam))
        return;
    if (bewaarroll(model(), LMDSpinEdit2->value(), naam))
        bestandsnaam_ = naam;
}

void TrandomTestform::BitBtn1Click()
{
    QImage beeld(size(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    render(&beeld);
    toonuitvoerbeeld(beeld);
}

void TrandomTestform::Button1Click()
{
    Trolltoelichtingsform editor(this);
    editor.zetregels(model().toelichting);
    if (toonmodaal(editor) == mrOk)
        model().toelichting = editor.regels();
}

} // namespace pm
