// The handlers of the bootstrap window. The run does the work; each handler calls it and puts
// its state back on the controls and the timers (toepassen).
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "resampling/gui/bootstrap.h"
#include "resampling/gui/rolltoelichting.h"
#include "core/gui/modaal.h"

namespace pm {

namespace {

const QString bootextensie = QStringLiteral("boot");
const QString bootfilter = QStringLiteral("*.boot|*.boot");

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

void Tbootstrapform::toepassen()
{
    tbootstraprun& r = *run_;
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
    ComboBox2->setEnabled(!bezig);
    // Open would replace the model whose balls the run moves.
    SpeedButton5->setEnabled(!bezig);
    if (telkolom_ != bezig) {
        // The count column comes with Start and goes with Stop; a reset also closes an editor.
        telkolom_ = bezig;
        herlaadgrids();
    }
    const tbootstrapuitlezing& u = r.uitlezing;
    const std::pair<QLabel*, const QString*> rijen[] = {
        {Label36, &u.label36}, {Label40, &u.label40}, {Label47, &u.label47}, {Label49, &u.label49},
        {Label51, &u.label51}, {Label64, &u.label64}, {Label3, &u.label3},   {Label7, &u.label7},
        {Label11, &u.label11}, {Label17, &u.label17}, {Label42, &u.label42}, {Label66, &u.label66},
        {Label38, &u.label38}, {Label39, &u.label39},
    };
    for (const auto& [label, t] : rijen)
        label->setText(*t);
    zettimer(*Timer1, r.timer1aan, r.timer1interval);
    zettimer(*Timer2, r.timer2aan, animatieinterval);
    // The falling ball and the flying dot are painted over the pictures.
    PaintBox2->update();
    PaintBox3->update();
}

void Tbootstrapform::zetcel(tbootgrid g, std::int32_t rij, std::int32_t kolom, const QString& tekst)
{
    if (run_->bezig())
        return;
    tBoot& m = model();
    bootgridzet(m, g, rij, kolom, tekst);
    grid(g)->cellen()->volgrijen(rij);
    const std::int32_t modus = g == tbootgrid::een ? 0 : g == tbootgrid::regressie ? 2 : 1;
    bootstrapverwerk(m, modus);
    if (modus == 1) {
        // Which line of the groups is no number can change with any line.
        DrawGrid2->viewport()->update();
        DrawGrid3->viewport()->update();
    }
    tekendotplot();
    tekenshuffle();
    tekensample();
}

void Tbootstrapform::ComboBox2Change()
{
    if (run_->bezig())
        return;
    run_->kiesmodus(ComboBox2->currentIndex());
    toonmodus();
    toepassen();
}

void Tbootstrapform::RadioButtonClick(std::int32_t m)
{
    const QRadioButton* eerste = m == 0 ? RadioButton1 : m == 1 ? RadioButton3 : RadioButton5;
    const std::int32_t keuze = eerste->isChecked() ? 0 : 1;
    tBoot& b = model();
    (m == 1 ? b.keuzetwee : m == 2 ? b.keuzeregressie : b.keuzeeen) = keuze;
    zetkeuzeteksten(m);
    run_->kieskeuze(m, keuze);
    if (m != run_->modus) {
        // The panels show the mode on show; its statistic's name comes back under them.
        tekendotplot();
        tekenshuffle();
        tekensample();
    }
    toepassen();
}

void Tbootstrapform::StartbuttonClick()
{
    run_->StartbuttonClick();
    toepassen();
}

void Tbootstrapform::stopbuttonClick()
{
    run_->stopbuttonClick();
    toepassen();
}

void Tbootstrapform::onderbrbuttonClick()
{
    run_->onderbrbuttonClick();
    toepassen();
}

void Tbootstrapform::SpeedButton0Click(std::int32_t tag)
{
    run_->SpeedButton0Click(tag);
    toepassen();
}

void Tbootstrapform::Timer1Timer()
{
    run_->Timer1Timer();
    toepassen();
}

void Tbootstrapform::Timer2Timer()
{
    const std::int32_t geplaatst = geplaatsteballen();
    run_->Timer2Timer();
    // A point that landed joins the resample's picture.
    if (geplaatsteballen() != geplaatst)
        tekenshuffle();
    toepassen();
}

bool Tbootstrapform::FormKeyPress(int toets, QChar teken)
{
    const bool genomen = run_->toets(toets, teken);
    if (genomen)
        toepassen();
    return genomen;
}

bool Tbootstrapform::eventFilter(QObject* object, QEvent* event)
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

void Tbootstrapform::CheckBox1Click() { tekendotplot(); }

void Tbootstrapform::CheckBox3Click()
{
    tekendotplot();
    tekenshuffle();
}

void Tbootstrapform::CheckBox6Click()
{
    schuif.zichtbaar = CheckBox6->isChecked() ? 1 : 0;
    if (!CheckBox6->isChecked())
        schuif.pixel = -100;
    tekensample();
}

void Tbootstrapform::PaintBox3MouseDown() { schuifslepen = true; }

void Tbootstrapform::PaintBox3MouseUp() { schuifslepen = false; }

void Tbootstrapform::PaintBox3MouseMove(int x)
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

void Tbootstrapform::LMDSpinEdit2Change() { run_->maxaantal = LMDSpinEdit2->value(); }

void Tbootstrapform::SpeedButton5Click()
{
    if (run_->bezig())
        return;
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::openen;
    vraag.standaardextensie = bootextensie;
    vraag.filter = bootfilter;
    QString naam = bestandsnaam_.isEmpty() ? bestandenmap : bestandsnaam_;
    if (!bestandsdialoog(vraag, naam))
        return;
    const std::int32_t getrokken = run_->modus;
    // Only a clean read replaces the model; otherwise what was typed stays.
    if (!openboot(naam))
        return;
    bestandsnaam_ = naam;
    run_->setmodel(huidigeboot.get());
    // The collected resamples stay on show until the next Start, but only under the mode whose
    // statistic they are: a file opens in its own mode.
    setform();
    if (run_->modus != getrokken)
        maakschoon();
}

void Tbootstrapform::SpeedButton1Click()
{
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::bewaren;
    vraag.standaardextensie = bootextensie;
    vraag.filter = bootfilter;
    vraag.overschrijfvraag = true;
    QString naam = bestandsnaam_.isEmpty() ? bestandenmap : bestandsnaam_;
    if (!bestandsdialoog(vraag, naam))
        return;
    if (bewaarboot(model(), LMDSpinEdit2->value(), naam))
        bestandsnaam_ = naam;
}

void Tbootstrapform::BitBtn1Click()
{
    QImage beeld(size(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    render(&beeld);
    toonuitvoerbeeld(beeld);
}

void Tbootstrapform::Button1Click()
{
    tBoot& m = model();
    QStringList& toelichting = run_->modus == 1 ? m.toelichting2 : run_->modus == 2 ? m.toelichting3 : m.toelichting1;
    Trolltoelichtingsform editor(this);
    editor.zetregels(toelichting);
    if (toonmodaal(editor) == mrOk)
        toelichting = editor.regels();
}

void Tbootstrapform::infobuttonClick() { toonhulp(helpcontext); }

} // namespace pm
