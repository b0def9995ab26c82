/*
 * Runs the settings editor on the live profile. The first showEvent calls FormActivate, vulobjects
 * copies the profile into the controls, and haalobjects copies them back when the user saves or
 * leaves through OK or Main menu. Both copies walk bedieningen_, so the pages must have been built
 * before. The flag gewijzigd gathers whether there is something to save, and FormCloseQuery uses
 * it to decide whether to ask.
 */
#include "shell/gui/settingsform.h"

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "shell/gui/pasword.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace pm {

Tsettingsform1::Tsettingsform1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("settingsform1"));
    auto* hoofd = new QVBoxLayout(this);
    // The order matters: bouwpaginas creates the PageControl1 that is added next, bouwmenu and
    // bouwknoppen need the layout made above, and koppel connects widgets and actions from all
    // three.
    bouwpaginas();
    hoofd->addWidget(PageControl1, 1);
    bouwmenu();
    bouwknoppen();
    koppel();
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

void Tsettingsform1::FormCreate()
{
    PageControl1->setCurrentIndex(0);
    // findChildren searches through all levels, so the nested tab widgets start on their first
    // page too.
    for (QTabWidget* sub : PageControl1->findChildren<QTabWidget*>())
        sub->setCurrentIndex(0);
    toonnaam();
}

void Tsettingsform1::koppel()
{
    connect(Button2, &QPushButton::clicked, this, &Tsettingsform1::Button2Click);
    connect(dataplotbutton, &QPushButton::clicked, this, &Tsettingsform1::dataplotbuttonClick);
    connect(dancingbutton, &QPushButton::clicked, this, &Tsettingsform1::dancingbuttonClick);
    connect(Button1, &QPushButton::clicked, this, &Tsettingsform1::Button1Click);
    // Only typing counts as a change: filling the controls does not.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit6, margeedit})
        connect(e, &QLineEdit::textEdited, this, &Tsettingsform1::Edit1Change);
    // Renews only the caption of CheckBox13. A change in this box, a tick box, a number or a
    // colour does not set gewijzigd; neemover finds it by comparison.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tsettingsform1::ComboBox1Change);
    connect(Nieuw1, &QAction::triggered, this, &Tsettingsform1::Nieuw1Click);
    connect(Open1, &QAction::triggered, this, &Tsettingsform1::Open1Click);
    connect(Bewaar1, &QAction::triggered, this, [this] { Bewaar1Click(); });
    connect(bewaarAls1, &QAction::triggered, this, [this] { bewaarAls1Click(); });
    connect(Hoofdmenu1, &QAction::triggered, this, &Tsettingsform1::Hoofdmenu1Click);
    connect(Password1, &QAction::triggered, this, &Tsettingsform1::Button3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Tsettingsform1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tsettingsform1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tsettingsform1::BitBtn3Click);
}

void Tsettingsform1::showEvent(QShowEvent* e)
{
    // Once per opening: coming back from one of its own dialogs must not refill the controls.
    if (!geactiveerd_) {
        geactiveerd_ = true;
        FormActivate();
    }
    QDialog::showEvent(e);
}

void Tsettingsform1::toonnaam()
{
    setWindowTitle(QStringLiteral("Settings  ") + laatstedeel(bewerkinstellingenbestand));
}

void Tsettingsform1::FormActivate()
{
    gewijzigd = false;
    // From here on the list is taken to hold at least one profile: items(0) is used below and in
    // FormCloseQuery.
    if (!instellijst || instellijst->count() == 0)
        instellijst = tinstellijst::create();
    // A profile that is already current is kept, so the editor need not open on the first of the
    // list.
    if (!instelling)
        instelling = instellijst->items(0);
    bewerkprofiel = instelling;
    vulobjects();
}

void Tsettingsform1::vulobjects()
{
    const tinstelobject& p = *bewerkprofiel;
    for (const tbedieningwidget& w : bedieningen_) {
        const tinstelbinding& b = *w.binding;
        switch (b.soort) {
        case tbediening::vinkje: static_cast<QCheckBox*>(w.widget)->setChecked(p.aan(b.veld)); break;
        case tbediening::keuze: {
            // b.een is the number of the radio button that means on. With b.een 1, on selects
            // button 1 and off selects 1 - 1 = 0; with b.een 0, on selects 0 and off selects 1.
            const int item = p.aan(b.veld) ? b.een : 1 - b.een;
            if (QAbstractButton* r = w.groep->button(item))
                r->setChecked(true);
            break;
        }
        case tbediening::getal: static_cast<QSpinBox*>(w.widget)->setValue(geheelveld(p, b.veld)); break;
        case tbediening::tekst:
        case tbediening::bestand:
        case tbediening::map: static_cast<QLineEdit*>(w.widget)->setText(tekstveld(p, b.veld)); break;
        case tbediening::kleur: zetkleur(w.widget, geheelveld(p, b.veld)); break;
        case tbediening::marge:
            static_cast<QLineEdit*>(w.widget)->setText(margetekst(p.selbol_steekproef_foutenmarge));
            break;
        case tbediening::geheimekans:
            static_cast<QLineEdit*>(w.widget)->setText(geheimekanstekst(p.geheime_kans));
            break;
        case tbediening::turbo:
            static_cast<QComboBox*>(w.widget)->setCurrentIndex(turbo_index(p.selbol_turbo_sampling));
            break;
        default: break;
        }
    }
    // Set here as well, because setCurrentIndex emits nothing when the index stays the same and
    // ComboBox1Change then does not run.
    CheckBox13->setText(turbocaption(p.selbol_turbo_sampling));
}

void Tsettingsform1::haalobjects()
{
    tinstelobject& p = *bewerkprofiel;
    // In table order, so that of two controls of one switch the later one decides.
    for (const tbedieningwidget& w : bedieningen_) {
        const tinstelbinding& b = *w.binding;
        switch (b.soort) {
        case tbediening::vinkje: p.zetschakelaar(b.veld, static_cast<QCheckBox*>(w.widget)->isChecked()); break;
        case tbediening::keuze:
            // checkedId() is -1 when no button is chosen; the profile then keeps its switch as it
            // was.
            if (w.groep->checkedId() >= 0)
                p.zetschakelaar(b.veld, w.groep->checkedId() == b.een);
            break;
        case tbediening::getal: zetgeheelveld(p, b.veld, static_cast<QSpinBox*>(w.widget)->value()); break;
        case tbediening::tekst:
        case tbediening::bestand:
        case tbediening::map: zettekstveld(p, b.veld, static_cast<QLineEdit*>(w.widget)->text()); break;
        case tbediening::kleur: zetgeheelveld(p, b.veld, kleurvan(w.widget)); break;
        case tbediening::marge:
            p.selbol_steekproef_foutenmarge =
                leesmarge(static_cast<QLineEdit*>(w.widget)->text(), p.selbol_steekproef_foutenmarge);
            break;
        case tbediening::geheimekans:
            p.geheime_kans = leesgeheimekans(static_cast<QLineEdit*>(w.widget)->text());
            break;
        case tbediening::turbo: {
            const int i = static_cast<QComboBox*>(w.widget)->currentIndex();
            // The index is -1 without a selection, and as a std::size_t that would point far
            // outside the table.
            if (i >= 0)
                p.selbol_turbo_sampling = turbowaarden()[static_cast<std::size_t>(i)];
            break;
        }
        default: break;
        }
    }
}

void Tsettingsform1::bladeren(QLineEdit* edit)
{
    QString naam = edit->text();
    if (!openbestandsdialoog(naam, QStringLiteral("KWS"), QString()))
        return;
    edit->setText(naam);
    // setText does not emit textEdited, so Edit1Change is not called and the flag has to be set by
    // hand.
    gewijzigd = true;
}

void Tsettingsform1::Button2Click()
{
    bladeren(Edit2);
}
void Tsettingsform1::dataplotbuttonClick()
{
    bladeren(Edit3);
}
void Tsettingsform1::dancingbuttonClick()
{
    bladeren(Edit6);
}

void Tsettingsform1::Button1Click()
{
    QString map = Edit1->text();
    if (!mapdialoog(map))
        return;
    Edit1->setText(map);
    // By hand for the same reason as in bladeren.
    gewijzigd = true;
}

void Tsettingsform1::Edit1Change()
{
    gewijzigd = true;
}

void Tsettingsform1::ComboBox1Change(int index)
{
    // A combo box reports -1 when it loses its selection; the caption then stays as it is.
    if (index >= 0 && index < static_cast<int>(turbowaarden().size()))
        CheckBox13->setText(turbocaption(turbowaarden()[static_cast<std::size_t>(index)]));
}

void Tsettingsform1::Image1Click()
{
    LMDRadioButton3->setChecked(true);
}
void Tsettingsform1::Image2Click()
{
    LMDRadioButton4->setChecked(true);
}

// A new settings file: one new profile, shown at once, and no file name yet.
void Tsettingsform1::Nieuw1Click()
{
    instellijst = tinstellijst::create();
    bewerkprofiel = instellijst->items(0);
    instelling = bewerkprofiel;
    // Without a name, Save turns into Save As, so the new list cannot overwrite the file that was
    // open before.
    bewerkinstellingenbestand.clear();
    vulobjects();
    // Set although nothing was typed, so that OK offers to save the new list.
    gewijzigd = true;
    toonnaam();
}

void Tsettingsform1::Open1Click()
{
    QString naam = bewerkinstellingenbestand;
    if (!openbestandsdialoog(naam, QStringLiteral("INI"), QStringLiteral("ini-files(*.ini)|*.ini")))
        return;
    // Read into a local list first: cancelling the password dialog leaves the current list,
    // profile and file name untouched.
    std::unique_ptr<tinstellijst> lijst = tinstellijst::leesbestand(naam);
    // A file without profiles gets one, since items(0) is taken below.
    if (lijst->count() == 0)
        lijst->add(tinstelobject::create());
    if (lijst->heeftwachtwoord()) {
        for (;;) {
            // A new dialog for each attempt, so the entry starts empty again after a wrong
            // password.
            TPasswordDlg dlg(this);
            dlg.verbergtweede();
            if (dlg.ShowModal() != mrOk)
                return;
            if (lijst->wachtwoordklopt(dlg.Password->text()))
                break;
        }
    }
    // After the move lijst is null; everything below has to go through instellijst.
    instellijst = std::move(lijst);
    bewerkprofiel = instellijst->items(0);
    bewerkinstellingenbestand = naam;
    vulobjects();
    // An opened list counts as changed, so OK asks about saving it even without an edit.
    gewijzigd = true;
    toonnaam();
}

bool Tsettingsform1::bewaar(const QString& naam)
{
    try {
        instellijst->bewaar(naam);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        return false;
    }
    // Reached only when the write threw nothing. After a failure the flag keeps its value, so an
    // unsaved change is asked about again at the next OK.
    gewijzigd = false;
    return true;
}

bool Tsettingsform1::Bewaar1Click()
{
    if (bewerkinstellingenbestand.isEmpty())
        return bewaarAls1Click();
    // The list writes its profiles, not the controls, so the controls have to be taken back first.
    haalobjects();
    return bewaar(bewerkinstellingenbestand);
}

bool Tsettingsform1::bewaarAls1Click()
{
    QString naam = bewerkinstellingenbestand;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("ini"), QStringLiteral("ini file(*.ini)|*.ini"), true))
        return false;
    bewerkinstellingenbestand = naam;
    toonnaam();
    // Taken back only after the file dialog was accepted; cancelling it leaves the profile as it
    // was.
    haalobjects();
    return bewaar(naam);
}

void Tsettingsform1::Button3Click()
{
    // verbergtweede is not called here, so both entries show and OK is refused until they are
    // alike.
    TPasswordDlg dlg(this);
    if (dlg.ShowModal() != mrOk)
        return;
    // This changes the list in memory only; the flag below makes OK offer to write it to the file.
    instellijst->zetwachtwoord(dlg.ingevoerdwachtwoord);
    gewijzigd = true;
}

void Tsettingsform1::neemover()
{
    // A copy by value, because haalobjects writes into the same object. A number turned from 3 to
    // 4 makes the two differ, while 3 to 4 and back to 3 does not count as a change.
    const tinstelobject voor = *bewerkprofiel;
    haalobjects();
    if (!(voor == *bewerkprofiel))
        gewijzigd = true;
    instelling = bewerkprofiel;
}

void Tsettingsform1::Hoofdmenu1Click()
{
    // Must come before done, which leads to FormCloseQuery and its test of gewijzigd.
    neemover();
    done(mrOk);
}

void Tsettingsform1::BitBtn1Click()
{
    neemover();
    done(mrOk);
}

void Tsettingsform1::BitBtn2Click()
{
    // Without neemover the values still in the controls are dropped. What an earlier Save took
    // back stays in the profile.
    done(mrCancel);
}

void Tsettingsform1::BitBtn3Click()
{
    emit hulpgevraagd(helpcontext);
}

bool Tsettingsform1::FormCloseQuery(int resultaat)
{
    if (resultaat != mrOk || !gewijzigd)
        return true;
    const int antwoord = melding(QStringLiteral("Inifile changed. Save? "), QString(), mtInformation, mbYesNoCancel);
    // Any answer other than Yes or No keeps the window open.
    if (antwoord != mrYes && antwoord != mrNo)
        return false;
    // A save that did not happen (cancelled or refused) keeps the window open.
    if (antwoord == mrYes && !Bewaar1Click())
        return false;
    // The edited profile stays current when it belongs to the list, as after Open or New.
    bool inlijst = false;
    // The profile can be outside the list: FormActivate keeps a current profile even when it has
    // just replaced an empty list. The first of the list then becomes current.
    for (int i = 0; i < instellijst->count(); ++i)
        inlijst = inlijst || instellijst->items(i) == bewerkprofiel;
    instelling = inlijst ? bewerkprofiel : instellijst->items(0);
    return true;
}

void Tsettingsform1::done(int resultaat)
{
    if (FormCloseQuery(resultaat))
        QDialog::done(resultaat);
}

void Tsettingsform1::reject()
{
    done(mrCancel);
}

} // namespace pm
