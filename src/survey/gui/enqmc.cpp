/*
 * Asks for the number of choices, their direction, whether an answer is required, and the
 * question's name and comment. The caller sets meerkeuze first and then runs prepareform, which
 * words the dialog for radio buttons or check boxes. OK passes through btnOkClick, which builds
 * naamtekst and closes the dialog only when a name is filled in; the number and direction are read
 * from the controls themselves.
 */
#include "survey/gui/enqmc.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/taal.h"

namespace pm {

namespace {
// What a title bar takes beside its caption: the window icon, three buttons and the margins.
constexpr int titelbalkruimte = 4 * 28 + 16;
} // namespace

Tinsertmc::Tinsertmc(QWidget* parent) : QDialog(parent)
{
    lblnCols = new QLabel(QStringLiteral("Number of choices"), this);
    seColumns = new QSpinBox(this);
    seColumns->setRange(1, 100);
    seColumns->setValue(4);
    RadioGroup2 = new QGroupBox(this);
    onder = new QRadioButton(QStringLiteral("Choices below each other"), RadioGroup2);
    naast = new QRadioButton(QStringLiteral("Choices side by side"), RadioGroup2);
    // Radio buttons with the same parent exclude each other, so one of the two stays checked and
    // onderelkaar needs to look at this one only.
    onder->setChecked(true);
    auto* rg = new QVBoxLayout(RadioGroup2);
    rg->addWidget(onder);
    rg->addWidget(naast);
    CheckBox1 = new QCheckBox(QStringLiteral("Make this a required question"), this);
    CheckBox1->setChecked(true);
    GroupBox2 = new QGroupBox(QStringLiteral("Name question"), this);
    Label3 = new QLabel(QStringLiteral("Name"), GroupBox2);
    Edit2 = new QLineEdit(GroupBox2);
    Label12 = new QLabel(QStringLiteral("Comments"), GroupBox2);
    Edit1 = new QLineEdit(GroupBox2);
    auto* naam = new QFormLayout(GroupBox2);
    naam->addRow(Label3, Edit2);
    naam->addRow(Label12, Edit1);
    BTNok = new QPushButton(QStringLiteral("OK"), this);
    BTNok->setDefault(true);
    bTNCancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* aantal = new QHBoxLayout;
    aantal->addWidget(lblnCols);
    aantal->addWidget(seColumns);
    aantal->addStretch();
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BTNok);
    knoppen->addWidget(bTNCancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(aantal);
    v->addWidget(RadioGroup2);
    v->addWidget(CheckBox1);
    v->addWidget(GroupBox2);
    v->addLayout(knoppen);

    // OK does not go straight to accept, so that an empty name can keep the dialog open.
    connect(BTNok, &QPushButton::clicked, this, &Tinsertmc::btnOkClick);
    connect(bTNCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Changes texts and width only; numbers and choices already entered stay. The constructor sets no
// window title, so this has to run before the dialog is shown.
void Tinsertmc::prepareform()
{
    if (meerkeuze) {
        setWindowTitle(QStringLiteral("Multiple choice question"));
        lblnCols->setText(QStringLiteral("Number of choices"));
        onder->setText(QStringLiteral("Choices below each other"));
        naast->setText(QStringLiteral("Choices side by side"));
    } else {
        setWindowTitle(QStringLiteral("Checkboxes"));
        lblnCols->setText(QStringLiteral("Number of checkboxes"));
        onder->setText(QStringLiteral("Checkboxes below each other"));
        naast->setText(QStringLiteral("Checkboxes side by side"));
    }
    // Wide enough that a title bar, in bold with its icon and three buttons, shows the caption whole.
    QFont titelfont = QApplication::font();
    titelfont.setBold(true);
    // The fixed room is 4 * 28 + 16 = 128, so a caption 180 pixels wide asks for 308.
    const int titel = QFontMetrics(titelfont).horizontalAdvance(windowTitle()) + titelbalkruimte;
    // The size hint is asked after the texts are set, so the longer check box wording counts in
    // it.
    setMinimumWidth(std::max(minimumSizeHint().width(), titel));
    if (width() < titel)
        resize(titel, height());
}

int Tinsertmc::aantalkeuzes() const
{
    return seColumns->value();
}

// The spin box keeps the value within 1 to 100: 0 becomes 1 and 150 becomes 100.
void Tinsertmc::setaantalkeuzes(int n)
{
    seColumns->setValue(n);
}

bool Tinsertmc::onderelkaar() const
{
    return onder->isChecked();
}

void Tinsertmc::btnOkClick()
{
    // Trimming serves the test only: a name of spaces is refused, but spaces around a real name go
    // into naamtekst.
    if (Edit2->text().trimmed().isEmpty()) {
        melding(QStringLiteral("Variable name yet complete"), QString(), mtCustom);
        return;
    }
    // A required question named q5 with comment Colour gives 1_q5%1%1Colour; unticked it starts
    // with 2_. The parts are simply joined, so %1%1 stays in the text literally.
    naamtekst = (CheckBox1->isChecked() ? QStringLiteral("1_") : QStringLiteral("2_")) + Edit2->text() +
                QStringLiteral("%1%1") + Edit1->text();
    accept();
}

} // namespace pm
