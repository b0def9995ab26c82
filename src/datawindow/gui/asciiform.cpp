/*
 * Collects the options for importing a delimited text file: the path, the separators, the
 * missing-value text and whether the first row is a header. The constructor builds the widgets and
 * then calls FormCreate for the texts and default ticks. The dialog does not read the file; after
 * acceptance the caller takes the options from the edits, scheiding() and kopregel().
 */
#include "datawindow/gui/asciiform.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/gui/knoppenrij.h"
#include "core/help.h"
#include "datawindow/tekstbestand.h"

namespace pm {

Tasciiform::Tasciiform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tasciiform"));
    auto* hoofd = new QVBoxLayout(this);
    auto* bestand = new QHBoxLayout;
    Label1 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit1->setMinimumWidth(300);
    BitBtn7 = new QPushButton(QStringLiteral("..."), this);
    // Otherwise Enter in an edit field could press this button and open the file dialog.
    BitBtn7->setAutoDefault(false);
    bestand->addWidget(Label1);
    bestand->addWidget(Edit1, 1);
    bestand->addWidget(BitBtn7);
    hoofd->addLayout(bestand);

    auto* midden = new QHBoxLayout;
    LMDCheckGroup1 = new QGroupBox(this);
    auto* s = new QVBoxLayout(LMDCheckGroup1);
    for (QCheckBox*& c : scheidingen) {
        c = new QCheckBox(LMDCheckGroup1);
        s->addWidget(c);
    }
    midden->addWidget(LMDCheckGroup1);
    auto* rechts = new QVBoxLayout;
    auto* ontbrekend = new QHBoxLayout;
    Label2 = new QLabel(this);
    Edit2 = new QLineEdit(QStringLiteral("-"), this);
    ontbrekend->addWidget(Label2);
    ontbrekend->addWidget(Edit2);
    rechts->addLayout(ontbrekend);
    RadioGroup1 = new QGroupBox(this);
    auto* r = new QVBoxLayout(RadioGroup1);
    for (QRadioButton*& i : items) {
        // Sharing one parent makes the two radio buttons exclude each other, so kopregel can look
        // at the first one alone.
        i = new QRadioButton(RadioGroup1);
        r->addWidget(i);
    }
    items[0]->setChecked(true);
    rechts->addWidget(RadioGroup1);
    rechts->addStretch();
    midden->addLayout(rechts);
    hoofd->addLayout(midden);

    hoofd->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    // OKBtn gets its button from okrij, so this has to follow that call.
    OKBtn->setEnabled(false);

    connect(Edit1, &QLineEdit::textChanged, this, &Tasciiform::Edit1Change);
    connect(BitBtn7, &QPushButton::clicked, this, &Tasciiform::BitBtn7Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &Tasciiform::HelpBtnClick);
    // Must come last, since it writes to widgets created above.
    FormCreate();
}

void Tasciiform::FormCreate()
{
    setWindowTitle(QStringLiteral("Import ASCII file"));
    Label1->setText(QStringLiteral("File"));
    LMDCheckGroup1->setTitle(QStringLiteral("Separators"));
    const QString teksten[6] = {QStringLiteral("; semi  colon"),   QStringLiteral(", comma"),
                                QStringLiteral("\" double quote"), QStringLiteral("' single quote"),
                                QStringLiteral("  spaces"),        QStringLiteral("  tabs")};
    // Semicolon, both quotes and tab start ticked; comma and spaces do not. The order must match
    // teksten and scheidingstekens, as all three are indexed by the same i.
    const bool aan[6] = {true, false, true, true, false, true};
    for (int i = 0; i < 6; ++i) {
        scheidingen[i]->setText(teksten[i]);
        scheidingen[i]->setChecked(aan[i]);
    }
    Label2->setText(QStringLiteral("missing value"));
    RadioGroup1->setTitle(QStringLiteral("First row"));
    items[0]->setText(QStringLiteral("Header Row"));
    items[1]->setText(QStringLiteral("No header row"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
}

// An empty path, a folder or a file that does not exist keeps OK disabled.
void Tasciiform::Edit1Change()
{
    OKBtn->setEnabled(QFileInfo(Edit1->text()).isFile());
}

void Tasciiform::BitBtn7Click()
{
    // The dialog object is shared with other users, so its filter and index are put back after the
    // run, whether or not a file was chosen.
    tgedeeldedialoog& d = gedeeldedialogen().txtOpenDialog;
    const QString filter = d.Filter;
    const int index = d.FilterIndex;
    d.Filter = QStringLiteral("Text files (*.txt, *.dat, *.asc)|*.txt;*.dat;*.asc|All files (*.*)|*.*");
    d.FilterIndex = 1;
    const bool gekozen = d.Execute();
    d.Filter = filter;
    d.FilterIndex = index;
    if (gekozen)
        Edit1->setText(d.FileName);
}

void Tasciiform::HelpBtnClick()
{
    toonhulp(800);
}

// With the default ticks the result is made of entries 0, 2, 3 and 5 of scheidingstekens; with
// nothing ticked it is empty.
QString Tasciiform::scheiding() const
{
    QString s;
    for (int i = 0; i < 6; ++i)
        if (scheidingen[i]->isChecked())
            s += scheidingstekens[i];
    return s;
}

bool Tasciiform::kopregel() const
{
    return items[0]->isChecked();
}

} // namespace pm
