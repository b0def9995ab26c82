/*
 * Lets the user set the maximum, minimum and increment of a chart axis, or leave them automatic.
 * neemover loads an axis into the number fields and controls, wijzig parses typed text into those
 * fields, accept checks the bounds and geefterug writes the result back. Edits and Auto boxes act
 * on each other: typing unticks the box, ticking it empties the edit. installeerschaalbewerking
 * hooks this sequence into the chart editor.
 */
#include "output/gui/schalen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "platform/chart/gui/charteditor.h"

namespace pm {

// A QPointer, so it turns null by itself when the dialog's owner deletes it. The registered scale
// editor does not use it but makes a dialog of its own.
QPointer<Tschalen> schalen;

Tschalen::Tschalen(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Schaal"));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    CBAutoMax = new QCheckBox(QStringLiteral("A&uto"), this);
    CBAutoMin = new QCheckBox(QStringLiteral("Aut&o"), this);
    CBautoinc = new QCheckBox(QStringLiteral("Auto"), this);
    L5 = new QLabel(QStringLiteral("Maximum:"), this);
    L8 = new QLabel(QStringLiteral("Minimum:"), this);
    L6 = new QLabel(QStringLiteral("Increment:"), this);
    L5->setBuddy(Edit1);
    L8->setBuddy(Edit2);
    L6->setBuddy(Edit3);
    CBAutomatics = new QCheckBox(QStringLiteral("&Automatic"), this);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setDefault(true);

    auto* rooster = new QGridLayout;
    rooster->addWidget(L5, 0, 0);
    rooster->addWidget(Edit1, 0, 1);
    rooster->addWidget(CBAutoMax, 0, 2);
    rooster->addWidget(L8, 1, 0);
    rooster->addWidget(Edit2, 1, 1);
    rooster->addWidget(CBAutoMin, 1, 2);
    rooster->addWidget(L6, 2, 0);
    rooster->addWidget(Edit3, 2, 1);
    rooster->addWidget(CBautoinc, 2, 2);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BitBtn1);
    knoppen->addWidget(BitBtn2);
    auto* geheel = new QVBoxLayout(this);
    geheel->addLayout(rooster);
    geheel->addWidget(CBAutomatics);
    geheel->addLayout(knoppen);

    connect(Edit1, &QLineEdit::textChanged, this, &Tschalen::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &Tschalen::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &Tschalen::Edit3Change);
    connect(CBAutoMax, &QCheckBox::toggled, this, &Tschalen::CBAutoMaxClick);
    connect(CBAutoMin, &QCheckBox::toggled, this, &Tschalen::CBAutoMinClick);
    // Clearing the edit calls Edit3Change, but wijzig returns on empty text, so the box just
    // ticked stays ticked.
    connect(CBautoinc, &QCheckBox::toggled, this, [this](bool aan) {
        if (aan)
            Edit3->clear();
    });
    connect(CBAutomatics, &QCheckBox::toggled, this, &Tschalen::CBAutomaticsClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tschalen::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &Tschalen::reject);
    // Comes after the controls and their connections are in place.
    FormCreate();
}

// Shared by the three edits. Typing "2" while the box is ticked unticks it, enables it and sets
// the field to 2. Text that does not parse, such as a lone "-", unticks the box too but keeps the
// field's last number, without a message.
void Tschalen::wijzig(QLineEdit* edit, QCheckBox* auto_, double& veld)
{
    const QString tekst = edit->text().trimmed();
    // Must return before the box is touched: the Auto boxes clear the edit themselves, and
    // unticking here would undo the tick that caused it.
    if (tekst.isEmpty())
        return;
    auto_->setChecked(false);
    auto_->setEnabled(true);
    long double x = 0;
    QString fout;
    if (leesreeel(tekst, x, fout))
        veld = static_cast<double>(x);
}

void Tschalen::Edit1Change()
{
    wijzig(Edit1, CBAutoMax, maximum);
}
void Tschalen::Edit2Change()
{
    wijzig(Edit2, CBAutoMin, minimum);
}
void Tschalen::Edit3Change()
{
    wijzig(Edit3, CBautoinc, increment);
}

void Tschalen::CBAutoMaxClick()
{
    // Reacts to ticking alone; unticking, which wijzig also does, must leave the typed text
    // standing.
    if (CBAutoMax->isChecked())
        Edit1->clear();
}

void Tschalen::CBAutoMinClick()
{
    if (CBAutoMin->isChecked())
        Edit2->clear();
}

void Tschalen::CBAutomaticsClick()
{
    const bool aan = CBAutomatics->isChecked();
    if (aan) {
        Edit1->clear();
        Edit2->clear();
        Edit3->clear();
    }
    // Switching on ticks and locks the three boxes. Switching off unlocks them but leaves them
    // ticked, so the values stay automatic until one is unticked or typed.
    for (QCheckBox* b : {CBAutoMax, CBAutoMin, CBautoinc}) {
        if (aan)
            b->setChecked(true);
        b->setEnabled(!aan);
    }
}

void Tschalen::neemover(const ChartAxis& as, bool automatisch)
{
    maximum = as.maximum;
    minimum = as.minimum;
    increment = as.increment;
    logaritmisch = as.logarithmic;
    // Blocked so that CBAutomaticsClick does not run halfway through loading; it is called once at
    // the end, when the boxes and edits are filled.
    CBAutomatics->blockSignals(true);
    CBAutomatics->setChecked(automatisch);
    CBAutomatics->blockSignals(false);
    CBAutoMax->setChecked(as.automaticMaximum);
    CBAutoMin->setChecked(as.automaticMinimum);
    // An increment of 0 stands for automatic, and geefterug writes the same 0 back.
    CBautoinc->setChecked(as.increment == 0);
    // Showing a value unchecks nothing: the fields hold it already.
    const struct {
        QLineEdit* edit;
        QCheckBox* box;
        double waarde;
    } regels[] = {{Edit1, CBAutoMax, maximum}, {Edit2, CBAutoMin, minimum}, {Edit3, CBautoinc, increment}};
    for (const auto& r : regels) {
        // Without the blocker setText would call wijzig, which would read the formatted text back
        // over the exact number.
        const QSignalBlocker stil(r.edit);
        r.edit->setText(r.box->isChecked() ? QString() : floattostr(r.waarde));
    }
    CBAutomaticsClick();
}

void Tschalen::geefterug(ChartAxis& as, bool& automatisch) const
{
    // Bounds go back even when their box is ticked; the flags beside them tell that they are
    // automatic.
    as.maximum = maximum;
    as.minimum = minimum;
    as.automaticMaximum = CBAutoMax->isChecked();
    as.automaticMinimum = CBAutoMin->isChecked();
    as.increment = CBautoinc->isChecked() ? 0 : increment;
    automatisch = CBAutomatics->isChecked();
}

void Tschalen::accept()
{
    // The chart would widen an empty or reversed range, or fall back from a logarithmic bound at
    // or below 0, and then show other ends than the ones typed.
    const bool heelautomatisch = CBAutomatics->isChecked();
    const bool vastmin = !heelautomatisch && !CBAutoMin->isChecked();
    const bool vastmax = !heelautomatisch && !CBAutoMax->isChecked();
    // Compares fixed bounds alone: 5 and 5 is refused, but with either one automatic there is
    // nothing to compare. A refusal returns before QDialog::accept, so the dialog stays open with
    // its entries.
    if (vastmin && vastmax && minimum >= maximum) {
        melding(QStringLiteral("The minimum must be below the maximum."), QString(), mtWarning, mbOK);
        return;
    }
    if (logaritmisch && ((vastmin && minimum <= 0) || (vastmax && maximum <= 0))) {
        melding(QStringLiteral("A logarithmic axis needs bounds above 0."), QString(), mtWarning, mbOK);
        return;
    }
    QDialog::accept();
}

void installeerschaalbewerking()
{
    // Each request gets a fresh dialog, loaded before it is shown. On cancel the function returns
    // false with the axis and the flag untouched.
    ChartEditor::setScaleEditor([](QWidget* editor, const QString& caption, ChartAxis& as, bool& automatisch) {
        Tschalen vorm(editor);
        vorm.setWindowTitle(caption);
        vorm.neemover(as, automatisch);
        if (vorm.exec() != QDialog::Accepted)
            return false;
        vorm.geefterug(as, automatisch);
        return true;
    });
}

void maakschalen(QWidget* eigenaar)
{
    // The parent owns the dialog and deletes it.
    schalen = new Tschalen(eigenaar);
    installeerschaalbewerking();
}

} // namespace pm
