/*
 * Lets the user choose or create a target variable and a formula, and computes the target when OK
 * is pressed. Each showing runs FormActivate, which resets the window and rebuilds its lists from
 * dataset, so dataset must be set before. The chosen target lives in the data set itself, as
 * vensterreferentie, and is looked up again at each use. Closing goes through done, which on OK
 * first asks FormCloseQuery to check the formula, fill the variable and store the formula text
 * with it.
 */
#include "datawindow/gui/formuleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/formuleberekening.h"
#include "datawindow/rasterindeling.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/gui/toonallform.h"
#include "maths/formuleparser.h"

namespace pm {

// A QPointer, so it turns null when the owner deletes the window.
QPointer<Tformuleform> formuleform;

void maakformuleform(QWidget* eigenaar)
{
    formuleform = new Tformuleform(eigenaar);
}

namespace {

// The order matters: the first ten names belong to the digits 1 to 9 and 0, so Button7 is the 1
// and Button18 the 0. Seven variable names means seven variables visible at a time. The numbers
// are tags that operatortekst must know.
const Tformulebouwer::tonderdelen onderdelen = {
    {"Button7", "Button10", "Button12", "Button16", "Button17", "Button11", "Button13", "Button14", "Button15",
     "Button18"},
    {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button8"},
    {{"SpeedButton1", 100},
     {"SpeedButton2", 101},
     {"SpeedButton3", 102},
     {"SpeedButton4", 103},
     {"SpeedButton5", 106},
     {"SpeedButton6", 107},
     {"SpeedButton7", 108},
     {"SpeedButton8", 109},
     {"SpeedButton15", 110},
     {"SpeedButton16", 106}},
    "LMDButton1",
};

// The same three kinds as the variable buttons of Tformulebouwer offer; here they decide what can
// be a target.
bool berekenbaar(const tvariabele& v)
{
    return v.soort == soortNumber || v.soort == soortInteger || v.soort == soortLabel;
}

} // namespace

Tformuleform::Tformuleform(QWidget* parent) : Tformulebouwer(onderdelen, parent)
{
    setObjectName(QStringLiteral("formuleform"));
    setWindowTitle(QStringLiteral("Calculate"));
    combobox2->setMaxLength(1000);
    combobox2->setToolTip(QStringLiteral("Formula to calculate"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Variable to fill"));
    ComboBox1->setMinimumWidth(220);
    CheckBox1 = new QCheckBox(QStringLiteral("Apply formula to all records"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    GroupBox2 = new QGroupBox(QStringLiteral("Formula"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* groep = new QHBoxLayout(GroupBox2);
    groep->addWidget(combobox2, 1);
    groep->addWidget(BitBtn1);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(1200); });
    // activated fires for a choice by the user and not for setCurrentIndex, so the calls in
    // FormActivate and Button3Click don't start ComboBox1Click.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Click(); });
    // textChanged also fires when code changes the text, so a reset of the flag has to come after
    // such a change.
    connect(combobox2, &QLineEdit::textChanged, this, [this] { formulegewijzigd = 1; });

    auto* hoofd = new QVBoxLayout(this);
    auto* doel = new QHBoxLayout;
    doel->addWidget(new QLabel(QStringLiteral("Variable to fill"), this));
    doel->addWidget(ComboBox1, 1);
    hoofd->addLayout(doel);
    hoofd->addWidget(GroupBox2);
    hoofd->addLayout(knoppenraster());
    hoofd->addWidget(CheckBox1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(HelpBtn);
    onder->addStretch();
    onder->addWidget(CancelBtn);
    onder->addWidget(OKBtn);
    hoofd->addLayout(onder);
}

void Tformuleform::showEvent(QShowEvent* e)
{
    Tformulebouwer::showEvent(e);
    FormActivate();
}

void Tformuleform::FormActivate()
{
    setProperty("helpcontext", 1200);
    nieuwevariabele = 0;
    combobox2->clear();
    // After clear, which sets the flag to 1 if there was text left from an earlier showing.
    formulegewijzigd = 0;
    ComboBox1->setVisible(true);
    CheckBox1->setVisible(dataset && dataset->nietgeselecteerd > 0);
    vulcombobox1();
    // Drops a target that is no longer in this data set's list, so that later lookups start from
    // an empty reference.
    if (dataset && !dataset->vensterreferentie.in(dataset->variabelen()))
        dataset->vensterreferentie.wis();
    const tvariabele* doel = dataset ? dataset->vensterreferentie.in(dataset->variabelen()) : nullptr;
    // A target of a kind that the list leaves out is not found, which gives -1 and an empty
    // choice.
    ComboBox1->setCurrentIndex(doel ? ComboBox1->findData(QVariant::fromValue(doel->serienummer)) : -1);
    filllistbox();
}

void Tformuleform::vulcombobox1()
{
    ComboBox1->clear();
    // Index 0 carries no serial number; ComboBox1Click recognises it by its place, so it must stay
    // first.
    ComboBox1->addItem(QStringLiteral("<New variable>"));
    if (!dataset)
        return;
    for (const tvariabele& v : dataset->variabelen())
        if (berekenbaar(v))
            ComboBox1->addItem(v.naam, QVariant::fromValue(v.serienummer));
}

void Tformuleform::ComboBox1Click()
{
    if (!dataset)
        return;
    const int i = ComboBox1->currentIndex();
    if (i <= 0) {
        Button3Click();
        return;
    }
    const auto serie = ComboBox1->itemData(i).value<std::uint64_t>();
    for (tvariabele& v : dataset->variabelen()) {
        if (v.serienummer != serie)
            continue;
        dataset->vensterreferentie = &v;
        // The formula last used for this variable comes back, but only while the edit is
        // untouched, so typed text is not overwritten.
        if (!formulegewijzigd)
            combobox2->setText(v.tweedetekst);
        return;
    }
}

// The new variable is designed while nieuw still owns it and joins the data set only after OK. On
// cancel it is destroyed with nieuw, and the window is left without a target.
void Tformuleform::Button3Click()
{
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->soort = soortNumber;
    nieuw->naam = dataset->variabelen().vrijenaam();
    Tontwerpvarform f(this);
    f.variabele = nieuw.get();
    f.naamcontrole = 1;
    f.naamlijst = &dataset->variabelen();
    f.OKBtn->setEnabled(true);
    f.prepareform();
    if (f.exec() != mrOk) {
        ComboBox1->setCurrentIndex(-1);
        dataset->vensterreferentie.wis();
        return;
    }
    // Taken before the move, which leaves nieuw empty; the rest of the method works through v.
    tvariabele& v = *nieuw;
    // Every other variable object is replaced by a copy here: whoever holds them looks again.
    dataset->wijzigvariabele(nullptr, std::move(nieuw), -2);
    // Its column place first: the data window orders its columns by it when it renews.
    zetkolompositie(v, static_cast<std::int16_t>(dataset->variabelen().Count()));
    // Comes before the lists here are rebuilt, so that they are read after the caller's own
    // renewal.
    if (navariabelewijziging)
        navariabelewijziging();
    nieuwevariabele = 1;
    // The user can change the kind in the design window. A variable that can't be computed stays
    // in the data set, but is not made the target.
    if (!berekenbaar(v)) {
        vulcombobox1();
        ComboBox1->setCurrentIndex(-1);
        dataset->vensterreferentie.wis();
        filllistbox();
        return;
    }
    filllistbox();
    ++aantalgemaakt;
    vulcombobox1();
    // Takes the last entry to be the new variable, which relies on the data set keeping it behind
    // the others.
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    dataset->vensterreferentie = &v;
}

bool Tformuleform::FormCloseQuery()
{
    const QString formule = combobox2->text();
    // OK with an empty formula, or one of spaces only, closes the window without computing
    // anything.
    if (formule.trimmed().isEmpty() || !dataset)
        return true;
    tvariabele* doel = dataset->vensterreferentie.in(dataset->variabelen());
    if (!doel) {
        melding(QStringLiteral("No variable to fill"), QString(), mtWarning, mbOK);
        return false;
    }
    tformulecode code;
    tconstantentabel constanten;
    std::int32_t aantal = 0;
    bool ok = false;
    QString fout;
    // An exception from the parser counts as a rejected formula: the user gets the same message
    // and the window stays open, with the target's values still untouched.
    try {
        ontleedformule(formule, code, aantal, constanten, ok, fout, *dataset);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        melding(QStringLiteral("not a formula"), QString(), mtWarning, mbOK);
        return false;
    }
    // Runs before the transformation, which is then given the same code and constanten.
    berekenkolomwaarden(*dataset, code, constanten);
    // The last argument is true only when the box is shown and unticked. FormActivate hides the
    // box when nietgeselecteerd is 0, and a hidden box counts as ticked whatever state it kept
    // from an earlier showing.
    voertransformatieuit(*dataset, *doel, code, constanten, !CheckBox1->isHidden() && !CheckBox1->isChecked());
    // Kept so that ComboBox1Click can offer the formula again when this variable is chosen.
    doel->tweedetekst = formule;
    doel->samenvattinggeldig = 0;
    dataset->bijwerkenvariabele(*doel);
    return true;
}

// The OK and Cancel buttons both come through here, and so does Escape by way of QDialog. The
// formula is checked and computed for mrOk alone; other results close without touching the data.
void Tformuleform::done(int r)
{
    if (r == mrOk && !FormCloseQuery())
        return;
    // The overviews this window opened go with it.
    for (TtoonallForm* t : findChildren<TtoonallForm*>(Qt::FindDirectChildrenOnly))
        delete t;
    toonallform = nullptr;
    Tformulebouwer::done(r);
}

} // namespace pm
