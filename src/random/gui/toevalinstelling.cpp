// The transfer between the controls of the random-numbers window and its settings document.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <cmath>

#include "core/gui/kansedit.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "random/gui/toevalform.h"
#include "random/simulatie.h"

namespace pm {

namespace {

QString tekst(long double x)
{
    // Formats a setting for a line edit. The controls filled with this text are read back through
    // lees, apart from Edit10, which getform does not read.
    return geefgetal(-1, x);
}

// The number parser's value; an invalid text leaves what x held, an empty one the missing value.
void lees(const QLineEdit* e, long double& x)
{
    // The parser's message is dropped. In getform each target starts as a fresh tsimulatie field,
    // so an invalid text saves the value that type starts with.
    QString melding;
    leesreeel(e->text(), x, melding);
}

// Rounds to the nearest whole number and gives 0 for a value that does not fit: 2.6 becomes 3 and
// 3000000000 becomes 0.
std::int32_t heel(long double x)
{
    const long double r = std::nearbyint(x);
    // The test is written as a negation so that a NaN, for which both comparisons are false, also
    // ends in 0 instead of reaching the cast.
    if (!(r >= -2147483647.0L && r <= 2147483647.0L))
        return 0;
    return static_cast<std::int32_t>(r);
}

QStringList regels(const QPlainTextEdit* memo)
{
    // An empty memo must give an empty list. Splitting an empty text would give one empty line,
    // which would then be saved as a formula or list entry.
    const QString t = memo->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QChar('\n'));
}

} // namespace

void Ttoevalform::setform()
{
    // Without a saved document the controls keep their starting values; only aantalkeer has to be
    // taken over from its spin box.
    if (!huidigesimulatie) {
        aantalkeer = LMDSpinEdit4->value();
        return;
    }
    const tsimulatie& d = *huidigesimulatie;
    // While klaar_ is false, handlers that test it ignore the change signals raised below, so they
    // do not act on half-filled controls.
    klaar_ = false;
    // A kind that no version wrote shows the default kind.
    const std::int32_t soort = d.soort >= 0 && d.soort < aantaltrekkingen ? d.soort : kGeheel;
    ComboBox1->setCurrentIndex(soort);
    notebook1->setCurrentIndex(trekkingpagina(soort));
    Memo1->setPlainText(d.formules.join(QChar('\n')));
    Edit1->setText(tekst(d.kanssucces));
    vangeheel->setValue(d.heelvan);
    totgeheel->setValue(d.heeltot);
    RVSpinEditvan->setValue(d.uniformvan);
    RVSpinEdittot->setValue(d.uniformtot);
    Edit4->setText(tekst(d.normaalgem));
    Edit6->setText(tekst(d.normaalsd));
    Editkansp->setText(tekst(d.binomiaalkans));
    // A stored number below 1 leaves the spin box at the value it already shows.
    if (d.binomiaaln >= 1)
        binaantal->setValue(heel(d.binomiaaln));
    maxirandom->setValue(d.lootjestot);
    minirandom->setValue(d.lootjesvan);
    RVSpinEditexp->setValue(d.expgem);
    RVSpinEditpoisson->setValue(d.lambda);
    Aantalkeertrekken->setValue(d.aantalpertrekking);
    LMDSpinEdit4->setValue(d.aantalkeer);
    // Read back from the control, because a spin box clamps a value outside its range and the run
    // must use the number that is shown.
    aantalkeer = LMDSpinEdit4->value();
    // weergave is 0 for the table, 1 for the picture and 2 for both, so 2 checks both boxes.
    CheckBox8->setChecked(d.weergave == 1 || d.weergave == 2);
    CheckBox9->setChecked(d.weergave == 0 || d.weergave == 2);
    SpinEdit1->setValue(d.klassen);
    // isHidden asks about the box itself. isVisible would also be false while the window has not
    // been shown yet.
    if (!CheckBox3->isHidden())
        CheckBox3->setChecked(d.normaalbenadering);
    CheckBox5->setChecked(d.toonsom);
    CheckBox6->setChecked(d.toongem);
    CheckBox7->setChecked(d.toonspreiding);
    keereen->setValue(d.gooigetal);
    LMDSpinEdit3->setValue(d.gooivan);
    LMDSpinEdit5->setValue(d.gooitot);
    totdespinedit->setValue(d.gooikeer);
    Memo2->setPlainText(d.getallenlijst.join(QChar('\n')));
    LMDSpinEdit2->setValue(d.uniekvan);
    LMDSpinEdit6->setValue(d.uniektot);
    LMDSpinEdit7->setValue(d.uniekaantal);
    Edit2->setText(tekst(d.ruism1));
    Edit3->setText(tekst(d.ruiss1));
    Edit8->setText(tekst(d.ruism2));
    Edit7->setText(tekst(d.ruiss2));
    Edit9->setText(tekst(d.ruiskans));
    // Edit10 shows the complement, so a ruiskans of 0.3 puts 0.7 here.
    Edit10->setText(tekst(1 - d.ruiskans));
    RVSpinEdit6->setValue(d.driehoekmin);
    RVSpinEdit7->setValue(d.driehoektop);
    RVSpinEdit8->setValue(d.driehoekmax);
    RVSpinEdit1->setValue(d.hyperpopulatie);
    RVSpinEdit2->setValue(d.hyperdeelgroep);
    RVSpinEdit5->setValue(d.hypersteekproef);
    // From here on the handlers react again; the calls below then bring the dependent controls in
    // line once, with everything filled.
    klaar_ = true;

    ComboBox1Change(); // the page, Number at a time, the Sum, Mean and Spread boxes and ComboBox3
    SpinEdit1Change();
    PaintBox1->setVisible(CheckBox8->isChecked());
    DrawGrid1->setVisible(CheckBox9->isChecked());
}

// Builds a complete new document and only then replaces huidigesimulatie. The old document is
// destroyed at that point, so no reference to it may be kept across this call.
void Ttoevalform::getform()
{
    auto d = std::make_unique<tsimulatie>();
    // A combo box without a choice reports -1, which becomes kind 0.
    d->soort = std::max(ComboBox1->currentIndex(), 0);
    d->formules = regels(Memo1);
    lees(Edit1, d->kanssucces);
    d->heelvan = vangeheel->value();
    d->heeltot = totgeheel->value();
    d->uniformvan = RVSpinEditvan->value();
    d->uniformtot = RVSpinEdittot->value();
    lees(Edit4, d->normaalgem);
    lees(Edit6, d->normaalsd);
    lees(Editkansp, d->binomiaalkans);
    d->binomiaaln = binaantal->value();
    d->lootjestot = maxirandom->value();
    d->lootjesvan = minirandom->value();
    d->expgem = RVSpinEditexp->value();
    d->lambda = RVSpinEditpoisson->value();
    d->aantalpertrekking = Aantalkeertrekken->value();
    d->aantalkeer = LMDSpinEdit4->value();
    // With neither box checked this also gives 1, so setform will show the picture next time.
    if (!CheckBox9->isChecked())
        d->weergave = 1;
    else
        d->weergave = CheckBox8->isChecked() ? 2 : 0;
    d->grootheid = ComboBox3->currentIndex();
    // Everything below 2 is stored as 1. tekenhist reads the number of classes from the box only
    // when it is above 1.
    d->klassen = SpinEdit1->value() < 2 ? 1 : SpinEdit1->value();
    d->normaalbenadering = CheckBox3->isChecked();
    d->toonsom = CheckBox5->isChecked();
    d->toongem = CheckBox6->isChecked();
    d->toonspreiding = CheckBox7->isChecked();
    d->gooigetal = keereen->value();
    d->gooivan = LMDSpinEdit3->value();
    d->gooitot = LMDSpinEdit5->value();
    d->gooikeer = totdespinedit->value();
    d->getallenlijst = regels(Memo2);
    d->uniekvan = LMDSpinEdit2->value();
    d->uniektot = LMDSpinEdit6->value();
    d->uniekaantal = LMDSpinEdit7->value();
    lees(Edit2, d->ruism1);
    lees(Edit3, d->ruiss1);
    lees(Edit8, d->ruism2);
    lees(Edit7, d->ruiss2);
    lees(Edit9, d->ruiskans);
    d->driehoekmin = RVSpinEdit6->value();
    d->driehoektop = RVSpinEdit7->value();
    d->driehoekmax = RVSpinEdit8->value();
    // These edits hold fractional numbers and the document whole ones, hence the rounding. invoer
    // passes the same edits on unrounded.
    d->hyperpopulatie = heel(RVSpinEdit1->value());
    d->hyperdeelgroep = heel(RVSpinEdit2->value());
    d->hypersteekproef = heel(RVSpinEdit5->value());
    huidigesimulatie = std::move(d);
}

// Collects the controls for startcheck and the preview without touching huidigesimulatie. The line
// edits go along as text, not as parsed numbers, so an invalid entry still reaches the check as it
// was typed, whereas getform would replace it silently.
ttrekinvoer Ttoevalform::invoer() const
{
    ttrekinvoer i;
    i.soort = std::max(ComboBox1->currentIndex(), 0);
    i.aantalpertrekking = Aantalkeertrekken->value();
    i.uniformvan = RVSpinEditvan->value();
    i.uniformtot = RVSpinEdittot->value();
    i.heelvan = vangeheel->value();
    i.heeltot = totgeheel->value();
    i.lootjesvan = minirandom->value();
    i.lootjestot = maxirandom->value();
    i.kanssucces = Edit1->text();
    i.binomiaalkans = Editkansp->text();
    i.binomiaaln = binaantal->value();
    i.normaalgem = Edit4->text();
    i.normaalsd = Edit6->text();
    i.lambda = RVSpinEditpoisson->value();
    i.expgem = RVSpinEditexp->value();
    i.gooigetal = keereen->value();
    i.gooikeer = totdespinedit->value();
    i.gooivan = LMDSpinEdit3->value();
    i.gooitot = LMDSpinEdit5->value();
    i.lijst = regels(Memo2);
    i.uniekvan = LMDSpinEdit2->value();
    i.uniektot = LMDSpinEdit6->value();
    i.uniekaantal = LMDSpinEdit7->value();
    i.ruism1 = Edit2->text();
    i.ruiss1 = Edit3->text();
    i.ruism2 = Edit8->text();
    i.ruiss2 = Edit7->text();
    i.ruiskans = Edit9->text();
    i.hyperpopulatie = RVSpinEdit1->value();
    i.hyperdeelgroep = RVSpinEdit2->value();
    i.hypersteekproef = RVSpinEdit5->value();
    i.driehoekmin = RVSpinEdit6->value();
    i.driehoektop = RVSpinEdit7->value();
    i.driehoekmax = RVSpinEdit8->value();
    return i;
}

} // namespace pm
